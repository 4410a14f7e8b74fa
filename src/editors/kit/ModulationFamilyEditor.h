#pragma once
// The editor of the one-knob modulation pedals: the flanger, phaser and chorus
// (models 240-242) and the tremolo (243). The two editors differ only in
// their data: block layout, binding rows, control ids and which follow-ups
// run before or after a value is sent. Everything they do besides the kit's
// bound controls lives here once: the tap-tempo spin controls and button,
// the degrees spin beside the channel-2 offset knob, the equaliser
// read-outs, the external-control row highlights and source defaults, and
// the preset codec.
//
// The tap-tempo value sits in the block low byte first, while the preset
// key "tap_tempo" reads the two bytes high byte first (files keep that
// order): the value is therefore written through EditBlock, never through
// the key.

#include "editors/kit/ControlBinding.h"
#include "editors/kit/TapTempo.h"
#include "editors/kit/wxtyKitEditor.h"

#include <wx/timer.h>

#include <rapidxml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

class wxSpinCtrlDouble;
class wxSpinDoubleEvent;
class wxTimerEvent;
class wxtyColorKnob;
class wxtyStatusLabel;

namespace orvel {

// What a binding row asks of the family editor besides the kit's store and
// send (ControlBinding::followUp). The "before" codes run at the control,
// ahead of the kit's store and send, so the send already carries their bytes;
// the others run after it.
enum ModulationFollowUp : int {
    kFollowNone = 0,
    kFollowBassLabels,
    kFollowMidALabels,
    kFollowMidBLabels,
    kFollowTrebleLabels,
    kFollowLowCutLabel,
    kFollowMidAQLabel,
    kFollowMidBQLabel,
    // The degrees spin follows the channel-2 offset knob.
    kFollowDegreesFromOffset,
    // Tap tempo off: the tap bytes 0, the Hz and BPM texts cleared.
    kFollowTapOffAfterSend,
    kFollowTapOffBeforeSend,
    // The source's range and minimum into their spins and bytes.
    kFollowExtSourceDefaultsBeforeSend,
    // The row label of the external-control knob column N lights while its
    // two knobs differ (kFollowExtRowHighlight + N).
    kFollowExtRowHighlight = 100,
};

// Rows of the family's binding tables.
// A knob or a list choice on its field, sent as one parameter.
constexpr ControlBinding sentRow(wxWindowID id, BoundControl control, std::string_view key, int paramId,
                                 int followUp = kFollowNone) {
    return {.controlId = id, .control = control, .key = key, .paramId = paramId, .followUp = followUp};
}
// A control on the external-control bytes: stored (into bits `shift` up,
// `width` wide, when given) and sent with the whole chunk.
constexpr ControlBinding chunkRow(wxWindowID id, BoundControl control, std::string_view key, int shift = 0,
                                  int width = 0, int followUp = kFollowNone) {
    return {.controlId = id,
            .control = control,
            .key = key,
            .paramId = -1,
            .form = SendForm::chunk,
            .bitShift = static_cast<std::uint8_t>(shift),
            .bitWidth = static_cast<std::uint8_t>(width),
            .followUp = followUp};
}

// A change the hub editor shows (the effect): it hears of it, and the poll
// may wait for the pedal to settle.
constexpr ControlBinding notifyingHub(ControlBinding row, int pollDelayMs = 0) {
    row.notifiesHubPedal = true;
    row.pollDelayMs = pollDelayMs;
    return row;
}
// The value replaces its whole byte: bits its key does not carry are cleared.
constexpr ControlBinding replacingByte(ControlBinding row) {
    row.replacesByte = true;
    return row;
}

// One editor of the family, as data.
struct ModulationFamily {
    std::size_t blockSize = 0;
    std::span<const ControlBinding> bindings;
    // The preset codec of the documents library.
    void (*readPresetXml)(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) = nullptr;
    void (*writePresetXml)(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset,
                           std::span<const std::uint8_t> block) = nullptr;
    // The tap-tempo value: its first (low) byte and its parameter.
    int tapOffset = 0;
    int tapParam = 0;
    // The channel-2 offset byte (0-255 shown as 0-360 degrees); the degrees
    // spin stores it through the key "channel2_lfo_offset".
    int offsetByte = 0;
    // The external-control range and minimum, 16 bits low byte first.
    int rangeOffset = 0;
    int minimumOffset = 0;
    // The controls that have handlers of the family's own.
    wxWindowID hzId = wxID_NONE;
    wxWindowID bpmId = wxID_NONE;
    wxWindowID degreesId = wxID_NONE;
    wxWindowID tapTimerId = wxID_NONE;
    // A Hz or BPM entry holds the poll this long, so the pedal settles first.
    int tapEntryPollDelayMs = 1000;
    // Diagnostic lines of the read-back ("Read", "Read Tempo %d").
    bool traceReads = false;
};

// The controls the family's own code reads and writes, taken from the
// editor's layout.
struct ModulationFamilyControls {
    struct EqBand {
        wxtyColorKnob* level = nullptr;
        wxtyStatusLabel* levelLabel = nullptr;
        wxtyColorKnob* frequency = nullptr;
        wxtyStatusLabel* frequencyLabel = nullptr;
        wxtyColorKnob* q = nullptr;  // the mid bands only
        wxtyStatusLabel* qLabel = nullptr;
    };
    struct ExtRow {
        wxtyStatusLabel* label = nullptr;
        wxtyColorKnob* minimum = nullptr;
        wxtyColorKnob* maximum = nullptr;
    };
    wxWindow* scrolledWindow = nullptr;
    wxSpinCtrlDouble* hz = nullptr;
    wxSpinCtrlDouble* bpm = nullptr;
    wxSpinCtrlDouble* degrees = nullptr;
    wxSpinCtrlDouble* controlRange = nullptr;
    wxSpinCtrlDouble* controlMin = nullptr;
    wxtyColorKnob* offset = nullptr;
    wxtyColorKnob* lowCut = nullptr;
    wxtyStatusLabel* lowCutLabel = nullptr;
    EqBand bass, midA, midB, treble;
    std::array<ExtRow, 4> extRows{};
};

}  // namespace orvel

class wxtyModulationFamilyEditor : public wxtyKitEditor {
public:
    // The tap sequence ends this long after the last tap.
    static constexpr int kTapWindowMs = 10000;

    // The toolkit's class factory makes an editor without a family; it has
    // no controls and does nothing until a product editor's constructor ran.
    wxtyModulationFamilyEditor();
    ~wxtyModulationFamilyEditor() override;

    void ReadDevicePreset() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    wxWindow* GetScrolledWindow() override;

    const orvel::ModulationFamily* GetFamily() const { return m_family; }
    // The tap-tempo value the block holds (low byte first).
    int GetTapValue() const;
    bool IsTapArmed() const { return m_tap.armed(); }
    const wxTimer& GetTapTimer() const { return m_tapTimer; }

protected:
    // After the product editor built its controls: the spin controls' digits
    // and values, Enter in spin controls, the low cut's maximum, the tap
    // timer, the family's handlers, the kit, the device, the hub header and
    // the first read.
    void InitFamily(const orvel::ModulationFamily& family, const orvel::ModulationFamilyControls& controls, int model,
                    wxtyUsbDevice* device);
    // The tap-tempo button (from the product editors' event tables).
    void OnTapClicked(wxCommandEvent& event);
    // The MIDI clock toggle (from the product editors' event tables): its
    // binding row stores the bit and sends the chunk; nothing more is due.
    void OnExtMidiClockChanged(wxCommandEvent& event);

    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    void OnBlockApplied() override;

private:
    void OnTapTimer(wxTimerEvent& event);
    void OnSpeedHzChanged(wxSpinDoubleEvent& event);
    void OnSpeedBpmChanged(wxSpinDoubleEvent& event);
    void OnOffsetDegreesChanged(wxSpinDoubleEvent& event);
    void RunBeforeSend(int followUp);
    void RunFollowUp(int followUp);
    // The tap-tempo value into the block and to the pedal.
    void SendTapValue(int value);
    void TapTempoOff();
    void ApplyExtSourceDefaults(int source);

    void UpdateBassLabels();
    void UpdateMidALabels();
    void UpdateMidBLabels();
    void UpdateTrebleLabels();
    void UpdateLowCutLabel();
    void UpdateMidAQLabel();
    void UpdateMidBQLabel();
    void UpdateExtRowHighlight(std::size_t row);
    void ShowTapValue();
    void ShowStoredTapRate();
    void ShowOffsetDegrees();

    const orvel::ModulationFamily* m_family = nullptr;
    orvel::ModulationFamilyControls m_controls;
    orvel::TapTempo m_tap;
    wxTimer m_tapTimer;
    // Set while the degrees spin stores the offset, so the knob's follow-up
    // does not rewrite what the user typed.
    bool m_storingDegrees = false;

    wxDECLARE_DYNAMIC_CLASS(wxtyModulationFamilyEditor);
};
