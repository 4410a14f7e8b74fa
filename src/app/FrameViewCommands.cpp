// The View menu: the pane toggles and the offline editors.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindViewCommands() {}
