// Reading a device backup file back into records. Everything a record will
// write to the device is checked here, before the first write: a record that
// would reach outside its own area, or whose data does not convert to exactly
// its size, is skipped and listed with a reason the user can act on.

#include "formats/DataTextCodec.h"
#include "formats/DeviceBackupFile.h"
#include "formats/PresetNameBytes.h"

#include <wx/convauto.h>
#include <wx/strconv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orvel {
namespace {

using Text = std::wstring_view;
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

bool isBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

Text trimmed(Text s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

Text trimmedEnd(Text s) {
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

void replaceAll(std::wstring& s, Text from, Text to) {
    std::wstring out;
    out.reserve(s.size());
    std::size_t start = 0;
    for (std::size_t at; (at = s.find(from, start)) != std::wstring::npos; start = at + from.size()) {
        out.append(s, start, at - start);
        out.append(to);
    }
    out.append(s, start, std::wstring::npos);
    s = std::move(out);
}

// The pieces between separators, empty ones dropped.
std::vector<Text> splitNonEmpty(Text s, wchar_t separator) {
    std::vector<Text> pieces;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(separator, start);
        if (end == Text::npos) {
            end = s.size();
        }
        if (end > start) {
            pieces.push_back(s.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::optional<BackupRecordKind> recognise(Text first) {
    for (const BackupRecordKind kind : kRecognitionOrder) {
        if (first.ends_with(backupKindName(kind).ToStdWstring())) {
            return kind;
        }
    }
    return std::nullopt;
}

// "KEY=<decimal>" and nothing else: a file's number either reads whole or the
// record is not trusted (a lenient reader would turn "12x" into 12 and "" into 0).
// Blanks before the number are the format's own ("SIZE= 16" is 16).
std::optional<int> numberField(Text item, Text key) {
    if (!item.starts_with(key) || item.size() <= key.size() || item[key.size()] != L'=') {
        return std::nullopt;
    }
    Text digits = item.substr(key.size() + 1);
    while (!digits.empty() && isBlank(digits.front())) {
        digits.remove_prefix(1);
    }
    const bool negative = digits.starts_with(L'-');
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t kLimit = 1'000'000'000;
    std::int64_t value = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - L'0');
        if (value > kLimit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

// The record's items: item 0 the kind, then the field lines and the data line
// in the order written, each without white space at either end.
class Items {
public:
    explicit Items(std::vector<Text> items) : items_(std::move(items)) {}

    std::optional<Text> at(std::size_t index) const {
        return index < items_.size() ? std::optional<Text>(items_[index]) : std::nullopt;
    }
    std::optional<int> number(std::size_t index, Text key) const {
        const std::optional<Text> item = at(index);
        return item ? numberField(*item, key) : std::nullopt;
    }

private:
    std::vector<Text> items_;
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
std::optional<Bytes> dataItem(const Items& items, std::size_t index, int bytes) {
    const std::optional<Text> item = items.at(index);
    if (!item) {
        return bytes == 0 ? std::optional<Bytes>(Bytes{}) : std::nullopt;
    }
    return parseDataTextChecked(wxString(item->data(), item->size()), bytes, DataTextFormat::HexString);
}

// The name line: only its leading "NAME=" goes, then trailing white space, so
// a name may itself hold "NAME" and "=".
std::optional<wxString> nameItem(const Items& items, std::size_t index) {
    constexpr Text kPrefix = L"NAME=";
    const std::optional<Text> item = items.at(index);
    if (!item || !item->starts_with(kPrefix)) {
        return std::nullopt;
    }
    const Text name = trimmedEnd(item->substr(kPrefix.size()));
    return wxString(name.data(), name.size());
}

Checked checkBlock(const Items& items, BackupRecordKind kind, bool present, const wxString& absentReason) {
    if (!present) {
        return Rejection{absentReason};
    }
    const std::optional<int> size = items.number(1, L"SIZE");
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

Checked checkEeprom(const Items& items, const BackupTarget& target) {
    if (target.eepromSize <= 0) {
        return Rejection{"this device has no EEPROM"};
    }
    const std::optional<int> size = items.number(1, L"SIZE");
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

Checked checkPreset(const Items& items, BackupRecordKind kind, const BackupTarget& target) {
    const bool selector = kind == BackupRecordKind::Selector;
    const std::optional<int> location = items.number(1, L"LOCATION");
    const std::optional<int> size = items.number(2, L"SIZE");
    const std::optional<wxString> name = nameItem(items, 3);
    const bool hasVersion = !selector && target.model == kBackupModelWithVersion;
    const std::optional<int> version = hasVersion ? items.number(4, L"VERSION") : std::optional<int>(0);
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

Checked checkScene(const Items& items, const BackupTarget& target) {
    const std::optional<int> location = items.number(1, L"LOCATION");
    if (!target.isHub) {
        return Rejection{"a hub scene, for the hub only", location.value_or(-1)};
    }
    const std::optional<int> size = items.number(2, L"SIZE");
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

Checked checkHubGlobals(const Items& items, const BackupTarget& target) {
    if (!target.isHub) {
        return Rejection{"hub settings, for the hub only"};
    }
    BackupRecord record;
    record.kind = BackupRecordKind::HubGlobals;
    for (std::size_t i = 0; i < kHubGlobalsKeys.size(); ++i) {
        const std::optional<int> value = items.number(i + 1, wxString(kHubGlobalsKeys[i]).ToStdWstring());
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

Checked check(const Items& items, BackupRecordKind kind, const BackupTarget& target) {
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
std::wstring normalised(const wxString& text) {
    std::wstring s = text.ToStdWstring();
    replaceAll(s, L"START_DATA", L"@");
    replaceAll(s, L"END_DATA", L"");
    replaceAll(s, L"\r\n", L"");
    return s;
}

}  // namespace

ParsedBackup parseDeviceBackup(const wxString& text, const BackupTarget& target) {
    ParsedBackup parsed;
    const std::wstring whole = normalised(text);
    bool infoSeen = false;
    int ordinal = 0;
    for (Text piece : splitNonEmpty(whole, L'@')) {
        ++ordinal;
        std::vector<Text> pieces = splitNonEmpty(piece, L';');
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
        const Items items(std::move(pieces));
        const wxString name = backupKindName(*kind);
        const auto skip = [&](const wxString& reason, int location) {
            parsed.skipped.push_back({.ordinal = ordinal, .kind = name, .location = location, .reason = reason});
        };

        if (*kind == BackupRecordKind::Info) {
            const std::optional<int> product = items.number(1, L"PRODUCT_ID");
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

wxString backupFileText(std::span<const char> bytes) {
    const char* data = bytes.data();
    std::size_t size = bytes.size();
    const wxBOM bom = wxConvAuto::DetectBOM(data, size);
    std::size_t bomSize = 0;
    std::optional<wxString> decoded;
    const auto decode = [&](const wxMBConv& conv) -> std::optional<wxString> {
        if (conv.ToWChar(nullptr, 0, data + bomSize, size - bomSize) == wxCONV_FAILED) {
            return std::nullopt;
        }
        return wxString(data + bomSize, conv, size - bomSize);
    };
    switch (bom) {
        case wxBOM_UTF32BE:
            bomSize = 4;
            decoded = decode(wxMBConvUTF32BE());
            break;
        case wxBOM_UTF32LE:
            bomSize = 4;
            decoded = decode(wxMBConvUTF32LE());
            break;
        case wxBOM_UTF16BE:
            bomSize = 2;
            decoded = decode(wxMBConvUTF16BE());
            break;
        case wxBOM_UTF16LE:
            bomSize = 2;
            decoded = decode(wxMBConvUTF16LE());
            break;
        case wxBOM_UTF8:
            bomSize = 3;
            decoded = decode(wxConvUTF8);
            break;
        case wxBOM_None:
        case wxBOM_Unknown:
            decoded = decode(wxConvUTF8);
            break;
    }
    if (decoded) {
        return *decoded;
    }
    // Not valid in the encoding it claims: every byte becomes one character, so
    // the records in it still read and nothing disappears without a trace.
    return wxString(data + bomSize, wxConvISO8859_1, size - bomSize);
}

}  // namespace orvel
