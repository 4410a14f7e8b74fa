// Creating an account against a scripted service: the five requests in
// order, acting for the new user from the avatar upload on, their bodies
// (names and a password holding quotes and a backslash), and how a refused
// or lost request at each step ends the sign-up.

#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"

#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>
#include <wx/init.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using Reply = ScriptedHttpClient::Reply;

// The fixture's replies hand out these two ids, and the request lines below are built from them. A
// later step such as "PUT users/Nw7qX2" therefore matches only when the sign-up took the id from
// the reply it received.
const std::string kNewUserId = "Nw7qX2";
const std::string kNewInfoId = "Pq31Lk";
const std::string kCreatedAt = "2024-06-01T08:30:00.123Z";
// Each text comes twice: the wide form is passed to signup, the narrow one is its UTF-8 form and
// is what the request bodies must hold. A \x escape takes in every hex digit that follows it, so
// keep a character that is not a hex digit, such as the space here, after the last byte.
const std::wstring kNameWide = L"Zo\u00eb \"Q\"";
const std::string kName = "Zo\xc3\xab \"Q\"";
const std::wstring kSignupPasswordWide = L"a\"b\\c\u00e4 {";
const std::string kSignupPassword = "a\"b\\c\xc3\xa4 {";
const std::wstring kEmailWide = L"zo\u00eb@example.org";
const std::string kEmail = "zo\xc3\xab@example.org";

const std::string kSignup = "POST users";
// Built at start-up from the id above. Constants in one source file are initialised in the order
// they are written, so the ids must stay above the strings that use them.
const std::string kAvatar = "POST files/" + kNewUserId + "_img_profile_placeholder.png";
const std::string kInfoCreate = "POST classes/userInfoObject";
const std::string kJoinDate = "PUT classes/userInfoObject/" + kNewInfoId;
const std::string kUserLink = "PUT users/" + kNewUserId;
// The order matters beyond the success test: the failure tests expect a leading part of this list,
// and the avatar tests drop its second entry when there is no picture to send.
const std::vector<std::string> kAllSteps{kSignup, kAvatar, kInfoCreate, kJoinDate, kUserLink};

// The stored name differs from the requested one by its prefix. A photo field filled with the name
// that was asked for, instead of the one in the reply, would fail the test.
const std::string kAvatarName = "b1f0c9_" + kNewUserId + "_img_profile_placeholder.png";
const std::string kAvatarUrl = kBase + "files/app/" + kAvatarName;

const std::string kCreationFailed = "UserInfoObject creation failed\n";
const std::string kImageFailed = "Image upload failed";

// The creation time here is 08:29:59.000, while the info object's reply says 08:30:00.123. A join
// date taken from the wrong reply is noticed that way.
std::string signupReply(const std::string& objectId = kNewUserId) {
    // The id is pasted in without JSON escaping, so pass only text that needs none; "a/b" is fine.
    return R"({"objectId":")" + objectId + R"(","createdAt":"2024-06-01T08:29:59.000Z","sessionToken":")" + kToken +
           R"("})";
}

std::vector<char> fileBytes(const std::filesystem::path& path) {
    // Binary mode keeps line-end bytes as they are on each platform. A file that cannot be opened
    // gives an empty vector rather than an error, so callers must check the size.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the object's members appear in the body's text in this order. The
// JSON reader sorts members, so the order is read from the text itself.
testing::AssertionResult membersInOrder(const std::string& body, const std::vector<std::string>& names) {
    std::size_t last = 0;
    for (const std::string& name : names) {
        // The closing quote and colon are part of the search, so "artist" does not match
        // "artistLink". Each search starts at the front of the text: in {"a":1,"b":2} the names a,
        // b are found at 1 and 7 and pass, while b, a gives 7 and then 1 and fails.
        const std::size_t at = body.find("\"" + name + "\":");
        if (at == std::string::npos || at < last) {
            return testing::AssertionFailure() << "\"" << name << "\" is missing or out of order in " << body;
        }
        last = at;
    }
    return testing::AssertionSuccess();
}

// These fifteen members are expected with or without an avatar. The photo is left out because it
// depends on the upload; tests check it apart and count sixteen members when it is there.
const std::vector<std::string> kInfoMembers{
    "artist",       "bandName",  "description", "firstName", "lastName", "orvelVersion", "presetCount", "downloadCount",
    "publishCount", "likeCount", "ninja",       "username",  "email",    "artistLink",   "socialLinks"};

// SetUp scripts a successful reply for each of the five steps, so a test only has to replace the
// reply it is about and call signUp().
class Signup : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the toolkit.
        ASSERT_TRUE(m_toolkit.IsOk());
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        service.on(kSignup, Reply::answer(201, signupReply()));
        // This is a handler and not a fixed reply because it must look at the token store while
        // the upload is being made. Reading the store after the sign-up would not show whether the
        // token was saved before or after this request.
        service.on(kAvatar, [this](const HttpRequest&) {
            {
                std::lock_guard<std::mutex> lock(m_seenLock);
                m_storedAtAvatar = store->read(kBase);
            }
            return Reply::answer(201, R"({"url":")" + kAvatarUrl + R"(","name":")" + kAvatarName + R"("})");
        });
        service.on(kInfoCreate,
                   Reply::answer(201, R"({"objectId":")" + kNewInfoId + R"(","createdAt":")" + kCreatedAt + R"("})"));
        service.on(kJoinDate, Reply::answer(200, R"({"updatedAt":"2024-06-01T08:30:00.456Z"})"));
        service.on(kUserLink, Reply::answer(200, R"({"updatedAt":"2024-06-01T08:30:00.789Z"})"));
    }

    void TearDown() override {
        SessionFixture::TearDown();
        orvel::setResourceFolderOverride("");
        // Being in TearDown, this check covers every test built on the fixture, the refused and
        // cut-off sign-ups included.
        for (const std::string& line : lines.all()) {
            EXPECT_EQ(line.find(kSignupPassword), std::string::npos) << "a diagnostic line carries the password";
        }
    }

    // Signs up, waits for the outcome and shuts the manager down, which
    // joins the sign-up's thread: every call of done has been made by then.
    std::vector<std::string> signUp() {
        SessionOutcome outcome;
        manager->signup(kNameWide, kSignupPasswordWide, kEmailWide, outcome.done());
        // EXPECT is needed because ASSERT cannot be used in a function that returns a value. It
        // also lets shutdown run after a timeout, while outcome still exists. Since the events are
        // read after shutdown, a second call of done would show up in the list.
        EXPECT_TRUE(outcome.waitEvents(1)) << "the sign-up did not end";
        manager->shutdown();
        return outcome.events();
    }

    HttpRequest request(const std::string& methodAndTarget) const {
        // A request that was never sent gives an empty one, so the comparisons in the test fail
        // with a message instead of reading an empty optional.
        return firstSent(methodAndTarget).value_or(HttpRequest{});
    }
    web::json::value body(const std::string& methodAndTarget) const {
        return web::json::value::parse(request(methodAndTarget).body);
    }
    std::optional<std::string> storedAtAvatar() {
        // Takes the same lock as the avatar handler and returns a copy. The result is empty both
        // when no avatar was requested and when the store held no token at that moment.
        std::lock_guard<std::mutex> lock(m_seenLock);
        return m_storedAtAvatar;
    }

private:
    // The resource folder is found through the toolkit's standard paths,
    // which want an application object, as the program has.
    wxInitializer m_toolkit;
    std::mutex m_seenLock;
    std::optional<std::string> m_storedAtAvatar;
};

TEST_F(Signup, CreatesTheAccountAndItsFirstProfileActingForTheNewUser) {
    EXPECT_EQ(signUp(), std::vector<std::string>{"done(true)"});
    EXPECT_EQ(sent(), kAllSteps);
    EXPECT_EQ(store->read(kBase), kToken);
    EXPECT_EQ(storedAtAvatar(), kToken) << "the token must be saved before the avatar upload";

    // The account itself, sent without any session.
    const HttpRequest account = request(kSignup);
    EXPECT_EQ(account.contentType, "application/json");
    EXPECT_EQ(headerOf(account, "X-Parse-Session-Token"), "<none>");
    const web::json::value accountBody = body(kSignup);
    // The exact size rules out extra members, which the checks by name would not notice.
    EXPECT_EQ(accountBody.size(), 3u);
    EXPECT_EQ(accountBody.at("username").as_string(), kName);
    // The body has been parsed, so this holds only if the quote and the backslash were escaped
    // when it was written.
    EXPECT_EQ(accountBody.at("password").as_string(), kSignupPassword);
    EXPECT_EQ(accountBody.at("email").as_string(), kEmail);
    EXPECT_TRUE(membersInOrder(account.body, {"username", "password", "email"}));

    // Every later request acts for the new user, and none holds a master key.
    for (const std::string& step : {kAvatar, kInfoCreate, kJoinDate, kUserLink}) {
        const HttpRequest sentStep = request(step);
        EXPECT_EQ(headerOf(sentStep, "X-Parse-Session-Token"), kToken) << step;
        EXPECT_EQ(headerOf(sentStep, "X-Parse-Application-Id"), "app") << step;
        EXPECT_EQ(headerOf(sentStep, "X-Parse-Master-Key"), "<none>") << step;
        EXPECT_EQ(sentStep.contentType, step == kAvatar ? "image/png" : "application/json") << step;
    }

    // The avatar is the placeholder picture, unchanged.
    const HttpRequest avatar = request(kAvatar);
    EXPECT_EQ(headerOf(avatar, "accept"), "application/json");
    const std::vector<char> picture =
        fileBytes(std::filesystem::path(ORVEL_SOURCE_RESOURCES) / "img_profile_placeholder.png");
    // Must stop the test here: the next line reads eight bytes from the picture, whatever its
    // size.
    ASSERT_GT(picture.size(), 8u);
    EXPECT_EQ(std::string(picture.data(), 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(avatar.body, std::string(picture.begin(), picture.end()));

    // The info object: empty fields, zero counters, the uploaded photo.
    const std::string infoText = request(kInfoCreate).body;
    EXPECT_TRUE(membersInOrder(infoText, kInfoMembers));
    // The photo belongs between orvelVersion and presetCount. If it were missing, find would
    // return npos, the largest value, and the second comparison would fail.
    EXPECT_LT(infoText.find("\"orvelVersion\":"), infoText.find("\"photo\":"));
    EXPECT_LT(infoText.find("\"photo\":"), infoText.find("\"presetCount\":"));
    const web::json::value info = body(kInfoCreate);
    EXPECT_EQ(info.size(), kInfoMembers.size() + 1);
    EXPECT_FALSE(info.at("artist").as_bool());
    EXPECT_FALSE(info.at("ninja").as_bool());
    for (const char* text : {"bandName", "description", "firstName", "lastName", "orvelVersion", "artistLink"}) {
        EXPECT_EQ(info.at(text).as_string(), "") << text;
    }
    for (const char* counter : {"presetCount", "downloadCount", "publishCount", "likeCount"}) {
        EXPECT_EQ(info.at(counter).as_integer(), 0) << counter;
    }
    EXPECT_EQ(info.at("username").as_string(), kName);
    EXPECT_EQ(info.at("email").as_string(), kEmail);
    const web::json::value& links = info.at("socialLinks");
    EXPECT_EQ(links.size(), 3u);
    for (const char* site : {"youtube", "facebook", "twitter"}) {
        EXPECT_EQ(links.at(site).as_string(), "") << site;
    }
    const web::json::value& photo = info.at("photo");
    EXPECT_EQ(photo.size(), 3u);
    EXPECT_EQ(photo.at("__type").as_string(), "File");
    EXPECT_EQ(photo.at("name").as_string(), kAvatarName);
    EXPECT_EQ(photo.at("url").as_string(), kAvatarUrl);

    // The join date is the creation time exactly as the service wrote it.
    const web::json::value joinDate = body(kJoinDate);
    EXPECT_EQ(joinDate.size(), 1u);
    EXPECT_EQ(joinDate.at("joinDate").at("__type").as_string(), "Date");
    // Compared as text, so a time that was parsed and written again without its milliseconds would
    // fail.
    EXPECT_EQ(joinDate.at("joinDate").at("iso").as_string(), kCreatedAt);

    const web::json::value link = body(kUserLink);
    EXPECT_EQ(link.size(), 1u);
    EXPECT_EQ(link.at("userInfoObject").at("__type").as_string(), "Pointer");
    EXPECT_EQ(link.at("userInfoObject").at("className").as_string(), "userInfoObject");
    EXPECT_EQ(link.at("userInfoObject").at("objectId").as_string(), kNewInfoId);

    // Only the avatar's file name is written, never a failure.
    EXPECT_EQ(lines.count(kAvatarName + "\n"), 1u);
    EXPECT_FALSE(lines.lineWith("failed"));
}

struct RefusedCase {
    std::string name;
    Reply reply;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class SignupRefused : public Signup, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SignupRefused, EndsFalseOnceSavesNothingAndSendsNothingMore) {
    // Takes the place of the successful reply from SetUp; the other four stay scripted, so a
    // sign-up that wrongly went on would show up in sent().
    service.on(kSignup, GetParam().reply);

    EXPECT_EQ(signUp(), std::vector<std::string>{"done(false)"});
    EXPECT_EQ(sent(), std::vector<std::string>{kSignup});
    EXPECT_EQ(store->read(kBase), std::nullopt);
    EXPECT_EQ(session().token(), std::nullopt);
}

// OkInsteadOfCreated carries a complete, usable body and differs from success only in its status,
// so it shows that 201 itself is required. The names become part of the test names and must be
// unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Replies, SignupRefused,
    ::testing::Values(RefusedCase{"NameTaken",
                                  Reply::answer(400,
                                                R"({"code":202,"error":"Account already exists for this username."})")},
                      RefusedCase{"NoConnection", Reply::failure(HttpFailure::cannotConnect)},
                      RefusedCase{"CutShort", Reply::cutBody()},
                      RefusedCase{"CreatedButNoJson", Reply::answer(201, "<html>Created</html>")},
                      RefusedCase{"CreatedWithoutToken", Reply::answer(201, R"({"objectId":")" + kNewUserId + R"("})")},
                      RefusedCase{"OkInsteadOfCreated", Reply::answer(200, signupReply())}),
    [](const auto& row) { return row.param.name; });

struct AvatarCase {
    std::string name;
    std::optional<Reply> reply;  // none: there is no placeholder picture to send
};

void PrintTo(const AvatarCase& row, std::ostream* out) { *out << row.name; }

class SignupAvatarFailure : public Signup, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(SignupAvatarFailure, TheProfileIsMadeWithoutAPhoto) {
    const AvatarCase& row = GetParam();
    if (row.reply) {
        service.on(kAvatar, *row.reply);
    } else {
        // The folder exists but holds no picture, so the upload has nothing to read and its
        // request is never made.
        const std::filesystem::path empty = home.path() / "no-resources";
        std::filesystem::create_directories(empty);
        orvel::setResourceFolderOverride(empty.string());
    }

    EXPECT_EQ(signUp(), std::vector<std::string>{"done(true)"});
    std::vector<std::string> expected = kAllSteps;
    if (!row.reply) {
        // The second entry is the avatar upload. With a scripted failure the request is still sent
        // and stays in the list.
        expected.erase(expected.begin() + 1);
    }
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(lines.count(kImageFailed), 1u);

    const std::string infoText = request(kInfoCreate).body;
    const web::json::value info = web::json::value::parse(infoText);
    EXPECT_FALSE(info.has_field("photo")) << infoText;
    EXPECT_EQ(info.size(), kInfoMembers.size());
    EXPECT_TRUE(membersInOrder(infoText, kInfoMembers));
    EXPECT_EQ(info.at("username").as_string(), kName);
}

// CreatedWithoutFile has the right status but neither a name nor a url, so there is nothing to
// build the photo from.
INSTANTIATE_TEST_SUITE_P(Replies, SignupAvatarFailure,
                         ::testing::Values(AvatarCase{"ServerError", Reply::answer(500, R"({"error":"boom"})")},
                                           AvatarCase{"TimedOut", Reply::failure(HttpFailure::timedOut)},
                                           AvatarCase{"CreatedWithoutFile", Reply::answer(201, "{}")},
                                           AvatarCase{"NoPlaceholderPicture", std::nullopt}),
                         [](const auto& row) { return row.param.name; });

struct ProfileCase {
    std::string name;
    std::string step;
    Reply reply;
    // True for the info object and join date steps, false for the user link, whose failure is not
    // reported with that line.
    bool creationFailedLine;
};

void PrintTo(const ProfileCase& row, std::ostream* out) { *out << row.name; }

class SignupProfileFailure : public Signup, public ::testing::WithParamInterface<ProfileCase> {};

TEST_P(SignupProfileFailure, StopsAtTheFailedStepAndEndsFalseOnce) {
    const ProfileCase& row = GetParam();
    service.on(row.step, row.reply);

    EXPECT_EQ(signUp(), std::vector<std::string>{"done(false)"});
    const auto failedStep = std::find(kAllSteps.begin(), kAllSteps.end(), row.step);
    // Everything up to and including the failed step is expected: for the join date, at index 3,
    // that is the first four requests. The step must be one of kAllSteps, or failedStep + 1 would
    // go past the end.
    EXPECT_EQ(sent(), std::vector<std::string>(kAllSteps.begin(), failedStep + 1));
    EXPECT_EQ(lines.count(kCreationFailed), row.creationFailedLine ? 1u : 0u);
    // Nothing of the account is undone: the new session stays.
    EXPECT_EQ(store->read(kBase), kToken);
}

// InfoIdNotPlain returns an id that would alter the path of the join date request, so the sign-up
// must end before sending it, just as if no id had come back.
INSTANTIATE_TEST_SUITE_P(
    Steps, SignupProfileFailure,
    ::testing::Values(
        ProfileCase{"InfoForbidden", kInfoCreate, Reply::answer(403, R"({"code":119,"error":"forbidden"})"), true},
        ProfileCase{"InfoNoConnection", kInfoCreate, Reply::failure(HttpFailure::cannotConnect), true},
        ProfileCase{"InfoCreatedWithoutId", kInfoCreate, Reply::answer(201, R"({"createdAt":"x"})"), true},
        ProfileCase{"InfoIdNotPlain", kInfoCreate, Reply::answer(201, R"({"objectId":"../x","createdAt":"x"})"), true},
        ProfileCase{"JoinDateRefused", kJoinDate, Reply::answer(400, R"({"code":111,"error":"invalid"})"), true},
        ProfileCase{"JoinDateTimedOut", kJoinDate, Reply::failure(HttpFailure::timedOut), true},
        ProfileCase{"LinkRefused", kUserLink, Reply::answer(400, R"({"code":111,"error":"invalid"})"), false},
        ProfileCase{"LinkCutShort", kUserLink, Reply::cutBody(), false}),
    [](const auto& row) { return row.param.name; });

TEST_F(Signup, AUserIdThatCannotGoIntoAPathEndsItAfterTheAccount) {
    // The reply is a success with a valid token; only the id is unusable. The avatar's target
    // would contain it, so not even the upload may be sent.
    service.on(kSignup, Reply::answer(201, signupReply("a/b")));

    EXPECT_EQ(signUp(), std::vector<std::string>{"done(false)"});
    EXPECT_EQ(sent(), std::vector<std::string>{kSignup});
}

TEST_F(Signup, AfterShutdownEndsFalseAtOnceAndSendsNothing) {
    manager->shutdown();
    SessionOutcome outcome;
    // Calls the manager directly because signUp() waits for an event. Here the events are read
    // without waiting, so done must have been called by the time signup returns.
    manager->signup(kNameWide, kSignupPasswordWide, kEmailWide, outcome.done());

    EXPECT_EQ(outcome.events(), std::vector<std::string>{"done(false)"});
    EXPECT_TRUE(sent().empty());
}

}  // namespace
