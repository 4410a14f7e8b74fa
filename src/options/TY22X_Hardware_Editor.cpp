#include "options/TY22X_Hardware_Editor.h"

#include "device/models/TY164_USB.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

namespace {

constexpr int kChannels = 16;

// The static texts' common shape.
wxtyStaticText* staticText(wxWindow* parent, const wxString& label) {
    return new wxtyStaticText(parent, wxID_STATIC, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY22X_Hardware_Editor, wxDialog);

wxBEGIN_EVENT_TABLE(TY22X_Hardware_Editor, wxDialog)
    EVT_CHOICE(TY22X_Hardware_Editor::kChannelChoiceId, TY22X_Hardware_Editor::OnMidiChannelSelected)
        wxEND_EVENT_TABLE()

            TY22X_Hardware_Editor::TY22X_Hardware_Editor() = default;

TY22X_Hardware_Editor::TY22X_Hardware_Editor(wxWindow* parent, wxtyUsbDevice* device, int productId, int portIndex,
                                             int channel, int firmwareVersion, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
    : m_device(device), m_product_id(productId), m_port_index(portIndex), m_firmware_version(firmwareVersion) {
    Create(parent, id, caption, pos, size, style);
    // A channel the hub reported outside the list shows no entry rather
    // than a wrong one.
    orvel::showSetting(*m_midi_channel_choice, channel);
    m_firmware_text->SetLabel(wxString::Format("Firmware Version: %d", m_firmware_version));
}

bool TY22X_Hardware_Editor::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY22X_Hardware_Editor::CreateControls() {
    auto* main = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(main);

    main->Add(staticText(this, _("Hardware Options (Global)")), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto* channelRow = new wxtyBoxSizer(wxHORIZONTAL);
    main->Add(channelRow, 0, wxALL, 2);
    channelRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    channelRow->Add(staticText(this, _("MIDI/Scene Channel")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    wxArrayString channels;
    for (int channel = 1; channel <= kChannels; ++channel) {
        channels.Add(wxGetTranslation(wxString::Format("%d", channel)));
    }
    m_midi_channel_choice = new wxtyChoice(this, kChannelChoiceId, wxDefaultPosition, wxDefaultSize, channels, 0,
                                           wxDefaultValidator, "choice");
    m_midi_channel_choice->SetStringSelection(channels[0]);
    channelRow->Add(m_midi_channel_choice, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
    channelRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);

    auto* firmwareRow = new wxtyBoxSizer(wxHORIZONTAL);
    main->Add(firmwareRow, 0, wxALL, 2);
    firmwareRow->Add(5, 5, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_firmware_text = staticText(this, _("Firmware Version:"));
    firmwareRow->Add(m_firmware_text, 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);

    main->Add(5, 5, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
}

void TY22X_Hardware_Editor::OnMidiChannelSelected(wxCommandEvent& /*event*/) {
    auto* hub = orvel::exactDevice<TY164_USB>(m_device);
    if (hub == nullptr) {
        return;
    }
    const int channel = m_midi_channel_choice->GetSelection();
    if (channel < 0) {
        return;
    }
    // The result is not looked at: no reply comes, and a lost write leaves
    // the list on the new entry.
    const int port = m_port_index;
    const int product = m_product_id;
    orvel::writeOnWorker([&] { hub->setPedalMidiChannel(port, product, channel); });
}
