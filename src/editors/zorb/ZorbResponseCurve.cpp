#include "editors/zorb/ZorbResponseCurve.h"

#include "editors/zorb/ZorbTables.h"
#include "formats/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace orvel::zorb {

namespace {

// The grid's angular frequencies use the same rounded 2 pi as the designers,
// so a band's centre lands where its coefficients put it.
constexpr double kTwoPi = 6.28318530718;
constexpr double kHighPassQ = 0.707;
// "Scale Q With Gain": boosts and cuts use slightly different exponents; the
// pedal's own scaling does the same, so the drawn curve follows it.
constexpr double kBoostExponent = 0.333333;
constexpr double kCutExponent = 0.33333;

constexpr ZorbResponseCurve::Response kOne{1.0L, 0.0L};

// N / D with D scaled by a power of two first, so that neither |D|^2 nor the
// products overflow or underflow for very large or very small coefficients.
// A zero D gives a non-finite quotient, which the combination draws at the
// floor.
ZorbResponseCurve::Response divideScaled(long double nRe, long double nIm, long double dRe, long double dIm) {
    const long double largest = std::max(std::fabs(dRe), std::fabs(dIm));
    if (largest == 0.0L || !std::isfinite(largest)) {
        const long double inf = HUGE_VALL;
        return {inf, inf};
    }
    // Multiplying by a power of two is exact, so one factor serves all four
    // scalings.
    const long double scale = std::scalbn(1.0L, -std::ilogb(largest));
    const long double sRe = dRe * scale;
    const long double sIm = dIm * scale;
    const long double denominator = sRe * sRe + sIm * sIm;
    const long double re = (nRe * sRe + nIm * sIm) / denominator;
    const long double im = (nIm * sRe - nRe * sIm) / denominator;
    return {re * scale, im * scale};
}

// The plain complex product: every factor here is finite (a non-finite one
// ends at the floor anyway), so the library's infinity and NaN recovery,
// which costs more than the product itself, is not needed.
ZorbResponseCurve::Response times(const ZorbResponseCurve::Response& x, const ZorbResponseCurve::Response& y) {
    return {x.real() * y.real() - x.imag() * y.imag(), x.real() * y.imag() + x.imag() * y.real()};
}

bool validRow(int row) { return row >= 0 && row < ZorbResponseCurve::kRowCount; }

}  // namespace

ZorbResponseCurve::ZorbResponseCurve() {
    for (int k = 0; k < kPointCount; ++k) {
        m_gridFrequencies[k] = logInterpolate(k, kPointCount - 1, 20.0, 20000.0);
        m_gridOmegas[k] = m_gridFrequencies[k] * kTwoPi / kSampleRate;
        const long double w = m_gridOmegas[k];
        m_cos1[k] = std::cos(w);
        m_sin1[k] = std::sin(w);
        m_cos2[k] = std::cos(2.0L * w);
        m_sin2[k] = std::sin(2.0L * w);
    }
    // Every row passes its input unchanged until it is designed.
    for (int row = 0; row < kRowCount; ++row) {
        m_coefficients[row] = BiquadCoefficients{0.0, 0.0, 1.0, 0.0, 0.0};
        m_responses[row].fill(kOne);
        m_responsesMinusOne[row].fill(Response{});
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        m_series[channel].fill(1.0);
        m_parallel[channel].fill(1.0);
    }
}

int ZorbResponseCurve::partnerRow(int row) {
    if (row >= 0 && row < kBandCount) {
        return row + kBandCount;
    }
    if (row >= kBandCount && row < 2 * kBandCount) {
        return row - kBandCount;
    }
    if (row == kHighPassRow1) {
        return kHighPassRow2;
    }
    if (row == kHighPassRow2) {
        return kHighPassRow1;
    }
    return row;
}

double ZorbResponseCurve::scaledQ(double tableQ, int level, bool scale) {
    if (!scale) {
        return tableQ;
    }
    const double g = std::pow(10.0, (level / 5.0) / 20.0);
    return level > 0 ? tableQ * std::pow(g, kBoostExponent) : tableQ / std::pow(g, kCutExponent);
}

void ZorbResponseCurve::update(const ZorbParamBlock& params, int row, bool showOutputGain) {
    if (row == kAllRows) {
        for (int r = 0; r < kRowCount; ++r) {
            design(params, r);
        }
        for (int r = 0; r < kRowCount; ++r) {
            computeResponse(r);
        }
    } else if (validRow(row)) {
        design(params, row);
        computeResponse(row);
        // Linked channels share their filters: the partner takes the same
        // coefficients and, being the same filter, the same responses, so
        // neither channel is left drawing a filter it no longer has.
        if (!params.split()) {
            const int partner = partnerRow(row);
            m_coefficients[partner] = m_coefficients[row];
            m_responses[partner] = m_responses[row];
            m_responsesMinusOne[partner] = m_responsesMinusOne[row];
        }
    } else {
        return;
    }
    combine(params, showOutputGain);
}

void ZorbResponseCurve::design(const ZorbParamBlock& params, int row) {
    if (row == kHighPassRow1 || row == kHighPassRow2) {
        const int channel = row - kHighPassRow1;
        m_coefficients[row] = biquadHighPass(zorbHighPass(params.inputHighPass(channel)), kHighPassQ, 0.0, kSampleRate);
        return;
    }
    const int channel = row / kBandCount;
    const int band = row % kBandCount;
    const double gain = params.level(channel, band) / 5.0;
    const double frequency = params.frequency(channel, band);
    const double tableQ = zorbQ(params.qIndex(channel, band));

    BiquadCoefficients c = biquadPeaking(
        false, gain, frequency, scaledQ(tableQ, params.level(channel, band), params.scaleQ(channel)), 0.0, kSampleRate);
    if (band == 0 && params.lowShelf(channel)) {
        c = biquadLowShelf(false, gain, frequency, tableQ, 0.0, kSampleRate);
    }
    if (band == kBandCount - 1) {
        if (params.highShelf(channel)) {
            c = biquadHighShelf(false, gain, frequency, tableQ, 0.0, kSampleRate);
        }
        if (params.lowPass(channel)) {
            c = biquadLowPass(frequency, tableQ, 0.0, kSampleRate);
        }
    }
    m_coefficients[row] = c;
}

void ZorbResponseCurve::computeResponse(int row) {
    const BiquadCoefficients& c = m_coefficients[row];
    const long double a1 = c.a1;
    const long double a2 = c.a2;
    const long double b0 = c.b0;
    const long double b1 = c.b1;
    const long double b2 = c.b2;
    for (int k = 0; k < kPointCount; ++k) {
        const long double nRe = b0 + b1 * m_cos1[k] + b2 * m_cos2[k];
        const long double nIm = -(b1 * m_sin1[k] + b2 * m_sin2[k]);
        const long double dRe = 1.0L + a1 * m_cos1[k] + a2 * m_cos2[k];
        const long double dIm = -(a1 * m_sin1[k] + a2 * m_sin2[k]);
        const Response h = divideScaled(nRe, nIm, dRe, dIm);
        m_responses[row][k] = h;
        m_responsesMinusOne[row][k] = Response{h.real() - 1.0L, h.imag()};
    }
}

void ZorbResponseCurve::combine(const ZorbParamBlock& params, bool showOutputGain) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const int first = channel * kBandCount;
        const int last = first + kBandCount - 1;  // band 10
        const int highPass = kHighPassRow1 + channel;
        // A high shelf or low-pass on band 10 shapes the whole sum instead of
        // adding its own deviation to it.
        const bool band10Multiplies = params.highShelf(channel) || params.lowPass(channel);
        const double gainDb = showOutputGain ? params.gain(channel) / 5.0 : 0.0;
        m_shownSeries[channel] = params.series(channel);

        for (int k = 0; k < kPointCount; ++k) {
            Response series = m_responses[highPass][k];
            for (int r = first; r <= last; ++r) {
                series = times(series, m_responses[r][k]);
            }

            Response parallel = kOne;
            for (int r = first; r < last; ++r) {
                parallel += m_responsesMinusOne[r][k];
            }
            if (!band10Multiplies) {
                parallel += m_responsesMinusOne[last][k];
            }
            parallel = times(parallel, m_responses[highPass][k]);
            if (band10Multiplies) {
                parallel = times(parallel, m_responses[last][k]);
            }

            m_series[channel][k] = toDb(series, gainDb);
            m_parallel[channel][k] = toDb(parallel, gainDb);
        }
    }
}

double ZorbResponseCurve::toDb(const Response& s, double gainDb) {
    const long double magnitude = std::hypot(s.real(), s.imag());
    // Silence (a low-pass at 0 Hz) or a filter with no defined response has
    // no finite level: it is drawn at the floor rather than as -inf or NaN.
    if (!(magnitude > 0.0L) || !std::isfinite(magnitude)) {
        return kFloorDb;
    }
    return static_cast<double>(20.0L * std::log10(magnitude)) + gainDb;
}

}  // namespace orvel::zorb
