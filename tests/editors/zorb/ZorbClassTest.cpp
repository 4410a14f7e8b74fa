// The editor is made as the frame makes it, for each device it can have.
#include "ZorbTestRig.h"

#include <wx/object.h>

namespace orvel::test {
namespace {

using ZorbClassTest = ZorbRig;

TEST_F(ZorbClassTest, RegisteredByClassNameAndBuiltForEachDevice) {
    const wxClassInfo* info = wxClassInfo::FindClass("TY270_Zorb_Editor");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxtyEditorBase)));

    Emulated270 pedal(16);
    construct(&pedal.device(), TY270_Zorb_Editor::kWindowId);
    ASSERT_NE(editor->GetScrolledWindow(), nullptr);
    EXPECT_EQ(editor->GetBlock().size(), kZorbBlockSize);
}

}  // namespace
}  // namespace orvel::test
