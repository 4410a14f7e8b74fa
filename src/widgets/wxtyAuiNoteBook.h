#pragma once
// The notebook that holds the editor pages of the main window: the toolkit's
// docking notebook under the program's own class name, so the frame and the
// editors name one type whatever the notebook later adds.

#include <wx/aui/auibook.h>

class wxtyAuiNoteBook : public wxAuiNotebook {
public:
    wxtyAuiNoteBook() = default;
    wxtyAuiNoteBook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE);

    // The colour of the area no page covers (all of it while there is no
    // page), which the notebook's own docking art paints; repaints.
    void SetEmptyAreaColour(const wxColour& colour);

    wxDECLARE_DYNAMIC_CLASS(wxtyAuiNoteBook);
};
