/*
 * Parses JSON text only after its size and nesting pass, and turns parse exceptions into an empty
 * result.
 */
#include "cloud/JsonText.h"

#include "cloud/JsonLimits.h"

#include <string>

namespace orvel::cloud {

std::optional<web::json::value> parseJsonText(std::string_view text, std::size_t maxBytes) {
    // Size comes first, so an overlong text is not even scanned for its nesting.
    if (text.size() > maxBytes || !withinJsonNesting(text)) {
        return std::nullopt;
    }
    try {
        return web::json::value::parse(std::string(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<web::json::value> parseJsonObjectText(std::string_view text, std::size_t maxBytes) {
    auto value = parseJsonText(text, maxBytes);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace orvel::cloud
