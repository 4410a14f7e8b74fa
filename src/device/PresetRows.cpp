/*
 * Keeps the rows of a preset or scene list in step with saves, erases and imported names, and
 * tells why a row refuses an action. Each operation looks its row up through location() or scene()
 * and changes nothing when that gives null. An imported preset name puts the earlier state into
 * listName, listNameSet and listModified, from which undoImportedName restores it. Saving or
 * erasing drops that state.
 */
#include "device/PresetRows.h"

#include <cstddef>

namespace orvel {

namespace {

void forgetPrevious(TYPresetLocation& location) {
    location.listName.clear();
    location.listNameSet = false;
    location.listModified = false;
}

}  // namespace

wxString deviceStoredName(const wxString& name) {
    return fitNameToBytes(name, static_cast<std::size_t>(kStoredNameSize));
}

TYPresetLocation* PresetRows::location(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_locations.size()) return nullptr;
    return &m_locations[static_cast<std::size_t>(row)];
}

HUB_SCENE_DATA* PresetRows::scene(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_scenes.size()) return nullptr;
    return &m_scenes[static_cast<std::size_t>(row)];
}

RowRefusal PresetRows::saveRefusal(int row) const {
    const TYPresetLocation* target = location(row);
    if (target == nullptr) return RowRefusal::NoRow;
    if (target->readOnly != 0) return RowRefusal::ReadOnly;
    return RowRefusal::None;
}

// When several reasons apply, the order of the tests decides which one is reported.
RowRefusal PresetRows::eraseRefusal(int row) const {
    const TYPresetLocation* target = location(row);
    if (target == nullptr) return RowRefusal::NoRow;
    if (target->readOnly != 0) return RowRefusal::ReadOnly;
    if (target->kind == 2) return RowRefusal::FactoryEngine;
    // An unset address (0) would erase the sector that holds the program.
    if (target->address <= 0 || target->address % kFlashSectorSize != 0) return RowRefusal::BadAddress;
    return RowRefusal::None;
}

bool PresetRows::takesEditedMark(int row) const {
    const TYPresetLocation* target = location(row);
    return target != nullptr && target->readOnly == 0;
}

bool PresetRows::presetSaved(int row, const wxString& storedName) {
    TYPresetLocation* target = location(row);
    if (target == nullptr) return false;
    target->hasName = true;
    target->name = storedName;
    target->valid = true;
    // Once saved, the earlier name must not come back: with these fields cleared, undoImportedName
    // changes nothing.
    forgetPrevious(*target);
    return true;
}

// Leaves name and hasName alone, so a location without a name stays without one.
bool PresetRows::presetSavedUnderOwnName(int row) {
    TYPresetLocation* target = location(row);
    if (target == nullptr) return false;
    target->valid = true;
    forgetPrevious(*target);
    return true;
}

bool PresetRows::presetErased(int row) {
    TYPresetLocation* target = location(row);
    if (target == nullptr) return false;
    target->valid = false;
    target->hasName = false;
    target->name.clear();
    forgetPrevious(*target);
    return true;
}

bool PresetRows::importPresetName(int row, const wxString& name) {
    TYPresetLocation* target = location(row);
    if (target == nullptr) return false;
    // The old state is recorded before it is overwritten below. A valid row without a name gives
    // an empty listName, listModified true and listNameSet true.
    target->listName = target->hasName ? target->name : wxString();
    target->listModified = !target->hasName;
    target->listNameSet = target->valid;
    target->name = name;
    target->valid = true;
    target->hasName = true;
    return true;
}

bool PresetRows::undoImportedName(int row) {
    TYPresetLocation* target = location(row);
    if (target == nullptr || target->readOnly != 0) return false;
    // A kept name means the row had one, so only the name goes back. Otherwise listModified marks
    // a row that had none, and listNameSet holds its old valid flag.
    if (!target->listName.empty()) {
        target->name = target->listName;
        forgetPrevious(*target);
    } else if (target->listModified) {
        target->name.clear();
        target->hasName = false;
        target->valid = target->listNameSet;
        forgetPrevious(*target);
    }
    // Also true when there was nothing to undo.
    return true;
}

bool PresetRows::sceneStored(int row, const HUB_SCENE_DATA& stored) {
    HUB_SCENE_DATA* target = scene(row);
    if (target == nullptr) return false;
    *target = stored;
    // Must follow the copy, which brings along the location of the scene given.
    target->location = static_cast<std::uint8_t>(row);
    return true;
}

bool PresetRows::sceneErased(int row) {
    HUB_SCENE_DATA* target = scene(row);
    if (target == nullptr) return false;
    // The flag alone makes the label read as empty; the pedals stay in the record.
    target->emptyFlag = 1;
    target->name.clear();
    return true;
}

bool PresetRows::importSceneName(int row, const wxString& name) {
    HUB_SCENE_DATA* target = scene(row);
    if (target == nullptr) return false;
    target->name = name;
    target->emptyFlag = 0;
    return true;
}

HUB_SCENE_DATA PresetRows::erasedScene() {
    HUB_SCENE_DATA erased;
    erased.emptyFlag = 1;
    return erased;
}

}  // namespace orvel
