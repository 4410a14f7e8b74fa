// The equaliser's value conversions and knob labels.
#include "editors/zorb/ZorbConversions.h"

#include "editors/zorb/ZorbTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvel::zorb {
namespace {

// A spin that steps by 0.2 or 0.1 accumulates binary error, so a value it
// shows as 1.6 may be 1.5999999999999999. Nudging by far less than a step,
// away from zero, lets truncation land on the step the user sees while a
// value genuinely between steps still truncates toward zero.
constexpr double kStepTolerance = 1e-9;

int truncTowardZero(double x) {
    const double nudged = x >= 0 ? x + kStepTolerance : x - kStepTolerance;
    return static_cast<int>(std::trunc(nudged));
}

std::string formatDb(const char* format, double db) {
    char text[32];
    std::snprintf(text, sizeof text, format, db);
    return text;
}

}  // namespace

int levelFromDb(double db) { return truncTowardZero(5 * db); }

int qIndexFromQ(double q) {
    const double steps = std::floor((q - 0.5) * 10 + kStepTolerance);
    return static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(kQCount - 1)));
}

int thresholdFromDb(double db) { return truncTowardZero(db + 100); }

int knobValue(double v) { return static_cast<int>(std::trunc(v)); }

int extValueFromSpin(int kind, double v) {
    switch (kind) {
        case kAssignableLevelDb:
            return levelFromDb(v);
        case kAssignableQ:
            return qIndexFromQ(v);
        default:
            return static_cast<int>(std::trunc(v));
    }
}

ExtRange extControlRange(const AssignableParam& target, bool apply, int storedMin, int storedMax) {
    ExtRange range;
    range.minimum = target.minimum;
    range.maximum = target.maximum;
    range.minValue = target.minimum;
    range.maxValue = target.maximum;
    double shownMin = storedMin;
    double shownMax = storedMax;
    switch (target.valueKind) {
        case kAssignableLevelDb:
            range.step = 0.2;
            range.minUnit = range.maxUnit = "dB";
            shownMin = dbFromLevel(storedMin);
            shownMax = dbFromLevel(storedMax);
            break;
        case kAssignableFrequency:
            range.minUnit = range.maxUnit = "Hz";
            break;
        case kAssignableQ:
            range.step = 0.1;
            range.minUnit = range.maxUnit = "Q";
            // Q = 0.5 + 0.1 x index, computed in tenths so the spin shows 1.0, not 0.99999...
            shownMin = (storedMin + 5) / 10.0;
            shownMax = (storedMax + 5) / 10.0;
            break;
        case kAssignableSwitch:
            range.minUnit = "OFF";
            range.maxUnit = "ON";
            break;
        default:  // raw knob value, and any kind this editor does not know
            break;
    }
    if (apply) {
        range.minValue = shownMin;
        range.maxValue = shownMax;
    }
    return range;
}

std::string outputVolumeLabel(int value) {
    const int v = std::clamp(value, 0, 255);
    if (v == 0) {
        return "-Inf dB";
    }
    if (v <= 127) {
        return formatDb("%.1f dB", 20 * std::log10(v / 127.0));
    }
    if (v <= 253) {
        return formatDb("+%.1f dB", 20 * std::log10(1 + 3.0 * (v - 127) / 127.0));
    }
    // 254 is the top of the knob; 255 (the knob's off value) has no row of
    // its own and shows like the top rather than an empty text.
    return formatDb("+%.1f dB", 12.0);
}

std::string trimLabel(int value) {
    const int v = std::clamp(value, 0, 255);
    if (v == 0) {
        return "-Inf dB";
    }
    const double db = 20 * std::log10(v / 127.0);
    return formatDb(db > 0 ? "+%.1f dB" : "%.1f dB", db);
}

void applyEqualizerDefaults(ZorbParamBlock& params) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        for (int band = 0; band < kBandCount; ++band) {
            params.setLevel(channel, band, 0);
            params.setFrequency(channel, band, kBandStartFrequencies[static_cast<std::size_t>(band)]);
            params.setQIndex(channel, band, 5);  // Q 1.0
        }
        params.setGain(channel, 0);
        params.setInputHighPass(channel, 0);
    }
    // Both channels peak at bands 1 and 10 and "Series"; the phase bits stay.
    params.setFilterFlag(kLowShelfLeftBit, false);
    params.setFilterFlag(kHighShelfLeftBit, false);
    params.setFilterFlag(kLowShelfRightBit, false);
    params.setFilterFlag(kHighShelfRightBit, false);
    params.setFilterFlag(kConfigLeftBit, true);
    params.setFilterFlag(kConfigRightBit, true);
    // Linked, no Q scaling, no low-pass; the mutes and bit 7 stay.
    params.setChannelFlag(kSplitBit, false);
    params.setChannelFlag(kConstantQLeftBit, false);
    params.setChannelFlag(kConstantQRightBit, false);
    params.setChannelFlag(kLowPassLeftBit, false);
    params.setChannelFlag(kLowPassRightBit, false);
}

}  // namespace orvel::zorb
