// The main window's answers to the device manager's events, with emulated
// devices: hardware-options dialogs by device class, editors that follow a
// re-plugged device, opening and showing editor pages, the hub's second
// press, the editor's polling held during a firmware update, and the hub's
// pedal cards (editor, hardware options, scene-editor prerequisites, MIDI
// channel menu).

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "base/WorkerFlow.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "editors/kit/EditorRegistry.h"
#include "midi/ui/GandrelMain.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/TY22X_Hardware_Editor.h"
#include "sim/TY164Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/modalhook.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;
using orvel::test::ScriptedPrompter;

// ---- Stand-ins for the dialogs and editors the frame makes by class name ----

// What a hardware-options dialog was made with and shown as.
struct ShownDialog {
    // The name the factory was registered under, not the C++ class of the object made, which is a
    // RecordingDialog whichever name was asked for.
    wxString dialogClass;
    int id = 0;
    wxSize size;
    wxString caption;
    // Read when the dialog is shown, unlike the caption, which is taken from the creation data.
    // The two can differ: the model-247 dialog is made with an empty caption and must still carry
    // its full title by the time it runs.
    wxString title;
    long style = 0;
    // Not owned; the tests only compare the pointer with the device they pressed.
    wxtyUsbDevice* device = nullptr;
    bool parentIsFrame = false;
};

// A dialog that records itself when shown, hands the factory-presets event
// to its parent as the model-252 dialog does when that setting changes, and
// returns at once.
class RecordingDialog : public wxDialog, public orvel::HardwareOptionsHooks {
public:
    // Copies the creation data but logs nothing yet. A dialog that the frame makes and never shows
    // therefore leaves no entry in the log.
    RecordingDialog(const wxString& dialogClass, const orvel::HardwareOptionsCreation& creation,
                    std::vector<ShownDialog>& log, bool backupLoaded)
        : wxDialog(creation.parent, creation.id, creation.caption, creation.position, creation.size, creation.style),
          m_log(log),
          m_backupLoaded(backupLoaded) {
        m_shown.dialogClass = dialogClass;
        m_shown.id = creation.id;
        m_shown.size = creation.size;
        m_shown.caption = creation.caption;
        m_shown.style = creation.style;
        m_shown.device = creation.device;
        m_shown.parentIsFrame = dynamic_cast<OrvelDesktopFrame*>(creation.parent) != nullptr;
    }

    // Replaces the modal loop, so the test doesn't wait for a user. The title is read and the
    // record is stored before the event goes out. ProcessEvent is synchronous, so whatever the
    // frame does in answer has been done before this returns. Dialogs of the other models send the
    // event too, which lets a test see that the frame ignores them.
    int ShowModal() override {
        m_shown.title = GetTitle();
        m_log.push_back(m_shown);
        // Carries the dialog's own id, because the frame's handler is expected to match on it.
        wxCommandEvent changed(wxEVT_FACTORY_PRESETS_CHANGED, GetId());
        changed.SetEventObject(this);
        GetParent()->GetEventHandler()->ProcessEvent(changed);
        return wxID_OK;
    }
    void SetOptionsDevice(wxtyUsbDevice* /*device*/) override {}
    // Answers with the value copied when the dialog was made. Changing
    // RecordingDialogs::backupLoaded later affects only the next dialog.
    bool WasBackupLoaded() const override { return m_backupLoaded; }

private:
    ShownDialog m_shown;
    // Refers to the vector inside RecordingDialogs, which must outlive the dialog.
    std::vector<ShownDialog>& m_log;
    bool m_backupLoaded;
};

// Registers recording dialogs under every class name of the table for the
// life of the object.
class RecordingDialogs {
public:
    RecordingDialogs() {
        for (const orvel::HardwareOptionsRow& row : orvel::hardwareOptionsRows()) {
            const wxString name = row.dialogClass;
            // The name is copied because it is a loop variable, while `this` is captured as a
            // pointer. The log and backupLoaded are thus looked up at the moment the frame asks
            // for a dialog, so a test may change the flag between two openings.
            orvel::registerHardwareOptionsFactory(name, [this, name](const orvel::HardwareOptionsCreation& creation) {
                return new RecordingDialog(name, creation, shown, backupLoaded);
            });
        }
    }
    ~RecordingDialogs() {
        for (const orvel::HardwareOptionsRow& row : orvel::hardwareOptionsRows()) {
            // An empty factory displaces the one that captured this object. Left in place, it
            // would write to a destroyed log the next time a dialog was asked for.
            orvel::registerHardwareOptionsFactory(row.dialogClass, {});
        }
    }
    // A copy would have its own log while the factories still pointed at the first object, and its
    // destructor would clear the registrations early.
    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    std::vector<ShownDialog> shown;
    bool backupLoaded = false;
};

// An editor that polls as the device editors do: it holds the device mutex,
// leaves the device alone when a paused poll reaches it, reads the device's
// current preset and counts its reads.
class PollingEditor : public wxtyEditorBase {
public:
    // Polling has to end here and not in the base class: by the time the base destructor runs,
    // this class's override, its mutex and its condition variable no longer exist for a poll to
    // use.
    ~PollingEditor() override { StopPolling(); }

    void ReadDevicePreset() override {
        // Taken before the pause is checked, so a poll that was waiting for the mutex when the
        // pause began still sees the pause and sends nothing. It stays held until the read has
        // been counted.
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return;
        }
        m_device->readCurrentPreset();
        {
            // The count has a mutex of its own, so a test can look at it without waiting for a
            // device read in progress. The inner block releases it before waiters are notified, so
            // a woken thread can take it at once.
            std::lock_guard guard(m_readsMutex);
            ++m_reads;
        }
        m_readsChanged.notify_all();
    }

    int reads() {
        std::lock_guard guard(m_readsMutex);
        return m_reads;
    }
    // False when no read beyond `count` came within the limit.
    bool waitForReadsAbove(int count) {
        std::unique_lock guard(m_readsMutex);
        // The predicate is tested before waiting, so a read that has already happened isn't
        // missed, and spurious wake-ups are ignored. The comparison is strict: with a count of 0
        // the first read is enough, with 5 the sixth is needed. The long limit costs time only
        // when no read comes.
        return m_readsChanged.wait_for(guard, std::chrono::seconds(20), [&] { return m_reads > count; });
    }

private:
    std::mutex m_readsMutex;
    std::condition_variable m_readsChanged;
    int m_reads = 0;
};

// Editors of every class of the editor table and the hub editor stand-in,
// registered for the life of the object.
class EditorStandIns {
public:
    EditorStandIns() {
        for (const orvel::EditorRow& row : orvel::editorRows()) {
            // The lambda captures nothing, so these factories don't depend on this object's
            // address. The editor is built in two steps, default construction and then Create
            // under the given parent, and it gets its device before the frame sees it.
            orvel::registerEditorFactory(row.className, [](const orvel::EditorCreation& creation) {
                auto* editor = new PollingEditor();
                editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
                editor->SetDevice(creation.device);
                return static_cast<wxtyEditorBase*>(editor);
            });
        }
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
    }
    ~EditorStandIns() {
        for (const orvel::EditorRow& row : orvel::editorRows()) {
            orvel::registerEditorFactory(row.className, {});
        }
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }
    // A copy's destructor would clear the factories while the first object still counts on them.
    EditorStandIns(const EditorStandIns&) = delete;
    EditorStandIns& operator=(const EditorStandIns&) = delete;
};

// What a 22X-line pedal's options dialog showed when the frame ran it. The
// run is answered at once, after `whileShown` has acted on the dialog.
struct ShownPedalOptions {
    wxString title;
    int id = 0;
    bool parentIsFrame = false;
    long style = 0;
    wxString channel;  // the selected entry's text
    std::vector<wxString> texts;
};

// wxWidgets calls Enter for a modal dialog about to run. Any result other than wxID_NONE becomes
// ShowModal's result and the dialog isn't displayed, so the frame's real dialog is built in full
// and can be inspected without a user.
class PedalOptionsWatch : public wxModalDialogHook {
public:
    PedalOptionsWatch() { Register(); }
    ~PedalOptionsWatch() override { Unregister(); }
    PedalOptionsWatch(const PedalOptionsWatch&) = delete;
    PedalOptionsWatch& operator=(const PedalOptionsWatch&) = delete;

    std::vector<ShownPedalOptions> shown;
    int otherDialogs = 0;
    // Optional. It runs on the live dialog after the record was taken, so it can work the controls
    // as a user would.
    std::function<void(wxDialog&)> whileShown;

protected:
    int Enter(wxDialog* dialog) override {
        // Dialogs of other kinds are cancelled as well as counted, so that an unexpected one fails
        // a check instead of blocking the test.
        if (dynamic_cast<TY22X_Hardware_Editor*>(dialog) == nullptr) {
            ++otherDialogs;
            return wxID_CANCEL;
        }
        ShownPedalOptions record;
        record.title = dialog->GetTitle();
        record.id = dialog->GetId();
        record.parentIsFrame = dynamic_cast<OrvelDesktopFrame*>(dialog->GetParent()) != nullptr;
        record.style = dialog->GetWindowStyleFlag();
        // The search is limited to this dialog. If the control is missing, the channel stays empty
        // and the comparison in the test fails.
        if (auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(TY22X_Hardware_Editor::kChannelChoiceId))) {
            record.channel = choice->GetStringSelection();
        }
        for (const wxWindow* child : dialog->GetChildren()) {
            // Only direct children with the stock static-text id are collected; labels with other
            // ids or inside nested panels aren't.
            if (child->GetId() == wxID_STATIC) {
                record.texts.push_back(child->GetLabel());
            }
        }
        // Stored before the callback acts, so the record shows the dialog as the frame opened it.
        // In the channel test it keeps "3" although the callback then moves the choice to the last
        // entry.
        shown.push_back(record);
        if (whileShown) {
            whileShown(*dialog);
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog* /*dialog*/) override {}
};

class FrameDeviceEvents : public FrameWithDevices {
protected:
    // As the manager raises its events: from its own window, travelling up
    // to the frame.
    void raise(wxEventType type, int value) {
        // The event is handled synchronously, so a test can check the result as soon as raise
        // returns. The value is a position in the device list for the device events and a port
        // number for most of the hub's pedal events.
        wxCommandEvent event(type, OrvelDesktopFrame::kUsbManagerId);
        event.SetEventObject(manager);
        event.SetInt(value);
        manager->ProcessWindowEvent(event);
    }
    int indexOf(wxtyUsbDevice* listed) {
        const auto& devices = manager->GetDeviceList();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (devices[i] == listed) {
                return static_cast<int>(i);
            }
        }
        // For a device that isn't listed. Passed on to raise, it is an index outside the list.
        return -1;
    }
    wxWindow* selectedPage() const {
        const int selection = notebook->GetSelection();
        // wxNOT_FOUND is negative and would turn into a huge page index in the cast, so an empty
        // notebook is answered with null first.
        return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
    }
    // A tick of the device list, with its identifications ended and their
    // events handled.
    void tick() {
        // The tick only starts the work for a plugged or unplugged device. Settling afterwards is
        // what makes the new list, and the frame's reaction to it, visible to the next line of a
        // test.
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
    }
    // The output reports the device at `path` received, by command byte.
    int requestsWithCommand(const std::string& path, std::uint8_t command) const {
        int count = 0;
        for (const auto& report : transport->outputReports(path)) {
            // Empty reports are ruled out before the first byte is read. The condition as a whole
            // picks 1 or 0: of the reports {46 ..}, {} and {44 ..}, a count for 0x46 adds 1, 0 and
            // 0.
            count += !report.empty() && report[0] == command ? 1 : 0;
        }
        return count;
    }
    TY164_USB* openHub(const std::shared_ptr<orvel::sim::TY164Emulator>& emulator) {
        // The test and the transport share the emulator, so pedals plugged into it later are what
        // the hub reports at its next read.
        open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{emulator});
        auto* hub = dynamic_cast<TY164_USB*>(device(164));
        if (hub != nullptr) {
            // The pedal cards act through the selected device, so the hub must be selected before
            // their events are raised. The result is null when no hub was found, and callers have
            // to check it.
            manager->SelectDevice(hub);
        }
        return hub;
    }
    static std::shared_ptr<orvel::sim::TY164Emulator> hubEmulator() {
        return std::dynamic_pointer_cast<orvel::sim::TY164Emulator>(orvel::sim::createEmulator("164"));
    }
    // The first hub port without a pedal.
    static int emptyPort(const TY164_USB& hub) {
        for (std::size_t i = 0; i < hub.m_subDevices.size(); ++i) {
            // Slots without a record are passed over as well as occupied ones, so the port
            // returned has a record that can be dereferenced. With no free port the result is -1,
            // which callers rule out before using it as an index.
            if (hub.m_subDevices[i] != nullptr && !hub.m_subDevices[i]->m_present) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

// ---- Hardware options ----

TEST_F(FrameDeviceEvents, EachDeviceClassGetsItsRowsDialogAndNoOtherRow) {
    // A model in the case table below must be listed here too, since its device is required to
    // exist.
    const std::vector<std::string> models = {"240", "246", "247", "248", "249", "250", "252", "253",
                                             "260", "262", "263", "270", "163", "164", "165", "230"};
    open(models);
    RecordingDialogs dialogs;
    struct Case {
        int model;
        const char* dialogClass;  // null: no dialog
        int id;
        wxSize size;
        const char* title;
        const char* caption;
        bool refreshesPresets;  // listens to the dialog's factory-presets event
    };
    const wxSize small(400, 300);
    const wxSize square(400, 400);
    const Case cases[] = {
        {240, "TY24X_Hardware_Options", 10000, small, "Falvin Flanger Hardware Options", "TY24X_Hardware_Options",
         false},
        {246, "TY24X_Hardware_Options", 10000, small, "Glemmer Bass Distortion Hardware Options",
         "TY24X_Hardware_Options", false},
        // The reverb of the 24X class has a dialog of its own, without caption.
        {247, "TY247_Hardware_Options", 10000, small, "Yelvin Reverb Hardware Options", "", false},
        // The filter shares the synth's dialog; neither is a 24X device.
        {248, "TY249_Hardware_Options", 10000, small, "Lorivan Filter Hardware Options", "TY249_Hardware_Options",
         false},
        {249, "TY249_Hardware_Options", 10000, small, "QY9 Synth Hardware Options", "TY249_Hardware_Options", false},
        {250, "TY250_Hardware_Options", 10000, small, "Skarvo Hardware Options", "TY250_Hardware_Options", false},
        {252, "TY252_Hardware_Options", 20252, small, "Brovel Compressor Hardware Options", "TY252_Hardware_Options",
         true},
        // Registered as a device of its own: no row fits.
        {253, nullptr, 0, wxDefaultSize, nullptr, nullptr, false},
        {260, "TY260_Hardware_Options", 10000, small, "Velmora Delay Hardware Options", "TY260_Hardware_Options",
         false},
        {262, "TY262_Hardware_Options", 10900, square, "Oskaran Reverb Hardware Options", "TY262_Hardware_Options",
         false},
        // Derived from the reverb in code, but not in its class information.
        {263, "TY263_Hardware_Options", 11000, square, "Dravmor Delay+Reverb Hardware Options",
         "TY263_Hardware_Options", false},
        {270, "TY270_Hardware_Options", 10000, wxSize(500, 600), "Zorb Hardware Options", "TY270_Hardware_Options",
         false},
        {163, "TY163_Hardware_Options", 10000, small, "Hollet Expression Controller Hardware Options",
         "TY163_Hardware_Options", false},
        {164, "TY164_Hardware_Options", 16490, wxDefaultSize, "Orvel Hub Hardware Options", "TY164_Hardware_Options",
         false},
        {165, "TY165_Hardware_Options", 11316, square, "Gandrel Hardware Options", "Hardware Options", false},
        {230, nullptr, 0, wxDefaultSize, nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        wxtyUsbDevice* pedal = device(c.model);
        ASSERT_NE(pedal, nullptr);
        // Selected before the transport's record is cleared, so that reports caused by the
        // selection aren't taken for the dialog's.
        manager->SelectDevice(pedal);
        dialogs.shown.clear();
        transport->clearRecord();
        // The position is looked up because the event wants an index into the manager's list,
        // which needn't follow the order of the models above.
        raise(wxEVT_USB_DEVICE_OPTIONS, indexOf(pedal));
        // A null class stands for a device without a matching row. The press must then be ignored,
        // and there is nothing further to compare.
        if (c.dialogClass == nullptr) {
            EXPECT_TRUE(dialogs.shown.empty());
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const ShownDialog& shown = dialogs.shown[0];
        EXPECT_EQ(shown.dialogClass, c.dialogClass);
        EXPECT_EQ(shown.id, c.id);
        EXPECT_EQ(shown.size, c.size);
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.device, pedal);
        EXPECT_TRUE(shown.parentIsFrame);
        EXPECT_NE(shown.style & wxRESIZE_BORDER, 0);
        // Compares two truth values. For model 252 refreshesPresets is true, so the list of
        // reports must not be empty; for model 250 it must be. As the recording dialogs of both
        // send the event, a frame that listened to the wrong dialog would fail here.
        EXPECT_EQ(transport->outputReports(pedal->m_path.ToStdString()).empty(), !c.refreshesPresets)
            << "only the factory-presets dialog's event lists the presets again";
    }
}

// The frame listens for the factory-presets event only while the dialog
// runs, and for that dialog's id: each opening lists the presets once, and
// the event reaching the frame at any other time reads nothing.
TEST_F(FrameDeviceEvents, TheFactoryPresetsEventListsThePresetsOnlyWhileItsDialogRuns) {
    open(std::vector<std::string>{"252"});
    RecordingDialogs dialogs;
    wxtyUsbDevice* pedal = device(252);
    ASSERT_NE(pedal, nullptr);
    manager->SelectDevice(pedal);
    const std::string path = pedal->m_path.ToStdString();
    // Counts the reports of one complete opening; the record is cleared first so that openings
    // don't add up.
    const auto sentDuringOneOpening = [&] {
        transport->clearRecord();
        raise(wxEVT_USB_DEVICE_OPTIONS, indexOf(pedal));
        return transport->outputReports(path).size();
    };
    const std::size_t first = sentDuringOneOpening();
    EXPECT_GT(first, 0u);
    // The first count serves as the measure, so the test doesn't depend on how many reports a
    // listing takes. A handler left bound after the first dialog would run along with the new one
    // and raise the second count.
    EXPECT_EQ(sentDuringOneOpening(), first) << "a second opening must not list the presets twice";

    const auto raiseOnFrame = [&](int id) {
        transport->clearRecord();
        wxCommandEvent changed(wxEVT_FACTORY_PRESETS_CHANGED, id);
        // Sent straight to the frame with no dialog running. The first id tried below is the one
        // the model-252 dialog uses, so only the frame's having stopped listening can keep the
        // count at 0.
        frame->GetEventHandler()->ProcessEvent(changed);
        return transport->outputReports(path).size();
    };
    EXPECT_EQ(raiseOnFrame(20252), 0u);
    EXPECT_EQ(raiseOnFrame(wxID_ANY), 0u);
}

TEST_F(FrameDeviceEvents, ADeviceInItsBootLoaderGetsNoOptionsDialog) {
    open(std::vector<std::string>{"250"});
    RecordingDialogs dialogs;
    wxtyUsbDevice* pedal = device(250);
    manager->SelectDevice(pedal);
    pedal->m_inBootMode = true;
    raise(wxEVT_USB_DEVICE_OPTIONS, 0);
    EXPECT_TRUE(dialogs.shown.empty());
    // The second press repeats the first with only the flag changed, which shows that the boot
    // mode, and not the selection or the index, kept the dialog away.
    pedal->m_inBootMode = false;
    raise(wxEVT_USB_DEVICE_OPTIONS, 0);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(FrameDeviceEvents, ABackupLoadedFromTheFootControllersDialogReloadsItsEditor) {
    open(std::vector<std::string>{"165"});
    EditorStandIns editors;
    RecordingDialogs dialogs;
    int fullReads = 0;
    const wxString editorClass = orvel::compatibleEditorClass(165);
    // Replaces the editor's full read with a counter, so the reload can be seen without a real
    // foot-controller editor. The lambda refers to a local of this test and must not be called
    // after it.
    orvel::registerEditorFullRead(editorClass, [&](wxtyEditorBase& /*editor*/) { ++fullReads; });
    manager->SelectDevice(device(165));
    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, 0);
    ASSERT_EQ(notebook->GetPageCount(), 1u);

    raise(wxEVT_USB_DEVICE_OPTIONS, 0);
    EXPECT_EQ(fullReads, 0) << "no backup was loaded";
    // Takes effect with the next dialog, since the factory reads the flag when it makes one. The
    // count of full reads must therefore go from 0 to 1 over the two openings.
    dialogs.backupLoaded = true;
    raise(wxEVT_USB_DEVICE_OPTIONS, 0);
    EXPECT_EQ(fullReads, 1);
    // Both dialogs did run, so the zero after the first opening wasn't due to a dialog that never
    // appeared.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    // The real editor's registration back, for the tests after this one.
    orvel::registerFootControllerEditor();
}

// ---- The device list ----

TEST_F(FrameDeviceEvents, AnEditorFollowsItsDevicePluggedInAgainButNotAnotherModelOnItsPath) {
    // Kept by the test so that the very same emulator can be plugged in again on the same path.
    auto reverb = orvel::sim::createEmulator("262");
    open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{reverb});
    EditorStandIns editors;
    wxtyUsbDevice* first = device(262);
    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, 0);
    auto* editor = dynamic_cast<PollingEditor*>(selectedPage());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->m_device, first);
    const std::string path = first->m_path.ToStdString();

    transport->unplug(path);
    // The removal has to be noticed before the device returns. Without this tick the list could
    // never see the path empty and would have no reason to make a new device object.
    tick();
    ASSERT_TRUE(manager->GetDeviceList().empty());
    transport->plug(reverb, path);
    tick();
    wxtyUsbDevice* second = device(262);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first) << "a device plugged in again is a new object";
    EXPECT_EQ(editor->m_device, second);
    EXPECT_TRUE(editor->IsPolling()) << "the editor polls on, now the new object";
    // Sampled after the switch, so only a read made from now on satisfies the wait; reads from
    // before the device was unplugged don't count.
    const int reads = editor->reads();
    EXPECT_TRUE(editor->waitForReadsAbove(reads));

    transport->unplug(path);
    tick();
    // Same path, different model: this separates a match by path alone from one that also compares
    // the model.
    transport->plug(orvel::sim::createEmulator("263"), path);
    tick();
    ASSERT_NE(device(263), nullptr);
    EXPECT_EQ(editor->m_device, second) << "another model on the same path is another device";
    editor->StopPolling();
}

TEST_F(FrameDeviceEvents, OpenEditorShowsTheOpenPageInsteadOfASecondOne) {
    open(std::vector<std::string>{"262", "164"});
    EditorStandIns editors;
    const int reverb = indexOf(device(262));
    const int hub = indexOf(device(164));

    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, reverb);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    wxWindow* reverbPage = selectedPage();
    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, hub);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    wxWindow* hubPage = selectedPage();
    EXPECT_NE(dynamic_cast<HubEditorStandIn*>(hubPage), nullptr) << "the hub opens its scene editor";

    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, reverb);
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(selectedPage(), reverbPage);
    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, hub);
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(selectedPage(), hubPage);

    // Indexes outside the list: nothing opens, nothing breaks.
    for (const int outside : {-1, 2, 99}) {
        // Two devices are listed, so 2 is the first index past the end, -1 lies before the start
        // and 99 is far outside.
        raise(wxEVT_USB_DEVICE_OPEN_EDITOR, outside);
    }
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    dynamic_cast<wxtyEditorBase*>(reverbPage)->StopPolling();
}

TEST_F(FrameDeviceEvents, ASecondPressOnTheHubReadsOnlyItsPortTable) {
    auto emulator = hubEmulator();
    TY164_USB* hub = openHub(emulator);
    ASSERT_NE(hub, nullptr);
    EditorStandIns editors;
    raise(wxEVT_USB_DEVICE_OPEN_EDITOR, 0);
    wxWindow* hubPage = selectedPage();
    addPage(nullptr, 240, "other");
    // Puts another page in front. Without it the hub's page would already be selected and the last
    // check would hold even if the press did nothing.
    notebook->SetSelection(1);

    std::vector<wxString> scenesBefore;
    for (const HUB_SCENE_DATA& scene : hub->m_scenes) {
        scenesBefore.push_back(scene.name);
    }
    ASSERT_FALSE(scenesBefore.empty());
    const int port = emptyPort(*hub);
    ASSERT_GE(port, 0);
    // The pointer is kept to tell a refilled record from a replaced one. Other code may hold on to
    // these records, so the refresh must not exchange them.
    wxtySubDevice* record = hub->m_subDevices[static_cast<std::size_t>(port)];
    // Changes only the emulated hardware. The program's hub object still has the port as empty
    // until it reads the port table again.
    emulator->plugPedal(port, 249, 6);
    transport->clearRecord();

    raise(wxEVT_USB_DEVICE_RESELECTED, 0);

    const std::string path = hub->m_path.ToStdString();
    EXPECT_EQ(requestsWithCommand(path, 0x46), 1) << "one port-table request";
    EXPECT_EQ(requestsWithCommand(path, 0x44), 0) << "no scene name is read";
    EXPECT_EQ(requestsWithCommand(path, 0x45), 0) << "the hub is not identified again";
    EXPECT_EQ(hub->m_subDevices[static_cast<std::size_t>(port)], record) << "records are refilled in place";
    EXPECT_TRUE(record->m_present);
    EXPECT_EQ(record->m_productId, 249);
    std::vector<wxString> scenesAfter;
    for (const HUB_SCENE_DATA& scene : hub->m_scenes) {
        scenesAfter.push_back(scene.name);
    }
    EXPECT_EQ(scenesAfter, scenesBefore);
    EXPECT_EQ(selectedPage(), hubPage) << "the hub's editor page comes forward";
}

TEST_F(FrameDeviceEvents, AFirmwareUpdateKeepsEveryPollAwayFromTheDevice) {
    open(std::vector<std::string>{"262"});
    wxtyUsbDevice* reverb = device(262);
    int flows = 0;
    // Takes the place of the real update flow; it counts its runs and checks which device it was
    // given.
    frame->m_firmwareUpdateFlow = [&](wxtyUsbDevice& updated) {
        EXPECT_EQ(&updated, reverb);
        ++flows;
    };
    raise(wxEVT_USB_DEVICE_UPDATE, 0);
    EXPECT_EQ(flows, 0) << "no device selected";
    manager->SelectDevice(reverb);
    raise(wxEVT_USB_DEVICE_UPDATE, 0);
    EXPECT_EQ(flows, 1) << "without an editor the flow runs alone";

    auto* editor = dynamic_cast<PollingEditor*>(addPage<PollingEditor>(reverb, 262, "Oskaran Reverb"));
    // Makes polls frequent, so that one which isn't held has many chances to fall among the flow's
    // reads.
    editor->SetPollTiming(1, 1);
    editor->StartPolling();
    // Polling must be known to run before the update starts. Otherwise finding no reads during the
    // flow would prove nothing.
    ASSERT_TRUE(editor->waitForReadsAbove(0));

    // The flow talks to the device many times, from a worker as the real
    // flow does, with the window painting; a poll that is not held would
    // slip its report in between.
    constexpr int kFlowReads = 40;
    std::size_t firstReport = 0;
    std::size_t lastReport = 0;
    // Starts at an impossible value, so the later comparison with 0 also fails when the flow was
    // never run.
    int readsDuringFlow = -1;
    frame->m_firmwareUpdateFlow = [&](wxtyUsbDevice& updated) {
        EXPECT_TRUE(editor->IsPollingPaused());
        const int readsAtStart = editor->reads();
        orvel::runBusy([&](orvel::FlowProgress&) {
            // The two marks are positions in the transport's record taken inside the worker, so
            // reports sent before or after the flow's reads stay out of the count.
            firstReport = transport->recorded().size();
            for (int i = 0; i < kFlowReads; ++i) {
                // Reads at steps of 32, from 0 up to 1248 for the fortieth.
                updated.readFlash(32 * i);
            }
            lastReport = transport->recorded().size();
        });
        readsDuringFlow = editor->reads() - readsAtStart;
    };
    const std::uint64_t guiReports = transport->guiThreadReportCount();
    raise(wxEVT_USB_DEVICE_UPDATE, 0);

    EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u) << "the update handler sends nothing itself";
    EXPECT_EQ(readsDuringFlow, 0);
    int outputs = 0;
    const auto recorded = transport->recorded();
    // The record also contains the device's answers, so only the outgoing direction is counted.
    // With 40 reads at one output report each, a single poll slipping in would give more than 40.
    for (std::size_t i = firstReport; i < lastReport && i < recorded.size(); ++i) {
        outputs += recorded[i].direction == orvel::sim::RecordedReport::Direction::Out ? 1 : 0;
    }
    EXPECT_EQ(outputs, kFlowReads) << "every output report between the flow's first and last is the flow's own";
    EXPECT_FALSE(editor->IsPollingPaused());
    // Sampled after the pause has ended, so the wait below needs a fresh read and can't be met by
    // an old one.
    const int readsAfter = editor->reads();
    EXPECT_TRUE(editor->waitForReadsAbove(readsAfter)) << "polling resumes after the flow";
    editor->StopPolling();
}

// ---- The hub's pedal cards ----

TEST_F(FrameDeviceEvents, OnlyA22XLinePedalsOptionsButtonOpensItsDialog) {
    auto emulator = hubEmulator();
    TY164_USB* hub = openHub(emulator);
    ASSERT_NE(hub, nullptr);
    const int port = emptyPort(*hub);
    ASSERT_GE(port, 0);
    PedalOptionsWatch watch;
    struct Case {
        int productId;      // 0: the port is empty
        const char* title;  // null: no dialog
    };
    const Case cases[] = {
        {220, "Pirrow Hardware Options"},
        {221, "Pirrow Bass Hardware Options"},
        {222, nullptr},
        {223, "Cavell Hardware Options"},
        {227, "JVT Hardware Options"},
        {228, "JVT Bass Hardware Options"},
        {229, nullptr},
        {244, nullptr},
        {250, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        if (c.productId == 0) {
            emulator->unplugPedal(port);
        } else {
            // Channel 6 and firmware 12 are the values the dialog must show, as the entry "7" and
            // the text "Firmware Version: 12".
            emulator->plugPedal(port, c.productId, 6, 12);
        }
        // Makes the hub object read the changed port; until then the frame would decide by the
        // previous case's pedal.
        ASSERT_TRUE(hub->updateSubDevices());
        watch.shown.clear();
        raise(wxEVT_USB_SUBDEVICE_OPTIONS, port);
        if (c.title == nullptr) {
            EXPECT_TRUE(watch.shown.empty());
            continue;
        }
        ASSERT_EQ(watch.shown.size(), 1u);
        const ShownPedalOptions& shown = watch.shown[0];
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.id, 10000);
        EXPECT_TRUE(shown.parentIsFrame);
        EXPECT_EQ(shown.style, orvel::kHardwareOptionsStyle);
        EXPECT_EQ(shown.channel, "7") << "the port's channel 6, 0-based";
        EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(), "Firmware Version: 12"), shown.texts.end());
    }

    // Ports outside the table: nothing.
    watch.shown.clear();
    for (const int outside : {-1, 5, 40}) {
        raise(wxEVT_USB_SUBDEVICE_OPTIONS, outside);
    }
    EXPECT_TRUE(watch.shown.empty());
    // This counter isn't reset between cases. It covers the products without a row too, where an
    // empty list alone wouldn't reveal a dialog of another kind.
    EXPECT_EQ(watch.otherDialogs, 0);
}

// The dialog the frame opens talks to the pedal through the selected hub; a
// press reported while another device is selected opens nothing.
TEST_F(FrameDeviceEvents, APedalsOptionsDialogSendsItsChannelThroughTheSelectedHub) {
    auto emulator = hubEmulator();
    open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{emulator, orvel::sim::createEmulator("250")});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    constexpr int kOrsoloPort = 3;  // the model-225 pedal of the emulated hub, channel 2, firmware 7
    // Pins the emulated hub's preset port down first, so that a change there fails here and not as
    // a wrong title further on.
    ASSERT_EQ(hub->m_subDevices[kOrsoloPort]->m_productId, 225);
    PedalOptionsWatch watch;
    watch.whileShown = [](wxDialog& dialog) {
        auto& choice = dynamic_cast<wxChoice&>(*dialog.FindWindow(TY22X_Hardware_Editor::kChannelChoiceId));
        // SetSelection doesn't send an event in wxWidgets. The choice event is therefore built by
        // hand and processed by the control, as a user's pick would be. Index 15 is the sixteenth
        // entry.
        choice.SetSelection(15);
        wxCommandEvent chosen(wxEVT_CHOICE, choice.GetId());
        chosen.SetEventObject(&choice);
        chosen.SetInt(15);
        choice.GetEventHandler()->ProcessEvent(chosen);
    };

    manager->SelectDevice(device(250));
    raise(wxEVT_USB_SUBDEVICE_OPTIONS, kOrsoloPort);
    EXPECT_TRUE(watch.shown.empty()) << "the selected device is not the hub";
    // The channel is unchanged, so the callback never ran. This also fixes the starting value for
    // the second half of the test.
    EXPECT_EQ(emulator->pedal(kOrsoloPort).midiChannel, 2);

    manager->SelectDevice(hub);
    raise(wxEVT_USB_SUBDEVICE_OPTIONS, kOrsoloPort);
    ASSERT_EQ(watch.shown.size(), 1u);
    EXPECT_EQ(watch.shown[0].title, "Orsolo Hardware Options");
    // Channel 2 counted from 0 is shown as "3". The record was taken before the callback picked
    // another entry.
    EXPECT_EQ(watch.shown[0].channel, "3");
    EXPECT_NE(std::find(watch.shown[0].texts.begin(), watch.shown[0].texts.end(), "Firmware Version: 7"),
              watch.shown[0].texts.end());
    EXPECT_EQ(emulator->pedal(kOrsoloPort).midiChannel, 15);
}

TEST_F(FrameDeviceEvents, ThePedalsAndHubsFirmwareChooseTheSceneEditorsMessage) {
    auto emulator = hubEmulator();
    TY164_USB* hub = openHub(emulator);
    ASSERT_NE(hub, nullptr);
    const int port = emptyPort(*hub);
    ASSERT_GE(port, 0);
    constexpr const char* kBoth249 =
        "Please make sure your QY9 Synth is at firmware version 1.14 and your Orvel Hub is at firmware version 1.18 "
        "before using the Scene Editor.";
    constexpr const char* kSynthOnly =
        "Please make sure your QY9 Synth is at firmware version 1.14 before using the Scene Editor.";
    constexpr const char* kBoth248 =
        "Please make sure your Lorivan Filter is at firmware version 1.14 and your Orvel Hub is at firmware version "
        "1.18 before using the Scene Editor.";
    constexpr const char* kFilterOnly =
        "Please make sure your Lorivan Filter is at firmware version 1.14 before using the Scene Editor.";
    constexpr const char* kHubOnly =
        "Please make sure your Orvel Hub is at firmware version 1.18 before using the Scene Editor.";
    struct Case {
        int productId;
        int firmwareByte;
        double hubFirmware;
        const char* text;  // null: no message
    };
    // The rows stand on both sides of the limits. Model 249 gets a message at byte 13 but not at
    // 14, model 248 at 3 but not at 4, and the hub at 1.17 but not at 1.18. When pedal and hub
    // both fall short, one message names both. Models 250 and 243 get none, however old the
    // firmware.
    const Case cases[] = {
        {249, 10, 1.17, kBoth249}, {249, 10, 1.18, kSynthOnly}, {249, 13, 1.18, kSynthOnly},
        {249, 14, 1.17, kHubOnly}, {249, 14, 1.18, nullptr},    {248, 10, 1.17, kHubOnly},
        {248, 4, 1.18, nullptr},   {248, 3, 1.17, kBoth248},    {248, 3, 1.19, kFilterOnly},
        {250, 1, 1.17, nullptr},   {243, 1, 1.10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.productId << " at byte " << c.firmwareByte << " on " << c.hubFirmware);
        emulator->plugPedal(port, c.productId, 2, static_cast<std::uint8_t>(c.firmwareByte));
        ASSERT_TRUE(hub->updateSubDevices());
        // Set on the program's hub object, after the port table was read; the emulator isn't
        // involved. This lets a row combine any hub version with any pedal.
        hub->m_firmwareVersion = c.hubFirmware;
        // Made anew for each case, so its list of requests starts empty. An answer is prepared
        // only where a message is expected.
        ScriptedPrompter prompts;
        if (c.text != nullptr) {
            prompts.answerMessage(wxOK);
        }
        raise(wxEVT_USB_SUBDEVICE_SELECTED, port);
        if (c.text == nullptr) {
            EXPECT_TRUE(prompts.requests().empty());
            continue;
        }
        ASSERT_EQ(prompts.requests().size(), 1u);
        EXPECT_EQ(prompts.requests()[0].message, c.text);
        EXPECT_EQ(prompts.requests()[0].caption, "Update Required");
    }

    // A port outside the table, or without a pedal: nothing.
    emulator->unplugPedal(port);
    ASSERT_TRUE(hub->updateSubDevices());
    // Old enough to call for a message if a suitable pedal were there, so the silence below is due
    // to the port and not to the firmware.
    hub->m_firmwareVersion = 1.10;
    ScriptedPrompter prompts;
    for (const int outside : {port, -1, 5, 40}) {
        raise(wxEVT_USB_SUBDEVICE_SELECTED, outside);
    }
    EXPECT_TRUE(prompts.requests().empty());
}

TEST_F(FrameDeviceEvents, TheChannelMenuShowsThePedalsChannelAndSendsTheChosenOne) {
    auto emulator = hubEmulator();
    TY164_USB* hub = openHub(emulator);
    ASSERT_NE(hub, nullptr);
    const int port = emptyPort(*hub);
    ASSERT_GE(port, 0);
    emulator->plugPedal(port, 250, 0);
    ASSERT_TRUE(hub->updateSubDevices());
    // The menu takes its pedal from this field and not from the event, whose value is no port
    // number here.
    hub->m_selectedSubDevice = port;  // as the press on the pedal's channel box does

    std::vector<wxString> texts;
    std::vector<int> checkedIds;
    // Stands in for the real popup, which would wait for a user. The menu exists only during the
    // call, so texts and ids are copied out of it.
    frame->m_showPopupMenu = [&](wxMenu& menu) {
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            texts.push_back(item->GetItemLabelText());
            EXPECT_TRUE(item->IsRadio());
            if (item->IsChecked()) {
                checkedIds.push_back(item->GetId());
            }
        }
        ASSERT_NE(menu.FindItem(OrvelDesktopFrame::kPortChannelMenuId + 15), nullptr);
        // Chooses the last entry while the menu is still up. The ids run from kPortChannelMenuId
        // by 0-based channel, so adding 15 gives "Channel 16".
        menu.SendEvent(OrvelDesktopFrame::kPortChannelMenuId + 15);
    };
    raise(wxEVT_USB_SUBDEVICE_CHANNEL, 0);

    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts.front(), "Channel 01");
    EXPECT_EQ(texts[9], "Channel 10");
    EXPECT_EQ(texts.back(), "Channel 16");
    // Compares the whole list, so a second checked entry would fail as well. The pedal was plugged
    // in on channel 0, which is the first id.
    EXPECT_EQ(checkedIds, std::vector<int>{OrvelDesktopFrame::kPortChannelMenuId});
    EXPECT_EQ(emulator->pedal(port).midiChannel, 15) << "the hub was told channel 15";
    // The hub's own record must follow the hardware, or the next menu would check the old entry.
    EXPECT_EQ(hub->m_subDevices[static_cast<std::size_t>(port)]->m_midiChannel, 15);

    checkedIds.clear();
    // The second menu is only looked at and dismissed without a choice. It must now check the
    // entry chosen from the first one.
    frame->m_showPopupMenu = [&](wxMenu& menu) {
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsChecked()) {
                checkedIds.push_back(item->GetId());
            }
        }
    };
    raise(wxEVT_USB_SUBDEVICE_CHANNEL, 15);
    EXPECT_EQ(checkedIds, std::vector<int>{OrvelDesktopFrame::kPortChannelMenuId + 15});
}

TEST_F(FrameDeviceEvents, APedalsEditorOpensLinkedToItsHubPortAndSceneSlot) {
    auto emulator = hubEmulator();
    TY164_USB* hub = openHub(emulator);
    ASSERT_NE(hub, nullptr);
    EditorStandIns editors;
    const int port = emptyPort(*hub);
    ASSERT_GE(port, 0);
    emulator->plugPedal(port, 262, 3);
    ASSERT_TRUE(hub->updateSubDevices());
    // The pedal's product is third in the scene, behind two others, so the slot to be found is 2.
    // A slot left at a default of 0 wouldn't pass.
    HUB_SCENE_DATA scene;
    scene.pedalCount = 3;
    scene.pedals[0].productId = 250;
    scene.pedals[1].productId = 243;
    scene.pedals[2].productId = 262;
    // The document has to hold the scene before the editor opens, since the link to the slot is
    // checked as the opening leaves it.
    frame->GetHubSceneDocument()->setScene(scene);

    // Ports outside the table or without a pedal open nothing.
    for (const int outside : {-1, 5, 17}) {
        raise(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, outside);
    }
    ASSERT_EQ(notebook->GetPageCount(), 0u);

    raise(wxEVT_USB_SUBDEVICE_OPEN_EDITOR, port);
    ASSERT_EQ(notebook->GetPageCount(), 1u);
    auto* editor = dynamic_cast<wxtyEditorBase*>(selectedPage());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_productId, 262);
    // The editor keeps the pedal's product id but talks to the hub, with the port index telling
    // which pedal is meant. Treating m_device as the pedal itself would be wrong for an editor
    // opened this way.
    EXPECT_EQ(editor->m_device, hub);
    EXPECT_EQ(editor->m_hubPortIndex, port);
    EXPECT_EQ(editor->m_hubSceneSlot, 2);
    EXPECT_EQ(editor->m_sceneDocument, frame->GetHubSceneDocument());
    EXPECT_TRUE(pane->isEditorOpen());
    editor->StopPolling();
}

}  // namespace
