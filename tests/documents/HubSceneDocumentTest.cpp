// The hub scene document: new scenes, loading a hub scene, adding and removing pedals, the
// modified mark, and the counts that must follow the occupied slots whatever was installed.

#include "documents/HubSceneDocument.h"

#include "device/models/ModelCatalog.h"
#include "device/wxtySubDevice.h"
#include "documents/AssignableParam.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using Models = std::array<int, 5>;

// Derives each field but the engaged flag from the product id, so records of different models
// differ in more than the id and a whole-record comparison catches a slot that moved only in part.
// For 262 the channel is 262 % 16 = 6, and params[0] keeps the low byte, 262 - 256 = 6.
HUB_PEDAL_DATA pedalOf(int productId) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.midiChannel = static_cast<std::uint8_t>(productId % 16);
    pedal.engaged = 1;
    pedal.paramCount = static_cast<std::uint8_t>(orvel::hubScenePedalParamSize(productId));
    pedal.params[0] = static_cast<std::uint8_t>(productId);
    return pedal;
}

// The count is passed apart from the models so that a test can install a scene whose stored count
// disagrees with its slots. The name and location differ from a new scene's "New Scene" and 255,
// so a value carried over can be told from a default.
HUB_SCENE_DATA sceneOf(const Models& models, std::uint16_t pedalCount) {
    HUB_SCENE_DATA scene;
    scene.name = "Gig";
    scene.location = 12;
    for (std::size_t k = 0; k < models.size(); ++k) {
        // A 0 leaves the slot default-constructed. Calling pedalOf(0) instead would give an empty
        // slot an engaged flag, and comparisons with HUB_PEDAL_DATA{} would fail.
        if (models[k] != 0) scene.pedals[k] = pedalOf(models[k]);
    }
    scene.pedalCount = pedalCount;
    return scene;
}

// Reads all five slots whatever pedalCount says, so gaps and pedals left behind past the count
// show up in the comparison.
Models modelsIn(const HUB_SCENE_DATA& scene) {
    Models models{};
    for (std::size_t k = 0; k < models.size(); ++k) models[k] = scene.pedals[k].productId;
    return models;
}

TEST(HubSceneDocumentTest, NewScenesAreEmptyUnstoredAndUnmodified) {
    HubSceneDocument doc;
    ASSERT_NE(doc.scene(), nullptr);
    EXPECT_EQ(doc.scene()->name, "New Scene");
    EXPECT_EQ(doc.scene()->location, 255);
    EXPECT_EQ(doc.scene()->pedalCount, 0);
    EXPECT_EQ(modelsIn(*doc.scene()), Models{});
    EXPECT_EQ(doc.lastPedalIndex(), -1);
    EXPECT_EQ(doc.selectedPedal(), -1);
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.m_rowRestorePending);
    EXPECT_TRUE(doc.m_rowSavedName.empty());
    EXPECT_EQ(doc.m_rowSavedEmptyFlag, 1);

    // Puts pedals, a selection and the modified mark in place first, so that the checks below see
    // newNamedScene reset each of them rather than find it at its default.
    doc.setScene(sceneOf({243, 262, 0, 0, 0}, 2));
    doc.setSelectedPedal(1);
    doc.setModified(true);
    HUB_SCENE_DATA* named = doc.newNamedScene("Verse");
    // The returned pointer is the document's own scene, so edits made through it change the
    // document.
    EXPECT_EQ(named, doc.scene());
    EXPECT_EQ(named->name, "Verse");
    EXPECT_EQ(named->location, 255);
    EXPECT_EQ(modelsIn(*named), Models{});
    EXPECT_EQ(doc.lastPedalIndex(), -1);
    EXPECT_EQ(doc.selectedPedal(), -1);
    EXPECT_FALSE(doc.isModified());
}

TEST(HubSceneDocumentTest, LoadSceneKeepsModels201To299PackedToTheFront) {
    HubSceneDocument doc;
    doc.setModified(true);
    doc.setSelectedPedal(2);
    // Combines a hole in slot 1 with an id just below the accepted range in slot 2. Three of the
    // four counted pedals stay, and 262 moves from slot 3 to slot 1.
    HUB_SCENE_DATA fromHub = sceneOf({243, 0, 200, 262, 299}, 4);
    fromHub.pedals[4].productId = 299;
    fromHub.hubFirmwareMinor = 17;

    const HUB_SCENE_DATA loaded = doc.loadScene(fromHub);
    EXPECT_EQ(modelsIn(loaded), (Models{243, 262, 299, 0, 0})) << "product id 200 is dropped";
    EXPECT_EQ(loaded.pedals[1], fromHub.pedals[3]) << "slots move whole";
    // Slots vacated by the packing must equal a default record in full; clearing just the product
    // id would leave the old channel and parameters behind.
    EXPECT_EQ(loaded.pedals[3], HUB_PEDAL_DATA{});
    EXPECT_EQ(loaded.pedals[4], HUB_PEDAL_DATA{});
    EXPECT_EQ(loaded.pedalCount, 3);
    EXPECT_EQ(loaded.name, "Gig");
    EXPECT_EQ(loaded.location, 12);
    EXPECT_EQ(loaded.hubFirmwareMinor, 17);
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.selectedPedal(), -1);
    // The last index already describes the loaded scene, 3 pedals giving index 2, while scene()
    // still returns the empty new one. The two agree again once the caller passes the result to
    // setScene.
    EXPECT_EQ(doc.lastPedalIndex(), 2);
    EXPECT_EQ(doc.scene()->name, "New Scene") << "the caller installs the loaded scene";

    doc.setScene(loaded);
    EXPECT_EQ(doc.scene()->pedalCount, 3);
    EXPECT_EQ(doc.lastPedalIndex(), 2);
}

TEST(HubSceneDocumentTest, RemovingASelectedPedalMovesTheLaterOnesDown) {
    struct Case {
        int selected;
        bool removed;
        Models after;
        int count;
        int selectedAfter;
    };
    // Each row starts from 243, 262, 270. Removing index 1 moves 270 down into it, so the
    // selection stays valid at 1; removing index 2 leaves 1 as the last index, and the selection
    // drops to it. A refused removal leaves the selection as it was, even an index such as 5 that
    // no slot has.
    const Case cases[] = {
        {.selected = 0, .removed = true, .after = {262, 270, 0, 0, 0}, .count = 2, .selectedAfter = 0},
        {.selected = 1, .removed = true, .after = {243, 270, 0, 0, 0}, .count = 2, .selectedAfter = 1},
        // The selection follows to the new last pedal.
        {.selected = 2, .removed = true, .after = {243, 262, 0, 0, 0}, .count = 2, .selectedAfter = 1},
        // An empty slot is no pedal.
        {.selected = 3, .removed = false, .after = {243, 262, 270, 0, 0}, .count = 3, .selectedAfter = 3},
        {.selected = 5, .removed = false, .after = {243, 262, 270, 0, 0}, .count = 3, .selectedAfter = 5},
        {.selected = -1, .removed = false, .after = {243, 262, 270, 0, 0}, .count = 3, .selectedAfter = -1},
    };
    for (const Case& c : cases) {
        HubSceneDocument doc;
        doc.setScene(sceneOf({243, 262, 270, 0, 0}, 3));
        doc.setSelectedPedal(c.selected);
        EXPECT_EQ(doc.removeSelectedPedal(), c.removed) << c.selected;
        EXPECT_EQ(modelsIn(*doc.scene()), c.after) << c.selected;
        EXPECT_EQ(doc.scene()->pedalCount, c.count) << c.selected;
        EXPECT_EQ(doc.lastPedalIndex(), c.count - 1) << c.selected;
        EXPECT_EQ(doc.selectedPedal(), c.selectedAfter) << c.selected;
        EXPECT_EQ(doc.isModified(), c.removed) << c.selected;
    }

    // With the one pedal gone the last index is 0 - 1 = -1, and the selection follows it to the
    // value that means none.
    HubSceneDocument doc;
    doc.setScene(sceneOf({243, 0, 0, 0, 0}, 1));
    doc.setSelectedPedal(0);
    EXPECT_TRUE(doc.removeSelectedPedal());
    EXPECT_EQ(doc.selectedPedal(), -1) << "no pedal left to select";
    EXPECT_EQ(doc.lastPedalIndex(), -1);
}

// Scenes read from a file carry a pedal count of 0, scenes from elsewhere may carry any count.
// The count used to be trusted: removing slot 0 of such a scene took the 16-bit count below zero.
TEST(HubSceneDocumentTest, InstalledScenesAreCountedFromTheirOccupiedSlots) {
    struct Case {
        Models models;
        std::uint16_t storedCount;
        int count;
    };
    // The stored counts are too low, too high, and 0xFFFF, which is what a 16-bit 0 becomes when 1
    // is taken from it. In each row setScene must replace the count with the number of occupied
    // slots.
    for (const Case& c :
         {Case{{243, 252, 0, 0, 0}, 0, 2}, Case{{243, 0, 0, 0, 0}, 7, 1}, Case{{0, 0, 0, 0, 0}, 0xFFFF, 0},
          Case{{240, 241, 242, 243, 244}, 0, 5}, Case{{0, 243, 0, 262, 0}, 0, 2}}) {
        HubSceneDocument doc;
        doc.setScene(sceneOf(c.models, c.storedCount));
        EXPECT_EQ(doc.scene()->pedalCount, c.count) << c.storedCount;
        EXPECT_EQ(doc.lastPedalIndex(), c.count - 1) << c.storedCount;
        // Once packed, the slots below the count are occupied and the rest empty: 0, 243, 0, 262,
        // 0 gives pedals in slots 0 and 1 and empty slots from 2 on.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(doc.slot(k)->isEmpty(), k >= c.count) << "the pedals take the front slots, " << k;
        }
    }
    HubSceneDocument holes;
    holes.setScene(sceneOf({0, 243, 0, 262, 0}, 0));
    EXPECT_EQ(modelsIn(*holes.scene()), (Models{243, 262, 0, 0, 0})) << "in their order";
    EXPECT_EQ(holes.scene()->pedals[1], pedalOf(262));

    HubSceneDocument doc;
    doc.setScene(sceneOf({}, 0));
    doc.setSelectedPedal(0);
    EXPECT_FALSE(doc.removeSelectedPedal());
    EXPECT_EQ(doc.scene()->pedalCount, 0);
    EXPECT_FALSE(doc.isModified());

    // A caller that changed the stored count behind the document's back cannot make it wrap.
    doc.setScene(sceneOf({243, 0, 0, 0, 0}, 1));
    // Writing through scene() bypasses the recount in setScene, so the document now holds one
    // occupied slot and a count of 0.
    doc.scene()->pedalCount = 0;
    doc.setSelectedPedal(0);
    // Whether there is a pedal to remove is decided by the slot, not the count, so this succeeds.
    // The count must then stay 0 instead of wrapping to 65535.
    EXPECT_TRUE(doc.removeSelectedPedal());
    EXPECT_EQ(doc.scene()->pedalCount, 0);
    EXPECT_FALSE(doc.removeSelectedPedal());
    EXPECT_EQ(doc.scene()->pedalCount, 0);
}

TEST(HubSceneDocumentTest, AddingPedalsFillsTheFirstFreeSlotUpToFive) {
    HubSceneDocument doc;
    doc.setScene(sceneOf({243, 262, 0, 0, 0}, 2));
    EXPECT_TRUE(doc.addPedal(pedalOf(270)));
    EXPECT_EQ(modelsIn(*doc.scene()), (Models{243, 262, 270, 0, 0}));
    EXPECT_EQ(doc.scene()->pedals[2], pedalOf(270)) << "the whole record is copied";
    EXPECT_EQ(doc.scene()->pedalCount, 3);
    EXPECT_EQ(doc.lastPedalIndex(), 2);
    EXPECT_TRUE(doc.isModified());

    // Everything but the id belongs to model 252. The overload that takes a model fills in the id
    // in the scene's slot, while the caller's record keeps its 0, which the one-argument call
    // below then refuses.
    HUB_PEDAL_DATA unnamed = pedalOf(252);
    unnamed.productId = 0;
    EXPECT_TRUE(doc.addPedal(252, unnamed)) << "a record made for a model takes that model's id";
    EXPECT_EQ(doc.scene()->pedals[3].productId, 252);
    EXPECT_FALSE(doc.addPedal(unnamed)) << "an empty record is no pedal";
    EXPECT_TRUE(doc.addPedal(pedalOf(247)));

    // The earlier adds set the modified mark, so it is cleared here; otherwise a refused add that
    // wrongly set it would go unnoticed. The copy of the full scene shows that no slot is
    // overwritten either.
    const HUB_SCENE_DATA full = *doc.scene();
    doc.setModified(false);
    EXPECT_FALSE(doc.addPedal(pedalOf(249))) << "the hub takes five pedals per scene";
    EXPECT_EQ(*doc.scene(), full);
    EXPECT_EQ(doc.scene()->pedalCount, 5);
    EXPECT_FALSE(doc.isModified());
}

TEST(HubSceneDocumentTest, MarkModifiedOnlyForAPedalOfTheScene) {
    HubSceneDocument doc;
    doc.setScene(sceneOf({243, 270, 0, 0, 0}, 2));
    for (bool before : {false, true}) {
        doc.setModified(before);
        EXPECT_FALSE(doc.markModifiedIfContains(262, true));
        EXPECT_EQ(doc.isModified(), before);
        // Slots 2 to 4 hold product id 0, so a plain search for the id would find a match; 0 has
        // to be refused explicitly.
        EXPECT_FALSE(doc.markModifiedIfContains(0, !before)) << "an empty slot holds no pedal";
        EXPECT_EQ(doc.isModified(), before);
        // The second argument is the value the mark takes, not a request to set it: in the second
        // round it is false and clears the mark.
        EXPECT_TRUE(doc.markModifiedIfContains(270, !before));
        EXPECT_EQ(doc.isModified(), !before);
    }
}

TEST(HubSceneDocumentTest, ANewSceneFromTheHubsPorts) {
    std::vector<std::unique_ptr<wxtySubDevice>> owned;
    owned.push_back(std::make_unique<wxtySubDevice>(243, 0, 3, 12, true, 1.0, 200, 26, 0, 0));
    owned.push_back(std::make_unique<wxtySubDevice>(1.0, 200, 26, 0, 30));  // nothing plugged in
    owned.push_back(std::make_unique<wxtySubDevice>(225, 2, 9, 4, false, 1.0, 200, 26, 0, 60));
    owned.push_back(std::make_unique<wxtySubDevice>(164, 3, 0, 0, true, 1.0, 200, 26, 0, 90));
    owned.push_back(std::make_unique<wxtySubDevice>(270, 4, 15, 2, true, 1.0, 200, 26, 0, 120));
    std::vector<wxtySubDevice::State> ports;
    // The ports are passed as states, including the one with nothing plugged in and the one with
    // id 164. Neither may take a slot, so the five ports yield three pedals in port order.
    for (const auto& port : owned) ports.push_back(port->state());

    HubSceneDocument doc;
    const HUB_SCENE_DATA scene = doc.newSceneFromPedals(ports);
    EXPECT_EQ(scene.name, "Scene name");
    EXPECT_EQ(scene.location, 255);
    EXPECT_EQ(modelsIn(scene), (Models{243, 225, 270, 0, 0}));
    EXPECT_EQ(scene.pedalCount, 3);
    const HUB_PEDAL_DATA& tremolo = scene.pedals[0];
    EXPECT_EQ(tremolo.midiChannel, 3);
    EXPECT_EQ(tremolo.firmwareMinor, 12);
    EXPECT_EQ(tremolo.engaged, 1);
    // The parameter counts are written out instead of taken from hubScenePedalParamSize, so a
    // changed size for one of these models fails here.
    EXPECT_EQ(tremolo.paramCount, 38);
    EXPECT_EQ(scene.pedals[1].engaged, 0);
    EXPECT_EQ(scene.pedals[1].paramCount, 23);
    EXPECT_EQ(scene.pedals[2].paramCount, 120);
    // A scene built from the ports counts as modified, unlike one from loadScene, which clears the
    // mark.
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.lastPedalIndex(), 2);
    EXPECT_EQ(doc.scene()->name, "New Scene") << "the caller installs the new scene";
}

TEST(HubSceneDocumentTest, WithoutASceneNothingHappens) {
    HubSceneDocument doc;
    doc.setScene(std::unique_ptr<HUB_SCENE_DATA>());
    // A selection is set so that the refused removal below comes from the missing scene and not
    // from a missing selection.
    doc.setSelectedPedal(0);
    EXPECT_EQ(doc.scene(), nullptr);
    EXPECT_EQ(doc.lastPedalIndex(), -1);
    EXPECT_FALSE(doc.addPedal(pedalOf(243)));
    EXPECT_FALSE(doc.removeSelectedPedal());
    EXPECT_FALSE(doc.markModifiedIfContains(243, true));
    EXPECT_EQ(doc.slot(0), nullptr);
    EXPECT_FALSE(doc.isModified());
}

TEST(HubSceneDocumentTest, SlotsAreReachedOnlyByTheirIndexes) {
    HubSceneDocument doc;
    doc.setScene(sceneOf({243, 262, 0, 0, 0}, 2));
    // The slot is the scene's own record, not a copy, so writes through it reach the scene. An
    // empty slot such as 4 still has an address; null is for indexes outside 0 to 4.
    EXPECT_EQ(doc.slot(1), &doc.scene()->pedals[1]);
    EXPECT_EQ(doc.slot(4), &doc.scene()->pedals[4]);
    for (int index : {-1, 5, 1000}) EXPECT_EQ(doc.slot(index), nullptr) << index;
}

TEST(HubSceneDocumentTest, ProductDisplayNames) {
    struct Row {
        int productId;
        const char* name;
    };
    for (const Row& row :
         {Row{240, "Falvin Flanger"}, Row{241, "Nelvo Phaser"}, Row{242, "Casko Chorus"}, Row{243, "Druvel Tremolo"},
          Row{244, "Ostrel Overdrive"}, Row{245, "Baltrum Fuzz"}, Row{246, "Glemmer Bass Distortion"},
          Row{247, "Yelvin Reverb"}, Row{248, "Lorivan Filter"}, Row{249, "QY9 Synth"}, Row{250, "Skarvo"},
          Row{251, "Skarvo Bass"}, Row{252, "Brovel Compressor"}, Row{260, "Velmora Delay"}, Row{262, "Oskaran Reverb"},
          Row{263, "Dravmor Delay+Reverb"}, Row{270, "Zorb"},
          // The older-line pedals, the hub and unknown models have none.
          Row{220, ""}, Row{225, ""}, Row{228, ""}, Row{253, ""}, Row{261, ""}, Row{164, ""}, Row{0, ""}}) {
        // An empty name does not mean that a scene refuses the model: 225 has none, yet
        // newSceneFromPedals takes it. Ids 253 and 261 lie between named ones, so a range check
        // cannot replace the lookup.
        EXPECT_EQ(productDisplayName(row.productId), row.name) << row.productId;
    }
}

TEST(AssignableParamTest, KeepsItsValuesAndCopiesByValue) {
    AssignableParam trim("Input 1 Trim", 1, kAssignableRaw, 0, 254);
    EXPECT_EQ(trim.name, "Input 1 Trim");
    EXPECT_EQ(trim.parameterNumber, 1);
    // Compares with the plain number, as the check for 1 below does, so renumbering the
    // kAssignable constants fails this test.
    EXPECT_EQ(trim.valueKind, 0);
    EXPECT_EQ(trim.minimum, 0.0);
    EXPECT_EQ(trim.maximum, 254.0);

    std::vector<AssignableParam> list{trim,
                                      AssignableParam("Channel 1, Band 1 - Level", 7, kAssignableLevelDb, -18, 18)};
    // The list was built from a copy of trim, so changing the original afterwards must not alter
    // the entry.
    trim.name = "Changed";
    trim.maximum = 1;
    EXPECT_EQ(list[0].name, "Input 1 Trim");
    EXPECT_EQ(list[0].maximum, 254.0);
    EXPECT_EQ(list[1].valueKind, 1);
    EXPECT_EQ(list[1].minimum, -18.0);
}

}  // namespace
