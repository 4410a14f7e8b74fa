/*
 * Drives fourteen controls from the table kRows260, which says for each row how to draw it, which
 * option number to send and which byte and bits to show. The constructor creates the controls,
 * then LoadSettings reads the block, enables the rows that the firmware supports, caches the bytes
 * and shows them. A user's change takes a separate path: OnOptionChanged finds the row by control
 * id and SendOption writes that one setting. Table, m_controls and screen order share one index,
 * so they have to change together.
 */
#include "options/TY260_Hardware_Options.h"

#include "device/models/TY260_USB.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// A channels row is a list whose items come from a helper and not from the table. Code that tests
// for check treats the other two kinds alike.
enum class Kind260 { list, channels, check };

// Shared by both footswitch rows. Copying an initializer_list does not copy its items, so the rows
// point into this one and it has to stay at namespace scope.
constexpr std::initializer_list<const char*> kFootswitchFunctions = {
    "Increment Preset", "Decrement Preset", "Tap Tempo", "Hold - Momentary", "Hold - Latching"};

// The option number and the byte are separate because they drift apart. Options 0 to 8 use the
// byte of the same number, option 9 shares byte 8, and from there on the byte is one lower: option
// 10 is shown from byte 9, option 13 from byte 12. Control ids are 10900 plus the option.
struct Row260 {
    int id;
    Kind260 kind;
    const char* caption;
    std::initializer_list<const char*> items;  // lists only
    int option;                                // what SendOption sends for it
    std::size_t byte;                          // its settings-block byte
    std::uint8_t mask;                         // a box is on when any of these bits is set
    int enabledFrom;                           // firmware in hundredths; 0: always enabled
};

// In the order of the rows on screen; the dialog keeps its controls in the
// same order. Byte 8 carries two settings: kill dry in bit 0, the alternate
// mix knob shape in bits 1 and 2 (the pedal may report either).
const Row260 kRows260[] = {
    {10900, Kind260::list, "Hardware Bypass Mode", {"True Bypass (Relay)", "Active Analog (Buffered)"}, 0, 0, 0xFF, 0},
    {10901, Kind260::channels, "MIDI Channel", {}, 1, 1, 0xFF, 0},
    {10902, Kind260::check, "Use Control Input for External Switch", {}, 2, 2, 0xFF, 0},
    {10903, Kind260::check, "Preset Extension Mode", {}, 3, 3, 0xFF, 0},
    {10904, Kind260::check, "Delay Trails Mode", {}, 4, 4, 0xFF, 0},
    {10905, Kind260::check, "Keep Delay Time Constant with New Preset", {}, 5, 5, 0xFF, 0},
    {10906, Kind260::check, "Maintain Input Filter on Bypass (Requires Trails)", {}, 6, 6, 0xFF, 0},
    {10907, Kind260::check, "External Loop \"Safe\" Mode (Prevents Feedback)", {}, 7, 7, 0xFF, 0},
    {10908, Kind260::check, "Kill Dry Mode", {}, 8, 8, 0x01, 0},
    {10909, Kind260::check, "Use Alternate Mix Knob Shape", {}, 9, 8, 0x06, 114},
    {10910, Kind260::list, "Ext. Footswitch 1 Function", kFootswitchFunctions, 10, 9, 0xFF, 117},
    {10911, Kind260::list, "Ext. Footswitch 2 Function", kFootswitchFunctions, 11, 10, 0xFF, 117},
    {10912, Kind260::list, "Power Up State", {"Bypassed", "Engaged"}, 12, 11, 0xFF, 122},
    {10913, Kind260::check, "Use Feedback Max Setting for Hold Function", {}, 13, 12, 0xFF, 124},
};
// m_controls is indexed by row number. An extra row would write past its end, and a missing one
// would leave a null pointer.
static_assert(std::size(kRows260) == TY260_Hardware_Options::kControlCount);

// Used for captions and lists alike.
constexpr int kListWidth260 = 150;

// The channels row has an empty item list in the table, so it has to be caught here or its list
// would have no entries.
wxArrayString listItems260(const Row260& row) {
    return row.kind == Kind260::channels ? orvel::midiChannelItems() : orvel::settingItems(row.items);
}

}  // namespace

// A new row also needs a line in the event table below, with EVT_CHECKBOX or EVT_CHOICE to suit
// its kind; without it a change of that control never reaches OnOptionChanged and is not sent.
wxIMPLEMENT_DYNAMIC_CLASS(TY260_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY260_Hardware_Options, wxDialog)
    EVT_CHOICE(10900, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10901, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10902, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10903, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10904, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10905, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10906, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10907, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10908, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10909, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10910, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10911, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(10912, TY260_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(10913, TY260_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY260_Hardware_Options::TY260_Hardware_Options() = default;

// The order matters: LoadSettings needs m_device set and writes into the controls that Create
// makes. The title can take its larger font only once it exists.
TY260_Hardware_Options::TY260_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    m_device = device;
    Create(parent, id, caption, pos, size, style);
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    LoadSettings();
}

bool TY260_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY260_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    // The title only names the dialog: a click on it reads nothing.
    m_title = new wxtyStaticText(this, wxID_STATIC, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Only list rows add a caption here, since a check box carries its own text.
    std::vector<wxWindow*> captions;
    for (std::size_t i = 0; i < std::size(kRows260); ++i) {
        const Row260& spec = kRows260[i];
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row, 0, 0, 0);
        row->Add(5, 5);
        wxControl* control = nullptr;
        if (spec.kind == Kind260::check) {
            auto* check = new wxCheckBox(this, spec.id, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
            check->SetValue(false);
            row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            control = check;
        } else {
            auto* label = new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(spec.caption), wxDefaultPosition,
                                             wxSize(kListWidth260, -1), 0, "staticText");
            captions.push_back(label);
            row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
            // No item is selected until the pedal's settings are read.
            auto* choice = new wxtyChoice(this, spec.id, wxDefaultPosition, wxSize(kListWidth260, -1),
                                          listItems260(spec), 0, wxDefaultValidator, "choice");
            row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
            row->Add(5, 5);
            control = choice;
        }
        // Rows with a firmware limit start disabled and stay so if no matching device is found,
        // because only LoadSettings leads to enabling them.
        if (spec.enabledFrom != 0) {
            control->Disable();
        }
        // Stored at the row's own index, which enableFirmwareControls and showSettings rely on.
        m_controls[i] = control;
    }

    // Runs after the loop because it needs the complete set of captions.
    orvel::alignCaptionColumn(captions, kListWidth260);

    top->Add(5, 5);
}

// Can be called again later: enabling is repeated harmlessly, and a complete block replaces the
// cached one. The cache changes only after the length check, so it never holds part of a block.
void TY260_Hardware_Options::LoadSettings() {
    auto* pedal = orvel::exactDevice<TY260_USB>(m_device);
    if (pedal == nullptr) {
        return;
    }
    const std::vector<std::uint8_t> block =
        orvel::readOnWorker([pedal] { return pedal->readGlobals(static_cast<int>(kSettingsLength)); });
    // The firmware number, not the block, decides what is enabled, so a
    // failed read enables the same controls.
    enableFirmwareControls(orvel::firmwareHundredths(pedal->m_firmwareVersion.load()));
    if (block.size() < kSettingsLength) {
        return;  // an empty read is no block of zeros
    }
    // Copies exactly the cache's size, so surplus bytes of a longer block are ignored.
    std::copy_n(block.begin(), kSettingsLength, m_settings.begin());
    showSettings();
}

void TY260_Hardware_Options::enableFirmwareControls(int firmwareHundredths) {
    // Only ever enables: a control once enabled stays so.
    for (std::size_t i = 0; i < std::size(kRows260); ++i) {
        // With firmware number 117, the rows that need 114 and 117 are enabled, which are the mix
        // knob shape and both footswitch lists; those that need 122 and 124 stay disabled.
        if (kRows260[i].enabledFrom != 0 && firmwareHundredths >= kRows260[i].enabledFrom) {
            m_controls[i]->Enable();
        }
    }
}

void TY260_Hardware_Options::showSettings() {
    // Disabled controls show their values too. Setting them raises no event,
    // so showing sends nothing back.
    for (std::size_t i = 0; i < std::size(kRows260); ++i) {
        const Row260& row = kRows260[i];
        const std::uint8_t value = m_settings[row.byte];
        // The mask separates settings that share a byte. If byte 8 is 0x05, kill dry gives 0x05 &
        // 0x01 = 0x01 and the mix knob shape gives 0x05 & 0x06 = 0x04, so both boxes are ticked;
        // with 0x01 only kill dry is. The casts below rely on CreateControls having chosen the
        // control type by the same kind.
        if (row.kind == Kind260::check) {
            static_cast<wxCheckBox*>(m_controls[i])->SetValue((value & row.mask) != 0);
        } else {
            // A list takes the whole byte; the mask is not applied to it.
            orvel::showSetting(*static_cast<wxChoice*>(m_controls[i]), value);
        }
    }
}

// Expects the option number from the table, not a control id or a byte position. m_settings is
// left alone, so it holds the last complete read and not the changes made since.
void TY260_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY260_USB>(m_device)) {
        orvel::writeOnWorker([&] { pedal->setGlobal(option, value); });
    }
}

void TY260_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    for (const Row260& row : kRows260) {
        if (row.id == event.GetId()) {
            // A box sends 1 or 0 and a list sends the index of its item. Ticking 10909 sends
            // option 9 with value 1, although the setting is shown from bits 1 and 2 of byte 8;
            // choosing "Tap Tempo" in 10911 sends option 11 with value 2. An id that is not in the
            // table sends nothing.
            SendOption(row.option, row.kind == Kind260::check ? (event.IsChecked() ? 1 : 0) : event.GetSelection());
            return;
        }
    }
}

namespace orvel {

void registerTY260HardwareOptions() {
    // The factory uses the full constructor, so a dialog made through the registry has already
    // tried to read its device when it is returned.
    registerHardwareOptionsFactory("TY260_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY260_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
