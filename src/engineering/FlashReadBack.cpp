#include "engineering/FlashReadBack.h"

#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>

wxDEFINE_EVENT(wxEVT_FLASH_READBACK_READ, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FLASH_READBACK_ERASE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FLASH_READBACK_ERASE_ALL, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FLASH_READBACK_READ_RANGE, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FLASH_READBACK_TEST, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, wxCommandEvent);

namespace {

// Sector numbers count 4096-byte sectors of a flash of up to 16 MiB.
constexpr double kLastSector = 4095;
constexpr double kLastDspAddress = 0xFFFF;
constexpr double kLastChip = 7;
constexpr double kMostBytes = 65536;

wxtyButton* makeButton(wxWindow* parent, const wxString& label) {
    return new wxtyButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
}

wxtySpinCtrl* makeSpin(wxWindow* parent, double maxValue, double initial) {
    return new wxtySpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(90, -1), wxSP_ARROW_KEYS, 0,
                            maxValue, initial, "spin");
}

wxtyStaticText* makeLabel(wxWindow* parent, const wxString& label) {
    return new wxtyStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "label");
}

}  // namespace

FlashReadBack::FlashReadBack(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style, "FlashReadBack");
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) {
            EnsureControls();
        }
    });
}

void FlashReadBack::EnsureControls() const {
    if (m_output == nullptr) {
        const_cast<FlashReadBack*>(this)->buildControls();
    }
}

void FlashReadBack::buildControls() {
    m_readButton = makeButton(this, "Read");
    m_sector = makeSpin(this, kLastSector, 0);
    m_eraseButton = makeButton(this, "Erase");
    m_eraseAllButton = makeButton(this, "Erase All");
    m_readRangeButton = makeButton(this, "Read To File");
    m_firstSector = makeSpin(this, kLastSector, 0);
    m_lastSector = makeSpin(this, kLastSector, 0);
    m_readDspButton = makeButton(this, "Read DSP Address");
    m_dspAddress = makeSpin(this, kLastDspAddress, 0);
    m_testButton = makeButton(this, "Test");
    m_chip = makeSpin(this, kLastChip, 0);
    m_bytesToRead = makeSpin(this, kMostBytes, 256);
    m_separateWithCommas = new wxCheckBox(this, wxID_ANY, "Separate with Commas");
    m_showLineNumbers = new wxCheckBox(this, wxID_ANY, "Show Line Numbers");
    m_programMemory = new wxCheckBox(this, wxID_ANY, "Format for program memory");
    wxArrayString formats;
    formats.Add(kFormatParameterRam);
    formats.Add(kFormatProgramMemory5);
    formats.Add(kFormatProgramMemory6);
    m_format =
        new wxtyChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, formats, 0, wxDefaultValidator, "choice");
    m_format->SetSelection(0);
    m_output = new wxtyTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_DONTWRAP, wxDefaultValidator, "output");

    auto* sizer = new wxtyBoxSizer(wxVERTICAL);
    auto row = [&](std::initializer_list<wxWindow*> windows) {
        auto* line = new wxtyBoxSizer(wxHORIZONTAL);
        for (wxWindow* window : windows) {
            line->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        }
        sizer->Add(line, 0, wxALL, 3);
    };
    row({m_readButton, makeLabel(this, "Flash"), m_sector});
    row({m_eraseButton, m_eraseAllButton});
    row({m_readRangeButton, m_firstSector, m_lastSector});
    row({m_readDspButton, m_dspAddress});
    row({makeLabel(this, "Format"), m_format});
    row({m_testButton});
    row({makeLabel(this, "Chip"), m_chip});
    row({makeLabel(this, "Bytes To Read"), m_bytesToRead});
    row({m_separateWithCommas});
    row({m_showLineNumbers});
    row({m_programMemory});
    sizer->Add(m_output, 1, wxEXPAND | wxALL, 3);
    SetSizer(sizer);

    m_readButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { queueRequest(wxEVT_FLASH_READBACK_READ, 0); });
    m_eraseButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { queueRequest(wxEVT_FLASH_READBACK_ERASE, 0); });
    m_eraseAllButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { queueRequest(wxEVT_FLASH_READBACK_ERASE_ALL, 0); });
    m_readRangeButton->Bind(wxEVT_BUTTON,
                            [this](wxCommandEvent&) { queueRequest(wxEVT_FLASH_READBACK_READ_RANGE, 0); });
    m_readDspButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        queueRequest(wxEVT_FLASH_READBACK_READ_DSP_ADDRESS, dspWordWidth(GetFormatSelection()));
    });
    m_testButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { queueRequest(wxEVT_FLASH_READBACK_TEST, 0); });
    Layout();
}

FlashReadBack::~FlashReadBack() = default;

int FlashReadBack::dspWordWidth(int formatSelection) {
    switch (formatSelection) {
        case 1:
            return 5;
        case 2:
            return 6;
        default:
            return 4;
    }
}

void FlashReadBack::queueRequest(wxEventType type, int value) {
    wxWindow* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    auto* event = new wxCommandEvent(type, GetId());
    event->SetEventObject(this);
    event->SetInt(value);
    parent->GetEventHandler()->QueueEvent(event);
}

int FlashReadBack::GetSector() const {
    EnsureControls();
    return m_sector->GetValue();
}
int FlashReadBack::GetFirstSector() const {
    EnsureControls();
    return m_firstSector->GetValue();
}
int FlashReadBack::GetLastSector() const {
    EnsureControls();
    return m_lastSector->GetValue();
}
int FlashReadBack::GetDspAddress() const {
    EnsureControls();
    return m_dspAddress->GetValue();
}
int FlashReadBack::GetChip() const {
    EnsureControls();
    return m_chip->GetValue();
}
int FlashReadBack::GetBytesToRead() const {
    EnsureControls();
    return m_bytesToRead->GetValue();
}
bool FlashReadBack::SeparateWithCommas() const {
    EnsureControls();
    return m_separateWithCommas->GetValue();
}
bool FlashReadBack::ShowLineNumbers() const {
    EnsureControls();
    return m_showLineNumbers->GetValue();
}
bool FlashReadBack::FormatForProgramMemory() const {
    EnsureControls();
    return m_programMemory->GetValue();
}
int FlashReadBack::GetFormatSelection() const {
    EnsureControls();
    return m_format->GetSelection();
}

wxtyTextCtrl* FlashReadBack::GetOutput() const {
    EnsureControls();
    return m_output;
}
