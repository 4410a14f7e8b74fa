// Publishing a preset and saving it into the library with a scripted
// service: the file's target, the record's body, what every kind of answer
// makes of a publication and of a library upload, the order of publications,
// cancellation and the end of the client.

#include "cloud/PresetUploadService.h"

#include "cloud/CloudRecords.h"
#include "cloud/WebPresetManager.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"
#include "support/TempHome.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpFailure;
using orvel::cloud::HttpRequest;
using orvel::cloud::UploadedFile;
using Reply = ScriptedHttpClient::Reply;
using WebPresetManager::Manager;
using WebPresetManager::Preset;
using Strings = std::vector<std::string>;

const std::string kFileUpload = "POST files/preset_" + kUserName + ".pre";
const std::string kPublishedCreate = "POST classes/presetPublished";
const std::string kLibraryCreate = "POST classes/userPedal";
const std::string kCountPublished = countQuery("presetPublished");
const std::string kWritePublished = "PUT classes/userInfoObject/" + kInfoId;
const std::string kFileReply =
    R"({"name":"f3a_preset_ana.lima.pre","url":"http://files.test/parse/files/app/f3a_preset_ana.lima.pre"})";
const std::string kCreatedReply = R"({"objectId":"Rec42","createdAt":"2024-05-01T10:00:00.000Z"})";
const UploadedFile kFile{"f3a_preset_ana.lima.pre", "http://files.test/parse/files/app/f3a_preset_ana.lima.pre"};
// Each of the characters a hand-built JSON text gets wrong.
const std::string kTricky = "back\\slash\nline \"quoted\"\ttab";

Preset filledPreset(const std::string& creatorName = kUserName) {
    Preset preset;
    preset.name = "Warm Lead";
    preset.description = "For the bridge";
    preset.previewCode = R"(<iframe src="https://video.test/v/1"></iframe>)";
    preset.effectID = 12;
    preset.effectName = "Drive";
    preset.productID = 249;
    preset.instrumentId = 3;
    preset.username = creatorName;
    preset.creatorName = creatorName;
    preset.creatorID = kUserId;
    preset.preset = "<preset>\n\t<knob id=\"1\" value=\"64\"/>\n</preset>\n";
    return preset;
}

// The member names of the outermost object of a JSON text, in the order
// written (the REST library's parser sorts them).
Strings topLevelKeys(const std::string& json) {
    Strings keys;
    int depth = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < json.size() && json[end] != '"') {
                end += json[end] == '\\' ? 2 : 1;
            }
            std::size_t next = end + 1;
            while (next < json.size() && json[next] == ' ') {
                ++next;
            }
            if (depth == 1 && next < json.size() && json[next] == ':') {
                keys.push_back(web::json::value::parse(json.substr(i, end - i + 1)).as_string());
            }
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return keys;
}

// The done callbacks of publications: their results in the order called.
class Outcomes {
public:
    std::function<void(bool)> done(std::function<void(bool)> probe = {}) {
        return [state = m_state, probe = std::move(probe)](bool success) {
            if (probe) {
                probe(success);
            }
            {
                std::lock_guard<std::mutex> lock(state->lock);
                state->results.push_back(success);
            }
            state->changed.notify_all();
        };
    }
    bool waitCount(std::size_t count) const {
        std::unique_lock<std::mutex> lock(m_state->lock);
        return m_state->changed.wait_for(lock, kGuard, [&] { return m_state->results.size() >= count; });
    }
    std::vector<bool> results() const {
        std::lock_guard<std::mutex> lock(m_state->lock);
        return m_state->results;
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        std::vector<bool> results;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

class Uploads : public ::testing::Test {
protected:
    void SetUp() override {
        orvel::cloud::installSessionStore(store);
        service.on("POST login", Reply::answer(200, loginReply()));
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoReply("Ana", false)));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        service.on(kCountPublished, Reply::answer(200, R"({"count":7})"));
        service.on(kWritePublished, Reply::answer(200, R"({"updatedAt":"2024-05-01T10:00:00.000Z"})"));
        service.on(kFileUpload, Reply::answer(201, kFileReply, "Created"));
        service.on(kPublishedCreate, Reply::answer(201, kCreatedReply, "Created"));
        service.on(kLibraryCreate, Reply::answer(201, kCreatedReply, "Created"));
        http->setHandler(service.handler());
        cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
    }

    void TearDown() override {
        endManager();
        for (const std::string& line : lines.all()) {
            for (const std::string& secret : {kPassword, kToken}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << "a diagnostic line carries a secret: " << line;
            }
        }
        orvel::cloud::installSessionStore(nullptr);
    }

    // A manager whose probe finds the service (a live loopback host) or
    // finds nothing listening.
    void makeManager(bool reachable = true) {
        endManager();
        host = std::make_unique<LoopbackHttpServer>();
        const std::string base =
            reachable ? host->url("/parse/")
                      : "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::unusedPort()) + "/parse/";
        manager = std::make_unique<Manager>(
            orvel::cloud::ServiceSettings{base, "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
        loginRequests = http->requests().size();
    }

    void endManager() {
        if (manager) {
            manager->shutdown();
        }
        manager.reset();
        host.reset();
    }

    // Logs the user in; sentSince leaves out what the login sent.
    void logIn() {
        SessionListenerLog told;
        RecordingLoginListener login;
        manager->sessionManager().registerListener(told.listener());
        manager->sessionManager().login(kUserName, kPassword, &login);
        ASSERT_EQ(login.waitResult(), true);
        ASSERT_TRUE(told.waitUser());
        manager->sessionManager().clearListeners();
        loginRequests = http->requests().size();
    }

    // "METHOD target" of the requests sent since the login.
    Strings sentSince() const {
        const std::vector<HttpRequest> all = http->requests();
        Strings sent;
        for (std::size_t i = loginRequests; i < all.size(); ++i) {
            sent.push_back(all[i].method + " " + all[i].target);
        }
        return sent;
    }
    std::vector<HttpRequest> requestsSince() const {
        const std::vector<HttpRequest> all = http->requests();
        return {all.begin() + static_cast<std::ptrdiff_t>(loginRequests), all.end()};
    }

    // The diagnostic lines about unreadable answers and refused records
    // written from `from` on.
    Strings failureLines(std::size_t from) const {
        const Strings all = lines.all();
        Strings found;
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].rfind("WTF: ", 0) == 0 || all[i].rfind("Publish result", 0) == 0) {
                found.push_back(all[i]);
            }
        }
        return found;
    }

    orvel::test::ScopedTempHome home;
    std::string cacheFolder;
    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    DiagnosticLines lines;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    std::unique_ptr<LoopbackHttpServer> host;
    std::size_t loginRequests = 0;
    // Last: its threads use everything above.
    std::unique_ptr<Manager> manager;
};

TEST(PresetFileTarget, KeepsWhatTheServiceAcceptsInAFileNameAndTurnsTheRestIntoUnderscores) {
    const struct {
        std::string creatorName;
        std::string target;
    } cases[] = {
        {"Blue Sky", "files/preset_Blue_Sky.pre"},
        {"a/b?c%", "files/preset_a_b_c_.pre"},
        {"Zo\xc3\xab", "files/preset_Zo__.pre"},
        {"lofi_anna", "files/preset_lofi_anna.pre"},
        {"ana.lima-2@home~", "files/preset_ana.lima-2@home~.pre"},
        {"tab\there#x&y=z+w", "files/preset_tab_here_x_y_z_w.pre"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvel::cloud::presetFileTarget(c.creatorName), c.target) << c.creatorName;
    }
}

TEST_F(Uploads, FileUploadCarriesTheDocumentAsXmlWithTheSession) {
    makeManager();
    logIn();
    const struct {
        std::string document;
        std::size_t notCreatedLines;
    } cases[] = {
        {"<preset>\n\t<knob/>\n</preset>", 0},
        // Sent without a body; the service's answer decides.
        {"", 1},
    };
    for (const auto& c : cases) {
        const std::size_t before = lines.count("Preset file string not created\n");
        Preset preset = filledPreset("Blue Sky");
        preset.preset = c.document;
        const HttpRequest request = orvel::cloud::makeFileUploadRequest(*manager, preset);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "files/preset_Blue_Sky.pre");
        EXPECT_EQ(request.contentType, "application/xml");
        EXPECT_EQ(request.body, c.document);
        ASSERT_NE(request.header("X-Parse-Session-Token"), nullptr);
        EXPECT_EQ(*request.header("X-Parse-Session-Token"), kToken);
        EXPECT_EQ(lines.count("Preset file string not created\n") - before, c.notCreatedLines);
    }
}

TEST_F(Uploads, RecordBodyHoldsEveryTextExactlyAsTyped) {
    makeManager();
    logIn();
    using Field = std::string Preset::*;
    const struct {
        const char* member;
        Field field;
    } cases[] = {
        {"name", &Preset::name},
        {"description", &Preset::description},
        {"username", &Preset::username},
        {"creatorName", &Preset::creatorName},
        {"previewCode", &Preset::previewCode},
        {"effectName", &Preset::effectName},
        {"creatorID", &Preset::creatorID},
    };
    for (const auto& c : cases) {
        Preset preset = filledPreset();
        preset.*c.field = kTricky;
        const HttpRequest request = orvel::cloud::makeRecordCreateRequest(*manager, preset, kFile, true);
        const web::json::value body = web::json::value::parse(request.body);
        EXPECT_EQ(body.at(c.member).as_string(), kTricky) << c.member;
        // Nothing the text holds can add a member of its own.
        EXPECT_FALSE(body.at("featured").as_bool()) << c.member;
        EXPECT_EQ(topLevelKeys(request.body).size(), 20u) << c.member;
    }

    // The document is kept on one line and without tabs; everything else of
    // it (quotes, backslashes, carriage returns) stays.
    Preset preset = filledPreset();
    preset.preset = "<preset name=\"a\\b\">\r\n\t<knob/>\n\t\t<x>\"</x>\n</preset>\n";
    const web::json::value body =
        web::json::value::parse(orvel::cloud::makeRecordCreateRequest(*manager, preset, kFile, true).body);
    EXPECT_EQ(body.at("preset").as_string(), "<preset name=\"a\\b\">\r<knob/><x>\"</x></preset>");
}

TEST_F(Uploads, RecordMembersComeInTheirOrderWithTheUserOnlyWhenOneIsLoggedIn) {
    makeManager();
    const Preset preset = filledPreset();

    const HttpRequest anonymous = orvel::cloud::makeRecordCreateRequest(*manager, preset, kFile, false);
    EXPECT_EQ(anonymous.target, "classes/userPedal");
    EXPECT_EQ(topLevelKeys(anonymous.body),
              (Strings{"previewCode", "effectID", "presetFile", "featured", "username", "presetType", "effectName",
                       "name", "productID", "orvelVersion", "description", "preset", "creatorName", "factory",
                       "creatorID", "likes_count", "instrumentId"}));

    logIn();
    const HttpRequest request = orvel::cloud::makeRecordCreateRequest(*manager, preset, kFile, true);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "classes/presetPublished");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(topLevelKeys(request.body),
              (Strings{"previewCode", "effectID",     "presetFile",  "userObject",     "featured",
                       "username",    "presetType",   "artist",      "effectName",     "name",
                       "productID",   "orvelVersion", "description", "userInfoObject", "preset",
                       "creatorName", "factory",      "creatorID",   "likes_count",    "instrumentId"}));
    const web::json::value body = web::json::value::parse(request.body);
    EXPECT_EQ(body.at("previewCode").as_string(), preset.previewCode);
    EXPECT_EQ(body.at("effectID").as_integer(), 12);
    // The nested objects as written, members in their order.
    for (const std::string& member :
         {R"("presetFile":{"__type":"File","name":")" + kFile.name + R"(","url":")" + kFile.url + R"("})",
          R"("userObject":{"__type":"Pointer","className":"_User","objectId":")" + kUserId + R"("})",
          R"("userInfoObject":{"__type":"Pointer","className":"userInfoObject","objectId":")" + kInfoId + R"("})"}) {
        EXPECT_NE(request.body.find(member), std::string::npos) << member;
    }
    EXPECT_FALSE(body.at("featured").as_bool());
    EXPECT_EQ(body.at("presetType").as_string(), "user");
    EXPECT_FALSE(body.at("artist").as_bool());
    EXPECT_EQ(body.at("productID").as_integer(), 249);
    EXPECT_EQ(body.at("orvelVersion").as_string(), "0.6.0");
    EXPECT_FALSE(body.at("factory").as_bool());
    EXPECT_EQ(body.at("likes_count").as_integer(), 0);
    // The body is shown (it holds no secret), on one line.
    ASSERT_TRUE(lines.lineWith("\"presetType\":\"user\""));
    EXPECT_EQ(lines.lineWith("\"presetType\":\"user\"")->back(), '\n');
}

TEST_F(Uploads, InstrumentIdIsWrittenOnlyForItsProduct) {
    makeManager();
    const struct {
        int productID;
        int instrumentId;
        bool written;
    } cases[] = {{249, 2, true}, {249, 0, true}, {249, -1, false}, {250, 3, false}, {248, 0, false}};
    for (const auto& c : cases) {
        Preset preset = filledPreset();
        preset.productID = c.productID;
        preset.instrumentId = c.instrumentId;
        const web::json::value body =
            web::json::value::parse(orvel::cloud::makeRecordCreateRequest(*manager, preset, kFile, true).body);
        ASSERT_EQ(body.has_field("instrumentId"), c.written) << c.productID << " " << c.instrumentId;
        if (c.written) {
            EXPECT_EQ(body.at("instrumentId").as_integer(), c.instrumentId);
        }
    }
}

TEST_F(Uploads, PublicationCreatesThePublishedRecordAndRefreshesTheCounterBeforeItsDone) {
    for (const std::string document : {"<preset>\n\t<knob/>\n</preset>", ""}) {
        makeManager();
        logIn();
        Preset preset = filledPreset();
        preset.preset = document;
        Outcomes outcomes;
        Strings sentAtDone;
        manager->publishPresetAsync(&preset, outcomes.done([&](bool) { sentAtDone = sentSince(); }));
        ASSERT_TRUE(outcomes.waitCount(1));
        EXPECT_EQ(outcomes.results(), std::vector<bool>{true});
        EXPECT_EQ(sentAtDone, (Strings{kFileUpload, kPublishedCreate, kCountPublished, kWritePublished}));
        EXPECT_EQ(requestsSince().at(0).body, document);
        EXPECT_EQ(web::json::value::parse(requestsSince().at(3).body).at("publishCount").as_integer(), 7);
        EXPECT_EQ(preset.objectId, "") << "a publication leaves the preset's id alone";
    }
}

TEST_F(Uploads, LibraryUploadGivesThePresetItsNewRecordId) {
    makeManager();
    logIn();
    Preset preset = filledPreset();
    EXPECT_EQ(valueWithin(manager->uploadPreset(&preset)), &preset);
    EXPECT_EQ(preset.objectId, "Rec42");
    EXPECT_EQ(sentSince(), (Strings{kFileUpload, kLibraryCreate}));
    const web::json::value body = web::json::value::parse(requestsSince().at(1).body);
    EXPECT_EQ(body.at("presetFile").at("url").as_string(), kFile.url);
}

TEST_F(Uploads, EveryFailureEndsThePublicationFalseAndTheLibraryUploadNull) {
    const std::string kWtf = std::string("WTF: ") + typeid(std::exception).name() + "\n";
    const struct {
        const char* situation;
        bool reachable;
        std::optional<Reply> fileReply;    // none: the standard 201
        std::optional<Reply> recordReply;  // none: the standard 201
        bool hostGoesAwayAfterTheFile;     // the probe before the record fails
        Strings sent;                      // by the publication
        Strings publicationLines;
    } cases[] = {
        {"offline", false, {}, {}, false, {}, {}},
        {"file refused",
         true,
         Reply::answer(400, R"({"code":122,"error":"bad name"})", "Bad Request"),
         {},
         false,
         {kFileUpload},
         {}},
        {"file answer no JSON", true, Reply::answer(201, "<html>", "Created"), {}, false, {kFileUpload}, {kWtf}},
        {"file answer without url",
         true,
         Reply::answer(201, R"({"name":"x.pre"})", "Created"),
         {},
         false,
         {kFileUpload},
         {kWtf}},
        {"file transport failure", true, Reply::failure(HttpFailure::timedOut), {}, false, {kFileUpload}, {}},
        {"file answer cut short", true, Reply::cutBody(), {}, false, {kFileUpload}, {}},
        {"offline before the record", true, {}, {}, true, {kFileUpload}, {}},
        {"record refused",
         true,
         {},
         Reply::answer(400, R"({"code":111,"error":"bad type"})", "Bad Request"),
         false,
         {kFileUpload, "*"},
         {"Publish result 400\nBad Request\n"}},
        {"record answered 200",
         true,
         {},
         Reply::answer(200, kCreatedReply, "OK"),
         false,
         {kFileUpload, "*"},
         {"Publish result 200\nOK\n"}},
        {"record answer no JSON",
         true,
         {},
         Reply::answer(201, "created!", "Created"),
         false,
         {kFileUpload, "*"},
         {kWtf}},
        {"record transport failure",
         true,
         {},
         Reply::failure(HttpFailure::cannotConnect),
         false,
         {kFileUpload, "*"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        service.on(kFileUpload, [&](const HttpRequest&) {
            if (c.hostGoesAwayAfterTheFile) {
                host->stop();
            }
            return c.fileReply.value_or(Reply::answer(201, kFileReply, "Created"));
        });
        const Reply record = c.recordReply.value_or(Reply::answer(201, kCreatedReply, "Created"));
        service.on(kPublishedCreate, record);
        service.on(kLibraryCreate, record);

        makeManager(c.reachable);
        logIn();
        Preset preset = filledPreset();
        const Preset before = preset;
        Outcomes outcomes;
        const std::size_t linesBefore = lines.all().size();
        manager->publishPresetAsync(&preset, outcomes.done());
        ASSERT_TRUE(outcomes.waitCount(1));
        Strings expected = c.sent;
        std::replace(expected.begin(), expected.end(), std::string("*"), kPublishedCreate);
        EXPECT_EQ(sentSince(), expected);
        EXPECT_EQ(failureLines(linesBefore), c.publicationLines);

        if (!c.hostGoesAwayAfterTheFile) {
            loginRequests = http->requests().size();
            const std::size_t taskLinesBefore = lines.all().size();
            EXPECT_EQ(valueWithin(manager->uploadPreset(&preset)), std::optional<Preset*>(nullptr));
            std::replace(expected.begin(), expected.end(), kPublishedCreate, kLibraryCreate);
            EXPECT_EQ(sentSince(), expected);
            EXPECT_EQ(failureLines(taskLinesBefore), Strings{});
        }
        EXPECT_EQ(preset.objectId, before.objectId);
        EXPECT_EQ(preset.preset, before.preset);
        endManager();
        EXPECT_EQ(outcomes.results(), std::vector<bool>{false}) << "done runs once";
    }
}

TEST_F(Uploads, ASecondPublicationReturnsAtOnceAndStartsAfterTheFirstIsDone) {
    makeManager();
    logIn();
    HeldRoute held(Reply::answer(201, kFileReply, "Created"));
    service.on(kFileUpload, held.route());
    service.on("POST files/preset_second.pre", Reply::answer(201, kFileReply, "Created"));
    Preset first = filledPreset();
    Preset second = filledPreset("second");
    Outcomes outcomes;
    std::size_t sentAtFirstDone = 0;
    manager->publishPresetAsync(&first, outcomes.done([&](bool) { sentAtFirstDone = sentSince().size(); }));
    ASSERT_TRUE(held.waitAsked());

    manager->publishPresetAsync(&second, outcomes.done());
    EXPECT_TRUE(outcomes.results().empty()) << "the caller waited for the first publication";
    held.release();
    ASSERT_TRUE(outcomes.waitCount(2));
    EXPECT_EQ(outcomes.results(), (std::vector<bool>{true, true}));
    const Strings sent = sentSince();
    const auto secondFile = std::find(sent.begin(), sent.end(), "POST files/preset_second.pre");
    ASSERT_NE(secondFile, sent.end());
    EXPECT_EQ(static_cast<std::size_t>(secondFile - sent.begin()), sentAtFirstDone)
        << "the second publication's first request follows the first one's done";
}

TEST_F(Uploads, CancelEndsTheRequestInFlightAndNothingAfterIt) {
    const struct {
        const char* situation;
        bool library;     // else the publication
        bool holdRecord;  // else the file upload is held
    } cases[] = {
        {"publication, file", false, false},
        {"publication, record", false, true},
        {"library, file", true, false},
        {"library, record", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const std::string held = c.library ? kLibraryCreate : kPublishedCreate;
        service.on(kFileUpload,
                   c.holdRecord ? Reply::answer(201, kFileReply, "Created") : Reply::noAnswerUntilCancelled());
        service.on(held, c.holdRecord ? Reply::noAnswerUntilCancelled() : Reply::answer(201, kCreatedReply));
        makeManager();
        logIn();
        Preset preset = filledPreset();
        Outcomes outcomes;
        std::optional<pplx::task<Preset*>> upload;
        if (c.library) {
            upload = manager->uploadPreset(&preset);
        } else {
            manager->publishPresetAsync(&preset, outcomes.done());
        }
        const std::size_t heldCount = c.holdRecord ? 2 : 1;
        ASSERT_TRUE(http->waitForRequests(loginRequests + heldCount, kGuard));
        manager->cancelUpload();
        if (c.library) {
            EXPECT_EQ(valueWithin(*upload), std::optional<Preset*>(nullptr));
        } else {
            ASSERT_TRUE(outcomes.waitCount(1));
        }
        endManager();
        EXPECT_EQ(sentSince().size(), heldCount) << "nothing follows the cancelled request";
        EXPECT_EQ(preset.objectId, "");
        if (!c.library) {
            EXPECT_EQ(outcomes.results(), std::vector<bool>{false}) << "done runs once";
        }
    }
}

TEST_F(Uploads, CancelWithNothingRunningLeavesTheNextUploadsAlone) {
    makeManager();
    logIn();
    manager->cancelUpload();
    EXPECT_TRUE(sentSince().empty());
    Preset preset = filledPreset();
    Outcomes outcomes;
    manager->publishPresetAsync(&preset, outcomes.done());
    ASSERT_TRUE(outcomes.waitCount(1));
    EXPECT_EQ(outcomes.results(), std::vector<bool>{true});
    manager->cancelUpload();
    EXPECT_EQ(valueWithin(manager->uploadPreset(&preset)), &preset);
}

TEST_F(Uploads, ShutdownEndsTheRunningPublicationAndRefusesLaterOnesAtOnce) {
    service.on(kFileUpload, Reply::noAnswerUntilCancelled());
    makeManager();
    logIn();
    Preset preset = filledPreset();
    Outcomes outcomes;
    manager->publishPresetAsync(&preset, outcomes.done());
    ASSERT_TRUE(http->waitForRequests(loginRequests + 1, kGuard));
    manager->shutdown();
    EXPECT_EQ(outcomes.results(), std::vector<bool>{false}) << "shutdown joined the worker after its done";

    manager->publishPresetAsync(&preset, outcomes.done());
    EXPECT_EQ(outcomes.results(), (std::vector<bool>{false, false})) << "refused before the call returned";
    EXPECT_EQ(valueWithin(manager->uploadPreset(&preset)), std::optional<Preset*>(nullptr));
    EXPECT_EQ(sentSince().size(), 1u);
}

}  // namespace

namespace {

// The REST library's own client on a host that goes away while it answers
// the preset file's upload.
TEST(UploadWithTheRestClient, AHostThatGoesAwayDuringAPublicationEndsItFalse) {
    orvel::test::ScopedTempHome home;
    LoopbackHttpServer host;
    host.push(LoopbackHttpServer::Reply::noAnswer());
    const std::string base = host.url("/parse/");
    WebPresetManager::ManagerOptions options;
    options.client = orvel::cloud::makeCppRestHttpClient(base);
    options.cacheFolder = (home.path() / "cache").string() + "/";
    std::filesystem::create_directories(options.cacheFolder);
    Manager manager(orvel::cloud::ServiceSettings{base, "app", "rest"}, options);

    Preset preset = filledPreset();
    Outcomes outcomes;
    manager.publishPresetAsync(&preset, outcomes.done());
    ASSERT_TRUE(host.waitForRequests(1, kGuard));
    EXPECT_EQ(host.requests().at(0).target, "/parse/files/preset_" + kUserName + ".pre");
    host.stop();
    ASSERT_TRUE(outcomes.waitCount(1));
    EXPECT_EQ(outcomes.results(), std::vector<bool>{false});
    manager.shutdown();
    EXPECT_EQ(outcomes.results(), std::vector<bool>{false}) << "done runs once";
}

TEST_F(Uploads, ANewUserPresetCarriesTheUserAsItsCreatorAndNothingElse) {
    makeManager();
    EXPECT_EQ(manager->newUserPreset(), nullptr) << "no user is logged in";
    logIn();
    const std::unique_ptr<Preset> preset = manager->newUserPreset();
    ASSERT_NE(preset, nullptr);
    const std::shared_ptr<SessionUser> user = manager->sessionManager().user();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(preset->creatorName, user->username);
    EXPECT_EQ(preset->username, user->username);
    EXPECT_EQ(preset->creatorID, user->objectId);
    EXPECT_EQ(preset->artist, user->artist);
    EXPECT_TRUE(preset->objectId.empty());
    EXPECT_EQ(preset->instrumentId, 0);
    EXPECT_EQ(preset->presetFile, nullptr);
    EXPECT_TRUE(preset->previewCode.empty() && preset->name.empty() && preset->preset.empty());
}

}  // namespace
