#include "editors/quintar/QuintarTimeBasedCurves.h"

#include "editors/quintar/QuintarConversions.h"

#include <cmath>
#include <cstdio>

namespace orvel::quintar {

namespace {

// The one-pole filters of this group run at the processor's half rate.
constexpr double kFeedbackRate = 24000.0;

}  // namespace

const TimeEffectType* timeEffectType(int selection) {
    if (selection < 0 || selection >= static_cast<int>(kTimeEffectTypes.size())) {
        return nullptr;
    }
    return &kTimeEffectTypes[static_cast<std::size_t>(selection)];
}

std::optional<std::string> delayTimeText(int selection, double delayRatio) {
    const TimeEffectType* type = timeEffectType(selection);
    if (type == nullptr) {
        return std::nullopt;
    }
    char text[64];
    std::snprintf(text, sizeof text, type->delayFormat, delayRatio * type->longestDelayMs);
    return std::string(text);
}

double timeLevelGain(double value) {
    if (value < 127) {
        return 0.25 + 0.75 * value / 127.0;
    }
    return 1.0 + 3.0 * (value / 127.0 - 1.0);
}

double modulationNoise(double x) {
    const double rest = 1.0 - x;
    return 1.0 - (0.7 * std::pow(rest, 3.0) + 0.3 * (rest * rest));
}

double feedbackHighCut(double value) {
    return onePole(logStep(std::trunc(254.0 - value), 1000.0, 12000.0), kFeedbackRate);
}

double lowCutFrequency(double value) { return onePole(logStep(value, 100.0, 2500.0), kFeedbackRate); }

double lowCutGain(double ratio) {
    const double decibels = (1.0 - ratio) * -20.0;
    return -(1.0 - std::pow(10.0, decibels / 20.0));
}

std::uint32_t grungeWord(double value) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(value)) << 10);
}

}  // namespace orvel::quintar
