// The main window's part in the cloud preset library: completing and
// uploading a preset the user saves to the cloud, opening a downloaded
// preset in an editor or a pedal of the current hub scene, and burning a
// downloaded preset into a pedal's memory.
//
// Downloaded files are outside input: they are read through the capped,
// guarded preset reading, and one that cannot be read opens or writes
// nothing. A preset that the chosen scene pedal's slot cannot hold, or that
// the hub does not take, leaves the slot as it was and the user is told.

#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetBurning.h"
#include "documents/PresetCompatibility.h"
#include "documents/PresetDocument.h"
#include "documents/PresetEffectName.h"
#include "documents/ScenePresetChoice.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "hub/HubEditorEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using orvel::asHub;

namespace {

constexpr int kSkarvoGuitarModel = 250;
constexpr int kSkarvoBassModel = 251;
constexpr const char* kConnectionProblem = "Connection problem";
constexpr const char* kCannotConnect = "Can't connect to server";
constexpr const char* kBurnFailedCaption = "Burn Failed";
constexpr const char* kBurnFailedMessage =
    "%s did not confirm the preset; it may not be stored in that memory location.";

void tellPresetNotWritten() {
    orvel::prompter().message(orvel::kPresetNotWritten, orvel::kApplyPresetCaption, wxOK | wxCENTRE | wxICON_ERROR);
}

// Only the GUI thread reads the frame through it; the cloud client's threads
// carry weak references to it through the queue.
using PaneTarget = std::weak_ptr<OrvelDesktopFrame::UpdateNoticeTarget>;

// The local copy of a cloud preset's file; empty when it did not arrive.
wxString localPresetFile(const WebPresetManager::Preset& preset) {
    const std::shared_ptr<WebPresetManager::File> file = preset.presetFile;
    if (file == nullptr || file->localPath.empty()) {
        return {};
    }
    const wxString path = wxString::FromUTF8(file->localPath);
    return wxFileName::FileExists(path) ? path : wxString();
}

wxString presetFileName(const WebPresetManager::Preset& preset) {
    const std::shared_ptr<WebPresetManager::File> file = preset.presetFile;
    return file != nullptr ? wxString::FromUTF8(file->name) : wxString();
}

// Runs `tell` with the frame's Presets pane on the GUI thread, while the
// frame lives. Any thread.
void tellPane(const PaneTarget& target, std::function<void(PresetViewer&)> tell) {
    if (wxTheApp == nullptr) {
        return;
    }
    wxTheApp->CallAfter([target, tell = std::move(tell)] {
        const auto alive = target.lock();
        if (alive && alive->frame->GetPresetViewer() != nullptr) {
            tell(*alive->frame->GetPresetViewer());
        }
    });
}

}  // namespace

WebPresetManager::Manager& OrvelDesktopFrame::cloudManager() {
    return m_cloudManager != nullptr ? *m_cloudManager : WebPresetManager::Manager::getInstance();
}

void OrvelDesktopFrame::OnPresetViewerCloudSave(wxCommandEvent& event) {
    auto* request = dynamic_cast<CloudSaveRequest*>(event.GetClientObject());
    if (request == nullptr) {
        return;
    }
    const bool publish = request->data.publish;
    auto* device = dynamic_cast<wxtyUsbDevice*>(event.GetEventObject());

    wxtyEditorBase* editor = device != nullptr ? findEditorForDevice(device, 0) : nullptr;
    if (editor == nullptr && device != nullptr) {
        editor = OpenDeviceEditor(this, device, device->m_model.load(), -1);
        const int row = m_presetViewer->m_presetList->GetSelection();
        if (editor != nullptr && row >= 0 && static_cast<std::size_t>(row) < m_presetViewer->m_locations.size()) {
            const int location = m_presetViewer->m_locations[static_cast<std::size_t>(row)].number;
            // The recall and the editor's read run on a worker, the read
            // being the one the editor's poll makes; no device list tick
            // frees the device meanwhile.
            const wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
            orvel::runBusy([&](orvel::FlowProgress&) {
                device->recallPreset(location);
                editor->ReadDevicePreset();
            });
        }
    }
    // Nothing to save from: the pane's form must not wait for an answer that
    // never comes.
    if (editor == nullptr || request->preset == nullptr) {
        if (publish) {
            m_presetViewer->PostPublished(false);
        } else {
            m_presetViewer->PostCloudSaved(false);
        }
        return;
    }

    int productId = editor->m_productId;
    if ((productId == kSkarvoGuitarModel || productId == kSkarvoBassModel) && request->data.saveFor != -1) {
        productId = request->data.saveFor == 0 ? kSkarvoGuitarModel : kSkarvoBassModel;
    }
    orvel::PresetDocument document;
    rapidxml::xml_node<>* root = document.create(static_cast<unsigned>(productId));
    editor->SavePresetXml(document.xml(), root);

    // The upload outlives the event and its request: the continuation owns
    // the preset from here on.
    std::shared_ptr<WebPresetManager::Preset> preset(std::move(request->preset));
    request->data.preset = nullptr;
    preset->preset = document.text();
    preset->featured = false;
    preset->productID = productId;
    const orvel::PresetEffect effect = orvel::presetEffect(productId, root);
    preset->effectName = effect.name;
    if (effect.number) {
        preset->effectID = *effect.number;
    }

    WebPresetManager::Manager& manager = cloudManager();
    const PaneTarget target = m_updateNoticeTarget;
    manager.uploadPreset(preset.get())
        .then([&manager, preset, publish, target](pplx::task<WebPresetManager::Preset*> upload) {
            WebPresetManager::Preset* stored = nullptr;
            try {
                stored = upload.get();
            } catch (...) {
                stored = nullptr;
            }
            if (!publish) {
                const bool ok = stored != nullptr;
                tellPane(target, [ok](PresetViewer& pane) { pane.PostCloudSaved(ok); });
                return;
            }
            if (stored == nullptr) {
                tellPane(target, [](PresetViewer& pane) { pane.PostPublished(false); });
                return;
            }
            manager.publishPresetAsync(stored, [preset, target](bool ok) {
                tellPane(target, [ok](PresetViewer& pane) { pane.PostPublished(ok); });
            });
        });
}

void OrvelDesktopFrame::OnPresetViewerPresetLoaded(wxCommandEvent& event) {
    event.Skip();
    const auto* preset = static_cast<const WebPresetManager::Preset*>(event.GetClientData());
    if (preset == nullptr) {
        return;
    }
    const wxString path = localPresetFile(*preset);
    const wxString fileName = presetFileName(*preset);
    // Without the file there is nothing to apply or open: the user learns
    // why instead of getting a question that leads nowhere or an empty editor.
    if (path.empty()) {
        orvel::prompter().message(kCannotConnect, kConnectionProblem, wxOK | wxCENTRE);
        return;
    }
    const int productId = preset->productID;
    const std::vector<int> compatible = orvel::compatibleModels(productId);

    HUB_SCENE_DATA* scene = m_hubSceneDocument != nullptr ? m_hubSceneDocument->scene() : nullptr;
    wxtyEditorBase* hubEditor = nullptr;
    for (std::size_t i = 0; i < m_notebook->GetPageCount() && hubEditor == nullptr; ++i) {
        if (orvel::isHubEditorPage(m_notebook->GetPage(i))) {
            hubEditor = dynamic_cast<wxtyEditorBase*>(m_notebook->GetPage(i));
        }
    }
    if (event.GetInt() != 0 && scene != nullptr && hubEditor != nullptr) {
        if (!orvel::prompter().askYesNo(kApplyPresetQuestion, orvel::kApplyPresetCaption, wxICON_QUESTION)) {
            return;
        }
        const orvel::ScenePresetChoice choice = orvel::scenePresetChoice(*scene, productId);
        wxArrayString lines;
        for (const wxString& line : choice.lines) {
            lines.Add(line);
        }
        // An empty list (a full scene of pedals that do not take the preset)
        // has nothing to confirm.
        if (lines.empty()) {
            return;
        }
        const int chosen = orvel::prompter().singleChoice(kChoosePedalMessage, kChoosePedalCaption, lines, 0);
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= choice.lines.size()) {
            return;
        }
        auto* hubPage = dynamic_cast<HubSceneEditorPage*>(hubEditor);
        if (static_cast<std::size_t>(chosen) < choice.slots.size()) {
            const int slot = choice.slots[static_cast<std::size_t>(chosen)];
            // A slot that did not take the preset is unchanged and must not
            // look edited. A file of no use at all is passed over in silence
            // as everywhere else; a preset the slot or the hub refused is told.
            const SlotPreset applied = ApplyPresetFileToSceneSlot(fileName, path, slot);
            if (applied == SlotPreset::notWritten) {
                tellPresetNotWritten();
            }
            if (applied != SlotPreset::written) {
                return;
            }
            m_hubSceneDocument->setModified(true);
            hubEditor->SetPresetEdited(true);
            if (hubPage != nullptr) {
                hubPage->RefreshPedalCell(slot);
            }
            return;
        }
        TY164_USB* hub = asHub(m_usbManager->FindDeviceByModel(orvel::kHubEditorModel));
        const std::vector<wxtySubDevice::State> ports =
            hub != nullptr ? hub->ports() : std::vector<wxtySubDevice::State>{};
        if (!m_hubSceneDocument->addPedal(orvel::newScenePedal(productId, ports))) {
            return;
        }
        const int slot = static_cast<int>(std::count_if(scene->pedals.begin(), scene->pedals.end(),
                                                        [](const HUB_PEDAL_DATA& pedal) { return !pedal.isEmpty(); })) -
                         1;
        // The pedal is in the scene whether or not it took the file's
        // settings: the view shows it either way, and the user is told last
        // (events run while the message is open).
        const SlotPreset applied = ApplyPresetFileToSceneSlot(fileName, path, slot);
        m_hubSceneDocument->setModified(true);
        hubEditor->SetPresetEdited(true);
        if (hubPage != nullptr) {
            hubPage->RefreshSceneView();
        }
        if (applied == SlotPreset::notWritten) {
            tellPresetNotWritten();
        }
        return;
    }

    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr ||
        std::find(compatible.begin(), compatible.end(), device->m_model.load()) == compatible.end()) {
        device = m_usbManager->FindDeviceByModels(compatible);
    }
    const int model = device != nullptr ? device->m_model.load() : productId;
    wxtyEditorBase* editor = findEditorForDevice(device, model);
    if (editor != nullptr) {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(editor)));
    } else {
        editor = OpenDeviceEditor(this, device, model, -1);
    }
    if (editor != nullptr) {
        ImportPresetFile(fileName, path, -1);
    }
}

void OrvelDesktopFrame::OnPresetViewerBurn(wxCommandEvent& event) {
    const auto* request = dynamic_cast<const PresetViewerBurnRequest*>(event.GetClientObject());
    if (request == nullptr) {
        return;
    }
    orvel::PresetDocument document;
    // A file that is missing, too large or no preset writes nothing.
    if (orvel::readPresetFile(std::filesystem::path(request->path), document) != orvel::PresetReadStatus::ok) {
        return;
    }
    const std::vector<wxtyUsbDevice*> devices =
        m_usbManager->FindDevicesByModels(orvel::compatibleModels(document.productId()));
    if (devices.empty()) {
        orvel::prompter().message(kNoCompatibleMessage, kNoCompatibleCaption, wxOK | wxCENTRE);
        return;
    }
    wxtyUsbDevice* device = devices.front();
    if (devices.size() > 1) {
        wxArrayString names;
        for (wxtyUsbDevice* listed : devices) {
            names.Add(listed->m_name.load());
        }
        const int chosen = orvel::prompter().singleChoice(kPedalSelectionMessage, kPedalSelectionCaption, names, 0);
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= devices.size()) {
            return;
        }
        device = devices[static_cast<std::size_t>(chosen)];
    }

    // A new selection reads the device's locations for the pane at once;
    // only a device that was already selected is read here.
    const bool wasSelected = m_usbManager->GetSelectedDevice() == device;
    m_usbManager->SelectDevice(device);
    // The pane's scan of a new selection reads them on a worker: its end,
    // with the window painting.
    letPresetScanEnd();
    if (wasSelected) {
        scanDevicePresets(*device, false);
    }
    const std::vector<TYPresetLocation> locations = device->m_presetLocations;
    wxtySaveAsDialog* dialog = wxtySaveAsDialog::CreateBurnDialog(this, locations, wxString::FromUTF8(request->name));
    const int answer = dialog->ShowModal();
    const int row = dialog->m_locationList->GetSelection();
    const wxString name = dialog->m_nameCtrl->GetValue();
    dialog->Destroy();
    if (answer != wxID_OK || row < 0 || static_cast<std::size_t>(row) >= locations.size()) {
        return;
    }
    if (burnPreset(document, *device, locations[static_cast<std::size_t>(row)].number, name)) {
        RefreshPresetList();
    }
}

bool OrvelDesktopFrame::burnPreset(const orvel::PresetDocument& document, wxtyUsbDevice& device, int location,
                                   const wxString& name) {
    const int productId = document.productId();
    const orvel::PresetBurnRow* row = orvel::presetBurnRowFor(productId);
    bool written = false;
    if (row != nullptr && orvel::presetFitsModel(productId, device.m_model.load())) {
        const std::vector<std::uint8_t> block = orvel::presetBurnBlock(*row, document.preset());
        const wxString stored = wxString::FromUTF8(orvel::burnPresetName(name.utf8_string()));
        // The device's open editor keeps its polling away meanwhile: the
        // worker holds the editor's device lock for the whole burn.
        wxtyEditorBase* editor = findEditorForDevice(&device, 0);
        const wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
        written = orvel::runBusy([&](orvel::FlowProgress&) {
            std::optional<wxMutexLocker> lock;
            if (editor != nullptr) {
                lock.emplace(editor->m_deviceMutex);
            }
            return orvel::writeBurnBlock(device, *row, block) && device.savePreset(location, stored);
        });
    }
    if (!written) {
        orvel::prompter().message(wxString::Format(kBurnFailedMessage, device.m_name.load()), kBurnFailedCaption,
                                  wxOK | wxCENTRE | wxICON_ERROR);
    }
    return written;
}
