// The device's card in the "Connections" pane: its hit regions; the drawing is
// handed to the painter the GUI layer installed.

#include "device/CardGeometry.h"
#include "device/CardPainter.h"
#include "device/wxtyUsbDevice.h"

using orvel::card::scaled;

int wxtyUsbDevice::getCardHeight() { return m_cardHeight; }

void wxtyUsbDevice::buildCardRegions() {
    // The buttons keep their pixel size at any scale.
    const int x = m_cardX;
    const int y = m_cardY;
    m_cardRegion = wxRegion(x, y, m_cardWidth, m_cardHeight);
    m_buttonRects[orvel::card::kUpdateButton] = wxRect(x + 5, y + 20, 20, 20);
    m_buttonRects[orvel::card::kOptionsButton] = wxRect(x + 27, y + 20, 20, 20);
    m_buttonRects[orvel::card::kEditorButton] = wxRect(x + 49, y + 20, 20, 20);
    for (std::size_t i = 0; i < m_buttonRects.size(); ++i) {
        m_buttonRegions[i] = wxRegion(m_buttonRects[i]);
    }
}

void wxtyUsbDevice::drawCard(wxDC& dc) {
    if (const auto paint = orvel::cardPainters().device) {
        paint(dc, *this);
    }
}

namespace orvel {

namespace {
CardPainters installedPainters;
}  // namespace

void installCardPainters(const CardPainters& painters) { installedPainters = painters; }

const CardPainters& cardPainters() { return installedPainters; }

}  // namespace orvel
