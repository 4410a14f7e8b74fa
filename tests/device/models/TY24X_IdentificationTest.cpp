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

// Joins one TY24X_USB to one emulated pedal. answerRunning and answerBootLoader send nothing: they
// set up what the pedal will reply, and the next queryDeviceInfo call fetches it. Calling them in
// turn walks the same device through several states.
class OneKnobIdentification : public ::testing::Test {
protected:
    // The pedal answers from its firmware as `model`.
    void answerRunning(int model, int major, int minor, std::uint8_t hardware = 1) {
        // Tests switch one pedal between boot loader and firmware, so the mode has to be cleared
        // here; a pedal left in the loader would go on answering from there.
        pedal->setBootMode(false);
        // Replaces the model byte of an emulator built for 245, which lets one fixture answer as
        // any model number, even one outside the catalogue.
        pedal->setModelByte(static_cast<std::uint8_t>(model));
        pedal->setFirmware(major, minor);
        pedal->setHardwareByte(hardware);
    }
    void answerBootLoader(std::uint8_t version) {
        pedal->setBootMode(true);
        pedal->setBootLoaderVersion(version);
    }

    // Model 245 answers through the one product id of models 240-247.
    sim::EmulatedDevice<TY24X_USB, sim::TY24XEmulator> bed{std::make_shared<sim::TY24XEmulator>(245)};
    // This member and those after it are taken from bed and have to be declared after it, since
    // members are initialised in declaration order. device is a plain pointer into bed, which
    // keeps the ownership.
    sim::FakeHidTransport* const transport = &bed.transport();
    const std::shared_ptr<sim::TY24XEmulator> pedal = bed.sharedEmulator();
    const std::string path = bed.path();
    TY24X_USB* const device = &bed.device();
};

// ---- The state table of the table-rebuild flag ----

enum class Start {
    New,         // just constructed: the flag is set
    Identified,  // answered once as model 245, firmware 1.05, hardware 7: the flag is clear
    Boot,        // identified as 245, then the boot loader answered: the flag is set again
    NewBoot,     // a new device whose first answer came from the boot loader
};

// Running and BootLoader are real answers and can be cut with shortLength. The other three are
// failures, after which the device must be as it was.
enum class Answer { Running, BootLoader, NoReply, WriteFails, WrongCode };

// What is compared after the query. Because a case lists the whole outcome, it also pins down the
// fields that must not move. result describes the returned reply; the other entries describe the
// device.
struct IdentifyOutcome {
    int model;
    const char* name;
    const char* firmwareText;
    double firmware;
    bool boot;
    bool pending;  // the table-rebuild flag
    // Length of the returned reply: 38 for a whole running answer, 5 or 37 for the accepted short
    // ones, 0 for a boot-loader answer or a failure.
    std::size_t result;
    std::size_t userLocations;  // 3 user presets + 3 toggle positions for a catalogue model
    // Compared with three lists at once, the factory locations, the selector names and the factory
    // names, which must have the same length.
    std::size_t engines;
    std::size_t params;
    int firmwareImageSize;
    int configAddress;
};

// A row of the table names the members it needs and the others keep the defaults given here.
// expected defaults to an empty outcome, which has neither the image size nor the config address
// of a constructed device, so a row has to state it.
struct StateCase {
    const char* label;
    Start start;
    Answer answer;
    int model = 0;  // Running: model byte, major, minor, hardware; BootLoader: major is the version
    int major = 0;
    int minor = 0;
    int hardware = 0;
    // 0 stands for an uncut report.
    std::size_t shortLength = 0;  // Running, BootLoader: the report is cut to this length
    IdentifyOutcome expected{};
};

// What a device in each start state holds before the answer.
constexpr IdentifyOutcome kNew = {.model = 0,
                                  .name = "",
                                  .firmwareText = "",
                                  .firmware = 0.0,
                                  .boot = false,
                                  .pending = true,
                                  .result = 0,
                                  .userLocations = 0,
                                  .engines = 0,
                                  .params = 0,
                                  .firmwareImageSize = 0x6400,
                                  .configAddress = 0x24000};
// Model 245 after a running answer with firmware 1.05. The two values of 38 are unrelated: result
// is the length of the reply, params the number of rows at this firmware, which grows to 50 at
// 1.06.
constexpr IdentifyOutcome kFuzz = {.model = 245,
                                   .name = "Baltrum Fuzz",
                                   .firmwareText = "fw 1.05",
                                   .firmware = 1.05,
                                   .boot = false,
                                   .pending = false,
                                   .result = 38,
                                   .userLocations = 6,
                                   .engines = 3,
                                   .params = 38,
                                   .firmwareImageSize = 0x6400,
                                   .configAddress = 0x24000};
// The boot loader's answer resets the model to 0 and puts in the series name, but the lists and
// the number 1.05 stay from the identification before it. firmwareText and firmware therefore
// describe different programs in this state.
constexpr IdentifyOutcome kFuzzInBoot = {.model = 0,
                                         .name = "Kalo Series",
                                         .firmwareText = "bootloader v3",
                                         .firmware = 1.05,
                                         .boot = true,
                                         .pending = true,
                                         .result = 0,
                                         .userLocations = 6,
                                         .engines = 3,
                                         .params = 38,
                                         .firmwareImageSize = 0x6400,
                                         .configAddress = 0x24000};
// Differs from kFuzzInBoot in what was there before: with no earlier identification there is no
// firmware number and there are no lists to keep.
constexpr IdentifyOutcome kNewInBoot = {.model = 0,
                                        .name = "Kalo Series",
                                        .firmwareText = "bootloader v3",
                                        .firmware = 0.0,
                                        .boot = true,
                                        .pending = true,
                                        .result = 0,
                                        .userLocations = 0,
                                        .engines = 0,
                                        .params = 0,
                                        .firmwareImageSize = 0x6400,
                                        .configAddress = 0x24000};

// Works on a copy, so the shared constants stay as they are. A failed query returns an empty reply
// even though the fields keep their values, so unchanged(kFuzz) expects result 0 where kFuzz
// itself has 38.
IdentifyOutcome unchanged(IdentifyOutcome before) {
    before.result = 0;
    return before;
}

// Each row is one transition: the start state, the answer and the state expected afterwards. The
// label becomes part of the test's name, so it must be unique and made of letters and digits. A
// new row should give the complete outcome, including what the answer leaves alone.
const StateCase kStateCases[] = {
    // flag set, running answer: everything, then the flag is clear.
    {.label = "NewRunning",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 245,
     .major = 1,
     .minor = 5,
     .hardware = 7,
     .expected = kFuzz},
    {.label = "NewRunningReverbMovesItsMemoryMap",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 247,
     .major = 1,
     .minor = 20,
     .hardware = 1,
     .expected = {.model = 247,
                  .name = "Yelvin Reverb",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 26,
                  .firmwareImageSize = 0x6000,
                  .configAddress = 0x2E000}},
    {.label = "NewRunningBassDistortionKeepsTheFamilyMap",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 246,
     .major = 1,
     .minor = 20,
     .hardware = 1,
     .expected = {.model = 246,
                  .name = "Glemmer Bass Distortion",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 50,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    {.label = "NewRunningMajor2IsStillTheFirmware",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 241,
     .major = 2,
     .minor = 0,
     .hardware = 1,
     .expected = {.model = 241,
                  .name = "Nelvo Phaser",
                  .firmwareText = "fw 2.00",
                  .firmware = 2.0,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 24,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    {.label = "NewRunningMinorAbove99ReadsAsAFraction",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 240,
     .major = 1,
     .minor = 123,
     .hardware = 1,
     .expected = {.model = 240,
                  .name = "Falvin Flanger",
                  .firmwareText = "fw 1.123",
                  .firmware = 1.12,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 24,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // A model outside the catalogue through product id 768: its number, no
    // name, the user presets only, and no retry later.
    {.label = "NewRunningUnknownModel",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 250,
     .major = 1,
     .minor = 20,
     .hardware = 1,
     .expected = {.model = 250,
                  .name = "",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 3,
                  .engines = 0,
                  .params = 0,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // flag set, boot-loader answer.
    {.label = "NewBootLoader", .start = Start::New, .answer = Answer::BootLoader, .major = 3, .expected = kNewInBoot},
    {.label = "IdentifiedBootLoaderKeepsTables",
     .start = Start::Identified,
     .answer = Answer::BootLoader,
     .major = 4,
     .expected = {.model = 0,
                  .name = "Kalo Series",
                  .firmwareText = "bootloader v4",
                  .firmware = 1.05,
                  .boot = true,
                  .pending = true,
                  .result = 0,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 38,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // flag clear, running answer: firmware fields and hardware byte only.
    {.label = "IdentifiedRunningRefreshesFirmwareOnly",
     .start = Start::Identified,
     .answer = Answer::Running,
     .model = 240,
     .major = 1,
     .minor = 10,
     .hardware = 9,
     .expected = {.model = 245,
                  .name = "Baltrum Fuzz",
                  .firmwareText = "fw 1.10",
                  .firmware = 1.1,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 38,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // The first running answer after the boot loader rebuilds for the model it names.
    {.label = "BootRunningRebuildsForTheNamedModel",
     .start = Start::Boot,
     .answer = Answer::Running,
     .model = 243,
     .major = 1,
     .minor = 20,
     .hardware = 2,
     .expected = {.model = 243,
                  .name = "Druvel Tremolo",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 22,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    {.label = "NewBootRunningBuildsTheTables",
     .start = Start::NewBoot,
     .answer = Answer::Running,
     .model = 243,
     .major = 1,
     .minor = 20,
     .hardware = 2,
     .expected = {.model = 243,
                  .name = "Druvel Tremolo",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 38,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 22,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // Failures change nothing, the boot-mode flag included.
    {.label = "NewNoReply", .start = Start::New, .answer = Answer::NoReply, .expected = kNew},
    {.label = "BootNoReplyStaysInBootMode",
     .start = Start::Boot,
     .answer = Answer::NoReply,
     .expected = unchanged(kFuzzInBoot)},
    {.label = "IdentifiedWriteFails",
     .start = Start::Identified,
     .answer = Answer::WriteFails,
     .expected = unchanged(kFuzz)},
    // WrongCode: the reply code is in `model`.
    {.label = "NewReplyCodeB", .start = Start::New, .answer = Answer::WrongCode, .model = 'B', .expected = kNew},
    {.label = "IdentifiedReplyCodeB",
     .start = Start::Identified,
     .answer = Answer::WrongCode,
     .model = 'B',
     .expected = unchanged(kFuzz)},
    {.label = "BootReplyCodeC",
     .start = Start::Boot,
     .answer = Answer::WrongCode,
     .model = 'C',
     .expected = unchanged(kFuzzInBoot)},
    // A running answer uses bytes 0-4: a report that carries them counts,
    // 32 01 0C F3 05 is model 243 with firmware 1.12 and hardware byte 5.
    {.label = "NewRunningFiveByteReportIdentifies",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 243,
     .major = 1,
     .minor = 12,
     .hardware = 5,
     .shortLength = 5,
     .expected = {.model = 243,
                  .name = "Druvel Tremolo",
                  .firmwareText = "fw 1.12",
                  .firmware = 1.12,
                  .boot = false,
                  .pending = false,
                  .result = 5,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 22,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    {.label = "IdentifiedRunning37ByteReportRefreshesFirmware",
     .start = Start::Identified,
     .answer = Answer::Running,
     .model = 244,
     .major = 1,
     .minor = 20,
     .hardware = 5,
     .shortLength = 37,
     .expected = {.model = 245,
                  .name = "Baltrum Fuzz",
                  .firmwareText = "fw 1.20",
                  .firmware = 1.2,
                  .boot = false,
                  .pending = false,
                  .result = 37,
                  .userLocations = 6,
                  .engines = 3,
                  .params = 38,
                  .firmwareImageSize = 0x6400,
                  .configAddress = 0x24000}},
    // One byte short of them is no answer: its zeros would otherwise build
    // the tables of "model 0" for good.
    {.label = "NewRunningReportWithoutHardwareByteBuildsNothing",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 243,
     .major = 1,
     .minor = 12,
     .hardware = 5,
     .shortLength = 4,
     .expected = kNew},
    {.label = "IdentifiedRunningReportWithoutHardwareByte",
     .start = Start::Identified,
     .answer = Answer::Running,
     .model = 244,
     .major = 1,
     .minor = 20,
     .hardware = 5,
     .shortLength = 4,
     .expected = unchanged(kFuzz)},
    {.label = "BootRunningReportWithoutHardwareByteStaysInBootMode",
     .start = Start::Boot,
     .answer = Answer::Running,
     .model = 243,
     .major = 1,
     .minor = 20,
     .hardware = 2,
     .shortLength = 4,
     .expected = unchanged(kFuzzInBoot)},
    {.label = "NewOneByteReport",
     .start = Start::New,
     .answer = Answer::Running,
     .model = 244,
     .major = 1,
     .minor = 20,
     .hardware = 5,
     .shortLength = 1,
     .expected = kNew},
    // The boot loader's answer uses bytes 0-1: whole once it carries its
    // version, no answer without it.
    {.label = "NewShortBootLoaderAnswerCounts",
     .start = Start::New,
     .answer = Answer::BootLoader,
     .major = 3,
     .shortLength = 2,
     .expected = kNewInBoot},
    {.label = "IdentifiedBootLoaderAnswerWithoutVersion",
     .start = Start::Identified,
     .answer = Answer::BootLoader,
     .major = 4,
     .shortLength = 1,
     .expected = unchanged(kFuzz)},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StateCase. Without it a failing case would be printed as a dump of its bytes.
void PrintTo(const StateCase& c, std::ostream* os) { *os << c.label; }

// GoogleTest builds a new fixture object for each row, so no case sees the device or pedal of
// another.
class OneKnobStateTable : public OneKnobIdentification, public ::testing::WithParamInterface<StateCase> {};

TEST_P(OneKnobStateTable, AnswerInState) {
    const StateCase& c = GetParam();
    // The start state is reached through real exchanges and not by setting fields, so it is a
    // state that queryDeviceInfo itself produces.
    switch (c.start) {
        case Start::New:
            break;
        case Start::Identified:
        // Both start states begin with the same identification as model 245; Boot then adds one
        // boot-loader answer, which keeps the tables and sets the rebuild flag again.
        case Start::Boot:
            answerRunning(245, 1, 5, 7);
            // Asserted, so that a start state that was not reached ends the case here instead of
            // showing up as misleading mismatches further down.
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

    // Prepares the reply to the query under test. This has to follow the start-up exchanges, which
    // would otherwise run into the injected fault or the unplugged pedal.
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
            // With the pedal gone, the request itself cannot be written, so the failure comes
            // before any reply is awaited.
            transport->unplug(path);
            break;
        case Answer::WrongCode:
            transport->injectFault(path, sim::Fault::wrongReplyCode(static_cast<std::uint8_t>(c.model)));
            break;
    }
    // The cut is applied on top of the answer chosen above. Model 243 with firmware 1.12 and
    // length 4 arrives as 32 01 0C F3: the model is there, the hardware byte is missing, and the
    // report must be refused as a whole.
    if (c.shortLength != 0) {
        transport->injectFault(path, sim::Fault::shortReport(c.shortLength));
    }
    // Read after the start phase because the value depends on it: a device identified as model 245
    // in that phase holds 7 here.
    const int hardwareBefore = device->m_hardwareVersion;
    const std::vector<std::uint8_t> result = device->queryDeviceInfo();

    const IdentifyOutcome& e = c.expected;
    EXPECT_EQ(device->m_model, e.model);
    EXPECT_EQ(device->m_name.load(), e.name);
    EXPECT_EQ(device->m_firmwareText.load(), e.firmwareText);
    // A minor of 5 reads as 1.05 and one of 20 as 1.2. 123 reads as 1.12, in line with the text
    // "fw 1.123" cut to two decimals, and not as 1 + 123 / 100 = 2.23.
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, e.firmware);
    EXPECT_EQ(device->m_inBootMode, e.boot);
    // In the table this is false after an accepted running answer and true after an accepted
    // boot-loader answer; a failure leaves it as it was. That decides whether the next running
    // answer rebuilds.
    EXPECT_EQ(device->m_tablesPending, e.pending);
    EXPECT_EQ(result.size(), e.result);
    EXPECT_EQ(device->m_presetLocations.size(), e.userLocations);
    EXPECT_EQ(device->m_factoryLocations.size(), e.engines);
    EXPECT_EQ(device->m_paramInfos.size(), e.params);
    EXPECT_EQ(device->m_selectorNames.GetCount(), e.engines);
    EXPECT_EQ(device->m_factoryNames.GetCount(), e.engines);
    EXPECT_EQ(device->m_firmwareImageSize, e.firmwareImageSize);
    EXPECT_EQ(device->m_configAddress, e.configAddress);
    // A non-empty result means an accepted running answer, whose first five bytes must be those
    // the pedal was told to send. Boot-loader answers and failures return nothing and take the
    // other branch.
    if (!result.empty()) {
        EXPECT_EQ(device->m_hardwareVersion, c.hardware);
        // The range on the next line needs five bytes, so the size is asserted before the iterator
        // is advanced.
        ASSERT_GE(result.size(), 5u);
        const std::vector<std::uint8_t> head(result.begin(), result.begin() + 5);
        EXPECT_EQ(head, (std::vector<std::uint8_t>{
                            0x32, static_cast<std::uint8_t>(c.major), static_cast<std::uint8_t>(c.minor),
                            static_cast<std::uint8_t>(c.model), static_cast<std::uint8_t>(c.hardware)}));
    } else {
        EXPECT_EQ(device->m_hardwareVersion, hardwareBefore) << "only a running answer carries it";
    }
}

// The lambda turns the label into the last part of the test's name, so the first row runs as
// TY24X/OneKnobStateTable.AnswerInState/NewRunning and can be filtered by it.
INSTANTIATE_TEST_SUITE_P(TY24X, OneKnobStateTable, ::testing::ValuesIn(kStateCases),
                         [](const ::testing::TestParamInfo<StateCase>& testCase) { return testCase.param.label; });

// ---- The request and the result ----

TEST_F(OneKnobIdentification, SendsTheBareInfoRequestAndReturnsTheWholeReply) {
    answerRunning(245, 1, 5, 7);
    pedal->setGlobalValue(0, 0x11);
    // Setting 32 lands in byte 5 + 32 = 37, the last of the reply, so settings 0 and 32 mark both
    // ends of the block.
    pedal->setGlobalValue(32, 0x99);
    const std::vector<std::uint8_t> result = device->queryDeviceInfo();

    EXPECT_EQ(transport->outputReports(path), std::vector<sim::Report>{outReport({0x45})});
    // Starting from zeros means that bytes 6 to 36, whose settings were not touched, must come
    // back as zero too.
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
    // A single waiting read of one second: the query neither splits the wait nor tries again.
    EXPECT_EQ(timeouts, std::vector<int>{1000});
}

TEST_F(OneKnobIdentification, CatalogueGivesEachModelItsNameAndPositionNames) {
    struct Entry {
        int model;
        const char* name;
        std::vector<std::string> texts;
    };
    // The texts are in toggle order: text j names position j, which stands at entry 3 + j of the
    // preset locations, behind the three user presets.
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
        // Without the flag, the second model's answer would refresh the firmware fields and the
        // hardware byte alone, and the device would keep the name and texts of model 240.
        device->m_tablesPending = true;  // as after a boot-loader answer
        answerRunning(entry.model, 1, 20);
        ASSERT_EQ(device->queryDeviceInfo().size(), 38u);
        EXPECT_EQ(device->m_name.load(), entry.name);
        // Converts the wx list to standard strings, which EXPECT_EQ can compare with the expected
        // texts and print on a mismatch.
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
        // The loop reads entries 3 to 5, so the count is asserted before indexing.
        ASSERT_EQ(locations.size(), 6u);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_EQ(locations[3 + j].name, entry.texts[j]);
            EXPECT_EQ(locations[3 + j].label, entry.texts[j]);
        }
    }
}

TEST_F(OneKnobIdentification, OneKnobRebuildStartsFromEmptyListsEveryTime) {
    // Firmware 1.06 gives model 245 its longer table of 50 rows.
    answerRunning(245, 1, 6);
    device->queryDeviceInfo();
    const std::vector<Row> rows = rowsOf(*device);
    const std::vector<Location> user = locationsOf(device->m_presetLocations);
    const std::vector<Location> engines = locationsOf(device->m_factoryLocations);
    // Guards the comparison further down: two empty tables would be equal as well and prove
    // nothing about a rebuild.
    ASSERT_EQ(rows.size(), 50u);

    // The boot loader's answer sets the rebuild flag again. Without this step the next running
    // answer would leave the lists alone, and the test would pass without a second rebuild.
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
    // The address follows the preset number, not the list position: 0x3C000 + number * 0x1000
    // gives 0x3F000 for number 3 and 0x41000 for number 5. User presets are kind 0 and have no
    // name yet, while toggle positions are kind 1 and carry their text as both name and label.
    const std::vector<Location> user = {
        {.number = 3, .kind = 0, .name = "", .label = "", .address = 0x3F000},
        {.number = 4, .kind = 0, .name = "", .label = "", .address = 0x40000},
        {.number = 5, .kind = 0, .name = "", .label = "", .address = 0x41000},
        {.number = 0, .kind = 1, .name = "Vibe", .label = "Vibe", .address = 0x3C000},
        {.number = 1, .kind = 1, .name = "Classic", .label = "Classic", .address = 0x3D000},
        {.number = 2, .kind = 1, .name = "Multi", .label = "Multi", .address = 0x3E000},
    };
    EXPECT_EQ(locationsOf(device->m_presetLocations), user);
    // The engines have a list of their own with kind 2, read-only, at 0x20000 + number * 0x1000.
    // They use the same texts as the toggle positions, but as name alone; the label stays empty.
    const std::vector<Location> engines = {
        {.number = 0, .kind = 2, .name = "Vibe", .label = "", .address = 0x20000, .readOnly = 1},
        {.number = 1, .kind = 2, .name = "Classic", .label = "", .address = 0x21000, .readOnly = 1},
        {.number = 2, .kind = 2, .name = "Multi", .label = "", .address = 0x22000, .readOnly = 1},
    };
    EXPECT_EQ(locationsOf(device->m_factoryLocations), engines);
    // List position k holds the location of entry k of the preset-index table.
    for (std::size_t k = 0; k < 6; ++k) {
        // Position 0 must hold number 3 and position 3 number 0, so code that goes from a list
        // position to a preset number has to use the map.
        EXPECT_EQ(device->m_presetLocations[k].number, device->m_presetNumberMap[k]);
    }

    // The 24 ids run from 0 to 127 with gaps, for example at 10, 11 and 22. From the eleventh row
    // on, the id is no longer the position and has to be read from the row.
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

// Describes a table by its row count, its first and last rows and some ids that must not occur,
// which spares writing out up to 50 rows. A row between the two ends is covered by the count and
// the absent ids, not by its name.
struct OneKnobTable {
    int model;
    int minor;  // firmware 1.minor at the rebuild
    std::size_t count;
    std::vector<Row> first;
    std::vector<Row> last;
    std::vector<int> absentIds;
};

TEST_F(OneKnobIdentification, EachModelGetsItsParameterTable) {
    // Model 245 appears twice because its table depends on the firmware: 38 rows at 1.05 and 50 at
    // 1.06. The twelve extra rows have ids 100 to 112 without 106 and come after id 127, so the
    // list is not sorted by id.
    const OneKnobTable tables[] = {
        {.model = 240,
         .minor = 20,
         .count = 24,
         .first = {{0, "Delay/Frequency"}},
         .last = {{33, "I/O Routing Option"}, {127, "Bypass/Engage"}},
         .absentIds = {10, 22, 34}},
        {.model = 242,
         .minor = 20,
         .count = 24,
         .first = {{0, "Delay/Frequency"}},
         .last = {{127, "Bypass/Engage"}},
         .absentIds = {11}},
        {.model = 243,
         .minor = 20,
         .count = 22,
         .first = {{0, "Depth"},
                   {1, "Speed"},
                   {2, "Shape"},
                   {3, "Output Level"},
                   {4, "Min. Speed"},
                   {5, "Max Speed"},
                   {6, "Right Tremolo Offset"},
                   {7, "Effect Type"},
                   {9, "Wet/Dry Mix"},
                   {20, "Treble Level"}},
         .last = {{32, "Low Cut Filter"}, {33, "I/O Routing Option"}, {127, "Bypass/Engage"}},
         .absentIds = {8, 22, 25}},
        {.model = 244,
         .minor = 20,
         .count = 50,
         .first = {{0, "Left Voice"}, {1, "Left Voice Frequency"}},
         .last = {{112, "Both Mid B Level"}},
         .absentIds = {6, 19, 106}},
        {.model = 245,
         .minor = 5,
         .count = 38,
         .first = {{0, "Left Voice"}},
         .last = {{38, "Filter Gate Option"},
                  {39, "Noise Gate Enable"},
                  {50, "Channel Switch Control"},
                  {127, "Bypass/Engage"}},
         .absentIds = {100}},
        {.model = 245,
         .minor = 6,
         .count = 50,
         .first = {{0, "Left Voice"}},
         .last = {{127, "Bypass/Engage"},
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
         .absentIds = {106}},
        {.model = 247,
         .minor = 20,
         .count = 26,
         .first = {{1, "Spring Engine"}, {2, "Mix"}, {3, "Output Level"}, {4, "Dwell"}, {5, "Tone (Treble)"}},
         .last = {{44, "Tremolo Start Off"},
                  {45, "Tremolo Engage Boost"},
                  {125, "Remote Tap Tempo"},
                  {126, "Tremolo Bypass/Engage"},
                  {127, "Bypass/Engage"}},
         .absentIds = {0, 17, 18, 19}},
    };
    for (const OneKnobTable& t : tables) {
        SCOPED_TRACE(::testing::Message() << t.model << " at firmware 1.0" << t.minor);
        // Forces a rebuild on each pass. With the flag clear the device would keep the first
        // table, and the step of model 245 from firmware 1.05 to 1.06 would change nothing.
        device->m_tablesPending = true;
        answerRunning(t.model, 1, t.minor);
        device->queryDeviceInfo();
        const std::vector<Row> rows = rowsOf(*device);
        // Asserted before the ranges below, which need at least as many rows as first and last
        // hold.
        ASSERT_EQ(rows.size(), t.count);
        EXPECT_EQ(std::vector<Row>(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(t.first.size())), t.first);
        EXPECT_EQ(std::vector<Row>(rows.end() - static_cast<std::ptrdiff_t>(t.last.size()), rows.end()), t.last);
        for (const Row& row : rows) {
            // -1 marks a parameter without a default controller; on these pedals that goes for
            // every row.
            EXPECT_EQ(row.cc, -1) << row.name;
            for (int absent : t.absentIds) {
                EXPECT_NE(row.id, absent) << row.name;
            }
        }
        // 255 marks an unassigned controller. As no row names a controller, all 128 entries keep
        // that value.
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
    // In the 50 rows the left channel takes 0 to 11, the right channel 12 to 23 and the
    // both-channel rows 38 to 49; rows 24 to 37 are not compared. A left row 0, "Left Voice",
    // calls for 13, "Right Voice", twelve rows on and for 100, "Both Voice", 38 rows on.
    for (std::size_t i = 0; i < 12; ++i) {
        const Row& left = rows[i];
        // Drops the first four characters and keeps the blank after them, so the other channel
        // words can be put in front without one. Whether the dropped word was "Left" is not tested
        // here.
        const std::string tail = left.name.substr(std::string("Left").size());
        EXPECT_EQ(rows[12 + i], (Row{left.id + 13, "Right" + tail}));
        EXPECT_EQ(rows[38 + i], (Row{left.id + 100, "Both" + tail}));
    }
}

TEST_F(OneKnobIdentification, FirmwareSeenWithoutRebuildDoesNotChangeTheTable) {
    answerRunning(244, 1, 5);
    device->queryDeviceInfo();
    // At firmware 1.05 the table has no both-channel rows. The same model gets 50 rows when it is
    // built at 1.20.
    ASSERT_EQ(device->m_paramInfos.size(), 38u);
    // The first answer cleared the rebuild flag, so this one updates the version and leaves the
    // table. To get the rows of the new firmware on the same device the flag has to be set again,
    // as a boot-loader answer does.
    answerRunning(244, 1, 6);
    device->queryDeviceInfo();
    // The version number is ahead of the table at this point, so m_firmwareVersion cannot be used
    // to work out which rows m_paramInfos holds.
    EXPECT_DOUBLE_EQ(device->m_firmwareVersion, 1.06);
    EXPECT_EQ(device->m_paramInfos.size(), 38u) << "the both-channel rows come only with a rebuild";
}

}  // namespace
}  // namespace orvel::testing
