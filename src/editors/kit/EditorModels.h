#pragma once
// The editor columns of the model catalogue: one row per model that has an
// editor, holding what the editor kit needs to run that model's editor —
// the parameter block, how it is read from the pedal, how often it is
// polled, the preset keys it is saved under, its tap-tempo parameter and the
// family adapter that sends to it. Everything else about the model (its
// product, names, hub record size) stays in the model catalogue.

#include "editors/kit/EditorDeviceLink.h"

#include <cstddef>
#include <span>

namespace orvel {

struct PresetKeyTable;

enum class LinkFamily : std::uint8_t {
    none,       // no parameter block (the foot controller's editor)
    family24x,  // TY24X_USB and its one-knob models, 248, 249, 270
    family25x,  // TY250_USB, TY252_USB, TY253_USB
    family26x,  // TY260_USB, TY262_USB, TY263_USB
    model230,   // TY230_USB
    hubOnly,    // the older-line pedals, only ever behind the hub
};

// What a whole-block write (a preset loaded, a block pasted) sends to a
// pedal behind the hub under the one-knob hub form.
enum class HubBlockWrite : std::uint8_t {
    // The scene slot's record, written whole, only while both the port and
    // the slot hold the model.
    sceneSlotRecord,
    // The pedal's own record, read through the hub first: the block
    // replaces its settings and its own header (engaged state, MIDI channel)
    // goes back with them. The scene slot, where it holds the model, takes
    // the block apart from the write.
    pedalRecordReadFirst,
    // The scene slot's record where the slot holds the model (written
    // through the hub when the port holds it too); a pedal on a port but in
    // no scene slot takes the block into its own record, read first.
    sceneSlotElsePedalRecord,
    // A record the editor assembles itself (the older-line pedals): the
    // model's product id, the editor's MIDI channel, firmware and engaged
    // state from the scene slot that holds the model (else from the hub
    // port's entry), the block as its settings and its size as the count.
    // It goes whenever the port holds the model and the editor's channel is
    // one of the 16, scene slot or not; the slot that holds the model takes
    // the block (and the count) apart from the write, keeping its own MIDI
    // channel. A read counts only for a record of the model and the block's
    // size.
    assembledRecord,
};

struct EditorModelRow {
    int model = 0;
    LinkFamily family = LinkFamily::none;
    // The editor's parameter block.
    std::size_t blockSize = 0;
    // Bytes the model's edit-buffer read fills (never more than the block);
    // 0 where the model has none of its own.
    int editBufferLength = 0;
    // Polling tick and period, milliseconds.
    int pollTickMs = 50;
    int pollPeriodMs = 250;
    // The keys of the model's preset files, of blockSize bytes; null where
    // the model has none.
    const PresetKeyTable* keyTable = nullptr;
    // The keys of its record in hub scenes (presetKeyTableForModel), of the
    // catalogue's hub parameter size; null where none.
    const PresetKeyTable* hubKeyTable = nullptr;
    // The tap-tempo parameter and how it is sent; -1 without one.
    int tapTempoParam = -1;
    SendForm tapTempoForm = SendForm::paramLong;
    // The bytes SendForm::chunk sends as one write; -1 and 0 without them.
    int chunkOffset = -1;
    int chunkLength = 0;
    // The poll asks identification for the pedal's edit counter and current
    // preset first, and reads the block only when either moved (ChangeGate).
    bool counterGated = false;
    // Firmware (hundredths) from which a counter-gated pedal reports what the
    // gate needs; older firmware is read on every poll. 0: every firmware.
    int counterGatedFromFirmware = 0;
    HubBlockWrite hubBlockWrite = HubBlockWrite::sceneSlotRecord;
    // A read through the hub brings only the pedal's settings into the scene
    // slot that holds it: the slot keeps the scene's header (engaged state,
    // MIDI channel, firmware). Otherwise the read record replaces the slot.
    bool hubReadSettingsOnly = false;
    // The pedal numbers each element's parameter apart (an element byte only
    // repeats what the number says): behind the hub, where the pass-through
    // has no element byte, a parameter sent with one goes without it.
    // Otherwise the hub refuses such a send rather than reach element 0.
    bool hubDropsElement = false;
};

std::span<const EditorModelRow> editorModelRows();
// The row of a model; null for a model without an editor.
const EditorModelRow* editorModelRow(int model);
// Parameter bytes of the model's record behind the hub (the catalogue's).
int editorHubRecordSize(int model);

}  // namespace orvel
