/*
 * Cuts a firmware section out of a programming file's text and turns its Intel HEX records into
 * bytes, at two levels of strictness. Both readers take the text from the kind word up to
 * END_DATA, drop the kind line and read SIZE from the line after it, so the two popLine calls
 * depend on their order. readFirmwareFile leaves the records to parseDataText and answers failure
 * with an empty vector. readFirmwareSectionChecked decodes line by line through readDataRecord and
 * says why it refuses.
 */
#include "formats/FirmwareFile.h"

#include "formats/DataTextCodec.h"
#include "formats/ScrambledFile.h"

std::vector<std::uint8_t> readFirmwareFile(const wxString& path, wxString* error) {
    wxString text;
    // Only this call is given `error`; the later failures return empty without setting it.
    if (!readProgrammingFileText(path, text, error)) {
        return {};
    }
    const std::size_t start = text.find("FIRMWARE");
    if (start == wxString::npos) {
        return {};
    }
    // Dropping what comes before the section keeps the END_DATA search from finding the end of an
    // earlier record.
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

namespace {

constexpr std::size_t kRecordDataBytes = 16;
// 1 + 2 * 21 = 43 characters; halved as an integer, that gives the 21 bytes again.
constexpr std::size_t kRecordLength = 1 + 2 * (1 + 2 + 1 + kRecordDataBytes + 1);  // ":" and 21 bytes

int hexDigit(wxUniChar c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c.GetValue() - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c.GetValue() - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c.GetValue() - 'a' + 10);
    }
    return -1;
}

// Appends the record's 16 data bytes; false unless the line is a well-formed
// data record of 16 bytes.
bool readDataRecord(const wxString& line, std::vector<std::uint8_t>& out) {
    // The fixed length also keeps the indexes below in range: the last one read is 2 + 2 * 20 =
    // 42.
    if (line.length() != kRecordLength || line[0] != ':') {
        return false;
    }
    std::uint8_t record[kRecordLength / 2];
    unsigned sum = 0;
    for (std::size_t i = 0; i < kRecordLength / 2; ++i) {
        const int high = hexDigit(line[1 + 2 * i]);
        const int low = hexDigit(line[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return false;
        }
        record[i] = static_cast<std::uint8_t>(high * 16 + low);
        // The checksum byte is summed too: count 0x10, zero address and data, and checksum 0xF0
        // add up to 0x100, whose low byte is 0.
        sum += record[i];
    }
    // record: count, address (2), type, 16 data bytes, checksum
    if (record[0] != kRecordDataBytes || record[3] != 0x00 || (sum & 0xFF) != 0) {
        return false;
    }
    // Reached only after all checks, so a rejected line adds nothing to `out`.
    out.insert(out.end(), record + 4, record + 4 + kRecordDataBytes);
    return true;
}

// `why` must not be empty, since ok() judges by the refusal text alone.
CheckedFirmwareSection refused(int size, const wxString& why) { return {{}, size, why}; }

}  // namespace

CheckedFirmwareSection readFirmwareSectionChecked(const wxString& text, const wxString& kind) {
    // An empty kind would match at position 0, so it counts as not found.
    const std::size_t start = kind.empty() ? wxString::npos : text.find(kind);
    if (start == wxString::npos) {
        return refused(-1, "no " + kind + " section");
    }
    const std::size_t end = text.find("END_DATA", start);
    if (end == wxString::npos) {
        return refused(-1, "no END_DATA after the " + kind + " section");
    }
    wxString section = text.substr(start, end - start);
    if (!section.Contains("\n")) {
        return refused(-1, "no SIZE line");
    }
    popLine(section);  // the kind line
    const int size = readKeyInt(popLine(section), "SIZE");
    // 48 would be three whole records but is refused, as 48 % 32 is 16.
    if (size <= 0 || size % 32 != 0 || size > kMaxFirmwareImageSize) {
        return refused(size,
                       wxString::Format("SIZE %d is not a multiple of 32 from 32 to %d", size, kMaxFirmwareImageSize));
    }
    const std::size_t records = static_cast<std::size_t>(size) / kRecordDataBytes;
    CheckedFirmwareSection result;
    result.size = size;
    result.bytes.reserve(static_cast<std::size_t>(size));
    std::size_t count = 0;
    std::size_t from = 0;
    while (from < section.length()) {
        std::size_t to = section.find('\n', from);
        if (to == wxString::npos) {
            to = section.length();
        }
        wxString line = section.substr(from, to - from);
        from = to + 1;
        // Also removes the "\r" of a CR LF line end, which would make a record 44 characters long.
        line.Trim(true).Trim(false);
        if (line.empty()) {
            continue;
        }
        // Counted before decoding, so `bytes` never grows past SIZE.
        if (++count > records) {
            return refused(size, wxString::Format("more than %zu records", records));
        }
        if (!readDataRecord(line, result.bytes)) {
            return refused(size, wxString::Format("record %zu is not a data record of 16 bytes", count));
        }
    }
    // Only too few records can get here; a surplus has already returned.
    if (count != records) {
        return refused(size, wxString::Format("%zu records where SIZE needs %zu", count, records));
    }
    return result;
}
