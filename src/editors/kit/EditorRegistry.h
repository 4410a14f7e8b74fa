#pragma once
// Which editor opens for which model: one row per model range with the
// editor's class name, window id, the firmware it needs, the events the main
// window follows and the message that refuses an older pedal. Each editor
// family registers how its classes are made; a class nobody registered is
// made from its class name when the toolkit knows it, otherwise no editor
// opens (and no message is shown).
//
// GUI thread only.

#include <wx/string.h>
#include <wx/window.h>

#include <rapidxml.hpp>

#include <functional>
#include <vector>

class wxtyEditorBase;
class wxtyUsbDevice;

namespace orvel {

// The editor events the main window binds for an editor's window id.
enum EditorEvent : unsigned {
    kEditorEditedEvent = 1,         // wxEVT_EDITOR_PRESET_EDITED
    kEditorCurrentPresetEvent = 2,  // wxEVT_EDITOR_CURRENT_PRESET
    kEditorHubPedalEvent = 4,       // wxEVT_EDITOR_HUB_PEDAL_CHANGED
};

// What an editor's constructor takes besides (parent, id, position, size,
// style, device).
enum class EditorArgument { none, model, firmware };

// Which device an editor row is for.
enum class EditorReach {
    any,       // the pedal itself, behind the hub or offline
    direct,    // the pedal itself, or offline
    behindHub  // the pedal behind the hub
};

struct EditorRow {
    int firstModel;
    int lastModel;
    const char* className;
    int windowId;            // wxID_ANY: the toolkit picks one
    double minimumFirmware;  // 0: none
    unsigned events;         // EditorEvent bits
    // The refusal below the minimum firmware; models 240-246 put "Please
    // update your " and the device's name before it.
    const char* refusal;
    bool refusalNamesDevice;
    bool bindEventsBeforeCreating;
    EditorArgument argument;
    EditorReach reach;
};

// What an editor is made with.
struct EditorCreation {
    wxWindow* parent = nullptr;
    wxWindowID id = wxID_ANY;
    wxtyUsbDevice* device = nullptr;
    int model = 0;
    // The firmware number the opening was checked with (the constructor
    // argument of the rows that take it).
    double firmware = 0;
    // Not empty for the model-251 pedal behind the hub: its mix knob's caption.
    wxString mixKnobCaption;
};

using EditorFactory = std::function<wxtyEditorBase*(const EditorCreation&)>;

inline constexpr int kHubEditorModel = 164;
inline constexpr int kHubEditorWindowId = 30164;
inline constexpr double kHubEditorMinimumFirmware = 1.17;
inline constexpr const char* kHubEditorClass = "TY164_Hub_Editor";
inline constexpr const char* kUpdateNeededCaption = "Update Needed";
inline constexpr const char* kHubUpdateNeeded =
    "Please update your Hub to Firmware Version 1.17 before using the Hub Editor";

// The row of a model's editor; null for models without one (222, unknown).
const EditorRow* editorRowFor(int model, bool behindHub);
// The whole table, in order.
const std::vector<EditorRow>& editorRows();

// The refusal text of a row for a device (its name goes into the 240-246 texts).
wxString editorRefusalText(const EditorRow& row, const wxString& deviceName);
// The firmware check: 0 (not known) passes every check, so does the minimum
// or more; no minimum (0) lets everything pass.
bool firmwareAllows(double firmware, double minimum);
bool firmwareAllowsEditor(const EditorRow& row, double firmware);

// The notebook tab title: the model's name, " (Hub)" or its category, then
// " - Offline". Empty for a model without a name.
wxString editorTitleForModel(int model, bool hub, bool offline);

// A hub port's firmware text ("fw 1.17") as a number; 0 when it does not parse.
double portFirmwareNumber(const wxString& text);

// The class whose editors take presets of a model (the hub editor's for 164,
// the Hollet editor's for models of no other class).
const char* compatibleEditorClass(int model);
// Whether a page is an editor of that class (or derived from it), or was made
// as that class by a registered factory.
bool isEditorOfClass(const wxWindow* page, const wxString& className);
// Whether a page is the hub's scene editor.
inline bool isHubEditorPage(const wxWindow* page) { return isEditorOfClass(page, kHubEditorClass); }

// ---- Making editors ----

// An editor family registers how each of its classes is made; registering a
// class again replaces its factory, an empty factory removes it.
void registerEditorFactory(const wxString& className, EditorFactory factory);
// Makes the row's editor: the registered factory, else the toolkit's class of
// that name created and given the device; null when neither exists.
wxtyEditorBase* createEditor(const EditorRow& row, const EditorCreation& creation);
// Makes the hub editor the same way.
wxtyEditorBase* createHubEditor(const EditorCreation& creation);

// ---- Operations some editor classes add ----

// Makes the editor read all of its data from the device again (the foot
// controller's editor after its settings dialog). False when the editor's
// class registered none.
using EditorFullRead = std::function<void(wxtyEditorBase&)>;
void registerEditorFullRead(const wxString& className, EditorFullRead read);
bool runEditorFullRead(wxtyEditorBase& editor);

// Loads a model-248 preset into a model-249 editor (the synth editor takes
// the filter pedal's presets). False when no editor registered it.
using LorivanPresetImport = std::function<void(wxtyEditorBase&, rapidxml::xml_node<>*)>;
void registerLorivanPresetImport(LorivanPresetImport import);
bool importLorivanPreset(wxtyEditorBase& editor, rapidxml::xml_node<>* preset);

}  // namespace orvel
