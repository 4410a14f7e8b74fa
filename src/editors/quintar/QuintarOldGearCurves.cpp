/*
 * Turns equaliser settings into the words the pedal takes. Slider and knob positions become gain
 * words, output gains or cut frequencies through small stateless functions. An equaliser type
 * becomes an ordered Sequence: eqTypeSequence reads either the fixed custom bank or one of the
 * device curves, has designStage compute the coefficients of the curve's stages, and places them
 * at the stage addresses. The functions only return values, so nothing reaches the pedal until a
 * caller submits the result.
 */
#include "editors/quintar/QuintarOldGearCurves.h"

#include "editors/quintar/QuintarConversions.h"

#include <algorithm>

namespace orvel::quintar {

// Rows run from the lowest band to the highest. In each, b2 is the negative of b0, which makes a
// band-pass centred where cos(w) = -a1 / (1 + a2). The last row gives 0.6625 / 1.325 = 0.5, which
// is 60 degrees, or 8000 Hz at 48000 Hz. The coefficients are tied to that rate.
const std::array<FourWordStage, kEqStageCount> CustomEqStageTable = {{
    {-1.99107936, 0.99114598, 0.00427, -0.00427},
    {-1.98209, 0.98235, 0.00882, -0.00882},
    {-1.964087, 0.96514, 0.01743, -0.01743},
    {-1.927078, 0.93121, 0.03439, -0.03439},
    {-1.85094, 0.86695, 0.06652, -0.06652},
    {-1.689396, 0.74939, 0.1253, -0.1253},
    {-1.33426, 0.54737, 0.2263, -0.2263},
    {-0.66250318, 0.32500636, 0.3374968, -0.3374968},
}};

// With b0 at 1 and the rest at 0, the output of a stage equals its input.
const std::array<FourWordStage, kEqStageCount> PassThroughStageTable = {{
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
    {0, 0, 1, 0},
}};

// clang-format off
const std::array<std::int32_t, 255> EqBandGainTable = {
    -6281484, -6258437, -6235138, -6211584, -6187772, -6163700, -6139365, -6114763,
    -6089892, -6064750, -6039332, -6013636, -5987659, -5961398, -5934850, -5908011,
    -5880879, -5853450, -5825722, -5797689, -5769351, -5740702, -5711740, -5682461,
    -5652862, -5622939, -5592689, -5562108, -5531192, -5499939, -5468343, -5436402,
    -5404111, -5371468, -5338467, -5305106, -5271379, -5237284, -5202815, -5167970,
    -5132743, -5097132, -5061130, -5024735, -4987942, -4950746, -4913144, -4875130,
    -4836701, -4797851, -4758576, -4718872, -4678733, -4638156, -4597134, -4555664,
    -4513740, -4471358, -4428512, -4385198, -4341409, -4297142, -4252391, -4207150,
    -4161414, -4115178, -4068437, -4021184, -3973414, -3925122, -3876301, -3826947,
    -3777053, -3726613, -3675621, -3624072, -3571958, -3519275, -3466016, -3412174,
    -3357743, -3302716, -3247088, -3190852, -3134000, -3076526, -3018424, -2959686,
    -2900306, -2840277, -2779591, -2718241, -2656220, -2593520, -2530135, -2466057,
    -2401277, -2335789, -2269585, -2202657, -2134997, -2066596, -1997448, -1927543,
    -1856874, -1785431, -1713207, -1640194, -1566381, -1491761, -1416326, -1340065,
    -1262969, -1185031, -1106240, -1026588, -946064, -864659, -782364, -699169,
    -615064, -530039, -444084, -357189, -269343, -180537, -90759, 0,
    91752, 184508, 278278, 373075, 468908, 565789, 663730, 762742,
    862837, 964027, 1066323, 1169739, 1274286, 1379976, 1486822, 1594837,
    1704033, 1814424, 1926022, 2038841, 2152894, 2268194, 2384755, 2502591,
    2621716, 2742145, 2863890, 2986967, 3111390, 3237174, 3364334, 3492884,
    3622841, 3754219, 3887034, 4021302, 4157038, 4294259, 4432981, 4573220,
    4714993, 4858317, 5003209, 5149685, 5297763, 5447461, 5598796, 5751787,
    5906451, 6062806, 6220872, 6380667, 6542209, 6705519, 6870615, 7037516,
    7206243, 7376815, 7549253, 7723578, 7899808, 8077967, 8258074, 8440151,
    8624220, 8810302, 8998419, 9188593, 9380848, 9575206, 9771690, 9970322,
    10171127, 10374129, 10579351, 10786817, 10996553, 11208583, 11422932, 11639625,
    11858689, 12080149, 12304031, 12530361, 12759168, 12990476, 13224315, 13460712,
    13699694, 13941290, 14185529, 14432439, 14682049, 14934390, 15189491, 15447382,
    15708094, 15971658, 16238104, 16507464, 16779771, 17055056, 17333352, 17614692,
    17899110, 18186638, 18477311, 18771164, 19068230, 19368546, 19672146, 19979068,
    20289346, 20603018, 20920121, 21240692, 21564769, 21892392, 22223597, 22558426,
    22896916, 23239109, 23585045, 23934764, 24288309, 24645721, 25007041,
};
// clang-format on

std::uint32_t eqBandWord(int position) {
    // The clamp keeps any position inside the table: -1 reads entry 0 and 300 reads entry 254.
    const int index = std::clamp(position, 0, static_cast<int>(EqBandGainTable.size()) - 1);
    // The cast to unsigned keeps the two's complement bits, so a cut stays a negative number in
    // the word. Position 126 holds -90759 and is sent as 0xFFFE9D79.
    return static_cast<std::uint32_t>(EqBandGainTable[static_cast<std::size_t>(index)]);
}

// Two straight lines that meet at 127, where the gain is 1.0. Position 63 gives 63 / 127 * 0.875 +
// 0.125, about 0.56, and position 190 gives 63 / 127 * 7 + 1, about 4.47. Nothing is clamped, so
// the caller has to stay within 0 to 254.
double oldGearOutputGain(double position) {
    const int v = static_cast<int>(position);
    if (v < 128) {
        return v / 127.0 * 0.875 + 0.125;
    }
    return (v - 127) / 127.0 * 7.0 + 1.0;
}

double lowCutHertz(double position) { return logStep(position, 10.0, 1000.0); }

double highCutHertz(double position) { return logStep(position, 500.0, 20000.0); }

namespace {

constexpr CurveStage peak(double gainDb, double hertz, double q) { return {StageShape::peaking, gainDb, hertz, q}; }
constexpr CurveStage lowShelf(double gainDb, double hertz, double q) {
    return {StageShape::lowShelf, gainDb, hertz, q};
}
constexpr CurveStage highShelf(double gainDb, double hertz, double q) {
    return {StageShape::highShelf, gainDb, hertz, q};
}
constexpr CurveStage lowPass(double hertz, double q) { return {StageShape::lowPass, 0.0, hertz, q}; }

// Takes the coefficients by value, so the caller's set is unchanged. Only the two shelf positions
// of a device curve use it; the cut filters are sent with b1 as designed.
BiquadCoefficients halvedB1(BiquadCoefficients c) {
    c.b1 *= 0.5;
    return c;
}

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. A cascade may hold at
// most eight stages, as "Intercom" does: they start at address 28, four words each, and a ninth
// would land on 60, the low shelf. "Bullhorn" and "Intercom" put a low-pass in the high shelf's
// place.
const std::array<DeviceCurve, 7>& deviceCurves() {
    static const std::array<DeviceCurve, 7> curves = {{
        {"Portable Amp",
         {peak(-10.4, 566, 0.5), peak(6.2, 1509, 1), peak(-4, 8160, 0.5), peak(-16.2, 19582, 0.5)},
         lowShelf(-15.8, 181, 2.8),
         highShelf(-17.6, 7421, 0.5)},
        {"Victrola",
         {peak(9.6, 1660, 1), peak(-5, 4243, 1), peak(-17.6, 7343, 0.5), peak(-17.6, 19582, 0.5)},
         lowShelf(-17.6, 434, 1),
         highShelf(-17.6, 9068, 1)},
        {"Clock Radio",
         {peak(2.4, 1787, 1), peak(-17, 5130, 1), peak(-6.2, 11557, 0.5), peak(-8.8, 19582, 0.5)},
         lowShelf(-17.6, 412, 1),
         highShelf(-17.6, 4568, 1)},
        {"Bullhorn", {peak(4, 1820, 0.5), peak(-17.6, 13255, 0.5)}, lowShelf(-17.6, 493, 1), lowPass(2419, 1)},
        {"Antique Phone",
         {peak(3.6, 1600, 0.5), peak(0.8, 5295, 0.5), peak(-11.2, 8334, 0.9), peak(-17.6, 19582, 0.5)},
         lowShelf(-17.6, 412, 1.5),
         highShelf(-17.6, 3700, 1)},
        {"Cell Phone",
         {peak(-13, 1500, 0.5), peak(13.4, 1088, 10), peak(15.2, 1344, 10), peak(16.6, 1642, 10), peak(17, 2138, 10),
          peak(4.8, 2500, 5.3), peak(-17.6, 19582, 0.5)},
         lowShelf(-17.6, 430, 1.3),
         highShelf(-13.8, 4867, 1)},
        {"Intercom",
         {peak(-17.6, 294, 1), peak(18, 2000, 1), peak(-18, 2300, 5), peak(-9.4, 2972, 10), peak(-7.6, 3520, 10),
          peak(-8, 4300, 10), peak(3, 3225, 0.5), peak(-17.6, 19582, 0.5)},
         lowShelf(-17.6, 863, 1),
         lowPass(2342, 0.5)},
    }};
    return curves;
}

BiquadCoefficients designStage(const CurveStage& stage) {
    switch (stage.shape) {
        case StageShape::peaking:
            return biquadPeaking(false, stage.gainDb, stage.hertz, stage.q, 0.0, kOldGearSampleRate);
        case StageShape::lowShelf:
            return biquadLowShelf(false, stage.gainDb, stage.hertz, stage.q, 0.0, kOldGearSampleRate);
        case StageShape::highShelf:
            return biquadHighShelf(false, stage.gainDb, stage.hertz, stage.q, 0.0, kOldGearSampleRate);
        case StageShape::lowPass:
            return biquadLowPass(stage.hertz, stage.q, 0.0, kOldGearSampleRate);
    }
    // Each shape returns from the switch, so this is reached only by a value outside the
    // enumeration.
    return {};
}

Sequence eqTypeSequence(int selection) {
    Sequence s;
    if (selection == 0) {
        // The bank is swapped while the equaliser is held (235 = 0) and
        // released once every stage is in.
        s.dsp(235, 0).pause(30);
        // Each row fills four consecutive words, so band k starts at 28 + 4 * k and the last one
        // ends at 59.
        for (int k = 0; k < kEqStageCount; ++k) {
            const FourWordStage& row = CustomEqStageTable[static_cast<std::size_t>(k)];
            s.words4Values(kEqStageFirstAddress + 4 * k, row.a1, row.a2, row.b0, row.b2);
        }
        // Address 18 gets 0 for the custom bank and 1 for any other selection, as plain integers.
        s.dsp(18, 0);
        // The custom bank uses no shelves, so both positions are set to pass the signal. This also
        // replaces shelves that an earlier device curve may have loaded.
        const BiquadCoefficients through{0, 0, 1, 0, 0};
        s.biquad(kShelfLowAddress, through).biquad(kShelfHighAddress, through);
        s.dsp(235, kFlagOn);
        return s;
    }
    s.pause(50);
    // Every stage is reset first because most curves fill fewer than eight. "Bullhorn" writes only
    // 28 and 32, and without this the stages from 36 on could keep coefficients of the previous
    // type.
    for (int k = 0; k < kEqStageCount; ++k) {
        const FourWordStage& row = PassThroughStageTable[static_cast<std::size_t>(k)];
        s.words4Values(kEqStageFirstAddress + 4 * k, row.a1, row.a2, row.b0, row.b2);
    }
    s.dsp(18, 1);
    const auto& curves = deviceCurves();
    // Selection 0 has already returned, so the curves start at 1 and are read at selection - 1; 4
    // reads entry 3, "Bullhorn". -1 or 8 fails the test and never indexes the array.
    const bool hasCurve = selection >= 1 && selection <= static_cast<int>(curves.size());
    // Shelves of 0 dB stand in when there is no curve; a curve replaces both.
    CurveStage shelfLow = lowShelf(0, 250, 1);
    CurveStage shelfHigh = highShelf(0, 4000, 1);
    if (hasCurve) {
        const DeviceCurve& curve = curves[static_cast<std::size_t>(selection - 1)];
        int address = kEqStageFirstAddress;
        for (const CurveStage& stage : curve.cascade) {
            // These writes come later in the sequence than the reset of the same address, so the
            // curve's stage is the one that stays.
            s.words4(address, designStage(stage));
            address += 4;
        }
        shelfLow = curve.shelfLow;
        shelfHigh = curve.shelfHigh;
    }
    s.biquad(kShelfLowAddress, halvedB1(designStage(shelfLow)));
    s.biquad(kShelfHighAddress, halvedB1(designStage(shelfHigh)));
    // This comes last on both paths, after all stages and shelves are in the sequence.
    s.dsp(235, kFlagOn);
    return s;
}

}  // namespace orvel::quintar
