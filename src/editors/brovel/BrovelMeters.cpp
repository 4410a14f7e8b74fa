// The compressor editor's transfer curves, meters and value readouts.

#include "device/models/TY252_USB.h"
#include "editors/brovel/BrovelCurves.h"
#include "editors/brovel/TY252_Brovel_Editor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace {

using orvel::brovel::BrovelControls;
namespace curves = orvel::brovel;

// Which curve and point of a graph a compressor owns.
constexpr int kCurveA = 1;
// The graph numbers its curves the other way round from what the letters suggest, A being 1 and B
// 0. These numbers go to ShowPoint and ShowCurve only; arrays kept per compressor are indexed with
// kCompressorA and kCompressorB, so the two kinds of index must not be swapped.
constexpr int kCurveB = 0;

// Reading numbers in the pedal's order.
constexpr std::size_t kLevel1A = 0;
constexpr std::size_t kLevel1B = 1;
constexpr std::size_t kLevel2A = 2;
constexpr std::size_t kLevel2B = 3;
// Readings 4 and 5 are drawn nowhere in this file. OnDeviceStatePolled still copies and compares
// the whole set, so a change in either of them alone also posts a meters event.
constexpr std::size_t kMakeupA = 6;
constexpr std::size_t kMakeupB = 7;
constexpr std::size_t kOutput1 = 8;
constexpr std::size_t kOutput2 = 9;

// What a readout's formula reads of its knob.
struct KnobPosition {
    double value = 0;
    // Both range ends stay 0 for a colour knob, which has no sub-range. Only the two side-chain
    // formulas read them, and their rows name range knobs.
    double rangeStart = 0;
    double rangeEnd = 0;
    double mappedRatio = 0;  // v: the value carried into the sub-range, 0 to 1
};

using RangeKnobMember = wxtyRangeKnob* BrovelControls::*;
using ColourKnobMember = wxtyColorKnob* BrovelControls::*;
using ReadoutMember = wxtyStatusLabel* BrovelControls::*;
using Formula = std::string (*)(const KnobPosition&);

// A row names its widgets by pointer to member, so one constant table serves any editor instance,
// and the widgets are looked up anew at each update.
struct ReadoutRow {
    std::variant<RangeKnobMember, ColourKnobMember> knob;
    ReadoutMember readout;
    Formula formula;
};

// These five formulas need only the mapped ratio, so the text follows the knob's sub-range and not
// just its raw value.
std::string ratio(const KnobPosition& k) { return curves::ratioText(k.mappedRatio); }
std::string threshold(const KnobPosition& k) { return curves::thresholdText(k.mappedRatio); }
std::string attackRelease(const KnobPosition& k) { return curves::timeText(k.mappedRatio); }
std::string output(const KnobPosition& k) { return curves::outputGainText(k.mappedRatio); }
std::string blend(const KnobPosition& k) { return curves::blendText(k.mappedRatio); }
// The side-chain formulas pass the raw value and both range ends instead of the mapped ratio.
// High-pass and low-pass differ only in the top frequency they hand over.
std::string highPass(const KnobPosition& k) {
    return curves::sideChainText(k.value, k.rangeStart, k.rangeEnd, curves::kHighPassTopHz);
}
std::string lowPass(const KnobPosition& k) {
    return curves::sideChainText(k.value, k.rangeStart, k.rangeEnd, curves::kLowPassTopHz);
}
std::string inputGain(const KnobPosition& k) { return curves::inputGainText(k.value); }

using C = BrovelControls;

// Every readout with its knob, in the order a refresh writes them.
enum ReadoutIndex : std::size_t {
    // The enumerators index kReadouts, so their order must be the order of its rows. Swapping two
    // rows without their enumerators would make a knob's handler write another knob's text.
    kRatioA,
    kRatioB,
    kThresholdA,
    kThresholdB,
    kAttackA,
    kAttackB,
    kReleaseA,
    kReleaseB,
    kOutputA,
    kOutputB,
    kMixA,
    kMixB,
    kSideChainHpA,
    kSideChainHpB,
    kSideChainLpA,
    kSideChainLpB,
    kInputGain1,
    kInputGain2,
    // This count sizes the table. One row too many does not compile, but a missing row does: it is
    // filled with null member pointers and a null formula, which showReadout would then use.
    kReadoutCount
};
const ReadoutRow kReadouts[kReadoutCount] = {
    {&C::m_comp_ratio_a, &C::m_comp_ratio_a_readout, ratio},
    {&C::m_comp_ratio_b, &C::m_comp_ratio_b_readout, ratio},
    {&C::m_comp_threshold_a, &C::m_comp_threshold_a_readout, threshold},
    {&C::m_comp_threshold_b, &C::m_comp_threshold_b_readout, threshold},
    {&C::m_comp_attack_a, &C::m_comp_attack_a_readout, attackRelease},
    {&C::m_comp_attack_b, &C::m_comp_attack_b_readout, attackRelease},
    {&C::m_comp_release_a, &C::m_comp_release_a_readout, attackRelease},
    {&C::m_comp_release_b, &C::m_comp_release_b_readout, attackRelease},
    {&C::m_comp_output_gain_a, &C::m_comp_output_gain_a_readout, output},
    {&C::m_comp_output_gain_b, &C::m_comp_output_gain_b_readout, output},
    {&C::m_comp_mix_a, &C::m_comp_mix_a_readout, blend},
    {&C::m_comp_mix_b, &C::m_comp_mix_b_readout, blend},
    {&C::m_comp_sc_hp_a, &C::m_comp_sc_hp_a_readout, highPass},
    {&C::m_comp_sc_hp_b, &C::m_comp_sc_hp_b_readout, highPass},
    {&C::m_comp_sc_lp_a, &C::m_comp_sc_lp_a_readout, lowPass},
    {&C::m_comp_sc_lp_b, &C::m_comp_sc_lp_b_readout, lowPass},
    {&C::m_input1_gain, &C::m_input1_gain_readout, inputGain},
    {&C::m_input2_gain, &C::m_input2_gain_readout, inputGain},
};

// Reads either kind of knob into one form, so that the formulas need not know which widget they
// serve. A knob that has not been created gives no position, and showReadout then leaves the label
// alone.
std::optional<KnobPosition> positionOf(const BrovelControls& controls, const ReadoutRow& row) {
    if (const auto* member = std::get_if<RangeKnobMember>(&row.knob)) {
        const wxtyRangeKnob* knob = controls.*(*member);
        if (knob == nullptr) {
            return std::nullopt;
        }
        return KnobPosition{knob->GetValue(), knob->GetRangeStart(), knob->GetRangeEnd(), knob->GetMappedRatio()};
    }
    const wxtyColorKnob* knob = controls.*std::get<ColourKnobMember>(row.knob);
    if (knob == nullptr) {
        return std::nullopt;
    }
    // A colour knob's own value ratio stands in for the mapped ratio.
    return KnobPosition{knob->GetValue(), 0, 0, knob->GetValueRatio()};
}

// Hidden readouts are written all the same: showing them shows the truth.
void showReadout(const BrovelControls& controls, ReadoutIndex index) {
    const ReadoutRow& row = kReadouts[index];
    wxtyStatusLabel* readout = controls.*row.readout;
    const std::optional<KnobPosition> position = positionOf(controls, row);
    if (readout == nullptr || !position) {
        return;
    }
    // The formulas return UTF-8 in a std::string; converting it explicitly keeps characters beyond
    // ASCII independent of the system's locale.
    readout->SetLabel(wxString::FromUTF8(row.formula(*position)));
}

// `automaticDb` is none where no pedal reports its automatic makeup.
void showMakeup(wxtyStatusLabel* readout, const wxtyCustomToggle* automatic, const wxtyCustomSingleSlider* trim,
                std::optional<double> automaticDb) {
    if (readout == nullptr || automatic == nullptr || trim == nullptr) {
        return;
    }
    // With automatic makeup on, the gain depends on what the pedal reports, so without a report
    // the label is emptied instead of showing a figure from the trim alone.
    if (automatic->GetValue() && !automaticDb) {
        readout->SetLabel(wxEmptyString);
        return;
    }
    // The 0 can stand in for a missing report only when automatic makeup is off, since the case
    // above has already returned otherwise.
    readout->SetLabel(wxString::FromUTF8(
        curves::makeupText(curves::makeupGainDb(automatic->GetValue(), automaticDb.value_or(0), trim->GetValue()))));
}

// The pedal as the model-252 class, when the device is one (not the hub,
// not offline). The toolkit's own cast would downcast before it checks.
TY252_USB* asModel252(wxtyUsbDevice* device) {
    return device != nullptr && device->IsKindOf(wxCLASSINFO(TY252_USB)) ? static_cast<TY252_USB*>(device) : nullptr;
}

}  // namespace

// Runs for the event queued after a poll and for the one RedrawCurvesNow processes directly. It
// takes over waiting readings, draws each compressor on both channel graphs, then updates the
// output meters and the makeup readouts.
void TY252_Brovel_Editor::OnMetersUpdate(wxCommandEvent& event) {
    (void)event;
    // Offline, or reached through the hub, the pedal reports no levels: the
    // graphs keep their identity lines and the meters their start values.
    if (asModel252(m_device) == nullptr || m_channel1_graph == nullptr || m_channel2_graph == nullptr) {
        return;
    }
    {
        // The latest poll's set whole; a redraw between polls reuses the
        // set already shown.
        std::lock_guard lock(m_readingsMutex);
        // Emptying the optional marks the set as taken. The lock covers just this hand-over; the
        // drawing below works on m_appliedReadings, which the poll does not touch.
        if (m_pendingReadings) {
            m_appliedReadings = *m_pendingReadings;
            m_pendingReadings.reset();
        }
    }
    const MeterReadings& r = m_appliedReadings;
    // The modes come from the mirror that RefreshControls fills from the record, while threshold,
    // ratio and knee are read from the controls themselves.
    const int modeA = m_typeSettings[kCompressorA].mode;
    const int modeB = m_typeSettings[kCompressorB].mode;
    // Both channels pass through the same two compressors, so the four calls repeat A's and B's
    // knobs and differ in graph, meter and input level.
    UpdateCompressorCurve(m_channel1_graph, m_channel1_level_a, m_comp_threshold_a, m_comp_ratio_a, m_comp_knee_width_a,
                          r[kLevel1A], modeA, kCurveA);
    UpdateCompressorCurve(m_channel1_graph, m_channel1_level_b, m_comp_threshold_b, m_comp_ratio_b, m_comp_knee_width_b,
                          r[kLevel1B], modeB, kCurveB);
    UpdateCompressorCurve(m_channel2_graph, m_channel2_level_a, m_comp_threshold_a, m_comp_ratio_a, m_comp_knee_width_a,
                          r[kLevel2A], modeA, kCurveA);
    UpdateCompressorCurve(m_channel2_graph, m_channel2_level_b, m_comp_threshold_b, m_comp_ratio_b, m_comp_knee_width_b,
                          r[kLevel2B], modeB, kCurveB);
    // The graphs repaint themselves where a curve or a point moved.

    if (m_channel1_level_out != nullptr) {
        m_channel1_level_out->SetValue(curves::finiteLevel(r[kOutput1]));
    }
    if (m_channel2_level_out != nullptr) {
        m_channel2_level_out->SetValue(curves::finiteLevel(r[kOutput2]));
    }
    // This has to follow the hand-over above, because the makeup readouts read m_appliedReadings
    // too.
    UpdateMakeupReadouts();
}

void TY252_Brovel_Editor::UpdateCompressorCurve(wxtyCompressorGraph* graph, wxtyCustomLevel* meter,
                                                wxtyRangeKnob* threshold, wxtyRangeKnob* ratio, wxtyCustomChoice* knee,
                                                double level, int mode, int index) {
    // Any missing widget among these, or an index other than 0 and 1, leaves graph and meter as
    // they were. The meter and the knee choice may be missing without stopping the drawing.
    if (graph == nullptr || threshold == nullptr || ratio == nullptr || (index != kCurveA && index != kCurveB)) {
        return;
    }
    const Compressor compressor = index == kCurveA ? kCompressorA : kCompressorB;
    // A choice left without a selection (a knee code beyond the list) keeps
    // the width this compressor drew with last.
    if (const std::optional<double> width = curves::kneeWidthDb(knee != nullptr ? knee->GetSelection() : -1)) {
        // The width is kept per compressor and not per graph, so both channels fall back to the
        // same one.
        m_kneeWidthInUse[compressor] = *width;
    }
    const curves::CurveSettings settings{threshold->GetMappedRatio(), ratio->GetMappedRatio(),
                                         m_kneeWidthInUse[compressor]};
    // One calculation gives the curve, the point on it and the meter value, so the three agree for
    // the same level and settings.
    const curves::TransferCurve drawn = curves::transferCurve(mode, settings, level);

    if (meter != nullptr) {
        meter->SetValue(drawn.meter);
    }
    graph->ShowPoint(index, drawn.point.x, drawn.point.y);
    wxtyCustomGraph::Curve curve;
    curve.reserve(drawn.curve.size());
    for (const curves::GraphPoint& pair : drawn.curve) {
        curve.emplace_back(pair.x, pair.y);
    }
    graph->ShowCurve(index, curve);
}

void TY252_Brovel_Editor::UpdateRatioLabelA() { showReadout(*this, kRatioA); }
void TY252_Brovel_Editor::UpdateRatioLabelB() { showReadout(*this, kRatioB); }
void TY252_Brovel_Editor::UpdateThresholdLabelA() { showReadout(*this, kThresholdA); }
void TY252_Brovel_Editor::UpdateThresholdLabelB() { showReadout(*this, kThresholdB); }
void TY252_Brovel_Editor::UpdateAttackLabelA() { showReadout(*this, kAttackA); }
void TY252_Brovel_Editor::UpdateAttackLabelB() { showReadout(*this, kAttackB); }
void TY252_Brovel_Editor::UpdateReleaseLabelA() { showReadout(*this, kReleaseA); }
void TY252_Brovel_Editor::UpdateReleaseLabelB() { showReadout(*this, kReleaseB); }
void TY252_Brovel_Editor::UpdateOutputLabelA() { showReadout(*this, kOutputA); }
void TY252_Brovel_Editor::UpdateOutputLabelB() { showReadout(*this, kOutputB); }
void TY252_Brovel_Editor::UpdateMixLabelA() { showReadout(*this, kMixA); }
void TY252_Brovel_Editor::UpdateMixLabelB() { showReadout(*this, kMixB); }
void TY252_Brovel_Editor::UpdateSideChainHpLabelA() { showReadout(*this, kSideChainHpA); }
void TY252_Brovel_Editor::UpdateSideChainHpLabelB() { showReadout(*this, kSideChainHpB); }
void TY252_Brovel_Editor::UpdateSideChainLpLabelA() { showReadout(*this, kSideChainLpA); }
void TY252_Brovel_Editor::UpdateSideChainLpLabelB() { showReadout(*this, kSideChainLpB); }
void TY252_Brovel_Editor::UpdateInputGainLabel1() { showReadout(*this, kInputGain1); }
void TY252_Brovel_Editor::UpdateInputGainLabel2() { showReadout(*this, kInputGain2); }

// Covers the rows of kReadouts only. The two makeup readouts also depend on a toggle and a pedal
// reading, so a full refresh has to call UpdateMakeupReadouts as well.
void TY252_Brovel_Editor::UpdateAllReadouts() {
    for (std::size_t i = 0; i < kReadoutCount; ++i) {
        showReadout(*this, static_cast<ReadoutIndex>(i));
    }
}

void TY252_Brovel_Editor::UpdateMakeupReadouts() {
    const bool reported = asModel252(m_device) != nullptr;
    // Without a model-252 pedal the stored readings may be left from an earlier connection, so
    // they are withheld and not shown as current.
    const auto reading = [&](std::size_t k) { return reported ? std::optional(m_appliedReadings[k]) : std::nullopt; };
    showMakeup(m_mug_adjust_a_readout, m_mug_enable_a, m_mug_adjust_a, reading(kMakeupA));
    showMakeup(m_mug_adjust_b_readout, m_mug_enable_b, m_mug_adjust_b, reading(kMakeupB));
}

// Redraws before it returns, from the controls as they stand and the last readings, or a newer set
// if one is waiting. ProcessWindowEvent takes the event by reference, so a local object will do.
void TY252_Brovel_Editor::RedrawCurvesNow() {
    wxCommandEvent redraw(wxEVT_EDITOR_METERS_UPDATE, GetId());
    redraw.SetEventObject(this);
    ProcessWindowEvent(redraw);
}

void TY252_Brovel_Editor::OnDeviceStatePolled(const orvel::DeviceState& state) {
    (void)state;
    // The identification just made left this poll's readings in the device;
    // the device mutex keeps the next one from writing them meanwhile.
    const TY252_USB* pedal = asModel252(m_device);
    if (pedal == nullptr) {
        // Returning here leaves m_curvesFollowRefresh set, so the first later poll that finds a
        // model-252 pedal still redraws.
        return;
    }
    MeterReadings readings{};
    for (std::size_t k = 0; k < readings.size(); ++k) {
        readings[k] = pedal->m_levels[k].load();
    }
    // Each event costs the GUI thread a pass over every window; the curves
    // follow the controls by themselves (RefreshControls, the handlers).
    if (!m_curvesFollowRefresh.exchange(false) && m_postedReadings == readings) {
        // The exchange stands first in the condition so that each poll reaching it clears the
        // flag. Equal readings with the flag clear end here; equal readings after a refresh still
        // post one event.
        return;
    }
    m_postedReadings = readings;
    {
        std::lock_guard lock(m_readingsMutex);
        // A set the GUI has not yet taken is replaced, so only the newest is drawn. It must be
        // stored before the event is queued, or the handler could run and find nothing new.
        m_pendingReadings = readings;
    }
    // QueueEvent takes ownership, so the event is allocated on the heap and must not be deleted or
    // used afterwards.
    auto* event = new wxCommandEvent(wxEVT_EDITOR_METERS_UPDATE, GetId());
    event->SetInt(0);
    QueueEvent(event);
}
