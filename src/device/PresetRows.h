#pragma once
// The row-state rules of the device preset list: what a row of a pedal's
// preset locations or of the hub's scenes holds after a save, an erase, an
// imported file's name and the undo of that name, and which rows a save or
// an erase must refuse. The list window keeps the two vectors and shows the
// rows; everything it decides about them without a window lives here.
//
// Every access by row is bounds-checked: a row outside its vector is refused
// (null, false), since the list and the vectors can disagree (clearing the
// list keeps the scene vector).

#include "device/HubSceneRecords.h"
#include "device/PresetLabels.h"
#include "device/StoredRecords.h"

#include <wx/string.h>

#include <vector>

namespace orvel {

// Why a save or an erase of a pedal's location is refused.
enum class RowRefusal {
    None,
    NoRow,          // no such row
    ReadOnly,       // a location the device keeps for itself
    FactoryEngine,  // kind 2: the device's own engine, never erased
    BadAddress,     // a flash address that is not a positive multiple of the sector size
};

// A name as the device stores it: cut at the last whole UTF-8 character that
// fits 32 bytes, then padded with blanks to 32 bytes.
wxString deviceStoredName(const wxString& name);

class PresetRows {
public:
    PresetRows(std::vector<TYPresetLocation>& locations, std::vector<HUB_SCENE_DATA>& scenes)
        : m_locations(locations), m_scenes(scenes) {}

    // Null for a row outside the vector.
    TYPresetLocation* location(int row) const;
    HUB_SCENE_DATA* scene(int row) const;

    RowRefusal saveRefusal(int row) const;
    RowRefusal eraseRefusal(int row) const;

    // Whether the row may show the edited mark: a pedal's row that is not
    // read-only (no row outside the vector).
    bool takesEditedMark(int row) const;

    // After the device confirmed a save under `storedName` (the name as
    // deviceStoredName made it): named, valid, nothing kept for an undo.
    bool presetSaved(int row, const wxString& storedName);
    // After the device confirmed a save under the location's own name.
    bool presetSavedUnderOwnName(int row);
    // After the device confirmed the erase: not valid, not named, no name.
    bool presetErased(int row);
    // Shows an imported file's name, keeping what the row showed before for
    // undoImportedName.
    bool importPresetName(int row, const wxString& name);
    // Undoes an imported name that was never saved: the previous name, or no
    // name with the previous valid flag when the row had none. Read-only rows
    // are never touched. False for no row or a read-only row.
    bool undoImportedName(int row);

    // After the hub confirmed the scene write: the row's element becomes
    // `scene`, located at the row.
    bool sceneStored(int row, const HUB_SCENE_DATA& scene);
    // After the hub confirmed the erase: empty, without a name.
    bool sceneErased(int row);
    bool importSceneName(int row, const wxString& name);

    // The record that erases a scene location: all zero, empty flag set.
    static HUB_SCENE_DATA erasedScene();

private:
    std::vector<TYPresetLocation>& m_locations;
    std::vector<HUB_SCENE_DATA>& m_scenes;
};

}  // namespace orvel
