// "Save To Cloud" as the main window answers it, with emulated devices, the
// Presets pane's cloud side and a real cloud client on a scripted service: the
// preset the frame completes from the device's editor and uploads, the answer
// the pane hears when the upload or the publication fails, the answer at once
// when there is no editor to save from, and the preset's life beyond the
// pane's request event.

#include "app/CloudSaveStandIns.h"
#include "app/FrameWithDevices.h"
#include "base/ResourceFolder.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "cloud/ui/WebPreset.h"
#include "device/ui/PresetViewer.h"
#include "documents/PresetDocument.h"
#include "documents/PresetXml.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include "LoopbackHttpServer.h"
#include "ScriptedHttpClient.h"
#include "SessionTestSupport.h"

#include <cpprest/json.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::cloud::HttpRequest;
using orvel::test::flushToolkitEvents;
using orvel::test::KeyedEditor;
using orvel::test::openWithCloudSide;
using orvel::test::queueCloudSave;
using orvel::test::waitForToolkit;
using Reply = ScriptedHttpClient::Reply;
using Strings = std::vector<std::string>;

const std::string kFileUpload = "POST files/preset_" + kUserName + ".pre";
const std::string kLibraryCreate = "POST classes/userPedal";
const std::string kPublishedCreate = "POST classes/presetPublished";
const std::string kFileReply =
    R"({"name":"f3a_preset_ana.lima.pre","url":"http://files.test/parse/files/app/f3a_preset_ana.lima.pre"})";
const std::string kCreatedReply = R"({"objectId":"Rec42","createdAt":"2024-05-01T10:00:00.000Z"})";
const Reply kRefused = Reply::answer(400, R"({"code":111,"error":"refused"})", "Bad Request");

class FrameCloudSave : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::cloud::installSessionStore(store);
        service.on("POST login", Reply::answer(200, loginReply()));
        // The pane's user strip checks the saved session once it sees one.
        service.on("GET sessions/me", Reply::answer(200, sessionMeReply(kToken)));
        service.on("GET classes/_User/" + kUserId, Reply::answer(200, userReply()));
        service.on("GET classes/userInfoObject/" + kInfoId, Reply::answer(200, infoReply("Ana", false)));
        service.on(countQuery("userPedal"), Reply::answer(200, R"({"count":4})"));
        service.on(countQuery("presetPublished"), Reply::answer(200, R"({"count":7})"));
        service.on("PUT classes/userInfoObject/" + kInfoId,
                   Reply::answer(200, R"({"updatedAt":"2024-05-01T10:00:00.000Z"})"));
        service.on(kFileUpload, Reply::answer(201, kFileReply, "Created"));
        service.on(kLibraryCreate, Reply::answer(201, kCreatedReply, "Created"));
        service.on(kPublishedCreate, Reply::answer(201, kCreatedReply, "Created"));
        // The pages the pane's browser loads once the user is known are empty.
        http->setHandler([routes = service.handler()](const HttpRequest& request) {
            Reply reply = routes(request);
            if (reply.result.status == 404 && request.method == "GET" && request.target.rfind("classes/", 0) == 0) {
                return Reply::answer(200, R"({"results":[],"count":0})");
            }
            return reply;
        });
        const std::string cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(cacheFolder);
        // The upload asks whether the service's host answers: the loopback host does.
        cloudClient = std::make_unique<WebPresetManager::Manager>(
            orvel::cloud::ServiceSettings{host.url("/parse/"), "app", "rest"},
            WebPresetManager::ManagerOptions{http, http, cacheFolder, &clock, orvel::cloud::LoadGate::kCapacity});
    }

    void TearDown() override {
        FrameWithDevices::TearDown();
        if (cloudClient) {
            cloudClient->shutdown();
        }
        orvel::cloud::installSessionStore(nullptr);
        orvel::setResourceFolderOverride({});
    }

    // The frame on the test's client, its pane with the cloud side the
    // program builds; what the pane hears of the save is recorded.
    void openFrame(const std::vector<std::string>& devices) {
        cloud = openWithCloudSide(cloudClient.get(), [&] { open(devices); });
        ASSERT_NE(cloud, nullptr);
        frame->m_cloudManager = cloudClient.get();
        // Seen before the cloud side's handlers, which do not pass them on.
        pane->Bind(wxEVT_PRESET_VIEWER_CLOUD_STORED, [this](wxCommandEvent& event) { note("stored", event); });
        pane->Bind(wxEVT_PRESET_VIEWER_PUBLISHED, [this](wxCommandEvent& event) { note("published", event); });

        // The user logs in; the pane learns of the user and its browser
        // has loaded its first page.
        RecordingLoginListener login;
        cloudClient->sessionManager().login(kUserName, kPassword, &login);
        ASSERT_EQ(login.waitResult(), true);
        ASSERT_TRUE(waitForToolkit([&] {
            std::lock_guard<std::mutex> lock(*pane->m_mutex);
            return pane->m_sessionUserLoaded;
        }));
        ASSERT_TRUE(waitForToolkit([&] {
            return cloud->webPreset != nullptr && cloud->webPreset->IsShown() && !cloud->webPreset->isLoading();
        }));
    }

    void note(const std::string& kind, wxCommandEvent& event) {
        event.Skip();
        answers.push_back(kind + " " + std::to_string(event.GetInt()));
    }

    KeyedEditor* addKeyedPage(wxtyUsbDevice* pageDevice, int productId, std::vector<std::pair<std::string, int>> keys) {
        auto* editor = static_cast<KeyedEditor*>(addPage<KeyedEditor>(pageDevice, productId, "Keyed"));
        editor->keys = std::move(keys);
        return editor;
    }

    // What the publish form does on a confirm: the form turns busy and the
    // pane queues its request, a new preset of the user, with the device.
    std::weak_ptr<CloudSaveRequest> confirmSave(wxtyUsbDevice* saved, bool publish) {
        cloud->publishForm().NotifyBusy(true);
        orvel::cloud::PublishData data;
        data.title = "Glass";
        data.description = "Bright and thin";
        data.publish = publish;
        std::unique_ptr<WebPresetManager::Preset> preset = cloudClient->newUserPreset();
        EXPECT_NE(preset, nullptr);
        return queueCloudSave(*pane, saved, std::move(preset), data);
    }

    bool formShows(int id) const {
        wxWindow* window = wxWindow::FindWindowById(id, &cloud->publishForm());
        return window != nullptr && window->IsShown();
    }
    bool formGivenBack() const {
        return formShows(PublishPresetDialog::ID_FORM_PANEL) && !formShows(PublishPresetDialog::ID_BUSY_PANEL);
    }

    // "METHOD target" of the writes sent from request `from` on; the reads
    // are the browser's as much as the upload's.
    Strings sentSince(std::size_t from) const {
        const std::vector<HttpRequest> all = http->requests();
        Strings sent;
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].method == "GET") {
                continue;
            }
            sent.push_back(all[i].method + " " + all[i].target);
        }
        return sent;
    }
    std::optional<HttpRequest> sentRequest(std::size_t from, const std::string& methodAndTarget) const {
        const std::vector<HttpRequest> all = http->requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].method + " " + all[i].target == methodAndTarget) {
                return all[i];
            }
        }
        return std::nullopt;
    }

    std::shared_ptr<MemorySessionStore> store = std::make_shared<MemorySessionStore>();
    RecordingClock clock;
    std::shared_ptr<ScriptedHttpClient> http = std::make_shared<ScriptedHttpClient>();
    ServiceRoutes service;
    LoopbackHttpServer host;
    // Outlives the frame, whose pane and upload use it.
    std::unique_ptr<WebPresetManager::Manager> cloudClient;
    orvel::test::ScriptedPrompter prompter;
    PresetPaneCloudSide* cloud = nullptr;
    std::vector<std::string> answers;
};

TEST_F(FrameCloudSave, TheUploadAnswersThePaneAfterTheRequestEventIsGoneWithTheEditorsPresetInFile) {
    openFrame({"244"});
    wxtyUsbDevice* pedal = device(244);
    ASSERT_NE(pedal, nullptr);
    addKeyedPage(pedal, 244, {{"left_distortion_engine", 3}, {"right_distortion_engine", 9}, {"gain", 117}});

    struct Case {
        bool publish;
        const char* answer;
        Strings sent;
    };
    const Case cases[] = {
        {false, "stored 1", {kFileUpload, kLibraryCreate}},
        // The publication sends the same preset again, once it is in the library.
        {true,
         "published 1",
         {kFileUpload, kLibraryCreate, kFileUpload, kPublishedCreate, "PUT classes/userInfoObject/" + kInfoId}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        answers.clear();
        const std::size_t before = http->requests().size();
        // The file's answer waits until the frame's handler has returned and
        // the pane's event, with its request, has been destroyed.
        HeldRoute heldFile(Reply::answer(201, kFileReply, "Created"));
        service.on(kFileUpload, heldFile.route());
        const std::weak_ptr<CloudSaveRequest> request = confirmSave(pedal, c.publish);
        flushToolkitEvents();
        ASSERT_TRUE(heldFile.waitAsked());
        EXPECT_TRUE(request.expired()) << "the event and its request are gone";
        EXPECT_TRUE(answers.empty());
        heldFile.release();
        ASSERT_TRUE(waitForToolkit([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, Strings{c.answer});
        EXPECT_EQ(sentSince(before), c.sent);

        // The file is the editor's preset under the editor's product.
        const std::optional<HttpRequest> file = sentRequest(before, kFileUpload);
        ASSERT_TRUE(file.has_value());
        orvel::PresetDocument document;
        ASSERT_EQ(document.read(file->body), orvel::PresetReadStatus::ok) << file->body;
        EXPECT_EQ(document.productId(), 244);
        EXPECT_EQ(readXmlInt(firstXmlChild(document.preset(), "gain"), -1), 117);
        EXPECT_EQ(readXmlInt(firstXmlChild(document.preset(), "right_distortion_engine"), -1), 9);

        // Every record made holds the preset the frame completed.
        for (const std::string& create : {kLibraryCreate, kPublishedCreate}) {
            const std::optional<HttpRequest> record = sentRequest(before, create);
            if (!c.publish && create == kPublishedCreate) {
                EXPECT_FALSE(record.has_value());
                continue;
            }
            SCOPED_TRACE(create);
            ASSERT_TRUE(record.has_value());
            const web::json::value body = web::json::value::parse(record->body);
            EXPECT_EQ(body.at("name").as_string(), "Glass");
            EXPECT_EQ(body.at("description").as_string(), "Bright and thin");
            EXPECT_EQ(body.at("creatorID").as_string(), kUserId);
            EXPECT_EQ(body.at("productID").as_integer(), 244);
            EXPECT_FALSE(body.at("featured").as_bool());
            // The engines' names and the left engine's number.
            EXPECT_EQ(body.at("effectName").as_string(), "Crunch Tube | Metal");
            EXPECT_EQ(body.at("effectID").as_integer(), 3);
            orvel::PresetDocument stored;
            ASSERT_EQ(stored.read(body.at("preset").as_string()), orvel::PresetReadStatus::ok);
            EXPECT_EQ(stored.productId(), 244);
            EXPECT_EQ(readXmlInt(firstXmlChild(stored.preset(), "left_distortion_engine"), -1), 3);
        }
        service.on(kFileUpload, Reply::answer(201, kFileReply, "Created"));
    }
}

TEST_F(FrameCloudSave, AFailedUploadAnswersFalseAndPublishesNothing) {
    openFrame({"244"});
    wxtyUsbDevice* pedal = device(244);
    ASSERT_NE(pedal, nullptr);
    addKeyedPage(pedal, 244, {{"left_distortion_engine", 1}, {"right_distortion_engine", 2}});

    struct Case {
        const char* name;
        bool publish;
        Reply file;
        Reply record;
        Strings sent;
        const char* answer;
    };
    const Reply fileStored = Reply::answer(201, kFileReply, "Created");
    const Case cases[] = {
        {"save, file refused", false, kRefused, kRefused, {kFileUpload}, "stored 0"},
        {"save, record refused", false, fileStored, kRefused, {kFileUpload, kLibraryCreate}, "stored 0"},
        {"save, no answer",
         false,
         Reply::failure(orvel::cloud::HttpFailure::cannotConnect),
         kRefused,
         {kFileUpload},
         "stored 0"},
        {"publish, file refused", true, kRefused, kRefused, {kFileUpload}, "published 0"},
        {"publish, record refused", true, fileStored, kRefused, {kFileUpload, kLibraryCreate}, "published 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        service.on(kFileUpload, c.file);
        service.on(kLibraryCreate, c.record);
        const std::size_t before = http->requests().size();
        confirmSave(pedal, c.publish);
        ASSERT_TRUE(waitForToolkit([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, Strings{c.answer});
        EXPECT_TRUE(waitForToolkit([&] { return formGivenBack(); })) << "the form is no longer busy";
        EXPECT_FALSE(formShows(PublishPresetDialog::ID_RESULT_PANEL));
        // Nothing of a publication follows a failed upload.
        EXPECT_EQ(sentSince(before), c.sent);
    }
}

TEST_F(FrameCloudSave, WithoutAnEditorToSaveFromThePaneHearsFalseAtOnce) {
    // No editor page is open, and the frame opens no editor for the
    // expression controller (163).
    openFrame({"163"});
    struct Case {
        const char* name;
        int model;  // 0: no device
        bool publish;
        const char* answer;
    };
    const Case cases[] = {
        {"no device, save", 0, false, "stored 0"},
        {"no device, publish", 0, true, "published 0"},
        {"no editor, save", 163, false, "stored 0"},
        {"no editor, publish", 163, true, "published 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxtyUsbDevice* saved = c.model != 0 ? device(c.model) : nullptr;
        ASSERT_EQ(saved != nullptr, c.model != 0);
        answers.clear();
        const std::size_t before = http->requests().size();
        confirmSave(saved, c.publish);
        flushToolkitEvents();
        EXPECT_EQ(answers, Strings{c.answer});
        EXPECT_TRUE(formGivenBack()) << "the form does not wait for an answer that never comes";
        EXPECT_EQ(notebook->GetPageCount(), 0u);
        EXPECT_TRUE(sentSince(before).empty());
    }
    EXPECT_TRUE(prompter.requests().empty());
}

}  // namespace
