#pragma once
// How a row of the cloud browser hands the user's actions to its owner. The
// row calls these on the GUI thread; index is the row's position on the page.

namespace WebPresetManager {
struct Preset;
}

class webPresetCell;

class webPresetCellDelegate {
public:
    virtual ~webPresetCellDelegate() = default;

    // Not called by the row: the browser loads the preset of a selected row.
    virtual void loadPreset(WebPresetManager::Preset* /*preset*/) {}
    // A left-button release after a press on the row.
    virtual void cellSelected(webPresetCell* /*cell*/) {}
    // After the user confirmed.
    virtual void unpublishPressed(webPresetCell* /*cell*/) {}
    virtual void deletePressed(webPresetCell* /*cell*/) {}
    virtual void publishPressed(WebPresetManager::Preset* /*preset*/, int /*index*/) {}
    // Kept for the order of the interface; nothing calls it.
    virtual void reservedAction() {}
    // A save to the library succeeded.
    virtual void presetSavedToLibrary() {}
    virtual void burnPreset(WebPresetManager::Preset* /*preset*/, int /*index*/) {}
    virtual void editPreset(WebPresetManager::Preset* /*preset*/, webPresetCell* /*cell*/) {}
};
