// Preset files from the cloud library, as the preset pane burns them into a pedal: any text
// through the file decoding, the description repair and the guarded parse; then the block the
// product's row makes and the engine text for the cloud record. Neither may read outside its
// tables, and an engine text always comes with a number.

#include "documents/PresetBurning.h"
#include "documents/PresetDocument.h"
#include "documents/PresetEffectName.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<std::string> text = orvel::decodeXmlFileText(std::string(reinterpret_cast<const char*>(data), size));
    if (!text) return 0;
    orvel::repairLoneDescriptionClose(*text);
    orvel::PresetDocument document;
    if (document.read(*text) != orvel::PresetReadStatus::ok) return 0;
    const int productId = document.productId();
    const rapidxml::xml_node<>* preset = document.preset();

    if (const orvel::PresetBurnRow* row = orvel::presetBurnRowFor(productId)) {
        check(productId >= row->firstProductId && productId <= row->lastProductId);
        check(orvel::presetBurnBlock(*row, preset).size() == row->blockSize);
    }

    const orvel::PresetEffect effect = orvel::presetEffect(productId, preset);
    check(effect.name.empty() || effect.number.has_value());
    // The longest text joins two of the longest names with their labels.
    check(effect.name.size() < 256);
    return 0;
}
