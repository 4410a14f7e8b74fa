#include "editors/quintar/QuintarControlRows.h"

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarSections.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace orvel::quintar {

bool rowIsBound(const ControlRow& row) {
    if (row.staticTable || row.kind == ControlKind::other || row.kind == ControlKind::button) {
        return false;
    }
    return row.special != nullptr || row.path != SendPath::none;
}

std::span<const ControlRow> quintarControlRows() {
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> all;
        for (auto section :
             {barRows, knobAssignmentRows, masterRows, tremoloRows, noiseRows, ladderRows, compressorRows, oldGearRows,
              destructionRows, timeBasedRows, glitchRows, lfoEnvelopeRows, externalRows}) {
            const std::span<const ControlRow> part = section();
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return rows;
}

const ControlRow* findControlRow(int id, ControlKind kind) {
    for (const ControlRow& row : quintarControlRows()) {
        if (row.id == id && (kind == ControlKind::other || row.kind == kind)) {
            return &row;
        }
    }
    return nullptr;
}

const ControlRow* findControlRowByName(const char* name) {
    for (const ControlRow& row : quintarControlRows()) {
        if (std::strcmp(row.name, name) == 0) {
            return &row;
        }
    }
    return nullptr;
}

std::uint32_t wordOf(const DspWrite& write, double value, double ratio) {
    switch (write.rule) {
        case WordRule::encRatio:
            return enc(write.k * ratio + write.c);
        case WordRule::encValue:
            return enc(write.k * value + write.c);
        case WordRule::raw:
            return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(write.k * value + write.c)));
        case WordRule::flag:
            return flag(value != 0);
        case WordRule::flagInverted:
            return flag(value == 0);
        case WordRule::custom:
            return write.word != nullptr ? write.word(value, ratio) : 0;
    }
    return 0;
}

}  // namespace orvel::quintar
