#pragma once
// Reading the service's preset and creator objects as the network brought
// them. The JSON value forms are in PresetJsonValue.h, for the cloud
// client's own readers.

#include "cloud/CloudRecords.h"

#include <string_view>

namespace orvel::cloud {

class PresetRegistry;

// The preset a JSON object text describes, registered (an objectId already
// registered returns that record unchanged); null when the text is no JSON
// object or a field has the wrong type (nothing is registered then).
WebPresetManager::Preset* parsePresetText(PresetRegistry& registry, std::string_view text);

// Reads the "photo" of a userInfoObject text into the creator: 0 when read,
// -1 otherwise (the creator's photo is left as it was).
int parseCreatorPhotoText(std::string_view text, CreatorInfo& creator);

// "2021-03-04T05:06:07.890Z" → 4 March 2021 at local midnight: only the
// leading year-month-day is read; a text that does not start with one gives
// an invalid date.
wxDateTime parseDate(const std::string& text);

}  // namespace orvel::cloud
