#pragma once
// The small editor of a model-250 or model-251 pedal behind the hub: the
// pedal's preset number, its external-control switch and six knobs, which is
// all the hub keeps of such a pedal (a 32-byte record). The full two-channel
// editor is never used behind the hub.
//
// The record is the kit's block, bound through the hub record's keys: a
// control's change is stored first, then goes through the hub's pass-through
// when the pedal sits on a hub port, then into the pedal's slot of the current
// scene (as many bytes as the slot and the record both hold), which marks the
// scene modified and the preset edited. Each step acts only while the port,
// or the slot, holds this editor's own model; otherwise the record alone
// changes and the trace says why.
//
// Which pedal it edits (250 or 251) is a row of a small table: the 251 goes
// out under its own port code and marks the scene only where it holds a 251.
//
// Preset files never come from this editor: the record's keys are scene
// keys, so saving and loading preset documents do nothing here.
//
// GUI thread, except ReadDevicePreset, which the polling thread may run.

#include "editors/kit/ControlBinding.h"
#include "editors/kit/wxtyKitEditor.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TY164_USB;
class wxtyColorKnob;
class wxtyCustomChoice;
class wxtyCustomToggle;
class wxtyScrolledWindow;
class wxtyStaticText;

class TY250_Skarvo_Hub_Editor : public wxtyKitEditor {
public:
    enum : wxWindowID {
        kScrolledWindow = 15001,
        kMasterControls = 15002,
        kPedalPreset = 15003,
        kExternalControl = 15004,
        kDriveKnob = 15005,
        kLevelKnob = 15006,
        kSustainKnob = 15007,
        kTrebleKnob = 15008,
        kMidKnob = 15009,
        kBassKnob = 15010,
    };

    static constexpr int kPresetRows = 128;
    // Parameter bytes of the pedal's hub record.
    static constexpr std::size_t kRecordSize = 32;
    // The pedal a fresh editor edits until SetPedalProduct says otherwise.
    static constexpr int kDefaultProductId = 250;

    // Each control's record byte and parameter id.
    static std::span<const orvel::ControlBinding> bindings();

    // For the toolkit's creation by class name: no device, no controls.
    TY250_Skarvo_Hub_Editor();
    // `device`: the hub (any other device, or none, leaves the editor without
    // a pedal to reach).
    TY250_Skarvo_Hub_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                            wxtyUsbDevice* device);
    ~TY250_Skarvo_Hub_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    // The pedal behind the hub: 250 or 251 (its product id, its port code).
    // Sets m_productId and remakes the link; the record starts zero-filled.
    // False, and nothing changes, for another product id.
    bool SetPedalProduct(int productId);
    // The hub port code the pedal is reached by; 0 before a known product.
    int GetPortCode() const;

    // One parameter of the record to the pedal through the hub, then into the
    // scene slot (see above). Without the hub: nothing.
    void SendParameter(int paramId, int value);

    // ---- The editor base's operations ----

    // Only the hub gives the editor a link: any other device is stored but
    // never talked to.
    void SetDevice(wxtyUsbDevice* device) override;
    // With a port holding this model: the hub reads the pedal's record (its
    // own product id); a reply of another product or not of 32 bytes is
    // refused. Without a port: the scene slot's bytes. The record, and the
    // slot after a pedal read, change on the GUI thread, and only when no
    // edit happened since the read began. A failed read changes nothing.
    void ReadDevicePreset() override;
    // With a current scene: the slot's bytes into the record (when the slot
    // holds this model) and the controls refreshed, then the scene's name in
    // the header.
    void ShowHubSceneSettings() override;
    wxWindow* GetScrolledWindow() override;
    // Nothing: the record's keys belong to hub scenes, not preset files.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;

    std::span<const std::uint8_t> GetRecord() const { return GetBlock(); }

    // The controls; the window tree owns them. Null before CreateControls.
    wxtyScrolledWindow* m_scrolledWindow = nullptr;
    wxtyCustomChoice* m_pedalPreset = nullptr;
    wxtyCustomToggle* m_externalControl = nullptr;
    wxtyColorKnob* m_driveKnob = nullptr;
    wxtyColorKnob* m_levelKnob = nullptr;
    wxtyColorKnob* m_sustainKnob = nullptr;
    // Kept so the main window can call the third knob Mix on a model 251.
    wxtyStaticText* m_sustainCaption = nullptr;
    wxtyColorKnob* m_trebleKnob = nullptr;
    wxtyColorKnob* m_midKnob = nullptr;
    wxtyColorKnob* m_bassKnob = nullptr;

protected:
    // After every bound change: says in the trace which step did not act.
    void OnBindingApplied(const orvel::ControlBinding& binding) override;

private:
    // The hub when it is the device; null otherwise.
    TY164_USB* HubDevice() const;
    // Why the port, or the slot, does not take this pedal's changes; empty
    // when it does.
    wxString WhyPortRefuses() const;
    wxString WhySlotRefuses() const;
    void TraceUnreached(int paramId) const;
    // GUI thread: a record read through the hub, or the slot's bytes.
    void ApplyPedalRecord(std::span<const std::uint8_t> params, bool fromPedal, std::uint64_t generation);

    wxDECLARE_DYNAMIC_CLASS(TY250_Skarvo_Hub_Editor);
};
