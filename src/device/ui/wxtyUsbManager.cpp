// The device list of the "Connections" pane: enumeration, reconciliation,
// numbering, selection and the manager's command events.

#include "device/ui/wxtyUsbManager.h"

#include "base/Trace.h"
#include "device/models/ProductTable.h"
#include "device/ui/CardPainters.h"
#include "device/ui/CardStyle.h"
#include "ui/AppearanceManager.h"

#include <wx/app.h>
#include <wx/tooltip.h>

#include <cstdio>
#include <functional>
#include <utility>

wxDEFINE_EVENT(wxEVT_USB_DEVICE_LIST_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_RESELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_OPTIONS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_DEVICE_OPEN_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_OPTIONS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_USB_SUBDEVICE_CHANNEL, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxtyUsbManager, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyUsbManager, wxWindow)
    EVT_PAINT(wxtyUsbManager::OnPaint)
    EVT_LEFT_DOWN(wxtyUsbManager::OnLeftDown)
    EVT_LEFT_UP(wxtyUsbManager::OnLeftUp)
    EVT_MOTION(wxtyUsbManager::OnMouseMove)
    EVT_LEAVE_WINDOW(wxtyUsbManager::OnMouseLeave)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

orvel::DeviceList::Factory productTableFactory() {
    return {&wxtyUsbManager::IsSupportedProduct, &orvel::createDeviceForProduct, &orvel::counterIndex};
}

// The list's worker hands the end of each identification to the GUI thread
// through the application's event queue. The application outlives the
// manager, and the list ignores what arrives after it stopped.
void postToGuiThread(std::function<void()> work) {
    if (wxTheApp != nullptr) {
        wxTheApp->CallAfter(std::move(work));
    }
}

}  // namespace

namespace {

wxtyUsbManager* findIn(wxWindow* window) {
    if (auto* manager = dynamic_cast<wxtyUsbManager*>(window)) {
        return manager;
    }
    for (wxWindow* child : window->GetChildren()) {
        if (wxtyUsbManager* manager = findIn(child)) {
            return manager;
        }
    }
    return nullptr;
}

}  // namespace

wxtyUsbManager* wxtyUsbManager::FindAround(wxWindow* window) {
    wxWindow* top = window != nullptr ? wxGetTopLevelParent(window) : nullptr;
    return top != nullptr ? findIn(top) : nullptr;
}

wxtyUsbManager::wxtyUsbManager()
    : m_list(m_listEvents, productTableFactory(), &postToGuiThread), m_timer(this, kTimerId) {}

wxtyUsbManager::wxtyUsbManager(wxWindow* parent, wxWindowID id)
    : m_list(m_listEvents, productTableFactory(), &postToGuiThread), m_timer(this, kTimerId) {
    orvel::installDefaultCardPainters();
    traceMessage("Start of USB Manager", true);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "panel");
    SetBackgroundStyle(wxBG_STYLE_PAINT);

    Bind(wxEVT_TIMER, &wxtyUsbManager::OnUsbTimer, this, kTimerId);
    m_timerConnected = true;

    // The first scan takes every product of the vendor; the first tick drops
    // those without a device class. It only hands the devices to the list's
    // worker, so the frame shows before any of them is read.
    m_list.scanAtStart();

    m_timer.StartOnce(1);
    traceMessage("Timer Started", true);

    wxToolTip::SetReshow(0);
    wxToolTip::SetDelay(1500);
    m_toolTipButton = -1;
    m_pedalPressed = false;
    m_pressedPedal = nullptr;

    // Called at once, so the pane has its colour before the first paint.
    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        std::printf("Appearance mode changed %d\n", dark ? 1 : 0);
        ApplyAppearance(dark);
    });
}

wxtyUsbManager::~wxtyUsbManager() {
    traceMessage("Device Destructor", true);
    AppearanceManager::getInstance().removeListener(this);
    m_timer.Stop();
    m_list.stop();
}

// ---- The tick ----

void wxtyUsbManager::OnUsbTimer(wxTimerEvent& /*event*/) {
    if (!m_list.canTick()) {
        return;
    }
    traceMessage("USB Timer Start", true);
    if (m_timerConnected && !m_timer.IsRunning()) {
        m_timer.Start(kTickPeriodMs, wxTIMER_CONTINUOUS);
    }
    m_list.tick();
    traceMessage("USB Timer End", true);
}

bool wxtyUsbManager::IsSupportedProduct(int productId) { return orvel::findDeviceFactory(productId) != nullptr; }

void wxtyUsbManager::RefreshDevices() {
    m_list.refreshDevices([this] {
        Refresh();
        Update();
    });
}

void wxtyUsbManager::ListEvents::listChanged() { m_manager.postEvent(wxEVT_USB_DEVICE_LIST_CHANGED, 0); }

void wxtyUsbManager::ListEvents::selectionChanged(int index) { m_manager.postEvent(wxEVT_USB_DEVICE_SELECTED, index); }

void wxtyUsbManager::ListEvents::repaint() {
    if (m_manager.GetHandle() != nullptr) {
        m_manager.Refresh();
    }
}

// ---- Timer, suspension, appearance ----

void wxtyUsbManager::DisconnectTimer() {
    traceMessage("Timer Disconnect", true);
    Unbind(wxEVT_TIMER, &wxtyUsbManager::OnUsbTimer, this, kTimerId);
    m_timerConnected = false;
    m_timer.Stop();
}

void wxtyUsbManager::ApplyAppearance(bool dark) {
    m_darkMode = dark;
    m_paneColour = dark ? orvel::card::kPaneDark : orvel::card::kPaneLight;
    Refresh();
}

void wxtyUsbManager::postEvent(wxEventType type, int value) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetInt(value);
    GetEventHandler()->ProcessEvent(event);
}
