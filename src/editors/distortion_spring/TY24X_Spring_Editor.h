#pragma once
// The editor of the spring reverb pedal (model 247): one 40-byte block, one
// parameter per setting.
//
// The kit stores and sends every bound control from the binding table: a
// field of a packed byte takes only its bits and the parameter gets the
// field's value, never the packed byte. What a row cannot say is here: the
// external-control source, which also resets the range and minimum to the
// source's defaults and sends both, and the highlights of the four
// minimum/maximum columns.
//
// A pedal behind the hub: the change goes through the hub's pass-through when
// the pedal is on a hub port, then, when the current scene holds the pedal,
// the whole block into its scene slot (the slot's byte count, at most the
// block), the scene marked modified and the preset edited. The two steps are
// independent: a pedal in the scene but unplugged still has its slot updated.
//
// Bytes 19-22 and the bits no setting covers travel untouched with the block.
//
// The special parameters (spring delay lengths, crosstalk, wet shelves,
// dispersion) live only in the pedal: no read, refresh, preset or scene
// touches them. The hidden engineering group reads them on its button and
// writes only the dispersion switch, and only to a pedal on USB.
//
// GUI thread, like the kit.

#include "editors/distortion_spring/SpringLayout.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"

#include <cstdint>
#include <span>

class TY24X_USB;

class TY24X_Spring_Editor : public wxtyKitEditor {
public:
    // Window ids of the controls.
    enum : wxWindowID {
        kScrolledWindow = 24701,
        kEngine = 24702,
        kMix = 24703,
        kLevel = 24704,
        kDwell = 24705,
        kTone = 24706,
        kDwellAssign = 24707,
        kDwellAltAssign = 24708,
        kTime = 24709,
        kBass = 24710,
        kPreDelay = 24711,
        kDiffusion = 24712,
        kModDepth = 24713,
        kModRate = 24714,
        kSpringSize = 24715,
        kInputLowCut = 24716,
        kIoRoutingOption = 24717,
        kEngaged = 24718,
        kExtControlBox = 24719,
        kExtControlEnable = 24720,
        kExtMidiClock = 24721,
        kExtControlSource = 24722,
        kExtControlDestination = 24723,
        kControlRange = 24724,
        kControlMin = 24725,
        kExtMin0 = 24726,
        kExtMax0 = 24727,
        kExtMin1 = 24728,
        kExtMax1 = 24729,
        kExtMin2 = 24730,
        kExtMax2 = 24731,
        kExtMin3 = 24732,
        kExtMax3 = 24733,
        kTremoloDepth = 24734,
        kTremoloType = 24735,
        kTremoloAssign = 24736,
        kTremoloOffset = 24737,
        kTremoloRate = 24738,
        kWetBassShelf = 24739,
        kWetTrebleShelf = 24740,
        kToneAssign = 24741,
        kToneAltAssign = 24742,
        kReadSpecialParams = 24743,
        kBeatDivision = 24744,
        kTapAssign = 24745,
        kDispersionEnable = 24746,
        kTremoloStart = 24747,
        kTremoloBoost = 24748,
        kSpringDelayShortRight = 26220,
        kSpringDelayLongLeft = 26222,
        kSpringDelayLongRight = 26223,
        kSpringCrosstalk = 26286,
        kSpringDelayShortLeft = 26304,
    };

    static constexpr int kModel = 247;
    static constexpr int kBlockSize = 40;
    static constexpr int kWindowId = 30247;

    // The bindings in the order they are bound: engine, the four basic knobs,
    // the knob assigns, the reverb knobs, spring size, low cut, routing,
    // on/off state, the external-control settings, the minimum and maximum
    // knobs, then the tremolo and tap-tempo settings.
    static std::span<const orvel::ControlBinding> bindings();

    TY24X_Spring_Editor();
    explicit TY24X_Spring_Editor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE,
                                 wxtyUsbDevice* device = nullptr);
    ~TY24X_Spring_Editor() override;

    // The panel, its controls and their bindings.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    wxWindow* GetScrolledWindow() override;
    // The kit's refresh of the bound controls, with the spring's own rules:
    // spring size 15 (the pedal's custom size) shows the last entry, "Start
    // Off" is ticked for any byte but 0 and 255, and the MIDI clock toggle
    // is left alone while it has the focus. No highlight changes, and the
    // engineering controls keep what they show.
    void RefreshControls() override;
    // The preset documents' 42 keys, through the documents library's spring
    // reader and writer. A load pauses polling for the whole change and
    // writes the block as the device takes it: the edit buffer of an open
    // pedal, the scene slot's record behind the hub, nothing offline or to a
    // pedal that is not open.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;

    // The word the pedal holds at a DSP number (bank 0); 0 without an open
    // pedal on USB (no request then) or when the read fails. A device
    // exchange: the read button runs it on a worker.
    std::uint32_t ReadSpecialParameter(int number);
    // A DSP word to an open pedal on USB, on the sender thread behind what
    // is queued; otherwise nothing. Neither the block nor the edited mark
    // changes, and nothing goes through the hub.
    void SendSpecialParameter(int number, std::uint32_t value);

    // One parameter to the pedal (directly, or through the hub and into the
    // scene slot); offline nothing.
    void SendParameter(int paramId, int value);

    const orvel::SpringControls& Controls() const { return m_controls; }

protected:
    std::int64_t ListRowForValue(const orvel::ControlBinding& binding, std::int64_t value) const override;
    void OnBindingApplied(const orvel::ControlBinding& binding) override;

private:
    void UpdateExtHighlight(int column);
    void OnReadSpecialParams(wxCommandEvent& event);
    void OnDispersionEnable(wxCommandEvent& event);
    // The pedal object when it is open and of the 24X class, else null.
    TY24X_USB* DirectPedal() const;

    orvel::SpringControls m_controls;

    wxDECLARE_DYNAMIC_CLASS(TY24X_Spring_Editor);
    wxDECLARE_EVENT_TABLE();
};
