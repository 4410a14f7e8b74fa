// Preset documents arrive from files and downloads. Reading one must never crash, and the
// nesting scan that guards the parser must agree with the parser on what it accepts and must
// count at least as deep as the parser goes.

#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int treeDepth(const rapidxml::xml_node<>* node) {
    int deepest = 0;
    for (const rapidxml::xml_node<>* child = node->first_node(); child != nullptr; child = child->next_sibling())
        if (child->type() == rapidxml::node_element) deepest = std::max(deepest, 1 + treeDepth(child));
    return deepest;
}

void checkScanAgainstParser(std::string_view text) {
    if (text.size() > 16 * 1024) return;  // small enough for the parser to recurse unguarded
    const orvel::XmlNestingScan scan = orvel::scanXmlNesting(text, INT_MAX);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    auto doc = std::make_unique<rapidxml::xml_document<>>();
    try {
        doc->parse<rapidxml::parse_default>(buffer.data());
    } catch (const rapidxml::parse_error&) {
        return;
    }
    if (scan.malformed || treeDepth(doc.get()) > scan.depth) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkScanAgainstParser(text);

    orvel::PresetDocument doc;
    if (doc.read(text) != orvel::PresetReadStatus::ok) return 0;
    const int productId = doc.productId();
    // Every table, whatever the document's product, and the product's own table once more; the
    // full preset of models 250/251 is not the table a model number looks up.
    std::vector<std::pair<int, const orvel::PresetKeyTable*>> tables = {{250, &orvel::kSkarvoFullPresetKeys}};
    for (int model : {240, 243, 244, 247, 248, 249, 250, 252, 260, 262, 263, 270, productId})
        if (const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model))
            tables.emplace_back(model, table);
    for (const auto& [model, table] : tables) {
        std::array<std::uint8_t, 256> block{};
        if (!orvel::readPresetKeys(*table, doc.preset(), block)) std::abort();
        orvel::PresetDocument out;
        orvel::writePresetKeys(*table, out.xml(), out.create(static_cast<unsigned>(model)), block);
        // What we write we must be able to read, and reading it gives the same block: defaults, fixed
        // fields and read rules were applied by the first read already.
        orvel::PresetDocument again;
        if (again.read(out.text()) != orvel::PresetReadStatus::ok || again.productId() != model) std::abort();
        std::array<std::uint8_t, 256> reread = block;
        orvel::readPresetKeys(*table, again.preset(), reread);
        if (reread != block) std::abort();
    }
    return 0;
}
