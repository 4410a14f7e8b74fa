// The device links against the emulators: the report each send form becomes
// on each class, the block read back and written, faults that must give
// nothing, and the hub's pass-through with the pedal's port code and channel.

#include "device/models/Family26xDevice.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY230_USB.h"
#include "device/models/TY24X_USB.h"
#include "editors/kit/EditorDeviceLink.h"
#include "editors/kit/EditorModels.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "sim/TY230Emulator.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using sim::Fault;
using sim::Report;
using testing::outReport;
using testing::pattern;

// ---- A pedal with a port of its own, on the test bed, whatever its family ----

void setState(sim::TY24XEmulator& e, const Bytes& sound, bool edited, int preset) {
    // The three emulators name their buffer and preset setters differently. These overloads give
    // them one form, and the emulator type in PedalOn selects the right one at compile time.
    e.setEditBuffer(sound);
    e.setEdited(edited);
    e.setPresetIndex(preset);
}
void setState(sim::Family26xEmulator& e, const Bytes& sound, bool edited, int preset) {
    e.setEditBuffer(sound);
    e.setEdited(edited);
    e.setCurrentLocation(preset);
}
void setState(sim::TY230Emulator& e, const Bytes& sound, bool edited, int preset) {
    e.setCurrentSound(sound);
    e.setEdited(edited);
    e.setCurrentPresetNumber(preset);
}
// The reading side of setState, again chosen by the emulator type. The bytes are returned by
// value, so a test can keep them while the emulator goes on changing.
Bytes soundOf(const sim::TY24XEmulator& e) { return e.editBuffer(); }
Bytes soundOf(const sim::Family26xEmulator& e) { return e.editBuffer(); }
Bytes soundOf(const sim::TY230Emulator& e) { return e.currentSound(); }

// Hides the device and emulator types behind one interface, so that a table of model numbers can
// drive pedals of different families through the same loop. It covers what the families share; a
// test that needs an emulator's own setters builds an EmulatedDevice itself.
class Pedal {
public:
    virtual ~Pedal() = default;
    // The reference is into the test bed that the pedal owns. The tests declare the pedal before
    // the link made from this device, so the link is destroyed first.
    virtual wxtyUsbDevice& device() = 0;
    // The edit buffer, the edited flag and the preset the pedal reports.
    virtual void setState(const Bytes& sound, bool edited, int preset) = 0;
    virtual Bytes sound() const = 0;
    virtual std::vector<Report> sent() const = 0;
    virtual void clearRecord() = 0;
    // The number is how many replies still arrive intact before the fault: 0 spoils the very next
    // one, 2 lets two through and spoils the third.
    virtual void faultAfter(int replies, Fault fault) = 0;
    virtual void clearFaults() = 0;
    virtual void unplug() = 0;
};

// Joins one device class with the emulator it talks to. The two must belong together; plugPedal is
// where the pairs are chosen.
template <class Device, class Emulator>
class PedalOn final : public Pedal {
public:
    explicit PedalOn(std::shared_ptr<Emulator> emulator) : m_bed(std::move(emulator)) {
        // As the device list does before an editor opens: identification
        // names the one-knob models.
        m_bed.device().queryDeviceInfo();
        // Takes the identification exchange out of the record, so that sent() holds what the test
        // itself caused. Without this, the checks for exactly one report would find more.
        clearRecord();
    }
    wxtyUsbDevice& device() override { return m_bed.device(); }
    void setState(const Bytes& sound, bool edited, int preset) override {
        // The qualification is needed because the member function of the same name hides the free
        // overloads inside this class.
        orvel::setState(m_bed.emulator(), sound, edited, preset);
    }
    Bytes sound() const override { return soundOf(m_bed.emulator()); }
    std::vector<Report> sent() const override { return m_bed.sent(); }
    void clearRecord() override { m_bed.transport().clearRecord(); }
    void faultAfter(int replies, Fault fault) override { m_bed.injectFaultAfter(replies, fault); }
    void clearFaults() override { m_bed.transport().clearFaults(m_bed.path()); }
    void unplug() override { m_bed.unplug(); }

private:
    sim::EmulatedDevice<Device, Emulator> m_bed;
};

// The emulator takes an enumerator where the tests use model numbers. An empty result means that
// the number is not of this family, and plugPedal then goes on to its next choice.
std::optional<sim::Family26xEmulator::Model> model26x(int model) {
    switch (model) {
        case 260:
            return sim::Family26xEmulator::Model::Velmora;
        case 262:
            return sim::Family26xEmulator::Model::Oskaran;
        case 263:
            return sim::Family26xEmulator::Model::Dravmor;
        default:
            return std::nullopt;
    }
}

// The model's emulator plugged and its device object opened and identified;
// null for a model without a port of its own.
std::unique_ptr<Pedal> plugPedal(int model) {
    // The families are tried in turn and the first match wins. Model 270 is answered here too, as
    // neither of the later branches knows it.
    if (sim::TY24XEmulator::isFamilyModel(model)) {
        return std::make_unique<PedalOn<TY24X_USB, sim::TY24XEmulator>>(std::make_shared<sim::TY24XEmulator>(model));
    }
    if (const auto family = model26x(model)) {
        return std::make_unique<PedalOn<Family26xDevice, sim::Family26xEmulator>>(
            std::make_shared<sim::Family26xEmulator>(*family));
    }
    if (model == 230) {
        return std::make_unique<PedalOn<TY230_USB, sim::TY230Emulator>>(std::make_shared<sim::TY230Emulator>());
    }
    // EveryRowLinksToItsPedal relies on this null to tell rows without a port. The other tests use
    // the result unchecked, so their tables must name models that one of the branches above
    // accepts.
    return nullptr;
}

// Throws in place of returning null, so a wrong model number in a case fails with the number in
// the message and not with a null access.
const EditorModelRow& rowOf(int model) {
    const EditorModelRow* row = editorModelRow(model);
    if (row == nullptr) {
        throw std::logic_error("no editor row for model " + std::to_string(model));
    }
    return *row;
}

// Divides by 32 and rounds up, as a last part that is not full still needs its own report: 32
// bytes give 1, 33 give 2, 131 give 5.
std::size_t partsOf(int length) { return static_cast<std::size_t>((length + 31) / 32); }

// ---- Direct links ----

TEST(EditorDeviceLink, EachFormGoesOutAsItsClassesCommand) {
    struct Case {
        int model;
        ParamSend send;
        Report expected;
    };
    // The byte order depends on the command, not on the model. In the first row 0x1234 goes out
    // high byte first as 12 34, and paramWide sends id 300 as 01 2C and -2 as FF FF FF FE.
    // paramLong is low byte first: 0x00057619 becomes 19 76 05 00, and on the 26x the value
    // 24576000, which is 0x01770000, becomes 00 00 77 01.
    const Case cases[] = {
        {241, {SendForm::param, 5, 0, 0x1234}, outReport({0x70, 5, 0x12, 0x34})},
        {241, {SendForm::paramWide, 300, 0, -2}, outReport({0x71, 0x01, 0x2C, 0xFF, 0xFF, 0xFF, 0xFE})},
        {249, {SendForm::paramLong, 255, 0, 0x00057619}, outReport({0x74, 0xFF, 0x19, 0x76, 0x05, 0x00})},
        // The 250-253 parameter always goes with its element index.
        {250, {SendForm::param, 32, 0, 0x0102}, outReport({0x70, 0x20, 0x01, 0x02, 0})},
        {252, {SendForm::paramElement, 89, 7, 127}, outReport({0x70, 89, 0x00, 127, 7})},
        {253, {SendForm::engaged, 0, 0, 1}, outReport({0x78, 1})},
        {251, {SendForm::paramLong, 145, 0, 0x0002BB0C}, outReport({0x74, 145, 0x0C, 0xBB, 0x02, 0x00})},
        {270, {SendForm::paramLong, 0x91, 0, 0x0002BB0C}, outReport({0x74, 0x91, 0x0C, 0xBB, 0x02, 0x00})},
        {270, {SendForm::param, 3, 0, 0x0105}, outReport({0x70, 3, 0x01, 0x05})},
        // The 26x parameter command carries 32 bits; the wide one the element
        // as its extra byte.
        {260, {SendForm::param, 4, 0, 24576000}, outReport({0x74, 4, 0x00, 0x00, 0x77, 0x01})},
        {260,
         {SendForm::paramWide, 0x0102, 5, static_cast<std::int32_t>(0xA1B2C3D4)},
         outReport({0x71, 0x05, 0x01, 0x02, 0xA1, 0xB2, 0xC3, 0xD4})},
        {262, {SendForm::param, 3, 0, 0x11223344}, outReport({0x74, 3, 0x44, 0x33, 0x22, 0x11, 0})},
        {263, {SendForm::param, 29, 0, 24576000}, outReport({0x74, 29, 0x00, 0x00, 0x77, 0x01, 0})},
        {230, {SendForm::param, 0x21, 0, 0x1234}, outReport({0x70, 0x21, 0x12, 0x34})},
        {230, {SendForm::paramLong, 100, 0, 1000000}, outReport({0x74, 100, 0x40, 0x42, 0x0F, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " form " << static_cast<int>(c.send.form));
        const auto pedal = plugPedal(c.model);
        const auto link = makeDirectLink(rowOf(c.model), pedal->device());
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->supports(c.send.form));
        EXPECT_TRUE(link->sendParam(c.send));
        // Compares the whole record, so a second report or a stray query beside the right one
        // fails as well.
        EXPECT_EQ(pedal->sent(), std::vector<Report>{c.expected});
    }
}

TEST(EditorDeviceLink, FormsAClassLacksAndIdsBeyondTheirFieldSendNothing) {
    struct Case {
        int model;
        ParamSend send;
        bool supported;
    };
    // Two kinds of refusal share this table. In the first, supports() already says no to the form.
    // In the second the form exists but the id does not fit its field: cut to one byte, 256 would
    // become 0, -1 would become 255, 0x120 would become 0x20 and 300 would become 44; 0x10000 cut
    // to two bytes would become 0.
    const Case cases[] = {
        // The one-knob class keeps these commands protected.
        {241, {SendForm::paramLong, 1, 0, 1}, false},
        {241, {SendForm::paramElement, 1, 0, 1}, false},
        {241, {SendForm::engaged, 0, 0, 1}, false},
        {248, {SendForm::paramElement, 1, 0, 1}, false},
        {248, {SendForm::engaged, 0, 0, 1}, false},
        {270, {SendForm::engaged, 0, 0, 1}, false},
        {260, {SendForm::paramLong, 1, 0, 1}, false},
        {262, {SendForm::engaged, 0, 0, 1}, false},
        {230, {SendForm::paramWide, 1, 0, 1}, false},
        {230, {SendForm::paramElement, 1, 0, 1}, false},
        // An id its command would cut to another parameter's.
        {241, {SendForm::param, 256, 0, 1}, true},
        {241, {SendForm::param, -1, 0, 1}, true},
        {250, {SendForm::paramElement, 0x120, 0, 1}, true},
        {250, {SendForm::paramWide, 0x10000, 0, 1}, true},
        {263, {SendForm::param, 300, 0, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.model << " form " << static_cast<int>(c.send.form) << " id " << c.send.paramId);
        const auto pedal = plugPedal(c.model);
        const auto link = makeDirectLink(rowOf(c.model), pedal->device());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->supports(c.send.form), c.supported);
        EXPECT_FALSE(link->sendParam(c.send));
        // A false result is not enough: the link has to refuse before it writes, or the pedal
        // would already have changed a parameter.
        EXPECT_TRUE(pedal->sent().empty());
    }
}

// The one-knob pedals' external-control settings go as one part of the edit
// buffer with the mode that applies it at once; other models have no chunk.
TEST(EditorDeviceLink, TheChunkGoesAsOneAppliedPart) {
    struct Case {
        int model;
        int offset;
        std::size_t length;
    };
    // Offset and length belong to the model's own layout. The length is 13 on the 24x models
    // listed and 17 on the 260, so neither can be a constant of the link.
    const Case cases[] = {{240, 29, 13}, {242, 29, 13}, {243, 25, 13}, {244, 40, 13}, {246, 40, 13}, {260, 36, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const auto pedal = plugPedal(c.model);
        const auto link = makeDirectLink(rowOf(c.model), pedal->device());
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->supports(SendForm::chunk));
        const Bytes bytes = pattern(c.length, 3);
        // Another offset or length than the model's would write other settings.
        EXPECT_FALSE(link->sendChunk(c.offset + 1, bytes));
        EXPECT_FALSE(link->sendChunk(c.offset, Bytes(c.length - 1, 1)));
        EXPECT_TRUE(pedal->sent().empty());

        EXPECT_TRUE(link->sendChunk(c.offset, bytes));
        // The expected report is the command, the mode, the offset, the length and the bytes,
        // filled with zeros to 38. For model 240 that is 4 + 13 bytes and 21 zeros, for the 260 it
        // is 4 + 17 bytes and 17 zeros.
        Bytes head{0x76, 0x02, static_cast<std::uint8_t>(c.offset), static_cast<std::uint8_t>(c.length)};
        head.insert(head.end(), bytes.begin(), bytes.end());
        head.resize(38, 0);
        EXPECT_EQ(pedal->sent(), std::vector<Report>{head});
        const Bytes sound = pedal->sound();
        // Checks the effect as well as the report: on model 240 the bytes must now stand at
        // positions 29 to 41 of the emulator's edit buffer.
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), sound.begin() + c.offset));
    }
    for (const int model : {247, 248, 249, 250, 262, 263, 270, 230}) {
        SCOPED_TRACE(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(rowOf(model), pedal->device());
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(link->supports(SendForm::chunk));
        // The offset and length are those that model 240 accepts, so the refusal comes from the
        // model and not from a badly formed chunk.
        EXPECT_FALSE(link->sendChunk(29, Bytes(13, 1)));
        EXPECT_TRUE(pedal->sent().empty());
    }
}

TEST(EditorDeviceLink, LostWritesAreFailures) {
    for (const auto& [model, send] : std::vector<std::pair<int, ParamSend>>{
             {241, {SendForm::param, 1, 0, 1}},
             {241, {SendForm::paramWide, 1, 0, 1}},
             {250, {SendForm::engaged, 0, 0, 1}},
             {262, {SendForm::param, 1, 0, 1}},
             {260, {SendForm::paramWide, 1, 0, 1}},
             {230, {SendForm::paramLong, 100, 0, 1}},
         }) {
        SCOPED_TRACE(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(rowOf(model), pedal->device());
        ASSERT_NE(link, nullptr);
        // Unplugged after the link is made, so the link itself is good and each failure below
        // comes from the lost exchange.
        pedal->unplug();
        EXPECT_FALSE(link->sendParam(send));
        EXPECT_FALSE(link->recall(1));
        // The 230 cannot write its block at all and would return false with the cable in. The
        // guard keeps that false from counting as a lost write.
        if (link->canWriteBlock()) {
            EXPECT_FALSE(link->writeBlock(Bytes(rowOf(model).blockSize, 1)));
        }
        EXPECT_FALSE(link->readBlock().has_value());
    }
}

TEST(EditorDeviceLink, ReadBlockReturnsTheEditBufferWithItsState) {
    struct Case {
        int model;
        int preset;         // as the pedal reports it
        int currentPreset;  // as the link gives it; -1: not checked (the one-knob table)
    };
    const Case cases[] = {{243, 2, -1},    {250, 17, 17}, {253, 127, 127}, {270, 99, 99},
                          {260, 130, 130}, {263, 5, 5},   {230, 42, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const EditorModelRow& row = rowOf(c.model);
        const auto pedal = plugPedal(c.model);
        const auto link = makeDirectLink(row, pedal->device());
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->canReadBlock());
        // The seed gives each model a pattern of its own. The cast keeps the low byte, so 260
        // seeds with 4 and 270 with 14; any seed will do, as the same bytes are compared after the
        // read.
        const Bytes sound = pattern(row.blockSize, static_cast<std::uint8_t>(c.model));
        // Both values are tried on one link, so a flag that is fixed, or left over from the read
        // before, fails in one of the two rounds.
        for (const bool edited : {true, false}) {
            pedal->setState(sound, edited, c.preset);
            pedal->clearRecord();
            const auto read = link->readBlock();
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(read->block, sound);
            EXPECT_EQ(read->edited, edited);
            // A case with -1 skips this check: the 243 is set to preset 2, but the number the link
            // gives back for it is not compared.
            if (c.currentPreset >= 0) {
                EXPECT_EQ(read->currentPreset, c.currentPreset);
            }
            EXPECT_EQ(pedal->sent().size(), partsOf(row.editBufferLength)) << "one request per part of 32";
        }
    }
}

// A fault at any part of the read gives nothing, and leaves the device's
// edited flag and preset as the last good read found them; the next read is
// the pedal's.
TEST(EditorDeviceLink, ReadBlockGivesNothingOnAFaultAtAnyPart) {
    for (const int model : {243, 250, 270, 263, 230}) {
        const EditorModelRow& row = rowOf(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(row, pedal->device());
        ASSERT_NE(link, nullptr);
        // The first good read sets the device's flag and preset to known values, false and 3. The
        // rounds below compare against them, so the read must succeed before a fault is injected.
        pedal->setState(pattern(row.blockSize), false, 3);
        const auto good = link->readBlock();
        ASSERT_TRUE(good.has_value());
        const std::size_t parts = partsOf(row.editBufferLength);
        for (std::size_t part = 0; part < parts; ++part) {
            for (const Fault& fault : {Fault::noReply(), Fault::shortReport(20)}) {
                SCOPED_TRACE(::testing::Message()
                             << model << " part " << part << " fault " << static_cast<int>(fault.kind));
                // Taken anew in each round, because the good read at the end of a round moves the
                // device on. The preset goes from 3 to 4, then to 5, then back to 4, and the
                // edited flag flips each time, so the pedal and the device always disagree when
                // the fault strikes.
                const bool editedBefore = pedal->device().m_presetEdited.load();
                const int presetBefore = pedal->device().m_currentPreset.load();
                // The pedal reports other values than the device holds, so a
                // part taken from a failed read would show.
                pedal->setState(pattern(row.blockSize, 99), !editedBefore, presetBefore == 4 ? 5 : 4);
                // With part 0 the first reply is spoiled. With the last part, all the others have
                // arrived intact, and the link still must not hand out or keep anything from them.
                pedal->faultAfter(static_cast<int>(part), fault);
                EXPECT_FALSE(link->readBlock().has_value());
                // Cleared before the retry, so that the next read shows how the link recovers and
                // not whether the fault is still armed.
                pedal->clearFaults();
                EXPECT_EQ(pedal->device().m_presetEdited.load(), editedBefore);
                EXPECT_EQ(pedal->device().m_currentPreset.load(), presetBefore);
                // The next read tries again (a missed reply is resynchronised
                // first), so each fault meets the device in step.
                const auto again = link->readBlock();
                ASSERT_TRUE(again.has_value()) << model << ": the next read tries again";
                EXPECT_EQ(again->block, pattern(row.blockSize, 99));
            }
        }
    }
}

// The 250-253 pedals report their edit counter, current preset and edited
// flag with identification: one exchange, the whole state, or nothing at all.
TEST(EditorDeviceLink, QueryStateIsOneIdentificationOfThe25xPedals) {
    struct State {
        int counter;
        int preset;
        bool edited;
    };
    // The counters include 0 and the largest 16-bit number, 0xFFFF. Zero must come back as a real
    // counter and not as a state that could not be read.
    const State states[] = {{0x1234, 17, true}, {0xFFFF, 3, false}, {0, 127, true}};
    for (const int model : {250, 251, 252, 253}) {
        // Built directly and not through plugPedal, since the Pedal interface has no way to set
        // the change counter or to inject a fault that answers with another command's code. The
        // identification that PedalOn would send is therefore sent here by hand.
        sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> bed(std::make_shared<sim::TY24XEmulator>(model));
        bed.device().queryDeviceInfo();
        const auto link = makeDirectLink(rowOf(model), bed.device());
        ASSERT_NE(link, nullptr) << model;
        for (const State& state : states) {
            SCOPED_TRACE(::testing::Message() << model << " counter " << state.counter);
            bed.emulator().setPresetChangeCounter(state.counter);
            bed.emulator().setPresetIndex(state.preset);
            bed.emulator().setEdited(state.edited);
            bed.transport().clearRecord();
            const std::optional<DeviceState> got = link->queryState();
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->counter, static_cast<std::uint32_t>(state.counter));
            EXPECT_EQ(got->currentPreset, state.preset);
            EXPECT_EQ(got->edited, state.edited);
            const auto sent = bed.sent();
            // One report for three values: counter, preset and flag come from the same reply and
            // so belong to the same moment.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0][0], 0x45);
        }
        // A reply of another command, stale on the line, is no answer either.
        for (const Fault& fault : {Fault::noReply(), Fault::shortReport(5), Fault::wrongReplyCode(0x75)}) {
            SCOPED_TRACE(::testing::Message() << model << " fault " << static_cast<int>(fault.kind));
            // The fault is cleared before the second query, which must succeed on the same link: a
            // failed query may not leave the link unusable.
            bed.injectFault(fault);
            EXPECT_FALSE(link->queryState().has_value());
            bed.transport().clearFaults(bed.path());
            EXPECT_TRUE(link->queryState().has_value()) << "the next one is answered";
        }
    }
    // The synth pedal reports them too (from firmware 1.19; the emulator's
    // is 1.20).
    {
        const auto pedal = plugPedal(249);
        const auto link = makeDirectLink(rowOf(249), pedal->device());
        ASSERT_NE(link, nullptr);
        pedal->setState(Bytes(128, 0), true, 12);
        pedal->clearRecord();
        const std::optional<DeviceState> got = link->queryState();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->currentPreset, 12);
        EXPECT_TRUE(got->edited);
        // One exchange here too. The counter is not compared, because setState on a Pedal sets the
        // sound, the flag and the preset but no counter.
        EXPECT_EQ(pedal->sent().size(), 1u);
    }
    // So does the equaliser (from firmware 1.16; the emulator's is 1.20).
    {
        const auto pedal = plugPedal(270);
        const auto link = makeDirectLink(rowOf(270), pedal->device());
        ASSERT_NE(link, nullptr);
        pedal->clearRecord();
        EXPECT_TRUE(link->queryState().has_value());
        EXPECT_EQ(pedal->sent().size(), 1u);
    }
    // The controller core reports its edit buffer's checksum as the counter.
    {
        // Built directly because the expected counter is asked from the emulator, which the Pedal
        // interface does not show.
        sim::EmulatedDevice<TY230_USB, sim::TY230Emulator> bed(std::make_shared<sim::TY230Emulator>());
        const auto link = makeDirectLink(rowOf(230), bed.device());
        ASSERT_NE(link, nullptr);
        setState(bed.emulator(), pattern(131, 7), true, 42);
        bed.transport().clearRecord();
        const std::optional<DeviceState> got = link->queryState();
        ASSERT_TRUE(got.has_value());
        // The emulator is asked after setState has filled its buffer, so the expected number
        // belongs to the pattern just set and no checksum has to be written into the test.
        EXPECT_EQ(got->counter, bed.emulator().editBufferChecksum());
        EXPECT_EQ(got->currentPreset, 42);
        EXPECT_TRUE(got->edited);
        EXPECT_EQ(bed.sent().size(), 1u);
        bed.injectFault(Fault::noReply());
        EXPECT_FALSE(link->queryState().has_value());
    }
    // The others keep no counter the kit reads: nothing asked, nothing given.
    for (const int model : {243, 248, 262}) {
        SCOPED_TRACE(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(rowOf(model), pedal->device());
        ASSERT_NE(link, nullptr);
        EXPECT_FALSE(link->queryState().has_value());
        // The link must know without asking that it has no answer; a query sent regardless would
        // show up in the record.
        EXPECT_TRUE(pedal->sent().empty());
    }
}

TEST(EditorDeviceLink, WriteBlockReachesThePedal) {
    for (const int model : {243, 249, 252, 270, 260, 262, 263}) {
        SCOPED_TRACE(model);
        const EditorModelRow& row = rowOf(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(row, pedal->device());
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->canWriteBlock());
        const Bytes block = pattern(row.blockSize, 0x40);
        EXPECT_TRUE(link->writeBlock(block));
        // Compares the whole buffer, so a part written to the wrong place or left out shows up
        // even when the number of reports is right.
        EXPECT_EQ(pedal->sound(), block);
        EXPECT_EQ(pedal->sent().size(), partsOf(row.editBufferLength));

        pedal->clearRecord();
        // One byte short and one byte long are both refused before the first part goes out. A
        // refusal halfway would leave the pedal with a mix of two sounds, which the last check of
        // this loop would catch.
        EXPECT_FALSE(link->writeBlock(Bytes(row.blockSize - 1, 0))) << "a block of another size";
        EXPECT_FALSE(link->writeBlock(Bytes(row.blockSize + 1, 0)));
        EXPECT_TRUE(pedal->sent().empty());
        EXPECT_EQ(pedal->sound(), block);
    }
    // The controller has no command that writes its edit buffer.
    const auto pedal = plugPedal(230);
    const auto link = makeDirectLink(rowOf(230), pedal->device());
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->canWriteBlock());
    // The block has the right size for the 230, so the refusal is due to the class and not to the
    // length check.
    EXPECT_FALSE(link->writeBlock(Bytes(rowOf(230).blockSize, 1)));
    EXPECT_TRUE(pedal->sent().empty());
}

TEST(EditorDeviceLink, RecallAsksForTheLocation) {
    for (const int model : {240, 250, 262, 230}) {
        SCOPED_TRACE(model);
        const auto pedal = plugPedal(model);
        const auto link = makeDirectLink(rowOf(model), pedal->device());
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(link->canRecall());
        EXPECT_TRUE(link->recall(5));
        EXPECT_EQ(pedal->sent(), std::vector<Report>{outReport({0x77, 5})});
        pedal->clearRecord();
        // Cut to one byte, 256 would ask for location 0 and -1 for location 255, each a different
        // sound from the one meant.
        EXPECT_FALSE(link->recall(256)) << "beyond the location byte";
        EXPECT_FALSE(link->recall(-1));
        EXPECT_TRUE(pedal->sent().empty());
    }
}

TEST(EditorDeviceLink, DirectLinkOnlyForTheRowsClassAndModel) {
    struct Case {
        int rowModel;
        int deviceModel;
    };
    // In each pair the row is for one model and the device is another. A check of the class alone
    // would let some through, as 240 on 243 shares a class and the 263 class derives from the 262
    // class, so the identified model has to be compared as well.
    const Case cases[] = {
        {250, 252},                          // another class of the same base
        {262, 263},                          // the 263 class derives from the 262 class
        {263, 262}, {240, 243},              // one class, another identified model
        {251, 250},                          // one class, the other product
        {230, 260}, {270, 249}, {165, 250},  // rows without a family of their own
        {220, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.rowModel << " on " << c.deviceModel);
        const auto pedal = plugPedal(c.deviceModel);
        EXPECT_EQ(makeDirectLink(rowOf(c.rowModel), pedal->device()), nullptr);
        // The counterpart: the same device links with its own row, which shows that the null above
        // comes from the mismatch and not from a device that cannot be linked.
        EXPECT_NE(makeDirectLink(rowOf(c.deviceModel), pedal->device()), nullptr);
    }
    sim::EmulatedHub hub;
    EXPECT_EQ(makeDirectLink(rowOf(250), hub.hub()), nullptr) << "the hub is no pedal";
}

// ---- The pedal behind the hub ----

TEST(EditorDeviceLink, HubPassesParametersWithPortCodeAndChannel) {
    struct Case {
        int model;
        std::uint8_t channel;
        ParamSend send;
        Report expected;
    };
    // The port code is the model less 200, so 250 travels as 50. The value goes low byte first
    // whatever the form: 0x1234 becomes 34 12 00 00, and 349, which is 0x015D, becomes 5D 01 00
    // 00. The direct param command in the first table of this file sends the high byte first.
    const Case cases[] = {
        {250, 3, {SendForm::param, 7, 0, 0x1234}, outReport({0x71, 50, 3, 7, 0x34, 0x12, 0, 0})},
        {241, 0, {SendForm::param, 13, 0, 349}, outReport({0x71, 41, 0, 13, 0x5D, 0x01, 0, 0})},
        {260, 1, {SendForm::paramLong, 4, 0, 24576000}, outReport({0x71, 60, 1, 4, 0x00, 0x00, 0x77, 0x01})},
        {270, 15, {SendForm::paramWide, 9, 0, -2}, outReport({0x71, 70, 15, 9, 0xFE, 0xFF, 0xFF, 0xFF})},
        // The compressor's parameters name their element: the pass-through leaves the byte out.
        {252, 7, {SendForm::paramElement, 84, 2, 200}, outReport({0x71, 52, 7, 84, 0xC8, 0, 0, 0})},
        // The older line takes one byte per parameter.
        {220, 2, {SendForm::param, 9, 0, 0xC8}, outReport({0x70, 20, 2, 9, 0xC8})},
        {228, 4, {SendForm::param, 105, 0, 1}, outReport({0x70, 28, 4, 105, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        sim::EmulatedHub hub({{.port = 2, .productId = c.model, .midiChannel = c.channel}});
        const auto link = makeHubLink(rowOf(c.model), hub.hub(), c.channel);
        ASSERT_NE(link, nullptr);
        // Leaves out what was exchanged while the hub was set up and the link made, so that the
        // record holds the one pass-through.
        hub.transport().clearRecord();
        EXPECT_TRUE(link->sendParam(c.send));
        EXPECT_EQ(hub.sent(), std::vector<Report>{c.expected});
        // The emulator's own decoding is checked beside the raw bytes, so port code, channel and
        // id are also seen to arrive where a receiver reads them.
        ASSERT_EQ(hub.passThroughs().size(), 1u);
        EXPECT_EQ(hub.passThroughs()[0].portCode, c.model - 200);
        EXPECT_EQ(hub.passThroughs()[0].midiChannel, c.channel);
        EXPECT_EQ(hub.passThroughs()[0].paramId, c.send.paramId);
    }
}

TEST(EditorDeviceLink, HubRefusesWhatThePassThroughCannotCarry) {
    sim::EmulatedHub hub({{.port = 0, .productId = 250, .midiChannel = 1}, {.port = 1, .productId = 225}});
    const auto skarvo = makeHubLink(rowOf(250), hub.hub(), 1);
    const auto older = makeHubLink(rowOf(225), hub.hub(), 0);
    ASSERT_NE(skarvo, nullptr);
    ASSERT_NE(older, nullptr);
    hub.transport().clearRecord();
    EXPECT_FALSE(skarvo->sendParam({SendForm::paramElement, 1, 2, 3}));
    EXPECT_FALSE(skarvo->sendParam({SendForm::engaged, 0, 0, 1}));
    // Cut to one byte, 300 would reach parameter 44.
    EXPECT_FALSE(skarvo->sendParam({SendForm::paramWide, 300, 0, 1})) << "the id travels in one byte";
    EXPECT_FALSE(older->sendParam({SendForm::paramLong, 1, 0, 1}));
    EXPECT_FALSE(older->sendParam({SendForm::param, 256, 0, 1}));
    EXPECT_FALSE(skarvo->canRecall());
    EXPECT_FALSE(skarvo->recall(1));
    EXPECT_FALSE(skarvo->canWriteBlock());
    EXPECT_FALSE(skarvo->writeBlock(Bytes(32, 1))) << "the slot's header must go with the block";
    // Stands before the unplugging: the hub was still connected, so the refusals above sent
    // nothing by choice and not for want of a line.
    EXPECT_TRUE(hub.sent().empty());

    hub.unplug();
    // A parameter that the link would send with the hub connected, so false now means that the
    // write failed.
    EXPECT_FALSE(skarvo->sendParam({SendForm::param, 1, 0, 1})) << "a lost write is no send";
    EXPECT_FALSE(older->sendParam({SendForm::param, 1, 0, 1}));
}

TEST(EditorDeviceLink, HubReadsThePedalsRecord) {
    // 250 travels raw, 225 as 7-bit pairs; both patterns have bytes above 0x7F.
    for (const int model : {250, 225, 263}) {
        SCOPED_TRACE(model);
        // The length comes from the hub's record size for the model and not from the row's block
        // size, as the two describe different transfers.
        const Bytes settings = pattern(static_cast<std::size_t>(editorHubRecordSize(model)), 0x90);
        sim::EmulatedHub hub({{.port = 4, .productId = model, .midiChannel = 6, .settings = settings}});
        const auto link = makeHubLink(rowOf(model), hub.hub(), 6);
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(link->canReadBlock());
        const auto read = link->readBlock();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->block, settings);
        // Through the hub the flag comes back false and the preset as -1, so a caller must not
        // take the -1 for a location.
        EXPECT_FALSE(read->edited);
        EXPECT_EQ(read->currentPreset, -1);

        for (const Fault& fault : {Fault::noReply(), Fault::shortReport(20), Fault::wrongReplyCode(0x11)}) {
            SCOPED_TRACE(::testing::Message() << "fault " << static_cast<int>(fault.kind));
            hub.injectFault(fault);
            EXPECT_FALSE(link->readBlock().has_value());
            hub.transport().clearFaults(hub.path());
            EXPECT_TRUE(link->readBlock().has_value()) << "the next read is answered";
        }
        // A record comes in five packets: losing any one loses the record.
        for (std::size_t lost = 1; lost < TY164_USB::kPedalPackets; ++lost) {
            SCOPED_TRACE(::testing::Message() << "packet " << lost << " lost");
            // The number is captured by value because the emulator keeps the filter beyond this
            // statement; the next round replaces it. The filter touches replies to requests that
            // start with 0x6C, and the size check keeps erase inside the list.
            hub.emulator().setReplyFilter([lost](const Report& request, std::vector<Report>& replies) {
                if (!request.empty() && request[0] == 0x6C && replies.size() > lost) {
                    replies.erase(replies.begin() + static_cast<std::ptrdiff_t>(lost));
                }
            });
            EXPECT_FALSE(link->readBlock().has_value());
        }
        hub.emulator().setReplyFilter(nullptr);
        ASSERT_TRUE(link->readBlock().has_value()) << "the next read tries again";
        // A link for a channel without a pedal can still be made; the absence shows at the read.
        // Callers therefore have to check the read and not just the link.
        const auto onOtherChannel = makeHubLink(rowOf(model), hub.hub(), 7);
        EXPECT_FALSE(onOtherChannel->readBlock().has_value()) << "no pedal of the model on that channel";
        hub.unplugPedal(4);
        EXPECT_FALSE(link->readBlock().has_value());
    }
}

TEST(EditorDeviceLink, HubWritesOnlyRecordsOfItsOwnModel) {
    sim::EmulatedHub hub({{.port = 0, .productId = 250, .midiChannel = 3}, {.port = 1, .productId = 252}});
    const auto link = makeHubLink(rowOf(250), hub.hub(), 3);
    ASSERT_NE(link, nullptr);
    HUB_PEDAL_DATA record;
    record.productId = 250;
    record.midiChannel = 3;
    record.engaged = 1;
    const Bytes settings = pattern(32, 0x21);
    ASSERT_TRUE(record.setParameters(settings));
    EXPECT_TRUE(link->writePedalRecord(record));
    EXPECT_EQ(hub.pedal(0).settings, settings);

    // A copy and not a reference, as the comparison at the end needs the settings from before the
    // refused write.
    const Bytes before = hub.pedal(1).settings;
    hub.transport().clearRecord();
    // Just the model number changes, and a 252 is plugged at port 1. The rest of the record was
    // accepted a moment ago, so the refusal can come from nothing else.
    record.productId = 252;
    EXPECT_FALSE(link->writePedalRecord(record)) << "it would reach the pedal on another port";
    EXPECT_TRUE(hub.sent().empty());
    EXPECT_EQ(hub.pedal(1).settings, before);
}

// ---- Every row against its emulator ----

TEST(EditorDeviceLink, EveryRowLinksToItsPedal) {
    for (const EditorModelRow& row : editorModelRows()) {
        SCOPED_TRACE(row.model);
        // Worked out from the row and then held against plugPedal in both directions: a row with a
        // direct family must have an emulator, and a row without one must not. Adding a row with a
        // port therefore means extending plugPedal too.
        const bool direct = row.family != LinkFamily::none && row.family != LinkFamily::hubOnly;
        if (const auto pedal = plugPedal(row.model)) {
            ASSERT_TRUE(direct);
            const auto link = makeDirectLink(row, pedal->device());
            ASSERT_NE(link, nullptr);
            const auto read = link->readBlock();
            ASSERT_TRUE(read.has_value());
            // No sound is set here, so the emulator's starting buffer is read and the size alone
            // is compared.
            EXPECT_EQ(read->block.size(), row.blockSize);
            // A negative id marks a row without a tap tempo parameter.
            if (row.tapTempoParam >= 0) {
                EXPECT_TRUE(link->supports(row.tapTempoForm)) << "the tap tempo goes by a form the class has";
                EXPECT_TRUE(link->sendParam({row.tapTempoForm, row.tapTempoParam, 0, 1000}));
            }
        } else {
            EXPECT_FALSE(direct) << "a pedal with a port has an emulator";
        }
        // A record size of 0 stands for a model that the hub does not carry. The link must then be
        // null, and the continue skips the checks that would use it.
        if (editorHubRecordSize(row.model) == 0) {
            sim::EmulatedHub hub;
            EXPECT_EQ(makeHubLink(row, hub.hub(), 1), nullptr) << "the hub does not carry the model";
            continue;
        }
        sim::EmulatedHub hub({{.port = 3, .productId = row.model, .midiChannel = 1}});
        const auto link = makeHubLink(row, hub.hub(), 1);
        ASSERT_NE(link, nullptr);
        const auto read = link->readBlock();
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->block, hub.pedal(3).settings);
        EXPECT_EQ(read->block.size(), static_cast<std::size_t>(editorHubRecordSize(row.model)));
        if (row.tapTempoParam >= 0) {
            EXPECT_TRUE(link->sendParam({row.tapTempoForm, row.tapTempoParam, 0, 1000}));
            // 1000 is 0x3E8, so a value cut to one byte would arrive as 232. The row's form must
            // therefore suit the hub's pass-through as well as the direct link tested above.
            EXPECT_EQ(hub.passThroughs().back().value, 1000) << "the whole tempo, not its low byte";
        }
    }
}

}  // namespace
}  // namespace orvel
