// The response graph's side of the editor: the band handles, the two curves
// handed over from the engine, and the external-control spins' ranges.
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

namespace {

using orvel::zorb::ZorbResponseCurve;

constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 20000.0;
constexpr double kHandleTopDb = 18.0;
constexpr double kHandleBottomDb = -18.0;

}  // namespace

// Points are added in band order, so a point's index is its band number; the band handlers count
// on this when they fetch a handle with GetPoint(band).
void TY270_Zorb_Editor::AddBandHandles() {
    if (m_responseGraph == nullptr) {
        return;
    }
    // Every handle stays inside 20 Hz - 20 kHz and +18 - -18 dB, the range a
    // band's frequency and level can take.
    const double left = m_responseGraph->ValueToX(kLowestHz);
    const double top = m_responseGraph->ValueToY(kHandleTopDb);
    // Pixel rows grow downward, so +18 dB gives the top edge and the height is the row of -18 dB
    // minus the row of +18 dB.
    const wxRect bounds(static_cast<int>(left), static_cast<int>(top),
                        static_cast<int>(m_responseGraph->ValueToX(kHighestHz) - left),
                        static_cast<int>(m_responseGraph->ValueToY(kHandleBottomDb) - top));
    for (const int frequency : orvel::zorb::kBandStartFrequencies) {
        wxtyGraphPoint handle;
        handle.xValue = frequency;
        handle.yValue = 0.0;
        handle.bounds = bounds;
        handle.draggable = true;
        m_responseGraph->AddPoint(handle);
    }
}

// A band's row is its number for channel 1 and its number plus kBandCount for channel 2, so band 3
// of channel 2 is row 3 + kBandCount. A linked edit calls this twice, first with refresh false, so
// the graph is redrawn once for both rows.
void TY270_Zorb_Editor::UpdateResponseCurve(int row, bool refresh) {
    if (row != ZorbResponseCurve::kAllRows && (row < 0 || row >= ZorbResponseCurve::kRowCount)) {
        return;
    }
    const bool showOutputGain = m_showInGraphToggle != nullptr && m_showInGraphToggle->GetValue();
    // Runs before the graph check, so the response follows the block even when there is no graph
    // to draw on.
    m_response.update(Params(), row, showOutputGain);
    if (m_responseGraph == nullptr) {
        return;
    }
    const auto& frequencies = m_response.gridFrequencies();
    // Both channels' curves are refilled whichever row changed.
    for (int channel = 0; channel < orvel::zorb::kChannelCount; ++channel) {
        wxtyCustomGraph::Curve* curve = m_responseGraph->GetCurve(channel);
        const auto& values = m_response.shownCurve(channel);
        curve->clear();
        curve->reserve(ZorbResponseCurve::kPointCount);
        for (int k = 0; k < ZorbResponseCurve::kPointCount; ++k) {
            curve->emplace_back(frequencies[k], values[k]);
        }
    }
    if (refresh) {
        m_responseGraph->Refresh();
    }
}

void TY270_Zorb_Editor::ConfigureExtControlRange(int slot, const AssignableParam& target, bool apply, int min,
                                                 int max) {
    if (slot < 0 || slot >= orvel::zorb::kSlotCount || slot >= static_cast<int>(m_controlMinSpins.size()) ||
        slot >= static_cast<int>(m_controlMaxSpins.size())) {
        return;
    }
    wxtyCustomSpin* minSpin = m_controlMinSpins[slot];
    wxtyCustomSpin* maxSpin = m_controlMaxSpins[slot];
    if (minSpin == nullptr || maxSpin == nullptr) {
        return;
    }
    // Both spins take the target's full range, so neither limits the other.
    const orvel::zorb::ExtRange range = orvel::zorb::extControlRange(target, apply, min, max);
    minSpin->SetMin(range.minimum);
    minSpin->SetMax(range.maximum);
    minSpin->SetValue(target.minimum);
    maxSpin->SetMin(range.minimum);
    maxSpin->SetMax(range.maximum);
    maxSpin->SetValue(target.maximum);

    minSpin->SetLabel(wxString::FromUTF8(range.minUnit));
    maxSpin->SetLabel(wxString::FromUTF8(range.maxUnit));
    minSpin->SetIncrement(range.step);
    maxSpin->SetIncrement(range.step);
    // Shown values go in last, after range and step. With apply, a stored level of 8 shows as 1.6
    // in steps of 0.2; without it, the target's own ends are set again and min and max go unused.
    minSpin->SetValue(range.minValue);
    maxSpin->SetValue(range.maxValue);
}
