#include "cloud/PublishCopyRules.h"

#include "cloud/CloudRecords.h"

namespace orvel::cloud {

namespace {

// The one pedal whose presets come as a guitar (250) and a bass (251)
// version; the form's "save for" choice moves a preset between the two.
constexpr int kGuitarVersion = 250;
constexpr int kBassVersion = 251;

bool isGuitarOrBassVersion(int productId) { return productId == kGuitarVersion || productId == kBassVersion; }

}  // namespace

void copyFormIntoPreset(const PublishData& form, FormCopy mode, WebPresetManager::Preset& preset) {
    preset.name = form.title;
    preset.description = form.description;
    // No link typed: the clip the preset already shows stays.
    if (!form.embedCode.empty()) preset.previewCode = form.embedCode;

    if (mode == FormCopy::publish) {
        if (form.instrument >= 0 && form.instrument <= 2) preset.instrumentId = form.instrument;
        if (form.saveFor >= 0 && form.saveFor <= 1 && isGuitarOrBassVersion(preset.productID)) {
            preset.productID = form.saveFor == 0 ? kGuitarVersion : kBassVersion;
        }
    } else {
        preset.instrumentId = form.instrument;
        if (form.saveFor != -1 && isGuitarOrBassVersion(preset.productID)) {
            preset.productID = form.saveFor == 0 ? kGuitarVersion : kBassVersion;
        }
    }
}

}  // namespace orvel::cloud
