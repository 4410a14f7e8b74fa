// The engineering panel's frame as the program builds it: the top bar, the
// scrolled window with its fourteen group boxes in order, the bottom rows and
// the output text; how each item sits in its sizer; the scroll settings and
// the scrolled window's minimum size; the window ids across the whole panel.
// Group contents are not looked at here: each group's own test does that.

#include "engineering/GroupLayoutTable.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace ids = orvel::engineering::ids;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Rows = std::vector<ExpectedWindow>;
using Items = std::vector<wxString>;

using namespace orvel::test::sizer;

// ---- Fixture ------------------------------------------------------------

class TestEditorFrameLayoutTest : public orvel::test::group::PanelFixture {};

const Items kAlgorithms = {"Orsolo",  "Lo-Fi",  "Pitch Single", "Pitch Double", "Tremolo",         "Echo", "Yelvin",
                           "Reverse", "Hall L", "Laser",        "Plate",        "Outboard Spring", "Comb"};
const Items kRouting = {
    "Auto",          "1 - mono to stereo", "2 - stereo", "3 - mono left to right dry", "4 - sum to mono",
    "5 - dual mono", "6 - pre loop"};
const Items kParam70 = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
const Items kFootswitch = {"Pre-Delay Tap Tempo", "Modulation Tap Tempo", "Tremolo Tap Tempo",
                           "PD & Mod Tap",        "Latching Reverb Hold", "Latching Pre-Delay Hold"};
const Items kHold = {"Reverb Hold", "Pre-Delay Hold", "Pre-Delay Build", "Pitch Shift Down", "Pitch Shift Up", "Swap",
                     "Add"};
const Items kControlAssign = {"Bass",
                              "Output",
                              "Diffusion",
                              "Reverb Mod Depth",
                              "Mod Rate",
                              "Pre-Delay Feedback",
                              "Pre-Delay Mod Depth",
                              "Size",
                              "Engine Param 1",
                              "Engine Param 2",
                              "Engine Param 3",
                              "Engine Param 4",
                              "Engine Param 5",
                              "Engine Default Control"};

struct GroupBoxRow {
    const char* caption;
    int orientation;
    int flags;
    int border;
    wxStaticBox* TY261_Test_Editor::*member;
};

const GroupBoxRow kGroupBoxes[] = {
    {"Common Controls", wxVERTICAL, wxALL | wxEXPAND, 0, &TY261_Test_Editor::m_common_box},
    {"Lo-Fi Controls - Duck and Swell", wxHORIZONTAL, wxALL | wxEXPAND, 0, &TY261_Test_Editor::m_lofi_duck_swell_box},
    {"Lo-Fi Controls Destructive", wxHORIZONTAL, wxALL | wxEXPAND, 5, &TY261_Test_Editor::m_lofi_destructive_box},
    {"Lo-Fi Controls - Vocal Formant", wxHORIZONTAL, wxALL | wxEXPAND, 5, &TY261_Test_Editor::m_lofi_formant_box},
    {"Tremolo Controls", wxHORIZONTAL, wxALL, 5, &TY261_Test_Editor::m_tremolo_box},
    {"Pitch Shift Controls - Detune", wxHORIZONTAL, wxALL | wxEXPAND, 5, &TY261_Test_Editor::m_pitch_detune_box},
    {"Pitch Sequencer", wxHORIZONTAL, wxALL | wxEXPAND, 5, &TY261_Test_Editor::m_pitch_sequencer_box},
    {"Double Pitch Shift Controls", wxHORIZONTAL, wxALL, 5, &TY261_Test_Editor::m_pitch_double_box},
    {"Yelvin Controls", wxHORIZONTAL, wxALL | wxEXPAND, 5, &TY261_Test_Editor::m_spring_box},
    {"Reverse Controls", wxVERTICAL, wxALL, 5, &TY261_Test_Editor::m_reverse_box},
    {"Hall L Controls", wxVERTICAL, wxALL, 5, &TY261_Test_Editor::m_hall_box},
    {"Laser Verb Controls", wxVERTICAL, wxALL, 5, &TY261_Test_Editor::m_laser_box},
    {"Plate Controls", wxVERTICAL, wxALL, 5, &TY261_Test_Editor::m_plate_box},
    {"Comb Controls", wxVERTICAL, wxALL, 5, &TY261_Test_Editor::m_comb_box},
};

ExpectedWindow caption(const char* label) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.label = label;
    return r;
}

ExpectedWindow choiceRow(int id, const char* name, const Items& items, const char* selection) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyChoice";
    r.name = name;
    r.items = items;
    r.selection = selection;
    return r;
}

ExpectedWindow windowRow(int id, const char* className, const char* name, const char* label = nullptr) {
    ExpectedWindow r;
    r.id = id;
    r.className = className;
    r.name = name;
    if (label != nullptr) {
        r.label = label;
    }
    return r;
}

TEST_F(TestEditorFrameLayoutTest, WindowsStandInCreationOrderWithTheirSettings) {
    Rows rows;
    // Top bar.
    rows.push_back(caption("Reverb Algorithm"));
    rows.push_back(choiceRow(26115, "m_program_type", kAlgorithms, "Orsolo"));
    rows.push_back(windowRow(26306, "wxtyTextCtrl", "text", ""));
    rows.push_back(windowRow(26547, "wxtyTextCtrl", "text", ""));
    rows.push_back(windowRow(26183, "wxtyButton", "button", "Force All"));
    ExpectedWindow force = windowRow(26456, "wxCheckBox", "check", "Force on Alg Change");
    force.value = 1;
    rows.push_back(force);
    rows.push_back(windowRow(26185, "wxtyButton", "button", "Save"));
    rows.push_back(windowRow(26186, "wxtyButton", "button", "Load"));
    rows.push_back(choiceRow(26561, "choice", kRouting, ""));
    rows.push_back(choiceRow(26287, "choice", kParam70, ""));
    ExpectedWindow scrolled = windowRow(10002, "wxtyScrolledWindow", "scrolledWindow");
    scrolled.parent = "panel";
    rows.push_back(scrolled);
    // The group boxes, children of the scrolled window; a group with an
    // extended page holds the page's box.
    const std::map<std::string, const char*> pageBoxes = {
        {"Yelvin Controls", "The Rest of the Spring Controls"},
        {"Reverse Controls", "The Rest of the Reverse Controls"},
        {"Hall L Controls", "The Rest of the Hall Controls"},
    };
    for (const GroupBoxRow& g : kGroupBoxes) {
        ExpectedWindow r = windowRow(wxID_ANY, "wxStaticBox", "groupBox", g.caption);
        r.parent = "scrolledWindow";
        rows.push_back(r);
        if (const auto page = pageBoxes.find(g.caption); page != pageBoxes.end()) {
            ExpectedWindow inner = windowRow(wxID_ANY, "wxStaticBox", "groupBox", page->second);
            inner.parent = g.caption;
            rows.push_back(inner);
        }
    }
    // Bottom row 1.
    ExpectedWindow create = windowRow(26188, "wxtyButton", "button", "Create Configuration");
    create.parent = "scrolledWindow";
    rows.push_back(create);
    rows.push_back(caption("Effect Number"));
    ExpectedWindow effect = windowRow(26191, "wxtySpinCtrl", "wxSpinCtrlDouble");
    effect.range = std::pair{0.0, 100.0};
    effect.value = 0;
    effect.parent = "scrolledWindow";
    rows.push_back(effect);
    rows.push_back(caption("Default Footswitch Action"));
    rows.push_back(choiceRow(26546, "m_footswitch_assign", kFootswitch, "Pre-Delay Tap Tempo"));
    rows.push_back(choiceRow(26562, "m_hold_assign", kHold, "Reverb Hold"));
    // Bottom row 2.
    rows.push_back(caption("Control 1 Assign"));
    rows.push_back(choiceRow(26193, "m_control1_assign", kControlAssign, "Bass"));
    rows.push_back(caption("Control 2 Assign"));
    rows.push_back(choiceRow(26192, "m_control2_assign", kControlAssign, "Reverb Mod Depth"));
    // Bottom row 3: the timer column.
    ExpectedWindow timer = windowRow(26570, "wxCheckBox", "check", "Run Timer");
    timer.value = 0;
    rows.push_back(timer);
    for (const auto& [textId, sliderId] : {std::pair{26564, 26565}, std::pair{26566, 26567}, std::pair{26568, 26569}}) {
        ExpectedWindow t = windowRow(textId, "wxtyTextCtrl", "text", "");
        t.parent = "scrolledWindow";
        rows.push_back(t);
        ExpectedWindow s = windowRow(sliderId, "wxtySlider", "slider");
        s.range = std::pair{0.0, 255.0};
        s.value = 0;
        s.parent = "scrolledWindow";
        rows.push_back(s);
    }
    ExpectedWindow output = windowRow(26189, "wxtyTextCtrl", "text", "");
    output.parent = "scrolledWindow";
    rows.push_back(output);

    const auto mismatches = checkLayout(*panel, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

    EXPECT_EQ(panel->GetName(), "panel");
    // The two choices at the end of the bar wait for the user's pick.
    EXPECT_EQ(panel->routingChoice->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(panel->param70Choice->GetSelection(), wxNOT_FOUND);
}

// Each member holds the window of its id (a swapped pair would have a handler
// read the wrong control); "Force All" is kept nowhere but is there.
TEST_F(TestEditorFrameLayoutTest, MembersHoldTheirWindows) {
    const std::pair<const wxWindow*, int> members[] = {
        {panel->m_program_type, 26115},        {panel->logText, 26306},           {panel->valueText, 26547},
        {panel->forceOnAlgChangeCheck, 26456}, {panel->saveButton, 26185},        {panel->loadButton, 26186},
        {panel->routingChoice, 26561},         {panel->param70Choice, 26287},     {panel->scrolledWindow, 10002},
        {panel->createConfigButton, 26188},    {panel->effectNumberSpin, 26191},  {panel->m_footswitch_assign, 26546},
        {panel->m_hold_assign, 26562},         {panel->m_control1_assign, 26193}, {panel->m_control2_assign, 26192},
        {panel->m_run_timer, 26570},           {panel->m_timer_text_1, 26564},    {panel->m_timer_slider_1, 26565},
        {panel->m_timer_text_2, 26566},        {panel->m_timer_slider_2, 26567},  {panel->m_timer_text_3, 26568},
        {panel->m_timer_slider_3, 26569},      {panel->configText, 26189},
    };
    for (const auto& [window, id] : members) {
        ASSERT_NE(window, nullptr) << id;
        EXPECT_EQ(window->GetId(), id);
        EXPECT_EQ(panel->FindWindow(id), window) << id;
    }
    const wxWindow* forceAll = panel->FindWindow(26183);
    ASSERT_NE(forceAll, nullptr);
    EXPECT_EQ(forceAll->GetParent(), panel);
}

// The sizes the builder asks for, and what the windows get: a minimum keeps
// what it was created with, or grows where the control's content needs more;
// a direction left to the toolkit stays so.
TEST_F(TestEditorFrameLayoutTest, ControlsHaveTheirSizes) {
    struct SizeRow {
        int id;
        wxSize requested;
    };
    const SizeRow sizes[] = {
        {26115, wxDefaultSize}, {26306, wxSize(100, -1)}, {26547, wxSize(60, -1)},  {26183, wxSize(60, -1)},
        {26456, wxDefaultSize}, {26185, wxSize(50, -1)},  {26186, wxSize(50, -1)},  {26561, wxDefaultSize},
        {26287, wxDefaultSize}, {26188, wxDefaultSize},   {26191, wxSize(50, -1)},  {26546, wxDefaultSize},
        {26562, wxDefaultSize}, {26193, wxDefaultSize},   {26192, wxDefaultSize},   {26570, wxDefaultSize},
        {26564, wxDefaultSize}, {26565, wxSize(200, -1)}, {26566, wxDefaultSize},   {26567, wxSize(200, -1)},
        {26568, wxDefaultSize}, {26569, wxSize(200, -1)}, {26189, wxSize(-1, 600)},
    };
    for (const SizeRow& row : sizes) {
        const wxWindow* window = panel->FindWindow(row.id);
        ASSERT_NE(window, nullptr) << row.id;
        if (row.requested.x > 0) {
            EXPECT_GE(window->GetMinSize().x, row.requested.x) << row.id;
            EXPECT_GE(window->GetSize().x, row.requested.x) << row.id;
        } else {
            EXPECT_EQ(window->GetMinSize().x, wxDefaultCoord) << row.id;
        }
        if (row.requested.y > 0) {
            EXPECT_GE(window->GetMinSize().y, row.requested.y) << row.id;
            EXPECT_GE(window->GetSize().y, row.requested.y) << row.id;
        } else {
            EXPECT_EQ(window->GetMinSize().y, wxDefaultCoord) << row.id;
        }
    }

    EXPECT_TRUE(panel->configText->IsMultiLine());
    for (const wxTextCtrl* single :
         {panel->logText, panel->valueText, panel->m_timer_text_1, panel->m_timer_text_2, panel->m_timer_text_3}) {
        EXPECT_FALSE(single->IsMultiLine()) << single->GetId();
    }
    for (const wxSlider* slider : {panel->m_timer_slider_1, panel->m_timer_slider_2, panel->m_timer_slider_3}) {
        EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL)) << slider->GetId();
        EXPECT_FALSE(slider->HasFlag(wxSL_VERTICAL)) << slider->GetId();
    }
    // The whole-number spin is no typed-value spin: Enter in it is not the
    // panel's business.
    EXPECT_TRUE(panel->effectNumberSpin->HasFlag(wxSP_ARROW_KEYS));
    EXPECT_FALSE(panel->effectNumberSpin->HasFlag(wxTE_PROCESS_ENTER));
}

TEST_F(TestEditorFrameLayoutTest, PanelSizerHoldsTheTopBarAndTheScrolledWindow) {
    const wxSizer* sizer = panel->GetSizer();
    ASSERT_NE(sizer, nullptr);
    const auto* panelSizer = dynamic_cast<const wxBoxSizer*>(sizer);
    ASSERT_NE(panelSizer, nullptr);
    EXPECT_EQ(panelSizer->GetOrientation(), wxVERTICAL);

    const int bar = wxALL | wxALIGN_CENTER_VERTICAL;
    const std::vector<Line> expected = {
        row(wxALL, 0,
            {
                text("Reverb Algorithm", bar, 5),
                win(26115, wxRIGHT | wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5),
                win(26306, bar, 0),
                win(26547, bar, 5),
                win(26183, bar, 2),
                win(26456, bar, 5),
                win(26185, bar, 2),
                win(26186, bar, 2),
                win(26561, bar, 5),
                win(26287, bar, 5),
            }),
        win(10002, wxALL | wxEXPAND, 0),
    };
    EXPECT_EQ(outline(*sizer, Boxes::captionOnly), render(expected));
}

TEST_F(TestEditorFrameLayoutTest, ScrolledColumnHoldsTheGroupBoxesThenTheBottomRows) {
    wxSizer* sizer = panel->scrolledWindow->GetSizer();
    ASSERT_NE(sizer, nullptr);
    const auto* columnSizer = dynamic_cast<const wxBoxSizer*>(sizer);
    ASSERT_NE(columnSizer, nullptr);
    EXPECT_EQ(columnSizer->GetOrientation(), wxVERTICAL);

    std::vector<Line> expected;
    for (const GroupBoxRow& g : kGroupBoxes) {
        expected.push_back(box(g.caption, g.orientation, g.flags, g.border));
    }
    const int item = wxALL | wxALIGN_CENTER_VERTICAL;
    const int centred = wxALL | wxALIGN_CENTER_HORIZONTAL;
    expected.push_back(row(wxALL, 5,
                           {
                               win(26188, item, 5),
                               text("Effect Number", item, 5),
                               win(26191, item, 5),
                               text("Default Footswitch Action", item, 5),
                               win(26546, item, 5),
                               win(26562, item, 5),
                           }));
    expected.push_back(row(wxALL, 5,
                           {
                               text("Control 1 Assign", item, 5),
                               win(26193, item, 5),
                               text("Control 2 Assign", item, 5),
                               win(26192, item, 5),
                           }));
    expected.push_back(row(wxALL, 5,
                           {
                               column(item, 5,
                                      {
                                          win(26570, centred, 5),
                                          row(centred, 5, {win(26564, item, 5), win(26565, item, 5)}),
                                          row(centred, 5, {win(26566, item, 5), win(26567, item, 5)}),
                                          row(centred, 5, {win(26568, item, 5), win(26569, item, 5)}),
                                      }),
                           }));
    expected.push_back(win(26189, wxALL | wxEXPAND, 5));
    EXPECT_EQ(outline(*sizer, Boxes::captionOnly), render(expected));

    // Each box sizer is made on the box kept in the group's member, a child
    // of the scrolled window.
    ASSERT_EQ(sizer->GetItemCount(), std::size(kGroupBoxes) + 4);
    for (std::size_t i = 0; i < std::size(kGroupBoxes); ++i) {
        const auto* boxSizer = dynamic_cast<const wxStaticBoxSizer*>(sizer->GetItem(i)->GetSizer());
        ASSERT_NE(boxSizer, nullptr) << kGroupBoxes[i].caption;
        const wxStaticBox* member = panel->*kGroupBoxes[i].member;
        EXPECT_EQ(boxSizer->GetStaticBox(), member) << kGroupBoxes[i].caption;
        ASSERT_NE(member, nullptr) << kGroupBoxes[i].caption;
        EXPECT_EQ(member->GetParent(), panel->scrolledWindow) << kGroupBoxes[i].caption;
    }
}

// Only the common group shows once the panel is made; every box is kept.
TEST_F(TestEditorFrameLayoutTest, OnlyTheCommonGroupShowsAfterCreation) {
    for (const GroupBoxRow& g : kGroupBoxes) {
        const wxStaticBox* member = panel->*g.member;
        ASSERT_NE(member, nullptr) << g.caption;
        EXPECT_EQ(member->IsShown(), g.member == &TY261_Test_Editor::m_common_box) << g.caption;
    }
}

TEST_F(TestEditorFrameLayoutTest, ScrolledWindowKeepsItsRateAndMinimumWhateverShows) {
    wxtyScrolledWindow* scrolled = panel->scrolledWindow;
    int x = 0;
    int y = 0;
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_TRUE(scrolled->HasFlag(wxVSCROLL));
    EXPECT_TRUE(scrolled->HasFlag(wxHSCROLL));
    EXPECT_EQ(scrolled->GetBorder(), wxBORDER_NONE);
    // Create has hidden the engine groups already.
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(820, 8000));

    changesPanel();
    for (const GroupBoxRow& g : kGroupBoxes) {
        (panel->*g.member)->Hide();
    }
    panel->Layout();
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(820, 8000));

    for (const GroupBoxRow& g : kGroupBoxes) {
        (panel->*g.member)->Show();
    }
    panel->Layout();
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(820, 8000));
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
}

void collectIds(const wxWindow& parent, std::multimap<int, const wxWindow*>& out) {
    for (const wxWindow* child : parent.GetChildren()) {
        out.emplace(child->GetId(), child);
        collectIds(*child, out);
    }
}

// Handlers are connected by id, so two controls on one id would share a
// handler. Captions share wxID_STATIC and boxes take ids of the toolkit's
// (negative); every other window has its own, in the panel's range, and the
// double pitch shifter's phase spin alone has the id above it.
TEST_F(TestEditorFrameLayoutTest, EveryControlHasAnIdOfItsOwn) {
    std::multimap<int, const wxWindow*> windows;
    collectIds(*panel, windows);
    ASSERT_FALSE(windows.empty());
    for (auto it = windows.begin(); it != windows.end(); it = windows.upper_bound(it->first)) {
        const int id = it->first;
        if (id < 0 || id == wxID_STATIC) {
            continue;
        }
        EXPECT_EQ(windows.count(id), 1u) << "id " << id << " is used by more than one window";
        if (id == ids::kScrolledWindow) {
            continue;
        }
        if (id == ids::kPitchDoublePdPhase) {
            EXPECT_EQ(it->second->GetName(), "m_pitch_double_pd_phase");
            continue;
        }
        EXPECT_GE(id, 26100) << it->second->GetName();
        EXPECT_LE(id, 26697) << it->second->GetName();
    }
}

}  // namespace
