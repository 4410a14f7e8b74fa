#pragma once
// The engineering flash read-back panel: a developer's window onto a pedal's
// flash and DSP memory. It only raises requests; the frame reads the panel's
// values, talks to the selected device and writes the result into the output
// box. Each button queues its own command event to the parent window (id =
// the panel's window id, int as named with each type), so the handler runs
// after the button's own handling has ended.

#include <wx/event.h>
#include <wx/panel.h>

class wxCheckBox;
class wxtyButton;
class wxtyChoice;
class wxtySpinCtrl;
class wxtyTextCtrl;

// int: 0.
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_READ, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_ERASE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_ERASE_ALL, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_READ_RANGE, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_TEST, wxCommandEvent);
// int: the DSP word width in bytes: 5 or 6 for the program-memory formats,
// 4 for parameter RAM and anything else.
wxDECLARE_EVENT(wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, wxCommandEvent);

class FlashReadBack : public wxPanel {
public:
    // The texts of the "Format" choice, in order.
    static constexpr const char* kFormatParameterRam = "Parameter RAM (4 byte)";
    static constexpr const char* kFormatProgramMemory5 = "Program Memory (5 byte)";
    static constexpr const char* kFormatProgramMemory6 = "Program Memory (6 byte)";

    FlashReadBack(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~FlashReadBack() override;

    // The word width a "Read DSP Address" request carries for a selection of
    // the "Format" choice.
    static int dspWordWidth(int formatSelection);

    // ---- What the frame reads ----
    int GetSector() const;       // "Flash": a 4096-byte sector number
    int GetFirstSector() const;  // the spins after "Read To File"
    int GetLastSector() const;
    int GetDspAddress() const;  // the spin after "Read DSP Address"
    int GetChip() const;
    int GetBytesToRead() const;
    bool SeparateWithCommas() const;
    bool ShowLineNumbers() const;
    bool FormatForProgramMemory() const;
    int GetFormatSelection() const;
    wxtyTextCtrl* GetOutput() const;

    // Builds the controls now. The panel builds them when it is first shown
    // or read: the main window starts with it hidden, and its toolkit
    // controls are the first of their kind in the program, dear to make.
    void EnsureControls() const;

private:
    void buildControls();
    void queueRequest(wxEventType type, int value);

    wxtyButton* m_readButton = nullptr;
    wxtyButton* m_eraseButton = nullptr;
    wxtyButton* m_eraseAllButton = nullptr;
    wxtyButton* m_readRangeButton = nullptr;
    wxtyButton* m_readDspButton = nullptr;
    wxtyButton* m_testButton = nullptr;
    wxtySpinCtrl* m_sector = nullptr;
    wxtySpinCtrl* m_firstSector = nullptr;
    wxtySpinCtrl* m_lastSector = nullptr;
    wxtySpinCtrl* m_dspAddress = nullptr;
    wxtySpinCtrl* m_chip = nullptr;
    wxtySpinCtrl* m_bytesToRead = nullptr;
    wxCheckBox* m_separateWithCommas = nullptr;
    wxCheckBox* m_showLineNumbers = nullptr;
    wxCheckBox* m_programMemory = nullptr;
    wxtyChoice* m_format = nullptr;
    wxtyTextCtrl* m_output = nullptr;
};
