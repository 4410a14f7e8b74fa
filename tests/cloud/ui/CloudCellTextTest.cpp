// What a row of the cloud browser writes, without a window: like counts,
// ages in days around midnight, an effect line cut to a width, a wrapped
// description and the controls each list shows. Widths come from a fixed
// measure: every character is 10 pixels wide.

#include "cloud/ui/CloudCellText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace orvel::cloud;

const TextMeasure tenPerCharacter = [](const wxString& text) { return static_cast<int>(text.length()) * 10; };

TEST(CloudCellText, LikeCountsAboveAThousandAreShownInThousandsWithOneDecimal) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "0"},       {7, "7"},       {999, "999"}, {1000, "1000"},   {1001, "1k"}, {1050, "1.1k"},
        {1234, "1.2k"}, {1949, "1.9k"}, {1950, "2k"}, {25400, "25.4k"}, {-1, "-1"},
    };
    for (const auto& [count, text] : cases) {
        EXPECT_EQ(likeCountText(count), text) << count;
    }
}

// Ages count whole days back from the start of today, in local time.
class CloudCellAge : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        if (old != nullptr) m_oldTz = old;
        m_hadTz = old != nullptr;
        setenv("TZ", "Europe/Lisbon", 1);
        tzset();
    }
    void TearDown() override {
        if (m_hadTz) {
            setenv("TZ", m_oldTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string m_oldTz;
    bool m_hadTz = false;
};

TEST_F(CloudCellAge, DaysAreCountedFromTheStartOfToday) {
    const wxDateTime now(15, wxDateTime::Mar, 2025, 10, 30);
    struct Case {
        const char* what;
        wxDateTime createdAt;
        int days;
    };
    const std::vector<Case> cases = {
        {"an hour ago", now - wxTimeSpan::Hour(), 0},
        {"just after the start of yesterday", wxDateTime(14, wxDateTime::Mar, 2025, 0, 0, 1), 0},
        {"exactly the start of yesterday", wxDateTime(14, wxDateTime::Mar, 2025), 1},
        {"the day before yesterday, late", wxDateTime(13, wxDateTime::Mar, 2025, 23, 0), 1},
        {"a month ago", wxDateTime(13, wxDateTime::Feb, 2025), 30},
        {"the start of tomorrow", wxDateTime(16, wxDateTime::Mar, 2025), -1},
        {"in three days", wxDateTime(18, wxDateTime::Mar, 2025, 12, 0), -3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ageInDays(c.createdAt, now), c.days) << c.what;
        EXPECT_EQ(ageText(&c.createdAt, now), wxString::Format("%dd ago", c.days)) << c.what;
    }
    EXPECT_EQ(ageText(nullptr, now), "") << "no creation time";
    const wxDateTime unset;
    EXPECT_EQ(ageText(&unset, now), "") << "an unreadable creation time";
}

TEST(CloudCellText, FittingCutsToTheLongestStartNarrowerThanTheWidth) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Shimmer", 100, "Shimmer"},  // 70 < 100
        {"Shimmer", 70, "Shimme"},    // the whole text is not narrower than 70
        {"Shimmer", 41, "Shim"},
        {"Shimmer", 21, "Sh"},
        {"Shimmer", 20, "Shimmer"},  // not even two characters fit: the whole text
        {"Shimmer", 0, "Shimmer"},
        {"Shimmer", -5, "Shimmer"},
        {"", 50, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitTextToWidth(c.text, c.width, tenPerCharacter), c.expected) << c.text << " in " << c.width;
    }
}

TEST(CloudCellText, WrappingBreaksOnlyAtSpacesThatFit) {
    struct Case {
        const char* what;
        const char* text;
        int width;
        const char* expected;
    };
    // Width 100: 10 characters per line, lines of 11 are left alone.
    const std::vector<Case> cases = {
        {"short", "warm tone", 100, "warm tone\n"},
        {"charsPerLine + 1 is never broken", "warm tone x", 100, "warm tone x\n"},
        {"broken at the last space that fitted", "warm tones for clean amps", 120, "warm tones\nfor clean amps\n"},
        {"every line is broken again, not only the first", "warm tones for clean amps", 100,
         "warm\ntones\nfor\nclean amps\n"},
        {"a first word wider than the width stays", "unbelievably warm", 100, "unbelievably warm\n"},
        {"two lines stay two lines", "line one\nline two", 100, "line one\nline two\n"},
        {"an empty last line is a line", "tone\n", 100, "tone\n\n"},
        {"no width: unchanged", "warm tones for clean amps", 0, "warm tones for clean amps"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapTextToWidth(c.text, c.width, tenPerCharacter), c.expected) << c.what;
    }
    // A font in which "g" measures nothing gives no line length: the text
    // comes back as it is instead of dividing by zero.
    const TextMeasure nothing = [](const wxString&) { return 0; };
    EXPECT_EQ(wrapTextToWidth("warm tones for clean amps", 100, nothing), "warm tones for clean amps");
}

TEST(CloudCellText, EachListShowsItsOwnControls) {
    const CellButtons community{.like = true, .burn = true, .saveToLibrary = true};
    const CellButtons factory{.like = true, .burn = true};
    const CellButtons published{.like = true, .burn = true, .edit = true, .unpublish = true};
    const CellButtons library{.burn = true, .edit = true, .publish = true, .remove = true};
    EXPECT_EQ(buttonsForList(0), community);
    EXPECT_EQ(buttonsForList(1), factory);
    EXPECT_EQ(buttonsForList(2), published);
    EXPECT_EQ(buttonsForList(3), library);
    EXPECT_EQ(buttonsForList(7), published) << "any other list as My Published";
    EXPECT_EQ(buttonsForList(-1), published);
}

TEST(CloudCellText, TheLibraryHoldsPresetsOfTheseModels) {
    for (int model = 230; model < 280; ++model) {
        const bool expected =
            (model >= 240 && model <= 252) || model == 260 || model == 262 || model == 263 || model == 270;
        EXPECT_EQ(isCloudPresetModel(model), expected) << model;
    }
}

}  // namespace
