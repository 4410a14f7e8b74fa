#pragma once
// The pedal's MIDI map as 128 rows, "CC 0" to "CC 127", each choosing
// "--Unassigned--" or one of the model's parameters. The map is read once,
// when the dialog is made; every change, Clear and Reset write the whole map
// back at once, so there is no OK or Cancel.
//
// A device without a map (a failed read, or a model that keeps none) still
// gets the rows, all at "--Unassigned--" and disabled: there is no byte a
// choice could be stored into, and a made-up map must not overwrite the one
// the pedal may still hold.
//
// A user map the device found damaged (a write cut short) is never shown as
// the user's: the user is told, and the rows show the default map, the
// device's factory map or, where it keeps none, the model's defaults.
//
// A failed write is told; the rows keep the user's choices.
//
// GUI thread only. The map's read and writes run on a worker while the
// program shows it is busy, or, for the read, while the window of the
// caller's MidiMapReadProgress shows.

#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class wxtyBoxSizer;
class wxtyChoice;
class wxtyScrolledWindow;
class wxtyStatusLabel;
class wxtyUsbDevice;

class MidiMapEditor : public wxDialog {
public:
    static constexpr wxWindowID kRowAreaId = 10001;
    static constexpr wxWindowID kClearId = 10003;
    static constexpr wxWindowID kResetId = 10004;
    // Row n's choice has the id kFirstChoiceId + n.
    static constexpr wxWindowID kFirstChoiceId = 10100;
    static constexpr int kRowCount = 128;

    // For the toolkit's creation function: no window, no device.
    MidiMapEditor();
    // The window alone: headers, an empty row area and the buttons.
    MidiMapEditor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                  long style);
    MidiMapEditor(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption, const wxPoint& pos,
                  const wxSize& size, long style);

    // The dialog keeps the size asked for; it is not fitted to its rows.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);

    // The map as read and changed since (empty when the device keeps none).
    const std::vector<std::uint8_t>& map() const { return m_map; }

private:
    void CreateControls();
    void BuildRows();
    // Shows the map in the rows through wxtyChoice's own selection, which
    // leaves a list the user is operating as it is.
    void ShowMap();
    void WriteMap();

    void OnParameterChosen(wxCommandEvent& event);
    void OnRowWheel(wxMouseEvent& event);
    void OnClearClicked(wxCommandEvent& event);
    void OnResetClicked(wxCommandEvent& event);

    wxtyStatusLabel* m_ccHeader = nullptr;
    wxtyStatusLabel* m_parameterHeader = nullptr;
    wxtyScrolledWindow* m_rowArea = nullptr;
    wxtyBoxSizer* m_rowSizer = nullptr;
    wxtyUsbDevice* m_device = nullptr;  // borrowed from the device list
    std::vector<std::uint8_t> m_map;
    std::vector<wxtyChoice*> m_choices;  // index n: the choice of CC n

    wxDECLARE_DYNAMIC_CLASS(MidiMapEditor);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel {

class Progress;

// While one lives, an editor made on the GUI thread reads its map under
// `progress` (the caller's window, already showing) instead of under the
// busy indicator. GUI thread only.
class MidiMapReadProgress {
public:
    explicit MidiMapReadProgress(Progress& progress);
    ~MidiMapReadProgress();
    MidiMapReadProgress(const MidiMapReadProgress&) = delete;
    MidiMapReadProgress& operator=(const MidiMapReadProgress&) = delete;

private:
    Progress* m_previous;
};

// Lets the main window's "Edit Device MIDI Map" command make this dialog.
// Idempotent.
void registerMidiMapEditor();

}  // namespace orvel
