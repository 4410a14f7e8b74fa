#include "cloud/ui/PresetPaneCloudSide.h"

#include "cloud/WebPresetManager.h"
#include "cloud/ui/LoginDialog.h"
#include "cloud/ui/Placeholder.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/UserPanel.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/WindowLifeline.h"
#include "device/ui/TabPanel.h"
#include "device/wxtyUsbDevice.h"
#include "ui/AppearanceManager.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <algorithm>

#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_LOGIN_STATE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_SESSION_USER, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_CLOUD_STORED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_PUBLISHED, wxCommandEvent);

PresetPaneCloudSide::PresetPaneCloudSide(PresetViewer& pane, WebPresetManager::Manager& manager)
    : m_pane(pane), m_manager(manager), m_lifeline(WindowLifeline::create(&pane)) {
    // The session manager keeps the listener after we have gone; the
    // lifeline keeps a late call away from the pane.
    const int paneId = pane.GetId();
    PresetViewer* const target = &pane;
    m_sessionListener =
        manager.sessionManager().registerListener([lifeline = m_lifeline, target, paneId](SessionUser* user) {
            lifeline->whileAlive([&] {
                {
                    std::lock_guard<std::mutex> lock(*target->m_mutex);
                    if (!target->m_alive) return;
                    // A cleared session is no user to save for.
                    target->m_sessionUserLoaded = user != nullptr;
                }
                wxQueueEvent(target, new wxCommandEvent(wxEVT_PRESET_VIEWER_SESSION_USER, paneId));
            });
        });

    userPanel = new UserPanel(&pane, kUserPanelId, wxDefaultPosition, wxSize(-1, 64), wxBORDER_NONE, &manager);
    pane.m_userPanelSizer->Add(userPanel, 0, wxEXPAND | wxALL, 0);
    // The log-in dialog is made when the user first asks to log in.
    userPanel->loginDialogSource = [this] { return &loginForm(); };

    userPanel->sessionDelegate = this;
    // The strip's tabs are the pane's tabs.
    pane.m_tabPanel = userPanel->tabPanel;
    pane.m_tabPanel->m_delegate = &pane;

    manager.fileListener = this;

    pane.m_saveToCloudButton->Bind(wxEVT_BUTTON, &PresetPaneCloudSide::OnPresetViewPublishClick, this);
    pane.Bind(wxEVT_PRESET_VIEWER_LOGIN_STATE, &PresetPaneCloudSide::OnLoginStateChanged, this);
    pane.Bind(wxEVT_PRESET_VIEWER_CLOUD_STORED, &PresetPaneCloudSide::OnPresetSavedToCloud, this);
    pane.Bind(wxEVT_PRESET_VIEWER_PUBLISHED, &PresetPaneCloudSide::OnPresetPublished, this);
    pane.Bind(wxEVT_PRESET_VIEWER_SESSION_USER, &PresetPaneCloudSide::OnSessionUser, this);
    // The cloud page's browser and placeholder are made when the page is
    // first shown, or when a log-in or log-out first changes what it shows.
    pane.m_cloudPage->Bind(wxEVT_SHOW, &PresetPaneCloudSide::OnCloudPageShown, this);
}

void PresetPaneCloudSide::BuildPage() {
    if (webPreset != nullptr) return;
    webPreset =
        new WebPreset(m_pane.m_cloudPage, kBrowserId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &m_manager);
    m_pane.m_cloudSizer->Add(webPreset, 0, wxEXPAND | wxALL, 0);
    webPreset->Hide();
    webPreset->publishDialog = publishDialog;
    webPreset->publishDialogSource = [this] { return &publishForm(); };
    webPreset->device = m_pane.m_device;

    placeholder = new Placeholder(m_pane.m_cloudPage, kPlaceholderId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_pane.m_cloudSizer->Add(placeholder, 0, wxEXPAND | wxALL, 0);

    webPreset->userPanel = userPanel;
    const int paneId = m_pane.GetId();
    webPreset->burnHandler = [lifeline = m_lifeline, paneId](std::string path, std::string name) {
        lifeline->queue(
            new PresetViewerRequestEvent(wxEVT_PRESET_VIEWER_BURN, paneId,
                                         std::make_shared<PresetViewerBurnRequest>(std::move(path), std::move(name))));
    };

    // As the pane does with what it builds: the appearance of the moment,
    // then every control as large as its content needs on this platform.
    webPreset->UpdateAppearance(AppearanceManager::getInstance().isDarkMode() ? 1 : 0);
    orvel::fit::growToContent(*m_pane.m_cloudPage);
    m_pane.m_cloudSizer->Layout();
}

PublishPresetDialog& PresetPaneCloudSide::publishForm() {
    if (publishDialog == nullptr) {
        publishDialog = new PublishPresetDialog(m_pane.GetParent(), kPublishDialogId,
                                                wxGetTranslation("Publish preset"), wxDefaultPosition, wxSize(250, 400),
                                                wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
        publishDialog->SetCloudManager(&m_manager);
        m_publishDialogRef = publishDialog;
        if (webPreset != nullptr) webPreset->publishDialog = publishDialog;
    }
    return *publishDialog;
}

LoginDialog& PresetPaneCloudSide::loginForm() {
    if (loginDialog == nullptr) {
        loginDialog = new LoginDialog(m_pane.GetParent(), kLoginDialogId, wxGetTranslation("Login"), wxDefaultPosition,
                                      wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        loginDialog->SetCloudManager(&m_manager);
        loginDialog->loginDelegate = this;
        userPanel->loginDialog = loginDialog;
        m_loginDialogRef = loginDialog;
    }
    return *loginDialog;
}

void PresetPaneCloudSide::OnCloudPageShown(wxShowEvent& event) {
    event.Skip();
    if (event.IsShown() && event.GetEventObject() == m_pane.m_cloudPage) BuildPage();
}

PresetPaneCloudSide::~PresetPaneCloudSide() {
    // First and on its own: the session listener takes the lifeline's lock
    // under the session lock, so removing the listener while holding the
    // lifeline's would deadlock. Once released, nothing reaches the pane.
    m_lifeline->release();
    if (m_sessionListener != 0) m_manager.sessionManager().removeListener(m_sessionListener);
    m_manager.unsetFileListener(this);

    m_pane.m_saveToCloudButton->Unbind(wxEVT_BUTTON, &PresetPaneCloudSide::OnPresetViewPublishClick, this);
    m_pane.Unbind(wxEVT_PRESET_VIEWER_LOGIN_STATE, &PresetPaneCloudSide::OnLoginStateChanged, this);
    m_pane.Unbind(wxEVT_PRESET_VIEWER_CLOUD_STORED, &PresetPaneCloudSide::OnPresetSavedToCloud, this);
    m_pane.Unbind(wxEVT_PRESET_VIEWER_PUBLISHED, &PresetPaneCloudSide::OnPresetPublished, this);
    m_pane.Unbind(wxEVT_PRESET_VIEWER_SESSION_USER, &PresetPaneCloudSide::OnSessionUser, this);

    m_pane.m_cloudPage->Unbind(wxEVT_SHOW, &PresetPaneCloudSide::OnCloudPageShown, this);

    // The pane's own windows go with it; they must not call us meanwhile.
    userPanel->sessionDelegate = nullptr;
    userPanel->loginDialog = nullptr;
    userPanel->loginDialogSource = nullptr;
    if (webPreset != nullptr) {
        webPreset->publishDialog = nullptr;
        webPreset->publishDialogSource = nullptr;
        webPreset->burnHandler = nullptr;
    }

    // The dialogs belong to the pane's parent. When the parent is going it
    // destroys them itself; otherwise they go now, since they would outlive
    // everything they report to.
    const wxWindow* const owner = m_pane.GetParent();
    const bool ownerGoing = owner == nullptr || owner->IsBeingDeleted();
    if (m_loginDialogRef) {
        loginDialog->loginDelegate = nullptr;
        if (!ownerGoing) loginDialog->Destroy();
    }
    if (m_publishDialogRef && !ownerGoing) publishDialog->Destroy();
}

void PresetPaneCloudSide::queueToPane(wxEventType type, int value) {
    auto* event = new wxCommandEvent(type, m_pane.GetId());
    event->SetInt(value);
    m_lifeline->queue(event);
}

void PresetPaneCloudSide::PostCloudSaved(bool ok) { queueToPane(wxEVT_PRESET_VIEWER_CLOUD_STORED, ok ? 1 : 0); }
void PresetPaneCloudSide::PostPublished(bool ok) { queueToPane(wxEVT_PRESET_VIEWER_PUBLISHED, ok ? 1 : 0); }
void PresetPaneCloudSide::loggedIn() { queueToPane(wxEVT_PRESET_VIEWER_LOGIN_STATE, 1); }
void PresetPaneCloudSide::loggedOut() { queueToPane(wxEVT_PRESET_VIEWER_LOGIN_STATE, 0); }
void PresetPaneCloudSide::sessionUserLoaded() { queueToPane(wxEVT_PRESET_VIEWER_LOGIN_STATE, 1); }
void PresetPaneCloudSide::sessionUserCleared() { queueToPane(wxEVT_PRESET_VIEWER_LOGIN_STATE, 0); }

void PresetPaneCloudSide::presetFileLoaded(WebPresetManager::Preset* preset, bool requested) {
    auto* event = new wxCommandEvent(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, m_pane.GetId());
    event->SetInt(requested ? 1 : 0);
    event->SetEventObject(&m_pane);
    // The registry owns the preset; the frame only reads it.
    event->SetClientData(preset);
    m_lifeline->queue(event);
}

void PresetPaneCloudSide::ApplyAppearance(bool dark) {
    // A browser made later takes the appearance of that moment.
    if (webPreset != nullptr) webPreset->UpdateAppearance(dark ? 1 : 0);
    userPanel->UpdateAppearance(dark ? 1 : 0);
}

int PresetPaneCloudSide::neededWidth() const {
    // The strip sits above the page; the browser and the placeholder take
    // turns on it. A hidden window still reports what it needs; a page not
    // made yet is measured, once for each appearance, so that the pane is as
    // wide from the start as the page will need.
    int widest = userPanel->GetBestSize().x;
    if (webPreset != nullptr) {
        for (const wxWindow* view :
             {static_cast<const wxWindow*>(webPreset), static_cast<const wxWindow*>(placeholder)}) {
            widest = std::max(widest, view->GetBestSize().x);
        }
        return widest;
    }
    std::optional<int>& page = m_unbuiltPageWidth[AppearanceManager::getInstance().isDarkMode() ? 1 : 0];
    if (!page) {
        auto* probe = new Placeholder(m_pane.m_cloudPage, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        probe->Hide();
        orvel::fit::growToContent(*probe);
        probe->InvalidateBestSize();
        page = std::max(probe->GetBestSize().x, WebPreset::neededWidth(*m_pane.m_cloudPage));
        probe->Destroy();
    }
    return std::max(widest, *page);
}

void PresetPaneCloudSide::DeviceChanged(wxtyUsbDevice* device) {
    // A browser made later takes the pane's device of that moment.
    if (webPreset == nullptr) return;
    webPreset->device = device;
    webPreset->PostDeviceChanged();
}

void PresetPaneCloudSide::OnPresetViewPublishClick(wxCommandEvent&) {
    wxtyUsbDevice* const device = m_pane.m_device;
    bool userKnown = false;
    {
        std::lock_guard<std::mutex> lock(*m_pane.m_mutex);
        userKnown = m_pane.m_sessionUserLoaded;
    }
    // The hub's scenes are no presets of the cloud library.
    if (device == nullptr || !userKnown || device->m_model.load() == PresetViewer::kHubModel) return;

    publishForm().FitToProduct(device->m_model.load());
    const int row = m_pane.m_presetList->GetSelection();
    if (row >= 0 && static_cast<std::size_t>(row) < m_pane.m_locations.size()) {
        const TYPresetLocation& location = m_pane.m_locations[static_cast<std::size_t>(row)];
        if (location.hasName) publishDialog->SetPresetTitle(location.name);
    }
    publishDialog->ShowPublishButton(true);
    publishDialog->ShowForPreset(
        "Save to cloud", "Save", [this](orvel::cloud::PublishData data) { submitCloudSave(data); }, false, nullptr);
}

void PresetPaneCloudSide::submitCloudSave(const orvel::cloud::PublishData& data) {
    std::unique_ptr<WebPresetManager::Preset> preset = m_manager.newUserPreset();
    wxtyUsbDevice* const device = m_pane.m_device;
    if (!preset || device == nullptr) {
        // The session ended (or the device went) while the form was open: a
        // request without a creator would only fail later. The form comes
        // back as the user left it.
        publishForm().NotifyBusy(false);
        publishDialog->NotifyResult(false);
        return;
    }
    preset->name = data.title;
    preset->description = data.description;
    preset->mediaLink = data.link;
    if (!data.embedCode.empty()) preset->previewCode = data.embedCode;
    preset->instrumentId = data.instrument;

    auto request = std::make_shared<CloudSaveRequest>();
    request->data = data;
    request->data.preset = preset.get();
    request->preset = std::move(preset);
    auto* event = new PresetViewerRequestEvent(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, m_pane.GetId(), std::move(request));
    event->SetEventObject(device);
    m_lifeline->queue(event);
}

void PresetPaneCloudSide::OnLoginStateChanged(wxCommandEvent& event) {
    event.Skip();
    const bool loggedIn = event.GetInt() != 0;
    BuildPage();
    webPreset->Show(loggedIn);
    placeholder->Show(!loggedIn);
    m_pane.m_cloudSizer->Layout();
    if (loggedIn) {
        webPreset->ReloadPresets();
        return;
    }
    // Nothing of the last user's lists may show for the next one; the
    // factory presets belong to nobody and stay.
    for (const int list :
         {WebPresetManager::communityList, WebPresetManager::myLibraryList, WebPresetManager::myPublishedList}) {
        m_manager.resetList(list, true);
    }
    m_manager.clearPresetRegistry();
    std::lock_guard<std::mutex> lock(*m_pane.m_mutex);
    m_pane.m_sessionUserLoaded = false;
}

void PresetPaneCloudSide::OnPresetSavedToCloud(wxCommandEvent& event) {
    const bool success = event.GetInt() != 0;
    BuildPage();
    publishForm().NotifyBusy(false);
    publishDialog->NotifyResult(success);
    std::printf("Preset loaded\n");
    std::fflush(stdout);
    if (!success) return;
    m_pane.ShowPage(1);
    userPanel->tabPanel->SelectTab(1);
    webPreset->presetLoaded(true);
}

void PresetPaneCloudSide::OnPresetPublished(wxCommandEvent& event) {
    const bool success = event.GetInt() != 0;
    BuildPage();
    publishForm().NotifyBusy(false);
    publishDialog->NotifyResult(success);
    std::printf("Preset published\n");
    std::fflush(stdout);
    if (!success) return;
    m_pane.ShowPage(1);
    userPanel->tabPanel->SelectTab(1);
    webPreset->presetPublished();
}

void PresetPaneCloudSide::OnSessionUser(wxCommandEvent&) {}

std::unique_ptr<PresetPaneCloud> buildPresetPaneCloud(PresetViewer& pane, WebPresetManager::Manager* manager) {
    return std::make_unique<PresetPaneCloudSide>(
        pane, manager != nullptr ? *manager : WebPresetManager::Manager::getInstance());
}
