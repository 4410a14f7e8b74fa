#include "sim/ParamMap.h"

#include <array>
#include <cstdint>

// Behind the hub a pedal takes a parameter from the hub's pass-through: 0x70
// port code, MIDI channel, parameter id, one value byte; or 0x71 the same with
// the value as 32 bits, low byte first. The pedal keeps it in the settings the
// hub reports for it (its record, read with 0x6C).
//
// Most pedals' records are their edit buffers byte for byte, and a parameter
// lands where their own parameter command puts it; the pass-through carries
// no element byte, so such a row is found by its id alone (the compressor's
// eight EQ levels have parameter numbers of their own). The older line
// (220-228), which has no edit buffer of its own beside the record, and the
// Skarvo pair (250, 251), whose hub record is 32 bytes of knob positions
// rather than its 236-byte sound, have rows of their own here.

namespace orvel::sim {

// Rows of their own namespace: the emulators are built as one unit.
namespace hub_rows {

constexpr ParamField byteAt(int id, int offset) {
    return ParamField{.command = ParamCommand::hubPassThrough, .id = id, .offset = offset};
}

// The older line keeps its own settings first: 8 bytes in the 21-byte
// records (220, 221, 227, 228), 10 in the others. What follows them (option,
// control input, assign range, motion-controller settings, current preset and
// the reserved bytes) has no parameter number: it reaches the pedal only in a
// whole record. The numbers do not follow the byte order.
constexpr std::array kPirrow{
    byteAt(1, 0),  // sustain
    byteAt(0, 1),  // drive
    byteAt(2, 2),  // output
    byteAt(3, 3),  // treble
    byteAt(4, 4),  // mid
    byteAt(5, 5),  // bass
    byteAt(6, 6),  // effect
    byteAt(9, 7),  // gate_level
};

constexpr std::array kPirrowBass{
    byteAt(13, 0),  // mix
    byteAt(12, 1),  // drive
    byteAt(14, 2),  // output
    byteAt(15, 3),  // treble
    byteAt(16, 4),  // mid
    byteAt(17, 5),  // bass
    byteAt(18, 6),  // effect
    byteAt(21, 7),  // gate_level
};

constexpr std::array kCavell{
    byteAt(36, 0),  // depth
    byteAt(37, 1),  // frequency
    byteAt(39, 2),  // speed
    byteAt(38, 3),  // mod_source
    byteAt(40, 4),  // resonance
    byteAt(43, 5),  // drive
    byteAt(44, 6),  // drive_type
    byteAt(41, 7),  // mix
    byteAt(42, 8),  // volume
    byteAt(45, 9),  // effect (filter type)
};

constexpr std::array kWendric{
    byteAt(48, 0),  // depth
    byteAt(49, 1),  // frequency
    byteAt(51, 2),  // speed
    byteAt(50, 3),  // mod_source
    byteAt(52, 4),  // resonance
    byteAt(55, 5),  // drive
    byteAt(56, 6),  // tone
    byteAt(53, 7),  // mix
    byteAt(54, 8),  // volume
    byteAt(57, 9),  // effect (filter type)
};

constexpr std::array kOrsolo{
    byteAt(60, 0),  // time
    byteAt(67, 1),  // treble
    byteAt(68, 2),  // mix
    byteAt(61, 3),  // pre_delay
    byteAt(62, 4),  // output
    byteAt(63, 5),  // diffusion
    byteAt(64, 6),  // mod_rate
    byteAt(65, 7),  // bass
    byteAt(66, 8),  // mod_depth
    byteAt(69, 9),  // effect (reverb type)
};

constexpr std::array kTembra{
    byteAt(73, 0),  // depth
    byteAt(72, 1),  // frequency (delay / frequency)
    byteAt(74, 2),  // speed
    byteAt(75, 3),  // mod_source
    byteAt(76, 4),  // feedback
    byteAt(78, 5),  // lo_retain
    byteAt(79, 6),  // tremolo
    byteAt(80, 7),  // mix
    byteAt(77, 8),  // volume
    byteAt(81, 9),  // effect
};

constexpr std::array kJvt{
    byteAt(85, 0),  // drive
    byteAt(84, 1),  // voice
    byteAt(86, 2),  // output
    byteAt(87, 3),  // treble
    byteAt(88, 4),  // mid
    byteAt(89, 5),  // bass
    byteAt(90, 6),  // effect
    byteAt(93, 7),  // gate_level
};

constexpr std::array kJvtBass{
    byteAt(97, 0),   // drive
    byteAt(96, 1),   // mix
    byteAt(98, 2),   // output
    byteAt(99, 3),   // treble
    byteAt(100, 4),  // mid
    byteAt(101, 5),  // bass
    byteAt(102, 6),  // effect
    byteAt(105, 7),  // gate_level
};

// The Skarvo's 32-byte hub record: the pedal preset it plays and its knob
// positions. Bytes 5 and 6 (knob4, knob5) and 10-31 have no parameter number.
constexpr std::array kSkarvoRecord{
    byteAt(8, 0),  // current_preset (preset number - 1)
    byteAt(0, 1),  // drive_knob
    byteAt(1, 2),  // level_knob
    byteAt(2, 3),  // sustain_knob (the bass pedal's mix)
    byteAt(3, 4),  // treble_knob
    byteAt(6, 7),  // bass_knob
    byteAt(7, 8),  // mid_knob
    byteAt(9, 9),  // ext_control_enable
};

// The commands that carry one parameter with a one-byte id to a pedal whose
// record is its edit buffer: what the pass-through stands for.
constexpr bool takesOneParameter(ParamCommand command) {
    return command == ParamCommand::param16 || command == ParamCommand::param32 || command == ParamCommand::element16 ||
           command == ParamCommand::param26x;
}

// The pedals whose hub record is their edit buffer.
constexpr bool recordIsEditBuffer(int model) {
    return (model >= 240 && model <= 249) || model == 252 || model == 260 || model == 262 || model == 263 ||
           model == 270;
}

}  // namespace hub_rows

std::span<const ParamField> hubRecordParamFields(int model) {
    using namespace hub_rows;
    switch (model) {
        case 220:
            return kPirrow;
        case 221:
            return kPirrowBass;
        case 223:
            return kCavell;
        case 224:
            return kWendric;
        case 225:
            return kOrsolo;
        case 226:
            return kTembra;
        case 227:
            return kJvt;
        case 228:
            return kJvtBass;
        case 250:
        case 251:
            return kSkarvoRecord;
        default:
            return {};
    }
}

std::vector<ParamField> hubParamFieldsFor(int model, int id) {
    using namespace hub_rows;
    std::vector<ParamField> rows;
    for (const ParamField& field : hubRecordParamFields(model)) {
        if (field.id == id) {
            rows.push_back(field);
        }
    }
    if (recordIsEditBuffer(model)) {
        for (const ParamField& field : paramFieldsOf(model)) {
            if (takesOneParameter(field.command) && field.id == id) {
                rows.push_back(field);
            }
        }
    }
    return rows;
}

bool applyHubParam(int model, int id, std::int64_t value, std::span<std::uint8_t> record) {
    const std::vector<ParamField> rows = hubParamFieldsFor(model, id);
    for (const ParamField& field : rows) {
        storeParam(field, value, record);
    }
    if (!rows.empty() && hub_rows::recordIsEditBuffer(model)) {
        applySideEffects(model, id, record);
        if (model == 270) {
            applyZorbChannels(model, ParamCommand::param16, id, 0, value, record);
        }
    }
    return !rows.empty();
}

}  // namespace orvel::sim
