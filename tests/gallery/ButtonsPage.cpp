// The "buttons" page: tab buttons as a row of tabs, image buttons with all
// four pictures (one disabled), flat buttons in the appearance's colours.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "ui/PedalThumbnails.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyTabButton.h"

#include <wx/image.h>
#include <wx/sizer.h>

namespace orvel::gallery {

namespace {

wxImage* tinted(const wxImage& image, int lightness) { return new wxImage(image.ChangeLightness(lightness)); }

}  // namespace

void buildButtonsPage(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour text = dark ? wxColour(230, 230, 230) : wxColour(40, 40, 40);

    auto* tabs = new wxBoxSizer(wxHORIZONTAL);
    const wxString tabLabels[] = {"Device", "Cloud", "Favourites"};
    for (int i = 0; i < 3; ++i) {
        auto* tab = new wxtyTabButton(page, wxID_ANY, tabLabels[i], wxDefaultPosition, wxSize(110, 28), 0);
        const bool selected = i == 0;
        tab->SetBackgroundColour(selected ? wxColour(0, 122, 204)
                                          : (dark ? wxColour(70, 70, 70) : wxColour(210, 210, 210)));
        tab->SetForegroundColour(selected ? *wxWHITE : text);
        tabs->Add(tab, 0, wxRIGHT, 1);
    }
    sizer->Add(labelled(page, "Tab buttons (first selected)", tabs), 0, wxALL, 12);

    auto* images = new wxBoxSizer(wxHORIZONTAL);
    const int models[] = {252, 262, 270, 249};
    for (int i = 0; i < 4; ++i) {
        const double scale = page->GetContentScaleFactor();
        std::unique_ptr<wxImage> face = pedalThumbnail(models[i], 44, scale);
        auto* button = new wxtyImageButton(page, wxID_ANY, wxNullBitmap, wxDefaultPosition,
                                           wxSize(44, face->GetHeight() / scale), 0);
        button->SetHighlightedImage(tinted(*face, 120));
        button->SetPressedImage(tinted(*face, 70));
        button->SetDisabledImage(new wxImage(face->ConvertToGreyscale()));
        button->SetImage(face.release(), true);
        if (i == 3) {
            button->Enable(false);
        }
        images->Add(button, 0, wxRIGHT, 12);
    }
    sizer->Add(labelled(page, "Image buttons (the last disabled)", images), 0, wxALL, 12);

    auto* flats = new wxBoxSizer(wxHORIZONTAL);
    const wxString flatLabels[] = {"Save", "Save As", "Export", "Import"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new wxtyFlatButton(page, wxID_ANY, flatLabels[i], wxDefaultPosition, wxSize(60, 23), 0);
        button->SetForegroundColour(i == 3 ? wxColour(0, 150, 220) : text);
        flats->Add(button, 0, wxRIGHT, 8);
    }
    sizer->Add(labelled(page, "Flat buttons", flats), 0, wxALL, 12);
}

}  // namespace orvel::gallery
