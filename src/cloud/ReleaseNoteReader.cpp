/*
 * Turns the reply's text into notes, all or nothing: one present field of the wrong type rejects
 * the whole reply, while a missing field keeps ReleaseNote's default. Parsing under the size limit
 * comes first, then the elements are read one by one, and the finished list is sorted.
 */
#include "cloud/ReleaseNoteReader.h"

#include "cloud/JsonText.h"

#include <algorithm>
#include <string>

namespace orvel::cloud {
namespace {

// A field that is present must have its type; a missing one takes the default.
bool readText(const web::json::object& element, const char* key, std::string& text) {
    // The result tells a wrong type from the rest, not whether the key was found; `text` is
    // untouched when it was not.
    const auto found = element.find(key);
    if (found == element.end()) {
        return true;
    }
    if (!found->second.is_string()) {
        return false;
    }
    text = found->second.as_string();
    return true;
}

}  // namespace

std::optional<std::vector<WebPresetManager::ReleaseNote>> readReleaseNotes(std::string_view body) {
    const std::optional<web::json::value> parsed = parseJsonObjectText(body, kMaxReleaseNotesReply);
    if (!parsed || !parsed->has_array_field("results")) {
        return std::nullopt;
    }
    try {
        const web::json::value& reply = *parsed;
        std::vector<WebPresetManager::ReleaseNote> notes;
        for (const web::json::value& element : reply.at("results").as_array()) {
            WebPresetManager::ReleaseNote note;
            // Anything but an object skips the reading and is still added below: a results array
            // of one number gives one note with version 0.
            if (element.is_object()) {
                const web::json::object& fields = element.as_object();
                if (!readText(fields, "title", note.title) || !readText(fields, "description", note.description)) {
                    return std::nullopt;
                }
                const auto version = fields.find("version");
                if (version != fields.end()) {
                    if (!version->second.is_number()) {
                        return std::nullopt;
                    }
                    note.version = version->second.as_double();
                }
            }
            notes.push_back(std::move(note));
        }
        // Versions 0.8, none and 0.9 come out as 0.9, 0.8, 0.
        std::sort(notes.begin(), notes.end(),
                  [](const WebPresetManager::ReleaseNote& a, const WebPresetManager::ReleaseNote& b) {
                      return a.version > b.version;
                  });
        return notes;
    } catch (const web::json::json_exception&) {
        return std::nullopt;
    } catch (const std::exception&) {
        // Failures outside the JSON library, such as std::bad_alloc, also end as no result.
        return std::nullopt;
    }
}

}  // namespace orvel::cloud
