// Every control of the tremolo, bad cable, vinyl noise, noise generator,
// ladder filter, compressor and "Old Gear" groups, moved by the user in the
// three ways the editor can stand: "Use User Controls" ticked (the
// user-control parameter alone and the preset marked edited, or the
// control's fixed path), unticked (the exact signal-processor stream, pauses
// in place) and offline (nothing at all). Expected words are computed here
// from the groups' own formulas.

#include "QuintarStreamMatch.h"
#include "QuintarTestFormulas.h"
#include "QuintarTestRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

using quintar::Sequence;
namespace f = formulas;

// The gesture that moves the control. act() turns each entry into one call of the rig, so a new
// entry here also needs its own case there.
enum class Act { knob, choice, panel, slider };

// One move of one control, with the stream expected from it in each mode. A control on a fixed
// path, such as 25331, carries the same dsp sequence in both fields.
struct RowCase {
    std::string what;
    Act act;
    int id;
    // Holds the position for every kind of gesture: a knob takes it as it is, a choice or slider
    // casts it to int, and a panel is on for any nonzero value. A choice row uses -1 for a list
    // with no selection.
    double value;
    // Also decides the edited mark: runAll() expects the preset to be marked only if this sequence
    // contains a user parameter. A fixed-path row therefore has to leave the preset unedited even
    // with the box ticked.
    Sequence ticked;
    // May be empty, as for the noise type list without a selection, and then the control must send
    // nothing in this mode. Pauses are part of the sequence, as in the compressor location rows.
    Sequence unticked;
};

// A knob on the two usual paths: parameter = its value, index = word.
RowCase knob(std::string what, int id, double value, int parameter, int index, double x) {
    // The user parameter carries the raw position and the word carries the scaled value x, which
    // the caller works out. Make-up at 10 gives parameter 33 the number 10, and index 102 the word
    // for 10 / 254 * 2.99 + 1, about 1.118.
    return {std::move(what),          Act::knob, id, value, userSeq(parameter, static_cast<int>(value)),
            dspSeq(index, f::word(x))};
}

// The order of the rows matters, because they are played one after another on the same editor and
// a control stays where an earlier row left it. Add a row that moves a control only after checking
// which later rows depend on its position.
std::vector<RowCase> effectCases() {
    // Shared by the "threshold 127" row and the "bad cable on" row. The latter moves only the
    // panel and expects the word of the threshold knob, so it must run while that knob stands at
    // 127, before the rows that turn it.
    const double thresholdAt127 = f::taper(127, 0.002, 0.2);
    std::vector<RowCase> cases = {
        // Tremolo and bad cable
        {"tremolo on", Act::panel, 25327, 1, userSeq(9, 1), dspSeq(193, 0)},
        {"tremolo off", Act::panel, 25327, 0, userSeq(9, 0), dspSeq(193, 0x800000)},
        knob("tremolo depth 254", 25328, 254, 10, 191, 254 / 254.0),
        knob("tremolo depth 100", 25328, 100, 10, 191, 100 / 254.0),
        {"bad cable on resends the threshold", Act::panel, 25329, 1, userSeq(11, 1),
         dspSeq(179, f::word(thresholdAt127))},
        {"bad cable off parks the threshold", Act::panel, 25329, 0, userSeq(11, 0), dspSeq(179, f::word(-0.001))},
        knob("threshold 0", 25330, 0, 12, 179, 0.002),
        knob("threshold 254", 25330, 254, 12, 179, f::taper(254, 0.002, 0.2)),
        knob("threshold 127", 25330, 127, 12, 179, thresholdAt127),
        // The knob's off value goes out as it stands: step 255 of 254, ratio 255/254.
        knob("threshold off value", 25330, 255, 12, 179, f::taper(255, 0.002, 0.2)),
        knob("tremolo depth off value", 25328, 255, 10, 191, 255 / 254.0),
        {"threshold step 3 - High", Act::choice, 25331, 3, dspSeq(182, 0x1800000), dspSeq(182, 0x1800000)},
        {"threshold step 1", Act::choice, 25331, 1, dspSeq(182, 0x800000), dspSeq(182, 0x800000)},
        knob("bounce 127", 25332, 127, 13, 180, 0.5),
        {"bounce step 3 - High", Act::choice, 25333, 3, dspSeq(183, 3), dspSeq(183, 3)},
        knob("from noise gen 254", 25334, 254, 14, 181, 0.1 * 1.0),
        // Vinyl noise and noise generator
        {"vinyl on", Act::panel, 25335, 1, userSeq(15, 1), dspSeq(156, 0x800000)},
        {"vinyl off", Act::panel, 25335, 0, userSeq(15, 0), dspSeq(156, 0)},
        {"speed 78", Act::choice, 25336, 3, userSeq(19, 3), dspSeq(134, 227)},
        {"speed 33 turns at 33.3", Act::choice, 25336, 1, userSeq(19, 1), dspSeq(134, 96)},
        {"speed 45", Act::choice, 25336, 2, userSeq(19, 2), dspSeq(134, 131)},
        {"speed 16", Act::choice, 25336, 0, userSeq(19, 0), dspSeq(134, 46)},
        {"no speed takes 16's", Act::choice, 25336, -1, userSeq(19, -1), dspSeq(134, 46)},
        {"15 scratches", Act::choice, 25337, 13, userSeq(18, 13), dspSeq(135, 15)},
        {"2 scratches", Act::choice, 25337, 0, userSeq(18, 0), dspSeq(135, 2)},
        {"hidden vinyl level 127", Act::knob, 25338, 127, dspSeq(155, 0x400000), dspSeq(155, 0x400000)},
        knob("scratch level 127", 25339, 127, 17, 136, 0.5),
        knob("surface noise 254", 25340, 254, 16, 137, 1.0),
        {"noise gen on", Act::panel, 25341, 1, userSeq(20, 1), dspSeq(161, 0x800000)},
        {"noise gen off", Act::panel, 25341, 0, userSeq(20, 0), dspSeq(161, 0)},
        {"UK Hum/Buzz", Act::choice, 25342, 1, userSeq(21, 1), Sequence().dsp(158, 8738).dsp(159, 0x800000)},
        {"USA Hum/Buzz", Act::choice, 25342, 0, userSeq(21, 0), Sequence().dsp(158, 10485).dsp(159, 0x800000)},
        {"White Noise", Act::choice, 25342, 2, userSeq(21, 2), Sequence().dsp(157, 0).dsp(159, 0)},
        {"Pink Noise", Act::choice, 25342, 3, userSeq(21, 3), Sequence().dsp(157, 1).dsp(159, 0)},
        {"Red Noise", Act::choice, 25342, 4, userSeq(21, 4), Sequence().dsp(157, 2).dsp(159, 0)},
        {"no noise type sends nothing", Act::choice, 25342, -1, userSeq(21, 0xFFFF), Sequence()},
        knob("noise level 10", 25343, 10, 22, 160, 10 / 254.0),
        // Ladder filter
        {"ladder on", Act::panel, 25344, 1, userSeq(23, 1), dspSeq(190, 0)},
        {"ladder off", Act::panel, 25344, 0, userSeq(23, 0), dspSeq(190, 0x800000)},
        // Compressor
        {"compressor on", Act::panel, 25350, 1, userSeq(29, 1), dspSeq(107, 0)},
        {"compressor off", Act::panel, 25350, 0, userSeq(29, 0), dspSeq(107, 0x800000)},
        {"compressor Post", Act::choice, 25351, 1, userSeq(30, 1),
         Sequence().dsp(105, 0x800000).dsp(106, 0).pause(40).dsp(104, 0x800000).pause(40).dsp(106, 0x800000)},
        {"compressor Pre", Act::choice, 25351, 0, userSeq(30, 0),
         Sequence().dsp(105, 0x800000).dsp(106, 0).pause(40).dsp(104, 0).pause(40).dsp(105, 0)},
        {"no location is Post", Act::choice, 25351, -1, userSeq(30, 0xFFFF),
         Sequence().dsp(105, 0x800000).dsp(106, 0).pause(40).dsp(104, 0x800000).pause(40).dsp(106, 0x800000)},
        knob("compression 127", 25352, 127, 31, 103, 0.5 * -60 / 192),
        knob("compression 254", 25352, 254, 31, 103, -0.3125),
        knob("compression 0", 25352, 0, 31, 103, 0.0),
        knob("speed 0", 25353, 0, 32, 101, 0.0002),
        knob("speed 254", 25353, 254, 32, 101, f::taper(254, 0.0002, 0.02)),
        knob("make-up 10", 25354, 10, 33, 102, 10 / 254.0 * 2.99 + 1),
        knob("make-up 254", 25354, 254, 33, 102, 3.99),
        // Old Gear (the type engine and the cut stages have their own tests)
        {"old gear on", Act::panel, 25355, 1, userSeq(34, 1), dspSeq(17, 0)},
        {"old gear off", Act::panel, 25355, 0, userSeq(34, 0), dspSeq(17, 0x800000)},
        {"low cut 0", Act::knob, 25358, 0, userSeq(35, 0), Sequence().biquad(75, f::highPass(10, 1))},
        {"high cut 254", Act::knob, 25360, 254, userSeq(36, 254), Sequence().biquad(70, f::lowPass(20000, 1))},
        {"out 0", Act::slider, 25370, 0, userSeq(37, 0), dspSeq(19, 0x100000)},
        {"out 127", Act::slider, 25370, 127, userSeq(37, 127), dspSeq(19, 0x800000)},
        {"out 128", Act::slider, 25370, 128, userSeq(37, 128), dspSeq(19, f::word((128 - 127) / 127.0 * 7 + 1))},
        {"out 254", Act::slider, 25370, 254, userSeq(37, 254), dspSeq(19, 0x4000000)},
    };
    // Ladder knobs at both ends and the middle: freq, Q, drive, depth, self-mod.
    const struct {
        int id;
        const char* name;
        int parameter;
        int index;
        // Change of the value over the whole travel, negative where the value falls as the knob
        // rises.
        double k;
        // Value at position 0. For freq, c + k * (v / 254) gives 0.375 at 0, 0.6875 at 127 and 1.0
        // at 254; for drive it gives 1, 4.5 and 8.
        double c;
    } ladder[] = {{25345, "freq", 24, 184, 0.625, 0.375},
                  {25346, "Q", 25, 185, -3.99, 0},
                  {25347, "drive", 26, 186, 7, 1},
                  {25348, "depth", 27, 187, 0.5, 0},
                  {25349, "self-mod", 28, 188, -1, 0}};
    for (const auto& l : ladder) {
        // 127 / 254 is exactly one half, so the middle row expects c + k / 2.
        for (const double v : {0.0, 127.0, 254.0}) {
            cases.push_back(knob(std::string("ladder ") + l.name + " " + std::to_string(static_cast<int>(v)), l.id, v,
                                 l.parameter, l.index, l.c + l.k * (v / 254.0)));
        }
    }
    // The eight bands: a full cut, the centre and a full boost.
    for (int k = 0; k < 8; ++k) {
        const struct {
            int position;
            // Written as the raw 32 bits, so the cut is a negative number in two's complement.
            // With 0x800000 as 1.0, the two ends are about -0.749 and 2.981, and the centre is
            // exactly 0.
            std::uint32_t word;
        } ends[] = {{0, 0xFFA026F4u}, {127, 0}, {254, 25007041u}};
        for (const auto& e : ends) {
            // Control id, user parameter and index all advance together with the band: band 3 is
            // control 25365, parameter 41 and index 23.
            cases.push_back({"band " + std::to_string(k) + " at " + std::to_string(e.position), Act::slider, 25362 + k,
                             static_cast<double>(e.position), userSeq(38 + k, e.position), dspSeq(20 + k, e.word)});
        }
    }
    return cases;
}

class QuintarEffectRows : public QuintarRig {
protected:
    void act(const RowCase& c) {
        switch (c.act) {
            case Act::knob:
                turnKnob(c.id, c.value);
                break;
            case Act::choice:
                // The cast keeps -1 intact, so the rows without a selection reach the list as -1.
                chooseItem(c.id, static_cast<int>(c.value));
                break;
            case Act::panel:
                switchPanel(c.id, c.value != 0);
                break;
            case Act::slider:
                slideTo(c.id, static_cast<int>(c.value));
                break;
        }
    }

    // Each case from a clear stream and an unedited preset.
    void runAll(bool online, bool ticked) {
        // Only the stream and the edited mark are reset between rows; the controls keep their
        // positions. The checks are EXPECTs, so a failing row is reported by name and the
        // remaining rows still run.
        for (const RowCase& c : effectCases()) {
            // Also drops whatever the setup or a change of the user-control box has sent, so the
            // row sees its own output alone.
            clearStream();
            // Without this, one row that sends a user parameter would leave the mark set for a
            // following fixed-path row, which expects it clear.
            editor->ClearPresetEditedQuietly();
            act(c);
            // The flag only selects the expectation. It does not set the box, so the caller must
            // have called useUserControls() with the same value.
            const Sequence& expected = ticked ? c.ticked : c.unticked;
            const auto found = stream();
            if (online) {
                EXPECT_TRUE(streamsMatch(found, streamOf(expected))) << c.what;
                // The expected mark comes from the sequence itself, so a new row needs no separate
                // flag for it.
                EXPECT_EQ(editor->IsPresetEdited(), expected.sendsUserParam()) << c.what;
            } else {
                // Offline the row's sequences are not consulted: any step at all is a failure, and
                // joined() prints what was found.
                EXPECT_TRUE(found.empty()) << c.what << ":" << joined(found);
                EXPECT_FALSE(editor->IsPresetEdited()) << c.what;
            }
        }
    }
};

TEST_F(QuintarEffectRows, TickedSendsTheParameterAloneOrTheFixedPath) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(true);
    runAll(true, true);
}

TEST_F(QuintarEffectRows, UntickedSendsTheSignalProcessorStream) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    runAll(true, false);
}

// Both modes run on one editor, so the second pass starts from the positions the first one left.
// That does not affect the result, since no row may send anything or mark the preset here.
TEST_F(QuintarEffectRows, OfflineSendsNothingInEitherMode) {
    construct(nullptr);
    useUserControls(true);
    runAll(false, true);
    useUserControls(false);
    runAll(false, false);
}

}  // namespace
}  // namespace orvel::test
