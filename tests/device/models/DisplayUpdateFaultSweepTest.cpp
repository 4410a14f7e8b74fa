// The display firmware update of model 270 under a fault at every step: both
// answered requests (the ready query, the checksum read) and every output
// report get each fault kind. The update succeeds only when the display holds
// the whole image; a lost ready query or start ends it with nothing more
// sent, no finish among it; and the next update succeeds.

#include "FamilyFixture.h"

#include "sim/FaultSweep.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace orvel::testing {
namespace {

using sim::SweepFault;
using sim::SweepPoint;

std::vector<std::uint8_t> updateImage(std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(TY270_USB::kDisplayImageSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed + i * 31 + i / 64);
    }
    return bytes;
}

// Where the update's reports are: the ready query, the start, two halves for
// every block, the checksum read, the finish.
constexpr int kReady = 0;
constexpr int kStart = 1;
constexpr int kChecksum = 2 + 2 * TY270_USB::kDisplayBlockCount;
constexpr int kFinish = kChecksum + 1;

struct UpdateOutcome {
    bool updated;
    int seen;      // reports the display received
    int finishes;  // of them, finishes
};

// What the update must make of a point. A lost half is no lost step: every
// block goes out whatever happened to the one before, the checksum tells, and
// the finish is sent whatever the checksum gave, so the display leaves its
// update. Only a lost ready query or start ends the update at once.
UpdateOutcome expectedUpdate(const SweepPoint& point) {
    const int all = kFinish + 1;
    if (sim::hitsAReply(point.fault)) {
        if (point.index == 0) {
            return {false, kReady + 1, 0};  // the ready query waits one second and checks its code
        }
        // The checksum read waits two seconds: a reply 1.2 s late still counts.
        const bool late = point.fault == SweepFault::LateReply || point.fault == SweepFault::TwoLateReplies;
        return {late, all, 1};
    }
    if (point.fault == SweepFault::UnplugAfter) {
        return {false, point.index, 0};
    }
    if (point.index <= kStart) {
        return {false, point.index, 0};
    }
    return {false, all - 1, point.index == kFinish ? 0 : 1};
}

class DisplayUpdateFaultSweep : public FamilyFixture {
protected:
    void SetUp() override {
        plug(270);
        transport->setRecordLimit(0);
    }
    TY270_USB& zorb() { return dynamic_cast<TY270_USB&>(*device); }
    bool update(const std::vector<std::uint8_t>& bytes) {
        return zorb().updateDisplayFirmware(bytes, [](std::chrono::milliseconds) {});
    }
};

TEST_F(DisplayUpdateFaultSweep, EveryStepFaultedSucceedsOnlyWithTheWholeImageAndTheNextUpdateSucceeds) {
    // The faulted update sends one image and the clean one after it another,
    // so that every point starts with the display holding the other image.
    const std::vector<std::uint8_t> faulted = updateImage(0);
    const std::vector<std::uint8_t> next = updateImage(0x55);
    ASSERT_TRUE(update(next));

    bool cleanUpdate = false;
    const sim::OperationSize size = sim::measure(*transport, [&] { cleanUpdate = update(faulted); });
    ASSERT_TRUE(cleanUpdate);
    ASSERT_EQ(pedal->displayImage(), faulted);
    ASSERT_EQ(size.answered, 2);
    ASSERT_EQ(size.reports, kFinish + 1);
    ASSERT_TRUE(update(next));

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        ASSERT_EQ(pedal->displayImage(), next);
        const std::uint64_t before = transport->outputReportCount();
        const int finishesBefore = pedal->displayFinishes();

        sim::inject(*transport, path, point);
        const bool updated = update(faulted);
        const UpdateOutcome got = {updated, static_cast<int>(transport->outputReportCount() - before),
                                   pedal->displayFinishes() - finishesBefore};

        const UpdateOutcome want = expectedUpdate(point);
        if (updated) {
            ASSERT_EQ(pedal->displayImage(), faulted) << "a success without the whole image";
        }
        ASSERT_EQ(got.updated, want.updated);
        ASSERT_EQ(got.seen, want.seen) << "reports the display received";
        ASSERT_EQ(got.finishes, want.finishes);

        transport->clearFaults(path);
        if (point.fault == SweepFault::UnplugAfter) {
            device = &bed.plug(pedal, path);
        }
        const int finishesBeforeNext = pedal->displayFinishes();
        ASSERT_TRUE(update(next)) << "the next update";
        ASSERT_EQ(pedal->displayImage(), next);
        ASSERT_EQ(pedal->displayFinishes(), finishesBeforeNext + 1);
    }
}

}  // namespace
}  // namespace orvel::testing
