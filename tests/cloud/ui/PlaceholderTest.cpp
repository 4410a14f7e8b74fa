// The log-in placeholder: its one line stays centred in both directions
// however the cloud side of the pane is sized.

#include "cloud/ui/Placeholder.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <cstdlib>

namespace {

TEST(LoginPlaceholder, TheMessageStaysCentredWhenResized) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "placeholder");
    auto* placeholder = new Placeholder(frame, 10000, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(placeholder, 1, wxEXPAND | wxALL, 0);
    frame->SetSizer(sizer);
    frame->Show();
    ASSERT_NE(placeholder->message(), nullptr);
    EXPECT_EQ(placeholder->message()->GetLabel(), "Please log in to view Web Presets");
    EXPECT_EQ(placeholder->message()->GetForegroundColour(), wxColour(128, 128, 128));
    EXPECT_EQ(placeholder->GetBackgroundColour(), wxColour(192, 192, 192));

    // The first size comes back at the end, so the line must also find the centre again after the
    // panel has shrunk, not only while it grows.
    for (const wxSize size : {wxSize(300, 200), wxSize(900, 640), wxSize(420, 1000), wxSize(300, 200)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        frame->SetClientSize(size);
        frame->Layout();
        const wxRect panel = placeholder->GetClientRect();
        const wxRect text = placeholder->message()->GetRect();
        // Halving whole numbers may cost a pixel. A text 101 wide in a panel 300 wide can start at
        // 99, which puts its middle at 99 + 50 = 149 against 150.
        EXPECT_LE(std::abs((text.x + text.width / 2) - (panel.x + panel.width / 2)), 1);
        EXPECT_LE(std::abs((text.y + text.height / 2) - (panel.y + panel.height / 2)), 1);
    }
    // Destroying the frame takes the placeholder and the sizer with it, so neither is deleted on
    // its own.
    frame->Destroy();
}

}  // namespace
