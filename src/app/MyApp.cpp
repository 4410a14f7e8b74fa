#include "app/MyApp.h"

#include "app/ProductEditors.h"

#include "app/ForegroundActivation.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "base/Prompts.h"
#include "ui/AppearanceManager.h"
#include "ui/ToolkitPrompter.h"

#include <wx/cshelp.h>
#include <wx/image.h>

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace {
orvel::StartAppearance g_startAppearance = orvel::StartAppearance::desktop;
std::function<void(OrvelDesktopFrame&)> g_mainFrameShown;
}  // namespace

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit() {
    orvel::ForegroundActivation::activateProcess();
    if (!wxApp::OnInit()) {
        return false;
    }
    wxInitAllImageHandlers();
    // Editor captions carry help texts; without a provider the toolkit drops them.
    delete wxHelpProvider::Set(new wxSimpleHelpProvider);
    orvel::registerProductEditors();
    m_prompter = orvel::makeToolkitPrompter();
    orvel::installPrompter(m_prompter.get());
    if (g_startAppearance != orvel::StartAppearance::desktop) {
        AppearanceManager::getInstance().appearanceChanged(g_startAppearance == orvel::StartAppearance::dark);
    }
    OrvelDesktopFrame* frame = ShowMainFrame();
    if (g_mainFrameShown) {
        g_mainFrameShown(*frame);
    }
    return true;
}

int MyApp::OnExit() {
    orvel::installPrompter(nullptr);
    delete wxHelpProvider::Set(nullptr);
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
int runApplication(int argc, char** argv, const StartOptions& options) {
    const StartAppearance appearance = options.appearance;
    g_startAppearance = appearance;
    g_mainFrameShown = options.mainFrameShown;
    OrvelDesktopFrame::SetEngineeringMode(options.engineering);
    if (appearance != StartAppearance::desktop) {
        // The toolkit's own controls follow the theme, read when GTK starts.
        setenv("GTK_THEME", appearance == StartAppearance::dark ? "Adwaita:dark" : "Adwaita", 1);
    }
    return wxEntry(argc, argv);
}
}  // namespace orvel
