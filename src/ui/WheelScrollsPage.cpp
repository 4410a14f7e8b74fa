#include "ui/WheelScrollsPage.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/window.h>

namespace orvel {

namespace {

WheelScrollsPage* g_installed = nullptr;

// Whether the window's content is taller (wider) than what it shows, so the
// wheel has somewhere to take it.
bool canScroll(wxScrollHelper& helper, int orientation) {
    wxWindow* target = helper.GetTargetWindow();
    if (target == nullptr) {
        return false;
    }
    int unitX = 0;
    int unitY = 0;
    helper.GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxSize content = target->GetVirtualSize();
    const wxSize shown = target->GetClientSize();
    return orientation == wxVERTICAL ? unitY > 0 && content.y > shown.y : unitX > 0 && content.x > shown.x;
}

bool hasFocusWithin(const wxWindow& window) {
    wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == &window || window.IsDescendant(focus));
}

}  // namespace

bool WheelScrollsPage::takesWheel(const wxWindow& window) {
    return dynamic_cast<const wxChoice*>(&window) != nullptr || dynamic_cast<const wxComboBox*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr ||
           dynamic_cast<const wxSpinButton*>(&window) != nullptr || dynamic_cast<const wxSlider*>(&window) != nullptr;
}

wxScrollHelper* WheelScrollsPage::pageFor(const wxWindow& control, int orientation) {
    for (wxWindow* window = control.GetParent(); window != nullptr; window = window->GetParent()) {
        if (auto* helper = dynamic_cast<wxScrollHelper*>(window);
            helper != nullptr && canScroll(*helper, orientation)) {
            return helper;
        }
        if (window->IsTopLevel()) {
            break;
        }
    }
    return nullptr;
}

int WheelScrollsPage::FilterEvent(wxEvent& event) {
    if (event.GetEventType() != wxEVT_MOUSEWHEEL) {
        return Event_Skip;
    }
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (control == nullptr) {
        return Event_Skip;
    }
    // The entry inside a combo box or spin box may be the one the wheel
    // reaches.
    if (!takesWheel(*control) && control->GetParent() != nullptr && takesWheel(*control->GetParent())) {
        control = control->GetParent();
    }
    if (!takesWheel(*control) || hasFocusWithin(*control)) {
        return Event_Skip;
    }
    auto& wheel = static_cast<wxMouseEvent&>(event);
    const int orientation = wheel.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? wxHORIZONTAL : wxVERTICAL;
    if (wxScrollHelper* page = pageFor(*control, orientation)) {
        // Handed to the page's scroll helper itself: GTK scrolls a window on
        // its own wheel signal only, so an event passed to the page's
        // handlers would move nothing.
        wxMouseEvent forwarded(wheel);
        forwarded.SetEventObject(page->GetTargetWindow());
        page->HandleOnMouseWheel(forwarded);
    }
    // Processed even where nothing scrolls: the control must not step.
    return Event_Processed;
}

void installWheelScrollsPage() {
    if (g_installed == nullptr) {
        g_installed = new WheelScrollsPage;
        wxEvtHandler::AddFilter(g_installed);
    }
}

void removeWheelScrollsPage() {
    if (g_installed != nullptr) {
        wxEvtHandler::RemoveFilter(g_installed);
        delete g_installed;
        g_installed = nullptr;
    }
}

}  // namespace orvel
