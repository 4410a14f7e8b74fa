// Burning a community preset of the tests' own cloud service into an
// emulated pedal, the whole way: the pane's cloud browser lists the seeded
// presets, its burn action fetches the file, the pane hands it to the main
// window, the user picks a location and the pedal stores the preset under
// its cloud name.

#include "app/FrameWithDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "app/SaveAsDialogAnswer.h"
#include "base/ResourceFolder.h"
#include "cloud/WebPresetManager.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "cloud/ui/WebPreset.h"
#include "cloud/ui/webPresetCell.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "documents/PresetBurning.h"
#include "documents/PresetDocument.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include "../../cloud/service/ServiceUnderTest.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud::test;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::waitForToolkit;

constexpr std::uint8_t kSavePreset = 0x6E;
constexpr std::size_t kStoredNameSize = 32;

class FrameBurnOnService : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        ASSERT_FALSE(serviceUnderTest().baseUrl.empty()) << "run through tests/cloud-server/with-service.sh";
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        installFileSessionStore(home.path());
        const orvel::cloud::ServiceSettings settings = serviceUnderTest();
        WebPresetManager::ManagerOptions options;
        options.fileClient = orvel::cloud::makeServiceHttpClient({settings.baseUrl + "files", {}, {}});
        options.cacheFolder = (home.path() / "cache").string() + "/";
        std::filesystem::create_directories(options.cacheFolder);
        cloud = std::make_unique<WebPresetManager::Manager>(settings, options);
        ASSERT_NE(logIn(*cloud, seededAccount(0)), nullptr);
        WebPresetManager::Manager* client = cloud.get();
        PresetViewer::setCloudPageBuilder([this, client](PresetViewer& viewer) {
            std::unique_ptr<PresetPaneCloud> side = buildPresetPaneCloud(viewer, client);
            cloudSide = dynamic_cast<PresetPaneCloudSide*>(side.get());
            return side;
        });
    }
    void TearDown() override {
        FrameWithDevices::TearDown();
        PresetViewer::setCloudPageBuilder({});
        if (cloud) cloud->shutdown();
        cloud.reset();
        orvel::cloud::installSessionStore(nullptr);
    }

    // The browser as the user meets it: on the cloud page, made when the
    // page is first shown.
    WebPreset* browser() {
        if (cloudSide != nullptr) cloudSide->BuildPage();
        return dynamic_cast<WebPreset*>(wxWindow::FindWindowById(PresetPaneCloudSide::kBrowserId, pane));
    }
    // The first listed row of a preset of the distortion models.
    WebPresetManager::Preset* listedDistortionPreset(WebPreset& list) {
        for (webPresetCell* cell : list.cells) {
            WebPresetManager::Preset* preset = cell->IsShown() ? cell->preset() : nullptr;
            if (preset != nullptr && preset->productID >= 244 && preset->productID <= 246) return preset;
        }
        return nullptr;
    }

    std::unique_ptr<WebPresetManager::Manager> cloud;
    PresetPaneCloudSide* cloudSide = nullptr;  // the pane's, while it lives
    orvel::test::ScriptedPrompter prompter;
};

TEST_F(FrameBurnOnService, ACommunityPresetIsBurnedIntoThePedalUnderItsCloudName) {
    auto pedal = std::make_shared<TY24XEmulator>(244);
    open({pedal});
    frame->m_cloudManager = cloud.get();
    WebPreset* list = browser();
    ASSERT_NE(list, nullptr) << "the pane's cloud page was built on the tests' client";

    list->ReloadPresets();
    ASSERT_TRUE(waitForToolkit([&] { return !list->isLoading() && listedDistortionPreset(*list) != nullptr; }));
    WebPresetManager::Preset* preset = listedDistortionPreset(*list);
    const std::string name = preset->name;
    ASSERT_LE(name.size(), kStoredNameSize);
    // A pedal playing something else shows the burned block.
    pedal->setEditBuffer(std::vector<std::uint8_t>(TY24XEmulator::editBufferLengthOf(244), 0x5A));
    const std::string path = device(244)->m_path.ToStdString();

    orvel::test::SaveAsDialogAnswer dialog(orvel::test::pickRow(4));
    list->burnPreset(preset, 0);
    ASSERT_TRUE(waitForToolkit([&] {
        const std::vector<Report> reports = transport->outputReports(path);
        return std::any_of(reports.begin(), reports.end(),
                           [](const Report& report) { return !report.empty() && report[0] == kSavePreset; });
    }));

    EXPECT_EQ(dialog.shown, 1);
    EXPECT_EQ(dialog.prefilledName, wxString::FromUTF8(name));
    // The block the downloaded file gives, read the way a file on disk is.
    ASSERT_NE(preset->presetFile, nullptr);
    orvel::PresetDocument file;
    ASSERT_EQ(orvel::readPresetFile(std::filesystem::path(preset->presetFile->localPath), file),
              orvel::PresetReadStatus::ok);
    const orvel::PresetBurnRow* row = orvel::presetBurnRowFor(file.productId());
    ASSERT_NE(row, nullptr);
    const std::vector<std::uint8_t> expected = orvel::presetBurnBlock(*row, file.preset());
    const std::vector<std::uint8_t> buffer = pedal->editBuffer();
    ASSERT_GE(buffer.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin()));
    const std::vector<Report> reports = transport->outputReports(path);
    const auto save = std::find_if(reports.rbegin(), reports.rend(),
                                   [](const Report& report) { return !report.empty() && report[0] == kSavePreset; });
    ASSERT_NE(save, reports.rend());
    EXPECT_EQ(std::string(save->begin() + 3, save->begin() + 3 + kStoredNameSize),
              name + std::string(kStoredNameSize - name.size(), ' '));
    EXPECT_EQ(pane->m_device, device(244));
    EXPECT_TRUE(pane->m_presetList->GetString(4).Contains(wxString::FromUTF8(name)))
        << pane->m_presetList->GetString(4);
    EXPECT_TRUE(prompter.requests().empty());
}

}  // namespace
