// The program's bitmap widgets over the toolkit's native and generic ones.

#include "widgets/wxtyStaticBitmap.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>

namespace {

TEST(wxtyStaticBitmapTest, AddsItsStyleBitAndWindowName) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bitmaps");
    const wxBitmap picture(12, 8);
    wxStaticBitmapBase* made[] = {
        new wxtyStaticBitmap(frame, 4101, picture, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
        new wxtyGenericStaticBitmap(frame, 4102, picture, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
    };
    EXPECT_NE(dynamic_cast<wxtyStaticBitmap*>(made[0]), nullptr);
    EXPECT_NE(dynamic_cast<wxtyGenericStaticBitmap*>(made[1]), nullptr);
    for (wxStaticBitmapBase* bitmap : made) {
        EXPECT_TRUE(bitmap->HasFlag(kStaticBitmapExtraStyle)) << bitmap->GetId();
        EXPECT_TRUE(bitmap->HasFlag(wxBORDER_SIMPLE)) << "the given style is kept";
        EXPECT_EQ(bitmap->GetName(), "staticBitmap");
        EXPECT_EQ(bitmap->GetBitmap().GetSize(), wxSize(12, 8));
    }
    frame->Destroy();
}

}  // namespace
