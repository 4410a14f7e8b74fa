// The main window's "Create Device Backup" and "Load Device Backup": the menu
// items reach the commands with the selected device, the Presets pane lists
// the device again after a load, neither the device list nor an open
// editor's polling talks to the device while a command does, and the
// commands talk to it from a worker, never from the GUI thread.

#include "app/DeviceRequests.h"
#include "app/FrameWithDevices.h"
#include "editors/kit/KitTestEditor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "sim/PresetRecords.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::sim::Family26xEmulator;
using orvel::test::chooseMenu;
using orvel::test::FrameWithDevices;
using orvel::test::kEraseSector;
using orvel::test::kReadFlash;
using orvel::test::pathOf;
using orvel::test::requestsWithCommand;
using orvel::test::ScriptedPrompter;

constexpr std::uint8_t kWriteFlash = 0x35;
constexpr std::uint8_t kFlashChecksum = 0x39;
constexpr std::uint8_t kPollRead = 0x75;

// A reverb pedal that shows a test every report as it arrives, so the test
// can look at the program at that moment.
class WatchedPedal : public Family26xEmulator {
public:
    WatchedPedal() : Family26xEmulator(Model::Oskaran) {}
    std::function<void(std::uint8_t)> onReport;

    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        if (!report.empty() && onReport) {
            onReport(report[0]);
        }
        return Family26xEmulator::handleOutputReport(report);
    }
};

class FrameBackup : public FrameWithDevices {
protected:
    wxString backupPath(const char* name) const { return wxString::FromUTF8((home.path() / name).string()); }
};

TEST_F(FrameBackup, TheMenuItemsWorkOnTheSelectedDeviceAndALoadListsItAgain) {
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    open({pedal, orvel::sim::createEmulator("250")});
    wxtyUsbDevice* reverb = device(262);
    ASSERT_NE(reverb, nullptr);
    pedal->flash().load(static_cast<std::size_t>(reverb->m_userPresetAddress + 2 * 4096),
                        orvel::sim::presetRecord(std::vector<std::uint8_t>(61, 0x21), "Hall"));
    const wxString path = backupPath("reverb.okbf");

    {
        // No device selected: the commands only ask for one.
        ScriptedPrompter prompts;
        prompts.answerMessage(wxOK);
        prompts.answerMessage(wxOK);
        chooseMenu(*frame, OrvelDesktopFrame::kCreateBackupId);
        chooseMenu(*frame, OrvelDesktopFrame::kLoadBackupId);
        ASSERT_EQ(prompts.requests().size(), 2u);
        EXPECT_EQ(prompts.requests()[0].caption, "Create Device Backup");
        EXPECT_EQ(prompts.requests()[1].caption, "Load Device Backup");
    }

    select(reverb);
    {
        ScriptedPrompter prompts;
        prompts.answerSaveFile(path);
        prompts.answerMessage(wxOK);
        chooseMenu(*frame, OrvelDesktopFrame::kCreateBackupId);
        ASSERT_EQ(prompts.requests().size(), 3u);
        EXPECT_EQ(prompts.requests()[0].wildcard, "Oskaran Backup Files (*.okbf)|*.okbf");
        EXPECT_EQ(prompts.requests()[1].caption, "Creating Backup File for " + reverb->m_name.load() + "...");
        EXPECT_EQ(prompts.requests()[2].message, "Backup File reverb.okbf created successfully!");
    }
    ASSERT_TRUE(std::filesystem::exists(path.utf8_string()));

    // The location is emptied, then filled again from the file.
    pedal->flash().eraseSector(static_cast<std::size_t>(reverb->m_userPresetAddress / 4096 + 2));
    pane->ClearList();
    {
        ScriptedPrompter prompts;
        prompts.answerOpenFile(path);
        prompts.answerMessage(wxOK);
        chooseMenu(*frame, OrvelDesktopFrame::kLoadBackupId);
        ASSERT_EQ(prompts.requests().size(), 3u);
        EXPECT_EQ(prompts.requests()[1].caption, "Loading Backup File for " + reverb->m_name.load() + "...");
        EXPECT_EQ(prompts.requests()[2].message, "Backup Loaded Successfully!");
    }
    // The pane's reading of the device, which the load asked for.
    ASSERT_TRUE(waitForPresetScan());
    EXPECT_EQ(pane->m_device, reverb);
    EXPECT_GT(pane->m_presetList->GetCount(), 0u) << "the pane lists the device again";
    EXPECT_NE(pane->m_presetList->GetString(2).Find("Hall"), wxNOT_FOUND) << pane->m_presetList->GetString(2);
}

TEST_F(FrameBackup, NeitherTheDeviceListNorAPollingEditorTalksToTheDeviceWhileACommandRuns) {
    auto pedal = std::make_shared<WatchedPedal>();
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    const std::string devicePath = pathOf(*reverb);
    pedal->flash().load(static_cast<std::size_t>(reverb->m_userPresetAddress),
                        orvel::sim::presetRecord(std::vector<std::uint8_t>(61, 0x42), "Plate"));
    select(reverb);

    auto* editor = new orvel::test::KitTestEditor(notebook);
    editor->m_productId = 262;
    notebook->AddPage(editor, "Oskaran Reverb", false);
    editor->SetDevice(reverb);

    // The reports of the command under way: a backup reads flash; a restore
    // erases, writes and sums it (the Presets pane's reading afterwards is
    // no part of the command).
    // Set on the GUI thread, read on whichever thread writes a report.
    std::atomic<const std::set<std::uint8_t>*> commandReports{nullptr};
    std::atomic<int> unguarded{0};
    // The command's reports that the GUI thread itself sent: the window
    // would not paint meanwhile.
    std::atomic<int> fromGuiThread{0};
    const std::thread::id guiThread = std::this_thread::get_id();
    pedal->onReport = [&](std::uint8_t command) {
        const std::set<std::uint8_t>* watched = commandReports.load();
        if (watched != nullptr && watched->count(command) != 0) {
            if (!manager->IsEnumerationSuspended() || !editor->IsPollingPaused()) {
                ++unguarded;
            }
            if (std::this_thread::get_id() == guiThread) {
                ++fromGuiThread;
            }
        }
    };

    // Every report takes a while, so a poll has many chances to cut in.
    transport->setLatency(std::chrono::microseconds(300));
    editor->SetPollTiming(1, 2);
    editor->StartPolling();
    const auto waitForPolls = [&](int count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (requestsWithCommand(transport->outputReports(devicePath), kPollRead) < count &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        ASSERT_GE(requestsWithCommand(transport->outputReports(devicePath), kPollRead), count) << "no poll";
    };

    const wxString path = backupPath("polled.okbf");
    struct Command {
        const char* name;
        std::set<std::uint8_t> reports;
        std::function<void(ScriptedPrompter&)> run;
    };
    const Command commands[] = {
        {"create",
         {kReadFlash},
         [&](ScriptedPrompter& prompts) {
             prompts.answerSaveFile(path);
             prompts.answerMessage(wxOK);
             chooseMenu(*frame, OrvelDesktopFrame::kCreateBackupId);
         }},
        {"load",
         {kEraseSector, kWriteFlash, kFlashChecksum},
         [&](ScriptedPrompter& prompts) {
             prompts.answerOpenFile(path);
             prompts.answerMessage(wxOK);
             chooseMenu(*frame, OrvelDesktopFrame::kLoadBackupId);
         }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        transport->clearRecord();
        waitForPolls(2);
        ScriptedPrompter prompts;
        commandReports = &command.reports;
        command.run(prompts);
        commandReports = nullptr;
        // A load has the pane read the device again; that reading holds the
        // device list too, until it ends.
        ASSERT_TRUE(waitForPresetScan());
        EXPECT_EQ(prompts.requests().back().caption, "Device Backup Status");
        EXPECT_FALSE(manager->IsEnumerationSuspended());
        EXPECT_FALSE(editor->IsPollingPaused()) << "polling goes on after the command";

        // From the command's first report to its last, no poll report.
        const auto reports = transport->outputReports(devicePath);
        std::size_t first = reports.size();
        std::size_t last = 0;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            if (command.reports.count(reports[i][0]) != 0) {
                first = std::min(first, i);
                last = i;
            }
        }
        ASSERT_LT(first, last) << "the command sent nothing";
        for (std::size_t i = first; i <= last; ++i) {
            EXPECT_NE(reports[i][0], kPollRead) << "a poll read at report " << i;
        }
    }
    editor->StopPolling();
    EXPECT_EQ(unguarded.load(), 0);
    EXPECT_EQ(fromGuiThread.load(), 0);
}

}  // namespace
