// The equaliser's fixed vocabulary: tables, choice items and the targets of
// the external-control slots.
#include "editors/zorb/ZorbTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace orvel::zorb {
namespace {

std::vector<std::string> texts(const wxArrayString& items) {
    std::vector<std::string> out;
    for (const wxString& item : items) out.push_back(item.utf8_string());
    return out;
}

TEST(ZorbTablesTest, QTableLookupClampsTheStoredIndex) {
    struct Case {
        int index;
        double q;
    };
    for (const Case& c : std::vector<Case>{
             {0, 0.5}, {1, 0.6}, {5, 1.0}, {28, 3.3}, {95, 10.0}, {96, 10.0}, {200, 10.0}, {255, 10.0}, {-1, 0.5}}) {
        EXPECT_DOUBLE_EQ(zorbQ(c.index), c.q) << c.index;
    }
    for (int i = 0; i < kQCount; ++i) EXPECT_DOUBLE_EQ(ZorbQTable[i], 0.5 + 0.1 * i) << i;
}

TEST(ZorbTablesTest, HighPassItemsNameTheirTableEntries) {
    const std::vector<std::string> items = texts(highPassItems());
    ASSERT_EQ(items.size(), 43u);
    EXPECT_EQ(items[0], "10.0 Hz");
    EXPECT_EQ(items[1], "12.5 Hz");
    EXPECT_EQ(items[27], "77.5 Hz");
    EXPECT_EQ(items[28], "80.0 Hz");
    EXPECT_EQ(items[29], "85.0 Hz");
    EXPECT_EQ(items[32], "100.0 Hz");
    EXPECT_EQ(items[33], "110.0 Hz");
    EXPECT_EQ(items[42], "250.0 Hz");
    for (int i = 0; i < kHighPassCount; ++i) {
        EXPECT_EQ(items[i], wxString::Format("%.1f Hz", zorbHighPass(i)).utf8_string()) << i;
        if (i > 0) {
            EXPECT_GT(ZorbHighPassTable[i], ZorbHighPassTable[i - 1]) << i;
        }
    }
    // The older firmware's list is the first 29; a count beyond the table gives the whole table.
    const std::vector<std::string> older = texts(highPassItems(kOldHighPassCount));
    EXPECT_EQ(older, std::vector<std::string>(items.begin(), items.begin() + 29));
    EXPECT_EQ(texts(highPassItems(100)).size(), 43u);
    EXPECT_TRUE(highPassItems(-1).IsEmpty());

    EXPECT_DOUBLE_EQ(zorbHighPass(28), 80.0);
    EXPECT_DOUBLE_EQ(zorbHighPass(42), 250.0);
    EXPECT_DOUBLE_EQ(zorbHighPass(99), 250.0);
    EXPECT_DOUBLE_EQ(zorbHighPass(255), 250.0);
    EXPECT_DOUBLE_EQ(zorbHighPass(-3), 10.0);
}

TEST(ZorbTablesTest, ChoiceItemsAreVerbatim) {
    using Items = std::vector<std::string>;
    EXPECT_EQ(texts(itemsOf(kBand1TypeItems)), (Items{"Peak", "Shelf"}));
    EXPECT_EQ(texts(itemsOf(kBand10TypeItems)), (Items{"Peak", "Shelf", "Low Pass"}));
    EXPECT_EQ(texts(itemsOf(kFilterConfigItems)), (Items{"Parallel", "Series"}));
    EXPECT_EQ(texts(itemsOf(kGateModeItems)), (Items{"OFF", "Both Channels", "Channel 1", "Channel 2"}));
    EXPECT_EQ(texts(itemsOf(kGateSourceItems)), (Items{"Channel 1", "Channel 2"}));
    EXPECT_EQ(texts(itemsOf(kRoutingItems)),
              (Items{"Auto-Detect", "Mono Input\r\nStereo Output", "Stereo Input\r\nStereo Output",
                     "Stereo Input\r\nMono Output", "External Loop\r\n2->Loop->1", "Cascade\r\nChannels 1->2"}));
    EXPECT_EQ(texts(itemsOf(kSwitchAssignItems)),
              (Items{"Disabled", "Channel Swap", "Input Select", "Output Select", "Use For External Control"}));
    EXPECT_EQ(texts(itemsOf(kSwitchActionItems)), (Items{"Momentary", "Latching"}));
    EXPECT_EQ(texts(itemsOf(kControlSourceItems)),
              (Items{"OFF", "Control Input Expression/Switch", "Remote Expression (Hub/MIDI)"}));
    EXPECT_EQ(kBandStartFrequencies, (std::array<int, 10>{31, 62, 125, 250, 500, 1000, 2000, 4000, 8000, 16000}));
    EXPECT_STREQ(kSwitchInfoMessage,
                 "Please check that your Zorb Hardware Options are set to use the Control Input jack as an External "
                 "Switch input.");
}

// The 69 targets in table order: groups of rows by name pattern, parameter,
// kind and range, then the six rows past the bands one by one.
TEST(ZorbTablesTest, TargetRowsInTableOrder) {
    const std::vector<AssignableParam> params = makeAssignableParams();
    ASSERT_EQ(params.size(), 69u);
    for (std::size_t row = 0; row < params.size(); ++row) {
        EXPECT_EQ(params[row].name, wxString::FromUTF8(kTargetRows[row].name)) << row;
        EXPECT_EQ(params[row].parameterNumber, kTargetRows[row].parameter) << row;
        EXPECT_EQ(params[row].valueKind, kTargetRows[row].kind) << row;
        EXPECT_EQ(params[row].minimum, kTargetRows[row].minimum) << row;
        EXPECT_EQ(params[row].maximum, kTargetRows[row].maximum) << row;
    }
    auto expectRow = [&params](int row, const std::string& name, int parameter, int kind, double low, double high) {
        const AssignableParam& p = params[static_cast<std::size_t>(row)];
        EXPECT_EQ(p.name.utf8_string(), name) << row;
        EXPECT_EQ(p.parameterNumber, parameter) << row;
        EXPECT_EQ(p.valueKind, kind) << row;
        EXPECT_EQ(p.minimum, low) << row;
        EXPECT_EQ(p.maximum, high) << row;
    };
    expectRow(0, "Master Volume (Output)", 0, kAssignableRaw, 0, 254);
    expectRow(1, "Input 1 Trim", 1, kAssignableRaw, 0, 254);
    expectRow(2, "Input 2 Trim", 2, kAssignableRaw, 0, 254);
    struct Group {
        int first;
        const char* what;
        int kind;
        double low;
        double high;
    };
    for (const Group& g :
         {Group{3, "Level", kAssignableLevelDb, -18, 18}, Group{23, "Frequency", kAssignableFrequency, 20, 20000},
          Group{43, "Q", kAssignableQ, 0.5, 10}}) {
        for (int channel = 1; channel <= 2; ++channel) {
            for (int band = 1; band <= 10; ++band) {
                const int row = g.first + (channel - 1) * 10 + band - 1;
                expectRow(row, "Channel " + std::to_string(channel) + ", Band " + std::to_string(band) + " - " + g.what,
                          row, g.kind, g.low, g.high);
            }
        }
    }
    expectRow(63, "Channel 1 Output Gain", 69, kAssignableLevelDb, -18, 18);
    expectRow(64, "Channel 2 Output Gain", 70, kAssignableLevelDb, -18, 18);
    expectRow(65, "Limiter Enable", 72, kAssignableSwitch, 0, 1);
    expectRow(66, "Noise Gate Enable", 75, kAssignableSwitch, 0, 1);
    expectRow(67, "Channel 1 Mute", 112, kAssignableSwitch, 0, 1);
    expectRow(68, "Channel 2 Mute", 113, kAssignableSwitch, 0, 1);
}

TEST(ZorbTablesTest, StoredTargetFindsItsRow) {
    // Every target's parameter leads back to its own row.
    for (int row = 0; row < kTargetCount; ++row) {
        EXPECT_EQ(targetRowOf(kTargetRows[static_cast<std::size_t>(row)].parameter), row) << row;
    }
    EXPECT_EQ(kTargetRows[10].parameter, 10);
    EXPECT_EQ(targetRowOf(10), 10);
    EXPECT_EQ(kTargetRows[65].parameter, 72);
    EXPECT_EQ(targetRowOf(72), 65);
    // Numbers that are no target, and numbers beyond the table, show row 0.
    for (int parameter : {63, 64, 68, 71, 73, 100, 111, 114, 255, 256, 65535, INT_MAX, -1, INT_MIN}) {
        EXPECT_EQ(targetRowOf(parameter), 0) << parameter;
    }
    int targets = 0;
    for (int parameter = 0; parameter < kTargetRowTableSize; ++parameter) {
        const int row = ZorbTargetRowTable[static_cast<std::size_t>(parameter)];
        EXPECT_EQ(targetRowOf(parameter), row);
        if (kTargetRows[static_cast<std::size_t>(row)].parameter == parameter) ++targets;
    }
    EXPECT_EQ(targets, kTargetCount);
}

}  // namespace
}  // namespace orvel::zorb
