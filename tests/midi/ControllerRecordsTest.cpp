// The foot controller's scene, set-list, panel and footswitch records against
// their stored bytes: every field at its offset, the values the editor shows,
// names in fixed blank-padded fields, and stored bytes that no writer of this
// program would leave (counts too large, names cut in half a character).

#include "midi/ControllerRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes that differ from their neighbours, so a field read from the wrong
// offset shows.
Bytes distinct(std::size_t n, std::uint8_t first) {
    // Steps of 7 modulo 256 do not repeat within 256 bytes, because 7 is odd. In the 64- and
    // 128-byte slots used here every byte is therefore unique, not just different from its
    // neighbours.
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + 7 * i);
    }
    return bytes;
}

wxString utf8(const char* text) { return wxString::FromUTF8(text); }

// Pad takes the number of blanks to add, not the final width. The subtraction is unsigned, so text
// must not be longer than width. Both count characters: "Intro" at 32 gets 27 blanks.
wxString padded(const wxString& text, std::size_t width) {
    wxString result = text;
    result.Pad(width - text.length());
    return result;
}

TEST(ControllerRecords, TempoIsALittleEndianFloat) {
    SceneRecord scene;
    scene.tempo = 120.5f;
    const Bytes stored = scene.encode();
    // 120.5f has the bit pattern 0x42F10000, stored lowest byte first. Taking the range to the end
    // also pins the scene record at 48 bytes; a panel goes on after its tempo, so its range below
    // stops at 48.
    EXPECT_EQ(Bytes(stored.begin() + 44, stored.end()), (Bytes{0x00, 0x00, 0xF1, 0x42}));

    Bytes slot(64, 0);
    std::copy(stored.begin() + 44, stored.end(), slot.begin() + 44);
    EXPECT_EQ(SceneRecord::decode(slot, 0)->tempo, 120.5f);

    PanelRecord panel;
    panel.tempo = 120.5f;
    const Bytes panelBytes = panel.encode();
    EXPECT_EQ(Bytes(panelBytes.begin() + 44, panelBytes.begin() + 48), (Bytes{0x00, 0x00, 0xF1, 0x42}));
}

TEST(ControllerRecords, SceneFieldsSitAtTheirOffsets) {
    Bytes slot = distinct(64, 3);
    slot[35] = 0xF6;  // signed: -10
    slot[41] = 0x10;
    const auto scene = SceneRecord::decode(slot, 9);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->reserved, (std::array<std::uint8_t, 2>{slot[0], slot[1]}));
    EXPECT_EQ(scene->number, 9) << "the slot's own number, whatever was stored";
    EXPECT_EQ(scene->name[0], slot[3]);
    EXPECT_EQ(scene->name[31], slot[34]);
    EXPECT_EQ(scene->expressionCc, -10);
    EXPECT_EQ(scene->expressionMin, slot[36]);
    EXPECT_EQ(scene->expressionMax, slot[37]);
    EXPECT_EQ(scene->messageType, slot[38]);
    EXPECT_EQ(scene->macroId, slot[39]);
    EXPECT_EQ(scene->clockEnable, slot[40]);
    EXPECT_EQ(scene->midiChannel, 16);
    EXPECT_EQ(scene->reservedAt42, (std::array<std::uint8_t, 2>{slot[42], slot[43]}));

    // Only the first 48 of the slot's 64 bytes belong to the record. The slot held 3 + 7 * 2 = 17
    // in byte 2, and the number given to decode replaces it.
    Bytes expected(slot.begin(), slot.begin() + 48);
    expected[2] = 9;
    EXPECT_EQ(scene->encode(), expected) << "reserved bytes and all fields written back as read";

    EXPECT_FALSE(SceneRecord::decode(Bytes(47, 0), 0)) << "too few bytes are no record";
}

TEST(ControllerRecords, ChannelsAsTheEditorShowsThem) {
    // The scene and panel channel choices hold "1".."16" and "Use Default".
    struct Row {
        std::uint8_t stored;
        int item;
    };
    // Stored values 0 to 16 are the item index itself; anything above selects nothing, which is
    // -1. 0x80 and 0xFF would turn negative if read as signed bytes and must give -1 too.
    for (const Row row : {Row{0, 0}, Row{15, 15}, Row{16, 16}, Row{17, -1}, Row{0x80, -1}, Row{0xFF, -1}}) {
        SCOPED_TRACE(row.stored);
        Bytes slot(128, 0);
        slot[41] = row.stored;
        slot[48] = row.stored;
        EXPECT_EQ(SceneRecord::decode(slot, 0)->channelItem(), row.item);
        EXPECT_EQ(PanelRecord::decode(slot, 0)->channelItem(), row.item);
    }

    // A footswitch block is 14 bytes with its channel at byte 4. Shown channels count from 1 and
    // stored ones from 0, so 15 is shown as 16 and a shown 1 is stored as 0.
    Bytes block(14, 0);
    block[4] = 15;
    FootswitchRecord footswitch = FootswitchRecord::decode(block);
    EXPECT_EQ(footswitch.shownChannel(), 16);
    footswitch.setShownChannel(1);
    EXPECT_EQ(footswitch.midiChannel, 0);
}

TEST(ControllerRecords, PanelAndFootswitchFieldsSitAtTheirOffsets) {
    const Bytes slot = distinct(128, 5);
    const auto panel = PanelRecord::decode(slot, 60);
    ASSERT_TRUE(panel);

    struct Field {
        const char* name;
        std::size_t offset;
        std::function<int(const PanelRecord&)> get;
    };
    const std::vector<Field> fields{
        {"setupMacroEnable", 35, [](const PanelRecord& p) { return p.setupMacroEnable; }},
        {"setupMacroId", 36, [](const PanelRecord& p) { return p.setupMacroId; }},
        {"expressionCc", 37, [](const PanelRecord& p) { return p.expressionCc; }},
        {"expressionMin", 38, [](const PanelRecord& p) { return p.expressionMin; }},
        {"expressionMax", 39, [](const PanelRecord& p) { return p.expressionMax; }},
        {"tapTempoEnable", 40, [](const PanelRecord& p) { return p.tapTempoEnable; }},
        {"clockEnable", 41, [](const PanelRecord& p) { return p.clockEnable; }},
        {"midiChannel", 48, [](const PanelRecord& p) { return static_cast<std::uint8_t>(p.midiChannel); }},
        {"reservedAt49", 49, [](const PanelRecord& p) { return p.reservedAt49; }},
        {"reservedAt106", 106, [](const PanelRecord& p) { return p.reservedAt106[0]; }},
    };
    for (const Field& field : fields) {
        EXPECT_EQ(field.get(*panel), slot[field.offset]) << field.name;
    }

    // The four blocks start 14 bytes apart and the last ends at 92 + 13 = 105, which leaves 106
    // and 107 as the record's reserved tail.
    const std::array<std::size_t, 4> blocks{50, 64, 78, 92};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const FootswitchRecord& f = panel->footswitches[k];
        const std::size_t at = blocks[k];
        EXPECT_EQ(f.name, (std::array<std::uint8_t, 3>{slot[at], slot[at + 1], slot[at + 2]}));
        // The order here is the stored order, since values[i] is compared with byte 3 + i of the
        // block; a field listed out of turn would fail. These eleven bytes and the three of the
        // name make up the 14.
        const std::vector<int> values{f.messageType, f.midiChannel,  f.onData0, f.onData1,  f.offData0, f.offData1,
                                      f.action,      f.defaultState, f.macroOn, f.macroOff, f.reserved};
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(values[i], slot[at + 3 + i]) << "footswitch byte " << 3 + i;
        }
    }

    Bytes expected(slot.begin(), slot.begin() + 108);
    expected[2] = 60;
    EXPECT_EQ(panel->encode(), expected) << "every field and reserved byte written back as read";
    EXPECT_FALSE(PanelRecord::decode(Bytes(107, 0), 0));
}

TEST(ControllerRecords, SetListSkipsEntriesThatAreNoSceneAndKeepsUnusedBytes) {
    Bytes slot(128, 0x20);
    slot[3] = 5;
    slot[4] = 200;
    slot[5] = 7;
    slot[125] = 3;
    auto list = SetListRecord::decode(slot, 4);
    ASSERT_TRUE(list);
    const std::vector<int> entries = list->entryList();
    // 200 is above 127, the highest scene number, so it is dropped. Storing the two that are left
    // moves 7 from byte 5 to byte 4 and lowers the count to 2, while byte 5 is not cleared.
    EXPECT_EQ(entries, (std::vector<int>{5, 7}));

    list->storeEntries(entries);
    const Bytes stored = list->encode();
    ASSERT_EQ(stored.size(), 126u);
    EXPECT_EQ(stored[3], 5);
    EXPECT_EQ(stored[4], 7);
    EXPECT_EQ(stored[5], 7) << "entry bytes after the last keep what they held";
    EXPECT_EQ(stored[125], 2);
    EXPECT_EQ(stored[2], 4);
}

TEST(ControllerRecords, SetListNeverGoesPastItsNinetyEntries) {
    // An erased or foreign slot: a count far above 90, entry bytes of 9 with
    // one that is no scene, and a name whose letters would pass for scene
    // numbers if the reading ran on into it.
    Bytes slot(128, 9);
    // 0x80 is the first value past the scene numbers 0 to 127, so the 90 entries yield 89. The
    // letter A is 65, a valid scene number, so reading on past byte 92 would lengthen the list.
    slot[3 + 40] = 0x80;
    std::fill(slot.begin() + 93, slot.begin() + 125, std::uint8_t{'A'});
    slot[125] = 0xFF;
    auto list = SetListRecord::decode(slot, 0);
    ASSERT_TRUE(list);
    const std::vector<int> entries = list->entryList();
    EXPECT_EQ(entries, std::vector<int>(89, 9));

    EXPECT_EQ(list->encode()[125], 90) << "a stored count above 90 is not written back";

    // Entries 90 to 99 would land in bytes 93 to 102, the start of the name, so they must be cut
    // off. The last one kept is entry 89, at byte 3 + 89 = 92.
    std::vector<int> tooMany(100);
    for (std::size_t i = 0; i < tooMany.size(); ++i) {
        tooMany[i] = static_cast<int>(i);
    }
    list->storeEntries(tooMany);
    const Bytes stored = list->encode();
    EXPECT_EQ(stored[125], 90);
    EXPECT_EQ(stored[3 + 89], 89);
    EXPECT_EQ(Bytes(stored.begin() + 93, stored.begin() + 125), Bytes(32, 'A')) << "the name after the entries";
}

TEST(ControllerRecords, NamesAreBlankPaddedUtf8CutAtCharacterBoundaries) {
    SceneRecord scene;
    scene.setName("Intro");
    const Bytes stored = scene.encode();
    Bytes expected{'I', 'n', 't', 'r', 'o'};
    expected.resize(32, ' ');
    EXPECT_EQ(Bytes(stored.begin() + 3, stored.begin() + 35), expected);
    EXPECT_EQ(SceneRecord::decode(Bytes(stored.begin(), stored.end()), 0)->nameText(), padded("Intro", 32))
        << "read back over the whole width, blanks included";

    struct Row {
        std::string text;
        std::size_t width;
        wxString read;
    };
    const std::string thirtyOne(31, 'a');
    // Widths count bytes while the text read back counts characters: "Grüße" is five characters in
    // seven bytes, so 25 blanks fill the 32 bytes. In "AAé" the two letters leave one byte, too
    // few for the two of "é", and a blank takes its place.
    const Row rows[] = {
        {"Grüße", 32, utf8("Grüße") + wxString(' ', 25)},  // seven bytes, then blanks
        // "é" would take bytes 32 and 33: it is left out whole.
        {thirtyOne + "é", 32, padded(wxString(thirtyOne), 32)},
        {"Aé", 3, utf8("Aé")},
        {"AAé", 3, "AA "},
        {"€", 3, utf8("€")},
        {"", 10, padded("", 10)},
        {"Longer than ten", 10, "Longer tha"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Starting from zeros shows that the encoder writes the blanks itself: a leftover zero
        // would end the name early on reading.
        Bytes field(row.width, 0);
        encodeFieldName(utf8(row.text.c_str()), field);
        EXPECT_EQ(decodeFieldName(field), row.read);
    }
}

TEST(ControllerRecords, StoredNamesAlwaysReadAsText) {
    struct Row {
        const char* what;
        Bytes field;
        wxString read;
    };
    const wxString bad(wxUniChar(0xFFFD));
    // Each byte that forms no valid UTF-8 becomes one replacement character and reading resumes at
    // the next byte, so 0x28 after 0xC3 still comes out as a bracket. A lead byte cut off at the
    // end of the field is dropped instead, and a zero hides whatever follows it.
    const Row rows[] = {
        {"an older writer cut é at the end", {'C', 'a', 'f', 0xC3}, "Caf"},
        {"a lone Latin-1 byte", {'A', 0xE9, 'B', ' '}, "A" + bad + "B "},
        {"a bad continuation", {0xC3, 0x28, ' '}, bad + "( "},
        {"an overlong form", {0xC0, 0x80, 'x'}, bad + bad + "x"},
        {"a surrogate", {0xED, 0xA0, 0x80}, bad + bad + bad},
        {"erased memory", Bytes(3, 0xFF), bad + bad + bad},
        {"a zero ends the name", {'A', 'B', 0, 'C'}, "AB"},
        {"zeroed memory", Bytes(10, 0), ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(decodeFieldName(row.field), row.read) << row.what;
    }
}

}  // namespace
}  // namespace orvel::midi
