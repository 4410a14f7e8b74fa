/*
 * Runs the cloud preset browser: tabs pick one of four lists, a toolbar pages and filters it, a
 * sort bar orders it. A user action puts up the loader and asks the manager for a page. The answer
 * arrives in presetListLoaded, possibly on a loader thread, which queues first the page labels and
 * then the loaded notice; their handlers fill the rows or show the empty or failed state on the
 * GUI thread. currentList ties request and answer together, so it has to be set before a page is
 * asked for. Page numbers belong to the manager's lists and are copied out under each list's lock.
 */
#include "cloud/ui/WebPreset.h"

#include "base/Prompts.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/CloudDialogColours.h"
#include "cloud/ui/SearchFilterPanel.h"
#include "cloud/ui/UserPanel.h"
#include "cloud/ui/WindowLifeline.h"
#include "cloud/ui/webPresetCell.h"
#include "device/wxtyUsbDevice.h"
#include "ui/AppearanceManager.h"
#include "ui/DisplayFont.h"
#include "ui/OwnedRequestEvent.h"
#include "ui/PedalThumbnails.h"
#include "ui/ResourceImages.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyTabButton.h"

#include <wx/clntdata.h>
#include <wx/intl.h>
#include <wx/thread.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <utility>

// What they carry: PAGES a PageLabels as client object and the zero-based page as its int;
// LIST_LOADED the manager as plain client data, which the event does not own; DEVICE_CHANGED the
// device's model or -1; RELOAD_PAGE the page to load as its int; RUN a GuiCall.
wxDEFINE_EVENT(wxEVT_WEB_PRESET_PAGES, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_WEB_PRESET_LIST_LOADED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_WEB_PRESET_DEVICE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_WEB_PRESET_RELOAD_PAGE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_WEB_PRESET_RUN, wxCommandEvent);

namespace {

// Every handler that touches a window says so: a call from the loader thread
// would race the toolkit.
#define WEB_PRESET_ON_GUI_THREAD() wxASSERT_MSG(wxThread::IsMain(), "the cloud browser's windows off the GUI thread")

// These three are also the light palette, so controls created with them need recolouring only when
// the browser starts dark.
const wxColour kInitialPanel(128, 128, 128);
const wxColour kInitialText(255, 255, 255);
const wxColour kInitialList(216, 216, 216);

using orvel::cloud_colours::kCancelColour;
using orvel::cloud_colours::kCancelPressedColour;

// The list window's own style; a dark appearance drops the border and the
// light one brings it back, with the tab traversal a panel gets when created.
constexpr long kListWindowStyle = wxVSCROLL | wxBORDER_SUNKEN | wxALWAYS_SHOW_SB | wxCLIP_CHILDREN;
constexpr long kListWindowLightStyle = kListWindowStyle | wxTAB_TRAVERSAL;
// Shared by CreateControls and neededWidth, so that the predicted width and the created window
// agree.
constexpr int kListWindowWidth = 100;

// Resource states of loadResourceImage.
constexpr int kNormal = 0;
constexpr int kPressed = 2;
constexpr int kDisabled = 3;
constexpr int kHighlighted = 4;

// Indexes into m_sortImages; the order has to match the array filled in LoadButtonImages.
enum SortImage { kSortByDate = 0, kSortByLikes = 1, kSortAscending = 2, kSortDescending = 3 };

// The tabs from left to right: list index, label, window id, sort bar shown.
struct TabInfo {
    // Doubles as the index into the tabs array, so the code finds a list's tab by tabs[list],
    // whatever its place in the row.
    int list;
    // Kept untranslated; it is looked up when a tab is made or measured and so follows the
    // language set by then.
    const char* label;
    int id;
    bool sortBar;
    long style;
};
const TabInfo kTabs[] = {
    {WebPresetManager::communityList, "Community", WebPreset::ID_COMMUNITY_TAB, true, wxBORDER_NONE},
    {WebPresetManager::factoryList, "Factory", WebPreset::ID_FACTORY_TAB, false, 0},
    {WebPresetManager::myLibraryList, "My Library", WebPreset::ID_MY_LIBRARY_TAB, true, wxBORDER_NONE},
    {WebPresetManager::myPublishedList, "My Published", WebPreset::ID_MY_PUBLISHED_TAB, false, wxBORDER_NONE},
};

// A list without a tab gets no sort bar.
bool sortBarShownFor(int list) {
    for (const TabInfo& tab : kTabs) {
        if (tab.list == list) return tab.sortBar;
    }
    return false;
}

// What the queued events carry. The event owns it, so a panel destroyed
// with events still pending frees it too.
struct PageLabels final : public wxClientData {
    wxArrayString labels;
};
// Wraps a callable as a client object, so that an event can carry and own it.
struct GuiCall final : public wxClientData {
    explicit GuiCall(std::function<void()> f) : call(std::move(f)) {}
    // Emptied by OnRunOnGuiThread when it is run, which marks the call as done.
    std::function<void()> call;
};

// Made without a picture: the pictures depend on appearance and display scale and come from
// LoadButtonImages.
wxtyImageButton* imageButton(wxWindow* parent, int id, const wxSize& size) {
    auto* button = new wxtyImageButton(parent, id, wxNullBitmap, wxDefaultPosition, size, wxBORDER_NONE);
    button->SetBackgroundColour(kInitialPanel);
    return button;
}

wxtyPanel* plainPanel(wxWindow* parent, int id, const wxSize& size, long style, const wxColour& background) {
    auto* panel = new wxtyPanel(parent, id, wxDefaultPosition, size, style, "panel");
    panel->SetBackgroundColour(background);
    return panel;
}

// Normal picture, then the "Highlighted" variant as the pressed one and the
// "Disabled" variant as the disabled one.
void setPagingImages(wxtyImageButton* button, const wxString& name, double scale) {
    // release() gives the images up to the button. The true flag goes with that; the sort buttons
    // are passed false, because their images stay with m_sortImages.
    button->SetImage(loadResourceImage(name, "png", kNormal, scale).release(), true);
    button->SetPressedImage(loadResourceImage(name, "png", kHighlighted, scale).release());
    button->SetDisabledImage(loadResourceImage(name, "png", kDisabled, scale).release());
}

// Normal picture, the "Pressed" variant under the mouse, the "Highlighted"
// variant while pressed.
void setToggleImages(wxtyImageButton* button, const wxString& name, double scale) {
    button->SetImage(loadResourceImage(name, "png", kNormal, scale).release(), true);
    button->SetHighlightedImage(loadResourceImage(name, "png", kPressed, scale).release());
    button->SetPressedImage(loadResourceImage(name, "png", kHighlighted, scale).release());
}

wxString imageName(bool dark, const char* darkName, const char* lightName) {
    return dark ? wxString(darkName) : wxString(lightName);
}

}  // namespace

// The selected tab is drawn with text as its background and panel as its label colour, so the two
// have to stay readable either way round.
WebPresetPalette::WebPresetPalette(bool isDark) : dark(isDark) {
    if (isDark) {
        panel = wxColour(52, 52, 52);
        text = wxColour(174, 174, 174);
        list = wxColour(0, 0, 0);
    } else {
        panel = kInitialPanel;
        text = kInitialText;
        list = kInitialList;
    }
}

// Lets wxWidgets create the class by name through the default constructor; such a panel has no
// windows until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(WebPreset, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(WebPreset, wxPanel)
    EVT_BUTTON(WebPreset::ID_COMMUNITY_TAB, WebPreset::OnCommunityClicked)
    EVT_BUTTON(WebPreset::ID_FACTORY_TAB, WebPreset::OnFactoryClicked)
    EVT_BUTTON(WebPreset::ID_MY_LIBRARY_TAB, WebPreset::OnMyLibraryClicked)
    EVT_BUTTON(WebPreset::ID_MY_PUBLISHED_TAB, WebPreset::OnMyPublishedClicked)
    EVT_BUTTON(WebPreset::ID_PREVIOUS_PAGE, WebPreset::OnPreviousPageClicked)
    EVT_CHOICE(WebPreset::ID_PAGE_CHOICE, WebPreset::OnPageChoice)
    EVT_BUTTON(WebPreset::ID_NEXT_PAGE, WebPreset::OnNextPageClicked)
    EVT_BUTTON(WebPreset::ID_FILTER, WebPreset::OnFilterClicked)
    EVT_BUTTON(WebPreset::ID_CLEAR_FILTER, WebPreset::OnClearFilterClicked)
    EVT_BUTTON(WebPreset::ID_RELOAD_PAGE, WebPreset::OnReloadPageClicked)
    EVT_BUTTON(WebPreset::ID_RELOAD_LIST, WebPreset::OnReloadListClicked)
    EVT_BUTTON(WebPreset::ID_SORT_FIELD, WebPreset::OnSortFieldClicked)
    EVT_BUTTON(WebPreset::ID_SORT_DIRECTION, WebPreset::OnSortDirectionClicked)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_LIST_LOADED, WebPreset::OnListLoaded)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_PAGES, WebPreset::OnPageLabels)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_DEVICE_CHANGED, WebPreset::OnDeviceChanged)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_RELOAD_PAGE, WebPreset::OnReloadPage)
    EVT_COMMAND(wxID_ANY, wxEVT_WEB_PRESET_RUN, WebPreset::OnRunOnGuiThread)
wxEND_EVENT_TABLE();
// clang-format on

WebPreset::WebPreset() { Init(); }

// Init has to run before Create: once Create has registered the browser with the manager, an
// answer may read currentList from another thread.
WebPreset::WebPreset(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     WebPresetManager::Manager* manager) {
    Init();
    Create(parent, id, pos, size, style, manager);
}

// Cuts the outside callers off first, then takes back what the child windows borrow. The members
// are destroyed before the base class deletes the children, so a child still holding a member's
// picture or animation would be left with a dangling pointer.
WebPreset::~WebPreset() {
    // No continuation of a row action reaches the browser from here on.
    m_lifeline->release();
    // Null when the panel was made by the default constructor and Create never ran.
    if (m_manager != nullptr) {
        // Waits for a call to presetListLoaded that is running on the loader
        // thread; none comes after it.
        if (m_manager->listListener.load() == this) m_manager->setListListener(nullptr);
        if (m_filters != nullptr) {
            // A filter that has been given another delegate since keeps it; only those still
            // pointing here are cleared.
            for (FilterService& filter : *m_filters) {
                if (filter.delegate == this) filter.delegate = nullptr;
            }
        }
        // No queued creator load may call back a row that is going.
        m_manager->clearUserLoadListeners();
    }
    // The timer reports to this panel, so it must not fire while the panel is being taken down.
    cancelTimer.Stop();
    if (loader != nullptr) {
        loader->Stop();
        // The animation is a member and goes before the window tree does.
        loader->SetAnimation(nullptr);
    }
    // The sort images are ours: the buttons, destroyed later with the
    // window tree, must not delete them.
    if (sortFieldButton != nullptr) sortFieldButton->SetImage(nullptr, false);
    if (sortDirectionButton != nullptr) sortDirectionButton->SetImage(nullptr, false);
}

// The state both constructors start from. It also makes the lifeline, which the destructor
// releases without a null check, so no constructor may leave Init out.
void WebPreset::Init() {
    m_lifeline = WindowLifeline::create(this);
    currentList = WebPresetManager::communityList;
    loadedOnce = false;
    device = nullptr;
    cells.clear();
    selectedCell = nullptr;
    selectedPreset = nullptr;
    palette = WebPresetPalette(false);
}

// Registers with the manager before a window exists. That works because filterChanged returns
// while the clear button is missing, and presetListLoaded touches no window but queues events,
// which are handled once the GUI thread is back in its event loop. If the base class fails to
// create the window, false is returned and the registrations stay until the destructor undoes
// them.
bool WebPreset::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       WebPresetManager::Manager* manager) {
    m_manager = manager != nullptr ? manager : &WebPresetManager::Manager::getInstance();
    // The filters live in the manager's loader, one per list and indexed by the list's number; the
    // browser only borrows them.
    m_filters = &m_manager->loader().filters;
    for (FilterService& filter : *m_filters) {
        filter.delegate = this;
    }
    m_manager->setListListener(this);

    SetExtraStyle(0);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
    CreateControls();
    if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

WebPresetManager::Manager& WebPreset::manager() { return *m_manager; }

// There is no separate flag: a running loader animation is the loading state. Whoever starts or
// stops the loader therefore also decides whether switchToList accepts a click.
bool WebPreset::isLoading() const { return loader != nullptr && loader->IsRunning(); }

// Builds the window tree from top to bottom and then finishes it in a fixed order: the palette is
// read by CreateBusyControls, which also needs the loading panel's sizer and the list window, and
// LoadButtonImages needs every button as well as the filter panel.
void WebPreset::CreateControls() {
    // The main panel is stretched over the whole area without a margin and covers this colour.
    SetBackgroundColour(wxColour(128, 255, 255));
    auto* panelSizer = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(panelSizer);

    mainPanel = plainPanel(this, ID_MAIN_PANEL, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, kInitialPanel);
    panelSizer->Add(mainPanel, 1, wxEXPAND | wxALL, 0);
    auto* mainSizer = new wxtyFlexGridSizer(5, 1, 0, 0);
    mainPanel->SetSizer(mainSizer);

    // Row 0: the tabs.
    auto* tabSizer = new wxtyBoxSizer(wxHORIZONTAL);
    mainSizer->Add(tabSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2);
    for (const TabInfo& info : kTabs) {
        auto* tab = new wxtyTabButton(mainPanel, info.id, wxGetTranslation(info.label), wxDefaultPosition,
                                      wxSize(-1, 25), info.style);
        tab->SetFont(orvel::displayFont(12));
        // Community is drawn as selected because Init makes it the current list; the two have to
        // agree.
        const bool selected = info.list == WebPresetManager::communityList;
        tab->SetBackgroundColour(selected ? kInitialText : kInitialPanel);
        tab->SetForegroundColour(selected ? kInitialPanel : kInitialText);
        tabSizer->Add(tab, 1, wxALIGN_CENTER_VERTICAL | wxALL, 0);
        // Stored by list number, not by position in the row.
        tabs[static_cast<std::size_t>(info.list)] = tab;
    }

    // Row 1: the separator line.
    separator = plainPanel(mainPanel, 5105, wxSize(-1, 1), wxBORDER_NONE, kInitialText);
    mainSizer->Add(separator, 0, wxEXPAND | wxALL, 0);

    // Row 2: the toolbar.
    auto* toolbar = new wxtyFlexGridSizer(1, 12, 0, 0);
    mainSizer->Add(toolbar, 0, wxEXPAND | wxALL, 5);
    const long centre = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL;
    previousButton = imageButton(mainPanel, ID_PREVIOUS_PAGE, wxSize(25, 25));
    // Paging stays off until a loaded page shows whether there are neighbours.
    previousButton->Enable(false);
    toolbar->Add(previousButton, 0, centre | wxTOP | wxBOTTOM, 5);
    pageChoice = new wxtyChoice(mainPanel, ID_PAGE_CHOICE, wxDefaultPosition, wxSize(80, -1), wxArrayString(), 0,
                                wxDefaultValidator, "choice");
    toolbar->Add(pageChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    nextButton = imageButton(mainPanel, ID_NEXT_PAGE, wxSize(25, 25));
    nextButton->Enable(false);
    toolbar->Add(nextButton, 0, centre | wxTOP | wxBOTTOM, 5);
    toolbar->Add(0, 0, 0, centre | wxTOP | wxBOTTOM | wxLEFT, 2);
    filterButton = imageButton(mainPanel, ID_FILTER, wxSize(64, 25));
    toolbar->Add(filterButton, 0, centre | wxTOP | wxBOTTOM, 5);
    clearFilterButton = imageButton(mainPanel, ID_CLEAR_FILTER, wxSize(56, 25));
    clearFilterButton->Hide();
    toolbar->Add(clearFilterButton, 0, centre | wxALL, 5);
    // An empty cell at column 6, counted from 0: previous, choice, next, spacer, filter and clear
    // take 0 to 5. As the growable column it swallows the spare width and pushes the reload button
    // to the right edge. A control added before it shifts the number given to AddGrowableCol.
    toolbar->Add(0, 0, 0, 0, 0);
    reloadButton = imageButton(mainPanel, ID_RELOAD_LIST, wxSize(25, 25));
    toolbar->Add(reloadButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxTOP | wxBOTTOM, 5);
    toolbar->AddGrowableCol(6);

    // Row 3: filter panel, loading panel, list window, empty panel.
    auto* content = new wxtyFlexGridSizer(4, 1, 0, 0);
    mainSizer->Add(content, 1, wxEXPAND | wxALL, 0);

    filterPanel = new wxtyPanel(mainPanel, ID_FILTER_PANEL, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
    // Opened and closed through ShowFilterPanel, which keeps the filter button's picture in step.
    filterPanel->Hide();
    auto* filterSizer = new wxtyFlexGridSizer(4, 1, 0, 0);
    filterPanel->SetSizer(filterSizer);
    searchPanel =
        new SearchFilterPanel(filterPanel, ID_SEARCH_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, m_manager);
    searchPanel->container = this;
    filterSizer->Add(searchPanel, 1, wxEXPAND | wxALL, 0);
    for (int row = 0; row < 4; ++row) filterSizer->AddGrowableRow(static_cast<std::size_t>(row));
    filterSizer->AddGrowableCol(0);
    content->Add(filterPanel, 1, wxEXPAND | wxALL, 0);

    loadingPanel =
        plainPanel(mainPanel, ID_LOADING_PANEL, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, kInitialList);
    loadingPanel->Hide();
    // Row 0 takes the loader with its Cancel text and row 1 the Reload button; CreateBusyControls
    // adds both.
    auto* loadingSizer = new wxtyFlexGridSizer(2, 1, 0, 0);
    loadingSizer->AddGrowableRow(0);
    loadingSizer->AddGrowableRow(1);
    loadingSizer->AddGrowableCol(0);
    loadingPanel->SetSizer(loadingSizer);
    content->Add(loadingPanel, 1, wxEXPAND | wxALL, 0);

    listWindow = new wxtyScrolledWindow(mainPanel, ID_LIST_WINDOW, wxDefaultPosition, wxSize(kListWindowWidth, -1),
                                        kListWindowStyle, "scrolledWindow");
    listWindow->SetBackgroundColour(kInitialList);
    listWindow->SetScrollRate(10, 10);
    // Room for a page's 25 rows and the closing spacer.
    listSizer = new wxtyFlexGridSizer(26, 1, 0, 0);
    listSizer->AddGrowableCol(0);
    listWindow->SetSizer(listSizer);
    content->Add(listWindow, 1, wxEXPAND | wxALL, 0);

    emptyPanel = plainPanel(mainPanel, ID_EMPTY_PANEL, wxDefaultSize, wxBORDER_THEME | wxTAB_TRAVERSAL, kInitialList);
    emptyPanel->Hide();
    auto* emptySizer = new wxtyFlexGridSizer(1, 1, 0, 0);
    emptySizer->AddGrowableRow(0);
    emptySizer->AddGrowableCol(0);
    emptyPanel->SetSizer(emptySizer);
    emptyText = new wxtyStaticText(emptyPanel, ID_EMPTY_TEXT, wxGetTranslation("No presets found"), wxDefaultPosition,
                                   wxDefaultSize, 0, "staticText");
    emptyText->SetForegroundColour(kInitialPanel);
    emptyText->SetBackgroundColour(kInitialList);
    emptyText->SetFont(orvel::displayFont(12));
    emptySizer->Add(emptyText, 0, centre | wxALL, 5);
    content->Add(emptyPanel, 1, wxEXPAND | wxALL, 0);

    // Rows 1 to 3 are the loading panel, the list window and the empty panel. One of them is shown
    // at a time and a hidden one takes no room, so the shown one fills the area. The filter panel
    // in row 0 keeps its own height and takes it from them when it opens.
    content->AddGrowableRow(1);
    content->AddGrowableRow(2);
    content->AddGrowableRow(3);
    content->AddGrowableCol(0);

    // Row 4: the sort bar.
    sortBar = plainPanel(mainPanel, ID_SORT_BAR, wxSize(-1, 32), wxTAB_TRAVERSAL, kInitialPanel);
    mainSizer->Add(sortBar, 0, wxEXPAND | wxALIGN_BOTTOM | wxALL, 0);
    auto* sortSizer = new wxtyFlexGridSizer(1, 4, 0, 0);
    sortBar->SetSizer(sortSizer);
    // Column 0 holds nothing but this spacer and grows, which keeps the label and the sort buttons
    // at the right.
    sortSizer->Add(0, 5, 1, wxEXPAND | wxALL, 0);
    sortLabel = new wxtyStaticText(sortBar, ID_EMPTY_TEXT, wxGetTranslation("Sort:"), wxDefaultPosition, wxDefaultSize,
                                   0, "staticText");
    sortLabel->SetForegroundColour(kInitialText);
    sortSizer->Add(sortLabel, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 0);
    sortFieldButton = imageButton(sortBar, ID_SORT_FIELD, wxSize(72, 22));
    sortSizer->Add(sortFieldButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);
    sortDirectionButton = imageButton(sortBar, ID_SORT_DIRECTION, wxSize(22, 22));
    sortSizer->Add(sortDirectionButton, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxRIGHT, 5);
    sortSizer->AddGrowableRow(0);
    sortSizer->AddGrowableCol(0);

    // The content row takes the spare height; tabs, toolbar and sort bar keep theirs.
    mainSizer->AddGrowableRow(3);
    mainSizer->AddGrowableCol(0);

    // The rows come with the first page that needs them (BuildRows).
    listSizer->Add(5, 5, 0, wxEXPAND | wxTOP, 0);

    // Has to be known before CreateBusyControls, which picks the loader's background from it.
    palette = WebPresetPalette(AppearanceManager::getInstance().isDarkMode());

    CreateBusyControls();

    // Set before ApplyColours, which first paints the tabs as unselected and then inverts this
    // one.
    selectedTab = tabs[WebPresetManager::communityList];
    // The light colours are those set above; a dark start recolours.
    if (palette.dark) ApplyColours();
    LoadButtonImages();
}

int WebPreset::neededWidth(wxWindow& parent) {
    // What CreateControls lays out, from the texts' widths and the fixed
    // sizes, without making a window. The four tabs share their row evenly,
    // so the widest label, in the tabs' font and padding, sets the row; the
    // toolbar holds its fixed buttons and the page choice at its set width
    // (the clear-filter button is hidden); the sort bar its fixed buttons
    // after the label; the list window keeps its width.
    constexpr int kTabPadding = 6;  // wxtyTabButton's label padding, each side
    const wxFont tabFont = orvel::displayFont(12);
    int widestTab = 0;
    for (const TabInfo& info : kTabs) {
        wxArrayString label;
        label.Add(wxGetTranslation(info.label));
        widestTab = std::max(widestTab, orvel::fit::textBlockSize(parent, label, wxSize(kTabPadding, 0), tabFont).x);
    }
    // Four equal tabs and the row's margin of 2 on either side: a widest label block of 80 gives 4
    // * 80 + 4 = 324.
    const int tabRow = static_cast<int>(std::size(kTabs)) * widestTab + 2 * 2;
    constexpr int kPageChoiceWidth = 80;
    // In order: previous, the choice with its margins, next, the spacer, filter, reload and the
    // toolbar's own margins. That is 25 + 90 + 25 + 2 + 64 + 25 + 10 = 241, and it has to be
    // changed together with the toolbar in CreateControls.
    const int toolbar = 25 + (kPageChoiceWidth + 2 * 5) + 25 + 2 + 64 + 25 + 2 * 5;
    wxArrayString sortLabel;
    sortLabel.Add(wxGetTranslation("Sort:"));
    // The label, the field button with its margins (82) and the direction button with its right
    // margin (27): a label 30 wide gives 139.
    const int sortBar = orvel::fit::textBlockSize(parent, sortLabel, wxSize()).x + (72 + 2 * 5) + (22 + 5);
    return std::max({tabRow, toolbar, sortBar, kListWindowWidth});
}

// Builds the rows if need be and returns the one asked for. An index outside them makes a further
// cell, which is added to cells but not placed in listSizer: with 25 rows, CellAt(30) returns the
// new cells[25].
webPresetCell* WebPreset::CellAt(int index) {
    BuildRows();
    if (index >= 0 && static_cast<std::size_t>(index) < cells.size()) return cells[static_cast<std::size_t>(index)];
    return newCell();
}

// The list window owns the cell as its parent; cells holds a plain pointer. Placing it in the
// sizer and setting its appearance are left to the caller.
webPresetCell* WebPreset::newCell() {
    auto* cell =
        new webPresetCell(listWindow, wxID_ANY, wxDefaultPosition, wxSize(-1, 150), wxTAB_TRAVERSAL, m_manager);
    cells.push_back(cell);
    return cell;
}

// Runs its body once; later pages reuse the same rows, and OnListLoaded just hides, shows and
// refills them. Callers may therefore call it freely before they touch cells.
void WebPreset::BuildRows() {
    WEB_PRESET_ON_GUI_THREAD();
    if (rowsBuilt) return;
    rowsBuilt = true;
    // A page's 25 rows, each with its texts, buttons and pictures, are most
    // of what the browser costs to build; nobody sees them before a page
    // has loaded, so they are made then, in the browser's appearance of that
    // moment, hidden until a page fills them.
    thumbnails = std::make_unique<PedalThumbnailSet>(static_cast<float>(GetContentScaleFactor()));
    // The toolkit gives a window tab traversal when it gets children that
    // take the focus; the rows used to come before the appearance set the
    // list window's style, so that style stays as the appearance left it.
    const long listStyle = listWindow->GetWindowStyleFlag();
    // Inserting at index keeps a cell's position in the sizer equal to its place in cells and
    // leaves the spacer last.
    for (int index = 0; index < kRows; ++index) {
        webPresetCell* cell = newCell();
        // UpdateAppearance reaches only cells that exist, so a row made later has to take over the
        // current appearance here.
        cell->SetAppearance(palette.dark ? 1 : 0);
        cell->ApplyColours();
        cell->ReloadButtonImages();
        // Before the closing spacer, in the rows' order.
        listSizer->Insert(static_cast<std::size_t>(index), cell, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
        cell->Hide();
        // One set of thumbnails serves all the rows.
        cell->thumbnails = thumbnails.get();
    }
    // As the pane's own pass fitted the browser it holds: every control of
    // a row as large as its content needs on this platform.
    orvel::fit::growToContent(*listWindow);
    // Without an earlier UpdateAppearance there is no style to bring back, and the window keeps
    // what its new children gave it.
    if (m_appearanceApplied) listWindow->SetWindowStyleFlag(listStyle);
}

// Fills the loading panel: loader and Cancel text share row 0, the Reload button sits in row 1.
// ShowLoading, ShowLoadFailed and the cancel timer then decide which of them is visible.
void WebPreset::CreateBusyControls() {
    const wxColour background = palette.dark ? wxColour(52, 52, 52) : kInitialList;
    const wxColour foreground = kCancelColour;

    loader = new wxtyLoader(loadingPanel, ID_LOADER, wxDefaultPosition, wxSize(50, 50), wxBORDER_NONE);
    // Plays from the last frame backwards.
    loader->m_reverse = true;
    m_animation = loadLoaderAnimation();
    // Passed by address, so m_animation has to outlive the loader's use of it; the destructor
    // takes it back.
    loader->SetAnimation(&m_animation);
    loader->SetBackgroundColour(background);

    cancelText = new wxtyStaticText(loadingPanel, ID_CANCEL_TEXT, wxGetTranslation("Cancel"), wxDefaultPosition,
                                    wxSize(56, 25), wxALIGN_CENTRE_HORIZONTAL, "staticText");
    cancelText->SetFont(orvel::displayFont(12));
    cancelText->SetForegroundColour(foreground);
    // Appears when the cancel timer fires, so a quick load never offers it.
    cancelText->Hide();

    const long centre = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL;
    auto* busyGrid = new wxtyFlexGridSizer(2, 1, 0, 0);
    busyGrid->Add(loader, 0, centre | wxALL, 0);
    busyGrid->Add(cancelText, 0, centre | wxALL, 5);
    loadingPanel->GetSizer()->Add(busyGrid, 0, centre | wxALL, 0);

    reloadPageButton = new wxtyFlatButton(loadingPanel, ID_RELOAD_PAGE, wxGetTranslation("Reload"), wxDefaultPosition,
                                          wxSize(56, 25), 0);
    reloadPageButton->SetFont(orvel::displayFont(12));
    reloadPageButton->SetForegroundColour(foreground);
    reloadPageButton->Hide();
    loadingPanel->GetSizer()->Add(reloadPageButton, 0, centre | wxALL, 0);

    // The timer sends its event to this panel under this id; the Bind below has to name the same
    // id to receive it.
    cancelTimer.SetOwner(this, ID_CANCEL_TIMER);
    Bind(wxEVT_TIMER, &WebPreset::OnCancelTimer, this, ID_CANCEL_TIMER);
    // A static text sends no button event, so the click is put together from the mouse: down shows
    // the pressed colour, up restores it and cancels.
    cancelText->Bind(wxEVT_LEFT_DOWN, &WebPreset::OnCancelLeftDown, this);
    cancelText->Bind(wxEVT_LEFT_UP, &WebPreset::OnCancelLeftUp, this);

    // Sideways scrolling repaints the whole window.
    listWindow->EnableScrolling(false, true);
}

// Loads the pictures for the current palette and display scale, at creation and again after an
// appearance change. It reads the filter panel and the loader's sort settings, so the buttons come
// out showing the state they had.
void WebPreset::LoadButtonImages() {
    const bool dark = palette.dark;
    const double scale = GetContentScaleFactor();

    setPagingImages(reloadButton, imageName(dark, "DarkMode/Buttons/ReloadButton", "Buttons/ReloadButton"), scale);
    setPagingImages(previousButton, imageName(dark, "DarkMode/Buttons/PreviousButton", "Buttons/PreviousButton"),
                    scale);
    setPagingImages(nextButton, imageName(dark, "DarkMode/Buttons/NextButton", "Buttons/NextButton"), scale);
    setToggleImages(clearFilterButton, imageName(dark, "DarkMode/Buttons/ClearButton", "Buttons/ClearButton"), scale);
    // An open filter panel goes with the other filter picture, by the same rule as in
    // ShowFilterPanel.
    const bool filterOpen = filterPanel != nullptr && filterPanel->IsShown();
    setToggleImages(filterButton,
                    filterOpen ? imageName(dark, "DarkMode/Buttons/FilterButtonDisable", "Buttons/FilterButtonDisable")
                               : imageName(dark, "DarkMode/Buttons/FilterButton", "Buttons/FilterButton"),
                    scale);

    // The order is that of SortImage: date, likes, ascending, descending.
    std::array<std::unique_ptr<wxImage>, 4> images = {
        loadResourceImage(imageName(dark, "DarkMode/Buttons/DateSortButton_osx", "filterButtons/DateSortButton_osx"),
                          "png", kNormal, scale),
        loadResourceImage(
            imageName(dark, "DarkMode/Buttons/FavoriteSortButton_osx", "filterButtons/FavoriteSortButton_osx"), "png",
            kNormal, scale),
        loadResourceImage(imageName(dark, "DarkMode/Buttons/SortAscendingButton", "filterButtons/SortAscendingButton"),
                          "png", kNormal, scale),
        loadResourceImage(
            imageName(dark, "DarkMode/Buttons/SortDescendingButton", "filterButtons/SortDescendingButton"), "png",
            kNormal, scale),
    };
    // The loader's settings decide the pictures. A sortByLikes of 1 picks image 1 and anything
    // else image 0; a sortDescending of 1 picks image 3 and anything else image 2.
    const WebPresetManager::ListLoader& pages = manager().loader();
    // The buttons take the new pictures before the old ones go.
    sortFieldButton->SetImage(images[pages.sortByLikes.load() == 1 ? kSortByLikes : kSortByDate].get(), false);
    sortDirectionButton->SetImage(images[pages.sortDescending.load() == 1 ? kSortDescending : kSortAscending].get(),
                                  false);
    // The move frees the previous set, which no button uses any more.
    m_sortImages = std::move(images);
}

// Needs the controls and the palette in place. It repaints nothing by itself; UpdateAppearance
// refreshes the panel afterwards.
void WebPreset::ApplyColours() {
    listWindow->SetBackgroundColour(palette.list);
    listWindow->SetForegroundColour(palette.panel);
    mainPanel->SetBackgroundColour(palette.panel);
    filterButton->SetBackgroundColour(palette.panel);
    separator->SetBackgroundColour(palette.text);
    sortBar->SetBackgroundColour(palette.panel);
    searchPanel->UpdateAppearance(palette.dark ? 1 : 0);
    sortLabel->SetForegroundColour(palette.text);
    // The tabs are first set as unselected, then the selected one gets the two colours swapped.
    // The other way round, the loop would wipe out the selection.
    for (wxtyTabButton* tab : tabs) {
        tab->SetBackgroundColour(palette.panel);
        tab->SetForegroundColour(palette.text);
    }
    if (selectedTab != nullptr) {
        selectedTab->SetBackgroundColour(palette.text);
        selectedTab->SetForegroundColour(palette.panel);
    }
    loadingPanel->SetBackgroundColour(palette.list);
    emptyPanel->SetBackgroundColour(palette.list);
    emptyText->SetBackgroundColour(palette.list);
}

// Any value but 0 means dark. The palette is replaced first, because colours, pictures and rows
// are all derived from it.
void WebPreset::UpdateAppearance(int dark) {
    WEB_PRESET_ON_GUI_THREAD();
    palette = WebPresetPalette(dark != 0);
    // Tells BuildRows that the list window's style now comes from the appearance and has to
    // survive the creation of the rows.
    m_appearanceApplied = true;
    listWindow->SetWindowStyleFlag(palette.dark ? static_cast<long>(wxBORDER_NONE) : kListWindowLightStyle);
    ApplyColours();
    LoadButtonImages();
    // Empty before the rows are built; BuildRows then applies the palette itself.
    for (webPresetCell* cell : cells) {
        cell->SetAppearance(palette.dark ? 1 : 0);
        cell->ApplyColours();
        cell->ReloadButtonImages();
    }
    Refresh();
}

// Swaps the list window for the loading panel or back, and clears what an earlier result left
// behind, such as the empty panel, the Reload button or the Cancel text. It asks for no page; the
// caller does.
void WebPreset::ShowLoading(bool loading) {
    WEB_PRESET_ON_GUI_THREAD();
    emptyPanel->Hide();
    listWindow->Show(!loading);
    loadingPanel->Show(loading);
    reloadPageButton->Hide();

    for (wxWindow* control :
         std::initializer_list<wxWindow*>{pageChoice, nextButton, previousButton, filterButton, clearFilterButton,
                                          sortFieldButton, sortDirectionButton}) {
        // Ending the loading enables the paging buttons whatever the page is; OnListLoaded
        // corrects them afterwards, so it has to call this first.
        control->Enable(!loading);
    }

    cancelText->Hide();
    if (loading) {
        // ShowLoadFailed hides the loader, so it has to be shown again before it runs.
        loader->Show();
        loader->Start();
        // A new request starts the delay afresh, so Cancel appears that long after the latest one.
        cancelTimer.StartOnce(kCancelDelayMs);
    } else {
        loader->Stop();
        cancelTimer.Stop();
    }
    // The panels share one sizer, and a shown or hidden one changes the room of the rest.
    loadingPanel->GetContainingSizer()->Layout();
    loader->Refresh();
}

// Leaves the loading panel up, with the Reload button in place of the loader. Stopping the loader
// also makes isLoading false, so the tabs answer again and the user can go to another list.
void WebPreset::ShowLoadFailed() {
    WEB_PRESET_ON_GUI_THREAD();
    pageChoice->Enable(true);
    // Only where a neighbour page exists: the page stays within the list.
    int page = 0;
    int pageCount = 0;
    {
        const WebPresetManager::PresetList& list = manager().presetList(currentList);
        // Both numbers are copied under one lock, so they belong to the same moment; the windows
        // are touched after it is released.
        std::lock_guard<std::mutex> lock(list.lock);
        page = list.currentPage;
        pageCount = list.pageCount;
    }
    // Pages count from 0: on page 0 of 3, Previous is off and Next on, since 0 < 2. With no pages
    // both are off, since 0 < -1 is false.
    previousButton->Enable(page > 0);
    nextButton->Enable(page < pageCount - 1);
    filterButton->Enable(true);
    clearFilterButton->Enable(true);
    emptyPanel->Hide();
    reloadPageButton->Show();
    loader->Stop();
    loader->Hide();
    cancelTimer.Stop();
    cancelText->Hide();
    loadingPanel->GetContainingSizer()->Layout();
    loader->Refresh();
}

void WebPreset::ShowFilterPanel(bool show) {
    WEB_PRESET_ON_GUI_THREAD();
    filterPanel->Show(show);
    // The enclosing sizer has to be laid out anew, because the panel takes its height from the
    // list below or gives it back.
    filterPanel->GetContainingSizer()->Layout();
    Refresh();
    const bool dark = palette.dark;
    setToggleImages(filterButton,
                    show ? imageName(dark, "DarkMode/Buttons/FilterButtonDisable", "Buttons/FilterButtonDisable")
                         : imageName(dark, "DarkMode/Buttons/FilterButton", "Buttons/FilterButton"),
                    GetContentScaleFactor());
}

// Loads the first page of the current list without resetting the list, unlike OnReloadListClicked.
void WebPreset::ReloadPresets() {
    WEB_PRESET_ON_GUI_THREAD();
    manager().loadPage(0, currentList);
    ShowLoading(true);
}

// Does nothing until a load has been answered, as there is no filled row to lay out again. The int
// is the model, or -1 without a device; OnDeviceChanged does not read it and goes by device.
void WebPreset::PostDeviceChanged() {
    if (!loadedOnce) return;
    auto* event = new wxCommandEvent(wxEVT_WEB_PRESET_DEVICE_CHANGED, GetId());
    event->SetInt(device != nullptr ? device->m_model.load() : -1);
    QueueEvent(event);
}

// Queues the call even when made on the GUI thread, so f runs after the current handler has
// returned and must not refer to the caller's locals.
void WebPreset::RunOnGuiThread(const std::function<void()>& f) {
    QueueEvent(new OwnedRequestEvent(wxEVT_WEB_PRESET_RUN, GetId(), std::make_shared<GuiCall>(f)));
}

// Any thread: reads the list's counters and queues; never a window.
void WebPreset::presetListLoaded(WebPresetManager::Manager* loaded) {
    // A null manager stands for a failed connection. The message box belongs to the GUI thread,
    // hence the queued call.
    if (loaded == nullptr) {
        RunOnGuiThread(
            [] { orvel::prompter().message(_("Can't connect to server"), _("Connection problem"), wxOK | wxCENTRE); });
        return;
    }
    loadedOnce = true;
    // Read once, so that the labels and the page number come from the same list even if the tab
    // changes meanwhile.
    const int list = currentList.load();
    auto labels = std::make_shared<PageLabels>();
    int page = 0;
    {
        const WebPresetManager::PresetList& presets = loaded->presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        // Rounded up so that a partly filled last page counts: 51 presets at 25 a page give 2.04
        // and so 3 pages. A page size of 0 is taken as 1 to avoid dividing by zero, and a total of
        // 0 gives no labels.
        const int pages =
            static_cast<int>(std::ceil(static_cast<double>(presets.totalCount) / std::max(presets.pageSize, 1)));
        for (int number = 1; number <= pages; ++number) {
            labels->labels.Add(wxString::Format("Page %d", number));
        }
        // Counts from 0 while the labels count from 1: page 2 is "Page 3".
        page = presets.currentPage;
    }
    auto* pagesEvent = new OwnedRequestEvent(wxEVT_WEB_PRESET_PAGES, wxID_ANY, std::move(labels));
    pagesEvent->SetInt(page);
    // Queued ahead of the loaded notice, so the choice has its new labels by the time OnListLoaded
    // enables it.
    QueueEvent(pagesEvent);
    auto* loadedEvent = new wxCommandEvent(wxEVT_WEB_PRESET_LIST_LOADED, wxID_ANY);
    loadedEvent->SetClientData(loaded);
    QueueEvent(loadedEvent);
}

// Nothing to do for the browser itself; the rows are the ones called back about creators.
void WebPreset::userLoaded(CreatorInfo* /*creator*/) {}

// Called by a filter when it is set or reset. It closes the filter panel in either case and shows
// the loader, but asks for no page; that stays with whoever changed the filter, as in
// OnClearFilterClicked.
void WebPreset::filterChanged(bool active) {
    WEB_PRESET_ON_GUI_THREAD();
    if (clearFilterButton == nullptr) return;  // not created yet
    clearFilterButton->Show(active);
    ShowFilterPanel(false);
    clearFilterButton->GetContainingSizer()->Layout();
    Layout();
    ShowLoading(true);
}

// Starts the given list over: it is reset before its first page is requested. currentList is left
// alone.
void WebPreset::listChanged(int list) {
    WEB_PRESET_ON_GUI_THREAD();
    ShowLoading(true);
    manager().resetList(list, true);
    manager().loadPage(0, list);
}

// Ignored while a page is loading or when the list is already shown. Otherwise it moves the
// selection to the new tab and goes back to the page that list was last on, not to its first.
void WebPreset::switchToList(int list) {
    WEB_PRESET_ON_GUI_THREAD();
    if (isLoading() || currentList == list) return;
    sortBar->Show(sortBarShownFor(list));
    mainPanel->Layout();
    ShowLoading(true);

    wxWindow* tab = tabs[static_cast<std::size_t>(list)];
    if (selectedTab != nullptr) {
        selectedTab->SetBackgroundColour(palette.panel);
        selectedTab->SetForegroundColour(palette.text);
        selectedTab->Refresh();
    }
    tab->SetBackgroundColour(palette.text);
    tab->SetForegroundColour(palette.panel);
    tab->Refresh();
    selectedTab = tab;
    // Has to precede loadPage: presetListLoaded takes the list from here, and the answer may come
    // from another thread at any time after the request.
    currentList = list;

    int page = 0;
    {
        const WebPresetManager::PresetList& presets = manager().presetList(list);
        std::lock_guard<std::mutex> lock(presets.lock);
        page = presets.currentPage;
    }
    manager().loadPage(page, list);

    // Each list has its own filter, so the search panel and the clear button are switched to the
    // new list's state.
    searchPanel->ShowListFilter(list);
    clearFilterButton->Show(searchPanel->IsFilterActive());
    clearFilterButton->GetContainingSizer()->Layout();
}

// Selects the tab and shows the loader, but requests nothing itself, so the page has to be loaded
// elsewhere. Unlike switchToList it works while another load is running.
void WebPreset::showFirstPageOf(int list) {
    WEB_PRESET_ON_GUI_THREAD();
    for (wxtyTabButton* tab : tabs) {
        const bool shown = tab == tabs[static_cast<std::size_t>(list)];
        tab->SetBackgroundColour(shown ? palette.text : palette.panel);
        tab->SetForegroundColour(shown ? palette.panel : palette.text);
        tab->Refresh();
    }
    ShowLoading(true);
    // As a click on the tab shows the list.
    sortBar->Show(sortBarShownFor(list));
    currentList = list;
    selectedTab = tabs[static_cast<std::size_t>(list)];
    mainPanel->Layout();
}

void WebPreset::OnCommunityClicked(wxCommandEvent&) { switchToList(WebPresetManager::communityList); }
void WebPreset::OnFactoryClicked(wxCommandEvent&) { switchToList(WebPresetManager::factoryList); }
void WebPreset::OnMyLibraryClicked(wxCommandEvent&) { switchToList(WebPresetManager::myLibraryList); }
void WebPreset::OnMyPublishedClicked(wxCommandEvent&) { switchToList(WebPresetManager::myPublishedList); }

void WebPreset::OnPreviousPageClicked(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    int page = 0;
    {
        const WebPresetManager::PresetList& list = manager().presetList(currentList);
        std::lock_guard<std::mutex> lock(list.lock);
        page = list.currentPage;
    }
    // Checked against the list itself, since its page may have changed after the button was last
    // enabled.
    if (page <= 0) return;
    manager().loadPage(page - 1, currentList);
    ShowLoading(true);
}

void WebPreset::OnNextPageClicked(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    int page = 0;
    int pageCount = 0;
    {
        const WebPresetManager::PresetList& list = manager().presetList(currentList);
        std::lock_guard<std::mutex> lock(list.lock);
        page = list.currentPage;
        pageCount = list.pageCount;
    }
    // Stops at the last page: with 3 pages, page 2 is not below 3 - 1. An empty list stops here
    // too, since 0 >= -1.
    if (page >= pageCount - 1) return;
    manager().loadPage(page + 1, currentList);
    ShowLoading(true);
}

void WebPreset::OnPageChoice(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    // The entry's position is the zero-based page that loadPage takes: "Page 3" is entry 2.
    const int page = pageChoice->GetSelection();
    if (page == wxNOT_FOUND) return;
    manager().loadPage(page, currentList);
    ShowLoading(true);
}

void WebPreset::OnFilterClicked(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    ShowFilterPanel(!filterPanel->IsShown());
}

void WebPreset::OnClearFilterClicked(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    const int list = currentList;
    // Tells filterChanged(false) at once: the button goes, loading shows.
    (*m_filters)[static_cast<std::size_t>(list)].reset();
    // Comes after the filter's reset, so the first page is requested with the filter already
    // cleared. The search panel's own controls follow last.
    manager().resetList(list, true);
    manager().loadPage(0, list);
    searchPanel->ResetListFilter(list);
}

// Tries the same page again, typically after a failed load, and keeps the list as it is.
void WebPreset::OnReloadPageClicked(wxCommandEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    ShowLoading(true);
    int page = 0;
    {
        const WebPresetManager::PresetList& list = manager().presetList(currentList);
        std::lock_guard<std::mutex> lock(list.lock);
        page = list.currentPage;
    }
    manager().loadPage(page, currentList);
}

// Starts from scratch: the list is reset and shown from its first page, whichever page was open.
void WebPreset::OnReloadListClicked(wxCommandEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    manager().resetList(currentList, true);
    ShowLoading(true);
    manager().loadPage(0, currentList);
}

void WebPreset::OnSortFieldClicked(wxCommandEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    // The setting still holds the old order here. With 1 the button changes to the date picture
    // and the setting goes to 0, otherwise the reverse, so the picture is right before the answer
    // comes.
    const bool byLikes = manager().loader().sortByLikes.load() == 1;
    sortFieldButton->SetImage(m_sortImages[byLikes ? kSortByDate : kSortByLikes].get(), false);
    ShowLoading(true);
    // Stands in for a loadPage call: the current list is passed along with the new order.
    manager().setSortByLikes(byLikes ? 0 : 1, currentList);
}

void WebPreset::OnSortDirectionClicked(wxCommandEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    // Works like the field button: a value of 1 turns to the ascending picture and 0, any other to
    // the descending picture and 1.
    const bool descending = manager().loader().sortDescending.load() == 1;
    sortDirectionButton->SetImage(m_sortImages[descending ? kSortAscending : kSortDescending].get(), false);
    ShowLoading(true);
    manager().setSortDescending(descending ? 0 : 1, currentList);
}

void WebPreset::OnPageLabels(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    const auto* labels = dynamic_cast<const PageLabels*>(event.GetClientObject());
    // An event without labels leaves the choice as it was.
    if (labels == nullptr) return;
    // Replacing the entries drops the selection, which is why it is set again below.
    pageChoice->Set(labels->labels);
    // At least its usual 80 pixels, and never too narrow to read "Page 12".
    pageChoice->InvalidateBestSize();
    pageChoice->SetMinSize(wxSize(std::max(80, pageChoice->GetBestSize().GetWidth()), -1));
    pageChoice->GetContainingSizer()->Layout();
    const int page = event.GetInt();
    // Without labels, or with a page beyond them, nothing is selected.
    if (page >= 0 && static_cast<std::size_t>(page) < labels->labels.size()) {
        // The choice's own guard skips a focused choice, and the user who
        // just picked a page from it has the focus there.
        pageChoice->wxChoice::SetSelection(page);
    }
}

void WebPreset::OnListLoaded(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    auto* loaded = static_cast<WebPresetManager::Manager*>(event.GetClientData());
    if (loaded == nullptr) return;
    // The list is taken as it is now, not as it was when the event was queued.
    const int list = currentList;
    const WebPresetManager::PresetList::Page presets = loaded->currentPagePresets(list);
    // Null means the page could not be had, which is a failure; a page without presets is a valid
    // answer and ends in the empty panel below.
    if (!presets) {
        ShowLoadFailed();
        return;
    }
    BuildRows();
    // The previous page may have had more presets: going from 25 to 7, rows 7 to 24 must not stay
    // visible.
    for (webPresetCell* cell : cells) cell->Hide();

    // Presets beyond the rows that exist are not shown.
    const std::size_t count = std::min(presets->size(), cells.size());
    if (count > 0) {
        // The rows are shown before the layout because the sizer gives hidden ones no room.
        for (std::size_t index = 0; index < count; ++index) cells[index]->Show();
        listSizer->Layout();
        for (std::size_t index = 0; index < count; ++index) {
            WebPresetManager::Preset* const preset = (*presets)[index];
            if (preset == nullptr) {
                std::fputs("Wrong preset\n", stdout);
                continue;
            }
            webPresetCell* cell = cells[index];
            cell->SetPreset(static_cast<int>(index), preset, list);
            cell->delegate = this;
            cell->Layout();
        }
        ShowLoading(false);
        // Fits the scrolling area to the rows now shown, so a short page does not keep a long
        // one's scroll range.
        listSizer->FitInside(listWindow);
    } else {
        listSizer->Layout();
        // Shows the list window and hides the empty panel, so the swap below has to come after it.
        ShowLoading(false);
        listWindow->Hide();
        emptyPanel->Show();
        emptyPanel->GetContainingSizer()->Layout();
        // Shown in place of the list window: nothing else repaints it.
        emptyPanel->Refresh();
    }

    int page = 0;
    int pageCount = 0;
    {
        const WebPresetManager::PresetList& state = loaded->presetList(list);
        std::lock_guard<std::mutex> lock(state.lock);
        page = state.currentPage;
        pageCount = state.pageCount;
    }
    // Narrows what ShowLoading(false) has just enabled: no Previous on the first page, no Next on
    // the last, no choice without pages.
    previousButton->Enable(page > 0);
    nextButton->Enable(page < pageCount - 1);
    pageChoice->Enable(pageCount > 0);
}

void WebPreset::OnDeviceChanged(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    event.Skip();
    const WebPresetManager::PresetList::Page presets = manager().currentPagePresets(currentList);
    if (!presets || device == nullptr) return;
    for (webPresetCell* cell : cells) {
        // The row's preset pointer is compared, not followed, so a row still holding a preset of
        // an earlier page is passed over.
        if (cell->IsShown() && std::find(presets->begin(), presets->end(), cell->preset()) != presets->end()) {
            cell->Layout();
        }
    }
}

// The page to load is the event's int. The user's counts are read again along with it, if a user
// panel has been set.
void WebPreset::OnReloadPage(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    ShowLoading(true);
    manager().loadPage(event.GetInt(), currentList);
    if (userPanel != nullptr) userPanel->updateCounters();
}

void WebPreset::OnRunOnGuiThread(wxCommandEvent& event) {
    WEB_PRESET_ON_GUI_THREAD();
    auto* call = dynamic_cast<GuiCall*>(event.GetClientObject());
    if (call == nullptr || !call->call) return;
    // Once: a clone of the event shares the callable.
    std::function<void()> f = std::move(call->call);
    // A moved-from std::function may still hold something, so it is emptied explicitly; a second
    // event sharing this object then returns at the check above.
    call->call = nullptr;
    f();
}

// Runs when a load has outlasted the delay. The text took no room while hidden, so the panel has
// to be laid out again to place it.
void WebPreset::OnCancelTimer(wxTimerEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    cancelText->Show();
    cancelText->SetForegroundColour(kCancelColour);
    cancelText->Refresh();
    loadingPanel->GetSizer()->Layout();
}

void WebPreset::OnCancelLeftDown(wxMouseEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    cancelText->SetForegroundColour(kCancelPressedColour);
    cancelText->Refresh();
}

// Passes the wish to cancel on to the manager and puts the text's colour back; the loader and the
// disabled controls are left as they are here.
void WebPreset::OnCancelLeftUp(wxMouseEvent&) {
    WEB_PRESET_ON_GUI_THREAD();
    cancelText->SetForegroundColour(kCancelColour);
    cancelText->Refresh();
    manager().cancelListLoading();
}

// The thread check above is this file's own; the next file of a unity build
// must not see it.
#undef WEB_PRESET_ON_GUI_THREAD
