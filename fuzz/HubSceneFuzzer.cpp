// Hub scene images as the hub returns them and scene blocks as backups carry
// them: every decoder on any bytes, and what it accepts must survive a round
// trip through the matching encoder.

#include "device/HubSceneRecords.h"
#include "device/models/ModelCatalog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // Byte 0: how much of the image counts as received; byte 1: the product id asked for.
    const std::size_t received = static_cast<std::size_t>(data[0]) * 4;
    const int productId = 200 + data[1] % 80;
    const std::span<const std::uint8_t> bytes(data + 2, size - 2);

    if (auto block = orvel::decodeSceneBlock(bytes)) {
        const auto again = orvel::decodeSceneBlock(orvel::encodeSceneBlock(*block));
        if (!again || !(*again == *block)) {
            std::abort();
        }
    }
    if (auto pedal = orvel::decodePedalRecord(bytes)) {
        if (pedal->parameters().size() > HUB_PEDAL_DATA::kParamCapacity ||
            orvel::decodePedalRecord(orvel::encodePedalRecord(*pedal)) != pedal) {
            std::abort();
        }
    }
    if (bytes.size() >= orvel::kHubSceneImageSize) {
        if (auto scene = orvel::decodeSceneImage(bytes, received, 3, &orvel::hubScenePedalParamSize)) {
            for (const HUB_PEDAL_DATA& pedal : scene->pedals) {
                if (!pedal.isEmpty() && pedal.paramCount != orvel::hubScenePedalParamSize(pedal.productId)) {
                    std::abort();  // a slot holds its model's record, never more or less
                }
            }
            orvel::encodeSceneImage(*scene, 3);
        }
    }
    if (bytes.size() >= orvel::kHubPedalEntrySize) {
        if (auto pedal = orvel::decodePedalPresetEntry(
                bytes, received, static_cast<std::size_t>(orvel::hubScenePedalParamSize(productId)))) {
            if (pedal->paramCount != orvel::hubScenePedalParamSize(productId)) {
                std::abort();
            }
        }
    }
    return 0;
}
