/*
 * Constructs the toolkit's notebook unchanged and recolours its empty area through both the window
 * background and the docking art.
 */
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/aui/dockart.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxtyAuiNoteBook, wxAuiNotebook);

wxtyAuiNoteBook::wxtyAuiNoteBook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style) {}

void wxtyAuiNoteBook::SetEmptyAreaColour(const wxColour& colour) {
    SetBackgroundColour(colour);
    // The manager is the base notebook's own, so a frame's docking colours stay unchanged; without
    // art, only the window background changes.
    if (wxAuiDockArt* art = m_mgr.GetArtProvider()) {
        art->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, colour);
    }
    Refresh(true);
}
