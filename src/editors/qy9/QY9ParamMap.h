#pragma once
// Where each parameter of the synth pedal (model 249) lives in its 128-byte
// parameter record: one row per parameter number 0-171, the byte, the bit
// width (8: the whole byte) and the bit offset, with the preset key that
// carries the same field in preset documents. The LFO phase step (bytes
// 71-74, sent as parameter 255) and the filter-2 correction bit (bit 3 of
// byte 116) have no parameter number and no row.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel::qy9 {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr int kParameterCount = 172;
// The LFO phase step: a 32-bit word in bytes 71-74, low byte first, sent in
// the 32-bit form.
inline constexpr int kPhaseStepParameter = 255;
inline constexpr std::size_t kPhaseStepByte = 71;
// Sent with the value 1 after the filter-2 depth and frequency knobs from
// firmware 1.14; stores nothing.
inline constexpr int kFilter2ApplyParameter = 248;

struct ParamMapRow {
    std::uint8_t byte = 0;
    std::uint8_t width = 8;   // 1-8; 8 is the whole byte
    std::uint8_t offset = 0;  // from the least significant bit
    // The preset key as the key table spells it (with "%d" for the voices'
    // and the sequencer steps' keys) and the ordinal of its index.
    std::string_view key;
    int keyIndex = 0;
};

// The map, by parameter number.
std::span<const ParamMapRow, kParameterCount> parameterMap();
// The row of a parameter number; null above 171 (and below 0).
const ParamMapRow* parameterRow(int number);

// Stores a parameter's value into the record: a whole byte takes the value's
// low 8 bits, a narrower field the low 8 bits shifted to its offset with the
// field's other bits cleared and the byte's other bits kept (the value is
// not masked to the field: callers pass values that fit). A number without a
// row stores nothing. Returns whether a row took it.
bool storeParameter(std::span<std::uint8_t> record, int number, int value);
// The field's value in the record; -1 for a number without a row.
int parameterValue(std::span<const std::uint8_t> record, int number);

}  // namespace orvel::qy9
