// The model-270 display's firmware, written from a programming file.

#include "app/OrvelDesktopFrame.h"

std::uint8_t OrvelDesktopFrame::UpdateDisplayFirmware(const wxString& /*path*/, wxtyUsbDevice* /*device*/,
                                                      orvel::Progress& /*progress*/) {
    return 255;
}
