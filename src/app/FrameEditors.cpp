// The main window's editor pages: opening a model's editor (or the hub's
// scene editor), finding the page a preset should go to, keeping pedal
// editors behind the hub linked to the current scene, and the editors' and
// the hub editor's announcements.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/FrameSceneSlots.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "hub/HubEditorEvents.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/listbox.h>
#include <wx/utils.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

using orvel::asHub;

namespace {

constexpr int kHolletCoreModel = 230;
constexpr const char* kWhereToOpen = "Where would you like to open this Preset File?";
constexpr const char* kMultipleEditors = "Multiple Compatible Editors Found";

// The last hub port whose pedal has the product id; -1 when none.
int lastPortWithProduct(const TY164_USB& hub, int productId) {
    int port = -1;
    const std::vector<wxtySubDevice::State> ports = hub.ports();
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i].productId == productId) {
            port = static_cast<int>(i);
        }
    }
    return port;
}

// Whether the hub editor is one of the notebook's pages.
bool isOpenPage(const wxtyAuiNoteBook& notebook, const HubSceneEditorPage* hubEditor) {
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) {
        if (dynamic_cast<const HubSceneEditorPage*>(notebook.GetPage(i)) == hubEditor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void OrvelDesktopFrame::bindOnce(const wxEventTypeTag<wxCommandEvent>& type,
                                 void (OrvelDesktopFrame::*handler)(wxCommandEvent&), int windowId) {
    // A second editor with the same window id must not call the handler twice.
    Unbind(type, handler, this, windowId);
    Bind(type, handler, this, windowId);
}

void OrvelDesktopFrame::bindEditorEvents(int windowId, unsigned events) {
    if ((events & orvel::kEditorEditedEvent) != 0) {
        bindOnce(wxEVT_EDITOR_PRESET_EDITED, &OrvelDesktopFrame::OnEditorPresetEdited, windowId);
    }
    if ((events & orvel::kEditorCurrentPresetEvent) != 0) {
        bindOnce(wxEVT_EDITOR_CURRENT_PRESET, &OrvelDesktopFrame::OnEditorCurrentPreset, windowId);
    }
    if ((events & orvel::kEditorHubPedalEvent) != 0) {
        bindOnce(wxEVT_EDITOR_HUB_PEDAL_CHANGED, &OrvelDesktopFrame::OnEditorHubPedalChanged, windowId);
    }
}

wxtyEditorBase* OrvelDesktopFrame::OpenDeviceEditor(wxWindow* parent, wxtyUsbDevice* device, int model, int portIndex) {
    if (model == 0) {
        model = device != nullptr ? device->m_model.load() : 0;
    }
    TY164_USB* const hubDevice = asHub(device);
    const bool hub = hubDevice != nullptr;
    wxString title;
    double firmware = 0;
    int midiChannel = -1;
    if (portIndex >= 0) {
        // Only the hub has ports.
        if (const auto port = hub ? hubDevice->port(portIndex) : std::nullopt) {
            title = port->name + " (Hub)";
            firmware = orvel::portFirmwareNumber(port->firmwareText);
            midiChannel = port->midiChannel;
        }
    } else if (device != nullptr && !hub) {
        title = device->m_name.load();
        firmware = device->m_firmwareVersion.load();
    } else if (device != nullptr) {
        title = orvel::editorTitleForModel(model, true, false);
    } else {
        title = orvel::editorTitleForModel(model, false, true);
    }

    const orvel::EditorRow* row = orvel::editorRowFor(model, hub);
    if (row == nullptr) {
        return nullptr;
    }
    if (!orvel::firmwareAllowsEditor(*row, firmware)) {
        const wxString deviceName = device != nullptr ? device->m_name.load() : wxString();
        orvel::prompter().message(orvel::editorRefusalText(*row, deviceName), orvel::kUpdateNeededCaption,
                                  wxOK | wxCENTRE);
        return nullptr;
    }
    if (row->bindEventsBeforeCreating) {
        bindEditorEvents(row->windowId, row->events);
    }
    orvel::EditorCreation creation;
    creation.parent = parent == this ? static_cast<wxWindow*>(m_notebook) : parent;
    creation.id = row->windowId;
    creation.device = device;
    creation.model = model;
    creation.firmware = firmware;
    if (hub && model == 251) {
        creation.mixKnobCaption = "Mix\nKnob";
    }
    wxtyEditorBase* editor = orvel::createEditor(*row, creation);
    if (editor == nullptr) {
        return nullptr;
    }
    // The editor was made on the device and may be reading it already.
    if (editor->m_device != device) {
        editor->m_device = device;
    }
    editor->m_productId = model;
    if (model != kFootControllerModel && model != kHolletCoreModel) {
        editor->m_midiChannel = midiChannel;
    }
    if (!row->bindEventsBeforeCreating) {
        bindEditorEvents(editor->GetId(), row->events);
    }

    if (parent == this) {
        m_notebook->AddPage(editor, title, true);
        m_presetViewer->setEditorOpen(true);
        // A pedal behind the hub is read once, not polled, when its caller
        // links it to its port and scene slot (LinkHubPedal).
        if (device != nullptr && model != kFootControllerModel && !hub) {
            editor->StartPolling();
        }
        m_notebook->Refresh();
    }
    return editor;
}

wxtyEditorBase* OrvelDesktopFrame::OpenHubEditor(wxtyUsbDevice* device) {
    wxString title;
    if (device != nullptr) {
        title = device->m_name.load();
        if (device->m_model.load() != orvel::kHubEditorModel) {
            return nullptr;
        }
        if (!orvel::firmwareAllows(device->m_firmwareVersion.load(), orvel::kHubEditorMinimumFirmware)) {
            orvel::prompter().message(orvel::kHubUpdateNeeded, orvel::kUpdateNeededCaption, wxOK | wxCENTRE);
            return nullptr;
        }
    } else {
        title = orvel::editorTitleForModel(orvel::kHubEditorModel, false, true);
    }
    bindEditorEvents(orvel::kHubEditorWindowId, orvel::kEditorEditedEvent | orvel::kEditorCurrentPresetEvent);
    bindOnce(wxEVT_HUB_EDIT_SCENE_PEDAL, &OrvelDesktopFrame::OnHubEditScenePedal, orvel::kHubEditorWindowId);
    bindOnce(wxEVT_HUB_SCENE_LIST_UPDATE, &OrvelDesktopFrame::OnHubSceneListUpdate, orvel::kHubEditorWindowId);
    bindOnce(wxEVT_HUB_SCENE_PEDALS_CHANGED, &OrvelDesktopFrame::OnHubScenePedalsChanged, orvel::kHubEditorWindowId);
    bindOnce(wxEVT_HUB_APPLY_PRESET, &OrvelDesktopFrame::OnPresetViewerPresetLoaded, orvel::kHubEditorWindowId);

    orvel::EditorCreation creation;
    creation.parent = m_notebook;
    creation.id = orvel::kHubEditorWindowId;
    creation.device = device;
    creation.model = orvel::kHubEditorModel;
    wxtyEditorBase* editor = orvel::createHubEditor(creation);
    if (editor == nullptr) {
        return nullptr;
    }
    editor->m_productId = orvel::kHubEditorModel;
    editor->m_device = device;
    if (auto* page = dynamic_cast<HubSceneEditorPage*>(editor)) {
        page->InitScene(m_hubSceneDocument.get());
    }
    m_notebook->AddPage(editor, title, true);
    m_presetViewer->setEditorOpen(true);
    m_notebook->Refresh();
    return editor;
}

wxtyEditorBase* OrvelDesktopFrame::FindCompatibleEditor(int model) {
    const wxString editorClass = orvel::compatibleEditorClass(model);
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND) {
        return nullptr;
    }
    wxWindow* selected = m_notebook->GetPage(static_cast<std::size_t>(selection));
    if (orvel::isEditorOfClass(selected, editorClass)) {
        return dynamic_cast<wxtyEditorBase*>(selected);
    }
    std::vector<wxtyEditorBase*> pages;
    wxArrayString titles;
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        wxWindow* page = m_notebook->GetPage(i);
        auto* editor = dynamic_cast<wxtyEditorBase*>(page);
        if (editor != nullptr && orvel::isEditorOfClass(page, editorClass)) {
            pages.push_back(editor);
            titles.Add(m_notebook->GetPageText(i));
        }
    }
    if (pages.empty()) {
        return nullptr;
    }
    if (pages.size() == 1) {
        return pages.front();
    }
    // Cancel means the user wants none of them: the import stops.
    const int chosen = orvel::prompter().singleChoice(kWhereToOpen, kMultipleEditors, titles, 0);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= pages.size()) {
        return nullptr;
    }
    return pages[static_cast<std::size_t>(chosen)];
}

void OrvelDesktopFrame::OpenScenePedalEditorPage(int productId) {
    TY164_USB* hub = asHub(m_usbManager->GetSelectedDevice());
    if (hub == nullptr) {
        return;
    }
    const HUB_SCENE_DATA* scene = m_hubSceneDocument->scene();
    const int slot = scene != nullptr ? firstSlotWithProduct(*scene, productId) : -1;
    const int port = lastPortWithProduct(*hub, productId);
    wxtyEditorBase* editor = findEditorForDevice(hub, productId);
    if (editor == nullptr) {
        editor = OpenDeviceEditor(this, hub, productId, port);
    }
    if (editor == nullptr) {
        return;
    }
    editor->m_device = hub;
    editor->LinkHubPedal(m_hubSceneDocument.get(), port, slot);
    if (port >= 0) {
        hub->m_selectedSubDevice = port;
    }
    m_notebook->Refresh();
}

void OrvelDesktopFrame::LinkEditorsToCurrentScene() {
    const HUB_SCENE_DATA* scene = m_hubSceneDocument ? m_hubSceneDocument->scene() : nullptr;
    if (scene == nullptr || m_presetViewer->m_presetList->GetSelection() == wxNOT_FOUND) {
        return;
    }
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        auto* editor = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(i));
        if (editor == nullptr || asHub(editor->m_device) == nullptr || editor->m_productId == orvel::kHubEditorModel) {
            continue;
        }
        const int slot = firstSlotWithProduct(*scene, editor->m_productId);
        editor->m_hubSceneSlot = slot;
        if (slot >= 0) {
            editor->SetHubHeaderSceneName(scene->name);
            editor->ShowHubSceneSettings();
        } else {
            editor->SetHubHeaderNotInScene();
        }
    }
}

void OrvelDesktopFrame::RefreshPresetList() {
    abandonPresetScan();
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    // A device in its boot loader has no presets to list; asking would only
    // wait out a time-out per location.
    const bool reads = device != nullptr && !device->m_inBootMode.load();
    // The read starts first: the pane empties while the device answers.
    if (reads) {
        requestPresetScan(device, PresetScanKind::Refresh);
    }
    m_presetViewer->ClearList();
    setPresetPaneDevice(m_presetViewer, device);
    if (reads && m_presetScanWaits) {
        settlePresetScan();
    }
}

void OrvelDesktopFrame::ReloadFootControllerEditor() {
    // The whole read takes a second or more: a run from a terminal sees it begin.
    std::puts("loading");
    std::fflush(stdout);
    if (wxtyEditorBase* editor = FindCompatibleEditor(kFootControllerModel)) {
        orvel::runEditorFullRead(*editor);
    }
}

// ---- Announcements ----

void OrvelDesktopFrame::OnEditorPresetEdited(wxCommandEvent& event) {
    if (auto* editor = dynamic_cast<wxtyEditorBase*>(event.GetEventObject())) {
        m_presetViewer->MarkSelectionEdited(editor->IsPresetEdited());
    }
}

void OrvelDesktopFrame::OnEditorCurrentPreset(wxCommandEvent& event) {
    auto* device = dynamic_cast<wxtyUsbDevice*>(event.GetEventObject());
    if (device == nullptr || device != m_presetViewer->m_device) {
        return;
    }
    m_presetViewer->MarkSelectionEdited(false);
    selectPresetRow(event.GetInt());
    if (wxtyEditorBase* editor = findEditorForDevice(device, 0)) {
        editor->SetPresetEdited(false);
    }
}

void OrvelDesktopFrame::OnEditorHubPedalChanged(wxCommandEvent& event) {
    const int slot = event.GetInt();
    if (slot < 0) {
        return;
    }
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
        wxWindow* page = m_notebook->GetPage(i);
        if (!orvel::isHubEditorPage(page)) {
            continue;
        }
        if (auto* hubEditor = dynamic_cast<HubSceneEditorPage*>(page)) {
            hubEditor->RefreshPedalCell(slot);
        }
    }
}

void OrvelDesktopFrame::OnHubEditScenePedal(wxCommandEvent& event) {
    const auto* request = dynamic_cast<const HubEditPedalRequest*>(event.GetClientObject());
    TY164_USB* hub = asHub(m_usbManager->GetSelectedDevice());
    if (request == nullptr || hub == nullptr || request->slotIndex < 0 ||
        request->slotIndex >= static_cast<int>(HUB_SCENE_DATA::kPedalSlots)) {
        return;
    }
    if (!request->openInHubEditor || request->editor == nullptr) {
        OpenScenePedalEditorPage(request->productId);
        return;
    }
    // The hub editor that asked may have been closed while its request waited.
    if (!isOpenPage(*m_notebook, request->editor)) {
        return;
    }
    const int port = lastPortWithProduct(*hub, request->productId);
    wxtyEditorBase* editor = OpenDeviceEditor(request->editor->GetPedalEditorParent(), hub, request->productId, port);
    if (editor == nullptr) {
        return;
    }
    editor->m_device = hub;
    request->editor->ShowPedalEditor(editor, request->slotIndex);
    editor->LinkHubPedal(m_hubSceneDocument.get(), port, request->slotIndex);
    if (port >= 0) {
        hub->m_selectedSubDevice = port;
    } else {
        m_notebook->Refresh();
    }
}

void OrvelDesktopFrame::OnHubScenePedalsChanged(wxCommandEvent& /*event*/) {
    if (m_hubSceneDocument->scene() != nullptr) {
        LinkEditorsToCurrentScene();
    }
}

void OrvelDesktopFrame::OnHubSceneListUpdate(wxCommandEvent& /*event*/) {
    HUB_SCENE_DATA* scene = m_hubSceneDocument->scene();
    TY164_USB* hub = asHub(m_usbManager->GetSelectedDevice());
    const int row = m_presetViewer->m_presetList->GetSelection();
    const std::optional<HUB_SCENE_DATA> listed = hub != nullptr ? hub->listedScene(row) : std::nullopt;
    if (scene == nullptr || !listed) {
        return;
    }
    scene->name = listed->name;
    scene->emptyFlag = listed->emptyFlag;
    if (static_cast<std::size_t>(row) < m_presetViewer->m_scenes.size()) {
        HUB_SCENE_DATA& shown = m_presetViewer->m_scenes[static_cast<std::size_t>(row)];
        shown.name = scene->name;
        shown.emptyFlag = scene->emptyFlag;
        m_presetViewer->UpdateListItem(row, false);
    }
    LinkEditorsToCurrentScene();
}

void OrvelDesktopFrame::OnHubPortChannelMenu(wxCommandEvent& event) {
    TY164_USB* hub = asHub(m_usbManager->GetSelectedDevice());
    const int channel = event.GetId() - kPortChannelMenuId;
    if (hub == nullptr || channel < 0 || channel > 15) {
        return;
    }
    const int port = hub->m_selectedSubDevice;
    const std::optional<wxtySubDevice::State> pedal = hub->port(port);
    if (!pedal) {
        return;
    }
    // The hub is written on a worker while the window paints; no list tick
    // identifies the hub meanwhile. The card shows the channel only once
    // the hub has taken it.
    bool taken = false;
    {
        const wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
        const int productId = pedal->productId;
        const auto write = [hub, port, productId, channel](orvel::FlowProgress&) {
            return hub->setPedalMidiChannel(port, productId, channel);
        };
        taken = orvel::runBusy(write, orvel::FlowKind::Writes);
    }
    if (taken) {
        hub->setPortMidiChannel(port, channel);
    }
    m_usbManager->Refresh();
}
