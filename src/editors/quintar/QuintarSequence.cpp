/*
 * Collects the writes that a control causes as a list of typed steps and later plays them to the
 * pedal. The builder methods append to the list and return the sequence itself, so chained calls
 * read in sending order. The steps hold copies of their values, which lets a sequence run after
 * the controls have moved on. runSequence visits the steps one at a time through StepRunner, which
 * decides for each whether it may go out. targetSignature describes where the writes go, without
 * their values, so two sequences can be compared.
 */
#include "editors/quintar/QuintarSequence.h"

#include "base/Clock.h"
#include "device/models/TY253_USB.h"

#include <chrono>
#include <cmath>

namespace orvel::quintar {

Sequence& Sequence::user(int parameter, int value, int extra, bool longForm) {
    m_steps.emplace_back(UserParamStep{parameter, value, extra, longForm});
    return *this;
}

Sequence& Sequence::dsp(int index, std::uint32_t word) {
    m_steps.emplace_back(DspStep{index, word});
    return *this;
}

// Coefficients are not checked here. A stage that is not finite stays in the list, counts in the
// signature and is dropped when the sequence runs.
Sequence& Sequence::biquad(int address, const BiquadCoefficients& coefficients) {
    m_steps.emplace_back(BiquadStep{address, coefficients});
    return *this;
}

Sequence& Sequence::words4(int address, const BiquadCoefficients& coefficients) {
    m_steps.emplace_back(Words4Step{address, coefficients});
    return *this;
}

Sequence& Sequence::words4Values(int address, double w0, double w1, double w2, double w3) {
    m_steps.emplace_back(Words4ValuesStep{address, {w0, w1, w2, w3}});
    return *this;
}

Sequence& Sequence::pause(int milliseconds) {
    m_steps.emplace_back(PauseStep{milliseconds});
    return *this;
}

// Copies the steps, so `other` keeps its own. It must be a different sequence, as vector::insert
// may not read from the vector it is growing.
Sequence& Sequence::append(const Sequence& other) {
    m_steps.insert(m_steps.end(), other.m_steps.begin(), other.m_steps.end());
    return *this;
}

bool Sequence::sendsUserParam() const {
    for (const SequenceStep& step : m_steps) {
        if (std::holds_alternative<UserParamStep>(step)) {
            return true;
        }
    }
    return false;
}

std::size_t Sequence::targetSignature() const {
    std::size_t signature = 0;
    const auto mix = [&signature](std::size_t kind, int number) {
        // The kind sits above bit 19 and the number below it, so user parameter 72 alone gives
        // 1048576 + 72 = 1048648. Multiplying the earlier result first makes the order of writes
        // count. An empty or pause-only sequence gives 0.
        signature = signature * 1000003u ^ (kind << 20 ^ static_cast<std::size_t>(number & 0xFFFFF));
    };
    for (const SequenceStep& step : m_steps) {
        if (const auto* user = std::get_if<UserParamStep>(&step)) {
            mix(1, user->parameter);
        } else if (const auto* dsp = std::get_if<DspStep>(&step)) {
            mix(2, dsp->index);
        } else if (const auto* stage = std::get_if<BiquadStep>(&step)) {
            mix(3, stage->address);
        } else if (const auto* words = std::get_if<Words4Step>(&step)) {
            mix(4, words->address);
        } else if (const auto* values = std::get_if<Words4ValuesStep>(&step)) {
            // The same kind as Words4Step: both fill four words at an address, so they match when
            // the address is the same.
            mix(4, values->address);
        }
    }
    return signature;
}

PauseFunction devicePause() {
    return [](int milliseconds) { deviceClock().sleepFor(std::chrono::milliseconds(milliseconds)); };
}

namespace {

// The four-word form leaves b1 out, so only the words it carries count.
bool finite(const BiquadCoefficients& c, bool withB1) {
    // With withB1 false, b1 may be NaN or infinite without holding the stage back.
    return std::isfinite(c.a1) && std::isfinite(c.a2) && std::isfinite(c.b0) && (!withB1 || std::isfinite(c.b1)) &&
           std::isfinite(c.b2);
}

// Holds the pause function by reference, so a runner must not outlive the runSequence call that
// makes it.
struct StepRunner {
    TY253_USB* device;
    const PauseFunction& pause;

    bool open() const { return device != nullptr && device->m_isOpen.load(); }

    void operator()(const UserParamStep& s) const {
        if (!open()) {
            return;
        }
        if (s.longForm) {
            // The long form has no place for `extra`, which is ignored here.
            device->setParamLong(s.parameter, static_cast<std::uint32_t>(s.value));
        } else {
            // The mask keeps the low 16 bits, so -1 goes out as 65535.
            device->setParam(s.parameter, s.extra, s.value & 0xFFFF);
        }
    }
    void operator()(const DspStep& s) const {
        if (open()) {
            device->setParamWide(s.index, s.word);
        }
    }
    void operator()(const BiquadStep& s) const {
        if (open() && finite(s.coefficients, true)) {
            device->writeBiquad(s.address, s.coefficients);
        }
    }
    void operator()(const Words4Step& s) const {
        if (open() && finite(s.coefficients, false)) {
            device->writeDspWords4(s.address, s.coefficients);
        }
    }
    void operator()(const Words4ValuesStep& s) const {
        const auto& v = s.values;
        if (open() && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) && std::isfinite(v[3])) {
            device->writeDspWords4Values(s.address, v[0], v[1], v[2], v[3]);
        }
    }
    void operator()(const PauseStep& s) const {
        // Calling an empty std::function throws, so a sequence run without a pause function just
        // skips its pauses.
        if (s.milliseconds > 0 && pause) {
            pause(s.milliseconds);
        }
    }
};

}  // namespace

void runSequence(TY253_USB* device, const Sequence& sequence, const PauseFunction& pause) {
    const StepRunner runner{device, pause};
    for (const SequenceStep& step : sequence.steps()) {
        // A type added to SequenceStep needs its own operator() in StepRunner, or this line does
        // not compile.
        std::visit(runner, step);
    }
}

}  // namespace orvel::quintar
