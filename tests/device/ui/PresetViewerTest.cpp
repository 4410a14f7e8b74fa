// The preset list pane against emulated devices: a model-262 pedal for the
// preset rows, the hub emulator for the scene rows. Every user action goes
// through the pane's own handlers; prompts are answered by the scripted
// prompter and the save-as dialog by a modal-dialog hook, so nothing waits
// for a user. What the device holds afterwards is read back from it.

#include "device/models/TY262_USB.h"
#include "device/ui/PresetViewer.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/wxtyFlatButton.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::flushToolkitEvents;
using orvel::test::ScriptedPrompter;

constexpr const char* kReadOnly = PresetViewer::kReadOnlyMessage;

// The pane without the toolkit's pop-up, which would wait for the user.
class TestPane : public PresetViewer {
public:
    explicit TestPane(wxWindow* parent) : PresetViewer(parent) {}
    // Counts the menus opened, so a test can tell how many right clicks reached the pane's menu
    // code.
    int popups = 0;

protected:
    // Returns at once, so the right click handler finishes without a choice. Tests send the chosen
    // item as a separate menu event.
    void PopUpMenu(wxMenu& menu) override {
        ++popups;
        EXPECT_NE(menu.FindItem(kEraseItemId), nullptr);
    }
};

// Answers the save-as dialog as the user would: fills it and returns the button.
class SaveAsAnswer : public wxModalDialogHook {
public:
    // Registering makes the toolkit ask this object before it shows a modal dialog; the base
    // destructor unregisters it. It therefore has to be alive while the click that opens the
    // dialog is processed.
    explicit SaveAsAnswer(std::function<int(wxtySaveAsDialog&)> answer) : m_answer(std::move(answer)) { Register(); }
    int shown = 0;
    wxString prefilledName;
    // Starts at -2 because -1 is what a list without a selection reports, so a dialog that was not
    // shown cannot be mistaken for one with no row chosen.
    int preselectedRow = -2;

protected:
    int Enter(wxDialog* dialog) override {
        auto* saveAs = dynamic_cast<wxtySaveAsDialog*>(dialog);
        // wxID_NONE lets any other dialog go on as usual.
        if (saveAs == nullptr) return wxID_NONE;
        ++shown;
        // Both values are read before the answer runs, since the answer overwrites the name and
        // the selection.
        prefilledName = saveAs->m_nameCtrl->GetValue();
        preselectedRow = saveAs->m_locationList->GetSelection();
        // Any other value than wxID_NONE becomes the result of ShowModal, and the dialog does not
        // appear.
        return m_answer(*saveAs);
    }
    void Exit(wxDialog*) override {}

private:
    std::function<int(wxtySaveAsDialog&)> m_answer;
};

// Captures the target and name by value, so the returned function can be called after the
// arguments are gone. It checks nothing: a read-only target is chosen like any other, which leaves
// the refusal to the pane.
std::function<int(wxtySaveAsDialog&)> chooseTarget(int target, const wxString& name) {
    return [target, name](wxtySaveAsDialog& dialog) {
        dialog.m_nameCtrl->SetValue(name);
        dialog.m_locationList->SetSelection(target);
        return wxID_OK;
    };
}

// Holds copies of the fields a test checks, because the event itself does not outlive its handler.
// The object pointer is kept for comparing identity.
struct SentEvent {
    wxEventType type;
    int value;
    wxString text;
    wxObject* object;
};

// Puts one pane in a shown frame and stands in for the user and the frame at once. The helpers
// send toolkit events to the pane's windows, the handlers bound on the frame collect what comes
// out in the sent list, and the scripted prompter supplies the answers to questions asked in
// between.
class PaneFixture : public ::testing::Test {
protected:
    PaneFixture() {
        frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(500, 700));
        for (wxEventType type : {wxEVT_PRESET_VIEWER_SELECTED, wxEVT_PRESET_VIEWER_ACTIVATED,
                                 wxEVT_PRESET_VIEWER_IMPORT, wxEVT_PRESET_VIEWER_EXPORT, wxEVT_PRESET_VIEWER_REFRESH}) {
            frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
                EXPECT_EQ(event.GetId(), PresetViewer::kPaneId);
                sent.push_back({event.GetEventType(), event.GetInt(), event.GetString(), event.GetEventObject()});
            });
        }
        pane = new TestPane(frame);
        frame->Show();
    }

    ~PaneFixture() override {
        // Destroy only schedules the frame's deletion; the flush carries it out, so no window is
        // left over for the next test.
        frame->Destroy();
        flushToolkitEvents();
    }

    // Finds the button by its id among the pane's five, so an id that belongs to none of them
    // fails the test instead of sending an event from nowhere. ASSERT_NE returns from this helper,
    // not from the test that called it.
    void click(int id) {
        wxWindow* button = nullptr;
        for (wxtyFlatButton* candidate : {pane->m_saveButton, pane->m_saveAsButton, pane->m_importButton,
                                          pane->m_exportButton, pane->m_refreshButton}) {
            if (candidate->GetId() == id) button = candidate;
        }
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // ProcessEvent runs the handlers before it returns, so their direct effects can be checked
        // right after click(). Work that a handler queues still needs a flush.
        button->GetEventHandler()->ProcessEvent(event);
    }

    // The user's click on a row: the list selects it, then tells its parent.
    void userSelects(int row, wxEventType type = wxEVT_LISTBOX) {
        // Setting the selection from code sends no event, so the event a real click would cause is
        // sent by hand below.
        pane->m_presetList->SetSelection(row);
        wxCommandEvent event(type, PresetViewer::kListId);
        event.SetEventObject(pane->m_presetList);
        event.SetInt(row);
        pane->m_presetList->GetEventHandler()->ProcessEvent(event);
    }

    void rightClickList() {
        wxMouseEvent event(wxEVT_RIGHT_DOWN);
        event.SetEventObject(pane->m_presetList);
        // A point near the list's top left corner. Tests that have a lower row selected check that
        // a click here leaves their selection alone.
        event.SetPosition(wxPoint(10, 5));
        pane->m_presetList->GetEventHandler()->ProcessEvent(event);
    }

    // A right click on the list, then "Erase" in its menu.
    void chooseErase() {
        // The menu is opened first, as it would be for a user, so whatever the pane does on the
        // right click comes before the erase.
        rightClickList();
        wxCommandEvent event(wxEVT_MENU, PresetViewer::kEraseItemId);
        pane->GetEventHandler()->ProcessEvent(event);
    }

    wxString rowText(int row) const { return pane->m_presetList->GetString(static_cast<unsigned>(row)); }

    // Leaves out the prompts for a name, so that counts taken from this cover message boxes alone.
    std::vector<wxString> messages() const {
        std::vector<wxString> texts;
        for (const auto& request : prompter.requests()) {
            if (request.kind == ScriptedPrompter::Kind::Message) texts.push_back(request.message);
        }
        return texts;
    }

    ScriptedPrompter prompter;
    wxFrame* frame = nullptr;
    TestPane* pane = nullptr;
    std::vector<SentEvent> sent;
};

// ---- The pane itself ----

using PresetViewerPaneTest = PaneFixture;

TEST_F(PresetViewerPaneTest, IsCreatableByNameWithItsWindowsIdsAndPages) {
    // Creation by name runs the default constructor, which makes no windows yet. The pages, list
    // and buttons checked below need the separate Create call.
    wxObject* made = wxCreateDynamicObject("PresetViewer");
    ASSERT_NE(made, nullptr);
    auto* byName = dynamic_cast<PresetViewer*>(made);
    ASSERT_NE(byName, nullptr);
    ASSERT_TRUE(byName->Create(frame));
    EXPECT_EQ(byName->GetId(), PresetViewer::kPaneId);
    EXPECT_EQ(byName->m_devicePage->GetId(), PresetViewer::kDevicePageId);
    EXPECT_EQ(byName->m_cloudPage->GetId(), PresetViewer::kCloudPageId);
    EXPECT_EQ(byName->m_presetList->GetId(), PresetViewer::kListId);
    EXPECT_EQ(byName->m_saveToCloudButton->GetId(), PresetViewer::kSaveToCloudId);
    EXPECT_EQ(byName->m_presetsLabel->GetLabel(), "Hardware Presets");
    EXPECT_EQ(byName->m_lastSelection, -1);
    EXPECT_EQ(byName->m_tabPanel->m_delegate, byName);

    wxtyUsbDevice device;
    // The label reads "Hardware Presets" until a named device is set, then takes the device's name
    // in front of "Presets".
    device.m_name = "Oskaran Reverb";
    byName->SetDevice(&device);
    EXPECT_EQ(byName->m_presetsLabel->GetLabel(), "Oskaran Reverb Presets");
    // The device is a local variable, so the pane is made to drop its pointer before the device
    // goes out of scope.
    byName->SetDevice(nullptr);
    EXPECT_EQ(byName->m_device, nullptr);
    byName->Destroy();
}

TEST_F(PresetViewerPaneTest, TabsSwitchBetweenTheDeviceAndTheCloudPage) {
    struct Step {
        int tab;
        int page;
        bool deviceShown;
        bool cloudShown;
    };
    const std::vector<Step> steps{
        {0, 0, true, false},  // already shown: nothing changes
        {1, 1, false, true}, {1, 1, false, true},
        {0, 0, true, false}, {7, 7, true, false},  // no such page: nothing is shown or hidden
    };
    EXPECT_EQ(pane->m_currentPage, 0);
    // The steps run on one pane and each starts where the previous one ended. Tab 7 follows tab 0,
    // so the page number becomes 7 while the device page stays on screen.
    for (const Step& step : steps) {
        pane->tabSelected(step.tab);
        EXPECT_EQ(pane->m_currentPage, step.page) << step.tab;
        EXPECT_EQ(pane->m_devicePage->IsShown(), step.deviceShown) << step.tab;
        EXPECT_EQ(pane->m_cloudPage->IsShown(), step.cloudShown) << step.tab;
    }
}

// ---- Preset rows: a model-262 pedal ----

using PedalBed = orvel::sim::EmulatedDevice<TY262_USB, orvel::sim::Family26xEmulator>;

// Keeps a list of location records beside the pane. A test changes those records first and then
// calls show() to hand them to the pane; changes made after show() do not reach the rows until it
// is called again.
class PresetViewerPedalTest : public PaneFixture {
protected:
    PresetViewerPedalTest() {
        // The read comes first because the copy on the next line takes the locations it left in
        // the device.
        pedal().readAllPresets();
        locations = pedal().m_presetLocations;
        // A factory engine after the pedal's own locations: read-only, as the device classes mark them.
        TYPresetLocation engine;
        engine.kind = 2;
        engine.readOnly = 1;
        engine.label = "Hall";
        engine.address = 0x10000;
        locations.push_back(engine);
        // Rows count from zero, so with n locations on the pedal the engine is row n.
        engineRow = static_cast<int>(locations.size()) - 1;
        pane->SetDevice(&pedal());
    }

    TY262_USB& pedal() { return bed.device(); }
    void show() { pane->SetPresetLocations(locations); }

    // What the pedal holds at a location now.
    TYPresetLocation stored(int row) {
        // The fixture's record supplies the address and the device is then read again, so the
        // result shows what was written and not what the pane believes. A row outside the records
        // throws.
        TYPresetLocation location = locations.at(static_cast<std::size_t>(row));
        pedal().readPresetAt(location.address, location);
        return location;
    }

    // Counts reports by their first byte over the whole life of the test bed. Tests that send
    // several commands therefore compare the count before and after. The check for an empty report
    // guards the access to its first byte.
    int commandsSent(std::uint8_t code) const {
        int count = 0;
        for (const auto& report : bed.sent()) {
            if (!report.empty() && report[0] == code) ++count;
        }
        return count;
    }

    // Declared before the fixture's windows go: the pane's device outlives them.
    PedalBed bed{std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran)};
    std::vector<TYPresetLocation> locations;
    int engineRow = -1;
    static constexpr std::uint8_t kSave = 0x6E;
    static constexpr std::uint8_t kErase = 0x38;
};

// Gives UTF-8 bytes, so a two-byte character becomes two elements. The buffer is a named local
// because the returned vector is copied from its memory.
std::vector<std::uint8_t> bytesOf(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return {utf8.data(), utf8.data() + utf8.length()};
}

TEST_F(PresetViewerPedalTest, SaveStoresTheNameThePromptGaveCutOrPaddedTo32Bytes) {
    const wxString e = wxString::FromUTF8("\xC3\xA9");
    wxString twenty;
    // Twenty characters of two bytes each make 40 bytes, 8 more than a name can hold.
    for (int i = 0; i < 20; ++i) twenty += e;
    struct Case {
        const char* what;
        std::optional<wxString> answer;  // nothing: the prompt is cancelled
        std::vector<std::uint8_t> onDevice;
        wxString shown;
    };
    // The limit is in bytes, not characters. Sixteen two-byte characters fill the 32 bytes
    // exactly. With a leading "a", fifteen of them reach byte 31; the next would need bytes 32 and
    // 33, so it is dropped whole and a space fills byte 32. "Lobby" takes 5 bytes and 27 spaces,
    // and the row shows it without the padding.
    const std::vector<Case> cases{
        {"40 characters", wxString('k', 40), std::vector<std::uint8_t>(32, 'k'), "001 : " + wxString('k', 32)},
        {"5 characters", wxString("Lobby"), bytesOf("Lobby" + wxString(' ', 27)), "001 : Lobby"},
        {"two-byte characters", twenty, bytesOf(twenty.Left(16)), "001 : " + twenty.Left(16)},
        {"a character straddling byte 32", "a" + twenty, bytesOf("a" + twenty.Left(15) + " "),
         "001 : a" + twenty.Left(15)},
    };
    for (const Case& c : cases) {
        // Handing over the fixture's records again makes row 0 nameless once more, so every case
        // is asked for a name.
        show();
        // The answer has to be queued before the click, because the prompt opens while the click
        // is being processed.
        prompter.answerText(c.answer);
        userSelects(0);
        click(PresetViewer::kSaveId);
        // Stops the test here when nothing was asked, since back() on an empty list is undefined.
        ASSERT_FALSE(prompter.requests().empty());
        EXPECT_EQ(prompter.requests().back().message, "Please enter a name for this preset:");
        EXPECT_EQ(prompter.requests().back().caption, "Name Preset");
        EXPECT_EQ(stored(0).nameBytes, c.onDevice) << c.what;
        EXPECT_EQ(rowText(0), c.shown) << c.what;
        EXPECT_TRUE(pane->m_locations[0].hasName && pane->m_locations[0].valid) << c.what;
    }
}

TEST_F(PresetViewerPedalTest, SaveOfANamedRowAsksNothingAndCancelSavesNothing) {
    locations[1].valid = true;
    locations[1].hasName = true;
    // Four letters and 28 spaces make the full 32, the form in which the device returns the name
    // below.
    locations[1].name = "Keep" + wxString(' ', 28);
    show();
    userSelects(1);
    click(PresetViewer::kSaveId);
    EXPECT_TRUE(prompter.requests().empty());
    EXPECT_EQ(stored(1).name, "Keep" + wxString(' ', 28));
    EXPECT_EQ(rowText(1), "002 : Keep");

    prompter.answerText(std::nullopt);
    userSelects(2);
    click(PresetViewer::kSaveId);
    // The count covers both clicks, and the first one accounts for the 1, so the cancelled save
    // sent nothing.
    EXPECT_EQ(commandsSent(kSave), 1);
    EXPECT_EQ(rowText(2), "003 : --empty--");
}

TEST_F(PresetViewerPedalTest, ReadOnlyTargetsAreRefusedWithTheMessage) {
    show();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"Save",
         [&] {
             userSelects(engineRow);
             click(PresetViewer::kSaveId);
         }},
        {"Save As",
         [&] {
             // Row 0 is the source and may be written, so a refusal here can come only from the
             // target chosen in the dialog. The dialog is shown once, and the refusal follows its
             // answer.
             SaveAsAnswer answer(chooseTarget(engineRow, "Mine"));
             userSelects(0);
             click(PresetViewer::kSaveAsId);
             EXPECT_EQ(answer.shown, 1);
         }},
        {"Erase",
         [&] {
             userSelects(engineRow);
             chooseErase();
         }},
    };
    for (const Case& c : cases) {
        // Earlier cases leave their messages in the prompter, so a case is judged by the one
        // message it adds.
        const std::size_t asked = messages().size();
        prompter.answerMessage(wxOK);
        c.act();
        ASSERT_EQ(messages().size(), asked + 1) << c.what;
        EXPECT_EQ(messages().back(), kReadOnly) << c.what;
        EXPECT_EQ(prompter.requests().back().caption, "Message") << c.what;
        // These totals run across the cases: a write by any of them would keep the sum above zero
        // from then on.
        EXPECT_EQ(commandsSent(kSave) + commandsSent(kErase), 0) << c.what;
    }
    EXPECT_EQ(rowText(engineRow), pane->GetPresetLabel(engineRow));
}

TEST_F(PresetViewerPedalTest, EraseRefusesFactoryEnginesAndLocationsWithoutASectorOfTheirOwn) {
    struct Case {
        const char* what;
        int kind;
        int address;
        bool erased;
    };
    const int sector = locations[0].address;
    // Each case writes over the same record. The address 32 bytes past the sector's start is
    // refused, because erasing there would reach beyond that one location; the start itself is
    // accepted. The accepted case comes last, since the row text checked after the loop is what it
    // leaves behind.
    const std::vector<Case> cases{
        {"factory engine", 2, sector, false},  {"unset address", 0, 0, false},
        {"negative address", 0, -4096, false}, {"inside a sector", 0, sector + 32, false},
        {"own sector", 0, sector, true},
    };
    for (const Case& c : cases) {
        locations[0].kind = c.kind;
        // The read-only flag is cleared, so a refusal has to come from the kind or the address.
        locations[0].readOnly = 0;
        locations[0].address = c.address;
        locations[0].valid = true;
        show();
        const int before = commandsSent(kErase);
        const std::size_t asked = messages().size();
        // An answer is queued only where a message is expected, so none is left over for a later
        // prompt.
        if (!c.erased) prompter.answerMessage(wxOK);
        userSelects(0);
        chooseErase();
        EXPECT_EQ(commandsSent(kErase) - before, c.erased ? 1 : 0) << c.what;
        EXPECT_EQ(messages().size() - asked, c.erased ? 0u : 1u) << c.what;
        // The pane's own record follows the device: it turns invalid after an erase and stays
        // valid after a refusal.
        EXPECT_EQ(pane->m_locations[0].valid, !c.erased) << c.what;
    }
    EXPECT_EQ(rowText(0), "001 : --empty--");
}

TEST_F(PresetViewerPedalTest, ACommandTheDeviceDoesNotConfirmLeavesTheRowAndSaysSo) {
    locations[3].valid = true;
    locations[3].hasName = true;
    locations[3].name = "Stay";
    show();
    const wxString before = rowText(3);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"Save", [&] { click(PresetViewer::kSaveId); }},
        {"Save As",
         [&] {
             // The target is the selected row itself under another name, so a pane that updated
             // its row without waiting for the confirmation would show "Other".
             SaveAsAnswer answer(chooseTarget(3, "Other"));
             click(PresetViewer::kSaveAsId);
         }},
        {"Erase", [&] { chooseErase(); }},
    };
    // Selected once for all three cases, so each also relies on the one before leaving the
    // selection in place.
    userSelects(3);
    for (const Case& c : cases) {
        const std::size_t asked = messages().size();
        prompter.answerMessage(wxOK);
        // Injected anew for each case, directly before the command, so that the device's silence
        // meets this command and no earlier traffic.
        bed.transport().injectFault(bed.path(), orvel::sim::Fault::noReply());
        c.act();
        EXPECT_EQ(messages().size(), asked + 1) << c.what;
        EXPECT_EQ(rowText(3), before) << c.what;
        EXPECT_EQ(pane->m_locations[3].name, "Stay") << c.what;
        EXPECT_TRUE(pane->m_locations[3].valid) << c.what;
    }
}

// The window keeps painting through every command: the pedal is written
// from a worker, never from the GUI thread, and the pedal and the row end as
// they did when the GUI thread wrote it.
TEST_F(PresetViewerPedalTest, CommandsWriteThePedalFromAWorkerWithTheSameResult) {
    struct Case {
        const char* what;
        int row;
        std::function<void()> act;
        std::function<void()> check;
    };
    // The order matters, as the cases share one pane. Save As copies row 1 to row 6 while row 1
    // still has its name, and Erase empties row 1 last.
    const std::vector<Case> cases{
        {"Save of a named row", 1, [&] { click(PresetViewer::kSaveId); },
         [&] {
             EXPECT_EQ(stored(1).name, "Keep" + wxString(' ', 28));
             EXPECT_EQ(rowText(1), "002 : Keep");
         }},
        {"Save of an empty row", 2,
         [&] {
             // Row 2 has no name, so this save asks for one; the save of row 1 above must not ask.
             prompter.answerText(wxString("Lobby"));
             click(PresetViewer::kSaveId);
         },
         [&] {
             EXPECT_EQ(stored(2).name, "Lobby" + wxString(' ', 27));
             EXPECT_EQ(rowText(2), "003 : Lobby");
         }},
        {"Save As", 1,
         [&] {
             SaveAsAnswer answer(chooseTarget(6, "Copy"));
             click(PresetViewer::kSaveAsId);
         },
         [&] {
             EXPECT_EQ(stored(6).name, "Copy" + wxString(' ', 28));
             EXPECT_EQ(rowText(6), "007 : Copy");
         }},
        {"Erase", 1, [&] { chooseErase(); },
         [&] {
             EXPECT_FALSE(pane->m_locations[1].valid);
             EXPECT_EQ(rowText(1), "002 : --empty--");
         }},
    };
    locations[1].valid = true;
    locations[1].hasName = true;
    locations[1].name = "Keep" + wxString(' ', 28);
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        userSelects(c.row);
        // Adds saves and erases together, so the check after the command demands exactly one of
        // the two, whichever the case sends.
        const int saves = commandsSent(kSave) + commandsSent(kErase);
        // Taken after the row is selected and directly before the command, so the difference
        // covers the command alone.
        const std::uint64_t before = bed.transport().guiThreadReportCount();
        c.act();
        EXPECT_EQ(bed.transport().guiThreadReportCount() - before, 0u);
        EXPECT_EQ(commandsSent(kSave) + commandsSent(kErase) - saves, 1);
        EXPECT_TRUE(messages().empty());
        // Runs after the counter has been compared, because stored() reads the pedal from the
        // test's own thread and would add to the count.
        c.check();
    }
}

TEST_F(PresetViewerPedalTest, SaveAsWritesTheChosenLocationUnderTheEnteredName) {
    locations[0].valid = true;
    locations[0].hasName = true;
    locations[0].name = "First";
    show();
    userSelects(0);
    SaveAsAnswer answer(chooseTarget(6, "Copy"));
    click(PresetViewer::kSaveAsId);
    // The dialog opens with the selected row's name and location already filled in, which the hook
    // noted before it changed them.
    EXPECT_EQ(answer.prefilledName, "First");
    EXPECT_EQ(answer.preselectedRow, 0);
    EXPECT_EQ(stored(6).name, "Copy" + wxString(' ', 28));
    EXPECT_EQ(rowText(6), "007 : Copy");
    // The source row keeps its name: Save As changes the target's record only.
    EXPECT_EQ(rowText(0), "001 : First");

    // The first hook is still registered at this point. The toolkit asks the most recently
    // registered one first, so this one gives the answer.
    SaveAsAnswer cancel([](wxtySaveAsDialog&) { return wxID_CANCEL; });
    click(PresetViewer::kSaveAsId);
    // The one save is the "Copy" made above, so the cancelled dialog sent nothing.
    EXPECT_EQ(commandsSent(kSave), 1);
}

TEST_F(PresetViewerPedalTest, SelectingAnotherRowUndoesAnImportThatWasNeverSaved) {
    struct Case {
        const char* what;
        bool valid;
        bool named;
        wxString restored;
    };
    // Row 3 is shown as number 4. The three cases are the three ways a row can read: by its name,
    // by a numbered default when it is valid but nameless, and as empty.
    const std::vector<Case> cases{
        {"named", true, true, "004 : Old"},
        {"valid without a name", true, false, "004 : User Preset 4"},
        {"empty", false, false, "004 : --empty--"},
    };
    for (const Case& c : cases) {
        locations[3].valid = c.valid;
        locations[3].hasName = c.named;
        locations[3].name = c.named ? "Old" : "";
        // Shows the changed record before the import, so that this is the state the pane has to
        // return to.
        show();
        userSelects(3);
        pane->SetImportedPresetName(3, "From File");
        EXPECT_EQ(rowText(3), "004 : From File*") << c.what;
        // The event for the new row is what triggers the undo; row 3 loses both the imported name
        // and the star.
        userSelects(5);
        EXPECT_EQ(rowText(3), c.restored) << c.what;
    }
}

TEST_F(PresetViewerPedalTest, ReadOnlyRowsNeverShowTheEditedMark) {
    show();
    pane->UpdateListItem(engineRow, true);
    EXPECT_FALSE(rowText(engineRow).EndsWith("*"));
    // MarkSelectionEdited works on the list's current selection, so the engine row has to be
    // selected first. This covers the second way to set the mark.
    pane->m_presetList->SetSelection(engineRow);
    pane->MarkSelectionEdited(true);
    EXPECT_FALSE(rowText(engineRow).EndsWith("*"));
    // The same call on a writable row does add the star, which shows that the checks above do not
    // pass merely because marking has no effect.
    pane->UpdateListItem(2, true);
    EXPECT_EQ(rowText(2), "003 : --empty--*");
}

TEST_F(PresetViewerPedalTest, TheAppearanceRecoloursThePaneAndKeepsTheListSingleSelection) {
    show();
    struct Case {
        bool dark;
        wxColour page;
        wxColour pane;
        wxColour text;
    };
    const std::vector<Case> cases{
        {true, wxColour(52, 52, 52), wxColour(23, 23, 23), wxColour(174, 174, 174)},
        {false, wxColour(128, 128, 128), wxColour(89, 89, 89), wxColour(255, 255, 255)},
    };
    // Both appearances are applied to the same pane, so the light case also covers the change back
    // from dark.
    for (const Case& c : cases) {
        pane->ApplyAppearance(c.dark);
        EXPECT_EQ(pane->m_devicePage->GetBackgroundColour(), c.page) << c.dark;
        EXPECT_EQ(pane->GetBackgroundColour(), c.pane) << c.dark;
        EXPECT_EQ(pane->m_refreshButton->GetForegroundColour(), c.text) << c.dark;
        EXPECT_EQ(pane->m_presetList->HasFlag(wxBORDER_NONE), c.dark);
        userSelects(4);
        pane->MarkSelectionEdited(true);  // reads the selection: a toolkit assertion fails the test
        EXPECT_EQ(rowText(4), "005 : --empty--*") << c.dark;
    }
}

TEST_F(PresetViewerPedalTest, RowsTheFrameSelectsLeaveTheUsersLastSelection) {
    show();
    userSelects(2);
    sent.clear();
    // A selection set from code sends no event, so it stands for a row chosen by the frame. The
    // flush after it would deliver any event the pane had queued.
    pane->m_presetList->SetSelection(5);
    flushToolkitEvents();
    EXPECT_EQ(pane->m_lastSelection, 2);
    EXPECT_TRUE(sent.empty());
    // New records make the remembered row meaningless, so it goes back to -1, the value for no
    // selection.
    pane->SetPresetLocations(locations);
    EXPECT_EQ(pane->m_lastSelection, -1);
}

TEST_F(PresetViewerPedalTest, ButtonsAndRowsSendTheirEventsToTheFrame) {
    show();
    // Nothing is selected yet. Import still goes out, with -1 for the row, while Export has
    // nothing to send and stays silent, hence the single event.
    click(PresetViewer::kImportId);
    click(PresetViewer::kExportId);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, wxEVT_PRESET_VIEWER_IMPORT);
    EXPECT_EQ(sent[0].value, -1);
    EXPECT_EQ(sent[0].object, pane);
    sent.clear();

    // The name is set in the pane's own record, because that is where the export event takes its
    // text from.
    pane->m_locations[4].name = "Named";
    userSelects(4);
    userSelects(4, wxEVT_LISTBOX_DCLICK);
    click(PresetViewer::kImportId);
    click(PresetViewer::kExportId);
    // Refresh comes last because it empties the list and the records, and the events before it
    // need the selected row.
    click(PresetViewer::kRefreshId);
    ASSERT_EQ(sent.size(), 5u);
    const std::vector<wxEventType> types{wxEVT_PRESET_VIEWER_SELECTED, wxEVT_PRESET_VIEWER_ACTIVATED,
                                         wxEVT_PRESET_VIEWER_IMPORT, wxEVT_PRESET_VIEWER_EXPORT,
                                         wxEVT_PRESET_VIEWER_REFRESH};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(sent[i].type, types[i]) << i;
    }
    EXPECT_EQ(sent[0].value, 4);
    // Selection and export name the device as their object, while the import event checked earlier
    // names the pane.
    EXPECT_EQ(sent[0].object, &pedal());
    EXPECT_EQ(sent[1].value, 4);
    EXPECT_EQ(sent[2].value, 4);
    EXPECT_EQ(sent[3].value, 4);
    EXPECT_EQ(sent[3].text, "Named");
    EXPECT_EQ(sent[3].object, &pedal());
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
    EXPECT_TRUE(pane->m_locations.empty());
}

TEST_F(PresetViewerPedalTest, EraseActsOnceOnTheKeptSelectionHoweverOftenTheMenuOpened) {
    locations[2].valid = true;
    show();
    // With no selection the menu still opens, but choosing Erase must send nothing. This opening
    // is the first of the five counted below.
    chooseErase();  // nothing selected
    EXPECT_EQ(commandsSent(kErase), 0);

    userSelects(2);
    sent.clear();
    // Opens the menu repeatedly without choosing anything. If each opening added another handler
    // for the Erase item, the single choice below would erase several times.
    for (int i = 0; i < 3; ++i) rightClickList();
    EXPECT_EQ(pane->m_presetList->GetSelection(), 2);
    EXPECT_TRUE(sent.empty());
    chooseErase();
    // One opening with nothing selected, three without a choice and one for the erase make five.
    EXPECT_EQ(pane->popups, 5);
    EXPECT_EQ(commandsSent(kErase), 1);
    EXPECT_EQ(rowText(2), "003 : --empty--");
}

TEST_F(PresetViewerPedalTest, RowAccessOutsideTheListChangesNothing) {
    show();
    pane->ClearList();
    // After the list is cleared even row 0 lies outside it, so the three values cover a negative
    // row, the first row past an empty list and one far beyond.
    for (int row : {-1, 0, 500}) {
        pane->UpdateListItem(row, true);
        pane->SetImportedPresetName(row, "x");
        EXPECT_EQ(pane->GetPresetLabel(row), "");
    }
    // Clearing also removed the selection, so Save and Export find no row to act on.
    click(PresetViewer::kSaveId);
    click(PresetViewer::kExportId);
    EXPECT_EQ(commandsSent(kSave), 0);
}

// Rows made beforehand, as the frame's scan makes them off the GUI thread,
// show as the pane makes them from the same records; texts that do not fit
// the records are made again.
TEST_F(PresetViewerPedalTest, RowsMadeBeforehandShowAsThePaneMakesThem) {
    locations[1].valid = true;
    locations[1].hasName = true;
    locations[1].name = "Keep" + wxString(' ', 28);
    show();
    const auto shownRows = [&] {
        std::vector<wxString> rows;
        for (unsigned row = 0; row < pane->m_presetList->GetCount(); ++row) rows.push_back(rowText(row));
        return rows;
    };
    // The rows the pane makes itself serve as the reference for every case below.
    const std::vector<wxString> expected = shownRows();
    ASSERT_EQ(expected.size(), locations.size());
    // Takes the records by non-const reference and works on the very ones that are then given to
    // the pane, so texts and records stay together.
    const auto madeFrom = [](std::vector<TYPresetLocation>& records) {
        wxArrayString texts;
        for (std::size_t row = 0; row < records.size(); ++row) {
            texts.Add(orvel::GetPresetLabel(records, static_cast<int>(row)));
        }
        return texts;
    };
    struct Case {
        const char* what;
        std::function<wxArrayString(std::vector<TYPresetLocation>&)> texts;
    };
    const std::vector<Case> cases{
        {"made from the records", madeFrom},
        {"one text short",
         [&](std::vector<TYPresetLocation>& records) {
             wxArrayString texts = madeFrom(records);
             // Leaves one text fewer than there are records. The pane cannot match them up by row
             // and has to make all the texts itself.
             texts.RemoveAt(texts.size() - 1);
             return texts;
         }},
        {"none", [](std::vector<TYPresetLocation>&) { return wxArrayString(); }},
    };
    for (const Case& c : cases) {
        // Empties the list between cases, so that rows from the case before cannot pass for the
        // expected ones.
        pane->ClearList();
        // A fresh copy each time, because the records are moved into the pane below and the
        // fixture's list is needed again.
        std::vector<TYPresetLocation> records = locations;
        const wxArrayString texts = c.texts(records);
        pane->SetPresetLocations(std::move(records), texts);
        EXPECT_EQ(shownRows(), expected) << c.what;
        ASSERT_EQ(pane->m_locations.size(), locations.size()) << c.what;
        // The record went in with 28 trailing spaces and is kept without them, whether or not the
        // texts were supplied.
        EXPECT_EQ(pane->m_locations[1].name, "Keep") << c.what;
    }
    // Scene rows offered to a pedal's pane leave its preset rows.
    wxArrayString sceneRows;
    // As many texts as there are rows, so a difference in number cannot be the reason why they are
    // ignored.
    for (std::size_t row = 0; row < locations.size(); ++row) sceneRows.Add("not a preset");
    pane->SetHubScenes(std::vector<HUB_SCENE_DATA>(locations.size()), sceneRows);
    EXPECT_EQ(shownRows(), expected);
}

// ---- Scene rows: the hub ----

class PresetViewerHubTest : public PaneFixture {
protected:
    // Builds four scenes of which only the second, location 1, is in use, and plays the frame's
    // part for storing: its handlers run the callable that arrives with each request.
    PresetViewerHubTest() {
        scenes.resize(4);
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            scenes[i].location = static_cast<std::uint8_t>(i);
            scenes[i].emptyFlag = 1;
        }
        scenes[1].emptyFlag = 0;
        scenes[1].name = "Verse" + wxString(' ', 27);
        pane->SetDevice(&hub.hub());
        // The function reads the list anew on each call, so a test can empty the list later to
        // make the hub disappear from the pane's view.
        pane->SetDeviceSource([this] { return listed; });
        listed = {&hub.hub()};
        pane->SetHubScenes(scenes);
        current.name = "Current";
        // Location 9 is outside the four scenes, so a later change to one of theirs is certain to
        // show.
        current.location = 9;
        frame->Bind(wxEVT_PRESET_VIEWER_STORE_SCENE, [this](wxCommandEvent& event) {
            ++requests;
            (*static_cast<PresetViewerStoreScene*>(event.GetClientObject()))(current);
        });
        // This request receives a pointer to the current scene where the plain store receives the
        // scene itself, so Save As can change the current scene's name and location.
        frame->Bind(wxEVT_PRESET_VIEWER_STORE_SCENE_AS, [this](wxCommandEvent& event) {
            ++requests;
            (*static_cast<PresetViewerStoreSceneAs*>(event.GetClientObject()))(&current);
        });
    }

    // Asks the hub and not the pane, and drops the padding, so an empty scene reads as an empty
    // string.
    wxString sceneOnHub(int location) { return orvel::trimmedSceneName(hub.hub().readSceneName(location)); }

    orvel::sim::EmulatedHub hub;
    std::vector<wxtyUsbDevice*> listed;
    std::vector<HUB_SCENE_DATA> scenes;
    HUB_SCENE_DATA current;
    // Counts the requests that reached the frame, which separates a command that was not sent from
    // one that ran and failed.
    int requests = 0;
};

// Scene rows made beforehand show as the pane makes them; a pedal's rows
// offered to the hub's pane leave its scene rows.
TEST_F(PresetViewerHubTest, SceneRowsMadeBeforehandShowAsThePaneMakesThem) {
    // Location 0 is shown as 001, and the 27 trailing spaces after "Verse" do not appear.
    const std::vector<wxString> expected{"001: --empty--", "002: Verse", "003: --empty--", "004: --empty--"};
    const auto shownRows = [&] {
        std::vector<wxString> rows;
        for (unsigned row = 0; row < pane->m_presetList->GetCount(); ++row) rows.push_back(rowText(row));
        return rows;
    };
    EXPECT_EQ(shownRows(), expected);

    wxArrayString made;
    for (std::size_t row = 0; row < scenes.size(); ++row) made.Add(orvel::GetSceneLabel(scenes, static_cast<int>(row)));
    // Clears the rows the constructor set, so the comparison after it sees rows that came from the
    // supplied texts.
    pane->ClearList();
    std::vector<HUB_SCENE_DATA> records = scenes;
    pane->SetHubScenes(std::move(records), made);
    EXPECT_EQ(shownRows(), expected);

    wxArrayString pedalRows;
    for (std::size_t row = 0; row < scenes.size(); ++row) pedalRows.Add("not a scene");
    // The number of records and texts matches the scene list, so they must be turned down for
    // being presets and not for their count.
    pane->SetPresetLocations(std::vector<TYPresetLocation>(scenes.size()), pedalRows);
    EXPECT_EQ(shownRows(), expected);
}

TEST_F(PresetViewerHubTest, SaveAndSaveAsWriteTheirLocationsWhenTheFrameRunsTheRequest) {
    EXPECT_EQ(rowText(1), "002: Verse");

    userSelects(1);
    click(PresetViewer::kSaveId);
    // The click puts a request in the queue and returns; the frame's handler runs it during the
    // flush. Nothing on the hub may be checked before that.
    EXPECT_EQ(requests, 0);  // queued
    flushToolkitEvents();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(sceneOnHub(1), "Current");
    // Saving a scene commits it with mode 2, while the erase test expects mode 0.
    EXPECT_EQ(hub.emulator().lastCommitMode(1), 2);
    EXPECT_EQ(rowText(1), "002: Current");

    // Row 2 is empty, so its save asks for a name, which replaces "Current" for the scene on the
    // hub.
    prompter.answerText(wxString("Bridge"));
    userSelects(2);
    click(PresetViewer::kSaveId);
    flushToolkitEvents();
    EXPECT_EQ(prompter.requests().back().message, "Please enter a name for this scene:");
    EXPECT_EQ(sceneOnHub(2), "Bridge");
    EXPECT_EQ(rowText(2), "003: Bridge");

    userSelects(1);
    SaveAsAnswer answer(chooseTarget(3, "Outro"));
    click(PresetViewer::kSaveAsId);
    // The first save renamed row 1 from "Verse" to "Current", and the dialog offers the new name.
    EXPECT_EQ(answer.prefilledName, "Current");
    EXPECT_EQ(answer.preselectedRow, 1);
    flushToolkitEvents();
    EXPECT_EQ(sceneOnHub(3), "Outro");
    EXPECT_EQ(rowText(3), "004: Outro");
    // Save As moves the current scene along: its name becomes "Outro" and its location goes from 9
    // to 3.
    EXPECT_EQ(current.name, "Outro");
    EXPECT_EQ(current.location, 3);
    EXPECT_EQ(sceneOnHub(0), "");
}

TEST_F(PresetViewerHubTest, SaveSaveAsAndEraseWriteTheHubFromAWorker) {
    struct Case {
        const char* what;
        int row;
        std::function<void()> act;
        int location;
        const char* onHub;
        const char* shown;
    };
    // The selected row and the written location differ for Save As: row 1 is selected and location
    // 3 is written. Erase then removes that same scene, so it depends on the case before it.
    const std::vector<Case> cases{
        {"Save", 1, [&] { click(PresetViewer::kSaveId); }, 1, "Current", "002: Current"},
        {"Save As", 1,
         [&] {
             SaveAsAnswer answer(chooseTarget(3, "Outro"));
             click(PresetViewer::kSaveAsId);
         },
         3, "Outro", "004: Outro"},
        {"Erase", 3, [&] { chooseErase(); }, 3, "", "004: --empty--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        userSelects(c.row);
        const std::uint64_t before = hub.transport().guiThreadReportCount();
        c.act();
        flushToolkitEvents();
        // Compared before sceneOnHub() is called, since that reads the hub from the test's own
        // thread.
        EXPECT_EQ(hub.transport().guiThreadReportCount() - before, 0u);
        EXPECT_EQ(sceneOnHub(c.location), c.onHub);
        EXPECT_EQ(rowText(c.location), c.shown);
    }
    EXPECT_TRUE(messages().empty());
}

// Takes every request, prompts for a name included, so comparing the result with a single message
// also shows that nothing else was asked.
std::vector<wxString> messagesOf(const ScriptedPrompter& prompter) {
    std::vector<wxString> texts;
    for (const auto& request : prompter.requests()) texts.push_back(request.message);
    return texts;
}

// A device unplugged in the middle of a write ends the command with the
// message of a write the device did not confirm; the row stays.
TEST(PresetViewerUnplugTest, AnUnplugDuringAWriteEndsItWithTheUnconfirmedMessage) {
    struct Case {
        const char* what;
        bool hub;
        const char* message;
    };
    const Case cases[] = {
        {"pedal Save", false, "The device did not confirm the save; the memory location was left as it was."},
        {"hub Save", true, "The hub did not confirm the scene; the scene location was left as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompter;
        // One of the two emulators is created per case. Both are declared outside the branch so
        // that the device lives on through the write and the frame's destruction.
        std::optional<PedalBed> pedal;
        std::optional<orvel::sim::EmulatedHub> hub;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "pane");
        auto* pane = new TestPane(frame);
        std::vector<wxtyUsbDevice*> listed;
        orvel::sim::FakeHidTransport* transport = nullptr;
        std::string path;
        if (c.hub) {
            hub.emplace();
            std::vector<HUB_SCENE_DATA> scenes(2);
            scenes[1].location = 1;
            scenes[1].name = "Verse";
            listed = {&hub->hub()};
            pane->SetDevice(&hub->hub());
            pane->SetDeviceSource([&] { return listed; });
            pane->SetHubScenes(scenes);
            HUB_SCENE_DATA current;
            current.name = "Current";
            // Captures the scene by value, because the local variable ends with this branch while
            // the handler runs later, during the flush.
            frame->Bind(wxEVT_PRESET_VIEWER_STORE_SCENE, [current](wxCommandEvent& event) {
                (*static_cast<PresetViewerStoreScene*>(event.GetClientObject()))(current);
            });
            transport = &hub->transport();
            path = hub->path();
        } else {
            pedal.emplace(
                std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran));
            pedal->device().readAllPresets();
            std::vector<TYPresetLocation> locations = pedal->device().m_presetLocations;
            locations[1].valid = true;
            locations[1].hasName = true;
            locations[1].name = "Keep";
            pane->SetDevice(&pedal->device());
            pane->SetPresetLocations(locations);
            transport = &pedal->transport();
            path = pedal->path();
        }
        const wxString row = pane->m_presetList->GetString(1);
        pane->m_presetList->SetSelection(1);
        prompter.answerMessage(wxOK);
        // Set up last, after the pedal's presets have been read, so that the reads of the
        // preparation do not count towards the unplug.
        transport->unplugAfter(path, 1);
        const std::uint64_t before = transport->guiThreadReportCount();

        // Sent to the pane directly under the Save button's id, without looking up the button.
        wxCommandEvent press(wxEVT_BUTTON, PresetViewer::kSaveId);
        pane->GetEventHandler()->ProcessEvent(press);
        // Needed for the hub, whose save is queued for the frame.
        flushToolkitEvents();

        EXPECT_EQ(transport->guiThreadReportCount() - before, 0u);
        EXPECT_EQ(messagesOf(prompter), std::vector<wxString>{c.message});
        EXPECT_EQ(pane->m_presetList->GetString(1), row);
        // The pane keeps a pointer to the device and a function that refers to the local list, so
        // the frame has to be gone before this round's variables are.
        frame->Destroy();
        flushToolkitEvents();
    }
}

TEST_F(PresetViewerHubTest, CancelAndAHubThatLeftOrRefusedWriteNothing) {
    prompter.answerText(std::nullopt);
    userSelects(2);
    click(PresetViewer::kSaveId);
    flushToolkitEvents();
    // Cancelling the name prompt stops the command before a request is queued, so the frame hears
    // nothing.
    EXPECT_EQ(requests, 0);

    prompter.answerMessage(wxOK);
    prompter.answerMessage(wxOK);
    // The click still queues a request and the frame still runs it, hence the count of 1; the
    // callable then finds the hub no longer listed and writes nothing.
    listed.clear();  // unplugged before the frame ran the request
    userSelects(1);
    click(PresetViewer::kSaveId);
    flushToolkitEvents();
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(hub.sceneSlot(1).has_value());
    EXPECT_EQ(rowText(1), "002: Verse");

    listed = {&hub.hub()};
    // The hub is listed again but the write fails, which is the second kind of failure. Row 1 is
    // still selected, so Save needs no new click on the row.
    hub.transport().failWriteAfter(hub.path(), 1);
    click(PresetViewer::kSaveId);
    flushToolkitEvents();
    hub.transport().clearFaults(hub.path());
    EXPECT_EQ(rowText(1), "002: Verse");
    ASSERT_EQ(messages().size(), 2u);
    // A hub that left and a hub that refused must be reported with different texts.
    EXPECT_NE(messages()[0], messages()[1]);
}

TEST_F(PresetViewerHubTest, EraseWritesAnEmptySceneAndKeepsTheSelection) {
    // Puts a scene on the hub itself, so that the empty name read after the erase proves a change.
    hub.emulator().storeScene(1, "Verse", {});
    userSelects(1);
    rightClickList();
    EXPECT_EQ(pane->m_presetList->GetSelection(), 1);
    chooseErase();
    // Checked without a flush: unlike a save, the erase does not go through the frame and is done
    // when the menu event returns.
    EXPECT_EQ(sceneOnHub(1), "");
    EXPECT_EQ(hub.emulator().lastCommitMode(1), 0);
    EXPECT_EQ(rowText(1), "002: --empty--");
}

TEST_F(PresetViewerHubTest, ImportedSceneNamesAreMarkedAndStaleScenesAreNotTouched) {
    pane->SetImportedSceneName(0, "From File");
    EXPECT_EQ(rowText(0), "001: From File*");
    pane->ClearList();  // the scenes stay, the rows go
    // Rows 1 and 3 still have scenes but no list row, and 7 has neither. Writing to any of them
    // would touch a row that does not exist, so the list must stay empty.
    pane->UpdateListItem(1, true);
    pane->SetImportedSceneName(3, "x");
    pane->SetImportedSceneName(7, "x");
    EXPECT_EQ(pane->m_presetList->GetCount(), 0u);
    click(PresetViewer::kExportId);
    EXPECT_TRUE(sent.empty());
}

// A queued request frees its callable once whether a handler ran it, skipped
// it or nobody handled it.
TEST(PresetViewerRequestTest, TheEventOwnsItsCallable) {
    int freed = 0;
    // Adds one to the outer counter when destroyed, so a callable freed twice or not at all shows
    // in the total.
    struct Counted : wxClientData {
        explicit Counted(int& counter) : count(counter) {}
        ~Counted() override { ++count; }
        int& count;
    };
    wxEvtHandler handler;
    int seen = 0;
    handler.Bind(wxEVT_PRESET_VIEWER_STORE_SCENE, [&](wxCommandEvent& event) {
        ++seen;
        EXPECT_NE(event.GetClientObject(), nullptr);
        // Skipping passes the event on as if unhandled, which covers the case of a handler that
        // declines. The second event has no handler at all.
        event.Skip();
    });
    // The queue takes ownership of the event and deletes it once processed. The event holds the
    // only reference to the callable, which goes with it.
    handler.QueueEvent(
        new PresetViewerRequestEvent(wxEVT_PRESET_VIEWER_STORE_SCENE, 1, std::make_shared<Counted>(freed)));
    handler.QueueEvent(
        new PresetViewerRequestEvent(wxEVT_PRESET_VIEWER_STORE_SCENE_AS, 1, std::make_shared<Counted>(freed)));
    flushToolkitEvents();
    // A second pass, so that an event delivered again would raise the counts.
    flushToolkitEvents();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(freed, 2);
}

}  // namespace
