#pragma once
// The foot controller's memory backup: "Create Backup" saves the whole 64 KB
// memory to a ".gdbf" file, "Load Backup" writes one back. Both talk to the
// user through the prompt layer on the GUI thread; the controller is read or
// written on a worker, inside one begin/end transfer pair, behind an
// application-modal progress window whose bar moves at most every 50 ms.
// Neither can be cancelled by the user once the device traffic has started;
// the program's close cuts a backup's reading short (nothing is saved and
// nothing said), while a load is always written to its end or its first
// failed line. `hold`, when given, keeps others off the controller (the device
// list's enumeration) while the worker talks to it, never while a dialog
// waits for the user.

#include "documents/DeviceBackupCommands.h"

class TY165_USB;

namespace orvel {

// Writes the controller's whole memory to a ".gdbf" file the user picks. The
// file is replaced only once every block was read: a read that fails leaves
// whatever was at the path before.
void ExportMemoryBackup(TY165_USB* device, const DeviceHold& hold = {});

struct MemoryBackupImport {
    bool written = false;        // all 2048 lines were written
    bool fileConfirmed = false;  // the user confirmed a file in the file dialog
};

// Asks before anything is overwritten, then writes a ".gdbf" file the user
// picks into the controller's memory, exactly as the file holds it (settings
// included; no commit follows). A file that is not a whole backup is refused
// without a word before the device hears anything. A write that fails stops
// there: the memory keeps what was written up to it.
MemoryBackupImport ImportMemoryBackup(TY165_USB* device, const DeviceHold& hold = {});

}  // namespace orvel
