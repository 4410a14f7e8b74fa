// Scene files holding the Vandrimel-line pedals: their settings travel under
// their models' keys, a 25-byte record's last two bytes do not, and a file
// that lacks the keys still gives each pedal its full record.

#include "documents/SceneFile.h"

#include "documents/PresetDocument.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvel {
namespace {

namespace fs = std::filesystem;

struct Member {
    int model;
    std::uint8_t count;  // the hub record's parameter count
    std::size_t keyed;   // bytes a file carries: the first `keyed` of the record
};

// Written from the pedals' tables, not from the key tables under test.
const Member kMembers[] = {
    {220, 21, 21}, {221, 21, 21}, {223, 25, 23}, {224, 25, 23},
    {225, 23, 23}, {226, 25, 23}, {227, 21, 21}, {228, 21, 21},
};

// Every byte of a pedal distinct from its neighbours' and from the other
// pedals' at the same index, so a byte landing in the wrong place shows.
HUB_PEDAL_DATA memberPedal(const Member& m, std::uint8_t channel) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(m.model);
    pedal.midiChannel = channel;
    pedal.engaged = channel % 2;
    pedal.firmwareMajor = 2;
    pedal.firmwareMinor = 3;
    pedal.paramCount = m.count;
    for (std::size_t i = 0; i < m.count; ++i) pedal.params[i] = static_cast<std::uint8_t>(m.model + 11 * i);
    return pedal;
}

// The five-slot scenes the eight members fill, the 225 and the 226 together.
std::vector<std::vector<Member>> scenes() {
    return {{kMembers[4], kMembers[5], kMembers[0], kMembers[2], kMembers[6]}, {kMembers[1], kMembers[3], kMembers[7]}};
}

// How many key elements each pedal element of a scene file holds, by product id.
std::map<int, std::size_t> keyElementCounts(const std::string& text) {
    SceneFileDocument file;
    EXPECT_EQ(file.read(text), SceneReadStatus::ok);
    std::map<int, std::size_t> counts;
    for (const rapidxml::xml_node<>* p = file.scene()->first_node(kPresetElementName); p != nullptr;
         p = p->next_sibling(kPresetElementName)) {
        std::size_t n = 0;
        for (const rapidxml::xml_node<>* child = p->first_node(); child != nullptr; child = child->next_sibling())
            if (std::string(child->name()) != "info") ++n;
        counts[presetProductId(p)] = n;
    }
    return counts;
}

TEST(VandrimelSceneFile, EveryKeyedByteComesBackAndTheReservedBytesReadAsZero) {
    test::ScopedTempHome home;
    for (const std::vector<Member>& members : scenes()) {
        HUB_SCENE_DATA scene;
        scene.name = "Line";
        scene.location = 4;
        for (std::size_t k = 0; k < members.size(); ++k)
            scene.pedals[k] = memberPedal(members[k], static_cast<std::uint8_t>(k + 9));
        HubSceneDocument doc;
        doc.setScene(scene);

        const fs::path path = home.path() / "line.scn";
        wxString error;
        ASSERT_TRUE(writeSceneFile(path, doc, &error)) << error;
        std::map<int, std::size_t> counts = keyElementCounts(sceneFileText(doc));

        HUB_SCENE_DATA read;
        ASSERT_EQ(readSceneFile(path, read), SceneReadStatus::ok);
        HubSceneDocument imported;
        ASSERT_EQ(importSceneFile(imported, path), SceneReadStatus::ok);
        EXPECT_EQ(imported.scene()->pedalCount, members.size()) << "every member is a pedal a hub scene holds";

        for (std::size_t k = 0; k < members.size(); ++k) {
            const Member& m = members[k];
            SCOPED_TRACE(m.model);
            EXPECT_EQ(counts[m.model], m.keyed) << "key elements in the file";
            const HUB_PEDAL_DATA& in = scene.pedals[k];
            const HUB_PEDAL_DATA& out = read.pedals[k];
            EXPECT_EQ(out.productId, m.model);
            EXPECT_EQ(out.midiChannel, in.midiChannel);
            EXPECT_EQ(out.engaged, in.engaged);
            EXPECT_EQ(out.paramCount, m.count);

            auto expected = in.params;
            for (std::size_t i = m.keyed; i < expected.size(); ++i) expected[i] = 0;  // bytes 23-24 are not in the file
            EXPECT_EQ(out.params, expected);
            if (m.count == 25) {
                EXPECT_NE(in.params[23], 0) << "the written record had something there";
                EXPECT_EQ(out.params[23], 0);
                EXPECT_EQ(out.params[24], 0);
            }
            EXPECT_EQ(imported.scene()->pedals[k].params, expected);
            EXPECT_EQ(imported.scene()->pedals[k].paramCount, m.count);
        }
    }
}

std::string pedalElement(int model, const std::string& keys) {
    return "<orvel_preset><info><product_id>" + std::to_string(model) +
           "</product_id><engaged>1</engaged><midi_channel>2</midi_channel></info>" + keys + "</orvel_preset>";
}

// A file from before these pedals carried their settings: the pedals load
// with their full count and zero bytes; a file with some keys loads those.
TEST(VandrimelSceneFile, AFileWithoutTheirKeysStillLoads) {
    for (const std::vector<Member>& members : scenes()) {
        std::string pedals;
        for (const Member& m : members) pedals += pedalElement(m.model, "");
        SceneFileDocument file;
        ASSERT_EQ(file.read("<vandrimel_scene><scene_info><scene_name>Old</scene_name></scene_info>" + pedals +
                            "</vandrimel_scene>"),
                  SceneReadStatus::ok);
        const std::optional<HUB_SCENE_DATA> scene = HubSceneDocument::readXml(file.scene());
        ASSERT_TRUE(scene.has_value());
        for (std::size_t k = 0; k < members.size(); ++k) {
            SCOPED_TRACE(members[k].model);
            const HUB_PEDAL_DATA& pedal = scene->pedals[k];
            EXPECT_EQ(pedal.productId, members[k].model);
            EXPECT_EQ(pedal.engaged, 1);
            EXPECT_EQ(pedal.midiChannel, 2);
            EXPECT_EQ(pedal.paramCount, members[k].count);
            EXPECT_EQ(pedal.params, decltype(pedal.params){}) << "no tail default stands in for a missing key";
        }
    }

    // Some keys only, and an element that no key of the model names.
    struct Case {
        int model;
        std::string keys;
        std::map<std::size_t, std::uint8_t> bytes;  // all others 0
    };
    const Case cases[] = {
        {225, "<time>255</time><mod_rate>7</mod_rate><assign_max>200</assign_max>", {{0, 255}, {6, 7}, {14, 200}}},
        {226,
         "<depth>44</depth><lo_retain>9</lo_retain><drive>5</drive><current_preset>1</current_preset>",
         {{0, 44}, {5, 9}, {22, 1}}},
        {220, "<sustain>44</sustain><tone>4</tone><tm_y_cal_hi>3</tm_y_cal_hi>", {{0, 44}, {19, 3}}},
        {223, "<frequency>44</frequency><drive_type>8</drive_type><tone>4</tone>", {{1, 44}, {6, 8}}},
        {224, "<frequency>44</frequency><tone>4</tone><drive_type>8</drive_type>", {{1, 44}, {6, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SceneFileDocument file;
        ASSERT_EQ(file.read("<vandrimel_scene>" + pedalElement(c.model, c.keys) + "</vandrimel_scene>"),
                  SceneReadStatus::ok);
        const std::optional<HUB_SCENE_DATA> scene = HubSceneDocument::readXml(file.scene());
        ASSERT_TRUE(scene.has_value());
        decltype(scene->pedals[0].params) expected{};
        for (const auto& [byte, value] : c.bytes) expected[byte] = value;
        EXPECT_EQ(scene->pedals[0].params, expected);
    }

    // A number beyond its byte would reach the hub cut to its bits, as some
    // other value: the scene is refused whole, as for a pedal number beyond
    // its field.
    for (const int model : {225, 220, 223}) {
        SCOPED_TRACE(model);
        const char* key = model == 225 ? "time" : model == 220 ? "sustain" : "frequency";
        SceneFileDocument file;
        ASSERT_EQ(file.read("<vandrimel_scene>" +
                            pedalElement(model, "<" + std::string(key) + ">300</" + std::string(key) + ">") +
                            "</vandrimel_scene>"),
                  SceneReadStatus::ok);
        EXPECT_FALSE(HubSceneDocument::readXml(file.scene()).has_value());
    }
}

}  // namespace
}  // namespace orvel
