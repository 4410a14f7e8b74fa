#include "midi/MidiMapAssignments.h"

#include "device/DefaultMidiMap.h"

#include <cstddef>

namespace orvel {

int midiMapItem(const std::vector<TYParamInfo*>& parameters, std::uint8_t byte) {
    if (byte == kUnassignedController) {
        return 0;
    }
    for (std::size_t j = 0; j < parameters.size(); ++j) {
        if (parameters[j] != nullptr && parameters[j]->paramId == byte) {
            return static_cast<int>(j) + 1;
        }
    }
    return 0;
}

std::optional<std::uint8_t> midiMapByte(const std::vector<TYParamInfo*>& parameters, int item) {
    if (item == 0) {
        return kUnassignedController;
    }
    if (item < 0 || static_cast<std::size_t>(item) > parameters.size()) {
        return std::nullopt;
    }
    const TYParamInfo* parameter = parameters[static_cast<std::size_t>(item) - 1];
    if (parameter == nullptr || parameter->paramId < 0 || parameter->paramId >= kUnassignedController) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(parameter->paramId);
}

}  // namespace orvel
