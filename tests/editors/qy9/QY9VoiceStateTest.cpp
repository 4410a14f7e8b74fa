// The voice rules without windows: what a voice's source greys in the other
// voices' source lists, which of its controls apply, how its items name the
// partner source, and where its switch and destination light it in the six
// Inputs monitors. A fake view holds the states a page would show.

#include "editors/qy9/QY9VoiceState.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::qy9;

// Upper bound for the items the fake list accepts; disableSourceItem drops anything outside 0 to
// 12.
constexpr int kSourceItems = 13;

struct VoiceShown {
    int source = kMonoInput1;
    bool on = true;
    int destination = 0;
    std::set<int> greyed;  // source items
    bool fm = false;
    bool fmInput = false;
    bool filtering = false;
    bool pitch = false;
    std::string fmPartner = "Other";
    std::string harmony = "Interval + Harmony 1";
    std::string sequencer = "Interval + Sequencer 1";
    std::array<bool, kInputsMonitorCount> active{true, true, true, true, true, true};
};

// Holds no voice rules of its own: the three getters feed the functions under test from `voices`,
// and the setters write their results back there, so a test presets a voice, calls an update and
// reads the same struct.
class FakeView final : public VoiceStateView {
public:
    std::array<VoiceShown, kVoiceCount> voices{};
    // One entry per setMonitorActive call, whatever the voice or value, so a test can check the
    // order of the calls and also that none was made.
    std::vector<InputsMonitor> monitorOrder;

    int sourceOf(int voice) const override { return at(voice).source; }
    bool isOn(int voice) const override { return at(voice).on; }
    int destinationOf(int voice) const override { return at(voice).destination; }
    void enableAllSourceItems(int voice) override { at(voice).greyed.clear(); }
    void disableSourceItem(int voice, int item) override {
        // A voice without a selection has source -1; the range check keeps such a value out of the
        // set, where it would show up as an extra greyed item.
        if (item >= 0 && item < kSourceItems) {
            at(voice).greyed.insert(item);
        }
    }
    void enableFm(int voice, bool enabled) override { at(voice).fm = enabled; }
    void enableFmInput(int voice, bool enabled) override { at(voice).fmInput = enabled; }
    void enableFiltering(int voice, bool enabled) override { at(voice).filtering = enabled; }
    void enablePitchControls(int voice, bool enabled) override { at(voice).pitch = enabled; }
    void setFmPartnerItem(int voice, std::string_view text) override { at(voice).fmPartner = text; }
    void setModeItems(int voice, std::string_view harmony, std::string_view sequencer) override {
        at(voice).harmony = harmony;
        at(voice).sequencer = sequencer;
    }
    void setMonitorActive(InputsMonitor monitor, int voice, bool active) override {
        at(voice).active[static_cast<std::size_t>(monitor)] = active;
        monitorOrder.push_back(monitor);
    }

    // The checked access throws for a voice outside the array, and -1 becomes a huge index in the
    // cast, so a stray call fails the test instead of writing elsewhere.
    VoiceShown& at(int voice) { return voices.at(static_cast<std::size_t>(voice)); }
    const VoiceShown& at(int voice) const { return voices.at(static_cast<std::size_t>(voice)); }
};

// `fm` is the expected value for both the FM knob and its input choice. The entry of `greyed` that
// belongs to `voice` is not compared, so the cases leave it empty.
struct ControlsCase {
    const char* what;
    std::array<int, kVoiceCount> sources;
    int voice;  // the one whose source changed
    // Expected for that voice.
    bool fm;
    bool filtering;
    bool pitch;
    const char* fmPartner;
    const char* harmony;
    const char* sequencer;
    // Expected greyed items in each other voice.
    std::array<std::set<int>, kVoiceCount> greyed;
};

TEST(QY9VoiceState, ASourceDecidesTheVoicesControlsItemsAndWhatOthersMayPick) {
    // Every voice starts with these texts. The Sine 1 and Square 1 cases expect the "1" texts and
    // so prove a rewrite, while the Stereo Input Mix and Mono Input 1 cases expect these back
    // untouched.
    const char* keptHarmony = "Interval + Harmony 2";  // left by an earlier source
    const char* keptSequencer = "Interval + Sequencer 2";
    // Another voice's list greys what the voices other than itself have picked, except the mono
    // inputs and the stereo mix, which can be shared. With Saw 1, Sine 2 and two mono inputs,
    // voice 1 loses Sine 2, while voices 3 and 4 lose both Saw 1 and Sine 2.
    const ControlsCase cases[] = {
        {"voice 1 on Sine 1",
         {kSine1, kMonoInput1, kMonoInput1, kMonoInput1},
         0,
         true,
         false,
         true,
         "Sine 2",
         "Interval + Harmony 1",
         "Interval + Sequencer 1",
         {std::set<int>{}, {kSine1}, {kSine1}, {kSine1}}},
        {"voice 2 on Sine 2 names Sine 1 as the other",
         {kSaw1, kSine2, kMonoInput1, kMonoInput1},
         1,
         true,
         false,
         true,
         "Sine 1",
         "Interval + Harmony 2",
         "Interval + Sequencer 2",
         {std::set<int>{kSine2}, {}, {kSaw1, kSine2}, {kSaw1, kSine2}}},
        {"voice 2 on Monophonic Pitch 2: only Filtering of the three",
         {kMonoInput1, kMonoPitch2, kMonoInput1, kMonoInput1},
         1,
         false,
         true,
         true,
         "Other",
         "Interval + Harmony 2",
         "Interval + Sequencer 2",
         {std::set<int>{kMonoPitch2}, {}, {kMonoPitch2}, {kMonoPitch2}}},
        {"voice 3 on Stereo Input Mix: every pitch control off, mode texts kept",
         {kSaw2, kSquare1, kStereoInputMix, kMonoInput2},
         2,
         false,
         false,
         false,
         "Other",
         keptHarmony,
         keptSequencer,
         {std::set<int>{kSquare1}, {kSaw2}, {}, {kSaw2, kSquare1}}},
        {"voices 1 and 2 both on Mono Input 1: never greyed",
         {kMonoInput1, kMonoInput1, kPolyPitch1, kMonoInput2},
         0,
         false,
         false,
         false,
         "Other",
         keptHarmony,
         keptSequencer,
         {std::set<int>{}, {kPolyPitch1}, {}, {kPolyPitch1}}},
        {"voice 1 from Saw 1 to Saw 2: Saw 1 free again, Saw 2 greyed",
         {kSaw2, kMonoInput1, kMonoInput1, kMonoInput1},
         0,
         false,
         false,
         true,
         "Other",
         "Interval + Harmony 2",
         "Interval + Sequencer 2",
         {std::set<int>{}, {kSaw2}, {kSaw2}, {kSaw2}}},
        {"voice 4 on Square 1 with a voice without a selection",
         {-1, kPolyPitch2, kMonoInput1, kSquare1},
         3,
         false,
         false,
         true,
         "Other",
         "Interval + Harmony 1",
         "Interval + Sequencer 1",
         {std::set<int>{kPolyPitch2, kSquare1}, {kSquare1}, {kPolyPitch2, kSquare1}, {}}},
    };
    for (const ControlsCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeView view;
        // No case picks Square 2, so its stale entry must be gone from every other voice's list
        // afterwards; Saw 1 may come back only where a voice still holds it.
        for (int v = 0; v < kVoiceCount; ++v) {
            view.at(v).source = c.sources[static_cast<std::size_t>(v)];
            view.at(v).harmony = keptHarmony;
            view.at(v).sequencer = keptSequencer;
            // Stale greying from before, which the update replaces.
            view.at(v).greyed = {kSaw1, kSquare2};
        }
        // The voice's own list is not the update's: it keeps what it had.
        const std::set<int> ownBefore = view.at(c.voice).greyed;

        updateVoiceControls(view, c.voice);

        // In these cases FM applies on the two sines, Filtering on Monophonic Pitch 2, and the
        // pitch controls on all but Stereo Input Mix and Mono Input 1.
        const VoiceShown& shown = view.at(c.voice);
        EXPECT_EQ(shown.fm, c.fm);
        EXPECT_EQ(shown.fmInput, c.fm);
        EXPECT_EQ(shown.filtering, c.filtering);
        EXPECT_EQ(shown.pitch, c.pitch);
        EXPECT_EQ(shown.fmPartner, c.fmPartner);
        EXPECT_EQ(shown.harmony, c.harmony);
        EXPECT_EQ(shown.sequencer, c.sequencer);
        for (int v = 0; v < kVoiceCount; ++v) {
            SCOPED_TRACE("voice " + std::to_string(v + 1));
            EXPECT_EQ(view.at(v).greyed, v == c.voice ? ownBefore : c.greyed[static_cast<std::size_t>(v)]);
        }
    }
}

// A voice switched off keeps its section's controls disabled whatever its
// source; the names and the other voices' lists follow the source all the same.
TEST(QY9VoiceState, AVoiceSwitchedOffKeepsItsControlsDisabled) {
    FakeView view;
    view.at(0).source = kSine1;
    view.at(0).on = false;
    // These start as false in VoiceShown, so they are set to true first; otherwise the checks
    // below would pass without the update having disabled anything.
    view.at(0).fm = view.at(0).fmInput = view.at(0).pitch = true;
    updateVoiceControls(view, 0);
    EXPECT_FALSE(view.at(0).fm);
    EXPECT_FALSE(view.at(0).fmInput);
    EXPECT_FALSE(view.at(0).pitch);
    EXPECT_EQ(view.at(0).fmPartner, "Sine 2");
    EXPECT_EQ(view.at(1).greyed, std::set<int>{kSine1});

    // Only the switch changes here, so the source still has to be read afresh on this call for FM
    // and pitch to come back.
    view.at(0).on = true;
    updateVoiceControls(view, 0);
    EXPECT_TRUE(view.at(0).fm);
    EXPECT_TRUE(view.at(0).pitch);
}

TEST(QY9VoiceState, SwitchAndDestinationLightTheVoiceInTheMonitors) {
    using M = InputsMonitor;
    struct Case {
        const char* what;
        bool on;
        int destination;
        // distortion 1, filtering 1, distortion 2, filtering 2, mix 1, mix 2
        std::array<bool, kInputsMonitorCount> active;
    };
    constexpr bool T = true;
    constexpr bool F = false;
    // Filter Only leaves out the two distortion monitors, Direct Output also the two filtering
    // ones, and both mixes stay lit for any destination while the voice is on. Switched off, the
    // voice goes dark everywhere, even with destination -1.
    const Case cases[] = {
        {"on, Distortion + Filter", T, kDestinationDistortionAndFilter, {T, T, T, T, T, T}},
        {"on, Filter Only", T, kDestinationFilterOnly, {F, T, F, T, T, T}},
        {"on, Direct Output", T, kDestinationDirectOutput, {F, F, F, F, T, T}},
        {"off, whatever the destination", F, kDestinationDistortionAndFilter, {F, F, F, F, F, F}},
        {"off without a destination", F, -1, {F, F, F, F, F, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeView view;
        // Voice index 2 has neighbours on both sides, so a write to the wrong voice can be seen in
        // the loop over 0, 1 and 3.
        view.at(2).on = c.on;
        view.at(2).destination = c.destination;
        updateVoiceRouting(view, 2);
        EXPECT_EQ(view.at(2).active, c.active);
        // Each monitor is set exactly once and in this order, also when the voice is off and all
        // six values are false.
        EXPECT_EQ(view.monitorOrder,
                  (std::vector<M>{M::distortion1, M::filtering1, M::distortion2, M::filtering2, M::mix1, M::mix2}));
        for (const int other : {0, 1, 3}) {
            EXPECT_EQ(view.at(other).active, (std::array<bool, kInputsMonitorCount>{T, T, T, T, T, T}));
        }
    }

    // Switched on without a destination the flags stay as they were.
    FakeView view;
    // Unlike the switched-off case with -1, this one must make no monitor call at all. The
    // alternating flags would expose an update that set all six to the same value.
    view.at(1).destination = -1;
    view.at(1).active = {F, T, F, T, F, T};
    updateVoiceRouting(view, 1);
    EXPECT_EQ(view.at(1).active, (std::array<bool, kInputsMonitorCount>{F, T, F, T, F, T}));
    EXPECT_TRUE(view.monitorOrder.empty());

    // Voice 1 off, then on with Direct Output.
    view.at(0).on = false;
    updateVoiceRouting(view, 0);
    EXPECT_EQ(view.at(0).active, (std::array<bool, kInputsMonitorCount>{F, F, F, F, F, F}));
    // The same view carries on with all six flags false, so the two mixes coming back to true must
    // have been written by this second update.
    view.at(0).on = true;
    view.at(0).destination = kDestinationDirectOutput;
    updateVoiceRouting(view, 0);
    EXPECT_EQ(view.at(0).active, (std::array<bool, kInputsMonitorCount>{F, F, F, F, T, T}));
}

// -1 and 4 are the indexes just below and just above the valid 0 to 3.
TEST(QY9VoiceState, AVoiceOutsideTheFourChangesNothing) {
    for (const int voice : {-1, 4}) {
        FakeView view;
        // With the default Mono Input 1 a real update would grey nothing and leave FM off, just
        // like no update; Sine 1 makes an unwanted one visible.
        view.at(0).source = kSine1;
        // A full copy of the array, taken before the calls, so later writes through the view do
        // not reach it.
        const auto before = view.voices;
        updateVoiceControls(view, voice);
        updateVoiceRouting(view, voice);
        EXPECT_TRUE(view.monitorOrder.empty());
        for (int v = 0; v < kVoiceCount; ++v) {
            EXPECT_EQ(view.at(v).greyed, before[static_cast<std::size_t>(v)].greyed);
            EXPECT_EQ(view.at(v).fm, before[static_cast<std::size_t>(v)].fm);
        }
    }
}

}  // namespace
