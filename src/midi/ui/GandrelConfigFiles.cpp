// Import and export of one scene, set list, macro or panel as a
// configuration file. Export writes what the page shows; import stores a file
// into a location the user picks, writes it to the controller at once and
// shows the location as the controller then holds it.

#include "base/AtomicFile.h"
#include "base/Prompts.h"
#include "formats/XmlTextDocument.h"
#include "midi/ControllerConfigFiles.h"
#include "midi/ui/GandrelMain.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <array>
#include <filesystem>

using orvel::midi::ConfigData;
using orvel::midi::ConfigKind;
using orvel::midi::ConfigReadStatus;

namespace {

// The values of a kind after its name element, paired with their texts in
// the order the file lists them.
std::vector<orvel::midi::ConfigValue> namedValues(ConfigKind kind, const wxString& name,
                                                  const std::vector<wxString>& texts) {
    std::vector<orvel::midi::ConfigValue> values;
    const std::vector<std::string>& names = orvel::midi::configValueNames(kind);
    values.emplace_back(orvel::midi::configKindTexts(kind).nameElement, orvel::midi::configNameText(name));
    // Pairing goes by position and stops at the shorter list, so a text past the last name is
    // dropped and a name without a text is left out. The callers' texts therefore have to follow
    // the order of configValueNames: for a scene, texts[0] is the expression CC and takes
    // names[0].
    for (std::size_t i = 0; i < texts.size() && i < names.size(); ++i) {
        values.emplace_back(names[i], texts[i]);
    }
    return values;
}

// The offset turns a shown number into the stored one: a footswitch channel shown as 10 is
// exported with offset -1 as 9.
wxString spinText(const wxSpinCtrl* spin, int offset = 0) {
    return orvel::midi::configIntText(spin->GetValue() + offset);
}
// The file gets the selected index rather than the item's wording, so the language of the page
// does not matter. With nothing selected the index is wxNOT_FOUND, which is -1.
wxString choiceText(const wxChoice* choice) { return orvel::midi::configIntText(choice->GetSelection()); }
wxString checkText(const wxCheckBox* box) { return orvel::midi::configBoolText(box->GetValue()); }
wxString tempoText(const wxSpinCtrlDouble* spin) { return orvel::midi::configFloatText(spin->GetValue()); }

// An imported name as the selectors list it: what the record now holds (a
// longer name is cut to the field), without the padding, as a typed name.
wxString shownName(const wxString& stored) { return wxString(stored).Trim(true); }

}  // namespace

// ---- Asking for files ----

std::optional<ConfigData> GandrelMain::ReadConfigImport(ConfigKind kind, wxComboBox* selector, int& destination) {
    // The file is chosen, read and parsed before the user is asked where it should go, so a
    // damaged file does not get as far as that question. `destination` may also be set when the
    // result is empty (a cancelled choice leaves a negative number in it), so callers look at it
    // only once they hold data.
    const orvel::midi::ConfigKindTexts& texts = orvel::midi::configKindTexts(kind);
    const wxString path = orvel::prompter().openFile(texts.importMessage, wxGetCwd(), wxString(), texts.wildcard, 0);
    if (path.empty()) {
        return std::nullopt;
    }
    // A name without an extension is turned down before the file is opened.
    if (wxFileName(path).GetExt().empty()) {
        orvel::prompter().message(texts.invalidFile, orvel::midi::kConfigFileErrorCaption, wxOK | wxCENTRE);
        return std::nullopt;
    }
    std::string text;
    switch (orvel::readXmlFileText(std::filesystem::path(path.utf8_string()), text)) {
        case orvel::XmlFileStatus::ok:
            break;
        case orvel::XmlFileStatus::cannotOpen:
            return std::nullopt;
        case orvel::XmlFileStatus::unreadable:
            orvel::prompter().message(texts.invalidFile, orvel::midi::kConfigFileErrorCaption, wxOK | wxCENTRE);
            return std::nullopt;
    }
    orvel::midi::ConfigFile file = orvel::midi::readConfigFile(kind, text);
    if (file.status == ConfigReadStatus::notAFile) {
        // Not one of ours, or damaged: say so rather than change anything.
        orvel::prompter().message(texts.invalidFile, orvel::midi::kConfigFileErrorCaption, wxOK | wxCENTRE);
        return std::nullopt;
    }
    if (file.status == ConfigReadStatus::noDocument) {
        return std::nullopt;
    }
    // The choices are the selector's own items in their own order, so the index that comes back is
    // the slot number: picking the fourth line gives 3.
    destination =
        orvel::prompter().singleChoice(texts.destinationMessage, texts.destinationCaption, selector->GetStrings(), 0);
    // The range check keeps a cancelled or out-of-range answer from becoming a slot number. The
    // status is compared again here because the two tests above let through whatever is neither
    // notAFile nor noDocument, and data is handed on for ok alone.
    if (destination < 0 || static_cast<unsigned>(destination) >= selector->GetCount() ||
        file.status != ConfigReadStatus::ok) {
        return std::nullopt;
    }
    return std::move(file.data);
}

wxString GandrelMain::AskConfigExportPath(ConfigKind kind) {
    const orvel::midi::ConfigKindTexts& texts = orvel::midi::configKindTexts(kind);
    const wxString path = orvel::prompter().saveFile(texts.exportMessage, wxGetCwd(), wxString(), texts.wildcard,
                                                     orvel::kFileOverwritePrompt);
    // The chosen path is completed with the kind's extension under the same overwrite flag. The
    // exporters take an empty result as "write nothing".
    return orvel::completeSavePath(path, texts.extension, texts.exportMessage, orvel::kFileOverwritePrompt);
}

// Returns nothing: a failed write is reported here, with the text writeFileAtomically left in
// `error`, and the exporters end without learning of it.
void GandrelMain::WriteConfigFile(ConfigKind kind, const wxString& path,
                                  const std::vector<orvel::midi::ConfigValue>& values) {
    wxString error;
    if (!orvel::writeFileAtomically(std::filesystem::path(path.utf8_string()),
                                    orvel::midi::printConfigFile(kind, values), &error)) {
        orvel::prompter().message(error, orvel::midi::kConfigFileErrorCaption, wxOK | wxCENTRE);
    }
}

// ---- Scenes ----

void GandrelMain::OnImportSceneClicked(wxCommandEvent& event) {
    event.Skip();
    int destination = -1;
    // No member has changed up to this point, so a cancelled or rejected import leaves the page
    // and its record as they were.
    const std::optional<ConfigData> data = ReadConfigImport(ConfigKind::scene, m_scene_select, destination);
    if (!data) {
        return;
    }
    // The copy becomes the destination's record: the file's values over the
    // fields of the scene shown before.
    m_currentScene = destination;
    m_sceneHeld = destination;
    // The record still carries the number of the scene shown before. It has to name the
    // destination before WriteScene runs, or the imported values would go with the old number.
    m_sceneRecord.number = static_cast<std::uint8_t>(destination);
    orvel::midi::applySceneConfig(*data, m_sceneRecord);
    const auto item = static_cast<unsigned>(destination);
    // Scene names stand in two lists, the scene selector and the set list page's item choice. Both
    // are renamed together so that they agree.
    m_scene_select->SetString(item, shownName(m_sceneRecord.nameText()));
    m_list_value_name->SetString(item, shownName(m_sceneRecord.nameText()));
    // The write comes before the read: in the other order the read would replace the imported
    // record with what the slot held until now.
    WriteScene();
    ReadScene(destination);
    m_scene_select->SetSelection(destination);
    UpdatePageStates();
}

void GandrelMain::OnExportSceneClicked(wxCommandEvent& event) {
    event.Skip();
    const wxString path = AskConfigExportPath(ConfigKind::scene);
    if (path.empty()) {
        return;
    }
    // The values come from the controls and not from m_sceneRecord, so a name that is typed but
    // not yet entered is exported too. Their order is the one namedValues pairs with the scene's
    // value names.
    WriteConfigFile(
        ConfigKind::scene, path,
        namedValues(ConfigKind::scene, m_scene_select->GetValue(),
                    {spinText(m_scene_exp_cc), spinText(m_scene_exp_min), spinText(m_scene_exp_max),
                     choiceText(m_scene_message_type), choiceText(m_scene_macro_id), choiceText(m_scene_midi_channel),
                     tempoText(m_scene_tempo), checkText(m_scene_clock_enable)}));
}

// ---- Set lists ----

void GandrelMain::OnImportListClicked(wxCommandEvent& event) {
    event.Skip();
    int destination = -1;
    const std::optional<ConfigData> data = ReadConfigImport(ConfigKind::setList, m_list_select, destination);
    if (!data) {
        return;
    }
    m_currentSetList = destination;
    m_setListHeld = destination;
    m_setListRecord.number = static_cast<std::uint8_t>(destination);
    // A set list is a record and its entries. Both are filled here, and the list box is redrawn
    // from m_listEntries before the write.
    orvel::midi::applySetListConfig(*data, m_setListRecord, m_listEntries);
    m_list_select->SetString(static_cast<unsigned>(destination), shownName(m_setListRecord.nameText()));
    RefreshSetListBox();
    WriteSetList();
    ReadSetList(destination);
    m_list_select->SetSelection(destination);
    UpdatePageStates();
}

void GandrelMain::OnExportListClicked(wxCommandEvent& event) {
    event.Skip();
    const wxString path = AskConfigExportPath(ConfigKind::setList);
    if (path.empty()) {
        return;
    }
    // All entries travel as one text under a single value name.
    WriteConfigFile(
        ConfigKind::setList, path,
        namedValues(ConfigKind::setList, m_list_select->GetValue(), {orvel::midi::configEntriesText(m_listEntries)}));
}

// ---- Macros ----

void GandrelMain::OnImportMacroClicked(wxCommandEvent& event) {
    event.Skip();
    int destination = -1;
    const std::optional<ConfigData> data = ReadConfigImport(ConfigKind::macro, m_macro_select, destination);
    if (!data) {
        return;
    }
    m_currentMacro = destination;
    m_macroHeld = destination;
    m_macroRecord.number = static_cast<std::uint8_t>(destination);
    // A false result does not end the import. The user is told about the limit, and whatever
    // applyMacroConfig left in the record and the messages is still written to the slot.
    const bool fits = orvel::midi::applyMacroConfig(*data, m_macroRecord, m_macroMessages);
    const auto item = static_cast<unsigned>(destination);
    for (wxItemContainer* list : MacroLists()) {
        list->SetString(item, shownName(m_macroRecord.nameText()));
    }
    if (!fits) {
        orvel::prompter().message(orvel::midi::kMacroLimitText, orvel::midi::kMacroLimitCaption, wxOK | wxCENTRE);
    }
    RefreshMacroMessages();
    WriteMacro();
    ReadMacro(destination);
    m_macro_select->SetSelection(destination);
    UpdatePageStates();
}

void GandrelMain::OnExportMacroClicked(wxCommandEvent& event) {
    event.Skip();
    const wxString path = AskConfigExportPath(ConfigKind::macro);
    if (path.empty()) {
        return;
    }
    std::vector<wxString> messages;
    for (const orvel::midi::MidiMacroMessage& message : m_macroMessages) {
        messages.push_back(wxString::FromUTF8(message.hexText()));
    }
    std::vector<orvel::midi::ConfigValue> values{{orvel::midi::configKindTexts(ConfigKind::macro).nameElement,
                                                  orvel::midi::configNameText(m_macro_select->GetValue())}};
    // namedValues cannot serve here, since it uses up one name per text. A macro repeats its first
    // value name for every message: three messages give the name element and then three values
    // under the same name.
    for (const wxString& message : messages) {
        values.emplace_back(orvel::midi::configValueNames(ConfigKind::macro).front(), message);
    }
    WriteConfigFile(ConfigKind::macro, path, values);
}

// ---- Panels ----

void GandrelMain::OnImportPanelClicked(wxCommandEvent& event) {
    event.Skip();
    int destination = -1;
    const std::optional<ConfigData> data = ReadConfigImport(ConfigKind::panel, m_panel_select, destination);
    if (!data) {
        return;
    }
    m_currentPanel = destination;
    m_panelHeld = destination;
    m_panelRecord.number = static_cast<std::uint8_t>(destination);
    orvel::midi::applyPanelConfig(*data, m_panelRecord);
    m_panel_select->SetString(static_cast<unsigned>(destination), shownName(m_panelRecord.nameText()));
    WritePanel();
    ReadPanel(destination);
    m_panel_select->SetSelection(destination);
    UpdatePageStates();
}

void GandrelMain::OnExportPanelClicked(wxCommandEvent& event) {
    event.Skip();
    const wxString path = AskConfigExportPath(ConfigKind::panel);
    if (path.empty()) {
        return;
    }
    // The list begins with nine panel texts and goes on with eleven for each footswitch, 9 + 4 *
    // 11 = 53 in all. Footswitch 2's name is thus at index 9 + 11 = 20. Adding or moving a text
    // shifts all later ones against the panel's value names.
    std::vector<wxString> texts{
        checkText(m_panel_setup_enable), choiceText(m_panel_setup_id),    spinText(m_panel_exp_cc),
        spinText(m_panel_exp_min),       spinText(m_panel_exp_max),       choiceText(m_panel_midi_channel),
        tempoText(m_panel_tempo),        checkText(m_panel_clock_enable), checkText(m_panel_tap_enable)};
    for (int footswitch = 1; footswitch <= 4; ++footswitch) {
        const FootswitchControls c = FootswitchControlsOf(footswitch);
        // The name as typed; the channel as stored, one below what it shows.
        texts.insert(texts.end(),
                     {c.name->GetValue(), choiceText(c.action), choiceText(c.state), choiceText(c.message),
                      spinText(c.channel, -1), spinText(c.onData0), spinText(c.onData1), spinText(c.offData0),
                      spinText(c.offData1), choiceText(c.macroOn), choiceText(c.macroOff)});
    }
    WriteConfigFile(ConfigKind::panel, path, namedValues(ConfigKind::panel, m_panel_select->GetValue(), texts));
}
