#pragma once
// Writing a preset file into a pedal: by the preset's product id, the key
// table reader that fills the model's parameter block and the device class
// whose edit-buffer write sends it; then the pedal stores its edit buffer
// under a name of 32 bytes.

#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class wxtyUsbDevice;

namespace orvel {

// The device class whose edit-buffer write a preset goes through.
enum class EditBufferWriter {
    family24x,  // TY24X_USB::writeEditBuffer
    model260,   // TY260_USB::writeEditBuffer
    model262,   // TY262_USB::writeEditBuffer
    model263,   // TY263_USB::writeEditBuffer
};

struct PresetBurnRow {
    int firstProductId = 0;  // the product ids firstProductId .. lastProductId
    int lastProductId = 0;
    void (*read)(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) = nullptr;
    std::size_t blockSize = 0;
    EditBufferWriter writer = EditBufferWriter::family24x;
};

// Every row, in product id order.
std::span<const PresetBurnRow> presetBurnTable();
// The row of a preset's product id; null for one no pedal takes.
const PresetBurnRow* presetBurnRowFor(int productId);

// The parameter block of the row's size, zeros first, filled by the row's
// reader from the "orvel_preset" element (null: zeros).
std::vector<std::uint8_t> presetBurnBlock(const PresetBurnRow& row, const rapidxml::xml_node<>* preset);

// Sends the block as the device's edit buffer through the row's writer.
// False when the device is not of the writer's class, the block is not of
// the row's size, or the device did not take every report.
bool writeBurnBlock(wxtyUsbDevice& device, const PresetBurnRow& row, std::span<const std::uint8_t> block);

// The stored name of a burned preset: the UTF-8 name cut to at most 32
// bytes at a whole character (a character cut in half would show as garbage
// on the pedal), then padded with blanks to exactly 32 bytes.
inline constexpr std::size_t kBurnNameSize = 32;
std::string burnPresetName(std::string_view utf8Name);

}  // namespace orvel
