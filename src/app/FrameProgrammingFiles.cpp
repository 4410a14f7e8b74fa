// The main window's programming files: the start-up reading of the folder,
// the update marks of the listed devices, and the start of the program's
// release check.

#include "app/OrvelDesktopFrame.h"
#include "cloud/ReleaseNoteSource.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/ProgrammingFileList.h"

#include <utility>

void OrvelDesktopFrame::loadProgrammingFiles() {
    m_programmingFiles = orvel::loadProgrammingFileList(orvel::programmingFileFolder());
}

void OrvelDesktopFrame::refreshDeviceUpdateFlags() {
    if (m_usbManager == nullptr) {
        return;
    }
    if (orvel::refreshUpdateMarks(m_usbManager->GetDeviceList(), m_programmingFiles)) {
        m_usbManager->Refresh();
    }
}

void OrvelDesktopFrame::checkForUpdates() {
    // The answer may come on a worker thread, after the frame is gone: it
    // reaches the frame only through the target's weak reference.
    orvel::releaseNoteSource().checkNewRelease(
        [target = GetUpdateNoticeTarget()](orvel::ReleaseNoteSource::Notes notes) {
            ContinueUpdateCheck(target, std::move(notes));
        });
}
