/*
 * Turns the editor's values into small XML files for the controller's four kinds of configuration,
 * and reads such files back into records. On export, named texts go through printConfigFile, which
 * builds the tree and returns it as a string. On import, readConfigFile parses the text into a
 * ConfigData of a name and element texts, and the apply function of the kind then stores those
 * into a record the caller owns. The field tables tie element names to record fields and serve
 * both ways, since configValueNames lists the export names from them. A caller checks the read
 * status before applying, because the data is filled in just when it is ok.
 */
#include "midi/ControllerConfigFiles.h"

#include "formats/XmlTextDocument.h"
#include "midi/MacroText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace orvel::midi {

namespace {

// Indexed by the numeric value of ConfigKind, so the rows must stay in the enum's order: scene,
// setList, macro, panel. The number near the end of a row is the width applyName cuts the name to.
const std::array<ConfigKindTexts, 4> kKindTexts{{
    {"gandrel_scene", "gandrel_scene_data", "gandrel_scene_notes", ".gdsc",
     "Gandrel Scene Configurations (*.gdsc)|*.gdsc", "Import Scene from File...", "Export Scene to File...",
     "Please Select a valid Scene file!", "Please select a location for this imported Scene...", "Scene Import", 32,
     "scene_name"},
    {"gandrel_list", "gandrel_list_data", "gandrel_list_notes", ".gdlc", "Gandrel List Configurations (*.gdlc)|*.gdlc",
     "Import List from File...", "Export List to File...", "Please Select a valid List file!",
     "Please select a location for this imported List...", "List Import", 32, "list_name"},
    {"gandrel_macro", "gandrel_macro_data", "gandrel_macro_notes", ".gdmc",
     "Gandrel Macro Configurations (*.gdmc)|*.gdmc", "Import Macro from File...", "Export Macro to File...",
     "Please Select a valid Macro file!", "Please select a location for this imported Macro...", "Macro Import", 10,
     "macro_name"},
    {"gandrel_panel", "gandrel_panel_data", "gandrel_panel_notes", ".gdpc",
     "Gandrel Panel Configurations (*.gdpc)|*.gdpc", "Import Panel from File...", "Export Panel to File...",
     "Please Select a valid Panel file!", "Please select a location for this imported Panel...", "Panel Import", 32,
     "panel_name"},
}};

// Copies the bytes out of the temporary conversion buffer, so callers can hold views into the
// returned string after that buffer is gone.
std::string utf8(const wxString& text) {
    const wxScopedCharBuffer buffer = text.utf8_str();
    return std::string(buffer.data(), buffer.length());
}

wxString fromUtf8(const char* text, std::size_t size) { return wxString::FromUTF8(text, size); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the caller's characters, so those must outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal integer between optional blanks, with an optional sign: its low
// 64 bits, so the low bits of any length of digits come out exact.
std::optional<std::uint64_t> decimalLowBits(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches blank text as well as a lone sign. A blank between sign and digits, as in "- 5",
    // fails in the loop below instead.
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Unsigned arithmetic wraps modulo 2^64, so a long number drops high bits without
        // undefined behaviour and needs no overflow check.
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Negating the unsigned value gives two's complement bits: "-1" becomes all ones, which a
    // caller cuts down to 255 as a byte or to -1 as a 32-bit integer.
    return negative ? 0 - value : value;
}

// A template because the record's byte fields may differ in type; the cast fits the byte to the
// field. Text that is no integer leaves the field untouched.
template <typename Field>
void storeByte(const wxString& text, Field& field) {
    if (const auto value = configByte(text)) field = static_cast<Field>(*value);
}
void storeFloat(const wxString& text, float& field) {
    if (const auto value = configFloat(text)) field = *value;
}

// One value element and how its text goes into a record.
template <typename Record>
struct FieldRule {
    const char* element;
    // A plain function pointer; the table entries are lambdas without captures, which convert to
    // it.
    void (*store)(const wxString& text, Record& record);
};

// The row order is the export order given by configValueNames, while import finds elements by name
// and accepts them in any order. Flags differ from numbers here: a present element with unreadable
// text sets the flag to 0, and just a missing element keeps the old value.
const std::array<FieldRule<SceneRecord>, 8> kSceneFields{{
    {"scene_exp_cc", [](const wxString& t, SceneRecord& r) { storeByte(t, r.expressionCc); }},
    {"scene_exp_min", [](const wxString& t, SceneRecord& r) { storeByte(t, r.expressionMin); }},
    {"scene_exp_max", [](const wxString& t, SceneRecord& r) { storeByte(t, r.expressionMax); }},
    {"scene_message_type", [](const wxString& t, SceneRecord& r) { storeByte(t, r.messageType); }},
    {"scene_macro_id", [](const wxString& t, SceneRecord& r) { storeByte(t, r.macroId); }},
    {"scene_midi_channel", [](const wxString& t, SceneRecord& r) { storeByte(t, r.midiChannel); }},
    {"scene_tempo", [](const wxString& t, SceneRecord& r) { storeFloat(t, r.tempo); }},
    {"scene_clock_enable", [](const wxString& t, SceneRecord& r) { r.clockEnable = configBool(t); }},
}};

const std::array<FieldRule<PanelRecord>, 9> kPanelFields{{
    {"panel_setup_enable", [](const wxString& t, PanelRecord& r) { r.setupMacroEnable = configBool(t); }},
    {"panel_setup_id", [](const wxString& t, PanelRecord& r) { storeByte(t, r.setupMacroId); }},
    {"panel_exp_cc", [](const wxString& t, PanelRecord& r) { storeByte(t, r.expressionCc); }},
    {"panel_exp_min", [](const wxString& t, PanelRecord& r) { storeByte(t, r.expressionMin); }},
    {"panel_exp_max", [](const wxString& t, PanelRecord& r) { storeByte(t, r.expressionMax); }},
    {"panel_midi_channel", [](const wxString& t, PanelRecord& r) { storeByte(t, r.midiChannel); }},
    {"panel_tempo", [](const wxString& t, PanelRecord& r) { storeFloat(t, r.tempo); }},
    {"panel_clock_enable", [](const wxString& t, PanelRecord& r) { r.clockEnable = configBool(t); }},
    {"panel_tap_enable", [](const wxString& t, PanelRecord& r) { r.tapTempoEnable = configBool(t); }},
}};

// A footswitch's elements are "footswitch_N_" and these.
const std::array<FieldRule<FootswitchRecord>, 11> kFootswitchFields{{
    {"name", [](const wxString& t, FootswitchRecord& r) { r.setName(t.Left(FootswitchRecord::kNameWidth)); }},
    {"action", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.action); }},
    {"state", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.defaultState); }},
    {"message_type", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.messageType); }},
    {"midi_channel", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.midiChannel); }},
    {"data_on_0", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.onData0); }},
    {"data_on_1", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.onData1); }},
    {"data_off_0", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.offData0); }},
    {"data_off_1", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.offData1); }},
    {"macro_on", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.macroOn); }},
    {"macro_off", [](const wxString& t, FootswitchRecord& r) { storeByte(t, r.macroOff); }},
}};

// Indexes count from 0 but element names from 1: index 0 with "name" gives "footswitch_1_name".
std::string footswitchElement(std::size_t index, const char* field) {
    return "footswitch_" + std::to_string(index + 1) + "_" + field;
}

// Driven by the table, not by the file, so elements the table doesn't name are ignored, and of two
// elements with the same name the first counts.
template <typename Record, std::size_t N>
void applyFields(const ConfigData& data, const std::array<FieldRule<Record>, N>& rules, Record& record) {
    for (const FieldRule<Record>& rule : rules) {
        if (const auto text = data.find(rule.element)) rule.store(*text, record);
    }
}

// Unlike the value fields, the name is always replaced, even by an empty one when the data element
// has no children.
template <typename Record>
void applyName(const ConfigData& data, ConfigKind kind, Record& record) {
    // The record pads the name's leading characters with blanks.
    record.setName(data.name.Left(static_cast<std::size_t>(configKindTexts(kind).nameWidth)));
}

// The type check passes over nodes that carry the wanted name but are not elements. Null means
// there is no such child.
const rapidxml::xml_node<>* childElement(const rapidxml::xml_node<>& parent, const char* name) {
    for (const rapidxml::xml_node<>* node = parent.first_node(name); node; node = node->next_sibling(name)) {
        if (node->type() == rapidxml::node_element) return node;
    }
    return nullptr;
}

}  // namespace

const ConfigKindTexts& configKindTexts(ConfigKind kind) { return kKindTexts[static_cast<std::size_t>(kind)]; }

// ---- Export ----

wxString configBoolText(bool checked) { return checked ? "true" : "false"; }

wxString configIntText(int value) { return wxString::Format("%d", value); }

wxString configFloatText(double value) {
    // to_chars ignores the locale, so a decimal comma never reaches a file.
    char text[400];
    // The longest finite double has 309 digits before the point; with sign, point and six decimals
    // that is 317 characters, so the buffer holds any finite value.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return wxString::FromAscii(text, static_cast<std::size_t>(result.ptr - text));
}

// Trim changes the string it is called on, hence the copy. Leading blanks stay part of the name.
wxString configNameText(const wxString& shown) {
    wxString name = shown;
    return name.Trim(true);
}

wxString configEntriesText(const std::vector<int>& entries) {
    wxString text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The blank after the comma does no harm on import, where decimalLowBits trims each piece.
        if (i > 0) text += ", ";
        text << entries[i];
    }
    return text;
}

std::string printConfigFile(ConfigKind kind, const std::vector<ConfigValue>& values) {
    const ConfigKindTexts& texts = configKindTexts(kind);
    XmlTextDocument document;
    rapidxml::xml_document<>& xml = document.xml();
    rapidxml::xml_node<>* root = xml.allocate_node(rapidxml::node_element, texts.documentElement);
    xml.append_node(root);
    rapidxml::xml_node<>* data = xml.allocate_node(rapidxml::node_element, texts.dataElement);
    root->append_node(data);
    for (const ConfigValue& value : values) {
        // This string ends with the loop pass, while rapidxml nodes keep pointers to their text
        // and don't copy it. Both name and value therefore go through allocate_string, whose
        // memory belongs to the document and lasts until it is printed. An empty text passes size
        // 0, which rapidxml takes as a request to measure the string, and the result is again
        // empty.
        const std::string text = utf8(value.second);
        data->append_node(xml.allocate_node(rapidxml::node_element, xml.allocate_string(value.first.c_str()),
                                            xml.allocate_string(text.c_str(), text.size()), value.first.size(),
                                            text.size()));
    }
    root->append_node(xml.allocate_node(rapidxml::node_element, texts.notesElement, " "));
    return document.print();
}

const std::vector<std::string>& configValueNames(ConfigKind kind) {
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::array<std::vector<std::string>, 4> names = [] {
        std::array<std::vector<std::string>, 4> all;
        auto& scene = all[static_cast<std::size_t>(ConfigKind::scene)];
        for (const auto& rule : kSceneFields) scene.emplace_back(rule.element);
        all[static_cast<std::size_t>(ConfigKind::setList)] = {"list_data"};
        all[static_cast<std::size_t>(ConfigKind::macro)] = {"macro_data"};
        auto& panel = all[static_cast<std::size_t>(ConfigKind::panel)];
        for (const auto& rule : kPanelFields) panel.emplace_back(rule.element);
        // All fields of one footswitch come before those of the next.
        for (std::size_t i = 0; i < PanelRecord::kFootswitchCount; ++i) {
            for (const auto& rule : kFootswitchFields) panel.push_back(footswitchElement(i, rule.element));
        }
        return all;
    }();
    return names[static_cast<std::size_t>(kind)];
}

// ---- Import ----

std::optional<wxString> ConfigData::find(std::string_view element) const {
    for (const ConfigValue& value : values) {
        if (value.first == element) return value.second;
    }
    return std::nullopt;
}

ConfigFile readConfigFile(ConfigKind kind, std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    ConfigFile file;
    XmlTextDocument document;
    // The status starts as notAFile, so returning here reports the failed parse.
    if (document.parse(text) != XmlReadStatus::ok) return file;

    const ConfigKindTexts& texts = configKindTexts(kind);
    // A well-formed file of another kind ends here too, because its document element has a
    // different name.
    const rapidxml::xml_node<>* root = childElement(document.xml(), texts.documentElement);
    if (!root) {
        file.status = ConfigReadStatus::noDocument;
        return file;
    }
    const rapidxml::xml_node<>* data = childElement(*root, texts.dataElement);
    if (!data) {
        file.status = ConfigReadStatus::noData;
        return file;
    }
    // An empty data element still counts as ok; it yields an empty name and no values.
    file.status = ConfigReadStatus::ok;
    bool first = true;
    for (const rapidxml::xml_node<>* node = data->first_node(); node; node = node->next_sibling()) {
        // Skipped before the first-child test, so a comment or stray text ahead of the name is not
        // taken for it.
        if (node->type() != rapidxml::node_element) continue;
        // The value is copied into a wxString because the nodes die with the local document on
        // return.
        const wxString value = fromUtf8(node->value(), node->value_size());
        if (first) {
            file.data.name = value;
            first = false;
        } else {
            file.data.values.emplace_back(std::string(node->name(), node->name_size()), value);
        }
    }
    return file;
}

std::optional<std::uint8_t> configByte(const wxString& text) {
    const auto value = decimalLowBits(utf8(text));
    if (!value) return std::nullopt;
    return static_cast<std::uint8_t>(*value & 0xFF);
}

// The comparison is exact, with no trimming or case folding: "True" and " true" both give 0.
std::uint8_t configBool(const wxString& text) { return text == "true" ? 1 : 0; }

std::optional<float> configFloat(const wxString& text) {
    const std::string bytes = utf8(text);
    std::string_view number = trimmed(bytes);
    // from_chars takes no plus sign, while a number may carry one.
    if (number.starts_with('+') && number.size() > 1 && number[1] != '-') number.remove_prefix(1);
    float value = 0.0f;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end pointer check refuses trailing text, so "120bpm" and "12,5" are no numbers. An
    // overflow such as "1e99" sets the error code, and the finite check is needed because
    // from_chars accepts "inf" and "nan".
    if (number.empty() || result.ec != std::errc() || result.ptr != number.data() + number.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void applySceneConfig(const ConfigData& data, SceneRecord& scene) {
    applyName(data, ConfigKind::scene, scene);
    applyFields(data, kSceneFields, scene);
}

void applyPanelConfig(const ConfigData& data, PanelRecord& panel) {
    applyName(data, ConfigKind::panel, panel);
    applyFields(data, kPanelFields, panel);
    // Footswitch i takes the elements numbered i + 1, built by the same function that names them
    // for export.
    for (std::size_t i = 0; i < PanelRecord::kFootswitchCount; ++i) {
        for (const auto& rule : kFootswitchFields) {
            if (const auto text = data.find(footswitchElement(i, rule.element))) {
                rule.store(*text, panel.footswitches[i]);
            }
        }
    }
}

void applySetListConfig(const ConfigData& data, SetListRecord& list, std::vector<int>& entries) {
    applyName(data, ConfigKind::setList, list);
    // The old list goes first, so a file without "list_data" doesn't keep the previous entries,
    // unlike a missing scene or panel value.
    entries.clear();
    list.entries.fill(0);
    list.entryCount = 0;
    const std::string text = utf8(data.find("list_data").value_or(wxString()));
    // A piece that is no number keeps its place as 0, so later entries don't shift: "5, x, 12"
    // gives 5, 0, 12.
    for (const std::string& piece : commaPieces(text)) {
        // Tested before adding, so surplus entries are dropped without an error.
        if (entries.size() == SetListRecord::kMaxEntries) break;
        // Like the device's other integers: the low 32 bits of the number.
        entries.push_back(static_cast<int>(static_cast<std::uint32_t>(decimalLowBits(piece).value_or(0))));
    }
    // The caller's vector keeps the full integers, while the record is filled from it in one go
    // after the loop.
    list.storeEntries(entries);
}

// Here the record receives just its name; the messages go back through the vector. On false, the
// name is already changed and the vector holds the messages accepted so far, so the caller must
// not take the result for a complete macro.
bool applyMacroConfig(const ConfigData& data, MacroRecord& macro, std::vector<MidiMacroMessage>& messages) {
    applyName(data, ConfigKind::macro, macro);
    messages.clear();
    // Walks the values directly because find would return just the first "macro_data", and a macro
    // has one for each message.
    for (const ConfigValue& value : data.values) {
        if (value.first != "macro_data") continue;
        const std::vector<std::uint8_t> bytes = pastedBytes(utf8(value.second));
        MidiMacroMessage message = MidiMacroMessage::fromRawBytes(bytes);
        if (message.valid == 0) continue;
        // Bytes after an early F7 would not come back from the device as this message.
        if (message.type == kSystemExclusive && !isFramedSysEx(bytes)) continue;
        // The room is measured against the messages already accepted, before this one joins them.
        // Skipped messages use up none of it.
        if (!macroHasRoomFor(messages, message.byteLength())) return false;
        messages.push_back(std::move(message));
    }
    return true;
}

}  // namespace orvel::midi
