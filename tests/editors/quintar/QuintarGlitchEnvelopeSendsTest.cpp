// What the glitch, LFO, envelope and destination controls send: every
// control ticked (its user-control parameter alone and the preset edited,
// or its one fixed path), unticked (the exact words in order, pauses
// included) and offline (nothing). Expected words come from the controls'
// formulas here, not from the editor.

#include "QuintarTestRig.h"

#include <wx/choice.h>

#include <cmath>
#include <functional>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using quintar::Sequence;

// Turns a real number into the word the pedal is sent. On the scale of the words below 0x800000 is
// 1.0 and 0x400000 is 0.5, and negatives wrap within 28 bits, so -1.0 is 0xF800000.
std::uint32_t fx(double x) { return static_cast<std::uint32_t>(encodeFixed28(x)); }

// The rig with the user's actions open to the case table.
class QuintarGlitchEnvelopeSends : public QuintarRig {
public:
    using QuintarRig::chooseItem;
    using QuintarRig::editor;
    using QuintarRig::flipToggle;
    using QuintarRig::moveRange;
    using QuintarRig::slideTo;
    using QuintarRig::switchPanel;
    using QuintarRig::turnKnob;

    // Outlives the editor: the fixture closes the editor first.
    Emulated253 pedal;
};
using Rig = QuintarGlitchEnvelopeSends;

// The user-control number a control sends, or how it ignores the box.
enum class Path { twoPaths, alwaysDsp, alwaysUser };

// One row of the table that three tests share. The action gets the rig as an argument and captures
// no fixture, so the same row works on whichever test runs it. With alwaysDsp the parameter and
// value are not looked at, and with alwaysUser the words are not.
struct SendCase {
    std::string what;
    std::function<void(Rig&)> act;
    Path path;
    int parameter;   // the user-control parameter (twoPaths, alwaysUser)
    int value;       // its value
    Sequence words;  // unticked (and, for alwaysDsp, ticked as well)
};

// The destination sliders in layout order: index of their depth word.
constexpr int kDestinationIndex[18] = {112, 113, 114, 115, 116, 117, 118, 129, 119,
                                       120, 121, 122, 123, 124, 125, 126, 127, 128};

// The rate per sample at 48000 samples a second, rising exponentially from 0.1 at step 0 to 2.0 at
// step 254. The literal words in the table come from it with the fraction cut off: step 0 gives
// 0.1 / 48000 * 0x800000 = 17.48, hence 0x11, and step 254 gives 349.5, hence 0x15D.
double autoHoldRate(int step) { return 0.1 * std::pow(20.0, step / 254.0) / 48000.0; }

// The empty start of a chain: dsp and pause append to it in the order written. On its own it means
// that no word is expected.
Sequence seq() { return {}; }

// The glitch mode choice is a plain drop-down: the user's pick raises the
// toolkit's choice event, which reaches the editor's own table.
void pickMode(Rig& rig, int selection) {
    auto* choice = rig.editor->ControlAs<wxChoice>(25440);
    // An ASSERT returns from the function it is in, so a missing choice ends this helper and not
    // the test that called it.
    ASSERT_NE(choice, nullptr);
    // SetSelection raises no event by itself, which is why one is built and delivered by hand. The
    // selection has to be in place first, so that the control and the event agree.
    choice->SetSelection(selection);
    wxCommandEvent event(wxEVT_CHOICE, 25440);
    event.SetEventObject(choice);
    event.SetInt(selection);
    choice->GetEventHandler()->ProcessEvent(event);
}

// Makes a fresh table on each call. A test runs all the rows on one editor, so a row starts from
// the state the rows before it left; the glitch and envelope panels are switched on before they
// are switched off.
std::vector<SendCase> sendCases() {
    // How some of the words come about: the sample rate sends its item plus 2, so item 3 gives 5.
    // The mod choice sends 3 for LFO and 2 for Exp to word 145, then 0 for pattern or 1 for
    // continuous to word 146. Mix runs backwards, 254 giving 0 and 0 giving 0x800000. Sensitivity
    // is 0.5 + 7.5 * step / 254, so step 127 gives 4.25, which is 0x2200000. The mode choice
    // writes a plain 1 to word 194, where the glitch switch writes 0x800000.
    std::vector<SendCase> cases = {
        {"glitch on", [](Rig& r) { r.switchPanel(kGlitchPanel, true); }, Path::twoPaths, 90, 1,
         seq().dsp(225, 0x800000).pause(50).dsp(194, 0x800000).pause(50).dsp(152, 0)},
        {"glitch off", [](Rig& r) { r.switchPanel(kGlitchPanel, false); }, Path::twoPaths, 90, 0,
         seq().dsp(152, 0x800000).dsp(194, 0)},
        {"24KHz sample rate", [](Rig& r) { r.chooseItem(25434, 3); }, Path::twoPaths, 91, 3, seq().dsp(138, 5)},
        {"3KHz sample rate", [](Rig& r) { r.chooseItem(25434, 0); }, Path::twoPaths, 91, 0, seq().dsp(138, 2)},
        {"hold on", [](Rig& r) { r.flipToggle(25435, true); }, Path::alwaysDsp, 0, 0, seq().dsp(139, 0x800000)},
        {"hold off", [](Rig& r) { r.flipToggle(25435, false); }, Path::alwaysDsp, 0, 0, seq().dsp(139, 0)},
        {"tape stop on", [](Rig& r) { r.flipToggle(25436, true); }, Path::alwaysDsp, 0, 0, seq().dsp(143, 0x800000)},
        {"Static (Off)", [](Rig& r) { r.chooseItem(25437, 0); }, Path::twoPaths, 92, 0, seq().dsp(145, 0)},
        {"Random Step Pattern", [](Rig& r) { r.chooseItem(25437, 1); }, Path::twoPaths, 92, 1, seq().dsp(145, 1)},
        {"Pattern LFO", [](Rig& r) { r.chooseItem(25437, 2); }, Path::twoPaths, 92, 2, seq().dsp(145, 3).dsp(146, 0)},
        {"Pattern Exp", [](Rig& r) { r.chooseItem(25437, 3); }, Path::twoPaths, 92, 3, seq().dsp(145, 2).dsp(146, 0)},
        {"Continuous LFO", [](Rig& r) { r.chooseItem(25437, 4); }, Path::twoPaths, 92, 4,
         seq().dsp(145, 3).dsp(146, 1)},
        {"Continuous Exp", [](Rig& r) { r.chooseItem(25437, 5); }, Path::twoPaths, 92, 5,
         seq().dsp(145, 2).dsp(146, 1)},
        {"Mod with nothing selected", [](Rig& r) { r.chooseItem(25437, -1); }, Path::twoPaths, 92, -1, seq()},
        {"hidden Exp", [](Rig& r) { r.chooseItem(25438, 1); }, Path::alwaysDsp, 0, 0, seq().dsp(146, 1)},
        {"chromatic scale", [](Rig& r) { r.chooseItem(25439, 6); }, Path::twoPaths, 93, 6, seq().dsp(147, 6)},
        {"mode Glitch", [](Rig& r) { pickMode(r, 1); }, Path::alwaysDsp, 0, 0, seq().dsp(194, 1)},
        {"mode Reverb/Delay", [](Rig& r) { pickMode(r, 0); }, Path::alwaysDsp, 0, 0, seq().dsp(194, 0)},
        {"shift min 127", [](Rig& r) { r.turnKnob(25441, 127); }, Path::twoPaths, 94, 127, seq().dsp(148, fx(2.995))},
        {"shift max 254", [](Rig& r) { r.turnKnob(25442, 254); }, Path::twoPaths, 95, 254, seq().dsp(149, fx(5.99))},
        {"mix 254", [](Rig& r) { r.turnKnob(25443, 254); }, Path::twoPaths, 96, 254, seq().dsp(150, 0)},
        {"mix 0", [](Rig& r) { r.turnKnob(25443, 0); }, Path::twoPaths, 96, 0, seq().dsp(150, 0x800000)},
        {"level 254", [](Rig& r) { r.turnKnob(25444, 254); }, Path::twoPaths, 97, 254, seq().dsp(151, 0x800000)},
        {"auto hold rate 0", [](Rig& r) { r.turnKnob(25445, 0); }, Path::alwaysDsp, 0, 0, seq().dsp(141, 0x11)},
        {"auto hold rate 127", [](Rig& r) { r.turnKnob(25445, 127); }, Path::alwaysDsp, 0, 0, seq().dsp(141, 0x4E)},
        {"auto hold rate 254", [](Rig& r) { r.turnKnob(25445, 254); }, Path::alwaysDsp, 0, 0, seq().dsp(141, 0x15D)},
        {"auto hold rate off (255)", [](Rig& r) { r.turnKnob(25445, 255); }, Path::alwaysDsp, 0, 0,
         seq().dsp(141, fx(autoHoldRate(255)))},
        {"auto hold on", [](Rig& r) { r.flipToggle(25446, true); }, Path::alwaysDsp, 0, 0, seq().dsp(140, 0x800000)},
        {"duty 127", [](Rig& r) { r.turnKnob(25447, 127); }, Path::alwaysDsp, 0, 0, seq().dsp(142, 0x400000)},
        {"expression test 127", [](Rig& r) { r.turnKnob(25448, 127); }, Path::alwaysDsp, 0, 0,
         seq().dsp(226, 0x400000)},
        {"expression test 254", [](Rig& r) { r.turnKnob(25448, 254); }, Path::alwaysDsp, 0, 0,
         seq().dsp(226, 0x800000)},
        {"LFO Sample Hold", [](Rig& r) { r.chooseItem(25450, 8); }, Path::twoPaths, 101, 8, seq().dsp(89, 8)},
        {"LFO speed value", [](Rig& r) { r.moveRange(25451, ControlKind::rangeValue, 200); }, Path::twoPaths, 98, 200,
         seq()},
        {"LFO speed start", [](Rig& r) { r.moveRange(25451, ControlKind::rangeStart, 30); }, Path::alwaysUser, 99, 30,
         seq()},
        {"LFO speed end", [](Rig& r) { r.moveRange(25451, ControlKind::rangeEnd, 220); }, Path::alwaysUser, 100, 220,
         seq()},
        {"envelope on", [](Rig& r) { r.switchPanel(kEnvelopePanel, true); }, Path::twoPaths, 102, 1,
         seq().dsp(130, 0x800000)},
        {"sensitivity 0", [](Rig& r) { r.turnKnob(25454, 0); }, Path::twoPaths, 103, 0, seq().dsp(108, 0x400000)},
        {"sensitivity 127", [](Rig& r) { r.turnKnob(25454, 127); }, Path::twoPaths, 103, 127,
         seq().dsp(108, 0x2200000)},
        {"sensitivity 254", [](Rig& r) { r.turnKnob(25454, 254); }, Path::twoPaths, 103, 254,
         seq().dsp(108, 0x4000000)},
        {"envelope speed 127", [](Rig& r) { r.turnKnob(25453, 127); }, Path::twoPaths, 104, 127,
         seq().dsp(109, 0x400000)},
        {"Expand", [](Rig& r) { r.chooseItem(25455, 2); }, Path::twoPaths, 105, 2, seq().dsp(110, 2)},
        {"noise level 0", [](Rig& r) { r.slideTo(25457, 0); }, Path::twoPaths, 106, 0, seq().dsp(111, 0xF800000)},
        {"noise level 254", [](Rig& r) { r.slideTo(25457, 254); }, Path::twoPaths, 106, 254, seq().dsp(111, 0x800000)},
        {"noise level 127", [](Rig& r) { r.slideTo(25457, 127); }, Path::twoPaths, 106, 127, seq().dsp(111, 0)},
        {"envelope off", [](Rig& r) { r.switchPanel(kEnvelopePanel, false); }, Path::twoPaths, 102, 0,
         seq().dsp(130, 0)},
    };
    // Each destination at its own depth, so no two send the same word.
    for (int k = 0; k < 18; ++k) {
        // Runs from 10 to 231. For k = 0 the word is that of (10 - 127) / 127, about -0.92; k = 9
        // lands on the centre, 127, and expects 0; k = 17 gives 104 / 127, about 0.82.
        const int v = 10 + 13 * k;
        // k and v are captured by value because the action runs long after this loop has ended.
        // Parameters go up evenly from 107 to 124, but the word indexes do not: the eighth slider
        // writes 129, between 118 and 119.
        cases.push_back({"destination " + std::to_string(k + 1), [k, v](Rig& r) { r.slideTo(25458 + k, v); },
                         Path::twoPaths, 107 + k, v, seq().dsp(kDestinationIndex[k], fx((v - 127.0) / 127.0))});
    }
    return cases;
}

// The one line expected when a control sends its parameter. The value is cut to 16 bits, so the -1
// of a choice with nothing selected is expected as 65535: "user 92 65535 0".
std::vector<std::string> userOnly(int parameter, int value) {
    return {"user " + std::to_string(parameter) + " " + std::to_string(value & 0xFFFF) + " 0"};
}

TEST_F(QuintarGlitchEnvelopeSends, TickedEachControlSendsItsParameterAloneOrItsFixedPath) {
    construct(&pedal);
    useUserControls(true);
    for (const SendCase& c : sendCases()) {
        SCOPED_TRACE(c.what);
        // The edited mark is taken back before each row, otherwise one left by an earlier row
        // would satisfy the check below.
        editor->ClearPresetEditedQuietly();
        clearStream();
        c.act(*this);
        // Controls on the fixed path send their words even with the box ticked, and they do not
        // mark the preset as edited.
        if (c.path == Path::alwaysDsp) {
            EXPECT_EQ(stream(), streamOf(c.words));
            EXPECT_FALSE(editor->IsPresetEdited());
        } else {
            // Rows with twoPaths and alwaysUser meet here: with the box ticked both send the
            // parameter and nothing else.
            EXPECT_EQ(stream(), userOnly(c.parameter, c.value));
            EXPECT_TRUE(editor->IsPresetEdited());
        }
    }
}

TEST_F(QuintarGlitchEnvelopeSends, UntickedEachControlSendsItsWordsInOrder) {
    construct(&pedal);
    useUserControls(false);
    for (const SendCase& c : sendCases()) {
        SCOPED_TRACE(c.what);
        editor->ClearPresetEditedQuietly();
        clearStream();
        c.act(*this);
        // The start and end of the LFO speed range have no word of their own, so they send
        // parameters 99 and 100 with the box unticked too, and still count as an edit.
        if (c.path == Path::alwaysUser) {
            EXPECT_EQ(stream(), userOnly(c.parameter, c.value));
            EXPECT_TRUE(editor->IsPresetEdited());
        } else {
            // An empty sequence is a real expectation here: the LFO speed value and a mod choice
            // with nothing selected must send nothing when unticked.
            EXPECT_EQ(stream(), streamOf(c.words));
            EXPECT_FALSE(editor->IsPresetEdited());
        }
    }
}

TEST_F(QuintarGlitchEnvelopeSends, OfflineNothingIsSentAndNoPauseTaken) {
    // Both states of the box get an editor of their own, so nothing done in the first pass can
    // carry over into the second.
    for (const bool ticked : {true, false}) {
        construct(nullptr);
        useUserControls(ticked);
        for (const SendCase& c : sendCases()) {
            SCOPED_TRACE(c.what + (ticked ? " ticked" : " unticked"));
            clearStream();
            c.act(*this);
            EXPECT_EQ(stream(), std::vector<std::string>{});
            // The edited mark is not cleared between rows here, so an edit wrongly marked by one
            // row would also fail the rows after it.
            EXPECT_FALSE(editor->IsPresetEdited());
        }
        // Destroy puts a top-level window on a list that idle processing empties, so the frame is
        // gone only after ProcessIdle. The pointer is then cleared because it would dangle.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

// The glitch switch's words land where the pedal keeps them: on then off
// leaves the path handed back, with 225 still set from the switch-on.
TEST_F(QuintarGlitchEnvelopeSends, GlitchOnThenOffLeavesTheSharedWordsHandedBack) {
    construct(&pedal);
    // Unticked on purpose: with the box ticked the switch would send parameter 90 and leave these
    // words alone.
    useUserControls(false);
    switchPanel(kGlitchPanel, true);
    editor->WaitForSends();  // two clicks apart: a queued switch-on would give way to the switch-off
    switchPanel(kGlitchPanel, false);
    editor->WaitForSends();
    EXPECT_EQ(pedal.emulator().dspWord(225), 0x800000u);
    EXPECT_EQ(pedal.emulator().dspWord(194), 0u);
    EXPECT_EQ(pedal.emulator().dspWord(152), 0x800000u);
}

// The glitch switch, the time-based effects switch and the hidden mode
// choice share 152, 194 and 225: each writes in its own order and the last
// one to write a word decides it.
TEST_F(QuintarGlitchEnvelopeSends, SharedWordsFollowWhicheverSwitchWroteLast) {
    construct(&pedal);
    useUserControls(false);
    constexpr int kTimeBasedPanel = 25402;
    // A step gives the words it must send and the contents of all three shared words afterwards,
    // so a word that the step should leave alone is checked as well.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> sent;
        std::uint32_t at152, at194, at225;
    };
    // The steps build on each other and cannot be reordered. Switching on writes 225, 194, 152 for
    // glitch and 152, 194, 225 for time-based, with pauses between. "mode Glitch" leaves 1 in 194,
    // "time-based off" touches just 225, so that 1 stays until "glitch off" writes 0.
    const Step steps[] = {
        {"glitch on", [&] { switchPanel(kGlitchPanel, true); },
         streamOf(seq().dsp(225, 0x800000).pause(50).dsp(194, 0x800000).pause(50).dsp(152, 0)), 0, 0x800000, 0x800000},
        {"time-based on after it", [&] { switchPanel(kTimeBasedPanel, true); },
         streamOf(seq().dsp(152, 0x800000).pause(50).dsp(194, 0).pause(50).dsp(225, 0)), 0x800000, 0, 0},
        {"glitch on again", [&] { switchPanel(kGlitchPanel, true); },
         streamOf(seq().dsp(225, 0x800000).pause(50).dsp(194, 0x800000).pause(50).dsp(152, 0)), 0, 0x800000, 0x800000},
        {"mode Reverb/Delay", [&] { pickMode(*this, 0); }, streamOf(seq().dsp(194, 0)), 0, 0, 0x800000},
        {"mode Glitch", [&] { pickMode(*this, 1); }, streamOf(seq().dsp(194, 1)), 0, 1, 0x800000},
        {"time-based off", [&] { switchPanel(kTimeBasedPanel, false); }, streamOf(seq().dsp(225, 0x800000)), 0, 1,
         0x800000},
        {"glitch off", [&] { switchPanel(kGlitchPanel, false); }, streamOf(seq().dsp(152, 0x800000).dsp(194, 0)),
         0x800000, 0, 0x800000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        clearStream();
        step.act();
        EXPECT_EQ(stream(), step.sent);
        EXPECT_EQ(pedal.emulator().dspWord(152), step.at152);
        EXPECT_EQ(pedal.emulator().dspWord(194), step.at194);
        EXPECT_EQ(pedal.emulator().dspWord(225), step.at225);
    }
}

// A slider's event comes only from a real change: a double click at the
// centre or an arrow key at an end sends nothing; a double click away from
// the centre goes back to 127 and sends it like a move.
TEST_F(QuintarGlitchEnvelopeSends, SliderResetAndArrowsSendOnlyRealChanges) {
    construct(&pedal);
    useUserControls(false);
    switchPanel(kEnvelopePanel, true);
    // The eighth destination slider, so its word is 129 and its parameter 107 + 7 = 114.
    auto& slider = control<wxtyCustomSingleSlider>(25465);  // "Dist\nDrive"
    const auto doubleClick = [&] {
        wxMouseEvent event(wxEVT_LEFT_DCLICK);
        event.SetEventObject(&slider);
        slider.GetEventHandler()->ProcessEvent(event);
    };
    // The key code goes in through the event's public field, and the event straight to the slider,
    // so no keyboard focus is needed.
    const auto key = [&](int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(&slider);
        slider.GetEventHandler()->ProcessEvent(event);
    };

    // Drops the word sent by the envelope switch above, so that the stream holds just what the
    // double click causes.
    clearStream();
    doubleClick();
    EXPECT_EQ(stream(), std::vector<std::string>{}) << "double click at the centre";

    slideTo(25465, 254);
    clearStream();
    key(WXK_UP);
    EXPECT_EQ(stream(), std::vector<std::string>{}) << "arrow up at the top";

    // No clearing is needed before this: the arrow key has just been shown to send nothing, so the
    // stream is still empty.
    doubleClick();
    EXPECT_EQ(slider.GetValue(), 127);
    EXPECT_EQ(stream(), streamOf(seq().dsp(129, 0))) << "double click back to the centre";

    slideTo(25465, 0);
    clearStream();
    key(WXK_DOWN);
    EXPECT_EQ(stream(), std::vector<std::string>{}) << "arrow down at the bottom";
    // One arrow press moves the slider one step, from 0 to 1, and (1 - 127) / 127 is the -126 /
    // 127 expected below.
    key(WXK_UP);
    EXPECT_EQ(stream(), streamOf(seq().dsp(129, fx(-126.0 / 127.0)))) << "arrow up from the bottom";

    useUserControls(true);
    clearStream();
    // The slider stands at 1 here, so this is a real move. With the box ticked the centre goes out
    // as its position, 127, and not as the 0 sent above.
    doubleClick();
    EXPECT_EQ(stream(), userOnly(114, 127)) << "ticked: the raw position";
}

}  // namespace
}  // namespace orvel::test
