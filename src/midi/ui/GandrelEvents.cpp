// What the foot-controller editor's controls and menu commands run. Every
// control handler lets its event go on, so the toolkit's own handling and the
// parent windows still see it; only the two menu commands end at the editor.

#include "base/Prompts.h"
#include "device/models/TY165_USB.h"
#include "editors/kit/EditorRegistry.h"
#include "midi/ui/GandrelMain.h"

// Footswitch 1's "Off Data 1" and footswitch 2's "Off Data 0" share the id
// 10074. Both of their entries stay in the table, footswitch 1's first: a
// change of either control runs both handlers, and each reads its own control.
// clang-format off
wxBEGIN_EVENT_TABLE(GandrelMain, wxtyEditorBase)
    EVT_SIZE(GandrelMain::OnEditorSize)

    EVT_BUTTON(10091, GandrelMain::OnImportSceneClicked)
    EVT_BUTTON(10092, GandrelMain::OnExportSceneClicked)
    EVT_COMBOBOX(10005, GandrelMain::OnSceneSelected)
    EVT_TEXT_ENTER(10005, GandrelMain::OnSceneNameEntered)
    EVT_SPINCTRL(10015, GandrelMain::OnSceneExpCcChanged)
    EVT_SPINCTRL(10016, GandrelMain::OnSceneExpMinChanged)
    EVT_SPINCTRL(10017, GandrelMain::OnSceneExpMaxChanged)
    EVT_CHOICE(10018, GandrelMain::OnSceneMessageTypeChosen)
    EVT_CHOICE(10019, GandrelMain::OnSceneMacroChosen)
    EVT_CHOICE(10020, GandrelMain::OnSceneChannelChosen)
    EVT_CHECKBOX(10022, GandrelMain::OnSceneClockClicked)

    EVT_BUTTON(10093, GandrelMain::OnImportListClicked)
    EVT_BUTTON(10094, GandrelMain::OnExportListClicked)
    EVT_COMBOBOX(10023, GandrelMain::OnListSelected)
    EVT_TEXT_ENTER(10023, GandrelMain::OnListNameEntered)
    EVT_CHOICE(10029, GandrelMain::OnListItemValueChosen)
    EVT_LISTBOX(10024, GandrelMain::OnListRowSelected)
    EVT_BUTTON(10025, GandrelMain::OnListAddClicked)
    EVT_BUTTON(10026, GandrelMain::OnListRemoveClicked)
    EVT_BUTTON(10027, GandrelMain::OnListInsertClicked)

    EVT_BUTTON(10095, GandrelMain::OnImportMacroClicked)
    EVT_BUTTON(10096, GandrelMain::OnExportMacroClicked)
    EVT_COMBOBOX(10028, GandrelMain::OnMacroSelected)
    EVT_TEXT_ENTER(10028, GandrelMain::OnMacroNameEntered)
    EVT_LISTBOX(10030, GandrelMain::OnMacroListSelected)
    EVT_LISTBOX_DCLICK(10030, GandrelMain::OnMacroListDoubleClicked)
    EVT_BUTTON(10031, GandrelMain::OnAddMessageClicked)
    EVT_BUTTON(10032, GandrelMain::OnRemoveMessageClicked)
    EVT_BUTTON(10033, GandrelMain::OnInsertMessageClicked)
    EVT_BUTTON(10034, GandrelMain::OnEditMessageClicked)

    EVT_BUTTON(10089, GandrelMain::OnImportPanelClicked)
    EVT_BUTTON(10090, GandrelMain::OnExportPanelClicked)
    EVT_COMBOBOX(10035, GandrelMain::OnPanelSelected)
    EVT_TEXT_ENTER(10035, GandrelMain::OnPanelNameEntered)
    EVT_CHECKBOX(10036, GandrelMain::OnPanelSetupEnableClicked)
    EVT_CHOICE(10037, GandrelMain::OnPanelSetupMacroChosen)
    EVT_SPINCTRL(10038, GandrelMain::OnPanelExpCcChanged)
    EVT_SPINCTRL(10039, GandrelMain::OnPanelExpMinChanged)
    EVT_SPINCTRL(10040, GandrelMain::OnPanelExpMaxChanged)
    EVT_CHOICE(10041, GandrelMain::OnPanelChannelChosen)
    EVT_CHECKBOX(10043, GandrelMain::OnPanelClockClicked)
    EVT_CHECKBOX(10044, GandrelMain::OnPanelTapClicked)

    // Footswitch 1
    EVT_TEXT_ENTER(10045, GandrelMain::OnFootswitchNameEntered)
    EVT_CHOICE(10049, GandrelMain::OnFootswitchActionChosen)
    EVT_CHOICE(10053, GandrelMain::OnFootswitchStateChosen)
    EVT_CHOICE(10057, GandrelMain::OnFootswitchMessageChosen)
    EVT_SPINCTRL(10061, GandrelMain::OnFootswitchChannelChanged)
    EVT_SPINCTRL(10066, GandrelMain::OnFootswitchOnData0Changed)
    EVT_SPINCTRL(10070, GandrelMain::OnFootswitchOnData1Changed)
    EVT_SPINCTRL(10073, GandrelMain::OnFootswitchOffData0Changed)
    EVT_SPINCTRL(10074, GandrelMain::OnFootswitchOffData1Changed)
    EVT_CHOICE(10081, GandrelMain::OnFootswitchMacroOnChosen)
    EVT_CHOICE(10085, GandrelMain::OnFootswitchMacroOffChosen)
    // Footswitch 2
    EVT_TEXT_ENTER(10046, GandrelMain::OnFootswitchNameEntered)
    EVT_CHOICE(10050, GandrelMain::OnFootswitchActionChosen)
    EVT_CHOICE(10054, GandrelMain::OnFootswitchStateChosen)
    EVT_CHOICE(10058, GandrelMain::OnFootswitchMessageChosen)
    EVT_SPINCTRL(10063, GandrelMain::OnFootswitchChannelChanged)
    EVT_SPINCTRL(10067, GandrelMain::OnFootswitchOnData0Changed)
    EVT_SPINCTRL(10071, GandrelMain::OnFootswitchOnData1Changed)
    EVT_SPINCTRL(10074, GandrelMain::OnFootswitchOffData0Changed)
    EVT_SPINCTRL(10078, GandrelMain::OnFootswitchOffData1Changed)
    EVT_CHOICE(10082, GandrelMain::OnFootswitchMacroOnChosen)
    EVT_CHOICE(10086, GandrelMain::OnFootswitchMacroOffChosen)
    // Footswitch 3
    EVT_TEXT_ENTER(10047, GandrelMain::OnFootswitchNameEntered)
    EVT_CHOICE(10051, GandrelMain::OnFootswitchActionChosen)
    EVT_CHOICE(10055, GandrelMain::OnFootswitchStateChosen)
    EVT_CHOICE(10059, GandrelMain::OnFootswitchMessageChosen)
    EVT_SPINCTRL(10064, GandrelMain::OnFootswitchChannelChanged)
    EVT_SPINCTRL(10068, GandrelMain::OnFootswitchOnData0Changed)
    EVT_SPINCTRL(10072, GandrelMain::OnFootswitchOnData1Changed)
    EVT_SPINCTRL(10075, GandrelMain::OnFootswitchOffData0Changed)
    EVT_SPINCTRL(10079, GandrelMain::OnFootswitchOffData1Changed)
    EVT_CHOICE(10083, GandrelMain::OnFootswitchMacroOnChosen)
    EVT_CHOICE(10087, GandrelMain::OnFootswitchMacroOffChosen)
    // Footswitch 4
    EVT_TEXT_ENTER(10048, GandrelMain::OnFootswitchNameEntered)
    EVT_CHOICE(10052, GandrelMain::OnFootswitchActionChosen)
    EVT_CHOICE(10056, GandrelMain::OnFootswitchStateChosen)
    EVT_CHOICE(10060, GandrelMain::OnFootswitchMessageChosen)
    EVT_SPINCTRL(10062, GandrelMain::OnFootswitchChannelChanged)
    EVT_SPINCTRL(10065, GandrelMain::OnFootswitchOnData0Changed)
    EVT_SPINCTRL(10069, GandrelMain::OnFootswitchOnData1Changed)
    EVT_SPINCTRL(10076, GandrelMain::OnFootswitchOffData0Changed)
    EVT_SPINCTRL(10080, GandrelMain::OnFootswitchOffData1Changed)
    EVT_CHOICE(10084, GandrelMain::OnFootswitchMacroOnChosen)
    EVT_CHOICE(10088, GandrelMain::OnFootswitchMacroOffChosen)

    EVT_MENU(wxID_EXIT, GandrelMain::OnExit)
    EVT_MENU(wxID_ABOUT, GandrelMain::OnAbout)
wxEND_EVENT_TABLE()
    // clang-format on

    void GandrelMain::OnEditorSize(wxSizeEvent& event) {
    // The handler has no work of its own. Without the skip the event would stop here, and the base
    // window would not lay its sizers out again at the new size.
    event.Skip();
}

// Runs for the Exit command when it reaches the editor. Two steps follow in order: the editor is
// asked to close, with `true` meaning that the close cannot be vetoed, and then the command is
// passed on.
void GandrelMain::OnExit(wxCommandEvent& event) {
    // The forced close of a panel closes nothing by itself; the command goes
    // on to the main window, whose own Exit ends the program.
    Close(true);
    // A command event stops at the first handler that does not skip it. Without this line Exit
    // would end at the editor and the main window would not hear of it.
    event.Skip();
}

// The event is not skipped, so an About handler further up does not run as well and the user sees
// one box, filled with the editor's name and version. The box goes through the prompter, like the
// other messages of the editor.
void GandrelMain::OnAbout(wxCommandEvent& /*event*/) {
    orvel::AboutBox about;
    about.name = orvel::kGandrelEditorName;
    about.version = orvel::kGandrelEditorVersion;
    about.webSite = orvel::kMakerWebSite;
    about.makerLine = orvel::kMakerLine;
    orvel::prompter().aboutBox(about);
}

namespace orvel {

// Registers two functions under one name: the first makes an editor for a device, the second makes
// an existing editor read its device again. Both strings must stay equal, or the full read would
// be filed under a name that has no editor. The registration has to run before an editor is asked
// for by this name.
void registerFootControllerEditor() {
    registerEditorFactory("GandrelMain", [](const EditorCreation& creation) -> wxtyEditorBase* {
        // The cast yields null both for a missing device and for a device of another class. In
        // either case no editor is made and the caller gets null, so the GandrelMain constructor
        // is not reached without its controller.
        auto* controller = dynamic_cast<TY165_USB*>(creation.device);
        if (controller == nullptr) {
            return nullptr;
        }
        // The new window belongs to `creation.parent`, which deletes it with its other children;
        // the caller must not delete it a second time through a smart pointer. The constructor
        // also reads the controller, so by the time the pointer comes back the first read has been
        // run and no separate full read is needed for it.
        return new GandrelMain(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                               controller);
    });
    // Used for an editor that already exists. The cast is made on the address because a failed
    // pointer cast gives null, where a failed reference cast would throw. An editor of another
    // class is left alone, and the read goes through the same ReadFromDevice as the one in the
    // constructor.
    registerEditorFullRead("GandrelMain", [](wxtyEditorBase& editor) {
        if (auto* gandrel = dynamic_cast<GandrelMain*>(&editor)) {
            gandrel->ReadFromDevice();
        }
    });
}

}  // namespace orvel
