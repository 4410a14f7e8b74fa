#include "editors/oskaran/TY262_Oskaran_Editor.h"

#include "base/Clock.h"
#include "base/FirmwareNumbers.h"
#include "base/WorkerFlow.h"
#include "device/wxtyUsbDevice.h"
#include "editors/kit/ChoiceSelection.h"
#include "editors/kit/EditorBuilders.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/SpinTextCommit.h"
#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/Engine_Lofi_Controls.h"
#include "editors/oskaran/Engine_Reverse_Controls.h"
#include "editors/oskaran/Engine_Shimmer_Controls.h"
#include "editors/oskaran/Engine_Tremolo_Controls.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(TY262_Oskaran_Editor, wxtyKitEditor);

namespace {

using orvel::oskaran::EngineRow;
using orvel::oskaran::PanelKind;

wxString tr(const char* text) { return wxGetTranslation(wxString::FromUTF8(text)); }

void append(wxArrayString& to, std::span<const char* const> items) {
    for (const char* item : items) {
        to.Add(tr(item));
    }
}

// The panel class of each panel kind; the engines of kind none have no panel.
using PanelMaker = wxtyEngineControlsBase* (*)(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                               int engineFlag, const wxArrayString& captions, const wxColour& colour);

wxtyEngineControlsBase* makeBasic(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                                  const wxArrayString& captions, const wxColour& colour) {
    return new Engine_Basic_Controls(parent, editor, device, engineFlag, captions, colour, wxID_ANY, wxDefaultPosition,
                                     wxSize(400, 300), wxTAB_TRAVERSAL);
}

template <class Panel>
wxtyEngineControlsBase* makeColoured(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                     int engineFlag, const wxArrayString& captions, const wxColour& colour) {
    return new Panel(parent, editor, device, engineFlag, captions, colour, wxID_ANY, wxDefaultPosition,
                     wxSize(400, 300), wxTAB_TRAVERSAL);
}

// The reverse panel takes no colour.
wxtyEngineControlsBase* makeReverse(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                    int engineFlag, const wxArrayString& captions, const wxColour& colour) {
    (void)colour;
    return new Engine_Reverse_Controls(parent, editor, device, engineFlag, captions, wxID_ANY, wxDefaultPosition,
                                       wxSize(400, 300), wxTAB_TRAVERSAL);
}

struct PanelFactoryRow {
    PanelKind kind;
    PanelMaker make;
};
constexpr PanelFactoryRow kPanelFactory[] = {
    {PanelKind::basic, &makeBasic},
    {PanelKind::tremolo, &makeColoured<Engine_Tremolo_Controls>},
    {PanelKind::reverse, &makeReverse},
    {PanelKind::lofi, &makeColoured<Engine_Lofi_Controls>},
    {PanelKind::shimmer, &makeColoured<Engine_Shimmer_Controls>},
};

PanelMaker panelMakerOf(const EngineRow* row) {
    if (row == nullptr) {
        return nullptr;
    }
    for (const PanelFactoryRow& entry : kPanelFactory) {
        if (entry.kind == row->panel) {
            return entry.make;
        }
    }
    return nullptr;
}

constexpr int kPanelFontPoints = wxtyEngineControlsBase::kFontPoints;
// The mode, routing and group captions stand out from the controls.
constexpr int kCaptionFontPoints = 12;

constexpr std::size_t kModeByte = 48;
constexpr int kModeParameter = 50;
constexpr std::size_t kEngineByte[2] = {0, 22};
constexpr int kEngineParameter[2] = {141, 142};
// How long the pedal behind the hub takes to set up an engine it was sent.
constexpr int kEngineSettleMs = 200;

// The mode's bits of the mode byte.
constexpr unsigned kModeMask = 0x03;
// The size's bits of engine A's byte 12 and engine B's byte 34.
constexpr std::size_t kSizeByte[2] = {12, 34};
constexpr unsigned kSizeMask = 0x0F;
// Firmware (in hundredths) from which the pedal takes a written edit buffer
// without a parameter write behind it.
constexpr int kBlockAloneFirmware = 124;

// The items with nothing selected. A choice that holds them already keeps
// them: the toolkit makes a menu entry per item, and the tap and hold lists
// are the same for every engine.
void refillUnselected(wxChoice& choice, const wxArrayString& items) {
    bool same = choice.GetCount() == items.size();
    for (unsigned i = 0; same && i < items.size(); ++i) {
        same = choice.GetString(i) == items[i];
    }
    if (same) {
        // The plain setter: the rebuild clears a focused choice too.
        choice.wxChoice::SetSelection(wxNOT_FOUND);
        return;
    }
    choice.Clear();
    choice.Append(items);
}

bool isWithin(const wxWindow& window, const wxWindow& ancestor) {
    for (const wxWindow* w = &window; w != nullptr; w = w->GetParent()) {
        if (w == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

TY262_Oskaran_Editor::TY262_Oskaran_Editor() { Init(); }

TY262_Oskaran_Editor::TY262_Oskaran_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style) {
    Init();
    Create(parent, id, pos, size, style);
}

TY262_Oskaran_Editor::TY262_Oskaran_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
    ReadPedalAtOpen();
}

void TY262_Oskaran_Editor::Init() {
    static_cast<orvel::oskaran::OskaranControls&>(*this) = {};
    m_enginePanels = {};
}

TY262_Oskaran_Editor::~TY262_Oskaran_Editor() { CloseKit(); }

bool TY262_Oskaran_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    using orvel::oskaran::kEngineA;
    using orvel::oskaran::kEngineB;

    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre(wxBOTH);
    for (auto& group : m_engines) {
        group.inputLowCut->SetValue(0);
    }
    InitKit(kModel, orvel::oskaran::oskaranBindings(), HubForm::portThenSlot);

    // The toolkit commits a number typed into a spin control on Enter by
    // itself; the shared helper takes Enter away from it so the value is
    // committed once, by OnSpinTextEnter. Bound after the helper's own
    // text-enter handler, this one runs first and ends the event there.
    orvel::SpinTextCommit::attach(*this);
    Bind(wxEVT_TEXT_ENTER, &TY262_Oskaran_Editor::OnSpinTextEnter, this);
    // Before the base's own table entry, which would refresh at once.
    Bind(wxEVT_EDITOR_REFRESH, &TY262_Oskaran_Editor::OnQueuedRefresh, this);
    Bind(wxEVT_IDLE, &TY262_Oskaran_Editor::OnIdle, this);

    m_enginePanels = {};
    // Both groups built for the engines shown and the labels for the mode
    // shown, as a user's choice would, but nothing sent.
    wxCommandEvent initial(wxEVT_NULL, wxID_ANY);
    OnModeChoice(initial);
    OnEngineAChoice(initial);
    OnEngineBChoice(initial);

    for (int flag : {kEngineA, kEngineB}) {
        auto& group = m_engines[static_cast<std::size_t>(flag)];
        group.control1->SetSelection(0);
        group.control2->SetSelection(1);
        group.optionTap->SetSelection(1);
        group.optionHold->SetSelection(0);
    }

    for (wxWindow* window :
         std::initializer_list<wxWindow*>{m_modeCaption, m_routingCaption, m_engines[kEngineA].box,
                                          m_engines[kEngineB].box, m_dualModeBox, m_spilloverBox, m_externalBox}) {
        if (window != nullptr) {
            orvel::builders::setTitleFontSize(*window, kCaptionFontPoints);
        }
    }
    if (m_scrolledWindow != nullptr) {
        m_scrolledWindow->Layout();
    }
    return true;
}

bool TY262_Oskaran_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    wxCommandEvent event(wxEVT_CHOICE, source.GetId());
    event.SetEventObject(&source);
    switch (row.rule) {
        case orvel::oskaran::kRuleMode:
            OnModeChoice(event);
            return true;
        case orvel::oskaran::kRuleEngineA:
            OnEngineAChoice(event);
            return true;
        case orvel::oskaran::kRuleEngineB:
            OnEngineBChoice(event);
            return true;
        default:
            return false;
    }
}

void TY262_Oskaran_Editor::ShowEngineRunning(int engineFlag, bool running) {
    wxtyStatusLabel* label = m_engines[static_cast<std::size_t>(engineFlag)].status;
    if (label == nullptr) {
        return;
    }
    // The colour first: the label repaints with its new text.
    label->SetBackgroundColour(running ? wxColour(126, 210, 0) : wxColour(120, 120, 120));
    label->SetLabel(tr(running ? "ON - Enabled" : "OFF - Disabled"));
}

void TY262_Oskaran_Editor::OnModeChoice(wxCommandEvent& event) {
    const int mode = m_mode->GetSelection();
    if (mode < 0 || mode > 3) {
        return;
    }
    StoreMode(mode);
    if (event.GetId() != wxID_ANY) {
        SendParameter(kModeParameter, mode);
    }
    ShowMode(mode);
}

void TY262_Oskaran_Editor::ShowMode(int mode) {
    using orvel::oskaran::kEngineA;
    using orvel::oskaran::kEngineB;
    if (mode < 0 || mode > 3) {
        return;
    }
    ShowEngineRunning(kEngineA, mode != 1);
    ShowEngineRunning(kEngineB, mode != 0);
    if (mode == 2) {
        orvel::showLabel(*m_levelACaption, tr("Level A"));
        orvel::showLabel(*m_levelBCaption, tr("Level B"));
    } else if (mode == 3) {
        orvel::showLabel(*m_levelACaption, tr("Mix A"));
        orvel::showLabel(*m_levelBCaption, tr("Mix B"));
    }
}

void TY262_Oskaran_Editor::StoreMode(int mode) {
    const std::span<const std::uint8_t> current = GetBlock();
    if (current.size() <= kModeByte) {
        return;
    }
    const auto stored = static_cast<std::uint8_t>((current[kModeByte] & ~0x03u) | static_cast<unsigned>(mode));
    // Every refresh runs the mode handler: storing the same bits again is no
    // edit, so it does not make a poll read under way look stale.
    if (stored != current[kModeByte]) {
        EditBlock()[kModeByte] = stored;
    }
}

void TY262_Oskaran_Editor::OnEngineAChoice(wxCommandEvent& event) { OnEngineChoice(orvel::oskaran::kEngineA, event); }

void TY262_Oskaran_Editor::OnEngineBChoice(wxCommandEvent& event) { OnEngineChoice(orvel::oskaran::kEngineB, event); }

void TY262_Oskaran_Editor::OnEngineChoice(int engineFlag, wxCommandEvent& event) {
    event.Skip();
    const std::size_t index = engineFlag == orvel::oskaran::kEngineA ? 0 : 1;
    const int engine = m_engines[index].engine->GetSelection();
    if (engine < 0) {
        return;  // no engine to store, send or build
    }
    std::span<std::uint8_t> block = EditBlock();
    if (block.size() > kEngineByte[index]) {
        block[kEngineByte[index]] = static_cast<std::uint8_t>(engine);
    }
    const bool user = event.GetId() != wxID_ANY;
    if (user) {
        SendParameter(kEngineParameter[index], engine);
    }
    CreateEngineControls(engine, engineFlag);

    const bool behindHub = m_device != nullptr && m_device->m_model.load() == kHubModel;
    if (behindHub && user) {
        // The pedal sets the new engine's values itself; they are read back
        // once it has had the engine for a moment. Only after a send: the
        // creation's run has nothing to wait for, and the constructor reads.
        // The wait and the read run on a worker, the window painting; the
        // record read comes back to the GUI thread as a poll's does.
        orvel::runBusy(
            [this](orvel::FlowProgress&) {
                WaitForSends();
                orvel::deviceClock().sleepFor(std::chrono::milliseconds(kEngineSettleMs));
                ReadDevicePreset();
            },
            orvel::FlowKind::Reads);
    }
    m_builtEngine[index] = engine;
    NotifyHubPedalChanged();

    Layout();
    if (behindHub && m_resizeDelegate != nullptr) {
        m_resizeDelegate->EmbeddedEditorResized(this);
    }
}

void TY262_Oskaran_Editor::OnSpinTextEnter(wxCommandEvent& event) {
    // Not skipped: the helper's own text-enter handler would commit again.
    auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject());
    if (spin == nullptr) {
        return;
    }
    double typed = 0;
    if (!spin->GetTextValue().Strip(wxString::both).ToCDouble(&typed)) {
        // The toolkit takes the value from the text, which no longer holds
        // it; the block does. The control shows it again; nothing is sent.
        for (const orvel::ControlBinding& row : orvel::oskaran::oskaranBindings()) {
            if (row.controlId == spin->GetId() && row.control == orvel::BoundControl::spin) {
                spin->SetValue(static_cast<double>(orvel::controlValueOf(row, GetField(row.key, row.keyIndex))));
                return;
            }
        }
    }
    orvel::SpinTextCommit::commit(*GetEventHandler(), spin);
}

void TY262_Oskaran_Editor::CreateControls() { orvel::oskaran::buildOskaranLayout(*this, *this); }

void TY262_Oskaran_Editor::CreateEngineControls(int engine, int engineFlag) {
    const auto& group = m_engines[engineFlag == orvel::oskaran::kEngineA ? 0 : 1];
    CreateEngineControls(engine, engineFlag, group.boxSizer, group.panelSizer, group.size, group.control1,
                         group.control2, group.optionTap, group.optionHold);
}

void TY262_Oskaran_Editor::CreateEngineControls(int engine, int engineFlag, wxStaticBoxSizer* groupSizer,
                                                wxSizer* panelSizer, wxChoice* sizeChoice, wxChoice* control1,
                                                wxChoice* control2, wxChoice* optionTap, wxChoice* optionHold) {
    const std::size_t index = engineFlag == orvel::oskaran::kEngineA ? 0 : 1;
    const EngineRow* row = orvel::oskaran::engineRow(engine);

    sizeChoice->Clear();

    wxArrayString captions;
    if (row != nullptr) {
        append(captions, row->captions);
    }
    const auto rgb = orvel::oskaran::engineColour(engineFlag);
    const wxColour colour(rgb.red, rgb.green, rgb.blue);
    const PanelMaker make = panelMakerOf(row);

    // An engine whose panel is of the class already shown keeps that panel
    // with the new captions: the values it shows are the block's after the
    // next refresh, as a new panel's would be.
    wxtyEngineControlsBase* panel = nullptr;
    wxtyEngineControlsBase* old = m_enginePanels[index];
    if (old != nullptr && make != nullptr && row->panel == m_panelKinds[index] && old->TakeCaptions(captions, colour)) {
        panel = old;
    } else if (old != nullptr) {
        // The old panel leaves the screen and the sizer now but is destroyed
        // only once the event loop is idle: this may run from a handler of
        // one of its own controls, or while it holds the mouse.
        m_enginePanels[index] = nullptr;
        // A direct refresh may come while the user drags one of its knobs:
        // a window is never destroyed holding the mouse.
        if (wxWindow* captured = wxWindow::GetCapture(); captured != nullptr && isWithin(*captured, *old)) {
            captured->ReleaseMouse();
        }
        old->Hide();
        panelSizer->Detach(old);
        wxTheApp->ScheduleForDestruction(old);
    }

    if (row != nullptr && !row->sizes.empty()) {
        sizeChoice->Enable();
        wxArrayString sizes;
        append(sizes, row->sizes);
        sizeChoice->Append(sizes);
        sizeChoice->SetSelection(0);
    } else {
        sizeChoice->Disable();
    }

    if (auto* caption = m_engines[index].preDelayCaption) {
        caption->SetLabel(tr(orvel::oskaran::preDelayCaption(engine)));
    }

    wxStaticBox* box = groupSizer->GetStaticBox();
    if (panel == nullptr) {
        panelSizer->Clear(true);
        if (make != nullptr) {
            wxFont font = GetFont();
            font.SetPointSize(kPanelFontPoints);
            panel = make(box, this, m_device, engineFlag, captions, colour);
            panel->SetChildrenFont(font);
            panelSizer->Add(panel, 0, wxALL, 0);
        }
    }
    if (panel != nullptr) {
        box->SetSize(box->GetBestSize());
        m_panelKinds[index] = row->panel;
    }
    m_enginePanels[index] = panel;

    wxArrayString knobItems;
    if (row != nullptr) {
        append(knobItems, orvel::oskaran::standardKnobItems());
        for (const wxString& caption : captions) {
            knobItems.Add(caption);
        }
    }
    refillUnselected(*control1, knobItems);
    refillUnselected(*control2, knobItems);
    wxArrayString tapItems;
    append(tapItems, orvel::oskaran::tapItems());
    refillUnselected(*optionTap, tapItems);
    wxArrayString holdItems;
    append(holdItems, orvel::oskaran::holdItems());
    refillUnselected(*optionHold, holdItems);

    panelSizer->ShowItems(panel != nullptr);
    if (panel != nullptr) {
        panelSizer->Layout();
    }
    groupSizer->Layout();
    if (m_scrolledWindow != nullptr) {
        m_scrolledWindow->Layout();
    }
    if (m_externalBox != nullptr) {
        m_externalBox->Layout();
    }
}

void TY262_Oskaran_Editor::SendParameter(int number, int value, bool acknowledge) {
    // The adapter never asks the pedal for an acknowledgement, and no caller
    // of this editor does.
    (void)acknowledge;
    SendParam(orvel::ParamSend{orvel::SendForm::param, number, 0, value});
}

wxWindow* TY262_Oskaran_Editor::GetScrolledWindow() { return m_scrolledWindow; }

void TY262_Oskaran_Editor::SetFocus() { SetFocusIgnoringChildren(); }

wxtyEngineControlsBase* TY262_Oskaran_Editor::GetEnginePanel(int engineFlag) const {
    return m_enginePanels[engineFlag == orvel::oskaran::kEngineA ? 0 : 1];
}

int TY262_Oskaran_Editor::GetBuiltEngine(int engineFlag) const {
    return m_builtEngine[engineFlag == orvel::oskaran::kEngineA ? 0 : 1];
}

// ---- Read-back and the controls shown ----

int TY262_Oskaran_Editor::EngineToShow(int engineFlag) const {
    const std::size_t index = engineFlag == orvel::oskaran::kEngineA ? 0 : 1;
    const wxChoice* choice = m_engines[index].engine;
    if (choice == nullptr) {
        return -1;
    }
    if (HasFocusWithin(*choice)) {
        return choice->GetSelection();
    }
    const std::span<const std::uint8_t> block = GetBlock();
    if (block.size() <= kEngineByte[index]) {
        return -1;
    }
    const int engine = block[kEngineByte[index]];
    return engine < static_cast<int>(choice->GetCount()) ? engine : -1;
}

bool TY262_Oskaran_Editor::RefreshWouldCutCapture() const {
    const wxWindow* captured = wxWindow::GetCapture();
    if (captured == nullptr) {
        return false;
    }
    for (const int flag : {orvel::oskaran::kEngineA, orvel::oskaran::kEngineB}) {
        const wxtyEngineControlsBase* panel = GetEnginePanel(flag);
        if (panel != nullptr && EngineToShow(flag) != GetBuiltEngine(flag) && isWithin(*captured, *panel)) {
            return true;
        }
    }
    return false;
}

void TY262_Oskaran_Editor::OnQueuedRefresh(wxCommandEvent& event) {
    (void)event;  // handled here: the base's own entry would refresh regardless
    if (RefreshWouldCutCapture()) {
        m_refreshPending = true;  // OnIdle runs it once the mouse is let go
        return;
    }
    m_refreshPending = false;
    RefreshControls();
}

void TY262_Oskaran_Editor::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (m_refreshPending && !RefreshWouldCutCapture()) {
        m_refreshPending = false;
        RefreshControls();
    }
}

void TY262_Oskaran_Editor::RefreshControls() {
    using orvel::oskaran::kEngineA;
    using orvel::oskaran::kEngineB;
    if (m_mode == nullptr) {
        return;  // no controls yet
    }
    m_refreshPending = false;
    const std::span<const std::uint8_t> block = GetBlock();
    if (block.size() <= kModeByte) {
        return;
    }

    // The mode, then its labels as the handler sets them, nothing sent. A
    // mode choice with the keyboard focus keeps its selection, and the block
    // keeps the pedal's mode: the choice takes the focus when the editor
    // opens, and storing what it shows would put a mode the pedal does not
    // have into the next preset saved.
    orvel::setCheckedSelection(*m_mode, static_cast<int>(block[kModeByte] & kModeMask));
    if (HasFocusWithin(*m_mode)) {
        ShowMode(m_mode->GetSelection());
    } else {
        wxCommandEvent shown(wxEVT_NULL, wxID_ANY);
        OnModeChoice(shown);
    }

    // Each engine group rebuilt for the engine the block holds, before the
    // bound controls: the rebuild refills the size and assignment lists.
    for (const int flag : {kEngineA, kEngineB}) {
        const std::size_t index = static_cast<std::size_t>(flag);
        wxChoice* choice = m_engines[index].engine;
        const int engine = EngineToShow(flag);
        orvel::setCheckedSelection(*choice, engine);
        if (engine != m_builtEngine[index]) {
            CreateEngineControls(engine, flag);
            m_builtEngine[index] = engine;
        }
    }

    wxtyKitEditor::RefreshControls();

    for (const int flag : {kEngineA, kEngineB}) {
        const std::size_t index = static_cast<std::size_t>(flag);
        // A size beyond the engine's list shows its last size; the byte keeps it.
        wxChoice* size = m_engines[index].size;
        if (!HasFocusWithin(*size)) {
            const int count = static_cast<int>(size->GetCount());
            const int stored = static_cast<int>(block[kSizeByte[index]] & kSizeMask);
            size->SetSelection(count == 0 ? wxNOT_FOUND : std::min(stored, count - 1));
        }
        if (wxtyEngineControlsBase* panel = m_enginePanels[index]) {
            const std::size_t offset = kEngineValueOffset[index];
            panel->SetValues(
                std::vector<std::uint8_t>(block.begin() + static_cast<std::ptrdiff_t>(offset),
                                          block.begin() + static_cast<std::ptrdiff_t>(offset + kEngineValueCount)));
        }
    }

    if (m_device != nullptr && m_device->m_model.load() == kHubModel && m_resizeDelegate != nullptr) {
        m_resizeDelegate->EmbeddedEditorResized(this);
    }
}

void TY262_Oskaran_Editor::EnableUpperRange(bool enable) {
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_mode, m_routing, m_engines[orvel::oskaran::kEngineB].box, m_dualModeBox,
                                          m_spilloverBox, m_externalBox}) {
        if (control != nullptr) {
            control->Enable(enable);
        }
    }
    if (m_scrolledWindow != nullptr) {
        m_scrolledWindow->Layout();
    }
}

void TY262_Oskaran_Editor::SetDevice(wxtyUsbDevice* device) {
    if (device == nullptr) {
        return;  // the editor keeps the device it has
    }
    wxtyKitEditor::SetDevice(device);
    EnableUpperRange(true);
    m_upperRange = false;
}

int TY262_Oskaran_Editor::RecallDevicePreset(int location) {
    if (!IsDeviceReady()) {
        return 0;
    }
    const int result = wxtyKitEditor::RecallDevicePreset(location);
    const bool upper = location >= 128;
    // Only a move between the two ranges touches the controls.
    if (upper != m_upperRange) {
        EnableUpperRange(!upper);
        m_upperRange = upper;
    }
    return result;
}

void TY262_Oskaran_Editor::LoadPresetXml(rapidxml::xml_node<>* node) {
    // Held across the parameter write too, so no poll reads in between.
    PollingPause pause(*this);
    wxtyKitEditor::LoadPresetXml(node);
    if (node == nullptr || GetKeyTable() == nullptr || IsHubBound() || !DeviceIsOpen()) {
        return;
    }
    // Firmware before 1.24 wants a parameter write behind the block.
    if (orvel::firmwareHundredths(m_device->m_firmwareVersion.load()) < kBlockAloneFirmware) {
        SendParameter(0, 0);
    }
}
