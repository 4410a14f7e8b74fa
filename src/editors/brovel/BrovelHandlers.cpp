// The compressor editor's control handlers: what the binding table cannot
// describe (the range knobs with their links, "Flat", the type buttons, the
// reset), the follow-ups of the bound rows, and the routing view.

#include "editors/brovel/BrovelBindings.h"
#include "editors/brovel/BrovelRecord.h"
#include "editors/brovel/TY252_Brovel_Editor.h"
#include "editors/kit/BlockFields.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace {

namespace br = orvel::brovel;
using Editor = TY252_Brovel_Editor;
using Controls = br::BrovelControls;
using Updater = void (Editor::*)();

// A range knob of A with its twin of B. The three bytes and parameters of a
// knob are its value, range start and range end; B's lie by the compressor
// rule (31 bytes on, 34 higher). The link is one two-bit field of which the
// low bit holds the state.
struct KnobPair {
    wxtyRangeKnob* Controls::*a;
    wxtyRangeKnob* Controls::*b;
    int byteA;
    int paramA;
    std::size_t linkByte;
    int linkShift;
    int linkParam;
    Updater updateA;
    Updater updateB;
    // The value's change redraws both graphs at once; the others wait for
    // the next poll.
    bool redrawsCurves;
};

constexpr KnobPair kKnobPairs[] = {
    {&Controls::m_comp_ratio_a, &Controls::m_comp_ratio_b, 3, 6, 92, 0, 126, &Editor::UpdateRatioLabelA,
     &Editor::UpdateRatioLabelB, true},
    {&Controls::m_comp_threshold_a, &Controls::m_comp_threshold_b, 6, 9, 92, 2, 127, &Editor::UpdateThresholdLabelA,
     &Editor::UpdateThresholdLabelB, true},
    {&Controls::m_comp_attack_a, &Controls::m_comp_attack_b, 9, 12, 92, 4, 128, &Editor::UpdateAttackLabelA,
     &Editor::UpdateAttackLabelB, false},
    {&Controls::m_comp_release_a, &Controls::m_comp_release_b, 12, 15, 92, 6, 129, &Editor::UpdateReleaseLabelA,
     &Editor::UpdateReleaseLabelB, false},
    {&Controls::m_comp_output_gain_a, &Controls::m_comp_output_gain_b, 15, 18, 93, 0, 130, &Editor::UpdateOutputLabelA,
     &Editor::UpdateOutputLabelB, false},
    {&Controls::m_comp_mix_a, &Controls::m_comp_mix_b, 18, 21, 93, 2, 131, &Editor::UpdateMixLabelA,
     &Editor::UpdateMixLabelB, false},
    {&Controls::m_comp_sc_hp_a, &Controls::m_comp_sc_hp_b, 21, 24, 93, 4, 132, &Editor::UpdateSideChainHpLabelA,
     &Editor::UpdateSideChainHpLabelB, false},
    {&Controls::m_comp_sc_lp_a, &Controls::m_comp_sc_lp_b, 24, 27, 93, 6, 133, &Editor::UpdateSideChainLpLabelA,
     &Editor::UpdateSideChainLpLabelB, false},
};
constexpr int kLinkWidth = 2;

// Which of a knob's three fields an event moves.
enum Part : int { kValue = 0, kRangeStart = 1, kRangeEnd = 2 };

int truncated(double value) { return static_cast<int>(std::trunc(value)); }

// What each routing mode shows: the crossfade and band split enabled, the
// curves of each graph as (B's shown, A's shown), compressor B's controls
// enabled. Modes in the order of the routing choice.
struct RoutingView {
    bool crossfade;
    std::array<bool, 2> graph1;
    std::array<bool, 2> graph2;
    bool bandSplit;
    bool compressorB;
};
constexpr RoutingView kRoutingViews[] = {
    {false, {false, true}, {false, true}, false, false},   // single (A)
    {false, {true, true}, {true, true}, false, true},      // series A -> B
    {true, {true, true}, {true, true}, false, true},       // parallel
    {true, {true, true}, {true, true}, true, true},        // band split
    {false, {false, true}, {true, false}, false, true},    // dual: A on 1, B on 2
    {false, {false, true}, {false, false}, false, false},  // single with external side chain
};

}  // namespace

void TY252_Brovel_Editor::UpdateRoutingView(int mode) {
    if (mode < 0 || mode >= static_cast<int>(std::size(kRoutingViews))) {
        return;
    }
    const RoutingView& view = kRoutingViews[mode];
    if (m_ab_crossfade != nullptr) {
        m_ab_crossfade->Enable(view.crossfade);
    }
    if (m_channel1_graph != nullptr) {
        m_channel1_graph->SetCurvesVisible(view.graph1[0], view.graph1[1]);
    }
    if (m_channel2_graph != nullptr) {
        m_channel2_graph->SetCurvesVisible(view.graph2[0], view.graph2[1]);
    }
    if (m_band_split != nullptr) {
        m_band_split->Enable(view.bandSplit);
    }
    EnableCompressorB(view.compressorB);
}

// The makeup reference and its attack switch stay: the external side chain
// still uses them.
void TY252_Brovel_Editor::EnableCompressorB(bool enable) {
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_enable_b, m_mute_b, m_comp_type_b, m_comp_type_more_b, m_comp_knee_width_b, m_la_enable_b, m_la_delay_b,
             m_comp_ratio_b, m_comp_threshold_b, m_comp_attack_b, m_comp_release_b, m_comp_output_gain_b, m_comp_mix_b,
             m_comp_sc_hp_b, m_comp_sc_lp_b, m_mug_adjust_b, m_mug_enable_b, m_mug_adjust_b_readout}) {
        if (control != nullptr) {
            control->Enable(enable);
        }
    }
}

void TY252_Brovel_Editor::ResetToDefaults() {
    PollingPause pause(*this);
    // The whole record goes as one write: to an open pedal (marked edited
    // once it took it), into the hub scene's slot and through the hub, or
    // into the record alone offline; every control and the routing view
    // follow it (the write refreshes the page).
    WriteBlock(br::brovelResetImage());
}

void TY252_Brovel_Editor::OnOpenedOffline() {
    if (m_device != nullptr) {
        return;
    }
    WriteBlock(br::brovelResetImage());
    wxtyKitEditor::OnOpenedOffline();
}

void TY252_Brovel_Editor::BindHandlers() {
    for (const KnobPair& pair : kKnobPairs) {
        wxtyRangeKnob* knobs[2] = {this->*pair.a, this->*pair.b};
        if (knobs[0] == nullptr || knobs[1] == nullptr) {
            continue;
        }
        const KnobPair* p = &pair;
        for (const int side : {kCompressorA, kCompressorB}) {
            const int byte = p->byteA + (side == kCompressorB ? br::kCompressorBByteOffset : 0);
            const int param = p->paramA + (side == kCompressorB ? br::kCompressorBParamOffset : 0);
            const Updater update = side == kCompressorA ? p->updateA : p->updateB;
            const wxWindowID id = knobs[side]->GetId();

            Bind(
                wxEVT_RANGE_KNOB_VALUE,
                [this, p, side, byte, param](wxSpinDoubleEvent&) {
                    wxtyRangeKnob* a = this->*p->a;
                    wxtyRangeKnob* b = this->*p->b;
                    if (side == kCompressorA) {
                        const int value = truncated(a->GetValue());
                        EditBlock()[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
                        SendParameter(param, value);
                        (this->*p->updateA)();
                        if (a->IsLinked()) {
                            b->SetValue(value);
                            (this->*p->updateB)();
                        }
                    } else {
                        const int value = truncated(b->GetValue());
                        if (a->IsLinked()) {
                            // Linked, the pedal takes B's move as A's value: the
                            // record keeps what was sent.
                            EditBlock()[static_cast<std::size_t>(p->byteA)] = static_cast<std::uint8_t>(value);
                            SendParameter(p->paramA, value);
                            a->SetValue(value);
                            (this->*p->updateA)();
                        } else {
                            EditBlock()[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(value);
                            SendParameter(param, value);
                        }
                        (this->*p->updateB)();
                    }
                    if (p->redrawsCurves) {
                        RedrawCurvesNow();
                    }
                },
                id);
            // The ends of a knob are its own: never linked.
            for (const Part part : {kRangeStart, kRangeEnd}) {
                const wxEventTypeTag<wxSpinDoubleEvent> type =
                    part == kRangeStart ? wxEVT_RANGE_KNOB_RANGE_START : wxEVT_RANGE_KNOB_RANGE_END;
                Bind(
                    type,
                    [this, knob = knobs[side], part, byte, param, update](wxSpinDoubleEvent&) {
                        const int value = truncated(part == kRangeStart ? knob->GetRangeStart() : knob->GetRangeEnd());
                        EditBlock()[static_cast<std::size_t>(byte + part)] = static_cast<std::uint8_t>(value);
                        SendParameter(param + part, value);
                        (this->*update)();
                    },
                    id);
            }
            Bind(
                wxEVT_RANGE_KNOB_LINK,
                [this, p](wxCommandEvent& event) {
                    const bool linked = event.GetInt() != 0;
                    (this->*p->a)->SetLinked(linked);
                    (this->*p->b)->SetLinked(linked);
                    // The field's high bit stays 0.
                    orvel::block_fields::putBits(EditBlock(), p->linkByte, kLinkWidth, p->linkShift, linked ? 1 : 0);
                    SendParameter(p->linkParam, linked ? 1 : 0);
                },
                id);
        }
    }

    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            const std::span<std::uint8_t> record = EditBlock();
            for (int band = 0; band < br::kEqBands; ++band) {
                record[br::kEqLevelByte + static_cast<std::size_t>(band)] = 127;
            }
            for (int band = 0; band < br::kEqBands; ++band) {
                SendParameter(br::kEqLevelParam + band, 127, band);
            }
            for (wxtyCustomSingleSlider* slider : {m_eq1, m_eq2, m_eq3, m_eq4, m_eq5, m_eq6, m_eq7, m_eq8}) {
                if (slider != nullptr) {
                    slider->SetValue(127);
                }
            }
        },
        br::kEqFlatId);

    Bind(
        wxEVT_MORE_BUTTON_CLICKED, [this](wxCommandEvent&) { OpenTypeEditor(kCompressorA); }, br::kCompTypeMoreAId);
    Bind(
        wxEVT_MORE_BUTTON_CLICKED, [this](wxCommandEvent&) { OpenTypeEditor(kCompressorB); }, br::kCompTypeMoreBId);
    Bind(
        wxEVT_CUSTOM_PANEL_RESET, [this](wxCommandEvent&) { ResetToDefaults(); }, br::kCompPanelId);
}

bool TY252_Brovel_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    (void)row;
    (void)source;
    return false;  // every row is the kit's to store and send
}

void TY252_Brovel_Editor::OnBindingApplied(const orvel::ControlBinding& binding) {
    switch (binding.followUp) {
        case br::kFollowInputGain1:
            UpdateInputGainLabel1();
            break;
        case br::kFollowInputGain2:
            UpdateInputGainLabel2();
            break;
        case br::kFollowOnOff:
            if (m_on_off != nullptr) {
                m_on_off->SetLabel(m_on_off->GetValue() ? "Engaged" : "Bypassed");
            }
            break;
        case br::kFollowType:
            SendParameter(br::kTypeCommitParam, br::kTypeCommitValue);
            break;
        case br::kFollowMakeupAuto: {
            const bool isA = binding.controlId == br::kMugEnableAId;
            wxtyCustomToggle* toggle = isA ? m_mug_enable_a : m_mug_enable_b;
            wxtyCustomSingleSlider* trim = isA ? m_mug_adjust_a : m_mug_adjust_b;
            if (toggle != nullptr && toggle->GetValue()) {
                // The trim goes back to its middle; the record keeps what was sent.
                if (trim != nullptr) {
                    trim->SetValue(127);
                }
                const int offset = isA ? 0 : br::kCompressorBByteOffset;
                EditBlock()[br::kMugManualByte + static_cast<std::size_t>(offset)] = 127;
                SendParameter(br::kMugManualParam + (isA ? 0 : br::kCompressorBParamOffset), 127);
            }
            UpdateMakeupReadouts();
            break;
        }
        case br::kFollowMakeupTrim:
            UpdateMakeupReadouts();
            break;
        case br::kFollowShowStored:
            ShowStoredSpinValue(binding);
            break;
        case br::kFollowRouting:
            if (m_channel1_graph != nullptr) {
                m_channel1_graph->SetCurvesVisible(true, true);
            }
            if (m_comp_config != nullptr) {
                UpdateRoutingView(m_comp_config->GetSelection());
            }
            NotifyHubPedalChanged();
            break;
        default:
            break;
    }
}
