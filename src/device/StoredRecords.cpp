#include "device/StoredRecords.h"

#include "base/ByteFields.h"

#include <algorithm>

namespace orvel {

wxString versionRecordText(std::span<const std::uint8_t> record) {
    if (record.size() < 8 || record[0] != 0xBB || record[1] != 0x88) {
        return {};
    }
    const int major = getBe16(record, 4);
    const int minor = getBe16(record, 6);
    return minor > 9 ? wxString::Format("%d.%d", major, minor) : wxString::Format("%d.0%d", major, minor);
}

wxString decodeStoredName(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - bytes.begin());
    if (length == 0) {
        return {};
    }
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // A multi-byte character cut at the end leaves at most three bytes of it.
    for (std::size_t drop = 0; drop <= std::min<std::size_t>(3, length - 1); ++drop) {
        wxString decoded = wxString::FromUTF8(text, length - drop);
        if (!decoded.empty()) {
            return decoded;
        }
    }
    return wxString(text, wxConvISO8859_1, length);
}

}  // namespace orvel
