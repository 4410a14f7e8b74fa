#include "app/MyApp.h"
#include "cloud/ServiceSettings.h"
#include "device/hidapi/HidApiTransport.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// orvel-desktop [--engineering] [--cloud-url URL] [--cloud-app-id ID] [--cloud-rest-key KEY]
//               [toolkit options]
//
// --engineering offers the developers' flash read-back pane in the View menu.
// --cloud-url, --cloud-app-id and --cloud-rest-key (also as --option=VALUE)
// point the program at a cloud preset service for this run, over the
// entries cloudUrl, cloudAppId and cloudRestKey of the configuration file.
// An unusable value stops the start with exit code 2.
// Everything else goes to the toolkit, which rejects what it does not know.
int main(int argc, char** argv) {
    constexpr const char* kName = "orvel-desktop";
    orvel::StartOptions options;
    std::vector<char*> toolkitArgs{argv[0]};
    for (int i = 1; i < argc;) {
        std::string error;
        switch (orvel::cloud::takeServiceOption(argc, argv, i, options.cloud, error)) {
            case orvel::cloud::OptionTake::taken:
                continue;
            case orvel::cloud::OptionTake::error:
                std::fprintf(stderr, "%s: %s\n", kName, error.c_str());
                return 2;
            case orvel::cloud::OptionTake::notMine:
                break;
        }
        if (std::strcmp(argv[i], orvel::kEngineeringOption) == 0) {
            options.engineering = true;
        } else {
            toolkitArgs.push_back(argv[i]);
        }
        ++i;
    }
    toolkitArgs.push_back(nullptr);
    orvel::installHidTransport(std::make_unique<orvel::HidApiTransport>());
    return orvel::runApplication(static_cast<int>(toolkitArgs.size()) - 1, toolkitArgs.data(), options);
}
