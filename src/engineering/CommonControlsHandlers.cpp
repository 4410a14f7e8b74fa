// "Common Controls": the settings Create makes after the layout, the
// bindings, and the handlers turning each control into its engine words.

#include "device/models/TY262_USB.h"
#include "engineering/AlgorithmTable.h"
#include "engineering/EngineMath.h"
#include "engineering/FilterSections.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

using orvel::engineering::FamilyRow;
using orvel::engineering::FamilyWords;
using orvel::engineering::familyWords;
using orvel::engineering::fixed;
using orvel::engineering::fixedWord;
using orvel::engineering::kEngineRate;
using orvel::engineering::knobFraction;
using orvel::engineering::raw;
using orvel::engineering::ValueRow;
using P = TY261_Test_Editor;

// The word falls as the knob rises: a knob at 0 sends the raw word for 254, a knob at 254 the one
// for 0.
std::uint32_t rawReversed(double v) { return orvel::engineering::rawKnobWord(254.0 - v); }
// Flat at the bottom and steep at the top: half travel gives 0.2 * 0.5 + 0.8 * 0.25 = 0.3, full
// travel 1.0.
double quadratic(double v) {
    const double x = knobFraction(v);
    return 0.2 * x + 0.8 * x * x;
}
// One-pole coefficient words of a corner frequency on a log scale, up (the
// knob's byte) or down (254 minus the knob's value).
double cornerUp(double v, double lo, double hi) { return orvel::engineering::logScale(v, lo, hi); }
double cornerDown(double v, double lo, double hi) { return orvel::engineering::logScaleInverted(v, lo, hi); }
std::uint32_t poleWord(double f) { return fixedWord(orvel::engineering::onePole(f, kEngineRate)); }

// Runs from 0 at knob 0 (2^-4 = 0.0625, and -0.9375 - (0.0625 - 1) = 0) to -0.9375 at 254. At 127
// the power is 0.25, giving -0.1875, so most of the change lies in the upper half.
double lowDamping(double v) { return -0.9375 - (std::pow(2.0, (24.0 * v / 254.0 - 24.0) / 6.0) - 1.0); }
// The bent fraction is stretched onto 0.1 to 10.0; half travel gives 0.275 * 9.9 + 0.1 = 2.8225.
// This is the number shown, and the table divides it by 46.875 for the engine.
double modRate(double v) {
    const double x = knobFraction(v);
    return (0.1 * x + 0.9 * x * x) * 9.9 + 0.1;
}
// Readout only: 0 shows -12, 127 shows 0 and 254 shows 12. The engine word comes from shelfLevel
// instead.
double shelfGain(double v) { return 24.0 * v / 254.0 - 12.0; }
// A plain integer, not a fixed-point word: full travel gives 95 * 1024 = 97280, the fraction being
// cut off. Going through int64 keeps a negative product defined, which a direct cast to unsigned
// would not.
std::uint32_t modDepth(double v) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(quadratic(v) * 95.0 * 1024.0));
}

// The corner functions have names so that a table row can use the same one for the word and for
// the readout; a changed limit then reaches both.
double preDelayHighCut(double v) { return cornerDown(v, 500, 10000); }
double preDelayLowCut(double v) { return cornerUp(v, 40, 1000); }
double bassShelfFreq(double v) { return cornerUp(v, 40, 750); }
// On a log scale the middle of the knob lands near the geometric mean of the limits, here about
// 3000.
double trebleShelfFreq(double v) { return cornerUp(v, 750, 12000); }
double wetHighPass(double v) { return cornerUp(v, 20, 8000); }
double wetLowPass(double v) { return cornerDown(v, 100, 10000); }

// A row holds the control, the engine index, the function making the word and, optionally, a
// function and format for the readout. The handlers keep references to these rows, so the table
// must stay in static storage.
const ValueRow kCommonRows[] = {
    {&P::m_time_scale, 2, fixed},
    {&P::m_mix, 0, raw},
    {&P::m_pre_delay, 5, [](double v) { return fixedWord(quadratic(v)); }},
    {&P::m_pre_pd_mix, 11, fixed},
    {&P::m_post_pd_mix, 12, fixed},
    {&P::m_hf_damping, 4, rawReversed},
    {&P::m_lf_damping, 3, [](double v) { return fixedWord(lowDamping(v)); }, lowDamping, "%1.2f"},
    {&P::m_diffusion, 54, raw},
    {&P::m_output, 30, raw},
    {&P::m_dlpt_ap_input, 55, fixed},
    {&P::m_dlpt_ap_pd, 56, fixed},
    {&P::m_dlpt_ap_loop, 57, fixed},
    {&P::m_reverb_mod, 18, modDepth},
    {&P::m_pd_mod, 19, modDepth},
    {&P::m_mod_rate, 16, [](double v) { return fixedWord(modRate(v) / 46.875); }, modRate},
    {&P::m_mod_rate_scale, 17, [](double v) { return fixedWord(0.75 * knobFraction(v) + 0.0009765625); }},
    {&P::m_send, 29,
     [](double v) {
         // Less bent than quadratic: half travel gives 0.25 + 0.125 = 0.375 instead of 0.3.
         const double x = knobFraction(v);
         return fixedWord(0.5 * x + 0.5 * x * x);
     }},
    {&P::m_early_level, 31, raw},
    {&P::m_reverb_level, 32, raw},
    {&P::m_pd_feedback, 45, [](double v) { return fixedWord(knobFraction(v)); }},
    {&P::m_pd_lowpass, 49, [](double v) { return poleWord(preDelayHighCut(v)); }, preDelayHighCut},
    {&P::m_pd_highpass, 48, [](double v) { return poleWord(preDelayLowCut(v)); }, preDelayLowCut},
    {&P::m_bass_shelf_level, 33, [](double v) { return fixedWord(orvel::engineering::shelfLevel(v)); }, shelfGain},
    {&P::m_bass_shelf_freq, 34, [](double v) { return poleWord(bassShelfFreq(v)); }, bassShelfFreq},
    {&P::m_treble_shelf_level, 35, [](double v) { return fixedWord(orvel::engineering::shelfLevel(v)); }},
    {&P::m_treble_shelf_freq, 36, [](double v) { return poleWord(trebleShelfFreq(v)); }, trebleShelfFreq},
    {&P::m_wet_highpass, 39, [](double v) { return poleWord(wetHighPass(v)); }, wetHighPass},
    {&P::m_wet_lp1, 37, [](double v) { return poleWord(wetLowPass(v)); }, wetLowPass},
    {&P::m_wet_lp2, 38, [](double v) { return poleWord(wetLowPass(v)); }, wetLowPass},
    {&P::m_left_input, 58, raw},
    {&P::m_right_input, 59, raw},
    {&P::m_stereo_blend, 62, raw},
    {&P::m_left_direct, 63, raw},
};

// The engine's room codes by the selector's position.
constexpr int kRoomCodes[] = {0, 1, 9, 2, 3, 5, 10, 7, 4, 6, 8, 11, 12};
// Sent for the echo algorithm whatever the selector shows; it equals the code of the selector's
// last position.
constexpr std::uint32_t kEchoRoom = 12;

// Indices 24, 25, 26 by phase mode: a plain integer and two fixed-point
// values.
struct PhaseWords {
    std::uint32_t mode;
    double first;
    double second;
};
// Picked by the position of m_phase_mode, so the order must stay that of kPhaseModeList in the
// layout.
constexpr PhaseWords kPhaseModes[] = {{64, -0.5, 0.866025}, {0, 1.0, 0}, {64, 1.0, 0}, {32, 1.0, 0}};

// The low damping cutoff's coefficient pair (a, b) by selection.
struct CutoffPair {
    double a;
    double b;
};
// Ordered as kLowCutList in the layout. In every pair b = 1 - 2a, as in 1 - 2 * 0.01 = 0.98, so
// change the two together.
constexpr CutoffPair kCutoffs[] = {{0.005, 0.99}, {0.01, 0.98}, {0.02, 0.96}};

// The format must take exactly one double. Text longer than 63 characters is cut, since snprintf
// stays within the buffer and still terminates it.
wxString shownText(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return wxString::FromUTF8(text);
}

}  // namespace

std::span<const ValueRow> TY261_Test_Editor::commonValueRows() { return kCommonRows; }

// Reads the control itself rather than an event, so it needs no event to run. The value is read
// once, which keeps word and readout in step.
void TY261_Test_Editor::SendValueRow(const ValueRow& row) {
    const double v = std::visit([this](auto member) -> double { return (this->*member)->GetValue(); }, row.control);
    SendParam(row.index, row.word(v));
    // A row without a readout leaves the previous control's text standing.
    if (row.shown != nullptr) {
        // ChangeValue, unlike SetValue, raises no text event.
        valueText->ChangeValue(shownText(row.format, row.shown(v)));
    }
}

// One control can feed several engine words here: familyWords sets how many, and row.indices must
// hold at least that many entries.
void TY261_Test_Editor::SendFamilyRow(const FamilyRow& row) {
    const double v = std::visit([this](auto member) -> double { return (this->*member)->GetValue(); }, row.control);
    const FamilyWords words = familyWords(row.family, v, row.range);
    for (int i = 0; i < words.count; ++i) {
        SendParam(row.indices[i], words.words[i]);
    }
    // The format decides whether a readout appears, as the shown value comes with the words.
    if (row.format != nullptr) {
        valueText->ChangeValue(shownText(row.format, words.shown));
    }
}

// The handlers refer to the rows themselves, not to copies, so the span must point at storage that
// outlives the bindings.
void TY261_Test_Editor::BindFamilyRows(std::span<const FamilyRow> rows) {
    for (const FamilyRow& row : rows) {
        std::visit([this, &row](auto member) { BindSend(this->*member, [this, &row] { SendFamilyRow(row); }); },
                   row.control);
    }
}

void TY261_Test_Editor::BindValueRows(std::span<const ValueRow> rows) {
    for (const ValueRow& row : rows) {
        std::visit(
            [this, &row](auto member) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*member)>>;
                // The variant gives the widget's type at compile time, so the event is chosen
                // without a cast. Both events carry a wxSpinDoubleEvent, which the handler ignores
                // in favour of the control's value.
                if constexpr (std::is_same_v<Control, wxtyColorKnob>) {
                    Bind(
                        wxEVT_COLOR_KNOB_CHANGED, [this, &row](wxSpinDoubleEvent&) { SendValueRow(row); },
                        (this->*member)->GetId());
                } else {
                    Bind(
                        wxEVT_SPINCTRLDOUBLE, [this, &row](wxSpinDoubleEvent&) { SendValueRow(row); },
                        (this->*member)->GetId());
                }
            },
            row.control);
    }
}

// Finds the event from the control's run-time type, for callers holding just a wxWindow. The send
// function is copied into the handler, so the caller's own may go away.
void TY261_Test_Editor::BindSend(wxWindow* control, std::function<void()> send) {
    const int id = control->GetId();
    if (dynamic_cast<wxtyColorKnob*>(control) != nullptr) {
        Bind(
            wxEVT_COLOR_KNOB_CHANGED, [send](wxSpinDoubleEvent&) { send(); }, id);
    } else if (dynamic_cast<wxSpinCtrlDouble*>(control) != nullptr) {
        Bind(
            wxEVT_SPINCTRLDOUBLE, [send](wxSpinDoubleEvent&) { send(); }, id);
    } else if (dynamic_cast<wxCheckBox*>(control) != nullptr) {
        Bind(
            wxEVT_CHECKBOX, [send](wxCommandEvent&) { send(); }, id);
    } else {
        // What is left must be a wxChoice; the assert checks this where asserts are enabled.
        wxASSERT(dynamic_cast<wxChoice*>(control) != nullptr);
        Bind(
            wxEVT_CHOICE, [send](wxCommandEvent&) { send(); }, id);
    }
}

// With nothing selected this is -1, which matches none of the cases below that depend on the
// algorithm.
int TY261_Test_Editor::algorithm() const { return m_program_type->GetSelection(); }

// Sets up the widgets and calls no Send method. Steps, digits and ranges come before the values so
// that those are taken under the final limits.
void TY261_Test_Editor::ApplyCommonSettings() {
    for (wxtySpinCtrlDouble* spin : {m_time_scale, m_pre_pd_mix, m_post_pd_mix}) {
        spin->SetIncrement(0.01);
        spin->SetDigits(2);
    }
    m_biquad_q->SetIncrement(0.01);
    m_biquad_q->SetDigits(2);
    // Must precede SetValue(0.7): the layout creates this spin with a minimum of 1.
    m_biquad_q->SetRange(0.1, 5);
    m_biquad_boost->SetIncrement(0.01);
    m_biquad_boost->SetDigits(2);
    m_biquad_boost->SetRange(-12, 12);
    m_biquad_type->SetSelection(0);
    m_phase_mode->SetSelection(0);
    m_biquad_freq->SetValue(1000);
    m_biquad_q->SetValue(0.7);
    m_biquad_boost->SetValue(0);
}

void TY261_Test_Editor::BindCommonControls() {
    // These helpers copy this and the method pointer into the handler, so the bindings outlast the
    // local lambdas.
    const auto onChoice = [this](int id, void (TY261_Test_Editor::*send)()) {
        Bind(
            wxEVT_CHOICE, [this, send](wxCommandEvent&) { (this->*send)(); }, id);
    };
    const auto onCheck = [this](int id, void (TY261_Test_Editor::*send)()) {
        Bind(
            wxEVT_CHECKBOX, [this, send](wxCommandEvent&) { (this->*send)(); }, id);
    };
    const auto onKnob = [this](int id, void (TY261_Test_Editor::*send)()) {
        Bind(
            wxEVT_COLOR_KNOB_CHANGED, [this, send](wxSpinDoubleEvent&) { (this->*send)(); }, id);
    };
    const auto onSpin = [this](int id, void (TY261_Test_Editor::*send)()) {
        Bind(
            wxEVT_SPINCTRLDOUBLE, [this, send](wxSpinDoubleEvent&) { (this->*send)(); }, id);
    };
    Bind(wxEVT_CHOICE, &TY261_Test_Editor::OnProgramTypeChanged, this, m_program_type->GetId());
    onChoice(m_sub_type->GetId(), &P::SendRoomSize);
    onKnob(m_time->GetId(), &P::SendTime);
    onKnob(m_analog_dry->GetId(), &P::SendAnalogDry);
    onCheck(m_kill_dry->GetId(), &P::SendKillDry);
    onSpin(m_hf_damp_coeff->GetId(), &P::SendHfDampCoeff);
    onChoice(m_lf_damp_cutoff->GetId(), &P::SendLfDampCutoff);
    onCheck(m_dif_in_scale->GetId(), &P::SendInputScale);
    onCheck(m_dif_pd_scale->GetId(), &P::SendPreDelayScale);
    onChoice(m_phase_mode->GetId(), &P::SendPhaseMode);
    onKnob(m_reverb_feedback->GetId(), &P::SendTestControl);
    onKnob(m_test_control2->GetId(), &P::SendTestControl2);
    onChoice(m_biquad_type->GetId(), &P::UpdateCommonBiquad);
    for (wxtySpinCtrlDouble* spin : {m_biquad_freq, m_biquad_q, m_biquad_boost}) {
        onSpin(spin->GetId(), &P::UpdateCommonBiquad);
    }
    onCheck(m_use_left->GetId(), &P::SendUseLeft);
    onCheck(m_mono_stereo->GetId(), &P::SendMonoStereo);
    onChoice(m_input_selection->GetId(), &P::SendInputSelection);
    // A control in the table must not also be bound above: wx tries the latest binding first, and
    // a handler that does not call Skip ends the search.
    BindValueRows(kCommonRows);
}

void TY261_Test_Editor::SendRoomSize() {
    if (algorithm() == orvel::engineering::kAlgorithmEcho) {
        SendParam(27, kEchoRoom);
        return;
    }
    const int room = m_sub_type->GetSelection();
    // Rejects -1 for no selection as well as positions without a code. With the layout's list,
    // "Stage" at position 2 sends 9.
    if (room >= 0 && room < static_cast<int>(std::size(kRoomCodes))) {
        SendParam(27, static_cast<std::uint32_t>(kRoomCodes[room]));
    }
}

// The word depends on the knob and on the chosen time warp, so a new warp reaches the engine when
// this runs again.
void TY261_Test_Editor::SendTime() {
    const double y = orvel::engineering::timeWarp(m_time->GetValue(), m_dlpt_time_warp->GetSelection());
    // The curve's value shows before the word goes out.
    valueText->ChangeValue(shownText("%1.2f", y));
    SendParam(1, fixedWord(y));
}

void TY261_Test_Editor::SendKillDry() { SendParam(64, fixedWord(m_kill_dry->GetValue() ? -0.003 : 1.0)); }

// Indices 52 and 53 hold one coefficient with opposite signs, such as 0.65 and -0.65, and must
// change together.
void TY261_Test_Editor::SendHfDampCoeff() {
    const double v = m_hf_damp_coeff->GetValue();
    SendParam(52, fixedWord(v));
    SendParam(53, fixedWord(-v));
}

void TY261_Test_Editor::SendLfDampCutoff() {
    const int selection = m_lf_damp_cutoff->GetSelection();
    // No selection falls back to the first pair instead of skipping the send.
    const CutoffPair pair =
        selection >= 0 && selection < static_cast<int>(std::size(kCutoffs)) ? kCutoffs[selection] : kCutoffs[0];
    // The pair's place depends on the algorithm. For algorithms not listed nothing is sent, so
    // these indices keep whatever they hold.
    int first = 0;
    switch (algorithm()) {
        case 0:
        case orvel::engineering::kAlgorithmEcho:
            first = 70;
            break;
        case 2:
            first = 94;
            break;
        case 3:
            first = 78;
            break;
        default:
            return;
    }
    // b goes first, then a: "156 Hz" under algorithm 2 puts 0.98 at 94 and 0.01 at 95.
    SendParam(first, fixedWord(pair.b));
    SendParam(first + 1, fixedWord(pair.a));
}

namespace {

// The same two algorithms keep their low damping pair at 70 and 71, directly before the switches'
// 72 and 73.
bool scaleSwitchesApply(int algorithm) { return algorithm == 0 || algorithm == orvel::engineering::kAlgorithmEcho; }

}  // namespace

void TY261_Test_Editor::SendInputScale() {
    if (scaleSwitchesApply(algorithm())) {
        // The sense is inverted: ticked sends 0, unticked 1.0.
        SendParam(72, m_dif_in_scale->GetValue() ? 0u : fixedWord(1.0));
    }
}

void TY261_Test_Editor::SendPreDelayScale() {
    if (scaleSwitchesApply(algorithm())) {
        SendParam(73, m_dif_pd_scale->GetValue() ? 0u : fixedWord(1.0));
    }
}

void TY261_Test_Editor::SendPhaseMode() {
    const int selection = m_phase_mode->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(std::size(kPhaseModes))) {
        return;
    }
    const PhaseWords& words = kPhaseModes[selection];
    // The mode goes out as it is; passing it through fixedWord like the other two would change its
    // meaning.
    SendParam(24, words.mode);
    SendParam(25, fixedWord(words.first));
    SendParam(26, fixedWord(words.second));
}

void TY261_Test_Editor::SendTestControl() {
    // An equal-power crossfade over the early reflection and reverb levels.
    const double theta = knobFraction(m_reverb_feedback->GetValue()) * 1.570796326795;
    // Knob 0 gives early reflections 1 and reverb 0; the middle gives both about 0.707. These are
    // the indices of m_early_level and m_reverb_level, so whichever control moved last wins.
    SendParam(31, fixedWord(std::cos(theta)));
    SendParam(32, fixedWord(std::sin(theta)));
}

void TY261_Test_Editor::SendTestControl2() {
    const double v = m_test_control2->GetValue();
    const double f = cornerUp(v, 2000, 10000);
    // Also the index of m_wet_lp2, but here the corner rises with the knob.
    SendParam(38, poleWord(f));
    valueText->ChangeValue(shownText("%5.2f", f));
    // Index 4 belongs to m_hf_damping too, which sends its value reversed; turning this knob up
    // acts like turning that one down.
    SendParam(4, raw(v));
}

void TY261_Test_Editor::SendAnalogDry() {
    if (TY262_USB* reverb = openReverb()) {
        // Scales 254 to 192 and cuts the fraction: 127 gives 96, and the layout's initial 255
        // gives 192. The level is taken here, so the device task captures a number and touches no
        // widget.
        const auto level = static_cast<std::uint8_t>(static_cast<int>(m_analog_dry->GetValue() / 254.0 * 192.0));
        RunOnDevice([reverb, level] { static_cast<void>(reverb->setTestLevels(level, level)); });
    }
}

void TY261_Test_Editor::SendUseLeft() { SendParam(60, m_use_left->GetValue() ? 0x800000u : 0u); }

// Ticked means mono and sends 0, the reverse of m_use_left above.
void TY261_Test_Editor::SendMonoStereo() { SendParam(61, m_mono_stereo->GetValue() ? 0u : 1u); }

// Positions other than 0 and 1, including no selection, leave index 65 as it was.
void TY261_Test_Editor::SendInputSelection() {
    switch (m_input_selection->GetSelection()) {
        case 0:
            SendParam(65, 0);
            return;
        case 1:
            SendParam(65, 0x800000);
            return;
        default:
            return;
    }
}
