#pragma once
// The event types through which the program's own controls report what the
// user changed, and the one way they raise them. Editors bind these by
// control id. No setter of any control raises one of them.

#include <wx/event.h>
#include <wx/spinctrl.h>

class wxWindow;

// int: the chosen index (popup menu) or 0 (Up or Down key).
wxDECLARE_EVENT(wxEVT_CUSTOM_CHOICE_CHANGED, wxCommandEvent);
// int: the new value, 1 on, 0 off.
wxDECLARE_EVENT(wxEVT_CUSTOM_TOGGLE_CHANGED, wxCommandEvent);
// int: the step index 0..15; extra long: the step's value.
wxDECLARE_EVENT(wxEVT_CUSTOM_SEQUENCER_CHANGED, wxCommandEvent);
// Press or drag: int = the new value. Arrow key or double click: int = 0,
// extra long = the new value.
wxDECLARE_EVENT(wxEVT_CUSTOM_EQ_CHANGED, wxCommandEvent);
// GetValue: the new value; int 0.
wxDECLARE_EVENT(wxEVT_CUSTOM_SPIN_CHANGED, wxSpinDoubleEvent);
// Press or drag: int = the moved thumb's value. Arrow key: int = 0, extra
// long = thumb 0's value.
wxDECLARE_EVENT(wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, wxCommandEvent);
// Press or drag: int = the new value. Arrow key or double click: int = 0,
// extra long = the new value.
wxDECLARE_EVENT(wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, wxCommandEvent);
// No payload.
wxDECLARE_EVENT(wxEVT_MORE_BUTTON_CLICKED, wxCommandEvent);

// Raises `event` from `control`: the control's window id, the control as
// event object, travelling up through every parent, handled by the control's
// own event handler before this returns (so an editor's handler has run when
// the control's input handler goes on). Returns whether a handler took it.
bool raiseControlEvent(wxWindow& control, wxCommandEvent& event);

// The same for a plain command event of `type` with these payloads.
bool raiseControlEvent(wxWindow& control, wxEventType type, int value = 0, long extra = 0);
