// Data texts from backups and programming files, with any format code, length
// and flag, and the key readers on the same text.

#include "formats/DataTextCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    // Byte 0: the code (-1 to 14) and the flag; bytes 1 and 2: a length from -32768 to 32767.
    const int format = (data[0] & 0x0F) - 1;
    const bool keepAnyLength = (data[0] & 0x10) != 0;
    const int length = static_cast<std::int16_t>((data[1] << 8) | data[2]);
    // Every byte becomes one character, so any input reaches the codec.
    const wxString text(reinterpret_cast<const char*>(data + 3), wxConvISO8859_1, size - 3);

    const std::vector<std::uint8_t> bytes = parseDataText(text, length, format, keepAnyLength);
    if (!keepAnyLength && !bytes.empty() && bytes.size() != static_cast<std::size_t>(length)) {
        std::abort();  // a kept result always has the expected size
    }

    wxString rest = text;
    const wxString line = popLine(rest);
    readKeyInt(line, "SIZE");
    readKeyString(line, "NAME");
    readKeyBool(rest, "BETA_VERSION");
    return 0;
}
