/*
 * Swaps text colours that do not read on a dark ground and puts them back later. keepTextsReadable
 * walks the window tree, and keepTextReadable decides for each window, using a shared list of
 * original colours that holds only the texts now changed. Backgrounds must have their new colours
 * before the call, because textGround reads them from the windows.
 */
#include "ui/ReadableText.h"

#include "ui/TextContrast.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace orvel::ui {

namespace {

bool hasOwnFace(const wxWindow& window) {
    return dynamic_cast<const wxChoice*>(&window) != nullptr || dynamic_cast<const wxButton*>(&window) != nullptr ||
           dynamic_cast<const wxToggleButton*>(&window) != nullptr ||
           dynamic_cast<const wxTextCtrl*>(&window) != nullptr || dynamic_cast<const wxSpinCtrl*>(&window) != nullptr ||
           dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr;
}

// The colours the texts had before the dark appearance changed them.
struct Given {
    // Becomes null when the window is destroyed, so a new window at the same address does not
    // inherit the old colour.
    wxWeakRef<wxWindow> window;
    wxColour colour;
};

std::vector<Given>& given() {
    static std::vector<Given> kept;
    return kept;
}

// Drops entries of destroyed windows first; the returned iterator is valid only until the list
// next changes.
std::vector<Given>::iterator findGiven(const wxWindow& window) {
    auto& kept = given();
    std::erase_if(kept, [](const Given& g) { return g.window.get() == nullptr; });
    return std::find_if(kept.begin(), kept.end(), [&](const Given& g) { return g.window.get() == &window; });
}

}  // namespace

bool showsText(const wxWindow& window) {
    if (dynamic_cast<const wxStaticText*>(&window) != nullptr || dynamic_cast<const wxCheckBox*>(&window) != nullptr ||
        dynamic_cast<const wxRadioButton*>(&window) != nullptr || hasOwnFace(window)) {
        return true;
    }
    // Painted controls that show a label.
    return dynamic_cast<const wxControl*>(&window) == nullptr && window.GetChildren().empty() &&
           !window.GetLabel().empty();
}

wxColour textGround(const wxWindow& window) {
    if (window.UseBgCol() || hasOwnFace(window)) {
        return window.GetBackgroundColour();
    }
    for (const wxWindow* w = window.GetParent(); w != nullptr; w = w->GetParent()) {
        if (w->UseBgCol() || w->IsTopLevel()) {
            return w->GetBackgroundColour();
        }
    }
    // Reached when no ancestor supplied a colour, as for a frame without a parent.
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

void keepTextReadable(wxWindow& window, bool dark) {
    const auto found = findGiven(window);
    const bool changed = found != given().end();
    // A window already in the list skips these tests, so the light appearance can restore it.
    if (!changed && (!dark || !window.UseForegroundColour() || !showsText(window))) {
        return;
    }
    // Judging starts from the original colour, not the replacement: a black caption turned white
    // is still recorded as black, so repeated dark calls keep it and a light call restores black.
    const wxColour own = changed ? found->colour : window.GetForegroundColour();
    const wxColour wanted = dark ? orvel::readableText(own, textGround(window)) : own;
    if (wanted == own && changed) {
        given().erase(found);
    } else if (wanted != own && !changed) {
        given().push_back({&window, own});
    }
    if (window.GetForegroundColour() != wanted) {
        window.SetForegroundColour(wanted);
        window.Refresh();
    }
}

void keepTextsReadable(wxWindow& root, bool dark) {
    keepTextReadable(root, dark);
    for (wxWindow* child : root.GetChildren()) {
        // Dialogs and other top-level children need a call of their own.
        if (!child->IsTopLevel()) {
            keepTextsReadable(*child, dark);
        }
    }
}

}  // namespace orvel::ui
