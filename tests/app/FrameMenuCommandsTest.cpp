// The main window's smaller menu commands with emulated devices: the about
// box, the factory reset (its questions, what reaches the device, the list
// read again afterwards), the MIDI map editor, and what the editor notebook's
// page events do to the preset pane and to polling.

#include "app/DeviceRequests.h"
#include "app/FrameWithDevices.h"
#include "device/models/TY164_USB.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "editors/kit/KitTestEditor.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY164Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/dialog.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::sim::Family26xEmulator;
using orvel::sim::TY164Emulator;
using orvel::test::chooseMenu;
using orvel::test::FrameWithDevices;
using orvel::test::pathOf;
using orvel::test::requestsWithCommand;
using orvel::test::ScriptedPrompter;
using Kind = ScriptedPrompter::Kind;

// Shared by the reset's and the MIDI map editor's progress checks, which compare the whole style
// for equality, so one added or dropped flag fails both.
constexpr long kOperationProgress = orvel::kProgressAppModal | orvel::kProgressAutoHide;

// An emulator that lets a test look at the program while the device erases
// its memory.
template <class Emulator>
class ResetWatcher : public Emulator {
public:
    using Emulator::Emulator;
    // Empty until a test sets it. The callbacks capture locals of the test body by reference, so
    // no reset may run after that body ends.
    std::function<void()> onReset;

protected:
    // The hook runs before the erase, so a callback finds the program in mid-reset and the
    // device's memory still full.
    void factoryResetMemory() override {
        if (onReset) {
            onReset();
        }
        // The qualified name matters: a plain factoryResetMemory() would call this override again
        // without end.
        Emulator::factoryResetMemory();
    }
};

TEST(VersionText, PutsAPointBeforeTheLastTwoOfThreeDecimals) {
    struct Case {
        double version;
        const char* text;
    };
    // The last row tells rounding from cutting off: 0.8709 rounds to 0.871 and gives 0.8.71, while
    // cut after three decimals it would be 0.870 and give 0.8.70. 1.0 is filled up to 1.000 before
    // the second point goes in.
    const Case cases[] = {
        {0.871, "0.8.71"},
        {0.88, "0.8.80"},  // three decimals, trailing zero kept
        {1.0, "1.0.00"},
        {0.8709, "0.8.71"},  // rounded to three decimals first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrvelDesktopFrame::VersionText(c.version), c.text) << c.version;
    }
}

TEST_F(FrameWithDevices, AboutShowsTheProgramsNameDottedVersionWebSiteAndMaker) {
    // The element type is spelled out because open also takes emulators, so a bare empty list
    // would not say which kind is meant.
    open(std::vector<std::string>{});
    ScriptedPrompter prompts;
    chooseMenu(*frame, wxID_ABOUT);
    // Stops the test here on a wrong count, since the next line takes the first request by index.
    ASSERT_EQ(prompts.requests().size(), 1u);
    const ScriptedPrompter::Request& request = prompts.requests()[0];
    ASSERT_EQ(request.kind, Kind::About);
    EXPECT_EQ(request.about.name, "Orvel Desktop");
    // A literal, not a call to VersionText, so a new program version has to be entered here as
    // well.
    EXPECT_EQ(request.about.version, "0.8.71");
    // Checked apart from the constant below: comparing with kWebSite alone would still pass if the
    // constant itself lost its scheme.
    EXPECT_TRUE(request.about.webSite.StartsWith("https://")) << request.about.webSite;
    EXPECT_EQ(request.about.webSite, OrvelDesktopFrame::kWebSite);
    EXPECT_EQ(request.about.webSiteDescription, "");
    EXPECT_EQ(request.about.makerLine, OrvelDesktopFrame::kMakerLine);
    // Guards the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(request.about.makerLine.empty());
}

// ---- Factory reset ----

class FactoryReset : public FrameWithDevices {
protected:
    // The tests look at the prompts as soon as this returns, so the command has to run to its end
    // inside it. Answers to its questions must therefore be queued beforehand.
    void reset() { chooseMenu(*frame, OrvelDesktopFrame::kFactoryResetId); }

    static void expectConfirmation(const ScriptedPrompter::Request& request, const wxString& deviceName) {
        EXPECT_EQ(request.kind, Kind::Message);
        EXPECT_EQ(request.message, "Are you sure you want to perform a Factory Reset of your " + deviceName +
                                       "?\r\nPlease Note: All User Presets and Hardware Settings (Globals) will be "
                                       "erased.");
        EXPECT_EQ(request.caption, "Confirm Factory Reset!");
        // Only the yes and no buttons are looked for, so an icon or centring flag may be added to
        // the style without failing this.
        EXPECT_NE(request.style & wxYES_NO, 0);
    }
    // The progress window of the reset: pulsed once and closed again.
    static void expectResetProgress(const ScriptedPrompter& prompts, std::size_t index) {
        // A failed assertion in a helper leaves only the helper. The calling test goes on, but the
        // indexing below is skipped.
        ASSERT_EQ(prompts.progressWindowCount(), 1u);
        const ScriptedPrompter::ProgressWindow& window = prompts.progressWindow(0);
        // Progress windows are logged among the other requests, and index is the place in that
        // common log. For a completed reset it is 1: the confirmation is 0, the progress window 1
        // and the status message 2.
        EXPECT_EQ(window.request, index);
        const ScriptedPrompter::Request& request = prompts.requests()[index];
        EXPECT_EQ(request.caption, "Factory Reset");
        EXPECT_EQ(request.message, "Resetting to Factory Defaults...");
        EXPECT_EQ(request.maximum, 100);
        EXPECT_EQ(request.style, kOperationProgress);
        // A pulse is recorded as a step of -1 with no text. Comparing the whole list also rules
        // out further steps, such as a counted position.
        EXPECT_EQ(window.steps, (std::vector<ScriptedPrompter::ProgressStep>{{-1, ""}}));
        EXPECT_FALSE(window.open);
    }
    static void expectStatus(const ScriptedPrompter::Request& request, const char* text) {
        EXPECT_EQ(request.kind, Kind::Message);
        EXPECT_EQ(request.message, text);
        EXPECT_EQ(request.caption, "Factory Reset Status");
    }
};

TEST_F(FactoryReset, WithNoDeviceSelectedOnlyAsksForOne) {
    open(std::vector<std::string>{"262"});
    ASSERT_EQ(manager->GetSelectedDevice(), nullptr);
    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    // Drops what was sent while the window opened, so that the empty record checked at the end
    // speaks for the command alone.
    transport->clearRecord();
    reset();
    ASSERT_EQ(prompts.requests().size(), 1u);
    EXPECT_EQ(prompts.requests()[0].message,
              "Please select a device in the Connections Window to perform a Factory Reset.");
    EXPECT_EQ(prompts.requests()[0].caption, "Factory Reset");
    EXPECT_EQ(prompts.requests()[0].style, wxOK | wxCENTRE);
    EXPECT_TRUE(transport->outputReports(pathOf(*device(262))).empty());
}

TEST_F(FactoryReset, DecliningSendsNothingToTheDevice) {
    // Both kinds of device are tried, a pedal with presets and the hub with scenes.
    open(std::vector<std::string>{"262", "164"});
    for (const int model : {262, 164}) {
        SCOPED_TRACE(model);
        wxtyUsbDevice* target = device(model);
        manager->SelectDevice(target);
        // Counted after the selection, because selecting a device can fill the list.
        const unsigned int rows = pane->m_presetList->GetCount();
        // A new prompter for each round starts with no requests, so the count of one below holds
        // for both models.
        ScriptedPrompter prompts;
        prompts.answerMessage(wxNO);
        transport->clearRecord();
        reset();
        ASSERT_EQ(prompts.requests().size(), 1u);
        expectConfirmation(prompts.requests()[0], target->m_name.load());
        EXPECT_TRUE(transport->outputReports(pathOf(*target)).empty());
        EXPECT_EQ(pane->m_presetList->GetCount(), rows) << "the list is left as it was";
    }
}

TEST_F(FactoryReset, TheHubReadsItsSceneNamesAgainAndSelectsNoScene) {
    auto emulator = std::make_shared<ResetWatcher<TY164Emulator>>();
    // Stored before the window opens, so the first read of the list finds the name. Its absence
    // later then proves that the list was read again after the erase.
    emulator->storeScene(3, "Lead", {});
    open({emulator});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    bool enumerationSuspendedDuringReset = false;
    // Suspension has to be sampled while the device erases, because it is lifted again by the time
    // the command returns.
    emulator->onReset = [&] { enumerationSuspendedDuringReset = manager->IsEnumerationSuspended(); };
    manager->SelectDevice(hub);
    ASSERT_EQ(pane->m_scenes.at(3).name, "Lead");
    // With a row selected beforehand, the missing selection at the end is a change made by the
    // reset and not just the starting state.
    pane->m_presetList->SetSelection(3);

    ScriptedPrompter prompts;
    // Answers are used in the order they are queued: yes to the confirmation, then OK to the
    // status message. The progress window between them takes none.
    prompts.answerMessage(wxYES);
    prompts.answerMessage(wxOK);
    transport->clearRecord();
    // The counter keeps running from the opening of the window, so the test compares the
    // difference across the reset and not the value itself.
    const std::uint64_t guiReports = transport->guiThreadReportCount();
    reset();

    EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u) << "the window kept painting";
    ASSERT_EQ(prompts.requests().size(), 3u);
    expectConfirmation(prompts.requests()[0], hub->m_name.load());
    expectResetProgress(prompts, 1);
    expectStatus(prompts.requests()[2], "Factory Reset successful.");
    EXPECT_TRUE(enumerationSuspendedDuringReset);
    // The suspension must be undone as well, or devices plugged in or out later would go
    // unnoticed.
    EXPECT_FALSE(manager->IsEnumerationSuspended());

    // Every one of the 128 scene names is asked for again, and the list
    // shows the erased memory with no scene selected.
    EXPECT_EQ(requestsWithCommand(transport->outputReports(pathOf(*hub)), 0x44), TY164Emulator::kScenes);
    EXPECT_EQ(pane->m_presetList->GetCount(), static_cast<unsigned int>(TY164Emulator::kScenes));
    EXPECT_NE(pane->m_scenes.at(3).name, "Lead");
    EXPECT_EQ(pane->m_presetList->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(pane->m_device, hub);
}

TEST_F(FactoryReset, APedalsListIsReadAgainWhileItsEditorsPollingKeepsAway) {
    auto pedal = std::make_shared<ResetWatcher<Family26xEmulator>>(Family26xEmulator::Model::Oskaran);
    open({pedal});
    wxtyUsbDevice* reverb = device(262);
    const std::string path = pathOf(*reverb);
    bool enumerationSuspendedDuringReset = false;
    pedal->onReset = [&] { enumerationSuspendedDuringReset = manager->IsEnumerationSuspended(); };
    manager->SelectDevice(reverb);

    // Every report takes a while, so a poll has many chances to cut in.
    transport->setLatency(std::chrono::microseconds(300));
    // The notebook is the editor's parent window and owns it, so the test never deletes it.
    auto* editor = new orvel::test::KitTestEditor(notebook);
    editor->m_productId = 262;
    notebook->AddPage(editor, "Oskaran Reverb", false);
    // The device is set before polling starts, so the first poll already has a pedal to read.
    editor->SetDevice(reverb);
    editor->SetPollTiming(1, 2);
    editor->StartPolling();
    // The poll reads the edit buffer (command 0x75); wait until it has.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The loop only yields and runs no window events, so the polls it waits for have to come from
    // another thread. Waiting for two shows that polling repeats.
    while (requestsWithCommand(transport->outputReports(path), 0x75) < 2 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    // The wait also ends after 20 seconds without a poll. This makes that a failure; otherwise the
    // test could pass with no polling to keep away.
    ASSERT_GE(requestsWithCommand(transport->outputReports(path), 0x75), 2) << "the editor never polled";

    // Emptied so that the rows counted at the end can only come from the read after the reset.
    pane->ClearList();
    ScriptedPrompter prompts;
    prompts.answerMessage(wxYES);
    prompts.answerMessage(wxOK);
    // Polling is still running here, so a poll may be recorded between this line and the reset.
    // The search below therefore starts at the reset report and not at the beginning of the
    // record.
    transport->clearRecord();
    const std::uint64_t guiReports = transport->guiThreadReportCount();
    reset();
    editor->StopPolling();

    EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u) << "the memory is read again from a worker";

    ASSERT_EQ(prompts.requests().size(), 3u);
    expectConfirmation(prompts.requests()[0], "Oskaran Reverb");
    expectResetProgress(prompts, 1);
    expectStatus(prompts.requests()[2], "Factory Reset successful.");
    EXPECT_EQ(pedal->factoryResets(), 1);
    EXPECT_TRUE(enumerationSuspendedDuringReset);
    EXPECT_FALSE(manager->IsEnumerationSuspended());
    // Looks at the pause and not at the polling thread, which has already been stopped: a pause
    // taken for the reset must have been released.
    EXPECT_FALSE(editor->IsPollingPaused()) << "polling goes on after the reset";

    // From the reset (0x6B) to the last read of the memory, no poll report
    // reaches the pedal.
    const auto reports = transport->outputReports(path);
    // The size stands for "no reset found", since no index reaches it. For a record of poll, 0x6B,
    // read, read, poll, first becomes 1 and last 3, and the polls at 0 and 4 fall outside the
    // checked range.
    std::size_t first = reports.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // The comparison with the size keeps the first reset report; a later one would not move
        // the start.
        if (!reports[i].empty() && reports[i][0] == 0x6B && first == reports.size()) {
            first = i;
        }
        // Whatever is not a poll moves the end, so last settles on the final report of the reading
        // and polls resumed afterwards do not count.
        if (!reports[i].empty() && reports[i][0] != 0x75) {
            last = i;
        }
    }
    // Fails in both empty cases: without a reset first is still the size, and with nothing after
    // the reset the two are equal.
    ASSERT_LT(first, last) << "no reset followed by a read of the memory";
    for (std::size_t i = first; i <= last; ++i) {
        EXPECT_NE(reports[i][0], 0x75) << "a poll read at report " << i << " of the reset";
    }
    EXPECT_EQ(pane->m_device, reverb);
    EXPECT_GE(pane->m_presetList->GetCount(), 128u);
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
}

TEST_F(FactoryReset, AFailedResetSaysSoAndLeavesTheListAlone) {
    struct Case {
        const char* what;
        // Takes the path as an argument because the pedal, and with it its path, exists only once
        // the loop has opened the window.
        std::function<void(const std::string& path)> fail;
    };
    const Case cases[] = {
        {"a wrong reply",
         [this](const std::string& path) { transport->injectFault(path, orvel::sim::Fault::wrongReplyCode('x')); }},
        {"unplugged during the reset", [this](const std::string& path) { transport->unplugAfter(path, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(std::vector<std::string>{"262"});
        wxtyUsbDevice* reverb = device(262);
        const std::string path = pathOf(*reverb);
        manager->SelectDevice(reverb);
        // Emptied so that zero rows at the end show that no read followed the failed reset.
        pane->ClearList();
        // Set up only after the selection, so that the fault meets the reset and not the reads
        // that selecting a pedal may cause.
        c.fail(path);
        ScriptedPrompter prompts;
        prompts.answerMessage(wxYES);
        prompts.answerMessage(wxOK);
        const std::uint64_t guiReports = transport->guiThreadReportCount();
        reset();

        EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u);
        ASSERT_EQ(prompts.requests().size(), 3u);
        expectResetProgress(prompts, 1);
        expectStatus(prompts.requests()[2], "Factory Reset was not successful.");
        EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
        EXPECT_FALSE(manager->IsEnumerationSuspended());
        // Each case opens its own window, so this one has to be gone first. Closing a frame only
        // schedules its deletion; running the pending events carries it out, and the pointer is
        // then cleared because it names a deleted window.
        frame->Close(true);
        orvel::test::flushToolkitEvents();
        frame = nullptr;
        // Takes the pedal off the transport so that the next case starts with its own. In the
        // second case the pedal is already gone, and unplugging it again must do no harm.
        transport->unplug(path);
    }
}

// A pedal unplugged while its emptied memory is read for the list ends the
// read at once: the reset was told as done, the list shows what the pedal
// object holds, and the device list goes on.
TEST_F(FactoryReset, APedalUnpluggedWhileItsListIsReadAgainEndsTheReadAtOnce) {
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    const std::string path = pathOf(*reverb);
    manager->SelectDevice(reverb);
    pane->ClearList();
    ScriptedPrompter prompts;
    prompts.answerMessage(wxYES);
    prompts.answerMessage(wxOK);
    // The reset and a few reads of the memory reach the pedal.
    transport->clearRecord();
    // Set after the list was cleared and before the command, so the allowance is spent on the
    // reset and the first reads after it.
    transport->unplugAfter(path, 4);
    const std::uint64_t guiReports = transport->guiThreadReportCount();
    const auto started = std::chrono::steady_clock::now();
    reset();
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u);
    // The bound tells giving up at the first lost report from waiting in turn for each remaining
    // location.
    EXPECT_LT(took, std::chrono::seconds(1)) << "the read gave up once the pedal was gone";
    EXPECT_FALSE(transport->isPlugged(path));
    ASSERT_EQ(prompts.requests().size(), 3u);
    // The reset itself had finished before the pedal went away, so the lost reads do not turn the
    // message into a failure.
    expectStatus(prompts.requests()[2], "Factory Reset successful.");
    EXPECT_EQ(pane->m_device, reverb);
    EXPECT_EQ(pane->m_presetList->GetCount(), reverb->m_presetLocations.size());
    EXPECT_FALSE(manager->IsEnumerationSuspended());
}

// ---- MIDI map editor ----

// Stands in for the MIDI map editor: records how it was made and shown.
struct MidiMapRecord {
    int made = 0;
    // A copy of what the command asked for, taken before the dialog is built from it.
    orvel::DeviceDialogCreation creation;
    int id = 0;
    wxSize size;
    wxString title;
    int shownModally = 0;
    // Sampled at the moment the dialog is shown, as the order of the two windows can no longer be
    // seen afterwards.
    bool progressClosedWhenShown = false;
    bool destroyed = false;
};

class StandInMidiMapEditor : public wxDialog {
public:
    // Keeps references to the record and the prompter, so both must outlive the dialog. That
    // includes its delayed deletion, when the destructor still writes to the record.
    StandInMidiMapEditor(const orvel::DeviceDialogCreation& creation, MidiMapRecord& record,
                         const ScriptedPrompter& prompts)
        : wxDialog(creation.parent, creation.id, creation.caption, creation.position, creation.size, creation.style),
          m_record(record),
          m_prompts(prompts) {}
    ~StandInMidiMapEditor() override { m_record.destroyed = true; }

    // Returns at once without a modal loop, which would wait for a user and hang the test. Id,
    // size and title are read from the window here, so they are what a user would have been shown.
    int ShowModal() override {
        ++m_record.shownModally;
        m_record.id = GetId();
        m_record.size = GetSize();
        m_record.title = GetTitle();
        // The count is tested first, so the progress window is looked up only when it exists.
        m_record.progressClosedWhenShown = m_prompts.progressWindowCount() == 1 && !m_prompts.progressWindow(0).open;
        return wxID_CANCEL;
    }

private:
    MidiMapRecord& m_record;
    const ScriptedPrompter& m_prompts;
};

class MidiMapEditorCommand : public FrameWithDevices {
protected:
    void TearDown() override {
        // The registry outlasts the test, while the factory holds this fixture and a prompter
        // local to the test body. Replacing it with an empty one keeps later tests from calling it
        // and gives them a start with no editor registered.
        orvel::registerDeviceDialogFactory(orvel::kMidiMapEditorClass, {});
        FrameWithDevices::TearDown();
    }
    // The factory keeps the prompter by reference, so the menu command may run only while that
    // prompter lives.
    void registerStandIn(const ScriptedPrompter& prompts) {
        orvel::registerDeviceDialogFactory(orvel::kMidiMapEditorClass,
                                           [this, &prompts](const orvel::DeviceDialogCreation& creation) {
                                               ++record.made;
                                               record.creation = creation;
                                               // Ownership passes to the command through the plain
                                               // pointer; the test sees the deletion only through
                                               // the record.
                                               return new StandInMidiMapEditor(creation, record, prompts);
                                           });
    }
    void edit() { chooseMenu(*frame, OrvelDesktopFrame::kEditMidiMapId); }

    MidiMapRecord record;
};

TEST_F(MidiMapEditorCommand, TheSelectedPedalsEditorIsMadeByClassNameAndShownModally) {
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    manager->SelectDevice(reverb);
    ScriptedPrompter prompts;
    registerStandIn(prompts);
    edit();

    EXPECT_EQ(record.made, 1);
    EXPECT_EQ(record.creation.parent, frame);
    EXPECT_EQ(record.creation.device, reverb);
    EXPECT_EQ(record.creation.style, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    EXPECT_EQ(record.creation.position, wxDefaultPosition);
    EXPECT_EQ(record.shownModally, 1);
    EXPECT_EQ(record.id, 31000);
    EXPECT_EQ(record.size, wxSize(430, 550));
    EXPECT_EQ(record.title, "Oskaran Reverb MIDI Map Editor");
    EXPECT_TRUE(record.progressClosedWhenShown) << "the progress window is gone before the editor shows";

    // One request in all: the dialog is shown by itself and not through the prompter, and no
    // message follows it.
    ASSERT_EQ(prompts.requests().size(), 1u);
    const ScriptedPrompter::Request& progress = prompts.requests()[0];
    EXPECT_EQ(progress.kind, Kind::Progress);
    EXPECT_EQ(progress.caption, "Building MIDI Map Editor");
    EXPECT_EQ(progress.message, "Please wait while the MIDI Map Editor is built.");
    EXPECT_EQ(progress.maximum, 100);
    EXPECT_EQ(progress.style, kOperationProgress);
    EXPECT_EQ(prompts.progressWindow(0).steps, (std::vector<ScriptedPrompter::ProgressStep>{{-1, ""}}));

    // A closed dialog is deleted with the pending events and not at once, so these have to run
    // before the flag is checked.
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(record.destroyed) << "the editor is deleted once it closes";
}

TEST_F(MidiMapEditorCommand, TheHubOrNoSelectionOpensNothingAndSaysNothing) {
    open(std::vector<std::string>{"164"});
    // The cast gives both entries the same pointer type; a bare nullptr would leave the list's
    // element type undecided.
    for (wxtyUsbDevice* selected : {static_cast<wxtyUsbDevice*>(nullptr), device(164)}) {
        SCOPED_TRACE(selected != nullptr ? "the hub" : "no device");
        manager->SelectDevice(selected);
        ASSERT_EQ(manager->GetSelectedDevice(), selected);
        ScriptedPrompter prompts;
        // Registering again in each round replaces the factory that refers to the previous round's
        // prompter, which no longer exists.
        registerStandIn(prompts);
        edit();
        EXPECT_EQ(record.made, 0);
        // Not even a progress window appears, so the selection is checked before anything is
        // shown. With a pedal selected but no editor registered, the progress window does open.
        EXPECT_TRUE(prompts.requests().empty());
    }
}

TEST_F(MidiMapEditorCommand, WithoutARegisteredEditorClassNothingOpens) {
    open(std::vector<std::string>{"262"});
    manager->SelectDevice(device(262));
    ScriptedPrompter prompts;
    edit();
    // The progress window comes up before the missing editor is noticed, so it has to be closed on
    // this path too.
    ASSERT_EQ(prompts.progressWindowCount(), 1u);
    EXPECT_FALSE(prompts.progressWindow(0).open);
    EXPECT_EQ(prompts.requests().size(), 1u) << "no message either";
}

// ---- Editor pages ----

// Removes a page as the notebook does when the user closes its tab: the page
// goes, then the notebook announces it.
void closePage(wxtyAuiNoteBook& notebook, std::size_t index) {
    // DeletePage does not send the closed event itself, hence the hand-made one below. The page
    // goes first so that a handler looking at the notebook finds only the pages that are left.
    notebook.DeletePage(index);
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, notebook.GetId());
    closed.SetEventObject(&notebook);
    // The event is handled before this returns, so callers can check the result straight away.
    notebook.GetEventHandler()->ProcessEvent(closed);
}

TEST_F(FrameWithDevices, ClosingTheLastEditorPageTellsThePaneNoEditorIsOpen) {
    open(std::vector<std::string>{});
    addPage(nullptr, 262, "Oskaran Reverb");
    addPage(nullptr, 240, "Falvin Flanger");
    // Set by hand so that the test starts from an open editor, whatever adding the pages did to
    // the flag.
    pane->setEditorOpen(true);

    closePage(*notebook, 0);
    EXPECT_TRUE(pane->isEditorOpen()) << "one page is left";
    // Index 0 again: once the first page is gone, the second one has moved down from 1 to 0.
    closePage(*notebook, 0);
    EXPECT_FALSE(pane->isEditorOpen());
}

TEST_F(FrameWithDevices, PollingFollowsThePageShown) {
    open(std::vector<std::string>{});
    std::vector<wxtyEditorBase*> editors{addPage(nullptr, 262, "Oskaran Reverb")};
    // A page that is no editor: switching to and from it pauses and resumes
    // only the editors.
    notebook->AddPage(new wxPanel(notebook), "Web", false);
    // This editor is page 2 of the notebook but entry 1 of the vector, because the panel between
    // them is not kept there.
    editors.push_back(addPage(nullptr, 240, "Falvin Flanger"));
    ASSERT_EQ(notebook->GetSelection(), 0);
    // Both start unpaused, so the first step has to pause the page it leaves and not merely find
    // it paused.
    for (wxtyEditorBase* editor : editors) {
        editor->SetPollingPaused(false);
    }

    struct Step {
        int page;
        bool reverbPaused;
        bool flangerPaused;
    };
    // Each step starts from the page the one before it left, so their order matters. From page 0
    // the first goes to 2 and pauses the reverb; the second goes to 1, which pauses the flanger
    // and leaves the reverb paused.
    const Step steps[] = {
        {2, true, false},  // the reverb's page is left for the flanger's
        {1, true, true},   // the flanger's for the other page
        {0, false, true},  // back to the reverb
        {2, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        // SetSelection sends the page events that ChangeSelection would leave out, and the pausing
        // depends on them.
        notebook->SetSelection(static_cast<std::size_t>(step.page));
        ASSERT_EQ(notebook->GetSelection(), step.page);
        EXPECT_EQ(editors[0]->IsPollingPaused(), step.reverbPaused);
        EXPECT_EQ(editors[1]->IsPollingPaused(), step.flangerPaused);
    }
}

}  // namespace
