#include "app/MyApp.h"

#include "app/ForegroundActivation.h"
#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "ui/ToolkitPrompter.h"

#include <wx/image.h>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit() {
    orvel::ForegroundActivation::activateProcess();
    if (!wxApp::OnInit()) {
        return false;
    }
    wxInitAllImageHandlers();
    m_prompter = orvel::makeToolkitPrompter();
    orvel::installPrompter(m_prompter.get());
    ShowMainFrame();
    return true;
}

int MyApp::OnExit() {
    orvel::installPrompter(nullptr);
    return 0;
}

OrvelDesktopFrame* MyApp::ShowMainFrame() {
    auto* frame =
        new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(400, 300), kMainFrameStyle);
    frame->Centre(wxBOTH);
    frame->Show(true);
    orvel::ForegroundActivation::bringToFront(*frame);
    return frame;
}

namespace orvel {
int runApplication(int argc, char** argv) { return wxEntry(argc, argv); }
}  // namespace orvel
