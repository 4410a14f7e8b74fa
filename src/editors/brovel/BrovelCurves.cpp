/*
 * Turns knob positions and levels into the numbers and texts the editor shows, with no state kept
 * between calls. Both curve functions first resolve the settings into a knee in dB, then work out
 * how far the level lies past the threshold, scale that by the ratio to get the gain, and derive
 * the meter, the operating point and the five drawn pairs from it. The text functions format the
 * result of their numeric counterparts, so a readout and a calculation share one formula.
 */
#include "editors/brovel/BrovelCurves.h"

#include "formats/Interpolation.h"
#include "formats/SaturatingCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orvel::brovel {

namespace {

// No entry is 0, because the knee formulas divide by twice the width.
constexpr std::array<double, 11> kKneeWidths = {1, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30};

constexpr double kThresholdSpanDb = 60;
constexpr double kRatioSpan = 19;
// The time unit of attack and release, in ms (near, but not, 1/48).
constexpr double kTimeUnitMs = 0.020833;
constexpr double kTimeOctaves = 18;
constexpr double kOutputSpanDb = 48;
constexpr double kOutputLowDb = -24;
constexpr int kKnobSteps = 254;
constexpr double kSideChainLowHz = 6;
// Above the middle the input gain rises to nearly 16 times.
constexpr double kInputGainUpperSlope = 14.999;
constexpr int kTrimMiddle = 127;
constexpr double kTrimTopDb = 30;
constexpr double kTrimBottomDb = -24;

// Text beyond 63 characters is cut off. The values pass through C varargs, so their types must
// match the format exactly.
std::string formatted(const char* format, auto... values) {
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

const char* signAbove(double value, double from) { return value > from ? "+" : ""; }

// The whole step a knob position stands for, cut to its low byte.
int stepByte(double position) { return truncToInt(position) & 0xFF; }

// The settings resolved to dB, with the knee centred on the threshold: a threshold of -30 and a
// width of 6 give a start of -33 and an end of -27.
struct Knee {
    double threshold;
    double ratio;
    double start;  // K1
    double end;    // K2
    double width;
};

Knee kneeOf(const CurveSettings& settings) {
    const double threshold = thresholdDb(settings.thresholdV);
    const double width = settings.kneeWidth;
    return {threshold, ratioValue(settings.ratioV), threshold - width / 2, threshold + width / 2, width};
}

}  // namespace

std::optional<double> kneeWidthDb(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= kKneeWidths.size()) {
        return std::nullopt;
    }
    return kKneeWidths[static_cast<std::size_t>(index)];
}

// Positive infinity also lands on the floor, not at the top.
double finiteLevel(double level) { return std::isfinite(level) ? level : kFloorDb; }

double lineYAt(double x1, double y1, double x2, double y2, double x) { return interpolateLinear(x1, y1, x2, y2, x); }

double lineXAt(double x1, double y1, double x2, double y2, double y) {
    if (y2 == y1) {
        return x1;
    }
    return x1 + (x2 - x1) * (y - y1) / (y2 - y1);
}

double thresholdDb(double v) { return (1 - v) * -kThresholdSpanDb; }

// Squaring gives low ratios more of the knob's travel: 0.5 yields 5.75, not 10.5. Within 0 to 1
// the result is at least 1, so the curves can divide by it.
double ratioValue(double v) { return v * v * kRatioSpan + 1; }

TransferCurve compressorCurve(const CurveSettings& settings, double level) {
    const Knee k = kneeOf(settings);
    const double x = finiteLevel(level);
    // Above 0 dB the pedal's input is taken at 0 dB; the knee uses x itself.
    const double t = std::min(x, 0.0);
    double y = 0;
    if (x > k.end) {
        y = t - k.threshold;
    } else if (x >= k.start) {
        // The parabola starts at 0 and reaches half the width at the knee's end, 3 dB for a width
        // of 6, which meets the straight part while that end is not above 0 dB.
        y = (x - k.start) * (x - k.start) / (2 * k.width);
    }
    TransferCurve result;
    // With threshold -30, ratio 4 and level -10, y is 20 and the gain 20 - 5 = 15, so the point is
    // (-10, -25).
    result.gain = y - y / k.ratio;
    result.meter = -result.gain;
    result.point = t > kFloorDb ? GraphPoint{t, t - result.gain} : GraphPoint{kFloorDb, kFloorDb};
    // Output for a 0 dB input: threshold -30 at ratio 4 gives -22.5.
    const double top = k.threshold - k.threshold / k.ratio;
    result.curve = {{{kFloorDb, kFloorDb},
                     {k.start, k.start},
                     {k.threshold, k.threshold},
                     {k.end, lineYAt(k.threshold, k.threshold, 0, top, k.end)},
                     {0, top}}};
    return result;
}

TransferCurve expanderCurve(const CurveSettings& settings, double level) {
    const Knee k = kneeOf(settings);
    const double x = finiteLevel(level);
    double y = 0;
    if (x < k.start) {
        // Negative here, as the level lies below the threshold. With threshold -30, ratio 4 and
        // level -50, y is -20, the gain -15 and the point (-35, -50).
        y = x - k.threshold;
    } else if (x <= k.end) {
        y = -(k.end - x) * (k.end - x) / (2 * k.width);
    }
    TransferCurve result;
    result.gain = y - y / k.ratio;
    // Not negated as in the compressor, since this gain is already zero or negative; both meters
    // thus read downwards.
    result.meter = result.gain;
    // The reading is the output side here: the input lies g further out.
    result.point = x > kFloorDb ? GraphPoint{x - result.gain, x} : GraphPoint{kFloorDb, kFloorDb};
    // The input at which the output reaches the floor: threshold -30 at ratio 4 gives -42.5.
    const GraphPoint bottom{k.threshold - (k.threshold - kFloorDb) / k.ratio, kFloorDb};
    result.curve = {{bottom,
                     {lineXAt(bottom.x, bottom.y, k.threshold, k.threshold, k.start), k.start},
                     {k.threshold, k.threshold},
                     {k.end, lineYAt(k.threshold, k.threshold, 0, 0, k.end)},
                     {0, 0}}};
    return result;
}

TransferCurve transferCurve(int mode, const CurveSettings& settings, double level) {
    return mode == 0 ? compressorCurve(settings, level) : expanderCurve(settings, level);
}

std::string ratioText(double v) { return formatted("%.2f : 1", ratioValue(v)); }

std::string thresholdText(double v) { return formatted("%.1f dB", v * kThresholdSpanDb - kThresholdSpanDb); }

// Equal knob steps multiply the time equally: 0 gives about 0.02 ms, 0.5 about 10.7 ms and 1 about
// 5461 ms.
double timeMs(double v) { return std::pow(2.0, kTimeOctaves * v) * kTimeUnitMs; }

std::string timeText(double v) {
    const double ms = timeMs(v);
    return ms < 1 ? formatted("%.1f us", ms * 1000) : formatted("%.1f ms", ms);
}

double outputGainDb(double v) { return v * kOutputSpanDb + kOutputLowDb; }

std::string outputGainText(double v) {
    const double db = outputGainDb(v);
    return formatted("%s%.1f dB", signAbove(db, 0), db);
}

std::string blendText(double v) { return formatted("%.1f%% Wet", 100 - v * 100); }

double sideChainHz(double value, double rangeStart, double rangeEnd, double topHz) {
    // The sub-range ends become frequencies first, and the value then sweeps its full 0 to 254
    // between them.
    const double from = logInterpolate(stepByte(rangeStart), kKnobSteps, kSideChainLowHz, topHz);
    const double to = logInterpolate(stepByte(rangeEnd), kKnobSteps, kSideChainLowHz, topHz);
    return logInterpolate(stepByte(value), kKnobSteps, from, to);
}

std::string sideChainText(double value, double rangeStart, double rangeEnd, double topHz) {
    return formatted("%.1f Hz", sideChainHz(value, rangeStart, rangeEnd, topHz));
}

double inputGainFactor(double knobValue) {
    const double a = knobValue / kKnobSteps;
    // Both pieces give 1 at position 127, so the factor has no jump there.
    return a < 0.5 ? 2 * a : (a - 0.5) * 2 * kInputGainUpperSlope + 1;
}

std::string inputGainText(double knobValue) {
    const double factor = inputGainFactor(knobValue);
    // Caught before the logarithm, which would give minus infinity.
    if (factor == 0) {
        return "-Inf";
    }
    const double db = 20 * std::log10(factor);
    return formatted("%s%.1f dB", signAbove(db, 0), db);
}

double makeupTrimDb(int sliderValue) {
    const double s = static_cast<double>(sliderValue) / kKnobSteps;
    // Each half has its own slope: 190 gives about +14.9 dB, while 127 takes the lower branch and
    // gives zero.
    return sliderValue > kTrimMiddle ? (s - 0.5) * 2 * kTrimTopDb : (0.5 - s) * 2 * kTrimBottomDb;
}

double makeupGainDb(bool automatic, double automaticDb, int sliderValue) {
    return (automatic ? automaticDb : 0) + makeupTrimDb(sliderValue);
}

std::string makeupText(double gainDb) {
    // A zero of either sign is the "+0.0 dB" of no gain: the trim's middle
    // and a pedal's reading can both come out as -0, which prints "-0.0".
    if (gainDb == 0) {
        gainDb = 0;
    }
    return formatted("%s%.1f dB", gainDb >= 0 ? "+" : "", gainDb);
}

}  // namespace orvel::brovel
