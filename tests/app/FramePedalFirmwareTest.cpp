// Firmware of the older-line pedals through an emulated hub, started from a
// pedal card's update button or from the recovery command: the dialogs and
// their texts, every command's address and order, the pauses, the image
// rules, the editors kept away from the hub, and a hub that stops answering
// or leaves at any report.

#include "app/FrameWithDevices.h"
#include "app/PedalDisplayFirmwareSupport.h"
#include "device/models/TY164_USB.h"
#include "device/wxtySubDevice.h"
#include "sim/FakeClock.h"
#include "sim/TY164Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using namespace std::chrono_literals;
using Kind = ScriptedPrompter::Kind;

constexpr std::size_t kProgramSize = 30720;
constexpr int kProgramStart = 0x0400;
constexpr int kBlocks = 960;

// The running pedal the card's button updates, and the one that waits in
// its boot loader on the first port for the recovery.
constexpr int kCardPort = 3;
constexpr int kCardProduct = 225;
constexpr std::uint8_t kCardChannel = 5;
constexpr int kRecoveryProduct = 222;
constexpr int kRecoveryChoice = 2;  // "TY222 - Undefined"

// The hub's pedal firmware commands (report bytes: command, port index, port
// code, then the value or address).
constexpr std::uint8_t kStart = 0x50;
constexpr std::uint8_t kChecksum = 0x51;
constexpr std::uint8_t kBoot = 0x53;
constexpr std::uint8_t kErase = 0x54;
constexpr std::uint8_t kBlock = 0x55;
constexpr std::uint8_t kFinish = 0x57;
constexpr std::uint8_t kPortTable = 0x46;
bool isPedalFirmwareCommand(std::uint8_t command) {
    return command == kStart || command == kChecksum || command == kBoot || command == kErase || command == kBlock ||
           command == kFinish;
}

constexpr const char* kRecoveryCaption = "Vandrimel 2 Firmware Recovery";
constexpr const char* kRecoveryWarning =
    "Running Manual Firwmare Update!\nBefore starting the update, please be sure to:\n1. Connect pedal to be updated "
    "to Multi-Function Output 1 and disconnect all other pedals.\n2. Put pedal into BOOT MODE by pressing and holding "
    "both small black pushbuttons while connecting the power. Continue holding the buttons until:\n3. Three LEDs on "
    "the left are lit RED and LEDs on the right are lit GREEN.";
const std::vector<wxString> kRecoveryModels = {
    "TY220 - Vandrimel 2 Pirrow Distortion",
    "TY221 - Vandrimel 2 Pirrow Bass Distortion",
    "TY222 - Undefined",
    "TY223 - Vandrimel 2 Cavell Bass Filter",
    "TY224 - Vandrimel 2 Wendric Multi Filter",
    "TY225 - Vandrimel 2 Orsolo Reverb",
    "TY226 - Vandrimel 2 Tembra Modulator",
    "TY227 - Vandrimel 2 JVT Guitar",
    "TY228 - Vandrimel 2 JVT Bass",
};
constexpr const char* kStatusCaption = "Update Status";
constexpr const char* kSuccessText = "Device update successful!";
constexpr const char* kHubUpdateErrorText = "Device update error.  Please try the update again.";

std::uint8_t portCode(int product) { return static_cast<std::uint8_t>(product - 200); }

Bytes programArea(const sim::TY164Emulator::Pedal& pedal) {
    const auto first = pedal.memory.begin() + kProgramStart;
    return Bytes(first, first + static_cast<std::ptrdiff_t>(kProgramSize));
}

// An emulator that, when asked, holds the update's n-th block (from 1) until
// a test's condition holds, so the worker stands still in mid-update while
// the GUI thread shows what it has reported.
template <class Base>
class Holding : public Base {
public:
    std::vector<sim::Report> handleOutputReport(const sim::Report& report) override {
        std::function<void()> hold;
        if (!report.empty() && report[0] == kBlock) {
            std::lock_guard lock(m_holdMutex);
            if (m_holdAt > 0 && ++m_blocks == m_holdAt) {
                hold = std::move(m_hold);
                m_holdAt = 0;
            }
        }
        if (hold) {
            hold();
        }
        return Base::handleOutputReport(report);
    }
    void holdBlock(int block, std::function<void()> hold) {
        std::lock_guard lock(m_holdMutex);
        m_holdAt = block;
        m_blocks = 0;
        m_hold = std::move(hold);
    }

private:
    std::mutex m_holdMutex;
    int m_holdAt = 0;
    int m_blocks = 0;
    std::function<void()> m_hold;
};
using Hub = Stalling<Holding<sim::TY164Emulator>>;

// Passes every prompt to the scripted prompter and lets another thread wait
// until a progress window has shown a value.
class WatchedPrompter final : public Prompter {
public:
    explicit WatchedPrompter(ScriptedPrompter& script) : m_script(script), m_previous(installPrompter(this)) {}
    ~WatchedPrompter() override { installPrompter(m_previous); }

    // Waits until a progress window shows `value` or more.
    bool waitForShown(int value) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_highest >= value; });
    }

    int message(const wxString& message, const wxString& caption, long style) override {
        return m_script.message(message, caption, style);
    }
    std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                      long style) override {
        return m_script.textEntry(message, caption, value, style);
    }
    int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices, int selection,
                     long style) override {
        return m_script.singleChoice(message, caption, choices, selection, style);
    }
    wxString openFile(const wxString& message, const wxString& folder, const wxString& file, const wxString& wildcard,
                      long style) override {
        return m_script.openFile(message, folder, file, wildcard, style);
    }
    wxString saveFile(const wxString& message, const wxString& folder, const wxString& file, const wxString& wildcard,
                      long style) override {
        return m_script.saveFile(message, folder, file, wildcard, style);
    }
    std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                       long style) override {
        return std::make_unique<Watched>(*this, m_script.progress(title, message, maximum, style));
    }
    void aboutBox(const AboutBox& about) override { m_script.aboutBox(about); }

private:
    class Watched final : public Progress {
    public:
        Watched(WatchedPrompter& owner, std::unique_ptr<Progress> window)
            : m_owner(owner), m_window(std::move(window)) {}
        bool update(int value, const wxString& message) override {
            const bool goOn = m_window->update(value, message);
            m_owner.shown(value);
            return goOn;
        }
        bool pulse(const wxString& message) override { return m_window->pulse(message); }
        void setRange(int maximum) override { m_window->setRange(maximum); }

    private:
        WatchedPrompter& m_owner;
        std::unique_ptr<Progress> m_window;
    };
    void shown(int value) {
        {
            std::lock_guard lock(m_mutex);
            m_highest = std::max(m_highest, value);
        }
        m_changed.notify_all();
    }

    ScriptedPrompter& m_script;
    Prompter* m_previous;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_highest = -1;
};

// A pedal editor behind the hub that polls as the device editors do: it
// holds the device mutex, leaves the device alone when a paused poll reaches
// it, reads the pedal's settings through the hub and counts its reads.
class HubPollingEditor : public wxtyEditorBase {
public:
    ~HubPollingEditor() override { StopPolling(); }

    void ReadDevicePreset() override {
        wxMutexLocker lock(m_deviceMutex);
        if (!PollReadMayProceed() || !IsDeviceReady()) {
            return;
        }
        if (auto* hub = dynamic_cast<TY164_USB*>(m_device)) {
            HUB_PEDAL_DATA pedal{};
            hub->readPedalPreset(m_productId, kCardChannel, pedal);
        }
        {
            std::lock_guard guard(m_readsMutex);
            ++m_reads;
        }
        m_readsChanged.notify_all();
    }
    int reads() {
        std::lock_guard guard(m_readsMutex);
        return m_reads;
    }
    bool waitForReadsAbove(int count) {
        std::unique_lock guard(m_readsMutex);
        return m_readsChanged.wait_for(guard, std::chrono::seconds(20), [&] { return m_reads > count; });
    }

private:
    std::mutex m_readsMutex;
    std::condition_variable m_readsChanged;
    int m_reads = 0;
};

class FramePedalFirmware : public FrameWithDevices {
protected:
    void SetUp() override {
        emulator->plugPedal(kCardPort, kCardProduct, kCardChannel, 7);
        emulator->plugPedal(0, kRecoveryProduct, 0, 3);
        emulator->setPedalBootLoader(0, true);
        emulator->plugPedal(1, 250, 1);
        open(std::vector<std::shared_ptr<sim::DeviceEmulator>>{emulator, sim::createEmulator("262")});
        selectHub();
    }
    void selectHub() {
        hub = dynamic_cast<TY164_USB*>(device(164));
        ASSERT_NE(hub, nullptr);
        manager->SelectDevice(hub);
    }

    std::string hubPath() const { return hub->m_path.ToStdString(); }
    wxString file(const std::string& name, const std::string& text) { return writeFile(home.path(), name, text); }
    wxString imageFile(int product, const Bytes& image) {
        return file("pedal.tyxf", versionSection(product) + firmwareSection("FIRMWARE", image));
    }

    void pressUpdate(int port) {
        wxCommandEvent event(wxEVT_USB_SUBDEVICE_UPDATE, OrvelDesktopFrame::kUsbManagerId);
        event.SetEventObject(manager);
        event.SetInt(port);
        manager->ProcessWindowEvent(event);
    }
    void chooseRecovery() {
        wxCommandEvent event(wxEVT_MENU, OrvelDesktopFrame::kFirmwareRecoveryId);
        frame->ProcessWindowEvent(event);
    }
    // The card's update of the pedal on kCardPort with the file; the result
    // box is answered.
    void updateCardPedal(ScriptedPrompter& prompts, const wxString& path) {
        prompts.answerOpenFile(path);
        prompts.answerMessage(wxOK);
        pressUpdate(kCardPort);
    }
    // The recovery of the pedal on the first port with the file.
    void recover(ScriptedPrompter& prompts, const wxString& path) {
        prompts.answerMessage(wxOK);
        prompts.answerChoice(kRecoveryChoice);
        prompts.answerOpenFile(path);
        prompts.answerMessage(wxOK);
        chooseRecovery();
    }

    std::vector<sim::Report> sent() const { return transport->outputReports(hubPath()); }
    std::vector<sim::Report> pedalCommands() const {
        std::vector<sim::Report> found;
        for (const sim::Report& report : sent()) {
            if (!report.empty() && isPedalFirmwareCommand(report[0])) {
                found.push_back(report);
            }
        }
        return found;
    }
    static std::vector<std::uint8_t> commandsOf(const std::vector<sim::Report>& reports) {
        std::vector<std::uint8_t> commands;
        for (const sim::Report& report : reports) {
            commands.push_back(report[0]);
        }
        return commands;
    }
    // The command sequence of a whole update: optional start and boot
    // entry, erase, every block, finish, checksum.
    static std::vector<std::uint8_t> wholeUpdate(bool running) {
        std::vector<std::uint8_t> commands;
        if (running) {
            commands = {kStart, kBoot};
        }
        commands.push_back(kErase);
        commands.insert(commands.end(), kBlocks, kBlock);
        commands.push_back(kFinish);
        commands.push_back(kChecksum);
        return commands;
    }
    static std::vector<ScriptedPrompter::Request> messagesOf(const ScriptedPrompter& prompts) {
        std::vector<ScriptedPrompter::Request> found;
        for (const auto& request : prompts.requests()) {
            if (request.kind == Kind::Message) {
                found.push_back(request);
            }
        }
        return found;
    }
    static wxString lastMessage(const ScriptedPrompter& prompts) {
        const auto messages = messagesOf(prompts);
        return messages.empty() ? wxString() : messages.back().message;
    }
    // The device list drops the hub that left and lists it again, selected.
    void replug() {
        const std::string path = hubPath();
        transport->clearFaults(path);
        transport->unplug(path);
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
        transport->plug(emulator, path);
        manager->GetList().tick();
        orvel::testing::settleManager(*manager);
        selectHub();
    }

    std::shared_ptr<Hub> emulator = std::make_shared<Hub>();
    TY164_USB* hub = nullptr;
};

TEST_F(FramePedalFirmware, TheCardsUpdateAddressesEveryCommandToItsPortAndPausesAsThePedalNeeds) {
    const Bytes image = imagePattern(kProgramSize, 0x44);
    const wxString path = imageFile(kCardProduct, image);
    const wxString name = hub->m_subDevices[kCardPort]->m_name;
    ASSERT_FALSE(name.empty());
    ScriptedPrompter prompts;
    GuiThreadClock clock;
    sim::ScopedDeviceClock installed(clock);
    transport->clearRecord();

    updateCardPedal(prompts, path);

    const auto& requests = prompts.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, Kind::OpenFile);
    EXPECT_EQ(requests[0].message, "Select a .tyxf file");
    EXPECT_EQ(requests[0].folder, "");
    EXPECT_EQ(requests[0].value, "");
    EXPECT_EQ(requests[0].wildcard, "TYXF Files (*.tyxf)|*.tyxf");
    EXPECT_EQ(requests[1].kind, Kind::Progress);
    EXPECT_EQ(requests[1].caption, "Device Updating - " + name);
    EXPECT_EQ(requests[1].message, "Initializing...");
    EXPECT_EQ(requests[1].maximum, 100);
    const auto& steps = prompts.progressWindow(0).steps;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_TRUE(steps[k].message.empty()) << "the window keeps its first message";
        EXPECT_TRUE(k == 0 || steps[k].value >= steps[k - 1].value) << "the bar never moves back";
    }
    EXPECT_FALSE(prompts.progressWindow(0).open) << "closed before the result";
    EXPECT_EQ(requests[2].message, kSuccessText);
    EXPECT_EQ(requests[2].caption, kStatusCaption);

    const std::vector<sim::Report> commands = pedalCommands();
    ASSERT_EQ(commandsOf(commands), wholeUpdate(true));
    for (const sim::Report& report : commands) {
        EXPECT_EQ(report[1], kCardPort);
        EXPECT_EQ(report[2], portCode(kCardProduct));
    }
    EXPECT_EQ(commands.front()[3], kCardChannel) << "the start carries the MIDI channel";
    EXPECT_EQ(commands.back()[3], kCardChannel) << "the checksum carries the MIDI channel";
    for (int k = 0; k < kBlocks; ++k) {
        const sim::Report& block = commands[static_cast<std::size_t>(3 + k)];
        ASSERT_EQ(block[3] << 8 | block[4], kProgramStart + 32 * k) << "block " << k;
        const auto first = image.begin() + 32 * k;
        ASSERT_EQ(Bytes(block.begin() + 5, block.begin() + 37), Bytes(first, first + 32)) << "block " << k;
    }
    // 30720 bytes from 0x0400: the last block sits 32 bytes below 0x7C00.
    EXPECT_EQ(commands[3 + kBlocks - 1][3] << 8 | commands[3 + kBlocks - 1][4], 0x7BE0);
    EXPECT_EQ(programArea(emulator->pedal(kCardPort)), image);

    std::vector<Clock::duration> pauses{1000ms, 100ms, 1000ms};
    pauses.insert(pauses.end(), kBlocks, 30ms);
    pauses.push_back(500ms);
    pauses.push_back(2000ms);
    EXPECT_EQ(clock.sleeps(), pauses);

    // The port table is read again once the result is known.
    const std::vector<std::uint8_t> all = commandsOf(sent());
    const auto checksumAt = std::find(all.begin(), all.end(), kChecksum);
    EXPECT_NE(std::find(checksumAt, all.end(), kPortTable), all.end());
}

TEST_F(FramePedalFirmware, TheRecoveryAsksFirstThenWritesThePedalInItsBootLoaderOnTheFirstPort) {
    const Bytes image = imagePattern(kProgramSize, 0x19);
    const wxString path = imageFile(kRecoveryProduct, image);
    ScriptedPrompter prompts;
    GuiThreadClock clock;
    sim::ScopedDeviceClock installed(clock);
    transport->clearRecord();

    recover(prompts, path);

    const auto& requests = prompts.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].kind, Kind::Message);
    EXPECT_EQ(requests[0].caption, kRecoveryCaption);
    EXPECT_EQ(requests[0].message, kRecoveryWarning);
    EXPECT_EQ(requests[0].style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
    EXPECT_EQ(requests[1].kind, Kind::SingleChoice);
    EXPECT_EQ(requests[1].message, "Please select the model of the pedal to recover:");
    EXPECT_EQ(requests[1].caption, "Pedal Selection");
    EXPECT_EQ(std::vector<wxString>(requests[1].choices.begin(), requests[1].choices.end()), kRecoveryModels);
    EXPECT_EQ(requests[2].kind, Kind::OpenFile);
    EXPECT_EQ(requests[3].caption, "Device Updating: TY222 - Undefined");
    EXPECT_EQ(requests[4].message, kSuccessText);

    const std::vector<sim::Report> commands = pedalCommands();
    ASSERT_EQ(commandsOf(commands), wholeUpdate(false)) << "neither start nor boot entry";
    for (const sim::Report& report : commands) {
        EXPECT_EQ(report[1], 0);
        EXPECT_EQ(report[2], portCode(kRecoveryProduct));
    }
    EXPECT_EQ(commands.front()[3], 1) << "the erase of a pedal in its boot loader";
    EXPECT_EQ(commands.back()[3], 0) << "the checksum without a MIDI channel";
    EXPECT_EQ(programArea(emulator->pedal(0)), image);
    std::vector<Clock::duration> pauses{1000ms};
    pauses.insert(pauses.end(), kBlocks, 30ms);
    pauses.push_back(500ms);
    pauses.push_back(2000ms);
    EXPECT_EQ(clock.sleeps(), pauses);
    const std::vector<std::uint8_t> all = commandsOf(sent());
    EXPECT_NE(std::find(std::find(all.begin(), all.end(), kChecksum), all.end(), kPortTable), all.end());
}

TEST_F(FramePedalFirmware, AnAnswerThatEndsTheCommandSendsNothing) {
    const wxString file222 = imageFile(kRecoveryProduct, imagePattern(kProgramSize, 1));
    struct Case {
        const char* what;
        bool recovery;
        int port;                  // the card's port
        bool selectOther;          // the 262 is selected instead of the hub
        std::vector<int> answers;  // message answers
        int choice;                // -2: no choice asked
        wxString path;             // empty: no file dialog
        std::vector<Kind> asked;
    };
    const Case cases[] = {
        {"recovery, Cancel in the first box", true, 0, false, {wxCANCEL}, -2, "", {Kind::Message}},
        {"recovery, Cancel in the model list", true, 0, false, {wxOK}, -1, "", {Kind::Message, Kind::SingleChoice}},
        {"recovery, Cancel in the file dialog",
         true,
         0,
         false,
         {wxOK},
         kRecoveryChoice,
         "",
         {Kind::Message, Kind::SingleChoice, Kind::OpenFile}},
        {"recovery, a file for another model",
         true,
         0,
         false,
         {wxOK, wxOK},
         kRecoveryChoice + 3,
         file222,
         {Kind::Message, Kind::SingleChoice, Kind::OpenFile, Kind::Message}},
        {"recovery, another device selected",
         true,
         0,
         true,
         {wxOK},
         kRecoveryChoice,
         "",
         {Kind::Message, Kind::SingleChoice}},
        {"card, Cancel in the file dialog", false, kCardPort, false, {}, -2, "", {Kind::OpenFile}},
        {"card, a port without an older-line pedal", false, 1, false, {}, -2, "", {}},
        {"card, an empty port", false, 2, false, {}, -2, "", {}},
        {"card, a port outside the hub", false, 5, false, {}, -2, "", {}},
        {"card, another device selected", false, kCardPort, true, {}, -2, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.selectOther) {
            manager->SelectDevice(device(262));
        }
        ScriptedPrompter prompts;
        for (const int answer : c.answers) {
            prompts.answerMessage(answer);
        }
        if (c.choice != -2) {
            prompts.answerChoice(c.choice);
        }
        const bool fileAsked = std::find(c.asked.begin(), c.asked.end(), Kind::OpenFile) != c.asked.end();
        if (fileAsked) {
            prompts.answerOpenFile(c.path);
        }
        transport->clearRecord();
        if (c.recovery) {
            chooseRecovery();
        } else {
            pressUpdate(c.port);
        }
        EXPECT_TRUE(transport->recorded().empty()) << "nothing reaches the hub";
        std::vector<Kind> asked;
        for (const auto& request : prompts.requests()) {
            asked.push_back(request.kind);
        }
        EXPECT_EQ(asked, c.asked);
        if (c.selectOther) {
            manager->SelectDevice(hub);
        }
    }
}

TEST_F(FramePedalFirmware, AnImageThatIsNotThePedalsProgramIsNeverWritten) {
    const Bytes image = imagePattern(kProgramSize, 0x62);
    const Bytes shortImage(image.begin(), image.end() - 32);  // 30688 bytes
    const std::string whole = firmwareSection("FIRMWARE", image);
    struct Case {
        const char* what;
        bool recovery;
        std::string section;
        std::vector<std::uint8_t> commands;
        std::vector<Clock::duration> pauses;
    };
    const Case cases[] = {
        // The card's update leaves the running pedal alone and only asks
        // for its checksum; the recovery also finishes the boot loader.
        {"card, 30688 bytes", false, firmwareSection("FIRMWARE", shortImage), {kChecksum}, {}},
        {"card, one hex digit changed", false, withChangedDigit(whole, "FIRMWARE"), {kChecksum}, {}},
        {"card, a SIZE line the records do not fill",
         false,
         firmwareSection("FIRMWARE", shortImage, kProgramSize),
         {kChecksum},
         {}},
        {"recovery, 30688 bytes", true, firmwareSection("FIRMWARE", shortImage), {kFinish, kChecksum}, {500ms, 2000ms}},
        {"recovery, one hex digit changed",
         true,
         withChangedDigit(whole, "FIRMWARE"),
         {kFinish, kChecksum},
         {500ms, 2000ms}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int product = c.recovery ? kRecoveryProduct : kCardProduct;
        const int port = c.recovery ? 0 : kCardPort;
        const wxString path = file("pedal.tyxf", versionSection(product) + c.section);
        if (c.recovery) {
            emulator->setPedalBootLoader(0, true);
        }
        const Bytes before = programArea(emulator->pedal(port));
        ScriptedPrompter prompts;
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        transport->clearRecord();

        if (c.recovery) {
            recover(prompts, path);
        } else {
            updateCardPedal(prompts, path);
        }

        EXPECT_EQ(commandsOf(pedalCommands()), c.commands);
        EXPECT_EQ(programArea(emulator->pedal(port)), before);
        EXPECT_EQ(lastMessage(prompts), kHubUpdateErrorText);
        EXPECT_EQ(messagesOf(prompts).back().caption, kStatusCaption);
        EXPECT_EQ(clock.sleeps(), c.pauses);
    }
}

TEST_F(FramePedalFirmware, AChecksumReadThatFailsIsAnErrorEvenForAnImageThatSumsToZero) {
    const Bytes image = zeroSumImage(kProgramSize, 0x2B);
    ASSERT_EQ(byteSum16(image), 0);
    const wxString path = imageFile(kCardProduct, image);
    ScriptedPrompter prompts;
    GuiThreadClock clock;
    sim::ScopedDeviceClock installed(clock);
    // The boot entry and the erase are answered; the checksum is not.
    transport->injectFault(hubPath(), sim::Fault::passReply(), 2);
    transport->injectFault(hubPath(), sim::Fault::noReply());
    transport->clearRecord();

    updateCardPedal(prompts, path);

    EXPECT_EQ(commandsOf(pedalCommands()), wholeUpdate(true));
    EXPECT_EQ(programArea(emulator->pedal(kCardPort)), image) << "written, but not confirmed";
    EXPECT_EQ(lastMessage(prompts), kHubUpdateErrorText);
}

TEST_F(FramePedalFirmware, EveryEditorOfTheHubLeavesItAloneForTheWholeUpdate) {
    auto* editor = dynamic_cast<HubPollingEditor*>(addPage<HubPollingEditor>(hub, kCardProduct, "Orsolo"));
    ASSERT_NE(editor, nullptr);
    editor->SetPollTiming(1, 1);
    editor->StartPolling();
    ASSERT_TRUE(editor->waitForReadsAbove(0));

    const wxString path = imageFile(kCardProduct, imagePattern(kProgramSize, 0x07));
    {
        ScriptedPrompter prompts;
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        prompts.answerOpenFile(path);
        prompts.answerMessage(wxOK);
        pressUpdate(kCardPort);
        EXPECT_EQ(lastMessage(prompts), kSuccessText);
    }

    // Between the first pedal command and the last, the hub received
    // nothing else.
    const std::vector<std::uint8_t> all = commandsOf(sent());
    const auto first = std::find(all.begin(), all.end(), kStart);
    const auto last = std::find(first, all.end(), kChecksum);
    ASSERT_NE(last, all.end());
    EXPECT_TRUE(std::all_of(first, last + 1, isPedalFirmwareCommand));
    EXPECT_EQ(static_cast<std::size_t>(last - first) + 1, wholeUpdate(true).size());
    const int readsAfter = editor->reads();
    EXPECT_TRUE(editor->waitForReadsAbove(readsAfter)) << "polling resumes after the update";
    editor->StopPolling();
}

// ---- The window while the hub is written ----

TEST_F(FramePedalFirmware, TheUpdateSendsNothingFromTheGuiThreadWhoseBarFollowsTheBlocks) {
    struct Case {
        const char* what;
        bool recovery;
    };
    for (const Case c : {Case{"card", false}, Case{"recovery", true}}) {
        SCOPED_TRACE(c.what);
        const int product = c.recovery ? kRecoveryProduct : kCardProduct;
        const int port = c.recovery ? 0 : kCardPort;
        if (c.recovery) {
            emulator->setPedalBootLoader(0, true);
        }
        const Bytes image = imagePattern(kProgramSize, c.recovery ? 0x31 : 0x47);
        const wxString path = imageFile(product, image);
        ScriptedPrompter prompts;
        WatchedPrompter watched(prompts);
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        // Halfway through, the worker waits until the window shows that the
        // first half is written: only a bar the GUI thread moves while the
        // update runs lets it go on.
        bool shownMidway = false;
        emulator->holdBlock(kBlocks / 2 + 1, [&] { shownMidway = watched.waitForShown(50); });
        const std::uint64_t fromGui = transport->guiThreadReportCount();

        if (c.recovery) {
            recover(prompts, path);
        } else {
            updateCardPedal(prompts, path);
        }

        EXPECT_EQ(transport->guiThreadReportCount() - fromGui, 0u) << "no report left the GUI thread";
        EXPECT_TRUE(shownMidway) << "the bar moved before the update ended";
        EXPECT_EQ(lastMessage(prompts), kSuccessText);
        EXPECT_EQ(programArea(emulator->pedal(port)), image);
        EXPECT_FALSE(prompts.progressWindow(0).open);
    }
}

TEST_F(FramePedalFirmware, AHubUnpluggedDuringTheUpdateEndsItAtTheNextCommandWithTheErrorText) {
    const wxString path = imageFile(kCardProduct, imagePattern(kProgramSize, 0x5A));
    // The pause after each report of a whole update of the running pedal,
    // up to the last block.
    std::vector<Clock::duration> pauses{1000ms, 100ms, 1000ms};
    pauses.insert(pauses.end(), kBlocks, 30ms);
    struct Case {
        const char* what;
        int reports;  // the hub leaves after this many reports of the update
    };
    const Case cases[] = {
        {"after the start", 1},
        {"after the boot entry", 2},
        {"after the erase", 3},
        {"after the first block", 4},
        {"halfway through the blocks", 3 + kBlocks / 2},
        {"after the last block", 3 + kBlocks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompts;
        GuiThreadClock clock;
        sim::ScopedDeviceClock installed(clock);
        transport->unplugAfter(hubPath(), c.reports);

        updateCardPedal(prompts, path);

        EXPECT_EQ(lastMessage(prompts), kHubUpdateErrorText);
        EXPECT_FALSE(prompts.progressWindow(0).open);
        // Up to the hub's last report the update paused as always; from
        // there it waits out at most a second of pauses instead of writing
        // on into a hub that is gone.
        Clock::duration before{};
        for (int k = 0; k + 1 < c.reports; ++k) {
            before += pauses[static_cast<std::size_t>(k)];
        }
        Clock::duration paused{};
        for (const Clock::duration pause : clock.sleeps()) {
            paused += pause;
        }
        EXPECT_GE(paused, before);
        EXPECT_LE(paused - before, Clock::duration(1s));
        replug();
    }
}

// ---- A hub that stops at any report ----

// Where the hub stops: every report around the start, boot entry and erase
// and around the finish and checksum, and a stride through the blocks (each
// run writes all 960 of them; every block index would cost minutes under the
// sanitizers and finds nothing the stride does not: the blocks are alike).
std::vector<int> stopPoints(int total) {
    constexpr int kEdge = 6;
    constexpr int kStride = 29;
    std::vector<int> points;
    for (int n = 0; n <= total; ++n) {
        if (n <= kEdge || n >= total - kEdge || n % kStride == 0) {
            points.push_back(n);
        }
    }
    return points;
}

TEST_F(FramePedalFirmware, NoUpdateSucceedsWhenTheHubStopsBeforeAnsweringTheChecksum) {
    // Its sum is 0: a checksum read that failed and counted as 0 would
    // "verify" it.
    const Bytes image = zeroSumImage(kProgramSize, 0x55);
    const wxString path = imageFile(kCardProduct, image);
    GuiThreadClock clock;
    sim::ScopedDeviceClock installed(clock);
    transport->setRecordLimit(0);
    const int total = static_cast<int>(wholeUpdate(true).size());
    {
        ScriptedPrompter prompts;
        const std::uint64_t first = transport->outputReportCount();
        updateCardPedal(prompts, path);
        ASSERT_EQ(lastMessage(prompts), kSuccessText);
        // The port table read after the result is not part of the update.
        ASSERT_EQ(static_cast<int>(transport->outputReportCount() - first), total + 1);
    }

    for (const Stop stop : {Stop::Hang, Stop::Unplug}) {
        int succeeded = 0;
        for (const int n : stopPoints(total)) {
            SCOPED_TRACE(std::string(stop == Stop::Hang ? "hangs" : "unplugged") + " after " + std::to_string(n));
            if (stop == Stop::Hang) {
                emulator->hangAfter(n);
            } else {
                transport->unplugAfter(hubPath(), n);
            }
            ScriptedPrompter prompts;
            updateCardPedal(prompts, path);
            const wxString result = lastMessage(prompts);
            if (result == kSuccessText) {
                ++succeeded;
                EXPECT_EQ(programArea(emulator->pedal(kCardPort)), image);
            } else {
                EXPECT_EQ(result, kHubUpdateErrorText);
            }
            EXPECT_FALSE(prompts.progressWindow(0).open);
            emulator->hangAfter(-1);
            if (stop == Stop::Unplug) {
                replug();
            } else {
                // A hub that missed a reply may be sent a request of its own
                // before the next one: one clean exchange here keeps it out
                // of the next update's count.
                ASSERT_TRUE(hub->updateSubDevices());
            }
        }
        // Only a hub that answered the checksum confirms the update; an
        // unplug after the checksum request takes its reply along.
        EXPECT_EQ(succeeded, stop == Stop::Hang ? 1 : 0);
    }
}

}  // namespace
}  // namespace orvel::test
