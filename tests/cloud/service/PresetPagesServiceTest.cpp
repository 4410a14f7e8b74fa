// Pages of published presets from the tests' own instance of the service
// (tests/cloud-server), read into records as the preset lists read them.

#include "ServiceUnderTest.h"
#include "cloud/PresetJsonValue.h"
#include "cloud/PresetRegistry.h"
#include "cloud/WebPresetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using orvel::cloud::PresetRegistry;
using WebPresetManager::Manager;
using WebPresetManager::Preset;

using orvel::cloud::test::fromEnvironment;
using orvel::cloud::test::serviceUnderTest;

struct SeedUser {
    std::string username;
    std::string userId;
    std::string infoObjectId;
};

// The users tools/cloud-server/seed.js made, in its order.
std::vector<SeedUser> seedUsers() {
    std::ifstream file(fromEnvironment("ORVEL_CLOUD_SEED"));
    const web::json::value seed = web::json::value::parse(file);
    std::vector<SeedUser> users;
    for (const web::json::value& user : seed.at("users").as_array()) {
        users.push_back(
            {user.at("username").as_string(), user.at("userId").as_string(), user.at("infoObjectId").as_string()});
    }
    return users;
}

struct Page {
    std::vector<web::json::value> elements;
    std::vector<Preset*> presets;  // one per element, null where unreadable
};

Page readPage(Manager& manager, PresetRegistry& registry, const std::string& query) {
    orvel::cloud::HttpRequest request = manager.makeParseRequest("GET");
    request.target = "classes/presetPublished?" + query;
    const orvel::cloud::HttpResult reply = manager.send(request).get();
    Page page;
    EXPECT_TRUE(reply.answered()) << reply.failureText;
    EXPECT_EQ(reply.status, 200u) << reply.body;
    if (reply.status != 200u) {
        return page;
    }
    const web::json::value body = web::json::value::parse(reply.body);
    for (const web::json::value& element : body.at("results").as_array()) {
        page.elements.push_back(element);
        page.presets.push_back(orvel::cloud::parsePreset(registry, element));
    }
    return page;
}

// The local day a record shows against the day the service's text names.
void expectDayOf(const Preset& preset, const web::json::value& element) {
    ASSERT_NE(preset.createdAt, nullptr);
    ASSERT_TRUE(preset.createdAt->IsValid());
    const std::string written = element.at("createdAt").as_string();
    EXPECT_EQ(preset.createdAt->Format("%Y-%m-%d %H:%M:%S").ToStdString(), written.substr(0, 10) + " 00:00:00")
        << written;
}

class PresetPagesService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        users = seedUsers();
        ASSERT_EQ(users.size(), 2u);
    }

    std::vector<SeedUser> users;
};

TEST_F(PresetPagesService, TheNewestPageReadsAsSeeded) {
    Manager manager(serviceUnderTest());
    PresetRegistry registry;
    const Page page = readPage(manager, registry, "limit=25&order=-createdAt");
    ASSERT_EQ(page.presets.size(), 25u);

    // The newest 25 of the 60 published presets are the seed's unnamed ones
    // from the 44th back: name words, device and creator cycle with the index.
    const char* const firstWords[] = {"Velvet", "Glass",  "Copper", "Midnight", "Harbor", "Orbit",
                                      "Cedar",  "Signal", "Neon",   "Paper",    "Quartz"};
    const char* const secondWords[] = {"Chorus", "Flanger", "Phaser", "Tremolo", "Drive", "Echo", "Shimmer", "Wobble"};
    const std::string filesBase = serviceUnderTest().baseUrl + "files/" + serviceUnderTest().applicationId + "/";
    std::set<CreatorInfo*> creators[2];
    for (int row = 0; row < 25; ++row) {
        const int i = 43 - row;
        SCOPED_TRACE("row " + std::to_string(row));
        const Preset* preset = page.presets[row];
        ASSERT_NE(preset, nullptr) << page.elements[row].serialize();
        const SeedUser& creator = users[i % 2];

        EXPECT_EQ(preset->name,
                  std::string(firstWords[i % 11]) + " " + secondWords[i % 8] + " " + std::to_string(i + 1));
        EXPECT_EQ(preset->productID, 240 + i % 9);
        EXPECT_EQ(preset->effectID, (240 + i % 9) * 100);
        EXPECT_FALSE(preset->factory);
        EXPECT_EQ(preset->instrumentId, -1);
        EXPECT_EQ(preset->description, "Demo preset " + std::to_string(i + 1));
        EXPECT_EQ(preset->creatorName, creator.username);
        EXPECT_EQ(preset->creatorID, creator.userId);
        ASSERT_NE(preset->userInfoObject, nullptr);
        EXPECT_EQ(preset->userInfoObject->objectId, creator.infoObjectId);
        creators[i % 2].insert(preset->userInfoObject);

        ASSERT_NE(preset->presetFile, nullptr);
        std::string uploaded = creator.username;
        std::replace(uploaded.begin(), uploaded.end(), ' ', '_');
        EXPECT_TRUE(
            std::regex_match(preset->presetFile->name, std::regex("[0-9a-f]{32}_preset_" + uploaded + "\\.pre")))
            << preset->presetFile->name;
        EXPECT_EQ(preset->presetFile->url, filesBase + preset->presetFile->name);
        expectDayOf(*preset, page.elements[row]);
    }
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(users[c].username);
        ASSERT_EQ(creators[c].size(), 1u) << "one creator record per creator";
        EXPECT_EQ(*creators[c].begin(), registry.findCreator(users[c].infoObjectId));
    }

    // The same page again gives the same records.
    const Page again = readPage(manager, registry, "limit=25&order=-createdAt");
    EXPECT_EQ(again.presets, page.presets);
    EXPECT_EQ(registry.indexed(), 25u);
}

TEST_F(PresetPagesService, TheOldestPageHoldsTheFactoryPresets) {
    Manager manager(serviceUnderTest());
    PresetRegistry registry;
    const Page page = readPage(manager, registry, "limit=16&order=createdAt");
    ASSERT_EQ(page.presets.size(), 16u);

    struct Seeded {
        const char* name;
        int productID;
        int creator;  // index of the seed user; -1 for a factory preset
        int instrumentId;
    };
    const Seeded seeded[] = {
        {"Clean Machine", 240, 0, -1},   {"Edge of CLEAN", 242, 1, -1},    {"Cleanroom Phaser", 243, 0, -1},
        {"Bass Ladder", 249, 1, 2},      {"Ambient Swell", 250, 0, -1},    {"Spring Tank", 251, 1, 0},
        {"LO FI Dreams", 244, 1, -1},    {"Dusty Tape", 245, 0, -1},       {"Warm Wash", 246, 1, -1},
        {"Lofi Crunch", 247, 1, -1},     {"Factory Clean", 240, -1, -1},   {"Factory Flanger", 241, -1, -1},
        {"Factory Phaser", 242, -1, -1}, {"Factory Tremolo", 243, -1, -1}, {"Factory Vibe", 244, -1, -1},
        {"Factory Drive", 248, -1, -1},
    };
    for (std::size_t row = 0; row < std::size(seeded); ++row) {
        const Seeded& expected = seeded[row];
        SCOPED_TRACE(expected.name);
        const Preset* preset = page.presets[row];
        ASSERT_NE(preset, nullptr) << page.elements[row].serialize();
        EXPECT_EQ(preset->name, expected.name);
        EXPECT_EQ(preset->productID, expected.productID);
        EXPECT_EQ(preset->instrumentId, expected.instrumentId);
        const bool factory = expected.creator < 0;
        EXPECT_EQ(preset->factory, factory);
        if (factory) {
            // Factory presets have no account behind them.
            EXPECT_EQ(preset->creatorName, "Orvel");
            EXPECT_EQ(preset->creatorID, "");
            EXPECT_EQ(preset->userInfoObject, nullptr);
        } else {
            EXPECT_EQ(preset->creatorID, users[expected.creator].userId);
            ASSERT_NE(preset->userInfoObject, nullptr);
            EXPECT_EQ(preset->userInfoObject, registry.findCreator(users[expected.creator].infoObjectId));
        }
        ASSERT_NE(preset->presetFile, nullptr);
        expectDayOf(*preset, page.elements[row]);
    }
}

}  // namespace
