// The busy indicator: the order in which it steps through its frames forward
// and in reverse, restarts, what it paints, and the committed spinner.

#include "WidgetTesting.h"
#include "base/ResourceFolder.h"
#include "widgets/wxtyLoader.h"

#include <gtest/gtest.h>
#include <wx/anidecod.h>
#include <wx/generic/animate.h>
#include <wx/imaggif.h>
#include <wx/mstream.h>
#include <wx/wx.h>

#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::expireTimer;
using orvel::test::kParentGround;
using orvel::test::pixelsNear;
using orvel::test::renderControl;

constexpr int kLoaderId = 24220;

// Frame i of the test animations is one solid colour of its own.
wxColour frameColour(int i) { return wxColour(20 * i, 250 - 20 * i, 100); }

// A GIF of `frames` solid 8 x 8 frames, loaded so that its frames can be read.
wxAnimation colourAnimation(int frames) {
    wxImageArray images;
    for (int i = 0; i < frames; ++i) {
        const wxColour colour = frameColour(i);
        wxImage image(8, 8);
        image.SetRGB(wxRect(0, 0, 8, 8), colour.Red(), colour.Green(), colour.Blue());
        // The GIF writer takes only images with a palette.
        unsigned char red[] = {colour.Red(), 0};
        unsigned char green[] = {colour.Green(), 0};
        unsigned char blue[] = {colour.Blue(), 0};
        image.SetPalette(wxPalette(2, red, green, blue));
        images.Add(image);
    }
    wxMemoryOutputStream out;
    wxGIFHandler handler;
    EXPECT_TRUE(handler.SaveAnimation(images, &out, false, 30));
    wxMemoryInputStream in(out);
    wxAnimation animation = wxGenericAnimationCtrl::CreateCompatibleAnimation();
    EXPECT_TRUE(animation.Load(in, wxANIMATION_TYPE_GIF));
    return animation;
}

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() : frame(new wxFrame(nullptr, wxID_ANY, "loader")), panel(new wxPanel(frame)) {
        panel->SetBackgroundColour(kParentGround);
    }
    ~LoaderTest() override { frame->Destroy(); }

    wxtyLoader* loader(wxAnimation* animation, bool reverse, wxSize size = wxSize(30, 20)) {
        auto* made = new wxtyLoader(panel, kLoaderId, wxDefaultPosition, size, 0);
        made->m_reverse = reverse;
        made->SetAnimation(animation);
        return made;
    }

    wxFrame* frame;
    wxPanel* panel;
};

// The frame shown after SetAnimation, after Start, and after each tick.
TEST_F(LoaderTest, StepsThroughTheFramesInItsDirection) {
    wxAnimation twelve = colourAnimation(12);
    wxAnimation one = colourAnimation(1);
    wxAnimation unloaded = wxGenericAnimationCtrl::CreateCompatibleAnimation();
    ASSERT_EQ(twelve.GetFrameCount(), 12u);
    struct Case {
        const char* what;
        wxAnimation* animation;
        bool reverse;
        std::vector<int> shown;  // after SetAnimation, after Start, then one per tick
    };
    const Case cases[] = {
        {"12 forward", &twelve, false, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2}},
        {"12 reverse, 0 never shown", &twelve, true, {11, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11, 10, 9, 8, 7, 6, 5}},
        {"1 forward", &one, false, {0, 0, 0, 0, 0}},
        {"1 reverse", &one, true, {0, 0, 0, 0, 0}},
        {"no frames forward", &unloaded, false, {0, 0, 0, 0}},
        {"no frames reverse", &unloaded, true, {0, 0, 0, 0}},
        {"no animation reverse", nullptr, true, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxtyLoader* shown = loader(c.animation, c.reverse);
        std::vector<int> seen{shown->GetFrameIndex()};
        EXPECT_FALSE(shown->IsRunning());
        shown->Start();
        EXPECT_TRUE(shown->IsRunning());
        seen.push_back(shown->GetFrameIndex());
        while (seen.size() < c.shown.size()) {
            expireTimer(*shown, wxtyLoader::kTimerId);
            seen.push_back(shown->GetFrameIndex());
        }
        EXPECT_EQ(seen, c.shown);
        shown->Stop();
    }
}

TEST_F(LoaderTest, StopKeepsTheFrameAndStartBeginsAgain) {
    wxAnimation twelve = colourAnimation(12);
    for (const bool reverse : {true, false}) {
        SCOPED_TRACE(reverse ? "reverse" : "forward");
        wxtyLoader* shown = loader(&twelve, reverse);
        shown->Start();
        for (int tick = 0; tick < 3; ++tick) {
            expireTimer(*shown, wxtyLoader::kTimerId);
        }
        const int stoppedAt = reverse ? 8 : 3;
        shown->Stop();
        EXPECT_FALSE(shown->IsRunning());
        EXPECT_EQ(shown->GetFrameIndex(), stoppedAt);
        EXPECT_TRUE(colourAt(renderControl(*shown), wxPoint(15, 10), frameColour(stoppedAt), 4))
            << "a stopped indicator shows where it stopped";

        shown->Start();
        EXPECT_EQ(shown->GetFrameIndex(), reverse ? 11 : 0);
        shown->Start();  // a second Start restarts as well
        expireTimer(*shown, wxtyLoader::kTimerId);
        shown->Start();
        EXPECT_EQ(shown->GetFrameIndex(), reverse ? 11 : 0);
        shown->Stop();
    }
}

// The current frame covers the whole window (its outermost pixels blend
// with the ground where the stretched picture ends).
TEST_F(LoaderTest, PaintsTheCurrentFrameStretchedOverTheWindow) {
    wxAnimation twelve = colourAnimation(12);
    wxtyLoader* shown = loader(&twelve, false, wxSize(30, 20));
    shown->Start();
    for (const int expected : {0, 1, 2, 3}) {
        SCOPED_TRACE(expected);
        const wxImage image = renderControl(*shown);
        for (const wxPoint at : {wxPoint(3, 3), wxPoint(26, 16), wxPoint(15, 10), wxPoint(26, 3)}) {
            EXPECT_TRUE(colourAt(image, at, frameColour(expected), 4));
        }
        expireTimer(*shown, wxtyLoader::kTimerId);
    }
    shown->Stop();
}

TEST_F(LoaderTest, WithoutFramesPaintsOnlyTheBackground) {
    wxAnimation unloaded = wxGenericAnimationCtrl::CreateCompatibleAnimation();
    for (wxAnimation* animation : {static_cast<wxAnimation*>(nullptr), &unloaded}) {
        SCOPED_TRACE(animation == nullptr ? "no animation" : "no frames");
        wxtyLoader* shown = loader(animation, true, wxSize(24, 24));
        shown->Start();
        expireTimer(*shown, wxtyLoader::kTimerId);
        EXPECT_EQ(pixelsNear(renderControl(*shown), wxRect(0, 0, 24, 24), kParentGround, 2), 24 * 24);
        shown->Stop();
    }
}

// The spinner the owners load from the resources folder: twelve frames of a
// dark head among lighter dots on a transparent ground, the head moving on
// from frame to frame.
TEST_F(LoaderTest, CommittedSpinnerHasTwelveReadableFrames) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    wxAnimation spinner = loadLoaderAnimation();
    orvel::setResourceFolderOverride("");
    ASSERT_TRUE(spinner.IsOk());
    ASSERT_EQ(spinner.GetFrameCount(), 12u);
    EXPECT_EQ(spinner.GetSize(), wxSize(48, 48));
    wxtyLoader* shown = loader(&spinner, false, wxSize(48, 48));
    const wxColour head(30, 100, 210);
    const wxRect top(20, 2, 8, 9);  // the top dot, the head in frame 0
    wxImage image = renderControl(*shown);
    EXPECT_TRUE(colourAt(image, wxPoint(24, 24), kParentGround, 4)) << "transparent in the middle";
    EXPECT_TRUE(colourAt(image, wxPoint(1, 1), kParentGround, 4)) << "transparent in the corner";
    EXPECT_GT(pixelsNear(image, top, head, 8), 20);
    shown->Start();
    expireTimer(*shown, wxtyLoader::kTimerId);
    EXPECT_EQ(pixelsNear(renderControl(*shown), top, head, 8), 0) << "the head has moved on";
    shown->Stop();

    EXPECT_FALSE(loadLoaderAnimation(ORVEL_SOURCE_RESOURCES "/NoSuchLoader.gif").IsOk());
    // A resources folder without the spinner.
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES "/Instruments");
    EXPECT_FALSE(loadLoaderAnimation().IsOk());
    orvel::setResourceFolderOverride("");
}

}  // namespace
