// What the spring editor takes in and shows: the read from the pedal (direct
// and behind the hub) and its hand-over to the GUI thread, failed reads,
// bounded record copies, the scene's settings, the refresh of the controls
// from the block, and the preset documents.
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
#include "editors/distortion_spring/TY24X_Spring_Editor.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "editors/kit/ReadBackSupport.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using SpringEditor = TY24X_Spring_Editor;
using orvel::SpringControls;
using orvel::sim::Fault;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::childNames;
using orvel::test::IdentifiedPedal;
using orvel::test::kSpringBlockSize;
using orvel::test::kSpringPort;
using orvel::test::pumpUntil;
using orvel::test::requestsOf;
using orvel::test::springBlockWith;
using orvel::testing::pattern;
using Bytes = std::vector<std::uint8_t>;
using Bed = orvel::sim::EmulatedDevice<TY24X_USB, TY24XEmulator>;

// The MIDI channel the hub's spring pedal is set to.
constexpr int kSpringReadChannel = 4;

using SpringFixture = orvel::test::EditorFrameFixture<SpringEditor>;

// ---- Direct reads ----

class SpringDirectRead : public SpringFixture {
protected:
    // The queue is emptied before the handler is bound, so events that opening the editor left
    // behind are not counted in presetEvents, and the record is cleared last so that it holds what
    // the test itself causes.
    void SetUp() override {
        open(&bed.device());
        orvel::test::flushToolkitEvents();
        frame->Bind(wxEVT_EDITOR_CURRENT_PRESET,
                    [this](wxCommandEvent& event) { presetEvents.push_back(event.GetInt()); });
        bed.transport().clearRecord();
    }
    // Reads the pedal and handles the hand-over until the block is `expected`.
    bool readUntil(const Bytes& expected) {
        // The answer comes from the editor's block and not from the read call. If the block
        // already equals `expected`, this returns true without proving that a read arrived, so
        // callers put bytes on the pedal that the editor does not hold yet.
        editor->ReadDevicePreset();
        return pumpUntil([&] { return blockOf(*editor) == expected; });
    }
    // Declared before `bed`, which is a reference into it: members are initialised in declaration
    // order, so swapping the two would bind the reference to a pedal that is not built yet.
    IdentifiedPedal pedal{247};
    Bed& bed = pedal.bed;
    // The preset numbers carried by the events, in order of arrival, so a test can check both how
    // many came and which.
    std::vector<int> presetEvents;
};

// The preset number the pedal reports with its edit buffer for a preset
// index, as the device maps it.
int presetNumberWithBuffer(Bed& bed, int index) {
    // Leaves the emulator on `index`, so a test that calls this has to set the preset index it
    // wants afterwards.
    bed.emulator().setPresetIndex(index);
    // The bytes read are dropped. The read is made for its effect on the device's m_currentPreset,
    // which is the number a later editor read is expected to show.
    Bytes scratch(kSpringBlockSize);
    bed.device().readEditBuffer(scratch, static_cast<int>(kSpringBlockSize));
    // This helper's own read requests are removed, otherwise they would be counted with the 0x75
    // requests of the test.
    bed.transport().clearRecord();
    return bed.device().m_currentPreset;
}

// Three reads follow each other on one editor: the first brings a new block, flag and preset, the
// second brings nothing new, the third changes flag and preset together. The event list is never
// cleared between them, so a repeated event would show as an extra entry.
TEST_F(SpringDirectRead, GoodReadTakesTheBlockEditedAndPresetOnce) {
    // The numbers are asked from the device because the emulator's index need not equal the number
    // the editor reports. The second call leaves the pedal on index 1, which is why index 2 is set
    // again below.
    const int firstPreset = presetNumberWithBuffer(bed, 2);
    const int secondPreset = presetNumberWithBuffer(bed, 1);
    ASSERT_GE(firstPreset, 0);
    ASSERT_GE(secondPreset, 0);
    // With equal numbers the third read would be no preset change, and the wait for a second event
    // could not succeed.
    ASSERT_NE(firstPreset, secondPreset);
    const Bytes onPedal = pattern(kSpringBlockSize, 3);
    bed.emulator().setEditBuffer(onPedal);
    bed.emulator().setEdited(true);
    bed.emulator().setPresetIndex(2);

    ASSERT_TRUE(readUntil(onPedal));
    // The edit buffer in two parts: 32 bytes from 0, then 8 from 32.
    const auto reads = requestsOf(bed.sent(), 0x75);
    // The third byte of each request is the offset and the fourth the count: 0x20 bytes from 0x00,
    // then 0x08 from 0x20, which makes 32 + 8 = 40, the block's size. The bytes after these four
    // are not compared.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(Report(reads[0].begin(), reads[0].begin() + 4), (Report{0x75, 0x00, 0x00, 0x20}));
    EXPECT_EQ(Report(reads[1].begin(), reads[1].begin() + 4), (Report{0x75, 0x00, 0x20, 0x08}));
    // The block can match before the controls are refreshed, so the knob gets a wait of its own
    // instead of a plain comparison.
    ASSERT_TRUE(pumpUntil([&] { return editor->Controls().mix->GetValue() == onPedal[2]; }));
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(editor->GetCurrentPreset(), firstPreset);
    ASSERT_TRUE(pumpUntil([&] { return !presetEvents.empty(); }));
    EXPECT_EQ(presetEvents, std::vector<int>{firstPreset});

    // The same preset again: no event.
    editor->ReadDevicePreset();
    // An event that must not come cannot be waited for, so the queue is flushed once and the list
    // has to be unchanged.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(presetEvents, std::vector<int>{firstPreset});

    // The edited flag follows the pedal both ways; a new preset raises one event.
    bed.emulator().setEdited(false);
    bed.emulator().setPresetIndex(1);
    editor->ReadDevicePreset();
    // The flag is checked below without a wait, so it must be in place by the time the preset
    // event is handled.
    ASSERT_TRUE(pumpUntil([&] { return presetEvents.size() == 2; }));
    EXPECT_EQ(presetEvents.back(), secondPreset);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Either part of the read gets no reply: the block, the flag, the preset and
// the controls stay; the next read takes the pedal's block.
TEST_F(SpringDirectRead, FailedPartChangesNothing) {
    // Kept to tell which of the two indexes the editor shows, so that each round can move the
    // pedal to the other one.
    const int presetOne = presetNumberWithBuffer(bed, 1);
    const Bytes first = pattern(kSpringBlockSize, 3);
    bed.emulator().setEditBuffer(first);
    bed.emulator().setPresetIndex(2);
    ASSERT_TRUE(readUntil(first));
    ASSERT_TRUE(pumpUntil([&] { return !presetEvents.empty(); }));
    // The second round starts from what the first round's recovery read left, so the state to be
    // kept is captured anew in each round.
    for (const bool secondPart : {false, true}) {
        SCOPED_TRACE(secondPart ? "second part" : "first part");
        presetEvents.clear();
        const bool edited = editor->IsPresetEdited();
        const int preset = editor->GetCurrentPreset();
        const Bytes shown = blockOf(*editor);
        const double mix = editor->Controls().mix->GetValue();

        // Block, flag and preset on the pedal are all changed before the failing read. Without
        // that, an editor that wrongly took part of the read could look the same as one that kept
        // its state.
        bed.emulator().setEditBuffer(pattern(kSpringBlockSize, secondPart ? 100 : 150));
        bed.emulator().setEdited(!edited);
        // Picks the index the editor is not on: the test starts on 2, so the first round moves to
        // 1, and the second round, which finds presetOne, moves back to 2.
        bed.emulator().setPresetIndex(preset == presetOne ? 2 : 1);
        if (secondPart) {
            // Faults are met in the order they are injected. This one lets the first reply
            // through, so the missing reply below falls on the second part; without it the first
            // part fails.
            bed.transport().injectFault(bed.path(), Fault::passReply());
        }
        bed.transport().injectFault(bed.path(), Fault::noReply());
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();

        EXPECT_EQ(blockOf(*editor), shown);
        EXPECT_EQ(editor->IsPresetEdited(), edited);
        EXPECT_EQ(editor->GetCurrentPreset(), preset);
        EXPECT_TRUE(presetEvents.empty());
        EXPECT_EQ(editor->Controls().mix->GetValue(), mix);

        // The same pedal contents are read again with no fault left, which shows that the failed
        // read was refused for the fault alone and did not leave the editor stuck.
        ASSERT_TRUE(readUntil(bed.emulator().editBuffer()));
        ASSERT_TRUE(pumpUntil([&] { return presetEvents.size() == 1; }));
        EXPECT_NE(editor->GetCurrentPreset(), preset);
        EXPECT_EQ(editor->IsPresetEdited(), !edited);
    }
}

// ---- Behind the hub ----

class SpringHubRead : public ::testing::Test {
protected:
    // Destroy only schedules a top-level window for deletion, and the idle pass carries it out.
    // The editor is the frame's child and goes with it, so both are gone before the fixture's
    // `scene`, whose hub the editor uses, is destroyed.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Made on the hub as the factory makes it, then given the scene fields
    // and the device again, as the frame does.
    SpringEditor& openOnHub(int port, int slot) {
        // The frame owns the editor as its child window, so the pointer kept here is for access
        // and is not deleted by the fixture.
        editor = new SpringEditor(frame, SpringEditor::kWindowId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                  &scene.hub.hub());
        scene.bind(*editor);
        // Port, slot and product are set before SetDevice, so the editor already knows which pedal
        // it stands for when it is given the hub. A port or slot of -1 means there is none.
        editor->m_hubPortIndex = port;
        editor->m_hubSceneSlot = slot;
        editor->m_productId = 247;
        editor->SetDevice(&scene.hub.hub());
        frame->Show();
        orvel::test::flushToolkitEvents();
        // Whatever opening and showing the editor sent to the hub is dropped, so a test can
        // require an empty record.
        scene.hub.transport().clearRecord();
        return *editor;
    }
    // This is the document's slot 0 whatever slot the editor points to. Tests that give the editor
    // slot -1 rely on that to see whether slot 0 was touched.
    HUB_PEDAL_DATA& slot() { return *scene.document.slot(0); }
    // Returns a copy, sized by the record's own parameter count, so it can be compared with a
    // whole block.
    Bytes slotBytes() {
        const auto bytes = slot().parameters();
        return {bytes.begin(), bytes.end()};
    }
    // The hub takes its own commands only: never a read, write or parameter
    // of the pedal's class, nor a DSP read.
    void expectNoPedalCommandOnTheHub() {
        // Looks at everything sent since the record was last cleared, judging each report by its
        // first byte, the command.
        for (const Report& report : scene.hub.sent()) {
            EXPECT_NE(report[0], 0x75);
            EXPECT_NE(report[0], 0x76);
            EXPECT_NE(report[0], 0x70);
            EXPECT_NE(report[0], 0x3B);
        }
    }

    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "spring on the hub");
    SpringEditor* editor = nullptr;
    // The model, port, channel and block size given here have to agree with what the tests plug in
    // and ask the hub for, since the pedal is addressed by product and channel.
    orvel::test::HubScene scene{247, kSpringPort, kSpringReadChannel, kSpringBlockSize};
};

// The record read replaces the slot whole (header too), then its parameter
// bytes fill the block; a pedal holding more than its 40 bytes answers with
// a count the hub's record does not have, and that read changes nothing.
TEST_F(SpringHubRead, PortReadReplacesTheSlotAndFillsTheBlock) {
    // `settings` is how many bytes the plugged pedal holds, `seed` makes its pattern, and `taken`
    // says whether the editor must accept the read.
    struct Case {
        const char* what;
        std::size_t settings;
        std::uint8_t seed;
        bool taken;
    };
    // The accepted case comes first, because it opens the editor and fills the block. The two
    // refused reads then have real contents to leave alone, not just a fresh editor's block.
    for (const Case& c : {Case{"the block's size", kSpringBlockSize, 11, true}, Case{"129 bytes", 129, 60, false},
                          Case{"200 bytes", 200, 77, false}}) {
        SCOPED_TRACE(c.what);
        const Bytes onPedal = pattern(c.settings, c.seed);
        scene.hub.plugPedal(
            {.port = kSpringPort, .productId = 247, .midiChannel = kSpringReadChannel, .settings = onPedal});
        // Opened once, after the first pedal is plugged, and kept for the later cases; opening
        // again would put a second editor into the same frame.
        if (editor == nullptr) {
            openOnHub(kSpringPort, 0);
        }
        // Both header fields are zeroed before the read, so values other than zero afterwards can
        // only have come with the hub's record. In the refused cases the zeros are part of what
        // must stay.
        slot().firmwareMinor = 0;
        slot().engaged = 0;
        const Bytes blockBefore = blockOf(*editor);
        const HUB_PEDAL_DATA slotBefore = slot();

        editor->ReadDevicePreset();
        if (!c.taken) {
            orvel::test::flushToolkitEvents();
            EXPECT_EQ(blockOf(*editor), blockBefore);
            EXPECT_TRUE(slot() == slotBefore);
            EXPECT_EQ(editor->Controls().mix->GetValue(), blockBefore[2]);
            // Asking the hub directly gives the same refusal, so the unchanged editor is explained
            // by the failed record read and not by a hand-over that is still waiting.
            HUB_PEDAL_DATA fromHub;
            EXPECT_FALSE(scene.hub.hub().readPedalPreset(247, kSpringReadChannel, fromHub));
            continue;
        }
        // In the accepted case the pedal holds exactly 40 bytes, so this is the whole pattern.
        const Bytes expected(onPedal.begin(), onPedal.begin() + kSpringBlockSize);
        ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == expected; }));
        EXPECT_EQ(editor->Controls().mix->GetValue(), expected[2]);
        EXPECT_NE(slot().firmwareMinor, 0) << "the hub's header, not the document's";
        EXPECT_EQ(slot().engaged, 1);

        // The slot is the record the hub returned, byte for byte.
        HUB_PEDAL_DATA fromHub;
        // A second read of the same pedal gives the record to compare with. Equality covers the
        // header as well as the parameters, so a read that copied only parameters into the slot
        // would fail here.
        ASSERT_TRUE(scene.hub.hub().readPedalPreset(247, kSpringReadChannel, fromHub));
        EXPECT_TRUE(slot() == fromHub);
        EXPECT_LE(slot().parameters().size(), HUB_PEDAL_DATA::kParamCapacity);
        expectNoPedalCommandOnTheHub();
    }
}

// Slot, block and controls are first brought to one known state without the hub, then a read that
// gets no reply must leave all three, and the scene's modified mark, as they were.
TEST_F(SpringHubRead, FailedHubReadChangesNothing) {
    openOnHub(kSpringPort, 0);
    const Bytes shown = pattern(kSpringBlockSize, 40);
    slot().setParameters(shown);
    // Brings the slot's parameters into the block and the controls, so all of them show the same
    // 40 bytes before the read.
    editor->ShowHubSceneSettings();
    scene.document.setModified(false);
    const HUB_PEDAL_DATA slotBefore = slot();
    // The pedal holds another pattern than the slot, so a read that got through in spite of the
    // fault would be visible.
    scene.hub.plugPedal({.port = kSpringPort,
                         .productId = 247,
                         .midiChannel = kSpringReadChannel,
                         .settings = pattern(kSpringBlockSize, 90)});
    // Injected after the editor is open and its settings are shown, so the fault does not disturb
    // the setup.
    scene.hub.transport().injectFault(scene.hub.path(), Fault::noReply(), 4);

    editor->ReadDevicePreset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), shown);
    EXPECT_TRUE(slot() == slotBefore);
    EXPECT_EQ(editor->Controls().mix->GetValue(), shown[2]);
    EXPECT_FALSE(scene.document.isModified());
}

// Without a port the block comes from the scene slot, bounded by the block
// when the slot claims more, and nothing goes to the hub.
TEST_F(SpringHubRead, WithoutAPortTheSlotFillsTheBlock) {
    openOnHub(-1, 0);
    const Bytes inSlot = pattern(HUB_PEDAL_DATA::kParamCapacity, 21);
    // The record's fields are written directly so that its count can claim 129 parameters while
    // the editor's block has 40 bytes. The copy has to stop at 40, or it would run past the end of
    // the block.
    std::copy(inSlot.begin(), inSlot.end(), slot().params.begin());
    slot().paramCount = 129;

    editor->ReadDevicePreset();
    const Bytes expected(inSlot.begin(), inSlot.begin() + kSpringBlockSize);
    ASSERT_TRUE(pumpUntil([&] { return blockOf(*editor) == expected; }));
    EXPECT_EQ(editor->Controls().tremolo_boost->GetValue(), expected[18]);
    EXPECT_TRUE(scene.hub.sent().empty());
}

// The scene's name and the slot's parameters are taken independently: with slot -1 the header
// still gets the name while the block stays, and once the slot is 0 the same call fills the block
// too.
TEST_F(SpringHubRead, SceneSettingsNameTheSceneEvenWithoutASlot) {
    openOnHub(kSpringPort, -1);
    scene.document.scene()->name = "Late show";
    const Bytes before = blockOf(*editor);
    // Slot 0 is filled although the editor points to no slot, so an editor that fell back to slot
    // 0 would change its block and be noticed.
    slot().setParameters(pattern(kSpringBlockSize, 5));

    editor->ShowHubSceneSettings();
    EXPECT_EQ(blockOf(*editor), before);
    // The header pointer is used on the next line, so a missing header has to end the test here.
    ASSERT_NE(editor->GetHubHeader(), nullptr);
    EXPECT_EQ(editor->GetHubHeader()->GetSubtitleText()->GetLabel(), "Late show");

    editor->m_hubSceneSlot = 0;
    editor->ShowHubSceneSettings();
    EXPECT_EQ(blockOf(*editor), pattern(kSpringBlockSize, 5));
    EXPECT_EQ(editor->Controls().mix->GetValue(), pattern(kSpringBlockSize, 5)[2]);
    EXPECT_EQ(editor->GetScrolledWindow(), editor->Controls().scrolledWindow);
}

// ---- Refresh ----

class SpringRefresh : public SpringFixture {
protected:
    // Opened without a device: these tests concern the path from the block to the controls, and
    // WriteBlock supplies the bytes.
    void SetUp() override { open(nullptr); }
};

// Each row writes a whole block, zero except for the bytes it names, so no row depends on what the
// one before it left in the controls.
TEST_F(SpringRefresh, ControlsShowTheBlocksFields) {
    struct Case {
        const char* what;
        Bytes block;
        std::function<bool(const SpringControls&)> shown;
    };
    const std::vector<Case> cases{
        {"spring size 15, the pedal's custom size: the last entry", springBlockWith({{23, 0x7F}}),
         [](const SpringControls& c) {
             // 0x7F holds two fields: the low nibble is 15, the custom size, and bits 4-6 are 7,
             // the low cut. The size has no entry at position 15, so it is shown by the last one.
             return c.spring_size->GetSelection() == static_cast<int>(c.spring_size->GetCount()) - 1 &&
                    c.spring_size->GetStringSelection() == "Engine Custom" && c.input_low_cut->GetSelection() == 7;
         }},
        {"spring size 3, low cut 2", springBlockWith({{23, 0x23}}),
         [](const SpringControls& c) {
             // 0x23 splits into low nibble 3 for the size and 2 in bits 4-6 for the low cut.
             return c.spring_size->GetSelection() == 3 && c.input_low_cut->GetSelection() == 2;
         }},
        {"spring size 9: no entry", springBlockWith({{23, 0x09}}),
         [](const SpringControls& c) { return c.spring_size->GetSelection() == wxNOT_FOUND; }},
        {"start byte 255: not ticked", springBlockWith({{17, 255}}),
         [](const SpringControls& c) { return !c.tremolo_start->GetValue(); }},
        {"start byte 0: not ticked", springBlockWith({{17, 0}}),
         [](const SpringControls& c) { return !c.tremolo_start->GetValue(); }},
        {"start byte 1: ticked", springBlockWith({{17, 1}}),
         [](const SpringControls& c) { return c.tremolo_start->GetValue(); }},
        {"start byte 254: ticked", springBlockWith({{17, 254}}),
         [](const SpringControls& c) { return c.tremolo_start->GetValue(); }},
        {"external control: enable, MIDI clock, destination 1, source 2", springBlockWith({{27, 0x4B}}),
         [](const SpringControls& c) {
             // 0x4B is 0x01 + 0x02 + 0x08 + 0x40: bit 0 is the enable, bit 1 the MIDI clock, 0x08
             // is destination 1 starting at bit 3, and 0x40 is source 2 starting at bit 5.
             return c.ext_control_enable->GetValue() && c.ext_midi_clock->GetValue() &&
                    c.ext_control_destination->GetSelection() == 1 && c.ext_control_source->GetSelection() == 2;
         }},
        {"external control off, other bits set", springBlockWith({{27, 0xFC}}),
         [](const SpringControls& c) { return !c.ext_control_enable->GetValue() && !c.ext_midi_clock->GetValue(); }},
        {"routing 5, engaged", springBlockWith({{26, 0x15}}),
         [](const SpringControls& c) {
             // 0x15 is 0x10 + 0x05: bit 4 is the engaged choice and the bits below it hold the
             // routing.
             return c.io_routing_option->GetSelection() == 5 && c.engaged->GetSelection() == 1;
         }},
        {"knob assigns from their nibbles", springBlockWith({{24, 0x3A}, {25, 0x51}}),
         [](const SpringControls& c) {
             // The high nibble belongs to dwell and the low one to tone: 0x3A gives 3 and 10, and
             // 0x51 gives 5 and 1 for the alternate pair.
             return c.dwell_assign->GetSelection() == 3 && c.tone_assign->GetSelection() == 10 &&
                    c.dwell_alt_assign->GetSelection() == 5 && c.tone_alt_assign->GetSelection() == 1;
         }},
        {"beat division 4, tap assign 2", springBlockWith({{16, 0x14}}),
         [](const SpringControls& c) {
             // 0x14 is 4 + (2 << 3): the beat division sits in bits 0-2 and the tap assign in the
             // two bits above it.
             return c.beat_division->GetSelection() == 4 && c.tap_assign->GetSelection() == 2;
         }},
        {"range and minimum, low byte first", springBlockWith({{36, 0x02}, {37, 0x01}, {38, 0x34}, {39, 0x02}}),
         [](const SpringControls& c) {
             // Range: 0x02 + 0x01 * 256 = 258. Minimum: 0x34 + 0x02 * 256 = 52 + 512 = 564.
             return c.control_range->GetValue() == 258 && c.control_min->GetValue() == 564;
         }},
        {"knobs by their bytes", springBlockWith({{1, 11}, {5, 55}, {9, 99}, {15, 150}, {18, 180}, {28, 28}, {35, 35}}),
         [](const SpringControls& c) {
             // The four external minimums start at byte 28 and the four maximums follow them, so
             // extMax[3] is byte 28 + 4 + 3 = 35.
             return c.time->GetValue() == 11 && c.bass->GetValue() == 55 && c.mod_depth->GetValue() == 99 &&
                    c.tremolo_offset->GetValue() == 150 && c.tremolo_boost->GetValue() == 180 &&
                    c.extMin[0]->GetValue() == 28 && c.extMax[3]->GetValue() == 35;
         }},
    };
    for (const Case& c : cases) {
        // No events are handled between the write and the check, so WriteBlock has to refresh the
        // controls before it returns.
        editor->WriteBlock(c.block);
        EXPECT_TRUE(c.shown(editor->Controls())) << c.what;
    }
}

// The pedal's custom size shows as the last entry; choosing that entry stores
// and sends its position, 5.
TEST_F(SpringDirectRead, CustomSizeIsShownFromThePedalAndChosenAsFive) {
    // 0x4F is size 15 with low cut 4; the 4 in the upper bits is there to show that choosing a
    // size leaves it alone.
    const Bytes onPedal = springBlockWith({{23, 0x4F}});
    bed.emulator().setEditBuffer(onPedal);
    ASSERT_TRUE(readUntil(onPedal));
    const SpringControls& c = editor->Controls();
    ASSERT_TRUE(pumpUntil([&] { return c.spring_size->GetStringSelection() == "Engine Custom"; }));

    // The last entry is already selected by the read, so another is chosen first to make the
    // choice below a real change. Its send is waited for before the record is cleared, otherwise
    // it could be counted with the one under test.
    orvel::test::choose(*c.spring_size, 0);
    editor->WaitForSends();
    bed.transport().clearRecord();
    orvel::test::choose(*c.spring_size, static_cast<int>(c.spring_size->GetCount()) - 1);
    editor->WaitForSends();
    // Position 5 replaces the low nibble, and the 0x40 of the low cut stays: 0x4F becomes 0x40
    // with the first choice and 0x45 with this one.
    EXPECT_EQ(blockOf(*editor)[23], 0x45) << "the size's bits only";
    const auto sets = requestsOf(bed.sent(), 0x70);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Report(sets[0].begin(), sets[0].begin() + 4), (Report{0x70, 20, 0x00, 0x05}));
}

// The control the user holds keeps what it shows through a device read; the
// controls beside it follow the block at once.
TEST_F(SpringDirectRead, FocusedControlKeepsItsValueThroughARead) {
    // `first` is read while the control is not focused and sets what it shows; `second` is read
    // while it has the focus and asks for something else.
    struct Case {
        const char* what;
        std::function<wxWindow*(const SpringControls&)> focus;
        Bytes first;
        Bytes second;
        std::function<bool(const SpringControls&)> shown;  // after the second read
    };
    const std::vector<Case> cases{
        {"engine", [](const SpringControls& c) { return static_cast<wxWindow*>(c.engine); },
         springBlockWith({{0, 3}, {2, 10}}), springBlockWith({{0, 7}, {2, 77}, {10, 66}}),
         [](const SpringControls& c) {
             // The engine stays at 3 although the second block says 7, while mix and dwell take
             // their new bytes 2 and 10.
             return c.engine->GetSelection() == 3 && c.mix->GetValue() == 77 && c.dwell->GetValue() == 66;
         }},
        {"MIDI clock", [](const SpringControls& c) { return static_cast<wxWindow*>(c.ext_midi_clock); },
         springBlockWith({{27, 0x02}}), springBlockWith({{27, 0x01}, {2, 12}}),
         [](const SpringControls& c) {
             // The two toggles share byte 27. It goes from 0x02 to 0x01, which would untick the
             // clock and tick the enable; the focused clock stays ticked and only the enable
             // follows.
             return c.ext_midi_clock->GetValue() && c.ext_control_enable->GetValue() && c.mix->GetValue() == 12;
         }},
        // The enable toggle follows the block even while it has the focus.
        {"external control enable",
         [](const SpringControls& c) { return static_cast<wxWindow*>(c.ext_control_enable); },
         springBlockWith({{27, 0x01}}), springBlockWith({{27, 0x00}}),
         [](const SpringControls& c) { return !c.ext_control_enable->GetValue(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bed.emulator().setEditBuffer(c.first);
        ASSERT_TRUE(readUntil(c.first));
        // The controls must have taken the first block before the focus is set, or the focused
        // control would hold on to an older value.
        ASSERT_TRUE(pumpUntil([&] { return editor->Controls().mix->GetValue() == c.first[2]; }));
        frame->Raise();
        wxWindow* focused = c.focus(editor->Controls());
        focused->SetFocus();
        // The focus may arrive later than the call that asks for it. A read handled before that
        // would refresh the control as an ordinary one, and the case would test nothing.
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return focused->HasFocus(); }));

        bed.emulator().setEditBuffer(c.second);
        // The whole block is compared, so the byte behind the focused control is taken as well;
        // what is held back is its display.
        ASSERT_TRUE(readUntil(c.second));
        ASSERT_TRUE(pumpUntil([&] { return c.shown(editor->Controls()); }));
        // Moves the focus off the control, so the next case's first read is not held back by it.
        editor->SetFocus();
    }
}

// ---- Preset documents ----

// The 42 keys in the order the documents carry them.
const std::vector<std::string>& springDocumentKeys() {
    // One static list is returned by reference, so begin() and end() taken from two separate calls
    // belong to the same vector.
    static const std::vector<std::string> keys{"engine",
                                               "mix",
                                               "level",
                                               "dwell",
                                               "tone",
                                               "time",
                                               "bass",
                                               "pre_delay",
                                               "diffusion",
                                               "mod_depth",
                                               "mod_rate",
                                               "tremolo_type",
                                               "tremolo_assign",
                                               "tremolo_depth",
                                               "tremolo_rate",
                                               "tremolo_offset",
                                               "spring_size",
                                               "input_low_cut",
                                               "io_routing_option",
                                               "engaged",
                                               "ext_control_enable",
                                               "ext_midi_sync",
                                               "ext_control_source",
                                               "ext_control_destination",
                                               "dwell_assign",
                                               "tone_assign",
                                               "dwell_alt_assign",
                                               "tone_alt_assign",
                                               "beat_division",
                                               "tap_assign",
                                               "tremolo_start",
                                               "tremolo_boost",
                                               "ext_min_0",
                                               "ext_min_1",
                                               "ext_min_2",
                                               "ext_min_3",
                                               "ext_max_0",
                                               "ext_max_1",
                                               "ext_max_2",
                                               "ext_max_3",
                                               "control_range",
                                               "control_min"};
    return keys;
}

class SpringPresets : public SpringFixture {};

// The same block is written twice, once by the editor and once by the documents' own writer, and
// the two results must be the same text.
TEST_F(SpringPresets, SaveWritesTheFortyTwoKeysAsTheDocumentsWriterDoes) {
    open(nullptr);
    const Bytes block = pattern(kSpringBlockSize, 9);
    editor->WriteBlock(block);
    orvel::PresetDocument saved;
    auto* preset = saved.create(247);
    editor->SavePresetXml(saved.xml(), preset);
    orvel::PresetDocument written;
    writeSpringPresetXml(written.xml(), written.create(247), block);

    std::vector<std::string> expected{"info"};
    // The preset node's children are its info node and then the 42 keys, in exactly this order.
    expected.insert(expected.end(), springDocumentKeys().begin(), springDocumentKeys().end());
    EXPECT_EQ(childNames(preset), expected);
    // The names above catch a missing or misplaced key; comparing the full text also catches a
    // wrong value or format.
    EXPECT_EQ(saved.text(), written.text());
}

TEST_F(SpringPresets, LoadStoresEachValueByItsField) {
    // `before` is the block the load starts from, so bytes other than zero show which bits
    // survive. `expected` lists only the bytes that matter to the row; the others are not checked.
    struct Case {
        const char* what;
        Bytes before;
        std::vector<std::pair<std::string, std::uint32_t>> values;
        std::vector<std::pair<int, std::uint8_t>> expected;  // bytes after the load
    };
    // Numbers are cut to their field. Range 1023 is 0x03FF, stored as 0xFF, 0x03, and 0x10203
    // loses its top part and leaves 0x03, 0x02. Engaged 3 sets one bit: 0xE0 becomes 0xF0. Size 31
    // leaves 15 and low cut 9 leaves 1, so 0x80 becomes 0x80 + 0x10 + 0x0F = 0x9F. Mix 300 is 256
    // + 44 and leaves 44.
    const std::vector<Case> cases{
        {"no range: 1023, no minimum: 0",
         Bytes(kSpringBlockSize, 0x55),
         {},
         {{36, 0xFF}, {37, 0x03}, {38, 0}, {39, 0}}},
        {"range 0: 1023", Bytes(kSpringBlockSize, 0), {{"control_range", 0}}, {{36, 0xFF}, {37, 0x03}}},
        {"range and minimum, 16 bits",
         Bytes(kSpringBlockSize, 0),
         {{"control_range", 0x10203}, {"control_min", 0x1FF}},
         {{36, 0x03}, {37, 0x02}, {38, 0xFF}, {39, 0x01}}},
        {"engaged 3 sets bit 4, the byte's other bits stay",
         Bytes(kSpringBlockSize, 0xE0),
         {{"engaged", 3}},
         {{26, 0xF0}}},
        {"engaged 3 beside routing 6",
         springBlockWith({{26, 0x06}}),
         {{"engaged", 3}, {"io_routing_option", 6}},
         {{26, 0x16}}},
        {"spring size 31 keeps its low four bits, low cut its three",
         Bytes(kSpringBlockSize, 0x80),
         {{"spring_size", 31}, {"input_low_cut", 9}},
         {{23, 0x9F}}},
        {"the limits' keys have their underscore",
         Bytes(kSpringBlockSize, 0),
         {{"ext_min_1", 41}, {"extmin_2", 42}, {"ext_max_3", 43}},
         {{29, 41}, {30, 0}, {35, 43}}},
        {"300 keeps its low byte", Bytes(kSpringBlockSize, 0), {{"mix", 300}}, {{2, 44}}},
        {"bytes 19-22 are the editor's own",
         Bytes(kSpringBlockSize, 0x66),
         {},
         {{19, 0x66}, {20, 0x66}, {21, 0x66}, {22, 0x66}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One editor serves all rows, so the whole block is written again to keep the previous
        // row's load out of this one.
        editor->WriteBlock(c.before);
        orvel::PresetDocument doc;
        auto* preset = doc.create(247);
        for (const auto& [key, value] : c.values) {
            // Only the row's keys are added, so every other key is missing from the document and
            // the load has to cope with that.
            appendXmlUint(doc.xml(), preset, key, value);
        }
        editor->LoadPresetXml(preset);
        const Bytes after = blockOf(*editor);
        for (const auto& [at, value] : c.expected) {
            EXPECT_EQ(after[static_cast<std::size_t>(at)], value) << "byte " << at;
        }
        EXPECT_EQ(editor->Controls().mix->GetValue(), after[2]) << "the controls show the load";
        EXPECT_FALSE(editor->IsPresetEdited()) << "offline nothing is written";
        // A load must not leave the polling paused, not even when there is no device to write to.
        EXPECT_FALSE(editor->IsPollingPaused());
    }
}

// A saved document loaded into another spring editor gives every keyed field
// back; bytes 19-22 and the bits no key carries stay the loader's.
TEST_F(SpringPresets, SavedDocumentLoadsIntoAnotherEditor) {
    open(nullptr);
    const Bytes source = pattern(kSpringBlockSize, 1);
    editor->WriteBlock(source);
    orvel::PresetDocument saved;
    editor->SavePresetXml(saved.xml(), saved.create(247));

    // Starting from all ones makes both kinds of bits visible: a bit that no key carries stays 1,
    // and a keyed bit that is 0 in the source has to be cleared by the load.
    const Bytes loaderOwn(kSpringBlockSize, 0xFF);
    // A child of the fixture's frame, which deletes it together with the first editor.
    auto* other = new SpringEditor(frame);
    other->WriteBlock(loaderOwn);
    other->LoadPresetXml(saved.preset());
    Bytes expected = source;
    // These four bytes have no key in the document, so the source's values are lost and the
    // loader's 0xFF remains.
    for (const int at : {19, 20, 21, 22}) {
        expected[static_cast<std::size_t>(at)] = 0xFF;
    }
    // Unkeyed bits: 16 bits 5-7, 23 bit 7, 26 bits 5-7, 27 bit 2.
    expected[16] |= 0xE0;
    // Setting the bits with OR keeps the source's keyed bits: in byte 23 only bit 7 comes from the
    // loader, while the size and the low cut below it come from the document.
    expected[23] |= 0x80;
    expected[26] |= 0xE0;
    expected[27] |= 0x04;
    EXPECT_EQ(blockOf(*other), expected);
    EXPECT_EQ(other->Controls().tremolo_boost->GetValue(), source[18]);
}

// An open pedal takes the block as two edit-buffer reports and its preset is
// marked edited; a pedal that is not open takes nothing.
TEST_F(SpringPresets, DirectLoadWritesTheEditBufferOnlyToAnOpenPedal) {
    IdentifiedPedal pedal{247};
    open(&pedal.bed.device());
    // The open round runs first and leaves its pattern in the pedal. The second round loads
    // another pattern, so a write to the closed pedal would change the edit buffer and be seen.
    for (const bool isOpen : {true, false}) {
        SCOPED_TRACE(isOpen ? "open" : "not open");
        pedal.bed.device().m_isOpen = isOpen;
        // The first round ends with the preset marked edited, so the mark is taken off before each
        // load.
        editor->SetPresetEdited(false);
        pedal.bed.transport().clearRecord();
        const Bytes before = pedal.bed.emulator().editBuffer();
        orvel::PresetDocument source;
        writeSpringPresetXml(source.xml(), source.create(247), pattern(kSpringBlockSize, isOpen ? 17 : 33));

        editor->LoadPresetXml(source.preset());
        // Sends are waited for before the record is read; otherwise a report still on its way
        // would be missed, and the closed round could pass too early.
        editor->WaitForSends();
        // The block and the controls take the load in both rounds; being open decides only about
        // the pedal and the edited mark.
        EXPECT_EQ(editor->Controls().mix->GetValue(), blockOf(*editor)[2]);
        EXPECT_FALSE(editor->IsPollingPaused());
        const auto sent = pedal.bed.sent();
        if (isOpen) {
            // Two reports in all, and both are 0x76 writes, so the load sends no other command
            // along with the block.
            EXPECT_EQ(sent.size(), 2u);
            EXPECT_EQ(requestsOf(sent, 0x76).size(), 2u);
            EXPECT_EQ(pedal.bed.emulator().editBuffer(), blockOf(*editor));
            EXPECT_TRUE(editor->IsPresetEdited());
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(pedal.bed.emulator().editBuffer(), before);
            EXPECT_FALSE(editor->IsPresetEdited());
        }
    }
    // The last round left the flag false; it is set again before the pedal goes out of scope.
    pedal.bed.device().m_isOpen = true;
}

// Behind the hub the load goes as the slot's record: the slot takes the
// block and the scene is marked modified, the pedal gets the record only
// with both port and slot, and no pedal command reaches the hub.
TEST_F(SpringHubRead, PresetLoadGoesAsTheSlotsRecord) {
    // `slotTakesIt` stands for the scene's modified mark as well, since the two must change
    // together; `pedalWritten` stands for the hub's pedal and for the report that carries the
    // record.
    struct Case {
        const char* what;
        int port;
        int slot;
        bool slotTakesIt;
        bool pedalWritten;
    };
    const std::vector<Case> cases{
        {"port and slot", kSpringPort, 0, true, true},
        {"slot only", -1, 0, true, false},
        {"port only", kSpringPort, -1, false, false},
    };
    openOnHub(kSpringPort, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round first points the editor at port and slot again. With the slot of -1 that a
        // case may set, ShowHubSceneSettings would not bring the zeros into the block, and the
        // last round's pattern would remain.
        editor->m_hubPortIndex = kSpringPort;
        editor->m_hubSceneSlot = 0;
        slot().setParameters(Bytes(kSpringBlockSize, 0));
        editor->ShowHubSceneSettings();
        // Plugged with zeros, so the settings can equal the loaded block afterwards only if the
        // load wrote them.
        scene.hub.plugPedal({.port = kSpringPort,
                             .productId = 247,
                             .midiChannel = kSpringReadChannel,
                             .settings = Bytes(kSpringBlockSize, 0)});
        // The mark and the record are cleared after the setup, so what is found later comes from
        // the load.
        scene.document.setModified(false);
        scene.hub.transport().clearRecord();
        // The case's port and slot are set only now, after the reset that needs both of them.
        editor->m_hubPortIndex = c.port;
        editor->m_hubSceneSlot = c.slot;

        orvel::PresetDocument source;
        writeSpringPresetXml(source.xml(), source.create(247), pattern(kSpringBlockSize, 60));
        editor->LoadPresetXml(source.preset());
        editor->WaitForSends();

        const Bytes shown = blockOf(*editor);
        EXPECT_EQ(editor->Controls().mix->GetValue(), shown[2]);
        // Slot 0 is compared even when the editor has no slot. In the port-only case it must still
        // hold the zeros, so equality has to be false there.
        EXPECT_EQ(slotBytes() == shown, c.slotTakesIt);
        EXPECT_EQ(scene.document.isModified(), c.slotTakesIt);
        EXPECT_EQ(scene.hub.emulator().pedal(kSpringPort).settings == shown, c.pedalWritten);
        // One 0x6D report carries the whole record; with the port or the slot missing, none is
        // sent.
        EXPECT_EQ(requestsOf(scene.hub.sent(), 0x6D).size(), c.pedalWritten ? 1u : 0u);
        expectNoPedalCommandOnTheHub();
    }
}

}  // namespace
