#include "editors/vandrimel/VandrimelEditor.h"

#include "device/HubSceneRecords.h"
#include "device/wxtyUsbDevice.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/SpinTextCommit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/spinctrl.h>
#include <wx/thread.h>

#include <cmath>

using orvel::vandrimel::Tail;
using orvel::vandrimel::VandrimelDescriptor;

VandrimelEditor::VandrimelEditor(const VandrimelDescriptor& descriptor)
    : m_descriptor(&descriptor), m_bindings(MakeBindings(descriptor)) {}

VandrimelEditor::VandrimelEditor(const VandrimelDescriptor& descriptor, wxWindow* parent, wxWindowID id,
                                 const wxPoint& pos, const wxSize& size, long style, wxtyUsbDevice* device)
    : VandrimelEditor(descriptor) {
    // The kit first (the block is the pedal's record behind the hub), then
    // its link to the device; the one-knob hub form: the hub command while
    // the port holds the model, the scene slot while it holds the model.
    InitKit(descriptor.model, m_bindings, HubForm::portThenSlot);
    wxtyKitEditor::SetDevice(device);
    Create(parent, id, pos, size, style);
    // Enter in a spin commits its text once, through the spin's binding.
    orvel::SpinTextCommit::attach(*this);
    orvel::vandrimel::applyDefaults(descriptor, EditBlock());
    CreateHubHeader();
}

VandrimelEditor::~VandrimelEditor() { CloseKit(); }

bool VandrimelEditor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void VandrimelEditor::SendParameter(int paramId, int value) {
    SendParam(orvel::ParamSend{orvel::SendForm::param, paramId, 0, value});
}

void VandrimelEditor::WritePedalData() {
    const auto block = GetBlock();
    WriteBlock(std::vector<std::uint8_t>(block.begin(), block.end()));
}

void VandrimelEditor::OnBindingApplied(const orvel::ControlBinding& binding) {
    switch (binding.followUp) {
        case kRepairThenWrite:
            RepairDefaults();
            WritePedalData();
            break;
        case kWriteRecord:
            WritePedalData();
            break;
        default:
            break;
    }
}

bool VandrimelEditor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    const VandrimelDescriptor& d = *m_descriptor;
    switch (row.rule) {
        case kModeRule: {
            auto* choice = dynamic_cast<wxChoice*>(&source);
            const auto code = choice != nullptr ? orvel::vandrimel::modeByteFor(d, choice->GetSelection())
                                                : std::optional<std::uint8_t>{};
            if (code) {
                EditBlock()[static_cast<std::size_t>(tailByte(d, Tail::mode))] = *code;
            }
            RepairDefaults();
            WritePedalData();
            return true;
        }
        case kXCalibrationRule:
        case kYCalibrationRule: {
            auto* spin = dynamic_cast<wxSpinCtrlDouble*>(&source);
            if (spin == nullptr) {
                return true;
            }
            const Tail low = row.rule == kXCalibrationRule ? Tail::xCalLow : Tail::yCalLow;
            orvel::vandrimel::setCalibration(d, EditBlock(), low, static_cast<int>(std::trunc(spin->GetValue())));
            WritePedalData();
            return true;
        }
        case kCurrentPresetRule: {
            auto* choice = dynamic_cast<wxChoice*>(&source);
            if (choice != nullptr && choice->GetSelection() >= 0) {
                EditBlock()[static_cast<std::size_t>(tailByte(d, Tail::currentPreset))] =
                    static_cast<std::uint8_t>(choice->GetSelection());
            }
            WritePedalData();
            return true;
        }
        default:
            return false;
    }
}

void VandrimelEditor::RepairDefaults() {
    const VandrimelDescriptor& d = *m_descriptor;
    const unsigned repaired = orvel::vandrimel::repairDefaults(d, EditBlock());
    const auto block = GetBlock();
    auto repairedTail = [repaired](Tail t) { return (repaired & (1u << static_cast<int>(t))) != 0; };
    auto show = [](wxtySpinCtrlDouble* spin, int value) {
        if (spin != nullptr) {
            spin->SetValue(value);
        }
    };
    if (repairedTail(Tail::assignMax)) {
        show(m_assignMaxSpin, block[static_cast<std::size_t>(tailByte(d, Tail::assignMax))]);
    }
    if (repairedTail(Tail::depth)) {
        show(m_depthSpin, block[static_cast<std::size_t>(tailByte(d, Tail::depth))]);
    }
    if (repairedTail(Tail::smoothing)) {
        show(m_smoothingSpin, block[static_cast<std::size_t>(tailByte(d, Tail::smoothing))]);
    }
    if (repairedTail(Tail::xCalLow)) {
        show(m_xCalibrationSpin, orvel::vandrimel::calibration(d, block, Tail::xCalLow));
    }
    if (repairedTail(Tail::yCalLow)) {
        show(m_yCalibrationSpin, orvel::vandrimel::calibration(d, block, Tail::yCalLow));
    }
}

void VandrimelEditor::RefreshControls() {
    wxtyKitEditor::RefreshControls();
    const VandrimelDescriptor& d = *m_descriptor;
    const auto block = GetBlock();
    if (block.size() < d.blockSize) {
        return;
    }
    if (m_modeChoice != nullptr && !HasFocusWithin(*m_modeChoice)) {
        const auto selection =
            orvel::vandrimel::modeSelectionFor(d, block[static_cast<std::size_t>(tailByte(d, Tail::mode))]);
        if (selection) {
            m_modeChoice->SetSelection(*selection);
        }
    }
    if (m_xCalibrationSpin != nullptr && !HasFocusWithin(*m_xCalibrationSpin)) {
        m_xCalibrationSpin->SetValue(orvel::vandrimel::calibration(d, block, Tail::xCalLow));
    }
    if (m_yCalibrationSpin != nullptr && !HasFocusWithin(*m_yCalibrationSpin)) {
        m_yCalibrationSpin->SetValue(orvel::vandrimel::calibration(d, block, Tail::yCalLow));
    }
    // The current-preset choice keeps the user's last selection.
}

void VandrimelEditor::ReadDevicePreset() {
    // Nothing polls these pedals: a read is queued on the sender from the
    // GUI thread (the link's, the header's "Read From Pedal", a refused
    // edit's). A read from another thread would read the links while the
    // GUI thread writes them.
    if (!wxThread::IsMain()) {
        return;
    }
    wxtyKitEditor::ReadDevicePreset();
}

void VandrimelEditor::ShowHubSceneSettings() {
    // A slot holding another pedal carries another model's bytes: taken
    // into this block they would be shown and, with the next tail edit,
    // written to this pedal as its settings.
    if (m_sceneDocument != nullptr && m_sceneDocument->scene() != nullptr) {
        const HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
        if (slot != nullptr && slot->productId != m_descriptor->model) {
            SetHubHeaderSceneName(m_sceneDocument->scene()->name);
            return;
        }
    }
    // The creator opens the page just before it first shows the scene, and
    // the toolkit then puts the keyboard focus on the page's first control,
    // the effect choice. A focused choice keeps its selection through a
    // refresh (the user may be working it), so the scene's effect would not
    // show. That first showing is not the user's doing: the focus steps aside
    // while the controls take the scene, then goes back. Later showings keep
    // the rule.
    wxWindow* focused = m_sceneShown ? nullptr : wxWindow::FindFocus();
    m_sceneShown = true;
    const bool choiceFocused =
        focused != nullptr && IsDescendant(focused) && dynamic_cast<wxChoice*>(focused) != nullptr;
    if (choiceFocused) {
        SetFocusIgnoringChildren();
    }
    wxtyKitEditor::ShowHubSceneSettings();
    if (choiceFocused) {
        focused->SetFocus();
    }
}

void VandrimelEditor::OnAdvancedPaneChanged(wxCollapsiblePaneEvent& event) {
    event.Skip();
    if (event.GetCollapsed()) {
        SetMinSize(m_embeddedSize);
    } else {
        FitInside();
        SetMinSize(GetVirtualSize());
    }
    if (m_device != nullptr && m_device->m_model.load() == kHubModel && m_resizeDelegate != nullptr) {
        m_resizeDelegate->EmbeddedEditorResized(this);
    }
}
