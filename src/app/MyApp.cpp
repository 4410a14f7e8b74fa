#include "app/MyApp.h"

#include "app/ProductEditors.h"

#include "app/ForegroundActivation.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "base/AppConfig.h"
#include "base/Prompts.h"
#include "cloud/ManagerReleaseNoteSource.h"
#include "cloud/ReleaseNoteSource.h"
#include "cloud/ServiceSettings.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "device/ui/PresetViewer.h"
#include "ui/AppearanceManager.h"
#include "ui/ToolkitPrompter.h"
#include "ui/WheelScrollsPage.h"

#include <wx/cshelp.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(MyApp);

namespace {
orvel::StartAppearance g_startAppearance = orvel::StartAppearance::desktop;
std::function<void(OrvelDesktopFrame&)> g_mainFrameShown;
orvel::cloud::ServiceSettingOverrides g_cloudOverrides;
std::unique_ptr<orvel::cloud::ManagerReleaseNoteSource> g_releaseNotes;

// The cloud manager on the service the configuration and the command line
// name; its threads run from here to the exit step.
WebPresetManager::Manager& startCloudClient() {
    std::vector<std::string> problems;
    const orvel::cloud::ServiceSettings settings = orvel::cloud::loadServiceSettings(g_cloudOverrides, &problems);
    for (const std::string& problem : problems) {
        std::fprintf(stderr, "orvel-desktop: %s\n", problem.c_str());
    }
    orvel::cloud::configureService(settings);
    {
        // A session token an earlier version kept in the configuration file
        // moves to the session store before the session manager reads it.
        wxLogNull quiet;
        const auto config = orvel::openAppConfig();
        orvel::cloud::migrateLastSession(*config, settings.baseUrl);
    }
    return WebPresetManager::Manager::getInstance();
}
}  // namespace

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit() {
    WebPresetManager::Manager& cloud = startCloudClient();
    // Logging out ends the session without an exit step of the toolkit's;
    // the exit step's shutdown then returns at once.
    Bind(wxEVT_END_SESSION, [&cloud](wxCloseEvent& event) {
        cloud.shutdown();
        event.Skip();
    });
    g_releaseNotes = std::make_unique<orvel::cloud::ManagerReleaseNoteSource>(cloud);
    orvel::installReleaseNoteSource(g_releaseNotes.get());
    orvel::ForegroundActivation::activateProcess();
    if (!wxApp::OnInit()) {
        return false;
    }
    wxInitAllImageHandlers();
    // Editor captions carry help texts; without a provider the toolkit drops them.
    delete wxHelpProvider::Set(new wxSimpleHelpProvider);
    orvel::installWheelScrollsPage();
    orvel::registerProductEditors();
    m_prompter = orvel::makeToolkitPrompter();
    orvel::installPrompter(m_prompter.get());
    // The preset pane the frame builds gets its cloud page.
    PresetViewer::setCloudPageBuilder([](PresetViewer& pane) { return buildPresetPaneCloud(pane); });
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
    PresetViewer::setCloudPageBuilder(nullptr);
    // Joins the cloud client's threads; the source stays alive until then,
    // since a check in flight still answers through it.
    WebPresetManager::Manager::getInstance().shutdown();
    orvel::installReleaseNoteSource(nullptr);
    orvel::installPrompter(nullptr);
    delete wxHelpProvider::Set(nullptr);
    orvel::removeWheelScrollsPage();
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
    g_cloudOverrides = options.cloud;
    OrvelDesktopFrame::SetEngineeringMode(options.engineering);
    if (appearance != StartAppearance::desktop) {
        // The toolkit's own controls follow the theme, read when GTK starts.
        setenv("GTK_THEME", appearance == StartAppearance::dark ? "Adwaita:dark" : "Adwaita", 1);
    }
    return wxEntry(argc, argv);
}
}  // namespace orvel
