// The yardstick of the start-up benchmark: the least a wxWidgets program does
// to show a window of the main window's size, in the same build and display.
// The benchmark's program starts maximised (its first start saved that), at
// its first-start size before: so does this window.

#include <wx/app.h>
#include <wx/frame.h>

namespace {

// The main window's first-start size (src/app/FrameGeometry.h).
constexpr int kMainWindowWidth = 1200;
constexpr int kMainWindowHeight = 650;

class MinimalApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal App", wxDefaultPosition,
                                  wxSize(kMainWindowWidth, kMainWindowHeight));
        frame->Maximize(true);
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(MinimalApp);
