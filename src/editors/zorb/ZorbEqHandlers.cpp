// The equaliser's handlers: the ten bands, the band types, the topology, the
// output gain, Split and the channel toggles, Flat, the reset, the input
// high-pass, Scale Q and the graph's output-gain toggle.
//
// The band controls, the output gain, the type and topology choices, the
// input high-pass and Scale Q show one channel at a time. A value of theirs
// goes into the shown channel's field and, while the channels are linked
// (Split off), into the other channel's too; only the shown channel's
// parameter is sent, so a linked pedal hears channel 1's alone. Split off
// copies channel 1 onto channel 2 and sends each copied channel-2 value by
// its own id before the split switch itself.

#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbEqWrite.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/spinctrl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorb = orvel::zorb;
using zorb::ChannelField;
using zorb::CurveRows;
using zorb::writePerChannel;
using zorb::ZorbParamBlock;

namespace orvel::zorb {

void writePerChannel(TY270_Zorb_Editor& editor, std::initializer_list<ChannelField> fields, CurveRows rows, int band) {
    const int channel = editor.ShownChannel() == 1 ? 1 : 0;
    const bool linked = !editor.Params().split();
    {
        ZorbParamBlock params = editor.EditParams();
        for (const ChannelField& field : fields) {
            field.store(params, channel);
            if (linked) {
                field.store(params, 1 - channel);
            }
        }
    }
    if (rows == CurveRows::band && channel == 0 && linked) {
        editor.UpdateResponseCurve(band + kBandCount, false);
    }
    for (const ChannelField& field : fields) {
        editor.SendParameter(channel == 0 ? field.idLeft : field.idRight, field.value);
    }
    switch (rows) {
        case CurveRows::band:
            editor.UpdateResponseCurve(channel == 0 ? band : band + kBandCount, true);
            break;
        case CurveRows::highPass:
            editor.UpdateResponseCurve(
                channel == 0 ? ZorbResponseCurve::kHighPassRow1 : ZorbResponseCurve::kHighPassRow2, true);
            break;
        case CurveRows::none:
            break;
    }
}

}  // namespace orvel::zorb

namespace {

// The band whose control sent the event: its position in the band's list,
// -1 for a sender in none.
template <class Control>
int bandOf(const std::vector<Control*>& list, const wxObject* sender) {
    if (sender == nullptr) {
        return -1;
    }
    const auto found = std::find(list.begin(), list.end(), sender);
    if (found == list.end()) {
        return -1;
    }
    const auto band = static_cast<int>(found - list.begin());
    return band < zorb::kBandCount ? band : -1;
}

ChannelField levelField(int band, int level) {
    return {3 + band, 13 + band, level,
            [band, level](ZorbParamBlock& params, int channel) { params.setLevel(channel, band, level); }};
}

ChannelField frequencyField(int band, int hertz) {
    return {23 + band, 33 + band, hertz,
            [band, hertz](ZorbParamBlock& params, int channel) { params.setFrequency(channel, band, hertz); }};
}

ChannelField qField(int band, int index) {
    return {43 + band, 53 + band, index,
            [band, index](ZorbParamBlock& params, int channel) { params.setQIndex(channel, band, index); }};
}

ChannelField gainField(int value) {
    return {69, 70, value, [value](ZorbParamBlock& params, int channel) { params.setGain(channel, value); }};
}

// Band 10's type as its two bits: 0 peak, 1 shelf, 2 low pass.
void storeBand10Type(ZorbParamBlock& params, int channel, int selection) {
    params.setFilterFlag(channel == 0 ? zorb::kHighShelfLeftBit : zorb::kHighShelfRightBit, selection == 1);
    params.setChannelFlag(channel == 0 ? zorb::kLowPassLeftBit : zorb::kLowPassRightBit, selection == 2);
}

// Channel 1's equaliser onto channel 2, as the pedal links them: levels,
// frequencies, Q, the shelves, the topology, the output gain and the input
// high-pass. The low-pass and Scale Q bits stay each channel's own.
void copyChannel1To2(ZorbParamBlock& params) {
    for (int band = 0; band < zorb::kBandCount; ++band) {
        params.setLevel(1, band, params.level(0, band));
        params.setFrequency(1, band, params.frequency(0, band));
        params.setQIndex(1, band, params.qIndex(0, band));
    }
    params.setFilterFlag(zorb::kLowShelfRightBit, params.filterFlag(zorb::kLowShelfLeftBit));
    params.setFilterFlag(zorb::kHighShelfRightBit, params.filterFlag(zorb::kHighShelfLeftBit));
    params.setFilterFlag(zorb::kConfigRightBit, params.filterFlag(zorb::kConfigLeftBit));
    params.setGain(1, params.gain(0));
    params.setInputHighPass(1, params.inputHighPass(0));
}

// Channel 2's parameters that copyChannel1To2 sets, each with its channel-2
// id and its value as the block holds it. A pedal whose channels are linked
// keeps its own channel 2; these sends give it the one the page shows (and
// a later Split on, or a preset saved from the page, holds). The band-10
// type goes as both of its bits (shelf bit 0, low pass bit 1), so channel
// 2's own low-pass bit stays as it is.
std::vector<ChannelField> copiedChannel2Fields(const ZorbParamBlock& params) {
    std::vector<ChannelField> fields;
    for (int band = 0; band < zorb::kBandCount; ++band) {
        fields.push_back(levelField(band, params.level(1, band)));
        fields.push_back(frequencyField(band, params.frequency(1, band)));
        fields.push_back(qField(band, params.qIndex(1, band)));
    }
    fields.push_back({63, 65, params.lowShelf(1) ? 1 : 0, {}});
    fields.push_back({64, 66, (params.highShelf(1) ? 1 : 0) | (params.lowPass(1) ? 2 : 0), {}});
    fields.push_back({67, 68, params.series(1) ? 1 : 0, {}});
    fields.push_back(gainField(params.gain(1)));
    fields.push_back({78, 79, params.inputHighPass(1), {}});
    return fields;
}

}  // namespace

void TY270_Zorb_Editor::OnBandSliderChanged(wxCommandEvent& event) {
    const int band = bandOf(m_bandSliders, event.GetEventObject());
    if (band < 0) {
        return;
    }
    const int level = m_bandSliders[band]->GetValue();
    const double db = zorb::dbFromLevel(level);
    m_bandGainSpins[band]->SetValue(db);
    if (wxtyGraphPoint* handle = m_responseGraph->GetPoint(band)) {
        handle->SetY(db, m_responseGraph->ValueToY(db));
    }
    writePerChannel(*this, {levelField(band, level)}, CurveRows::band, band);
}

void TY270_Zorb_Editor::OnBandGainChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    const int band = bandOf(m_bandGainSpins, event.GetEventObject());
    if (band < 0) {
        return;
    }
    const double db = m_bandGainSpins[band]->GetValue();
    const int level = zorb::levelFromDb(db);
    m_bandSliders[band]->SetValue(level);
    if (wxtyGraphPoint* handle = m_responseGraph->GetPoint(band)) {
        handle->SetY(db, m_responseGraph->ValueToY(db));
    }
    writePerChannel(*this, {levelField(band, level)}, CurveRows::band, band);
}

void TY270_Zorb_Editor::OnBandFrequencyChanged(wxSpinDoubleEvent& event) {
    const int band = bandOf(m_bandFrequencySpins, event.GetEventObject());
    if (band < 0) {
        return;
    }
    const double value = m_bandFrequencySpins[band]->GetValue();
    if (wxtyGraphPoint* handle = m_responseGraph->GetPoint(band)) {
        handle->SetX(value, m_responseGraph->ValueToX(value));
    }
    writePerChannel(*this, {frequencyField(band, static_cast<int>(std::trunc(value)))}, CurveRows::band, band);
}

void TY270_Zorb_Editor::OnBandQChanged(wxSpinDoubleEvent& event) {
    const int band = bandOf(m_bandQSpins, event.GetEventObject());
    if (band < 0) {
        return;
    }
    writePerChannel(*this, {qField(band, zorb::qIndexFromQ(m_bandQSpins[band]->GetValue()))}, CurveRows::band, band);
}

void TY270_Zorb_Editor::OnBand1TypeChanged(wxCommandEvent&) {
    const int selection = m_band1TypeChoice->GetSelection();
    if (selection < 0) {
        return;
    }
    const bool shelf = (selection & 1) != 0;
    writePerChannel(*this, {{63, 65, selection, [shelf](ZorbParamBlock& params, int channel) {
                                 params.setFilterFlag(channel == 0 ? zorb::kLowShelfLeftBit : zorb::kLowShelfRightBit,
                                                      shelf);
                             }}});
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnBand10TypeChanged(wxCommandEvent&) {
    const int selection = m_band10TypeChoice->GetSelection();
    // Only the three types have bits; nothing else is stored or sent.
    if (selection < 0 || selection > 2) {
        return;
    }
    writePerChannel(*this, {{64, 66, selection, [selection](ZorbParamBlock& params, int channel) {
                                 storeBand10Type(params, channel, selection);
                             }}});
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnFilterConfigurationChanged(wxCommandEvent&) {
    const int selection = m_filterConfigChoice->GetSelection();
    if (selection < 0) {
        return;
    }
    const bool series = (selection & 1) != 0;
    writePerChannel(*this, {{67, 68, selection, [series](ZorbParamBlock& params, int channel) {
                                 params.setFilterFlag(channel == 0 ? zorb::kConfigLeftBit : zorb::kConfigRightBit,
                                                      series);
                             }}});
    NotifyHubPedalChanged();
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnOutputGainSliderChanged(wxCommandEvent& event) {
    event.Skip();
    const int value = m_outputGainSlider->GetValue();
    m_outputGainSpin->SetValue(zorb::dbFromLevel(value));
    writePerChannel(*this, {gainField(value)});
    if (m_showInGraphToggle->GetValue()) {
        UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
    }
}

void TY270_Zorb_Editor::OnOutputGainChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    m_outputGainSlider->SetValue(zorb::levelFromDb(m_outputGainSpin->GetValue()));
    wxCommandEvent fromSpin(event.GetEventType(), event.GetId());
    fromSpin.SetEventObject(m_outputGainSlider);
    OnOutputGainSliderChanged(fromSpin);
}

void TY270_Zorb_Editor::OnSplitToggled(wxCommandEvent&) {
    const bool split = m_splitToggle->GetValue();
    EditParams().setChannelFlag(zorb::kSplitBit, split);
    if (split) {
        // Channel 1 stays on screen; channel 2 becomes reachable.
        m_editChannel2Toggle->Enable(true);
        m_editChannel2Toggle->SetValue(false);
        m_editChannel1Toggle->SetValue(true);
    } else {
        m_editChannel2Toggle->Enable(false);
        m_editChannel1Toggle->SetValue(true);
        m_editChannel2Toggle->SetValue(false);
        {
            ZorbParamBlock params = EditParams();
            copyChannel1To2(params);
        }
        m_responseGraph->SetCurveFlags(0, 1);
        RefreshControls();
        // While the pedal is still split its channel-2 ids reach channel 2.
        for (const ChannelField& field : copiedChannel2Fields(Params())) {
            SendParameter(field.idRight, field.value);
        }
    }
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
    SendParameter(71, split ? 1 : 0);
}

void TY270_Zorb_Editor::OnEditChannel1Toggled(wxCommandEvent&) {
    int channel = 0;
    if (!Params().split()) {
        // Linked channels: channel 1 is the only one to edit.
        m_editChannel1Toggle->SetValue(true);
        m_editChannel2Toggle->SetValue(false);
    } else {
        channel = m_editChannel1Toggle->GetValue() ? 0 : 1;
        m_editChannel2Toggle->SetValue(channel == 1);
        ShowChannel(channel);
        SendParameter(103, channel);
    }
    m_responseGraph->SetCurveFlags(channel, 1 - channel);
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnEditChannel2Toggled(wxCommandEvent&) {
    int channel = 0;
    if (!Params().split()) {
        m_editChannel1Toggle->SetValue(true);
        m_editChannel2Toggle->SetValue(false);
    } else {
        channel = m_editChannel2Toggle->GetValue() ? 1 : 0;
        m_editChannel1Toggle->SetValue(channel == 0);
        ShowChannel(channel);
        SendParameter(103, channel);
    }
    m_responseGraph->SetCurveFlags(channel, 1 - channel);
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnFlatClicked(wxCommandEvent&) {
    m_outputGainSlider->SetValue(0);
    m_outputGainSpin->SetValue(0.0);
    writePerChannel(*this, {gainField(0)});
    for (int band = 0; band < zorb::kBandCount && band < static_cast<int>(m_bandSliders.size()); ++band) {
        m_bandSliders[band]->SetValue(0);
        m_bandGainSpins[band]->SetValue(0.0);
        if (wxtyGraphPoint* handle = m_responseGraph->GetPoint(band)) {
            handle->SetY(0.0, m_responseGraph->ValueToY(0.0));
        }
        writePerChannel(*this, {levelField(band, 0)});
    }
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnEqualizerReset(wxCommandEvent&) {
    // No poll may bring the pedal's old equaliser back between the defaults
    // and the last of their sends.
    PollingPause paused(*this);
    {
        ZorbParamBlock params = EditParams();
        zorb::applyEqualizerDefaults(params);
    }
    RefreshControls();

    const ZorbParamBlock params = Params();
    SendParameter(71, params.split() ? 1 : 0);
    for (int band = 0; band < zorb::kBandCount; ++band) {
        SendParameter(3 + band, params.level(0, band));
        SendParameter(23 + band, params.frequency(0, band));
        SendParameter(43 + band, params.qIndex(0, band));
    }
    SendParameter(67, params.series(0) ? 1 : 0);
    SendParameter(63, params.lowShelf(0) ? 1 : 0);
    SendParameter(64, params.lowPass(0) ? 2 : (params.highShelf(0) ? 1 : 0));
    SendParameter(69, params.gain(0));
    SendParameter(78, params.inputHighPass(0));
    SendParameter(110, params.scaleQ(0) ? 1 : 0);
    SendParameter(111, params.scaleQ(1) ? 1 : 0);

    m_responseGraph->SetCurveFlags(0, 1);
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnInputHighPassChanged(wxCommandEvent&) {
    const int selection = m_inputHighPassChoice->GetSelection();
    if (selection < 0) {
        return;
    }
    writePerChannel(
        *this,
        {{78, 79, selection,
          [selection](ZorbParamBlock& params, int channel) { params.setInputHighPass(channel, selection); }}},
        CurveRows::highPass);
}

void TY270_Zorb_Editor::OnScaleQWithGainToggled(wxCommandEvent&) {
    const bool on = m_scaleQToggle->GetValue();
    writePerChannel(*this, {{110, 111, on ? 1 : 0, [on](ZorbParamBlock& params, int channel) {
                                 params.setChannelFlag(
                                     channel == 0 ? zorb::kConstantQLeftBit : zorb::kConstantQRightBit, on);
                             }}});
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}

void TY270_Zorb_Editor::OnShowInGraphToggled(wxCommandEvent&) {
    UpdateResponseCurve(zorb::ZorbResponseCurve::kAllRows, true);
}
