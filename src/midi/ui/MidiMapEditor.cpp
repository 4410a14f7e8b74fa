#include "midi/ui/MidiMapEditor.h"

#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/DefaultMidiMap.h"
#include "device/StoredRecords.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "midi/MidiMapAssignments.h"
#include "ui/AppearanceManager.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

static_assert(MidiMapEditor::kRowCount == orvel::kMidiMapSize);

constexpr int kHeaderRadius = 6;
constexpr int kRowRadius = 6;
const wxColour kHeaderBackground(102, 102, 102);
const wxColour kEvenRow(79, 129, 189);
const wxColour kOddRow(120, 170, 230);
const wxColour kDarkRowArea(50, 50, 50);

constexpr const char* kUnassigned = "--Unassigned--";
constexpr const char* kClearText = "This will clear all user MIDI mapping. Press OK to continue.";
constexpr const char* kClearCaption = "Clear MIDI Map";
constexpr const char* kResetText = "This will reset all user MIDI mapping to default value. Presss OK to continue.";
constexpr const char* kResetCaption = "Reset MIDI Map";
constexpr const char* kWriteFailedText = "Unable to Write Data to Device.";
constexpr const char* kDamagedText = "The MIDI map read from the device is damaged; the default map is shown.";
constexpr const char* kMapCaption = "MIDI Map";

// The window of the living MidiMapReadProgress; GUI thread only.
orvel::Progress* g_readProgress = nullptr;

bool confirmed(const char* text, const char* caption) {
    return orvel::prompter().message(wxGetTranslation(text), wxGetTranslation(caption), wxOK | wxCANCEL) == wxOK;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MidiMapEditor, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(MidiMapEditor, wxDialog)
    EVT_BUTTON(MidiMapEditor::kClearId, MidiMapEditor::OnClearClicked)
    EVT_BUTTON(MidiMapEditor::kResetId, MidiMapEditor::OnResetClicked)
wxEND_EVENT_TABLE()
    // clang-format on

    MidiMapEditor::MidiMapEditor() = default;

MidiMapEditor::MidiMapEditor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

MidiMapEditor::MidiMapEditor(wxWindow* parent, wxtyUsbDevice* device, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    Create(parent, id, caption, pos, size, style);
    m_device = device;
    m_ccHeader->SetCornerRadius(kHeaderRadius);
    m_parameterHeader->SetCornerRadius(kHeaderRadius);
    if (dark) {
        m_rowArea->SetBackgroundColour(kDarkRowArea);
    }
    bool damaged = false;
    if (m_device != nullptr) {
        const auto readMap = [device](orvel::FlowProgress&) { return device->readMidiMapChecked(); };
        orvel::MidiMapRead read = g_readProgress != nullptr
                                      ? orvel::runFlow(*g_readProgress, readMap, orvel::FlowKind::Reads)
                                      : orvel::runBusy(readMap, orvel::FlowKind::Reads);
        damaged = read.state == orvel::MidiMapRead::State::Damaged;
        m_map = std::move(read.map);
        // The user's map is lost either way; without a factory map on the
        // device the model's own defaults stand in, so the rows show a map
        // and the next change writes a whole one over the damaged record.
        if (damaged && m_map.size() != static_cast<std::size_t>(kRowCount)) {
            m_map = orvel::defaultMidiMap(m_device->m_paramInfos);
        }
        BuildRows();
    }
    Bind(wxEVT_CHOICE, &MidiMapEditor::OnParameterChosen, this);
    Layout();
    if (damaged) {
        orvel::prompter().message(wxGetTranslation(kDamagedText), wxGetTranslation(kMapCaption),
                                  wxOK | wxCENTRE | wxICON_WARNING);
    }
}

bool MidiMapEditor::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style) {
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void MidiMapEditor::CreateControls() {
    auto* grid = new wxtyFlexGridSizer(3, 1, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    SetSizer(grid);

    auto* headers = new wxtyBoxSizer(wxHORIZONTAL);
    grid->Add(headers);
    const auto header = [&](const char* text, int width) {
        auto* label =
            new wxtyStatusLabel(this, wxID_ANY, wxGetTranslation(text), wxDefaultPosition, wxSize(width, 25), 0);
        label->SetForegroundColour(*wxWHITE);
        label->SetBackgroundColour(kHeaderBackground);
        headers->Add(label, 0, wxALL, 5);
        return label;
    };
    m_ccHeader = header("Continuous Controller", 150);
    m_parameterHeader = header("Assigned Parameter", 200);

    m_rowArea = new wxtyScrolledWindow(this, kRowAreaId, wxDefaultPosition, wxSize(320, 400),
                                       wxVSCROLL | wxHSCROLL | wxBORDER_SIMPLE, "scrolledWindow");
    m_rowArea->SetBackgroundColour(*wxWHITE);
    m_rowArea->SetScrollRate(10, 10);
    m_rowSizer = new wxtyBoxSizer(wxVERTICAL);
    m_rowArea->SetSizer(m_rowSizer);
    grid->Add(m_rowArea, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxtyBoxSizer(wxHORIZONTAL);
    grid->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL);
    buttons->Add(new wxtyButton(this, kClearId, _("Clear MIDI Map"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button"),
                 0, wxALL, 5);
    buttons->Add(new wxtyButton(this, kResetId, _("Reset To Default"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button"),
                 0, wxALL, 5);
}

void MidiMapEditor::BuildRows() {
    wxArrayString items;
    items.Add(kUnassigned);
    for (const TYParamInfo* parameter : m_device->m_paramInfos) {
        items.Add(parameter != nullptr ? parameter->name : wxString());
    }
    // Without a map a choice has nothing to store into.
    const bool editable = m_map.size() == static_cast<std::size_t>(kRowCount);
    m_choices.reserve(kRowCount);
    int choiceHeight = 0;
    for (int n = 0; n < kRowCount; ++n) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        m_rowSizer->Add(row, 0, wxEXPAND, 0);
        auto* label = new wxtyStatusLabel(m_rowArea, wxID_ANY, wxString::Format("CC %d", n), wxDefaultPosition,
                                          wxSize(150, 20), 0, kRowRadius);
        label->SetForegroundColour(*wxWHITE);
        label->SetBackgroundColour(n % 2 == 0 ? kEvenRow : kOddRow);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        auto* choice = new wxtyChoice(m_rowArea, kFirstChoiceId + n, wxDefaultPosition, wxSize(200, 20), items, 0,
                                      wxDefaultValidator, "choice");
        // Where the toolkit draws its lists taller than 20 px (GTK does), a
        // 20 px list shows its text cut in half: the rows then take the
        // toolkit's height, measured once since the lists are alike.
        if (choiceHeight == 0) {
            choiceHeight = std::max(20, choice->GetBestSize().y);
        }
        choice->SetMinSize(wxSize(200, choiceHeight));
        choice->wxChoice::SetSelection(0);
        choice->Enable(editable);
        // The wheel over a row's list scrolls the rows instead of stepping
        // the list: stepping would rewrite the pedal's map while the user
        // only scrolls past it.
        choice->Bind(wxEVT_MOUSEWHEEL, &MidiMapEditor::OnRowWheel, this);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        m_choices.push_back(choice);
    }
    ShowMap();
}

void MidiMapEditor::ShowMap() {
    if (m_device == nullptr) {
        return;
    }
    for (std::size_t n = 0; n < m_map.size() && n < m_choices.size(); ++n) {
        m_choices[n]->SetSelection(orvel::midiMapItem(m_device->m_paramInfos, m_map[n]));
    }
}

void MidiMapEditor::WriteMap() {
    // The device refuses a map that is not whole, and an empty one has
    // nothing to store.
    if (m_device == nullptr || m_map.size() != static_cast<std::size_t>(kRowCount)) {
        return;
    }
    // The read-back found the pedal's map other than written (a write cut
    // after the erase): the user is told; the next change writes it whole.
    // The worker writes a copy: the rows' map is the GUI thread's.
    wxtyUsbDevice* const device = m_device;
    const bool written =
        orvel::runBusy([device, map = m_map](orvel::FlowProgress&) { return device->writeMidiMapChecked(map); });
    if (!written) {
        orvel::prompter().message(wxGetTranslation(kWriteFailedText), wxGetTranslation(kMapCaption),
                                  wxOK | wxCENTRE | wxICON_ERROR);
    }
}

void MidiMapEditor::OnParameterChosen(wxCommandEvent& event) {
    std::size_t row = 0;
    while (row < m_choices.size() && m_choices[row] != event.GetEventObject()) {
        ++row;
    }
    // Only the rows' own lists store anything.
    if (m_device == nullptr || row == m_choices.size() || row >= m_map.size()) {
        return;
    }
    const std::optional<std::uint8_t> byte = orvel::midiMapByte(m_device->m_paramInfos, m_choices[row]->GetSelection());
    if (!byte) {
        return;
    }
    m_map[row] = *byte;
    WriteMap();
}

void MidiMapEditor::OnRowWheel(wxMouseEvent& event) {
    // Not skipped: the list never sees the wheel.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
        return;
    }
    int x = 0;
    int y = 0;
    m_rowArea->GetViewStart(&x, &y);
    const int steps = event.GetWheelRotation() / event.GetWheelDelta() * std::max(1, event.GetLinesPerAction());
    m_rowArea->Scroll(x, std::max(0, y - steps));
}

void MidiMapEditor::OnClearClicked(wxCommandEvent& /*event*/) {
    if (!confirmed(kClearText, kClearCaption)) {
        return;
    }
    std::fill(m_map.begin(), m_map.end(), orvel::kUnassignedController);
    WriteMap();
    ShowMap();
}

void MidiMapEditor::OnResetClicked(wxCommandEvent& /*event*/) {
    if (!confirmed(kResetText, kResetCaption) || m_device == nullptr) {
        return;
    }
    if (!m_map.empty()) {
        const std::vector<std::uint8_t> defaults = orvel::defaultMidiMap(m_device->m_paramInfos);
        std::copy_n(defaults.begin(), std::min(defaults.size(), m_map.size()), m_map.begin());
    }
    WriteMap();
    ShowMap();
}

namespace orvel {

MidiMapReadProgress::MidiMapReadProgress(Progress& progress) : m_previous(g_readProgress) {
    g_readProgress = &progress;
}

MidiMapReadProgress::~MidiMapReadProgress() { g_readProgress = m_previous; }

void registerMidiMapEditor() {
    registerDeviceDialogFactory(kMidiMapEditorClass, [](const DeviceDialogCreation& creation) -> wxDialog* {
        return new MidiMapEditor(creation.parent, creation.device, creation.id, creation.caption, creation.position,
                                 creation.size, creation.style);
    });
}

}  // namespace orvel
