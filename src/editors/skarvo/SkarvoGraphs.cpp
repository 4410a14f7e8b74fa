/*
 * Turns knob values into points for drawing and converts the tempo word to and from a rate, with
 * no window and no stored state. compressorPicture works out the threshold, the knee's edges and
 * the ratio once, then uses them for both marker and curve, so outside the knee the marker falls
 * on the curve's straight parts. lfoCurve samples lfoLevel.
 */
#include "editors/skarvo/SkarvoGraphs.h"

#include "editors/skarvo/SkarvoChoiceTables.h"
#include "formats/FixedPoint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvel::skarvo {

namespace {

constexpr double kFloorDb = -80;
constexpr double kKnobMax = 254;
// The LFO picture has always been computed with this rounded e and pi; exact constants would move
// the drawn curve.
constexpr double kE = 2.7182818;
constexpr double kPi = 3.14159265359;
constexpr double kSampleRate = 48000;
// The tempo word holds the LFO's step per block of this many samples.
constexpr double kTempoBlock = 512;

constexpr std::array<double, 6> kKneeWidths{1, 3, 6, 9, 12, 15};

GraphPoint compressorMarker(double T, double W, double lo, double hi, double r, double x) {
    const double xc = std::min(x, 0.0);
    // Written as a negated test so that a NaN level also lands on the floor point.
    if (!(xc > kFloorDb)) return {kFloorDb, kFloorDb};
    // The quadratic is 0 at lo, and at hi it is W / 2, which equals hi - T, so the gain has no
    // jump. With T = -24 and W = 6, a level of -21 gives 36 / 12 = 3 either way.
    const double knee = x >= lo ? (x - lo) * (x - lo) / (2 * W) : 0;
    const double gain = r * (x > hi ? xc - T : knee);
    return {xc, xc - gain};
}

// Here the level is the point's y, and x is worked back from it. With T = -24, W = 6 and r = 0.5,
// a level near -80 gives a gain near -28 and so a point near (-52, -80), which is p0 in
// compressorPicture.
GraphPoint expanderMarker(double T, double W, double lo, double hi, double r, double x) {
    if (!(x > kFloorDb)) return {kFloorDb, kFloorDb};
    const double knee = x <= hi ? -(hi - x) * (hi - x) / (2 * W) : 0;
    const double gain = r * (x < lo ? x - T : knee);
    return {x - gain, x};
}

}  // namespace

double thresholdDb(double thresholdKnob) { return -48 * (1 - thresholdKnob / kKnobMax); }

double kneeWidthDb(int kneeRow) {
    if (kneeRow < 0 || kneeRow >= static_cast<int>(kKneeWidths.size())) return kKneeWidths[0];
    return kKneeWidths[static_cast<std::size_t>(kneeRow)];
}

CompressorPicture compressorPicture(const CompressorInput& in) {
    const double T = thresholdDb(in.threshold);
    const double W = kneeWidthDb(in.kneeRow);
    const double lo = T - W / 2;
    const double hi = T + W / 2;
    const double r = in.ratio / kKnobMax;
    CompressorPicture picture;
    if (!in.expander) {
        picture.marker = compressorMarker(T, W, lo, hi, r, in.level);
        // Where the line from the threshold to (0, r*T) passes the knee's top; at a threshold of 0
        // that line has no length and the knee ends on 0 dB.
        const double yh = T == 0 ? 0 : T + (r * T - T) * (hi - T) / (0 - T);
        picture.curve = {{kFloorDb, kFloorDb}, {lo, lo}, {T, T}, {hi, yh}, {0, r * T}};
    } else {
        picture.marker = expanderMarker(T, W, lo, hi, r, in.level);
        const GraphPoint p0{T - (1 - r) * (-kFloorDb + T), kFloorDb};
        const GraphPoint p1{p0.x + (T - p0.x) * (lo - kFloorDb) / (T - kFloorDb), lo};
        picture.curve = {p0, p1, {T, T}, {hi, T == 0 ? 0 : hi}, {0, 0}};
    }
    return picture;
}

double lfoLevel(const LfoInput& in, double t) {
    if (in.sine) return 0.5 * std::sin(2 * kPi * t) + 0.5;
    const double s = in.shape / kKnobMax * 0.99 + 0.01;
    const double o = in.onTime / kKnobMax * 0.998 + 0.001;
    const double q = 1 / s + 1;
    const double L = std::log(q) / std::log(kE);
    // Rates per sample. With attack and release at 0 they bring the level to exactly 1 at t = o
    // and back to 0 at the period's end; at 254 both rates become 0.002.
    const double A = L / (o * kSampleRate);
    const double R = L / ((1 - o) * kSampleRate);
    const double a = in.attack / kKnobMax;
    const double attackRate = A + (0.002 - A) * (0.3 * a * a * a + 0.7 * a * a * a * a);
    const double releaseScale = std::pow(10.0, in.release / kKnobMax * std::log10(0.002 / R));
    if (t < o) return std::min(1.0, (1 - std::pow(kE, -attackRate * kSampleRate * t)) * (1 + s));
    return std::max(0.0, 1 - (1 - std::pow(kE, -R * releaseScale * kSampleRate * (t - o))) * (1 + s));
}

std::vector<GraphPoint> lfoCurve(const LfoInput& in) {
    constexpr int kSteps = 100;
    std::vector<GraphPoint> points(2 * kSteps);
    for (int i = 0; i < kSteps; ++i) {
        const double t = i * 0.01;
        const double y = lfoLevel(in, t);
        points[static_cast<std::size_t>(i)] = {t, y};
        points[static_cast<std::size_t>(kSteps + i)] = {1 + t, y};
    }
    return points;
}

// A step of 1 per block would be 48000 / 512 = 93.75 Hz.
double tempoHz(std::uint32_t word) { return decodeFixed28(word) * kSampleRate / kTempoBlock; }

std::uint32_t tempoWordOfHz(double hz) {
    return static_cast<std::uint32_t>(encodeFixed28(kTempoBlock * hz / kSampleRate));
}

// A record without frequencies gives 0 columns if multiband, else 1.
std::optional<int> bandSplitColumns(std::span<const BandSplitPreset> presets, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= presets.size()) return std::nullopt;
    const BandSplitPreset& preset = presets[static_cast<std::size_t>(row)];
    const int listed = static_cast<int>(preset.frequencies.size());
    return preset.multiband ? listed : listed + 1;
}

}  // namespace orvel::skarvo
