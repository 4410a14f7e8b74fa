// The Zorb (270): its tables, the MIDI map its defaults give, the
// firmware-gated fields of its identification, its edit-buffer read, its MIDI
// map in flash and the update of its display's firmware.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"
#include "device/HidTransport.h"
#include "formats/Checksums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

TEST(TY270Tables, LocationsAndTheFirstAndLastRows) {
    const auto device = makeFamilyDevice(productIdOfModel(270));
    EXPECT_EQ(locationsOf(device->m_presetLocations), presetMemoryLocations());
    EXPECT_TRUE(device->m_factoryLocations.empty());

    const std::vector<Row> rows = rowsOf(*device);
    // The size is asserted first because the ranges below are cut out with iterator arithmetic,
    // which is undefined on a table that is too short.
    ASSERT_EQ(rows.size(), 120u);
    const std::vector<Row> first = {
        {0, "Master Volume (Output)", 0},
        {1, "Input 1 Trim", 1},
        {2, "Input 2 Trim", 2},
        {3, "Channel 1, Band 1 - Level", 3},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 4), first);
    // Ids and controllers are separate numbers here: id 247 sits on controller 80 and id 254 on
    // 104. The rows are in editor order, so 247 comes before 246 and 245.
    const std::vector<Row> last = {
        {99, "Enable External Control"},      {247, "Preset Decrement", 80},       {248, "Preset Increment", 82},
        {246, "Enable/Disable Tuner", 83},    {245, "Tuner Input Select"},         {249, "Remote Switch Function", 94},
        {250, "Remote Expression", 100},      {251, "Bypass/Engage", 101},         {252, "Toggle Bypass/Engage", 102},
        {253, "Recall Preset Bypassed", 103}, {254, "Recall Preset Engaged", 104},
    };
    EXPECT_EQ(std::vector<Row>(rows.end() - 11, rows.end()), last);
}

// Positions 70-77 (counted from 1): phases, mutes, constant-Q switches, gains.
TEST(TY270Tables, ChannelSwitchesInEditorOrder) {
    const std::vector<Row> rows = rowsOf(*makeFamilyDevice(productIdOfModel(270)));
    ASSERT_EQ(rows.size(), 120u);
    const std::vector<Row> switches = {
        {100, "Channel 1 Phase"},   {101, "Channel 2 Phase"},      {112, "Channel 1 Mute"},
        {113, "Channel 2 Mute"},    {110, "Channel 1 Constant Q"}, {111, "Channel 2 Constant Q"},
        {69, "Channel 1 Gain", 69}, {70, "Channel 2 Gain", 70},
    };
    // Position 70 counted from 1 is index 69. The constant-Q ids 110 and 111 come after the mute
    // ids 112 and 113, so sorting the table by id would break the editor's order.
    EXPECT_EQ(std::vector<Row>(rows.begin() + 69, rows.begin() + 77), switches);
    const std::vector<Row> types = {
        {63, "Channel 1, Band 1 Type"},  {64, "Channel 1, Band 10 Type"}, {65, "Channel 2, Band 1 Type"},
        {66, "Channel 2, Band 10 Type"}, {67, "Channel 1 Config"},        {68, "Channel 2 Config"},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 63, rows.begin() + 69), types);
    EXPECT_EQ(rows[83], (Row{77, "Gate Source"}));
    // The first high-pass filter has id 78 but controller 71, a pair that turns up again in the
    // default MIDI map.
    EXPECT_EQ(rows[84], (Row{78, "Channel 1 Input High Pass", 71}));
}

// Every band's rows carry the ids of their formula and the band in the name.
TEST(TY270Tables, BandRowsFollowTheirIdFormulas) {
    const std::vector<Row> rows = rowsOf(*makeFamilyDevice(productIdOfModel(270)));
    ASSERT_EQ(rows.size(), 120u);
    struct Kind {
        const char* suffix;
        int firstId;
        std::size_t firstPosition;
        bool defaultIsId;
    };
    // Each kind has 20 rows in a block, channel 1 before channel 2. Channel 2, band 3 has offset
    // 12: its frequency is id 35 at row 35, its high-resolution level id 140 at row 101. The
    // latter ids start at 128, beyond MIDI's controller numbers, so they get no default
    // controller.
    for (const Kind& kind : {Kind{" - Level", 3, 3, true}, Kind{" - Frequency", 23, 23, true},
                             Kind{" - Q", 43, 43, true}, Kind{" - High Res. Level", 128, 89, false}}) {
        for (int c = 1; c <= 2; ++c) {
            for (int b = 1; b <= 10; ++b) {
                const int offset = 10 * (c - 1) + (b - 1);
                const int id = kind.firstId + offset;
                const std::string name = "Channel " + std::to_string(c) + ", Band " + std::to_string(b) + kind.suffix;
                EXPECT_EQ(rows[kind.firstPosition + static_cast<std::size_t>(offset)],
                          (Row{id, name, kind.defaultIsId ? id : -1}));
            }
        }
    }
    std::set<int> ids;
    for (const Row& row : rows) {
        // A set's insert reports false for an id it already holds, which catches duplicates
        // between the band rows and the rest of the table.
        EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
        // In the MIDI map 255 stands for a controller without a parameter, so a parameter with
        // that id could never be told from an empty entry.
        EXPECT_NE(row.id, 255);
    }
}

TEST(TY270Tables, MidiMapResetAssigns77Controllers) {
    // Each pair is controller, then parameter id, the reverse of the order in the rows. {71, 78}
    // means that controller 71 drives parameter 78.
    std::vector<std::uint8_t> expected = midiMapWith({{69, 69},
                                                      {70, 70},
                                                      {71, 78},
                                                      {72, 79},
                                                      {73, 80},
                                                      {80, 247},
                                                      {82, 248},
                                                      {83, 246},
                                                      {94, 249},
                                                      {100, 250},
                                                      {101, 251},
                                                      {102, 252},
                                                      {103, 253},
                                                      {104, 254}});
    // Controllers 0 to 62 map to the same ids: the volume, two trims and 20 each of level,
    // frequency and Q. Together with the 14 pairs above that makes 77.
    for (int cc = 0; cc <= 62; ++cc) {
        expected[static_cast<std::size_t>(cc)] = static_cast<std::uint8_t>(cc);
    }
    const std::vector<std::uint8_t> map = defaultMidiMap(makeFamilyDevice(productIdOfModel(270))->m_paramInfos);
    EXPECT_EQ(map, expected);
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](std::uint8_t id) { return id != 255; }), 77);
}

class TY270Identification : public FamilyFixture {};

// From firmware 1.16 byte 37 packs the preset with the edited flag and the
// counter sits in 35-36; before it byte 37 is the preset alone.
TEST_F(TY270Identification, PresetByteAndCounterFromFirmware116) {
    struct Case {
        int minor;
        int pedalPreset;  // what the pedal puts in byte 37 (with edited, from 1.16)
        IdentifiedState expected;
    };
    // One byte is read in two ways. The first pedal sends preset 133, which is 0x85. The second
    // sends preset 5 with the edited flag in bit 7, 0x80 + 5, also 0x85. Only the firmware version
    // decides which reading is right.
    const Case cases[] = {
        {15, 133, {270, 0x20, 133, false, 77}},  // byte 37 = 0x85: all preset
        {16, 5, {270, 0x20, 5, true, 0x0304}},   // byte 37 = 0x85: preset 5, edited
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minor);
        plug(270);
        // The 77 is a marker: firmware 1.15 must leave it alone, and 1.16 must replace it with
        // 0x0304. The edited flag starts out false for the same reason.
        device->m_presetChecksum = 77;
        device->m_presetEdited = false;
        pedal->setFirmware(1, c.minor);
        pedal->setHardwareByte(0x20);
        pedal->setPresetIndex(c.pedalPreset);
        pedal->setEdited(true);
        pedal->setPresetChangeCounter(0x0304);
        const std::vector<std::uint8_t> reply = device->queryDeviceInfo();
        ASSERT_EQ(reply.size(), 38u);
        EXPECT_EQ(reply[37], 0x85);
        EXPECT_EQ(identifiedState(*device), c.expected);
    }
}

// The Zorb's boot loader answers from version 2, and a reply of another code
// leaves boot mode as it was.
TEST_F(TY270Identification, BootLoaderVersion2AndAForeignCodeKeepsBootMode) {
    plug(270);
    pedal->setBootMode(true);
    pedal->setBootLoaderVersion(2);
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
    EXPECT_EQ(device->m_name.load(), "Zorb");
    EXPECT_EQ(device->m_firmwareText.load(), "bootloader v2");
    EXPECT_EQ(device->m_model, 270);

    // The pedal is known to be in boot mode at this point. An answer with a foreign code proves
    // nothing about it, so the flag has to survive.
    transport->injectFault(path, sim::Fault::wrongReplyCode('C'));
    EXPECT_TRUE(device->queryDeviceInfo().empty());
    EXPECT_TRUE(device->m_inBootMode);
}

// ---- Edit buffer ----

class TY270Commands : public FamilyFixture {
protected:
    void SetUp() override { plug(270); }
    // The fixture holds the device by its base class. Casting to a reference throws if it is
    // another model, so a wrong set-up fails at once instead of running on a null pointer.
    TY270_USB& zorb() { return dynamic_cast<TY270_USB&>(*device); }
};

// Reduces each request to its offset and length, so a test can state how a read was split. The
// command and selector bytes are checked on the way.
std::vector<std::pair<int, int>> editBufferParts(const std::vector<sim::Report>& reports) {
    std::vector<std::pair<int, int>> parts;
    for (const sim::Report& r : reports) {
        EXPECT_EQ(r[0], 0x75);
        EXPECT_EQ(r[1], 0) << "selector 0: the edit buffer";
        parts.emplace_back(r[2], r[3]);
    }
    return parts;
}

TEST_F(TY270Commands, EditBufferReadTakesEveryPartAndTheLastReplysFields) {
    pedal->setEditBuffer(pattern(120, 3));
    pedal->setEdited(false);
    pedal->setPresetIndex(127);
    // The device starts with the opposite of what the pedal reports, so that the change to false
    // can be seen.
    device->m_presetEdited = true;
    std::vector<std::uint8_t> buffer(120, 0xEE);
    EXPECT_EQ(zorb().readEditBuffer(buffer, 120), 38);
    // Requests carry at most 32 bytes, so 120 splits into three full parts and one of 24. The
    // 64-byte read further down must end after two parts without asking for an empty third.
    EXPECT_EQ(editBufferParts(sent()), (std::vector<std::pair<int, int>>{{0, 32}, {32, 32}, {64, 32}, {96, 24}}));
    EXPECT_EQ(buffer, pattern(120, 3));
    EXPECT_FALSE(device->m_presetEdited);
    EXPECT_EQ(device->m_currentPreset, 127);

    transport->clearRecord();
    std::vector<std::uint8_t> half(64);
    pedal->setEdited(true);
    EXPECT_EQ(zorb().readEditBuffer(half, 64), 38);
    EXPECT_EQ(editBufferParts(sent()), (std::vector<std::pair<int, int>>{{0, 32}, {32, 32}}));
    EXPECT_TRUE(device->m_presetEdited);

    transport->clearRecord();
    EXPECT_EQ(zorb().readEditBuffer(half, 0), 0);
    // Parts start at multiples of 32. A read of 256 has its last part at 224, but one more byte
    // would need offset 256, which a byte cannot hold. The request is refused before anything is
    // sent.
    EXPECT_EQ(zorb().readEditBuffer(half, 257), -1) << "the offset byte cannot reach past 256";
    EXPECT_TRUE(sent().empty());
}

// A buffer with a hole would be shown and sent back as the pedal's sound.
TEST_F(TY270Commands, FailedPartLeavesBufferAndDeviceFieldsUntouched) {
    pedal->setEditBuffer(pattern(120, 3));
    pedal->setEdited(true);
    pedal->setPresetIndex(9);
    device->m_currentPreset = 4;
    device->m_presetEdited = false;
    // The missing reply moves through the four parts. With failing at 3, three parts have already
    // arrived and still none of them may show in the buffer. A read has to collect the parts aside
    // and copy them, with the preset fields, only after the last one.
    for (int failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        std::vector<std::uint8_t> buffer(120, 0xEE);
        // passReplies lets that many replies through before the fault takes effect, so it is
        // skipped when the first part itself is to fail.
        if (failing > 0) {
            passReplies(failing);
        }
        transport->injectFault(path, sim::Fault::noReply());
        EXPECT_LE(zorb().readEditBuffer(buffer, 120), 0);
        EXPECT_EQ(buffer, std::vector<std::uint8_t>(120, 0xEE));
        EXPECT_EQ(device->m_currentPreset, 4);
        EXPECT_FALSE(device->m_presetEdited);
    }
}

// On firmware below 1.16 the editor reads as many bytes as the hardware byte
// says: a pedal that reports more than the editor's buffer holds never gets
// written past it.
TEST_F(TY270Commands, LengthFromThePedalNeverWritesPastTheCallersBuffer) {
    pedal->setEditBuffer(pattern(200, 5));
    // The vector is ten bytes longer than the span handed over. Those bytes keep 0xEE, so an
    // overrun shows up as a changed value without writing outside the vector.
    std::vector<std::uint8_t> storage(130, 0xEE);
    const std::span<std::uint8_t> buffer = std::span(storage).first(120);
    EXPECT_EQ(zorb().readEditBuffer(buffer, 200), 38);
    // 200 bytes make six parts of 32 and one of 8. The length asked for sets the requests, while
    // the size of the span limits what is copied.
    EXPECT_EQ(editBufferParts(sent()).size(), 7u) << "the pedal is asked for all it reported";
    const auto expected = pattern(200, 5);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), expected.begin()));
    EXPECT_EQ(std::vector<std::uint8_t>(storage.begin() + 120, storage.end()), std::vector<std::uint8_t>(10, 0xEE));

    std::vector<std::uint8_t> longer(130, 0xEE);
    EXPECT_EQ(zorb().readEditBuffer(longer, 100), 38);
    EXPECT_EQ(std::vector<std::uint8_t>(longer.begin() + 100, longer.end()), std::vector<std::uint8_t>(30, 0xEE))
        << "a shorter read fills only its own bytes";
}

// ---- MIDI map in flash ----

sim::Report flashWrite(int address, const std::vector<std::uint8_t>& bytes) {
    // A write carries the 24-bit address high byte first, then the length, and its data from index
    // 5. The casts keep the low eight bits of each shifted address.
    sim::Report r = outReport({0x35, static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 8),
                               static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(bytes.size())});
    std::copy(bytes.begin(), bytes.end(), r.begin() + 5);
    return r;
}

sim::Report flashRead(int address) {
    return outReport({0x36, static_cast<std::uint8_t>(address >> 16), static_cast<std::uint8_t>(address >> 8),
                      static_cast<std::uint8_t>(address)});
}

TEST_F(TY270Commands, MapWriteErasesWritesTheBlockReadsItBackThenTells) {
    const std::vector<std::uint8_t> map(128, 255);
    EXPECT_TRUE(zorb().writeMidiMapChecked(map));

    // The bytes after the two markers are low byte first: 80 00 is the map's length of 128, and 80
    // 7F is 0x7F80, or 32640, the sum of 128 bytes of 255. The header fills a whole 32-byte chunk,
    // so the map itself starts at 0x6020.
    std::vector<std::uint8_t> header{0xCF, 0x92, 0x80, 0x00, 0x80, 0x7F, 0x00};
    header.resize(32, 0);
    // The erase has to come first, because a flash write cannot bring cleared bits back to 1. The
    // writesOverUnerased check below guards the same rule.
    std::vector<sim::Report> expected{outReport({0x38, 0x06, 0x00}), flashWrite(0x6000, header)};
    for (int at = 0x6020; at < 0x60A0; at += 32) {
        expected.push_back(flashWrite(at, std::vector<std::uint8_t>(32, 255)));
    }
    // Five chunks are read back, the header and four of map data. The pedal is told last, so it is
    // never sent to a block that has not been verified.
    for (int at = 0x6000; at < 0x60A0; at += 32) {
        expected.push_back(flashRead(at));
    }
    expected.push_back(outReport({0x79}));
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(pedal->midiMapNotifications(), 1);
    EXPECT_EQ(pedal->flash().writesOverUnerased(), 0);

    // Entries at controllers 0 and 127 cover both ends of the map, where an offset error of one
    // would lose a value.
    const std::vector<std::uint8_t> edited = midiMapWith({{0, 3}, {69, 69}, {127, 254}});
    device->writeMidiMap(edited);  // the unchecked form does the same
    EXPECT_EQ(pedal->midiMapNotifications(), 2);
    EXPECT_EQ(device->readMidiMap(), edited);
}

// A pedal whose flash lost one of the writes.
class DroppingZorb : public sim::TY24XEmulator {
public:
    DroppingZorb() : TY24XEmulator(270) {}
    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        // The chunk at 0x6040 is swallowed and the flash keeps its erased contents. The size test
        // comes first so that a short report is not indexed past its end.
        if (report.size() > 3 && report[0] == 0x35 && report[2] == 0x60 && report[3] == 0x40) {
            return {};
        }
        return TY24XEmulator::handleOutputReport(report);
    }
};

TEST_F(TY270Commands, MapWriteReportsAMismatchOrAFailedStepAndDoesNotTell) {
    // The dropped chunk holds controllers 32 to 63. It needs a value other than 255, because
    // erased flash reads as 0xFF and a lost chunk of 255s would compare as correct.
    const std::vector<std::uint8_t> map = midiMapWith({{40, 1}});  // controller 40 lies in the dropped chunk
    {
        auto dropping = std::make_shared<DroppingZorb>();
        const std::string droppingPath = transport->plug(dropping);
        const auto other = makeFamilyDevice(productIdOfModel(270), droppingPath);
        ASSERT_TRUE(other->open());
        EXPECT_FALSE(other->writeMidiMapChecked(map)) << "the read-back shows the lost write";
        EXPECT_EQ(dropping->midiMapNotifications(), 0);
    }

    transport->injectFault(path, sim::Fault::wrongReplyCode('x'));  // the erase is not confirmed
    EXPECT_FALSE(zorb().writeMidiMapChecked(map));
    // Only the erase request went out. The count covers the fixture's own pedal and not the
    // dropping one used above.
    EXPECT_EQ(sent().size(), 1u) << "nothing written over a sector that may not be erased";

    // The flash writes take no reply from the queue, so after the erase is confirmed the next
    // awaited reply is that of the first read-back.
    passReplies(1);                                       // the erase
    transport->injectFault(path, sim::Fault::noReply());  // the header read-back
    EXPECT_FALSE(zorb().writeMidiMapChecked(map));
    EXPECT_EQ(pedal->midiMapNotifications(), 0);

    transport->clearRecord();
    // A map of the wrong length is refused before the erase. Checking it later would already have
    // cost the user the stored map.
    EXPECT_FALSE(zorb().writeMidiMapChecked(std::vector<std::uint8_t>(127, 255)));
    EXPECT_TRUE(sent().empty());
}

TEST_F(TY270Commands, MapReadFallsBackToTheFactoryBlockOnlyWhenTheUserBlockIsMissingOrDamaged) {
    const std::vector<std::uint8_t> user = midiMapWith({{1, 1}});
    const std::vector<std::uint8_t> factory = midiMapWith({{2, 2}});
    pedal->flash().load(0x5000, mapBlock(factory));

    EXPECT_EQ(device->readMidiMap(), factory) << "no block at 0x6000";

    pedal->flash().load(0x6000, mapBlock(user, 0x00));
    EXPECT_EQ(device->readMidiMap(), factory) << "CF 00 is no map block";

    auto block = mapBlock(user);
    block[2] = 0x13;  // a length this map never has
    pedal->flash().load(0x6000, block);
    transport->clearRecord();
    EXPECT_EQ(device->readMidiMap(), factory) << "a damaged user block is never the user's map";
    // One header read at 0x6000 rejects the block, and five more requests fetch the factory
    // block's header and its four chunks.
    EXPECT_EQ(sent().size(), 6u) << "its header alone, then the factory block";

    pedal->flash().load(0x6000, mapBlock(user));
    transport->clearRecord();
    EXPECT_EQ(device->readMidiMap(), user);
    EXPECT_EQ(sent().front(), flashRead(0x6000));
    EXPECT_EQ(sent().size(), 5u) << "header and four chunks, no fallback read";

    // The header passes each time and one of the four data chunks fails. The block is known to
    // exist by then, so the result must be empty, with neither a partial map nor the factory one.
    for (int failing = 1; failing < 5; ++failing) {
        SCOPED_TRACE(failing);
        passReplies(failing);
        transport->injectFault(path, sim::Fault::noReply());
        EXPECT_TRUE(device->readMidiMap().empty()) << "never a map with 32 zeros";
    }

    // A user block that could not be read is not a missing one: the factory
    // map shown instead would be written over the user's by the next edit.
    EXPECT_EQ(device->readMidiMap(), user) << "in step again after the misses";
    transport->clearRecord();
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_TRUE(device->readMidiMap().empty());
    // A header that gets no reply stops the read after one request. Address 0x5000 must not be
    // asked, because silence does not show that the user's block is missing.
    EXPECT_EQ(sent(), std::vector<sim::Report>{flashRead(0x6000)});
}

TEST_F(TY270Commands, MapReadWithoutAnyBlockIsEmpty) {
    EXPECT_TRUE(device->readMidiMap().empty());
    // Both headers are read and neither is a map block, so no data chunks are requested. The empty
    // result is the same as after a failed read.
    EXPECT_EQ(sent(), (std::vector<sim::Report>{flashRead(0x6000), flashRead(0x5000)}));
}

// ---- Display firmware ----

std::vector<std::uint8_t> displayImage() {
    std::vector<std::uint8_t> image(TY270_USB::kDisplayImageSize);
    for (std::size_t i = 0; i < image.size(); ++i) {
        // The product alone repeats every 256 bytes, which is every four blocks. Adding the block
        // index makes each of the 224 blocks different, so blocks sent twice or in the wrong order
        // cannot go unnoticed.
        image[i] = static_cast<std::uint8_t>(i * 31 + i / 64);
    }
    return image;
}

std::vector<std::chrono::milliseconds> displayPauses() {
    // One long pause follows the start, a short one follows each block rather than each half, and
    // a last one follows the final block. Together they are 1500 + 2240 + 100 = 3840 ms.
    std::vector<std::chrono::milliseconds> pauses{std::chrono::milliseconds(1500)};
    pauses.insert(pauses.end(), 224, std::chrono::milliseconds(10));
    pauses.push_back(std::chrono::milliseconds(100));
    return pauses;
}

sim::Report withBlockBytes(sim::Report head, std::uint8_t value) {
    // Block data lies at indexes 3 to 34, after the command, the offset in the block and the block
    // number. The report is taken by value, so the caller's copy stays as it was.
    std::fill(head.begin() + 3, head.begin() + 35, value);
    return head;
}

class TY270Display : public TY270Commands {
protected:
    bool update(const std::vector<std::uint8_t>& image) {
        // The sleeper passed in records the pauses instead of waiting. They add up over several
        // updates, so a test that compares them after more than one has to clear the list first.
        return zorb().updateDisplayFirmware(image, [this](std::chrono::milliseconds ms) { pauses.push_back(ms); });
    }
    std::vector<int> commands() const {
        std::vector<int> codes;
        for (const sim::Report& r : sent()) {
            codes.push_back(r[0]);
        }
        return codes;
    }
    std::vector<std::chrono::milliseconds> pauses;
};

TEST_F(TY270Display, UpdateSendsEveryBlockInOrderWithItsPausesAndChecksTheSum) {
    const std::vector<std::uint8_t> image = displayImage();
    EXPECT_TRUE(update(image));
    EXPECT_EQ(pedal->displayImage(), image);
    EXPECT_EQ(pedal->displayFinishes(), 1);
    EXPECT_EQ(pauses, displayPauses());

    const std::vector<sim::Report> reports = sent();
    // The sum is the ready query and start, two halves for each of the 224 blocks, and then the
    // checksum query and finish.
    ASSERT_EQ(reports.size(), 2u + 448u + 2u);
    EXPECT_EQ(reports[0], outReport({0xD0}));
    EXPECT_EQ(reports[1], outReport({0xD1}));
    for (int b = 0; b < 224; ++b) {
        for (int half = 0; half < 2; ++half) {
            // Reports 0 and 1 are the preamble, so block b has its first half at 2 + 2 * b and its
            // second one place later. Block 223 thus ends at 449, just before the checksum query.
            const sim::Report& r = reports[2 + 2 * static_cast<std::size_t>(b) + static_cast<std::size_t>(half)];
            sim::Report expected =
                outReport({0xD2, static_cast<std::uint8_t>(half * 0x20), static_cast<std::uint8_t>(b)});
            const auto from = image.begin() + 64 * b + 32 * half;
            std::copy(from, from + 32, expected.begin() + 3);
            // The first mismatch ends the test, since one shifted block would otherwise produce
            // hundreds of failures.
            ASSERT_EQ(r, expected) << "block " << b << " half " << half;
        }
    }
    EXPECT_EQ(reports[2 + 446][2], 0xDF) << "block 223";
    EXPECT_EQ(reports[450], outReport({0xD3}));
    EXPECT_EQ(reports[451], outReport({0xD4}));
    // Just two steps wait for an answer, the ready query and the checksum. The start, the blocks
    // and the finish are sent without one, so a loss there shows only as a failed write or a wrong
    // sum.
    EXPECT_EQ(replyTimeouts(), (std::vector<int>{1000, 2000}));
}

TEST_F(TY270Display, WithoutASleeperThePausesGoThroughTheDeviceClock) {
    // Leaving the sleeper out selects the device's own clock. The fake clock must then see the
    // same pauses in the same order.
    EXPECT_TRUE(zorb().updateDisplayFirmware(displayImage()));
    std::vector<sim::FakeClock::duration> expected;
    for (const auto pause : displayPauses()) {
        expected.push_back(pause);
    }
    EXPECT_EQ(clock.sleeps(), expected);
    EXPECT_EQ(clock.elapsed(), std::chrono::milliseconds(3840));
}

TEST_F(TY270Display, ReadyQueryOtherThanD8EndsTheUpdateBeforeStart) {
    pedal->setDisplayReadyReply(0xD9);
    EXPECT_FALSE(update(displayImage()));
    EXPECT_EQ(commands(), std::vector<int>{0xD0});
    // Stopping before the start command matters because the display has not been touched yet, and
    // no finish is needed either.
    EXPECT_TRUE(pauses.empty());

    transport->clearRecord();
    // The accepted reply code is restored, so the missing reply alone can stop the second attempt.
    pedal->setDisplayReadyReply(0xD8);
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_FALSE(update(displayImage()));
    EXPECT_EQ(commands(), std::vector<int>{0xD0});
}

TEST_F(TY270Display, ChecksumReplyAndItsFailures) {
    pedal->setReportedDisplayChecksum(0x1234);
    EXPECT_EQ(zorb().readDisplayChecksum(), 0x1234);
    EXPECT_EQ(zorb().readDisplayChecksumChecked(), 0x1234);
    transport->injectFault(path, sim::Fault::wrongReplyCode(0xD2));
    // The plain form turns a failure into 0, which is also a possible sum. The checked form
    // returns nullopt instead, and decisions about success have to use that one.
    EXPECT_EQ(zorb().readDisplayChecksum(), 0);
    transport->injectFault(path, sim::Fault::noReply());
    EXPECT_EQ(zorb().readDisplayChecksumChecked(), std::nullopt);
    EXPECT_EQ(replyTimeouts().back(), 2000);
}

TEST_F(TY270Display, MismatchOrFailedChecksumReadFailsAndStillFinishes) {
    pedal->setReportedDisplayChecksum(0x1234);
    EXPECT_FALSE(update(displayImage()));
    // The finish command goes out even though the sum was wrong: once the update has been started,
    // it has to be ended whatever the result.
    EXPECT_EQ(commands().back(), 0xD4);
    EXPECT_EQ(pedal->displayFinishes(), 1);

    // An image of zeros sums to 0, what a failed read used to give: a failed
    // read must still fail the update.
    pedal->setReportedDisplayChecksum(std::nullopt);
    const std::vector<std::uint8_t> zeros(TY270_USB::kDisplayImageSize, 0);
    // The blocks bring no replies, so after the ready query the next reply awaited is the
    // checksum, and that is the one lost.
    passReplies(1);  // the ready query
    transport->injectFault(path, sim::Fault::noReply());
    transport->clearRecord();
    EXPECT_FALSE(update(zeros));
    EXPECT_EQ(commands().back(), 0xD4);
    EXPECT_EQ(pedal->displayFinishes(), 2);

    EXPECT_TRUE(update(zeros)) << "with the checksum read, zeros are a good image";
}

TEST_F(TY270Display, WrongSizesAreRefusedWithNothingSent) {
    EXPECT_FALSE(update(std::vector<std::uint8_t>(TY270_USB::kDisplayImageSize - 1)));
    // One block too many is still a multiple of 64, so a test for whole blocks would let it
    // through. The size has to match exactly.
    EXPECT_FALSE(update(std::vector<std::uint8_t>(TY270_USB::kDisplayImageSize + 64)));
    EXPECT_FALSE(zorb().writeDisplayBlock(std::vector<std::uint8_t>(63), 0));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(pauses.empty());

    // Block 300 is accepted and sent as 300 - 256 = 44. The single-block call does not limit the
    // number, so keeping it within the image is up to its caller.
    EXPECT_TRUE(zorb().writeDisplayBlock(std::vector<std::uint8_t>(64, 7), 300));
    EXPECT_EQ(sent().back()[2], 300 & 0xFF) << "the block number's low byte";
    transport->unplug(path);
    // A block, the start and the finish have no reply to miss, so the failed write is what makes
    // them return false.
    EXPECT_FALSE(zorb().writeDisplayBlock(std::vector<std::uint8_t>(64, 7), 1));
    EXPECT_FALSE(zorb().startDisplayUpdate());
    EXPECT_FALSE(zorb().finishDisplayUpdate());
}

// A transport that loses the output reports `lost` picks on their way out
// (the write fails) and passes everything else to the fake it wraps.
class LossyTransport final : public HidTransport {
public:
    // The wrapper owns the transport it stands in front of for as long as it is installed. It must
    // be filled before the first call, because the functions below use it without a check.
    std::unique_ptr<HidTransport> inner;
    std::function<bool(const std::uint8_t* report, std::size_t length)> lost;
    std::vector<HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return inner->enumerate(vendorId, productId);
    }
    HidHandle* open(const std::string& path) override { return inner->open(path); }
    int write(HidHandle* handle, const std::uint8_t* data, std::size_t length) override {
        // The first byte is the report ID, so the predicate sees the report from its command byte
        // on, the same indexes that the tests use. A dropped report never reaches the inner
        // transport and so is missing from sent().
        if (length > 1 && lost(data + 1, length - 1)) {  // past the report ID
            return -1;
        }
        return inner->write(handle, data, length);
    }
    int read(HidHandle* handle, std::uint8_t* data, std::size_t length, int timeoutMs) override {
        return inner->read(handle, data, length, timeoutMs);
    }
    void close(HidHandle* handle) override { inner->close(handle); }
    std::wstring errorText(HidHandle* handle) override { return inner->errorText(handle); }
};

class TY270DisplayLoss : public TY270Display {
protected:
    // Runs `step` with the reports `lost` picks failing on their way out.
    template <typename Step>
    auto losing(std::function<bool(const std::uint8_t*, std::size_t)> lost, Step step) {
        auto wrapper = std::make_unique<LossyTransport>();
        // The reference is taken before the pointer is moved away. It stays valid because the
        // installed transport is the same object.
        LossyTransport& lossy = *wrapper;
        lossy.lost = std::move(lost);
        // Installing a transport hands back the one it replaces, which becomes the wrapper's inner
        // one. No report may be sent between the installation and this assignment.
        lossy.inner = installHidTransport(std::move(wrapper));
        // The result is stored before the fake goes back in, so that the step runs entirely
        // through the wrapper.
        const auto result = step();
        const auto own = installHidTransport(std::move(lossy.inner));  // the fake again; `own` ends the wrapper
        return result;
    }
};

TEST_F(TY270DisplayLoss, BlockWithALostFirstHalfIsNotReportedWritten) {
    const bool written =
        losing([](const std::uint8_t* r, std::size_t n) { return n > 1 && r[0] == 0xD2 && r[1] == 0x00; },
               [this] { return zorb().writeDisplayBlock(std::vector<std::uint8_t>(64, 7), 5); });
    EXPECT_FALSE(written);
    // The offset byte 0x20 marks the second half. The result has to combine both writes, since
    // reporting the last one alone would hide the lost half.
    EXPECT_EQ(sent(), std::vector<sim::Report>{withBlockBytes(outReport({0xD2, 0x20, 5}), 7)})
        << "the second half still goes out";
}

// The start and the finish have no reply: a failed write is how they get lost.
// The emulator's sum stays right in both cases, so only the lost report can
// fail the update.
TEST_F(TY270DisplayLoss, LostStartOrFinishFailsTheUpdate) {
    struct Case {
        std::uint8_t lostCommand;
        std::vector<int> commandsSent;
        int finishes;
        std::vector<std::chrono::milliseconds> pauses;
    };
    std::vector<int> allButFinish{0xD0, 0xD1};
    allButFinish.insert(allButFinish.end(), 448, 0xD2);
    allButFinish.push_back(0xD3);
    const std::vector<Case> cases = {
        {0xD1, {0xD0}, 0, {}},
        {0xD4, allButFinish, 0, displayPauses()},
    };
    const std::vector<std::uint8_t> image = displayImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lost command 0x" << std::hex << int{c.lostCommand});
        // The record and the pauses build up over the cases, so both are emptied before each run.
        transport->clearRecord();
        pauses.clear();
        const bool updated =
            losing([&c](const std::uint8_t* r, std::size_t n) { return n > 0 && r[0] == c.lostCommand; },
                   [&] { return update(image); });
        EXPECT_FALSE(updated);
        EXPECT_EQ(commands(), c.commandsSent);
        EXPECT_EQ(pedal->displayFinishes(), c.finishes);
        EXPECT_EQ(pauses, c.pauses);
    }
    // The last case lost the finish alone, so the emulator holds the complete image and its sum
    // matches. The update still had to return false, because the display was never told to finish.
    EXPECT_EQ(zorb().readDisplayChecksumChecked(), static_cast<std::uint16_t>(byteSum16(image)))
        << "the lost finish came after a whole image";

    transport->clearRecord();
    EXPECT_TRUE(update(image)) << "a clean update after the lost ones";
    // The count is 1 because neither of the earlier runs got a finish command through to the
    // pedal.
    EXPECT_EQ(pedal->displayFinishes(), 1);
}

}  // namespace
}  // namespace orvel::testing
