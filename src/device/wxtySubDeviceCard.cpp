// A pedal's small card under the hub's card.

#include "device/CardIcons.h"
#include "device/CardStyle.h"
#include "device/wxtySubDevice.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

void wxtySubDevice::drawCard(wxDC& dc) {
    using namespace orvel::card;
    const double s = m_scale;

    const wxFont previousFont = dc.GetFont();
    if (previousFont.IsOk()) {
        dc.SetFont(previousFont.Scaled(0.8333333f));
    }

    dc.SetBrush(wxBrush(kPedalFill));
    dc.SetPen(m_selected ? wxPen(kSelectedOutline, scaled(2, s)) : wxPen(kOutline, scaled(2, s)));
    dc.DrawRoundedRectangle(m_cardX, m_cardY, m_cardWidth, m_cardHeight, 5 * s);

    dc.SetTextForeground(kText);
    if (m_present) {
        dc.DrawText(wxString::Format("%d: %s, %s", m_portIndex + 1, m_name, m_firmwareText), m_cardX + scaled(5, s),
                    m_cardY + scaled(4, s));
    }

    auto drawButton = [&](Button button, const wxBitmap* icon) {
        const wxRect& rect = m_buttonRects[button];
        dc.SetBrush(wxBrush(kButtonFill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRoundedRectangle(rect, 5 * s);
        if (icon != nullptr && icon->IsOk()) {
            dc.DrawBitmap(*icon, rect.x + scaled(2, s), rect.y + scaled(2, s), true);
        }
    };
    if (m_hasUpdateButton) {
        drawButton(kUpdateButton, &orvel::pedalCardIcon(orvel::CardIcon::Update));
        if (m_updateAvailable) {
            const wxRect& rect = m_buttonRects[kUpdateButton];
            dc.SetBrush(wxBrush(kPedalUpdateDot));
            dc.SetPen(*wxTRANSPARENT_PEN);
            const int diameter = scaled(15, s);
            dc.DrawEllipse(rect.x + scaled(15, s), rect.y - scaled(5, s), diameter, diameter);
        }
    }
    if (m_hasOptionsButton) {
        drawButton(kOptionsButton, &orvel::pedalCardIcon(orvel::CardIcon::Options));
    }
    if (m_hasEditorButton) {
        drawButton(kEditorButton, &orvel::pedalCardIcon(orvel::CardIcon::Editor));
    }
    if (m_hasChannelBox && m_midiChannel >= 0) {
        drawButton(kChannelBox, nullptr);
        const wxRect& box = m_buttonRects[kChannelBox];
        dc.SetTextForeground(kText);
        dc.DrawText(wxString::Format("Ch. %02d", m_midiChannel + 1), box.x + scaled(3, s), box.y + scaled(2, s));
    }

    if (previousFont.IsOk()) {
        dc.SetFont(previousFont);
    }
}
