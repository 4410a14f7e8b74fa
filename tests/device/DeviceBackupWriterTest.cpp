// Writing device backups: the file kinds, names made safe for a format that
// has no escaping, the lines and bytes of a file, and the pedals' writer on a
// device whose memory map the test sets: what each stored record becomes,
// what counts as an empty location, and that any failed read fails the whole
// backup instead of leaving a part out.

#include "BackupTestTexts.h"
#include "DeviceFixture.h"

#include "formats/DeviceBackupFile.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

TEST(BackupFileKinds, OneFilterPerFamilyAndNoneForModelsWithoutBackup) {
    const struct {
        int model;
        const char* filter;  // nullptr: no backup
    } cases[] = {
        {163, "Hollet Backup Files (*.hlbf)|*.hlbf"},
        {164, "Orvel Hub Backup Files (*.ohbf)|*.ohbf"},
        {240, "Kalo Series Backup Files (*.ksbf)|*.ksbf"},
        {247, "Kalo Series Backup Files (*.ksbf)|*.ksbf"},
        {250, "Kalo Series Backup Files (*.ksbf)|*.ksbf"},
        {259, "Kalo Series Backup Files (*.ksbf)|*.ksbf"},
        {260, "Velmora Backup Files (*.vmbf)|*.vmbf"},
        {262, "Oskaran Backup Files (*.okbf)|*.okbf"},
        {263, "Dravmor Backup Files (*.dvbf)|*.dvbf"},
        {270, "Zorb Backup Files (*.zrbf)|*.zrbf"},
        {165, nullptr},  // the foot controller backs up its memory in its own editor
        {230, nullptr},
        {239, nullptr},
        {261, nullptr},
        {271, nullptr},
        {0, nullptr},
        {-1, nullptr},  // a device whose open failed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const std::optional<wxString> filter = backupFileFilter(c.model);
        if (c.filter == nullptr) {
            EXPECT_FALSE(filter.has_value());
        } else {
            ASSERT_TRUE(filter.has_value());
            EXPECT_EQ(filter->utf8_string(), c.filter);
        }
    }
}

TEST(BackupNameText, LeavesNothingInANameThatEndsAnItemOrOpensOrClosesARecord) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Lead", "Lead"},
        {"Lead   \t ", "Lead"},                              // trailing white space of the stored field
        {"  Lead", "  Lead"},                                // leading blanks are the name's own
        {"a;b", "a,b"},                                      // ";" would end the name item
        {"me@home", "me_home"},                              // "@" would open a record
        {"my START_DATA", "my START DATA"},                  // would open a record
        {"END_DATA here", "END DATA here"},                  // would vanish and join the lines
        {"START@DATA", "START DATA"},                        // "@" made "_" must not leave a record word
        {"one\r\ntwo\nthree\rfour", "one  two three four"},  // a line break would split the record
        {"END_END_DATADATA", "END_END DATADATA"},
        {"", ""},
        {"    ", ""},  // an all-blank name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString safe = backupNameText(wxString::FromUTF8(c.name));
        EXPECT_EQ(safe.utf8_string(), c.expected);
        for (const char* forbidden : {";", "@", "START_DATA", "END_DATA", "\r", "\n"}) {
            EXPECT_EQ(safe.Find(forbidden), wxNOT_FOUND) << forbidden;
        }
    }
}

TEST(BackupFileBytes, EveryLineEndsWithCrLfAndTextIsUtf8WithoutByteOrderMark) {
    BackupLines lines;
    lines.startRecord(backupKindName(BackupRecordKind::Preset));
    lines.field("LOCATION", 7);
    lines.field("SIZE", -3);
    lines.textField("NAME", wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F"
                                               "e"));
    lines.dataLine(std::vector<std::uint8_t>{0x00, 0x0A, 0xFF, 0x5C});
    lines.endRecord();
    lines.startRecord(backupKindName(BackupRecordKind::Eeprom));
    lines.dataLine({});
    lines.endRecord();
    lines.line("\r\n\r\nPreset Name List");

    EXPECT_EQ(backupFileBytes(lines.lines()),
              "START_DATA\r\nUSER_PRESET;\r\nLOCATION=7;\r\nSIZE=-3;\r\n"
              "NAME=Gr\xC3\xB6\xC3\x9F"
              "e;\r\n000AFF5C;\r\nEND_DATA\r\n"
              "START_DATA\r\nUSER_EEPROM;\r\n;\r\nEND_DATA\r\n"
              "\r\n\r\nPreset Name List\r\n");
    EXPECT_EQ(backupFileBytes({}), "");
}

TEST(BackupKindNames, AreTheWordsTheFileCarries) {
    const std::pair<BackupRecordKind, const char*> kinds[] = {
        {BackupRecordKind::Info, "BACKUP_INFO"},       {BackupRecordKind::MidiMap, "USER_MIDI_CC_MAP"},
        {BackupRecordKind::Globals, "USER_GLOBALS"},   {BackupRecordKind::Eeprom, "USER_EEPROM"},
        {BackupRecordKind::Preset, "USER_PRESET"},     {BackupRecordKind::Selector, "USER_PRESET_SELECTOR"},
        {BackupRecordKind::HubGlobals, "HUB_GLOBALS"}, {BackupRecordKind::Scene, "USER_SCENE"},
    };
    for (const auto& [kind, name] : kinds) {
        EXPECT_EQ(backupKindName(kind).utf8_string(), name);
    }
}

// ---- The pedals' writer on a device with a memory map set by the test ----

constexpr int kMidiMapAddress = 0x6000;
constexpr int kGlobalsAddress = 0x8000;
constexpr int kUserAddress = 0x80000;
constexpr int kSelectorAddress = 0x40000;
constexpr std::uint16_t kPresetId = 0xEE37;
constexpr std::uint16_t kMidiMapId = 0xCF92;
constexpr std::uint16_t kGlobalsId = 0xAA87;

const std::vector<std::string> kInfo = {"START_DATA", "BACKUP_INFO;", "PRODUCT_ID=250;", "END_DATA"};

class BackupWriterTest : public DeviceFixture {
protected:
    // The device's memory map: which blocks it has, how many user presets
    // and selector positions. Nothing is stored yet: flash is erased.
    void map(bool blocks, int presets, int selectors) {
        device->m_model = 250;
        device->m_midiMapAddress = blocks ? kMidiMapAddress : 0;
        device->m_globalsAddress = blocks ? kGlobalsAddress : 0;
        device->m_userPresetCount = presets;
        device->m_userPresetAddress = kUserAddress;
        device->m_selectorAddress = kSelectorAddress;
        device->m_selectorNames.Clear();
        for (int n = 0; n < selectors; ++n) {
            device->m_selectorNames.Add(wxString::Format("Position %d", n));
        }
    }
    void storePreset(int location, const std::vector<std::uint8_t>& record) {
        loadFlash(kUserAddress + location * 0x1000, record);
    }
    void storeSelector(int position, const std::vector<std::uint8_t>& record) {
        loadFlash(kSelectorAddress + position * 0x1000, record);
    }
    std::vector<std::string> backup() { return linesOf(device->writeBackup()); }
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(BackupWriterTest, AMidiMapOfLength100TravelsInFourWholeChunks) {
    map(true, 0, 0);
    const std::vector<std::uint8_t> midiMap = pattern(100, 3);
    loadFlash(kMidiMapAddress, storedBlock(kMidiMapId, midiMap));
    loadFlash(kMidiMapAddress + 32 + 100, std::vector<std::uint8_t>(28, 0x5A));  // what follows the block

    const std::vector<std::string> lines = backup();
    EXPECT_EQ(lines, joined({kInfo,
                             {"START_DATA", "USER_MIDI_CC_MAP;", "SIZE=100;",
                              dataLineOf(concat(midiMap, std::vector<std::uint8_t>(28, 0x5A))), "END_DATA"}}));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].size(), 256u + 1);
}

TEST_F(BackupWriterTest, APresetRecordCarriesItsNameLineAndItsStoredNameBytes) {
    const std::vector<std::uint8_t> data = pattern(55, 9);
    const std::string hostile = "a;b@c START_DATA END_DATA\r\n";
    const struct {
        const char* what;
        std::vector<std::uint8_t> record;
        std::string nameLine;
        std::vector<std::uint8_t> dataBytes;
        std::string listed;
    } cases[] = {
        {"unnamed", storedBlock(kPresetId, data), "NAME=NONAME;", data, "Preset 001 - "},
        {"named Lead", namedPreset(kPresetId, data, "Lead"), "NAME=Lead;", concat(data, paddedName("Lead")),
         "Preset 001 - Lead"},
        // Loading takes an empty name line for a preset without a name.
        {"all-blank name", namedPreset(kPresetId, data, ""), "NAME=;", concat(data, paddedName("")), "Preset 001 - "},
        // The name line is made safe; the name bytes travel as stored.
        {"name the format cannot carry", namedPreset(kPresetId, data, hostile), "NAME=a,b_c START DATA END DATA;",
         concat(data, paddedName(hostile)), "Preset 001 - a,b_c START DATA END DATA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map(false, 1, 0);
        storePreset(0, c.record);
        const std::vector<std::string> lines = backup();
        EXPECT_EQ(lines, joined({kInfo,
                                 {"START_DATA", "USER_PRESET;", "LOCATION=0;", "SIZE=55;", c.nameLine,
                                  dataLineOf(c.dataBytes), "END_DATA", "\r\n\r\nPreset Name List", c.listed}}));
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines[9].size(), (c.record[6] == 1 ? 174u : 110u) + 1);
    }
}

TEST_F(BackupWriterTest, EmptyLocationsAreListedAndSelectorsWithoutPresetLeftOut) {
    map(true, 4, 3);
    storePreset(1, namedPreset(kPresetId, pattern(8, 1), "One"));
    storePreset(2, namedPreset(0xBB76, pattern(8, 2), "Other kind"));  // another model's record
    // A length that would leave the sector is no record.
    std::vector<std::uint8_t> overlong = namedPreset(kPresetId, pattern(8, 3), "Overlong");
    overlong[2] = 0xE1;  // 4065 bytes
    overlong[3] = 0x0F;
    storePreset(3, overlong);
    storeSelector(1, storedBlock(kPresetId, pattern(4, 4)));
    // Block headers that hold no block to back up: another id, no data, a
    // length that leaves the sector.
    loadFlash(kMidiMapAddress, storedBlock(kGlobalsId, pattern(16, 5)));
    std::vector<std::uint8_t> overlongGlobals = storedBlock(kGlobalsId, pattern(16, 6));
    overlongGlobals[2] = 0xE1;
    overlongGlobals[3] = 0x0F;
    loadFlash(kGlobalsAddress, overlongGlobals);

    EXPECT_EQ(backup(),
              joined({kInfo,
                      {"START_DATA", "USER_PRESET;", "LOCATION=1;", "SIZE=8;", "NAME=One;",
                       dataLineOf(concat(pattern(8, 1), paddedName("One"))), "END_DATA", "START_DATA",
                       "USER_PRESET_SELECTOR;", "LOCATION=1;", "SIZE=4;", "NAME=NONAME;", dataLineOf(pattern(4, 4)),
                       "END_DATA", "\r\n\r\nPreset Name List", "Preset 001 - empty", "Preset 002 - One",
                       "Preset 003 - empty", "Preset 004 - empty"}}));

    loadFlash(kGlobalsAddress, storedBlock(kGlobalsId, {}));  // a block without data
    storePreset(1, std::vector<std::uint8_t>(32, 0xFF));
    storeSelector(1, std::vector<std::uint8_t>(32, 0xFF));
    EXPECT_TRUE(backup().empty()) << "nothing to back up gives no backup";
    EXPECT_FALSE(sent().empty()) << "every location was read";
}

TEST_F(BackupWriterTest, TheProgressTickComesOncePerRecordOrLocationVisited) {
    map(true, 5, 2);
    storePreset(4, namedPreset(kPresetId, pattern(8, 1), "Four"));
    int ticks = 0;
    std::vector<std::size_t> reportsAtTick;
    const wxArrayString lines = device->writeBackup([&] {
        ++ticks;
        reportsAtTick.push_back(sent().size());
    });
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(ticks, 2 + 5 + 2);
    // Each tick comes before its own reads, none after the last.
    for (std::size_t i = 1; i < reportsAtTick.size(); ++i) {
        EXPECT_LT(reportsAtTick[i - 1], reportsAtTick[i]) << "tick " << i;
    }
    EXPECT_LT(reportsAtTick.back(), sent().size());
}

TEST_F(BackupWriterTest, AnyReadThatFailsFailsTheWholeBackup) {
    // Both blocks, named and unnamed presets, an empty location, a selector
    // position with and one without a preset: every kind of read the writer makes.
    map(true, 4, 2);
    transport->setRecordLimit(0);
    loadFlash(kMidiMapAddress, storedBlock(kMidiMapId, pattern(70, 1)));
    loadFlash(kGlobalsAddress, storedBlock(kGlobalsId, pattern(20, 2)));
    storePreset(0, namedPreset(kPresetId, pattern(40, 3), "Zero"));
    storePreset(2, storedBlock(kPresetId, pattern(33, 4)));
    storePreset(3, namedPreset(kPresetId, pattern(1, 5), "Three"));
    storeSelector(0, namedPreset(kPresetId, pattern(64, 6), "Sel"));

    wxArrayString clean;
    const sim::OperationSize size = sim::measure(*transport, [&] { clean = device->writeBackup(); });
    ASSERT_FALSE(clean.empty());

    for (const sim::SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        sim::inject(*transport, path, point);
        const wxArrayString faulted = device->writeBackup();
        if (point.fault == sim::SweepFault::WrongCode) {
            // A flash read takes any reply code: the data bytes are whole.
            EXPECT_EQ(linesOf(faulted), linesOf(clean));
        } else {
            EXPECT_TRUE(faulted.empty()) << "a backup made although a read failed";
        }
        transport->clearFaults(path);
        if (point.fault == sim::SweepFault::UnplugAfter) {
            device = &bed.plug(emulator, path);
            map(true, 4, 2);
        }
        ASSERT_EQ(linesOf(device->writeBackup()), linesOf(clean)) << "the next backup gets its own replies";
    }
}

}  // namespace
}  // namespace orvel::testing
