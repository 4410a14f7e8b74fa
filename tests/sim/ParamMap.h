#pragma once
// Where a parameter the program sends lands in a pedal's sound (its edit
// buffer), model by model. The rows are written from the pedals' own
// descriptions (each editor's block table and the device's parameter list),
// never from the program's tables: an end-to-end test that compares what an
// editor sent with what the emulated pedal then holds would otherwise compare
// a table with itself.

#include <cstdint>
#include <span>
#include <vector>

namespace orvel::sim {

// The command that carries the parameter.
enum class ParamCommand : std::uint8_t {
    // 24X family: 0x70 id, value16 (high byte first).
    param16,
    // 24X family 248-270: 0x74 id, value32 (low byte first).
    param32,
    // 250-253: 0x70 id, value16, element: one element of a parameter.
    element16,
    // 24X family: 0x71 id16, value32 (high byte first): a DSP word.
    dspWord,
    // 26X line (260, 262, 263): its 0x74 parameter write.
    param26x,
    // The hub's pass-through to a pedal on one of its ports: 0x70 id, value8
    // or 0x71 id, value32 (low byte first); the rows place it in the pedal's
    // hub record.
    hubPassThrough,
};

struct ParamField {
    ParamCommand command = ParamCommand::param16;
    int id = 0;
    // element16 only: the element this row is for.
    int element = 0;
    // The first byte of the edit buffer the value goes to, and how many
    // bytes it fills (1, 2, 3 or 4), in which order.
    int offset = 0;
    int width = 1;
    bool bigEndian = false;
    // The value goes into `bitWidth` bits from `bitShift` of the (whole)
    // field and the other bits are kept; bitWidth 0: the field takes the
    // value whole.
    std::uint8_t bitShift = 0;
    std::uint8_t bitWidth = 0;
    // The pedal holds the value sent plus this.
    int bias = 0;
};

// Every row of a model; empty for a model without a map.
std::span<const ParamField> paramFieldsOf(int model);
// The rows a command with this id (and element) writes (a parameter for both
// channels writes two fields); none where the model's pedal keeps that
// parameter nowhere in its sound.
std::vector<ParamField> paramFieldsFor(int model, ParamCommand command, int id, int element = 0);
// Applies a parameter write to `sound` as the model's pedal does; false when
// no row takes it.
bool applyParam(int model, ParamCommand command, int id, int element, std::int64_t value,
                std::span<std::uint8_t> sound);

// What a parameter write does beside its own field, as the model's pedal
// does it (a rate knob's write drops the tap tempo); applyParam and
// applyHubParam call it after a write that a row took.
void applySideEffects(int model, int id, std::span<std::uint8_t> sound);
// The 270's channel rules beside a row's write: band 10's low-pass flags,
// and a channel-1 parameter taken for channel 2 too while Split is off.
void applyZorbChannels(int model, ParamCommand command, int id, int element, std::int64_t value,
                       std::span<std::uint8_t> sound);

// Stores `value` as `field` says into `sound` (bytes beyond its end are not
// written).
void storeParam(const ParamField& field, std::int64_t value, std::span<std::uint8_t> sound);
// The value `field` holds in `sound`.
std::int64_t paramValueIn(const ParamField& field, std::span<const std::uint8_t> sound);

// The maps of each family, in files of their own; each gives no rows for a
// model it does not describe.
std::span<const ParamField> oneKnobParamFields(int model);              // 240-247
std::span<const ParamField> lorivanQy9ParamFields(int model);           // 248, 249
std::span<const ParamField> skarvoBrovelQuintarParamFields(int model);  // 250-253
std::span<const ParamField> zorbParamFields(int model);                 // 270
std::span<const ParamField> family26xParamFields(int model);            // 260, 262, 263

// Behind the hub: where a pedal keeps a parameter the hub passed through to
// it, in its hub record (the settings the hub reports for it). A pedal whose
// record is its edit buffer keeps it where its own parameter command would
// (found by id alone: the pass-through carries no element); the older line
// (220-228) and the Skarvo pair (250, 251) have records of their own. None
// for an id the model's pedal keeps nowhere.
std::vector<ParamField> hubParamFieldsFor(int model, int id);
// Applies a passed-through parameter to `record` as the model's pedal does;
// false when no row takes it.
bool applyHubParam(int model, int id, std::int64_t value, std::span<std::uint8_t> record);
// The rows of the records laid out apart from an edit buffer (220-228, 250,
// 251); empty for every other model.
std::span<const ParamField> hubRecordParamFields(int model);

}  // namespace orvel::sim
