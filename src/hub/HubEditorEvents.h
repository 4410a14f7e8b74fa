#pragma once
// What the hub's scene editor asks of the main window, and what the main
// window asks of it. The hub editor queues these command events to itself
// with its window id; they travel up the window tree to the main window,
// which binds the four it handles before it creates the hub editor.

#include "ui/OwnedRequestEvent.h"

#include <wx/clntdata.h>
#include <wx/event.h>

class HubSceneDocument;
class wxtyEditorBase;

// Handled by the hub editor itself: the scene was read again.
wxDECLARE_EVENT(wxEVT_HUB_SCENE_REFRESH, wxCommandEvent);
// Client object: a HubEditPedalRequest. A scene pedal's editor is wanted.
wxDECLARE_EVENT(wxEVT_HUB_EDIT_SCENE_PEDAL, wxCommandEvent);
// The current scene's name or location changed in the hub's scene list.
wxDECLARE_EVENT(wxEVT_HUB_SCENE_LIST_UPDATE, wxCommandEvent);
// A pedal was added to or removed from the current scene.
wxDECLARE_EVENT(wxEVT_HUB_SCENE_PEDALS_CHANGED, wxCommandEvent);
// A preset is to go into a pedal of the current scene.
wxDECLARE_EVENT(wxEVT_HUB_APPLY_PRESET, wxCommandEvent);

// The operations of the hub's scene editor page the main window calls.
class HubSceneEditorPage {
public:
    virtual ~HubSceneEditorPage() = default;
    // Attaches the main window's scene document and fills it from the hub's
    // current scene, or with a new blank scene.
    virtual void InitScene(HubSceneDocument* document) = 0;
    // Embeds a pedal editor below the scene cells (replacing the one shown).
    virtual void ShowPedalEditor(wxtyEditorBase* editor, int slot) = 0;
    // Redraws a slot's cell from the current scene; the embedded editor shows
    // the slot's settings.
    virtual void RefreshPedalCell(int slot) = 0;
    // Reloads the scene's name and all five cells.
    virtual void RefreshSceneView() = 0;
    // Copies the current scene's name into the page's label and title.
    virtual void RefreshSceneName() = 0;
    // The scene-list row a scene loaded from a file is meant for (-1 none).
    virtual void SetTargetLocation(int row) = 0;
    // Where embedded pedal editors are placed.
    virtual wxWindow* GetPedalEditorParent() = 0;
};

// The client object of wxEVT_HUB_EDIT_SCENE_PEDAL.
class HubEditPedalRequest : public wxClientData {
public:
    HubSceneEditorPage* editor = nullptr;
    wxWindow* cell = nullptr;
    int slotIndex = -1;
    int midiChannel = -1;
    int productId = 0;
    // True: embed the editor in the hub editor; false: a notebook page of its own.
    bool openInHubEditor = false;
};

// The hub editor's queued requests own their client objects.
using HubEditorRequestEvent = OwnedRequestEvent;
