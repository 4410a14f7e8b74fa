// Start-up's window step: the main frame the program opens.

#include "app/ForegroundActivation.h"
#include "app/FramePalette.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "device/WatchedEmulator.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "ui/AppearanceManager.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

// Runs the toolkit's event loop, timers included, until `done` holds; false
// when it still does not after the limit.
bool runEventsUntil(const std::function<bool()>& done) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        loop.DispatchTimeout(50);  // returns with the next event, or after 50 ms without one
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

TEST(MainFrameTest, OpensTitledCentredAndShownAtItsStartSize) {
    orvel::sim::ScopedFakeTransport transport;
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

TEST(MainFrameTest, DocksTheDeviceListAsTheConnectionsPaneWhichListsPluggedDevices) {
    orvel::sim::ScopedFakeTransport transport;
    transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(248));
    transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(270));
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();

    wxtyUsbManager* manager = frame->GetUsbManager();
    ASSERT_NE(manager, nullptr);
    orvel::testing::settleManager(*manager);
    EXPECT_EQ(manager->GetId(), 20001);
    EXPECT_EQ(manager->GetParent(), frame);
    EXPECT_EQ(manager->GetDeviceList().size(), 2u);

    wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane(manager);
    ASSERT_TRUE(pane.IsOk());
    EXPECT_EQ(pane.caption, "Connections");
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_TRUE(pane.IsFloatable());
    EXPECT_FALSE(pane.IsResizable());
    EXPECT_EQ(pane.min_size, wxSize(240, 500));
    EXPECT_EQ(pane.best_size, wxSize(240, 500));
    EXPECT_TRUE(pane.IsShown());

    frame->Close(true);  // the close handler stops the device list's ticks and destroys the frame
    orvel::test::flushToolkitEvents();
}

TEST(MainFrameTest, ShowsTheWindowBeforeAHubPluggedAtStartIsReadAndListsTheHubOnceIdentified) {
    orvel::sim::ScopedFakeTransport transport;
    // The hub holds its first report until the test has seen the window.
    auto hub = std::make_shared<orvel::testing::WatchedEmulator>(std::make_shared<orvel::sim::TY164Emulator>(), false);
    transport->plug(hub);

    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(hub->handled(), 0) << "the window was shown before the hub's first report was read";
    wxtyUsbManager* manager = frame->GetUsbManager();
    EXPECT_TRUE(manager->GetDeviceList().empty());
    // No event is posted while the frame is built: listening from here on hears them all.
    std::vector<std::size_t> listedWhenChanged;
    frame->Bind(wxEVT_USB_DEVICE_LIST_CHANGED, [&](wxCommandEvent& event) {
        listedWhenChanged.push_back(manager->GetDeviceList().size());
        event.Skip();
    });

    hub->openGate();
    ASSERT_TRUE(runEventsUntil([&] { return !listedWhenChanged.empty(); }))
        << "no list change within the limit: the first tick's, with the hub listed, was expected";
    orvel::testing::settleManager(*manager);
    EXPECT_FALSE(hub->gateTimedOut());
    EXPECT_EQ(listedWhenChanged, std::vector<std::size_t>{1u}) << "one change, the first tick's, with the hub listed";
    ASSERT_EQ(manager->GetDeviceList().size(), 1u);
    wxtyUsbDevice* device = manager->GetDevice(0);
    EXPECT_EQ(device->m_model, 164);
    EXPECT_EQ(device->m_instance, 0);
    EXPECT_EQ(device->getCardY(), 10);
    EXPECT_FALSE(device->m_firmwareText.IsEmpty()) << "identified";
    EXPECT_EQ(manager->GetSelectedIndex(), -1);

    frame->Close(true);
    orvel::test::flushToolkitEvents();
}

// What the frame's client area shows where no pane lies: the docking manager
// paints it (and the sashes) in its paint handler, drawn here into a bitmap.
wxImage renderDockingArea(OrvelDesktopFrame& frame) {
    const wxSize size = frame.GetClientSize();
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);  // anything the docking manager leaves shows red
        dc.Clear();
        wxAuiManagerEvent event(wxEVT_AUI_RENDER);
        event.SetManager(&frame.GetAuiManager());
        event.SetDC(&dc);
        frame.GetAuiManager().OnRender(event);
    }
    return bitmap.ConvertToImage();
}

::testing::AssertionResult pixelIs(const wxImage& image, wxPoint at, const wxColour& expected) {
    const wxColour actual(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
    if (actual == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << at.x << "," << at.y << ") is "
                                         << actual.GetAsString(wxC2S_CSS_SYNTAX) << ", expected "
                                         << expected.GetAsString(wxC2S_CSS_SYNTAX);
}

TEST(MainFrameTest, BackgroundFollowsTheAppearanceUntilTheFrameIsGone) {
    orvel::sim::ScopedFakeTransport transport;
    AppearanceManager& appearance = AppearanceManager::getInstance();
    const bool desktopWasDark = appearance.isDarkMode();
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();
    wxtyUsbManager* manager = frame->GetUsbManager();

    // Right of the "Connections" pane (240 wide at the left) nothing is docked.
    const wxRect pane = manager->GetRect();
    ASSERT_LT(pane.GetRight() + 20, frame->GetClientSize().GetWidth());
    const wxPoint freeArea(frame->GetClientSize().GetWidth() - 10, frame->GetClientSize().GetHeight() / 2);

    appearance.appearanceChanged(true);
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(30, 29, 32));
    EXPECT_EQ(manager->GetPaneColour(), wxColour(52, 52, 52));
    EXPECT_TRUE(pixelIs(renderDockingArea(*frame), freeArea, wxColour(30, 29, 32)));
    appearance.appearanceChanged(false);
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(224, 224, 224));
    EXPECT_EQ(manager->GetPaneColour(), wxColour(89, 89, 89));
    EXPECT_TRUE(pixelIs(renderDockingArea(*frame), freeArea, wxColour(224, 224, 224)));
    EXPECT_EQ(FramePalette::forAppearance(true).second, wxColour(30, 29, 32));

    frame->Destroy();
    orvel::test::flushToolkitEvents();
    // Neither the frame nor its device list hears of this one.
    appearance.appearanceChanged(true);
    appearance.appearanceChanged(desktopWasDark);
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
