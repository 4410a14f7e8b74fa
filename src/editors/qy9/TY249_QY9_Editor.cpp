#include "editors/qy9/TY249_QY9_Editor.h"

#include "base/FirmwareNumbers.h"
#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "documents/ScenePresetChoice.h"
#include "editors/qy9/QY9Bindings.h"
#include "editors/qy9/QY9Lists.h"
#include "editors/qy9/QY9ParamMap.h"
#include "widgets/ToolkitWrappers.h"

#include <chrono>

wxIMPLEMENT_DYNAMIC_CLASS(TY249_QY9_Editor, wxtyKitEditor);

TY249_QY9_Editor::TY249_QY9_Editor() { Init(); }

TY249_QY9_Editor::TY249_QY9_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                   wxtyUsbDevice* device) {
    Init();
    // Before Create: the kit makes the device's link once it knows the model.
    SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();
}

void TY249_QY9_Editor::Init() {
    static_cast<orvel::qy9::QY9Controls&>(*this) = {};
    m_tapArmed = false;
}

TY249_QY9_Editor::~TY249_QY9_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

bool TY249_QY9_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    // The page scrolls: its minimum stays the toolkit's, so the notebook and
    // the docked panes beside it keep their room on a smaller screen.
    Centre(wxBOTH);

    // The record: the model's 128 bytes, all zero, so the controls keep the
    // values the layout gave them until the first refresh. The bound
    // controls' events reach the kit from here on.
    InitKit(kModel, orvel::qy9::qy9Bindings(), HubForm::portThenSlot);

    m_tapArmed = false;
    m_tapTimer.SetOwner(this, orvel::qy9::kTapTimerId);
    Bind(wxEVT_TIMER, &TY249_QY9_Editor::OnTapTimer, this, orvel::qy9::kTapTimerId);
    SetTapWindow(std::chrono::milliseconds(kTapWindowMs));

    // The lists grow with the firmware the editor is opened for; a device
    // handed over later does not rebuild them.
    orvel::qy9::fillQY9Choices(*this, FirmwareHundredths());
    BindHandlers();

    // The kit takes the model's row timing; the row has the fast poll of
    // firmware 1.20, which older pedals and offline editors do not get.
    SetPollTiming(kPollTickMs, wxtyEditorBase::kDefaultPollPeriodMs);
    ApplyPollRule();

    // No edit yet, and no event telling the frame of one.
    if (IsPresetEdited()) {
        ClearPresetEditedQuietly();
    }
    Layout();
    return true;
}

void TY249_QY9_Editor::CreateControls() { orvel::qy9::buildQY9Layout(*this, *this); }

void TY249_QY9_Editor::SetDevice(wxtyUsbDevice* device) {
    wxtyKitEditor::SetDevice(device);
    ApplyPollRule();
}

void TY249_QY9_Editor::ApplyPollRule() {
    // Only ever speeds the poll up: a pedal with older firmware handed over
    // later leaves the period as it is.
    if (m_device != nullptr && FirmwareHundredths() >= kFastPollFirmware) {
        SetPollTiming(kPollTickMs, kFastPollPeriodMs);
    }
}

int TY249_QY9_Editor::FirmwareHundredths() const {
    return m_device != nullptr ? orvel::firmwareHundredths(m_device->m_firmwareVersion.load()) : 0;
}

wxWindow* TY249_QY9_Editor::GetScrolledWindow() { return scrolled; }

// ---- The record and the send path ----

void TY249_QY9_Editor::Store(int number, int value) {
    if (orvel::qy9::parameterRow(number) == nullptr) {
        return;
    }
    orvel::qy9::storeParameter(EditBlock(), number, value);
}

void TY249_QY9_Editor::SendParam(int number, int value, bool longForm) {
    // The record first, whatever the device: an offline editor keeps every
    // change for the preset it exports.
    if (!longForm) {
        Store(number, value);
    }
    SendParam(orvel::ParamSend{longForm ? orvel::SendForm::paramLong : orvel::SendForm::param, number, 0, value});
}

void TY249_QY9_Editor::WritePresetRecord(std::span<const std::uint8_t> record) {
    // Behind a closed hub the kit's write changes the record and the
    // controls alone: neither the pedal nor the scene slot takes it.
    const bool closedHub = IsHubBound() && !DeviceIsOpen();
    WriteLoadedBlock(record);
    if (closedHub) {
        orvel::prompter().message(orvel::kPresetNotWritten, orvel::kApplyPresetCaption, wxOK | wxCENTRE | wxICON_ERROR);
    }
}

// ---- Tap tempo ----

std::optional<int> TY249_QY9_Editor::RegisterTap() {
    m_tapArmed = true;
    m_tapTimer.StartOnce(kTapWindowMs);
    return MeasureTap();
}

void TY249_QY9_Editor::OnTapTimer(wxTimerEvent& event) {
    (void)event;
    m_tapArmed = false;
    ResetTap();
}
