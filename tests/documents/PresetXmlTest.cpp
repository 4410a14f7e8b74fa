#include "documents/PresetXml.h"

#include "formats/XmlTextDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace orvel {
namespace {

struct ReadIntCase {
    const char* text;  // null: the element is missing
    std::int32_t expected;
    const char* why;
};

TEST(ReadXmlIntTest, ParsesWholeDecimalNumbersOnly) {
    constexpr std::int32_t kDefault = 77;
    const ReadIntCase cases[] = {
        {"42", 42, "plain number"},
        {"-3", -3, "negative"},
        {"+5", 5, "explicit plus"},
        {" \t\n7", 7, "leading white space is accepted"},
        {"0", 0, "zero is a number, not a missing value"},
        {"1.17", kDefault, "a fraction is not a whole number"},
        {"12abc", kDefault, "letters after the digits"},
        {"7 ", kDefault, "nothing may follow the digits, not even a blank"},
        {"", kDefault, "empty text"},
        {"-", kDefault, "a sign without digits"},
        {"+-5", kDefault, "two signs"},
        {"- 5", kDefault, "a blank after the sign"},
        {"0x10", kDefault, "base 10 only"},
        {"99999999999999999999", kDefault, "too large for a long"},
        {"-99999999999999999999", kDefault, "too small for a long"},
        {"9223372036854775807", -1, "the largest long keeps its low 32 bits"},
        {"4294967295", -1, "a 32-bit value written unsigned reads back into the same bits"},
        {"4294967296", 0, "bits above 32 are dropped"},
        {"2147483648", INT32_MIN, "one past the largest int"},
        {"\xEF\xBC\x95", kDefault, "a non-ASCII digit"},
        {nullptr, kDefault, "missing element"},
    };
    for (const ReadIntCase& c : cases) {
        XmlTextDocument doc;
        const rapidxml::xml_node<>* element =
            c.text != nullptr ? appendXmlText(doc.xml(), &doc.xml(), "v", wxString::FromUTF8(c.text)) : nullptr;
        EXPECT_EQ(readXmlInt(element, kDefault), c.expected)
            << c.why << ": \"" << (c.text ? c.text : "(missing)") << '"';
    }
}

TEST(ReadXmlIntTest, ReadsEntitiesAndStopsAtChildElements) {
    XmlTextDocument doc;
    ASSERT_EQ(doc.parse("<r><a>&#52;2</a><b>1<x/>2</b><c><![CDATA[5]]></c><d/></r>"), XmlReadStatus::ok);
    const rapidxml::xml_node<>* root = doc.xml().first_node();
    EXPECT_EQ(readXmlInt(firstXmlChild(root, "a"), -1), 42) << "character references are expanded";
    EXPECT_EQ(readXmlInt(firstXmlChild(root, "b"), -1), 1) << "an element's text is its first text only";
    EXPECT_EQ(readXmlInt(firstXmlChild(root, "c"), -1), -1) << "CDATA is not the element's text";
    EXPECT_EQ(readXmlInt(firstXmlChild(root, "d"), -1), -1) << "an element without text";
}

TEST(AppendXmlTest, WritesDecimalTextsAsLastChild) {
    XmlTextDocument doc;
    rapidxml::xml_node<>* parent = appendXmlText(doc.xml(), &doc.xml(), "p", "");
    appendXmlUint(doc.xml(), parent, "u", 255);
    appendXmlUint(doc.xml(), parent, "big", 4294967295u);
    appendXmlInt(doc.xml(), parent, "i", -1);
    appendXmlInt(doc.xml(), parent, "min", INT32_MIN);
    EXPECT_EQ(appendXmlUint(doc.xml(), nullptr, "lost", 1), nullptr) << "no parent, no element";
    EXPECT_EQ(doc.print(),
              "<p>\n\t<u>255</u>\n\t<big>4294967295</big>\n\t<i>-1</i>\n\t<min>-2147483648</min>\n</p>\n\n");
}

TEST(AppendXmlTest, CopiesNamesAndTextsIntoTheDocument) {
    XmlTextDocument doc;
    {
        std::string name = "scene_name";
        wxString text = wxString::FromUTF8("Caf\xC3\xA9 \xE2\x99\xAA");
        appendXmlText(doc.xml(), &doc.xml(), name, text);
        name.assign(name.size(), 'x');
        text = "overwritten";
    }
    const rapidxml::xml_node<>* element = firstXmlChild(&doc.xml(), "scene_name");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(std::string(element->value(), element->value_size()), "Caf\xC3\xA9 \xE2\x99\xAA") << "texts are UTF-8";
}

TEST(FirstXmlChildTest, FindsTheFirstExactMatchAmongDirectChildren) {
    XmlTextDocument doc;
    ASSERT_EQ(doc.parse("<r><info><mix>9</mix></info><Mix>1</Mix><mix>2</mix><mix>3</mix></r>"), XmlReadStatus::ok);
    const rapidxml::xml_node<>* root = doc.xml().first_node();
    EXPECT_EQ(readXmlInt(firstXmlChild(root, "mix"), 0), 2) << "case-sensitive, direct children, first counts";
    EXPECT_EQ(firstXmlChild(root, "absent"), nullptr);
    EXPECT_EQ(firstXmlChild(static_cast<const rapidxml::xml_node<>*>(nullptr), "mix"), nullptr);
}

}  // namespace
}  // namespace orvel
