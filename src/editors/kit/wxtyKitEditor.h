#pragma once
// The editor that the kit runs for a model: its parameter block, the
// controls bound to the block's fields, the send path to the pedal (direct,
// through the hub with the scene slot updated first, or offline into the
// block alone), the poll that reads the block back and hands it to the GUI
// thread, whole-block operations and tap tempo. A product editor derives
// from it, builds its own controls with its own ids, texts and layout, and
// gives the kit its binding table.
//
// Threads: the GUI thread owns the block and the controls. Sends leave it
// through the editor's ordered sender, so a knob never waits on the pedal;
// the polling thread reads into a copy and queues it with the edit
// generation it started from, and the GUI thread applies it only when no
// edit and no send happened meanwhile.
//
// The kit handles the bound controls' events on the editor itself and lets
// them go on, so a derived editor's own handler of one of them (to update a
// label, say) runs too, in its event table or bound; such a handler calls
// Skip() in turn, so the kit sees the event whichever runs first.
//
// Order of use: construct, Create, build the controls, InitKit with the
// model and the bindings, then the factory sets the device (and the hub
// fields) and starts polling. Derived destructors call CloseKit (or at least
// StopPolling); the kit's own destructor closes what is left.

#include "editors/kit/ChangeGate.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/EditorDeviceLink.h"
#include "editors/kit/EditorModels.h"
#include "editors/kit/EditorSendQueue.h"
#include "editors/kit/TapTempo.h"
#include "editors/kit/wxtyEditorBase.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct HUB_PEDAL_DATA;
class TY164_USB;

class wxtyKitEditor : public wxtyEditorBase {
public:
    // How a pedal behind the hub takes the editor's changes.
    enum class HubForm : std::uint8_t {
        // Only while the hub port, the scene slot and its record hold the
        // model: the slot takes the block first, then the pass-through
        // sends; the hub editor hears of every change. The pedal's preset
        // is not marked edited (the scene carries the change).
        sceneSlotFirst,
        // The one-knob pedals: the pass-through sends whenever the port
        // holds the model (scene slot or not); then, when the slot holds
        // it, the slot takes the block (bounded by its parameter count), the
        // scene is marked modified and, when it was, the preset edited. The
        // hub editor hears only of the changes whose binding asks. A
        // whole-block or chunk write goes as the slot's record (MIDI channel
        // set to the editor's) through writePedalRecord with both port and
        // slot; a chunk goes into the pedal's own record (read through the
        // hub first) with a port and no slot. Where the model's row says so
        // (hubBlockWrite), a whole-block write goes into the pedal's own
        // record whenever the port holds the model, and the slot that holds
        // it takes the block apart (see WriteBlock). Reads:
        // with a port the record read replaces the slot whole (where the
        // row's hubReadSettingsOnly says so only its settings, the slot
        // keeping the scene's engaged state and header); without one the
        // block is copied from the slot.
        // Edited marks, direct too, follow what was sent: offline or with
        // the device (or the hub) closed nothing, and the slot stays as it is.
        //
        // A row whose hubBlockWrite is assembledRecord (the older-line
        // pedals) adds: no hub command unless the port (0-4) holds the model
        // and the editor's MIDI channel is 0-15 (the scene steps still run);
        // a slot of the model whose count is not the block's takes the
        // block's count on its next mirror; a whole-block write goes as a
        // record assembled from the block (see WriteBlock); a read with a
        // port runs on the sender thread and counts only for a record of the
        // model and the block's size, which replaces the slot that holds the
        // model, if any, and fills the block even without a scene.
        portThenSlot,
    };

    // How long the poll waits after a tap-tempo send, so the pedal's new
    // rate has settled before it is read back.
    static constexpr int kTapSettleMs = 1000;

    wxtyKitEditor();
    ~wxtyKitEditor() override;

    // The model's row and the bindings (kept by reference: a static table).
    // Sizes the block for the model (its hub record when the device is the
    // hub) and takes its poll timing. False for a model without a row.
    bool InitKit(int model, std::span<const orvel::ControlBinding> bindings, HubForm hubForm = HubForm::sceneSlotFirst);
    HubForm GetHubForm() const { return m_hubForm; }

    // ---- The base's operations, done the kit's way ----

    // Makes the link for the device: the model's own adapter, the hub's
    // pass-through for a pedal behind the hub, none offline; and the
    // editor's sender. A read or poll still running on the old link ends
    // first.
    void SetDevice(wxtyUsbDevice* device) override;
    // The read a product editor's constructor makes of its pedal: a pedal
    // talked to directly is read on the editor's own thread
    // (RequestDeviceRead), the window not waiting for it, and the controls
    // show its values once the read's hand-over arrived; a failed read
    // leaves them as they were built. A pedal behind the hub is read once the
    // main window links it to its port (LinkHubPedal); offline nothing.
    void ReadPedalAtOpen();
    // The older line behind the hub queues its read on the sender from the
    // GUI thread (see ReadLinkedHubPedal); the others read as the base does.
    void RequestDeviceRead() override;
    // After the sends queued before it, the pedal loads the location (see
    // the base); the window keeps painting meanwhile.
    int RecallDevicePreset(int location) override;
    // The poll template: holds m_deviceMutex around the read, gives up when
    // polling was paused meanwhile or sends are queued, reads into a copy
    // and queues it to the GUI thread with the edit generation it started
    // from. A failed read changes nothing.
    //
    // A counter-gated model talked to directly (EditorModelRow::counterGated,
    // at a firmware from the row's counterGatedFromFirmware on; behind the
    // hub it reads as above) first asks the pedal for its state:
    // without an answer nothing changes. With one, the edited mark follows
    // the pedal's, OnDeviceStatePolled runs, and the block is read only when
    // the edit counter or the current preset moved since the last block read
    // (or none was read yet). The gate takes both over only once that read
    // succeeded, so after a failed one the next poll reads again; the read
    // block goes to the GUI thread as above, where a current preset that
    // changed is announced.
    void ReadDevicePreset() override;
    // Sets every bound control from the block, bounded to the control's
    // range, without events; rule rows are the editor's to set. A choice or
    // spin control the user is operating (it or its text has the keyboard
    // focus) is left alone; a choice value beyond its entries shows no
    // selection (or keeps the one shown, where the row's
    // keepsSelectionBeyondList says so) and the block keeps it.
    void RefreshControls() override;
    // Polling paused meanwhile: the document's keys into the block (only the
    // fields its keys name change), the controls, and the whole block to
    // the pedal as WriteBlock sends it.
    void LoadPresetXml(rapidxml::xml_node<>* node) override;
    // A page opened without a pedal: its block takes what its controls show
    // (their construction values), then reads as a preset saved from it
    // would load, so what the page shows is what a preset saved from it
    // holds and another page loads back.
    void OnOpenedOffline() override;
    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override;
    void ShowHubSceneSettings() override;

    // ---- Kit operations ----

    // Stops polling, stops taking sends, sends what is queued and joins the
    // sender. Idempotent; the device may be gone (sends then fail fast).
    void CloseKit();

    // A bound control's new value from the user: writes the field, raises
    // the edit generation and sends. False when the control is not bound (the
    // first row of its id counts) or its row is pending, a reset or a rule
    // row, or when its transform has no field value for it (a code table
    // without that row, or no selection): then nothing is stored or sent.
    bool ApplyControlValue(wxWindowID controlId, std::int64_t controlValue);
    // Writes a field by key and sends it as the binding of that key says
    // (or not at all when no binding sends it). For handlers of controls
    // the table cannot describe.
    bool SetField(std::string_view key, int keyIndex, std::int64_t value);
    std::int64_t GetField(std::string_view key, int keyIndex = 0) const;

    // Replaces the whole block and writes it to the pedal, behind what is
    // queued. Where BlockWritesNeedOpenDevice says so, a pedal talked to
    // directly takes the write, and its preset is marked edited, only while
    // it is open; offline or closed only the block changes. Returns whether
    // the write was queued.
    //
    // Behind the hub, with the one-knob hub form and a row whose
    // hubBlockWrite is pedalRecordReadFirst, and the hub open: where the
    // port holds the model, the pedal's record is read through the hub and
    // written back with the block as its settings (one of another model or
    // parameter count is not written); where the scene slot holds the
    // model, it takes the block and the scene is marked modified; either
    // way the preset is marked edited. With the hub closed only the block
    // changes. A row whose hubBlockWrite is sceneSlotElsePedalRecord takes
    // the slot's record form where the scene slot holds the model and this
    // pedal-record form only where it does not.
    //
    // A row whose hubBlockWrite is assembledRecord, with the hub open: where
    // the port holds the model and the MIDI channel is 0-15, a record of the
    // model with the editor's channel, the block and its count is written
    // (firmware and engaged state from the slot that holds the model, else
    // firmware 1.x and engaged from the port's entry); then the slot that
    // holds the model takes the block and the count, keeping its own MIDI
    // channel, the scene is marked modified and, when it was, the preset
    // edited.
    bool WriteBlock(std::span<const std::uint8_t> block);
    // A whole block that a preset document (or another file) gave, as
    // WriteBlock writes it; behind the hub it counts as the block's first
    // fill, so the edits after it are taken before the pedal was read.
    bool WriteLoadedBlock(std::span<const std::uint8_t> block);
    // Loads a preset location on the pedal behind what is queued.
    void QueueRecall(int location);
    // A tap: the interval since the previous tap (MeasureTap) goes to the
    // model's tap-tempo parameter, then polling waits kTapSettleMs. A first
    // tap, a 0 ms interval or a model without the parameter sends nothing.
    // Returns the interval sent, or 0.
    int Tap();

    std::span<const std::uint8_t> GetBlock() const { return m_block; }
    // The binding table the editor runs on (empty before InitKit).
    std::span<const orvel::ControlBinding> GetBindings() const { return m_bindings; }
    const orvel::EditorModelRow* GetModelRow() const { return m_row; }
    // The key table of the block: the hub record's for a pedal behind the hub.
    const orvel::PresetKeyTable* GetKeyTable() const;
    bool IsHubBound() const { return m_hubBound; }
    // Behind the hub, with a port that holds the model: the block holds
    // none of the pedal's values yet (no read, scene slot or preset filled
    // it). Until then every send, slot write and block write is refused (the
    // construction values would replace the pedal's settings), and a refused
    // one asks for the read again when none is under way.
    bool AwaitsFirstHubRead() const;
    // The link's read (LinkHubPedal): the older line's goes on the sender,
    // queued from the GUI thread; the others' on a thread of their own.
    void ReadLinkedHubPedal() override;
    // For a pedal behind the hub: the hub port, the scene slot and its pedal
    // record hold this editor's model. Why not, when not.
    bool HubBindingHolds(wxString* why = nullptr) const;

    // Set once CloseKit has begun: no send is taken from then on.
    bool IsClosing() const { return m_closing.load(); }

    // Test hooks.
    void WaitForSends() const;
    // Returns once the sender runs a send with nothing queued behind it.
    void WaitUntilSending() const;
    // A thread waits for the queued sends to end (WaitForSends), as a
    // recall's worker does before it talks to the pedal.
    bool HasSendWaiter() const;
    std::uint64_t GetEditGeneration() const { return m_editGeneration.load(); }
    orvel::EditorDeviceLink* GetLink() const { return m_link.get(); }

protected:
    // Sends one parameter behind what is queued (a newer value of the same
    // parameter replaces a queued one; the wide form's addresses are apart
    // from the parameter numbers). For a pedal behind the hub the scene
    // slot is written as the hub form says. Offline: nothing.
    void SendParam(const orvel::ParamSend& send);
    // Sends the model's chunk (the row's chunk bytes of the block) behind
    // what is queued; a newer chunk replaces a queued one. Behind the hub as
    // the hub form says; a pedal on a port but in no scene slot, behind an
    // open hub, takes the chunk into its own record (read first), and
    // nothing is marked.
    // Offline or without a chunk: nothing.
    void SendChunk();
    // The block as it is, to a pedal talked to directly and open, behind
    // what is queued, without marking its preset edited (a resend of what
    // the editor holds, not an edit). Behind the hub, offline or closed:
    // nothing. Returns whether the write was queued.
    bool QueueDirectBlockWrite();
    // The block for a handler that writes bytes no binding describes (a
    // 16-bit value in the pedal's byte order, say). Counts as an edit: a
    // poll read begun before is dropped. The caller sends what it wrote.
    std::span<std::uint8_t> EditBlock();
    // Queues an operation on the device behind what is queued, never
    // replaced by a later one: a command the link does not know (an engine
    // switch, a pedal record through the hub). It runs on the sender thread;
    // it must not touch the editor. False, with nothing queued, offline or
    // once closing.
    bool QueueDeviceOperation(std::function<void()> operation);
    // Queues an edit that the editor sends as an operation of its own (a
    // sequence of writes and pauses), behind what is queued. It counts as an
    // edit: a poll read begun before is dropped. With a key, a newer edit of
    // the same key that is still queued replaces it in its place; without,
    // it is never replaced. It runs on the sender thread and must not touch
    // the editor. False, with nothing queued, offline or once closing.
    bool QueueEditSequence(std::optional<orvel::SendKey> key, std::function<void()> operation);
    // After a bound control's value was stored and sent (and the binding's
    // hub notice and poll delay done), for bindings with a followUp code.
    virtual void OnBindingApplied(const orvel::ControlBinding& binding) { (void)binding; }
    // A rule row's control changed (ControlBinding::rule): the editor reads
    // the value from `source`, the row's control, and stores and sends it as
    // its rule says; the kit has done nothing with the event and lets it go
    // on afterwards. Returns whether the editor knew the rule. Base: false.
    virtual bool ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
        (void)row;
        (void)source;
        return false;
    }
    // Whether the keyboard focus is on the control or inside it (the user is
    // typing into it): a refresh leaves such a control alone. Never before
    // the first fill of the controls (from the pedal's first read, or the
    // offline page's settling): a control that has the focus when the page
    // opens would otherwise keep its construction value.
    bool HasFocusWithin(const wxWindow& control) const;
    // What a derived editor does after the kit applied a read (labels that
    // follow the block). GUI thread.
    virtual void OnBlockApplied() {}
    // The row a list (BoundControl::listChoice) shows for the value a refresh
    // gives it: an editor whose list shows a value on a row of another number
    // says so here, so the refresh sets that row and nothing else. Base: the
    // value itself.
    virtual std::int64_t ListRowForValue(const orvel::ControlBinding& binding, std::int64_t value) const {
        (void)binding;
        return value;
    }
    // Behind the hub (the one-knob form): what the scene slot takes of a
    // parameter sent. Today's rule, the whole block; an editor whose pedal's
    // slot takes one byte at the parameter's position says so here.
    virtual void StoreParamInSceneSlot(HUB_PEDAL_DATA& slot, const orvel::ParamSend& send);
    // True for an editor whose whole-block writes (WriteBlock, LoadPresetXml)
    // reach a pedal talked to directly only while it is open, and mark its
    // preset edited only then. Base: false, the write is queued regardless
    // and the preset marked edited. The hub forms keep their own rules.
    virtual bool BlockWritesNeedOpenDevice() const { return false; }
    // True for an editor whose direct whole-block writes mark its preset
    // edited only once the pedal took every report: a refused write marks
    // nothing (the next poll shows what the pedal holds). Base: false, the
    // mark goes with the queued write as BlockWritesNeedOpenDevice says.
    virtual bool BlockWritesMarkEditedWhenWritten() const { return false; }
    // The one-knob hub form: true for an editor whose pass-through sends go
    // out also when the frame knows no hub port holding the model (the hub
    // addresses the pedal by its port code). Base: false, only with the port.
    virtual bool HubSendsWithoutPort() const { return false; }
    // A counter-gated poll got the pedal's state: on every poll that asked,
    // whether or not the block is read after. Polling thread, with
    // m_deviceMutex held: queue events, never touch the controls or take the
    // mutex again. Base: nothing.
    virtual void OnDeviceStatePolled(const orvel::DeviceState& state) { (void)state; }

    // Behind an open hub, once the block was filled: the scene slot that
    // holds the model takes the block as it is now, for a handler that
    // changed bytes after the send that mirrored it. Marks nothing.
    void MirrorBlockIntoSceneSlot();
    // Behind the hub: the hub's pass-through link to the pedal (null
    // otherwise), for a command the kit does not know; used on the sender.
    orvel::HubPedalLink* GetHubLink() const { return m_hubLink; }
    // The hub port the editor was linked to holds its model.
    bool HubPortHoldsModel() const;
    // For an editor with a read of its own behind the hub: its block now
    // holds the pedal's (or the scene's) settings.
    void MarkHubBlockFilled() { m_hubBlockFilled = true; }
    // True, with the refusal traced and the read asked for, while
    // AwaitsFirstHubRead; `what` names the refused operation.
    bool RefuseEditBeforeFirstRead(const char* what);

    // The device (the pedal, or the hub in front of it) is there and open.
    // The one-knob hub form and BlockWritesNeedOpenDevice send nothing and
    // mark nothing edited otherwise.
    bool DeviceIsOpen() const;

    // Tap tempo without a send: the interval since the previous tap, by the
    // state machine Tap() uses; none for a first tap, a tap after the window
    // or a 0 ms tap.
    std::optional<int> MeasureTap();
    // Forgets the previous tap: the next one starts a new measurement.
    void ResetTap();
    // Taps further apart than this start a new measurement (none by default).
    // Forgets the previous tap.
    void SetTapWindow(orvel::Clock::duration window);

private:
    struct PollPayload;

    const orvel::ControlBinding* FindBinding(wxWindowID controlId) const;
    // The row of the control id whose kind raises this event type.
    const orvel::ControlBinding* FindBinding(wxWindowID controlId, wxEventType type) const;
    bool ApplyBinding(const orvel::ControlBinding& binding, std::int64_t controlValue);
    // The field value the row's transform made of the control's value; none:
    // nothing is stored or sent.
    bool ApplyFieldValue(const orvel::ControlBinding& binding, std::optional<std::int64_t> fieldValue);
    const orvel::ControlBinding* FindBindingForKey(std::string_view key, int keyIndex) const;
    void OnBoundControlChanged(wxCommandEvent& event);
    void OnBlockRead(wxThreadEvent& event);
    void SetControlFromBlock(const orvel::ControlBinding& binding);
    void WriteSceneSlot();
    // Whether a write of the whole block was queued.
    bool QueueWholeBlock();
    // The one-knob hub form's whole-block write for a model whose row says
    // the pedal's own record takes it (EditorModelRow::hubBlockWrite).
    bool QueueBlockIntoPedalRecord();
    // The chunk's bytes into the pedal's own record, read through the hub
    // first, for a pedal on a port without a scene slot.
    void QueueChunkIntoPedalRecord();
    // The poll of a counter-gated model talked to directly.
    void ReadCounterGated();
    // Queues a read block to the GUI thread.
    void QueueBlockRead(std::shared_ptr<PollPayload> payload);
    // The bound value into its field: only its bits for a sub-field, the
    // whole byte for one that replaces it.
    void StoreBoundValue(const orvel::ControlBinding& binding, const orvel::PresetKey& key, std::int64_t value);
    // After a field was stored: the edited mark and the send its binding
    // (or none) asks for, as the hub form says.
    void SendStoredField(const orvel::ControlBinding* binding, const orvel::PresetKey& key, int keyIndex);
    // The hub form of the one-knob pedals.
    void SendParamPortThenSlot(const orvel::ParamSend& send);
    HUB_PEDAL_DATA* HeldSceneSlot() const;
    bool SceneSlotTakesBlock();
    // The held slot, its count made the block's first where the row
    // assembles its records; null when no slot holds the model.
    HUB_PEDAL_DATA* SceneSlotForMirror();
    // The one-knob form with a row whose hubBlockWrite is assembledRecord.
    bool AssemblesHubRecord() const;
    // Whether the MIDI channel lets a hub command go (always, but for the
    // rows that assemble their records: 0-15).
    bool HubChannelUsable() const;
    bool QueueAssembledRecord();
    void ReadAssembledRecord();
    void QueuePedalRecord(HUB_PEDAL_DATA& slot);
    void ReadHubPedalRecord();
    void ApplyHubPedalRecord(const PollPayload& payload);
    // The bound control: the window with the binding's id and of its kind
    // (two controls of different kinds may share an id).
    wxWindow* FindBoundControl(const orvel::ControlBinding& binding) const;
    // The field value a row's control stands for as it is now; nothing where
    // it stands for none (no selection, a code table without that row) or is
    // not of the row's kind.
    static std::optional<std::int64_t> FieldValueShownBy(const orvel::ControlBinding& binding, wxWindow& control);
    void MarkEdited();
    void FollowHubChannel();
    TY164_USB* Hub() const;

    const orvel::EditorModelRow* m_row = nullptr;
    std::span<const orvel::ControlBinding> m_bindings;
    // The controls have been filled once from a block (see HasFocusWithin).
    bool m_controlsFilled = false;
    std::vector<std::uint8_t> m_block;
    bool m_hubBound = false;
    std::unique_ptr<orvel::EditorDeviceLink> m_link;
    orvel::HubPedalLink* m_hubLink = nullptr;  // m_link as the hub's, or null
    std::unique_ptr<orvel::EditorSendQueue> m_sender;
    std::atomic<std::uint64_t> m_editGeneration{0};
    std::atomic<bool> m_closing{false};
    orvel::TapTempo m_tapTempo;
    // What the last gated block read took over: the poll uses it with
    // m_deviceMutex held, SetDevice resets it before polling starts.
    orvel::ChangeGate m_changeGate;
    // Set by the GUI thread when it dropped a gated read (an edit came
    // first): the next poll reads the block again whatever the counter says.
    std::atomic<bool> m_gatedReadDropped{false};
    HubForm m_hubForm = HubForm::sceneSlotFirst;
    // GUI thread: see AwaitsFirstHubRead.
    bool m_hubBlockFilled = true;
    // The older line's read is queued on the sender and has not run yet.
    std::atomic<bool> m_hubReadQueued{false};

    wxDECLARE_DYNAMIC_CLASS(wxtyKitEditor);
};

// Queued by the poll to the editor itself; the payload is the read block.
wxDECLARE_EVENT(wxEVT_EDITOR_BLOCK_READ, wxThreadEvent);
