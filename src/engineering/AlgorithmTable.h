#pragma once
// What each reverb algorithm of the engineering panel shows and needs: its
// group boxes, whether the common damping and all-pass scale controls apply,
// the size of its configuration block, and the parameters its two control
// assignments can take. One row per algorithm number (the selection of the
// algorithm choice, 0 to 12).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvel::engineering {

// The fourteen group boxes, in panel order.
enum class Group : std::uint8_t {
    common,
    lofiDuckSwell,
    lofiDestructive,
    lofiFormant,
    tremolo,
    pitchDetune,
    pitchSequencer,
    pitchDouble,
    spring,
    reverse,
    hall,
    laser,
    plate,
    comb,
};
inline constexpr std::size_t kGroupCount = 14;

inline constexpr int kAlgorithmEcho = 5;

struct AlgorithmRow {
    // The groups shown; every other group is hidden.
    std::span<const Group> shown;
    // The low-frequency damping controls: enabled, disabled, or left as they
    // are (their group is hidden).
    enum class Damping { enabled, disabled, unchanged } damping;
    bool scaleBoxes;
    std::size_t bufferSize;
    // Appended to the eight fixed assignment names.
    std::span<const char* const> assignNames;
};

// The row of algorithm n; null outside 0..12 (no selection).
const AlgorithmRow* algorithmRow(int n);

// The names every assignment list starts with.
inline constexpr std::array<const char*, 8> kFixedAssignNames = {
    "Bass", "Output", "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth", "Size"};

}  // namespace orvel::engineering
