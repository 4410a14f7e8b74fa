// The main window's programming-file operations: the work is done by the
// documents layer, on the device and progress window the caller hands over.

#include "app/OrvelDesktopFrame.h"
#include "documents/ProgrammingDownload.h"

bool OrvelDesktopFrame::checkProgrammingFileHeader(const wxString& path, int expectedProduct) {
    return orvel::checkProgrammingFileHeader(path, expectedProduct);
}

bool OrvelDesktopFrame::downloadFirmware(const wxString& path, wxtyUsbDevice* device, orvel::Progress& progress,
                                         bool showMessages, int expectedSize) {
    return device != nullptr && orvel::downloadFirmware(path, *device, progress, showMessages, expectedSize);
}

bool OrvelDesktopFrame::downloadProgram(const wxString& path, wxtyUsbDevice* device, orvel::Progress& progress,
                                        bool showMessages) {
    return orvel::downloadProgram(path, device, progress, showMessages);
}
