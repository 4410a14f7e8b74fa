/*
 * Builds the dialog from one table, kRows24X, which serves both directions: showOptionRows puts
 * the block read from the pedal into the controls, and optionChange turns a control's event back
 * into an option number and a value. Construction makes the window and its controls first and
 * reads the pedal last, because the read fills controls that must already exist. After that a
 * user's change runs from the event table through OnOptionChanged to SendOption. Reading and
 * sending both go through a worker helper and do nothing unless exactDevice accepts the device.
 */
#include "options/TY24X_Hardware_Options.h"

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

// Both ids are named because the row table, the event table and a FindWindow call have to agree on
// them.
constexpr int kExternalInputId = 10923;
constexpr int kPowerUpId = 10925;

// Byte n of the block is option n.
const OptionRow kRows24X[] = {
    {Kind::check, 10920, "Preset Mode Enable", {}, Field{0, 0}},
    {Kind::list, 10921, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, Field{1, 1}},
    {Kind::list, 10922, "MIDI Channel", {}, Field{2, 2}},
    {Kind::check, kExternalInputId, "Enable External Tap Tempo", {}, Field{3, 3}},
    {Kind::check, 10924, "Quick Change to Preset Mode", {}, Field{4, 4}},
    {Kind::list, kPowerUpId, "Power Up State", {"Bypass", "Engaged"}, Field{5, 5}},
};

// The overdrive, fuzz and bass distortion take a footswitch, not a tap, at
// the same input and option.
bool takesExternalSwitch(int model) { return model >= 244 && model <= 246; }

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY24X_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY24X_Hardware_Options, wxDialog)
    EVT_CHECKBOX(10920, TY24X_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10921, TY24X_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10922, TY24X_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(kExternalInputId, TY24X_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10924, TY24X_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(kPowerUpId, TY24X_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY24X_Hardware_Options::TY24X_Hardware_Options() = default;

TY24X_Hardware_Options::TY24X_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style)
    : m_device(device) {
    Create(parent, id, caption, pos, size, style);
    // FindWindow finds the box only after Create has made the controls. Models 244, 245 and 246
    // get the switch label; 243 keeps the tap tempo label from the table. The test looks at the
    // model number, not at the class.
    if (m_device != nullptr && takesExternalSwitch(m_device->m_model.load())) {
        FindWindow(kExternalInputId)->SetLabel(_("Enable External Switch"));
    }
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    ReadOptions();
}

bool TY24X_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY24X_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, wxID_STATIC, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // m_rows is filled from the same table that ReadOptions later passes along with it, so control
    // n belongs to row n.
    m_rows = orvel::addOptionRows(*this, *top, kRows24X,
                                  {.listWidth = 150, .arrangement = orvel::OptionRowArrangement::stacked});
    // The power-up list stands centred under its caption.
    if (wxSizerItem* powerUp = top->GetItem(FindWindow(kPowerUpId), true)) {
        // SetFlag replaces the whole flag word, so the flags set by addOptionRows are merged back
        // in.
        powerUp->SetFlag(powerUp->GetFlag() | wxALIGN_CENTER_HORIZONTAL);
    }
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

void TY24X_Hardware_Options::ReadOptions() {
    auto* pedal = orvel::exactDevice<TY24X_USB>(m_device);
    if (pedal == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> block =
        orvel::readOnWorker([pedal] { return pedal->readGlobals(kSettingsLength); });
    // The last row reads byte 5, so a block shorter than six bytes cannot fill every row and is
    // dropped whole.
    if (block.size() < kSettingsLength) {
        return;  // an empty read is no block of zeros
    }
    orvel::showOptionRows(kRows24X, m_rows, block, orvel::FocusedList::keep);
}

void TY24X_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY24X_USB>(m_device)) {
        // The lambda refers to this call's own variables, so it must have run before SendOption
        // returns.
        orvel::writeOnWorker([&] { pedal->setGlobal(option, value); });
    }
}

void TY24X_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    // An event that matches no row gives an empty result, and nothing is sent.
    if (const auto change = orvel::optionChange(kRows24X, event)) {
        SendOption(change->first, change->second);
    }
}

namespace orvel {

void registerTY24XHardwareOptions() {
    // The name is the key under which the dialog is looked up. The factory returns a plain new
    // dialog, so its lifetime is in the hands of whoever asked for it.
    registerHardwareOptionsFactory("TY24X_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY24X_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
