// Making the editor: online and offline it builds its panel and sends
// nothing to the pedal.

#include "QuintarTestRig.h"

#include <gtest/gtest.h>

namespace orvel::test {
namespace {

using QuintarConstruction = QuintarRig;

TEST_F(QuintarConstruction, SendsNothingToThePedal) {
    Emulated253 pedal;
    const std::size_t before = pedal.transport().outputReports(pedal.path()).size();
    construct(&pedal);
    flushToolkitEvents();
    editor->WaitForSends();
    EXPECT_EQ(pedal.transport().outputReports(pedal.path()).size(), before);
    EXPECT_NE(editor->GetScrolledWindow(), nullptr);
}

TEST_F(QuintarConstruction, OfflineHasNoDeviceAndBuildsTheSamePanel) {
    construct(nullptr);
    EXPECT_TRUE(editor->IsOffline());
    EXPECT_EQ(editor->QuintarDevice(), nullptr);
    EXPECT_NE(editor->GetScrolledWindow(), nullptr);
}

}  // namespace
}  // namespace orvel::test
