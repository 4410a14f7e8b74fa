// The Vandrimel-line editors are registered by class name and built as the
// frame builds them.

#include "editors/vandrimel/VandrimelEditors.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

namespace orvel::test {
namespace {

TEST(VandrimelClass, RegisteredByClassNameAndBuiltOffline) {
    for (const char* name : {"TY227_JVT_Editor", "TY228_JVT_Bass_Editor"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxtyEditorBase))) << name;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
    auto* editor = new TY227_JVT_Editor(frame, 30227, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, nullptr);
    EXPECT_EQ(editor->GetBlock().size(), 21u);
    EXPECT_EQ(editor->m_knobs.size(), 6u);
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

}  // namespace
}  // namespace orvel::test
