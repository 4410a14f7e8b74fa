/*
 * Picks the update message for a pedal model, or none when nothing needs updating. A model without
 * a limit ends the check at once, whatever the hub's firmware. Otherwise pedal and hub are tested
 * separately, and the two results choose one of three texts.
 */
#include "hub/HubFirmwareNotes.h"

namespace orvel {

namespace {

// The firmware byte at or below which the pedal still needs its update.
// The filter's limit differs between the two operations.
std::optional<int> pedalLimit(int productId, SceneOperation operation) {
    if (productId == 249) {
        return 13;
    }
    if (productId == 248) {
        return operation == SceneOperation::createScene ? 3 : 4;
    }
    return std::nullopt;
}

}  // namespace

std::optional<wxString> hubFirmwareNote(int productId, int pedalFirmware, int hubHundredths, SceneOperation operation) {
    const std::optional<int> limit = pedalLimit(productId, operation);
    if (!limit) {
        return std::nullopt;
    }
    // The limit itself still fails: for product 248, byte 4 passes createScene (limit 3) but not
    // addPedal (limit 4).
    const bool pedalReady = pedalFirmware > *limit;
    const bool hubReady = hubHundredths >= kHubSceneReadFirmware;
    if (pedalReady && hubReady) {
        return std::nullopt;
    }
    if (pedalReady) {
        return wxString("Please make sure your Orvel Hub is at firmware version 1.18 before using the Scene Editor.");
    }
    const wxString pedal = productId == 249 ? "QY9 Synth" : "Lorivan Filter";
    if (hubReady) {
        return "Please make sure your " + pedal + " is at firmware version 1.14 before using the Scene Editor.";
    }
    return "Please make sure your " + pedal +
           " is at firmware version 1.14 and your Orvel Hub is at firmware version 1.18 before using the Scene "
           "Editor.";
}

}  // namespace orvel
