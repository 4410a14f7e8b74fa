// Every model's key table against the facts its preset format fixes: how many elements the writer
// appends and in which order, which bits no key carries, what an empty preset element reads as,
// and that a block survives a trip through a document (apart from the fields the reader fills
// itself and the model's read rule).

#include "documents/PresetKeyTables.h"

#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace orvel {
namespace {

using test::Elements;
using test::keyElements;
using test::makePreset;

using TableBlock = std::array<std::uint8_t, 256>;
using ReadFn = void (*)(const rapidxml::xml_node<>*, std::span<std::uint8_t>);
using WriteFn = void (*)(rapidxml::xml_document<>&, rapidxml::xml_node<>*, std::span<const std::uint8_t>);

struct Bits {
    std::size_t byte;
    int first = 0;
    int last = 7;
    std::size_t lastByte = 0;  // a run of whole or partial bytes: byte..lastByte
};

struct ByteValue {
    std::size_t byte;
    std::uint8_t value;
};

struct ModelCase {
    const char* label;
    int model;  // 0: no model's documents are looked up by this table
    const PresetKeyTable* table;
    ReadFn read;
    WriteFn write;
    std::size_t blockSize;
    std::size_t written;
    std::vector<const char*> firstElements;
    std::vector<Bits> uncarried;
    std::vector<ByteValue> emptyPreset;       // nonzero bytes that an empty preset element reads as
    std::vector<Bits> fixed;                  // bits the reader fills whatever the document says
    void (*readRule)(TableBlock&) = nullptr;  // what the reader does to the block after the keys
};

std::vector<std::uint8_t> maskOf(const std::vector<Bits>& runs, std::size_t size) {
    std::vector<std::uint8_t> mask(size, 0);
    for (const Bits& b : runs)
        for (std::size_t i = b.byte; i <= std::max(b.byte, b.lastByte); ++i)
            for (int bit = b.first; bit <= b.last; ++bit) mask[i] |= static_cast<std::uint8_t>(1u << bit);
    return mask;
}

std::vector<ByteValue> lorivanFixedBytes() {
    std::vector<ByteValue> bytes = {{12, 127},  {19, 127},     {26, 127},     {33, 127},  {14, 0x5C},
                                    {21, 0x5C}, {28, 11 << 3}, {35, 11 << 3}, {75, 14},   {92, 14},
                                    {109, 100}, {110, 0x10},   {111, 0x60},   {116, 0x08}};
    for (std::size_t i = 0; i < 16; ++i) {
        bytes.push_back({76 + i, 24});
        bytes.push_back({93 + i, 24});
    }
    return bytes;
}

const std::vector<Bits> kSynthUncarried = {
    {16, 5, 7}, {23, 5, 7},  {30, 5, 7}, {37, 5, 7},  {42, 5, 7},  {47, 5, 7},  {59, 5, 7},       {51, 6, 7},
    {55, 6, 7}, {113, 6, 7}, {62, 2, 7}, {110, 7, 7}, {112, 7, 7}, {116, 7, 7}, {126, 0, 7, 127},
};

// The tables that no model-specific function wraps are read and written through the codec itself.
template <const PresetKeyTable& table>
void readKeys(const rapidxml::xml_node<>* preset, std::span<std::uint8_t> block) {
    readPresetKeys(table, preset, block);
}
template <const PresetKeyTable& table>
void writeKeys(rapidxml::xml_document<>& doc, rapidxml::xml_node<>* preset, std::span<const std::uint8_t> block) {
    writePresetKeys(table, doc, preset, block);
}

void brovelVersionRule(TableBlock& block) {
    if (block[111] <= 3) block[1] = block[32] = 255;
}

const std::vector<ModelCase>& modelCases() {
    static const std::vector<ModelCase> cases = {
        {.label = "240-242",
         .model = 241,
         .table = &kModulationPresetKeys,
         .read = readModulationPresetXml,
         .write = writeModulationPresetXml,
         .blockSize = 42,
         .written = 39,
         .firstElements = {"delay", "depth", "speed", "mix", "output", "feedback"},
         .uncarried = {{28, 7, 7}},
         .emptyPreset = {{38, 0xFF}, {39, 0x03}},
         .fixed = {}},
        {.label = "243",
         .model = 243,
         .table = &kTremoloPresetKeys,
         .read = readTremoloPresetXml,
         .write = writeTremoloPresetXml,
         .blockSize = 38,
         .written = 35,
         .firstElements = {"depth", "speed", "shape", "level", "min_speed"},
         .uncarried = {{24, 7, 7}},
         .emptyPreset = {{34, 0xFF}, {35, 0x03}},
         .fixed = {}},
        {.label = "244-246",
         .model = 245,
         .table = &kDistortionPresetKeys,
         .read = readDistortionPresetXml,
         .write = writeDistortionPresetXml,
         .blockSize = 53,
         .written = 60,
         .firstElements = {"left_voice", "left_voice_frequency", "left_drive", "left_output", "left_distortion_engine",
                           "left_clean_mix", "left_drive_balance"},
         .uncarried = {{6}, {19}, {26, 0, 1}, {40, 1, 2}},
         .emptyPreset = {{49, 0xFF}, {50, 0x03}},
         .fixed = {}},
        {.label = "247",
         .model = 247,
         .table = &kSpringPresetKeys,
         .read = readSpringPresetXml,
         .write = writeSpringPresetXml,
         .blockSize = 40,
         .written = 42,
         .firstElements = {"engine", "mix", "level", "dwell", "tone", "time"},
         .uncarried = {{16, 5, 7}, {19, 0, 7, 22}, {23, 7, 7}, {26, 5, 7}, {27, 2, 2}},
         .emptyPreset = {{36, 0xFF}, {37, 0x03}},
         .fixed = {}},
        {.label = "248",
         .model = 248,
         .table = &kLorivanPresetKeys,
         .read = readLorivanPresetXml,
         .write = writeLorivanPresetXml,
         .blockSize = 128,
         .written = 103,
         .firstElements = {"input1_gain", "input2_gain", "master_depth", "mod_source", "bass", "treble", "mix",
                           "lo_retain", "output", "output_balance", "voice1_source", "voice1_level", "voice1_pan",
                           "voice1_destination"},
         .uncarried = kSynthUncarried,
         .emptyPreset = lorivanFixedBytes(),
         .fixed = {{12, 0, 7, 14},  {19, 0, 7, 21}, {26, 0, 7, 27}, {33, 0, 7, 34}, {28, 3, 7},     {35, 3, 7},
                   {15, 0, 1},      {15, 6, 7},     {22, 0, 1},     {22, 6, 7},     {29, 0, 1},     {36, 0, 1},
                   {16, 2, 3},      {23, 2, 3},     {30, 2, 3},     {37, 2, 3},     {60, 0, 7, 61}, {62, 0, 1},
                   {75, 0, 7, 109}, {110, 0, 6},    {111},          {116, 3, 3}}},
        {.label = "249",
         .model = 249,
         .table = &kQY9PresetKeys,
         .read = readQY9PresetXml,
         .write = writeQY9PresetXml,
         .blockSize = 128,
         .written = 174,
         .firstElements = {"input1_gain", "input2_gain", "master_depth", "mod_source", "bass", "treble", "mix",
                           "lo_retain", "output", "output_balance", "voice1_source", "voice1_envelope",
                           "voice1_octave"},
         .uncarried = kSynthUncarried,
         .emptyPreset = {},
         .fixed = {}},
        {.label = "250/251 hub record",
         .model = 250,
         .table = &kSkarvoHubPresetKeys,
         .read = readSkarvoPresetXml,
         .write = writeSkarvoPresetXml,
         .blockSize = 32,
         .written = 10,
         .firstElements = {"current_preset", "drive_knob", "level_knob", "bass_knob", "treble_knob", "sustain_knob",
                           "mid_knob", "knob4", "knob5", "ext_control_enable"},
         .uncarried = {{10, 0, 7, 31}},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "250/251 full preset",
         .model = 0,
         .table = &kSkarvoFullPresetKeys,
         .read = readSkarvoFullPresetXml,
         .write = writeSkarvoFullPresetXml,
         .blockSize = 236,
         .written = 280,
         .firstElements = {"drive_left", "level_left", "bass_left", "bass_freq_left"},
         .uncarried = {{12, 7, 7},
                       {101, 7, 7},
                       {114, 7, 7},
                       {203, 7, 7},
                       {58, 7, 7, 67},
                       {160, 7, 7, 169},
                       {88, 3, 7},
                       {221, 0, 7, 224},
                       {235}},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "252",
         .model = 252,
         .table = &kBrovelPresetKeys,
         .read = readBrovelPresetXml,
         .write = writeBrovelPresetXml,
         .blockSize = 112,
         .written = 136,
         .firstElements = {"type_a", "enable_a", "mute_a", "knee_width_a", "lad_enable_a", "lad_time_a", "ratio_a"},
         .uncarried = {{0, 2, 3},
                       {31, 2, 3},
                       {29, 0, 7, 30},
                       {60, 0, 7, 61},
                       {27, 2, 2},
                       {58, 2, 2},
                       {73, 4, 7},
                       {83, 4, 7},
                       {94, 6, 7},
                       {110, 5, 7}},
         .emptyPreset = {{1, 255},
                         {32, 255},
                         {24, 254},
                         {26, 254},
                         {55, 254},
                         {57, 254},
                         {27, 99},
                         {58, 99},
                         {28, 127},
                         {59, 127},
                         {94, 36}},
         .fixed = {},
         .readRule = brovelVersionRule},
        {.label = "260",
         .model = 260,
         .table = &kVelmoraPresetKeys,
         .read = readVelmoraPresetXml,
         .write = writeVelmoraPresetXml,
         .blockSize = 55,
         .written = 58,
         .firstElements = {"effect", "delay_time", "max_delay_time", "tap_tempo", "feedback"},
         .uncarried = {{33, 5, 7}},
         .emptyPreset = {{49, 0xFF}, {50, 0x03}, {53, 255}},
         .fixed = {{53}}},
        {.label = "262",
         .model = 262,
         .table = &kOskaranPresetKeys,
         .read = readOskaranPresetXml,
         .write = writeOskaranPresetXml,
         .blockSize = 61,
         .written = 76,
         .firstElements = {"engine_a", "time_a", "mix_a", "pre_delay_a"},
         .uncarried = {{12, 7, 7}, {34, 7, 7}, {47, 7, 7}, {48, 7, 7}, {21, 3, 7}, {43, 3, 7}, {58, 2, 7}},
         .emptyPreset = {{59, 255}},
         .fixed = {}},
        {.label = "263",
         .model = 263,
         .table = &kDravmorPresetKeys,
         .read = readDravmorPresetXml,
         .write = writeDravmorPresetXml,
         .blockSize = 57,
         .written = 46,
         .firstElements = {"engine_a", "delay_a", "mix_a", "feedback_a"},
         .uncarried = {{10, 0, 7, 13}, {28, 0, 7, 31}, {37, 0, 7, 44}, {55, 5, 7}},
         .emptyPreset = {{36, 255}, {56, 255}},
         .fixed = {}},
        {.label = "270",
         .model = 270,
         .table = &kZorbPresetKeys,
         .read = readZorbPresetXml,
         .write = writeZorbPresetXml,
         .blockSize = 120,
         .written = 110,
         .firstElements = {"level_left_1", "level_left_2", "level_left_3", "level_left_4", "level_left_5",
                           "level_left_6", "level_left_7", "level_left_8", "level_left_9", "level_left_10", "q_left_1"},
         .uncarried = {{119}, {82, 7, 7}, {92, 3, 7}, {94, 6, 7}},
         .emptyPreset = {},
         .fixed = {}},
        // The Vandrimel line: one byte per key, no defaults; the 25-byte blocks end in two bytes
        // without a key.
        {.label = "220",
         .model = 220,
         .table = &kVandrimel220PresetKeys,
         .read = readKeys<kVandrimel220PresetKeys>,
         .write = writeKeys<kVandrimel220PresetKeys>,
         .blockSize = 21,
         .written = 21,
         .firstElements = {"sustain", "drive", "output", "treble", "mid", "bass", "effect", "gate_level", "option"},
         .uncarried = {},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "221",
         .model = 221,
         .table = &kVandrimel221PresetKeys,
         .read = readKeys<kVandrimel221PresetKeys>,
         .write = writeKeys<kVandrimel221PresetKeys>,
         .blockSize = 21,
         .written = 21,
         .firstElements = {"mix", "drive", "output", "treble", "mid", "bass", "effect", "gate_level", "option"},
         .uncarried = {},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "223",
         .model = 223,
         .table = &kVandrimel223PresetKeys,
         .read = readKeys<kVandrimel223PresetKeys>,
         .write = writeKeys<kVandrimel223PresetKeys>,
         .blockSize = 25,
         .written = 23,
         .firstElements = {"depth", "speed", "frequency", "resonance", "mod_source", "mix", "volume", "drive",
                           "drive_type", "effect", "option"},
         .uncarried = {{23, 0, 7, 24}},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "224",
         .model = 224,
         .table = &kVandrimel224PresetKeys,
         .read = readKeys<kVandrimel224PresetKeys>,
         .write = writeKeys<kVandrimel224PresetKeys>,
         .blockSize = 25,
         .written = 23,
         .firstElements = {"depth", "speed", "frequency", "resonance", "mod_source", "mix", "volume", "drive", "tone",
                           "effect", "option"},
         .uncarried = {{23, 0, 7, 24}},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "225",
         .model = 225,
         .table = &kVandrimel225PresetKeys,
         .read = readKeys<kVandrimel225PresetKeys>,
         .write = writeKeys<kVandrimel225PresetKeys>,
         .blockSize = 23,
         .written = 23,
         .firstElements = {"time", "treble", "mix", "pre_delay", "output", "diffusion", "bass", "mod_depth", "mod_rate",
                           "effect", "option"},
         .uncarried = {},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "226",
         .model = 226,
         .table = &kVandrimel226PresetKeys,
         .read = readKeys<kVandrimel226PresetKeys>,
         .write = writeKeys<kVandrimel226PresetKeys>,
         .blockSize = 25,
         .written = 23,
         .firstElements = {"depth", "speed", "frequency", "feedback", "mod_source", "volume", "lo_retain", "tremolo",
                           "mix", "effect", "option"},
         .uncarried = {{23, 0, 7, 24}},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "227",
         .model = 227,
         .table = &kVandrimel227PresetKeys,
         .read = readKeys<kVandrimel227PresetKeys>,
         .write = writeKeys<kVandrimel227PresetKeys>,
         .blockSize = 21,
         .written = 21,
         .firstElements = {"effect", "drive", "voice", "output", "treble", "mid", "bass", "gate_level", "option"},
         .uncarried = {},
         .emptyPreset = {},
         .fixed = {}},
        {.label = "228",
         .model = 228,
         .table = &kVandrimel228PresetKeys,
         .read = readKeys<kVandrimel228PresetKeys>,
         .write = writeKeys<kVandrimel228PresetKeys>,
         .blockSize = 21,
         .written = 21,
         .firstElements = {"effect", "drive", "mix", "output", "treble", "mid", "bass", "gate_level", "option"},
         .uncarried = {},
         .emptyPreset = {},
         .fixed = {}},
    };
    return cases;
}

Elements written(const ModelCase& m, const TableBlock& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc);
    m.write(doc.xml(), preset, std::span<const std::uint8_t>(block).first(m.blockSize));
    return keyElements(preset);
}

TableBlock readInto(const ModelCase& m, const Elements& elements, TableBlock block) {
    XmlTextDocument doc;
    m.read(makePreset(doc, elements), std::span(block).first(m.blockSize));
    return block;
}

TableBlock randomBlock(unsigned seed) {
    std::mt19937 rng(seed);
    TableBlock block{};
    for (auto& b : block) b = static_cast<std::uint8_t>(rng());
    return block;
}

TEST(PresetKeyTablesTest, WriterAppendsTheModelsKeysInTableOrder) {
    for (const ModelCase& m : modelCases()) {
        SCOPED_TRACE(m.label);
        EXPECT_EQ(m.table->blockSize, m.blockSize);
        if (m.model != 0) {
            EXPECT_EQ(presetKeyTableForModel(m.model), m.table);
        }
        EXPECT_EQ(writtenKeyCount(*m.table), m.written);

        XmlTextDocument doc;
        rapidxml::xml_node<>* preset = makePreset(doc);
        TableBlock block{};
        m.write(doc.xml(), preset, std::span<const std::uint8_t>(block).first(m.blockSize));
        ASSERT_STREQ(preset->first_node()->name(), "info") << "existing children stay first";
        const Elements elements = keyElements(preset);
        ASSERT_EQ(elements.size(), m.written);
        for (std::size_t i = 0; i < m.firstElements.size(); ++i) EXPECT_EQ(elements[i].first, m.firstElements[i]);
    }
}

// Each bit of a block is carried by at most one key, and exactly the bits the format leaves out are
// carried by none.
TEST(PresetKeyTablesTest, KeysCoverEveryBitButTheUncarriedOnesOnce) {
    for (const ModelCase& m : modelCases()) {
        SCOPED_TRACE(m.label);
        std::vector<std::uint8_t> covered(m.blockSize, 0);
        for (const PresetKey& key : m.table->keys) {
            for (int i = 0; i < key.count; ++i) {
                TableBlock probe{};
                storePresetField(key, i, -1, probe);
                for (std::size_t b = 0; b < m.blockSize; ++b) {
                    EXPECT_EQ(covered[b] & probe[b], 0) << key.name << " index " << i << " overlaps at byte " << b;
                    covered[b] |= probe[b];
                }
            }
        }
        const std::vector<std::uint8_t> uncarried = maskOf(m.uncarried, m.blockSize);
        for (std::size_t b = 0; b < m.blockSize; ++b)
            EXPECT_EQ(covered[b], static_cast<std::uint8_t>(~uncarried[b])) << "byte " << b;
    }
}

TEST(PresetKeyTablesTest, EmptyPresetReadsAsTheDefaultsAndKeepsUncarriedBits) {
    for (const ModelCase& m : modelCases()) {
        SCOPED_TRACE(m.label);
        TableBlock expected{};
        for (const ByteValue& v : m.emptyPreset) expected[v.byte] = v.value;
        if (m.readRule != nullptr) m.readRule(expected);
        EXPECT_EQ(readInto(m, {}, TableBlock{}), expected);

        const TableBlock caller = randomBlock(7);
        const std::vector<std::uint8_t> uncarried = maskOf(m.uncarried, m.blockSize);
        const TableBlock result = readInto(m, {}, caller);
        for (std::size_t b = 0; b < m.blockSize; ++b)
            EXPECT_EQ(result[b], (expected[b] & ~uncarried[b]) | (caller[b] & uncarried[b])) << "byte " << b;
        for (std::size_t b = m.blockSize; b < caller.size(); ++b)
            EXPECT_EQ(result[b], caller[b]) << "byte " << b << " lies beyond the model's block";
    }
}

TEST(PresetKeyTablesTest, BlockSurvivesWritingAndReading) {
    for (const ModelCase& m : modelCases()) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << m.label << " seed " << seed);
            const TableBlock source = randomBlock(seed);
            const std::vector<std::uint8_t> uncarried = maskOf(m.uncarried, m.blockSize);
            const std::vector<std::uint8_t> fixed = maskOf(m.fixed, m.blockSize);
            TableBlock fixedValues{};
            for (const ByteValue& v : m.emptyPreset) fixedValues[v.byte] = v.value;

            const Elements elements = written(m, source);
            const TableBlock caller = randomBlock(seed + 1000);
            for (const TableBlock& target : {TableBlock{}, caller}) {
                TableBlock expected = target;
                for (std::size_t b = 0; b < m.blockSize; ++b) {
                    const std::uint8_t carried = static_cast<std::uint8_t>(~uncarried[b] & ~fixed[b]);
                    expected[b] = (source[b] & carried) | (fixedValues[b] & fixed[b]) | (target[b] & uncarried[b]);
                }
                if (m.readRule != nullptr) m.readRule(expected);
                ASSERT_EQ(readInto(m, elements, target), expected);
            }
        }
    }
}

TEST(PresetKeyTablesTest, ABlockTooSmallForTheModelIsLeftAlone) {
    for (const ModelCase& m : modelCases()) {
        SCOPED_TRACE(m.label);
        std::vector<std::uint8_t> small(m.blockSize - 1, 0xAB);
        XmlTextDocument doc;
        rapidxml::xml_node<>* preset = makePreset(doc, {{m.firstElements[0], "1"}});
        m.read(preset, small);
        EXPECT_EQ(small, std::vector<std::uint8_t>(m.blockSize - 1, 0xAB));
        m.write(doc.xml(), preset, small);
        EXPECT_EQ(keyElements(preset).size(), 1u);
    }
    XmlTextDocument doc;
    TableBlock block{};
    EXPECT_FALSE(writePresetKeys(kModulationPresetKeys, doc.xml(), nullptr, block));
    EXPECT_TRUE(readPresetKeys(kModulationPresetKeys, nullptr, block)) << "no element reads as the defaults";
    EXPECT_EQ(block[38], 0xFF);
}

}  // namespace
}  // namespace orvel
