#pragma once
// What the compressor editor (model 252) draws and writes from numbers alone:
// the static transfer curve of a compressor or expander with its operating
// point and gain figure, the texts of the readouts under the knobs, and the
// makeup gain shown under each compressor. Pure functions, no window.
//
// Knob positions arrive as "v", the knob's value carried into its sub-range
// and divided by 254 (0 to 1); levels and gains are in dB.

#include <array>
#include <optional>
#include <string>

namespace orvel::brovel {

// ---- Transfer curves ----

// The graphs' lower corner: a level at or below it pins the point there.
inline constexpr double kFloorDb = -80;

// The knee width in dB the "Soft Knee" choice stands for: "OFF" (0) is a
// 1 dB knee, then 3 to 30 dB in steps of 3. None outside 0-10.
std::optional<double> kneeWidthDb(int index);

// A level as the curves take it: one that is not a finite number counts as
// the floor, so a corrupt reading cannot put NaN into a graph.
double finiteLevel(double level);

// The line through (x1, y1) and (x2, y2): its y at x (0 when x2 equals x1),
// and its x at y (x1 when y2 equals y1).
double lineYAt(double x1, double y1, double x2, double y2, double x);
double lineXAt(double x1, double y1, double x2, double y2, double y);

struct GraphPoint {
    double x = 0;  // input level
    double y = 0;  // output level
    bool operator==(const GraphPoint&) const = default;
};

// What one compressor puts on a graph: the five pairs of its curve (drawn
// as two straight lines through the threshold, the knee between them), its
// operating point, its gain figure g, and the value its gain-reduction meter
// takes (-g for a compressor, g for an expander).
struct TransferCurve {
    std::array<GraphPoint, 5> curve{};
    GraphPoint point;
    double gain = 0;
    double meter = 0;
};

// The settings one curve is drawn from.
struct CurveSettings {
    double thresholdV = 0;  // threshold knob: -60 dB at 0, 0 dB at 1
    double ratioV = 0;      // ratio knob: 1 : 1 at 0, 20 : 1 at 1
    double kneeWidth = 1;   // dB, never 0
};

double thresholdDb(double v);
double ratioValue(double v);

// Compressor mode: the level x is the input side (above 0 dB the point stays
// at 0 dB); the gain figure is zero or positive.
TransferCurve compressorCurve(const CurveSettings& settings, double level);
// Expander mode: the level x is the output side, the point is (x - g, x);
// the gain figure is zero or negative.
TransferCurve expanderCurve(const CurveSettings& settings, double level);
// Mode 0 the compressor, any other the expander.
TransferCurve transferCurve(int mode, const CurveSettings& settings, double level);

// ---- Readouts ----

// "%.2f : 1" of the ratio.
std::string ratioText(double v);
// "%.1f dB" of the threshold.
std::string thresholdText(double v);
// Attack and release: 2^(18 v) x 0.020833 ms, below 1 ms "%.1f us" of
// microseconds, else "%.1f ms".
double timeMs(double v);
std::string timeText(double v);
// Output gain -24 to +24 dB: "+" only above 0.
double outputGainDb(double v);
std::string outputGainText(double v);
// "%.1f%% Wet" of 100 - 100 v.
std::string blendText(double v);

// The side-chain filters: the knob's value, its sub-range start and end
// (each cut to a whole step's low byte) set a logarithmic sweep from 6 Hz to
// the filter's top; "%.1f Hz".
inline constexpr double kHighPassTopHz = 10000;
inline constexpr double kLowPassTopHz = 24000;
double sideChainHz(double value, double rangeStart, double rangeEnd, double topHz);
std::string sideChainText(double value, double rangeStart, double rangeEnd, double topHz);

// The input-gain knob (0-254) as a factor: 0 at 0, 1 at 127, about 16 at
// 254; its text in dB, "+" only above 0, "-Inf" for a factor of 0.
double inputGainFactor(double knobValue);
std::string inputGainText(double knobValue);

// ---- Makeup ----

// The trim slider (0-254): -24 dB at 0, 0 dB at 127, +30 dB at 254.
double makeupTrimDb(int sliderValue);
// The gain shown: the pedal's automatic makeup plus the trim while "Auto"
// is on, the trim alone while it is off.
double makeupGainDb(bool automatic, double automaticDb, int sliderValue);
// "+" when the gain is 0 or more: 0 shows "+0.0 dB".
std::string makeupText(double gainDb);

}  // namespace orvel::brovel
