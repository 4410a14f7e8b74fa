// The Oskaran editor's layout: the window tree checked against tables, built
// once by the layout alone on a bare panel (what the layout itself decides,
// the lists the assignment choices are created with included) and once by the
// editor's own Create; the kept pointers, the shared ids, the wrapped
// captions, the widths, the spin controls and the content window's minimum.

#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/OskaranTestRig.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using orvel::oskaran::buildOskaranLayout;
using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::ExternalControlRow;
using orvel::oskaran::OskaranControls;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::OskaranRig;
using Rows = std::vector<ExpectedWindow>;
using Texts = std::vector<wxString>;

// What the table may say about the controls CreateEngineControls refills
// after the layout: only the layout alone fixes their items.
enum class Stage { layoutAlone, afterCreate };

// Rows name their parent as text. For windows directly on the content window that is the window's
// name, "scrolledWindow"; for windows inside a group it is the title of the static box around
// them.
const wxString kContent = "scrolledWindow";
// Orange marks the three dual mode knobs. White and grey belong to the engine status label: the
// text colour in both stages, and the fill it has while it reads "Off - Disabled".
const wxColour kOrange(255, 128, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kGrey(120, 120, 120);

// ---- Row makers -------------------------------------------------------------------

ExpectedWindow group(const wxString& title, const wxString& parent = kContent) {
    // The title serves twice: it is this row's label, and the rows of the windows inside the box
    // repeat it as their parent. The parent argument is needed for the assignment frames, which
    // sit inside an engine's box instead of directly on the content window.
    ExpectedWindow r;
    r.id = wxID_ANY;
    r.className = "wxStaticBox";
    r.name = "groupBox";
    r.parent = parent;
    r.label = title;
    return r;
}

// A caption; a text with a line break is wrapped by the toolkit's font, so
// its label is checked by WrappedCaptions instead.
ExpectedWindow caption(const wxString& parent, const wxString& text) {
    // Captions share wxID_STATIC, so text and parent are what tell them apart. When the text holds
    // a line break the label stays unset, and an unset field is one the row makes no statement
    // about.
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    if (!text.Contains("\n")) {
        r.label = text;
    }
    return r;
}

// Row for a colour knob. The start value 127 is the middle of the usual range, 0 to 254, and the
// tooltip repeats it as text. The input low cut knob goes only to 7, so engineGroup replaces the
// value afterwards; it leaves the tooltip as set here.
ExpectedWindow knob(int id, const wxString& name, const wxString& parent, const wxColour& colour, double maximum) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, maximum};
    r.value = 127;
    r.toolTip = "127";
    r.foreground = colour;
    r.background = colour;
    return r;
}

// Leaves items and selection unset, for choices whose lists depend on the stage. engineGroup fills
// them in for the layout alone and leaves them open after Create, when CreateEngineControls has
// put its own lists in.
ExpectedWindow choice(int id, const wxString& name, const wxString& parent) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyChoice";
    r.name = name;
    r.parent = parent;
    return r;
}

// Adds the complete list and the selected text to the short form. An empty selection text stands
// for a choice that has its items but starts with none of them chosen, as the two dual mode option
// choices do.
ExpectedWindow choice(int id, const wxString& name, const wxString& parent, const Texts& items,
                      const wxString& selection) {
    ExpectedWindow r = choice(id, name, parent);
    r.items = items;
    r.selection = selection;
    return r;
}

// The parent is fixed because the two buttons, copy and swap, sit directly on the content window
// and not in a group.
ExpectedWindow button(int id, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyButton";
    r.name = "button";
    r.parent = kContent;
    r.label = label;
    return r;
}

// The value 0 means the box starts unchecked, which holds for the three check boxes in the tables.
ExpectedWindow check(int id, const wxString& parent, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxCheckBox";
    r.name = "check";
    r.parent = parent;
    r.label = label;
    r.value = 0;
    return r;
}

// Used for the minimum and maximum columns of the external control group, hence the fixed parent.
// The range is the same for both; only the start value differs, 0 for a minimum and 100 for a
// maximum.
ExpectedWindow spin(int id, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = "wxSpinCtrlDouble";
    r.parent = "External Control";
    r.range = std::pair{0.0, 100.0};
    r.value = value;
    return r;
}

void append(Rows& to, const Rows& rows) { to.insert(to.end(), rows.begin(), rows.end()); }

// ---- Top row ---------------------------------------------------------------------

Rows topRow() {
    // The content window is itself the first row, since the rows after it name it as their parent.
    // Its own parent is left open because it differs: a bare panel in one test, the editor in the
    // other.
    ExpectedWindow scrolled;
    scrolled.id = 10001;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = kContent;
    return {
        scrolled,
        caption(kContent, "Dual/Single Mode"),
        choice(26226, "choice", kContent,
               {"Single Reverb A", "Single Reverb B", "Dual Parallel A+B", "Dual Cascade A->B"}, "Single Reverb A"),
        caption(kContent, "I/O Routing Option"),
        choice(26240, "choice", kContent,
               {"Auto Detect - Default", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Mono In, Mono Out, Dry Out 2",
                "Stereo In, Wet Sum to Mono", "Dual Mono (Independent Stereo)", "Mono In, Independent Stereo Out",
                "Pre-Processing External Loop", "Dual Mono Input, Sum to Mono"},
               "Auto Detect - Default"),
        button(26257, "Copy Settings A to B"),
        button(26258, "Swap Settings A/B"),
    };
}

// ---- Engine groups -----------------------------------------------------------------

const Texts kEngines = {"Room",    "Hall L",   "E-Dome", "Yelvin",    "Plate",   "Lo-Fi",           "ModVerb",
                        "Shimmer", "EchoVerb", "Swell",  "Offspring", "Reverse", "Outboard Spring", "Metal Box"};
// The full assignment list as the layout creates it, with the generic names "Custom 1" to "Custom
// 5". It is expected only when the layout runs alone; after Create the choices hold lists made by
// CreateEngineControls.
const Texts kKnobAssignments = {
    "Bass", "Output",   "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth",
    "Size", "Custom 1", "Custom 2",  "Custom 3",         "Custom 4", "Custom 5",           "Soft Control"};

// What differs between the two engine groups; the rest of a group is described once in
// engineGroup. Some ids are single controls and some are the start of a run, so changing one of
// the latter moves several expected ids.
struct Side {
    const char* box;
    const char* suffix;
    wxColour colour;
    int engineId;
    int sizeId;
    // Start of eleven consecutive ids, reached through KnobRole::offset 0 to 10: 26202 to 26212
    // for engine A, 26215 to 26225 for engine B.
    int firstKnobId;
    // The low cut knob lies outside the run. Engine A's id, 26253, is also the id of the on/off
    // choice, so a lookup by id alone can't tell the two apart.
    int lowCutId;
    // Start of four consecutive ids in the order Control 1, Control 2, Option Tap, Option Press
    // and Hold: 26227 to 26230 for engine A, 26231 to 26234 for engine B.
    int control1Id;
    int subdivisionId;
};

// Engine A must stay first: the tests pair kSides[e] with the editor's m_engines[e] by index.
const Side kSides[] = {
    {"Reverb Engine A Controls", "_a", wxColour(173, 255, 47), 26200, 26201, 26202, 26253, 26227, 26259},
    {"Reverb Engine B Controls", "_b", wxColour(0, 128, 192), 26213, 26214, 26215, 26254, 26231, 26260},
};

// On screen, left to right, top row then bottom row; the ids count Time to
// Pre-Delay Feedback in the pedal's order (offset), Input Low Cut apart (-1).
struct KnobRole {
    // One knob position, shared by both engines. The name gets the side's suffix, so "m_time"
    // becomes "m_time_a" or "m_time_b". Whether the caption is centred is a fact of its own and
    // does not follow from the line break: "Pre-Delay\nFeedback" has two lines and is not centred.
    const char* name;
    int offset;
    const char* caption;
    bool centred;
};
// KeptPointersReachTheirWindows lists the kept knob pointers in this same order and matches them
// by index, so a row added or moved here needs the same change there.
const KnobRole kKnobRoles[] = {
    {"m_time", 0, "Time", false},
    {"m_mix", 1, "Mix", false},
    {"m_pre_delay", 2, "Pre-Delay", false},
    {"m_treble", 3, "Treble", false},
    {"m_bass", 4, "Bass", false},
    {"m_output", 5, "Output", false},
    {"m_diffusion", 6, "Diffusion", false},
    {"m_reverb_mod_depth", 7, "Reverb\nMod Depth", true},
    {"m_pd_mod_depth", 8, "Pre-Delay\nMod Depth", true},
    {"m_mod_rate", 9, "Mod Rate", false},
    {"m_pd_feedback", 10, "Pre-Delay\nFeedback", false},
    {"m_input_low_cut", -1, "Input\nLow Cut", true},
};

// Diffusion has offset 6, so it is 26202 + 6 = 26208 on engine A and 26215 + 6 = 26221 on engine
// B. A negative offset selects the side's separate low cut id instead of counting back from the
// run.
int knobId(const Side& side, const KnobRole& role) {
    return role.offset < 0 ? side.lowCutId : side.firstKnobId + role.offset;
}

// Builds the expected rows of one engine's group. The group's own box has to be the first row: the
// test after Create reads the title from it and then checks the remaining rows inside that box.
Rows engineGroup(const Side& side, Stage stage) {
    const wxString box = side.box;
    const wxString suffix = side.suffix;
    const bool alone = stage == Stage::layoutAlone;

    // The size list depends on the engine, so without CreateEngineControls the choice is empty;
    // after Create the row still checks id, class, name and parent.
    ExpectedWindow size = choice(side.sizeId, "m_size" + suffix, box);
    ExpectedWindow status;
    status.id = wxID_STATIC;
    status.className = "wxtyStatusLabel";
    status.name = "panel";
    status.parent = box;
    status.size = wxSize(115, 22);
    status.foreground = kWhite;
    if (alone) {
        // The mode handler rewrites text and fill after the layout.
        size.items = Texts{};
        // An empty item list is a claim that the choice has no items, unlike an unset one, which
        // leaves the items open.
        size.selection = "";
        status.label = "Off - Disabled";
        status.background = kGrey;
    }
    Rows rows = {
        group(box),
        caption(box, "Reverb Engine"),
        choice(side.engineId, "m_engine" + suffix, box, kEngines, "Room"),
        caption(box, "Size"),
        size,
        caption(box, "Engine Status"),
        status,
    };
    // Each knob row is followed by its caption row, matching the order in which the layout creates
    // the windows; captionAfter relies on that order in the window tree.
    for (const KnobRole& role : kKnobRoles) {
        const bool lowCut = role.offset < 0;
        // Input low cut has eight positions, 0 to 7, while the other knobs run from 0 to 254.
        ExpectedWindow k = knob(knobId(side, role), role.name + suffix, box, side.colour, lowCut ? 7 : 254);
        if (lowCut) {
            // The editor's Create puts it at 0; the layout's start is not a
            // value the knob can show.
            k.value = alone ? std::nullopt : std::optional<double>(0);
        }
        append(rows, {k, caption(box, role.caption)});
    }

    // Control 1 and engine B's Control 2 start with the assignment list; the
    // rest start empty. CreateEngineControls refills all four afterwards.
    const struct {
        // The frame title is both the label of the inner box and the parent of the choices in it.
        // Both engines use the same two titles, so it is the ids that tell the sides apart.
        const char* frame;
        const char* caption;
        bool filled;
    } assignments[] = {
        {"Control Knob Assign", "Control 1 Knob", true},
        {"Control Knob Assign", "Control 2 Knob", side.engineId == 26213},
        {"Option Footswitch Assign", "Option Tap", false},
        {"Option Footswitch Assign", "Option Press and Hold", false},
    };
    // The index does two jobs. Even values open a new frame, so 0 and 1 share the knob frame and 2
    // and 3 the footswitch frame; added to control1Id it also gives the choice's id, for example
    // 26231 + 2 = 26233 for engine B's Option Tap.
    for (int i = 0; i < 4; ++i) {
        const auto& a = assignments[i];
        if (i % 2 == 0) {
            rows.push_back(group(a.frame, box));
        }
        ExpectedWindow assign = choice(side.control1Id + i, "choice", a.frame);
        if (alone) {
            assign.items = a.filled ? kKnobAssignments : Texts{};
            // Even a choice that is created with the full list starts with nothing selected.
            assign.selection = "";
        }
        append(rows, {caption(a.frame, a.caption), assign});
    }
    // The subdivision list does not depend on the engine, so its items and selection are expected
    // in both stages.
    append(rows, {caption(box, "Tap/Clock Subdivision"),
                  choice(side.subdivisionId, "choice", box,
                         {"Quarter", "Dotted Eighth", "Eighth", "Triplet", "Sixteenth"}, "Quarter")});
    return rows;
}

// ---- Dual mode, spillover, on/off, external control ---------------------------------

const Texts kDualOptions = {"Do Engine A Function",        "Do Engine B Function",
                            "Do Both A & B Functions",     "Add Engine A (Cascade Mode)",
                            "Add Engine B (Cascade Mode)", "Kill Engine A (Cascade Mode)",
                            "Kill Engine B (Cascade Mode)"};

// Steps of half a second: index i stands for (i + 1) / 2 seconds, so index 3 is "2 seconds", the
// expected start, and index 39 is "20 seconds". "OFF - no fading" comes last, at index 40.
const Texts kSpillover = {"0.5 seconds",  "1 seconds",  "1.5 seconds",  "2 seconds",  "2.5 seconds",    "3 seconds",
                          "3.5 seconds",  "4 seconds",  "4.5 seconds",  "5 seconds",  "5.5 seconds",    "6 seconds",
                          "6.5 seconds",  "7 seconds",  "7.5 seconds",  "8 seconds",  "8.5 seconds",    "9 seconds",
                          "9.5 seconds",  "10 seconds", "10.5 seconds", "11 seconds", "11.5 seconds",   "12 seconds",
                          "12.5 seconds", "13 seconds", "13.5 seconds", "14 seconds", "14.5 seconds",   "15 seconds",
                          "15.5 seconds", "16 seconds", "16.5 seconds", "17 seconds", "17.5 seconds",   "18 seconds",
                          "18.5 seconds", "19 seconds", "19.5 seconds", "20 seconds", "OFF - no fading"};

// Every value of engine A, then the same of engine B, then three shared.
Texts targets() {
    // Output stands before Bass here, the reverse of the knob table, so neither list can be
    // derived from the other. With 19 roles, a role at index r for engine A is at 19 + r for
    // engine B: "Time B" is item 19.
    const char* roles[] = {"Time",
                           "Mix",
                           "Pre-Delay",
                           "Treble",
                           "Output",
                           "Bass",
                           "Diffusion",
                           "Modulation Depth",
                           "Modulation Rate",
                           "Pre-Delay Feedback",
                           "Pre-Delay Mod Depth",
                           "Size",
                           "Input Low Cut Filter",
                           "Engine Param 1",
                           "Engine Param 2",
                           "Engine Param 3",
                           "Engine Param 4",
                           "Engine Param 5",
                           "Engine Special Control"};
    Texts texts;
    for (const char* engine : {" A", " B"}) {
        for (const char* role : roles) {
            texts.push_back(wxString(role) + engine);
        }
    }
    // The shared targets follow the 38 engine entries and take indexes 38 to 40. That makes 41
    // items, the same number OskaranEnginesTest expects of targetRows().
    for (const char* shared : {"Analog Dry Level", "Reverb Send", "Crossfade A/B Engine"}) {
        texts.emplace_back(shared);
    }
    return texts;
}

// The three source choices share this list and start at "OFF".
const Texts kSources = {"OFF", "Expression Input", "Control Input X", "Control Input Y"};

// The groups below the engines, each starting with its box.
std::vector<Rows> sharedGroups() {
    // The titles are held in variables because each is used as the box's label and again as the
    // parent of the rows inside it; the two have to agree to the letter.
    const wxString dual = "Dual Mode Controls";
    const wxString spill = "Spillover Controls";
    const wxString onOff = "ON/Off Status (MIDI Recall)";
    const wxString external = "External Control";
    std::vector<Rows> groups = {
        {
            group(dual),
            knob(26235, "m_dual_control1", dual, kOrange, 254),
            caption(dual, "Control 1"),
            caption(dual, "Level A"),
            knob(26236, "m_dual_control2", dual, kOrange, 254),
            caption(dual, "Control 2"),
            caption(dual, "Level B"),
            knob(26237, "m_dual_dry", dual, kOrange, 254),
            caption(dual, "Analog Dry\nLevel"),
            caption(dual, "Dual Mode Option Tap"),
            choice(26255, "choice", dual, kDualOptions, ""),
            caption(dual, "Dual Mode Option Press and Hold"),
            choice(26256, "choice", dual, kDualOptions, ""),
        },
        {
            group(spill),
            caption(spill, "Spillover Time"),
            choice(26238, "choice", spill, kSpillover, "2 seconds"),
            check(26239, spill, "Kill Reverb Send On Spillover"),
        },
        {
            group(onOff),
            choice(26253, "m_on_off_status", onOff, {"OFF - Bypassed", "ON - Engaged"}, "ON - Engaged"),
        },
    };
    // This group is written column by column, captions first and then three controls each, so it
    // is assembled in loops rather than in the list above.
    Rows rows = {
        group(external),
        check(26247, external, "Enable External Control"),
        check(26261, external, "Sync to MIDI Clock"),
        caption(external, "Control Source"),
    };
    // The ids follow no common step between rows, so they are spelled out. Reading down the
    // columns, row 0 is 26242, 26241, 26243, 26244, with the source after the target, while rows 1
    // and 2 count straight up from 26245 and 26249.
    for (int id : {26242, 26245, 26249}) {
        rows.push_back(choice(id, "choice", external, kSources, "OFF"));
    }
    rows.push_back(caption(external, "Control Option"));
    const Texts targetTexts = targets();
    // The three target choices start on the first item, "Time A", even though their sources are
    // off.
    for (int id : {26241, 26246, 26250}) {
        rows.push_back(choice(id, "choice", external, targetTexts, "Time A"));
    }
    rows.push_back(caption(external, "Min (%)"));
    // The middle id, 26247, is also that of the "Enable External Control" check box above; the
    // class in the row keeps the two apart.
    for (int id : {26243, 26247, 26251}) {
        rows.push_back(spin(id, 0));
    }
    rows.push_back(caption(external, "Max (%)"));
    for (int id : {26244, 26248, 26252}) {
        rows.push_back(spin(id, 100));
    }
    groups.push_back(rows);
    return groups;
}

// Every group of the content window, each starting with its box.
std::vector<Rows> groups(Stage stage) {
    // Keeps the groups as separate lists instead of one flat list, so that a test can either join
    // them or check each against its own box. The order is engine A, engine B, dual mode,
    // spillover, on/off, external control.
    std::vector<Rows> all;
    for (const Side& side : kSides) {
        all.push_back(engineGroup(side, stage));
    }
    for (const Rows& rows : sharedGroups()) {
        all.push_back(rows);
    }
    return all;
}

// The layout alone, on a bare panel in a shown frame.
class OskaranLayoutAlone : public ::testing::Test {
protected:
    // Runs buildOskaranLayout without an editor, so no handler or CreateEngineControls has touched
    // the controls when the test looks at them.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "layout");
        panel = new wxPanel(frame);
        buildOskaranLayout(*panel, controls);
        frame->Show();
    }
    void TearDown() override {
        // Destroy on a top-level window only queues it for deletion; the idle pass carries that
        // out, so the frame does not linger into the next test. The panel and its controls go with
        // it, and the pointers in controls must not be used afterwards.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    OskaranControls controls;
};

// All rows can be checked in one pass here, because no engine panels have been added yet. An empty
// description is the pass condition, so a failure prints the mismatches themselves.
TEST_F(OskaranLayoutAlone, WindowTreeMatchesTheTables) {
    Rows rows = topRow();
    for (const Rows& section : groups(Stage::layoutAlone)) {
        append(rows, section);
    }
    EXPECT_EQ(describeMismatches(checkLayout(*panel, rows)), "");
}

// Adds nothing to the rig; it gives these tests a suite name of their own.
class OskaranLayout : public OskaranRig {};

// The engine panels CreateEngineControls puts into the engine groups hold
// boxes and captions of their own, so each group is checked inside its box.
TEST_F(OskaranLayout, WindowTreeAfterCreateMatchesTheTables) {
    open(nullptr);
    EXPECT_EQ(describeMismatches(checkLayout(*editor, topRow())), "");
    for (const Rows& section : groups(Stage::afterCreate)) {
        // Reading the label without a test relies on every section starting with a row from
        // group(), which sets it.
        const wxString title = *section.front().label;
        const wxWindow* box = nullptr;
        // Looks only at direct children of the content window, so the assignment frames nested in
        // the engine boxes are not candidates. The class test keeps out a caption or button that
        // happens to carry the same text.
        for (const wxWindow* child : editor->GetScrolledWindow()->GetChildren()) {
            if (dynamic_cast<const wxStaticBox*>(child) != nullptr && child->GetLabel() == title) {
                box = child;
            }
        }
        ASSERT_NE(box, nullptr) << title;
        // The box is now the root of the check, so its own row is left out and only the rows
        // inside it are compared.
        EXPECT_EQ(describeMismatches(checkLayout(*box, Rows(section.begin() + 1, section.end()))), "") << title;
    }
}

// Every kept pointer reaches the window the handlers expect behind it: a
// swapped pair would pass the tree check and still send the wrong parameter.
TEST_F(OskaranLayout, KeptPointersReachTheirWindows) {
    open(nullptr);
    // The editor is itself an OskaranControls, so the kept pointers are read through that base.
    const OskaranControls& c = *editor;
    // One kept pointer with the id and exact class it should lead to. Holding type_info by
    // reference is fine, as such objects live until the program ends.
    struct Kept {
        std::string what;
        const wxWindow* window;
        int id;
        const std::type_info& type;
    };
    std::vector<Kept> kept = {
        {"mode", c.m_mode, 26226, typeid(wxtyChoice)},
        {"routing", c.m_routing, 26240, typeid(wxtyChoice)},
        {"dual control 1", c.m_dualControl1, 26235, typeid(wxtyColorKnob)},
        {"dual control 2", c.m_dualControl2, 26236, typeid(wxtyColorKnob)},
        {"dual dry", c.m_dualDry, 26237, typeid(wxtyColorKnob)},
        {"dual tap", c.m_dualTap, 26255, typeid(wxtyChoice)},
        {"dual hold", c.m_dualHold, 26256, typeid(wxtyChoice)},
        {"spillover", c.m_spilloverTime, 26238, typeid(wxtyChoice)},
        {"kill send", c.m_killSend, 26239, typeid(wxCheckBox)},
        {"on/off", c.m_onOffStatus, 26253, typeid(wxtyChoice)},
        {"external enable", c.m_externalEnable, 26247, typeid(wxCheckBox)},
        {"midi clock", c.m_midiClockSync, 26261, typeid(wxCheckBox)},
    };
    // One line for each external control row, in the order source, target, minimum, maximum, which
    // is the order the loop below reads them in.
    const int rowIds[3][4] = {{26242, 26241, 26243, 26244}, {26245, 26246, 26247, 26248}, {26249, 26250, 26251, 26252}};
    for (int n = 0; n < 3; ++n) {
        const ExternalControlRow& row = c.m_externalRows[n];
        const std::string slot = " " + std::to_string(n);
        kept.push_back({"source" + slot, row.source, rowIds[n][0], typeid(wxtyChoice)});
        kept.push_back({"target" + slot, row.target, rowIds[n][1], typeid(wxtyChoice)});
        kept.push_back({"minimum" + slot, row.minimum, rowIds[n][2], typeid(wxtySpinCtrlDouble)});
        kept.push_back({"maximum" + slot, row.maximum, rowIds[n][3], typeid(wxtySpinCtrlDouble)});
    }
    for (std::size_t e = 0; e < 2; ++e) {
        const EngineGroupControls& g = c.m_engines[e];
        const Side& side = kSides[e];
        const std::string engine = e == 0 ? " A" : " B";
        // Must stay in the order of kKnobRoles and have as many entries, since the loop below
        // indexes both with the same i.
        wxtyColorKnob* const knobs[] = {g.time,
                                        g.mix,
                                        g.preDelay,
                                        g.treble,
                                        g.bass,
                                        g.output,
                                        g.diffusion,
                                        g.reverbModDepth,
                                        g.preDelayModDepth,
                                        g.modRate,
                                        g.preDelayFeedback,
                                        g.inputLowCut};
        for (std::size_t i = 0; i < std::size(kKnobRoles); ++i) {
            kept.push_back({kKnobRoles[i].name + engine, knobs[i], knobId(side, kKnobRoles[i]), typeid(wxtyColorKnob)});
        }
        wxtyChoice* const assignments[] = {g.control1, g.control2, g.optionTap, g.optionHold};
        for (int i = 0; i < 4; ++i) {
            kept.push_back(
                {"assignment " + std::to_string(i) + engine, assignments[i], side.control1Id + i, typeid(wxtyChoice)});
        }
        kept.push_back({"engine" + engine, g.engine, side.engineId, typeid(wxtyChoice)});
        kept.push_back({"size" + engine, g.size, side.sizeId, typeid(wxtyChoice)});
        kept.push_back({"subdivision" + engine, g.subdivision, side.subdivisionId, typeid(wxtyChoice)});
        // The status label and the captions have wxID_STATIC, so for them the id proves little;
        // the class does more, and the pre-delay caption is pinned down further below by its text
        // and position.
        kept.push_back({"status" + engine, g.status, wxID_STATIC, typeid(wxtyStatusLabel)});
        kept.push_back({"pre-delay caption" + engine, g.preDelayCaption, wxID_STATIC, typeid(wxtyStaticText)});

        ASSERT_NE(g.box, nullptr) << engine;
        EXPECT_EQ(g.box->GetLabel(), side.box);
        ASSERT_NE(g.boxSizer, nullptr) << engine;
        EXPECT_EQ(g.boxSizer->GetStaticBox(), g.box) << engine;
        // The engine panel's place is in the group, between the knobs and the
        // assignment frames.
        ASSERT_NE(g.panelSizer, nullptr) << engine;
        EXPECT_NE(g.boxSizer->GetItem(g.panelSizer), nullptr) << engine;
        // The caption under the pre-delay knob is the one kept for retitling.
        ASSERT_NE(g.preDelayCaption, nullptr) << engine;
        EXPECT_EQ(g.preDelayCaption->GetLabel(), "Pre-Delay") << engine;
        // The text "Pre-Delay" occurs once in each engine group, so the label alone could match
        // the other engine's caption. Being the next sibling after this engine's pre-delay knob
        // settles which one is kept.
        const wxWindowList& siblings = g.box->GetChildren();
        const auto at = siblings.Find(g.preDelay);
        ASSERT_NE(at, nullptr) << engine;
        ASSERT_NE(at->GetNext(), nullptr) << engine;
        EXPECT_EQ(at->GetNext()->GetData(), g.preDelayCaption) << engine;
    }
    // The null check comes first because the other two dereference the pointer. typeid on the
    // dereferenced window gives its real class, so a class derived from the expected one would not
    // pass.
    for (const Kept& k : kept) {
        ASSERT_NE(k.window, nullptr) << k.what;
        EXPECT_EQ(k.window->GetId(), k.id) << k.what;
        EXPECT_EQ(typeid(*k.window), k.type) << k.what;
    }

    EXPECT_EQ(c.m_scrolledWindow, editor->GetScrolledWindow());
    EXPECT_EQ(c.m_modeCaption->GetLabel(), "Dual/Single Mode");
    EXPECT_EQ(c.m_routingCaption->GetLabel(), "I/O Routing Option");
    EXPECT_EQ(c.m_levelACaption->GetLabel(), "Level A");
    EXPECT_EQ(c.m_levelBCaption->GetLabel(), "Level B");
    EXPECT_EQ(c.m_dualModeBox->GetLabel(), "Dual Mode Controls");
    EXPECT_EQ(c.m_spilloverBox->GetLabel(), "Spillover Controls");
    EXPECT_EQ(c.m_externalBox->GetLabel(), "External Control");
}

// Two ids stand for two controls each; the bindings tell them apart by the
// kind of event, so each must be on a control of another class.
TEST_F(OskaranLayout, SharedIdsSitOnTwoControlsOfDifferentClasses) {
    open(nullptr);
    // Id 26253 is on engine A's low cut knob and the on/off choice; 26247 is on the external
    // control check box and the second row's minimum.
    const struct {
        int id;
        std::vector<std::string> classes;
    } cases[] = {
        {26253, {typeid(wxtyColorKnob).name(), typeid(wxtyChoice).name()}},
        {26247, {typeid(wxCheckBox).name(), typeid(wxtySpinCtrlDouble).name()}},
    };
    for (const auto& shared : cases) {
        std::vector<std::string> found;
        // Walks the whole window tree with a list of windows still to visit, since the two holders
        // of an id sit in different groups and at different depths.
        std::vector<const wxWindow*> pending = {editor};
        while (!pending.empty()) {
            const wxWindow* window = pending.back();
            pending.pop_back();
            for (const wxWindow* child : window->GetChildren()) {
                if (child->GetId() == shared.id) {
                    found.push_back(typeid(*child).name());
                }
                pending.push_back(child);
            }
        }
        // The order of the walk and of the type names is of no interest, so both lists are sorted.
        // Comparing them whole also fails when a holder is missing or a third control has the id.
        std::sort(found.begin(), found.end());
        std::vector<std::string> expected = shared.classes;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected) << shared.id;
    }
}

// A wrapped caption may break further at a blank, but every line break of
// the text stays and nothing else changes.
bool sameWhenWrapped(const wxString& shown, const wxString& text) {
    // Wrapping turns a blank into a line break and adds no character, so equal length is required.
    // For "Reverb\nMod Depth", a shown "Reverb\nMod\nDepth" passes, but "Reverb Mod Depth" fails
    // because the text's own break is gone.
    if (shown.length() != text.length()) {
        return false;
    }
    for (std::size_t i = 0; i < text.length(); ++i) {
        if (shown[i] != text[i] && !(text[i] == ' ' && shown[i] == '\n')) {
            return false;
        }
    }
    return true;
}

// The caption created right after a knob, in the knob's parent.
const wxWindow* captionAfter(const wxWindow& box, int knobId) {
    // Matches on id and class together, as an id may be shared with another kind of control.
    // Returns null when the knob is not a direct child of the box or is its last child; the caller
    // asserts on that before reading a label.
    const wxWindowList& children = box.GetChildren();
    for (auto node = children.GetFirst(); node != nullptr; node = node->GetNext()) {
        if (node->GetData()->GetId() == knobId && dynamic_cast<const wxtyColorKnob*>(node->GetData()) != nullptr) {
            return node->GetNext() != nullptr ? node->GetNext()->GetData() : nullptr;
        }
    }
    return nullptr;
}

TEST_F(OskaranLayout, CaptionsUnderKnobsKeepTheirTextsAndAlignment) {
    open(nullptr);
    struct Case {
        const wxWindow* box;
        int knobId;
        wxString text;
        bool centred;
    };
    std::vector<Case> cases;
    for (std::size_t e = 0; e < 2; ++e) {
        for (const KnobRole& role : kKnobRoles) {
            // Engine captions are looked up in the engine's own box, since the two groups repeat
            // the same texts.
            cases.push_back({editor->m_engines[e].box, knobId(kSides[e], role), role.caption, role.centred});
        }
    }
    // The first two dual mode knobs have two captions each. captionAfter finds the one right after
    // the knob, "Control 1" or "Control 2"; the level captions are reached through their kept
    // pointers at the end of the test.
    for (const auto& [id, text] : {std::pair{26235, "Control 1"}, {26236, "Control 2"}, {26237, "Analog Dry\nLevel"}}) {
        cases.push_back({editor->m_dualModeBox, id, text, true});
    }
    for (const Case& c : cases) {
        const wxWindow* caption = captionAfter(*c.box, c.knobId);
        ASSERT_NE(caption, nullptr) << c.knobId;
        EXPECT_TRUE(sameWhenWrapped(caption->GetLabel(), c.text))
            << c.knobId << ": \"" << caption->GetLabel() << "\" for \"" << c.text << "\"";
        // The style flags hold other bits too, so the centring bit is masked out and compared as
        // yes or no, which also catches a caption that is centred but should not be.
        EXPECT_EQ((caption->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL) != 0, c.centred) << c.knobId;
    }
    for (const wxtyStaticText* level : {editor->m_levelACaption, editor->m_levelBCaption}) {
        EXPECT_NE(level->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL, 0) << level->GetLabel();
    }
}

TEST_F(OskaranLayout, WidthsSpinControlsAndMinimumSize) {
    open(nullptr);
    const OskaranControls& c = *editor;
    // The two buttons have no kept pointer and are found by id. Heights are left out of the
    // comparison.
    const struct {
        const wxWindow* window;
        int width;
    } widths[] = {
        {c.m_mode, 200},
        {c.m_routing, 200},
        {editor->FindWindow(26257), 150},
        {editor->FindWindow(26258), 150},
        {c.m_engines[0].engine, 100},
        {c.m_engines[1].engine, 100},
        {c.m_engines[0].size, 140},
        {c.m_engines[1].size, 140},
    };
    for (const auto& w : widths) {
        ASSERT_NE(w.window, nullptr);
        EXPECT_EQ(w.window->GetSize().x, w.width) << w.window->GetId();
    }

    for (const ExternalControlRow& row : c.m_externalRows) {
        // A minimum shows "0" and a maximum "100". With zero digits the text has no decimals, so
        // the shown text is compared as well as the increment and digit count.
        for (const auto& [spin, text] : {std::pair{row.minimum, "0"}, {row.maximum, "100"}}) {
            EXPECT_EQ(spin->GetSize().x, 60) << spin->GetId();
            EXPECT_EQ(spin->GetIncrement(), 1) << spin->GetId();
            EXPECT_EQ(spin->GetDigits(), 0u) << spin->GetId();
            EXPECT_EQ(spin->GetTextValue(), text) << spin->GetId();
            // Enter in the text commits the typed number.
            EXPECT_NE(spin->GetWindowStyleFlag() & wxTE_PROCESS_ENTER, 0) << spin->GetId();
        }
    }

    EXPECT_EQ(c.m_scrolledWindow->GetMinSize(), wxSize(500, 1400));
    // The content window's minimum has to reach the editor's own sizer, or the editor would ask
    // for less room than its content. The sizer may ask for more, so these are lower bounds rather
    // than exact sizes.
    const wxSize asked = editor->GetSizer()->CalcMin();
    EXPECT_GE(asked.x, 500);
    EXPECT_GE(asked.y, 1400);
}

}  // namespace
