// The tremolo group: the bindings, the preset shapes and the handlers.

#include "engineering/TremoloHandlers.h"

#include "engineering/EngineMath.h"
#include "engineering/HandlerHelpers.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>

#include <cstdint>
#include <iterator>
#include <type_traits>
#include <variant>

namespace orvel::engineering {

namespace {

using P = TY261_Test_Editor;

constexpr std::uint32_t kSwitchOn = 0x800000;

// The attack, release and duty-cycle indices the shapes share with the knobs.
constexpr int kTremoloAttackIndex = 84;
constexpr int kTremoloReleaseIndex = 85;
constexpr int kTremoloDutyCycleIndex = 86;

double rate(double v) { return logScale(v, 1, 20); }
// The word and the value text both start from rate(), so the number shown matches what is sent. A
// rate of 4.6875 is divided down to 0.1 here before fixedWord makes the word.
std::uint32_t rateWord(double v) { return fixedWord(rate(v) / 46.875); }

// Only the m_trem_rate row sets `shown`, so the other rows put nothing in the value text. The rows
// stand in ascending index order, which sendTremoloUseShapes relies on for its send order. Indices
// 82 and 88 to 92 have no row because the switch functions below send them.
const ValueRow kTremoloRows[] = {
    {&P::m_trem_swell_depth, 78, raw},
    {&P::m_trem_swell_rate, 79, raw},
    {&P::m_trem_rate, 80, rateWord, rate},
    {&P::m_trem_rate_scale, 81, rateScaleWord},
    {&P::m_trem_lr_offset, 83, raw},
    {&P::m_trem_attack, kTremoloAttackIndex, envelopeWord},
    {&P::m_trem_release, kTremoloReleaseIndex, envelopeWord},
    {&P::m_trem_duty_cycle, kTremoloDutyCycleIndex, raw},
    {&P::m_trem_depth, 87, raw},
};

// Reads the box at the moment of the call instead of taking the state from an event, so a click
// and a resend without an event share this path.
void sendTremoloSwitch(TY261_Test_Editor& panel, wxCheckBox* P::*member, int index) {
    panel.SendParam(index, (panel.*member)->GetValue() ? kSwitchOn : 0u);
}

}  // namespace

// The array has static storage, so the span stays valid for as long as the program runs.
std::span<const ValueRow> tremoloValueRows() { return kTremoloRows; }

void sendTremoloLfoSync(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_lfo_sync, 82); }
void sendTremoloInputDry(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_sw_dry, 88); }
void sendTremoloReverbSend(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_sw_send, 89); }
void sendTremoloWetSignal(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_sw_wet, 90); }
void sendTremoloFinalMix(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_sw_mix, 91); }
void sendTremoloReverbLoop(TY261_Test_Editor& panel) { sendTremoloSwitch(panel, &P::m_trem_sw_loop, 92); }

void sendTremoloShape(TY261_Test_Editor& panel) {
    const int selection = panel.m_trem_shapes->GetSelection();
    // GetSelection returns wxNOT_FOUND (-1) when nothing is selected. The entry number indexes
    // kShapes directly, so the choice's entries and the table must keep the same order.
    if (selection < 0 || selection >= static_cast<int>(std::size(kShapes))) {
        return;
    }
    const Shape& shape = kShapes[selection];
    // The shape's numbers go straight to fixedWord, unlike the attack and release knobs, whose
    // values go through envelopeWord.
    panel.SendParam(kTremoloAttackIndex, fixedWord(shape.attack));
    panel.SendParam(kTremoloReleaseIndex, fixedWord(shape.release));
    panel.SendParam(kTremoloDutyCycleIndex, fixedWord(shape.dutyCycle));
}

void sendTremoloUseShapes(TY261_Test_Editor& panel) {
    const bool useShapes = panel.m_trem_use_shapes->GetValue();
    for (wxtyColorKnob* knob : {panel.m_trem_attack, panel.m_trem_release, panel.m_trem_duty_cycle}) {
        knob->Enable(!useShapes);
    }
    if (useShapes) {
        sendTremoloShape(panel);
        return;
    }
    // The knobs' own words, in the order of their indices.
    for (const ValueRow& row : kTremoloRows) {
        // Picking the three rows by index reuses the conversions in the table, so a changed
        // conversion there also applies when the shapes are switched off.
        if (row.index == kTremoloAttackIndex || row.index == kTremoloReleaseIndex ||
            row.index == kTremoloDutyCycleIndex) {
            panel.SendValueRow(row);
        }
    }
}

}  // namespace orvel::engineering

void TY261_Test_Editor::BindTremoloControls() {
    namespace eng = orvel::engineering;
    BindValueRows(eng::tremoloValueRows());
    const auto onCheck = [this](const wxCheckBox* check, void (*send)(TY261_Test_Editor&)) {
        // The panel catches the event as it propagates up from the check box and matches it by id,
        // so the boxes must exist before this runs. `send` is captured by value because onCheck
        // has returned by the time an event arrives.
        Bind(
            wxEVT_CHECKBOX, [this, send](wxCommandEvent&) { send(*this); }, check->GetId());
    };
    onCheck(m_trem_lfo_sync, eng::sendTremoloLfoSync);
    onCheck(m_trem_sw_dry, eng::sendTremoloInputDry);
    onCheck(m_trem_sw_send, eng::sendTremoloReverbSend);
    onCheck(m_trem_sw_wet, eng::sendTremoloWetSignal);
    onCheck(m_trem_sw_mix, eng::sendTremoloFinalMix);
    onCheck(m_trem_sw_loop, eng::sendTremoloReverbLoop);
}

void TY261_Test_Editor::OnTremoloUseShapes(wxCommandEvent& /*event*/) {
    orvel::engineering::sendTremoloUseShapes(*this);
}

void TY261_Test_Editor::OnTremoloShape(wxCommandEvent& /*event*/) { orvel::engineering::sendTremoloShape(*this); }
