// Key table of the short record by which a hub scene holds a model-250 or model-251 pedal: the
// pedal's current preset and its knob positions. Their preset files carry the full preset under
// other keys.

#include "documents/PresetKeyTables.h"

namespace orvel {

namespace {

// Written in this order, which is not the order of the bytes. Bytes 10-31 are not carried.
constexpr PresetKey kSkarvoHubKeys[] = {
    byteKey("current_preset", 0), byteKey("drive_knob", 1),         byteKey("level_knob", 2), byteKey("bass_knob", 7),
    byteKey("treble_knob", 4),    byteKey("sustain_knob", 3),       byteKey("mid_knob", 8),   byteKey("knob4", 5),
    byteKey("knob5", 6),          byteKey("ext_control_enable", 9),
};
static_assert(keysFitBlock(kSkarvoHubKeys, 32));

}  // namespace

const PresetKeyTable kSkarvoHubPresetKeys{"hub record 250/251", 32, kSkarvoHubKeys};

}  // namespace orvel

void readSkarvoPresetXml(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    orvel::readPresetKeys(orvel::kSkarvoHubPresetKeys, preset, block);
}

void writeSkarvoPresetXml(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                          std::span<const std::uint8_t> block) {
    orvel::writePresetKeys(orvel::kSkarvoHubPresetKeys, doc, preset, block);
}
