#pragma once
// The filter pedal's parameter record (model 248): its 128-byte edit buffer,
// where each parameter number 0-171 lives in it, the 32-bit LFO tempo word,
// the record the editor starts with and the values its reset writes; and
// the code tables that turn a choice's entry into the value the pedal takes.
//
// Headless: no window, no device.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel::lorivan {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr int kParameterCount = 172;
// The LFO tempo: a 32-bit word at bytes 71-74, low byte first, sent as this
// parameter in the 32-bit form; no map row covers it.
inline constexpr int kTempoParameter = 255;
inline constexpr std::size_t kTempoWordByte = 71;

// Where one parameter lives: the byte, the bit width (1-7, or 8 for the whole
// byte) and the offset of its lowest bit.
struct ParamField {
    std::uint8_t byte = 0;
    std::uint8_t width = 8;
    std::uint8_t offset = 0;
};

// ==== Record (LorivanRecord.cpp) ====

// By parameter number.
extern const std::array<ParamField, kParameterCount> lorivanParamMap;
// The field of a parameter number; null for one without a row (below 0 or
// above 171).
const ParamField* lorivanParamField(int parameter);
// The preset key that carries the parameter's field in preset documents
// (kLorivanPresetKeys spelling), empty for a parameter no key carries.
std::string_view lorivanParamKey(int parameter);

// Writes a parameter's value into its field: a whole byte takes the low 8
// bits, a narrower field the value's low bits (as many as it is wide) at its
// offset with the byte's other bits kept. A number without a row, or a field
// past the end of a short record, writes nothing and gives false.
bool storeLorivanParameter(std::span<std::uint8_t> record, int parameter, int value);
// The field's value; -1 for a number without a row.
int lorivanParameterValue(std::span<const std::uint8_t> record, int parameter);

// The tempo word at bytes 71-74, low byte first.
std::uint32_t tempoWord(std::span<const std::uint8_t> record);
void putTempoWord(std::span<std::uint8_t> record, std::uint32_t word);
// The word for a tempo of `hertz` taps per second: encodeFixed28(f × 1024 /
// 48000); 0 for 0 or for anything but a positive finite rate.
std::uint32_t tempoWordOfHertz(double hertz);
// The tempo in Hz a word stands for: 48000 × decodeFixed28(word) / 1024.
double hertzOfTempoWord(std::uint32_t word);

// The record before anything was read: zeros, byte 126 = 0x34, 127 = 0x77.
std::array<std::uint8_t, kRecordSize> constructionRecord();
// The reset to defaults: every parameter's default written (144, 145, 166,
// 170 and 171 left as they are), the tempo word 0; bytes 126-127 and the
// bits no row covers stay.
void applyResetDefaults(std::span<std::uint8_t> record);

// ==== End of record ====

// ==== Code tables (LorivanRecord.cpp) ====
// A choice's entry → the value stored and sent; the refresh takes the
// first entry holding a stored value, none when no entry does.
extern const std::array<std::uint8_t, 3> lorivanSourceCodes;
extern const std::array<std::uint8_t, 12> lorivanEnvelopeTypeCodes;
extern const std::array<std::uint8_t, 44> lorivanKnobAssignCodes;
extern const std::array<std::uint8_t, 40> lorivanExtDestinationCodes;
// ==== End of code tables ====

}  // namespace orvel::lorivan
