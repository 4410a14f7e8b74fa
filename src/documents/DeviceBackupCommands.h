#pragma once
// "Create Device Backup" and "Load Device Backup": the dialogs, progress
// windows and messages of both commands, through the prompt layer, around the
// device's backup writer and the restore. The dialogs and messages are the
// calling (GUI) thread's; the device is read or written on a worker behind an
// application-modal progress window that is pulsed once per record and keeps
// painting meanwhile; there is no cancel.

#include <functional>
#include <memory>

class wxtyUsbDevice;

namespace orvel {

// Keeps others off the device while the command talks to it (the device
// list's enumeration, an open editor's polling) for as long as the returned
// object lives. Taken only around the command's worker, never while a dialog
// waits for the user. May be empty.
using DeviceHold = std::function<std::shared_ptr<void>()>;

// Saves the backup of `device` (null: none selected) to a file the user
// chooses. The file is replaced whole or not at all.
void createDeviceBackup(wxtyUsbDevice* device, const DeviceHold& hold);

// Reads a backup file the user chooses and writes its records into `device`
// (null: none selected) once the whole file has been read and checked. When
// any record was written (or its write tried), `refresh` is called after the
// progress window has closed and before the closing message, so the device's
// preset list is read again; a file that could not be read, belongs to no or
// another device or holds no valid record changed nothing and leaves the list
// as it is. True when a file was chosen.
bool loadDeviceBackup(wxtyUsbDevice* device, const DeviceHold& hold, const std::function<void()>& refresh = {});

}  // namespace orvel
