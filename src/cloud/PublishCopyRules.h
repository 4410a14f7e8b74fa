#pragma once
// What a confirmed publish form writes into the cloud preset it was opened
// for. A publish and an edit of the published information copy the same
// texts but treat the two choices differently: a publish only takes a
// choice the form actually offered, while an edit stores the instrument as
// the form holds it, "not offered" included, so that the record says what
// the user saw.

#include "cloud/PublishData.h"

namespace WebPresetManager {
struct Preset;
}

namespace orvel::cloud {

enum class FormCopy { publish, edit };

// Title, description and (when the form made one) the preview code, then
// the instrument and the guitar or bass version of the pedal by `mode`.
void copyFormIntoPreset(const PublishData& form, FormCopy mode, WebPresetManager::Preset& preset);

}  // namespace orvel::cloud
