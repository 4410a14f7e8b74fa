#pragma once
// How an editor's changes reach its pedal, and how its block is read back:
// one interface over the device classes as they are. A family adapter maps
// the few send forms onto its class's commands; the hub adapter sends through
// the hub's pass-through with the pedal's port code and MIDI channel. An
// editor opened offline has no link: its block alone takes the changes.
//
// A link does the device I/O only. The editor decides when: parameter sends
// and block writes run on its sender thread, reads on its polling thread (or
// the GUI thread for reads the user asks for).

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TY164_USB;
class wxtyUsbDevice;
struct HUB_PEDAL_DATA;

namespace orvel {

struct EditorModelRow;

// The commands a parameter can go by. Which device call each stands for is
// the family adapter's business; a binding that names a form its model's
// adapter lacks fails the table check.
enum class SendForm : std::uint8_t {
    param,         // one parameter with a small value (an 8-bit id)
    paramWide,     // a 16-bit id or DSP address with a 32-bit value
    paramLong,     // one parameter with a 32-bit value (tap-tempo rates)
    paramElement,  // one element of a multi-element parameter
    engaged,       // the bypass switch
    // The model's chunk (EditorModelRow::chunkOffset, chunkLength) as one
    // write: the external-control settings of the one-knob pedals. Behind
    // the hub the chunk goes with the pedal's whole record.
    chunk,
};

struct ParamSend {
    SendForm form = SendForm::param;
    int paramId = 0;
    int element = 0;
    std::int32_t value = 0;
};

// A block as a read found it, with what the pedal reported beside it.
struct BlockRead {
    std::vector<std::uint8_t> block;  // the editor's block size
    bool edited = false;              // the pedal's edited flag (false where it reports none)
    int currentPreset = -1;           // -1 where it reports none
};

// What identification reports of the pedal's state: its 16-bit edit counter
// (a save or a recall moves it), the preset it plays and its edited flag.
struct DeviceState {
    std::uint32_t counter = 0;
    int currentPreset = -1;
    bool edited = false;
};

class EditorDeviceLink {
public:
    virtual ~EditorDeviceLink() = default;

    virtual bool supports(SendForm form) const = 0;
    virtual bool canReadBlock() const = 0;
    virtual bool canWriteBlock() const = 0;
    virtual bool canRecall() const = 0;

    // False when the device refused or did not take it.
    virtual bool sendParam(const ParamSend& send) = 0;
    // The model's block into a fresh copy; nothing on any failure (the
    // caller's block stays as it was).
    virtual std::optional<BlockRead> readBlock() = 0;
    virtual bool writeBlock(std::span<const std::uint8_t> block) = 0;
    // Loads a preset location on the pedal; false on failure.
    virtual bool recall(int location) = 0;
    // Bytes of the block from `offset` as one chunk write, applied at once;
    // false when the device did not take it or the link has no chunk write.
    virtual bool sendChunk(int offset, std::span<const std::uint8_t> bytes) {
        (void)offset;
        (void)bytes;
        return false;
    }
    // One identification exchange and the state it reported; nothing when
    // the pedal did not answer from its firmware, or the link's pedal keeps
    // no edit counter.
    virtual std::optional<DeviceState> queryState() { return std::nullopt; }
};

// The pedal behind the hub. Its whole block goes with the pedal record of its
// scene slot (MIDI channel and engaged state included), which the editor
// copies on the GUI thread; writeBlock alone cannot know them and refuses.
// Its block is the record the hub carries (editorHubRecordSize): for 250 and
// 251 the 32-byte hub record, not their full preset. The hub reports neither
// an edited flag nor a current preset, and recalls scenes, not pedal presets.
class HubPedalLink : public EditorDeviceLink {
public:
    virtual bool writePedalRecord(const HUB_PEDAL_DATA& record) = 0;
    // The pedal's whole record as the hub reports it (of the row's model,
    // and of its record size where the row's whole-block writes go into the
    // pedal's record); nothing on any failure.
    virtual std::optional<HUB_PEDAL_DATA> readPedalRecord() = 0;
    // The pedal's MIDI channel from now on: the frame learns it from the
    // hub's port only after the editor, and with it the link, was made.
    virtual void setMidiChannel(int channel) { (void)channel; }
};

// The adapter of the model's own device object; null when the row names no
// family or the object is not of the row's class (the catalogue's class for
// the model, exactly) or has identified as another model.
std::unique_ptr<EditorDeviceLink> makeDirectLink(const EditorModelRow& row, wxtyUsbDevice& device);
// The adapter for the model behind the hub on the port with that code
// (model = 200 + port code) and MIDI channel; null for a model the hub does
// not carry.
std::unique_ptr<HubPedalLink> makeHubLink(const EditorModelRow& row, TY164_USB& hub, int midiChannel);

}  // namespace orvel
