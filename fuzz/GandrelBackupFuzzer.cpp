// A foot-controller memory backup from anywhere: the reader must stay inside
// its buffer whatever the lines look like, and what it accepts must be the
// memory a written backup of it reads back as.

#include "formats/GandrelBackupFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

using namespace orvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxGandrelBackupFileBytes) return 0;  // the file reader refuses these unread
    const std::optional<GandrelBackupMemory> memory =
        parseGandrelBackup(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!memory) return 0;
    std::string text;
    for (std::size_t line = 0; line < kGandrelBackupLines; ++line) {
        appendGandrelBackupLine(text,
                                std::span(*memory).subspan(line * kGandrelBackupLineBytes, kGandrelBackupLineBytes));
    }
    if (text.size() != kGandrelBackupFileBytes || parseGandrelBackup(text) != memory) std::abort();
    return 0;
}
