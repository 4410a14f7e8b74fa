// Start-up's window step: the main frame the program opens.

#include "app/ForegroundActivation.h"
#include "app/FrameGeometry.h"
#include "app/FramePalette.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/RunEvents.h"
#include "base/AppConfig.h"
#include "device/WatchedEmulator.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

namespace {

using orvel::test::runEventsUntil;

// The temporary home comes first because the frame reads its saved geometry while it is built.
// With an empty home, this start is a first start whatever the user running the test has saved.
TEST(MainFrameTest, OpensTitledCentredAndShownAtTheFirstStartSize) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(frame->GetTitle(), "Orvel Desktop");
    // No saved geometry: 1200 x 650, maximised. (Without a window manager the
    // maximised window keeps the size it asked for.)
    EXPECT_EQ(frame->GetSize(), wxSize(1200, 650));
    EXPECT_TRUE(frame->IsMaximized());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetParent(), nullptr);
    const long style = frame->GetWindowStyleFlag();
    // One check per flag, so a failure prints the flag that is missing and not just two unequal
    // style words.
    for (long flag : {wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxMINIMIZE_BOX, wxMAXIMIZE_BOX, wxRESIZE_BORDER}) {
        EXPECT_EQ(style & flag, flag) << "style flag " << flag;
    }
    EXPECT_EQ(style & wxSTAY_ON_TOP, 0);

    // Destroy only schedules a top-level window for deletion. The flush after it lets the deletion
    // happen while the fake transport and the temporary home, which go out of scope after it,
    // still exist.
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

// Writes the given keys into the per-user configuration (a null value is
// left out).
void saveKeys(const char* maximized, const char* width, const char* height) {
    const auto config = orvel::openAppConfig();
    // One pair has to name its type, because the list's element type is taken from it; the other
    // two can then be plain braces.
    for (auto [key, value] : {std::pair{"maximized", maximized}, {"frameWidth", width}, {"frameHeight", height}}) {
        // A null leaves the key absent, which is not the same as an empty text: with "" the key
        // exists, and FrameGeometry::read then reports a saved geometry.
        if (value != nullptr) {
            config->Write(key, wxString(value));
        }
    }
}

// The three keys as the texts stored, not as numbers, so a check also covers how a value is
// written. A key that is absent reads as an empty string.
struct SavedKeys {
    wxString maximized, width, height;
};
SavedKeys readKeys() {
    const auto config = orvel::openAppConfig();
    SavedKeys keys;
    // Read leaves its target alone when the key is missing, so the member keeps its initial empty
    // text and the result need not be looked at.
    config->Read("maximized", &keys.maximized);
    config->Read("frameWidth", &keys.width);
    config->Read("frameHeight", &keys.height);
    return keys;
}

// The frame as start-up creates it, before it is shown.
OrvelDesktopFrame* newFrame() {
    // The 400 x 300 asked for here is neither the first start's size nor one a test saves, so a
    // frame that opens at 900 x 600 can only have got that from the configuration.
    return new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(400, 300),
                                 MyApp::kMainFrameStyle);
}

::testing::AssertionResult savedAre(const char* maximized, const char* width, const char* height) {
    // Read afresh at each call, so the answer is what is stored at that moment. The failure text
    // gives all three values, since one wrong key often explains the others.
    const SavedKeys keys = readKeys();
    if (keys.maximized == maximized && keys.width == width && keys.height == height) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "saved \"" << keys.maximized << "\", \"" << keys.width << "\", \""
                                         << keys.height << "\"";
}

TEST(FrameGeometryTest, ReadsTheSavedGeometryOrTheFirstStartDefaults) {
    struct Case {
        const char* what;
        const char* maximized;
        const char* width;
        const char* height;
        // True as soon as one of the three keys is present, even when its value cannot be used: a
        // flag of "yes" counts as found and reads as not maximised.
        bool found;
        // What read reports, not what the window does. With nothing saved it is false, yet the
        // frame opens maximised on a first start, so a caller has to look at found as well.
        bool isMaximized;
        int expectWidth;
        int expectHeight;
    };
    // The keys are judged one by one. In the last row the flag and the width are absent and the
    // height is "480": found is true, the width stays at its default of 1200 and the height
    // becomes 480.
    const Case cases[] = {
        {"nothing saved: the first start", nullptr, nullptr, nullptr, false, false, 1200, 650},
        {"saved, not maximised", "0", "900", "600", true, false, 900, 600},
        {"saved and maximised", "1", "900", "600", true, true, 900, 600},
        {"only the maximised flag, zero", "0", nullptr, nullptr, true, false, 1200, 650},
        {"only the maximised flag, non-zero", "7", nullptr, nullptr, true, true, 1200, 650},
        {"a flag that is no number", "yes", nullptr, nullptr, true, false, 1200, 650},
        {"sizes that are no numbers keep the defaults", "0", "wide", "", true, false, 1200, 650},
        {"sizes below 1 keep the defaults", "0", "0", "-40", true, false, 1200, 650},
        {"one size alone", nullptr, nullptr, "480", true, false, 1200, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new home for each row, because saveKeys skips nulls and does not delete: a width of
        // 900 from an earlier row would otherwise still be there in a row that saves none.
        orvel::test::ScopedTempHome home;
        saveKeys(c.maximized, c.width, c.height);
        const auto config = orvel::openAppConfig();
        const orvel::FrameGeometry geometry = orvel::FrameGeometry::read(*config);
        EXPECT_EQ(geometry.found, c.found);
        EXPECT_EQ(geometry.maximized, c.isMaximized);
        EXPECT_EQ(geometry.width, c.expectWidth);
        EXPECT_EQ(geometry.height, c.expectHeight);
    }
}

TEST(FrameGeometryTest, WritesTheThreeKeysAsDecimalTexts) {
    orvel::test::ScopedTempHome home;
    {
        // The block lets go of this configuration before savedAre opens its own, so the texts are
        // read back apart from the object that wrote them.
        const auto config = orvel::openAppConfig();
        orvel::FrameGeometry::write(*config, true, 1200, 650);
    }
    EXPECT_TRUE(savedAre("1", "1200", "650"));
    // The file lies in the desktop's configuration folder of the temporary home.
    EXPECT_TRUE(std::filesystem::exists(home.path() / ".config" / "OrvelDesktop.conf"));
}

TEST(MainFrameTest, SavedGeometryGivesThatSizeCentredAndSizeEventsAfterCreateSaveIt) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    saveKeys("0", "900", "600");
    auto* frame = newFrame();
    EXPECT_EQ(frame->GetSize(), wxSize(900, 600));
    EXPECT_FALSE(frame->IsMaximized());
    // The centres are compared in whole pixels, and halving an odd length drops half a pixel (901
    // / 2 gives 450), so a difference of up to 2 passes.
    const wxRect screen = wxDisplay(frame).GetGeometry();
    const wxRect rect = frame->GetRect();
    EXPECT_LE(std::abs(rect.x + rect.width / 2 - (screen.x + screen.width / 2)), 2);
    EXPECT_LE(std::abs(rect.y + rect.height / 2 - (screen.y + screen.height / 2)), 2);

    // A resize once the frame stands is saved at once; the frame keeps the size.
    frame->Show();
    orvel::test::flushToolkitEvents();
    frame->SetSize(wxSize(1000, 700));
    orvel::test::flushToolkitEvents();
    // Checked before the frame is closed, so it is the resize that saved the size and not
    // something done on closing.
    EXPECT_TRUE(savedAre("0", "1000", "700"));
    EXPECT_EQ(frame->GetUnmaximizedSize(), wxSize(1000, 700));

    // Close goes through the frame's close handler, unlike Destroy; the argument true means the
    // handler cannot refuse.
    frame->Close(true);
    orvel::test::flushToolkitEvents();
}

// The toolkit sends the frame a size event of the size it has once a window
// that took the frame's font while hidden is first shown (a hub scene's
// cells): that one lays out and saves nothing, every real resize still does.
TEST(MainFrameTest, AnUnchangedSizeIsNotLaidOutAgainAndEveryResizeIs) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    saveKeys("0", "900", "600");
    auto* frame = newFrame();
    frame->Show();
    orvel::test::flushToolkitEvents();
    // The notebook fills part of the frame, so its size shows whether the panes were laid out
    // again after a step.
    wxWindow* notebook = frame->GetNotebook();
    const wxSize first = notebook->GetSize();
    int reached = 0;
    // Counts the size events that get as far as a handler bound on the frame. None may arrive for
    // an unchanged size, so such an event has to be stopped before the frame's handlers and not
    // merely ignored by them. Skip passes the real resizes on; without it the frame's own handling
    // would not run.
    frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        ++reached;
        event.Skip();
    });
    struct Step {
        const char* what;
        wxSize resize;  // wxDefaultSize: a size event of the size the frame has
        bool laidOut;
    };
    // The order matters: an unchanged step follows the opening and each of the two resizes. A
    // frame that compared with its opening size, and not with the latest one, would fail at
    // "unchanged again", where the size is 1000 x 700 and the opening size was 900 x 600.
    const Step steps[] = {
        {"unchanged", wxDefaultSize, false},
        {"wider and taller", wxSize(1000, 700), true},
        {"unchanged again", wxDefaultSize, false},
        {"back to the first size", wxSize(900, 600), true},
        {"unchanged at the first size", wxDefaultSize, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        reached = 0;
        const wxSize pane = notebook->GetSize();
        if (step.resize == wxDefaultSize) {
            frame->SendSizeEvent();
        } else {
            frame->SetSize(step.resize);
        }
        orvel::test::flushToolkitEvents();
        // Only none or some is compared, because one resize may bring more than one size event.
        EXPECT_EQ(reached > 0, step.laidOut);
        if (step.laidOut) {
            EXPECT_TRUE(savedAre("0", std::to_string(step.resize.x).c_str(), std::to_string(step.resize.y).c_str()));
        } else {
            EXPECT_EQ(notebook->GetSize(), pane);
        }
    }
    EXPECT_EQ(notebook->GetSize(), first) << "the panes did not follow the resizes back";
    // A notebook of no width would make the size comparisons above hold without any layout, so a
    // real width is required.
    EXPECT_GT(first.x, 0);
    frame->Close(true);
    orvel::test::flushToolkitEvents();
}

TEST(MainFrameTest, SavedMaximisedGeometryMaximisesAndResizingWhileMaximisedKeepsTheSavedSize) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    saveKeys("1", "900", "600");
    auto* frame = newFrame();
    // The size is the saved one even though the frame counts as maximised, since no window manager
    // enlarges it here.
    EXPECT_EQ(frame->GetSize(), wxSize(900, 600));
    EXPECT_TRUE(frame->IsMaximized());

    for (const wxSize size : {wxSize(1280, 800), wxSize(1024, 768)}) {
        // The event is handed to the frame directly and handled before the call returns, so no
        // flush is needed. It only claims a size: the window itself is not resized, as a
        // maximising window manager would do.
        wxSizeEvent resized(size, frame->GetId());
        frame->ProcessWindowEvent(resized);
        // An enlarged size written over the saved one would show here as 1280 or 1024, and the
        // window would then have no smaller size to go back to at the next start.
        EXPECT_TRUE(savedAre("1", "900", "600"));
    }
    EXPECT_EQ(frame->GetUnmaximizedSize(), wxSize(900, 600));
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

// A size saved on a larger screen, or edited by hand, opens a window held
// to the work area, on screen, and that is the size saved back.
TEST(MainFrameTest, ASavedSizeBeyondTheScreenIsHeldToItsWorkArea) {
    // 2000000000 still fits a 32-bit int, so it is read as a valid number and has to be cut down;
    // a text that is no number would give the default size instead.
    const struct {
        const char* maximized;
        const char* width;
        const char* height;
    } cases[] = {{"0", "2000000000", "2000000000"}, {"1", "2000000000", "600"}, {"0", "900", "99999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(wxString::Format("%s %s x %s", c.maximized, c.width, c.height));
        orvel::test::ScopedTempHome home;
        orvel::sim::ScopedFakeTransport transport;
        saveKeys(c.maximized, c.width, c.height);
        auto* frame = newFrame();
        const wxRect area = wxDisplay(frame).GetClientArea();
        // Each side is held on its own. On a work area of 1280 x 800 the last case, 900 x 99999,
        // becomes 900 x 800: the width stays as saved and only the height is cut.
        const wxSize expected(std::min(std::atoi(c.width), area.width), std::min(std::atoi(c.height), area.height));
        EXPECT_EQ(frame->GetSize(), expected);
        frame->Show();
        orvel::test::flushToolkitEvents();
        EXPECT_TRUE(wxDisplay(frame).GetGeometry().Contains(frame->GetRect())) << "the window is off screen";
        // For the maximised case this is the size the window would go back to, which must be held
        // to the screen as well.
        EXPECT_EQ(frame->GetUnmaximizedSize(), expected);

        frame->Close(true);
        orvel::test::flushToolkitEvents();
        // Read after the close and the flush, so a save made while closing is covered too.
        const SavedKeys saved = readKeys();
        long width = 0;
        long height = 0;
        // ToLong fails on an empty text, so a key that was not saved fails the check and does not
        // pass as 0.
        EXPECT_TRUE(saved.width.ToLong(&width) && width <= area.width) << saved.width;
        EXPECT_TRUE(saved.height.ToLong(&height) && height <= area.height) << saved.height;
    }
}

TEST(MainFrameTest, SizeEventsDuringCreateSaveNothingAndTheFirstOneAfterSavesTheFirstStartGeometry) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    // Built in two steps: the default constructor makes no window yet, so the handler below can be
    // bound before Create sends its size events. With the other constructor they would be over
    // before anything could listen.
    auto* frame = new OrvelDesktopFrame();
    int sizeEventsDuringCreate = 0;
    frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
        ++sizeEventsDuringCreate;
        event.Skip();
    });
    frame->Create(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(400, 300), MyApp::kMainFrameStyle);
    EXPECT_GT(sizeEventsDuringCreate, 0) << "Create sizes the frame";
    // An empty text means the key was not written. The count above makes this worth something:
    // there were size events that could have written it.
    EXPECT_TRUE(readKeys().width.empty()) << "a size event during Create wrote the geometry";

    ASSERT_TRUE(frame->IsMaximized()) << "the first start maximises";

    // The maximised frame saves the size it had before: the defaults.
    wxSizeEvent first(wxSize(1280, 800), frame->GetId());
    frame->ProcessWindowEvent(first);
    // The event says 1280 x 800, but what is saved is the size to return to, 1200 x 650, together
    // with the flag "1".
    EXPECT_TRUE(savedAre("1", "1200", "650"));
    frame->Destroy();
    orvel::test::flushToolkitEvents();
}

// Counts the toolkit's error messages (each one a message box in the program).
class ErrorCount : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, which is kept to be put back by the
    // destructor. The log must therefore not outlive its scope's turn: a second one has to end
    // before the first.
    ErrorCount() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorCount() override { wxLog::SetActiveTarget(m_previous); }
    int errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& /*message*/, const wxLogRecordInfo& /*info*/) override {
        // A lower level is more severe, so this counts errors and fatal errors but leaves warnings
        // out. The text is dropped, and no message box can stop the test.
        errors += level <= wxLOG_Error ? 1 : 0;
    }

private:
    wxLog* m_previous;
};

TEST(MainFrameTest, GeometryIsSavedWithoutAConfigurationFolderAndAnUnwritableOneShowsNoError) {
    for (const bool folderIsAFile : {false, true}) {
        SCOPED_TRACE(folderIsAFile ? "the folder's name taken by a file" : "no configuration folder yet");
        orvel::test::ScopedTempHome home;
        orvel::sim::ScopedFakeTransport transport;
        const std::filesystem::path folder = home.path() / ".config";
        // The name has to be free: fopen cannot open a folder for writing, and the other case is
        // about a folder that is not there yet.
        std::filesystem::remove_all(folder);
        if (folderIsAFile) {
            std::FILE* file = std::fopen(folder.c_str(), "w");
            ASSERT_NE(file, nullptr);
            std::fclose(file);
        }
        // Made after the test's own file work and before the frame, so errors from reading the
        // geometry as well as from saving it are counted.
        ErrorCount log;
        auto* frame = newFrame();
        wxSizeEvent resized(wxSize(1000, 700), frame->GetId());
        frame->ProcessWindowEvent(resized);
        EXPECT_EQ(log.errors, 0);
        // With a missing folder the save has to create it along with the file. When the name is
        // taken by a file, exists answers false for a path below it and does not throw.
        EXPECT_EQ(std::filesystem::exists(folder / "OrvelDesktop.conf"), !folderIsAFile);
        if (!folderIsAFile) {
            EXPECT_EQ(readKeys().maximized, "1") << "the first start maximises";
        }
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
}

TEST(MainFrameTest, IsCreatableByItsClassName) {
    // The lookup goes by the name in the toolkit's class table and gives null for a class that is
    // not registered there, so renaming the class or dropping its registration fails here.
    wxObject* object = wxCreateDynamicObject("OrvelDesktopFrame");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxFrame)));
    delete object;  // never created as a window, so a plain delete is right
}

TEST(MainFrameTest, DocksTheDeviceListAsTheConnectionsPaneWhichListsPluggedDevices) {
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    // Both pedals are plugged in before the frame exists, so they are found by the device list's
    // own start and not by a later plug event.
    transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(248));
    transport->plug(std::make_shared<orvel::sim::TY24XEmulator>(270));
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();

    wxtyUsbManager* manager = frame->GetUsbManager();
    ASSERT_NE(manager, nullptr);
    // The list is filled after the window is shown, so the devices can be counted only once the
    // manager has settled.
    orvel::testing::settleManager(*manager);
    EXPECT_EQ(manager->GetId(), 20001);
    EXPECT_EQ(manager->GetParent(), frame);
    EXPECT_EQ(manager->GetDeviceList().size(), 2u);

    wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane(manager);
    // For a window it does not manage, GetPane returns a shared empty pane and not an error, so
    // this has to hold before the fields below mean anything.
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
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    // The hub holds its first report until the test has seen the window.
    auto hub = std::make_shared<orvel::testing::WatchedEmulator>(std::make_shared<orvel::sim::TY164Emulator>(), false);
    transport->plug(hub);

    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    // No events are run between ShowMainFrame and these checks. A flush here would let the device
    // list begin its work and blur what was true when the window appeared.
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(hub->handled(), 0) << "the window was shown before the hub's first report was read";
    wxtyUsbManager* manager = frame->GetUsbManager();
    EXPECT_TRUE(manager->GetDeviceList().empty());
    // No event is posted while the frame is built: listening from here on hears them all.
    std::vector<std::size_t> listedWhenChanged;
    frame->Bind(wxEVT_USB_DEVICE_LIST_CHANGED, [&](wxCommandEvent& event) {
        // The length is noted at the moment of the event, which tells a change sent before the hub
        // was listed (0) from one sent with it (1).
        listedWhenChanged.push_back(manager->GetDeviceList().size());
        event.Skip();
    });

    hub->openGate();
    ASSERT_TRUE(runEventsUntil([&] { return !listedWhenChanged.empty(); }))
        << "no list change within the limit: the first tick's, with the hub listed, was expected";
    // The wait above ends at the first change. Settling afterwards gives a second, unwanted change
    // the time to arrive and be recorded before the comparison.
    orvel::testing::settleManager(*manager);
    // The hub must have been let go by openGate and not by its own time limit, or the order seen
    // above would prove nothing.
    EXPECT_FALSE(hub->gateTimedOut());
    EXPECT_EQ(listedWhenChanged, std::vector<std::size_t>{1u}) << "one change, the first tick's, with the hub listed";
    ASSERT_EQ(manager->GetDeviceList().size(), 1u);
    wxtyUsbDevice* device = manager->GetDevice(0);
    EXPECT_EQ(device->m_model, 164);
    EXPECT_EQ(device->m_instance, 0);
    EXPECT_EQ(device->getCardY(), 10);
    EXPECT_FALSE(device->m_firmwareText.IsEmpty()) << "identified";
    // Listing a device does not select it: -1 is no selection.
    EXPECT_EQ(manager->GetSelectedIndex(), -1);

    frame->Close(true);
    orvel::test::flushToolkitEvents();
}

// What a docking manager paints (the frame's free area and sashes, or the
// notebook's area without pages), drawn into a bitmap of `size`.
wxImage renderDockingArea(wxAuiManager& manager, const wxSize& size) {
    wxBitmap bitmap(size, 24);
    {
        // The block ends the drawing context, which releases the bitmap; its pixels should not be
        // read while it is still selected into one.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);  // anything the docking manager leaves shows red
        dc.Clear();
        // The render event is made by hand and given straight to the manager, so the drawing is
        // done when the call returns and does not depend on a paint event or on what covers the
        // window.
        wxAuiManagerEvent event(wxEVT_AUI_RENDER);
        event.SetManager(&manager);
        event.SetDC(&dc);
        manager.OnRender(event);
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
    orvel::test::ScopedTempHome home;
    orvel::sim::ScopedFakeTransport transport;
    AppearanceManager& appearance = AppearanceManager::getInstance();
    // The appearance object is shared by the whole process, so the setting found here is put back
    // at the end for the tests that run later.
    const bool desktopWasDark = appearance.isDarkMode();
    OrvelDesktopFrame* frame = MyApp::ShowMainFrame();
    orvel::test::flushToolkitEvents();
    wxtyUsbManager* manager = frame->GetUsbManager();
    wxtyAuiNoteBook* notebook = frame->GetNotebook();

    // The notebook has no page: its own docking art paints all of it, the
    // frame's paints the sashes between the panes (right of "Connections").
    const wxSize notebookSize = notebook->GetClientSize();
    const wxPoint notebookMiddle(notebookSize.x / 2, notebookSize.y / 2);
    // The notebook gives out its docking manager as const only, while OnRender is not a const
    // method.
    auto& notebookArt = const_cast<wxAuiManager&>(notebook->GetAuiManager());
    // The sash between the notebook and the resizable "Presets" pane.
    const int sashFrom = notebook->GetRect().GetRight() + 1;
    const int sashTo = frame->GetPresetViewer()->GetRect().GetLeft() - 1;
    ASSERT_LT(sashFrom, sashTo);
    const int sashY = frame->GetClientSize().GetHeight() / 2;
    // Draws the frame's area anew at each call and looks along one row at half height. One column
    // in the expected colour is enough, so the art may draw edges in other colours; if none
    // matches, the failure lists what was seen.
    auto sashShows = [&](const wxColour& colour) {
        const wxImage image = renderDockingArea(frame->GetAuiManager(), frame->GetClientSize());
        wxString seen;
        for (int x = sashFrom; x <= sashTo; ++x) {
            const wxColour pixel(image.GetRed(x, sashY), image.GetGreen(x, sashY), image.GetBlue(x, sashY));
            if (pixel == colour) {
                return ::testing::AssertionSuccess();
            }
            seen << pixel.GetAsString(wxC2S_CSS_SYNTAX) << " ";
        }
        return ::testing::AssertionFailure() << "sash pixels " << seen;
    };

    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        appearance.appearanceChanged(dark);
        const FramePalette palette = FramePalette::forAppearance(dark);
        EXPECT_EQ(frame->GetBackgroundColour(), palette.background);
        EXPECT_EQ(manager->GetPaneColour(), dark ? wxColour(52, 52, 52) : wxColour(89, 89, 89));
        EXPECT_TRUE(pixelIs(renderDockingArea(notebookArt, notebookSize), notebookMiddle, palette.background));
        EXPECT_TRUE(sashShows(palette.second));
    }
    // The loop compares the window with the palette itself and would agree with a wrong palette
    // too, so the two backgrounds are also held to fixed values.
    EXPECT_EQ(FramePalette::forAppearance(true).background, wxColour(30, 29, 32));
    EXPECT_EQ(FramePalette::forAppearance(false).background, wxColour(224, 224, 224));

    // The flush has to finish the deletion before the appearance changes again. A frame or device
    // list still registered would then be called after it is gone; that is why the calls below
    // need no check of their own.
    frame->Destroy();
    orvel::test::flushToolkitEvents();
    // Neither the frame nor its device list hears of this one.
    appearance.appearanceChanged(true);
    appearance.appearanceChanged(desktopWasDark);
}

TEST(ForegroundActivationTest, RaisesTheFirstWindowShownAfterActivationOnly) {
    wxFrame* first = new wxFrame(nullptr, wxID_ANY, "first");
    wxFrame* second = new wxFrame(nullptr, wxID_ANY, "second");
    // The request for the front is kept for the process and not per window, so this expects that
    // nothing run earlier has left one open.
    EXPECT_FALSE(orvel::ForegroundActivation::bringToFront(*first)) << "nothing asked for the front";

    orvel::ForegroundActivation::activateProcess();
    EXPECT_TRUE(orvel::ForegroundActivation::pending());
    // The first call uses the request up, which is why the second window is refused and nothing is
    // pending afterwards.
    EXPECT_TRUE(orvel::ForegroundActivation::bringToFront(*first));
    EXPECT_FALSE(orvel::ForegroundActivation::bringToFront(*second));
    EXPECT_FALSE(orvel::ForegroundActivation::pending());
    first->Destroy();
    second->Destroy();
    orvel::test::flushToolkitEvents();
}

}  // namespace
