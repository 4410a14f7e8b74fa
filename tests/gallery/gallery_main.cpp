// orvel-widget-gallery: shows one page of the program's own controls in a
// frame of its own, in the light or the dark appearance.
//
//   orvel-widget-gallery [--dark|--light] PAGE
//
// The appearance is forced: the toolkit's theme is chosen before it starts,
// and the program's appearance manager is told the same, so the controls
// draw as they would on such a desktop.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void printUsage(std::FILE* out) {
    std::fputs("usage: orvel-widget-gallery [--dark|--light] PAGE\npages:\n", out);
    for (const auto& page : orvel::gallery::galleryPages()) {
        std::fprintf(out, "  %-20s %s\n", page.name, page.description);
    }
}

class GalleryApp : public wxApp {
public:
    GalleryApp(const orvel::gallery::GalleryPage& page, bool dark) : m_page(page), m_dark(dark) {}

    bool OnInit() override {
        wxInitAllImageHandlers();
        AppearanceManager::getInstance().appearanceChanged(m_dark);
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxString::Format("Orvel Widget Gallery - %s", m_page.name));
        auto* panel = new wxPanel(frame, wxID_ANY);
        panel->SetBackgroundColour(m_dark ? wxColour(40, 40, 40) : wxColour(236, 236, 236));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_page.build(panel, sizer);
        panel->SetSizer(sizer);
        auto* frameSizer = new wxBoxSizer(wxVERTICAL);
        frameSizer->Add(panel, 1, wxEXPAND);
        frame->SetSizerAndFit(frameSizer);
        frame->Show();
        return true;
    }

private:
    const orvel::gallery::GalleryPage& m_page;
    bool m_dark;
};

}  // namespace

int main(int argc, char** argv) {
    bool dark = false;
    const char* pageName = nullptr;
    int toolkitArgc = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--dark") == 0) {
            dark = true;
        } else if (std::strcmp(argv[i], "--light") == 0) {
            dark = false;
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage(stdout);
            return 0;
        } else if (pageName == nullptr && argv[i][0] != '-') {
            pageName = argv[i];
        } else {
            argv[toolkitArgc++] = argv[i];
        }
    }
    const orvel::gallery::GalleryPage* page = pageName ? orvel::gallery::findGalleryPage(pageName) : nullptr;
    if (page == nullptr) {
        printUsage(stderr);
        return 2;
    }
    // The toolkit's own controls follow the theme; it is read when GTK starts.
    setenv("GTK_THEME", dark ? "Adwaita:dark" : "Adwaita", 1);
    wxApp::SetInstance(new GalleryApp(*page, dark));
    return wxEntry(toolkitArgc, argv);
}
