#pragma once
// Value codecs shared by the device classes, the firmware files and the editors.
// All are pure functions of their arguments.

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <span>

// 16-bit sum (wrapping) of the first n bytes; n = -1 takes them all, n <= 0 gives 0.
int byteSum16(std::span<const std::uint8_t> bytes, int n = -1);

// The DSP's fixed-point word: 23 fraction bits in 28 bits, negative values as
// 28-bit two's complement. Positive values are cut toward zero and not masked;
// values beyond what 32 bits hold saturate, and NaN gives 0.
std::int32_t encodeFixed28(double x);
double decodeFixed28(std::uint32_t word);

// The hub passes only 7-bit data bytes: each byte b travels as the pair
// (1 if b >= 0x80 else 0, b & 0x7F).
// encode7bitPairs writes n pairs and returns the number of bytes written (2n);
// n is cut to what `in` holds and `out` has room for.
int encode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int n);
// decode7bitPairs reads the first m bytes of `in` as pairs and returns the number
// of bytes decoded (m/2). Only whole pairs are decoded, and never more than
// `in` holds or `out` has room for.
int decode7bitPairs(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, int m);

// "major.minor" version texts; 0 unless the text has exactly two parts, and 0
// for a part that is not a decimal number. An empty part at the end is dropped.
int parseVersionMajor(const wxString& text);
int parseVersionMinor(const wxString& text);

// The text cut at every character of `delimiters`, empty pieces left out.
wxArrayString splitTokens(const wxString& text, const wxString& delimiters);

// Logarithmic taper: min * (max/min)^(step/steps). With a non-positive minimum
// or maximum, where no logarithmic taper exists, the values are interpolated
// linearly instead; with steps = 0 the result is min.
double logInterpolate(int step, int steps, double min, double max);
// ln a / ln b.
double logBase(double a, double b);
// The line through (x0, y0) and (x1, y1) at x; 0 when x1 equals x0.
double interpolateLinear(double x0, double y0, double x1, double y1, double x);
// Maps x from the range b..d onto the range a..c; callers pass d different from b.
double mapRangeLinear(double a, double b, double c, double d, double x);

// A position on a control with `steps` positions to a value in 0..range: the
// middle of the step's share of the range, never above range (0 when steps <= 0).
int scaleStepToRange(int step, int steps, int range);
// A value in 0..range back to a position: value / (range / steps) with the
// share taken as a whole number. When the range is smaller than steps (share 0)
// the exact ratio value * steps / range is used; a zero range or steps gives 0.
int scaleRangeToStep(int value, int steps, int range);

// Stores `value`, masked to `width` bits (0 to 8), at bit `shift` (0 to 7) of
// target; the other bits stay. Other widths or shifts change nothing.
void setBitField(std::uint8_t& target, int width, int shift, int value);
