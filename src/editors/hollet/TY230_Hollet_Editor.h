#pragma once
// The editor of the controller core, model 230: seven outputs (1-3 and 7
// expression, 4-6 MIDI), each with its on/off switch, invert, range, shape,
// depth, centre, LFO sync and beat division (MIDI outputs also channel and
// message), a live level meter per output, and the tap-tempo period shown in
// beats per minute. Connected directly by USB or offline.
//
// The editor keeps the device's 131-byte edit buffer as the kit's block and
// saves no preset keys. Every control change goes to the device at once as
// one numbered parameter (16 bits, the tempo period 32 bits), through the
// kit's sender, and marks the preset edited; offline or closed nothing is
// sent and nothing marked. The handlers do not write the buffer: it is the
// copy of what the device last reported.
//
// Reading: the kit's poll, gated on the device's change counter (the edit
// buffer's checksum) and current preset. Every poll asks identification,
// which also brings the seven live output values: they reach the meters as a
// copy in an output-levels event. The buffer is read only when the counter or
// the preset moved, and taken over only when every chunk arrived; after a
// failed read the next poll reads again.
//
// GUI thread, like the kit; the poll runs on the base's polling thread.

#include "editors/hollet/HolletTables.h"
#include "editors/kit/wxtyKitEditor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomGraph;
class wxtyCustomLevel;
class wxtyCustomPanel;
class wxtyCustomSpin;
class wxtyCustomToggle;
class wxtyScrolledWindow;
class wxSpinDoubleEvent;

// Queued by the poll to the editor after every identification that
// answered; the payload is the seven live output values (LiveValues).
wxDECLARE_EVENT(wxEVT_OUTPUT_LEVELS, wxThreadEvent);

class TY230_Hollet_Editor : public wxtyKitEditor {
public:
    static constexpr int kModel = 230;
    using LiveValues = std::array<std::uint8_t, orvel::hollet::kOutputCount>;

    // The controls of one output group; the MIDI members stay null on the
    // expression outputs.
    struct OutputControls {
        wxtyCustomPanel* panel = nullptr;
        wxtyCustomToggle* invert = nullptr;
        wxtyCustomSpin* minimum = nullptr;
        wxtyCustomSpin* maximum = nullptr;
        wxtyCustomSpin* midi_channel = nullptr;
        wxtyCustomChoice* message_type = nullptr;
        wxtyCustomChoice* shape = nullptr;
        wxtyColorKnob* depth = nullptr;
        wxtyColorKnob* center = nullptr;
        wxtyCustomToggle* sync_to_lfo = nullptr;
        wxtyCustomChoice* beat_division = nullptr;
        wxtyCustomLevel* level = nullptr;
    };

    // For the toolkit's creation by class name: no window until Create.
    TY230_Hollet_Editor();
    // The frame's: `device` is the connected controller core, or null
    // offline. Builds the whole panel, binds the handlers and fills the
    // lists; exchanges nothing with the device.
    TY230_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                        wxtyUsbDevice* device);
    // Stops polling and the sender before the members go.
    ~TY230_Hollet_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxBORDER_NONE);
    // The seven output groups and the curve and tempo row (HolletLayout.cpp).
    void CreateControls();

    // ---- The editor base's operations ----

    // Reads nothing from the node: with a device marks the preset edited,
    // then redraws the controls from the edit buffer; polling paused meanwhile.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    // The editor keeps no preset of its own: appends nothing.
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    // Every control from the edit buffer, without events; out-of-range bytes
    // are clamped by the widgets, a list index beyond the list leaves the
    // list as it is, a negative beat division clears its selection.
    void RefreshControls() override;
    void ShowHubSceneSettings() override;
    wxWindow* GetScrolledWindow() override;

    // The edit buffer as last read from the device (zeros until then).
    std::span<const std::uint8_t> EditBuffer() const { return GetBlock(); }

    // One parameter to an open controller core: 16 bits, or all 32 when
    // `wide`; then the preset is marked edited. Offline, closed or another
    // device: nothing.
    void SendParam(std::uint8_t paramId, std::int32_t value, bool wide);

    // Controls, public for the layout and its tests.
    wxtyScrolledWindow* m_scrolledWindow = nullptr;
    std::array<OutputControls, orvel::hollet::kOutputCount> m_outputs{};
    wxtyCustomPanel* m_curvePanel = nullptr;
    wxtyCustomGraph* m_curveGraph = nullptr;
    wxtyCustomSpin* m_bpm = nullptr;

protected:
    // Polling thread: the identification's live values, copied into an
    // output-levels event.
    void OnDeviceStatePolled(const orvel::DeviceState& state) override;

private:
    // Polling thread: the values the last output-levels event carried.
    // Values that did not move queue no event.
    std::optional<LiveValues> m_postedValues;

    // Binds one handler per control of the seven groups and the BPM number.
    void BindHandlers();
    // Gives the lists their items and first selections.
    void FillLists();
    // The output a control event came from, by its window id; -1 for none.
    static int OutputOf(const wxEvent& event);
    // Sends the field of the event's output with the control's value.
    void SendField(const wxEvent& event, orvel::hollet::OutputField field, int value);

    void OnOutputEnabledChanged(wxCommandEvent& event);
    void OnInvertChanged(wxCommandEvent& event);
    void OnMinimumChanged(wxSpinDoubleEvent& event);
    void OnMaximumChanged(wxSpinDoubleEvent& event);
    void OnMidiChannelChanged(wxSpinDoubleEvent& event);
    void OnMessageTypeChanged(wxCommandEvent& event);
    void OnShapeChanged(wxCommandEvent& event);
    void OnDepthChanged(wxSpinDoubleEvent& event);
    void OnCenterChanged(wxSpinDoubleEvent& event);
    void OnSyncToLfoChanged(wxCommandEvent& event);
    void OnBeatDivisionChanged(wxCommandEvent& event);
    void OnBpmChanged(wxSpinDoubleEvent& event);
    // Sets the seven meters from the values the event carries.
    void OnOutputLevels(wxThreadEvent& event);

    wxDECLARE_DYNAMIC_CLASS(TY230_Hollet_Editor);
    wxDECLARE_EVENT_TABLE();
};
