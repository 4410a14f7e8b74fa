// The editor's two buttons: "Copy Settings A to B" and "Swap Settings A/B".

#include "editors/oskaran/TY262_Oskaran_Editor.h"

wxBEGIN_EVENT_TABLE(TY262_Oskaran_Editor, wxtyKitEditor)
    EVT_BUTTON(orvel::oskaran::kCopyAToBButton, TY262_Oskaran_Editor::OnCopySettingsButtonClick)
        EVT_BUTTON(orvel::oskaran::kSwapABButton, TY262_Oskaran_Editor::OnSwapSettingsButtonClick) wxEND_EVENT_TABLE()

            void TY262_Oskaran_Editor::OnCopySettingsButtonClick(wxCommandEvent& event) {
    (void)event;
}

void TY262_Oskaran_Editor::OnSwapSettingsButtonClick(wxCommandEvent& event) { (void)event; }
