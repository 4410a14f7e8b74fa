/*
 * Shows a pedal's presets or a hub's scenes as a list and saves or erases its rows. isHub picks
 * between the two kinds throughout, so SetDevice has to come before the rows are set. Saving or
 * erasing checks the row through m_rows, runs the device exchange, and changes the row data and
 * label only after a confirmed write. Hub saves take a detour: the pane queues a request, and
 * whoever handles it calls back with the current scene. Import, export, refresh and selection are
 * only announced as events for others to act on.
 */
#include "device/ui/PresetViewer.h"

#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/ui/wxtyUsbManager.h"
#include "device/wxtyUsbDevice.h"
#include "ui/AppearanceManager.h"
#include "ui/ToolkitListCalls.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"

#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdio>
#include <optional>

wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_SELECTED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_ACTIVATED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_IMPORT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_EXPORT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_REFRESH, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_STORE_SCENE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_STORE_SCENE_AS, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_BURN, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(PresetViewer, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(PresetViewer, wxPanel)
    EVT_LISTBOX(PresetViewer::kListId, PresetViewer::OnListSelected)
    EVT_LISTBOX_DCLICK(PresetViewer::kListId, PresetViewer::OnListDoubleClicked)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    const wxColour kWhite(255, 255, 255);

    const char* const kSaveNotConfirmed =
        "The device did not confirm the save; the memory location was left as it was.";
    const char* const kEraseNotConfirmed =
        "The device did not confirm the erase; the memory location was left as it was.";
    const char* const kSceneNotConfirmed = "The hub did not confirm the scene; the scene location was left as it was.";
    const char* const kHubGone = "The hub is no longer connected; the scene was not saved.";
    const char* const kFactoryEngine = "This memory location holds a factory engine and can't be erased.";
    const char* const kNoSector = "This memory location has no flash sector of its own and can't be erased.";

    PresetViewer::CloudPageBuilder& cloudPageBuilder() {
        static PresetViewer::CloudPageBuilder builder;
        return builder;
    }

}  // namespace

namespace {

// Each time the rows change GTK measures every one of them before the
// list is drawn again, since rows might differ in height: for a pedal's
// 128 presets or the hub's 128 scenes that was most of the time from the
// read's end to the rows on screen. Every row here is one line in the
// list's font, so the list is told its rows share one height and
// measures only those it draws. The calls are looked up in the GTK the
// toolkit has loaded (the program builds without GTK's headers); where
// one is missing the list measures as before.
void measureDrawnRowsOnly(wxListBox& list) {
#ifdef __WXGTK__
    const orvel::ToolkitListCalls& gtk = orvel::toolkitListCalls();
    void* const view = list.m_treeview;
    if (view == nullptr || !gtk.fixedRowsFound()) {
        return;
    }
    // Rows of one height need columns of a set width: the list's one
    // text column still takes the list's whole width, being its last.
    constexpr int kFixedSizing = 2;  // GTK_TREE_VIEW_COLUMN_FIXED
    const unsigned columns = gtk.columnCount(view);
    for (unsigned column = 0; column < columns; ++column) {
        gtk.setColumnSizing(gtk.columnAt(view, static_cast<int>(column)), kFixedSizing);
    }
    gtk.setFixedHeightMode(view, 1);
#else
    (void)list;
#endif
}

}  // namespace

// CreateControls reads the builder once per pane, so it must be set before the pane is created;
// panes already made do not pick up a later one.
void PresetViewer::setCloudPageBuilder(CloudPageBuilder builder) { cloudPageBuilder() = std::move(builder); }

PresetViewer::Palette PresetViewer::paletteFor(bool dark) {
    if (dark) {
        return {wxColour(52, 52, 52), wxColour(23, 23, 23), wxColour(174, 174, 174), true};
    }
    return {wxColour(128, 128, 128), wxColour(89, 89, 89), wxColour(255, 255, 255), false};
}

// First half of two-step creation, which the dynamic class needs: there are no controls until
// Create runs, so the list methods must not be called before it.
PresetViewer::PresetViewer() { Init(); }

PresetViewer::PresetViewer(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Init();
    Create(parent, id, pos, size, style);
    m_lastSelection = -1;
}

// The listener goes first because its callback captures this pane. The cloud side is released
// while the pane's child windows still exist, as the wxPanel base destroys them only after this
// body.
PresetViewer::~PresetViewer() {
    AppearanceManager::getInstance().removeListener(this);
    m_cloud.reset();
    if (m_mutex) {
        std::lock_guard lock(*m_mutex);
        m_alive = false;
    }
}

void PresetViewer::Init() {
    m_deviceName.clear();
    m_locations.clear();
    m_scenes.clear();
    m_sessionUserLoaded = false;
    m_currentPage = 0;
    m_alive = true;
    m_mutex = std::make_unique<std::mutex>();
    m_palette = paletteFor(false);
}

// Fitting to the content measures the sizers, so it comes after CreateControls. Button clicks are
// command events and climb from the button through m_devicePage to this pane, so binding them here
// by id is enough.
bool PresetViewer::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    orvel::fit::growToContent(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    // No centring: the pane is placed by whoever holds it.
    Bind(wxEVT_BUTTON, &PresetViewer::OnButtonSaveClicked, this, kSaveId);
    Bind(wxEVT_BUTTON, &PresetViewer::OnButtonSaveAsClicked, this, kSaveAsId);
    Bind(wxEVT_BUTTON, &PresetViewer::OnButtonImportClicked, this, kImportId);
    Bind(wxEVT_BUTTON, &PresetViewer::OnButtonExportClicked, this, kExportId);
    Bind(wxEVT_BUTTON, &PresetViewer::OnButtonRefreshClicked, this, kRefreshId);
    return true;
}

// The pane is as wide as its wider page needs, counting the hidden page too, which a sizer leaves
// out of its own measure. A device page of 400 and a cloud page of 450 pixels give at least 460,
// so changing tabs does not call for a wider pane.
wxSize PresetViewer::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    // Each page sits inside a 5-pixel border.
    constexpr int kPageBorders = 2 * 5;
    if (m_devicePage != nullptr) {
        best.x = std::max(best.x, m_devicePage->GetBestSize().x + kPageBorders);
    }
    if (m_cloud != nullptr) {
        best.x = std::max(best.x, m_cloud->neededWidth() + kPageBorders);
    }
    return best;
}

void PresetViewer::CreateControls() {
    SetBackgroundColour(wxColour(89, 89, 89));

    auto* paneSizer = new wxFlexGridSizer(2, 1, 0, 0);
    paneSizer->AddGrowableRow(1);
    paneSizer->AddGrowableCol(0);
    SetSizer(paneSizer);

    m_userPanelSizer = new wxFlexGridSizer(1, 1, 0, 0);
    m_userPanelSizer->AddGrowableRow(0);
    m_userPanelSizer->AddGrowableCol(0);
    paneSizer->Add(m_userPanelSizer, 0, wxEXPAND | wxALL, 0);

    // Both pages sit side by side in one row. A hidden one takes no room, so the page that is
    // shown gets the full width.
    m_pageSizer = new wxFlexGridSizer(1, 2, 0, 0);
    m_pageSizer->AddGrowableRow(0);
    m_pageSizer->AddGrowableCol(0);
    m_pageSizer->AddGrowableCol(1);
    paneSizer->Add(m_pageSizer, 0, wxEXPAND | wxALL, 0);

    m_devicePage =
        new wxtyPanel(this, kDevicePageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    m_devicePage->SetBackgroundColour(wxColour(128, 128, 128));
    m_pageSizer->Add(m_devicePage, 0, wxEXPAND | wxALL, 5);
    auto* pageSizer = new wxFlexGridSizer(3, 1, 0, 0);
    pageSizer->AddGrowableRow(2);
    pageSizer->AddGrowableCol(0);
    m_devicePage->SetSizer(pageSizer);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    pageSizer->Add(buttons, 0, wxALIGN_CENTRE | wxTOP, 5);
    buttons->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    const auto button = [this, buttons](int id, const char* label, int width) {
        auto* made =
            new wxtyFlatButton(m_devicePage, id, wxGetTranslation(label), wxDefaultPosition, wxSize(width, 23), 0);
        made->SetForegroundColour(kWhite);
        buttons->Add(made, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return made;
    };
    m_saveButton = button(kSaveId, "Save", 60);
    m_saveAsButton = button(kSaveAsId, "Save As", 60);
    m_importButton = button(kImportId, "Import", 60);
    m_exportButton = button(kExportId, "Export", 60);
    m_saveToCloudButton = button(kSaveToCloudId, "Save To Cloud", 90);
    buttons->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

    m_headerSizer = new wxFlexGridSizer(1, 3, 0, 0);
    pageSizer->Add(m_headerSizer, 0, wxEXPAND | wxALL, 2);
    m_presetsLabel = new wxtyStaticText(m_devicePage, wxID_STATIC, wxGetTranslation("Hardware Presets"),
                                        wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_presetsLabel->SetForegroundColour(kWhite);
    m_headerSizer->Add(m_presetsLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
    m_refreshButton =
        new wxtyFlatButton(m_devicePage, kRefreshId, wxGetTranslation("Refresh"), wxDefaultPosition, wxSize(60, 23), 0);
    m_refreshButton->SetForegroundColour(kWhite);
    m_headerSizer->Add(m_refreshButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_headerSizer->Add(3, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);

    m_presetList = new wxListBox(m_devicePage, kListId, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE,
                                 wxDefaultValidator, "listBox");
    measureDrawnRowsOnly(*m_presetList);
    pageSizer->Add(m_presetList, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // The cloud page stays empty until the cloud preset browser lives on it.
    m_cloudPage =
        new wxtyPanel(this, kCloudPageId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    m_cloudPage->SetBackgroundColour(wxColour(128, 128, 128));
    m_cloudPage->Hide();
    m_pageSizer->Add(m_cloudPage, 0, wxEXPAND | wxALL, 5);
    m_cloudSizer = new wxFlexGridSizer(2, 1, 0, 0);
    m_cloudSizer->AddGrowableRow(0);
    m_cloudSizer->AddGrowableRow(1);
    m_cloudSizer->AddGrowableCol(0);
    m_cloudPage->SetSizer(m_cloudSizer);

    // Mouse events do not climb to the parent as command events do, so this one is bound on the
    // list itself.
    m_presetList->Bind(wxEVT_RIGHT_DOWN, &PresetViewer::OnListRightDown, this);

    // The cloud side's user panel brings the Device/Cloud tabs along and
    // leaves them in m_tabPanel.
    if (cloudPageBuilder()) {
        m_cloud = cloudPageBuilder()(*this);
    }
    if (m_tabPanel == nullptr) {
        // Without a cloud side the tabs sit directly above the pages.
        m_tabPanel = new TabPanel(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        m_userPanelSizer->Add(m_tabPanel, 0, wxEXPAND | wxALL, 0);
    }
    // Set for either origin of the tabs, so that a tab change reaches tabSelected and through it
    // ShowPage.
    m_tabPanel->m_delegate = this;

    if (!m_deviceName.empty()) {
        m_presetsLabel->SetLabel(m_deviceName + " Presets");
    }

    AppearanceManager::getInstance().addListener(this, [this](bool dark) {
        std::printf("Appearance mode changed %d\n", dark ? 1 : 0);
        ApplyAppearance(dark);
    });
}

// A null device leaves the name and the label as they were, but the cloud side is told of it, and
// isHub and deviceOpen then answer false. The rows are not touched: the caller sets them
// afterwards, when isHub already answers for the new device.
void PresetViewer::SetDevice(wxtyUsbDevice* device) {
    m_device = device;
    if (device != nullptr) {
        m_deviceName = device->m_name.load();
        if (m_presetsLabel != nullptr) {
            m_presetsLabel->SetLabel(m_deviceName + " Presets");
        }
    }
    if (m_cloud) {
        m_cloud->DeviceChanged(device);
    }
}

// Only the manager's pointer is captured, so the manager has to stay alive for as long as
// m_deviceSource may be called, or be replaced with null first. The source asks the manager anew
// on each call and so sees hubs come and go.
void PresetViewer::SetDeviceManager(wxtyUsbManager* manager) {
    m_manager = manager;
    if (manager == nullptr) {
        m_deviceSource = nullptr;
        return;
    }
    m_deviceSource = [manager] { return manager->FindDevicesByModels({kHubModel}); };
}

void PresetViewer::ClearList() {
    m_locations.clear();
    m_presetList->Clear();
    m_lastSelection = -1;
}

// A caller may pass the viewer's own vector; then nothing is copied and only the list is rebuilt.
// Forgetting the last selection matters because OnListSelected would otherwise strip the mark and
// imported name from an unrelated row of the new list.
void PresetViewer::SetPresetLocations(const std::vector<TYPresetLocation>& locations) {
    if (&locations != &m_locations) {
        m_locations = locations;
    }
    m_lastSelection = -1;
    RebuildList();
}

void PresetViewer::SetHubScenes(const std::vector<HUB_SCENE_DATA>& scenes) {
    if (&scenes != &m_scenes) {
        m_scenes = scenes;
    }
    m_lastSelection = -1;
    RebuildList();
}

// Takes texts prepared in advance, which saves formatting them here. They are used only when the
// pane shows presets and there is one text per location: 128 locations with 127 texts fall back to
// rowTexts. The move comes first, since the size check and rowTexts go by the new rows.
void PresetViewer::SetPresetLocations(std::vector<TYPresetLocation>&& locations, wxArrayString texts) {
    m_locations = std::move(locations);
    m_lastSelection = -1;
    fillList(!isHub() && texts.size() == m_locations.size() ? texts : rowTexts());
}

void PresetViewer::SetHubScenes(std::vector<HUB_SCENE_DATA>&& scenes, wxArrayString texts) {
    m_scenes = std::move(scenes);
    m_lastSelection = -1;
    fillList(isHub() && texts.size() == m_scenes.size() ? texts : rowTexts());
}

void PresetViewer::RebuildList() { fillList(rowTexts()); }

// Replaces the rows in one go and keeps the scroll position where the new list reaches that far:
// top row 40 is restored in a list of 128 but not in one of 20. The freeze holds back drawing in
// between and needs its matching Thaw.
void PresetViewer::fillList(const wxArrayString& texts) {
    const int top = m_presetList->IsEmpty() ? 0 : m_presetList->GetTopItem();
    m_presetList->Freeze();
    m_presetList->Set(texts);
    if (top > 0 && static_cast<unsigned>(top) < m_presetList->GetCount()) {
        m_presetList->SetFirstItem(top);
    }
    m_presetList->Thaw();
}

wxArrayString PresetViewer::rowTexts() {
    wxArrayString texts;
    const std::size_t count = isHub() ? m_scenes.size() : m_locations.size();
    texts.reserve(count);
    for (std::size_t row = 0; row < count; ++row) {
        texts.Add(isHub() ? GetSceneLabel(static_cast<int>(row)) : GetPresetLabel(static_cast<int>(row)));
    }
    return texts;
}

wxString PresetViewer::GetPresetLabel(int row) {
    TYPresetLocation* location = m_rows.location(row);
    return location != nullptr ? FormatPresetLocationLabel(row, *location) : wxString();
}

wxString PresetViewer::GetSceneLabel(int row) {
    const HUB_SCENE_DATA* scene = m_rows.scene(row);
    return scene != nullptr ? orvel::FormatSceneLabel(row, *scene) : wxString();
}

void PresetViewer::setRowText(int row, const wxString& text) {
    if (row >= 0 && static_cast<unsigned>(row) < m_presetList->GetCount()) {
        m_presetList->SetString(static_cast<unsigned>(row), text);
    }
}

// Adds or removes the star after a row's label. For presets, removing it also undoes an imported
// name, so clearing the mark changes row data and not just the display. Scenes keep their name
// here. Row -1, which selectedRow gives without a selection, does nothing.
void PresetViewer::UpdateListItem(int row, bool edited) {
    if (m_device == nullptr || row < 0) {
        return;
    }
    if (isHub()) {
        if (m_rows.scene(row) != nullptr) {
            setRowText(row, GetSceneLabel(row) + (edited ? "*" : ""));
        }
        return;
    }
    if (!m_rows.takesEditedMark(row)) {
        return;
    }
    if (!edited) {
        m_rows.undoImportedName(row);
    }
    setRowText(row, GetPresetLabel(row) + (edited ? "*" : ""));
}

void PresetViewer::MarkSelectionEdited(bool edited) { UpdateListItem(selectedRow(), edited); }

// The plain label is written first because UpdateListItem returns early when no device is set or
// the row takes no mark; the new name then still shows.
void PresetViewer::SetImportedPresetName(int row, const wxString& name) {
    if (m_rows.importPresetName(row, name)) {
        setRowText(row, GetPresetLabel(row));
        UpdateListItem(row, true);
    }
}

void PresetViewer::SetImportedSceneName(int row, const wxString& name) {
    if (m_rows.importSceneName(row, name)) {
        setRowText(row, GetSceneLabel(row));
        UpdateListItem(row, true);
    }
}

// Showing or hiding a window does not move its neighbours, so both layouts run afterwards to give
// the visible page the room.
void PresetViewer::ShowPage(int page) {
    if (page == m_currentPage) {
        return;
    }
    m_currentPage = page;
    if (page == 1) {
        m_devicePage->Hide();
        m_cloudPage->Show();
    } else if (page == 0) {
        m_devicePage->Show();
        m_cloudPage->Hide();
    }
    m_pageSizer->Layout();
    Layout();
}

void PresetViewer::tabSelected(int tab) { ShowPage(tab); }

void PresetViewer::ApplyAppearance(bool dark) {
    m_palette = paletteFor(dark);
    if (m_tabPanel != nullptr) {
        m_tabPanel->ApplyAppearance(dark);
    }
    m_devicePage->SetBackgroundColour(m_palette.pageBackground);
    SetBackgroundColour(m_palette.paneBackground);
    for (wxtyFlatButton* button :
         {m_saveButton, m_saveAsButton, m_importButton, m_exportButton, m_refreshButton, m_saveToCloudButton}) {
        button->SetForegroundColour(m_palette.buttonText);
    }
    // Only the border changes: the list stays single-selection in both modes.
    m_presetList->SetWindowStyleFlag(dark ? (wxLB_SINGLE | wxBORDER_NONE) : wxLB_SINGLE);
    if (m_cloud) {
        m_cloud->ApplyAppearance(dark);
    }
    Refresh(true);
}

void PresetViewer::PostCloudSaved(bool ok) {
    if (m_cloud) {
        m_cloud->PostCloudSaved(ok);
    }
}

void PresetViewer::PostPublished(bool ok) {
    if (m_cloud) {
        m_cloud->PostPublished(ok);
    }
}

// False without a device, so a pane with none counts as a preset pane and reads m_locations.
bool PresetViewer::isHub() const { return m_device != nullptr && m_device->m_model.load() == kHubModel; }

bool PresetViewer::deviceOpen() const { return m_device != nullptr && m_device->m_isOpen.load(); }

int PresetViewer::selectedRow() const { return m_presetList->GetSelection(); }

void PresetViewer::tell(const wxString& message) {
    orvel::prompter().message(message, wxGetTranslation("Message"), wxOK | wxCENTRE);
}

// Each device write of this pane passes through here as a Writes flow. Callers take false as not
// confirmed: they show a message and leave the row data alone.
bool PresetViewer::exchange(const std::function<bool()>& work) {
    return wxtyUsbManager::RunBusyHeld(m_manager, orvel::FlowKind::Writes, work);
}

// ProcessEvent runs the handlers before it returns, so the event can live on the stack and the
// caller continues only after they are done.
void PresetViewer::sendNow(wxEventType type, wxObject* object, int value, const wxString& text) {
    wxCommandEvent event(type, GetId());
    event.SetEventObject(object);
    event.SetInt(value);
    event.SetString(text);
    GetEventHandler()->ProcessEvent(event);
}

// The handler runs later from the event loop, after the click handler has returned. Hence the
// event is on the heap, where QueueEvent takes it over, and the request is shared and holds copies
// of what it needs.
void PresetViewer::queueRequest(wxEventType type, std::shared_ptr<wxClientData> request) {
    QueueEvent(new PresetViewerRequestEvent(type, GetId(), std::move(request)));
}

// Searches the current device list by path instead of keeping a pointer, because a hub can be
// unplugged between the click and the moment its request is answered. A hub that is listed but not
// open is passed over.
TY164_USB* PresetViewer::findListedHub(const wxString& path) const {
    if (!m_deviceSource) {
        return nullptr;
    }
    for (wxtyUsbDevice* device : m_deviceSource()) {
        if (device != nullptr && device->m_model.load() == kHubModel && device->m_path == path &&
            device->m_isOpen.load()) {
            return wxDynamicCast(device, TY164_USB);
        }
    }
    return nullptr;
}

// Last step of both hub saves, called from a queued request. The scene comes by value, so name,
// flag and location are changed in a copy; location 5 is written to scene 5 and carries 5 in its
// own field. False means the hub is gone or did not confirm, and the user has been told.
bool PresetViewer::writeSceneRow(const wxString& hubPath, int location, HUB_SCENE_DATA scene) {
    TY164_USB* hub = findListedHub(hubPath);
    if (hub == nullptr) {
        tell(wxGetTranslation(kHubGone));
        return false;
    }
    scene.name = orvel::deviceStoredName(scene.name);
    scene.emptyFlag = 0;
    scene.location = static_cast<std::uint8_t>(location);
    if (!exchange([&] { return hub->writeScene(location, scene, 2); })) {
        tell(wxGetTranslation(kSceneNotConfirmed));
        return false;
    }
    // The device shown may have changed while the request waited. The write still counts as done,
    // but the list is updated only if it shows the same hub.
    if (m_device == hub && m_rows.sceneStored(location, scene)) {
        UpdateListItem(location, false);
    }
    return true;
}

// The device is addressed by the location's own number, the list by its row. Device and number are
// read before the exchange, so the work does not go back to m_device or the row data.
void PresetViewer::savePresetRow(int row, const wxString& storedName, bool ownName) {
    const TYPresetLocation* location = m_rows.location(row);
    if (location == nullptr) {
        return;
    }
    wxtyUsbDevice* device = m_device;
    const int number = location->number;
    if (!exchange([&] { return device->savePreset(number, storedName); })) {
        tell(wxGetTranslation(kSaveNotConfirmed));
        return;
    }
    // Row data first, as both labels are built from it. With ownName the label is written
    // directly, without the undo of an imported name in UpdateListItem; either way the text
    // carries no star.
    m_rows.presetSaved(row, storedName);
    if (ownName) {
        setRowText(row, GetPresetLabel(row));
    } else {
        UpdateListItem(row, false);
    }
}

void PresetViewer::OnButtonSaveClicked(wxCommandEvent&) {
    const int row = selectedRow();
    if (row < 0 || !deviceOpen()) {
        return;
    }
    if (isHub()) {
        const HUB_SCENE_DATA* scene = m_rows.scene(row);
        if (scene == nullptr) {
            return;
        }
        // Path and row are copied and the pane is held by weak reference, as the request may be
        // answered after the pane is gone or another device is shown.
        const wxString hubPath = m_device->m_path;
        wxWeakRef<PresetViewer> pane(this);
        // 0 marks a scene in use, which keeps the name it comes with. Any other value asks for a
        // name first, and cancelling sends no request.
        if (scene->emptyFlag == 0) {
            queueRequest(wxEVT_PRESET_VIEWER_STORE_SCENE,
                         std::make_shared<PresetViewerStoreScene>([pane, hubPath, row](HUB_SCENE_DATA current) {
                             return pane && pane->writeSceneRow(hubPath, row, std::move(current));
                         }));
            return;
        }
        const std::optional<wxString> name =
            orvel::prompter().textEntry(wxGetTranslation("Please enter a name for this scene:"),
                                        wxGetTranslation("Name Scene"), wxString(), orvel::kTextEntryStyle);
        if (!name) {
            return;
        }
        queueRequest(
            wxEVT_PRESET_VIEWER_STORE_SCENE,
            std::make_shared<PresetViewerStoreScene>([pane, hubPath, row, entered = *name](HUB_SCENE_DATA current) {
                if (!pane) {
                    return false;
                }
                current.name = entered;
                return pane->writeSceneRow(hubPath, row, std::move(current));
            }));
        return;
    }
    const TYPresetLocation* location = m_rows.location(row);
    if (location == nullptr) {
        return;
    }
    if (m_rows.saveRefusal(row) == orvel::RowRefusal::ReadOnly) {
        tell(wxGetTranslation(kReadOnlyMessage));
        return;
    }
    if (location->hasName) {
        savePresetRow(row, orvel::deviceStoredName(location->name), true);
        return;
    }
    const std::optional<wxString> name =
        orvel::prompter().textEntry(wxGetTranslation("Please enter a name for this preset:"),
                                    wxGetTranslation("Name Preset"), wxString(), orvel::kTextEntryStyle);
    if (!name) {
        return;
    }
    savePresetRow(row, orvel::deviceStoredName(*name), false);
}

// Saves under a chosen name to a chosen row. A hub may start without a selection, and the dialog
// then opens with no name or row filled in; a pedal needs a valid row, because its name is read
// below without another null check.
void PresetViewer::OnButtonSaveAsClicked(wxCommandEvent&) {
    const int row = selectedRow();
    if (!deviceOpen()) {
        return;
    }
    const bool hub = isHub();
    if (!hub && m_rows.location(row) == nullptr) {
        return;
    }
    const wxArrayString texts = rowTexts();
    auto* dialog = new wxtySaveAsDialog(GetParent(), wxID_ANY, wxGetTranslation("Save Preset As..."), wxDefaultPosition,
                                        wxSize(230, -1), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    if (hub) {
        const HUB_SCENE_DATA* scene = m_rows.scene(row);
        if (scene != nullptr && scene->emptyFlag == 0) {
            dialog->m_nameCtrl->SetValue(orvel::trimmedSceneName(scene->name));
        }
    } else if (m_rows.location(row)->hasName) {
        dialog->m_nameCtrl->SetValue(m_rows.location(row)->name);
    }
    if (!texts.empty()) {
        dialog->m_locationList->Append(texts);
    }
    if (row >= 0 && static_cast<unsigned>(row) < dialog->m_locationList->GetCount()) {
        dialog->m_locationList->SetSelection(row);
    }
    // Answer, target and name are read before Destroy, after which the dialog must not be used.
    // The modal loop lets other events run, so the device is tested again in case it was closed
    // meanwhile.
    const int answer = dialog->ShowModal();
    const int target = dialog->m_locationList->GetSelection();
    const wxString name = dialog->m_nameCtrl->GetValue();
    dialog->Destroy();
    if (answer != wxID_OK || target < 0 || !deviceOpen()) {
        return;
    }
    if (hub) {
        const wxString hubPath = m_device->m_path;
        wxWeakRef<PresetViewer> pane(this);
        queueRequest(
            wxEVT_PRESET_VIEWER_STORE_SCENE_AS,
            std::make_shared<PresetViewerStoreSceneAs>([pane, hubPath, target, row, name](HUB_SCENE_DATA* current) {
                if (!pane || current == nullptr) {
                    return false;
                }
                // The write works on a copy, and the caller's scene takes the name, flag and
                // location only once the hub has confirmed. After a failure it is as it was.
                HUB_SCENE_DATA stored = *current;
                stored.name = name;
                if (!pane->writeSceneRow(hubPath, target, stored)) {
                    return false;
                }
                current->name = name;
                current->emptyFlag = 0;
                current->location = static_cast<std::uint8_t>(target);
                // Saving row 3 to row 10 takes the star off row 3 here; row 10 was already
                // relabelled by writeSceneRow.
                if (row >= 0 && row != target) {
                    pane->UpdateListItem(row, false);
                }
                return true;
            }));
        return;
    }
    const TYPresetLocation* location = m_rows.location(target);
    if (location == nullptr) {
        return;
    }
    if (m_rows.saveRefusal(target) == orvel::RowRefusal::ReadOnly) {
        tell(wxGetTranslation(kReadOnlyMessage));
        return;
    }
    const wxString stored = orvel::deviceStoredName(name);
    wxtyUsbDevice* device = m_device;
    const int number = location->number;
    if (!exchange([&] { return device->savePreset(number, stored); })) {
        tell(wxGetTranslation(kSaveNotConfirmed));
        return;
    }
    // The target takes the stored name before any label is built. The source row then loses its
    // star and imported name as well, since the edits now live in the target. With both rows the
    // same, the second update repeats the first.
    m_rows.presetSaved(target, stored);
    UpdateListItem(row, false);
    UpdateListItem(target, false);
}

void PresetViewer::OnButtonImportClicked(wxCommandEvent&) { sendNow(wxEVT_PRESET_VIEWER_IMPORT, this, selectedRow()); }

void PresetViewer::OnButtonExportClicked(wxCommandEvent&) {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    wxString name;
    if (isHub()) {
        const HUB_SCENE_DATA* scene = m_rows.scene(row);
        if (scene == nullptr) {
            return;
        }
        name = scene->name;
    } else {
        const TYPresetLocation* location = m_rows.location(row);
        if (location == nullptr) {
            return;
        }
        name = location->name;
    }
    sendNow(wxEVT_PRESET_VIEWER_EXPORT, m_device, row, name);
}

// The rows go before the event, because handlers run inside sendNow and may already fill the list
// again; clearing afterwards would wipe their result.
void PresetViewer::OnButtonRefreshClicked(wxCommandEvent&) {
    m_locations.clear();
    m_presetList->Clear();
    sendNow(wxEVT_PRESET_VIEWER_REFRESH, this, 0);
}

// Leaving a row gives up its edited state: going from row 2 to row 4 first strips the star and
// imported name from row 2, then records 4 and announces it, so handlers find the old row already
// reset. Skip lets the list's own event reach further handlers.
void PresetViewer::OnListSelected(wxCommandEvent& event) {
    event.Skip();
    if (m_lastSelection >= 0) {
        UpdateListItem(m_lastSelection, false);
    }
    m_lastSelection = selectedRow();
    sendNow(wxEVT_PRESET_VIEWER_SELECTED, m_device, m_lastSelection);
}

void PresetViewer::OnListDoubleClicked(wxCommandEvent& event) {
    event.Skip();
    m_lastSelection = selectedRow();
    sendNow(wxEVT_PRESET_VIEWER_ACTIVATED, m_device, m_lastSelection);
}

void PresetViewer::PopUpMenu(wxMenu& menu) { PopupMenu(&menu); }

void PresetViewer::OnListRightDown(wxMouseEvent&) {
    // Not passed on: the list keeps its selection, and "Erase" acts on it.
    wxMenu menu;
    menu.Append(kEraseItemId, wxGetTranslation("Erase"), wxString());
    // Bound at the first opening only, so repeated right clicks do not pile up handlers.
    if (!m_eraseBound) {
        Bind(wxEVT_MENU, &PresetViewer::OnMenuErase, this, kEraseItemId);
        m_eraseBound = true;
    }
    PopUpMenu(menu);
}

void PresetViewer::OnMenuErase(wxCommandEvent&) {
    const int row = selectedRow();
    if (row < 0 || !deviceOpen()) {
        return;
    }
    if (isHub()) {
        auto* hub = wxDynamicCast(m_device, TY164_USB);
        if (hub == nullptr || m_rows.scene(row) == nullptr) {
            return;
        }
        // A scene is erased by overwriting it with an empty one, sent with 0 where saves send 2.
        HUB_SCENE_DATA erased = orvel::PresetRows::erasedScene();
        if (!exchange([&] { return hub->writeScene(row, erased, 0); })) {
            tell(wxGetTranslation(kSceneNotConfirmed));
            return;
        }
        m_rows.sceneErased(row);
        setRowText(row, GetSceneLabel(row));
        return;
    }
    // Only a row without a refusal gets past this switch. The code below relies on the NoRow case
    // when it uses location(row) without a null check.
    switch (m_rows.eraseRefusal(row)) {
        case orvel::RowRefusal::None:
            break;
        case orvel::RowRefusal::NoRow:
            return;
        case orvel::RowRefusal::ReadOnly:
            tell(wxGetTranslation(kReadOnlyMessage));
            return;
        case orvel::RowRefusal::FactoryEngine:
            tell(wxGetTranslation(kFactoryEngine));
            return;
        case orvel::RowRefusal::BadAddress:
            tell(wxGetTranslation(kNoSector));
            return;
    }
    wxtyUsbDevice* device = m_device;
    // Whole division gives the number of the sector that holds the address. The erase takes that
    // entire sector, which is why locations without one of their own are turned away above.
    const auto sector = m_rows.location(row)->address / orvel::kFlashSectorSize;
    if (!exchange([&] { return device->eraseFlashSector(sector); })) {
        tell(wxGetTranslation(kEraseNotConfirmed));
        return;
    }
    m_rows.presetErased(row);
    setRowText(row, GetPresetLabel(row));
}
