// The toolkit prompter's one window that does not wait for the user: the
// progress window. The modal dialogs are left to the scripted prompter.

#include "support/GuiTest.h"
#include "ui/ToolkitPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/toplevel.h>

namespace {

wxProgressDialog* findProgressWindow(const wxString& title) {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxProgressDialog*>(window);
        if (dialog != nullptr && dialog->GetTitle() == title) {
            return dialog;
        }
    }
    return nullptr;
}

TEST(ToolkitPrompterTest, ProgressWindowFollowsItsObjectAndFreesTheOtherWindowsAtOnce) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    frame->Show();
    orvel::test::flushToolkitEvents();
    auto prompter = orvel::makeToolkitPrompter();
    {
        auto progress =
            prompter->progress("Backup", "Reading presets", 10,
                               orvel::kProgressAppModal | orvel::kProgressCanAbort | orvel::kProgressAutoHide);
        wxProgressDialog* dialog = findProgressWindow("Backup");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->GetRange(), 10);
        EXPECT_FALSE(frame->IsEnabled());  // the window is app-modal

        EXPECT_TRUE(progress->update(4, "Preset 4"));
        EXPECT_EQ(dialog->GetValue(), 4);
        EXPECT_EQ(dialog->GetMessage(), "Preset 4");
        EXPECT_TRUE(progress->pulse("Checking"));
        EXPECT_EQ(dialog->GetMessage(), "Checking");
        // Past the maximum: a full bar (the toolkit would assert), which
        // hides an auto-hiding window.
        EXPECT_TRUE(progress->update(15));
        EXPECT_EQ(dialog->GetValue(), 10);
        EXPECT_FALSE(dialog->IsShown());
    }
    EXPECT_EQ(findProgressWindow("Backup"), nullptr);
    EXPECT_TRUE(frame->IsEnabled());
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

TEST(ToolkitPrompterTest, ProgressReportsTheUsersCancel) {
    auto prompter = orvel::makeToolkitPrompter();
    auto progress = prompter->progress("Restore", "Writing", 5, orvel::kProgressCanAbort);
    wxProgressDialog* dialog = findProgressWindow("Restore");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(progress->update(1));
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    dialog->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(progress->update(2));
    EXPECT_FALSE(progress->pulse());
}

}  // namespace
