/*
 * Finds the rule for a pedal's product id, cuts a few bit fields out of its parameter bytes and
 * turns them into one line of text. Rules with a name table go through namedText, and the other
 * forms are answered directly in the switch of pedalEngineDescription. Field positions are checked
 * while compiling, so the reads at run time have no bounds check of their own.
 */
#include "documents/PedalEngineDescription.h"

#include "documents/EngineNameTables.h"

#include <cstddef>
#include <iterator>
#include <optional>

namespace orvel {
namespace {

// The bit position and width keep their defaults, 0 and 8, so the field is the whole byte.
constexpr DescriptionField byteField(std::string_view key, std::uint8_t offset) { return {key, offset}; }
// A width of 1 limits the value to 0 or 1, which the equaliser form relies on when it indexes its
// text arrays.
constexpr DescriptionField bitField(std::string_view key, std::uint8_t offset, std::uint8_t bit) {
    return {key, offset, bit, 1};
}

// Each field sits where the model's preset key of the same name stores it; the
// key tables' test holds the two together. Models 220-228 have no key table.
constexpr DescriptionRule kRules[] = {
    {220, 221, DescriptionForm::engine, &multiBandDriveEffectNames, {byteField("effect", 6)}, 1},
    {223, 224, DescriptionForm::engine, &filterEffectNames, {byteField("effect", 9)}, 1},
    {225, 225, DescriptionForm::engine, &reverbEffectNames, {byteField("effect", 9)}, 1},
    {226, 226, DescriptionForm::engine, &modulatorEffectNames, {byteField("effect", 9)}, 1},
    {227, 228, DescriptionForm::engine, &driveEffectNames, {byteField("effect", 6)}, 1},
    {240, 242, DescriptionForm::engine, &modulationEngineNames, {byteField("effect", 8)}, 1},
    {243, 243, DescriptionForm::engine, &tremoloEngineNames, {byteField("effect", 7)}, 1},
    {244,
     246,
     DescriptionForm::clampedPair,
     &driveEngineNames,
     {byteField("left_distortion_engine", 4), byteField("right_distortion_engine", 17)},
     2},
    {247, 247, DescriptionForm::engine, &springEngineNames, {byteField("engine", 0)}, 1},
    {248, 248, DescriptionForm::filterType, &filterTypeNames, {DescriptionField{"filter1_type", 41, 0, 5}}, 1},
    {249, 249, DescriptionForm::fixedText, nullptr, {}, 0, "Engine: Synth"},
    {250, 251, DescriptionForm::fixedText, nullptr, {}, 0, "Multiband Processor"},
    {252, 252, DescriptionForm::compressor, nullptr, {byteField("config", 63)}, 1},
    {260, 260, DescriptionForm::engine, &delayEngineNames, {byteField("effect", 0)}, 1},
    {262,
     262,
     DescriptionForm::enginePair,
     &dualReverbEngineNames,
     {byteField("engine_a", 0), byteField("engine_b", 22)},
     2},
    {263,
     263,
     DescriptionForm::enginePair,
     &delayReverbEngineNames,
     {byteField("engine_a", 0), byteField("engine_b", 18)},
     2},
    {270,
     270,
     DescriptionForm::equaliser,
     nullptr,
     {bitField("split", 82, 0), bitField("config_left", 80, 4), bitField("config_right", 80, 5)},
     3},
};

// Looks only at the first fieldCount fields of a rule, so a fixedText rule with none passes. A
// field may not cross into the next byte: first bit 6 with three bits gives 9 and is refused.
constexpr bool fieldsInsideRecord() {
    for (const DescriptionRule& rule : kRules) {
        for (std::size_t i = 0; i < rule.fieldCount; ++i) {
            const DescriptionField& f = rule.fields[i];
            if (f.offset >= HUB_PEDAL_DATA::kParamCapacity || f.bitCount == 0 || f.firstBit + f.bitCount > 8) {
                return false;
            }
        }
    }
    return true;
}
static_assert(fieldsInsideRecord());

// Indexed by config_left * 2 + config_right; a stereo setup (split 0) has no right side.
constexpr const char* kSplitTexts[] = {
    "2 Channel Parallel/Parallel",
    "2 Channel Parallel/Series",
    "2 Channel Series/Parallel",
    "2 Channel Series/Series",
};
// Indexed by config_left alone.
constexpr const char* kStereoTexts[] = {"Stereo Parallel Filters", "Stereo Series Filters"};

constexpr const char* kNotSet = "Engine: Not Set";

// Shifts the field down to bit 0, then masks off the bits above it. For filter1_type (first bit 0,
// five bits) the mask is 31, so a byte of 0xA3 gives 3.
unsigned fieldValue(const HUB_PEDAL_DATA& pedal, const DescriptionField& field) {
    const unsigned mask = (1u << field.bitCount) - 1u;
    return (static_cast<unsigned>(pedal.params[field.offset]) >> field.firstBit) & mask;
}

// A string_view need not end in a null character, so the length is passed along with the data.
std::optional<wxString> nameOf(const NameTable& names, unsigned value) {
    const std::optional<std::string_view> name = names.nameOf(value);
    if (!name) return std::nullopt;
    return wxString::FromUTF8(name->data(), name->size());
}

// Needs a rule whose names pointer is set, so the forms with a null table must not come here.
wxString namedText(const DescriptionRule& rule, const HUB_PEDAL_DATA& pedal, const char* lead) {
    wxString text = lead;
    for (std::size_t i = 0; i < rule.fieldCount; ++i) {
        unsigned value = fieldValue(pedal, rule.fields[i]);
        // Brings a value past the table back to its last entry: with 12 names, 200 becomes 11. The
        // table must not be empty, or size() - 1 would wrap.
        if (rule.form == DescriptionForm::clampedPair && value >= rule.names->size()) {
            value = static_cast<unsigned>(rule.names->size() - 1);
        }
        const std::optional<wxString> name = nameOf(*rule.names, value);
        // One value without a name replaces the whole line, including the lead and any name
        // already added.
        if (!name) return wxString(kNotSet);
        if (i > 0) text += " | ";
        text += *name;
    }
    return text;
}

}  // namespace

std::span<const DescriptionRule> pedalDescriptionRules() { return kRules; }

wxString pedalEngineDescription(HUB_PEDAL_DATA pedal) {
    const DescriptionRule* rule = nullptr;
    // Both ends of a range are inclusive and no two ranges overlap, so the order of the rules does
    // not affect the result. An id in a gap, such as 222 or 261, matches nothing.
    for (const DescriptionRule& r : kRules) {
        if (pedal.productId >= r.firstProductId && pedal.productId <= r.lastProductId) {
            rule = &r;
            break;
        }
    }
    if (rule == nullptr) return {};

    switch (rule->form) {
        case DescriptionForm::engine:
        case DescriptionForm::enginePair:
        case DescriptionForm::clampedPair:
            return namedText(*rule, pedal, "Engine: ");
        case DescriptionForm::filterType:
            return namedText(*rule, pedal, "Filter: ");
        case DescriptionForm::fixedText:
            return rule->text;
        case DescriptionForm::compressor: {
            const unsigned config = fieldValue(pedal, rule->fields[0]);
            // The field is a full byte and can reach 255, so it is checked against the array
            // before indexing.
            return config < std::size(kCompressorConfigNames) ? wxString(kCompressorConfigNames[config]) : wxString();
        }
        case DescriptionForm::equaliser: {
            const unsigned split = fieldValue(pedal, rule->fields[0]);
            const unsigned left = fieldValue(pedal, rule->fields[1]);
            const unsigned right = fieldValue(pedal, rule->fields[2]);
            // Left 1 and right 0 give index 2, "2 Channel Series/Parallel". The index cannot pass
            // 3 because both fields are single bits.
            return split != 0 ? kSplitTexts[left * 2 + right] : kStereoTexts[left];
        }
    }
    // Each form above returns, so only a value outside the enumeration gets here.
    return {};
}

}  // namespace orvel
