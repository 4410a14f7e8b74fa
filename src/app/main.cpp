#include "app/MyApp.h"
#include "device/hidapi/HidApiTransport.h"

#include <cstring>
#include <memory>
#include <vector>

// orvel-desktop [--engineering] [toolkit options]
//
// --engineering offers the developers' flash read-back pane in the View menu.
// Everything else goes to the toolkit, which rejects what it does not know.
int main(int argc, char** argv) {
    orvel::StartOptions options;
    std::vector<char*> toolkitArgs{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], orvel::kEngineeringOption) == 0) {
            options.engineering = true;
        } else {
            toolkitArgs.push_back(argv[i]);
        }
    }
    toolkitArgs.push_back(nullptr);
    orvel::installHidTransport(std::make_unique<orvel::HidApiTransport>());
    return orvel::runApplication(static_cast<int>(toolkitArgs.size()) - 1, toolkitArgs.data(), options);
}
