#include "midi/ui/MidiMapEditor.h"

#include "base/Prompts.h"
#include "base/WorkerFlow.h"
#include "device/DefaultMidiMap.h"
#include "device/StoredRecords.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/DeviceDialogRegistry.h"
#include "midi/MidiMapAssignments.h"
#include "ui/AppearanceManager.h"
#include "ui/ToolkitListCalls.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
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

// A row's list of "--Unassigned--" and every parameter name. GTK measures
// every item of a list before it lays the list out and makes a menu entry
// for each: for 128 rows of a few hundred names each that took seconds. So
// the toolkit's list holds only the item it shows until the user opens it
// (a press on it, a key, the focus or the toolkit's own popup signal), and
// is then filled with the whole list before it pops up. Until then the
// choice answers every question about its items from the shared list, so
// item n is "--Unassigned--" for 0 and parameter n-1 otherwise either way.
class RowChoice final : public wxtyChoice {
public:
    RowChoice(wxWindow* parent, wxWindowID id, const wxSize& size, std::shared_ptr<const wxArrayString> items,
              int shown)
        : wxtyChoice(parent, id, wxDefaultPosition, size, wxArrayString(1, &(*items)[heldIndex(*items, shown)]), 0,
                     wxDefaultValidator, "choice"),
          m_items(std::move(items)),
          m_held(static_cast<int>(heldIndex(*m_items, shown))),
          m_shown(shown >= 0 && static_cast<std::size_t>(shown) < m_items->size() ? shown : wxNOT_FOUND) {
        wxChoice::SetSelection(m_shown == wxNOT_FOUND ? wxNOT_FOUND : 0);
        const orvel::ToolkitListCalls& gtk = orvel::toolkitListCalls();
        void* combo = GetHandle();
        if (!gtk.lazyFillFound() || combo == nullptr) {
            fill();  // without the signals the list could not be filled in time
            return;
        }
        // The press opens the list from the button's own handler, before
        // the press reaches the list: the button's "event" comes first.
        m_button = orvel::firstToggleButton(gtk, combo);
        if (m_button != nullptr) {
            m_buttonHandler =
                gtk.connect(m_button, "event", reinterpret_cast<orvel::ToolkitListCalls::Handler>(&onButtonEvent), this,
                            nullptr, 0);
        }
        m_popupHandler =
            gtk.connect(combo, "popup", reinterpret_cast<orvel::ToolkitListCalls::Handler>(&onPopup), this, nullptr, 0);
        if (void* cells = gtk.cellsOf(combo); cells != nullptr) {
            m_cell = *static_cast<void**>(cells);
            gtk.freeList(cells);
        }
        if (m_button == nullptr) {
            fill();
        }
    }

    ~RowChoice() override {
        const orvel::ToolkitListCalls& gtk = orvel::toolkitListCalls();
        if (m_buttonHandler != 0) {
            gtk.disconnect(m_button, m_buttonHandler);
        }
        if (m_popupHandler != 0) {
            gtk.disconnect(GetHandle(), m_popupHandler);
        }
    }

    RowChoice(const RowChoice&) = delete;
    RowChoice& operator=(const RowChoice&) = delete;

    unsigned int GetCount() const override {
        return m_filled ? wxtyChoice::GetCount() : static_cast<unsigned int>(m_items->size());
    }
    wxString GetString(unsigned int n) const override {
        if (m_filled) {
            return wxtyChoice::GetString(n);
        }
        return n < m_items->size() ? (*m_items)[n] : wxString();
    }
    int FindString(const wxString& text, bool caseSensitive = false) const override {
        if (m_filled) {
            return wxtyChoice::FindString(text, caseSensitive);
        }
        for (std::size_t n = 0; n < m_items->size(); ++n) {
            if ((*m_items)[n].IsSameAs(text, caseSensitive)) {
                return static_cast<int>(n);
            }
        }
        return wxNOT_FOUND;
    }
    int GetSelection() const override { return m_filled ? wxtyChoice::GetSelection() : m_shown; }
    void SetSelection(int n) override {
        if (m_filled) {
            wxtyChoice::SetSelection(n);
            return;
        }
        // The rule of every wxtyChoice: a list the user operates keeps what
        // it shows.
        if (HasFocus()) {
            return;
        }
        if (n < 0 || static_cast<std::size_t>(n) >= m_items->size()) {
            m_shown = wxNOT_FOUND;
            wxChoice::SetSelection(wxNOT_FOUND);
            return;
        }
        if (n != m_held) {
            wxChoice::SetString(0, (*m_items)[static_cast<std::size_t>(n)]);
            m_held = n;
        }
        m_shown = n;
        wxChoice::SetSelection(0);
    }
    // A list without a font of its own, asked for its font, makes a GTK
    // list each time to read the toolkit's default from it; and fonts that
    // are not one object are compared by measuring text in both. The rows
    // take the first row's default, looked up once, without setting a font
    // of their own, which GTK would then be told as a style of each list.
    void shareDefaultFont(const wxFont& font) {
        if (!m_hasFont && font.IsOk()) {
            m_font = font;
        }
    }

    // GTK measures the text of a list's cell again each time it lays the
    // list out. The rows' cells are alike, so until a list is filled its
    // cell takes the size measured on the first row (the width the text
    // needs at least, ellipsized; the height it needs), and the lists are
    // laid out without measuring text; once filled, the popup's entries
    // measure their own.
    wxSize cellSize() const {
        wxSize size(wxDefaultCoord, wxDefaultCoord);
        if (m_cell != nullptr) {
            int natural = 0;
            orvel::toolkitListCalls().width(m_cell, GetHandle(), &size.x, &natural);
            orvel::toolkitListCalls().height(m_cell, GetHandle(), &natural, &size.y);
        }
        return size;
    }
    void fixCellSize(const wxSize& size) {
        if (m_cell != nullptr && !m_filled) {
            orvel::toolkitListCalls().setFixedSize(m_cell, size.x, size.y);
        }
    }

    void SetString(unsigned int n, const wxString& text) override {
        fill();
        wxtyChoice::SetString(n, text);
    }

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override {
        // Also reached while the base class is made, before there is a
        // shared list to fill from.
        if (m_items != nullptr) {
            fill();
        }
        return wxtyChoice::DoInsertItems(items, pos, clientData, type);
    }
    void DoDeleteOneItem(unsigned int n) override {
        fill();
        wxtyChoice::DoDeleteOneItem(n);
    }
    void DoClear() override {
        fill();
        wxtyChoice::DoClear();
    }
    void DoSetItemClientData(unsigned int n, void* clientData) override {
        fill();
        wxtyChoice::DoSetItemClientData(n, clientData);
    }
    void* DoGetItemClientData(unsigned int n) const override {
        const_cast<RowChoice*>(this)->fill();
        return wxtyChoice::DoGetItemClientData(n);
    }

private:
    // The item the toolkit's list holds before it is filled: the one shown,
    // or the first where none is.
    static std::size_t heldIndex(const wxArrayString& items, int shown) {
        return shown >= 0 && static_cast<std::size_t>(shown) < items.size() ? static_cast<std::size_t>(shown) : 0;
    }

    // The whole list around the item held, which keeps its place as the
    // shown one; no choice event is raised.
    void fill() {
        if (m_filled) {
            return;
        }
        m_filled = true;
        if (m_cell != nullptr) {
            orvel::toolkitListCalls().setFixedSize(m_cell, -1, -1);
        }
        const auto held = static_cast<std::size_t>(m_held);
        wxArrayString before;
        wxArrayString after;
        before.reserve(held);
        after.reserve(m_items->size() - held - 1);
        for (std::size_t n = 0; n < m_items->size(); ++n) {
            if (n < held) {
                before.Add((*m_items)[n]);
            } else if (n > held) {
                after.Add((*m_items)[n]);
            }
        }
        GTKDisableEvents();
        if (!before.empty()) {
            Insert(before, 0);
        }
        if (!after.empty()) {
            Append(after);
        }
        wxChoice::SetSelection(m_shown);
        GTKEnableEvents();
    }

    static int onButtonEvent(void* /*button*/, void* event, void* self) {
        // The event's type leads every GDK event.
        constexpr int kButtonPress = 4;
        constexpr int kKeyPress = 8;
        constexpr int kFocusChange = 12;
        constexpr int kTouchBegin = 37;
        const int type = event != nullptr ? *static_cast<const int*>(event) : 0;
        if (type == kButtonPress || type == kKeyPress || type == kFocusChange || type == kTouchBegin) {
            static_cast<RowChoice*>(self)->fill();
        }
        return 0;  // the press goes on to open the list
    }
    static void onPopup(void* /*combo*/, void* self) { static_cast<RowChoice*>(self)->fill(); }

    std::shared_ptr<const wxArrayString> m_items;
    int m_held = 0;             // the item the unfilled list holds
    int m_shown = wxNOT_FOUND;  // the item shown while unfilled
    bool m_filled = false;
    void* m_button = nullptr;
    void* m_cell = nullptr;
    unsigned long m_buttonHandler = 0;
    unsigned long m_popupHandler = 0;
};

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
    auto names = std::make_shared<wxArrayString>();
    names->reserve(m_device->m_paramInfos.size() + 1);
    names->Add(kUnassigned);
    for (const TYParamInfo* parameter : m_device->m_paramInfos) {
        names->Add(parameter != nullptr ? parameter->name : wxString());
    }
    const std::shared_ptr<const wxArrayString> items = std::move(names);
    // Without a map a choice has nothing to store into.
    const bool editable = m_map.size() == static_cast<std::size_t>(kRowCount);
    m_choices.reserve(kRowCount);
    wxSize choiceBest;
    wxFont rowFont;
    wxSize cell;
    for (int n = 0; n < kRowCount; ++n) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        m_rowSizer->Add(row, 0, wxEXPAND, 0);
        auto* label = new wxtyStatusLabel(m_rowArea, wxID_ANY, wxString::Format("CC %d", n), wxDefaultPosition,
                                          wxSize(150, 20), 0, kRowRadius);
        label->SetForegroundColour(*wxWHITE);
        label->SetBackgroundColour(n % 2 == 0 ? kEvenRow : kOddRow);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        const auto cc = static_cast<std::size_t>(n);
        const int shown = cc < m_map.size() ? orvel::midiMapItem(m_device->m_paramInfos, m_map[cc]) : 0;
        auto* choice = new RowChoice(m_rowArea, kFirstChoiceId + n, wxSize(200, 20), items, shown);
        // Where the toolkit draws its lists taller than 20 px (GTK does), a
        // 20 px list shows its text cut in half: the rows then take the
        // toolkit's height. The lists hold the same names, so the names are
        // measured once, for the first, and the others take its size.
        if (n == 0) {
            choiceBest = choice->GetBestSize();
            rowFont = choice->GetFont();
            cell = choice->cellSize();
        } else {
            choice->CacheBestSize(choiceBest);
        }
        choice->shareDefaultFont(rowFont);
        choice->fixCellSize(cell);
        choice->SetMinSize(wxSize(200, std::max(20, choiceBest.y)));
        choice->Enable(editable);
        // The wheel over a row's list scrolls the rows instead of stepping
        // the list: stepping would rewrite the pedal's map while the user
        // only scrolls past it.
        choice->Bind(wxEVT_MOUSEWHEEL, &MidiMapEditor::OnRowWheel, this);
        row->Add(choice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
        m_choices.push_back(choice);
    }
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
