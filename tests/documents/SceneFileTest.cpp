// Scene files: what the writer puts into a ".scn" file, what the reader takes back out of one,
// and files that must be refused without touching the scene being edited.

#include "documents/SceneFile.h"

#include "device/models/ModelCatalog.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace orvel {
namespace {

namespace fs = std::filesystem;

// Parameter bytes as a scene file can carry them: a random block passed once through the
// model's writer and reader, so that bytes without a key and the readers' own rules have settled.
std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> settledParameters(int productId, unsigned seed) {
    // The table is used without a null check, so the model must have one; pedal() asks for it
    // before calling this.
    const PresetKeyTable* table = presetKeyTableForModel(productId);
    // Only the table's blockSize bytes are filled below; the rest of the capacity stays zero, as
    // it does in a scene that has been read.
    std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> random{};
    std::mt19937 generator(seed);
    // A fixed seed makes mt19937 give the same sequence on each run, so a failure can be repeated.
    // The cast keeps the low byte of each 32-bit number.
    for (std::size_t i = 0; i < table->blockSize; ++i) random[i] = static_cast<std::uint8_t>(generator());
    // The document owns the memory of its nodes, so it has to live until the reader below is done
    // with the preset element.
    PresetDocument doc;
    rapidxml::xml_node<>* preset = doc.create(static_cast<unsigned>(productId));
    writePresetKeys(*table, doc.xml(), preset, random);
    // Starts from zeros rather than from a copy of the random block, so a byte that no key carries
    // cannot come back with its random value.
    std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> settled{};
    readPresetKeys(*table, preset, settled);
    return settled;
}

// Builds a pedal whose settings survive a round trip. The firmware 1 and 5 appears as "1.5" in the
// written text, and the reader is expected not to take it back.
HUB_PEDAL_DATA pedal(int productId, std::uint8_t channel, std::uint8_t engaged, unsigned seed) {
    HUB_PEDAL_DATA p;
    p.productId = static_cast<std::uint16_t>(productId);
    p.midiChannel = channel;
    p.engaged = engaged;
    p.firmwareMajor = 1;
    p.firmwareMinor = 5;
    // The count is set for each model, while the settings below are filled only when the model has
    // a key table; otherwise they keep their default.
    p.paramCount = static_cast<std::uint8_t>(hubScenePedalParamSize(productId));
    if (presetKeyTableForModel(productId) != nullptr) p.params = settledParameters(productId, seed);
    return p;
}

// Parses from memory, without a file on disk. The checks are EXPECT rather than ASSERT because
// ASSERT cannot be used in a function that returns a value.
HUB_SCENE_DATA readText(const std::string& text) {
    SceneFileDocument file;
    EXPECT_EQ(file.read(text), SceneReadStatus::ok) << text;
    // The scene element belongs to the document object above, so reading has to happen while that
    // object is alive.
    std::optional<HUB_SCENE_DATA> scene = HubSceneDocument::readXml(file.scene());
    EXPECT_TRUE(scene.has_value()) << text;
    // Falls back to a default scene, so a failed read shows up as failed comparisons in the caller
    // instead of an exception.
    return scene.value_or(HUB_SCENE_DATA{});
}

// Both arguments are inserted as raw markup without escaping, so a caller writes "&amp;" itself.
// The header element is present even when info is empty; a test that needs a scene without one
// spells out the text.
std::string sceneText(const std::string& info, const std::string& pedals) {
    return "<vandrimel_scene><scene_info>" + info + "</scene_info>" + pedals + "</vandrimel_scene>";
}

// The smallest element that counts as a pedal: an info with a product id and no setting keys.
std::string pedalText(int productId) {
    return "<orvel_preset><info><product_id>" + std::to_string(productId) + "</product_id></info></orvel_preset>";
}

class SceneFileTest : public ::testing::Test {
protected:
    HubSceneDocument m_doc;

    // The scene of the examples: a tremolo and a compressor, then a slot of the hub itself and an
    // empty one, which the file leaves out.
    void installTremoloAndCompressor() {
        HUB_SCENE_DATA scene;
        scene.name = "Gig";
        scene.location = 12;
        scene.hubFirmwareMajor = 1;
        scene.hubFirmwareMinor = 17;
        // The seeds 1, 2 and 3 give each pedal its own settings, so a pedal read into the wrong
        // slot would show in its parameters.
        scene.pedals[0] = pedal(243, 3, 1, 1);
        scene.pedals[1] = pedal(252, 15, 0, 2);
        scene.pedals[2].productId = 164;
        // Slot 3 is left empty on purpose. Installing closes that gap, so this pedal ends in slot
        // 3, behind the hub's own entry in slot 2.
        scene.pedals[4] = pedal(225, 7, 1, 3);
        m_doc.setScene(scene);
    }
};

TEST_F(SceneFileTest, WritesTheSceneHeaderAndOnePresetElementPerPedal) {
    installTremoloAndCompressor();
    const std::string text = sceneFileText(m_doc);
    // Searching backwards from position 0 can match nowhere but at the start, so a result of 0
    // means that the text begins with this block. The block stops at the depth tag because the
    // value after it comes from the random settings.
    EXPECT_EQ(text.rfind("<vandrimel_scene>\n"
                         "\t<scene_info>\n"
                         "\t\t<scene_name>Gig</scene_name>\n"
                         "\t\t<hub_fw_version>1.17</hub_fw_version>\n"
                         "\t\t<scene_notes/>\n"
                         "\t\t<scene_location>12</scene_location>\n"
                         "\t</scene_info>\n"
                         "\t<orvel_preset>\n"
                         "\t\t<info>\n"
                         "\t\t\t<product_id>243</product_id>\n"
                         "\t\t\t<name>Druvel Tremolo</name>\n"
                         "\t\t\t<fw_version>1.5</fw_version>\n"
                         "\t\t\t<notes/>\n"
                         "\t\t\t<engaged>1</engaged>\n"
                         "\t\t\t<midi_channel>3</midi_channel>\n"
                         "\t\t</info>\n"
                         "\t\t<depth>",
                         0),
              0u)
        << text;

    // The rest of the text is checked by parsing it again, which does not depend on the values of
    // the settings.
    SceneFileDocument file;
    ASSERT_EQ(file.read(text), SceneReadStatus::ok);
    std::vector<int> written;
    // Goes from one preset element to the next by name, so the header in front of them is passed
    // over.
    for (const rapidxml::xml_node<>* p = file.scene()->first_node(kPresetElementName); p != nullptr;
         p = p->next_sibling(kPresetElementName)) {
        written.push_back(presetProductId(p));
    }
    EXPECT_EQ(written, (std::vector<int>{243, 252, 225})) << "the hub's own id and empty slots are left out";
    // The older line's pedals carry their hub record as keys, like the others: the 225's 23.
    const rapidxml::xml_node<>* olderLine = file.scene()->last_node(kPresetElementName);
    int keys = 0;
    // The first child is the info element, so the count starts at its next sibling and covers just
    // the setting keys.
    for (const rapidxml::xml_node<>* k = olderLine->first_node()->next_sibling(); k != nullptr; k = k->next_sibling()) {
        ++keys;
    }
    EXPECT_EQ(keys, 23);
    EXPECT_EQ(std::string(olderLine->first_node()->next_sibling()->name()), "time");
}

// Writes the installed scene to text and reads it back. Besides what must survive, it pins down
// what the reader leaves out: both firmware numbers and the pedal count.
TEST_F(SceneFileTest, ASceneReadsBackAsItWasWritten) {
    installTremoloAndCompressor();
    // Copied from the document after installing, so the slots here are already moved together and
    // differ from those the fixture filled in.
    const HUB_SCENE_DATA written = *m_doc.scene();
    const HUB_SCENE_DATA read = readText(sceneFileText(m_doc));

    EXPECT_EQ(read.name, "Gig");
    EXPECT_EQ(read.location, 12);
    EXPECT_EQ(read.hubFirmwareMajor, 0) << "the hub firmware of a file is not taken";
    EXPECT_EQ(read.hubFirmwareMinor, 0);
    EXPECT_EQ(read.pedalCount, 0) << "the reader leaves the count to the document";
    struct Expected {
        // The slot in the installed scene; the row number k is the slot after reading. The 225
        // goes from 3 to 2 because the hub's own entry in slot 2 is never written to the file.
        std::size_t from;
        std::uint8_t paramCount;
    };
    const Expected expected[] = {{0, 38}, {1, 112}, {3, 23}};  // installing moved the 225 up
    for (std::size_t k = 0; k < 3; ++k) {
        const HUB_PEDAL_DATA& in = written.pedals[expected[k].from];
        const HUB_PEDAL_DATA& out = read.pedals[k];
        EXPECT_EQ(out.productId, in.productId) << k;
        EXPECT_EQ(out.engaged, in.engaged) << k;
        EXPECT_EQ(out.midiChannel, in.midiChannel) << k;
        EXPECT_EQ(out.firmwareMajor, 0) << k;
        EXPECT_EQ(out.firmwareMinor, 0) << k;
        EXPECT_EQ(out.paramCount, expected[k].paramCount) << k;
        // Whole arrays can be compared because the settings were settled beforehand; raw random
        // bytes without a key would be lost on the way through the file.
        EXPECT_EQ(out.params, in.params) << k;
    }
    EXPECT_TRUE(read.pedals[3].isEmpty());
    EXPECT_TRUE(read.pedals[4].isEmpty());
}

TEST_F(SceneFileTest, ReaderEdgeCases) {
    // Six pedals: the hub takes five.
    std::string six;
    // The sixth pedal, 245, is dropped without an error: readText still expects the status ok, and
    // the last slot holds 244.
    for (int id : {240, 241, 242, 243, 244, 245}) six += pedalText(id);
    const HUB_SCENE_DATA five = readText(sceneText("", six));
    EXPECT_EQ(five.pedals[4].productId, 244);
    EXPECT_EQ(five.pedals[0].paramCount, 42);
    // A pedal element without an "info" takes no slot; other elements are no pedals.
    const HUB_SCENE_DATA skipped =
        readText(sceneText("", "<orvel_preset><depth>3</depth></orvel_preset><other/>" + pedalText(262)));
    // Landing in slot 0 shows that the element without an info leaves no gap behind.
    EXPECT_EQ(skipped.pedals[0].productId, 262);
    EXPECT_EQ(skipped.pedals[0].paramCount, 61);
    EXPECT_TRUE(skipped.pedals[1].isEmpty());
    // No header: empty name, location 0. A pedal without its keys reads as zeros of its
    // model's count; a model without a key table gets no settings.
    const HUB_SCENE_DATA bare = readText("<vandrimel_scene>" + pedalText(225) + pedalText(253) + "</vandrimel_scene>");
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.location, 0);
    EXPECT_EQ(bare.pedals[0].productId, 225);
    EXPECT_EQ(bare.pedals[0].paramCount, 23);
    // Compared with a default array, so a setting that a missing key turned into something other
    // than zero would be noticed.
    EXPECT_EQ(bare.pedals[0].params, decltype(bare.pedals[0].params){});
    EXPECT_EQ(bare.pedals[1].productId, 253);
    EXPECT_EQ(bare.pedals[1].paramCount, 0);
    // Names are UTF-8; numbers that are no numbers read as 0.
    const HUB_SCENE_DATA named = readText(
        sceneText("<scene_name>Caf\xC3\xA9 &amp; Bar</scene_name><scene_location>x</scene_location>", pedalText(4464)));
    // The name passes through two decodings: the entity "&amp;" becomes "&", and the two bytes C3
    // A9 become one letter.
    EXPECT_EQ(named.name, wxString::FromUTF8("Caf\xC3\xA9 & Bar"));
    // Text that is no number is accepted as 0, in contrast to a number outside its range, which
    // makes the whole file unreadable.
    EXPECT_EQ(named.location, 0);
    // The id does not fit in one byte, so a reader that cut it to eight bits would fail here.
    EXPECT_EQ(named.pedals[0].productId, 4464);
    EXPECT_EQ(named.pedals[0].paramCount, 0);
}

TEST_F(SceneFileTest, WritingWithoutASceneOrWithAnOddNameStillGivesAReadableFile) {
    m_doc.setScene(std::unique_ptr<HUB_SCENE_DATA>());
    // Without a scene the writer still gives a well-formed root with an empty header, and no null
    // is followed.
    EXPECT_EQ(sceneFileText(m_doc), "<vandrimel_scene>\n\t<scene_info/>\n</vandrimel_scene>\n\n");

    // Joins characters that XML must escape with a NUL in the middle of the name. XML text cannot
    // hold a NUL, so the name is expected to stop there while the rest of the file follows as
    // usual.
    m_doc.newNamedScene(wxString("A<B>&\"C\"") + wxUniChar(0) + "hidden");
    const HUB_SCENE_DATA read = readText(sceneFileText(m_doc));
    EXPECT_EQ(read.name, "A<B>&\"C\"") << "the name ends at a NUL rather than the file";
    // A new scene that has not been given a place carries location 255, which the reader must
    // accept although it lies above 127.
    EXPECT_EQ(read.location, 255);

    // A caller that made only the scene element still gets the header, first.
    SceneFileDocument bare;
    // Makes the root element by hand with nothing inside, so the header has to come from writeXml
    // itself.
    rapidxml::xml_node<>* sceneElement = appendXmlText(bare.xml(), &bare.xml(), kSceneElementName, "");
    m_doc.writeXml(bare.xml(), sceneElement);
    EXPECT_EQ(HubSceneDocument::readXml(bare.scene()).value().location, 255);
    EXPECT_EQ(std::string(sceneElement->first_node()->name()), kSceneInfoName);
}

TEST_F(SceneFileTest, AFileRoundTripInstallsTheSceneCountedAndModified) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "Gig.scn";
    installTremoloAndCompressor();
    wxString error;
    ASSERT_TRUE(writeSceneFile(path, m_doc, &error)) << error;

    HubSceneDocument other;
    // A selection is asked for before the import, and none may remain afterwards: an index into
    // the former scene says nothing about the new one.
    other.setSelectedPedal(2);
    ASSERT_EQ(importSceneFile(other, path), SceneReadStatus::ok);
    EXPECT_EQ(other.scene()->name, "Gig");
    // The reader leaves the count at 0, so the 3 has to come from installing the scene in the
    // document.
    EXPECT_EQ(other.scene()->pedalCount, 3);
    EXPECT_EQ(other.lastPedalIndex(), 2);
    EXPECT_EQ(other.selectedPedal(), -1);
    EXPECT_TRUE(other.isModified()) << "the scene is not on the hub yet";
    // Index 2 is the last pedal of the imported scene. Removing it shows that count and selection
    // work on the new scene, with 3 pedals going down to 2.
    other.setSelectedPedal(2);
    EXPECT_TRUE(other.removeSelectedPedal());
    EXPECT_EQ(other.scene()->pedalCount, 2);
}

// Each row has to return its status and leave scene, selection and last index as they were, which
// requires that a file is read completely before anything in the document is replaced.
TEST_F(SceneFileTest, FilesThatAreNoScenesAreRefusedWithoutChangingTheDocument) {
    test::ScopedTempHome home;
    installTremoloAndCompressor();
    m_doc.setSelectedPedal(1);
    const HUB_SCENE_DATA before = *m_doc.scene();

    std::string deep = "<vandrimel_scene>";
    // The elements are opened and never closed. A parser that goes one call deeper for each level
    // could run out of stack on such text, so it has to end in a status instead.
    for (int i = 0; i < 1000; ++i) deep += "<x>";
    std::string huge = "<vandrimel_scene>";
    // Well-formed apart from its length: the spaces alone reach the limit and the tags push the
    // text past it, so nothing but its size can refuse it.
    huge.append(kMaxXmlTextBytes, ' ');
    huge += "</vandrimel_scene>";
    const struct {
        const char* name;
        // A std::string with its own length, because the UTF-16 row contains a zero byte. Its five
        // bytes are the mark, one whole unit and half of another, so the text cannot be decoded
        // evenly.
        std::string text;
        SceneReadStatus status;
    } cases[] = {
        {"cut short", "<vandrimel_scene><scene_info><scene_name>Gig</scene_name>", SceneReadStatus::unreadable},
        {"not xml", "START_DATA\r\nUSER_SCENE;\r\n", SceneReadStatus::unreadable},
        {"nested too deep", deep, SceneReadStatus::unreadable},
        {"too large", huge, SceneReadStatus::unreadable},
        {"a preset", "<orvel_preset><info><product_id>243</product_id></info></orvel_preset>",
         SceneReadStatus::notScene},
        {"empty", "", SceneReadStatus::notScene},
        {"bad utf-16", std::string("\xFF\xFE<\0v", 5), SceneReadStatus::unreadable},
    };
    for (const auto& c : cases) {
        const fs::path path = home.path() / "bad.scn";
        // The temporary stream closes at the end of the statement, so the file is complete when it
        // is imported. Opening it also empties it, which lets the rows share one path.
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_EQ(importSceneFile(m_doc, path), c.status) << c.name;
        EXPECT_EQ(*m_doc.scene(), before) << c.name;
        EXPECT_EQ(m_doc.selectedPedal(), 1) << c.name;
        // Index 3 because the slots hold 243, 252, 164 and 225: the hub's own entry counts in the
        // document although it is not written to files.
        EXPECT_EQ(m_doc.lastPedalIndex(), 3) << c.name;
    }
    EXPECT_EQ(importSceneFile(m_doc, home.path() / "missing.scn"), SceneReadStatus::cannotOpen);
    // On some systems a folder can be opened as a stream and fails only when it is read, yet it
    // has to be reported like a file that does not open.
    EXPECT_EQ(importSceneFile(m_doc, home.path()), SceneReadStatus::cannotOpen) << "a folder";
    EXPECT_EQ(*m_doc.scene(), before);
}

// Each field is tried at its limits and just beyond them. Values such as 4294967308, which is 2^32
// + 12, would turn into a legal 12 if they were cut to 32 bits, so the range has to be checked
// before narrowing.
TEST_F(SceneFileTest, NumbersOutsideTheirFieldMakeTheFileUnreadable) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "range.scn";
    installTremoloAndCompressor();
    m_doc.setSelectedPedal(1);
    const HUB_SCENE_DATA before = *m_doc.scene();

    // Cannot be mistaken for a result, since the values accepted in these rows start at 0.
    constexpr int kRefused = -1;
    const struct {
        const char* field;
        int productId;  // the pedal carrying the field (the field itself for product_id)
        // Kept as text, because one row has more digits than a 64-bit integer can hold.
        const char* value;
        int expected;
    } cases[] = {
        {"scene_location", 243, "0", 0},
        {"scene_location", 243, "127", 127},
        {"scene_location", 243, "128", kRefused},
        {"scene_location", 243, "254", kRefused},
        {"scene_location", 243, "255", 255},
        {"scene_location", 243, "256", kRefused},
        {"scene_location", 243, "300", kRefused},
        {"scene_location", 243, "-1", kRefused},
        {"scene_location", 243, "4294967295", kRefused},
        {"scene_location", 243, "4294967308", kRefused},  // 2^32 + 12
        {"scene_location", 243, "99999999999999999999999", kRefused},
        {"product_id", 0, "0", 0},
        {"product_id", 0, "65535", 65535},
        {"product_id", 0, "65536", kRefused},
        {"product_id", 0, "65786", kRefused},  // 65536 + 250
        {"product_id", 0, "-1", kRefused},
        {"product_id", 0, "2147483647", kRefused},
        {"product_id", 0, "4294967295", kRefused},
        {"product_id", 0, "4294967546", kRefused},  // 2^32 + 250
        {"midi_channel", 243, "0", 0},
        {"midi_channel", 243, "15", 15},
        {"midi_channel", 243, "16", kRefused},
        {"midi_channel", 243, "255", kRefused},
        {"midi_channel", 243, "-1", kRefused},
        {"midi_channel", 243, "4294967299", kRefused},  // 2^32 + 3
        {"engaged", 243, "0", 0},
        {"engaged", 243, "1", 1},
        {"engaged", 243, "2", kRefused},
        {"engaged", 243, "-1", kRefused},
        {"engaged", 243, "4294967297", kRefused},  // 2^32 + 1
        {"engaged", 263, "3", 3},
        {"engaged", 263, "4", kRefused},
        {"engaged", 263, "2147483647", kRefused},
    };
    for (const auto& c : cases) {
        const std::string field = c.field;
        const std::string element = "<" + field + ">" + c.value + "</" + field + ">";
        // The product id goes into the pedal in each case, as it decides the range of other
        // fields: engaged may be 3 for product 263, while 2 is already refused for 243. When the
        // id is itself the field under test, it appears once.
        const std::string pedalInfo = field == "product_id" ? element
                                      : field == "scene_location"
                                          ? "<product_id>" + std::to_string(c.productId) + "</product_id>"
                                          : "<product_id>" + std::to_string(c.productId) + "</product_id>" + element;
        std::ofstream(path, std::ios::binary) << sceneText(
            field == "scene_location" ? element : "", "<orvel_preset><info>" + pedalInfo + "</info></orvel_preset>");
        const std::string label = field + " " + c.value;

        HUB_SCENE_DATA scene;
        // A marker in the caller's scene: if reading wrote into it before finding the bad number,
        // the name would no longer match.
        scene.name = "untouched";
        const SceneReadStatus status = readSceneFile(path, scene);
        if (c.expected == kRefused) {
            EXPECT_EQ(status, SceneReadStatus::unreadable) << label;
            EXPECT_EQ(scene.name, "untouched") << label;
            // The same file goes through the document too, since the import must not touch the
            // scene being edited when the reader refuses.
            EXPECT_EQ(importSceneFile(m_doc, path), SceneReadStatus::unreadable) << label;
            EXPECT_EQ(*m_doc.scene(), before) << label;
            EXPECT_EQ(m_doc.selectedPedal(), 1) << label;
            continue;
        }
        ASSERT_EQ(status, SceneReadStatus::ok) << label;
        const HUB_PEDAL_DATA& pedal = scene.pedals[0];
        // Widened to int, so that values such as 15 or 255 are compared and printed as numbers
        // rather than as characters.
        const int read = field == "scene_location" ? scene.location
                         : field == "product_id"   ? pedal.productId
                         : field == "midi_channel" ? pedal.midiChannel
                                                   : pedal.engaged;
        EXPECT_EQ(read, c.expected) << label;
    }
}

TEST_F(SceneFileTest, ImportKeepsOnlyThePedalsAHubSceneHolds) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "mixed.scn";
    std::string pedals;
    // The pairs 200 and 201, 299 and 300 mark both ends of what is kept, and 164 is the hub's own
    // id. Kept and dropped pedals alternate, so the result also shows the slots moving together.
    for (int id : {200, 201, 164, 300, 299}) pedals += pedalText(id);
    std::ofstream(path, std::ios::binary)
        << sceneText("<scene_name>Mixed</scene_name><scene_location>9</scene_location>", pedals);

    HUB_SCENE_DATA read;
    // Reading alone comes first, to show that the selection of pedals belongs to the import and
    // not to the reader.
    ASSERT_EQ(readSceneFile(path, read), SceneReadStatus::ok);
    EXPECT_EQ(read.pedals[0].productId, 200) << "the reader itself keeps every pedal in range";

    m_doc.setSelectedPedal(0);
    ASSERT_EQ(importSceneFile(m_doc, path), SceneReadStatus::ok);
    const HUB_SCENE_DATA& scene = *m_doc.scene();
    EXPECT_EQ(scene.name, "Mixed");
    EXPECT_EQ(scene.location, 9);
    // The 201 moves from slot 1 to 0 and the 299 from slot 4 to 1, so no gap is left where a pedal
    // was dropped.
    EXPECT_EQ(scene.pedals[0].productId, 201);
    EXPECT_EQ(scene.pedals[1].productId, 299);
    // Slots behind the kept pedals have to be empty again, or a moved pedal could appear twice.
    for (std::size_t k = 2; k < HUB_SCENE_DATA::kPedalSlots; ++k) EXPECT_TRUE(scene.pedals[k].isEmpty()) << k;
    EXPECT_EQ(scene.pedalCount, 2);
    EXPECT_EQ(m_doc.lastPedalIndex(), 1);
    EXPECT_EQ(m_doc.selectedPedal(), -1);
    EXPECT_TRUE(m_doc.isModified());
}

TEST_F(SceneFileTest, FilesInOtherEncodingsAreDecoded) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "wide.scn";
    // The three files spell the last letter differently, as C3 A9, as E9 and as a 16-bit unit, and
    // have to arrive at this one name.
    const wxString name = wxString::FromUTF8("Caf\xC3\xA9");
    const struct {
        const char* name;
        // In the Latin-1 row the byte E9 is followed by "<", which is not valid UTF-8, so the text
        // has to be decoded another way instead of being refused.
        std::string bytes;
    } cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF" + sceneText("<scene_name>Caf\xC3\xA9</scene_name>", pedalText(243))},
        {"latin-1", sceneText("<scene_name>Caf\xE9</scene_name>", pedalText(243))},
        {"utf-16 le",
         [] {
             const std::u16string text =
                 u"\xFEFF<vandrimel_scene><scene_info><scene_name>Caf\u00E9</scene_name></scene_info>"
                 u"<orvel_preset><info><product_id>243</product_id></info></orvel_preset></vandrimel_scene>";
             // Copies the units as they lie in memory, so on a little-endian machine the leading
             // mark becomes the bytes FF FE. The length is given explicitly because each plain
             // letter brings a zero byte that would end a C string.
             return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
         }()},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        HUB_SCENE_DATA scene;
        ASSERT_EQ(readSceneFile(path, scene), SceneReadStatus::ok) << c.name;
        EXPECT_EQ(scene.name, name) << c.name;
        // The product id shows that the markup after the name was decoded as well, not just the
        // header.
        EXPECT_EQ(scene.pedals[0].productId, 243) << c.name;
    }
}

}  // namespace
}  // namespace orvel
