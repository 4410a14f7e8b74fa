#pragma once
// The foot-controller editor's way to the controller's memory: names of a
// region, one record read, one record written and committed. Each read asks
// for a whole slot, and a slot that did not come back whole is no data, so a
// record is never built from a partial or shifted read. A write changes the
// record's bytes and nothing else: what shares the record's last block is
// read and written back as it was. A scene, set list or panel is committed
// only after every block of it was acknowledged, so the controller never
// takes over a half-written record; a block or read that failed ends the
// write with false before the commit. Macros have no commit.
//
// Runs on the caller's thread; the controller's memory commands take no
// device lock.

#include "midi/ControllerMemoryMap.h"
#include "midi/ControllerRecords.h"
#include "midi/MidiMacroMessage.h"

#include <wx/string.h>

#include <optional>
#include <vector>

class TY165_USB;

namespace orvel::midi {

class ControllerMemory {
public:
    explicit ControllerMemory(TY165_USB& device) : m_device(device) {}

    // The name in slot n of `region`, read with the whole slot; nothing when
    // the read brought no whole slot or n is not a slot of the region.
    std::optional<wxString> readName(const MemoryRegion& region, int n);
    // Every slot's name in order, each as readName gives it.
    std::vector<std::optional<wxString>> readNames(const MemoryRegion& region);

    // Record n with its number set to n; nothing when its slot did not come
    // back whole or n is out of range.
    std::optional<SceneRecord> readScene(int n);
    std::optional<SetListRecord> readSetList(int n);
    std::optional<PanelRecord> readPanel(int n);
    std::optional<MacroRecord> readMacro(int n);

    // Writes the record's bytes to slot n and, when every block was
    // acknowledged, commits slot n: the commit's result. False without the
    // commit when a block failed; false with nothing written when the
    // shared last block could not be read; false, with nothing sent, when n
    // is out of range.
    bool writeScene(int n, const SceneRecord& record);
    bool writeSetList(int n, const SetListRecord& record);
    bool writePanel(int n, const PanelRecord& record);
    // Writes the whole macro slot; whether every block was acknowledged.
    bool writeMacro(int n, const MacroRecord& record);

private:
    // The whole slot n of `region`, or nothing.
    std::optional<std::vector<std::uint8_t>> readSlot(const MemoryRegion& region, int n);
    // Writes `record` at the start of slot n, keeping the rest of its last
    // block; whether the read of that block and every write block succeeded.
    bool writeRecord(const MemoryRegion& region, int n, std::vector<std::uint8_t> record);

    TY165_USB& m_device;
};

}  // namespace orvel::midi
