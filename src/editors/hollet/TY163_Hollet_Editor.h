#pragma once
// The editor panel of the expression controller, model 163. The device keeps
// seven output settings records of 18 bytes (output index 0-6); the editor
// holds a copy of all seven, reads them at every poll and writes one whole
// record back on request. Its page is one group, "Digital Output 1", whose
// controls are not yet connected to the records: no control event is bound
// and a refresh changes nothing on screen.
//
// Registered with the toolkit's class information; the frame opens no page
// of it (no factory entry, no menu item).
//
// Threads: the poll runs on the base's polling thread and writes the records
// under m_settingsMutex; WriteOutputSettings copies its record under the same
// lock and writes it after letting go, so the lock is never held across
// device I/O.

#include "editors/kit/wxtyEditorBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

class TY163_USB;
class wxCheckBox;
class wxGauge;
class wxtyChoice;
class wxtyColorKnob;
class wxtySpinCtrl;

class TY163_Hollet_Editor : public wxtyEditorBase {
public:
    static constexpr int kOutputCount = 7;
    static constexpr std::size_t kRecordSize = 18;
    using Record = std::array<std::uint8_t, kRecordSize>;

    // Window ids of the page's windows (the labels take wxID_STATIC); past
    // the controller core editor's ids, so neither page's ids meet the other's.
    static constexpr wxWindowID kScrolledWindowId = 23200;
    static constexpr wxWindowID kMinimumSpinId = 23201;
    static constexpr wxWindowID kMaximumSpinId = 23202;
    static constexpr wxWindowID kCenterSpinId = 23203;
    static constexpr wxWindowID kDepthKnobId = 23204;
    static constexpr wxWindowID kMonitorGaugeId = 23205;
    static constexpr wxWindowID kTreadleCheckId = 23206;
    static constexpr wxWindowID kShapeChoiceId = 23207;
    static constexpr wxWindowID kMessageTypeChoiceId = 23208;
    static constexpr wxWindowID kMidiChannelChoiceId = 23209;

    // For the toolkit's creation by class name: no window until Create.
    TY163_Hollet_Editor();
    // Builds the panel; no device of its own (WriteOutputSettings never
    // writes).
    TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The same; `device` becomes the target of WriteOutputSettings. Neither
    // constructor sets the base's device: the creator does, as for every
    // editor.
    TY163_Hollet_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                        TY163_USB* device);
    ~TY163_Hollet_Editor() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    // The "Digital Output 1" group (Hollet163Layout.cpp).
    void CreateControls();

    // Polling thread: all seven records; only when every one arrived are the
    // edited state and current preset taken over and a refresh posted.
    // Called on the GUI thread, it reads on a worker behind the busy cursor.
    void ReadDevicePreset() override;
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    void RefreshControls() override;

    // Writes record `output` (0-6) to the device given to the constructor,
    // when the base's device is there and open; the preset is marked edited
    // only once the device took the write. Returns whether it did. Called on
    // the GUI thread, the write runs on a worker behind the busy cursor.
    bool WriteOutputSettings(int output);

    // A copy of record `output` (0-6), taken under the lock.
    Record GetOutputSettings(int output) const;

    wxtySpinCtrl* m_minimumSpin = nullptr;
    wxtySpinCtrl* m_maximumSpin = nullptr;
    wxtySpinCtrl* m_centerSpin = nullptr;
    wxtyColorKnob* m_depthKnob = nullptr;
    wxGauge* m_monitorGauge = nullptr;
    wxCheckBox* m_treadleCheckBox = nullptr;
    wxtyChoice* m_shapeChoice = nullptr;
    wxtyChoice* m_messageTypeChoice = nullptr;
    wxtyChoice* m_midiChannelChoice = nullptr;

private:
    TY163_USB* m_settingsDevice = nullptr;  // not owned
    mutable std::mutex m_settingsMutex;
    std::array<Record, kOutputCount> m_outputSettings{};

    wxDECLARE_DYNAMIC_CLASS(TY163_Hollet_Editor);
    wxDECLARE_EVENT_TABLE();
};
