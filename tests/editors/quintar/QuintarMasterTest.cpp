// "Master Controls": mix and output take either path as the box says, the
// six tone controls are user controls in both modes (the bass frequency sent
// from 25 Hz up), the mid and treble frequencies show their step on a
// logarithmic scale, and bytes 1 to 8 show the group again.

#include "QuintarTestRig.h"
#include "editors/kit/ReadBackSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarMaster = QuintarRig;
using Stream = std::vector<std::string>;

// The ids run in the order of the user-control numbers: an id minus 25318 is the number passed to
// userStep, so kMix is 1 and kOutput is 8. The bytes of the pedal's block follow the same order.
constexpr int kMix = 25319;
constexpr int kBass = 25320;
constexpr int kBassHz = 25321;
constexpr int kMid = 25322;
constexpr int kMidHz = 25323;
constexpr int kTreble = 25324;
constexpr int kTrebleHz = 25325;
constexpr int kOutput = 25326;

// The processor's fixed point, worked out here: x * 2^23, truncated.
std::string dspFixed(int index, double x) {
    // x must lie from 0 to below 512, because the product is converted to an unsigned 32-bit
    // integer. For mix 200, 200 / 254 * 8388608 is 6605203.15, which truncates to 6605203.
    return "dsp " + std::to_string(index) + " " + hexWord(static_cast<std::uint32_t>(std::trunc(x * 8388608.0)));
}

// One move of one control, with the whole stream expected in each mode. The spin flag picks the
// widget type the control is cast to, so it must agree with the id.
struct MasterCase {
    const char* what;
    int id;
    bool spin;
    double value;
    Stream ticked;
    Stream unticked;
};

// The tone rows expect the same user step twice; mix and output differ by mode. Bass frequency is
// set in hertz but sent less 25, so 275 goes out as 250. Output is scaled by 2 / 254 on the
// processor path, so 127 gives exactly 1.0 (00800000) and 254 gives 2.0 (01000000).
const std::vector<MasterCase>& cases() {
    static const std::vector<MasterCase> all = {
        {"mix 200", kMix, false, 200, {userStep(1, 200)}, {dspFixed(81, 200.0 / 254)}},
        {"mix 0", kMix, false, 0, {userStep(1, 0)}, {dspFixed(81, 0)}},
        {"output 127", kOutput, false, 127, {userStep(8, 127)}, {"dsp 80 00800000"}},
        {"output 254", kOutput, false, 254, {userStep(8, 254)}, {"dsp 80 01000000"}},
        {"output 0", kOutput, false, 0, {userStep(8, 0)}, {"dsp 80 00000000"}},
        {"output 50", kOutput, false, 50, {userStep(8, 50)}, {dspFixed(80, 2 * 50.0 / 254)}},
        {"bass 100", kBass, false, 100, {userStep(2, 100)}, {userStep(2, 100)}},
        {"bass at 25 Hz", kBassHz, true, 25, {userStep(3, 0)}, {userStep(3, 0)}},
        {"bass at 275 Hz", kBassHz, true, 275, {userStep(3, 250)}, {userStep(3, 250)}},
        {"mid 33", kMid, false, 33, {userStep(4, 33)}, {userStep(4, 33)}},
        {"mid step 0", kMidHz, true, 0, {userStep(5, 0)}, {userStep(5, 0)}},
        {"mid step 127", kMidHz, true, 127, {userStep(5, 127)}, {userStep(5, 127)}},
        {"mid step 254", kMidHz, true, 254, {userStep(5, 254)}, {userStep(5, 254)}},
        {"treble 254", kTreble, false, 254, {userStep(6, 254)}, {userStep(6, 254)}},
        {"treble step 9", kTrebleHz, true, 9, {userStep(7, 9)}, {userStep(7, 9)}},
    };
    return all;
}

TEST_F(QuintarMaster, EveryControlSendsOnItsPathInBothModes) {
    Emulated253 pedal;
    construct(&pedal);
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (const MasterCase& c : cases()) {
            SCOPED_TRACE(std::string(c.what) + (ticked ? " ticked" : " unticked"));
            // The edited flag and the stream are cleared for each case, so both checks below see
            // only this move and nothing left from the case before.
            editor->ClearPresetEditedQuietly();
            clearStream();
            // From another value, so that the control really moves.
            if (c.spin) {
                // The stream is compared whole below, so this preparatory SetValue must add
                // nothing to it. The step 127 case starts from 128, all other spin cases from 127.
                control<wxtyCustomSpin>(c.id).SetValue(c.value == 127 ? 128 : 127);
                spinTo(c.id, c.value);
            } else {
                control<wxtyColorKnob>(c.id).SetValue(c.value == 127 ? 128 : 127);
                turnKnob(c.id, c.value);
            }
            const Stream& expected = ticked ? c.ticked : c.unticked;
            EXPECT_EQ(stream(), expected);
            // A user step marks the preset as edited and a processor write does not. Unticked, mix
            // therefore expects false while bass still expects true. The call to front() needs
            // every case to expect at least one step.
            EXPECT_EQ(editor->IsPresetEdited(), expected.front().rfind("user", 0) == 0);
        }
    }
}

TEST_F(QuintarMaster, OfflineNothingIsSentAndTheControlsMove) {
    // Without a pedal the controls must still take their values, and even the tone controls, which
    // mark the preset edited online, must leave it unedited.
    construct(nullptr);
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        turnKnob(kMix, 200);
        turnKnob(kOutput, 0);
        turnKnob(kBass, 3);
        spinTo(kBassHz, 100);
        spinTo(kMidHz, 10);
    }
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(control<wxtyColorKnob>(kMix).GetValue(), 200);
    EXPECT_EQ(control<wxtyCustomSpin>(kBassHz).GetValue(), 100);
}

// The mid and treble fields show low * (high / low)^(step / 254), rounded.
TEST_F(QuintarMaster, FrequencyFieldsShowTheirHertz) {
    construct(nullptr);
    const auto shown = [](double low, double high, int step) {
        // The step is an exponent, so the middle step gives the geometric mean: mid step 127 is
        // 200 * sqrt(12.5) = 707.1, shown as 707 Hz.
        const long hz = std::lround(low * std::pow(high / low, step / 254.0));
        return wxString::Format("%ld Hz", hz);
    };
    struct Field {
        int id;
        int step;
        const char* expected;
    };
    const Field fields[] = {
        {kMidHz, 0, "200 Hz"},     {kMidHz, 127, "707 Hz"},     {kMidHz, 254, "2500 Hz"},
        {kTrebleHz, 0, "1000 Hz"}, {kTrebleHz, 254, "6000 Hz"}, {kBassHz, 100, "100 Hz"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::to_string(f.id) + " at " + std::to_string(f.step));
        auto& spin = control<wxtyCustomSpin>(f.id);
        spin.SetValue(f.step);
        EXPECT_EQ(spin.GetDisplayText(), f.expected);
        // The bass field is left out of the formula because its value is already the frequency:
        // 100 shows as 100 Hz.
        if (f.id != kBassHz) {
            EXPECT_EQ(spin.GetDisplayText(), shown(f.id == kMidHz ? 200 : 1000, f.id == kMidHz ? 2500 : 6000, f.step));
        }
    }
    auto& treble = control<wxtyCustomSpin>(kTrebleHz);
    treble.SetValue(127);
    // Halfway between 1000 and 6000 on this scale is 1000 * sqrt(6) = 2449.5 before rounding, not
    // the arithmetic middle of 3500.
    EXPECT_EQ(treble.GetDisplayText(), shown(1000, 6000, 127));
}

TEST_F(QuintarMaster, StartValues) {
    construct(nullptr);
    EXPECT_EQ(control<wxtyColorKnob>(kMix).GetValue(), 254);
    for (const int id : {kBass, kMid, kTreble, kOutput}) {
        EXPECT_EQ(control<wxtyColorKnob>(id).GetValue(), 127) << id;
    }
    // The three spins start at the top of their scales: 275 is the frequency itself, while 254 is
    // the last step of the mid and treble fields.
    EXPECT_EQ(control<wxtyCustomSpin>(kBassHz).GetValue(), 275);
    EXPECT_EQ(control<wxtyCustomSpin>(kMidHz).GetValue(), 254);
    EXPECT_EQ(control<wxtyCustomSpin>(kTrebleHz).GetValue(), 254);
    EXPECT_EQ(control<wxtyCustomSpin>(kBassHz).GetDisplayText(), "275 Hz");
}

TEST_F(QuintarMaster, BytesOneToEightShowTheGroupWithoutSending) {
    Emulated253 pedal;
    construct(&pedal);
    pollOnAnotherThread(*editor);
    // The requests of the first poll are dropped here, so the loop over the stream further down
    // judges only the second one.
    clearStream();
    std::vector<std::uint8_t> block(TY253_Quintar_Editor::kBlockSize, 0);
    // The values all differ, so two swapped controls would be noticed. The leading 0 fills byte 0,
    // which puts the mix value at index 1.
    const std::uint8_t bytes[] = {0, 11, 22, 75, 44, 55, 66, 77, 88};
    std::copy(std::begin(bytes), std::end(bytes), block.begin());
    pedal.emulator().setEditBuffer(block);
    // A changed counter is what makes the next poll read the block; with the same counter and
    // preset it would only ask for identification, and the new bytes would not arrive.
    pedal.emulator().setPresetChangeCounter(7);
    pollOnAnotherThread(*editor);

    EXPECT_EQ(control<wxtyColorKnob>(kMix).GetValue(), 11);
    EXPECT_EQ(control<wxtyColorKnob>(kBass).GetValue(), 22);
    EXPECT_EQ(control<wxtyCustomSpin>(kBassHz).GetValue(), 100);  // 75 + 25
    EXPECT_EQ(control<wxtyCustomSpin>(kBassHz).GetDisplayText(), "100 Hz");
    EXPECT_EQ(control<wxtyColorKnob>(kMid).GetValue(), 44);
    EXPECT_EQ(control<wxtyCustomSpin>(kMidHz).GetValue(), 55);
    EXPECT_EQ(control<wxtyColorKnob>(kTreble).GetValue(), 66);
    EXPECT_EQ(control<wxtyCustomSpin>(kTrebleHz).GetValue(), 77);
    EXPECT_EQ(control<wxtyColorKnob>(kOutput).GetValue(), 88);
    for (const std::string& step : stream()) {
        // Only identification and block reads may appear. A control that sent its value while
        // being refreshed would add a user or dsp step and fail here.
        EXPECT_TRUE(step == "info" || step.rfind("read ", 0) == 0) << step;
    }

    // 255 puts a knob in its off state.
    block[1] = 255;
    pedal.emulator().setEditBuffer(block);
    // The counter has to move again, from 7 to 8, or the changed byte would stay unread and the
    // knob would keep 11.
    pedal.emulator().setPresetChangeCounter(8);
    pollOnAnotherThread(*editor);
    EXPECT_EQ(control<wxtyColorKnob>(kMix).GetValue(), 255);
}

}  // namespace
}  // namespace orvel::test
