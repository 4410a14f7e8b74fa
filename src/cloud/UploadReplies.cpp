#include "cloud/JsonText.h"
#include "cloud/PresetUploadService.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvel::cloud {

namespace {

// The answers read here are a few hundred bytes.
constexpr std::size_t kMaxReplyText = 1024 * 1024;

// The string under `key`, or none when it is absent or of another type.
std::optional<std::string> stringField(const web::json::value& object, const char* key) {
    if (!object.has_string_field(key)) {
        return std::nullopt;
    }
    return object.at(key).as_string();
}

}  // namespace

std::optional<UploadedFile> readUploadedFile(std::string_view reply) {
    try {
        const std::optional<web::json::value> object = parseJsonObjectText(reply, kMaxReplyText);
        if (!object) {
            return std::nullopt;
        }
        std::optional<std::string> name = stringField(*object, "name");
        std::optional<std::string> url = stringField(*object, "url");
        if (!name || !url || name->empty() || url->empty()) {
            return std::nullopt;
        }
        return UploadedFile{std::move(*name), std::move(*url)};
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<CreatedObject> readCreatedObject(std::string_view reply) {
    try {
        const std::optional<web::json::value> object = parseJsonObjectText(reply, kMaxReplyText);
        if (!object) {
            return std::nullopt;
        }
        std::optional<std::string> objectId = stringField(*object, "objectId");
        if (!objectId || objectId->empty()) {
            return std::nullopt;
        }
        return CreatedObject{std::move(*objectId), stringField(*object, "createdAt").value_or("")};
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<SignupReply> readSignupReply(std::string_view reply) {
    try {
        const std::optional<web::json::value> object = parseJsonObjectText(reply, kMaxReplyText);
        if (!object) {
            return std::nullopt;
        }
        std::optional<std::string> objectId = stringField(*object, "objectId");
        std::optional<std::string> token = stringField(*object, "sessionToken");
        if (!objectId || !token || objectId->empty() || token->empty()) {
            return std::nullopt;
        }
        return SignupReply{std::move(*objectId), std::move(*token)};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace orvel::cloud
