#pragma once
// The synth editor's read-back tests: the kit's read-back helpers and the
// synth's sound records.

#include "editors/kit/ReadBackSupport.h"

#include <cstdint>
#include <vector>

namespace orvel::test {

// A 128-byte record, different for each seed, with every byte below 200.
inline std::vector<std::uint8_t> qy9Sound(int seed) {
    return patternedRecord(seed, {.perSeed = 37, .perByte = 11, .offset = 3});
}

}  // namespace orvel::test
