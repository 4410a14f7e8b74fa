// What the distortion editor takes in and shows: the read from the pedal
// (direct and behind the hub) and its hand-over to the GUI thread, failed
// reads, bounded record copies, the scene's settings, the refresh of the
// controls and value labels from the block, and the preset documents.
//
// The poll is not started: each test calls ReadDevicePreset itself and then
// handles the queued events until what it waits for arrived, never on time.

#include "PedalBed.h"

#include "../kit/KitTestBed.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/PresetXml.h"
#include "editors/distortion_spring/TY24X_Distortion_Editor.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DistortionEditor = TY24X_Distortion_Editor;
using orvel::DistortionControls;
using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::childNames;
using orvel::test::distortionBlockWith;
using orvel::test::IdentifiedPedal;
using orvel::test::kDistortionBlockSize;
using orvel::test::kDistortionChannel;
using orvel::test::kDistortionPort;
using orvel::test::pumpUntil;
using orvel::testing::pattern;
using Bytes = std::vector<std::uint8_t>;
using Bed = orvel::sim::EmulatedDevice<TY24X_USB, TY24XEmulator>;

// Counts the reports whose first byte is the given command. An empty report is tested for before
// its first byte is read, so one in the record is passed over.
std::size_t countOf(const std::vector<Report>& reports, std::uint8_t command) {
    return static_cast<std::size_t>(std::count_if(
        reports.begin(), reports.end(), [command](const Report& r) { return !r.empty() && r[0] == command; }));
}

// The label's text as UTF-8, so that it compares with plain string literals. The line break within
// the two-line labels is kept, which is why their expected texts contain "\r\n".
std::string labelText(const wxtyStatusLabel* label) { return label->GetLabel().utf8_string(); }

using DistortionFixture = orvel::test::EditorFrameFixture<DistortionEditor>;

// ---- Direct reads ----

class DistortionDirectRead : public DistortionFixture {
protected:
    // The order matters. The events that opening the editor queued are handled before the handler
    // is bound, so they never reach presetEvents. The transport's record is cleared last, so each
    // test counts just the reports it causes itself.
    void SetUp() override {
        open(&bed.device());
        orvel::test::flushToolkitEvents();
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET,
                    [this](wxCommandEvent& event) { presetEvents.push_back(event.GetInt()); });
        bed.transport().clearRecord();
    }
    // Must stay declared ahead of bed: members are initialized in declaration order, and bed is a
    // reference into this object.
    IdentifiedPedal pedal{244};
    Bed& bed = pedal.bed;
    std::vector<int> presetEvents;
};

// The preset number the pedal reports for a preset index, as the device maps it.
int presetNumberOf(Bed& bed, int index) {
    // The emulator keeps this index after the call, so a test must set the index it wants once it
    // has asked for its numbers. The record is cleared as well, which keeps this lookup out of the
    // later report counts.
    bed.emulator().setPresetIndex(index);
    const int number = bed.device().readCurrentPreset();
    bed.transport().clearRecord();
    return number;
}

TEST_F(DistortionDirectRead, GoodReadTakesTheBlockEditedAndPresetOnce) {
    const int firstPreset = presetNumberOf(bed, 2);
    const int secondPreset = presetNumberOf(bed, 1);
    ASSERT_GE(firstPreset, 0);
    ASSERT_GE(secondPreset, 0);
    // The two numbers must differ, or the events for the first and the second preset could not be
    // told apart below.
    ASSERT_NE(firstPreset, secondPreset);
    const Bytes onPedal = pattern(kDistortionBlockSize, 3);
    bed.emulator().setEditBuffer(onPedal);
    bed.emulator().setEdited(true);
    bed.emulator().setPresetIndex(2);

    editor->ReadDevicePreset();
    // Checked straight after the call, with no events handled in between: both requests have been
    // sent by the time ReadDevicePreset returns. What still has to come through the event queue is
    // the hand-over to the controls, so the next line waits for it.
    EXPECT_EQ(countOf(bed.sent(), 0x75), 2u) << "the edit buffer is read in two parts";
    // Byte 2 of the block is the left drive. Once its knob shows the pedal's value the hand-over
    // has run, and the block and the flags can be compared.
    ASSERT_TRUE(pumpUntil([&] { return editor->Controls().left_drive->GetValue() == onPedal[2]; }));
    EXPECT_EQ(blockOf(*editor), onPedal);
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(editor->GetCurrentPreset(), firstPreset);
    // Waited for separately from the knob, because the preset event may be handled later than the
    // refresh of the controls.
    ASSERT_TRUE(pumpUntil([&] { return !presetEvents.empty(); }));
    EXPECT_EQ(presetEvents, std::vector<int>{firstPreset});

    // The same preset again: no event.
    editor->ReadDevicePreset();
    // There is nothing to wait for when no event is expected, so the queue is emptied first and
    // the unchanged list is checked after that.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(presetEvents, std::vector<int>{firstPreset});

    // The edited flag follows the pedal both ways; a new preset raises one event.
    bed.emulator().setEdited(false);
    // Index 1 gives secondPreset, which differs from the preset the editor holds, so exactly one
    // more event is due. The list grows from one entry to two.
    bed.emulator().setPresetIndex(1);
    editor->ReadDevicePreset();
    ASSERT_TRUE(pumpUntil([&] { return presetEvents.size() == 2; }));
    EXPECT_EQ(presetEvents.back(), secondPreset);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// The editor made as the main window makes it reads its pedal on a thread of
// its own: the window writes nothing to the pedal, and the controls show the
// pedal's block once the read's hand-over has arrived.
TEST_F(DistortionDirectRead, TheConstructorsReadRunsOffTheGuiThreadAndFillsTheControls) {
    const Bytes onPedal = pattern(kDistortionBlockSize, 9);
    bed.emulator().setEditBuffer(onPedal);
    // Taken before the editor is made and compared afterwards, so the test does not depend on the
    // counter being zero at this point. A read done by the constructor on the calling thread would
    // raise it.
    const auto guiBefore = bed.transport().guiThreadReportCount();

    // A second editor on the same device, next to the one the fixture opened. SetUp cleared the
    // record, so the two 0x75 requests counted below belong to this editor's read.
    auto* made = new DistortionEditor(frame, DistortionEditor::kWindowId, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_NONE, &bed.device(), 244);
    ASSERT_TRUE(pumpUntil([&] { return made->Controls().left_drive->GetValue() == onPedal[2]; }));
    EXPECT_EQ(blockOf(*made), onPedal);
    EXPECT_EQ(countOf(bed.sent(), 0x75), 2u);
    EXPECT_EQ(bed.transport().guiThreadReportCount(), guiBefore);
    // Destroy rather than delete, as usual for a wxWidgets window: it takes the editor out of its
    // parent frame, which would otherwise keep it until the frame itself goes.
    made->Destroy();
}

// The second part of the read gets no reply: the block, the flag, the preset
// and the controls stay; the next read takes the pedal's block.
TEST_F(DistortionDirectRead, FailedSecondPartChangesNothing) {
    // Asked for first because the lookup leaves the emulator at index 1. The index is set to 2
    // below for the good read that gives the editor its starting state.
    const int secondPreset = presetNumberOf(bed, 1);
    const Bytes first = pattern(kDistortionBlockSize, 3);
    bed.emulator().setEditBuffer(first);
    bed.emulator().setPresetIndex(2);
    editor->ReadDevicePreset();
    // Both conditions are needed. If the list were cleared while the first preset's event was
    // still queued, that event would arrive later and look like one raised by the failed read.
    ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == first && !presetEvents.empty(); }));
    presetEvents.clear();
    const bool edited = editor->IsPresetEdited();
    const int preset = editor->GetCurrentPreset();
    const std::string bassLabel = labelText(editor->Controls().leftBassLevelLabel);

    // Everything on the pedal now differs from what the editor holds: the block, the edited flag
    // (set to the opposite) and the preset. If the failed read took over any one of them, a check
    // below would notice.
    const Bytes second = pattern(kDistortionBlockSize, 100);
    bed.emulator().setEditBuffer(second);
    bed.emulator().setEdited(!edited);
    bed.emulator().setPresetIndex(1);
    bed.transport().clearRecord();
    // The faults are used up in the order they are injected. The first lets the reply to part one
    // through, the second withholds the reply to part two, so the read fails with half of the
    // block already received.
    bed.transport().injectFault(bed.path(), Fault::passReply());
    bed.transport().injectFault(bed.path(), Fault::noReply());
    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();

    // Two requests show that the read got as far as the second part and did not ask again after
    // the missing reply.
    EXPECT_EQ(countOf(bed.sent(), 0x75), 2u);
    EXPECT_EQ(blockOf(*editor), first);
    EXPECT_EQ(editor->IsPresetEdited(), edited);
    EXPECT_EQ(editor->GetCurrentPreset(), preset);
    EXPECT_TRUE(presetEvents.empty());
    EXPECT_EQ(editor->Controls().left_drive->GetValue(), first[2]);
    EXPECT_EQ(labelText(editor->Controls().leftBassLevelLabel), bassLabel);

    // Both faults are spent by now, so this read goes through. It also shows that the failure left
    // nothing behind that would stop the next read or hold back its preset event.
    editor->ReadDevicePreset();
    ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == second && !presetEvents.empty(); }));
    EXPECT_EQ(presetEvents, std::vector<int>{secondPreset});
    EXPECT_EQ(editor->IsPresetEdited(), !edited);
}

// ---- Behind the hub ----

class DistortionHubRead : public ::testing::Test {
protected:
    // Destroy on a top-level window only queues it for deletion, and the idle pass carries the
    // deletion out. Both must happen here: the editor holds a pointer to the hub inside scene, and
    // scene is destroyed with the fixture right after TearDown.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Made on the hub as the factory makes it (so it has the hub header),
    // then given the scene fields and the device again, as the frame does.
    DistortionEditor& openOnHub(int port, int slot) {
        // The frame is the parent and so owns the editor; the fixture's pointer is only for
        // access. In both arguments of openOnHub, -1 stands for having no port or no scene slot.
        editor = new DistortionEditor(frame, DistortionEditor::kWindowId, wxDefaultPosition, wxDefaultSize,
                                      wxBORDER_NONE, &scene.hub.hub(), 244);
        scene.bind(*editor);
        editor->m_hubPortIndex = port;
        editor->m_hubSceneSlot = slot;
        editor->m_productId = 244;
        editor->SetDevice(&scene.hub.hub());
        frame->Show();
        // Events queued while the editor was opened are handled before the record is cleared, so
        // the reports a test sees start with its own action.
        orvel::test::flushToolkitEvents();
        scene.hub.transport().clearRecord();
        return *editor;
    }
    // This is slot 0 of the document whatever m_hubSceneSlot says. Tests rely on that to fill the
    // slot while the editor is pointed at none, and then to show that the editor left it alone.
    HUB_PEDAL_DATA& slot() { return *scene.document.slot(0); }
    Bytes slotBytes() {
        const auto bytes = slot().parameters();
        return {bytes.begin(), bytes.end()};
    }
    // 0x75 and 0x76 are the edit-buffer read and write that the direct tests count. An editor
    // behind the hub has to use the hub's record transfer instead, so none of these pedal commands
    // may appear among the reports sent to the hub.
    void expectNoPedalCommandOnTheHub() {
        for (const Report& report : scene.hub.sent()) {
            EXPECT_NE(report[0], 0x75);
            EXPECT_NE(report[0], 0x76);
            EXPECT_NE(report[0], 0x70);
        }
    }

    // Declared before scene, so scene is destroyed first. That is why the frame is taken down in
    // TearDown and not left to the end of the fixture.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "distortion on the hub");
    DistortionEditor* editor = nullptr;
    orvel::test::HubScene scene{244, kDistortionPort, kDistortionChannel, kDistortionBlockSize};
};

// The record read replaces the slot whole (header too), then its parameter
// bytes fill the block; a pedal holding more than its 53 bytes answers with
// a count the hub's record does not have, and that read changes nothing.
TEST_F(DistortionHubRead, PortReadReplacesTheSlotAndFillsTheBlock) {
    struct Case {
        const char* what;
        std::size_t settings;
        std::uint8_t seed;
        bool taken;
    };
    // The cases build on each other: the editor is opened in the first pass only, so the refused
    // read of the second pass must preserve the block that the first pass took.
    for (const Case& c :
         {Case{"the block's size", kDistortionBlockSize, 11, true}, Case{"200 bytes", 200, 77, false}}) {
        SCOPED_TRACE(c.what);
        const Bytes onPedal = pattern(c.settings, c.seed);
        scene.hub.plugPedal(
            {.port = kDistortionPort, .productId = 244, .midiChannel = kDistortionChannel, .settings = onPedal});
        if (editor == nullptr) {
            openOnHub(kDistortionPort, 0);
        }
        // Zeroed so that the source of the header can be seen. After a read that is taken, the
        // hub's values 18 and 1 must stand here; after a refused one the zeros must remain, which
        // the comparison with slotBefore covers.
        slot().firmwareMinor = 0;
        slot().engaged = 0;
        const Bytes blockBefore = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = slot();

        editor->ReadDevicePreset();
        if (!c.taken) {
            orvel::test::flushToolkitEvents();
            EXPECT_EQ(blockOf(*editor), blockBefore);
            EXPECT_TRUE(slot() == slotBefore);
            EXPECT_EQ(editor->Controls().left_drive->GetValue(), blockBefore[2]);
            continue;
        }
        // The block takes the first kDistortionBlockSize bytes of what the pedal holds. Byte 2 of
        // them is what the left drive knob must show.
        const Bytes expected(onPedal.begin(), onPedal.begin() + kDistortionBlockSize);
        ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == expected; }));
        EXPECT_EQ(editor->Controls().left_drive->GetValue(), expected[2]);
        EXPECT_EQ(slot().firmwareMinor, 18) << "the hub's header, not the document's";
        EXPECT_EQ(slot().engaged, 1);
        EXPECT_LE(slot().parameters().size(), HUB_PEDAL_DATA::kParamCapacity);
        const Bytes held = slotBytes();
        // Compares as many bytes as the slot holds, starting from the front of the pedal's
        // settings, so the slot must not hold more than onPedal does.
        EXPECT_TRUE(std::equal(held.begin(), held.end(), onPedal.begin())) << "the slot holds what the hub sent";
        expectNoPedalCommandOnTheHub();
    }
}

TEST_F(DistortionHubRead, FailedHubReadChangesNothing) {
    openOnHub(kDistortionPort, 0);
    const Bytes shown = pattern(kDistortionBlockSize, 40);
    slot().setParameters(shown);
    // Copies the slot into the block and the controls, so that all three hold the same known
    // pattern before the read fails. The modified mark is reset afterwards, so a mark found at the
    // end could only come from the read.
    editor->ShowHubSceneSettings();
    scene.document.setModified(false);
    const HUB_PEDAL_DATA slotBefore = slot();
    // The pedal holds a different pattern from the one shown, so any part of it that got through
    // would be visible in the block, the slot or the knob.
    scene.hub.plugPedal({.port = kDistortionPort,
                         .productId = 244,
                         .midiChannel = kDistortionChannel,
                         .settings = pattern(kDistortionBlockSize, 90)});
    scene.hub.transport().injectFault(scene.hub.path(), Fault::noReply(), 4);

    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), shown);
    EXPECT_EQ(slot().parameters().size(), slotBefore.parameters().size());
    EXPECT_TRUE(slot().params == slotBefore.params);
    EXPECT_EQ(editor->Controls().left_drive->GetValue(), shown[2]);
    EXPECT_FALSE(scene.document.isModified());
}

// Without a port the block comes from the scene slot, bounded by the block
// when the slot claims more, and nothing goes to the hub.
TEST_F(DistortionHubRead, WithoutAPortTheSlotFillsTheBlock) {
    openOnHub(-1, 0);
    const Bytes inSlot = pattern(HUB_PEDAL_DATA::kParamCapacity, 21);
    // The record's fields are written directly instead of through setParameters, so that the count
    // can claim 200 bytes independently of the bytes stored. The read then has to stop at the
    // block's own size.
    std::copy(inSlot.begin(), inSlot.end(), slot().params.begin());
    slot().paramCount = 200;

    editor->ReadDevicePreset();
    const Bytes expected(inSlot.begin(), inSlot.begin() + kDistortionBlockSize);
    ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == expected; }));
    // Right-side fields sit 13 bytes after their left-side partners: the left drive is byte 2 and
    // the right drive byte 15, the left engine byte 4 and the right engine byte 17.
    EXPECT_EQ(editor->Controls().right_drive->GetValue(), expected[15]);
    EXPECT_TRUE(scene.hub.sent().empty());
}

TEST_F(DistortionHubRead, SceneSettingsNameTheSceneEvenWithoutASlot) {
    openOnHub(kDistortionPort, -1);
    scene.document.scene()->name = "Friday set";
    const Bytes before = blockOf(*editor);
    // The document's slot 0 has settings now, but the editor's slot is -1. The call below may
    // therefore update the scene's name in the header and must not touch the block.
    slot().setParameters(pattern(kDistortionBlockSize, 5));

    editor->ShowHubSceneSettings();
    EXPECT_EQ(blockOf(*editor), before);
    ASSERT_NE(editor->GetHubHeader(), nullptr);
    EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Friday set");

    // With a slot chosen, the same call also brings that slot's settings into the block and the
    // controls.
    editor->m_hubSceneSlot = 0;
    editor->ShowHubSceneSettings();
    EXPECT_EQ(blockOf(*editor), pattern(kDistortionBlockSize, 5));
    EXPECT_EQ(editor->Controls().left_drive->GetValue(), pattern(kDistortionBlockSize, 5)[2]);
    EXPECT_EQ(editor->GetScrolledWindow(), editor->Controls().scrolledWindow);
}

// ---- Refresh and labels ----

class DistortionRefresh : public DistortionFixture {
protected:
    void SetUp() override { open(nullptr); }
};

// Toggles and packed fields from their bits; the 16-bit spins low byte first.
TEST_F(DistortionRefresh, PackedFieldsShowTheirBits) {
    struct Case {
        const char* what;
        Bytes block;
        std::function<bool(const DistortionControls&)> shown;
    };
    // Worked values: 0x0C has bits 2-3 set, giving filter gate choice 3, and bits 4-7 clear, so
    // the gate is off. 0xA8 >> 3 is 21. 0xF0 >> 3 is 30, whose low two bits give 2. Bytes 0x02,
    // 0x01 read as 0x0102 = 258, and 0x34, 0x02 as 0x0234 = 564.
    const std::vector<Case> cases{
        {"gate bits clear, filter gate High", distortionBlockWith({{26, 0x0C}}),
         [](const DistortionControls& c) {
             return !c.noise_gate->GetValue() && c.filter_gate_mode->GetSelection() == 3;
         }},
        {"gate bit 4", distortionBlockWith({{26, 0x10}}),
         [](const DistortionControls& c) { return c.noise_gate->GetValue(); }},
        {"gate bits 4-7", distortionBlockWith({{26, 0xF0}}),
         [](const DistortionControls& c) { return c.noise_gate->GetValue(); }},
        {"external control on, bit 0", distortionBlockWith({{40, 0x01}}),
         [](const DistortionControls& c) { return c.ext_control_enable->GetValue(); }},
        {"external control off, other bits set", distortionBlockWith({{40, 0xFE}}),
         [](const DistortionControls& c) { return !c.ext_control_enable->GetValue(); }},
        {"bass rolloff bits 3-7", distortionBlockWith({{32, 0xA8}}),
         [](const DistortionControls& c) { return c.bass_boost_rolloff->GetValue() == 21; }},
        {"treble rolloff bits 3-4", distortionBlockWith({{30, 0xF0}}),
         [](const DistortionControls& c) { return c.treble_boost_rolloff->GetValue() == 2; }},
        {"range and minimum, low byte first", distortionBlockWith({{49, 0x02}, {50, 0x01}, {51, 0x34}, {52, 0x02}}),
         [](const DistortionControls& c) {
             return c.control_range->GetValue() == 258 && c.control_min->GetValue() == 564;
         }},
    };
    for (const Case& c : cases) {
        // WriteBlock replaces the whole block, so no case inherits bits from the one before. It
        // also refreshes the controls before it returns, which is why they are checked without
        // handling events.
        editor->WriteBlock(c.block);
        EXPECT_TRUE(c.shown(editor->Controls())) << c.what;
    }
}

TEST_F(DistortionRefresh, LabelsFollowTheBlock) {
    // Each level label repeats its band's frequency above the level, so a frequency byte affects
    // three labels: its own and one on each side. The boost maximum sits in bits 5-7 of byte 30,
    // hence 4 << 5.
    editor->WriteBlock(distortionBlockWith({
        {31, 127},     // bass shelf frequency
        {10, 128},     // left bass level
        {23, 127},     // right bass level
        {33, 255},     // mid A frequency
        {11, 0},       // left mid A level
        {34, 127},     // mid A Q
        {35, 0},       // mid B frequency
        {25, 255},     // right mid B level
        {36, 255},     // mid B Q
        {29, 255},     // treble shelf frequency
        {30, 4 << 5},  // boost maximum "+12dB"
        {9, 255},      // left treble level
        {22, 127},     // right treble level
        {28, 255},     // clean high cut
        {37, 1},       // low cut
    }));
    const DistortionControls& c = editor->Controls();
    // With a maximum of +12 dB the treble knob spans -20 to 12 dB over 0-255: 127 gives -20 + 127
    // * 32 / 255 = -4.06. Bass level 128 gives -20 + 128 * 40 / 255 = 0.08, whereas bass level 127
    // must read as exactly 0.00.
    const std::vector<std::pair<const wxtyStatusLabel*, std::string>> expected{
        {c.bassShelfFrequencyLabel, "92 Hz"},
        {c.leftBassLevelLabel, "92 Hz\r\n0.08 dB"},
        {c.rightBassLevelLabel, "92 Hz\r\n0.00 dB"},
        {c.midAFrequencyLabel, "6000 Hz"},
        {c.leftMidALevelLabel, "6000 Hz\r\n-20.00 dB"},
        {c.midAQLabel, "2.72"},
        {c.midBFrequencyLabel, "80 Hz"},
        {c.rightMidBLevelLabel, "80 Hz\r\n20.00 dB"},
        {c.midBQLabel, "15.00"},
        {c.trebleShelfFrequencyLabel, "12000 Hz"},
        {c.leftTrebleLevelLabel, "12000 Hz\r\n12.00 dB"},
        {c.rightTrebleLevelLabel, "12000 Hz\r\n-4.06 dB"},
        {c.cleanHighCutLabel, "47 Hz"},
        {c.lowCutFilterLabel, "12 Hz"},
    };
    for (const auto& [label, want] : expected) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(labelText(label), want);
    }
}

// The boost maximum sets the top of both treble knobs; the knobs keep their values.
TEST_F(DistortionRefresh, BoostMaximumRewritesBothTrebleLabels) {
    editor->WriteBlock(distortionBlockWith({{29, 0}, {30, 4 << 5}, {9, 255}, {22, 127}}));
    const DistortionControls& c = editor->Controls();
    // Choice 6 raises the top from 12 to 20 dB. The knob at 127 then reads -20 + 127 * 40 / 255 =
    // -0.08 instead of -4.06, and the knob at 255 reads 20.00. Only the texts change; the stored
    // values are checked to be the same.
    orvel::test::choose(*c.treble_boost_maximum, 6);
    EXPECT_EQ(labelText(c.leftTrebleLevelLabel), "750 Hz\r\n20.00 dB");
    EXPECT_EQ(labelText(c.rightTrebleLevelLabel), "750 Hz\r\n-0.08 dB");
    EXPECT_EQ(c.left_treble_level->GetValue(), 255);
    EXPECT_EQ(c.right_treble_level->GetValue(), 127);
}

// The user's choice holds through a refresh while the knobs beside it follow the block.
TEST_F(DistortionRefresh, FocusedChoiceKeepsItsSelection) {
    const DistortionControls& c = editor->Controls();
    editor->WriteBlock(distortionBlockWith({{4, 3}}));
    frame->Raise();
    c.left_engine->SetFocus();
    // Focus may arrive only after the window system has answered, so it is waited for. Without it
    // the left engine would simply follow the block, and the test would say nothing about the
    // rule.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return c.left_engine->HasFocus(); }));

    // Both engines get 9 in the block. Only the focused left one may stay at 3, while the right
    // engine and the left drive show that the rest of the refresh still took place.
    editor->WriteBlock(distortionBlockWith({{4, 9}, {17, 9}, {2, 77}}));
    EXPECT_EQ(c.left_engine->GetSelection(), 3);
    EXPECT_EQ(c.right_engine->GetSelection(), 9);
    EXPECT_EQ(c.left_drive->GetValue(), 77);
}

// ---- Preset documents ----

// The 60 keys in the order the documents carry them.
const std::vector<std::string>& distortionDocumentKeys() {
    // Twelve keys for each side, then the fields both sides share. The order is part of what is
    // tested, since the save test compares the child names as a sequence. Bytes 6 and 19 of the
    // block have no key here.
    static const std::vector<std::string> keys{"left_voice",
                                               "left_voice_frequency",
                                               "left_drive",
                                               "left_output",
                                               "left_distortion_engine",
                                               "left_clean_mix",
                                               "left_drive_balance",
                                               "left_drive_maximum",
                                               "left_treble_level",
                                               "left_bass_level",
                                               "left_mid_a_level",
                                               "left_mid_b_level",
                                               "right_voice",
                                               "right_voice_frequency",
                                               "right_drive",
                                               "right_output",
                                               "right_distortion_engine",
                                               "right_clean_mix",
                                               "right_drive_balance",
                                               "right_drive_maximum",
                                               "right_treble_level",
                                               "right_bass_level",
                                               "right_mid_a_level",
                                               "right_mid_b_level",
                                               "filter_gate_mode",
                                               "noise_gate",
                                               "noise_gate_threshold",
                                               "clean_high_cut_filter",
                                               "treble_shelf_frequency",
                                               "treble_cut_filter_type",
                                               "treble_shelf_slope",
                                               "treble_boost_rolloff",
                                               "treble_boost_maximum",
                                               "bass_shelf_frequency",
                                               "bass_cut_filter_type",
                                               "bass_shelf_slope",
                                               "bass_boost_rolloff",
                                               "mid_a_frequency",
                                               "mid_a_q",
                                               "mid_b_frequency",
                                               "mid_b_q",
                                               "low_cut_filter",
                                               "bass_clean_knob_assign",
                                               "treble_knob_assign",
                                               "external_switch_mode",
                                               "external_switch_control_option",
                                               "io_routing_option",
                                               "ext_control_enable",
                                               "ext_control_source",
                                               "ext_control_destination",
                                               "extmin_0",
                                               "extmin_1",
                                               "extmin_2",
                                               "extmin_3",
                                               "extmax_0",
                                               "extmax_1",
                                               "extmax_2",
                                               "extmax_3",
                                               "control_range",
                                               "control_min"};
    return keys;
}

class DistortionPresets : public DistortionFixture {
protected:
    // A document holding only the given keys.
    orvel::PresetDocument& documentWith(const std::vector<std::pair<std::string, std::uint32_t>>& values) {
        auto* preset = document.create(245);
        for (const auto& [key, value] : values) {
            appendXmlUint(document.xml(), preset, key, value);
        }
        return document;
    }
    orvel::PresetDocument document;
};

TEST_F(DistortionPresets, SaveWritesTheSixtyKeysAsTheDocumentsWriterDoes) {
    open(nullptr);
    const Bytes block = pattern(kDistortionBlockSize, 9);
    editor->WriteBlock(block);
    orvel::PresetDocument saved;
    auto* preset = saved.create(245);
    // One document is made by the editor from its block, the other by the documents' writer from
    // the same bytes. Equal texts mean that order, names and values agree.
    editor->SavePresetXml(saved.xml(), preset);
    orvel::PresetDocument written;
    writeDistortionPresetXml(written.xml(), written.create(245), block);

    // The documents carry an "info" element ahead of the sixty keys, so it leads the expected
    // names.
    std::vector<std::string> expected{"info"};
    expected.insert(expected.end(), distortionDocumentKeys().begin(), distortionDocumentKeys().end());
    EXPECT_EQ(childNames(preset), expected);
    EXPECT_EQ(saved.text(), written.text());
}

TEST_F(DistortionPresets, LoadStoresEachValueByItsField) {
    struct Case {
        const char* what;
        Bytes before;
        std::vector<std::pair<std::string, std::uint32_t>> values;
        // Lists only the bytes the case is about; the others are not compared.
        std::vector<std::pair<int, std::uint8_t>> expected;  // bytes after the load
    };
    // Worked values: 1023 is 0x03FF, stored as 0xFF, 0x03. 0x10203 keeps its low 16 bits, stored
    // as 0x03, 0x02. Gate 1 and filter gate 2 give 1 << 4 | 2 << 2 = 0x18, or 0x1B when bits 0-1
    // were set before. 300 is 0x12C, so 0x2C = 44 remains. Slope 5 keeps 1, placed at bit 1 as
    // 0x02. An absent key stores 0, as byte 2 shows after the misspelled one.
    const std::vector<Case> cases{
        {"no range: 1023", Bytes(kDistortionBlockSize, 0), {}, {{49, 0xFF}, {50, 0x03}, {51, 0}, {52, 0}}},
        {"range 0: 1023", Bytes(kDistortionBlockSize, 0), {{"control_range", 0}}, {{49, 0xFF}, {50, 0x03}}},
        {"range and minimum, 16 bits",
         Bytes(kDistortionBlockSize, 0),
         {{"control_range", 0x10203}, {"control_min", 0x1FF}},
         {{49, 0x03}, {50, 0x02}, {51, 0xFF}, {52, 0x01}}},
        {"gate on, filter gate 2, bits 0-1 clear",
         Bytes(kDistortionBlockSize, 0),
         {{"noise_gate", 1}, {"filter_gate_mode", 2}},
         {{26, 0x18}}},
        {"gate fields keep bits 0-1",
         Bytes(kDistortionBlockSize, 0x03),
         {{"noise_gate", 1}, {"filter_gate_mode", 2}},
         {{26, 0x1B}}},
        {"300 keeps its low byte", Bytes(kDistortionBlockSize, 0), {{"left_drive", 300}}, {{2, 44}}},
        {"letter case differs: ignored", Bytes(kDistortionBlockSize, 0x55), {{"Left_drive", 99}}, {{2, 0}}},
        {"slope 5 keeps its low two bits", Bytes(kDistortionBlockSize, 0), {{"treble_shelf_slope", 5}}, {{30, 0x02}}},
        {"unkeyed bytes 6 and 19 stay", Bytes(kDistortionBlockSize, 0x66), {}, {{6, 0x66}, {19, 0x66}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the starting bytes, since the outcome depends on them: a load changes just the bits
        // that belong to a key and leaves the rest as they were.
        editor->WriteBlock(c.before);
        orvel::PresetDocument doc;
        auto* preset = doc.create(245);
        for (const auto& [key, value] : c.values) {
            appendXmlUint(doc.xml(), preset, key, value);
        }
        editor->LoadPresetXml(preset);
        const Bytes after = blockOf(*editor);
        for (const auto& [at, value] : c.expected) {
            EXPECT_EQ(after[static_cast<std::size_t>(at)], value) << "byte " << at;
        }
        EXPECT_EQ(editor->Controls().left_drive->GetValue(), after[2]) << "the controls show the load";
        EXPECT_FALSE(editor->IsPresetEdited()) << "offline nothing is written";
        // Checked after the load has returned: whatever it did about the poll meanwhile, polling
        // must not stay paused.
        EXPECT_FALSE(editor->IsPollingPaused());
    }
}

TEST_F(DistortionPresets, SaveAfterAFullLoadReproducesTheDocument) {
    open(nullptr);
    orvel::PresetDocument source;
    Bytes block = pattern(kDistortionBlockSize, 1);
    // The block is limited to what the keys can carry: bytes 6 and 19 have none, nor do bits 0-1
    // of byte 26 or bits 1-2 of byte 40. The range becomes 0x0210 = 528, because a range of 0
    // would be loaded as 1023 and the saved text would then differ.
    block[6] = 0;
    block[19] = 0;
    block[26] &= 0xFC;
    block[40] &= 0xF9;
    block[49] = 0x10;
    block[50] = 0x02;
    writeDistortionPresetXml(source.xml(), source.create(245), block);

    editor->LoadPresetXml(source.preset());
    orvel::PresetDocument saved;
    editor->SavePresetXml(saved.xml(), saved.create(245));
    EXPECT_EQ(saved.text(), source.text());
}

// An open pedal takes the block as two edit-buffer reports and its preset is
// marked edited; a pedal that is not open takes nothing.
TEST_F(DistortionPresets, DirectLoadWritesTheEditBufferOnlyToAnOpenPedal) {
    IdentifiedPedal pedal{244};
    open(&pedal.bed.device());
    // The open pass comes first and leaves the pedal holding its block. The second pass loads a
    // different pattern, so a write that should not happen would change the pedal's buffer.
    for (const bool isOpen : {true, false}) {
        SCOPED_TRACE(isOpen ? "open" : "not open");
        pedal.bed.device().m_isOpen = isOpen;
        // The open pass ends with the preset marked edited, so the mark is reset here. Otherwise
        // the second pass would find it still set.
        editor->SetPresetEdited(false);
        pedal.bed.transport().clearRecord();
        const Bytes before = pedal.bed.emulator().editBuffer();
        orvel::PresetDocument source;
        const Bytes block = pattern(kDistortionBlockSize, isOpen ? 17 : 33);
        writeDistortionPresetXml(source.xml(), source.create(244), block);

        editor->LoadPresetXml(source.preset());
        // The record and the emulator's buffer are complete only once the queued sends are done,
        // so nothing about them is checked before this returns.
        editor->WaitForSends();
        EXPECT_EQ(editor->Controls().left_drive->GetValue(), blockOf(*editor)[2]);
        EXPECT_FALSE(editor->IsPollingPaused());
        const auto sent = pedal.bed.sent();
        if (isOpen) {
            EXPECT_EQ(sent.size(), 2u);
            EXPECT_EQ(countOf(sent, 0x76), 2u);
            // Compared with the editor's block and not with the pattern: a load does not carry the
            // bits that have no key, so the two may differ there.
            EXPECT_EQ(pedal.bed.emulator().editBuffer(), blockOf(*editor));
            EXPECT_TRUE(editor->IsPresetEdited());
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(pedal.bed.emulator().editBuffer(), before);
            EXPECT_FALSE(editor->IsPresetEdited());
        }
    }
    // The last pass left the device marked as not open; it is set back to open before the test
    // ends.
    pedal.bed.device().m_isOpen = true;
}

// Behind the hub the load goes as the slot's record: the slot takes the
// block and the scene is marked modified, the pedal gets the record only
// with both port and slot, and no pedal command reaches the hub.
TEST_F(DistortionHubRead, PresetLoadGoesAsTheSlotsRecord) {
    struct Case {
        const char* what;
        int port;
        int slot;
        bool slotTakesIt;
        bool pedalWritten;
    };
    const std::vector<Case> cases{
        {"port and slot", kDistortionPort, 0, true, true},
        {"slot only", -1, 0, true, false},
        {"port only", kDistortionPort, -1, false, false},
    };
    openOnHub(kDistortionPort, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass first returns to a full port and slot. ShowHubSceneSettings leaves the block
        // alone when the slot is -1, so without this the zeroed settings would not replace the
        // block of the pass before.
        editor->m_hubPortIndex = kDistortionPort;
        editor->m_hubSceneSlot = 0;
        slot().setParameters(Bytes(kDistortionBlockSize, 0));
        editor->ShowHubSceneSettings();
        // Plugged in again with zeroed settings, so that a match with the loaded block can only
        // come from a write made in this pass.
        scene.hub.plugPedal({.port = kDistortionPort,
                             .productId = 244,
                             .midiChannel = kDistortionChannel,
                             .settings = Bytes(kDistortionBlockSize, 0)});
        // The marks and the record are reset after the preparation and before the load, so what is
        // found below was caused by the load.
        scene.document.setModified(false);
        editor->SetPresetEdited(false);
        scene.hub.transport().clearRecord();
        // The port and slot under test are set last, once the common starting state is in place.
        editor->m_hubPortIndex = c.port;
        editor->m_hubSceneSlot = c.slot;

        orvel::PresetDocument source;
        const Bytes block = pattern(kDistortionBlockSize, 60);
        writeDistortionPresetXml(source.xml(), source.create(244), block);
        editor->LoadPresetXml(source.preset());
        editor->WaitForSends();

        const Bytes shown = blockOf(*editor);
        EXPECT_EQ(editor->Controls().left_drive->GetValue(), shown[2]);
        // Checks both directions with one line: the slot began as zeros, so it equals the loaded
        // block if the load reached it and differs if it did not.
        EXPECT_EQ(slotBytes() == shown, c.slotTakesIt);
        EXPECT_EQ(scene.document.isModified(), c.slotTakesIt);
        // A port alone is not enough for a write: with slot -1 the pedal must keep its zeros even
        // though its port is known.
        EXPECT_EQ(scene.hub.emulator().pedal(kDistortionPort).settings == shown, c.pedalWritten);
        expectNoPedalCommandOnTheHub();
    }
}

}  // namespace
