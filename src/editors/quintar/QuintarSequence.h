#pragma once
// What one control of the lo-fi pedal's editor sends, as one sequence: user
// control parameters, signal-processor words, filter stages and the pauses
// the pedal needs between some of them. A handler builds the whole sequence
// on the GUI thread from the controls as they stand; the editor's sender runs
// it later on its own thread, so the window never waits on the pedal or on a
// pause, while the pedal still gets the same writes with the same spacing.

#include "formats/BiquadDesigners.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <variant>
#include <vector>

class TY253_USB;

namespace orvel::quintar {

// A user-control parameter: the short form carries the value's low 16 bits
// and an extra byte, the long form all 32 bits.
struct UserParamStep {
    int parameter = 0;
    int value = 0;
    int extra = 0;
    bool longForm = false;
    bool operator==(const UserParamStep&) const = default;
};
// One signal-processor word at an index.
struct DspStep {
    int index = 0;
    std::uint32_t word = 0;
    bool operator==(const DspStep&) const = default;
};
// A five-word filter stage a1, a2, b0, b1, b2 at a processor address.
struct BiquadStep {
    int address = 0;
    BiquadCoefficients coefficients;
};
// A four-word stage a1, a2, b0, b2 (b1 left out) at a processor address.
struct Words4Step {
    int address = 0;
    BiquadCoefficients coefficients;
};
// Four words given as they are, in order, at a processor address.
struct Words4ValuesStep {
    int address = 0;
    std::array<double, 4> values{};
};
struct PauseStep {
    int milliseconds = 0;
    bool operator==(const PauseStep&) const = default;
};

using SequenceStep = std::variant<UserParamStep, DspStep, BiquadStep, Words4Step, Words4ValuesStep, PauseStep>;

class Sequence {
public:
    Sequence& user(int parameter, int value, int extra = 0, bool longForm = false);
    Sequence& dsp(int index, std::uint32_t word);
    Sequence& biquad(int address, const BiquadCoefficients& coefficients);
    Sequence& words4(int address, const BiquadCoefficients& coefficients);
    Sequence& words4Values(int address, double w0, double w1, double w2, double w3);
    Sequence& pause(int milliseconds);
    Sequence& append(const Sequence& other);

    bool empty() const { return m_steps.empty(); }
    // Whether a user-control parameter is among the steps (it marks the
    // pedal's preset edited).
    bool sendsUserParam() const;
    std::span<const SequenceStep> steps() const { return m_steps; }
    // What the sequence writes to, in order (the kind and number of each
    // write, pauses left out): two sequences with the same signature leave
    // the pedal in the same kind of state, so the newer may stand in for the
    // older.
    std::size_t targetSignature() const;

private:
    std::vector<SequenceStep> m_steps;
};

// How a pause is taken; the device clock's sleep unless a test gives another.
using PauseFunction = std::function<void(int milliseconds)>;
PauseFunction devicePause();

// Runs the steps in order on `device`. A write goes out only while the
// device is open (checked before each, so a pedal unplugged halfway gets
// nothing more); a filter stage with a coefficient that is not finite is not
// written. Pauses are taken whatever the device does. Write results are not
// looked at: the pedal answers none of these.
void runSequence(TY253_USB* device, const Sequence& sequence, const PauseFunction& pause);

}  // namespace orvel::quintar
