// The foot controller's editor right after it is built: every window in
// creation order with its member, class, id, name, label, requested size,
// style, items, range and value; the sizer tree; the shared identifiers; and
// how the layout behaves when the editor is smaller or larger than it.

#include "GandrelMainBed.h"

#include "support/LayoutCheck.h"

#include <wx/scrolwin.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using orvel::test::ExpectedWindow;

// One expected child of the content panel. The window part goes to checkLayout as a table, while
// member, requested and style are compared child by child in the first test. The defaults matter:
// a null member skips the pointer check, and a style of 0 passes for whatever flags the window
// has.
struct Row {
    ExpectedWindow window;
    wxWindow* member = nullptr;  // null: not held in a member
    wxSize requested = wxDefaultSize;
    long style = 0;
};

// Counts from 0, so the last item carries count - 1: "Scene %03d" with 128 gives "Scene 000" to
// "Scene 127". The format must take exactly one int, and a count of 0 gives an empty list.
std::vector<wxString> numbered(const char* format, int count) {
    std::vector<wxString> items;
    for (int n = 0; n < count; ++n) {
        items.push_back(wxString::Format(format, n));
    }
    return items;
}

// Serves both the scene selector and the set list's item value choice, so the two must offer the
// same 128 texts.
const std::vector<wxString> kScenes = numbered("Scene %03d", 128);
const std::vector<wxString> kLists = numbered("List %d", 64);
const std::vector<wxString> kPanels = numbered("Panel %d", 64);
// 127 items, ending at "Macro 126". The text test looks for "Macro 127" and expects not to find
// it, so a 128th entry fails there as well as in the table.
const std::vector<wxString> kMacros = numbered("Macro %d", 127);
// Channel n sits at index n - 1, so "16" is at 15 and "Use Default" follows at 16, which makes 17
// items. The footswitch channels are spin controls from 1 to 16 and don't use this list.
const std::vector<wxString> kChannels{"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",          "9",
                                      "10", "11", "12", "13", "14", "15", "16", "Use Default"};

// Static texts all carry wxID_STATIC, so the id can't tell them apart: text and position in the
// table do. Pass a member only when the editor keeps a pointer to the label.
Row label(const wxString& text, wxWindow* member = nullptr, wxSize size = wxDefaultSize, long style = 0) {
    Row r;
    r.window.id = wxID_STATIC;
    r.window.className = "wxtyStaticText";
    r.window.name = "staticText";
    r.window.label = text;
    r.member = member;
    r.requested = size;
    r.style = style;
    return r;
}
// The height of -1 leaves it to the toolkit, so only the width of 30 is a fixed request. The text
// is the same for the four sections, and the member tells which one is meant.
Row idLabel(wxWindow* member) { return label("ID", member, wxSize(30, -1), wxALIGN_CENTRE | wxBORDER_THEME); }
// Same expectations as a plain label. The larger font of a title isn't part of the row and is
// checked in the last test.
Row title(const wxString& text) { return label(text); }

// The tooltip is the only text that tells these buttons apart, since they have no label and share
// one name. The size is passed in because Export Scene asks for (-1, 28), leaving its width open,
// while the other seven ask for 30 by 28.
Row bitmapButton(int id, wxWindow* member, wxSize size, const wxString& tip) {
    Row r;
    r.window.id = id;
    r.window.className = "wxBitmapButton";
    r.window.name = "button";
    r.window.toolTip = tip;
    r.member = member;
    r.requested = size;
    r.style = wxBU_AUTODRAW;
    return r;
}
// An editable combo box that starts with nothing chosen. wxTE_PROCESS_ENTER is among the required
// flags because without it the control doesn't report the Enter key as an event of its own.
Row selector(int id, wxWindow* member, int width, const wxString& name, const std::vector<wxString>& items) {
    Row r;
    r.window.id = id;
    r.window.className = "wxComboBox";
    r.window.name = name;
    r.window.items = items;
    r.window.selection = "";
    r.member = member;
    r.requested = wxSize(width, -1);
    r.style = wxCB_DROPDOWN | wxTE_PROCESS_ENTER;
    return r;
}
// Range and value are doubles for the integer control too, so that tempo() can reuse this row for
// the floating-point one. Mind the argument order: here the name comes before the width, in
// selector() after it.
Row spin(int id, wxWindow* member, const wxString& name, int width, double minimum, double maximum, double value) {
    Row r;
    r.window.id = id;
    r.window.className = "wxtySpinCtrl";
    r.window.name = name;
    r.window.range = std::pair{minimum, maximum};
    r.window.value = value;
    r.member = member;
    r.requested = wxSize(width, -1);
    r.style = wxSP_ARROW_KEYS;
    return r;
}
// Starts from a spin row with width 70 and range 10 to 400, then replaces what differs. The class
// and style must be set after the call, because spin() fills in both.
Row tempo(int id, wxWindow* member, const wxString& name, double value) {
    Row r = spin(id, member, name, 70, 10, 400, value);
    r.window.className = "wxtySpinCtrlDouble";
    r.style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER;
    return r;
}
// Starts with no item selected. No style is set, so the mask comparison in the first test demands
// no flag of a choice.
Row choice(int id, wxWindow* member, const wxString& name, int width, const std::vector<wxString>& items) {
    Row r;
    r.window.id = id;
    r.window.className = "wxtyChoice";
    r.window.name = name;
    r.window.items = items;
    r.window.selection = "";
    r.member = member;
    r.requested = wxSize(width, -1);
    return r;
}
// The box starts unticked. The name is a parameter because the scene's clock box goes by
// wxWidgets' default "check", while the panel's boxes have names of their own.
Row check(int id, wxWindow* member, const wxString& name, const wxString& text) {
    Row r;
    r.window.id = id;
    r.window.className = "wxCheckBox";
    r.window.name = name;
    r.window.label = text;
    r.window.value = 0;
    r.member = member;
    return r;
}
Row button(int id, wxWindow* member, const wxString& text) {
    Row r;
    r.window.id = id;
    r.window.className = "wxtyButton";
    r.window.name = "button";
    r.window.label = text;
    r.member = member;
    return r;
}
// The items are set to an empty list on purpose: the box must exist with no entries when the
// editor has just been built.
Row listBox(int id, wxWindow* member, wxSize size) {
    Row r;
    r.window.id = id;
    r.window.className = "wxListBox";
    r.window.name = "listBox";
    r.window.items = std::vector<wxString>{};
    r.member = member;
    r.requested = size;
    r.style = wxLB_SINGLE;
    return r;
}
// The row doesn't state the initial text. The fields start as "SW1" to "SW4", which the text test
// checks.
Row nameField(int id, wxWindow* member, const wxString& name) {
    Row r;
    r.window.id = id;
    r.window.className = "wxtyTextCtrl";
    r.window.name = name;
    r.member = member;
    r.requested = wxSize(40, -1);
    r.style = wxTE_PROCESS_ENTER;
    return r;
}

// The footswitch ids by row (name, action, state, message, channel, on data
// 0 and 1, off data 0 and 1, macro on and off) and footswitch 1 to 4.
const int kFootswitchIds[11][4] = {
    {10045, 10046, 10047, 10048}, {10049, 10050, 10051, 10052}, {10053, 10054, 10055, 10056},
    {10057, 10058, 10059, 10060}, {10061, 10063, 10064, 10062}, {10066, 10067, 10068, 10065},
    {10070, 10071, 10072, 10069}, {10073, 10074, 10075, 10076}, {10074, 10078, 10079, 10080},
    {10081, 10082, 10083, 10084}, {10085, 10086, 10087, 10088},
};

// Builds the rows of footswitch n, counted from 1 to 4; other values would index outside the
// tables. The row number 0 to 10 is the shared key of the ids, members, label members and labels,
// so a new row or a changed order must be made in all of them. Returns 22 rows with labels and 11
// without.
std::vector<Row> footswitchColumn(const GandrelMain& e, int n, bool withLabels) {
    using Members = std::array<wxWindow*, 11>;
    // Footswitch first, then row, the other way round from kFootswitchIds, which is indexed by row
    // first.
    const std::array<Members, 4> members{{
        {e.m_fs1_name, e.m_fs1_action, e.m_fs1_state, e.m_fs1_message, e.m_fs1_channel, e.m_fs1_on_d0, e.m_fs1_on_d1,
         e.m_fs1_off_d0, e.m_fs1_off_d1, e.m_fs1_macro_on, e.m_fs1_macro_off},
        {e.m_fs2_name, e.m_fs2_action, e.m_fs2_state, e.m_fs2_message, e.m_fs2_channel, e.m_fs2_on_d0, e.m_fs2_on_d1,
         e.m_fs2_off_d0, e.m_fs2_off_d1, e.m_fs2_macro_on, e.m_fs2_macro_off},
        {e.m_fs3_name, e.m_fs3_action, e.m_fs3_state, e.m_fs3_message, e.m_fs3_channel, e.m_fs3_on_d0, e.m_fs3_on_d1,
         e.m_fs3_off_d0, e.m_fs3_off_d1, e.m_fs3_macro_on, e.m_fs3_macro_off},
        {e.m_fs4_name, e.m_fs4_action, e.m_fs4_state, e.m_fs4_message, e.m_fs4_channel, e.m_fs4_on_d0, e.m_fs4_on_d1,
         e.m_fs4_off_d0, e.m_fs4_off_d1, e.m_fs4_macro_on, e.m_fs4_macro_off},
    }};
    // Only the four data labels are held in members. The null entries make their labels skip the
    // pointer check and stay out of the member count.
    const std::array<wxWindow*, 11> labelMembers{nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 e.m_fs_on_d0_label,
                                                 e.m_fs_on_d1_label,
                                                 e.m_fs_off_d0_label,
                                                 e.m_fs_off_d1_label,
                                                 nullptr,
                                                 nullptr};
    const char* labels[11] = {"Footswitch Name", "Switch Action", "Default State", "Message Type",
                              "MIDI Channel",    "On Data 0",     "On Data 1",     "Off Data 0",
                              "Off Data 1",      "Macro ON",      "Macro OFF"};
    // For footswitch 2 and the role "on_d0" this gives "fs2_on_d0".
    const auto name = [&](const char* role) { return wxString::Format("fs%d_%s", n, role); };
    // The ids have to come from the table, since they don't rise evenly: the channels of
    // footswitches 1 to 4 are 10061, 10063, 10064 and 10062.
    const auto id = [&](int row) { return kFootswitchIds[row][n - 1]; };
    const Members& m = members[static_cast<std::size_t>(n - 1)];

    std::vector<Row> rows;
    // Puts the label before its control, because that is the order in which the windows are
    // created and the rows are matched by position.
    const auto labelled = [&](int row, Row control) {
        if (withLabels) {
            rows.push_back(label(labels[row], labelMembers[static_cast<std::size_t>(row)]));
        }
        rows.push_back(std::move(control));
    };
    labelled(0, nameField(id(0), m[0], name("name")));
    // The blank after "Radio" belongs to the expected text, and the text test compares it too.
    labelled(1, choice(id(1), m[1], name("action"), 90, {"Latching", "Momentary", "One Shot", "Radio "}));
    labelled(2, choice(id(2), m[2], name("state"), 90, {"OFF", "ON"}));
    labelled(3, choice(id(3), m[3], name("message"), 90,
                       {"CC", "PC", "Note On", "Macro", "Start", "Stop", "Continue", "Song Position", "Song Select"}));
    // Channels count from 1 and start at 1, unlike the data values below, which run from 0 to 127
    // and start at 0.
    labelled(4, spin(id(4), m[4], name("channel"), 90, 1, 16, 1));
    labelled(5, spin(id(5), m[5], name("on_d0"), 90, 0, 127, 0));
    labelled(6, spin(id(6), m[6], name("on_d1"), 90, 0, 127, 0));
    labelled(7, spin(id(7), m[7], name("off_d0"), 90, 0, 127, 0));
    labelled(8, spin(id(8), m[8], name("off_d1"), 90, 0, 127, 0));
    labelled(9, choice(id(9), m[9], name("macro_on"), 90, kMacros));
    labelled(10, choice(id(10), m[10], name("macro_off"), 90, kMacros));
    return rows;
}

// Every window of the content panel in creation order.
std::vector<Row> expectedWindows(const GandrelMain& e) {
    // Position is what matters here, not the id: the item value choice 10029 comes before the list
    // box 10024, and the panel buttons 10089 and 10090 come before the panel selector 10035. These
    // four sections give 60 rows.
    std::vector<Row> t{
        // Scenes
        title("Scenes"),
        bitmapButton(10091, e.m_scene_import_button, wxSize(30, 28), "Import Scene"),
        bitmapButton(10092, e.m_scene_export_button, wxSize(-1, 28), "Export Scene"),
        idLabel(e.m_scene_id_label),
        selector(10005, e.m_scene_select, 175, "scene_select", kScenes),
        label("Expression CC#"),
        spin(10015, e.m_scene_exp_cc, "scene_exp_cc", 70, 0, 127, 1),
        label("Expression Min Value"),
        spin(10016, e.m_scene_exp_min, "scene_exp_min", 70, 0, 127, 1),
        label("Expression Max Value"),
        spin(10017, e.m_scene_exp_max, "scene_exp_max", 70, 0, 127, 1),
        label("Message Type"),
        choice(10018, e.m_scene_message_type, "scene_message_type", 100, {"Program Change", "Note ON", "Macro"}),
        label("Macro ID"),
        choice(10019, e.m_scene_macro_id, "scene_macro_id", 100, kMacros),
        label("MIDI Channel"),
        choice(10020, e.m_scene_midi_channel, "scene_midi_channel", 100, kChannels),
        label("Tempo (BPM)"),
        tempo(10021, e.m_scene_tempo, "scene_tempo", 10),
        check(10022, e.m_scene_clock_enable, "check", "Enable MIDI Clock Output"),
        // Set Lists
        title("Set Lists"),
        bitmapButton(10093, e.m_list_import_button, wxSize(30, 28), "Import List"),
        bitmapButton(10094, e.m_list_export_button, wxSize(30, 28), "Export List"),
        idLabel(e.m_list_id_label),
        selector(10023, e.m_list_select, 190, "list_select", kLists),
        label("Item Value", nullptr, wxSize(70, -1)),
        choice(10029, e.m_list_value_name, "list_value_name", 150, kScenes),
        listBox(10024, e.m_list_listbox, wxSize(170, 195)),
        button(10025, e.m_list_add_button, "Add"),
        button(10026, e.m_list_remove_button, "Remove"),
        button(10027, e.m_list_insert_button, "Insert"),
        // Macros
        title("Macros"),
        bitmapButton(10095, e.m_macro_import_button, wxSize(30, 28), "Import Macro"),
        bitmapButton(10096, e.m_macro_export_button, wxSize(30, 28), "Export Macro"),
        idLabel(e.m_macro_id_label),
        selector(10028, e.m_macro_select, 175, "macro_select", kMacros),
        listBox(10030, e.m_macro_listbox, wxSize(210, 215)),
        button(10031, e.m_macro_add_button, "Add"),
        button(10032, e.m_macro_remove_button, "Remove"),
        button(10033, e.m_macro_insert_button, "Insert"),
        button(10034, e.m_macro_edit_button, "Edit"),
        // Panels
        title("Panels + Footswitches"),
        bitmapButton(10089, e.m_panel_import_button, wxSize(30, 28), "Import Panel"),
        bitmapButton(10090, e.m_panel_export_button, wxSize(30, 28), "Export Panel"),
        idLabel(e.m_panel_id_label),
        selector(10035, e.m_panel_select, 190, "panel_select", kPanels),
        check(10036, e.m_panel_setup_enable, "panel_setup_enable", "Use Setup Macro"),
        choice(10037, e.m_panel_setup_id, "panel_setup_id", 100, kMacros),
        label("Expression CC#"),
        spin(10038, e.m_panel_exp_cc, "panel_exp_cc", 70, 0, 127, 1),
        label("Expression Min Value"),
        spin(10039, e.m_panel_exp_min, "panel_exp_min", 70, 0, 127, 1),
        label("Expression Max Value"),
        spin(10040, e.m_panel_exp_max, "panel_exp_max", 70, 0, 127, 1),
        label("MIDI Channel"),
        choice(10041, e.m_panel_midi_channel, "panel_midi_channel", 100, kChannels),
        label("Tempo (BPM)"),
        tempo(10042, e.m_panel_tempo, "panel_tempo", 120),
        check(10043, e.m_panel_clock_enable, "panel_clock_enable", "Enable MIDI Clock Output"),
        check(10044, e.m_panel_tap_enable, "panel_tap_enable", "Use Footswitch 4 for Tap Tempo"),
    };
    // Only the first footswitch brings labels, which then stand for all four. That adds 22 + 3 *
    // 11 = 55 rows, 115 with those above.
    for (int n = 1; n <= 4; ++n) {
        for (Row& row : footswitchColumn(e, n, n == 1)) {
            t.push_back(std::move(row));
        }
    }
    return t;
}

using GandrelLayoutTest = orvel::test::GandrelBed<>;

// Checks in two passes over the same rows: checkLayout compares the window descriptions, then the
// loop compares what they don't hold, namely the member pointer, minimum size, style flags and
// state.
TEST_F(GandrelLayoutTest, EveryWindowInCreationOrderWithItsMemberAndSettings) {
    const std::vector<Row> rows = expectedWindows(*editor);
    std::vector<ExpectedWindow> table;
    for (const Row& row : rows) {
        table.push_back(row.window);
    }
    const auto mismatches = orvel::test::checkLayout(*content(), table);
    EXPECT_TRUE(mismatches.empty()) << orvel::test::describeMismatches(mismatches);

    // The content panel holds exactly these windows, each in its member.
    const wxWindowList& children = content()->GetChildren();
    // Must stop the test on a mismatch, because the loop below indexes rows by child and would
    // read past the end if there were more children than rows.
    ASSERT_EQ(children.size(), rows.size()) << orvel::test::dumpLayout(*content());
    // Counts the rows that name a member: 43 in the four sections, 44 footswitch controls and 4
    // data labels, 91 in all. The sizer checked after the loop makes 92. A new member needs both
    // its row and this total changed.
    std::size_t members = 0;
    std::size_t i = 0;
    for (const wxWindow* child : children) {
        const Row& row = rows[i++];
        // The index was already advanced when the row was fetched, hence the minus one.
        SCOPED_TRACE(testing::Message() << "row " << i - 1 << ", id " << row.window.id);
        if (row.member != nullptr) {
            ++members;
            EXPECT_EQ(child, row.member);
        }
        // wxWidgets keeps the size asked for at creation as the minimum size, so this reads back
        // the request and not the size the sizers gave. A control without a request must still
        // have (-1, -1).
        EXPECT_EQ(child->GetMinSize(), row.requested);
        // Masked, so flags that the toolkit or the class adds don't count as a difference.
        EXPECT_EQ(child->GetWindowStyleFlag() & row.style, row.style);
        EXPECT_TRUE(child->IsShown());
        EXPECT_TRUE(child->IsEnabled());
    }
    // With the Scenes title row's sizer, 92 members.
    EXPECT_EQ(members + 1, 92u);
    ASSERT_NE(editor->m_scene_title_sizer, nullptr);
    // GetItem doesn't search nested sizers by default, so the button must be a direct item of this
    // sizer.
    EXPECT_EQ(editor->m_scene_title_sizer->GetItem(editor->m_scene_import_button) != nullptr, true);
}

// Reads the built controls directly and compares them with literal texts, so an error in
// numbered() or in the shared lists can't hide by being on the expected side as well.
TEST_F(GandrelLayoutTest, TextsAndFirstAndLastItemsAsTheUserSeesThem) {
    struct Case {
        const char* what;
        // The interface that combo boxes and choices have in common, which lets one table cover
        // both.
        wxItemContainerImmutable* control;
        unsigned count;
        std::vector<std::pair<unsigned, wxString>> items;
    };
    const Case cases[] = {
        {"scene selector", editor->m_scene_select, 128, {{0, "Scene 000"}, {127, "Scene 127"}}},
        {"item value", editor->m_list_value_name, 128, {{0, "Scene 000"}, {127, "Scene 127"}}},
        {"list selector", editor->m_list_select, 64, {{0, "List 0"}, {63, "List 63"}}},
        {"panel selector", editor->m_panel_select, 64, {{0, "Panel 0"}, {7, "Panel 7"}, {63, "Panel 63"}}},
        {"macro selector", editor->m_macro_select, 127, {{0, "Macro 0"}, {126, "Macro 126"}}},
        {"scene macro", editor->m_scene_macro_id, 127, {{126, "Macro 126"}}},
        {"setup macro", editor->m_panel_setup_id, 127, {{126, "Macro 126"}}},
        {"footswitch 4 macro off", editor->m_fs4_macro_off, 127, {{126, "Macro 126"}}},
        {"scene channel", editor->m_scene_midi_channel, 17, {{15, "16"}, {16, "Use Default"}}},
        {"panel channel", editor->m_panel_midi_channel, 17, {{16, "Use Default"}}},
        {"scene message", editor->m_scene_message_type, 3, {{1, "Note ON"}}},
        {"switch action", editor->m_fs3_action, 4, {{3, "Radio "}}},
        {"default state", editor->m_fs2_state, 2, {{1, "ON"}}},
        {"footswitch message", editor->m_fs1_message, 9, {{3, "Macro"}, {8, "Song Select"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.control->GetCount(), c.count);
        for (const auto& [index, text] : c.items) {
            EXPECT_EQ(c.control->GetString(index), text);
        }
        EXPECT_EQ(c.control->GetSelection(), wxNOT_FOUND);
        // Asked of every control in the table, though it matters for the macro lists: they must
        // end at "Macro 126".
        EXPECT_EQ(c.control->FindString("Macro 127"), wxNOT_FOUND);
    }

    // A combo box has a text apart from its selection, so having no selection doesn't yet prove
    // that the field is empty.
    for (wxComboBox* selector :
         {editor->m_scene_select, editor->m_list_select, editor->m_macro_select, editor->m_panel_select}) {
        EXPECT_EQ(selector->GetValue(), "");
    }
    const wxTextCtrl* names[] = {editor->m_fs1_name, editor->m_fs2_name, editor->m_fs3_name, editor->m_fs4_name};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(names[n]->GetValue(), wxString::Format("SW%d", n + 1));
    }
    EXPECT_DOUBLE_EQ(editor->m_scene_tempo->GetIncrement(), 1.0);
    EXPECT_DOUBLE_EQ(editor->m_panel_tempo->GetIncrement(), 1.0);
    // The controls hold doubles, but the user must see "10" and "120" without decimals.
    EXPECT_EQ(editor->m_scene_tempo->GetTextValue(), "10");
    EXPECT_EQ(editor->m_panel_tempo->GetTextValue(), "120");
}

// Adds the window itself first and then its descendants, depth first. It appends to out without
// clearing it.
void collectAll(wxWindow* window, std::vector<wxWindow*>& out) {
    out.push_back(window);
    for (wxWindow* child : window->GetChildren()) {
        collectAll(child, out);
    }
}

// Walks the whole tree from the editor down, so the editor's own id and those of the scrolled
// window and content panel are counted along with the controls.
TEST_F(GandrelLayoutTest, SharedAndStaticIdentifiers) {
    std::vector<wxWindow*> all;
    collectAll(editor, all);
    std::map<int, int> uses;
    for (wxWindow* window : all) {
        ++uses[window->GetId()];
        if (dynamic_cast<wxStaticText*>(window) != nullptr) {
            EXPECT_EQ(window->GetId(), wxID_STATIC) << window->GetLabel();
        }
    }
    // A copy taken before the lookups below, because operator[] on a map inserts a missing key
    // with a count of 0. The absence check and the final loop need only the ids really found.
    const std::map<int, int> seen = uses;
    EXPECT_EQ(seen.count(10077), 0u);
    EXPECT_EQ(uses[10001], 2);
    EXPECT_EQ(scrolled()->GetId(), 10001);
    EXPECT_EQ(content()->GetId(), 10001);
    // Two fields share this id, so an id alone doesn't say which one is meant. They are therefore
    // checked through their members.
    EXPECT_EQ(uses[10074], 2);
    EXPECT_EQ(editor->m_fs1_off_d1->GetId(), 10074);
    EXPECT_EQ(editor->m_fs2_off_d0->GetId(), 10074);
    // Every other identifier from 10005 to 10096 that the layout uses names one window.
    for (const auto& [id, count] : seen) {
        // Leaves out the two ids expected twice: 10001 lies below the range and 10074 is excluded
        // by name. wxID_STATIC, shared by the labels, is outside the range as well.
        if (id >= 10002 && id <= 10096 && id != 10074) {
            EXPECT_EQ(count, 1) << id;
        }
    }
}

// The class is known to wxWidgets' run-time type information, but has no creation function
// registered there, so asking for an object by name yields null.
TEST_F(GandrelLayoutTest, FrameWindowsAndTheEditorCannotBeMadeByName) {
    EXPECT_NE(wxClassInfo::FindClass("GandrelMain"), nullptr);
    EXPECT_EQ(wxCreateDynamicObject("GandrelMain"), nullptr);
    EXPECT_TRUE(editor->IsKindOf(wxCLASSINFO(wxtyEditorBase)));

    // scrolled() takes the first child without checking that there is one, so the count is
    // asserted before it is used. The same holds for content() further down.
    ASSERT_EQ(editor->GetChildren().size(), 1u);
    auto* window = dynamic_cast<wxScrolledWindow*>(scrolled());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetName(), "panel");
    EXPECT_EQ(window->GetMinSize(), wxSize(100, 100));
    EXPECT_EQ(window->GetWindowStyleFlag() & (wxHSCROLL | wxVSCROLL), wxHSCROLL | wxVSCROLL);
    int x = 0;
    int y = 0;
    // One pixel per unit, so the scroll positions are plain pixels. A value of 0 would turn
    // scrolling off in that direction.
    window->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    ASSERT_EQ(window->GetChildren().size(), 1u);
    EXPECT_EQ(content()->GetName(), "panel");
    EXPECT_EQ(content()->GetWindowStyleFlag() & (wxBORDER_SUNKEN | wxTAB_TRAVERSAL), wxBORDER_SUNKEN | wxTAB_TRAVERSAL);
    // Title texts at 14 points.
    for (wxWindow* child : content()->GetChildren()) {
        // Titles are found by their text because no member holds them. A missing title passes
        // unnoticed here and is caught by the window table instead.
        const wxString text = child->GetLabel();
        if (text == "Scenes" || text == "Set Lists" || text == "Macros" || text == "Panels + Footswitches") {
            EXPECT_EQ(child->GetFont().GetPointSize(), 14) << text;
            EXPECT_EQ(child->GetFont().GetWeight(), wxFONTWEIGHT_NORMAL) << text;
        }
    }
}

}  // namespace
