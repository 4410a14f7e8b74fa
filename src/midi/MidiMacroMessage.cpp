#include "midi/MidiMacroMessage.h"

#include "midi/ControllerRecords.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orvel::midi {

namespace {

constexpr std::int32_t kNoType = -1;

// The high four bits of a channel message's status byte, by type 0..4.
constexpr std::array<std::uint8_t, 5> kChannelKinds{0xB0, 0xC0, 0x90, 0x80, 0xE0};

bool isChannelType(std::int32_t type) { return type >= kControlChange && type <= kPitchBend; }

std::uint8_t channelStatus(std::int32_t type, std::uint8_t channel) {
    // The low four bits only, so a channel out of range cannot turn the
    // status into another kind of message.
    return static_cast<std::uint8_t>(kChannelKinds[static_cast<std::size_t>(type)] | (channel & 0x0F));
}

std::string hex(std::uint8_t byte) {
    char text[4];
    std::snprintf(text, sizeof text, "%X", byte);
    return text;
}

// The bytes as "%X" joined by ", ".
std::string hexJoined(std::uint8_t first, const std::vector<std::uint8_t>& rest) {
    std::string text = hex(first);
    for (std::uint8_t byte : rest) {
        text += ", " + hex(byte);
    }
    return text;
}

std::uint8_t dataOrZero(std::uint8_t byte) { return byte < 0x80 ? byte : 0; }

}  // namespace

// ---- Messages ----

MidiMacroMessage::MidiMacroMessage(std::int32_t type_) : type(type_), valid(1) {}

MidiMacroMessage::MidiMacroMessage(std::int32_t type_, std::uint8_t data1) : type(type_), data{data1}, valid(1) {}

MidiMacroMessage::MidiMacroMessage(std::int32_t type_, std::vector<std::uint8_t> sysexBytes)
    : type(type_), data{0, 0}, sysex(std::move(sysexBytes)), valid(1) {}

MidiMacroMessage::MidiMacroMessage(std::int32_t type_, std::uint8_t channel_, std::uint8_t data1)
    : type(type_), data{data1, 0}, channel(channel_), valid(1) {}

MidiMacroMessage::MidiMacroMessage(std::int32_t type_, std::uint8_t channel_, std::uint8_t data1, std::uint8_t data2)
    : type(type_), data{data1, data2}, channel(channel_), valid(1) {}

MidiMacroMessage MidiMacroMessage::fromRawBytes(std::span<const std::uint8_t> bytes) {
    MidiMacroMessage m;
    m.type = kNoType;
    if (bytes.empty()) {
        return m;
    }
    m.data = {0, 0};
    const std::uint8_t status = bytes[0];
    auto take = [&](std::int32_t parsedType, std::size_t needed) {
        if (bytes.size() < needed) {
            return;
        }
        m.type = parsedType;
        m.valid = 1;
        for (std::size_t i = 1; i < needed; ++i) {
            m.data[i - 1] = dataOrZero(bytes[i]);
        }
    };
    switch (status >> 4) {
        case 0x8:
            take(kNoteOff, 3);
            break;
        case 0x9:
            take(kNoteOn, 3);
            break;
        case 0xB:
            take(kControlChange, 3);
            break;
        case 0xE:
            take(kPitchBend, 3);
            break;
        case 0xC:
            take(kProgramChange, 2);
            break;
        default:
            break;
    }
    if (m.valid != 0) {
        m.channel = status & 0x0F;
        return m;
    }
    switch (status) {
        case 0xF0:
            m.type = kSystemExclusive;
            m.valid = 1;
            m.sysex.assign(bytes.begin(), bytes.end());
            break;
        case 0xFA:
            take(kStart, 1);
            break;
        case 0xFC:
            take(kStop, 1);
            break;
        case 0xFB:
            take(kContinue, 1);
            break;
        case 0xF2:
            take(kSongPosition, 3);
            break;
        case 0xF3:
            take(kSongSelect, 2);
            break;
        default:
            break;
    }
    return m;
}

std::int32_t MidiMacroMessage::byteLength() const {
    switch (type) {
        case kControlChange:
        case kNoteOn:
        case kNoteOff:
        case kPitchBend:
        case kSongPosition:
            return 3;
        case kProgramChange:
        case kSongSelect:
            return 2;
        case kSystemExclusive:
            return static_cast<std::int32_t>(sysex.size());
        case kStart:
        case kStop:
        case kContinue:
            return 1;
        default:
            return 0;
    }
}

std::string MidiMacroMessage::describe() const {
    const unsigned shownChannel = channel + 1u;
    const unsigned d1 = dataByte(0);
    const unsigned d2 = dataByte(1);
    char text[64];
    switch (type) {
        case kControlChange:
            std::snprintf(text, sizeof text, "Continuous Controller Ch. %u %u %u", shownChannel, d1, d2);
            return text;
        case kProgramChange:
            std::snprintf(text, sizeof text, "Program Change Ch. %u %u", shownChannel, d1);
            return text;
        case kNoteOn:
            std::snprintf(text, sizeof text, "Note On Ch. %u %u %u", shownChannel, d1, d2);
            return text;
        case kNoteOff:
            std::snprintf(text, sizeof text, "Note Off Ch. %u %u %u", shownChannel, d1, d2);
            return text;
        case kPitchBend:
            std::snprintf(text, sizeof text, "Pitch Bend Ch. %u %u %u", shownChannel, d1, d2);
            return text;
        case kSystemExclusive:
            return "System Exclusive";
        case kStart:
            return "Start";
        case kStop:
            return "Stop";
        case kContinue:
            return "Continue";
        case kSongPosition:
            std::snprintf(text, sizeof text, "Song Position %u %u", d1, d2);
            return text;
        case kSongSelect:
            std::snprintf(text, sizeof text, "Song Select %u", d1);
            return text;
        default:
            return {};
    }
}

std::vector<std::uint8_t> MidiMacroMessage::encode() const {
    if (isChannelType(type)) {
        std::vector<std::uint8_t> bytes{channelStatus(type, channel), dataByte(0)};
        if (byteLength() == 3) {
            bytes.push_back(dataByte(1));
        }
        return bytes;
    }
    switch (type) {
        case kSystemExclusive:
            return sysex;
        case kStart:
            return {0xFA};
        case kStop:
            return {0xFC};
        case kContinue:
            return {0xFB};
        case kSongPosition:
            return {0xF2, dataByte(0), dataByte(1)};
        case kSongSelect:
            return {0xF3, dataByte(0)};
        default:
            return {};
    }
}

std::string MidiMacroMessage::hexText() const {
    if (isChannelType(type)) {
        return hexJoined(channelStatus(type, channel), data);
    }
    switch (type) {
        case kSystemExclusive: {
            if (sysex.empty()) {
                return {};
            }
            return hexJoined(sysex.front(), std::vector<std::uint8_t>(sysex.begin() + 1, sysex.end()));
        }
        case kStart:
            return "FA";
        case kStop:
            return "FC";
        case kContinue:
            return "FB";
        case kSongPosition:
            return hexJoined(0xF2, data);
        case kSongSelect:
            return hexJoined(0xF3, data);
        default:
            return {};
    }
}

// ---- Records ----

std::optional<MacroRecord> MacroRecord::decode(std::span<const std::uint8_t> bytes, int n) {
    if (bytes.size() < kSize) {
        return std::nullopt;
    }
    MacroRecord r;
    std::copy_n(bytes.begin(), 2, r.reserved.begin());
    r.number = static_cast<std::uint8_t>(n);
    std::copy_n(bytes.begin() + 3, kNameWidth, r.name.begin());
    std::copy_n(bytes.begin() + 13, kMessageAreaSize, r.messageBytes.begin());
    r.usedLength = bytes[63];
    return r;
}

std::vector<std::uint8_t> MacroRecord::encode() const {
    std::vector<std::uint8_t> bytes(kSize);
    std::copy(reserved.begin(), reserved.end(), bytes.begin());
    bytes[2] = number;
    std::copy(name.begin(), name.end(), bytes.begin() + 3);
    std::copy(messageBytes.begin(), messageBytes.end(), bytes.begin() + 13);
    bytes[63] = usedLength;
    return bytes;
}

wxString MacroRecord::nameText() const { return decodeFieldName(name); }

void MacroRecord::setName(const wxString& text) { encodeFieldName(text, name); }

// ---- Macro decoding and encoding ----

std::vector<MidiMacroMessage> decodeMacroMessages(std::span<const std::uint8_t> area, std::size_t usedLength) {
    const std::size_t used = std::min(usedLength, area.size());
    std::vector<MidiMacroMessage> messages;
    std::size_t i = 0;
    // Whether the message at i with `length` bytes lies within the used bytes.
    auto fits = [&](std::size_t length) { return length <= used - i; };
    while (i < used) {
        const std::uint8_t status = area[i];
        if (status == 0xF0) {
            const auto first = area.begin() + static_cast<std::ptrdiff_t>(i);
            const auto end = std::find(first, area.begin() + static_cast<std::ptrdiff_t>(used), std::uint8_t{0xF7});
            if (end == area.begin() + static_cast<std::ptrdiff_t>(used)) {
                break;
            }
            messages.emplace_back(kSystemExclusive, std::vector<std::uint8_t>(first, end + 1));
            i = static_cast<std::size_t>(end - area.begin()) + 1;
        } else if (status == 0xF2 && fits(3)) {
            const std::array<std::uint8_t, 3> raw{0xF2, area[i + 1], area[i + 2]};
            messages.push_back(MidiMacroMessage::fromRawBytes(raw));
            i += 3;
        } else if (status == 0xF3 && fits(2)) {
            messages.emplace_back(kSongSelect, area[i + 1]);
            i += 2;
        } else if (status == 0xFA || status == 0xFB || status == 0xFC) {
            messages.emplace_back(status == 0xFA ? kStart : status == 0xFB ? kContinue : kStop);
            i += 1;
        } else if (status >= 0x80 && status < 0xF0) {
            const std::uint8_t kind = status & 0xF0;
            const std::uint8_t c = status & 0x0F;
            if (kind == 0xC0 && fits(2)) {
                messages.emplace_back(kProgramChange, c, area[i + 1]);
                i += 2;
                continue;
            }
            const std::int32_t type = kind == 0x80   ? kNoteOff
                                      : kind == 0x90 ? kNoteOn
                                      : kind == 0xB0 ? kControlChange
                                      : kind == 0xE0 ? kPitchBend
                                                     : kNoType;
            if (type == kNoType || !fits(3)) {
                break;
            }
            messages.emplace_back(type, c, area[i + 1], area[i + 2]);
            i += 3;
        } else {
            break;  // a data byte, a message the controller does not keep, or one cut by the used length
        }
    }
    return messages;
}

std::vector<MidiMacroMessage> decodeMacro(const MacroRecord& record) {
    return decodeMacroMessages(record.messageBytes, record.usedLength);
}

bool encodeMacro(MacroRecord& record, std::span<const MidiMacroMessage> messages) {
    record.messageBytes.fill(0);
    std::size_t used = 0;
    bool whole = true;
    for (const MidiMacroMessage& message : messages) {
        const std::vector<std::uint8_t> bytes = message.encode();
        if (bytes.size() > record.messageBytes.size() - used) {
            whole = false;
            break;
        }
        std::copy(bytes.begin(), bytes.end(), record.messageBytes.begin() + static_cast<std::ptrdiff_t>(used));
        used += bytes.size();
    }
    record.usedLength = static_cast<std::uint8_t>(used);
    return whole;
}

bool macroHasRoomFor(std::span<const MidiMacroMessage> messages, std::int32_t newLength, std::int32_t oldLength) {
    std::int64_t total = 0;
    for (const MidiMacroMessage& message : messages) {
        total += message.byteLength();
    }
    return total - oldLength + newLength < kMacroLimit;
}

}  // namespace orvel::midi
