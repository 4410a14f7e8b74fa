// The handlers of the master, dynamics, routing, switch, external-control
// and engaged-state controls, and the three knob labels. Each reads its
// control, stores the value into the block, then sends it as one numbered
// parameter; numbers are cut toward zero.
#include "editors/zorb/TY270_Zorb_Editor.h"

#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/intl.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstddef>

using namespace orvel::zorb;

namespace {

// Parameter numbers.
constexpr int kOutputVolumeParam = 0;
// The trims are numbered by input here, 1 and 2, while the block's setTrim counts the same inputs
// from 0, so input 1 is sent as parameter 1 but stored under index 0.
constexpr int kInput1TrimParam = 1;
constexpr int kInput2TrimParam = 2;
constexpr int kLimiterEnableParam = 72;
constexpr int kLimiterLookAheadParam = 73;
constexpr int kLimiterLinkParam = 74;
constexpr int kGateModeParam = 75;
constexpr int kGateThresholdParam = 76;
constexpr int kGateSourceParam = 77;
constexpr int kRoutingParam = 80;
constexpr int kSwitchAssignParam = 81;
constexpr int kSwitchActionParam = 82;
// The four per-slot numbers lie in runs of four: slots 0 to 3 send their source as 83 to 86, their
// target as 87 to 90, their minimum as 91 to 94 and their maximum as 95 to 98, right up against
// 99. A slot above 3 would run into the next block: the source of a slot 4 would go out as 87,
// which is the target of slot 0.
constexpr int kControlSourceParam = 83;  // + slot
constexpr int kControlOptionParam = 87;  // + slot
constexpr int kControlMinParam = 91;     // + slot
constexpr int kControlMaxParam = 95;     // + slot
constexpr int kExternalControlParam = 99;
constexpr int kInvertPhase1Param = 100;
constexpr int kInvertPhase2Param = 101;
constexpr int kBypassParam = 102;
constexpr int kMute1Param = 112;
constexpr int kMute2Param = 113;

// Finds which slot's control raised an event by comparing addresses, so one handler can serve a
// whole list. The order of the list is therefore the slot order that the parameter numbers and the
// block are indexed by. A sender that is not in the list counts as slot 0.
template <class Control>
int positionIn(const std::vector<Control*>& list, const wxObject* sender) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Control* c) { return c == sender; });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

}  // namespace

// ---- Labels ----

void TY270_Zorb_Editor::UpdateOutputVolumeLabel(int value) {
    m_outputVolumeValue->SetLabel(wxString::FromUTF8(outputVolumeLabel(value)));
}

void TY270_Zorb_Editor::UpdateInput1TrimLabel(int value) {
    m_input1TrimValue->SetLabel(wxString::FromUTF8(trimLabel(value)));
}

void TY270_Zorb_Editor::UpdateInput2TrimLabel(int value) {
    m_input2TrimValue->SetLabel(wxString::FromUTF8(trimLabel(value)));
}

// ---- Master volume and trims ----

void TY270_Zorb_Editor::OnOutputVolumeChanged(wxSpinDoubleEvent&) {
    // The knob is read once, so the block, the pedal and the label all get the same whole number.
    const int value = knobValue(m_outputVolumeKnob->GetValue());
    EditParams().setMasterVolume(value);
    SendParameter(kOutputVolumeParam, value);
    UpdateOutputVolumeLabel(value);
}

void TY270_Zorb_Editor::OnInput1TrimChanged(wxSpinDoubleEvent&) {
    const int value = knobValue(m_input1TrimKnob->GetValue());
    EditParams().setTrim(0, value);
    SendParameter(kInput1TrimParam, value);
    UpdateInput1TrimLabel(value);
}

void TY270_Zorb_Editor::OnInput2TrimChanged(wxSpinDoubleEvent&) {
    const int value = knobValue(m_input2TrimKnob->GetValue());
    EditParams().setTrim(1, value);
    SendParameter(kInput2TrimParam, value);
    UpdateInput2TrimLabel(value);
}

// ---- Limiter ----

void TY270_Zorb_Editor::OnLimiterEnableToggled(wxCommandEvent&) {
    const bool on = m_limiterEnableToggle->GetValue();
    // The three limiter switches share one setter in the block and are told apart by their bit,
    // but each goes to the pedal under its own number as a plain 0 or 1.
    EditParams().setLimiterFlag(kLimiterEnableBit, on);
    SendParameter(kLimiterEnableParam, on ? 1 : 0);
}

void TY270_Zorb_Editor::OnLimiterLookAheadToggled(wxCommandEvent&) {
    const bool on = m_limiterLookAheadToggle->GetValue();
    EditParams().setLimiterFlag(kLimiterLookAheadBit, on);
    SendParameter(kLimiterLookAheadParam, on ? 1 : 0);
}

void TY270_Zorb_Editor::OnLimiterLinkToggled(wxCommandEvent&) {
    const bool on = m_limiterLinkToggle->GetValue();
    EditParams().setLimiterFlag(kLimiterLinkBit, on);
    SendParameter(kLimiterLinkParam, on ? 1 : 0);
}

// ---- Noise gate ----

void TY270_Zorb_Editor::OnGateModeChanged(wxCommandEvent&) {
    // The position in the list is itself the value stored and sent. The order of the choice's
    // items therefore has to match the pedal's numbering; sorting or inserting items would change
    // what a selection means.
    const int selection = m_gateModeChoice->GetSelection();
    EditParams().setGateEnable(selection);
    SendParameter(kGateModeParam, selection);
}

void TY270_Zorb_Editor::OnGateThresholdChanged(wxSpinDoubleEvent&) {
    // The spin shows -100 ... -25 dB; the pedal keeps dB + 100.
    const int value = thresholdFromDb(m_gateThresholdSpin->GetValue());
    // At the ends of the spin's range, -100 dB is stored and sent as 0 and -25 dB as 75.
    EditParams().setGateThreshold(value);
    SendParameter(kGateThresholdParam, value);
}

void TY270_Zorb_Editor::OnGateSourceChanged(wxCommandEvent&) {
    const int selection = m_gateSourceChoice->GetSelection();
    EditParams().setGateSource(selection);
    SendParameter(kGateSourceParam, selection);
}

// ---- Routing and phase, mutes ----

void TY270_Zorb_Editor::OnRoutingChanged(wxCommandEvent&) {
    const int selection = m_routingChoice->GetSelection();
    EditParams().setRoutingOption(selection);
    SendParameter(kRoutingParam, selection);
}

void TY270_Zorb_Editor::OnInvertPhase1Toggled(wxCommandEvent&) {
    const bool on = m_invertPhase1Toggle->GetValue();
    // The phase switches are kept among the filter flags and the mutes further down among the
    // channel flags, although the page shows all four in one group. Each setter has to be paired
    // with its own bit constants.
    EditParams().setFilterFlag(kPhaseLeftBit, on);
    SendParameter(kInvertPhase1Param, on ? 1 : 0);
}

void TY270_Zorb_Editor::OnInvertPhase2Toggled(wxCommandEvent&) {
    const bool on = m_invertPhase2Toggle->GetValue();
    EditParams().setFilterFlag(kPhaseRightBit, on);
    SendParameter(kInvertPhase2Param, on ? 1 : 0);
}

void TY270_Zorb_Editor::OnMute1Toggled(wxCommandEvent&) {
    const bool on = m_mute1Toggle->GetValue();
    EditParams().setChannelFlag(kMuteLeftBit, on);
    SendParameter(kMute1Param, on ? 1 : 0);
}

void TY270_Zorb_Editor::OnMute2Toggled(wxCommandEvent&) {
    const bool on = m_mute2Toggle->GetValue();
    EditParams().setChannelFlag(kMuteRightBit, on);
    SendParameter(kMute2Param, on ? 1 : 0);
}

// ---- External switch ----

void TY270_Zorb_Editor::OnSwitchAssignChanged(wxCommandEvent&) {
    const int selection = m_switchAssignChoice->GetSelection();
    EditParams().setSwitchAssign(selection);
    SendParameter(kSwitchAssignParam, selection);
}

void TY270_Zorb_Editor::OnSwitchActionChanged(wxCommandEvent&) {
    const int selection = m_switchActionChoice->GetSelection();
    EditParams().setSwitchAction(selection);
    SendParameter(kSwitchActionParam, selection);
}

// ---- Engaged state ----

void TY270_Zorb_Editor::OnBypassToggled(wxCommandEvent&) {
    const bool on = m_bypassToggle->GetValue();
    // On means engaged, so the parameter carries 1 while the equaliser is engaged and 0 while it
    // is bypassed, despite the constant's name. The toggle's caption follows below, as it names
    // the current state.
    EditParams().setEngaged(on);
    SendParameter(kBypassParam, on ? 1 : 0);
    m_bypassToggle->SetLabel(wxGetTranslation(on ? "Engaged" : "Bypassed"));
}

// ---- External control ----

void TY270_Zorb_Editor::OnExternalControlSwitched(wxCommandEvent&) {
    const bool on = m_externalControlPanel->IsOn();
    EditParams().setExtControlEnabled(on);
    SendParameter(kExternalControlParam, on ? 1 : 0);
}

// One overload for each type of control list; both hand the search to positionIn.
int TY270_Zorb_Editor::SlotOf(const std::vector<wxtyCustomChoice*>& list, const wxObject* sender) const {
    return positionIn(list, sender);
}

int TY270_Zorb_Editor::SlotOf(const std::vector<wxtyCustomSpin*>& list, const wxObject* sender) const {
    return positionIn(list, sender);
}

void TY270_Zorb_Editor::OnControlSourceChanged(wxCommandEvent& event) {
    // The four source choices share this handler; the slot picks the choice to read, the block's
    // entry and the parameter number, so slot 2 sends 83 + 2 = 85.
    const int slot = SlotOf(m_controlSourceChoices, event.GetEventObject());
    const int selection = m_controlSourceChoices[static_cast<std::size_t>(slot)]->GetSelection();
    EditParams().setExtSource(slot, selection);
    SendParameter(kControlSourceParam + slot, selection);
}

// A new target: its number into the slot, the min and max spins take its
// range and are stored and sent as if the user had set them, and the target
// goes last, so the pedal has the range before it applies the target.
void TY270_Zorb_Editor::OnControlOptionChanged(wxCommandEvent& event) {
    const int slot = SlotOf(m_controlOptionChoices, event.GetEventObject());
    const int selection = m_controlOptionChoices[static_cast<std::size_t>(slot)]->GetSelection();
    if (selection < 0 || selection >= static_cast<int>(m_assignableParams.size())) {
        return;  // no target row: nothing to store or send
    }
    // The selection is a row in the target table, not the number the pedal knows. The block and
    // the pedal get the row's parameterNumber, and the rest of the row sets up the range.
    const AssignableParam& target = m_assignableParams[static_cast<std::size_t>(selection)];
    EditParams().setExtOption(slot, target.parameterNumber);
    // Has to come before the two store calls, because they read the spins; called earlier, they
    // would send the limits of the previous target.
    ConfigureExtControlRange(slot, target, false, 0, 0);
    // The choice already shows the new target, so both calls convert the spins with the new
    // target's value kind.
    StoreControlMin(slot);
    StoreControlMax(slot);
    SendParameter(kControlOptionParam + slot, target.parameterNumber);
}

// Only the slot is taken from the event; the value is read from the spin in StoreControlMin, the
// same path a change of target takes.
void TY270_Zorb_Editor::OnControlMinChanged(wxSpinDoubleEvent& event) {
    StoreControlMin(SlotOf(m_controlMinSpins, event.GetEventObject()));
}

void TY270_Zorb_Editor::OnControlMaxChanged(wxSpinDoubleEvent& event) {
    StoreControlMax(SlotOf(m_controlMaxSpins, event.GetEventObject()));
}

namespace {

// The target whose kind converts a slot's min and max: the choice's row, or,
// while the choice shows none (before the first refresh, say), the row of
// the target the block holds. Null only while the targets are not built.
const AssignableParam* slotTarget(const std::vector<AssignableParam>& targets, const wxtyCustomChoice& choice,
                                  int storedOption) {
    // The visible choice wins over the stored target, since during a change of target it is the
    // choice that the user has just set.
    const int selection = choice.GetSelection();
    const int row =
        selection >= 0 && selection < static_cast<int>(targets.size()) ? selection : targetRowOf(storedOption);
    // The fallback row is checked as well, so a stored target without a row gives null, as does an
    // empty table. The pointer leads into the table itself and is good only until that table is
    // changed.
    return row >= 0 && row < static_cast<int>(targets.size()) ? &targets[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace

void TY270_Zorb_Editor::StoreControlMin(int slot) {
    // The same number indexes the target choice, the spin, the block's entry and, added to the
    // base, the parameter. It must be a valid slot, because the lists are indexed without a check.
    const auto k = static_cast<std::size_t>(slot);
    const AssignableParam* target =
        slotTarget(m_assignableParams, *m_controlOptionChoices[k], Params().extOption(slot));
    if (target == nullptr) {
        return;
    }
    // Stored as 16 bits; what goes out is the stored value, sign and all.
    EditParams().setExtMin(slot, extValueFromSpin(target->valueKind, m_controlMinSpins[k]->GetValue()));
    // Read back from the block instead of reusing the converted number, so the pedal gets exactly
    // what was stored, including the effect of narrowing to 16 bits.
    SendParameter(kControlMinParam + slot, Params().extMin(slot));
}

// The twin of StoreControlMin for the upper limit. Nothing here compares the two limits, so a
// minimum above the maximum is stored and sent as entered.
void TY270_Zorb_Editor::StoreControlMax(int slot) {
    const auto k = static_cast<std::size_t>(slot);
    const AssignableParam* target =
        slotTarget(m_assignableParams, *m_controlOptionChoices[k], Params().extOption(slot));
    if (target == nullptr) {
        return;
    }
    // The target's value kind decides how the spin's number becomes the stored one, so the same
    // reading can give different values for different targets.
    EditParams().setExtMax(slot, extValueFromSpin(target->valueKind, m_controlMaxSpins[k]->GetValue()));
    SendParameter(kControlMaxParam + slot, Params().extMax(slot));
}
