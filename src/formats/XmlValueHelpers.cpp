#include "formats/XmlValueHelpers.h"

#include "base/ByteFields.h"
#include "formats/FixedPoint.h"

#include <wx/numformatter.h>

#include <algorithm>
#include <cstring>

namespace {

wxString nodeText(const rapidxml::xml_node<char>* node) {
    if (node == nullptr || node->value_size() == 0) {
        return {};
    }
    return wxString::FromUTF8(node->value(), node->value_size());
}

double readReal(const wxString& text) {
    double value = 0;
    if (text.ToCDouble(&value) || wxNumberFormatter::FromString(text, &value)) {
        return value;
    }
    return 0;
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
    const wxString text = nodeText(node);
    if (type == typeid(std::uint8_t)) {
        long value = 0;
        *static_cast<std::uint8_t*>(destination) = text.ToLong(&value, 10) ? static_cast<std::uint8_t>(value) : 0;
    } else if (type == typeid(bool)) {
        *static_cast<bool*>(destination) = text == "true";
    } else if (type == typeid(float)) {
        *static_cast<float*>(destination) = static_cast<float>(readReal(text));
    } else if (type == typeid(char)) {
        readCharacters(text, static_cast<char*>(destination), length);
    } else if (type == typeid(int)) {
        long value = 0;
        *static_cast<int*>(destination) =
            wxNumberFormatter::FromString(text, &value) ? static_cast<int>(static_cast<std::uint32_t>(value)) : 0;
    } else if (type == typeid(double)) {
        *static_cast<double*>(destination) = readReal(text);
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
