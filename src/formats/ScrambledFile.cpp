#include "formats/ScrambledFile.h"

#include "base/RegularFile.h"

#include <wx/convauto.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace {

enum class ReadResult { ok, failed, tooLarge };

// The whole file from its start. An oversized file is refused on its length,
// before anything is read.
ReadResult readAllBytes(wxFile& file, std::string& bytes) {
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

std::span<std::uint8_t> bytesOf(std::string& bytes) {
    return {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()};
}

// Byte-order mark when present, otherwise UTF-8, and Latin-1 for text that is
// not valid UTF-8, so that no file reads as empty because of one stray byte.
wxString decodeText(const std::string& bytes) {
    if (bytes.empty()) {
        return {};
    }
    wxConvAuto conversion;
    return wxString(bytes.data(), conversion, bytes.size());
}

wxBOM bomOf(std::string_view bytes) { return wxConvAuto::DetectBOM(bytes.data(), bytes.size()); }

// Whether the marker of a plain file can be looked for in the bytes themselves:
// without a byte-order mark or with UTF-8's, the text is UTF-8 or Latin-1, and
// in both an ASCII word is in the text exactly when its bytes are in the file.
bool markerShowsInBytes(std::string_view bytes) {
    const wxBOM bom = bomOf(bytes);
    return bom == wxBOM_None || bom == wxBOM_UTF8;
}

// Whether the bytes are well-formed UTF-8: every sequence one that stands
// for a Unicode character (no overlong forms, no surrogates, none past
// U+10FFFF, none cut short).
bool isWellFormedUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* const end = p + text.size();
    while (p != end) {
        // ASCII eight bytes at a time: nearly every file is nothing else.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0) {
                break;
            }
            p += 8;
        }
        if (p == end) {
            break;
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t count = 0;
        unsigned char low = 0x80;  // the range of the byte after the lead
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            count = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            count = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            count = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(end - p) <= count || p[1] < low || p[1] > high) {
            return false;
        }
        for (std::size_t k = 2; k <= count; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF) {
                return false;
            }
        }
        p += count + 1;
    }
    return true;
}

// Whether decoding the bytes gives exactly the characters their UTF-8 stands
// for: no byte-order mark, well-formed UTF-8, and long enough that the decoder
// does not wait for more bytes to tell whether a mark starts the text.
bool decodesAsItIs(std::string_view bytes) {
    return bytes.size() >= 4 && bomOf(bytes) == wxBOM_None && isWellFormedUtf8(bytes);
}

void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    // The number of continuation bytes, and the lead byte's marker bits.
    int more = 1;
    unsigned lead = 0xC0;
    if (c >= 0x80000000U) {
        more = 6;
        lead = 0xFE;
    } else if (c >= 0x4000000) {
        more = 5;
        lead = 0xFC;
    } else if (c >= 0x200000) {
        more = 4;
        lead = 0xF8;
    } else if (c >= 0x10000) {
        more = 3;
        lead = 0xF0;
    } else if (c >= 0x800) {
        more = 2;
        lead = 0xE0;
    }
    const std::uint64_t value = c;
    out += static_cast<char>(lead | static_cast<unsigned>(value >> (6 * more)));
    for (int k = more - 1; k >= 0; --k) {
        out += static_cast<char>(0x80 | ((value >> (6 * k)) & 0x3F));
    }
}

// A file in any encoding as text, in the form the byte readers take.
void decodeToUtf8(std::string& bytes) {
    if (!decodesAsItIs(bytes)) {
        bytes = programmingTextUtf8(decodeText(bytes));
    }
}

// Opens and reads the file; false (with the message for an oversized file)
// when it cannot be used.
bool readFileBytes(const wxString& path, std::string& bytes, wxString* error) {
    wxFile file;
    // A FIFO would block the open; it and anything else but a file is refused unopened.
    if (!orvel::isRegularFile(std::filesystem::path(path.utf8_string())) || !file.Open(path, wxFile::read)) {
        return false;
    }
    switch (readAllBytes(file, bytes)) {
        case ReadResult::ok:
            return true;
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
    return false;
}

constexpr std::string_view kMarker = "START_DATA";

}  // namespace

void scrambleBytes(std::span<std::uint8_t> bytes) {
    static_assert(kScrambleKey.start < kScrambleKey.limit);
    // One period of the key, applied a period at a time: a loop the compiler
    // can widen, where counting the key byte by byte could not be.
    constexpr std::size_t kPeriod = kScrambleKey.limit - kScrambleKey.start;
    static constexpr std::array<std::uint8_t, kPeriod> kKey = [] {
        std::array<std::uint8_t, kPeriod> key{};
        for (std::size_t i = 0; i < kPeriod; ++i) {
            key[i] = static_cast<std::uint8_t>(kScrambleKey.start + i);
        }
        return key;
    }();
    for (std::size_t at = 0; at < bytes.size(); at += kPeriod) {
        const std::size_t n = std::min(kPeriod, bytes.size() - at);
        std::uint8_t* const chunk = bytes.data() + at;
        for (std::size_t i = 0; i < n; ++i) {
            chunk[i] ^= kKey[i];
        }
    }
}

wxString readScrambledFile(wxFile& file) {
    std::string bytes;
    if (readAllBytes(file, bytes) != ReadResult::ok) {
        return {};
    }
    scrambleBytes(bytesOf(bytes));
    return decodeText(bytes);
}

bool readProgrammingFileText(const wxString& path, wxString& text, wxString* error) {
    text.clear();
    if (error != nullptr) {
        error->clear();
    }
    wxLogNull quiet;  // a file that cannot be opened is reported by the caller, not by a log window
    std::string bytes;
    if (!readFileBytes(path, bytes, error)) {
        return false;
    }
    // Decoding is the costly part, so a file is decoded once: as it is when it
    // is plain, descrambled otherwise. Only text behind a UTF-16 or UTF-32 mark
    // has to be decoded to find the marker; text whose decoding loses the marker
    // is taken for scrambled, as it always was.
    if (bytes.empty()) {
        return true;
    }
    if (!markerShowsInBytes(bytes) || bytes.find(kMarker) != std::string::npos) {
        text = decodeText(bytes);
        if (text.Contains(wxString(kMarker.data(), kMarker.size()))) {
            return true;
        }
    }
    scrambleBytes(bytesOf(bytes));
    text = decodeText(bytes);
    return true;
}

bool readProgrammingFileUtf8(const wxString& path, std::string& text, wxString* error) {
    text.clear();
    if (error != nullptr) {
        error->clear();
    }
    wxLogNull quiet;  // a file that cannot be opened is reported by the caller, not by a log window
    if (!readFileBytes(path, text, error)) {
        text.clear();
        return false;
    }
    // As readProgrammingFileText decides, on the bytes themselves wherever the
    // decoded text would be the same.
    if (text.empty()) {
        return true;
    }
    if (!markerShowsInBytes(text) || text.find(kMarker) != std::string::npos) {
        if (decodesAsItIs(text)) {
            return true;
        }
        std::string decoded = programmingTextUtf8(decodeText(text));
        if (decoded.find(kMarker) != std::string::npos) {
            text = std::move(decoded);
            return true;
        }
    }
    scrambleBytes(bytesOf(text));
    decodeToUtf8(text);
    return true;
}

// A wxString's characters are whole code points here (wchar_t is UTF-32), so
// each is written as one sequence.
static_assert(sizeof(wchar_t) == 4);

std::string programmingTextUtf8(const wxString& text) {
    std::string utf8;
    utf8.reserve(text.length());
    const wchar_t* const wide = text.wc_str();
    for (std::size_t i = 0; i < text.length(); ++i) {
        appendUtf8(utf8, static_cast<std::uint32_t>(wide[i]));
    }
    return utf8;
}

wxString programmingTextFromUtf8(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const end = p + utf8.size();
    while (p != end) {
        const unsigned char lead = *p++;
        int more = 0;
        std::uint64_t value = lead;
        if (lead == 0xFF) {
            more = 0;
        } else if (lead == 0xFE) {
            more = 6;
            value = 0;
        } else if (lead >= 0xFC) {
            more = 5;
            value = lead & 0x01;
        } else if (lead >= 0xF8) {
            more = 4;
            value = lead & 0x03;
        } else if (lead >= 0xF0) {
            more = 3;
            value = lead & 0x07;
        } else if (lead >= 0xE0) {
            more = 2;
            value = lead & 0x0F;
        } else if (lead >= 0xC0) {
            more = 1;
            value = lead & 0x1F;
        }
        // A byte that starts no sequence, or a sequence cut short, stands for
        // itself, as in Latin-1.
        int k = 0;
        while (k < more && p + k != end && (p[k] & 0xC0) == 0x80) {
            ++k;
        }
        if (k < more) {
            value = lead;
            more = 0;
        }
        for (int i = 0; i < more; ++i) {
            value = value << 6 | (*p++ & 0x3F);
        }
        wide += static_cast<wchar_t>(static_cast<std::uint32_t>(value));
    }
    return wxString(wide);
}
