// The main window's answers to the device list: list changes, card presses
// and card buttons, and the hub's pedal cards.

#include "app/OrvelDesktopFrame.h"

void OrvelDesktopFrame::bindDeviceEvents() {}
