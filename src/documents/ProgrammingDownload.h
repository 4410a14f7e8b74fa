#pragma once
// What a programming file does to a device: the check that a file may be used
// for it, the firmware download through its boot loader and the program
// download into its flash. The main window's members of the same names hand
// over the device and the progress window the caller opened; everything else
// happens here, so it runs against the emulators without a window.
//
// All three read the file themselves. A file that cannot be opened or read
// counts as an empty text: the header check then fails, the firmware download
// refuses it and the program download writes nothing. No progress window is
// ever asked whether the user cancelled: stopping between firmware blocks
// would leave the device in its boot loader with half an image.
//
// The downloads are called on the GUI thread: the file, its checks and every
// message stay there, while the device is written on a worker (WorkerFlow.h)
// that moves the caller's progress window; the call returns when it is done.

#include "formats/ProgrammingPlan.h"

#include <wx/string.h>

class wxtyUsbDevice;

namespace orvel {

class Progress;

// The product check's message and caption.
inline constexpr const char* kFileMismatchText =
    "The selected file does not match the attached hardware.\r\nPlease select another file.";
inline constexpr const char* kFileMismatchCaption = "File Error";
inline constexpr const char* kBetaQuestion =
    "This update file is a beta release, would you like to continue?\r\nNote the firmware can easily be reverted back "
    "to the current release version.";
inline constexpr const char* kBetaCaption = "Beta Update Warning";

inline constexpr const char* kFirmwareSizeMismatchText =
    "File Data size does not match expected size. Update Cancelling...";
inline constexpr const char* kDataMismatchCaption = "Data Mismatch";
inline constexpr const char* kNoBootModeText = "Couldn't put device into Boot Mode.";
inline constexpr const char* kUpdateErrorCaption = "Update Error";
inline constexpr const char* kFirmwareDoneText = "Firmware Update successful";
inline constexpr const char* kFirmwareDoneCaption = "Update Successful";
inline constexpr const char* kFirmwareStartText = "Downloading Firmware - Initializing...";

inline constexpr const char* kPreparingText = "Preparing File...";
inline constexpr const char* kDownloadingBlockText = "Downloading Block %d...";
inline constexpr const char* kVerifyingText = "Verifying...";
inline constexpr const char* kWritingResultsCaption = "TYXF Writing Results";

// The text of a programming file, descrambled when it is scrambled; empty
// when the file cannot be read.
wxString programmingFileText(const wxString& path);

// The device as the write plan sees it: its model, flash areas and size.
ProgrammingTarget programmingTargetOf(const wxtyUsbDevice& device);

// True when the file names `expectedProduct` ("PRODUCT_ID=<n>" not followed
// by a further digit) and, when it is marked as a beta release
// ("BETA_VERSION=true", exactly so), the user agrees to use it. A file for
// another product is refused with a "File Error" message.
bool checkProgrammingFileHeader(const wxString& path, int expectedProduct);

// Writes the file's FIRMWARE section through the device's boot loader and
// checks the device's checksum of it. `expectedSize` -1 stands for the
// device's m_firmwareImageSize. A section of another size, one that is not
// whole 32-byte blocks, or one whose records do not all read back as
// well-formed data records is refused with the "Data Mismatch" message
// (whatever `showMessages` says) before the boot loader is entered. Every
// pause goes through the device clock. False on any failure; after the boot
// loader was entered the device is then left in it.
bool downloadFirmware(const wxString& path, wxtyUsbDevice& device, Progress& progress, bool showMessages,
                      int expectedSize = -1);

// Writes the file's program records into the device's flash in file order,
// then reads back the checksum of every block written. The whole write plan
// is made first: a malformed record refuses the download with nothing sent
// and the record named in the report. True when every block verified. The
// report (one line per block, then the records that were skipped) goes to
// `report` when given and, with `showMessages`, to a "TYXF Writing Results"
// message.
bool downloadProgram(const wxString& path, wxtyUsbDevice* device, Progress& progress, bool showMessages,
                     wxString* report = nullptr);

}  // namespace orvel
