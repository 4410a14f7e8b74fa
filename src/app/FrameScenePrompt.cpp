// The question the main window asks before another hub scene replaces the
// one being edited: store the changed scene on the hub (in its own location
// or in another one) or drop the changes.
//
// A scene write the hub does not confirm or refuses changes nothing the user
// could take for a save: the pane's rows, the edited mark of the hub editor
// and the pending row restore stay as they were, and the user is told. The
// caller then keeps the changed scene instead of recalling another over it,
// as it does when the user backs out of choosing where to save.

#include "app/FrameConstants.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/HubSceneRecords.h"
#include "device/PresetRows.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/wxtyEditorBase.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The commit's mode byte of a plain scene store.
constexpr int kStoreMode = 0;

constexpr const char* kQuestion =
    "The current scene has been modified. Would you like to save these changes?\r\nPress Cancel to proceed without "
    "saving.";
constexpr const char* kQuestionCaption = "Warning Scene Changed";
constexpr const char* kSaveHereChoice = "Save scene to current location: %03d %s";
constexpr const char* kSaveElsewhereChoice = "Save to a different location...";
constexpr const char* kSaveAsTitle = "Save Preset As...";
constexpr const char* kNotConfirmed = "The scene could not be saved to the hub.";
constexpr const char* kNotConfirmedCaption = "Save Scene";

enum class Answer { SaveHere, SaveElsewhere };

// The pane's row of a scene location; nothing when the pane has no such row.
HUB_SCENE_DATA* paneRow(PresetViewer& pane, int location) {
    if (location < 0 || static_cast<std::size_t>(location) >= pane.m_scenes.size()) {
        return nullptr;
    }
    return &pane.m_scenes[static_cast<std::size_t>(location)];
}

// Stores the scene in the hub's location on a worker; no device list tick
// frees the hub meanwhile.
bool storeScene(wxtyUsbManager& manager, TY164_USB& hub, int location, HUB_SCENE_DATA& scene) {
    const wxtyUsbManager::EnumerationPause enumeration(manager);
    return orvel::runBusy([&](orvel::FlowProgress&) { return hub.writeScene(location, scene, kStoreMode); });
}

void tellNotConfirmed() {
    orvel::prompter().message(wxGetTranslation(kNotConfirmed), wxGetTranslation(kNotConfirmedCaption),
                              wxOK | wxICON_ERROR);
}

// Asks for the new name and the target row. Nothing when the user cancels or
// leaves every row unselected.
struct SaveAsTarget {
    wxString name;
    int row = -1;
};
std::optional<SaveAsTarget> askSaveAsTarget(PresetViewer& pane, const wxString& currentName) {
    wxArrayString labels;
    for (std::size_t row = 0; row < pane.m_scenes.size(); ++row) {
        labels.Add(pane.GetSceneLabel(static_cast<int>(row)));
    }
    auto* dialog = new wxtySaveAsDialog(nullptr, wxID_ANY, wxGetTranslation(kSaveAsTitle), wxDefaultPosition,
                                        wxSize(230, -1), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    dialog->m_nameCtrl->SetValue(currentName);
    if (!labels.empty()) {
        dialog->m_locationList->Append(labels);
    }
    const int answer = dialog->ShowModal();
    SaveAsTarget target{dialog->m_nameCtrl->GetValue(), dialog->m_locationList->GetSelection()};
    dialog->Destroy();
    if (answer != wxID_OK || paneRow(pane, target.row) == nullptr) {
        return std::nullopt;
    }
    return target;
}

}  // namespace

bool OrvelDesktopFrame::PromptSaveChangedScene() {
    if (m_usbManager == nullptr || m_presetViewer == nullptr || m_hubSceneDocument == nullptr) {
        return true;
    }
    wxtyUsbDevice* device = m_usbManager->GetSelectedDevice();
    if (device == nullptr || device->m_model.load() != kHubModel) {
        return true;
    }
    auto* hub = dynamic_cast<TY164_USB*>(device);
    if (hub == nullptr) {
        return true;
    }
    HubSceneDocument& document = *m_hubSceneDocument;
    const HUB_SCENE_DATA* scene = document.scene();
    if (scene == nullptr || !document.isModified()) {
        return true;
    }

    // Its own location is offered only when the scene has one on the hub.
    wxArrayString choices;
    std::vector<Answer> answers;
    if (scene->location < orvel::kHubSceneCount) {
        choices.Add(wxString::Format(wxGetTranslation(kSaveHereChoice), scene->location + 1, scene->name));
        answers.push_back(Answer::SaveHere);
    }
    choices.Add(wxGetTranslation(kSaveElsewhereChoice));
    answers.push_back(Answer::SaveElsewhere);

    const int chosen = orvel::prompter().singleChoice(wxGetTranslation(kQuestion), wxGetTranslation(kQuestionCaption),
                                                      choices, 0, orvel::kSingleChoiceStyle);
    const std::optional<Answer> answer = chosen >= 0 && static_cast<std::size_t>(chosen) < answers.size()
                                             ? std::optional<Answer>(answers[static_cast<std::size_t>(chosen)])
                                             : std::nullopt;
    PresetViewer& pane = *m_presetViewer;
    // Events run while a dialog is open: the scene is looked up again after each.
    if (document.scene() == nullptr) {
        return true;
    }
    if (!answer) {
        // The changes are dropped: a row that shows a loaded scene file's
        // name gets back what it showed before.
        if (document.m_rowRestorePending) {
            if (HUB_SCENE_DATA* row = paneRow(pane, document.scene()->location)) {
                row->name = document.m_rowSavedName;
                row->emptyFlag = document.m_rowSavedEmptyFlag;
                pane.RebuildList();
            }
        }
    } else if (*answer == Answer::SaveHere) {
        HUB_SCENE_DATA stored = *document.scene();
        if (!storeScene(*m_usbManager, *hub, stored.location, stored)) {
            tellNotConfirmed();
            return false;
        }
        *document.scene() = stored;
    } else {
        const std::optional<SaveAsTarget> target = askSaveAsTarget(pane, document.scene()->name);
        if (document.scene() == nullptr) {
            return true;
        }
        // The user asked for a save and then named no location: nothing is
        // stored, and nothing is dropped either.
        if (!target) {
            return false;
        }
        HUB_SCENE_DATA stored = *document.scene();
        // The hub keeps 32 bytes of the name: whole characters only.
        stored.name = orvel::deviceStoredName(target->name);
        if (!storeScene(*m_usbManager, *hub, target->row, stored)) {
            tellNotConfirmed();
            return false;
        }
        document.scene()->name = stored.name;
        // The row now holds a stored scene of its own location, whatever
        // the edited scene said about location and emptiness.
        if (HUB_SCENE_DATA* row = paneRow(pane, target->row)) {
            *row = stored;
            row->location = static_cast<std::uint8_t>(target->row);
            row->emptyFlag = 0;
            row->secondEmptyFlag = 0;
            pane.RebuildList();
        }
    }

    document.m_rowRestorePending = false;
    if (wxtyEditorBase* hubEditor = findEditorForDevice(hub, 0)) {
        hubEditor->SetPresetEdited(false);
    }
    return true;
}
