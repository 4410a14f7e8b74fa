// A foot-controller macro record as it comes from the controller's memory:
// decoding any 64 bytes must stay inside the record, and the messages it
// yields, written back the way the editor writes a macro, must decode to the
// same messages with the same used length.

#include "midi/MidiMacroMessage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto record = orvel::midi::MacroRecord::decode(bytes, 7);
    if (!record) {
        return 0;
    }
    const auto first = orvel::midi::decodeMacro(*record);

    orvel::midi::MacroRecord written = *record;
    if (!orvel::midi::encodeMacro(written, first)) {
        std::abort();  // what was decoded from the area always fits back into it
    }
    std::size_t total = 0;
    for (const auto& message : first) {
        total += static_cast<std::size_t>(message.byteLength());
    }
    if (written.usedLength != total || written.reserved != record->reserved || written.name != record->name ||
        written.number != 7) {
        std::abort();
    }

    const auto stored = written.encode();
    const auto again = orvel::midi::MacroRecord::decode(stored, 7);
    if (!again || orvel::midi::decodeMacro(*again) != first) {
        std::abort();
    }
    return 0;
}
