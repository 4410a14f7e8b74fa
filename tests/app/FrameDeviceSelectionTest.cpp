// The main window with emulated devices plugged in: what a press on a device
// card does to the "Presets" pane, the "&Device" menu and the editor pages,
// how the frame finds a device's editor page, and the frame's menus and panes.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/RunEvents.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/SettleManager.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestEditor.h"
#include "editors/kit/wxtyEditorBase.h"
#include "engineering/FlashReadBack.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "support/GuiTest.h"
#include "support/TempHome.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stockitem.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The stand-in's class information, once for the whole test program.
wxIMPLEMENT_DYNAMIC_CLASS(HubEditorStandIn, wxtyEditorBase);

namespace {

using orvel::sim::Family26xEmulator;
using orvel::test::FrameWithDevices;
using orvel::test::pathOf;
using orvel::test::runEventsUntil;

// The pane is checked straight after SelectDevice, with no wait in between, so the scan's result
// must be in the list by the time the call returns. Tests that clear presetScanWaits have to wait
// for the scan themselves.
TEST_F(FrameWithDevices, SelectingAPedalListsItsLocationsAndSelectsItsCurrentPreset) {
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    // Set before the window opens, so the pedal reports 5 whenever it is asked. Locations and rows
    // both count from zero, so location 5 is row 5.
    pedal->setCurrentLocation(5);
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    ASSERT_NE(reverb, nullptr);

    manager->SelectDevice(reverb);
    EXPECT_EQ(pane->m_device, reverb);
    EXPECT_EQ(paneTitle(), "Oskaran Reverb Presets");
    // 128 user locations and the factory ones after them.
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
    // The comparison above would also hold for two empty lists; this lower bound rules that out.
    EXPECT_GE(pane->m_presetList->GetCount(), 128u);
    EXPECT_EQ(pane->m_locations.size(), reverb->m_presetLocations.size());
    EXPECT_EQ(pane->m_presetList->GetSelection(), 5);
    // The hub was not selected in this window, so nothing has added the item.
    EXPECT_FALSE(hasRecoveryItem());
}

// One pedal stays selected while the location it reports changes, so each case must replace the
// row that the case before it left. Read as a signed byte, 200 becomes 200 - 256 = -56 and 128
// becomes -128; neither is a row, so the list must end up with no selection, not with a row kept
// from earlier.
TEST_F(FrameWithDevices, TheCurrentPresetSelectsARowOnlyWhenItIsOneOfThePanesRows) {
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    struct Case {
        int location;  // what the pedal reports as current
        int row;
    };
    // The report's byte is signed: 255 is "none" (-1), 128-254 lie past the
    // 128 rows.
    for (const Case c :
         {Case{0, 0}, Case{127, 127}, Case{255, wxNOT_FOUND}, Case{200, wxNOT_FOUND}, Case{128, wxNOT_FOUND}}) {
        SCOPED_TRACE(c.location);
        pedal->setCurrentLocation(c.location);
        // From the second case on the pedal is already the selected device, so the handler is also
        // called directly with a hand-made event. That makes the pane take up the new location
        // whether or not SelectDevice reports a change.
        wxCommandEvent selected(wxEVT_USB_DEVICE_SELECTED, OrvelDesktopFrame::kUsbManagerId);
        manager->SelectDevice(reverb);
        frame->OnDeviceSelected(selected);
        EXPECT_EQ(pane->m_presetList->GetSelection(), c.row);
    }
}

TEST_F(FrameWithDevices, TheRecoveryCommandShowsWhileTheHubIsSelectedAndTheFootControllerKeepsIt) {
    open(std::vector<std::string>{"164", "262", "165"});
    struct Step {
        int model;
        bool item;
        const char* why;
    };
    // The order matters, because each step starts from the menu the step before it left. The foot
    // controller, 165, comes twice for that reason: after the hub the item is there and stays, and
    // after the 262 it is gone and stays gone.
    const Step steps[] = {
        {164, true, "the hub adds it"},
        {164, true, "the hub again adds no second one"},
        {165, true, "the foot controller keeps it"},
        {262, false, "another pedal removes it"},
        {165, false, "the foot controller keeps its absence"},
        {164, true, "the hub adds it again"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.why);
        manager->SelectDevice(device(step.model));
        // The handler runs again even when the card was selected already.
        wxCommandEvent selected(wxEVT_USB_DEVICE_SELECTED, OrvelDesktopFrame::kUsbManagerId);
        frame->OnDeviceSelected(selected);
        EXPECT_EQ(hasRecoveryItem(), step.item);
        // hasRecoveryItem tells whether the item is there, not how often. The count catches a
        // duplicate, which the second step, the hub straight after the hub, could produce.
        EXPECT_LE(recoveryItems(), 1);
        if (step.item) {
            const wxMenuItem* item = frame->GetDeviceMenu()->FindItem(OrvelDesktopFrame::kFirmwareRecoveryId);
            EXPECT_EQ(item->GetItemLabelText(), "Vandrimel 2 Firmware Recovery");
            if (!wxIsStockID(item->GetId())) {  // the toolkit's standard ids keep its own help texts
                EXPECT_EQ(item->GetHelp(), "");
            }
        }
    }
}

TEST_F(FrameWithDevices, TheHubListsItsScenesAndTheFootControllerLeavesThePaneEmpty) {
    open(std::vector<std::string>{"164", "165"});
    // The scenes are reached through the hub's own class, so the general device pointer has to be
    // cast first. The cast gives null for a device of another class, and the assert stops the test
    // there.
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    // With no scenes the counts below would compare zero with zero and prove nothing.
    ASSERT_FALSE(hub->m_scenes.empty());

    manager->SelectDevice(hub);
    EXPECT_EQ(pane->m_presetList->GetCount(), hub->m_scenes.size());
    EXPECT_EQ(pane->m_scenes.size(), hub->m_scenes.size());
    EXPECT_EQ(paneTitle(), hub->m_name.load() + " Presets");

    // The foot controller follows the hub on purpose: the pane is full at this point, so a count
    // of zero shows that the hub's rows were removed. The pane is still bound to the foot
    // controller, unlike with a device in its boot loader.
    manager->SelectDevice(device(165));
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
    EXPECT_EQ(pane->m_device, device(165));
}

TEST_F(FrameWithDevices, ADeviceInItsBootLoaderLeavesThePaneEmptyAndTheMenuAsItWas) {
    auto booting = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    booting->setBootMode(true);
    open({orvel::sim::createEmulator("164"), booting});
    wxtyUsbDevice* hub = device(164);
    wxtyUsbDevice* inBoot = nullptr;
    // The device is picked by its boot flag and not by its model number. If several were flagged,
    // the last one would be kept; here a single emulator is in boot mode.
    for (wxtyUsbDevice* listed : manager->GetDeviceList()) {
        inBoot = listed->m_inBootMode.load() ? listed : inBoot;
    }
    ASSERT_NE(inBoot, nullptr);

    // The hub goes first so that there is something to lose: rows in the list, a title and the
    // recovery item. The rows must go, while the title and the item must stay.
    manager->SelectDevice(hub);
    const wxString hubTitle = paneTitle();
    ASSERT_TRUE(hasRecoveryItem());
    // Cleared after the hub's selection, so a report found below can only come from the time after
    // the other device was selected.
    transport->clearRecord();
    manager->SelectDevice(inBoot);
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
    EXPECT_TRUE(hasRecoveryItem());
    EXPECT_EQ(paneTitle(), hubTitle) << "the pane is not bound to a device in its boot loader";
    EXPECT_TRUE(transport->recorded().empty()) << "nothing is read from a device in its boot loader";
}

TEST_F(FrameWithDevices, TheSelectedDevicesEditorPageComesForwardOnlyWhenItHasOne) {
    open(std::vector<std::string>{"262", "249"});
    wxtyEditorBase* reverbPage = addPage(device(262), 262, "Oskaran Reverb");
    addPage(nullptr, 245, "Baltrum Fuzz - Offline");
    // Page 0 belongs to the reverb and page 1 is the offline one. Starting on page 1 makes both
    // outcomes visible: the 249 must leave the index at 1, and the 262 must move it to the
    // reverb's page.
    notebook->SetSelection(1);

    manager->SelectDevice(device(249));
    EXPECT_EQ(notebook->GetSelection(), 1) << "no editor for the 249: the page stays";
    manager->SelectDevice(device(262));
    EXPECT_EQ(notebook->GetPage(static_cast<std::size_t>(notebook->GetSelection())), reverbPage);
}

TEST_F(FrameWithDevices, TurningToAPageSelectsItsDeviceButAnOfflinePageChangesNothing) {
    open(std::vector<std::string>{"262", "249"});
    addPage(device(262), 262, "Oskaran Reverb");
    addPage(nullptr, 245, "Baltrum Fuzz - Offline");
    addPage(device(249), 249, "QY9 Synth");
    // This brings page 2, the editor of the 249, forward as well. Both SetSelection calls below
    // are therefore real page changes, and the offline page is turned to while a device is
    // selected that it could wrongly replace.
    manager->SelectDevice(device(249));

    notebook->SetSelection(1);
    EXPECT_EQ(manager->GetSelectedDevice(), device(249)) << "an offline page";
    notebook->SetSelection(0);
    EXPECT_EQ(manager->GetSelectedDevice(), device(262));
    // Turning the page selects the device in the manager, and the manager's selection event then
    // binds the pane. Checking the pane shows that the whole chain ran, not just its first half.
    EXPECT_EQ(pane->m_device, device(262)) << "the selection's own event followed";
}

TEST_F(FrameWithDevices, ThePresetScanKeepsTheEditorsPollingAwayFromTheDevice) {
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    const std::string path = reverb->m_path.ToStdString();
    // Every report takes a while, so the poll has many chances to cut in.
    transport->setLatency(std::chrono::microseconds(300));
    // The notebook is the editor's parent window and destroys it, so the test does not delete it.
    auto* editor = new orvel::test::KitTestEditor(notebook);
    editor->m_productId = 262;
    notebook->AddPage(editor, "Oskaran Reverb", false);
    editor->SetDevice(reverb);
    editor->SetPollTiming(1, 2);
    editor->StartPolling();

    // The poll reads the edit buffer (command 0x75); wait until it has.
    auto pollReads = [&] {
        // Counts the recorded reports to this pedal whose first byte is the poll's command. Empty
        // reports are passed over before their first byte is looked at.
        int reads = 0;
        for (const auto& report : transport->outputReports(path)) {
            reads += !report.empty() && report[0] == 0x75 ? 1 : 0;
        }
        return reads;
    };
    // The loop yields but handles no toolkit events, so the polls have to come from another
    // thread. The deadline keeps the test from hanging if none come, and the assert after the loop
    // then tells why.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (pollReads() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_GE(pollReads(), 2) << "the editor never polled";

    // Clearing here starts the record at the selection. The polling must go on while SelectDevice
    // scans, since that overlap is what is tested, and it is stopped before the reports are
    // fetched.
    transport->clearRecord();
    manager->SelectDevice(reverb);
    editor->StopPolling();
    // The scan reads flash (0x61 requests) from its first request to its last;
    // the current preset's edit-buffer read follows it.
    const auto reports = transport->outputReports(path);
    // These starting values describe an empty range, so the assert below fails if nothing but
    // polls was recorded. For the commands 75 61 61 75 the loop gives first = 1 and last = 2: the
    // reads at 0 and 3 lie outside the scan and are allowed, while a 75 between the two 61s would
    // fail.
    std::size_t first = reports.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        if (!reports[i].empty() && reports[i][0] != 0x75) {
            first = std::min(first, i);
            last = i;
        }
    }
    ASSERT_LT(first, last) << "the scan read nothing";
    for (std::size_t i = first; i <= last; ++i) {
        EXPECT_NE(reports[i][0], 0x75) << "a poll read at report " << i << " of the scan";
    }
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
}

// ---- The scan runs on a worker ----

// What asks the frame to read the selected device for the pane.
enum class ScanCommand {
    Select,       // a press on another device's card
    PaneRefresh,  // the pane's refresh button
    Reselect,     // a second press on the selected card
};

TEST_F(FrameWithDevices, SelectionsAndRefreshesReadTheDeviceOffTheGuiThread) {
    // With this off, SelectDevice returns while the scan is still to finish. The pane and the
    // report counts are final only after waitForPresetScan.
    presetScanWaits = false;
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    pedal->setCurrentLocation(7);
    open({pedal, orvel::sim::createEmulator("164")});
    wxtyUsbDevice* reverb = device(262);
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    struct Case {
        const char* what;
        wxtyUsbDevice* device;
        ScanCommand command;
        bool reads;  // the hub's selection lists the scenes its identification read
    };
    const Case cases[] = {
        {"selecting a pedal", reverb, ScanCommand::Select, true},
        {"selecting the hub", hub, ScanCommand::Select, false},
        {"refreshing a pedal's presets", reverb, ScanCommand::PaneRefresh, true},
        {"refreshing the hub's scenes", hub, ScanCommand::PaneRefresh, true},
        {"pressing the hub's card again", hub, ScanCommand::Reselect, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A selection starts from the other device.
        select(c.command == ScanCommand::Select ? (c.device == hub ? reverb : static_cast<wxtyUsbDevice*>(hub))
                                                : c.device);
        // Both counts are taken after the preparing selection, so its reports do not matter. The
        // first must not move in any case; the second must grow exactly where the case says that
        // the device is read.
        const std::uint64_t guiReports = transport->guiThreadReportCount();
        const std::uint64_t reports = transport->outputReportCount();
        switch (c.command) {
            case ScanCommand::Select:
                manager->SelectDevice(c.device);
                break;
            case ScanCommand::PaneRefresh: {
                // This goes through the frame's event handling, so it also checks that the
                // viewer's refresh event is connected for this id. The reselect case below calls
                // its handler directly.
                wxCommandEvent refresh(wxEVT_PRESET_VIEWER_REFRESH, OrvelDesktopFrame::kPresetViewerId);
                frame->ProcessWindowEvent(refresh);
                break;
            }
            case ScanCommand::Reselect: {
                wxCommandEvent again(wxEVT_USB_DEVICE_RESELECTED, OrvelDesktopFrame::kUsbManagerId);
                frame->OnDeviceReselected(again);
                break;
            }
        }
        ASSERT_TRUE(waitForPresetScan());
        EXPECT_EQ(transport->guiThreadReportCount(), guiReports) << "the window talked to the device itself";
        // An equality of two truth values, so it works in both directions: selecting the hub must
        // send no report at all, and the other four cases must send at least one.
        EXPECT_EQ(transport->outputReportCount() > reports, c.reads) << "the device was read";
        // Whatever holds the device enumeration back during a scan must have been released by its
        // end, or plugging and unplugging would go unnoticed from then on.
        EXPECT_FALSE(manager->IsEnumerationSuspended());
        EXPECT_EQ(pane->m_device, c.device);
        if (c.device == hub) {
            EXPECT_EQ(pane->m_presetList->GetCount(), hub->scenes().size());
        } else {
            EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
            EXPECT_EQ(pane->m_presetList->GetSelection(), 7);
        }
    }
}

TEST_F(FrameWithDevices, ANewerSelectionWhileAScanRunsShowsOnlyTheNewerDevicesList) {
    presetScanWaits = false;
    auto first = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    auto second = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    first->setCurrentLocation(5);
    second->setCurrentLocation(9);
    open({first, second});
    // The order of the device list need not be the order in which the emulators were passed to
    // open(). The transport knows which emulator is behind a path, so the two pointers are matched
    // through it and swapped if needed.
    wxtyUsbDevice* older = manager->GetDevice(0);
    wxtyUsbDevice* newer = manager->GetDevice(1);
    // The pedal behind the first card is the one that reports 5.
    if (transport->device(pathOf(*older)) != first) {
        std::swap(older, newer);
    }
    // Slow enough that the first scan is still reading at the second press.
    transport->setLatency(std::chrono::microseconds(500));

    // The second round adds a refresh while the older pedal is selected, so a further request for
    // the older list is pending or running when the newer pedal is pressed.
    for (const bool refreshInBetween : {false, true}) {
        SCOPED_TRACE(refreshInBetween ? "the pane's refresh of the older one in between" : "two presses");
        // Starting from the newer pedal makes the press on the older one a change of device, in
        // the second round too.
        select(newer);
        manager->SelectDevice(older);
        if (refreshInBetween) {
            frame->RefreshPresetList();
        }
        manager->SelectDevice(newer);
        EXPECT_EQ(pane->m_presetList->GetCount(), 0u) << "the list fills when the scan has ended";
        // The flag is kept once set, so even a brief showing of the older list counts. The older
        // list is recognised by a pane bound to another device, or by rows with a selection other
        // than 9, since the older pedal reports 5.
        bool olderShown = false;
        ASSERT_TRUE(runEventsUntil([&] {
            olderShown = olderShown || pane->m_device != newer ||
                         (pane->m_presetList->GetCount() > 0 && pane->m_presetList->GetSelection() != 9);
            return !frame->IsPresetScanRunning();
        }));
        EXPECT_FALSE(olderShown) << "the abandoned scan's list never showed";
        EXPECT_EQ(pane->m_device, newer);
        EXPECT_EQ(pane->m_presetList->GetCount(), newer->m_presetLocations.size());
        EXPECT_EQ(pane->m_presetList->GetSelection(), 9);
    }
}

TEST_F(FrameWithDevices, AnUnplugDuringTheScanEndsItWithTheListAFailedReadLeaves) {
    presetScanWaits = false;
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Oskaran);
    pedal->setCurrentLocation(5);
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    // Armed after open(), so the pedal has been identified normally and the unplug falls into the
    // scan.
    transport->unplugAfter(pathOf(*reverb), 20);
    const auto start = std::chrono::steady_clock::now();
    manager->SelectDevice(reverb);
    ASSERT_TRUE(waitForPresetScan());
    // The bound catches a scan that goes on waiting for an answer at one location after another
    // although the device is gone.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "the scan gave up at once";
    EXPECT_EQ(pane->m_device, reverb);
    // What the pane shows of a scan whose reads failed: the locations, none
    // of them read, and no current preset.
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
    EXPECT_FALSE(reverb->m_presetLocations.back().valid);
    // The pedal was set to location 5, so an empty selection shows that the failed read left no
    // current preset behind.
    EXPECT_EQ(pane->m_presetList->GetSelection(), wxNOT_FOUND);
    // The device list goes on and drops the pedal.
    EXPECT_FALSE(manager->IsEnumerationSuspended());
    // The checks made through the device pointer come before this, because the pedal leaves the
    // device list here.
    manager->GetList().tick();
    orvel::testing::settleManager(*manager);
    EXPECT_EQ(manager->FindDeviceByModel(262), nullptr);
}

TEST_F(FrameWithDevices, AnEditorPageClosedDuringTheScanLeavesItToEnd) {
    presetScanWaits = false;
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    wxtyEditorBase* page = addPage(reverb, 262, "Oskaran Reverb");
    transport->setLatency(std::chrono::microseconds(300));
    manager->SelectDevice(reverb);
    // Without this the scan might already be over when the page goes, and the test would pass
    // without the overlap it is about.
    ASSERT_TRUE(frame->IsPresetScanRunning());
    // DeletePage destroys the editor window, so the page pointer must not be used after this line.
    // The device and the scan's result stay in use.
    notebook->DeletePage(static_cast<std::size_t>(notebook->GetPageIndex(page)));
    ASSERT_TRUE(waitForPresetScan());
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
}

TEST_F(FrameWithDevices, StoppingTheScanJoinsItsWorkerAndNothingFillsThePaneAfterwards) {
    presetScanWaits = false;
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    // A whole scan would take seconds: the stop cuts it short.
    transport->setLatency(std::chrono::milliseconds(10));
    manager->SelectDevice(reverb);
    const auto start = std::chrono::steady_clock::now();
    frame->stopPresetScan();
    // At 10 milliseconds a report, one second leaves room for about 100 reports, less than a whole
    // scan needs. Staying below it shows that the worker was stopped and not waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(frame->IsPresetScanRunning());
    EXPECT_FALSE(manager->IsEnumerationSuspended());
    // Delivers what the worker may have posted to the window before it was joined. A late result
    // must not fill the pane.
    orvel::test::flushToolkitEvents();
    // The stop is lasting: a refresh that would otherwise start a scan must now do nothing. The
    // empty list at the end covers both this call and the events delivered before it.
    frame->RefreshPresetList();
    EXPECT_FALSE(frame->IsPresetScanRunning()) << "no scan starts once stopped";
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
}

TEST_F(FrameWithDevices, ClosingTheFrameDuringAScanJoinsItsWorker) {
    presetScanWaits = false;
    open(std::vector<std::string>{"262"});
    transport->setLatency(std::chrono::milliseconds(10));
    manager->SelectDevice(device(262));
    ASSERT_TRUE(frame->IsPresetScanRunning());
    const auto start = std::chrono::steady_clock::now();
    // The argument forces the close, so a handler cannot veto it. A top-level window is destroyed
    // later, when the event loop gets to it, hence the flush before the frame is looked for.
    frame->Close(true);
    orvel::test::flushToolkitEvents();
    // This compares addresses in the toolkit's list of top-level windows and does not touch the
    // frame, which may be destroyed already. The fixture's pointer is then cleared so that nothing
    // uses it afterwards.
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    frame = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the scan was cut short";
}

TEST_F(FrameWithDevices, FindsTheEditorPageOfADeviceAPedalBehindTheHubOrAnOfflineProduct) {
    open(std::vector<std::string>{"262", "164"});
    wxtyUsbDevice* reverb = device(262);
    wxtyUsbDevice* hub = device(164);
    wxtyEditorBase* reverbFirst = addPage(reverb, 262, "Oskaran Reverb");
    addPage(reverb, 262, "Oskaran Reverb (2)");
    // A pedal editor behind the hub on a page before the hub's own editor.
    wxtyEditorBase* skarvoBehindHub = addPage(hub, 250, "Skarvo");
    // This page has a class of its own, which sets it apart from the Skarvo page bound to the same
    // device. Both carry the hub's device pointer, so the device alone cannot decide between them.
    wxtyEditorBase* hubEditor = addPage<HubEditorStandIn>(hub, 164, "Orvel Hub");
    wxtyEditorBase* offlineFuzz = addPage(nullptr, 245, "Baltrum Fuzz - Offline");

    struct Case {
        const char* what;
        wxtyUsbDevice* device;
        int productId;
        wxtyEditorBase* expected;
    };
    // The device and the product weigh differently by case. For a pedal the device decides, so 999
    // still finds its page. For the hub a positive product must match as well, and 243 gives null,
    // not the hub's own editor. Without a device the product decides, even for a page that has
    // one: 262 finds the reverb's. Where two pages fit, the earlier one wins.
    const Case cases[] = {
        {"a pedal: its earlier page", reverb, 0, reverbFirst},
        {"a pedal: the product id is not looked at", reverb, 999, reverbFirst},
        {"the hub, no pedal: only the hub's editor", hub, 0, hubEditor},
        {"the hub, a negative product: only the hub's editor", hub, -1, hubEditor},
        {"the hub and a pedal's product", hub, 250, skarvoBehindHub},
        {"the hub and a product with no page", hub, 243, nullptr},
        {"no device: the offline page of that product", nullptr, 245, offlineFuzz},
        {"no device: any page of that product", nullptr, 262, reverbFirst},
        {"no device and no product", nullptr, 0, nullptr},
        {"no device and a product with no page", nullptr, 249, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frame->findEditorForDevice(c.device, c.productId), c.expected);
    }
}

TEST_F(FrameWithDevices, BindingThePaneToNoDeviceKeepsItsTitle) {
    open(std::vector<std::string>{"262"});
    setPresetPaneDevice(pane, device(262));
    EXPECT_EQ(paneTitle(), "Oskaran Reverb Presets");
    // Unbinding clears the device pointer but leaves the name and the title. Whether the pane has
    // a device is therefore told by m_device, not by the name it shows.
    setPresetPaneDevice(pane, nullptr);
    EXPECT_EQ(pane->m_device, nullptr);
    EXPECT_EQ(paneTitle(), "Oskaran Reverb Presets");
    EXPECT_EQ(pane->m_deviceName, "Oskaran Reverb");
}

// ---- Menus and panes ----

struct MenuRow {
    // Compared with the label as the menu stores it, so the ampersand that marks the shortcut
    // letter belongs in here.
    const char* label;
    // wxID_ANY stands for an id that is not compared, as for the submenu's entry.
    int id;
    wxItemKind kind;
};

// A failed ASSERT returns from this helper only, and the calling test goes on with its next menu.
// Such asserts need a function that returns void.
void expectMenu(wxMenu* menu, const std::vector<MenuRow>& rows) {
    ASSERT_NE(menu, nullptr);
    // The count is settled before the loop, so a surplus item fails here and no position past the
    // end is asked for.
    ASSERT_EQ(menu->GetMenuItemCount(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const wxMenuItem* item = menu->FindItemByPosition(i);
        SCOPED_TRACE(rows[i].label);
        EXPECT_EQ(item->GetItemLabel(), rows[i].label);
        if (!wxIsStockID(item->GetId())) {  // the toolkit's standard ids keep its own help texts
            EXPECT_EQ(item->GetHelp(), "");
        }
        if (rows[i].id != wxID_ANY) {
            EXPECT_EQ(item->GetId(), rows[i].id);
        }
        EXPECT_EQ(item->GetKind(), rows[i].kind);
    }
}

TEST_F(FrameWithDevices, MenusHoldTheirItemsInOrder) {
    open(std::vector<std::string>{});
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    const char* titles[] = {"&File", "&Device", "&View", "&Help"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bar->GetMenuLabel(i), titles[i]);
    }
    expectMenu(bar->GetMenu(0), {{"&Quit", 5006, wxITEM_NORMAL}, {"Preferences", 10000, wxITEM_NORMAL}});
    // Four rows and no recovery command, because no hub has been selected in this window.
    expectMenu(bar->GetMenu(1), {{"Factory Reset", 9005, wxITEM_NORMAL},
                                 {"Create Device Backup", 9006, wxITEM_NORMAL},
                                 {"Load Device Backup", 9007, wxITEM_NORMAL},
                                 {"Edit Device MIDI Map", 9008, wxITEM_NORMAL}});
    expectMenu(bar->GetMenu(2), {{"Show Connections Window", 9000, wxITEM_CHECK},
                                 {"Show Presets Window", 9004, wxITEM_CHECK},
                                 {"Show Offline Device Editor", wxID_ANY, wxITEM_NORMAL}});
    EXPECT_TRUE(bar->GetMenu(2)->IsChecked(9000));
    EXPECT_TRUE(bar->GetMenu(2)->IsChecked(9004));
    // The submenu's entry has no fixed id in the table above, so it is identified by the menu it
    // opens.
    EXPECT_EQ(bar->GetMenu(2)->FindItemByPosition(2)->GetSubMenu(), frame->GetOfflineEditorMenu());
    // The rows stand in menu order, which is not id order: 9105 to 9108 come between 9101 and
    // 9102. A new entry has to go in at its menu position, since expectMenu compares row by row.
    expectMenu(frame->GetOfflineEditorMenu(), {{"Velmora Delay", 9100, wxITEM_NORMAL},
                                               {"Oskaran Reverb", 9101, wxITEM_NORMAL},
                                               {"Falvin Flanger", 9105, wxITEM_NORMAL},
                                               {"Nelvo Phaser", 9106, wxITEM_NORMAL},
                                               {"Casko Chorus", 9107, wxITEM_NORMAL},
                                               {"Druvel Tremolo", 9108, wxITEM_NORMAL},
                                               {"Ostrel Overdrive", 9102, wxITEM_NORMAL},
                                               {"Baltrum Fuzz", 9103, wxITEM_NORMAL},
                                               {"Glemmer Bass Distortion", 9104, wxITEM_NORMAL},
                                               {"Yelvin Reverb", 9109, wxITEM_NORMAL},
                                               {"QY9 Synth", 9110, wxITEM_NORMAL},
                                               {"Lorivan Filter", 9111, wxITEM_NORMAL},
                                               {"Dravmor Delay/Reverb", 9112, wxITEM_NORMAL},
                                               {"Zorb", 9113, wxITEM_NORMAL},
                                               {"Skarvo", 9114, wxITEM_NORMAL},
                                               {"Brovel Compressor", 9115, wxITEM_NORMAL},
                                               {"Quintar Lo-Fi", 9116, wxITEM_NORMAL},
                                               {"Hollet II", 9117, wxITEM_NORMAL}});
    expectMenu(bar->GetMenu(3), {{"&About", 5014, wxITEM_NORMAL}});
}

TEST_F(FrameWithDevices, PanesAreDockedWithTheirSettingsAndTheFrameOwnsItsDocuments) {
    // The toolkit keeps one handler list for the whole program, so the count is taken before the
    // frame opens. Opening a frame must not add to it.
    const std::size_t imageHandlers = wxImage::GetHandlers().GetCount();
    open(std::vector<std::string>{});
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), imageHandlers) << "the image handlers are registered once";

    wxAuiManager& docking = frame->GetAuiManager();
    const wxAuiPaneInfo& centre = docking.GetPane(notebook);
    // GetPane hands back an invalid entry for a window the docking manager does not know, so this
    // comes before the settings are read.
    ASSERT_TRUE(centre.IsOk());
    EXPECT_EQ(notebook->GetId(), 20004);
    EXPECT_EQ(centre.dock_direction, wxAUI_DOCK_CENTER);
    EXPECT_EQ(centre.min_size, wxSize(475, 500));
    const long notebookStyle = wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_TAB_EXTERNAL_MOVE |
                               wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE;
    // The mask lets the notebook have further style flags; just the listed ones are required.
    EXPECT_EQ(notebook->GetWindowStyleFlag() & notebookStyle, notebookStyle);

    const wxAuiPaneInfo& presets = docking.GetPane(pane);
    EXPECT_EQ(pane->GetId(), 20005);
    EXPECT_EQ(presets.caption, "Presets");
    EXPECT_EQ(presets.dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(presets.IsResizable());
    EXPECT_TRUE(presets.IsFloatable());
    // The layout's 400 pixels, or what the pane's content needs in this
    // platform's font where that is more.
    const int presetsWidth = std::max(400, pane->GetBestSize().x);
    EXPECT_EQ(presets.min_size, wxSize(presetsWidth, 400));
    EXPECT_EQ(presets.best_size, wxSize(presetsWidth, 400));
    EXPECT_TRUE(presets.IsShown());

    const wxAuiPaneInfo& flash = docking.GetPane(frame->GetFlashReadBack());
    EXPECT_EQ(flash.window->GetId(), 20002);
    EXPECT_EQ(flash.caption, "Flash Readback Window");
    EXPECT_EQ(flash.dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_FALSE(flash.IsResizable());
    EXPECT_EQ(flash.min_size, wxSize(240, 400));
    // The flash pane is managed from the start but hidden, so its settings can be checked although
    // it is not on screen.
    EXPECT_FALSE(flash.IsShown());

    const HubSceneDocument* scenes = frame->GetHubSceneDocument();
    ASSERT_NE(scenes, nullptr);
    // Setting up the window must not mark the new document as changed.
    EXPECT_FALSE(scenes->isModified());
}

TEST_F(FrameWithDevices, ClosingAPaneUnchecksItsViewItemAndTheHiddenFlashPaneChangesNothing) {
    open(std::vector<std::string>{});
    wxMenu* view = frame->GetViewMenu();
    wxAuiManager& docking = frame->GetAuiManager();
    // What the docking manager raises when a pane's close button is pressed.
    auto closeButton = [&](wxWindow* window) {
        wxAuiManagerEvent event(wxEVT_AUI_PANE_CLOSE);
        event.SetManager(&docking);
        event.SetPane(&docking.GetPane(window));
        frame->ProcessWindowEvent(event);
    };
    // The flash pane goes first, while both items are still checked, so unchecking either by
    // mistake would show. Its own close has no item to uncheck.
    closeButton(frame->GetFlashReadBack());
    EXPECT_TRUE(view->IsChecked(9000));
    EXPECT_TRUE(view->IsChecked(9004));
    // The manager is itself the window docked as the connections pane, so it is passed here like
    // the other panes. Just its own item may change.
    closeButton(manager);
    EXPECT_FALSE(view->IsChecked(9000));
    EXPECT_TRUE(view->IsChecked(9004));
    closeButton(pane);
    EXPECT_FALSE(view->IsChecked(9004));
}

TEST_F(FrameWithDevices, QuitClosesTheFrame) {
    open(std::vector<std::string>{"262"});
    wxCommandEvent quit(wxEVT_MENU, wxID_EXIT);
    frame->ProcessWindowEvent(quit);
    // The frame is queued for deletion at this point but still exists. The flush below carries the
    // deletion out.
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(wxTopLevelWindows.Find(frame), nullptr);
    frame = nullptr;
}

}  // namespace
