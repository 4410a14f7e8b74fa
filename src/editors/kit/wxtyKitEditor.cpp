#include "editors/kit/wxtyKitEditor.h"

#include "base/Trace.h"
#include "device/HubSceneRecords.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY164_USB.h"
#include "device/wxtyUsbDevice.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyCodec.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

wxDEFINE_EVENT(wxEVT_EDITOR_BLOCK_READ, wxThreadEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxtyKitEditor, wxtyEditorBase);

using orvel::ControlBinding;
using orvel::ParamSend;
using orvel::PresetKey;
using orvel::PresetKeyTable;

// What one poll read hands to the GUI thread: the block it read and what
// the editor looked like when the read began.
struct wxtyKitEditor::PollPayload {
    orvel::BlockRead read;
    std::uint64_t generation = 0;
    std::uint64_t sendsCompleted = 0;
};

wxtyKitEditor::wxtyKitEditor() {
    Bind(wxEVT_EDITOR_BLOCK_READ, &wxtyKitEditor::OnBlockRead, this);
    Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent& event) { OnBoundControlChanged(event); });
    Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
}

wxtyKitEditor::~wxtyKitEditor() { CloseKit(); }

bool wxtyKitEditor::InitKit(int model, std::span<const ControlBinding> bindings, HubForm hubForm) {
    m_hubForm = hubForm;
    m_row = orvel::editorModelRow(model);
    if (m_row == nullptr) {
        return false;
    }
    m_bindings = bindings;
    m_block.assign(m_hubBound ? static_cast<std::size_t>(orvel::editorHubRecordSize(model)) : m_row->blockSize, 0);
    SetPollTiming(m_row->pollTickMs, m_row->pollPeriodMs);
    if (m_device != nullptr && !m_link) {
        SetDevice(m_device);  // the device came first: make its link now
    }
    return true;
}

const PresetKeyTable* wxtyKitEditor::GetKeyTable() const {
    if (m_row == nullptr) {
        return nullptr;
    }
    return m_hubBound ? m_row->hubKeyTable : m_row->keyTable;
}

TY164_USB* wxtyKitEditor::Hub() const { return m_hubBound ? dynamic_cast<TY164_USB*>(m_device) : nullptr; }

// ---- Device link ----

void wxtyKitEditor::SetDevice(wxtyUsbDevice* device) {
    if (m_sender) {
        m_sender->close();
        m_sender.reset();
    }
    m_link.reset();
    m_hubLink = nullptr;
    wxtyEditorBase::SetDevice(device);
    m_hubBound =
        device != nullptr && device->m_model.load() == kHubModel && m_row != nullptr && m_row->model != kHubModel;
    if (m_row == nullptr) {
        return;
    }
    const std::size_t size =
        m_hubBound ? static_cast<std::size_t>(orvel::editorHubRecordSize(m_row->model)) : m_row->blockSize;
    m_block.resize(size, 0);
    if (device == nullptr) {
        return;  // offline: the block alone takes the changes
    }
    if (m_hubBound) {
        auto hubLink = orvel::makeHubLink(*m_row, *static_cast<TY164_USB*>(device), m_midiChannel);
        m_hubLink = hubLink.get();
        m_link = std::move(hubLink);
    } else {
        m_link = orvel::makeDirectLink(*m_row, *device);
    }
    if (!m_link) {
        traceMessage(
            wxString::Format("Editor of model %d: no link to the device, changes stay in the editor", m_row->model),
            false);
        return;
    }
    try {
        m_sender = std::make_unique<orvel::EditorSendQueue>();
    } catch (const std::system_error& error) {
        wxLogWarning("The editor cannot send changes to the pedal: its sending thread did not start (%s).",
                     error.what());
    }
}

bool wxtyKitEditor::HubBindingHolds(wxString* why) const {
    auto fail = [&](const wxString& reason) {
        if (why != nullptr) {
            *why = reason;
        }
        return false;
    };
    if (!m_hubBound || m_row == nullptr) {
        return true;
    }
    TY164_USB* hub = Hub();
    if (hub == nullptr) {
        return fail("no hub");
    }
    const int model = m_row->model;
    const auto& ports = hub->m_subDevices;
    if (m_hubPortIndex < 0 || m_hubPortIndex >= static_cast<int>(ports.size()) || ports[m_hubPortIndex] == nullptr ||
        ports[m_hubPortIndex]->m_productId != model) {
        return fail(wxString::Format("hub port %d no longer holds model %d", m_hubPortIndex, model));
    }
    const HUB_PEDAL_DATA* slot = m_sceneDocument != nullptr ? m_sceneDocument->slot(m_hubSceneSlot) : nullptr;
    if (slot == nullptr) {
        return fail(wxString::Format("scene slot %d is not in the current scene", m_hubSceneSlot));
    }
    if (slot->productId != model) {
        return fail(wxString::Format("scene slot %d holds model %d, not %d", m_hubSceneSlot, slot->productId, model));
    }
    return true;
}

void wxtyKitEditor::WriteSceneSlot() {
    if (HUB_PEDAL_DATA* slot = m_sceneDocument != nullptr ? m_sceneDocument->slot(m_hubSceneSlot) : nullptr) {
        slot->copyParametersFrom(m_block);
    }
}

// The edited state is the pedal's own preset's; behind the hub the scene
// document carries the change instead (the frame hears of it through
// NotifyHubPedalChanged).
void wxtyKitEditor::MarkEdited() {
    if (!m_hubBound) {
        SetPresetEdited(true);
    }
}

// ---- Sends ----

void wxtyKitEditor::SendParam(const ParamSend& send) {
    if (!m_link || !m_sender || m_closing) {
        return;  // offline: the block alone
    }
    if (m_hubBound) {
        wxString why;
        if (!HubBindingHolds(&why)) {
            traceMessage("Hub editor sends nothing: " + why, false);
            return;
        }
        WriteSceneSlot();
        NotifyHubPedalChanged();
    }
    orvel::EditorDeviceLink* link = m_link.get();
    m_sender->enqueue(orvel::SendKey{send.paramId, send.element}, [link, send] {
        if (!link->sendParam(send)) {
            traceMessage(wxString::Format("Parameter %d was not sent", send.paramId), false);
        }
    });
}

void wxtyKitEditor::QueueWholeBlock() {
    if (!m_link || !m_sender || m_closing) {
        return;
    }
    if (m_hubBound) {
        wxString why;
        if (!HubBindingHolds(&why)) {
            traceMessage("Hub editor writes nothing: " + why, false);
            return;
        }
        WriteSceneSlot();
        NotifyHubPedalChanged();
        const HUB_PEDAL_DATA record = *m_sceneDocument->slot(m_hubSceneSlot);
        orvel::HubPedalLink* link = m_hubLink;
        m_sender->enqueue([link, record] {
            if (!link->writePedalRecord(record)) {
                traceMessage("The pedal's settings were not written through the hub", false);
            }
        });
        return;
    }
    if (!m_link->canWriteBlock()) {
        return;
    }
    orvel::EditorDeviceLink* link = m_link.get();
    m_sender->enqueue([link, block = m_block] {
        if (!link->writeBlock(block)) {
            traceMessage("The editor's block was not written to the pedal", false);
        }
    });
}

void wxtyKitEditor::WriteBlock(std::span<const std::uint8_t> block) {
    std::copy_n(block.begin(), std::min(block.size(), m_block.size()), m_block.begin());
    ++m_editGeneration;
    RefreshControls();
    MarkEdited();
    QueueWholeBlock();
}

void wxtyKitEditor::QueueRecall(int location) {
    if (!m_link || !m_sender || m_closing || !m_link->canRecall()) {
        return;
    }
    ++m_editGeneration;
    orvel::EditorDeviceLink* link = m_link.get();
    m_sender->enqueue([link, location] {
        if (!link->recall(location)) {
            traceMessage(wxString::Format("Preset %d was not recalled", location), false);
        }
    });
}

int wxtyKitEditor::Tap() {
    const std::optional<int> interval = m_tapTempo.tap();
    if (!interval || *interval <= 0 || m_row == nullptr || m_row->tapTempoParam < 0) {
        return 0;
    }
    SendParam(ParamSend{m_row->tapTempoForm, m_row->tapTempoParam, 0, *interval});
    DelayPolling(kTapSettleMs);
    return *interval;
}

void wxtyKitEditor::CloseKit() {
    m_closing = true;
    StopPolling();
    if (m_sender) {
        m_sender->close();
    }
}

void wxtyKitEditor::WaitForSends() const {
    if (m_sender) {
        m_sender->waitIdle();
    }
}

void wxtyKitEditor::WaitUntilSending() const {
    if (m_sender) {
        m_sender->waitUntilOnlyRunning();
    }
}

// ---- Bindings ----

const ControlBinding* wxtyKitEditor::FindBinding(wxWindowID controlId) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(),
                                    [&](const ControlBinding& binding) { return binding.controlId == controlId; });
    return found == m_bindings.end() ? nullptr : &*found;
}

const ControlBinding* wxtyKitEditor::FindBindingForKey(std::string_view key, int keyIndex) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(), [&](const ControlBinding& binding) {
        return binding.key == key && binding.keyIndex == keyIndex;
    });
    return found == m_bindings.end() ? nullptr : &*found;
}

namespace {

// The key and ordinal of a field in a block of the table's size, or null.
const PresetKey* fieldKey(const PresetKeyTable* table, std::string_view name, int keyIndex, std::size_t blockSize) {
    if (table == nullptr || blockSize < table->blockSize) {
        return nullptr;
    }
    const PresetKey* key = orvel::findPresetKey(*table, name);
    if (key == nullptr || keyIndex < 0 || keyIndex >= key->count) {
        return nullptr;
    }
    return key;
}

}  // namespace

bool wxtyKitEditor::SetField(std::string_view name, int keyIndex, std::int64_t value) {
    const PresetKey* key = fieldKey(GetKeyTable(), name, keyIndex, m_block.size());
    if (key == nullptr) {
        return false;
    }
    orvel::storePresetField(*key, keyIndex, static_cast<std::int32_t>(value), m_block);
    ++m_editGeneration;
    MarkEdited();
    const ControlBinding* binding = FindBindingForKey(name, keyIndex);
    if (binding != nullptr && binding->paramId >= 0) {
        // The value as the field holds it: what the pedal will read back.
        const auto stored = static_cast<std::int32_t>(orvel::presetFieldValue(*key, keyIndex, m_block));
        SendParam(ParamSend{binding->form, binding->paramId, binding->element, stored});
    } else if (m_hubBound && HubBindingHolds()) {
        WriteSceneSlot();
        NotifyHubPedalChanged();
    }
    return true;
}

std::int64_t wxtyKitEditor::GetField(std::string_view name, int keyIndex) const {
    const PresetKey* key = fieldKey(GetKeyTable(), name, keyIndex, m_block.size());
    return key == nullptr ? 0 : orvel::presetFieldValue(*key, keyIndex, m_block);
}

bool wxtyKitEditor::ApplyControlValue(wxWindowID controlId, std::int64_t controlValue) {
    const ControlBinding* binding = FindBinding(controlId);
    if (binding == nullptr) {
        return false;
    }
    return SetField(binding->key, binding->keyIndex, orvel::fieldValueOf(*binding, controlValue));
}

void wxtyKitEditor::OnBoundControlChanged(wxCommandEvent& event) {
    event.Skip();  // the derived editor's own handler, if any, runs as well
    const ControlBinding* binding = FindBinding(event.GetId());
    wxWindow* control = binding != nullptr ? FindWindow(event.GetId()) : nullptr;
    if (control == nullptr) {
        return;
    }
    // The control itself says what it now shows; a key event's payload does not.
    std::int64_t value = 0;
    switch (binding->control) {
        case orvel::BoundControl::knob:
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(control)) {
                value = std::lround(knob->GetValue());
            }
            break;
        case orvel::BoundControl::choice:
            if (auto* choice = dynamic_cast<wxtyCustomChoice*>(control)) {
                value = choice->GetSelection();
                if (value < 0) {
                    return;
                }
            }
            break;
        case orvel::BoundControl::toggle:
            if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(control)) {
                value = toggle->GetValue() ? 1 : 0;
            }
            break;
        default:
            return;
    }
    ApplyControlValue(binding->controlId, value);
}

void wxtyKitEditor::SetControlFromBlock(const ControlBinding& binding) {
    const PresetKey* key = fieldKey(GetKeyTable(), binding.key, binding.keyIndex, m_block.size());
    wxWindow* control = FindWindow(binding.controlId);
    if (key == nullptr || control == nullptr) {
        return;
    }
    const std::int64_t value = orvel::controlValueOf(binding, orvel::presetFieldValue(*key, binding.keyIndex, m_block));
    switch (binding.control) {
        case orvel::BoundControl::knob:
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(control)) {
                // 255 on a knob that ends at 254 is its "off" state, not a value out of range.
                if (knob->GetMax() == 254 && value == 255) {
                    knob->SetValue(255);
                } else {
                    knob->SetValue(std::clamp(static_cast<double>(value), knob->GetMin(), knob->GetMax()));
                }
            }
            break;
        case orvel::BoundControl::choice:
            if (auto* choice = dynamic_cast<wxtyCustomChoice*>(control)) {
                const auto count = static_cast<std::int64_t>(choice->GetStrings().size());
                choice->SetSelection(value >= 0 && value < count ? static_cast<int>(value) : -1);
            }
            break;
        case orvel::BoundControl::toggle:
            if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(control)) {
                toggle->SetValue(value != 0);
            }
            break;
        default:
            break;
    }
}

void wxtyKitEditor::RefreshControls() {
    for (const ControlBinding& binding : m_bindings) {
        SetControlFromBlock(binding);
    }
}

// ---- Poll hand-over ----

void wxtyKitEditor::ReadDevicePreset() {
    if (!m_link || !m_link->canReadBlock()) {
        return;
    }
    auto payload = std::make_shared<PollPayload>();
    std::optional<orvel::BlockRead> read;
    {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return;
        }
        // A read now would race the values still on their way to the pedal.
        if (m_sender && m_sender->isBusy()) {
            return;
        }
        payload->generation = m_editGeneration.load();
        payload->sendsCompleted = m_sender ? m_sender->completedCount() : 0;
        read = m_link->readBlock();
    }
    if (!read) {
        return;  // nothing changes; the next poll tries again
    }
    payload->read = std::move(*read);
    auto* event = new wxThreadEvent(wxEVT_EDITOR_BLOCK_READ, GetId());
    event->SetPayload(std::shared_ptr<const PollPayload>(std::move(payload)));
    QueueEvent(event);
}

void wxtyKitEditor::OnBlockRead(wxThreadEvent& event) {
    const auto payload = event.GetPayload<std::shared_ptr<const PollPayload>>();
    if (!payload) {
        return;
    }
    // An edit or a send since the read began: the read may predate what the
    // user just did, and the next poll reads it afresh.
    const std::uint64_t completed = m_sender ? m_sender->completedCount() : 0;
    if (payload->generation != m_editGeneration.load() || payload->sendsCompleted != completed) {
        return;
    }
    const std::vector<std::uint8_t>& block = payload->read.block;
    if (block.size() != m_block.size()) {
        return;
    }
    if (m_hubBound) {
        if (!HubBindingHolds()) {
            return;
        }
        m_block = block;
        WriteSceneSlot();
        if (m_sceneDocument != nullptr && m_sceneDocument->scene() != nullptr) {
            SetHubHeaderSceneName(m_sceneDocument->scene()->name);
        }
        NotifyHubPedalChanged();
    } else {
        m_block = block;
        SetPresetEdited(payload->read.edited);
        if (payload->read.currentPreset >= 0) {
            UpdateCurrentPreset(payload->read.currentPreset);
        }
    }
    PostRefreshControls();
    OnBlockApplied();
}

// ---- Whole-block operations ----

void wxtyKitEditor::LoadPresetXml(rapidxml::xml_node<>* node) {
    const PresetKeyTable* table = GetKeyTable();
    if (table == nullptr || node == nullptr) {
        return;
    }
    PollingPause pause(*this);
    std::vector<std::uint8_t> block = m_block;
    if (!orvel::readPresetKeys(*table, node, block)) {
        return;
    }
    m_block = std::move(block);
    ++m_editGeneration;
    RefreshControls();
    MarkEdited();
    QueueWholeBlock();
}

void wxtyKitEditor::SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) {
    const PresetKeyTable* table = GetKeyTable();
    if (table == nullptr || node == nullptr) {
        return;
    }
    PollingPause pause(*this);
    orvel::writePresetKeys(*table, document, node, m_block);
}

void wxtyKitEditor::ShowHubSceneSettings() {
    if (ShowHubSceneSlot(m_block) > 0) {
        ++m_editGeneration;
    }
}
