#pragma once
// One codec for every model's preset keys: a model is a table of keys, each naming the element
// that carries one field of the model's parameter block, the field's position and encoding, its
// default and its special rule. The reader fills a block from a preset element, the writer
// appends one element per key in table order.

#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvel {

enum class FieldEncoding : std::uint8_t {
    byte,        // one byte
    signedByte,  // one byte, written sign-extended
    bits,        // bits firstBit..firstBit+bitCount-1 of one byte; the other bits are kept
    u16le,       // 16 bits, low byte first
    u16be,       // 16 bits, high byte first
    s16le,       // 16 bits, low byte first, written sign-extended
    u32le,       // 32 bits, low byte first
};

enum class KeyRule : std::uint8_t {
    none,
    // A value whose bits in the field are all zero is stored as the default instead
    // (external-control ranges: a range of 0 means the full range).
    zeroReadsAsDefault,
    // The default only stands in for a missing element; a present element that holds no number
    // reads as 0.
    defaultOnlyWhenMissing,
    // The reader stores the default whatever the document holds; the writer leaves the key out.
    fixed,
    // The reader stores the default whatever the document holds; the writer writes the default.
    fixedWritten,
};

struct PresetKey {
    std::string_view name;  // with "%d" where numbered keys put their index
    FieldEncoding encoding = FieldEncoding::byte;
    std::uint16_t offset = 0;   // first byte of the field (of index firstIndex for numbered keys)
    std::uint8_t firstBit = 0;  // bit fields only
    std::uint8_t bitCount = 8;  // bit fields only
    std::int32_t defaultValue = 0;
    KeyRule rule = KeyRule::none;
    std::uint8_t count = 1;      // numbered keys: how many indexes
    std::int8_t firstIndex = 0;  // numbered keys: the first index put into the name
    std::uint8_t stride = 1;     // numbered keys: bytes from one index's field to the next
    std::uint8_t group = 0;      // nonzero: consecutive numbered keys of one group are written index by index

    constexpr PresetKey withDefault(std::int32_t value, KeyRule r = KeyRule::none) const {
        PresetKey k = *this;
        k.defaultValue = value;
        k.rule = r;
        return k;
    }
    constexpr PresetKey zeroReads(std::int32_t value) const { return withDefault(value, KeyRule::zeroReadsAsDefault); }
    constexpr PresetKey fixedAt(std::int32_t value) const { return withDefault(value, KeyRule::fixed); }
    constexpr PresetKey numbered(std::uint8_t n, std::int8_t first = 0, std::uint8_t step = 1) const {
        PresetKey k = *this;
        k.count = n;
        k.firstIndex = first;
        k.stride = step;
        return k;
    }
    constexpr PresetKey inGroup(std::uint8_t g) const {
        PresetKey k = *this;
        k.group = g;
        return k;
    }
    // Bytes from the field's first byte to its last, plus one.
    constexpr std::size_t width() const {
        switch (encoding) {
            case FieldEncoding::u16le:
            case FieldEncoding::u16be:
            case FieldEncoding::s16le:
                return 2;
            case FieldEncoding::u32le:
                return 4;
            default:
                return 1;
        }
    }
    // One past the last byte that any index of the key touches.
    constexpr std::size_t end() const { return offset + (count - 1u) * stride + width(); }
};

// Rows as the key tables write them; bit fields name their first and last bit.
constexpr PresetKey byteKey(std::string_view name, std::uint16_t offset) { return {name, FieldEncoding::byte, offset}; }
constexpr PresetKey signedByteKey(std::string_view name, std::uint16_t offset) {
    return {name, FieldEncoding::signedByte, offset};
}
constexpr PresetKey bitsKey(std::string_view name, std::uint16_t offset, std::uint8_t firstBit, std::uint8_t lastBit) {
    return {name, FieldEncoding::bits, offset, firstBit, static_cast<std::uint8_t>(lastBit - firstBit + 1)};
}
constexpr PresetKey bitKey(std::string_view name, std::uint16_t offset, std::uint8_t bit) {
    return bitsKey(name, offset, bit, bit);
}
constexpr PresetKey u16leKey(std::string_view name, std::uint16_t offset) {
    return {name, FieldEncoding::u16le, offset};
}
constexpr PresetKey u16beKey(std::string_view name, std::uint16_t offset) {
    return {name, FieldEncoding::u16be, offset};
}
constexpr PresetKey s16leKey(std::string_view name, std::uint16_t offset) {
    return {name, FieldEncoding::s16le, offset};
}
constexpr PresetKey u32leKey(std::string_view name, std::uint16_t offset) {
    return {name, FieldEncoding::u32le, offset};
}

enum class ValueFormat : std::uint8_t {
    unsignedDecimal,  // "%u"; sign-extended fields print as large unsigned numbers
    signedDecimal,    // "%d"
};

struct PresetKeyTable {
    std::string_view name;  // for messages and tests
    std::size_t blockSize;
    std::span<const PresetKey> keys;
    ValueFormat format = ValueFormat::unsignedDecimal;
    // For a model whose fields depend on one another: runs on the block after every key is read.
    void (*afterRead)(std::span<std::uint8_t> block) = nullptr;
};

// Whether every key stays inside a block of this size and every bit field inside its byte.
constexpr bool keysFitBlock(std::span<const PresetKey> keys, std::size_t blockSize) {
    for (const PresetKey& key : keys) {
        if (key.count == 0 || key.end() > blockSize) return false;
        if (key.encoding == FieldEncoding::bits && (key.bitCount == 0 || key.firstBit + key.bitCount > 8)) return false;
    }
    return true;
}

// Fills the block from the preset element's children (a null element reads as one without
// children), then applies the table's after-read rule. Only the bytes and bits the keys (and that
// rule) name change. False, with nothing changed, when the
// block is smaller than the table's.
bool readPresetKeys(const PresetKeyTable& table, const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block);

// Whether every number the preset element holds for the table's keys fits its field: from the
// field's lowest signed value to its highest unsigned one (-1 in a byte stands for 255). A text
// that is no number does not count (it reads as the key's default), nor do keys whose element
// is never read. A 32-bit field takes any number its reading takes.
bool presetNumbersFit(const PresetKeyTable& table, const rapidxml::xml_node<>* preset);

// Appends one element per key (per index for numbered keys) to the preset element, in table
// order, after its existing children. False, with nothing appended, when the block is smaller
// than the table's or there is no element.
bool writePresetKeys(const PresetKeyTable& table, rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                     std::span<const std::uint8_t> block);

// How many elements the writer appends.
std::size_t writtenKeyCount(const PresetKeyTable& table);

// The field's value in a block as the writer sees it (bit fields shifted down, signed fields
// sign-extended). Editors bind their controls through the same view of the block.
std::int64_t presetFieldValue(const PresetKey& key, int index, std::span<const std::uint8_t> block);
// Stores a value into the block as the reader does (truncated to the field, other bits kept).
void storePresetField(const PresetKey& key, int index, std::int32_t value, std::span<std::uint8_t> block);

}  // namespace orvel
