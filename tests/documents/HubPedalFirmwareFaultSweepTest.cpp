// The firmware of an older-line pedal written through the hub, as the card's
// update button and the recovery command write it, under a fault at every
// step: every answered request (boot-loader entry, erase, checksum) and every
// output report (each of the 960 blocks among them) gets each fault kind.
// Whatever the fault, the update either ends with the pedal running the new
// image or reports failure; it never waits longer than its time-outs allow;
// and afterwards the hub lists the pedal again and the next update succeeds.

#include "documents/HubPedalFirmware.h"

#include "app/PedalDisplayFirmwareSupport.h"
#include "device/models/TY164_USB.h"
#include "documents/ProgrammingDownload.h"
#include "formats/Checksums.h"
#include "formats/FirmwareFile.h"
#include "sim/EmulatedHub.h"
#include "sim/FaultSweep.h"
#include "sim/TY164Emulator.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel::hub_pedal_sweep {
namespace {

using namespace std::chrono_literals;
using sim::SweepFault;
using sim::SweepPoint;
using test::Bytes;

constexpr std::uint8_t kCmdErase = 0x54;
constexpr std::uint8_t kCmdBoot = 0x53;
constexpr std::uint8_t kCmdChecksum = 0x51;

// The two ways the program writes a pedal behind the hub.
struct Way {
    const char* name;
    bool recovery;  // the pedal waits in its boot loader on the first port
    int port;
    int productId;
};

void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }

Bytes programArea(const sim::TY164Emulator::Pedal& pedal) {
    const auto first = pedal.memory.begin() + static_cast<std::ptrdiff_t>(sim::TY164Emulator::kPedalProgramStart);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(sim::TY164Emulator::kPedalProgramSize));
}

class HubPedalFirmwareFaultSweep : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        transport.setRecordLimit(0);
        emulator->plugPedal(1, 250, 1);
        emulator->plugPedal(GetParam().port, GetParam().productId, 5, 7);
        ASSERT_FALSE(hub->queryDeviceInfo().empty());
    }

    // The firmware section of a programming file with the image, read as the
    // update reads its file.
    CheckedFirmwareSection imageFile(const std::string& name, const Bytes& image) const {
        const wxString file = test::writeFile(
            home.path(), name, test::versionSection(GetParam().productId) + test::firmwareSection("FIRMWARE", image));
        return readFirmwareSectionChecked(programmingFileText(file));
    }

    // One update as the user's command runs it: the card's from the hub's
    // port record, the recovery's after the user put the pedal into its boot
    // loader by hand.
    bool update(const CheckedFirmwareSection& file) {
        const Way& way = GetParam();
        if (way.recovery) {
            emulator->setPedalBootLoader(way.port, true);
            return writeHubPedalFirmware(*hub, recoveryPedalUpdate(way.productId), file);
        }
        const std::optional<HubPedalUpdate> running = runningPedalUpdate(*hub, way.port);
        EXPECT_TRUE(running.has_value()) << "the hub lists the pedal";
        return running && writeHubPedalFirmware(*hub, *running, file);
    }
    sim::TY164Emulator::Pedal pedal() const { return emulator->pedal(GetParam().port); }

    test::ScopedTempHome home;
    sim::EmulatedHub bed;
    sim::FakeHidTransport& transport = bed.transport();
    const std::shared_ptr<sim::TY164Emulator> emulator = bed.sharedEmulator();
    const std::string path = bed.path();
    TY164_USB* hub = &bed.hub();
};

TEST_P(HubPedalFirmwareFaultSweep, EndsWithTheNewImageOrReportsFailureAndTheNextUpdateWorks) {
    // Every point starts with the pedal running the other image, whose sum
    // differs, so a success can only come from the faulted update. The
    // faulted image sums to 0: a checksum read that failed and counted as 0
    // would "verify" it.
    const Bytes faulted = test::zeroSumImage(sim::TY164Emulator::kPedalProgramSize, 0x21);
    const Bytes next = test::imagePattern(sim::TY164Emulator::kPedalProgramSize, 0x9C);
    const CheckedFirmwareSection faultedFile = imageFile("faulted.tyxf", faulted);
    const CheckedFirmwareSection nextFile = imageFile("next.tyxf", next);
    ASSERT_NE(byteSum16(faulted), byteSum16(next));
    ASSERT_TRUE(update(nextFile));

    // The clean run: what it sends, which of its requests are answered, and
    // how long it takes on the device clock.
    transport.setRecordLimit(SIZE_MAX);
    transport.clearRecord();
    const sim::FakeClock::duration cleanStart = bed.clock().elapsed();
    bool clean = false;
    const sim::OperationSize size = sim::measure(transport, [&] { clean = update(faultedFile); });
    const sim::FakeClock::duration cleanTime = bed.clock().elapsed() - cleanStart;
    ASSERT_TRUE(clean);
    ASSERT_EQ(programArea(pedal()), faulted);
    std::vector<std::uint8_t> answered;
    for (const sim::Report& report : transport.outputReports(path)) {
        if (report[0] == kCmdBoot || report[0] == kCmdErase || report[0] == kCmdChecksum) {
            answered.push_back(report[0]);
        }
    }
    ASSERT_EQ(static_cast<int>(answered.size()), size.answered);
    ASSERT_GT(size.reports, 960);
    transport.setRecordLimit(0);
    ASSERT_TRUE(update(nextFile));

    // The erase may take three seconds: a reply that comes late for a
    // one-second time-out is still in time for it, and loses nothing.
    const auto eraseReply = static_cast<int>(std::find(answered.begin(), answered.end(), kCmdErase) - answered.begin());

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        sim::inject(transport, path, point);
        const sim::FakeClock::duration start = bed.clock().elapsed();
        const bool updated = update(faultedFile);
        const sim::FakeClock::duration took = bed.clock().elapsed() - start;

        if (updated) {
            const sim::TY164Emulator::Pedal written = pedal();
            ASSERT_EQ(programArea(written), faulted) << "success reported for a pedal without the new image";
            ASSERT_FALSE(written.bootLoader) << "success reported for a pedal left in its boot loader";
        }
        if (point.fault == SweepFault::LateReply && point.index == eraseReply) {
            ASSERT_TRUE(updated) << "an erase that answered within its time-out";
        }
        // Each exchange waits at most its time-out, however it fares.
        ASSERT_LE(took, cleanTime + 10s) << "the update waited beyond its time-outs";

        transport.clearFaults(path);
        if (point.fault == SweepFault::UnplugAfter) {
            hub = &bed.plug(emulator, path);
            ASSERT_FALSE(hub->queryDeviceInfo().empty());
        }
        ASSERT_TRUE(update(nextFile)) << "the next update";
        const sim::TY164Emulator::Pedal after = pedal();
        ASSERT_EQ(programArea(after), next);
        ASSERT_FALSE(after.bootLoader);
        ASSERT_TRUE(hub->updateSubDevices()) << "the hub's port table after the next update";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, HubPedalFirmwareFaultSweep,
                         ::testing::Values(Way{"CardUpdate", false, 3, 225}, Way{"Recovery", true, 0, 222}),
                         [](const auto& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace orvel::hub_pedal_sweep
