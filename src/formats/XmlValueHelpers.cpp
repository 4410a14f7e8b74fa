#include "formats/XmlValueHelpers.h"

#include "base/ByteFields.h"
#include "formats/FixedPoint.h"

#include <wx/numformatter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace {

wxString nodeText(const rapidxml::xml_node<char>* node) {
    if (node == nullptr || node->value_size() == 0) {
        return {};
    }
    return wxString::FromUTF8(node->value(), node->value_size());
}

std::string_view rawText(const rapidxml::xml_node<char>* node) {
    if (node == nullptr || node->value_size() == 0) {
        return {};
    }
    return {node->value(), node->value_size()};
}

// The number a text begins with, read the same way in every locale: blanks,
// an optional sign, then a base-10 number ("." as the decimal point for
// reals). `whole` tells whether the number took the whole text. Nothing when
// the text does not begin with a number, when it does not fit, or when it is
// not finite ("nan", "inf"), so no caller ever holds a value it cannot use.
template <typename T>
std::optional<T> leadingNumber(std::string_view text, bool& whole) {
    whole = false;
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || text[at] == '+' || text[at] == '-') {
        return std::nullopt;
    }
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + at, end, value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    whole = stop == end;
    return negative ? -value : value;
}

// Whether the text could be a number in the locale's own form: no letters
// but an exponent's, so hexadecimal and words never get that far.
bool mayBeLocaleNumber(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter && c != 'e' && c != 'E';
    });
}

// A number that fills the whole text comes first, then the whole text in the
// locale's own form (with its thousands separators), and only then the number
// a longer text begins with ("12abc" is 12). 0 when there is none.
double readReal(const rapidxml::xml_node<char>* node) {
    bool whole = false;
    const std::optional<double> leading = leadingNumber<double>(rawText(node), whole);
    if (leading && whole) {
        return *leading;
    }
    double value = 0;
    if (mayBeLocaleNumber(rawText(node)) && wxNumberFormatter::FromString(nodeText(node), &value) &&
        std::isfinite(value)) {
        return value;
    }
    return leading.value_or(0);
}

long long readInteger(const rapidxml::xml_node<char>* node) {
    bool whole = false;
    const std::optional<long long> leading = leadingNumber<long long>(rawText(node), whole);
    if (leading && whole) {
        return *leading;
    }
    long value = 0;
    if (mayBeLocaleNumber(rawText(node)) && wxNumberFormatter::FromString(nodeText(node), &value)) {
        return value;
    }
    return leading.value_or(0);
}

void readCharacters(const wxString& text, char* destination, int length) {
    if (length <= 0) {
        return;
    }
    const auto size = static_cast<std::size_t>(length);
    wxString fitted = text.Left(size);
    fitted.Pad(size - fitted.length(), ' ');
    const wxScopedCharBuffer utf8 = fitted.utf8_str();
    std::size_t count = std::min(utf8.length(), size);
    if (utf8.length() > size) {
        // Never end on half a multi-byte character: back up to its first byte.
        while (count > 0 && (static_cast<unsigned char>(utf8.data()[count]) & 0xC0) == 0x80) {
            --count;
        }
        std::memset(destination + count, ' ', size - count);
    } else {
        std::memset(destination + count, 0, size - count);
    }
    std::memcpy(destination, utf8.data(), count);
}

}  // namespace

void readXmlValue(const rapidxml::xml_node<char>* node, void* destination, const std::type_info& type, int length) {
    if (destination == nullptr) {
        return;
    }
    if (type == typeid(std::uint8_t)) {
        *static_cast<std::uint8_t*>(destination) = static_cast<std::uint8_t>(readInteger(node));
    } else if (type == typeid(bool)) {
        *static_cast<bool*>(destination) = rawText(node) == "true";
    } else if (type == typeid(float)) {
        // A number beyond a float's range has no float value (the cast would
        // be undefined): it reads as a text without a number.
        const double value = readReal(node);
        const bool fits = std::abs(value) <= std::numeric_limits<float>::max();
        *static_cast<float*>(destination) = fits ? static_cast<float>(value) : 0.0F;
    } else if (type == typeid(char)) {
        readCharacters(nodeText(node), static_cast<char*>(destination), length);
    } else if (type == typeid(int)) {
        *static_cast<int*>(destination) = static_cast<int>(static_cast<std::uint32_t>(readInteger(node)));
    } else if (type == typeid(double)) {
        *static_cast<double*>(destination) = readReal(node);
    }
}

wxString formatHexDump(std::span<const std::uint8_t> bytes, int firstNumber, int length, bool commas, bool numbered) {
    wxString result;
    const std::size_t available = std::min(bytes.size(), static_cast<std::size_t>(std::max(length, 0)));
    const wxString separator = commas ? ", " : " ";
    for (std::size_t i = 0; i < available / 4; ++i) {
        const std::uint8_t* b = &bytes[4 * i];
        const std::uint32_t word = orvel::getBe32(bytes, 4 * i);
        if (numbered) {
            result += wxString::Format("%03lld: ", static_cast<long long>(firstNumber) + static_cast<long long>(i));
        }
        for (int k = 0; k < 4; ++k) {
            result += wxString::Format("0x%02X", b[k]) + separator;
        }
        result += "(" + wxString::FromCDouble(decodeFixed28(word), 6) + ")\r\n";
    }
    return result;
}
