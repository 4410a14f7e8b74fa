/*
 * Keeps the controls of a modulation pedal's editor in step with the settings block, whose bytes
 * are the state that the handlers here share. InitFamily has to run first: until it sets m_family,
 * the overrides and event handlers return early or leave the work to the base class. A bound
 * control's change passes through RunBeforeSend at the control where its row asks for that, then
 * the kit's store and send, then OnBindingApplied and RunFollowUp. The Hz, BPM and degrees spins
 * and the tap button have handlers of their own, which store and send a value and then show what
 * was stored. A new block comes back to the screen through RefreshControls.
 */
#include "editors/kit/ModulationFamilyEditor.h"

#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/EqLabels.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/kit/TraceLines.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/choice.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <chrono>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxtyModulationFamilyEditor, wxtyKitEditor);

using orvel::ControlBinding;
using orvel::ModulationFamilyControls;

namespace {

// The value is cut to a whole step. A knob the layout does not have reads as step 0, so callers
// need no check of their own.
int knobStep(const wxtyColorKnob* knob) { return knob != nullptr ? static_cast<int>(knob->GetValue()) : 0; }

// The text is UTF-8. A label the layout does not have is skipped.
void setLabel(wxtyStatusLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->SetLabel(wxString::FromUTF8(text));
    }
}

}  // namespace

// The tap sequence and m_tapTimer share kTapWindowMs, so both give up a sequence after the same
// time.
wxtyModulationFamilyEditor::wxtyModulationFamilyEditor()
    : m_tap(std::chrono::duration_cast<orvel::Clock::duration>(std::chrono::milliseconds(kTapWindowMs))) {}

// The timer stops first, so no tick arrives during the teardown. CloseKit is called while this
// class is still whole: virtual calls it makes still reach the overrides here, which they would
// not from the base destructor.
wxtyModulationFamilyEditor::~wxtyModulationFamilyEditor() {
    m_tapTimer.Stop();
    CloseKit();
}

// The family is kept by address and must outlive the editor. The controls are copied as plain
// pointers, and most of them may be null, since the code below checks before it uses them.
void wxtyModulationFamilyEditor::InitFamily(const orvel::ModulationFamily& family,
                                            const ModulationFamilyControls& controls, int model,
                                            wxtyUsbDevice* device) {
    m_family = &family;
    m_controls = controls;

    // Both spins take whole numbers. They start at range 1023 and minimum 0, and are set up only
    // when the layout has the two of them.
    if (m_controls.controlRange != nullptr && m_controls.controlMin != nullptr) {
        for (auto [spin, value] : {std::pair{m_controls.controlRange, 1023.0}, std::pair{m_controls.controlMin, 0.0}}) {
            spin->SetDigits(0);
            spin->SetIncrement(1);
            spin->SetValue(value);
        }
    }
    // The rate shows to the hundredth of a hertz, the tempo to a tenth of a beat.
    if (m_controls.hz != nullptr && m_controls.bpm != nullptr) {
        m_controls.hz->SetDigits(2);
        m_controls.bpm->SetDigits(1);
        // The two texts stay empty until a block with a tap value other than 0 is shown, because 0
        // stands for no tap tempo and not for a rate.
        orvel::clearSpinText(*m_controls.hz);
        orvel::clearSpinText(*m_controls.bpm);
    }
    // One decimal is enough to tell neighbouring offsets apart: a step of the byte is 360 / 255,
    // about 1.4 degrees.
    if (m_controls.degrees != nullptr) {
        m_controls.degrees->SetDigits(1);
    }
    orvel::SpinTextCommit::attach(*this);
    if (m_controls.lowCut != nullptr) {
        m_controls.lowCut->SetMax(28);
    }

    // The timer's events carry this id to the editor itself, so the id here and the one in the
    // Bind below must stay the same.
    m_tapTimer.SetOwner(this, family.tapTimerId);
    Bind(wxEVT_TIMER, &wxtyModulationFamilyEditor::OnTapTimer, this, family.tapTimerId);
    Bind(wxEVT_SPINCTRLDOUBLE, &wxtyModulationFamilyEditor::OnSpeedHzChanged, this, family.hzId);
    Bind(wxEVT_SPINCTRLDOUBLE, &wxtyModulationFamilyEditor::OnSpeedBpmChanged, this, family.bpmId);
    Bind(wxEVT_SPINCTRLDOUBLE, &wxtyModulationFamilyEditor::OnOffsetDegreesChanged, this, family.degreesId);

    // Follow-ups that must be in the block before the kit sends run at the
    // control itself, which sees its event before the editor does.
    for (const ControlBinding& binding : family.bindings) {
        // Copied into a local so that the handler below can capture it by value and does not
        // depend on the loop's reference.
        const int followUp = binding.followUp;
        if (followUp != orvel::kFollowTapOffBeforeSend && followUp != orvel::kFollowExtSourceDefaultsBeforeSend) {
            continue;
        }
        wxWindow* control = FindWindow(binding.controlId);
        if (control == nullptr) {
            continue;
        }
        // Skip lets the event travel on to the editor, where the kit stores and sends. Without it
        // the change would end at the control.
        auto before = [this, followUp](wxCommandEvent& event) {
            event.Skip();
            RunBeforeSend(followUp);
        };
        if (binding.control == orvel::BoundControl::listChoice) {
            control->Bind(wxEVT_CHOICE, before);
        } else {
            // The knob reports with a wxSpinDoubleEvent, which derives from wxCommandEvent, so a
            // thin wrapper lets both kinds of control share one handler.
            control->Bind(wxEVT_COLOR_KNOB_CHANGED, [before](wxSpinDoubleEvent& event) { before(event); });
        }
    }

    InitKit(model, family.bindings, HubForm::portThenSlot);
    SetDevice(device);
    CreateHubHeader();
    if (device == nullptr) {
        // Offline nothing is read: show the block a save would write, not
        // the builder's start values.
        RefreshControls();
    }
    ReadPedalAtOpen();
}

// ---- Reads, presets, scene ----

void wxtyModulationFamilyEditor::ReadDevicePreset() {
    // The trace line is left out when the editor is bound to the hub but has neither a port nor a
    // scene slot (both below 0). The read itself goes to the base class in every case.
    if (m_family != nullptr && m_family->traceReads && IsDeviceReady() &&
        !(IsHubBound() && m_hubPortIndex < 0 && m_hubSceneSlot < 0)) {
        orvel::trace_lines::read();
    }
    wxtyKitEditor::ReadDevicePreset();
}

void wxtyModulationFamilyEditor::OnBlockApplied() {
    // GetTapValue reads the block, so the line reports the tempo that has just been applied.
    if (m_family != nullptr && m_family->traceReads && IsHubBound()) {
        orvel::trace_lines::readTempo(GetTapValue());
    }
}

void wxtyModulationFamilyEditor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (m_family == nullptr || node == nullptr) {
        return;
    }
    // Holds off polling until the function returns, which covers the write at the end as well as
    // the decoding.
    PollingPause pause(*this);
    const auto current = GetBlock();
    // The codec works on a copy that starts from the current settings. Bytes it does not touch
    // keep their values, and the editor's own block stays unchanged until the finished copy is
    // handed over.
    std::vector<std::uint8_t> block(current.begin(), current.end());
    m_family->readPresetXml(node, block);
    // Stored, shown, marked and written as the hub form says: behind the hub
    // into the scene slot and the pedal's record, never a pedal command.
    WriteLoadedBlock(block);
}

void wxtyModulationFamilyEditor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (m_family == nullptr || node == nullptr) {
        return;
    }
    m_family->writePresetXml(document, node, GetBlock());
}

void wxtyModulationFamilyEditor::ShowHubSceneSettings() {
    if (m_family == nullptr) {
        return;
    }
    wxtyKitEditor::ShowHubSceneSettings();
}

wxWindow* wxtyModulationFamilyEditor::GetScrolledWindow() { return m_controls.scrolledWindow; }

// The low byte comes first: bytes 0xF4 0x01 give 0xF4 + 0x01 * 256 = 500. A block too short to
// hold both bytes gives 0, which callers treat the same as tap tempo off.
int wxtyModulationFamilyEditor::GetTapValue() const {
    const auto block = GetBlock();
    if (m_family == nullptr || block.size() < static_cast<std::size_t>(m_family->tapOffset) + 2) {
        return 0;
    }
    return block[m_family->tapOffset] | (block[m_family->tapOffset + 1] << 8);
}

// ---- Refresh ----

void wxtyModulationFamilyEditor::RefreshControls() {
    // The base class goes first because the equaliser, low cut and row updates below read the
    // knobs and not the block. Run earlier, they would describe the old positions.
    wxtyKitEditor::RefreshControls();
    if (m_family == nullptr) {
        return;
    }
    ShowTapValue();
    ShowOffsetDegrees();
    UpdateBassLabels();
    UpdateMidALabels();
    UpdateMidAQLabel();
    UpdateMidBLabels();
    UpdateMidBQLabel();
    UpdateTrebleLabels();
    UpdateLowCutLabel();
    for (std::size_t row = 0; row < m_controls.extRows.size(); ++row) {
        UpdateExtRowHighlight(row);
    }
}

// Used on refreshes, so a spin that has the focus is left alone and a read cannot overwrite a
// number being typed. A rate of 2 Hz shows as 120 BPM, and value 0 empties the text.
void wxtyModulationFamilyEditor::ShowTapValue() {
    const int value = GetTapValue();
    const double hertz = orvel::tapRateHertz(value);
    for (auto [spin, shown] : {std::pair{m_controls.hz, hertz}, std::pair{m_controls.bpm, hertz * 60}}) {
        if (spin == nullptr || HasFocusWithin(*spin)) {
            continue;
        }
        if (value != 0) {
            orvel::showSpinValue(*spin, shown);
        } else {
            orvel::clearSpinText(*spin);
        }
    }
}

void wxtyModulationFamilyEditor::ShowOffsetDegrees() {
    if (m_controls.degrees == nullptr || HasFocusWithin(*m_controls.degrees)) {
        return;
    }
    const auto block = GetBlock();
    // The byte's full range covers the circle: 0 shows 0 degrees, 128 shows 180.7 and 255 shows
    // 360.
    if (static_cast<std::size_t>(m_family->offsetByte) < block.size()) {
        orvel::showSpinValue(*m_controls.degrees, block[m_family->offsetByte] / 255.0 * 360);
    }
}

// ---- Label updaters ----

namespace {

// The level text depends on the frequency too, so both labels are rebuilt whichever of the two
// knobs moved. That is why one follow-up code per band serves both. The Q label has its own
// updater.
void showBand(const ModulationFamilyControls::EqBand& band, const orvel::EqBandRange& range, bool exactZero) {
    const int hertz = orvel::eqFrequencyHz(knobStep(band.frequency), range);
    setLabel(band.frequencyLabel, orvel::eqFrequencyText(hertz));
    setLabel(band.levelLabel, orvel::eqLevelText(hertz, orvel::eqLevelDb(knobStep(band.level), exactZero)));
}

}  // namespace

void wxtyModulationFamilyEditor::UpdateBassLabels() { showBand(m_controls.bass, orvel::kBassBand, true); }
void wxtyModulationFamilyEditor::UpdateMidALabels() { showBand(m_controls.midA, orvel::kMidBand, true); }
void wxtyModulationFamilyEditor::UpdateMidBLabels() { showBand(m_controls.midB, orvel::kMidBand, true); }
void wxtyModulationFamilyEditor::UpdateTrebleLabels() { showBand(m_controls.treble, orvel::kTrebleBand, false); }
void wxtyModulationFamilyEditor::UpdateLowCutLabel() {
    setLabel(m_controls.lowCutLabel, orvel::lowCutText(knobStep(m_controls.lowCut)));
}
void wxtyModulationFamilyEditor::UpdateMidAQLabel() {
    setLabel(m_controls.midA.qLabel, orvel::qText(knobStep(m_controls.midA.q)));
}
void wxtyModulationFamilyEditor::UpdateMidBQLabel() {
    setLabel(m_controls.midB.qLabel, orvel::qText(knobStep(m_controls.midB.q)));
}

// `row` must be below extRows.size(), as the array access is unchecked. RunFollowUp tests it and
// RefreshControls loops within it.
void wxtyModulationFamilyEditor::UpdateExtRowHighlight(std::size_t row) {
    const ModulationFamilyControls::ExtRow& ext = m_controls.extRows[row];
    if (ext.label != nullptr && ext.minimum != nullptr && ext.maximum != nullptr) {
        orvel::highlightWhileDiffer(*ext.label, *ext.minimum, *ext.maximum);
    }
}

// ---- Follow-ups of bound controls ----

void wxtyModulationFamilyEditor::OnBindingApplied(const ControlBinding& binding) { RunFollowUp(binding.followUp); }

void wxtyModulationFamilyEditor::RunFollowUp(int followUp) {
    // Codes from kFollowExtRowHighlight up carry a row number: 102 means row 2. They are handled
    // before the switch, which has no case for them, and a row past the end of extRows is ignored.
    if (followUp >= orvel::kFollowExtRowHighlight) {
        const auto row = static_cast<std::size_t>(followUp - orvel::kFollowExtRowHighlight);
        if (row < m_controls.extRows.size()) {
            UpdateExtRowHighlight(row);
        }
        return;
    }
    switch (followUp) {
        case orvel::kFollowBassLabels:
            UpdateBassLabels();
            break;
        case orvel::kFollowMidALabels:
            UpdateMidALabels();
            break;
        case orvel::kFollowMidBLabels:
            UpdateMidBLabels();
            break;
        case orvel::kFollowTrebleLabels:
            UpdateTrebleLabels();
            break;
        case orvel::kFollowLowCutLabel:
            UpdateLowCutLabel();
            break;
        case orvel::kFollowMidAQLabel:
            UpdateMidAQLabel();
            break;
        case orvel::kFollowMidBQLabel:
            UpdateMidBQLabel();
            break;
        case orvel::kFollowDegreesFromOffset:
            // While OnOffsetDegreesChanged stores a typed angle this is skipped; that handler sets
            // the spin itself once the store is done.
            if (!m_storingDegrees && m_controls.degrees != nullptr && m_controls.offset != nullptr) {
                m_controls.degrees->SetValue(knobStep(m_controls.offset) / 255.0 * 360);
            }
            break;
        case orvel::kFollowTapOffAfterSend:
            TapTempoOff();
            // The scene slot took the block with the send, tap value and all.
            MirrorBlockIntoSceneSlot();
            break;
        default:
            break;  // the "before" codes ran at the control
    }
}

void wxtyModulationFamilyEditor::RunBeforeSend(int followUp) {
    switch (followUp) {
        case orvel::kFollowTapOffBeforeSend:
            TapTempoOff();
            break;
        case orvel::kFollowExtSourceDefaultsBeforeSend:
            // The code does not say which control raised it, so the rows are searched for the
            // choice that carries it. A missing window, or one that is not a wxChoice, fails the
            // cast and is passed over.
            for (const ControlBinding& binding : m_family->bindings) {
                if (binding.followUp == followUp) {
                    if (auto* choice = dynamic_cast<wxChoice*>(FindWindow(binding.controlId))) {
                        ApplyExtSourceDefaults(choice->GetSelection());
                    }
                }
            }
            break;
        default:
            break;
    }
}

// The speed knob takes over from tap tempo; no tap-tempo message goes out.
void wxtyModulationFamilyEditor::TapTempoOff() {
    // Both bytes are cleared, since GetTapValue joins them and a leftover in either would still
    // read as a rate. The spins are emptied even when one has the focus.
    const auto block = EditBlock();
    block[m_family->tapOffset] = 0;
    block[m_family->tapOffset + 1] = 0;
    for (wxSpinCtrlDouble* spin : {m_controls.hz, m_controls.bpm}) {
        if (spin != nullptr) {
            orvel::clearSpinText(*spin);
        }
    }
}

void wxtyModulationFamilyEditor::ApplyExtSourceDefaults(int source) {
    // A choice with nothing selected reports -1; range and minimum then stay as they are.
    if (source < 0 || m_controls.controlRange == nullptr || m_controls.controlMin == nullptr) {
        return;
    }
    orvel::applyExtControlDefaults(source, *m_controls.controlRange, *m_controls.controlMin, EditBlock(),
                                   static_cast<std::size_t>(m_family->rangeOffset),
                                   static_cast<std::size_t>(m_family->minimumOffset));
}

// ---- The family's own handlers ----

void wxtyModulationFamilyEditor::SendTapValue(int value) {
    // The block stores 16 bits, low byte first: 500 becomes 0xF4, then 0x01. It is written before
    // the send, and callers rely on that when they call ShowStoredTapRate next.
    const auto block = EditBlock();
    block[m_family->tapOffset] = static_cast<std::uint8_t>(value & 0xFF);
    block[m_family->tapOffset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    SendParam(orvel::ParamSend{orvel::SendForm::param, m_family->tapParam, 0, value});
}

void wxtyModulationFamilyEditor::OnSpeedHzChanged(wxSpinDoubleEvent& event) {
    if (m_family == nullptr) {
        return;
    }
    DelayPolling(m_family->tapEntryPollDelayMs);
    SendTapValue(orvel::tapValueOfHertz(event.GetValue()));
    ShowStoredTapRate();
}

void wxtyModulationFamilyEditor::OnSpeedBpmChanged(wxSpinDoubleEvent& event) {
    if (m_family == nullptr) {
        return;
    }
    DelayPolling(m_family->tapEntryPollDelayMs);
    // Beats per minute become hertz before the shared conversion, so 120 BPM stores the same value
    // as 2 Hz.
    SendTapValue(orvel::tapValueOfHertz(event.GetValue() / 60));
    ShowStoredTapRate();
}

// Both spins show the rate the tap value holds, the one typed into too: the
// value has a coarser step than the spins, and the pedal plays (and the next
// read shows) the stored rate, not the typed one.
void wxtyModulationFamilyEditor::ShowStoredTapRate() {
    // Unlike ShowTapValue, this ignores the focus, because it answers an entry or tap just made
    // and the typed number is meant to be replaced.
    const int value = GetTapValue();
    const double hertz = orvel::tapRateHertz(value);
    for (auto [spin, shown] : {std::pair{m_controls.hz, hertz}, std::pair{m_controls.bpm, hertz * 60}}) {
        if (spin == nullptr) {
            continue;
        }
        if (value != 0) {
            spin->SetValue(shown);
        } else {
            orvel::clearSpinText(*spin);
        }
    }
}

void wxtyModulationFamilyEditor::OnOffsetDegreesChanged(wxSpinDoubleEvent& event) {
    if (m_family == nullptr || m_controls.offset == nullptr) {
        return;
    }
    // The offset is held in 256 steps: the knob and the spin show the stored
    // step, as the next read will.
    const int position = static_cast<int>(event.GetValue() / 360 * 255);
    // The angle is cut down to a whole step: 90 degrees is 63.75 steps, stored as 63, and the spin
    // then shows 88.9.
    m_controls.offset->SetValue(position);
    // The flag must cover the whole SetField call and be lowered straight after it, or later turns
    // of the offset knob would no longer move the degrees spin.
    m_storingDegrees = true;
    SetField("channel2_lfo_offset", 0, position);
    m_storingDegrees = false;
    if (m_controls.degrees != nullptr) {
        m_controls.degrees->SetValue(position / 255.0 * 360);
    }
}

void wxtyModulationFamilyEditor::OnTapClicked(wxCommandEvent& /*event*/) {
    if (m_family == nullptr) {
        return;
    }
    // Each click restarts the one-shot timer, so the window runs from the latest tap and not from
    // the first.
    m_tapTimer.StartOnce(kTapWindowMs);
    // Nothing for the first tap of a sequence (no tap within the window
    // before it) and for the same press seen twice (0 ms).
    const std::optional<int> interval = m_tap.tap();
    if (!interval) {
        return;
    }
    const orvel::TapRate rate = orvel::tapRateOf(*interval);
    // An interval that yields no positive value is dropped, because sending 0 would turn tap tempo
    // off. The rate already stored stays.
    if (rate.value <= 0) {
        return;
    }
    SendTapValue(rate.value);
    ShowStoredTapRate();
}

// Skip passes the event on; without it the toggle's change would stop at this handler and its
// binding row would not run.
void wxtyModulationFamilyEditor::OnExtMidiClockChanged(wxCommandEvent& event) { event.Skip(); }

// The window ran out with no further click, so the next click counts as the first tap of a new
// sequence and sends nothing.
void wxtyModulationFamilyEditor::OnTapTimer(wxTimerEvent& /*event*/) { m_tap.reset(); }
