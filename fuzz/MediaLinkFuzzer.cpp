// Any text as a demonstration-clip link: never a crash; either no markup, or
// markup whose address holds only the characters an address may carry.

#include "cloud/MediaLink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> markup = orvel::cloud::MakeEmbedCode(text);
    if (!markup) {
        return 0;
    }
    const std::size_t start = markup->find(" src=\"");
    if (start == std::string::npos) {
        std::abort();
    }
    const std::size_t valueStart = start + 6;
    const std::size_t end = markup->find('"', valueStart);
    if (end == std::string::npos) {
        std::abort();
    }
    // The address ends the markup, or only the video form's two attributes follow it.
    const std::string after = markup->substr(end);
    if (after != "\"></iframe>" && after != "\" frameborder=\"0\" allowfullscreen></iframe>") {
        std::abort();
    }
    for (std::size_t i = valueStart; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>((*markup)[i]);
        if (c <= 0x20 || c >= 0x7F || c == '\'' || c == '<' || c == '>' || c == '`') {
            std::abort();
        }
    }
    return 0;
}
