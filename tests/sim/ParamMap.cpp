#include "sim/ParamMap.h"

#include <cstddef>

namespace orvel::sim {

std::span<const ParamField> paramFieldsOf(int model) {
    for (const auto family : {oneKnobParamFields, lorivanQy9ParamFields, skarvoBrovelQuintarParamFields,
                              zorbParamFields, family26xParamFields}) {
        if (const std::span<const ParamField> rows = family(model); !rows.empty()) {
            return rows;
        }
    }
    return {};
}

std::vector<ParamField> paramFieldsFor(int model, ParamCommand command, int id, int element) {
    std::vector<ParamField> rows;
    for (const ParamField& field : paramFieldsOf(model)) {
        if (field.command == command && field.id == id &&
            (command != ParamCommand::element16 || field.element == element)) {
            rows.push_back(field);
        }
    }
    return rows;
}

bool applyParam(int model, ParamCommand command, int id, int element, std::int64_t value,
                std::span<std::uint8_t> sound) {
    const std::vector<ParamField> rows = paramFieldsFor(model, command, id, element);
    for (const ParamField& field : rows) {
        storeParam(field, value, sound);
    }
    if (!rows.empty()) {
        applySideEffects(model, id, sound);
    }
    return !rows.empty();
}

namespace {

// A rate set by its own knob takes over from tap tempo: the pedal drops its
// tap value (the editors clear theirs and send no tap message for it).
struct SideEffect {
    int firstModel;
    int lastModel;
    int id;  // the parameter whose write clears
    int offset;
    int width;  // the bytes cleared
};

constexpr SideEffect kSideEffects[] = {
    {240, 242, 2, 13, 2},  // speed clears the 16-bit tap tempo
    {243, 243, 1, 8, 2},   // speed clears the 16-bit tap tempo
    {260, 260, 2, 3, 4},   // delay time clears the 32-bit tap tempo
};

}  // namespace

void applySideEffects(int model, int id, std::span<std::uint8_t> sound) {
    for (const SideEffect& effect : kSideEffects) {
        if (model < effect.firstModel || model > effect.lastModel || id != effect.id) {
            continue;
        }
        for (int n = 0; n < effect.width; ++n) {
            const auto at = static_cast<std::size_t>(effect.offset + n);
            if (at < sound.size()) {
                sound[at] = 0;
            }
        }
    }
}

namespace {

// The field's bytes as one number, in its byte order.
std::uint64_t wholeField(const ParamField& field, std::span<const std::uint8_t> sound) {
    std::uint64_t whole = 0;
    for (int n = 0; n < field.width; ++n) {
        const auto at = static_cast<std::size_t>(field.offset + (field.bigEndian ? n : field.width - 1 - n));
        whole = whole << 8 | (at < sound.size() ? sound[at] : 0U);
    }
    return whole;
}

}  // namespace

void storeParam(const ParamField& field, std::int64_t value, std::span<std::uint8_t> sound) {
    std::uint64_t whole = static_cast<std::uint64_t>(value + field.bias);
    if (field.bitWidth > 0) {
        const std::uint64_t mask = ((std::uint64_t{1} << field.bitWidth) - 1) << field.bitShift;
        whole = (wholeField(field, sound) & ~mask) | (whole << field.bitShift & mask);
    }
    for (int n = 0; n < field.width; ++n) {
        const auto at = static_cast<std::size_t>(field.offset + (field.bigEndian ? field.width - 1 - n : n));
        if (at < sound.size()) {
            sound[at] = static_cast<std::uint8_t>(whole >> (8 * n));
        }
    }
}

std::int64_t paramValueIn(const ParamField& field, std::span<const std::uint8_t> sound) {
    const std::uint64_t whole = wholeField(field, sound);
    if (field.bitWidth > 0) {
        return static_cast<std::int64_t>(whole >> field.bitShift & ((std::uint64_t{1} << field.bitWidth) - 1)) -
               field.bias;
    }
    return static_cast<std::int64_t>(whole) - field.bias;
}

}  // namespace orvel::sim
