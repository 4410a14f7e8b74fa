// The QY9 Synth (249) and its twin the Lorivan Filter (248): the tables their
// constructors build and what their identification reads.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

// The labels go into presetMemoryLocations in this order to form the expected locations. The
// trailing blank is part of a label, and entries 3 to 5 are the Alt forms of entries 0 to 2.
const std::vector<std::string> kSynthLabels = {"(Circle) ",     "(Triangle) ",     "(Square) ",
                                               "(Circle Alt) ", "(Triangle Alt) ", "(Square Alt) "};
const std::vector<std::string> kLorivanLabels = {"(Tron) ",     "(Dumpling) ",     "(Thrust) ",
                                                 "(Tron Alt) ", "(Dumpling Alt) ", "(Thrust Alt) "};

// ---- Tables ----

TEST(TY249Tables, LocationsAreTheTwinsWithTheirOwnLabels) {
    const auto synth = makeFamilyDevice(productIdOfModel(249));
    const auto filter = makeFamilyDevice(productIdOfModel(248));
    EXPECT_EQ(locationsOf(synth->m_presetLocations), presetMemoryLocations(kSynthLabels));
    EXPECT_EQ(locationsOf(filter->m_presetLocations), presetMemoryLocations(kLorivanLabels));
    // The last of the 128 locations: 0x80000 + 127 * 4096 = 0xFF000.
    EXPECT_EQ(synth->m_presetLocations.back().address, 0x80000 + 127 * 4096);
    EXPECT_TRUE(synth->m_factoryLocations.empty());
    EXPECT_TRUE(filter->m_factoryLocations.empty());
}

TEST(TY249Tables, ParameterTableOf179RowsSharedByBothTwins) {
    const auto synth = makeFamilyDevice(productIdOfModel(249));
    const std::vector<Row> rows = rowsOf(*synth);
    ASSERT_EQ(rows.size(), 179u);
    // The twins' tables are compared whole, so the checks that follow on the synth's rows hold for
    // the filter as well.
    EXPECT_EQ(rowsOf(*makeFamilyDevice(productIdOfModel(248))), rows);

    const std::vector<Row> first = {
        {0, "Input 1 Gain"}, {1, "Input 2 Gain"}, {2, "Master Depth"}, {3, "Modulation Source"}, {4, "Bass"},
        {5, "Treble"},       {6, "Wet/Dry Mix"},  {7, "Lo-Retain"},    {8, "Output Level"},      {9, "Output Balance"},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + 10), first);
    // Rows 0-170 carry their position as id and no default controller.
    for (std::size_t i = 0; i <= 170; ++i) {
        // In this range the id equals the index, so the names checked by index below are also
        // names by id: rows[125] is parameter 125.
        EXPECT_EQ(rows[i].id, static_cast<int>(i));
        EXPECT_EQ(rows[i].cc, -1);
    }
    // Names kept exactly as the pedal's documentation spells them.
    EXPECT_EQ(rows[68].name, "Filter1 Frequency");
    EXPECT_EQ(rows[77].name, "Filter 2 Frequency");
    EXPECT_EQ(rows[143].name, "Harmony Tuning (+/- cents)");
    EXPECT_EQ(rows[62].name, "Distortion - Drive");
    EXPECT_EQ(rows[125].name, "Sequencer 1 Value 16");
    EXPECT_EQ(rows[170].name, "Input Routing Option");

    // The remaining 179 - 171 = 8 rows carry a default controller as their third value. They are
    // ordered by that controller, not by id, so an id cannot be derived from the position here.
    const std::vector<Row> remote = {
        {250, "Remote Tap Tempo", 93},     {249, "Remote Expression Pedal", 100}, {251, "Engaged/Bypass", 102},
        {254, "Preset Recall (OFF)", 103}, {253, "Preset Recall (ON)", 104},      {252, "Engaged/Bypass Toggle", 105},
        {247, "Increment Preset", 106},    {248, "Decrement Preset", 107},
    };
    EXPECT_EQ(std::vector<Row>(rows.begin() + 171, rows.end()), remote);
}

TEST(TY249Tables, MidiMapResetAssignsTheRemoteFunctions) {
    // The temporary device lives until the end of the full expression, long enough for the map to
    // be built from its rows. Keeping a reference to m_paramInfos past that point would dangle.
    EXPECT_EQ(defaultMidiMap(makeFamilyDevice(productIdOfModel(249))->m_paramInfos), remoteFunctionsMap());
    EXPECT_EQ(defaultMidiMap(makeFamilyDevice(productIdOfModel(248))->m_paramInfos), remoteFunctionsMap());
}

// ---- Identification ----

class TY249Identification : public FamilyFixture {};

// Below firmware 1.19 the synth's reply has no counter or edited flag in
// bytes 32-34; they keep what the edit-buffer read last wrote.
TEST_F(TY249Identification, CounterAndEditedFlagFromFirmware119) {
    struct Case {
        int minor;
        IdentifiedState expected;
    };
    // With firmware 1.18 the planted flag and counter, true and 77, survive; with 1.19 the reply's
    // false and 0x1234 replace them. Model, hardware byte and preset index are taken from the
    // reply in both cases.
    const Case cases[] = {
        {18, {249, 7, 17, true, 77}},
        {19, {249, 7, 17, false, 0x1234}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minor);
        plug(249);
        // Planted ahead of the query and different from what the pedal will report, so that a kept
        // field and an overwritten one give different results.
        device->m_presetChecksum = 77;
        device->m_presetEdited = true;
        pedal->setFirmware(1, c.minor);
        pedal->setHardwareByte(7);
        pedal->setPresetIndex(17);
        pedal->setEdited(false);
        pedal->setPresetChangeCounter(0x1234);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        EXPECT_EQ(identifiedState(*device), c.expected);
    }
}

TEST_F(TY249Identification, LorivanNeverTakesCounterOrEditedFlag) {
    plug(248);
    device->m_presetChecksum = 77;
    device->m_presetEdited = true;
    // 1.30 lies above the 1.19 from which the synth reads these bytes. The planted values survive
    // all the same, so the firmware number alone does not decide: the model counts too.
    pedal->setFirmware(1, 30);
    pedal->setHardwareByte(9);
    pedal->setPresetIndex(100);
    pedal->setEdited(false);
    pedal->setPresetChangeCounter(5);
    ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
    EXPECT_EQ(identifiedState(*device), (IdentifiedState{248, 9, 100, true, 77}));
}

}  // namespace
}  // namespace orvel::testing
