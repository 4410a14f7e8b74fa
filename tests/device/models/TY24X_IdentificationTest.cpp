// Identification of the one-knob pedals (one product id for models 240-247):
// what each answer does in each state of the table-rebuild flag, and the
// catalogue and tables a rebuild produces.

#include "FamilyFixture.h"

#include "device/DefaultMidiMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::testing {
namespace {

class OneKnobIdentification : public ::testing::Test {
protected:
    void SetUp() override {
        pedal = std::make_shared<sim::TY24XEmulator>(245);
        path = transport->plug(pedal);
        device = makeFamilyDevice(TY24X_USB::kProductId24X, path);
        ASSERT_TRUE(device->open());
    }

    // The pedal answers from its firmware as `model`.
    void answerRunning(int model, int major, int minor, std::uint8_t hardware = 1) {
        pedal->setBootMode(false);
        pedal->setModelByte(static_cast<std::uint8_t>(model));
        pedal->setFirmware(major, minor);
        pedal->setHardwareByte(hardware);
    }
    void answerBootLoader(std::uint8_t version) {
        pedal->setBootMode(true);
        pedal->setBootLoaderVersion(version);
    }

    sim::FakeClock clock;
    sim::ScopedDeviceClock useClock{clock};
    sim::ScopedFakeTransport transport;
    std::shared_ptr<sim::TY24XEmulator> pedal;
    std::string path;
    std::unique_ptr<TY24X_USB> device;
};

// ---- The state table of the table-rebuild flag ----

enum class Start {
    New,         // just constructed: the flag is set
    Identified,  // answered once as model 245, firmware 1.05, hardware 7: the flag is clear
    Boot,        // identified as 245, then the boot loader answered: the flag is set again
    NewBoot,     // a new device whose first answer came from the boot loader
};

enum class Answer { Running, BootLoader, NoReply, WriteFails, WrongCode };

struct Outcome {
    int model;
    const char* name;
    const char* firmwareText;
    double firmware;
    bool boot;
    bool pending;  // the table-rebuild flag
    std::size_t result;
    std::size_t userLocations;  // 3 user presets + 3 toggle positions for a catalogue model
    std::size_t engines;
    std::size_t params;
    int firmwareImageSize;
    int configAddress;
};

struct StateCase {
    const char* label;
    Start start;
    Answer answer;
    int model = 0;  // Running: model byte, major, minor, hardware; BootLoader: major is the version
    int major = 0;
    int minor = 0;
    int hardware = 0;
    std::size_t shortLength = 0;  // Running, BootLoader: the report is cut to this length
    Outcome expected{};
};

// What a device in each start state holds before the answer.
constexpr Outcome kNew = {0, "", "", 0.0, false, true, 0, 0, 0, 0, 0x6400, 0x24000};
constexpr Outcome kFuzz = {245, "Baltrum Fuzz", "fw 1.05", 1.05, false, false, 38, 6, 3, 38, 0x6400, 0x24000};
constexpr Outcome kFuzzInBoot = {0, "Kalo Series", "bootloader v3", 1.05, true, true, 0, 6, 3, 38, 0x6400, 0x24000};
constexpr Outcome kNewInBoot = {0, "Kalo Series", "bootloader v3", 0.0, true, true, 0, 0, 0, 0, 0x6400, 0x24000};

Outcome unchanged(Outcome before) {
    before.result = 0;
    return before;
}

const StateCase kStateCases[] = {
    // flag set, running answer: everything, then the flag is clear.
    {"NewRunning", Start::New, Answer::Running, 245, 1, 5, 7, 0, kFuzz},
    {"NewRunningReverbMovesItsMemoryMap",
     Start::New,
     Answer::Running,
     247,
     1,
     20,
     1,
     0,
     {247, "Yelvin Reverb", "fw 1.20", 1.2, false, false, 38, 6, 3, 26, 0x6000, 0x2E000}},
    {"NewRunningBassDistortionKeepsTheFamilyMap",
     Start::New,
     Answer::Running,
     246,
     1,
     20,
     1,
     0,
     {246, "Glemmer Bass Distortion", "fw 1.20", 1.2, false, false, 38, 6, 3, 50, 0x6400, 0x24000}},
    {"NewRunningMajor2IsStillTheFirmware",
     Start::New,
     Answer::Running,
     241,
     2,
     0,
     1,
     0,
     {241, "Nelvo Phaser", "fw 2.00", 2.0, false, false, 38, 6, 3, 24, 0x6400, 0x24000}},
    {"NewRunningMinorAbove99ReadsAsAFraction",
     Start::New,
     Answer::Running,
     240,
     1,
     123,
     1,
     0,
     {240, "Falvin Flanger", "fw 1.123", 1.12, false, false, 38, 6, 3, 24, 0x6400, 0x24000}},
    // A model outside the catalogue through product id 768: its number, no
    // name, the user presets only, and no retry later.
    {"NewRunningUnknownModel",
     Start::New,
     Answer::Running,
     250,
     1,
     20,
     1,
     0,
     {250, "", "fw 1.20", 1.2, false, false, 38, 3, 0, 0, 0x6400, 0x24000}},
    // flag set, boot-loader answer.
    {"NewBootLoader", Start::New, Answer::BootLoader, 0, 3, 0, 0, 0, kNewInBoot},
    {"IdentifiedBootLoaderKeepsTables",
     Start::Identified,
     Answer::BootLoader,
     0,
     4,
     0,
     0,
     0,
     {0, "Kalo Series", "bootloader v4", 1.05, true, true, 0, 6, 3, 38, 0x6400, 0x24000}},
    // flag clear, running answer: firmware fields and hardware byte only.
    {"IdentifiedRunningRefreshesFirmwareOnly",
     Start::Identified,
     Answer::Running,
     240,
     1,
     10,
     9,
     0,
     {245, "Baltrum Fuzz", "fw 1.10", 1.1, false, false, 38, 6, 3, 38, 0x6400, 0x24000}},
    // The first running answer after the boot loader rebuilds for the model it names.
    {"BootRunningRebuildsForTheNamedModel",
     Start::Boot,
     Answer::Running,
     243,
     1,
     20,
     2,
     0,
     {243, "Druvel Tremolo", "fw 1.20", 1.2, false, false, 38, 6, 3, 22, 0x6400, 0x24000}},
    {"NewBootRunningBuildsTheTables",
     Start::NewBoot,
     Answer::Running,
     243,
     1,
     20,
     2,
     0,
     {243, "Druvel Tremolo", "fw 1.20", 1.2, false, false, 38, 6, 3, 22, 0x6400, 0x24000}},
    // Failures change nothing, the boot-mode flag included.
    {"NewNoReply", Start::New, Answer::NoReply, 0, 0, 0, 0, 0, kNew},
    {"BootNoReplyStaysInBootMode", Start::Boot, Answer::NoReply, 0, 0, 0, 0, 0, unchanged(kFuzzInBoot)},
    {"IdentifiedWriteFails", Start::Identified, Answer::WriteFails, 0, 0, 0, 0, 0, unchanged(kFuzz)},
    {"NewReplyCodeB", Start::New, Answer::WrongCode, 'B', 0, 0, 0, 0, kNew},
    {"IdentifiedReplyCodeB", Start::Identified, Answer::WrongCode, 'B', 0, 0, 0, 0, unchanged(kFuzz)},
    {"BootReplyCodeC", Start::Boot, Answer::WrongCode, 'C', 0, 0, 0, 0, unchanged(kFuzzInBoot)},
    // A running answer uses bytes 0-4: a report that carries them counts,
    // 32 01 0C F3 05 is model 243 with firmware 1.12 and hardware byte 5.
    {"NewRunningFiveByteReportIdentifies",
     Start::New,
     Answer::Running,
     243,
     1,
     12,
     5,
     5,
     {243, "Druvel Tremolo", "fw 1.12", 1.12, false, false, 5, 6, 3, 22, 0x6400, 0x24000}},
    {"IdentifiedRunning37ByteReportRefreshesFirmware",
     Start::Identified,
     Answer::Running,
     244,
     1,
     20,
     5,
     37,
     {245, "Baltrum Fuzz", "fw 1.20", 1.2, false, false, 37, 6, 3, 38, 0x6400, 0x24000}},
    // One byte short of them is no answer: its zeros would otherwise build
    // the tables of "model 0" for good.
    {"NewRunningReportWithoutHardwareByteBuildsNothing", Start::New, Answer::Running, 243, 1, 12, 5, 4, kNew},
    {"IdentifiedRunningReportWithoutHardwareByte", Start::Identified, Answer::Running, 244, 1, 20, 5, 4,
     unchanged(kFuzz)},
    {"BootRunningReportWithoutHardwareByteStaysInBootMode", Start::Boot, Answer::Running, 243, 1, 20, 2, 4,
     unchanged(kFuzzInBoot)},
    {"NewOneByteReport", Start::New, Answer::Running, 244, 1, 20, 5, 1, kNew},
    // The boot loader's answer uses bytes 0-1: whole once it carries its
    // version, no answer without it.
    {"NewShortBootLoaderAnswerCounts", Start::New, Answer::BootLoader, 0, 3, 0, 0, 2, kNewInBoot},
    {"IdentifiedBootLoaderAnswerWithoutVersion", Start::Identified, Answer::BootLoader, 0, 4, 0, 0, 1,
     unchanged(kFuzz)},
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.label; }

class OneKnobStateTable : public OneKnobIdentification, public ::testing::WithParamInterface<StateCase> {};

TEST_P(OneKnobStateTable, AnswerInState) {
    const StateCase& c = GetParam();
    switch (c.start) {
        case Start::New:
            break;
        case Start::Identified:
        case Start::Boot:
            answerRunning(245, 1, 5, 7);
            ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
            if (c.start == Start::Boot) {
                answerBootLoader(3);
                ASSERT_TRUE(device->queryDeviceInfo().empty());
            }
            break;
        case Start::NewBoot:
            answerBootLoader(3);
            ASSERT_TRUE(device->queryDeviceInfo().empty());
            break;
    }

    switch (c.answer) {
        case Answer::Running:
            answerRunning(c.model, c.major, c.minor, static_cast<std::uint8_t>(c.hardware));
            break;
        case Answer::BootLoader:
            answerBootLoader(static_cast<std::uint8_t>(c.major));
            break;
        case Answer::NoReply:
            transport->injectFault(path, sim::Fault::noReply());
            break;
        case Answer::WriteFails:
            transport->unplug(path);
            break;
        case Answer::WrongCode:
            transport->injectFault(path, sim::Fault::wrongReplyCode(static_cast<std::uint8_t>(c.model)));
            break;
    }
    if (c.shortLength != 0) {
        transport->injectFault(path, sim::Fault::shortReport(c.shortLength));
    }
    const int hardwareBefore = device->m_hardwareVersion;
    const std::vector<std::uint8_t> result = device->queryDeviceInfo();

    const Outcome& e = c.expected;
    EXPECT_EQ(device->m_model, e.model);
    EXPECT_EQ(device->m_name.load(), e.name);
    EXPECT_EQ(device->m_firmwareText.load(), e.firmwareText);
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, e.firmware);
    EXPECT_EQ(device->m_inBootMode, e.boot);
    EXPECT_EQ(device->m_tablesPending, e.pending);
    EXPECT_EQ(result.size(), e.result);
    EXPECT_EQ(device->m_presetLocations.size(), e.userLocations);
    EXPECT_EQ(device->m_factoryLocations.size(), e.engines);
    EXPECT_EQ(device->m_paramInfos.size(), e.params);
    EXPECT_EQ(device->m_selectorNames.GetCount(), e.engines);
    EXPECT_EQ(device->m_factoryNames.GetCount(), e.engines);
    EXPECT_EQ(device->m_firmwareImageSize, e.firmwareImageSize);
    EXPECT_EQ(device->m_configAddress, e.configAddress);
    if (!result.empty()) {
        EXPECT_EQ(device->m_hardwareVersion, c.hardware);
        ASSERT_GE(result.size(), 5u);
        const std::vector<std::uint8_t> head(result.begin(), result.begin() + 5);
        EXPECT_EQ(head, (std::vector<std::uint8_t>{
                            0x32, static_cast<std::uint8_t>(c.major), static_cast<std::uint8_t>(c.minor),
                            static_cast<std::uint8_t>(c.model), static_cast<std::uint8_t>(c.hardware)}));
    } else {
        EXPECT_EQ(device->m_hardwareVersion, hardwareBefore) << "only a running answer carries it";
    }
}

INSTANTIATE_TEST_SUITE_P(TY24X, OneKnobStateTable, ::testing::ValuesIn(kStateCases),
                         [](const ::testing::TestParamInfo<StateCase>& testCase) { return testCase.param.label; });

// ---- The request and the result ----

TEST_F(OneKnobIdentification, SendsTheBareInfoRequestAndReturnsTheWholeReply) {
    answerRunning(245, 1, 5, 7);
    pedal->setGlobalValue(0, 0x11);
    pedal->setGlobalValue(32, 0x99);
    const std::vector<std::uint8_t> result = device->queryDeviceInfo();

    EXPECT_EQ(transport->outputReports(path), std::vector<sim::Report>{request({0x45})});
    std::vector<std::uint8_t> expected(38, 0);
    expected[0] = 0x32;
    expected[1] = 1;
    expected[2] = 5;
    expected[3] = 245;
    expected[4] = 7;
    expected[5] = 0x11;  // the global settings ride along, uninterpreted
    expected[37] = 0x99;
    EXPECT_EQ(result, expected);
    std::vector<int> timeouts;
    for (const sim::ReadCall& call : transport->readCalls()) {
        if (call.timeoutMs != 0) {  // the drain of stale input reads with time-out 0
            timeouts.push_back(call.timeoutMs);
        }
    }
    EXPECT_EQ(timeouts, std::vector<int>{1000});
}

TEST_F(OneKnobIdentification, CatalogueGivesEachModelItsNameAndPositionNames) {
    struct Entry {
        int model;
        const char* name;
        std::vector<std::string> texts;
    };
    const Entry catalogue[] = {
        {240, "Falvin Flanger", {"Classic", "Thru-Zero", "Shadow"}},
        {241, "Nelvo Phaser", {"Vibe", "Classic", "Multi"}},
        {242, "Casko Chorus", {"Dual", "Classic", "Quad"}},
        {243, "Druvel Tremolo", {"Normal", "Harmonic", "Bias"}},
        {244, "Ostrel Overdrive", {"Classic", "Crunch", "Smooth"}},
        {245, "Baltrum Fuzz", {"Heavy", "Normal", "Octave"}},
        {246, "Glemmer Bass Distortion", {"Tube", "Heavy", "Fuzz"}},
        {247, "Yelvin Reverb", {"Short", "Long", "Tank"}},
    };
    for (const Entry& entry : catalogue) {
        SCOPED_TRACE(entry.model);
        device->m_tablesPending = true;  // as after a boot-loader answer
        answerRunning(entry.model, 1, 20);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        EXPECT_EQ(device->m_name.load(), entry.name);
        const auto texts = [](const wxArrayString& list) {
            std::vector<std::string> out;
            for (const wxString& s : list) {
                out.push_back(s.utf8_string());
            }
            return out;
        };
        EXPECT_EQ(texts(device->m_selectorNames), entry.texts);
        EXPECT_EQ(texts(device->m_factoryNames), entry.texts);
        const std::vector<Location> locations = locationsOf(device->m_presetLocations);
        ASSERT_EQ(locations.size(), 6u);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(locations[3 + j].name, entry.texts[j]);
            EXPECT_EQ(locations[3 + j].label, entry.texts[j]);
        }
    }
}

TEST_F(OneKnobIdentification, OneKnobRebuildStartsFromEmptyListsEveryTime) {
    answerRunning(245, 1, 6);
    device->queryDeviceInfo();
    const std::vector<Row> rows = rowsOf(*device);
    const std::vector<Location> user = locationsOf(device->m_presetLocations);
    const std::vector<Location> engines = locationsOf(device->m_factoryLocations);
    ASSERT_EQ(rows.size(), 50u);

    answerBootLoader(3);
    device->queryDeviceInfo();
    answerRunning(245, 1, 6);
    device->queryDeviceInfo();

    EXPECT_EQ(rowsOf(*device), rows) << "a second rebuild must not double the lists";
    EXPECT_EQ(locationsOf(device->m_presetLocations), user);
    EXPECT_EQ(locationsOf(device->m_factoryLocations), engines);
    EXPECT_EQ(device->m_selectorNames.GetCount(), 3u);
}

// ---- The tables a rebuild builds ----

TEST_F(OneKnobIdentification, PhaserLocationsFollowThePresetIndexTable) {
    answerRunning(241, 1, 20);
    device->queryDeviceInfo();
    const std::vector<Location> user = {
        {3, 0, "", "", 0x3F000},
        {4, 0, "", "", 0x40000},
        {5, 0, "", "", 0x41000},
        {0, 1, "Vibe", "Vibe", 0x3C000},
        {1, 1, "Classic", "Classic", 0x3D000},
        {2, 1, "Multi", "Multi", 0x3E000},
    };
    EXPECT_EQ(locationsOf(device->m_presetLocations), user);
    const std::vector<Location> engines = {
        {0, 2, "Vibe", "", 0x20000, 1},
        {1, 2, "Classic", "", 0x21000, 1},
        {2, 2, "Multi", "", 0x22000, 1},
    };
    EXPECT_EQ(locationsOf(device->m_factoryLocations), engines);
    // List position k holds the location of entry k of the preset-index table.
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(device->m_presetLocations[k].number, device->m_presetNumberMap[k]);
    }

    const std::vector<Row> rows = {
        {0, "Delay/Frequency"},
        {1, "Depth"},
        {2, "Speed"},
        {3, "Wet/Dry Mix"},
        {4, "Output Level"},
        {5, "Feedback (Resonance)"},
        {6, "Lo Retain"},
        {7, "Tremolo"},
        {8, "Effect Type"},
        {9, "Mod Source"},
        {12, "Channel 2 LFO Offset"},
        {20, "Treble Level"},
        {21, "Treble Frequency"},
        {23, "Bass Level"},
        {24, "Bass Frequency"},
        {26, "Mid A Frequency"},
        {27, "Mid A Q"},
        {28, "Mid A Level"},
        {29, "Mid B Frequency"},
        {30, "Mid B Q"},
        {31, "Mid B Level"},
        {32, "Low Cut Filter"},
        {33, "I/O Routing Option"},
        {127, "Bypass/Engage"},
    };
    EXPECT_EQ(rowsOf(*device), rows);
}

struct OneKnobTable {
    int model;
    int minor;  // firmware 1.minor at the rebuild
    std::size_t count;
    std::vector<Row> first;
    std::vector<Row> last;
    std::vector<int> absentIds;
};

TEST_F(OneKnobIdentification, EachModelGetsItsParameterTable) {
    const OneKnobTable tables[] = {
        {240, 20, 24, {{0, "Delay/Frequency"}}, {{33, "I/O Routing Option"}, {127, "Bypass/Engage"}}, {10, 22, 34}},
        {242, 20, 24, {{0, "Delay/Frequency"}}, {{127, "Bypass/Engage"}}, {11}},
        {243,
         20,
         22,
         {{0, "Depth"},
          {1, "Speed"},
          {2, "Shape"},
          {3, "Output Level"},
          {4, "Min. Speed"},
          {5, "Max Speed"},
          {6, "Right Tremolo Offset"},
          {7, "Effect Type"},
          {9, "Wet/Dry Mix"},
          {20, "Treble Level"}},
         {{32, "Low Cut Filter"}, {33, "I/O Routing Option"}, {127, "Bypass/Engage"}},
         {8, 22, 25}},
        {244, 20, 50, {{0, "Left Voice"}, {1, "Left Voice Frequency"}}, {{112, "Both Mid B Level"}}, {6, 19, 106}},
        {245,
         5,
         38,
         {{0, "Left Voice"}},
         {{38, "Filter Gate Option"},
          {39, "Noise Gate Enable"},
          {50, "Channel Switch Control"},
          {127, "Bypass/Engage"}},
         {100}},
        {245,
         6,
         50,
         {{0, "Left Voice"}},
         {{127, "Bypass/Engage"},
          {100, "Both Voice"},
          {101, "Both Voice Frequency"},
          {102, "Both Drive"},
          {103, "Both Output"},
          {104, "Both Distortion Engine"},
          {105, "Both Clean Mix"},
          {107, "Both Drive Balance"},
          {108, "Both Drive Maximum"},
          {109, "Both Treble Level"},
          {110, "Both Bass Level"},
          {111, "Both Mid A Level"},
          {112, "Both Mid B Level"}},
         {106}},
        {247,
         20,
         26,
         {{1, "Spring Engine"}, {2, "Mix"}, {3, "Output Level"}, {4, "Dwell"}, {5, "Tone (Treble)"}},
         {{44, "Tremolo Start Off"},
          {45, "Tremolo Engage Boost"},
          {125, "Remote Tap Tempo"},
          {126, "Tremolo Bypass/Engage"},
          {127, "Bypass/Engage"}},
         {0, 17, 18, 19}},
    };
    for (const OneKnobTable& t : tables) {
        SCOPED_TRACE(::testing::Message() << t.model << " at firmware 1.0" << t.minor);
        device->m_tablesPending = true;
        answerRunning(t.model, 1, t.minor);
        device->queryDeviceInfo();
        const std::vector<Row> rows = rowsOf(*device);
        ASSERT_EQ(rows.size(), t.count);
        EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(t.first.size())), t.first);
        EXPECT_EQ(std::vector<Row>(rows.end() - static_cast<std::ptrdiff_t>(t.last.size()), rows.end()), t.last);
        for (const Row& row : rows) {
            EXPECT_EQ(row.cc, -1) << row.name;
            for (int absent : t.absentIds) {
                EXPECT_NE(row.id, absent) << row.name;
            }
        }
        EXPECT_EQ(defaultMidiMap(device->m_paramInfos), std::vector<std::uint8_t>(128, 255))
            << "a reset of a one-knob pedal's map leaves every controller unassigned";
    }
}

// The drive pedals' rows follow their channel rules: right = left + 13,
// both = left + 100, with the channel word swapped in the name.
TEST_F(OneKnobIdentification, DriveTableChannelsMirrorEachOther) {
    answerRunning(246, 1, 20);
    device->queryDeviceInfo();
    const std::vector<Row> rows = rowsOf(*device);
    ASSERT_EQ(rows.size(), 50u);
    for (std::size_t i = 0; i < 12; ++i) {
        const Row& left = rows[i];
        const std::string tail = left.name.substr(std::string("Left").size());
        EXPECT_EQ(rows[12 + i], (Row{left.id + 13, "Right" + tail}));
        EXPECT_EQ(rows[38 + i], (Row{left.id + 100, "Both" + tail}));
    }
}

TEST_F(OneKnobIdentification, FirmwareSeenWithoutRebuildDoesNotChangeTheTable) {
    answerRunning(244, 1, 5);
    device->queryDeviceInfo();
    ASSERT_EQ(device->m_paramInfos.size(), 38u);
    answerRunning(244, 1, 6);
    device->queryDeviceInfo();
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.06);
    EXPECT_EQ(device->m_paramInfos.size(), 38u) << "the both-channel rows come only with a rebuild";
}

}  // namespace
}  // namespace orvel::testing
