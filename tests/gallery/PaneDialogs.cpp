// The preset pane's parts that stand on their own: the Device/Cloud tab
// strip with either tab chosen, and the save-as dialog filled as the pane
// fills it. The dialog is a window of its own, so it opens beside the
// gallery's frame once that is on screen.

#include "GalleryPages.h"
#include "device/PresetLabels.h"
#include "device/ui/TabPanel.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "ui/AppearanceManager.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace orvel::gallery {

namespace {

TabPanel* makeTabPanel(wxWindow* page, int tab) {
    auto* panel = new TabPanel(page, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    panel->ApplyAppearance(AppearanceManager::getInstance().isDarkMode());
    panel->SelectTab(tab);
    panel->SetMinSize(wxSize(260, -1));
    return panel;
}

// A few locations of a pedal as the pane lists them: named, unnamed, empty.
wxArrayString sampleLocations() {
    wxArrayString labels;
    const struct {
        bool valid;
        bool named;
        const char* name;
    } rows[] = {{true, true, "Warm Crunch"},
                {true, false, ""},
                {true, true, "Big Hall"},
                {false, false, ""},
                {true, true, "Slapback"}};
    int row = 0;
    for (const auto& r : rows) {
        TYPresetLocation location;
        location.valid = r.valid;
        location.hasName = r.named;
        location.name = wxString(r.name).Pad(32 - wxString(r.name).length());
        labels.Add(FormatPresetLocationLabel(row++, location));
    }
    return labels;
}

void openSaveAsDialog(wxWindow* page) {
    wxWindow* frame = wxGetTopLevelParent(page);
    auto* dialog = new wxtySaveAsDialog(frame, wxID_ANY, "Save Preset As...", wxDefaultPosition, wxSize(230, -1),
                                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    dialog->m_nameCtrl->ChangeValue("Warm Crunch");
    dialog->m_locationList->Append(sampleLocations());
    dialog->m_locationList->SetSelection(2);
    const wxRect beside = frame->GetScreenRect();
    dialog->Move(beside.GetRight() + 20, beside.GetTop());
    dialog->Show();
}

}  // namespace

void buildPaneDialogs(wxWindow* page, wxSizer* sizer) {
    auto* tabs = new wxBoxSizer(wxVERTICAL);
    tabs->Add(makeTabPanel(page, 0), 0, wxBOTTOM, 12);
    tabs->Add(makeTabPanel(page, 1));
    sizer->Add(labelled(page, "Device and Cloud tabs (Device chosen, then Cloud chosen)", tabs), 0, wxALL, 12);
    page->CallAfter([page] { openSaveAsDialog(page); });
}

}  // namespace orvel::gallery
