/*
 * Builds the list text for preset locations and hub scenes from a row number and its record. The
 * Get functions check the row and pass the record to the matching Format function. Preset labels
 * may trim the stored name in place, while scene labels work on a copy.
 */
#include "device/PresetLabels.h"

#include <cstddef>

namespace orvel {

namespace {

// The stored name without its padding: blanks and other trailing white space
// go, on the record itself.
const wxString& trimmedName(TYPresetLocation& location) {
    location.name.Trim(true);
    return location.name;
}

// The sign is tested before the cast, so a negative row never becomes a large index.
bool inRange(std::size_t size, int row) { return row >= 0 && static_cast<std::size_t>(row) < size; }

}  // namespace

wxString FormatPresetLocationLabel(int row, TYPresetLocation& location) {
    const int number = row + 1;
    const wxString& group = location.label;
    switch (location.kind) {
        case 0:
            // An invalid location shows as empty even if hasName is still set.
            if (!location.valid) {
                return wxString::Format("%03d %s: --empty--", number, group);
            }
            if (location.hasName) {
                return wxString::Format("%03d %s: ", number, group) + trimmedName(location);
            }
            return wxString::Format("%03d %s: User Preset %d", number, group, number);
        case 1:
            if (!location.valid) {
                return "Effect Selector " + group + " - (default)";
            }
            if (location.hasName) {
                return "Effect Selector " + group + " - " + trimmedName(location);
            }
            return "Effect Selector " + group + " - (edited)";
        case 2:
            return "Factory Engine - " + group;
        default:
            return wxString();
    }
}

wxString FormatSceneLabel(int row, const HUB_SCENE_DATA& scene) {
    const int number = row + 1;
    if (scene.emptyFlag != 0) {
        return wxString::Format("%03d: --empty--", number);
    }
    return wxString::Format("%03d: ", number) + trimmedSceneName(scene.name);
}

wxString trimmedSceneName(const wxString& name) {
    wxString trimmed = name;
    // The empty test must come first, since Last() needs a character. A name of blanks only ends
    // up empty.
    while (!trimmed.empty() && (trimmed.Last() == ' ' || trimmed.Last() == wxUniChar(0))) {
        trimmed.RemoveLast();
    }
    return trimmed;
}

// The list is not const because building a label can trim the name inside it.
wxString GetPresetLabel(std::vector<TYPresetLocation>& locations, int row) {
    return inRange(locations.size(), row) ? FormatPresetLocationLabel(row, locations[static_cast<std::size_t>(row)])
                                          : wxString();
}

wxString GetSceneLabel(const std::vector<HUB_SCENE_DATA>& scenes, int row) {
    return inRange(scenes.size(), row) ? FormatSceneLabel(row, scenes[static_cast<std::size_t>(row)]) : wxString();
}

}  // namespace orvel
