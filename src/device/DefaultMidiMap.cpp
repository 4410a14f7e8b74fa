/*
 * Fills the map in one pass over the parameter rows, starting with every controller unassigned.
 */
#include "device/DefaultMidiMap.h"

namespace orvel {

std::vector<std::uint8_t> defaultMidiMap(const std::vector<TYParamInfo*>& rows) {
    std::vector<std::uint8_t> map(static_cast<std::size_t>(kMidiMapSize), kUnassignedController);
    std::vector<bool> claimed(map.size(), false);
    for (const TYParamInfo* row : rows) {
        // Checked before the casts below: a defaultCC of -1 would become a huge index, and an id
        // of 255 would read as unassigned.
        if (row == nullptr || row->defaultCC < 0 || row->defaultCC >= kMidiMapSize || row->paramId < 0 ||
            row->paramId >= kUnassignedController) {
            continue;
        }
        const auto cc = static_cast<std::size_t>(row->defaultCC);
        if (!claimed[cc]) {
            claimed[cc] = true;
            map[cc] = static_cast<std::uint8_t>(row->paramId);
        }
    }
    return map;
}

}  // namespace orvel
