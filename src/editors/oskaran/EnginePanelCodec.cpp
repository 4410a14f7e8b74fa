#include "editors/oskaran/EnginePanelCodec.h"

#include "formats/Interpolation.h"
#include "formats/SaturatingCast.h"

namespace orvel::oskaran {

namespace {

// The engine values' bytes span 0..254; 255 is the pedal's "off".
constexpr int kRange = 254;
constexpr int kOff = 255;

}  // namespace

int engineParameterNumber(int engineValue, int engineFlag) { return (engineFlag == 0 ? 14 : 38) + engineValue; }

int byteOfControlValue(const PanelCodecRow& row, double controlValue) {
    const int value = truncToInt(controlValue);
    switch (row.conversion) {
        case CodecConversion::knobValue:
            return value;
        case CodecConversion::steps:
        case CodecConversion::stepsOffIsFirst:
            // A choice without a selection stands for nothing chosen, which
            // the pedal knows as off, rather than a negative share.
            return value < 0 ? kOff : scaleStepToRange(value, row.steps, kRange);
        case CodecConversion::row:
        case CodecConversion::rowElseFallback:
            return value < 0 ? kOff : value;
    }
    return value;
}

std::optional<double> controlValueOfByte(const PanelCodecRow& row, std::uint8_t byte) {
    switch (row.conversion) {
        case CodecConversion::knobValue:
            return byte;
        case CodecConversion::steps:
        case CodecConversion::stepsOffIsFirst: {
            if (byte == kOff) {
                if (row.conversion == CodecConversion::steps) {
                    return std::nullopt;
                }
                return 0.0;
            }
            // The top of the range can fall one share past the last row, and
            // a choice may have fewer rows than shares: such a step is the
            // caller's to show as no selection.
            return scaleRangeToStep(byte, row.steps, kRange);
        }
        case CodecConversion::row:
            return byte;
        case CodecConversion::rowElseFallback:
            return byte < row.rows ? byte : row.fallbackRow;
    }
    return byte;
}

}  // namespace orvel::oskaran
