// The particular rules of each model's keys, byte for byte.

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orvel {
namespace {

using test::Elements;
using test::keyElements;
using test::makePreset;
using test::textOf;

// Checks the byte layout of each model's block by running its reader and writer on small inputs.
// read fills a block from a few elements, write lists the elements made from a block, and the
// tests look at single bytes or texts, or feed one result into the other. Where a field shares its
// byte, a test often starts from a block with other bits set, to show which of them a read keeps.
// Later tests pin whole documents, by hash for the two synth models and by a list of names for the
// 236-byte preset.
template <std::size_t N>
using Block = std::array<std::uint8_t, N>;

// The readers take a plain span, so the compiler cannot check N against the model: the caller has
// to give the right block size. N must be spelled out when the block is left to its default,
// because a default argument takes no part in deduction.
template <std::size_t N>
Block<N> read(void (*reader)(const rapidxml::xml_node<>*, std::span<std::uint8_t>), const Elements& elements,
              Block<N> block = {}) {
    XmlTextDocument doc;
    reader(makePreset(doc, elements), block);
    return block;
}

// N follows from the block here. The names and texts come back as strings, so they outlive the
// document, which ends with this call.
template <std::size_t N>
Elements write(void (*writer)(rapidxml::xml_document<>&, rapidxml::xml_node<>*, std::span<const std::uint8_t>),
               const Block<N>& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc);
    writer(doc.xml(), preset, block);
    return keyElements(preset);
}

TEST(ModulationPresetKeysTest, BytesTakeTheLowEightBitsAndANumberBeyondThemDoesNotFit) {
    const struct {
        const char* text;
        std::uint8_t stored;
    } cases[] = {{"-1", 255}, {"abc", 0}, {"", 0}, {"255", 255}};
    for (const auto& c : cases)
        EXPECT_EQ(read<42>(readModulationPresetXml, {{"delay", c.text}})[0], c.stored) << c.text;
    // A document holding such a number is refused before its keys are read.
    XmlTextDocument doc;
    // Cut to eight bits, 300 would be stored as 300 - 256 = 44.
    EXPECT_FALSE(presetNumbersFit(kModulationPresetKeys, makePreset(doc, {{"delay", "300"}})));
}

TEST(ModulationPresetKeysTest, TapTempoIsBigEndian) {
    // 1000 is 0x03E8 and the high byte comes first, unlike control_range in the same block, which
    // puts its low byte first.
    const Block<42> block = read<42>(readModulationPresetXml, {{"tap_tempo", "1000"}});
    EXPECT_EQ(block[13], 0x03);
    EXPECT_EQ(block[14], 0xE8);
    EXPECT_EQ(textOf(write(writeModulationPresetXml, block), "tap_tempo"), "1000");
}

TEST(ModulationPresetKeysTest, ControlRangeOfZeroMeansTheFullRange) {
    // All four inputs come to 0: 65536 has nothing in its low sixteen bits, x is no number, and
    // the last has no element. The reader then stores 1023, 0x03FF, as FF 03.
    for (const Elements& elements : {Elements{{"control_range", "0"}}, Elements{{"control_range", "65536"}},
                                     Elements{{"control_range", "x"}}, Elements{}}) {
        const Block<42> block = read<42>(readModulationPresetXml, elements);
        EXPECT_EQ(block[38], 0xFF);
        EXPECT_EQ(block[39], 0x03);
    }
    // 700 is 0x02BC and 513 is 0x0201, both low byte first.
    const Block<42> block = read<42>(readModulationPresetXml, {{"control_range", "700"}, {"control_min", "513"}});
    EXPECT_EQ((std::array{block[38], block[39], block[40], block[41]}),
              (std::array<std::uint8_t, 4>{0xBC, 0x02, 0x01, 0x02}));

    // The replacement happens only on reading, so a block with a range of 0 does not survive a
    // round trip unchanged.
    const Block<42> zero{};
    const Elements elements = write(writeModulationPresetXml, zero);
    EXPECT_EQ(textOf(elements, "control_range"), "0") << "the writer writes what the block holds";
    EXPECT_EQ(read<42>(readModulationPresetXml, elements)[38], 0xFF) << "and it comes back as 1023";
}

TEST(ModulationPresetKeysTest, IoRoutingKeepsBitSeven) {
    // 130 is 0x82, but only its low seven bits, 2, are taken. Bit 7 comes from the caller's block:
    // 0x80 gives 0x82 and 0x00 gives 0x02. The writer leaves the bit out, so 0x85 is written as 5.
    Block<42> block{};
    block[28] = 0x80;
    EXPECT_EQ(read<42>(readModulationPresetXml, {{"io_routing_option", "130"}}, block)[28], 0x82);
    block[28] = 0x00;
    EXPECT_EQ(read<42>(readModulationPresetXml, {{"io_routing_option", "130"}}, block)[28], 0x02);
    block[28] = 0x85;
    EXPECT_EQ(textOf(write(writeModulationPresetXml, block), "io_routing_option"), "5");
}

TEST(ModulationPresetKeysTest, TheFirstOfTwoElementsCountsAndOthersAreIgnored) {
    // Names are matched by case, so Mix is a stranger, and the second mix does not overwrite the
    // 7.
    const Block<42> block =
        read<42>(readModulationPresetXml, {{"mix", "7"}, {"Mix", "9"}, {"bogus", "1"}, {"mix", "8"}, {"depth", "3"}});
    EXPECT_EQ(block[3], 7);
    EXPECT_EQ(block[1], 3) << "element order does not matter";
}

TEST(TremoloPresetKeysTest, ParticularRules) {
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"depth", "256"}})[0], 0);
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"depth", "-2"}})[0], 254);

    const Block<38> tap = read<38>(readTremoloPresetXml, {{"tap_tempo", "600"}});
    EXPECT_EQ(tap[8], 0x02);
    EXPECT_EQ(tap[9], 0x58);
    EXPECT_EQ(textOf(write(writeTremoloPresetXml, tap), "tap_tempo"), "600");

    // 255 is cut to seven bits, 0x7F, and bit 7 again follows the caller's block.
    Block<38> routed{};
    routed[24] = 0x80;
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"io_routing_option", "255"}}, routed)[24], 0xFF);
    EXPECT_EQ(read<38>(readTremoloPresetXml, {{"io_routing_option", "255"}})[24], 0x7F);

    const Block<38> empty = read<38>(readTremoloPresetXml, {{"control_range", "0"}});
    EXPECT_EQ(empty[34], 0xFF);
    EXPECT_EQ(empty[35], 0x03);
}

TEST(DistortionPresetKeysTest, BitFieldsSharingAByteAreIndependent) {
    // noise_gate starts at bit 4 and filter_gate_mode at bit 2. Both values are too wide for their
    // fields and come down to 1, so they add 0x10 and 0x04 to the 0x03 already there, 0x17
    // together.
    Block<53> block{};
    block[26] = 0x03;
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"noise_gate", "17"}}, block)[26], 0x13);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"filter_gate_mode", "5"}}, block)[26], 0x07);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"noise_gate", "17"}, {"filter_gate_mode", "5"}}, block)[26], 0x17);

    // The option sits in the upper half of byte 39: 9 becomes 0x90, while 16 has no bit among the
    // four that fit.
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"io_routing_option", "9"}})[39], 0x90);
    EXPECT_EQ(read<53>(readDistortionPresetXml, {{"io_routing_option", "16"}})[39], 0x00);
}

TEST(DistortionPresetKeysTest, TrebleAndBassPackTheirBytesDifferently) {
    // With all bits set each field shows its greatest value and so its width: 1, 2, 2 and 3 bits
    // for treble, 1, 2 and 5 for bass. Both add up to eight, so reading the texts back must
    // rebuild two full bytes.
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

    const Block<53> back = read<53>(readDistortionPresetXml, elements);
    EXPECT_EQ(back[30], 0xFF);
    EXPECT_EQ(back[32], 0xFF);
}

TEST(SpringPresetKeysTest, ParticularRules) {
    // engaged is bit 4 of byte 26, above the routing option. Only its lowest bit counts, so 1
    // turns 0x05 into 0x15 and 2 turns 0x15 back into 0x05.
    Block<40> block{};
    block[26] = 0x05;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"engaged", "1"}, {"io_routing_option", "5"}}, block)[26], 0x15);
    block[26] = 0x15;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"engaged", "2"}, {"io_routing_option", "5"}}, block)[26], 0x05);

    block[23] = 0x80;
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"input_low_cut", "9"}}, block)[23], 0x90);

    EXPECT_EQ(read<40>(readSpringPresetXml, {{"extmin_0", "9"}})[28], 0) << "this model's key is ext_min_0";
    EXPECT_EQ(read<40>(readSpringPresetXml, {{"ext_min_0", "9"}})[28], 9);
}

TEST(SynthPresetKeysTest, LfoTempoIsThirtyTwoBitLittleEndian) {
    // Each reader is paired with each writer, because the two models keep this field in the same
    // four bytes. 258 is 0x0102, stored as 2, 1, 0, 0; -1 fills all four bytes and is written back
    // as the unsigned 4294967295.
    for (auto reader : {readQY9PresetXml, readLorivanPresetXml}) {
        const Block<128> tempo = read<128>(reader, {{"lfo_tempo", "258"}});
        EXPECT_EQ((std::array{tempo[71], tempo[72], tempo[73], tempo[74]}), (std::array<std::uint8_t, 4>{2, 1, 0, 0}));
        const Block<128> minus = read<128>(reader, {{"lfo_tempo", "-1"}});
        EXPECT_EQ((std::array{minus[71], minus[72], minus[73], minus[74]}),
                  (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
        for (auto writer : {writeQY9PresetXml, writeLorivanPresetXml}) {
            EXPECT_EQ(textOf(write(writer, tempo), "lfo_tempo"), "258");
            EXPECT_EQ(textOf(write(writer, minus), "lfo_tempo"), "4294967295");
        }
    }
}

TEST(SynthPresetKeysTest, SequencerValuesAreNumberedFromZero) {
    // The sixteen values of sequencer 2 fill bytes 93 to 108, right after its steps at 92. An
    // index 16 would land on byte 109, which has to stay 0.
    const Block<128> block = read<128>(
        readQY9PresetXml, {{"sequencer2_value15", "9"}, {"sequencer2_value16", "8"}, {"sequencer1_value0", "7"}});
    EXPECT_EQ(block[108], 9);
    EXPECT_EQ(block[109], 0) << "index 16 is no key";
    EXPECT_EQ(block[76], 7);

    Block<128> steps{};
    steps[92] = 3;
    steps[93 + 15] = 5;
    const Elements elements = write(writeQY9PresetXml, steps);
    std::size_t at = 0;
    while (at < elements.size() && elements[at].first != "sequencer2_steps") ++at;
    // If the steps element is not found, at equals the size, so this check also stops the test
    // before it indexes past the end.
    ASSERT_LT(at + 16, elements.size());
    EXPECT_EQ(elements[at + 1].first, "sequencer2_value0") << "the values follow their steps";
    EXPECT_EQ(elements[at + 16], (std::pair<std::string, std::string>{"sequencer2_value15", "5"}));
}

TEST(SynthPresetKeysTest, PitchDetectLowNoteKeepsTheOtherBits) {
    // The note takes bits 2 to 6, so 40 keeps 40 - 32 = 8, which is 0x20 in place. Input and mode
    // give the 0x03 below it, and bit 7 stays from the caller: 0xA3.
    Block<128> block{};
    block[112] = 0x80;
    const Elements elements = {
        {"pitch_detect_input", "1"}, {"pitch_detect_low_note", "40"}, {"pitch_detect_mode", "1"}};
    EXPECT_EQ(read<128>(readQY9PresetXml, elements, block)[112], 0x83 | (8 << 2)) << "40 masked to five bits is 8";
}

TEST(LorivanPresetKeysTest, SynthOnlyFieldsGetTheFixedValues) {
    // The document gives other values for the fixed fields on purpose: an octave of 2 still reads
    // 4, and 8 steps still read 14. Source 5 starts at bit 2 of byte 15, which makes 0x14.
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
    // Byte 116 is 0, so the 1 written for the filter correction cannot come from the block. textOf
    // gives (missing) for a name that was not written.
    Block<128> block{};
    block[116] = 0x00;
    block[12] = 5;
    const Elements elements = write(writeLorivanPresetXml, block);
    EXPECT_EQ(elements.back(), (std::pair<std::string, std::string>{"filter2_correction", "1"}));
    for (const char* absent : {"voice1_detune", "voice1_octave", "voice3_semitone", "fm_sine1", "sequencer1_steps",
                               "sequencer1_value0", "harmony_key"})
        EXPECT_EQ(textOf(elements, absent), "(missing)") << absent;
    for (const char* present : {"voice3_octave", "voice4_envelope", "lfo_tempo", "knob1_assign", "on_off_status"})
        EXPECT_NE(textOf(elements, present), "(missing)") << present;
}

TEST(QY9PresetKeysTest, CarriesTheFilterCorrectionLikeAnyBit) {
    // The same bit 3 of byte 116 that the other synth model fixes at 1 is an ordinary key here, 0
    // when missing.
    Block<128> block{};
    EXPECT_EQ(textOf(write(writeQY9PresetXml, block), "filter2_correction"), "0");
    EXPECT_EQ(read<128>(readQY9PresetXml, {})[116], 0);
    EXPECT_EQ(read<128>(readQY9PresetXml, {{"filter2_correction", "1"}})[116], 0x08);
}

// FNV-1a over the texts, each ended by a newline: any renamed, moved, added or dropped element (or
// a value read from another byte) changes it.
std::uint64_t fingerprint(const std::vector<std::string>& texts) {
    // The newline keeps the borders between texts in the hash: without it, ab and c would give the
    // same result as a and bc. The product wraps modulo 2^64, as unsigned arithmetic does.
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const std::string& text : texts) {
        for (const char c : text + "\n") {
            // The cast keeps a char above 127 from being sign-extended into the upper bits of the
            // hash where char is signed.
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001B3u;
        }
    }
    return hash;
}

// Documents written before the synth keys became numbered rows must read the same, and new ones
// must look the same to other programs: the written elements, names, order and values, are pinned.
TEST(SynthPresetKeysTest, WrittenDocumentsKeepTheirElementsInOrder) {
    Block<128> block{};
    // 37 is odd, so all 128 bytes differ, and a full-byte key read from the wrong place shows up
    // as another value. At i = 7 the sum is 270, stored as 14.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // Two hashes tell the kinds of change apart: if only namesAndValues differs, names and order
    // are intact and a value has moved. A failed check prints the new hash in hex, the form of
    // these literals. New literals mean that written documents look different to other programs.
    const struct {
        const char* model;
        void (*writer)(rapidxml::xml_document<>&, rapidxml::xml_node<>*, std::span<const std::uint8_t>);
        std::size_t count;
        std::uint64_t names;
        std::uint64_t namesAndValues;
    } cases[] = {
        {"249", writeQY9PresetXml, 174, 0x0a3cb8940107c489u, 0xd4d6ed332d31d22bu},
        {"248", writeLorivanPresetXml, 103, 0x74a306a9ca9d148bu, 0x797f3902882ad424u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const Elements elements = write(c.writer, block);
        std::vector<std::string> names;
        std::vector<std::string> namesAndValues;
        for (const auto& [name, text] : elements) {
            names.push_back(name);
            namesAndValues.push_back(name + "=" + text);
        }
        EXPECT_EQ(elements.size(), c.count);
        EXPECT_EQ(fingerprint(names), c.names) << std::hex << fingerprint(names);
        EXPECT_EQ(fingerprint(namesAndValues), c.namesAndValues) << std::hex << fingerprint(namesAndValues);
    }
}

TEST(SkarvoHubPresetKeysTest, RecordBytesAndElementOrderDiffer) {
    EXPECT_EQ(read<32>(readSkarvoPresetXml, {{"bass_knob", "44"}})[7], 44);

    // sustain_knob is byte 3 of the record but the sixth element written, so the order of elements
    // cannot be taken from the offsets.
    Block<32> block{};
    block[3] = 200;
    const Elements elements = write(writeSkarvoPresetXml, block);
    ASSERT_EQ(elements.size(), 10u);
    EXPECT_EQ(elements[5], (std::pair<std::string, std::string>{"sustain_knob", "200"}));
}

// Gives the bytes in block order, so a little-endian value shows its low byte first. at + 3 must
// lie inside the block, as the indexing does not check it.
template <std::size_t N>
std::array<std::uint8_t, 4> bytesAt(const Block<N>& block, std::size_t at) {
    return {block[at], block[at + 1], block[at + 2], block[at + 3]};
}

TEST(VelmoraPresetKeysTest, EffectIsASignedByteWrittenUnsigned) {
    Block<55> block{};
    // As a signed byte 200 is -56, and printed as 32 unsigned bits that is 4294967296 - 56 =
    // 4294967240. The low eight bits of that number are 200 again, so the round trip holds. A
    // value below 128, such as 25, looks the same either way.
    block[0] = 200;
    const Elements elements = write(writeVelmoraPresetXml, block);
    EXPECT_EQ(textOf(elements, "effect"), "4294967240");
    EXPECT_EQ(read<55>(readVelmoraPresetXml, elements)[0], 200);
    block[0] = 25;
    EXPECT_EQ(textOf(write(writeVelmoraPresetXml, block), "effect"), "25");
    EXPECT_EQ(read<55>(readVelmoraPresetXml, {{"effect", "-56"}})[0], 200);
}

TEST(VelmoraPresetKeysTest, ControlRangeEncoderPositionAndTapTempo) {
    for (const char* text : {"0", "65536", "x"}) {
        const Block<55> block = read<55>(readVelmoraPresetXml, {{"control_range", text}});
        EXPECT_EQ(block[49], 0xFF) << text;
        EXPECT_EQ(block[50], 0x03) << text;
    }
    const Block<55> ranged = read<55>(readVelmoraPresetXml, {{"control_range", "700"}});
    EXPECT_EQ(ranged[49], 0xBC);
    EXPECT_EQ(ranged[50], 0x02);
    const Elements zeroRange = write(writeVelmoraPresetXml, Block<55>{});
    EXPECT_EQ(textOf(zeroRange, "control_range"), "0");
    EXPECT_EQ(read<55>(readVelmoraPresetXml, zeroRange)[50], 0x03) << "a range of 0 comes back as 1023";

    // This field is fixed both ways: the reader stores 255 whatever the element says, and the
    // writer writes 255 whatever the byte holds.
    EXPECT_EQ(read<55>(readVelmoraPresetXml, {{"encoder_position", "7"}})[53], 255) << "the document is ignored";
    Block<55> seven{};
    seven[53] = 7;
    EXPECT_EQ(textOf(write(writeVelmoraPresetXml, seven), "encoder_position"), "255");

    // 70000 is 0x00011170, too large for sixteen bits, so it shows that all four bytes are used.
    const Block<55> tempo = read<55>(readVelmoraPresetXml, {{"tap_tempo", "70000"}});
    EXPECT_EQ(bytesAt(tempo, 3), (std::array<std::uint8_t, 4>{0x70, 0x11, 0x01, 0x00}));
}

TEST(VelmoraPresetKeysTest, OnOffStatusIsOneBitOfItsByte) {
    // The parts of 0xB5 are 0x05 for the routing option, 0x30 for the feedback mode at bits 4 and
    // 5, and 0x80 for the status, whose 3 is cut to one bit.
    const Elements elements = {{"io_routing_option", "5"}, {"multi_feedback_mode", "3"}, {"on_off_status", "3"}};
    EXPECT_EQ(read<55>(readVelmoraPresetXml, elements)[34], 0xB5);
    Block<55> block{};
    block[33] = 0xE0;  // bits no key carries
    EXPECT_EQ(read<55>(readVelmoraPresetXml, {{"invert_right_wet_phase", "3"}}, block)[33], 0xF0);
}

TEST(OskaranPresetKeysTest, EncoderOverrideDefaultsOnlyWhenMissing) {
    EXPECT_EQ(read<61>(readOskaranPresetXml, {})[59], 0xFF);
    EXPECT_EQ(read<61>(readOskaranPresetXml, {{"encoder_override_a", "abc"}})[59], 0xF0)
        << "present but no number: 0; the missing override of B: 15";
    // Override A is the low half of byte 59 and B the high half; 18 is cut to four bits, 2, which
    // gives 0x23.
    EXPECT_EQ(read<61>(readOskaranPresetXml, {{"encoder_override_a", "3"}, {"encoder_override_b", "18"}})[59], 0x23);
}

TEST(OskaranPresetKeysTest, RoutingOptionKeepsModeAndEngaged) {
    Block<61> block{};
    block[48] = 0xC3;  // mode 3, engaged, and the uncarried bit 7
    // The option starts at bit 2, and 21 loses its 16 to leave 5. The result is 0xC3 with 0x14
    // added, 0xD7.
    EXPECT_EQ(read<61>(readOskaranPresetXml, {{"routing_option", "21"}, {"mode", "3"}, {"engaged", "1"}}, block)[48],
              0xC3 | (5 << 2));
}

TEST(DravmorPresetKeysTest, DefaultsStandForMissingAndUnreadableValues) {
    // Here the default also replaces text that is no number: x gives override B 15, where the
    // Oskaran reader would store 0. A real 0 is still a value and is kept, as the last
    // dual_dry_level check shows.
    const Block<57> block = read<57>(readDravmorPresetXml, {{"encoder_override_b", "x"}, {"encoder_override_a", "2"}});
    EXPECT_EQ(block[56], 0xF2);
    EXPECT_EQ(block[36], 255) << "dual dry level";
    EXPECT_EQ(read<57>(readDravmorPresetXml, {{"dual_dry_level", "abc"}})[36], 255);
    EXPECT_EQ(read<57>(readDravmorPresetXml, {{"dual_dry_level", "0"}})[36], 0);

    const Block<57> tempo = read<57>(readDravmorPresetXml, {{"tap_tempo_b", "500"}});
    EXPECT_EQ(bytesAt(tempo, 32), (std::array<std::uint8_t, 4>{0xF4, 0x01, 0x00, 0x00}));
    EXPECT_EQ(textOf(write(writeDravmorPresetXml, tempo), "tap_tempo_b"), "500");
}

TEST(ZorbPresetKeysTest, SignedFieldsAreWrittenNegative) {
    // -12 is stored as 0xF4 and, unlike Velmora's effect, comes back with its sign.
    const Block<120> level = read<120>(readZorbPresetXml, {{"level_left_3", "-12"}, {"gain_right", "-1"}});
    EXPECT_EQ(level[2], 0xF4);
    EXPECT_EQ(level[86], 0xFF);
    const Elements written = write(writeZorbPresetXml, level);
    EXPECT_EQ(textOf(written, "level_left_3"), "-12");
    EXPECT_EQ(textOf(written, "gain_right"), "-1");

    const Block<120> freq = read<120>(readZorbPresetXml, {{"freq_left_1", "1000"}, {"freq_right_10", "65535"}});
    EXPECT_EQ(freq[20], 0xE8);
    EXPECT_EQ(freq[21], 0x03);
    EXPECT_EQ(textOf(write(writeZorbPresetXml, freq), "freq_right_10"), "65535") << "frequencies are unsigned";

    // The bytes FF FF are written as -1 here but as 65535 for a frequency, so the sign belongs to
    // the key and not to the stored bytes.
    const Block<120> ext = read<120>(readZorbPresetXml, {{"ext_control_min_2", "-1"}});
    EXPECT_EQ(ext[103], 0xFF);
    EXPECT_EQ(ext[104], 0xFF);
    EXPECT_EQ(textOf(write(writeZorbPresetXml, ext), "ext_control_min_2"), "-1");
}

TEST(ZorbPresetKeysTest, BandsAreNumberedOneToTenAndControlsWrittenOneByOne) {
    EXPECT_EQ(read<120>(readZorbPresetXml, {{"level_left_0", "5"}, {"level_left_11", "5"}}), Block<120>{});

    const Elements elements = write(writeZorbPresetXml, Block<120>{});
    std::size_t at = 0;
    while (at < elements.size() && elements[at].first != "ext_control_option_1") ++at;
    // Four controls with four keys each make 16 elements, so at + 15 is the last of them. A failed
    // search leaves at equal to the size and fails this check too.
    ASSERT_LE(at + 16, elements.size());
    const char* expected[] = {"ext_control_option_1", "ext_control_source_1", "ext_control_min_1",
                              "ext_control_max_1",    "ext_control_option_2", "ext_control_source_2"};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(elements[at + i].first, expected[i]);
    EXPECT_EQ(elements[at + 15].first, "ext_control_max_4");
    EXPECT_EQ(elements.back().first, "preset_version");
}

TEST(BrovelPresetKeysTest, OldVersionsHaveNoTypes) {
    // The rule looks at the stored version byte, not at the number in the text: 260 is cut to 4
    // and keeps its types, 256 is cut to 0 and loses them. From 3 down, both type bytes read 255
    // whatever the document says.
    const struct {
        const char* version;
        std::uint8_t versionByte;
        std::uint8_t typeA;
    } cases[] = {
        {"4", 4, 2},     {"3", 3, 255}, {"0", 0, 255}, {"260", 4, 2},  // the low eight bits decide
        {"256", 0, 255},
    };
    for (const auto& c : cases) {
        const Block<112> block =
            read<112>(readBrovelPresetXml, {{"version_info", c.version}, {"type_a", "2"}, {"type_b", "9"}});
        EXPECT_EQ(block[111], c.versionByte) << c.version;
        EXPECT_EQ(block[1], c.typeA) << c.version;
        EXPECT_EQ(block[32], c.typeA == 255 ? 255 : 9) << c.version;
    }

    // Since the rule is the reader's alone, type 7 under version 2 is written out but does not
    // come back.
    Block<112> old{};
    old[1] = 7;
    old[111] = 2;
    const Elements elements = write(writeBrovelPresetXml, old);
    EXPECT_EQ(textOf(elements, "type_a"), "7") << "the writer writes the bytes as they are";
    EXPECT_EQ(read<112>(readBrovelPresetXml, elements)[1], 255);
}

TEST(BrovelPresetKeysTest, LadTimeIsSevenBitsAboveTheEnable) {
    Block<112> block{};
    block[33] = 0x01;
    // 200 loses its 128 and leaves 72, so the byte is 144 + 1 = 145.
    EXPECT_EQ(read<112>(readBrovelPresetXml, {{"lad_time_b", "200"}, {"lad_enable_b", "1"}}, block)[33], (72 << 1) | 1);
}

// The full preset of models 250/251, in the order the pedal's editor writes it: channel 1, with
// its ten bands and eight equaliser bands each written index by index, then channel 2 the same
// way, then the shared keys with the external-control rows written row by row.
std::vector<std::string> skarvoFullWritingOrder() {
    std::vector<std::string> order;
    auto add = [&order](const std::string& name) { order.push_back(name); };
    // The pattern must contain %d: without it find gives npos, and replace throws.
    auto numbered = [](const std::string& pattern, int i) {
        std::string name = pattern;
        name.replace(name.find("%d"), 2, std::to_string(i));
        return name;
    };
    for (const std::string side : {"left", "right"}) {
        for (const char* key : {"drive",
                                "level",
                                "bass",
                                "bass_freq",
                                "mid",
                                "mid_freq",
                                "treble",
                                "treble_freq",
                                "noise_gate",
                                "morph",
                                "env_morph",
                                "lfo_morph",
                                "comp_enable",
                                "comp_mode",
                                "comp_location",
                                "comp_knee_width",
                                "comp_input",
                                "comp_threshold",
                                "comp_ratio",
                                "comp_attack",
                                "comp_release",
                                "comp_output",
                                "comp_mix",
                                "band_split",
                                "dist_enable",
                                "dist_morph_enable",
                                "dist_type_low",
                                "dist_type_high",
                                "dist_drive_low",
                                "dist_drive_high",
                                "dist_output_low",
                                "dist_output_high"})
            add(std::string(key) + "_" + side);
        // The side comes before the number, as in multi_drive_low_left_0, and the bands count from
        // 0, unlike Zorb's, which start at 1.
        for (int i = 0; i <= 9; ++i)
            for (const char* key :
                 {"multi_drive_low", "multi_drive_high", "multi_level_low", "multi_level_high", "band_enable"})
                add(numbered(std::string(key) + "_" + side + "_%d", i));
        for (int i = 0; i <= 7; ++i)
            for (const char* key : {"eq_level_low", "eq_level_high"})
                add(numbered(std::string(key) + "_" + side + "_%d", i));
        for (const char* key : {"eq_enable",
                                "eq_morph_enable",
                                "eq_hp_low",
                                "eq_hp_high",
                                "eq_lp_low",
                                "eq_lp_high",
                                "lfo_mode",
                                "lfo_range",
                                "lfo_rate",
                                "lfo_attack",
                                "lfo_release",
                                "lfo_shape",
                                "lfo_ontime",
                                "lfo_env_rate",
                                "single_trem_pre_depth",
                                "single_trem_post_depth",
                                "multi_trem_depth",
                                "multi_trem_phase",
                                "multi_trem_location",
                                "env_volume",
                                "mix",
                                "input_hp",
                                "dist_mid_adjust"})
            add(std::string(key) + "_" + side);
    }
    for (const char* key :
         {"clean_option_left", "clean_option_right", "env_input", "env_gain", "env_attack", "balance", "env_balance",
          "lfo_balance", "lfo_sync", "lfo_offset", "link_channels", "channel_select", "routing_option", "ext_enable"})
        add(key);
    for (int r = 0; r <= 2; ++r)
        for (const char* key : {"ext_source_%d", "ext_option_%d", "ext_min_%d", "ext_max_%d"}) add(numbered(key, r));
    for (const char* key : {"on_off", "knob1_assign", "knob2_assign", "knob3_assign", "knob4_assign", "tap_tempo",
                            "tap_division", "clock_sync", "knob1_link", "knob2_link", "knob3_link", "knob4_link"})
        add(key);
    return order;
}

TEST(SkarvoFullPresetKeysTest, WritesTheEditorsOrder) {
    const std::vector<std::string> expected = skarvoFullWritingOrder();
    // Checks the list itself first: each side has 32 + 50 + 16 + 23 = 121 names, and the shared
    // keys add 14 + 12 + 12 = 38, so 242 + 38 = 280. The size check on the written elements then
    // makes the indexing in the loop valid.
    ASSERT_EQ(expected.size(), 280u);
    const Elements elements = write(writeSkarvoFullPresetXml, Block<236>{});
    ASSERT_EQ(elements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(elements[i].first, expected[i]) << "element " << i;
}

TEST(SkarvoFullPresetKeysTest, SharedBytesAndBands) {
    const Block<236> tempo = read<236>(readSkarvoFullPresetXml, {{"tap_tempo", "500"}});
    EXPECT_EQ(bytesAt(tempo, 215), (std::array<std::uint8_t, 4>{244, 1, 0, 0}));
    EXPECT_EQ(textOf(write(writeSkarvoFullPresetXml, tempo), "tap_tempo"), "500");

    const Block<236> band =
        read<236>(readSkarvoFullPresetXml, {{"band_enable_left_3", "1"}, {"multi_level_low_left_3", "200"}});
    // Bit 7 is the band's enable and the level has the seven bits below, so 200 is cut to 72. The
    // sum happens to be 200 again; only the two texts written back show how the byte is split.
    EXPECT_EQ(band[51], 128 + 72);
    const Elements bandElements = write(writeSkarvoFullPresetXml, band);
    EXPECT_EQ(textOf(bandElements, "band_enable_left_3"), "1");
    EXPECT_EQ(textOf(bandElements, "multi_level_low_left_3"), "72");

    // lfo_sync shares the byte and starts at bit 3, so 31 adds 0xF8 to the 0x05 of mode and range.
    Block<236> lfo{};
    lfo[190] = 0x05;  // channel 2's LFO mode 1 and range 2
    EXPECT_EQ(read<236>(readSkarvoFullPresetXml,
                        {{"lfo_sync", "31"}, {"lfo_mode_right", "1"}, {"lfo_range_right", "2"}}, lfo)[190],
              0xFD);

    // A key that is not in the document still writes its bits, as 0. Only bits that belong to no
    // key keep what the caller had.
    Block<236> ext{};
    ext[228] = 0xFF;
    EXPECT_EQ(read<236>(readSkarvoFullPresetXml, {{"ext_option_1", "63"}}, ext)[228], 0x3F)
        << "a missing source clears bits 6-7";
    EXPECT_EQ(read<236>(readSkarvoFullPresetXml, {{"channel_select", "1"}})[234], 0x80);
}

}  // namespace
}  // namespace orvel
