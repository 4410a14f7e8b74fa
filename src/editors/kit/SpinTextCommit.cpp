#include "editors/kit/SpinTextCommit.h"

#include <wx/event.h>
#include <wx/spinctrl.h>
#include <wx/window.h>

#include <memory>

namespace orvel {

namespace {

// What a spin control showed before the user started typing into it: the
// toolkit reads the value from the text, so once the text holds something
// unparsable the control itself no longer knows it.
struct Typing {
    double before = 0;
    bool editing = false;
};

bool commitSpin(wxEvtHandler& handler, wxSpinCtrlDouble& spin, double restore) {
    double typed = 0;
    if (!spin.GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        spin.SetValue(restore);  // shows the value again
        return false;
    }
    spin.SetValue(typed);  // clamps; raises no event
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), spin.GetValue());
    event.SetEventObject(&spin);
    handler.ProcessEvent(event);
    return true;
}

void bindEnter(wxWindow& owner, wxWindow& window) {
    if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(&window)) {
        auto typing = std::make_shared<Typing>();
        // Bound on the control itself, so it runs before the toolkit's own
        // key handling, which would commit the text natively as well.
        spin->Bind(wxEVT_KEY_DOWN, [&owner, spin, typing](wxKeyEvent& event) {
            const int key = event.GetKeyCode();
            if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers()) {
                const double restore = typing->editing ? typing->before : spin->GetValue();
                typing->editing = false;
                commitSpin(*owner.GetEventHandler(), *spin, restore);
                return;  // consumed: the toolkit neither commits nor activates
            }
            if (!typing->editing) {
                typing->before = spin->GetValue();
                typing->editing = true;
            }
            event.Skip();
        });
        // A commit by the toolkit (arrows, focus loss) ends the typing.
        spin->Bind(wxEVT_SPINCTRLDOUBLE, [typing](wxSpinDoubleEvent& event) {
            typing->editing = false;
            event.Skip();
        });
        spin->Bind(wxEVT_KILL_FOCUS, [typing](wxFocusEvent& event) {
            typing->editing = false;
            event.Skip();
        });
    }
    for (wxWindow* child : window.GetChildren()) {
        bindEnter(owner, *child);
    }
}

}  // namespace

bool SpinTextCommit::commit(wxEvtHandler& handler, wxObject* object) {
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(object);
    return spin != nullptr && commitSpin(handler, *spin, spin->GetValue());
}

void SpinTextCommit::OnSpinTextEnter(wxEvtHandler& handler, wxCommandEvent& event) {
    commit(handler, event.GetEventObject());
    event.Skip();
}

void SpinTextCommit::attach(wxWindow& owner) {
    bindEnter(owner, owner);
    owner.Bind(wxEVT_TEXT_ENTER, [&owner](wxCommandEvent& event) { OnSpinTextEnter(*owner.GetEventHandler(), event); });
}

}  // namespace orvel
