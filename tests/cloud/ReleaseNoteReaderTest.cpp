// The release-note reply as the network may bring it: what becomes notes,
// in which order, and what makes the whole answer unusable.

#include "cloud/JsonLimits.h"
#include "cloud/ReleaseNoteReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::cloud::readReleaseNotes;
using WebPresetManager::ReleaseNote;

// One expected note. Keys absent from the reply show up here as their defaults, 0 and empty texts.
struct Expected {
    double version;
    std::string title;
    std::string description;
};

// The reader is lenient about what is absent and strict about what has the wrong type. A missing
// version, title or description takes its default, and so does a whole element that is no object.
// A key that is present with the wrong type, null included, costs the entire answer, even when the
// notes before it were fine.
TEST(ReleaseNoteReader, RepliesAndTheNotesTheyGive) {
    struct Case {
        const char* what;
        std::string body;
        std::optional<std::vector<Expected>> notes;  // none: the reply is unusable
    };
    // In the first row the versions arrive as 0.872, 1.02, 0.95 and must leave as 1.02, 0.95,
    // 0.872. An empty results array is a usable reply with no notes, which is different from no
    // value at all.
    const Case cases[] = {
        {"notes in any order come out highest first",
         R"({"results":[{"version":0.872,"title":"a","description":"x"},{"version":1.02,"title":"b"},)"
         R"({"version":0.95,"title":"c","description":"y"}]})",
         std::vector<Expected>{{1.02, "b", ""}, {0.95, "c", "y"}, {0.872, "a", "x"}}},
        {"an empty results array", R"({"results":[]})", std::vector<Expected>{}},
        {"a note without a version gets 0 and sorts after every positive one",
         R"({"results":[{"title":"none"},{"version":0.001,"title":"tiny"}]})",
         std::vector<Expected>{{0.001, "tiny", ""}, {0.0, "none", ""}}},
        {"missing title and description give empty texts", R"({"results":[{"version":2}]})",
         std::vector<Expected>{{2.0, "", ""}}},
        {"an element that is no object is a note of defaults", R"({"results":[3,"text",null,{"version":1}]})",
         std::vector<Expected>{{1.0, "", ""}, {0.0, "", ""}, {0.0, "", ""}, {0.0, "", ""}}},
        {"other keys are ignored",
         R"({"results":[{"objectId":"a1","version":1.5,"createdAt":"2026-01-01","title":"t","ACL":{}}]})",
         std::vector<Expected>{{1.5, "t", ""}}},
        {"escapes and UTF-8 come through as UTF-8",
         "{\"results\":[{\"version\":1,\"title\":\"\\u00e9t\\u00e9\",\"description\":\"l\xC3\xA4uft\\nweiter\"}]}",
         std::vector<Expected>{{1.0, "\xC3\xA9t\xC3\xA9", "l\xC3\xA4uft\nweiter"}}},
        {"an integer version reads as a number", R"({"results":[{"version":1}]})",
         std::vector<Expected>{{1.0, "", ""}}},
        {"a version given as text spoils the whole answer",
         R"({"results":[{"version":1.1,"title":"fine"},{"version":"0.9"}]})", std::nullopt},
        {"a title that is no text spoils the whole answer", R"({"results":[{"version":1,"title":5}]})", std::nullopt},
        {"a description that is null spoils the whole answer", R"({"results":[{"version":1,"description":null}]})",
         std::nullopt},
        {"an error reply without results", R"({"code":403,"error":"unauthorized"})", std::nullopt},
        {"results that are no array", R"({"results":{"version":1}})", std::nullopt},
        {"a top level that is an array", R"([{"version":1}])", std::nullopt},
        {"a body cut short", R"({"results":[{"version":1,"title":"cut)", std::nullopt},
        {"no JSON at all", "<html>Bad Gateway</html>", std::nullopt},
        {"an empty body", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto notes = readReleaseNotes(c.body);
        // This must be an ASSERT: when only one side holds a value, going on would dereference an
        // empty optional.
        ASSERT_EQ(notes.has_value(), c.notes.has_value());
        if (!notes) {
            continue;
        }
        // Stopping on a size mismatch keeps the loop below from indexing past the end of the
        // shorter list.
        ASSERT_EQ(notes->size(), c.notes->size());
        for (std::size_t i = 0; i < notes->size(); ++i) {
            // The doubles are compared exactly, without a tolerance: the reader has to arrive at
            // the same double that the compiler makes from the same digits.
            EXPECT_EQ((*notes)[i].version, (*c.notes)[i].version) << "note " << i;
            EXPECT_EQ((*notes)[i].title, (*c.notes)[i].title) << "note " << i;
            EXPECT_EQ((*notes)[i].description, (*c.notes)[i].description) << "note " << i;
        }
    }
}

// A hostile or broken server must not be able to exhaust the reader's stack
// or the program's memory.
TEST(ReleaseNoteReader, RefusesRepliesTooDeepOrTooLarge) {
    // The brackets balance, so it is the depth that must cause the refusal and not a syntax error.
    // The outer object and the results array add two levels to the 100000.
    const std::string deep = R"({"results":[)" + std::string(100000, '[') + std::string(100000, ']') + "]}";
    EXPECT_FALSE(readReleaseNotes(deep).has_value());

    std::string large = R"({"results":[{"version":1,"description":")";
    // The description alone is as long as the limit, so the text around it takes the reply over,
    // whatever value the constant has. The JSON is well formed, which leaves size as the reason to
    // refuse it.
    large += std::string(orvel::cloud::kMaxReleaseNotesReply, 'x');
    large += "\"}]}";
    EXPECT_FALSE(readReleaseNotes(large).has_value());
}

// The limit is inclusive: three levels pass a limit of 3 and four do not. Braces and brackets
// share one depth, and text inside strings adds nothing to it.
TEST(ReleaseNoteReader, NestingCountsBracketsOutsideStringsOnly) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t limit;
        bool within;
    };
    // In the escaped backslash row the string ends right after the pair of backslashes, so the
    // brackets behind it count: the outer one and two more make 3, over the limit of 2. A scanner
    // that took the closing quote for an escaped one would wrongly pass it. In the last row,
    // closers with nothing open must not use up the limit of 1.
    const Case cases[] = {
        {"at the limit", "[[[]]]", 3, true},
        {"one deeper", "[[[[]]]]", 3, false},
        {"objects count too", R"({"a":{"b":{"c":{}}}})", 3, false},
        {"brackets inside a string", R"({"t":"[[[[[[{{{{"})", 1, true},
        {"an escaped quote does not end the string", R"({"t":"\"[[[[[["})", 1, true},
        {"an escaped backslash does", R"(["\\",[[]]])", 2, false},
        {"closing brackets without opening ones", "]]]][", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orvel::cloud::withinJsonNesting(c.text, c.limit), c.within);
    }
}

}  // namespace
