// The write plan of a programming file's program records, from any text, for
// the models whose files carry program records. A plan that is not refused
// must keep every write inside the device's flash, every erasing block inside
// its own sectors (no later erase reaching an earlier block), every chain
// block inside the sectors its configuration erased, and every block's data
// as long as its length.

#include "formats/Checksums.h"
#include "formats/ProgrammingPlan.h"

#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>

using namespace orvel;

namespace {

constexpr std::int64_t kSector = 4096;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

ProgrammingTarget targetFor(std::uint8_t choice) {
    static constexpr int kModels[] = {260, 262, 263, 243, 247, 248, 250, 270, 163, 230, 245};
    ProgrammingTarget t;
    t.model = kModels[choice % std::size(kModels)];
    t.hasVersionInfo = (choice & 0x80) != 0;
    t.versionInfoAddress = 0x4000;
    t.defaultMidiMapAddress = t.model >= 260 && t.model <= 263 ? 0x5000 : 0;
    t.programAddress = 0x0A000;
    t.dspParamAddress = 0x28000;
    t.tableAddress = t.model >= 260 && t.model <= 263 ? 0x50000 : 0;
    t.configAddress = 0x80000;
    t.presetAddress = t.model == 163 || t.model == 230 ? 0 : 0x100000;
    t.factoryPresetAddress = t.model >= 248 && t.model <= 253 ? 0x60000 : 0;
    t.waveformAddress = t.model == 163 ? 0x8A000 : 0;
    // A small flash now and then, so that the flash's end is reached.
    t.flashSize = (choice & 0x40) != 0 ? 0x20000 : flashSizeOfModel(t.model);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const ProgrammingTarget target = targetFor(data[0]);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // As the file reader does: UTF-8, or Latin-1 where the bytes are not UTF-8.
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty()) {
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    }
    const ProgrammingPlan plan = planProgramDownload(text, target);

    if (plan.refused()) {
        check(plan.writes.empty() && !plan.configSize);
        return 0;
    }
    check(plan.stepCount <= plan.recordCount);
    // Sectors erased so far, as [first, end) ranges.
    std::map<std::int64_t, std::int64_t> erased;
    std::int64_t chainFirst = -1;
    std::int64_t chainEnd = -1;
    int lastStep = -1;
    for (const PlannedWrite& w : plan.writes) {
        check(w.step >= lastStep && w.step < plan.stepCount);
        lastStep = w.step;
        const bool raw = w.form == PlannedWrite::Form::Raw;
        const std::int64_t end = static_cast<std::int64_t>(w.address) + (raw ? 0 : 32) + w.length;
        check(w.address >= 0 && end <= target.flashSize);
        check(w.data.size() == static_cast<std::size_t>(w.length));
        check(!w.named || w.length >= 32);
        if (w.verification) {
            check(w.verification->length == w.length);
            check(w.verification->dataAddress == w.address + (raw ? 0 : 32));
            check(w.verification->checksum == byteSum16(w.data));
        }
        if (w.erase) {
            const std::int64_t first = w.address / kSector;
            const std::int64_t last = (end + kSector - 1) / kSector;
            auto next = erased.upper_bound(first);
            check(next == erased.end() || next->first >= last);
            check(next == erased.begin() || std::prev(next)->second <= first);
            erased[first] = std::max(last, first + 1);
            if (w.kind == PlanRecordKind::Config) {
                chainFirst = w.address + 32 + w.length;
                chainEnd = last * kSector;
            }
        } else {
            check(w.kind == PlanRecordKind::KnobAssign || w.kind == PlanRecordKind::ConfigOrvel);
            check(w.address >= chainFirst && end <= chainEnd && w.address % 32 == 0);
            chainFirst = end;
        }
    }
    return 0;
}
