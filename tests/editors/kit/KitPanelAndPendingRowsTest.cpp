// Binding rows beyond the first kinds: the program's own numeric field,
// two-thumb slider and group panel (its ON/OFF switch and its reset link on
// one id), rows marked pending, which bind a control whose change does
// nothing yet, and rule rows, whose change the editor applies itself.
// Against an emulated model-262 pedal, so a send would show.

#include "KitTestBed.h"
#include "Pedal262.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::test::blockOf;
using orvel::test::kPedal262BlockSize;
using orvel::test::pedal262;
using orvel::test::Pedal262Bed;
using orvel::test::Pedal262Param;
using orvel::test::pedal262Params;
using orvel::test::turn;
using Bytes = std::vector<std::uint8_t>;

constexpr int kPanelRowsModel = 262;
constexpr int kResetFollowUp = 7;

ControlBinding paramRow(wxWindowID id, BoundControl kind, const char* key, int paramId) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = paramId;
    return binding;
}
ControlBinding pendingRow(wxWindowID id, BoundControl kind) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.pending = true;
    return binding;
}
ControlBinding resetRow(wxWindowID id, int followUp) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = BoundControl::panelReset;
    binding.followUp = followUp;
    return binding;
}

class PanelRowsEditor : public wxtyKitEditor {
public:
    enum : wxWindowID { kPendingKnob = 26301, kMixSpin, kSizeSlider, kClockPanel };

    // Parameter ids as the model-262 device lists them.
    static inline const std::array<ControlBinding, 5> kBindings{{
        pendingRow(kPendingKnob, BoundControl::knob),
        paramRow(kMixSpin, BoundControl::customSpin, "mix_a", 3),
        paramRow(kSizeSlider, BoundControl::dualSlider, "size_a", 13),
        paramRow(kClockPanel, BoundControl::panelSwitch, "midi_clock_sync", 109),
        resetRow(kClockPanel, kResetFollowUp),
    }};

    explicit PanelRowsEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(500, 260), wxBORDER_NONE);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        knob = new wxtyColorKnob(this, kPendingKnob, wxDefaultPosition, wxSize(60, 50), 0, 0, 254, 40);
        sizer->Add(knob);
        mix = new wxtyCustomSpin(this, kMixSpin, wxDefaultPosition, wxSize(60, 22), 0, 0, 254, 1, 0, 0, "", false);
        sizer->Add(mix);
        size = new wxtyCustomDualSlider(this, kSizeSlider, 0, 0, 15, wxDefaultPosition, wxSize(25, 120), wxVERTICAL, 2);
        sizer->Add(size);
        panel = new wxtyCustomPanel(this, kClockPanel, wxDefaultPosition, wxSize(120, 80), 0, "Clock", true, true);
        sizer->Add(panel);
        SetSizer(sizer);
        InitKit(kPanelRowsModel, kBindings);
    }
    ~PanelRowsEditor() override { CloseKit(); }

    wxtyColorKnob* knob = nullptr;
    wxtyCustomSpin* mix = nullptr;
    wxtyCustomDualSlider* size = nullptr;
    wxtyCustomPanel* panel = nullptr;
    std::vector<int> followUps;

protected:
    void OnBindingApplied(const ControlBinding& binding) override { followUps.push_back(binding.followUp); }
};

class KitPanelRows : public orvel::test::EditorFrameFixture<PanelRowsEditor> {
protected:
    KitPanelRows() {
        bed.device().queryDeviceInfo();
        open(&bed.device());
        bed.transport().clearRecord();
    }
    void spinTo(double value) {
        editor->mix->SetValue(value);
        wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, editor->mix->GetId(), editor->mix->GetValue());
        raiseControlEvent(*editor->mix, event);
    }
    void slide(int thumb0) {
        editor->size->SetValue(0, thumb0);
        raiseControlEvent(*editor->size, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, thumb0);
    }
    void switchPanel(bool on) {
        editor->panel->SetOn(on);
        raiseControlEvent(*editor->panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
    }
    void resetPanel() { raiseControlEvent(*editor->panel, wxEVT_CUSTOM_PANEL_RESET); }

    Pedal262Bed bed{pedal262()};
};

// A pending row takes its control's event and does nothing: no store, no
// send, no edit, no follow-up; a refresh leaves the control as it is and the
// kit's own entry refuses it.
TEST_F(KitPanelRows, APendingRowDoesNothing) {
    const Bytes before = blockOf(*editor);
    const auto generation = editor->GetEditGeneration();
    turn(*editor->knob, 200);
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(blockOf(*editor), before);
    EXPECT_EQ(editor->GetEditGeneration(), generation);
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_TRUE(editor->followUps.empty());
    EXPECT_FALSE(editor->ApplyControlValue(PanelRowsEditor::kPendingKnob, 99));

    editor->WriteBlock(Bytes(kPedal262BlockSize, 0x33));
    EXPECT_EQ(editor->knob->GetValue(), 200);
}

// Each of the program's own kinds stores what it shows and sends it; a
// refresh puts the block's value back on the control.
TEST_F(KitPanelRows, OwnKindsStoreSendAndRefresh) {
    spinTo(100.7);  // cut toward zero
    slide(9);       // the first thumb
    switchPanel(false);
    editor->WaitForSends();
    EXPECT_EQ(editor->GetField("mix_a"), 100);
    EXPECT_EQ(editor->GetField("size_a"), 9);
    EXPECT_EQ(editor->GetField("midi_clock_sync"), 0);
    EXPECT_EQ(pedal262Params(bed.sent()), (std::vector<Pedal262Param>{{3, 100}, {13, 9}, {109, 0}}));

    Bytes block = blockOf(*editor);
    block[2] = 42;                                                  // mix_a
    block[12] = static_cast<std::uint8_t>((block[12] & 0xF0) | 5);  // size_a, bits 0-3
    block[58] = static_cast<std::uint8_t>(block[58] | 2);           // midi_clock_sync, bit 1
    editor->WriteBlock(block);
    EXPECT_EQ(editor->mix->GetValue(), 42);
    EXPECT_EQ(editor->size->GetValue(0), 5);
    EXPECT_TRUE(editor->panel->IsOn());
}

// The panel's switch and its reset link share the panel's id: each event
// reaches its own row. The reset stores and sends nothing and only runs the
// row's follow-up.
TEST_F(KitPanelRows, SwitchAndResetOfOnePanelAreToldApartByTheirEvent) {
    const Bytes before = blockOf(*editor);
    resetPanel();
    editor->WaitForSends();
    EXPECT_EQ(editor->followUps, std::vector<int>{kResetFollowUp});
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(blockOf(*editor), before);

    editor->followUps.clear();
    switchPanel(false);
    editor->WaitForSends();
    EXPECT_TRUE(editor->followUps.empty());
    EXPECT_EQ(pedal262Params(bed.sent()), (std::vector<Pedal262Param>{{109, 0}}));
}

// ---- Rule rows ----

ControlBinding ruleRow(wxWindowID id, BoundControl kind, const char* key, int paramId, std::uint8_t rule) {
    ControlBinding binding = paramRow(id, kind, key, paramId);
    binding.rule = rule;
    return binding;
}

// A knob whose field and parameter its editor sends by a rule of its own,
// the panel's reset as an editor's action, and a plain row beside them.
class RuleRowsEditor : public wxtyKitEditor {
public:
    enum : wxWindowID { kRuleKnob = 26311, kPlainSpin, kActionPanel };
    static constexpr std::uint8_t kKnobRule = 1;
    static constexpr std::uint8_t kResetRule = 2;

    static inline const std::array<ControlBinding, 3> kBindings{{
        ruleRow(kRuleKnob, BoundControl::knob, "mix_a", 3, kKnobRule),
        paramRow(kPlainSpin, BoundControl::customSpin, "size_a", 13),
        ruleRow(kActionPanel, BoundControl::panelReset, "", -1, kResetRule),
    }};

    explicit RuleRowsEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 200), wxBORDER_NONE);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        knob = new wxtyColorKnob(this, kRuleKnob, wxDefaultPosition, wxSize(60, 50), 0, 0, 254, 40);
        sizer->Add(knob);
        spin = new wxtyCustomSpin(this, kPlainSpin, wxDefaultPosition, wxSize(60, 22), 0, 0, 15, 1, 0, 0, "", false);
        sizer->Add(spin);
        panel = new wxtyCustomPanel(this, kActionPanel, wxDefaultPosition, wxSize(120, 80), 0, "Action", false, true);
        sizer->Add(panel);
        SetSizer(sizer);
        InitKit(kPanelRowsModel, kBindings);
    }
    ~RuleRowsEditor() override { CloseKit(); }

    struct Applied {
        std::uint8_t rule;
        wxWindow* source;
        double knobValue;  // what the knob showed when its rule ran
        bool operator==(const Applied&) const = default;
    };

    wxtyColorKnob* knob = nullptr;
    wxtyCustomSpin* spin = nullptr;
    wxtyCustomPanel* panel = nullptr;
    std::vector<Applied> applied;

protected:
    bool ApplyRuleBinding(const ControlBinding& binding, wxWindow& source) override {
        applied.push_back({binding.rule, &source, knob->GetValue()});
        return true;
    }
};

class KitRuleRows : public orvel::test::EditorFrameFixture<RuleRowsEditor> {
protected:
    KitRuleRows() {
        bed.device().queryDeviceInfo();
        open(&bed.device());
        bed.transport().clearRecord();
    }

    Pedal262Bed bed{pedal262()};
};

// The change of a rule row's control goes to the editor with the row and the
// control, after the control changed; the kit stores, sends and edits
// nothing of its own, and the event goes on to the editor's own handler.
TEST_F(KitRuleRows, AChangeGoesToTheEditorsRuleAndOnToItsHandlers) {
    int heardKnob = 0;
    editor->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent& event) {
        ++heardKnob;
        event.Skip();
    });
    const Bytes before = blockOf(*editor);
    const auto generation = editor->GetEditGeneration();

    turn(*editor->knob, 200);
    raiseControlEvent(*editor->panel, wxEVT_CUSTOM_PANEL_RESET);
    editor->WaitForSends();

    using Applied = RuleRowsEditor::Applied;
    EXPECT_EQ(editor->applied, (std::vector<Applied>{{RuleRowsEditor::kKnobRule, editor->knob, 200},
                                                     {RuleRowsEditor::kResetRule, editor->panel, 200}}));
    EXPECT_EQ(heardKnob, 1);
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(blockOf(*editor), before);
    EXPECT_EQ(editor->GetEditGeneration(), generation);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// The kit's own ways into a field leave a rule row to its editor: a refresh
// does not set its control, ApplyControlValue refuses it, and SetField of its
// key stores without sending under the row's parameter.
TEST_F(KitRuleRows, RefreshApplyControlValueAndSetFieldLeaveTheRowToTheEditor) {
    Bytes block = blockOf(*editor);
    block[2] = 99;                                                  // mix_a
    block[12] = static_cast<std::uint8_t>((block[12] & 0xF0) | 6);  // size_a
    editor->WriteBlock(block);
    EXPECT_EQ(editor->knob->GetValue(), 40) << "the editor's to show";
    EXPECT_EQ(editor->spin->GetValue(), 6) << "a plain row beside it is refreshed";

    EXPECT_FALSE(editor->ApplyControlValue(RuleRowsEditor::kRuleKnob, 120));
    editor->WaitForSends();
    bed.transport().clearRecord();
    EXPECT_TRUE(editor->SetField("mix_a", 0, 77));
    editor->WaitForSends();
    EXPECT_EQ(editor->GetField("mix_a"), 77);
    EXPECT_TRUE(pedal262Params(bed.sent()).empty());
    EXPECT_TRUE(editor->applied.empty());
}

// The check of a table: a rule row's key must exist, one without a key names
// an action and passes, its parameter is the editor's and is not looked up in
// the device's list, and a control bound twice is caught as for any row.
TEST(KitRuleRowCheck, RuleRowsAreCheckedForTheirKeyAndForBeingBoundOnce) {
    const std::vector<int> noParameters;
    struct Case {
        const char* what;
        std::vector<ControlBinding> rows;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {"keyed, parameter unknown to the device", {ruleRow(1, BoundControl::knob, "mix_a", 200, 1)}, {}},
        {"no key: an action", {ruleRow(1, BoundControl::toggle, "", -1, 1)}, {}},
        {"a key the table lacks",
         {ruleRow(1, BoundControl::knob, "no_such_key", 3, 1)},
         {"control 1 (no_such_key): no such key in " + std::string(orvel::kOskaranPresetKeys.name)}},
        {"bound twice",
         {ruleRow(1, BoundControl::knob, "mix_a", 3, 1), ruleRow(1, BoundControl::knob, "", -1, 2)},
         {"control 1 (): bound twice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orvel::checkBindings(c.rows, orvel::kOskaranPresetKeys, noParameters, nullptr), c.problems);
    }
}

}  // namespace
