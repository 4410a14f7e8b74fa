#include "midi/ControllerRecords.h"

#include "base/ByteFields.h"
#include "device/StoredRecords.h"

#include <algorithm>
#include <bit>

namespace orvel::midi {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Stored bytes into a fixed field and back.
template <std::size_t N>
std::array<std::uint8_t, N> take(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::array<std::uint8_t, N> field{};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), N, field.begin());
    return field;
}

template <std::size_t N>
void put(std::span<std::uint8_t> bytes, std::size_t at, const std::array<std::uint8_t, N>& field) {
    std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

float getTempo(std::span<const std::uint8_t> bytes, std::size_t at) { return std::bit_cast<float>(getLe32(bytes, at)); }

void putTempo(std::span<std::uint8_t> bytes, std::size_t at, float tempo) {
    putLe32(bytes, at, std::bit_cast<std::uint32_t>(tempo));
}

// A signed channel byte as an item of a choice of channels 1..16 and "Use Default".
int channelChoiceItem(std::int8_t channel) {
    return channel >= 0 && channel <= SceneRecord::kUseDefaultChannel ? channel : -1;
}

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// ---- Names ----

wxString decodeFieldName(std::span<const std::uint8_t> field) {
    const auto length = static_cast<std::size_t>(std::find(field.begin(), field.end(), 0) - field.begin());
    wxString text;
    std::size_t i = 0;
    while (i < length) {
        const std::uint8_t lead = field[i];
        if (lead < 0x80) {
            text += wxUniChar(lead);
            ++i;
            continue;
        }
        std::size_t extra = 0;
        char32_t least = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, least = 0x80, code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, least = 0x800, code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, least = 0x10000, code = lead & 0x07u;
        } else {
            text += wxUniChar(kReplacement);
            ++i;
            continue;
        }
        const std::size_t available = std::min(extra, length - i - 1);
        const bool continued =
            std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        field.begin() + static_cast<std::ptrdiff_t>(i + 1 + available), isContinuation);
        if (continued && available < extra) {
            break;  // a character cut by the end of the field
        }
        if (continued) {
            for (std::size_t k = 1; k <= extra; ++k) {
                code = code << 6 | (field[i + k] & 0x3Fu);
            }
        }
        if (!continued || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            text += wxUniChar(kReplacement);
            ++i;
            continue;
        }
        text += wxUniChar(static_cast<wxUint32>(code));
        i += extra + 1;
    }
    return text;
}

void encodeFieldName(const wxString& text, std::span<std::uint8_t> field) {
    // What UTF-8 cannot hold (a lone surrogate) goes as U+FFFD, so the text
    // always converts; the device names' own fitting then cuts it at a
    // character boundary and blank-pads it to exactly the field's width.
    wxString valid;
    for (wxUniChar c : text) {
        const auto code = static_cast<char32_t>(c.GetValue());
        valid += code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? wxUniChar(kReplacement) : c;
    }
    // The buffer lives in the string: the string must outlive the copy.
    const wxString fitted = fitNameToBytes(valid, field.size());
    const wxScopedCharBuffer utf8 = fitted.utf8_str();
    std::copy_n(reinterpret_cast<const std::uint8_t*>(utf8.data()), std::min(utf8.length(), field.size()),
                field.begin());
}

// ---- Scene ----

std::optional<SceneRecord> SceneRecord::decode(std::span<const std::uint8_t> bytes, int n) {
    if (bytes.size() < kSize) {
        return std::nullopt;
    }
    SceneRecord r;
    r.reserved = take<2>(bytes, 0);
    r.number = static_cast<std::uint8_t>(n);
    r.name = take<kNameWidth>(bytes, 3);
    r.expressionCc = static_cast<std::int8_t>(bytes[35]);
    r.expressionMin = bytes[36];
    r.expressionMax = bytes[37];
    r.messageType = bytes[38];
    r.macroId = bytes[39];
    r.clockEnable = bytes[40];
    r.midiChannel = static_cast<std::int8_t>(bytes[41]);
    r.reservedAt42 = take<2>(bytes, 42);
    r.tempo = getTempo(bytes, 44);
    return r;
}

std::vector<std::uint8_t> SceneRecord::encode() const {
    std::vector<std::uint8_t> bytes(kSize);
    put(bytes, 0, reserved);
    bytes[2] = number;
    put(bytes, 3, name);
    bytes[35] = static_cast<std::uint8_t>(expressionCc);
    bytes[36] = expressionMin;
    bytes[37] = expressionMax;
    bytes[38] = messageType;
    bytes[39] = macroId;
    bytes[40] = clockEnable;
    bytes[41] = static_cast<std::uint8_t>(midiChannel);
    put(bytes, 42, reservedAt42);
    putTempo(bytes, 44, tempo);
    return bytes;
}

int SceneRecord::channelItem() const { return channelChoiceItem(midiChannel); }

// ---- Set list ----

std::optional<SetListRecord> SetListRecord::decode(std::span<const std::uint8_t> bytes, int n) {
    if (bytes.size() < kSize) {
        return std::nullopt;
    }
    SetListRecord r;
    r.reserved = take<2>(bytes, 0);
    r.number = static_cast<std::uint8_t>(n);
    r.entries = take<kMaxEntries>(bytes, 3);
    r.name = take<kNameWidth>(bytes, 93);
    r.entryCount = bytes[125];
    return r;
}

std::vector<std::uint8_t> SetListRecord::encode() const {
    std::vector<std::uint8_t> bytes(kSize);
    put(bytes, 0, reserved);
    bytes[2] = number;
    put(bytes, 3, entries);
    put(bytes, 93, name);
    // A count the record cannot hold never leaves the program.
    bytes[125] = std::min<std::uint8_t>(entryCount, kMaxEntries);
    return bytes;
}

std::vector<int> SetListRecord::entryList() const {
    std::vector<int> list;
    const std::size_t count = std::min<std::size_t>(entryCount, kMaxEntries);
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i] < 0x80) {
            list.push_back(entries[i]);
        }
    }
    return list;
}

void SetListRecord::storeEntries(std::span<const int> list) {
    const std::size_t count = std::min(list.size(), kMaxEntries);
    for (std::size_t i = 0; i < count; ++i) {
        entries[i] = static_cast<std::uint8_t>(list[i]);
    }
    entryCount = static_cast<std::uint8_t>(count);
}

// ---- Footswitch and panel ----

FootswitchRecord FootswitchRecord::decode(std::span<const std::uint8_t> bytes) {
    FootswitchRecord r;
    r.name = take<kNameWidth>(bytes, 0);
    r.messageType = bytes[3];
    r.midiChannel = bytes[4];
    r.onData0 = bytes[5];
    r.onData1 = bytes[6];
    r.offData0 = bytes[7];
    r.offData1 = bytes[8];
    r.action = bytes[9];
    r.defaultState = bytes[10];
    r.macroOn = bytes[11];
    r.macroOff = bytes[12];
    r.reserved = bytes[13];
    return r;
}

void FootswitchRecord::encodeInto(std::span<std::uint8_t> bytes) const {
    put(bytes, 0, name);
    bytes[3] = messageType;
    bytes[4] = midiChannel;
    bytes[5] = onData0;
    bytes[6] = onData1;
    bytes[7] = offData0;
    bytes[8] = offData1;
    bytes[9] = action;
    bytes[10] = defaultState;
    bytes[11] = macroOn;
    bytes[12] = macroOff;
    bytes[13] = reserved;
}

std::optional<PanelRecord> PanelRecord::decode(std::span<const std::uint8_t> bytes, int n) {
    if (bytes.size() < kSize) {
        return std::nullopt;
    }
    PanelRecord r;
    r.reserved = take<2>(bytes, 0);
    r.number = static_cast<std::uint8_t>(n);
    r.name = take<kNameWidth>(bytes, 3);
    r.setupMacroEnable = bytes[35];
    r.setupMacroId = bytes[36];
    r.expressionCc = bytes[37];
    r.expressionMin = bytes[38];
    r.expressionMax = bytes[39];
    r.tapTempoEnable = bytes[40];
    r.clockEnable = bytes[41];
    r.reservedAt42 = take<2>(bytes, 42);
    r.tempo = getTempo(bytes, 44);
    r.midiChannel = static_cast<std::int8_t>(bytes[48]);
    r.reservedAt49 = bytes[49];
    for (std::size_t k = 0; k < kFootswitchCount; ++k) {
        r.footswitches[k] = FootswitchRecord::decode(bytes.subspan(kFootswitchOffsets[k], FootswitchRecord::kSize));
    }
    r.reservedAt106 = take<2>(bytes, 106);
    return r;
}

std::vector<std::uint8_t> PanelRecord::encode() const {
    std::vector<std::uint8_t> bytes(kSize);
    const std::span<std::uint8_t> out(bytes);
    put(out, 0, reserved);
    bytes[2] = number;
    put(out, 3, name);
    bytes[35] = setupMacroEnable;
    bytes[36] = setupMacroId;
    bytes[37] = expressionCc;
    bytes[38] = expressionMin;
    bytes[39] = expressionMax;
    bytes[40] = tapTempoEnable;
    bytes[41] = clockEnable;
    put(out, 42, reservedAt42);
    putTempo(out, 44, tempo);
    bytes[48] = static_cast<std::uint8_t>(midiChannel);
    bytes[49] = reservedAt49;
    for (std::size_t k = 0; k < kFootswitchCount; ++k) {
        footswitches[k].encodeInto(out.subspan(kFootswitchOffsets[k], FootswitchRecord::kSize));
    }
    put(out, 106, reservedAt106);
    return bytes;
}

int PanelRecord::channelItem() const { return channelChoiceItem(midiChannel); }

}  // namespace orvel::midi
