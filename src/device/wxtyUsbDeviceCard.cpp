// The device's card in the "Connections" pane: its hit regions and drawing.

#include "device/CardIcons.h"
#include "device/CardStyle.h"
#include "device/wxtyUsbDevice.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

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
    using namespace orvel::card;
    const double s = m_cardScale;

    dc.SetBrush(wxBrush(m_mouseOver ? kFillHover : kFill));
    dc.SetPen(m_selected ? wxPen(kSelectedOutline, scaled(3, s)) : wxPen(kOutline, scaled(2, s)));
    dc.DrawRoundedRectangle(m_cardX, m_cardY, m_cardWidth, m_cardHeight, 5 * s);

    dc.SetTextForeground(kText);
    dc.DrawText(deviceLabel(m_name.load(), m_instance), m_cardX + scaled(5, s), m_cardY + scaled(2, s));

    const int iconSize = scaled(16, s);
    auto drawButton = [&](Button button, orvel::CardIcon icon, const wxPen& pen) {
        const wxRect& rect = m_buttonRects[button];
        dc.SetBrush(wxBrush(kButtonFill));
        dc.SetPen(pen);
        dc.DrawRoundedRectangle(rect, 5 * s);
        const wxBitmap& bitmap = orvel::deviceCardIcon(icon, iconSize);
        if (bitmap.IsOk()) {
            dc.DrawBitmap(bitmap, rect.x + scaled(2, s), rect.y + scaled(2, s), true);
        }
    };
    drawButton(kOptionsButton, orvel::CardIcon::Options, *wxTRANSPARENT_PEN);
    drawButton(kEditorButton, orvel::CardIcon::Editor, *wxTRANSPARENT_PEN);
    drawButton(kUpdateButton, orvel::CardIcon::Update,
               m_updateAvailable ? wxPen(kUpdateOutline, scaled(2, s)) : *wxTRANSPARENT_PEN);

    const wxRect& editor = m_buttonRects[kEditorButton];
    dc.SetTextForeground(kText);
    dc.DrawText(m_firmwareText.load(), editor.x + scaled(30, s), editor.y + scaled(2, s));

    if (m_hasSubDevices) {
        for (wxtySubDevice* pedal : m_subDevices) {
            pedal->drawCard(dc);
        }
    }
}
