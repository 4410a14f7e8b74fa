// Commands of the six 128-preset classes: the preset scan with its factory
// copies, the current preset, the long, indexed and engage parameter
// commands, and the global settings with each model's record layout.

#include "FamilyFixture.h"
#include "sim/PresetRecords.h"

#include "device/models/GlobalSettingsLayout.h"
#include "formats/Checksums.h"
#include "formats/FixedPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::presetRecord;

using sim::Fault;

constexpr int kModels[] = {248, 249, 250, 251, 252, 253, 270};

// Flash addresses the device read (command 0x36), in order.
std::vector<int> flashReads(const std::vector<sim::Report>& reports) {
    std::vector<int> addresses;
    for (const sim::Report& r : reports) {
        if (r[0] == 0x36) {
            addresses.push_back(r[1] << 16 | r[2] << 8 | r[3]);
        }
    }
    return addresses;
}

int fallbackBaseOf(int model) { return model >= 252 ? 0x36000 : 0x3C000; }

class PresetMemoryCommands : public FamilyFixture {
protected:
    void store(int address, const std::vector<std::uint8_t>& data, const std::string& name) {
        const auto record = presetRecord(data, name);
        pedal->flash().load(static_cast<std::size_t>(address), record);
    }
    const TYPresetLocation& location(int n) const { return device->m_presetLocations[static_cast<std::size_t>(n)]; }
};

// ---- The preset scan ----

TEST_F(PresetMemoryCommands, ScanFillsEmptyLocationsUpTo5FromTheirFactoryCopies) {
    plug(249);
    store(0x80000, pattern(20, 1), "Mine");
    store(0x3C000, pattern(20, 2), "Factory Zero");  // hidden by the user's own preset
    store(0x3C000 + 2 * 0x1000, pattern(30, 3), "Factory Two");
    store(0x3C000 + 6 * 0x1000, pattern(30, 4), "Not A Copy");  // location 6 has no factory copy
    store(0x80000 + 9 * 0x1000, pattern(40, 5), "Nine");

    device->readAllPresets();

    EXPECT_TRUE(location(0).valid);
    EXPECT_EQ(location(0).name, "Mine");
    EXPECT_EQ(location(0).data, pattern(20, 1));

    EXPECT_TRUE(location(2).valid);
    EXPECT_EQ(location(2).name, "Factory Two");
    EXPECT_EQ(location(2).data, pattern(30, 3));
    EXPECT_EQ(location(2).address, 0x82000) << "a save still goes to the user's own block";

    EXPECT_FALSE(location(6).valid);
    EXPECT_EQ(location(6).name, "B") << "nothing found: the name stays";
    EXPECT_TRUE(location(9).valid);
    EXPECT_EQ(location(9).name, "Nine");
    for (int n : {1, 3, 4, 5, 7, 127}) {
        EXPECT_FALSE(location(n).valid) << n;
    }

    // Locations 6-127 get one attempt each: nothing in the factory area
    // beyond the six copies is read.
    for (int address : flashReads(sent())) {
        EXPECT_TRUE(address >= 0x80000 || address < 0x3C000 + 6 * 0x1000) << std::hex << address;
    }
}

// Location 3 of each member that has factory copies reads its own copy's
// address when its block is empty; model 270 reads no copies at all.
TEST_F(PresetMemoryCommands, EachModelReadsItsOwnFactoryArea) {
    for (int model : kModels) {
        SCOPED_TRACE(model);
        plug(model);
        const int copyBase = model == 270 ? 0x3C000 : fallbackBaseOf(model);
        for (int n = 0; n < 6; ++n) {
            store(copyBase + n * 0x1000, pattern(16, static_cast<std::uint8_t>(n)), "Copy " + std::to_string(n));
        }
        device->readAllPresets();
        const std::vector<int> reads = flashReads(sent());
        const bool readCopy3 = std::find(reads.begin(), reads.end(), copyBase + 0x3000) != reads.end();
        if (model == 270) {
            EXPECT_FALSE(readCopy3);
            EXPECT_TRUE(std::all_of(reads.begin(), reads.end(), [](int a) { return a >= 0x80000; }));
            EXPECT_FALSE(location(3).valid);
        } else {
            EXPECT_TRUE(readCopy3);
            EXPECT_TRUE(location(3).valid);
            EXPECT_EQ(location(3).name, "Copy 3");
        }
    }
}

// A failed read of the user's block is not "no preset there": the location
// stays not valid with its name, and the factory copy is not listed as if it
// were the user's preset.
TEST_F(PresetMemoryCommands, FailedReadOfTheOwnBlockDoesNotFallBack) {
    plug(252);
    store(0x36000, pattern(16, 9), "Factory Zero");
    store(0x81000, pattern(16, 8), "One");
    device->m_presetLocations[0].name = "Before";
    device->m_presetLocations[0].valid = true;

    transport->injectFault(path, Fault::noReply());  // the first header read
    device->readAllPresets();

    EXPECT_FALSE(location(0).valid);
    EXPECT_EQ(location(0).name, "Before");
    const std::vector<int> reads = flashReads(sent());
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x36000), 0);
    EXPECT_TRUE(location(1).valid) << "the scan goes on";
    EXPECT_EQ(location(1).name, "One");
}

// Two replies later than their time-out, from location 0's first data chunk
// on: the device answers in order, so without resynchronising after the
// miss the chunk's data answers location 1's header read, which then looks like a block without a preset and falls back
// to the factory copy, listing "Factory1" over the user's own preset.
TEST_F(PresetMemoryCommands, RepliesLaterThanTheirTimeOutNeverAnswerALaterRead) {
    plug(252);
    store(0x80000, pattern(40, 1), "Zero");
    store(0x81000, pattern(24, 2), "One");
    store(0x36000 + 0x1000, pattern(16, 3), "Factory1");

    passReplies(1);  // location 0's header
    transport->injectFault(path, Fault::lateReply(std::chrono::milliseconds(1500)), 2);
    device->readAllPresets();

    EXPECT_FALSE(location(0).valid) << "its data chunk timed out";
    // The second late reply meets location 1's header read or the probe the
    // device resynchronises with: either way location 1 is its own or not read.
    EXPECT_NE(location(1).name, "Factory1");
    if (location(1).valid) {
        EXPECT_EQ(location(1).name, "One");
        EXPECT_EQ(location(1).data, pattern(24, 2));
    } else {
        EXPECT_TRUE(location(1).data.empty());
    }
    const std::vector<int> reads = flashReads(sent());
    EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x37000), 0) << "no factory copy for a failed read";

    device->readAllPresets();  // the stragglers are gone: the next scan is clean
    EXPECT_TRUE(location(0).valid);
    EXPECT_EQ(location(0).name, "Zero");
    EXPECT_TRUE(location(1).valid);
    EXPECT_EQ(location(1).name, "One");
    EXPECT_EQ(location(1).data, pattern(24, 2));
}

// Each header of locations 0-5 is read once: a record there goes on from it,
// an empty block goes to the factory copy, a failed read ends the location.
// Locations 0-6 hold one case each; the rest of the scan is one header read
// per empty location.
TEST_F(PresetMemoryCommands, ScanSendsOneHeaderReadPerLocationThenOnlyWhatItsRecordNeeds) {
    for (int model : {248, 252}) {  // one of each factory area
        SCOPED_TRACE(model);
        plug(model);
        const int copy = fallbackBaseOf(model);
        // Factory copies behind every location but 3; only 1's is to be read.
        for (int n : {0, 1, 2, 4, 5, 6}) {
            store(copy + n * 0x1000, pattern(20, static_cast<std::uint8_t>(n)), "Copy " + std::to_string(n));
        }
        auto zero = presetRecord(pattern(40, 1), "Zero");
        zero[7] = 3;  // the data version, taken from the one header read
        pedal->flash().load(0x80000, zero);
        auto tooLong = presetRecord(pattern(4, 1), "");
        tooLong[2] = 0x00;  // 4096 bytes: the record would leave its sector
        tooLong[3] = 0x10;
        pedal->flash().load(0x84000, tooLong);
        std::vector<std::uint8_t> unnamed = {0xEE, 0x37, 32, 0, 0, 0, 0, 5};
        unnamed.resize(32, 0);
        const std::vector<std::uint8_t> data5 = pattern(32, 5);
        unnamed.insert(unnamed.end(), data5.begin(), data5.end());
        pedal->flash().load(0x85000, unnamed);
        passReplies(8);  // locations 0 and 1
        transport->injectFault(path, Fault::noReply());

        device->readAllPresets();

        const std::vector<std::vector<int>> expected = {
            {0x80000, 0x80020, 0x80040, 0x80048},                    // 0: header, 40 bytes, name
            {0x81000, copy + 0x1000, copy + 0x1020, copy + 0x1034},  // 1: empty: the copy's header, data, name
            {0x82000},                                               // 2: the header read fails
            {0x83000, copy + 0x3000},                                // 3: empty, and so is the copy
            {0x84000},                                               // 4: no record, yet not empty: no copy
            {0x85000, 0x85020},                                      // 5: header, 32 bytes, no name
            {0x86000},                                               // 6: empty, no copy behind it
        };
        std::vector<int> order;
        for (const std::vector<int>& reads : expected) {
            order.insert(order.end(), reads.begin(), reads.end());
        }
        for (int n = 7; n < 128; ++n) {
            order.push_back(0x80000 + n * 0x1000);
        }
        const std::vector<sim::Report> reports = sent();
        EXPECT_EQ(reports.size(), 137u) << "the reads and one probe after the missed reply";
        EXPECT_EQ(flashReads(reports), order);

        EXPECT_TRUE(location(0).valid);
        EXPECT_EQ(location(0).name, "Zero");
        EXPECT_EQ(location(0).data, pattern(40, 1));
        EXPECT_EQ(location(0).version, 3);
        EXPECT_TRUE(location(1).valid);
        EXPECT_EQ(location(1).name, "Copy 1");
        EXPECT_EQ(location(1).address, 0x81000);
        EXPECT_TRUE(location(5).valid);
        EXPECT_FALSE(location(5).hasName);
        EXPECT_EQ(location(5).data, data5);
        EXPECT_EQ(location(5).version, 5);
        for (int n : {2, 3, 4, 6}) {
            EXPECT_FALSE(location(n).valid) << n;
            EXPECT_EQ(location(n).name, "B") << n;
        }
    }
}

// ---- The current preset ----

TEST_F(PresetMemoryCommands, CurrentPresetComesFromTheDeviceObjectWithoutARequest) {
    for (int model : kModels) {
        SCOPED_TRACE(model);
        plug(model);
        EXPECT_EQ(device->readCurrentPreset(), -1) << "nothing reported yet";
        pedal->setPresetIndex(17);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        transport->clearRecord();
        EXPECT_EQ(device->readCurrentPreset(), 17);
        EXPECT_TRUE(sent().empty());
    }
}

// ---- Requests, byte for byte ----

TEST_F(PresetMemoryCommands, EachCommandSendsItsRequestBytes) {
    struct Case {
        const char* name;
        int model;
        std::function<void(TY24X_USB&)> call;
        sim::Report expected;
    };
    // Tap tempo of 2 Hz: 1024·f/48000 on the synth, 512·f/48000 on the Skarvo.
    const auto synthRate = static_cast<std::uint32_t>(encodeFixed28(1024.0 * 2 / 48000));
    const auto skarvoRate = static_cast<std::uint32_t>(encodeFixed28(512.0 * 2 / 48000));
    ASSERT_EQ(synthRate, 357913u);
    ASSERT_EQ(skarvoRate, 178956u);
    const Case cases[] = {
        {"setParamLong little-endian, 249", 249,
         [&](TY24X_USB& d) { dynamic_cast<TY249_USB&>(d).setParamLong(255, synthRate); },
         outReport({0x74, 0xFF, 0x19, 0x76, 0x05, 0x00})},
        {"setParamLong, 250", 250, [&](TY24X_USB& d) { dynamic_cast<TY250_USB&>(d).setParamLong(145, skarvoRate); },
         outReport({0x74, 0x91, 0x0C, 0xBB, 0x02, 0x00})},
        {"setParam with element index, 250", 250,
         [](TY24X_USB& d) { dynamic_cast<TY250_USB&>(d).setParam(32, 9, 0x0102); },
         outReport({0x70, 0x20, 0x01, 0x02, 0x09})},
        {"setParam without index on 250 stays the family's", 250,
         [](TY24X_USB& d) { dynamic_cast<TY250_USB&>(d).setParam(32, 0x0102); }, outReport({0x70, 0x20, 0x01, 0x02})},
        {"setParam with element index, 252", 252,
         [](TY24X_USB& d) { dynamic_cast<TY252_USB&>(d).setParam(82 + 7, 7, 127); },
         outReport({0x70, 89, 0x00, 127, 7})},
        {"setEngaged, 253", 253, [](TY24X_USB& d) { dynamic_cast<TY253_USB&>(d).setEngaged(1); }, outReport({0x78, 1})},
        {"setGlobal sends 16 bits, a negative value as two's complement", 270,
         [](TY24X_USB& d) { d.setGlobal(12, -100); }, outReport({0x6F, 0x0C, 0xFF, 0x9C})},
        {"setGlobal of a calibration value, 249", 249, [](TY24X_USB& d) { d.setGlobal(9, 920); },
         outReport({0x6F, 9, 0x03, 0x98})},
        {"readGlobals of 248 asks for the device information", 248, [](TY24X_USB& d) { d.readGlobals(26); },
         outReport({0x45})},
        {"readGlobals of 252 asks 0x75 with selector 1", 252, [](TY24X_USB& d) { d.readGlobals(26); },
         outReport({0x75, 0x01, 0x00, 0x00})},
        {"readGlobals of 270 asks for the device information", 270, [](TY24X_USB& d) { d.readGlobals(29); },
         outReport({0x45})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plug(c.model);
        c.call(*device);
        EXPECT_EQ(sent(), std::vector<sim::Report>{c.expected});
    }
}

TEST_F(PresetMemoryCommands, ParameterCommandsReachThePedal) {
    plug(250);
    auto& skarvo = dynamic_cast<TY250_USB&>(*device);
    EXPECT_EQ(skarvo.setParamLong(145, 0x12345678), 39);
    EXPECT_EQ(pedal->paramValue(145), 0x12345678);
    EXPECT_EQ(skarvo.setParam(40, 3, 200), 39);
    EXPECT_EQ(pedal->elementValue(40, 3), 200);
    EXPECT_EQ(skarvo.setEngaged(1), 39);
    EXPECT_EQ(pedal->engaged(), 1);
    EXPECT_EQ(skarvo.setEngaged(0), 39);
    EXPECT_EQ(pedal->engaged(), 0);
    EXPECT_TRUE(replyTimeouts().empty()) << "none of them waits for a reply";

    transport->unplug(path);
    EXPECT_EQ(skarvo.setParamLong(145, 1), -1);
    EXPECT_EQ(skarvo.setParam(40, 3, 200), -1);
    EXPECT_EQ(skarvo.setEngaged(1), -1);
    EXPECT_EQ(device->setGlobal(1, 1), -1);
}

// ---- Global settings ----

struct GlobalsCase {
    int model;
    unsigned length;     // what the model's dialog reads
    unsigned maxLength;  // all the reply carries
};
const GlobalsCase kGlobalsCases[] = {
    {248, 26, 32}, {249, 26, 32}, {250, 26, 32}, {251, 26, 32}, {252, 26, 32}, {253, 26, 32}, {270, 29, 31},
};

// Each model's record starts at its own reply byte: 6 for 248-253, 7 for 270.
TEST_F(PresetMemoryCommands, GlobalsComeFromEachModelsReplyOffset) {
    for (const GlobalsCase& c : kGlobalsCases) {
        SCOPED_TRACE(c.model);
        plug(c.model);
        pedal->setFirmware(1, 10);  // no change counter in the way of the record
        std::vector<std::uint8_t> expected;
        for (unsigned k = 0; k < c.length; ++k) {
            pedal->setGlobalValue(static_cast<int>(k), static_cast<std::uint8_t>(0x40 + k));
            expected.push_back(static_cast<std::uint8_t>(0x40 + k));
        }
        EXPECT_EQ(device->readGlobals(c.length), expected);
        EXPECT_EQ(replyTimeouts(), std::vector<int>{1000});
        EXPECT_EQ(device->maxGlobalsLength(), c.maxLength);
        EXPECT_EQ(device->readGlobals(c.maxLength).size(), c.maxLength);

        transport->clearRecord();
        EXPECT_TRUE(device->readGlobals(c.maxLength + 1).empty()) << "beyond the reply";
        EXPECT_TRUE(device->readGlobals(0).empty());
        EXPECT_TRUE(sent().empty());
    }
}

TEST_F(PresetMemoryCommands, FailedGlobalsReadIsEmptyAndKeepsTheZorbsCopy) {
    for (const GlobalsCase& c : kGlobalsCases) {
        SCOPED_TRACE(c.model);
        plug(c.model);
        pedal->setGlobalValue(3, 2);
        transport->injectFault(path, Fault::shortReport(20));
        EXPECT_TRUE(device->readGlobals(c.length).empty()) << "never zeros that read as settings";
        transport->injectFault(path, Fault::noReply());
        EXPECT_TRUE(device->readGlobals(c.length).empty());
        EXPECT_EQ(device->readGlobals(c.length).at(3), 2) << "and the next read works";
    }

    plug(270);
    auto& zorb = dynamic_cast<TY270_USB&>(*device);
    for (int k = 0; k < 29; ++k) {
        pedal->setGlobalValue(k, static_cast<std::uint8_t>(k + 1));
    }
    pedal->setPresetChangeCounter(0xAB12);
    const std::vector<std::uint8_t> record = device->readGlobals(29);
    ASSERT_EQ(record.size(), 29u);
    EXPECT_EQ(zorb.m_globalsCopy[3], 4);
    EXPECT_EQ(zorb.m_globalsCopy[27], 28);
    // From firmware 1.16 the last record byte is reply byte 35, which the
    // pedal also uses for the change counter's high byte; no setting lives there.
    EXPECT_EQ(record[28], 0xAB);
    EXPECT_EQ(zorb.m_globalsCopy[29], 0) << "only the bytes read";

    pedal->setGlobalValue(3, 0x33);
    transport->injectFault(path, Fault::noReply());
    EXPECT_TRUE(device->readGlobals(29).empty());
    EXPECT_EQ(zorb.m_globalsCopy[3], 4) << "a failed read leaves the copy";
}

// Every setting the dialogs change goes out with setGlobal and comes back in
// the record where the model's layout says, without disturbing its
// neighbours (the Zorb's byte 24 holds three settings).
TEST_F(PresetMemoryCommands, SettingsRoundTripThroughEachModelsRecordLayout) {
    using family24x::GlobalField;
    struct Setting {
        GlobalField field;
        int value;
    };
    struct Case {
        int model;
        unsigned length;
        std::vector<Setting> settings;
    };
    namespace f = family24x;
    const Case cases[] = {
        {249,
         f::globals249::kRecordLength,
         {{f::globals249::kPresetMode, 2},
          {f::globals249::kMidiChannel, 15},
          {f::globals249::kDefaultInputRouting, 3},
          {f::globals249::kExpressionMinimum, 12},
          {f::globals249::kExpressionRange, 920},
          {f::globals249::kControlInputMinimum, 1023},
          {f::globals249::kControlInputRange, 0x155},
          {f::globals249::kSkipPowerCheck, 1}}},
        {248, f::globals249::kRecordLength, {{f::globals249::kControlInputRange, 700}}},
        {250,
         f::globals250::kRecordLength,
         {{f::globals250::kDefaultInputRouting, 5},
          {f::globals250::kSkipPowerCheck, 1},
          {f::globals250::kExpressionMinimum, 3},
          {f::globals250::kExpressionRange, 920},
          {f::globals250::kControlInputMinimum, 257},
          {f::globals250::kControlInputRange, 1023}}},
        {252,
         f::globals252::kRecordLength,
         {{f::globals252::kFactoryPresets, 1},
          {f::globals252::kExpressionMinimum, 513},
          {f::globals252::kExpressionRange, 920},
          {f::globals252::kControlInputMinimum, 2},
          {f::globals252::kControlInputRange, 1000},
          {f::globals252::kExtendedFrequencyResponse, 1}}},
        {270,
         f::globals270::kRecordLength,
         {{f::globals270::kBypassMode, 1},
          {f::globals270::kControlInputOption, 3},
          {f::globals270::kDefaultRouting, 5},
          {f::globals270::kExpressionMinimum, 1},
          {f::globals270::kExpressionRange, 920},
          {f::globals270::kControlInputMinimum, 300},
          {f::globals270::kControlInputRange, 1023},
          {f::globals270::kFootswitchOption, 7},
          {f::globals270::kTunerInstrumentRange, 2},
          {f::globals270::kTunerDefaultInput, 1},
          {f::globals270::kEncoderQuickAccess, 0},
          {f::globals270::kPresetSwitchingMode, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        plug(c.model);
        pedal->setFirmware(1, 10);
        for (const Setting& s : c.settings) {
            ASSERT_EQ(device->setGlobal(s.field.id, s.value), 39);
        }
        const std::vector<std::uint8_t> record = device->readGlobals(c.length);
        ASSERT_EQ(record.size(), c.length);
        for (const Setting& s : c.settings) {
            SCOPED_TRACE(s.field.id);
            EXPECT_EQ(f::globalFieldValue(record, s.field), s.value);
        }
    }
}

TEST_F(PresetMemoryCommands, ZorbTunerPitchGoesOutInTenthsOfAHertzAndComesBackSigned) {
    plug(270);
    namespace f = family24x;
    struct Case {
        double pitch;
        int value;
    };
    for (const Case c : {Case{430.0, -100}, Case{450.0, 100}, Case{440.0, 0}, Case{441.26, 13}, Case{438.7, -13},
                         Case{425.0, -100}, Case{470.0, 100}}) {
        SCOPED_TRACE(c.pitch);
        EXPECT_EQ(f::tunerReferencePitchValue(c.pitch), c.value);
        ASSERT_EQ(device->setGlobal(f::globals270::kTunerReferencePitch.id, c.value), 39);
        const std::vector<std::uint8_t> record = device->readGlobals(f::globals270::kRecordLength);
        ASSERT_EQ(record.size(), f::globals270::kRecordLength);
        EXPECT_DOUBLE_EQ(f::tunerReferencePitch(record[f::globals270::kTunerReferencePitch.offset]),
                         440.0 + c.value / 10.0);
    }
}

// The live readings of the inputs have no setting id; they are 16 bits,
// little-endian, where each model's layout puts them.
TEST(GlobalSettingsLayout, LiveReadingsAndFieldsBeyondTheRecord) {
    namespace f = family24x;
    std::vector<std::uint8_t> record(26, 0);
    record[17] = 0x34;
    record[18] = 0x02;
    record[21] = 0xFF;
    record[22] = 0x03;
    EXPECT_EQ(f::globalFieldValue(record, f::globals249::kControlInputReading), 0x234);
    EXPECT_EQ(f::globalFieldValue(record, f::globals249::kExpressionReading), 1023);
    EXPECT_EQ(f::globalFieldValue(record, f::globals252::kControlInputReading), 0x234);
    EXPECT_EQ(f::globals249::kControlInputReading.id, f::kReadingOnly);
    // Models 250 and 251 keep the control input's reading right after their
    // calibration values, and the expression's at 20.
    record[16] = 0x9A;
    record[20] = 0x01;
    EXPECT_EQ(f::globalFieldValue(record, f::globals250::kControlInputReading), 0x349A);
    EXPECT_EQ(f::globalFieldValue(record, f::globals250::kExpressionReading), 0xFF01);
    EXPECT_EQ(f::globalFieldValue(std::span(record).first(17), f::globals250::kControlInputReading), std::nullopt);
    EXPECT_EQ(f::globalFieldValue(std::span(record).first(24), f::globals270::kTunerDefaultInput), std::nullopt);
}

}  // namespace
}  // namespace orvel::testing
