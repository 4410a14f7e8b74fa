// Programming files as they come from disk, plain or scrambled, through the
// text reader and the firmware-image reader.

#include "formats/FirmwareFile.h"
#include "formats/ScrambledFile.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// One scratch file for the whole run, removed when the fuzzer exits. The path
// is never destroyed, so the exit handler can still use it.
const wxString& scratchPath() {
    static const wxString* const path = [] {
        auto* created = new wxString(wxFileName::CreateTempFileName("orvel-fuzz-"));
        std::atexit([] { wxRemoveFile(scratchPath()); });
        return created;
    }();
    return *path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte chooses whether the rest is stored as it is or scrambled,
    // so that plain inputs also reach the reader through the descrambler.
    std::vector<std::uint8_t> file(data + 1, data + size);
    if ((data[0] & 1) != 0) {
        scrambleBytes(file);
    }
    const wxString& path = scratchPath();
    std::FILE* out = std::fopen(path.fn_str(), "wb");
    if (out == nullptr) {
        std::abort();
    }
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    const std::vector<std::uint8_t> image = readFirmwareFile(path);
    if (image.size() > static_cast<std::size_t>(kMaxFirmwareImageSize)) {
        std::abort();
    }
    wxFile opened(path);
    readScrambledFile(opened);
    return 0;
}
