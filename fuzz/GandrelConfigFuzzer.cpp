// A foot-controller configuration file from anywhere, read as every kind and
// stored into a working copy: reading must stay inside its caps, a set list
// never holds more than its 90 entries and a macro never more than 49 bytes.

#include "midi/ControllerConfigFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace orvel::midi;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const ConfigFile file = readConfigFile(ConfigKind::scene, text); file.status == ConfigReadStatus::ok) {
        SceneRecord scene;
        applySceneConfig(file.data, scene);
    }
    if (const ConfigFile file = readConfigFile(ConfigKind::panel, text); file.status == ConfigReadStatus::ok) {
        PanelRecord panel;
        applyPanelConfig(file.data, panel);
    }
    if (const ConfigFile file = readConfigFile(ConfigKind::setList, text); file.status == ConfigReadStatus::ok) {
        SetListRecord list;
        std::vector<int> entries;
        applySetListConfig(file.data, list, entries);
        if (entries.size() > SetListRecord::kMaxEntries || list.entryCount > SetListRecord::kMaxEntries ||
            list.entryCount != entries.size()) {
            std::abort();
        }
    }
    if (const ConfigFile file = readConfigFile(ConfigKind::macro, text); file.status == ConfigReadStatus::ok) {
        MacroRecord macro;
        std::vector<MidiMacroMessage> messages;
        applyMacroConfig(file.data, macro, messages);
        std::int64_t total = 0;
        for (const MidiMacroMessage& message : messages) {
            if (message.valid == 0 || message.byteLength() <= 0) std::abort();
            total += message.byteLength();
        }
        if (total >= kMacroLimit) std::abort();
        // What import keeps, the editor must be able to store.
        if (!encodeMacro(macro, messages)) std::abort();
    }
    return 0;
}
