// The sizing rule: a layout's pixel size is a minimum, a control whose text
// or parts need more grows; a painted text at a fixed place is drawn smaller
// rather than cut; a scrolled page takes the space it has and scrolls over
// its content. And the layout audit that checks it on whole windows.

#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "ui/AppearanceManager.h"
#include "ui/ReadableText.h"
#include "widgets/ContentFit.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/spinctrl.h>
#include <wx/wx.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace fit = orvel::fit;

// Builds small windows from the widget wrappers, runs the fitting functions, the text colour
// functions and the layout audit over them, and compares the resulting sizes, fonts, colours and
// fault texts. A test gets its own shown frame with a panel and a vertical sizer. Controls passed
// through placed() belong to that sizer and may grow, while those made at a fixed position stay
// outside it and must keep their geometry. The usual order is to build, fit, lay out or flush
// toolkit events, and then read sizes. Growth shows first in a control's minimum size, which the
// sizer then turns into real size.
class ContentFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "content fit", wxDefaultPosition, wxSize(900, 600));
        panel = new wxPanel(frame, wxID_ANY);
        sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        frame->Show();
    }
    // The frame owns the panel, and the panel owns its sizer and controls, so this one call
    // releases them all.
    void TearDown() override { frame->Destroy(); }

    // The window placed in the panel's sizer, as the layouts place theirs.
    template <typename Window>
    Window* placed(Window* window) {
        // With proportion 0 the sizer does not stretch the control along its direction, so a
        // control comes out larger only because its minimum grew.
        sizer->Add(window, 0, wxALL, 2);
        return window;
    }
    // Expected sizes are measured instead of written as numbers, since text widths depend on the
    // fonts of the machine.
    wxSize need(wxWindow& window) {
        fit::TextWidths widths;
        return fit::contentSize(window, widths);
    }

    wxFrame* frame = nullptr;
    wxPanel* panel = nullptr;
    wxBoxSizer* sizer = nullptr;
};

wxArrayString textList(std::initializer_list<const char*> texts) {
    wxArrayString list;
    for (const char* text : texts) {
        list.Add(text);
    }
    return list;
}

TEST_F(ContentFitTest, EachControlGrowsToWhatItsContentNeedsAndNoFurther) {
    struct Case {
        const char* what;
        // A function, so that the control is made inside the loop, in the panel of the running
        // test, and only one exists at a time.
        std::function<wxWindow*(wxWindow*)> make;
        // Repeats the size passed inside `make` and has to be changed together with it. -1 leaves
        // that dimension open.
        wxSize layoutSize;
    };
    const Case cases[] = {
        {"a choice whose items are wider than its layout",
         [](wxWindow* p) {
             // The selected item is the short "Mild", so a width taken from the selection alone
             // would cut the longer items when they are chosen.
             return new wxtyChoice(p, wxID_ANY, wxDefaultPosition, wxSize(80, 20),
                                   textList({"Mild", "3 Parallel Low-Pass", "Pitch Track OFF"}), 0, wxDefaultValidator,
                                   "choice");
         },
         wxSize(80, 20)},
        {"a spin narrower than its entry and two buttons",
         [](wxWindow* p) {
             return new wxtySpinCtrl(p, wxID_ANY, "0", wxDefaultPosition, wxSize(50, 20), wxSP_ARROW_KEYS, 0, 127, 0,
                                     "spin");
         },
         wxSize(50, 20)},
        {"a caption narrower than its word",
         [](wxWindow* p) {
             return new wxtyStaticText(p, wxID_STATIC, "Dry", wxDefaultPosition, wxSize(10, -1), 0, "staticText");
         },
         wxSize(10, -1)},
        {"a painted button narrower than its label",
         [](wxWindow* p) {
             return new wxtyFlatButton(p, 10002, "Save To Cloud", wxDefaultPosition, wxSize(60, 23), 0);
         },
         wxSize(60, 23)},
        {"a two-line read-out smaller than its lines",
         [](wxWindow* p) {
             // The line break makes this a two-line text, so the height as well as the width is
             // put to the test.
             return new wxtyStatusLabel(p, wxID_STATIC, "80 Hz\r\n-20.00 dB", wxDefaultPosition, wxSize(30, 20), 0);
         },
         wxSize(30, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxWindow* control = placed(c.make(panel));
        const wxSize wanted = need(*control);
        // Guards the case itself: with a font small enough to fit the layout size, the checks
        // below would pass without any growth.
        ASSERT_TRUE(wanted.x > c.layoutSize.x || wanted.y > c.layoutSize.y) << "the case must need more room";

        fit::growToContent(*panel);
        // Fitting sets minimum sizes. The panel must then be sized and laid out before GetSize
        // shows the result.
        panel->SetSize(frame->GetClientSize());
        panel->Layout();
        EXPECT_GE(control->GetSize().x, wanted.x);
        EXPECT_GE(control->GetSize().y, wanted.y);
        // Where the layout's size already holds the content it stays.
        if (c.layoutSize.x >= wanted.x) {
            // Width and height grow independently: a control that is wide enough but too low keeps
            // its layout width and gains only height.
            EXPECT_EQ(control->GetMinSize().x, c.layoutSize.x);
        }
        // wxWidgets takes a destroyed window out of its sizer, so the next case starts with an
        // empty one.
        control->Destroy();
    }
}

TEST_F(ContentFitTest, ALayoutSizeLargerThanTheContentStaysAndAControlNoSizerPlacesKeepsItsGeometry) {
    auto* wide = placed(new wxtyFlatButton(panel, wxID_ANY, "Save", wxDefaultPosition, wxSize(300, 40), 0));
    // Not passed to placed(). It is too small for its label, yet growing it could cover its
    // neighbours, as no sizer would move them.
    auto* fixed = new wxtyFlatButton(panel, wxID_ANY, "Save To Cloud", wxPoint(400, 300), wxSize(40, 20), 0);
    fit::growToContent(*panel);
    EXPECT_EQ(wide->GetMinSize(), wxSize(300, 40));
    EXPECT_EQ(fixed->GetMinSize(), wxSize(40, 20));
    EXPECT_EQ(fixed->GetRect(), wxRect(400, 300, 40, 20));
}

TEST_F(ContentFitTest, APanelGivenALayoutSizeGrowsWithItsRowsButAScrolledAreaScrolls) {
    const auto filled = [](wxWindow* holder) {
        auto* rows = new wxBoxSizer(wxVERTICAL);
        holder->SetSizer(rows);
        // The spacer takes 50 + 2 x 4 = 58 pixels in height, which leaves 2 of the holder's 60 for
        // the caption below. The rows therefore need more height than the layout gives, while 58
        // still fits in the width of 80.
        rows->Add(50, 50, 0, wxALL, 4);
        rows->Add(
            new wxtyStaticText(holder, wxID_STATIC, "Guitar", wxDefaultPosition, wxSize(40, 10), 0, "staticText"));
        return holder;
    };
    auto* tile = placed(filled(new wxtyPanel(panel, wxID_ANY, wxDefaultPosition, wxSize(80, 60), 0, "panel")));
    // Same size and same rows as the tile, so the different outcome comes from the kind of window
    // alone.
    auto* page = placed(filled(new wxtyScrolledWindow(panel, wxID_ANY, wxDefaultPosition, wxSize(80, 60), 0, "page")));

    fit::growToContent(*panel);
    // Calculated after fitting, so it includes the caption's own grown minimum.
    const wxSize rows = tile->GetSizer()->CalcMin();
    EXPECT_EQ(tile->GetMinSize().x, 80) << "wide enough already";
    EXPECT_GE(tile->GetMinSize().y, rows.y) << "the caption below the picture stays inside";
    EXPECT_EQ(page->GetMinSize(), wxSize(80, 60));
}

TEST_F(ContentFitTest, AReadOutGrowsWhenItsNewTextNeedsMoreAndAFixedOneDrawsItSmaller) {
    auto* inSizer = placed(new wxtyStatusLabel(panel, wxID_STATIC, "0.0 dB", wxDefaultPosition, wxSize(55, 30), 0));
    auto* fixed = new wxtyStatusLabel(panel, wxID_STATIC, "0.0 dB", wxPoint(400, 300), wxSize(55, 30), 0);

    // No call to growToContent follows: setting the label must by itself raise the minimum of a
    // control in a sizer.
    inSizer->SetLabel("Gain\r\n-20.00 dB");
    fixed->SetLabel("Gain\r\n-20.00 dB");
    const wxSize wanted = need(*inSizer);
    EXPECT_GE(inSizer->GetMinSize().x, wanted.x);
    EXPECT_GE(inSizer->GetMinSize().y, wanted.y);
    EXPECT_EQ(fixed->GetMinSize(), wxSize(55, 30)) << "a label at a fixed place keeps its size";

    // A shorter text later does not shrink it again (no jumping layout).
    const wxSize grown = inSizer->GetMinSize();
    inSizer->SetLabel("0 dB");
    EXPECT_EQ(inSizer->GetMinSize(), grown);
}

TEST_F(ContentFitTest, TheFittingFontIsTheLargestAtWhichEveryLineFits) {
    const wxArrayString lines = textList({"Gain", "-20.00 dB"});
    const wxFont font = panel->GetFont();
    const wxSize whole = fit::textBlockSize(*panel, lines, wxSize(0, 0), font);

    EXPECT_EQ(fit::fittingFont(*panel, lines, whole, font), font) << "room enough: the font itself";
    // Only the width is cut, to two thirds. The height still suffices, so a smaller font can only
    // come from the line widths.
    const wxSize room(whole.x * 2 / 3, whole.y);
    const wxFont smaller = fit::fittingFont(*panel, lines, room, font);
    EXPECT_LT(smaller.GetFractionalPointSize(), font.GetFractionalPointSize());
    const wxSize drawn = fit::textBlockSize(*panel, lines, wxSize(0, 0), smaller);
    EXPECT_LE(drawn.x, room.x);
    EXPECT_LE(drawn.y, room.y);
    // No text fits in one pixel, so here the lower limit wins over fitting. Callers can get a font
    // whose text is still larger than the room.
    EXPECT_EQ(fit::fittingFont(*panel, lines, wxSize(1, 1), font).GetFractionalPointSize(), 6)
        << "never below six points";
}

TEST_F(ContentFitTest, AScrolledPageStretchesToItsSpaceAndScrollsOverItsContent) {
    auto* page = new wxScrolledWindow(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL);
    // A wxScrolledWindow needs a scroll rate other than zero before it can scroll.
    page->SetScrollRate(10, 10);
    auto* content = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(content);
    // A spacer that stands for a long page. The caption after it lies beyond 1400 pixels and can
    // be seen only by scrolling.
    content->Add(500, 1400);
    auto* last = new wxStaticText(page, wxID_STATIC, "Last group");
    content->Add(last, 0, wxALL, 0);
    sizer->Add(page, 0, wxALL, 5);
    // Pins the page to its full content size, as a layout might. Without the stretching below, the
    // sizer would keep asking for 500 x 1400 in a panel of 400 x 300.
    page->SetMinSize(wxSize(500, 1400));

    fit::stretchScrolledArea(*page);
    panel->SetSize(wxSize(400, 300));
    panel->Layout();
    orvel::test::flushToolkitEvents();

    // The page was added with proportion 0 and no wxEXPAND, so both settings must come from
    // stretchScrolledArea.
    EXPECT_EQ(sizer->GetItem(page)->GetProportion(), 1);
    EXPECT_TRUE((sizer->GetItem(page)->GetFlag() & wxEXPAND) != 0);
    // 400 - 2 x 5 = 390 and 300 - 2 x 5 = 290, the border being 5 on each side.
    EXPECT_EQ(page->GetSize(), wxSize(390, 290)) << "the page fills the panel less its border";
    EXPECT_GE(page->GetVirtualSize().x, 500);
    EXPECT_GE(page->GetVirtualSize().y, 1400 + last->GetSize().y) << "the last control is in reach";
}

TEST_F(ContentFitTest, TheAuditNamesTooSmallOverlappingAndUnreachableWindows) {
    // Lets the explicit positions below stand. By default this call also deletes the old sizer, so
    // `sizer` and placed() must not be used in this test afterwards.
    panel->SetSizer(nullptr);
    panel->SetSize(wxSize(300, 200));
    new wxtyFlatButton(panel, 10002, "Save To Cloud", wxPoint(0, 0), wxSize(40, 23), 0);
    // One-letter labels fit into 40 x 23, so these buttons show no fault but the one their
    // position causes.
    new wxtyFlatButton(panel, 10003, "A", wxPoint(100, 0), wxSize(40, 23), 0);
    // Starts at x 120 and y 10, while the button before it reaches to 140 and 23: they share an
    // area of 20 x 13 pixels.
    new wxtyFlatButton(panel, 10004, "B", wxPoint(120, 10), wxSize(40, 23), 0);
    // Ends at x 320 and y 203, past the panel's 300 x 200.
    new wxtyFlatButton(panel, 10005, "C", wxPoint(280, 180), wxSize(40, 23), 0);
    orvel::test::flushToolkitEvents();

    const std::vector<std::string> faults = orvel::test::auditLayout(*panel);
    const std::string all = orvel::test::joinLines(faults);
    // Must stop the test on a different count, since the lines below index the list. The order
    // follows the kind of fault and not the creation of the controls: 10005 is named before the
    // pair 10003 and 10004.
    ASSERT_EQ(faults.size(), 3u) << all;
    EXPECT_NE(faults[0].find("too small"), std::string::npos) << all;
    EXPECT_NE(faults[0].find("id 10002"), std::string::npos) << all;
    EXPECT_NE(faults[1].find("out of reach"), std::string::npos) << all;
    EXPECT_NE(faults[1].find("id 10005"), std::string::npos) << all;
    EXPECT_NE(faults[2].find("overlap"), std::string::npos) << all;
    EXPECT_NE(faults[2].find("id 10003"), std::string::npos) << all;
    EXPECT_NE(faults[2].find("id 10004"), std::string::npos) << all;
}

TEST_F(ContentFitTest, TheAuditOfTheDarkColoursNamesTextThatDoesNotStandOutFromItsGround) {
    panel->SetSizer(nullptr);
    panel->SetSize(wxSize(300, 200));
    panel->SetBackgroundColour(wxColour(52, 52, 52));
    auto* dim = new wxtyStaticText(panel, 10002, "Cloud", wxPoint(0, 0), wxDefaultSize, 0, "staticText");
    // The relative luminances are about 0.165 for the text and 0.034 for the ground, so the
    // contrast is (0.165 + 0.05) / (0.034 + 0.05), the 2.55:1 expected in the message.
    dim->SetForegroundColour(wxColour(113, 113, 113));
    auto* readable = new wxtyStaticText(panel, 10003, "Device", wxPoint(0, 50), wxDefaultSize, 0, "staticText");
    // About 3.7:1 on the same ground, which the audit accepts.
    readable->SetForegroundColour(wxColour(140, 140, 140));
    auto* off = new wxtyStaticText(panel, 10004, "Off", wxPoint(0, 100), wxDefaultSize, 0, "staticText");
    off->SetForegroundColour(wxColour(60, 60, 60));
    // At about 1.1:1 this text is far dimmer than the one reported. It is left out of the faults
    // because it is disabled.
    off->Disable();
    orvel::test::flushToolkitEvents();

    EXPECT_TRUE(orvel::test::auditLayout(*panel).empty()) << "colours are checked only when asked";
    const std::vector<std::string> faults = orvel::test::auditLayout(*panel, true);
    ASSERT_EQ(faults.size(), 1u) << orvel::test::joinLines(faults);
    EXPECT_NE(faults[0].find("low contrast"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("id 10002"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("2.55:1"), std::string::npos) << faults[0];
}

// The main window gives its editors a larger font than the theme's, which
// GTK takes into a new control only on its next frame: measured right away,
// the control would keep the theme's smaller size.
TEST_F(ContentFitTest, ControlsJustBuiltInAnInheritedLargerFontGrowToTheirTextInThatFont) {
    wxFont larger = panel->GetFont();
    larger.SetPointSize(larger.GetPointSize() + 4);
    // Set before the children are made, so that they inherit the larger font at construction.
    panel->SetFont(larger);
    auto* box = new wxStaticBox(panel, wxID_ANY, "External Control Options");
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    sizer->Add(boxSizer, 0, wxALL, 2);
    auto* caption =
        new wxtyStaticText(panel, 10002, "Control Destination", wxDefaultPosition, wxSize(60, -1), 0, "staticText");
    boxSizer->Add(caption, 0, wxALL, 2);
    auto* spin = new wxtySpinCtrlDouble(panel, 10003, "0", wxDefaultPosition, wxSize(60, -1), wxSP_ARROW_KEYS, 0, 100,
                                        0, 1, "wxSpinCtrlDouble");
    boxSizer->Add(spin, 0, wxALL, 2);
    fit::growToContent(*panel);
    // Copies of the sizes as fitting left them, taken before the toolkit handles another event.
    // Read later, they could already include a correction.
    const wxSize fitted = caption->GetSize();
    const wxSize spinFitted = spin->GetSize();
    const wxSize boxFitted = box->GetSize();

    orvel::test::flushToolkitEvents();
    // Drops the cached best size, so that GetBestSize below measures again in the font that now
    // applies.
    caption->InvalidateBestSize();
    spin->InvalidateBestSize();
    EXPECT_GE(fitted.x, caption->GetBestSize().x) << "the caption was sized in the theme's font";
    EXPECT_GE(fitted.y, caption->GetBestSize().y);
    EXPECT_GE(spinFitted.x, spin->GetBestSize().x);
    EXPECT_GE(spinFitted.y, spin->GetBestSize().y) << "the spin was sized in the theme's font";
    EXPECT_EQ(box->GetSize(), boxFitted) << "the group box had to grow after it was laid out";
    EXPECT_TRUE(orvel::test::auditLayout(*panel).empty()) << orvel::test::joinLines(orvel::test::auditLayout(*panel));
}

TEST_F(ContentFitTest, AWindowTallerThanTheScreenScrollsOverItsContentAndKeepsEveryControl) {
    auto* dialog = new wxDialog(frame, wxID_ANY, "options", wxDefaultPosition, wxSize(300, 200));
    auto* rows = new wxBoxSizer(wxVERTICAL);
    std::vector<wxWindow*> made;
    // 40 rows of at least 20 + 2 x 5 pixels come to 1200 or more. The test relies on the screen
    // offering less height than the rows need.
    for (int row = 0; row < 40; ++row) {
        auto* check =
            new wxCheckBox(dialog, 10100 + row, wxString::Format("Option %d", row), wxDefaultPosition, wxSize(200, 20));
        rows->Add(check, 0, wxALL, 5);
        made.push_back(check);
    }
    dialog->SetSizer(rows);
    dialog->Show();
    fit::growToContent(*dialog);
    orvel::test::flushToolkitEvents();

    const wxRect area = wxDisplay(0u).GetClientArea();
    EXPECT_LE(dialog->GetSize().y, area.height) << "the window stays on the screen";
    auto* scroller = dynamic_cast<wxScrolledWindow*>(dialog->FindWindow(fit::kContentScrollerName));
    // The cast gives null when no window has that name or it is of another type. The checks below
    // use the pointer, so the test has to stop here.
    ASSERT_NE(scroller, nullptr);
    for (wxWindow* window : made) {
        EXPECT_EQ(window->GetParent(), scroller);
        // The controls now have the scroller as parent, but a lookup by id from the dialog must
        // still reach them, because FindWindow searches all descendants.
        EXPECT_EQ(dialog->FindWindow(window->GetId()), window);
    }
    EXPECT_GE(scroller->GetVirtualSize().y, made.back()->GetRect().GetBottom()) << "the last row is in reach";
    const std::vector<std::string> faults = orvel::test::auditLayout(*dialog);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
    // A second pass finds the content already scrolled and leaves it there.
    fit::growToContent(*dialog);
    // An unchanged parent shows that the second pass did not wrap the content in another scroller.
    EXPECT_EQ(made.front()->GetParent(), scroller);
    dialog->Destroy();
}

// Captions coloured for a light window or for a band colour, in the dark
// appearance: those that no longer read take black or white, and take their
// own colour back in the light appearance.
TEST_F(ContentFitTest, DarkTextsThatDoNotReadOnTheirGroundTakeBlackOrWhiteAndGetTheirColourBack) {
    const wxColour white(255, 255, 255);
    const wxColour black(0, 0, 0);
    auto* band = new wxPanel(panel, wxID_ANY);
    // White has a contrast of about 2.7:1 on this blue and black about 7.8:1, so the white caption
    // must turn black.
    band->SetBackgroundColour(wxColour(123, 160, 206));
    auto* onBand = new wxtyStaticText(band, 10002, "Level", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    onBand->SetForegroundColour(white);
    auto* dark = new wxPanel(panel, wxID_ANY);
    // The opposite case: black has about 1.3:1 here and white about 16.8:1. The caption that is
    // white already stays as it is.
    dark->SetBackgroundColour(wxColour(30, 29, 32));
    auto* onDark = new wxtyStaticText(dark, 10003, "Rate", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    onDark->SetForegroundColour(black);
    auto* reads = new wxtyStaticText(dark, 10004, "Noise", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    reads->SetForegroundColour(white);
    auto* themed = new wxtyStaticText(band, 10005, "Depth", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    // This caption gets no colour of its own. Its theme colour is noted before the first pass, so
    // that a change can be seen.
    const wxColour themeInk = themed->GetForegroundColour();

    orvel::ui::keepTextsReadable(*panel, true);
    EXPECT_EQ(onBand->GetForegroundColour(), black);
    EXPECT_EQ(onDark->GetForegroundColour(), white);
    EXPECT_EQ(reads->GetForegroundColour(), white);
    EXPECT_EQ(themed->GetForegroundColour(), themeInk) << "a text in the theme's colour follows the theme";
    // The second pass finds the black that the first one put there. It must not take that for the
    // caption's own colour, or the light pass below would bring back black instead of white.
    orvel::ui::keepTextsReadable(*panel, true);
    EXPECT_EQ(onBand->GetForegroundColour(), black) << "a second pass keeps what the first chose";

    orvel::ui::keepTextsReadable(*panel, false);
    EXPECT_EQ(onBand->GetForegroundColour(), white);
    EXPECT_EQ(onDark->GetForegroundColour(), black);
    EXPECT_EQ(reads->GetForegroundColour(), white);
}

TEST_F(ContentFitTest, ALampThatChangesItsFillKeepsATextThatReadsInTheDark) {
    const wxColour white(255, 255, 255);
    auto* lamp = new wxtyStatusLabel(panel, 10002, "OFF - Disabled", wxDefaultPosition, wxSize(100, 22), 0);
    lamp->SetForegroundColour(white);
    lamp->SetBackgroundColour(wxColour(120, 120, 120));
    // Called once, while the fill is grey. The later fills are set without calling it again, so
    // the label must recheck its text colour whenever its background changes.
    orvel::ui::keepTextReadable(*lamp, true);
    EXPECT_EQ(lamp->GetForegroundColour(), white) << "white reads on the grey fill";
    // SetBackgroundColour is given no dark flag, so the shared appearance has to be dark before
    // the fill changes.
    AppearanceManager::getInstance().appearanceChanged(true);
    // White has about 1.9:1 on this green and black about 11:1. On the grey before it, white has
    // about 4.4:1.
    lamp->SetBackgroundColour(wxColour(126, 210, 0));
    EXPECT_EQ(lamp->GetForegroundColour(), wxColour(0, 0, 0)) << "white does not read on the green fill";
    lamp->SetBackgroundColour(wxColour(120, 120, 120));
    // White comes back because the label still knows its own colour while black is showing.
    EXPECT_EQ(lamp->GetForegroundColour(), white);
    // The manager is shared with the tests that run later in the same process, and they start from
    // the light appearance. The checks above are EXPECT, so this line is reached even when one of
    // them fails.
    AppearanceManager::getInstance().appearanceChanged(false);
}

}  // namespace
