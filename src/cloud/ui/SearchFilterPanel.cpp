/*
 * Keeps four independent sets of search controls on one strip and turns the set in use into a list
 * filter on demand. Edits flow from a control's event handler into the ListFilterState of the
 * current list, and back into the controls when ShowListFilter switches lists. Two constant tables
 * name the entries of the choices and translate a selected row into product ids or a search scope,
 * so row order links what is shown to what is submitted. Submitting stores ids, scope and text in
 * the client's FilterService under its lock, notifies it and then tells the container. Create must
 * run first, since it sets the filter pointer and builds the controls.
 */
#include "cloud/ui/SearchFilterPanel.h"

#include "cloud/FilterService.h"
#include "cloud/ListLoader.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/SearchPanelContainerDelegate.h"
#include "ui/DisplayFont.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// At most three ids: a model and the two it shares a family with.
struct ModelIds {
    // Number of leading entries of ids in use. The rest are zeros from the initializer and must
    // not be taken for product ids: {1, {243}} holds 243, 0, 0 and only 243 counts.
    std::size_t count;
    std::array<int, 3> ids;
};

// One row of the model choice; name is an untranslated message key that Init translates.
// Compatibility need not be mutual: QY9 Synth also takes 248, while Lorivan Filter (248) lists
// only itself.
struct PedalModel {
    const char* name;
    ModelIds ids;
    // With "Compatibility" ticked: also the models whose presets this one
    // plays.
    ModelIds compatibleIds;
};

// The model choice's entries in order; entry 0 restricts nothing.
constexpr std::array<PedalModel, 18> kPedalModels{{
    {"---Select Pedal---", {0, {}}, {0, {}}},
    {"Druvel Tremolo", {1, {243}}, {1, {243}}},
    {"Baltrum Fuzz", {1, {245}}, {3, {245, 246, 244}}},
    {"Casko Chorus", {1, {242}}, {3, {242, 241, 240}}},
    {"Nelvo Phaser", {1, {241}}, {3, {241, 242, 240}}},
    {"Glemmer Bass Distortion", {1, {246}}, {3, {246, 244, 245}}},
    {"Ostrel Overdrive", {1, {244}}, {3, {244, 246, 245}}},
    {"Falvin Flanger", {1, {240}}, {3, {240, 241, 242}}},
    {"Velmora Delay", {1, {260}}, {1, {260}}},
    {"Oskaran Reverb", {1, {262}}, {1, {262}}},
    {"Yelvin Reverb", {1, {247}}, {1, {247}}},
    {"QY9 Synth", {1, {249}}, {2, {249, 248}}},
    {"Lorivan Filter", {1, {248}}, {1, {248}}},
    {"Dravmor Delay/Reverb", {1, {263}}, {1, {263}}},
    {"Zorb", {1, {270}}, {1, {270}}},
    {"Skarvo", {1, {250}}, {2, {250, 251}}},
    {"Skarvo Bass", {1, {251}}, {2, {251, 250}}},
    {"Brovel Compressor", {1, {252}}, {1, {252}}},
}};

// Pairs a message key with the FilterService value submitted for it. ListFilterState stores the
// row in kSearchScopes, not this value, so reordering the table changes what a stored selection
// means.
struct SearchScope {
    const char* name;
    int scope;
};

// The scope choice's entries in order. Choosing none searches all fields,
// like "Search All".
constexpr std::array<SearchScope, 6> kSearchScopes{{
    {"---Select Scope---", FilterService::noScope},
    {"Search All", FilterService::allFields},
    {"Search Title", FilterService::name},
    {"Search Description", FilterService::description},
    {"Search Hashtag", FilterService::tags},
    {"Search User", FilterService::userName},
}};

const wxColour kLightBackground(128, 128, 128);
const wxColour kDarkBackground(52, 52, 52);
const wxColour kDarkButtonText(174, 174, 174);

// Makes a caption from a message key, translating it here, so callers pass untranslated text. The
// parent window owns the result; the caller only places it in a sizer.
wxtyStaticText* whiteLabel(wxWindow* parent, const wxString& text, const wxFont& font) {
    auto* label = new wxtyStaticText(parent, SearchFilterPanel::ID_STATIC, wxGetTranslation(text), wxDefaultPosition,
                                     wxDefaultSize, 0, "staticText");
    label->SetForegroundColour(*wxWHITE);
    label->SetFont(font);
    return label;
}

// Makes a bordered box in the light look the panel starts with. wxTAB_TRAVERSAL lets the Tab key
// move among the controls inside it.
wxtyPanel* makeBox(wxWindow* parent, wxWindowID id) {
    auto* box = new wxtyPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL, "panel");
    box->SetBackgroundColour(kLightBackground);
    return box;
}

// The choices' own SetSelection leaves a focused choice alone; a list switch
// must show the new list's values all the same, or "Submit" would read the
// old list's selection.
void showSelection(wxChoice* choice, int index) { choice->wxChoice::SetSelection(index); }

}  // namespace

// Lets wxWidgets make the panel by class name through the default constructor. That runs Init
// alone, so the control pointers stay null until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(SearchFilterPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(SearchFilterPanel, wxPanel)
    EVT_CHOICE(SearchFilterPanel::ID_MODEL_CHOICE, SearchFilterPanel::OnModelChoice)
    EVT_CHECKBOX(SearchFilterPanel::ID_COMPATIBILITY_CHECK, SearchFilterPanel::OnCompatibilityCheck)
    EVT_CHOICE(SearchFilterPanel::ID_SCOPE_CHOICE, SearchFilterPanel::OnScopeChoice)
    EVT_TEXT(SearchFilterPanel::ID_SEARCH_TEXT, SearchFilterPanel::OnSearchText)
    EVT_BUTTON(SearchFilterPanel::ID_SUBMIT_BUTTON, SearchFilterPanel::OnSubmitClicked)
wxEND_EVENT_TABLE();
// clang-format on

SearchFilterPanel::SearchFilterPanel() { Init(); }

// Init has to come first, because CreateControls fills the choices from the name arrays that Init
// builds. The result of Create is dropped here; a caller that needs it uses the default
// constructor and calls Create itself.
SearchFilterPanel::SearchFilterPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, WebPresetManager::Manager* manager) {
    Init();
    Create(parent, id, pos, size, style, manager);
}

// Rebuilds the entry names in the language in force at construction. They are added in table
// order, which is what makes a choice's index usable as a table index later.
void SearchFilterPanel::Init() {
    m_states = {};
    m_currentList = 0;
    m_modelNames.clear();
    for (const PedalModel& model : kPedalModels) m_modelNames.Add(wxGetTranslation(model.name));
    m_scopeNames.clear();
    for (const SearchScope& scope : kSearchScopes) m_scopeNames.Add(wxGetTranslation(scope.name));
}

bool SearchFilterPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               WebPresetManager::Manager* manager) {
    // Taken here rather than in Init: a panel made by class name must not
    // start the process-wide client before it has a window.
    WebPresetManager::Manager& client = manager != nullptr ? *manager : WebPresetManager::Manager::getInstance();
    // The address of the client's own vector, so "Submit" writes to the filters the client holds.
    // The client has to outlive this panel.
    m_filters = &client.loader().filters;
    SetExtraStyle(0);
    // On failure no controls are built and their pointers stay null.
    if (!wxPanel::Create(parent, id, pos, size, style, "panel")) return false;
    CreateControls();
    if (GetSizer() != nullptr) GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

// Stacks the filter box over the search box and fills the choices last. The controls are children
// of the boxes, yet their command events still reach this panel's event table, because wxWidgets
// passes command events up through the parents.
void SearchFilterPanel::CreateControls() {
    SetBackgroundColour(kLightBackground);
    auto* mainSizer = new wxtyFlexGridSizer(2, 1, 0, 0);
    mainSizer->AddGrowableRow(0);
    mainSizer->AddGrowableRow(1);
    mainSizer->AddGrowableCol(0);
    SetSizer(mainSizer);

    // The model and the compatibility tick.
    filterBox = makeBox(this, ID_FILTER_BOX);
    mainSizer->Add(filterBox, 1, wxEXPAND | wxALL, 2);
    auto* filterSizer = new wxtyFlexGridSizer(2, 2, 0, 0);
    filterSizer->AddGrowableRow(0);
    filterSizer->AddGrowableRow(1);
    // Only this column grows, so the model choice widens with the panel while the tick keeps its
    // natural width.
    filterSizer->AddGrowableCol(0);
    filterBox->SetSizer(filterSizer);

    filterSizer->Add(whiteLabel(filterBox, "Filter", orvel::displayFont(12)), 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP,
                     5);
    // The grid fills its cells in the order of adding. This blank takes the cell to the right of
    // the caption; without it the model row would land there instead of below.
    filterSizer->Add(5, 5, 0, wxALIGN_CENTER | wxALL, 5);

    auto* modelRow = new wxtyBoxSizer(wxHORIZONTAL);
    filterSizer->Add(modelRow, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    modelChoice = new wxtyChoice(filterBox, ID_MODEL_CHOICE, wxDefaultPosition, wxSize(-1, 25), wxArrayString(), 0,
                                 wxDefaultValidator, "choice");
    modelRow->Add(modelChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* tickRow = new wxtyBoxSizer(wxHORIZONTAL);
    filterSizer->Add(tickRow, 0, wxALIGN_CENTER_VERTICAL);
    compatibilityCheck = new wxCheckBox(filterBox, ID_COMPATIBILITY_CHECK, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, 0, wxDefaultValidator, "check");
    compatibilityCheck->SetValue(false);
    compatibilityCheck->SetForegroundColour(*wxWHITE);
    tickRow->Add(compatibilityCheck, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    tickRow->Add(whiteLabel(filterBox, "Compatibility",
                            wxFont(wxFontInfo(10).Family(wxFONTFAMILY_DEFAULT).FaceName("Lucida Grande").Weight(400))),
                 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 3);
    tickRow->Add(5, 5, 0, wxALL, 1);

    // The scope, the text and "Submit".
    searchBox = makeBox(this, ID_SEARCH_BOX);
    mainSizer->Add(searchBox, 1, wxEXPAND | wxALL, 2);
    auto* searchSizer = new wxtyFlexGridSizer(3, 1, 0, 0);
    // Extra height goes to the caption's row, so the scope and text rows keep the height of their
    // controls.
    searchSizer->AddGrowableRow(0);
    searchSizer->AddGrowableCol(0);
    searchBox->SetSizer(searchSizer);

    searchSizer->Add(whiteLabel(searchBox, "Search", orvel::displayFont(12)), 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP,
                     5);

    auto* scopeRow = new wxtyBoxSizer(wxHORIZONTAL);
    searchSizer->Add(scopeRow, 1, wxEXPAND);
    scopeChoice = new wxtyChoice(searchBox, ID_SCOPE_CHOICE, wxDefaultPosition, wxSize(-1, 25), wxArrayString(), 0,
                                 wxDefaultValidator, "choice");
    scopeRow->Add(scopeChoice, 1, wxALL, 5);

    auto* textRow = new wxtyBoxSizer(wxHORIZONTAL);
    searchSizer->Add(textRow, 1, wxEXPAND);
    searchField = new wxtyTextCtrl(searchBox, ID_SEARCH_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "text");
    textRow->Add(searchField, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    submitButton = new wxtyFlatButton(searchBox, ID_SUBMIT_BUTTON, wxGetTranslation("Submit"), wxDefaultPosition,
                                      wxSize(56, 25), 0);
    submitButton->SetForegroundColour(*wxWHITE);
    submitButton->SetFont(orvel::displayFont(12));
    textRow->Add(submitButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The entries must be there before row 0 can be selected. Both choices start on their
    // placeholder, matching the zero defaults of ListFilterState.
    modelChoice->Append(m_modelNames);
    showSelection(modelChoice, 0);
    scopeChoice->Append(m_scopeNames);
    showSelection(scopeChoice, 0);
}

// Copies stored values into the controls; the event handlers below do the reverse. The controls
// must have been built.
void SearchFilterPanel::showState(const ListFilterState& state) {
    // None of these raises an edit event, so showing one list's values never
    // writes them into another list's.
    showSelection(modelChoice, state.modelSelection);
    showSelection(scopeChoice, state.scopeSelection);
    searchField->ChangeValue(wxString(state.searchText));
    compatibilityCheck->SetValue(state.compatibility);
}

void SearchFilterPanel::ShowListFilter(int list) {
    // An index outside 0 to 3 is ignored. currentState() does no check of its own and relies on
    // m_currentList staying within m_states.
    if (list < 0 || list >= static_cast<int>(m_states.size())) return;
    m_currentList = static_cast<std::uint32_t>(list);
    showState(currentState());
}

// Puts back one list's defaults: both placeholders, no text, no tick. The list's FilterService is
// not touched here, so a filter submitted earlier stays in force.
void SearchFilterPanel::ResetListFilter(int list) {
    if (list < 0 || list >= static_cast<int>(m_states.size())) return;
    m_states[static_cast<std::size_t>(list)] = ListFilterState{};
    // The controls show the current list only; another list's placeholders
    // show when the browser switches to it.
    if (static_cast<std::uint32_t>(list) == m_currentList) showState(currentState());
}

// Asks the submitted filter, not the controls: a model picked but not submitted does not count.
// The answer is false before Create, and when the client has no filter for the current list.
bool SearchFilterPanel::IsFilterActive() const {
    if (m_filters == nullptr || m_currentList >= m_filters->size()) return false;
    return (*m_filters)[m_currentList].isActive();
}

void SearchFilterPanel::UpdateAppearance(int dark) {
    const wxColour& background = dark != 0 ? kDarkBackground : kLightBackground;
    // The casts give the braced list one element type; with mixed pointer types it would not
    // compile.
    for (wxWindow* window :
         {static_cast<wxWindow*>(this), static_cast<wxWindow*>(filterBox), static_cast<wxWindow*>(searchBox)}) {
        window->SetBackgroundColour(background);
    }
    submitButton->SetForegroundColour(dark != 0 ? kDarkButtonText : *wxWHITE);
    Refresh();
}

// Translates the selected row into product ids. The placeholder and an empty selection (-1) both
// give an empty vector. Row 2, Baltrum Fuzz, gives {245}, or {245, 246, 244} when compatible.
std::vector<int> SearchFilterPanel::FillProductIds(bool compatible) const {
    const int selection = modelChoice->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(kPedalModels.size())) return {};
    const PedalModel& model = kPedalModels[static_cast<std::size_t>(selection)];
    const ModelIds& ids = compatible ? model.compatibleIds : model.ids;
    // Copies just the first count entries, without the zero padding: QY9 Synth with compatible
    // models has count 2 and gives {249, 248}.
    return std::vector<int>(ids.ids.begin(), ids.ids.begin() + static_cast<std::ptrdiff_t>(ids.count));
}

// Records the edit for the current list. Skip lets the event travel on to further handlers.
void SearchFilterPanel::OnModelChoice(wxCommandEvent& event) {
    event.Skip();
    currentState().modelSelection = modelChoice->GetSelection();
}

void SearchFilterPanel::OnCompatibilityCheck(wxCommandEvent& event) {
    event.Skip();
    currentState().compatibility = compatibilityCheck->GetValue();
}

void SearchFilterPanel::OnScopeChoice(wxCommandEvent& event) {
    event.Skip();
    currentState().scopeSelection = scopeChoice->GetSelection();
}

// Stores the text as typed, line breaks included; OnSubmitClicked shortens only its own copy.
void SearchFilterPanel::OnSearchText(wxCommandEvent& event) {
    event.Skip();
    currentState().searchText = searchField->GetValue().ToStdWstring();
}

void SearchFilterPanel::OnSubmitClicked(wxCommandEvent& event) {
    event.Skip();
    if (m_filters == nullptr || m_currentList >= m_filters->size()) return;
    const int list = static_cast<int>(m_currentList);
    FilterService& filter = (*m_filters)[m_currentList];

    // The tick comes from the stored state, while model, scope and text are read from the
    // controls. showState and the edit handlers keep the two in step.
    auto productIds = std::make_shared<std::vector<int>>(FillProductIds(currentState().compatibility));
    const int selection = scopeChoice->GetSelection();
    // Translates the row into the service's value; no selection (-1) becomes noScope.
    const int scope = selection >= 0 && selection < static_cast<int>(kSearchScopes.size())
                          ? kSearchScopes[static_cast<std::size_t>(selection)].scope
                          : static_cast<int>(FilterService::noScope);
    // The service matches UTF-8 text; a pasted line break ends the search.
    const wxString value = searchField->GetValue();
    // Finds the first CR or LF: "fuzz\r\nlead" searches for "fuzz", and a text that starts with a
    // break searches for nothing.
    const std::size_t lineEnd = value.find_first_of(wxS("\r\n"));
    std::string searchText = (lineEnd == wxString::npos ? value : value.Left(lineEnd)).utf8_string();
    {
        // A new vector rather than the old one refilled: whoever holds a copy
        // of the old one keeps what it saw.
        std::lock_guard<std::mutex> guard(filter.lock);
        // The three fields change under one lock, so a reader that also takes it sees the old
        // filter or the new one, but no mixture.
        filter.productIds = std::move(productIds);
        filter.scope = scope;
        filter.searchText = std::move(searchText);
    }
    // The block above has released the lock by now, so code run by notify or listChanged can take
    // it without deadlock.
    filter.notify();
    // The local list still names the submitted list, even if a receiver of notify has switched the
    // current one.
    if (container != nullptr) container->listChanged(list);
}
