// The response graph's band handles: holding one lights its band's label and
// keeps the poll away until it is let go; dragging it sets the band's level
// and frequency, dragging it with the other button its Q.

#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbEqWrite.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <cmath>
#include <cstddef>

namespace zorb = orvel::zorb;
using zorb::ChannelField;
using zorb::CurveRows;
using zorb::ZorbParamBlock;

namespace {

// A handle's band, or -1 for an index no band has.
int bandOfHandle(const wxCommandEvent& event, std::size_t bands) {
    const int band = event.GetInt();
    return band >= 0 && band < zorb::kBandCount && static_cast<std::size_t>(band) < bands ? band : -1;
}

}  // namespace

void TY270_Zorb_Editor::OnGraphPointPressed(wxCommandEvent& event) {
    const int band = bandOfHandle(event, m_bandLabels.size());
    if (band < 0) {
        return;
    }
    m_bandLabels[band]->SetHighlight(true);
    SetPollingPaused(true);
}

void TY270_Zorb_Editor::OnGraphPointReleased(wxCommandEvent& event) {
    const int band = bandOfHandle(event, m_bandLabels.size());
    if (band >= 0) {
        m_bandLabels[band]->SetHighlight(false);
    }
    // Whatever was let go, the poll must not stay off.
    SetPollingPaused(false);
}

void TY270_Zorb_Editor::OnGraphPointMoved(wxCommandEvent& event) {
    const int band = bandOfHandle(event, m_bandSliders.size());
    const wxtyGraphPoint* handle = band < 0 ? nullptr : m_responseGraph->GetPoint(band);
    if (handle == nullptr) {
        return;
    }
    const double hertz = handle->xValue;
    const double db = handle->yValue;
    const int level = zorb::levelFromDb(db);
    const int frequency = static_cast<int>(std::trunc(hertz));
    m_bandSliders[band]->SetValue(level);
    m_bandFrequencySpins[band]->SetValue(hertz);
    m_bandGainSpins[band]->SetValue(db);
    zorb::writePerChannel(
        *this,
        {ChannelField{3 + band, 13 + band, level,
                      [band, level](ZorbParamBlock& params, int channel) { params.setLevel(channel, band, level); }},
         ChannelField{23 + band, 33 + band, frequency,
                      [band, frequency](ZorbParamBlock& params, int channel) {
                          params.setFrequency(channel, band, frequency);
                      }}},
        CurveRows::band, band);
}

void TY270_Zorb_Editor::OnGraphPointAltDrag(wxCommandEvent& event) {
    const int band = bandOfHandle(event, m_bandQSpins.size());
    wxtyGraphPoint* handle = band < 0 ? nullptr : m_responseGraph->GetPoint(band);
    if (handle == nullptr) {
        return;
    }
    // The handle keeps the mouse row of the previous step: dragging up
    // raises Q by 0.1 a pixel.
    const int previousY = handle->altPressY;
    const int newY = static_cast<int>(event.GetExtraLong());
    handle->altPressY = newY;
    wxtyCustomSpin* spin = m_bandQSpins[band];
    if (!spin->SetValue(spin->GetValue() + (previousY - newY) * 0.1)) {
        return;
    }
    const int index = zorb::qIndexFromQ(spin->GetValue());
    zorb::writePerChannel(
        *this,
        {ChannelField{43 + band, 53 + band, index,
                      [band, index](ZorbParamBlock& params, int channel) { params.setQIndex(channel, band, index); }}},
        CurveRows::band, band);
}
