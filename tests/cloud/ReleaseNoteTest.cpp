// Which release announcements are news to the running program: strictly
// newer versions only, kept whole and in the order the service sent them.

#include "cloud/ReleaseNote.h"

#include "ReleaseNoteVersions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using orvel::cloud::test::versionsOf;
using WebPresetManager::ReleaseNote;

TEST(ReleaseNoteFilter, KeepsOnlyStrictlyNewerVersionsInTheOrderReceived) {
    struct Case {
        const char* what;
        std::vector<double> received;
        std::vector<double> kept;
    };
    const Case cases[] = {
        {"the running version itself is no news", {0.880, 0.871, 0.870}, {0.880}},
        {"two newer notes keep their order", {0.900, 0.880, 0.860}, {0.900, 0.880}},
        // The service sends newest first, but the filter must not rely on it.
        {"an unsorted answer is not reordered", {0.872, 0.5, 0.95}, {0.872, 0.95}},
        {"nothing newer", {0.871, 0.870, 0.1}, {}},
        {"an empty answer", {}, {}},
        {"a hair above the running version", {0.8711}, {0.8711}},
        {"a version that is no number", {std::nan("")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ReleaseNote> received;
        for (double version : c.received) {
            received.push_back({version, "t", "d"});
        }
        EXPECT_EQ(versionsOf(orvel::newerReleaseNotes(received)), c.kept);
    }
}

// The service writes its versions as decimal text; the one that names this
// program must compare equal to the program's own number, not above it.
TEST(ReleaseNoteFilter, TheRunningVersionReadFromTextIsNotNewer) {
    const std::vector<ReleaseNote> received{{std::stod("0.871"), "same", ""}, {std::stod("0.8710001"), "newer", ""}};
    const auto kept = orvel::newerReleaseNotes(received);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].title, "newer");
}

TEST(ReleaseNoteFilter, KeptNotesCarryTheirTitleAndDescriptionUnchanged) {
    const std::string title = "Version 0.9 \xE2\x80\x93 \xC3\xA9t\xC3\xA9";  // UTF-8 dash and accents
    const std::string description = "Line one\nLine two\n\nhttps://somewhere.test/notes";
    const auto kept = orvel::newerReleaseNotes({{0.9, title, description}, {0.1, "old", "old"}});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].version, 0.9);
    EXPECT_EQ(kept[0].title, title);
    EXPECT_EQ(kept[0].description, description);
}

TEST(ReleaseNoteFilter, AnotherRunningVersionMovesTheLine) {
    const std::vector<ReleaseNote> received{{1.2, "a", ""}, {1.0, "b", ""}, {0.9, "c", ""}};
    EXPECT_EQ(versionsOf(orvel::newerReleaseNotes(received, 1.0)), std::vector<double>{1.2});
    EXPECT_EQ(versionsOf(orvel::newerReleaseNotes(received, 0.0)), (std::vector<double>{1.2, 1.0, 0.9}));
}

}  // namespace
