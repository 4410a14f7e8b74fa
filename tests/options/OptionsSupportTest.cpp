// Firmware numbers as whole hundredths: the device reports a double, and the
// thresholds the dialogs test must not slip by a hundredth on the way.

#include "options/OptionsSupport.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

TEST(OptionsSupport, FirmwareNumbersBecomeExactHundredths) {
    struct Case {
        double version;
        int hundredths;
    };
    // 1.13, 1.14 and 1.15 times 100 land just below the whole number in
    // binary; cutting instead of rounding would make them 112, 113 and 114.
    for (const Case c : {Case{1.13, 113}, Case{1.14, 114}, Case{1.15, 115}, Case{1.16, 116},
                         Case{1.0 + 13 / 100.0, 113}, Case{0.0, 0}, Case{2.05, 205}}) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(firmwareHundredths(c.version), c.hundredths);
    }
}

}  // namespace
}  // namespace orvel
