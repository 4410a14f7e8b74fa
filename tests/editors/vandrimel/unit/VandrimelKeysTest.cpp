// The Vandrimel-line key tables and block rules, written by hand from the
// pedals' file format.

#include "documents/PresetKeyCodec.h"
#include "documents/PresetKeyTables.h"
#include "documents/PresetXml.h"
#include "editors/vandrimel/VandrimelDescriptor.h"
#include "formats/XmlTextDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvel::vandrimel {
namespace {

using Block = std::array<std::uint8_t, 21>;
using Elements = std::vector<std::pair<std::string, std::string>>;

const std::vector<std::string> kTail = {
    "option",       "ext_control_mode", "source",      "assign_min",  "assign_max",  "tm_axis",       "tm_gain",
    "tm_smoothing", "tm_x_cal_lo",      "tm_x_cal_hi", "tm_y_cal_lo", "tm_y_cal_hi", "current_preset"};

struct TableCase {
    const PresetKeyTable* table;
    const char* second;  // the key of byte 1
};
const TableCase kTables[] = {{&kVandrimel227PresetKeys, "voice"}, {&kVandrimel228PresetKeys, "mix"}};

std::vector<std::string> fileOrder(const char* second) {
    std::vector<std::string> names = {"effect", "drive", second, "output", "treble", "mid", "bass", "gate_level"};
    names.insert(names.end(), kTail.begin(), kTail.end());
    return names;
}

rapidxml::xml_node<>* makePreset(XmlTextDocument& doc, const Elements& elements) {
    rapidxml::xml_node<>* preset = appendXmlText(doc.xml(), &doc.xml(), "orvel_preset", "");
    appendXmlText(doc.xml(), preset, "info", "");
    for (const auto& [name, text] : elements) appendXmlText(doc.xml(), preset, name, wxString::FromUTF8(text));
    return preset;
}

Elements written(const PresetKeyTable& table, const Block& block) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* preset = makePreset(doc, {});
    EXPECT_TRUE(writePresetKeys(table, doc.xml(), preset, block));
    Elements out;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        std::string name(child->name(), child->name_size());
        if (name != "info") out.emplace_back(std::move(name), std::string(child->value(), child->value_size()));
    }
    return out;
}

Block read(const PresetKeyTable& table, const Elements& elements, Block block) {
    XmlTextDocument doc;
    EXPECT_TRUE(readPresetKeys(table, makePreset(doc, elements), block));
    return block;
}

TEST(VandrimelKeys, TablesHoldTheFileOrder) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.second);
        const std::vector<std::string> expected = fileOrder(c.second);
        const std::vector<int> offsets = {6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        ASSERT_EQ(c.table->keys.size(), expected.size());
        EXPECT_EQ(c.table->blockSize, 21u);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(c.table->keys[i].name, expected[i]);
            EXPECT_EQ(c.table->keys[i].offset, offsets[i]) << expected[i];
            EXPECT_EQ(c.table->keys[i].encoding, FieldEncoding::byte);
        }
    }
}

// Every byte distinct, so a key reading the wrong byte shows; 255 and 128
// show a signed writer.
TEST(VandrimelKeys, WriterPutsEveryByteUnsignedInFileOrder) {
    const Block block = {10, 11, 12, 13, 14, 15, 7, 3, 2, 3, 6, 0, 255, 1, 128, 127, 255, 3, 0, 2, 1};
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.second);
        const std::vector<std::string> names = fileOrder(c.second);
        const std::vector<std::string> values = {"7", "10",  "11", "12",  "13",  "14",  "15", "3", "2", "3", "6",
                                                 "0", "255", "1",  "128", "127", "255", "3",  "0", "2", "1"};
        Elements expected;
        for (std::size_t i = 0; i < names.size(); ++i) expected.emplace_back(names[i], values[i]);
        EXPECT_EQ(written(*c.table, block), expected);
        EXPECT_EQ(writtenKeyCount(*c.table), 21u);
    }
}

TEST(VandrimelKeys, ReaderKeepsLowBitsAndReadsZeroForMissingOrWordValues) {
    struct Case {
        const char* what;
        Elements elements;
        Block expected;
    };
    const Case cases[] = {
        {"300 for drive keeps its low 8 bits",
         {{"drive", "300"}, {"effect", "11"}, {"gate_level", "3"}, {"tm_x_cal_lo", "255"}, {"tm_x_cal_hi", "3"}},
         {44, 0, 0, 0, 0, 0, 11, 3, 0, 0, 0, 0, 0, 0, 0, 0, 255, 3, 0, 0, 0}},
        // No tail default (255, 127, 512) stands in for a missing tail key.
        {"no tail keys at all", {{"drive", "1"}, {"bass", "2"}}, {1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0,
                                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"words and empty text read 0",
         {{"drive", "loud"}, {"assign_max", ""}, {"tm_gain", "x12"}, {"current_preset", "1"}},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const TableCase& t : kTables) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t.second) + ": " + c.what);
            Block before{};
            before.fill(0xAA);  // whatever the block held before the load
            EXPECT_EQ(read(*t.table, c.elements, before), c.expected);
        }
    }
}

// The second knob's key belongs to its model: a 228 file's "mix" is not a
// 227's "voice".
TEST(VandrimelKeys, SecondKnobKeyIsTheModels) {
    const Elements file = {{"voice", "40"}, {"mix", "90"}};
    EXPECT_EQ(read(kVandrimel227PresetKeys, file, Block{})[1], 40);
    EXPECT_EQ(read(kVandrimel228PresetKeys, file, Block{})[1], 90);
}

TEST(VandrimelKeys, CalibrationRoundTripsThroughTheFile) {
    for (const VandrimelDescriptor* d : {&kJvtDescriptor, &kJvtBassDescriptor}) {
        SCOPED_TRACE(d->model);
        Block block{};
        applyDefaults(*d, block);
        setCalibration(*d, block, Tail::xCalLow, 1023);
        const Elements file = written(*d->keys, block);
        auto text = [&file](const std::string& name) {
            for (const auto& [n, v] : file)
                if (n == name) return v;
            return std::string("(missing)");
        };
        EXPECT_EQ(text("tm_x_cal_lo"), "255");
        EXPECT_EQ(text("tm_x_cal_hi"), "3");
        EXPECT_EQ(text("tm_y_cal_lo"), "0");
        EXPECT_EQ(text("tm_y_cal_hi"), "2");

        const Block back = read(*d->keys, file, Block{});
        EXPECT_EQ(back, block);
        EXPECT_EQ(calibration(*d, back, Tail::xCalLow), 1023);
        EXPECT_EQ(calibration(*d, back, Tail::yCalLow), 512);
    }
}

}  // namespace
}  // namespace orvel::vandrimel
