#include "formats/DataTextCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using Text = std::wstring_view;
using Bytes = std::vector<std::uint8_t>;

bool isSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }

int digitValue(wchar_t c, int base) {
    int value = 99;
    if (c >= L'0' && c <= L'9') {
        value = c - L'0';
    } else if (c >= L'a' && c <= L'f') {
        value = c - L'a' + 10;
    } else if (c >= L'A' && c <= L'F') {
        value = c - L'A' + 10;
    }
    return value < base ? value : -1;
}

struct Number {
    bool ok = false;
    std::uint64_t value = 0;
    std::size_t end = 0;  // index of the first character not read
};

// An integer as the C library reads one: white space, a sign and, in base 16,
// a "0x" prefix may come first; reading stops at the first other character.
// The value wraps, so the low bits of a long number are kept.
Number readInteger(Text s, int base) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
        negative = s[i] == L'-';
        ++i;
    }
    if (base == 16 && i + 2 < s.size() && s[i] == L'0' && (s[i + 1] == L'x' || s[i + 1] == L'X') &&
        digitValue(s[i + 2], 16) >= 0) {
        i += 2;
    }
    const std::size_t first = i;
    std::uint64_t value = 0;
    for (int d; i < s.size() && (d = digitValue(s[i], base)) >= 0; ++i) {
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    }
    if (i == first) {
        return {};
    }
    return {true, negative ? 0 - value : value, i};
}

// A decimal real number at the start of s (white space and a sign allowed), read
// without regard to the locale.
bool readFloat(Text s, float& result) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) {
        negative = s[i] == L'-';
        ++i;
    }
    std::string ascii;
    for (; i < s.size() && s[i] > L' ' && s[i] < 0x7F && s[i] != L'+' && s[i] != L'-'; ++i) {
        ascii += static_cast<char>(s[i]);
        // A number is followed by its exponent's sign only after an 'e'.
        if ((s[i] == L'e' || s[i] == L'E') && i + 1 < s.size() && (s[i + 1] == L'+' || s[i + 1] == L'-')) {
            ascii += static_cast<char>(s[++i]);
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (end == ascii.data() || error != std::errc()) {
        return false;  // no number, or beyond what a double holds
    }
    if (negative) {
        value = -value;
    }
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax || value < -kMax) {
        result = value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    } else {
        result = static_cast<float>(value);
    }
    return true;
}

// Entries that hold no readable number take the value read before them.
class CarriedValue {
public:
    std::uint64_t read(Text entry, int base) {
        const Number number = readInteger(entry, base);
        if (number.ok) {
            last_ = number.value;
        }
        return last_;
    }

private:
    std::uint64_t last_ = 0;
};

// Every piece between separators, empty ones included.
std::vector<Text> splitAll(Text s, wchar_t separator) {
    std::vector<Text> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(separator, start);
        if (end == Text::npos) {
            pieces.push_back(s.substr(start));
            return pieces;
        }
        pieces.push_back(s.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<Text> splitNonEmpty(Text s, wchar_t separator) {
    std::vector<Text> pieces = splitAll(s, separator);
    std::erase_if(pieces, [](Text piece) { return piece.empty(); });
    return pieces;
}

// Up to n characters from pos; empty past the end.
Text part(Text s, std::size_t pos, std::size_t n) { return pos < s.size() ? s.substr(pos, n) : Text{}; }

std::wstring withoutCrLf(Text s) {
    std::wstring out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'\r' && i + 1 < s.size() && s[i + 1] == L'\n') {
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Collects the bytes of the appending codes. Reading stops at the limit: past
// the expected length the result could not be kept anyway, and surplus input
// must not grow it without bound.
class Appender {
public:
    enum class Past { Empty, Cut };

    static Appender forResult(int length, bool keepAnyLength) {
        return keepAnyLength ? Appender(kMaxDataTextLength, Past::Empty) : Appender(length, Past::Empty);
    }
    Appender(int limit, Past past) : limit_(static_cast<std::size_t>(limit)), past_(past) {}

    bool push(std::uint8_t byte) {
        if (bytes_.size() >= limit_) {
            overflow_ = true;
            return false;
        }
        bytes_.push_back(byte);
        return true;
    }
    Bytes take() { return overflow_ && past_ == Past::Empty ? Bytes{} : std::move(bytes_); }

private:
    std::size_t limit_;
    Past past_;
    bool overflow_ = false;
    Bytes bytes_;
};

// Codes 0 and 1: entries that are not wholly a hexadecimal number are skipped.
Bytes hexBytes(Text s, Appender out) {
    for (Text entry : splitAll(s, L',')) {
        const Number number = readInteger(entry, 16);
        if (number.ok && number.end == entry.size() && !out.push(static_cast<std::uint8_t>(number.value))) {
            break;
        }
    }
    return out.take();
}

Bytes wordSwapped(Text s, std::size_t length) {
    // Enough entries for the last group, also when it is cut short by `length`.
    const auto needed = static_cast<int>((length + 3) / 4 * 4);
    const Bytes words = hexBytes(s, Appender(needed, Appender::Past::Cut));
    Bytes result(length, 0);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t source = i - i % 4 + 3 - i % 4;
        result[i] = source < words.size() ? words[source] : 0;
    }
    return result;
}

// Codes 2, 3 and 6: one group of `width` bytes per entry.
Bytes placedWords(Text s, std::size_t length, std::size_t width, bool bigEndian) {
    const std::vector<Text> entries = splitNonEmpty(s, L',');
    Bytes result(length, 0);
    CarriedValue value;
    for (std::size_t i = 0; i < length / width && i < entries.size(); ++i) {
        const std::uint64_t word = value.read(entries[i], 16);
        for (std::size_t k = 0; k < width; ++k) {
            const std::size_t shift = 8 * (bigEndian ? width - 1 - k : k);
            result[width * i + k] = static_cast<std::uint8_t>(word >> shift);
        }
    }
    return result;
}

Bytes placedFloats(Text s, std::size_t length) {
    const std::vector<Text> entries = splitNonEmpty(s, L',');
    Bytes result(length, 0);
    float value = 0;
    for (std::size_t i = 0; i < length / 4 && i < entries.size(); ++i) {
        readFloat(entries[i], value);
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (std::size_t k = 0; k < 4; ++k) {
            result[4 * i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
        }
    }
    return result;
}

// Codes 4 and 7: 16 bytes from characters 8 to 39 of each ":" record; the byte
// count, address and type in front are not looked at.
constexpr std::size_t kRecordBytes = 16;
constexpr std::size_t kRecordPrefix = 8;

Bytes placedRecords(Text s, std::size_t length) {
    Bytes result(length, 0);
    CarriedValue value;
    std::size_t position = 0;
    for (Text record : splitNonEmpty(s, L':')) {
        if (position >= length) {
            break;
        }
        for (std::size_t p = 0; p < kRecordBytes && position < length; ++p, ++position) {
            result[position] = static_cast<std::uint8_t>(value.read(part(record, kRecordPrefix + 2 * p, 2), 16));
        }
    }
    return result;
}

Bytes appendedRecords(Text s, Appender out) {
    CarriedValue value;
    for (Text record : splitNonEmpty(s, L':')) {
        for (std::size_t p = 0; p < kRecordBytes; ++p) {
            if (!out.push(static_cast<std::uint8_t>(value.read(part(record, kRecordPrefix + 2 * p, 2), 16)))) {
                return out.take();
            }
        }
    }
    return out.take();
}

Bytes decimalAssignments(Text s, Appender out) {
    std::vector<Text> entries = splitAll(s, L',');
    while (!entries.empty() && entries.back().empty()) {
        entries.pop_back();
    }
    CarriedValue value;
    for (Text entry : entries) {
        const std::size_t equals = entry.find(L'=');
        const Text number = equals == Text::npos ? entry : entry.substr(equals + 1);
        if (!out.push(static_cast<std::uint8_t>(value.read(number, 10)))) {
            break;
        }
    }
    return out.take();
}

Bytes hexString(Text s, std::size_t length) {
    Bytes result(length, 0);
    CarriedValue value;
    for (std::size_t i = 0; i < length; ++i) {
        result[i] = static_cast<std::uint8_t>(value.read(part(s, 2 * i, 2), 16));
    }
    return result;
}

Bytes placedBytes(Text s, std::size_t length, int base) {
    const std::vector<Text> entries = splitNonEmpty(s, L',');
    Bytes result(length, 0);
    CarriedValue value;
    for (std::size_t i = 0; i < length && i < entries.size(); ++i) {
        result[i] = static_cast<std::uint8_t>(value.read(entries[i], base));
    }
    return result;
}

Bytes convert(Text raw, int length, int format, bool keepAnyLength) {
    const auto size = static_cast<std::size_t>(length);
    if (format == static_cast<int>(DataTextFormat::HexString)) {
        return hexString(raw, size);
    }
    const std::wstring joined = withoutCrLf(raw);
    const Text s = joined;
    switch (static_cast<DataTextFormat>(format)) {
        case DataTextFormat::HexBytes:
            return hexBytes(s, Appender::forResult(length, keepAnyLength));
        case DataTextFormat::HexBytesWordSwapped:
            return wordSwapped(s, size);
        case DataTextFormat::HexWordsBigEndian:
            return placedWords(s, size, 4, true);
        case DataTextFormat::HexWordsLittleEndian:
            return placedWords(s, size, 4, false);
        case DataTextFormat::HexRecordsPlaced:
            return placedRecords(s, size);
        case DataTextFormat::DecimalAssignments:
            return decimalAssignments(s, Appender::forResult(length, keepAnyLength));
        case DataTextFormat::Hex40BigEndian:
            return placedWords(s, size, 5, true);
        case DataTextFormat::HexRecordsAppended:
            return appendedRecords(s, Appender::forResult(length, keepAnyLength));
        case DataTextFormat::FloatsLittleEndian:
            return placedFloats(s, size);
        case DataTextFormat::HexBytesPlaced:
            return placedBytes(s, size, 16);
        case DataTextFormat::DecimalBytesPlaced:
            return placedBytes(s, size, 10);
        case DataTextFormat::HexString:
            break;
    }
    return {};
}

// The line with every "=" and then every occurrence of key removed; false when
// the key did not occur.
bool removeKey(const wxString& line, const wxString& key, wxString& rest) {
    rest = line;
    rest.Replace("=", "");
    if (key.empty()) {
        return true;
    }
    return rest.Replace(key, "") > 0;
}

// ---- The checked readers: every entry well formed, exactly the bytes asked for ----
//
// They read wide text (a wxString's characters) and UTF-8 bytes alike. Every
// character they accept is ASCII, and in UTF-8 every byte of any other
// character is above 0x7F, so both forms of a text give the same result.

// The character as an unsigned number, so that no character outside ASCII can
// pass for one inside it.
template <class Char>
std::uint32_t code(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c);
}

template <class Char>
bool isBlank(Char c) {
    return c == Char(' ') || (c >= Char('\t') && c <= Char('\r'));
}

template <class Char>
int hexDigit(Char c) {
    static constexpr std::array<signed char, 256> kDigits = [] {
        std::array<signed char, 256> digits{};
        digits.fill(-1);
        for (int d = 0; d < 10; ++d) {
            digits['0' + d] = static_cast<signed char>(d);
        }
        for (int d = 0; d < 6; ++d) {
            digits['a' + d] = static_cast<signed char>(10 + d);
            digits['A' + d] = static_cast<signed char>(10 + d);
        }
        return digits;
    }();
    const std::uint32_t u = code(c);
    return u < kDigits.size() ? kDigits[u] : -1;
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

// Every piece between commas, each trimmed, empty ones included.
template <class Char>
std::vector<std::basic_string_view<Char>> trimmedPieces(std::basic_string_view<Char> s) {
    std::vector<std::basic_string_view<Char>> pieces;
    pieces.reserve(static_cast<std::size_t>(std::count(s.begin(), s.end(), Char(','))) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = s.find(Char(','), start);
        if (end == std::basic_string_view<Char>::npos) {
            pieces.push_back(trimmed(s.substr(start)));
            return pieces;
        }
        pieces.push_back(trimmed(s.substr(start, end - start)));
        start = end + 1;
    }
}

// The entries of a "," list, each trimmed. One empty entry after a final ","
// is allowed; any other empty entry makes the list malformed.
template <class Char>
std::optional<std::vector<std::basic_string_view<Char>>> checkedEntries(std::basic_string_view<Char> s) {
    if (trimmed(s).empty()) {
        return std::vector<std::basic_string_view<Char>>{};
    }
    std::vector<std::basic_string_view<Char>> entries = trimmedPieces(s);
    if (entries.size() > 1 && entries.back().empty()) {
        entries.pop_back();
    }
    for (const auto& entry : entries) {
        if (entry.empty()) {
            return std::nullopt;
        }
    }
    return entries;
}

// A whole entry as a hexadecimal number of at most `digits` digits, with an
// optional "0x".
template <class Char>
std::optional<std::uint64_t> checkedHex(std::basic_string_view<Char> entry, std::size_t digits) {
    if (entry.size() > 2 && entry[0] == Char('0') && (entry[1] == Char('x') || entry[1] == Char('X'))) {
        entry.remove_prefix(2);
    }
    if (entry.empty() || entry.size() > digits) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (Char c : entry) {
        const int d = hexDigit(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return value;
}

// A whole entry as a decimal byte: 0 to 255, or -128 to -1 stored as its
// two's complement.
template <class Char>
std::optional<std::uint8_t> checkedDecimalByte(std::basic_string_view<Char> entry) {
    bool negative = false;
    if (!entry.empty() && (entry[0] == Char('-') || entry[0] == Char('+'))) {
        negative = entry[0] == Char('-');
        entry.remove_prefix(1);
    }
    if (entry.empty() || entry.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (Char c : entry) {
        const std::uint32_t u = code(c);
        if (u < '0' || u > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<int>(u - '0');
    }
    if (negative ? value > 128 : value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(negative ? -value : value);
}

// A whole entry as a finite decimal real number that a float holds.
template <class Char>
std::optional<float> checkedFloat(std::basic_string_view<Char> entry) {
    std::string ascii;
    ascii.reserve(entry.size());
    for (Char c : entry) {
        if (code(c) > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(c);
    }
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    if (first != last && *first == '+') {
        ++first;  // from_chars takes no "+"
    }
    if (first == last || !(std::isdigit(static_cast<unsigned char>(*first)) != 0 || *first == '.' || *first == '-')) {
        return std::nullopt;  // also keeps out "inf" and "nan"
    }
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (error != std::errc() || end != last || !(value >= -kMax && value <= kMax)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

using Checked = std::optional<Bytes>;

// Hex entries of `width` bytes each, `length` / `width` of them. Read in one
// pass, as checkedEntries would split them: a program's data holds hundreds
// of thousands.
template <class Char>
Checked checkedWords(std::basic_string_view<Char> s, std::size_t length, std::size_t width, bool bigEndian) {
    if (length % width != 0) {
        return std::nullopt;
    }
    const std::size_t count = length / width;
    Bytes result(length);
    if (trimmed(s).empty()) {
        return count == 0 ? Checked(std::move(result)) : std::nullopt;
    }
    const Char* p = s.data();
    const Char* const end = p + s.size();
    std::size_t i = 0;
    for (;;) {
        // Most lists are bytes of two digits, "," after each but the last.
        while (width == 1 && end - p > 2 && p[2] == Char(',') && i < count) {
            const int high = hexDigit(p[0]);
            const int low = hexDigit(p[1]);
            if ((high | low) < 0) {
                break;
            }
            result[i++] = static_cast<std::uint8_t>(high << 4 | low);
            p += 3;
        }
        const Char* q = p;
        while (q != end && *q != Char(',')) {
            ++q;
        }
        const std::basic_string_view<Char> entry = trimmed(std::basic_string_view<Char>(p, q));
        const bool last = q == end;
        if (entry.empty()) {
            // Only after a final "," behind at least one entry.
            if (last && i > 0) {
                break;
            }
            return std::nullopt;
        }
        if (i == count) {
            return std::nullopt;
        }
        const auto word = checkedHex(entry, 2 * width);
        if (!word) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < width; ++k) {
            const std::size_t shift = 8 * (bigEndian ? width - 1 - k : k);
            result[width * i + k] = static_cast<std::uint8_t>(*word >> shift);
        }
        ++i;
        if (last) {
            break;
        }
        p = q + 1;
    }
    if (i != count) {
        return std::nullopt;
    }
    return result;
}

// Every group of four hex bytes reversed; a short last group still comes as
// four entries, so ceil(length / 4) * 4 of them.
template <class Char>
Checked checkedWordSwapped(std::basic_string_view<Char> s, std::size_t length) {
    const Checked bytes = checkedWords(s, (length + 3) / 4 * 4, 1, false);
    if (!bytes) {
        return std::nullopt;
    }
    Bytes result(length);
    for (std::size_t i = 0; i < length; ++i) {
        result[i] = (*bytes)[i - i % 4 + 3 - i % 4];
    }
    return result;
}

// Decimal entries, one byte each.
template <class Char>
Checked checkedDecimals(std::basic_string_view<Char> s, std::size_t length) {
    const auto entries = checkedEntries(s);
    if (!entries || entries->size() != length) {
        return std::nullopt;
    }
    Bytes result;
    result.reserve(length);
    for (const auto& entry : *entries) {
        const auto byte = checkedDecimalByte(entry);
        if (!byte) {
            return std::nullopt;
        }
        result.push_back(*byte);
    }
    return result;
}

// KEY=decimal entries (the key may be left out), one byte each. An empty
// entry (nothing or only blanks between two commas, or before the first) is
// the format's way of repeating the byte before it, 0 at the start; commas
// after the last entry add none. A key without a number stays refused.
template <class Char>
Checked checkedAssignments(std::basic_string_view<Char> s, std::size_t length) {
    std::vector<std::basic_string_view<Char>> entries = trimmedPieces(s);
    while (!entries.empty() && entries.back().empty()) {
        entries.pop_back();
    }
    if (entries.size() != length) {
        return std::nullopt;
    }
    Bytes result;
    result.reserve(length);
    std::uint8_t previous = 0;
    for (const auto& entry : entries) {
        if (!entry.empty()) {
            const std::size_t equals = entry.find(Char('='));
            const auto byte = checkedDecimalByte(equals == entry.npos ? entry : trimmed(entry.substr(equals + 1)));
            if (!byte) {
                return std::nullopt;
            }
            previous = *byte;
        }
        result.push_back(previous);
    }
    return result;
}

template <class Char>
Checked checkedFloats(std::basic_string_view<Char> s, std::size_t length) {
    const auto entries = checkedEntries(s);
    if (!entries || length % 4 != 0 || entries->size() != length / 4) {
        return std::nullopt;
    }
    Bytes result;
    result.reserve(length);
    for (const auto& entry : *entries) {
        const auto value = checkedFloat(entry);
        if (!value) {
            return std::nullopt;
        }
        const auto bits = std::bit_cast<std::uint32_t>(*value);
        for (std::size_t k = 0; k < 4; ++k) {
            result.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
        }
    }
    return result;
}

// Code 9: exactly 2 * size hex digits and nothing else. The length is checked
// before anything is allocated, so a huge SIZE in a file costs nothing when its
// text cannot hold it. (A character outside ASCII fails as a digit in either
// form, so counting UTF-8 bytes instead of characters changes no result.)
template <class Char>
Checked checkedHexString(std::basic_string_view<Char> text, std::size_t size) {
    if (text.size() != 2 * size) {
        return std::nullopt;
    }
    Bytes result(size);
    for (std::size_t i = 0; i < size; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        result[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return result;
}

// The text with every "\r\n" made a "\n"; the text itself when it has none.
template <class Char>
std::basic_string_view<Char> joinedLines(std::basic_string_view<Char> s, std::basic_string<Char>& storage) {
    const Char crlf[] = {Char('\r'), Char('\n')};
    if (s.find(std::basic_string_view<Char>(crlf, 2)) == s.npos) {
        return s;
    }
    storage.clear();
    storage.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == Char('\r') && i + 1 < s.size() && s[i + 1] == Char('\n')) {
            ++i;
        } else {
            storage += s[i];
        }
    }
    return storage;
}

template <class Char>
Checked checkedDataText(std::basic_string_view<Char> text, int length, DataTextFormat format) {
    if (length < 0 || length > kMaxDataTextLength) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(length);
    if (format == DataTextFormat::HexString) {
        return checkedHexString(text, size);
    }
    std::basic_string<Char> storage;
    const std::basic_string_view<Char> s = joinedLines(text, storage);
    switch (format) {
        case DataTextFormat::HexBytes:
        case DataTextFormat::HexBytesPlaced:
            return checkedWords(s, size, 1, false);
        case DataTextFormat::HexBytesWordSwapped:
            return checkedWordSwapped(s, size);
        case DataTextFormat::HexWordsBigEndian:
            return checkedWords(s, size, 4, true);
        case DataTextFormat::HexWordsLittleEndian:
            return checkedWords(s, size, 4, false);
        case DataTextFormat::Hex40BigEndian:
            return checkedWords(s, size, 5, true);
        case DataTextFormat::DecimalAssignments:
            return checkedAssignments(s, size);
        case DataTextFormat::DecimalBytesPlaced:
            return checkedDecimals(s, size);
        case DataTextFormat::FloatsLittleEndian:
            return checkedFloats(s, size);
        case DataTextFormat::HexRecordsPlaced:
        case DataTextFormat::HexRecordsAppended:
        case DataTextFormat::HexString:
            break;  // firmware records have their own checked reader (FirmwareFile.h)
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> parseDataText(const wxString& text, int length, int format, bool keepAnyLength) {
    if (format < 0 || format > static_cast<int>(DataTextFormat::DecimalBytesPlaced) || length < 0 ||
        length > kMaxDataTextLength) {
        return {};
    }
    const std::wstring raw = text.ToStdWstring();
    Bytes result = convert(raw, length, format, keepAnyLength);
    if (result.size() != static_cast<std::size_t>(length) && !keepAnyLength) {
        result.clear();
    }
    return result;
}

std::optional<std::vector<std::uint8_t>> parseDataTextChecked(const wxString& text, int length, DataTextFormat format) {
    if (length < 0 || length > kMaxDataTextLength) {
        return std::nullopt;
    }
    // The length is known before the wide copy: a hex string that cannot
    // hold it costs nothing.
    if (format == DataTextFormat::HexString && text.length() != 2 * static_cast<std::size_t>(length)) {
        return std::nullopt;
    }
    const std::wstring wide = text.ToStdWstring();
    return checkedDataText(std::wstring_view(wide), length, format);
}

std::optional<std::vector<std::uint8_t>> parseDataTextCheckedUtf8(std::string_view utf8, int length,
                                                                  DataTextFormat format) {
    return checkedDataText(utf8, length, format);
}

int readKeyInt(const wxString& line, const wxString& key) {
    wxString rest;
    removeKey(line, key, rest);
    const std::wstring s = rest.ToStdWstring();
    const Number number = readInteger(s, 10);
    return number.ok ? static_cast<int>(static_cast<std::uint32_t>(number.value)) : 0;
}

wxString readKeyString(const wxString& line, const wxString& key) {
    wxString rest;
    return removeKey(line, key, rest) ? rest : wxString();
}

bool readKeyBool(const wxString& line, const wxString& key) {
    wxString rest;
    removeKey(line, key, rest);
    return rest.Lower() == "true";
}

wxString popLine(wxString& text) {
    const std::size_t end = text.find('\n');
    if (end == wxString::npos) {
        return text;
    }
    wxString line = text.Left(end);
    text.erase(0, end + 1);
    return line;
}
