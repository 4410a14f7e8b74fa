#include "formats/FirmwareFile.h"

#include "formats/DataTextCodec.h"
#include "formats/ScrambledFile.h"

std::vector<std::uint8_t> readFirmwareFile(const wxString& path, wxString* error) {
    wxString text;
    if (!readProgrammingFileText(path, text, error)) {
        return {};
    }
    const std::size_t start = text.find("FIRMWARE");
    if (start == wxString::npos) {
        return {};
    }
    text.erase(0, start);
    const std::size_t end = text.find("END_DATA");
    if (end == wxString::npos) {
        return {};
    }
    text.erase(end);

    popLine(text);  // the kind line
    const int size = readKeyInt(popLine(text), "SIZE");
    if (size <= 0 || size > kMaxFirmwareImageSize) {
        return {};
    }
    return parseDataText(text, size, DataTextFormat::HexRecordsAppended, false);
}
