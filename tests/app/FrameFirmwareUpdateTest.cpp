// The selected device's firmware update, run from the device card's update
// button against emulated devices: which dialogs each situation shows, in
// which order and with which texts, what reaches the device, and that a
// device that stops answering or leaves ends the flow with the error report
// and the MIDI port closed. Scripted prompts answer the dialogs; the fake
// clock lets every pause and time-out pass at once and records them.

#include "app/FrameWithDevices.h"
#include "app/PedalDisplayFirmwareSupport.h"
#include "base/Prompts.h"
#include "device/ui/SettleManager.h"
#include "documents/ProgrammingFileList.h"
#include "midi/DevicePort.h"
#include "sim/FakeClock.h"
#include "sim/Family26xEmulator.h"
#include "sim/Reports.h"
#include "sim/TY164Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using orvel::test::Bytes;
using orvel::test::hexRecords;
using Kind = orvel::test::ScriptedPrompter::Kind;
using namespace std::chrono_literals;

// Command bytes as they stand at the start of an output report. The tests use them to count the
// steps of an update and to find where one begins.
constexpr std::uint8_t kCmdWriteFlash = 0x35;
constexpr std::uint8_t kCmdIdentify = 0x45;
constexpr std::uint8_t kCmdEnterBoot = 0xA0;
constexpr std::uint8_t kCmdExitBoot = 0xA4;
constexpr std::uint8_t kCmdReset = 0xA5;
constexpr std::uint8_t kCmdFirmwareBlock = 0xAC;

// 128 bytes, which keeps an update down to few reports. The sweep at the end of the file repeats
// the update for each report it takes, so a larger image would multiply its running time. openWith
// gives the device the same size, since an image of another size is refused.
constexpr int kImageSize = 4 * 32;

constexpr const char* kErrorText = "An error occured during the update.  Please try again.";
// Follows the sentence saying that the device is fully updated. The number of blanks between them
// depends on the path: three when the firmware was downloaded, two when only the program was.
constexpr const char* kPowerCycle =
    "To complete the process, please power down your pedal, wait 10 seconds, then power back on.";
constexpr const char* kMidiCheckCaption = "MIDI Device Check";

// A programming file: the version record naming the product, and the
// firmware image.
std::string programmingFile(int product, const Bytes& image) {
    // SIZE is taken from the image itself, so a file made here agrees with its own contents. Tests
    // that need a refusal change the product number, the size the device expects, or a digit of
    // the finished text.
    return "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=" + std::to_string(product) +
           ";\r\nFW_VERSION=1.30;\r\nDSP_PROGRAM=2.3;\r\nEND_DATA\r\nSTART_DATA\r\nFIRMWARE;\r\nSIZE=" +
           std::to_string(image.size()) + ";\r\n" + hexRecords(image) + "END_DATA\r\n";
}

int countOf(const std::vector<orvel::sim::Report>& reports, std::uint8_t command) {
    return static_cast<int>(std::count_if(reports.begin(), reports.end(), [&](const orvel::sim::Report& report) {
        // The check for an empty report comes first, because the command is read from the first
        // byte.
        return !report.empty() && report[0] == command;
    }));
}

// The MIDI client as the flow sees it: the device's port is listed, and
// what is opened and closed is recorded.
class RecordingPorts final : public orvel::midi::OutputPorts {
public:
    std::vector<std::string> names;
    // Counted separately from the open state, so closing a port that is already closed would still
    // show up as a surplus close.
    int opens = 0;
    int closes = 0;
    bool open = false;

    std::vector<std::string> portNames() override { return names; }
    void openPort(unsigned int /*index*/, const std::string& /*name*/) override {
        ++opens;
        open = true;
    }
    bool isPortOpen() override { return open; }
    void closePort() override {
        ++closes;
        open = false;
    }
};

// An emulator that stops acting on and answering anything after a number
// of reports, as a device whose firmware hung.
template <class Emulator>
class Hanging final : public Emulator {
public:
    template <class... Args>
    explicit Hanging(Args&&... args) : Emulator(std::forward<Args>(args)...) {}

    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        {
            // Reports arrive from worker threads while the test sets the limit from its own
            // thread. The lock covers only the counting and is released before the emulator does
            // its work.
            std::lock_guard lock(m_mutex);
            // Lets exactly the given number of reports through. With hangAfter(2) the first two
            // are seen as 0 and 1 and pass; the third finds 2 and is dropped without effect or
            // reply. With 0 nothing passes. Reports are counted only while a limit is set, because
            // the first condition stops the evaluation at -1.
            if (m_hangAfter >= 0 && m_seen++ >= m_hangAfter) {
                return {};
            }
        }
        return Emulator::handleOutputReport(report);
    }
    // -1 runs again.
    void hangAfter(int reports) {
        std::lock_guard lock(m_mutex);
        m_hangAfter = reports;
        // Counting starts over with each call, so reports sent while the device was being prepared
        // do not use up the limit.
        m_seen = 0;
    }

private:
    std::mutex m_mutex;
    int m_hangAfter = -1;
    int m_seen = 0;
};

// The fake clock, with something to do when the flow pauses for a given
// length (a device that restarts while the flow waits for it).
class HookedClock final : public orvel::Clock {
public:
    time_point now() override { return m_clock.now(); }
    void sleepUntil(time_point deadline) override {
        // Has to be worked out before the fake clock moves on; afterwards the time has reached the
        // deadline and the length would come out as zero.
        const duration length = deadline - m_clock.now();
        m_clock.sleepUntil(deadline);
        std::function<void()> hook;
        {
            std::lock_guard lock(m_mutex);
            if (m_hook && length == m_hookLength) {
                // Taken out of the member while the lock is held, so the hook runs once even if
                // the flow pauses for the same length again.
                hook = std::exchange(m_hook, {});
            }
        }
        // Called after the lock is released, so a hook may itself pause or set another hook
        // without blocking on the mutex.
        if (hook) {
            hook();
        }
    }
    // Runs `hook` once, on the first pause of exactly `length`.
    void onPause(duration length, std::function<void()> hook) {
        // There is room for one hook only: a second call replaces one that has not run yet.
        std::lock_guard lock(m_mutex);
        m_hookLength = length;
        m_hook = std::move(hook);
    }
    std::vector<duration> sleeps() const { return m_clock.sleeps(); }

private:
    orvel::sim::FakeClock m_clock;
    std::mutex m_mutex;
    duration m_hookLength{};
    std::function<void()> m_hook;
};

// Tests follow one order: openWith lists and selects the device, the answers are queued in the
// order the dialogs will appear, pressUpdate runs the whole update, and then dialogs, sentTo and
// the port counters tell what happened. Answers must be queued beforehand, because the dialogs
// have already come and gone when pressUpdate returns.
class FrameFirmwareUpdate : public orvel::test::FrameWithDevices {
protected:
    // Opens the frame with one emulated device and selects it; the MIDI
    // client lists the device's port.
    wxtyUsbDevice* openWith(const std::shared_ptr<orvel::sim::DeviceEmulator>& emulator) {
        open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{emulator});
        wxtyUsbDevice* listed = manager->GetDeviceList().at(0);
        manager->SelectDevice(listed);
        // Selecting a device starts reads of its own, including the preset scan. They have to
        // finish before the record is cleared below, or their reports would be taken for part of
        // the update.
        orvel::testing::settleManager(*manager);
        EXPECT_TRUE(waitForPresetScan());
        // The device's port is the one at its instance number among ports of the same name.
        // Instance 0 gives a list of one name; instance 1 gives the name twice, the second being
        // this device's.
        ports->names.assign(static_cast<std::size_t>(listed->m_instance) + 1, listed->m_productString.utf8_string());
        // The frame shares this object with the test, which can therefore read the open and close
        // counts afterwards.
        frame->m_deviceMidiPorts = ports;
        listed->m_firmwareImageSize = kImageSize;
        transport->clearRecord();
        return listed;
    }

    wxString write(const std::string& name, const std::string& text) {
        const std::filesystem::path file = home.path() / name;
        // Binary mode keeps the line ends exactly as the text has them. The stream is a temporary
        // that is closed at the end of this statement, so the file is complete before its path is
        // handed on. An earlier file of the same name is replaced.
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
        return wxString::FromUTF8(file.string());
    }

    // The update button of the selected card. Whichever way the update
    // goes, the device is written and read from workers only, while the
    // windows keep painting.
    void pressUpdate() {
        // The prompter keeps the requests of the whole test, so a test with several updates needs
        // to know where the latest one's dialogs begin.
        const std::size_t before = prompts.requests().size();
        wxCommandEvent event(wxEVT_USB_DEVICE_UPDATE, OrvelDesktopFrame::kUsbManagerId);
        event.SetEventObject(manager);
        event.SetInt(manager->GetSelectedIndex());
        const std::uint64_t fromGui = transport->guiThreadReportCount();
        manager->ProcessWindowEvent(event);
        // Compared before the manager is settled, so the check covers the reports of the update
        // flow itself.
        EXPECT_EQ(transport->guiThreadReportCount(), fromGui) << "a report of the update left the GUI thread";
        firstRequest = before;
        orvel::testing::settleManager(*manager);
    }

    // The dialogs of the last update, as kind and title.
    struct Dialog {
        Kind kind;
        wxString title;
        bool operator==(const Dialog&) const = default;
    };
    std::vector<Dialog> dialogs() const {
        std::vector<Dialog> shown;
        const auto& requests = prompts.requests();
        for (std::size_t i = firstRequest; i < requests.size(); ++i) {
            const auto& request = requests[i];
            // The file dialog has its title in the message field, while the other kinds have it in
            // the caption.
            const bool titledByMessage = request.kind == Kind::OpenFile;
            shown.push_back({request.kind, titledByMessage ? request.message : request.caption});
        }
        return shown;
    }
    // Looks at the whole test, not only the last update: if an update showed no dialog, this would
    // return one from an earlier update. At least one request must have been made.
    const orvel::test::ScriptedPrompter::Request& lastRequest() const { return prompts.requests().back(); }

    // Reports are kept by device path, so a pedal that comes back under a new path has a separate
    // list.
    std::vector<orvel::sim::Report> sentTo(const wxtyUsbDevice& device) const {
        return transport->outputReports(device.m_path.utf8_string());
    }
    // The port was opened for the update and is closed again.
    void expectPortClosedAfterUse(int updates = 1) const {
        // The counters run on through the test, so a test with several updates passes the total so
        // far: after the third update, three opens and three closes are expected.
        EXPECT_EQ(ports->opens, updates);
        EXPECT_EQ(ports->closes, updates);
        EXPECT_FALSE(ports->open);
    }
    bool slept(orvel::Clock::duration length) const {
        const auto sleeps = clock.sleeps();
        return std::find(sleeps.begin(), sleeps.end(), length) != sleeps.end();
    }

    static Dialog message(const wxString& caption) { return {Kind::Message, caption}; }
    static Dialog progress(const wxString& name) { return {Kind::Progress, "Device Updating - " + name}; }
    static Dialog fileDialog() { return {Kind::OpenFile, "Select a .tyxf file"}; }

    // Declared before useClock, which refers to it. Members are destroyed in reverse order, so the
    // clock outlives its use as the device clock.
    HookedClock clock;
    orvel::sim::ScopedDeviceClock useClock{clock};
    orvel::test::ScriptedPrompter prompts;
    std::shared_ptr<RecordingPorts> ports = std::make_shared<RecordingPorts>();
    std::size_t firstRequest = 0;
};

// ---- The three situations ----

TEST_F(FrameFirmwareUpdate, NothingNewerOffersAFileOfTheUsersChoiceAndReportsWithThreeBlanks) {
    auto emulator = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    wxtyUsbDevice* pedal = openWith(emulator);
    // Copied before the update, since the device is identified again during the flow and the texts
    // are compared with the name shown at its start.
    const wxString name = pedal->m_name.load();
    const Bytes image = orvel::testing::pattern(kImageSize, 0x21);
    // An unusual length, by which this pause can be recognised among all those the clock records.
    pedal->m_postUpdateDelay = 1357;
    // The answers in the order they are used: Yes to choosing a file, the file itself, then OK to
    // the final report. The progress window between them takes no answer.
    prompts.answerMessage(wxYES);
    prompts.answerOpenFile(write("reverb.tyxf", programmingFile(262, image)));
    prompts.answerMessage(wxOK);

    pressUpdate();

    const std::vector<Dialog> expected = {message("Update Not Needed"), fileDialog(), progress(name),
                                          message("Update Complete")};
    EXPECT_EQ(dialogs(), expected) << "a model from 250 on gets no MIDI check";
    const auto& requests = prompts.requests();
    EXPECT_EQ(requests[firstRequest].message, "Your " + name +
                                                  " is already updated to the latest program.\r\nWould you like to "
                                                  "manually select a file to download?");
    EXPECT_EQ(requests[firstRequest + 1].folder, orvel::programmingFileFolder());
    EXPECT_EQ(requests[firstRequest + 1].wildcard, "TYXF Files (*.tyxf)|*.tyxf");
    EXPECT_EQ(requests[firstRequest + 2].message, "Initializing...");
    EXPECT_EQ(lastRequest().message, "Your " + name + " is fully updated!   " + kPowerCycle);
    EXPECT_EQ(emulator->firmware(), image);
    EXPECT_GT(countOf(sentTo(*pedal), kCmdWriteFlash), 0) << "the program's version record was written";
    EXPECT_TRUE(slept(1357ms)) << "the device's own pause before it is read again";
    const auto sent = sentTo(*pedal);
    const auto exit = std::find_if(sent.begin(), sent.end(), [](const auto& r) { return r[0] == kCmdExitBoot; });
    ASSERT_NE(exit, sent.end());
    // Only the reports from the boot loader exit onwards are counted. The same command sent
    // earlier in the update would prove nothing about the device being read again.
    EXPECT_GT(countOf({exit, sent.end()}, kCmdIdentify), 0) << "identified again after the update";
    expectPortClosedAfterUse();
}

TEST_F(FrameFirmwareUpdate, AnOfferedFileWithOnlyANewerProgramSkipsTheFirmwareAndReportsWithTwoBlanks) {
    auto emulator = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    wxtyUsbDevice* pedal = openWith(emulator);
    const wxString name = pedal->m_name.load();
    pedal->m_updateAvailable = true;
    pedal->m_programUpdateAvailable = true;
    // The three flags together select the path: an update is offered, the program is written and
    // the firmware is left alone. The file still contains a firmware image, so skipping it is
    // decided by the flag and not by the file.
    pedal->m_firmwareUpdateAvailable = false;
    pedal->m_updateFileName = write("offered.tyxf", programmingFile(262, orvel::testing::pattern(kImageSize)));
    prompts.answerMessage(wxYES);
    prompts.answerMessage(wxOK);

    pressUpdate();

    const std::vector<Dialog> expected = {message("Update Available"), progress(name), message("Update Complete")};
    EXPECT_EQ(dialogs(), expected);
    EXPECT_EQ(prompts.requests()[firstRequest].message,
              "An update is available for the " + name + ".\r\nWould you like to download it now?");
    EXPECT_EQ(lastRequest().message, "Your " + name + " is fully updated!  " + kPowerCycle);
    EXPECT_EQ(countOf(sentTo(*pedal), kCmdEnterBoot), 0) << "no firmware download";
    EXPECT_GT(countOf(sentTo(*pedal), kCmdWriteFlash), 0);
    expectPortClosedAfterUse();
}

// The user can leave the flow at three points. The port has been opened by then in each case, so
// it must be closed again even though no report was sent and no progress window appeared.
TEST_F(FrameFirmwareUpdate, NoOrCancelEndsTheFlowQuietlyWithThePortClosed) {
    struct Case {
        const char* what;
        bool offered;
        std::vector<int> messageAnswers;
        bool cancelFile;
    };
    const Case cases[] = {
        {"No to the offered file", true, {wxNO}, false},
        {"No to choosing a file", false, {wxNO}, false},
        {"the file dialog cancelled", false, {wxYES}, true},
    };
    auto emulator = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    wxtyUsbDevice* pedal = openWith(emulator);
    pedal->m_updateFileName = write("offered.tyxf", programmingFile(262, orvel::testing::pattern(kImageSize)));
    int updates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This flag alone decides which question comes first. The offered file's name stays set in
        // all cases and does not bring up the offer by itself.
        pedal->m_updateAvailable = c.offered;
        for (int answer : c.messageAnswers) {
            prompts.answerMessage(answer);
        }
        if (c.cancelFile) {
            // An empty path is what a cancelled file dialog gives back.
            prompts.answerOpenFile(wxString());
        }
        pressUpdate();
        ++updates;
        for (const Dialog& dialog : dialogs()) {
            EXPECT_NE(dialog.kind, Kind::Progress);
        }
        EXPECT_TRUE(sentTo(*pedal).empty());
        expectPortClosedAfterUse(updates);
    }
}

// The limit lies between 243 and 250: 250 itself is no longer asked. All three devices are listed
// at once, and each case selects its own.
TEST_F(FrameFirmwareUpdate, ModelsBelow250AreAskedToFreeTheirMidiPortAndCancelEndsTheFlow) {
    open(std::vector<std::shared_ptr<orvel::sim::DeviceEmulator>>{std::make_shared<orvel::sim::TY164Emulator>(),
                                                                  std::make_shared<orvel::sim::TY24XEmulator>(243),
                                                                  std::make_shared<orvel::sim::TY24XEmulator>(250)});
    // openWith handles a single device, so its preparations are repeated here, with the port list
    // filled anew for each selected device.
    frame->m_deviceMidiPorts = ports;
    struct Case {
        int model;
        bool asked;
    };
    const Case cases[] = {{164, true}, {243, true}, {250, false}};
    int updates = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        wxtyUsbDevice* device = manager->FindDeviceByModel(c.model);
        ASSERT_NE(device, nullptr);
        manager->SelectDevice(device);
        orvel::testing::settleManager(*manager);
        ports->names.assign(static_cast<std::size_t>(device->m_instance) + 1, device->m_productString.utf8_string());
        transport->clearRecord();
        const wxString name = device->m_name.load();
        // Cancel to the MIDI check; without one, No to the question after it.
        prompts.answerMessage(c.asked ? wxCANCEL : wxNO);

        pressUpdate();
        ++updates;

        ASSERT_FALSE(dialogs().empty());
        if (c.asked) {
            const std::vector<Dialog> expected = {message(kMidiCheckCaption)};
            EXPECT_EQ(dialogs(), expected) << "Cancel ends the flow";
            EXPECT_EQ(prompts.requests()[firstRequest].message,
                      "Please close any audio applications (example: Logic, GarageBand) that might be trying to "
                      "access your " +
                          name +
                          " as a MIDI device before proceeding with the update process. Press OK to continue with "
                          "the update.");
            // Both buttons have to be offered, since without Cancel the user could not leave the
            // flow at this point.
            EXPECT_EQ(prompts.requests()[firstRequest].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
        } else {
            const std::vector<Dialog> expected = {message("Update Not Needed")};
            EXPECT_EQ(dialogs(), expected);
        }
        EXPECT_TRUE(sentTo(*device).empty());
        expectPortClosedAfterUse(updates);
    }
}

// ---- The boot loader ----

TEST_F(FrameFirmwareUpdate, AOneKnobBootLoaderAsksForThePedalTypeWhichChoosesTheProductAndImageSize) {
    // The boot mode is set before the device is plugged in, so that it is listed as a boot loader
    // from the start.
    auto emulator = std::make_shared<orvel::sim::TY24XEmulator>(247);
    emulator->setBootMode(true);
    wxtyUsbDevice* pedal = openWith(emulator);
    ASSERT_TRUE(pedal->m_inBootMode.load());
    // This product number does not tell which pedal it is, so the user has to choose. The position
    // in the list gives the model counted from 240: item 7 is 247 and item 0 is 240.
    ASSERT_EQ(pedal->m_productId, 768);
    pedal->m_firmwareImageSize = 0x6400;
    // 24576 bytes, while the device itself reports 0x6400, which is 25600. The file fits only if
    // choosing the reverb changes the expected size. For the flanger the device's own size stays
    // in force, so the same image is refused.
    const Bytes reverbImage = orvel::testing::pattern(24576, 0x47);
    struct Case {
        const char* what;
        int item;
        int product;  // of the file, that of the chosen model
        bool written;
    };
    const Case cases[] = {
        {"the reverb's image is 24576 bytes", 7, 247, true},
        {"the flanger expects the device's own size", 0, 240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The update before has taken the pedal out of its boot loader, and the choice made there
        // can have changed the expected size. The emulator and the device object are both put
        // back, as the flow depends on the two agreeing.
        emulator->setBootMode(true);
        pedal->m_inBootMode = true;
        pedal->m_firmwareImageSize = 0x6400;
        const wxString name = pedal->m_name.load();
        prompts.answerMessage(wxOK);  // the MIDI check
        prompts.answerChoice(c.item);
        prompts.answerOpenFile(write("pedal.tyxf", programmingFile(c.product, reverbImage)));
        // A wrong size brings one more message box before the error report, so the mismatch is the
        // second last request and the report the last.
        if (!c.written) {
            prompts.answerMessage(wxOK);  // the size mismatch
        }
        prompts.answerMessage(wxOK);  // the report

        pressUpdate();

        const auto& choice = prompts.requests()[firstRequest + 1];
        ASSERT_EQ(choice.kind, Kind::SingleChoice);
        EXPECT_EQ(choice.message, "Please Select your pedal type:");
        EXPECT_EQ(choice.caption, "Select Device");
        const wxArrayString types = choice.choices;
        EXPECT_EQ(std::vector<wxString>(types.begin(), types.end()),
                  (std::vector<wxString>{"TY240 Falvin Flanger", "TY241 Nelvo Phaser", "TY242 Casko Chorus",
                                         "TY243 Druvel Tremolo", "TY244 Ostrel Overdrive", "TY245 Baltrum Fuzz",
                                         "TY246 Glemmer Bass Distortion", "TY247 Yelvin Reverb"}));
        EXPECT_EQ(prompts.requests()[firstRequest + 2].folder, "") << "no default folder in the boot loader";
        if (c.written) {
            EXPECT_EQ(emulator->firmware(), reverbImage);
            EXPECT_EQ(lastRequest().caption, "Update Complete");
            EXPECT_TRUE(lastRequest().message.EndsWith("is fully updated!   " + wxString(kPowerCycle)));
        } else {
            EXPECT_EQ(countOf(sentTo(*pedal), kCmdEnterBoot), 0);
            EXPECT_EQ(prompts.requests()[prompts.requests().size() - 2].caption, "Data Mismatch");
            EXPECT_EQ(lastRequest().message, kErrorText);
            EXPECT_EQ(lastRequest().caption, name + " Update Error");
            EXPECT_EQ(pedal->m_model.load(), 240) << "the choice stays";
        }
        // The next case counts only its own reports.
        transport->clearRecord();
    }
    expectPortClosedAfterUse(2);
}

// A pedal in its boot loader that restarts as another USB device once its
// firmware is written, while the flow waits for it.
class FrameFirmwareUpdateRestart : public FrameFirmwareUpdate {
protected:
    // The hook in the clock goes by the exact length of the pause. A length that another step of
    // the flow also used would make the pedal restart too early.
    static constexpr int kRestartPauseMs = 4321;

    wxtyUsbDevice* openInBootLoader() {
        emulator->setBootMode(true);
        wxtyUsbDevice* pedal = openWith(emulator);
        pedal->m_postUpdateDelay = kRestartPauseMs;
        // Kept as text, because the listed device object does not outlast the restart, while the
        // transport still knows the reports by this path.
        oldPath = pedal->m_path.utf8_string();
        return pedal;
    }
    // In the boot loader of this product no question comes first: the file dialog opens at once,
    // and the only message is the final report.
    void answerUpdate(const Bytes& image) {
        prompts.answerOpenFile(write("reverb.tyxf", programmingFile(262, image)));
        prompts.answerMessage(wxOK);
    }

    std::shared_ptr<orvel::sim::Family26xEmulator> emulator =
        std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    std::string oldPath;
};

// After the restart the flow has to continue with the newly listed device instead of the one it
// began with. The checks therefore go by the two paths and no longer use the pedal pointer from
// the beginning.
TEST_F(FrameFirmwareUpdateRestart, TheProgramGoesToTheDeviceListedAfterItsRestart) {
    wxtyUsbDevice* pedal = openInBootLoader();
    ASSERT_TRUE(pedal->m_inBootMode.load());
    std::string newPath;
    // The same emulator object is plugged in again under a new path, so the firmware just written
    // is still in it, as in a pedal that has restarted.
    clock.onPause(std::chrono::milliseconds(kRestartPauseMs), [&] {
        transport->unplug(oldPath);
        newPath = transport->plug(emulator);
    });
    const Bytes image = orvel::testing::pattern(kImageSize, 0x52);
    answerUpdate(image);

    pressUpdate();

    const std::vector<Dialog> expected = {fileDialog(), progress("Oskaran Reverb"), message("Update Complete")};
    EXPECT_EQ(dialogs(), expected) << "another boot product goes straight to the file";
    EXPECT_EQ(lastRequest().message, "Your Oskaran Reverb is fully updated!   " + wxString(kPowerCycle));
    ASSERT_FALSE(newPath.empty());
    EXPECT_EQ(emulator->firmware(), image);
    EXPECT_EQ(countOf(transport->outputReports(oldPath), kCmdWriteFlash), 0);
    EXPECT_GT(countOf(transport->outputReports(newPath), kCmdWriteFlash), 0) << "the program reached the new device";
    ASSERT_EQ(manager->GetDeviceList().size(), 1u);
    EXPECT_EQ(manager->GetDeviceList()[0]->m_path.utf8_string(), newPath);
    expectPortClosedAfterUse();
}

TEST_F(FrameFirmwareUpdateRestart, ADeviceThatDoesNotComeBackEndsWithTheErrorReport) {
    openInBootLoader();
    // The pedal is unplugged during the pause and not plugged in again, so the flow finds no
    // device to write the program to. It has to report the error and close the port instead of
    // going on with the device it had.
    clock.onPause(std::chrono::milliseconds(kRestartPauseMs), [&] { transport->unplug(oldPath); });
    answerUpdate(orvel::testing::pattern(kImageSize, 0x53));

    pressUpdate();

    EXPECT_EQ(lastRequest().message, kErrorText);
    EXPECT_EQ(lastRequest().caption, "Oskaran Reverb Update Error");
    EXPECT_TRUE(manager->GetDeviceList().empty());
    expectPortClosedAfterUse();
}

// ---- Products, the hub and model 270 ----

TEST_F(FrameFirmwareUpdate, TheProduct515VariantTakesOnlyFilesFor261) {
    auto emulator = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::VelmoraAdt);
    wxtyUsbDevice* pedal = openWith(emulator);
    // The product id and the model differ here. Going by the model, 260, would accept the wrong
    // file; the product id decides that a file for 261 is needed.
    ASSERT_EQ(pedal->m_productId, 515);
    ASSERT_EQ(pedal->m_model.load(), 260);
    const Bytes image = orvel::testing::pattern(kImageSize, 0x60);
    struct Case {
        int product;
        const char* report;  // the last message's caption
    };
    const Case cases[] = {{260, "File Error"}, {261, "Update Complete"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        prompts.answerMessage(wxYES);
        prompts.answerOpenFile(write("velmora.tyxf", programmingFile(c.product, image)));
        // One message for either outcome: the refusal of the file ends the flow by itself and is
        // not followed by the general error report.
        prompts.answerMessage(wxOK);
        pressUpdate();
        EXPECT_EQ(lastRequest().caption, c.report);
    }
    EXPECT_EQ(emulator->firmware(), image);
}

// The hub's model is below 250, so the MIDI check comes before the usual question and four answers
// are needed. Unlike the pedals, the hub is reset by the flow and is neither waited for nor read
// again.
TEST_F(FrameFirmwareUpdate, AHubUpdateEndsWithItsResetAndTheHubTextWithoutReadingTheListAgain) {
    auto emulator = std::make_shared<orvel::sim::TY164Emulator>();
    wxtyUsbDevice* hub = openWith(emulator);
    const Bytes image = orvel::testing::pattern(kImageSize, 0x64);
    prompts.answerMessage(wxOK);
    prompts.answerMessage(wxYES);
    prompts.answerOpenFile(write("hub.tyxf", programmingFile(164, image)));
    prompts.answerMessage(wxOK);

    pressUpdate();

    const wxString name = hub->m_name.load();
    const std::vector<Dialog> expected = {message(kMidiCheckCaption), message("Update Not Needed"), fileDialog(),
                                          progress(name), message("Update Complete")};
    EXPECT_EQ(dialogs(), expected);
    EXPECT_EQ(lastRequest().message,
              "Your Orvel Hub is fully updated! The Hub is now being automatically reset to complete the update.");
    EXPECT_EQ(emulator->firmware(), image);
    const auto sent = sentTo(*hub);
    ASSERT_FALSE(sent.empty());
    // Being the last report, the reset also shows that nothing was asked of the hub afterwards.
    // The pause that precedes a new read on other devices is missing as well.
    EXPECT_EQ(sent.back()[0], kCmdReset) << "the reset is the last report";
    EXPECT_FALSE(slept(std::chrono::milliseconds(hub->m_postUpdateDelay)));
    expectPortClosedAfterUse();
}

TEST_F(FrameFirmwareUpdate, Model270ChecksItsDisplayUpTo112ByHandUpTo111WhenOfferedAndNeverFromItsBootLoader) {
    enum class Branch { Offered, Manual, BootLoader };
    struct Case {
        const char* what;
        int minor;
        Branch branch;
        bool display;
    };
    const Case cases[] = {
        {"1.12 offered", 12, Branch::Offered, false},        {"1.12 chosen by hand", 12, Branch::Manual, true},
        {"1.11 offered", 11, Branch::Offered, true},         {"1.11 chosen by hand", 11, Branch::Manual, true},
        {"1.11 boot loader", 11, Branch::BootLoader, false},
    };
    auto emulator = std::make_shared<orvel::sim::TY24XEmulator>(270);
    wxtyUsbDevice* pedal = openWith(emulator);
    const wxString file = write("zorb.tyxf", programmingFile(270, orvel::testing::pattern(kImageSize, 0x70)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The version is set in the emulator and in the device object, since the flow can read it
        // from either: a minor of 12 becomes 1.0 + 12 / 100.0, which is 1.12.
        emulator->setFirmware(1, c.minor);
        emulator->setBootMode(c.branch == Branch::BootLoader);
        pedal->m_firmwareVersion = 1.0 + c.minor / 100.0;
        pedal->m_inBootMode = c.branch == Branch::BootLoader;
        pedal->m_firmwareImageSize = kImageSize;
        pedal->m_updateAvailable = c.branch == Branch::Offered;
        pedal->m_firmwareUpdateAvailable = true;
        pedal->m_programUpdateAvailable = false;
        pedal->m_updateFileName = file;
        // The branch decides which dialogs come. An offered update needs Yes and the final OK, a
        // file chosen by hand needs Yes, the file and OK, and the boot loader needs the file and
        // OK.
        if (c.branch != Branch::BootLoader) {
            prompts.answerMessage(wxYES);
        }
        if (c.branch != Branch::Offered) {
            prompts.answerOpenFile(file);
        }
        prompts.answerMessage(wxOK);
        // The clock keeps the pauses of all cases, so the position is noted and only later ones
        // are searched.
        const std::size_t sleepsBefore = clock.sleeps().size();

        pressUpdate();

        EXPECT_EQ(lastRequest().caption, "Update Complete");
        // Each update opens its own progress window, so the last one belongs to this case.
        const auto& steps = prompts.progressWindow(prompts.progressWindowCount() - 1).steps;
        const auto checking = std::find_if(
            steps.begin(), steps.end(), [](const auto& step) { return step.message == "Checking Display Firmware"; });
        EXPECT_EQ(checking != steps.end(), c.display);
        if (checking != steps.end()) {
            // The bar steps back to 90% of where the firmware left it.
            const auto before = std::find_if(std::make_reverse_iterator(checking), steps.rend(),
                                             [](const auto& step) { return step.value >= 0; });
            ASSERT_NE(before, steps.rend());
            // The result is cut to a whole number: from 80 the bar goes back to 72, from 85 to 76.
            // Steps with a negative value carry no position and were passed over in the search for
            // the previous one.
            EXPECT_EQ(checking->value, static_cast<int>(before->value * 0.9));
            // A local copy, because sleeps() returns a new vector on each call and both ends of
            // the search must come from the same one.
            const auto sleeps = clock.sleeps();
            EXPECT_NE(std::find(sleeps.begin() + static_cast<std::ptrdiff_t>(sleepsBefore), sleeps.end(), 2000ms),
                      sleeps.end());
        }
        transport->clearRecord();
    }
}

// ---- Damage and faults ----

TEST_F(FrameFirmwareUpdate, ADamagedImageIsRefusedBeforeAnythingIsWritten) {
    auto emulator = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    wxtyUsbDevice* pedal = openWith(emulator);
    std::string text = programmingFile(262, orvel::testing::pattern(kImageSize, 0x33));
    const std::size_t digit = text.find(":10") + 12;
    // Whatever the digit was, it becomes a different one that is still valid, and the text keeps
    // its length. Only the contents of the record are wrong.
    text[digit] = text[digit] == '0' ? '1' : '0';
    prompts.answerMessage(wxYES);
    prompts.answerOpenFile(write("damaged.tyxf", text));
    // Two answers, one for the mismatch message and one for the error report after it.
    prompts.answerMessage(wxOK);
    prompts.answerMessage(wxOK);

    pressUpdate();

    // The image is checked before the program is written too, so a damaged file does not leave the
    // pedal with a new program and old firmware.
    EXPECT_TRUE(sentTo(*pedal).empty()) << "neither the program nor the firmware";
    const auto& requests = prompts.requests();
    EXPECT_EQ(requests[requests.size() - 2].caption, "Data Mismatch");
    EXPECT_EQ(lastRequest().message, kErrorText);
    expectPortClosedAfterUse();
}

// A device that hangs, or leaves, after each number of reports of an update
// in turn, from its boot loader and with an offered file.
class FrameFirmwareUpdateSweep : public FrameFirmwareUpdate {
protected:
    enum class Branch { BootLoader, Offered };
    enum class Stop { Hang, Unplug };

    // The device as the next update starts: answering, plugged in and
    // listed, selected, in the branch's state, without the version record
    // a program download writes.
    wxtyUsbDevice* ready(Branch branch) {
        // The limits of the run before are lifted first. Otherwise they would strike during the
        // reads that list and select the device again.
        emulator->hangAfter(-1);
        transport->clearFaults(path);
        if (!transport->isPlugged(path)) {
            // This round lets the manager notice that the device has gone. If it were plugged in
            // again under the same path before that, the list could look unchanged and keep the
            // old device object. The second round after plugging in lists it anew.
            manager->GetList().tick();
            orvel::testing::settleManager(*manager);
            transport->plug(emulator, path);
            manager->GetList().tick();
            orvel::testing::settleManager(*manager);
        }
        wxtyUsbDevice* pedal = nullptr;
        for (wxtyUsbDevice* listed : manager->GetDeviceList()) {
            // Searched by path, because a device that was plugged in again has a new object and
            // earlier pointers to it are no longer valid.
            if (listed->m_path.utf8_string() == path) {
                pedal = listed;
            }
        }
        if (pedal == nullptr) {
            ADD_FAILURE() << "the device is not listed again";
            return nullptr;
        }
        manager->SelectDevice(pedal);
        orvel::testing::settleManager(*manager);
        // The scan sends reports too. It has to be over before the caller sets a limit, so that
        // the limit counts only the update's own reports.
        EXPECT_TRUE(waitForPresetScan());
        emulator->setBootMode(branch == Branch::BootLoader);
        // Sector 4, since 0x4000 is 16384 and a sector holds 4096 bytes. Without erasing it, the
        // record left by an earlier run would make an unfinished update look complete.
        emulator->flash().eraseSector(kVersionRecordAddress / 4096);
        pedal->m_inBootMode = branch == Branch::BootLoader;
        pedal->m_firmwareImageSize = kImageSize;
        pedal->m_updateAvailable = true;
        pedal->m_firmwareUpdateAvailable = true;
        pedal->m_programUpdateAvailable = true;
        pedal->m_updateFileName = file;
        // The flags are the same for both branches, but the boot loader ignores the offer and asks
        // for a file, while the other branch asks only whether to go ahead. The OK that follows
        // serves the success and the error report alike.
        if (branch == Branch::BootLoader) {
            prompts.answerOpenFile(file);
        } else {
            prompts.answerMessage(wxYES);
        }
        prompts.answerMessage(wxOK);
        return pedal;
    }
    // Only the first two bytes of the record are compared. ready() has erased the sector, so
    // finding them there means that this update wrote the record.
    bool versionRecordWritten() const { return emulator->flash().read(kVersionRecordAddress, 2) == Bytes{0xBB, 0x88}; }

    static constexpr int kVersionRecordAddress = 0x4000;
    std::shared_ptr<Hanging<orvel::sim::Family26xEmulator>> emulator =
        std::make_shared<Hanging<orvel::sim::Family26xEmulator>>(orvel::sim::Family26xEmulator::Model::Oskaran);
    std::string path;
    wxString file;
    Bytes image = orvel::testing::pattern(kImageSize, 0x5A);
};

// An update without interruption first shows how many reports each branch takes. The same update
// is then repeated with the device stopping after 0, 1, 2 and so on up to that number, once
// hanging and once unplugged. No stopping point may lead to a success message with something left
// unwritten, or leave the port open.
TEST_F(FrameFirmwareUpdateSweep, AnUpdateCompletesOnlyWithEverythingWrittenAndOtherwiseReportsTheError) {
    wxtyUsbDevice* pedal = openWith(emulator);
    path = pedal->m_path.utf8_string();
    file = write("sweep.tyxf", programmingFile(262, image));
    transport->setRecordLimit(0);
    int updates = 0;
    for (const Branch branch : {Branch::BootLoader, Branch::Offered}) {
        ready(branch);
        // Taken after ready(), whose own reads would otherwise be included in the number of
        // reports of the update.
        const std::uint64_t before = transport->outputReportCount();
        pressUpdate();
        ++updates;
        ASSERT_EQ(lastRequest().caption, "Update Complete") << "the clean update";
        const int reports = static_cast<int>(transport->outputReportCount() - before);
        // Makes sure the sweep has steps to go through; with hardly any reports it would pass
        // without testing much.
        ASSERT_GT(reports, 10);

        for (const Stop stop : {Stop::Hang, Stop::Unplug}) {
            int completed = 0;
            // The upper end is included, so the last run lets through as many reports as the
            // undisturbed update sent.
            for (int n = 0; n <= reports; ++n) {
                SCOPED_TRACE(std::string(branch == Branch::BootLoader ? "boot loader, " : "offered, ") +
                             (stop == Stop::Hang ? "hangs" : "unplugged") + " after " + std::to_string(n));
                // Has to come before the limit is set, since it clears earlier limits and
                // exchanges reports with the device itself.
                ASSERT_NE(ready(branch), nullptr);
                if (stop == Stop::Hang) {
                    emulator->hangAfter(n);
                } else {
                    transport->unplugAfter(path, n);
                }

                pressUpdate();
                ++updates;

                // Both outcomes are allowed, because a device that stops near the end may already
                // have received everything. What counts is that a success message goes with the
                // full image and the version record, and that anything else ends in the error
                // report.
                if (lastRequest().caption == "Update Complete") {
                    ++completed;
                    EXPECT_EQ(emulator->firmware(), image);
                    EXPECT_TRUE(versionRecordWritten());
                } else {
                    EXPECT_EQ(lastRequest().message, kErrorText);
                    EXPECT_TRUE(lastRequest().caption.EndsWith(" Update Error"));
                }
                EXPECT_FALSE(ports->open);
                // The total includes both undisturbed updates so far and all sweep runs, so one
                // missed or doubled close fails from that run on.
                EXPECT_EQ(ports->closes, updates);
            }
            // There are reports + 1 runs, so at least two of them must have ended with the error.
            // If nearly all had succeeded, the interruptions would not have reached the update at
            // all.
            EXPECT_LT(completed, reports) << "the faults hit the update's own steps";
        }
    }
}

}  // namespace
