// "Create Device Backup" and "Load Device Backup" end to end on emulated
// devices, through the scripted prompt layer: the dialogs and texts in order,
// round trips into blank devices, files for other models, broken records,
// files that cannot be written or read, and a device that stops answering
// (or leaves) after every number of reports of either command.

#include "documents/DeviceBackupCommands.h"

#include "BackupTestSupport.h"
#include "device/models/TY164_USB.h"
#include "documents/DeviceBackupRestore.h"
#include "formats/DeviceBackupFile.h"
#include "sim/EmulatedDevice.h"
#include "sim/Family26xEmulator.h"
#include "sim/PresetRecords.h"
#include "sim/TY164Emulator.h"
#include "sim/TY230Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/FifoGuard.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/filefn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel {
namespace {

namespace fs = std::filesystem;
using sim::Family26xEmulator;
using sim::Report;
using sim::TY164Emulator;
using sim::TY24XEmulator;
using test::fileText;
using test::kProgressStyle;
using test::ScriptedPrompter;
using test::writeText;
using test::wx;
using Kind = ScriptedPrompter::Kind;

// Compared in full by the tests below. A load that wrote only part of its file closes under
// kStatusCaption too, so only the kLoaded text tells a complete load from a partial one; for a
// create the caption is enough.
constexpr const char* kLoaded = "Backup Loaded Successfully!";
constexpr const char* kStatusCaption = "Device Backup Status";
constexpr const char* kMismatch = "This Backup File does not match the selected device!";

// Answers as the emulator it wraps until it has received a set number of
// reports; from then on it neither answers nor changes: a device that hung.
class FallsSilent final : public sim::DeviceEmulator {
public:
    // The base takes its product id, name and report length from `inner` before the pointer is
    // moved into m_inner. Bases are initialised before members, so the moved-from pointer is not
    // read.
    explicit FallsSilent(std::shared_ptr<sim::DeviceEmulator> inner)
        : DeviceEmulator(inner->productId(), inner->productString(), inner->inputReportLength()),
          m_inner(std::move(inner)) {}

    // -1: never.
    void silenceAfter(int reports) { m_left = reports; }
    // Counts the budget down per report received. After silenceAfter(2) the first two reports
    // reach the wrapped emulator (2 to 1, 1 to 0) and the third gets no answer, as does every
    // later one until the budget is set again.
    std::vector<Report> handleOutputReport(const Report& report) override {
        int left = m_left.load();
        // Tested before the wrapped emulator sees the report: its memory stays exactly as the last
        // answered report left it, which is what the sweeps compare afterwards.
        if (left == 0) {
            return {};
        }
        // A negative budget is left alone, so -1 stays -1 however many reports arrive.
        if (left > 0) {
            m_left = left - 1;
        }
        return m_inner->handleOutputReport(report);
    }

private:
    std::shared_ptr<sim::DeviceEmulator> m_inner;
    // Set from the test's thread, while the commands send their reports from another one, hence
    // atomic. It starts at -1 so that a wrapper nobody has armed behaves as the emulator it holds.
    std::atomic<int> m_left{-1};
};

using Bed = sim::EmulatedDevice<wxtyUsbDevice, sim::DeviceEmulator>;

// Test bytes that depend on seed and position: seed 1 gives 30, 35, 40 and so on, wrapping at 256.
// Two seeds less than 256 apart differ at every position, because 29 is odd, so data restored to
// the wrong place or from the wrong record shows up in a comparison.
std::vector<std::uint8_t> pattern(std::size_t length, int seed) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(seed * 29 + i * 5 + 1);
    }
    return bytes;
}

// A flash block as the devices store one: id, length and sum, then the data.
std::vector<std::uint8_t> flashBlock(std::uint16_t id, const std::vector<std::uint8_t>& data) {
    // The header is 32 bytes and the data follows it. The id goes in high byte first, length and
    // sum low byte first: id 0xAA87 with 37 data bytes starts AA 87 25 00. Bytes 6 to 31 stay
    // zero, which makes the block one without a name.
    std::vector<std::uint8_t> block(32, 0);
    const int sum = byteSum16(data);
    block[0] = static_cast<std::uint8_t>(id >> 8);
    block[1] = static_cast<std::uint8_t>(id);
    block[2] = static_cast<std::uint8_t>(data.size());
    block[3] = static_cast<std::uint8_t>(data.size() >> 8);
    block[4] = static_cast<std::uint8_t>(sum);
    block[5] = static_cast<std::uint8_t>(sum >> 8);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

// Puts the bytes straight into the emulator's flash at a byte address, without a device object or
// a report, so test contents add nothing to the report counts and records.
void store(sim::FlashDeviceEmulator& emulator, int address, const std::vector<std::uint8_t>& bytes) {
    emulator.flash().load(static_cast<std::size_t>(address), bytes);
}

// A 24X pedal of model 240 with its EEPROM, its three presets and three
// selector positions filled.
std::shared_ptr<TY24XEmulator> filled240() {
    // The lengths (40 to 42 and 30 to 32) and the seeds differ from record to record, so two
    // exchanged records cannot compare equal. Selector positions lie at 0x3C000, 0x3D000 and
    // 0x3E000, presets at 0x3F000, 0x40000 and 0x41000: six sectors in a row, which memoryOf()
    // reads in one piece.
    auto pedal = std::make_shared<TY24XEmulator>(240);
    pedal->loadEeprom(0, pattern(256, 1));
    for (int n = 0; n < 3; ++n) {
        store(*pedal, 0x3F000 + n * 4096, sim::presetRecord(pattern(40 + n, 10 + n), "User " + std::to_string(n)));
        store(*pedal, 0x3C000 + n * 4096, sim::presetRecord(pattern(30 + n, 20 + n), "Position " + std::to_string(n)));
    }
    return pedal;
}

// The settings are made as long as the emulator says this product's are, so a caller picks only
// the product and a seed and cannot store a block of the wrong size.
TY164Emulator::Pedal scenePedal(int productId, std::uint8_t channel, std::uint8_t engaged, int seed) {
    TY164Emulator::Pedal pedal;
    pedal.productId = productId;
    pedal.midiChannel = channel;
    pedal.engaged = engaged;
    pedal.settings = pattern(static_cast<std::size_t>(TY164Emulator::settingsSize(productId)), seed);
    return pedal;
}

// Settings other than a blank hub's, so a restore that leaves them shows.
const TY164Emulator::Globals kFilledHubSettings{.midiChannel = 4,
                                                .omni = 1,
                                                .midiOutMode = 1,
                                                .motionXController = 30,
                                                .motionYController = 31,
                                                .expressionController = 7,
                                                .autoSceneSave = 1};

// The seven settings a hub backup carries.
std::vector<int> backedUpSettings(const TY164Emulator& hub) {
    // A member added to Globals is not compared until it is listed here. calibrationMax is left
    // out on purpose: the hub round trip checks separately that a restored hub has kept its own.
    const TY164Emulator::Globals held = hub.globals();
    return {
        held.midiChannel,          held.omni,         held.midiOutMode, held.motionXController, held.motionYController,
        held.expressionController, held.autoSceneSave};
}

// The scenes are spread out with empty locations between them, and one holds two pedals. That lets
// a comparison over all locations notice a scene that has moved, a pedal that was dropped and a
// location filled by mistake.
std::shared_ptr<TY164Emulator> hubWithScenes() {
    auto hub = std::make_shared<TY164Emulator>();
    hub->setGlobals(kFilledHubSettings);
    const TY164Emulator::Pedal pedal = scenePedal(250, 1, 1, 4);
    const TY164Emulator::Pedal other = scenePedal(262, 3, 0, 5);
    hub->storeScene(0, "Clean", {pedal});
    hub->storeScene(7, "Lead", {pedal, other});
    hub->storeScene(127, "Ambient", {other});
    return hub;
}

// Gives each test a folder of its own and runs the commands against scripted answers. The answers
// have to be queued before a command is called, because its dialogs come up while the call is
// still running.
class DeviceBackupCommands : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time apart, and the test name keeps the
    // tests of one run apart.
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("orvel-backup-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder of the same name can be left from an earlier process that had this id; its
        // files would falsify tests that expect a path not to exist.
        fs::remove_all(m_folder);
        // The name of a parameterised test contains a slash, as in "SomeTest/Hub", so the path can
        // be two levels deep below the temporary folder. Creating a single level would fail there.
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        // Clean-up takes the error-code overloads so that a failure here does not throw out of
        // TearDown. The owner's rights are added back first, as a folder without write permission
        // could not be emptied.
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    // Only joins the names; nothing is created, so a test can also name a file that must not
    // exist.
    fs::path file(const std::string& name) const { return m_folder / name; }

    // Creates a backup of the device at `path`, answering every message.
    static std::vector<ScriptedPrompter::Request> create(wxtyUsbDevice* device, const fs::path& path,
                                                         const DeviceHold& hold = {}) {
        // The prompter lives only for this call. The requests are returned by value so that the
        // caller can inspect them after it is gone.
        ScriptedPrompter prompts;
        prompts.answerSaveFile(wx(path));
        prompts.answerMessage(wxOK);
        createDeviceBackup(device, hold);
        return prompts.requests();
    }
    static std::vector<ScriptedPrompter::Request> load(wxtyUsbDevice* device, const fs::path& path,
                                                       bool* chosen = nullptr) {
        // `chosen` receives the command's result, which says whether the user got as far as
        // choosing a file, not whether it was loaded: a file that is refused or unreadable still
        // gives true.
        ScriptedPrompter prompts;
        prompts.answerOpenFile(wx(path));
        prompts.answerMessage(wxOK);
        const bool result = loadDeviceBackup(device, {});
        if (chosen != nullptr) {
            *chosen = result;
        }
        return prompts.requests();
    }
    // Returns a reference into the vector passed in. When that vector is the temporary returned by
    // create() or load(), the reference ends with the statement: reading one member there is fine,
    // but a result that is kept must be a copy.
    static const ScriptedPrompter::Request& lastMessage(const std::vector<ScriptedPrompter::Request>& requests) {
        // Static, so that a reference can still be returned when there was no message box.
        // ADD_FAILURE marks the test as failed without leaving it, and the caller goes on with an
        // empty request.
        static const ScriptedPrompter::Request none;
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->kind == Kind::Message) {
                return *it;
            }
        }
        ADD_FAILURE() << "no message box";
        return none;
    }

    fs::path m_folder;
};

// ---- Texts ----

TEST_F(DeviceBackupCommands, ShowTheirDialogsProgressAndMessagesInOrder) {
    // One prompter serves both commands, so their requests are numbered through: 0 to 2 belong to
    // the create, 3 to 5 to the load, and progress window 1 is the load's.
    Bed bed(filled240());
    wxtyUsbDevice& device = bed.device();
    device.queryDeviceInfo();
    // Read after the query and kept as a copy, because the expected progress texts below are built
    // from it.
    const wxString name = device.m_name.load();
    const fs::path path = file("pedal.ksbf");

    ScriptedPrompter prompts;
    prompts.answerSaveFile(wx(path));
    prompts.answerMessage(wxOK);
    createDeviceBackup(&device, {});
    prompts.answerOpenFile(wx(path));
    prompts.answerMessage(wxOK);
    // The preset list is read again after the window closed and before the
    // closing message, so the user sees the restored list when told.
    std::optional<std::size_t> requestsAtRefresh;
    // Starts at the value the check below rejects. If the callback were not called at all, this
    // flag and the empty optional would both fail the test.
    bool windowOpenAtRefresh = true;
    EXPECT_TRUE(loadDeviceBackup(&device, {}, [&] {
        requestsAtRefresh = prompts.requests().size();
        windowOpenAtRefresh = prompts.progressWindow(1).open;
    }));
    // Five requests are the three of the create plus the load's file dialog and progress window.
    // The sixth, the closing message, must not have been shown yet.
    EXPECT_EQ(requestsAtRefresh, 5u);
    EXPECT_FALSE(windowOpenAtRefresh);

    struct Expected {
        Kind kind;
        wxString message;
        wxString caption;
    };
    const Expected expected[] = {
        {Kind::SaveFile, "Create Device Backup File", ""},
        {Kind::Progress, "Creating Device Backup", "Creating Backup File for " + name + "..."},
        {Kind::Message, "Backup File pedal.ksbf created successfully!", kStatusCaption},
        {Kind::OpenFile, "Select a Device Backup File", ""},
        {Kind::Progress, "Load Device Backup", "Loading Backup File for " + name + "..."},
        {Kind::Message, kLoaded, kStatusCaption},
    };
    const auto& requests = prompts.requests();
    // Asserted rather than expected: the loop and the fixed indices below would read past the end
    // of the shorter list.
    ASSERT_EQ(requests.size(), std::size(expected));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].kind, expected[i].kind);
        EXPECT_EQ(requests[i].message, expected[i].message);
        EXPECT_EQ(requests[i].caption, expected[i].caption);
    }
    // Requests 0 and 3 are the file dialogs. Both start in the working directory with no file name
    // suggested; only the save dialog is checked for the overwrite question.
    for (const std::size_t dialog : {0u, 3u}) {
        EXPECT_EQ(requests[dialog].folder, wxGetCwd() + "/");
        EXPECT_EQ(requests[dialog].value, "");
        EXPECT_EQ(requests[dialog].wildcard, "Kalo Series Backup Files (*.ksbf)|*.ksbf");
    }
    EXPECT_NE(requests[0].style & kFileOverwritePrompt, 0);
    for (const std::size_t message : {2u, 5u}) {
        // Masked, so that an icon or another style bit may be added without failing the check.
        EXPECT_EQ(requests[message].style & (wxOK | wxCENTRE), wxOK | wxCENTRE);
    }
    // Both windows are pulsed once and then once per record or location, with
    // their texts unchanged, and closed before the closing message.
    ASSERT_EQ(prompts.progressWindowCount(), 2u);
    // The exact number of steps is left open because it depends on the records; more than three
    // shows that the window keeps moving. A step of -1 with an empty text is a pulse that leaves
    // the shown text alone.
    for (std::size_t n = 0; n < 2; ++n) {
        const ScriptedPrompter::ProgressWindow& window = prompts.progressWindow(n);
        EXPECT_EQ(requests[window.request].maximum, 100);
        EXPECT_EQ(requests[window.request].style, kProgressStyle);
        EXPECT_GT(window.steps.size(), 3u);
        for (const ScriptedPrompter::ProgressStep& step : window.steps) {
            EXPECT_EQ(step, (ScriptedPrompter::ProgressStep{-1, ""}));
        }
        EXPECT_FALSE(window.open);
    }
}

// The preset list is read again after a load only when the device may hold
// something else now; a file that changed nothing leaves the list as it is.
TEST_F(DeviceBackupCommands, ALoadListsTheDeviceAgainOnlyWhenItWroteToIt) {
    // The smallest text accepted as a backup for the 240. Each preset appended to it has four
    // bytes, written as eight digits. The pedal has places 0 to 2, so 1 and 2 can be written while
    // 200 has nowhere to go.
    const std::string info = "START_DATA\r\nBACKUP_INFO;\r\nPRODUCT_ID=240;\r\nEND_DATA\r\n";
    const auto preset = [](int location) {
        return "START_DATA\r\nUSER_PRESET;\r\nLOCATION=" + std::to_string(location) +
               ";\r\nSIZE=4;\r\nNAME=NONAME;\r\n01020304;\r\nEND_DATA\r\n";
    };
    struct Case {
        const char* name;
        std::optional<std::string> text;  // nothing: no such file
        const char* message;              // the closing message begins so
        bool listed;
    };
    const Case cases[] = {
        {"a file that cannot be read", std::nullopt, "The file", false},
        {"no backup information", preset(0), "This file is not a Device Backup File", false},
        {"another model's file", "START_DATA\r\nBACKUP_INFO;\r\nPRODUCT_ID=250;\r\nEND_DATA\r\n" + preset(0), kMismatch,
         false},
        {"only a record the device has no place for", info + preset(200), "The Backup File was loaded only in part",
         false},
        {"a record written", info + preset(1), kLoaded, true},
        {"a record written beside one left out", info + preset(200) + preset(2),
         "The Backup File was loaded only in part", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file("listed.ksbf");
        // All cases use the same file name. Without this the case with no text would depend on
        // coming first in the table.
        fs::remove(path);
        if (c.text) {
            writeText(path, *c.text);
        }
        // A newly filled pedal for each case, so what one case wrote cannot affect the next.
        Bed bed(filled240());
        bed.device().queryDeviceInfo();
        ScriptedPrompter prompts;
        prompts.answerOpenFile(wx(path));
        prompts.answerMessage(wxOK);
        // A list rather than a flag, so that a second call of the callback would be noticed as
        // well.
        std::vector<std::size_t> requestsAtRefresh;
        // True in every case, even for a missing file: the result speaks of the choice in the
        // dialog, and the callback tells whether the device was written to.
        EXPECT_TRUE(
            loadDeviceBackup(&bed.device(), {}, [&] { requestsAtRefresh.push_back(prompts.requests().size()); }));
        const ScriptedPrompter::Request& message = lastMessage(prompts.requests());
        EXPECT_TRUE(message.message.StartsWith(c.message)) << message.message;
        // With three requests (file dialog, progress window, message) the callback must have seen
        // exactly two.
        if (c.listed) {
            // Once, after the progress window and before the closing message.
            EXPECT_EQ(requestsAtRefresh, std::vector<std::size_t>{prompts.requests().size() - 1});
        } else {
            EXPECT_TRUE(requestsAtRefresh.empty());
        }
    }
}

// Only message answers are queued, as neither command may get as far as a file dialog. Exactly two
// requests in the end prove that each stopped at its first message.
TEST_F(DeviceBackupCommands, ADeviceWithoutBackupsGetsTheNotAvailableTexts) {
    struct Case {
        const char* name;
        std::shared_ptr<sim::DeviceEmulator> emulator;
        bool bootMode;
    };
    const Case cases[] = {
        {"a 250 in its boot loader", std::make_shared<TY24XEmulator>(250), true},
        {"the model 230", std::make_shared<sim::TY230Emulator>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bed bed(c.emulator);
        wxtyUsbDevice& device = bed.device();
        device.queryDeviceInfo();
        // Set on the device object after the query, so the query cannot overwrite it. The emulator
        // itself knows nothing of this and would go on answering, which makes the check for no
        // sent reports meaningful.
        device.m_inBootMode = c.bootMode;
        const wxString name = device.m_name.load();
        // Drops the reports of the query, so that bed.sent() below shows only what the two
        // commands sent.
        bed.transport().clearRecord();

        ScriptedPrompter prompts;
        prompts.answerMessage(wxOK);
        prompts.answerMessage(wxOK);
        createDeviceBackup(&device, {});
        EXPECT_FALSE(loadDeviceBackup(&device, {}));

        ASSERT_EQ(prompts.requests().size(), 2u);
        EXPECT_EQ(prompts.requests()[0].message,
                  "The Create Backup feature is not currently available for the " + name);
        EXPECT_EQ(prompts.requests()[0].caption, "Create Backup - Not Available");
        EXPECT_EQ(prompts.requests()[1].message, "The Load Backup feature is not currently available for the " + name);
        EXPECT_EQ(prompts.requests()[1].caption, "Load Backup - Not Available");
        EXPECT_TRUE(bed.sent().empty());
    }
}

// A null device is a normal state for both commands: it means nothing is selected. Each answers
// with one message, and the load returns false because no file was chosen.
TEST_F(DeviceBackupCommands, WithoutADeviceOnlyAskForOne) {
    ScriptedPrompter prompts;
    prompts.answerMessage(wxOK);
    prompts.answerMessage(wxOK);
    createDeviceBackup(nullptr, {});
    EXPECT_FALSE(loadDeviceBackup(nullptr, {}));
    ASSERT_EQ(prompts.requests().size(), 2u);
    EXPECT_EQ(prompts.requests()[0].message,
              "Please select a device in the Connections Window to create a "
              "Device Backup.");
    EXPECT_EQ(prompts.requests()[0].caption, "Create Device Backup");
    EXPECT_EQ(prompts.requests()[1].message,
              "Please select a device in the Connections Window to load a Device "
              "Backup.");
    EXPECT_EQ(prompts.requests()[1].caption, "Load Device Backup");
}

// Wraps the hold in a probe that notes how many waiting dialogs had been shown when it was taken
// and when it was released. Equal numbers in a pair mean that no dialog kept the user waiting
// while the device was held.
TEST_F(DeviceBackupCommands, HoldTheDeviceOnlyWhileTalkingToIt) {
    Bed bed(filled240());
    wxtyUsbDevice& device = bed.device();
    device.queryDeviceInfo();
    const fs::path path = file("held.ksbf");
    ScriptedPrompter prompts;
    // How many dialogs that wait for the user (all but the progress windows,
    // which open once the command's worker runs) had been shown when the
    // hold was taken and when it was given back: none may come in between.
    const auto waited = [&prompts] {
        const auto& requests = prompts.requests();
        return static_cast<std::size_t>(std::count_if(
            requests.begin(), requests.end(), [](const auto& request) { return request.kind != Kind::Progress; }));
    };
    std::vector<std::pair<std::size_t, std::size_t>> holds;
    // The returned pointer is null but has a deleter, and a shared_ptr made this way still runs
    // its deleter when the last copy goes. That is the moment of release. `taken` is captured by
    // value because the local is gone by then.
    const DeviceHold hold = [&]() -> std::shared_ptr<void> {
        const std::size_t taken = waited();
        return {nullptr, [&holds, &waited, taken](void*) { holds.emplace_back(taken, waited()); }};
    };
    prompts.answerSaveFile(wx(path));
    prompts.answerMessage(wxOK);
    createDeviceBackup(&device, hold);
    prompts.answerOpenFile(wx(path));
    prompts.answerMessage(wxOK);
    EXPECT_TRUE(loadDeviceBackup(&device, hold));

    // Three requests per command. The count follows as dialog 1 (save), hold {1, 1}, message 2,
    // dialog 3 (open), hold {3, 3}, message 4, which is where the expected pairs come from.
    ASSERT_EQ(prompts.requests().size(), 6u);
    EXPECT_EQ(lastMessage(prompts.requests()).message, kLoaded);
    // Taken after each command's file dialog, given back before its closing message.
    EXPECT_EQ(holds, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}, {3, 3}}));
}

// ---- Round trips and other models ----

TEST_F(DeviceBackupCommands, ABackupLoadedIntoABlankDeviceReproducesItsMemory) {
    // Fills each area a backup of this model carries, and the preset area only in places, so that
    // empty locations have to survive the round trip as well. Presets 0 and 127 are the first and
    // last of the 128.
    auto source = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora);
    source->loadMidiMap(0x6000, pattern(128, 1));
    store(*source, 0x8000, flashBlock(0xAA87, pattern(37, 2)));
    for (int n : {0, 1, 64, 127}) {
        store(*source, 0x80000 + n * 4096, sim::presetRecord(pattern(55, n), "Preset " + std::to_string(n)));
    }
    store(*source, 0x80000 + 5 * 4096, flashBlock(0xEE37, pattern(55, 5)));  // without a name
    // The seeds start at 100 here; the block lengths equal those of the presets, so the contents
    // and names are what tells a selector position from a preset.
    for (int n = 0; n < 12; ++n) {
        store(*source, 0x3F000 + n * 4096, sim::presetRecord(pattern(55, 100 + n), "Engine " + std::to_string(n)));
    }
    const fs::path path = file("velmora.vmbf");
    {
        // The bed is gone before the blank device is plugged in, so the file is the only way for
        // data to get across. The emulator itself stays alive through `source` for the comparison.
        Bed bed(source);
        bed.device().queryDeviceInfo();
        EXPECT_EQ(lastMessage(create(&bed.device(), path)).message, "Backup File velmora.vmbf created successfully!");
    }
    auto blank = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora);
    Bed bed(blank);
    bed.device().queryDeviceInfo();
    EXPECT_EQ(lastMessage(load(&bed.device(), path)).message, kLoaded);

    struct Area {
        const char* name;
        std::size_t address;
        std::size_t bytes;
    };
    // Whole areas are compared, sector ends and unused locations included, so a stray write
    // between the records fails the test just as a missing record does.
    for (const Area& area :
         {Area{"MIDI map", 0x6000, 4096}, Area{"globals", 0x8000, 4096}, Area{"selector positions", 0x3F000, 12 * 4096},
          Area{"user presets", 0x80000, 128 * 4096}}) {
        SCOPED_TRACE(area.name);
        EXPECT_EQ(blank->flash().read(area.address, area.bytes), source->flash().read(area.address, area.bytes));
    }
    // Equal contents alone would not reveal a write into flash that had not been erased first, so
    // the emulator's own count of them is checked too.
    EXPECT_EQ(blank->flash().writesOverUnerased(), 0);
}

TEST_F(DeviceBackupCommands, AHubBackupLoadedIntoABlankHubReproducesItsScenes) {
    auto source = hubWithScenes();
    const fs::path path = file("hub.ohbf");
    {
        Bed bed(source);
        bed.device().queryDeviceInfo();
        EXPECT_EQ(lastMessage(create(&bed.device(), path)).message, "Backup File hub.ohbf created successfully!");
    }
    auto blank = std::make_shared<TY164Emulator>();
    Bed bed(blank);
    bed.device().queryDeviceInfo();
    EXPECT_EQ(lastMessage(load(&bed.device(), path)).message, kLoaded);
    // Goes through all locations and not just the three that were filled: a location empty in the
    // source must be empty here. The assertion stops at the first difference instead of reporting
    // every location.
    for (int location = 0; location < TY164Emulator::kScenes; ++location) {
        SCOPED_TRACE(location);
        ASSERT_EQ(blank->sceneImage(location), source->sceneImage(location));
    }
    EXPECT_EQ(backedUpSettings(*blank), backedUpSettings(*source)) << "the hub's settings";
    EXPECT_EQ(blank->globals().calibrationMax, TY164Emulator::Globals{}.calibrationMax) << "its own calibration";
}

// A single file, and a copy of it under another extension, is loaded onto three models. Only the
// presets at locations 0 and 99 are filled, so the file leaves most of the locations empty.
TEST_F(DeviceBackupCommands, AFileIsRefusedByItsProductNumberAloneAndAppliedWholeOnItsOwnModel) {
    auto source = std::make_shared<TY24XEmulator>(250);
    store(*source, 0x80000, sim::presetRecord(pattern(50, 1), "First"));
    store(*source, 0x80000 + 99 * 4096, sim::presetRecord(pattern(70, 2), "Hundredth"));
    const fs::path made = file("skarvo.ksbf");
    {
        Bed bed(source);
        bed.device().queryDeviceInfo();
        create(&bed.device(), made);
    }
    // Without the file, the refusals below would be tested on a missing file and the copy would
    // throw.
    ASSERT_TRUE(fs::exists(made));
    const fs::path renamed = file("skarvo.zrbf");
    fs::copy_file(made, renamed);

    struct Case {
        const char* name;
        int model;
        fs::path file;
        bool applied;
    };
    const Case cases[] = {
        {"onto a 252", 252, made, false},
        // The extension plays no part: a 250 file named like a 270 file is
        // still refused by the number it carries.
        {"renamed onto a 270", 270, renamed, false},
        {"onto another 250", 250, made, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = std::make_shared<TY24XEmulator>(c.model);
        Bed bed(target);
        bed.device().queryDeviceInfo();
        // The query's reports are removed from the record, so in the refused cases an empty record
        // means that the load sent nothing.
        bed.transport().clearRecord();
        bool chosen = false;
        const auto requests = load(&bed.device(), c.file, &chosen);
        EXPECT_TRUE(chosen) << "the file counts as chosen";
        const ScriptedPrompter::Request& message = lastMessage(requests);
        if (c.applied) {
            EXPECT_EQ(message.message, kLoaded);
            // All 128 locations are compared, so the filled ones must have arrived and the others
            // must still match the source's empty ones.
            EXPECT_EQ(target->flash().read(0x80000, 128 * 4096), source->flash().read(0x80000, 128 * 4096));
        } else {
            EXPECT_EQ(message.message, kMismatch);
            EXPECT_EQ(message.caption, "Backup File Error");
            EXPECT_TRUE(bed.sent().empty()) << "nothing reaches the device";
        }
    }
}

// ---- Broken files ----

TEST_F(DeviceBackupCommands, InvalidRecordsAreSkippedAndNamedWhileTheValidOnesAreWritten) {
    // The 40 bytes of pattern(40, 3) as 80 upper-case digits, beginning 58 5D 62. The check
    // further down builds the same pattern again, so the two calls must keep the same length and
    // seed.
    const std::string data40 = [] {
        std::string digits;
        for (std::uint8_t byte : pattern(40, 3)) digits += wxString::Format("%02X", byte).ToStdString();
        return digits;
    }();
    const std::string blank32(64, '2');  // 32 blanks: the name bytes of an all-blank name
    // Records by their 1-based position in the file; BACKUP_INFO is the first.
    const std::string text =
        "START_DATA\r\nBACKUP_INFO;\r\nPRODUCT_ID=240;\r\nEND_DATA\r\n"
        // 2: valid
        "START_DATA\r\nUSER_PRESET;\r\nLOCATION=1;\r\nSIZE=40;\r\nNAME=;\r\n" +
        data40 + blank32 +
        ";\r\nEND_DATA\r\n"
        // 3: negative location
        "START_DATA\r\nUSER_PRESET;\r\nLOCATION=-1;\r\nSIZE=40;\r\nNAME=NONAME;"
        "\r\n" +
        data40 +
        ";\r\nEND_DATA\r\n"
        // 4: beyond the three locations
        "START_DATA\r\nUSER_PRESET;\r\nLOCATION=3;\r\nSIZE=40;\r\nNAME=NONAME;"
        "\r\n" +
        data40 +
        ";\r\nEND_DATA\r\n"
        // 5: a size that leaves the location
        "START_DATA\r\nUSER_PRESET_SELECTOR;\r\nLOCATION=0;\r\nSIZE=5000;"
        "\r\nNAME=NONAME;\r\n" +
        data40 +
        ";\r\nEND_DATA\r\n"
        // 6: a MIDI map for a pedal that keeps its map in EEPROM
        "START_DATA\r\nUSER_MIDI_CC_MAP;\r\nSIZE=40;\r\n" +
        data40 + std::string(48, '0') +
        ";\r\nEND_DATA\r\n"
        // 7: a pair that is no hexadecimal number
        "START_DATA\r\nUSER_PRESET;\r\nLOCATION=0;\r\nSIZE=40;\r\nNAME=NONAME;"
        "\r\nZZ" +
        data40.substr(2) +
        ";\r\nEND_DATA\r\n"
        // 8: too few digits
        "START_DATA\r\nUSER_PRESET;\r\nLOCATION=2;\r\nSIZE=40;\r\nNAME=NONAME;"
        "\r\n" +
        data40.substr(4) +
        ";\r\nEND_DATA\r\n"
        // 9: valid
        "START_DATA\r\nUSER_PRESET_SELECTOR;\r\nLOCATION=2;\r\nSIZE=40;\r\nNAME="
        "Wide;\r\n" +
        data40 + std::string("57696465") + std::string(56, '0') + ";\r\nEND_DATA\r\n";
    const fs::path path = file("broken.ksbf");
    writeText(path, text);

    // A blank pedal, so a location that an invalid record wrongly wrote to is told by its bytes no
    // longer being 0xFF.
    auto pedal = std::make_shared<TY24XEmulator>(240);
    Bed bed(pedal);
    bed.device().queryDeviceInfo();
    // A copy, because the vector that load() returned no longer exists after this line.
    const ScriptedPrompter::Request message = lastMessage(load(&bed.device(), path));

    EXPECT_EQ(message.caption, kStatusCaption);
    EXPECT_NE(message.style & wxICON_WARNING, 0);
    // The opening bracket is part of the text searched for, so that the number has to match as a
    // whole: "Record 1 (" is not found in "Record 12 (".
    for (int ordinal : {3, 4, 5, 6, 7, 8}) {
        EXPECT_TRUE(message.message.Contains(wxString::Format("Record %d (", ordinal))) << ordinal << message.message;
    }
    // Record 1 is the BACKUP_INFO record. It counts in the numbering but is not restored to any
    // location, so it must not be named either.
    for (int ordinal : {1, 2, 9}) {
        EXPECT_FALSE(message.message.Contains(wxString::Format("Record %d (", ordinal))) << ordinal << message.message;
    }
    // The valid records went in; the invalid ones left their locations alone.
    const std::vector<std::uint8_t> expected = pattern(40, 3);
    // Location 1 is the second sector of the presets, 0x40000. What is read is the 32-byte header
    // and the 40 data bytes; the header is left out of the comparison.
    const std::vector<std::uint8_t> preset = pedal->flash().read(0x3F000 + 4096, 32 + 40);
    EXPECT_EQ(std::vector<std::uint8_t>(preset.begin() + 32, preset.end()), expected);
    // Bytes 0 to 5 of the header are id, length and sum, as in flashBlock(); byte 6 is the first
    // one after them.
    EXPECT_EQ(preset[6], 0) << "an all-blank name restores unnamed";
    // Selector location 2 is at 0x3E000. The name is stored behind the data, so with a 32-byte
    // header and 40 data bytes it begins at offset 72.
    const std::vector<std::uint8_t> selector = pedal->flash().read(0x3C000 + 2 * 4096, 32 + 40 + 4);
    EXPECT_EQ(std::vector<std::uint8_t>(selector.begin() + 32, selector.begin() + 72), expected);
    EXPECT_EQ(std::string(selector.begin() + 72, selector.end()), "Wide");
    // The places the invalid records 7, 8 and 5 pointed at: preset locations 0 and 2 and selector
    // location 0. A header still full of 0xFF means that no block was written there.
    for (int address : {0x3F000, 0x3F000 + 2 * 4096, 0x3C000}) {
        EXPECT_EQ(pedal->flash().read(static_cast<std::size_t>(address), 32), std::vector<std::uint8_t>(32, 0xFF))
            << std::hex << address;
    }
}

// Each case makes something at the path that is no usable backup, or leaves the path empty. The
// outcome must be the same in all of them: an error message, the file counted as chosen and not
// one report sent.
TEST_F(DeviceBackupCommands, AFileThatIsNoBackupIsRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* contains;
    };
    const Case cases[] = {
        {"no BACKUP_INFO record",
         [](const fs::path& p) {
             // The record itself is complete, with 256 bytes as 512 digits; only the information
             // record that should come first is missing.
             writeText(p, "START_DATA\r\nUSER_EEPROM;\r\nSIZE=256;\r\n" + std::string(512, '0') + ";\r\nEND_DATA\r\n");
         },
         "Nothing was loaded"},
        {"larger than any backup",
         [](const fs::path& p) {
             // A valid information record followed by the full limit in blanks, so the file
             // exceeds the limit by just the length of that record and its size is the only reason
             // to refuse it.
             writeText(p, "START_DATA\r\nBACKUP_INFO;\r\nPRODUCT_ID=240;\r\nEND_DATA\r\n" +
                              std::string(kMaxBackupFileBytes, ' '));
         },
         "larger than 4 MiB"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "could not be read"},
        {"gone", [](const fs::path&) {}, "could not be read"},
        {"a FIFO", nullptr, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file(std::string(c.name) + ".ksbf");
        // Lives until the end of the case, so the FIFO is there during the load and the guard can
        // be asked about it afterwards.
        std::optional<orvel::test::FifoGuard> fifo;
        // A null pointer in the table gives an empty std::function, which tests false here; that
        // is how the FIFO case is told apart from the others.
        if (c.make) {
            c.make(path);
        } else {
            fifo.emplace(path);
        }
        Bed bed(std::make_shared<TY24XEmulator>(240));
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
        bool chosen = false;
        const ScriptedPrompter::Request message = lastMessage(load(&bed.device(), path, &chosen));
        // Asked as soon as the load has returned. A regular file can be opened to see what it is,
        // but opening a FIFO for reading can block until a writer comes, so the load must
        // recognise it without opening it.
        if (fifo) {
            EXPECT_FALSE(fifo->end()) << "the load opened the FIFO and waited for a writer";
        }
        EXPECT_TRUE(chosen);
        EXPECT_EQ(message.caption, "Backup File Error");
        EXPECT_TRUE(message.message.Contains(c.contains)) << message.message;
        EXPECT_TRUE(bed.sent().empty());
    }
}

TEST_F(DeviceBackupCommands, AFileThatCannotBeWrittenIsReportedAndAnOlderOneStays) {
    Bed bed(filled240());
    bed.device().queryDeviceInfo();
    struct Case {
        const char* name;
        fs::path path;
        bool readOnlyFolder;
    };
    // Made outside the table because both cases pass through the calls that change and restore its
    // permissions.
    const fs::path locked = file("locked");
    fs::create_directory(locked);
    const Case cases[] = {
        {"a read-only folder", locked / "old.ksbf", true},
        {"a folder that does not exist", file("missing") / "new.ksbf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.readOnlyFolder) {
            if (::geteuid() == 0) {
                continue;  // the superuser writes into read-only folders
            }
            // Has to come before the permissions change, since no file can be created in the
            // folder afterwards.
            writeText(c.path, "an older backup");
            // Without write permission on the folder no entry can be added, renamed or removed.
            // The old file itself can still be opened for writing, so a create that wrote straight
            // into it would destroy it, and the content check below would show that.
            fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
        }
        const auto requests = create(&bed.device(), c.path);
        // Restored before any check, so that the folder can be listed here and removed in TearDown
        // whatever the checks say.
        fs::permissions(locked, fs::perms::owner_all);
        const ScriptedPrompter::Request& message = lastMessage(requests);
        EXPECT_EQ(message.caption, "Device Backup Error");
        EXPECT_FALSE(message.message.empty());
        EXPECT_FALSE(message.message.Contains("successfully"));
        if (c.readOnlyFolder) {
            EXPECT_EQ(fileText(c.path), "an older backup");
            // One entry is the old backup itself; a second one would be something the failed
            // attempt had left.
            EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1)
                << "no temporary file is left behind";
        } else {
            // The missing folder must not be created for the user either, since the file would
            // then exist.
            EXPECT_FALSE(fs::exists(c.path));
        }
    }
}

// ---- A device that stops answering ----

// Which area of flash a parsed record owns: nothing of another record's.
struct Area {
    // `first` is included and `end` is not: a sector at 0x3F000 runs from 0x3F000 to 0x40000.
    std::size_t first;
    std::size_t end;
};

// Turns each record into the one 4096-byte sector it is restored to, using the addresses the
// device object holds. With presets from 0x3F000, a preset at location 2 owns 0x41000 up to
// 0x42000. Records of other kinds, such as the EEPROM or a hub's settings, add no area.
std::vector<Area> areasOf(const wxtyUsbDevice& device, const std::vector<BackupRecord>& records) {
    std::vector<Area> areas;
    for (const BackupRecord& record : records) {
        std::size_t address = 0;
        switch (record.kind) {
            case BackupRecordKind::Preset:
                address = static_cast<std::size_t>(device.m_userPresetAddress + record.location * 4096);
                break;
            case BackupRecordKind::Selector:
                address = static_cast<std::size_t>(device.m_selectorAddress + record.location * 4096);
                break;
            case BackupRecordKind::MidiMap:
                address = static_cast<std::size_t>(device.m_midiMapAddress);
                break;
            case BackupRecordKind::Globals:
                address = static_cast<std::size_t>(device.m_globalsAddress);
                break;
            default:
                // Goes on with the next record of the loop and so skips the push_back below; a
                // plain break would add a false area starting at address 0.
                continue;
        }
        areas.push_back({address, address + 4096});
    }
    return areas;
}

// Every flash erase (0x38) and write (0x35) among the reports lies inside
// one of the areas.
void expectWritesInside(const std::vector<Report>& reports, const std::vector<Area>& areas) {
    // The range has to lie within a single area. A write that runs from one record's sector into
    // the next fails even if both sectors belong to the file.
    const auto inside = [&areas](std::size_t first, std::size_t end) {
        for (const Area& area : areas) {
            if (first >= area.first && end <= area.end) {
                return true;
            }
        }
        return false;
    };
    for (const Report& report : reports) {
        if (report[0] == 0x38) {
            // An erase names a sector number, low byte first: 3F 00 is sector 63, that is 0x3F000
            // up to 0x40000.
            const std::size_t sector = report[1] | report[2] << 8;
            EXPECT_TRUE(inside(sector * 4096, sector * 4096 + 4096)) << "erase of sector " << sector;
        } else if (report[0] == 0x35) {
            // A write carries a byte address of three bytes, high byte first, and then its length:
            // 03 F0 20 10 is 16 bytes at 0x3F020. The byte order is the opposite of the erase's.
            const std::size_t address = static_cast<std::size_t>(report[1] << 16 | report[2] << 8 | report[3]);
            EXPECT_TRUE(inside(address, address + report[4])) << "write at " << std::hex << address;
        }
    }
}

// Holds functions instead of emulators because a load changes its target: each step of a sweep
// needs a new blank device. `filled` and `blank` must make the same model, or the file would be
// refused.
struct SweepDevice {
    const char* name;
    std::function<std::shared_ptr<sim::FlashDeviceEmulator>()> filled;
    std::function<std::shared_ptr<sim::FlashDeviceEmulator>()> blank;
    const char* fileName;
};

// GoogleTest finds this by name in the type's namespace and prints the device's name for the
// parameter instead of its raw bytes.
void PrintTo(const SweepDevice& device, std::ostream* os) { *os << device.name; }

// What a device holds that a backup carries, to compare two of them.
std::vector<std::uint8_t> memoryOf(sim::FlashDeviceEmulator& emulator) {
    // Each hub location adds a byte that says whether it holds a scene, followed by the scene's
    // image. Without that byte, an empty location followed by a scene would look the same as the
    // scene followed by an empty location.
    if (auto* hub = dynamic_cast<TY164Emulator*>(&emulator)) {
        std::vector<std::uint8_t> scenes;
        for (const int setting : backedUpSettings(*hub)) {
            scenes.push_back(static_cast<std::uint8_t>(setting));
        }
        for (int location = 0; location < TY164Emulator::kScenes; ++location) {
            const auto image = hub->sceneImage(location);
            scenes.push_back(image ? 1 : 0);
            if (image) {
                scenes.insert(scenes.end(), image->begin(), image->end());
            }
        }
        return scenes;
    }
    // The cast is to a reference, so an emulator that is neither a hub nor a 24X pedal throws
    // instead of being compared wrongly.
    auto& pedal = dynamic_cast<TY24XEmulator&>(emulator);
    const auto eeprom = pedal.eeprom();
    std::vector<std::uint8_t> bytes(eeprom.begin(), eeprom.end());
    // Six sectors from 0x3C000 take in the three selector positions and the three presets of the
    // 240. Another pedal model in the sweep would need its own range here.
    const auto presets = pedal.flash().read(0x3C000, 6 * 4096);
    bytes.insert(bytes.end(), presets.begin(), presets.end());
    return bytes;
}

// Whether the device holds a record's area as the device the backup was made
// of.
bool holdsRecord(sim::FlashDeviceEmulator& device, sim::FlashDeviceEmulator& source, const BackupRecord& record) {
    // Handled before the scenes because both belong to a hub, and this record stands for the
    // settings, not for a location.
    if (record.kind == BackupRecordKind::HubGlobals) {
        return backedUpSettings(dynamic_cast<TY164Emulator&>(device)) ==
               backedUpSettings(dynamic_cast<TY164Emulator&>(source));
    }
    if (auto* hub = dynamic_cast<TY164Emulator*>(&device)) {
        return hub->sceneImage(record.location) == dynamic_cast<TY164Emulator&>(source).sceneImage(record.location);
    }
    if (record.kind == BackupRecordKind::Eeprom) {
        return dynamic_cast<TY24XEmulator&>(device).eeprom() == dynamic_cast<TY24XEmulator&>(source).eeprom();
    }
    // What gets this far is a pedal's preset or selector record at the addresses of the 240. The
    // whole sector is compared, so a record that was erased but only partly written counts as not
    // held.
    const std::size_t first = record.kind == BackupRecordKind::Preset ? 0x3F000 : 0x3C000;
    const std::size_t address = first + static_cast<std::size_t>(record.location) * 4096;
    return device.flash().read(address, 4096) == source.flash().read(address, 4096);
}

// The two ways of losing a device: Silent keeps it plugged in but without answers, so the command
// has to run into its time-outs; Unplugged takes it away from the transport.
enum class BackupStop { Silent, Unplugged };

// Runs each command once undisturbed to count its reports, then again for every smaller number of
// reports, and stops the device at that point in both ways.
class BackupFaultSweep : public DeviceBackupCommands, public ::testing::WithParamInterface<SweepDevice> {
protected:
    // Plugs the emulator (wrapped) at the bed's path and identifies it
    // before the count of reports starts.
    wxtyUsbDevice& plug(Bed& bed, const std::shared_ptr<FallsSilent>& wrapper) {
        // The first plug passes an empty path and later ones reuse the path the bed already has,
        // so the fault settings and report records keyed by path go on applying. Callers must take
        // the returned device anew each time instead of keeping the earlier one.
        wxtyUsbDevice& device = bed.plug(wrapper, bed.plugged() ? bed.path() : std::string());
        device.queryDeviceInfo();
        bed.transport().clearRecord();
        return device;
    }
    // To be called after plug(), whose query also sends reports and would otherwise use up part of
    // the number.
    static void stopAfter(Bed& bed, FallsSilent& wrapper, BackupStop stop, int reports) {
        if (stop == BackupStop::Silent) {
            wrapper.silenceAfter(reports);
        } else {
            bed.transport().unplugAfter(bed.path(), reports);
        }
    }
};

TEST_P(BackupFaultSweep, CreateNeverReportsSuccessForAnIncompleteFileAndKeepsTheOlderOne) {
    const SweepDevice& param = GetParam();
    const fs::path path = file(param.fileName);
    Bed bed;
    auto wrapper = std::make_shared<FallsSilent>(param.filled());
    wxtyUsbDevice* device = &plug(bed, wrapper);
    const std::uint64_t before = bed.transport().outputReportCount();
    // The undisturbed run supplies both measures for the sweep: how many reports a create takes
    // and what the finished file contains.
    create(device, path);
    const int reports = static_cast<int>(bed.transport().outputReportCount() - before);
    const std::string complete = fileText(path);
    ASSERT_FALSE(complete.empty());

    for (const BackupStop stop : {BackupStop::Silent, BackupStop::Unplugged}) {
        // Runs up to and including the full number. With n equal to `reports` nothing is missing
        // for a silent device, and this is the only step at which success is accepted.
        for (int n = 0; n <= reports; ++n) {
            SCOPED_TRACE((stop == BackupStop::Silent ? "silent after " : "unplugged after ") + std::to_string(n));
            writeText(path, "an older backup");
            // The wrapper is used again from the step before and may still be silent; without this
            // the query inside plug() would get no answer.
            wrapper->silenceAfter(-1);
            device = &plug(bed, wrapper);
            stopAfter(bed, *wrapper, stop, n);
            const ScriptedPrompter::Request message = lastMessage(create(device, path));
            bed.transport().clearFaults(bed.path());
            // Either outcome must fit the file: success only with the complete text, an error only
            // with the older text untouched. A half-written file fails in both branches.
            if (message.caption == kStatusCaption) {
                ASSERT_EQ(n, reports) << "success before every report was answered";
                ASSERT_EQ(fileText(path), complete);
            } else {
                ASSERT_EQ(message.caption, "Device Backup Error");
                ASSERT_EQ(fileText(path), "an older backup");
            }
        }
    }
}

TEST_P(BackupFaultSweep, LoadReportsSuccessOnlyWhenEverythingWasWrittenAndNamesWhatFailed) {
    const SweepDevice& param = GetParam();
    const fs::path path = file(param.fileName);
    auto source = param.filled();
    {
        Bed made(source);
        made.device().queryDeviceInfo();
        create(&made.device(), path);
    }
    // Taken from the source emulator and not from the file, so a create that left something out
    // could not hide it from the comparison.
    const std::vector<std::uint8_t> wanted = memoryOf(*source);

    Bed bed;
    auto blank = param.blank();
    wxtyUsbDevice* device = &plug(bed, std::make_shared<FallsSilent>(blank));
    // Parses the same file apart from the command, to learn which records it carries, their
    // numbers and the areas they may touch. The outcome and the empty list of skipped records make
    // sure that a later failure is due to the device alone.
    const ParsedBackup parsed = parseDeviceBackup(backupFileText(fileText(path)), backupTargetOf(*device));
    ASSERT_EQ(parsed.outcome, ParsedBackup::Outcome::Ready);
    ASSERT_TRUE(parsed.skipped.empty());
    ASSERT_GE(parsed.records.size(), 3u);
    const std::vector<Area> areas = areasOf(*device, parsed.records);
    const std::uint64_t before = bed.transport().outputReportCount();
    // The undisturbed load has to succeed completely; otherwise the number of reports it yields
    // would be no upper end for the sweep.
    ASSERT_EQ(lastMessage(load(device, path)).message, kLoaded);
    const int reports = static_cast<int>(bed.transport().outputReportCount() - before);
    ASSERT_EQ(memoryOf(*blank), wanted);

    for (const BackupStop stop : {BackupStop::Silent, BackupStop::Unplugged}) {
        for (int n = 0; n <= reports; ++n) {
            SCOPED_TRACE((stop == BackupStop::Silent ? "silent after " : "unplugged after ") + std::to_string(n));
            // A new blank device for each step: records left by the step before would make a load
            // look more complete than it was.
            blank = param.blank();
            auto wrapper = std::make_shared<FallsSilent>(blank);
            device = &plug(bed, wrapper);
            stopAfter(bed, *wrapper, stop, n);
            const ScriptedPrompter::Request message = lastMessage(load(device, path));
            bed.transport().clearFaults(bed.path());
            // Checked whether the load succeeded or not: a load that is cut short must not have
            // touched flash outside its records. The areas from the first blank device still apply
            // because this one is the same model.
            expectWritesInside(bed.transport().outputReports(bed.path()), areas);

            if (message.message == kLoaded) {
                ASSERT_EQ(memoryOf(*blank), wanted) << "success with records missing";
                continue;
            }
            // A device that leaves right after the last report takes its
            // last answer with it.
            ASSERT_LT(n, stop == BackupStop::Silent ? reports : reports + 1);
            ASSERT_EQ(message.caption, kStatusCaption);
            // Every record the device does not hold as the file has it is named.
            for (const BackupRecord& record : parsed.records) {
                // Works in one direction only. A record that did arrive may be named all the same,
                // for instance when the answer confirming it was lost, but a missing one must not
                // go unmentioned.
                if (!holdsRecord(*blank, *source, record)) {
                    ASSERT_TRUE(message.message.Contains(wxString::Format("Record %d (", record.ordinal)))
                        << "record " << record.ordinal << " is missing but not named:\n"
                        << message.message;
                }
            }
        }
    }
}

// How long the device clock ran on after the device's last report: after an
// unplug, how long the command went on without it.
Clock::duration timeAfterLastReport(Bed& bed) {
    // Searches backwards for the last report sent to the device and passes over its answers.
    const std::vector<sim::RecordedReport> recorded = bed.transport().recorded();
    for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
        if (it->direction == sim::RecordedReport::Direction::Out) {
            return bed.clock().now() - it->time;
        }
    }
    // With nothing sent there is no point to measure from. The largest duration makes the checks
    // for at most one second fail instead of pass unnoticed.
    return Clock::duration::max();
}

TEST_P(BackupFaultSweep, BothCommandsTalkToTheDeviceOffTheGuiThreadAndAnUnplugEndsThemWithinASecond) {
    const SweepDevice& param = GetParam();
    const fs::path path = file(param.fileName);
    auto source = param.filled();
    Bed bed;
    wxtyUsbDevice* device = &plug(bed, std::make_shared<FallsSilent>(source));
    // The test's thread stands for the GUI thread: the one that made the transport.
    std::uint64_t fromGui = bed.transport().guiThreadReportCount();
    // Both counts are taken after plug(), so the query made from this thread is not put down to
    // the command.
    const std::uint64_t before = bed.transport().outputReportCount();
    EXPECT_EQ(lastMessage(create(device, path)).caption, kStatusCaption);
    const int createReports = static_cast<int>(bed.transport().outputReportCount() - before);
    // The total number rises during the command while the number sent from this thread may not, so
    // all of its reports came from another thread.
    EXPECT_EQ(bed.transport().guiThreadReportCount(), fromGui) << "a backup report left the GUI thread";
    const std::string complete = fileText(path);
    ASSERT_FALSE(complete.empty());

    auto blank = param.blank();
    device = &plug(bed, std::make_shared<FallsSilent>(blank));
    fromGui = bed.transport().guiThreadReportCount();
    const std::uint64_t loadStart = bed.transport().outputReportCount();
    EXPECT_EQ(lastMessage(load(device, path)).message, kLoaded);
    const int loadReports = static_cast<int>(bed.transport().outputReportCount() - loadStart);
    EXPECT_EQ(bed.transport().guiThreadReportCount(), fromGui) << "a restore report left the GUI thread";
    EXPECT_EQ(memoryOf(*blank), memoryOf(*source));

    // Unplugged halfway through, each command ends with its error text
    // instead of waiting out time-outs of a device that is gone.
    {
        SCOPED_TRACE("create, unplugged halfway");
        writeText(path, "an older backup");
        // The same source is used again: a create only reads, so the emulator still holds what it
        // was filled with.
        device = &plug(bed, std::make_shared<FallsSilent>(source));
        bed.transport().unplugAfter(bed.path(), createReports / 2);
        const ScriptedPrompter::Request message = lastMessage(create(device, path));
        EXPECT_EQ(message.caption, "Device Backup Error");
        EXPECT_TRUE(message.message.StartsWith("A backup could not be made for this device.")) << message.message;
        // Measured on the bed's clock, the one the reports are stamped with, so the check does not
        // depend on how fast the test machine is.
        EXPECT_LE(timeAfterLastReport(bed), Clock::duration(std::chrono::seconds(1)));
        EXPECT_EQ(fileText(path), "an older backup");
        bed.transport().clearFaults(bed.path());
    }
    // The block above has left "an older backup" in the file. The load would refuse that text and
    // never reach the device, so the complete backup is put back first.
    writeText(path, complete);
    {
        SCOPED_TRACE("load, unplugged halfway");
        device = &plug(bed, std::make_shared<FallsSilent>(param.blank()));
        bed.transport().unplugAfter(bed.path(), loadReports / 2);
        const ScriptedPrompter::Request message = lastMessage(load(device, path));
        // The caption is the one a complete load has as well; the text checked next is what shows
        // that the load was partial.
        EXPECT_EQ(message.caption, kStatusCaption);
        EXPECT_TRUE(message.message.StartsWith("The Backup File was loaded only in part.")) << message.message;
        EXPECT_LE(timeAfterLastReport(bed), Clock::duration(std::chrono::seconds(1)));
        bed.transport().clearFaults(bed.path());
    }
}

// Runs each sweep for a pedal, with EEPROM and flash records, and for a hub, with settings and
// scenes. The last argument turns the device's name into part of the test name, so names must be
// unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Devices, BackupFaultSweep,
    ::testing::Values(
        SweepDevice{"Pedal240", [] { return std::shared_ptr<sim::FlashDeviceEmulator>(filled240()); },
                    [] { return std::shared_ptr<sim::FlashDeviceEmulator>(std::make_shared<TY24XEmulator>(240)); },
                    "pedal.ksbf"},
        SweepDevice{"Hub", [] { return std::shared_ptr<sim::FlashDeviceEmulator>(hubWithScenes()); },
                    [] { return std::shared_ptr<sim::FlashDeviceEmulator>(std::make_shared<TY164Emulator>()); },
                    "hub.ohbf"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace orvel
