/*
 * Sets a wxWidgets control's state and then sends the matching event through the control's own
 * handler chain. The setters used here raise no event themselves, so the handler runs once, on the
 * event built by hand. Each event carries the control's id, its event object and, where handlers
 * may ask for it, the new value, as a handler may read either the event or the control.
 * ProcessEvent() is synchronous: what the handler did can be checked as soon as the helper
 * returns.
 */
#pragma once
// What the user does to the foot-controller editor's controls, as its tests
// drive them: each action sets the control the way the toolkit would and then
// raises the event the control raises, so the editor's own handlers run.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

namespace orvel::test {

inline void spinTo(wxSpinCtrl* spin, int value) {
    spin->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spin->GetId());
    event.SetEventObject(spin);
    event.SetPosition(value);
    spin->GetEventHandler()->ProcessEvent(event);
}

inline void pick(wxChoice* choice, int item) {
    choice->SetSelection(item);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(item);
    choice->GetEventHandler()->ProcessEvent(event);
}

inline void tick(wxCheckBox* box, bool checked) {
    box->SetValue(checked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(checked ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

inline void click(wxButton* button) {
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

inline void selectRow(wxListBox* list, int row) {
    list->SetSelection(row);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(row);
    list->GetEventHandler()->ProcessEvent(event);
}

inline void doubleClick(wxListBox* list) {
    wxCommandEvent event(wxEVT_LISTBOX_DCLICK, list->GetId());
    event.SetEventObject(list);
    // The event takes the row already selected, so call selectRow() first; without a selection it
    // carries wxNOT_FOUND.
    event.SetInt(list->GetSelection());
    list->GetEventHandler()->ProcessEvent(event);
}

inline void pressEnter(wxWindow* control) {
    wxCommandEvent event(wxEVT_TEXT_ENTER, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void loseFocus(wxWindow* control) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void putOnClipboard(const wxString& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

}  // namespace orvel::test
