/*
 * Builds and runs a settings dialog from one table: kRows262 gives each row its control, its
 * option id and the byte that holds it. The constructor creates the controls, reads the settings
 * block from the pedal into m_settings, shows it and only then makes the two calibration bindings.
 * Reading goes from FetchSettings on a worker through the cache to the controls; writing goes from
 * a control's event through OnOptionChanged and SendOption to setGlobal, without touching the
 * cache. m_rows must keep the order of the table, and the calibrations must end before the window
 * does.
 */
#include "options/TY262_Hardware_Options.h"

#include "device/models/TY262_USB.h"
#include "editors/kit/SpinTextCommit.h"
#include "options/HardwareOptionsRegistry.h"
#include "options/OptionsSupport.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/collpane.h>
#include <wx/intl.h>

#include <algorithm>
#include <span>

namespace {

constexpr int kPaneId262 = 10916;
// The event table catches this id range as a whole, so a row with an id outside it would be shown
// but would send nothing. The pane (10916) and the calibration controls (from 10917) lie outside
// it on purpose.
constexpr int kFirstRowId = 10901;
constexpr int kLastRowId = 10915;

// Record offsets of the 16-bit settings (little-endian in the record, sent
// big-endian by setGlobal) and their ids.
constexpr int kExpressionMinimumOption = 11;
constexpr int kExpressionRangeOption = 12;
constexpr int kControlInputMinimumOption = 13;
constexpr int kControlInputRangeOption = 14;
// Each value takes two bytes, so options 11 to 14 fill bytes 11 to 18. From there on a one-byte
// row sits at its option id plus 4: Kill Dry is option 15 at byte 19.
constexpr std::size_t kExpressionMinimumAt262 = 11;
constexpr std::size_t kExpressionRangeAt262 = 13;
constexpr std::size_t kControlInputMinimumAt262 = 15;
constexpr std::size_t kControlInputRangeAt262 = 17;
// The two reading offsets go into the calibration specs as the live offset; ShowSettings does not
// use them.
constexpr std::size_t kControlInputReadingAt262 = 23;
constexpr std::size_t kExpressionReadingAt262 = 27;

// The kind picks the control that CreateControls makes, the cast in ShowSettings and the event
// type OnOptionChanged accepts, so these three must agree.
enum class Kind262 { choice, check };

// An item's position is the value in the settings byte, here and in the lists below: channel "1"
// is byte 0 and "16" is byte 15. Reordering items would change what the pedal is told.
constexpr const char* kMidiChannels262[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                            "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr const char* kSwitchFunctions[] = {"Increment Preset", "Decrement Preset", "Engine Tap Function",
                                            "Toggle Single A/B Mode"};
constexpr const char* kBypassModes[] = {"True Bypass (Relay)", "Active Analog (Buffered)"};
constexpr const char* kPowerUpStates[] = {"Bypass", "Engaged"};
constexpr const char* kDualModes[] = {"Dual Parallel", "Dual Cascade"};
constexpr const char* kRoutings[] = {"Auto Detect - Default",           "Mono In, Stereo Out",
                                     "Stereo In, Stereo Out",           "Mono In, Mono Out, Dry Out 2",
                                     "Stereo In, Wet Sum to Mono",      "Dual Mono (Independent Stereo)",
                                     "Mono In, Independent Stereo Out", "Pre-Processing External Loop"};

// One settings row: a list sends its selection and shows the byte as its
// selection; a check box sends 1 or 0 and is checked for any non-zero byte.
struct Row262 {
    Kind262 kind;
    int id;
    const char* caption;
    std::span<const char* const> items;  // lists only
    // Not always equal to the byte offset: the routing row is option 16 but byte 20.
    int option;
    std::size_t at;  // record byte
};

// The option ids run with the record bytes up to 10; Kill Dry and the rows
// after the routing sit behind the 16-bit calibration values.
const Row262 kRows262[] = {
    {Kind262::choice, 10901, "Hardware Bypass Mode", kBypassModes, 0, 0},
    {Kind262::choice, 10902, "MIDI Channel", kMidiChannels262, 1, 1},
    {Kind262::check, 10903, "Use Control Input for External Switch", {}, 2, 2},
    {Kind262::choice, 10904, "Control Input Sw. Function", kSwitchFunctions, 3, 3},
    {Kind262::check, 10905, "Preset Extension Mode", {}, 4, 4},
    {Kind262::check, 10906, "Reverb Trails Mode", {}, 5, 5},
    {Kind262::check, 10907, "External Loop \"Safe\" Mode (Prevents Feedback)", {}, 6, 6},
    {Kind262::check, 10908, "Kill Dry Mode", {}, 15, 19},
    {Kind262::choice, 10909, "Ext. Footswitch 1 Function", kSwitchFunctions, 7, 7},
    {Kind262::choice, 10910, "Ext. Footswitch 2 Function", kSwitchFunctions, 8, 8},
    {Kind262::choice, 10911, "Power Up State", kPowerUpStates, 9, 9},
    {Kind262::choice, 10912, "Default A+B Mode", kDualModes, 10, 10},
    {Kind262::choice, 10913, "Default I/O Routing Option", kRoutings, 16, 20},
    {Kind262::check, 10914, "Override Preset Routing with Auto Detect", {}, 17, 21},
    {Kind262::check, 10915, "Use Internal Expression In when Hub is Connnected ", {}, 18, 22},
};
// m_rows is a fixed array filled by table index, so a row added here without raising kRowCount
// would be written past its end.
static_assert(std::size(kRows262) == TY262_Hardware_Options::kRowCount);

constexpr int kCaptionWidth262 = 150;
constexpr int kChoiceWidth262 = 150;

// The four control ids are consecutive from firstId: 10917 gives spins 10917 and 10918, the
// calibrate button 10919 and the reset button 10920. Two groups therefore need first ids at least
// 4 apart.
orvel::CalibrationSpec calibrationSpec262(int minimumOption, int rangeOption, int resetMinimum, int resetRange,
                                          std::size_t liveAt, int timerId, int firstId) {
    orvel::CalibrationSpec spec;
    spec.minimumOption = minimumOption;
    spec.rangeOption = rangeOption;
    spec.resetMinimum = resetMinimum;
    spec.resetRange = resetRange;
    spec.liveOffset = liveAt;
    spec.timerId = timerId;
    spec.minimumSpinId = firstId;
    spec.rangeSpinId = firstId + 1;
    spec.indicatorId = wxID_ANY;
    spec.calibrateId = firstId + 2;
    spec.resetId = firstId + 3;
    return spec;
}

const orvel::CalibrationSpec kExpression262 = calibrationSpec262(kExpressionMinimumOption, kExpressionRangeOption, 0,
                                                                 1023, kExpressionReadingAt262, 11098, 10917);
// The reset values differ per input: 410 and 240 here, 0 and 1023 for the expression pedal.
const orvel::CalibrationSpec kControlInput262 = calibrationSpec262(kControlInputMinimumOption, kControlInputRangeOption,
                                                                   410, 240, kControlInputReadingAt262, 11099, 10921);

// Both bytes are promoted to int before the shift, so the result is 0 to 65535 and never negative.
// Bytes 0x9A 0x01 give 154 + 256 = 410. There is no bounds check: at + 1 must lie inside the
// block.
int le16(std::span<const std::uint8_t> block, std::size_t at) { return block[at] | block[at + 1] << 8; }

}  // namespace

// The macro needs the default constructor, since wxWidgets makes the object by class name without
// arguments.
wxIMPLEMENT_DYNAMIC_CLASS(TY262_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY262_Hardware_Options, wxDialog)
    EVT_COMMAND_RANGE(kFirstRowId, kLastRowId, wxEVT_CHOICE, TY262_Hardware_Options::OnOptionChanged)
    EVT_COMMAND_RANGE(kFirstRowId, kLastRowId, wxEVT_CHECKBOX, TY262_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY262_Hardware_Options::TY262_Hardware_Options() = default;

TY262_Hardware_Options::TY262_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    // The controls must exist before the lines below use m_title and LoadSettings fills the rows,
    // and m_device must be set before LoadSettings asks for the pedal.
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    // Enter in a calibration spin commits its text once (the spin's own
    // value event then sends it).
    orvel::SpinTextCommit::attach(*this);
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    // Loading comes before the bindings exist, so the spins already hold the pedal's values when
    // the calibrations take them over.
    LoadSettings();
    Layout();
    // A calibration reads on its own thread and keeps the block to itself.
    const auto read = [this] { return FetchSettings(); };
    // Calibration results take the same path as the rows, including the check of the device's
    // class in SendOption.
    const auto send = [this](int option, int value) { SendOption(option, value); };
    m_controlInputCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kControlInput262, m_controlInputWidgets, read, send);
    m_expressionCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kExpression262, m_expressionWidgets, read, send);
}

TY262_Hardware_Options::~TY262_Hardware_Options() {
    // The timers go first, so no tick reaches a half-destroyed dialog.
    m_expressionCalibration.reset();
    // After Destroy both pointers are already empty and these resets do nothing; they matter for a
    // dialog that is deleted directly.
    m_controlInputCalibration.reset();
}

// From here on the two calibration accessors return null, although wxWidgets may keep the window
// object alive until idle time.
bool TY262_Hardware_Options::Destroy() {
    m_expressionCalibration.reset();
    m_controlInputCalibration.reset();
    return wxDialog::Destroy();
}

// On a default-constructed object this gives a dialog without a device and without calibration
// bindings, because only the other constructor sets those.
bool TY262_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void TY262_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, wxID_STATIC, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Collects the labels of the list rows only; a check box carries its own text and takes no
    // part in the caption column.
    std::vector<wxWindow*> captions;
    for (std::size_t i = 0; i < std::size(kRows262); ++i) {
        const Row262& spec = kRows262[i];
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row);
        row->Add(5, 5);
        if (spec.kind == Kind262::check) {
            auto* check = new wxCheckBox(this, spec.id, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
            check->SetValue(false);
            row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            m_rows[i] = check;
            continue;
        }
        auto* label = new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxSize(kCaptionWidth262, -1), 0, "staticText");
        captions.push_back(label);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        wxArrayString items;
        // Translation changes the text but not the position, so the selection index stays the
        // pedal's value in every language.
        for (const char* item : spec.items) {
            items.Add(wxGetTranslation(item));
        }
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        row->Add(column, 0, wxALIGN_CENTER_VERTICAL);
        // No item is selected until the pedal's settings are shown.
        auto* choice = new wxtyChoice(this, spec.id, wxDefaultPosition, wxSize(kChoiceWidth262, -1), items, 0,
                                      wxDefaultValidator, "choice");
        column->Add(choice, 0, wxALL, 2);
        row->Add(5, 5);
        m_rows[i] = choice;
    }

    orvel::alignCaptionColumn(captions, kCaptionWidth262);

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* pane = new wxCollapsiblePane(this, kPaneId262, _("Show Expression Pedal Calibration"), wxDefaultPosition,
                                       wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    top->Add(pane, 0, wxGROW | wxALL, 5);
    // The calibration controls are children of the pane's inner window, so they fold away with it;
    // their command events still travel up to the dialog.
    wxWindow& inner = *pane->GetPane();
    auto* groups = new wxtyBoxSizer(wxVERTICAL);
    inner.SetSizer(groups);
    m_expressionWidgets = orvel::addCalibrationRow(inner, *groups, kExpression262, _("Pedal Input Calibration"));
    m_controlInputWidgets = orvel::addCalibrationRow(inner, *groups, kControlInput262, _("Control Input Calibration"));

    // Mouse events do not propagate to the parent window, so the handler has to be bound on the
    // title itself.
    m_title->Bind(wxEVT_LEFT_DOWN, &TY262_Hardware_Options::OnTitleClicked, this);
}

// Runs on a worker thread, so it reads m_device but touches neither the controls nor m_settings.
std::optional<std::vector<std::uint8_t>> TY262_Hardware_Options::FetchSettings() const {
    auto* pedal = orvel::exactDevice<TY262_USB>(m_device);
    if (pedal == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> block = pedal->readGlobals(kSettingsLength);
    if (block.size() < kSettingsLength) {
        return std::nullopt;  // an empty read is no block of zeros
    }
    return block;
}

// The fetch runs on the worker, while the copy into the cache happens back on the calling thread,
// after the result has arrived.
std::optional<std::vector<std::uint8_t>> TY262_Hardware_Options::ReadSettings() {
    std::optional<std::vector<std::uint8_t>> block = orvel::readOnWorker([this] { return FetchSettings(); });
    if (block) {
        // FetchSettings returns no block shorter than kSettingsLength, so this copy stays in
        // range; extra bytes are ignored.
        std::copy_n(block->begin(), kSettingsLength, m_settings.begin());
    }
    return block;
}

void TY262_Hardware_Options::LoadSettings() {
    if (ReadSettings()) {
        ShowSettings();
    }
}

// Shows the cache, which changes only in ReadSettings. A value sent by SendOption appears in it
// after the next successful read.
void TY262_Hardware_Options::ShowSettings() {
    const std::span<const std::uint8_t> block(m_settings);
    for (std::size_t i = 0; i < std::size(kRows262); ++i) {
        const int value = block[kRows262[i].at];
        if (kRows262[i].kind == Kind262::choice) {
            // A byte beyond the items selects nothing; the cache keeps it.
            orvel::showSetting(*static_cast<wxChoice*>(m_rows[i]), value);
        } else {
            // SetValue raises no check box event, so showing a setting does not send it back. A
            // byte of 2 also shows as checked, but a click sends 1 or 0.
            static_cast<wxCheckBox*>(m_rows[i])->SetValue(value != 0);
        }
    }
    // Spin values set here raise no value event, so loading sends nothing.
    m_expressionWidgets.minimum->SetValue(le16(block, kExpressionMinimumAt262));
    m_expressionWidgets.range->SetValue(le16(block, kExpressionRangeAt262));
    m_controlInputWidgets.minimum->SetValue(le16(block, kControlInputMinimumAt262));
    m_controlInputWidgets.range->SetValue(le16(block, kControlInputRangeAt262));
}

void TY262_Hardware_Options::SendOption(int option, int value) {
    if (auto* pedal = orvel::exactDevice<TY262_USB>(m_device)) {
        // The lambda refers to this call's locals, so it has to finish before SendOption returns.
        orvel::writeOnWorker([&] { pedal->setGlobal(option, value); });
    }
}

// Both event table entries cover all row ids, so the event type is compared with the row's kind as
// well. Choosing "Dual Cascade" sends option 10 with value 1; ticking Kill Dry sends option 15
// with value 1.
void TY262_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    for (const Row262& row : kRows262) {
        if (row.id != event.GetId()) {
            continue;
        }
        if (row.kind == Kind262::choice && event.GetEventType() == wxEVT_CHOICE) {
            SendOption(row.option, event.GetSelection());
        } else if (row.kind == Kind262::check && event.GetEventType() == wxEVT_CHECKBOX) {
            SendOption(row.option, event.IsChecked() ? 1 : 0);
        }
        return;
    }
}

void TY262_Hardware_Options::OnTitleClicked(wxMouseEvent& event) {
    LoadSettings();
    // Skip lets the title's own default mouse handling run too.
    event.Skip();
}

namespace orvel {

// The constructor reads the pedal before the factory returns, so the caller gets a dialog that is
// already filled, or one with no list selection if the read failed.
void registerTY262HardwareOptions() {
    registerHardwareOptionsFactory("TY262_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY262_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
