#pragma once
// The filter editor's read-back tests: the kit's read-back helpers and the
// filter's sound records.

#include "editors/kit/ReadBackSupport.h"

#include <cstdint>
#include <vector>

namespace orvel::test {

// A 128-byte record, different for each seed, with every byte below 200.
inline std::vector<std::uint8_t> filterSound(int seed) {
    return patternedRecord(seed, {.perSeed = 41, .perByte = 13, .offset = 7});
}

}  // namespace orvel::test
