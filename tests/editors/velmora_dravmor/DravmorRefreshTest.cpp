// The Dravmor editor shows a block read back from the emulated 263 through
// its own poll path (the read queued to the GUI thread, then the queued
// refresh): the engine lists the unlock bits choose and the selection in
// them, the captions (laid out again only for an engine that changed), the
// stereo options by their ratio codes, the routing mode and the controls it
// enables, the assign choices, the percentages, the tempo field in its unit
// and the header switches. Fields the user is typing into keep the typing,
// and a refresh never sends anything.

#include "DravmorTestRig.h"
#include "VelmoraReadBackSupport.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/DravmorTables.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

using orvel::dravmor::kEngineA;
using orvel::dravmor::kEngineB;
using orvel::test::blockOf;
using orvel::test::kDravmorFlagsByte;
using orvel::test::kTap500Ms;
using orvel::test::waitForToolkit;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kEngineAByte = 0;
constexpr std::size_t kStereoAByte = 8;
constexpr std::size_t kDivisionAByte = 9;
constexpr std::size_t kTapAByte = 14;
constexpr std::size_t kEngineBByte = 18;
constexpr std::size_t kStereoBByte = 26;
constexpr std::size_t kTapBByte = 32;
constexpr std::size_t kAssignBytes[] = {46, 49, 52};
constexpr std::size_t kMinBytes[] = {47, 50, 53};
constexpr std::size_t kMaxBytes[] = {48, 51, 54};
constexpr std::size_t kOptionsByte = 55;

// Byte 45: parallel (mode 2), neither engine engaged. Byte 55: both engines
// locked, the external controls off.
constexpr std::uint8_t kParallel = 0x02;
constexpr std::uint8_t kUnlockA = 0x04;
constexpr std::uint8_t kUnlockB = 0x08;

wxString unwrappedCaption(const wxtyStaticText& caption) {
    // Wrapped under its knob, a caption's words are on more lines.
    wxString text = caption.GetLabel();
    text.Replace("\n", " ");
    return text;
}

class DravmorRefresh : public orvel::test::DravmorRig {
protected:
    // The editor made by the frame's constructor on an emulated 263, every
    // queued refresh counted, then `base` read: engine A 1 and engine B 6,
    // both locked, parallel, the stereo options on their first items.
    void openOnPedal() {
        pedal = std::make_unique<orvel::test::Dravmor263>(orvel::test::emulated263());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30263);
        editor->Bind(wxEVT_EDITOR_REFRESH, [this](wxCommandEvent& event) {
            ++refreshes;
            event.Skip();
        });
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        base.assign(orvel::test::kDravmorBlockSize, 0);
        base[kEngineAByte] = 1;
        base[kEngineBByte] = 6;
        base[kStereoAByte] = 127;
        base[kStereoBByte] = 127;
        base[kDravmorFlagsByte] = kParallel;
        for (std::size_t row = 0; row < 3; ++row) {
            base[kAssignBytes[row]] = 2;
            base[kMinBytes[row]] = 0;
            base[kMaxBytes[row]] = 254;
        }
        ASSERT_TRUE(readFromPedal(base));
        pedal->transport().clearRecord();
    }

    // The pedal's edit buffer becomes `buffer`, then the editor reads it as
    // its poll does and the toolkit runs until the queued refresh was handled.
    testing::AssertionResult readFromPedal(const Bytes& buffer) {
        pedal->emulator().setEditBuffer(buffer);
        const int before = refreshes;
        editor->ReadDevicePreset();
        if (!waitForToolkit([&] { return refreshes > before; })) {
            return testing::AssertionFailure() << "the read never reached a refresh";
        }
        if (blockOf(*editor) != buffer) {
            return testing::AssertionFailure() << "the editor's block is not the pedal's";
        }
        return testing::AssertionSuccess();
    }

    Bytes with(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) const {
        Bytes bytes = base;
        for (const auto& [at, value] : changes) {
            bytes[at] = value;
        }
        return bytes;
    }

    // The reports that would change the pedal: parameters, blocks, the engine
    // switch.
    std::size_t writesToPedal() const {
        std::size_t count = 0;
        for (const orvel::sim::Report& report : pedal->sent()) {
            if (!report.empty() && (report[0] == 0x74 || report[0] == 0x76 || report[0] == 0x80)) {
                ++count;
            }
        }
        return count;
    }

    orvel::dravmor::DravmorEngineControls& engine(int index) {
        return editor->m_engines.at(static_cast<std::size_t>(index));
    }

    bool focus(wxWindow& control) { return orvel::test::focusOn(*frame, control); }

    std::unique_ptr<orvel::test::Dravmor263> pedal;
    Bytes base;
    int refreshes = 0;
};

// ---- Engines ----

// One read after another: what each engine choice lists and selects. A code
// beyond the list shown keeps the row shown before; below it (a delay code
// for a locked engine B) clears it; a list that changes drops a row that
// named an engine of the other list.
TEST_F(DravmorRefresh, TheUnlockBitsChooseTheListAndTheEngineCodeTheRow) {
    struct Step {
        const char* what;
        std::uint8_t engineA;
        std::uint8_t engineB;
        std::uint8_t options;
        std::size_t countA;
        int selectionA;
        std::size_t countB;
        int selectionB;
    };
    const Step steps[] = {
        {"both locked, in their lists", 3, 9, 0, 5, 3, 7, 4},
        {"engine A 7 locked keeps the previous row", 7, 9, 0, 5, 3, 7, 4},
        {"unlock A lists all engines", 7, 9, kUnlockA, 12, 7, 7, 4},
        {"engine B 7 locked is the reverb list's row 2", 7, 7, kUnlockA, 12, 7, 7, 2},
        {"unlock B lists all engines", 7, 2, kUnlockA | kUnlockB, 12, 7, 12, 2},
        {"engine B locked on a delay code clears it", 7, 2, kUnlockA, 12, 7, 7, -1},
        {"engine A locked again on a reverb code: no row", 7, 11, 0, 5, -1, 7, 6},
        {"engine A back in its list", 0, 11, 0, 5, 0, 7, 6},
        {"a code beyond all twelve keeps the row", 40, 200, kUnlockA | kUnlockB, 12, -1, 12, -1},
        {"all twelve, in the list", 1, 6, kUnlockA | kUnlockB, 12, 1, 12, 6},
        {"beyond all twelve after a row", 40, 200, kUnlockA | kUnlockB, 12, 1, 12, 6},
    };
    openOnPedal();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(readFromPedal(
            with({{kEngineAByte, step.engineA}, {kEngineBByte, step.engineB}, {kOptionsByte, step.options}})));
        wxtyCustomChoice& a = *engine(kEngineA).engine;
        wxtyCustomChoice& b = *engine(kEngineB).engine;
        EXPECT_EQ(a.GetStrings().size(), step.countA);
        EXPECT_EQ(a.GetSelection(), step.selectionA);
        EXPECT_EQ(b.GetStrings().size(), step.countB);
        EXPECT_EQ(b.GetSelection(), step.selectionB);
        EXPECT_EQ(engine(kEngineA).unlock->GetValue(), (step.options & kUnlockA) != 0);
        EXPECT_EQ(engine(kEngineB).unlock->GetValue(), (step.options & kUnlockB) != 0);
    }
    EXPECT_EQ(writesToPedal(), 0U);
}

// The captions follow the block's engine code even where the choice cannot
// show it, and are set again only when that code changes: a label changed
// on screen stays while the engine does.
TEST_F(DravmorRefresh, CaptionsFollowTheEngineCodeAndOnlyItsChanges) {
    openOnPedal();
    // The first read applied both tables.
    EXPECT_EQ(editor->GetShownEngine(kEngineA), 1);
    EXPECT_EQ(editor->GetShownEngine(kEngineB), 6);

    ASSERT_TRUE(readFromPedal(with({{kEngineAByte, 7}})));
    const orvel::dravmor::EngineCaptions reverb = orvel::dravmor::engineCaptions(7);
    wxtyStaticText& feedback = *engine(kEngineA).captions[orvel::dravmor::kFeedbackCaption];
    EXPECT_EQ(editor->GetShownEngine(kEngineA), 7);
    EXPECT_EQ(unwrappedCaption(feedback), wxString::FromUTF8(reverb.feedback));
    EXPECT_FALSE(engine(kEngineA).tapDivision->IsShown()) << "a reverb has no tap division row";

    feedback.SetLabel("marker");
    ASSERT_TRUE(readFromPedal(with({{kEngineAByte, 7}, {kDravmorFlagsByte, 0xC3}})));
    EXPECT_EQ(feedback.GetLabel(), "marker") << "the same engine laid its captions out again";

    ASSERT_TRUE(readFromPedal(with({{kEngineAByte, 0}})));
    EXPECT_EQ(unwrappedCaption(feedback), wxString::FromUTF8(orvel::dravmor::engineCaptions(0).feedback));
    EXPECT_TRUE(engine(kEngineA).tapDivision->IsShown());
    EXPECT_EQ(writesToPedal(), 0U);
}

// ---- Choices by value ----

// The stereo options show the item of their ratio code; a code no item has
// leaves the row shown. The tap division keeps its row for a value beyond
// its items, too.
TEST_F(DravmorRefresh, StereoOptionsMatchTheirCodesAndKeepTheRowForOthers) {
    struct Step {
        std::size_t byte;
        std::uint8_t value;
        int selection;
    };
    const Step steps[] = {
        {kStereoBByte, 170, 1}, {kStereoBByte, 191, 2}, {kStereoBByte, 128, 2}, {kStereoBByte, 254, 3},
        {kStereoBByte, 0, 3},   {kStereoBByte, 127, 0}, {kStereoAByte, 191, 2}, {kStereoAByte, 255, 2},
    };
    openOnPedal();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "byte " << step.byte << " = " << int{step.value});
        ASSERT_TRUE(readFromPedal(with({{step.byte, step.value}})));
        const int index = step.byte == kStereoAByte ? kEngineA : kEngineB;
        EXPECT_EQ(engine(index).stereo->GetSelection(), step.selection);
    }

    ASSERT_TRUE(readFromPedal(with({{kDivisionAByte, 2}})));
    EXPECT_EQ(engine(kEngineA).tapDivision->GetSelection(), 2);
    ASSERT_TRUE(readFromPedal(with({{kDivisionAByte, 200}})));
    EXPECT_EQ(engine(kEngineA).tapDivision->GetSelection(), 2);
    EXPECT_EQ(blockOf(*editor)[kDivisionAByte], 200) << "the block keeps the value no item shows";
    EXPECT_EQ(writesToPedal(), 0U);
}

// Bits 0-5 of each external control's byte: 2-8 and 16-22 are the items,
// everything else (also 29-63, which no knob has) shows no selection.
TEST_F(DravmorRefresh, AssignChoicesShowTheirKnobOrNothing) {
    struct Case {
        std::uint8_t assign;
        int selection;
    };
    const Case cases[] = {{2, 0},  {8, 6},   {16, 7},  {17, 8},  {22, 13}, {0, -1},  {1, -1},
                          {9, -1}, {12, -1}, {15, -1}, {23, -1}, {28, -1}, {29, -1}, {63, -1}};
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "assign " << int{c.assign});
        // The row's source in bits 6-7 does not change what is assigned.
        ASSERT_TRUE(readFromPedal(with({{kAssignBytes[2], static_cast<std::uint8_t>(0xC0 | c.assign)}})));
        EXPECT_EQ(editor->m_options[2]->GetSelection(), c.selection);
        EXPECT_EQ(editor->m_sources[2]->GetSelection(), 3);
    }
    ASSERT_TRUE(readFromPedal(with({{kAssignBytes[2], 17}})));
    EXPECT_EQ(editor->m_options[2]->GetStrings()[editor->m_options[2]->GetSelection()], "Reverb Mix");
}

// Min and max show the byte as a percentage of 254, rounded up.
TEST_F(DravmorRefresh, MinAndMaxShowPercentagesRoundedUp) {
    struct Case {
        std::uint8_t value;
        double shown;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {127, 50}, {128, 51}, {253, 100}, {254, 100}};
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << int{c.value});
        ASSERT_TRUE(readFromPedal(with({{kMaxBytes[0], c.value}, {kMinBytes[1], c.value}})));
        EXPECT_DOUBLE_EQ(editor->m_maxes[0]->GetValue(), c.shown);
        EXPECT_DOUBLE_EQ(editor->m_mins[1]->GetValue(), c.shown);
    }
    EXPECT_EQ(writesToPedal(), 0U);
}

// ---- Routing ----

// The mode shows bits 0-1 less 2; the split stereo toggle and the dry knob
// follow a changed mode only, so a refresh of the same mode leaves their
// enabled state as it is.
TEST_F(DravmorRefresh, RoutingModeAndTheControlsItEnablesOnce) {
    struct Step {
        const char* what;
        std::uint8_t flags;
        int selection;
        bool enabled;
    };
    openOnPedal();
    EXPECT_EQ(editor->m_routingMode->GetSelection(), 0);
    EXPECT_TRUE(editor->m_splitStereo->IsEnabled());
    EXPECT_TRUE(editor->m_dryKnob->IsEnabled());

    const Step steps[] = {
        {"cascade", 0x03, 1, false},       {"parallel", 0x02, 0, true},          {"mode 0: no mode", 0x00, -1, false},
        {"parallel again", 0x42, 0, true}, {"mode 1: no mode", 0x81, -1, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(readFromPedal(with({{kDravmorFlagsByte, step.flags}})));
        EXPECT_EQ(editor->m_routingMode->GetSelection(), step.selection);
        EXPECT_EQ(editor->m_splitStereo->IsEnabled(), step.enabled);
        EXPECT_EQ(editor->m_dryKnob->IsEnabled(), step.enabled);
    }

    ASSERT_TRUE(readFromPedal(with({{kDravmorFlagsByte, 0x03}})));
    ASSERT_FALSE(editor->m_splitStereo->IsEnabled());
    EXPECT_EQ(editor->GetAppliedRouting(), 1);
    // Enabled by someone else meanwhile: the same mode read again leaves it.
    editor->m_splitStereo->Enable(true);
    editor->m_dryKnob->Enable(true);
    ASSERT_TRUE(readFromPedal(with({{kDravmorFlagsByte, 0x03}, {kEngineAByte, 2}})));
    EXPECT_TRUE(editor->m_splitStereo->IsEnabled());
    EXPECT_TRUE(editor->m_dryKnob->IsEnabled());
    EXPECT_EQ(writesToPedal(), 0U);
}

// ---- Tempo and switches ----

// The tempo field shows engine A's tap value in its unit, also beyond what
// typing takes (a fast tap, a long one); 0 shows 0, and engine B's copy is
// not what it shows. Only values past the field's 60000 show its limit.
TEST_F(DravmorRefresh, TheTempoFieldShowsTheTapValueInItsUnit) {
    struct Case {
        const char* what;
        std::int32_t tapA;
        std::int32_t tapB;
        bool bpm;
        double shown;
    };
    const Case cases[] = {
        {"500 ms in BPM", kTap500Ms, kTap500Ms, true, 120},
        {"500 ms in ms", kTap500Ms, kTap500Ms, false, 500},
        {"no tap value in ms", 0, kTap500Ms, false, 0},
        {"no tap value in BPM", 0, kTap500Ms, true, 0},
        {"engine B's copy differs", kTap500Ms / 2, kTap500Ms, false, 250},
        {"20 ms in BPM", 983'040, 983'040, true, 3000},
        {"1 ms in BPM", 49'152, 49'152, true, 60000},
        {"3000 ms in ms", 147'456'000, 147'456'000, false, 3000},
        {"40000 ms in ms", 1'966'080'000, 1'966'080'000, false, 40000},
        {"0.5 ms in BPM: beyond the field", 24'576, 24'576, true, 60000},
        {"a negative value read unsigned in ms: beyond the field", -1, -1, false, 60000},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor->m_bpm->SetValue(c.bpm);
        editor->m_ms->SetValue(!c.bpm);
        Bytes bytes = base;
        orvel::test::putLe32(bytes, kTapAByte, c.tapA);
        orvel::test::putLe32(bytes, kTapBByte, c.tapB);
        ASSERT_TRUE(readFromPedal(bytes));
        EXPECT_NEAR(editor->m_tempo->GetValue(), c.shown, 0.01);
    }
    EXPECT_EQ(writesToPedal(), 0U);
}

// The engines' header switches and the external controls' switch follow
// their bits and tell nobody: nothing goes to the pedal.
TEST_F(DravmorRefresh, HeaderSwitchesFollowTheirBitsWithoutSending) {
    struct Case {
        std::uint8_t flags;
        std::uint8_t options;
        bool engineA;
        bool engineB;
        bool external;
    };
    const Case cases[] = {
        {0x42, 0x00, true, false, false},  {0x82, 0x01, false, true, true},  {0xC3, 0x1F, true, true, true},
        {0x3F, 0xFE, false, false, false}, {0x02, 0x01, false, false, true},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "45 = " << int{c.flags} << ", 55 = " << int{c.options});
        ASSERT_TRUE(readFromPedal(with({{kDravmorFlagsByte, c.flags}, {kOptionsByte, c.options}})));
        EXPECT_EQ(engine(kEngineA).panel->IsOn(), c.engineA);
        EXPECT_EQ(engine(kEngineB).panel->IsOn(), c.engineB);
        EXPECT_EQ(editor->m_externalPanel->IsOn(), c.external);
    }
    EXPECT_EQ(writesToPedal(), 0U);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// A field the user is typing into keeps the typing; the others follow.
TEST_F(DravmorRefresh, FocusedFieldsKeepWhatTheUserTyped) {
    openOnPedal();
    struct Case {
        const char* what;
        wxSpinCtrlDouble* focused;
        wxSpinCtrlDouble* other;
    };
    const Case cases[] = {
        {"the tempo field", editor->m_tempo, editor->m_maxes[0]},
        {"a max field", editor->m_maxes[0], editor->m_tempo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!focus(*c.focused)) {
            GTEST_SKIP() << "the display gives no window the focus";
        }
        c.focused->SetValue(42);
        c.other->SetValue(42);
        Bytes bytes = with({{kMaxBytes[0], 127}});
        orvel::test::putLe32(bytes, kTapAByte, kTap500Ms);
        ASSERT_TRUE(readFromPedal(bytes));
        EXPECT_DOUBLE_EQ(c.focused->GetValue(), 42);
        EXPECT_NE(c.other->GetValue(), 42);
        focus(*engine(kEngineA).engine);
    }
}

}  // namespace
