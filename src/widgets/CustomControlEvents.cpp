/*
 * Defines the custom controls' event types and delivers their events synchronously through the
 * raising control's own handler chain.
 */
#include "widgets/CustomControlEvents.h"

#include <wx/window.h>

// Created in this order during static initialisation.
wxDEFINE_EVENT(wxEVT_CUSTOM_CHOICE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_TOGGLE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_SEQUENCER_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_EQ_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_SPIN_CHANGED, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_MORE_BUTTON_CLICKED, wxCommandEvent);

bool raiseControlEvent(wxWindow& control, wxCommandEvent& event) {
    event.SetId(control.GetId());
    event.SetEventObject(&control);
    // Restores full propagation whatever level the event arrived with, so a handler bound on a
    // distant parent is still reached.
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    return control.GetEventHandler()->ProcessEvent(event);
}

// A stack event suffices here because ProcessEvent, unlike queueing, finishes with it before
// returning.
bool raiseControlEvent(wxWindow& control, wxEventType type, int value, long extra) {
    wxCommandEvent event(type);
    event.SetInt(value);
    event.SetExtraLong(extra);
    return raiseControlEvent(control, event);
}
