// Writing device backup files: the file kinds, names made safe for the
// format, the record lines and the file's bytes.

#include "formats/DeviceBackupFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvel {

// Models 240 to 259 share one filter and are tested before the switch, which lists single numbers.
// Other models, such as 261, give nullopt, so a caller has to test the result first.
std::optional<wxString> backupFileFilter(int model) {
    if (model >= 240 && model <= 259) {
        return wxString("Kalo Series Backup Files (*.ksbf)|*.ksbf");
    }
    switch (model) {
        case 163:
            return wxString("Hollet Backup Files (*.hlbf)|*.hlbf");
        case 164:
            return wxString("Orvel Hub Backup Files (*.ohbf)|*.ohbf");
        case 260:
            return wxString("Velmora Backup Files (*.vmbf)|*.vmbf");
        case 262:
            return wxString("Oskaran Backup Files (*.okbf)|*.okbf");
        case 263:
            return wxString("Dravmor Backup Files (*.dvbf)|*.dvbf");
        case 270:
            return wxString("Zorb Backup Files (*.zrbf)|*.zrbf");
        default:
            return std::nullopt;
    }
}

namespace {

// Replaces every occurrence until none is left, so a replacement can never
// leave behind (or put together) the text it removes.
void replaceAllOf(wxString& text, const wxString& from, const wxString& to) {
    // Ends only when a pass replaces nothing, so `to` must not contain `from`; otherwise this
    // would loop forever.
    while (text.Replace(from, to) > 0) {
    }
}

// Whether the name holds anything backupNameText changes besides its
// trailing white space: a record word ends in "_DATA".
bool needsReplacing(const wxString& text) {
    for (const wxUniChar c : text) {
        if (c == ';' || c == '@' || c == '\r' || c == '\n') {
            return true;
        }
    }
    // Wider than the two record words: "MY_DATA" also answers true and then simply passes through
    // the replacements unchanged.
    return text.Find(L"_DATA") != wxNOT_FOUND;
}

}  // namespace

wxString backupNameText(const wxString& name) {
    wxString text = name;
    // Only the right end is trimmed, and before anything else, so a trailing line break vanishes
    // instead of turning into spaces.
    text.Trim(true);
    if (!needsReplacing(text)) {
        return text;
    }
    // "@" goes before the record words: "START@DATA" would otherwise become
    // one of them.
    text.Replace(";", ",");
    text.Replace("@", "_");
    // CR and LF are replaced separately, so "A\r\nB" becomes "A", two spaces, "B" and the name
    // stays on one line.
    text.Replace("\r", " ");
    text.Replace("\n", " ");
    replaceAllOf(text, "START_DATA", "START DATA");
    replaceAllOf(text, "END_DATA", "END DATA");
    return text;
}

namespace {

// ASCII text appended as wide characters.
void appendAscii(wxString& line, std::string_view ascii) {
    for (const char c : ascii) {
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into a
        // different wide character.
        line += static_cast<wxChar>(static_cast<unsigned char>(c));
    }
}

}  // namespace

// Hands out the new empty last line to be filled in place. Callers finish with one line before
// asking for another, so no reference is used after m_lines has grown.
wxString& BackupLines::next() { return m_lines.emplace_back(); }

// Opens a record with two lines, the marker and the kind with its ";". Fields and data follow,
// then endRecord; the order is left to the caller.
void BackupLines::startRecord(const wxString& kind) {
    appendAscii(next(), "START_DATA");
    wxString& line = next();
    line.reserve(kind.length() + 1);
    line += kind;
    line += ';';
}

// Key "SIZE" with value 32 gives "SIZE=32;". The 2 added to the reserved length is for "=" and
// ";".
void BackupLines::field(std::string_view key, long value) {
    const std::string digits = std::to_string(value);
    wxString& line = next();
    line.reserve(key.size() + digits.size() + 2);
    appendAscii(line, key);
    line += '=';
    appendAscii(line, digits);
    line += ';';
}

// The text goes in as given. A ";" or line break in it would end the field early, which is why
// names pass through backupNameText first.
void BackupLines::textField(std::string_view key, const wxString& text) {
    wxString& line = next();
    line.reserve(key.size() + text.length() + 2);
    appendAscii(line, key);
    line += '=';
    line += text;
    line += ';';
}

void BackupLines::dataLine(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Two digits per byte and the closing ";": 32 bytes make 65 characters, and an empty span
    // makes just ";".
    const std::size_t length = bytes.size() * 2 + 1;
    wxString& text = next();
    {
        // Writes straight into the string's own storage. The text is committed when the buffer is
        // destroyed, hence the inner scope, and SetLength must be called before that.
        wxStringBufferLength buffer(text, length);
        wxChar* out = buffer;
        for (const std::uint8_t byte : bytes) {
            *out++ = static_cast<wxChar>(kDigits[byte >> 4]);
            *out++ = static_cast<wxChar>(kDigits[byte & 0x0F]);
        }
        *out = ';';
        buffer.SetLength(length);
    }
}

void BackupLines::endRecord() { appendAscii(next(), "END_DATA"); }

void BackupLines::line(const wxString& text) { next() = text; }

wxArrayString BackupLines::lines() const {
    wxArrayString lines;
    lines.Alloc(m_lines.size());
    for (const wxString& line : m_lines) {
        lines.Add(line);
    }
    return lines;
}

wxArrayString BackupLines::take() {
    // Each line handed over as it is, not copied.
    wxArrayString lines;
    if (m_lines.empty()) {
        return lines;
    }
    // Creates as many empty strings as there are lines, so that each swap below has a slot to
    // trade with.
    lines.Add(wxString(), m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        lines[i].swap(m_lines[i]);
    }
    // The swaps left only empty strings here; without the clear they would come out as blank lines
    // ahead of the next record.
    m_lines.clear();
    return lines;
}

std::string backupFileBytes(const wxArrayString& lines) {
    std::size_t size = 0;
    for (const wxString& line : lines) {
        // The 2 is for "\r\n", which the last line gets too. The sum is exact for ASCII; other
        // characters need more bytes and the string grows.
        size += line.length() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const wxString& line : lines) {
        // ASCII, as nearly every line is, is its own UTF-8.
        const wxChar* text = line.wx_str();
        const std::size_t length = line.length();
        // wxChar can be a signed type, so the cast keeps a negative value from passing as ASCII.
        // An empty line passes and adds only its line end.
        if (std::all_of(text, text + length, [](wxChar c) { return static_cast<std::uint32_t>(c) < 0x80; })) {
            const std::size_t at = bytes.size();
            bytes.resize(at + length);
            std::transform(text, text + length, bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           [](wxChar c) { return static_cast<char>(c); });
        } else {
            const wxScopedCharBuffer utf8 = line.utf8_str();
            bytes.append(utf8.data(), utf8.length());
        }
        bytes.append("\r\n");
    }
    return bytes;
}

std::string_view backupKindText(BackupRecordKind kind) {
    switch (kind) {
        case BackupRecordKind::Info:
            return "BACKUP_INFO";
        case BackupRecordKind::MidiMap:
            return "USER_MIDI_CC_MAP";
        case BackupRecordKind::Globals:
            return "USER_GLOBALS";
        case BackupRecordKind::Eeprom:
            return "USER_EEPROM";
        case BackupRecordKind::Preset:
            return "USER_PRESET";
        case BackupRecordKind::Selector:
            return "USER_PRESET_SELECTOR";
        case BackupRecordKind::HubGlobals:
            return "HUB_GLOBALS";
        case BackupRecordKind::Scene:
            return "USER_SCENE";
    }
    // Reached only by a value that is none of the enumerators, which gives an empty view.
    return {};
}

wxString backupKindName(BackupRecordKind kind) {
    wxString name;
    appendAscii(name, backupKindText(kind));
    return name;
}

}  // namespace orvel
