#pragma once
// The JSON value forms of the preset readers, for the cloud client's .cpp
// files only (the REST library's JSON header is costly to compile).

#include "cloud/CloudRecords.h"

#include <cpprest/json.h>

#include <string>

namespace orvel::cloud {

class PresetRegistry;

// The key's value as a string when the object has the key, else the
// fallback; a value of another type throws the reader's json_exception.
std::string jsonStringOr(const web::json::value& object, const char* key, const std::string& fallback);
int jsonIntOr(const web::json::value& object, const char* key, int fallback);

// As parsePresetText, for a value already parsed (an element of a page).
WebPresetManager::Preset* parsePreset(PresetRegistry& registry, const web::json::value& object);
int parseCreatorPhoto(const web::json::value& object, CreatorInfo& creator);

}  // namespace orvel::cloud
