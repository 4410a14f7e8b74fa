#include "editors/kit/wxtyKitEditor.h"

#include "base/FirmwareNumbers.h"
#include "base/Trace.h"
#include "device/HubSceneRecords.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "device/wxtyUsbDevice.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyCodec.h"
#include "editors/kit/ChoiceSelection.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <rapidxml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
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
    // The hub form that reads whole records: the record the hub reported
    // (port set), or none when the block is to be taken from the scene slot.
    std::optional<HUB_PEDAL_DATA> record;
    bool fromSceneSlot = false;
    // A read the sender ran behind what was queued: only an edit since it
    // was asked for makes it stale (the sends before it are in the record).
    bool readBehindSends = false;
};

namespace {

// The key of the chunk sends in the sender queue: no parameter has id -1, so
// a newer chunk replaces only a queued chunk.
constexpr orvel::SendKey kChunkSendKey{-1, -1};
// The bypass switch's: it carries no parameter, so it replaces only a queued
// switch, never the parameter its id field happens to hold.
constexpr orvel::SendKey kEngagedSendKey{-2, -2};

// A parameter's place in the sender queue: the wide form addresses the DSP,
// so its id never replaces a queued parameter of the same number.
orvel::SendKey sendKeyOf(const ParamSend& send) {
    if (send.form == orvel::SendForm::engaged) {
        return kEngagedSendKey;
    }
    return {send.paramId, send.element, send.form == orvel::SendForm::paramWide};
}

}  // namespace

wxtyKitEditor::wxtyKitEditor() {
    Bind(wxEVT_EDITOR_BLOCK_READ, &wxtyKitEditor::OnBlockRead, this);
    Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent& event) { OnBoundControlChanged(event); });
    Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CHOICE, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CHECKBOX, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_TOGGLEBUTTON, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent& event) { OnBoundControlChanged(event); });
    Bind(wxEVT_SLIDER, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_SPIN_CHANGED, [this](wxSpinDoubleEvent& event) { OnBoundControlChanged(event); });
    Bind(wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_PANEL_SWITCH, &wxtyKitEditor::OnBoundControlChanged, this);
    Bind(wxEVT_CUSTOM_PANEL_RESET, &wxtyKitEditor::OnBoundControlChanged, this);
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
    // The opening read's thread, or a poll, reads through the link and the
    // sender replaced below.
    if (IsReadThreadRunning()) {
        StopPolling();
    }
    if (m_sender) {
        m_sender->close();
        m_sender.reset();
    }
    m_link.reset();
    m_hubLink = nullptr;
    m_changeGate.reset();  // another device: its first poll reads the block
    wxtyEditorBase::SetDevice(device);
    m_hubBound =
        device != nullptr && device->m_model.load() == kHubModel && m_row != nullptr && m_row->model != kHubModel;
    // Behind the hub the block holds no value of the pedal's until a read,
    // the scene's slot or a whole preset fills it.
    m_hubBlockFilled = !m_hubBound;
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
        // An object that reports the hub's model but is not the hub's class
        // gets no link: the hub's commands would go to the wrong object.
        auto* hub = dynamic_cast<TY164_USB*>(device);
        auto hubLink = hub != nullptr ? orvel::makeHubLink(*m_row, *hub, m_midiChannel) : nullptr;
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

void wxtyKitEditor::ReadPedalAtOpen() {
    // Behind the hub the pedal's port and MIDI channel are not known yet:
    // the link's read comes once the main window has set them.
    if (m_hubBound || !m_link) {
        return;
    }
    RequestDeviceRead();
}

void wxtyKitEditor::RequestDeviceRead() {
    if (AssemblesHubRecord()) {
        ReadDevicePreset();
        return;
    }
    wxtyEditorBase::RequestDeviceRead();
}

int wxtyKitEditor::RecallDevicePreset(int location) {
    if (!IsDeviceReady()) {
        return 0;
    }
    return RunDeviceWork([this, location] {
        // The pedal takes what the user did before the recall into the
        // preset it plays now, not into the recalled one.
        WaitForSends();
        return RecallOnDevice(location);
    });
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
    if (const auto port = hub->port(m_hubPortIndex); !port || port->productId != model) {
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

bool wxtyKitEditor::HubPortHoldsModel() const {
    TY164_USB* hub = Hub();
    if (hub == nullptr || m_row == nullptr) {
        return false;
    }
    // The hub has five ports, whatever its list holds beyond them.
    if (m_hubPortIndex < 0 || m_hubPortIndex >= orvel::kHubPortCount) {
        return false;
    }
    const auto port = hub->port(m_hubPortIndex);
    return port && port->productId == m_row->model;
}

bool wxtyKitEditor::AwaitsFirstHubRead() const { return m_hubBound && !m_hubBlockFilled && HubPortHoldsModel(); }

bool wxtyKitEditor::RefuseEditBeforeFirstRead(const char* what) {
    if (!AwaitsFirstHubRead()) {
        return false;
    }
    // The block still holds what the page was built with: sent, it would
    // replace the pedal's settings. The read that fills the block puts the
    // controls back to what the pedal holds; one that failed is asked again.
    traceMessage(
        wxString::Format("Model %d behind the hub: %s refused until the pedal's settings are read", m_row->model, what),
        false);
    if (!m_hubReadQueued && !IsReadThreadRunning()) {
        ReadLinkedHubPedal();
    }
    return true;
}

void wxtyKitEditor::ReadLinkedHubPedal() {
    if (!m_hubBound || m_hubPortIndex < 0) {
        return;
    }
    if (AssemblesHubRecord()) {
        // The older line's read is queued on the sender from this thread.
        ReadDevicePreset();
    } else {
        wxtyEditorBase::ReadLinkedHubPedal();
    }
}

bool wxtyKitEditor::AssemblesHubRecord() const {
    return m_hubBound && m_hubForm == HubForm::portThenSlot && m_row != nullptr &&
           m_row->hubBlockWrite == orvel::HubBlockWrite::assembledRecord;
}

// The older-line pedals are addressed by port code and MIDI channel: with a
// channel outside the 16 a command would reach no pedal, or another one.
bool wxtyKitEditor::HubChannelUsable() const {
    return !AssemblesHubRecord() || (m_midiChannel >= 0 && m_midiChannel <= 15);
}

HUB_PEDAL_DATA* wxtyKitEditor::HeldSceneSlot() const {
    if (m_sceneDocument == nullptr || m_row == nullptr) {
        return nullptr;
    }
    HUB_PEDAL_DATA* slot = m_sceneDocument->slot(m_hubSceneSlot);
    return slot != nullptr && slot->productId == m_row->model ? slot : nullptr;
}

HUB_PEDAL_DATA* wxtyKitEditor::SceneSlotForMirror() {
    HUB_PEDAL_DATA* slot = HeldSceneSlot();
    if (slot != nullptr && AssemblesHubRecord() && slot->paramCount != m_block.size()) {
        // A slot of this model with another count would take too few of the
        // block's bytes (or carry bytes the pedal has not): it takes the
        // block's count, so the edits reach the scene.
        slot->paramCount = static_cast<std::uint8_t>(std::min(m_block.size(), HUB_PEDAL_DATA::kParamCapacity));
    }
    return slot;
}

// The one-knob pedals' scene rule: the slot takes the block (as much as its
// count says, never more than the block), the scene is marked modified, and
// when it was, so is the preset.
bool wxtyKitEditor::SceneSlotTakesBlock() {
    HUB_PEDAL_DATA* slot = SceneSlotForMirror();
    if (slot == nullptr) {
        return false;
    }
    slot->copyParametersFrom(m_block);
    if (m_sceneDocument->markModifiedIfContains(m_row->model, true)) {
        SetPresetEdited(true);
    }
    return true;
}

// The slot's record with the editor's MIDI channel, written whole through the
// hub behind what is queued. Needs both port and slot. The pedal's record
// holds the block's size, its model's record, whatever the slot counts: the
// slot's bytes up to its count, the block's beyond it. A slot claiming more
// (a 129-byte slot of a 112-byte compressor) would make a record the hub
// cannot carry, a shorter one a record the pedal then reports short.
void wxtyKitEditor::QueuePedalRecord(HUB_PEDAL_DATA& slot) {
    slot.midiChannel = static_cast<std::uint8_t>(m_midiChannel);
    HUB_PEDAL_DATA record = slot;
    std::vector<std::uint8_t> settings(m_block.begin(), m_block.end());
    const auto held = slot.parameters();
    std::copy_n(held.begin(), std::min(held.size(), settings.size()), settings.begin());
    record.setParameters(settings);
    orvel::HubPedalLink* link = m_hubLink;
    m_sender->enqueue(kChunkSendKey, [link, record] {
        if (!link->writePedalRecord(record)) {
            traceMessage("The pedal's settings were not written through the hub", false);
        }
    });
}

void wxtyKitEditor::MirrorBlockIntoSceneSlot() {
    if (!m_hubBound || AwaitsFirstHubRead() || !DeviceIsOpen()) {
        return;
    }
    if (HUB_PEDAL_DATA* slot = SceneSlotForMirror()) {
        slot->copyParametersFrom(m_block);
    }
}

void wxtyKitEditor::WriteSceneSlot() {
    if (HUB_PEDAL_DATA* slot = HeldSceneSlot()) {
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

// The frame stores the pedal's MIDI channel after it made the editor (and
// the link): the link takes it before each exchange.
void wxtyKitEditor::FollowHubChannel() {
    if (m_hubLink != nullptr) {
        m_hubLink->setMidiChannel(m_midiChannel);
    }
}

// ---- Sends ----

void wxtyKitEditor::SendParam(const ParamSend& send) {
    if (!m_link || !m_sender || m_closing) {
        return;  // offline: the block alone
    }
    if (RefuseEditBeforeFirstRead("a parameter")) {
        return;
    }
    if (m_hubForm == HubForm::portThenSlot) {
        if (!DeviceIsOpen()) {
            return;  // the block alone: nothing sent, nothing marked edited
        }
        FollowHubChannel();
        SendParamPortThenSlot(send);
        return;
    }
    FollowHubChannel();
    if (m_hubBound) {
        // The port takes the change whether or not a scene holds the pedal;
        // the slot, where one holds it, goes with it.
        if (!HubPortHoldsModel()) {
            traceMessage(wxString::Format("Hub editor sends nothing: hub port %d no longer holds model %d",
                                          m_hubPortIndex, m_row->model),
                         false);
            return;
        }
        if (HeldSceneSlot() != nullptr) {
            WriteSceneSlot();
            NotifyHubPedalChanged();
        }
    }
    orvel::EditorDeviceLink* link = m_link.get();
    m_sender->enqueue(sendKeyOf(send), [link, send] {
        if (!link->sendParam(send)) {
            traceMessage(wxString::Format("Parameter %d was not sent", send.paramId), false);
        }
    });
}

void wxtyKitEditor::SendParamPortThenSlot(const ParamSend& send) {
    orvel::EditorDeviceLink* link = m_link.get();
    auto queue = [&] {
        m_sender->enqueue(sendKeyOf(send), [link, send] {
            if (!link->sendParam(send)) {
                traceMessage(wxString::Format("Parameter %d was not sent", send.paramId), false);
            }
        });
    };
    if (!m_hubBound) {
        queue();
        SetPresetEdited(true);
        return;
    }
    if ((HubPortHoldsModel() || HubSendsWithoutPort()) && HubChannelUsable()) {
        queue();
    }
    if (HUB_PEDAL_DATA* slot = SceneSlotForMirror()) {
        StoreParamInSceneSlot(*slot, send);
        if (m_sceneDocument->markModifiedIfContains(m_row->model, true)) {
            SetPresetEdited(true);
        }
    }
}

bool wxtyKitEditor::DeviceIsOpen() const { return m_device != nullptr && m_device->m_isOpen.load(); }

void wxtyKitEditor::StoreParamInSceneSlot(HUB_PEDAL_DATA& slot, const ParamSend& send) {
    (void)send;
    slot.copyParametersFrom(m_block);
}

void wxtyKitEditor::SendChunk() {
    if (m_row == nullptr || m_row->chunkOffset < 0 || m_row->chunkLength <= 0 || !m_link || !m_sender || m_closing) {
        return;
    }
    if (m_hubForm == HubForm::portThenSlot && !DeviceIsOpen()) {
        return;
    }
    if (RefuseEditBeforeFirstRead("a chunk")) {
        return;
    }
    FollowHubChannel();
    const auto offset = static_cast<std::size_t>(m_row->chunkOffset);
    const auto length = static_cast<std::size_t>(m_row->chunkLength);
    if (offset + length > m_block.size()) {
        return;
    }
    if (!m_hubBound) {
        if (!m_link->supports(orvel::SendForm::chunk)) {
            return;
        }
        orvel::EditorDeviceLink* link = m_link.get();
        const int at = m_row->chunkOffset;
        // The bytes as they are now: a later edit goes with a later chunk.
        std::vector<std::uint8_t> bytes(m_block.begin() + static_cast<std::ptrdiff_t>(offset),
                                        m_block.begin() + static_cast<std::ptrdiff_t>(offset + length));
        m_sender->enqueue(kChunkSendKey, [link, at, bytes = std::move(bytes)] {
            if (!link->sendChunk(at, bytes)) {
                traceMessage(wxString::Format("The settings from byte %d were not sent", at), false);
            }
        });
        SetPresetEdited(true);
        return;
    }
    // Behind the hub the chunk goes as the slot's whole record, and only
    // with both the port and the slot; a slot alone takes it without a write.
    const auto chunkIntoSlot = [&](HUB_PEDAL_DATA& slot) {
        const std::size_t count = slot.parameters().size();
        for (std::size_t i = offset; i < offset + length && i < count; ++i) {
            slot.params[i] = m_block[i];
        }
    };
    HUB_PEDAL_DATA* slot = HeldSceneSlot();
    if (slot == nullptr) {
        // A pedal on a port but in no scene slot has no record of the
        // editor's to send: the chunk goes into the pedal's own record (read
        // first) rather than being lost. Like a parameter passed through to
        // such a pedal, it marks nothing.
        if (HubPortHoldsModel() && DeviceIsOpen()) {
            QueueChunkIntoPedalRecord();
        }
        return;
    }
    if (HubPortHoldsModel()) {
        chunkIntoSlot(*slot);
        QueuePedalRecord(*slot);
    }
    chunkIntoSlot(*slot);
    if (m_sceneDocument->markModifiedIfContains(m_row->model, true) && m_hubForm == HubForm::portThenSlot) {
        SetPresetEdited(true);
    }
}

// The chunk bytes behind the hub, into the pedal's own record: read through
// the hub on the sender thread, the chunk's bytes replaced by the block's as
// they are now, written back with the rest of the pedal's record as it was.
// A record of another model or size is left alone (see
// QueueBlockIntoPedalRecord).
void wxtyKitEditor::QueueChunkIntoPedalRecord() {
    if (m_hubLink == nullptr) {
        return;
    }
    orvel::HubPedalLink* link = m_hubLink;
    const int model = m_row->model;
    const auto count = static_cast<std::size_t>(orvel::editorHubRecordSize(model));
    const auto offset = static_cast<std::size_t>(m_row->chunkOffset);
    const auto length = static_cast<std::size_t>(m_row->chunkLength);
    std::vector<std::uint8_t> bytes(m_block.begin() + static_cast<std::ptrdiff_t>(offset),
                                    m_block.begin() + static_cast<std::ptrdiff_t>(offset + length));
    m_sender->enqueue(kChunkSendKey, [link, model, count, offset, bytes = std::move(bytes)] {
        std::optional<HUB_PEDAL_DATA> record = link->readPedalRecord();
        if (!record || record->productId != model || record->paramCount != count) {
            traceMessage(wxString::Format("The pedal's settings from byte %zu were not written through the hub: it "
                                          "did not report a record of model %d",
                                          offset, model),
                         false);
            return;
        }
        for (std::size_t i = 0; i < bytes.size() && offset + i < count && offset + i < record->params.size(); ++i) {
            record->params[offset + i] = bytes[i];
        }
        if (!link->writePedalRecord(*record)) {
            traceMessage("The pedal's settings were not written through the hub", false);
        }
    });
}

bool wxtyKitEditor::QueueDirectBlockWrite() {
    if (!m_link || !m_sender || m_closing || m_hubBound || !m_link->canWriteBlock() || !DeviceIsOpen()) {
        return false;
    }
    orvel::EditorDeviceLink* link = m_link.get();
    return m_sender->enqueue([link, block = m_block] {
        if (!link->writeBlock(block)) {
            traceMessage("The editor's block was not written to the pedal", false);
        }
    });
}

std::span<std::uint8_t> wxtyKitEditor::EditBlock() {
    ++m_editGeneration;
    return m_block;
}

bool wxtyKitEditor::QueueDeviceOperation(std::function<void()> operation) {
    if (!m_sender || m_closing || !operation || RefuseEditBeforeFirstRead("an operation")) {
        return false;
    }
    return m_sender->enqueue(std::move(operation));
}

bool wxtyKitEditor::QueueEditSequence(std::optional<orvel::SendKey> key, std::function<void()> operation) {
    if (!m_sender || m_closing || !operation || RefuseEditBeforeFirstRead("an edit")) {
        return false;
    }
    ++m_editGeneration;
    return key ? m_sender->enqueue(*key, std::move(operation)) : m_sender->enqueue(std::move(operation));
}

bool wxtyKitEditor::QueueWholeBlock() {
    if (!m_link || !m_sender || m_closing || RefuseEditBeforeFirstRead("a whole-block write")) {
        return false;
    }
    FollowHubChannel();
    if (AssemblesHubRecord()) {
        return QueueAssembledRecord();
    }
    if (m_hubForm == HubForm::portThenSlot && m_hubBound &&
        (m_row->hubBlockWrite == orvel::HubBlockWrite::pedalRecordReadFirst ||
         (m_row->hubBlockWrite == orvel::HubBlockWrite::sceneSlotElsePedalRecord && HeldSceneSlot() == nullptr))) {
        return QueueBlockIntoPedalRecord();
    }
    if (m_hubForm == HubForm::portThenSlot && m_hubBound) {
        if (!DeviceIsOpen()) {
            return false;  // the block alone: the slot stays, nothing is marked
        }
        // Never a pedal-class command on the hub object: the slot's record goes.
        HUB_PEDAL_DATA* slot = HeldSceneSlot();
        bool queued = false;
        if (slot != nullptr) {
            slot->copyParametersFrom(m_block);
            if (HubPortHoldsModel()) {
                QueuePedalRecord(*slot);
                queued = true;
            }
        }
        SceneSlotTakesBlock();
        return queued;
    }
    if (m_hubBound) {
        wxString why;
        if (!HubBindingHolds(&why)) {
            traceMessage("Hub editor writes nothing: " + why, false);
            return false;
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
        return true;
    }
    if (!m_link->canWriteBlock()) {
        return false;
    }
    // A pedal that is not open takes no write and is not marked edited.
    const bool needsOpen = m_hubForm == HubForm::portThenSlot || BlockWritesNeedOpenDevice();
    if (needsOpen && !DeviceIsOpen()) {
        return false;
    }
    orvel::EditorDeviceLink* link = m_link.get();
    const bool markWhenWritten = BlockWritesMarkEditedWhenWritten();
    // The sender is joined before the editor goes, so `this` outlives the
    // send; a mark queued to an editor destroyed meanwhile is dropped with it.
    m_sender->enqueue([this, link, block = m_block, markWhenWritten] {
        if (!link->writeBlock(block)) {
            traceMessage("The editor's block was not written to the pedal", false);
            // The screen shows a block the pedal did not take: the next
            // poll reads what it holds, whatever its counter says.
            m_gatedReadDropped = true;
            return;
        }
        if (markWhenWritten) {
            CallAfter([this] { SetPresetEdited(true); });
        }
    });
    if (needsOpen && !markWhenWritten) {
        SetPresetEdited(true);
    }
    return true;
}

// The whole block behind the hub, into the pedal's own record: read through
// the hub on the sender thread, its settings replaced by the block as it is
// now, written back with the pedal's own header (engaged state, MIDI
// channel). A record the hub reports for another model or of another size
// is left alone: a port index gone stale would otherwise write another
// pedal's settings. The scene slot, where it holds the model, takes the
// block and the scene is marked modified, so a scene switch asks before it
// drops the change. The preset is marked edited whenever the hub is open.
bool wxtyKitEditor::QueueBlockIntoPedalRecord() {
    if (!DeviceIsOpen()) {
        return false;  // the block alone: nothing sent, nothing marked
    }
    bool queued = false;
    if (HubPortHoldsModel() && m_hubLink != nullptr) {
        orvel::HubPedalLink* link = m_hubLink;
        const int model = m_row->model;
        const auto count = static_cast<std::size_t>(orvel::editorHubRecordSize(model));
        queued = m_sender->enqueue([link, model, count, block = m_block] {
            std::optional<HUB_PEDAL_DATA> record = link->readPedalRecord();
            if (!record || record->productId != model || record->paramCount != count) {
                traceMessage(wxString::Format("The pedal's settings were not written through the hub: it did not "
                                              "report a record of model %d",
                                              model),
                             false);
                return;
            }
            record->copyParametersFrom(block);
            if (!link->writePedalRecord(*record)) {
                traceMessage("The pedal's settings were not written through the hub", false);
            }
        });
    }
    SceneSlotTakesBlock();
    SetPresetEdited(true);
    return queued;
}

// The older line's whole-block write: a record assembled here, never the
// scene slot itself, so the slot keeps the scene's MIDI channel and the write
// goes also without a slot. Firmware and engaged state come from the slot
// that holds the model, else from the hub port's entry.
bool wxtyKitEditor::QueueAssembledRecord() {
    if (!DeviceIsOpen()) {
        return false;  // the block alone: nothing sent, nothing marked
    }
    bool queued = false;
    TY164_USB* hub = Hub();
    if (hub != nullptr && m_hubLink != nullptr && HubPortHoldsModel() && HubChannelUsable()) {
        HUB_PEDAL_DATA record;
        record.productId = static_cast<std::uint16_t>(m_row->model);
        record.midiChannel = static_cast<std::uint8_t>(m_midiChannel);
        if (const HUB_PEDAL_DATA* slot = HeldSceneSlot()) {
            record.firmwareMajor = slot->firmwareMajor;
            record.firmwareMinor = slot->firmwareMinor;
            record.engaged = slot->engaged;
        } else {
            const wxtySubDevice::State port = hub->port(m_hubPortIndex).value_or(wxtySubDevice::State{});
            record.firmwareMajor = 1;  // the port's entry holds the minor version alone
            record.firmwareMinor = static_cast<std::uint8_t>(port.firmwareByte);
            record.engaged = port.engaged ? 1 : 0;
        }
        const std::size_t count = std::min(m_block.size(), HUB_PEDAL_DATA::kParamCapacity);
        record.paramCount = static_cast<std::uint8_t>(count);
        std::copy_n(m_block.begin(), count, record.params.begin());
        orvel::HubPedalLink* link = m_hubLink;
        queued = m_sender->enqueue(kChunkSendKey, [link, record] {
            if (!link->writePedalRecord(record)) {
                traceMessage("The pedal's settings were not written through the hub", false);
            }
        });
    }
    SceneSlotTakesBlock();
    return queued;
}

bool wxtyKitEditor::WriteBlock(std::span<const std::uint8_t> block) {
    std::copy_n(block.begin(), std::min(block.size(), m_block.size()), m_block.begin());
    ++m_editGeneration;
    RefreshControls();
    m_controlsFilled = true;
    // Otherwise QueueWholeBlock marks it, and only when the write goes.
    if (m_hubForm == HubForm::sceneSlotFirst && !BlockWritesNeedOpenDevice()) {
        MarkEdited();
    }
    return QueueWholeBlock();
}

bool wxtyKitEditor::WriteLoadedBlock(std::span<const std::uint8_t> block) {
    m_hubBlockFilled = true;
    return WriteBlock(block);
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

std::optional<int> wxtyKitEditor::MeasureTap() { return m_tapTempo.tap(); }

void wxtyKitEditor::ResetTap() { m_tapTempo.reset(); }

void wxtyKitEditor::SetTapWindow(orvel::Clock::duration window) { m_tapTempo = orvel::TapTempo(window); }

int wxtyKitEditor::Tap() {
    const std::optional<int> interval = MeasureTap();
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

bool wxtyKitEditor::HasSendWaiter() const { return m_sender && m_sender->idleWaiters() > 0; }

// ---- Bindings ----

const ControlBinding* wxtyKitEditor::FindBinding(wxWindowID controlId) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(),
                                    [&](const ControlBinding& binding) { return binding.controlId == controlId; });
    return found == m_bindings.end() ? nullptr : &*found;
}

const ControlBinding* wxtyKitEditor::FindBindingForKey(std::string_view key, int keyIndex) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(), [&](const ControlBinding& binding) {
        return !binding.pending && binding.rule == 0 && binding.key == key && binding.keyIndex == keyIndex;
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
    SendStoredField(FindBindingForKey(name, keyIndex), *key, keyIndex);
    return true;
}

void wxtyKitEditor::SendStoredField(const ControlBinding* binding, const PresetKey& key, int keyIndex) {
    if (m_hubForm == HubForm::sceneSlotFirst) {
        MarkEdited();
    }
    if (binding != nullptr && binding->form == orvel::SendForm::chunk) {
        SendChunk();
    } else if (binding != nullptr && binding->paramId >= 0) {
        // The value as the field holds it: what the pedal will read back.
        auto stored = static_cast<std::int32_t>(orvel::presetFieldValue(key, keyIndex, m_block));
        const std::size_t at = key.offset + static_cast<std::size_t>(keyIndex) * key.stride;
        if (binding->sendsWholeByte && at < m_block.size()) {
            stored = m_block[at];
        }
        SendParam(ParamSend{binding->form, binding->paramId, binding->element, stored});
    } else if (m_hubBound && RefuseEditBeforeFirstRead("a scene-slot write")) {
        return;  // the slot would take the page's construction values
    } else if (m_hubBound && m_hubForm == HubForm::portThenSlot) {
        // As for a parameter sent: with the hub closed the slot stays as it is.
        if (DeviceIsOpen()) {
            SceneSlotTakesBlock();
        }
    } else if (m_hubBound && HubBindingHolds()) {
        WriteSceneSlot();
        NotifyHubPedalChanged();
    }
}

std::int64_t wxtyKitEditor::GetField(std::string_view name, int keyIndex) const {
    const PresetKey* key = fieldKey(GetKeyTable(), name, keyIndex, m_block.size());
    return key == nullptr ? 0 : orvel::presetFieldValue(*key, keyIndex, m_block);
}

bool wxtyKitEditor::ApplyControlValue(wxWindowID controlId, std::int64_t controlValue) {
    const ControlBinding* binding = FindBinding(controlId);
    return binding != nullptr && ApplyBinding(*binding, controlValue);
}

bool wxtyKitEditor::ApplyBinding(const ControlBinding& binding, std::int64_t controlValue) {
    return ApplyFieldValue(binding, orvel::fieldValueOf(binding, controlValue));
}

bool wxtyKitEditor::ApplyFieldValue(const ControlBinding& binding, std::optional<std::int64_t> fieldValue) {
    if (binding.pending || binding.rule != 0 || binding.control == orvel::BoundControl::panelReset) {
        return false;
    }
    const PresetKey* key = fieldKey(GetKeyTable(), binding.key, binding.keyIndex, m_block.size());
    if (key == nullptr) {
        return false;
    }
    // A value the row cannot store (a code table's missing row, no
    // selection): nothing is stored or sent.
    if (!fieldValue) {
        return false;
    }
    StoreBoundValue(binding, *key, *fieldValue);
    ++m_editGeneration;
    SendStoredField(&binding, *key, binding.keyIndex);
    if (binding.notifiesHubPedal) {
        NotifyHubPedalChanged();
    }
    if (binding.pollDelayMs > 0) {
        DelayPolling(binding.pollDelayMs);
    }
    if (binding.followUp != 0) {
        OnBindingApplied(binding);
    }
    return true;
}

namespace {

std::uint32_t subFieldMask(const ControlBinding& binding) {
    const unsigned width = std::min<unsigned>(binding.bitWidth, 32);
    return (width >= 32 ? 0xFFFFFFFFu : ((1u << width) - 1u)) << std::min<unsigned>(binding.bitShift, 31);
}

// What the control shows of a field: its bits alone for a sub-field.
std::int64_t shownFieldValue(const ControlBinding& binding, std::int64_t fieldValue) {
    if (binding.bitWidth == 0) {
        return fieldValue;
    }
    return static_cast<std::int64_t>((static_cast<std::uint32_t>(fieldValue) & subFieldMask(binding)) >>
                                     std::min<unsigned>(binding.bitShift, 31));
}

}  // namespace

void wxtyKitEditor::StoreBoundValue(const ControlBinding& binding, const PresetKey& key, std::int64_t value) {
    std::int64_t field = value;
    if (binding.bitWidth > 0) {
        // Only the binding's bits change; the field's other bits stay.
        const std::uint32_t mask = subFieldMask(binding);
        const auto current = static_cast<std::uint32_t>(orvel::presetFieldValue(key, binding.keyIndex, m_block));
        const auto bits = static_cast<std::uint32_t>(value) << std::min<unsigned>(binding.bitShift, 31);
        field = static_cast<std::int64_t>((current & ~mask) | (bits & mask));
    }
    if (binding.replacesByte) {
        const std::size_t at = key.offset + static_cast<std::size_t>(binding.keyIndex) * key.stride;
        if (at < m_block.size()) {
            m_block[at] = 0;  // the bits the key does not carry go too
        }
    }
    orvel::storePresetField(key, binding.keyIndex, static_cast<std::int32_t>(field), m_block);
}

namespace {

// Whether a window is a control of the kind.
bool isOfKind(const wxWindow& window, orvel::BoundControl kind) {
    switch (kind) {
        case orvel::BoundControl::knob:
            return dynamic_cast<const wxtyColorKnob*>(&window) != nullptr;
        case orvel::BoundControl::choice:
            return dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr;
        case orvel::BoundControl::toggle:
            return dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr;
        case orvel::BoundControl::listChoice:
            return dynamic_cast<const wxChoice*>(&window) != nullptr;
        case orvel::BoundControl::checkBox:
            return dynamic_cast<const wxCheckBox*>(&window) != nullptr;
        case orvel::BoundControl::toggleButton:
            return dynamic_cast<const wxToggleButton*>(&window) != nullptr;
        case orvel::BoundControl::spin:
            return dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr;
        case orvel::BoundControl::slider:
            return dynamic_cast<const wxSlider*>(&window) != nullptr;
        case orvel::BoundControl::customSpin:
            return dynamic_cast<const wxtyCustomSpin*>(&window) != nullptr;
        case orvel::BoundControl::dualSlider:
            return dynamic_cast<const wxtyCustomDualSlider*>(&window) != nullptr;
        case orvel::BoundControl::singleSlider:
            return dynamic_cast<const wxtyCustomSingleSlider*>(&window) != nullptr;
        case orvel::BoundControl::panelSwitch:
        case orvel::BoundControl::panelReset:
            return dynamic_cast<const wxtyCustomPanel*>(&window) != nullptr;
    }
    return false;
}

// The first window below `parent` (depth first, in creation order) with the
// id and of the kind.
wxWindow* findControl(const wxWindow& parent, wxWindowID id, orvel::BoundControl kind) {
    for (wxWindow* child : parent.GetChildren()) {
        if (child->GetId() == id && isOfKind(*child, kind)) {
            return child;
        }
        if (wxWindow* found = findControl(*child, id, kind)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

const ControlBinding* wxtyKitEditor::FindBinding(wxWindowID controlId, wxEventType type) const {
    const auto found = std::find_if(m_bindings.begin(), m_bindings.end(), [&](const ControlBinding& binding) {
        return binding.controlId == controlId && orvel::changeEventOf(binding.control) == type;
    });
    return found == m_bindings.end() ? nullptr : &*found;
}

void wxtyKitEditor::OnBoundControlChanged(wxCommandEvent& event) {
    event.Skip();  // the derived editor's own handler, if any, runs as well
    const ControlBinding* binding = FindBinding(event.GetId(), event.GetEventType());
    if (binding == nullptr || binding->pending) {
        return;
    }
    if (binding->rule != 0) {
        auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
        wxWindow* control =
            source != nullptr && source->GetId() == binding->controlId ? source : FindBoundControl(*binding);
        if (control != nullptr) {
            ApplyRuleBinding(*binding, *control);
        }
        return;
    }
    if (binding->control == orvel::BoundControl::panelReset) {
        // An action without a value: the editor's follow-up is all there is.
        if (binding->followUp != 0) {
            OnBindingApplied(*binding);
        }
        return;
    }
    // The control that raised it: another window may share its id (a
    // control of another kind, told apart by its event type).
    auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    wxWindow* control =
        source != nullptr && source->GetId() == binding->controlId ? source : FindBoundControl(*binding);
    if (control == nullptr) {
        return;
    }
    // The control itself says what it now shows; a key event's payload does not.
    ApplyFieldValue(*binding, FieldValueShownBy(*binding, *control));
}

std::optional<std::int64_t> wxtyKitEditor::FieldValueShownBy(const ControlBinding& binding, wxWindow& control) {
    std::int64_t value = 0;
    switch (binding.control) {
        case orvel::BoundControl::knob: {
            auto* knob = dynamic_cast<wxtyColorKnob*>(&control);
            if (knob == nullptr) {
                return std::nullopt;
            }
            // Cut, not rounded: a knob dragged between steps keeps the step below.
            value = static_cast<std::int64_t>(std::trunc(knob->GetValue()));
            break;
        }
        case orvel::BoundControl::choice: {
            // No selection (a list emptied or cleared): nothing to store.
            auto* choice = dynamic_cast<wxtyCustomChoice*>(&control);
            if (choice == nullptr || choice->GetSelection() < 0) {
                return std::nullopt;
            }
            value = choice->GetSelection();
            break;
        }
        case orvel::BoundControl::toggle: {
            auto* toggle = dynamic_cast<wxtyCustomToggle*>(&control);
            if (toggle == nullptr) {
                return std::nullopt;
            }
            value = toggle->GetValue() ? 1 : 0;
            break;
        }
        case orvel::BoundControl::listChoice: {
            auto* choice = dynamic_cast<wxChoice*>(&control);
            if (choice == nullptr || choice->GetSelection() < 0) {
                return std::nullopt;
            }
            value = choice->GetSelection();
            break;
        }
        case orvel::BoundControl::checkBox: {
            auto* box = dynamic_cast<wxCheckBox*>(&control);
            if (box == nullptr) {
                return std::nullopt;
            }
            value = box->GetValue() ? 1 : 0;
            break;
        }
        case orvel::BoundControl::toggleButton: {
            auto* button = dynamic_cast<wxToggleButton*>(&control);
            if (button == nullptr) {
                return std::nullopt;
            }
            value = button->GetValue() ? 1 : 0;
            break;
        }
        case orvel::BoundControl::spin: {
            auto* spin = dynamic_cast<wxSpinCtrlDouble*>(&control);
            if (spin == nullptr) {
                return std::nullopt;
            }
            if (binding.transform == orvel::ValueTransform::percentOf254 ||
                binding.transform == orvel::ValueTransform::scaled) {
                // A percentage with decimals keeps them into the scale
                // (33.3 % is 84, not the 83 of 33 %).
                return orvel::fieldValueOfReal(binding, spin->GetValue());
            }
            value = static_cast<std::int64_t>(std::trunc(spin->GetValue()));
            break;
        }
        case orvel::BoundControl::slider: {
            auto* slider = dynamic_cast<wxSlider*>(&control);
            if (slider == nullptr) {
                return std::nullopt;
            }
            value = slider->GetValue();
            break;
        }
        case orvel::BoundControl::customSpin: {
            auto* spin = dynamic_cast<wxtyCustomSpin*>(&control);
            if (spin == nullptr) {
                return std::nullopt;
            }
            if (binding.transform == orvel::ValueTransform::scaled) {
                // Its decimals go into the product (0.25 ms × 48 is 12).
                return orvel::fieldValueOfReal(binding, spin->GetValue());
            }
            value = static_cast<std::int64_t>(std::trunc(spin->GetValue()));
            break;
        }
        case orvel::BoundControl::dualSlider: {
            auto* slider = dynamic_cast<wxtyCustomDualSlider*>(&control);
            if (slider == nullptr) {
                return std::nullopt;
            }
            value = slider->GetValue(0);
            break;
        }
        case orvel::BoundControl::singleSlider: {
            auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(&control);
            if (slider == nullptr) {
                return std::nullopt;
            }
            value = slider->GetValue();
            break;
        }
        case orvel::BoundControl::panelSwitch: {
            auto* panel = dynamic_cast<wxtyCustomPanel*>(&control);
            if (panel == nullptr) {
                return std::nullopt;
            }
            value = panel->IsOn() ? 1 : 0;
            break;
        }
        case orvel::BoundControl::panelReset:
            return std::nullopt;
    }
    return orvel::fieldValueOf(binding, value);
}

wxWindow* wxtyKitEditor::FindBoundControl(const ControlBinding& binding) const {
    return findControl(*this, binding.controlId, binding.control);
}

void wxtyKitEditor::SetControlFromBlock(const ControlBinding& binding) {
    if (binding.pending || binding.rule != 0 || binding.control == orvel::BoundControl::panelReset) {
        return;
    }
    const PresetKey* key = fieldKey(GetKeyTable(), binding.key, binding.keyIndex, m_block.size());
    wxWindow* control = FindBoundControl(binding);
    if (key == nullptr || control == nullptr) {
        return;
    }
    const std::int64_t fieldValue = shownFieldValue(binding, orvel::presetFieldValue(*key, binding.keyIndex, m_block));
    const std::int64_t value = orvel::controlValueOf(binding, fieldValue);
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
                const bool fits = value >= 0 && value < count;
                if (fits || !binding.keepsSelectionBeyondList) {
                    choice->SetSelection(fits ? static_cast<int>(value) : -1);
                }
            }
            break;
        case orvel::BoundControl::toggle:
            if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(control)) {
                toggle->SetValue(value != 0);
            }
            break;
        case orvel::BoundControl::listChoice:
            if (auto* choice = dynamic_cast<wxChoice*>(control)) {
                // Beyond its entries: no selection (or, where the row says so,
                // the selection it had), and the block keeps the value.
                const std::int64_t row = ListRowForValue(binding, value);
                const bool fits = row >= 0 && row < static_cast<std::int64_t>(choice->GetCount());
                if (fits) {
                    orvel::setCheckedSelection(*choice, static_cast<int>(row));
                } else if (!binding.keepsSelectionBeyondList) {
                    orvel::setCheckedSelection(*choice, -1);
                }
            }
            break;
        case orvel::BoundControl::checkBox:
            if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
                if (box->GetValue() != (value != 0)) {
                    box->SetValue(value != 0);
                }
            }
            break;
        case orvel::BoundControl::toggleButton:
            if (auto* button = dynamic_cast<wxToggleButton*>(control)) {
                if (button->GetValue() != (value != 0)) {
                    button->SetValue(value != 0);
                }
            }
            break;
        case orvel::BoundControl::spin:
            if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(control)) {
                if (!HasFocusWithin(*spin)) {
                    orvel::showSpinValue(*spin, orvel::controlRealValueOf(binding, fieldValue));
                }
            }
            break;
        case orvel::BoundControl::slider:
            if (auto* slider = dynamic_cast<wxSlider*>(control)) {
                const int shown = static_cast<int>(std::clamp<std::int64_t>(value, slider->GetMin(), slider->GetMax()));
                if (slider->GetValue() != shown) {
                    slider->SetValue(shown);
                }
            }
            break;
        case orvel::BoundControl::customSpin:
            if (auto* spin = dynamic_cast<wxtyCustomSpin*>(control)) {
                if (!HasFocusWithin(*spin)) {
                    spin->SetValue(orvel::controlRealValueOf(binding, fieldValue));  // clamped by the spin
                }
            }
            break;
        case orvel::BoundControl::dualSlider:
            if (auto* slider = dynamic_cast<wxtyCustomDualSlider*>(control)) {
                slider->SetValue(
                    0, static_cast<int>(std::clamp<std::int64_t>(value, slider->GetMin(), slider->GetMax())), false);
            }
            break;
        case orvel::BoundControl::panelSwitch:
            if (auto* panel = dynamic_cast<wxtyCustomPanel*>(control)) {
                panel->SetOn(value != 0);
            }
            break;
        case orvel::BoundControl::singleSlider:
            if (auto* slider = dynamic_cast<wxtyCustomSingleSlider*>(control)) {
                // Clamped into its range by the slider.
                slider->SetValue(static_cast<int>(
                    std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
            }
            break;
        case orvel::BoundControl::panelReset:
            break;
    }
}

// Whether the keyboard focus is on the control or inside it (the text field
// of a spin control is its child on some toolkits).
bool wxtyKitEditor::HasFocusWithin(const wxWindow& control) const {
    if (!m_controlsFilled) {
        return false;
    }
    for (const wxWindow* focus = wxWindow::FindFocus(); focus != nullptr; focus = focus->GetParent()) {
        if (focus == &control) {
            return true;
        }
    }
    return false;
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
    FollowHubChannel();
    if (m_hubBound && m_hubForm == HubForm::portThenSlot) {
        ReadHubPedalRecord();
        return;
    }
    if (!m_hubBound && m_row->counterGated &&
        (m_row->counterGatedFromFirmware <= 0 ||
         orvel::firmwareHundredths(m_device->m_firmwareVersion.load()) >= m_row->counterGatedFromFirmware)) {
        ReadCounterGated();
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
        if (!read) {
            return;  // nothing changes; the next poll tries again
        }
        payload->read = std::move(*read);
        // Queued before another thread's read can begin: the GUI thread
        // takes the reads in the order they were made.
        QueueBlockRead(std::move(payload));
    }
}

void wxtyKitEditor::ReadCounterGated() {
    auto payload = std::make_shared<PollPayload>();
    {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return;
        }
        // A read now would race the values still on their way to the pedal.
        if (m_sender && m_sender->isBusy()) {
            return;
        }
        const std::optional<orvel::DeviceState> state = m_link->queryState();
        if (!state) {
            return;  // nothing changes; the next poll asks again
        }
        SetPresetEdited(state->edited);
        OnDeviceStatePolled(*state);
        if (m_gatedReadDropped.exchange(false)) {
            m_changeGate.reset();
        }
        if (!m_changeGate.shouldRead(state->counter, state->currentPreset)) {
            return;
        }
        payload->generation = m_editGeneration.load();
        payload->sendsCompleted = m_sender ? m_sender->completedCount() : 0;
        std::optional<orvel::BlockRead> read = m_link->readBlock();
        if (!read) {
            return;  // the gate stays: the next poll reads again
        }
        m_changeGate.readSucceeded(state->counter, state->currentPreset);
        payload->read = std::move(*read);
        QueueBlockRead(std::move(payload));
    }
}

void wxtyKitEditor::QueueBlockRead(std::shared_ptr<PollPayload> payload) {
    auto* event = new wxThreadEvent(wxEVT_EDITOR_BLOCK_READ, GetId());
    event->SetPayload(std::shared_ptr<const PollPayload>(std::move(payload)));
    QueueEvent(event);
}

// The one-knob pedals behind the hub: with a port the pedal's whole record
// is read (and replaces the scene slot on the GUI thread); without one the
// block comes from the scene slot.
void wxtyKitEditor::ReadHubPedalRecord() {
    if (AssemblesHubRecord()) {
        ReadAssembledRecord();
        return;
    }
    if (m_hubLink == nullptr) {
        return;
    }
    auto payload = std::make_shared<PollPayload>();
    if (m_hubPortIndex < 0) {
        if (m_sceneDocument == nullptr) {
            return;
        }
        payload->fromSceneSlot = true;
    } else {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady() || (m_sender && m_sender->isBusy())) {
            return;
        }
        payload->generation = m_editGeneration.load();
        payload->sendsCompleted = m_sender ? m_sender->completedCount() : 0;
        payload->record = m_hubLink->readPedalRecord();
        if (!payload->record) {
            return;  // nothing changes; the next poll tries again
        }
    }
    QueueBlockRead(std::move(payload));
}

// The older line's read: with a port, the pedal's record is read on the
// sender thread, behind what is queued for it, and handed to the GUI thread;
// without one, the slot that holds the model gives the block. A closed hub,
// a port that holds another model or a channel outside the 16 reads nothing,
// and neither does the factory's read before the links are set.
void wxtyKitEditor::ReadAssembledRecord() {
    if (m_hubLink == nullptr || !m_sender || m_closing || !DeviceIsOpen()) {
        return;
    }
    auto payload = std::make_shared<PollPayload>();
    if (m_hubPortIndex < 0) {
        if (HeldSceneSlot() == nullptr) {
            return;
        }
        payload->fromSceneSlot = true;
        QueueBlockRead(std::move(payload));
        return;
    }
    if (!HubPortHoldsModel() || !HubChannelUsable()) {
        return;
    }
    payload->generation = m_editGeneration.load();
    payload->readBehindSends = true;
    orvel::HubPedalLink* link = m_hubLink;
    const int model = m_row->model;
    const std::size_t count = m_block.size();
    m_hubReadQueued = true;
    // The sender is joined before the editor goes; an event queued to an
    // editor destroyed meanwhile goes with it.
    const bool queued = m_sender->enqueue([this, link, model, count, payload] {
        std::optional<HUB_PEDAL_DATA> record = link->readPedalRecord();
        m_hubReadQueued = false;
        if (!record || record->productId != model || record->paramCount != count) {
            traceMessage(wxString::Format("Model %d: the hub reported no record of the pedal", model), false);
            return;  // nothing changes
        }
        payload->record = std::move(record);
        QueueBlockRead(payload);
    });
    if (!queued) {
        m_hubReadQueued = false;
    }
}

void wxtyKitEditor::ApplyHubPedalRecord(const PollPayload& payload) {
    // A record read through the port holds without a scene: the block takes
    // it all the same. Only the block taken from the slot needs one.
    if (payload.fromSceneSlot && (m_sceneDocument == nullptr || m_sceneDocument->scene() == nullptr)) {
        return;
    }
    if (AssemblesHubRecord() && payload.record &&
        (payload.record->productId != m_row->model || payload.record->paramCount != m_block.size())) {
        return;
    }
    if (payload.fromSceneSlot) {
        const HUB_PEDAL_DATA* slot = HeldSceneSlot();
        if (slot == nullptr) {
            return;
        }
        slot->copyParametersTo(m_block);
    } else {
        if (!payload.record) {
            return;
        }
        if (HUB_PEDAL_DATA* slot = HeldSceneSlot()) {
            if (m_row != nullptr && m_row->hubReadSettingsOnly) {
                // The scene's own engaged state and the rest of its header
                // stay the scene's: the read brings the pedal's settings.
                slot->copyParametersFrom(payload.record->parameters());
            } else {
                *slot = *payload.record;
            }
        }
        // Bounded by the block and by the record's own count.
        payload.record->copyParametersTo(m_block);
    }
    m_hubBlockFilled = true;
    PostRefreshControls();
    if (!m_controlsFilled) {
        // After the refresh just queued: it fills every control, focused or not.
        CallAfter([this] { m_controlsFilled = true; });
    }
    OnBlockApplied();
}

void wxtyKitEditor::OnBlockRead(wxThreadEvent& event) {
    const auto payload = event.GetPayload<std::shared_ptr<const PollPayload>>();
    if (!payload) {
        return;
    }
    // Before the first fill behind the hub nothing was sent (every send was
    // refused), so the read is the pedal's as it is now whatever was
    // edited on the page meanwhile.
    const bool firstFill = m_hubBound && !m_hubBlockFilled;
    if (m_hubBound && m_hubForm == HubForm::portThenSlot) {
        const std::uint64_t sent = m_sender ? m_sender->completedCount() : 0;
        const bool current = payload->generation == m_editGeneration.load() &&
                             (payload->readBehindSends || payload->sendsCompleted == sent);
        if (payload->fromSceneSlot || current || (firstFill && payload->record)) {
            ApplyHubPedalRecord(*payload);
        }
        return;
    }
    // An edit or a send since the read began: the read may predate what the
    // user just did, and the next poll reads it afresh.
    const std::uint64_t completed = m_sender ? m_sender->completedCount() : 0;
    if (!firstFill && (payload->generation != m_editGeneration.load() || payload->sendsCompleted != completed)) {
        // The gate took this read's counter over: without this the pedal's
        // own changes in the dropped block would wait for its next change.
        m_gatedReadDropped = true;
        return;
    }
    const std::vector<std::uint8_t>& block = payload->read.block;
    if (block.size() != m_block.size()) {
        return;
    }
    if (m_hubBound) {
        // The pedal on its port, scene or not; the slot that holds it follows.
        if (!HubPortHoldsModel()) {
            return;
        }
        m_block = block;
        m_hubBlockFilled = true;
        if (HeldSceneSlot() != nullptr) {
            WriteSceneSlot();
            SetHubHeaderSceneName(m_sceneDocument->scene()->name);
            NotifyHubPedalChanged();
        }
    } else {
        m_block = block;
        SetPresetEdited(payload->read.edited);
        if (payload->read.currentPreset >= 0) {
            UpdateCurrentPreset(payload->read.currentPreset);
        }
    }
    PostRefreshControls();
    if (!m_controlsFilled) {
        // After the refresh just queued: it fills every control, focused or not.
        CallAfter([this] { m_controlsFilled = true; });
    }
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
    m_hubBlockFilled = true;  // a whole preset: no construction value left to send
    ++m_editGeneration;
    RefreshControls();
    m_controlsFilled = true;
    if (m_hubForm == HubForm::sceneSlotFirst && !BlockWritesNeedOpenDevice()) {
        MarkEdited();
    }
    QueueWholeBlock();
}

void wxtyKitEditor::OnOpenedOffline() {
    if (m_device != nullptr || m_row == nullptr) {
        return;
    }
    for (const ControlBinding& binding : m_bindings) {
        if (binding.pending || binding.rule != 0 || binding.control == orvel::BoundControl::panelReset) {
            continue;
        }
        const PresetKey* key = fieldKey(GetKeyTable(), binding.key, binding.keyIndex, m_block.size());
        wxWindow* control = FindBoundControl(binding);
        if (key == nullptr || control == nullptr) {
            continue;
        }
        if (const std::optional<std::int64_t> value = FieldValueShownBy(binding, *control)) {
            StoreBoundValue(binding, *key, *value);
        }
    }
    // A field that files read otherwise than they hold it (a range of 0
    // reads as the whole range) then shows as a loaded preset shows it.
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* preset = document.allocate_node(rapidxml::node_element, "orvel_preset");
    document.append_node(preset);
    SavePresetXml(document, preset);
    LoadPresetXml(preset);
    m_controlsFilled = true;
    ClearPresetEditedQuietly();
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
    if (m_row != nullptr && ShowHubSceneSlot(m_block, m_row->model) > 0) {
        // The scene's settings for the pedal, which the hub gave it when it
        // recalled the scene: values of the pedal's, not the page's own.
        m_hubBlockFilled = true;
        ++m_editGeneration;
    }
}
