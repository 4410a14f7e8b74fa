// The "panels" page: custom panels with a title alone, with a switch, with
// a switch and a reset link (switched off, its controls disabled, a nested
// panel inside), and image views over their surroundings' colour.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "ui/PedalThumbnails.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyImageView.h"

#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

constexpr long kPanelStyle = wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE;

// The colours are set by hand from the current appearance, so a panel built before an appearance
// change would keep the old ones. The same two greys serve a nested panel, whose parent is another
// custom panel and not the page.
wxtyCustomPanel* makePanel(wxWindow* parent, const wxString& title, bool hasSwitch, bool hasReset, wxSize size) {
    auto* panel =
        new wxtyCustomPanel(parent, wxID_ANY, wxDefaultPosition, size, kPanelStyle, title, hasSwitch, hasReset);
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    panel->SetBackgroundColour(dark ? wxColour(60, 60, 60) : wxColour(200, 200, 200));
    panel->SetForegroundColour(dark ? wxColour(230, 230, 230) : wxColour(30, 30, 30));
    return panel;
}

// Relies on the panel already having a sizer of its own, since GetSizer() is used unchecked. The
// first 28 pixels stay free above the label.
void addControls(wxtyCustomPanel* panel) {
    wxSizer* sizer = panel->GetSizer();
    sizer->AddSpacer(28);
    sizer->Add(new wxtyStaticText(panel, wxID_ANY, "Level", wxDefaultPosition, wxDefaultSize, 0, "staticText"), 0,
               wxLEFT, 14);
    sizer->Add(new wxtySlider(panel, wxID_ANY, 40, 0, 127, wxDefaultPosition, wxSize(180, -1), wxSL_HORIZONTAL,
                              wxDefaultValidator, "slider"),
               0, wxLEFT | wxRIGHT, 14);
    sizer->Add(
        new wxtyButton(panel, wxID_ANY, "Tap", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button"), 0,
        wxALL, 14);
}

}  // namespace

void buildPanelsPage(wxWindow* page, wxSizer* sizer) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(makePanel(page, "Master Controls", false, false, wxSize(220, 120)), 0, wxALL, 10);
    auto* on = makePanel(page, "Compressor/Expander", true, false, wxSize(260, 150));
    addControls(on);
    row->Add(on, 0, wxALL, 10);
    sizer->Add(row);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    auto* off = makePanel(page, "LFO", true, true, wxSize(300, 260));
    off->m_switchesChildren = true;
    addControls(off);
    auto* nested = makePanel(off, "Equalizer", true, false, wxSize(260, 70));
    off->GetSizer()->Add(nested, 0, wxLEFT | wxBOTTOM, 14);
    // Switched off last, when the flag is set and the controls and the nested panel are in place,
    // so that the switch acts on a complete panel.
    off->SetOn(false);
    row2->Add(off, 0, wxALL, 10);

    auto* views = new wxBoxSizer(wxVERTICAL);
    auto* view = new wxtyImageView(page, wxID_ANY, wxDefaultPosition, wxSize(90, 90), 0);
    // release() gives up the smart pointer's ownership and passes a raw pointer on; nothing on
    // this page frees the image afterwards.
    view->SetImage(pedalThumbnail(262, 90, page->GetContentScaleFactor()).release());
    views->Add(view, 0, wxALL, 6);
    auto* empty = new wxtyImageView(page, wxID_ANY, wxDefaultPosition, wxSize(90, 40), 0);
    // This view gets no image. Its parent is the page, but it is told to take its background from
    // the switched-off panel, which must therefore exist by now.
    empty->SetBackgroundWindow(off);
    views->Add(empty, 0, wxALL, 6);
    row2->Add(views, 0, wxALL, 10);
    sizer->Add(row2);
}

}  // namespace orvel::gallery
