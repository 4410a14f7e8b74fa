#pragma once
// The global setting of a 22X-line pedal behind the hub: its MIDI/scene
// channel, sent to the pedal through the hub the moment it is chosen, and
// the pedal's firmware version as the hub reported it. There is no OK or
// Cancel; closing sends nothing.
//
// The dialog reads nothing from the device: the channel and the firmware
// version come from the hub's record of the port. Only an object of exactly
// TY164_USB receives the channel; with a device of any other class a choice
// sends nothing. GUI thread only.

#include <wx/dialog.h>

class wxtyChoice;
class wxtyStaticText;
class wxtyUsbDevice;

class TY22X_Hardware_Editor : public wxDialog {
public:
    static constexpr wxWindowID kChannelChoiceId = 10001;

    // For the toolkit's creation function: no window, no device.
    TY22X_Hardware_Editor();
    // `channel` is 0-based (0 shows "1"); one outside 0-15 shows no selection.
    TY22X_Hardware_Editor(wxWindow* parent, wxtyUsbDevice* device, int productId, int portIndex, int channel,
                          int firmwareVersion, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

private:
    void CreateControls();
    void OnMidiChannelSelected(wxCommandEvent& event);

    wxtyChoice* m_midi_channel_choice = nullptr;
    wxtyStaticText* m_firmware_text = nullptr;
    wxtyUsbDevice* m_device = nullptr;  // the hub, borrowed from the device list
    int m_product_id = 0;
    int m_port_index = 0;
    int m_firmware_version = 0;

    wxDECLARE_DYNAMIC_CLASS(TY22X_Hardware_Editor);
    wxDECLARE_EVENT_TABLE();
};
