#pragma once
// The pages of the widget gallery: each builds a set of controls on a panel
// so that they can be looked at (and photographed) in both appearances.
// A widget family adds its page as a row of galleryPages().

#include <initializer_list>
#include <span>

class wxWindow;
class wxSizer;
class wxString;
class wxtyUsbDevice;

namespace WebPresetManager {
class Manager;
}

namespace orvel::sim {
class DeviceEmulator;
}

namespace orvel::gallery {

struct GalleryPage {
    const char* name;
    const char* description;
    // Creates the page's controls as children of `page` and adds them to `sizer`.
    void (*build)(wxWindow* page, wxSizer* sizer);
};

std::span<const GalleryPage> galleryPages();

// A caption above a row of controls, as every page lays out its sections.
wxSizer* labelled(wxWindow* page, const wxString& label, wxSizer* row);
const GalleryPage* findGalleryPage(const char* name);

// Sections side by side in two columns, so a page fits a 1280 x 800 screen:
// each section builds its controls into the column it is listed in.
using BuildSection = void (*)(wxWindow* page, wxSizer* sizer);
void addTwoColumns(wxWindow* page, wxSizer* sizer, std::initializer_list<BuildSection> left,
                   std::initializer_list<BuildSection> right);

// An emulated device plugged into the gallery's one fake transport (made and
// installed on first use) and opened, by its emulator catalogue name; made
// once per name and kept for the run, as the program keeps its devices.
// Null when it does not open.
wxtyUsbDevice* galleryDevice(const char* emulatorName);
// A cloud client on a local service that reads every request and answers
// none, for the cloud windows' pages: they stay waiting, or show what a page
// sets them to.
WebPresetManager::Manager& silentService();

// The emulator behind a device galleryDevice made.
sim::DeviceEmulator* galleryEmulator(const char* emulatorName);

}  // namespace orvel::gallery
