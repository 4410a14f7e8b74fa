// The filter editor's handlers beyond what the binding table stores and
// sends by itself: the follow-ups of bound rows (the distortion's twin
// controls, the tempo a moved LFO speed cancels, the Inputs monitors, the
// master reset), the octave voices' interval rule, and the controls no row
// describes (tempo spin, tap, Hz/BPM, Enter in a spin's text).
//
// GUI thread. None of them waits for the device: every send goes behind the
// kit's queue.

#include "editors/kit/SpinTextCommit.h"
#include "editors/kit/TwinControls.h"
#include "editors/lorivan/LorivanBindings.h"
#include "editors/lorivan/LorivanRecord.h"
#include "editors/lorivan/TY248_Lorivan_Editor.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/spinctrl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

using namespace orvel::lorivan;

// What one entry of an octave voice's interval choice sets.
struct OctaveEntry {
    int source[2];  // octave voice 1, 2
    int octave;
    int envelope;
    bool filtering;  // the Filtering knob works only on the octaves down
};
constexpr std::array<OctaveEntry, 3> kOctaveEntries = {{
    {{3, 4}, 3, 0, true},   // "1 Octave Down"
    {{3, 4}, 2, 0, true},   // "2 Octaves Down"
    {{5, 6}, 5, 1, false},  // "1 Octave Up"
}};

struct OctaveParameters {
    int source;
    int octave;
    int envelope;
};
constexpr OctaveParameters kOctaveParameters[2] = {{43, 40, 44}, {56, 53, 57}};

constexpr double kSecondsPerMinute = 60.0;

}  // namespace

void TY248_Lorivan_Editor::BindHandlers() {
    Bind(wxEVT_BUTTON, &TY248_Lorivan_Editor::OnTapClicked, this, kTapId);
    Bind(wxEVT_SPINCTRLDOUBLE, &TY248_Lorivan_Editor::OnTempoChanged, this, kTempoId);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY248_Lorivan_Editor::OnTempoHzToggled, this, kTempoHzId);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY248_Lorivan_Editor::OnTempoBpmToggled, this, kTempoBpmId);
    // The toolkit commits a number typed into a spin control on Enter by
    // itself; the shared helper takes Enter away from it so the value is
    // committed once. Bound after the helper's own text-enter handler, this
    // one runs first and ends the event there.
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY248_Lorivan_Editor::OnSpinTextEnter, this);
}

// ---- Bound rows: follow-ups and the octave rule ----

void TY248_Lorivan_Editor::OnBindingApplied(const orvel::ControlBinding& binding) {
    switch (binding.followUp) {
        case kFollowDistortionTwin:
            MirrorDistortion(binding.controlId);
            break;
        case kFollowLfoSpeed:
            CancelTappedTempo();
            break;
        case kFollowMonitors:
            switch (binding.controlId) {
                case kVoice1PanelId:
                case kVoice1DestinationId:
                    UpdateVoice1Monitors();
                    break;
                case kVoice2PanelId:
                case kVoice2DestinationId:
                    UpdateVoice2Monitors();
                    break;
                case kOctave1PanelId:
                case kOctave1DestinationId:
                    UpdateOctave1Monitors();
                    break;
                case kOctave2PanelId:
                case kOctave2DestinationId:
                    UpdateOctave2Monitors();
                    break;
                default:
                    break;
            }
            break;
        case kFollowMasterReset:
            ResetToDefaults();
            break;
        default:
            break;
    }
}

bool TY248_Lorivan_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    if (row.rule == kRuleMapField) {
        auto* choice = dynamic_cast<wxtyCustomChoice*>(&source);
        if (choice == nullptr) {
            return false;
        }
        if (choice->GetSelection() >= 0) {  // nothing chosen, nothing to send
            SendParameter(row.paramId, choice->GetSelection());
        }
        return true;
    }
    if (row.rule != kRuleOctaveSource) {
        return false;
    }
    const int voice = row.controlId == kOctave1SourceId ? 0 : row.controlId == kOctave2SourceId ? 1 : -1;
    auto* choice = dynamic_cast<wxtyCustomChoice*>(&source);
    if (voice < 0 || choice == nullptr) {
        return false;
    }
    const int selection = choice->GetSelection();
    if (selection < 0 || static_cast<std::size_t>(selection) >= kOctaveEntries.size()) {
        return true;  // nothing chosen, nothing to send
    }
    const OctaveEntry& entry = kOctaveEntries[static_cast<std::size_t>(selection)];
    const OctaveParameters& p = kOctaveParameters[voice];
    SendParameter(p.source, entry.source[voice]);
    SendParameter(p.octave, entry.octave);
    SendParameter(p.envelope, entry.envelope);
    if (wxtyColorKnob* filtering = voice == 0 ? m_octave1_filtering : m_octave2_filtering) {
        filtering->Enable(entry.filtering);
    }
    return true;
}

void TY248_Lorivan_Editor::MirrorDistortion(int controlId) {
    const std::pair<wxWindow*, wxWindow*> twins[] = {
        {m_dist1_panel, m_dist2_panel},         {m_dist1_type, m_dist2_type},     {m_dist1_drive, m_dist2_drive},
        {m_dist1_clean_mix, m_dist2_clean_mix}, {m_dist1_output, m_dist2_output},
    };
    for (const auto& [first, second] : twins) {
        if (first == nullptr || second == nullptr) {
            continue;
        }
        if (first->GetId() == controlId) {
            orvel::mirrorControl(*first, *second);
            return;
        }
        if (second->GetId() == controlId) {
            orvel::mirrorControl(*second, *first);
            return;
        }
    }
}

void TY248_Lorivan_Editor::CancelTappedTempo() {
    if (m_tempo == nullptr || m_tempo->GetValue() == 0) {
        return;
    }
    // The record first, so a scene slot that takes it with the send holds
    // the cancelled tempo too.
    putTempoWord(EditBlock(), 0);
    SendParameter(kTempoParameter, 0, true);
    m_tempo->SetValue(0);
}

// ---- Tempo and tap ----

bool TY248_Lorivan_Editor::TempoInBpm() const {
    if (m_tempo_bpm != nullptr) {
        return m_tempo_bpm->GetValue();
    }
    return m_tempo_hz == nullptr || !m_tempo_hz->GetValue();
}

void TY248_Lorivan_Editor::SendTempo(double hertz) {
    const std::uint32_t word = tempoWordOfHertz(hertz);
    // The record first: the long form stores nothing itself.
    putTempoWord(EditBlock(), word);
    SendParameter(kTempoParameter, static_cast<int>(word), true);
}

double TY248_Lorivan_Editor::TempoShownForRecord() const {
    const double hertz = hertzOfTempoWord(tempoWord(GetRecord()));
    return TempoInBpm() ? hertz * kSecondsPerMinute : hertz;
}

void TY248_Lorivan_Editor::OnTempoChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    if (m_tempo == nullptr) {
        return;
    }
    // The spin's own value, already held to its range. 0 stands for no
    // tempo: an endless period, the word 0.
    const double shown = m_tempo->GetValue();
    double hertz = 0;
    if (shown > 0) {
        const double period = TempoInBpm() ? kSecondsPerMinute / shown : 1.0 / shown;
        hertz = 1.0 / period;
    }
    SendTempo(hertz);
}

void TY248_Lorivan_Editor::OnTapClicked(wxCommandEvent& event) {
    event.Skip();
    // None for the first tap of a run, a tap after the window, and a tap 0 ms
    // after the previous one (its rate would be endless).
    const std::optional<int> ms = RegisterTap();
    if (!ms || *ms <= 0) {
        return;
    }
    const double hertz = 1000.0 / *ms;
    if (m_tempo != nullptr) {
        m_tempo->SetValue(TempoInBpm() ? hertz * kSecondsPerMinute : hertz);  // held to the spin's range
    }
    // The word of the measured rate, not of what the spin can show.
    SendTempo(hertz);
}

void TY248_Lorivan_Editor::OnTempoHzToggled(wxCommandEvent& event) {
    event.Skip();  // the unit is shown, not stored: nothing is sent
    if (m_tempo_hz != nullptr && m_tempo_bpm != nullptr) {
        m_tempo_bpm->SetValue(!m_tempo_hz->GetValue());
    }
}

void TY248_Lorivan_Editor::OnTempoBpmToggled(wxCommandEvent& event) {
    event.Skip();
    if (m_tempo_hz != nullptr && m_tempo_bpm != nullptr) {
        m_tempo_hz->SetValue(!m_tempo_bpm->GetValue());
    }
}

// ---- Enter in a spin's text ----

void TY248_Lorivan_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject());
    if (spin == nullptr) {
        event.Skip();
        return;
    }
    double typed = 0;
    if (!spin->GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        // The toolkit reads the value from the text, which no longer holds
        // it; the record does. The control shows it again; nothing is sent.
        if (spin == m_tempo) {
            spin->SetValue(TempoShownForRecord());
            return;
        }
        for (const orvel::ControlBinding& row : lorivanBindings()) {
            if (row.controlId == spin->GetId() && row.control == orvel::BoundControl::spin) {
                spin->SetValue(static_cast<double>(orvel::controlValueOf(row, GetField(row.key, row.keyIndex))));
                return;
            }
        }
    }
    orvel::SpinTextCommit::commit(*GetEventHandler(), spin);
}
