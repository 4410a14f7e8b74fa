#include "formats/XmlTextDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace orvel {
namespace {

std::string nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += "<a>";
    for (int i = 0; i < levels; ++i) text += "</a>";
    return text;
}

struct ScanCase {
    std::string text;
    int depth;
    bool malformed;
    const char* why;
};

// The scan must count every level the parser will open. Text that looks like a closing tag but
// is skipped by the parser must not lower the count.
TEST(XmlNestingScanTest, CountsTheLevelsTheParserOpens) {
    const ScanCase cases[] = {
        {"<a/>", 1, false, "an empty element"},
        {"<a><b><c/></b></a>", 3, false, "nested"},
        {"<a></a><b><c></c></b>", 2, false, "siblings at the top"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a>x &lt; y</a>", 1, false, "BOM, declaration, entity"},
        {"<a><!-- </a></a> --><b><c/></b></a>", 3, false, "closing tags inside a comment"},
        {"<a><![CDATA[</a></a>]]><b><c/></b></a>", 3, false, "closing tags inside CDATA"},
        {"<a x='</a>' y = \"/>\"><b><c/></b></a>", 3, false, "closing tags inside attribute values"},
        {"<?pi </a> ?><a><b/></a>", 2, false, "a processing instruction"},
        {"<!DOCTYPE d [<!ELEMENT a ANY> </a>]><a><b/></a>", 2, false, "a document type with brackets"},
        {"<a><!foo </a>><b/></a>", 2, false, "an unknown <! construct ends at its first >"},
        {"<a></b >", 1, false, "closing names are not checked"},
        {"", 0, false, "empty text"},
        {"<a><b>", 2, true, "open elements at the end"},
        {"<a x=1></a>", 0, true, "unquoted attribute"},
        {"<a x></a>", 0, true, "attribute without value"},
        {"<a><!-- never closed", 1, true, "unterminated comment"},
        {"</a>", 0, true, "closing tag at the top"},
        {"text", 0, true, "text outside an element"},
        {"<>", 0, true, "an element without a name"},
        {std::string("<a>\0</a>", 8), 1, true, "the parser stops at a NUL"},
    };
    for (const ScanCase& c : cases) {
        const XmlNestingScan scan = scanXmlNesting(c.text, 100);
        EXPECT_EQ(scan.depth, c.depth) << c.why;
        EXPECT_EQ(scan.malformed, c.malformed) << c.why;
    }
}

TEST(XmlNestingScanTest, StopsOnceTheLimitIsPassed) {
    const XmlNestingScan scan = scanXmlNesting(nested(1000), 10);
    EXPECT_EQ(scan.depth, 11);
}

TEST(XmlTextDocumentTest, ParsesAWellFormedDocument) {
    XmlTextDocument doc;
    ASSERT_EQ(doc.parse("<r><a>1</a></r>"), XmlReadStatus::ok);
    ASSERT_NE(doc.xml().first_node("r"), nullptr);
    EXPECT_EQ(doc.print(), "<r>\n\t<a>1</a>\n</r>\n\n");
}

struct BadInput {
    std::string text;
    XmlReadStatus status;
    const char* why;
};

TEST(XmlTextDocumentTest, UnreadableInputGivesAStatusAndAnEmptyDocument) {
    const BadInput cases[] = {
        {std::string(kMaxXmlTextBytes + 1, ' '), XmlReadStatus::tooLarge, "larger than any preset or scene"},
        {nested(kMaxXmlNesting + 1), XmlReadStatus::tooDeep, "one level too deep"},
        {nested(100000), XmlReadStatus::tooDeep, "deep enough to overflow the parser's stack"},
        {"<a><b></a>", XmlReadStatus::malformed, "element left open"},
        {"<a x=1/>", XmlReadStatus::malformed, "unquoted attribute"},
        {"<a>&#x110000;</a>", XmlReadStatus::malformed, "character reference beyond Unicode"},
        {"\x89PNG\r\n\x1A\n", XmlReadStatus::malformed, "not XML at all"},
    };
    for (const BadInput& c : cases) {
        XmlTextDocument doc;
        ASSERT_EQ(doc.parse("<old/>"), XmlReadStatus::ok);
        EXPECT_EQ(doc.parse(c.text), c.status) << c.why;
        EXPECT_EQ(doc.xml().first_node(), nullptr) << c.why << ": nothing of the old or the bad document is left";
    }
}

TEST(XmlTextDocumentTest, AcceptsTheDeepestAllowedNesting) {
    XmlTextDocument doc;
    EXPECT_EQ(doc.parse(nested(kMaxXmlNesting)), XmlReadStatus::ok);
}

}  // namespace
}  // namespace orvel
