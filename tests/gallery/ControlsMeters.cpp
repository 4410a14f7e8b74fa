// The meters and small buttons of the "controls" page: voice monitors empty,
// filled and with an inactive voice; level meters vertical, inverted and
// horizontal, with and without their value; information icons and more
// buttons, one of them lit as under the mouse.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyInfo.h"

#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

// The parameter is a reference to an array of exactly four levels, so a list of another length
// does not compile and the loop cannot run past its end. The inactive voice counts from 0, and a
// negative number leaves every voice as the constructor made it.
wxtyCustomMonitor* monitor(wxWindow* parent, const int (&levels)[4], int inactive) {
    auto* made = new wxtyCustomMonitor(parent, wxID_ANY, "Voices", wxDefaultPosition, wxSize(50, 110), 0, 5, 0);
    for (int voice = 0; voice < 4; ++voice) {
        made->SetVoiceLevel(voice, levels[voice]);
    }
    if (inactive >= 0) {
        made->SetVoiceActive(inactive, false);
    }
    return made;
}

// The meter is made with the value 0 and its range, and only then gets the value to show, which
// may have a fraction such as -12.5. Orientation 1 is used for the upright meters and 0 for the
// horizontal one.
wxtyCustomLevel* level(wxWindow* parent, double value, int minimum, int maximum, wxSize size, int orientation,
                       bool inverted, bool showValue) {
    auto* made = new wxtyCustomLevel(parent, wxID_ANY, 0, minimum, maximum, wxDefaultPosition, size, 0, orientation, 2);
    made->SetValue(value);
    made->SetInverted(inverted);
    made->SetShowValue(showValue);
    return made;
}

}  // namespace

// ControlsPage.cpp passes this function to addTwoColumns as the only section of the right column,
// so its signature has to stay that of a BuildSection.
void buildControlsMeters(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    // The appearance is read once, while the page is built. Both faces are dark greys, so the
    // white foreground set below stands out in either appearance.
    const wxColour face = dark ? wxColour(50, 50, 50) : wxColour(70, 70, 70);
    // Hands the control back so that it can be coloured and added to a sizer in one expression. It
    // comes back as a plain wxWindow, so calls that need the control's own type have to come
    // before.
    const auto styled = [&](wxWindow* control) {
        control->SetBackgroundColour(face);
        control->SetForegroundColour(*wxWHITE);
        return control;
    };

    auto* monitors = new wxBoxSizer(wxHORIZONTAL);
    const int empty[] = {0, 0, 0, 0};
    const int busy[] = {254, 127, 60, 200};
    monitors->Add(styled(monitor(page, empty, -1)), 0, wxRIGHT, 8);
    monitors->Add(styled(monitor(page, busy, -1)), 0, wxRIGHT, 8);
    monitors->Add(styled(monitor(page, busy, 2)), 0, wxRIGHT, 8);  // the third voice inactive
    // Enable returns a bool and not the window, so this monitor needs a variable to be added to
    // the sizer afterwards.
    auto* disabled = monitor(page, busy, -1);
    styled(disabled)->Enable(false);
    monitors->Add(disabled, 0, wxRIGHT, 8);
    sizer->Add(labelled(page, "Voice monitors: empty, filled, voice 3 inactive, disabled", monitors), 0, wxALL, 8);

    auto* levels = new wxBoxSizer(wxHORIZONTAL);
    // The top, the middle and the bottom of the range -30..0. Both loops use the same three
    // values, so each upright meter has an inverted partner to compare it with.
    const double values[] = {0, -15, -30};
    for (const double value : values) {
        levels->Add(styled(level(page, value, -30, 0, wxSize(12, 160), 1, false, false)), 0, wxRIGHT, 8);
    }
    for (const double value : values) {
        levels->Add(styled(level(page, value, -30, 0, wxSize(12, 160), 1, true, false)), 0, wxRIGHT, 8);
    }
    levels->Add(styled(level(page, -12.5, -30, 0, wxSize(20, 160), 1, false, true)), 0, wxRIGHT, 8);
    // A range that crosses zero: -50 lies 30 steps above -80 in a span of 86, about a third of the
    // way up.
    levels->Add(styled(level(page, -50, -80, 6, wxSize(12, 160), 1, false, false)), 0, wxRIGHT, 8);
    levels->Add(styled(level(page, 60, 0, 100, wxSize(20, 100), 1, false, false)), 0, wxRIGHT, 8);
    levels->Add(styled(level(page, 40, 0, 100, wxSize(90, 20), 0, false, false)), 0, wxRIGHT, 8);
    sizer->Add(labelled(page,
                        "Level meters over -30..0 at 0, -15, -30, the same inverted, with its value, "
                        "over -80..6, over 0..100, horizontal",
                        levels),
               0, wxALL, 8);

    auto* small = new wxBoxSizer(wxHORIZONTAL);
    small->Add(new wxtyInfo(page, 5105, wxDefaultPosition, wxSize(16, 16), 0, "Explains the control beside it."), 0,
               wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    small->Add(new wxtyInfo(page, wxID_ANY, wxDefaultPosition, wxSize(48, 48), 0, "A large icon."), 0,
               wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    small->Add(styled(new wxtyMoreButton(page, wxID_ANY, wxDefaultPosition, wxSize(22, 8), 0)), 0,
               wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    auto* lit = new wxtyMoreButton(page, wxID_ANY, wxDefaultPosition, wxSize(22, 8), 0);
    styled(lit);
    // An event made by hand has no sender, so it is set before the button's handlers run. They run
    // at once, inside HandleWindowEvent, and no leave event is sent after it.
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(lit);
    lit->HandleWindowEvent(enter);  // shown as under the mouse
    small->Add(lit, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    sizer->Add(labelled(page, "Information icons 16 and 48, more buttons plain and lit", small), 0, wxALL, 8);
}

}  // namespace orvel::gallery
