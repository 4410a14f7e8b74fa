// The text of one memory location in every list that shows them: preset
// locations by kind and flags, hub scenes by their empty flag and name.

#include "device/PresetLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvel::FormatSceneLabel;
using orvel::GetPresetLabel;
using orvel::GetSceneLabel;

const wxString kBlanks32(' ', 32);

struct LocationCase {
    const char* what;
    int row;
    int kind;
    bool valid;
    bool named;
    wxString name;
    wxString group;
    wxString label;
    wxString nameAfter;  // the record's name once its label was built
};

TYPresetLocation location(const LocationCase& c) {
    TYPresetLocation l;
    l.kind = c.kind;
    l.valid = c.valid;
    l.hasName = c.named;
    l.name = c.name;
    l.label = c.group;
    return l;
}

TEST(PresetLabelsTest, PresetLocationLabelsFollowKindAndFlags) {
    const wxString padded = "Crunch" + wxString(' ', 26);
    const std::vector<LocationCase> cases = {
        {"user, empty, group kept before the colon", 0, 0, false, true, padded, "Bank A", "001 Bank A: --empty--",
         padded},
        {"user, named, padding trimmed in the record", 6, 0, true, true, padded, "Bank A", "007 Bank A: Crunch",
         "Crunch"},
        {"user, valid, not named: its number twice", 4, 0, true, false, padded, "", "005 : User Preset 5", padded},
        {"user, empty group keeps the blank before the colon", 0, 0, true, true, "Lead\t \t", "", "001 : Lead", "Lead"},
        {"user, not valid and not named", 0, 0, false, false, "", "", "001 : --empty--", ""},
        {"user, 32 blanks as name", 1, 0, true, true, kBlanks32, "", "002 : ", ""},
        {"user, row 999 grows past three digits", 999, 0, true, false, "", "", "1000 : User Preset 1000", ""},
        {"user, row 127", 127, 0, false, false, "", "", "128 : --empty--", ""},
        {"selector, named: no number", 3, 1, true, true, padded, "Delay", "Effect Selector Delay - Crunch", "Crunch"},
        {"selector, valid, not named", 3, 1, true, false, padded, "Delay", "Effect Selector Delay - (edited)", padded},
        {"selector, not valid, named", 3, 1, false, true, padded, "Delay", "Effect Selector Delay - (default)", padded},
        {"selector, not valid, not named", 3, 1, false, false, "", "Delay", "Effect Selector Delay - (default)", ""},
        {"factory engine, valid and named", 9, 2, true, true, padded, "Hall", "Factory Engine - Hall", padded},
        {"factory engine, no flags", 9, 2, false, false, "", "Hall", "Factory Engine - Hall", ""},
        {"kind 3", 0, 3, true, true, padded, "Hall", "", padded},
        {"negative kind", 0, -1, true, true, padded, "Hall", "", padded},
    };
    for (const LocationCase& c : cases) {
        SCOPED_TRACE(c.what);
        TYPresetLocation l = location(c);
        EXPECT_EQ(FormatPresetLocationLabel(c.row, l), c.label);
        EXPECT_EQ(l.name, c.nameAfter);
        // Building the label again from the trimmed record gives the same text.
        EXPECT_EQ(FormatPresetLocationLabel(c.row, l), c.label);
    }
}

TEST(PresetLabelsTest, SceneLabelsDropOnlyTrailingBlanksAndNuls) {
    struct SceneCase {
        const char* what;
        int row;
        std::uint8_t emptyFlag;
        wxString name;
        wxString label;
    };
    const wxString nul(wxUniChar(0));
    const std::vector<SceneCase> cases = {
        {"word and 27 blanks", 0, 0, "Intro" + wxString(' ', 27), "001: Intro"},
        {"blanks and NULs mixed at the end", 1, 0, "Verse " + nul + " " + nul + nul, "002: Verse"},
        {"a tab at the end stays", 2, 0, "Solo\t", "003: Solo\t"},
        {"inner blanks and NULs stay", 3, 0, "A " + nul + "B ", "004: A " + nul + "B"},
        {"empty name: number, colon and blank", 4, 0, "", "005: "},
        {"32 blanks", 5, 0, kBlanks32, "006: "},
        {"empty flag with a name", 6, 1, "Outro", "007: --empty--"},
        {"row 999", 999, 0, "End", "1000: End"},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.what);
        HUB_SCENE_DATA scene;
        scene.emptyFlag = c.emptyFlag;
        scene.name = c.name;
        EXPECT_EQ(FormatSceneLabel(c.row, scene), c.label);
        EXPECT_EQ(scene.name, c.name);  // the record keeps its name
    }
}

TEST(PresetLabelsTest, ListLabelsUseTheRowsRecordAndAreEmptyOutsideTheList) {
    std::vector<TYPresetLocation> locations(2);
    locations[1].valid = true;
    locations[1].hasName = true;
    locations[1].name = "Fuzz   ";
    EXPECT_EQ(GetPresetLabel(locations, 0), "001 : --empty--");
    EXPECT_EQ(GetPresetLabel(locations, 1), "002 : Fuzz");
    EXPECT_EQ(locations[1].name, "Fuzz");
    EXPECT_EQ(GetPresetLabel(locations, 2), "");
    EXPECT_EQ(GetPresetLabel(locations, -1), "");

    std::vector<HUB_SCENE_DATA> scenes(1);
    scenes[0].name = "Chorus ";
    EXPECT_EQ(GetSceneLabel(scenes, 0), "001: Chorus");
    EXPECT_EQ(GetSceneLabel(scenes, 1), "");
    EXPECT_EQ(GetSceneLabel(scenes, -1), "");
    EXPECT_EQ(GetSceneLabel({}, 0), "");
}

}  // namespace
