// The Velmora editor's handlers beyond storing and sending one field, on an
// emulated 260: the delay time from the milliseconds, the beats per minute,
// the Max Delay Time and the time knob (with the readouts the knob sets while
// there is no tap value), tap tempo on the test clock, the filter labels,
// the tap 2 ratio presets, the control source with its range and minimum,
// a typed range, the mapping outlines, the hidden resend button and the
// state the editor starts in.

#include "VelmoraReadBackSupport.h"
#include "VelmoraTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "sim/FakeClock.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/statbox.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using orvel::sim::FakeClock;
using orvel::sim::Report;
using orvel::sim::ScopedDeviceClock;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::click;
using orvel::test::commandsOf;
using orvel::test::kTap500Ms;
using orvel::test::spinCustom;
using orvel::test::tapValueOf;
using orvel::test::turn;
using orvel::test::velmoraParamReport;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
namespace vm = orvel::velmora;

// Drives the editor's controls as a user would, on an emulated pedal, and checks three things
// after each action: the block the editor holds, the reports that reached the transport, and what
// the other controls show. A test opens the editor, acts through the click, turn, choose and spin
// helpers, then compares. The transport record and the edited mark build up over a test, so a loop
// over cases has to reset them between cases with forget() or load(). Sends are queued, so the
// record counts only after WaitForSends().
class VelmoraHandlers : public orvel::test::VelmoraRig {
protected:
    // The bed is a member, so it exists before this body runs. The query leaves its own reports in
    // the transport record, which is why a test that looks at the editor's first traffic clears
    // the record before building the editor.
    VelmoraHandlers() { bed.device().queryDeviceInfo(); }

    // Ends with forget(), so the reads made while opening don't count in the first sent(). The
    // ASSERT leaves this helper only; the calling test would carry on after a failure.
    void openOnPedal() {
        open(&bed.device());
        ASSERT_NE(editor->GetLink(), nullptr);
        forget();
    }
    // What was sent and marked so far is forgotten.
    void forget() {
        // The order matters: a send still queued, or a toolkit event still pending, could
        // otherwise add a report or set the edited mark after the reset and show up in the next
        // case.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        bed.transport().clearRecord();
        editor->SetPresetEdited(false);
    }
    // Waits for the queue first, so a change made just before is in the result. Reading doesn't
    // empty the record: until forget() runs, a later call returns the earlier reports too.
    std::vector<Report> sent() {
        editor->WaitForSends();
        return bed.sent();
    }
    // A block written as a preset load would, then forgotten.
    void load(const Bytes& block) {
        // Whatever the write itself sends or marks is wiped by forget(), so the block becomes the
        // starting state without leaving a trace in sent().
        editor->WriteBlock(block);
        forget();
    }

    orvel::test::Velmora260 bed{orvel::test::emulated260()};
};

// ---- Delay time ----

TEST_F(VelmoraHandlers, MillisecondsAndBeatsPerMinuteGiveTheTapValueAndShowEachOther) {
    openOnPedal();
    struct Case {
        const char* what;
        bool bpm;  // typed into the BPM spin, else the ms spin
        double typed;
        std::int32_t tapValue;
        double ms;  // shown after
        double bpmShown;
    };
    // The tap value is milliseconds times 49152: 500 ms gives 24576000, and 10 BPM is 6000 ms,
    // giving 294912000. Each spin is held to its own range, so 1 ms (60000 BPM) shows 1000 BPM and
    // 6000 ms shows 2600 ms, while the stored value keeps the full quantity.
    const Case cases[] = {
        {"500 ms", false, 500, kTap500Ms, 500, 120},
        {"120 BPM", true, 120, kTap500Ms, 500, 120},
        {"1 ms", false, 1, 49152, 1, 1000},
        // The tap value is the quantity entered; the ms spin shows what it can.
        {"10 BPM", true, 10, 294912000, 2600, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spinCustom(c.bpm ? *editor->m_bpmSpin : *editor->m_msSpin, c.typed);
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(tapValueOf(block), c.tapValue);
        // Parameter 4 carries the whole tap value in one report, whichever spin was typed into;
        // the update of the other spin must not cause a second send.
        EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(4, c.tapValue)});
        EXPECT_NEAR(editor->m_msSpin->GetValue(), c.ms, 1e-9);
        EXPECT_NEAR(editor->m_bpmSpin->GetValue(), c.bpmShown, 1e-9);
        forget();
    }
    spinCustom(*editor->m_msSpin, 500);
    const Bytes block = blockOf(*editor);
    // The value sits in bytes 3 to 6 with the lowest byte first: 24576000 is 0x01770000, stored as
    // 00 00 77 01.
    EXPECT_EQ(Bytes(block.begin() + 3, block.begin() + 7), (Bytes{0x00, 0x00, 0x77, 0x01}));
}

TEST_F(VelmoraHandlers, MaxDelayTimeStoresHundredthsAboveTheShortest) {
    openOnPedal();
    struct Case {
        double seconds;
        std::uint8_t byte;
    };
    // The byte is (seconds - 0.05) * 100, so 0.05 s is 0, 1.37 s is 132 and 2.6 s is 255, the full
    // byte. Values such as 2.05 have no exact binary form, so a conversion that truncates instead
    // of rounding may land one too low.
    const Case cases[] = {{2.6, 255}, {1.0, 95}, {2.05, 200}, {0.05, 0}, {0.06, 1}, {1.37, 132}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // From another value, so the spin changes.
        editor->m_maxTime->SetValue(c.seconds == 1.0 ? 2.0 : 1.0);
        spinCustom(*editor->m_maxTime, c.seconds);
        EXPECT_EQ(blockOf(*editor)[2], c.byte);
        EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(3, c.byte)});
        forget();
    }
}

// Engine 0, Max Delay Time 2.6 s, no tap value: the knob sets the readouts.
TEST_F(VelmoraHandlers, TheTimeKnobSetsTheReadoutsAndDropsTheTapValueUnsent) {
    openOnPedal();
    Bytes start(orvel::test::kVelmoraBlockSize, 0);
    start[2] = 255;  // 2.6 s
    start[3] = 0x00;
    start[4] = 0x00;
    start[5] = 0x77;
    start[6] = 0x01;  // a tap value of 500 ms
    struct Case {
        int knob;
        double ms;
        std::optional<double> bpm;
    };
    // Knobs 0, 100, 127 and 255 fit 10 ms plus the square of knob/255 times 2590 ms: for 127 that
    // is 0.24804 * 2590 + 10 = 652.43 ms, and 60000 / 652.43 = 91.96 BPM. The row for 99 lies off
    // that curve, so the curve can't be used to work out rows for other positions.
    const Case cases[] = {
        {255, 2600, 23.08},
        {127, 652.43, 91.96},
        {99, 401.97, std::nullopt},
        {100, 408.31, std::nullopt},
        // 60 / 0.01 s is beyond the BPM spin's range.
        {0, 10, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob);
        // Each row needs the tap value back, because the turn before it cleared it. load() also
        // empties the record, which is why this loop has no forget() of its own.
        load(start);
        ASSERT_EQ(tapValueOf(blockOf(*editor)), kTap500Ms);
        turn(*editor->m_timeKnob, c.knob);
        const Bytes block = blockOf(*editor);
        EXPECT_EQ(block[1], c.knob);
        // Zero stands for no tap value. It changes in the editor's block alone: the report checked
        // next is the knob's parameter 2, with none for parameter 4.
        EXPECT_EQ(tapValueOf(block), 0);
        EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(2, c.knob)}) << "only the knob goes";
        EXPECT_NEAR(editor->m_msSpin->GetValue(), c.ms, 0.005);
        if (c.bpm) {
            EXPECT_NEAR(editor->m_bpmSpin->GetValue(), *c.bpm, 0.005);
        }
    }
}

// While a tap value sets the time, the knob's readouts do not apply: a new
// engine or Max Delay Time leaves the ms and BPM fields alone. Without one
// they follow.
TEST_F(VelmoraHandlers, EngineAndMaxTimeMoveTheReadoutsOnlyWithoutATapValue) {
    openOnPedal();
    struct Case {
        const char* what;
        bool tapValue;
        bool engine;  // else the Max Delay Time
    };
    const Case cases[] = {
        {"engine, tap value", true, true},
        {"max time, tap value", true, false},
        {"engine, no tap value", false, true},
        {"max time, no tap value", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The zero-filled block means no tap value. The knob at 200 and the longest Max Delay Time
        // put the readouts well inside the range, so a change of engine or maximum has room to
        // move them.
        Bytes start(orvel::test::kVelmoraBlockSize, 0);
        start[1] = 200;
        start[2] = 255;
        load(start);
        // Typing 700 ms stores a tap value through the editor's own handler. The readouts are
        // captured only after this, so both kinds of case compare against what was shown just
        // before the change.
        if (c.tapValue) {
            spinCustom(*editor->m_msSpin, 700);
            forget();
        }
        const double ms = editor->m_msSpin->GetValue();
        const double bpm = editor->m_bpmSpin->GetValue();
        if (c.engine) {
            choose(*editor->m_engine, 7);  // its shortest time is 0.2 s
        } else {
            spinCustom(*editor->m_maxTime, 1.0);
        }
        editor->WaitForSends();
        if (c.tapValue) {
            // Exact comparison is intended: with a tap value the fields must not be written at
            // all, not even with a recalculated value that is nearly the same.
            EXPECT_EQ(editor->m_msSpin->GetValue(), ms);
            EXPECT_EQ(editor->m_bpmSpin->GetValue(), bpm);
        } else {
            EXPECT_NE(editor->m_msSpin->GetValue(), ms);
            EXPECT_NE(editor->m_bpmSpin->GetValue(), bpm);
        }
        // Only the engine or the Max Delay Time itself is sent; readouts that move along with it
        // are display and add no report.
        EXPECT_EQ(sent().size(), 1u);
    }
}

// ---- Tap tempo ----

TEST_F(VelmoraHandlers, TwoPressesWithinTheWindowSetTheTapValue) {
    // The fake clock has to be in place before the first press, since the interval between presses
    // is measured on it. advance() moves it without waiting, so a 3001 ms gap costs no real time.
    FakeClock clock;
    ScopedDeviceClock useClock(clock);
    openOnPedal();
    struct Press {
        FakeClock::duration after;             // since the previous press
        std::optional<std::int32_t> tapValue;  // stored and sent; none: nothing
    };
    struct Case {
        const char* what;
        std::vector<Press> presses;
    };
    // Each interval runs from the press just before: the third press 250 ms after the second gives
    // 250 * 49152 = 12288000, not a value for 750 ms. A gap of 0 ms stores nothing. A press with
    // no expected value is checked against a stored tap value of 0, so in a new case such presses
    // must come before any that sets one.
    const Case cases[] = {
        {"one press", {{0ms, std::nullopt}}},
        {"two presses 500 ms apart", {{0ms, std::nullopt}, {500ms, kTap500Ms}}},
        {"a third press sets it again", {{0ms, std::nullopt}, {500ms, kTap500Ms}, {250ms, 12288000}}},
        {"the second press after the window only arms", {{0ms, std::nullopt}, {3001ms, std::nullopt}}},
        {"armed again after the window", {{0ms, std::nullopt}, {3500ms, std::nullopt}, {500ms, kTap500Ms}}},
        {"the same press seen twice", {{0ms, std::nullopt}, {0ms, std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes start(orvel::test::kVelmoraBlockSize, 0);
        load(start);
        // Each case starts idle, as after the window.
        wxTimerEvent expired(editor->GetTapTimer());
        editor->OnTapTimer(expired);
        ASSERT_FALSE(editor->IsTapArmed());
        for (const Press& p : c.presses) {
            clock.advance(p.after);
            click(*editor->m_tapButton);
            // Every press leaves the editor armed with its timer running, including one that has
            // just set a value or came too late, so the next press can always be measured.
            EXPECT_TRUE(editor->IsTapArmed());
            EXPECT_TRUE(editor->GetTapTimer().IsRunning());
            if (p.tapValue) {
                EXPECT_EQ(tapValueOf(blockOf(*editor)), *p.tapValue);
                EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(4, *p.tapValue)});
                const double ms = *p.tapValue / 49152.0;
                EXPECT_NEAR(editor->m_msSpin->GetValue(), ms, 1e-9);
                EXPECT_NEAR(editor->m_bpmSpin->GetValue(), 60000.0 / ms, 1e-9);
            } else {
                EXPECT_EQ(tapValueOf(blockOf(*editor)), 0);
                EXPECT_TRUE(sent().empty());
            }
            forget();
        }
    }
    // The timer's end disarms: the next press measures nothing.
    wxTimerEvent expired(editor->GetTapTimer());
    editor->OnTapTimer(expired);
    EXPECT_FALSE(editor->IsTapArmed());
    // 500 ms is a gap that sets the tap value when armed, as the cases above show, so an empty
    // record here can only come from the disarming.
    clock.advance(500ms);
    click(*editor->m_tapButton);
    EXPECT_TRUE(sent().empty());
    // The last press armed the timer again; stopping it keeps it from firing while the editor is
    // torn down.
    editor->GetTapTimer().Stop();
}

// ---- Labels, ratio presets, outlines ----

TEST_F(VelmoraHandlers, AFilterKnobSetsItsOwnLabel) {
    openOnPedal();
    struct Case {
        int value;
        const char* labels[vm::kFilterKnobs];  // FilterKnob order
    };
    const Case cases[] = {
        {0, {"OFF", "OFF", "OFF", "OFF"}},
        {1, {"20219 Hz", "15952 Hz", "83 Hz", "47276 Hz"}},
        {255, {"1528 Hz", "790 Hz", "1512 Hz", "0 Hz"}},
    };
    for (const Case& c : cases) {
        for (std::size_t f = 0; f < vm::kFilterKnobs; ++f) {
            SCOPED_TRACE(std::to_string(c.value) + ", filter " + std::to_string(f));
            // Every other label shows something else first: only its own changes.
            for (std::size_t other = 0; other < vm::kFilterKnobs; ++other) {
                editor->m_filterLabels[other]->SetLabel("-");
            }
            // Starts the knob from a value other than the one under test, so the turn is a real
            // change; for 0 that is 10, for the others 0.
            editor->m_filterKnobs[f]->SetValue(c.value == 0 ? 10 : 0);
            turn(*editor->m_filterKnobs[f], c.value);
            for (std::size_t other = 0; other < vm::kFilterKnobs; ++other) {
                EXPECT_EQ(editor->m_filterLabels[other]->GetLabel(), other == f ? c.labels[f] : "-");
            }
        }
    }
}

TEST_F(VelmoraHandlers, TheTap2RatioPresetsFollowTheKnobAndSetItsByte) {
    openOnPedal();
    struct Knob {
        int value;
        int selection;
    };
    // A preset is selected only on an exact match: 32 selects the first entry, 31 selects none
    // (-1). Parameter 29 is block byte 31, because the four-byte tap value shifts the fields after
    // it.
    for (const Knob& k : {Knob{159, 6}, Knob{100, -1}, Knob{32, 0}, Knob{255, 11}, Knob{31, -1}}) {
        SCOPED_TRACE(k.value);
        turn(*editor->m_tap2Time, k.value);
        EXPECT_EQ(editor->m_tap2Ratio->GetSelection(), k.selection);
        EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(29, k.value)});
        forget();
    }
    EXPECT_EQ(editor->m_tap2Ratio->GetString(6), "Golden Ratio");

    // A preset sets the byte; the knob shows it only at the next refresh.
    turn(*editor->m_tap2Time, 100);
    forget();
    choose(*editor->m_tap2Ratio, 0);
    EXPECT_EQ(editor->m_tap2Ratio->GetString(0), "1/8");
    EXPECT_EQ(blockOf(*editor)[31], 32);
    EXPECT_EQ(sent(), std::vector<Report>{velmoraParamReport(29, 32)});
    EXPECT_EQ(editor->m_tap2Time->GetValue(), 100);
}

TEST_F(VelmoraHandlers, AMappingRowIsOutlinedWhileItsMinimumAndMaximumDiffer) {
    openOnPedal();
    load(Bytes(orvel::test::kVelmoraBlockSize, 0));
    for (std::size_t r = 0; r < vm::kMappingRows; ++r) {
        SCOPED_TRACE(r);
        // With a block of zeros both ends are 0, hence no outline. Setting the minimum to 10 makes
        // them differ, and setting the maximum to 10 makes them equal again. The minimums start at
        // byte 37 and the maximums at byte 43, one byte per row.
        wxtyStatusLabel& label = *editor->m_mappingLabels[r];
        ASSERT_FALSE(orvel::test::outlined(label));
        turn(*editor->m_mappingMin[r], 10);
        EXPECT_TRUE(orvel::test::outlined(label));
        EXPECT_EQ(blockOf(*editor)[37 + r], 10);
        EXPECT_EQ(commandsOf(sent()), Bytes{0x76}) << "the knob sends the chunk";
        forget();
        turn(*editor->m_mappingMax[r], 10);
        EXPECT_FALSE(orvel::test::outlined(label));
        EXPECT_EQ(blockOf(*editor)[43 + r], 10);
        EXPECT_EQ(commandsOf(sent()), Bytes{0x76}) << "the knob sends the chunk";
        forget();
    }
}

// ---- External control ----

TEST_F(VelmoraHandlers, TheControlSourceBringsItsRangeAndMinimumInOneChunk) {
    openOnPedal();
    struct Case {
        int source;
        Bytes bytes;  // 49-52
        double range;
        double minimum;
    };
    // Bytes 49-50 are the range and 51-52 the minimum, low byte first: C8 00 is 200, 9A 01 is 410,
    // FF 03 is 1023. Source 0 is what the loaded block already holds, and choosing it must still
    // bring its range and minimum.
    const Case cases[] = {
        {2, {0xC8, 0x00, 0x9A, 0x01}, 200, 410},
        {3, {0xFF, 0x03, 0x00, 0x00}, 1023, 0},
        {5, {0xC8, 0x00, 0x9A, 0x01}, 200, 410},
        {0, {0xFF, 0x03, 0x00, 0x00}, 1023, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        Bytes start(orvel::test::kVelmoraBlockSize, 0);
        start[36] = 0x1B;  // the toggles, destination and bit 2: kept
        load(start);
        choose(*editor->m_controlSource, c.source);
        const Bytes block = blockOf(*editor);
        // The source takes the top three bits: source 5 gives 0x1B | 0xA0 = 0xBB, with the lower
        // five bits untouched.
        EXPECT_EQ(block[36], 0x1B | c.source << 5);
        EXPECT_EQ(Bytes(block.begin() + 49, block.begin() + 53), c.bytes);
        EXPECT_EQ(editor->m_controlRange->GetValue(), c.range);
        EXPECT_EQ(editor->m_controlMin->GetValue(), c.minimum);
        const std::vector<Report> reports = sent();
        ASSERT_EQ(reports.size(), 1u) << "one chunk";
        // 0x24 is 36 and 0x11 is 17: the chunk starts at block byte 36 and covers 17 bytes, to
        // byte 52. The source, range and minimum therefore travel together and need one report,
        // not three.
        EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + 4), (Bytes{0x76, 0x02, 0x24, 0x11}));
        EXPECT_TRUE(std::equal(block.begin() + 36, block.begin() + 53, reports[0].begin() + 4));
    }
}

// Enter in the range's text: a number is committed as a change of the
// control; anything else puts the value back and nothing goes.
TEST_F(VelmoraHandlers, ANumberTypedIntoTheRangeIsCommittedAndLettersAreNot) {
    openOnPedal();
    wxSpinCtrlDouble& range = *editor->m_controlRange;
    // Puts the text in the field, then raises the Enter event by hand with the control as its
    // source. The flush lets any follow-up event run before the caller looks at the result.
    auto enter = [&](const char* text) {
        range.SetValue(text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, range.GetId());
        event.SetEventObject(&range);
        event.SetString(text);
        range.GetEventHandler()->ProcessEvent(event);
        orvel::test::flushToolkitEvents();
    };
    enter("512");
    Bytes block = blockOf(*editor);
    EXPECT_EQ(block[49], 0x00);
    EXPECT_EQ(block[50], 0x02);
    EXPECT_EQ(range.GetValue(), 512);
    std::vector<Report> reports = sent();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + 4), (Bytes{0x76, 0x02, 0x24, 0x11}));
    // The chunk's data begins after four header bytes at block byte 36, so byte 49 is data byte
    // 13. 512 is 0x0200: low byte 0x00, then 0x02.
    EXPECT_EQ(reports[0][4 + 13], 0x00);
    EXPECT_EQ(reports[0][4 + 14], 0x02);
    forget();

    enter("abc");
    EXPECT_EQ(range.GetValue(), 512);
    EXPECT_EQ(range.GetTextValue(), "512");
    EXPECT_EQ(blockOf(*editor), block);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
}

// ---- The hidden resend button ----

TEST_F(VelmoraHandlers, TheHiddenButtonResendsTheBlockOnlyToThePedalItself) {
    openOnPedal();
    const Bytes sound = orvel::test::velmoraSound(4);
    load(sound);
    // load() may already have written the sound to the pedal, so its buffer is zeroed here;
    // finding the sound there afterwards proves that the click sent it. The whole block takes two
    // chunk reports.
    bed.emulator().setEditBuffer(Bytes(orvel::test::kVelmoraBlockSize, 0));
    click(*editor->m_sendBlockButton);
    EXPECT_EQ(commandsOf(sent()), (Bytes{0x76, 0x76}));
    EXPECT_EQ(bed.emulator().editBuffer(), sound);
    EXPECT_FALSE(editor->IsPresetEdited()) << "a resend is not an edit";
}

TEST_F(VelmoraHandlers, TheHiddenButtonSendsNothingBehindTheHubOrOffline) {
    {
        SCOPED_TRACE("behind the hub");
        orvel::test::HubScene scene(260, 1, 2, orvel::test::kVelmoraBlockSize);
        open(&scene.hub.hub(), [&](TY260_Velmora_Editor& e) { scene.bind(e); });
        editor->WaitForSends();
        scene.hub.transport().clearRecord();
        scene.document.setModified(false);
        click(*editor->m_sendBlockButton);
        editor->WaitForSends();
        EXPECT_TRUE(scene.hub.sent().empty());
        EXPECT_FALSE(scene.document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
        // The scene is local to this block, so the editor bound to it has to go first. Destroy()
        // may only schedule the deletion, and ProcessIdle() carries it out. The pointers are
        // cleared so that nothing reaches the old window before the next open.
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
    {
        SCOPED_TRACE("offline");
        open(nullptr);
        const Bytes before = blockOf(*editor);
        click(*editor->m_sendBlockButton);
        editor->WaitForSends();
        EXPECT_EQ(blockOf(*editor), before);
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

// ---- The start ----

TEST_F(VelmoraHandlers, TheEditorStartsWithItsShownDefaultsAndSendsNothing) {
    // Drops the reports of the fixture's device query, so that what is checked below is the
    // editor's own traffic. This test and the next call construct() themselves and skip
    // openOnPedal(), whose forget() would wipe the reads and the edited mark they examine.
    bed.transport().clearRecord();
    construct(&bed.device(), 30260);
    frame->SetClientSize(1600, 1200);
    frame->Raise();
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    // Focus arrives through the window system some time after Raise(), so it is waited for rather
    // than checked once.
    EXPECT_TRUE(orvel::test::waitForToolkit([&] { return editor->m_timeKnob->HasFocus(); }))
        << "the focus is on the time knob";

    // Only the constructor's read.
    const std::vector<std::uint8_t> sentCommands = commandsOf(bed.sent());
    // A set, because the read may take several reports; what counts is that no other command
    // appears among them.
    const std::set<std::uint8_t> commands(sentCommands.begin(), sentCommands.end());
    EXPECT_EQ(commands, std::set<std::uint8_t>{0x75});
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_FALSE(editor->IsTapArmed());
    EXPECT_EQ(editor->GetTapTimer().GetId(), vm::kTapTimerId);
    for (wxStaticBox* box : editor->m_groupBoxes) {
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(box->GetLabel().ToStdString());
        EXPECT_EQ(box->GetFont().GetPointSize(), 12);
    }
    for (wxSpinCtrlDouble* spin : {editor->m_controlRange, editor->m_controlMin}) {
        EXPECT_EQ(spin->GetDigits(), 0u);
        EXPECT_EQ(spin->GetIncrement(), 1);
    }
}

// Created without a pedal, nothing is read and the block is zero while the
// time band shows its defaults.
TEST_F(VelmoraHandlers, OfflineTheBlockIsZeroAndTheTimeBandShowsItsDefaults) {
    construct(nullptr);
    // The shown defaults are not in the block: the spins read 2.6 s, 500 ms and a range of 1023
    // while their bytes are all zero. Filling the controls must therefore not store anything.
    EXPECT_EQ(blockOf(*editor), Bytes(orvel::test::kVelmoraBlockSize, 0));
    EXPECT_NEAR(editor->m_maxTime->GetValue(), 2.6, 1e-9);
    EXPECT_EQ(editor->m_msSpin->GetValue(), 500);
    EXPECT_EQ(editor->m_bpmSpin->GetValue(), 120);
    EXPECT_EQ(editor->m_controlRange->GetValue(), 1023);
    EXPECT_EQ(editor->m_controlMin->GetValue(), 0);
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace
