// The particular rules of each model's keys, byte for byte.

#include "editors/documents/PresetKeyTables.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace orvel {
namespace {

using test::Elements;
using test::keyElements;
using test::makePreset;
using test::textOf;

// Checks how preset XML text becomes bytes of a fixed-size block and how those bytes become text
// again, model by model. One helper builds a preset from name and text pairs and runs a reader
// over a starting block; the other runs a writer over a block and collects the elements it made.
// The starting block counts as input: several tests seed it to see which bits a key leaves alone.
// Others feed a reader's block to a writer, or a writer's elements to a reader, to see what
// survives the round trip.
template <std::size_t N>
using Block = std::array<std::uint8_t, N>;

// The block is taken by value, so one seed can serve several expectations without the first read
// changing it. Left out, it starts as all zeros. N has to be spelled out in calls that omit it,
// since the reader's span carries no size.
template <std::size_t N>
Block<N> read(void (*reader)(const rapidxml::xml_node<>*, std::span<std::uint8_t>), const Elements& elements,
              Block<N> block = {}) {
    XmlTextDocument doc;
    reader(makePreset(doc, elements), block);
    return block;
}

// The elements are returned after the document is gone, so they must not point into it. Here N
// follows from the block.
template <std::size_t N>
Elements write(void (*writer)(rapidxml::xml_document<>&, rapidxml::xml_node<>*, std::span<const std::uint8_t>),
               const Block<N>& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc);
    writer(doc.xml(), preset, block);
    return keyElements(preset);
}

TEST(ModulationPresetKeysTest, BytesTakeTheLowEightBits) {
    // Numbers are cut to a byte, not clamped: 300 is 256 + 44 and stores 44, not 255. Text without
    // a number counts as 0.
    const struct {
        const char* text;
        std::uint8_t stored;
    } cases[] = {{"300", 44}, {"-1", 255}, {"abc", 0}, {"", 0}, {"255", 255}};
    for (const auto& c : cases)
        EXPECT_EQ(read<42>(readModulationPresetXml, {{"delay", c.text}})[0], c.stored) << c.text;
}

TEST(ModulationPresetKeysTest, TapTempoIsBigEndian) {
    // 1000 is 0x03E8, high byte first.
    const Block<42> block = read<42>(readModulationPresetXml, {{"tap_tempo", "1000"}});
    EXPECT_EQ(block[13], 0x03);
    EXPECT_EQ(block[14], 0xE8);
    EXPECT_EQ(textOf(write(writeModulationPresetXml, block), "tap_tempo"), "1000");
}

TEST(ModulationPresetKeysTest, ControlRangeOfZeroMeansTheFullRange) {
    // Four ways to arrive at zero: a plain 0, 65536 whose low sixteen bits are 0, text that is no
    // number, and no element at all. Each must store 1023 (0x03FF), low byte first, the opposite
    // order to tap_tempo.
    for (const Elements& elements : {Elements{{"control_range", "0"}}, Elements{{"control_range", "65536"}},
                                     Elements{{"control_range", "x"}}, Elements{}}) {
        const Block<42> block = read<42>(readModulationPresetXml, elements);
        EXPECT_EQ(block[38], 0xFF);
        EXPECT_EQ(block[39], 0x03);
    }
    // A nonzero range is kept as given: 700 is 0x02BC, stored BC 02, and 513 is 0x0201, stored 01
    // 02.
    const Block<42> block = read<42>(readModulationPresetXml, {{"control_range", "700"}, {"control_min", "513"}});
    EXPECT_EQ((std::array{block[38], block[39], block[40], block[41]}),
              (std::array<std::uint8_t, 4>{0xBC, 0x02, 0x01, 0x02}));

    // The substitution happens on reading only, so a block holding zero does not survive a round
    // trip.
    const Block<42> zero{};
    const Elements elements = write(writeModulationPresetXml, zero);
    EXPECT_EQ(textOf(elements, "control_range"), "0") << "the writer writes what the block holds";
    EXPECT_EQ(read<42>(readModulationPresetXml, elements)[38], 0xFF) << "and it comes back as 1023";
}

TEST(ModulationPresetKeysTest, IoRoutingKeepsBitSeven) {
    // Bit seven belongs to the block, not to the key. 130 is 0x82, but only its low seven bits (2)
    // are taken; the top bit of the result is whatever the seed had.
    Block<42> block{};
    block[28] = 0x80;
    EXPECT_EQ(read<42>(readModulationPresetXml, {{"io_routing_option", "130"}}, block)[28], 0x82);
    block[28] = 0x00;
    EXPECT_EQ(read<42>(readModulationPresetXml, {{"io_routing_option", "130"}}, block)[28], 0x02);
    // The writer hides the same bit: 0x85 without 0x80 is 5.
    block[28] = 0x85;
    EXPECT_EQ(textOf(write(writeModulationPresetXml, block), "io_routing_option"), "5");
}

TEST(ModulationPresetKeysTest, TheFirstOfTwoElementsCountsAndOthersAreIgnored) {
    // Names are case-sensitive, so "Mix" is a stranger, and the later "mix" does not overwrite the
    // first.
    const Block<42> block =
        read<42>(readModulationPresetXml, {{"mix", "7"}, {"Mix", "9"}, {"bogus", "1"}, {"mix", "8"}, {"depth", "3"}});
    EXPECT_EQ(block[3], 7);
    EXPECT_EQ(block[1], 3) << "element order does not matter";
}

TEST(TremoloPresetKeysTest, ParticularRules) {
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"depth", "256"}})[0], 0);
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"depth", "-2"}})[0], 254);

    // 600 is 0x0258, high byte first as in the modulation model.
    const Block<38> tap = read<38>(readTremoloPresetXml, {{"tap_tempo", "600"}});
    EXPECT_EQ(tap[8], 0x02);
    EXPECT_EQ(tap[9], 0x58);
    EXPECT_EQ(textOf(write(writeTremoloPresetXml, tap), "tap_tempo"), "600");

    // 255 supplies 0x7F; the eighth bit shows up only when the seed already had it.
    Block<38> routed{};
    routed[24] = 0x80;
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"io_routing_option", "255"}}, routed)[24], 0xFF);
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"io_routing_option", "255"}})[24], 0x7F);

    const Block<38> empty = read<38>(readTremoloPresetXml, {{"control_range", "0"}});
    EXPECT_EQ(empty[34], 0xFF);
    EXPECT_EQ(empty[35], 0x03);
}

TEST(DistortionPresetKeysTest, BitFieldsSharingAByteAreIndependent) {
    // The seed's two low bits must survive both keys. noise_gate adds 0x10 and filter_gate_mode
    // adds 0x04, so together they give 0x03 + 0x10 + 0x04 = 0x17.
    Block<53> block{};
    block[26] = 0x03;
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"noise_gate", "17"}}, block)[26], 0x13);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"filter_gate_mode", "5"}}, block)[26], 0x07);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"noise_gate", "17"}, {"filter_gate_mode", "5"}}, block)[26], 0x17);

    // The value lands in the upper four bits: 9 becomes 0x90, while 16 needs a fifth bit and is
    // cut to 0.
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"io_routing_option", "9"}})[39], 0x90);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"io_routing_option", "16"}})[39], 0x00);
}

TEST(DistortionPresetKeysTest, TrebleAndBassPackTheirBytesDifferently) {
    // With all bits set, each field reads as its maximum and so shows its width: 1, 2, 2 and 3
    // bits for treble, 1, 2 and 5 for bass, eight in each byte.
    Block<53> full{};
    full[30] = 0xFF;
    full[32] = 0xFF;
    const Elements elements = write(writeDistortionPresetXml, full);
    const std::pair<const char*, const char*> expected[] = {
        {"treble_cut_filter_type", "1"}, {"treble_shelf_slope", "3"},   {"treble_boost_rolloff", "3"},
        {"treble_boost_maximum", "7"},   {"bass_cut_filter_type", "1"}, {"bass_shelf_slope", "3"},
        {"bass_boost_rolloff", "31"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(textOf(elements, name), text) << name;

    // A field lost or narrowed on the way back would leave a zero bit here.
    const Block<53> back = read<53>(readDistortionPresetXml, elements);
    EXPECT_EQ(back[30], 0xFF);
    EXPECT_EQ(back[32], 0xFF);
}

TEST(SpringPresetKeysTest, ParticularRules) {
    Block<40> block{};
    block[26] = 0x05;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"engaged", "1"}, {"io_routing_option", "5"}}, block)[26], 0x15);
    // Only the lowest bit of engaged counts, so 2 switches off a bit that was on (0x15 to 0x05)
    // instead of passing for true.
    block[26] = 0x15;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"engaged", "2"}, {"io_routing_option", "5"}}, block)[26], 0x05);

    block[23] = 0x80;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"input_low_cut", "9"}}, block)[23], 0x90);

    EXPECT_EQ(read<40>(readSpringPresetXml, {{"extmin_0", "9"}})[28], 0) << "this model's key is ext_min_0";
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"ext_min_0", "9"}})[28], 9);
}

TEST(SynthPresetKeysTest, LfoTempoIsThirtyTwoBitLittleEndian) {
    // Each reader's block goes through both writers, so the two models must agree on this field.
    // 258 is 0x0102, stored 02 01 00 00.
    for (auto reader : {readQY9PresetXml, readLorivanPresetXml}) {
        const Block<128> tempo = read<128>(reader, {{"lfo_tempo", "258"}});
        EXPECT_EQ((std::array{tempo[71], tempo[72], tempo[73], tempo[74]}), (std::array<std::uint8_t, 4>{2, 1, 0, 0}));
        const Block<128> minus = read<128>(reader, {{"lfo_tempo", "-1"}});
        EXPECT_EQ((std::array{minus[71], minus[72], minus[73], minus[74]}),
                  (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
        // The writers treat the four bytes as unsigned, so -1 comes back as 4294967295.
        for (auto writer : {writeQY9PresetXml, writeLorivanPresetXml}) {
            EXPECT_EQ(textOf(write(writer, tempo), "lfo_tempo"), "258");
            EXPECT_EQ(textOf(write(writer, minus), "lfo_tempo"), "4294967295");
        }
    }
}

TEST(SynthPresetKeysTest, SequencerValuesAreNumberedFromZero) {
    // Value 15 sits at byte 108, so value 0 is at 93. An unchecked index 16 would spill into byte
    // 109.
    const Block<128> block = read<128>(
        readQY9PresetXml, {{"sequencer2_value15", "9"}, {"sequencer2_value16", "8"}, {"sequencer1_value0", "7"}});
    EXPECT_EQ(block[108], 9);
    EXPECT_EQ(block[109], 0) << "index 16 is no key";
    EXPECT_EQ(block[76], 7);

    Block<128> steps{};
    steps[92] = 3;
    steps[93 + 15] = 5;
    const Elements elements = write(writeQY9PresetXml, steps);
    // The position is searched for because the order of the elements is what is tested, not just
    // their presence.
    std::size_t at = 0;
    while (at < elements.size() && elements[at].first != "sequencer2_steps") ++at;
    // Stops the test before the indexing below could run past the end.
    ASSERT_LT(at + 16, elements.size());
    EXPECT_EQ(elements[at + 1].first, "sequencer2_value0") << "the values follow their steps";
    EXPECT_EQ(elements[at + 16], (std::pair<std::string, std::string>{"sequencer2_value15", "5"}));
}

TEST(SynthPresetKeysTest, PitchDetectLowNoteKeepsTheOtherBits) {
    // Four parts share the byte: the seeded 0x80, 0x03 from input and mode together, and 8 << 2 =
    // 0x20 from the note, 0xA3 in all.
    Block<128> block{};
    block[112] = 0x80;
    const Elements elements = {
        {"pitch_detect_input", "1"}, {"pitch_detect_low_note", "40"}, {"pitch_detect_mode", "1"}};
    EXPECT_EQ(read<128>(readQY9PresetXml, elements, block)[112], 0x83 | (8 << 2)) << "40 masked to five bits is 8";
}

TEST(LorivanPresetKeysTest, SynthOnlyFieldsGetTheFixedValues) {
    // The fixed fields are given other values on purpose, to show that the reader overrides them:
    // octave 2 becomes 4, steps 8 become 14, correction 0 becomes set. Source 5 is carried as 5 <<
    // 2 = 0x14.
    const Block<128> block = read<128>(readLorivanPresetXml, {{"voice1_octave", "2"},
                                                              {"sequencer1_steps", "8"},
                                                              {"voice1_source", "5"},
                                                              {"voice1_mode", "3"},
                                                              {"voice1_envelope", "3"},
                                                              {"filter2_correction", "0"},
                                                              {"voice3_octave", "2"},
                                                              {"mix", "9"}});
    EXPECT_EQ(block[14] & 0x07, 4) << "voice 1 octave is fixed";
    EXPECT_EQ(block[75], 14) << "sequencer steps are fixed";
    EXPECT_EQ(block[15], 0x14) << "source 5 with mode and envelope bits cleared";
    EXPECT_EQ(block[116] & 0x08, 0x08) << "filter correction is always set";
    EXPECT_EQ(block[28] & 0x07, 2) << "voice 3 octave is carried";
    EXPECT_EQ(block[6], 9);
}

TEST(LorivanPresetKeysTest, WritesOnlyItsOwnKeysAndTheFilterCorrectionAsOne) {
    Block<128> block{};
    // The correction bit is clear in the block, yet the writer must still put out 1, as its last
    // element.
    block[116] = 0x00;
    block[12] = 5;
    const Elements elements = write(writeLorivanPresetXml, block);
    EXPECT_EQ(elements.back(), (std::pair<std::string, std::string>{"filter2_correction", "1"}));
    // An absent key has its own marker text, so it cannot be confused with one written as 0.
    for (const char* absent : {"voice1_detune", "voice1_octave", "voice3_semitone", "fm_sine1", "sequencer1_steps",
                               "sequencer1_value0", "harmony_key"})
        EXPECT_EQ(textOf(elements, absent), "(missing)") << absent;
    for (const char* present : {"voice3_octave", "voice4_envelope", "lfo_tempo", "knob1_assign", "on_off_status"})
        EXPECT_NE(textOf(elements, present), "(missing)") << present;
}

TEST(QY9PresetKeysTest, CarriesTheFilterCorrectionLikeAnyBit) {
    // The same zero byte that the Lorivan writer turns into 1 is written here as it stands.
    Block<128> block{};
    EXPECT_EQ(textOf(write(writeQY9PresetXml, block), "filter2_correction"), "0");
    EXPECT_EQ(read<128>(readQY9PresetXml, {})[116], 0);
    EXPECT_EQ(read<128>(readQY9PresetXml, {{"filter2_correction", "1"}})[116], 0x08);
}

TEST(SkarvoHubPresetKeysTest, RecordBytesAndElementOrderDiffer) {
    EXPECT_EQ(read<32>(readSkarvoPresetXml, {{"bass_knob", "300"}})[7], 44);

    // Byte 3 comes out as the sixth of ten elements, so an element's place says nothing about its
    // byte.
    Block<32> block{};
    block[3] = 200;
    const Elements elements = write(writeSkarvoPresetXml, block);
    ASSERT_EQ(elements.size(), 10u);
    EXPECT_EQ(elements[5], (std::pair<std::string, std::string>{"sustain_knob", "200"}));
}

}  // namespace
}  // namespace orvel
