/*
 * Turns a preset's XML into the byte block its pedal model expects and writes that block to the
 * device's edit buffer. A row found by product id ties together the XML reader, the block size and
 * the kind of device write. Callers look up the row first, check it for null, build the block from
 * it and pass both to writeBurnBlock. The preset name is prepared separately, as a fixed-width
 * string.
 */
#include "documents/PresetBurning.h"

#include "device/models/TY24X_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "documents/PresetKeyTables.h"

#include <algorithm>

namespace orvel {
namespace {

using enum EditBufferWriter;

// Each size must match the layout its reader fills, since the block is allocated from this number.
constexpr PresetBurnRow kBurnRows[] = {
    {240, 242, &readModulationPresetXml, 42, family24x},  {243, 243, &readTremoloPresetXml, 38, family24x},
    {244, 246, &readDistortionPresetXml, 53, family24x},  {247, 247, &readSpringPresetXml, 40, family24x},
    {248, 248, &readLorivanPresetXml, 128, family24x},    {249, 249, &readQY9PresetXml, 128, family24x},
    {250, 251, &readSkarvoFullPresetXml, 236, family24x}, {252, 252, &readBrovelPresetXml, 112, family24x},
    {260, 260, &readVelmoraPresetXml, 55, model260},      {262, 262, &readOskaranPresetXml, 61, model262},
    {263, 263, &readDravmorPresetXml, 57, model263},      {270, 270, &readZorbPresetXml, 120, family24x},
};

// The edit-buffer writes answer 39 when the device took every report.
constexpr int kWritten = 39;

// The pointer form of dynamic_cast gives null for a device of another class, which ends as 0 and
// so counts as not written.
int writeEditBufferAs(wxtyUsbDevice& device, EditBufferWriter writer, std::span<const std::uint8_t> block) {
    switch (writer) {
        case family24x:
            if (auto* pedal = dynamic_cast<TY24X_USB*>(&device)) {
                // Blocks of this family run from 38 to 236 bytes, so the length goes along as an
                // argument.
                return pedal->writeEditBuffer(block, static_cast<int>(block.size()));
            }
            return 0;
        case model260:
            if (auto* pedal = dynamic_cast<TY260_USB*>(&device)) return pedal->writeEditBuffer(block);
            return 0;
        case model262:
            // A model-263 pedal is a model-262 object too, but its sound has another layout and size.
            if (dynamic_cast<TY263_USB*>(&device) != nullptr) return 0;
            if (auto* pedal = dynamic_cast<TY262_USB*>(&device)) return pedal->writeEditBuffer(block);
            return 0;
        case model263:
            if (auto* pedal = dynamic_cast<TY263_USB*>(&device)) return pedal->writeEditBuffer(block);
            return 0;
    }
    return 0;
}

}  // namespace

std::span<const PresetBurnRow> presetBurnTable() { return kBurnRows; }

// The pointer refers to a static table row, so the caller never frees it.
const PresetBurnRow* presetBurnRowFor(int productId) {
    for (const PresetBurnRow& row : kBurnRows) {
        if (productId >= row.firstProductId && productId <= row.lastProductId) return &row;
    }
    return nullptr;
}

// With no preset node or no reader the block keeps its full size and stays all zeros.
std::vector<std::uint8_t> presetBurnBlock(const PresetBurnRow& row, const rapidxml::xml_node<>* preset) {
    std::vector<std::uint8_t> block(row.blockSize, 0);
    if (preset != nullptr && row.read != nullptr) row.read(preset, block);
    return block;
}

bool writeBurnBlock(wxtyUsbDevice& device, const PresetBurnRow& row, std::span<const std::uint8_t> block) {
    // A block of the wrong size is refused before anything is sent.
    if (block.size() != row.blockSize) return false;
    return writeEditBufferAs(device, row.writer, block) == kWritten;
}

std::string burnPresetName(std::string_view utf8Name) {
    std::size_t kept = std::min(utf8Name.size(), kBurnNameSize);
    // A cut before a continuation byte would split a character: back up to its first byte.
    if (kept < utf8Name.size()) {
        while (kept > 0 && (static_cast<unsigned char>(utf8Name[kept]) & 0xC0) == 0x80) --kept;
    }
    std::string name(utf8Name.substr(0, kept));
    // kept never exceeds kBurnNameSize, so this only pads; an empty name becomes all spaces.
    name.resize(kBurnNameSize, ' ');
    return name;
}

}  // namespace orvel
