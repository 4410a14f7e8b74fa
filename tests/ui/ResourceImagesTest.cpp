// Resource image names, loading and scaling.

#include "base/ResourceFolder.h"
#include "ui/ResourceImages.h"
#include "ui/TestImages.h"

#include <gtest/gtest.h>
#include <wx/debug.h>

#include <algorithm>
#include <limits>

namespace {

using orvel::test::centreColour;
using orvel::test::colourText;

// Any toolkit assertion during a test is a failure (it would otherwise pop up a window).
class NoToolkitAsserts {
public:
    // wxSetAssertHandler returns the handler it replaces. Keeping it lets the destructor put it
    // back, so the guard changes the handler only for its own scope and guards can be nested.
    NoToolkitAsserts() { m_previous = wxSetAssertHandler(&record); }
    ~NoToolkitAsserts() { wxSetAssertHandler(m_previous); }
    // A copy would restore the previous handler a second time, possibly while another guard is
    // still active.
    NoToolkitAsserts(const NoToolkitAsserts&) = delete;
    NoToolkitAsserts& operator=(const NoToolkitAsserts&) = delete;

private:
    // Static because the toolkit takes a plain function pointer, with no object to pass along.
    // ADD_FAILURE marks the test as failed but lets it run on, so later checks still report.
    static void record(const wxString& file, int line, const wxString& func, const wxString& cond,
                       const wxString& msg) {
        ADD_FAILURE() << "toolkit assertion " << cond << " (" << msg << ") in " << func << " at " << file << ":"
                      << line;
    }
    wxAssertHandler_t m_previous;
};

class ResourceImagesTest : public ::testing::Test {
protected:
    // Drops the override after the test body, so that a folder set by one test does not reach the
    // next. Temporary folders local to a body are already deleted by then.
    ~ResourceImagesTest() override { orvel::setResourceFolderOverride({}); }
};

TEST_F(ResourceImagesTest, PathPutsStateSuffixThenScaleSuffixThenExtension) {
    // Nothing is written under this folder: the cases compare only the path text.
    orvel::setResourceFolderOverride("/res");
    struct Case {
        int state;
        double scale;
        const char* expected;
    };
    // States 2, 3 and 4 add Pressed, Disabled and Highlighted; the other states listed add
    // nothing. A scale above 1 and up to 2 adds @2, above 2 and up to 3 adds @3. NaN fails every
    // ordered comparison and so ends at the plain name.
    const Case cases[] = {
        {0, 1.0, "/res/Buttons/CloseButton.png"},  // exactly 1: no scale suffix
        {0, 0.5, "/res/Buttons/CloseButton.png"},
        {0, 1.5, "/res/Buttons/CloseButton@2.png"},
        {0, 2.0, "/res/Buttons/CloseButton@2.png"},
        {0, 2.5, "/res/Buttons/CloseButton@3.png"},
        {0, 3.0, "/res/Buttons/CloseButton@3.png"},
        {0, 3.5, "/res/Buttons/CloseButton.png"},  // above 3: back to the plain file
        {0, std::numeric_limits<double>::quiet_NaN(), "/res/Buttons/CloseButton.png"},
        {-1, 1.0, "/res/Buttons/CloseButton.png"},
        {1, 1.0, "/res/Buttons/CloseButton.png"},
        {5, 2.0, "/res/Buttons/CloseButton@2.png"},
        {2, 1.0, "/res/Buttons/CloseButtonPressed.png"},
        {2, 2.0, "/res/Buttons/CloseButtonPressed@2.png"},
        {3, 3.0, "/res/Buttons/CloseButtonDisabled@3.png"},
        {4, 2.0, "/res/Buttons/CloseButtonHighlighted@2.png"},
        {4, 0.5, "/res/Buttons/CloseButtonHighlighted.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resourceImagePath("Buttons/CloseButton", "png", c.state, c.scale), c.expected)
            << "state " << c.state << ", scale " << c.scale;
    }
    // Shows that the extension comes from the argument, and that both suffixes go on the file name
    // and not on the folder.
    EXPECT_EQ(resourceImagePath("DarkMode/OrvelLogo", "jpg", 2, 2.0), "/res/DarkMode/OrvelLogoPressed@2.jpg");
}

TEST_F(ResourceImagesTest, LoadsExactlyTheNamedFileAsPng) {
    NoToolkitAsserts quiet;
    orvel::test::TempFolder folder;
    const wxColour plain(200, 30, 30), pressed(30, 30, 200);
    orvel::test::writeSolidPng(folder.path() / "Buttons/Face.png", 10, 5, plain);
    orvel::test::writeSolidPng(folder.path() / "Buttons/FacePressed@2.png", 20, 10, pressed);
    orvel::test::writeSolidPng(folder.path() / "Buttons/Face.gif", 4, 4, pressed);  // a PNG whatever its name
    orvel::test::writeText(folder.path() / "Buttons/Broken.png", "not a picture");
    orvel::setResourceFolderOverride(folder.wxPath());

    // State 1 has no suffix, so this reads Face.png just as state 0 would.
    const auto face = loadResourceImage("Buttons/Face", "png", 1, 1.0);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSize(), wxSize(10, 5));
    EXPECT_EQ(centreColour(*face), colourText(plain));

    const auto pressedFace = loadResourceImage("Buttons/Face", "png", 2, 2.0);
    EXPECT_EQ(pressedFace->GetSize(), wxSize(20, 10));
    EXPECT_EQ(centreColour(*pressedFace), colourText(pressed));

    EXPECT_EQ(loadResourceImage("Buttons/Face", "gif", 0, 1.0)->GetSize(), wxSize(4, 4));

    // Missing state or scale files do not fall back to the plain name; unreadable files give empty images.
    for (const auto& [name, state, scale] : {std::tuple<const char*, int, double>{"Buttons/Face", 3, 1.0},
                                             {"Buttons/Face", 0, 2.0},
                                             {"Buttons/Face", 2, 1.0},
                                             {"Buttons/Broken", 0, 1.0},
                                             {"Buttons/Absent", 0, 1.0}}) {
        const auto image = loadResourceImage(name, "png", state, scale);
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->IsOk()) << name << " state " << state << " scale " << scale;
    }
}

// A picture is decoded on its first request; later requests get copies of
// that picture, and a copy the caller changes changes nothing of the next.
TEST_F(ResourceImagesTest, APictureIsDecodedOnceAndEachRequestGetsACopyOfItsOwn) {
    NoToolkitAsserts quiet;
    orvel::test::TempFolder folder;
    const wxColour first(200, 30, 30), second(30, 30, 200);
    orvel::test::writeSolidPng(folder.path() / "Buttons/Face.png", 10, 5, first);
    orvel::setResourceFolderOverride(folder.wxPath());

    const auto asked = loadResourceImage("Buttons/Face", "png", 0, 1.0);
    // The reference picture for the comparison, read from the same path before the file is
    // changed.
    const wxImage read = loadPngFile(resourceImagePath("Buttons/Face", "png", 0, 1.0));
    ASSERT_TRUE(asked->IsOk());
    // Must hold before the bytes are compared, because the comparison reads the same length from
    // both buffers.
    ASSERT_EQ(asked->GetSize(), read.GetSize());
    EXPECT_EQ(asked->HasAlpha(), read.HasAlpha());
    // wxImage keeps three bytes per pixel, red, green and blue, so the 10 x 5 picture has 150
    // bytes.
    EXPECT_TRUE(std::equal(asked->GetData(), asked->GetData() + 10 * 5 * 3, read.GetData()))
        << "the first request gives the file's picture";

    // The file changes on disk: the picture already decoded stays.
    orvel::test::writeSolidPng(folder.path() / "Buttons/Face.png", 6, 6, second);
    // The file is now 6 x 6 in another colour, so both the size and the colour would betray a
    // second read.
    const auto again = loadResourceImage("Buttons/Face", "png", 0, 1.0);
    EXPECT_EQ(again->GetSize(), wxSize(10, 5));
    EXPECT_EQ(centreColour(*again), colourText(first));

    // What one caller paints into its copy, nobody else sees.
    again->SetRGB(5, 2, 0, 255, 0);
    // The line above paints (5, 2), the very pixel centreColour reads in a 10 x 5 image. This one
    // turns the other 49 pixels green as well, so the whole copy differs from the stored picture.
    again->Replace(200, 30, 30, 0, 255, 0);
    EXPECT_EQ(centreColour(*loadResourceImage("Buttons/Face", "png", 0, 1.0)), colourText(first));
    // The copy handed out first must be untouched too, not only the one stored for later requests.
    EXPECT_EQ(centreColour(*asked), colourText(first));

    // A failed read is remembered too, until the pictures are forgotten.
    EXPECT_FALSE(loadResourceImage("Buttons/Later", "png", 0, 1.0)->IsOk());
    orvel::test::writeSolidPng(folder.path() / "Buttons/Later.png", 4, 4, second);
    // The file is good by now; the empty result comes from the remembered failure.
    EXPECT_FALSE(loadResourceImage("Buttons/Later", "png", 0, 1.0)->IsOk());
    forgetDecodedResourceImages();
    // Forgetting covers good pictures and failures alike: Face now has its new 6 x 6 size, and
    // Later loads for the first time.
    EXPECT_EQ(loadResourceImage("Buttons/Face", "png", 0, 1.0)->GetSize(), wxSize(6, 6));
    EXPECT_EQ(centreColour(*loadResourceImage("Buttons/Later", "png", 0, 1.0)), colourText(second));
}

TEST_F(ResourceImagesTest, ScalesToWidthAtContentScaleKeepingTheRatio) {
    NoToolkitAsserts quiet;
    wxImage input(200, 100);
    input.SetRGB(wxRect(0, 0, 200, 100), 10, 120, 230);
    // Width 44 * 2 = 88, and height 88 * 100 / 200 = 44.
    const auto scaled = scaleImageToWidth(44, &input, 2.0);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->GetSize(), wxSize(88, 44));
    EXPECT_EQ(centreColour(*scaled), "10,120,230");
    EXPECT_EQ(input.GetSize(), wxSize(200, 100)) << "the input is left as it was";

    // 50 * 150 / 200 = 37.5. Only sizes are checked from here on, so these images are left
    // unpainted.
    wxImage tall(200, 150);
    EXPECT_EQ(scaleImageToWidth(50, &tall, 1.0)->GetSize(), wxSize(50, 37)) << "37.5 is truncated";
    // The scale is applied to the width first: 64 * 1.5 = 96, then 96 * 90 / 128 = 67.5.
    wxImage wide(128, 90);
    EXPECT_EQ(scaleImageToWidth(64, &wide, 1.5)->GetSize(), wxSize(96, 67)) << "67.5 is truncated";
}

TEST_F(ResourceImagesTest, ScalingNothingOrToNothingGivesAnEmptyImage) {
    NoToolkitAsserts quiet;
    // Default-constructed, so it has no pixels and IsOk() is false.
    const wxImage invalid;
    wxImage ordinary(20, 10);
    // At width 44 its height would be 44 * 1 / 1000 = 0.044, which truncates to 0 although every
    // input is valid.
    wxImage line(1000, 1);
    // The toolkit refuses to make these; should one ever exist it must not reach the division.
    wxImage zeroWidth;
    zeroWidth.Create(0, 10);
    wxImage zeroHeight;
    zeroHeight.Create(10, 0);
    struct Case {
        // Names the case in the failure text, as the loop would otherwise not tell which row
        // failed.
        const char* what;
        const wxImage* image;
        int width;
        double scale;
    };
    // Each row spoils one input. NaN passes a check written as "scale <= 0", because that
    // comparison is false for it. 1e300 is finite as a double but far above the largest float,
    // about 3.4e38, so it becomes unusable only when narrowed.
    const Case cases[] = {
        {"no image", nullptr, 44, 1.0},
        {"empty image", &invalid, 44, 2.0},
        {"0 x 10 image", &zeroWidth, 44, 2.0},
        {"10 x 0 image", &zeroHeight, 44, 2.0},
        {"width 0", &ordinary, 0, 1.0},
        {"negative width", &ordinary, -44, 1.0},
        {"scale 0", &ordinary, 44, 0.0},
        {"negative scale", &ordinary, 44, -2.0},
        {"scale NaN", &ordinary, 44, std::numeric_limits<double>::quiet_NaN()},
        {"scale infinite", &ordinary, 44, std::numeric_limits<double>::infinity()},
        {"scale beyond float", &ordinary, 44, 1e300},
        {"height below one pixel", &line, 44, 1.0},
    };
    for (const Case& c : cases) {
        const auto scaled = scaleImageToWidth(c.width, c.image, c.scale);
        // The result is never null, even when there was no input image. The check is fatal because
        // the next line dereferences the pointer.
        ASSERT_NE(scaled, nullptr) << c.what;
        EXPECT_FALSE(scaled->IsOk()) << c.what;
    }
}

}  // namespace
