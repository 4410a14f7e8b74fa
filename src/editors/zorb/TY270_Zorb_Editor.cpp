/*
 * Assembles the equaliser editor's window in a fixed order and decides when a device read calls
 * for a full redraw of the response curve. The constructor sets up the kit, creates the controls,
 * copies their pointers into the family lists, then fills, connects and adds the graph handles.
 * After that, each applied read passes through a preset comparison that can only raise the redraw
 * flag, not clear it.
 */
#include "editors/zorb/TY270_Zorb_Editor.h"

#include "device/wxtyUsbDevice.h"
#include "editors/zorb/ZorbConversions.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

wxIMPLEMENT_DYNAMIC_CLASS(TY270_Zorb_Editor, wxtyEditorBase);

TY270_Zorb_Editor::TY270_Zorb_Editor() = default;

TY270_Zorb_Editor::TY270_Zorb_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, wxtyUsbDevice* device) {
    // The kit first, then its link to the device, not this editor's
    // SetDevice: the lists stay complete and the toggles enabled until the
    // frame attaches a device with SetDevice.
    InitKit(kModel, {}, HubForm::portThenSlot);
    wxtyKitEditor::SetDevice(device);
    Create(parent, id, pos, size, style);
    CreateHubHeader();

    m_presetChanged = true;
    m_switchInfo->SetMessage(orvel::zorb::kSwitchInfoMessage);

    // These copies must follow Create: before it the arrays hold null pointers, and the vectors
    // would keep those nulls.
    m_bandSliders.assign(m_bandSlider.begin(), m_bandSlider.end());
    m_bandGainSpins.assign(m_bandGainSpin.begin(), m_bandGainSpin.end());
    m_bandFrequencySpins.assign(m_bandFrequencySpin.begin(), m_bandFrequencySpin.end());
    for (wxtyCustomSpin* spin : m_bandFrequencySpins) {
        spin->proportionalDragStep = true;
    }
    m_bandQSpins.assign(m_bandQSpin.begin(), m_bandQSpin.end());
    m_bandLabels.assign(m_bandLabel.begin(), m_bandLabel.end());
    m_controlSourceChoices.assign(m_controlSource.begin(), m_controlSource.end());
    m_controlOptionChoices.assign(m_controlOption.begin(), m_controlOption.end());
    m_controlMinSpins.assign(m_controlMin.begin(), m_controlMin.end());
    m_controlMaxSpins.assign(m_controlMax.begin(), m_controlMax.end());

    FillLists();
    ConnectHandlers();
    AddBandHandles();

    ApplyPollTiming(device);
    // Offline the editor starts from the equaliser's defaults, not zeros.
    if (device == nullptr) {
        // The handler is called directly with an empty event, so it runs without any sender or
        // window id.
        wxCommandEvent none;
        OnEqualizerReset(none);
    }
}

TY270_Zorb_Editor::~TY270_Zorb_Editor() {
    // No poll and no send may reach members on their way out.
    CloseKit();
}

bool TY270_Zorb_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        // Fits the window to its sizer and makes that its minimum size, so centring below uses the
        // final size.
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

wxWindow* TY270_Zorb_Editor::GetScrolledWindow() { return m_scrolledWindow; }

void TY270_Zorb_Editor::OnBlockApplied() {
    // Behind the hub, both the remembered preset and the flag stay as they were.
    if (IsHubBound()) {
        return;
    }
    const int preset = GetCurrentPreset();
    // The remembered preset starts at -1, so a first direct read with preset 0 raises the flag; a
    // second read with 0 changes nothing.
    if (preset != m_presetOfLastRead) {
        m_presetOfLastRead = preset;
        m_presetChanged = true;
    }
}
