// The modulation (240-242) and tremolo (243) editors against emulated
// pedals and the emulated hub: what each bound control writes into the block
// and sends, the tap tempo, the read-outs, presets, reads and the hub paths.
// One table of cases per editor, run by one suite over both.
//
// Threaded cases wait on what the threads do, never on time; the tap clock
// is the bus's fake clock.

#include "ModulationEditorBed.h"
#include "base/ByteFields.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/TraceLines.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/EmulatorCatalog.h"
#include "sim/ParamMap.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::test::actOn;
using orvel::test::allSubjects;
using orvel::test::controlOf;
using orvel::test::FamilyEditorFixture;
using orvel::test::FamilySubject;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kParamCommand = 0x70;
constexpr std::uint8_t kChunkCommand = 0x76;
constexpr std::uint8_t kHubPassThrough = 0x71;
constexpr int kChunkLength = 13;

// ---- The binding rows, written from the pedals' block tables ----

struct ByteAt {
    int offset;
    std::uint8_t value;
};

// A user event on one control: the bytes before, the bytes after, and the
// parameter sent (id, value), or -1 for the external-control chunk.
struct RowCase {
    wxWindowID control;
    double value;
    std::vector<ByteAt> before;
    std::vector<ByteAt> after;
    int paramId;
    int paramValue = 0;
};

constexpr int kChunk = -1;

// Models 240-242: ids = byte for 0-12, byte + 5 for 15-28, bytes 29-41 as a chunk.
const std::vector<RowCase> kModulationRows{
    {24001, 11, {{8, 0}}, {{8, 11}}, 8, 11},
    {24002, 200, {}, {{1, 200}}, 1, 200},
    {24003, 10, {}, {{0, 10}}, 0, 10},
    // The speed ends tap tempo: both tap bytes cleared, no tap message.
    {24004, 99, {{13, 0x5D}, {14, 0x01}}, {{2, 99}, {13, 0}, {14, 0}}, 2, 99},
    {24005, 3, {}, {{3, 3}}, 3, 3},
    {24006, 4, {}, {{4, 4}}, 4, 4},
    {24007, 5, {}, {{5, 5}}, 5, 5},
    {24008, 6, {}, {{6, 6}}, 6, 6},
    {24009, 7, {}, {{7, 7}}, 7, 7},
    {24010, 9, {}, {{9, 9}}, 9, 9},
    {24011, 128, {}, {{12, 128}}, 12, 128},
    {24013, 1, {{10, 0}}, {{10, 1}}, 10, 1},
    {24014, 1, {{11, 0}}, {{11, 1}}, 11, 1},
    {24016, 1, {{29, 0x01}}, {{29, 0x03}}, kChunk},
    // Bit 7 of the routing byte is the pedal's and stays.
    {24017, 5, {{28, 0x80}}, {{28, 0x85}}, 33, 5},
    {24030, 200, {}, {{18, 200}}, 23, 200},
    {24031, 201, {}, {{23, 201}}, 28, 201},
    {24032, 202, {}, {{26, 202}}, 31, 202},
    {24033, 203, {}, {{15, 203}}, 20, 203},
    {24034, 20, {}, {{27, 20}}, 32, 20},
    {24035, 204, {}, {{19, 204}}, 24, 204},
    {24036, 205, {}, {{21, 205}}, 26, 205},
    {24037, 206, {}, {{22, 206}}, 27, 206},
    {24038, 207, {}, {{24, 207}}, 29, 207},
    {24039, 208, {}, {{25, 208}}, 30, 208},
    {24040, 209, {}, {{16, 209}}, 21, 209},
    {24047, 1, {{29, 0x02}}, {{29, 0x03}}, kChunk},
    // The hub's expression input: range 1023, minimum 0, in the same chunk.
    {24048,
     2,
     {{29, 0x01}, {38, 200}, {39, 0}, {40, 154}, {41, 1}},
     {{29, 0x41}, {38, 255}, {39, 3}, {40, 0}, {41, 0}},
     kChunk},
    {24049, 1, {{29, 0xE7}}, {{29, 0xEF}}, kChunk},
    {24050, 40, {}, {{30, 40}}, kChunk},
    {24051, 41, {}, {{34, 41}}, kChunk},
    {24052, 42, {}, {{31, 42}}, kChunk},
    {24053, 43, {}, {{35, 43}}, kChunk},
    {24054, 44, {}, {{32, 44}}, kChunk},
    {24055, 45, {}, {{36, 45}}, kChunk},
    {24056, 46, {}, {{33, 46}}, kChunk},
    {24057, 47, {}, {{37, 47}}, kChunk},
    {24058, 300, {}, {{38, 44}, {39, 1}}, kChunk},
    {24059, 410, {}, {{40, 154}, {41, 1}}, kChunk},
};

// Model 243: ids = byte for 0-7, byte 10 is 9, byte + 9 for 11-24, bytes 25-37 as a chunk.
const std::vector<RowCase> kTremoloRows{
    {24302, 23, {{7, 0}}, {{7, 23}}, 7, 23},
    {24303, 200, {}, {{0, 200}}, 0, 200},
    {24304, 3, {}, {{3, 3}}, 3, 3},
    {24305, 7, {{4, 2}}, {{4, 7}}, 4, 7},
    {24306, 0, {{5, 5}}, {{5, 0}}, 5, 0},
    {24307, 99, {{8, 0xBB}, {9, 0x02}}, {{1, 99}, {8, 0}, {9, 0}}, 1, 99},
    {24311, 2, {}, {{2, 2}}, 2, 2},
    {24312, 77, {}, {{10, 77}}, 9, 77},
    {24315, 128, {}, {{6, 128}}, 6, 128},
    {24319, 200, {}, {{14, 200}}, 23, 200},
    {24320, 201, {}, {{19, 201}}, 28, 201},
    {24321, 202, {}, {{22, 202}}, 31, 202},
    {24322, 203, {}, {{11, 203}}, 20, 203},
    {24323, 20, {}, {{23, 20}}, 32, 20},
    {24324, 204, {}, {{15, 204}}, 24, 204},
    {24325, 205, {}, {{17, 205}}, 26, 205},
    {24326, 206, {}, {{18, 206}}, 27, 206},
    {24327, 207, {}, {{20, 207}}, 29, 207},
    {24328, 208, {}, {{21, 208}}, 30, 208},
    {24329, 209, {}, {{12, 209}}, 21, 209},
    // The whole byte: a bit 7 the pedal set goes.
    {24330, 5, {{24, 0x80}}, {{24, 0x05}}, 33, 5},
    {24331, 1, {{25, 0x02}}, {{25, 0x03}}, kChunk},
    {24344, 1, {{25, 0x01}}, {{25, 0x03}}, kChunk},
    // A control input: range 200, minimum 410.
    {24332,
     0,
     {{25, 0x41}, {34, 255}, {35, 3}, {36, 0}, {37, 0}},
     {{25, 0x01}, {34, 200}, {35, 0}, {36, 154}, {37, 1}},
     kChunk},
    {24333, 1, {{25, 0xE7}}, {{25, 0xEF}}, kChunk},
    {24334, 300, {}, {{34, 44}, {35, 1}}, kChunk},
    {24335, 410, {}, {{36, 154}, {37, 1}}, kChunk},
    {24336, 40, {}, {{26, 40}}, kChunk},
    {24337, 41, {}, {{30, 41}}, kChunk},
    {24338, 42, {}, {{27, 42}}, kChunk},
    {24339, 43, {}, {{31, 43}}, kChunk},
    {24340, 44, {}, {{28, 44}}, kChunk},
    {24341, 45, {}, {{32, 45}}, kChunk},
    {24342, 46, {}, {{29, 46}}, kChunk},
    {24343, 47, {}, {{33, 47}}, kChunk},
};

const std::vector<RowCase>& rowsOf(const FamilySubject& subject) {
    return subject.model == 243 ? kTremoloRows : kModulationRows;
}

Bytes withBytes(Bytes block, const std::vector<ByteAt>& bytes) {
    for (const ByteAt& b : bytes) {
        block[static_cast<std::size_t>(b.offset)] = b.value;
    }
    return block;
}

// A block whose bytes differ from the editor's defaults and from each row's values.
Bytes startBlock(std::size_t size) {
    Bytes block(size, 0x11);
    return block;
}

std::string rowName(const RowCase& row) { return "control " + std::to_string(row.control); }

// ---- Each row, each path ----

class BindingRows : public FamilyEditorFixture {
protected:
    // What the row must leave in the block: the start block with its bytes.
    Bytes expectedBlock(const RowCase& row) const {
        return withBytes(withBytes(startBlock(editor->GetBlock().size()), row.before), row.after);
    }
};

TEST_P(BindingRows, DirectEachRowWritesItsBytesAndSendsItsReport) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    for (const RowCase& row : rowsOf(GetParam())) {
        SCOPED_TRACE(rowName(row));
        setBlock(withBytes(startBlock(editor->GetBlock().size()), row.before));
        editor->SetPresetEdited(false);
        bed.transport().clearRecord();

        actOn(*editor, row.control, row.value);
        editor->WaitForSends();

        const Bytes block = orvel::test::blockOf(*editor);
        EXPECT_EQ(block, expectedBlock(row));
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), 1u);
        if (row.paramId == kChunk) {
            // Mode 2 (applied at once), the chunk's offset and length, then its bytes.
            const int offset = GetParam().chunkOffset();
            Bytes expected{kChunkCommand, 2, static_cast<std::uint8_t>(offset), kChunkLength};
            expected.insert(expected.end(), block.begin() + offset, block.begin() + offset + kChunkLength);
            EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4 + kChunkLength), expected);
        } else {
            const Bytes expected{kParamCommand, static_cast<std::uint8_t>(row.paramId),
                                 static_cast<std::uint8_t>(row.paramValue >> 8),
                                 static_cast<std::uint8_t>(row.paramValue & 0xFF)};
            EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4), expected);
        }
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

TEST_P(BindingRows, OfflineEachRowChangesTheBlockOnly) {
    open(nullptr);
    for (const RowCase& row : rowsOf(GetParam())) {
        SCOPED_TRACE(rowName(row));
        setBlock(withBytes(startBlock(editor->GetBlock().size()), row.before));
        actOn(*editor, row.control, row.value);
        EXPECT_EQ(orvel::test::blockOf(*editor), expectedBlock(row));
    }
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_P(BindingRows, OfflineTheKnobsShowTheBlockASaveWrites) {
    open(nullptr);
    EXPECT_EQ(orvel::test::knobsNotShowingTheBlock(*editor, GetParam().family().bindings), std::vector<int>{});
}

class HubBindingRows : public BindingRows {
protected:
    static constexpr int kPort = 2;
    static constexpr int kChannel = 5;

    void SetUp() override {
        const std::size_t size = GetParam().family().blockSize;
        scene.emplace(GetParam().model, kPort, kChannel, size);
    }
    // The editor behind the hub, linked as the main window links it: the
    // slot's settings shown, the pedal read through its port.
    wxtyModulationFamilyEditor* openOnHub(int port, int slot) {
        open(&scene->hub.hub(), [&](wxtyKitEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_productId = GetParam().model;
            // The link takes the MIDI channel when it is made.
            e.SetDevice(&scene->hub.hub());
        });
        orvel::test::linkAsTheWindowDoes(*editor);
        if (port >= 0) {
            EXPECT_EQ(orvel::test::blockOf(*editor), scene->hub.pedal(port).settings) << "the link's read";
        }
        return editor;
    }
    HUB_PEDAL_DATA& slot() { return *scene->document.slot(0); }
    Bytes slotBytes() {
        const auto parameters = slot().parameters();
        return Bytes(parameters.begin(), parameters.end());
    }

    std::optional<orvel::test::HubScene> scene;
};

TEST_P(HubBindingRows, EachRowGoesThroughThePortAndIntoTheSceneSlot) {
    openOnHub(kPort, 0);
    const std::uint8_t portCode = static_cast<std::uint8_t>(GetParam().model - 200);
    for (const RowCase& row : rowsOf(GetParam())) {
        SCOPED_TRACE(rowName(row));
        setBlock(withBytes(startBlock(editor->GetBlock().size()), row.before));
        scene->document.setModified(false);
        editor->SetPresetEdited(false);
        const std::size_t passesBefore = scene->hub.passThroughs().size();

        actOn(*editor, row.control, row.value);
        editor->WaitForSends();

        const Bytes block = orvel::test::blockOf(*editor);
        EXPECT_EQ(block, expectedBlock(row));
        EXPECT_EQ(slotBytes(), block) << "the slot holds what the page shows";
        EXPECT_TRUE(scene->document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
        const auto passes = scene->hub.passThroughs();
        if (row.paramId == kChunk) {
            // The chunk goes with the pedal's whole record, its channel set.
            EXPECT_EQ(passes.size(), passesBefore);
            EXPECT_EQ(scene->hub.pedal(kPort).settings, block);
            EXPECT_EQ(slot().midiChannel, kChannel);
        } else {
            ASSERT_EQ(passes.size(), passesBefore + 1);
            const auto& pass = passes.back();
            EXPECT_EQ(pass.command, kHubPassThrough);
            EXPECT_EQ(pass.portCode, portCode);
            EXPECT_EQ(pass.midiChannel, kChannel);
            EXPECT_EQ(pass.paramId, row.paramId);
            EXPECT_EQ(pass.value, row.paramValue);
        }
    }
}

// Without a scene slot the pedal gets single parameters on its port, but never
// a whole-record write; without a port the slot alone takes the change.
// A pedal on a port without a scene: every row reaches it, a parameter
// through the pass-through and the external-control chunk into the pedal's
// own record (read first), so the pedal ends holding what the page shows.
// The scene is not touched.
TEST_P(HubBindingRows, PortWithoutSlotTakesEveryRowIntoThePedal) {
    openOnHub(kPort, -1);
    scene->document.setModified(false);
    const std::size_t passesBefore = scene->hub.passThroughs().size();
    for (const RowCase& row : rowsOf(GetParam())) {
        actOn(*editor, row.control, row.value);
    }
    editor->WaitForSends();
    EXPECT_EQ(scene->hub.pedal(kPort).settings, orvel::test::blockOf(*editor));
    const auto sentParams = std::count_if(rowsOf(GetParam()).begin(), rowsOf(GetParam()).end(),
                                          [](const RowCase& r) { return r.paramId >= 0; });
    EXPECT_EQ(scene->hub.passThroughs().size(), passesBefore + static_cast<std::size_t>(sentParams));
    EXPECT_FALSE(scene->document.isModified());
}

TEST_P(HubBindingRows, SlotWithoutPortTakesTheChangeAlone) {
    openOnHub(-1, 0);
    for (const RowCase& row : rowsOf(GetParam())) {
        SCOPED_TRACE(rowName(row));
        actOn(*editor, row.control, row.value);
        editor->WaitForSends();
        EXPECT_EQ(slotBytes(), orvel::test::blockOf(*editor));
    }
    EXPECT_TRUE(scene->hub.passThroughs().empty());
    EXPECT_TRUE(scene->hub.emulator().lastPedalWrite().empty());
    EXPECT_TRUE(scene->document.isModified());
}

INSTANTIATE_TEST_SUITE_P(Editors, BindingRows, allSubjects(), orvel::test::subjectName);
INSTANTIATE_TEST_SUITE_P(Editors, HubBindingRows, allSubjects(), orvel::test::subjectName);

// ---- Tap tempo ----

using TapTempo = FamilyEditorFixture;

struct TapCase {
    const char* what;
    std::chrono::milliseconds interval;
    const char* hz;  // shown texts after the second tap; null: nothing sent
    const char* bpm;
    int value;
};

TEST_P(TapTempo, SecondTapSendsTheRateOfTheInterval) {
    const TapCase cases[] = {
        {"500 ms", 500ms, "2.00", "119.8", 349},  // the rate 349 stands for
        {"250 ms", 250ms, "4.00", "240.0", 699},
        // Rates beyond the Hz control's range are clamped to it.
        // The BPM control ends at 400.
        {"50 ms: 20 Hz clamped to 10", 50ms, "10.00", "400.0", 1747},
        {"1 ms: clamped, no 16-bit overflow", 1ms, "10.00", "400.0", 1747},
        // 10 s is the window: a tap after it starts a new sequence.
        {"10.5 s: a first tap again", 10500ms, nullptr, nullptr, 0},
        // The same press seen twice measures nothing.
        {"0 ms: ignored", 0ms, nullptr, nullptr, 0},
    };
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    const int tapOffset = GetParam().tapOffset();
    auto& hz = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().hzId);
    auto& bpm = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().bpmId);
    const wxWindowID tapButton = GetParam().model == 243 ? 24310 : 24012;
    auto tap = [&] {
        wxCommandEvent click(wxEVT_BUTTON, tapButton);
        click.SetEventObject(editor->FindWindow(tapButton));
        editor->FindWindow(tapButton)->GetEventHandler()->ProcessEvent(click);
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        setBlock(Bytes(editor->GetBlock().size(), 0));
        editor->RefreshControls();
        bed.clock().advance(1h);  // whatever came before is over
        bed.transport().clearRecord();

        tap();  // the first tap: a reference, nothing sent
        editor->WaitForSends();
        EXPECT_TRUE(bed.sent().empty());
        EXPECT_TRUE(editor->GetTapTimer().IsRunning());

        bed.clock().advance(c.interval);
        tap();
        editor->WaitForSends();
        const auto sent = bed.sent();
        if (c.hz == nullptr) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(editor->GetTapValue(), 0);
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        const Bytes expected{kParamCommand, static_cast<std::uint8_t>(GetParam().family().tapParam),
                             static_cast<std::uint8_t>(c.value >> 8), static_cast<std::uint8_t>(c.value & 0xFF)};
        EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4), expected);
        // Low byte first in the block.
        EXPECT_EQ(editor->GetBlock()[tapOffset], c.value & 0xFF);
        EXPECT_EQ(editor->GetBlock()[tapOffset + 1], c.value >> 8);
        EXPECT_EQ(hz.GetTextValue(), c.hz);
        EXPECT_EQ(bpm.GetTextValue(), c.bpm);
    }
}

// The timer ends the sequence even where the clock did not move on.
TEST_P(TapTempo, TheTimerEndsTheSequence) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    const wxWindowID tapButton = GetParam().model == 243 ? 24310 : 24012;
    auto tap = [&] {
        wxCommandEvent click(wxEVT_BUTTON, tapButton);
        editor->FindWindow(tapButton)->GetEventHandler()->ProcessEvent(click);
    };
    tap();
    EXPECT_TRUE(editor->IsTapArmed());
    EXPECT_EQ(editor->GetTapTimer().GetId(), GetParam().family().tapTimerId);
    wxTimerEvent fired(const_cast<wxTimer&>(editor->GetTapTimer()));
    editor->ProcessWindowEvent(fired);
    EXPECT_FALSE(editor->IsTapArmed());

    bed.transport().clearRecord();
    bed.clock().advance(500ms);
    tap();
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
}

// The speed knob takes over: Hz and BPM show nothing and no tap message goes.
TEST_P(TapTempo, SpeedKnobClearsTheTapTexts) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    auto& hz = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().hzId);
    auto& bpm = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().bpmId);
    orvel::test::spinTo(hz, 2);
    editor->WaitForSends();
    EXPECT_EQ(hz.GetTextValue(), "2.00");
    EXPECT_EQ(bpm.GetTextValue(), "119.8");
    EXPECT_EQ(editor->GetTapValue(), 349);
    bed.transport().clearRecord();

    const wxWindowID speed = GetParam().model == 243 ? 24307 : 24004;
    actOn(*editor, speed, 30);
    editor->WaitForSends();
    EXPECT_EQ(hz.GetTextValue(), "");
    EXPECT_EQ(bpm.GetTextValue(), "");
    EXPECT_EQ(editor->GetTapValue(), 0);
    for (const auto& report : bed.sent()) {
        EXPECT_NE(report[1], GetParam().family().tapParam) << "a tap-tempo message was sent";
    }
}

// A rate typed in Hz or BPM goes out as the tap value and holds the poll 1 s.
TEST_P(TapTempo, HzAndBpmEntriesSendTheTapValue) {
    struct Case {
        bool inHz;
        double typed;
        const char* hz;
        const char* bpm;
        int value;
    };
    const Case cases[] = {
        {true, 2, "2.00", "119.8", 349},  // the spins show the rate the value holds
        {false, 240, "4.00", "240.0", 699},
        {true, 10, "10.00", "400.0", 1747},  // the BPM control ends at 400
    };
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    auto& hz = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().hzId);
    auto& bpm = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().bpmId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bed.transport().clearRecord();
        orvel::test::spinTo(c.inHz ? hz : bpm, c.typed);
        editor->WaitForSends();
        EXPECT_EQ(hz.GetTextValue(), c.hz);
        EXPECT_EQ(bpm.GetTextValue(), c.bpm);
        EXPECT_EQ(editor->GetTapValue(), c.value);
        EXPECT_EQ(editor->GetPollDelayMs(), 1000);
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0][1], GetParam().family().tapParam);
        EXPECT_EQ(sent[0][2] << 8 | sent[0][3], c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, TapTempo, allSubjects(), orvel::test::subjectName);

// ---- Read-outs, degrees, highlights, source defaults ----

using ControlFollowUps = FamilyEditorFixture;

struct EqIds {
    wxWindowID bassLevel, bassFrequency, trebleLevel, trebleFrequency, lowCut, midAQ;
};

EqIds eqIdsOf(const FamilySubject& subject) {
    return subject.model == 243 ? EqIds{24319, 24324, 24322, 24329, 24323, 24326}
                                : EqIds{24030, 24035, 24033, 24040, 24034, 24037};
}

// The status label under a knob: the last window of the knob's column.
wxtyStatusLabel* readOutOf(wxWindow& editor, wxWindowID knobId) {
    wxWindow* knob = editor.FindWindow(knobId);
    wxSizer* column = knob != nullptr ? knob->GetContainingSizer() : nullptr;
    if (column == nullptr) {
        return nullptr;
    }
    const auto& items = column->GetChildren();
    return items.empty() ? nullptr : dynamic_cast<wxtyStatusLabel*>(items.back()->GetWindow());
}

TEST_P(ControlFollowUps, EqualiserReadOutsFollowTheirKnobs) {
    open(nullptr);
    const EqIds ids = eqIdsOf(GetParam());
    struct Case {
        wxWindowID knob;
        double value;
        wxWindowID labelOf;
        const char* shown;
    };
    const Case cases[] = {
        {ids.bassFrequency, 0, ids.bassFrequency, "23 Hz"},
        {ids.bassLevel, 127, ids.bassLevel, "23 Hz\r\n0.00 dB"},
        {ids.bassLevel, 0, ids.bassLevel, "23 Hz\r\n-20.00 dB"},
        {ids.bassLevel, 255, ids.bassLevel, "23 Hz\r\n20.00 dB"},
        {ids.trebleFrequency, 255, ids.trebleFrequency, "12000 Hz"},
        {ids.trebleLevel, 127, ids.trebleLevel, "12000 Hz\r\n-0.08 dB"},
        {ids.lowCut, 0, ids.lowCut, "OFF"},
        {ids.lowCut, 1, ids.lowCut, "12 Hz"},
        {ids.lowCut, 28, ids.lowCut, "80 Hz"},
        {ids.midAQ, 255, ids.midAQ, "15.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        actOn(*editor, c.knob, c.value);
        wxtyStatusLabel* label = readOutOf(*editor, c.labelOf);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetLabel(), c.shown);
    }
    // The low cut ends at 28.
    EXPECT_EQ(controlOf<wxtyColorKnob>(*editor, ids.lowCut).GetMax(), 28);
}

TEST_P(ControlFollowUps, DegreesAndOffsetFollowEachOther) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    const bool tremolo = GetParam().model == 243;
    const wxWindowID offsetKnob = tremolo ? 24315 : 24011;
    const int offsetByte = GetParam().family().offsetByte;
    auto& degrees = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().degreesId);

    actOn(*editor, offsetKnob, 51);  // 51 / 255 x 360 = 72
    EXPECT_EQ(degrees.GetTextValue(), "72.0");

    editor->WaitForSends();
    bed.transport().clearRecord();
    orvel::test::spinTo(degrees, 100);  // 100 / 360 x 255 = 70.83: the byte 70
    editor->WaitForSends();
    EXPECT_EQ(editor->GetBlock()[offsetByte], 70);
    // Both show the step held, as the next read will: 70 / 255 x 360 = 98.8.
    EXPECT_EQ(controlOf<wxtyColorKnob>(*editor, offsetKnob).GetValue(), 70);
    EXPECT_EQ(degrees.GetTextValue(), "98.8");
    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 4),
              (Bytes{kParamCommand, static_cast<std::uint8_t>(offsetByte), 0, 70}));
}

TEST_P(ControlFollowUps, ExternalRowLightsWhileItsKnobsDiffer) {
    open(nullptr);
    const bool tremolo = GetParam().model == 243;
    const wxWindowID minimum = tremolo ? 24338 : 24052;  // row 1
    const wxWindowID maximum = tremolo ? 24339 : 24053;
    auto* label = dynamic_cast<wxtyStatusLabel*>(
        controlOf<wxtyColorKnob>(*editor, minimum).GetContainingSizer()->GetChildren().front()->GetWindow());
    ASSERT_NE(label, nullptr);
    // The highlight is the label's green outline.
    auto highlighted = [&] {
        const wxImage image = orvel::test::renderControl(*label);
        return orvel::test::pixelsNear(image, wxRect(image.GetSize()), wxColour(0, 255, 0)) > 0;
    };
    actOn(*editor, minimum, 10);
    actOn(*editor, maximum, 200);
    EXPECT_TRUE(highlighted());
    actOn(*editor, minimum, 200);
    EXPECT_FALSE(highlighted());
}

TEST_P(ControlFollowUps, SourceDefaultsFillRangeAndMinimum) {
    open(nullptr);
    const bool tremolo = GetParam().model == 243;
    const wxWindowID source = tremolo ? 24332 : 24048;
    auto& range = controlOf<wxSpinCtrlDouble>(*editor, tremolo ? 24334 : 24058);
    auto& minimum = controlOf<wxSpinCtrlDouble>(*editor, tremolo ? 24335 : 24059);
    struct Case {
        int source;
        double range;
        double minimum;
    };
    for (const Case& c : {Case{2, 1023, 0}, Case{0, 200, 410}, Case{1, 200, 410}, Case{2, 1023, 0}}) {
        SCOPED_TRACE(c.source);
        actOn(*editor, source, c.source);
        EXPECT_EQ(range.GetValue(), c.range);
        EXPECT_EQ(minimum.GetValue(), c.minimum);
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, ControlFollowUps, allSubjects(), orvel::test::subjectName);

// ---- Refresh from the block ----

using Refresh = FamilyEditorFixture;

// Bytes from the pedal or a file beyond a list show no selection and stay.
TEST_P(Refresh, OutOfRangeListBytesShowNoSelectionAndStay) {
    open(nullptr);
    const bool tremolo = GetParam().model == 243;
    struct Case {
        wxWindowID choice;
        int offset;
        std::uint8_t byte;
    };
    const std::vector<Case> cases =
        tremolo ? std::vector<Case>{{24302, 7, 24}, {24305, 4, 8}, {24306, 5, 200}, {24330, 24, 9}, {24332, 25, 0xE0}}
                : std::vector<Case>{{24001, 8, 12}, {24017, 28, 0x89}, {24048, 29, 0xE0}, {24049, 29, 0x18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        Bytes block(editor->GetBlock().size(), 0);
        block[static_cast<std::size_t>(c.offset)] = c.byte;
        setBlock(block);
        EXPECT_EQ(controlOf<wxChoice>(*editor, c.choice).GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(orvel::test::blockOf(*editor), block);
    }
}

TEST_P(Refresh, TapTextsFollowTheBlockOrShowNothing) {
    open(nullptr);
    const int tapOffset = GetParam().tapOffset();
    auto& hz = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().hzId);
    auto& bpm = controlOf<wxSpinCtrlDouble>(*editor, GetParam().family().bpmId);
    Bytes block(editor->GetBlock().size(), 0);
    block[static_cast<std::size_t>(tapOffset)] = 0xBB;  // 699, low byte first
    block[static_cast<std::size_t>(tapOffset) + 1] = 0x02;
    setBlock(block);
    EXPECT_EQ(hz.GetTextValue(), "4.00");
    EXPECT_EQ(bpm.GetTextValue(), "240.0");
    setBlock(Bytes(editor->GetBlock().size(), 0));
    EXPECT_EQ(hz.GetTextValue(), "");
    EXPECT_EQ(bpm.GetTextValue(), "");
}

INSTANTIATE_TEST_SUITE_P(Editors, Refresh, allSubjects(), orvel::test::subjectName);

// ---- Presets ----

// The documents library's writer of the subject's presets.
void writeAs(const FamilySubject& subject, rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
             const Bytes& block) {
    (subject.model == 243 ? writeTremoloPresetXml : writeModulationPresetXml)(doc, preset, block);
}

using Presets = FamilyEditorFixture;

Bytes everyByteSet(std::size_t size) {
    Bytes block(size);
    for (std::size_t i = 0; i < size; ++i) {
        block[i] = static_cast<std::uint8_t>(0x81 + i * 37);
    }
    return block;
}

TEST_P(Presets, SaveThenLoadKeepsEveryByteButTheRoutingTopBit) {
    open(nullptr);
    const bool tremolo = GetParam().model == 243;
    const std::size_t routing = tremolo ? 24 : 28;
    Bytes block = everyByteSet(editor->GetBlock().size());
    block[routing] |= 0x80;
    setBlock(block);

    orvel::PresetDocument saved;
    editor->SavePresetXml(saved.xml(), saved.create(GetParam().model));
    // The editor's save is the documents library's writer on the same block.
    orvel::PresetDocument written;
    auto* preset = written.create(GetParam().model);
    writeAs(GetParam(), written.xml(), preset, block);
    EXPECT_EQ(saved.text(), written.text());

    // Loaded into an editor whose routing top bit is clear, then set.
    for (const std::uint8_t ownTopBit : {std::uint8_t{0}, std::uint8_t{0x80}}) {
        SCOPED_TRACE(ownTopBit);
        Bytes other(block.size(), 0);
        other[routing] = ownTopBit;
        setBlock(other);
        editor->LoadPresetXml(saved.preset());
        Bytes expected = block;
        expected[routing] = static_cast<std::uint8_t>((block[routing] & 0x7F) | ownTopBit);
        EXPECT_EQ(orvel::test::blockOf(*editor), expected);
    }
}

TEST_P(Presets, ARangeOfZeroOrNoneLoadsAsTheFullRange) {
    open(nullptr);
    const bool tremolo = GetParam().model == 243;
    const std::size_t range = tremolo ? 34 : 38;
    for (const char* text : {"<control_range>0</control_range>", ""}) {
        SCOPED_TRACE(text);
        setBlock(Bytes(editor->GetBlock().size(), 0));
        orvel::PresetDocument document;
        ASSERT_EQ(document.read(std::string("<orvel_preset>") + text + "</orvel_preset>"), orvel::PresetReadStatus::ok);
        editor->LoadPresetXml(document.preset());
        EXPECT_EQ(editor->GetBlock()[range], 0xFF);
        EXPECT_EQ(editor->GetBlock()[range + 1], 0x03);
    }
}

// A preset loaded into the editor of a pedal on USB is written to its edit buffer.
TEST_P(Presets, LoadWritesTheWholeBlockToThePedal) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    const Bytes block = everyByteSet(editor->GetBlock().size());
    orvel::PresetDocument document;
    writeAs(GetParam(), document.xml(), document.create(GetParam().model), block);
    editor->LoadPresetXml(document.preset());
    editor->WaitForSends();
    const Bytes pedalBlock = bed.emulator().editBuffer();
    EXPECT_EQ(Bytes(pedalBlock.begin(), pedalBlock.begin() + static_cast<std::ptrdiff_t>(block.size())),
              orvel::test::blockOf(*editor));
    EXPECT_TRUE(editor->IsPresetEdited());
}

INSTANTIATE_TEST_SUITE_P(Editors, Presets, allSubjects(), orvel::test::subjectName);

}  // namespace
