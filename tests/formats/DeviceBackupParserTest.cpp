// Backup texts in, checked records out: what a restore may write, and what it
// must leave alone and tell the user about.

#include "FormatTesting.h"

#include "formats/DeviceBackupFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace orvel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::concat;
using test::record;

// Distinct bytes, so a shifted or cut data line shows.
Bytes backupPattern(int n, int seed = 1) {
    // Since 37 is odd, the values of i * 37 do not repeat within 256 steps, so a block shorter
    // than that holds no byte twice. With seed 1 it begins 01, 26, 4B, 70 in hex. A shorter
    // pattern of the same seed is a prefix of a longer one; rows that cut 128 bytes down to 100
    // rely on this.
    Bytes bytes;
    for (int i = 0; i < n; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 37 + seed));
    }
    return bytes;
}

// Gives two upper-case digits a byte, so it both builds the data lines of a backup and turns byte
// vectors into text for comparisons, where a failure then shows readable hex.
std::string hexOf(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        // Two digits and the terminating NUL that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", b);
        text += pair;
    }
    return text;
}

// The count is in bytes, not characters: digits(4) is the eight characters 01264B70. Expected data
// can therefore be written as backupPattern with the same count.
std::string digits(int n, int seed = 1) { return hexOf(backupPattern(n, seed)); }

// Most texts need this first: records that come before the model is known are skipped with "no
// backup information before it".
std::string info(int model) { return record({"BACKUP_INFO", "PRODUCT_ID=" + std::to_string(model)}); }

// Builds an unnamed preset whose data line holds n bytes with no name bytes after them. It has no
// VERSION line, so it reads on the 260 and 250 targets but would be skipped on the 270.
std::string preset(int location, int n, int seed = 1) {
    return record({"USER_PRESET", "LOCATION=" + std::to_string(location), "SIZE=" + std::to_string(n), "NAME=NONAME",
                   digits(n, seed)});
}

// Uses 776 bytes, the largest size a scene may have. A scene has a NAME line, but no 32 name bytes
// follow its data as they do for a named preset.
std::string scene(int location) {
    return record({"USER_SCENE", "LOCATION=" + std::to_string(location), "SIZE=776", "NAME=Scene", digits(776)});
}

// A name of 32 bytes as stored on the device: the text, then blanks.
Bytes storedName(const std::string& name) {
    // The copy overwrites the first blanks and checks no bound, so the name must be at most 32
    // bytes. The count is of encoded bytes: an accented letter in UTF-8 takes two of them.
    Bytes bytes(32, ' ');
    std::copy(name.begin(), name.end(), bytes.begin());
    return bytes;
}

// Members left out here state what the device lacks: with no eepromSize, an EEPROM record is
// refused for this target. Its 12 selector positions make 11 the last valid one.
const BackupTarget k260{
    .model = 260, .userPresetCount = 128, .selectorCount = 12, .hasMidiMap = true, .hasGlobals = true};
// Presets for this model carry a VERSION line after NAME, and one without it is skipped. Selector
// records for the same model have no such line.
const BackupTarget k270{
    .model = 270, .userPresetCount = 128, .selectorCount = 4, .hasMidiMap = true, .hasGlobals = true};
// Has an EEPROM but neither a MIDI map nor a globals block, so both of those records are refused.
// The image in the backup must have the full 256 bytes.
const BackupTarget k250{.model = 250, .userPresetCount = 128, .selectorCount = 2, .eepromSize = 256};
// Differs from k250 in the model number alone, so a refused file can be put down to the product
// number and not to a differing limit.
const BackupTarget k252{.model = 252, .userPresetCount = 128, .selectorCount = 2, .eepromSize = 256};
// Takes scenes and hub settings, which the pedal targets refuse.
const BackupTarget kHub{.model = 164, .userPresetCount = 128, .isHub = true};

// The texts are built as UTF-8 std::string and decoded here, so the tests that use this skip the
// byte decoding of backupFileText.
ParsedBackup parse(const std::string& text, const BackupTarget& target) {
    return parseDeviceBackup(wxString::FromUTF8(text), target);
}

// Writes one line for each skipped record, such as "#1 USER_PRESET @0: no backup information
// before it". It serves as the message of failed checks, but some tests also compare it whole with
// expected text, so a change of its layout must be carried into those strings.
std::string describe(const ParsedBackup& parsed) {
    std::string text;
    for (const SkippedBackupRecord& s : parsed.skipped) {
        text += "#" + std::to_string(s.ordinal) + " " + s.kind.utf8_string() + " @" + std::to_string(s.location) +
                ": " + s.reason.utf8_string() + "\n";
    }
    return text;
}

// ---- Each kind reads into the record the restore writes ----

// The fields of the record expected (every member defaulted, so a row names
// only what its kind uses).
struct Want {
    // A row that forgets its kind expects Info and fails, since the information record itself is
    // not among the parsed records.
    BackupRecordKind kind = BackupRecordKind::Info;
    int location = 0;
    // The number on the SIZE line, which may differ from the length of data: a named preset of
    // size 55 has 87 bytes, because its 32 name bytes are kept behind the block.
    int size = 0;
    // True when the name bytes belong to what is restored. It stays false for an empty name and
    // for NONAME, and also for scenes, which do have a name but no name bytes.
    bool named = false;
    int version = 0;
    // The text of the NAME line without trailing blanks. NONAME is kept as text here even though
    // such a record counts as unnamed.
    const char* name = "";
    // What is left after cutting: padding of the last 32-byte chunk is dropped, and so are the
    // name bytes of an unnamed preset. From 87 bytes, a preset of size 55 keeps 55 when unnamed
    // and 87 when named.
    Bytes data{};
    // Filled for hub settings alone, in the order of their lines; the other kinds leave it empty.
    std::vector<int> values{};
};

struct KindCase {
    const char* what;
    BackupTarget target;
    std::string text;  // the record after a matching BACKUP_INFO
    Want expected;
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the namespace of
// KindCase. Without it, a failing row would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.what; }

class BackupRecordKindTest : public ::testing::TestWithParam<KindCase> {};

// Each row's record is put behind an information record for the row's own target, so the model
// matches and the outcome depends on the one record under test.
TEST_P(BackupRecordKindTest, ReadsIntoTheRecordItDescribes) {
    const KindCase& c = GetParam();
    const ParsedBackup parsed = parse(info(c.target.model) + c.text, c.target);
    ASSERT_EQ(parsed.outcome, ParsedBackup::Outcome::Ready);
    EXPECT_EQ(parsed.productId, c.target.model);
    // This must stop the test when it fails, as front() on an empty vector is undefined. The
    // streamed list then tells why the record was skipped.
    ASSERT_EQ(parsed.records.size(), 1u) << describe(parsed);
    EXPECT_TRUE(parsed.skipped.empty()) << describe(parsed);
    const BackupRecord& r = parsed.records.front();
    EXPECT_EQ(r.kind, c.expected.kind);
    // Ordinals start at 1 and count the information record too, so the record behind it is number
    // 2.
    EXPECT_EQ(r.ordinal, 2);
    EXPECT_EQ(r.location, c.expected.location);
    EXPECT_EQ(r.size, c.expected.size);
    EXPECT_EQ(r.named, c.expected.named);
    EXPECT_EQ(r.version, c.expected.version);
    EXPECT_EQ(r.name, wxString(c.expected.name));
    // Compared as hex so that a failure shows the digits as they stand in the backup text.
    EXPECT_EQ(hexOf(r.data), hexOf(c.expected.data));
    EXPECT_EQ(r.values, c.expected.values);
}

using K = BackupRecordKind;

// Rows show how a data line's length is judged. A MIDI map of 100 bytes may come as 100 bytes or
// filled up to four 32-byte chunks, 128 bytes in 256 digits; either way 100 are kept. A preset of
// 55 with a name has 55 + 32 = 87 bytes, so 174 digits. In the lower-case row, "ab" and 31 pattern
// bytes make one chunk, of which size 2 keeps AB and 01. The 270 preset has 40 + 32 = 72 bytes and
// keeps them all, as it is named.
const KindCase kKindCases[] = {
    // Whole 32-byte chunks are written; the block's own length is kept.
    {"midi map of length 100 from 256 digits",
     k260,
     record({"USER_MIDI_CC_MAP", "SIZE=100", digits(128)}),
     {.kind = K::MidiMap, .size = 100, .data = backupPattern(100)}},
    {"globals of length 64",
     k260,
     record({"USER_GLOBALS", "SIZE=64", digits(64)}),
     {.kind = K::Globals, .size = 64, .data = backupPattern(64)}},
    {"eeprom of 256 bytes",
     k250,
     record({"USER_EEPROM", "SIZE=256", digits(256)}),
     {.kind = K::Eeprom, .size = 256, .data = backupPattern(256)}},
    {"unnamed preset of 55 bytes from 110 digits",
     k260,
     record({"USER_PRESET", "LOCATION=0", "SIZE=55", "NAME=NONAME", digits(55)}),
     {.kind = K::Preset, .size = 55, .name = "NONAME", .data = backupPattern(55)}},
    {"named preset from 174 digits, trailing blanks off the name",
     k260,
     record({"USER_PRESET", "LOCATION=127", "SIZE=55", "NAME=Lead  ", digits(55) + hexOf(storedName("Lead"))}),
     {.kind = K::Preset,
      .location = 127,
      .size = 55,
      .named = true,
      .name = "Lead",
      .data = concat(backupPattern(55), storedName("Lead"))}},
    // An all-blank stored name writes "NAME=;" and still its 32 name bytes.
    {"all-blank name restores unnamed",
     k260,
     record({"USER_PRESET", "LOCATION=3", "SIZE=55", "NAME=", digits(55) + hexOf(storedName(""))}),
     {.kind = K::Preset, .location = 3, .size = 55, .data = backupPattern(55)}},
    {"NONAME with name bytes restores unnamed",
     k260,
     record({"USER_PRESET", "LOCATION=3", "SIZE=55", "NAME=NONAME", digits(55) + hexOf(storedName("NONAME"))}),
     {.kind = K::Preset, .location = 3, .size = 55, .name = "NONAME", .data = backupPattern(55)}},
    {"preset on 270 carries its version",
     k270,
     record({"USER_PRESET", "LOCATION=9", "SIZE=40", "NAME=Fuzz", "VERSION=3", digits(72)}),
     {.kind = K::Preset,
      .location = 9,
      .size = 40,
      .named = true,
      .version = 3,
      .name = "Fuzz",
      .data = backupPattern(72)}},
    {"selector on 270 has no version line",
     k270,
     record({"USER_PRESET_SELECTOR", "LOCATION=3", "SIZE=40", "NAME=NONAME", digits(40)}),
     {.kind = K::Selector, .location = 3, .size = 40, .name = "NONAME", .data = backupPattern(40)}},
    {"selector at the last position",
     k260,
     record({"USER_PRESET_SELECTOR", "LOCATION=11", "SIZE=8", "NAME=Amp", digits(40)}),
     {.kind = K::Selector, .location = 11, .size = 8, .named = true, .name = "Amp", .data = backupPattern(40)}},
    {"preset of no bytes",
     k260,
     record({"USER_PRESET", "LOCATION=1", "SIZE=0", "NAME=NONAME", ""}),
     {.kind = K::Preset, .location = 1, .name = "NONAME"}},
    // Only the leading "NAME=" goes: the name may hold the key and "=" itself.
    {"scene name keeps NAME and = inside it",
     kHub,
     record({"USER_SCENE", "LOCATION=127", "SIZE=776", "NAME=MY NAME=Solo ", digits(776)}),
     {.kind = K::Scene, .location = 127, .size = 776, .name = "MY NAME=Solo", .data = backupPattern(776)}},
    {"short scene block",
     kHub,
     record({"USER_SCENE", "LOCATION=0", "SIZE=10", "NAME=A", digits(10)}),
     {.kind = K::Scene, .size = 10, .name = "A", .data = backupPattern(10)}},
    {"hub globals, seven values in file order",
     kHub,
     record({"HUB_GLOBALS", "MIDI_CHANNEL=15", "MIDI_OMNI=1", "MIDI_OUT_MODE=2", "MIDI_CC_X=20", "MIDI_CC_Y=21",
             "MIDI_CC_EXP=11", "AUTO_SAVE_MODE=0"}),
     {.kind = K::HubGlobals, .values = {15, 1, 2, 20, 21, 11, 0}}},
    // A kind is known by how its first item ends.
    {"junk before the kind",
     k260,
     record({"xx junk USER_PRESET", "LOCATION=2", "SIZE=4", "NAME=NONAME", digits(4)}),
     {.kind = K::Preset, .location = 2, .size = 4, .name = "NONAME", .data = backupPattern(4)}},
    {"selector never taken for a preset",
     k260,
     record({"ZUSER_PRESET_SELECTOR", "LOCATION=0", "SIZE=4", "NAME=NONAME", digits(4)}),
     {.kind = K::Selector, .size = 4, .name = "NONAME", .data = backupPattern(4)}},
    {"lower-case digits",
     k260,
     record({"USER_GLOBALS", "SIZE=2", "ab" + digits(31)}),
     {.kind = K::Globals, .size = 2, .data = {0xAB, backupPattern(31)[0]}}},
    // A data line of exactly the block's length, not padded to whole chunks,
    // still holds the whole block.
    {"midi map of length 100 from 200 digits",
     k260,
     record({"USER_MIDI_CC_MAP", "SIZE=100", digits(100)}),
     {.kind = K::MidiMap, .size = 100, .data = backupPattern(100)}},
    {"globals of length 2 from 4 digits",
     k260,
     record({"USER_GLOBALS", "SIZE=2", digits(2)}),
     {.kind = K::Globals, .size = 2, .data = backupPattern(2)}},
    // Blanks between "=" and a number are read past, in every numeric field.
    {"blank before a size",
     k260,
     record({"USER_GLOBALS", "SIZE= 16", digits(32)}),
     {.kind = K::Globals, .size = 16, .data = backupPattern(16)}},
    {"blanks and a tab before a preset's location, size and version",
     k270,
     record({"USER_PRESET", "LOCATION= \t6", "SIZE=  4", "NAME=NONAME", "VERSION= 3", digits(4)}),
     {.kind = K::Preset, .location = 6, .size = 4, .version = 3, .name = "NONAME", .data = backupPattern(4)}},
    {"blank before a hub setting",
     kHub,
     record({"HUB_GLOBALS", "MIDI_CHANNEL= 15", "MIDI_OMNI=1", "MIDI_OUT_MODE=2", "MIDI_CC_X=20", "MIDI_CC_Y=21",
             "MIDI_CC_EXP=11", "AUTO_SAVE_MODE= 0"}),
     {.kind = K::HubGlobals, .values = {15, 1, 2, 20, 21, 11, 0}}},
};

// Rows are numbered by their place in the table, so a row inserted in the middle shifts the test
// names of those after it. New rows at the end keep existing filters valid.
INSTANTIATE_TEST_SUITE_P(Kinds, BackupRecordKindTest, ::testing::ValuesIn(kKindCases));

// ---- Records outside the device's limits are skipped and listed ----

struct InvalidCase {
    const char* what;
    BackupTarget target;
    std::string text;
    // Besides kinds that have no location, -1 stands for a LOCATION line that could not be read.
    // In the first row it is the number actually read from the text.
    int location;        // the location the report names, -1 for none
    // Compared as a whole string, so each row fixes the exact wording, numbers included.
    const char* reason;  // what the report says
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.what; }

// Has its own fixture name, since a table of another row type needs a test class with that
// parameter type.
class InvalidBackupRecordTest : public ::testing::TestWithParam<InvalidCase> {};

// The text has four records: information, a good neighbour, the record under test, another good
// neighbour. The rule checked is that one bad record costs neither the records before it nor those
// after it, and that the report names it by number, location and reason.
TEST_P(InvalidBackupRecordTest, IsSkippedAndListedWhileItsNeighboursSurvive) {
    const InvalidCase& c = GetParam();
    // Neighbours must be valid for the row's own target, or they would land in the skipped list
    // themselves and spoil both counts.
    const auto neighbour = [&](int location) {
        if (c.target.isHub) {
            return scene(location);
        }
        // On this model a preset without its VERSION line is skipped, so the plain preset()
        // builder cannot serve here.
        if (c.target.model == 270) {
            return record({"USER_PRESET", "LOCATION=" + std::to_string(location), "SIZE=20", "NAME=NONAME", "VERSION=1",
                           digits(20)});
        }
        return preset(location, 20);
    };
    const ParsedBackup parsed = parse(info(c.target.model) + neighbour(0) + c.text + neighbour(1), c.target);
    ASSERT_EQ(parsed.outcome, ParsedBackup::Outcome::Ready);
    // Needed before the two elements are indexed below; with fewer records those accesses would be
    // undefined.
    ASSERT_EQ(parsed.records.size(), 2u) << describe(parsed);
    EXPECT_EQ(parsed.records[0].location, 0);
    EXPECT_EQ(parsed.records[1].location, 1);
    // The skipped record keeps its number 3, so the one after it is 4 and not 3. Numbers in a
    // report thus match the order of records in the file.
    EXPECT_EQ(parsed.records[1].ordinal, 4);
    ASSERT_EQ(parsed.skipped.size(), 1u) << describe(parsed);
    const SkippedBackupRecord& s = parsed.skipped.front();
    EXPECT_EQ(s.ordinal, 3);
    // A location that was read before the faulty field is still reported, as with a missing SIZE
    // line at location 6.
    EXPECT_EQ(s.location, c.location);
    EXPECT_EQ(s.reason, c.reason);
}

// Sizes include name bytes: 4033 + 32 is 4065, the total at which an unnamed preset is refused
// too. Those rows have an empty data line, yet expect the size reason, so size must be judged
// before data. With size 4, an unnamed preset may hold 4 or 36 bytes while a named one needs 36,
// hence the two wordings. The "G0" row has the right four pairs and fails on the digit alone. A
// map of 100 bytes accepts 100 or 128, so 101 fits neither; for globals of 64 both lengths
// coincide and one number is named.
const InvalidCase kInvalidCases[] = {
    {"negative location", k260, record({"USER_PRESET", "LOCATION=-1", "SIZE=4", "NAME=NONAME", digits(4)}), -1,
     "location -1 is outside the device's 128 preset locations"},
    {"location past the last preset", k260, record({"USER_PRESET", "LOCATION=128", "SIZE=4", "NAME=NONAME", digits(4)}),
     128, "location 128 is outside the device's 128 preset locations"},
    {"location past the last selector", k260,
     record({"USER_PRESET_SELECTOR", "LOCATION=12", "SIZE=4", "NAME=NONAME", digits(4)}), 12,
     "location 12 is outside the device's 12 selector positions"},
    {"selector on a device without any", BackupTarget{.model = 260, .userPresetCount = 128},
     record({"USER_PRESET_SELECTOR", "LOCATION=0", "SIZE=4", "NAME=NONAME", digits(4)}), 0,
     "this device has no selector positions"},
    {"named preset one byte too large", k260, record({"USER_PRESET", "LOCATION=5", "SIZE=4033", "NAME=Big", ""}), 5,
     "size 4033 does not fit one preset location"},
    {"unnamed preset one byte too large", k260, record({"USER_PRESET", "LOCATION=5", "SIZE=4065", "NAME=", ""}), 5,
     "size 4065 does not fit one preset location"},
    {"negative preset size", k260, record({"USER_PRESET", "LOCATION=5", "SIZE=-1", "NAME=NONAME", ""}), 5,
     "size -1 does not fit one preset location"},
    {"midi map one byte too large", k260, record({"USER_MIDI_CC_MAP", "SIZE=4065", digits(4096)}), -1,
     "size 4065 does not fit one memory block"},
    {"midi map of no bytes", k260, record({"USER_MIDI_CC_MAP", "SIZE=0", ""}), -1,
     "size 0 does not fit one memory block"},
    {"scene of 777 bytes", kHub, record({"USER_SCENE", "LOCATION=7", "SIZE=777", "NAME=X", digits(777)}), 7,
     "size 777 is outside a scene's 0 to 776 bytes"},
    {"scene location 128", kHub, record({"USER_SCENE", "LOCATION=128", "SIZE=1", "NAME=X", digits(1)}), 128,
     "location 128 is outside the hub's 128 scene locations"},
    {"scene on a pedal", k260, record({"USER_SCENE", "LOCATION=7", "SIZE=1", "NAME=X", digits(1)}), 7,
     "a hub scene, for the hub only"},
    {"hub settings on a pedal", k260,
     record({"HUB_GLOBALS", "MIDI_CHANNEL=0", "MIDI_OMNI=0", "MIDI_OUT_MODE=0", "MIDI_CC_X=0", "MIDI_CC_Y=0",
             "MIDI_CC_EXP=0", "AUTO_SAVE_MODE=0"}),
     -1, "hub settings, for the hub only"},
    {"eeprom shorter than the device's", k250, record({"USER_EEPROM", "SIZE=224", digits(224)}), -1,
     "the EEPROM image holds 224 bytes, the device needs 256"},
    {"eeprom on a device without one", k260, record({"USER_EEPROM", "SIZE=256", digits(256)}), -1,
     "this device has no EEPROM"},
    {"midi map on a device without one", k250, record({"USER_MIDI_CC_MAP", "SIZE=32", digits(32)}), -1,
     "this device has no MIDI map"},
    {"globals on a device without them", k250, record({"USER_GLOBALS", "SIZE=32", digits(32)}), -1,
     "this device has no global settings block"},
    {"size line missing", k260, record({"USER_PRESET", "LOCATION=6", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"name line missing", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4", digits(4)}), 6,
     "the name line is missing"},
    {"data line missing", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=NONAME"}), 6,
     "the data line is missing"},
    {"version missing on 270", k270, record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"version out of a byte", k270,
     record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=NONAME", "VERSION=256", digits(4)}), 6,
     "version 256 is outside 0 to 255"},
    {"hub settings with a field missing", kHub,
     record({"HUB_GLOBALS", "MIDI_CHANNEL=0", "MIDI_OMNI=0", "MIDI_OUT_MODE=0", "MIDI_CC_X=0", "MIDI_CC_Y=0",
             "AUTO_SAVE_MODE=0"}),
     -1, "a field is missing or not a number"},
    {"number with a tail", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4x", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"blank inside the number", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=1 6", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"only blanks after the key", k260, record({"USER_PRESET", "LOCATION=6", "SIZE= \t", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"empty number", k260, record({"USER_PRESET", "LOCATION=", "SIZE=4", "NAME=NONAME", digits(4)}), -1,
     "a field is missing or not a number"},
    {"number beyond any size", k260,
     record({"USER_PRESET", "LOCATION=6", "SIZE=99999999999", "NAME=NONAME", digits(4)}), 6,
     "a field is missing or not a number"},
    {"another key in its place", k260, record({"USER_PRESET", "SLOT=6", "SIZE=4", "NAME=NONAME", digits(4)}), -1,
     "a field is missing or not a number"},
    {"non-hex pair in the data", k260,
     record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=NONAME", digits(2) + "G0" + digits(1)}), 6,
     "the data line does not hold exactly 4 or 36 bytes"},
    {"too few digits", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=Lead", digits(35)}), 6,
     "the data line does not hold exactly 36 bytes"},
    {"too many digits", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=Lead", digits(37)}), 6,
     "the data line does not hold exactly 36 bytes"},
    {"half a pair", k260, record({"USER_PRESET", "LOCATION=6", "SIZE=4", "NAME=NONAME", digits(4) + "0"}), 6,
     "the data line does not hold exactly 4 or 36 bytes"},
    {"midi map data neither its length nor whole chunks", k260, record({"USER_MIDI_CC_MAP", "SIZE=100", digits(101)}),
     -1, "the data line does not hold exactly 100 or 128 bytes"},
    {"globals of whole chunks one byte short", k260, record({"USER_GLOBALS", "SIZE=64", digits(63)}), -1,
     "the data line does not hold exactly 64 bytes"},
    {"scene data short of its size", kHub, record({"USER_SCENE", "LOCATION=7", "SIZE=776", "NAME=X", digits(775)}), 7,
     "the data line does not hold exactly 776 bytes"},
};

// The prefix differs from that of the other table, and the test fixture tells the two sets apart
// in a filter as well.
INSTANTIATE_TEST_SUITE_P(Records, InvalidBackupRecordTest, ::testing::ValuesIn(kInvalidCases));

// ---- The file as a whole ----

TEST(DeviceBackupFileTest, PresetNameListAfterTheLastRecordIsIgnored) {
    // Seed 9 gives the second preset bytes that differ from the first, starting 09 instead of 01.
    // If the reader mixed up the two data lines, the last check would show it.
    const std::string text = info(260) + preset(0, 20) + preset(1, 20, 9) +
                             "\r\n\r\nPreset Name List\r\nPreset 001 - \r\nPreset 002 - \r\nPreset 003 - empty\r\n";
    const ParsedBackup parsed = parse(text, k260);
    // The trailing list must produce neither a record nor a skipped entry, though its lines begin
    // with the word Preset.
    ASSERT_EQ(parsed.records.size(), 2u) << describe(parsed);
    EXPECT_TRUE(parsed.skipped.empty()) << describe(parsed);
    EXPECT_EQ(hexOf(parsed.records[1].data), digits(20, 9));
}

TEST(DeviceBackupFileTest, LineFeedOnlyFileReadsAsTheWriterLaidItOut) {
    // One layout is written with either line ending, so the two texts differ in nothing else. The
    // preset of size 0 matters here: its empty data line still has to count as present, or the
    // record would be skipped for a missing data line. The 87-byte lines are 55 bytes and 32 more
    // in the place of the name.
    const auto file = [](const std::string& eol) {
        return record({"BACKUP_INFO", "PRODUCT_ID=260"}, eol) +
               record({"USER_MIDI_CC_MAP", "SIZE=100", digits(128)}, eol) +
               record({"USER_PRESET", "LOCATION=4", "SIZE=55", "NAME=", digits(87)}, eol) +
               record({"USER_PRESET", "LOCATION=5", "SIZE=55", "NAME=Lead", digits(87)}, eol) +
               record({"USER_PRESET", "LOCATION=6", "SIZE=0", "NAME=NONAME", ""}, eol) +
               record({"USER_PRESET_SELECTOR", "LOCATION=1", "SIZE=8", "NAME=NONAME", digits(8)}, eol) + eol + eol +
               "Preset Name List" + eol;
    };
    const ParsedBackup crlf = parse(file("\r\n"), k260);
    const ParsedBackup lf = parse(file("\n"), k260);
    // Six records go in and five come out, as the information record is not listed. Fixing this
    // count for one text keeps the comparison below from passing on two empty lists.
    ASSERT_EQ(crlf.records.size(), 5u) << describe(crlf);
    // The loop indexes both lists with one counter, so the counts must agree first; ASSERT leaves
    // the test if they do not.
    ASSERT_EQ(lf.records.size(), crlf.records.size()) << describe(lf);
    EXPECT_TRUE(lf.skipped.empty()) << describe(lf);
    for (std::size_t i = 0; i < lf.records.size(); ++i) {
        EXPECT_EQ(lf.records[i].kind, crlf.records[i].kind) << i;
        EXPECT_EQ(lf.records[i].location, crlf.records[i].location) << i;
        EXPECT_EQ(lf.records[i].named, crlf.records[i].named) << i;
        EXPECT_EQ(lf.records[i].name, crlf.records[i].name) << i;
        // Compares the two readings with each other rather than with fixed bytes; what a record
        // should contain is checked by the table of kinds.
        EXPECT_EQ(hexOf(lf.records[i].data), hexOf(crlf.records[i].data)) << i;
    }
}

// A kind the reader does not know is not an error to tell the user about, so it appears in neither
// list. It still takes number 2, which makes the preset behind it number 3. The stray signs at the
// end must not add an entry either.
TEST(DeviceBackupFileTest, UnknownKindsAreLeftOutSilentlyButStillCounted) {
    const std::string text = info(260) + record({"USER_FUTURE_THING", "SIZE=1", "00"}) + preset(3, 4) + "@@;;@";
    const ParsedBackup parsed = parse(text, k260);
    EXPECT_TRUE(parsed.skipped.empty()) << describe(parsed);
    ASSERT_EQ(parsed.records.size(), 1u);
    EXPECT_EQ(parsed.records[0].ordinal, 3);
}

struct BackupOutcomeCase {
    const char* what;
    std::string text;
    BackupTarget target;
    ParsedBackup::Outcome outcome;
    // Stays 0 when no information record could be read. On a mismatch it is the model that did not
    // fit, which may come from a later record than the first.
    int productId;
    // Empty for each outcome other than Ready, including the case where good records had been read
    // before the second model turned up.
    std::vector<int> recordLocations;
    std::string skipped;  // as describe() lists them
};

TEST(DeviceBackupFileTest, NothingIsTrustedBeforeTheFileNamesTheDevicesModel) {
    using O = ParsedBackup::Outcome;
    // Completes a row's "#1 USER_PRESET" and so fits location 0 only; the entry for location 1 is
    // spelled out in its row. Being a std::string, it lets the literals in the rows be joined with
    // +.
    const std::string before = " @0: no backup information before it\n";
    // Without a readable model, records are refused and listed one by one: in the fourth row the
    // product number ends in a letter O, so even the preset after it is skipped. With a wrong
    // model, nothing is listed at all. In the row with models 250 and then 252, the preset already
    // read at location 0 is dropped again and the product number reported is 252.
    const BackupOutcomeCase cases[] = {
        {"no information record",
         preset(0, 4) + preset(1, 4),
         k250,
         O::NoInfo,
         0,
         {},
         "#1 USER_PRESET" + before + "#2 USER_PRESET @1: no backup information before it\n"},
        {"another model's file", info(250) + preset(0, 4) + preset(1, 4), k252, O::Mismatch, 250, {}, ""},
        {"records before the information record",
         preset(0, 4) + info(250) + preset(1, 4),
         k250,
         O::Ready,
         250,
         {1},
         "#1 USER_PRESET" + before},
        {"an information record that does not read",
         record({"BACKUP_INFO", "PRODUCT_ID=25O"}) + preset(0, 4),
         k250,
         O::NoInfo,
         0,
         {},
         "#1 BACKUP_INFO @-1: a field is missing or not a number\n#2 USER_PRESET" + before},
        {"a second model further on takes everything back",
         info(250) + preset(0, 4) + info(252) + preset(1, 4),
         k250,
         O::Mismatch,
         252,
         {},
         ""},
        {"a repeated information record is harmless",
         info(250) + preset(0, 4) + info(250) + preset(1, 4),
         k250,
         O::Ready,
         250,
         {0, 1},
         ""},
        {"junk before the first record", "garbage\r\n" + info(250) + preset(2, 4), k250, O::Ready, 250, {2}, ""},
        // Blanks before the number are the format's own.
        {"a blank before the product number",
         record({"BACKUP_INFO", "PRODUCT_ID= 250"}) + preset(0, 4),
         k250,
         O::Ready,
         250,
         {0},
         ""},
    };
    for (const BackupOutcomeCase& c : cases) {
        const ParsedBackup parsed = parse(c.text, c.target);
        EXPECT_EQ(parsed.outcome, c.outcome) << c.what;
        EXPECT_EQ(parsed.productId, c.productId) << c.what;
        // Collected into a vector so that one comparison covers the number of records, their order
        // and their locations.
        std::vector<int> locations;
        for (const BackupRecord& r : parsed.records) {
            locations.push_back(r.location);
        }
        EXPECT_EQ(locations, c.recordLocations) << c.what;
        // An expected empty string means that nothing was skipped.
        EXPECT_EQ(describe(parsed), c.skipped) << c.what;
    }
}

// ---- The file's bytes as text ----

TEST(BackupFileTextTest, DecodesByTheByteOrderMarkElseUtf8ElseLatin1) {
    struct TextCase {
        const char* what;
        // Texts with a NUL inside are built with an explicit length, because the constructor from
        // a plain literal would stop at the first NUL. That length has to be kept in step when
        // such a row is edited.
        std::string bytes;
        std::wstring text;
    };
    // The UTF-32 mark FF FE 00 00 begins with the UTF-16 one, so the longer mark must be looked
    // for first; read as UTF-16, that row would give a NUL, an N and another NUL. In the cut row,
    // C3 lacks its second byte, so the whole text is taken as Latin-1 and C3 becomes one
    // character. In the broken UTF-16 row, a single byte follows the mark, and it still comes out
    // as N.
    const TextCase cases[] = {
        {"UTF-8 without a mark", "NAME=Caf\xC3\xA9;", L"NAME=Caf\u00E9;"},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFNAME=Caf\xC3\xA9;", L"NAME=Caf\u00E9;"},
        {"UTF-16 little-endian", std::string("\xFF\xFEN\0=\0\xE9\0", 8), L"N=\u00E9"},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0N\0=\0\xE9", 8), L"N=\u00E9"},
        {"UTF-32 little-endian", std::string("\xFF\xFE\0\0N\0\0\0", 8), L"N"},
        {"not UTF-8: every byte kept as Latin-1", "NAME=Caf\xE9;", L"NAME=Caf\u00E9;"},
        {"cut UTF-8 sequence", "AB\xC3", L"AB\u00C3"},
        {"broken UTF-16 after its mark", std::string("\xFF\xFEN", 3), L"N"},
        {"NUL inside is kept", std::string("A\0B", 3), std::wstring(L"A\0B", 3)},
        {"nothing", "", L""},
    };
    for (const TextCase& c : cases) {
        // The span is given the string's full size, so a NUL is passed on as data and does not end
        // the text.
        EXPECT_EQ(backupFileText(std::span<const char>(c.bytes.data(), c.bytes.size())).ToStdWstring(), c.text)
            << c.what;
    }
}

TEST(BackupFileTextTest, ATextWithAMarkParsesLikeOneWithout) {
    const std::string text = info(260) + preset(0, 4);
    const std::string marked = "\xEF\xBB\xBF" + text;
    // The string converts to a span of its characters without the terminating NUL, which would
    // otherwise end up in the text.
    const ParsedBackup parsed = parseDeviceBackup(backupFileText(marked), k260);
    EXPECT_EQ(parsed.outcome, ParsedBackup::Outcome::Ready);
    EXPECT_EQ(parsed.records.size(), 1u) << describe(parsed);
}

// The load reads a file's bytes as they are: the same records, names,
// reasons and ordinals as its decoded text gives, in every encoding a file
// may come in, and a name outside ASCII as the file's encoding spells it.
TEST(BackupFileBytesTest, ReadTheSameAsTheTextTheyDecodeTo) {
    const std::string hubInfo = info(164);
    // The NAME line and the 32 stored name bytes differ on purpose in length: the first row using
    // this expects the longer text, which shows that the record's name comes from the NAME line.
    // The data is 4 + 32 = 36 bytes, as a named preset of size 4 needs.
    const std::string named = record({"USER_PRESET", "LOCATION=3", "SIZE=4", "NAME=Caf\xC3\xA9 Cr\xC3\xA8me",
                                      hexOf(concat(backupPattern(4), storedName("Caf\xC3\xA9")))});
    // Puts a zero byte beside each character, which is correct UTF-16 for ASCII input only; a
    // UTF-8 name would have each of its bytes turned into a character. An N becomes 4E 00 in
    // little-endian order and 00 4E in big-endian.
    const auto utf16 = [](const std::string& ascii, bool bigEndian) {
        std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : ascii) {
            // The braces choose the constructor from a list of characters, giving two characters
            // with the NUL among them.
            out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        }
        return out;
    };
    struct BytesCase {
        const char* what;
        BackupTarget target;
        std::string bytes;
        // An empty string differs from nullptr: it asks for a first record whose name is empty,
        // such as a globals block.
        const char* firstName;  // UTF-8; nullptr: no record expected
    };
    // In the row with broken records, the preset before the information and the two damaged ones
    // are skipped, so the first record is the globals block and the expected name is empty. Its
    // data line with C3 84 is three bytes but two characters, so counting bytes and counting
    // characters differ there. That literal is split before the B because a hex escape would
    // otherwise take the B as a further digit.
    const BytesCase cases[] = {
        {"ASCII", k260, info(260) + preset(0, 4) + preset(1, 8, 2), "NONAME"},
        {"UTF-8 name", k260, info(260) + named, "Caf\xC3\xA9 Cr\xC3\xA8me"},
        {"UTF-8 with its mark", k260, "\xEF\xBB\xBF" + info(260) + named, "Caf\xC3\xA9 Cr\xC3\xA8me"},
        {"not UTF-8: the name read as Latin-1", k260,
         info(260) + record({"USER_PRESET", "LOCATION=0", "SIZE=4", "NAME=Caf\xE9",
                             hexOf(concat(backupPattern(4), storedName("Caf")))}),
         "Caf\xC3\xA9"},
        {"UTF-16 little-endian", k260, utf16(info(260) + preset(2, 4), false), "NONAME"},
        {"UTF-16 big-endian", k260, utf16(info(260) + preset(2, 4), true), "NONAME"},
        {"a hub file with scenes and settings", kHub,
         hubInfo + scene(5) +
             record({"HUB_GLOBALS", "MIDI_CHANNEL=1", "MIDI_OMNI=0", "MIDI_OUT_MODE=1", "MIDI_CC_X=2", "MIDI_CC_Y=3",
                     "MIDI_CC_EXP=4", "AUTO_SAVE_MODE=1"}),
         "Scene"},
        {"lines ending in LF alone, blanks around items", k260,
         record({"BACKUP_INFO", " PRODUCT_ID= 260 "}, "\n") +
             record({"USER_PRESET", "LOCATION=1", "SIZE=4", "NAME=Lead \t",
                     hexOf(concat(backupPattern(4), storedName("Lead")))},
                    "\n"),
         "Lead"},
        {"END_DATA between CR and LF joins them", k260,
         info(260) + "START_DATA\r\nUSER_PRESET;\rEND_DATA\nLOCATION=4;\r\nSIZE=4;\r\nNAME=NONAME;\r\n" +
             hexOf(backupPattern(4)) + ";\r\nEND_DATA\r\n",
         "NONAME"},
        {"records before the information, broken ones, a data line with a letter outside ASCII", k260,
         preset(0, 4) + info(260) +
             record({"USER_PRESET", "LOCATION=1", "SIZE=2", "NAME=NONAME",
                     "\xC3\x84"
                     "B"}) +
             record({"USER_PRESET", "LOCATION=x", "SIZE=4", "NAME=NONAME", hexOf(backupPattern(4))}) +
             record({"USER_GLOBALS", "SIZE=40", hexOf(backupPattern(40))}) + preset(200, 4) + preset(9, 4),
         ""},
        {"another model's file", k260, info(260) + preset(0, 4) + info(262) + preset(1, 4), nullptr},
        {"no information at all", k260, preset(0, 4), nullptr},
        {"a NUL inside a name", k260,
         info(260) +
             record({"USER_PRESET", "LOCATION=0", "SIZE=4", std::string("NAME=A\0B", 8), hexOf(backupPattern(4))}),
         nullptr},
        {"nothing", k260, "", nullptr},
    };
    for (const BytesCase& c : cases) {
        // The checks in this loop carry no row name of their own, so the trace adds it to each
        // failure below.
        SCOPED_TRACE(c.what);
        const std::span<const char> bytes(c.bytes.data(), c.bytes.size());
        // Both calls get the same bytes: one reads them directly, the other decodes them first.
        // The decoded path acts as the reference, so any change of rule in one of them has to be
        // made in the other.
        const ParsedBackup fromBytes = parseDeviceBackupFile(bytes, c.target);
        const ParsedBackup fromText = parseDeviceBackup(backupFileText(bytes), c.target);
        EXPECT_EQ(fromBytes.outcome, fromText.outcome);
        EXPECT_EQ(fromBytes.productId, fromText.productId);
        EXPECT_EQ(describe(fromBytes), describe(fromText));
        // Guards the indexing below. As ASSERT returns from the test function, the rows after a
        // failing one are not run.
        ASSERT_EQ(fromBytes.records.size(), fromText.records.size());
        for (std::size_t i = 0; i < fromBytes.records.size(); ++i) {
            const BackupRecord& a = fromBytes.records[i];
            const BackupRecord& b = fromText.records[i];
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.ordinal, b.ordinal);
            EXPECT_EQ(a.location, b.location);
            EXPECT_EQ(a.size, b.size);
            EXPECT_EQ(a.named, b.named);
            EXPECT_EQ(a.version, b.version);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.data, b.data);
            EXPECT_EQ(a.values, b.values);
        }
        // Two readings that agree could still both be wrong, so this ties the first record to a
        // fixed name. With nullptr the row rests on the comparison above.
        if (c.firstName != nullptr) {
            ASSERT_FALSE(fromBytes.records.empty()) << describe(fromBytes);
            EXPECT_EQ(fromBytes.records.front().name.utf8_string(), c.firstName);
        }
    }
}

}  // namespace
}  // namespace orvel
