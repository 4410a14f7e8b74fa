// The cards of the "Connections" pane: painting, hover, tool tips and presses.

#include "base/Trace.h"
#include "device/ui/CardStyle.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtySubDevice.h"

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <mutex>

namespace {

bool inside(const wxRegion& region, const wxPoint& point) { return region.Contains(point) == wxInRegion; }

}  // namespace

void wxtyUsbManager::OnPaint(wxPaintEvent& /*event*/) {
    traceMessage("Render Start", true);
    wxAutoBufferedPaintDC paintDc(this);
    wxGCDC dc(paintDc);
    if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
        context->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    }
    Render(dc, GetClientSize());
    traceMessage("Render End", true);
}

void wxtyUsbManager::Render(wxDC& dc, const wxSize& size) {
    using namespace orvel::card;
    const int width = size.GetWidth();
    const int height = size.GetHeight();

    // The cards were laid out for a 13-point font on a desktop where a point
    // is one pixel; here a point is larger, so the size is given in pixels.
    wxFont font = GetFont();
    font.SetPixelSize(wxSize(0, 13));
    dc.SetFont(font);

    dc.SetBrush(wxBrush(m_paneColour));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, width, height);

    for (wxtyUsbDevice* device : GetDeviceList()) {
        device->drawCard(dc);
    }

    if (GetDeviceList().empty()) {
        dc.SetBrush(wxBrush(kFill));
        dc.SetPen(wxPen(kText, 2));
        dc.DrawRoundedRectangle(10, 10, width - 20, 50, 5);
        const wxString text(kEmptyListText);
        // Centred on its widest line (the drawing context measures a text of
        // several lines by its widest line), never left of the box.
        const int textWidth = dc.GetMultiLineTextExtent(text).GetWidth();
        const int x = std::max(12, 10 + (width - 20) / 2 - textWidth / 2);
        dc.SetTextForeground(kText);
        dc.DrawText(text, x, 15);
    }
}

// ---- Hover and tool tips ----

void wxtyUsbManager::OnMouseMove(wxMouseEvent& event) {
    using namespace orvel::card;
    traceMessage("Mouse Move", true);
    event.Skip();
    const wxPoint point = event.GetPosition();
    static const char* const kButtonTips[] = {"Update Device", "Hardware Options", "Open Editor"};
    // The button under the pointer, on whichever card; -1 over no button
    // (between buttons, between cards, below them all).
    int button = -1;
    for (wxtyUsbDevice* device : GetDeviceList()) {
        const bool over = inside(device->m_cardRegion, point);
        if (over != device->m_mouseOver) {
            device->m_mouseOver = over;
            Refresh();
        }
        if (!over) {
            continue;
        }
        for (int b : {kUpdateButton, kOptionsButton, kEditorButton}) {
            if (inside(device->m_buttonRegions[static_cast<std::size_t>(b)], point)) {
                button = b;
                break;
            }
        }
    }
    if (button < 0) {
        toolTipsOff();
    } else if (button != m_toolTipButton) {
        // Set only when the button changes: setting the same tip again on
        // every move would restart its delay and it would never show.
        SetToolTip(kButtonTips[button]);
        m_toolTipButton = button;
    }
}

void wxtyUsbManager::OnMouseLeave(wxMouseEvent& event) {
    event.Skip();
    bool repaint = false;
    for (wxtyUsbDevice* device : GetDeviceList()) {
        repaint = repaint || device->m_mouseOver;
        device->m_mouseOver = false;
    }
    if (repaint) {
        Refresh();
    }
    toolTipsOff();
}

void wxtyUsbManager::toolTipsOff() {
    // Only this pane's tip: the other windows of the program keep theirs.
    if (GetToolTip() != nullptr) {
        UnsetToolTip();
    }
    m_toolTipButton = -1;
}

wxString wxtyUsbManager::GetCardToolTipText() const {
    const wxToolTip* tip = GetToolTip();
    return tip != nullptr ? tip->GetTip() : wxString();
}

// ---- Presses ----

void wxtyUsbManager::OnLeftDown(wxMouseEvent& event) {
    using namespace orvel::card;
    event.Skip();
    const wxPoint point = event.GetPosition();
    auto pressed = std::find_if(GetDeviceList().begin(), GetDeviceList().end(),
                                [&](const wxtyUsbDevice* device) { return inside(device->m_cardRegion, point); });
    if (pressed == GetDeviceList().end()) {
        return;
    }
    wxtyUsbDevice* device = *pressed;
    // Handlers of a press may run long device work behind a modal window: the
    // list must not change under them meanwhile.
    EnumerationPause pause(*this);
    const int index = static_cast<int>(pressed - GetDeviceList().begin());
    if (!m_list.pressDevice(index)) {
        postEvent(wxEVT_USB_DEVICE_RESELECTED, index);
    } else {
        postEvent(wxEVT_USB_DEVICE_SELECTED, index);
        Refresh();
    }

    if (inside(device->m_buttonRegions[kUpdateButton], point)) {
        postEvent(wxEVT_USB_DEVICE_UPDATE, GetSelectedIndex());
    }
    if (inside(device->m_buttonRegions[kOptionsButton], point)) {
        postEvent(wxEVT_USB_DEVICE_OPTIONS, GetSelectedIndex());
    }
    if (inside(device->m_buttonRegions[kEditorButton], point)) {
        postEvent(wxEVT_USB_DEVICE_OPEN_EDITOR, GetSelectedIndex());
    }

    if (!device->m_hasSubDevices) {
        return;
    }
    // Handlers of the events above and below may make the hub read its ports
    // again, and a refresh may do so on the list's worker: each step looks
    // its pedal record up afresh, under the card lock, and no event is
    // posted while the lock is held.
    auto pedalAt = [device](std::size_t port) -> wxtySubDevice* {
        return port < device->m_subDevices.size() ? device->m_subDevices[port] : nullptr;
    };
    for (std::size_t port = 0; pedalAt(port) != nullptr; ++port) {
        int portIndex = 0;
        int previous = 0;
        {
            std::lock_guard lock(device->m_cardMutex);
            wxtySubDevice* pedal = pedalAt(port);
            if (!inside(pedal->m_cardRegion, point)) {
                continue;
            }
            previous = device->m_selectedSubDevice;
            for (wxtySubDevice* other : device->m_subDevices) {
                other->m_selected = other == pedal;
            }
            portIndex = pedal->m_portIndex;
            device->m_selectedSubDevice = portIndex;
            m_pedalPressed = true;
            m_pressedPedal = pedal;
        }
        if (portIndex != previous) {
            postEvent(wxEVT_USB_SUBDEVICE_SELECTED, portIndex);
            Refresh();
        }
        // What the record says when the press is checked against one of its
        // buttons.
        struct ButtonPress {
            bool inside = false;
            bool hasUpdateButton = false;
            bool hasOptionsButton = false;
            int midiChannel = -1;
        };
        using Button = wxtySubDevice::Button;
        auto pressedOn = [&](Button button) {
            std::lock_guard lock(device->m_cardMutex);
            ButtonPress press;
            if (const wxtySubDevice* pedal = pedalAt(port)) {
                press = {inside(pedal->m_buttonRegions[button], point), pedal->m_hasUpdateButton,
                         pedal->m_hasOptionsButton, pedal->m_midiChannel};
            }
            return press;
        };
        if (const ButtonPress press = pressedOn(Button::kUpdateButton); press.inside && press.hasUpdateButton) {
            postEvent(wxEVT_USB_SUBDEVICE_UPDATE, portIndex);
        }
        if (const ButtonPress press = pressedOn(Button::kOptionsButton); press.inside && press.hasOptionsButton) {
            postEvent(wxEVT_USB_SUBDEVICE_OPTIONS, portIndex);
        }
        // The editor button shares the update button's place; a press there
        // opens the pedal's editor whether or not a button is drawn.
        if (pressedOn(Button::kEditorButton).inside) {
            postEvent(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, portIndex);
        }
        if (const ButtonPress press = pressedOn(Button::kChannelBox); press.inside && press.midiChannel >= 0) {
            postEvent(wxEVT_USB_SUBDEVICE_CHANNEL, press.midiChannel);
        }
    }
}

void wxtyUsbManager::OnLeftUp(wxMouseEvent& event) {
    event.Skip();
    m_pedalPressed = false;
}
