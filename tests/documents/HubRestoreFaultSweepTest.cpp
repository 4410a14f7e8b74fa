// "Load Device Backup" of a hub backup into a blank hub under a fault at every
// step: every answered request (the settings read before and after their
// write, each scene's read-back) and every output report gets each fault
// kind. The command either reports the whole backup loaded, and then the hub
// holds every scene and the file's settings with its own calibration, or it
// reports a partial load that names every scene and the settings the hub does
// not hold as the file has them. Afterwards the same load, clean, restores
// everything.

#include "documents/DeviceBackupCommands.h"

#include "BackupTestSupport.h"
#include "device/models/TY164_USB.h"
#include "sim/EmulatedHub.h"
#include "sim/FaultSweep.h"
#include "sim/TY164Emulator.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvel::hub_restore_sweep {
namespace {

using sim::SweepFault;
using sim::SweepPoint;
using sim::TY164Emulator;
using test::ScriptedPrompter;

constexpr const char* kLoaded = "Backup Loaded Successfully!";
constexpr const char* kStatusCaption = "Device Backup Status";
constexpr const char* kPartial = "The Backup File was loaded only in part.";
constexpr const char* kSettingsNotRestored = "The hub's settings could not be restored; its scenes were restored.";
constexpr const char* kSettingsAloneNotRestored = "The hub's settings could not be restored.";

// The backup's records in file order: the information record, the settings,
// then the scenes by location.
constexpr int kSettingsRecord = 2;
constexpr int kSceneLocations[] = {0, 7, 50, 127};

TY164Emulator::Pedal scenePedal(int productId, std::uint8_t channel, std::uint8_t engaged, int seed) {
    TY164Emulator::Pedal pedal;
    pedal.productId = productId;
    pedal.midiChannel = channel;
    pedal.engaged = engaged;
    pedal.settings.resize(static_cast<std::size_t>(TY164Emulator::settingsSize(productId)));
    for (std::size_t i = 0; i < pedal.settings.size(); ++i) {
        pedal.settings[i] = static_cast<std::uint8_t>(seed * 41 + i * 3);
    }
    return pedal;
}

// The hub the backup is made of: settings other than a blank hub's and four
// scenes, one of them named with blanks alone.
const TY164Emulator::Globals kSourceSettings{.midiChannel = 9,
                                             .omni = 1,
                                             .midiOutMode = 2,
                                             .motionXController = 20,
                                             .motionYController = 21,
                                             .expressionController = 12,
                                             .autoSceneSave = 1,
                                             .calibrationMin = 5,
                                             .calibrationMax = 1000};
std::shared_ptr<TY164Emulator> sourceHub() {
    auto hub = std::make_shared<TY164Emulator>();
    hub->setGlobals(kSourceSettings);
    const TY164Emulator::Pedal drive = scenePedal(250, 1, 1, 4);
    const TY164Emulator::Pedal spring = scenePedal(262, 3, 0, 5);
    const TY164Emulator::Pedal synth = scenePedal(270, 6, 1, 6);
    hub->storeScene(0, "Clean", {drive});
    hub->storeScene(7, "Lead", {drive, spring, synth});
    hub->storeScene(50, "   ", {spring});
    hub->storeScene(127, "Ambient", {synth, drive});
    return hub;
}

// A blank hub with a calibration of its own, which the restore keeps: the
// file has none.
constexpr std::uint16_t kBlankCalibrationMin = 7;
constexpr std::uint16_t kBlankCalibrationMax = 900;
std::shared_ptr<TY164Emulator> blankHub() {
    auto hub = std::make_shared<TY164Emulator>();
    TY164Emulator::Globals settings;
    settings.calibrationMin = kBlankCalibrationMin;
    settings.calibrationMax = kBlankCalibrationMax;
    hub->setGlobals(settings);
    return hub;
}

bool holdsSettings(const TY164Emulator& hub) {
    const TY164Emulator::Globals held = hub.globals();
    const TY164Emulator::Globals& want = kSourceSettings;
    return held.midiChannel == want.midiChannel && held.omni == want.omni && held.midiOutMode == want.midiOutMode &&
           held.motionXController == want.motionXController && held.motionYController == want.motionYController &&
           held.expressionController == want.expressionController && held.autoSceneSave == want.autoSceneSave &&
           held.calibrationMin == kBlankCalibrationMin && held.calibrationMax == kBlankCalibrationMax;
}

// The command as the user runs it, with the message box answered.
ScriptedPrompter::Request loadBackup(wxtyUsbDevice& hub, const std::filesystem::path& file) {
    ScriptedPrompter prompts;
    prompts.answerOpenFile(test::wx(file));
    prompts.answerMessage(wxOK);
    loadDeviceBackup(&hub, {});
    ScriptedPrompter::Request last;
    for (const ScriptedPrompter::Request& request : prompts.requests()) {
        if (request.kind == ScriptedPrompter::Kind::Message) {
            last = request;
        }
    }
    return last;
}

class HubRestoreFaultSweep : public ::testing::Test {
protected:
    void SetUp() override {
        const std::shared_ptr<TY164Emulator> made = sourceHub();
        sim::EmulatedHub maker;
        TY164_USB& hub = maker.plug(made);
        ASSERT_FALSE(hub.queryDeviceInfo().empty());
        ScriptedPrompter prompts;
        prompts.answerSaveFile(test::wx(file));
        prompts.answerMessage(wxOK);
        createDeviceBackup(&hub, {});
        ASSERT_EQ(prompts.requests().back().message, "Backup File hub.ohbf created successfully!");
        source = made;
    }

    // The blank hub, identified as the device list identifies what it opens.
    TY164_USB& plugBlank() {
        blank = blankHub();
        TY164_USB& hub = bed.plug(blank, bed.plugged() ? bed.path() : std::string());
        EXPECT_FALSE(hub.queryDeviceInfo().empty());
        return hub;
    }
    bool holdsScene(int location) const { return blank->sceneImage(location) == source->sceneImage(location); }
    bool holdsEverything() const {
        for (const int location : kSceneLocations) {
            if (!holdsScene(location)) {
                return false;
            }
        }
        for (int location = 0; location < TY164Emulator::kScenes; ++location) {
            if (!source->sceneImage(location) && blank->sceneImage(location)) {
                return false;  // a scene where the backup has none
            }
        }
        return holdsSettings(*blank);
    }

    test::ScopedTempHome home;
    const std::filesystem::path file = home.path() / "hub.ohbf";
    std::shared_ptr<TY164Emulator> source;
    std::shared_ptr<TY164Emulator> blank;
    sim::EmulatedHub bed;
};

TEST_F(HubRestoreFaultSweep, ReportsSuccessOnlyForAWholeRestoreAndNamesWhatTheHubDoesNotHold) {
    TY164_USB* hub = &plugBlank();
    sim::FakeHidTransport& transport = bed.transport();
    ScriptedPrompter::Request message;
    const sim::OperationSize size = sim::measure(transport, [&] { message = loadBackup(*hub, file); });
    ASSERT_EQ(message.message, kLoaded);
    ASSERT_TRUE(holdsEverything());

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        hub = &plugBlank();
        sim::inject(transport, bed.path(), point);
        message = loadBackup(*hub, file);
        transport.clearFaults(bed.path());

        ASSERT_EQ(message.caption, kStatusCaption);
        if (message.message == kLoaded) {
            ASSERT_TRUE(holdsEverything()) << "success reported for a hub that lacks part of the backup";
        } else {
            // A write whose read-back was lost is listed too: the program
            // cannot tell that it took.
            ASSERT_TRUE(message.message.StartsWith(kPartial)) << message.message;
            for (std::size_t k = 0; k < std::size(kSceneLocations); ++k) {
                const int location = kSceneLocations[k];
                const int ordinal = kSettingsRecord + 1 + static_cast<int>(k);
                if (!holdsScene(location)) {
                    ASSERT_TRUE(message.message.Contains(
                        wxString::Format("Record %d (USER_SCENE, location %d): ", ordinal, location)))
                        << "scene " << location << " is missing but not named:\n"
                        << message.message;
                }
            }
            // The settings' line says the scenes were restored only when
            // no scene is listed.
            const bool sceneListed = message.message.Contains("(USER_SCENE, location");
            const wxString settingsLine =
                wxString::Format("Record %d (HUB_GLOBALS): %s\r\n", kSettingsRecord,
                                 sceneListed ? kSettingsAloneNotRestored : kSettingsNotRestored);
            if (!holdsSettings(*blank) || message.message.Contains("(HUB_GLOBALS)")) {
                ASSERT_TRUE(message.message.Contains(settingsLine))
                    << "the settings are not named, or not in these words:\n"
                    << message.message;
            }
        }

        if (point.fault == SweepFault::UnplugAfter) {
            hub = &bed.plug(blank, bed.path());
            ASSERT_FALSE(hub->queryDeviceInfo().empty());
        }
        ASSERT_EQ(loadBackup(*hub, file).message, kLoaded) << "the next load";
        ASSERT_TRUE(holdsEverything());
    }
}

}  // namespace
}  // namespace orvel::hub_restore_sweep
