// The hub header bar's windows as built, before the editor base fills them.

#include "base/ResourceFolder.h"
#include "editors/kit/HubEditorHeaderPanel.h"
#include "support/GuiTest.h"
#include "ui/ResourceImages.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <utility>

namespace {

class HubEditorHeaderPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "header");
        header = new HubEditorHeaderPanel(frame, 5105, wxDefaultPosition, wxSize(-1, 35), wxBORDER_NONE);
        frame->SetClientSize(600, 35);
        frame->Show();
        frame->Layout();
        orvel::test::flushToolkitEvents();
    }
    void TearDown() override { frame->Destroy(); }

    // The header fills the frame's width, as in an editor's sizer.
    void layoutAt(int width) {
        header->SetSize(width, 35);
        header->Layout();
        header->GetLogo()->GetParent()->SetSize(width, 35);
        header->GetLogo()->GetParent()->Layout();
    }

    wxFrame* frame = nullptr;
    HubEditorHeaderPanel* header = nullptr;
};

TEST_F(HubEditorHeaderPanelTest, FreshPanelShowsItsPlaceholderTextsAndTheReadButtonOnly) {
    ASSERT_NE(header->GetLogo(), nullptr);
    EXPECT_EQ(header->GetTitleText()->GetLabel(), "Static text");
    EXPECT_EQ(header->GetSubtitleText()->GetLabel(), "Static text");
    EXPECT_EQ(header->GetReadButton()->GetLabel(), "Read From Pedal");
    EXPECT_TRUE(header->GetReadButton()->IsShown());
    EXPECT_FALSE(header->GetNewWindowButton()->IsShown());
    EXPECT_FALSE(header->GetCloseButton()->IsShown());

    const struct {
        wxWindow* window;
        wxWindowID id;
    } ids[] = {{header->GetLogo(), 5105},
               {header->GetTitleText(), 5105},
               {header->GetSubtitleText(), 5105},
               {header->GetReadButton(), 10002},
               {header->GetNewWindowButton(), 10003},
               {header->GetCloseButton(), 10004},
               {header->GetLogo()->GetParent(), 10001}};
    for (const auto& entry : ids) {
        EXPECT_EQ(entry.window->GetId(), entry.id) << entry.window->GetName();
    }
    EXPECT_EQ(header->GetLogo()->GetSize(), wxSize(25, 25));
    EXPECT_STREQ(header->GetClassInfo()->GetClassName(), L"HubEditorHeaderPanel");
}

// Hidden image buttons take no space: the read button ends at the right
// edge less its margin; shown, they push it left by their width and margins.
TEST_F(HubEditorHeaderPanelTest, HiddenImageButtonsTakeNoSpaceAndTheButtonsStayAtTheRightEnd) {
    layoutAt(600);
    const wxRect readHidden = header->GetReadButton()->GetRect();
    EXPECT_EQ(readHidden.GetRight() + 1 + 3, 600);

    header->GetNewWindowButton()->Show();
    header->GetCloseButton()->Show();
    layoutAt(600);
    const wxRect readShown = header->GetReadButton()->GetRect();
    EXPECT_EQ(readHidden.x - readShown.x, (5 + 25) + (5 + 25 + 5));
    EXPECT_EQ(header->GetCloseButton()->GetRect().GetRight() + 1 + 5, 600);

    // A long scene name takes the stretching space first.
    header->GetSubtitleText()->SetLabel("A rather long scene name for the evening set");
    layoutAt(600);
    EXPECT_EQ(header->GetCloseButton()->GetRect().GetRight() + 1 + 5, 600);
    EXPECT_LE(header->GetSubtitleText()->GetRect().GetRight(), header->GetReadButton()->GetRect().x);
}

// Narrower than its texts and buttons need, the bar gives the title and the
// scene name a smaller font, so both stay whole beside the read button
// instead of running under it; with room again they take the editor's fonts.
TEST_F(HubEditorHeaderPanelTest, TooNarrowTheTextsTakeASmallerFontAndStayWholeBesideTheButton) {
    wxtyStaticText* title = header->GetTitleText();
    wxtyStaticText* subtitle = header->GetSubtitleText();
    title->SetLabel("Orvel Hub | Showing Settings From: ");
    title->SetFont(wxFontInfo(12));
    subtitle->SetLabel("New Scene");
    subtitle->SetFont(wxFontInfo(12).Bold());
    layoutAt(2000);
    const int wide = header->GetLogo()->GetParent()->GetSizer()->CalcMin().x;

    const auto texts = [&] {
        return std::pair(title->GetFont().GetFractionalPointSize(), subtitle->GetFont().GetFractionalPointSize());
    };
    for (const int width : {wide, wide - 60, wide - 140, 2 * wide}) {
        SCOPED_TRACE(width);
        layoutAt(width);
        const wxRect read = header->GetReadButton()->GetRect();
        for (const wxWindow* text : {static_cast<wxWindow*>(title), static_cast<wxWindow*>(subtitle)}) {
            EXPECT_GE(text->GetSize().x, text->GetBestSize().x) << text->GetLabel();
            EXPECT_LE(text->GetRect().GetRight(), read.x) << text->GetLabel();
        }
        if (width >= wide) {
            EXPECT_EQ(texts(), std::pair(12.0, 12.0));
        } else {
            EXPECT_LT(texts().first, 12.0);
            EXPECT_GE(texts().first, 6.0);
            EXPECT_TRUE(subtitle->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
        }
    }
}

// The pictures the editor base puts into the bar are in the committed
// resources, at the scales an editor loads them (the base chooses no dark
// variant for them).
TEST(HubEditorHeaderImages, EveryPictureTheBarLoadsIsInTheResources) {
    orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
    for (const char* name : {"HubPedalEditorHeaderLogo", "Buttons/CloseSplitEditorButton", "OpenInNewWindoIcon"}) {
        for (const double scale : {1.0, 2.0}) {
            const std::unique_ptr<wxImage> image = loadResourceImage(name, "png", 1, scale);
            EXPECT_TRUE(image->IsOk()) << name << " at " << scale;
            EXPECT_EQ(image->GetWidth(), static_cast<int>(25 * scale)) << name;
        }
    }
    orvel::setResourceFolderOverride({});
}

}  // namespace
