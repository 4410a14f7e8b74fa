// What the controls of the destruction mixer and its four nested groups send:
// every control in the three modes (user controls ticked, unticked, offline)
// from one table, then the values that matter one by one, the routing
// mode's end captions and the level-adjust word read back from the pedal.
// Expected words are worked out here from the formulas, not by the editor's
// own helpers.

#include "QuintarTestFormulas.h"
#include "QuintarTestRig.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using quintar::Sequence;

using formulas::truncatedWord;

// Above 12000 Hz, a quarter of the sample rate, the result is negative: 20000 Hz gives -0.57735,
// whose word is 0x0FB61963.
double onePoleAt(double hertz) {
    const double w = hertz * 6.28318530718 / 48000.0;
    return std::cos(w) / (1.0 + std::sin(w));
}

// Equal steps multiply the value by equal factors: step 0 gives the minimum, 254 the maximum and
// 127 their geometric mean, so 1000 to 10000 gives 3162.278 in the middle.
double taper(int step, double minimum, double maximum) {
    return minimum * std::pow(2.0, std::log(maximum / minimum) / std::log(2.0) / 254.0 * step);
}

// The word for 1.0. For the group switches it means off: switching a group on sends 0 and
// switching it off sends this.
constexpr std::uint32_t kOn = 0x800000;

class QuintarDestructionSends : public QuintarRig {
protected:
    // Holds the expected reports for both box states next to one action, so the tests for ticked,
    // unticked and offline run the same list and cannot drift apart in what they cover.
    struct Case {
        std::string what;
        std::function<void()> act;
        Sequence ticked;    // with "Use User Controls" ticked
        Sequence unticked;  // without
    };

    // One action per row of the four groups, with what each mode sends.
    std::vector<Case> cases() {
        // Rows run in order on one editor, each from the state the previous one left, so a row
        // that moves a control back relies on the one before it. Leaving plain "Ring Mod" for a
        // shift sends two words, 176 and then 175 for the direction; going back sends 176 alone.
        std::vector<Case> all = {
            // Routing mode and ring modulator.
            {"routing Parallel", [this] { chooseItem(25372, 1); }, userSeq(48, 1), dspSeq(227, 0)},
            {"routing Series", [this] { chooseItem(25372, 0); }, userSeq(48, 0), dspSeq(227, kOn)},
            {"ring mod on", [this] { switchPanel(25373, true); }, userSeq(51, 1), dspSeq(178, 0)},
            {"ring mod off", [this] { switchPanel(25373, false); }, userSeq(51, 0), dspSeq(178, kOn)},
            {"ring mod Shift Down", [this] { chooseItem(25374, 2); }, userSeq(52, 2), dspSeq(176, kOn).dsp(175, 0)},
            {"ring mod Shift Up", [this] { chooseItem(25374, 1); }, userSeq(52, 1), dspSeq(176, kOn).dsp(175, kOn)},
            {"ring mod Ring Mod", [this] { chooseItem(25374, 0); }, userSeq(52, 0), dspSeq(176, 0)},
            {"pitch 127", [this] { turnKnob(25375, 127); }, userSeq(53, 127), dspSeq(173, truncatedWord(127 / 254.0))},
            {"mod depth 200", [this] { turnKnob(25376, 200); }, userSeq(54, 200), dspSeq(174, truncatedWord(200 / 254.0))},
            {"ring mix 127", [this] { slideTo(25377, 127); }, userSeq(55, 127), dspSeq(177, truncatedWord(127 / 254.0))},
            // Distortion.
            {"distortion on", [this] { switchPanel(25378, true); }, userSeq(56, 1), dspSeq(16, 0)},
            {"distortion off", [this] { switchPanel(25378, false); }, userSeq(56, 0), dspSeq(16, kOn)},
            {"type Gate, Fold, Octave", [this] { chooseItem(25379, 15); }, userSeq(57, 15), dspSeq(11, 15)},
            // Low Cut has no user-control parameter.
            {"low cut 254", [this] { spinTo(25380, 254); }, dspSeq(14, truncatedWord(onePoleAt(taper(254, 10, 300)))),
             dspSeq(14, truncatedWord(onePoleAt(taper(254, 10, 300))))},
            {"drive 127", [this] { turnKnob(25381, 127); }, userSeq(58, 127), dspSeq(9, truncatedWord(127 / 254.0 * 15.499 + 0.5))},
            {"lfo depth 254", [this] { turnKnob(25382, 254); }, userSeq(61, 254), dspSeq(10, truncatedWord(15.99))},
            {"high cut 100", [this] { turnKnob(25383, 100); }, userSeq(59, 100),
             dspSeq(13, truncatedWord(onePoleAt(taper(100, 1000, 20000))))},
            {"slew Germanium", [this] { chooseItem(25384, 1); }, userSeq(60, 1), dspSeq(12, kOn)},
            {"slew Silicon", [this] { chooseItem(25384, 0); }, userSeq(60, 0), dspSeq(12, 0)},
            {"distortion mix 0", [this] { slideTo(25385, 0); }, userSeq(62, 0), dspSeq(15, 0)},
            // Bit error.
            {"bit error on", [this] { switchPanel(25386, true); }, userSeq(63, 1), dspSeq(172, 0)},
            {"bit error off", [this] { switchPanel(25386, false); }, userSeq(63, 0), dspSeq(172, kOn)},
            {"type Single Bit", [this] { chooseItem(25387, 3); }, userSeq(64, 3), dspSeq(167, 3)},
            {"depth 10", [this] { chooseItem(25388, 9); }, userSeq(65, 9), dspSeq(168, 9)},
            {"bit error high cut 0", [this] { turnKnob(25389, 0); }, userSeq(66, 0), dspSeq(170, truncatedWord(onePoleAt(1000)))},
            // Gate has no user-control parameter.
            {"gate 254", [this] { turnKnob(25390, 254); }, dspSeq(169, truncatedWord(0.05)), dspSeq(169, truncatedWord(0.05))},
            {"bit error mix 254", [this] { slideTo(25391, 254); }, userSeq(67, 254), dspSeq(171, kOn)},
            {"level adjust 2.5 at Missing High, 5",
             [this] {
                 // Setting the selections from code sends nothing, so the one expected word comes
                 // from the field. Missing High is type 1 and the depth "5" is item 4, which gives
                 // index 1102 + 10 + 4 = 1116.
                 control<wxtyCustomChoice>(25387).SetSelection(1);
                 control<wxtyCustomChoice>(25388).SetSelection(4);
                 spinTo(25393, 2.5);
             },
             dspSeq(1102 + 10 + 4, truncatedWord(2.5)), dspSeq(1102 + 10 + 4, truncatedWord(2.5))},
            // Sample rate.
            {"sample rate on", [this] { switchPanel(25394, true); }, userSeq(68, 1), dspSeq(165, 0)},
            {"sample rate off", [this] { switchPanel(25394, false); }, userSeq(68, 0), dspSeq(165, kOn)},
            {"rate 254", [this] { turnKnob(25395, 254); }, userSeq(69, 254), dspSeq(162, kOn)},
            {"rate mod 64", [this] { turnKnob(25397, 64); }, userSeq(70, 64), dspSeq(163, truncatedWord(64 / 254.0))},
            {"sample rate mix 127", [this] { slideTo(25398, 127); }, userSeq(71, 127), dspSeq(164, 0x400000)},
            // Mixer output; the clean switch has no user-control parameter.
            {"clean on", [this] { flipToggle(25399, true); }, dspSeq(154, kOn), dspSeq(154, kOn)},
            {"clean off", [this] { flipToggle(25399, false); }, dspSeq(154, 0), dspSeq(154, 0)},
            {"clean 254", [this] { slideTo(25400, 254); }, userSeq(49, 254), dspSeq(153, 0x1000000)},
            {"wet/dry 0", [this] { slideTo(25401, 0); }, userSeq(50, 0), dspSeq(228, kOn)},
        };
        return all;
    }
};

// Most rows expect one user-control message with the raw position. Those without such a parameter
// expect the same processor word as when unticked.
TEST_F(QuintarDestructionSends, TickedEachControlSendsItsUserControlOrItsAlwaysPath) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(true);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // Cleared for each row, as otherwise the first user control sent would leave the flag set
        // and hide a row that fails to set it.
        editor->SetPresetEdited(false);
        clearStream();
        c.act();
        EXPECT_EQ(stream(), streamOf(c.ticked));
        // Only a user-control message marks the preset as edited; Low Cut, Gate, the level adjust
        // and the clean switch leave the flag alone.
        EXPECT_EQ(editor->IsPresetEdited(), c.ticked.sendsUserParam());
    }
}

// Here the raw position never goes out; each control converts it first, so a knob at 127 sends
// 0x400000 where the user control sent 127.
TEST_F(QuintarDestructionSends, UntickedEachControlSendsItsProcessorWords) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        clearStream();
        c.act();
        EXPECT_EQ(stream(), streamOf(c.unticked));
    }
    // Checked once after the whole list, with no reset in between: writing processor words must
    // not mark the preset at all.
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Each action still runs against the real controls, so this also shows that the handlers cope
// without a device. Even with the box ticked the preset stays unedited, since nothing went out.
TEST_F(QuintarDestructionSends, OfflineNothingIsSentInEitherMode) {
    construct(nullptr);
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (const Case& c : cases()) {
            SCOPED_TRACE(c.what + (ticked ? " ticked" : " unticked"));
            clearStream();
            c.act();
            EXPECT_TRUE(stream().empty());
        }
    }
    EXPECT_FALSE(editor->IsPresetEdited());
}

// The values the pedal relies on, each with its word written out.
TEST_F(QuintarDestructionSends, NamedValuesGiveTheirWords) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    struct Named {
        const char* what;
        std::function<void()> act;
        int index;
        std::uint32_t expected;
    };
    // Literal words pin the scales without any formula. Drive runs from 0.5 to 15.999, so its
    // lowest word is not 0. The clean level doubles the ratio, 2.0 at 254 and 1.0 at 127. Wet/dry
    // runs backwards: 254 gives 0 and 0 gives 1.0. Gate tops out at 0.05, which is 0x66666.
    const std::vector<Named> named = {
        {"ring mix 254", [this] { slideTo(25377, 254); }, 177, 0x800000},
        {"ring mix 127", [this] { slideTo(25377, 127); }, 177, 0x400000},
        {"pitch 127", [this] { turnKnob(25375, 127); }, 173, 0x400000},
        {"drive 0", [this] { turnKnob(25381, 0); }, 9, 0x400000},
        {"drive 127 (8.2495)", [this] { turnKnob(25381, 127); }, 9, 0x041FEF9D},
        {"drive 254 (15.999)", [this] { turnKnob(25381, 254); }, 9, 0x07FFDF3B},
        {"lfo depth 254 (15.99)", [this] { turnKnob(25382, 254); }, 10, 0x07FEB851},
        {"lfo depth 0", [this] { turnKnob(25382, 0); }, 10, 0},
        {"high cut 0 (0.876976)", [this] { turnKnob(25383, 0); }, 13, 0x007040C3},
        {"high cut 254 (-0.57735, 28 bits)", [this] { turnKnob(25383, 254); }, 13, 0x0FB61963},
        {"low cut 0 (0.998692)", [this] { spinTo(25380, 0); }, 14, 0x007FD522},
        {"low cut 254 (0.961481)", [this] { spinTo(25380, 254); }, 14, 0x007B11D2},
        {"distortion mix 254", [this] { slideTo(25385, 254); }, 15, 0x800000},
        {"distortion mix 0", [this] { slideTo(25385, 0); }, 15, 0},
        {"type Gate, Fold, Octave", [this] { chooseItem(25379, 15); }, 11, 15},
        {"bit error high cut 127 (3162.278 Hz, 0.652923)", [this] { turnKnob(25389, 127); }, 170, 0x005392FE},
        {"bit error high cut 0 (0.876976)", [this] { turnKnob(25389, 0); }, 170, 0x007040C3},
        {"bit error high cut 254 (0.131652)", [this] { turnKnob(25389, 254); }, 170, 0x0010D9FD},
        {"gate 254", [this] { turnKnob(25390, 254); }, 169, 0x66666},
        {"gate 127", [this] { turnKnob(25390, 127); }, 169, 0x33333},
        {"depth 10", [this] { chooseItem(25388, 9); }, 168, 9},
        {"rate 127", [this] { turnKnob(25395, 127); }, 162, 0x400000},
        {"rate 254", [this] { turnKnob(25395, 254); }, 162, 0x800000},
        {"clean 254 (2.0)", [this] { slideTo(25400, 254); }, 153, 0x1000000},
        {"clean 127", [this] { slideTo(25400, 127); }, 153, 0x800000},
        {"wet/dry 254", [this] { slideTo(25401, 254); }, 228, 0},
        {"wet/dry 0", [this] { slideTo(25401, 0); }, 228, 0x800000},
        {"wet/dry 127", [this] { slideTo(25401, 127); }, 228, 0x400000},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(n.what);
        clearStream();
        n.act();
        // The whole stream is compared, so a second word or a word at another index fails as well
        // as a wrong value.
        EXPECT_EQ(stream(), streamOf(dspSeq(n.index, n.expected)));
    }
    // The 3162.278 Hz of the bit-error High Cut at its start value.
    EXPECT_NEAR(taper(127, 1000, 10000), 3162.278, 0.001);
}

// The box is ticked here, yet each action must give the processor word it gives when unticked, and
// the preset must stay unedited.
TEST_F(QuintarDestructionSends, AlwaysProcessorControlsIgnoreTheBox) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(true);
    struct Always {
        const char* what;
        std::function<void()> act;
        Sequence expected;
    };
    const std::vector<Always> always = {
        {"low cut 0", [this] { spinTo(25380, 0); }, dspSeq(14, 0x007FD522)},
        {"low cut 254", [this] { spinTo(25380, 254); }, dspSeq(14, 0x007B11D2)},
        {"gate 254", [this] { turnKnob(25390, 254); }, dspSeq(169, 0x66666)},
        {"gate 127", [this] { turnKnob(25390, 127); }, dspSeq(169, 0x33333)},
        {"clean switch on", [this] { flipToggle(25399, true); }, dspSeq(154, 0x800000)},
    };
    for (const Always& a : always) {
        SCOPED_TRACE(a.what);
        clearStream();
        a.act();
        EXPECT_EQ(stream(), streamOf(a.expected));
    }
    EXPECT_FALSE(editor->IsPresetEdited());
}

// The level-adjust word has one index per type and depth, 1102 to 1141.
TEST_F(QuintarDestructionSends, LevelAdjustIndexFollowsTypeAndDepth) {
    // The index is 1102 + 10 * type + depth, both counted from 0. Four types of ten depths make 40
    // words: type 3 with depth 9 gives 1141, type 2 with depth 3 gives 1125.
    Emulated253 pedal;
    construct(&pedal);
    struct Where {
        int type;
        int depth;
        double value;
        int index;
        std::uint32_t expected;
    };
    for (const Where& w : std::vector<Where>{
             {3, 9, 1.0, 1141, 0x800000}, {0, 0, 0.5, 1102, 0x400000}, {2, 3, 15.999, 1125, truncatedWord(15.999)}}) {
        SCOPED_TRACE(w.index);
        control<wxtyCustomChoice>(25387).SetSelection(w.type);
        control<wxtyCustomChoice>(25388).SetSelection(w.depth);
        // Cleared after the selections and before the field moves, so that the stream holds the
        // field's word alone.
        clearStream();
        spinTo(25393, w.value);
        EXPECT_EQ(stream(), streamOf(dspSeq(w.index, w.expected)));
    }
    // Without a type there is no index to write to.
    control<wxtyCustomChoice>(25387).SetSelection(-1);
    clearStream();
    spinTo(25393, 3.0);
    // With type -1 and depth 3 left from the last row, the formula would give 1095, below the
    // block of level words, so the write has to be dropped.
    EXPECT_TRUE(stream().empty());
}

// Collects the end captions as they stand in the window, because they carry no ids by which to ask
// for them.
class QuintarRoutingCaptions : public QuintarRig {
protected:
    std::vector<std::string> captions() {
        std::vector<std::string> texts;
        for (const wxWindow* child : control<wxtyCustomPanel>(25371).GetChildren()) {
            const auto* panel = dynamic_cast<const wxtyCustomPanel*>(child);
            // Passes over the mixer's own captions and sliders, so the "Wet" and "Dry" around its
            // vertical slider are not counted.
            if (panel == nullptr) {
                continue;
            }
            // The captions beside each group's mix slider, left then right.
            const wxWindowList& kids = panel->GetChildren();
            // Takes the children directly before and after the slider, which relies on each group
            // making its left caption, slider and right caption in a row. A window made between
            // them would be read as the caption.
            for (auto node = kids.begin(); node != kids.end(); ++node) {
                if (dynamic_cast<const wxtyCustomSingleSlider*>(*node) != nullptr) {
                    auto before = node;
                    --before;
                    auto after = node;
                    ++after;
                    texts.push_back((*before)->GetLabel().ToStdString());
                    texts.push_back((*after)->GetLabel().ToStdString());
                }
            }
        }
        return texts;
    }
    // The same pair once for each of the four groups, eight texts in all, in the order captions()
    // returns them.
    static std::vector<std::string> pairs(const char* left, const char* right) {
        std::vector<std::string> texts;
        for (int group = 0; group < 4; ++group) {
            texts.push_back(left);
            texts.push_back(right);
        }
        return texts;
    }
};

// Goes to Parallel and back, since the texts have to be restored as well as changed.
TEST_F(QuintarRoutingCaptions, ProcessorPathRelabelsAllEightCaptions) {
    Emulated253 pedal;
    construct(&pedal);
    EXPECT_EQ(captions(), pairs("Dry", "Wet"));
    useUserControls(false);
    chooseItem(25372, 1);
    EXPECT_EQ(stream(), streamOf(dspSeq(227, 0)));
    EXPECT_EQ(captions(), pairs("Min", "Max"));
    clearStream();
    chooseItem(25372, 0);
    EXPECT_EQ(stream(), streamOf(dspSeq(227, 0x800000)));
    EXPECT_EQ(captions(), pairs("Dry", "Wet"));
}

// With the box ticked only the user control goes out and the captions stay, although the choice
// now reads Parallel.
TEST_F(QuintarRoutingCaptions, UserControlPathLeavesTheCaptions) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(true);
    chooseItem(25372, 1);
    EXPECT_EQ(stream(), streamOf(userSeq(48, 1)));
    EXPECT_EQ(captions(), pairs("Dry", "Wet"));
}

// The relabelling hangs on the box and the choice, not on a connected pedal: nothing can be sent
// here, yet the texts change.
TEST_F(QuintarRoutingCaptions, OfflineTheCaptionsStillFollow) {
    construct(nullptr);
    useUserControls(false);
    chooseItem(25372, 1);
    EXPECT_EQ(captions(), pairs("Min", "Max"));
}

// The hidden "R" button reads the level-adjust word of the current type and
// depth back into the field.
class QuintarLevelAdjustRead : public QuintarRig {
protected:
    // The button is hidden, so its click is made by hand and passed to the editor. The handlers
    // run before the call returns, so the stream and the field can be checked straight after.
    void pressRead() {
        wxCommandEvent press(wxEVT_BUTTON, 25392);
        press.SetEventObject(editor->Control(25392));
        editor->ProcessWindowEvent(press);
    }
    double field() { return control<wxtyCustomSpin>(25393).GetValue(); }
};

// The selections are left as built, type "Half" and depth "1", both item 0, so each read goes to
// index 1102.
TEST_F(QuintarLevelAdjustRead, ReadsTheWordAtTheIndexOfTypeAndDepth) {
    Emulated253 pedal;
    construct(&pedal);
    struct Read {
        const char* what;
        std::uint32_t stored;
        double shown;
    };
    // The word is read as unsigned and divided by 8388608: 0x00A00000 gives 1.25 and 0x08000000
    // gives 16, over the limit. 0x0FC00000, the word for -0.5, reads as 31.5 and so ends at 15.999
    // too.
    for (const Read& r : std::vector<Read>{{"1.25", 0x00A00000, 1.25},
                                           {"0.0", 0, 0.0},
                                           {"15.999 and above is clamped", 0x08000000, 15.999},
                                           {"a negative word reads large and is clamped", 0x0FC00000, 15.999}}) {
        SCOPED_TRACE(r.what);
        pedal.emulator().setDspWord(1102, r.stored);
        // A value that no row expects, so that a field left untouched by the read shows up, above
        // all in the row for 0.0.
        control<wxtyCustomSpin>(25393).SetValue(7.0);
        clearStream();
        pressRead();
        // Just the request: filling the field from the reply must not send the value back as a
        // write.
        EXPECT_EQ(stream(), std::vector<std::string>{"readDsp 1102"});
        EXPECT_DOUBLE_EQ(field(), r.shown);
    }
    // The request itself: command 0x3B and the index in three bytes.
    const std::vector<sim::Report> reports = pedal.transport().outputReports(pedal.path());
    ASSERT_FALSE(reports.empty());
    const sim::Report& last = reports.back();
    ASSERT_GE(last.size(), 4u);
    // The index goes highest byte first: 1102 is 0x044E, hence 0x00, 0x04, 0x4E after the command
    // byte.
    EXPECT_EQ((std::vector<std::uint8_t>(last.begin(), last.begin() + 4)),
              (std::vector<std::uint8_t>{0x3B, 0x00, 0x04, 0x4E}));
}

// The read has to queue behind the write. If it overtook it, the field would fall back to the
// older word in the pedal instead of keeping 3.5, which is 0x01C00000.
TEST_F(QuintarLevelAdjustRead, ComesAfterTheQueuedWriteOfTheSameWord) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    control<wxtyCustomChoice>(25387).SetSelection(3);
    control<wxtyCustomChoice>(25388).SetSelection(9);
    clearStream();
    spinTo(25393, 3.5);
    pressRead();
    EXPECT_EQ(stream(), (std::vector<std::string>{"dsp 1141 01C00000", "readDsp 1141"}));
    EXPECT_DOUBLE_EQ(field(), 3.5);
}

// The field starts at 0.5, so 0.0 shows that a failed read does change it. The fault is set after
// construction and so meets the read itself.
TEST_F(QuintarLevelAdjustRead, NoReplyShowsZero) {
    Emulated253 pedal;
    construct(&pedal);
    pedal.injectFault(sim::Fault::noReply());
    pressRead();
    EXPECT_DOUBLE_EQ(field(), 0.0);
}

// Unlike a read without a reply, which shows 0, a press without a device leaves the field as the
// user set it.
TEST_F(QuintarLevelAdjustRead, OfflineDoesNothing) {
    construct(nullptr);
    control<wxtyCustomSpin>(25393).SetValue(4.0);
    pressRead();
    EXPECT_DOUBLE_EQ(field(), 4.0);
}

}  // namespace
}  // namespace orvel::test
