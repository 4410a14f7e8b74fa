#pragma once
// The editor frame of the Vandrimel-line pedals (models 220-228), which sit
// on the hub's output ports and are reached only through the hub. One
// implementation for the line, driven by the model's descriptor: the effect
// row, the knob rows, the control row (noise gate in the 21-byte members,
// control input mode and target) and the collapsible advanced pane with the
// 13-byte tail's controls.
//
// The block is the pedal's record behind the hub (the kit's block, N bytes).
// A knob, the effect or the gate goes out as one parameter (the hub's
// single-byte pass-through); a tail control writes the whole record. Both
// follow the kit's one-knob hub form: nothing while the hub is closed or
// absent; the hub command only while the editor's port holds the model (and
// its MIDI channel is 0-15); the scene slot takes the block only while it
// holds the model, which marks the scene modified and the preset edited.
// No polling: the pedal is read on request (the hub header's read button),
// through the kit's read hand-over; without a port, from the scene slot.
//
// GUI thread, like the kit.

#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"
#include "editors/vandrimel/VandrimelDescriptor.h"

#include <array>
#include <cstdint>
#include <vector>

class wxCollapsiblePane;
class wxCollapsiblePaneEvent;
class wxtyChoice;
class wxtyColorKnob;
class wxtySpinCtrlDouble;

class VandrimelEditor : public wxtyKitEditor {
public:
    // Follow-up codes of the bindings (OnBindingApplied).
    static constexpr int kWriteRecord = 1;      // a tail control: the whole record
    static constexpr int kRepairThenWrite = 2;  // the control-input target: repair, then the record
    // Rule codes (ApplyRuleBinding).
    static constexpr std::uint8_t kModeRule = 1;          // code table both ways, repair, record
    static constexpr std::uint8_t kXCalibrationRule = 2;  // 16-bit value in two bytes, record
    static constexpr std::uint8_t kYCalibrationRule = 3;
    static constexpr std::uint8_t kCurrentPresetRule = 4;  // stored and written, never refreshed

    // For the toolkit's creation by class name: no window until Create.
    explicit VandrimelEditor(const orvel::vandrimel::VandrimelDescriptor& descriptor);
    // The frame's: `device` is the hub (or null offline). Builds the panel,
    // binds the controls, sets the block's defaults and adds the hub header.
    VandrimelEditor(const orvel::vandrimel::VandrimelDescriptor& descriptor, wxWindow* parent, wxWindowID id,
                    const wxPoint& pos, const wxSize& size, long style, wxtyUsbDevice* device);
    ~VandrimelEditor() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The rows and the advanced pane from the descriptor (VandrimelLayout.cpp).
    void CreateControls();

    const orvel::vandrimel::VandrimelDescriptor& Descriptor() const { return *m_descriptor; }
    std::span<const orvel::ControlBinding> Bindings() const { return m_bindings; }

    // One parameter of the model's own bytes through the hub, the scene slot
    // after it (the kit's one-knob hub form).
    void SendParameter(int paramId, int value);
    // The whole record through the hub, the scene slot after it.
    void WritePedalData();

    // ---- The editor base's operations (the kit's, and) ----

    // The kit's refresh of the bound controls, then the mode choice through
    // the code table (a byte beyond 3 leaves it), the calibration spins; the
    // current-preset choice keeps the user's selection.
    void RefreshControls() override;
    // The kit's read through the hub (or from the slot without a port), on
    // request only: on the GUI thread. A call from another thread does
    // nothing (see the definition).
    void ReadDevicePreset() override;
    // The linked slot's settings into the block and the controls, only while
    // the slot holds this model; the scene's name in the header always.
    void ShowHubSceneSettings() override;

    // The advanced pane's change: the minimum size follows (collapsed: the
    // size the hub editor embedded it at; expanded: the fitted contents),
    // then the hub editor re-fits it.
    void OnAdvancedPaneChanged(wxCollapsiblePaneEvent& event);

    // Controls, in creation order (public for the layout and its tests).
    wxtyChoice* m_effectChoice = nullptr;
    std::vector<wxtyColorKnob*> m_knobs;
    wxtyChoice* m_gateChoice = nullptr;  // null in the 23- and 25-byte members
    wxtyChoice* m_modeChoice = nullptr;
    wxtyChoice* m_targetChoice = nullptr;
    wxCollapsiblePane* m_advancedPane = nullptr;
    wxtyChoice* m_optionChoice = nullptr;
    wxtySpinCtrlDouble* m_assignMinSpin = nullptr;
    wxtySpinCtrlDouble* m_assignMaxSpin = nullptr;
    wxtyChoice* m_axisChoice = nullptr;
    wxtySpinCtrlDouble* m_depthSpin = nullptr;
    wxtySpinCtrlDouble* m_smoothingSpin = nullptr;
    wxtySpinCtrlDouble* m_xCalibrationSpin = nullptr;
    wxtySpinCtrlDouble* m_yCalibrationSpin = nullptr;
    wxtyChoice* m_currentPresetChoice = nullptr;

protected:
    void OnBindingApplied(const orvel::ControlBinding& binding) override;
    bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) override;

private:
    // The binding rows of the descriptor's controls (VandrimelBindings.cpp).
    static std::vector<orvel::ControlBinding> MakeBindings(const orvel::vandrimel::VandrimelDescriptor& d);
    // The control-input repair on the block, and the repaired spins shown
    // without events.
    void RepairDefaults();

    const orvel::vandrimel::VandrimelDescriptor* m_descriptor;
    std::vector<orvel::ControlBinding> m_bindings;
    // The creator's first ShowHubSceneSettings has run.
    bool m_sceneShown = false;
};
