// The main window's programming files with emulated devices: the folder read
// at start-up marks the devices on the device-list change and the device list
// repaints when a mark changes; the release check asks the installed source
// once and shows what it answers.

#include "app/FrameWithDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "app/RunEvents.h"
#include "app/UpdateDialog.h"
#include "cloud/ReleaseNoteSource.h"
#include "documents/ProgrammingFileList.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/richtext/richtextctrl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using orvel::test::runEventsUntil;

class FrameProgrammingFiles : public orvel::test::FrameWithDevices {
protected:
    // A file in the programming-file folder of the test's home.
    wxString placeFile(const std::string& name, const std::string& text) {
        const fs::path folder = orvel::programmingFileFolder().ToStdString(wxConvUTF8);
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << text;
        return wxString::FromUTF8((folder / name).string());
    }

    // Sends the device list's change to the frame, as the manager does.
    void announceListChange() {
        wxCommandEvent changed(wxEVT_USB_DEVICE_LIST_CHANGED, OrvelDesktopFrame::kUsbManagerId);
        changed.SetEventObject(manager);
        frame->GetEventHandler()->ProcessEvent(changed);
    }
};

TEST_F(FrameProgrammingFiles, ADeviceListChangeMarksTheDeviceFromItsFileAndRepaintsTheList) {
    // The product-515 variant of model 260 goes by the files for 261, not by
    // the newer one for 260.
    const wxString variantFile =
        placeFile("velmora-adt.tyxf", "PRODUCT_ID=261;\r\nFW_VERSION=1.30;\r\nPROGRAM_VERSION=0;\r\nSTART_DATA\r\n");
    placeFile("velmora.tyxf", "PRODUCT_ID=260;\r\nFW_VERSION=1.50;\r\nPROGRAM_VERSION=0;\r\nSTART_DATA\r\n");
    open({"260b"});
    wxtyUsbDevice* pedal = device(260);
    ASSERT_NE(pedal, nullptr);
    ASSERT_EQ(pedal->m_productId, 515);
    ASSERT_LT(pedal->m_firmwareVersion.load(), 1.30);

    EXPECT_EQ(frame->GetProgrammingFiles().size(), 2u);
    EXPECT_TRUE(pedal->m_updateAvailable);
    EXPECT_TRUE(pedal->m_firmwareUpdateAvailable);
    EXPECT_FALSE(pedal->m_programUpdateAvailable);
    EXPECT_EQ(pedal->m_updateFileName, variantFile);

    // Everything the start asked to paint is painted before counting.
    manager->Update();
    orvel::test::flushToolkitEvents();
    int paints = 0;
    manager->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });

    // The device came back with the file's firmware: the next change takes
    // the mark away, and only the frame's refresh asks the list to repaint.
    pedal->m_firmwareVersion = 1.30;
    announceListChange();

    EXPECT_FALSE(pedal->m_updateAvailable);
    EXPECT_TRUE(pedal->m_updateFileName.empty());
    EXPECT_TRUE(runEventsUntil([&paints] { return paints > 0; })) << "the device list was not repainted";
}

// A source that keeps the request, so the test answers it when it likes.
class HeldSource final : public orvel::ReleaseNoteSource {
public:
    void checkNewRelease(Done done) override {
        ++requests;
        pending = std::move(done);
    }
    int requests = 0;
    Done pending;
};

class ScopedSource {
public:
    explicit ScopedSource(orvel::ReleaseNoteSource& source) : m_previous(orvel::installReleaseNoteSource(&source)) {}
    ~ScopedSource() { orvel::installReleaseNoteSource(m_previous); }
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    orvel::ReleaseNoteSource* m_previous;
};

class NoticeCount : public wxModalDialogHook {
public:
    NoticeCount() { Register(); }
    ~NoticeCount() override { Unregister(); }
    std::vector<wxString> texts;

protected:
    int Enter(wxDialog* dialog) override {
        auto* notice = dynamic_cast<UpdateDialog*>(dialog);
        if (notice == nullptr) {
            return wxID_NONE;
        }
        texts.push_back(notice->m_notesText->GetValue());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

TEST_F(FrameProgrammingFiles, TheFrameAsksTheReleaseSourceOnceAndShowsTheNewerNotesItAnswers) {
    HeldSource source;
    ScopedSource installed(source);
    NoticeCount notices;
    open(std::vector<std::string>{});
    ASSERT_EQ(source.requests, 1);
    ASSERT_TRUE(source.pending);

    // The cloud client answers on a thread of its own.
    std::thread worker([done = std::move(source.pending)] {
        done({{0.95, "Next release", "Faster"}, {0.871, "This release", ""}});
    });
    worker.join();

    ASSERT_TRUE(runEventsUntil([&notices] { return !notices.texts.empty(); }));
    EXPECT_TRUE(notices.texts[0].Contains("Next release"));
    EXPECT_FALSE(notices.texts[0].Contains("This release"));
    EXPECT_EQ(source.requests, 1) << "the check runs once per start";
}

}  // namespace
