// Applying a cloud preset to the hub's current scene: which pedals are
// offered, how their lines read, and the pedal added for a new slot.

#include "documents/ScenePresetChoice.h"

#include "device/models/ModelCatalog.h"
#include "device/wxtySubDevice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel {
namespace {

// A scene with the given product ids in slots 0.. (0: empty), on MIDI channels 0, 1, ...
HUB_SCENE_DATA sceneWith(std::initializer_list<int> productIds) {
    // Slots past the end of the list keep what the default constructor gives them. The empty scene
    // case relies on that: with no ids listed, every slot must still read as free.
    HUB_SCENE_DATA scene;
    std::size_t slot = 0;
    for (int productId : productIds) {
        // The slot index advances for a 0 as well, so a position in the list is the slot number:
        // {243, 0, 262, 244} puts 262 in slot 2. Nothing checks the bound, so a list may not be
        // longer than the scene's slots.
        scene.pedals[slot].productId = static_cast<std::uint16_t>(productId);
        scene.pedals[slot].midiChannel = static_cast<std::uint8_t>(slot);
        ++slot;
    }
    return scene;
}

// Converts to UTF-8 std::string so that whole lists compare with plain literals.
std::vector<std::string> linesOf(const ScenePresetChoice& choice) {
    std::vector<std::string> lines;
    for (const wxString& line : choice.lines) lines.push_back(line.utf8_string());
    return lines;
}

TEST(ScenePresetChoiceTest, OffersTheCompatiblePedalsAndAFreeSlot) {
    const std::string newPedal = kAddAsNewPedal;
    // Compatibility is not symmetric: a 248 preset goes to both 249 and 248, a 249 preset only to
    // 249. The new-pedal offer depends on a free slot alone, so product 999 still gets it, while
    // five filled slots never do, even when no pedal is compatible.
    const struct {
        const char* what;
        HUB_SCENE_DATA scene;
        int presetProductId;
        std::vector<int> slots;
        bool offersNewPedal;
    } cases[] = {
        {"three pedals, one compatible", sceneWith({243, 0, 262, 244}), 262, {2}, true},
        {"five pedals, one compatible", sceneWith({243, 244, 262, 247, 270}), 244, {1}, false},
        {"five pedals, none compatible", sceneWith({243, 244, 262, 247, 270}), 260, {}, false},
        {"related models take it", sceneWith({240, 241, 242, 243}), 241, {0, 1, 2}, true},
        {"filter preset to filter and synth", sceneWith({249, 0, 248}), 248, {0, 2}, true},
        {"synth preset not to the filter", sceneWith({249, 0, 248}), 249, {0}, true},
        {"empty scene", sceneWith({}), 262, {}, true},
        {"no pedal takes the product", sceneWith({243}), 999, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScenePresetChoice choice = scenePresetChoice(c.scene, c.presetProductId);
        EXPECT_EQ(choice.slots, c.slots);
        EXPECT_EQ(choice.offersNewPedal, c.offersNewPedal);
        // Fatal on a mismatch, because back() and the indexing below would read past a shorter
        // list.
        ASSERT_EQ(choice.lines.size(), c.slots.size() + (c.offersNewPedal ? 1 : 0));
        if (c.offersNewPedal) {
            EXPECT_EQ(choice.lines.back().utf8_string(), newPedal);
        }
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            // 60 columns of name and one space put the text at 61. The channel equals slot + 1
            // here only because sceneWith numbers channels by slot.
            EXPECT_EQ(choice.lines[i].utf8_string().find("Scene Data Channel: " + std::to_string(c.slots[i] + 1)), 61u);
        }
    }
}

TEST(ScenePresetChoiceTest, ALineIsTheNamePaddedTo60AndTheChannelFromOne) {
    HUB_SCENE_DATA scene = sceneWith({0, 262, 244});
    // Channels are moved away from the slot numbers: slot 1 must print 1 and slot 2 must print 16,
    // which a line built from the slot index would get wrong.
    scene.pedals[1].midiChannel = 0;
    scene.pedals[2].midiChannel = 15;
    EXPECT_EQ(linesOf(scenePresetChoice(scene, 262)),
              (std::vector<std::string>{"Oskaran Reverb" + std::string(46, ' ') + " Scene Data Channel: 1",
                                        "Add As New Pedal"}));
    EXPECT_EQ(linesOf(scenePresetChoice(scene, 244)).front(),
              "Ostrel Overdrive" + std::string(44, ' ') + " Scene Data Channel: 16");
}

wxtySubDevice::State port(int productId, int portIndex, int midiChannel, bool engaged) {
    // The device is a temporary; only its state is returned, by value.
    return wxtySubDevice(productId, portIndex, midiChannel, 3, engaged, 1.0, 100, 40, 0, 0).state();
}

TEST(ScenePresetChoiceTest, ANewPedalTakesChannelAndStateFromTheFirstPortOfItsModel) {
    const auto other = port(243, 0, 4, false);
    // The two 262 ports differ in channel and engaged flag, so taking the later one would give 12
    // and 1 instead of 9 and 0.
    const auto first = port(262, 1, 9, false);
    const auto second = port(262, 2, 12, true);
    const auto empty = wxtySubDevice(1.0, 100, 40, 0, 0).state();
    const struct {
        const char* what;
        std::vector<wxtySubDevice::State> ports;
        int midiChannel;
        int engaged;
    } cases[] = {
        {"first port of the model", {empty, empty, other, first, second}, 9, 0},
        {"the only port of it", {second, other}, 12, 1},
        {"no port of the model", {other, empty, empty}, 0, 1},
        {"no ports", {}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HUB_PEDAL_DATA pedal = newScenePedal(262, c.ports);
        EXPECT_EQ(pedal.productId, 262);
        EXPECT_EQ(pedal.midiChannel, c.midiChannel);
        EXPECT_EQ(pedal.engaged, c.engaged);
        EXPECT_EQ(pedal.firmwareMajor, 0);
        EXPECT_EQ(pedal.firmwareMinor, 0);
        EXPECT_EQ(pedal.paramCount, hubScenePedalParamSize(262));
        // Keeps the equality above from passing with 0 on both sides.
        EXPECT_GT(pedal.paramCount, 0);
        EXPECT_EQ(pedal.params, decltype(pedal.params){});
    }
}

}  // namespace
}  // namespace orvel
