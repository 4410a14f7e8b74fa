// Scene files: what the writer puts into a ".scn" file, what the reader takes back out of one,
// and files that must be refused without touching the scene being edited.

#include "documents/SceneFile.h"

#include "device/models/ModelCatalog.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace orvel {
namespace {

namespace fs = std::filesystem;

// Parameter bytes as a scene file can carry them: a random block passed once through the
// model's writer and reader, so that bytes without a key and the readers' own rules have settled.
std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> settledParameters(int productId, unsigned seed) {
    const PresetKeyTable* table = presetKeyTableForModel(productId);
    std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> random{};
    std::mt19937 generator(seed);
    for (std::size_t i = 0; i < table->blockSize; ++i) random[i] = static_cast<std::uint8_t>(generator());
    PresetDocument doc;
    rapidxml::xml_node<>* preset = doc.create(static_cast<unsigned>(productId));
    writePresetKeys(*table, doc.xml(), preset, random);
    std::array<std::uint8_t, HUB_PEDAL_DATA::kParamCapacity> settled{};
    readPresetKeys(*table, preset, settled);
    return settled;
}

HUB_PEDAL_DATA pedal(int productId, std::uint8_t channel, std::uint8_t engaged, unsigned seed) {
    HUB_PEDAL_DATA p;
    p.productId = static_cast<std::uint16_t>(productId);
    p.midiChannel = channel;
    p.engaged = engaged;
    p.firmwareMajor = 1;
    p.firmwareMinor = 5;
    p.paramCount = static_cast<std::uint8_t>(hubScenePedalParamSize(productId));
    if (presetKeyTableForModel(productId) != nullptr) p.params = settledParameters(productId, seed);
    return p;
}

HUB_SCENE_DATA readText(const std::string& text) {
    SceneFileDocument file;
    EXPECT_EQ(file.read(text), SceneReadStatus::ok) << text;
    return HubSceneDocument::readXml(file.scene());
}

std::string sceneText(const std::string& info, const std::string& pedals) {
    return "<vandrimel_scene><scene_info>" + info + "</scene_info>" + pedals + "</vandrimel_scene>";
}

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
        scene.pedals[0] = pedal(243, 3, 1, 1);
        scene.pedals[1] = pedal(252, 15, 0, 2);
        scene.pedals[2].productId = 164;
        scene.pedals[4] = pedal(225, 7, 1, 3);
        m_doc.setScene(scene);
    }
};

TEST_F(SceneFileTest, WritesTheSceneHeaderAndOnePresetElementPerPedal) {
    installTremoloAndCompressor();
    const std::string text = sceneFileText(m_doc);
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

    SceneFileDocument file;
    ASSERT_EQ(file.read(text), SceneReadStatus::ok);
    std::vector<int> written;
    for (const rapidxml::xml_node<>* p = file.scene()->first_node(kPresetElementName); p != nullptr;
         p = p->next_sibling(kPresetElementName)) {
        written.push_back(presetProductId(p));
    }
    EXPECT_EQ(written, (std::vector<int>{243, 252, 225})) << "the hub's own id and empty slots are left out";
    const rapidxml::xml_node<>* olderLine = file.scene()->last_node(kPresetElementName);
    EXPECT_EQ(olderLine->first_node()->next_sibling(), nullptr) << "a pedal without a key table has only its info";
}

TEST_F(SceneFileTest, ASceneReadsBackAsItWasWritten) {
    installTremoloAndCompressor();
    const HUB_SCENE_DATA written = *m_doc.scene();
    const HUB_SCENE_DATA read = readText(sceneFileText(m_doc));

    EXPECT_EQ(read.name, "Gig");
    EXPECT_EQ(read.location, 12);
    EXPECT_EQ(read.hubFirmwareMajor, 0) << "the hub firmware of a file is not taken";
    EXPECT_EQ(read.hubFirmwareMinor, 0);
    EXPECT_EQ(read.pedalCount, 0) << "the reader leaves the count to the document";
    struct Expected {
        std::size_t from;
        std::uint8_t paramCount;
    };
    const Expected expected[] = {{0, 38}, {1, 112}, {3, 0}};  // installing moved the 225 up
    for (std::size_t k = 0; k < 3; ++k) {
        const HUB_PEDAL_DATA& in = written.pedals[expected[k].from];
        const HUB_PEDAL_DATA& out = read.pedals[k];
        EXPECT_EQ(out.productId, in.productId) << k;
        EXPECT_EQ(out.engaged, in.engaged) << k;
        EXPECT_EQ(out.midiChannel, in.midiChannel) << k;
        EXPECT_EQ(out.firmwareMajor, 0) << k;
        EXPECT_EQ(out.firmwareMinor, 0) << k;
        EXPECT_EQ(out.paramCount, expected[k].paramCount) << k;
        if (out.paramCount != 0) {
            EXPECT_EQ(out.params, in.params) << k;
        } else {
            EXPECT_EQ(out.params, decltype(out.params){}) << "the 225's settings are not in the file";
        }
    }
    EXPECT_TRUE(read.pedals[3].isEmpty());
    EXPECT_TRUE(read.pedals[4].isEmpty());
}

TEST_F(SceneFileTest, ReaderEdgeCases) {
    // A location beyond a byte keeps its low 8 bits.
    EXPECT_EQ(readText(sceneText("<scene_location>300</scene_location>", "")).location, 44);
    // Six pedals: the hub takes five.
    std::string six;
    for (int id : {240, 241, 242, 243, 244, 245}) six += pedalText(id);
    const HUB_SCENE_DATA five = readText(sceneText("", six));
    EXPECT_EQ(five.pedals[4].productId, 244);
    EXPECT_EQ(five.pedals[0].paramCount, 42);
    // A pedal element without an "info" takes no slot; other elements are no pedals.
    const HUB_SCENE_DATA skipped =
        readText(sceneText("", "<orvel_preset><depth>3</depth></orvel_preset><other/>" + pedalText(262)));
    EXPECT_EQ(skipped.pedals[0].productId, 262);
    EXPECT_EQ(skipped.pedals[0].paramCount, 61);
    EXPECT_TRUE(skipped.pedals[1].isEmpty());
    // No header: empty name, location 0.
    const HUB_SCENE_DATA bare = readText("<vandrimel_scene>" + pedalText(225) + "</vandrimel_scene>");
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.location, 0);
    EXPECT_EQ(bare.pedals[0].productId, 225);
    EXPECT_EQ(bare.pedals[0].paramCount, 0);
    // Names are UTF-8; numbers that are no numbers read as 0.
    const HUB_SCENE_DATA named = readText(sceneText(
        "<scene_name>Caf\xC3\xA9 &amp; Bar</scene_name><scene_location>x</scene_location>", pedalText(70000)));
    EXPECT_EQ(named.name, wxString::FromUTF8("Caf\xC3\xA9 & Bar"));
    EXPECT_EQ(named.location, 0);
    EXPECT_EQ(named.pedals[0].productId, 70000 & 0xFFFF);
    EXPECT_EQ(named.pedals[0].paramCount, 0);
}

TEST_F(SceneFileTest, WritingWithoutASceneOrWithAnOddNameStillGivesAReadableFile) {
    m_doc.setScene(std::unique_ptr<HUB_SCENE_DATA>());
    EXPECT_EQ(sceneFileText(m_doc), "<vandrimel_scene>\n\t<scene_info/>\n</vandrimel_scene>\n\n");

    m_doc.newNamedScene(wxString("A<B>&\"C\"") + wxUniChar(0) + "hidden");
    const HUB_SCENE_DATA read = readText(sceneFileText(m_doc));
    EXPECT_EQ(read.name, "A<B>&\"C\"") << "the name ends at a NUL rather than the file";
    EXPECT_EQ(read.location, 255);

    // A caller that made only the scene element still gets the header, first.
    SceneFileDocument bare;
    rapidxml::xml_node<>* sceneElement = appendXmlText(bare.xml(), &bare.xml(), kSceneElementName, "");
    m_doc.writeXml(bare.xml(), sceneElement);
    EXPECT_EQ(HubSceneDocument::readXml(bare.scene()).location, 255);
    EXPECT_EQ(std::string(sceneElement->first_node()->name()), kSceneInfoName);
}

TEST_F(SceneFileTest, AFileRoundTripInstallsTheSceneCountedAndModified) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "Gig.scn";
    installTremoloAndCompressor();
    wxString error;
    ASSERT_TRUE(writeSceneFile(path, m_doc, &error)) << error;

    HubSceneDocument other;
    other.setSelectedPedal(2);
    ASSERT_EQ(importSceneFile(other, path), SceneReadStatus::ok);
    EXPECT_EQ(other.scene()->name, "Gig");
    EXPECT_EQ(other.scene()->pedalCount, 3);
    EXPECT_EQ(other.lastPedalIndex(), 2);
    EXPECT_EQ(other.selectedPedal(), -1);
    EXPECT_TRUE(other.isModified()) << "the scene is not on the hub yet";
    other.setSelectedPedal(2);
    EXPECT_TRUE(other.removeSelectedPedal());
    EXPECT_EQ(other.scene()->pedalCount, 2);
}

TEST_F(SceneFileTest, FilesThatAreNoScenesAreRefusedWithoutChangingTheDocument) {
    test::ScopedTempHome home;
    installTremoloAndCompressor();
    m_doc.setSelectedPedal(1);
    const HUB_SCENE_DATA before = *m_doc.scene();

    std::string deep = "<vandrimel_scene>";
    for (int i = 0; i < 1000; ++i) deep += "<x>";
    std::string huge = "<vandrimel_scene>";
    huge.append(kMaxXmlTextBytes, ' ');
    huge += "</vandrimel_scene>";
    const struct {
        const char* name;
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
        std::ofstream(path, std::ios::binary) << c.text;
        EXPECT_EQ(importSceneFile(m_doc, path), c.status) << c.name;
        EXPECT_EQ(*m_doc.scene(), before) << c.name;
        EXPECT_EQ(m_doc.selectedPedal(), 1) << c.name;
        EXPECT_EQ(m_doc.lastPedalIndex(), 3) << c.name;
    }
    EXPECT_EQ(importSceneFile(m_doc, home.path() / "missing.scn"), SceneReadStatus::cannotOpen);
    EXPECT_EQ(importSceneFile(m_doc, home.path()), SceneReadStatus::cannotOpen) << "a folder";
    EXPECT_EQ(*m_doc.scene(), before);
}

TEST_F(SceneFileTest, FilesInOtherEncodingsAreDecoded) {
    test::ScopedTempHome home;
    const fs::path path = home.path() / "wide.scn";
    const wxString name = wxString::FromUTF8("Caf\xC3\xA9");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF" + sceneText("<scene_name>Caf\xC3\xA9</scene_name>", pedalText(243))},
        {"latin-1", sceneText("<scene_name>Caf\xE9</scene_name>", pedalText(243))},
        {"utf-16 le",
         [] {
             const std::u16string text =
                 u"\xFEFF<vandrimel_scene><scene_info><scene_name>Caf\u00E9</scene_name></scene_info>"
                 u"<orvel_preset><info><product_id>243</product_id></info></orvel_preset></vandrimel_scene>";
             return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
         }()},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        HUB_SCENE_DATA scene;
        ASSERT_EQ(readSceneFile(path, scene), SceneReadStatus::ok) << c.name;
        EXPECT_EQ(scene.name, name) << c.name;
        EXPECT_EQ(scene.pedals[0].productId, 243) << c.name;
    }
}

}  // namespace
}  // namespace orvel
