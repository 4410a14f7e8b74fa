#pragma once
// The program records of a programming file as a write plan: every flash write
// the program download makes, in file order, with the address, the block
// header, the data and what to verify afterwards. The whole plan is built and
// checked before anything is sent, so a malformed record refuses the download
// while the device is still untouched, and the executor only carries the plan
// out.
//
// The plan is a pure function of the file's text and a plain description of
// the device; it reads no device and sends nothing.

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

// The device a plan is made for. The caller copies these from the device
// object; a member the model does not set stays 0.
struct ProgrammingTarget {
    int model = 0;
    bool hasVersionInfo = false;
    int versionInfoAddress = 0;
    int programAddress = 0;
    int dspParamAddress = 0;
    int tableAddress = 0;
    int defaultMidiMapAddress = 0;
    int configAddress = 0;
    int presetAddress = 0;
    int factoryPresetAddress = 0;
    int waveformAddress = 0;
    // Bytes of flash; nothing may be written at or past it. Use
    // flashSizeOfModel() where the device does not tell.
    int flashSize = 0;
};

// The flash size of a model. No device class states one, so this table holds
// the sizes the emulators give each model: 2 MiB on 262 and 263 (their presets
// reach past 1 MiB), 1 MiB on every other model.
int flashSizeOfModel(int model);

// Whether the text names the product: "PRODUCT_ID=<product>" followed by a
// character that is not a digit, or by the end of the text, so that 26 does
// not match a file for 260.
bool textNamesProduct(const wxString& text, int product);

enum class PlanRecordKind {
    VersionInfo,
    Program,
    Param,
    Table,
    TableBiquad,
    TableFloat,
    TableByte,
    TableCoeff,
    MidiCcMap,
    Config,
    KnobAssign,
    PresetFactory,
    Preset,
    ConfigOrvel,
    Firmware,
    Waveform,
};

// The kind's name as the file writes it ("TABLE_BIQUAD", ...).
const char* planRecordKindName(PlanRecordKind kind);

// One value a flash block carries in its header, at its type's width
// (Byte 1, Ushort 2, Int 4, Float 4 bytes, little-endian). The executor turns
// each into the matching parameter object.
struct HeaderValue {
    enum class Type { Byte, Ushort, Int, Float };
    Type type = Type::Byte;
    std::int32_t integer = 0;  // Byte, Ushort and Int, already narrowed to the type
    float real = 0.0f;         // Float

    static HeaderValue byte(int v) { return {Type::Byte, static_cast<std::uint8_t>(v), 0.0f}; }
    static HeaderValue ushort(int v) { return {Type::Ushort, static_cast<std::uint16_t>(v), 0.0f}; }
    static HeaderValue int32(std::int32_t v) { return {Type::Int, v, 0.0f}; }
    static HeaderValue float32(float v) { return {Type::Float, 0, v}; }
    bool operator==(const HeaderValue&) const = default;
};

// What the download reads back after all records were written:
// readFlashChecksumChecked(dataAddress, length) must equal checksum.
struct VerificationEntry {
    int dataAddress = 0;
    int length = 0;
    int checksum = 0;  // byteSum16 of the bytes written there
    wxString name;     // "DSP Program 0 Flash", "Preset 3", ...
    bool operator==(const VerificationEntry&) const = default;
};

struct PlannedWrite {
    enum class Form {
        // writeFlashBlock(data, address, length, blockId, erase, headerValues, named)
        Block,
        // No block header: erase the sectors [address, address + data.size())
        // cover, then writeFlash the data at address (the version record and
        // waveforms).
        Raw,
    };
    PlanRecordKind kind = PlanRecordKind::Program;
    int step = 0;  // the record's progress step, "Downloading Block %d..."
    Form form = Form::Block;
    int address = 0;  // where the block (its header) begins
    int length = 0;   // the length argument of writeFlashBlock; data.size() for Raw
    std::uint16_t blockId = 0;
    bool erase = true;  // false for the chain blocks after a CONFIG
    std::vector<HeaderValue> headerValues;
    bool named = false;  // a named preset: data ends with its 32 name bytes
    std::vector<std::uint8_t> data;
    std::optional<VerificationEntry> verification;  // none for the version record
    bool operator==(const PlannedWrite&) const = default;
};

// A record the download lets go. It is listed in the report and does not
// change the download's result.
struct SkippedRecord {
    enum class Reason {
        UnknownKind,      // the first field names no kind
        UnlistedModel,    // a CONFIG for a model without CONFIG fields
        NoConfiguration,  // a KNOB_ASSIGN or CONFIG_ORVEL before any CONFIG
        TooFewFields,
        NoSuchArea,  // the model has no area of this kind (its base address is 0)
    };
    int step = 0;
    wxString kind;  // the record's first field
    Reason reason = Reason::UnknownKind;
    wxString message;  // one line for the report, naming the record
    bool operator==(const SkippedRecord&) const = default;
};

// Why a plan is refused. Nothing of a refused plan may be written.
struct PlanRefusal {
    enum class Reason {
        NegativeNumber,       // a LOCATION or SIZE below 0
        OutsideFlash,         // a write would reach outside the device's flash
        OutsideSectorSpan,    // a block would leave the sectors its own erase covers
        OutsideConfigSector,  // a chain block would not end inside its CONFIG's sectors
        DataMismatch,         // the data text does not read as exactly its size
        IntoNextArea,         // a write would run into the device's next flash area
    };
    int step = 0;
    wxString kind;
    Reason reason = Reason::DataMismatch;
    wxString message;  // one line for the report, naming the record
    bool operator==(const PlanRefusal&) const = default;
};

struct ProgrammingPlan {
    // "START_DATA" occurrences (r): the progress range is r + 1 and
    // "Verifying..." shows at r.
    int recordCount = 0;
    // Progress steps, one per record; steps run from 0 to stepCount - 1.
    int stepCount = 0;
    // Every write in file order. Empty when the plan is refused.
    std::vector<PlannedWrite> writes;
    // The last CONFIG record's SIZE on models 262 and 263 (the device's
    // m_configSize after the download).
    std::optional<int> configSize;
    std::optional<PlanRefusal> refusal;
    std::vector<SkippedRecord> skipped;

    bool refused() const { return refusal.has_value(); }
};

// The plan for a programming file's text, as read (and descrambled) by
// readProgrammingFileText.
ProgrammingPlan planProgramDownload(const wxString& text, const ProgrammingTarget& target);

// The same plan for the text in the UTF-8 form readProgrammingFileUtf8 gives:
// the form the download reads, as a large file then needs no wide copy. The
// text is taken, as its records are cut out of it in place.
ProgrammingPlan planProgramDownloadUtf8(std::string text, const ProgrammingTarget& target);

}  // namespace orvel
