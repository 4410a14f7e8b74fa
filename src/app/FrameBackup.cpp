// The main window's device backup commands.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindDeviceBackup() {}
