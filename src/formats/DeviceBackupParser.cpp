// Reading a device backup file back into records. Everything a record will
// write to the device is checked here, before the first write: a record that
// would reach outside its own area, or whose data does not convert to exactly
// its size, is skipped and listed with a reason the user can act on.
//
// The reader works on the text's own code units: a wxString's wide
// characters, or the file's bytes when it is UTF-8 or read as Latin-1. Every
// character the format gives a meaning to is ASCII, and in UTF-8 every byte of
// any other character is above 0x7F, so both forms of a text split at the same
// places and read the same; only names are converted, from the encoding the
// file was read in. A file of a few hundred kilobytes is thus read without a
// wide copy of it.

#include "formats/DataTextCodec.h"
#include "formats/DeviceBackupFile.h"
#include "formats/PresetNameBytes.h"

#include <wx/convauto.h>
#include <wx/strconv.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace orvel {
namespace {
namespace backup_reader {

using Bytes = std::vector<std::uint8_t>;

// A preset location, a MIDI map or a globals block is one 4096-byte flash
// sector: a 32-byte block header, then the data (and a named preset's 32 name
// bytes).
constexpr int kSectorBytes = 4096;
constexpr int kHeaderBytes = 32;
constexpr int kChunkBytes = 32;
constexpr int kSceneLocations = 128;
constexpr int kSceneBlockBytes = 776;
constexpr int kByteMax = 255;
constexpr int kBackupModelWithVersion = 270;

// Longest names first: a kind is recognised by how the record's first item
// ends, so a name must be tried before any shorter name it might end with.
constexpr std::array<BackupRecordKind, 8> kRecognitionOrder{
    BackupRecordKind::Selector, BackupRecordKind::MidiMap,    BackupRecordKind::Globals, BackupRecordKind::Info,
    BackupRecordKind::Eeprom,   BackupRecordKind::HubGlobals, BackupRecordKind::Preset,  BackupRecordKind::Scene,
};

// The character as an unsigned number: a byte above 0x7F is never taken for
// an ASCII character.
template <class Char>
std::uint32_t code(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c);
}

template <class Char>
bool isBlank(Char c) {
    const std::uint32_t u = code(c);
    return u == ' ' || (u >= '\t' && u <= '\r');
}

template <class Char>
bool startsWith(std::basic_string_view<Char> s, std::string_view ascii) {
    if (s.size() < ascii.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        if (code(s[i]) != static_cast<unsigned char>(ascii[i])) {
            return false;
        }
    }
    return true;
}

template <class Char>
bool endsWith(std::basic_string_view<Char> s, std::string_view ascii) {
    return s.size() >= ascii.size() && startsWith(s.substr(s.size() - ascii.size()), ascii);
}

// Where `ascii` (not empty) next stands in `s` from `from` on; npos if nowhere.
template <class Char>
std::size_t findAscii(std::basic_string_view<Char> s, std::string_view ascii, std::size_t from) {
    const Char first = static_cast<Char>(static_cast<unsigned char>(ascii.front()));
    for (std::size_t at = s.find(first, from); at != s.npos; at = s.find(first, at + 1)) {
        if (startsWith(s.substr(at), ascii)) {
            return at;
        }
    }
    return s.npos;
}

template <class Char>
std::basic_string_view<Char> trimmed(std::basic_string_view<Char> s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

template <class Char>
std::basic_string_view<Char> trimmedEnd(std::basic_string_view<Char> s) {
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Every occurrence of `from` in `s`, left to right, replaced by `to`; `s`
// itself when there is none.
template <class Char>
void replaceAll(std::basic_string<Char>& s, std::string_view from, std::string_view to) {
    const std::basic_string_view<Char> text(s);
    std::size_t at = findAscii(text, from, 0);
    if (at == text.npos) {
        return;
    }
    std::basic_string<Char> out;
    out.reserve(s.size());
    std::size_t start = 0;
    for (; at != text.npos; at = findAscii(text, from, start)) {
        out.append(text.substr(start, at - start));
        for (const char c : to) {
            out.push_back(static_cast<Char>(static_cast<unsigned char>(c)));
        }
        start = at + from.size();
    }
    out.append(text.substr(start));
    s = std::move(out);
}

// The pieces between separators, empty ones dropped.
template <class Char>
std::vector<std::basic_string_view<Char>> splitNonEmpty(std::basic_string_view<Char> s, char separator) {
    std::vector<std::basic_string_view<Char>> pieces;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(static_cast<Char>(separator), start);
        if (end == s.npos) {
            end = s.size();
        }
        if (end > start) {
            pieces.push_back(s.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

template <class Char>
std::optional<BackupRecordKind> recognise(std::basic_string_view<Char> first) {
    for (const BackupRecordKind kind : kRecognitionOrder) {
        if (endsWith(first, backupKindText(kind))) {
            return kind;
        }
    }
    return std::nullopt;
}

// "KEY=<decimal>" and nothing else: a file's number either reads whole or the
// record is not trusted (a lenient reader would turn "12x" into 12 and "" into 0).
// Blanks before the number are the format's own ("SIZE= 16" is 16).
template <class Char>
std::optional<int> numberField(std::basic_string_view<Char> item, std::string_view key) {
    if (!startsWith(item, key) || item.size() <= key.size() || code(item[key.size()]) != '=') {
        return std::nullopt;
    }
    std::basic_string_view<Char> digits = item.substr(key.size() + 1);
    while (!digits.empty() && isBlank(digits.front())) {
        digits.remove_prefix(1);
    }
    const bool negative = !digits.empty() && code(digits.front()) == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t kLimit = 1'000'000'000;
    std::int64_t value = 0;
    for (const Char c : digits) {
        const std::uint32_t u = code(c);
        if (u < '0' || u > '9') {
            return std::nullopt;
        }
        value = value * 10 + (u - '0');
        if (value > kLimit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// Exactly `bytes` bytes as hex digit pairs, without separators: the data
// codec's own hex string reader.
template <class Char>
std::optional<Bytes> hexBytes(std::basic_string_view<Char> text, int bytes) {
    if constexpr (std::is_same_v<Char, char>) {
        // UTF-8 or Latin-1 bytes: hex digits are the same ASCII bytes in both.
        return parseDataTextCheckedUtf8(text, bytes, DataTextFormat::HexString);
    } else {
        return parseDataTextChecked(wxString(text.data(), text.size()), bytes, DataTextFormat::HexString);
    }
}

// How the text's code units become a name's characters.
enum class Units {
    Wide,    // a wxString's characters
    Utf8,    // the bytes of valid UTF-8
    Latin1,  // any bytes, each one character
};

template <class Char>
wxString textOf(std::basic_string_view<Char> s, Units units) {
    if constexpr (std::is_same_v<Char, wchar_t>) {
        return wxString(s.data(), s.size());
    } else {
        return wxString(s.data(), units == Units::Utf8 ? static_cast<const wxMBConv&>(wxConvUTF8) : wxConvISO8859_1,
                        s.size());
    }
}

// The record's items: item 0 the kind, then the field lines and the data line
// in the order written, each without white space at either end.
template <class Char>
class Items {
public:
    using Text = std::basic_string_view<Char>;
    Items(std::vector<Text> items, Units units) : items_(std::move(items)), units_(units) {}

    std::optional<Text> at(std::size_t index) const {
        return index < items_.size() ? std::optional<Text>(items_[index]) : std::nullopt;
    }
    std::optional<int> number(std::size_t index, std::string_view key) const {
        const std::optional<Text> item = at(index);
        return item ? numberField(*item, key) : std::nullopt;
    }
    Units units() const { return units_; }

private:
    std::vector<Text> items_;
    Units units_;
};

struct Rejection {
    wxString reason;
    int location = -1;
};

using Checked = std::variant<BackupRecord, Rejection>;

const wxString kFieldMissing = "a field is missing or not a number";
const wxString kDataMissing = "the data line is missing";

wxString notExactly(int bytes) { return wxString::Format("the data line does not hold exactly %d bytes", bytes); }

// The data line of `bytes` bytes. A record whose data is empty may leave the
// line out altogether: its ";" alone gives no item.
template <class Char>
std::optional<Bytes> dataItem(const Items<Char>& items, std::size_t index, int bytes) {
    const auto item = items.at(index);
    if (!item) {
        return bytes == 0 ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    }
    return hexBytes(*item, bytes);
}

// The name line: only its leading "NAME=" goes, then trailing white space, so
// a name may itself hold "NAME" and "=".
template <class Char>
std::optional<wxString> nameItem(const Items<Char>& items, std::size_t index) {
    constexpr std::string_view kPrefix = "NAME=";
    const auto item = items.at(index);
    if (!item || !startsWith(*item, kPrefix)) {
        return std::nullopt;
    }
    return textOf(trimmedEnd(item->substr(kPrefix.size())), items.units());
}

template <class Char>
Checked checkBlock(const Items<Char>& items, BackupRecordKind kind, bool present, const wxString& absentReason) {
    if (!present) {
        return Rejection{absentReason};
    }
    const std::optional<int> size = items.number(1, "SIZE");
    if (!size) {
        return Rejection{kFieldMissing};
    }
    const int n = *size;
    if (n < 1 || n + kHeaderBytes > kSectorBytes) {
        return Rejection{wxString::Format("size %d does not fit one memory block", n)};
    }
    // Written in whole 32-byte chunks; only the block's own length is kept.
    // A line of exactly the block's length holds all of it too.
    const int chunked = (n + kChunkBytes - 1) / kChunkBytes * kChunkBytes;
    std::optional<Bytes> data = dataItem(items, 2, chunked);
    if (!data && chunked != n && items.at(2)) {
        data = dataItem(items, 2, n);
    }
    if (!data) {
        if (!items.at(2)) {
            return Rejection{kDataMissing};
        }
        return Rejection{chunked == n
                             ? notExactly(n)
                             : wxString::Format("the data line does not hold exactly %d or %d bytes", n, chunked)};
    }
    data->resize(static_cast<std::size_t>(n));
    BackupRecord record;
    record.kind = kind;
    record.size = n;
    record.data = std::move(*data);
    return record;
}

template <class Char>
Checked checkEeprom(const Items<Char>& items, const BackupTarget& target) {
    if (target.eepromSize <= 0) {
        return Rejection{"this device has no EEPROM"};
    }
    const std::optional<int> size = items.number(1, "SIZE");
    if (!size) {
        return Rejection{kFieldMissing};
    }
    if (*size < 0 || *size > kMaxDataTextLength) {
        return Rejection{wxString::Format("size %d is not an EEPROM size", *size)};
    }
    const int bytes = *size / kChunkBytes * kChunkBytes;
    if (bytes < target.eepromSize) {
        return Rejection{
            wxString::Format("the EEPROM image holds %d bytes, the device needs %d", bytes, target.eepromSize)};
    }
    std::optional<Bytes> data = dataItem(items, 2, bytes);
    if (!data) {
        return Rejection{items.at(2) ? notExactly(bytes) : kDataMissing};
    }
    BackupRecord record;
    record.kind = BackupRecordKind::Eeprom;
    record.size = *size;
    record.data = std::move(*data);
    return record;
}

template <class Char>
Checked checkPreset(const Items<Char>& items, BackupRecordKind kind, const BackupTarget& target) {
    const bool selector = kind == BackupRecordKind::Selector;
    const std::optional<int> location = items.number(1, "LOCATION");
    const std::optional<int> size = items.number(2, "SIZE");
    const std::optional<wxString> name = nameItem(items, 3);
    const bool hasVersion = !selector && target.model == kBackupModelWithVersion;
    const std::optional<int> version = hasVersion ? items.number(4, "VERSION") : std::optional<int>(0);
    if (!location || !size || !version) {
        return Rejection{kFieldMissing, location.value_or(-1)};
    }
    if (!name) {
        return Rejection{"the name line is missing", *location};
    }
    const int count = selector ? target.selectorCount : target.userPresetCount;
    const wchar_t* const what = selector ? L"selector positions" : L"preset locations";
    if (count <= 0) {
        return Rejection{wxString::Format("this device has no %s", what), *location};
    }
    if (*location < 0 || *location >= count) {
        return Rejection{wxString::Format("location %d is outside the device's %d %s", *location, count, what),
                         *location};
    }
    const bool named = !name->empty() && *name != "NONAME";
    const int n = *size;
    if (n < 0 || kHeaderBytes + n + (named ? kNameBytes : 0) > kSectorBytes) {
        return Rejection{wxString::Format("size %d does not fit one preset location", n), *location};
    }
    if (*version < 0 || *version > kByteMax) {
        return Rejection{wxString::Format("version %d is outside 0 to 255", *version), *location};
    }
    const std::size_t dataIndex = hasVersion ? 5 : 4;
    std::optional<Bytes> data;
    if (named) {
        data = dataItem(items, dataIndex, n + kNameBytes);
    } else {
        // An unnamed preset may still carry the 32 bytes of an all-blank name:
        // the writer puts the stored name bytes in the data line whenever the
        // preset has a name, blank or not. Only the preset's own bytes are kept.
        data = dataItem(items, dataIndex, n);
        if (!data && items.at(dataIndex)) {
            data = dataItem(items, dataIndex, n + kNameBytes);
        }
        if (data) {
            data->resize(static_cast<std::size_t>(n));
        }
    }
    if (!data) {
        wxString reason = kDataMissing;
        if (items.at(dataIndex)) {
            reason = named ? notExactly(n + kNameBytes)
                           : wxString::Format("the data line does not hold exactly %d or %d bytes", n, n + kNameBytes);
        }
        return Rejection{reason, *location};
    }
    BackupRecord record;
    record.kind = kind;
    record.location = *location;
    record.size = n;
    record.named = named;
    record.version = *version;
    record.name = *name;
    record.data = std::move(*data);
    return record;
}

template <class Char>
Checked checkScene(const Items<Char>& items, const BackupTarget& target) {
    const std::optional<int> location = items.number(1, "LOCATION");
    if (!target.isHub) {
        return Rejection{"a hub scene, for the hub only", location.value_or(-1)};
    }
    const std::optional<int> size = items.number(2, "SIZE");
    const std::optional<wxString> name = nameItem(items, 3);
    if (!location || !size) {
        return Rejection{kFieldMissing, location.value_or(-1)};
    }
    if (!name) {
        return Rejection{"the name line is missing", *location};
    }
    if (*location < 0 || *location >= kSceneLocations) {
        return Rejection{
            wxString::Format("location %d is outside the hub's %d scene locations", *location, kSceneLocations),
            *location};
    }
    if (*size < 0 || *size > kSceneBlockBytes) {
        return Rejection{wxString::Format("size %d is outside a scene's 0 to %d bytes", *size, kSceneBlockBytes),
                         *location};
    }
    std::optional<Bytes> data = dataItem(items, 4, *size);
    if (!data) {
        return Rejection{items.at(4) ? notExactly(*size) : kDataMissing, *location};
    }
    BackupRecord record;
    record.kind = BackupRecordKind::Scene;
    record.location = *location;
    record.size = *size;
    record.name = *name;
    record.data = std::move(*data);
    return record;
}

template <class Char>
Checked checkHubGlobals(const Items<Char>& items, const BackupTarget& target) {
    if (!target.isHub) {
        return Rejection{"hub settings, for the hub only"};
    }
    BackupRecord record;
    record.kind = BackupRecordKind::HubGlobals;
    for (std::size_t i = 0; i < kHubGlobalsKeys.size(); ++i) {
        const std::optional<int> value = items.number(i + 1, kHubGlobalsKeys[i]);
        if (!value) {
            return Rejection{kFieldMissing};
        }
        if (*value < 0 || *value > kByteMax) {
            return Rejection{wxString::Format("the value %d is outside 0 to 255", *value)};
        }
        record.values.push_back(*value);
    }
    return record;
}

template <class Char>
Checked check(const Items<Char>& items, BackupRecordKind kind, const BackupTarget& target) {
    switch (kind) {
        case BackupRecordKind::MidiMap:
            return checkBlock(items, kind, target.hasMidiMap, "this device has no MIDI map");
        case BackupRecordKind::Globals:
            return checkBlock(items, kind, target.hasGlobals, "this device has no global settings block");
        case BackupRecordKind::Eeprom:
            return checkEeprom(items, target);
        case BackupRecordKind::Preset:
        case BackupRecordKind::Selector:
            return checkPreset(items, kind, target);
        case BackupRecordKind::Scene:
            return checkScene(items, target);
        case BackupRecordKind::HubGlobals:
            return checkHubGlobals(items, target);
        case BackupRecordKind::Info:
            break;
    }
    return Rejection{kFieldMissing};
}

// The text as the format reads it: "START_DATA" opens a record as "@",
// "END_DATA" and CR LF pairs go (a lone CR or LF stays and is trimmed off the
// items later).
template <class Char>
std::basic_string<Char> normalised(std::basic_string_view<Char> text) {
    std::basic_string<Char> s(text);
    replaceAll(s, "START_DATA", "@");
    replaceAll(s, "END_DATA", "");
    replaceAll(s, "\r\n", "");
    return s;
}

template <class Char>
ParsedBackup parse(std::basic_string_view<Char> text, Units units, const BackupTarget& target) {
    using Text = std::basic_string_view<Char>;
    ParsedBackup parsed;
    const std::basic_string<Char> whole = normalised(text);
    bool infoSeen = false;
    int ordinal = 0;
    for (const Text piece : splitNonEmpty(Text(whole), '@')) {
        ++ordinal;
        std::vector<Text> pieces = splitNonEmpty(piece, ';');
        for (Text& item : pieces) {
            item = trimmed(item);
        }
        if (pieces.empty()) {
            continue;
        }
        const std::optional<BackupRecordKind> kind = recognise(pieces.front());
        if (!kind) {
            continue;  // not a kind this program knows: left alone, as the format allows
        }
        const Items<Char> items(std::move(pieces), units);
        const auto skip = [&](const wxString& reason, int location) {
            parsed.skipped.push_back(
                {.ordinal = ordinal, .kind = backupKindName(*kind), .location = location, .reason = reason});
        };

        if (*kind == BackupRecordKind::Info) {
            const std::optional<int> product = items.number(1, "PRODUCT_ID");
            if (!product) {
                skip(kFieldMissing, -1);
                continue;
            }
            if (*product != target.model) {
                // A file of another model: nothing of it may reach this device.
                parsed.outcome = ParsedBackup::Outcome::Mismatch;
                parsed.productId = *product;
                parsed.records.clear();
                return parsed;
            }
            if (!infoSeen) {
                infoSeen = true;
                parsed.outcome = ParsedBackup::Outcome::Ready;
                parsed.productId = *product;
            }
            continue;
        }

        Checked checked = check(items, *kind, target);
        if (!infoSeen) {
            // Until the file has said which model it belongs to, none of it is trusted.
            const int location = std::holds_alternative<BackupRecord>(checked)
                                     ? std::get<BackupRecord>(checked).location
                                     : std::get<Rejection>(checked).location;
            skip("no backup information before it", location);
            continue;
        }
        if (auto* rejection = std::get_if<Rejection>(&checked)) {
            skip(rejection->reason, rejection->location);
            continue;
        }
        BackupRecord& record = std::get<BackupRecord>(checked);
        record.ordinal = ordinal;
        parsed.records.push_back(std::move(record));
    }
    return parsed;
}

// ---- The file's encoding ----

struct Encoding {
    wxBOM bom = wxBOM_None;
    std::size_t markBytes = 0;  // of the byte-order mark
};

Encoding encodingOf(std::span<const char> bytes) {
    const wxBOM bom = wxConvAuto::DetectBOM(bytes.data(), bytes.size());
    switch (bom) {
        case wxBOM_UTF32BE:
        case wxBOM_UTF32LE:
            return {bom, 4};
        case wxBOM_UTF16BE:
        case wxBOM_UTF16LE:
            return {bom, 2};
        case wxBOM_UTF8:
            return {bom, 3};
        case wxBOM_None:
        case wxBOM_Unknown:
            break;
    }
    return {bom, 0};
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return code(c) < 0x80; });
}

// ASCII as wide characters, in one pass.
wxString widened(std::string_view ascii) {
    wxString text;
    {
        wxStringBufferLength buffer(text, ascii.size());
        wxChar* out = buffer;
        std::copy(ascii.begin(), ascii.end(), out);
        buffer.SetLength(ascii.size());
    }
    return text;
}

// The bytes after the mark as one wide text, or nothing when they are not
// valid in the encoding the mark names.
std::optional<wxString> decoded(std::string_view body, wxBOM bom) {
    const auto decode = [body](const wxMBConv& conv) -> std::optional<wxString> {
        if (body.empty()) {
            return wxString();
        }
        // A conversion that fails gives an empty text; any bytes that convert
        // give at least one character.
        wxString text(body.data(), conv, body.size());
        if (text.empty()) {
            return std::nullopt;
        }
        return text;
    };
    switch (bom) {
        case wxBOM_UTF32BE:
            return decode(wxMBConvUTF32BE());
        case wxBOM_UTF32LE:
            return decode(wxMBConvUTF32LE());
        case wxBOM_UTF16BE:
            return decode(wxMBConvUTF16BE());
        case wxBOM_UTF16LE:
            return decode(wxMBConvUTF16LE());
        case wxBOM_UTF8:
        case wxBOM_None:
        case wxBOM_Unknown:
            break;
    }
    if (isAscii(body)) {
        return widened(body);
    }
    return decode(wxConvUTF8);
}

}  // namespace backup_reader
}  // namespace

ParsedBackup parseDeviceBackup(const wxString& text, const BackupTarget& target) {
    return backup_reader::parse(std::wstring_view(text.wc_str(), text.length()), backup_reader::Units::Wide, target);
}

wxString backupFileText(std::span<const char> bytes) {
    const backup_reader::Encoding encoding = backup_reader::encodingOf(bytes);
    const std::string_view body(bytes.data() + encoding.markBytes, bytes.size() - encoding.markBytes);
    if (std::optional<wxString> text = backup_reader::decoded(body, encoding.bom)) {
        return std::move(*text);
    }
    // Not valid in the encoding it claims: every byte becomes one character, so
    // the records in it still read and nothing disappears without a trace.
    return wxString(body.data(), wxConvISO8859_1, body.size());
}

ParsedBackup parseDeviceBackupFile(std::span<const char> bytes, const BackupTarget& target) {
    using backup_reader::Units;
    const backup_reader::Encoding encoding = backup_reader::encodingOf(bytes);
    const std::string_view body(bytes.data() + encoding.markBytes, bytes.size() - encoding.markBytes);
    switch (encoding.bom) {
        case wxBOM_UTF8:
        case wxBOM_None:
        case wxBOM_Unknown: {
            // Checked, not converted: only the names are.
            const bool utf8 = backup_reader::isAscii(body) ||
                              wxConvUTF8.ToWChar(nullptr, 0, body.data(), body.size()) != wxCONV_FAILED;
            return backup_reader::parse(body, utf8 ? Units::Utf8 : Units::Latin1, target);
        }
        default:
            return parseDeviceBackup(backupFileText(bytes), target);
    }
}

}  // namespace orvel
