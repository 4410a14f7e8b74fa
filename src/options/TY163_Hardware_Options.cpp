/*
 * Shows the five global settings of a model-163 device and sends them back whenever one is
 * changed. Construction makes the controls, stores the device and then calls LoadSettings, which
 * reads a seven-byte block on a worker and fills the controls or disables them. From then on the
 * controls are the only copy of the settings: a change event leads to OnOptionChanged, which
 * gathers the five values on the GUI thread and hands them to a worker for one send. m_loaded
 * joins the two halves, since nothing is sent until a read has brought a complete block.
 */
#include "options/TY163_Hardware_Options.h"

#include "base/ByteFields.h"
#include "device/models/TY163_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kChoiceWidth163 = 150;
// Upper limit of both calibration spins and starting value of the maximum. Stored little-endian it
// is the bytes FF 03.
constexpr int kCalibrationTop = 1023;

// The settings block.
constexpr std::size_t kBlockLength = 7;
constexpr std::size_t kCalibrationMinAt = 0;  // little-endian
constexpr std::size_t kCalibrationMaxAt = 2;  // little-endian
constexpr std::size_t kChannelByte = 4;       // channel - 1
constexpr std::size_t kMuteRestartByte = 5;
constexpr std::size_t kMidiMergeByte = 6;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY163_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY163_Hardware_Options, wxDialog)
    EVT_COMMAND(TY163_Hardware_Options::kCalibrationMinId, wxEVT_SPINCTRL, TY163_Hardware_Options::OnOptionChanged)
    EVT_COMMAND(TY163_Hardware_Options::kCalibrationMaxId, wxEVT_SPINCTRL, TY163_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(TY163_Hardware_Options::kChannelId, TY163_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(TY163_Hardware_Options::kMuteRestartId, TY163_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(TY163_Hardware_Options::kMidiMergeId, TY163_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY163_Hardware_Options::TY163_Hardware_Options() = default;

TY163_Hardware_Options::TY163_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    // Create fills the control pointers that LoadSettings dereferences, and LoadSettings also
    // tests the device, so the load has to come last.
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    LoadSettings();
}

bool TY163_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY163_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    // The dialog owns this sizer and, through it, the rows added below, so nothing here is deleted
    // by hand.
    SetSizer(top);

    m_title = new wxtyStaticText(this, wxID_STATIC, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // A line: a spacer, then what the setting shows.
    const auto line = [&] {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, 0, 0);
        row->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return row;
    };
    // The label above its control, in a column the control is added to. The
    // label is made first: the windows' order is the order in which a screen
    // reader reads them, so each label comes before the value it names.
    const auto labelled = [&](const char* caption) {
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        line()->Add(column, 0, 0, 0);
        column->Add(new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize,
                                       0, "staticText"),
                    0, wxTOP | wxRIGHT, 5);
        return column;
    };
    // Makes a labelled spin from 0 to kCalibrationTop. The starting value is given both as text
    // and as a number, so the two agree.
    const auto spin = [&](int id, const char* caption, int initial) {
        wxtyBoxSizer* column = labelled(caption);
        auto* control = new wxtySpinCtrl(this, id, wxString::Format("%d", initial), wxDefaultPosition, wxDefaultSize,
                                         wxSP_ARROW_KEYS, 0, kCalibrationTop, initial, "wxSpinCtrlDouble");
        column->Add(control, 0, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxBOTTOM, 5);
        return control;
    };
    const auto check = [&](int id, const char* caption) {
        auto* box = new wxCheckBox(this, id, wxGetTranslation(caption), wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "check");
        box->SetValue(false);
        line()->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return box;
    };

    // From here on the calls run in screen order, since each appends its row to the top sizer.
    m_calibrationMin = spin(kCalibrationMinId, "Expression Cal Min.", 0);
    m_calibrationMax = spin(kCalibrationMaxId, "Expression Cal Max.", kCalibrationTop);

    wxArrayString channels;
    for (const wxString& channel : orvel::midiChannelItems()) {
        channels.Add(wxGetTranslation(channel));
    }
    wxtyBoxSizer* channelColumn = labelled("MIDI Input Channel");
    m_midiChannel = new wxtyChoice(this, kChannelId, wxDefaultPosition, wxSize(kChoiceWidth163, -1), channels, 0,
                                   wxDefaultValidator, "choice");
    // Naming wxChoice runs the toolkit's own SetSelection even if wxtyChoice overrides it.
    m_midiChannel->wxChoice::SetSelection(0);  // "1"
    channelColumn->Add(m_midiChannel, 0, wxALL, 2);

    m_muteRestart = check(kMuteRestartId, "Enable Mute Restart Mode");
    m_midiMerge = check(kMidiMergeId, "Enable MIDI Merge");

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// With no device, or one of another class, this returns before touching the controls or m_loaded.
// OnOptionChanged drops changes by the same class test.
void TY163_Hardware_Options::LoadSettings() {
    auto* pedal = orvel::exactDevice<TY163_USB>(m_device);
    if (pedal == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> block = orvel::readOnWorker([pedal] { return pedal->readGlobals(); });
    // A longer block is accepted and its extra bytes ignored. A short or empty one counts as a
    // failed read, which keeps the indexing below inside the block.
    m_loaded = block.size() >= kBlockLength;
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_calibrationMin, m_calibrationMax, m_midiChannel,
                                                              m_muteRestart, m_midiMerge}) {
        // This works both ways: a later load that succeeds enables controls that an earlier
        // failure had disabled.
        control->Enable(m_loaded);
    }
    if (!m_loaded) {
        return;
    }
    // None of these raises a change event, so showing sends nothing back; the
    // block itself is not kept.
    orvel::showSpinValue(*m_calibrationMin, orvel::getLe16(block, kCalibrationMinAt));
    // The bytes FF 03 at offsets 2 and 3 give 0x03FF, or 1023. A larger word is shown clamped, and
    // the clamped value is what the next change sends.
    orvel::showSpinValue(*m_calibrationMax, orvel::getLe16(block, kCalibrationMaxAt));
    // A channel byte beyond 0-15 shows no selection.
    orvel::showSetting(*m_midiChannel, block[kChannelByte]);
    // Any non-zero byte shows as checked, but a checked box is sent as 1, so a byte of 2 goes back
    // as 1.
    m_muteRestart->SetValue(block[kMuteRestartByte] != 0);
    m_midiMerge->SetValue(block[kMidiMergeByte] != 0);
}

// Serves all five controls and ignores which one raised the event, because the device call takes
// the whole set.
void TY163_Hardware_Options::OnOptionChanged(wxCommandEvent& /*event*/) {
    auto* pedal = orvel::exactDevice<TY163_USB>(m_device);
    if (pedal == nullptr || !m_loaded) {
        return;
    }
    // With no channel shown the device call takes channel 0 as channel 1. A
    // failed send is not detected; the controls keep the user's values.
    const int minimum = m_calibrationMin->GetValue();
    const int maximum = m_calibrationMax->GetValue();
    // The list counts from 0 and the device call from 1: a channel byte of 4 selects entry 4,
    // which reads "5", and 5 is sent.
    const int channel = m_midiChannel->GetSelection() + 1;
    const int muteRestart = m_muteRestart->GetValue() ? 1 : 0;
    const int midiMerge = m_midiMerge->GetValue() ? 1 : 0;
    // Capturing these locals by reference works because writeOnWorker returns only when the
    // exchange is done. The controls are read above and not in the lambda, since windows belong to
    // the GUI thread.
    orvel::writeOnWorker([&] { pedal->sendHardwareOptions(minimum, maximum, channel, muteRestart, midiMerge); });
}

namespace orvel {

// The constructor loads the settings, so the factory returns only after the device has been read.
// The device is passed on untested; the dialog's own methods check its class.
void registerTY163HardwareOptions() {
    registerHardwareOptionsFactory("TY163_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY163_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
