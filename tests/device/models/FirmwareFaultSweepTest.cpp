// A firmware download through the boot loader under a fault at every step:
// every answered request (enter, erase, checksum) and every output report
// gets each fault kind. The download below is what an updater does: it stops
// at the first command that reports failure, and leaves the boot loader only
// after the device's checksum matched the image's. So a command must report
// every fault that loses information; a download that succeeds left the image
// in the device; one that fails never left the boot loader; and the next
// download succeeds.

#include "device/models/TY165_USB.h"
#include "device/models/TY24X_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY165Emulator.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::SweepFault;
using sim::SweepPoint;

enum class Leave { Exit, Reset };

bool download(wxtyUsbDevice& device, const std::vector<std::uint8_t>& image, Leave leave) {
    if (!device.enterBootMode() || !device.eraseFirmware() || device.beginFirmwareWrite() <= 0) {
        return false;
    }
    for (std::size_t at = 0; at < image.size(); at += 32) {
        if (!device.writeFirmwareBlock({image.begin() + static_cast<std::ptrdiff_t>(at),
                                        image.begin() + static_cast<std::ptrdiff_t>(at + 32)})) {
            return false;
        }
    }
    const std::optional<std::uint16_t> sum = device.readFirmwareChecksumChecked();
    if (!sum || *sum != static_cast<std::uint16_t>(byteSum16(image))) {
        return false;
    }
    return (leave == Leave::Exit ? device.exitBootMode() : device.resetDevice()) > 0;
}

// An answered step of the download: how long its reply may take and how
// short it may be.
struct Answered {
    int report;  // its place among the download's reports
    int timeoutMs;
    std::size_t minLength;
};

// Whether the fault on the reply of `step` loses what the step needs.
bool loses(SweepFault fault, const Answered& step) {
    switch (fault) {
        case SweepFault::LateReply:
        case SweepFault::TwoLateReplies:
            return step.timeoutMs < sim::kSweepLateDelay.count();
        case SweepFault::ShortReport:
            return sim::kSweepShortLength < step.minLength;
        default:
            return true;  // every boot-loader reply has its code checked
    }
}

struct Expected {
    bool downloaded;
    int seen;  // reports the device received
};

// `steps`: enter, erase and checksum read. The second of two late replies
// hits the next answered step.
Expected expectedDownload(const SweepPoint& point, const std::array<Answered, 3>& steps, int reports) {
    if (!sim::hitsAReply(point.fault)) {
        return {false, point.index};  // a lost report is a lost command, and the download stops there
    }
    const auto at = static_cast<std::size_t>(point.index);
    const int hits = point.fault == SweepFault::TwoLateReplies ? 2 : 1;
    for (std::size_t s = at; s < at + static_cast<std::size_t>(hits) && s < steps.size(); ++s) {
        if (loses(point.fault, steps[s])) {
            return {false, steps[s].report + 1};
        }
    }
    return {true, reports};
}

constexpr int kBlocks = 8;

std::vector<std::uint8_t> firmwareImage(std::uint8_t seed) { return pattern(32 * kBlocks, seed); }

template <class Device, class Emulator>
void sweepTheDownload(std::shared_ptr<Emulator> emulator, const std::array<Answered, 3>& steps, Leave leave) {
    sim::EmulatedDevice<Device, Emulator> bed(emulator);
    sim::FakeHidTransport& transport = bed.transport();
    const std::string path = bed.path();
    Device* device = &bed.device();
    transport.setRecordLimit(0);

    // The faulted download sends one image and the clean one after it
    // another, so that every point starts with the device running the other.
    const std::vector<std::uint8_t> faulted = firmwareImage(0x11);
    const std::vector<std::uint8_t> next = firmwareImage(0x80);
    ASSERT_TRUE(download(*device, next, leave));

    bool clean = false;
    const sim::OperationSize size = sim::measure(transport, [&] { clean = download(*device, faulted, leave); });
    ASSERT_TRUE(clean);
    ASSERT_EQ(emulator->firmware(), faulted);
    ASSERT_EQ(size.answered, 3);
    ASSERT_EQ(size.reports, 3 + kBlocks + 2);
    ASSERT_EQ(steps[2].report, 3 + kBlocks);
    ASSERT_TRUE(download(*device, next, leave));

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        ASSERT_EQ(emulator->firmware(), next);
        ASSERT_FALSE(emulator->inBootMode());
        const std::uint64_t before = transport.outputReportCount();

        sim::inject(transport, path, point);
        const bool downloaded = download(*device, faulted, leave);
        const auto seen = static_cast<int>(transport.outputReportCount() - before);

        if (downloaded) {
            ASSERT_EQ(emulator->firmware(), faulted) << "a success without the image";
            ASSERT_FALSE(emulator->inBootMode());
        } else {
            ASSERT_EQ(emulator->inBootMode(), seen > 0) << "a failed download left the boot loader";
        }
        const Expected want = expectedDownload(point, steps, size.reports);
        ASSERT_EQ(downloaded, want.downloaded);
        ASSERT_EQ(seen, want.seen) << "reports the device received";

        transport.clearFaults(path);
        if (point.fault == SweepFault::UnplugAfter) {
            device = &bed.plug(emulator, path);
        }
        ASSERT_TRUE(download(*device, next, leave)) << "the next download";
        ASSERT_EQ(emulator->firmware(), next);
        ASSERT_FALSE(emulator->inBootMode());
    }
}

TEST(FirmwareFaultSweep, Model252WithItsBootLoaderInTheCommonReports) {
    // Replies are whole 38-byte reports; the erase may take five seconds.
    const std::array<Answered, 3> steps = {{{0, 1000, 38}, {1, 5000, 38}, {3 + kBlocks, 1000, 38}}};
    sweepTheDownload<TY24X_USB>(std::make_shared<sim::TY24XEmulator>(252), steps, Leave::Exit);
}

TEST(FirmwareFaultSweep, Model165WithItsBootLoaderInLongReports) {
    // Any reply length counts that holds the code (and the sum of the
    // checksum read); the erase may take three seconds.
    const std::array<Answered, 3> steps = {{{0, 1000, 1}, {1, 3000, 1}, {3 + kBlocks, 1000, 3}}};
    sweepTheDownload<TY165_USB>(std::make_shared<sim::TY165Emulator>(), steps, Leave::Reset);
}

}  // namespace
}  // namespace orvel::testing
