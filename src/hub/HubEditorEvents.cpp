#include "hub/HubEditorEvents.h"

// Created in this order when the program starts.
wxDEFINE_EVENT(wxEVT_HUB_SCENE_REFRESH, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_HUB_EDIT_SCENE_PEDAL, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_HUB_SCENE_LIST_UPDATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_HUB_SCENE_PEDALS_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_HUB_APPLY_PRESET, wxCommandEvent);
