#pragma once
// TEMPORARY stand-ins, deleted when the location labels, the save-as dialog
// and the Device/Cloud tab panel are merged (device/PresetLabels.h,
// device/ui/wxtySaveAsDialog.h, device/ui/TabPanel.h): minimal inline
// versions of their declarations so that the preset list pane builds and is
// tested meanwhile. Nothing here is meant to stay.

#include "device/HubSceneRecords.h"
#include "device/StoredRecords.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/string.h>

// ---- device/PresetLabels.h (stand-in) ----

namespace orvel {

// The row text of a pedal's location; trims the record's name in place.
inline wxString FormatPresetLocationLabel(int row, TYPresetLocation& location) {
    const int n = row + 1;
    if (location.kind == 0 || location.kind == 1) {
        location.name.Trim(true);
    }
    switch (location.kind) {
        case 0:
            if (!location.valid) return wxString::Format("%03d %s: --empty--", n, location.label);
            if (location.hasName) return wxString::Format("%03d %s: ", n, location.label) + location.name;
            return wxString::Format("%03d %s: User Preset %d", n, location.label, n);
        case 1:
            if (!location.valid) return "Effect Selector " + location.label + " - (default)";
            if (location.hasName) return "Effect Selector " + location.label + " - " + location.name;
            return "Effect Selector " + location.label + " - (edited)";
        case 2:
            return "Factory Engine - " + location.label;
        default:
            return {};
    }
}

// The row text of a hub scene.
inline wxString FormatSceneLabel(int row, const HUB_SCENE_DATA& scene) {
    if (scene.emptyFlag != 0) return wxString::Format("%03d: --empty--", row + 1);
    wxString name = scene.name;
    while (!name.empty() && (name.Last() == ' ' || name.Last() == wxUniChar(0))) name.RemoveLast();
    return wxString::Format("%03d: ", row + 1) + name;
}

}  // namespace orvel

using orvel::FormatPresetLocationLabel;

// ---- device/ui/wxtySaveAsDialog.h (stand-in) ----

class wxtySaveAsDialog : public wxDialog {
public:
    wxtySaveAsDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
        : wxDialog(parent, id, caption, pos, size, style, "dialog") {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_nameCtrl = new wxtyTextCtrl(this, 10001, wxString(), wxDefaultPosition, wxSize(220, -1), wxTE_PROCESS_ENTER,
                                      wxDefaultValidator, "text");
        m_locationList = new wxListBox(this, 10002, wxDefaultPosition, wxSize(-1, 150), 0, nullptr, wxLB_SINGLE);
        sizer->Add(m_nameCtrl, 0, wxEXPAND | wxALL, 5);
        sizer->Add(m_locationList, 1, wxEXPAND | wxALL, 5);
        SetSizerAndFit(sizer);
    }

    wxtyTextCtrl* m_nameCtrl = nullptr;
    wxListBox* m_locationList = nullptr;
};

// ---- device/ui/TabPanel.h (stand-in) ----

class TabPanelDelegate {
public:
    virtual ~TabPanelDelegate() = default;
    virtual void tabSelected(int tab) = 0;
};

class TabPanel : public wxPanel {
public:
    TabPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxPanel(parent, id, pos, size, style, "panel") {
        SetMinSize(wxSize(-1, 40));
    }

    bool SelectTab(int tab) {
        if (tab == m_currentTab) return false;
        m_currentTab = tab;
        return true;
    }
    void ApplyAppearance(bool dark) { m_darkMode = dark ? 1 : 0; }

    int m_currentTab = 0;
    TabPanelDelegate* m_delegate = nullptr;
    int m_darkMode = 0;
};
