// A static text or list the kit makes again from a caption or items it
// measured before must be the window the toolkit would have made: the same
// best size, minimum, font, style and content, in a parent with its own font
// as in a plain one (measured, as the sizing rule measures, once GTK took the
// font it inherits), and it must still follow a later change of its label,
// items or font as a measured one does.

#include "editors/kit/CaptionSizes.h"
#include "support/GuiTest.h"
#include "ui/PendingFont.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <vector>

namespace {

namespace b = orvel::builders;

// Makes the same text or list twice, once through the kit's maker and once with the plain wx
// constructor, and compares the two windows. Each test first calls the kit's maker for a window it
// destroys at once, because only a later call can take over a remembered measure; that order must
// stay. The fixture's two parents differ in font, which shows whether a measure taken in one font
// is wrongly used in the other. The later tests then change labels, items or fonts to show that a
// remembered measure does not stick.
struct CaptionCase {
    const char* caption;
    wxSize size;
    long style;
    bool parentFont;  // the parent carries a smaller font of its own
};

// "Attack" comes twice in a row with only the parent's font changed, so the second row must not
// get the first one's measure. A size with -1 on one axis fixes the other and leaves that one to
// the toolkit, and the empty caption covers a text with nothing to measure.
const CaptionCase kCaptionCases[] = {
    {"Attack", wxDefaultSize, 0, false},
    {"Attack", wxDefaultSize, 0, true},
    {"Band Split Frequency", wxDefaultSize, wxALIGN_CENTRE, true},
    {"A               B", wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL, false},
    {"Bass Freq", wxSize(90, -1), 0, true},
    {"Q", wxSize(-1, 30), wxALIGN_RIGHT, false},
    {"", wxDefaultSize, 0, true},
};

class CaptionSizesTest : public ::testing::Test {
protected:
    // The font is set on the panel before it has any children, since a wx child takes its parent's
    // font when it is created. Two points smaller is enough to give the same caption another size.
    CaptionSizesTest() : frame(new wxFrame(nullptr, wxID_ANY, "captions")), plain(new wxPanel(frame, wxID_ANY)) {
        styled = new wxPanel(frame, wxID_ANY);
        wxFont small = styled->GetFont();
        small.SetPointSize(small.GetPointSize() - 2);
        styled->SetFont(small);
        frame->Show();
    }
    // The panels and any windows still on them are children of the frame and go with it, so tests
    // need not destroy what they leave behind.
    ~CaptionSizesTest() override { frame->Destroy(); }

    wxPanel* parentOf(const CaptionCase& c) const { return c.parentFont ? styled : plain; }

    // Must stay declared before plain, whose initializer uses it as the parent: members are
    // initialized in declaration order.
    wxFrame* frame;
    wxPanel* plain;
    wxPanel* styled = nullptr;
};

TEST_F(CaptionSizesTest, ACaptionMadeAgainIsTheTextTheToolkitMakes) {
    for (const CaptionCase& c : kCaptionCases) {
        SCOPED_TRACE(testing::Message() << '"' << c.caption << "\" parent font " << c.parentFont);
        wxPanel* parent = parentOf(c);
        auto* measured = new wxStaticText(parent, wxID_STATIC, c.caption, wxDefaultPosition, c.size, c.style);
        // The first makes the kit measure, the second takes that measure.
        b::makeStaticText(parent, wxID_STATIC, c.caption, c.size, c.style)->Destroy();
        wxtyStaticText* again = b::makeStaticText(parent, wxID_STATIC, c.caption, c.size, c.style);
        // Compared before the pending font is applied, so this is the size each window was given
        // on creation.
        EXPECT_EQ(again->GetSize(), measured->GetSize());
        // As the sizing rule measures them: once GTK took the font they
        // inherit.
        orvel::ui::applyPendingFont(*measured);
        // Both windows need this step; applying it to one alone would compare measures taken in
        // different font states.
        orvel::ui::applyPendingFont(*again);
        EXPECT_EQ(again->GetBestSize(), measured->GetBestSize());
        EXPECT_EQ(again->GetMinSize(), measured->GetMinSize());
        // The size sizers use: the minimum, with any axis left at -1 filled in from the best size.
        EXPECT_EQ(again->GetEffectiveMinSize(), measured->GetEffectiveMinSize());
        EXPECT_EQ(again->GetFont(), measured->GetFont());
        EXPECT_EQ(again->GetWindowStyleFlag(), measured->GetWindowStyleFlag());
        EXPECT_EQ(again->GetLabel(), measured->GetLabel());
        measured->Destroy();
        again->Destroy();
    }
}

TEST_F(CaptionSizesTest, TheSameCaptionInAnotherFontIsMeasuredInThatFont) {
    // Leaves a measure of this caption in the larger font. If it were looked up by caption alone,
    // the text on the styled panel would get that size.
    b::makeStaticText(plain, wxID_STATIC, "Output Volume", wxDefaultSize, 0)->Destroy();
    wxtyStaticText* smaller = b::makeStaticText(styled, wxID_STATIC, "Output Volume", wxDefaultSize, 0);
    auto* measured = new wxStaticText(styled, wxID_STATIC, "Output Volume");
    orvel::ui::applyPendingFont(*measured);
    orvel::ui::applyPendingFont(*smaller);
    EXPECT_EQ(smaller->GetBestSize(), measured->GetBestSize());
}

TEST_F(CaptionSizesTest, AMadeAgainCaptionFollowsALaterLabelAndFontAsAMeasuredOne) {
    b::makeStaticText(plain, wxID_STATIC, "Rate", wxDefaultSize, 0)->Destroy();
    wxtyStaticText* again = b::makeStaticText(plain, wxID_STATIC, "Rate", wxDefaultSize, 0);
    auto* measured = new wxStaticText(plain, wxID_STATIC, "Rate");
    // Taken before the label changes, so the test can show that the best size really grew and not
    // merely that both texts agree.
    const wxSize shortLabel = again->GetBestSize();

    // The cast gives both list elements one type, without which the braced list would not compile.
    for (wxStaticText* text : {static_cast<wxStaticText*>(again), measured}) {
        text->SetLabel("Rate (synced to the tap tempo)");
    }
    EXPECT_GT(again->GetBestSize().x, shortLabel.x);
    EXPECT_EQ(again->GetBestSize(), measured->GetBestSize());
    EXPECT_EQ(again->GetSize(), measured->GetSize());

    // Changed after the label, so the bold measure must be of the longer text.
    wxFont bold = plain->GetFont().Bold();
    for (wxStaticText* text : {static_cast<wxStaticText*>(again), measured}) {
        text->SetFont(bold);
    }
    EXPECT_EQ(again->GetBestSize(), measured->GetBestSize());
    EXPECT_EQ(again->GetSize(), measured->GetSize());
}

struct ListCase {
    std::vector<const char*> items;
    wxSize size;
    bool parentFont;
};

// Covers a fixed width, a longest item that sets the natural width, and an empty list.
const ListCase kListCases[] = {
    {{"Room", "Plate", "Hall", "Spring"}, wxDefaultSize, false},
    {{"Room", "Plate", "Hall", "Spring"}, wxSize(120, -1), true},
    {{"1/4", "1/8 dotted", "1/8 triplet with a longer name"}, wxSize(-1, -1), true},
    {{}, wxSize(80, -1), false},
};

wxArrayString arrayOf(const std::vector<const char*>& items) {
    wxArrayString array;
    for (const char* item : items) {
        array.Add(item);
    }
    return array;
}

TEST_F(CaptionSizesTest, AListMadeAgainIsTheListTheToolkitMakes) {
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(testing::Message() << c.items.size() << " items, width " << c.size.x);
        wxPanel* parent = c.parentFont ? styled : plain;
        const wxArrayString items = arrayOf(c.items);
        auto* measured = new wxChoice(parent, wxID_ANY, wxDefaultPosition, c.size, items);
        b::makeChoice(parent, wxID_ANY, c.size, items)->Destroy();
        wxtyChoice* again = b::makeChoice(parent, wxID_ANY, c.size, items);
        EXPECT_EQ(again->GetBestSize(), measured->GetBestSize());
        EXPECT_EQ(again->GetMinSize(), measured->GetMinSize());
        EXPECT_EQ(again->GetEffectiveMinSize(), measured->GetEffectiveMinSize());
        EXPECT_EQ(again->GetFont(), measured->GetFont());
        EXPECT_EQ(again->GetStrings(), measured->GetStrings());
        // The kit's list must also start with the toolkit's own initial selection.
        EXPECT_EQ(again->GetSelection(), measured->GetSelection());
        measured->Destroy();
        again->Destroy();
    }
}

TEST_F(CaptionSizesTest, AListOfOtherItemsOrFontIsMeasuredForItsOwn) {
    const wxArrayString shortItems = arrayOf({"On", "Off"});
    const wxArrayString longItems = arrayOf({"On", "Off", "Follow the expression pedal"});
    // Remembers On/Off in the plain font. The next two lists each differ in one respect: the first
    // adds an item after the same two, the second keeps the items but changes the font. Neither
    // may reuse this measure.
    b::makeChoice(plain, wxID_ANY, wxDefaultSize, shortItems)->Destroy();
    wxtyChoice* longer = b::makeChoice(plain, wxID_ANY, wxDefaultSize, longItems);
    wxtyChoice* smaller = b::makeChoice(styled, wxID_ANY, wxDefaultSize, shortItems);
    auto* measuredLonger = new wxChoice(plain, wxID_ANY, wxDefaultPosition, wxDefaultSize, longItems);
    auto* measuredSmaller = new wxChoice(styled, wxID_ANY, wxDefaultPosition, wxDefaultSize, shortItems);
    EXPECT_EQ(longer->GetBestSize(), measuredLonger->GetBestSize());
    EXPECT_EQ(smaller->GetBestSize(), measuredSmaller->GetBestSize());
    // A list filled anew after it was made is measured for its new items.
    smaller->Set(longItems);
    // The toolkit's list gets the same new items, so a best size still held from On/Off would show
    // as a difference.
    measuredSmaller->Set(longItems);
    EXPECT_EQ(smaller->GetBestSize(), measuredSmaller->GetBestSize());
}

}  // namespace
