#pragma once
// The foot controller's scene, set-list and panel records as the editor keeps
// them: one value per stored field, decoded from and encoded to the bytes of
// a memory slot by fixed offsets. Fields the program does not interpret
// (reserved bytes, names with bytes that are not text) are kept as read, so a
// record written back changes only what the user changed.
//
// Names are fixed-width fields without a terminator, padded with blanks. They
// are kept as the stored bytes; nameText() shows them over the whole width,
// padding included, and setName() stores the UTF-8 of a text cut at a
// character boundary, so a stored name never ends in half a character.

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orvel::midi {

// The text of a stored name field: UTF-8 up to the first zero byte or the
// field's end, trailing blanks included. A character cut by the field's end
// (as an older writer that cut bytes left it) is dropped; any other byte that
// is not UTF-8 reads as U+FFFD, so no stored name is ever lost as a whole.
wxString decodeFieldName(std::span<const std::uint8_t> field);

// `text` as a name field of `field.size()` bytes: the UTF-8 of the leading
// whole characters that fit, then blanks. Code points that UTF-8 cannot hold
// are stored as U+FFFD.
void encodeFieldName(const wxString& text, std::span<std::uint8_t> field);

// Scene n: the leading 48 bytes of its 64-byte slot.
struct SceneRecord {
    static constexpr std::size_t kSize = 48;
    static constexpr std::size_t kNameWidth = 32;
    // The channel choice's last item, after channels 1..16.
    static constexpr int kUseDefaultChannel = 16;

    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t number = 0;
    std::array<std::uint8_t, kNameWidth> name{};
    std::int8_t expressionCc = 0;
    std::uint8_t expressionMin = 0;
    std::uint8_t expressionMax = 0;
    std::uint8_t messageType = 0;  // 0 "Program Change", 1 "Note ON", 2 "Macro"
    std::uint8_t macroId = 0;
    std::uint8_t clockEnable = 0;
    std::int8_t midiChannel = 0;  // 0..15 channels 1..16, 16 "Use Default"
    std::array<std::uint8_t, 2> reservedAt42{};
    float tempo = 0.0f;

    // The record in `bytes` (at least kSize of them) with its number set to
    // `n`; nothing when the bytes are too few.
    static std::optional<SceneRecord> decode(std::span<const std::uint8_t> bytes, int n);
    // Exactly kSize bytes.
    std::vector<std::uint8_t> encode() const;

    wxString nameText() const { return decodeFieldName(name); }
    void setName(const wxString& text) { encodeFieldName(text, name); }
    // The item of the channel choice ("1".."16", "Use Default"); -1, no
    // item, for a stored value outside it.
    int channelItem() const;

    bool operator==(const SceneRecord&) const = default;
};

// Set list n: the leading 126 bytes of its 128-byte slot.
struct SetListRecord {
    static constexpr std::size_t kSize = 126;
    static constexpr std::size_t kNameWidth = 32;
    static constexpr std::size_t kMaxEntries = 90;

    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t number = 0;
    std::array<std::uint8_t, kMaxEntries> entries{};  // scene numbers in play order
    std::array<std::uint8_t, kNameWidth> name{};
    std::uint8_t entryCount = 0;

    static std::optional<SetListRecord> decode(std::span<const std::uint8_t> bytes, int n);
    std::vector<std::uint8_t> encode() const;

    // The scenes the list plays: the first entryCount entry bytes, at most
    // all 90 of them, without those that have bit 7 set (no scene).
    std::vector<int> entryList() const;
    // Stores the low byte of each of the first 90 entries and their count;
    // entry bytes after the last keep what they held.
    void storeEntries(std::span<const int> list);

    wxString nameText() const { return decodeFieldName(name); }
    void setName(const wxString& text) { encodeFieldName(text, name); }

    bool operator==(const SetListRecord&) const = default;
};

// One of a panel's four footswitches, 14 bytes inside the panel.
struct FootswitchRecord {
    static constexpr std::size_t kSize = 14;
    static constexpr std::size_t kNameWidth = 3;

    std::array<std::uint8_t, kNameWidth> name{};
    std::uint8_t messageType = 0;  // 0 "CC" .. 8 "Song Select"
    std::uint8_t midiChannel = 0;  // 0..15 for channels 1..16
    std::uint8_t onData0 = 0;
    std::uint8_t onData1 = 0;
    std::uint8_t offData0 = 0;
    std::uint8_t offData1 = 0;
    std::uint8_t action = 0;        // 0 "Latching", 1 "Momentary", 2 "One Shot", 3 "Radio "
    std::uint8_t defaultState = 0;  // 0 "OFF", 1 "ON"
    std::uint8_t macroOn = 0;
    std::uint8_t macroOff = 0;
    std::uint8_t reserved = 0;

    // `bytes` holds at least kSize bytes.
    static FootswitchRecord decode(std::span<const std::uint8_t> bytes);
    void encodeInto(std::span<std::uint8_t> bytes) const;

    wxString nameText() const { return decodeFieldName(name); }
    void setName(const wxString& text) { encodeFieldName(text, name); }
    // The channel as the editor shows it, 1..16 for stored 0..15.
    int shownChannel() const { return midiChannel + 1; }
    void setShownChannel(int channel) { midiChannel = static_cast<std::uint8_t>(channel - 1); }

    bool operator==(const FootswitchRecord&) const = default;
};

// Panel n: the leading 108 bytes of its 128-byte slot.
struct PanelRecord {
    static constexpr std::size_t kSize = 108;
    static constexpr std::size_t kNameWidth = 32;
    static constexpr std::size_t kFootswitchCount = 4;
    static constexpr std::array<std::size_t, kFootswitchCount> kFootswitchOffsets{50, 64, 78, 92};

    std::array<std::uint8_t, 2> reserved{};
    std::uint8_t number = 0;
    std::array<std::uint8_t, kNameWidth> name{};
    std::uint8_t setupMacroEnable = 0;
    std::uint8_t setupMacroId = 0;
    std::uint8_t expressionCc = 0;
    std::uint8_t expressionMin = 0;
    std::uint8_t expressionMax = 0;
    std::uint8_t tapTempoEnable = 0;
    std::uint8_t clockEnable = 0;
    std::array<std::uint8_t, 2> reservedAt42{};
    float tempo = 0.0f;
    std::int8_t midiChannel = 0;  // 0..15 channels 1..16, 16 "Use Default"
    std::uint8_t reservedAt49 = 0;
    std::array<FootswitchRecord, kFootswitchCount> footswitches{};
    std::array<std::uint8_t, 2> reservedAt106{};

    static std::optional<PanelRecord> decode(std::span<const std::uint8_t> bytes, int n);
    std::vector<std::uint8_t> encode() const;

    wxString nameText() const { return decodeFieldName(name); }
    void setName(const wxString& text) { encodeFieldName(text, name); }
    int channelItem() const;

    bool operator==(const PanelRecord&) const = default;
};

}  // namespace orvel::midi
