#pragma once
// The small modal question for a name and a memory location at once, used
// to save a preset or a scene "as". The caller fills the two controls, runs
// ShowModal, reads them back and deletes the dialog; the dialog itself checks
// nothing (an empty name and no selected row, wxNOT_FOUND, are accepted).
// ShowModal gives wxID_OK for "Save" or Return in the name field and
// wxID_CANCEL for "Cancel" or the window's close box.

#include "device/StoredRecords.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/dialog.h>
#include <wx/listbox.h>

#include <vector>

class wxtySaveAsDialog : public wxDialog {
public:
    static constexpr wxWindowID kNameId = 10001;
    static constexpr wxWindowID kLocationListId = 10002;
    static constexpr wxWindowID kSaveId = 10003;
    static constexpr wxWindowID kCancelId = 10004;

    wxtySaveAsDialog() = default;
    wxtySaveAsDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style);
    ~wxtySaveAsDialog() override;

    void CreateControls();

    static constexpr const char* kBurnTitle = "Burn Preset to Pedal...";
    // The dialog that asks where a downloaded preset is burned: "Burn Preset
    // to Pedal..." (230 × 400, resizable) listing a device's memory locations
    // with their labels, `name` in the name field. The caller owns it.
    static wxtySaveAsDialog* CreateBurnDialog(wxWindow* parent, std::vector<TYPresetLocation> locations,
                                              const wxString& name);

    wxtyTextCtrl* m_nameCtrl = nullptr;
    wxListBox* m_locationList = nullptr;

private:
    void OnSaveClick(wxCommandEvent& event);
    void OnCancelClick(wxCommandEvent& event);
    void OnNameKeyDown(wxKeyEvent& event);
    // Ends the modal loop with `code`; shown without one (embedded or in a
    // test) the dialog keeps the code and hides instead.
    void Finish(int code);

    wxDECLARE_DYNAMIC_CLASS(wxtySaveAsDialog);
    wxDECLARE_EVENT_TABLE();
};
