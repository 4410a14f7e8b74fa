#pragma once
// The cloud preset browser: four lists (Community, Factory, My Library, My
// Published) shown a page of 25 rows at a time, with paging, sorting, a
// search and filter strip, a reload button, and a loading, an empty and a
// failed view. The cloud client loads the pages on its own thread and tells
// the browser through presetListLoaded; every window change then happens in
// the handlers of queued events on the GUI thread.

#include "cloud/CloudListeners.h"
#include "cloud/FilterService.h"
#include "cloud/PublishData.h"
#include "cloud/ui/SearchPanelContainerDelegate.h"
#include "cloud/ui/webPresetCellDelegate.h"

#include <wx/animate.h>
#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PedalThumbnailSet;
class PublishPresetDialog;
class SearchFilterPanel;
class UserPanel;
class webPresetCell;
class wxFlexGridSizer;
class wxImage;
class wxtyChoice;
class wxtyFlatButton;
class wxtyImageButton;
class wxtyLoader;
class wxtyPanel;
class wxtyScrolledWindow;
class wxtyStaticText;
class wxtyTabButton;
class wxtyUsbDevice;
class WindowLifeline;

namespace WebPresetManager {
class Manager;
struct Preset;
}  // namespace WebPresetManager

// Queued to the browser from other threads and handled on the GUI thread.
// PAGES: client object the page labels (owned by the event), int the
// list's current page. LIST_LOADED: client data the Manager* (not owned).
// DEVICE_CHANGED: int the device's model number, -1 for none.
// RELOAD_PAGE: int the page to load. RUN: client object a callable run once.
wxDECLARE_EVENT(wxEVT_WEB_PRESET_PAGES, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_WEB_PRESET_LIST_LOADED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_WEB_PRESET_DEVICE_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_WEB_PRESET_RELOAD_PAGE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_WEB_PRESET_RUN, wxCommandEvent);

// The browser's colours for the light or dark appearance.
struct WebPresetPalette {
    explicit WebPresetPalette(bool dark = false);

    wxColour panel;  // main panel, unselected tabs; text of the selected tab and of the list window
    wxColour text;   // unselected tabs' text, "Sort:"; the selected tab and the separator line
    wxColour list;   // list window, loading and empty panels
    bool dark = false;
};

class WebPreset : public wxPanel,
                  public WebPresetManager::LoadingTaskListener,
                  public webPresetCellDelegate,
                  public FilterService::FilterDelegate,
                  public LoginDelegate,
                  public SearchPanelContainerDelegate {
public:
    enum {
        ID_COMMUNITY_TAB = 10060,
        ID_MY_PUBLISHED_TAB = 10061,
        ID_MY_LIBRARY_TAB = 10062,
        ID_FACTORY_TAB = 10063,
        ID_CANCEL_TEXT = 10067,
        ID_RELOAD_PAGE = 10078,  // "Reload" of the failed view
        ID_RELOAD_LIST = 10079,  // the toolbar's reload
        ID_FILTER_PANEL = 10101,
        ID_LIST_WINDOW = 10102,
        ID_FILTER = 10103,
        ID_PREVIOUS_PAGE = 10104,
        ID_LOADING_PANEL = 10106,
        ID_CLEAR_FILTER = 10107,
        ID_MAIN_PANEL = 10112,
        ID_PAGE_CHOICE = 10113,
        ID_NEXT_PAGE = 10114,
        ID_SORT_FIELD = 10116,
        ID_SORT_DIRECTION = 10117,
        ID_EMPTY_PANEL = 10000,
        ID_EMPTY_TEXT = 10015,
        ID_SORT_BAR = 10001,
        ID_SEARCH_PANEL = 2020,
        ID_LOADER = 2001,
        ID_CANCEL_TIMER = 40000,
    };
    static constexpr int kRows = 25;
    static constexpr int kCancelDelayMs = 2000;

    WebPreset();
    // `manager` null: the process-wide client.
    WebPreset(wxWindow* parent, wxWindowID id = 2011, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
              WebPresetManager::Manager* manager = nullptr);
    ~WebPreset() override;

    bool Create(wxWindow* parent, wxWindowID id = 2011, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                WebPresetManager::Manager* manager = nullptr);

    // GUI thread, for the owner.
    void ReloadPresets();
    void PostDeviceChanged();
    void UpdateAppearance(int dark);
    // Any thread: runs `f` once on the GUI thread.
    void RunOnGuiThread(const std::function<void()>& f);
    // The width a browser built into `parent` asks for, measured from its
    // texts in `parent` without making a window; for an owner that makes its
    // browser only once it is needed and lays out before.
    static int neededWidth(wxWindow& parent);

    // The row at `index`, the page's rows made first when they are not yet.
    webPresetCell* CellAt(int index);
    // Makes the page's rows when they are not yet; the first page loaded
    // does it too.
    void BuildRows();
    void ShowLoading(bool loading);
    void ShowLoadFailed();
    void ShowFilterPanel(bool show);

    // LoadingTaskListener: the loader thread, or the GUI thread for a cached page.
    void presetListLoaded(WebPresetManager::Manager* manager) override;
    void userLoaded(CreatorInfo* creator) override;
    // FilterDelegate (GUI thread).
    void filterChanged(bool active) override;
    // SearchPanelContainerDelegate (GUI thread).
    void listChanged(int list) override;

    // webPresetCellDelegate: the rows call these on the GUI thread
    // (WebPresetActions.cpp).
    void loadPreset(WebPresetManager::Preset* preset) override;
    void cellSelected(webPresetCell* cell) override;
    void unpublishPressed(webPresetCell* cell) override;
    void deletePressed(webPresetCell* cell) override;
    void publishPressed(WebPresetManager::Preset* preset, int index) override;
    void reservedAction() override;
    // May come from a client thread.
    void presetSavedToLibrary() override;
    void burnPreset(WebPresetManager::Preset* preset, int index) override;
    void editPreset(WebPresetManager::Preset* preset, webPresetCell* cell) override;

    // Any thread: after a preset went into the user's library (shows page 0
    // of My Library; `resetPages` also sends Community and My Published back
    // to their first page) or was published (shows page 0 of My Published).
    void presetLoaded(bool resetPages);
    void presetPublished();

    int currentListIndex() const { return currentList.load(); }
    bool isLoading() const;

    // Read by the loader thread as well as written on the GUI thread.
    std::atomic<int> currentList{0};
    std::atomic<bool> loadedOnce{false};
    // Written by the owner before PostDeviceChanged; not owned.
    wxtyUsbDevice* device = nullptr;
    // The page's rows: none until BuildRows, then kRows.
    std::vector<webPresetCell*> cells;
    bool rowsBuilt = false;
    webPresetCell* selectedCell = nullptr;
    WebPresetManager::Preset* selectedPreset = nullptr;
    std::unique_ptr<PedalThumbnailSet> thumbnails;
    WebPresetPalette palette;
    // Lent by the owner; not owned.
    PublishPresetDialog* publishDialog = nullptr;
    // Asked for the publish form when none was lent yet: an owner that makes
    // the form only once a row wants it. May be empty.
    std::function<PublishPresetDialog*()> publishDialogSource;
    UserPanel* userPanel = nullptr;
    // Called on the thread that fetched the file, with the file's local
    // path and the preset's name as they were when the burn was asked for.
    std::function<void(std::string path, std::string name)> burnHandler;
    std::function<void(bool)> editCompletion;
    std::function<void(orvel::cloud::PublishData)> editSubmit;

    // The controls, owned by the window tree.
    wxtyPanel* mainPanel = nullptr;
    std::array<wxtyTabButton*, 4> tabs{};  // by list index
    wxWindow* selectedTab = nullptr;
    wxtyPanel* separator = nullptr;
    wxtyImageButton* previousButton = nullptr;
    wxtyChoice* pageChoice = nullptr;
    wxtyImageButton* nextButton = nullptr;
    wxtyImageButton* filterButton = nullptr;
    wxtyImageButton* clearFilterButton = nullptr;
    wxtyImageButton* reloadButton = nullptr;
    wxtyPanel* filterPanel = nullptr;
    SearchFilterPanel* searchPanel = nullptr;
    wxtyPanel* loadingPanel = nullptr;
    wxtyLoader* loader = nullptr;
    wxtyStaticText* cancelText = nullptr;
    wxtyFlatButton* reloadPageButton = nullptr;
    wxtyScrolledWindow* listWindow = nullptr;
    wxFlexGridSizer* listSizer = nullptr;
    wxtyPanel* emptyPanel = nullptr;
    wxtyStaticText* emptyText = nullptr;
    wxtyPanel* sortBar = nullptr;
    wxtyStaticText* sortLabel = nullptr;
    wxtyImageButton* sortFieldButton = nullptr;
    wxtyImageButton* sortDirectionButton = nullptr;
    wxTimer cancelTimer;

private:
    void Init();
    void CreateControls();
    void CreateBusyControls();
    webPresetCell* newCell();
    PublishPresetDialog* publishForm();
    void LoadButtonImages();
    void ApplyColours();
    WebPresetManager::Manager& manager();
    void switchToList(int list);
    // The program's own moves to the first page of a list after a save or
    // a publish (WebPresetActions.cpp).
    void showFirstPageOf(int list);
    void switchToMyLibrary();
    void switchToMyPublished();
    void deselect();
    void enableRowButtons(bool enable);
    // A client thread, while the browser lives: the unpublish or delete of
    // the row's preset ended; `flag` is the preset's flag of that request.
    void removalEnded(bool removed, webPresetCell* cell, WebPresetManager::Preset* preset,
                      bool WebPresetManager::Preset::*flag);

    void OnCommunityClicked(wxCommandEvent& event);
    void OnFactoryClicked(wxCommandEvent& event);
    void OnMyLibraryClicked(wxCommandEvent& event);
    void OnMyPublishedClicked(wxCommandEvent& event);
    void OnPreviousPageClicked(wxCommandEvent& event);
    void OnPageChoice(wxCommandEvent& event);
    void OnNextPageClicked(wxCommandEvent& event);
    void OnFilterClicked(wxCommandEvent& event);
    void OnClearFilterClicked(wxCommandEvent& event);
    void OnReloadPageClicked(wxCommandEvent& event);
    void OnReloadListClicked(wxCommandEvent& event);
    void OnSortFieldClicked(wxCommandEvent& event);
    void OnSortDirectionClicked(wxCommandEvent& event);
    void OnListLoaded(wxCommandEvent& event);
    void OnPageLabels(wxCommandEvent& event);
    void OnDeviceChanged(wxCommandEvent& event);
    void OnReloadPage(wxCommandEvent& event);
    void OnRunOnGuiThread(wxCommandEvent& event);
    void OnCancelTimer(wxTimerEvent& event);
    void OnCancelLeftDown(wxMouseEvent& event);
    void OnCancelLeftUp(wxMouseEvent& event);

    WebPresetManager::Manager* m_manager = nullptr;
    std::vector<FilterService>* m_filters = nullptr;
    // Held by the continuations of the row actions, which end on client
    // threads, possibly after the browser has gone.
    std::shared_ptr<WindowLifeline> m_lifeline;
    // The sort images belong to the browser; the sort buttons only show them.
    std::array<std::unique_ptr<wxImage>, 4> m_sortImages;  // date, likes, ascending, descending
    wxAnimation m_animation;
    // UpdateAppearance has set the list window's style.
    bool m_appearanceApplied = false;

    wxDECLARE_DYNAMIC_CLASS(WebPreset);
    wxDECLARE_EVENT_TABLE();
};
