// Start-up's window step: the main frame the program opens.

#include "app/ForegroundActivation.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/display.h>

#include <cstdlib>

namespace {

TEST(MainFrameTest, OpensTitledCentredAndShownAtItsStartSize) {
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(frame->GetTitle(), "Orvel Desktop");
    EXPECT_EQ(frame->GetSize(), wxSize(400, 300));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetParent(), nullptr);
    const long style = frame->GetWindowStyleFlag();
    for (long flag : {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxMINIMIZE_BOX, wxMAXIMIZE_BOX, wxRESIZE_BORDER}) {
        EXPECT_EQ(style & flag, flag) << "style flag " << flag;
    }
    EXPECT_EQ(style & wxSTAY_ON_TOP, 0);

    const wxRect screen = wxDisplay(frame).GetClientArea();
    const wxRect rect = frame->GetRect();
    const wxPoint centre(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const wxPoint screenCentre(screen.x + screen.width / 2, screen.y + screen.height / 2);
    EXPECT_LE(std::abs(centre.x - screenCentre.x), 2);
    EXPECT_LE(std::abs(centre.y - screenCentre.y), 2);

    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

TEST(MainFrameTest, IsCreatableByItsClassName) {
    wxObject* object = wxCreateDynamicObject("OrvelDesktopFrame");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxFrame)));
    delete object;  // never created as a window, so a plain delete is right
}

TEST(ForegroundActivationTest, RaisesTheFirstWindowShownAfterActivationOnly) {
    wxFrame* first = new wxFrame(nullptr, wxID_ANY, "first");
    wxFrame* second = new wxFrame(nullptr, wxID_ANY, "second");
    EXPECT_FALSE(orvel::ForegroundActivation::bringToFront(*first)) << "nothing asked for the front";

    orvel::ForegroundActivation::activateProcess();
    EXPECT_TRUE(orvel::ForegroundActivation::pending());
    EXPECT_TRUE(orvel::ForegroundActivation::bringToFront(*first));
    EXPECT_FALSE(orvel::ForegroundActivation::bringToFront(*second));
    EXPECT_FALSE(orvel::ForegroundActivation::pending());
    first->Destroy();
    second->Destroy();
    orvel::test::flushToolkitEvents();
}

}  // namespace
