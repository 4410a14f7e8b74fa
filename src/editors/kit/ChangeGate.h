#pragma once
// Whether a poll of a pedal that keeps an edit counter needs to read its
// block. Identification is one short exchange and reports the counter and
// the current preset; the block takes several. The gate lets the poll read
// the block only when either moved since the last block it read, so a pedal
// left alone costs one exchange per poll.
//
// "Never read" is a state of its own, not a counter value: a pedal whose
// counter happens to stand at any value, 0xFFFF included, is still read on
// the first poll. Only a read that succeeded is taken over; after a failed
// one the gate is as it was and the next poll reads again.
//
// Not synchronized: one thread uses it (the editor's polling thread, or
// whoever holds the editor's device mutex).

#include <cstdint>
#include <optional>

namespace orvel {

class ChangeGate {
public:
    // True when nothing was read yet, or the counter or the preset differs
    // from what the last successful read took over.
    bool shouldRead(std::uint32_t counter, int preset) const;
    // The block was read while the pedal reported these: takes both over.
    void readSucceeded(std::uint32_t counter, int preset);
    // Back to never read (another device, or a block the editor must reread).
    void reset();

private:
    struct Taken {
        std::uint32_t counter;
        int preset;
    };
    std::optional<Taken> m_taken;
};

}  // namespace orvel
