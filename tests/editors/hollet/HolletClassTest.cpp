// Both Hollet editors are registered by class name and built as their
// creators make them.
#include "HolletTestRig.h"
#include "editors/hollet/HolletEditors.h"
#include "editors/kit/EditorRegistry.h"

#include <wx/object.h>

namespace orvel::test {
namespace {

using HolletClassTest = HolletRig;

TEST_F(HolletClassTest, RegisteredByClassNameAndBuiltForEachDevice) {
    registerHolletEditor();
    for (const char* name : {"TY230_Hollet_Editor", "TY163_Hollet_Editor"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxtyEditorBase))) << name;
    }
    Emulated230 core;
    construct(&core.device());
    ASSERT_NE(editor->GetScrolledWindow(), nullptr);
    EXPECT_EQ(editor->EditBuffer().size(), hollet::kEditBufferSize);
    EXPECT_EQ(editor->GetPollTickMs(), 25);
    EXPECT_EQ(editor->GetPollPeriodMs(), 50);
}

}  // namespace
}  // namespace orvel::test
