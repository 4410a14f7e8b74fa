// The preset list's row-state rules without a window: the name the device
// stores, the refusals of save and erase, the undo of an imported name and
// the bounds of every row access.

#include "device/PresetRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvel::PresetRows;
using orvel::RowRefusal;

std::size_t utf8Bytes(const wxString& text) { return text.utf8_str().length(); }

wxString repeat(const wxString& text, int times) {
    wxString repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

TEST(PresetRowsTest, StoredNamesAreCutAtAWholeUtf8CharacterAndPaddedTo32Bytes) {
    const wxString e = wxString::FromUTF8("\xC3\xA9");         // 2 bytes
    const wxString euro = wxString::FromUTF8("\xE2\x82\xAC");  // 3 bytes
    struct Case {
        const char* what;
        wxString entered;
        wxString kept;  // before the blanks
    };
    const std::vector<Case> cases{
        {"40 characters", wxString('x', 40), wxString('x', 32)},
        {"5 characters", "Short", "Short"},
        {"empty", "", ""},
        {"two-byte characters beyond 32 bytes", repeat(e, 20), repeat(e, 16)},
        {"two-byte characters leaving one byte", "a" + repeat(e, 16), "a" + repeat(e, 15)},
        {"a character that would straddle byte 32", wxString('a', 31) + euro, wxString('a', 31)},
        {"a character that ends at byte 32", wxString('a', 29) + euro + "b", wxString('a', 29) + euro},
    };
    for (const Case& c : cases) {
        const wxString stored = orvel::deviceStoredName(c.entered);
        EXPECT_EQ(utf8Bytes(stored), 32u) << c.what;
        EXPECT_TRUE(stored.StartsWith(c.kept)) << c.what;
        wxString rest = stored.Mid(c.kept.length());
        EXPECT_EQ(rest, wxString(' ', rest.length())) << c.what;
    }
}

TEST(PresetRowsTest, SceneNamesLoseTrailingBlanksAndNulsOnly) {
    EXPECT_EQ(orvel::trimmedSceneName("Verse" + wxString(' ', 27)), "Verse");
    EXPECT_EQ(orvel::trimmedSceneName(wxString("Verse") + wxUniChar(0) + " " + wxUniChar(0)), "Verse");
    EXPECT_EQ(orvel::trimmedSceneName("Verse\t"), "Verse\t");
}

TYPresetLocation userLocation(int address) {
    TYPresetLocation location;
    location.address = address;
    return location;
}

TEST(PresetRowsTest, EraseAndSaveRefuseWhatTheDeviceMustKeep) {
    std::vector<TYPresetLocation> locations{userLocation(0x20000), userLocation(0x20000), userLocation(0x20000),
                                            userLocation(0),       userLocation(0x20001), userLocation(-4096)};
    locations[1].readOnly = 1;
    locations[2].kind = 2;
    std::vector<HUB_SCENE_DATA> scenes;
    const PresetRows rows(locations, scenes);
    struct Case {
        int row;
        RowRefusal erase;
        RowRefusal save;
    };
    const std::vector<Case> cases{
        {0, RowRefusal::None, RowRefusal::None},          {1, RowRefusal::ReadOnly, RowRefusal::ReadOnly},
        {2, RowRefusal::FactoryEngine, RowRefusal::None}, {3, RowRefusal::BadAddress, RowRefusal::None},
        {4, RowRefusal::BadAddress, RowRefusal::None},    {5, RowRefusal::BadAddress, RowRefusal::None},
        {6, RowRefusal::NoRow, RowRefusal::NoRow},        {-1, RowRefusal::NoRow, RowRefusal::NoRow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rows.eraseRefusal(c.row), c.erase) << c.row;
        EXPECT_EQ(rows.saveRefusal(c.row), c.save) << c.row;
    }
}

TEST(PresetRowsTest, UndoingAnImportedNameRestoresWhatTheRowHeld) {
    struct Case {
        const char* what;
        bool valid;
        bool named;
        wxString name;
    };
    const std::vector<Case> cases{
        {"named", true, true, "Old"},
        {"valid without a name", true, false, ""},
        {"empty", false, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<TYPresetLocation> locations(1);
        locations[0].valid = c.valid;
        locations[0].hasName = c.named;
        locations[0].name = c.name;
        std::vector<HUB_SCENE_DATA> scenes;
        PresetRows rows(locations, scenes);

        ASSERT_TRUE(rows.importPresetName(0, "From File"));
        EXPECT_TRUE(locations[0].valid && locations[0].hasName) << c.what;
        EXPECT_EQ(locations[0].name, "From File") << c.what;

        ASSERT_TRUE(rows.undoImportedName(0));
        EXPECT_EQ(locations[0].valid, c.valid) << c.what;
        EXPECT_EQ(locations[0].hasName, c.named) << c.what;
        EXPECT_EQ(locations[0].name, c.name) << c.what;
        EXPECT_TRUE(locations[0].listName.empty()) << c.what;
        EXPECT_FALSE(locations[0].listModified) << c.what;

        // A second undo finds nothing kept and leaves the row alone.
        ASSERT_TRUE(rows.undoImportedName(0));
        EXPECT_EQ(locations[0].name, c.name) << c.what;
    }
}

TEST(PresetRowsTest, ASavedImportKeepsItsNameThroughALaterUndo) {
    std::vector<TYPresetLocation> locations(1);
    std::vector<HUB_SCENE_DATA> scenes;
    PresetRows rows(locations, scenes);
    rows.importPresetName(0, "From File");
    rows.presetSaved(0, "From File" + wxString(' ', 23));
    rows.undoImportedName(0);
    EXPECT_TRUE(locations[0].hasName);
    EXPECT_EQ(locations[0].name, "From File" + wxString(' ', 23));
}

TEST(PresetRowsTest, ReadOnlyRowsAreNeverUndoneOrMarked) {
    std::vector<TYPresetLocation> locations(1);
    locations[0].readOnly = 1;
    locations[0].name = "Engine";
    locations[0].listName = "kept";
    std::vector<HUB_SCENE_DATA> scenes;
    PresetRows rows(locations, scenes);
    EXPECT_FALSE(rows.takesEditedMark(0));
    EXPECT_FALSE(rows.undoImportedName(0));
    EXPECT_EQ(locations[0].name, "Engine");
}

TEST(PresetRowsTest, RowsOutsideTheVectorsChangeNothing) {
    std::vector<TYPresetLocation> locations(2);
    std::vector<HUB_SCENE_DATA> scenes(1);
    PresetRows rows(locations, scenes);
    for (int row : {-1, 2, 1000}) {
        EXPECT_EQ(rows.location(row), nullptr);
        EXPECT_FALSE(rows.presetSaved(row, "x"));
        EXPECT_FALSE(rows.presetErased(row));
        EXPECT_FALSE(rows.importPresetName(row, "x"));
        EXPECT_FALSE(rows.undoImportedName(row));
        EXPECT_FALSE(rows.takesEditedMark(row));
    }
    for (int row : {-1, 1}) {
        EXPECT_EQ(rows.scene(row), nullptr);
        EXPECT_FALSE(rows.sceneStored(row, HUB_SCENE_DATA{}));
        EXPECT_FALSE(rows.sceneErased(row));
        EXPECT_FALSE(rows.importSceneName(row, "x"));
    }
}

TEST(PresetRowsTest, SceneRowsTakeTheStoredSceneAtTheirLocation) {
    std::vector<TYPresetLocation> locations;
    std::vector<HUB_SCENE_DATA> scenes(3);
    PresetRows rows(locations, scenes);
    HUB_SCENE_DATA stored;
    stored.name = "Verse";
    stored.location = 7;
    stored.pedalCount = 2;
    ASSERT_TRUE(rows.sceneStored(2, stored));
    EXPECT_EQ(scenes[2].name, "Verse");
    EXPECT_EQ(scenes[2].pedalCount, 2);
    EXPECT_EQ(scenes[2].location, 2);

    ASSERT_TRUE(rows.sceneErased(2));
    EXPECT_EQ(scenes[2].emptyFlag, 1);
    EXPECT_TRUE(scenes[2].name.empty());

    const HUB_SCENE_DATA erased = PresetRows::erasedScene();
    HUB_SCENE_DATA expected;
    expected.emptyFlag = 1;
    EXPECT_EQ(erased, expected);
}

}  // namespace
