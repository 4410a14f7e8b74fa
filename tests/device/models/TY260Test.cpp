// The model-260 delay pedal: its tables for both products, its identification
// and the commands it alone has or sends its own way.

#include "Pedal26xFixture.h"

#include "formats/FixedPoint.h"

#include <gtest/gtest.h>

#include <set>

namespace orvel::testing {
namespace {

using sim::Fault;
using sim::Report;

using VelmoraTest = OnePedalTest<TY260_USB, Model::Velmora, 512>;
using VelmoraAdtTest = OnePedalTest<TY260_USB, Model::VelmoraAdt, 515>;

// ---- Construction ----

TEST(TY260Construction, MemoryMapOfBothProducts) {
    // The two objects differ only in product id, so the differences in name and image size below
    // can come from nothing else.
    const TY260_USB plain = sim::constructed<TY260_USB>({.productId = 512, .path = "p", .productString = "s"});
    const TY260_USB adt = sim::constructed<TY260_USB>({.productId = 515, .path = "p", .productString = "s"});
    EXPECT_EQ(plain.m_name, "Velmora Delay");
    EXPECT_EQ(adt.m_name, "Velmora Delay ADT");
    EXPECT_EQ(plain.m_firmwareImageSize, 0x6400);
    EXPECT_EQ(adt.m_firmwareImageSize, 0xE400);
    for (const TY260_USB* d : {&plain, &adt}) {
        EXPECT_EQ(d->m_model, 260);
        EXPECT_TRUE(d->m_hasVersionInfo);
        EXPECT_FALSE(d->m_checkBootDuringUpdate);
        EXPECT_EQ(d->m_programAddress, 0x0A000);
        EXPECT_EQ(d->m_dspParamAddress, 0x14000);
        EXPECT_EQ(d->m_configAddress, 0x1B000);
        EXPECT_EQ(d->m_configSize, 0x300);
        EXPECT_EQ(d->m_presetAddress, 0x4B000);
        EXPECT_EQ(d->m_tableAddress, 0x68000);
        EXPECT_EQ(d->m_defaultMidiMapAddress, 0x05000);
        EXPECT_EQ(d->m_userPresetCount, 128);
        EXPECT_EQ(d->m_userPresetAddress, 0x80000);
        EXPECT_EQ(d->m_midiMapAddress, 0x06000);
        EXPECT_EQ(d->m_globalsAddress, 0x08000);
        // The areas adjoin: twelve selector blocks of 4096 bytes from 0x3F000 end at 0x4B000,
        // where the factory presets start. Those 26 blocks end at 0x65000, below the tables at
        // 0x68000. Moving one address means checking its neighbours.
        EXPECT_EQ(d->m_selectorAddress, 0x3F000);
        // The base's values stay.
        EXPECT_EQ(d->m_versionInfoAddress, 0x4000);
        EXPECT_EQ(d->m_postUpdateDelay, 2000);
        EXPECT_EQ(d->m_blockDelay, 20);
        EXPECT_FALSE(d->m_hasEeprom);
    }
}

// A location's index in the list is not its number. Index 3 holds number 131 and index 133 holds
// selector position 5, so a lookup by number must not index the list directly.
TEST(TY260Construction, LocationsNumberUserPresetsFrom128AndSelectorPositionsFrom0) {
    const TY260_USB d = sim::constructed<TY260_USB>({.productId = 512, .path = "p", .productString = "s"});
    ASSERT_EQ(d.m_presetLocations.size(), 140u);
    for (int i = 0; i < 128; ++i) {
        const TYPresetLocation& l = d.m_presetLocations[static_cast<std::size_t>(i)];
        EXPECT_EQ(l.number, 128 + i);
        EXPECT_EQ(l.kind, 0);
        EXPECT_EQ(l.address, 0x80000 + 4096 * i);
        EXPECT_TRUE(l.name.empty());
        EXPECT_FALSE(l.valid);
        EXPECT_EQ(l.readOnly, 0);
    }
    EXPECT_EQ(d.m_presetLocations[127].address, 0xFF000);
    for (int j = 0; j < 12; ++j) {
        const TYPresetLocation& l = d.m_presetLocations[static_cast<std::size_t>(128 + j)];
        EXPECT_EQ(l.number, j);
        EXPECT_EQ(l.kind, 1);
        EXPECT_EQ(l.address, 0x3F000 + 4096 * j);
        EXPECT_EQ(l.name, d.m_selectorNames[static_cast<std::size_t>(j)]);
        EXPECT_EQ(l.label, l.name);
    }
    // Factory presets are a separate list that numbers from 0 again. Number 5 therefore occurs
    // both here and among the selector positions, and only the kind, 2 against 1, tells them
    // apart.
    ASSERT_EQ(d.m_factoryLocations.size(), 26u);
    for (int j = 0; j < 26; ++j) {
        const TYPresetLocation& l = d.m_factoryLocations[static_cast<std::size_t>(j)];
        EXPECT_EQ(l.number, j);
        EXPECT_EQ(l.kind, 2);
        EXPECT_TRUE(l.readOnly);
        EXPECT_EQ(l.address, 0x4B000 + 4096 * j);
        EXPECT_EQ(l.name, d.m_factoryNames[static_cast<std::size_t>(j)]);
    }
}

TEST(TY260Construction, SelectorAndFactoryNames) {
    const TY260_USB plain = sim::constructed<TY260_USB>({.productId = 512, .path = "p", .productString = "s"});
    const TY260_USB adt = sim::constructed<TY260_USB>({.productId = 515, .path = "p", .productString = "s"});
    const std::vector<std::string> plainNames = {"Digital", "Diffuse", "Analog",  "Tape",    "Noise Tape", "Degrade",
                                                 "Shifter", "Helix",   "Reverse", "Sweeper", "Rhythmic",   "Slapback"};
    const std::vector<std::string> adtNames = {"Digital", "Diffuse", "Analog",  "Tape",    "Noise Tape", "Resonant",
                                               "Shifter", "Helix",   "Reverse", "Oil Can", "Drum Echo",  "Slapback"};
    // These sizes are asserted, not just expected, because the loop indexes the vectors and a
    // shorter one would be read past its end.
    ASSERT_EQ(plain.m_selectorNames.size(), 12u);
    ASSERT_EQ(adt.m_selectorNames.size(), 12u);
    for (std::size_t j = 0; j < 12; ++j) {
        EXPECT_EQ(plain.m_selectorNames[j], plainNames[j]);
        EXPECT_EQ(adt.m_selectorNames[j], adtNames[j]);
        // The location list must take its names from the product's own selector table. Positions
        // 5, 9 and 10 are the ones that differ, for example "Degrade" against "Resonant".
        EXPECT_EQ(adt.m_presetLocations[128 + j].name, adtNames[j]);
    }
    // The factory names checked here are shared by both products, so the plain one has an "Oil
    // Can" factory preset although its selector has no such position.
    for (const TY260_USB* d : {&plain, &adt}) {
        ASSERT_EQ(d->m_factoryNames.size(), 26u);
        EXPECT_EQ(d->m_factoryNames[0], "Digital");
        EXPECT_EQ(d->m_factoryNames[12], "Resonant Analog");
        EXPECT_EQ(d->m_factoryNames[23], "Oil Can");
        EXPECT_EQ(d->m_factoryNames[24], "Binson Drum Echo (Single Head)");
        EXPECT_EQ(d->m_factoryNames[25], "Binson Drum Echo (Multi-Head)");
    }
}

TEST(TY260Construction, ParameterTable) {
    const TY260_USB d = sim::constructed<TY260_USB>({.productId = 512, .path = "p", .productString = "s"});
    ASSERT_EQ(d.m_paramInfos.size(), 53u);
    EXPECT_EQ(d.m_paramInfos.front()->name, "Factory Delay Engine");
    EXPECT_EQ(d.m_paramInfos.front()->paramId, 1);
    EXPECT_EQ(d.m_paramInfos.back()->name, "MIDI Clock Enable/Disable");
    EXPECT_EQ(d.m_paramInfos.back()->paramId, 109);
    // Starting at 0 with a strict comparison also requires the first id to be positive and rules
    // out duplicates.
    int previous = 0;
    std::set<int> ids;
    for (const TYParamInfo* info : d.m_paramInfos) {
        EXPECT_GT(info->paramId, previous) << "ascending id order";
        EXPECT_EQ(info->defaultCC, info->paramId);
        previous = info->paramId;
        ids.insert(info->paramId);
    }
    // Ids 4 and 101 are gaps in the numbering, so a parameter's id cannot be worked out from its
    // row by adding a constant.
    EXPECT_EQ(ids.count(4), 0u);
    EXPECT_EQ(ids.count(101), 0u);
    // The name as the pedal's own documents spell it.
    EXPECT_EQ(d.m_paramInfos[19]->name, "Wow and Fultter Rate");
    // Row 19 would have id 20 if the ids ran on from 1 without a gap. The missing id 4 moves it to
    // 21.
    EXPECT_EQ(d.m_paramInfos[19]->paramId, 21);
}

TEST(TY260Construction, RunTimeClass) {
    // wxWidgets creates the object from its registered class name and returns null for an unknown
    // name. The caller owns the raw pointer, hence the unique_ptr.
    std::unique_ptr<wxObject> created(wxCreateDynamicObject("TY260_USB"));
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(wxtyUsbDevice)));
    EXPECT_TRUE(created->IsKindOf(wxCLASSINFO(TY260_USB)));
    EXPECT_FALSE(created->IsKindOf(wxCLASSINFO(TY262_USB)));
    EXPECT_STREQ(wxCLASSINFO(TY260_USB)->GetBaseClassName1(), L"wxtyUsbDevice");
}

// ---- Identification ----

TEST_F(VelmoraTest, VersionTexts) {
    struct Case {
        int major, minor;
        const char* text;
        double number;
    };
    // The text pads the minor number to two digits, and the number is that text read as a decimal.
    // So 1.10 and 1.100 both become 1.1 and only the text tells them apart. Minor 100 does not
    // carry into the major number.
    const Case cases[] = {
        {1, 5, "fw 1.05", 1.05},   {1, 10, "fw 1.10", 1.1}, {1, 12, "fw 1.12", 1.12},
        {1, 100, "fw 1.100", 1.1}, {2, 0, "fw 2.00", 2.0},  {0, 9, "fw 0.09", 0.09},
    };
    // One pedal object goes through all the cases, so each identification has to replace the text
    // and number left by the one before.
    for (const Case& c : cases) {
        emulator->setFirmwareVersion(c.major, c.minor);
        ASSERT_FALSE(pedal->queryDeviceInfo().empty());
        EXPECT_EQ(pedal->m_firmwareText, c.text);
        EXPECT_DOUBLE_EQ(pedal->m_firmwareVersion, c.number) << c.text;
    }
}

TEST_F(VelmoraAdtTest, BootLoaderNamesThePlainModel) {
    emulator->setBootMode(true);
    // An empty result here does not mean that nothing was learned: the boot loader's answer still
    // sets the boot flag, name, model and firmware text. Callers have to look at m_inBootMode to
    // tell this from silence.
    EXPECT_TRUE(pedal->queryDeviceInfo().empty());
    EXPECT_TRUE(pedal->m_inBootMode);
    EXPECT_EQ(pedal->m_name, "Velmora Delay");
    EXPECT_EQ(pedal->m_model, 260);
    EXPECT_EQ(pedal->m_firmwareText, "bootloader v4");

    emulator->setBootMode(false);
    EXPECT_EQ(pedal->queryDeviceInfo().size(), 38u);
    EXPECT_FALSE(pedal->m_inBootMode);
}

// ---- Commands ----

TEST_F(VelmoraTest, CommandsOnTheWire) {
    // setParam sends its value low byte first, so 0x01020304 leaves as 04 03 02 01. The negative
    // value after it goes out in two's complement, -2 as FE FF FF FF.
    pedal->setParam(21, 0x01020304);
    pedal->setParam(2, -2);
    pedal->setGlobal(7, 0x1234);  // one byte: the low 8 bits
    pedal->sendCommand7A(0x11, 0x22);
    // The wide form orders its bytes the other way: the last argument goes first, then the id and
    // the value, both high byte first.
    pedal->setParamWide(0x0102, 0xA1B2C3D4, 0x05);
    pedal->setTestLevels(3, 4);
    pedal->setTestMode(9);
    const std::vector<Report> expected = {
        outReport({0x74, 21, 0x04, 0x03, 0x02, 0x01}),
        outReport({0x74, 2, 0xFE, 0xFF, 0xFF, 0xFF}),
        outReport({0x6F, 7, 0x34}),
        outReport({0x7A, 0x11, 0x22}),
        outReport({0x71, 0x05, 0x01, 0x02, 0xA1, 0xB2, 0xC3, 0xD4}),
        outReport({0x79, 3, 4}),
        outReport({0x7B, 9}),
    };
    // Whole reports are compared in sequence, so a wrong order, an extra report or a stray byte
    // after the listed ones fails too.
    EXPECT_EQ(sent(), expected);
    // None of them waits for a reply.
    EXPECT_TRUE(replyTimeouts().empty());
    EXPECT_EQ(emulator->parameters().at(21), 0x01020304);
    EXPECT_EQ(emulator->globals()[7], 0x34);
}

TEST_F(VelmoraTest, PresetChunk) {
    const auto part = counting(17, 0x30);
    // Offset and length travel as the third and fourth bytes, and the data follows from index 4.
    // The 17 bytes at offset 36 therefore fill edit buffer positions 36 to 52, which the emulator
    // checks below confirm.
    EXPECT_EQ(pedal->sendPresetChunk(part, 36, 17, 0, true), 39);
    // The length argument decides how much is sent, not the size of the vector: one byte of the 17
    // goes out and the rest of the report stays zero.
    EXPECT_EQ(pedal->sendPresetChunk(part, 32, 1, 1, false), 39);
    Report applied = outReport({0x76, 2, 36, 17});
    std::copy(part.begin(), part.end(), applied.begin() + 4);
    EXPECT_EQ(sent(), (std::vector<Report>{applied, outReport({0x76, 1, 32, 1, 0x30})}));
    EXPECT_EQ(emulator->editBuffer()[36], 0x30);
    EXPECT_EQ(emulator->editBuffer()[52], 0x30 + 16);

    // A part longer than a report holds, or than the data, is refused.
    transport->clearRecord();
    // Each call breaks one limit by one step: 33 bytes against the 32 a report holds, 18 against
    // the 17 supplied, and a length of zero. The 40-byte source makes sure that the report limit
    // alone refuses the first.
    EXPECT_LT(pedal->sendPresetChunk(counting(40), 0, 33, 0, false), 0);
    EXPECT_LT(pedal->sendPresetChunk(part, 0, 18, 0, false), 0);
    EXPECT_LT(pedal->sendPresetChunk(part, 0, 0, 0, false), 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(VelmoraTest, BiquadStage) {
    // 0.5 is 0x00400000 in the 28-bit word, -0.25 is 0x0FE00000.
    const BiquadCoefficients c{.a1 = -0.25, .a2 = 0.0, .b0 = 0.5, .b1 = 1.0, .b2 = 0.0};
    // Starting at 0x01FE makes the five consecutive coefficient addresses cross a byte boundary,
    // 0x01FF to 0x0200. An increment of the low byte alone would show up in the expected header.
    pedal->writeBiquad(0x01FE, 2, c);
    Report expected = outReport({0x73, 2, 0x01, 0xFE, 0x01, 0xFF, 0x02, 0x00, 0x02, 0x01, 0x02, 0x02});
    // The wire order is b0, b1, b2, a1, a2, which is not the order in which the struct above is
    // filled. Swapping them would send valid words to the wrong addresses.
    const std::vector<std::int32_t> words = {encodeFixed28(0.5), encodeFixed28(1.0), encodeFixed28(0.0),
                                             encodeFixed28(-0.25), encodeFixed28(0.0)};
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Unsigned shifts keep copies of a sign bit out of the upper bytes.
        const auto w = static_cast<std::uint32_t>(words[i]);
        const std::size_t at = 12 + 5 * i;  // request byte 13 onward
        // Each coefficient takes five bytes, a zero and then the word high byte first. The fourth
        // one, a1, starts at 12 + 5 * 3 = 27, so its word occupies 28 to 31.
        expected[at] = 0;
        expected[at + 1] = static_cast<std::uint8_t>(w >> 24);
        expected[at + 2] = static_cast<std::uint8_t>(w >> 16);
        expected[at + 3] = static_cast<std::uint8_t>(w >> 8);
        expected[at + 4] = static_cast<std::uint8_t>(w);
    }
    EXPECT_EQ(sent(), std::vector<Report>{expected});
    // The expected report was built with the same encoder that the header provides, so these
    // literal bytes pin the format itself. One is 0x00800000, which makes 0.5 come out as
    // 0x00400000.
    EXPECT_EQ(expected[13], 0x00);  // b0 = 0.5
    EXPECT_EQ(expected[14], 0x40);
    EXPECT_EQ(expected[28], 0x0F);  // a1 = -0.25, 28-bit two's complement
    EXPECT_EQ(expected[29], 0xE0);
}

TEST_F(VelmoraTest, DspReadsSignExtendTheAddressAndSendNoBank) {
    std::array<std::uint8_t, 32> block{};
    block[0] = 0x00;
    block[1] = 0x40;
    block[31] = 0x99;
    emulator->setDspMemory(0xFF8000, 0, block);

    // The 16-bit address 0x8000 is negative, so it widens to 0xFF8000, while 0x1234 below widens
    // to 0x001234. Bank 7 is passed but does not reach the wire, and the block stored under bank 0
    // is found.
    const auto bytes = pedal->readDspMemory(static_cast<std::int16_t>(0x8000), 7);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(block.begin(), block.end()));
    pedal->readDspMemory(0x1234, 7);
    EXPECT_EQ(sent(), (std::vector<Report>{outReport({0x3B, 0xFF, 0x80, 0x00}), outReport({0x3B, 0x00, 0x12, 0x34})}));

    // A pedal that does not answer gives 32 zero bytes.
    transport->injectFault(path, Fault::noReply());
    EXPECT_EQ(pedal->readDspMemory(0x10, 0), std::vector<std::uint8_t>(32, 0));
    transport->injectFault(path, Fault::wrongReplyCode('2'));
    // The address holds non-zero data, so zeros show that the contents of a reply with the wrong
    // code are dropped.
    EXPECT_EQ(pedal->readDspMemory(static_cast<std::int16_t>(0x8000), 0), std::vector<std::uint8_t>(32, 0));
}

TEST_F(VelmoraTest, DspWordAndValue) {
    std::array<std::uint8_t, 32> block{};
    block[0] = 0x00;
    block[1] = 0xC0;
    block[2] = 0x00;
    block[3] = 0x00;
    emulator->setDspMemory(0x123456, 0, block);
    // The word is the block's first four bytes, high byte first, and the address is a full 24-bit
    // one. As a value, 0x00C00000 / 0x00800000 gives 1.5.
    EXPECT_EQ(pedal->readDspWord(0x123456), 0x00C00000u);
    EXPECT_DOUBLE_EQ(pedal->readDspValue(0x123456), 1.5);
    EXPECT_EQ(sent().back(), outReport({0x3B, 0x12, 0x34, 0x56}));

    // A failed read gives 0, which a caller cannot tell from a stored zero. A fault spoils one
    // reply, so it is injected again before the second call.
    transport->injectFault(path, Fault::noReply());
    EXPECT_EQ(pedal->readDspWord(0x123456), 0u);
    transport->injectFault(path, Fault::noReply());
    EXPECT_DOUBLE_EQ(pedal->readDspValue(0x123456), 0.0);
}

TEST_F(VelmoraTest, SavedPresetsLandAtTheirLocationsAddresses) {
    // The location table and the pedal agree on where a location number lives.
    emulator->setEditBuffer(counting(55, 0x20));
    // The locations are copied because readPresetAt fills in the one it is given. Number 131 lies
    // at 0x83000 and selector position 5 at 0x44000.
    const TYPresetLocation user = pedal->m_presetLocations[3];  // location 131
    const TYPresetLocation selector = pedal->m_presetLocations[128 + 5];
    for (TYPresetLocation location : {user, selector}) {
        // Saving goes by number and reading back by address, so the data matches only if the
        // pedal's numbering and the location table agree.
        ASSERT_TRUE(pedal->savePreset(location.number, "Slap"));
        ASSERT_TRUE(pedal->readPresetAt(location.address, location)) << location.number;
        EXPECT_EQ(location.data, counting(55, 0x20));
        // Names come back padded with blanks to 32 characters, here 4 + 28.
        EXPECT_EQ(location.name, "Slap" + wxString(28, ' '));
    }
    std::vector<std::uint8_t> sound(55);
    EXPECT_EQ(pedal->readEditBuffer(sound), 38);
    // The edit buffer read also updates the current preset. The selector location was saved last,
    // so its number 5 is expected.
    EXPECT_EQ(pedal->m_currentPreset, selector.number);
}

}  // namespace
}  // namespace orvel::testing
