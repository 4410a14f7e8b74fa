// Publishing a preset and saving one into the library on the tests' own
// instance of the service, through the real HTTP backend, as a seeded user:
// the records the service keeps hold what the preset held, the stored file
// is the preset document, and the published counter follows. Every record
// made here is deleted again and the counter recounted, so the other suites
// find the seed as it was.
//
// The seeded password and the session token never reach the output: the
// script that runs this program checks.

#include "ServiceUnderTest.h"
#include "cloud/CloudRecords.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

using orvel::cloud::HttpRequest;
using orvel::cloud::HttpResult;
using orvel::cloud::test::installFileSessionStore;
using orvel::cloud::test::logIn;
using orvel::cloud::test::managerOnService;
using orvel::cloud::test::resultOf;
using orvel::cloud::test::seededAccount;
using orvel::cloud::test::serviceUnderTest;
using orvel::cloud::test::within;
using WebPresetManager::Manager;
using WebPresetManager::Preset;

class UploadAgainstService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        installFileSessionStore(m_home.path());
        manager = managerOnService(m_home.path());
        user = logIn(*manager, seededAccount(0));
        ASSERT_NE(user, nullptr);
    }
    void TearDown() override {
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // A request of the logged-in user; the answer, whose status is checked.
    HttpResult sendAsUser(const std::string& method, const std::string& target, unsigned expected) {
        HttpRequest request = manager->makeParseRequest(method);
        request.target = target;
        HttpResult reply = manager->send(request).get();
        EXPECT_EQ(reply.status, expected) << method << " " << target << ": " << reply.failureText;
        return reply;
    }
    web::json::value getJson(const std::string& target) {
        const HttpResult reply = sendAsUser("GET", target, 200);
        return reply.status == 200 ? web::json::value::parse(reply.body) : web::json::value::object();
    }

    // A preset of the user with a text in every field, quotes, backslashes,
    // line feeds and tabs included.
    std::unique_ptr<Preset> newPreset(const std::string& name) {
        std::unique_ptr<Preset> preset = manager->newUserPreset();
        preset->name = name;
        preset->description = "Warm \"lead\"\nfor C:\\songs\\bridge\twith tab";
        preset->previewCode = R"(<iframe src="https://video.test/v/1" title="a \"clip\""></iframe>)";
        preset->effectID = 7;
        preset->effectName = "Drive";
        preset->productID = 249;
        preset->instrumentId = 2;
        preset->preset = "<preset name=\"" + name + "\">\n\t<knob id=\"1\" value=\"64\"/>\n</preset>\n";
        return preset;
    }

    int publishedCountOnService() {
        const web::json::value counted = getJson(
            "classes/presetPublished?where=" + Manager::urlEncode(R"({"creatorID":")" + user->objectId + "\"}") +
            "&count=1&limit=0");
        return counted.has_integer_field("count") ? counted.at("count").as_integer() : -1;
    }
    int publishCountInInfo() {
        const web::json::value info = getJson("classes/userInfoObject/" + user->userInfoObjectId);
        return info.has_integer_field("publishCount") ? info.at("publishCount").as_integer() : -1;
    }

    // What the service keeps equals what the preset held.
    void expectRecordHolds(const web::json::value& record, const Preset& preset) {
        EXPECT_EQ(record.at("name").as_string(), preset.name);
        EXPECT_EQ(record.at("description").as_string(), preset.description);
        EXPECT_EQ(record.at("previewCode").as_string(), preset.previewCode);
        EXPECT_EQ(record.at("effectID").as_integer(), preset.effectID);
        EXPECT_EQ(record.at("effectName").as_string(), preset.effectName);
        EXPECT_EQ(record.at("productID").as_integer(), preset.productID);
        EXPECT_EQ(record.at("instrumentId").as_integer(), preset.instrumentId);
        EXPECT_EQ(record.at("username").as_string(), preset.username);
        EXPECT_EQ(record.at("creatorName").as_string(), preset.creatorName);
        EXPECT_EQ(record.at("creatorID").as_string(), user->objectId);
        EXPECT_EQ(record.at("preset").as_string(),
                  "<preset name=\"" + preset.name + "\"><knob id=\"1\" value=\"64\"/></preset>");
        EXPECT_EQ(record.at("presetType").as_string(), "user");
        EXPECT_EQ(record.at("orvelVersion").as_string(), "0.6.0");
        EXPECT_EQ(record.at("likes_count").as_integer(), 0);
        EXPECT_FALSE(record.at("featured").as_bool());
        EXPECT_FALSE(record.at("factory").as_bool());
        EXPECT_EQ(record.at("artist").as_bool(), user->artist);
        EXPECT_EQ(record.at("userObject").at("objectId").as_string(), user->objectId);
        EXPECT_EQ(record.at("userInfoObject").at("objectId").as_string(), user->userInfoObjectId);
        EXPECT_EQ(record.at("presetFile").at("__type").as_string(), "File");
    }

    orvel::test::ScopedTempHome m_home;
    std::unique_ptr<Manager> manager;
    std::shared_ptr<SessionUser> user;
};

TEST_F(UploadAgainstService, APublicationCreatesThePublishedRecordAndRaisesTheCounter) {
    const int publishedBefore = publishedCountOnService();
    ASSERT_GE(publishedBefore, 0);
    const std::string name =
        "Upload test published " + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::unique_ptr<Preset> preset = newPreset(name);

    auto done = std::make_shared<std::promise<bool>>();
    manager->publishPresetAsync(preset.get(), [done](bool success) { done->set_value(success); });
    EXPECT_EQ(within(done->get_future()), std::optional<bool>(true));

    const web::json::value found =
        getJson("classes/presetPublished?where=" +
                Manager::urlEncode(web::json::value::object({
                                                                {"name", web::json::value::string(name)},
                                                            })
                                       .serialize()));
    ASSERT_TRUE(found.has_array_field("results"));
    ASSERT_EQ(found.at("results").size(), 1u);
    const web::json::value record = found.at("results").at(0);
    expectRecordHolds(record, *preset);
    EXPECT_EQ(preset->objectId, "") << "a publication leaves the preset's id alone";
    EXPECT_EQ(publishedCountOnService(), publishedBefore + 1);
    EXPECT_EQ(publishCountInInfo(), publishedBefore + 1) << "the counter was refreshed before done";

    // Put back: the record goes and the counter is recounted.
    sendAsUser("DELETE", "classes/presetPublished/" + record.at("objectId").as_string(), 200);
    EXPECT_EQ(resultOf(manager->sessionManager().updateUserPublishedCount()), std::optional<bool>(true));
    EXPECT_EQ(publishCountInInfo(), publishedBefore);
}

TEST_F(UploadAgainstService, SavingIntoTheLibraryKeepsThePresetAndItsFileOnTheService) {
    const std::unique_ptr<Preset> preset =
        newPreset("Upload test library " + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));

    EXPECT_EQ(resultOf(manager->uploadPreset(preset.get())), std::optional<Preset*>(preset.get()));
    ASSERT_FALSE(preset->objectId.empty());

    const web::json::value record = getJson("classes/userPedal/" + preset->objectId);
    ASSERT_TRUE(record.has_field("name"));
    expectRecordHolds(record, *preset);
    const std::string fileName = record.at("presetFile").at("name").as_string();
    EXPECT_NE(fileName.find("preset_Blue_Sky.pre"), std::string::npos) << fileName;
    // The stored file is the document itself, line feeds and tabs included.
    const HttpResult file = sendAsUser("GET", record.at("presetFile").at("url").as_string(), 200);
    EXPECT_EQ(file.body, preset->preset);

    sendAsUser("DELETE", "classes/userPedal/" + preset->objectId, 200);
}

}  // namespace
