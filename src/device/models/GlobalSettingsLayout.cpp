/*
 * Decodes single settings out of a raw global-settings record and converts the tuner pitch between
 * hertz and signed tenths around 440.
 */
#include "device/models/GlobalSettingsLayout.h"

#include "base/ByteFields.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvel::family24x {

std::optional<int> globalFieldValue(std::span<const std::uint8_t> record, const GlobalField& field) {
    // A zero mask is refused because countr_zero would then give a shift as wide as the type.
    if (field.width == 0 || field.width > 2 || (field.width == 1 && field.mask == 0) ||
        field.offset + field.width > record.size()) {
        return std::nullopt;
    }
    if (field.width == 2) {
        return getLe16(record, field.offset);
    }
    // Mask 0x0C gives shift 2, so a record byte of 0x0A yields 0x08 >> 2 = 2.
    const int shift = std::countr_zero(static_cast<unsigned>(field.mask));
    return (record[field.offset] & field.mask) >> shift;
}

double tunerReferencePitch(std::uint8_t recordByte) {
    // The cast restores the sign: 0xF6 is -10, giving 439.0 Hz.
    return globals270::kTunerPitchCentre + static_cast<std::int8_t>(recordByte) / 10.0;
}

int tunerReferencePitchValue(double pitch) {
    if (std::isnan(pitch)) {
        return 0;
    }
    const double clamped = std::clamp(pitch, globals270::kTunerPitchLowest, globals270::kTunerPitchHighest);
    return static_cast<int>(std::lround((clamped - globals270::kTunerPitchCentre) * 10.0));
}

}  // namespace orvel::family24x
