// The painters of the device cards and of the hub's pedal cards.

#include "device/ui/CardPainters.h"

#include "device/CardPainter.h"
#include "device/ui/CardIcons.h"
#include "device/ui/CardStyle.h"
#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/pen.h>

#include <mutex>

namespace orvel {

// Paints back to front: card, title, buttons, firmware text, then the hub's pedals. The button
// rectangles are read from the device and not set here, so they must fit the card's position and
// scale before painting.
void paintDeviceCard(wxDC& dc, wxtyUsbDevice& device) {
    using namespace orvel::card;
    const double s = device.m_cardScale;

    dc.SetBrush(wxBrush(device.m_mouseOver ? kFillHover : kFill));
    dc.SetPen(device.m_selected ? wxPen(kSelectedOutline, scaled(3, s)) : wxPen(kOutline, scaled(2, s)));
    dc.DrawRoundedRectangle(device.m_cardX, device.m_cardY, device.m_cardWidth, device.m_cardHeight, 5 * s);

    dc.SetTextForeground(kText);
    dc.DrawText(deviceLabel(device.m_name.load(), device.m_instance), device.m_cardX + scaled(5, s),
                device.m_cardY + scaled(2, s));

    // The bitmap is scaled together with its button, and every new icon size adds its own entries
    // to the icon cache.
    const int iconSize = scaled(16, s);
    auto drawButton = [&](Button button, orvel::CardIcon icon, const wxPen& pen) {
        const wxRect& rect = device.m_buttonRects[button];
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
               device.m_updateAvailable ? wxPen(kUpdateOutline, scaled(2, s)) : *wxTRANSPARENT_PEN);

    // The firmware text shares the editor button's row: in unscaled units the icon covers 2 to 18
    // and the text starts at 30.
    const wxRect& editor = device.m_buttonRects[kEditorButton];
    dc.SetTextForeground(kText);
    dc.DrawText(device.m_firmwareText.load(), editor.x + scaled(30, s), editor.y + scaled(2, s));

    if (device.m_hasSubDevices) {
        // The list stays locked until the last pedal is drawn, so code that changes it under the
        // same mutex waits for the whole walk.
        std::lock_guard lock(device.m_cardMutex);
        for (wxtySubDevice* pedal : device.m_subDevices) {
            pedal->drawCard(dc);
        }
    }
}

void paintPedalCard(wxDC& dc, wxtySubDevice& pedal) {
    using namespace orvel::card;
    const double s = pedal.m_scale;

    // A hub card paints its pedals on one DC, so the font is put back at the end; otherwise each
    // pedal would shrink the last one's font again, 12 points to 10 and then to 8.3.
    const wxFont previousFont = dc.GetFont();
    if (previousFont.IsOk()) {
        dc.SetFont(previousFont.Scaled(0.8333333f));
    }

    dc.SetBrush(wxBrush(kPedalFill));
    dc.SetPen(pedal.m_selected ? wxPen(kSelectedOutline, scaled(2, s)) : wxPen(kOutline, scaled(2, s)));
    dc.DrawRoundedRectangle(pedal.m_cardX, pedal.m_cardY, pedal.m_cardWidth, pedal.m_cardHeight, 5 * s);

    dc.SetTextForeground(kText);
    // A pedal that is not present still gets its card, but no text. Ports count from 0, so index 0
    // shows as "1:".
    if (pedal.m_present) {
        dc.DrawText(wxString::Format("%d: %s, %s", pedal.m_portIndex + 1, pedal.m_name, pedal.m_firmwareText),
                    pedal.m_cardX + scaled(5, s), pedal.m_cardY + scaled(4, s));
    }

    auto drawButton = [&](wxtySubDevice::Button button, const wxBitmap* icon) {
        const wxRect& rect = pedal.m_buttonRects[button];
        dc.SetBrush(wxBrush(kButtonFill));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRoundedRectangle(rect, 5 * s);
        // The channel box passes no icon and gets the plain button shape.
        if (icon != nullptr && icon->IsOk()) {
            dc.DrawBitmap(*icon, rect.x + scaled(2, s), rect.y + scaled(2, s), true);
        }
    };
    if (pedal.m_hasUpdateButton) {
        drawButton(wxtySubDevice::kUpdateButton, &orvel::pedalCardIcon(orvel::CardIcon::Update));
        if (pedal.m_updateAvailable) {
            // The dot comes after the button so that it lies over it: in unscaled units it spans
            // 15 to 30 from the left edge, and from 5 above the top edge to 10 below it.
            const wxRect& rect = pedal.m_buttonRects[wxtySubDevice::kUpdateButton];
            dc.SetBrush(wxBrush(kPedalUpdateDot));
            dc.SetPen(*wxTRANSPARENT_PEN);
            const int diameter = scaled(15, s);
            dc.DrawEllipse(rect.x + scaled(15, s), rect.y - scaled(5, s), diameter, diameter);
        }
    }
    if (pedal.m_hasOptionsButton) {
        drawButton(wxtySubDevice::kOptionsButton, &orvel::pedalCardIcon(orvel::CardIcon::Options));
    }
    if (pedal.m_hasEditorButton) {
        drawButton(wxtySubDevice::kEditorButton, &orvel::pedalCardIcon(orvel::CardIcon::Editor));
    }
    // A negative channel hides the box; channel 0 reads "Ch. 01".
    if (pedal.m_hasChannelBox && pedal.m_midiChannel >= 0) {
        drawButton(wxtySubDevice::kChannelBox, nullptr);
        const wxRect& box = pedal.m_buttonRects[wxtySubDevice::kChannelBox];
        dc.SetTextForeground(kText);
        dc.DrawText(wxString::Format("Ch. %02d", pedal.m_midiChannel + 1), box.x + scaled(3, s), box.y + scaled(2, s));
    }

    if (previousFont.IsOk()) {
        dc.SetFont(previousFont);
    }
}

void installDefaultCardPainters() { installCardPainters(CardPainters{&paintDeviceCard, &paintPedalCard}); }

}  // namespace orvel
