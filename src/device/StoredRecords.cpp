/*
 * Turns stored device bytes into text and names into stored form, and checks that a record keeps
 * to one flash sector. Reading a name goes through a strict UTF-8 check that decides between UTF-8
 * and Latin-1; writing one counts UTF-8 bytes per character so that a fixed field is filled
 * exactly. The functions keep no state between calls.
 */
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

namespace {

// UTF-8 as the standard defines it: no overlong forms, no encoded surrogates,
// nothing above U+10FFFF. The toolkit's decoder lets encoded surrogates
// through, and a name holding one could not be written to a file as UTF-8.
bool isStrictUtf8(std::span<const std::uint8_t> bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t lead = bytes[i];
        std::size_t extra = 0;
        std::uint32_t code = 0;
        std::uint32_t least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            extra = 1, code = lead & 0x1Fu, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, code = lead & 0x0Fu, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, code = lead & 0x07u, least = 0x10000;
        } else {
            return false;
        }
        // A character needs extra + 1 bytes, so one cut off by the end is refused here;
        // decodeStoredName relies on that to find how much to drop.
        if (bytes.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const std::uint8_t next = bytes[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // C0 80 would decode to 0, below the 0x80 that two bytes must reach, so it is refused as
        // overlong.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

wxString decodeStoredName(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - bytes.begin());
    if (length == 0) {
        return {};
    }
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // A multi-byte character cut at the end leaves at most three bytes of it.
    for (std::size_t drop = 0; drop <= std::min<std::size_t>(3, length - 1); ++drop) {
        // A name ending in E2 82, the first two bytes of a three-byte character, fails at drop 0
        // and 1 and passes at drop 2.
        if (!isStrictUtf8(bytes.first(length - drop))) {
            continue;
        }
        wxString decoded = wxString::FromUTF8(text, length - drop);
        if (!decoded.empty()) {
            return decoded;
        }
    }
    return wxString(text, wxConvISO8859_1, length);
}

wxString fitNameToBytes(const wxString& name, std::size_t bytes) {
    auto utf8Length = [](wxUniChar c) -> std::size_t {
        const auto code = static_cast<std::uint32_t>(c.GetValue());
        return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    };
    wxString fitted;
    std::size_t used = 0;
    for (wxUniChar c : name) {
        const std::size_t length = utf8Length(c);
        // Stopping rather than skipping keeps the result a prefix of the name: 31 ASCII letters
        // and a two-byte character need 33 bytes, so in a field of 32 the letters stay and one
        // blank follows.
        if (used + length > bytes) {
            break;
        }
        fitted += c;
        used += length;
    }
    fitted.Pad(bytes - used);
    return fitted;
}

bool recordStaysInSector(int address, int recordSize) {
    // In C++ the remainder of a negative address is negative or zero; adding the sector size and
    // reducing again brings it into 0 to 4095, so -1 becomes 4095.
    const int offsetInSector = ((address % kFlashSectorSize) + kFlashSectorSize) % kFlashSectorSize;
    return offsetInSector + recordSize <= kFlashSectorSize;
}

}  // namespace orvel
