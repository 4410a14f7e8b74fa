#include "editors/distortion_spring/TY24X_Spring_Editor.h"

#include "editors/distortion_spring/KnobBinding.h"
#include "editors/distortion_spring/SpringSpecialParams.h"

#include "base/WorkerFlow.h"
#include "device/models/TY24X_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/SpinTextCommit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/checkbox.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

using orvel::BoundControl;
using orvel::ControlBinding;
using orvel::SendForm;
using orvel::distortion_spring::knob;

wxIMPLEMENT_DYNAMIC_CLASS(TY24X_Spring_Editor, wxtyEditorBase);

namespace {
using SpringEditor = TY24X_Spring_Editor;

// Follow-up codes handed back to OnBindingApplied.
constexpr int kSourceDefaults = 1;
constexpr int kColumnHighlight = 2;

constexpr ControlBinding row(wxWindowID id, BoundControl control, std::string_view key, int paramId, int followUp = 0) {
    return {.controlId = id, .control = control, .key = key, .paramId = paramId, .followUp = followUp};
}
constexpr ControlBinding choice(wxWindowID id, std::string_view key, int paramId, int followUp = 0) {
    return row(id, BoundControl::listChoice, key, paramId, followUp);
}

// The packed fields (knob assigns, spring size and low cut, routing and
// on/off state, the external-control switches, beat division and tap
// assign) take their bits from the preset keys; each sends its own value.
constexpr auto kSpringBindings = std::to_array<ControlBinding>({
    {.controlId = SpringEditor::kEngine,
     .control = BoundControl::listChoice,
     .key = "engine",
     .paramId = 1,
     .notifiesHubPedal = true},
    knob(SpringEditor::kMix, "mix", 2),
    knob(SpringEditor::kLevel, "level", 3),
    knob(SpringEditor::kDwell, "dwell", 4),
    knob(SpringEditor::kTone, "tone", 5),
    choice(SpringEditor::kDwellAssign, "dwell_assign", 38),
    choice(SpringEditor::kToneAssign, "tone_assign", 39),
    choice(SpringEditor::kDwellAltAssign, "dwell_alt_assign", 40),
    choice(SpringEditor::kToneAltAssign, "tone_alt_assign", 41),
    knob(SpringEditor::kTime, "time", 6),
    knob(SpringEditor::kBass, "bass", 7),
    knob(SpringEditor::kPreDelay, "pre_delay", 8),
    knob(SpringEditor::kDiffusion, "diffusion", 9),
    knob(SpringEditor::kModDepth, "mod_depth", 10),
    knob(SpringEditor::kModRate, "mod_rate", 11),
    choice(SpringEditor::kSpringSize, "spring_size", 20),
    choice(SpringEditor::kInputLowCut, "input_low_cut", 21),
    choice(SpringEditor::kIoRoutingOption, "io_routing_option", 22),
    choice(SpringEditor::kEngaged, "engaged", 23),
    row(SpringEditor::kExtControlEnable, BoundControl::toggleButton, "ext_control_enable", 24),
    choice(SpringEditor::kExtControlSource, "ext_control_source", 26, kSourceDefaults),
    choice(SpringEditor::kExtControlDestination, "ext_control_destination", 27),
    row(SpringEditor::kExtMidiClock, BoundControl::toggleButton, "ext_midi_sync", 25),
    row(SpringEditor::kControlRange, BoundControl::spin, "control_range", 28),
    row(SpringEditor::kControlMin, BoundControl::spin, "control_min", 29),
    knob(SpringEditor::kExtMin0, "ext_min_0", 30, kColumnHighlight),
    knob(SpringEditor::kExtMax0, "ext_max_0", 31, kColumnHighlight),
    knob(SpringEditor::kExtMin1, "ext_min_1", 32, kColumnHighlight),
    knob(SpringEditor::kExtMax1, "ext_max_1", 33, kColumnHighlight),
    knob(SpringEditor::kExtMin2, "ext_min_2", 34, kColumnHighlight),
    knob(SpringEditor::kExtMax2, "ext_max_2", 35, kColumnHighlight),
    knob(SpringEditor::kExtMin3, "ext_min_3", 36, kColumnHighlight),
    knob(SpringEditor::kExtMax3, "ext_max_3", 37, kColumnHighlight),
    choice(SpringEditor::kTremoloType, "tremolo_type", 12),
    choice(SpringEditor::kTremoloAssign, "tremolo_assign", 13),
    knob(SpringEditor::kTremoloDepth, "tremolo_depth", 14),
    knob(SpringEditor::kTremoloRate, "tremolo_rate", 15),
    knob(SpringEditor::kTremoloOffset, "tremolo_offset", 16),
    choice(SpringEditor::kBeatDivision, "beat_division", 42),
    choice(SpringEditor::kTapAssign, "tap_assign", 43),
    // 0 or 1; the pedal may report other values, which show as ticked.
    row(SpringEditor::kTremoloStart, BoundControl::checkBox, "tremolo_start", 44),
    knob(SpringEditor::kTremoloBoost, "tremolo_boost", 45),
});

// Where the range and minimum sit in the block (16 bits, low byte first).
constexpr std::size_t kSpringControlRangeByte = 36;
constexpr std::size_t kSpringControlMinByte = 38;
constexpr int kControlRangeParam = 28;
constexpr int kControlMinParam = 29;

// The spring size the pedal reports for its custom size; the list shows it
// as its last entry.
constexpr int kCustomSpringSize = 15;
// "Start Off" is ticked for any start byte but these two.
constexpr int kTremoloStartOff = 0;
constexpr int kTremoloStartUnset = 255;

}  // namespace

std::span<const ControlBinding> TY24X_Spring_Editor::bindings() { return kSpringBindings; }

TY24X_Spring_Editor::TY24X_Spring_Editor() = default;

TY24X_Spring_Editor::TY24X_Spring_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    Create(parent, id, pos, size, style);
    // The controls exist before the device: nothing during creation talks to it.
    SetDevice(device);
    CreateHubHeader();
}

TY24X_Spring_Editor::~TY24X_Spring_Editor() { CloseKit(); }

bool TY24X_Spring_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    m_controls = orvel::buildSpringControls(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    // The block starts zero-filled, so a save before any read or load is defined.
    InitKit(kModel, kSpringBindings, HubForm::portThenSlot);
    orvel::SpinTextCommit::attach(*this);
    return true;
}

wxWindow* TY24X_Spring_Editor::GetScrolledWindow() { return m_controls.scrolledWindow; }

void TY24X_Spring_Editor::SendParameter(int paramId, int value) {
    SendParam(orvel::ParamSend{SendForm::param, paramId, 0, value});
}

void TY24X_Spring_Editor::OnBindingApplied(const ControlBinding& binding) {
    if (binding.followUp == kSourceDefaults) {
        // The source was stored and sent; its range and minimum follow, set
        // without their own events, stored, then sent in that order.
        const auto defaults = orvel::applyExtControlDefaults(
            static_cast<int>(GetField("ext_control_source")), *m_controls.control_range, *m_controls.control_min,
            EditBlock(), kSpringControlRangeByte, kSpringControlMinByte);
        SendParameter(kControlRangeParam, defaults.range);
        SendParameter(kControlMinParam, defaults.minimum);
    } else if (binding.followUp == kColumnHighlight) {
        UpdateExtHighlight((binding.controlId - kExtMin0) / 2);
    }
}

void TY24X_Spring_Editor::UpdateExtHighlight(int column) {
    const auto at = static_cast<std::size_t>(column);
    wxtyStatusLabel* label = m_controls.extLabels.at(at);
    wxtyColorKnob* minimum = m_controls.extMin.at(at);
    wxtyColorKnob* maximum = m_controls.extMax.at(at);
    if (label != nullptr && minimum != nullptr && maximum != nullptr) {
        orvel::highlightWhileDiffer(*label, *minimum, *maximum);
    }
}

// ---- Refresh ----

std::int64_t TY24X_Spring_Editor::ListRowForValue(const orvel::ControlBinding& binding, std::int64_t value) const {
    // The custom size on the list's last entry, set once: shown as no
    // selection first and then that entry, every refresh would lay the list
    // out twice.
    if (binding.controlId == SpringEditor::kSpringSize && value == kCustomSpringSize &&
        m_controls.spring_size != nullptr) {
        return static_cast<std::int64_t>(m_controls.spring_size->GetCount()) - 1;
    }
    return value;
}

void TY24X_Spring_Editor::RefreshControls() {
    // The kit sets every bound toggle; the MIDI clock toggle is the one that
    // keeps what the user holds while it has the focus.
    wxToggleButton* clock = m_controls.ext_midi_clock;
    const bool clockFocused = clock != nullptr && HasFocusWithin(*clock);
    const bool clockShown = clockFocused && clock->GetValue();
    wxtyKitEditor::RefreshControls();
    if (clockFocused) {
        clock->SetValue(clockShown);
    }
    if (m_controls.tremolo_start != nullptr) {
        const std::int64_t start = GetField("tremolo_start");
        m_controls.tremolo_start->SetValue(start != kTremoloStartOff && start != kTremoloStartUnset);
    }
}

// ---- Preset documents ----

void TY24X_Spring_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    PollingPause pause(*this);
    // Only the fields the keys name change: bytes 19-22 stay the editor's own.
    const auto current = GetBlock();
    std::vector<std::uint8_t> block(current.begin(), current.end());
    readSpringPresetXml(node, block);
    // The block, the controls, then the write the device takes (none for a
    // pedal that is not open).
    WriteLoadedBlock(block);
}

void TY24X_Spring_Editor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    if (node == nullptr) {
        return;
    }
    writeSpringPresetXml(document, node, GetBlock());
}

// ---- Special parameters ----

TY24X_USB* TY24X_Spring_Editor::DirectPedal() const {
    auto* pedal = dynamic_cast<TY24X_USB*>(m_device);
    return pedal != nullptr && pedal->m_isOpen.load() ? pedal : nullptr;
}

std::uint32_t TY24X_Spring_Editor::ReadSpecialParameter(int number) {
    TY24X_USB* pedal = DirectPedal();
    if (pedal == nullptr) {
        return 0;
    }
    return orvel::spring_special::wordOf(pedal->readDspMemory(static_cast<std::int16_t>(number), 0));
}

void TY24X_Spring_Editor::SendSpecialParameter(int number, std::uint32_t value) {
    // On the sender thread, behind the edits queued before it.
    if (TY24X_USB* pedal = DirectPedal()) {
        QueueDeviceOperation([pedal, number, value] { pedal->setParamWide(number, value); });
    }
}

// One request per number, in the pedal's order, on a worker behind the busy
// cursor; then each control is set without its event, so nothing is sent
// back.
void TY24X_Spring_Editor::OnReadSpecialParams(wxCommandEvent&) {
    namespace special = orvel::spring_special;
    static constexpr std::array<int, 8> kNumbers{
        special::kDelayShortRight, special::kDelayShortLeft, special::kDelayLongRight, special::kDelayLongLeft,
        special::kCrosstalkSine,   special::kWetBassShelf,   special::kWetTrebleShelf, special::kDispersion,
    };
    const std::array<std::uint32_t, kNumbers.size()> words = orvel::runBusy(
        [this](orvel::FlowProgress&) {
            // What is still on its way to the pedal (a dispersion switch)
            // lands first: the read shows it.
            WaitForSends();
            std::array<std::uint32_t, kNumbers.size()> read{};
            for (std::size_t i = 0; i < kNumbers.size(); ++i) {
                read[i] = ReadSpecialParameter(kNumbers[i]);
            }
            return read;
        },
        orvel::FlowKind::Reads);

    const orvel::SpringControls& c = m_controls;
    const std::array<wxtySpinCtrlDouble*, 4> delays{c.spring_delay_sr, c.spring_delay_sl, c.spring_delay_lr,
                                                    c.spring_delay_ll};
    for (std::size_t i = 0; i < delays.size(); ++i) {
        if (delays[i] != nullptr) {
            delays[i]->SetValue(special::delayMs(words[i]));
        }
    }
    if (c.spring_crosstalk != nullptr) {
        c.spring_crosstalk->SetValue(special::crosstalkDegrees(words[4]));
    }
    const std::array<wxtyColorKnob*, 2> shelves{c.wet_bass_shelf, c.wet_treble_shelf};
    for (std::size_t i = 0; i < shelves.size(); ++i) {
        if (shelves[i] != nullptr) {
            shelves[i]->SetValue(special::shelfKnob(words[5 + i]));
        }
    }
    if (c.dispersion_enable != nullptr) {
        c.dispersion_enable->SetValue(words[7] != 0);
    }
}

void TY24X_Spring_Editor::OnDispersionEnable(wxCommandEvent& event) {
    const wxToggleButton* toggle = m_controls.dispersion_enable;
    const bool down = toggle != nullptr ? toggle->GetValue() : event.IsChecked();
    SendSpecialParameter(orvel::spring_special::kDispersion, down ? 1 : 0);
}

// clang-format off
wxBEGIN_EVENT_TABLE(TY24X_Spring_Editor, wxtyKitEditor)
    EVT_BUTTON(TY24X_Spring_Editor::kReadSpecialParams, TY24X_Spring_Editor::OnReadSpecialParams)
    EVT_TOGGLEBUTTON(TY24X_Spring_Editor::kDispersionEnable, TY24X_Spring_Editor::OnDispersionEnable)
wxEND_EVENT_TABLE()
    // clang-format on
