// The browser's side of what the user does in a row: selecting and loading a
// preset, unpublishing, deleting, publishing and editing it, burning it to a
// device, and the moves to My Library and My Published after a save or a
// publish. The cloud client answers on its own threads; those answers only
// queue work for the GUI thread, and only while the browser lives.

#include "cloud/PublishCopyRules.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/SearchFilterPanel.h"
#include "cloud/ui/UserPanel.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/WindowLifeline.h"
#include "cloud/ui/webPresetCell.h"
#include "device/wxtyUsbDevice.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace {

// The hub takes a preset through its own editor, which reads the file from
// the client's cache; every other device gets it from a background fetch.
constexpr int kHubModel = 164;

bool resultOf(pplx::task<bool>& task) {
    try {
        return task.get();
    } catch (const std::exception&) {
        return false;
    } catch (...) {
        return false;
    }
}

}  // namespace

void WebPreset::deselect() {
    // A row whose preset was never highlighted (a model the library does not
    // know) is left alone: un-highlighting it would warn the user again.
    if (selectedCell != nullptr && selectedCell->preset() != nullptr && selectedCell->preset()->selected) {
        selectedCell->SetHighlighted(false);
    }
    if (selectedPreset != nullptr) selectedPreset->selected = false;
}

void WebPreset::enableRowButtons(bool enable) {
    for (webPresetCell* cell : cells) {
        cell->EnableDeleteButtons(enable);
        cell->EnablePublishButton(enable);
    }
}

void WebPreset::cellSelected(webPresetCell* cell) {
    if (cell == nullptr) return;
    deselect();
    selectedCell = cell;
    selectedPreset = cell->preset();
    cell->SetHighlighted(true);
    // Also for the row already selected: the user asks for the preset again.
    loadPreset(cell->preset());
}

void WebPreset::loadPreset(WebPresetManager::Preset* preset) {
    if (preset == nullptr) return;
    if (device != nullptr && device->m_model.load() == kHubModel) {
        manager().loadPresetFileAsync(preset, false);
    } else {
        manager().fetchPresetFileDetached(preset);
    }
}

void WebPreset::unpublishPressed(webPresetCell* cell) {
    WebPresetManager::Preset* const preset = cell != nullptr ? cell->preset() : nullptr;
    if (preset == nullptr) return;
    preset->unpublishing = true;
    deselect();
    enableRowButtons(false);
    std::puts("Disable buttons");
    std::fflush(stdout);
    manager().resetList(WebPresetManager::myPublishedList, true);
    manager().resetList(WebPresetManager::communityList, true);
    manager().unpublishPreset(preset).then([lifeline = m_lifeline, this, cell, preset](pplx::task<bool> reply) {
        const bool removed = resultOf(reply);
        lifeline->whileAlive([&] { removalEnded(removed, cell, preset, &WebPresetManager::Preset::unpublishing); });
    });
}

void WebPreset::deletePressed(webPresetCell* cell) {
    WebPresetManager::Preset* const preset = cell != nullptr ? cell->preset() : nullptr;
    if (preset == nullptr) return;
    preset->deleting = true;
    deselect();
    enableRowButtons(false);
    manager().resetList(WebPresetManager::myLibraryList, true);
    manager().deleteUploadedPreset(preset).then([lifeline = m_lifeline, this, cell, preset](pplx::task<bool> reply) {
        const bool removed = resultOf(reply);
        lifeline->whileAlive([&] { removalEnded(removed, cell, preset, &WebPresetManager::Preset::deleting); });
    });
}

void WebPreset::removalEnded(bool removed, webPresetCell* cell, WebPresetManager::Preset* preset,
                             bool WebPresetManager::Preset::*flag) {
    if (removed) {
        // The page the list is on now; reloaded, it no longer holds the preset.
        int page = 0;
        {
            const WebPresetManager::PresetList& list = manager().presetList(currentList.load());
            std::lock_guard<std::mutex> lock(list.lock);
            page = list.currentPage;
        }
        auto* event = new wxCommandEvent(wxEVT_WEB_PRESET_RELOAD_PAGE, 0);
        event->SetInt(page);
        QueueEvent(event);
        return;
    }
    RunOnGuiThread([this, cell, preset, flag] {
        preset->*flag = false;
        // The row may show another preset by now; that one keeps its state.
        if (cell->preset() == preset) cell->Enable(true);
        enableRowButtons(true);
    });
}

PublishPresetDialog* WebPreset::publishForm() {
    if (publishDialog == nullptr && publishDialogSource) publishDialog = publishDialogSource();
    return publishDialog;
}

void WebPreset::publishPressed(WebPresetManager::Preset* preset, int /*index*/) {
    if (preset == nullptr || publishForm() == nullptr) return;
    publishDialog->FitToProduct(preset->productID);
    publishDialog->ShowPublishButton(false);
    publishDialog->ShowForPreset(
        "Publish preset", "Publish",
        [this, preset](orvel::cloud::PublishData form) {
            deselect();
            enableRowButtons(false);
            orvel::cloud::copyFormIntoPreset(form, orvel::cloud::FormCopy::publish, *preset);
            manager().publishPresetAsync(preset, [lifeline = m_lifeline, this](bool published) {
                lifeline->whileAlive([&] {
                    if (publishDialog != nullptr) publishDialog->NotifyResult(published);
                    if (published) {
                        presetPublished();
                    } else {
                        // The form comes back for another try; the rows need
                        // not wait for the next page to take actions again.
                        RunOnGuiThread([this] { enableRowButtons(true); });
                    }
                });
            });
        },
        false, preset);
}

void WebPreset::editPreset(WebPresetManager::Preset* preset, webPresetCell* cell) {
    if (preset == nullptr || cell == nullptr) return;
    const int list = currentList.load();
    editCompletion = [lifeline = m_lifeline, this, cell, preset, list](bool saved) {
        lifeline->whileAlive([&] {
            if (publishDialog != nullptr) publishDialog->NotifyResult(saved);
            // Also after a failure: the row shows what the user typed, as
            // the preset now holds it.
            RunOnGuiThread([cell, preset, list] {
                if (cell->preset() != preset) return;
                cell->SetPreset(cell->index(), preset, list);
                cell->Layout();
            });
        });
    };
    editSubmit = [this, preset, list, completion = editCompletion](orvel::cloud::PublishData form) {
        orvel::cloud::copyFormIntoPreset(form, orvel::cloud::FormCopy::edit, *preset);
        manager().updatePreset(preset, list == WebPresetManager::myPublishedList, completion);
    };
    if (publishForm() == nullptr) return;
    publishDialog->FitToProduct(preset->productID);
    publishDialog->ShowPublishButton(false);
    publishDialog->ShowForPreset("Edit Preset Info", "Save", editSubmit, true, preset);
}

void WebPreset::burnPreset(WebPresetManager::Preset* preset, int /*index*/) {
    if (preset == nullptr) return;
    // Taken now, on the GUI thread: an edit may rewrite the preset, and the
    // browser may be gone, by the time the file is there.
    std::function<void(std::string, std::string)> handler = burnHandler;
    std::string name = preset->name;
    manager().burnPresetAsync(preset,
                              [handler = std::move(handler), name = std::move(name)](std::optional<std::string> path) {
                                  if (!path) return;
                                  std::printf("%s\n", path->c_str());
                                  std::fflush(stdout);
                                  if (handler) handler(*path, name);
                              });
}

void WebPreset::reservedAction() {}

void WebPreset::presetSavedToLibrary() { presetLoaded(false); }

void WebPreset::presetLoaded(bool resetPages) {
    RunOnGuiThread([this, resetPages] {
        manager().resetList(WebPresetManager::myPublishedList, resetPages);
        manager().resetList(WebPresetManager::communityList, resetPages);
        manager().resetList(WebPresetManager::myLibraryList, true);
        switchToMyLibrary();
        if (userPanel != nullptr) userPanel->updateCounters();
    });
}

void WebPreset::presetPublished() {
    RunOnGuiThread([this] {
        manager().resetList(WebPresetManager::myPublishedList, true);
        manager().resetList(WebPresetManager::communityList, true);
        manager().resetList(WebPresetManager::myLibraryList, true);
        switchToMyPublished();
        if (userPanel != nullptr) userPanel->updateCounters();
    });
}

void WebPreset::switchToMyLibrary() {
    const int list = WebPresetManager::myLibraryList;
    showFirstPageOf(list);
    // The new preset shows whatever filter the library had.
    searchPanel->ResetListFilter(list);
    (*m_filters)[static_cast<std::size_t>(list)].reset();
    // The search panel follows the list shown, so that its next submit
    // filters this list.
    searchPanel->ShowListFilter(list);
    clearFilterButton->Show(searchPanel->IsFilterActive());
    clearFilterButton->GetContainingSizer()->Layout();
    manager().loadPage(0, list);
}

void WebPreset::switchToMyPublished() {
    const int list = WebPresetManager::myPublishedList;
    deselect();
    showFirstPageOf(list);
    searchPanel->ShowListFilter(list);
    clearFilterButton->Show(searchPanel->IsFilterActive());
    clearFilterButton->GetContainingSizer()->Layout();
    manager().loadPage(0, list);
}
