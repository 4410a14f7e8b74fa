// Rows of a scaled value and of the single-thumb slider: a numeric field
// whose value goes into its field times a factor (a time in steps of 1/48
// ms) or shifted before it is cut (a dB reference stored from -36), and a
// slider whose value is stored as it is; each stored and sent, and shown
// again from the block. Through a small kit editor on the model-252 record
// talking to an emulated pedal, whose reports carry the element byte.

#include "KitTestBed.h"
#include "device/models/TY252_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "sim/TY24XEmulator.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyCustomSingleSlider.h"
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
using orvel::ValueTransform;
using orvel::test::blockOf;
using Bytes = std::vector<std::uint8_t>;

constexpr int kScaledRowsModel = 252;
constexpr std::size_t kLookAheadByte = 2;  // bit 0 a switch, bits 1-7 the time
constexpr std::size_t kMakeupByte = 27;    // bits 0-2 switches, bits 3-7 the reference
constexpr std::size_t kTrimByte = 28;

ControlBinding transformRow(wxWindowID id, BoundControl kind, const char* key, int paramId, ValueTransform transform,
                            int scale, int offset) {
    ControlBinding binding;
    binding.controlId = id;
    binding.control = kind;
    binding.key = key;
    binding.paramId = paramId;
    binding.form = orvel::SendForm::paramElement;
    binding.transform = transform;
    binding.scale = scale;
    binding.valueOffset = offset;
    return binding;
}

class ScaledRowsEditor : public wxtyKitEditor {
public:
    enum : wxWindowID { kTimeSpin = 26401, kReferenceSpin, kTrimSlider };

    static inline const std::array<ControlBinding, 3> kBindings{{
        transformRow(kTimeSpin, BoundControl::customSpin, "lad_time_a", 5, ValueTransform::scaled, 48, 0),
        transformRow(kReferenceSpin, BoundControl::customSpin, "mug_ref_a", 32, ValueTransform::scaled, 1, -36),
        transformRow(kTrimSlider, BoundControl::singleSlider, "mug_manual_a", 33, ValueTransform::none, 1, 0),
    }};

    explicit ScaledRowsEditor(wxWindow* parent) {
        Create(parent, wxID_ANY, wxDefaultPosition, wxSize(400, 200), wxBORDER_NONE);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        time =
            new wxtyCustomSpin(this, kTimeSpin, wxDefaultPosition, wxSize(60, 22), 0, 0.25, 2, 0.25, 0, 0, "ms", false);
        sizer->Add(time);
        reference = new wxtyCustomSpin(this, kReferenceSpin, wxDefaultPosition, wxSize(60, 22), 0, -36, -6, 1, 0, 0,
                                       "dB", false);
        sizer->Add(reference);
        trim = new wxtyCustomSingleSlider(this, kTrimSlider, 127, 0, 254, wxDefaultPosition, wxSize(120, 20), 0,
                                          wxtyCustomSingleSlider::kHorizontal, 10, 0);
        sizer->Add(trim);
        SetSizer(sizer);
        InitKit(kScaledRowsModel, kBindings);
    }
    ~ScaledRowsEditor() override { CloseKit(); }

    wxtyCustomSpin* time = nullptr;
    wxtyCustomSpin* reference = nullptr;
    wxtyCustomSingleSlider* trim = nullptr;
};

class Emulated252 : public orvel::sim::EmulatedDevice<TY252_USB, orvel::sim::TY24XEmulator> {
public:
    Emulated252() : EmulatedDevice(std::make_shared<orvel::sim::TY24XEmulator>(kScaledRowsModel)) {
        device().queryDeviceInfo();
    }
};

orvel::sim::Report elementParamReport(int param, int value) {
    return orvel::testing::outReport({0x70, static_cast<std::uint8_t>(param), static_cast<std::uint8_t>(value >> 8),
                                      static_cast<std::uint8_t>(value & 0xFF), 0});
}

class KitScaledRows : public orvel::test::EditorFrameFixture<ScaledRowsEditor> {
protected:
    KitScaledRows() {
        open(&pedal.device());
        // Every bit set, so a store that reaches a neighbour's bits shows.
        editor->WriteBlock(Bytes(112, 0xFF));
        editor->WaitForSends();
        pedal.transport().clearRecord();
    }
    void spinTo(wxtyCustomSpin& spin, double value) {
        spin.SetValue(value);
        wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
        raiseControlEvent(spin, event);
    }

    Emulated252 pedal;
};

// The value less the offset, times the factor, cut toward zero: decimals
// count before the cut, so a typed value between steps keeps the step below
// its product, and the field's neighbours keep their bits.
TEST_F(KitScaledRows, AScaledRowStoresAndSendsTheCutProductInItsBitsAlone) {
    struct Case {
        wxtyCustomSpin* ScaledRowsEditor::*spin;
        double shown;
        std::size_t byte;
        int sent;
        std::uint8_t stored;
    };
    const Case cases[] = {
        {&ScaledRowsEditor::time, 0.25, kLookAheadByte, 12, 12 << 1 | 1},
        {&ScaledRowsEditor::time, 2, kLookAheadByte, 96, 96 << 1 | 1},
        {&ScaledRowsEditor::time, 0.3, kLookAheadByte, 14, 14 << 1 | 1},  // 14.4
        {&ScaledRowsEditor::reference, -36, kMakeupByte, 0, 0x07},
        {&ScaledRowsEditor::reference, -6, kMakeupByte, 30, 30 << 3 | 0x07},
        {&ScaledRowsEditor::reference, -6.5, kMakeupByte, 29, 29 << 3 | 0x07},  // 29.5, not -6 + 36
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown);
        pedal.transport().clearRecord();
        spinTo(*(editor->*c.spin), c.shown);
        editor->WaitForSends();
        EXPECT_EQ(blockOf(*editor)[c.byte], c.stored);
        const int param = c.spin == &ScaledRowsEditor::time ? 5 : 32;
        EXPECT_EQ(pedal.sent(), std::vector<orvel::sim::Report>{elementParamReport(param, c.sent)});
    }
}

// A refresh shows the field divided by the factor with its decimals, plus
// the offset; the single slider its byte.
TEST_F(KitScaledRows, TheBlockShowsAsTheQuotientAndTheSliderAsItsByte) {
    Bytes block = blockOf(*editor);
    block[kLookAheadByte] = 12 << 1;
    block[kMakeupByte] = 30 << 3;
    block[kTrimByte] = 55;
    editor->WriteBlock(block);
    EXPECT_DOUBLE_EQ(editor->time->GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(editor->reference->GetValue(), -6);
    EXPECT_EQ(editor->trim->GetValue(), 55);
}

TEST_F(KitScaledRows, TheSingleSliderStoresAndSendsItsValue) {
    editor->trim->SetValue(200);
    raiseControlEvent(*editor->trim, wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, 200);
    editor->WaitForSends();
    EXPECT_EQ(blockOf(*editor)[kTrimByte], 200);
    EXPECT_EQ(pedal.sent(), std::vector<orvel::sim::Report>{elementParamReport(33, 200)});
    EXPECT_TRUE(editor->IsPresetEdited());
}

// A scale needs a control with a value and a factor of at least 1.
TEST(KitScaledRowCheck, AScaleOnAChoiceOrBelowOneIsReported) {
    const std::array<ControlBinding, 3> rows{{
        transformRow(1, BoundControl::choice, "lad_time_a", 5, ValueTransform::scaled, 48, 0),
        transformRow(2, BoundControl::customSpin, "mug_ref_a", 32, ValueTransform::scaled, 0, -36),
        transformRow(3, BoundControl::singleSlider, "mug_manual_a", 33, ValueTransform::scaled, 2, 0),
    }};
    const std::vector<int> params{5, 32, 33};
    EXPECT_EQ(orvel::checkBindings(rows, orvel::kBrovelPresetKeys, params, nullptr),
              (std::vector<std::string>{"control 1 (lad_time_a): a scale on a control without a value",
                                        "control 2 (mug_ref_a): a scale below 1"}));
}

}  // namespace
