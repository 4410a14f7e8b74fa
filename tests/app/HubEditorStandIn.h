#pragma once
// A stand-in for the hub's editor page as the main frame knows it: by its
// class name and the page operations it calls. The app tests add pages of this class where
// the frame looks for the hub editor, and read what the frame asked of it.
// Its class information is implemented once, in FrameDeviceSelectionTest.cpp.

#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "hub/HubEditorEvents.h"

#include <vector>

class HubEditorStandIn : public wxtyEditorBase, public HubSceneEditorPage {
public:
    // Counts as the hub's editor page wherever the frame looks for one.
    HubEditorStandIn() { m_editorClass = orvel::kHubEditorClass; }

    void InitScene(HubSceneDocument* attached) override { document = attached; }
    void ShowPedalEditor(wxtyEditorBase* editor, int slot) override {
        embedded = editor;
        embeddedSlot = slot;
    }
    void RefreshPedalCell(int slot) override { refreshedCells.push_back(slot); }
    void RefreshSceneView() override { ++sceneViewRefreshes; }
    void RefreshSceneName() override { ++sceneNameRefreshes; }
    void SetTargetLocation(int row) override { targetLocation = row; }
    wxWindow* GetPedalEditorParent() override { return this; }
    // As the hub editor does: the scene element read and installed.
    void LoadPresetXml(rapidxml::xml_node<>* node) override {
        if (document == nullptr) {
            return;
        }
        if (auto scene = HubSceneDocument::readXml(node)) {
            document->setScene(*scene);
        }
    }
    // As the hub editor does: the attached document's scene written out.
    void SavePresetXml(rapidxml::xml_document<>& xml, rapidxml::xml_node<>* node) override {
        if (document != nullptr) {
            document->writeXml(xml, node);
        }
    }
    // Only recorded: what the hub editor then sends is its own business.
    int RecallDevicePreset(int location) override {
        recalledLocations.push_back(location);
        return 1;
    }

    HubSceneDocument* document = nullptr;
    wxtyEditorBase* embedded = nullptr;
    int embeddedSlot = -1;
    std::vector<int> refreshedCells;
    std::vector<int> recalledLocations;
    int sceneViewRefreshes = 0;
    int sceneNameRefreshes = 0;
    int targetLocation = -2;

    wxDECLARE_DYNAMIC_CLASS(HubEditorStandIn);
};
