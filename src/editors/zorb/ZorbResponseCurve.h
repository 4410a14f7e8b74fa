#pragma once
// The equaliser's response curves (model 270): the 22 second-order filters
// the parameter block describes (rows 0-9 channel 1 bands 1-10, 10-19
// channel 2, 20 and 21 the input high-pass of channel 1 and 2), their
// responses at 200 frequencies from 20 Hz to 20 kHz in extended precision,
// and each channel's combined response in dB for both topologies. A change
// of one band redesigns one row (two while the channels are linked) and
// re-combines the cached rows. Every row starts as pass-through (b0 = 1,
// response 1), so nothing is read before it was computed. No window.

#include "editors/zorb/ZorbParamBlock.h"
#include "formats/BiquadDesigners.h"

#include <array>
#include <complex>

namespace orvel::zorb {

class ZorbResponseCurve {
public:
    static constexpr int kRowCount = 22;
    static constexpr int kPointCount = 200;
    static constexpr int kAllRows = -1;
    static constexpr int kHighPassRow1 = 20;
    static constexpr int kHighPassRow2 = 21;
    static constexpr double kSampleRate = 48000.0;
    // The graph's floor: a combined response of exactly 0 is drawn here,
    // never as -inf or NaN.
    static constexpr double kFloorDb = -30.0;

    using Response = std::complex<long double>;

    ZorbResponseCurve();

    // Designs `row` (kAllRows: every row) from the block, recomputes its
    // responses and combines both channels. While the channels are linked a
    // single row's coefficients and responses go to its partner row too.
    // `showOutputGain`: each channel's output gain is added to its curves.
    // A row outside 0-21 (other than kAllRows) changes nothing.
    void update(const ZorbParamBlock& params, int row, bool showOutputGain);

    // The row a linked row is copied to: r + 10 / r - 10 for bands, 21 / 20
    // for the high-pass rows.
    static int partnerRow(int row);
    // The Q a peaking band is designed with: the table Q, scaled with the
    // band's level while its channel has "Scale Q With Gain".
    static double scaledQ(double tableQ, int level, bool scale);

    const std::array<double, kPointCount>& gridFrequencies() const { return m_gridFrequencies; }
    const std::array<double, kPointCount>& gridOmegas() const { return m_gridOmegas; }
    const BiquadCoefficients& coefficients(int row) const { return m_coefficients[row]; }
    const std::array<Response, kPointCount>& response(int row) const { return m_responses[row]; }
    const std::array<Response, kPointCount>& responseMinusOne(int row) const { return m_responsesMinusOne[row]; }
    const std::array<double, kPointCount>& seriesCurve(int channel) const { return m_series[channel]; }
    const std::array<double, kPointCount>& parallelCurve(int channel) const { return m_parallel[channel]; }
    // The curve the graph shows for a channel: series or parallel as the
    // block's topology bit said at the last update.
    const std::array<double, kPointCount>& shownCurve(int channel) const {
        return m_shownSeries[channel] ? m_series[channel] : m_parallel[channel];
    }

private:
    void design(const ZorbParamBlock& params, int row);
    void computeResponse(int row);
    void combine(const ZorbParamBlock& params, bool showOutputGain);
    // 20 log10 |s| plus `gainDb`; kFloorDb for a zero or non-finite s.
    static double toDb(const Response& s, double gainDb);

    std::array<double, kPointCount> m_gridFrequencies{};
    std::array<double, kPointCount> m_gridOmegas{};
    // cos w, sin w, cos 2w, sin 2w of every grid point, in extended precision.
    std::array<long double, kPointCount> m_cos1{};
    std::array<long double, kPointCount> m_sin1{};
    std::array<long double, kPointCount> m_cos2{};
    std::array<long double, kPointCount> m_sin2{};
    std::array<BiquadCoefficients, kRowCount> m_coefficients{};
    std::array<std::array<Response, kPointCount>, kRowCount> m_responses{};
    std::array<std::array<Response, kPointCount>, kRowCount> m_responsesMinusOne{};
    std::array<std::array<double, kPointCount>, 2> m_series{};
    std::array<std::array<double, kPointCount>, 2> m_parallel{};
    std::array<bool, 2> m_shownSeries{};
};

}  // namespace orvel::zorb
