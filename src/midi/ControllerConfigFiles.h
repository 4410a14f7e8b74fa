#pragma once
// The foot controller's configuration files: one scene (".gdsc"), set list
// (".gdlc"), macro (".gdmc") or panel (".gdpc") as a small XML document.
//
//   <gandrel_scene>
//   	<gandrel_scene_data>
//   		<scene_name>Intro</scene_name>
//   		<scene_exp_cc>11</scene_exp_cc>
//   		...
//   	</gandrel_scene_data>
//   	<gandrel_scene_notes> </gandrel_scene_notes>
//   </gandrel_scene>
//
// Export writes the values the editor's page shows, as text, in a fixed
// order; import takes the data element's first child as the name, whatever
// it is called, and looks every other value up by its element name. Files
// come from anywhere: reading is guarded (size, nesting, parse errors), a
// value that is missing or not a number leaves its field as it was, a set
// list takes at most 90 entries and a macro at most 49 bytes of messages.

#include "midi/ControllerRecords.h"
#include "midi/MidiMacroMessage.h"

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel::midi {

enum class ConfigKind { scene, setList, macro, panel };

// What the editor shows and asks about one kind of file.
struct ConfigKindTexts {
    const char* documentElement;     // "gandrel_scene"
    const char* dataElement;         // "gandrel_scene_data"
    const char* notesElement;        // "gandrel_scene_notes"
    const char* extension;           // ".gdsc"
    const char* wildcard;            // "Gandrel Scene Configurations (*.gdsc)|*.gdsc"
    const char* importMessage;       // "Import Scene from File..."
    const char* exportMessage;       // "Export Scene to File..."
    const char* invalidFile;         // "Please Select a valid Scene file!"
    const char* destinationMessage;  // "Please select a location for this imported Scene..."
    const char* destinationCaption;  // "Scene Import"
    int nameWidth;                   // characters of the name: 32, or 10 for macros
    const char* nameElement;         // "scene_name": the data element's first child on export
};
const ConfigKindTexts& configKindTexts(ConfigKind kind);
inline constexpr const char* kConfigFileErrorCaption = "File Error";

// ---- Export ----

// One value element of a file: its element name and its text.
using ConfigValue = std::pair<std::string, wxString>;

// The texts of the value kinds, as export writes them.
wxString configBoolText(bool checked);           // "true" / "false"
wxString configIntText(int value);               // "%d"
wxString configFloatText(double value);          // "%f": 120.000000
wxString configNameText(const wxString& shown);  // trailing white space removed
// A set list's entries: "0, 5, 12"; empty for no entries.
wxString configEntriesText(const std::vector<int>& entries);

// The whole file: the document element with the data element (the values in
// the order given, the name element first) and the notes element, printed
// with tab indents and line feeds, no declaration and no byte-order mark.
std::string printConfigFile(ConfigKind kind, const std::vector<ConfigValue>& values);

// The element names of a kind's values after its name element, in export
// order: 8 for a scene, 9 + 4 x 11 for a panel; for a set list "list_data";
// for a macro "macro_data" (once per message).
const std::vector<std::string>& configValueNames(ConfigKind kind);

// ---- Import ----

enum class ConfigReadStatus {
    ok,
    notAFile,    // not well-formed XML, too large or too deeply nested
    noDocument,  // no document element of the kind
    noData,      // the document element has no data element
};

// What a file carries: the text of the data element's first child (the
// name) and every element after it, in document order.
struct ConfigData {
    wxString name;
    std::vector<ConfigValue> values;
    // The text of the first value element of that name; nothing when the
    // file has none.
    std::optional<wxString> find(std::string_view element) const;
};

struct ConfigFile {
    ConfigReadStatus status = ConfigReadStatus::notAFile;
    ConfigData data;  // when status is ok
};
// Reads the text of a file of `kind` (UTF-8, a byte-order mark before the
// first tag skipped). The status names the first thing missing: a file with
// its document element but no data element is noData, which the editor
// finds out only after it asked for the destination, as a file without the
// element would have told it then.
ConfigFile readConfigFile(ConfigKind kind, std::string_view text);

// The value kinds import reads. Each leaves its field as it was when the
// text is not a value of its kind.
// A decimal integer, its low eight bits ("300" 44, "-1" 255).
std::optional<std::uint8_t> configByte(const wxString& text);
// Exactly "true" is 1; every other text 0.
std::uint8_t configBool(const wxString& text);
// A finite decimal number.
std::optional<float> configFloat(const wxString& text);

// Stores the file's values into a working copy: its name (cut to the
// kind's width, blank padded) and every value element the kind's table
// names; fields no element carries keep what the copy held.
void applySceneConfig(const ConfigData& data, SceneRecord& scene);
void applyPanelConfig(const ConfigData& data, PanelRecord& panel);
// The entry list from "list_data": each piece between commas as a decimal
// number (0 when it is none), at most 90 of them; the record's entry bytes
// are cleared first and hold the entries' low bytes, entryCount their count.
void applySetListConfig(const ConfigData& data, SetListRecord& list, std::vector<int>& entries);
// The messages from every "macro_data", in order: each text's bytes made
// into one message; one that is not valid (or a System Exclusive message
// that does not end at its first F7) is skipped. The first message that
// would take the macro to 50 bytes or more ends the reading: false then.
bool applyMacroConfig(const ConfigData& data, MacroRecord& macro, std::vector<MidiMacroMessage>& messages);

}  // namespace orvel::midi
