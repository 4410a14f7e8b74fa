// The compressor editor's preset documents: a save writes the record's 136
// elements as the documents' writer does; a load reads every key (a missing
// or malformed one as its default, cut to its field), names no type for a
// document older than version 4, keeps the bytes and bits no key covers and
// shows the result; then the record goes out whole: to an open pedal as four
// edit-buffer reports, the preset marked edited once it took them (a refused
// write marks nothing); behind the hub into the scene slot that holds a
// model 252 and through the hub when the port holds it too; offline the
// record alone.

#include "BrovelTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/brovel/BrovelLists.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/PresetDocSupport.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/kit/RigFixtures.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using orvel::test::kBrovelRecordSize;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;
using Elements = orvel::test::PresetElements;
using PresetDoc = orvel::test::PresetDocOf<252>;

// Runs the editor's LoadPresetXml and SavePresetXml and compares the record, the controls, the
// emulated pedal and the hub scene with records computed here. sound() makes starting records, and
// loadedFromNothing() and withUncoveredOf() predict what a load leaves. A load has changed the
// record and the controls when it returns, but the writes to a device finish later. Tests with a
// device therefore call WaitForSends() and then flush the toolkit's events before they judge the
// pedal or the edited mark.
constexpr std::size_t kTypeA = 1;
// The second compressor's fields lie 31 bytes after the first's: type 1 and 32, low-pass value 24
// and 55, makeup bits 27 and 58.
constexpr std::size_t kTypeB = 32;
constexpr std::size_t kVersion = 111;
constexpr std::uint8_t kWriteRecord = 0x76;

// A record unlike the defaults, different for each seed, of a version that
// keeps its types.
Bytes sound(int seed) {
    Bytes r = orvel::test::patternedRecord(
        seed, {.perSeed = 37, .perByte = 11, .offset = 3, .below = 251, .size = kBrovelRecordSize});
    // Below version 4 a load would turn both types into 255, and the round trip from save to load
    // could not give the same record back.
    r[kVersion] = 5;
    return r;
}

// Bits no key covers, which a load keeps.
struct Uncovered {
    std::size_t byte;
    // Set bits are the ones a load must leave alone; 0xFF keeps the whole byte.
    std::uint8_t mask;
};
// These masks have to complement the fields the documents cover. In byte 27, for example, makeup
// takes bits 0, 1 and 3 to 7, which leaves bit 2, mask 0x04.
constexpr Uncovered kUncovered[] = {
    {29, 0xFF}, {30, 0xFF}, {60, 0xFF}, {61, 0xFF}, {0, 0x0C},  {31, 0x0C},
    {27, 0x04}, {58, 0x04}, {73, 0xF0}, {83, 0xF0}, {94, 0xC0}, {110, 0xE0},
};

// Takes the uncovered bits of `kept` into `r`.
Bytes withUncoveredOf(Bytes r, const Bytes& kept) {
    for (const Uncovered& u : kUncovered) {
        // With mask 0x04, a loaded 0x63 over a kept 0xFF becomes 0x67: bit 2 comes from the old
        // record and the rest from the load.
        r[u.byte] = static_cast<std::uint8_t>((r[u.byte] & ~u.mask) | (kept[u.byte] & u.mask));
    }
    return r;
}

// What loading a document without keys makes of `before`: every field 0 but
// those with a default of their own.
Bytes loadedFromNothing(const Bytes& before) {
    Bytes expected(kBrovelRecordSize, 0);
    // A document without a version counts as older than 4, so both types become 255, which the
    // editor shows as no selection.
    expected[kTypeA] = 255;
    expected[kTypeB] = 255;
    for (std::size_t b : {24, 26, 55, 57}) {
        expected[b] = 254;  // side-chain low-pass value and range end
    }
    expected[94] = 0x24;  // instant attack on, both compressors
    for (std::size_t b : {27, 58}) {
        expected[b] = 0x03 | (12 << 3);  // automatic makeup on, attack included, reference 12
    }
    // 127 is the middle of the makeup trim, which adds 0 dB; a plain 0 would mean -24 dB.
    expected[28] = 127;
    expected[59] = 127;
    // This merge comes last because the assignments above set whole bytes, such as 27 and 94, and
    // would wipe the uncovered bits again.
    return withUncoveredOf(expected, before);
}

// Tests without a device start from offlineWith() and a record of their choice; those with a pedal
// open the editor on an emulated one. A test that opens several editors closes the current one
// before the next.
class BrovelDocumentsTest : public orvel::test::OfflineRecordFixture<BrovelRig> {};

TEST_F(BrovelDocumentsTest, SaveWritesThe136ElementsOfTheDocumentsWriterAndTheRecordStays) {
    offlineWith(sound(3));
    PresetDoc saved;
    editor->SavePresetXml(saved.doc, saved.preset);
    const Elements elements = saved.elements();
    // This has to stop the test on a wrong count, since front() and back() below are undefined on
    // an empty list.
    ASSERT_EQ(elements.size(), 136u);
    PresetDoc direct;
    // The writer gets the same record directly, so a difference means that the editor's save
    // added, dropped or reordered an element.
    writeBrovelPresetXml(direct.doc, direct.preset, sound(3));
    EXPECT_EQ(elements, direct.elements());
    EXPECT_EQ(elements.front(), (std::pair<std::string, std::string>{"type_a", std::to_string(sound(3)[kTypeA])}));
    EXPECT_EQ(elements.back(), (std::pair<std::string, std::string>{"version_info", "5"}));
    // Saving only reads; the editor's record must come out of it unchanged.
    EXPECT_EQ(record(), sound(3));
}

TEST_F(BrovelDocumentsTest, ALoadReadsEachKeyIntoItsField) {
    struct Check {
        std::size_t byte;
        // Limits the check to one field, so that a byte shared by several fields can be tested one
        // field at a time.
        std::uint8_t mask;
        std::uint8_t expected;  // the field's bits in place
    };
    struct Case {
        const char* what;
        Elements elements;
        std::vector<Check> checks;
    };
    // Oversized numbers lose their high bits and are not clamped: 20 is binary 10100, whose low
    // four bits are 4, and 300 - 256 = 44. Text must be a number as a whole, so "1a" counts as
    // malformed and does not read as 1. The external controls repeat every three bytes, with
    // sources at 101, 104 and 107.
    const Case cases[] = {
        {"knee_width_a 20 keeps four bits: 4", {{"knee_width_a", "20"}}, {{0, 0xF0, 4 << 4}}},
        {"lad_time_a 200 keeps seven bits: 72", {{"lad_time_a", "200"}}, {{2, 0xFE, 72 << 1}}},
        {"300 in a whole byte keeps its low 8 bits", {{"bass", "300"}}, {{67, 0xFF, 44}}},
        {"text that is not a number takes the default",
         {{"sclp_a", "x"}, {"mug_ref_b", "1a"}},
         {{24, 0xFF, 254}, {58, 0xF8, 12 << 3}}},
        {"version missing: no type for either",
         {{"type_a", "3"}, {"type_b", "4"}},
         {{kTypeA, 0xFF, 255}, {kTypeB, 0xFF, 255}}},
        {"version 0: no type",
         {{"type_a", "3"}, {"type_b", "4"}, {"version_info", "0"}},
         {{kTypeA, 0xFF, 255}, {kTypeB, 0xFF, 255}, {kVersion, 0xFF, 0}}},
        {"version 3: no type",
         {{"type_a", "3"}, {"type_b", "4"}, {"version_info", "3"}},
         {{kTypeA, 0xFF, 255}, {kTypeB, 0xFF, 255}, {kVersion, 0xFF, 3}}},
        {"version 4: both types read",
         {{"type_a", "3"}, {"type_b", "4"}, {"version_info", "4"}},
         {{kTypeA, 0xFF, 3}, {kTypeB, 0xFF, 4}}},
        {"a link field takes two bits; its neighbours stay",
         {{"control_link_attack", "3"}},
         {{92, 0x30, 3 << 4}, {92, 0xCF, 0}}},
        {"the external controls by index",
         {{"ext_source_0", "1"}, {"ext_source_2", "3"}, {"ext_min_1", "9"}},
         {{101, 0xC0, 1 << 6}, {107, 0xC0, 3 << 6}, {105, 0xFF, 9}, {104, 0xC0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record of zeros for each case means that a nonzero field can come only from the
        // document or from a default, not from the case before.
        offlineWith(Bytes(kBrovelRecordSize, 0));
        PresetDoc doc;
        for (const auto& [name, text] : c.elements) {
            doc.with(name, text);
        }
        editor->LoadPresetXml(doc.preset);
        for (const Check& check : c.checks) {
            EXPECT_EQ(record()[check.byte] & check.mask, check.expected) << "byte " << check.byte;
        }
        closeEditor();
    }
}

// A document with only "info" gives every field its default and keeps what
// no key covers (bytes 29, 30, 60, 61 among them); the controls show it.
TEST_F(BrovelDocumentsTest, ADocumentWithOnlyInfoLoadsTheDefaultsAndKeepsTheUncoveredBits) {
    // The record of 0xFF shows that covered fields really fall back to their defaults and that
    // uncovered bits stay set; the patterned one has a mix of both bit values to keep.
    for (const Bytes& before : {Bytes(kBrovelRecordSize, 0xFF), sound(7)}) {
        offlineWith(before);
        PresetDoc doc;
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record(), loadedFromNothing(before));
        EXPECT_FALSE(editor->IsPresetEdited()) << "offline nothing is marked";

        EXPECT_EQ(editor->m_comp_type_a->GetSelection(), -1);
        EXPECT_EQ(editor->m_comp_type_a->GetLabel(), orvel::brovel::kCustomTypeLabel);
        EXPECT_EQ(editor->m_comp_type_b->GetSelection(), -1);
        EXPECT_EQ(editor->m_mug_ref_a->GetValue(), -24) << "reference 12 shows as -24 dB";
        EXPECT_EQ(editor->m_mug_adjust_b->GetValue(), 127);
        EXPECT_TRUE(editor->m_mug_enable_a->GetValue());
        EXPECT_TRUE(editor->m_mug_inc_atk_b->GetValue());
        EXPECT_EQ(editor->m_comp_sc_lp_a->GetValue(), 254);
        EXPECT_EQ(editor->m_comp_sc_lp_b->GetRangeEnd(), 254);
        EXPECT_EQ(editor->GetTypeSettings(TY252_Brovel_Editor::kCompressorA).instant, 1);
        EXPECT_EQ(editor->GetTypeSettings(TY252_Brovel_Editor::kCompressorB).instant, 1);
        closeEditor();
    }
}

TEST_F(BrovelDocumentsTest, ASaveLoadsBackEveryKeyedFieldAndTheLoadingEditorKeepsTheRest) {
    offlineWith(sound(5));
    PresetDoc saved;
    editor->SavePresetXml(saved.doc, saved.preset);
    closeEditor();

    // The loading editor starts from a different record, so a field that the load skipped would
    // still show the value of seed 9 and fail the comparison.
    const Bytes held = sound(9);
    offlineWith(held);
    editor->LoadPresetXml(saved.preset);
    EXPECT_EQ(record(), withUncoveredOf(sound(5), held));
    PresetDoc again;
    editor->SavePresetXml(again.doc, again.preset);
    // The two records may differ in their uncovered bits, yet the documents are equal, because
    // those bits have no element.
    EXPECT_EQ(again.elements(), saved.elements());
}

TEST_F(BrovelDocumentsTest, ALoadGoesToAnOpenPedalAsFourReportsAndIsMarkedOnceWritten) {
    Emulated252 pedal;
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    // Whatever opening the editor sent is dropped from the log here, so the four reports counted
    // below belong to the load.
    pedal.transport().clearRecord();
    // Taken before the load because the expected record needs the uncovered bits that the editor
    // held until then.
    const Bytes before = record();

    PresetDoc doc;
    doc.with("bass", "77").with("version_info", "5");
    editor->LoadPresetXml(doc.preset);
    EXPECT_FALSE(editor->IsPollingPaused()) << "polling goes on after the load";
    // Checked before WaitForSends(): the mark depends on the outcome of the writes, while the
    // controls already show the new values.
    EXPECT_FALSE(editor->IsPresetEdited()) << "not before the pedal took it";
    EXPECT_EQ(editor->m_bass->GetValue(), 77) << "the controls show the load at once";
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    Bytes expected = loadedFromNothing(before);
    expected[67] = 77;
    expected[kVersion] = 5;
    EXPECT_EQ(record(), expected);
    const auto writes = requestsOf(pedal.sent(), kWriteRecord);
    ASSERT_EQ(writes.size(), 4u);
    // Three full blocks of 32 bytes and a rest of 16 make the record's 112. The offsets run 0, 32,
    // 64 and 96, and the last report alone has mode 1.
    constexpr int kLengths[] = {32, 32, 32, 16};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i][1], i + 1 == writes.size() ? 1 : 0) << "mode of report " << i;
        EXPECT_EQ(writes[i][2], 32 * i) << "offset of report " << i;
        EXPECT_EQ(writes[i][3], kLengths[i]) << "length of report " << i;
    }
    EXPECT_EQ(pedal.sent().size(), 4u) << "no parameter went alone";
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());
}

// An editor that notes, at each refresh, whether polling was paused then.
class PauseWatchingEditor : public TY252_Brovel_Editor {
public:
    void RefreshControls() override {
        // Noted before the base class refreshes, so the entry tells the state in which the
        // controls start to read the record.
        pausedAtRefresh.push_back(IsPollingPaused());
        TY252_Brovel_Editor::RefreshControls();
    }
    std::vector<bool> pausedAtRefresh;
};

// No poll may replace the record between the document's keys and the
// controls: the load shows the record with polling paused, and polling goes
// on afterwards.
TEST_F(BrovelDocumentsTest, ALoadIsShownWithPollingPausedAndPollingGoesOnAfter) {
    Emulated252 pedal;
    // Put together by hand because the test needs its own editor class; frame and editor are the
    // fixture's members, so the rest of the test works as after open().
    frame = new wxFrame(nullptr, wxID_ANY, "brovel");
    auto* watching = new PauseWatchingEditor();
    editor = watching;
    watching->Create(frame);
    watching->SetDevice(&pedal.device());
    frame->Show();
    orvel::test::flushToolkitEvents();
    // Refreshes made while the editor was created and connected do not count.
    watching->pausedAtRefresh.clear();

    PresetDoc doc;
    doc.with("bass", "77");
    watching->LoadPresetXml(doc.preset);
    // The comparison asks for exactly one refresh during the load, and for polling to be paused at
    // that moment.
    EXPECT_EQ(watching->pausedAtRefresh, std::vector<bool>{true});
    EXPECT_FALSE(watching->IsPollingPaused());
    watching->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
}

TEST_F(BrovelDocumentsTest, ARefusedWriteMarksNothingAndAsksNothing) {
    orvel::test::ScriptedPrompter prompter;
    Emulated252 pedal;
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    const Bytes onPedal = pedal.emulator().editBuffer();
    // With a count of 0 not even the first report gets through, so the pedal's edit buffer has to
    // stay as copied above.
    pedal.transport().failWriteAfter(pedal.path(), 0);

    PresetDoc doc;
    doc.with("bass", "77");
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(record()[67], 77) << "the record keeps what the user loaded";
    EXPECT_EQ(pedal.emulator().editBuffer(), onPedal);
    // A refused write must not open a dialog either; the scripted prompter would have noted the
    // request.
    EXPECT_TRUE(prompter.requests().empty());
}

TEST_F(BrovelDocumentsTest, OfflineOrClosedALoadChangesOnlyTheRecordAndTheControls) {
    {
        SCOPED_TRACE("offline");
        offlineWith(sound(2));
        PresetDoc doc;
        doc.with("treble", "9");
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record()[71], 9);
        EXPECT_EQ(editor->m_treble->GetValue(), 9) << "the controls show the load";
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
    {
        SCOPED_TRACE("closed pedal");
        Emulated252 pedal;
        open(&pedal.device());
        orvel::test::flushToolkitEvents();
        // The editor still holds the device and only its open flag changes, so this covers a pedal
        // that is present but closed, unlike the offline case above.
        pedal.device().m_isOpen = false;
        pedal.transport().clearRecord();
        PresetDoc doc;
        doc.with("treble", "9");
        editor->LoadPresetXml(doc.preset);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(pedal.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(record()[71], 9);
        EXPECT_EQ(editor->m_treble->GetValue(), 9);
        pedal.device().m_isOpen = true;
    }
}

constexpr int kLoadPort = 1;
// Differs from the 9 stored in the scene slot, so a test can see that the load also brings the
// slot's channel up to date.
constexpr int kLoadChannel = 6;
constexpr int kLoadSlot = 2;

// The 252 on hub port 1; the scene holds a 262 in slot 0, a 248 in slot 1 and
// the 252 in slot 2, whose MIDI channel is not yet the editor's.
class BrovelHubDocumentsTest : public BrovelRig {
protected:
    void openOnHub(int port, int slot, std::size_t compressorCount = kBrovelRecordSize) {
        scene = std::make_unique<orvel::test::HubScene>(262, 4, 2, 61);
        scene->hub.plugPedal({.port = kLoadPort, .productId = 252, .midiChannel = kLoadChannel, .settings = sound(8)});
        scene->hub.hub().updateSubDevices();
        HUB_PEDAL_DATA filter;
        filter.paramCount = 128;
        filter.params.fill(0x33);
        // The order of the two addPedal() calls decides the slots: the 248 lands in slot 1 and the
        // 252 in slot 2, which kLoadSlot relies on.
        ASSERT_TRUE(scene->document.addPedal(248, filter));
        HUB_PEDAL_DATA compressor;
        compressor.midiChannel = 9;
        compressor.paramCount = static_cast<std::uint8_t>(compressorCount);
        // A fixed fill unlike the loaded record, so a slot that the load must leave alone can be
        // recognised afterwards.
        compressor.params.fill(0x55);
        ASSERT_TRUE(scene->document.addPedal(252, compressor));
        // Links the editor to the scene; a port or slot of -1 stands for a link that is not known.
        open(&scene->hub.hub(), [&](TY252_Brovel_Editor& e) {
            e.m_sceneDocument = &scene->document;
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_midiChannel = kLoadChannel;
        });
        orvel::test::flushToolkitEvents();
        // Modified flag, edited mark and transport log are reset after opening, so what the tests
        // find in them comes from the load.
        scene->document.setModified(false);
        editor->ClearPresetEditedQuietly();
        scene->hub.transport().clearRecord();
        // Copies and not pointers, so that a later change in slot 0 or 1 shows up in the
        // comparison.
        others = {*scene->document.slot(0), *scene->document.slot(1)};
    }
    void load() {
        PresetDoc doc;
        doc.with("bass", "77").with("input_gain_l", "200");
        editor->LoadPresetXml(doc.preset);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(record()[67], 77);
        EXPECT_EQ(editor->m_bass->GetValue(), 77);
    }

    Bytes slotBytes() const {
        const HUB_PEDAL_DATA& slot = *scene->document.slot(kLoadSlot);
        // Takes the first 112 bytes even from a slot that claims 129, since the compressor's
        // record ends there.
        return Bytes(slot.params.begin(), slot.params.begin() + kBrovelRecordSize);
    }

    // Owns the hub and the document that the editor points to, so it has to outlive the editor.
    std::unique_ptr<orvel::test::HubScene> scene;
    std::vector<HUB_PEDAL_DATA> others;
};

// Also from a slot that claims the 129 bytes a slot can hold: the pedal's
// record through the hub is the compressor's 112 bytes.
TEST_F(BrovelHubDocumentsTest, PortAndSlotTakeTheRecordIntoTheSlotAndThroughTheHub) {
    for (const std::size_t count : {kBrovelRecordSize, HUB_PEDAL_DATA::kParamCapacity}) {
        SCOPED_TRACE(testing::Message() << "a slot of " << count << " bytes");
        openOnHub(kLoadPort, kLoadSlot, count);
        load();
        EXPECT_EQ(slotBytes(), record());
        // The slot held channel 9 before the load; it takes the editor's 6 together with the
        // record.
        EXPECT_EQ(scene->document.slot(kLoadSlot)->midiChannel, kLoadChannel);
        EXPECT_EQ(scene->hub.pedal(kLoadPort).settings, record()) << "the pedal holds it";
        EXPECT_TRUE(requestsOf(scene->hub.sent(), kWriteRecord).empty()) << "never an edit-buffer write to the hub";
        EXPECT_TRUE(requestsOf(scene->hub.sent(), 0x71).empty()) << "no parameter passed through alone";
        EXPECT_TRUE(scene->document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
        EXPECT_EQ(*scene->document.slot(0), others[0]);
        EXPECT_EQ(*scene->document.slot(1), others[1]);
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        // Destroy() on a frame only queues it, and the idle pass deletes it with its editor.
        // Without this pass scene.reset() would free the hub and the document while the editor
        // still points to them.
        wxTheApp->ProcessIdle();
        scene.reset();
    }
}

// Storing the record in the scene is enough to mark the document modified and the preset edited,
// even though the pedal behind the hub keeps its old settings.
TEST_F(BrovelHubDocumentsTest, ASlotWithoutAKnownPortTakesTheRecordAndNothingIsSent) {
    openOnHub(-1, kLoadSlot);
    const Bytes onPedal = scene->hub.pedal(kLoadPort).settings;
    load();
    EXPECT_EQ(slotBytes(), record());
    EXPECT_TRUE(scene->hub.sent().empty());
    EXPECT_EQ(scene->hub.pedal(kLoadPort).settings, onPedal);
    EXPECT_TRUE(scene->document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
}

// The counterpart to the test above: a known port alone does not send the record through the hub,
// so the load stays in the editor and neither mark is set.
TEST_F(BrovelHubDocumentsTest, APortWithoutASlotTakesNothingWhole) {
    openOnHub(kLoadPort, -1);
    const Bytes onPedal = scene->hub.pedal(kLoadPort).settings;
    load();
    EXPECT_TRUE(scene->hub.sent().empty());
    EXPECT_EQ(scene->hub.pedal(kLoadPort).settings, onPedal);
    EXPECT_EQ(slotBytes(), Bytes(kBrovelRecordSize, 0x55)) << "no slot is touched";
    EXPECT_FALSE(scene->document.isModified());
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace
