#pragma once
// The strip of the cloud browser that narrows a preset list by pedal model
// and by a search text. Each of the four lists keeps its own control values;
// the controls show those of the current list. "Submit" writes them into the
// list's filter and asks the browser to load the list again; edits that are
// not submitted filter nothing.

#include <wx/arrstr.h>
#include <wx/panel.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FilterService;
class SearchPanelContainerDelegate;
class wxCheckBox;
class wxtyChoice;
class wxtyFlatButton;
class wxtyPanel;
class wxtyTextCtrl;

namespace WebPresetManager {
class Manager;
}

// The control values of one list, as the user last left them.
struct ListFilterState {
    std::int32_t modelSelection = 0;  // index into the model list, 0 = none
    std::int32_t scopeSelection = 0;  // index into the scope list, 0 = none
    std::wstring searchText;
    bool compatibility = false;
};

class SearchFilterPanel : public wxPanel {
public:
    enum {
        ID_FILTER_BOX = 12015,
        ID_SEARCH_BOX = 12016,
        ID_STATIC = 5105,
        ID_MODEL_CHOICE = 10008,
        ID_SCOPE_CHOICE = 10209,
        // The tick and the search field share an id; their event types tell
        // them apart.
        ID_COMPATIBILITY_CHECK = 10210,
        ID_SEARCH_TEXT = 10210,
        ID_SUBMIT_BUTTON = 10211,
    };

    SearchFilterPanel();
    // `manager` null: the process-wide client.
    SearchFilterPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                      WebPresetManager::Manager* manager = nullptr);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                WebPresetManager::Manager* manager = nullptr);

    // Makes `list` current and shows its values; the filters stay as they are.
    void ShowListFilter(int list);
    // Forgets the values of `list`; the controls show the placeholders when
    // it is the current list.
    void ResetListFilter(int list);
    // Whether the current list's filter restricts anything.
    bool IsFilterActive() const;
    // Nonzero: the dark appearance.
    void UpdateAppearance(int dark);

    int currentList() const { return static_cast<int>(m_currentList); }

    // The windows, owned by the window tree.
    wxtyPanel* filterBox = nullptr;
    wxtyChoice* modelChoice = nullptr;
    wxCheckBox* compatibilityCheck = nullptr;
    wxtyPanel* searchBox = nullptr;
    wxtyChoice* scopeChoice = nullptr;
    wxtyTextCtrl* searchField = nullptr;
    wxtyFlatButton* submitButton = nullptr;

    // The browser; set right after construction, not owned, may be null.
    SearchPanelContainerDelegate* container = nullptr;

private:
    void Init();
    void CreateControls();
    // The product ids of the model the choice shows, with its compatible
    // models when `compatible`.
    std::vector<int> FillProductIds(bool compatible) const;
    ListFilterState& currentState() { return m_states[m_currentList]; }
    void showState(const ListFilterState& state);

    void OnModelChoice(wxCommandEvent& event);
    void OnCompatibilityCheck(wxCommandEvent& event);
    void OnScopeChoice(wxCommandEvent& event);
    void OnSearchText(wxCommandEvent& event);
    void OnSubmitClicked(wxCommandEvent& event);

    wxArrayString m_modelNames;
    wxArrayString m_scopeNames;
    // The client's filters, one per list in list order; borrowed.
    std::vector<FilterService>* m_filters = nullptr;
    std::uint32_t m_currentList = 0;
    std::array<ListFilterState, 4> m_states;

    wxDECLARE_DYNAMIC_CLASS(SearchFilterPanel);
    wxDECLARE_EVENT_TABLE();
};
