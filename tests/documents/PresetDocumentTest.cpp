/*
 * Checks the path of a preset between XML text, the document tree and a parameter block, in both
 * directions. Writing starts with create, which makes the preset node, after which a model's
 * writer adds its keys and text gives the file content. Reading goes through read, which returns a
 * status, and then productId and preset give access to the tree. readPresetFile adds the file
 * access and a repair of the text in front of that, so a file can be accepted whose raw text read
 * refuses.
 */
#include "documents/PresetDocument.h"

#include "documents/PresetKeyTables.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvel {
namespace {

TEST(PresetDocumentTest, WritesAPresetFileWithoutDeclarationOneElementPerLine) {
    PresetDocument doc;
    rapidxml::xml_node<>* preset = doc.create(243);
    std::array<std::uint8_t, 38> block{};
    // A single nonzero byte at the start makes the first key recognisable: it appears as depth
    // 200, while speed after it stays 0.
    block[0] = 200;
    writeTremoloPresetXml(doc.xml(), preset, block);
    const std::string text = doc.text();
    // Searching backwards from position 0 can match only at the start of the text, so the result
    // is 0 exactly when the text begins with this prefix. A declaration in front would make it
    // fail.
    EXPECT_EQ(text.rfind("<orvel_preset>\n\t<info>\n\t\t<product_id>243</product_id>\n\t</info>\n\t<depth>200</depth>\n"
                         "\t<speed>0</speed>\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(doc.productId(), 243);

    PresetDocument back;
    ASSERT_EQ(back.read(text), PresetReadStatus::ok);
    EXPECT_EQ(back.productId(), 243);
    std::array<std::uint8_t, 38> read{};
    readTremoloPresetXml(back.preset(), read);
    // The range takes two bytes with the low one first: 0xFF + 0x03 * 256 = 1023. The other 36
    // bytes must come back as they were written.
    block[34] = 0xFF;  // a control range of 0 comes back as 1023
    block[35] = 0x03;
    EXPECT_EQ(read, block);
}

// The status and the model number are separate answers. A preset with no number, or with one such
// as "24x", still reads as ok and reports 0, so a caller has to check both. The root element
// decides whether the text is a preset, so one nested inside a scene does not count. A byte order
// mark and a declaration are accepted.
TEST(PresetDocumentTest, ReadsTheModelNumber) {
    const struct {
        const char* text;
        PresetReadStatus status;
        int productId;
    } cases[] = {
        {"<orvel_preset><info><product_id>249</product_id></info></orvel_preset>", PresetReadStatus::ok, 249},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<orvel_preset>\r\n<info>"
         "<name>x</name><product_id>262</product_id></info><mix>1</mix></orvel_preset>\r\n",
         PresetReadStatus::ok, 262},
        {"<orvel_preset><info><product_id>24x</product_id></info></orvel_preset>", PresetReadStatus::ok, 0},
        {"<orvel_preset><mix>1</mix></orvel_preset>", PresetReadStatus::ok, 0},
        {"<vandrimel_scene><orvel_preset/></vandrimel_scene>", PresetReadStatus::notPreset, 0},
        {"", PresetReadStatus::notPreset, 0},
        {"<orvel_preset><info>", PresetReadStatus::unreadable, 0},
        // A lone closing tag closes the preset element early; the file importer repairs such files
        // before they get here.
        {"<orvel_preset></description></orvel_preset>", PresetReadStatus::unreadable, 0},
    };
    for (const auto& c : cases) {
        PresetDocument doc;
        EXPECT_EQ(doc.read(c.text), c.status) << c.text;
        EXPECT_EQ(doc.productId(), c.productId) << c.text;
    }
}

// A number beyond its key's field would be cut to the field's bits and
// reach the pedal as another value: the file is refused whole. The ends of
// each field, -1 for a byte's 255 and a text that is no number still read.
TEST(PresetDocumentTest, ANumberBeyondItsFieldRefusesTheFile) {
    const auto preset = [](int model, const std::string& keys) {
        return "<orvel_preset><info><product_id>" + std::to_string(model) + "</product_id></info>" + keys +
               "</orvel_preset>";
    };
    // Cut to eight bits, a delay of 300 would arrive as 44. The bounds are tried from both sides:
    // 255 reads and 256 does not, and -129 is too low for a byte. The eleven-digit number does not
    // fit a 32-bit int, so it must be refused and not wrap into range. The control range is two
    // bytes wide and ends at 65535.
    const struct {
        int model;
        const char* keys;
        PresetReadStatus status;
    } cases[] = {
        {240, "<delay>300</delay>", PresetReadStatus::outOfRange},
        {240, "<delay>256</delay>", PresetReadStatus::outOfRange},
        {240, "<delay>-129</delay>", PresetReadStatus::outOfRange},
        {240, "<delay>99999999999</delay>", PresetReadStatus::outOfRange},
        {240, "<delay>255</delay><depth>0</depth>", PresetReadStatus::ok},
        {240, "<delay>-1</delay>", PresetReadStatus::ok},
        {240, "<delay>abc</delay>", PresetReadStatus::ok},
        {240, "<control_range>65535</control_range>", PresetReadStatus::ok},
        {240, "<control_range>65536</control_range>", PresetReadStatus::outOfRange},
        // The Skarvo's file carries its full preset: its keys count, not the hub record's.
        {250, "<drive_left>300</drive_left>", PresetReadStatus::outOfRange},
        {250, "<drive_left>254</drive_left><bass_knob>300</bass_knob>", PresetReadStatus::ok},
        // A model without a key table: nothing to hold the numbers against.
        {230, "<anything>300</anything>", PresetReadStatus::ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " for " + std::to_string(c.model));
        PresetDocument doc;
        EXPECT_EQ(doc.read(preset(c.model, c.keys)), c.status);
    }
}

TEST(PresetDocumentTest, OversizedOrDeeplyNestedTextIsUnreadable) {
    PresetDocument doc;
    std::string big = "<orvel_preset>";
    // The blanks alone fill the limit, so the two tags push the text past it although the XML is
    // well formed.
    big.append(kMaxXmlTextBytes, ' ');
    big += "</orvel_preset>";
    EXPECT_EQ(doc.read(big), PresetReadStatus::unreadable);

    std::string deep = "<orvel_preset>";
    // A parser that calls itself once per element could run out of stack at 100,000 levels, so the
    // text has to be turned down without a crash.
    for (int i = 0; i < 100000; ++i) deep += "<x>";
    EXPECT_EQ(doc.read(deep), PresetReadStatus::unreadable);
    // After a refused read the document offers no preset node, so callers must look at the status
    // or test for null.
    EXPECT_EQ(doc.preset(), nullptr);
}

// Files whose empty description was written as a lone closing tag still read; a text that opens
// the element is the parser's to judge, and is never changed.
TEST(PresetDocumentTest, ALoneDescriptionCloseReadsAsAnEmptyDescription) {
    const struct {
        const char* what;
        std::string text;
        std::string repaired;
    } cases[] = {
        {"lone close", "<info></description><name>x</name></info>", "<info><description/><name>x</name></info>"},
        {"two lone closes", "</description>a</description>", "<description/>a<description/>"},
        {"whole element", "<description>Warm</description>", "<description>Warm</description>"},
        {"opened and a stray close", "<description>W</description></description>",
         "<description>W</description></description>"},
        {"no description", "<info><name>x</name></info>", "<info><name>x</name></info>"},
    };
    for (const auto& c : cases) {
        // The repair changes its argument in place, so it works on a copy and the case stays as
        // written.
        std::string text = c.text;
        repairLoneDescriptionClose(text);
        EXPECT_EQ(text, c.repaired) << c.what;
    }

    test::ScopedTempHome home;
    const std::filesystem::path path = home.path() / "lone.pre";
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the file is read.
    std::ofstream(path) << "<orvel_preset><info><product_id>262</product_id></description></info>"
                           "<mix>7</mix></orvel_preset>";
    PresetDocument doc;
    // The raw text has a closing tag that matches no open element, which read refuses by itself.
    // It gets through here because readPresetFile repairs the text before parsing it.
    ASSERT_EQ(readPresetFile(path, doc), PresetReadStatus::ok);
    EXPECT_EQ(doc.productId(), 262);
    const rapidxml::xml_node<>* description = firstXmlChild(firstXmlChild(doc.preset(), "info"), "description");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->value_size(), 0u);
    // The mix element comes after the repaired tag, so finding 7 directly under the preset shows
    // that the elements behind it kept their level.
    EXPECT_EQ(readXmlInt(firstXmlChild(doc.preset(), "mix"), -1), 7);
}

// A missing file and one over the size limit give the same status. A file that parses but has
// another root is told apart as notPreset, even with the preset extension.
TEST(PresetDocumentTest, PresetFilesThatCannotBeReadAreUnreadable) {
    test::ScopedTempHome home;
    PresetDocument doc;
    EXPECT_EQ(readPresetFile(home.path() / "missing.pre", doc), PresetReadStatus::unreadable);

    const std::filesystem::path huge = home.path() / "huge.pre";
    std::ofstream(huge) << "<orvel_preset>" << std::string(kMaxXmlTextBytes, ' ') << "</orvel_preset>";
    EXPECT_EQ(readPresetFile(huge, doc), PresetReadStatus::unreadable);

    const std::filesystem::path scene = home.path() / "scene.pre";
    std::ofstream(scene) << "<vandrimel_scene/>";
    EXPECT_EQ(readPresetFile(scene, doc), PresetReadStatus::notPreset);
}

}  // namespace
}  // namespace orvel
