// The notice of newer releases: the update check's answer arrives on a
// worker thread, only notes newer than the running program reach the GUI
// thread, at most once per answer, and only while the main window exists;
// the dialog lists them and its button opens the program's own download page
// whatever the notes say.

#include "app/FrameWithDevices.h"
#include "app/OrvelDesktopFrame.h"
#include "app/RunEvents.h"
#include "app/UpdateDialog.h"
#include "cloud/ReleaseNote.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/richtext/richtextctrl.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::test::runEventsUntil;
using WebPresetManager::ReleaseNote;
using Notes = std::vector<ReleaseNote>;

// What an update dialog looked like when it was run; the run is answered at
// once, so no window stays open.
struct ShownNotice {
    wxString title;
    int id = wxID_NONE;
    wxWindow* parent = nullptr;
    wxSize size;
    long style = 0;
    wxString text;
};

class NoticeWatch : public wxModalDialogHook {
public:
    NoticeWatch() { Register(); }
    ~NoticeWatch() override { Unregister(); }
    std::vector<ShownNotice> shown;

protected:
    int Enter(wxDialog* dialog) override {
        auto* notice = dynamic_cast<UpdateDialog*>(dialog);
        if (notice == nullptr) {
            return wxID_NONE;
        }
        shown.push_back({notice->GetTitle(), notice->GetId(), notice->GetParent(), notice->GetSize(),
                         notice->GetWindowStyleFlag(), notice->m_notesText->GetValue()});
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

class MainFrameUpdateNotice : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override { open(std::vector<std::string>{}); }

    // As the cloud client does: the continuation runs on a thread of its own.
    static void answerOnWorker(const std::weak_ptr<OrvelDesktopFrame::UpdateNoticeTarget>& target, Notes notes) {
        std::thread worker([target, notes = std::move(notes)]() mutable {
            OrvelDesktopFrame::ContinueUpdateCheck(target, std::move(notes));
        });
        worker.join();
    }

    // Everything queued before this call has been dispatched when it returns.
    static void drainQueuedCalls() {
        bool reached = false;
        wxTheApp->CallAfter([&reached] { reached = true; });
        ASSERT_TRUE(runEventsUntil([&reached] { return reached; }));
        orvel::test::flushToolkitEvents();
    }

    NoticeWatch watch;
};

TEST_F(MainFrameUpdateNotice, ANewerNoteAnsweredOnAWorkerShowsOneNoticeWithOnlyThatNote) {
    answerOnWorker(
        frame->GetUpdateNoticeTarget(),
        {{0.880, "Newest release", "Much better"}, {0.871, "This release", "Same"}, {0.870, "Older", "Old"}});
    ASSERT_TRUE(runEventsUntil([this] { return !watch.shown.empty(); }));

    const ShownNotice& notice = watch.shown.front();
    EXPECT_EQ(notice.title, "New updates available");
    EXPECT_EQ(notice.id, 2012);
    EXPECT_EQ(notice.parent, frame);
    EXPECT_EQ(notice.size, wxSize(350, 450));
    for (long flag : std::initializer_list<long>{wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxTAB_TRAVERSAL}) {
        EXPECT_EQ(notice.style & flag, flag) << "style flag " << flag;
    }
    EXPECT_TRUE(notice.text.Contains("Newest release"));
    EXPECT_TRUE(notice.text.Contains("Much better"));
    EXPECT_FALSE(notice.text.Contains("This release")) << "the running version is no news";
    EXPECT_FALSE(notice.text.Contains("Older"));

    // A later answer comes after anything the first one could still have
    // queued: it must be the second notice, not the third.
    answerOnWorker(frame->GetUpdateNoticeTarget(), {{0.9, "Marker", ""}});
    ASSERT_TRUE(runEventsUntil([this] { return watch.shown.size() >= 2; }));
    drainQueuedCalls();
    ASSERT_EQ(watch.shown.size(), 2u);
    EXPECT_TRUE(watch.shown[1].text.Contains("Marker"));
}

TEST_F(MainFrameUpdateNotice, AnAnswerWithNothingNewerShowsNothing) {
    const Notes answers[] = {{}, {{0.871, "This release", ""}, {0.870, "Older", ""}}};
    for (const Notes& answer : answers) {
        answerOnWorker(frame->GetUpdateNoticeTarget(), answer);
    }
    answerOnWorker(frame->GetUpdateNoticeTarget(), {{0.9, "Marker", ""}});
    ASSERT_TRUE(runEventsUntil([this] { return !watch.shown.empty(); }));
    drainQueuedCalls();
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(watch.shown[0].text.Trim().Trim(false), "Marker");
}

TEST_F(MainFrameUpdateNotice, AnAnswerArrivingAfterTheWindowIsGoneIsDropped) {
    const auto target = frame->GetUpdateNoticeTarget();
    frame->Destroy();
    frame = nullptr;
    orvel::test::flushToolkitEvents();
    ASSERT_TRUE(target.expired());

    answerOnWorker(target, {{0.9, "Too late", "nobody to tell"}});
    drainQueuedCalls();
    EXPECT_TRUE(watch.shown.empty());
}

// The notes belong to the queued event: when nothing handles it, they go with
// it (the leak checker of the sanitizer build holds this test to it).
TEST_F(MainFrameUpdateNotice, ANoticeNobodyHandlesTakesItsNotesWithIt) {
    frame->SetEvtHandlerEnabled(false);
    answerOnWorker(frame->GetUpdateNoticeTarget(), {{0.9, "Unread", std::string(4096, 'x')}});
    drainQueuedCalls();
    frame->SetEvtHandlerEnabled(true);
    EXPECT_TRUE(watch.shown.empty());
}

// ---- The dialog itself ----

class UpdateDialogTest : public ::testing::Test {
public:
    UpdateDialogTest() {
        m_parent = new wxFrame(nullptr, wxID_ANY, "parent", wxDefaultPosition, wxSize(400, 300));
        m_parent->Show();
        dialog = new UpdateDialog(m_parent, 2012, "New updates available", wxDefaultPosition, wxSize(400, 350),
                                  wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        m_previousOpener = UpdateDialog::SetPageOpener([this](const wxString& address) { opened.push_back(address); });
    }
    ~UpdateDialogTest() override {
        UpdateDialog::SetPageOpener(m_previousOpener);
        dialog->Destroy();
        m_parent->Destroy();
        orvel::test::flushToolkitEvents();
    }

    UpdateDialog* dialog = nullptr;
    std::vector<wxString> opened;

private:
    wxFrame* m_parent = nullptr;
    UpdateDialog::PageOpener m_previousOpener;
};

TEST_F(UpdateDialogTest, EachNoteIsABoldTwentyTwoPointTitleOverItsFourteenPointDescriptionInOrder) {
    dialog->SetReleaseNotes({{0.95, "Version 0.95", "Faster scans"}, {0.9, "Version 0.9", "New editors"}});
    wxRichTextCtrl& notes = *dialog->m_notesText;
    const wxString text = notes.GetValue();

    struct Piece {
        const char* text;
        int points;
        bool bold;
        int spacingAfter;
    };
    const Piece pieces[] = {
        {"Version 0.95", 22, true, 40},
        {"Faster scans", 14, false, 15},
        {"Version 0.9", 22, true, 40},
        {"New editors", 14, false, 15},
    };
    long searchFrom = 0;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.text);
        const int found = text.Mid(static_cast<size_t>(searchFrom)).Find(piece.text);
        ASSERT_NE(found, wxNOT_FOUND) << "missing or out of order in \"" << text << '"';
        const long at = searchFrom + found;
        wxRichTextAttr style;
        ASSERT_TRUE(notes.GetStyle(at, style));
        EXPECT_EQ(style.GetFontSize(), piece.points);
        EXPECT_EQ(style.GetFontWeight() == wxFONTWEIGHT_BOLD, piece.bold);
        EXPECT_EQ(style.GetParagraphSpacingAfter(), piece.spacingAfter);
        searchFrom = at + static_cast<long>(wxStrlen(piece.text));
    }
    // Each description is followed by three new lines before the next title.
    EXPECT_TRUE(text.Contains("Faster scans\n\n\nVersion 0.9")) << text;
    // The notes are for reading only.
    EXPECT_FALSE(notes.IsEditable());
}

TEST_F(UpdateDialogTest, TitlesAndDescriptionsAreReadAsUtf8) {
    dialog->SetReleaseNotes({{0.9, "Caf\xC3\xA9 \xE2\x80\x93 release",
                              "\xC3\x9C"
                              "ber"}});
    const wxString text = dialog->m_notesText->GetValue();
    EXPECT_TRUE(text.Contains(wxString::FromUTF8("Caf\xC3\xA9 \xE2\x80\x93 release"))) << text;
    EXPECT_TRUE(
        text.Contains(wxString::FromUTF8("\xC3\x9C"
                                         "ber")))
        << text;
}

TEST_F(UpdateDialogTest, TheButtonOpensTheProgramsDownloadPageAndEndsTheModalRun) {
    constexpr int kNotEnded = -12345;
    // Addresses in a note are text to read, never where the button goes.
    dialog->SetReleaseNotes({{0.9, "https://elsewhere.test/title", "Get it at https://elsewhere.test/download"}});
    dialog->CallAfter([this] {
        wxCommandEvent press(wxEVT_BUTTON, UpdateDialog::kUpdateButtonId);
        press.SetEventObject(dialog->m_updateButton);
        dialog->m_updateButton->GetEventHandler()->ProcessEvent(press);
    });
    dialog->CallAfter([this] {
        if (dialog->IsModal()) {
            dialog->EndModal(kNotEnded);
        }
    });
    EXPECT_NE(dialog->ShowModal(), kNotEnded);
    // Its label shows whole.
    const wxButton& button = *dialog->m_updateButton;
    EXPECT_EQ(button.GetLabel(), "Open Update Page");
    EXPECT_GE(button.GetSize().GetWidth(), button.GetTextExtent(button.GetLabel()).GetWidth());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], UpdateDialog::kDownloadPage);
    EXPECT_TRUE(opened[0].StartsWith("https://"));
    EXPECT_FALSE(opened[0].Contains("elsewhere"));
}

}  // namespace
