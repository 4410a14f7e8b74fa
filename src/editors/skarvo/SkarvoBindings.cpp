#include "editors/skarvo/SkarvoBindings.h"

#include <array>

namespace orvel::skarvo {

namespace {

using K = BoundControl;

constexpr ControlBinding pending(int id, BoundControl kind) {
    ControlBinding row;
    row.controlId = id;
    row.control = kind;
    row.pending = true;
    return row;
}

// Band and row groups: `count` controls of one kind from `firstId`.
template <std::size_t N>
constexpr void addRun(std::array<ControlBinding, N>& rows, std::size_t& n, int firstId, int count, BoundControl kind) {
    for (int i = 0; i < count; ++i) {
        rows[n++] = pending(firstId + i, kind);
    }
}

constexpr std::size_t kRowCount = 148;

constexpr std::array<ControlBinding, kRowCount> makeBindings() {
    std::array<ControlBinding, kRowCount> rows{};
    std::size_t n = 0;
    auto add = [&](int id, BoundControl kind) { rows[n++] = pending(id, kind); };

    // Header: channel selection, routing and the engaged switch.
    add(25001, K::toggle);  // "Link"
    add(25002, K::toggle);  // "Channel 1"
    add(25005, K::toggle);  // "Channel 2"
    add(25006, K::choice);  // "Routing Option"
    add(25007, K::toggle);  // engaged, under "On/Off State"

    // "Master Controls"
    add(25010, K::knob);        // "Drive"
    add(25011, K::knob);        // "Level"
    add(25012, K::knob);        // "Bass"
    add(25013, K::customSpin);  // bass frequency
    add(25014, K::knob);        // "Mid"
    add(25015, K::customSpin);  // mid frequency
    add(25016, K::knob);        // "Treble"
    add(25017, K::customSpin);  // treble frequency
    add(25018, K::knob);        // "Mix"

    // "Morphing"
    add(25020, K::knob);  // "Morph"
    add(25021, K::knob);  // "Env->Morph"
    add(25022, K::knob);  // "LFO Depth"

    // "Compressor/Expander"
    add(25023, K::panelSwitch);
    add(25024, K::choice);               // "Mode"
    add(25025, K::choice);               // "Location"
    add(25026, K::choice);               // "Soft Knee Width"
    addRun(rows, n, 25027, 7, K::knob);  // input gain .. mix

    // "Distortion Controls": its switch and its reset link share the panel's id.
    add(25036, K::panelSwitch);
    add(25036, K::panelReset);
    add(25037, K::choice);                     // "Band Splitting"
    add(25038, K::choice);                     // "Clean Option"
    add(25039, K::toggle);                     // "Morph"
    add(25043, K::choice);                     // distortion type, low end
    add(25044, K::choice);                     // distortion type, high end
    add(25045, K::choice);                     // drive shape, low ends
    add(25046, K::choice);                     // drive shape, high ends
    addRun(rows, n, 25047, 4, K::customSpin);  // drive and output, low and high
    add(25051, K::choice);                     // "Midpoint Adj."

    // "Multiband Drive Controls" and "Multiband Level Controls"
    addRun(rows, n, 25053, 10, K::dualSlider);
    add(25063, K::panelReset);  // the level panel's "Flat"
    addRun(rows, n, 25065, 10, K::dualSlider);
    addRun(rows, n, 25075, 10, K::toggle);  // band enables

    // "Multiband Tremolo"
    add(25086, K::knob);                        // "Depth"
    add(25087, K::choice);                      // "Mode"
    add(25088, K::choice);                      // "Band Phase Offsets"
    addRun(rows, n, 25089, 10, K::customSpin);  // band phases

    // "LFO"
    add(25100, K::choice);               // "Waveform"
    addRun(rows, n, 25102, 6, K::knob);  // attack, release, shape, on time, rate, env->rate
    add(25108, K::toggle);               // "Ring Mod"
    add(25110, K::choice);               // tap division
    add(25111, K::customSpin);           // tempo
    add(25112, K::toggle);               // "Hz"
    add(25113, K::toggle);               // "BPM"
    add(25114, K::toggle);               // "Sync to MIDI Clock"
    add(25115, K::choice);               // "Ch.1 : Ch.2 Sync"
    add(25116, K::knob);                 // "Phase Offset"

    // "Equalizer" and its "Graphic" panel
    add(25117, K::panelSwitch);
    add(25118, K::panelReset);  // the graphic panel's "Flat"
    addRun(rows, n, 25120, 8, K::dualSlider);
    add(25128, K::toggle);      // "Morph"
    add(25130, K::customSpin);  // high pass, low end
    add(25132, K::customSpin);  // high pass, high end
    add(25134, K::customSpin);  // low pass, low end
    add(25136, K::customSpin);  // low pass, high end

    // "Single Tremolo/Envelope", "Noise Gate/Input Filter", "Envelope Generator", "Balance"
    add(25138, K::knob);    // pre-distortion depth
    add(25139, K::knob);    // post-distortion depth
    add(25140, K::choice);  // "Envelope To Volume"
    add(25142, K::knob);    // "Gate Threshold"
    add(25143, K::choice);  // "Input High Pass"
    add(25145, K::knob);    // "Input Gain"
    add(25146, K::knob);    // "Attack"
    add(25147, K::choice);  // "Envelope Input"
    add(25149, K::knob);    // "Balance"
    add(25150, K::knob);    // envelope to balance
    add(25151, K::knob);    // LFO to balance

    // "Knob Assignment": the four choices, then the four links (ids of their own).
    addRun(rows, n, 25153, 4, K::choice);
    add(25064, K::toggle);
    add(25119, K::toggle);
    add(25170, K::toggle);
    add(25171, K::toggle);

    // "External Control": the switch, then sources, options, minimums, maximums.
    add(25157, K::panelSwitch);
    addRun(rows, n, 25158, 6, K::choice);
    addRun(rows, n, 25164, 6, K::customSpin);

    if (n != kRowCount) {
        throw "the binding table's row count is wrong";  // a compile error in the constant below
    }
    return rows;
}

constexpr std::array<ControlBinding, kRowCount> kBindings = makeBindings();

}  // namespace

std::span<const ControlBinding> skarvoBindings() { return kBindings; }

}  // namespace orvel::skarvo
