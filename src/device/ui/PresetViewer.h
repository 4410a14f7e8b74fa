#pragma once
// The device preset list pane ("Presets"): the memory locations of the device
// the frame shows (for the hub: its scene locations), with Save, Save As,
// Import, Export, Refresh and a pop-up "Erase". It talks to the device only
// for the save, erase and scene-write commands; everything else it asks of
// the frame through the command events below, which carry the pane's window
// id. What a row holds after each operation is decided by orvel::PresetRows.
//
// A save, erase or scene write that the device does not confirm leaves the
// row as it was and tells the user. GUI thread only; the exchanges of those
// commands run on a worker while the window keeps painting, and the device
// list does not enumerate meanwhile.

#include "device/HubSceneRecords.h"
#include "device/PresetLabels.h"
#include "device/PresetRows.h"
#include "device/StoredRecords.h"
#include "device/ui/TabPanel.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "ui/OwnedRequestEvent.h"

#include <wx/clntdata.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/panel.h>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class wxFlexGridSizer;
class wxListBox;
class wxMenu;
class wxtyFlatButton;
class wxtyPanel;
class wxtyStaticText;
class wxtyUsbDevice;
class wxtyUsbManager;
class TY164_USB;

// Sent at once (event object m_device, int the row): the user selected a row.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_SELECTED, wxCommandEvent);
// Sent at once (event object m_device, int the row): a row was double-clicked.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_ACTIVATED, wxCommandEvent);
// Sent at once (event object the pane, int the selected row or -1): "Import".
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_IMPORT, wxCommandEvent);
// Sent at once (event object m_device, int the row, string its stored name): "Export".
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_EXPORT, wxCommandEvent);
// Sent at once (event object the pane): "Refresh".
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_REFRESH, wxCommandEvent);
// Queued (client object a PresetViewerStoreScene): "Save" on a hub row.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_STORE_SCENE, wxCommandEvent);
// Queued (client object a PresetViewerStoreSceneAs): "Save As" on the hub confirmed.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_STORE_SCENE_AS, wxCommandEvent);
// Queued by the cloud page.
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_BURN, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, wxCommandEvent);

// The callable of wxEVT_PRESET_VIEWER_STORE_SCENE: the frame calls it with a
// copy of its current hub scene. True when the hub stored the scene; the
// frame keeps the scene's unsaved marks otherwise.
class PresetViewerStoreScene : public wxClientData {
public:
    explicit PresetViewerStoreScene(std::function<bool(HUB_SCENE_DATA)> store) : m_store(std::move(store)) {}
    bool operator()(HUB_SCENE_DATA scene) const { return m_store(std::move(scene)); }

private:
    std::function<bool(HUB_SCENE_DATA)> m_store;
};

// The callable of wxEVT_PRESET_VIEWER_STORE_SCENE_AS: the frame calls it with
// its current hub scene itself, which it renames and relocates once the hub
// stored it. True when the hub stored the scene.
class PresetViewerStoreSceneAs : public wxClientData {
public:
    explicit PresetViewerStoreSceneAs(std::function<bool(HUB_SCENE_DATA*)> store) : m_store(std::move(store)) {}
    bool operator()(HUB_SCENE_DATA* scene) const { return m_store(scene); }

private:
    std::function<bool(HUB_SCENE_DATA*)> m_store;
};

// The pane's queued requests own their client objects.
using PresetViewerRequestEvent = OwnedRequestEvent;

class PresetViewer;

// The cloud side of the pane: the cloud preset browser on the cloud page, the
// account strip with the Device/Cloud tabs, and "Save To Cloud". It lives in
// a layer above the pane, which knows it only through this interface; the
// program installs its builder at start-up, and a pane built without one has
// an empty cloud page.
class PresetPaneCloud {
public:
    virtual ~PresetPaneCloud() = default;
    // Any thread: how the save or the publication of a "Save To Cloud" ended.
    virtual void PostCloudSaved(bool ok) = 0;
    virtual void PostPublished(bool ok) = 0;
    // GUI thread.
    virtual void ApplyAppearance(bool dark) = 0;
    virtual void DeviceChanged(wxtyUsbDevice* device) = 0;
    // The width the cloud page needs for whichever of its views it shows
    // (the logged-in user's strip and the browser's list tabs are the
    // widest), also while it shows another.
    virtual int neededWidth() const { return 0; }
};

class PresetViewer : public wxPanel, public TabPanelDelegate {
public:
    static constexpr int kPaneId = 20005;
    static constexpr int kDevicePageId = 10011;
    static constexpr int kCloudPageId = 10012;
    static constexpr int kSaveId = 10006;
    static constexpr int kSaveAsId = 10007;
    static constexpr int kImportId = 10008;
    static constexpr int kExportId = 10009;
    static constexpr int kSaveToCloudId = 10002;
    static constexpr int kRefreshId = 10001;
    static constexpr int kListId = 10003;
    static constexpr int kEraseItemId = 9999;
    static constexpr int kHubModel = 164;

    static constexpr const char* kReadOnlyMessage = "This memory location is read only and can't be overwritten.";

    // Where the deferred scene writes find the hub again: the devices listed
    // now. The frame sets it from its device manager.
    using DeviceSource = std::function<std::vector<wxtyUsbDevice*>()>;
    // Makes the cloud side of a pane while the pane builds its pages.
    using CloudPageBuilder = std::function<std::unique_ptr<PresetPaneCloud>(PresetViewer&)>;

    // Panes created afterwards get a cloud side from `builder`; empty: none.
    static void setCloudPageBuilder(CloudPageBuilder builder);

    PresetViewer();
    PresetViewer(wxWindow* parent, wxWindowID id = kPaneId, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxSize(500, 300), long style = wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
    ~PresetViewer() override;

    bool Create(wxWindow* parent, wxWindowID id = kPaneId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(500, 300), long style = wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE);
    void CreateControls();

    void SetDevice(wxtyUsbDevice* device);
    // The listed hubs are looked up in the manager's list when a queued scene
    // write runs.
    void SetDeviceManager(wxtyUsbManager* manager);
    void SetDeviceSource(DeviceSource source) { m_deviceSource = std::move(source); }

    void ClearList();
    void SetPresetLocations(const std::vector<TYPresetLocation>& locations);
    void SetHubScenes(const std::vector<HUB_SCENE_DATA>& scenes);
    // The same with the rows' texts made beforehand, off the GUI thread, by
    // orvel::GetPresetLabel or orvel::GetSceneLabel over the same records:
    // the rows the two setters above show. Texts that do not fit the records
    // or the device are made again here.
    void SetPresetLocations(std::vector<TYPresetLocation>&& locations, wxArrayString texts);
    void SetHubScenes(std::vector<HUB_SCENE_DATA>&& scenes, wxArrayString texts);
    void RebuildList();
    void UpdateListItem(int row, bool edited);
    void MarkSelectionEdited(bool edited);
    void SetImportedPresetName(int row, const wxString& name);
    void SetImportedSceneName(int row, const wxString& name);
    // Row texts; empty for a row outside the vectors.
    wxString GetPresetLabel(int row);
    wxString GetSceneLabel(int row);
    void ShowPage(int page);
    void tabSelected(int tab) override;
    void ApplyAppearance(bool dark);
    // Any thread: tell the cloud side how a "Save To Cloud" ended; nothing
    // without one.
    void PostCloudSaved(bool ok);
    void PostPublished(bool ok);

    // Whether an editor page is open: the frame sets it when it adds an
    // editor page and clears it when none is left.
    void setEditorOpen(bool open) { m_editorOpen = open; }
    bool isEditorOpen() const { return m_editorOpen; }

    // ---- Read directly by the frame ----

    wxFlexGridSizer* m_userPanelSizer = nullptr;
    wxFlexGridSizer* m_pageSizer = nullptr;
    wxtyPanel* m_devicePage = nullptr;
    wxtyFlatButton* m_saveButton = nullptr;
    wxtyFlatButton* m_saveAsButton = nullptr;
    wxtyFlatButton* m_importButton = nullptr;
    wxtyFlatButton* m_exportButton = nullptr;
    wxtyFlatButton* m_saveToCloudButton = nullptr;
    wxFlexGridSizer* m_headerSizer = nullptr;
    wxtyStaticText* m_presetsLabel = nullptr;
    wxtyFlatButton* m_refreshButton = nullptr;
    wxListBox* m_presetList = nullptr;
    wxtyPanel* m_cloudPage = nullptr;
    wxFlexGridSizer* m_cloudSizer = nullptr;
    TabPanel* m_tabPanel = nullptr;
    wxtyUsbDevice* m_device = nullptr;
    int m_lastSelection = -1;
    std::vector<TYPresetLocation> m_locations;
    std::vector<HUB_SCENE_DATA> m_scenes;
    wxString m_deviceName;
    bool m_sessionUserLoaded = false;
    int m_currentPage = 0;
    bool m_alive = true;
    std::unique_ptr<std::mutex> m_mutex;

    struct Palette {
        wxColour pageBackground;
        wxColour paneBackground;
        wxColour buttonText;
        bool dark = false;
    };
    static Palette paletteFor(bool dark);
    Palette m_palette;

protected:
    // As wide as its wider page, whichever page shows: the main window sizes
    // the pane once, and the cloud page is the wider one.
    wxSize DoGetBestSize() const override;

    // Shows the pop-up menu at the mouse; tests replace it, since the
    // toolkit's pop-up waits for the user.
    virtual void PopUpMenu(wxMenu& menu);

    void OnButtonSaveClicked(wxCommandEvent& event);
    void OnButtonSaveAsClicked(wxCommandEvent& event);
    void OnButtonImportClicked(wxCommandEvent& event);
    void OnButtonExportClicked(wxCommandEvent& event);
    void OnButtonRefreshClicked(wxCommandEvent& event);
    void OnListSelected(wxCommandEvent& event);
    void OnListDoubleClicked(wxCommandEvent& event);
    void OnListRightDown(wxMouseEvent& event);
    void OnMenuErase(wxCommandEvent& event);

private:
    void Init();
    bool isHub() const;
    bool deviceOpen() const;
    int selectedRow() const;
    void setRowText(int row, const wxString& text);
    // The rows' texts from the vectors, without edited marks.
    wxArrayString rowTexts();
    // Shows `texts` as the rows, at the row shown at the top before.
    void fillList(const wxArrayString& texts);
    void sendNow(wxEventType type, wxObject* object, int value, const wxString& text = wxString());
    void queueRequest(wxEventType type, std::shared_ptr<wxClientData> request);
    // The hub at `path` when it is still listed and open; null otherwise.
    TY164_USB* findListedHub(const wxString& path) const;
    // Writes the scene to the hub's location and, when the hub confirmed it,
    // stores it in the row of that location (while the pane still shows that
    // hub). Tells the user when the hub is gone or did not confirm.
    bool writeSceneRow(const wxString& hubPath, int location, HUB_SCENE_DATA scene);
    void savePresetRow(int row, const wxString& storedName, bool ownName);
    void tell(const wxString& message);
    // Runs a device exchange of the pane's commands on a worker, with the
    // device list's enumeration held off so that no listed device is freed
    // while the worker uses it; its result.
    bool exchange(const std::function<bool()>& work);

    orvel::PresetRows m_rows{m_locations, m_scenes};
    DeviceSource m_deviceSource;
    wxtyUsbManager* m_manager = nullptr;
    bool m_editorOpen = false;
    bool m_eraseBound = false;
    // Goes first when the pane goes, while the pane's windows still live.
    std::unique_ptr<PresetPaneCloud> m_cloud;

    wxDECLARE_DYNAMIC_CLASS(PresetViewer);
    wxDECLARE_EVENT_TABLE();
};
