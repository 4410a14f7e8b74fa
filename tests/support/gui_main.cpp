// main() of the gui test binaries: the toolkit is started once, on the
// display of the run (xvfb-run gives one), before any test runs.

#include "support/GuiTest.h"
#include "ui/WheelScrollsPage.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cshelp.h>
#include <wx/init.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A toolkit assertion fails the running test; left to the toolkit it would
// open a modal dialog that nobody closes and the test would hang.
void failOnToolkitAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg) {
    ADD_FAILURE() << "toolkit assertion " << cond << " (" << msg << ") in " << func << " at " << file << ":" << line;
}

}  // namespace

namespace orvel::test {

void flushToolkitEvents() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

bool waitForToolkit(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        flushToolkitEvents();
        if (!condition()) {
            // Events from the X server arrive on their own time: let them.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

}  // namespace orvel::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();  // listing needs no display
    }
    wxSetAssertHandler(&failOnToolkitAssert);
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fputs("gui tests need a display: run them under xvfb-run -a\n", stderr);
        return 1;
    }
    // As the program does: without a provider the toolkit drops help texts.
    if (wxHelpProvider::Get() == nullptr) {
        wxHelpProvider::Set(new wxSimpleHelpProvider);
    }
    // As the program does: the wheel over a control without the focus
    // scrolls its page.
    orvel::installWheelScrollsPage();
    const int result = RUN_ALL_TESTS();
    orvel::removeWheelScrollsPage();
    delete wxHelpProvider::Set(nullptr);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
