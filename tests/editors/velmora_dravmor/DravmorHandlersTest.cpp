// The Dravmor editor's handlers that do more than store one control's value,
// on an emulated 263: what construction leaves (lists, hidden rows, units,
// nothing sent), the engine choices and their captions, locking and
// unlocking an engine's list, the routing mode's companions, and the tap
// tempo (the field, the button on the test clock and the unit toggles).

#include "DravmorTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/DravmorTables.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/FakeClock.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::dravmor::DravmorEngineControls;
using orvel::dravmor::kEngineA;
using orvel::dravmor::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::dravmorParamReport;
using orvel::test::flip;
using orvel::test::kDravmorBlockSize;
using orvel::test::spinTo;
using Bytes = std::vector<std::uint8_t>;
using DravmorEditor = TY263_Dravmor_Editor;
using Sends = std::vector<std::pair<int, std::int32_t>>;

// Keeps the order of the list, so a comparison with the recorded traffic also checks which
// parameter went first. An empty list gives an empty vector and so demands that nothing was sent.
std::vector<Report> reportsOf(const Sends& sends) {
    std::vector<Report> reports;
    for (const auto& [param, value] : sends) {
        reports.push_back(dravmorParamReport(param, value));
    }
    return reports;
}

std::vector<std::string> itemsOf(const wxtyCustomChoice& choice) {
    std::vector<std::string> items;
    for (const wxString& item : choice.GetStrings()) {
        items.push_back(item.ToStdString());
    }
    return items;
}

std::vector<std::string> namesOf(std::span<const char* const> names) { return {names.begin(), names.end()}; }

// A caption as the user reads it: the lines of its wrapping joined again.
std::string captionAsRead(const wxStaticText* caption) {
    wxString text = caption->GetLabel();
    // Works on a copy, so the control keeps its wrapped label. The caption table test looks for
    // the line break on the label itself, not on this joined text.
    text.Replace("\n", " ");
    return text.ToStdString();
}

// The engine number is used directly as the index into the editor's array, so it must be kEngineA
// or kEngineB; -1 for "nothing selected" must not get here.
DravmorEngineControls& engineOf(DravmorEditor& e, int engine) { return e.m_engines[static_cast<std::size_t>(engine)]; }

// Fixture of the handler tests: one emulated pedal for each test, and the editor that the rig's
// construct or open puts on it. The bed is a member, so it exists before the constructor's body
// queries the device, although it is declared below it.
class DravmorHandlers : public orvel::test::DravmorRig {
protected:
    DravmorHandlers() { bed.device().queryDeviceInfo(); }

    // On the emulated pedal, a block whose engines are Digital (A) and Room
    // (B), nothing recorded since.
    void openOnPedal() {
        construct(&bed.device(), 30263);
        // All zeros but one byte: byte 0 is engine A's code (0, Digital), byte 18 engine B's (5,
        // Room), and the clear lock bits of byte 55 leave both engine lists locked. The cases
        // below that need a full list unlock it first.
        Bytes block(kDravmorBlockSize, 0);
        block[18] = 5;
        editor->WriteBlock(block);
        editor->WaitForSends();
        restart();
    }
    // Waits before it clears. A report still on its way from the preparation would otherwise be
    // recorded after the clearing and be counted as sent by the step under test.
    void restart() {
        editor->WaitForSends();
        bed.transport().clearRecord();
    }
    void pressTap() {
        // Raises the button's event by hand and handles it before ProcessEvent returns, so the
        // handler runs at the very time the test has set on the clock. As a command event it
        // travels from the button up to its parents, where the editor can handle it.
        wxCommandEvent press(wxEVT_BUTTON, orvel::dravmor::kTapButton);
        press.SetEventObject(editor->m_tapButton);
        editor->m_tapButton->GetEventHandler()->ProcessEvent(press);
        editor->WaitForSends();
    }

    orvel::test::Dravmor263 bed{orvel::test::emulated263()};
};

TEST_F(DravmorHandlers, ConstructionFillsTheListsSelectsNothingAndSendsNothing) {
    // Drops what the fixture's device query may have recorded, so that the empty record below
    // speaks for the construction alone.
    bed.transport().clearRecord();
    construct(&bed.device(), 30263);
    editor->WaitForSends();
    // Events queued during construction are handled here, before the record is read; a handler
    // that ran late and sent something would otherwise go unnoticed.
    orvel::test::flushToolkitEvents();

    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(itemsOf(*engineOf(*editor, kEngineA).engine), namesOf(orvel::dravmor::delayEngineNames()));
    EXPECT_EQ(itemsOf(*engineOf(*editor, kEngineB).engine), namesOf(orvel::dravmor::reverbEngineNames()));
    const std::vector<std::pair<wxtyCustomChoice*, std::vector<std::string>>> lists = {
        {engineOf(*editor, kEngineA).tapDivision, namesOf(orvel::dravmor::tapDivisionItems())},
        {engineOf(*editor, kEngineB).tapDivision, namesOf(orvel::dravmor::tapDivisionItems())},
        {engineOf(*editor, kEngineA).stereo, namesOf(orvel::dravmor::stereoOptionItems())},
        {engineOf(*editor, kEngineB).stereo, namesOf(orvel::dravmor::stereoOptionItems())},
        {editor->m_routingMode, {"Parallel Delay/Reverb", "Cascade Delay->Reverb"}},
        {editor->m_ioRouting, {"Auto-Detect (default)", "Mono In, Stereo Out", "Stereo In, Stereo Out"}},
        {editor->m_sources[0], {"OFF", "Expression Input", "Control Input X", "Control Input Y"}},
        {editor->m_sources[2], namesOf(orvel::dravmor::controlSourceItems())},
        {editor->m_options[1], namesOf(orvel::dravmor::controlOptionItems())},
    };
    for (const auto& [choice, items] : lists) {
        SCOPED_TRACE(choice->GetId());
        EXPECT_EQ(itemsOf(*choice), items);
        EXPECT_EQ(choice->GetSelection(), -1);
    }
    // For this list just the length and one entry are held: 14 entries, with "Reverb Mix" at index
    // 8.
    EXPECT_EQ(itemsOf(*editor->m_options[0]).size(), 14u);
    EXPECT_EQ(itemsOf(*editor->m_options[0])[8], "Reverb Mix");

    // Engine B starts as a reverb: its delay rows are hidden, engine A's shown.
    const DravmorEngineControls& a = engineOf(*editor, kEngineA);
    const DravmorEngineControls& b = engineOf(*editor, kEngineB);
    for (const wxWindow* row :
         {static_cast<const wxWindow*>(b.tapDivisionLabel), static_cast<const wxWindow*>(b.tapDivision),
          static_cast<const wxWindow*>(b.stereoLabel), static_cast<const wxWindow*>(b.stereo)}) {
        // IsShown tells the row's own state, whether or not the windows around it are on screen,
        // so the check does not depend on the editor being visible.
        EXPECT_FALSE(row->IsShown());
    }
    for (const wxWindow* row :
         {static_cast<const wxWindow*>(a.tapDivisionLabel), static_cast<const wxWindow*>(a.tapDivision),
          static_cast<const wxWindow*>(a.stereoLabel), static_cast<const wxWindow*>(a.stereo)}) {
        EXPECT_TRUE(row->IsShown());
    }
    EXPECT_FALSE(a.panel->m_switchesChildren);
    EXPECT_FALSE(b.panel->m_switchesChildren);
    // -1 means that no engine has been shown yet. Engine B's rows are thus hidden by the
    // construction itself, before any engine's captions were applied.
    EXPECT_EQ(editor->GetShownEngine(kEngineA), -1);
    EXPECT_EQ(editor->GetShownEngine(kEngineB), -1);
    EXPECT_EQ(editor->GetAppliedRouting(), -1);

    EXPECT_TRUE(editor->m_bpm->GetValue());
    EXPECT_FALSE(editor->m_ms->GetValue());
    // The field's range is wider than what typing may store (24 to 1200 BPM, 10 to 2600 ms). The
    // upper end is the BPM of a 1 ms tap, 60000 / 1, and 0 is needed for a tempo not set.
    EXPECT_EQ(editor->m_tempo->GetMin(), 0);
    EXPECT_EQ(editor->m_tempo->GetMax(), 60000);
    EXPECT_EQ(editor->m_tempo->GetDigits(), 2u);
}

// ---- Engine choices and captions ----

TEST_F(DravmorHandlers, AnEngineChoiceStoresSendsAndCaptionsItsEngine) {
    openOnPedal();
    // `index` is the position in the list as shown, `code` the engine's number in the block and in
    // the report. They agree for engine A and for an unlocked list; engine B's locked list starts
    // at code 5, so index 2 there is 5 + 2 = 7.
    struct Case {
        const char* what;
        int engine;
        bool unlocked;
        int index;
        std::size_t byte;
        int param;
        int code;
        const char* tone;
    };
    const Case cases[] = {
        {"A Reverse", kEngineA, false, 3, 0, 1, 3, "Voices"},
        {"A Oil Can", kEngineA, false, 4, 0, 1, 4, "Tone"},
        {"B locked, index 2 is Yelvin", kEngineB, false, 2, 18, 15, 7, "Tone"},
        {"B unlocked, index 2 is Tape", kEngineB, true, 2, 18, 15, 2, "Tone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DravmorEngineControls& controls = engineOf(*editor, c.engine);
        // Flips only on a difference, since the cases share one editor. The flip sends a report of
        // its own (parameter 36 or 37), which the restart after it removes from the record.
        if (controls.unlock->GetValue() != c.unlocked) {
            flip(*controls.unlock, c.unlocked);
        }
        restart();

        choose(*controls.engine, c.index);
        editor->WaitForSends();

        // One choice has to show in four places: the engine's byte of the block, one report with
        // the same code, the engine the editor says it shows, and the tone caption.
        EXPECT_EQ(blockOf(*editor)[c.byte], c.code);
        EXPECT_EQ(bed.sent(), reportsOf({{c.param, c.code}}));
        EXPECT_EQ(editor->GetShownEngine(c.engine), c.code);
        EXPECT_EQ(captionAsRead(controls.captions[orvel::dravmor::kToneCaption]), c.tone);
    }
}

// Calls the caption methods directly on an editor without a device, so codes that no list entry
// gives, such as 12 and 255, can be tried too.
TEST_F(DravmorHandlers, TheCaptionTableSetsEachEnginesCaptionsAndRows) {
    construct(nullptr);
    struct Case {
        int engine;
        const char* time;
        const char* feedback;
        const char* control1;
        const char* control2;
        const char* tone;
        bool rows;
    };
    // The order of the rows matters. Codes 0 to 4 are delays and show the tap division and stereo
    // rows, codes from 5 up hide them. Rows 12 and 255 rely on 11 just before them, and the
    // closing 2 proves that a delay brings rows and captions back after a reverb.
    const Case cases[] = {
        {0, "Delay Time", "Feedback (Regen)", "Control 1 Mod Depth", "Control 2 Mod Rate", "Tone", true},
        {3, "Delay Time", "Feedback (Regen)", "Control 1 Mod Depth", "Control 2 Mod Rate", "Voices", true},
        {4, "Delay Time", "Feedback (Regen)", "Control 1 Mod Depth", "Control 2 Mod Rate", "Tone", true},
        {5, "Pre-Delay", "Feedback (Decay)", "Control 1 Bass", "Control 2 Mod Depth", "Tone", false},
        {6, "Pre-Delay", "Feedback (Decay)", "Control 1 Bass", "Control 2 Hall Size", "Tone", false},
        {7, "Pre-Delay", "Feedback (Decay)", "Control 1 Bass", "Control 2 Spring Length", "Tone", false},
        {8, "Pre-Delay", "Feedback (Decay)", "Control 1 Bass", "Control 2 Plate Size", "Tone", false},
        {9, "Pre-Delay", "Feedback (Decay)", "Control 1 Crossfade", "Control 2 Regen", "Tone", false},
        {10, "Pre-Delay", "Feedback (Decay)", "Control 1 Bass", "Control 2 Mod Depth", "Tone", false},
        {11, "Pre-Delay", "Feedback (Decay)", "Control 1 Sensitivity", "Control 2 Swell Time", "Tone", false},
        // Beyond the list the control captions stay as engine 11 left them.
        {12, "Pre-Delay", "Feedback (Decay)", "Control 1 Sensitivity", "Control 2 Swell Time", "Tone", false},
        {255, "Pre-Delay", "Feedback (Decay)", "Control 1 Sensitivity", "Control 2 Swell Time", "Tone", false},
        {2, "Delay Time", "Feedback (Regen)", "Control 1 Mod Depth", "Control 2 Mod Rate", "Tone", true},
    };
    // Both engines go through the whole table, as an unlocked list lets either of them run a delay
    // or a reverb.
    for (const int engine : {kEngineA, kEngineB}) {
        DravmorEngineControls& controls = engineOf(*editor, engine);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (engine == kEngineA ? "A " : "B ") << c.engine);
            if (engine == kEngineA) {
                editor->UpdateEngineACaptions(c.engine);
            } else {
                editor->UpdateEngineBCaptions(c.engine);
            }
            namespace d = orvel::dravmor;
            EXPECT_EQ(captionAsRead(controls.captions[d::kTimeCaption]), c.time);
            EXPECT_EQ(captionAsRead(controls.captions[d::kFeedbackCaption]), c.feedback);
            EXPECT_EQ(captionAsRead(controls.captions[d::kControl1Caption]), c.control1);
            EXPECT_EQ(captionAsRead(controls.captions[d::kControl2Caption]), c.control2);
            EXPECT_EQ(captionAsRead(controls.captions[d::kToneCaption]), c.tone);
            for (const wxWindow* row :
                 {static_cast<const wxWindow*>(controls.tapDivisionLabel),
                  static_cast<const wxWindow*>(controls.tapDivision),
                  static_cast<const wxWindow*>(controls.stereoLabel), static_cast<const wxWindow*>(controls.stereo)}) {
                EXPECT_EQ(row->IsShown(), c.rows);
            }
            // The code is remembered even when it lies beyond the list of engines and sets no
            // control captions.
            EXPECT_EQ(editor->GetShownEngine(engine), c.engine);
            // Wider than its knob: wrapped onto a second line.
            EXPECT_NE(controls.captions[d::kControl2Caption]->GetLabel().Find('\n'), wxNOT_FOUND);
        }
        // Nothing selected shows nothing new.
        if (engine == kEngineA) {
            editor->UpdateEngineACaptions(-1);
        } else {
            editor->UpdateEngineBCaptions(-1);
        }
        // 2 is the code of the table's last row: a call with -1 leaves the remembered engine as it
        // was instead of storing -1.
        EXPECT_EQ(editor->GetShownEngine(engine), 2);
    }
}

// ---- Locking and unlocking an engine's list ----

TEST_F(DravmorHandlers, UnlockingGivesAllEnginesAndLockingKeepsOrReplacesTheEngine) {
    struct Case {
        const char* what;
        int engine;
        bool unlockedBefore;
        int selectedBefore;  // in the list shown before; -1 none
        int selectedAfter;
        std::size_t items;
        // Optional because 0 is a real code: Shimmer on engine A is replaced by Digital, code 0,
        // which must differ from "the byte did not change".
        std::optional<int> engineCode;  // the block's engine byte after, when it changed
        Sends sent;
    };
    // A locked list holds codes 0 to 4 for engine A and 5 to 11 for engine B, an unlocked one all
    // twelve by code. Hall, code 6, is thus index 1 locked and 6 unlocked, and Plate, code 8, goes
    // back to index 8 - 5 = 3. An engine outside the locked list is replaced by that list's first
    // entry, and the replacement goes out before the lock.
    const Case cases[] = {
        {"A locked on Shimmer: Digital, sent before the lock", kEngineA, true, 9, 0, 5, 0, {{1, 0}, {36, 0}}},
        {"A locked on Tape: kept", kEngineA, true, 2, 2, 5, std::nullopt, {{36, 0}}},
        {"A unlocked on Oil Can: the same index", kEngineA, false, 4, 4, 12, std::nullopt, {{36, 1}}},
        {"B unlocked on Hall: index 6", kEngineB, false, 1, 6, 12, std::nullopt, {{37, 1}}},
        {"B locked on Analog: Room, sent before the lock", kEngineB, true, 1, 0, 7, 5, {{15, 5}, {37, 0}}},
        {"B locked on Plate: index 3", kEngineB, true, 8, 3, 7, std::nullopt, {{37, 0}}},
        {"B locked on Room: index 0, not sent", kEngineB, true, 5, 0, 7, std::nullopt, {{37, 0}}},
        // Nothing selected (before the first read) stays so: no engine is
        // chosen for the user.
        {"B unlocked with nothing selected", kEngineB, false, -1, -1, 12, std::nullopt, {{37, 1}}},
        {"B locked with nothing selected", kEngineB, true, -1, -1, 7, std::nullopt, {{37, 0}}},
        {"A locked with nothing selected", kEngineA, true, -1, -1, 5, std::nullopt, {{36, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new editor for each case, closed at its end, so that neither lock state nor selection
        // carries over into the next one.
        openOnPedal();
        DravmorEngineControls& controls = engineOf(*editor, c.engine);
        // The unlocking comes before the choice because `selectedBefore` counts in the list then
        // shown: index 9 does not exist among engine A's five locked entries.
        if (c.unlockedBefore) {
            flip(*controls.unlock, true);
        }
        if (c.selectedBefore >= 0) {
            choose(*controls.engine, c.selectedBefore);
        } else {
            // The opening read shows the block's engine; these cases start
            // from a choice with nothing selected.
            controls.engine->SetSelection(-1);
        }
        restart();
        // Copied after the preparation and changed only in the lock bit and, where a case says so,
        // the engine byte. Comparing whole blocks then also proves that no other byte moved.
        Bytes expected = blockOf(*editor);
        const std::size_t engineByte = c.engine == kEngineA ? 0 : 18;
        // Both locks share byte 55, and a set bit means unlocked. Unlocking A turns 0x00 into
        // 0x04, and locking it again clears that bit alone, leaving B's 0x08 as it is.
        const std::uint8_t unlockBit = c.engine == kEngineA ? 0x04 : 0x08;
        expected[55] =
            static_cast<std::uint8_t>(c.unlockedBefore ? expected[55] & ~unlockBit : expected[55] | unlockBit);
        if (c.engineCode) {
            expected[engineByte] = static_cast<std::uint8_t>(*c.engineCode);
        }

        flip(*controls.unlock, !c.unlockedBefore);
        editor->WaitForSends();

        EXPECT_EQ(controls.engine->GetSelection(), c.selectedAfter);
        EXPECT_EQ(controls.engine->GetStrings().size(), c.items);
        // With nothing selected there is no entry to name, and -1 as an index would run outside
        // the list. The block still keeps its engine in these cases, which the comparison of the
        // blocks covers.
        if (c.selectedAfter >= 0) {
            // Whatever the list, the same engine name unless it was replaced.
            const wxString shown = controls.engine->GetStrings()[static_cast<std::size_t>(c.selectedAfter)];
            EXPECT_EQ(shown, orvel::dravmor::allEngineNames()[blockOf(*editor)[engineByte]]);
        }
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(bed.sent(), reportsOf(c.sent));
        close();
    }
}

// ---- Routing ----

TEST_F(DravmorHandlers, OnlyParallelRoutingLetsTheSplitStereoAndDryLevelBeUsed) {
    openOnPedal();
    // Runs 1, 0, 1 so that both directions are seen: cascade disables the two controls, parallel
    // enables them again, and cascade disables them once more.
    for (const int selection : {1, 0, 1}) {
        SCOPED_TRACE(selection);
        choose(*editor->m_routingMode, selection);
        EXPECT_EQ(editor->m_splitStereo->IsEnabled(), selection == 0);
        EXPECT_EQ(editor->m_dryKnob->IsEnabled(), selection == 0);
        EXPECT_EQ(editor->GetAppliedRouting(), selection);
    }
}

// ---- Tap tempo ----

TEST_F(DravmorHandlers, TheTempoFieldIsHeldToItsUnitsRangeThenStoredTwiceAndSentOnce) {
    openOnPedal();
    // `typed` is what goes into the field, `shown` what the handler leaves there, `value` what is
    // stored and sent. The value must match the tempo shown, not the one typed.
    struct Case {
        const char* what;
        bool bpm;
        double typed;
        double shown;
        std::uint32_t value;
    };
    // The stored value is the time in ms times 49,152, whatever the unit. 120 BPM is 60000 / 120 =
    // 500 ms and 500 * 49,152 = 24,576,000, the same as typing 500 ms. 20 BPM is held to 24, which
    // is 2500 ms and gives 122,880,000.
    const Case cases[] = {
        {"120 BPM", true, 120, 120, 24'576'000},
        {"20 BPM held to 24", true, 20, 24, 122'880'000},
        {"1300 BPM held to 1200", true, 1300, 1200, 2'457'600},
        {"500 ms", false, 500, 500, 24'576'000},
        {"5 ms held to 10", false, 5, 10, 491'520},
        {"2600 ms", false, 2600, 2600, 127'795'200},
        // The field shows more than typing takes: the handler holds these.
        {"3000 BPM held to 1200", true, 3000, 1200, 2'457'600},
        {"5000 ms held to 2600", false, 5000, 2600, 127'795'200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (editor->m_bpm->GetValue() != c.bpm) {
            flip(*editor->m_bpm, c.bpm);
        }
        restart();

        spinTo(*editor->m_tempo, c.typed);
        editor->WaitForSends();

        EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), c.shown);
        const Bytes block = blockOf(*editor);
        // The tempo lies in the block twice as 32 bits, low byte first, at 14 and at 32. The
        // copies are 18 bytes apart, as are the two engine bytes 0 and 18. Both must change
        // together, while a single report of parameter 29 covers them.
        EXPECT_EQ(orvel::test::le32At(block, 14), c.value);
        EXPECT_EQ(orvel::test::le32At(block, 32), c.value);
        EXPECT_EQ(bed.sent(), reportsOf({{29, static_cast<std::int32_t>(c.value)}}));
    }
}

TEST_F(DravmorHandlers, TheUnitTogglesConvertTheFieldKeepZeroAndSendNothing) {
    openOnPedal();
    struct Step {
        const char* what;
        std::optional<double> field;  // set first
        bool flipMs;                  // which toggle the user clicks
        bool bpmAfter;
        double shown;
        unsigned digits;
    };
    // The steps build on each other: one without a field value starts from what the step before
    // left. Turning a unit off must turn the other on, so that exactly one is set. 120 BPM becomes
    // 60000 / 120 = 500 ms with one decimal, and 0 stays 0, as it has no reciprocal.
    const Step steps[] = {
        {"120 BPM to ms", 120, true, false, 500, 1},
        {"back to BPM", std::nullopt, false, true, 120, 2},
        {"by the BPM toggle off", std::nullopt, false, false, 500, 1},
        {"by the ms toggle off", std::nullopt, true, true, 120, 2},
        {"0 BPM to ms", 0, true, false, 0, 1},
        {"0 ms to BPM", 0, false, true, 0, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.field) {
            editor->m_tempo->SetValue(*step.field);
        }
        restart();
        // Taken after the field was set, so the comparison at the end concerns the click on the
        // toggle alone.
        const Bytes before = blockOf(*editor);

        wxtyCustomToggle& toggle = step.flipMs ? *editor->m_ms : *editor->m_bpm;
        // Clicks the toggle to its opposite state, so one line serves both for turning a unit on
        // and for turning the active one off.
        flip(toggle, !toggle.GetValue());
        editor->WaitForSends();

        EXPECT_EQ(editor->m_bpm->GetValue(), step.bpmAfter);
        EXPECT_EQ(editor->m_ms->GetValue(), !step.bpmAfter);
        EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), step.shown);
        EXPECT_EQ(editor->m_tempo->GetDigits(), step.digits);
        EXPECT_TRUE(bed.sent().empty());
        EXPECT_EQ(blockOf(*editor), before);
    }
}

TEST_F(DravmorHandlers, TapsWithinTheWindowSetTheTempoAndOthersOnlyStartASequence) {
    orvel::sim::FakeClock clock;
    // Declared after the clock and therefore destroyed before it, so the clock outlives its
    // installation. Both come before the first tap, whose time has to be the test's.
    orvel::sim::ScopedDeviceClock installed(clock);
    openOnPedal();
    flip(*editor->m_ms, true);  // ms mode
    restart();
    struct Tap {
        const char* what;
        std::chrono::milliseconds after;  // since the previous tap
        bool timerFiredBefore;            // the sequence's timer ran out first
        std::optional<double> shown;      // the field after; none: nothing sent
        std::uint32_t value = 0;
    };
    using std::chrono::milliseconds;
    // The interval runs from the previous tap alone, with no averaging: after 750 ms a tap 500 ms
    // later shows 500, not 625. An interval of 0 is no tempo and is ignored. 4 s lies outside the
    // 3000 ms window, and 1 s would lie inside it but for the timer that ended the sequence.
    const Tap taps[] = {
        {"first tap", milliseconds(0), false, std::nullopt},
        {"750 ms later", milliseconds(750), false, 750, 36'864'000},
        {"the same press seen twice", milliseconds(0), false, std::nullopt},
        {"500 ms later", milliseconds(500), false, 500, 24'576'000},
        {"4 s later: a new sequence", milliseconds(4000), false, std::nullopt},
        {"1 s later, after the timer ended the sequence", milliseconds(1000), true, std::nullopt},
        {"1 s later", milliseconds(1000), false, 1000, 49'152'000},
    };
    // Holds the last tempo shown, so a tap that sets nothing is also checked to leave the field
    // alone.
    double shown = editor->m_tempo->GetValue();
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.what);
        clock.advance(tap.after);
        if (tap.timerFiredBefore) {
            // The editor's timer event, as its one-shot timer raises it.
            wxTimer sameId(editor, orvel::dravmor::kTapTimerId);
            wxTimerEvent ended(sameId);
            editor->GetEventHandler()->ProcessEvent(ended);
        }
        const Bytes before = blockOf(*editor);
        restart();

        pressTap();

        if (tap.shown) {
            shown = *tap.shown;
            const Bytes block = blockOf(*editor);
            EXPECT_EQ(orvel::test::le32At(block, 14), tap.value);
            EXPECT_EQ(orvel::test::le32At(block, 32), tap.value);
            EXPECT_EQ(bed.sent(), reportsOf({{29, static_cast<std::int32_t>(tap.value)}}));
        } else {
            EXPECT_EQ(blockOf(*editor), before);
            EXPECT_TRUE(bed.sent().empty());
        }
        EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), shown);
    }

    // In BPM mode the field shows 60 / seconds.
    flip(*editor->m_bpm, true);
    clock.advance(std::chrono::milliseconds(250));
    pressTap();
    EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), 240);
}

// A tap or a unit switch shows the tempo the block holds even where typing
// would be held to the unit's limits: the fastest tap (1 ms) in BPM, the
// slowest (the whole 3000 ms window) in ms, and the switches between them.
TEST_F(DravmorHandlers, TapsAndUnitSwitchesShowTemposBeyondWhatTypingTakes) {
    orvel::sim::FakeClock clock;
    orvel::sim::ScopedDeviceClock installed(clock);
    openOnPedal();
    enum class Way { tap, switchUnit };
    struct Case {
        const char* what;
        Way way;
        bool bpm;                 // the unit before
        double amount;            // the tap's interval in ms, or the field's value
        // Compared as text, because the number of decimals is part of what is checked: two in BPM,
        // one in ms. A field that cut or rounded the tempo would show here as well.
        const char* text;         // the field after
        std::uint32_t value = 0;  // stored and sent by a tap
    };
    // 20 ms is 60000 / 20 = 3000 BPM, well above the 1200 that typing is held to, and stores 20 *
    // 49,152 = 983,040. 1 ms gives 60000 BPM, just the top of the field's range. The switch cases
    // leave `value` at 0, as they store nothing.
    const Case cases[] = {
        {"a 20 ms tap in BPM", Way::tap, true, 20, "3000.00", 983'040},
        {"a 1 ms tap in BPM", Way::tap, true, 1, "60000.00", 49'152},
        {"a 3000 ms tap in ms", Way::tap, false, 3000, "3000.0", 147'456'000},
        {"10 ms switched to BPM", Way::switchUnit, false, 10, "6000.00"},
        {"1 ms switched to BPM", Way::switchUnit, false, 1, "60000.00"},
        {"60000 BPM switched to ms", Way::switchUnit, true, 60000, "1.0"},
        {"20 BPM switched to ms", Way::switchUnit, true, 20, "3000.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (editor->m_bpm->GetValue() != c.bpm) {
            flip(*editor->m_bpm, c.bpm);
        }
        restart();
        const Bytes before = blockOf(*editor);

        if (c.way == Way::tap) {
            // 10 s is longer than the window, so the first tap of the pair only opens a sequence.
            // Without the pause it would be measured against the last tap of an earlier case and
            // could set a tempo of its own.
            clock.advance(std::chrono::seconds(10));  // a new sequence
            pressTap();
            clock.advance(std::chrono::milliseconds(static_cast<int>(c.amount)));
            pressTap();
        } else {
            editor->m_tempo->SetValue(c.amount);
            wxtyCustomToggle& toggle = c.bpm ? *editor->m_ms : *editor->m_bpm;
            // The toggle of the other unit is off at this point, so turning it on is always a real
            // switch.
            flip(toggle, true);
            editor->WaitForSends();
        }

        EXPECT_EQ(editor->m_tempo->GetTextValue().ToStdString(), c.text);
        if (c.way == Way::tap) {
            const Bytes block = blockOf(*editor);
            EXPECT_EQ(orvel::test::le32At(block, 14), c.value);
            EXPECT_EQ(orvel::test::le32At(block, 32), c.value);
            EXPECT_EQ(bed.sent(), reportsOf({{29, static_cast<std::int32_t>(c.value)}}));
        } else {
            // A unit switch changes how the tempo is shown, not the tempo: the block stays the
            // same and the pedal hears nothing.
            EXPECT_EQ(blockOf(*editor), before);
            EXPECT_TRUE(bed.sent().empty());
        }
    }
}

// Behind the hub the hub editor hears of an engine change (its cell shows
// the engine); of a knob it does not.
TEST_F(DravmorHandlers, BehindTheHubAnEngineChangeIsAnnouncedToTheHubEditor) {
    orvel::test::HubScene scene(263, 0, 2, kDravmorBlockSize);
    open(&scene.hub.hub(), [&](DravmorEditor& e) { scene.bind(e); });
    orvel::test::linkAsTheWindowDoes(*editor);
    std::vector<int> announced;
    // Bound after the opening and linking, so announcements made on the way there are not counted.
    // Skip lets the event go on to the handlers it would have reached without the test.
    editor->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent& event) {
        announced.push_back(event.GetInt());
        event.Skip();
    });
    // The list as the pedal's own lock state shows it after the read: an
    // entry other than the engine it runs.
    wxtyCustomChoice& engineB = *engineOf(*editor, kEngineB).engine;
    // Picks index 4, or 3 if 4 is already selected, so that the choice is a real change of engine.
    const int index = engineB.GetSelection() == 4 ? 3 : 4;
    const std::span<const char* const> names = orvel::dravmor::allEngineNames();
    const wxString entry = engineB.GetStrings()[static_cast<std::size_t>(index)];
    // The same index means different engines in the two lists: 4 is code 9 in engine B's locked
    // list and code 4 in the unlocked one. The code is therefore found by the entry's name, whose
    // position among all engine names is the code.
    const auto at = std::find_if(names.begin(), names.end(), [&](const char* name) { return entry == name; });
    ASSERT_NE(at, names.end());
    const auto code = static_cast<std::uint8_t>(at - names.begin());

    // The knob is turned before the engine is chosen; a single announcement at the end shows that
    // the knob made none.
    orvel::test::turn(*engineOf(*editor, kEngineA).time, 30);
    choose(engineB, index);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(announced, std::vector<int>{0});
    EXPECT_EQ(blockOf(*editor)[18], code);
    // Behind the hub the change has to reach the scene's slot as well as the editor's block, at
    // the same byte 18.
    EXPECT_EQ(scene.document.slot(0)->params[18], code);
    // Closed here, while the scene and the `announced` vector still exist: the editor uses the one
    // and its bound handler refers to the other, and both are locals that end with this test's
    // body, before the fixture.
    close();
}

}  // namespace
