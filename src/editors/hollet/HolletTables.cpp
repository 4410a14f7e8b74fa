#include "editors/hollet/HolletTables.h"

#include "base/ByteFields.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace orvel::hollet {

const std::array<OutputRow, kOutputCount> kOutputs{{
    {"Expression Output 1", OutputKind::expression, 0},
    {"Expression Output 2", OutputKind::expression, 9},
    {"Expression Output 3", OutputKind::expression, 18},
    {"MIDI Output 1", OutputKind::midi, 27},
    {"MIDI Output 2", OutputKind::midi, 38},
    {"MIDI Output 3", OutputKind::midi, 49},
    {"Expression Output 4", OutputKind::expression, 60},
}};

// The parameter numbers do not follow the record's byte order: centre is
// stored before depth but numbered after it, and the shape byte comes after
// the MIDI bytes.
const std::array<FieldRow, kFieldCount> kFields{{
    {OutputField::enabled, 0, 0, 0, false},
    {OutputField::invert, 1, 1, 1, false},
    {OutputField::minimum, 2, 2, 2, false},
    {OutputField::maximum, 3, 3, 3, false},
    {OutputField::midiChannel, 7, -1, 4, true},
    {OutputField::messageType, 6, -1, 5, false},
    {OutputField::shape, 8, 4, 6, false},
    {OutputField::depth, 5, 5, 7, false},
    {OutputField::center, 4, 6, 8, false},
    {OutputField::syncToLfo, 9, 7, 9, false},
    {OutputField::beatDivision, 10, 8, 10, true},
}};

const FieldRow& fieldRow(OutputField field) { return kFields[static_cast<std::size_t>(field)]; }

bool hasField(int output, OutputField field) { return parameterId(output, field) >= 0; }

int parameterId(int output, OutputField field) {
    if (output < 0 || output >= kOutputCount) {
        return -1;
    }
    const OutputRow& row = kOutputs[static_cast<std::size_t>(output)];
    const FieldRow& f = fieldRow(field);
    const int offset = row.kind == OutputKind::midi ? f.midiOffset : f.expressionOffset;
    return offset < 0 ? -1 : row.parameterBase + offset;
}

int fieldValue(std::span<const std::uint8_t> buffer, int output, OutputField field) {
    const FieldRow& f = fieldRow(field);
    const std::size_t at = recordOffset(output) + static_cast<std::size_t>(f.recordByte);
    if (output < 0 || output >= kOutputCount || at >= buffer.size()) {
        return 0;
    }
    const std::uint8_t byte = buffer[at];
    return f.signedByte ? static_cast<int>(static_cast<std::int8_t>(byte)) : static_cast<int>(byte);
}

std::uint32_t periodFromBpm(double bpm) {
    if (!(bpm > 0.0)) {
        return 0;
    }
    const double period = 1.0 / (bpm / 60.0) * kPeriodUnitsPerSecond;
    if (period >= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(std::trunc(period));
}

double bpmFromPeriod(std::uint32_t period) {
    if (period == 0) {
        return std::numeric_limits<double>::infinity();
    }
    return 1.0 / (static_cast<double>(period) * 5e-7) * 60.0;
}

std::uint32_t tapPeriod(std::span<const std::uint8_t> buffer) {
    if (buffer.size() < kTapPeriodOffset + 4) {
        return 0;
    }
    return getLe32(buffer, kTapPeriodOffset);
}

const std::vector<std::string>& shapeItems() {
    static const std::vector<std::string> items{"Linear", "Audio",    "Sine",   "Saw",
                                                "Square", "Triangle", "Random", "Step"};
    return items;
}

const std::vector<std::string>& beatDivisionItems() {
    static const std::vector<std::string> items{"Sixteenth", "Triplet", "Eighth", "Quarter", "Half", "Whole"};
    return items;
}

const std::vector<std::string>& messageItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> texts;
        texts.reserve(130);
        for (int n = 0; n < 128; ++n) {
            char text[16];
            std::snprintf(text, sizeof text, "CC %3d", n);
            texts.emplace_back(text);
        }
        texts.emplace_back("Pitch Wheel");
        texts.emplace_back("Aftertouch");
        return texts;
    }();
    return items;
}

std::optional<ControlAt> controlAt(int id) {
    const int relative = id - kFirstOutputId;
    if (relative < 0 || relative >= kOutputCount * kIdsPerOutput) {
        return std::nullopt;
    }
    const int field = relative % kIdsPerOutput;
    if (field >= kFieldCount) {
        return std::nullopt;
    }
    return ControlAt{relative / kIdsPerOutput, static_cast<OutputField>(field)};
}

}  // namespace orvel::hollet
