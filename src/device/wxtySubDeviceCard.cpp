// A pedal's small card under the hub's card: drawn by the painter the GUI
// layer installed.

#include "device/CardPainter.h"
#include "device/wxtySubDevice.h"

void wxtySubDevice::drawCard(wxDC& dc) {
    if (const auto paint = orvel::cardPainters().pedal) {
        paint(dc, *this);
    }
}
