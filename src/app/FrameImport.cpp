// The main window's file imports: a preset file into the editor that takes
// it, a scene file into the hub editor (and the hub's scene list), and a
// preset file into one pedal slot of the current hub scene.
//
// Files are outside input: every one is read through the capped, guarded
// XML reading, and one that cannot be read (a FIFO or a folder is refused
// unopened), is not well-formed or is not the expected kind of document
// changes nothing. A preset or scene import says so; a slot import leaves
// telling to its caller.

#include "app/FrameConstants.h"
#include "app/FrameDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetCompatibility.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "formats/XmlTextDocument.h"
#include "hub/HubEditorEvents.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using orvel::asHub;

namespace {

constexpr int kLorivanModel = 248;
constexpr int kQY9Model = 249;
constexpr const char* kInvalidPresetFile = "Please select a valid preset file.";
constexpr const char* kInvalidSceneFile = "Please select a valid scene file.";
constexpr const char* kImportFileErrorCaption = "File Error";

void refuseImportedFile(const char* message) {
    orvel::prompter().message(message, kImportFileErrorCaption, wxOK | wxCENTRE);
}

// The name an imported file shows: its file name without the one extension
// it ends in ("x.prelude.pre" stays "x.prelude").
wxString importedName(const wxString& fileName, const wxString& extension) {
    wxString name = fileName;
    if (name.Lower().EndsWith(extension)) {
        name.RemoveLast(extension.length());
    }
    return name;
}

// The whole file as UTF-8 text; false when it cannot be opened or is larger
// than any document of ours.
bool readDocumentText(const wxString& path, std::string& text) {
    return orvel::readXmlFileText(std::filesystem::path(path.utf8_string()), text) == orvel::XmlFileStatus::ok;
}

// Whether the notebook holds a page that takes presets of the model.
bool hasPageForModel(wxtyAuiNoteBook& notebook, int model) {
    const wxString editorClass = orvel::compatibleEditorClass(model);
    for (std::size_t i = 0; i < notebook.GetPageCount(); ++i) {
        if (orvel::isEditorOfClass(notebook.GetPage(i), editorClass)) {
            return true;
        }
    }
    return false;
}

// Hands a preset to an editor: a model-248 preset reaches a model-249 editor
// through that editor's own import of it, every other preset as it is.
void loadPresetInto(wxtyEditorBase& editor, int editorModel, int presetModel, rapidxml::xml_node<>* preset) {
    if (presetModel == kLorivanModel && editorModel == kQY9Model && orvel::importLorivanPreset(editor, preset)) {
        return;
    }
    editor.LoadPresetXml(preset);
}

}  // namespace

void OrvelDesktopFrame::ImportPresetFile(const wxString& fileName, const wxString& path, int row) {
    orvel::PresetDocument document;
    if (orvel::readPresetFile(std::filesystem::path(path.utf8_string()), document) != orvel::PresetReadStatus::ok) {
        refuseImportedFile(kInvalidPresetFile);
        return;
    }
    rapidxml::xml_node<>* preset = document.preset();
    const int presetModel = orvel::presetProductId(preset);
    const wxString name = importedName(fileName, ".pre");

    int model = presetModel;
    wxtyUsbDevice* device = m_usbManager->FindDeviceByModel(model);
    // Without a filter pedal the synth, connected or open, takes the
    // filter's preset; the filter's own pages are not offered then.
    if (device == nullptr && presetModel == kLorivanModel &&
        (hasPageForModel(*m_notebook, kQY9Model) || m_usbManager->FindDeviceByModel(kQY9Model) != nullptr)) {
        model = kQY9Model;
        device = m_usbManager->FindDeviceByModel(kQY9Model);
    }
    wxtyEditorBase* page = FindCompatibleEditor(model);
    if (page == nullptr && hasPageForModel(*m_notebook, model)) {
        return;  // the user declined every page that could take it
    }

    if (page != nullptr) {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(page)));
    } else {
        if (device != nullptr) {
            m_usbManager->SelectDevice(device);
        }
        page = OpenDeviceEditor(this, device, model, -1);
        if (page == nullptr) {
            return;
        }
    }
    loadPresetInto(*page, model, presetModel, preset);

    // The row is one of the pane's rows only while the pane lists that device.
    if (row >= 0 && device != nullptr && m_presetViewer->m_device == device) {
        m_presetViewer->SetImportedPresetName(row, name);
    }
    LinkEditorsToCurrentScene();
}

void OrvelDesktopFrame::ImportSceneFile(const wxString& /*fileName*/, const wxString& path, int row) {
    std::string text;
    orvel::SceneFileDocument file;
    // A scene the hub editor would refuse must not reach the hub's list either.
    if (!readDocumentText(path, text) || file.read(text) != orvel::SceneReadStatus::ok ||
        !HubSceneDocument::readXml(file.scene())) {
        refuseImportedFile(kInvalidSceneFile);
        return;
    }
    rapidxml::xml_node<>* sceneElement = file.scene();

    TY164_USB* hub = asHub(m_usbManager->FindDeviceByModel(kHubModel));
    // The row names a scene location only while the pane lists the hub's
    // scenes, and only one that both the hub's list and the pane hold.
    const bool hubRow = hub != nullptr && m_presetViewer->m_device == hub && row >= 0 &&
                        hub->listedScene(row).has_value() &&
                        static_cast<std::size_t>(row) < m_presetViewer->m_scenes.size();

    wxtyEditorBase* page = FindCompatibleEditor(kHubModel);
    if (page == nullptr) {
        page = OpenHubEditor(hub);
        if (page == nullptr) {
            return;
        }
    } else {
        m_notebook->SetSelection(static_cast<std::size_t>(m_notebook->GetPageIndex(page)));
    }
    if (auto* hubPage = dynamic_cast<HubSceneEditorPage*>(page)) {
        hubPage->SetTargetLocation(hubRow ? row : -1);
    }
    page->LoadPresetXml(sceneElement);

    const HUB_SCENE_DATA* scene = m_hubSceneDocument->scene();
    if (!hubRow || scene == nullptr) {
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    // The entry keeps its own location. A list that an identification left
    // empty meanwhile has no entry to update.
    if (const std::optional<HUB_SCENE_DATA> before = hub->listedScene(row)) {
        HUB_SCENE_DATA listed = *scene;
        listed.location = before->location;
        hub->setListedScene(row, listed);
    }

    // Discarding the imported scene gives the row back what it showed.
    const HUB_SCENE_DATA& shown = m_presetViewer->m_scenes[index];
    m_hubSceneDocument->m_rowRestorePending = true;
    m_hubSceneDocument->m_rowSavedName = shown.name;
    m_hubSceneDocument->m_rowSavedEmptyFlag = shown.emptyFlag;
    m_presetViewer->SetImportedSceneName(row, scene->name);
}

OrvelDesktopFrame::SlotPreset OrvelDesktopFrame::ApplyPresetFileToSceneSlot(const wxString& /*fileName*/,
                                                                            const wxString& path, int slot) {
    HUB_PEDAL_DATA* pedal = m_hubSceneDocument->slot(slot);
    if (pedal == nullptr || pedal->isEmpty()) {
        return SlotPreset::notWritten;
    }
    orvel::PresetDocument document;
    if (orvel::readPresetFile(std::filesystem::path(path.utf8_string()), document) != orvel::PresetReadStatus::ok) {
        return SlotPreset::unreadable;
    }
    const rapidxml::xml_node<>* preset = document.preset();
    const int model = orvel::presetProductId(preset);
    // A Skarvo preset file carries the full preset, while its scene slot
    // holds the pedal's small hub record of another layout: nothing of the
    // one can stand for the other.
    if (model == 250 || model == 251 || !orvel::presetFitsModel(model, pedal->productId)) {
        return SlotPreset::notWritten;
    }
    const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model);
    if (table == nullptr || table->blockSize > pedal->params.size()) {
        return SlotPreset::notWritten;
    }
    std::vector<std::uint8_t> block(table->blockSize, 0);
    if (!orvel::readPresetKeys(*table, preset, block)) {
        return SlotPreset::notWritten;
    }
    const HUB_PEDAL_DATA before = *pedal;
    std::copy(block.begin(), block.end(), pedal->params.begin());

    // A slot whose pedal never got the settings would claim a sound the
    // pedal does not play: it keeps what it held. Without a hub there is no
    // pedal to reach, and the scene alone takes the preset.
    TY164_USB* hub = asHub(m_usbManager->FindDeviceByModel(kHubModel));
    // The hub is written on a worker; no device list tick frees it meanwhile.
    const auto written = [&] {
        const wxtyUsbManager::EnumerationPause enumeration(*m_usbManager);
        return orvel::runBusy([&](orvel::FlowProgress&) { return hub->writePedalPreset(*pedal); });
    };
    if (hub != nullptr && (!hub->m_isOpen.load() || !written())) {
        *pedal = before;
        return SlotPreset::notWritten;
    }
    return SlotPreset::written;
}
