// orvel-desktop-emulated: the program's own start-up with the fake HID
// transport installed and the named emulated devices plugged in.
//
//   orvel-desktop-emulated [--list] [--dark|--light] [--engineering] [--latency MS] [DEVICE...]
//                          [-- toolkit options]
//
// --dark and --light start the program in that appearance whatever the
// desktop shows (the last one given counts; without either, the desktop's).
// --engineering offers the flash read-back pane in the View menu, as the
// program's own option does.
// --latency MS makes every report take MS milliseconds to answer, as a real
// USB device does (default 0). The transport keeps no log of the reports: the
// program may run for hours.

#include "app/MyApp.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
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

}  // namespace

int main(int argc, char** argv) {
    auto transport = std::make_unique<orvel::sim::FakeHidTransport>();
    transport->setRecordLimit(0);
    std::vector<char*> toolkitArgs{argv[0]};
    bool passThrough = false;
    orvel::StartOptions options;
    for (int i = 1; i < argc; ++i) {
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
        } else if (auto device = orvel::sim::createEmulator(arg)) {
            transport->plug(std::move(device));
        } else {
            std::fprintf(stderr, "orvel-desktop-emulated: no emulated device named \"%s\"\n", arg.c_str());
            printCatalog(stderr);
            return 2;
        }
    }
    orvel::installHidTransport(std::move(transport));
    toolkitArgs.push_back(nullptr);
    return orvel::runApplication(static_cast<int>(toolkitArgs.size()) - 1, toolkitArgs.data(), options);
}
