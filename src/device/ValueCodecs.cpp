/*
 * Converts between plain numbers and the forms the devices use: fixed-point words, 7-bit byte
 * pairs, bit fields, version texts and control positions. The fixed-point encoder and the step
 * conversions end in truncToInt, so they cut toward zero and saturate in the same way. The byte
 * loops clamp their count to the spans first, so a count that is too large is cut short rather
 * than refused.
 */
#include "device/ValueCodecs.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kFixed28Scale = 8388608.0;  // 2^23

// Cuts toward zero into an int; out-of-range values saturate and NaN gives 0,
// where a plain cast would be undefined.
int truncToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// The part of a version text at `index`, as the version splitting defines it.
int versionPart(const wxString& text, std::size_t index) {
    // wxTOKEN_RET_EMPTY keeps empty parts at the start and in the middle but
    // drops an empty part at the end, so "1.5." still has two parts.
    const wxArrayString parts = wxStringTokenize(text, ".", wxTOKEN_RET_EMPTY);
    if (parts.size() != 2) {
        return 0;
    }
    long value = 0;
    // A long can be wider than an int, so the range is checked before the cast. In ".5" the first
    // part is empty and does not parse, which gives major 0 and minor 5.
    if (!parts[index].ToLong(&value, 10) || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

int byteSum16(std::span<const std::uint8_t> bytes, int n) {
    if (n == -1) {
        n = static_cast<int>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    }
    if (n <= 0) {
        return 0;
    }
    const std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(n));
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The sum stays in 16 bits: 258 bytes of 0xFF add up to 65790 and give 254.
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    }
    return sum;
}

std::int32_t encodeFixed28(double x) {
    // NaN fails this test as well, and the branch below turns it into 0. For scale, 1.0 gives
    // 0x00800000 and -1.0 gives 0x0F800000.
    if (x >= 0) {
        return truncToInt(x * kFixed28Scale);
    }
    const int magnitude = truncToInt(-x * kFixed28Scale);
    return static_cast<std::int32_t>((0u - static_cast<std::uint32_t>(magnitude)) & 0x0FFFFFFFu);
}

double decodeFixed28(std::uint32_t word) {
    if (word < 0x8000000u) {
        return word / kFixed28Scale;
    }
    // 0x0F800000 negated and masked is 0x00800000, which scales to -1.0. Words below 0x8000000
    // cover 0 up to just under 16.
    return ((0u - word) & 0x0FFFFFFFu) * (-1.0 / kFixed28Scale);
}

int encode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int n) {
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(n, 0)), in.size(), out.size() / 2});
    for (std::size_t i = 0; i < count; ++i) {
        out[2 * i] = in[i] >= 0x80 ? 1 : 0;
        out[2 * i + 1] = in[i] & 0x7F;
    }
    return static_cast<int>(2 * count);
}

int decode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int m) {
    const std::size_t pairBytes = std::min(static_cast<std::size_t>(std::max(m, 0)), in.size());
    const std::size_t count = std::min(pairBytes / 2, out.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Only a flag of exactly 1 sets the top bit, so the pair 1, 0x45 gives 0xC5; another flag
        // value counts as 0.
        const std::uint8_t high = in[2 * i] == 1 ? 0x80 : 0x00;
        out[i] = static_cast<std::uint8_t>(in[2 * i + 1] | high);
    }
    return static_cast<int>(count);
}

int parseVersionMajor(const wxString& text) { return versionPart(text, 0); }

int parseVersionMinor(const wxString& text) { return versionPart(text, 1); }

wxArrayString splitTokens(const wxString& text, const wxString& delimiters) {
    return wxStringTokenize(text, delimiters, wxTOKEN_STRTOK);
}

double logInterpolate(int step, int steps, double min, double max) {
    if (steps == 0) {
        return min;
    }
    const double position = static_cast<double>(step) / steps;
    // Testing the negated comparison sends NaN limits down the linear path too.
    if (!(min > 0) || !(max > 0)) {
        return min + (max - min) * position;
    }
    // From 20 to 20000, step 5 of 10 gives about 632, the geometric mean of the two ends.
    return min * std::pow(2.0, (std::log(max / min) / std::log(2.0)) * position);
}

double logBase(double a, double b) { return std::log(a) / std::log(b); }

double interpolateLinear(double x0, double y0, double x1, double y1, double x) {
    if (x1 == x0) {
        return 0;
    }
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

double mapRangeLinear(double a, double b, double c, double d, double x) { return a + (c - a) * (x - b) / (d - b); }

int scaleStepToRange(int step, int steps, int range) {
    if (steps <= 0) {
        return 0;
    }
    // With 4 steps over a range of 100, step 0 gives 12 and step 3 gives 87; step 4 would reach
    // 112.5 and is held at 100.
    const double middle = (step + 0.5) * range / steps;
    return truncToInt(std::min(static_cast<double>(range), middle));
}

int scaleRangeToStep(int value, int steps, int range) {
    if (steps == 0 || range == 0) {
        return 0;
    }
    const int share = range / steps;
    // A range of 127 in 4 steps has a share of 31, so 100 gives position 3. A range of 3 in 10
    // steps has share 0, and value 2 gives 6 by the exact ratio.
    if (share != 0) {
        return truncToInt(value * (1.0 / share));
    }
    return truncToInt(static_cast<double>(value) * steps / range);
}

void setBitField(std::uint8_t& target, int width, int shift, int value) {
    if (width < 0 || width > 8 || shift < 0 || shift > 7) {
        return;
    }
    const unsigned mask = (1u << width) - 1u;
    const unsigned field = (static_cast<unsigned>(value) & mask) << shift;
    // Width 3, shift 2 and value 5 on a target of 0xFF clear it to 0xE3 and put in 0x14, giving
    // 0xF7. A field that reaches past bit 7 loses its upper bits in the cast.
    target = static_cast<std::uint8_t>((target & ~(mask << shift)) | field);
}
