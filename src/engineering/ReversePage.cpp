// The reverse group's extended page: the settings made before it, its rows,
// its handlers and the spins that start at the number their tooltip shows.

#include "engineering/ExParamPages.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>

namespace orvel::engineering {

namespace {

using Kind = ExParamKind;

// A row's position here matters as much as its number, because the bands and descriptions below go
// by position. The two can't be converted by a fixed offset: row 0 is parameter 29 and row 39 is
// 68, but row 40 is 70, as the mix angles take every second number. The left tap lengths use the
// even numbers 142 to 154, the right ones the odd numbers 141 to 153. The last figure of a row
// must fit its kind's range in kReverseKinds.
constexpr ExRowText kReverseRows[] = {
    {"Tap Weight 0", 29, Kind::Fraction, 0.05},
    {"Tap Weight 1", 30, Kind::Fraction, 0.1},
    {"Tap Weight 2", 31, Kind::Fraction, 0.13},
    {"Tap Weight 3", 32, Kind::Fraction, 0.17},
    {"Tap Weight 4", 33, Kind::Fraction, 0.26},
    {"Tap Weight 5", 34, Kind::Fraction, 0.4},
    {"Tap Weight 6", 35, Kind::Fraction, 0.6},
    {"Tap Weight 7", 36, Kind::Fraction, 1},
    {"Reverb Feedback Weight 0", 37, Kind::Fraction, 0},
    {"Reverb Feedback Weight 2", 38, Kind::Fraction, 0},
    {"Reverb Feedback Weight 4", 39, Kind::Fraction, 0},
    {"Reverb Feedback Weight 6", 40, Kind::Fraction, 0},
    {"Tap 0 Lowpass Filter", 41, Kind::Fraction, 0.7},
    {"Tap 1 Lowpass Filter", 42, Kind::Fraction, 0.6},
    {"Tap 2 Lowpass Filter", 43, Kind::Fraction, 0.5},
    {"Tap 3 Lowpass Filter", 44, Kind::Fraction, 0.4},
    {"Tap 4 Lowpass Filter", 45, Kind::Fraction, 0.3},
    {"Tap 5 Lowpass Filter", 46, Kind::Fraction, 0.2},
    {"Tap 6 Lowpass Filter", 47, Kind::Fraction, 0.1},
    {"Tap 7 Lowpass Filter", 48, Kind::Fraction, 0},
    {"One Pole 1 All Pass Base 0", 49, Kind::Fraction, 0.95},
    {"One Pole 1 All Pass Base 1", 50, Kind::Fraction, 0.9},
    {"One Pole 1 All Pass Base 2", 51, Kind::Fraction, 0.92},
    {"One Pole 1 All Pass Base 3", 52, Kind::Fraction, 0.88},
    {"One Pole 1 All Pass Base 4", 53, Kind::Fraction, 0.8},
    {"One Pole 1 All Pass Base 5", 54, Kind::Fraction, 0.77},
    {"One Pole 1 All Pass Base 6", 55, Kind::Fraction, 0.71},
    {"One Pole 1 All Pass Base 7", 56, Kind::Fraction, 0.66},
    {"One Pole 1 All Pass Base 8", 57, Kind::Fraction, 0.59},
    {"One Pole 2 All Pass Base 0", 58, Kind::Fraction, 0.61},
    {"One Pole 2 All Pass Base 1", 59, Kind::Fraction, 0.54},
    {"One Pole 2 All Pass Base 2", 60, Kind::Fraction, 0.73},
    {"One Pole 2 All Pass Base 3", 61, Kind::Fraction, 0.79},
    {"One Pole 2 All Pass Base 4", 62, Kind::Fraction, 0.84},
    {"One Pole 2 All Pass Base 5", 63, Kind::Fraction, 0.87},
    {"One Pole 2 All Pass Base 6", 64, Kind::Fraction, 0.91},
    {"One Pole 2 All Pass Base 7", 65, Kind::Fraction, 0.93},
    {"One Pole 2 All Pass Base 8", 66, Kind::Fraction, 0.94},
    {"Pre-Delay 1 All Pass", 67, Kind::Fraction, 0.2},
    {"Pre-Delay 2 All Pass", 68, Kind::Fraction, 0.6},
    {"Early/Late Plexor Mixing 07", 70, Kind::MixAngle, 0},
    {"Early/Late Plexor Mixing 16", 72, Kind::MixAngle, 0},
    {"Early/Late Plexor Mixing 25", 74, Kind::MixAngle, 0},
    {"Early/Late Plexor Mixing 34", 76, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 0", 78, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 1", 80, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 2", 82, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 3", 84, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 4", 86, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 5", 88, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 6", 90, Kind::MixAngle, 0},
    {"Left/Right Plexor Mixing 7", 92, Kind::MixAngle, 0},
    {"Tap 1 Length Left", 142, Kind::TapLength, 0.15},
    {"Tap 2 Length Left", 144, Kind::TapLength, 0.24},
    {"Tap 3 Length Left", 146, Kind::TapLength, 0.43},
    {"Tap 4 Length Left", 148, Kind::TapLength, 0.56},
    {"Tap 5 Length Left", 150, Kind::TapLength, 0.75},
    {"Tap 6 Length Left", 152, Kind::TapLength, 0.86},
    {"Tap 7 Length Left", 154, Kind::TapLength, 0.99},
    {"Tap 1 Length Right", 141, Kind::TapLength, 0.12},
    {"Tap 2 Length Right", 143, Kind::TapLength, 0.28},
    {"Tap 3 Length Right", 145, Kind::TapLength, 0.39},
    {"Tap 4 Length Right", 147, Kind::TapLength, 0.59},
    {"Tap 5 Length Right", 149, Kind::TapLength, 0.7},
    {"Tap 6 Length Right", 151, Kind::TapLength, 0.83},
    {"Tap 7 Length Right", 153, Kind::TapLength, 0.98},
};

// One band per stage of the reverse engine: the tap weights, the reverb
// feedback, the tap low passes, the two one-pole all-pass banks and the
// pre-delay all-passes, the early/late and the left/right plexors, and the
// tap lengths.
constexpr ExColourBand kReverseBands[] = {
    {7, 79, 129, 189},   {11, 120, 170, 230}, {19, 221, 194, 4},  {28, 128, 128, 128}, {37, 113, 0, 225},
    {38, 128, 128, 128}, {39, 113, 0, 225},   {43, 128, 128, 64}, {51, 215, 107, 0},   {65, 210, 95, 40},
};

// The first plexor rows explain the angle (across two rows); the tap weights
// and the last two early/late rows have empty descriptions, every other row
// a single blank.
wxString reverseDescription(int row) {
    // The case numbers are positions in kReverseRows counted from 0: 8 tap weights, 4 feedback
    // weights, 8 low passes, 18 all-pass bases and 2 pre-delay rows come first, so row 40 is the
    // first early/late plexor. Inserting a row above it means shifting these cases and the row
    // limits in kReverseBands.
    switch (row) {
        case 40:
            return "Enter 0 - 90 angle, 0 = no mixing,";
        case 41:
            return "45 = max mixing, 90 = reversed?";
        case 42:
        case 43:
            return "";
        default:
            return row <= 7 ? "" : " ";
    }
}

}  // namespace

std::vector<ExParamInfo> reverseExRows() { return exRows(kReverseRows, kReverseBands, reverseDescription); }

}  // namespace orvel::engineering

namespace {

using orvel::engineering::ExKindSpec;
using orvel::engineering::ExPageSpec;
using orvel::engineering::ExParamKind;
using P = TY261_Test_Editor;

// The kind of a row picks its range, step and handler. Each handler in turn passes on the kinds it
// serves, so moving a kind to another handler means changing that handler's list too. Fraction and
// TapLength have equal ranges but stay apart because their changes go through different handlers.
const ExKindSpec kReverseKinds[] = {
    {.kind = ExParamKind::Fraction,
     .minValue = 0,
     .maxValue = 1,
     .increment = 0.01,
     .decimals = 2,
     .handler = &P::OnReverseExParam},
    {.kind = ExParamKind::MixAngle,
     .minValue = 0,
     .maxValue = 90,
     .increment = 1,
     .decimals = 0,
     .handler = &P::OnReverseExMixAngle},
    {.kind = ExParamKind::Integer,
     .minValue = 0,
     .maxValue = 1000,
     .increment = 1,
     .decimals = 0,
     .handler = &P::OnReverseExParam},
    {.kind = ExParamKind::TapLength,
     .minValue = 0,
     .maxValue = 1,
     .increment = 0.01,
     .decimals = 2,
     .handler = &P::OnReverseExTapLength},
};

// Ties the page to the panel through pointers to members, so this constant can exist before a
// panel does. The names made from the format must stay distinct within the panel, since controls
// are also looked up by name.
const ExPageSpec kReversePage{
    .box = &P::m_reverse_rest_box,
    .sizer = &P::m_reverse_rest_sizer,
    .rows = &P::reverseExInfos,
    .controls = &P::reverseExControls,
    // As on the spring page: 100 wide, the toolkit's own spin height.
    .controlSize = wxSize(100, -1),
    .kinds = kReverseKinds,
    .nameFormat = "m_reverse_ex_param_%d",
};

}  // namespace

// Must run after the layout has filled these members, as the pointers are used directly, and
// before ApplyReverseToolTipDefaults, whose numbers need the two decimals set here.
void TY261_Test_Editor::ApplyReverseSettings() {
    m_reverse_time_scale->SetRange(0, 1.5);
    // Spins left out of this list, such as the phase offsets, keep their whole steps.
    for (wxtySpinCtrlDouble* spin :
         {m_reverse_time_scale, m_reverse_delay_left, m_reverse_delay_right, m_reverse_pd_left, m_reverse_pd_right,
          m_reverse_pd_left_left, m_reverse_pd_left_right, m_reverse_pd_right_left, m_reverse_pd_right_right,
          m_reverse_pd_mix, m_reverse_ap1, m_reverse_ap2, m_reverse_ap3, m_reverse_ap4, m_reverse_diffusion_scale,
          m_reverse_pd_diffusion_scale, m_reverse_diffusion_tap_spacing}) {
        spin->SetIncrement(0.01);
        // Step and digits belong together: with a step of 0.01 but no decimals, a single step
        // would be rounded away.
        spin->SetDigits(2);
    }
}

void TY261_Test_Editor::BuildReversePage() {
    // The rows have to be in place before the next call, because the page description reads them
    // through this member. Assigning replaces an earlier list instead of adding to it.
    reverseExInfos = orvel::engineering::reverseExRows();
    BuildExParamPage(kReversePage);
}

// Works from the tooltips alone, so a new spin gets its start by being given a numeric help text
// in the layout, with no change here.
void TY261_Test_Editor::ApplyReverseToolTipDefaults() {
    // The layout gives a few spins the number they should start at as their
    // tooltip; once the steps allow hundredths, each takes that number.
    wxArrayString names;
    CollectControlNames(m_reverse_box, names, wxCLASSINFO(wxSpinCtrlDouble));
    for (const wxString& name : names) {
        // A name that finds no window, or one of another type, gives null here and is passed over
        // by the tests below.
        auto* spin = dynamic_cast<wxSpinCtrlDouble*>(FindWindow(name));
        const wxToolTip* tip = spin != nullptr ? spin->GetToolTip() : nullptr;
        double value = 0;
        // The tests run from left to right, so the tip is read only when there is one. ToCDouble
        // expects a decimal point whatever the user's locale and fails unless the whole text is a
        // number: "0.96" gives 0.96, while a tip made of words leaves its spin unchanged.
        if (tip != nullptr && !tip->GetTip().empty() && tip->GetTip().ToCDouble(&value)) {
            spin->SetValue(value);
        }
    }
}

// Serves the kinds whose handler entry in kReverseKinds names it. The event's id tells which
// control changed, and the value is handed on as the spin holds it.
void TY261_Test_Editor::OnReverseExParam(wxSpinDoubleEvent& event) {
    SendExParamChange(reverseExInfos, reverseExControls, event.GetId(), event.GetValue(),
                      {ExParamKind::Fraction, ExParamKind::Integer});
}

// Kept separate so that an angle of 0 to 90 is passed on as a MixAngle and not as a plain
// fraction.
void TY261_Test_Editor::OnReverseExMixAngle(wxSpinDoubleEvent& event) {
    SendExParamChange(reverseExInfos, reverseExControls, event.GetId(), event.GetValue(), {ExParamKind::MixAngle});
}

// A tap length of 0.15 looks just like a fraction of 0.15; the kind passed here is what tells them
// apart.
void TY261_Test_Editor::OnReverseExTapLength(wxSpinDoubleEvent& event) {
    SendExParamChange(reverseExInfos, reverseExControls, event.GetId(), event.GetValue(), {ExParamKind::TapLength});
}
