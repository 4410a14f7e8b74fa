#include "editors/kit/EditorDeviceLink.h"

#include "base/FirmwareNumbers.h"
#include "device/HubSceneRecords.h"
#include "device/models/ModelCatalog.h"
#include "device/models/PresetMemory24xDevice.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY230_USB.h"
#include "device/models/TY248_USB.h"
#include "device/models/TY249_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY250_USB.h"
#include "device/models/TY252_USB.h"
#include "device/models/TY253_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY262_USB.h"
#include "device/models/TY263_USB.h"
#include "device/models/TY270_USB.h"
#include "editors/kit/EditorModels.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>

namespace orvel {

namespace {

// What the device classes return for a request written whole (report ID and
// 38 bytes) and for a read of which every reply arrived.
constexpr int kWritten = 39;
constexpr int kReadWhole = 38;

constexpr unsigned formBit(SendForm form) { return 1u << static_cast<unsigned>(form); }
template <class... Forms>
constexpr unsigned formSet(Forms... forms) {
    return (formBit(forms) | ...);
}

// Every form but the wide one carries its id in one byte: an id beyond it
// would reach another parameter.
bool idFits(const ParamSend& send) {
    const int limit = send.form == SendForm::paramWide ? 0xFFFF : 0xFF;
    return send.paramId >= 0 && send.paramId <= limit;
}

std::uint32_t bits32(std::int32_t value) { return static_cast<std::uint32_t>(value); }

bool rowHasChunk(const EditorModelRow& row) { return row.chunkOffset >= 0 && row.chunkLength > 0; }

// ---- The commands of each class: the forms it offers, how each is sent,
// and its edit-buffer read and write (length: the row's edit-buffer length).

template <class Device>
struct Commands;

// The one-knob pedals (240-247): the 32-bit, element and engaged commands
// stay protected in their class.
template <>
struct Commands<TY24X_USB> {
    static constexpr unsigned kForms = formSet(SendForm::param, SendForm::paramWide, SendForm::chunk);
    static constexpr bool kWrites = true;
    static int send(TY24X_USB& d, const ParamSend& s) {
        return s.form == SendForm::param ? d.setParam(s.paramId, s.value) : d.setParamWide(s.paramId, bits32(s.value));
    }
    // One part of the edit buffer, applied at once.
    static int chunk(TY24X_USB& d, int offset, std::span<const std::uint8_t> bytes) {
        return d.sendPresetChunk(bytes, offset, static_cast<int>(bytes.size()), TY24X_USB::kChunkMoreFollows, true);
    }
    static int read(TY24X_USB& d, std::span<std::uint8_t> to) {
        return d.readEditBuffer(to, static_cast<int>(to.size()));
    }
    static int write(TY24X_USB& d, std::span<const std::uint8_t> from) {
        return d.writeEditBuffer(from, static_cast<int>(from.size()));
    }
};

// The chunk write is the one-knob pedals' alone: the 128-preset models keep
// their external-control settings elsewhere.
constexpr unsigned kOneKnobForms = Commands<TY24X_USB>::kForms & ~formBit(SendForm::chunk);

// 248 and 249: the 24X commands and the 32-bit parameter. Identification
// reports the edit counter, current preset and edited flag of the model
// whose row gates its poll on them (the synth pedal, from firmware 1.19).
template <>
struct Commands<PresetMemory24xDevice> : Commands<TY24X_USB> {
    static bool reportsState(const EditorModelRow& row) { return row.counterGated; }
    static constexpr unsigned kForms = kOneKnobForms | formBit(SendForm::paramLong);
    static int send(PresetMemory24xDevice& d, const ParamSend& s) {
        return s.form == SendForm::paramLong ? d.setParamLong(s.paramId, bits32(s.value))
                                             : Commands<TY24X_USB>::send(d, s);
    }
};

// 250-253: every parameter goes with its element index (0 for one element).
// Their identification reports an edit counter, the current preset and the
// edited flag.
template <class Device>
struct Commands25x : Commands<TY24X_USB> {
    static bool reportsState(const EditorModelRow&) { return true; }
    static constexpr unsigned kForms =
        formSet(SendForm::param, SendForm::paramWide, SendForm::paramLong, SendForm::paramElement, SendForm::engaged);
    static int send(Device& d, const ParamSend& s) {
        switch (s.form) {
            case SendForm::param:
                return d.setParam(s.paramId, 0, s.value);
            case SendForm::paramElement:
                return d.setParam(s.paramId, s.element, s.value);
            case SendForm::paramLong:
                return d.setParamLong(s.paramId, bits32(s.value));
            case SendForm::engaged:
                return d.setEngaged(s.value);
            case SendForm::chunk:
                return 0;  // not among its forms
            case SendForm::paramWide:
                break;
        }
        return d.setParamWide(s.paramId, bits32(s.value));
    }
};
template <>
struct Commands<TY250_USB> : Commands25x<TY250_USB> {};
template <>
struct Commands<TY252_USB> : Commands25x<TY252_USB> {};
template <>
struct Commands<TY253_USB> : Commands25x<TY253_USB> {};

// 270: its own edit-buffer read. From firmware 1.16 identification reports
// the change counter, current preset and edited flag, and the buffer is read
// whole; older firmware reports its buffer's length in the hardware byte,
// and only that much is read (never more than the block; 0: no read).
template <>
struct Commands<TY270_USB> : Commands<TY24X_USB> {
    static constexpr int kStateFromFirmware = 116;
    static bool reportsState(const EditorModelRow& row) { return row.counterGated; }
    static constexpr unsigned kForms = kOneKnobForms | formBit(SendForm::paramLong);
    static int send(TY270_USB& d, const ParamSend& s) {
        return s.form == SendForm::paramLong ? d.setParamLong(s.paramId, bits32(s.value))
                                             : Commands<TY24X_USB>::send(d, s);
    }
    static int read(TY270_USB& d, std::span<std::uint8_t> to) {
        int length = static_cast<int>(to.size());
        if (firmwareHundredths(d.m_firmwareVersion.load()) < kStateFromFirmware) {
            length = std::min(length, d.m_hardwareVersion.load());
        }
        return d.readEditBuffer(to, length);
    }
};

// 260, 262, 263: the parameter command carries 32 bits; the wide one takes
// the element as its extra byte. Their edit buffers have fixed sizes. The
// chunk form serves only a model whose row names a chunk (the 260's
// external-control bytes).
template <class Device>
struct Commands26x {
    static constexpr unsigned kForms = formSet(SendForm::param, SendForm::paramWide, SendForm::chunk);
    static constexpr bool kWrites = true;
    static int send(Device& d, const ParamSend& s) {
        if (s.form == SendForm::paramWide) {
            return d.setParamWide(static_cast<std::uint16_t>(s.paramId), bits32(s.value),
                                  static_cast<std::uint8_t>(s.element));
        }
        if constexpr (std::is_same_v<Device, TY260_USB>) {
            return d.setParam(s.paramId, s.value);
        } else {
            return d.setParam(s.paramId, s.value, false);
        }
    }
    // One part of the edit buffer, applied at once (the apply flag makes the
    // mode byte 2 whatever the mode given).
    static int chunk(Device& d, int offset, std::span<const std::uint8_t> bytes) {
        return d.sendPresetChunk(bytes, offset, static_cast<int>(bytes.size()), 0, true);
    }
    static int read(Device& d, std::span<std::uint8_t> to) {
        return to.size() == static_cast<std::size_t>(Device::kEditBufferSize) ? d.readEditBuffer(to) : -1;
    }
    static int write(Device& d, std::span<const std::uint8_t> from) {
        return from.size() == static_cast<std::size_t>(Device::kEditBufferSize) ? d.writeEditBuffer(from) : 0;
    }
};
template <>
struct Commands<TY260_USB> : Commands26x<TY260_USB> {};
template <>
struct Commands<TY262_USB> : Commands26x<TY262_USB> {};
template <>
struct Commands<TY263_USB> : Commands26x<TY263_USB> {};

// 230: reads its edit buffer but has no command that writes it. Its
// identification reports the edit buffer's checksum (the change counter),
// the edited flag and the current preset.
template <>
struct Commands<TY230_USB> {
    static bool reportsState(const EditorModelRow& row) { return row.counterGated; }
    static constexpr unsigned kForms = formSet(SendForm::param, SendForm::paramLong);
    static constexpr bool kWrites = false;
    static int send(TY230_USB& d, const ParamSend& s) {
        return s.form == SendForm::paramLong ? d.setParam32(s.paramId, bits32(s.value))
                                             : d.setParam(s.paramId, s.value);
    }
    static int read(TY230_USB& d, std::span<std::uint8_t> to) {
        return d.readEditBuffer(to, static_cast<int>(to.size()));
    }
    static int write(TY230_USB&, std::span<const std::uint8_t>) { return 0; }
};

template <class Device>
class DirectLink final : public EditorDeviceLink {
public:
    DirectLink(const EditorModelRow& row, Device& device) : m_row(row), m_device(device) {}

    bool supports(SendForm form) const override {
        if (form == SendForm::chunk && !rowHasChunk(m_row)) {
            return false;
        }
        return (Commands<Device>::kForms & formBit(form)) != 0;
    }
    bool canReadBlock() const override { return m_row.editBufferLength > 0; }
    bool canWriteBlock() const override { return Commands<Device>::kWrites && m_row.editBufferLength > 0; }
    bool canRecall() const override { return true; }

    bool sendParam(const ParamSend& send) override {
        return supports(send.form) && idFits(send) && Commands<Device>::send(m_device, send) == kWritten;
    }

    std::optional<BlockRead> readBlock() override {
        if (!canReadBlock()) {
            return std::nullopt;
        }
        BlockRead read;
        read.block.assign(m_row.blockSize, 0);
        const auto length = static_cast<std::size_t>(m_row.editBufferLength);
        if (Commands<Device>::read(m_device, std::span(read.block).first(length)) != kReadWhole) {
            return std::nullopt;
        }
        read.edited = m_device.m_presetEdited;
        read.currentPreset = m_device.m_currentPreset;
        return read;
    }

    bool writeBlock(std::span<const std::uint8_t> block) override {
        if (!canWriteBlock() || block.size() != m_row.blockSize) {
            return false;
        }
        return Commands<Device>::write(m_device, block.first(static_cast<std::size_t>(m_row.editBufferLength))) ==
               kWritten;
    }

    bool recall(int location) override {
        return location >= 0 && location <= 0xFF && m_device.recallPreset(location) == kWritten;
    }

    std::optional<DeviceState> queryState() override {
        if constexpr (requires(const EditorModelRow& row) { Commands<Device>::reportsState(row); }) {
            if (!Commands<Device>::reportsState(m_row)) {
                return std::nullopt;
            }
            // Held across the query and the fields it sets, so another
            // thread's exchange cannot change them in between.
            std::lock_guard lock(m_device.m_ioMutex);
            if (m_device.queryDeviceInfo().empty()) {
                return std::nullopt;
            }
            return DeviceState{static_cast<std::uint32_t>(m_device.m_presetChecksum.load()),
                               m_device.m_currentPreset.load(), m_device.m_presetEdited.load()};
        } else {
            return std::nullopt;
        }
    }

    bool sendChunk(int offset, std::span<const std::uint8_t> bytes) override {
        if constexpr (requires(Device & d, int at, std::span<const std::uint8_t> b) {
                          Commands<Device>::chunk(d, at, b);
                      }) {
            return supports(SendForm::chunk) && offset == m_row.chunkOffset &&
                   bytes.size() == static_cast<std::size_t>(m_row.chunkLength) &&
                   Commands<Device>::chunk(m_device, offset, bytes) == kWritten;
        } else {
            return false;
        }
    }

private:
    EditorModelRow m_row;
    Device& m_device;
};

// The pedal behind the hub: the pass-through commands with its port code and
// MIDI channel. The older-line pedals take one byte per parameter; the
// others take every parameter as a 32-bit value. Its block is the record the
// hub carries (editorHubRecordSize), which the hub reports neither edited nor
// with a current preset.
class HubLink final : public HubPedalLink {
public:
    HubLink(const EditorModelRow& row, TY164_USB& hub, int midiChannel)
        : m_row(row), m_hub(hub), m_midiChannel(midiChannel), m_portCode(row.model - 200) {}

    // The chunk goes with the pedal's whole record (writePedalRecord); the
    // editor sends it so, never through sendChunk.
    bool supports(SendForm form) const override {
        if (form == SendForm::chunk) {
            return rowHasChunk(m_row);
        }
        unsigned forms = m_row.family == LinkFamily::hubOnly
                             ? formBit(SendForm::param)
                             : formSet(SendForm::param, SendForm::paramLong, SendForm::paramWide);
        if (m_row.hubDropsElement && m_row.family != LinkFamily::hubOnly) {
            forms |= formBit(SendForm::paramElement);  // its number says the element
        }
        return (forms & formBit(form)) != 0;
    }
    bool canReadBlock() const override { return true; }
    bool canWriteBlock() const override { return false; }
    // The hub recalls its own scenes, not a pedal's presets.
    bool canRecall() const override { return false; }

    void setMidiChannel(int channel) override { m_midiChannel = channel; }

    bool sendParam(const ParamSend& send) override {
        // The pass-through carries the id in one byte, whatever the form.
        if (!supports(send.form) || send.paramId < 0 || send.paramId > 0xFF) {
            return false;
        }
        const int written = m_row.family == LinkFamily::hubOnly
                                ? m_hub.sendPedalParamByte(m_portCode, m_midiChannel, send.paramId,
                                                           static_cast<std::uint8_t>(send.value))
                                : m_hub.sendPedalParam(m_portCode, m_midiChannel, send.paramId, send.value);
        return written == kWritten;
    }

    std::optional<HUB_PEDAL_DATA> readPedalRecord() override {
        HUB_PEDAL_DATA record;
        if (!m_hub.readPedalPreset(m_row.model, m_midiChannel, record) || record.productId != m_row.model) {
            return std::nullopt;
        }
        // The pedals whose own record takes whole-block writes have records
        // of one size: one of another size is not this pedal's settings.
        if (m_row.hubBlockWrite != HubBlockWrite::sceneSlotRecord &&
            record.paramCount != static_cast<std::size_t>(editorHubRecordSize(m_row.model))) {
            return std::nullopt;
        }
        return record;
    }

    std::optional<BlockRead> readBlock() override {
        const std::optional<HUB_PEDAL_DATA> found = readPedalRecord();
        if (!found) {
            return std::nullopt;
        }
        const HUB_PEDAL_DATA& record = *found;
        const auto size = static_cast<std::size_t>(editorHubRecordSize(m_row.model));
        BlockRead read;
        read.block.assign(size, 0);
        if (record.copyParametersTo(read.block) != size) {
            return std::nullopt;  // a shorter record: its missing bytes would read as zeros
        }
        return read;
    }

    bool writeBlock(std::span<const std::uint8_t>) override { return false; }
    bool recall(int) override { return false; }

    bool writePedalRecord(const HUB_PEDAL_DATA& record) override {
        // The hub sends a record to the port its product id names: another
        // model's record would reach another pedal.
        return record.productId == m_row.model && m_hub.writePedalPreset(record);
    }

private:
    EditorModelRow m_row;
    TY164_USB& m_hub;
    // Set on the GUI thread, read by the sender and the polling thread.
    std::atomic<int> m_midiChannel;
    int m_portCode;
};

template <class Device, class As = Device>
std::unique_ptr<EditorDeviceLink> makeLink(const EditorModelRow& row, wxtyUsbDevice& device) {
    return std::make_unique<DirectLink<As>>(row, static_cast<As&>(static_cast<Device&>(device)));
}

}  // namespace

std::unique_ptr<EditorDeviceLink> makeDirectLink(const EditorModelRow& row, wxtyUsbDevice& device) {
    if (row.family == LinkFamily::none || row.family == LinkFamily::hubOnly) {
        return nullptr;
    }
    const ModelRow* catalogRow = findModelRow(row.model);
    const wxClassInfo* deviceClass = device.GetClassInfo();
    // One class serves the one-knob pedals 240-247: the model the object
    // identified tells them apart, and with it the edit buffer's length.
    if (catalogRow == nullptr || catalogRow->deviceClass != deviceClass || device.m_model != row.model) {
        return nullptr;
    }
    using Maker = std::unique_ptr<EditorDeviceLink> (*)(const EditorModelRow&, wxtyUsbDevice&);
    const struct {
        const wxClassInfo* deviceClass;
        Maker make;
    } makers[] = {
        {wxCLASSINFO(TY24X_USB), &makeLink<TY24X_USB>},
        {wxCLASSINFO(TY248_USB), &makeLink<TY248_USB, PresetMemory24xDevice>},
        {wxCLASSINFO(TY249_USB), &makeLink<TY249_USB, PresetMemory24xDevice>},
        {wxCLASSINFO(TY250_USB), &makeLink<TY250_USB>},
        {wxCLASSINFO(TY252_USB), &makeLink<TY252_USB>},
        {wxCLASSINFO(TY253_USB), &makeLink<TY253_USB>},
        {wxCLASSINFO(TY270_USB), &makeLink<TY270_USB>},
        {wxCLASSINFO(TY260_USB), &makeLink<TY260_USB>},
        {wxCLASSINFO(TY262_USB), &makeLink<TY262_USB>},
        {wxCLASSINFO(TY263_USB), &makeLink<TY263_USB>},
        {wxCLASSINFO(TY230_USB), &makeLink<TY230_USB>},
    };
    for (const auto& maker : makers) {
        if (maker.deviceClass == deviceClass) {
            return maker.make(row, device);
        }
    }
    return nullptr;
}

std::unique_ptr<HubPedalLink> makeHubLink(const EditorModelRow& row, TY164_USB& hub, int midiChannel) {
    if (row.family == LinkFamily::none || row.family == LinkFamily::model230 || editorHubRecordSize(row.model) <= 0) {
        return nullptr;
    }
    return std::make_unique<HubLink>(row, hub, midiChannel);
}

}  // namespace orvel
