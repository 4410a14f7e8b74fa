#include "formats/ScrambledFile.h"

#include "base/RegularFile.h"

#include <wx/convauto.h>
#include <wx/log.h>

#include <filesystem>
#include <string_view>
#include <vector>

namespace {

enum class ReadResult { ok, failed, tooLarge };

// The whole file from its start. An oversized file is refused on its length,
// before anything is read.
ReadResult readAllBytes(wxFile& file, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const wxFileOffset length = file.Length();
    if (length > kMaxProgrammingFileSize) {
        return ReadResult::tooLarge;
    }
    if (length < 0 || file.Seek(0) == wxInvalidOffset) {
        return ReadResult::failed;
    }
    bytes.resize(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = file.Read(bytes.data() + done, bytes.size() - done);
        if (n == wxInvalidOffset) {
            return ReadResult::failed;
        }
        if (n == 0) {
            break;  // the file got shorter since its length was taken
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return ReadResult::ok;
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

// Whether the marker of a plain file can be looked for in the bytes themselves:
// without a byte-order mark or with UTF-8's, the text is UTF-8 or Latin-1, and
// in both an ASCII word is in the text exactly when its bytes are in the file.
bool markerShowsInBytes(const std::vector<std::uint8_t>& bytes) {
    const wxBOM bom = wxConvAuto::DetectBOM(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return bom == wxBOM_None || bom == wxBOM_UTF8;
}

bool bytesContain(const std::vector<std::uint8_t>& bytes, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(word) !=
           std::string_view::npos;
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
    if (readAllBytes(file, bytes) != ReadResult::ok) {
        return {};
    }
    scrambleBytes(bytes);
    return decodeText(bytes);
}

bool readProgrammingFileText(const wxString& path, wxString& text, wxString* error) {
    text.clear();
    if (error != nullptr) {
        error->clear();
    }
    wxFile file;
    wxLogNull quiet;  // a file that cannot be opened is reported by the caller, not by a log window
    // A FIFO would block the open; it and anything else but a file is refused unopened.
    if (!orvel::isRegularFile(std::filesystem::path(path.utf8_string())) || !file.Open(path, wxFile::read)) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    switch (readAllBytes(file, bytes)) {
        case ReadResult::ok:
            break;
        case ReadResult::failed:
            return false;
        case ReadResult::tooLarge:
            if (error != nullptr) {
                *error = wxString::Format(
                    "The file is larger than %d MiB, far larger than any programming file, and was not read.",
                    static_cast<int>(kMaxProgrammingFileSize / (1024 * 1024)));
            }
            return false;
    }
    // Decoding is the costly part, so a file is decoded once: as it is when it
    // is plain, descrambled otherwise. Only text behind a UTF-16 or UTF-32 mark
    // has to be decoded to find the marker; text whose decoding loses the marker
    // is taken for scrambled, as it always was.
    if (bytes.empty()) {
        return true;
    }
    const std::string_view marker = "START_DATA";
    if (!markerShowsInBytes(bytes) || bytesContain(bytes, marker)) {
        text = decodeText(bytes);
        if (text.Contains(wxString(marker.data(), marker.size()))) {
            return true;
        }
    }
    scrambleBytes(bytes);
    text = decodeText(bytes);
    return true;
}
