#include "documents/PresetEffectName.h"

#include "documents/EngineNameTables.h"
#include "documents/PresetXml.h"

#include <array>
#include <climits>
#include <cstddef>
#include <span>

namespace orvel {
namespace {

// A key's stored number: `value` is nothing when the number does not fit an int.
struct StoredNumber {
    std::optional<int> value;
};

// Nothing when the element is missing or its text is no whole decimal number.
std::optional<StoredNumber> storedNumber(const rapidxml::xml_node<>* preset, const char* key) {
    const rapidxml::xml_node<>* element = firstXmlChild(preset, key);
    // The reader gives its default for a missing element or a text that is no number, and nothing
    // for a number outside the range: two different defaults tell the first case apart.
    const std::optional<int> asZero = readXmlIntInRange(element, INT_MIN, INT_MAX, 0);
    const std::optional<int> asMinusOne = readXmlIntInRange(element, INT_MIN, INT_MAX, -1);
    if (asZero != asMinusOne) return std::nullopt;
    return StoredNumber{asZero};
}

// Rows whose text names engines: the lead, then for each key its label and the
// name of its value, the parts joined by " | ".
struct EngineKey {
    const char* key = nullptr;
    const NameTable* names = nullptr;
    const char* label = "";
};

struct EngineRow {
    int firstProductId = 0;
    int lastProductId = 0;
    const char* lead = "";
    std::array<EngineKey, 2> keys{};
    std::size_t keyCount = 0;
    // The record's number: the first key's value, or 0.
    bool numberIsFirstValue = true;
};

const EngineRow kEngineRows[] = {
    {240, 242, "", {{{"effect", &modulationEffectNames}}}, 1, true},
    {243, 243, "", {{{"effect", &tremoloEffectNames}}}, 1, true},
    {244,
     246,
     "",
     {{{"left_distortion_engine", &distortionEngineNames}, {"right_distortion_engine", &distortionEngineNames}}},
     2,
     true},
    {247, 247, "", {{{"engine", &springEngineNames}}}, 1, true},
    {248, 248, "Lorivan Filter | ", {{{"filter1_type", &filterTypeNames, "Filter 1: "}}}, 1, false},
    {249,
     249,
     "QY9 Synth | ",
     {{{"knob1_assign", &synthControlNames, "Control1: "}, {"knob2_assign", &synthControlNames, "Control2: "}}},
     2,
     false},
    {260, 260, "", {{{"effect", &delayEngineNames}}}, 1, true},
    {262, 262, "", {{{"engine_a", &reverbEngineNames}, {"engine_b", &reverbEngineNames}}}, 2, true},
    {263, 263, "", {{{"engine_a", &delayReverbEngineNames}, {"engine_b", &delayReverbEngineNames}}}, 2, true},
};

// A product without a row of its own stores a reverb engine under "engine".
const EngineRow kOtherProductRow = {0, 0, "", {{{"engine", &reverbEngineNames}}}, 1, true};

// Rows whose text names a configuration: the first choice whose values match
// the stored ones (kAnyValue matches every number); the number is 0.
constexpr int kAnyValue = -1;

struct Choice {
    std::array<int, 3> values{};
    const char* text = "";
};

struct ChoiceRow {
    int firstProductId = 0;
    int lastProductId = 0;
    std::array<const char*, 3> keys{};
    std::size_t keyCount = 0;
    std::span<const Choice> choices;
};

constexpr Choice kMultibandChoices[] = {{{}, "Multiband Processor"}};

constexpr Choice kCompressorChoices[] = {
    {{0}, kCompressorConfigNames[0]}, {{1}, kCompressorConfigNames[1]}, {{2}, kCompressorConfigNames[2]},
    {{3}, kCompressorConfigNames[3]}, {{4}, kCompressorConfigNames[4]}, {{5}, kCompressorConfigNames[5]},
};

// "split", "config_left", "config_right": a stereo configuration names only the left one.
constexpr Choice kEqualiserChoices[] = {
    {{1, 0, 0}, "2 Channel Graphic/Graphic"},    {{1, 0, 1}, "2 Channel Graphic/Parametric"},
    {{1, 1, 0}, "2 Channel Parametric/Graphic"}, {{1, 1, 1}, "2 Channel Parametric/Parametric"},
    {{0, 1, kAnyValue}, "Stereo Parametric"},    {{0, 0, kAnyValue}, "Stereo Graphic"},
};

const ChoiceRow kChoiceRows[] = {
    {250, 251, {}, 0, kMultibandChoices},
    {252, 252, {"config"}, 1, kCompressorChoices},
    {270, 270, {"split", "config_left", "config_right"}, 3, kEqualiserChoices},
};

template <class Row>
const Row* rowFor(std::span<const Row> rows, int productId) {
    for (const Row& row : rows) {
        if (productId >= row.firstProductId && productId <= row.lastProductId) return &row;
    }
    return nullptr;
}

PresetEffect engineEffect(const EngineRow& row, const rapidxml::xml_node<>* preset) {
    std::array<StoredNumber, 2> stored{};
    for (std::size_t i = 0; i < row.keyCount; ++i) {
        const std::optional<StoredNumber> number = storedNumber(preset, row.keys[i].key);
        if (!number) return {};
        stored[i] = *number;
    }
    PresetEffect effect;
    effect.number = row.numberIsFirstValue ? stored[0].value : std::optional<int>(0);

    std::string name = row.lead;
    for (std::size_t i = 0; i < row.keyCount; ++i) {
        const std::optional<std::string_view> engine =
            stored[i].value ? row.keys[i].names->nameOf(*stored[i].value) : std::nullopt;
        if (!engine) return effect;  // the whole text or none of it
        if (i > 0) name += " | ";
        name += row.keys[i].label;
        name += *engine;
    }
    effect.name = std::move(name);
    return effect;
}

PresetEffect choiceEffect(const ChoiceRow& row, const rapidxml::xml_node<>* preset) {
    std::array<std::optional<int>, 3> stored{};
    for (std::size_t i = 0; i < row.keyCount; ++i) {
        const std::optional<StoredNumber> number = storedNumber(preset, row.keys[i]);
        if (!number) return {};
        stored[i] = number->value;
    }
    PresetEffect effect;
    effect.number = 0;
    for (const Choice& choice : row.choices) {
        bool matches = true;
        for (std::size_t i = 0; i < row.keyCount && matches; ++i) {
            matches = choice.values[i] == kAnyValue || stored[i] == choice.values[i];
        }
        if (matches) {
            effect.name = choice.text;
            break;
        }
    }
    return effect;
}

}  // namespace

PresetEffect presetEffect(int productId, const rapidxml::xml_node<>* preset) {
    if (preset == nullptr) return {};
    if (const ChoiceRow* row = rowFor<ChoiceRow>(kChoiceRows, productId)) return choiceEffect(*row, preset);
    if (const EngineRow* row = rowFor<EngineRow>(kEngineRows, productId)) return engineEffect(*row, preset);
    return engineEffect(kOtherProductRow, preset);
}

}  // namespace orvel
