// Writing backup records into emulated devices: each kind lands where and as
// the device keeps it (block id, header fields, data), every write is checked
// by reading it back, and a record that fails is listed while the others are
// still written.

#include "documents/DeviceBackupRestore.h"

#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY163Emulator.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvel {
namespace {

using sim::EmulatedDevice;
using sim::Family26xEmulator;
using sim::TY163Emulator;
using sim::TY24XEmulator;
using RecordKind = BackupRecordKind;

// The step of 7 is odd, so the bytes repeat only after 256 of them: a piece written at the wrong
// offset inside a block or the 256-byte EEPROM compares unequal. The seed shifts the start, so
// records built with different small seeds differ from their first byte.
std::vector<std::uint8_t> restorePattern(std::size_t length, int seed) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        // The cast keeps the low byte: seed 9 starts at 279, stored as 23.
        bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7);
    }
    return bytes;
}

// Appends the name as a 32-byte field padded with blanks, the form in which a named preset carries
// it behind its data. The copy does not check the length, so a name must have at most 32
// characters.
std::vector<std::uint8_t> withName(std::vector<std::uint8_t> data, const std::string& name) {
    std::vector<std::uint8_t> field(32, ' ');
    std::copy(name.begin(), name.end(), field.begin());
    data.insert(data.end(), field.begin(), field.end());
    return data;
}

// The size is given apart from the data because the two may differ: a record can carry padding
// behind its block, as the MIDI map of length 100 in 128 bytes does. Kinds that use the name flag,
// the version or the settings values set them afterwards.
BackupRecord record(RecordKind kind, int ordinal, int location, int size, std::vector<std::uint8_t> data,
                    const wxString& name = {}) {
    BackupRecord made;
    made.kind = kind;
    made.ordinal = ordinal;
    made.location = location;
    made.size = size;
    made.data = std::move(data);
    made.name = name;
    return made;
}

// An empty name makes an unnamed record. The size counts the pattern bytes only, so "Lead" with
// size 55 carries 55 + 32 = 87 bytes of data. The ordinal seeds the pattern, which keeps the
// records of one list distinguishable.
BackupRecord presetRecord(RecordKind kind, int ordinal, int location, int size, const std::string& name,
                          int version = 0) {
    // The qualified call is needed: the local variable hides the function of the same name already
    // within its own initializer.
    BackupRecord record = orvel::record(kind, ordinal, location, size, {});
    record.named = !name.empty();
    record.version = version;
    record.name = name;
    record.data = restorePattern(static_cast<std::size_t>(size), ordinal);
    if (record.named) {
        record.data = withName(record.data, name);
    }
    return record;
}

// The flash block a record became, as the emulator holds it.
struct StoredBlock {
    // The id is the one header field with its high byte first; length and sum have the low byte
    // first. Id 0xEE37 lies in flash as EE 37, length 55 as 37 00.
    std::uint16_t id;
    int length;
    int sum;
    int named;
    int byte7;
    std::vector<std::uint8_t> data;
};

// Reads the 32-byte header and the given number of bytes behind it. Asking for more than the block
// holds is how a caller sees what lies after it.
StoredBlock storedBlock(const sim::FlashMemory& flash, int address, std::size_t dataBytes) {
    const std::vector<std::uint8_t> bytes = flash.read(static_cast<std::size_t>(address), 32 + dataBytes);
    // The shifts work on int, so no bits are lost, but braces refuse to narrow an int to 16 bits;
    // hence the cast for the id.
    return {static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]),
            bytes[2] | bytes[3] << 8,
            bytes[4] | bytes[5] << 8,
            bytes[6],
            bytes[7],
            std::vector<std::uint8_t>(bytes.begin() + 32, bytes.end())};
}

// Runs the identification before handing out the device, so the tests start from a device whose
// model has been queried. The reference belongs to the bed and must not be used after it.
template <class Emulator>
wxtyUsbDevice& identified(EmulatedDevice<wxtyUsbDevice, Emulator>& bed) {
    bed.device().queryDeviceInfo();
    return bed.device();
}

TEST(BackupTargetOf, DescribesWhatEachFamilyOffersARestore) {
    struct Case {
        const char* name;
        std::shared_ptr<sim::DeviceEmulator> emulator;
        BackupTarget expected;  // in field order
    };
    const Case cases[] = {
        {"240: EEPROM, three presets and positions, no flash blocks",
         std::make_shared<TY24XEmulator>(240),
         {240, 3, 3, false, false, 256, false}},
        {"270: MIDI map and globals in flash, no EEPROM",
         std::make_shared<TY24XEmulator>(270),
         {270, 128, 0, true, true, 0, false}},
        {"260: twelve selector positions",
         std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora),
         {260, 128, 12, true, true, 0, false}},
        // The hub's 128 locations are scenes; no preset record may reach them.
        {"164: scenes only", std::make_shared<sim::TY164Emulator>(), {164, 0, 0, false, false, 0, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bed is typed on the emulator base class so that one loop can run every family, the
        // hub included.
        EmulatedDevice<wxtyUsbDevice, sim::DeviceEmulator> bed(c.emulator);
        const BackupTarget target = backupTargetOf(identified(bed));
        EXPECT_EQ(target.model, c.expected.model);
        EXPECT_EQ(target.userPresetCount, c.expected.userPresetCount);
        EXPECT_EQ(target.selectorCount, c.expected.selectorCount);
        EXPECT_EQ(target.hasMidiMap, c.expected.hasMidiMap);
        EXPECT_EQ(target.hasGlobals, c.expected.hasGlobals);
        EXPECT_EQ(target.eepromSize, c.expected.eepromSize);
        EXPECT_EQ(target.isHub, c.expected.isHub);
    }
}

// Each flash record kind, on the model whose quirk it carries.
TEST(RestoreDeviceBackup, WritesEachFlashRecordAsTheDeviceKeepsItsBlock) {
    // The case keeps its own pointer to the emulator, so the flash can be inspected directly,
    // without going through the device class under test.
    struct Case {
        const char* name;
        std::shared_ptr<sim::FlashDeviceEmulator> emulator;
        BackupRecord record;
        int address;
        std::uint16_t id;
        int byte7;
    };
    // Whole chunks; only the first 100 bytes are the block.
    const BackupRecord midiMap = record(RecordKind::MidiMap, 2, 0, 100, restorePattern(128, 5));
    const BackupRecord globals = record(RecordKind::Globals, 3, 0, 40, restorePattern(40, 6));
    // Presets and selector positions take one 4096-byte sector per location, counted from the
    // model's base: location 5 on the 270 is 0x80000 + 0x5000 = 0x85000, position 2 on the 240 is
    // 0x3C000 + 0x2000 = 0x3E000. The locations are mostly not 0, so that a dropped offset shows.
    const Case cases[] = {
        {"a named 270 preset keeps its version in header byte 7", std::make_shared<TY24XEmulator>(270),
         presetRecord(RecordKind::Preset, 4, 5, 55, "Lead", 7), 0x80000 + 5 * 4096, 0xEE37, 7},
        {"an unnamed 270 preset keeps its version too", std::make_shared<TY24XEmulator>(270),
         presetRecord(RecordKind::Preset, 4, 0, 20, "", 3), 0x80000, 0xEE37, 3},
        {"the 163 keeps its presets under its own block id", std::make_shared<TY163Emulator>(),
         presetRecord(RecordKind::Preset, 9, 3, 64, "Crunch"), 3 * 4096, 0xBB76, 0},
        {"a 240 selector position", std::make_shared<TY24XEmulator>(240),
         presetRecord(RecordKind::Selector, 6, 2, 48, "Wide"), 0x3C000 + 2 * 4096, 0xEE37, 0},
        {"a MIDI map of length 100", std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora), midiMap,
         0x6000, 0xCF92, 0},
        {"the globals block", std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora), globals, 0x8000,
         0xAA87, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmulatedDevice<wxtyUsbDevice, sim::FlashDeviceEmulator> bed(c.emulator);
        wxtyUsbDevice& device = identified(bed);
        int ticks = 0;
        // A list of one record must give exactly one progress call.
        const BackupRestoreResult result = restoreDeviceBackup(device, {c.record}, [&ticks] { ++ticks; });
        // The streamed message is evaluated only when the check fails, so front() is not reached
        // on an empty list.
        EXPECT_TRUE(result.failed.empty()) << result.failed.front().reason;
        EXPECT_EQ(result.written, 1);
        EXPECT_EQ(ticks, 1);

        // The bytes expected behind the header: 55 + 32 = 87 for "Lead", 100 for the MIDI map
        // although its record carries 128.
        const std::size_t written = static_cast<std::size_t>(c.record.size) + (c.record.named ? 32 : 0);
        // Reads 32 bytes more than should have been written, to catch a write that runs on.
        const StoredBlock block = storedBlock(c.emulator->flash(), c.address, written + 32);
        EXPECT_EQ(block.id, c.id);
        EXPECT_EQ(block.length, c.record.size) << "the header counts the data without the name";
        std::vector<std::uint8_t> expected(c.record.data.begin(),
                                           c.record.data.begin() + static_cast<std::ptrdiff_t>(written));
        // The sum, like the length, leaves the name out: for "Crunch" it covers the first 64 of
        // the 96 bytes.
        EXPECT_EQ(block.sum, byteSum16(expected, c.record.size));
        EXPECT_EQ(block.named, c.record.named ? 1 : 0);
        EXPECT_EQ(block.byte7, c.byte7);
        // For the MIDI map this stretch is where the record's padding, bytes 100 to 127, would
        // land if whole chunks were written as they come.
        expected.resize(expected.size() + 32, 0xFF);  // nothing beyond the block
        EXPECT_EQ(block.data, expected);
    }
}

TEST(RestoreDeviceBackup, WritesTheEepromAndReadsEveryPieceBack) {
    EmulatedDevice<wxtyUsbDevice, TY24XEmulator> bed(std::make_shared<TY24XEmulator>(240));
    wxtyUsbDevice& device = identified(bed);
    const BackupRecord eeprom = record(RecordKind::Eeprom, 2, 0, 256, restorePattern(256, 3));

    const BackupRestoreResult result = restoreDeviceBackup(device, {eeprom});

    EXPECT_TRUE(result.failed.empty());
    const auto stored = bed.emulator().eeprom();
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), eeprom.data);
    int reads = 0;
    // Nothing clears the list after the identification, so the reads are picked by their first
    // byte; 256 bytes in pieces of 32 make 8.
    for (const sim::Report& report : bed.sent()) {
        reads += report[0] == 0x80 ? 1 : 0;
    }
    EXPECT_EQ(reads, 8) << "each 32-byte piece is read back";
}

// A scene named with blanks alone is a scene too: its backup record carries
// an empty name, and the restore stores it as a scene.
TEST(RestoreDeviceBackup, WritesAHubSceneWithItsNameAndPedals) {
    for (const char* name : {"Ambient", ""}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        sim::EmulatedHub bed;
        TY164_USB& hub = bed.hub();
        hub.queryDeviceInfo();
        HUB_SCENE_DATA scene;
        scene.pedalCount = 1;
        scene.pedals[0].productId = 250;
        scene.pedals[0].midiChannel = 2;
        scene.pedals[0].engaged = 1;
        ASSERT_TRUE(scene.pedals[0].setParameters(restorePattern(32, 1)));  // the 250's record
        const HubSceneBlock block = encodeSceneBlock(scene);
        const BackupRecord scene9 = record(RecordKind::Scene, 3, 9, 776, {block.begin(), block.end()}, name);

        const BackupRestoreResult result = restoreDeviceBackup(hub, {scene9});

        ASSERT_TRUE(result.failed.empty());
        // Two answers in one: the optional tells whether the hub replied, its stored flag whether
        // the location holds a scene. With an empty name the name alone could not tell a stored
        // scene from an empty location.
        const std::optional<TY164_USB::SceneNameReply> stored = hub.readSceneNameReply(9);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(stored->stored) << "the location holds a scene";
        EXPECT_EQ(stored->name, wxString(name));
        HUB_SCENE_DATA back;
        ASSERT_TRUE(hub.readScene(9, back));
        EXPECT_EQ(back.pedals[0].productId, 250);
        EXPECT_EQ(back.pedals[0].midiChannel, 2);
        EXPECT_EQ(std::vector<std::uint8_t>(back.pedals[0].parameters().begin(), back.pedals[0].parameters().end()),
                  restorePattern(32, 1));
    }
}

// The hub's settings: the file's seven values go to the hub with the
// expression calibration it holds (the file has none); a hub that does not
// answer is listed, its scenes written all the same.
TEST(RestoreDeviceBackup, WritesTheHubsSettingsKeepingItsCalibration) {
    sim::EmulatedHub bed;
    TY164_USB& hub = bed.hub();
    hub.queryDeviceInfo();
    bed.emulator().setGlobals({.calibrationMin = 3, .calibrationMax = 1000});
    // The settings travel in the values, not in the data, so the record has no bytes and no
    // location.
    BackupRecord globals = record(RecordKind::HubGlobals, 2, -1, 0, {});
    // In order: MIDI channel, omni, MIDI out mode, the X, Y and expression controllers, automatic
    // scene save.
    globals.values = {5, 1, 2, 20, 21, 12, 1};

    BackupRestoreResult result = restoreDeviceBackup(hub, {globals});

    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(result.written, 1);
    const sim::TY164Emulator::Globals held = bed.emulator().globals();
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    // The last two numbers are the calibration set above, which a restore must carry over.
    EXPECT_EQ(
        (std::vector<int>{held.midiChannel, held.omni, held.midiOutMode, held.motionXController, held.motionYController,
                          held.expressionController, held.autoSceneSave, held.calibrationMin, held.calibrationMax}),
        (std::vector<int>{5, 1, 2, 20, 21, 12, 1, 3, 1000}));

    // The hub stops answering its identification: the settings are not
    // written, the scene is, and the record is listed with the reason.
    bed.emulator().setReplyFilter([](const sim::Report& request, std::vector<sim::Report>& replies) {
        // Only replies to this one request are dropped; the scene write and its read-back still
        // get theirs.
        if (!request.empty() && request[0] == 0x45) {
            replies.clear();
        }
    });
    HUB_SCENE_DATA scene;
    const HubSceneBlock block = encodeSceneBlock(scene);
    const BackupRecord scene4 = record(RecordKind::Scene, 3, 4, 776, {block.begin(), block.end()}, "Clean");
    // Channel 7 differs from the 5 the hub holds, so a write that got through would show.
    globals.values = {7, 0, 0, 16, 17, 11, 0};

    result = restoreDeviceBackup(hub, {globals, scene4});

    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_EQ(result.failed[0].kind, RecordKind::HubGlobals);
    EXPECT_EQ(result.failed[0].reason, "The hub's settings could not be restored; its scenes were restored.");
    EXPECT_EQ(result.written, 1) << "the scene";
    EXPECT_EQ(bed.emulator().globals().midiChannel, 5) << "the settings stay as they were";
    bed.emulator().setReplyFilter({});
}

// A device that ignores flash writes, as one whose flash is protected: only
// the read-back shows that nothing was stored.
TEST(RestoreDeviceBackup, ListsEveryRecordTheDeviceDidNotKeepAndStillWritesTheRest) {
    auto pedal = std::make_shared<Family26xEmulator>(Family26xEmulator::Model::Velmora);
    EmulatedDevice<wxtyUsbDevice, Family26xEmulator> bed(pedal);
    wxtyUsbDevice& device = identified(bed);
    // One record for each of three flash areas; position 11 is the last of the twelve this model
    // has.
    const std::vector<BackupRecord> records = {
        record(RecordKind::Globals, 2, 0, 32, restorePattern(32, 2)),
        presetRecord(RecordKind::Preset, 3, 0, 30, "One"),
        presetRecord(RecordKind::Selector, 4, 11, 30, ""),
    };

    pedal->setFlashWriteProtected(true);
    BackupRestoreResult result = restoreDeviceBackup(device, records);
    EXPECT_EQ(result.written, 0);
    ASSERT_EQ(result.failed.size(), 3u);
    // Failures are listed in the order of the records.
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(result.failed[i].ordinal, records[i].ordinal);
        EXPECT_EQ(result.failed[i].kind, records[i].kind);
        EXPECT_FALSE(result.failed[i].reason.empty());
    }
    // The globals record was made with location 0, but its failure carries -1, while the
    // selector's keeps its 11.
    EXPECT_EQ(result.failed[0].location, -1);
    EXPECT_EQ(result.failed[2].location, 11);

    // The same device object and records go through without a new identification: a failed restore
    // leaves nothing behind that blocks the next.
    pedal->setFlashWriteProtected(false);
    result = restoreDeviceBackup(device, records);
    EXPECT_TRUE(result.failed.empty());
    EXPECT_EQ(result.written, 3);
}

TEST(RestoreDeviceBackup, ASceneThatDoesNotDecodeFailsAloneAndSendsNothing) {
    sim::EmulatedHub bed;
    TY164_USB& hub = bed.hub();
    hub.queryDeviceInfo();
    HUB_SCENE_DATA scene;
    scene.pedalCount = 1;
    scene.pedals[0].productId = 250;
    const HubSceneBlock good = encodeSceneBlock(scene);
    BackupRecord broken = record(RecordKind::Scene, 2, 1, 776, {good.begin(), good.end()}, "Broken");
    broken.data[4 + 6] = 200;  // the first slot's parameter count, beyond the 129 a slot holds
    // The rest reads as zeros: a scene without pedals.
    const BackupRecord fine = record(RecordKind::Scene, 3, 2, 4, {good.begin(), good.begin() + 4}, "Short");
    bed.transport().clearRecord();

    const BackupRestoreResult result = restoreDeviceBackup(hub, {broken, fine});

    ASSERT_EQ(result.failed.size(), 1u);
    EXPECT_EQ(result.failed[0].ordinal, 2);
    EXPECT_EQ(result.failed[0].location, 1);
    EXPECT_EQ(result.written, 1);
    EXPECT_FALSE(bed.sceneSlot(1).has_value());
    EXPECT_TRUE(bed.sceneSlot(2).has_value());
    EXPECT_EQ(hub.readSceneNameChecked(2), wxString("Short"));
}

// Records the parser would have refused, handed in directly: the applier
// writes nothing outside the device's own areas for them.
TEST(RestoreDeviceBackup, RefusesRecordsOutsideTheDevicesAreasWithoutSendingAnything) {
    // The limits are those of the 240. For "Big", the 32-byte header and 4064 data bytes fill the
    // 4096-byte sector exactly, so the 32 name bytes would spill into the next one.
    const BackupRecord refused[] = {
        presetRecord(RecordKind::Preset, 1, 3, 20, "Beyond"),            // a 240 has presets 0-2
        presetRecord(RecordKind::Selector, 2, -1, 20, ""),               // no negative location
        presetRecord(RecordKind::Preset, 3, 0, 4096 - 32, "Big"),        // the name bytes leave the sector
        record(RecordKind::MidiMap, 4, 0, 128, restorePattern(128, 1)),  // its map lives in EEPROM
        record(RecordKind::Scene, 5, 0, 4, restorePattern(4, 1)),        // not a hub
        record(RecordKind::Eeprom, 6, 0, 128, restorePattern(128, 1)),   // short of 256 bytes
    };
    EmulatedDevice<wxtyUsbDevice, TY24XEmulator> bed(std::make_shared<TY24XEmulator>(240));
    wxtyUsbDevice& device = identified(bed);
    // Drops the reports of the identification, so that the final check sees only what the restores
    // send.
    bed.transport().clearRecord();
    for (const BackupRecord& one : refused) {
        SCOPED_TRACE(one.ordinal);
        // One record per call, so each refusal has to stand on its own.
        const BackupRestoreResult result = restoreDeviceBackup(device, {one});
        ASSERT_EQ(result.failed.size(), 1u);
        EXPECT_EQ(result.failed[0].ordinal, one.ordinal);
    }
    // Checked after all the calls: a refusal has to come before the first report, not from a
    // failed read-back.
    EXPECT_TRUE(bed.sent().empty());
}

}  // namespace
}  // namespace orvel
