// The main window's menu commands: about, factory reset, the MIDI map
// editor, and the editor notebook's page changes.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindMenuCommands() {}
