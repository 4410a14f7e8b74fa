// The logged-in user's records as the readers fill them from the service's
// replies: the user record of a login, the info object read fresh and read
// again over a record others share, and the two values the session flows
// pick out of a reply (the token and the user of a session check).
//
// Token values are compared without printing them: no test output carries a
// session token.

#include "cloud/JsonLimits.h"
#include "cloud/SessionJsonValue.h"
#include "cloud/SessionRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::parseSessionUser;
using orvel::cloud::parseSessionUserInfo;
using orvel::cloud::parseSessionUserInfoText;
using orvel::cloud::parseSessionUserText;
using orvel::cloud::sessionMeUserId;
using orvel::cloud::sessionTokenOf;
using WebPresetManager::File;

const std::string kTooDeep =
    std::string(orvel::cloud::kMaxJsonNesting, '[') + std::string(orvel::cloud::kMaxJsonNesting, ']');
const std::string kTooBig = std::string(1024 * 1024, ' ');

// A login reply: the _User object with its session token and the fields no
// record keeps.
const char* const kLoginReply = R"({
    "objectId": "UsrSky0001",
    "username": "bluesky",
    "email": "blue@example.com",
    "emailVerified": true,
    "publishCount": 12,
    "lastName": "Sky",
    "firstName": "Blue",
    "description": "Chorus on everything",
    "bandName": "The Clouds",
    "artist": true,
    "userInfoObject": {"__type": "Pointer", "className": "userInfoObject", "objectId": "Inf0Sky001"},
    "createdAt": "2021-03-04T05:06:07.890Z",
    "updatedAt": "2021-03-05T10:00:00.000Z",
    "ACL": {"*": {"read": true}, "UsrSky0001": {"read": true, "write": true}},
    "sessionToken": "r:0123456789abcdef0123456789abcdef"
})";

const char* const kInfoObject = R"({
    "objectId": "Inf0Sky001",
    "artistLink": "https://media.example.com/bluesky",
    "lastName": "Sky",
    "orvelVersion": "0.6.0",
    "firstName": "Blue",
    "ninja": true,
    "description": "Chorus on everything",
    "username": "bluesky",
    "bandName": "The Clouds",
    "artist": true,
    "publishCount": 12,
    "liked_presets": ["Xk3pQ9aLm2", "Ab1", "Zz9"],
    "photo": {"__type": "File", "name": "UsrSky0001_img.png", "url": "http://127.0.0.1:1337/files/UsrSky0001_img.png"},
    "presetCount": 4,
    "downloadCount": 99,
    "likeCount": 3,
    "socialLinks": {"youtube": "", "facebook": "", "twitter": ""},
    "joinDate": {"__type": "Date", "iso": "2021-03-04T05:06:07.890Z"}
})";

TEST(SessionUser, ALoginReplyFillsEveryField) {
    const std::shared_ptr<SessionUser> user = parseSessionUserText(kLoginReply);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->objectId, "UsrSky0001");
    EXPECT_EQ(user->username, "bluesky");
    EXPECT_EQ(user->email, "blue@example.com");
    EXPECT_TRUE(user->emailVerified);
    EXPECT_EQ(user->publishCount, 12);
    EXPECT_EQ(user->lastName, "Sky");
    EXPECT_EQ(user->firstName, "Blue");
    EXPECT_EQ(user->description, "Chorus on everything");
    EXPECT_EQ(user->bandName, "The Clouds");
    EXPECT_TRUE(user->artist);
    EXPECT_EQ(user->userInfoObjectId, "Inf0Sky001");
    // The info object comes with a request of its own.
    EXPECT_EQ(user->info, nullptr);
}

TEST(SessionUser, FieldsReadAsTheirOwn) {
    struct Case {
        const char* what;
        const char* json;
        std::function<void(const SessionUser&)> check;
    };
    const Case cases[] = {
        {"an empty object is all empty", "{}",
         [](const SessionUser& u) {
             EXPECT_EQ(u.objectId, "");
             EXPECT_EQ(u.username, "");
             EXPECT_EQ(u.email, "");
             EXPECT_FALSE(u.emailVerified);
             EXPECT_EQ(u.publishCount, 0);
             EXPECT_EQ(u.lastName, "");
             EXPECT_EQ(u.firstName, "");
             EXPECT_EQ(u.description, "");
             EXPECT_EQ(u.bandName, "");
             EXPECT_FALSE(u.artist);
             EXPECT_EQ(u.userInfoObjectId, "");
             EXPECT_EQ(u.info, nullptr);
         }},
        {"first and last name do not swap", R"({"firstName":"Ada","lastName":"Lovelace"})",
         [](const SessionUser& u) {
             EXPECT_EQ(u.firstName, "Ada");
             EXPECT_EQ(u.lastName, "Lovelace");
         }},
        {"the user's own objectId is not the info object's",
         R"({"objectId":"U1","userInfoObject":{"__type":"Pointer","objectId":"I1"}})",
         [](const SessionUser& u) {
             EXPECT_EQ(u.objectId, "U1");
             EXPECT_EQ(u.userInfoObjectId, "I1");
         }},
        {"a pointer without its id points nowhere", R"({"userInfoObject":{"__type":"Pointer"}})",
         [](const SessionUser& u) { EXPECT_EQ(u.userInfoObjectId, ""); }},
        {"the int range's bottom", R"({"publishCount":-2147483648})",
         [](const SessionUser& u) { EXPECT_EQ(u.publishCount, -2147483648LL); }},
        {"the int range's top", R"({"publishCount":2147483647})",
         [](const SessionUser& u) { EXPECT_EQ(u.publishCount, 2147483647); }},
        {"escapes and UTF-8 come through as UTF-8", "{\"bandName\":\"\\u00e9t\\u00e9 l\xC3\xA4uft\"}",
         [](const SessionUser& u) { EXPECT_EQ(u.bandName, "\xC3\xA9t\xC3\xA9 l\xC3\xA4uft"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<SessionUser> user = parseSessionUserText(c.json);
        ASSERT_NE(user, nullptr);
        c.check(*user);
    }
}

// A half-read user would log in with the wrong info object or counters: any
// field of the wrong type, and any text that is no object, gives no user.
TEST(SessionUser, UnreadableRepliesGiveNoUser) {
    struct Case {
        const char* what;
        std::string json;
    };
    const Case cases[] = {
        {"a number as username", R"({"username":5})"},
        {"a null email", R"({"email":null})"},
        {"a text as emailVerified", R"({"emailVerified":"true"})"},
        {"a number as artist", R"({"artist":1})"},
        {"a text as publishCount", R"({"publishCount":"12"})"},
        {"a publishCount beyond int", R"({"publishCount":2147483648})"},
        {"a publishCount as huge real", R"({"publishCount":1e300})"},
        {"a text as userInfoObject", R"({"userInfoObject":"Inf0Sky001"})"},
        {"a null userInfoObject", R"({"userInfoObject":null})"},
        {"a number as the pointer's id", R"({"userInfoObject":{"objectId":7}})"},
        {"a wrong field after good ones", R"({"objectId":"U1","username":"u","bandName":[]})"},
        {"an array", R"([{"objectId":"U1"}])"},
        {"a text", R"("U1")"},
        {"broken JSON", R"({"objectId":"U1")"},
        {"empty text", ""},
        {"nested too deep", R"({"objectId":"U1","x":)" + kTooDeep + "}"},
        {"too large", R"({"objectId":"U1"})" + kTooBig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseSessionUserText(c.json), nullptr);
    }
    EXPECT_EQ(parseSessionUser(web::json::value::array()), nullptr);
    EXPECT_EQ(parseSessionUser(web::json::value::null()), nullptr);
}

TEST(SessionUserInfo, AFullObjectFillsAFreshRecord) {
    SessionUserInfo info;
    ASSERT_TRUE(parseSessionUserInfoText(kInfoObject, &info));
    EXPECT_EQ(info.objectId, "Inf0Sky001");
    EXPECT_EQ(info.artistLink, "https://media.example.com/bluesky");
    EXPECT_EQ(info.lastName, "Sky");
    EXPECT_EQ(info.orvelVersion, "0.6.0");
    EXPECT_EQ(info.firstName, "Blue");
    EXPECT_TRUE(info.ninja);
    EXPECT_EQ(info.description, "Chorus on everything");
    EXPECT_EQ(info.username, "bluesky");
    EXPECT_EQ(info.bandName, "The Clouds");
    EXPECT_TRUE(info.artist);
    EXPECT_EQ(info.publishCount, 12);
    EXPECT_EQ(info.uploadedCount, 0);
    EXPECT_EQ(info.liked_presets, (std::vector<std::string>{"Xk3pQ9aLm2", "Ab1", "Zz9"}));
    ASSERT_NE(info.photo, nullptr);
    EXPECT_EQ(info.photo->name, "UsrSky0001_img.png");
    EXPECT_EQ(info.photo->url, "http://127.0.0.1:1337/files/UsrSky0001_img.png");
    EXPECT_EQ(info.photo->localPath, "");
}

// A record the session has read once and shares, re-read from a reply.
class SessionUserInfoReread : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(parseSessionUserInfoText(kInfoObject, &info));
        info.uploadedCount = 5;
        oldPhoto = info.photo;
        oldPhoto->localPath = "/cache/UsrSky0001_img.png";
    }

    void expectUnchanged() const {
        EXPECT_EQ(info.objectId, "Inf0Sky001");
        EXPECT_EQ(info.artistLink, "https://media.example.com/bluesky");
        EXPECT_EQ(info.lastName, "Sky");
        EXPECT_EQ(info.orvelVersion, "0.6.0");
        EXPECT_EQ(info.firstName, "Blue");
        EXPECT_TRUE(info.ninja);
        EXPECT_EQ(info.description, "Chorus on everything");
        EXPECT_EQ(info.username, "bluesky");
        EXPECT_EQ(info.bandName, "The Clouds");
        EXPECT_TRUE(info.artist);
        EXPECT_EQ(info.publishCount, 12);
        EXPECT_EQ(info.uploadedCount, 5);
        EXPECT_EQ(info.liked_presets, (std::vector<std::string>{"Xk3pQ9aLm2", "Ab1", "Zz9"}));
        EXPECT_EQ(info.photo, oldPhoto);
        EXPECT_EQ(oldPhoto->url, "http://127.0.0.1:1337/files/UsrSky0001_img.png");
        EXPECT_EQ(oldPhoto->localPath, "/cache/UsrSky0001_img.png");
    }

    SessionUserInfo info;
    std::shared_ptr<File> oldPhoto;
};

TEST_F(SessionUserInfoReread, OnlyKeysPresentChangeFields) {
    ASSERT_TRUE(parseSessionUserInfoText(R"({"firstName":"Ada","ninja":false,"publishCount":13})", &info));
    EXPECT_EQ(info.firstName, "Ada");
    EXPECT_EQ(info.lastName, "Sky");
    EXPECT_FALSE(info.ninja);
    EXPECT_EQ(info.publishCount, 13);
    EXPECT_EQ(info.uploadedCount, 5);
    EXPECT_EQ(info.bandName, "The Clouds");
    EXPECT_EQ(info.liked_presets.size(), 3u);
    // No "photo" in the reply keeps the picture the record had.
    EXPECT_EQ(info.photo, oldPhoto);
}

TEST_F(SessionUserInfoReread, LikedPresetsAreReplacedNotAppended) {
    ASSERT_TRUE(parseSessionUserInfoText(R"({"liked_presets":["Zz9","New1"]})", &info));
    EXPECT_EQ(info.liked_presets, (std::vector<std::string>{"Zz9", "New1"}));

    ASSERT_TRUE(parseSessionUserInfoText(R"({"liked_presets":[]})", &info));
    EXPECT_TRUE(info.liked_presets.empty());
}

TEST_F(SessionUserInfoReread, ANewPhotoIsANewFileAndTheOldOneStaysAsItWas) {
    ASSERT_TRUE(
        parseSessionUserInfoText(R"({"photo":{"__type":"File","name":"new.png","url":"http://h/new.png"}})", &info));
    ASSERT_NE(info.photo, nullptr);
    EXPECT_NE(info.photo, oldPhoto);
    EXPECT_EQ(info.photo->name, "new.png");
    EXPECT_EQ(info.photo->url, "http://h/new.png");
    EXPECT_EQ(info.photo->localPath, "");
    EXPECT_EQ(oldPhoto->name, "UsrSky0001_img.png");
    EXPECT_EQ(oldPhoto->localPath, "/cache/UsrSky0001_img.png");
}

// A shared record is either updated from the whole reply or not at all: the
// wrong field may come after good ones, or inside the list or the photo.
TEST_F(SessionUserInfoReread, AnUnreadableReplyLeavesTheRecordUntouched) {
    struct Case {
        const char* what;
        std::string json;
    };
    const Case cases[] = {
        {"a number as firstName", R"({"lastName":"Changed","firstName":1})"},
        {"a text as ninja", R"({"firstName":"Changed","ninja":"yes"})"},
        {"a number as artist", R"({"artist":0})"},
        {"a real beyond int as publishCount", R"({"publishCount":3e10})"},
        {"a text as publishCount", R"({"publishCount":"13"})"},
        {"a number in liked_presets", R"({"liked_presets":["New1","New2",3]})"},
        {"an object as liked_presets", R"({"liked_presets":{"0":"New1"}})"},
        {"a null liked_presets", R"({"liked_presets":null})"},
        {"a text as photo", R"({"photo":"new.png"})"},
        {"a photo without url", R"({"firstName":"Changed","photo":{"name":"new.png"}})"},
        {"a photo with a number as name", R"({"photo":{"name":1,"url":"http://h/new.png"}})"},
        {"a wrong field after a good photo",
         R"({"photo":{"name":"new.png","url":"http://h/new.png"},"liked_presets":[],"bandName":false})"},
        {"an array", R"([{"firstName":"Changed"}])"},
        {"broken JSON", R"({"firstName":"Changed")"},
        {"nested too deep", R"({"firstName":"Changed","x":)" + kTooDeep + "}"},
        {"too large", R"({"firstName":"Changed"})" + kTooBig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseSessionUserInfoText(c.json, &info));
        expectUnchanged();
    }
}

TEST(SessionUserInfo, NoRecordToFillIsRefused) {
    EXPECT_FALSE(parseSessionUserInfoText(kInfoObject, nullptr));
    EXPECT_FALSE(parseSessionUserInfo(web::json::value::parse(kInfoObject), nullptr));
}

// The token is compared, never printed.
::testing::AssertionResult sameToken(const std::optional<std::string>& actual,
                                     const std::optional<std::string>& expected) {
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << (actual ? "a token other than the expected one" : "no token")
                                         << (expected ? " (a token expected)" : " (none expected)");
}

TEST(SessionReplies, TheLoginReplysToken) {
    struct Case {
        const char* what;
        std::string json;
        std::optional<std::string> token;
    };
    const Case cases[] = {
        {"a full login reply", kLoginReply, "r:0123456789abcdef0123456789abcdef"},
        {"an empty token is still one", R"({"objectId":"U1","sessionToken":""})", ""},
        {"no token", R"({"objectId":"U1"})", std::nullopt},
        {"a number as token", R"({"sessionToken":12345})", std::nullopt},
        {"a null token", R"({"sessionToken":null})", std::nullopt},
        {"an object as token", R"({"sessionToken":{"value":"t"}})", std::nullopt},
        {"an error reply", R"({"code":101,"error":"Invalid username/password."})", std::nullopt},
        {"an array", R"([{"sessionToken":"t"}])", std::nullopt},
        {"broken JSON", R"({"sessionToken":"t")", std::nullopt},
        {"empty text", "", std::nullopt},
        {"nested too deep", R"({"sessionToken":"t","x":)" + kTooDeep + "}", std::nullopt},
        {"too large", R"({"sessionToken":"t"})" + kTooBig, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(sameToken(sessionTokenOf(c.json), c.token));
    }
}

TEST(SessionReplies, TheSessionCheckReplysUser) {
    struct Case {
        const char* what;
        std::string json;
        std::optional<std::string> userId;
    };
    const Case cases[] = {
        {"a session with its user",
         R"({"objectId":"Ses1","sessionToken":"r:abc","user":{"__type":"Pointer","className":"_User","objectId":"U1"},
             "createdWith":{"action":"login"},"restricted":false,"expiresAt":{"__type":"Date","iso":"2031-01-01T00:00:00.000Z"}})",
         "U1"},
        {"the session's own objectId is not the user's", R"({"objectId":"Ses1","user":{}})", std::nullopt},
        {"no user", R"({"objectId":"Ses1","sessionToken":"r:abc"})", std::nullopt},
        {"a null user", R"({"user":null})", std::nullopt},
        {"a text as user", R"({"user":"U1"})", std::nullopt},
        {"a number as the user's id", R"({"user":{"objectId":1}})", std::nullopt},
        {"an array", R"([{"user":{"objectId":"U1"}}])", std::nullopt},
        {"broken JSON", R"({"user":{"objectId":"U1"})", std::nullopt},
        {"nested too deep", R"({"user":{"objectId":"U1"},"x":)" + kTooDeep + "}", std::nullopt},
        {"too large", R"({"user":{"objectId":"U1"}})" + kTooBig, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sessionMeUserId(c.json), c.userId);
    }
}

}  // namespace
