#include "editors/oskaran/TY262_Oskaran_Editor.h"

#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/statbox.h>
#include <wx/translation.h>

#include <span>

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

// The panel class of each panel kind. Kinds without a row here build no
// panel yet.
using PanelMaker = wxtyEngineControlsBase* (*)(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device,
                                               int engineFlag, const wxArrayString& captions, const wxColour& colour);

wxtyEngineControlsBase* makeBasic(wxWindow* parent, TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag,
                                  const wxArrayString& captions, const wxColour& colour) {
    return new Engine_Basic_Controls(parent, editor, device, engineFlag, captions, colour, wxID_ANY, wxDefaultPosition,
                                     wxSize(400, 300), wxTAB_TRAVERSAL);
}

struct PanelFactoryRow {
    PanelKind kind;
    PanelMaker make;
};
constexpr PanelFactoryRow kPanelFactory[] = {
    {PanelKind::basic, &makeBasic},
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

constexpr int kPanelFontPoints = 10;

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
    SetDevice(device);
    Create(parent, id, pos, size, style);
}

void TY262_Oskaran_Editor::Init() { static_cast<orvel::oskaran::OskaranControls&>(*this) = {}; }

void TY262_Oskaran_Editor::OnModeChoice(wxCommandEvent& event) { (void)event; }
void TY262_Oskaran_Editor::OnEngineAChoice(wxCommandEvent& event) { (void)event; }
void TY262_Oskaran_Editor::OnEngineBChoice(wxCommandEvent& event) { (void)event; }
void TY262_Oskaran_Editor::OnSpinTextEnter(wxCommandEvent& event) { (void)event; }

TY262_Oskaran_Editor::~TY262_Oskaran_Editor() { CloseKit(); }

bool TY262_Oskaran_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (wxSizer* sizer = GetSizer()) {
        sizer->SetSizeHints(this);
    }
    Centre();
    for (auto& group : m_engines) {
        group.inputLowCut->SetValue(0);
    }
    InitKit(kModel, orvel::oskaran::oskaranBindings(), HubForm::portThenSlot);
    for (int flag : {orvel::oskaran::kEngineA, orvel::oskaran::kEngineB}) {
        const int engine = m_engines[static_cast<std::size_t>(flag)].engine->GetSelection();
        CreateEngineControls(engine, flag);
        m_builtEngine[static_cast<std::size_t>(flag)] = engine;
    }
    return true;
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

    // The old panel leaves the screen and the sizer now but is destroyed
    // only once the event loop is idle: this may run from a handler of one
    // of its own controls, or while it holds the mouse.
    if (wxtyEngineControlsBase* old = m_enginePanels[index]) {
        m_enginePanels[index] = nullptr;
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

    panelSizer->Clear(true);

    wxArrayString captions;
    if (row != nullptr) {
        append(captions, row->captions);
    }
    if (auto* caption = m_engines[index].preDelayCaption) {
        caption->SetLabel(tr(orvel::oskaran::preDelayCaption(engine)));
    }

    wxFont font = GetFont();
    font.SetPointSize(kPanelFontPoints);

    wxtyEngineControlsBase* panel = nullptr;
    if (PanelMaker make = panelMakerOf(row)) {
        const auto rgb = orvel::oskaran::engineColour(engineFlag);
        wxStaticBox* box = groupSizer->GetStaticBox();
        panel = make(box, this, m_device, engineFlag, captions, wxColour(rgb.red, rgb.green, rgb.blue));
        panel->SetChildrenFont(font);
        box->SetSize(box->GetBestSize());
        panelSizer->Add(panel, 0, wxALL, 0);
    }
    m_enginePanels[index] = panel;

    for (wxChoice* knobChoice : {control1, control2}) {
        knobChoice->Clear();
        if (row != nullptr) {
            wxArrayString items;
            append(items, orvel::oskaran::standardKnobItems());
            for (const wxString& caption : captions) {
                items.Add(caption);
            }
            knobChoice->Append(items);
        }
    }
    optionTap->Clear();
    wxArrayString tapItems;
    append(tapItems, orvel::oskaran::tapItems());
    optionTap->Append(tapItems);
    optionHold->Clear();
    wxArrayString holdItems;
    append(holdItems, orvel::oskaran::holdItems());
    optionHold->Append(holdItems);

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

wxtyEngineControlsBase* TY262_Oskaran_Editor::GetEnginePanel(int engineFlag) const {
    return m_enginePanels[engineFlag == orvel::oskaran::kEngineA ? 0 : 1];
}

int TY262_Oskaran_Editor::GetBuiltEngine(int engineFlag) const {
    return m_builtEngine[engineFlag == orvel::oskaran::kEngineA ? 0 : 1];
}
