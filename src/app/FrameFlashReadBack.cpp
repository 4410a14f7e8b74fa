// The main window's answers to the engineering flash read-back panel.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindFlashReadBackRequests() {}
