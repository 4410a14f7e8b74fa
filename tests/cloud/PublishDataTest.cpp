// The publish form's rules that need no window: the description limit and
// its counter, the link's trimming, the rows and choices per pedal model, and
// texts that survive the trip to the record in any locale.

#include "cloud/PublishData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using namespace orvel::cloud;

// The limit itself already counts as reached: 169 gives no warning and 170 does, although 170
// characters are still allowed. Beyond it the shown number stops rising, so a length of 5000 reads
// "170/170" and not "5000/170".
TEST(PublishData, CounterWarnsOnlyAtTheLimit) {
    struct Case {
        std::size_t length;
        const char* text;
        bool atLimit;
    };
    const Case cases[] = {
        {0, "0/170", false},    {169, "169/170", false}, {170, "170/170", true},
        {171, "170/170", true}, {5000, "170/170", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const DescriptionCount count = describeCount(c.length);
        EXPECT_EQ(counterText(count), c.text);
        EXPECT_EQ(count.atLimit, c.atLimit);
    }
}

// The position is held between 0 and 170, both included: 171 falls back to 170, and -1 becomes 0.
TEST(PublishData, CaretAfterAnUndoneEditStaysWithinTheLimit) {
    EXPECT_EQ(caretAfterUndo(12), 12);
    EXPECT_EQ(caretAfterUndo(170), 170);
    EXPECT_EQ(caretAfterUndo(171), 170);
    EXPECT_EQ(caretAfterUndo(-1), 0);
}

TEST(PublishData, StoredDescriptionIsCutToItsFirst170Characters) {
    // Characters, not bytes: a cut inside a multi-byte letter would leave
    // broken text in the record.
    const wxString letters = wxString::FromUTF8("\xc3\xa9");  // é
    wxString longText;
    // Each letter takes two bytes in UTF-8, so a cut at 170 bytes would leave 85 letters and fail
    // the length check below.
    for (int i = 0; i < 200; ++i) longText += letters;
    const wxString fitted = fitDescription(longText);
    EXPECT_EQ(fitted.length(), 170u);
    EXPECT_EQ(fitted, longText.Left(170));
    EXPECT_EQ(fitDescription("short"), "short");
    EXPECT_EQ(fitDescription(wxString()), wxString());
}

// Leading blanks stay as typed, and tabs and line ends count as blanks at the end. A link of
// blanks alone becomes empty.
TEST(PublishData, LinkLosesTrailingBlanksOnly) {
    EXPECT_EQ(trimLink("https://youtu.be/abc  \t\n"), "https://youtu.be/abc");
    EXPECT_EQ(trimLink("  https://youtu.be/abc"), "  https://youtu.be/abc");
    EXPECT_EQ(trimLink("   "), "");
}

// An instrument chosen earlier survives only for 249, and only within 0 to 2; -1 and 7 both fall
// back to 0 there. Models without the instrument row give -1, so a 2 chosen before switching to
// 250 is dropped. Save-for ignores any earlier choice and follows the product: 0 for 250, 1 for
// 251, -1 for the rest.
TEST(PublishData, ProductFitShowsTheModelsRowAndSetsItsChoices) {
    struct Case {
        int product;
        int instrumentBefore;
        bool instrumentRow;
        bool saveForRow;
        int height;
        int saveFor;
        int instrument;
    };
    const Case cases[] = {
        // product, before, instrument row, save-for row, height, save for, instrument
        {249, 2, true, false, 450, -1, 2},   {249, 0, true, false, 450, -1, 0}, {249, -1, true, false, 450, -1, 0},
        {249, 7, true, false, 450, -1, 0},   {250, 2, false, true, 500, 0, -1}, {251, 1, false, true, 500, 1, -1},
        {252, 2, false, false, 360, -1, -1}, {0, 0, false, false, 360, -1, -1},
    };
    for (const Case& c : cases) {
        // Product 249 fills four rows, so the trace needs the earlier instrument as well to tell
        // which one failed.
        SCOPED_TRACE(testing::Message() << c.product << " after instrument " << c.instrumentBefore);
        const ProductFit fit = fitToProduct(c.product, c.instrumentBefore);
        EXPECT_EQ(fit.instrumentRow, c.instrumentRow);
        EXPECT_EQ(fit.saveForRow, c.saveForRow);
        EXPECT_EQ(fit.height, c.height);
        EXPECT_EQ(fit.saveFor, c.saveFor);
        EXPECT_EQ(fit.instrument, c.instrument);
    }
}

// An edit can store -1 when no instrument was offered, and that reads back as 0, just as the
// unknown 3 does.
TEST(PublishData, StoredInstrumentOutsideTheThreeMeansAny) {
    EXPECT_EQ(instrumentOfStoredPreset(-1), 0);
    EXPECT_EQ(instrumentOfStoredPreset(1), 1);
    EXPECT_EQ(instrumentOfStoredPreset(2), 2);
    EXPECT_EQ(instrumentOfStoredPreset(3), 0);
}

TEST(PublishData, TextsRoundTripAsUtf8InTheCLocale) {
    // With a null argument setlocale only reports the current locale. The text it points to may be
    // overwritten by the next call, so it is copied before the switch to "C".
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string title = "Caf\xc3\xa9 \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xb8";
    const wxString shown = fromUtf8(title);
    // Characters are counted, not bytes: the title mixes sequences of one to four bytes, and each
    // sequence counts once, the four-byte one at the end included.
    EXPECT_EQ(shown.length(), 11u);
    EXPECT_EQ(toUtf8(shown), title);
    // The locale belongs to the whole process and is put back for later tests. The checks above
    // are EXPECTs, which do not leave the test on failure, so this line is still reached.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(PublishData, StoredTextThatIsNotUtf8IsReadAsLatin1) {
    // A lone E9 byte at the end is not valid UTF-8, so the text is read as Latin-1, where that
    // byte is the same letter that UTF-8 writes as C3 A9.
    EXPECT_EQ(fromUtf8("Caf\xe9"), wxString::FromUTF8("Caf\xc3\xa9"));
    EXPECT_EQ(fromUtf8(""), wxString());
}

}  // namespace
