// The foot controller's configuration files: export against hand-written
// golden files, and import of files from anywhere — a name element of any
// name, values in any order, values that are not numbers, too many set-list
// entries and macros that would outgrow their 49 bytes.

#include "midi/ControllerConfigFiles.h"

#include "formats/XmlTextDocument.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orvel::midi {
namespace {

// Opened in binary mode so that line endings arrive unchanged, since the export tests compare byte
// for byte. The expectation is not fatal: if a file cannot be opened, the failure is recorded with
// its name and the caller goes on with an empty string.
std::string fixture(const char* name) {
    std::ifstream in(std::string(ORVEL_MIDI_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The values of a kind in export order, from their texts in that order.
std::vector<ConfigValue> exported(ConfigKind kind, const wxString& name, const std::vector<wxString>& texts) {
    const auto& names = configValueNames(kind);
    // The texts are paired with the element names by position alone. A wrong count is reported
    // here, and the loop below stops at the shorter of the two, so a mismatch never indexes past
    // either vector.
    EXPECT_EQ(names.size(), texts.size());
    // The name element goes first because the reader takes the first child as the name.
    // configNameText drops the padding that nameText() carries.
    std::vector<ConfigValue> values{{configKindTexts(kind).nameElement, configNameText(name)}};
    for (std::size_t i = 0; i < names.size() && i < texts.size(); ++i) values.emplace_back(names[i], texts[i]);
    return values;
}

// What the scene page exports for a scene.
std::vector<ConfigValue> sceneValues(const SceneRecord& s) {
    // The order must be that of configValueNames(ConfigKind::scene). Two texts swapped here would
    // keep the count at eight and pass the size check, yet land in each other's elements.
    return exported(ConfigKind::scene, s.nameText(),
                    {configIntText(s.expressionCc), configIntText(s.expressionMin), configIntText(s.expressionMax),
                     configIntText(s.messageType), configIntText(s.macroId), configIntText(s.midiChannel),
                     configFloatText(s.tempo), configBoolText(s.clockEnable != 0)});
}

std::vector<ConfigValue> panelValues(const PanelRecord& p) {
    // The nine values of the panel itself come before the first footswitch, which is why
    // footswitch_1_name has index 9 in the list of value names.
    std::vector<wxString> texts{configBoolText(p.setupMacroEnable != 0),
                                configIntText(p.setupMacroId),
                                configIntText(p.expressionCc),
                                configIntText(p.expressionMin),
                                configIntText(p.expressionMax),
                                configIntText(p.midiChannel),
                                configFloatText(p.tempo),
                                configBoolText(p.clockEnable != 0),
                                configBoolText(p.tapTempoEnable != 0)};
    // Each footswitch adds eleven texts, so four of them make 9 + 4 * 11 = 53, the number of panel
    // value names.
    for (const FootswitchRecord& f : p.footswitches) {
        // Footswitch names go out as they are, padding and all.
        texts.insert(texts.end(), {f.nameText(), configIntText(f.action), configIntText(f.defaultState),
                                   configIntText(f.messageType), configIntText(f.midiChannel), configIntText(f.onData0),
                                   configIntText(f.onData1), configIntText(f.offData0), configIntText(f.offData1),
                                   configIntText(f.macroOn), configIntText(f.macroOff)});
    }
    return exported(ConfigKind::panel, p.nameText(), texts);
}

// The values the golden files hold.
SceneRecord goldenScene() {
    SceneRecord s;
    // The ampersand and the angle brackets cannot stand as they are in XML text, so this name
    // makes the golden file cover escaping on export and its reversal on import.
    s.setName("Fuzz & <Wah>");
    s.expressionCc = 11;
    s.expressionMin = 0;
    s.expressionMax = 127;
    s.messageType = 2;
    s.macroId = 5;
    s.midiChannel = SceneRecord::kUseDefaultChannel;
    s.tempo = 120.0f;
    s.clockEnable = 1;
    return s;
}

// The footswitch numbers are derived from n so that a mix-up of fields shows. For n = 2 they are
// 1, 0, 5, 13, 20, 21, 22, 23, 2 and 6 in the order set below, with no value used twice.
PanelRecord goldenPanel() {
    PanelRecord p;
    p.setName("Live 'A' \"B\"");
    p.setupMacroEnable = 1;
    p.setupMacroId = 3;
    p.expressionCc = 7;
    p.expressionMin = 10;
    p.expressionMax = 120;
    p.midiChannel = 16;
    // A binary float holds 98.5 exactly and six decimals print it in full, so the record read back
    // can be compared with plain equality.
    p.tempo = 98.5f;
    p.clockEnable = 0;
    p.tapTempoEnable = 1;
    for (int n = 1; n <= 4; ++n) {
        FootswitchRecord& f = p.footswitches[static_cast<std::size_t>(n - 1)];
        f.setName(wxString::Format("FS%d", n));
        f.action = static_cast<std::uint8_t>(n - 1);
        f.defaultState = static_cast<std::uint8_t>(n % 2);
        f.messageType = static_cast<std::uint8_t>(n + 3);
        f.midiChannel = static_cast<std::uint8_t>(n + 11);
        f.onData0 = static_cast<std::uint8_t>(n * 10);
        f.onData1 = static_cast<std::uint8_t>(n * 10 + 1);
        f.offData0 = static_cast<std::uint8_t>(n * 10 + 2);
        f.offData1 = static_cast<std::uint8_t>(n * 10 + 3);
        f.macroOn = static_cast<std::uint8_t>(n);
        f.macroOff = static_cast<std::uint8_t>(n + 4);
    }
    return p;
}

// The four messages differ in shape: two data bytes, one data byte, a System Exclusive given as
// its whole byte sequence, and a status byte alone.
std::vector<MidiMacroMessage> goldenMacro() {
    return {MidiMacroMessage(kControlChange, 1, 7, 100), MidiMacroMessage(kProgramChange, 0, 0x2A),
            MidiMacroMessage(kSystemExclusive, {0xF0, 0x43, 0x10, 0x7F, 0xF7}), MidiMacroMessage(kStart)};
}

// A file of `kind` whose data element holds these elements, name first.
std::string fileWith(ConfigKind kind, const std::vector<ConfigValue>& elements) {
    return printConfigFile(kind, elements);
}

// Values pass through the printer and the reader before a test applies them, so the apply
// functions see what a file would give them. The first element turns into data.name and is not
// among data.values. A failed read is reported, but its data is still returned.
ConfigData dataOf(ConfigKind kind, const std::vector<ConfigValue>& elements) {
    ConfigFile file = readConfigFile(kind, fileWith(kind, elements));
    EXPECT_EQ(file.status, ConfigReadStatus::ok);
    return file.data;
}

// Messages are compared by the bytes they encode to, and a failing expectation then prints those
// bytes.
std::vector<std::vector<std::uint8_t>> encoded(const std::vector<MidiMacroMessage>& messages) {
    std::vector<std::vector<std::uint8_t>> bytes;
    for (const MidiMacroMessage& m : messages) bytes.push_back(m.encode());
    return bytes;
}

// ---- Export ----

// The printer ends the document with an empty line after its last element.
TEST(ControllerConfigExport, MatchesTheGoldenFilesByteForByte) {
    EXPECT_EQ(printConfigFile(ConfigKind::scene, sceneValues(goldenScene())), fixture("scene.gdsc"));
    EXPECT_EQ(printConfigFile(ConfigKind::panel, panelValues(goldenPanel())), fixture("panel.gdpc"));

    // Only the name comes from the record. The entries are passed as a list of integers, and the
    // 32-character name is trimmed to "Encore" before it is printed.
    SetListRecord list;
    list.setName("Encore");
    EXPECT_EQ(printConfigFile(ConfigKind::setList, {{"list_name", configNameText(list.nameText())},
                                                    {"list_data", configEntriesText({0, 5, 12, 127})}}),
              fixture("set-list.gdlc"));

    // The literal is already padded to the ten characters of a macro name, as a record would hold
    // it, so the golden file also shows that the padding is not exported.
    std::vector<ConfigValue> macro{{"macro_name", configNameText("Pad On    ")}};
    // Each message becomes an element of its own under the same name, and the order of the
    // elements is the order of the messages.
    for (const MidiMacroMessage& m : goldenMacro()) macro.emplace_back("macro_data", m.hexText());
    EXPECT_EQ(printConfigFile(ConfigKind::macro, macro), fixture("macro.gdmc"));
}

TEST(ControllerConfigExport, AnEmptyValueIsAnEmptyElement) {
    const std::string file = printConfigFile(ConfigKind::setList, {{"list_name", "Empty"}, {"list_data", ""}});
    // The two tabs are the depth of a value: one for the data element inside the document element,
    // one for the value inside the data element.
    EXPECT_NE(file.find("\n\t\t<list_data/>\n"), std::string::npos) << file;
    // An empty element is found and gives an empty string, while a missing one gives nullopt.
    // Importers depend on the difference.
    EXPECT_EQ(readConfigFile(ConfigKind::setList, file).data.find("list_data"), wxString());
}

TEST(ControllerConfigExport, ValueTexts) {
    EXPECT_EQ(configNameText("Intro" + wxString(' ', 27)), "Intro");
    // Blanks and tabs are removed at the end only; leading and inner blanks belong to the name.
    EXPECT_EQ(configNameText("  Two  words \t"), "  Two  words");
    EXPECT_EQ(configNameText(wxString(' ', 32)), "");
    EXPECT_EQ(configEntriesText({0, 5, 12}), "0, 5, 12");
    EXPECT_EQ(configEntriesText({7}), "7");
    EXPECT_EQ(configEntriesText({}), "");
    EXPECT_EQ(configFloatText(120.0), "120.000000");
    EXPECT_EQ(configFloatText(98.25), "98.250000");
    EXPECT_EQ(configFloatText(-0.5), "-0.500000");
    // Floats are written with six decimals, so a value that needs more does not come back exactly.
    // The tempos in the round-trip tests are chosen to fit.
    EXPECT_EQ(configFloatText(1.0 / 3.0), "0.333333");
    EXPECT_EQ(configIntText(-1), "-1");
}

TEST(ControllerConfigExport, ValueNamesFollowTheElementOrder) {
    EXPECT_EQ(configValueNames(ConfigKind::scene).size(), 8u);
    // With its name element, a panel file holds 54 values.
    ASSERT_EQ(configValueNames(ConfigKind::panel).size(), 53u);
    // The index counts from zero while the number in the element name counts from one.
    EXPECT_EQ(configValueNames(ConfigKind::panel)[9], "footswitch_1_name");
    EXPECT_EQ(configValueNames(ConfigKind::panel).back(), "footswitch_4_macro_off");
    EXPECT_EQ(configValueNames(ConfigKind::setList), std::vector<std::string>{"list_data"});
    EXPECT_EQ(configValueNames(ConfigKind::macro), std::vector<std::string>{"macro_data"});
}

// ---- Reading ----

struct ReadCase {
    const char* what;
    std::string text;
    ConfigReadStatus status;
};

// The chain of <n> elements sits inside the document and data elements, so its deepest element is
// at level depth + 2, counting the document element as level one. A depth of kMaxXmlNesting - 3
// therefore ends one level below the cap. The name comes first so that the chain is not taken for
// it.
std::string deeplyNested(int depth) {
    std::string inner;
    for (int i = 0; i < depth; ++i) inner = "<n>" + inner + "</n>";
    return "<gandrel_scene><gandrel_scene_data><scene_name>x</scene_name>" + inner +
           "</gandrel_scene_data></gandrel_scene>";
}

// The checks build on each other: the text must parse as XML within the size and nesting caps,
// then the outermost element must be that of the kind asked for, then the data element must be its
// direct child. Each status tells at which of these the reading stopped.
TEST(ControllerConfigRead, StatusNamesTheFirstThingMissing) {
    const std::string scene = fixture("scene.gdsc");
    std::string oversized = scene;
    // Blanks after the last tag leave the XML well formed, so only the size can cause the
    // rejection. The sum is unsigned and needs a fixture no longer than the cap plus one byte.
    oversized.append(kMaxXmlTextBytes + 1 - scene.size(), ' ');
    const std::vector<ReadCase> cases{
        {"the golden file", scene, ConfigReadStatus::ok},
        {"a byte-order mark before the first tag", "\xEF\xBB\xBF" + scene, ConfigReadStatus::ok},
        {"an element left open", "<gandrel_scene><gandrel_scene_data></gandrel_scene>", ConfigReadStatus::notAFile},
        {"plain text", "scene_name=Intro", ConfigReadStatus::notAFile},
        {"one byte over the size cap", oversized, ConfigReadStatus::notAFile},
        {"nested past the cap", deeplyNested(kMaxXmlNesting + 1), ConfigReadStatus::notAFile},
        {"nested within the cap", deeplyNested(kMaxXmlNesting - 3), ConfigReadStatus::ok},
        {"another kind's file", fixture("set-list.gdlc"), ConfigReadStatus::noDocument},
        {"the document element one level down", "<x>" + scene + "</x>", ConfigReadStatus::noDocument},
        {"no data element", "<gandrel_scene><gandrel_scene_notes> </gandrel_scene_notes></gandrel_scene>",
         ConfigReadStatus::noData},
        {"the data element one level down",
         "<gandrel_scene><x><gandrel_scene_data><scene_name>a</scene_name></gandrel_scene_data></x></gandrel_scene>",
         ConfigReadStatus::noData},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(readConfigFile(ConfigKind::scene, c.text).status, c.status) << c.what;
    }
}

TEST(ControllerConfigRead, TheFirstChildIsTheNameWhateverItIsCalled) {
    const ConfigFile file = readConfigFile(ConfigKind::scene,
                                           "<gandrel_scene><gandrel_scene_data>"
                                           "<title>Caf\xC3\xA9 &amp; Bar</title>"
                                           "<scene_tempo>90.5</scene_tempo>"
                                           "<!-- a comment is no element -->"
                                           "<scene_name>Not the name</scene_name>"
                                           "<scene_exp_cc>4</scene_exp_cc>"
                                           "<scene_exp_cc>5</scene_exp_cc>"
                                           "</gandrel_scene_data></gandrel_scene>");
    ASSERT_EQ(file.status, ConfigReadStatus::ok);
    EXPECT_EQ(file.data.name, wxString::FromUTF8("Caf\xC3\xA9 & Bar"));
    // Elements after the first are kept in file order with duplicates, and the comment is left
    // out. The scene_name here is an ordinary value because <title> has already been taken as the
    // name.
    const std::vector<ConfigValue> values{
        {"scene_tempo", "90.5"}, {"scene_name", "Not the name"}, {"scene_exp_cc", "4"}, {"scene_exp_cc", "5"}};
    EXPECT_EQ(file.data.values, values);
    // With duplicates, find gives the first: 4, not 5.
    EXPECT_EQ(file.data.find("scene_exp_cc"), wxString("4"));
    EXPECT_EQ(file.data.find("scene_exp_min"), std::nullopt);
}

TEST(ControllerConfigRead, TheGoldenFilesReadBackIntoTheirRecords) {
    SceneRecord scene;
    applySceneConfig(readConfigFile(ConfigKind::scene, fixture("scene.gdsc")).data, scene);
    EXPECT_EQ(scene, goldenScene());

    PanelRecord panel;
    applyPanelConfig(readConfigFile(ConfigKind::panel, fixture("panel.gdpc")).data, panel);
    EXPECT_EQ(panel, goldenPanel());

    SetListRecord list;
    std::vector<int> entries;
    applySetListConfig(readConfigFile(ConfigKind::setList, fixture("set-list.gdlc")).data, list, entries);
    EXPECT_EQ(entries, (std::vector<int>{0, 5, 12, 127}));
    // Import pads the name again to the full width: 6 characters and 26 blanks make 32.
    EXPECT_EQ(list.nameText(), "Encore" + wxString(' ', 26));

    MacroRecord macro;
    std::vector<MidiMacroMessage> messages;
    EXPECT_TRUE(applyMacroConfig(readConfigFile(ConfigKind::macro, fixture("macro.gdmc")).data, macro, messages));
    EXPECT_EQ(encoded(messages), encoded(goldenMacro()));
    EXPECT_EQ(macro.nameText(), "Pad On    ");
}

TEST(ControllerConfigRead, RecordsSurviveTheRoundTripAtTheEdgesOfTheirFields) {
    SceneRecord scene;
    // This name fills its field completely, so there is no padding to remove on export or to
    // restore on import.
    scene.setName("A name of exactly 32 characters!");
    // The text "-1" is read through its low eight bits, 255, and must end up in the field as the
    // same value that is assigned here.
    scene.expressionCc = -1;
    scene.expressionMin = 255;
    scene.expressionMax = 128;
    scene.messageType = 1;
    scene.macroId = 99;
    scene.midiChannel = 15;
    scene.tempo = 300.25f;
    scene.clockEnable = 0;
    SceneRecord sceneBack;
    // Set to the opposite of the exported value, so the comparison fails unless "false" is really
    // read and clears the field.
    sceneBack.clockEnable = 1;
    applySceneConfig(dataOf(ConfigKind::scene, sceneValues(scene)), sceneBack);
    EXPECT_EQ(sceneBack, scene);

    PanelRecord panel = goldenPanel();
    // The literal is split because a hex escape takes every hex digit that follows it: written in
    // one piece, the "be" of "ber" would become part of \x9C.
    panel.setName(
        wxString::FromUTF8("\xC3\x9C"
                           "ber"));
    panel.setupMacroEnable = 0;
    panel.tapTempoEnable = 0;
    panel.clockEnable = 1;
    panel.tempo = 40.0f;
    panel.midiChannel = 0;
    // Three characters fill a footswitch name, and the two leading blanks are part of it. They
    // must survive both export and import.
    panel.footswitches[0].setName("  a");
    panel.footswitches[1].midiChannel = 0;
    panel.footswitches[2].onData1 = 255;
    PanelRecord panelBack;
    applyPanelConfig(dataOf(ConfigKind::panel, panelValues(panel)), panelBack);
    EXPECT_EQ(panelBack, panel);
}

TEST(ControllerConfigRead, NamesAreCutToTheirWidthAndPadded) {
    SceneRecord scene;
    applySceneConfig(dataOf(ConfigKind::scene, {{"scene_name", wxString('x', 40)}}), scene);
    EXPECT_EQ(scene.nameText(), wxString('x', 32));

    // Two bytes a character: the field takes the whole characters that fit.
    const wxString accents = wxString::FromUTF8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
    MacroRecord macro;
    std::vector<MidiMacroMessage> messages;
    applyMacroConfig(dataOf(ConfigKind::macro, {{"macro_name", accents}}), macro, messages);
    // Six accented characters take twelve bytes. The ten-byte field holds five of them exactly,
    // which leaves no room for padding.
    EXPECT_EQ(macro.nameText(), accents.Left(5));

    PanelRecord panel;
    applyPanelConfig(dataOf(ConfigKind::panel, {{"panel_name", "P"}, {"footswitch_2_name", "LONG"}}), panel);
    EXPECT_EQ(panel.nameText(), "P" + wxString(' ', 31));
    EXPECT_EQ(panel.footswitches[1].nameText(), "LON");
    // A footswitch with no element in the file stays as it was, even when its neighbour is
    // changed.
    EXPECT_EQ(panel.footswitches[0], FootswitchRecord{});
}

// ---- Values ----

TEST(ControllerConfigValues, ByteBoolAndFloatTexts) {
    struct Case {
        const char* text;
        std::optional<std::uint8_t> byte;
        std::optional<float> real;
    };
    // Whole numbers are reduced to a byte, not rejected: 300 is 256 + 44 and gives 44. The two
    // readers judge a text separately, so "1e3" is a float of 1000 but no byte.
    const std::vector<Case> cases{
        {"0", 0, 0.0f},
        {"127", 127, 127.0f},
        {"300", 44, 300.0f},  // the low eight bits
        {"-1", 255, -1.0f},
        {"+5", 5, 5.0f},
        {" 12\t", 12, 12.0f},                                     // blanks around the number
        {"123456789012345678901234567890", 0xD2, 1.2345679e29f},  // low bits of a number of any length
        {"120.000000", std::nullopt, 120.0f},
        {"98,5", std::nullopt, std::nullopt},  // a decimal comma is no number here
        {"12x", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},  // no float holds it
        {"1e3", std::nullopt, 1000.0f},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(configByte(c.text), c.byte) << '"' << c.text << '"';
        EXPECT_EQ(configFloat(c.text), c.real) << '"' << c.text << '"';
    }
    EXPECT_EQ(configBool("true"), 1);
    // Blanks are accepted around a number but not around a bool: " 12\t" reads as 12, whereas "
    // true" counts as false.
    for (const char* text : {"True", "TRUE", "1", "yes", " true", "false", ""}) {
        EXPECT_EQ(configBool(text), 0) << '"' << text << '"';
    }
}

TEST(ControllerConfigValues, AValueThatIsNoNumberOrMissingKeepsItsField) {
    // The values are nonzero and differ from each other, so a field that was cleared or filled
    // from the wrong element cannot pass for one that was kept.
    SceneRecord start;
    start.expressionCc = 20;
    start.expressionMin = 21;
    start.expressionMax = 22;
    start.messageType = 1;
    start.macroId = 23;
    start.midiChannel = 3;
    start.tempo = 100.0f;
    start.clockEnable = 1;
    struct Case {
        const char* element;
        const char* text;
        void (*expect)(SceneRecord&);  // what changes; nothing for a kept field
    };
    const std::vector<Case> cases{
        {"scene_exp_cc", "300", [](SceneRecord& s) { s.expressionCc = 44; }},
        {"scene_exp_cc", "12x", nullptr},
        {"scene_exp_min", "abc", nullptr},
        {"scene_exp_max", "", nullptr},
        {"scene_message_type", " 2 ", [](SceneRecord& s) { s.messageType = 2; }},
        {"scene_macro_id", "1e999", nullptr},
        {"scene_midi_channel", "-1", [](SceneRecord& s) { s.midiChannel = -1; }},
        {"scene_tempo", "1e999", nullptr},
        {"scene_tempo", "nan", nullptr},
        {"scene_tempo", "98,5", nullptr},
        {"scene_tempo", "98.25", [](SceneRecord& s) { s.tempo = 98.25f; }},
        // A bool is always read: anything but "true" clears it.
        {"scene_clock_enable", "True", [](SceneRecord& s) { s.clockEnable = 0; }},
        {"scene_clock_enable", "true", nullptr},
        // Element names are matched exactly.
        {"Scene_Exp_Cc", "5", nullptr},
        {"scene_expcc", "5", nullptr},
    };
    for (const Case& c : cases) {
        SceneRecord scene = start;
        scene.setName("Old");
        // The file holds the name and one value, so the other fields are also tested as missing.
        // The change from "Old" to "New" proves that the file was applied even where its value is
        // refused.
        applySceneConfig(dataOf(ConfigKind::scene, {{"scene_name", "New"}, {c.element, c.text}}), scene);
        SceneRecord expected = start;
        expected.setName("New");
        if (c.expect) c.expect(expected);
        EXPECT_EQ(scene, expected) << c.element << " = \"" << c.text << '"';
    }
}

TEST(ControllerConfigValues, PanelFieldsAreFoundByTheirOwnElements) {
    PanelRecord panel;
    // Element names number the footswitches from one, the array from zero: footswitch_3 is
    // footswitches[2]. The state "x" is no number and changes nothing, and footswitch_5 matches no
    // field and is ignored.
    applyPanelConfig(dataOf(ConfigKind::panel, {{"panel_name", "P"},
                                                {"footswitch_3_midi_channel", "15"},
                                                {"footswitch_3_macro_off", "9"},
                                                {"panel_tap_enable", "true"},
                                                {"footswitch_2_state", "x"},
                                                {"footswitch_5_action", "2"}}),
                     panel);
    PanelRecord expected;
    expected.setName("P");
    expected.tapTempoEnable = 1;
    // The channel is carried as stored, 0..15, not as shown.
    expected.footswitches[2].midiChannel = 15;
    expected.footswitches[2].macroOff = 9;
    EXPECT_EQ(panel, expected);
}

// ---- Set lists ----

TEST(ControllerConfigSetList, EntriesFromTheListText) {
    std::string ninetyOne;
    // No comma follows the last number, so the text has exactly 91 pieces. The import keeps the
    // first 90 and drops the last.
    for (int i = 1; i <= 91; ++i) ninetyOne += std::to_string(i) + (i < 91 ? ", " : "");
    std::vector<int> first90;
    for (int i = 1; i <= 90; ++i) first90.push_back(i);
    struct Case {
        std::string text;
        std::vector<int> entries;
    };
    const std::vector<Case> cases{
        {"3, 5, 7", {3, 5, 7}},
        {"", {}},
        {"3,,7", {3, 0, 7}},  // an empty piece between commas counts
        {"3, 5,", {3, 5}},    // a comma at the end adds none
        {",", {0}},
        {" 4 ,x, 6", {4, 0, 6}},  // a piece that is no number reads 0
        {"300, -1", {300, -1}},
        {ninetyOne, first90},
    };
    for (const Case& c : cases) {
        SetListRecord list;
        // The record and the vector start with leftovers, so the checks below fail if the import
        // adds to old content or leaves any behind.
        list.entries.fill(0xAA);
        list.entryCount = 90;
        std::vector<int> entries{1, 2, 3};
        applySetListConfig(dataOf(ConfigKind::setList, {{"list_name", "L"}, {"list_data", c.text}}), list, entries);
        EXPECT_EQ(entries, c.entries) << c.text;
        ASSERT_EQ(list.entryCount, c.entries.size()) << c.text;
        for (std::size_t i = 0; i < SetListRecord::kMaxEntries; ++i) {
            // The vector keeps each number whole while the record stores its low eight bits: 300
            // becomes 44 and -1 becomes 255. Slots past the last entry must be zero.
            const int expected = i < c.entries.size() ? c.entries[i] & 0xFF : 0;
            EXPECT_EQ(list.entries[i], expected) << c.text << " at " << i;
        }
    }
}

TEST(ControllerConfigSetList, AFileWithoutListDataEmptiesTheList) {
    SetListRecord list;
    list.entries.fill(7);
    list.entryCount = 12;
    std::vector<int> entries{7, 7};
    // A missing list_data does not keep the old entries, unlike a missing scene or panel value.
    // The similar name list_datum must not be taken for it.
    applySetListConfig(dataOf(ConfigKind::setList, {{"list_name", "Only a name"}, {"list_datum", "1, 2"}}), list,
                       entries);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(list.entryCount, 0);
    EXPECT_EQ(list.entries, decltype(list.entries){});
    EXPECT_EQ(list.nameText().Trim(), "Only a name");
}

// ---- Macros ----

struct MacroCase {
    const char* what;
    std::vector<const char*> data;  // one macro_data each
    // The expected return value of applyMacroConfig: false only where reading stopped for lack of
    // room. Skipped invalid texts still count as complete.
    bool complete;
    std::vector<std::vector<std::uint8_t>> stored;
};

TEST(ControllerConfigMacro, MessagesFromTheMacroData) {
    // 45 bytes, then a SysEx that would make 50: the Start and the Control
    // Change after it would still fit, but reading has ended.
    std::vector<const char*> sixtyBytes(15, "B0, 1, 2");
    // The file adds up to 45 + 5 + 1 + 3 + 6 = 60 bytes, and only the first 45 are kept.
    sixtyBytes.insert(sixtyBytes.end(), {"F0, 1, 2, 3, F7", "FA", "B0, 3, 4", "F0, 1, 2, 3, 4, F7"});
    const std::vector<std::vector<std::uint8_t>> first45(15, {0xB0, 1, 2});
    // Sixteen messages of three bytes and one of a single byte make 16 * 3 + 1 = 49, exactly the
    // limit.
    std::vector<const char*> exactly49(16, "B0, 1, 2");
    exactly49.push_back("FA");
    std::vector<std::vector<std::uint8_t>> stored49(16, {0xB0, 1, 2});
    stored49.push_back({0xFA});

    // Among the skipped texts, "90, 40" lacks its second data byte and "F5" is a status with no
    // defined message. In the pasted pieces 1FF is too large for a data byte and becomes 0, and
    // the fourth piece, 99, is dropped because a Control Change takes two.
    const std::vector<MacroCase> cases{
        {"a 60-byte file: reading stops at the message that would reach 50", sixtyBytes, false, first45},
        {"49 bytes fit", exactly49, true, stored49},
        {"invalid texts are skipped and the next read", {"zz", "", "90, 40", "F5", "C3, 5"}, true, {{0xC3, 5}}},
        {"System Exclusive must end at its first F7",
         {"F0, 01, F7, 02", "F0, 01, 02", "F0, 7E, F7"},
         true,
         {{0xF0, 0x7E, 0xF7}}},
        // Hex pieces as the clipboard reads them; a data byte of 0x80 or more reads 0.
        {"pasted pieces", {" b0 , 7 , 1FF , 99"}, true, {{0xB0, 7, 0}}},
        {"no macro_data", {}, true, {}},
    };
    for (const MacroCase& c : cases) {
        std::vector<ConfigValue> elements{{"macro_name", "Swell"}};
        for (const char* text : c.data) elements.emplace_back("macro_data", text);
        // FA alone would be a valid Start, so it would show up among the messages if the similar
        // element name were accepted.
        elements.emplace_back("macro_datum", "FA");

        MacroRecord macro;
        macro.messageBytes.fill(0x55);
        macro.usedLength = 33;
        const MacroRecord before = macro;
        // The old Stop message must be gone afterwards, even when the file has no macro_data and
        // the result is empty.
        std::vector<MidiMacroMessage> messages{MidiMacroMessage(kStop)};
        EXPECT_EQ(applyMacroConfig(dataOf(ConfigKind::macro, elements), macro, messages), c.complete) << c.what;
        EXPECT_EQ(encoded(messages), c.stored) << c.what;
        // The name is applied in every case, including the one where the messages did not all fit.
        EXPECT_EQ(macro.nameText(), "Swell     ") << c.what;
        // The message area is the caller's to write.
        EXPECT_EQ(macro.messageBytes, before.messageBytes) << c.what;
        EXPECT_EQ(macro.usedLength, before.usedLength) << c.what;
    }
}

// The rule that the first child is the name holds even for an element called macro_data: FB turns
// into the padded name and is lost as a message, which leaves only FA.
TEST(ControllerConfigMacro, AMacroDataFirstIsTheName) {
    MacroRecord macro;
    std::vector<MidiMacroMessage> messages;
    EXPECT_TRUE(applyMacroConfig(
        readConfigFile(ConfigKind::macro,
                       "<gandrel_macro><gandrel_macro_data><macro_data>FB</macro_data><macro_data>FA</macro_data>"
                       "</gandrel_macro_data></gandrel_macro>")
            .data,
        macro, messages));
    EXPECT_EQ(macro.nameText(), "FB        ");
    EXPECT_EQ(encoded(messages), (std::vector<std::vector<std::uint8_t>>{{0xFA}}));
}

}  // namespace
}  // namespace orvel::midi
