// The page shown from the block: every control set without raising its
// event, the shown channel's band controls with their handles, and the rows
// of the response curve that the new values changed.
#include "base/FirmwareNumbers.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY270_USB.h"
#include "device/wxtySubDevice.h"
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyInfo.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include <algorithm>
#include <cstddef>
#include <span>

using orvel::zorb::ZorbControls;
using orvel::zorb::ZorbParamBlock;

namespace {

// The option byte of the pedal's hardware settings that says what its
// control input jack is: 1 is the assignable external switch.
constexpr std::size_t kControlInputOptionByte = 3;
constexpr int kControlInputAssignableSwitch = 1;
// A pedal behind the hub reports the minor number of firmware 1.x.
constexpr int kNewFirmwareMinor = TY270_Zorb_Editor::kNewFirmware - 100;

// A stored choice index: an index the list does not hold shows no selection
// (the block keeps the byte as it is). Whether the selection moved.
bool selectStored(wxtyCustomChoice& choice, int index) {
    const int count = static_cast<int>(choice.GetStrings().size());
    return choice.SetSelection(index >= 0 && index < count ? index : -1);
}

// Band 10's type: a low-pass bit wins over the shelf bit.
int band10Type(const ZorbParamBlock& p, int channel) {
    if (p.lowPass(channel)) {
        return 2;
    }
    return p.highShelf(channel) ? 1 : 0;
}

// The toggles that show one bit of the block each.
struct ToggleRow {
    wxtyCustomToggle* ZorbControls::*toggle;
    bool (*bit)(const ZorbParamBlock&);
};
constexpr ToggleRow kToggleRows[] = {
    {&ZorbControls::m_limiterEnableToggle,
     [](const ZorbParamBlock& p) { return p.limiterFlag(orvel::zorb::kLimiterEnableBit); }},
    {&ZorbControls::m_limiterLookAheadToggle,
     [](const ZorbParamBlock& p) { return p.limiterFlag(orvel::zorb::kLimiterLookAheadBit); }},
    {&ZorbControls::m_limiterLinkToggle,
     [](const ZorbParamBlock& p) { return p.limiterFlag(orvel::zorb::kLimiterLinkBit); }},
    {&ZorbControls::m_splitToggle, [](const ZorbParamBlock& p) { return p.split(); }},
    {&ZorbControls::m_invertPhase1Toggle, [](const ZorbParamBlock& p) { return p.phaseInverted(0); }},
    {&ZorbControls::m_invertPhase2Toggle, [](const ZorbParamBlock& p) { return p.phaseInverted(1); }},
    {&ZorbControls::m_bypassToggle, [](const ZorbParamBlock& p) { return p.engaged(); }},
};

// The choices that show one stored index each, outside the equaliser.
struct ChoiceRow {
    wxtyCustomChoice* ZorbControls::*choice;
    int (*index)(const ZorbParamBlock&);
};
constexpr ChoiceRow kChoiceRows[] = {
    {&ZorbControls::m_gateModeChoice, [](const ZorbParamBlock& p) { return p.gateEnable(); }},
    {&ZorbControls::m_gateSourceChoice, [](const ZorbParamBlock& p) { return p.gateSource(); }},
    {&ZorbControls::m_routingChoice, [](const ZorbParamBlock& p) { return p.routingOption(); }},
    {&ZorbControls::m_switchAssignChoice, [](const ZorbParamBlock& p) { return p.switchAssign(); }},
    {&ZorbControls::m_switchActionChoice, [](const ZorbParamBlock& p) { return p.switchAction(); }},
};

// The knobs that show one byte each.
struct KnobRow {
    wxtyColorKnob* ZorbControls::*knob;
    int (*value)(const ZorbParamBlock&);
};
constexpr KnobRow kKnobRows[] = {
    {&ZorbControls::m_outputVolumeKnob, [](const ZorbParamBlock& p) { return p.masterVolume(); }},
    {&ZorbControls::m_input1TrimKnob, [](const ZorbParamBlock& p) { return p.trim(0); }},
    {&ZorbControls::m_input2TrimKnob, [](const ZorbParamBlock& p) { return p.trim(1); }},
};

}  // namespace

bool TY270_Zorb_Editor::NewFirmware() const {
    if (const auto* pedal = dynamic_cast<const TY270_USB*>(m_device)) {
        return orvel::firmwareHundredths(pedal->m_firmwareVersion.load()) >= kNewFirmware;
    }
    if (const auto* hub = dynamic_cast<const TY164_USB*>(m_device)) {
        // The port index comes from the frame: a port the hub no longer
        // lists says nothing about the pedal's firmware.
        const auto port = hub->port(m_hubPortIndex);
        return port && port->firmwareByte >= kNewFirmwareMinor;
    }
    return false;
}

namespace {

// Whether a byte the curves are computed from moved since the last refresh
// outside the shown channel's band levels, Q and frequencies (whose rows the
// refresh redraws one by one).
bool curveInputsMovedOffScreen(std::span<const std::uint8_t> now, std::span<const std::uint8_t> before, int shown) {
    using namespace orvel::zorb;
    const auto shownBand = [shown](int at) {
        const int level = shown == 0 ? kLevelLeftOffset : kLevelRightOffset;
        const int q = shown == 0 ? kQLeftOffset : kQRightOffset;
        const int freq = shown == 0 ? kFreqLeftOffset : kFreqRightOffset;
        return (at >= level && at < level + kBandCount) || (at >= q && at < q + kBandCount) ||
               (at >= freq && at < freq + 2 * kBandCount);
    };
    for (int at = 0; at <= kInputHpRightOffset; ++at) {
        const auto i = static_cast<std::size_t>(at);
        if (at != kMasterVolumeOffset && at != kTrimLeftOffset && at != kTrimRightOffset && now[i] != before[i] &&
            !shownBand(at)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int TY270_Zorb_Editor::ShownChannel() const {
    return m_editChannel2Toggle != nullptr && m_editChannel2Toggle->GetValue() ? 1 : 0;
}

unsigned TY270_Zorb_Editor::ShowChannel(int channel) {
    unsigned moved = 0;
    if (m_bandSliders.size() != orvel::zorb::kBandCount || (channel != 0 && channel != 1)) {
        return moved;
    }
    const ZorbParamBlock p = Params();
    selectStored(*m_filterConfigChoice, p.series(channel) ? 1 : 0);
    selectStored(*m_inputHighPassChoice, p.inputHighPass(channel));
    selectStored(*m_band1TypeChoice, p.lowShelf(channel) ? 1 : 0);
    selectStored(*m_band10TypeChoice, band10Type(p, channel));
    m_outputGainSlider->SetValue(p.gain(channel));
    m_outputGainSpin->SetValue(p.gain(channel) / 5.0);
    m_scaleQToggle->SetValue(p.scaleQ(channel));

    for (int n = 0; n < orvel::zorb::kBandCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const int level = p.level(channel, n);
        const int frequency = p.frequency(channel, n);
        // Each call must run: no short-circuit between the three.
        const bool sliderMoved = m_bandSliders[i]->SetValue(level);
        const bool frequencyMoved = m_bandFrequencySpins[i]->SetValue(frequency);
        const bool qMoved = m_bandQSpins[i]->SetValue(orvel::zorb::zorbQ(p.qIndex(channel, n)));
        m_bandGainSpins[i]->SetValue(level / 5.0);
        if (wxtyGraphPoint* handle = m_responseGraph->GetPoint(n)) {
            handle->SetX(frequency, m_responseGraph->ValueToX(frequency));
            handle->SetY(level / 5.0, m_responseGraph->ValueToY(level / 5.0));
        }
        if (sliderMoved || frequencyMoved || qMoved) {
            moved |= 1U << n;
        }
    }
    return moved;
}

void TY270_Zorb_Editor::RefreshControls() {
    if (m_scrolledWindow == nullptr) {
        return;  // made by class name and never created: no controls yet
    }
    const ZorbParamBlock p = Params();

    // Master, dynamics, routing and the switch: one value each.
    for (const KnobRow& row : kKnobRows) {
        (this->*row.knob)->SetValue(row.value(p));
    }
    for (const ToggleRow& row : kToggleRows) {
        (this->*row.toggle)->SetValue(row.bit(p));
    }
    for (const ChoiceRow& row : kChoiceRows) {
        selectStored(*(this->*row.choice), row.index(p));
    }
    m_gateThresholdSpin->SetValue(p.gateThreshold() - 100);
    m_bypassToggle->SetLabel(p.engaged() ? _("Engaged") : _("Bypassed"));
    m_externalControlPanel->SetOn(p.extControlEnabled());

    // Linked channels are edited as channel 1, drawn on top.
    if (p.split()) {
        m_editChannel2Toggle->Enable(true);
    } else {
        m_editChannel1Toggle->Enable(true);
        m_editChannel2Toggle->Enable(false);
        m_editChannel1Toggle->SetValue(true);
        m_editChannel2Toggle->SetValue(false);
        m_responseGraph->SetCurveFlags(0, 1);
    }
    // The curve: whole when anything it is drawn from moved off screen (or
    // after a preset change), else the shown bands that moved, once each.
    const int shown = ShownChannel();
    const bool wholeCurve = m_presetChanged || curveInputsMovedOffScreen(p.bytes(), m_refreshedBlock, shown);
    const unsigned movedBands = ShowChannel(shown);
    if (!wholeCurve) {
        for (int n = 0; n < orvel::zorb::kBandCount; ++n) {
            if ((movedBands & (1U << n)) != 0) {
                UpdateResponseCurve(n + shown * orvel::zorb::kBandCount, true);
            }
        }
    }

    UpdateOutputVolumeLabel(p.masterVolume());
    UpdateInput1TrimLabel(p.trim(0));
    UpdateInput2TrimLabel(p.trim(1));

    // The external-control slots: source, target row and the target's range.
    for (std::size_t k = 0; k < m_controlSourceChoices.size() && k < m_controlOptionChoices.size(); ++k) {
        const int slot = static_cast<int>(k);
        selectStored(*m_controlSourceChoices[k], p.extSource(slot));
        const int row = orvel::zorb::targetRowOf(p.extOption(slot));
        selectStored(*m_controlOptionChoices[k], row);
        if (row < static_cast<int>(m_assignableParams.size())) {
            ConfigureExtControlRange(slot, m_assignableParams[static_cast<std::size_t>(row)], true, p.extMin(slot),
                                     p.extMax(slot));
        }
    }

    // Offline the toggles are in use and stand for the block as they do on a
    // pedal whose firmware has them; only older firmware leaves them aside.
    if (m_device == nullptr || NewFirmware()) {
        m_mute1Toggle->SetValue(p.muted(0));
        m_mute2Toggle->SetValue(p.muted(1));
        m_scaleQToggle->SetValue(p.scaleQ(ShownChannel()));
    }

    if (wholeCurve) {
        UpdateResponseCurve(orvel::zorb::ZorbResponseCurve::kAllRows, true);
        m_presetChanged = false;
    }
    std::copy_n(p.bytes().begin(), m_refreshedBlock.size(), m_refreshedBlock.begin());

    // The switch-info icon: a switch function is assigned but the pedal's
    // control input jack is not set up as the assignable switch. Only the
    // pedal itself reports its jack; behind the hub and offline it stays.
    if (const auto* pedal = dynamic_cast<const TY270_USB*>(m_device)) {
        const int jack = pedal->m_globalsCopy[kControlInputOptionByte].load();
        const bool show = jack != kControlInputAssignableSwitch && p.switchAssign() != 0;
        // The row is laid out again only when the icon came up.
        if (m_switchInfo->Show(show) && show && m_switchAssignRow != nullptr) {
            m_switchAssignRow->Layout();
        }
    }
}
