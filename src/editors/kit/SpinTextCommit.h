#pragma once
// The commit of a value typed into a real-valued spin control and confirmed
// with Enter, shared by the editors and option dialogs.
//
// The toolkit on GTK commits a typed value by itself when Enter is pressed
// (and raises its own spin event) before it delivers the text-enter event, so
// handling both would store and send the value twice. attach() therefore takes
// Enter away from the toolkit on every real-valued spin control below the
// owner and commits it once, here. A value left by moving the focus away is
// the toolkit's own commit (one spin event) and is not touched.

class wxCommandEvent;
class wxEvtHandler;
class wxObject;
class wxWindow;

namespace orvel {

class SpinTextCommit {
public:
    // Commits the text of `object` when it is a wxSpinCtrlDouble: a number is
    // set silently (the control clamps it) and one wxEVT_SPINCTRLDOUBLE with
    // the control's id, the control as object and the clamped value as value
    // is processed by `handler`; any other text puts the current value back
    // and nothing is processed. Returns whether an event was processed.
    static bool commit(wxEvtHandler& handler, wxObject* object);

    // The text-enter handler: commits the event's object through `handler`,
    // then skips the event so the toolkit's handlers still see it.
    static void OnSpinTextEnter(wxEvtHandler& handler, wxCommandEvent& event);

    // Binds Enter on every wxSpinCtrlDouble below `owner` (call after the
    // controls exist) so that it commits through `owner`'s handlers once, and
    // wxEVT_TEXT_ENTER of any id on `owner` to OnSpinTextEnter.
    static void attach(wxWindow& owner);
};

}  // namespace orvel
