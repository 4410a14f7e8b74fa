// The foot controller's hardware options dialog opened by the main window on
// an emulated, programmed controller with its editor open: a backup loaded
// whole from the dialog makes the window read the controller into the editor
// again; a load that wrote nothing leaves the editor alone.

#include "app/FrameWithDevices.h"
#include "midi/ControllerMemoryMap.h"
#include "midi/ControllerRecords.h"
#include "midi/ui/GandrelMain.h"
#include "options/TY165_Hardware_Options.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/TY165Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/modalhook.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::sim::controller_image::backupFileText;

using orvel::sim::TY165Emulator;
using orvel::test::ScriptedPrompter;

constexpr int kCreateBackup = 10003;
constexpr int kLoadBackup = 10077;

// The programmed controller. While watched, it counts the reports it gets
// with the device list held still and those it gets with the list free to
// tick.
class WatchedController : public TY165Emulator {
public:
    WatchedController() { orvel::sim::controller_image::fill(*this); }
    // Set before the controller is plugged.
    std::function<bool()> listHeld;
    std::atomic<bool> watching{false};
    std::atomic<int> reportsHeld{0};
    std::atomic<int> reportsFree{0};

    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        if (watching) {
            ++(listHeld() ? reportsHeld : reportsFree);
        }
        return TY165Emulator::handleOutputReport(report);
    }
};

// Answers the window's modal run of the foot controller's dialog: records it,
// lets the test act on it, and ends the run without showing it.
class OptionsDialogRun : public wxModalDialogHook {
public:
    OptionsDialogRun() { Register(); }
    ~OptionsDialogRun() override { Unregister(); }
    OptionsDialogRun(const OptionsDialogRun&) = delete;
    OptionsDialogRun& operator=(const OptionsDialogRun&) = delete;

    std::function<void(TY165_Hardware_Options&)> whileShown;
    std::vector<wxString> titles;
    int otherDialogs = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* options = dynamic_cast<TY165_Hardware_Options*>(dialog);
        if (options == nullptr) {
            ++otherDialogs;
            return wxID_CANCEL;
        }
        titles.push_back(options->GetTitle());
        if (whileShown) {
            whileShown(*options);
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog* /*dialog*/) override {}
};

class FrameFootControllerOptions : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        // Other tests of this binary put stand-ins under these class names.
        orvel::registerFootControllerEditor();
        orvel::registerTY165HardwareOptions();
        controller->listHeld = [this] { return manager->IsEnumerationSuspended(); };
        open({controller});
        manager->SelectDevice(device(165));
    }

    GandrelMain* openEditor() {
        raise(wxEVT_USB_DEVICE_OPEN_EDITOR);
        return notebook->GetPageCount() == 1 ? dynamic_cast<GandrelMain*>(notebook->GetPage(0)) : nullptr;
    }
    void click(wxDialog& dialog, int button) {
        wxCommandEvent event(wxEVT_BUTTON, button);
        event.SetEventObject(dialog.FindWindow(button));
        dialog.FindWindow(button)->GetEventHandler()->ProcessEvent(event);
    }
    // As the controller's card asks for them.
    void raise(wxEventType type) {
        wxCommandEvent event(type, OrvelDesktopFrame::kUsbManagerId);
        event.SetEventObject(manager);
        event.SetInt(0);
        manager->ProcessWindowEvent(event);
    }

    std::shared_ptr<WatchedController> controller = std::make_shared<WatchedController>();
    ScriptedPrompter prompts;
};

TEST_F(FrameFootControllerOptions, AWholeBackupLoadedFromTheDialogIsReadIntoTheOpenEditor) {
    struct Case {
        const char* name;
        int lines;
        bool reloads;
    };
    const Case cases[] = {
        // Refused before anything is written: the dialog closes, the editor stays.
        {"2047 lines", 2047, false},
        {"whole file", 2048, true},
    };
    GandrelMain* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    const std::string shownBefore = editor->m_scene_select->GetString(0).ToStdString();

    // The programmed memory with scene 0 renamed.
    std::vector<std::uint8_t> memory = controller->memory(0, TY165Emulator::kMemorySize);
    const std::string renamed = "Restored";
    const auto nameAt =
        static_cast<std::size_t>(orvel::midi::kSceneRegion.address(0) + orvel::midi::kSceneRegion.nameOffset);
    std::fill_n(memory.begin() + static_cast<std::ptrdiff_t>(nameAt), orvel::midi::SceneRecord::kNameWidth, ' ');
    std::copy(renamed.begin(), renamed.end(), memory.begin() + static_cast<std::ptrdiff_t>(nameAt));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = home.path() / (std::string(c.name) + ".gdbf");
        std::ofstream(file, std::ios::binary) << backupFileText(memory, "\r\n", static_cast<std::size_t>(c.lines));
        // The user looks at another scene before the load.
        editor->m_scene_select->SetSelection(3);

        OptionsDialogRun run;
        run.whileShown = [&](TY165_Hardware_Options& dialog) {
            prompts.answerMessage(wxOK);
            prompts.answerOpenFile(file.string());
            wxCommandEvent click(wxEVT_BUTTON, kLoadBackup);
            click.SetEventObject(dialog.FindWindow(kLoadBackup));
            dialog.FindWindow(kLoadBackup)->GetEventHandler()->ProcessEvent(click);
        };
        testing::internal::CaptureStdout();
        raise(wxEVT_USB_DEVICE_OPTIONS);
        const std::string out = testing::internal::GetCapturedStdout();

        EXPECT_EQ(run.titles, std::vector<wxString>{"Gandrel Hardware Options"});
        EXPECT_EQ(run.otherDialogs, 0);
        EXPECT_EQ(out, c.reloads ? "loading\n" : "");
        if (c.reloads) {
            EXPECT_EQ(controller->memory(0, TY165Emulator::kMemorySize), memory);
            EXPECT_EQ(editor->m_scene_select->GetSelection(), 0) << "the read shows scene 0";
            EXPECT_EQ(editor->m_scene_select->GetString(0).ToStdString(),
                      renamed + std::string(orvel::midi::SceneRecord::kNameWidth - renamed.size(), ' '));
        } else {
            EXPECT_EQ(editor->m_scene_select->GetSelection(), 3);
            EXPECT_EQ(editor->m_scene_select->GetString(0).ToStdString(), shownBefore);
        }
    }
}

// The dialog's backup and load talk to the controller from a worker with the
// window painting, and the device list holds still while they do, so no tick
// re-identifies the controller in the middle of its memory; the list goes on
// once they are over. A controller unplugged during the backup ends it with
// the read error.
TEST_F(FrameFootControllerOptions, TheDialogsBackupAndLoadHoldTheDeviceListStillWhileTheyTalkToTheController) {
    const std::string path = orvel::test::pathOf(*device(165));
    const std::filesystem::path saved = home.path() / "saved.gdbf";
    const std::filesystem::path whole = home.path() / "whole.gdbf";
    std::ofstream(whole, std::ios::binary)
        << backupFileText(controller->memory(0, TY165Emulator::kMemorySize), "\r\n", 2048);
    struct Case {
        const char* name;
        int button;
        std::function<void()> answer;
        const char* told;  // the message that ends it, "" for none
    };
    const Case cases[] = {
        {"backup", kCreateBackup,
         [&] {
             prompts.answerSaveFile(saved.string());
             prompts.answerMessage(wxOK);
         },
         "Backup File Created Successfully!"},
        {"load", kLoadBackup,
         [&] {
             prompts.answerMessage(wxOK);
             prompts.answerOpenFile(whole.string());
         },
         ""},
        // Last: the controller is gone afterwards.
        {"backup, the controller unplugged while it is read", kCreateBackup,
         [&] {
             prompts.answerSaveFile(saved.string());
             prompts.answerMessage(wxOK);
             transport->unplugAfter(path, 100);
         },
         "Unable to Read Data from Device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller->reportsHeld = 0;
        controller->reportsFree = 0;
        OptionsDialogRun run;
        run.whileShown = [&](TY165_Hardware_Options& dialog) {
            c.answer();
            const std::uint64_t guiReports = transport->guiThreadReportCount();
            controller->watching = true;
            click(dialog, c.button);
            controller->watching = false;
            EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u) << "the window kept painting";
        };
        raise(wxEVT_USB_DEVICE_OPTIONS);

        EXPECT_EQ(run.titles, std::vector<wxString>{"Gandrel Hardware Options"});
        EXPECT_GT(controller->reportsHeld.load(), 0);
        EXPECT_EQ(controller->reportsFree.load(), 0) << "a report reached the controller while the list could tick";
        EXPECT_FALSE(manager->IsEnumerationSuspended()) << "the list goes on afterwards";
        ASSERT_FALSE(prompts.requests().empty());
        if (*c.told != '\0') {
            EXPECT_EQ(prompts.requests().back().message, c.told);
        } else {
            EXPECT_EQ(prompts.requests().back().kind, ScriptedPrompter::Kind::Progress);
        }
    }
}

}  // namespace
