/*
 * Builds a dialog with a name field above a list of memory locations and turns its buttons and the
 * Return key into one return code. The constructor creates the window, fills it through
 * CreateControls and fits it to its content; CreateBurnDialog then adds the location labels and a
 * starting name. Save, Cancel and Return all end in Finish, and the answers stay in the public
 * controls for the caller to read.
 */
#include "device/ui/wxtySaveAsDialog.h"

#include "device/PresetLabels.h"
#include "widgets/ContentFit.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>

// Creation by class name uses the default constructor, which leaves both control pointers null
// until CreateControls runs.
wxIMPLEMENT_DYNAMIC_CLASS(wxtySaveAsDialog, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtySaveAsDialog, wxDialog)
    EVT_BUTTON(wxtySaveAsDialog::kSaveId, wxtySaveAsDialog::OnSaveClick)
    EVT_BUTTON(wxtySaveAsDialog::kCancelId, wxtySaveAsDialog::OnCancelClick)
wxEND_EVENT_TABLE();
// clang-format on

wxtySaveAsDialog::wxtySaveAsDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style) {
    // The controls' command events stay in the dialog: the pane that opens it
    // must not see the "Save" button as one of its own.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The window must exist before CreateControls, since each control is made as its child.
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    orvel::fit::growToContent(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
}

wxtySaveAsDialog::~wxtySaveAsDialog() = default;

void wxtySaveAsDialog::CreateControls() {
    auto* sizer = new wxFlexGridSizer(6, 1, 0, 0);
    // Rows count from 0, so row 4 is the location list: it takes the extra height when the dialog
    // is enlarged.
    sizer->AddGrowableRow(4);
    sizer->AddGrowableCol(0);
    SetSizer(sizer);

    const int labelFlags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP;
    sizer->Add(
        new wxtyStaticText(this, wxID_STATIC, _("New preset name:"), wxDefaultPosition, wxDefaultSize, 0, "staticText"),
        0, labelFlags, 5);

    m_nameCtrl = new wxtyTextCtrl(this, kNameId, wxEmptyString, wxDefaultPosition, wxSize(220, -1), wxTE_PROCESS_ENTER,
                                  wxDefaultValidator, "text");
    sizer->Add(m_nameCtrl, 0, wxEXPAND | wxALL, 5);

    sizer->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"), 0,
               wxEXPAND | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    sizer->Add(new wxtyStaticText(this, wxID_STATIC, _("Save to memory location:"), wxDefaultPosition, wxDefaultSize, 0,
                                  "staticText"),
               0, labelFlags, 5);

    m_locationList = new wxListBox(this, kLocationListId, wxDefaultPosition, wxSize(-1, 150), 0, nullptr, wxLB_SINGLE,
                                   wxDefaultValidator, "listBox");
    sizer->Add(m_locationList, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 0);
    buttons->Add(
        new wxtyButton(this, kSaveId, _("Save"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"), 0,
        wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    buttons->Add(
        new wxtyButton(this, kCancelId, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Key events do not travel up to the parent as command events do, so the handler is bound to
    // the field itself.
    m_nameCtrl->Bind(wxEVT_KEY_DOWN, &wxtySaveAsDialog::OnNameKeyDown, this, kNameId);
}

void wxtySaveAsDialog::OnSaveClick(wxCommandEvent& event) {
    event.Skip();
    Finish(wxID_OK);
}

void wxtySaveAsDialog::OnCancelClick(wxCommandEvent& event) {
    event.Skip();
    Finish(wxID_CANCEL);
}

void wxtySaveAsDialog::OnNameKeyDown(wxKeyEvent& event) {
    // Without Skip the field would receive no typed characters, as this handler sees every key
    // first.
    event.Skip();
    if (event.GetKeyCode() == WXK_RETURN) {
        Finish(wxID_OK);
    }
}

void wxtySaveAsDialog::Finish(int code) {
    // EndModal is valid only while ShowModal's loop runs.
    if (IsModal()) {
        EndModal(code);
    } else {
        SetReturnCode(code);
        Hide();
    }
}

wxtySaveAsDialog* wxtySaveAsDialog::CreateBurnDialog(wxWindow* parent, std::vector<TYPresetLocation> locations,
                                                     const wxString& name) {
    auto* dialog = new wxtySaveAsDialog(parent, wxID_ANY, kBurnTitle, wxDefaultPosition, wxSize(230, 400),
                                        wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    // The sizer's hints would shrink the window to its controls.
    dialog->SetSize(wxSize(230, 400));
    wxArrayString labels;
    // The list is unsorted, so row i stays locations[i]: choosing row 2 means locations[2].
    for (std::size_t i = 0; i < locations.size(); ++i) {
        labels.Add(orvel::FormatPresetLocationLabel(static_cast<int>(i), locations[i]));
    }
    // With no locations the list stays empty and its selection remains wxNOT_FOUND.
    if (!labels.empty()) {
        dialog->m_locationList->Append(labels);
    }
    dialog->m_nameCtrl->SetValue(name);
    return dialog;
}
