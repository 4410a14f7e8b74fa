#pragma once
// The compressor pedal's 112-byte parameter record beyond what its preset
// keys say: where compressor B's half lies against A's, the bytes and
// parameters of the range knobs, and the image "Reset To Defaults" writes.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvel::brovel {

// ==== Record (BrovelRecord.cpp) ====
inline constexpr std::size_t kRecordSize = 112;
// Compressor A's settings are bytes 0-28; B's are the same fields 31 bytes
// on, sent as parameters 34 higher.
inline constexpr std::size_t kCompressorBytes = 29;
inline constexpr int kCompressorBByteOffset = 31;
inline constexpr int kCompressorBParamOffset = 34;

// The graphic EQ's first level byte and parameter (band i at + i, sent with
// the band as its element byte).
inline constexpr std::size_t kEqLevelByte = 75;
inline constexpr int kEqLevelParam = 82;
inline constexpr int kEqBands = 8;
// The makeup trim of compressor A, and its parameter.
inline constexpr std::size_t kMugManualByte = 28;
inline constexpr int kMugManualParam = 33;

// What the type choice's change sends after the type: parameter 255 with 4.
inline constexpr int kTypeCommitParam = 255;
inline constexpr int kTypeCommitValue = 4;

// The record "Reset To Defaults" writes: every field's start value, every
// bit without a field 0.
const std::array<std::uint8_t, kRecordSize>& brovelResetImage();
// ==== End of record ====

}  // namespace orvel::brovel
