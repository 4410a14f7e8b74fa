#include "midi/ControllerMemory.h"

#include "device/models/TY165_USB.h"

#include <span>

namespace orvel::midi {

namespace {

constexpr int kCommitFlag = 1;
constexpr int kPanelSecondFlag = 0;
constexpr std::size_t kBlock = TY165_USB::kMemoryBlockSize;

}  // namespace

std::optional<std::vector<std::uint8_t>> ControllerMemory::readSlot(const MemoryRegion& region, int n) {
    if (!region.holds(n)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> slot = m_device.readEeprom(region.address(n), region.slotSize);
    if (slot.size() < static_cast<std::size_t>(region.slotSize)) {
        return std::nullopt;
    }
    return slot;
}

std::optional<wxString> ControllerMemory::readName(const MemoryRegion& region, int n) {
    const auto slot = readSlot(region, n);
    if (!slot) {
        return std::nullopt;
    }
    return decodeFieldName(std::span(*slot).subspan(static_cast<std::size_t>(region.nameOffset),
                                                    static_cast<std::size_t>(region.nameWidth)));
}

std::vector<std::optional<wxString>> ControllerMemory::readNames(const MemoryRegion& region) {
    std::vector<std::optional<wxString>> names;
    names.reserve(static_cast<std::size_t>(region.count));
    for (int n = 0; n < region.count; ++n) {
        names.push_back(readName(region, n));
    }
    return names;
}

std::optional<SceneRecord> ControllerMemory::readScene(int n) {
    const auto slot = readSlot(kSceneRegion, n);
    return slot ? SceneRecord::decode(*slot, n) : std::nullopt;
}

std::optional<SetListRecord> ControllerMemory::readSetList(int n) {
    const auto slot = readSlot(kSetListRegion, n);
    return slot ? SetListRecord::decode(*slot, n) : std::nullopt;
}

std::optional<PanelRecord> ControllerMemory::readPanel(int n) {
    const auto slot = readSlot(kPanelRegion, n);
    return slot ? PanelRecord::decode(*slot, n) : std::nullopt;
}

std::optional<MacroRecord> ControllerMemory::readMacro(int n) {
    const auto slot = readSlot(kMacroRegion, n);
    return slot ? MacroRecord::decode(*slot, n) : std::nullopt;
}

bool ControllerMemory::writeRecord(const MemoryRegion& region, int n, std::vector<std::uint8_t> record) {
    const int address = region.address(n);
    // The device only takes whole blocks, and a record that ends inside its
    // last block shares it with bytes the editor does not own: that block is
    // read first and goes back with only the record's bytes changed.
    const std::size_t tail = record.size() % kBlock;
    if (tail != 0) {
        const std::size_t lastBlock = record.size() - tail;
        const std::vector<std::uint8_t> shared =
            m_device.readEeprom(address + static_cast<int>(lastBlock), static_cast<int>(kBlock));
        if (shared.size() != kBlock) {
            return false;
        }
        record.insert(record.end(), shared.begin() + static_cast<std::ptrdiff_t>(tail), shared.end());
    }
    return m_device.writeMemory(address, record);
}

bool ControllerMemory::writeScene(int n, const SceneRecord& record) {
    if (!kSceneRegion.holds(n) || !writeRecord(kSceneRegion, n, record.encode())) {
        return false;
    }
    return m_device.commitScene(n, kCommitFlag);
}

bool ControllerMemory::writeSetList(int n, const SetListRecord& record) {
    if (!kSetListRegion.holds(n) || !writeRecord(kSetListRegion, n, record.encode())) {
        return false;
    }
    return m_device.commitList(n, kCommitFlag);
}

bool ControllerMemory::writePanel(int n, const PanelRecord& record) {
    if (!kPanelRegion.holds(n) || !writeRecord(kPanelRegion, n, record.encode())) {
        return false;
    }
    return m_device.commitPanel(n, kCommitFlag, kPanelSecondFlag);
}

bool ControllerMemory::writeMacro(int n, const MacroRecord& record) {
    if (!kMacroRegion.holds(n)) {
        return false;
    }
    return writeRecord(kMacroRegion, n, record.encode());
}

}  // namespace orvel::midi
