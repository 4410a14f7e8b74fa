#pragma once
// How the synth editor's choices turn their item index into the parameter's
// value and back, where the two differ. Index functions return -1 for a
// value that no item shows (the choice then shows no selection).

#include <array>
#include <cstdint>

namespace orvel::qy9 {

// Octave: items "Oct +3" … "Oct -3"; value 7 - index ("Oct --" is 4).
inline constexpr int kOctaveItems = 7;
constexpr int octaveValueOfIndex(int index) { return 7 - index; }
constexpr int octaveIndexOfValue(int value) {
    const int index = 7 - value;
    return index >= 0 && index < kOctaveItems ? index : -1;
}

// Semitone: items "Semi +11" … "Semi -11"; value 22 - index ("Semi --" is 11).
inline constexpr int kSemitoneItems = 23;
constexpr int semitoneValueOfIndex(int index) { return 22 - index; }
constexpr int semitoneIndexOfValue(int value) {
    const int index = 22 - value;
    return index >= 0 && index < kSemitoneItems ? index : -1;
}

// Envelope types: the device value of each of the twelve items.
inline constexpr std::array<std::uint8_t, 12> kEnvelopeTypeValues = {1, 13, 2, 4, 5, 3, 0, 6, 7, 8, 9, 10};
constexpr int envelopeTypeValueOfIndex(int index) {
    return index >= 0 && index < static_cast<int>(kEnvelopeTypeValues.size())
               ? kEnvelopeTypeValues[static_cast<std::size_t>(index)]
               : -1;
}
// Values 11, 12 and 14 on (the 5-bit field holds up to 31) show no item.
constexpr int envelopeTypeIndexOfValue(int value) {
    for (std::size_t i = 0; i < kEnvelopeTypeValues.size(); ++i) {
        if (kEnvelopeTypeValues[i] == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Knob targets: the pedal has no target 48, so items from 48 on send one more.
inline constexpr int kKnobTargetGap = 48;
constexpr int knobTargetValueOfIndex(int index) { return index >= kKnobTargetGap ? index + 1 : index; }
// A value above 48 shows the item one lower; 48 itself is shown as it is (the
// caller's choice keeps its selection when it has no item 48).
constexpr int knobTargetIndexOfValue(int value) { return value > kKnobTargetGap ? value - 1 : value; }

// Sequencer steps: item k plays k + 2 steps (steps 0 to k + 1 are active).
constexpr int activeStepsOfSelection(int selection) { return selection + 2; }

// Harmony tuning: -100 … 100 cents are stored as 0 … 200.
constexpr int tuningValueOfCents(int cents) { return cents + 100; }
constexpr int tuningCentsOfValue(int value) { return value - 100; }

// Sequencer bars and pattern offsets: a bar value v stands for v - 24
// semitones.
inline constexpr int kStepCentre = 24;
constexpr int stepValueOfOffset(int semitones) { return semitones + kStepCentre; }

}  // namespace orvel::qy9
