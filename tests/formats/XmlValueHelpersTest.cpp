// Typed values read back from the XML configuration files, and the DSP word dump.

#include "formats/XmlValueHelpers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

class XmlValueTest : public ::testing::Test {
protected:
    // An element whose text is `text`, as the parser would make it (UTF-8).
    rapidxml::xml_node<char>* node(const std::string& text) {
        return document.allocate_node(rapidxml::node_element, "value", document.allocate_string(text.c_str()), 0,
                                      text.size());
    }

    rapidxml::xml_document<char> document;
};

TEST_F(XmlValueTest, ReadsUnsignedBytesAsTheirLowEightBits) {
    const std::pair<const char*, std::uint8_t> cases[] = {
        {"12", 12}, {"300", 44}, {"-1", 255}, {"abc", 0}, {"", 0}, {"7x", 7},
    };
    for (const auto& [text, expected] : cases) {
        std::uint8_t value = 99;
        readXmlValue(node(text), &value, typeid(std::uint8_t));
        EXPECT_EQ(value, expected) << text;
    }
}

TEST_F(XmlValueTest, ReadsBoolsOnlyFromExactlyTrue) {
    const std::pair<const char*, bool> cases[] = {{"true", true}, {"TRUE", false}, {"1", false}, {"false", false}};
    for (const auto& [text, expected] : cases) {
        bool value = !expected;
        readXmlValue(node(text), value);
        EXPECT_EQ(value, expected) << text;
    }
}

TEST_F(XmlValueTest, ReadsNumbers) {
    double d = 1;
    readXmlValue(node("0.500000"), d);
    EXPECT_DOUBLE_EQ(d, 0.5);
    readXmlValue(node("-12.25"), &d, typeid(double));
    EXPECT_DOUBLE_EQ(d, -12.25);
    readXmlValue(node("half"), d);
    EXPECT_DOUBLE_EQ(d, 0);

    float f = 1;
    readXmlValue(node("2.5"), f);
    EXPECT_FLOAT_EQ(f, 2.5f);
    readXmlValue(node(""), f);
    EXPECT_FLOAT_EQ(f, 0);

    int i = 1;
    readXmlValue(node("-42"), i);
    EXPECT_EQ(i, -42);
    readXmlValue(node("4294967297"), &i, typeid(int));
    EXPECT_EQ(i, 1) << "stored as 32 bits";
    readXmlValue(node("4.5"), i);
    EXPECT_EQ(i, 4) << "an integer's leading digits";
}

// A text that goes on after its number gives the number it begins with; one
// that begins with none, and a number that is not finite or does not fit,
// give 0. The point is the decimal point whatever the locale.
TEST_F(XmlValueTest, ReadsTheNumberATextBeginsWith) {
    const std::pair<const char*, double> reals[] = {
        {"12abc", 12},  {"0.5 dB", 0.5}, {"  -3.25x", -3.25}, {"+7.5", 7.5},   {".25", 0.25},
        {"1e2Hz", 100}, {"0x10", 0},  // decimal only: the 0 before the x
        {"abc", 0},     {"-", 0},        {"--1", 0},          {"+-1", 0},      {"nan", 0},
        {"NaN", 0},     {"inf", 0},      {"-inf", 0},         {"infinity", 0}, {"1e999", 0},
    };
    for (const auto& [text, expected] : reals) {
        double d = 99;
        readXmlValue(node(text), d);
        EXPECT_EQ(d, expected) << text;
        float f = 99;
        readXmlValue(node(text), f);
        EXPECT_EQ(f, static_cast<float>(expected)) << text;
    }

    // A number a double holds but a float cannot reads as 0 into a float.
    for (const char* text : {"1e300", "-1e39x"}) {
        double d = 99;
        readXmlValue(node(text), d);
        EXPECT_NE(d, 0) << text;
        float f = 99;
        readXmlValue(node(text), f);
        EXPECT_EQ(f, 0.0F) << text;
    }

    const std::pair<const char*, int> integers[] = {
        {"12abc", 12}, {"4.9", 4}, {" 7 ", 7},
        {"-3x", -3},   {"x3", 0},  {"nan", 0},
        {"inf", 0},    {"", 0},    {"99999999999999999999", 0},
    };
    for (const auto& [text, expected] : integers) {
        int i = 99;
        readXmlValue(node(text), i);
        EXPECT_EQ(i, expected) << text;
    }
}

TEST_F(XmlValueTest, ReadsThePointUnderADecimalCommaLocale) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    }
    double whole = 0;
    double leading = 0;
    readXmlValue(node("127.500000"), whole);
    readXmlValue(node("2.5abc"), leading);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(whole, 127.5);
    EXPECT_EQ(leading, 2.5);
}

TEST_F(XmlValueTest, MissingNodeReadsAsEmptyText) {
    int i = 5;
    readXmlValue(nullptr, i);
    EXPECT_EQ(i, 0);
}

TEST_F(XmlValueTest, OtherDestinationTypesStayUnchanged) {
    long value = 77;
    readXmlValue(node("12"), &value, typeid(long));
    EXPECT_EQ(value, 77);
}

// The character array is a fixed-size name field: exactly `length` bytes are
// written, never one more, whatever the text's length.
TEST_F(XmlValueTest, CharacterArraysAreCutOrPaddedToTheirLength) {
    struct Case {
        std::string text;
        std::string expected;  // all 8 bytes
    };
    const Case cases[] = {
        {"Hello", "Hello   "},
        {"Hello World", "Hello Wo"},
        {"", "        "},
        {"Caf\xC3\xA9", "Caf\xC3\xA9   "},                        // 4 characters, 5 bytes
        {"Abc\xC3\xA9\xC3\xA9\xC3\xA9", "Abc\xC3\xA9\xC3\xA9 "},  // the third é would be cut in half
    };
    for (const Case& c : cases) {
        char field[10];
        std::memset(field, '#', sizeof field);
        readXmlValue(node(c.text), field, typeid(char), 8);
        EXPECT_EQ(std::string(field, 8), c.expected) << c.text;
        EXPECT_EQ(std::string(field + 8, 2), "##") << "nothing written past the field: " << c.text;
    }

    char exact[4];
    readXmlValue(node("Overdrive"), exact);
    EXPECT_EQ(std::string(exact, 4), "Over") << "the typed form takes the array's size";

    char untouched[2] = {'x', 'y'};
    readXmlValue(node("abc"), untouched, typeid(char), 0);
    readXmlValue(node("abc"), untouched, typeid(char), -3);
    EXPECT_EQ(std::string(untouched, 2), "xy");
}

TEST(HexDumpTest, OneLinePerWholeWordInFourLayouts) {
    const std::vector<std::uint8_t> bytes{0x00, 0x80, 0x00, 0x00, 0x0F, 0x80, 0x00, 0x00, 0xAA, 0xBB};
    EXPECT_EQ(formatHexDump(bytes, 0, 8, false, false),
              "0x00 0x80 0x00 0x00 (1.000000)\r\n0x0F 0x80 0x00 0x00 (-1.000000)\r\n");
    EXPECT_EQ(formatHexDump(bytes, 7, 8, false, true),
              "007: 0x00 0x80 0x00 0x00 (1.000000)\r\n008: 0x0F 0x80 0x00 0x00 (-1.000000)\r\n");
    EXPECT_EQ(formatHexDump(bytes, 0, 4, true, false), "0x00, 0x80, 0x00, 0x00, (1.000000)\r\n");
    EXPECT_EQ(formatHexDump(bytes, 1234, 4, true, true), "1234: 0x00, 0x80, 0x00, 0x00, (1.000000)\r\n");
}

TEST(HexDumpTest, PartialWordsAndShortInputShowNothingExtra) {
    const std::vector<std::uint8_t> six{0x00, 0x80, 0x00, 0x00, 0x01, 0x02};
    EXPECT_EQ(formatHexDump(six, 0, 6, false, false), "0x00 0x80 0x00 0x00 (1.000000)\r\n");
    EXPECT_EQ(formatHexDump(six, 0, 3, false, false), "");
    EXPECT_EQ(formatHexDump(six, 0, -4, false, false), "");
    // A length beyond the bytes given must not read past them.
    EXPECT_EQ(formatHexDump(six, 0, 4096, false, false), "0x00 0x80 0x00 0x00 (1.000000)\r\n");
    EXPECT_EQ(formatHexDump({}, 0, 8, true, true), "");
}

}  // namespace
