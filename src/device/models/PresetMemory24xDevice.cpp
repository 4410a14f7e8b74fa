#include "device/models/PresetMemory24xDevice.h"

#include "base/ByteFields.h"
#include "device/models/FamilyTables.h"
#include "device/models/ModelCatalog.h"

namespace {

// These models keep factory copies of their first six locations.
constexpr int kLocationsWithFactoryCopy = 6;

}  // namespace

PresetMemory24xDevice::PresetMemory24xDevice(const Descriptor& descriptor) : m_descriptor(&descriptor) {}

PresetMemory24xDevice::PresetMemory24xDevice(const Descriptor& descriptor, int productId, const wxString& path,
                                             const wxString& productString, int instance, int cardWidth,
                                             double cardScale, int cardHeight, int cardX, int cardY)
    : TY24X_USB(productId, path, productString, instance, cardWidth, cardScale, cardHeight, cardX, cardY),
      m_descriptor(&descriptor) {
    const orvel::ModelRow& row = orvel::catalogRowForDevice(descriptor.deviceClass, productId);
    use128PresetMemoryMap(descriptor.fallbackPresetBase, row.firmwareImageSize, descriptor.globals);
    if (row.productId == productId) {
        m_name = row.cardName;
        m_model = row.model;
    }
    orvel::family24x::buildPresetMemoryTables(*this, *descriptor.tables);
}

std::vector<std::uint8_t> PresetMemory24xDevice::queryDeviceInfo() {
    return identifyPresetMemoryModel(m_descriptor->infoReply);
}

int PresetMemory24xDevice::readCurrentPreset() { return m_currentPreset; }

void PresetMemory24xDevice::readAllPresets() {
    for (std::size_t n = 0; n < m_presetLocations.size(); ++n) {
        TYPresetLocation& location = m_presetLocations[n];
        if (n >= static_cast<std::size_t>(kLocationsWithFactoryCopy)) {
            location.valid = readPresetAt(location.address, location);
            continue;
        }
        // One read of the header decides, and the user's record goes on from
        // it. Only a block that was read and holds no preset sends the scan to
        // the factory copy: after a failed read the copy would be listed as
        // the user's preset.
        const auto header = readFlashChecked(location.address);
        if (!header) {
            location.valid = false;
            continue;
        }
        if (orvel::getBe16(*header, 0) == orvel::kPresetBlockId) {
            location.valid = readPresetFromHeader(location.address, *header, location);
        } else {
            const int copy = m_factoryPresetAddress + static_cast<int>(n) * orvel::kFlashSectorSize;
            location.valid = readPresetAt(copy, location);
        }
    }
}
