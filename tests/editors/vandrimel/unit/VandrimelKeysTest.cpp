// The Vandrimel-line key tables and block rules, written by hand from the
// pedals' file format.

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"
#include "documents/PresetXml.h"
#include "editors/vandrimel/VandrimelDescriptor.h"
#include "formats/XmlTextDocument.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvel::vandrimel {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Elements = std::vector<std::pair<std::string, std::string>>;
using Keys = std::vector<std::pair<std::string, int>>;  // name, byte

// The thirteen keys sit in consecutive bytes, so an entry's index here is its distance from a
// model's tailOffset: tm_x_cal_lo is index 8 and current_preset is index 12. Inserting or swapping
// a name shifts the byte expected for everything after it, in all tables at once.
const std::vector<std::string> kTail = {
    "option",       "ext_control_mode", "source",      "assign_min",  "assign_max",  "tm_axis",       "tm_gain",
    "tm_smoothing", "tm_x_cal_lo",      "tm_x_cal_hi", "tm_y_cal_lo", "tm_y_cal_hi", "current_preset"};

// One model's expected layout. The block splits into own keys, then the tail, then two unkeyed
// bytes where reserved is set: 8 + 13 = 21, 10 + 13 = 23, or 10 + 13 + 2 = 25 bytes.
struct TableCase {
    int model;
    const PresetKeyTable* table;
    std::size_t blockSize;
    // Byte of the first tail key. It equals the number of own keys, because those fill bytes 0 to
    // tailOffset - 1 without gaps.
    int tailOffset;
    // File order is not byte order: model 223 writes speed (byte 2) before frequency (byte 1), so
    // the pairs must not be sorted by byte.
    Keys own;                 // the model's own keys in file order
    const char* wrappingKey;  // the key whose "300" the pedal's table names
    // Has to repeat the byte given for wrappingKey in own; nothing derives one from the other.
    int wrappingByte;
    bool reserved;  // bytes 23 and 24 carry no key
};

// Built on the first call and shared by reference afterwards, so the tests can loop over it
// without copying.
const std::vector<TableCase>& tables() {
    static const std::vector<TableCase> all = {
        {.model = 220,
         .table = &kVandrimel220PresetKeys,
         .blockSize = 21,
         .tailOffset = 8,
         .own = {{"sustain", 0},
                 {"drive", 1},
                 {"output", 2},
                 {"treble", 3},
                 {"mid", 4},
                 {"bass", 5},
                 {"effect", 6},
                 {"gate_level", 7}},
         .wrappingKey = "sustain",
         .wrappingByte = 0,
         .reserved = false},
        {.model = 221,
         .table = &kVandrimel221PresetKeys,
         .blockSize = 21,
         .tailOffset = 8,
         .own = {{"mix", 0},
                 {"drive", 1},
                 {"output", 2},
                 {"treble", 3},
                 {"mid", 4},
                 {"bass", 5},
                 {"effect", 6},
                 {"gate_level", 7}},
         .wrappingKey = "drive",
         .wrappingByte = 1,
         .reserved = false},
        {.model = 223,
         .table = &kVandrimel223PresetKeys,
         .blockSize = 25,
         .tailOffset = 10,
         .own = {{"depth", 0},
                 {"speed", 2},
                 {"frequency", 1},
                 {"resonance", 4},
                 {"mod_source", 3},
                 {"mix", 7},
                 {"volume", 8},
                 {"drive", 5},
                 {"drive_type", 6},
                 {"effect", 9}},
         .wrappingKey = "frequency",
         .wrappingByte = 1,
         .reserved = true},
        {.model = 224,
         .table = &kVandrimel224PresetKeys,
         .blockSize = 25,
         .tailOffset = 10,
         .own = {{"depth", 0},
                 {"speed", 2},
                 {"frequency", 1},
                 {"resonance", 4},
                 {"mod_source", 3},
                 {"mix", 7},
                 {"volume", 8},
                 {"drive", 5},
                 {"tone", 6},
                 {"effect", 9}},
         .wrappingKey = "frequency",
         .wrappingByte = 1,
         .reserved = true},
        {.model = 225,
         .table = &kVandrimel225PresetKeys,
         .blockSize = 23,
         .tailOffset = 10,
         .own = {{"time", 0},
                 {"treble", 1},
                 {"mix", 2},
                 {"pre_delay", 3},
                 {"output", 4},
                 {"diffusion", 5},
                 {"bass", 7},
                 {"mod_depth", 8},
                 {"mod_rate", 6},
                 {"effect", 9}},
         .wrappingKey = "time",
         .wrappingByte = 0,
         .reserved = false},
        {.model = 226,
         .table = &kVandrimel226PresetKeys,
         .blockSize = 25,
         .tailOffset = 10,
         .own = {{"depth", 0},
                 {"speed", 2},
                 {"frequency", 1},
                 {"feedback", 4},
                 {"mod_source", 3},
                 {"volume", 8},
                 {"lo_retain", 5},
                 {"tremolo", 6},
                 {"mix", 7},
                 {"effect", 9}},
         .wrappingKey = "depth",
         .wrappingByte = 0,
         .reserved = true},
        {.model = 227,
         .table = &kVandrimel227PresetKeys,
         .blockSize = 21,
         .tailOffset = 8,
         .own = {{"effect", 6},
                 {"drive", 0},
                 {"voice", 1},
                 {"output", 2},
                 {"treble", 3},
                 {"mid", 4},
                 {"bass", 5},
                 {"gate_level", 7}},
         .wrappingKey = "drive",
         .wrappingByte = 0,
         .reserved = false},
        {.model = 228,
         .table = &kVandrimel228PresetKeys,
         .blockSize = 21,
         .tailOffset = 8,
         .own = {{"effect", 6},
                 {"drive", 0},
                 {"mix", 1},
                 {"output", 2},
                 {"treble", 3},
                 {"mid", 4},
                 {"bass", 5},
                 {"gate_level", 7}},
         .wrappingKey = "drive",
         .wrappingByte = 0,
         .reserved = false},
    };
    return all;
}

// Every key of the table in file order, the tail's after the model's own.
Keys fileOrder(const TableCase& c) {
    Keys keys = c.own;
    // With tailOffset 8, current_preset lands on 8 + 12 = 20, the last byte of a 21-byte block.
    // With tailOffset 10 it lands on 22, which leaves bytes 23 and 24 of a 25-byte block without a
    // key.
    for (std::size_t i = 0; i < kTail.size(); ++i) keys.emplace_back(kTail[i], c.tailOffset + static_cast<int>(i));
    return keys;
}

// Builds the preset element that both the writing and the reading helper work on. The returned
// node lives in the tree of doc, so doc must outlive every use of it.
rapidxml::xml_node<>* makePreset(XmlTextDocument& doc, const Elements& elements) {
    rapidxml::xml_node<>* preset = appendXmlText(doc.xml(), &doc.xml(), "orvel_preset", "");
    // A child that is no key is present in each preset, so the reader has to pass over it and the
    // writer has to leave its own elements beside it.
    appendXmlText(doc.xml(), preset, "info", "");
    for (const auto& [name, text] : elements) appendXmlText(doc.xml(), preset, name, wxString::FromUTF8(text));
    return preset;
}

// Runs the writer on a fresh preset and returns name and text pairs in document order, so
// comparing the result also checks the order of the elements.
Elements written(const PresetKeyTable& table, const Bytes& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc, {});
    // A non-fatal check is needed in a helper that returns a value, since gtest's ASSERT macros
    // only compile in functions returning void.
    EXPECT_TRUE(writePresetKeys(table, doc.xml(), preset, block));
    Elements out;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        // The strings are built with explicit sizes because rapidxml does not promise
        // zero-terminated names and values. They are copies, so they stay valid after doc is
        // destroyed on return.
        std::string name(child->name(), child->name_size());
        if (name != "info") out.emplace_back(std::move(name), std::string(child->value(), child->value_size()));
    }
    return out;
}

// The block comes in by value: the reader changes this copy, and the caller's bytes remain as the
// starting state to compare with.
Bytes read(const PresetKeyTable& table, const Elements& elements, Bytes block) {
    XmlTextDocument doc;
    // Success is expected for each input the tests pass, including files with missing keys,
    // unknown keys or text that is no number.
    EXPECT_TRUE(readPresetKeys(table, makePreset(doc, elements), block));
    return block;
}

// Gives the first element of that name. The fallback text makes an absent key show up as such in a
// failed comparison, distinct from an element that is present but empty.
std::string textOf(const Elements& file, const std::string& name) {
    for (const auto& [n, v] : file)
        if (n == name) return v;
    return "(missing)";
}

TEST(VandrimelKeys, TablesHoldTheFileOrder) {
    for (const TableCase& c : tables()) {
        SCOPED_TRACE(c.model);
        // Compares addresses, so the lookup must return the very table object listed for the
        // model, not one with equal contents.
        EXPECT_EQ(presetKeyTableForModel(c.model), c.table);
        EXPECT_EQ(c.table->blockSize, c.blockSize);
        const Keys expected = fileOrder(c);
        // Guards the hand-written lists themselves. Blocks of 23 and 25 bytes both have 23 keys,
        // since the two extra bytes have none.
        EXPECT_EQ(expected.size(), c.blockSize == 21 ? 21u : 23u);
        // Fatal because the loop below indexes both lists by the same i; a shorter table would be
        // read past its end. A mismatch ends the whole test, leaving later models unchecked.
        ASSERT_EQ(c.table->keys.size(), expected.size());
        EXPECT_EQ(writtenKeyCount(*c.table), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(c.table->keys[i].name, expected[i].first) << "key " << i;
            EXPECT_EQ(c.table->keys[i].offset, expected[i].second) << expected[i].first;
            EXPECT_EQ(c.table->keys[i].encoding, FieldEncoding::byte) << expected[i].first;
        }
    }
}

// Every byte distinct, so a key reading the wrong byte shows; 255 and 128
// show a signed writer; the reserved bytes hold values of their own that no
// element may carry.
TEST(VandrimelKeys, WriterPutsEveryKeyedByteUnsignedInFileOrder) {
    for (const TableCase& c : tables()) {
        SCOPED_TRACE(c.model);
        Bytes block(c.blockSize);
        // Gives 30 to 54 at most, which stays clear of the special values 255, 128, 201 and 202
        // set below.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(30 + i);
        block[2] = 255;
        // This is the byte of assign_max, so the tail is tested for sign as well as the model's
        // own keys; read as signed, 128 would come out as -128.
        block[c.tailOffset + 4] = 128;
        if (c.reserved) {
            block[23] = 201;
            block[24] = 202;
        }
        Elements expected;
        // std::to_string receives the byte promoted to int, so 255 becomes "255" and not a
        // character.
        for (const auto& [name, byte] : fileOrder(c)) expected.emplace_back(name, std::to_string(block[byte]));
        const Elements file = written(*c.table, block);
        EXPECT_EQ(file, expected);
        for (const auto& [name, text] : file) {
            EXPECT_NE(text, "201") << name << " carries byte 23";
            EXPECT_NE(text, "202") << name << " carries byte 24";
        }
    }
}

TEST(VandrimelKeys, ReaderKeepsLowBitsReadsZeroForMissingOrWordsAndLeavesReservedBytes) {
    for (const TableCase& c : tables()) {
        SCOPED_TRACE(c.model);
        const int tail = c.tailOffset;
        struct Case {
            const char* what;
            Elements elements;
            std::vector<std::pair<int, std::uint8_t>> nonZero;  // byte, value; all other keyed bytes 0
        };
        // Built anew for each model because the keys and bytes depend on c. The low bits follow
        // from the remainder by 256: 300 - 256 = 44, 513 - 512 = 1, 256 gives 0 and -1 gives 255.
        const Case cases[] = {
            {"300 keeps its low 8 bits",
             {{c.wrappingKey, "300"}, {"effect", "11"}, {"tm_x_cal_lo", "255"}, {"tm_x_cal_hi", "3"}},
             {{c.wrappingByte, 44}, {c.blockSize == 21 ? 6 : 9, 11}, {tail + 8, 255}, {tail + 9, 3}}},
            // No tail default (255, 127, 512) stands in for a missing tail key.
            {"no tail keys at all",
             {{c.own.front().first, "1"}, {c.own.back().first, "2"}},
             {{c.own.front().second, 1}, {c.own.back().second, 2}}},
            {"words and empty text read 0",
             {{c.own.front().first, "loud"}, {"assign_max", ""}, {"tm_gain", "x12"}, {"current_preset", "1"}},
             {{tail + 12, 1}}},
            {"negative and large numbers keep their low 8 bits",
             {{"source", "-1"}, {"assign_min", "256"}, {"tm_axis", "513"}},
             {{tail + 2, 255}, {tail + 3, 0}, {tail + 5, 1}}},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(k.what);
            // A non-zero fill tells a keyed byte that was set to 0 from one that was never
            // touched.
            Bytes before(c.blockSize, 0xAA);  // whatever the block held before the load
            Bytes expected(c.blockSize, 0);
            // Only the bytes without a key may still show the fill after the read.
            if (c.reserved) expected[23] = expected[24] = 0xAA;
            for (const auto& [byte, value] : k.nonZero) expected[byte] = value;
            EXPECT_EQ(read(*c.table, k.elements, before), expected);
        }
    }
}

// A trip through a file gives back every keyed byte; bytes 23 and 24 of a
// 25-byte block keep what the block they are read into held.
TEST(VandrimelKeys, BlockSurvivesAFileButTheReservedBytesStayTheReaders) {
    for (const TableCase& c : tables()) {
        SCOPED_TRACE(c.model);
        Bytes source(c.blockSize);
        // Runs from 251 down to 83 at index 24, so the values are distinct and never wrap below
        // zero.
        for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(251 - 7 * i);
        const Elements file = written(*c.table, source);

        // Two different fills show that the reserved bytes follow the receiving block. Neither
        // equals the source's bytes 23 and 24, which are 90 and 83, so a value carried over by the
        // file would fail.
        for (const std::uint8_t held : {std::uint8_t{0x00}, std::uint8_t{0x11}}) {
            Bytes expected = source;
            if (c.reserved) expected[23] = expected[24] = held;
            EXPECT_EQ(read(*c.table, file, Bytes(c.blockSize, held)), expected) << "block held " << int(held);
        }
    }
}

// A key belongs to its model: the same file loads into different bytes, or
// none, depending on the table it is read through.
TEST(VandrimelKeys, KeysAreTheModels) {
    // Mixes keys of several models, and each value is distinct and non-zero, so a hit on the wrong
    // key or no hit at all differs from the expected byte.
    const Elements file = {{"sustain", "40"}, {"mix", "90"},      {"voice", "50"},     {"drive_type", "5"},
                           {"tone", "6"},     {"feedback", "70"}, {"lo_retain", "80"}, {"pre_delay", "33"}};
    struct Case {
        const PresetKeyTable* table;
        int byte;
        std::uint8_t value;
    };
    // The key mix shows the point best: its 90 lands in byte 0, 1, 2 or 7 depending on the table.
    const Case cases[] = {
        {&kVandrimel220PresetKeys, 0, 40}, {&kVandrimel221PresetKeys, 0, 90}, {&kVandrimel227PresetKeys, 1, 50},
        {&kVandrimel228PresetKeys, 1, 90}, {&kVandrimel223PresetKeys, 6, 5},  {&kVandrimel224PresetKeys, 6, 6},
        {&kVandrimel223PresetKeys, 7, 90}, {&kVandrimel225PresetKeys, 2, 90}, {&kVandrimel225PresetKeys, 3, 33},
        {&kVandrimel226PresetKeys, 4, 70}, {&kVandrimel226PresetKeys, 5, 80}, {&kVandrimel226PresetKeys, 7, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(*c.table, file, Bytes(c.table->blockSize, 0))[c.byte], c.value)
            << c.table->name << " byte " << c.byte;
    }
}

TEST(VandrimelKeys, CalibrationRoundTripsThroughTheFile) {
    for (const VandrimelDescriptor* d : allDescriptors()) {
        SCOPED_TRACE(d->model);
        Bytes block(d->blockSize);
        applyDefaults(*d, block);
        // 1023 is 3 * 256 + 255, so it needs both calibration bytes: 255 in the low one and 3 in
        // the high one. The y value is left at its default of 512, which splits into 0 and 2.
        setCalibration(*d, block, Tail::xCalLow, 1023);
        const Elements file = written(*d->keys, block);
        EXPECT_EQ(textOf(file, "tm_x_cal_lo"), "255");
        EXPECT_EQ(textOf(file, "tm_x_cal_hi"), "3");
        EXPECT_EQ(textOf(file, "tm_y_cal_lo"), "0");
        EXPECT_EQ(textOf(file, "tm_y_cal_hi"), "2");

        const Bytes back = read(*d->keys, file, Bytes(d->blockSize, 0));
        // Compares whole blocks, so a byte without a key must be 0 in the source too, because the
        // reader starts from a zeroed block and leaves such bytes alone.
        EXPECT_EQ(back, block);
        EXPECT_EQ(calibration(*d, back, Tail::xCalLow), 1023);
        EXPECT_EQ(calibration(*d, back, Tail::yCalLow), 512);
    }
}

}  // namespace
}  // namespace orvel::vandrimel
