#include "sim/ParamMap.h"

#include <utility>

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
        applyZorbChannels(model, command, id, element, value, sound);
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

namespace {

// The 270's channel-1 parameters and their channel-2 twins, by the names of
// its parameter list (left and right).
constexpr int kZorbSplitByte = 82;
constexpr int kZorbBand10Type[] = {64, 66};

int zorbChannel2Twin(int id) {
    if (id >= 3 && id <= 12) {
        return id + 10;  // band levels
    }
    if (id >= 23 && id <= 32) {
        return id + 10;  // band frequencies
    }
    if (id >= 43 && id <= 52) {
        return id + 10;  // band Q indexes
    }
    constexpr std::pair<int, int> kPairs[] = {{63, 65}, {64, 66}, {67, 68}, {69, 70}, {78, 79}, {110, 111}};
    for (const auto& [left, right] : kPairs) {
        if (id == left) {
            return right;
        }
    }
    return -1;
}

}  // namespace

void applyZorbChannels(int model, ParamCommand command, int id, int element, std::int64_t value,
                       std::span<std::uint8_t> sound) {
    if (model != 270 || sound.size() <= static_cast<std::size_t>(kZorbSplitByte)) {
        return;
    }
    // Band 10's type: 0 peak, 1 high shelf, 2 low pass; its bit 1 is the
    // channel's low-pass flag (bit 5 for channel 1, bit 6 for channel 2).
    for (int channel = 0; channel < 2; ++channel) {
        if (id == kZorbBand10Type[channel]) {
            const auto bit = static_cast<std::uint8_t>(1U << (5 + channel));
            sound[kZorbSplitByte] = static_cast<std::uint8_t>((value & 2) != 0 ? sound[kZorbSplitByte] | bit
                                                                               : sound[kZorbSplitByte] & ~bit);
        }
    }
    // With its channels linked (Split off) the pedal takes a channel-1
    // parameter for both channels, the editor sending channel 1's alone.
    const int twin = zorbChannel2Twin(id);
    if ((sound[kZorbSplitByte] & 1) == 0 && twin >= 0) {
        for (const ParamField& field : paramFieldsFor(model, command, twin, element)) {
            storeParam(field, value, sound);
        }
        applyZorbChannels(model, command, twin, element, value, sound);
    }
}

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
