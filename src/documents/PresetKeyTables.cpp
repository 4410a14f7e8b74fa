/*
 * Resolves a model number to its preset key table with one stateless switch. Models that share a
 * layout share a case group, so 240, 241 and 242 yield the same address. The result points at a
 * global table, so callers don't free it, but they must test it for null.
 */
#include "documents/PresetKeyTables.h"

namespace orvel {

const PresetKeyTable* presetKeyTableForModel(int model) {
    switch (model) {
        case 240:
        case 241:
        case 242:
            return &kModulationPresetKeys;
        case 243:
            return &kTremoloPresetKeys;
        case 244:
        case 245:
        case 246:
            return &kDistortionPresetKeys;
        case 247:
            return &kSpringPresetKeys;
        case 248:
            return &kLorivanPresetKeys;
        case 249:
            return &kQY9PresetKeys;
        // kSkarvoFullPresetKeys is never returned here; code that handles preset files of these
        // models has to name it directly.
        case 250:
        case 251:
            return &kSkarvoHubPresetKeys;
        case 252:
            return &kBrovelPresetKeys;
        case 260:
            return &kVelmoraPresetKeys;
        case 262:
            return &kOskaranPresetKeys;
        case 263:
            return &kDravmorPresetKeys;
        case 270:
            return &kZorbPresetKeys;
        case 220:
            return &kVandrimel220PresetKeys;
        case 221:
            return &kVandrimel221PresetKeys;
        case 223:
            return &kVandrimel223PresetKeys;
        case 224:
            return &kVandrimel224PresetKeys;
        case 225:
            return &kVandrimel225PresetKeys;
        case 226:
            return &kVandrimel226PresetKeys;
        case 227:
            return &kVandrimel227PresetKeys;
        case 228:
            return &kVandrimel228PresetKeys;
        // Gaps inside the number ranges end here too, for example 222 and 261.
        default:
            return nullptr;
    }
}

}  // namespace orvel
