/*
 * Fills the controls from one MIDI message and writes changes back to it as they happen. The type,
 * channel and data handlers store their values at once, while the System Exclusive text is parsed
 * and stored only when OK is pressed. The numeric type links everything: it is the index in the
 * choice list, the index in the table of used controls and the value kept in the message. Without
 * a message the controls still work, but nothing is stored.
 */
#include "midi/ui/Macro_Editor.h"

#include "base/Prompts.h"
#include "midi/MacroText.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

wxIMPLEMENT_DYNAMIC_CLASS(Macro_Editor, wxDialog);

namespace {

constexpr int kTypeId = 10001;
constexpr int kChannelId = 10002;
// Both data values carry this id: a change of either runs both data
// handlers, and each reads its own control.
constexpr int kDataId = 10003;
// Not in the event table: typing in the text raises no handler here, and the text is read when OK
// is pressed.
constexpr int kSysExId = 10005;
constexpr int kOkId = 10006;
constexpr int kCancelId = 10007;

constexpr const char* kSysExExample = "F0, 00, 01, 6C, F7";
constexpr const char* kSysExErrorCaption = "SysEx Entry Error";
constexpr const char* kFormattingError =
    "Sysex Entry Error.  Please check formatting.  MIDI data bytes should be entered in Hexadecimal format and "
    "separated by commas";
constexpr const char* kFramingError =
    "Sysex Entry Error.  Sysex Messages need to begin with data value F0 and end with value F7";

// Which controls each message type uses: channel, data 1, data 2, SysEx text.
struct TypeUse {
    bool channel, data1, data2, sysex;
};
// Indexed by the message type, which is also the selection index of the choice list, so the rows
// must keep the order of the names added in CreateControls. Choosing "Song Position" gives index
// 9, whose row turns the channel off and both data values on.
constexpr std::array<TypeUse, 11> kTypeUse{{
    {true, true, true, false},     // Continuous Controller
    {true, true, false, false},    // Program Change
    {true, true, true, false},     // Note ON
    {true, true, true, false},     // Note OFF
    {true, true, true, false},     // Pitch Bend
    {false, false, false, true},   // System Exclusive
    {false, false, false, false},  // Start
    {false, false, false, false},  // Stop
    {false, false, false, false},  // Continue
    {false, true, true, false},    // Song Position
    {false, true, false, false},   // Song Select
}};

// Puts the separator before each byte but the first, so none trails: 240, 0, 247 becomes "F0, 00,
// F7". No bytes give an empty text.
wxString hexBytes(const std::vector<std::uint8_t>& bytes) {
    wxString text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ", ";
        }
        text += wxString::Format("%02X", byte);
    }
    return text;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Macro_Editor, wxDialog)
    EVT_CHOICE(kTypeId, Macro_Editor::OnTypeSelected)
    EVT_SPINCTRL(kChannelId, Macro_Editor::OnChannelChanged)
    EVT_SPINCTRL(kDataId, Macro_Editor::OnData1Changed)
    EVT_SPINCTRL(kDataId, Macro_Editor::OnData2Changed)
    EVT_BUTTON(kOkId, Macro_Editor::OnOkClicked)
    EVT_BUTTON(kCancelId, Macro_Editor::OnCancelClicked)
wxEND_EVENT_TABLE()
    // clang-format on

    Macro_Editor::Macro_Editor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

Macro_Editor::Macro_Editor(orvel::midi::MidiMacroMessage* message, wxWindow* parent, wxWindowID id,
                           const wxString& caption, const wxPoint& pos, const wxSize& size, long style) {
    // The controls are made here, so this comes before any of the values below can be set.
    Create(parent, id, caption, pos, size, style);
    m_message = message;
    if (m_message == nullptr) {
        return;
    }
    if (m_message->data.size() < 2) {
        m_message->data.resize(2, 0);
    }
    m_type->SetSelection(m_message->type);
    // These defaults go into the message itself as soon as the dialog opens. If the user then
    // switches to a channel type, editing starts from channel 1 with data values 0 and 64.
    // ChangeValue sets the text without raising a text event.
    if (m_message->type == orvel::midi::kSystemExclusive) {
        m_message->channel = 0;
        m_message->data[0] = 0;
        m_message->data[1] = 64;
        m_sysex->ChangeValue(hexBytes(m_message->sysex));
    }
    // The message counts channels from 0 and the control from 1: a stored 0 shows as 1, a stored
    // 15 as 16.
    m_channel->SetValue(m_message->channel + 1);
    m_data1->SetValue(m_message->data[0]);
    m_data2->SetValue(m_message->data[1]);
    ShowType(m_message->type);
}

bool Macro_Editor::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style) {
    // The handlers skip their events, which lets command events climb to parent windows; this
    // style stops them at the dialog.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    if (GetSizer() != nullptr) {
        // Fits the dialog to its controls and makes that its minimum size. Centring comes
        // afterwards so that it uses the final size.
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

// The dialog owns the controls as their parent window and the outer sizer owns the nested ones, so
// nothing made here is deleted by hand.
void Macro_Editor::CreateControls() {
    SetBackgroundColour(wxColour(236, 233, 216));
    // The background stays light in the dark appearance too: the labels keep
    // dark text on it, or they would vanish.
    const auto label = [this](const wxString& text) {
        auto* shown = new wxStaticText(this, wxID_STATIC, text);
        shown->SetForegroundColour(*wxBLACK);
        return shown;
    };
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(typeRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    typeRow->Add(label("MIDI Message Type"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString types;
    for (const char* type : {"Continuous Controller", "Program Change", "Note ON", "Note OFF", "Pitch Bend",
                             "System Exclusive", "Start", "Stop", "Continue", "Song Position", "Song Select"}) {
        types.Add(type);
    }
    m_type = new wxChoice(this, kTypeId, wxDefaultPosition, wxSize(190, -1), types);
    typeRow->Add(m_type, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* values = new wxBoxSizer(wxVERTICAL);
    top->Add(values, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    const auto addValue = [&](const char* text, int id, int minimum, int maximum, int initial) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        values->Add(row, 0, wxALIGN_RIGHT | wxALL, 0);
        row->Add(label(text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* spin = new wxSpinCtrl(this, id, wxString::Format("%d", initial), wxDefaultPosition, wxDefaultSize,
                                    wxSP_ARROW_KEYS, minimum, maximum, initial);
        row->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        return spin;
    };
    // The ranges keep the handlers' casts to a byte lossless: the channel is stored as 0 to 15,
    // the data values as 0 to 127.
    m_channel = addValue("MIDI Channel", kChannelId, 1, 16, 1);
    m_data1 = addValue("Data Value 1", kDataId, 0, 127, 0);
    m_data2 = addValue("Data Value 2", kDataId, 0, 127, 0);

    top->Add(label("SysEx Data (enter comma delimited)"), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The example stays as the text unless a System Exclusive message is loaded, so it is what OK
    // parses if the user switches to that type without typing.
    m_sysex = new wxTextCtrl(this, kSysExId, kSysExExample, wxDefaultPosition, wxSize(190, 100), wxTE_MULTILINE);
    top->Add(m_sysex, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    m_ok = new wxButton(this, kOkId, "OK");
    buttons->Add(m_ok, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_cancel = new wxButton(this, kCancelId, "Cancel");
    buttons->Add(m_cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void Macro_Editor::ShowType(int type) {
    // An empty selection arrives as wxNOT_FOUND, which is -1; the controls then keep their present
    // state.
    if (type < 0 || static_cast<std::size_t>(type) >= kTypeUse.size()) {
        return;
    }
    const TypeUse& use = kTypeUse[static_cast<std::size_t>(type)];
    m_channel->Enable(use.channel);
    m_data1->Enable(use.data1);
    m_data2->Enable(use.data2);
    m_sysex->Enable(use.sysex);
}

void Macro_Editor::OnTypeSelected(wxCommandEvent& event) {
    event.Skip();
    const int type = m_type->GetSelection();
    if (m_message != nullptr && type != wxNOT_FOUND) {
        // Data, channel and SysEx bytes stay as they are.
        m_message->type = type;
    }
    ShowType(type);
}

void Macro_Editor::OnChannelChanged(wxSpinEvent& event) {
    event.Skip();
    if (m_message != nullptr) {
        m_message->channel = static_cast<std::uint8_t>(m_channel->GetValue() - 1);
    }
}

// Skipping matters here: the event table stops at the first handler that does not skip, so without
// it OnData2Changed would not run for the shared id. When the other control changed, this one just
// stores its present value again.
void Macro_Editor::OnData1Changed(wxSpinEvent& event) {
    event.Skip();
    if (m_message != nullptr && !m_message->data.empty()) {
        m_message->data[0] = static_cast<std::uint8_t>(m_data1->GetValue());
    }
}

void Macro_Editor::OnData2Changed(wxSpinEvent& event) {
    event.Skip();
    if (m_message != nullptr && m_message->data.size() >= 2) {
        m_message->data[1] = static_cast<std::uint8_t>(m_data2->GetValue());
    }
}

std::vector<std::uint8_t> Macro_Editor::parseSysExText() {
    const orvel::midi::SysExText parsed = orvel::midi::parseSysExText(m_sysex->GetValue().utf8_string());
    switch (parsed.error) {
        case orvel::midi::SysExTextError::formatting:
            orvel::prompter().message(kFormattingError, kSysExErrorCaption, wxOK | wxCENTRE);
            break;
        case orvel::midi::SysExTextError::framing:
            orvel::prompter().message(kFramingError, kSysExErrorCaption, wxOK | wxCENTRE);
            break;
        case orvel::midi::SysExTextError::none:
            break;
    }
    // AcceptMessage tells failure only by an empty result, so an error must not come with bytes.
    return parsed.bytes;
}

bool Macro_Editor::AcceptMessage() {
    // For other types the handlers have already stored everything, so there is nothing left to
    // check.
    if (m_message == nullptr || m_message->type != orvel::midi::kSystemExclusive) {
        return true;
    }
    std::vector<std::uint8_t> bytes = parseSysExText();
    if (bytes.empty()) {
        return false;
    }
    // Replaced only after a successful parse; a rejected text leaves the earlier bytes in the
    // message.
    m_message->sysex = std::move(bytes);
    return true;
}

void Macro_Editor::OnOkClicked(wxCommandEvent& event) {
    event.Skip();
    // The button has its own id instead of wxID_OK. With wxID_OK the skipped event would reach
    // wxDialog's own button handling, which could close the dialog even after a rejected text.
    if (AcceptMessage()) {
        EndModal(wxID_OK);
    }
}

void Macro_Editor::OnCancelClicked(wxCommandEvent& event) {
    event.Skip();
    // Nothing is restored: edits already stored stay in the message, and only the return code
    // tells the caller to drop them.
    EndModal(wxID_CANCEL);
}
