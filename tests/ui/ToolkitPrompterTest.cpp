// The toolkit prompter's windows that do not wait for the user: the
// progress window and the about box. The modal dialogs are left to the
// scripted prompter.

#include "support/GuiTest.h"
#include "ui/ToolkitPrompter.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/progdlg.h>
#include <wx/toplevel.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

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

// A main window on screen for the length of a test, for the prompter's
// windows to belong over and to close to input.
struct ShownFrame {
    ShownFrame() : frame(new wxFrame(nullptr, wxID_ANY, "main")) {
        frame->Show();
        orvel::test::flushToolkitEvents();
    }
    ~ShownFrame() {
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
    ShownFrame(const ShownFrame&) = delete;
    ShownFrame& operator=(const ShownFrame&) = delete;
    wxFrame* frame;
};

TEST(ToolkitPrompterTest, ProgressWindowFollowsItsObjectAndFreesTheOtherWindowsAtOnce) {
    const ShownFrame shown;
    wxFrame* frame = shown.frame;
    auto prompter = orvel::makeToolkitPrompter(std::chrono::milliseconds::zero());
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
}

TEST(ToolkitPrompterTest, ProgressReportsTheUsersCancel) {
    auto prompter = orvel::makeToolkitPrompter(std::chrono::milliseconds::zero());
    auto progress = prompter->progress("Restore", "Writing", 5, orvel::kProgressCanAbort);
    wxProgressDialog* dialog = findProgressWindow("Restore");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(progress->update(1));
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    dialog->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(progress->update(2));
    EXPECT_FALSE(progress->pulse());
}

// Work whose length is known only after the window opened: the new range
// holds for the bar and for the values that are no longer clamped.
TEST(ToolkitPrompterTest, ProgressRangeSetLaterHoldsForTheBar) {
    auto prompter = orvel::makeToolkitPrompter(std::chrono::milliseconds::zero());
    auto progress = prompter->progress("Firmware", "Starting", 1, 0);
    wxProgressDialog* dialog = findProgressWindow("Firmware");
    ASSERT_NE(dialog, nullptr);
    progress->setRange(801);
    EXPECT_EQ(dialog->GetRange(), 801);
    EXPECT_TRUE(progress->update(800, "Block 800"));
    EXPECT_EQ(dialog->GetValue(), 800);
}

// Work that ends before its window's delay leaves no window behind and never
// waits for one to be built, nor for the program's windows to repaint as
// closed to input.
TEST(ToolkitPrompterTest, ProgressEndingWithinItsDelayChangesNothingOnScreen) {
    const ShownFrame shown;
    wxFrame* frame = shown.frame;
    auto prompter = orvel::makeToolkitPrompter(std::chrono::seconds(30));
    {
        auto progress =
            prompter->progress("Factory Reset", "Resetting", 100, orvel::kProgressAppModal | orvel::kProgressAutoHide);
        EXPECT_TRUE(progress->pulse());
        EXPECT_TRUE(progress->update(40, "Reading"));
        EXPECT_TRUE(progress->refresh());
        EXPECT_EQ(findProgressWindow("Factory Reset"), nullptr);
        EXPECT_TRUE(frame->IsEnabled());
    }
    EXPECT_EQ(findProgressWindow("Factory Reset"), nullptr);
    EXPECT_TRUE(frame->IsEnabled());
}

// Work still running once the delay is over gets its window, showing what
// the work reported so far, and from then on the window follows each step.
TEST(ToolkitPrompterTest, ProgressOutlivingItsDelayShowsTheStepsSoFar) {
    const ShownFrame shown;
    wxFrame* frame = shown.frame;
    const auto delay = std::chrono::milliseconds(20);
    auto prompter = orvel::makeToolkitPrompter(delay);
    {
        const auto started = std::chrono::steady_clock::now();
        auto progress =
            prompter->progress("Backup", "Reading presets", 10, orvel::kProgressAppModal | orvel::kProgressAutoHide);
        progress->setRange(50);
        EXPECT_TRUE(progress->update(7, "Preset 7"));
        std::this_thread::sleep_until(started + delay + std::chrono::milliseconds(5));
        EXPECT_TRUE(progress->refresh());
        wxProgressDialog* dialog = findProgressWindow("Backup");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(dialog->GetRange(), 50);
        EXPECT_EQ(dialog->GetValue(), 7);
        EXPECT_EQ(dialog->GetMessage(), "Preset 7");
        EXPECT_FALSE(frame->IsEnabled());
        EXPECT_TRUE(progress->update(8, "Preset 8"));
        EXPECT_EQ(dialog->GetValue(), 8);
        EXPECT_EQ(dialog->GetMessage(), "Preset 8");
    }
    EXPECT_EQ(findProgressWindow("Backup"), nullptr);
    EXPECT_TRUE(frame->IsEnabled());
}

// A flow without a window of its own closes the program's windows to input
// once it has run for the delay, and opens them again when it ends.
TEST(ToolkitPrompterTest, BusyFlowHoldsInputFromItsDelayOn) {
    const ShownFrame shown;
    wxFrame* frame = shown.frame;
    const auto delay = std::chrono::milliseconds(20);
    auto prompter = orvel::makeToolkitPrompter(delay);
    {
        const auto started = std::chrono::steady_clock::now();
        auto busy = prompter->busy();
        EXPECT_TRUE(busy->refresh());
        if (std::chrono::steady_clock::now() < started + delay) {
            EXPECT_TRUE(frame->IsEnabled());
        }
        std::this_thread::sleep_until(started + delay + std::chrono::milliseconds(5));
        EXPECT_TRUE(busy->refresh());
        EXPECT_FALSE(frame->IsEnabled());
    }
    EXPECT_TRUE(frame->IsEnabled());
    {
        auto busy = orvel::makeToolkitPrompter(std::chrono::milliseconds::zero())->busy();
        EXPECT_FALSE(frame->IsEnabled());
    }
    EXPECT_TRUE(frame->IsEnabled());
}

#ifdef __WXGTK__

// The about box on GTK is the system's own dialog, which the toolkit does not
// list among its windows: the test asks GTK, already loaded by the toolkit,
// for it by name, without building against GTK's headers.
class SystemAboutBoxes {
public:
    SystemAboutBoxes() {
        find(m_listToplevels, "gtk_window_list_toplevels");
        find(m_freeList, "g_list_free");
        find(m_aboutType, "gtk_about_dialog_get_type");
        find(m_isA, "g_type_check_instance_is_a");
        find(m_programName, "gtk_about_dialog_get_program_name");
        find(m_version, "gtk_about_dialog_get_version");
        find(m_webSite, "gtk_about_dialog_get_website");
        find(m_webSiteLabel, "gtk_about_dialog_get_website_label");
        find(m_copyright, "gtk_about_dialog_get_copyright");
        find(m_respond, "gtk_dialog_response");
    }
    bool available() const { return m_respond != nullptr; }

    struct Shown {
        std::string name, version, webSite, webSiteLabel, copyright;
    };

    std::vector<void*> open() const {
        std::vector<void*> dialogs;
        List* windows = m_listToplevels();
        for (List* item = windows; item != nullptr; item = item->next) {
            if (m_isA(item->data, m_aboutType()) != 0) {
                dialogs.push_back(item->data);
            }
        }
        m_freeList(windows);
        return dialogs;
    }
    Shown shown(void* dialog) const {
        auto text = [dialog](const char* (*get)(void*)) { return std::string(get(dialog) ? get(dialog) : ""); };
        return {text(m_programName), text(m_version), text(m_webSite), text(m_webSiteLabel), text(m_copyright)};
    }
    // As the user's Close button does.
    void close(void* dialog) const {
        constexpr int kResponseClose = -7;
        m_respond(dialog, kResponseClose);
    }

private:
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    template <typename Function>
    static void find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    }

    List* (*m_listToplevels)() = nullptr;
    void (*m_freeList)(List*) = nullptr;
    unsigned long (*m_aboutType)() = nullptr;
    int (*m_isA)(void*, unsigned long) = nullptr;
    const char* (*m_programName)(void*) = nullptr;
    const char* (*m_version)(void*) = nullptr;
    const char* (*m_webSite)(void*) = nullptr;
    const char* (*m_webSiteLabel)(void*) = nullptr;
    const char* (*m_copyright)(void*) = nullptr;
    void (*m_respond)(void*, int) = nullptr;
};

TEST(ToolkitPrompterTest, AboutBoxShowsEveryFieldAndLeavesTheCallerFree) {
    SystemAboutBoxes boxes;
    ASSERT_TRUE(boxes.available());
    ASSERT_TRUE(boxes.open().empty());
    auto prompter = orvel::makeToolkitPrompter(std::chrono::milliseconds::zero());
    orvel::AboutBox about;
    about.name = "Orvel Desktop";
    about.version = "0.8.71";
    about.webSite = "https://orvel.example/desktop";
    about.makerLine = "Made by Orvel Instruments";
    // Returns while the box is up: nothing here answers it.
    prompter->aboutBox(about);

    const std::vector<void*> open = boxes.open();
    ASSERT_EQ(open.size(), 1u);
    const SystemAboutBoxes::Shown shown = boxes.shown(open[0]);
    EXPECT_EQ(shown.name, "Orvel Desktop");
    EXPECT_EQ(shown.version, "0.8.71");
    EXPECT_EQ(shown.webSite, "https://orvel.example/desktop");
    EXPECT_EQ(shown.webSiteLabel, "https://orvel.example/desktop") << "no description: the link shows the address";
    EXPECT_EQ(shown.copyright, "Made by Orvel Instruments");

    boxes.close(open[0]);
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(boxes.open().empty());
}

#endif

}  // namespace
