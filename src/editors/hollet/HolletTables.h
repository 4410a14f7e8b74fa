#pragma once
// The controller core's (model 230) data as its editor uses it: the seven
// outputs and their kinds, the 18-byte output record inside the 131-byte
// edit buffer, which parameter number carries each field, the tap-tempo
// period and its conversion to beats per minute, the choice lists and the
// editor's window ids. No window is needed for any of it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvel::hollet {

inline constexpr int kOutputCount = 7;
inline constexpr std::size_t kRecordSize = 18;
inline constexpr std::size_t kEditBufferSize = 131;
// The tap-tempo period: unsigned 32-bit little-endian, in 0.5 µs units.
inline constexpr std::size_t kTapPeriodOffset = 126;
inline constexpr int kTapTempoParam = 100;
inline constexpr double kPeriodUnitsPerSecond = 2'000'000.0;
// The BPM spin's range; a period of 0 shows the maximum.
inline constexpr double kMinimumBpm = 10.0;
inline constexpr double kMaximumBpm = 400.0;

enum class OutputKind : std::uint8_t { expression, midi };

struct OutputRow {
    const char* title;  // the group panel's title (not translated)
    OutputKind kind;
    int parameterBase;
};

// Output 1 first.
extern const std::array<OutputRow, kOutputCount> kOutputs;

// The fields of an output the editor shows and sends, in the order the
// handlers are bound.
enum class OutputField : std::uint8_t {
    enabled,  // the group panel's ON/OFF switch
    invert,
    minimum,
    maximum,
    midiChannel,  // MIDI outputs only
    messageType,  // MIDI outputs only
    shape,
    depth,
    center,
    syncToLfo,
    beatDivision,
};
inline constexpr int kFieldCount = 11;

struct FieldRow {
    OutputField field;
    int recordByte;        // position in the output's 18-byte record
    int expressionOffset;  // parameter = base + offset; -1: not on expression outputs
    int midiOffset;
    bool signedByte;  // the byte is read as signed (MIDI channel, beat division)
};

// Every field, in OutputField order.
extern const std::array<FieldRow, kFieldCount> kFields;

const FieldRow& fieldRow(OutputField field);
// Whether output `output` (0-6) has the field.
bool hasField(int output, OutputField field);
// The parameter number that carries the field of output `output` (0-6);
// -1 when the output has no such field or the output is out of range.
int parameterId(int output, OutputField field);
// Where output `output`'s record starts in the edit buffer.
constexpr std::size_t recordOffset(int output) { return kRecordSize * static_cast<std::size_t>(output); }

// The field's byte of output `output` in the edit buffer (buffer of
// kEditBufferSize), read signed or unsigned as the field row says.
int fieldValue(std::span<const std::uint8_t> buffer, int output, OutputField field);

// ---- Tap tempo ----

// The device's period for a tempo: 1 / (bpm / 60) × 2,000,000, truncated
// toward zero (120 → 1,000,000). A tempo of 0 or less gives 0.
std::uint32_t periodFromBpm(double bpm);
// The tempo of a period: 60 / (period × 5e-7); infinite for 0 (the spin shows
// its maximum).
double bpmFromPeriod(std::uint32_t period);
std::uint32_t tapPeriod(std::span<const std::uint8_t> buffer);

// ---- Choice lists (not translated) ----

// "Linear" … "Step", eight items; the list starts on "Linear".
const std::vector<std::string>& shapeItems();
// "Sixteenth" … "Whole", six items; the list starts on "Quarter".
const std::vector<std::string>& beatDivisionItems();
inline constexpr int kInitialShape = 0;
inline constexpr int kInitialBeatDivision = 3;
// "CC   0" … "CC 127", "Pitch Wheel", "Aftertouch": 130 items, no start.
const std::vector<std::string>& messageItems();

// ---- Window ids ----

// Each output's controls take ids kFirstOutputId + output × kIdsPerOutput +
// the field's position in OutputField, the level meter the next one.
inline constexpr int kFirstOutputId = 23000;
inline constexpr int kIdsPerOutput = 16;
inline constexpr int kLevelIdOffset = kFieldCount;
inline constexpr int kBpmId = kFirstOutputId + kOutputCount * kIdsPerOutput;
inline constexpr int kTapTempoId = kBpmId + 1;
inline constexpr int kCurvePanelId = kBpmId + 2;
inline constexpr int kScrolledWindowId = kBpmId + 3;

constexpr int controlId(int output, OutputField field) {
    return kFirstOutputId + output * kIdsPerOutput + static_cast<int>(field);
}
constexpr int levelId(int output) { return kFirstOutputId + output * kIdsPerOutput + kLevelIdOffset; }

struct ControlAt {
    int output;
    OutputField field;
};
// The output and field of a control id; none for any other id.
std::optional<ControlAt> controlAt(int id);

}  // namespace orvel::hollet
