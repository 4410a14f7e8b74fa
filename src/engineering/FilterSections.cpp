#include "engineering/FilterSections.h"

#include "engineering/EngineMath.h"

namespace orvel::engineering {

BiquadCoefficients designSection(int type, double f, double q, double g, double fs, int lastType) {
    if (type < 1 || type > lastType) {
        return {.a1 = 0, .a2 = 0, .b0 = 1, .b1 = 0, .b2 = 0};
    }
    switch (static_cast<SectionType>(type)) {
        case SectionType::lowPass:
            return biquadLowPass(f, q, g, fs);
        case SectionType::highPass:
            return biquadHighPass(f, q, g, fs);
        case SectionType::lowShelf:
        case SectionType::highShelf:
            return biquadLowShelfSlope(g, f, q, 0, fs);
        case SectionType::bandPass:
            return biquadBandPass(f, q, g, fs);
        case SectionType::peaking:
            return biquadPeaking(false, g, f, q, 0, fs);
        case SectionType::bypass:
            break;
    }
    return {.a1 = 0, .a2 = 0, .b0 = 1, .b1 = 0, .b2 = 0};
}

BiquadCoefficients engineCoefficients(const BiquadCoefficients& designed) {
    BiquadCoefficients out = designed;
    out.a1 = -designed.a1;
    out.a2 = -designed.a2;
    return out;
}

std::array<std::uint32_t, 5> sectionWords(const BiquadCoefficients& designed) {
    return {fixedWord(designed.b0), fixedWord(designed.b1), fixedWord(designed.b2), fixedWord(-designed.a1),
            fixedWord(-designed.a2)};
}

std::array<std::uint32_t, 3> envelopeWords(int mode, double v) {
    switch (mode) {
        case 0:
            return {fixedWord(0.0001), fixedWord(0.0002), fixedWord((254.0 - v) * 0.00004 / 254.0 + 0.00001)};
        case 1:
            return {fixedWord(0.001), fixedWord(0.00002), fixedWord(0.0001)};
        default:
            return {0, 0, 0};
    }
}

}  // namespace orvel::engineering
