#include "cloud/PresetJson.h"

#include "cloud/PresetJsonValue.h"
#include "cloud/PresetRegistry.h"
#include "cloud/RecordObjectText.h"

#include <wx/string.h>

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvel::cloud {
namespace {

using record_text::parseObjectText;

// A number read as an int: truncated like the reader's own conversion, but a
// value no int can hold counts as the wrong type instead of wrapping around.
int readInt(const web::json::value& value) {
    const web::json::number& number = value.as_number();
    if (number.is_int32()) {
        return number.to_int32();
    }
    if (number.is_integral()) {
        throw web::json::json_exception("integer out of range");
    }
    const double real = number.to_double();
    if (!(real > static_cast<double>(std::numeric_limits<int>::min()) - 1.0 &&
          real < static_cast<double>(std::numeric_limits<int>::max()) + 1.0)) {
        throw web::json::json_exception("number out of range");
    }
    return static_cast<int>(real);
}

bool readBool(const web::json::value& object, const char* key, bool fallback) {
    return object.has_field(key) ? object.at(key).as_bool() : fallback;
}

// Fields the service sends that no record keeps: still read, so that a
// malformed one marks the object as unreadable like any other field.
void checkText(const web::json::value& object, const char* key) {
    if (object.has_field(key)) {
        (void)object.at(key).as_string();
    }
}

}  // namespace

std::string jsonStringOr(const web::json::value& object, const char* key, const std::string& fallback) {
    return object.has_field(key) ? object.at(key).as_string() : fallback;
}

int jsonIntOr(const web::json::value& object, const char* key, int fallback) {
    return object.has_field(key) ? readInt(object.at(key)) : fallback;
}

wxDateTime parseDate(const std::string& text) {
    const wxString wide = wxString::FromUTF8(text.data(), text.size());
    wxDateTime date;
    wxString::const_iterator end;
    // The end iterator lets the time of day and zone that follow the date be
    // ignored: only the day is shown.
    if (!date.ParseFormat(wide, wxS("%Y-%m-%d"), &end) || !date.IsValid()) {
        return wxInvalidDateTime;
    }
    date.ResetTime();
    return date;
}

WebPresetManager::Preset* parsePreset(PresetRegistry& registry, const web::json::value& object) {
    if (!object.is_object()) {
        return nullptr;
    }
    try {
        const std::string id = jsonStringOr(object, "objectId", {});
        // A preset already known keeps what it was first read with, so that
        // every row showing it shows the same thing until the log-out.
        if (WebPresetManager::Preset* const known = registry.find(id)) {
            return known;
        }

        auto preset = std::make_unique<WebPresetManager::Preset>();
        preset->objectId = id;
        preset->name = jsonStringOr(object, "name", {});
        preset->effectName = jsonStringOr(object, "effectName", {});
        preset->factory = readBool(object, "factory", preset->factory);
        checkText(object, "tokenName");
        preset->productID = jsonIntOr(object, "productID", 0);
        preset->creatorName = jsonStringOr(object, "creatorName", {});
        preset->username = jsonStringOr(object, "username", {});
        preset->featured = readBool(object, "featured", preset->featured);
        preset->orvelVersion = jsonStringOr(object, "orvelVersion", {});
        checkText(object, "tags");
        if (object.has_field("createdAt")) {
            preset->createdAt = std::make_shared<wxDateTime>(parseDate(object.at("createdAt").as_string()));
        }
        preset->previewCode = jsonStringOr(object, "previewCode", {});
        checkText(object, "updatedAt");
        preset->effectID = jsonIntOr(object, "effectID", 0);
        checkText(object, "tokenDescription");
        preset->description = jsonStringOr(object, "description", {});
        preset->preset = jsonStringOr(object, "preset", {});

        if (object.has_field("userInfoObject")) {
            const web::json::value& creator = object.at("userInfoObject");
            if (creator.has_field("objectId")) {
                preset->userInfoObject = registry.creatorInfoFor(creator.at("objectId").as_string());
            }
        }
        if (object.has_field("presetFile")) {
            const web::json::value& stored = object.at("presetFile");
            auto file = std::make_shared<WebPresetManager::File>();
            file->name = stored.at("name").as_string();
            file->url = stored.at("url").as_string();
            preset->presetFile = std::move(file);
        }
        preset->creatorID = object.has_field("userObject") ? object.at("userObject").at("objectId").as_string() : "";
        preset->instrumentId = jsonIntOr(object, "instrumentId", -1);
        preset->deleting = false;
        preset->unpublishing = false;
        preset->selected = false;
        preset->likes_count = jsonIntOr(object, "likes_count", 0);

        return registry.add(std::move(preset));
    } catch (const std::exception&) {
        // The reader's json_exception for a field of the wrong type, or a
        // missing member of a file or pointer: the page leaves this one out.
        return nullptr;
    }
}

int parseCreatorPhoto(const web::json::value& object, CreatorInfo& creator) {
    try {
        const web::json::value& photo = object.at("photo");
        auto file = std::make_shared<WebPresetManager::File>();
        file->name = photo.at("name").as_string();
        file->url = photo.at("url").as_string();
        creator.photo = std::move(file);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

WebPresetManager::Preset* parsePresetText(PresetRegistry& registry, std::string_view text) {
    try {
        const std::optional<web::json::value> object = parseObjectText(text);
        return object ? parsePreset(registry, *object) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

int parseCreatorPhotoText(std::string_view text, CreatorInfo& creator) {
    try {
        const std::optional<web::json::value> object = parseObjectText(text);
        return object ? parseCreatorPhoto(*object, creator) : -1;
    } catch (...) {
        return -1;
    }
}

}  // namespace orvel::cloud
