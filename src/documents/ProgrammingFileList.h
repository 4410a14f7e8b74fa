#pragma once
// The programming files (".tyxf") the user keeps in the per-user programming-
// file folder, and the update marks they give the connected devices: a device
// is marked when a file for its product carries a newer firmware or DSP
// program, a pedal behind the hub when a file for its own product carries a
// newer firmware. The program reads the folder once, at start-up; it creates
// the folder when it is missing and never writes a file into it.
//
// GUI thread only: the marks are members of the device objects that the
// device list and its cards read on that thread.

#include <wx/string.h>

#include <optional>
#include <vector>

class wxtyUsbDevice;

// One programming file found in the folder: the header lines that say what it
// is for. A value that could not be read is 0.
struct ProgrammingFileEntry {
    int productId = 0;  // the model number, or 261 for the product-515 variant of model 260
    double firmwareVersion = 0.0;
    bool hasProgram = false;  // programVersion is above 0
    double programVersion = 0.0;
    wxString path;  // full path of the file
};

namespace orvel {

// The folder of the user's programming files, with a trailing separator:
// "hardware update" in the program's folder of the per-user data folder
// ($XDG_DATA_HOME, else ~/.local/share).
wxString programmingFileFolder();

// The entry of a file's text: the first line that contains "PRODUCT_ID" and
// the two lines after it, taken by position as the firmware and program
// version lines. Nothing when no line names the product.
std::optional<ProgrammingFileEntry> programmingFileEntryFromText(const wxString& text, const wxString& path);

// The entry of one file, read as plain text or descrambled. Nothing when the
// file cannot be read or names no product.
std::optional<ProgrammingFileEntry> readProgrammingFileEntry(const wxString& path);

// The entries of every "*.tyxf" file in `folder`, in the order of their names.
// A missing folder is created (readable by the user alone: its files are
// offered as firmware); when it can be neither found nor created, the user is
// told through the prompt layer and the list is empty.
std::vector<ProgrammingFileEntry> loadProgrammingFileList(const wxString& folder);

// Recomputes a device's update marks (and, for the hub, those of its pedals)
// from the entries. A device in its boot loader keeps its own marks; a device
// or pedal without an entry for its product keeps its marks. True when a mark
// the device list draws changed, so its window needs repainting.
bool refreshUpdateMarks(wxtyUsbDevice& device, const std::vector<ProgrammingFileEntry>& entries);

// Every device of the list in turn; true when any of them needs a repaint.
bool refreshUpdateMarks(const std::vector<wxtyUsbDevice*>& devices, const std::vector<ProgrammingFileEntry>& entries);

}  // namespace orvel
