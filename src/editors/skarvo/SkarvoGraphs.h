#pragma once
// The math behind the Skarvo editor's pictures, apart from any window: the
// compressor/expander transfer curve with the marker of the current level,
// the LFO's wave over one period, the tempo word's rate, and how many band
// columns a band-split row switches on. Knob values run 0-254 as the pedal
// stores them.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvel::skarvo {

struct BandSplitPreset;

struct GraphPoint {
    double x = 0;
    double y = 0;
};

// The compressor threshold in dB: -48 at knob 0 up to 0 at knob 254.
double thresholdDb(double thresholdKnob);
// The soft knee's width in dB for a "Soft Knee Width" row (0-5: 1, 3, 6, 9, 12, 15); any other
// row gets row 0's 1 dB.
double kneeWidthDb(int kneeRow);

struct CompressorInput {
    double threshold;  // knob value
    double ratio;      // knob value
    int kneeRow;
    bool expander;
    double level;  // the input level in dB
};

// Input dB along x, output dB along y, both from -80 to 0.
struct CompressorPicture {
    std::vector<GraphPoint> curve;
    GraphPoint marker;  // where the level sits on the curve; (-80, -80) at or below the floor
};
CompressorPicture compressorPicture(const CompressorInput& in);

struct LfoInput {
    // Knob values 0-254.
    double shape;
    double onTime;
    double attack;
    double release;
    bool sine;  // else attack/release
};
// The LFO's level (0 to 1) at t in [0, 1) of its period.
double lfoLevel(const LfoInput& in, double t);
// Two periods, 100 points each: (i * 0.01, y) for i = 0..99, then the same levels from x = 1.
std::vector<GraphPoint> lfoCurve(const LfoInput& in);

// The rate a tempo word stands for, in Hz, and the word the block stores for a rate.
double tempoHz(std::uint32_t word);
std::uint32_t tempoWordOfHz(double hz);

// The band columns a band-split row switches on: one per frequency of a multiband record, one
// more than its split points otherwise; nullopt for a row outside the list.
std::optional<int> bandSplitColumns(std::span<const BandSplitPreset> presets, int row);

}  // namespace orvel::skarvo
