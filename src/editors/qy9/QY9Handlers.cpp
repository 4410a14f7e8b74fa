// The synth editor's control handlers beyond what the binding table stores
// and sends by itself: the follow-ups of bound rows (envelope interlock,
// control states, monitors, twin distortion controls, the filter-2 apply
// parameter, the tempo release, active steps), the rule rows whose field the
// voice's source decides, and the controls no row describes (tempo spin, tap,
// Hz/BPM, pattern choices, sequencer bars, Enter in a spin's text).
//
// GUI thread. None of them takes the editor's device mutex: the poll holds
// it across a whole device read and never touches a control, so a handler
// waiting for it would only stall the page.

#include "editors/qy9/TY249_QY9_Editor.h"

#include "base/ByteFields.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/kit/TwinControls.h"
#include "editors/qy9/QY9Bindings.h"
#include "editors/qy9/QY9Lists.h"
#include "editors/qy9/QY9ParamMap.h"
#include "editors/qy9/QY9ParamStrides.h"
#include "editors/qy9/QY9Values.h"
#include "editors/qy9/QY9VoiceState.h"
#include "formats/FixedPoint.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/spinctrl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace {

using namespace orvel::qy9;

constexpr int kVoice1EnvelopeParameter = 18;
constexpr int kEnvelope1Item = 1;
// The first step parameter of each sequencer.
constexpr int kSequencerStepParameter[2] = {110, 127};
// The pedal's LFO phase step per Hz: 1024 phase units a cycle at 48 kHz.
constexpr double kPhaseUnitsPerCycle = 1024.0;
constexpr double kSampleRate = 48000.0;
constexpr int kFirstApplyFirmware = 114;  // hundredths

int voiceOfControl(int controlId) {
    const int offset = controlId - kVoiceBase;
    if (offset < 0 || offset >= kVoiceCount * kVoiceStride) {
        return -1;
    }
    return offset / kVoiceStride;
}

wxString textOf(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

// The editor's controls as the voice rules see them; a control not built is
// passed over.
class ControlsView final : public VoiceStateView {
public:
    explicit ControlsView(QY9Controls& controls) : m_c(controls) {}

    int sourceOf(int voice) const override {
        const wxtyCustomChoice* source = strip(voice).source;
        return source != nullptr ? source->GetSelection() : -1;
    }
    bool isOn(int voice) const override {
        const wxtyCustomPanel* panel = m_c.sections[static_cast<std::size_t>(kVoice1Section + voice)];
        return panel == nullptr || panel->IsOn();
    }
    int destinationOf(int voice) const override {
        const wxtyCustomChoice* destination = strip(voice).destination;
        return destination != nullptr ? destination->GetSelection() : -1;
    }
    void enableAllSourceItems(int voice) override {
        if (wxtyCustomChoice* source = strip(voice).source) {
            source->EnableAllItems();
        }
    }
    void disableSourceItem(int voice, int item) override {
        if (wxtyCustomChoice* source = strip(voice).source) {
            source->SetItemEnabled(item, false);
        }
    }
    void enableFm(int voice, bool enabled) override { enable(strip(voice).fm, enabled); }
    void enableFmInput(int voice, bool enabled) override { enable(strip(voice).fmInput, enabled); }
    void enableFiltering(int voice, bool enabled) override { enable(strip(voice).filtering, enabled); }
    void enablePitchControls(int voice, bool enabled) override {
        VoiceStripControls& s = strip(voice);
        enable(s.octave, enabled);
        enable(s.semitone, enabled);
        enable(s.mode, enabled);
        enable(s.detune, enabled);
        enable(s.modulate, enabled);
    }
    void setFmPartnerItem(int voice, std::string_view text) override {
        if (wxtyCustomChoice* fmInput = strip(voice).fmInput) {
            fmInput->SetString(1, textOf(text));
        }
    }
    void setModeItems(int voice, std::string_view harmony, std::string_view sequencer) override {
        if (wxtyCustomChoice* mode = strip(voice).mode) {
            mode->SetString(1, textOf(harmony));
            mode->SetString(2, textOf(sequencer));
        }
    }
    void setMonitorActive(InputsMonitor monitor, int voice, bool active) override {
        if (wxtyCustomMonitor* shown = monitorOf(m_c, monitor)) {
            shown->SetVoiceActive(voice, active);
        }
    }

    static wxtyCustomMonitor* monitorOf(QY9Controls& c, InputsMonitor monitor) {
        switch (monitor) {
            case InputsMonitor::distortion1:
                return c.processors[0].distortionMonitor;
            case InputsMonitor::filtering1:
                return c.processors[0].filterMonitor;
            case InputsMonitor::distortion2:
                return c.processors[1].distortionMonitor;
            case InputsMonitor::filtering2:
                return c.processors[1].filterMonitor;
            case InputsMonitor::mix1:
                return c.processors[0].mixMonitor;
            case InputsMonitor::mix2:
                return c.processors[1].mixMonitor;
        }
        return nullptr;
    }

private:
    VoiceStripControls& strip(int voice) const { return m_c.voices[static_cast<std::size_t>(voice)]; }
    static void enable(wxWindow* window, bool enabled) {
        if (window != nullptr) {
            window->Enable(enabled);
        }
    }

    QY9Controls& m_c;
};

// The sequencer (0, 1) whose control of kind `which` has this id; -1 for none.
int sequencerOfControl(int controlId, SequencerId which) {
    for (int s = 0; s < 2; ++s) {
        if (controlId == sequencerId(s, which)) {
            return s;
        }
    }
    return -1;
}

}  // namespace

void TY249_QY9_Editor::BindHandlers() {
    Bind(wxEVT_BUTTON, &TY249_QY9_Editor::OnTapTempo, this, kLfoTap);
    Bind(wxEVT_SPINCTRLDOUBLE, &TY249_QY9_Editor::OnTempoSpin, this, kLfoTempo);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY249_QY9_Editor::OnHzToggle, this, kLfoHz);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY249_QY9_Editor::OnBpmToggle, this, kLfoBpm);
    for (int s = 0; s < 2; ++s) {
        Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY249_QY9_Editor::OnPatternChoice, this, sequencerId(s, kSequencerPattern));
        Bind(wxEVT_CUSTOM_SEQUENCER_CHANGED, &TY249_QY9_Editor::OnSequencerBar, this,
             sequencerId(s, kSequencerDisplay));
    }
    // The toolkit commits a number typed into a spin control on Enter by
    // itself; the shared helper takes Enter away from it so the value is
    // committed once, by OnSpinTextEnter. Bound after the helper's own
    // text-enter handler, this one runs first and ends the event there.
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY249_QY9_Editor::OnSpinTextEnter, this);
}

// ---- Bound rows: follow-ups and rules ----

void TY249_QY9_Editor::OnBindingApplied(const orvel::ControlBinding& binding) {
    const int code = binding.followUp;
    const auto inRange = [code](int base, int count) { return code >= base && code < base + count; };
    if (inRange(kFollowVoiceSource, kVoiceCount)) {
        const int voice = code - kFollowVoiceSource;
        ApplySourceInterlock(voice);
        UpdateVoiceControls(voice);
    } else if (inRange(kFollowVoicePan, kVoiceCount)) {
        ShowPanLevels(code - kFollowVoicePan);
    } else if (inRange(kFollowVoiceRouting, kVoiceCount)) {
        UpdateVoiceRouting(code - kFollowVoiceRouting);
    } else if (inRange(kFollowVoiceSwitch, kVoiceCount)) {
        const int voice = code - kFollowVoiceSwitch;
        UpdateVoiceRouting(voice);
        // Switched on, the section gave its controls back the states they had
        // when it went off; the source may have changed since.
        const wxtyCustomPanel* panel = sections[static_cast<std::size_t>(kVoice1Section + voice)];
        if (panel != nullptr && panel->IsOn()) {
            UpdateVoiceControls(voice);
        }
    } else if (code == kFollowDistortionTwin) {
        MirrorDistortion(binding.controlId);
    } else if (code == kFollowFilter2Apply) {
        if (FirmwareHundredths() >= kFirstApplyFirmware) {
            SendParam(kFilter2ApplyParameter, 1);
        }
    } else if (code == kFollowLfoSpeed) {
        ReleaseTempo();
    } else if (inRange(kFollowSequencerSteps, 2)) {
        ShowActiveSteps(code - kFollowSequencerSteps);
    } else if (code == kFollowMasterReset) {
        ResetToDefaults();
    }
}

bool TY249_QY9_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    const int voice = voiceOfControl(row.controlId);
    if (voice < 0) {
        return false;
    }
    int value = 0;
    if (auto* knob = dynamic_cast<wxtyColorKnob*>(&source)) {
        value = static_cast<int>(std::trunc(knob->GetValue()));
    } else if (auto* choice = dynamic_cast<wxtyCustomChoice*>(&source)) {
        value = choice->GetSelection();
        if (value < 0) {
            return true;  // nothing chosen, nothing to send
        }
    } else {
        return false;
    }
    // The three fields are shared: whichever voice has the source edits them.
    const wxtyCustomChoice* sourceChoice = voices[static_cast<std::size_t>(voice)].source;
    const int held = sourceChoice != nullptr ? sourceChoice->GetSelection() : -1;
    int number = -1;
    switch (row.rule) {
        case kRuleFm:
            number = held == kSine1 ? 95 : held == kSine2 ? 96 : -1;
            break;
        case kRuleFmInput:
            number = held == kSine1 ? 97 : held == kSine2 ? 98 : -1;
            break;
        case kRuleFiltering:
            number = held == kMonoPitch1 ? 99 : held == kMonoPitch2 ? 100 : -1;
            break;
        default:
            return false;
    }
    if (number >= 0) {
        SendParam(number, value);
    }
    return true;
}

void TY249_QY9_Editor::ApplySourceInterlock(int voice) {
    const VoiceStripControls& strip = voices[static_cast<std::size_t>(voice)];
    if (strip.source == nullptr || strip.envelope == nullptr) {
        return;
    }
    if (isOscillatorSource(strip.source->GetSelection()) && strip.envelope->GetSelection() == 0) {
        strip.envelope->SetSelection(kEnvelope1Item);
        SendParam(kVoice1EnvelopeParameter + voice * kVoiceParameterStride, strip.envelope->GetSelection());
    }
}

void TY249_QY9_Editor::ShowPanLevels(int voice) {
    const wxtyColorKnob* pan = voices[static_cast<std::size_t>(voice)].pan;
    if (pan == nullptr) {
        return;
    }
    const int right = std::clamp(static_cast<int>(std::trunc(pan->GetValue())), 0, wxtyCustomMonitor::kMaxLevel);
    const int left = wxtyCustomMonitor::kMaxLevel - right;
    for (const auto& [monitor, level] :
         {std::pair{InputsMonitor::distortion1, left}, std::pair{InputsMonitor::filtering1, left},
          std::pair{InputsMonitor::mix1, left}, std::pair{InputsMonitor::distortion2, right},
          std::pair{InputsMonitor::filtering2, right}, std::pair{InputsMonitor::mix2, right}}) {
        if (wxtyCustomMonitor* shown = ControlsView::monitorOf(*this, monitor)) {
            shown->SetVoiceLevel(voice, level);
        }
    }
}

void TY249_QY9_Editor::MirrorDistortion(int controlId) {
    const auto mirror = [](const wxWindow* source, wxWindow* target) {
        if (source != nullptr && target != nullptr) {
            orvel::mirrorControl(*source, *target);
        }
    };
    const int first = sectionId(kDistortion1Section);
    const int second = sectionId(kDistortion2Section);
    if (controlId == first || controlId == second) {
        const auto fromSection =
            static_cast<std::size_t>(controlId == first ? kDistortion1Section : kDistortion2Section);
        const auto toSection = static_cast<std::size_t>(controlId == first ? kDistortion2Section : kDistortion1Section);
        mirror(sections[fromSection], sections[toSection]);
        return;
    }
    const int offset = controlId - kProcessorBase;
    if (offset < 0 || offset >= 2 * kProcessorStride) {
        return;
    }
    const ProcessorControls& from = processors[static_cast<std::size_t>(offset / kProcessorStride)];
    const ProcessorControls& to = processors[static_cast<std::size_t>(1 - offset / kProcessorStride)];
    switch (offset % kProcessorStride) {
        case kDistortionType:
            mirror(from.distortionType, to.distortionType);
            break;
        case kDistortionDrive:
            mirror(from.drive, to.drive);
            break;
        case kDistortionMix:
            mirror(from.distortionMix, to.distortionMix);
            break;
        case kDistortionOutput:
            mirror(from.distortionOutput, to.distortionOutput);
            break;
        default:
            break;
    }
}

void TY249_QY9_Editor::ReleaseTempo() {
    if (lfo.tempo == nullptr || lfo.tempo->GetValue() == 0) {
        return;
    }
    // The record first, so a scene slot that takes it with the send holds
    // the released tempo too.
    orvel::putLe32(EditBlock(), kPhaseStepByte, 0);
    SendParam(kPhaseStepParameter, 0, true);
    lfo.tempo->SetValue(0);
}

void TY249_QY9_Editor::ShowActiveSteps(int sequencer) {
    const SequencerControls& s = sequencers[static_cast<std::size_t>(sequencer)];
    if (s.steps == nullptr || s.display == nullptr || s.steps->GetSelection() < 0) {
        return;
    }
    const int active = activeStepsOfSelection(s.steps->GetSelection());
    for (int step = 0; step < wxtyCustomSequencer::kSteps; ++step) {
        s.display->SetStepActive(step, step < active);
    }
}

// ---- Tempo and tap ----

bool TY249_QY9_Editor::TempoInBpm() const {
    if (lfo.bpm != nullptr) {
        return lfo.bpm->GetValue();
    }
    return lfo.hz == nullptr || !lfo.hz->GetValue();
}

void TY249_QY9_Editor::SendPhaseStep(double rateHz) {
    const double step = rateHz * kPhaseUnitsPerCycle / kSampleRate;
    const auto word = static_cast<std::uint32_t>(encodeFixed28(step));
    // The record first: the long form stores nothing itself.
    orvel::putLe32(EditBlock(), kPhaseStepByte, word);
    SendParam(kPhaseStepParameter, static_cast<int>(word), true);
}

double TY249_QY9_Editor::TempoShownForRecord() const {
    const std::span<const std::uint8_t> record = GetRecord();
    if (record.size() < kPhaseStepByte + 4) {
        return 0;
    }
    const double step = decodeFixed28(orvel::getLe32(record, kPhaseStepByte));
    const double rate = step * kSampleRate / kPhaseUnitsPerCycle;
    return TempoInBpm() ? rate * 60 : rate;
}

void TY249_QY9_Editor::OnTempoSpin(wxSpinDoubleEvent& event) {
    event.Skip();  // the spin's own value is read, already held to its range
    if (lfo.tempo == nullptr) {
        return;
    }
    const double shown = lfo.tempo->GetValue();
    // 0 stands for no tempo: an endless period, rate and step 0.
    double rate = 0;
    if (shown > 0) {
        const double period = TempoInBpm() ? 60.0 / shown : 1.0 / shown;
        rate = 1.0 / period;
    }
    SendPhaseStep(rate);
}

void TY249_QY9_Editor::OnTapTempo(wxCommandEvent& event) {
    event.Skip();
    // None for the first tap of a sequence and for a tap 0 ms after the
    // previous one (the same press seen twice: its rate would be endless).
    const std::optional<int> ms = RegisterTap();
    if (!ms || *ms <= 0) {
        return;
    }
    const double interval = *ms / 1000.0;
    const double rate = 1.0 / interval;
    if (lfo.tempo != nullptr) {
        lfo.tempo->SetValue(TempoInBpm() ? rate * 60 : rate);  // held to the spin's range
    }
    // The step of the measured rate, not of what the spin can show.
    SendPhaseStep(rate);
}

void TY249_QY9_Editor::OnHzToggle(wxCommandEvent& event) {
    event.Skip();  // the unit is shown, not stored: nothing is sent
    if (lfo.hz != nullptr && lfo.bpm != nullptr) {
        lfo.bpm->SetValue(!lfo.hz->GetValue());
    }
}

void TY249_QY9_Editor::OnBpmToggle(wxCommandEvent& event) {
    event.Skip();
    if (lfo.hz != nullptr && lfo.bpm != nullptr) {
        lfo.hz->SetValue(!lfo.bpm->GetValue());
    }
}

// ---- Sequencers ----

void TY249_QY9_Editor::OnPatternChoice(wxCommandEvent& event) {
    event.Skip();
    const int s = sequencerOfControl(event.GetId(), kSequencerPattern);
    if (s < 0) {
        return;
    }
    const SequencerControls& controls = sequencers[static_cast<std::size_t>(s)];
    if (controls.pattern == nullptr) {
        return;
    }
    const std::span<const std::int8_t> offsets = sequencerPresetPattern(controls.pattern->GetSelection());
    for (std::size_t step = 0; step < offsets.size(); ++step) {
        const int value = stepValueOfOffset(offsets[step]);
        SendParam(kSequencerStepParameter[s] + static_cast<int>(step), value);
        if (controls.display != nullptr) {
            controls.display->SetStepValue(static_cast<int>(step), value);
        }
    }
}

void TY249_QY9_Editor::OnSequencerBar(wxCommandEvent& event) {
    event.Skip();
    const int s = sequencerOfControl(event.GetId(), kSequencerDisplay);
    const int step = event.GetInt();
    if (s < 0 || step < 0 || step >= wxtyCustomSequencer::kSteps) {
        return;
    }
    const int value = std::clamp(static_cast<int>(event.GetExtraLong()), 0, wxtyCustomSequencer::kMaximum);
    const SequencerControls& controls = sequencers[static_cast<std::size_t>(s)];
    const int semitones = value - kStepCentre;
    if (controls.readout != nullptr) {
        controls.readout->SetLabel(semitones > 0 ? wxString::Format("+%d semitones", semitones)
                                                 : wxString::Format("%d semitones", semitones));
    }
    SendParam(kSequencerStepParameter[s] + step, value);
    // The bars no longer show the pattern.
    if (controls.pattern != nullptr) {
        controls.pattern->SetSelection(-1);
    }
}

// ---- Enter in a spin's text ----

void TY249_QY9_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject());
    if (spin == nullptr) {
        return;
    }
    double typed = 0;
    if (!spin->GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        // The toolkit reads the value from the text, which no longer holds
        // it; the record does. The control shows it again; nothing is sent.
        if (spin == lfo.tempo) {
            spin->SetValue(TempoShownForRecord());
            return;
        }
        for (const orvel::ControlBinding& row : qy9Bindings()) {
            if (row.controlId == spin->GetId() && row.control == orvel::BoundControl::spin) {
                spin->SetValue(static_cast<double>(orvel::controlValueOf(row, GetField(row.key, row.keyIndex))));
                return;
            }
        }
    }
    orvel::SpinTextCommit::commit(*GetEventHandler(), spin);
}

// ---- Voice states ----

void TY249_QY9_Editor::UpdateVoiceControls(int voice) {
    ControlsView view(*this);
    updateVoiceControls(view, voice);
}

void TY249_QY9_Editor::UpdateVoiceRouting(int voice) {
    ControlsView view(*this);
    updateVoiceRouting(view, voice);
}
