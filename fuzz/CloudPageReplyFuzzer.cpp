// A page answer of the preset lists on any bytes: never a crash; a page that
// reads has a count of zero or more and only registered presets, and the
// same text read into another empty registry gives the same presets.

#include "cloud/ListLoader.h"
#include "cloud/PresetRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    orvel::cloud::PresetRegistry registry;
    const std::optional<orvel::cloud::PresetPageReply> page = orvel::cloud::readPresetPage(registry, text);
    if (!page) {
        return 0;
    }
    if (page->count < 0) {
        std::abort();
    }
    for (const WebPresetManager::Preset* preset : page->presets) {
        if (preset == nullptr || registry.find(preset->objectId) != preset) {
            std::abort();
        }
    }
    orvel::cloud::PresetRegistry other;
    const std::optional<orvel::cloud::PresetPageReply> again = orvel::cloud::readPresetPage(other, text);
    if (!again || again->count != page->count || again->presets.size() != page->presets.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < page->presets.size(); ++i) {
        if (again->presets[i]->objectId != page->presets[i]->objectId) {
            std::abort();
        }
    }
    return 0;
}
