/*
 * Edits a controller's settings as one block of its memory, and offers backup and restore of that
 * memory. The table kSettings drives the dialog: CreateControls makes a control for each row,
 * LoadSettings reads the block and shows it row by row, and OnOptionChanged stores the changed
 * control into m_block before WriteSettings sends the whole block. Bytes without a row therefore
 * go back as they were read. A dialog made by class name gets its controls and its device from
 * SetOptionsDevice. No setting is stored or sent until a full block has been read.
 */
#include "options/TY165_Hardware_Options.h"

#include "base/ByteFields.h"
#include "device/models/TY165_USB.h"
#include "documents/GandrelMemoryBackup.h"
#include "editors/kit/ChoiceSelection.h"
#include "options/OptionsSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

namespace {

// A setting's ID is used by its control, its event table entry and its kSettings row, and the
// three must agree: a change whose ID has no row is dropped.
constexpr int kMidiInputId = 10004;
constexpr int kMidiOutputId = 10014;
constexpr int kFavoriteSceneId = 10006;
constexpr int kCalibrationMinId = 10007;
constexpr int kCalibrationMaxId = 10008;
constexpr int kRemoteTapId = 10012;
constexpr int kRemoteTapCcId = 10013;
constexpr int kSwitch1Id = 10001;
constexpr int kSwitch2Id = 10098;
constexpr int kLargeDigitsId = 10009;
constexpr int kHubNamesId = 10010;
constexpr int kFavoriteTapId = 10011;
constexpr int kCreateBackupId = 10003;
constexpr int kLoadBackupId = 10077;

constexpr int kSpinWidth165 = 70;
constexpr int kChoiceWidth165 = 130;
constexpr int kButtonWidth = 108;
// The entries run from "Scene 000" to "Scene 127", so an entry's position is the scene byte, and
// the highest still fits a signed byte.
constexpr int kSceneCount = 128;

// How a setting sits in the block and which control shows it.
enum class Kind165 {
    channel,  // spin 1..16 over a byte 0..15, read as a signed byte
    word,     // spin over a 16-bit little-endian field
    number,   // spin over an unsigned byte
    choice,   // list whose selection is the byte, read as a signed byte
    check     // box, checked for any non-zero byte
};

// An item's position is the byte stored for it, so the items must not be reordered. The same holds
// for the two lists below.
constexpr const char* kSwitch1Functions[] = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                             "Tap Tempo (High Accuracy)"};
constexpr const char* kSwitch2Functions[] = {"Scene/List/Panel Up", "Scene/List/Panel Down", "Mode Select",
                                             "Tap Tempo"};
constexpr const char* kFavoriteTapFunctions[] = {"Favorite", "Tap Tempo"};

// One row of the table. Range and initial value are used for spins only. A choice row with no
// items of its own becomes a list of scenes.
struct Setting {
    int id;
    Kind165 kind;
    std::size_t at;  // offset in the block
    const char* caption;
    int minimum;  // spins
    int maximum;
    int initial;
    std::span<const char* const> items;  // lists; none: the scenes
};

// In the order the rows stand, top to bottom.
const Setting kSettings[] = {
    {kMidiInputId, Kind165::channel, 7, "MIDI Input Channel", 1, 16, 1, {}},
    {kMidiOutputId, Kind165::channel, 8, "MIDI Out Channel (default)", 1, 16, 1, {}},
    {kFavoriteSceneId, Kind165::choice, 9, "Favorite Scene", 0, 0, 0, {}},
    {kCalibrationMinId, Kind165::word, 10, "Expression Calibrate Min", 0, 1023, 0, {}},
    {kCalibrationMaxId, Kind165::word, 12, "Expression Calibrate Max", 0, 1023, 1023, {}},
    {kRemoteTapId, Kind165::check, 17, "Use CC for Remote Tap Tempo", 0, 0, 0, {}},
    {kRemoteTapCcId, Kind165::number, 18, "Remote Tap Tempo CC ", 0, 127, 0, {}},
    {kSwitch1Id, Kind165::choice, 19, "Ext. Switch 1", 0, 0, 0, kSwitch1Functions},
    {kSwitch2Id, Kind165::choice, 20, "Ext. Switch 2", 0, 0, 0, kSwitch2Functions},
    {kLargeDigitsId, Kind165::check, 14, "Use Large LCD Digits", 0, 0, 0, {}},
    {kHubNamesId, Kind165::check, 15, "Get Scene Names from Hub", 0, 0, 0, {}},
    {kFavoriteTapId, Kind165::choice, 16, "Favorite/Tap\nSwitch", 0, 0, 0, kFavoriteTapFunctions},
};
// Control i in m_settingControls belongs to row i here, so the lengths must match; adding a row
// without raising kSettingCount stops the build.
static_assert(std::size(kSettings) == TY165_Hardware_Options::kSettingCount);

// Gives null for an ID without a row. The result points into kSettings itself, which lets
// OnOptionChanged work out the row's index from it.
const Setting* settingFor(int id) {
    const auto* found =
        std::find_if(std::begin(kSettings), std::end(kSettings), [id](const Setting& s) { return s.id == id; });
    return found == std::end(kSettings) ? nullptr : found;
}

// Scene entries are built from their number and not translated; fixed texts go through the
// translation.
wxArrayString listItems165(const Setting& setting) {
    wxArrayString items;
    if (setting.items.empty()) {
        for (int scene = 0; scene < kSceneCount; ++scene) {
            items.Add(wxString::Format("Scene %03d", scene));
        }
        return items;
    }
    for (const char* item : setting.items) {
        items.Add(wxGetTranslation(item));
    }
    return items;
}

// The value a control shows for its bytes, before the control's own range.
int shownValue165(const Setting& setting, std::span<const std::uint8_t> block) {
    // Bytes from 0x80 up turn negative. A channel byte of 0x0F shows as 16, while 0xFF gives -1 +
    // 1 = 0, which the spin clamps to its minimum of 1. For a list, 0xFF gives -1, which is no
    // selection.
    const auto signedByte = static_cast<std::int8_t>(block[setting.at]);
    switch (setting.kind) {
        case Kind165::channel:
            return signedByte + 1;
        case Kind165::word:
            return orvel::getLe16(block, setting.at);
        case Kind165::choice:
            return signedByte;
        case Kind165::number:
        case Kind165::check:
            break;
    }
    // Numbers and boxes take the byte unsigned, so 200 stays 200 and does not become -56.
    return block[setting.at];
}

// The casts rely on CreateControls having made the control from the same row: a spin for channel,
// word and number, a list for choice, a box for check.
void showSetting(wxWindow& control, const Setting& setting, std::span<const std::uint8_t> block) {
    const int value = shownValue165(setting, block);
    switch (setting.kind) {
        case Kind165::channel:
        case Kind165::word:
        case Kind165::number: {
            // Clamping affects only the display. The block keeps its byte, so a channel byte of
            // 0xFF is written back as 0xFF until the user changes that spin.
            orvel::showSpinValue(static_cast<wxSpinCtrl&>(control), value);
            return;
        }
        case Kind165::choice:
            // A byte beyond the items selects nothing; the block keeps it.
            orvel::setCheckedSelection(static_cast<wxChoice&>(control), value);
            return;
        case Kind165::check:
            static_cast<wxCheckBox&>(control).SetValue(value != 0);
            return;
    }
}

// The reverse of shownValue165, touching only this setting's bytes: two for a word, at the offset
// and the one after it, and one for the other kinds.
void storeSetting(const wxWindow& control, const Setting& setting, std::span<std::uint8_t> block) {
    switch (setting.kind) {
        case Kind165::channel:
            // Channel 16 is stored as 15. The spin's minimum of 1 keeps the result from going
            // below 0.
            block[setting.at] = static_cast<std::uint8_t>(static_cast<const wxSpinCtrl&>(control).GetValue() - 1);
            return;
        case Kind165::word:
            // A value of 1023 puts FF at the setting's offset and 03 after it.
            orvel::putLe16(block, setting.at,
                           static_cast<std::uint16_t>(static_cast<const wxSpinCtrl&>(control).GetValue()));
            return;
        case Kind165::number:
            block[setting.at] = static_cast<std::uint8_t>(static_cast<const wxSpinCtrl&>(control).GetValue());
            return;
        case Kind165::choice:
            // Without a selection this is -1, stored as 0xFF, which reads back as no selection.
            block[setting.at] = static_cast<std::uint8_t>(static_cast<const wxChoice&>(control).GetSelection());
            return;
        case Kind165::check:
            // Checked is stored as 1 whatever non-zero byte was read. The old byte survives as
            // long as this box is not touched.
            block[setting.at] = static_cast<const wxCheckBox&>(control).GetValue() ? 1 : 0;
            return;
    }
}

// A label and then its control (made by `make`, so the label comes first in
// the tab order), side by side and vertically centred.
template <class Make>
wxWindow* addLabelledRow(wxWindow* parent, const Setting& setting, wxSizer& rows, Make make) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_STATIC, wxGetTranslation(setting.caption)), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Tab order follows the order of creation, so the control is made only now. Passed in
    // ready-made, it would come before its label.
    wxWindow* control = make();
    row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // The labelled rows end in one column.
    rows.Add(row, 0, wxALIGN_RIGHT);
    return control;
}

wxStaticText* centredLine(wxWindow* parent, const wxString& text, wxSizer& rows) {
    auto* line = new wxStaticText(parent, wxID_STATIC, text);
    rows.Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    return line;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(TY165_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY165_Hardware_Options, wxDialog)
    EVT_COMMAND(kMidiInputId, wxEVT_SPINCTRL, TY165_Hardware_Options::OnOptionChanged)
    EVT_COMMAND(kMidiOutputId, wxEVT_SPINCTRL, TY165_Hardware_Options::OnOptionChanged)
    EVT_COMMAND(kCalibrationMinId, wxEVT_SPINCTRL, TY165_Hardware_Options::OnOptionChanged)
    EVT_COMMAND(kCalibrationMaxId, wxEVT_SPINCTRL, TY165_Hardware_Options::OnOptionChanged)
    EVT_COMMAND(kRemoteTapCcId, wxEVT_SPINCTRL, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(kRemoteTapId, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(kLargeDigitsId, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(kHubNamesId, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(kFavoriteSceneId, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(kSwitch1Id, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(kSwitch2Id, TY165_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(kFavoriteTapId, TY165_Hardware_Options::OnOptionChanged)
    EVT_BUTTON(kCreateBackupId, TY165_Hardware_Options::ExportMemoryBackup)
    EVT_BUTTON(kLoadBackupId, TY165_Hardware_Options::ImportMemoryBackup)
wxEND_EVENT_TABLE()
    // clang-format on

    TY165_Hardware_Options::TY165_Hardware_Options() = default;

// The device is either of the right class or null; with null the setting controls end up disabled.
TY165_Hardware_Options::TY165_Hardware_Options(wxWindow* parent, TY165_USB* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    // The load comes last because it needs both the controls and the device.
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    LoadSettings();
}

bool TY165_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

// Completes a dialog made without a device. On a dialog that has its controls, it only changes the
// device and reads the settings again.
void TY165_Hardware_Options::SetOptionsDevice(wxtyUsbDevice* device) {
    // Made by class name, the window was created through wxDialog::Create
    // alone: its controls are still to come.
    if (m_createBackup == nullptr) {
        // These steps give the dialog what createOptionsDialog gives one made with a device:
        // blocked command events, controls, a fitted size and a centred place.
        SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
        CreateControls();
        // Sizes the dialog to its contents and makes that the minimum, so it must follow
        // CreateControls, which sets the sizer. Centring needs the final size and comes after.
        GetSizer()->SetSizeHints(this);
        Centre(wxBOTH);
    }
    // A device of another class becomes null here, and the load then disables the setting
    // controls.
    m_device = orvel::exactDevice<TY165_USB>(device);
    LoadSettings();
}

void TY165_Hardware_Options::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* rows = new wxBoxSizer(wxVERTICAL);
    top->Add(rows, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Table order is both screen order and the index into m_settingControls, which the later steps
    // use to find a row's control.
    for (std::size_t i = 0; i < std::size(kSettings); ++i) {
        const Setting& setting = kSettings[i];
        wxWindow* control = nullptr;
        switch (setting.kind) {
            case Kind165::channel:
            case Kind165::word:
            case Kind165::number:
                control = addLabelledRow(this, setting, *rows, [&] {
                    auto* spin = new wxSpinCtrl(this, setting.id, wxString(), wxDefaultPosition,
                                                wxSize(kSpinWidth165, -1), wxSP_ARROW_KEYS, setting.minimum,
                                                setting.maximum, setting.initial, "wxSpinCtrl");
                    orvel::fitWidth(*spin, kSpinWidth165);
                    return spin;
                });
                break;
            case Kind165::choice:
                // Nothing is selected until the controller's settings are shown.
                control = addLabelledRow(this, setting, *rows, [&] {
                    return new wxChoice(this, setting.id, wxDefaultPosition, wxSize(kChoiceWidth165, -1),
                                        listItems165(setting), 0, wxDefaultValidator, "choice");
                });
                break;
            case Kind165::check: {
                auto* row = new wxBoxSizer(wxHORIZONTAL);
                row->Add(20, 5);
                control = new wxCheckBox(this, setting.id, wxGetTranslation(setting.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
                row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
                rows->Add(row, 0, wxALIGN_LEFT);
                break;
            }
        }
        m_settingControls[i] = control;

        // The extra lines are tied to a row's ID and not to its index, so they stay with their row
        // if the table is reordered.
        if (setting.id == kRemoteTapId) {
            centredLine(this, _("(Disables MIDI Clock)"), *rows);
            rows->Add(5, 3);
        } else if (setting.id == kSwitch2Id) {
            rows->Add(5, 5);
            centredLine(this, _("Scene Mode only Options"), *rows);
        }
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP, 8);
    // SetOptionsDevice takes a null m_createBackup to mean that the controls are still to be made,
    // so this assignment also marks them as done.
    m_createBackup =
        new wxButton(this, kCreateBackupId, _("Create Backup"), wxDefaultPosition, wxSize(kButtonWidth, -1));
    buttons->Add(m_createBackup, 0, wxALL, 5);
    m_loadBackup = new wxButton(this, kLoadBackupId, _("Load Backup"), wxDefaultPosition, wxSize(kButtonWidth, -1));
    buttons->Add(m_loadBackup, 0, wxALL, 5);
}

void TY165_Hardware_Options::LoadSettings() {
    // A local copy lets the worker's lambda capture the pointer instead of the dialog.
    TY165_USB* const device = m_device;
    // Without a device the block is empty, which then follows the same path as a failed read.
    const std::vector<std::uint8_t> block = device != nullptr ? orvel::readOnWorker([device] {
        return device->readEeprom(kSettingsAddress, static_cast<int>(kBlockLength));
    })
                                                              : std::vector<std::uint8_t>{};
    // The length must match exactly, because the copy below takes the whole vector into m_block
    // with no bound of its own.
    m_loaded = block.size() == kBlockLength;
    if (m_loaded) {
        std::copy(block.begin(), block.end(), m_block.begin());
        for (std::size_t i = 0; i < std::size(kSettings); ++i) {
            showSetting(*m_settingControls[i], kSettings[i], m_block);
        }
    }
    // Without a block there is nothing a change could be written into.
    for (wxWindow* control : m_settingControls) {
        // The backup buttons are not in this array, so they stay enabled after a failed read.
        control->Enable(m_loaded);
    }
}

void TY165_Hardware_Options::WriteSettings() {
    if (!m_loaded || m_device == nullptr) {
        return;
    }
    // Only a save command that could not be sent is reported, and only on
    // standard output: the user sees nothing.
    TY165_USB* const device = m_device;
    // The worker sends this copy and leaves the dialog's m_block alone.
    const std::vector<std::uint8_t> block(m_block.begin(), m_block.end());
    // The block goes out first and the save command last, all in one exchange, so no other step of
    // the dialog comes between them.
    const bool saved = orvel::writeOnWorker([device, &block] {
        device->writeMemory(kSettingsAddress, block);
        device->setOption(1);
        return device->saveSettings();
    });
    // m_block keeps the change even then, so the next change sends it again together with its own.
    if (!saved) {
        std::puts("Hardware options write failed");
        std::fflush(stdout);
    }
}

void TY165_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    // Lets further handlers see the event; as the dialog blocks command events, it does not travel
    // on to the parent.
    event.Skip();
    const Setting* setting = settingFor(event.GetId());
    if (setting == nullptr || !m_loaded) {
        return;
    }
    // The row's distance from the start of the table is its control's index. ID 10014 is the
    // second row, so index 1, and its spin is stored at offset 8.
    const auto index = static_cast<std::size_t>(setting - std::begin(kSettings));
    // This has to precede WriteSettings, which sends m_block and does not look at the controls.
    storeSetting(*m_settingControls[index], *setting, m_block);
    WriteSettings();
}

void TY165_Hardware_Options::ExportMemoryBackup(wxCommandEvent& event) {
    event.Skip();
    // The qualification is needed: inside this method the bare name would find the method itself
    // and not the free function.
    orvel::ExportMemoryBackup(m_device, m_deviceHold);
}

void TY165_Hardware_Options::ImportMemoryBackup(wxCommandEvent& event) {
    event.Skip();
    const orvel::MemoryBackupImport result = orvel::ImportMemoryBackup(m_device, m_deviceHold);
    // The flag is set before the Close below, so it already holds while the dialog is closing.
    if (result.written) {
        m_backupLoaded = true;
    }
    // Once a file was chosen the dialog's settings may no longer be the
    // controller's: it closes, whatever the load came to.
    if (result.fileConfirmed) {
        Close();
    }
}

namespace orvel {

// The class is tested here, because the constructor takes a TY165_USB. For any other device the
// dialog is made with null and its settings stay disabled.
void registerTY165HardwareOptions() {
    registerHardwareOptionsFactory("TY165_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY165_Hardware_Options(creation.parent, exactDevice<TY165_USB>(creation.device), creation.id,
                                          creation.caption, creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
