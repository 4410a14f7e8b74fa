#pragma once
// Where a pedal sits in a hub scene: the frame's device events and its editor
// opening both look a product up this way.

#include "device/HubSceneRecords.h"

#include <cstddef>

// The first slot of the scene that holds the product id; -1 when none.
inline int firstSlotWithProduct(const HUB_SCENE_DATA& scene, int productId) {
    for (std::size_t slot = 0; slot < scene.pedals.size(); ++slot) {
        if (scene.pedals[slot].productId == productId) {
            return static_cast<int>(slot);
        }
    }
    return -1;
}
