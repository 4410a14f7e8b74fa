// The notes that keep the scene operations from reading a pedal whose scene
// data the hub cannot read yet: which pedal and hub firmware get which text,
// at the limits of both, for both operations.

#include "hub/HubFirmwareNotes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using orvel::SceneOperation;

const std::string kHubOnly =
    "Please make sure your Orvel Hub is at firmware version 1.18 before using the Scene Editor.";

std::string pedalAndHub(const std::string& pedal) {
    return "Please make sure your " + pedal +
           " is at firmware version 1.14 and your Orvel Hub is at firmware version 1.18 before using the Scene "
           "Editor.";
}

std::string pedalOnly(const std::string& pedal) {
    return "Please make sure your " + pedal + " is at firmware version 1.14 before using the Scene Editor.";
}

struct NoteCase {
    int productId;
    int pedalByte;
    int hubHundredths;
    SceneOperation operation;
    std::optional<std::string> note;
};

TEST(HubFirmwareNotes, TextForEveryPedalAndHubFirmwareAtTheLimits) {
    constexpr auto create = SceneOperation::createScene;
    constexpr auto add = SceneOperation::addPedal;
    const std::string synth = "QY9 Synth";
    const std::string filter = "Lorivan Filter";
    const NoteCase cases[] = {
        // The synth: 1.14 (byte 14) and up is ready in both operations.
        {249, 13, 117, create, pedalAndHub(synth)},
        {249, 13, 118, create, pedalOnly(synth)},
        {249, 14, 117, create, kHubOnly},
        {249, 14, 118, create, std::nullopt},
        {249, 13, 117, add, pedalAndHub(synth)},
        {249, 13, 118, add, pedalOnly(synth)},
        {249, 14, 117, add, kHubOnly},
        {249, 14, 118, add, std::nullopt},
        {249, 0, 0, add, pedalAndHub(synth)},
        {249, 255, 119, create, std::nullopt},
        // The filter: byte 4 is ready when a scene is created, not when a pedal is added.
        {248, 3, 117, create, pedalAndHub(filter)},
        {248, 3, 118, create, pedalOnly(filter)},
        {248, 4, 117, create, kHubOnly},
        {248, 4, 118, create, std::nullopt},
        {248, 4, 117, add, pedalAndHub(filter)},
        {248, 4, 118, add, pedalOnly(filter)},
        {248, 5, 117, add, kHubOnly},
        {248, 5, 118, add, std::nullopt},
        // Every other model is read whatever the firmware.
        {247, 0, 0, add, std::nullopt},
        {250, 0, 117, create, std::nullopt},
        {243, 13, 100, add, std::nullopt},
        {263, 3, 117, create, std::nullopt},
        {220, 0, 117, add, std::nullopt},
        {0, 0, 0, create, std::nullopt},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.productId) + " byte " + std::to_string(c.pedalByte) + " hub " +
                     std::to_string(c.hubHundredths) + (c.operation == create ? " create" : " add"));
        const std::optional<wxString> note =
            orvel::hubFirmwareNote(c.productId, c.pedalByte, c.hubHundredths, c.operation);
        ASSERT_EQ(note.has_value(), c.note.has_value());
        if (note) {
            EXPECT_EQ(note->utf8_string(), *c.note);
        }
    }
}

}  // namespace
