// The hub's device backup: its global settings and its named scenes.

#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "formats/DeviceBackupFile.h"

#include <array>
#include <cstddef>

wxArrayString TY164_USB::writeBackup(const BackupTick& tick) {
    using orvel::BackupRecordKind;
    const auto visit = [&tick] {
        if (tick) {
            tick();
        }
    };
    orvel::BackupLines lines;
    lines.startRecord(orvel::backupKindName(BackupRecordKind::Info));
    lines.field("PRODUCT_ID", m_model.load());
    lines.endRecord();

    // Identification alone: the port table and the scene list are not needed.
    // The record keeps the first seven settings (not the calibration).
    visit();
    const std::optional<std::array<int, 9>> globals = readHubGlobals();
    if (!globals) {
        return {};
    }
    lines.startRecord(orvel::backupKindName(BackupRecordKind::HubGlobals));
    for (std::size_t i = 0; i < orvel::kHubGlobalsKeys.size(); ++i) {
        lines.field(orvel::kHubGlobalsKeys[i], (*globals)[i]);
    }
    lines.endRecord();

    for (int location = 0; location < m_userPresetCount; ++location) {
        visit();
        const std::optional<SceneNameReply> stored = readSceneNameReply(location);
        if (!stored) {
            return {};
        }
        // The hub says whether the location holds a scene; a scene named
        // with blanks alone is a scene all the same and goes with the backup.
        if (!stored->stored) {
            continue;
        }
        wxString name = stored->name;
        name.Trim(true);
        // What follows a NUL or a 0x10 in the name field is not part of the name.
        for (std::size_t i = 0; i < name.length(); ++i) {
            if (name[i] == wxUniChar(0) || name[i] == wxUniChar(0x10)) {
                name.Truncate(i);
                break;
            }
        }
        // A scene that cannot be read fails the backup: a record of zeros
        // restored later would replace the scene with an empty one.
        HUB_SCENE_DATA scene;
        if (!readScene(location, scene)) {
            return {};
        }
        const orvel::HubSceneBlock block = orvel::encodeSceneBlock(scene);
        lines.startRecord(orvel::backupKindName(BackupRecordKind::Scene));
        lines.field("LOCATION", location);
        lines.field("SIZE", static_cast<long>(block.size()));
        lines.textField("NAME", orvel::backupNameText(name));
        lines.dataLine(block);
        lines.endRecord();
    }
    return lines.take();
}
