#include "options/TY247_Hardware_Options.h"

#include "device/models/TY24X_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionRows.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/intl.h>

namespace {

using orvel::OptionRow;
using Field = orvel::family24x::GlobalField;
using Kind = OptionRow::Kind;

constexpr int kTitleId247 = 10015;

// In the order of the rows on screen. Byte n of the block is option n; the
// reverb's ids differ from the other one-knob pedals' (power up is 7, quick
// change 10), and bytes 4 and 11 are no setting of this dialog.
const OptionRow kRows247[] = {
    {Kind::check, 10001, "Preset Mode Enable", {}, Field{0, 0}},
    {Kind::list, 10002, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, Field{1, 1}},
    {Kind::list, 10003, "MIDI Channel", {}, Field{2, 2}},
    {Kind::list,
     10004,
     "Control Input Option",
     {"Orvel Hub/Expression", "Tap Tempo", "Tremolo Bypass/Engage"},
     Field{3, 3},
     false},
    {Kind::check, 10005, "Reverb Trails Mode", {}, Field{5, 5}},
    {Kind::check, 10006, "External Loop Safe Mode", {}, Field{6, 6}},
    {Kind::list, 10007, "Power Up State", {"Bypass", "Engaged"}, Field{7, 7}},
    {Kind::check, 10008, "Kill Dry Mode", {}, Field{8, 8}},
    {Kind::list,
     10009,
     "Default Routing Option",
     {"Auto-Detect (Default)", "Mono In, Stereo Out", "Stereo In, Stereo Out", "Mono In/Out, Dry Through",
      "Stereo In, Sum to Mono Out", "External Loop, Pre-Effect"},
     Field{9, 9}},
    {Kind::check, 10010, "Quick Change to Preset Mode", {}, Field{10, 10}},
};

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY247_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY247_Hardware_Options, wxDialog)
    EVT_CHECKBOX(10001, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10002, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10003, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10004, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10005, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10006, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10007, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10008, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10009, TY247_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10010, TY247_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY247_Hardware_Options::TY247_Hardware_Options() = default;

TY247_Hardware_Options::TY247_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, pos, size, style);
    m_device = device;
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    ReadOptions();
}

bool TY247_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                    long style) {
    return orvel::createOptionsDialog(*this, parent, id, _("TY247 Yelvin Hardware Options"), pos, size, style,
                                      [this] { CreateControls(); });
}

void TY247_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId247, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "m_title");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_rows = orvel::addOptionRows(*this, *top, kRows247, orvel::OptionRowShape{130, 150});
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_title->Bind(wxEVT_LEFT_DOWN, &TY247_Hardware_Options::OnTitleLeftDown, this);
}

void TY247_Hardware_Options::ReadOptions() {
    auto* pedal = orvel::exactDevice<TY24X_USB>(m_device);
    if (pedal == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> block =
        orvel::readOnWorker([pedal] { return pedal->readGlobals(kSettingsLength); });
    if (block.size() < kSettingsLength) {
        return;  // an empty read is no block of zeros
    }
    orvel::showOptionRows(kRows247, m_rows, block, orvel::FocusedList::keep);
}

void TY247_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY24X_USB>(m_device)) {
        orvel::writeOnWorker([&] { pedal->setGlobal(option, value); });
    }
}

void TY247_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    if (const auto change = orvel::optionChange(kRows247, event)) {
        SendOption(change->first, change->second);
    }
}

// The press is consumed: it asks for a read and nothing else.
void TY247_Hardware_Options::OnTitleLeftDown(wxMouseEvent& /*event*/) { ReadOptions(); }

namespace orvel {

void registerTY247HardwareOptions() {
    registerHardwareOptionsFactory("TY247_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY247_Hardware_Options(creation.parent, creation.device, creation.id, creation.position,
                                          creation.size, creation.style);
    });
}

}  // namespace orvel
