// Changing the user's own records on the tests' own instance of the
// service, through the real HTTP backend: editing, unpublishing (and the
// published counter that follows), deleting, saving another user's preset
// into the library, and writing a preset's file out of the cache.
//
// Every record made here is removed again and the user's counter is put
// back, so that the other suites find the seed as it was.

#include "ServiceUnderTest.h"
#include "cloud/HttpClient.h"
#include "cloud/PresetJson.h"
#include "cloud/PresetUploadService.h"
#include "cloud/SessionManager.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

web::json::value pointer(const std::string& className, const std::string& objectId) {
    web::json::value value = web::json::value::object(true);
    value["__type"] = web::json::value::string("Pointer");
    value["className"] = web::json::value::string(className);
    value["objectId"] = web::json::value::string(objectId);
    return value;
}

class RecordChangesAgainstService : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        installFileSessionStore(m_home.path());
        manager = managerOnService(m_home.path());
        account = seededAccount(0);
        user = logIn(*manager, account);
        ASSERT_NE(user, nullptr);
        publishCountBefore = publishCountOnService();
    }

    void TearDown() override {
        if (user != nullptr) {
            for (const auto& [className, objectId] : m_made) {
                const HttpResult removed = call("DELETE", "classes/" + className + "/" + objectId);
                EXPECT_TRUE(removed.status == 200 || removed.status == 404) << className << " " << removed.status;
            }
            if (publishCountOnService() != publishCountBefore) {
                web::json::value count = web::json::value::object(true);
                count["publishCount"] = web::json::value::number(publishCountBefore);
                EXPECT_EQ(call("PUT", "classes/userInfoObject/" + user->userInfoObjectId, count).status, 200u);
            }
        }
        manager.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // A request of the logged-in user's, answered.
    HttpResult call(const std::string& method, const std::string& target,
                    const std::optional<web::json::value>& body = std::nullopt) {
        HttpRequest request = manager->makeParseRequest(method);
        request.target = target;
        if (body) {
            request.contentType = "application/json";
            request.body = body->serialize();
        }
        const HttpResult result = manager->send(request).get();
        EXPECT_TRUE(result.answered()) << result.failureText;
        return result;
    }

    // The row as JSON; null when the service has none.
    web::json::value row(const std::string& target) {
        const HttpResult reply = call("GET", target);
        return reply.status == 200 ? web::json::value::parse(reply.body) : web::json::value::null();
    }

    int publishCountOnService() {
        const web::json::value info = row("classes/userInfoObject/" + user->userInfoObjectId);
        return info.has_integer_field("publishCount") ? info.at("publishCount").as_integer() : -1;
    }

    int publishedRecordsOnService() {
        const web::json::value counted =
            row("classes/presetPublished?where=" + Manager::urlEncode(R"({"creatorID":")" + user->objectId + R"("})") +
                "&count=1&limit=0");
        return counted.has_integer_field("count") ? counted.at("count").as_integer() : -1;
    }

    // A record of the user's, made directly; removed at the end.
    Preset makeRecord(const std::string& className, const std::string& name) {
        web::json::value body = web::json::value::object(true);
        body["name"] = web::json::value::string(name);
        body["description"] = web::json::value::string("Made by a test");
        body["previewCode"] = web::json::value::string("");
        body["productID"] = web::json::value::number(251);
        body["instrumentId"] = web::json::value::number(1);
        body["creatorID"] = web::json::value::string(user->objectId);
        body["creatorName"] = web::json::value::string(user->username);
        body["username"] = web::json::value::string(user->username);
        body["likes_count"] = web::json::value::number(0);
        body["featured"] = web::json::value::boolean(false);
        body["presetType"] = web::json::value::string("user");
        body["userObject"] = pointer("_User", user->objectId);
        body["userInfoObject"] = pointer("userInfoObject", user->userInfoObjectId);
        const HttpResult created = call("POST", "classes/" + className, body);
        EXPECT_EQ(created.status, 201u);
        const std::optional<orvel::cloud::CreatedObject> object = orvel::cloud::readCreatedObject(created.body);
        Preset preset;
        if (object) {
            removeAtEnd(className, object->objectId);
            preset.objectId = object->objectId;
        } else {
            ADD_FAILURE() << "no record was made in " << className;
        }
        preset.creatorID = user->objectId;
        preset.name = name;
        preset.productID = 251;
        preset.instrumentId = 1;
        return preset;
    }

    void removeAtEnd(const std::string& className, const std::string& objectId) {
        m_made.emplace_back(className, objectId);
    }

    bool updated(Preset& preset, bool publish) {
        auto done = std::make_shared<std::promise<bool>>();
        manager->updatePreset(&preset, publish, [done](bool ok) { done->set_value(ok); });
        return within(done->get_future()) == true;
    }

    // A published preset of the seed's other user, as the lists read it.
    Preset* publishedPresetOf(std::size_t accountIndex) {
        const std::string where = R"({"creatorID":")" + seededAccount(accountIndex).userId + R"("})";
        const web::json::value page =
            row("classes/presetPublished?where=" + Manager::urlEncode(where) + "&limit=1&order=createdAt");
        if (!page.has_array_field("results") || page.at("results").size() == 0) {
            return nullptr;
        }
        return orvel::cloud::parsePresetText(manager->presetRegistry(), page.at("results").at(0).serialize());
    }

    orvel::test::ScopedTempHome m_home;
    std::unique_ptr<Manager> manager;
    orvel::cloud::test::SeededAccount account;
    std::shared_ptr<SessionUser> user;
    int publishCountBefore = -1;

private:
    std::vector<std::pair<std::string, std::string>> m_made;
};

TEST_F(RecordChangesAgainstService, EditedRecordsShowTheNewTextsAndNumbers) {
    Preset published = makeRecord("presetPublished", "Edit Me Published");
    Preset kept = makeRecord("userPedal", "Edit Me Kept");
    for (auto [preset, publish] : {std::pair{&published, true}, std::pair{&kept, false}}) {
        SCOPED_TRACE(publish ? "published" : "library");
        preset->name = "Edited \"quoted\" \\ name";
        preset->description = "two\nlines\tand a tab";
        preset->previewCode = "<p class=\"x\">sound</p>";
        preset->instrumentId = 0;
        preset->productID = 250;
        ASSERT_TRUE(updated(*preset, publish));
        const web::json::value stored =
            row(std::string("classes/") + (publish ? "presetPublished/" : "userPedal/") + preset->objectId);
        ASSERT_TRUE(stored.is_object());
        EXPECT_EQ(stored.at("name").as_string(), preset->name);
        EXPECT_EQ(stored.at("description").as_string(), preset->description);
        EXPECT_EQ(stored.at("previewCode").as_string(), preset->previewCode);
        EXPECT_EQ(stored.at("instrumentId").as_integer(), 0);
        EXPECT_EQ(stored.at("productID").as_integer(), 250);
    }
}

TEST_F(RecordChangesAgainstService, UnpublishingRemovesTheRecordAndRecountsThenDeletingEmptiesTheLibrarySlot) {
    Preset published = makeRecord("presetPublished", "Withdraw Me");
    Preset kept = makeRecord("userPedal", "Delete Me");
    const int recordsWithIt = publishedRecordsOnService();
    ASSERT_GE(recordsWithIt, 1);

    EXPECT_EQ(resultOf(manager->unpublishPreset(&published)), std::optional<bool>(true));
    EXPECT_TRUE(row("classes/presetPublished/" + published.objectId).is_null());
    EXPECT_EQ(publishedRecordsOnService(), recordsWithIt - 1);
    EXPECT_EQ(publishCountOnService(), recordsWithIt - 1);
    // Already gone: still done.
    EXPECT_EQ(resultOf(manager->unpublishPreset(&published)), std::optional<bool>(true));

    EXPECT_EQ(resultOf(manager->deleteUploadedPreset(&kept)), std::optional<bool>(true));
    EXPECT_TRUE(row("classes/userPedal/" + kept.objectId).is_null());
    // Already gone: a delete only counts when it deleted.
    EXPECT_EQ(resultOf(manager->deleteUploadedPreset(&kept)), std::optional<bool>(false));
}

TEST_F(RecordChangesAgainstService, ABurnWritesOutTheFileTheServiceStores) {
    Preset* const preset = publishedPresetOf(1);
    ASSERT_NE(preset, nullptr);
    ASSERT_NE(preset->presetFile, nullptr);
    HttpRequest download = manager->makeServiceRequest("GET");
    download.target = preset->presetFile->url;
    const HttpResult stored = manager->send(download).get();
    ASSERT_EQ(stored.status, 200u) << stored.failureText;

    auto burnt = std::make_shared<std::promise<std::optional<std::string>>>();
    manager->burnPresetAsync(preset, [burnt](std::optional<std::string> path) { burnt->set_value(path); });
    const std::optional<std::optional<std::string>> path = within(burnt->get_future());
    ASSERT_TRUE(path);
    ASSERT_TRUE(*path);
    EXPECT_EQ(fileText(**path), stored.body);
}

// Needs the library upload of the upload service.
TEST_F(RecordChangesAgainstService, AnotherUsersPresetSavedToTheLibraryBecomesARecordOfTheUser) {
    Preset* const theirs = publishedPresetOf(1);
    ASSERT_NE(theirs, nullptr);
    auto saved = std::make_shared<std::promise<Preset*>>();
    manager->savePresetToLibrary(theirs, [saved](Preset* copy) { saved->set_value(copy); });
    const std::optional<Preset*> copy = within(saved->get_future());
    ASSERT_TRUE(copy);
    ASSERT_NE(*copy, nullptr);
    removeAtEnd("userPedal", (*copy)->objectId);

    const web::json::value stored = row("classes/userPedal/" + (*copy)->objectId);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.at("creatorID").as_string(), user->objectId);
    EXPECT_EQ(stored.at("creatorName").as_string(), account.username);
    EXPECT_EQ(stored.at("name").as_string(), theirs->name);
    EXPECT_EQ(stored.at("productID").as_integer(), theirs->productID);
    EXPECT_EQ(stored.at("likes_count").as_integer(), 0);
    EXPECT_FALSE(stored.at("featured").as_bool());
    EXPECT_EQ((*copy)->presetFile, theirs->presetFile);
}

}  // namespace
