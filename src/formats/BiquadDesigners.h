#pragma once
// Biquad coefficient designers for the editors' equaliser and filter controls.
// f is the centre or corner frequency and fs the sample rate in Hz; gain and
// outputGain are in dB. The coefficients are normalised by a0, so the filter is
//   H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2).
// With `invert` set, a1 and a2 are negated, for DSPs whose recursion adds the
// feedback terms. The editors send the five values as encodeFixed28 words.

struct BiquadCoefficients {
    double a1 = 0;
    double a2 = 0;
    double b0 = 0;
    double b1 = 0;
    double b2 = 0;
};

// Q below 0.01 is taken as 0.01.
BiquadCoefficients biquadPeaking(bool invert, double gain, double f, double Q, double outputGain, double fs);
// Q = 0 is taken as 0.01 (the shelf designers and the low and high pass).
BiquadCoefficients biquadLowShelf(bool invert, double gain, double f, double Q, double outputGain, double fs);
// The low shelf with a slope S instead of Q; S = 0 is taken as 0.01.
BiquadCoefficients biquadLowShelfSlope(double gain, double f, double S, double outputGain, double fs);
BiquadCoefficients biquadHighShelf(bool invert, double gain, double f, double Q, double outputGain, double fs);
BiquadCoefficients biquadLowPass(double f, double Q, double outputGain, double fs);
BiquadCoefficients biquadHighPass(double f, double Q, double outputGain, double fs);
// Band pass with 0 dB at f; g is accepted for symmetry with the others and not used.
BiquadCoefficients biquadBandPass(double f, double Q, double g, double fs);
