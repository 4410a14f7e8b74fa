// The hub editor's scene operations: "Create Scene", "Add New Pedal",
// "Delete Pedal" and "Read All Pedals". They change the current scene of the
// document and read pedals' present settings through the hub; none of them
// writes a scene to the hub (saving and exporting do that).

#include "base/Prompts.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "documents/HubSceneDocument.h"
#include "hub/TY164_Hub_Editor.h"

#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr const char* kUnableToRead = "Unable to Read Data from Device.";
constexpr const char* kCreateSceneCaption = "Create New Scene";
constexpr const char* kPedalSelectionCaption = "Pedal Selection";
constexpr const char* kReadAllCaption = "Read All Pedals";

bool needsFirmwareCheck(int productId) { return productId == 248 || productId == 249; }

}  // namespace

int TY164_Hub_Editor::HubFirmwareHundredths() const {
    return m_device != nullptr ? orvel::firmwareHundredths(m_device->m_firmwareVersion.load()) : 0;
}

bool TY164_Hub_Editor::ShowFirmwareNote(int productId, int pedalFirmware, orvel::SceneOperation operation) {
    const std::optional<wxString> note =
        orvel::hubFirmwareNote(productId, pedalFirmware, HubFirmwareHundredths(), operation);
    if (!note) {
        return false;
    }
    orvel::prompter().message(*note, orvel::kUpdateRequiredCaption, wxOK | wxCENTRE);
    return true;
}

bool TY164_Hub_Editor::NeedsOldHubClosingWrite() const {
    return Hub() != nullptr && HubFirmwareHundredths() < orvel::kHubSceneReadFirmware;
}

void TY164_Hub_Editor::SendOldHubClosingWrite() {
    if (NeedsOldHubClosingWrite()) {
        Hub()->sendPedalParam(0, 0, 0, 0);
    }
}

bool TY164_Hub_Editor::ReadPedalsOnHub(const std::vector<HUB_PEDAL_DATA*>& pedals, bool closing) {
    TY164_USB* hub = Hub();
    const bool closingWrite = closing && NeedsOldHubClosingWrite();
    if (hub == nullptr || (pedals.empty() && !closingWrite)) {
        return true;
    }
    bool allRead = true;
    // The closing write is a write: a program close waits for it.
    RunOnHub(closingWrite ? orvel::FlowKind::Writes : orvel::FlowKind::Reads, [&] {
        for (HUB_PEDAL_DATA* pedal : pedals) {
            // Read into a copy taken of the record as it was, so a failed
            // read leaves the record untouched.
            HUB_PEDAL_DATA read = *pedal;
            if (hub->readPedalPreset(pedal->productId, pedal->midiChannel, read)) {
                *pedal = read;
            } else {
                allRead = false;
            }
        }
        if (closingWrite) {
            SendOldHubClosingWrite();
        }
    });
    return allRead;
}

void TY164_Hub_Editor::OnCreateScene(wxCommandEvent& /*event*/) {
    if (m_sceneDocument == nullptr) {
        return;
    }
    const int choice = orvel::prompter().singleChoice(_("Please select an option for the new Scene:"),
                                                      _(kCreateSceneCaption), m_newSceneOptions, 0);
    if (choice != 0 && choice != 1) {
        return;
    }
    TY164_USB* hub = Hub();
    // Without a hub there are no attached pedals to build from: the scene,
    // the cells and the embedded editor stay as they are.
    if (choice == 1 && hub == nullptr) {
        return;
    }
    DestroyEmbeddedEditor();
    for (HubSceneCell* cell : m_cells) {
        if (cell->pedalData) {
            *cell->pedalData = HUB_PEDAL_DATA{};
        }
    }
    const auto locationByte = static_cast<std::uint8_t>(m_currentSceneLocation & 0xFF);
    const HUB_SCENE_DATA* current = m_sceneDocument->scene();

    if (choice == 0) {
        // A copy: the new scene replaces the one the name belongs to.
        const wxString name = current != nullptr ? current->name : wxString();
        HUB_SCENE_DATA* scene = current != nullptr ? m_sceneDocument->newNamedScene(name) : m_sceneDocument->newScene();
        scene->location = locationByte;
    } else {
        HUB_SCENE_DATA scene = m_sceneDocument->newSceneFromPedals(hub->ports());
        if (current != nullptr) {
            scene.name = current->name;
        }
        bool readFailed = false;
        // The pedals are read on the worker in runs between the firmware
        // notes, which the GUI thread shows where the pedal comes up: the
        // reads before a note have been made when it shows.
        std::vector<HUB_PEDAL_DATA*> pending;
        for (HUB_PEDAL_DATA& pedal : scene.pedals) {
            const int productId = pedal.productId;
            if (productId < 201 || productId > 299) {
                continue;
            }
            if (needsFirmwareCheck(productId) &&
                orvel::hubFirmwareNote(productId, pedal.firmwareMinor, HubFirmwareHundredths(),
                                       orvel::SceneOperation::createScene)) {
                readFailed = !ReadPedalsOnHub(pending, false) || readFailed;
                pending.clear();
                ShowFirmwareNote(productId, pedal.firmwareMinor, orvel::SceneOperation::createScene);
                continue;
            }
            // A failed read leaves the port list's values in the slot.
            pending.push_back(&pedal);
        }
        readFailed = !ReadPedalsOnHub(pending, true) || readFailed;
        // Once however many reads failed: the pedals stay in the scene with
        // values never read, and "Read All Pedals" can try again.
        if (readFailed) {
            orvel::prompter().message(_(kUnableToRead), _(kCreateSceneCaption), wxOK | wxCENTRE);
        }
        scene.location = locationByte;
        m_sceneDocument->setScene(std::move(scene));
    }
    RefreshSceneView();
    SetPresetEdited(true);
}

void TY164_Hub_Editor::OnAddNewPedal(wxCommandEvent& /*event*/) {
    if (m_sceneDocument == nullptr) {
        return;
    }
    const HUB_SCENE_DATA* current = m_sceneDocument->scene();
    if (current != nullptr && current->pedalCount >= HUB_SCENE_DATA::kPedalSlots) {
        orvel::prompter().message(_("The Hub can only support 5 pedals per Scene."), _("Can't Add Pedal to Scene"),
                                  wxOK | wxCENTRE);
        return;
    }
    const int choice = orvel::prompter().singleChoice(_("Select a pedal to add to the Scene:"),
                                                      _(kPedalSelectionCaption), m_pedalModelNames, 0);
    if (choice < 0 || static_cast<std::size_t>(choice) >= m_pedalProductIds.size()) {
        return;
    }
    const int productId = m_pedalProductIds[static_cast<std::size_t>(choice)];
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.engaged = 1;
    pedal.paramCount = static_cast<std::uint8_t>(orvel::hubScenePedalParamSize(productId));
    pedal.midiChannel = 0;

    if (TY164_USB* hub = Hub()) {
        const std::vector<wxtySubDevice::State> ports = hub->ports();
        const auto attached = std::find_if(ports.begin(), ports.end(), [productId](const wxtySubDevice::State& port) {
            return port.productId == productId;
        });
        if (attached != ports.end()) {
            pedal.engaged = attached->engaged ? 1 : 0;
            pedal.midiChannel = static_cast<std::uint8_t>(attached->midiChannel);
            if (needsFirmwareCheck(productId) &&
                ShowFirmwareNote(productId, attached->firmwareByte, orvel::SceneOperation::addPedal)) {
                return;
            }
            const bool read = ReadPedalsOnHub({&pedal}, true);
            // The pedal is added with zero settings, which a stored scene
            // would set it to: the user must know they were never read.
            if (!read) {
                orvel::prompter().message(_(kUnableToRead), _(kPedalSelectionCaption), wxOK | wxCENTRE);
            }
        }
    }
    if (!m_sceneDocument->addPedal(pedal)) {
        return;
    }
    RefreshSceneView();
    SetPresetEdited(true);
    m_sceneDocument->setModified(true);
    QueueToSelf(wxEVT_HUB_SCENE_PEDALS_CHANGED);
}

void TY164_Hub_Editor::OnDeletePedal(wxCommandEvent& /*event*/) {
    const HUB_SCENE_DATA* scene = m_sceneDocument != nullptr ? m_sceneDocument->scene() : nullptr;
    if (scene == nullptr || scene->pedalCount == 0) {
        return;
    }
    // Without a selected pedal there is nothing to delete: no question.
    const int selected = m_sceneDocument->selectedPedal();
    if (selected < 0 || selected >= scene->pedalCount) {
        return;
    }
    if (orvel::prompter().message(_("Are you sure you want to delete this pedal from the Scene?"),
                                  _("Delete Pedal from Scene"), wxOK | wxCANCEL | wxCENTRE) != wxOK) {
        return;
    }
    if (!m_sceneDocument->removeSelectedPedal()) {
        return;
    }
    RefreshSceneView();
    SetPresetEdited(true);
    m_sceneDocument->setModified(true);
    if (m_embeddedEditor != nullptr) {
        DestroyEmbeddedEditor();
        LayoutScrollContent();
    }
    DropSelection();
    QueueToSelf(wxEVT_HUB_SCENE_PEDALS_CHANGED);
}

void TY164_Hub_Editor::OnReadAllPedals(wxCommandEvent& /*event*/) {
    TY164_USB* hub = Hub();
    HUB_SCENE_DATA* scene = m_sceneDocument != nullptr ? m_sceneDocument->scene() : nullptr;
    if (hub == nullptr || scene == nullptr) {
        return;
    }
    // The worker reads into a copy of the slots; the scene takes it after.
    std::array<HUB_PEDAL_DATA, HUB_SCENE_DATA::kPedalSlots> pedals = scene->pedals;
    std::vector<HUB_PEDAL_DATA*> reads;
    for (HUB_PEDAL_DATA& pedal : pedals) {
        // A failed read leaves the slot as the scene had it.
        if (pedal.productId != 0) {
            reads.push_back(&pedal);
        }
    }
    const bool readFailed = !ReadPedalsOnHub(reads, true);
    scene->pedals = pedals;
    // Once however many reads failed, as Create Scene and Add New Pedal say it.
    if (readFailed) {
        orvel::prompter().message(_(kUnableToRead), _(kReadAllCaption), wxOK | wxCENTRE);
    }
    SetPresetEdited(true);
    m_sceneDocument->setModified(true);
    QueueToSelf(wxEVT_HUB_SCENE_REFRESH);
}

void TY164_Hub_Editor::OnSceneRefresh(wxCommandEvent& /*event*/) {
    RefreshSceneView();
    if (m_embeddedEditor != nullptr) {
        m_embeddedEditor->ShowHubSceneSettings();
    }
}
