// The write plan of a programming file's program records: where each record
// lands, what its block header carries, and which records refuse the whole
// download or are let go.

#include "FormatTesting.h"

#include "formats/Checksums.h"
#include "formats/ProgrammingPlan.h"
#include "formats/ScrambledFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace orvel {

// GoogleTest finds PrintTo by argument-dependent lookup, so it stands in the value's own
// namespace. Without it a failed comparison would not show the type next to the number.
void PrintTo(const HeaderValue& v, std::ostream* os) {
    // The type's number is the index, so the names must follow the order of the enumeration, and a
    // new type needs an entry here.
    static const char* const kTypes[] = {"Byte", "Ushort", "Int", "Float"};
    *os << kTypes[static_cast<int>(v.type)] << "(" << v.integer << "/" << v.real << ")";
}

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = PlanRecordKind;
using Skip = SkippedRecord::Reason;
using Refuse = PlanRefusal::Reason;
using test::record;

// A data text of "0x" bytes, as most program records carry their data.
std::string hexList(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        char entry[8];
        // The comma goes before each entry except the first, so {1, 2} gives "0x01,0x02" and no
        // bytes give an empty text. An entry is at most five characters and a NUL, which fits the
        // eight.
        std::snprintf(entry, sizeof entry, "%s0x%02X", text.empty() ? "" : ",", b);
        text += entry;
    }
    return text;
}

// Bytes that differ from block to block, so a block's data shows where it came from.
Bytes planPattern(std::size_t n, std::uint8_t seed) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The sum is cut to a byte, so seed 1 gives 1, 4, 7 and the pattern starts over after 256
        // bytes. Blocks of one test get different seeds where their data must be told apart.
        bytes[i] = static_cast<std::uint8_t>(seed + 3 * i);
    }
    return bytes;
}

// A device with every area, at addresses that tell the areas apart.
ProgrammingTarget target(int model) {
    // An address of 0 has two meanings in a target: for some models it is where an area really
    // starts, for others it says that the area is missing. The planner has to decide by model,
    // which the tests rely on when they set a member to 0.
    ProgrammingTarget t;
    t.model = model;
    t.hasVersionInfo = true;
    t.versionInfoAddress = 0x4000;
    t.defaultMidiMapAddress = 0x5000;
    t.programAddress = 0x0A000;
    t.dspParamAddress = 0x28000;
    t.tableAddress = 0x50000;
    t.configAddress = 0x80000;
    t.presetAddress = 0x100000;
    t.factoryPresetAddress = 0x140000;
    t.waveformAddress = 0x180000;
    t.flashSize = 2 * 1024 * 1024;
    // For these models the table address of 0 is a real one, while the MIDI map address of 0 means
    // there is no map: a MIDI_CC_MAP record on 245 is expected to be skipped.
    if ((model >= 240 && model <= 253) || model == 270) {
        t.tableAddress = 0;  // the 24X family's tables start at 0
        t.defaultMidiMapAddress = 0;
    }
    // Both addresses are 0 here with opposite meaning. A preset on 230 at LOCATION 1 lands at
    // 4096, but a table on 163 is skipped because the device has no such area.
    if (model == 163 || model == 230) {
        t.tableAddress = 0;
        t.presetAddress = 0;  // their presets start at 0
    }
    return t;
}

// Holds just the part of a planned write that the placement cases compare, so they need not spell
// out data, block ids and verification.
struct Placed {
    Kind kind;
    int address;
    int length;
    bool erase;
};

// The vector comparison in the placement test needs this, and so must cover each member: one left
// out would let a wrong placement pass.
bool operator==(const Placed& a, const Placed& b) {
    return a.kind == b.kind && a.address == b.address && a.length == b.length && a.erase == b.erase;
}
void PrintTo(const Placed& p, std::ostream* os) {
    *os << planRecordKindName(p.kind) << " at 0x" << std::hex << p.address << std::dec << " length " << p.length
        << (p.erase ? " erased" : "");
}

// Keeps the order of the plan, so the comparison checks the order of the writes as well as their
// addresses.
std::vector<Placed> placed(const ProgrammingPlan& plan) {
    std::vector<Placed> out;
    for (const PlannedWrite& w : plan.writes) {
        out.push_back({w.kind, w.address, w.length, w.erase});
    }
    return out;
}

// The fields of a 262 KNOB_ASSIGN that come after NAME, without a closing ";", which the test adds
// together with the data.
const std::string kKnob262Fields = "DSP_ADDRESS=80;CONTROL_OVERRIDE=1;TYPE=2;BLOCK_COUNT=3;BLOCK_SEGMENTS=51";

// One file and the writes it must lead to, in plan order. In these cases the erase flag is false
// for KNOB_ASSIGN and CONFIG_ORVEL, since they share a sector with their CONFIG and an erase there
// would wipe it.
struct PlacementCase {
    const char* what;
    int model;
    std::string file;
    std::vector<Placed> expected;
};

// Gives a failing case its description instead of GoogleTest's dump of the struct's bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.what; }

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, RecordsLandWhereTheFormatPutsThem) {
    const PlacementCase& c = GetParam();
    const ProgrammingPlan plan = planProgramDownload(wxString::FromUTF8(c.file), target(c.model));
    // A refused plan has no writes, so going on would only add a misleading comparison. The
    // message after << is evaluated only when the assertion fails, which is when there is a
    // refusal to read it from.
    ASSERT_FALSE(plan.refused()) << plan.refusal->message;
    EXPECT_TRUE(plan.skipped.empty());
    EXPECT_EQ(placed(plan), c.expected);
}

// These must stand above the case table that uses them: objects in one source file are initialised
// in the order they are written, and the table copies their text while it is being built.
const std::string k5000 = hexList(planPattern(5000, 1));
const std::string k3000 = hexList(planPattern(3000, 2));

// A block takes a 32-byte header and its data in sectors of 4096. 5000 bytes need 5032 and so two
// sectors, 3000 need one. In a configuration chain the next block starts at the next multiple of
// 32: the CONFIG at 4096 takes 132 bytes, rounded to 160, which puts KNOB_ASSIGN at 4256; its 42
// bytes round to 64, which puts CONFIG_ORVEL at 4320. That KNOB_ASSIGN has 12 entries for a SIZE
// of 10 because its data comes in whole groups of four. Floats count four bytes each.
const PlacementCase kPlacements[] = {
    {"two PROGRAM records of 5000 bytes take two sectors each",
     262,
     record({"PROGRAM", "SIZE=5000", k5000}) + record({"PROGRAM", "SIZE=5000", k5000}),
     {{Kind::Program, 0x0A000, 5000, true}, {Kind::Program, 0x0A000 + 8192, 5000, true}}},
    // The stride of the later record alone would put it at +4096, inside the
    // first record's second sector, and its erase would destroy that block.
    {"a smaller PROGRAM after a larger one starts past the larger one's sectors",
     262,
     record({"PROGRAM", "SIZE=5000", k5000}) + record({"PROGRAM", "SIZE=3000", k3000}),
     {{Kind::Program, 0x0A000, 5000, true}, {Kind::Program, 0x0A000 + 8192, 3000, true}}},
    {"a larger PROGRAM after a smaller one starts after one sector",
     262,
     record({"PROGRAM", "SIZE=3000", k3000}) + record({"PROGRAM", "SIZE=5000", k5000}),
     {{Kind::Program, 0x0A000, 3000, true}, {Kind::Program, 0x0A000 + 4096, 5000, true}}},
    {"PARAM records count apart from PROGRAM records",
     262,
     record({"PROGRAM", "SIZE=3000", k3000}) + record({"PARAM", "SIZE=3000", k3000}) +
         record({"PARAM", "SIZE=5000", k5000}) + record({"PROGRAM", "SIZE=3000", k3000}),
     {{Kind::Program, 0x0A000, 3000, true},
      {Kind::Param, 0x28000, 3000, true},
      {Kind::Param, 0x28000 + 4096, 5000, true},
      {Kind::Program, 0x0A000 + 4096, 3000, true}}},
    {"CONFIG 100 at LOCATION 1, then its chain of a KNOB_ASSIGN of 10 and a CONFIG_ORVEL",
     263,
     record({"CONFIG", "LOCATION=1", "SIZE=100", "DSP_ADDRESS=16", "NAME=Hall", "DSP_PROGRAM=1", "DRY_PATH=0",
             hexList(planPattern(100, 5))}) +
         record({"KNOB_ASSIGN", "CONFIGURATION=1", "LOCATION=7", "SIZE=10", "NAME=Mix", hexList(planPattern(12, 6))}) +
         record({"CONFIG_ORVEL", "LOCATION=1", "SIZE=2", "NAME=Params", "A=1,B=2"}),
     {{Kind::Config, 0x80000 + 4096, 100, true},
      {Kind::KnobAssign, 0x80000 + 4256, 10, false},
      {Kind::ConfigOrvel, 0x80000 + 4320, 2, false}}},
    {"a second CONFIG starts a new chain",
     263,
     record({"CONFIG", "LOCATION=0", "SIZE=4", "DSP_ADDRESS=16", "NAME=A", "DSP_PROGRAM=1", "DRY_PATH=0",
             hexList(planPattern(4, 5))}) +
         record({"CONFIG", "LOCATION=2", "SIZE=4", "DSP_ADDRESS=16", "NAME=B", "DSP_PROGRAM=1", "DRY_PATH=0",
                 hexList(planPattern(4, 5))}) +
         record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=4", "NAME=Mix", hexList(planPattern(4, 6))}),
     {{Kind::Config, 0x80000, 4, true},
      {Kind::Config, 0x80000 + 8192, 4, true},
      {Kind::KnobAssign, 0x80000 + 8192 + 64, 4, false}}},
    {"tables one sector per LOCATION; TABLE_FLOAT counts values of 4 bytes",
     262,
     record({"TABLE", "LOCATION=3", "SIZE=8", "01020304,05060708"}) +
         record({"TABLE_FLOAT", "LOCATION=4", "SIZE=3", "1.0,-2.5,3e2"}) +
         record({"TABLE_BYTE", "LOCATION=5", "SIZE=2", "0x7F,0x80"}) +
         record({"TABLE_COEFF", "LOCATION=6", "SIZE=5", "0x0102030405"}),
     {{Kind::Table, 0x50000 + 3 * 4096, 8, true},
      {Kind::TableFloat, 0x50000 + 4 * 4096, 12, true},
      {Kind::TableByte, 0x50000 + 5 * 4096, 2, true},
      {Kind::TableCoeff, 0x50000 + 6 * 4096, 5, true}}},
    {"presets one sector per LOCATION, MIDI map at its own address, waveform without header",
     262,
     record({"PRESET", "LOCATION=2", "SIZE=3", "NAME=Clean", "A=1,B=2,C=3"}) +
         record({"MIDI_CC_MAP", "SIZE=2", "CC1=7,CC2=8"}) +
         record({"WAVEFORM", "LOCATION=1", "SIZE=2", "NAME=Sine", "0.5,-0.5"}),
     {{Kind::Preset, 0x100000 + 2 * 4096, 3, true},
      {Kind::MidiCcMap, 0x5000, 2, true},
      {Kind::Waveform, 0x180000 + 4096, 8, true}}},
    // The 24X family keeps its tables from address 0 and 163 and 230 their
    // presets, so a base of 0 is a real area there.
    {"the 24X family's tables start at 0",
     245,
     record({"TABLE", "LOCATION=2", "SIZE=4", "01020304"}),
     {{Kind::Table, 2 * 4096, 4, true}}},
    {"model 230's presets start at 0",
     230,
     record({"PRESET", "LOCATION=1", "SIZE=1", "NAME=P", "A=1"}),
     {{Kind::Preset, 4096, 1, true}}},
    {"the kind is matched at the end of the first field",
     262,
     record({"xVERSION_INFO", "PRODUCT_ID=262", "FW_VERSION=1.10", "DSP_PROGRAM=2.3"}),
     {{Kind::VersionInfo, 0x4000, 32, true}}},
};

INSTANTIATE_TEST_SUITE_P(Files, PlacementTest, ::testing::ValuesIn(kPlacements));

// Builds a new target for each call, so a test that needs a changed one has to call the planner
// itself.
ProgrammingPlan planFor(int model, const std::string& file) {
    return planProgramDownload(wxString::FromUTF8(file), target(model));
}

TEST(ProgrammingPlanTest, ProgramBlockCarriesItsDataIdAndVerification) {
    const Bytes data = planPattern(5000, 9);
    const ProgrammingPlan plan =
        planFor(262, record({"PROGRAM", "SIZE=5000", hexList(data)}) + record({"PROGRAM", "SIZE=5000", hexList(data)}));
    // The test indexes both writes below, so a shorter plan must stop it here.
    ASSERT_EQ(plan.writes.size(), 2u);
    PlannedWrite expected;
    expected.kind = Kind::Program;
    expected.step = 1;
    // The first record takes two sectors for its 5032 bytes, so the second starts at 0xC000.
    expected.address = 0x0A000 + 8192;
    // The length counts the data alone; the block header is not in it.
    expected.length = 5000;
    expected.blockId = 0xAC29;
    expected.data = data;
    // Verification reads the data and not the header, so its address is 32 further on, 0xC020, and
    // the sum is taken over the 5000 data bytes. The number in the name counts PROGRAM records
    // from 0.
    expected.verification = VerificationEntry{0x0A000 + 8192 + 32, 5000, byteSum16(data), "DSP Program 1 Flash"};
    EXPECT_EQ(plan.writes[1], expected);
    EXPECT_EQ(plan.writes[0].verification->name, "DSP Program 0 Flash");
}

TEST(ProgrammingPlanTest, VersionRecordIsWrittenRawAndOnlyWhereTheDeviceKeepsOne) {
    const std::string file = record({"VERSION_INFO", "PRODUCT_ID=262", "FW_VERSION=1.10", "DSP_PROGRAM=2.3"});
    const ProgrammingPlan plan = planFor(262, file);
    ASSERT_EQ(plan.writes.size(), 1u);
    // FW_VERSION gives one byte for each side of the point, and the part after it is a whole
    // number: 1.10 becomes 01 0A, not 01 01. DSP_PROGRAM gives two 16-bit numbers, high byte
    // first, so 2.3 becomes 00 02 00 03.
    Bytes expected{0xBB, 0x88, 0x01, 0x0A, 0x00, 0x02, 0x00, 0x03};
    // Zeros fill the block up to its 32 bytes, and the comparison below covers them too.
    expected.resize(32, 0);
    const PlannedWrite& w = plan.writes[0];
    EXPECT_EQ(w.form, PlannedWrite::Form::Raw);
    EXPECT_EQ(w.address, 0x4000);
    EXPECT_TRUE(w.erase);
    EXPECT_EQ(w.data, expected);
    EXPECT_FALSE(w.verification.has_value());

    // PROGRAM_VERSION may stand in DSP_PROGRAM's place; big numbers keep 16 bits.
    const ProgrammingPlan other =
        planFor(262, record({"VERSION_INFO", "PRODUCT_ID=262", "FW_VERSION=2.5", "PROGRAM_VERSION=300.7"}));
    ASSERT_EQ(other.writes.size(), 1u);
    // 300 is 0x012C, which one byte could not hold. Only the first eight bytes are compared, as
    // the filling is checked above.
    EXPECT_EQ(Bytes(other.writes[0].data.begin(), other.writes[0].data.begin() + 8),
              (Bytes{0xBB, 0x88, 0x02, 0x05, 0x01, 0x2C, 0x00, 0x07}));

    ProgrammingTarget without = target(262);
    without.hasVersionInfo = false;
    const ProgrammingPlan none = planProgramDownload(wxString::FromUTF8(file), without);
    // Where the device has no place for it, the version record is dropped without a report.
    // Records aimed at other missing areas are listed as skipped.
    EXPECT_TRUE(none.writes.empty());
    EXPECT_TRUE(none.skipped.empty());
}

TEST(ProgrammingPlanTest, DataTextFormatFollowsKindAndModel) {
    struct Case {
        int model;
        const char* kind;
        std::string data;
        int size;
        Bytes expected;
    };
    // The same eight digits give 4, 3, 2, 1 or 1, 2, 3, 4 depending on kind and model, and "10,20"
    // gives 10 and 20 or 0x10 and 0x20. For TABLE_FLOAT the SIZE counts values, so SIZE=1 gives
    // four bytes: 1.0 is 0x3F800000, stored low byte first.
    const Case cases[] = {
        // TABLE words are little-endian on 247-253 and 260-263, big-endian elsewhere;
        // TABLE_BIQUAD is no TABLE and always big-endian.
        {262, "TABLE", "01020304", 4, {0x04, 0x03, 0x02, 0x01}},
        {250, "TABLE", "01020304", 4, {0x04, 0x03, 0x02, 0x01}},
        {245, "TABLE", "01020304", 4, {0x01, 0x02, 0x03, 0x04}},
        {262, "TABLE_BIQUAD", "01020304", 4, {0x01, 0x02, 0x03, 0x04}},
        // TABLE_BYTE is decimal on 270 only.
        {270, "TABLE_BYTE", "10,20", 2, {10, 20}},
        {262, "TABLE_BYTE", "10,20", 2, {0x10, 0x20}},
        {262, "TABLE_COEFF", "0102030405", 5, {1, 2, 3, 4, 5}},
        {262, "TABLE_FLOAT", "1.0", 1, {0x00, 0x00, 0x80, 0x3F}},
    };
    for (const Case& c : cases) {
        const ProgrammingPlan plan =
            planFor(c.model, record({c.kind, "LOCATION=0", "SIZE=" + std::to_string(c.size), c.data}));
        ASSERT_EQ(plan.writes.size(), 1u) << c.kind << " on " << c.model;
        EXPECT_EQ(plan.writes[0].data, c.expected) << c.kind << " on " << c.model;
        // The kinds of table listed here share one block id, whatever the model or the format of
        // their data.
        EXPECT_EQ(plan.writes[0].blockId, 0xBE99);
    }
}

TEST(ProgrammingPlanTest, VerificationNamesFollowTheKind) {
    // PARAM is numbered by its place among the PARAM records, tables and presets by their
    // LOCATION, and the waveform has a fixed name without a number. TABLE and TABLE_COEFF also
    // show that a word may be written with fewer digits than its size allows.
    const ProgrammingPlan plan = planFor(
        262, record({"PARAM", "SIZE=1", "01"}) + record({"TABLE", "LOCATION=3", "SIZE=4", "01"}) +
                 record({"TABLE_FLOAT", "LOCATION=4", "SIZE=1", "1"}) +
                 record({"TABLE_COEFF", "LOCATION=5", "SIZE=5", "01"}) + record({"MIDI_CC_MAP", "SIZE=1", "A=1"}) +
                 record({"PRESET", "LOCATION=6", "SIZE=1", "NAME=x", "1"}) +
                 record({"WAVEFORM", "LOCATION=0", "SIZE=1", "NAME=w", "1"}));
    ASSERT_FALSE(plan.refused()) << plan.refusal->message;
    std::vector<std::string> names;
    for (const PlannedWrite& w : plan.writes) {
        // The verification is read without a check, so a record kind that has none, such as
        // VERSION_INFO, cannot be added to this file.
        names.push_back(w.verification->name.ToStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DSP Param 0 Flash", "Parameter Table 3", "Float Table 4",
                                               "Parameter Coeff Table 5", "MIDI CC Table 0", "Preset 6",
                                               "Microcontroller Backup"}));
    // A waveform has no block header: its data starts at its own address.
    EXPECT_EQ(plan.writes.back().verification->dataAddress, plan.writes.back().address);
    EXPECT_EQ(plan.writes.back().form, PlannedWrite::Form::Raw);
}

// CONFIG and KNOB_ASSIGN header values, per model, in field order.
TEST(ProgrammingPlanTest, HeaderValuesPerModel) {
    using V = HeaderValue;
    // One CONFIG and one KNOB_ASSIGN for a model, with the values their headers must carry. Both
    // the type and the number of each value count, since the type sets how it is stored.
    struct Case {
        const char* what;
        int model;
        std::string config;  // the fields after the kind line, without the data
        std::string configData;
        std::vector<V> configValues;
        Bytes configBytes;
        std::string knob;  // KNOB_ASSIGN fields after NAME; empty: no KNOB_ASSIGN
        std::vector<V> knobValues;
    };
    // The CONFIG takes 32 bytes of header and 4 of data, and 36 rounds up to 64, where the next
    // block of the chain starts.
    const int knobAddress = 0x80000 + 64;  // after a CONFIG of 4 bytes at LOCATION 0
    // Values such as 300 and 513 do not fit a byte, so a wrong type shows. TRUE and true both give
    // 1, and false gives 0. On 262 the knob block also carries the address of its own data, 32
    // past its start, and its segments divided by 255.1, so 51 gives about 0.2. The CONFIG data is
    // reversed in groups of four except on 243, which keeps the file's order.
    const Case cases[] = {
        {"260",
         260,
         "LOCATION=0;SIZE=4;DSP_ADDRESS=300;NAME=A;MOD_KNOB_OPTION=2;RATE_KNOB_OPTION=3;TAP2_STATIC=true",
         "1,2,3,4",
         {V::ushort(300), V::byte(2), V::byte(3), V::byte(1)},
         {4, 3, 2, 1},
         "DSP_ADDRESS=70;USER_CONTROL=4;WRITE_COMPLEMENT=TRUE;COMP_ADDRESS=513;COMP_SCALE=9;MUTE_ON_CHANGE=false;"
         "WRITE_BIQUAD=true;BIQUAD_TABLE=6",
         {V::ushort(70), V::byte(4), V::byte(1), V::ushort(513), V::byte(9), V::byte(0), V::byte(1), V::byte(6)}},
        {"262 with the knob block's data address as Int and its segments as Float",
         262,
         "LOCATION=0;SIZE=4;DSP_ADDRESS=1000;NAME=A;DSP_PROGRAM=1;CONTROL1_ASSIGN=2;CONTROL2_ASSIGN=3;DRY_PATH=4;"
         "FOOTSWITCH_TAP_ASSIGN=5;FOOTSWITCH_HOLD_ASSIGN=6;TIME_KNOB_SHAPE=7",
         "1,2,3,4",
         {V::ushort(1000), V::byte(1), V::byte(2), V::byte(3), V::byte(4), V::byte(5), V::byte(6), V::byte(7)},
         {4, 3, 2, 1},
         kKnob262Fields,
         {V::ushort(80), V::byte(1), V::byte(2), V::byte(3), V::byte(51), V::int32(knobAddress + 32),
          V::float32(static_cast<float>(51 / 255.1))}},
        {"263 with a knob block without header values",
         263,
         "LOCATION=0;SIZE=4;DSP_ADDRESS=5;NAME=A;DSP_PROGRAM=8;DRY_PATH=9",
         "1,2,3,4",
         {V::ushort(5), V::byte(8), V::byte(9)},
         {4, 3, 2, 1},
         "",
         {}},
        {"243: NAME before DSP_ADDRESS, data bytes in file order",
         243,
         "LOCATION=0;SIZE=4;NAME=A;DSP_ADDRESS=77",
         "1,2,3,4",
         {V::ushort(77)},
         {1, 2, 3, 4},
         "",
         {}},
        {"247: data in groups of four reversed",
         247,
         "LOCATION=0;SIZE=4;NAME=A;DSP_ADDRESS=78",
         "1,2,3,4",
         {V::ushort(78)},
         {4, 3, 2, 1},
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fields arrive already joined by ";", so the record is put together by hand.
        std::string file = "START_DATA\r\nCONFIG;\r\n" + c.config + ";\r\n" + c.configData + ";\r\nEND_DATA\r\n";
        // Without extra fields the data must follow NAME directly. Joining an empty string with
        // ";" would put an empty field between them.
        file += record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=4", "NAME=K",
                        c.knob.empty() ? "1,2,3,4" : c.knob + ";1,2,3,4"});
        const ProgrammingPlan plan = planFor(c.model, file);
        ASSERT_FALSE(plan.refused()) << plan.refusal->message;
        ASSERT_EQ(plan.writes.size(), 2u);
        EXPECT_EQ(plan.writes[0].blockId, 0xBBA5);
        EXPECT_EQ(plan.writes[0].headerValues, c.configValues);
        EXPECT_EQ(plan.writes[0].data, c.configBytes);
        EXPECT_EQ(plan.writes[1].blockId, 0xDA38);
        EXPECT_EQ(plan.writes[1].address, knobAddress);
        EXPECT_EQ(plan.writes[1].headerValues, c.knobValues);
        // The knob data is reversed for all of these models, also for 243, where the CONFIG data
        // is not.
        EXPECT_EQ(plan.writes[1].data, (Bytes{4, 3, 2, 1}));
        // Only 262 and 263 report a configuration size, though the other models write their CONFIG
        // as well.
        EXPECT_EQ(plan.configSize.has_value(), c.model == 262 || c.model == 263);
    }
}

TEST(ProgrammingPlanTest, ConfigSizeIsTheLastConfigsSize) {
    const std::string config263 = "DSP_ADDRESS=5;NAME=A;DSP_PROGRAM=8;DRY_PATH=9";
    // The two records sit at LOCATION 0 and 1, in different sectors, so neither refuses the plan.
    // Their fields share a line and the last END_DATA has no line end, which must make no
    // difference.
    const ProgrammingPlan plan =
        planFor(263, "START_DATA\r\nCONFIG;LOCATION=0;SIZE=8;" + config263 + ";" + hexList(planPattern(8, 1)) +
                         ";END_DATA\r\nSTART_DATA\r\nCONFIG;LOCATION=1;SIZE=12;" + config263 + ";" +
                         hexList(planPattern(12, 1)) + ";END_DATA");
    ASSERT_FALSE(plan.refused()) << plan.refusal->message;
    // The first record's 8 must have been replaced, not kept or added to.
    EXPECT_EQ(plan.configSize, 12);
}

// An empty entry in a list of KEY=decimal values repeats the value before it:
// files that use it download whole.
TEST(ProgrammingPlanTest, AnEmptyAssignmentRepeatsTheValueBeforeIt) {
    // The comma at the end of the preset's list adds no fifth entry, which would not agree with
    // SIZE=4.
    const ProgrammingPlan plan =
        planFor(262, record({"PRESET", "LOCATION=2", "SIZE=4", "NAME=Clean", "A=1,,C=3,D=4,"}) +
                         record({"MIDI_CC_MAP", "SIZE=4", ",CC2=8,,CC4=9"}));
    ASSERT_FALSE(plan.refusal.has_value());
    ASSERT_EQ(plan.writes.size(), 2u);
    EXPECT_EQ(Bytes(plan.writes[0].data.begin(), plan.writes[0].data.begin() + 4), (Bytes{1, 1, 3, 4}));
    // The first entry has no value before it and gives 0. The third repeats the 8 of CC2.
    EXPECT_EQ(plan.writes[1].data, (Bytes{0, 8, 8, 9}));
}

TEST(ProgrammingPlanTest, NamedPresetsCarryTheirNameIn32Bytes) {
    struct Case {
        const char* what;
        int model;
        const char* kind;
        std::string name;
        bool named;
        std::string stored;  // the 32 name bytes, when named
    };
    // The name field counts bytes, not characters. In the UTF-8 case 16 blanks and two characters
    // of two bytes each make 20 bytes, so 12 more blanks fill the 32. Model decides together with
    // kind: 252 names its factory presets, while 250 does not name its ordinary ones.
    const Case cases[] = {
        {"a short name padded with spaces", 248, "PRESET", "Clean", true, "Clean" + std::string(27, ' ')},
        {"a long name cut to 32 characters", 249, "PRESET", std::string(40, 'x'), true, std::string(32, 'x')},
        // 32 characters of two bytes each: the first 32 bytes are 16 of them.
        {"UTF-8 cut to its first 32 bytes", 248, "PRESET", std::string(16, ' ') + "\xC3\xA9\xC3\xA9", true,
         std::string(16, ' ') + "\xC3\xA9\xC3\xA9" + std::string(12, ' ')},
        {"factory presets of 248-253 are named", 252, "PRESET_FACTORY", "Lead", true, "Lead" + std::string(28, ' ')},
        {"presets of 250 are not named", 250, "PRESET", "Lead", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgrammingPlan plan =
            planFor(c.model, record({c.kind, "LOCATION=1", "SIZE=3", "NAME=" + c.name, "A=1,B=2,C=3"}));
        ASSERT_EQ(plan.writes.size(), 1u);
        const PlannedWrite& w = plan.writes[0];
        Bytes expected{1, 2, 3};
        // The name goes after the values and not before them. When there is none, `stored` is
        // empty and the data stays three bytes long.
        expected.insert(expected.end(), c.stored.begin(), c.stored.end());
        EXPECT_EQ(w.named, c.named);
        EXPECT_EQ(w.data, expected);
        // The length includes the name, 3 + 32 = 35 for a named preset, so whoever derives a
        // preset's space from SIZE alone comes out 32 bytes short.
        EXPECT_EQ(w.length, static_cast<int>(expected.size()));
        EXPECT_EQ(w.blockId, 0xEE37);
        // The name bytes are verified with the preset.
        EXPECT_EQ(w.verification, (VerificationEntry{w.address + 32, static_cast<int>(expected.size()),
                                                     byteSum16(expected), "Preset 1"}));
    }
}

// A case describes either a refusal with its step, or an accepted plan with its skips and writes.
// The members for the other outcome are not looked at.
struct PlanOutcomeCase {
    const char* what;
    int model;
    std::string file;
    std::optional<Refuse> refusal;  // and its step
    int refusedStep = 0;
    std::vector<Skip> skipped = {};
    std::vector<Kind> written = {};  // when not refused
};

void PrintTo(const PlanOutcomeCase& c, std::ostream* os) { *os << c.what; }

class OutcomeTest : public ::testing::TestWithParam<PlanOutcomeCase> {};

TEST_P(OutcomeTest, RefusesOrSkipsAsTheRecordDeserves) {
    const PlanOutcomeCase& c = GetParam();
    const ProgrammingPlan plan = planFor(c.model, c.file);
    // The two outcomes have nothing in common to check: a refusal must leave no writes and no
    // configuration size behind, even when good records came before the bad one.
    if (c.refusal) {
        ASSERT_TRUE(plan.refused());
        EXPECT_EQ(plan.refusal->reason, *c.refusal) << plan.refusal->message;
        EXPECT_EQ(plan.refusal->step, c.refusedStep);
        // The user sees only the message, so it has to name the record kind that caused the
        // refusal.
        EXPECT_TRUE(plan.refusal->message.Contains(plan.refusal->kind));
        EXPECT_TRUE(plan.writes.empty()) << "a refused plan writes nothing";
        // The short knob block case has a valid CONFIG before it, whose size must not survive the
        // refusal.
        EXPECT_FALSE(plan.configSize.has_value());
        return;
    }
    ASSERT_FALSE(plan.refused()) << plan.refusal->message;
    // Reasons are collected in file order, so the comparison also fails when a record is reported
    // twice or in the wrong place.
    std::vector<Skip> skipped;
    for (const SkippedRecord& s : plan.skipped) {
        skipped.push_back(s.reason);
        EXPECT_TRUE(s.message.Contains(s.kind)) << s.message;
    }
    // Chain blocks depend on the CONFIG right before them. When that one is skipped the chain
    // ends, and a later CONFIG_ORVEL must not be attached to an older CONFIG that was written: it
    // is skipped with NoConfiguration.
    EXPECT_EQ(skipped, c.skipped);
    std::vector<Kind> written;
    for (const PlannedWrite& w : plan.writes) {
        written.push_back(w.kind);
    }
    EXPECT_EQ(written, c.written);
}

// A valid record to put around the one under test. In front of a bad record it takes step 0, so
// the refusal must name step 1. It is defined before the table because the table copies it during
// initialisation.
const std::string kGood = record({"PARAM", "SIZE=2", "01,02"});
// A valid head for a configuration chain on 263, which uses 64 bytes of its sector after rounding.
const std::string kConfig263 =
    record({"CONFIG", "LOCATION=0", "SIZE=4", "DSP_ADDRESS=5", "NAME=A", "DSP_PROGRAM=8", "DRY_PATH=9", "1,2,3,4"});

// The flash ends at 2097152. The waveform starts in its last sector, at 2093056, and its 1025
// floats end 4 bytes past the end. The 4096-byte table needs 4128 with its header and so spills 32
// bytes into LOCATION 1. The CONFIG of 4000 ends at 4032, and the knob block's 72 bytes would end
// at 4104, beyond the 4096 of the sector. SIZE=2147483647 is the largest 32-bit signed number, so
// adding an address or a header to it in that type would overflow. The entry "100" is hexadecimal,
// 256.
const PlanOutcomeCase kOutcomes[] = {
    // Refusals: the whole plan goes, also the good records around the bad one.
    {"negative SIZE", 262, kGood + record({"PROGRAM", "SIZE=-1", "01"}) + kGood, Refuse::NegativeNumber, 1},
    {"negative LOCATION", 262, record({"TABLE", "LOCATION=-1", "SIZE=1", "01"}), Refuse::NegativeNumber, 0},
    {"negative LOCATION of a preset", 262, record({"PRESET", "LOCATION=-2", "SIZE=1", "NAME=x", "1"}),
     Refuse::NegativeNumber, 0},
    {"a table past the end of the flash", 262, record({"TABLE", "LOCATION=500", "SIZE=4", "01"}), Refuse::OutsideFlash,
     0},
    {"a waveform running past the end of the flash", 262,
     record({"WAVEFORM", "LOCATION=127", "SIZE=1025", "NAME=w", "1"}), Refuse::OutsideFlash, 0},
    {"a SIZE larger than the flash, before its data is read", 262, record({"PROGRAM", "SIZE=2147483647", "01"}),
     Refuse::OutsideFlash, 0},
    {"a table reaching into the next location's sector that a later table erases", 262,
     record({"TABLE_BYTE", "LOCATION=0", "SIZE=4096", hexList(planPattern(4096, 0))}) +
         record({"TABLE_BYTE", "LOCATION=1", "SIZE=1", "01"}),
     Refuse::OutsideSectorSpan, 1},
    {"two records at the same LOCATION", 262,
     record({"TABLE_BYTE", "LOCATION=2", "SIZE=1", "1"}) + record({"TABLE_COEFF", "LOCATION=2", "SIZE=5", "1"}),
     Refuse::OutsideSectorSpan, 1},
    {"a chain block that does not end in its CONFIG's sector", 263,
     record({"CONFIG", "LOCATION=0", "SIZE=4000", "DSP_ADDRESS=5", "NAME=A", "DSP_PROGRAM=8", "DRY_PATH=9",
             hexList(planPattern(4000, 0))}) +
         record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=40", "NAME=K", hexList(planPattern(40, 0))}),
     Refuse::OutsideConfigSector, 1},
    {"fewer data entries than SIZE", 262, record({"PROGRAM", "SIZE=3", "01,02"}), Refuse::DataMismatch, 0},
    {"more data entries than SIZE", 262, record({"PROGRAM", "SIZE=1", "01,02"}), Refuse::DataMismatch, 0},
    {"a data entry that is no hex byte", 262, kGood + record({"PROGRAM", "SIZE=2", "01,0G"}), Refuse::DataMismatch, 1},
    {"a data entry too large for a byte", 262, record({"PARAM", "SIZE=2", "01,100"}), Refuse::DataMismatch, 0},
    {"a float that is no number", 262, record({"TABLE_FLOAT", "LOCATION=0", "SIZE=2", "1.0,x"}), Refuse::DataMismatch,
     0},
    {"a preset value beyond a byte", 262, record({"PRESET", "LOCATION=0", "SIZE=2", "NAME=x", "A=1,B=300"}),
     Refuse::DataMismatch, 0},
    {"a knob block with a short last group", 263,
     kConfig263 +
         record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=10", "NAME=K", hexList(planPattern(10, 0))}),
     Refuse::DataMismatch, 1},

    // Skips: listed, and the download goes on with the rest.
    {"an unknown kind", 262, record({"COMMENT", "hello"}) + kGood, std::nullopt, 0, {Skip::UnknownKind}, {Kind::Param}},
    {"a record with no fields at all",
     262,
     "START_DATA;;END_DATA" + kGood,
     std::nullopt,
     0,
     {Skip::UnknownKind},
     {Kind::Param}},
    {"too few fields",
     262,
     record({"PROGRAM", "SIZE=4"}) + kGood,
     std::nullopt,
     0,
     {Skip::TooFewFields},
     {Kind::Param}},
    {"CONFIG on a model without configurations, and its chain",
     250,
     record({"CONFIG", "LOCATION=0", "SIZE=1", "NAME=A", "DSP_ADDRESS=1", "01"}) +
         record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=4", "NAME=K", "1,2,3,4"}),
     std::nullopt,
     0,
     {Skip::UnlistedModel, Skip::NoConfiguration}},
    {"chain blocks before any CONFIG",
     263,
     record({"CONFIG_ORVEL", "LOCATION=0", "SIZE=1", "NAME=x", "A=1"}) + kConfig263,
     std::nullopt,
     0,
     {Skip::NoConfiguration},
     {Kind::Config}},
    {"a chain block after a CONFIG that was let go",
     263,
     kConfig263 + record({"CONFIG", "LOCATION=1", "SIZE=4"}) +
         record({"CONFIG_ORVEL", "LOCATION=0", "SIZE=1", "NAME=x", "A=1"}),
     std::nullopt,
     0,
     {Skip::TooFewFields, Skip::NoConfiguration},
     {Kind::Config}},
    {"factory presets outside 248-253",
     262,
     record({"PRESET_FACTORY", "LOCATION=0", "SIZE=1", "NAME=x", "A=1"}),
     std::nullopt,
     0,
     {Skip::NoSuchArea}},
    {"a MIDI map where the model has none",
     245,
     record({"MIDI_CC_MAP", "SIZE=1", "A=1"}),
     std::nullopt,
     0,
     {Skip::NoSuchArea}},
    {"tables at 0 outside the 24X family",
     163,
     record({"TABLE", "LOCATION=0", "SIZE=1", "01"}),
     std::nullopt,
     0,
     {Skip::NoSuchArea}},
    // The firmware download writes FIRMWARE; the program download neither writes nor lists it.
    {"FIRMWARE is no program record",
     262,
     record({"FIRMWARE", "SIZE=32", ":10000000"}) + kGood,
     std::nullopt,
     0,
     {},
     {Kind::Param}},
};

INSTANTIATE_TEST_SUITE_P(Records, OutcomeTest, ::testing::ValuesIn(kOutcomes));

// Areas the model lacks, where a base address of 0 would aim the record at the
// start of the flash: the target has the area's member at 0.
// A record that runs past the start of the next area refuses the whole plan
// before anything is written, naming both areas; one that ends where the next
// area begins is written. The program's header counts with its data.
TEST(ProgrammingPlanTest, AnAreaRunningIntoTheNextOneRefusesThePlan) {
    // The standard target leaves far more room between its areas, so the bases are moved together
    // until a few kilobytes of data reach the next one.
    ProgrammingTarget t = target(262);
    t.dspParamAddress = t.programAddress + 0x1000;  // a program area of one sector
    t.tableAddress = t.dspParamAddress + 0x2000;    // a parameter area of two sectors
    struct Case {
        const char* what;
        std::string file;
        const char* refusal;  // none: written
    };
    // With its 32-byte header, a program of 4064 bytes ends exactly at 4096, where the parameter
    // area begins, and 4065 is one byte too many. The parameter record has 8192 bytes of data for
    // an area of 8192, so only the header takes it over the border.
    const Case cases[] = {
        {"a program that fills its area", record({"PROGRAM", "SIZE=4064", hexList(planPattern(4064, 1))}) + kGood,
         nullptr},
        {"a program one byte longer", record({"PROGRAM", "SIZE=4065", hexList(planPattern(4065, 1))}),
         "The programming file cannot be used: its DSP program area runs into its DSP parameter area."},
        {"a parameter area running into the tables", record({"PARAM", "SIZE=8192", hexList(planPattern(8192, 2))}),
         "The programming file cannot be used: its DSP parameter area runs into its parameter table area."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgrammingPlan plan = planProgramDownload(wxString::FromUTF8(c.file), t);
        // The accepted case writes two blocks, the program and the small PARAM record behind it,
        // which lands right where the program ends.
        if (c.refusal == nullptr) {
            EXPECT_FALSE(plan.refused()) << plan.refusal->message;
            EXPECT_EQ(plan.writes.size(), 2u);
            continue;
        }
        ASSERT_TRUE(plan.refused());
        EXPECT_EQ(plan.refusal->reason, Refuse::IntoNextArea);
        EXPECT_EQ(plan.refusal->message, c.refusal);
        EXPECT_TRUE(plan.writes.empty()) << "a refused plan writes nothing";
    }
}

TEST(ProgrammingPlanTest, RecordsAimedAtAMissingAreaAreSkipped) {
    struct Case {
        int model;
        const char* kind;
        std::string fields;
        // A pointer to the member lets the table say which base address to clear, so one loop
        // covers all the areas.
        int ProgrammingTarget::*member;
    };
    // The model matters for an address of 0. Tables are tried on 262 because the 24X family really
    // keeps them there, and factory presets on 252 because 262 has none at any address and would
    // be skipped for that reason.
    const Case cases[] = {
        {262, "PROGRAM", "SIZE=1;01", &ProgrammingTarget::programAddress},
        {262, "PARAM", "SIZE=1;01", &ProgrammingTarget::dspParamAddress},
        {262, "WAVEFORM", "LOCATION=0;SIZE=1;NAME=w;1", &ProgrammingTarget::waveformAddress},
        {262, "MIDI_CC_MAP", "SIZE=1;A=1", &ProgrammingTarget::defaultMidiMapAddress},
        {262, "PRESET", "LOCATION=0;SIZE=1;NAME=p;A=1", &ProgrammingTarget::presetAddress},
        {252, "PRESET_FACTORY", "LOCATION=0;SIZE=1;NAME=p;A=1", &ProgrammingTarget::factoryPresetAddress},
        {262, "TABLE", "LOCATION=0;SIZE=1;01", &ProgrammingTarget::tableAddress},
        {263, "CONFIG", "LOCATION=0;SIZE=1;DSP_ADDRESS=1;NAME=c;DSP_PROGRAM=1;DRY_PATH=1;01",
         &ProgrammingTarget::configAddress},
    };
    for (const Case& c : cases) {
        ProgrammingTarget t = target(c.model);
        // Just this one area goes missing. The others keep their addresses, so a skip can only
        // come from the cleared one.
        t.*c.member = 0;
        const ProgrammingPlan plan =
            planProgramDownload(wxString::Format("START_DATA%s;%s;END_DATA", c.kind, c.fields), t);
        // One entry is asserted before it is read, and the empty list of writes below shows that
        // nothing was aimed at the start of the flash.
        ASSERT_EQ(plan.skipped.size(), 1u) << c.kind;
        EXPECT_EQ(plan.skipped[0].reason, Skip::NoSuchArea) << c.kind;
        EXPECT_TRUE(plan.writes.empty()) << c.kind;
    }
}

TEST(ProgrammingPlanTest, StepsCountRecordsNotTheTextAroundThem) {
    // Text before the first START_DATA is no record; an empty record takes no step.
    const ProgrammingPlan plan =
        planFor(262, "header text;PROGRAM;SIZE=1;01;\r\n" + kGood + "START_DATA\r\n\r\n" + kGood + kGood);
    // The empty record between two START_DATA markers is counted here, along with the three PARAM
    // records. The PROGRAM in the leading text is complete but has no marker, so it counts
    // nowhere.
    EXPECT_EQ(plan.recordCount, 4);
    EXPECT_EQ(plan.stepCount, 3);
    std::vector<int> steps;
    for (const PlannedWrite& w : plan.writes) {
        steps.push_back(w.step);
    }
    // Steps run on without a gap over the empty record, so a step can be shown against stepCount
    // directly.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
}

TEST(ProgrammingPlanTest, LineBreaksTabsAndHexPrefixesAreNotPartOfTheData) {
    const ProgrammingPlan plan =
        planFor(262, "START_DATA\r\n\tPARAM;\r\n\tSIZE=3;\r\n\t0x01,\r\n0x02,\r\n03;\r\nEND_DATA\r\n");
    ASSERT_EQ(plan.writes.size(), 1u);
    // Entries with and without "0x" may be mixed in one list, and a break may follow a comma.
    EXPECT_EQ(plan.writes[0].data, (Bytes{1, 2, 3}));
}

// Line breaks go first, then "0x", then "END_DATA", each taken once from left
// to right: a word that only forms once another is gone is still removed, one
// that forms once itself is gone stays. The unknown kind's text in the report
// shows what was left of the record's first field.
TEST(ProgrammingPlanTest, LineStructureHexPrefixesAndEndMarkersGoInThatOrder) {
    struct Case {
        const char* field;
        const char* left;
    };
    // In "K00xxY" the pass finds "0x" at the second zero and removes it; the first zero and the
    // last x then meet, but the pass has already gone by, so "K0xY" stays. In "K0END_DATAxY" the
    // pair forms only when the end marker goes, after the "0x" pass is over. Removing until
    // nothing is found, or in another order, would fail these cases.
    const Case cases[] = {
        {"K0\r\nxY", "KY"},                    // "0x" cut by a line break
        {"K0\txY", "KY"},                      // and by a tab
        {"K00xxY", "K0xY"},                    // the "0x" formed by removing one stays
        {"K0x0xY", "KY"},                      // side by side
        {"KEND_\r\nDATAY", "KY"},              // "END_DATA" cut by a line break
        {"KEND_0xDATAY", "KY"},                // and by a "0x"
        {"K0END_DATAxY", "K0xY"},              // a "0x" that forms once "END_DATA" is gone stays
        {"KEND_DEND_DATAATAY", "KEND_DATAY"},  // so does an "END_DATA"
        {"KEEND_DATAY", "KEY"},                // a false start just before the word
        {"KEND_DATY", "KEND_DATY"},            // the word's start alone stays
        {"KEND_", "KEND_"},                    // also at the end of the record
        {"K0", "K0"},
        {"K\r0\nx", "K"},
    };
    for (const Case& c : cases) {
        // The field follows START_DATA with no line break between them, so whatever is missing
        // from the reported kind was removed from the field itself.
        const ProgrammingPlan plan = planFor(262, std::string("START_DATA") + c.field + ";SIZE=1;01;END_DATA\r\n");
        ASSERT_EQ(plan.skipped.size(), 1u) << c.field;
        // The kind in the report is the cleaned text, and the message has to quote the same one.
        EXPECT_EQ(plan.skipped[0].kind, c.left) << c.field;
        EXPECT_EQ(plan.skipped[0].message, wxString::Format("Block 0 (%s) skipped: unknown kind", c.left)) << c.field;
    }

    // A data text wrapped anywhere, even inside its prefixes and its end marker.
    const ProgrammingPlan wrapped =
        planFor(262, "START_DATA\r\nPA\r\nRAM;SI\r\nZE=3;0\r\nx01,0x0\r\n2,0\tx\r\n03;\r\nEND_\r\nDATA\r\n");
    ASSERT_EQ(wrapped.writes.size(), 1u);
    // The breaks cut the kind, the word SIZE, two prefixes and the end marker. The three bytes
    // come out right only if the breaks are gone before anything else is interpreted.
    EXPECT_EQ(wrapped.writes[0].data, (Bytes{1, 2, 3}));
    EXPECT_TRUE(wrapped.skipped.empty());

    // A marker cut by a line break starts no record.
    const ProgrammingPlan cut = planFor(262, "START_DATA\r\nPARAM;SIZE=2;01,02;START_\r\nDATA;\r\nEND_DATA\r\n");
    // The file is split at START_DATA before line breaks are removed, so the word that forms
    // afterwards comes too late to open a record. It stays behind the data as one more field,
    // which does not stop the PARAM record from being written.
    EXPECT_EQ(cut.recordCount, 1);
    EXPECT_EQ(cut.writes.size(), 1u);
}

// A long data text wrapped every few characters, wherever that falls: between
// a "0" and its "x", inside a number, around a comma.
TEST(ProgrammingPlanTest, LongDataReadsWholeWhereverItsLinesBreak) {
    const Bytes data = planPattern(700, 5);
    const std::string list = hexList(data);
    // An entry with its comma has five characters, so a width of 5 breaks after each comma, while
    // the widths that are no multiple of 5 move the break through all places of an entry. Width 1
    // separates every character.
    for (const std::size_t width : {1, 2, 3, 5, 7, 16, 17, 31, 100}) {
        for (const char* lineBreak : {"\r\n", "\t"}) {
            std::string wrapped;
            for (std::size_t at = 0; at < list.size(); at += width) {
                // substr stops at the end of the list, so the last piece may be shorter than the
                // width.
                wrapped += list.substr(at, width) + lineBreak;
            }
            const ProgrammingPlan plan = planFor(262, record({"PROGRAM", "SIZE=700", wrapped}));
            ASSERT_EQ(plan.writes.size(), 1u) << width;
            EXPECT_EQ(plan.writes[0].data, data) << "wrapped every " << width;
        }
    }
}

TEST(ProgrammingPlanTest, ProductIsMatchedAsAWholeNumber) {
    struct Case {
        const char* text;
        int product;
        bool names;
    };
    // 2601 begins with 260 but is another product, and the search must go on to the later entry
    // that does match. In the same way 26 is not found in 260. The number may end at ";", at a
    // line break or at the end of the text, while blanks around "=" are not accepted.
    const Case cases[] = {
        {"START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=262;\r\n", 262, true},
        {"START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=262;\r\n", 263, false},
        {"START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=260;\r\n", 26, false},
        {"PRODUCT_ID=2601;PRODUCT_ID=260;", 260, true},
        {"PRODUCT_ID=260", 260, true},
        {"PRODUCT_ID=260\r\n", 260, true},
        {"PRODUCT_ID = 260;", 260, false},
        {"", 260, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textNamesProduct(c.text, c.product), c.names) << c.text << " for " << c.product;
    }
}

TEST(ProgrammingPlanTest, ScrambledAndPlainFilesGiveTheSamePlan) {
    const test::ScopedTempHome home;
    const std::string plain = record({"VERSION_INFO", "PRODUCT_ID=263", "FW_VERSION=1.2", "DSP_PROGRAM=3.4"}) +
                              record({"PROGRAM", "SIZE=5000", k5000}) + kConfig263 +
                              record({"KNOB_ASSIGN", "CONFIGURATION=0", "LOCATION=0", "SIZE=4", "NAME=K", "1,2,3,4"}) +
                              record({"PRESET", "LOCATION=2", "SIZE=3", "NAME=Clean", "A=1,B=2,C=3"}) +
                              record({"UNKNOWN", "x"});
    Bytes bytes(plain.begin(), plain.end());
    // Takes the whole way from bytes on disk to the plan, so the two plans can differ only through
    // what reading the file made of it.
    const auto write = [&](const char* name, const Bytes& content) {
        const std::filesystem::path path = home.path() / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
        wxString text;
        EXPECT_TRUE(readProgrammingFileText(wxString::FromUTF8(path.string()), text));
        return planProgramDownload(text, target(263));
    };
    const ProgrammingPlan fromPlain = write("plain.tyxf", bytes);
    // This overwrites the plain bytes, so the plain file has to be written and planned first.
    scrambleBytes(bytes);
    const ProgrammingPlan fromScrambled = write("scrambled.tyxf", bytes);

    // Two empty plans would be equal as well. The five are the version, program, configuration,
    // knob and preset records; the unknown one is listed as skipped.
    ASSERT_EQ(fromPlain.writes.size(), 5u);
    EXPECT_EQ(fromPlain.writes, fromScrambled.writes);
    EXPECT_EQ(fromPlain.skipped, fromScrambled.skipped);
    EXPECT_EQ(fromPlain.recordCount, fromScrambled.recordCount);
    EXPECT_EQ(fromPlain.configSize, fromScrambled.configSize);
}

// The download reads the file's bytes, the other readers its decoded text:
// every encoding and every odd byte must come out the same both ways, and the
// same text in another encoding (behind a byte-order mark, in Latin-1,
// scrambled) plans as its plain twin does.
class FileEncodingTest : public ::testing::Test {
protected:
    // The results of both readers for the same file: the decoded text and the UTF-8 the download
    // plans from.
    struct Read {
        wxString text;
        std::string utf8;
    };

    // Each call overwrites the same file, and the stream is closed at the end of its statement,
    // before the readers open the path.
    Read read(const std::string& bytes) {
        const std::filesystem::path path = home.path() / "encoded.tyxf";
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        Read r;
        EXPECT_TRUE(readProgrammingFileText(wxString::FromUTF8(path.string()), r.text));
        EXPECT_TRUE(readProgrammingFileUtf8(wxString::FromUTF8(path.string()), r.utf8));
        return r;
    }

    // Compares part by part instead of the plans as a whole, so a failure names the part that
    // differs. A new member of the plan that matters has to be added here.
    static void expectSamePlan(const ProgrammingPlan& a, const ProgrammingPlan& b) {
        EXPECT_EQ(a.recordCount, b.recordCount);
        EXPECT_EQ(a.stepCount, b.stepCount);
        EXPECT_EQ(a.writes, b.writes);
        EXPECT_EQ(a.skipped, b.skipped);
        EXPECT_EQ(a.refusal, b.refusal);
        EXPECT_EQ(a.configSize, b.configSize);
    }

    test::ScopedTempHome home;
};

// Written out here to be independent of the conversions under test. It goes up to three bytes, so
// it is right for characters up to U+FFFF and not beyond.
std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The shift binds tighter than the |, so é, 0xE9, gives 0xC0 | 3 = C3 and then 0x80 |
            // 0x29 = A9.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Each character in `width` bytes (2 or 4, no character here needs a pair),
// little- or big-endian, behind the matching mark.
std::string unitsOf(const std::u32string& text, int width, bool bigEndian) {
    std::string out;
    const auto put = [&](std::uint32_t unit) {
        for (int k = 0; k < width; ++k) {
            // In little-endian order byte k is shifted down by 8 * k, in big-endian order the
            // highest byte comes first. With two bytes the mark 0xFEFF becomes FF FE or FE FF.
            const int shift = 8 * (bigEndian ? width - 1 - k : k);
            out += static_cast<char>(unit >> shift & 0xFF);
        }
    };
    // The mark goes through the same function as the text, so its byte order and width always
    // agree with what follows.
    put(0xFEFF);
    for (const char32_t c : text) {
        put(c);
    }
    return out;
}

// Each character is narrowed to one byte, which is Latin-1 only as long as no character is above
// U+00FF.
std::string latin1Of(const std::u32string& text) { return std::string(text.begin(), text.end()); }

// Takes a copy, since scrambling works in place. The cast lets it work on the string's own bytes,
// so no second buffer is needed.
std::string scrambledText(std::string text) {
    scrambleBytes(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
    return text;
}

TEST_F(FileEncodingTest, EveryEncodingOfATextGivesThePlanOfItsPlainTwin) {
    // A named preset and an unknown kind carry characters outside ASCII into
    // the written name and the report; the data around them is plain.
    const std::u32string text =
        U"START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=248;\r\nFW_VERSION=1.2;\r\nDSP_PROGRAM=3.4;\r\nEND_DATA\r\n"
        U"START_DATA\r\nPRESET;\r\nLOCATION=2;\r\nSIZE=3;\r\nNAME=D\u00E9j\u00E0 vu;\r\nA=1,B=2,C=3;\r\nEND_DATA\r\n"
        U"START_DATA\r\nR\u00C9GLAGE;\r\nx;\r\nEND_DATA\r\n"
        U"START_DATA\r\nPARAM;\r\nSIZE=2;\r\n0x01,0x02;\r\nEND_DATA\r\n";
    // The twin is planned from characters in memory and not from a file, so it does not depend on
    // the decoding the cases test. Widening one by one is right because all characters here fit a
    // single wchar_t.
    const ProgrammingPlan twin = planProgramDownload(wxString(std::wstring(text.begin(), text.end())), target(248));
    // The next checks make sure the twin itself is right, with its accents in the name and the
    // report. Otherwise the cases could all agree on the same wrong plan.
    ASSERT_EQ(twin.writes.size(), 3u);
    ASSERT_EQ(twin.skipped.size(), 1u);
    ASSERT_EQ(twin.skipped[0].message, wxString::FromUTF8("Block 2 (RÉGLAGE) skipped: unknown kind"));
    // The stored name is the last 32 bytes of the preset's data, behind its three values. Its
    // seven characters take nine bytes in UTF-8, and the comparison leaves out the blanks after
    // them.
    const Bytes name = Bytes(twin.writes[1].data.end() - 32, twin.writes[1].data.end());
    const std::string named = "D\xC3\xA9j\xC3\xA0 vu";
    ASSERT_EQ(std::string(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(named.size())), named);

    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", utf8Of(text)},
        {"UTF-8 behind its mark", "\xEF\xBB\xBF" + utf8Of(text)},
        {"UTF-16LE", unitsOf(text, 2, false)},
        {"UTF-16BE", unitsOf(text, 2, true)},
        {"UTF-32LE", unitsOf(text, 4, false)},
        {"UTF-32BE", unitsOf(text, 4, true)},
        {"Latin-1", latin1Of(text)},
        {"scrambled UTF-8", scrambledText(utf8Of(text))},
        {"scrambled Latin-1", scrambledText(latin1Of(text))},
        {"scrambled UTF-16LE", scrambledText(unitsOf(text, 2, false))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(c.bytes);
        // The UTF-8 must come back without a byte-order mark, whichever encoding the file had.
        EXPECT_EQ(r.utf8, utf8Of(text));
        expectSamePlan(planProgramDownloadUtf8(r.utf8, target(248)), twin);
    }
}

TEST_F(FileEncodingTest, OddBytesReadAsTheDecoderReadsThem) {
    // The text ends inside the kind of the last record, so the odd bytes of a case become part of
    // an unknown kind. The kind is then quoted in the skip report, where the effect of the
    // decoding can be seen.
    const std::string before = "START_DATA\r\nPARAM;\r\nSIZE=2;\r\n01,02;\r\nEND_DATA\r\nSTART_DATA\r\nK";
    const std::string after = ";\r\nx;\r\nEND_DATA\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The lengths are given where a literal holds NUL bytes. The UTF-32 case joins pieces by
    // dropping the 4-byte mark that unitsOf puts in front, and its two odd units are 0x110000, one
    // past the last Unicode character, and 0xFFFFFFFF.
    const Case cases[] = {
        {"an overlong form", before + "\xE0\x80\x80" + after},
        {"a surrogate", before + "\xED\xA0\x80" + after},
        {"beyond the last character", before + "\xF4\x90\x80\x80" + after},
        {"a two-byte overlong form (Latin-1 then)", before + "\xC0\x80" + after},
        {"a sequence cut short (Latin-1 then)", before + "\xE2\x82" + after},
        {"a stray continuation byte", before + "\x80" + after},
        {"a NUL", before + std::string(1, '\0') + after},
        {"a mark followed by what is no UTF-8", "\xEF\xBB\xBF" + before + "\xC0" + after},
        {"UTF-32 beyond Unicode", std::string("\xFF\xFE\x00\x00", 4) + unitsOf(U"START_DATAK", 4, false).substr(4) +
                                      std::string("\x00\x00\x11\x00\xFF\xFF\xFF\xFF", 8) +
                                      unitsOf(U";x;", 4, false).substr(4)},
        {"a text without its marker", "PARAM;SIZE=2;01,02;"},
        {"two bytes", "ST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read(c.bytes);
        // Both directions are checked: turning the UTF-8 into text gives what the text reader
        // gave, and turning that text into UTF-8 gives back the same bytes.
        EXPECT_TRUE(programmingTextFromUtf8(r.utf8) == r.text) << "the same characters";
        EXPECT_EQ(programmingTextUtf8(r.text), r.utf8);
        // The last record's kind is what the decoded text has.
        const ProgrammingPlan plan = planProgramDownloadUtf8(r.utf8, target(262));
        const std::size_t last = r.text.rfind("START_DATA");
        // Where the decoded text has no marker, the planner must find no record in the UTF-8
        // either, and there is no kind to compare.
        if (last == wxString::npos) {
            EXPECT_EQ(plan.recordCount, 0);
            continue;
        }
        // START_DATA has ten characters, so this is the text from behind the last marker up to its
        // first ";". Line breaks are taken out next, as the planner removes them from its fields
        // too.
        wxString kind = r.text.Mid(last + 10).BeforeFirst(';');
        kind.Replace("\r", "");
        kind.Replace("\n", "");
        ASSERT_FALSE(plan.skipped.empty());
        // The record with the odd bytes is the last in the file, so its report is the last in the
        // list.
        EXPECT_TRUE(plan.skipped.back().kind == kind);
    }
}

}  // namespace
}  // namespace orvel
