/*
 * Runs the same kind of table-driven settings dialog for another pedal, with rows whose byte is
 * not simply the control's value. kRows263 gives each row a mask, a coding and a firmware limit;
 * shownValue263 turns a cached byte into what the control shows, and sentValue turns the control's
 * value into what the pedal gets. The constructor builds the controls, loads and shows the block,
 * makes the calibration bindings and last enables what the firmware supports. Device reads run on
 * a worker, and m_settings is filled only from a complete block.
 */
#include "options/TY263_Hardware_Options.h"

#include "base/ByteFields.h"
#include "device/models/TY263_USB.h"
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

// The control ids are not in one run: rows take 11001 to 11016 and then 11027 and up, with the
// pane, the calibration controls and this title in between.
constexpr int kTitleId263 = 11026;
constexpr int kPaneId263 = 11017;
constexpr int kCaptionWidth263 = 150;
constexpr int kChoiceWidth263 = 200;

// How a row's settings byte and the value it sends relate to its control.
enum class Coding {
    Index,         // list: selection = byte, sends the selection
    FromOne,       // list: selection = byte - 1, sends selection + 1
    Flag,          // box: checked when the bits are set, sends 1 / 0
    DisabledFlag,  // box: checked when the bits are clear, sends 0 / 1
};

const char* const kControlInputItems[] = {"Orvel Hub/Expression", "Increment Preset", "Decrement Preset", "Tap Tempo"};
// These are the last three entries of the control input list, which has the hub at 0. FromOne
// keeps the numbering equal in both: "Increment Preset" is 1 and "Tap Tempo" is 3, though their
// positions here are 0 and 2.
const char* const kFootswitchItems[] = {"Increment Preset", "Decrement Preset", "Tap Tempo"};
// Shared by the three toggle rows (left, middle, right); the position is the byte, so a new order
// would change the meaning of stored settings.
const char* const kTapDivisionItems[] = {"Quarter", "Dotted Eighth", "Golden Ratio", "Eighth", "Triplet", "Sixteenth"};
// Position n stands for (n + 1) * 100 ms: byte 4 shows "500ms" and byte 9 "1 second".
const char* const kHoldTimeItems[] = {"100ms", "200ms", "300ms", "400ms", "500ms",
                                      "600ms", "700ms", "800ms", "900ms", "1 second"};
const char* const kBypassItems[] = {"True Bypass (Relay)", "Active Analog (Buffered)"};
const char* const kKnobItems[] = {"Always Write", "Show Preset Value", "Write after Preset Value is reached"};
const char* const kPowerUpItems[] = {"Both Bypassed", "Delay Engaged", "Reverb Engaged", "Both Engaged"};
const char* const kRoutingItems[] = {"Auto Detect - Default", "Mono In, Stereo Out", "Stereo In, Stereo Out"};

struct Row263 {
    // Must also have an entry of the matching event type in the event table; the table lists ids
    // one by one, not as a range.
    int id;
    const char* caption;                 // a list's label, a box's own text
    std::span<const char* const> items;  // a list's items; none for a box, and for the MIDI channels
    // Decides the class of the control in CreateControls, the cast in ShowSettings and which event
    // value OnOptionChanged reads.
    bool isChoice;
    // The id sent to setGlobal. It cannot be derived from the offset: Kill Dry is option 13 at
    // byte 17, the hold time is option 20 at byte 30, and options 21 to 24 share byte 31.
    int option;
    std::size_t offset;  // the settings byte
    // Needed because four boxes share byte 31. With 0x05 there, the decrement box (0x02 clear,
    // inverted) is checked, the increment box (0x04 set, inverted) is not, the recall box (0x01
    // set) is checked and the mono sum box (0x08 clear) is not.
    std::uint8_t mask;   // its bits that hold the setting
    Coding coding;
    // Compared in whole hundredths, so 111 means firmware 1.11.
    int enabledFrom;  // firmware in hundredths from which the control is enabled; 0 always
};

constexpr std::span<const char* const> kNoItems{};

// In the order of the rows on screen.
const Row263 kRows263[] = {
    {11001, "Hardware Bypass Mode", kBypassItems, true, 0, 0, 0xFF, Coding::Index, 0},
    {11002, "MIDI Channel", kNoItems, true, 1, 1, 0xFF, Coding::Index, 0},
    {11003, "Control Input Function", kControlInputItems, true, 2, 2, 0xFF, Coding::Index, 0},
    {11004, "Preset Extension Mode", kNoItems, false, 3, 3, 0xFF, Coding::Flag, 0},
    {11005, "Delay and Reverb Trails Mode", kNoItems, false, 4, 4, 0xFF, Coding::Flag, 0},
    {11006, "Kill Dry Mode", kNoItems, false, 13, 17, 0xFF, Coding::Flag, 0},
    {11007, "Knob Action after Preset Recall", kKnobItems, true, 8, 8, 0xFF, Coding::Index, 0},
    {11008, "Ext. Footswitch 1 Function", kFootswitchItems, true, 5, 5, 0xFF, Coding::FromOne, 0},
    {11009, "Ext. Footswitch 2 Function", kFootswitchItems, true, 6, 6, 0xFF, Coding::FromOne, 0},
    {11010, "Power Up State", kPowerUpItems, true, 7, 7, 0xFF, Coding::Index, 0},
    {11011, "Default I/O Routing Option", kRoutingItems, true, 14, 18, 0xFF, Coding::Index, 0},
    {11012, "Keep Delay Time Constant with Preset Change", kNoItems, false, 15, 19, 0xFF, Coding::Flag, 0},
    {11013, "Enable Tap Tempo on Delay/Tap Footswitch", kNoItems, false, 16, 20, 0xFF, Coding::Flag, 0},
    {11014, "Tap Tempo Toggle Left", kTapDivisionItems, true, 17, 21, 0xFF, Coding::Index, 0},
    {11015, "Tap Tempo Toggle Middle", kTapDivisionItems, true, 18, 22, 0xFF, Coding::Index, 0},
    {11016, "Tap Tempo Toggle Right", kTapDivisionItems, true, 19, 23, 0xFF, Coding::Index, 0},
    {11027, "Delay Bypass Hold Time", kHoldTimeItems, true, 20, 30, 0xFF, Coding::Index, 0},
    {11029, "Enable Delay/Tap Footswitch Preset Decrement Function", kNoItems, false, 21, 31, 0x02,
     Coding::DisabledFlag, 0},
    {11030, "Enable Reverb Footswitch Preset Increment Function", kNoItems, false, 22, 31, 0x04, Coding::DisabledFlag,
     0},
    {11031, "Recall Effect On/Off States On Preset Increment/Decrement", kNoItems, false, 23, 31, 0x01, Coding::Flag,
     0},
    {11032, "Sum Stereo Delays to Mono if Output 2 Disconnected", kNoItems, false, 24, 31, 0x08, Coding::Flag, 111},
};

// The calibration values, 16 bits little-endian in the block.
constexpr std::size_t kExpressionMinimumAt263 = 9;
// The four values fill bytes 9 to 16 and belong to options 9 to 12, which is why the one-byte
// option 13 only comes at byte 17.
constexpr std::size_t kExpressionRangeAt263 = 11;
constexpr std::size_t kControlInputMinimumAt263 = 13;
constexpr std::size_t kControlInputRangeAt263 = 15;

// Takes every control id separately, and all arguments are plain integers, so two swapped ones
// would still compile. The order is options, reset values, live offset, timer, then minimum spin,
// range spin, calibrate and reset.
orvel::CalibrationSpec calibrationSpec263(int minimumOption, int rangeOption, int resetMinimum, int resetRange,
                                          std::size_t liveOffset, int timerId, int minimumSpinId, int rangeSpinId,
                                          int calibrateId, int resetId) {
    orvel::CalibrationSpec spec;
    spec.minimumOption = minimumOption;
    spec.rangeOption = rangeOption;
    spec.resetMinimum = resetMinimum;
    spec.resetRange = resetRange;
    spec.liveOffset = liveOffset;
    spec.timerId = timerId;
    spec.minimumSpinId = minimumSpinId;
    spec.rangeSpinId = rangeSpinId;
    spec.indicatorId = wxID_ANY;
    spec.calibrateId = calibrateId;
    spec.resetId = resetId;
    return spec;
}

// Options 9 and 10 reset to 0 and 1023, with the live offset at byte 28. The timer id must differ
// from that of the other group, since one dialog owns both timers.
const orvel::CalibrationSpec kExpression263 = calibrationSpec263(9, 10, 0, 1023, 28, 11098, 11018, 11019, 11020, 11021);
const orvel::CalibrationSpec kControlInput263 =
    calibrationSpec263(11, 12, 410, 240, 24, 11099, 11022, 11023, 11024, 11025);

// The MIDI channel row passes an empty span, so the content of that list is left to settingItems.
wxArrayString choiceItems(const Row263& row) { return orvel::settingItems(row.items); }

// What the control shows for its byte: a list's index (possibly outside its
// items), or 1 / 0 for a box.
int shownValue263(const Row263& row, std::uint8_t byte) {
    // Masking comes first, so that neighbours in a shared byte do not count.
    const int bits = byte & row.mask;
    switch (row.coding) {
        case Coding::Index:
            return bits;
        case Coding::FromOne:
            // Byte 3 gives index 2, "Tap Tempo"; byte 0 gives -1, which is wxNOT_FOUND and no
            // item's index.
            return bits - 1;
        case Coding::Flag:
            return bits != 0 ? 1 : 0;
        case Coding::DisabledFlag:
            return bits == 0 ? 1 : 0;
    }
    // Reached only if coding holds none of the four enumerators.
    return 0;
}

// What the pedal gets for the control's value (a list's selection, 1 / 0 for
// a box).
int sentValue(const Row263& row, int value) {
    // The inverse of shownValue263, except that the mask plays no part: a flag goes out as 1 or 0
    // under its own option id. Ticking the box with mask 0x08 sends option 24 with value 1, not 8.
    switch (row.coding) {
        case Coding::Index:
        case Coding::Flag:
            return value;
        case Coding::FromOne:
            return value + 1;
        case Coding::DisabledFlag:
            // Inverted: ticking an "Enable" box clears the pedal's disable setting, so a checked
            // box sends 0.
            return value != 0 ? 0 : 1;
    }
    return value;
}

}  // namespace

// In the event table below, every list row needs an EVT_CHOICE and every box an EVT_CHECKBOX with
// its id. A row left out would still show its setting, but changing it would send nothing.
wxIMPLEMENT_DYNAMIC_CLASS(TY263_Hardware_Options, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(TY263_Hardware_Options, wxDialog)
    EVT_CHOICE(11001, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11002, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11003, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11004, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11005, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11006, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11007, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11008, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11009, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11010, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11011, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11012, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11013, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11014, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11015, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11016, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHOICE(11027, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11029, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11030, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11031, TY263_Hardware_Options::OnOptionChanged)
    EVT_CHECKBOX(11032, TY263_Hardware_Options::OnOptionChanged)
wxEND_EVENT_TABLE()
    // clang-format on

    TY263_Hardware_Options::TY263_Hardware_Options() = default;

TY263_Hardware_Options::TY263_Hardware_Options(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id,
                                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                                               long style) {
    // Creates the controls that the rest of the constructor works on; m_title and m_rows are empty
    // before this call.
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    // Taken once, when the dialog opens. Without a device it is 0.0, which keeps controls with a
    // firmware limit disabled.
    m_firmwareVersion = device != nullptr ? device->m_firmwareVersion.load() : 0.0;
    // Enter in a calibration spin commits its text once (the spin's own
    // value event then sends it).
    orvel::SpinTextCommit::attach(*this);
    wxFont font = GetFont();
    font.SetPointSize(12);
    m_title->SetFont(font);
    LoadSettings();
    Layout();
    // Each binding makes this dialog the owner of its group's timer (with the
    // group's timer id), binds the group's buttons, spins and timer, starts
    // idle and rounds the indicator.
    // A calibration reads on its own thread and keeps the block to itself.
    const auto read = [this] { return FetchSettings(); };
    // Both bindings get the same read and send functions; the spec and the widgets tell them which
    // options and controls are theirs.
    const auto send = [this](int option, int value) { SendOption(option, value); };
    m_controlInputCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kControlInput263, m_controlInputWidgets, read, send);
    m_expressionCalibration =
        std::make_unique<orvel::CalibrationBinding>(*this, kExpression263, m_expressionWidgets, read, send);
    // Needs both the rows from CreateControls and the firmware version read above.
    EnableFirmwareControls();
}

TY263_Hardware_Options::~TY263_Hardware_Options() {
    // The timers go first, so no tick reaches a half-destroyed dialog.
    m_expressionCalibration.reset();
    // Does nothing after Destroy, which has already emptied both pointers.
    m_controlInputCalibration.reset();
}

// Ends the calibrations at once, because wxWidgets may delete a dialog only later, at idle time,
// and a timer could still fire until then.
bool TY263_Hardware_Options::Destroy() {
    m_expressionCalibration.reset();
    m_controlInputCalibration.reset();
    return wxDialog::Destroy();
}

bool TY263_Hardware_Options::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    return orvel::createOptionsDialog(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

// Appends one control to m_rows for each table row, in table order. The other methods index m_rows
// and kRows263 with the same number, so this must run exactly once per dialog.
void TY263_Hardware_Options::CreateControls() {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_title = new wxtyStaticText(this, kTitleId263, _("Hardware Options (Global)"), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    top->Add(m_title, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    std::vector<wxWindow*> captions;
    for (const Row263& spec : kRows263) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        top->Add(row);
        row->Add(5, 5);
        if (spec.isChoice) {
            auto* label = new wxtyStaticText(this, wxID_STATIC, wxGetTranslation(spec.caption), wxDefaultPosition,
                                             wxSize(kCaptionWidth263, -1), 0, "staticText");
            // Boxes are left out of this list, since their text is part of the control and they
            // have no caption to align.
            captions.push_back(label);
            row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
            // No item is selected here: each list shows its first item only
            // until the pedal's settings arrive.
            auto* choice = new wxtyChoice(this, spec.id, wxDefaultPosition, wxSize(kChoiceWidth263, -1),
                                          choiceItems(spec), 0, wxDefaultValidator, "choice");
            row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
            row->Add(5, 5);
            m_rows.push_back(choice);
        } else {
            auto* check = new wxCheckBox(this, spec.id, wxGetTranslation(spec.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, wxDefaultValidator, "check");
            check->SetValue(false);
            // Created disabled; the constructor enables it when the pedal's
            // firmware knows the setting.
            if (spec.enabledFrom != 0) {
                check->Disable();
            }
            row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            m_rows.push_back(check);
        }
    }

    orvel::alignCaptionColumn(captions, kCaptionWidth263);

    top->Add(5, 5);
    auto* pane = new wxCollapsiblePane(this, kPaneId263, _("Show Expression Pedal Calibration"), wxDefaultPosition,
                                       wxDefaultSize, wxCP_DEFAULT_STYLE, wxDefaultValidator, "collapsiblePane");
    top->Add(pane, 0, wxGROW | wxALL, 5);
    // Controls of a collapsible pane must be children of the window GetPane returns, not of the
    // pane or the dialog, or they would not fold away with it.
    wxWindow& inner = *pane->GetPane();
    auto* groups = new wxtyBoxSizer(wxVERTICAL);
    inner.SetSizer(groups);
    m_expressionWidgets =
        orvel::addCalibrationRow(inner, *groups, kExpression263, _("Expression Pedal Input Calibration"));
    m_controlInputWidgets = orvel::addCalibrationRow(inner, *groups, kControlInput263, _("Control Input Calibration"));

    // Bound on the label itself, because mouse events are not passed on to the parent window.
    m_title->Bind(wxEVT_LEFT_DOWN, &TY263_Hardware_Options::OnTitleClicked, this);
}

// Only enables; a control below its limit stays as CreateControls left it. Firmware 1.11 becomes
// 111 and enables the mono sum box, while 1.10 becomes 110 and does not.
void TY263_Hardware_Options::EnableFirmwareControls() {
    const int firmware = orvel::firmwareHundredths(m_firmwareVersion);
    for (std::size_t i = 0; i < std::size(kRows263); ++i) {
        if (kRows263[i].enabledFrom != 0 && firmware >= kRows263[i].enabledFrom) {
            m_rows[i]->Enable();
        }
    }
}

// Called on a worker thread, by ReadSettings and by the calibrations, so it must stay clear of the
// controls and the cache.
std::optional<std::vector<std::uint8_t>> TY263_Hardware_Options::FetchSettings() const {
    auto* pedal = orvel::exactDevice<TY263_USB>(m_device);
    if (pedal == nullptr) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> block = pedal->readGlobals(static_cast<int>(kSettingsLength));
    // Rows read as far as byte 31, so a shorter block must not get through to the cache.
    if (block.size() < kSettingsLength) {
        return std::nullopt;  // an empty read is no block of zeros
    }
    return block;
}

// Leaves m_settings untouched when the fetch gives nothing, so the cache holds either its initial
// zeros or one complete block.
std::optional<std::vector<std::uint8_t>> TY263_Hardware_Options::ReadSettings() {
    std::optional<std::vector<std::uint8_t>> block = orvel::readOnWorker([this] { return FetchSettings(); });
    if (block) {
        std::copy_n(block->begin(), kSettingsLength, m_settings.begin());
    }
    return block;
}

void TY263_Hardware_Options::LoadSettings() {
    // Without a block the controls are not redrawn; showing the initial zeros would look like real
    // settings.
    if (ReadSettings()) {
        ShowSettings();
    }
}

void TY263_Hardware_Options::ShowSettings() {
    for (std::size_t i = 0; i < std::size(kRows263); ++i) {
        const Row263& row = kRows263[i];
        // For a list the result may lie outside its items, so it is a requested index and not yet
        // a valid one.
        const int value = shownValue263(row, m_settings[row.offset]);
        if (row.isChoice) {
            orvel::showSetting(*static_cast<wxChoice*>(m_rows[i]), value);
        } else {
            // Also sets a box that is disabled for its firmware limit; SetValue works on disabled
            // controls and raises no event.
            static_cast<wxCheckBox*>(m_rows[i])->SetValue(value != 0);
        }
    }
    // Spin values set here raise no value event, so loading sends nothing.
    const std::span<const std::uint8_t> block(m_settings);
    m_expressionWidgets.minimum->SetValue(orvel::getLe16(block, kExpressionMinimumAt263));
    // The low byte comes first: 0xFF at byte 11 and 0x03 at byte 12 give 255 + 768 = 1023.
    m_expressionWidgets.range->SetValue(orvel::getLe16(block, kExpressionRangeAt263));
    m_controlInputWidgets.minimum->SetValue(orvel::getLe16(block, kControlInputMinimumAt263));
    m_controlInputWidgets.range->SetValue(orvel::getLe16(block, kControlInputRangeAt263));
}

void TY263_Hardware_Options::SendOption(int option, int value) {
    // For a device of another class nothing is sent, and the control keeps the user's change.
    if (auto* pedal = orvel::exactDevice<TY263_USB>(m_device)) {
        // Captures by reference, so the write must be over before this function returns.
        orvel::writeOnWorker([&] { pedal->setGlobal(option, value); });
    }
}

void TY263_Hardware_Options::OnOptionChanged(wxCommandEvent& event) {
    for (const Row263& row : kRows263) {
        if (row.id == event.GetId()) {
            // A check box event carries its state in IsChecked, a list event its index in
            // GetSelection; isChoice tells which one applies.
            const int value = row.isChoice ? event.GetSelection() : (event.IsChecked() ? 1 : 0);
            // "Decrement Preset" on footswitch 1 is selection 1 and goes out as option 5 with
            // value 2. Ticking the reverb footswitch box goes out as option 22 with value 0.
            SendOption(row.option, sentValue(row, value));
            return;
        }
    }
}

void TY263_Hardware_Options::OnTitleClicked(wxMouseEvent& event) {
    // Reads the pedal again and overwrites the controls with its values, or leaves them alone if
    // the read fails.
    LoadSettings();
    event.Skip();
}

namespace orvel {

// The factory goes through the constructor that takes a device; a dialog made by class name
// through wxWidgets would have none.
void registerTY263HardwareOptions() {
    registerHardwareOptionsFactory("TY263_Hardware_Options", [](const HardwareOptionsCreation& creation) -> wxDialog* {
        return new TY263_Hardware_Options(creation.parent, creation.device, creation.id, creation.caption,
                                          creation.position, creation.size, creation.style);
    });
}

}  // namespace orvel
