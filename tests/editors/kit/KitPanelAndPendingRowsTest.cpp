// Binding rows beyond the first kinds: the program's own numeric field,
// two-thumb slider and group panel (its ON/OFF switch and its reset link on
// one id), and rows marked pending, which bind a control whose change does
// nothing yet. Against an emulated model-262 pedal, so a send would show.

#include "KitTestBed.h"
#include "device/models/TY262_USB.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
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
#include <vector>

namespace {

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::test::blockOf;
using orvel::test::turn;
using Bed = orvel::sim::EmulatedDevice<TY262_USB, orvel::sim::Family26xEmulator>;
using Bytes = std::vector<std::uint8_t>;

constexpr int kModel = 262;
constexpr std::size_t kBlockSize = 61;
constexpr std::uint8_t kParamCommand = 0x74;
constexpr int kResetFollowUp = 7;

ControlBinding row(wxWindowID id, BoundControl kind, const char* key, int paramId) {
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
        row(kMixSpin, BoundControl::customSpin, "mix_a", 3),
        row(kSizeSlider, BoundControl::dualSlider, "size_a", 13),
        row(kClockPanel, BoundControl::panelSwitch, "midi_clock_sync", 109),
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
        InitKit(kModel, kBindings);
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

struct ParamReport {
    int paramId;
    std::uint32_t value;
    bool operator==(const ParamReport&) const = default;
};

std::vector<ParamReport> paramReports(const std::vector<orvel::sim::Report>& reports) {
    std::vector<ParamReport> params;
    for (const auto& report : reports) {
        if (report.size() >= 7 && report[0] == kParamCommand) {
            params.push_back({report[1], static_cast<std::uint32_t>(report[2] | report[3] << 8 | report[4] << 16 |
                                                                    report[5] << 24)});
        }
    }
    return params;
}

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

    Bed bed{std::dynamic_pointer_cast<orvel::sim::Family26xEmulator>(orvel::sim::createEmulator("262"))};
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

    editor->WriteBlock(Bytes(kBlockSize, 0x33));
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
    EXPECT_EQ(paramReports(bed.sent()), (std::vector<ParamReport>{{3, 100}, {13, 9}, {109, 0}}));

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
    EXPECT_EQ(paramReports(bed.sent()), (std::vector<ParamReport>{{109, 0}}));
}

}  // namespace
