#include "options/OptionsSupport.h"

#include <cmath>

namespace orvel {

int firmwareHundredths(double version) {
    // 1.13 is not exact in binary (1.1299999...); rounding, not truncating,
    // keeps it 113.
    return static_cast<int>(std::lround(version * 100.0));
}

}  // namespace orvel
