// Device backups of the real model classes against their emulators: the
// golden texts each family's contents give, and the fault sweeps that show a
// backup is either whole or not made at all.

#include "device/BackupTestTexts.h"

#include "device/HubSceneRecords.h"
#include "device/models/TY163_USB.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/models/TY260_USB.h"
#include "device/models/TY270_USB.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/Family26xEmulator.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY163Emulator.h"
#include "sim/TY164Emulator.h"
#include "sim/TY24XEmulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::TY164Emulator;

// Fills emulated devices with known flash, EEPROM and scene contents, has the device object write
// a backup, and compares the text with lines built by hand. The golden tests fix the order of
// records, the sizes and the name list for several families; the sweeps then interrupt the same
// operation at each reply and report and accept the clean text or an empty one. Contents are
// stored in the emulator, not in the device object, so they outlive a replug. The two ids mark a
// stored block as a preset or as globals.
constexpr std::uint16_t kPresetId = 0xEE37;
constexpr std::uint16_t kGlobalsId = 0xAA87;

// The four lines that open a backup, so the next record starts at index 4.
std::vector<std::string> info(int model) {
    return {"START_DATA", "BACKUP_INFO;", "PRODUCT_ID=" + std::to_string(model) + ";", "END_DATA"};
}

// The lines of a preset or selector record.
std::vector<std::string> presetLines(const char* kind, int location, std::size_t size, const std::string& nameLine,
                                     const std::vector<std::uint8_t>& dataBytes, const char* versionLine = nullptr) {
    // SIZE is passed in rather than counted from dataBytes, because the two differ for a named
    // record: 24 bytes of settings give SIZE=24, while the data line goes on with the padded name.
    // Without a version the record is seven lines, which the index sums in the tests below rely
    // on.
    std::vector<std::string> lines = {"START_DATA", std::string(kind) + ";",
                                      "LOCATION=" + std::to_string(location) + ";",
                                      "SIZE=" + std::to_string(size) + ";", nameLine};
    if (versionLine != nullptr) {
        lines.push_back(versionLine);
    }
    lines.push_back(dataLineOf(dataBytes));
    lines.push_back("END_DATA");
    return lines;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// Reads hex digits in pairs up to the semicolon: "0A1F;" gives 0x0A and 0x1F. The bound i + 1
// keeps a half pair at the end from being read, and an empty line gives no bytes; std::stoi throws
// on a pair with no hex digit to read.
std::vector<std::uint8_t> bytesOfDataLine(const std::string& line) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < line.size() && line[i] != ';'; i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// ---- Golden texts ----

class OneKnobBackup : public ::testing::TestWithParam<int> {};

TEST_P(OneKnobBackup, HoldsTheEepromThreePresetsAndThreeTogglePositions) {
    const int model = GetParam();
    sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> bed(std::make_shared<sim::TY24XEmulator>(model));
    TY24X_USB& device = bed.device();
    // The query comes first, and three selector names must be there before the backup, because the
    // writer visits selector positions by those names.
    ASSERT_FALSE(device.queryDeviceInfo().empty());
    ASSERT_EQ(device.m_selectorNames.GetCount(), 3u);

    const std::vector<std::uint8_t> eeprom = pattern(256, 0x40);
    bed.emulator().loadEeprom(0, eeprom);
    const std::vector<std::uint8_t> user[] = {pattern(24, 1), pattern(40, 2), pattern(7, 3)};
    const std::vector<std::uint8_t> toggle[] = {pattern(24, 4), pattern(33, 5), pattern(64, 6)};
    // Location n lies at 0x3F000 + n * 0x1000. The middle preset has no name and the last one has
    // trailing blanks, which gives the three forms NAME=Warm, NAME=NONAME and NAME=Bright.
    bed.emulator().flash().load(0x3F000, namedPreset(kPresetId, user[0], "Warm"));
    bed.emulator().flash().load(0x40000, storedBlock(kPresetId, user[1]));
    bed.emulator().flash().load(0x41000, namedPreset(kPresetId, user[2], "Bright  "));
    for (int n = 0; n < 3; ++n) {
        bed.emulator().flash().load(0x3C000 + n * 0x1000, namedPreset(kPresetId, toggle[n], "T" + std::to_string(n)));
    }

    std::vector<std::string> expected = info(model);
    append(expected, {"START_DATA", "USER_EEPROM;", "SIZE=256;", dataLineOf(eeprom), "END_DATA"});
    append(expected, presetLines("USER_PRESET", 0, 24, "NAME=Warm;", concat(user[0], paddedName("Warm"))));
    append(expected, presetLines("USER_PRESET", 1, 40, "NAME=NONAME;", user[1]));
    append(expected, presetLines("USER_PRESET", 2, 7, "NAME=Bright;", concat(user[2], paddedName("Bright"))));
    for (int n = 0; n < 3; ++n) {
        const std::string name = "T" + std::to_string(n);
        append(expected, presetLines("USER_PRESET_SELECTOR", n, toggle[n].size(), "NAME=" + name + ";",
                                     concat(toggle[n], paddedName(name))));
    }
    // The heading is one entry that carries its own leading line breaks. The list counts from 1
    // where LOCATION counts from 0, and a stored preset without a name leaves the text after the
    // dash blank, not NONAME.
    append(expected, {"\r\n\r\nPreset Name List", "Preset 001 - Warm", "Preset 002 - ", "Preset 003 - Bright"});

    const std::vector<std::string> lines = linesOf(device.writeBackup());
    EXPECT_EQ(lines, expected);
    ASSERT_GT(lines.size(), 7u);
    // Index 7 is the EEPROM's data line: four info lines come first, then START_DATA, the kind and
    // SIZE. 256 bytes make 512 hex digits, and the semicolon is one more.
    EXPECT_EQ(lines[7].size(), 512u + 1);
}

INSTANTIATE_TEST_SUITE_P(Models240To247, OneKnobBackup, ::testing::Values(240, 243, 247));

TEST(ModelBackup, A260HoldsItsMidiMapGlobalsAll128PresetsAndTwelveSelectors) {
    sim::EmulatedDevice<TY260_USB, sim::Family26xEmulator> bed(
        std::make_shared<sim::Family26xEmulator>(sim::Family26xEmulator::Model::Velmora));
    TY260_USB& device = bed.device();
    sim::FlashMemory& flash = bed.emulator().flash();
    ASSERT_EQ(device.m_selectorNames.GetCount(), 12u);

    const std::vector<std::uint8_t> midiMap = pattern(128, 0x11);
    bed.emulator().loadMidiMap(0x6000, midiMap);
    // The block's data starts 32 bytes in, and the backup takes globals in whole 32-byte chunks.
    // With 24 bytes stored, 8 more reach the data line, so they are set to zero to make the text
    // known.
    const std::vector<std::uint8_t> globals = pattern(24, 0x22);
    flash.load(0x8000, storedBlock(kGlobalsId, globals));
    flash.load(0x8000 + 32 + 24, std::vector<std::uint8_t>(8, 0));  // the rest of the last chunk
    for (int n = 0; n < 128; ++n) {
        flash.load(0x80000 + n * 0x1000,
                   namedPreset(kPresetId, pattern(55, static_cast<std::uint8_t>(n)), "Delay " + std::to_string(n)));
    }
    for (int n = 0; n < 12; ++n) {
        flash.load(0x3F000 + n * 0x1000, storedBlock(kPresetId, pattern(55, static_cast<std::uint8_t>(200 + n))));
    }

    const std::vector<std::string> lines = linesOf(device.writeBackup());

    // The records in order, then the name list.
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "START_DATA") {
            kinds.push_back(lines[i + 1]);
        }
    }
    std::vector<std::string> expectedKinds = {"BACKUP_INFO;", "USER_MIDI_CC_MAP;", "USER_GLOBALS;"};
    expectedKinds.insert(expectedKinds.end(), 128, "USER_PRESET;");
    expectedKinds.insert(expectedKinds.end(), 12, "USER_PRESET_SELECTOR;");
    EXPECT_EQ(kinds, expectedKinds);
    // The sum is 4 + 5 + 5 + 896 + 84 + 1 + 128 = 1123 lines. It is an assertion because the index
    // sums below read without a bounds check.
    ASSERT_EQ(lines.size(), 4u + 5 + 5 + 128 * 7 + 12 * 7 + 1 + 128);

    const auto at = [&](std::size_t first, std::size_t count) {
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(first),
                                        lines.begin() + static_cast<std::ptrdiff_t>(first + count));
    };
    EXPECT_EQ(at(0, 4), info(260));
    EXPECT_EQ(at(4, 5), (std::vector<std::string>{"START_DATA", "USER_MIDI_CC_MAP;", "SIZE=128;", dataLineOf(midiMap),
                                                  "END_DATA"}));
    EXPECT_EQ(at(9, 5),
              (std::vector<std::string>{"START_DATA", "USER_GLOBALS;", "SIZE=24;",
                                        dataLineOf(concat(globals, std::vector<std::uint8_t>(8, 0))), "END_DATA"}));
    EXPECT_EQ(at(14, 7),
              presetLines("USER_PRESET", 0, 55, "NAME=Delay 0;", concat(pattern(55, 0), paddedName("Delay 0"))));
    EXPECT_EQ(at(14 + 127 * 7, 7), presetLines("USER_PRESET", 127, 55, "NAME=Delay 127;",
                                               concat(pattern(55, 127), paddedName("Delay 127"))));
    EXPECT_EQ(at(14 + 128 * 7 + 11 * 7, 7),
              presetLines("USER_PRESET_SELECTOR", 11, 55, "NAME=NONAME;", pattern(55, 211)));
    // 128 presets and 12 selectors are 140 records of seven lines, which puts the heading at 14 +
    // 980 = 994.
    const std::size_t list = 14 + 140 * 7;
    EXPECT_EQ(lines[list], "\r\n\r\nPreset Name List");
    for (int n = 0; n < 128; ++n) {
        char entry[40];
        std::snprintf(entry, sizeof entry, "Preset %03d - Delay %d", n + 1, n);
        EXPECT_EQ(lines[list + 1 + static_cast<std::size_t>(n)], entry);
    }
}

TEST(ModelBackup, A270CarriesTheDataVersionOnUserPresetsOnly) {
    sim::EmulatedDevice<TY270_USB, sim::TY24XEmulator> bed(std::make_shared<sim::TY24XEmulator>(270));
    TY270_USB& device = bed.device();
    ASSERT_EQ(device.m_userPresetCount, 128);
    // Selector positions as the writer visits them wherever a device names them.
    device.m_selectorNames = wxArrayString();
    device.m_selectorNames.Add("A");
    device.m_selectorNames.Add("B");
    sim::FlashMemory& flash = bed.emulator().flash();
    // Three cases for the version: 3 on a named preset, 0 on a nameless one at location 5, since
    // 0x85000 is 0x80000 + 5 * 0x1000, and 9 on a selector. The zero still gets its line, while
    // the selector's record has none.
    flash.load(0x80000, namedPreset(kPresetId, pattern(20, 1), "Versioned", 3));
    flash.load(0x85000, storedBlock(kPresetId, pattern(9, 2), nullptr, 0));
    flash.load(0x3C000 + 0x1000, namedPreset(kPresetId, pattern(12, 3), "Sel", 9));

    const std::vector<std::string> lines = linesOf(device.writeBackup());
    std::vector<std::string> records;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == "START_DATA") {
            records.push_back(lines[i + 1]);
        }
    }
    // Locations with nothing stored leave no record, so selector A is absent and B keeps its own
    // index, LOCATION=1.
    EXPECT_EQ(records,
              (std::vector<std::string>{"BACKUP_INFO;", "USER_PRESET;", "USER_PRESET;", "USER_PRESET_SELECTOR;"}));
    std::vector<std::string> expected = info(270);
    append(expected, presetLines("USER_PRESET", 0, 20, "NAME=Versioned;",
                                 concat(pattern(20, 1), paddedName("Versioned")), "VERSION=3;"));
    append(expected, presetLines("USER_PRESET", 5, 9, "NAME=NONAME;", pattern(9, 2), "VERSION=0;"));
    append(expected,
           presetLines("USER_PRESET_SELECTOR", 1, 12, "NAME=Sel;", concat(pattern(12, 3), paddedName("Sel"))));
    // The comparison covers the records but not the name list after them. The length is asserted
    // first because an iterator range past the end would be undefined.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
}

TEST(ModelBackup, A163HoldsItsGlobalsAndItsOwnPresetRecords) {
    sim::EmulatedDevice<TY163_USB, sim::TY163Emulator> bed(std::make_shared<sim::TY163Emulator>());
    TY163_USB& device = bed.device();
    bed.emulator().storePreset(0, pattern(18, 1), "Ramp");
    bed.emulator().storePreset(5, pattern(40, 2));
    // A record of the pedals' kind is not one of this model's presets.
    bed.emulator().flash().load(9 * 0x1000, namedPreset(kPresetId, pattern(10, 3), "Foreign"));
    const std::vector<std::uint8_t> globals = pattern(7, 4);
    bed.emulator().flash().load(0x9E000, storedBlock(kGlobalsId, globals));
    bed.emulator().flash().load(0x9E000 + 32 + 7, std::vector<std::uint8_t>(25, 0));

    std::vector<std::string> expected = info(163);
    append(expected, {"START_DATA", "USER_GLOBALS;", "SIZE=7;",
                      dataLineOf(concat(globals, std::vector<std::uint8_t>(25, 0))), "END_DATA"});
    append(expected, presetLines("USER_PRESET", 0, 18, "NAME=Ramp;", concat(pattern(18, 1), paddedName("Ramp"))));
    append(expected, presetLines("USER_PRESET", 5, 40, "NAME=NONAME;", pattern(40, 2)));
    expected.push_back("\r\n\r\nPreset Name List");
    for (int n = 0; n < 128; ++n) {
        char entry[40];
        // Location 0 has a name, location 5 is stored without one and stays blank, and the rest
        // read as empty. Location 9 is among these although its flash holds a record.
        std::snprintf(entry, sizeof entry, "Preset %03d - %s", n + 1, n == 0 ? "Ramp" : n == 5 ? "" : "empty");
        expected.push_back(entry);
    }
    EXPECT_EQ(linesOf(device.writeBackup()), expected);

    // The model's own preset reads still find the same records.
    TYPresetLocation location;
    EXPECT_TRUE(device.readPresetAt(0, location));
    EXPECT_EQ(location.name.Strip(wxString::trailing), "Ramp");
    // The argument is a flash address rather than a location number, so location 9 is passed as 9
    // * 0x1000.
    EXPECT_FALSE(device.readPresetAt(9 * 0x1000, location));
}

std::vector<TY164Emulator::Pedal> hubPedals(const sim::EmulatedHub& bed, int count) {
    std::vector<TY164Emulator::Pedal> pedals;
    for (int port = 0; port < count; ++port) {
        pedals.push_back(bed.pedal(port));
    }
    return pedals;
}

// A hub with pedals on every port and four scenes: one whose name stops at a
// NUL, one named with blanks alone.
void storeHubContents(sim::EmulatedHub& bed) {
    // The calibration values are set too, but the HUB_GLOBALS record has no line for them.
    bed.emulator().setGlobals({.midiChannel = 5,
                               .omni = 1,
                               .midiOutMode = 2,
                               .motionXController = 20,
                               .motionYController = 21,
                               .expressionController = 12,
                               .autoSceneSave = 1,
                               .calibrationMin = 3,
                               .calibrationMax = 1000});
    bed.emulator().storeScene(3, "Alpha", hubPedals(bed, 5));
    // The length is given because a string built from the literal alone would end at the NUL. With
    // 8 the bytes after it are handed to the emulator as well, and the backup has to cut the name
    // to Cut.
    bed.emulator().storeScene(10, std::string("Cut\0tail", 8), hubPedals(bed, 1));
    bed.emulator().storeScene(20, "   ", hubPedals(bed, 2));
    // The escape ends before the t, which is no hex digit, so the name holds the control byte
    // 0x10. The backup stops there too and writes NAME=Ten. This scene sits at the last location
    // and has no pedals.
    bed.emulator().storeScene(127, "Ten\x10tail", {});
}

const std::vector<sim::HubPedal> kHubPedals = {{.port = 0, .productId = 250},
                                               {.port = 1, .productId = 243, .midiChannel = 1},
                                               {.port = 2, .productId = 270, .midiChannel = 2},
                                               {.port = 3, .productId = 262, .midiChannel = 3},
                                               {.port = 4, .productId = 249, .midiChannel = 4}};

TEST(HubBackup, HoldsTheGlobalSettingsAndEveryScene) {
    sim::EmulatedHub bed(kHubPedals);
    storeHubContents(bed);

    const std::vector<std::string> lines = linesOf(bed.hub().writeBackup());
    ASSERT_EQ(lines.size(), 4u + 10 + 4 * 7);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 14),
              (std::vector<std::string>{"START_DATA", "BACKUP_INFO;", "PRODUCT_ID=164;", "END_DATA", "START_DATA",
                                        "HUB_GLOBALS;", "MIDI_CHANNEL=5;", "MIDI_OMNI=1;", "MIDI_OUT_MODE=2;",
                                        "MIDI_CC_X=20;", "MIDI_CC_Y=21;", "MIDI_CC_EXP=12;", "AUTO_SAVE_MODE=1;",
                                        "END_DATA"}));

    const struct {
        int location;
        const char* nameLine;
        int pedals;
    } scenes[] = {{3, "NAME=Alpha;", 5}, {10, "NAME=Cut;", 1}, {20, "NAME=;", 2}, {127, "NAME=Ten;", 0}};
    for (std::size_t s = 0; s < std::size(scenes); ++s) {
        SCOPED_TRACE(scenes[s].location);
        const std::size_t first = 14 + 7 * s;
        EXPECT_EQ(lines[first], "START_DATA");
        EXPECT_EQ(lines[first + 1], "USER_SCENE;");
        EXPECT_EQ(lines[first + 2], "LOCATION=" + std::to_string(scenes[s].location) + ";");
        EXPECT_EQ(lines[first + 3], "SIZE=776;");
        EXPECT_EQ(lines[first + 4], scenes[s].nameLine);
        EXPECT_EQ(lines[first + 5].size(), 1552u + 1);
        EXPECT_EQ(lines[first + 6], "END_DATA");

        // The scene block, byte by byte where it matters to a restore.
        const std::vector<std::uint8_t> block = bytesOfDataLine(lines[first + 5]);
        // The offsets below need the full block: 4 bytes of head, five pedal records of 136 bytes
        // up to 684, 45 zero bytes, the location at 729 and 46 more zero bytes, 776 in all.
        ASSERT_EQ(block.size(), 776u);
        EXPECT_EQ(block[0], 1);  // the hub's firmware 1.17
        EXPECT_EQ(block[1], 17);
        EXPECT_EQ(block[2] | block[3] << 8, scenes[s].pedals);
        EXPECT_EQ(block[729], scenes[s].location);
        for (int slot = 0; slot < 5; ++slot) {
            SCOPED_TRACE(slot);
            // Within a record the product id takes bytes 0 and 1, low byte first, the MIDI channel
            // byte 2 and the engaged state byte 5; byte 6 counts the settings that follow from
            // byte 7.
            const std::uint8_t* record = &block[4 + 136 * static_cast<std::size_t>(slot)];
            if (slot >= scenes[s].pedals) {
                EXPECT_EQ(record[0] | record[1] << 8, 0);
                continue;
            }
            const TY164Emulator::Pedal pedal = bed.pedal(slot);
            EXPECT_EQ(record[0] | record[1] << 8, pedal.productId);
            EXPECT_EQ(record[2], pedal.midiChannel);
            EXPECT_EQ(record[5], pedal.engaged);
            ASSERT_EQ(record[6], pedal.settings.size());
            EXPECT_EQ(std::vector<std::uint8_t>(record + 7, record + 7 + record[6]), pedal.settings);
        }
        EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 684, block.begin() + 729),
                  std::vector<std::uint8_t>(45, 0));
        EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 730, block.end()), std::vector<std::uint8_t>(46, 0));
    }

    // Identification once, every name, and the named scenes: no port table,
    // no second round of names.
    std::map<int, int> commands;
    // The first byte of a report is its command. The four 0x48 requests match the four stored
    // scenes, so a name of blanks counts as a scene, while an unused location costs just its name
    // request.
    for (const sim::Report& report : bed.sent()) {
        ++commands[report.at(0)];
    }
    EXPECT_EQ(commands, (std::map<int, int>{{0x45, 1}, {0x44, 128}, {0x48, 4}}));
}

// ---- Whole or nothing ----

struct SweepBed {
    sim::FakeHidTransport& transport;
    std::string path;
    // A function instead of a reference, because replug puts a new object in the old one's place
    // and a kept reference would dangle.
    std::function<wxtyUsbDevice&()> device;
    std::function<void()> replug;  // a new object on the same emulator, identified as the list would
};

// The backup with the device stopping to answer after every number of
// replies, unplugged after every number of reports, and with every one-off
// fault of the sweep: it is either the clean backup or nothing, and after the
// fault the next backup is whole again.
void sweepTheBackup(const SweepBed& bed) {
    bed.transport.setRecordLimit(0);
    wxArrayString clean;
    // One undisturbed run gives both the text to compare with and the counts of reports and
    // replies that bound the loops.
    const sim::OperationSize size = sim::measure(bed.transport, [&] { clean = bed.device().writeBackup(); });
    // An empty clean backup would make the checks below pass without proving anything.
    ASSERT_FALSE(clean.empty());
    const std::vector<std::string> cleanLines = linesOf(clean);

    // Leftover faults are cleared before the next backup, and a new device object is made when the
    // old one lost its device. A failed ASSERT leaves this lambda, not the sweep, which goes on
    // with its next step.
    const auto afterFault = [&](bool unplugged) {
        bed.transport.clearFaults(bed.path);
        if (unplugged) {
            bed.replug();
        }
        ASSERT_EQ(linesOf(bed.device().writeBackup()), cleanLines) << "the next backup is whole";
    };

    // The full count is included: with 10 replies in a clean run, 0 to 9 must give nothing, and 10
    // must give the whole text, since no request is left to go silent.
    for (int n = 0; n <= size.answered; ++n) {
        SCOPED_TRACE("stops answering after " + std::to_string(n) + " replies");
        bed.transport.clearFaults(bed.path);
        // The faults apply in the order they are added: n replies pass, then silence follows for
        // far more requests than a backup makes.
        bed.transport.injectFault(bed.path, sim::Fault::passReply(), n);
        bed.transport.injectFault(bed.path, sim::Fault::noReply(), 1 << 20);
        const std::uint64_t before = bed.transport.outputReportCount();
        const std::vector<std::string> lines = linesOf(bed.device().writeBackup());
        if (n < size.answered) {
            EXPECT_TRUE(lines.empty()) << "a backup made without a reply";
            // It gives up at the first silence instead of waiting out every location.
            EXPECT_EQ(bed.transport.outputReportCount() - before, static_cast<std::uint64_t>(n + 1));
        } else {
            EXPECT_EQ(lines, cleanLines);
        }
        afterFault(false);
    }
    for (int n = 0; n <= size.reports; ++n) {
        SCOPED_TRACE("unplugged after " + std::to_string(n) + " reports");
        bed.transport.clearFaults(bed.path);
        bed.transport.unplugAfter(bed.path, n);
        const std::vector<std::string> lines = linesOf(bed.device().writeBackup());
        // When the device goes right after the last report, the final reply may or may not still
        // count, so both outcomes pass at n == size.reports; a smaller n must give nothing.
        EXPECT_TRUE(lines.empty() || (n == size.reports && lines == cleanLines)) << "a partial backup";
        afterFault(true);
    }
    for (const sim::SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        sim::inject(bed.transport, bed.path, point);
        const std::vector<std::string> lines = linesOf(bed.device().writeBackup());
        EXPECT_TRUE(lines.empty() || lines == cleanLines) << "a partial backup";
        afterFault(point.fault == sim::SweepFault::UnplugAfter);
    }
}

TEST(BackupFaultSweep, AOneKnobPedalBacksUpWholeOrNotAtAll) {
    sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> bed(std::make_shared<sim::TY24XEmulator>(243));
    ASSERT_FALSE(bed.device().queryDeviceInfo().empty());
    bed.emulator().loadEeprom(0, pattern(256, 9));
    for (int n = 0; n < 3; ++n) {
        bed.emulator().flash().load(
            0x3F000 + n * 0x1000,
            namedPreset(kPresetId, pattern(40, static_cast<std::uint8_t>(n)), "U" + std::to_string(n)));
        bed.emulator().flash().load(0x3C000 + n * 0x1000,
                                    storedBlock(kPresetId, pattern(33, static_cast<std::uint8_t>(10 + n))));
    }
    // The return type is written out because a lambda would otherwise return the device by value.
    // The bed outlives the sweep, so capturing it by reference holds.
    sweepTheBackup({.transport = bed.transport(),
                    .path = bed.path(),
                    .device = [&]() -> wxtyUsbDevice& { return bed.device(); },
                    .replug =
                        [&] {
                            bed.plug(bed.sharedEmulator(), bed.path());
                            ASSERT_FALSE(bed.device().queryDeviceInfo().empty());
                        }});
}

TEST(BackupFaultSweep, AHubBacksUpWholeOrNotAtAll) {
    sim::EmulatedHub bed(kHubPedals);
    storeHubContents(bed);
    // The same emulator returns under the same path, so its scenes are still stored and faults set
    // by path still reach it.
    sweepTheBackup({.transport = bed.transport(),
                    .path = bed.path(),
                    .device = [&]() -> wxtyUsbDevice& { return bed.hub(); },
                    .replug = [&] { bed.plug(bed.sharedEmulator(), bed.path()); }});
}

}  // namespace
}  // namespace orvel::testing
