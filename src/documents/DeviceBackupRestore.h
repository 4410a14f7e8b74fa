#pragma once
// Writing the records of a device backup file back into a device.
//
// The records come from parseDeviceBackup, already checked against what the
// device offers (backupTargetOf). Restoring first prepares every record, so
// one that cannot be written (a scene block that does not decode) fails
// before anything reaches the device; then the records are written one after
// another in file order. Every write is checked: a flash block's header is
// read back and its data summed by the device, EEPROM pieces are read back
// and compared, a scene write must succeed. A record that fails is listed and
// the others are still written.

#include "formats/DeviceBackupFile.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class wxtyUsbDevice;

namespace orvel {

// What the device offers a restore: its model, how many preset and selector
// locations it has, which blocks and how much EEPROM, and whether it is the hub.
BackupTarget backupTargetOf(const wxtyUsbDevice& device);

// A record that was not restored, and why, in words for the user.
struct FailedBackupRecord {
    int ordinal = 0;
    BackupRecordKind kind = BackupRecordKind::Info;
    int location = -1;  // -1 for kinds without one
    wxString reason;
};

struct BackupRestoreResult {
    int written = 0;  // records written and verified
    std::vector<FailedBackupRecord> failed;
};

// Called once per record, so a progress window can keep painting.
using RestoreTick = std::function<void()>;

// Writes the records into the device. BACKUP_INFO records are passed over
// (compared when the file was read). A HUB_GLOBALS record lacks two of the
// nine values the hub's settings write needs: they are read from the hub
// first; a hub that cannot be read, or does not show the settings after the
// write, lists the record as failed.
BackupRestoreResult restoreDeviceBackup(wxtyUsbDevice& device, const std::vector<BackupRecord>& records,
                                        const RestoreTick& tick = {});

}  // namespace orvel
