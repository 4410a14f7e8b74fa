#include "formats/ScrambledFile.h"

#include <wx/convauto.h>
#include <wx/log.h>

#include <vector>

namespace {

// The whole file from its start; false on a read error or an oversized file.
bool readAllBytes(wxFile& file, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const wxFileOffset length = file.Length();
    if (length < 0 || length > kMaxProgrammingFileSize || file.Seek(0) == wxInvalidOffset) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = file.Read(bytes.data() + done, bytes.size() - done);
        if (n == wxInvalidOffset) {
            return false;
        }
        if (n == 0) {
            break;  // the file got shorter since its length was taken
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

// Byte-order mark when present, otherwise UTF-8, and Latin-1 for text that is
// not valid UTF-8, so that no file reads as empty because of one stray byte.
wxString decodeText(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return {};
    }
    wxConvAuto conversion;
    return wxString(reinterpret_cast<const char*>(bytes.data()), conversion, bytes.size());
}

}  // namespace

void scrambleBytes(std::span<std::uint8_t> bytes) {
    std::uint8_t key = kScrambleKey.start;
    for (std::uint8_t& byte : bytes) {
        byte ^= key;
        ++key;
        if (key == kScrambleKey.limit) {
            key = kScrambleKey.start;
        }
    }
}

wxString readScrambledFile(wxFile& file) {
    std::vector<std::uint8_t> bytes;
    if (!readAllBytes(file, bytes)) {
        return {};
    }
    scrambleBytes(bytes);
    return decodeText(bytes);
}

bool readProgrammingFileText(const wxString& path, wxString& text) {
    text.clear();
    wxFile file;
    wxLogNull quiet;  // a file that cannot be opened is reported by the caller, not by a log window
    if (!wxFile::Exists(path) || !file.Open(path, wxFile::read)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!readAllBytes(file, bytes)) {
        return false;
    }
    text = decodeText(bytes);
    if (!text.Contains("START_DATA")) {
        text = readScrambledFile(file);
    }
    return true;
}
