// orvel-desktop-emulated: the program's own start-up with the fake HID
// transport installed and the named emulated devices plugged in.
//
//   orvel-desktop-emulated [--list] [--dark|--light] [--engineering] [--latency MS]
//                          [--open-editor MODEL[@hub|@offline] | --open-options MODEL |
//                           --open-midi-map MODEL | --open-engineering-panel MODEL|none[:ALGORITHM]]
//                          [--cloud-url URL] [--cloud-app-id ID] [--cloud-rest-key KEY]
//                          [DEVICE...] [-- toolkit options]
//
// --dark and --light start the program in that appearance whatever the
// desktop shows (the last one given counts; without either, the desktop's).
// --engineering offers the flash read-back pane in the View menu, as the
// program's own option does.
// --cloud-url, --cloud-app-id and --cloud-rest-key point the program at a
// cloud preset service for this run, as the program's own options do; an
// unusable value exits with 2.
// --latency MS makes every report take MS milliseconds to answer, as a real
// USB device does (default 0). The transport keeps no log of the reports: the
// program may run for hours.
// --open-editor opens, once the main window is up, the editor of the plugged
// device of MODEL, of the pedal of MODEL behind the plugged hub (@hub), or of
// MODEL offline (@offline); --open-options opens the plugged device's
// hardware options, modelessly; --open-midi-map selects the plugged device of
// MODEL and runs the main window's "Edit Device MIDI Map" command on it, so
// its progress window comes first and the editor then stays up, modal;
// --open-engineering-panel opens the reverb engineering panel for the plugged
// device of MODEL, or for no device with "none", in a scrolling window of its
// own titled "Reverb DSP Engineering Panel" (the program itself offers no
// command for it); ":ALGORITHM" after either chooses that reverb algorithm
// (0-12) in the panel as the user would. All four are for screenshots (tools/screenshot.sh).
// A request that cannot be met prints why and exits with 2 (no such model or
// device) or 3 (nothing opened).

#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "cloud/ServiceSettings.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/launcher/StartupOpen.h"

#include <wx/app.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

void printCatalog(std::FILE* out) {
    std::fputs("Emulated devices:\n", out);
    for (const auto& entry : orvel::sim::emulatorCatalog()) {
        std::fprintf(out, "  %-12s %s\n", entry.name.c_str(), entry.description.c_str());
    }
}

bool parseLatency(const char* text, double& ms) {
    char* end = nullptr;
    ms = std::strtod(text, &end);
    return end != text && *end == '\0' && ms >= 0 && ms <= 10000;
}

constexpr const char* kName = "orvel-desktop-emulated";

// Lives from the main window's start to its end (its timer must not outlive
// the toolkit).
std::unique_ptr<orvel::sim::StartupOpener> g_opener;
int g_exitCode = 0;

void openAtStart(OrvelDesktopFrame& frame, const orvel::sim::StartupOpenRequest& request, std::size_t plugged) {
    frame.Bind(wxEVT_DESTROY, [&frame](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == &frame) {
            g_opener.reset();
        }
        event.Skip();
    });
    g_opener = std::make_unique<orvel::sim::StartupOpener>(frame, request, plugged,
                                                           [&frame](int exitCode, const std::string& message) {
                                                               if (exitCode == 0) {
                                                                   // Screenshots wait for this line.
                                                                   std::printf("%s: opened\n", kName);
                                                                   std::fflush(stdout);
                                                                   return;
                                                               }
                                                               std::fprintf(stderr, "%s: %s\n", kName, message.c_str());
                                                               g_exitCode = exitCode;
                                                               wxTheApp->CallAfter([&frame] { frame.Close(true); });
                                                           });
}

}  // namespace

int main(int argc, char** argv) {
    auto transport = std::make_unique<orvel::sim::FakeHidTransport>();
    transport->setRecordLimit(0);
    std::vector<char*> toolkitArgs{argv[0]};
    bool passThrough = false;
    orvel::StartOptions options;
    std::optional<orvel::sim::StartupOpenRequest> openRequest;
    std::size_t plugged = 0;
    for (int i = 1; i < argc; ++i) {
        if (!passThrough) {
            std::string error;
            // Leaves i on the option's last argument, as the loop steps past it.
            int next = i;
            switch (orvel::cloud::takeServiceOption(argc, argv, next, options.cloud, error)) {
                case orvel::cloud::OptionTake::taken:
                    i = next - 1;
                    continue;
                case orvel::cloud::OptionTake::error:
                    std::fprintf(stderr, "%s: %s\n", kName, error.c_str());
                    return 2;
                case orvel::cloud::OptionTake::notMine:
                    break;
            }
        }
        const std::string arg = argv[i];
        if (passThrough) {
            toolkitArgs.push_back(argv[i]);
        } else if (arg == "--") {
            passThrough = true;
        } else if (arg == "--dark") {
            options.appearance = orvel::StartAppearance::dark;
        } else if (arg == "--light") {
            options.appearance = orvel::StartAppearance::light;
        } else if (arg == orvel::kEngineeringOption) {
            options.engineering = true;
        } else if (arg == "--list") {
            printCatalog(stdout);
            return 0;
        } else if (arg == "--latency") {
            double ms = 0;
            if (i + 1 >= argc || !parseLatency(argv[i + 1], ms)) {
                std::fputs("orvel-desktop-emulated: --latency needs a number of milliseconds (0-10000)\n", stderr);
                return 2;
            }
            ++i;
            transport->setLatency(
                std::chrono::duration_cast<orvel::Clock::duration>(std::chrono::duration<double, std::milli>(ms)));
        } else if (arg == "--open-editor" || arg == "--open-options" || arg == "--open-midi-map" ||
                   arg == "--open-engineering-panel") {
            using What = orvel::sim::StartupOpenRequest::What;
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s: %s needs a model\n", kName, arg.c_str());
                return orvel::sim::kStartupOpenBadRequest;
            }
            const What what = arg == "--open-editor"     ? What::editor
                              : arg == "--open-options"  ? What::options
                              : arg == "--open-midi-map" ? What::midiMap
                                                         : What::engineeringPanel;
            auto parsed = orvel::sim::parseStartupOpen(what, argv[++i]);
            if (const auto* error = std::get_if<std::string>(&parsed)) {
                std::fprintf(stderr, "%s: %s %s: %s\n", kName, arg.c_str(), argv[i], error->c_str());
                return orvel::sim::kStartupOpenBadRequest;
            }
            openRequest = std::get<orvel::sim::StartupOpenRequest>(parsed);
        } else if (auto device = orvel::sim::createEmulator(arg)) {
            transport->plug(std::move(device));
            ++plugged;
        } else {
            std::fprintf(stderr, "orvel-desktop-emulated: no emulated device named \"%s\"\n", arg.c_str());
            printCatalog(stderr);
            return 2;
        }
    }
    orvel::installHidTransport(std::move(transport));
    if (openRequest) {
        options.mainFrameShown = [request = *openRequest, plugged](OrvelDesktopFrame& frame) {
            openAtStart(frame, request, plugged);
        };
    }
    toolkitArgs.push_back(nullptr);
    const int code = orvel::runApplication(static_cast<int>(toolkitArgs.size()) - 1, toolkitArgs.data(), options);
    return code != 0 ? code : g_exitCode;
}
