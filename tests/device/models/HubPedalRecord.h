#pragma once
// A pedal entry of a hub scene, as the hub's tests write and compare them.

#include "device/HubSceneRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace orvel::testing {

// A pedal of `productId` on `channel` holding `params`, at firmware
// 1.`firmwareMinor`; the parameters must fit the product's entry.
inline HUB_PEDAL_DATA pedalRecord(int productId, std::uint8_t channel, const std::vector<std::uint8_t>& params,
                                  std::uint8_t engaged = 1, std::uint8_t firmwareMinor = 0) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.midiChannel = channel;
    pedal.firmwareMajor = 1;
    pedal.firmwareMinor = firmwareMinor;
    pedal.engaged = engaged;
    EXPECT_TRUE(pedal.setParameters(params));
    return pedal;
}

}  // namespace orvel::testing
