// The three self-drawn push buttons: clicks reported as wxEVT_BUTTON, the
// image button's choice of picture and its ownership of the pictures, the
// flat button's hover and pressed faces.

#include "WidgetTesting.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyTabButton.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::test::click;
using orvel::test::colourAt;
using orvel::test::kUntouched;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendMouse;
using orvel::test::solidImage;

constexpr int kButtonId = 4711;

// googletest builds a new fixture object for each TEST_F, so a test starts with its own frame, its
// own panel and no recorded clicks. The buttons are made as children of the panel, and command
// events travel up from a window to its parent, which is how one handler on the panel hears
// whichever button is under test.
class ButtonsTest : public ::testing::Test {
protected:
    ButtonsTest() : frame(new wxFrame(nullptr, wxID_ANY, "buttons")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParentBackground);
        // The event is copied into the vector because the one passed in lives only while it is
        // being dispatched, and the tests read its id, source and number afterwards.
        panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { clicks.push_back(event); });
    }
    // Destroying the frame takes the panel and its remaining buttons along, so a test that ends
    // early or leaves its button in place needs no cleanup of its own.
    ~ButtonsTest() override { frame->Destroy(); }

    // Starts without a bitmap so that a test decides which pictures exist. The 24 by 24 size fixes
    // the coordinates used below: columns and rows run from 0 to 23, and 24 is the first position
    // outside.
    wxtyImageButton* imageButton() {
        return new wxtyImageButton(panel, kButtonId, wxNullBitmap, wxPoint(10, 10), wxSize(24, 24), 0);
    }
    // Sets a foreground but no background, because the expected faces mix the button's foreground
    // with the background of the parent.
    wxtyFlatButton* flatButton() {
        auto* button = new wxtyFlatButton(panel, kButtonId, "Save", wxPoint(10, 40), wxSize(60, 23), 0);
        button->SetForegroundColour(kForeground);
        return button;
    }

    static inline const wxColour kParentBackground{240, 240, 240};
    static inline const wxColour kForeground{200, 40, 0};

    wxFrame* frame;
    wxPanel* panel;
    std::vector<wxCommandEvent> clicks;  // every wxEVT_BUTTON that reached the parent
};

// What the user does with the mouse, as the button's handlers see it.
enum class Gesture { PressRelease, ReleaseOnly, PressReleaseRelease, PressDisabledRelease };

// A row holds a factory instead of a button, so a press left over from one gesture cannot leak
// into the next row. expectedClicks counts the events of the whole gesture, not those of its last
// step.
struct ClickCase {
    const char* what;
    std::function<wxWindow*(wxWindow* parent)> make;
    Gesture gesture;
    size_t expectedClicks;
};

TEST_F(ButtonsTest, APressThenAReleaseIsOneClick) {
    const auto tab = [](wxWindow* parent) {
        return new wxtyTabButton(parent, kButtonId, "Library", wxDefaultPosition, wxSize(80, 24), 0);
    };
    const auto image = [](wxWindow* parent) {
        auto* button = new wxtyImageButton(parent, kButtonId, wxNullBitmap, wxDefaultPosition, wxSize(24, 24), 0);
        button->SetImage(solidImage(*wxBLUE), true);
        return button;
    };
    const auto flat = [](wxWindow* parent) {
        return new wxtyFlatButton(parent, kButtonId, "Save", wxDefaultPosition, wxSize(60, 23), 0);
    };
    // The rows describe a press that arms the button and a release that reports a click only if it
    // was armed, and disarms it. So PressReleaseRelease expects 1 and not 2, and ReleaseOnly
    // expects 0. The three kinds differ only when disabled between press and release: the image
    // button then stays silent, the other two still report.
    const ClickCase cases[] = {
        {"tab", tab, Gesture::PressRelease, 1},
        {"tab", tab, Gesture::ReleaseOnly, 0},
        {"tab", tab, Gesture::PressReleaseRelease, 1},
        {"tab, disabled: the tab button does not look", tab, Gesture::PressDisabledRelease, 1},
        {"image", image, Gesture::PressRelease, 1},
        {"image", image, Gesture::ReleaseOnly, 0},
        {"image", image, Gesture::PressReleaseRelease, 1},
        {"image, disabled", image, Gesture::PressDisabledRelease, 0},
        {"flat", flat, Gesture::PressRelease, 1},
        {"flat", flat, Gesture::ReleaseOnly, 0},
        {"flat", flat, Gesture::PressReleaseRelease, 1},
        {"flat, disabled: still clicks", flat, Gesture::PressDisabledRelease, 1},
    };
    for (const ClickCase& c : cases) {
        // The gesture appears in a failure message as its number in the enum, from 0 for
        // PressRelease to 3 for PressDisabledRelease.
        SCOPED_TRACE(std::string(c.what) + " gesture " + std::to_string(static_cast<int>(c.gesture)));
        // The vector belongs to the fixture and outlives a row, so without this the counts of
        // earlier rows would add up.
        clicks.clear();
        wxWindow* button = c.make(panel);
        switch (c.gesture) {
            case Gesture::PressRelease:
                click(*button);
                break;
            case Gesture::ReleaseOnly:
                sendMouse(*button, wxEVT_LEFT_UP);
                break;
            case Gesture::PressReleaseRelease:
                click(*button);
                sendMouse(*button, wxEVT_LEFT_UP);
                break;
            case Gesture::PressDisabledRelease:
                sendMouse(*button, wxEVT_LEFT_DOWN);
                // Disabling after the press is what separates the kinds: the release still reaches
                // the handler of a disabled button here, so ignoring it is up to the button
                // itself.
                button->Disable();
                sendMouse(*button, wxEVT_LEFT_UP);
                break;
        }
        ASSERT_EQ(clicks.size(), c.expectedClicks);
        // Rows that expect no click arrive here with an empty vector, and clicks[0] must not be
        // read then.
        if (!clicks.empty()) {
            EXPECT_EQ(clicks[0].GetId(), kButtonId);
            EXPECT_EQ(clicks[0].GetEventObject(), button);
            EXPECT_EQ(clicks[0].GetInt(), 0);
        }
        button->Destroy();
    }
}

// The choice tested here tries disabled, pressed, highlighted and normal in that order, and takes
// the first whose state holds and whose picture is set. The normal picture is also a precondition:
// without it nothing is drawn, even if the picture for the current state exists.
TEST_F(ButtonsTest, ImageButtonShowsThePictureOfItsState) {
    const wxColour normal(10, 20, 30);
    const wxColour highlighted(40, 50, 60);
    const wxColour pressed(70, 80, 90);
    const wxColour disabled(100, 110, 120);
    // One bit per picture, so a row can name a set of them: 1 + 2 + 4 + 8 is 15 for the full set,
    // and kAll & ~kNormal is 14, the three state pictures without the normal one.
    enum Pictures { kNormal = 1, kHighlighted = 2, kPressed = 4, kDisabled = 8, kAll = 15 };
    struct Case {
        const char* what;
        int pictures;
        bool highlight, press, disable;
        wxColour expected;
    };
    const Case cases[] = {
        {"resting", kAll, false, false, false, normal},
        {"under the pointer", kAll, true, false, false, highlighted},
        {"pressed beats highlighted", kAll, true, true, false, pressed},
        {"disabled beats pressed", kAll, true, true, true, disabled},
        {"disabled, resting", kAll, false, false, true, disabled},
        {"no disabled picture: pressed", kNormal | kHighlighted | kPressed, true, true, true, pressed},
        {"no pressed picture: highlighted", kNormal | kHighlighted | kDisabled, true, true, false, highlighted},
        {"only the normal picture, every state", kNormal, true, true, true, normal},
        {"only the normal picture, pressed", kNormal, false, true, false, normal},
        {"no normal picture draws nothing", kAll & ~kNormal, true, true, true, kUntouched},
        {"no normal picture, resting", kAll & ~kNormal, false, false, false, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyImageButton* button = imageButton();
        if (c.pictures & kNormal) button->SetImage(solidImage(normal), true);
        if (c.pictures & kHighlighted) button->SetHighlightedImage(solidImage(highlighted));
        if (c.pictures & kPressed) button->SetPressedImage(solidImage(pressed));
        if (c.pictures & kDisabled) button->SetDisabledImage(solidImage(disabled));
        // The states are built up in the order a user would cause them, so a disabled row starts
        // from a button that is already highlighted and pressed, and tests precedence between
        // states that hold together.
        if (c.highlight) sendMouse(*button, wxEVT_MOTION, wxPoint(12, 12));
        if (c.press) sendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(12, 12));
        if (c.disable) button->Disable();

        const wxImage image = renderControl(*button);
        // First pixel, middle and last pixel: (23, 23) is the far corner of a 24 by 24 button, so
        // a picture that covered just part of it would be noticed.
        EXPECT_TRUE(colourAt(image, wxPoint(0, 0), c.expected, 0));
        EXPECT_TRUE(colourAt(image, wxPoint(12, 12), c.expected, 0));
        EXPECT_TRUE(colourAt(image, wxPoint(23, 23), c.expected, 0));
        button->Destroy();
    }
}

// A picture whose resource file was missing is empty: the button shows its
// ground only (a toolkit assertion here fails the test).
TEST_F(ButtonsTest, ImageButtonWithAnEmptyPictureDrawsItsGroundOnly) {
    wxtyImageButton* button = imageButton();
    // An empty picture is not the same as none. With no normal picture the button leaves its
    // pixels untouched, but with an empty one it still paints the ground in the parent's colour.
    button->SetImage(new wxImage(), true);
    const wxImage image = renderControl(*button);
    EXPECT_TRUE(colourAt(image, wxPoint(12, 12), button->GetParent()->GetBackgroundColour(), 0));
    button->SetHighlightedImage(new wxImage());
    // Moving the pointer in makes the empty highlighted picture the chosen one, so the empty case
    // is checked on that path too.
    sendMouse(*button, wxEVT_MOTION, wxPoint(12, 12));
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), button->GetParent()->GetBackgroundColour(), 0));
    button->Destroy();
}

TEST_F(ButtonsTest, ImageButtonHighlightFollowsThePointer) {
    const wxColour normal(10, 20, 30);
    const wxColour highlighted(40, 50, 60);
    wxtyImageButton* button = imageButton();
    button->SetImage(solidImage(normal), true);
    button->SetHighlightedImage(solidImage(highlighted));

    // The button is 24 pixels wide, so x = 23 is its last column and x = 24, used in the next
    // step, is already outside. The pair pins down the edge exactly.
    sendMouse(*button, wxEVT_MOTION, wxPoint(23, 0));
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), highlighted, 0)) << "last pixel inside";
    sendMouse(*button, wxEVT_MOTION, wxPoint(24, 5));
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), normal, 0)) << "dragged past the right edge";
    // Moves back inside first so that there is a highlight to lose. The leave event carries the
    // same inside point, (3, 3), so the event itself has to clear the highlight, not its position.
    sendMouse(*button, wxEVT_MOTION, wxPoint(3, 3));
    sendMouse(*button, wxEVT_LEAVE_WINDOW, wxPoint(3, 3));
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), normal, 0)) << "left the window";
}

// The release of a disabled button is ignored altogether: once enabled again
// the button still shows itself pressed and the next release is the click.
TEST_F(ButtonsTest, DisabledImageButtonKeepsItsPress) {
    const wxColour normal(10, 20, 30);
    const wxColour pressed(70, 80, 90);
    wxtyImageButton* button = imageButton();
    button->SetImage(solidImage(normal), true);
    button->SetPressedImage(solidImage(pressed));

    sendMouse(*button, wxEVT_LEFT_DOWN);
    button->Disable();
    sendMouse(*button, wxEVT_LEFT_UP);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), pressed, 0)) << "no disabled picture set";

    button->Enable();
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), pressed, 0));
    // There has been no second press: this release completes the one made before the button was
    // disabled, which is why the count goes from 0 to 1.
    sendMouse(*button, wxEVT_LEFT_UP);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(12, 12), normal, 0));

    // Disabled through its parent counts the same.
    sendMouse(*button, wxEVT_LEFT_DOWN);
    // The button's own enabled flag stays set here. The count staying at 1 shows that it asks
    // whether it is effectively enabled, parents included.
    panel->Disable();
    sendMouse(*button, wxEVT_LEFT_UP);
    EXPECT_EQ(clicks.size(), 1u);
    panel->Enable();
}

// A picture that counts its own deletion; ASan reports a picture deleted
// twice or used after deletion, LeakSanitizer one never deleted.
class CountedImage : public wxImage {
public:
    // Keeps a reference to the caller's counter, so the counter must outlive the picture. The test
    // below keeps to this by destroying the button before its local counter goes out of scope.
    CountedImage(int& deletions, const wxColour& colour) : wxImage(24, 24), m_deletions(deletions) {
        SetRGB(wxRect(0, 0, 24, 24), colour.Red(), colour.Green(), colour.Blue());
    }
    ~CountedImage() override { ++m_deletions; }

private:
    int& m_deletions;
};

// Follows one counter through the pictures' lives: 1 after the test deletes the first, 2 when the
// third replaces the second, then one more for each of the three state setters, which makes 5, and
// 9 once the button has taken its last four pictures with it.
TEST_F(ButtonsTest, ImageButtonOwnsThePicturesItHolds) {
    int deletions = 0;
    wxtyImageButton* button = imageButton();

    auto* first = new CountedImage(deletions, wxColour(1, 2, 3));
    button->SetImage(first, true);
    auto* second = new CountedImage(deletions, wxColour(4, 5, 6));
    button->SetImage(second, false);
    EXPECT_EQ(deletions, 0) << "without deleteOld the previous picture stays with its owner";
    // Reads a pixel of the replaced picture to show that it is still alive and unchanged, not
    // merely uncounted.
    EXPECT_EQ(first->GetRed(0, 0), 1);
    delete first;  // its owner's to delete
    EXPECT_EQ(deletions, 1);

    auto* third = new CountedImage(deletions, wxColour(7, 8, 9));
    button->SetImage(third, true);
    EXPECT_EQ(deletions, 2) << "deleteOld deletes the previous picture";
    // Passing the held pointer again is the dangerous case for deleteOld: deleting first and
    // storing afterwards would leave the button with a dead picture. The drawing check that
    // follows uses the picture once more.
    button->SetImage(third, true);
    EXPECT_EQ(deletions, 2) << "the same picture again is kept";
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(5, 5), wxColour(7, 8, 9), 0));

    using Setter = void (wxtyImageButton::*)(wxImage*);
    const Setter setters[] = {&wxtyImageButton::SetHighlightedImage, &wxtyImageButton::SetPressedImage,
                              &wxtyImageButton::SetDisabledImage};
    // The state setters take no deleteOld flag, so replacing a picture deletes the old one unless
    // it is the same pointer.
    for (const Setter set : setters) {
        const int before = deletions;
        (button->*set)(new CountedImage(deletions, *wxRED));
        auto* replacement = new CountedImage(deletions, *wxGREEN);
        (button->*set)(replacement);
        EXPECT_EQ(deletions, before + 1) << "a state setter deletes the picture it replaces";
        (button->*set)(replacement);
        EXPECT_EQ(deletions, before + 1) << "the same picture again is kept";
    }
    // Pressed and disabled: the replacement pictures are drawn, still alive.
    sendMouse(*button, wxEVT_LEFT_DOWN);
    button->Disable();
    EXPECT_TRUE(colourAt(renderControl(*button), wxPoint(5, 5), *wxGREEN, 0));

    // Taken just before the button goes, because the setter loop has moved the counter on.
    // Destroy() deletes a child window at once, so the new count can be read on the next line.
    const int held = deletions;
    button->Destroy();
    EXPECT_EQ(deletions, held + 4) << "normal, highlighted, pressed and disabled pictures go with the button";
}

TEST_F(ButtonsTest, FlatButtonTintsUnderThePointerAndFillsWhilePressed) {
    wxtyFlatButton* button = flatButton();
    const wxPoint face(6, 11);  // inside the outline, left of the label
    // The 60 by 23 button less 4 pixels on each side. The outline has the label's colour, so it
    // must stay outside the area in which label pixels are counted.
    const wxRect labelArea(4, 4, 52, 15);
    // 80/255 of the foreground (200, 40, 0) over the parent's (240, 240, 240).
    const wxColour tint(227, 177, 165);

    wxImage image = renderControl(*button);
    EXPECT_TRUE(colourAt(image, face, kParentBackground));
    EXPECT_TRUE(colourAt(image, wxPoint(30, 1), kForeground, 40)) << "the outline";
    EXPECT_GT(pixelsNear(image, labelArea, kForeground), 5) << "the label";
    EXPECT_TRUE(colourAt(image, wxPoint(0, 0), kParentBackground, 40)) << "the rounded corner shows the parent";

    sendMouse(*button, wxEVT_MOTION, wxPoint(30, 11));
    image = renderControl(*button);
    // Worked for the red part: 240 + (200 - 240) * 80 / 255 is about 227.5, stored as 227. Green
    // gives 240 - 62.7 = 177 and blue 240 - 75.3 = 165.
    EXPECT_TRUE(colourAt(image, face, tint));
    EXPECT_GT(pixelsNear(image, labelArea, kForeground), 5);

    sendMouse(*button, wxEVT_LEFT_DOWN, wxPoint(30, 11));
    image = renderControl(*button);
    EXPECT_TRUE(colourAt(image, face, kForeground)) << "filled with the foreground";
    // Face and label swap colours while pressed. A label still drawn in the foreground colour
    // would vanish into the fill.
    EXPECT_GT(pixelsNear(image, labelArea, kParentBackground), 5) << "label in the parent's background colour";

    // The release ends the pressed face but not the hover, so the tint comes back instead of the
    // plain background.
    sendMouse(*button, wxEVT_LEFT_UP, wxPoint(30, 11));
    EXPECT_TRUE(colourAt(renderControl(*button), face, tint)) << "released, still under the pointer";
    sendMouse(*button, wxEVT_MOTION, wxPoint(-1, 11));
    EXPECT_TRUE(colourAt(renderControl(*button), face, kParentBackground)) << "moved off";
    sendMouse(*button, wxEVT_MOTION, wxPoint(30, 11));
    sendMouse(*button, wxEVT_LEAVE_WINDOW, wxPoint(30, 11));
    EXPECT_TRUE(colourAt(renderControl(*button), face, kParentBackground)) << "left the window";
}

TEST_F(ButtonsTest, DisablingChangesNeitherFlatNorTabButtonFaces) {
    wxtyFlatButton* flat = flatButton();
    auto* tab = new wxtyTabButton(panel, kButtonId, "Library", wxPoint(10, 70), wxSize(80, 24), 0);
    // Unlike the flat button, whose face comes from its parent, the tab button paints a background
    // of its own. A colour different from the panel's makes that visible.
    tab->SetBackgroundColour(wxColour(30, 90, 150));
    tab->SetForegroundColour(*wxWHITE);

    const wxImage flatBefore = renderControl(*flat);
    const wxImage tabBefore = renderControl(*tab);
    EXPECT_TRUE(colourAt(tabBefore, wxPoint(1, 1), wxColour(30, 90, 150), 0)) << "the tab's own background";
    EXPECT_GT(pixelsNear(tabBefore, wxRect(0, 0, 80, 24), *wxWHITE), 5) << "the label";

    flat->Disable();
    // wxImage stores three bytes per pixel, so 60 * 23 * 3 = 4140 bytes cover the whole button.
    // The temporary image lives until the end of the full expression, which keeps its data valid
    // during the comparison.
    EXPECT_EQ(0, memcmp(renderControl(*flat).GetData(), flatBefore.GetData(), 60 * 23 * 3));
    sendMouse(*tab, wxEVT_LEFT_DOWN);
    EXPECT_EQ(0, memcmp(renderControl(*tab).GetData(), tabBefore.GetData(), 80 * 24 * 3))
        << "a pressed tab looks the same";
}

}  // namespace
