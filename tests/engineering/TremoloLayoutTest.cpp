// The "Tremolo Controls" group of the engineering panel as laid out: every
// window of the box in creation order with its id, class, name, caption,
// value, range, colours and tooltip, both as the group's description builds
// it and after the panel's Create; the box's sizer tree with each item's
// flags and border; and the controls the handlers read, each found by its
// name and member with the kind, range and start the handlers rely on.

#include "engineering/GroupLayoutTable.h"
#include "engineering/GroupLayoutValues.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "engineering/TestEditorLayout.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace orvel::test::group;

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using P = TY261_Test_Editor;

const wxColour kViolet(128, 128, 192);

// One window of the box; `centred` and `wrap` say how a caption is drawn.
struct TremoloControl {
    ExpectedWindow row;
    const char* captionText = nullptr;
    bool centred = false;
    int wrap = 0;
};

TremoloControl tremoloWindow(int id, const char* className, const char* name) {
    TremoloControl c;
    c.row.id = id;
    c.row.className = className;
    c.row.name = name;
    c.row.parent = "Tremolo Controls";
    return c;
}

TremoloControl tremoloCaption(const char* text, bool centred, int wrap) {
    TremoloControl c = tremoloWindow(wxID_STATIC, "wxtyStaticText", "staticText");
    c.captionText = text;
    c.centred = centred;
    c.wrap = wrap;
    return c;
}

// No initial text: the knob keeps 127 and has no tooltip.
constexpr const char* kNoText = nullptr;

// A knob and its centred caption, wrapped at 60.
void addTremoloKnob(std::vector<TremoloControl>& table, Stage stage, int id, const char* name, const char* caption,
                    const char* initial) {
    TremoloControl c = tremoloWindow(id, "wxtyColorKnob", name);
    c.row.size = wxSize(60, 60);
    c.row.range = std::pair{0.0, stage == Stage::created ? 254.0 : 255.0};
    c.row.value = initial == kNoText ? 127 : std::stod(initial);
    c.row.toolTip = initial == kNoText ? "" : initial;
    c.row.foreground = kViolet;
    c.row.background = kViolet;
    table.push_back(c);
    table.push_back(tremoloCaption(caption, true, 60));
}

void addTremoloCheck(std::vector<TremoloControl>& table, int id, const char* name, const char* label) {
    TremoloControl c = tremoloWindow(id, "wxCheckBox", name);
    c.row.label = label;
    c.row.value = 0;
    table.push_back(c);
}

// Every window of the box, in creation order.
std::vector<TremoloControl> tremoloGroup(Stage stage) {
    std::vector<TremoloControl> t;
    addTremoloKnob(t, stage, 26200, "m_trem_swell_depth", "Swell Trem Depth", "0");
    addTremoloKnob(t, stage, 26215, "m_trem_swell_rate", "Swell Trem Rate", "0");
    addTremoloKnob(t, stage, 26202, "m_trem_rate", "Tremolo Rate", kNoText);
    addTremoloKnob(t, stage, 26203, "m_trem_rate_scale", "Tremolo Rate Scale", kNoText);
    addTremoloCheck(t, 26204, "m_trem_lfo_sync", "Sync to Main LFO");
    addTremoloKnob(t, stage, 26205, "m_trem_lr_offset", "Stereo Spread", "127");
    addTremoloKnob(t, stage, 26207, "m_trem_attack", "Tremolo Attack", "127");
    addTremoloKnob(t, stage, 26206, "m_trem_release", "Tremolo Release", "127");
    addTremoloKnob(t, stage, 26208, "m_trem_duty_cycle", "Duty Cycle", "127");
    addTremoloKnob(t, stage, 26209, "m_trem_depth", "Tremolo Depth", "127");
    addTremoloCheck(t, 26155, "m_trem_use_shapes", "Use Preset Shapes");
    TremoloControl shapes = tremoloWindow(26156, "wxtyChoice", "m_trem_shapes");
    shapes.row.items = kShapes;
    shapes.row.selection = "Opto";
    t.push_back(shapes);
    // The switch column's heading keeps its colon.
    t.push_back(tremoloCaption("Apply Tremolo:", false, 0));
    addTremoloCheck(t, 26210, "m_trem_sw_dry", "Input Dry");
    addTremoloCheck(t, 26211, "m_trem_sw_send", "Reverb Send");
    addTremoloCheck(t, 26212, "m_trem_sw_wet", "Wet Signal");
    addTremoloCheck(t, 26213, "m_trem_sw_mix", "Final Mix");
    addTremoloCheck(t, 26214, "m_trem_sw_loop", "Reverb Loop");
    return t;
}

// What a caption reads under `parent`: the toolkit's own wrapping of the
// text, as a plain static text of the same font and alignment wraps it.
wxString wrappedCaption(wxWindow& parent, const TremoloControl& c) {
    auto* reference = new wxStaticText(&parent, wxID_ANY, c.captionText, wxDefaultPosition, wxDefaultSize,
                                       c.centred ? wxALIGN_CENTRE : 0);
    if (c.wrap > 0) {
        reference->Wrap(c.wrap);
    }
    const wxString result = reference->GetLabel();
    reference->Destroy();
    return result;
}

// The table lists every window of the box, so rows and windows pair up one
// to one, in order.
void expectTremoloGroup(wxStaticBox& box, std::vector<TremoloControl> table) {
    EXPECT_EQ(box.GetLabel(), "Tremolo Controls");
    EXPECT_EQ(box.GetName(), "groupBox");
    std::vector<ExpectedWindow> rows;
    for (TremoloControl& c : table) {
        if (c.captionText != nullptr) {
            c.row.label = wrappedCaption(box, c);
        }
        rows.push_back(c.row);
    }
    const auto mismatches = checkLayout(box, rows);
    EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

    std::vector<const wxWindow*> windows;
    collect(box, windows);
    ASSERT_EQ(windows.size(), table.size()) << "windows in the box that the table does not list, or missing ones";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TremoloControl& c = table[i];
        const wxWindow* w = windows[i];
        SCOPED_TRACE("row " + std::to_string(i) + ", id " + std::to_string(c.row.id));
        EXPECT_TRUE(w->IsShown());
        EXPECT_TRUE(w->IsThisEnabled());
        if (c.captionText != nullptr) {
            EXPECT_EQ(w->HasFlag(wxALIGN_CENTRE_HORIZONTAL), c.centred) << "centred caption";
        }
        if (dynamic_cast<const wxtyColorKnob*>(w) != nullptr) {
            EXPECT_EQ(w->GetBorder(), wxBORDER_NONE);
            EXPECT_EQ(w->GetForegroundColour().Alpha(), 255);
            EXPECT_EQ(w->GetBackgroundColour().Alpha(), 255);
        }
    }
}

// ---- Sizer outline -----------------------------------------------------------

using namespace orvel::test::sizer;

// ---- Fixtures ----------------------------------------------------------------

class TremoloLayoutTest : public PanelFixture {};

// Create hides the box (it shows with the "Tremolo" algorithm only) and
// changes nothing in it but the knob maxima.
TEST_F(TremoloLayoutTest, WindowsStandInCreationOrderWithTheirSettingsAfterCreate) {
    ASSERT_NE(panel->m_tremolo_box, nullptr);
    EXPECT_EQ(panel->m_tremolo_box->GetParent(), panel->scrolledWindow);
    EXPECT_FALSE(panel->m_tremolo_box->IsShown());
    expectTremoloGroup(*panel->m_tremolo_box, tremoloGroup(Stage::created));
}

TEST_F(TremoloLayoutTest, BoxSizerHoldsTheColumnsWithTheirPlacements) {
    wxStaticBox* box = panel->m_tremolo_box;
    ASSERT_NE(box, nullptr);
    // The fifth box of the scrolled column, not expanded.
    wxSizer* scrolledColumn = panel->scrolledWindow->GetSizer();
    ASSERT_NE(scrolledColumn, nullptr);
    const wxSizerItem* item = scrolledColumn->GetItem(std::size_t{4});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetFlag(), wxALL);
    EXPECT_EQ(item->GetBorder(), 5);
    const auto* sizer = dynamic_cast<const wxStaticBoxSizer*>(item->GetSizer());
    ASSERT_NE(sizer, nullptr);
    ASSERT_EQ(sizer->GetStaticBox(), box);
    EXPECT_EQ(sizer->GetOrientation(), wxHORIZONTAL);

    const std::vector<Line> expected = {
        lower(26200, "Swell Trem Depth"),
        lower(26215, "Swell Trem Rate"),
        spacer(5, 5, kMiddle, 5),
        column(wxALL, 0,
               {
                   row(kCentred, 0, {lower(26202, "Tremolo Rate"), lower(26203, "Tremolo Rate Scale")}),
                   win(26204, kCentred, 5),
               }),
        spacer(5, 5, kMiddle, 5),
        column(kMiddle, 0,
               {
                   row(kCentred, 0,
                       {lower(26205, "Stereo Spread"), lower(26207, "Tremolo Attack"), lower(26206, "Tremolo Release"),
                        lower(26208, "Duty Cycle"), lower(26209, "Tremolo Depth")}),
                   row(kCentred, 0, {win(26155, kMiddle, 5), win(26156, kMiddle, 5)}),
               }),
        column(kMiddle, 5,
               {
                   text("Apply Tremolo:", wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 5),
                   win(26210, wxALL, 3),
                   win(26211, wxALL, 3),
                   win(26212, wxALL, 3),
                   win(26213, wxALL, 3),
                   win(26214, wxALL, 3),
               }),
    };
    EXPECT_EQ(outline(*sizer), render(expected));
}

// ---- The controls the handlers read ----------------------------------------

enum class TremoloKind { knob, check, choice };

struct TremoloParameter {
    const char* name;
    std::function<const wxWindow*(const P&)> member;
    TremoloKind kind;
    // A knob's caption or a check's own label; null for the shape choice.
    const char* label;
    double start = 0;
};

// Every tremolo control the handlers read, with its label and start: knobs
// run 0 to 254 once the panel is made, checks start unchecked, the shape
// choice holds the five shapes and starts on "Opto".
std::vector<TremoloParameter> handledTremoloControls() {
    return {
        {"m_trem_swell_depth", at(&P::m_trem_swell_depth), TremoloKind::knob, "Swell Trem Depth", 0},
        {"m_trem_swell_rate", at(&P::m_trem_swell_rate), TremoloKind::knob, "Swell Trem Rate", 0},
        {"m_trem_rate", at(&P::m_trem_rate), TremoloKind::knob, "Tremolo Rate", 127},
        {"m_trem_rate_scale", at(&P::m_trem_rate_scale), TremoloKind::knob, "Tremolo Rate Scale", 127},
        {"m_trem_lfo_sync", at(&P::m_trem_lfo_sync), TremoloKind::check, "Sync to Main LFO"},
        {"m_trem_lr_offset", at(&P::m_trem_lr_offset), TremoloKind::knob, "Stereo Spread", 127},
        {"m_trem_attack", at(&P::m_trem_attack), TremoloKind::knob, "Tremolo Attack", 127},
        {"m_trem_release", at(&P::m_trem_release), TremoloKind::knob, "Tremolo Release", 127},
        {"m_trem_duty_cycle", at(&P::m_trem_duty_cycle), TremoloKind::knob, "Duty Cycle", 127},
        {"m_trem_depth", at(&P::m_trem_depth), TremoloKind::knob, "Tremolo Depth", 127},
        {"m_trem_use_shapes", at(&P::m_trem_use_shapes), TremoloKind::check, "Use Preset Shapes"},
        {"m_trem_shapes", at(&P::m_trem_shapes), TremoloKind::choice, nullptr},
        {"m_trem_sw_dry", at(&P::m_trem_sw_dry), TremoloKind::check, "Input Dry"},
        {"m_trem_sw_send", at(&P::m_trem_sw_send), TremoloKind::check, "Reverb Send"},
        {"m_trem_sw_wet", at(&P::m_trem_sw_wet), TremoloKind::check, "Wet Signal"},
        {"m_trem_sw_mix", at(&P::m_trem_sw_mix), TremoloKind::check, "Final Mix"},
        {"m_trem_sw_loop", at(&P::m_trem_sw_loop), TremoloKind::check, "Reverb Loop"},
    };
}

// The label a knob shows is the caption created right after it.
wxString captionAfter(const wxWindow& knob) {
    const wxWindowList& siblings = knob.GetParent()->GetChildren();
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (*it == &knob) {
            ++it;
            return it == siblings.end() ? wxString() : (*it)->GetLabel();
        }
    }
    return {};
}

TEST_F(TremoloLayoutTest, EveryHandledControlHasTheKindLabelRangeAndStartTheHandlersReadAfterCreate) {
    for (const TremoloParameter& p : handledTremoloControls()) {
        SCOPED_TRACE(p.name);
        const wxWindow* member = p.member(*panel);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(panel->FindWindow(p.name), member) << "found by name";
        EXPECT_EQ(member->GetParent(), panel->m_tremolo_box);
        switch (p.kind) {
            case TremoloKind::knob: {
                const auto* knob = dynamic_cast<const wxtyColorKnob*>(member);
                ASSERT_NE(knob, nullptr);
                EXPECT_EQ(knob->GetMin(), 0);
                EXPECT_EQ(knob->GetMax(), 254);
                EXPECT_EQ(knob->GetValue(), p.start);
                wxString caption = captionAfter(*knob);
                caption.Replace("\n", " ");
                EXPECT_EQ(caption, p.label);
                break;
            }
            case TremoloKind::check: {
                const auto* check = dynamic_cast<const wxCheckBox*>(member);
                ASSERT_NE(check, nullptr);
                EXPECT_FALSE(check->GetValue());
                EXPECT_EQ(check->GetLabel(), p.label);
                break;
            }
            case TremoloKind::choice: {
                const auto* choice = dynamic_cast<const wxtyChoice*>(member);
                ASSERT_NE(choice, nullptr);
                Items items;
                for (unsigned i = 0; i < choice->GetCount(); ++i) {
                    items.push_back(choice->GetString(i));
                }
                EXPECT_EQ(items, kShapes);
                EXPECT_EQ(choice->GetSelection(), 0);
                EXPECT_EQ(choice->GetStringSelection(), "Opto");
                break;
            }
        }
    }
}

// The description alone, built into a box of a plain window: what the
// builder leaves before the panel's Create lowers the knob maxima. The panel
// object, never created, only receives the member pointers.
class TremoloDescriptionTest : public ::testing::Test {
protected:
    TremoloDescriptionTest() {
        frame = new wxFrame(nullptr, wxID_ANY, "description");
        auto* host = new wxPanel(frame, wxID_ANY);
        auto* hostSizer = new wxBoxSizer(wxVERTICAL);
        host->SetSizer(hostSizer);
        box = new wxStaticBox(host, wxID_ANY, "Tremolo Controls");
        auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
        hostSizer->Add(boxSizer, 0, wxALL, 5);
        for (const auto& node : orvel::engineering::layout::tremoloControls()) {
            orvel::engineering::layout::build(holder, *box, *boxSizer, node);
        }
    }
    ~TremoloDescriptionTest() override { frame->Destroy(); }

    TY261_Test_Editor holder;
    wxFrame* frame = nullptr;
    wxStaticBox* box = nullptr;
};

TEST_F(TremoloDescriptionTest, BuildsTheGroupAsTheBuilderLeavesIt) {
    expectTremoloGroup(*box, tremoloGroup(Stage::built));
}

TEST_F(TremoloDescriptionTest, MembersHoldTheWindowsBuilt) {
    for (const TremoloParameter& p : handledTremoloControls()) {
        const wxWindow* member = p.member(holder);
        ASSERT_NE(member, nullptr) << p.name;
        EXPECT_EQ(member, box->FindWindow(p.name)) << p.name;
    }
}

}  // namespace
