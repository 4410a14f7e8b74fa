// The main window's preferences command and the notice of newer versions of
// the program.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindUpdateNotice() {}
