// "Save To Cloud" through the main window against the tests' own cloud
// service, logged in as the seed's first user, with emulated devices: the
// product a Skarvo preset is stored under for each "Save for" choice, and a
// preset saved from a real editor through the pane's button and the publish
// form that then shows in the user's library. Each test deletes the library
// records it made.

#include "app/CloudSaveStandIns.h"
#include "app/FrameWithDevices.h"
#include "app/ProductEditors.h"
#include "base/ResourceFolder.h"
#include "cloud/SessionStore.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "cloud/ui/PublishPresetDialog.h"
#include "device/ui/PresetViewer.h"
#include "documents/PresetDocument.h"
#include "widgets/wxtyFlatButton.h"

#include "cloud/service/ServiceUnderTest.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::test::flushToolkitEvents;
using orvel::test::KeyedEditor;
using orvel::test::openWithCloudSide;
using orvel::test::queueCloudSave;
using orvel::test::waitForToolkit;
using WebPresetManager::Preset;
using WebPresetManager::PresetList;

// Told when a page of a list has loaded.
class PageListener final : public WebPresetManager::LoadingTaskListener {
public:
    void presetListLoaded(WebPresetManager::Manager*) override {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_loads;
        m_told.notify_all();
    }
    bool waitLoads(int count) {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_told.wait_for(lock, kServiceGuard, [&] { return m_loads >= count; });
    }

private:
    std::mutex m_lock;
    std::condition_variable m_told;
    int m_loads = 0;
};

// Answers the publish form as the user would: types the title, presses
// "Save" and lets the form close.
class SaveFormAnswer : public wxModalDialogHook {
public:
    explicit SaveFormAnswer(wxString title) : m_title(std::move(title)) { Register(); }
    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* form = dynamic_cast<PublishPresetDialog*>(dialog);
        if (form == nullptr) return wxID_NONE;
        ++shown;
        form->SetPresetTitle(m_title);
        wxWindow* save = wxWindow::FindWindowById(PublishPresetDialog::ID_SAVE, form);
        if (save == nullptr) return wxID_CANCEL;
        wxCommandEvent click(wxEVT_BUTTON, PublishPresetDialog::ID_SAVE);
        click.SetEventObject(save);
        save->GetEventHandler()->ProcessEvent(click);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_title;
};

class FrameCloudSaveOnService : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        orvel::registerProductEditors();
        installFileSessionStore(home.path());
        account = seededAccount(0);
        // Names no seeded or earlier preset has.
        prefix = "Frame save " + std::to_string(::getpid()) + " ";
        cloudClient = managerOnService(home.path());
        // The user's library is read by a client of its own, as another
        // window of the program would.
        reader = managerOnService(home.path() / "reader");
        ASSERT_NE(logIn(*reader, account), nullptr);
        reader->listListener = &pages;
    }

    void TearDown() override {
        if (reader) {
            // The service as it was found: every record this run made goes.
            for (Preset* preset : libraryPresets()) {
                if (preset->name.rfind(prefix, 0) == 0) {
                    EXPECT_EQ(resultOf(reader->deleteUploadedPreset(preset)), true) << preset->name;
                }
            }
        }
        FrameWithDevices::TearDown();
        for (auto* client : {cloudClient.get(), reader.get()}) {
            if (client != nullptr) {
                client->listListener = nullptr;
                client->shutdown();
            }
        }
        orvel::cloud::installSessionStore(nullptr);
        orvel::setResourceFolderOverride({});
    }

    // The frame on the test's client with the pane's cloud side, then the
    // user logged in, as the pane learns of it.
    void openFrameLoggedIn(const std::vector<std::string>& devices) {
        cloud = openWithCloudSide(cloudClient.get(), [&] { open(devices); });
        ASSERT_NE(cloud, nullptr);
        frame->m_cloudManager = cloudClient.get();
        pane->Bind(wxEVT_PRESET_VIEWER_CLOUD_STORED, [this](wxCommandEvent& event) {
            event.Skip();
            stored.push_back(event.GetInt());
        });

        LoginOutcome outcome;
        cloudClient->sessionManager().login(account.username, account.password, &outcome);
        ASSERT_EQ(outcome.result(), true);
        ASSERT_NE(cloudClient->sessionManager().waitForSessionUser(), nullptr);
        ASSERT_TRUE(waitForToolkit([&] {
            std::lock_guard<std::mutex> lock(*pane->m_mutex);
            return pane->m_sessionUserLoaded;
        }));
    }

    // The first page of the user's library as the service has it now.
    std::vector<Preset*> libraryPresets() {
        reader->resetList(WebPresetManager::myLibraryList, true);
        const int before = loadsSeen++;
        reader->loadPage(0, WebPresetManager::myLibraryList);
        if (!pages.waitLoads(before + 1)) {
            ADD_FAILURE() << "the library did not load";
            return {};
        }
        const PresetList::Page page = reader->currentPagePresets(WebPresetManager::myLibraryList);
        return page != nullptr ? *page : std::vector<Preset*>{};
    }
    Preset* libraryPresetNamed(const std::string& name) {
        for (Preset* preset : libraryPresets()) {
            if (preset->name == name) return preset;
        }
        return nullptr;
    }

    // The product the preset's stored file names; 0 when it cannot be read.
    int storedFileProduct(Preset* preset) {
        auto fetched = std::make_shared<std::promise<std::optional<std::string>>>();
        reader->burnPresetAsync(preset, [fetched](std::optional<std::string> path) { fetched->set_value(path); });
        const std::optional<std::optional<std::string>> path = within(fetched->get_future());
        if (!path || !*path) return 0;
        std::ifstream file(**path);
        std::stringstream text;
        text << file.rdbuf();
        orvel::PresetDocument document;
        return document.read(text.str()) == orvel::PresetReadStatus::ok ? document.productId() : 0;
    }

    SeededAccount account;
    std::string prefix;
    std::unique_ptr<WebPresetManager::Manager> cloudClient;
    std::unique_ptr<WebPresetManager::Manager> reader;
    PageListener pages;
    int loadsSeen = 0;
    orvel::test::ScriptedPrompter prompter;
    PresetPaneCloudSide* cloud = nullptr;
    std::vector<int> stored;
};

TEST_F(FrameCloudSaveOnService, ABassSkarvoPresetIsStoredForTheVersionChosenInTheForm) {
    openFrameLoggedIn({"251"});
    wxtyUsbDevice* pedal = device(251);
    ASSERT_NE(pedal, nullptr);
    auto* editor = static_cast<KeyedEditor*>(addPage<KeyedEditor>(pedal, 251, "Skarvo Bass"));
    editor->keys = {{"band1_gain", 12}, {"output_level", 90}};

    struct Case {
        const char* name;
        int saveFor;
        int product;
    };
    const Case cases[] = {
        {"guitar", 0, 250},
        {"bass", 1, 251},
        {"not offered", -1, 251},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stored.clear();
        orvel::cloud::PublishData data;
        data.title = prefix + c.name;
        data.saveFor = c.saveFor;
        queueCloudSave(*pane, pedal, cloudClient->newUserPreset(), data);
        ASSERT_TRUE(waitForToolkit([&] { return !stored.empty(); }));
        EXPECT_EQ(stored, std::vector<int>{1});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preset* preset = libraryPresetNamed(prefix + c.name);
        ASSERT_NE(preset, nullptr) << "in the user's library";
        EXPECT_EQ(preset->productID, c.product);
        EXPECT_EQ(storedFileProduct(preset), c.product) << "the file's product_id";
        EXPECT_EQ(preset->effectName, "Multiband Processor");
    }
}

TEST_F(FrameCloudSaveOnService, SaveToCloudFromTheModulationEditorLandsInTheUsersLibrary) {
    openFrameLoggedIn({"241"});
    wxtyUsbDevice* phaser = device(241);
    ASSERT_NE(phaser, nullptr);
    manager->SelectDevice(phaser);
    ASSERT_EQ(pane->m_device, phaser);
    ASSERT_EQ(notebook->GetPageCount(), 0u) << "the frame opens the editor itself";

    const std::string title = prefix + "phaser";
    SaveFormAnswer answer(wxString::FromUTF8(title));
    wxtyFlatButton* button = pane->m_saveToCloudButton;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(answer.shown, 1);
    ASSERT_TRUE(waitForToolkit([&] { return !stored.empty(); }));
    EXPECT_EQ(stored, std::vector<int>{1});
    EXPECT_EQ(notebook->GetPageCount(), 1u);

    Preset* preset = libraryPresetNamed(title);
    ASSERT_NE(preset, nullptr) << "in the user's library";
    EXPECT_EQ(preset->productID, 241);
    EXPECT_FALSE(preset->effectName.empty()) << "the phaser's effect";
    EXPECT_EQ(storedFileProduct(preset), 241);
}

}  // namespace
