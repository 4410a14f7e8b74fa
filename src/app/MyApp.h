#pragma once
#include "cloud/ServiceSettings.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>

class OrvelDesktopFrame;
namespace orvel {
class Prompter;
}

// The application object: start-up and exit of the program.
class MyApp : public wxApp {
public:
    MyApp();
    ~MyApp() override;

    bool OnInit() override;
    int OnExit() override;

    // Start-up's last step: creates, centres and shows the main window.
    static OrvelDesktopFrame* ShowMainFrame();

    static constexpr long kMainFrameStyle =
        wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER;

private:
    // The toolkit's dialogs, installed as the process-wide prompter while the
    // program runs.
    std::unique_ptr<orvel::Prompter> m_prompter;
};

wxDECLARE_APP(MyApp);

namespace orvel {
// The appearance the program starts in: the desktop's, or light or dark
// whatever the desktop shows (for looking at both on one machine).
enum class StartAppearance { desktop, light, dark };

// What the launcher's own options ask of the program.
struct StartOptions {
    StartAppearance appearance = StartAppearance::desktop;
    // The engineering option (--engineering): the main window offers the
    // developers' flash read-back pane in its View menu.
    bool engineering = false;
    // The cloud service's address and keys given on the command line, over the configuration's.
    orvel::cloud::ServiceSettingOverrides cloud;
    // Called once the main window is shown, before the first event is
    // handled: the emulated launcher opens an editor or a dialog from here
    // for its screenshots. The program itself sets none.
    std::function<void(OrvelDesktopFrame&)> mainFrameShown;
};

// The program's option for the engineering tools.
inline constexpr const char* kEngineeringOption = "--engineering";

// Hands the process to the toolkit, which creates MyApp and runs the program.
// The caller installs the HID transport first and passes on only the
// arguments meant for the toolkit. A forced appearance sets the toolkit's
// theme before the toolkit starts and the appearance layer before the main
// window is built.
int runApplication(int argc, char** argv, const StartOptions& options = {});
}  // namespace orvel
