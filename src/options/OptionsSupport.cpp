#include "options/OptionsSupport.h"

#include <wx/sizer.h>

#include <algorithm>
#include <cmath>

namespace orvel {

bool createOptionsDialog(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style, const std::function<void()>& createControls) {
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!dialog.wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    createControls();
    if (wxSizer* sizer = dialog.GetSizer()) {
        sizer->SetSizeHints(&dialog);
    }
    dialog.Centre(wxBOTH);
    return true;
}

wxArrayString midiChannelItems() {
    constexpr int kMidiChannels = 16;
    wxArrayString items;
    for (int channel = 1; channel <= kMidiChannels; ++channel) {
        items.Add(wxString::Format("%d", channel));
    }
    return items;
}

void showSetting(wxChoice& choice, int index) {
    const bool fits = index >= 0 && static_cast<unsigned>(index) < choice.GetCount();
    // The base class's own selection, past a focused list's guard.
    choice.wxChoice::SetSelection(fits ? index : wxNOT_FOUND);
}

void showSpinValue(wxSpinCtrlDouble& spin, int value) {
    spin.SetValue(std::clamp(static_cast<double>(value), spin.GetMin(), spin.GetMax()));
}

void showSpinValue(wxSpinCtrl& spin, int value) { spin.SetValue(std::clamp(value, spin.GetMin(), spin.GetMax())); }

void fitWidth(wxWindow& control, int width) {
    control.SetMinSize(wxSize(std::max(width, control.GetBestSize().x), -1));
}

void alignCaptionColumn(const std::vector<wxWindow*>& captions, int width) {
    for (const wxWindow* caption : captions) {
        width = std::max(width, caption->GetTextExtent(caption->GetLabel()).x);
    }
    for (wxWindow* caption : captions) {
        caption->SetMinSize(wxSize(width, -1));
    }
}

}  // namespace orvel
