#pragma once
// The cloud side of the device preset list pane: the cloud preset browser
// and the log-in placeholder on the pane's cloud page, the account strip
// (with the Device/Cloud tabs) above the pages, the log-in and publish
// dialogs, and "Save To Cloud", which sends the device's current preset to
// the user's cloud library through the frame.
//
// The cloud client calls in from its own threads, possibly after the pane
// has gone: every such call only queues an event to the pane through a
// lifeline, and all window work happens in the handlers on the GUI thread.

#include "cloud/CloudListeners.h"
#include "cloud/CloudRecords.h"
#include "cloud/PublishData.h"
#include "cloud/SessionManager.h"
#include "device/ui/PresetViewer.h"

#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/weakref.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

class LoginDialog;
class Placeholder;
class PublishPresetDialog;
class UserPanel;
class WebPreset;
class WindowLifeline;

namespace WebPresetManager {
class Manager;
}

// Queued to the pane and handled there. LOGIN_STATE: int 1 logged in, 0
// logged out. SESSION_USER: the session manager told of a user. CLOUD_STORED
// and PUBLISHED: int 1 when the save or the publication succeeded.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_LOGIN_STATE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_SESSION_USER, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_CLOUD_STORED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_PUBLISHED, wxCommandEvent);

// The client object of wxEVT_PRESET_VIEWER_CLOUD_UPLOAD (event object the
// device): the publish form's answers and the new cloud preset made for them
// (data.preset points at it). The frame completes the preset from the open
// editor and takes it over for the upload.
struct CloudSaveRequest : public wxClientData {
    orvel::cloud::PublishData data;
    std::unique_ptr<WebPresetManager::Preset> preset;
};

// The client object of wxEVT_PRESET_VIEWER_BURN: the downloaded preset file
// to write into a device and the preset's name. Copies, so that an edit of
// the cloud record meanwhile cannot change what the frame reads.
struct PresetViewerBurnRequest : public wxClientData {
    PresetViewerBurnRequest(std::string filePath, std::string presetName)
        : path(std::move(filePath)), name(std::move(presetName)) {}
    std::string path;  // UTF-8
    std::string name;  // UTF-8
};

class PresetPaneCloudSide final : public PresetPaneCloud,
                                  public LoginDelegate,
                                  public SessionUserDelegate,
                                  public WebPresetManager::LoadingTaskListener {
public:
    static constexpr int kPublishDialogId = 10500;
    static constexpr int kBrowserId = 2011;
    static constexpr int kLoginDialogId = 2011;
    static constexpr int kUserPanelId = 10001;
    static constexpr int kPlaceholderId = 10000;

    // Builds the user panel row into the pane and hooks itself to the
    // client. GUI thread, while the pane builds. The cloud page's windows
    // and the dialogs are made when first needed (BuildPage, publishForm,
    // loginForm): the main window shows sooner without them.
    PresetPaneCloudSide(PresetViewer& pane, WebPresetManager::Manager& manager);
    ~PresetPaneCloudSide() override;
    PresetPaneCloudSide(const PresetPaneCloudSide&) = delete;
    PresetPaneCloudSide& operator=(const PresetPaneCloudSide&) = delete;

    // Any thread; each only queues an event to the pane.
    void PostCloudSaved(bool ok) override;
    void PostPublished(bool ok) override;
    void loggedIn() override;
    void loggedOut() override;
    void sessionUserLoaded() override;
    void sessionUserCleared() override;
    // WEB_PRESET_LOADED to the frame: int the flag, client data the preset.
    void presetFileLoaded(WebPresetManager::Preset* preset, bool requested) override;

    // GUI thread.
    void ApplyAppearance(bool dark) override;
    void DeviceChanged(wxtyUsbDevice* device) override;
    int neededWidth() const override;
    // Makes the cloud page's browser and placeholder, once: when the page is
    // first shown, or a log-in or log-out first changes what it shows.
    void BuildPage();
    // The dialogs, made on first use.
    PublishPresetDialog& publishForm();
    LoginDialog& loginForm();

    // The windows, owned by the window tree (the dialogs by the pane's
    // parent); null until made.
    PublishPresetDialog* publishDialog = nullptr;
    WebPreset* webPreset = nullptr;
    UserPanel* userPanel = nullptr;
    LoginDialog* loginDialog = nullptr;
    Placeholder* placeholder = nullptr;

private:
    void OnPresetViewPublishClick(wxCommandEvent& event);
    void OnLoginStateChanged(wxCommandEvent& event);
    void OnPresetSavedToCloud(wxCommandEvent& event);
    void OnPresetPublished(wxCommandEvent& event);
    void OnSessionUser(wxCommandEvent& event);
    void OnCloudPageShown(wxShowEvent& event);
    // The publish form's callback: queues the upload request to the frame,
    // or gives the form back when there is nothing to upload for.
    void submitCloudSave(const orvel::cloud::PublishData& data);
    void queueToPane(wxEventType type, int value);

    PresetViewer& m_pane;
    WebPresetManager::Manager& m_manager;
    std::shared_ptr<WindowLifeline> m_lifeline;
    SessionManager::ListenerId m_sessionListener = 0;
    // The dialogs belong to the pane's parent, which may destroy them first.
    wxWeakRef<wxWindow> m_publishDialogRef;
    wxWeakRef<wxWindow> m_loginDialogRef;
    // The cloud page's width before it is made, light and dark.
    mutable std::optional<int> m_unbuiltPageWidth[2];
};

// The cloud side of `pane` on `manager` (null: the process-wide client).
std::unique_ptr<PresetPaneCloud> buildPresetPaneCloud(PresetViewer& pane, WebPresetManager::Manager* manager = nullptr);
