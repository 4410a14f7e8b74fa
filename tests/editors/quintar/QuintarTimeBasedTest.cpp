// The "Time Based Effects" group: what each control sends on both paths and
// offline, the effect-type words and the delay read-out, the panel switch's
// spaced words, the curves of the modulation noise and the feedback filters,
// the grunge and hold words, the start states (hold toggles greyed out for
// good), the refresh from the pedal's block and the group's layout.

#include "QuintarTestRig.h"
#include "editors/quintar/QuintarSections.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using quintar::Sequence;
using Stream = std::vector<std::string>;

std::uint32_t E(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

// The one-pole coefficient at 24 kHz, written out here on its own.
double onePoleAt24k(double hertz) {
    // The corner frequency as an angle per sample. At 1000 Hz it is about 0.2618 rad, and cos / (1
    // + sin) = 0.9659 / 1.2588 gives 0.7673.
    const double w = hertz * 6.28318530718 / 24000.0;
    // The result falls as the corner rises: it passes zero at 6000 Hz, a quarter of the rate, and
    // reaches -1 at 12000 Hz, where the cosine is -1 and the sine 0. The divisor stays at 1 or
    // more for corners from 0 to 12000 Hz, so the division holds over the range the knobs use.
    return std::cos(w) / (1.0 + std::sin(w));
}

// These two helpers give the expected stream of a single command in the same text form as
// stream(). Tests compare whole streams, so an additional send fails just as a wrong or absent one
// does.
Stream dspStream(int index, std::uint32_t word) { return streamOf(Sequence().dsp(index, word)); }
Stream userStream(int parameter, int value) { return streamOf(Sequence().user(parameter, value)); }

// Window ids of the group, which run from this one to 25432. They have to agree with the ids in
// timeBasedRows(), and OneBindingPerHandler checks that each row stays inside this span.
constexpr int kPanel = 25402;
constexpr int kTimeBasedType = 25403;
constexpr int kDensity = 25404;
constexpr int kDelay = 25407;
constexpr int kEnable = 25410;
constexpr int kModRate = 25412;
constexpr int kInput = 25419;
// The hold toggles are consecutive: Hold itself here, then In, EQ, Dist, Diff and Mod from 25428
// to 25432. Several loops walk that range by number, so a new id put in between would be taken for
// a hold toggle.
constexpr int kHold = 25427;

class QuintarTimeBased : public QuintarRig {
protected:
    wxString readout() {
        // The read-out has to be looked up by its remembered name, since its window id is
        // wxID_STATIC, which it shares with the captions. A null or wrongly typed window yields a
        // text that no expectation matches, so the test fails with a readable message and does not
        // crash.
        auto* label = dynamic_cast<wxtyStatusLabel*>(editor->RememberedWindow("tb_delay_readout"));
        return label != nullptr ? label->GetLabel() : wxString("(no read-out)");
    }

    // Every row of the group: the user's action, then what the pedal gets
    // with the box ticked and unticked. `editsTicked`: the ticked send is a
    // user-control parameter (the preset is marked edited).
    struct Case {
        const char* what;
        // The action captures the fixture's this pointer, so a Case must not outlive the test that
        // built it.
        std::function<void()> act;
        // Expected with the box ticked. Controls that have a user-control parameter send it here;
        // the others, such as Density or Grunge, have none and send their DSP word on both paths.
        Stream ticked;
        Stream unticked;
        bool editsTicked;
        // False by default, because a direct DSP write leaves the preset unedited. Only the Mod
        // Rate range ends set it: they send user parameters 81 and 82 even when unticked, so they
        // mark the preset edited on both paths.
        bool editsUnticked = false;
    };

    // The rows run in order on one editor, and state carries over from row to row. The panel is
    // switched on first and off last, and paired rows leave the start state before returning to
    // it: Density goes High then Low, Enable off then on. The hold rows act on toggles that are
    // greyed out, so they rely on flipToggle reaching the handler of a disabled control.
    std::vector<Case> everyRow() {
        // Switching on takes three words with a pause of 50 between them, and the order and pauses
        // are part of the expectation. Word 225 goes last: 0 is its value for on, and the "panel
        // off" row expects 0x800000 in that word alone, without pauses.
        const Stream switchOn = streamOf(Sequence().dsp(152, 0x800000).pause(50).dsp(194, 0).pause(50).dsp(225, 0));
        const Stream pingPong =
            streamOf(Sequence().dsp(197, 2).dsp(220, 0x800000).dsp(198, 1).dsp(212, 1).dsp(221, 0).dsp(201, 0x800000));
        // A type change writes the same six words in the same order for both types tested, and
        // only the values differ. The last one, 0x0CCCCC, is 0.1 in the fixed-point format with
        // the fraction cut off, where Ping-Pong has 0x800000, or 1.0.
        const Stream flanger = streamOf(
            Sequence().dsp(197, 0).dsp(220, 0x800000).dsp(198, 0).dsp(212, 0).dsp(221, 0x800000).dsp(201, 0x0CCCCC));
        // The High Cut knob runs backwards: its top position, 254, is the lowest corner, 1000 Hz,
        // and position 0 is 12000 Hz.
        const double highCut254 = onePoleAt24k(1000.0);
        // The low-cut frequency knob runs forwards, from 100 Hz at 0 to 2500 Hz at 254. It has no
        // user parameter, so its row expects this word on both paths.
        const double lowFreq254 = onePoleAt24k(2500.0);
        return {
            {"panel on", [this] { switchPanel(kPanel, true); }, userStream(72, 1), switchOn, true},
            {"type Ping-Pong", [this] { chooseItem(kTimeBasedType, 0); }, userStream(73, 0), pingPong, true},
            {"type Flanger", [this] { chooseItem(kTimeBasedType, 3); }, userStream(73, 3), flanger, true},
            {"density High", [this] { chooseItem(kDensity, 1); }, dspStream(195, 0x800000), dspStream(195, 0x800000),
             false},
            {"density Low", [this] { chooseItem(kDensity, 0); }, dspStream(195, 0), dspStream(195, 0), false},
            {"mix", [this] { turnKnob(25405, 200); }, userStream(74, 200), dspStream(222, E(200.0 / 254)), true},
            {"level", [this] { turnKnob(25406, 126); }, userStream(75, 126),
             dspStream(224, E(0.25 + 0.75 * 126 / 127.0)), true},
            {"delay", [this] { turnKnob(kDelay, 100); }, userStream(76, 100), dspStream(199, E(100.0 / 254)), true},
            {"feedback", [this] { turnKnob(25408, 50); }, userStream(77, 50), dspStream(209, E(50.0 / 254)), true},
            {"diffusion", [this] { turnKnob(25409, 30); }, userStream(78, 30), dspStream(200, E(30.0 / 254)), true},
            {"enable off", [this] { flipToggle(kEnable, false); }, dspStream(202, 0x800000), dspStream(202, 0x800000),
             false},
            {"enable on", [this] { flipToggle(kEnable, true); }, dspStream(202, 0), dspStream(202, 0), false},
            {"mod depth", [this] { turnKnob(25411, 127); }, userStream(79, 127), dspStream(210, 153600), true},
            {"mod rate value",
             [this] { moveRange(kModRate, ControlKind::rangeValue, 90); },
             userStream(80, 90),
             {},
             true},
            {"mod rate start", [this] { moveRange(kModRate, ControlKind::rangeStart, 20); }, userStream(81, 20),
             userStream(81, 20), true, true},
            {"mod rate end", [this] { moveRange(kModRate, ControlKind::rangeEnd, 200); }, userStream(82, 200),
             userStream(82, 200), true, true},
            {"shape", [this] { chooseItem(25413, 3); }, userStream(83, 3), dspStream(93, 3), true},
            {"mod noise", [this] { turnKnob(25414, 127); }, userStream(84, 127), dspStream(95, E(0.8375)), true},
            {"PN speed", [this] { spinTo(25415, 0.5); }, dspStream(95, E(0.8375)), dspStream(95, E(0.8375)), false},
            {"PN depth", [this] { spinTo(25416, 0.25); }, dspStream(96, E(0.25)), dspStream(96, E(0.25)), false},
            {"WF ratio", [this] { spinTo(25417, 10); }, dspStream(99, 0x5000000), dspStream(99, 0x5000000), false},
            {"WF mix", [this] { spinTo(25418, 0.75); }, dspStream(100, E(0.75)), dspStream(100, E(0.75)), false},
            {"input stereo", [this] { chooseItem(kInput, 1); }, dspStream(236, 0x800000), dspStream(236, 0x800000),
             false},
            {"input ladder", [this] { chooseItem(kInput, 0); }, dspStream(236, 0), dspStream(236, 0), false},
            {"high cut", [this] { turnKnob(25420, 254); }, userStream(85, 254), dspStream(214, E(highCut254)), true},
            {"low-cut freq", [this] { turnKnob(25421, 254); }, dspStream(215, E(lowFreq254)),
             dspStream(215, E(lowFreq254)), false},
            {"low-cut gain", [this] { turnKnob(25422, 0); }, userStream(86, 0), dspStream(216, E(-0.9)), true},
            {"distortion", [this] { turnKnob(25423, 127); }, userStream(87, 127), dspStream(217, 0x400000), true},
            {"crinkle depth", [this] { turnKnob(25424, 127); }, userStream(88, 127), dspStream(219, 256000), true},
            {"crinkle rate", [this] { turnKnob(25425, 254); }, userStream(89, 254), dspStream(218, 847), true},
            {"grunge", [this] { turnKnob(kGrunge, 37); }, dspStream(211, 0x9400), dspStream(211, 0x9400), false},
            {"hold on", [this] { flipToggle(kHold, true); }, dspStream(203, E(1.002)), dspStream(203, E(1.002)), false},
            {"hold off", [this] { flipToggle(kHold, false); }, dspStream(203, E(-0.002)), dspStream(203, E(-0.002)),
             false},
            {"hold In off", [this] { flipToggle(25428, false); }, dspStream(204, 0x800000), dspStream(204, 0x800000),
             false},
            {"hold In on", [this] { flipToggle(25428, true); }, dspStream(204, 0), dspStream(204, 0), false},
            {"hold EQ off", [this] { flipToggle(25429, false); }, dspStream(205, 0x800000), dspStream(205, 0x800000),
             false},
            {"hold Dist off", [this] { flipToggle(25430, false); }, dspStream(206, 0x800000), dspStream(206, 0x800000),
             false},
            {"hold Diff off", [this] { flipToggle(25431, false); }, dspStream(207, 0x800000), dspStream(207, 0x800000),
             false},
            {"hold Mod off", [this] { flipToggle(25432, false); }, dspStream(208, 0x800000), dspStream(208, 0x800000),
             false},
            {"panel off", [this] { switchPanel(kPanel, false); }, userStream(72, 0), dspStream(225, 0x800000), true},
        };
    }

    // Plays the whole table on one path. The box is set once before the loop, because both the
    // stream and the edited flag depend on it.
    void runEveryRow(bool ticked) {
        useUserControls(ticked);
        for (const Case& c : everyRow()) {
            SCOPED_TRACE(c.what);
            // The edited flag would otherwise stay set from an earlier row, and a row that must
            // leave the preset unedited could not be told apart. The stream is emptied for the
            // same reason.
            editor->SetPresetEdited(false);
            clearStream();
            c.act();
            EXPECT_EQ(stream(), ticked ? c.ticked : c.unticked);
            EXPECT_EQ(editor->IsPresetEdited(), ticked ? c.editsTicked : c.editsUnticked);
        }
    }

    // The fixture owns the emulated pedal and construct() is given its address. Tests of the
    // offline case pass nullptr instead and leave this member unused.
    Emulated253 pedal;
};

TEST_F(QuintarTimeBased, EveryRowSendsItsPathTicked) {
    construct(&pedal);
    runEveryRow(true);
}

TEST_F(QuintarTimeBased, EveryRowSendsItsWordsUnticked) {
    construct(&pedal);
    runEveryRow(false);
}

TEST_F(QuintarTimeBased, OfflineEveryRowSendsNothing) {
    construct(nullptr);
    // Both paths are tried, since each has its own sends to suppress. Without a pedal even the
    // rows with editsTicked or editsUnticked must leave the preset unedited.
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (const Case& c : everyRow()) {
            SCOPED_TRACE(c.what);
            clearStream();
            c.act();
            EXPECT_EQ(stream(), Stream{});
            EXPECT_FALSE(editor->IsPresetEdited());
        }
    }
}

TEST_F(QuintarTimeBased, DelayReadOutFollowsTypeAndKnob) {
    construct(&pedal);
    useUserControls(false);
    // The start text stands although the Delay knob already starts at 254: the time appears only
    // once a handler has run.
    EXPECT_EQ(readout(), "Delay Time");
    struct Row {
        int type;
        double delay;
        const char* shown;
    };
    // The type sets the full-scale time and the number of decimals: type 4 shows two, so zero
    // reads "0.00ms" there and "0.0ms" for the others listed. Type 7 at 127, half of 254, reads
    // 28.5ms.
    for (const Row& row : {Row{0, 254, "288.0ms"}, Row{4, 254, "0.30ms"}, Row{6, 254, "72.0ms"}, Row{2, 254, "43.0ms"},
                           Row{7, 127, "28.5ms"}, Row{4, 0, "0.00ms"}, Row{6, 0, "0.0ms"}, Row{1, 0, "0.0ms"}}) {
        SCOPED_TRACE(row.shown);
        // Either handler sets the read-out: the type with the knob standing,
        // the knob with the type standing.
        turnKnob(kDelay, row.delay);
        chooseItem(kTimeBasedType, row.type);
        EXPECT_EQ(readout(), row.shown);
        // A detour through another type changes the text first, so the last expectation cannot
        // pass on what the previous step left behind. Type 4 detours through 0 because choosing 4
        // again would leave the text as it was.
        chooseItem(kTimeBasedType, row.type == 4 ? 0 : 4);
        // The selection is put back directly on the control, not through chooseItem, so the
        // following knob turn has to write the text from the type it finds selected.
        control<wxtyCustomChoice>(kTimeBasedType).SetSelection(row.type);
        turnKnob(kDelay, row.delay);
        EXPECT_EQ(readout(), row.shown);
    }
}

TEST_F(QuintarTimeBased, TickedTypeAndDelayLeaveTheReadOut) {
    construct(&pedal);
    useUserControls(false);
    turnKnob(kDelay, 254);
    // Type 6 is selected from the start, so turning the knob alone is enough to show its
    // full-scale 72.0ms.
    EXPECT_EQ(readout(), "72.0ms");
    useUserControls(true);
    clearStream();
    chooseItem(kTimeBasedType, 0);
    turnKnob(kDelay, 0);
    EXPECT_EQ(stream(), streamOf(Sequence().user(73, 0).user(76, 0)));
    // Type 0 with the knob at 0 would read 0.0ms on the unticked path. The old text proves that
    // the ticked path sends its parameters without touching the read-out.
    EXPECT_EQ(readout(), "72.0ms");
}

// Having no pedal suppresses the sends but not the display: the read-out is still worked out from
// the type and the knob, here type 4 at full scale.
TEST_F(QuintarTimeBased, OfflineReadOutStillChanges) {
    construct(nullptr);
    useUserControls(false);
    chooseItem(kTimeBasedType, 4);
    turnKnob(kDelay, 254);
    EXPECT_EQ(readout(), "0.30ms");
}

TEST_F(QuintarTimeBased, NoSelectionWritesNothing) {
    construct(&pedal);
    useUserControls(false);
    turnKnob(kDelay, 254);
    clearStream();
    // A selection of -1 has no entry in the type or density tables, so the unticked handlers must
    // leave both the stream and the read-out alone.
    chooseItem(kTimeBasedType, -1);
    chooseItem(kDensity, -1);
    EXPECT_EQ(stream(), Stream{});
    EXPECT_EQ(readout(), "72.0ms");
    // The delay still goes, without a read-out.
    turnKnob(kDelay, 127);
    // The word depends on the knob alone, 127 / 254 = 0.5 or 0x400000, so it can be sent without a
    // type. The time needs the type's full scale, so the text stays at 72.0ms.
    EXPECT_EQ(stream(), dspStream(199, 0x400000));
    EXPECT_EQ(readout(), "72.0ms");
    // The input without a selection is the stereo input.
    clearStream();
    chooseItem(kInput, -1);
    EXPECT_EQ(stream(), dspStream(236, 0x800000));
    // Ticked, the type without a selection goes as 0xFFFF.
    useUserControls(true);
    clearStream();
    chooseItem(kTimeBasedType, -1);
    // The ticked path passes the selection on unchecked: -1 taken as 16 bits is 65535.
    EXPECT_EQ(stream(), Stream{"user 73 65535 0"});
}

// Each row turns one knob on the unticked path and expects exactly one DSP word. End points and
// middle positions are both used, since a curve can match at its ends and still have the wrong
// shape between them.
TEST_F(QuintarTimeBased, CurvesAtTheirNamedPoints) {
    construct(&pedal);
    useUserControls(false);
    struct Row {
        const char* what;
        int id;
        double value;
        int index;
        std::uint32_t word;
    };
    // Level has two straight parts that meet at 127: 0.25 to 1.0 below and 1.0 to 4.0 above, hence
    // the rows for 126 and 128. The filter knobs are exponential: High Cut at 64 is 1000 *
    // 12^(190/254), about 6416 Hz, and the low-cut frequency at 64 is about 225 Hz. Gain at 176 is
    // about -6.1 dB of a 20 dB range, giving about -0.507. Crinkle rate runs from 8 to 847, and
    // its midpoint 427.5 goes as 427. Grunge is the knob value times 1024, so 50 gives 0xC800.
    const Row rows[] = {
        {"level 0", 25406, 0, 224, 0x200000},
        {"level 127", 25406, 127, 224, 0x800000},
        {"level 254", 25406, 254, 224, 0x2000000},
        {"level 126", 25406, 126, 224, E(0.25 + 0.75 * 126.0 / 127.0)},
        {"level 128", 25406, 128, 224, E(1.0 + 3.0 * (128.0 / 127.0 - 1.0))},
        {"mod noise 0", 25414, 0, 95, 0},
        {"mod noise 254", 25414, 254, 95, 0x800000},
        {"high cut 0", 25420, 0, 214, E(-1.0)},
        {"high cut 64", 25420, 64, 214, E(onePoleAt24k(1000.0 * std::pow(12.0, 190.0 / 254.0)))},
        {"low freq 0", 25421, 0, 215, E(onePoleAt24k(100.0))},
        {"low freq 64", 25421, 64, 215, E(onePoleAt24k(100.0 * std::pow(25.0, 64.0 / 254.0)))},
        {"low gain 254", 25422, 254, 216, 0},
        {"low gain 176", 25422, 176, 216, E(-(1.0 - std::pow(10.0, (1.0 - 176.0 / 254.0) * -20.0 / 20.0)))},
        {"crinkle depth 254", 25424, 254, 219, 512000},
        {"crinkle rate 0", 25425, 0, 218, 8},
        {"crinkle rate 127", 25425, 127, 218, 427},
        {"grunge 0", kGrunge, 0, 211, 0},
        {"grunge 50", kGrunge, 50, 211, 0xC800},
        {"grunge 100", kGrunge, 100, 211, 0x19000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        clearStream();
        turnKnob(row.id, row.value);
        EXPECT_EQ(stream(), dspStream(row.index, row.word));
    }
    // The named figures themselves.
    EXPECT_NEAR(0.25 + 0.75 * 126.0 / 127.0, 0.9941, 5e-5);
    // These checks use the test's own formulas, not the editor. They tie the expected words above
    // to plain decimal figures, so a slip in a formula shows up here.
    EXPECT_NEAR(1.0 + 3.0 * (128.0 / 127.0 - 1.0), 1.0236, 5e-5);
    EXPECT_NEAR(onePoleAt24k(1000.0), 0.767327, 5e-7);
    EXPECT_NEAR(onePoleAt24k(100.0), 0.974157, 5e-7);
    EXPECT_NEAR(onePoleAt24k(2500.0), 0.493145, 5e-7);
    EXPECT_EQ(E(-1.0), 0xF800000u);
}

TEST_F(QuintarTimeBased, ModNoiseKnobAndSpeedFieldShareTheirWord) {
    construct(&pedal);
    useUserControls(false);
    turnKnob(25414, 127);
    // Copied before the stream is cleared, to be compared with what the spin field sends.
    const Stream knob = stream();
    clearStream();
    spinTo(25415, 0.5);
    EXPECT_EQ(stream(), knob);
    // Equality alone would also hold if both controls sent the same wrong thing, so the shared
    // stream is checked against the known word as well.
    EXPECT_EQ(knob, dspStream(95, E(0.8375)));
}

TEST_F(QuintarTimeBased, StartStates) {
    construct(&pedal);
    auto& panel = control<wxtyCustomPanel>(kPanel);
    EXPECT_FALSE(panel.IsOn());
    // Type 6 is Reverb in the list that GroupLayout expects, and it decides the 72.0ms the
    // read-out tests see at full knob.
    EXPECT_EQ(control<wxtyCustomChoice>(kTimeBasedType).GetSelection(), 6);
    EXPECT_EQ(control<wxtyCustomChoice>(kDensity).GetSelection(), 0);
    EXPECT_EQ(control<wxtyCustomChoice>(25413).GetSelection(), 0);
    EXPECT_EQ(control<wxtyCustomChoice>(kInput).GetSelection(), 0);
    EXPECT_TRUE(control<wxtyCustomToggle>(kEnable).GetValue());
    EXPECT_EQ(readout(), "Delay Time");
    EXPECT_EQ(control<wxtyRangeKnob>(kModRate).GetValue(), 64);
    EXPECT_EQ(control<wxtyRangeKnob>(kModRate).GetRangeStart(), 0);
    EXPECT_EQ(control<wxtyRangeKnob>(kModRate).GetRangeEnd(), 254);
    EXPECT_EQ(control<wxtyColorKnob>(kDelay).GetValue(), 254);
    EXPECT_EQ(control<wxtyCustomSpin>(25417).GetValue(), 10);
    EXPECT_FALSE(control<wxtyCustomToggle>(kHold).GetValue());
    for (int id = 25428; id <= 25432; ++id) {
        EXPECT_TRUE(control<wxtyCustomToggle>(id).GetValue()) << id;
    }
    // Covers Hold and its five companions. The label tells which step a failure belongs to, since
    // the same check runs three times.
    const auto holdsDisabled = [this](const char* when) {
        for (int id = kHold; id <= 25432; ++id) {
            EXPECT_FALSE(control<wxtyCustomToggle>(id).IsEnabled()) << id << " " << when;
        }
    };
    holdsDisabled("after construction");
    // The user's switch: on, off and on again; the hold toggles stay grey
    // while the other controls come back.
    switchPanel(kPanel, true);
    // The Enable and Grunge checks that follow are the counterpart: they prove that the switch
    // does enable the group, so the grey hold toggles are an exception and not a switch that did
    // nothing.
    holdsDisabled("panel on");
    EXPECT_TRUE(control<wxtyCustomToggle>(kEnable).IsEnabled());
    EXPECT_TRUE(control<wxtyColorKnob>(kGrunge).IsEnabled());
    switchPanel(kPanel, false);
    switchPanel(kPanel, true);
    holdsDisabled("panel off and on");
    EXPECT_TRUE(control<wxtyCustomToggle>(kEnable).IsEnabled());
}

// The pedal's block, bytes 72 to 89, through a poll.
TEST_F(QuintarTimeBased, RefreshShowsBytes72To89) {
    construct(&pedal);
    useUserControls(false);
    // States that have no byte and must stay.
    chooseItem(kDensity, 1);
    // Each of these settings differs from its start state, so a refresh that reset them to their
    // defaults would be noticed.
    flipToggle(kEnable, false);
    chooseItem(kInput, 1);
    turnKnob(25421, 33);
    spinTo(25417, 2.5);
    turnKnob(kGrunge, 12);
    turnKnob(kDelay, 254);
    // Kept for later: type 6 at 254 reads 72.0ms. The block brings type 2 and delay 30, so a
    // refresh that recomputed the text would change it.
    const wxString shown = readout();

    std::vector<std::uint8_t> block(TY253_Quintar_Editor::kBlockSize, 0);
    // The offset of a byte in the block equals the user parameter number: byte 73 is the type, 76
    // the delay, 80 to 82 the Mod Rate value, start and end. Every value differs from its
    // control's start value, so a byte that is not shown cannot pass unnoticed.
    const std::uint8_t bytes[] = {1, 2, 10, 20, 30, 40, 50, 60, 100, 40, 210, 4, 70, 80, 90, 110, 120, 130};
    for (std::size_t i = 0; i < std::size(bytes); ++i) {
        block[72 + i] = bytes[i];
    }
    pedal.emulator().setEditBuffer(block);
    // The counter is stepped along with the new block, which is how the pedal announces that a
    // different preset is in place.
    pedal.emulator().setPresetChangeCounter(pedal.emulator().presetChangeCounter() + 1);
    // Drops what the settings above have sent, so the last check in this test sees only the
    // traffic of the poll.
    clearStream();
    // The poll runs on a thread of its own, so its result reaches the controls apart from this
    // call. Joining the thread does not mean that the controls have been updated yet.
    std::thread poll([this] { editor->ReadDevicePreset(); });
    poll.join();
    // The panel starts off and byte 72 turns it on, so its switch is the sign that the refresh has
    // arrived. The assertion stops the test here, since the comparisons below mean nothing without
    // it.
    ASSERT_TRUE(waitForToolkit([this] { return control<wxtyCustomPanel>(kPanel).IsOn(); }));
    // Lets any updates still queued behind the panel switch finish before the values are read.
    flushToolkitEvents();

    // Setting the type from the block must not act like a user's choice, which would send words
    // and rewrite the read-out. The checks on the text and the stream further down depend on this.
    EXPECT_EQ(control<wxtyCustomChoice>(kTimeBasedType).GetSelection(), 2);
    struct Knob {
        int id;
        double value;
    };
    for (const Knob& k :
         {Knob{25405, 10}, Knob{25406, 20}, Knob{kDelay, 30}, Knob{25408, 40}, Knob{25409, 50}, Knob{25411, 60},
          Knob{25414, 70}, Knob{25420, 80}, Knob{25422, 90}, Knob{25423, 110}, Knob{25424, 120}, Knob{25425, 130}}) {
        EXPECT_EQ(control<wxtyColorKnob>(k.id).GetValue(), k.value) << k.id;
    }
    auto& rate = control<wxtyRangeKnob>(kModRate);
    EXPECT_EQ(rate.GetValue(), 100);
    EXPECT_EQ(rate.GetRangeStart(), 40);
    EXPECT_EQ(rate.GetRangeEnd(), 210);
    EXPECT_EQ(control<wxtyCustomChoice>(25413).GetSelection(), 4);
    // Untouched.
    EXPECT_EQ(readout(), shown);
    EXPECT_EQ(control<wxtyCustomChoice>(kDensity).GetSelection(), 1);
    EXPECT_FALSE(control<wxtyCustomToggle>(kEnable).GetValue());
    EXPECT_EQ(control<wxtyCustomChoice>(kInput).GetSelection(), 1);
    EXPECT_EQ(control<wxtyColorKnob>(25421).GetValue(), 33);
    EXPECT_EQ(control<wxtyCustomSpin>(25417).GetValue(), 2.5);
    EXPECT_EQ(control<wxtyColorKnob>(kGrunge).GetValue(), 12);
    for (int id = 25428; id <= 25432; ++id) {
        EXPECT_TRUE(control<wxtyCustomToggle>(id).GetValue()) << id;
    }
    // The refresh sent nothing but the poll's own reads.
    for (const std::string& step : stream()) {
        // rfind with position 0 can match only at the start, so this is a prefix test: "read 5"
        // would pass, while any "user" or "dsp" step fails.
        EXPECT_TRUE(step == "info" || step.rfind("read ", 0) == 0) << step;
    }
}

// One binding per handler: 14 in the first row (three on the Mod Rate
// knob), 12 for the noise, filters and crinkle, 7 for grunge and hold.
TEST(QuintarTimeBasedRows, OneBindingPerHandler) {
    int bound = 0;
    int onModRate = 0;
    for (const quintar::ControlRow& row : quintar::timeBasedRows()) {
        EXPECT_TRUE(row.id >= kPanel && row.id <= 25432) << row.id;
        EXPECT_TRUE(quintar::rowIsBound(row)) << row.id;
        // Counts only bound rows, so an unbound one fails both its own check and the total.
        bound += quintar::rowIsBound(row) ? 1 : 0;
        onModRate += row.id == kModRate ? 1 : 0;
    }
    // The ids from 25402 to 25432 are 31, and the Mod Rate knob takes three bindings instead of
    // one, which gives 33. A control with a new handler changes this figure.
    EXPECT_EQ(bound, 33);
    EXPECT_EQ(onModRate, 3);
}

TEST_F(QuintarTimeBased, GroupLayout) {
    // No pedal is needed, since only the freshly built windows are examined. The values in the
    // table are therefore the start values.
    construct(nullptr);
    const wxColour knob(237, 234, 214);
    const wxColour white(255, 255, 255);
    const wxColour yellow(255, 255, 128);
    const wxColour fill(82, 82, 82);
    const auto knobRow = [&](int id, const char* name, double value, double maximum = 254) {
        ExpectedWindow row;
        row.id = id;
        row.className = "wxtyColorKnob";
        row.name = wxString(name);
        row.parent = "Time Based Effects";
        row.size = wxSize(60, 50);
        row.range = std::make_pair(0.0, maximum);
        row.value = value;
        // The tooltip is the value as a whole number, so a knob expected at 127 must also have the
        // tooltip "127".
        row.toolTip = wxString::Format("%d", static_cast<int>(value));
        row.foreground = knob;
        row.background = knob;
        return row;
    };
    const auto captionRow = [&](const char* text, const wxColour& colour) {
        ExpectedWindow row;
        // Captions share the id wxID_STATIC and one window name, so only their text, colour and
        // place in the table tell them apart.
        row.id = wxID_STATIC;
        row.className = "wxtyStaticText";
        row.name = wxString("staticText");
        row.label = wxString::FromUTF8(text);
        row.foreground = colour;
        return row;
    };
    const auto choiceRow = [&](int id, const char* name, wxSize size, std::vector<wxString> items, const char* selected,
                               const wxColour& foreground) {
        ExpectedWindow row;
        row.id = id;
        row.className = "wxtyCustomChoice";
        row.name = wxString(name);
        row.size = size;
        // The same window label is expected for all four choices, whatever they list or select.
        // The visible entry is checked through the selection instead.
        row.label = "Pitch Detect Input 1";
        row.items = std::move(items);
        row.selection = selected;
        row.foreground = foreground;
        row.background = fill;
        return row;
    };
    const auto spinRow = [&](int id, const char* name, double maximum) {
        ExpectedWindow row;
        row.id = id;
        row.className = "wxtyCustomSpin";
        row.name = wxString(name);
        row.size = wxSize(60, 22);
        row.range = std::make_pair(0.0, maximum);
        // Each spin field of the group starts at its upper limit, so one argument serves as both
        // range end and value. The text has two decimals: the WF Ratio field shows "10.00".
        row.value = maximum;
        row.shownText = wxString::Format("%.2f", maximum);
        row.foreground = white;
        row.background = fill;
        return row;
    };
    const auto toggleRow = [&](int id, const char* name, const char* label, wxSize size, bool on,
                               const wxColour& foreground) {
        ExpectedWindow row;
        row.id = id;
        row.className = "wxtyCustomToggle";
        row.name = wxString(name);
        row.size = size;
        row.label = label;
        row.value = on ? 1 : 0;
        row.foreground = foreground;
        row.background = fill;
        return row;
    };
    ExpectedWindow panel;
    panel.id = kPanel;
    panel.className = "wxtyCustomPanel";
    panel.name = wxString("m_tb_panel");
    panel.label = "Time Based Effects";
    panel.hasSwitch = true;
    panel.hasResetLink = false;
    panel.background = wxColour(126, 126, 126);
    // The range knob gets a row of its own because its class and size differ from knobRow's. Its
    // tooltip shows the middle value, 64, and not the ends of the range.
    ExpectedWindow rate;
    rate.id = kModRate;
    rate.className = "wxtyRangeKnob";
    rate.name = wxString("m_tb_mod_rate");
    rate.size = wxSize(75, 70);
    rate.toolTip = "64";
    rate.foreground = knob;
    rate.background = knob;
    // The read-out is a wxtyStatusLabel, unlike the captions around it, and is expected with its
    // start text, before any handler has put a time there.
    ExpectedWindow delayTime;
    delayTime.id = wxID_STATIC;
    delayTime.className = "wxtyStatusLabel";
    delayTime.size = wxSize(60, 20);
    delayTime.label = "Delay Time";
    delayTime.foreground = white;
    delayTime.background = fill;

    // Entries follow the order of the windows, not their ids or positions: most knobs come before
    // their caption, while Effect Type, Density and Shape come after theirs. Adding or moving a
    // control means placing its row at the matching point. Yellow marks captions whose control
    // sends DSP words on both paths.
    const std::vector<ExpectedWindow> table = {
        panel,
        captionRow("Effect Type", white),
        choiceRow(
            kTimeBasedType, "m_tb_type", wxSize(120, 22),
            {"Ping-Pong Delay", "Dual Delay", "Chorus I", "Flanger", "Warped Vinyl", "Chorus II", "Reverb", "Slapback"},
            "Reverb", white),
        captionRow("Density", yellow),
        choiceRow(kDensity, "m_tb_ms_feed", wxSize(60, 22), {"Low", "High"}, "Low", yellow),
        knobRow(25405, "m_tb_mix", 127),
        captionRow("Mix", white),
        knobRow(25406, "m_tb_level", 127),
        captionRow("Level", white),
        knobRow(kDelay, "m_tb_delay", 254),
        captionRow("Delay", white),
        delayTime,
        knobRow(25408, "m_tb_feedback", 127),
        captionRow("Feedback", white),
        knobRow(25409, "m_tb_diffusion", 127),
        captionRow("Diffusion", white),
        toggleRow(kEnable, "m_tb_diff_enable", "Enable", wxSize(60, 22), true, yellow),
        knobRow(25411, "m_tb_mod_depth", 0),
        captionRow("Mod Depth", white),
        rate,
        captionRow("Mod Rate", white),
        captionRow("Shape", white),
        choiceRow(25413, "m_tb_lfo_shape", wxSize(80, 22),
                  {"Sine", "Triangle", "Random", "Wow/Flutter", "Warp", "S + H"}, "Sine", white),
        knobRow(25414, "m_tb_mod_noise", 0),
        captionRow("Mod Noise", white),
        captionRow("PN Speed", yellow),
        spinRow(25415, "m_pn_speed", 1),
        captionRow("PN Depth", yellow),
        spinRow(25416, "m_pn_depth", 1),
        captionRow("WF Ratio", yellow),
        spinRow(25417, "m_wf_ratio", 10),
        captionRow("WF Mix", yellow),
        spinRow(25418, "m_wf_mix", 1),
        captionRow("Input", yellow),
        choiceRow(kInput, "m_tb_input", wxSize(80, 22), {"Ladder Output", "Stereo Input"}, "Ladder Output", yellow),
        knobRow(25420, "m_tb_high_cut", 64),
        captionRow("Feedback\nHigh Cut", white),
        knobRow(25421, "m_tb_low_freq", 64),
        captionRow("Freq", yellow),
        knobRow(25422, "m_tb_low_gain", 176),
        captionRow("Gain", white),
        captionRow("Low Cut Shelf", white),
        knobRow(25423, "m_tb_dist", 0),
        captionRow("Distortion", white),
        knobRow(25424, "m_tb_crinkle_depth", 0),
        captionRow("Depth", white),
        knobRow(25425, "m_tb_crinkle_rate", 127),
        captionRow("Rate", white),
        captionRow("Tape Crinkle", white),
        knobRow(kGrunge, "m_tb_grunge", 0, 100),
        captionRow("Grunge", yellow),
        captionRow("Don't Bother with This Stuff!", yellow),
        toggleRow(kHold, "m_tb_hold", "Hold", wxSize(100, 22), false, white),
        toggleRow(25428, "m_tb_hold_in", "In", wxSize(30, 22), true, white),
        toggleRow(25429, "m_tb_hold_eq", "EQ", wxSize(30, 22), true, white),
        toggleRow(25430, "m_tb_hold_dist", "Dist", wxSize(30, 22), true, white),
        toggleRow(25431, "m_tb_hold_diff", "Diff", wxSize(30, 22), true, white),
        toggleRow(25432, "m_tb_hold_mod", "Mod", wxSize(30, 22), true, white),
    };
    // From the group panel on: the rows are matched in order, so the group
    // is checked from its own window down.
    const wxWindow& area = *editor->GetScrolledWindow();
    const std::vector<LayoutMismatch> mismatches = checkLayout(area, table);
    // The mismatches are described together in the failure message, so one run reports all that
    // checkLayout returned.
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);
}

}  // namespace
}  // namespace orvel::test
