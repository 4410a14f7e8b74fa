// A preset or creator object of the cloud service on any bytes: never a
// crash, a preset read is the registered one, and the same text read again
// is the same record.

#include "cloud/PresetJson.h"
#include "cloud/PresetRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    orvel::cloud::PresetRegistry registry;
    if (WebPresetManager::Preset* preset = orvel::cloud::parsePresetText(registry, text)) {
        if (registry.find(preset->objectId) != preset || orvel::cloud::parsePresetText(registry, text) != preset) {
            std::abort();
        }
    }

    CreatorInfo creator;
    const int result = orvel::cloud::parseCreatorPhotoText(text, creator);
    if ((result == 0) != (creator.photo != nullptr)) {
        std::abort();
    }
    return 0;
}
