// "Force All": the whole editor re-sent in one fixed order. Most steps are
// the handlers the controls themselves run, so the expected stream is made
// of what each control sends when the user touches it, one after another in
// the order below, with the values the sequence sends itself computed here.

#include "QuintarTestRig.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace orvel::test {
namespace {

using quintar::ControlKind;
using Stream = std::vector<std::string>;

constexpr int kGlitchHold = 25435;
constexpr int kTapeStop = 25436;
constexpr int kGlitchMod = 25437;
constexpr int kGlitchModLe = 25438;
constexpr int kBassFrequency = 25321;
constexpr int kInterRate = 25333;

// One step of the order: a control whose own handler runs (for a range
// knob, the handler of one of its three parts), or a value the sequence
// sends itself (made by `own`).
struct OrderStep {
    int id;
    bool handler;
    ControlKind part = ControlKind::other;
};
constexpr OrderStep h(int id) { return {id, true}; }
constexpr OrderStep own(int id) { return {id, false}; }
constexpr OrderStep start(int id) { return {id, true, ControlKind::rangeStart}; }
constexpr OrderStep end(int id) { return {id, true, ControlKind::rangeEnd}; }

// The order, as the sequence is meant to run. `own` entries are placeholders
// the test fills with the value it computes for them.
const std::vector<OrderStep>& order() {
    static const std::vector<OrderStep> steps = {
        own(kGlitchHold), own(kTapeStop),    h(25319),     own(25320),      own(kBassFrequency),
        own(25322),       own(25323),        own(25324),   own(25325),      h(25326),
        own(25305),       own(25306),        h(25328),     h(25327),        h(25330),
        h(25332),         h(25334),          h(25331),     own(kInterRate), h(25329),
        h(25339),         h(25338),          h(25340),     h(25336),        h(25337),
        h(25335),         h(25342),          h(25343),     h(25341),        h(25345),
        h(25346),         h(25347),          h(25348),     h(25349),        h(25344),
        h(25354),         h(25352),          h(25353),     h(25351),        h(25356),
        h(25358),         h(25360),          h(25362),     h(25363),        h(25364),
        h(25365),         h(25366),          h(25367),     h(25368),        h(25369),
        h(25370),         h(25355),          h(25372),     h(25373),        h(25374),
        h(25375),         h(25376),          h(25377),     h(25378),        h(25379),
        h(25381),         h(25380),          h(25383),     h(25384),        h(25385),
        h(25386),         h(25387),          h(25388),     h(25389),        h(25390),
        h(25391),         h(25394),          h(25395),     h(25397),        h(25398),
        h(25399),         h(25400),          h(25401),     h(25403),        h(25405),
        h(25406),         h(25407),          h(25408),     h(25409),        h(25410),
        h(25411),         h(25412),          start(25412), end(25412),      h(25413),
        h(25414),         h(25420),          h(25421),     h(25422),        h(25423),
        h(25424),         h(25425),          own(kGrunge), h(25419),        h(25434),
        h(kGlitchMod),    own(kGlitchModLe), h(25439),     h(25441),        h(25442),
        h(25444),         h(25448),          h(25433),     h(25402),        h(25450),
        h(25451),         start(25451),      end(25451),   h(25453),        h(25454),
        h(25452),         h(25457),          h(25458),     h(25459),        h(25460),
        h(25461),         h(25462),          h(25463),     h(25464),        h(25465),
        h(25466),         h(25467),          h(25468),     h(25469),        h(25470),
        h(25471),         h(25472),          h(25473),     h(25474),        h(25475),
        own(25305),       own(25306),
    };
    return steps;
}

class QuintarForceAll : public QuintarRig {
protected:
    // A control set as a file or the pedal would set it: no event.
    void setQuietly(int id, double value) {
        wxWindow* window = editor->Control(id);
        ASSERT_NE(window, nullptr) << id;
        if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
            knob->SetValue(value);
        } else if (auto* range = dynamic_cast<wxtyRangeKnob*>(window)) {
            range->SetValue(value);
        } else if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
            spin->SetValue(value);
        } else if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
            choice->SetSelection(static_cast<int>(value));
        } else if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(window)) {
            toggle->SetValue(value != 0);
        } else if (auto* panel = dynamic_cast<wxtyCustomPanel*>(window)) {
            panel->SetOn(value != 0);
        } else if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(window)) {
            slider->SetValue(static_cast<int>(value), false);
        } else if (auto* plain = dynamic_cast<wxChoice*>(window)) {
            plain->SetSelection(static_cast<int>(value));
        } else {
            FAIL() << "no settable control " << id;
        }
    }

    // The user touches a control without moving it: its own handler runs.
    void touch(int id, ControlKind part) {
        wxWindow* window = editor->Control(id);
        ASSERT_NE(window, nullptr) << id;
        if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
            turnKnob(id, knob->GetValue());
        } else if (auto* range = dynamic_cast<wxtyRangeKnob*>(window)) {
            if (part == ControlKind::rangeStart) {
                moveRange(id, part, range->GetRangeStart());
            } else if (part == ControlKind::rangeEnd) {
                moveRange(id, part, range->GetRangeEnd());
            } else {
                moveRange(id, ControlKind::rangeValue, range->GetValue());
            }
        } else if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
            spinTo(id, spin->GetValue());
        } else if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
            chooseItem(id, choice->GetSelection());
        } else if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(window)) {
            flipToggle(id, toggle->GetValue());
        } else if (auto* panel = dynamic_cast<wxtyCustomPanel*>(window)) {
            switchPanel(id, panel->IsOn());
        } else if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(window)) {
            slideTo(id, slider->GetValue());
        } else {
            FAIL() << "no control to touch " << id;
        }
    }

    double number(int id) {
        wxWindow* window = editor->Control(id);
        if (auto* knob = dynamic_cast<wxtyColorKnob*>(window)) {
            return knob->GetValue();
        }
        if (auto* spin = dynamic_cast<wxtyCustomSpin*>(window)) {
            return spin->GetValue();
        }
        if (auto* choice = dynamic_cast<wxtyCustomChoice*>(window)) {
            return choice->GetSelection();
        }
        if (auto* plain = dynamic_cast<wxChoice*>(window)) {
            return plain->GetSelection();
        }
        ADD_FAILURE() << "no number in " << id;
        return 0;
    }

    // The words the sequence sends itself, from what the controls show.
    Stream ownSends(int id) {
        switch (id) {
            case kGlitchHold:
                return {dspStep(139, 0)};
            case kTapeStop:
                return {dspStep(143, 0)};
            case 25320:
                return {userStep(2, static_cast<int>(number(25320)))};
            case kBassFrequency:
                return {userStep(3, static_cast<int>(number(kBassFrequency)) - 25)};
            case 25322:
                return {userStep(4, static_cast<int>(number(25322)))};
            case 25323:
                return {userStep(5, static_cast<int>(number(25323)))};
            case 25324:
                return {userStep(6, static_cast<int>(number(25324)))};
            case 25325:
                return {userStep(7, static_cast<int>(number(25325)))};
            case 25305:
                return {dspStep(232, number(25305) != 0 ? 0x800000u : 0u)};
            case 25306:
                return {dspStep(233, number(25306) != 0 ? 0x800000u : 0u)};
            case kInterRate:
                return {dspStep(183, static_cast<std::uint32_t>(number(kInterRate)))};
            case kGrunge:
                return {dspStep(211, static_cast<std::uint32_t>(static_cast<int>(number(kGrunge)) * 1024))};
            case kGlitchModLe:
                return {dspStep(146, static_cast<std::uint32_t>(number(kGlitchModLe)))};
            default:
                ADD_FAILURE() << "no own send for " << id;
                return {};
        }
    }

    // A varied state across every group, the hold and the tape stop on.
    void setFixedState() {
        const std::vector<std::pair<int, double>> state = {
            {kGlitchHold, 1}, {kTapeStop, 1},    {25319, 200}, {25320, 100}, {kBassFrequency, 80}, {25322, 30},
            {25323, 12},      {25324, 240},      {25325, 1},   {25326, 90},  {25305, 1},           {25306, 0},
            {25327, 1},       {25328, 33},       {25329, 1},   {25330, 17},  {kInterRate, 2},      {25335, 1},
            {25339, 201},     {25341, 1},        {25343, 77},  {25344, 1},   {25345, 150},         {25349, 9},
            {25351, 1},       {25352, 180},      {25355, 1},   {25358, 140}, {25365, 40},          {25370, 60},
            {25372, 1},       {25373, 1},        {25375, 210}, {25378, 1},   {25381, 222},         {25386, 1},
            {25388, 44},      {25394, 1},        {25395, 66},  {25399, 1},   {25402, 1},           {25405, 111},
            {25408, 199},     {25410, 1},        {25412, 60},  {25421, 50},  {25433, 1},           {25434, 1},
            {kGlitchMod, 0},  {kGlitchModLe, 1}, {25441, 20},  {25448, 127}, {25450, 2},           {25451, 100},
            {25453, 45},      {25454, 60},       {25457, 20},  {25458, 200}, {25475, 3},
        };
        for (const auto& [id, value] : state) {
            setQuietly(id, value);
        }
        control<wxtyRangeKnob>(25412).SetRange(30, 90);
        control<wxtyRangeKnob>(25451).SetRange(5, 250);
        // Above the knob's 100, as only a value text can set it.
        control<wxtyColorKnob>(kGrunge).SetValueFromString("127");
    }

    // What the order sends from the current state, each handler run by
    // touching its control; leaves the state as the sequence leaves it.
    Stream expectedStream(int& handlers, int& sends) {
        Stream expected;
        bool modWrote146 = false;
        for (const OrderStep& step : order()) {
            Stream part;
            if (step.handler) {
                ++handlers;
                clearStream();
                touch(step.id, step.part);
                part = stream();
                if (step.id == kGlitchMod) {
                    modWrote146 = std::any_of(part.begin(), part.end(),
                                              [](const std::string& s) { return s.rfind("dsp 146 ", 0) == 0; });
                }
            } else {
                ++sends;
                if (step.id == kGlitchHold || step.id == kTapeStop) {
                    setQuietly(step.id, 0);
                }
                part = ownSends(step.id);
                // The visible "Mod" choice keeps the word it wrote to 146.
                if (step.id == kGlitchModLe && modWrote146) {
                    part.clear();
                }
            }
            expected.insert(expected.end(), part.begin(), part.end());
        }
        return expected;
    }

    void pressForceAll() {
        auto& button = control<wxButton>(kForceAllId);
        wxCommandEvent event(wxEVT_BUTTON, kForceAllId);
        event.SetEventObject(&button);
        button.GetEventHandler()->ProcessEvent(event);
    }

    struct Run {
        Stream expected;
        Stream got;
        int handlers = 0;
        int sends = 0;
    };
    // A new editor on a new pedal (or offline); the one before goes first,
    // its pedal after it.
    void fresh(bool online) {
        if (frame != nullptr) {
            frame->Destroy();
            wxTheApp->ProcessIdle();
            frame = nullptr;
        }
        m_pedal.reset();
        if (online) {
            m_pedal = std::make_unique<Emulated253>();
        }
        construct(m_pedal.get());
    }

    // Two editors from the same state: on the first the controls are
    // touched in order, the second runs "Force All".
    Run forceAllFrom(bool ticked) {
        Run run;
        fresh(true);
        useUserControls(ticked);
        setFixedState();
        run.expected = expectedStream(run.handlers, run.sends);

        fresh(true);
        useUserControls(ticked);
        setFixedState();
        editor->ClearPresetEditedQuietly();
        clearStream();
        pressForceAll();
        run.got = stream();
        return run;
    }

    // Destroyed after the rig's frame (members go after TearDown).
    std::unique_ptr<Emulated253> m_pedal;
};

// The words of the stream sent to `index`, in order.
Stream wordsTo(const Stream& stream, int index) {
    const std::string prefix = "dsp " + std::to_string(index) + " ";
    Stream words;
    for (const std::string& step : stream) {
        if (step.rfind(prefix, 0) == 0) {
            words.push_back(step.substr(prefix.size()));
        }
    }
    return words;
}

std::size_t countStarting(const Stream& stream, const std::string& prefix) {
    return static_cast<std::size_t>(
        std::count_if(stream.begin(), stream.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
}

TEST_F(QuintarForceAll, SendsTheHandlersAndItsOwnValuesInOrderInBothModes) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        const Run run = forceAllFrom(ticked);
        EXPECT_EQ(run.handlers, 122);
        EXPECT_EQ(run.sends, 15);
        EXPECT_EQ(run.got, run.expected);
        ASSERT_GE(run.got.size(), 4u);
        // The hold and the tape stop go first, the routing last.
        EXPECT_EQ(run.got[0], "dsp 139 00000000");
        EXPECT_EQ(run.got[1], "dsp 143 00000000");
        EXPECT_EQ(run.got[run.got.size() - 2], "dsp 232 00800000");
        EXPECT_EQ(run.got.back(), "dsp 233 00000000");
        EXPECT_EQ(wordsTo(run.got, 232), (Stream{"00800000", "00800000"}));
        EXPECT_EQ(wordsTo(run.got, 233), (Stream{"00000000", "00000000"}));
        // The tone goes as user controls whatever the box says.
        for (const char* tone :
             {"user 2 100 0", "user 3 55 0", "user 4 30 0", "user 5 12 0", "user 6 240 0", "user 7 1 0"}) {
            EXPECT_EQ(std::count(run.got.begin(), run.got.end(), tone), 1) << tone;
        }
        // A range knob's ends go as user controls whatever the box says.
        for (const char* end : {"user 81 30 0", "user 82 90 0", "user 99 5 0", "user 100 250 0"}) {
            EXPECT_EQ(std::count(run.got.begin(), run.got.end(), end), 1) << end;
        }
        // The envelope's destinations go on the path the box chooses.
        if (ticked) {
            EXPECT_EQ(std::count(run.got.begin(), run.got.end(), "user 107 200 0"), 1);
            EXPECT_EQ(std::count(run.got.begin(), run.got.end(), "user 124 3 0"), 1);
        } else {
            EXPECT_EQ(wordsTo(run.got, 112).size(), 1u);
            EXPECT_EQ(wordsTo(run.got, 128).size(), 1u);
        }
        // Neither the configuration, the knob assignment nor "Dry Out".
        EXPECT_EQ(countStarting(run.got, "user 0 "), 0u);
        for (int parameter = 128; parameter <= 134; ++parameter) {
            EXPECT_EQ(countStarting(run.got, "user " + std::to_string(parameter) + " "), 0u) << parameter;
        }
        EXPECT_EQ(countStarting(run.got, "dsp 234 "), 0u);
        EXPECT_EQ(wordsTo(run.got, 183), (Stream{"00000002"}));
        EXPECT_EQ(wordsTo(run.got, 211), (Stream{hexWord(127 * 1024)}));
        EXPECT_FALSE(control<wxtyCustomToggle>(kGlitchHold).GetValue());
        EXPECT_FALSE(control<wxtyCustomToggle>(kTapeStop).GetValue());
        EXPECT_TRUE(editor->IsPresetEdited());
        // The handlers' pauses stay where they are, inside the one run.
        if (!ticked) {
            EXPECT_GT(countStarting(run.got, "pause "), 0u);
        }
    }
}

// A list without a selection (a configuration file's -1 clears one) sends
// no word of all ones, which the pedal would take as a value: the word is
// left out, as no entry was chosen.
TEST_F(QuintarForceAll, AListWithoutASelectionSendsNoWordOfAllOnes) {
    fresh(true);
    // The pedal's sound read, as the polling thread's first tick reads it.
    std::thread poller([this] { editor->ReadDevicePreset(); });
    poller.join();
    orvel::test::flushToolkitEvents();
    editor->WaitForSends();
    for (const int list : {25333, 25438}) {  // the inter-rate and the glitch mode lists
        control<wxtyCustomChoice>(list).SetSelection(-1);
    }
    clearStream();
    pressForceAll();
    const Stream got = stream();
    ASSERT_FALSE(got.empty());
    for (const std::string& step : got) {
        EXPECT_EQ(step.find("ffffffff"), std::string::npos) << step;
        EXPECT_EQ(step.find("FFFFFFFF"), std::string::npos) << step;
    }
}

TEST_F(QuintarForceAll, DirectValuesFollowTheirControls) {
    struct Case {
        const char* name;
        bool ticked;
        std::vector<std::pair<int, double>> state;
        int index;  // the words sent to this index, or -1 for user control 3
        Stream words;
    };
    const std::vector<Case> cases = {
        {"bass frequency at its top", true, {{kBassFrequency, 275}}, -1, {"user 3 250 0"}},
        {"bass frequency at its bottom", false, {{kBassFrequency, 25}}, -1, {"user 3 0 0"}},
        {"grunge at its top", true, {{kGrunge, 100}}, 211, {hexWord(100 * 1024)}},
        {"grunge at zero", false, {{kGrunge, 0}}, 211, {"00000000"}},
        {"hidden choice on Exp, Mod static", false, {{kGlitchMod, 0}, {kGlitchModLe, 1}}, 146, {"00000001"}},
        {"hidden choice on Exp, ticked", true, {{kGlitchMod, 4}, {kGlitchModLe, 1}}, 146, {"00000001"}},
        // The visible choice's word stays: the hidden one is not sent after.
        {"continuous LFO", false, {{kGlitchMod, 4}, {kGlitchModLe, 0}}, 146, {"00000001"}},
        {"pattern LFO over Exp", false, {{kGlitchMod, 2}, {kGlitchModLe, 1}}, 146, {"00000000"}},
        {"inter rate item 1", false, {{kInterRate, 1}}, 183, {"00000001"}},
    };
    fresh(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useUserControls(c.ticked);
        for (const auto& [id, value] : c.state) {
            setQuietly(id, value);
        }
        clearStream();
        pressForceAll();
        const Stream got = stream();
        if (c.index < 0) {
            Stream tone;
            std::copy_if(got.begin(), got.end(), std::back_inserter(tone),
                         [](const std::string& s) { return s.rfind("user 3 ", 0) == 0; });
            EXPECT_EQ(tone, c.words);
        } else {
            EXPECT_EQ(wordsTo(got, c.index), c.words);
        }
    }
}

TEST_F(QuintarForceAll, TurnsHoldAndTapeStopOffFirst) {
    fresh(true);
    setQuietly(kGlitchHold, 1);
    setQuietly(kTapeStop, 1);
    pressForceAll();
    const Stream got = stream();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "dsp 139 00000000");
    EXPECT_EQ(got[1], "dsp 143 00000000");
    EXPECT_FALSE(control<wxtyCustomToggle>(kGlitchHold).GetValue());
    EXPECT_FALSE(control<wxtyCustomToggle>(kTapeStop).GetValue());
    EXPECT_EQ(wordsTo(got, 139), (Stream{"00000000"}));
}

TEST_F(QuintarForceAll, OfflineSendsNothingAndStillTurnsHoldOff) {
    construct(nullptr);
    useUserControls(false);
    setQuietly(kGlitchHold, 1);
    setQuietly(kTapeStop, 1);
    pressForceAll();
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(control<wxtyCustomToggle>(kGlitchHold).GetValue());
    EXPECT_FALSE(control<wxtyCustomToggle>(kTapeStop).GetValue());
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QuintarForceAll, AnEditRightAfterwardsComesAfterTheWholeRun) {
    fresh(true);
    useUserControls(true);
    pressForceAll();
    turnKnob(25319, 10);
    const Stream got = stream();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), "user 1 10 0");
    EXPECT_EQ(countStarting(got, "user 1 "), 2u);
    EXPECT_EQ(got[got.size() - 2], "dsp 233 00800000");
}

}  // namespace
}  // namespace orvel::test
