#include "editors/lorivan/TY248_Lorivan_Editor.h"

#include "editors/lorivan/LorivanBindings.h"
#include "editors/lorivan/LorivanLists.h"
#include "editors/lorivan/LorivanRecord.h"
#include "widgets/ToolkitWrappers.h"

#include <algorithm>
#include <chrono>

wxIMPLEMENT_DYNAMIC_CLASS(TY248_Lorivan_Editor, wxtyKitEditor);

TY248_Lorivan_Editor::TY248_Lorivan_Editor() { Init(); }

TY248_Lorivan_Editor::TY248_Lorivan_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
}

void TY248_Lorivan_Editor::Init() {
    static_cast<orvel::lorivan::LorivanControls&>(*this) = {};
    m_tapArmed = false;
}

TY248_Lorivan_Editor::~TY248_Lorivan_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

bool TY248_Lorivan_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    // The page scrolls: its minimum stays the toolkit's, so the notebook and
    // the docked panes beside it keep their room on a smaller screen.
    Centre(wxBOTH);

    // The record as the pedal's editor starts it; the bound controls' events
    // reach the kit from here on.
    InitKit(kModel, orvel::lorivan::lorivanBindings(), HubForm::portThenSlot);
    {
        const auto image = orvel::lorivan::constructionRecord();
        std::span<std::uint8_t> block = EditBlock();
        std::copy_n(image.begin(), std::min(image.size(), block.size()), block.begin());
    }

    m_tapArmed = false;
    m_tapTimer.SetOwner(this, orvel::lorivan::kTapTimerId);
    Bind(wxEVT_TIMER, &TY248_Lorivan_Editor::OnTapTimeout, this, orvel::lorivan::kTapTimerId);
    SetTapWindow(std::chrono::milliseconds(kTapWindowMs));

    orvel::lorivan::fillLorivanChoices(*this);
    BindHandlers();

    // No edit yet, and no event telling the frame of one.
    if (IsPresetEdited()) {
        ClearPresetEditedQuietly();
    }
    Layout();
    return true;
}

void TY248_Lorivan_Editor::CreateControls() { orvel::lorivan::buildLorivanLayout(*this, *this); }

wxWindow* TY248_Lorivan_Editor::GetScrolledWindow() { return m_scrolled_window; }

// ---- The record and the send path ----

void TY248_Lorivan_Editor::Store(int parameter, int value) {
    if (orvel::lorivan::lorivanParamField(parameter) == nullptr) {
        return;  // no row: nothing is written past the map
    }
    orvel::lorivan::storeLorivanParameter(EditBlock(), parameter, value);
}

void TY248_Lorivan_Editor::SendParameter(int parameter, int value, bool longCommand) {
    // The record first, whatever the device: an offline editor keeps every
    // change for the preset it exports.
    if (!longCommand) {
        Store(parameter, value);
    }
    SendParam(orvel::ParamSend{longCommand ? orvel::SendForm::paramLong : orvel::SendForm::param, parameter, 0, value});
}

// ---- Tap tempo ----

std::optional<int> TY248_Lorivan_Editor::RegisterTap() {
    m_tapArmed = true;
    m_tapTimer.StartOnce(kTapWindowMs);
    return MeasureTap();
}

void TY248_Lorivan_Editor::OnTapTimeout(wxTimerEvent& event) {
    (void)event;
    m_tapArmed = false;
    ResetTap();
}
