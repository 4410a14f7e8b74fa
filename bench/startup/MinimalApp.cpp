// The yardstick of the start-up benchmark: the least a wxWidgets program does
// to show a window of the main window's size, in the same build and display.

#include <wx/app.h>
#include <wx/frame.h>

namespace {

class MinimalApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal App", wxDefaultPosition, wxSize(400, 300));
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(MinimalApp);
