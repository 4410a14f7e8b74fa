#include "documents/PresetKeyCodec.h"

#include "base/ByteFields.h"
#include "documents/PresetXml.h"

#include <string>
#include <unordered_map>

namespace orvel {

namespace {

std::string keyName(const PresetKey& key, int ordinal) {
    std::string name(key.name);
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(key.firstIndex + ordinal));
    return name;
}

std::size_t fieldByte(const PresetKey& key, int ordinal) {
    return key.offset + static_cast<std::size_t>(ordinal) * key.stride;
}

std::uint32_t fieldMask(const PresetKey& key) {
    switch (key.encoding) {
        case FieldEncoding::bits:
            return (1u << key.bitCount) - 1u;
        case FieldEncoding::u16le:
        case FieldEncoding::u16be:
        case FieldEncoding::s16le:
            return 0xFFFFu;
        case FieldEncoding::u32le:
            return 0xFFFFFFFFu;
        default:
            return 0xFFu;
    }
}

// The first child element of each name: later elements of the same name do not count.
using ChildIndex = std::unordered_map<std::string_view, const rapidxml::xml_node<>*>;

ChildIndex indexChildren(const rapidxml::xml_node<>* preset) {
    ChildIndex index;
    if (preset == nullptr) return index;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            index.emplace(std::string_view(child->name(), child->name_size()), child);
    }
    return index;
}

std::int32_t readValue(const PresetKey& key, const rapidxml::xml_node<>* element) {
    switch (key.rule) {
        case KeyRule::fixed:
        case KeyRule::fixedWritten:
            return key.defaultValue;
        case KeyRule::defaultOnlyWhenMissing:
            return element == nullptr ? key.defaultValue : readXmlInt(element, 0);
        case KeyRule::zeroReadsAsDefault: {
            const std::int32_t value = readXmlInt(element, key.defaultValue);
            return (static_cast<std::uint32_t>(value) & fieldMask(key)) == 0 ? key.defaultValue : value;
        }
        case KeyRule::none:
            break;
    }
    return readXmlInt(element, key.defaultValue);
}

bool fits(const PresetKeyTable& table, std::size_t blockSize) {
    return blockSize >= table.blockSize && keysFitBlock(table.keys, table.blockSize);
}

}  // namespace

std::int64_t presetFieldValue(const PresetKey& key, int ordinal, std::span<const std::uint8_t> block) {
    const std::size_t at = fieldByte(key, ordinal);
    switch (key.encoding) {
        case FieldEncoding::byte:
            return block[at];
        case FieldEncoding::signedByte:
            return static_cast<std::int8_t>(block[at]);
        case FieldEncoding::bits:
            return (block[at] >> key.firstBit) & fieldMask(key);
        case FieldEncoding::u16le:
            return getLe16(block, at);
        case FieldEncoding::u16be:
            return getBe16(block, at);
        case FieldEncoding::s16le:
            return static_cast<std::int16_t>(getLe16(block, at));
        case FieldEncoding::u32le:
            return getLe32(block, at);
    }
    return 0;
}

void storePresetField(const PresetKey& key, int ordinal, std::int32_t value, std::span<std::uint8_t> block) {
    const std::size_t at = fieldByte(key, ordinal);
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    switch (key.encoding) {
        case FieldEncoding::byte:
        case FieldEncoding::signedByte:
            block[at] = static_cast<std::uint8_t>(v);
            break;
        case FieldEncoding::bits: {
            const std::uint32_t mask = fieldMask(key) << key.firstBit;
            block[at] = static_cast<std::uint8_t>((block[at] & ~mask) | ((v << key.firstBit) & mask));
            break;
        }
        case FieldEncoding::u16le:
        case FieldEncoding::s16le:
            putLe16(block, at, static_cast<std::uint16_t>(v));
            break;
        case FieldEncoding::u16be:
            putBe16(block, at, static_cast<std::uint16_t>(v));
            break;
        case FieldEncoding::u32le:
            putLe32(block, at, v);
            break;
    }
}

bool readPresetKeys(const PresetKeyTable& table, const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    if (!fits(table, block.size())) return false;
    const ChildIndex children = indexChildren(preset);
    for (const PresetKey& key : table.keys) {
        for (int i = 0; i < key.count; ++i) {
            const auto found = children.find(keyName(key, i));
            storePresetField(key, i, readValue(key, found == children.end() ? nullptr : found->second), block);
        }
    }
    if (table.afterRead != nullptr) table.afterRead(block.first(table.blockSize));
    return true;
}

bool presetNumbersFit(const PresetKeyTable& table, const rapidxml::xml_node<>* preset) {
    const ChildIndex children = indexChildren(preset);
    for (const PresetKey& key : table.keys) {
        if (key.rule == KeyRule::fixed || key.rule == KeyRule::fixedWritten || key.encoding == FieldEncoding::u32le) {
            continue;
        }
        const std::int64_t highest = fieldMask(key);
        const std::int64_t lowest = -((highest + 1) / 2);
        for (int i = 0; i < key.count; ++i) {
            const auto found = children.find(keyName(key, i));
            if (found != children.end() && !readXmlIntInRange(found->second, static_cast<std::int32_t>(lowest),
                                                              static_cast<std::int32_t>(highest), 0)) {
                return false;
            }
        }
    }
    return true;
}

bool writePresetKeys(const PresetKeyTable& table, rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                     std::span<const std::uint8_t> block) {
    if (preset == nullptr || !fits(table, block.size())) return false;
    auto write = [&](const PresetKey& key, int i) {
        if (key.rule == KeyRule::fixed) return;
        const std::int64_t value =
            key.rule == KeyRule::fixedWritten ? key.defaultValue : presetFieldValue(key, i, block);
        if (table.format == ValueFormat::signedDecimal)
            appendXmlInt(doc, preset, keyName(key, i), static_cast<std::int32_t>(value));
        else
            appendXmlUint(doc, preset, keyName(key, i), static_cast<std::uint32_t>(value));
    };
    const std::span<const PresetKey> keys = table.keys;
    for (std::size_t row = 0; row < keys.size();) {
        // A group's keys go out index by index: all keys of index 0, then of index 1, ...
        std::size_t rowEnd = row + 1;
        while (keys[row].group != 0 && rowEnd < keys.size() && keys[rowEnd].group == keys[row].group) ++rowEnd;
        for (int i = 0; i < keys[row].count; ++i)
            for (std::size_t r = row; r < rowEnd; ++r)
                if (i < keys[r].count) write(keys[r], i);
        row = rowEnd;
    }
    return true;
}

std::size_t writtenKeyCount(const PresetKeyTable& table) {
    std::size_t n = 0;
    for (const PresetKey& key : table.keys)
        if (key.rule != KeyRule::fixed) n += key.count;
    return n;
}

}  // namespace orvel
