// The model-270 display's firmware from a programming file, written by the
// main window into an emulated pedal: which sections are refused before
// anything is sent, what the display receives, and what a device that stops
// answering or leaves at any report makes of the result.

#include "app/FrameWithDevices.h"
#include "app/PedalDisplayFirmwareSupport.h"
#include "device/models/TY270_USB.h"
#include "sim/FakeClock.h"
#include "sim/TY24XEmulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using namespace std::chrono_literals;
using Step = ScriptedPrompter::ProgressStep;
using Display = Stalling<sim::TY24XEmulator>;

// Equals 224 blocks of 64 bytes. Each block travels as two reports of 32 bytes, which is where the
// 448 block reports and the last block number, 223, in the tests below come from.
constexpr std::size_t kDisplaySize = 14336;
constexpr std::uint8_t kCmdDisplayBlock = 0xD2;
constexpr const char* kMismatchCaption = "Data Mismatch";
// Compared with the message box character for character, so a change of wording in the main window
// has to be repeated here.
constexpr const char* kMismatchText = "File Data size does not match expected size. Update Cancelling...";

// Opens one emulated model-270 pedal behind the main window and keeps three views of it: the
// emulator for what the display received, the transport for the reports sent, and zorb for the
// handle passed to the update. Results used below are 1 for written, 0 for refused or failed, and
// 255 when the file yields no display section.
class FrameDisplayFirmware : public FrameWithDevices {
protected:
    void SetUp() override {
        open(std::vector<std::shared_ptr<sim::DeviceEmulator>>{emulator});
        zorb = device(270);
        ASSERT_NE(zorb, nullptr);
    }

    std::string path() const { return zorb->m_path.ToStdString(); }
    std::vector<sim::Report> sent() const { return transport->outputReports(path()); }
    // Runs one update with a progress window from the fixture's own prompter. That window is
    // recorded as a request too, which is why messages() filters by kind instead of expecting an
    // empty list.
    std::uint8_t update(const wxString& file) {
        const auto progress = prompts.progress("Device Updating - Zorb", "Initializing...", 100, 0);
        return frame->UpdateDisplayFirmware(file, zorb, *progress);
    }
    wxString file(const std::string& name, const std::string& text) { return writeFile(home.path(), name, text); }
    std::vector<ScriptedPrompter::Request> messages() const {
        std::vector<ScriptedPrompter::Request> found;
        for (const auto& request : prompts.requests()) {
            if (request.kind == ScriptedPrompter::Kind::Message) {
                found.push_back(request);
            }
        }
        return found;
    }
    // The device list drops the device that left and lists it again.
    void replug() {
        // Copied first, because path() reads through zorb, and the same path is needed again to
        // plug the emulator back in after its list entry is gone.
        const std::string oldPath = path();
        transport->clearFaults(oldPath);
        transport->unplug(oldPath);
        // The list has to notice the absence before the device returns, so there is a tick and a
        // settle on both sides of the plug.
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
        transport->plug(emulator, oldPath);
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
        // The earlier pointer belongs to the dropped entry, so it must be fetched again before
        // anything else uses zorb.
        zorb = device(270);
        ASSERT_NE(zorb, nullptr);
        ASSERT_TRUE(zorb->m_isOpen.load());
    }

    // Shared with the transport and plugged in again by replug(), so the emulator's state carries
    // over from one update to the next within a test.
    std::shared_ptr<Display> emulator = std::make_shared<Display>(270);
    wxtyUsbDevice* zorb = nullptr;
    ScriptedPrompter prompts;
};

TEST_F(FrameDisplayFirmware, SectionsThatCannotBeTheDisplaysImageAreRefusedBeforeAnythingIsSent) {
    const Bytes image = imagePattern(kDisplaySize, 0x21);
    const std::string good = firmwareSection("DISPLAY_FW", image);
    struct Case {
        const char* what;
        std::string text;
        std::uint8_t result;
        bool mismatchMessage;
    };
    // The size line and the data are varied separately. The first case declares 14335 bytes over a
    // full image; the second declares 14304 and holds 14304, so only a comparison with the
    // display's fixed size can refuse it.
    const Case cases[] = {
        {"a size line one byte short", firmwareSection("DISPLAY_FW", image, kDisplaySize - 1), 0, true},
        // Consistent in itself, but the blocks would be read past its end.
        {"an image two records short",
         firmwareSection("DISPLAY_FW", Bytes(image.begin(), image.end() - 32), kDisplaySize - 32), 0, true},
        {"one record missing", firmwareSection("DISPLAY_FW", Bytes(image.begin(), image.end() - 16), kDisplaySize), 0,
         true},
        {"one hex digit changed", withChangedDigit(good, "DISPLAY_FW"), 0, true},
        {"no display section, only the pedal's firmware", versionSection(270) + firmwareSection("FIRMWARE", image), 255,
         false},
        {"an empty file", "", 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh prompter per case keeps the indexes fixed: request 0 is the progress window and
        // request 1, if there is one, the mismatch message.
        ScriptedPrompter local;
        if (c.mismatchMessage) {
            local.answerMessage(wxOK);
        }
        // Reports may already have been recorded before the update, so the check is that the count
        // does not grow, not that it is zero.
        const std::size_t before = sent().size();
        const auto progress = local.progress("Device Updating - Zorb", "Initializing...", 100, 0);
        EXPECT_EQ(frame->UpdateDisplayFirmware(file("display.tyxf", c.text), zorb, *progress), c.result);
        EXPECT_EQ(sent().size(), before) << "nothing reaches the pedal";
        EXPECT_TRUE(local.progressWindow(0).steps.empty());
        if (c.mismatchMessage) {
            ASSERT_EQ(local.requests().size(), 2u);
            EXPECT_EQ(local.requests()[1].caption, kMismatchCaption);
            EXPECT_EQ(local.requests()[1].message, kMismatchText);
        } else {
            EXPECT_EQ(local.requests().size(), 1u) << "no message";
        }
    }
    // A file that was never written gives the same result as one without a display section.
    EXPECT_EQ(update(wxString::FromUTF8((home.path() / "missing.tyxf").string())), 255);
}

TEST_F(FrameDisplayFirmware, PlainAndScrambledFilesWriteEveryBlockWithTheDevicesPauses) {
    const Bytes image = imagePattern(kDisplaySize, 0x5A);
    // The display section comes last, behind a 64-byte pedal section, so taking the first firmware
    // found would write the wrong data.
    const std::string text =
        versionSection(270) + firmwareSection("FIRMWARE", imagePattern(64, 1)) + firmwareSection("DISPLAY_FW", image);
    for (const bool scramble : {false, true}) {
        SCOPED_TRACE(scramble ? "scrambled" : "plain");
        ScriptedPrompter local;
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        // Without this the second pass would also count the first pass's blocks, 896 instead of
        // 448.
        transport->clearRecord();
        const auto progress = local.progress("Device Updating - Zorb", "Initializing...", 100, 0);
        const wxString displayFile = file("display.tyxf", scramble ? scrambled(text) : text);
        const std::uint64_t fromGui = transport->guiThreadReportCount();

        EXPECT_EQ(frame->UpdateDisplayFirmware(displayFile, zorb, *progress), 1);

        EXPECT_EQ(transport->guiThreadReportCount(), fromGui) << "the display was written from the GUI thread";

        EXPECT_EQ(emulator->displayImage(), image);
        EXPECT_EQ(local.progressWindow(0).steps,
                  (std::vector<Step>{{0, "Updating Display Firmware...", -1}, {-1, "", -1}}))
            << "the message, then pulsing without a new one";
        std::vector<sim::Report> blocks;
        for (const sim::Report& report : sent()) {
            if (report[0] == kCmdDisplayBlock) {
                blocks.push_back(report);
            }
        }
        ASSERT_EQ(blocks.size(), 448u);
        // The last block's two halves: block number 223, bytes 14272-14335.
        for (std::size_t half = 0; half < 2; ++half) {
            // Two reports per block put block 223 at indexes 446 and 447. Both carry the same
            // block number; the first holds bytes 14272-14303, the second 14304-14335.
            const sim::Report& last = blocks[446 + half];
            EXPECT_EQ(last[2], 223);
            const auto first = image.begin() + 14272 + static_cast<std::ptrdiff_t>(32 * half);
            EXPECT_EQ(Bytes(last.begin() + 3, last.begin() + 35), Bytes(first, first + 32));
        }
        // One pause of 10 ms per block, not per report: 224 entries for 448 block reports, between
        // a single long pause at the start and a shorter one at the end.
        std::vector<Clock::duration> expected{1500ms};
        expected.insert(expected.end(), 224, 10ms);
        expected.push_back(100ms);
        EXPECT_EQ(clock.sleeps(), expected);
    }
}

TEST_F(FrameDisplayFirmware, TheDisplaysAnswersDecideTheResult) {
    const Bytes image = imagePattern(kDisplaySize, 0x33);
    const wxString displayFile = file("display.tyxf", firmwareSection("DISPLAY_FW", image));
    const auto sum = static_cast<std::uint16_t>(byteSum16(image));
    struct Case {
        const char* what;
        std::uint8_t readyReply;
        std::optional<std::uint16_t> reportedSum;
        std::uint8_t result;
        int finishes;
    };
    // A wrong checksum still lets the finish go out, so that case expects result 0 with one
    // finish. A display that is not ready ends the update earlier, with no finish.
    const Case cases[] = {
        {"a checksum one off", 0xD8, static_cast<std::uint16_t>(sum + 1), 0, 1},
        {"the checksum of the image", 0xD8, sum, 1, 1},
        {"a display that is not ready", 0x00, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        emulator->setDisplayReadyReply(c.readyReply);
        emulator->setReportedDisplayChecksum(c.reportedSum);
        // The emulator's count runs on across the cases, so each one compares the difference.
        const int finishes = emulator->displayFinishes();
        EXPECT_EQ(update(displayFile), c.result);
        EXPECT_EQ(emulator->displayFinishes() - finishes, c.finishes);
    }
    EXPECT_TRUE(messages().empty()) << "the caller tells the user";
}

// ---- A display that stops at any report ----

TEST_F(FrameDisplayFirmware, OnlyADisplayThatReceivedTheWholeImageCountsAsWritten) {
    // Its sum is 0, as is that of the display's image after the start: a
    // checksum read that failed and counted as 0 would "verify" it.
    const Bytes image = zeroSumImage(kDisplaySize, 0x70);
    const wxString displayFile = file("display.tyxf", firmwareSection("DISPLAY_FW", image));
    GuiThreadClock clock;
    sim::ScopedDeviceClock installed(clock);
    // The loops below run 906 updates and need only the running count of reports, not their
    // contents.
    transport->setRecordLimit(0);
    const std::uint64_t first = transport->outputReportCount();
    ASSERT_EQ(update(displayFile), 1);
    const int total = static_cast<int>(transport->outputReportCount() - first);
    // 452 reports in all, the last being the finish. This total bounds the stop points, so a
    // change in the protocol shows up here first.
    ASSERT_EQ(total, 1 + 1 + 448 + 1 + 1);

    for (const Stop stop : {Stop::Hang, Stop::Unplug}) {
        int written = 0;
        // Both ends are included: 0 stops before the first report, and 452 lets the whole update
        // through.
        for (int n = 0; n <= total; ++n) {
            SCOPED_TRACE(std::string(stop == Stop::Hang ? "hangs" : "unplugged") + " after " + std::to_string(n));
            if (stop == Stop::Hang) {
                emulator->hangAfter(n);
            } else {
                transport->unplugAfter(path(), n);
            }
            const std::uint8_t result = update(displayFile);
            // The file is good throughout, so a lost device must not be reported as a missing
            // display section.
            EXPECT_NE(result, 255);
            if (result == 1) {
                ++written;
                EXPECT_EQ(emulator->displayImage(), image);
            }
            // Disarms the hang before the query below, which needs an answer.
            emulator->hangAfter(-1);
            if (stop == Stop::Unplug) {
                replug();
            }
            // In step again (a missed reply is resynchronised first), so the
            // next stop point falls where it is meant to.
            ASSERT_FALSE(zorb->queryDeviceInfo().empty());
        }
        // A display that stops only at the finish holds the image, verified;
        // an unplug takes the finish's report along.
        EXPECT_EQ(written, stop == Stop::Hang ? 2 : 1);
    }
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace orvel::test
