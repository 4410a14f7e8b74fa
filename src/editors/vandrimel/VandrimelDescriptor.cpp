/*
 * Finds a model's descriptor and applies the rules for the tail of its block: defaults, repair,
 * mode codes and 16-bit calibrations. Tail positions go through tailByte, so the same code serves
 * every tail offset. The functions keep no state and work on the caller's block in place.
 */
#include "editors/vandrimel/VandrimelDescriptor.h"

#include "base/ByteFields.h"

#include <algorithm>

namespace orvel::vandrimel {

const VandrimelDescriptor* descriptorFor(int model) {
    const auto all = allDescriptors();
    const auto found =
        std::find_if(all.begin(), all.end(), [model](const VandrimelDescriptor* d) { return d->model == model; });
    return found != all.end() ? *found : nullptr;
}

// ---- Block rules ----

namespace {

constexpr int kDefaultAssignMax = 255;
constexpr int kDefaultTrelmo = 127;
constexpr int kDefaultCalibration = 512;

// Does no range check: callers first make sure that the block reaches the end of the tail.
std::uint8_t& at(const VandrimelDescriptor& d, std::span<std::uint8_t> block, Tail t) {
    return block[static_cast<std::size_t>(tailByte(d, t))];
}

}  // namespace

void applyDefaults(const VandrimelDescriptor& d, std::span<std::uint8_t> block) {
    std::fill(block.begin(), block.end(), 0);
    // A tail at offset 8 needs 21 bytes, one at 10 needs 23. A shorter block is still zeroed but
    // gets no defaults.
    if (block.size() < static_cast<std::size_t>(d.tailOffset + kTailSize)) {
        return;
    }
    at(d, block, Tail::assignMax) = kDefaultAssignMax;
    at(d, block, Tail::depth) = kDefaultTrelmo;
    at(d, block, Tail::smoothing) = kDefaultTrelmo;
    setCalibration(d, block, Tail::xCalLow, kDefaultCalibration);
    setCalibration(d, block, Tail::yCalLow, kDefaultCalibration);
}

unsigned repairDefaults(const VandrimelDescriptor& d, std::span<std::uint8_t> block) {
    if (block.size() < static_cast<std::size_t>(d.tailOffset + kTailSize)) {
        return 0;
    }
    unsigned repaired = 0;
    auto mark = [&repaired](Tail t) { repaired |= 1u << static_cast<int>(t); };
    // Only both at 0 counts as unset; a maximum of 0 with a minimum of 200 is kept.
    if (at(d, block, Tail::assignMin) == 0 && at(d, block, Tail::assignMax) == 0) {
        at(d, block, Tail::assignMax) = kDefaultAssignMax;
        mark(Tail::assignMax);
    }
    for (const Tail t : {Tail::depth, Tail::smoothing}) {
        if (at(d, block, t) == 0) {
            at(d, block, t) = kDefaultTrelmo;
            mark(t);
        }
    }
    for (const Tail t : {Tail::xCalLow, Tail::yCalLow}) {
        if (calibration(d, block, t) == 0) {
            setCalibration(d, block, t, kDefaultCalibration);
            // The low byte's bit stands for the pair. An all-zero tail returns bits 4, 6, 7, 8 and
            // 10, which is 1488.
            mark(t);
        }
    }
    return repaired;
}

std::optional<std::uint8_t> modeByteFor(const VandrimelDescriptor& d, int selection) {
    if (selection < 0 || selection >= static_cast<int>(d.modeCodes.size())) {
        return std::nullopt;
    }
    return d.modeCodes[static_cast<std::size_t>(selection)];
}

// Stored codes are searched first, so the fallback cannot hide a real entry.
std::optional<int> modeSelectionFor(const VandrimelDescriptor& d, std::uint8_t byte) {
    for (std::size_t row = 0; row < d.modeCodes.size(); ++row) {
        if (d.modeCodes[row] == byte) {
            return static_cast<int>(row);
        }
    }
    // The one code of 0-3 that no entry stores shows "Off".
    if (byte <= 3) {
        return 0;
    }
    return std::nullopt;
}

int calibration(const VandrimelDescriptor& d, std::span<const std::uint8_t> block, Tail low) {
    const auto at = static_cast<std::size_t>(tailByte(d, low));
    // Both bytes must lie inside the block; otherwise the value reads as 0.
    if (at + 1 >= block.size()) {
        return 0;
    }
    return getLe16(block, at);
}

void setCalibration(const VandrimelDescriptor& d, std::span<std::uint8_t> block, Tail low, int value) {
    const auto at = static_cast<std::size_t>(tailByte(d, low));
    if (at + 1 >= block.size()) {
        return;
    }
    // Low byte first: 512 is stored as 0, then 2. Only the low 16 bits are kept, so 65537 becomes
    // 1.
    putLe16(block, at, static_cast<std::uint16_t>(static_cast<unsigned>(value) & 0xFFFFu));
}

}  // namespace orvel::vandrimel
