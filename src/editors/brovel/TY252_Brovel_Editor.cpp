#include "editors/brovel/TY252_Brovel_Editor.h"

#include "editors/brovel/BrovelBindings.h"
#include "editors/brovel/BrovelLists.h"
#include "widgets/ToolkitWrappers.h"

wxIMPLEMENT_DYNAMIC_CLASS(TY252_Brovel_Editor, wxtyKitEditor);

// The meters event comes from this editor's own poll and from the ratio and
// threshold handlers, whatever id they carry.
// clang-format off
wxBEGIN_EVENT_TABLE(TY252_Brovel_Editor, wxtyKitEditor)
    EVT_COMMAND(wxID_ANY, wxEVT_EDITOR_METERS_UPDATE, TY252_Brovel_Editor::OnMetersUpdate)
wxEND_EVENT_TABLE();
// clang-format on

TY252_Brovel_Editor::TY252_Brovel_Editor() { Init(); }

TY252_Brovel_Editor::TY252_Brovel_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
}

void TY252_Brovel_Editor::Init() { static_cast<orvel::brovel::BrovelControls&>(*this) = {}; }

TY252_Brovel_Editor::~TY252_Brovel_Editor() { CloseKit(); }

bool TY252_Brovel_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    // The page scrolls: its minimum stays the toolkit's, so the notebook and
    // the docked panes beside it keep their room on a smaller screen.
    Centre(wxBOTH);

    // The record stays zero until the first read; the bound controls'
    // events reach the kit from here on.
    InitKit(kModel, orvel::brovel::brovelBindings(), HubForm::portThenSlot);
    orvel::brovel::fillBrovelChoices(*this, ContentScale());
    BindHandlers();
    // The meters follow the pedal closely: a read every 50 ms.
    SetPollTiming(kPollTickMs, kPollPeriodMs);

    if (IsPresetEdited()) {
        ClearPresetEditedQuietly();
    }
    Layout();
    return true;
}

void TY252_Brovel_Editor::CreateControls() { orvel::brovel::buildBrovelLayout(*this, *this); }

wxWindow* TY252_Brovel_Editor::GetScrolledWindow() { return m_scrolled_window; }

double TY252_Brovel_Editor::ContentScale() const {
    return m_contentScale > 0 ? m_contentScale : GetContentScaleFactor();
}

// ---- The send path ----

void TY252_Brovel_Editor::SendParameter(int parameter, int value, int extra) {
    // Every parameter goes with its element byte; the hub's pass-through
    // drops it.
    SendParam(orvel::ParamSend{orvel::SendForm::paramElement, parameter, extra, value});
}
