// The main window's answers to the Presets pane's list and file requests:
// recalling the selected row, opening an editor on a double-click, importing
// and exporting preset and scene files, refreshing the list and storing the
// current hub scene.

#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/AtomicFile.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "hub/HubEditorEvents.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/filename.h>
#include <wx/listbox.h>

#include <filesystem>
#include <functional>
#include <string>

using orvel::asHub;

namespace {

constexpr const char* kImportSceneMessage = "Import Scene from File...";
constexpr const char* kImportPresetMessage = "Import Preset from File...";
constexpr const char* kExportSceneMessage = "Export Scene to File...";
constexpr const char* kExportPresetMessage = "Export Preset to File...";
constexpr const char* kImportSceneWildcard = "Preset Files (*.scn)|*.scn";
constexpr const char* kSceneWildcard = "Scene Files (*.scn)|*.scn";
constexpr const char* kPresetWildcard = "Preset Files (*.pre)|*.pre";
constexpr const char* kExportFailedCaption = "Export Failed";

// The location number of a row of the pane's preset list; -1 outside it.
int locationOfRow(const PresetViewer& pane, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= pane.m_locations.size()) {
        return -1;
    }
    return pane.m_locations[static_cast<std::size_t>(row)].number;
}

// The hub location of a row of the pane's scene list; -1 outside it.
int sceneLocationOfRow(const PresetViewer& pane, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= pane.m_scenes.size()) {
        return -1;
    }
    return pane.m_scenes[static_cast<std::size_t>(row)].location;
}

wxString workingFolder() { return wxGetCwd() + "/"; }

// Runs a command's device exchange on a worker while the window keeps
// painting; no device list tick frees the device meanwhile.
void exchangeOnWorker(wxtyUsbManager& manager, const std::function<void()>& work) {
    const wxtyUsbManager::EnumerationPause enumeration(manager);
    orvel::runBusy([&](orvel::FlowProgress&) { work(); });
}

// The changed hub scene stays what the editors show: the list goes back to
// its row, marked as edited again (no row when the scene has none on the
// hub), and the row the user picked is not recalled.
void returnToChangedScene(PresetViewer& pane, const HUB_SCENE_DATA* scene) {
    const int row = scene != nullptr && scene->location < pane.m_scenes.size() ? scene->location : wxNOT_FOUND;
    pane.m_presetList->SetSelection(row);
    pane.m_lastSelection = row;
    pane.UpdateListItem(row, true);
}

}  // namespace

void OrvelDesktopFrame::bindPresetPaneRequests() {
    const int pane = kPresetViewerId;
    Bind(wxEVT_PRESET_VIEWER_SELECTED, &OrvelDesktopFrame::OnPresetViewerSelect, this, pane);
    Bind(wxEVT_PRESET_VIEWER_ACTIVATED, &OrvelDesktopFrame::OnPresetViewerActivate, this, pane);
    Bind(wxEVT_PRESET_VIEWER_IMPORT, &OrvelDesktopFrame::OnPresetViewerImport, this, pane);
    Bind(wxEVT_PRESET_VIEWER_EXPORT, &OrvelDesktopFrame::OnPresetViewerExport, this, pane);
    Bind(wxEVT_PRESET_VIEWER_REFRESH, &OrvelDesktopFrame::OnPresetViewerRefresh, this, pane);
    Bind(wxEVT_PRESET_VIEWER_STORE_SCENE, &OrvelDesktopFrame::OnPresetViewerSaveScene, this, pane);
    Bind(wxEVT_PRESET_VIEWER_STORE_SCENE_AS, &OrvelDesktopFrame::OnPresetViewerSaveSceneAs, this, pane);
    Bind(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, &OrvelDesktopFrame::OnPresetViewerCloudSave, this, pane);
    Bind(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, &OrvelDesktopFrame::OnPresetViewerPresetLoaded, this, pane);
    Bind(wxEVT_PRESET_VIEWER_BURN, &OrvelDesktopFrame::OnPresetViewerBurn, this, pane);
}

void OrvelDesktopFrame::OnPresetViewerSelect(wxCommandEvent& event) {
    wxListBox* list = m_presetViewer->m_presetList;
    list->Disable();
    const int row = event.GetInt();
    auto* device = dynamic_cast<wxtyUsbDevice*>(event.GetEventObject());
    TY164_USB* hub = asHub(device);
    if (hub != nullptr && !PromptSaveChangedScene()) {
        returnToChangedScene(*m_presetViewer, m_hubSceneDocument->scene());
        list->Enable();
        return;
    }
    const int location =
        hub != nullptr ? sceneLocationOfRow(*m_presetViewer, row) : locationOfRow(*m_presetViewer, row);

    wxtyEditorBase* editor = device != nullptr ? findEditorForDevice(device, 0) : nullptr;
    const int page = editor != nullptr ? m_notebook->GetPageIndex(editor) : wxNOT_FOUND;
    if (page != wxNOT_FOUND) {
        editor->SetPresetEdited(false);
        if (location >= 0) {
            editor->RecallDevicePreset(location);
        }
        editor->SetPresetEdited(false);
        m_notebook->SetSelection(static_cast<std::size_t>(page));
    } else if (device != nullptr && location >= 0) {
        if (hub != nullptr) {
            exchangeOnWorker(*m_usbManager, [&] { hub->recallScene(location); });
            if (wxtyEditorBase* hubEditor = OpenHubEditor(hub)) {
                hubEditor->RecallDevicePreset(location);
            }
        } else {
            exchangeOnWorker(*m_usbManager, [&] { device->recallPreset(location); });
        }
    }
    LinkEditorsToCurrentScene();
    list->Enable();
}

void OrvelDesktopFrame::OnPresetViewerActivate(wxCommandEvent& event) {
    auto* device = dynamic_cast<wxtyUsbDevice*>(event.GetEventObject());
    if (device == nullptr) {
        return;
    }
    const int row = event.GetInt();
    // The selection that came with the double-click already recalled the row
    // on a device whose editor is open.
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        const auto* editor = dynamic_cast<const wxtyEditorBase*>(m_notebook->GetPage(i));
        if (editor != nullptr && editor->m_device != nullptr && editor->m_device->m_path == device->m_path &&
            editor->m_device->m_model.load() == device->m_model.load()) {
            return;
        }
    }
    wxtyEditorBase* editor = OpenDeviceEditor(this, device, device->m_model.load(), -1);
    const int location = locationOfRow(*m_presetViewer, row);
    if (editor == nullptr || location < 0) {
        return;
    }
    // The editor's read is the one its poll makes, which needs no window.
    exchangeOnWorker(*m_usbManager, [&] {
        device->recallPreset(location);
        editor->ReadDevicePreset();
    });
}

void OrvelDesktopFrame::OnPresetViewerImport(wxCommandEvent& event) {
    const int row = event.GetInt();
    wxtyEditorBase* target = nullptr;
    const int selection = m_notebook->GetSelection();
    if (selection != wxNOT_FOUND) {
        target = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(static_cast<std::size_t>(selection)));
    } else if (TY164_USB* hub = asHub(m_usbManager->GetSelectedDevice())) {
        // Refused below the hub editor's firmware, with its own message.
        target = OpenHubEditor(hub);
    }
    if (target == nullptr) {
        return;
    }
    const bool scene = orvel::isHubEditorPage(target);
    const wxString path =
        orvel::prompter().openFile(scene ? kImportSceneMessage : kImportPresetMessage, workingFolder(), wxEmptyString,
                                   scene ? kImportSceneWildcard : kPresetWildcard, orvel::kFileMustExist);
    if (path.empty()) {
        return;
    }
    const wxString fileName = wxFileName(path).GetFullName();
    if (scene) {
        ImportSceneFile(fileName, path, row);
    } else {
        ImportPresetFile(fileName, path, row);
    }
}

void OrvelDesktopFrame::OnPresetViewerExport(wxCommandEvent& event) {
    auto* device = dynamic_cast<wxtyUsbDevice*>(event.GetEventObject());
    wxtyEditorBase* editor = device != nullptr ? findEditorForDevice(device, 0) : nullptr;
    if (editor == nullptr) {
        return;
    }
    const bool scene = orvel::isHubEditorPage(editor);
    const wxString path = orvel::prompter().saveFile(
        scene ? kExportSceneMessage : kExportPresetMessage, workingFolder(), event.GetString(),
        scene ? kSceneWildcard : kPresetWildcard, orvel::kFileOverwritePrompt);
    if (path.empty()) {
        return;
    }
    // The whole document first: the file is replaced only by a complete one.
    std::string text;
    if (scene) {
        orvel::SceneFileDocument document;
        rapidxml::xml_node<>* root = document.create();
        editor->SavePresetXml(document.xml(), root);
        text = document.text();
    } else {
        orvel::PresetDocument document;
        rapidxml::xml_node<>* root = document.create(static_cast<unsigned>(device->m_model.load()));
        editor->SavePresetXml(document.xml(), root);
        text = document.text();
    }
    wxString error;
    if (!orvel::writeFileAtomically(std::filesystem::path(path.utf8_string()), text, &error)) {
        orvel::prompter().message(error, kExportFailedCaption, wxOK | wxCENTRE | wxICON_ERROR);
    }
}

void OrvelDesktopFrame::OnPresetViewerRefresh(wxCommandEvent& /*event*/) { RefreshPresetList(); }

void OrvelDesktopFrame::OnPresetViewerSaveScene(wxCommandEvent& event) {
    const auto* store = dynamic_cast<const PresetViewerStoreScene*>(event.GetClientObject());
    const HUB_SCENE_DATA* scene = m_hubSceneDocument->scene();
    if (store == nullptr || scene == nullptr) {
        return;
    }
    // A scene the hub did not take keeps its unsaved marks, so the changes
    // are offered for saving again instead of being dropped unnoticed.
    if (!(*store)(*scene)) {
        return;
    }
    m_hubSceneDocument->setModified(false);
    if (scene->location != HUB_SCENE_DATA::kNoLocation) {
        m_presetViewer->UpdateListItem(scene->location, false);
    }
    if (wxtyEditorBase* editor = findEditorForDevice(m_usbManager->GetSelectedDevice(), 0)) {
        editor->ClearPresetEditedQuietly();
    }
}

void OrvelDesktopFrame::OnPresetViewerSaveSceneAs(wxCommandEvent& event) {
    const auto* store = dynamic_cast<const PresetViewerStoreSceneAs*>(event.GetClientObject());
    HUB_SCENE_DATA* scene = m_hubSceneDocument->scene();
    if (store == nullptr || scene == nullptr) {
        return;
    }
    if (!(*store)(scene)) {
        return;
    }
    m_hubSceneDocument->setModified(false);
    if (scene->location != HUB_SCENE_DATA::kNoLocation) {
        m_presetViewer->UpdateListItem(scene->location, false);
    }
    wxtyEditorBase* editor = findEditorForDevice(m_usbManager->GetSelectedDevice(), 0);
    if (editor == nullptr) {
        return;
    }
    editor->ClearPresetEditedQuietly();
    if (orvel::isHubEditorPage(editor)) {
        if (auto* hubEditor = dynamic_cast<HubSceneEditorPage*>(editor)) {
            hubEditor->RefreshSceneName();
        }
    }
}
