// The pitch groups: the bindings, the sequencer steps and the handlers.

#include "engineering/PitchHandlers.h"

#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/string.h>

#include <cmath>
#include <cstdint>
#include <iterator>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;

// The steps send to 76 through 91, and 92 belongs to the single shifter's region, so a seventeenth
// step would overwrite that index.
constexpr int kSteps = 16;

// Semitones to the pitch ratio less one.
std::uint32_t shift(double semitones) { return fixedWord(std::pow(2.0, semitones / 12.0) - 1.0); }
// The divisor is the spin's maximum, so the full range maps to 0 through 1: 45 gives 0.2.
std::uint32_t phase225(double v) { return fixedWord(v / 225.0); }
std::uint32_t phase90(double v) { return fixedWord(v / 90.0); }

std::uint32_t singleFeedback(double v) { return fixedWord(0.99 * v / 254.0); }
// A mostly square curve that gives finer control at the low end: a fraction of 1 gives 95 * 1024 =
// 97280, while 0.5 gives 0.3 of that, about 29184.
std::uint32_t singleModDepth(double v) {
    const double x = knobFraction(v);
    return truncated((0.2 * x + 0.8 * x * x) * 95.0 * 1024.0);
}
// The double shifter's pre-delays never reach zero.
std::uint32_t doublePreDelay(double v) { return fixedWord(0.99 * knobFraction(v) + 0.01); }

// The three scales below are used twice in their rows, inside the word and as the last field, so
// both come from one formula.
double singleLowPass(double v) { return logScaleInverted(v, 250, 5000); }
double doubleLowPass(double v) { return logScaleInverted(v, 500, 10000); }
double sequencerRate(double v) { return logScale(v, 2, 20); }

// Indexes are not unique across the groups: 70, 8 and 47, for example, occur for both shifters, 74
// serves the sequencer rate and a low pass, and the feedbacks at 76 and 77 coincide with steps 0
// and 1. The word formulas can differ for one index, so check each group by itself.
const ValueRow kPitchRows[] = {
    // "Pitch Shift Controls - Detune"
    {&P::m_ps_detune, 70, shift},
    {&P::m_ps_pd, 8, raw},
    {&P::m_ps_normal_pd, 6, raw},
    {&P::m_ps_pd_cf, 15, raw},
    {&P::m_ps_feedback, 47, singleFeedback},
    {&P::m_ps_mod, 21, singleModDepth},
    {&P::m_pitch_low_pass, 93, [](double v) { return fixedWord(onePole(singleLowPass(v), kEngineRate)); },
     singleLowPass},
    {&P::m_pd_phase, 23, phase225},
    {&P::m_ps_phase, 22, phase90},
    // "Pitch Sequencer"
    {&P::m_pitch_portamento, 96, fixed},
    {&P::m_pitch_seq_rate, 74, [](double v) { return fixedWord(sequencerRate(v) / kEngineRate); }, sequencerRate},
    // "Double Pitch Shift Controls"
    {&P::m_pitch_double_detune_1, 70, shift},
    {&P::m_pitch_double_detune_2, 72, shift},
    {&P::m_pitch_double_pd_phase, 23, phase225},
    {&P::m_pitch_double_ps_phase, 22, phase90},
    {&P::m_pitch_double_portamento, 80, fixed},
    {&P::m_pitch_double_ps1_pd, 8, doublePreDelay},
    {&P::m_pitch_double_ps_crossfade, 15, raw},
    {&P::m_pitch_double_ps2_pd, 9, doublePreDelay},
    {&P::m_pitch_double_pd, 6, doublePreDelay},
    {&P::m_pitch_double_ps1_feedback, 47, raw},
    {&P::m_pitch_double_ps2_feedback, 77, raw},
    {&P::m_pitch_double_master_feedback, 76, raw},
    {&P::m_pitch_double_ps_mod, 21, depthWord},
    {&P::m_pitch_double_ps1_level, 13, raw},
    {&P::m_pitch_double_ps1_lp, 74, [](double v) { return fixedWord(onePole(doubleLowPass(v), kEngineRate)); },
     doubleLowPass},
    {&P::m_pitch_double_ps2_level, 14, raw},
    {&P::m_pitch_double_ps2_lp, 75, [](double v) { return fixedWord(onePole(doubleLowPass(v), kEngineRate)); },
     doubleLowPass},
};

// Steps less one by the step-count choice's entry ("1", "2", "4", "8", "16").
constexpr std::uint32_t kStepsLessOne[] = {0, 1, 3, 7, 15};

// The region in samples times 1024 to 71, then the reciprocal word to
// `index`; a region of 0 has no reciprocal and sends 0.
void sendRegion(P& panel, double v, int index, double (*reciprocal)(double)) {
    panel.SendParam(71, truncated(1024.0 * v));
    // The zero test comes before the call because both reciprocals divide by v. For 4800 they give
    // about 1.7067 (single) and 1/38400 (double).
    panel.SendParam(index, v == 0.0 ? 0u : fixedWord(reciprocal(v)));
}

}  // namespace

std::span<const ValueRow> pitchValueRows() { return kPitchRows; }

void sendPitchRegion(P& panel) {
    sendRegion(panel, panel.m_pitch_region->GetValue(), 92, [](double v) { return 8192.0 / v; });
}

void sendPitchDoubleRegion(P& panel) {
    sendRegion(panel, panel.m_pitch_double_region->GetValue(), 73, [](double v) { return 1.0 / (8.0 * v); });
}

void sendPitchSequencerEnable(P& panel) { panel.SendParam(73, panel.m_pitch_seq_enable->GetValue() ? 1u : 0u); }

void sendPitchSequencerSteps(P& panel) {
    const int selection = panel.m_pitch_seq_steps->GetSelection();
    // The table is indexed by list position, so it must keep the order of the layout's
    // kStepCounts: "8" is position 3 and sends 7. An empty selection is -1 and takes the other
    // branch.
    if (selection >= 0 && selection < static_cast<int>(std::size(kStepsLessOne))) {
        panel.SendParam(75, kStepsLessOne[selection]);
    } else {
        panel.SendParam(75, 0xFFFFFFFFu);
    }
}

int pitchSequencerStep(const wxWindow& window) {
    const wxString name = window.GetName();
    for (int i = 0; i < kSteps; ++i) {
        // The whole name has to match, so m_pitch_seq_rate and m_pitch_seq_steps are not taken for
        // steps.
        if (name == wxString::Format("m_pitch_seq_%d", i)) {
            return i;
        }
    }
    return -1;
}

void sendPitchSequencerStep(P& panel, int step) {
    // Also absorbs the -1 that pitchSequencerStep returns for sliders that are not steps.
    if (step < 0 || step >= kSteps) {
        return;
    }
    const int h = panel.m_pitch_seq[static_cast<std::size_t>(step)]->GetValue();
    // Dividing cents by 1200 gives octaves: 0 cents sends 0, and 1200 would send 2 - 1 = 1.
    panel.SendParam(76 + step, fixedWord(std::pow(2.0, stepCents(h) / 1200.0) - 1.0));
    // The word has already gone out, so a caption that is not found only leaves the text
    // unchanged.
    if (wxWindow* label = panel.FindWindow(wxString::Format("t_seq_%d_label", step))) {
        label->SetLabel(wxString::Format("%d", h));
    }
}

}  // namespace orvel::engineering

void TY261_Test_Editor::BindPitchControls() {
    using namespace orvel::engineering;
    // Binds by window id and reads it at once, so the controls must exist before this runs. The
    // event itself is ignored, as each `send` reads the control.
    const auto on = [this](const auto& type, wxWindow* control, void (*send)(TY261_Test_Editor&)) {
        Bind(
            type, [this, send](auto&) { send(*this); }, control->GetId());
    };
    on(wxEVT_SPINCTRLDOUBLE, m_pitch_region, sendPitchRegion);
    on(wxEVT_SPINCTRLDOUBLE, m_pitch_double_region, sendPitchDoubleRegion);
    on(wxEVT_CHECKBOX, m_pitch_seq_enable, sendPitchSequencerEnable);
    on(wxEVT_CHOICE, m_pitch_seq_steps, sendPitchSequencerSteps);
    BindValueRows(pitchValueRows());
    // Every slider of the panel comes here; the handler picks out the steps.
    Bind(wxEVT_SLIDER, &TY261_Test_Editor::OnPitchSequencerSlider, this);
}

void TY261_Test_Editor::OnPitchSequencerSlider(wxCommandEvent& event) {
    const auto* slider = dynamic_cast<const wxWindow*>(event.GetEventObject());
    if (slider == nullptr) {
        return;
    }
    orvel::engineering::sendPitchSequencerStep(*this, orvel::engineering::pitchSequencerStep(*slider));
}
