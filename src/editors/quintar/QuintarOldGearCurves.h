#pragma once
// The data and the filter designs behind the "Old Gear" equaliser: the band
// gains, the custom bank's band-pass stages, the seven device curves and what
// choosing an EQ type writes into the pedal. Pure data and functions, no
// window, so they can be checked on their own.

#include "editors/quintar/QuintarSequence.h"
#include "formats/BiquadDesigners.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orvel::quintar {

// The processor's sampling rate all stages of this group are designed at.
inline constexpr double kOldGearSampleRate = 48000.0;

// The eight equaliser stages sit four words apart from here.
inline constexpr int kEqStageFirstAddress = 28;
inline constexpr int kEqStageCount = 8;
// The two shelf-position stages (b1 halved) and the two cut filters.
inline constexpr int kShelfLowAddress = 60;
inline constexpr int kShelfHighAddress = 65;
inline constexpr int kHighCutAddress = 70;
inline constexpr int kLowCutAddress = 75;

// A four-word stage as the pedal takes it: a1, a2, b0, b2.
struct FourWordStage {
    double a1;
    double a2;
    double b0;
    double b2;
};

// The band-pass bank of "Custom EQ", one row per band slider.
extern const std::array<FourWordStage, kEqStageCount> CustomEqStageTable;
// A stage that passes the signal through, for every equaliser address.
extern const std::array<FourWordStage, kEqStageCount> PassThroughStageTable;
// Slider position 0..254 -> band gain word: the gain (i - 127) * 12 / 127 dB
// as (10^(g / 20) - 1) * 2^23, truncated. Sent as the signed 32-bit word.
extern const std::array<std::int32_t, 255> EqBandGainTable;

// The band gain word of a slider position (clamped into the table).
std::uint32_t eqBandWord(int position);
// The group's output gain of the "Out" slider: 0.125 at 0, 1.0 at 127, 8.0
// at 254, linear on each side.
double oldGearOutputGain(double position);
// The cut frequencies of the two knobs (logarithmic over 254 steps).
double lowCutHertz(double position);
double highCutHertz(double position);

enum class StageShape : std::uint8_t { peaking, lowShelf, highShelf, lowPass };

struct CurveStage {
    StageShape shape;
    double gainDb;  // not used by the low-pass
    double hertz;
    double q;
};

// One device curve: its peaking cascade from address 28 on, and the stages
// at the two shelf positions.
struct DeviceCurve {
    const char* name;
    std::vector<CurveStage> cascade;
    CurveStage shelfLow;
    CurveStage shelfHigh;
};

// The seven device curves, EQ types 1..7 in order.
const std::array<DeviceCurve, 7>& deviceCurves();

// A stage designed at 48000 Hz, 0 dB output gain, not inverted.
BiquadCoefficients designStage(const CurveStage& stage);

// What choosing EQ type `selection` writes (the signal-processor path): the
// custom bank for 0, the device curve otherwise. A selection with no curve
// (none chosen, or beyond the list) loads no cascade stage and flat shelves.
Sequence eqTypeSequence(int selection);

}  // namespace orvel::quintar
