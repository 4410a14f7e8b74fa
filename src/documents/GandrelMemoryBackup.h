#pragma once
// The foot controller's memory backup: "Create Backup" saves the whole 64 KB
// memory to a ".gdbf" file, "Load Backup" writes one back. Both run to their
// end on the GUI thread behind an application-modal progress window, inside
// one begin/end transfer pair, and talk to the user through the prompt layer.
// Neither can be cancelled once the device traffic has started.

class TY165_USB;

namespace orvel {

// Writes the controller's whole memory to a ".gdbf" file the user picks. The
// file is replaced only once every block was read: a read that fails leaves
// whatever was at the path before.
void ExportMemoryBackup(TY165_USB* device);

struct MemoryBackupImport {
    bool written = false;        // all 2048 lines were written
    bool fileConfirmed = false;  // the user confirmed a file in the file dialog
};

// Asks before anything is overwritten, then writes a ".gdbf" file the user
// picks into the controller's memory, exactly as the file holds it (settings
// included; no commit follows). A file that is not a whole backup is refused
// without a word before the device hears anything. A write that fails stops
// there: the memory keeps what was written up to it.
MemoryBackupImport ImportMemoryBackup(TY165_USB* device);

}  // namespace orvel
