// The Vandrimel-line editors are registered by class name and built as the
// frame builds them.

#include "editors/kit/EditorRegistry.h"
#include "editors/vandrimel/VandrimelEditors.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstddef>
#include <memory>

namespace orvel::test {
namespace {

// Each model's class, its record size and its knobs.
const struct {
    // The registry is asked by this number and the window id is derived from it: model 220 must
    // give id 30220.
    int model;
    const char* className;
    std::size_t blockSize;
    // Stands for the noise gate as well: a model with 6 knobs must have a gate choice, one with 9
    // must have none.
    std::size_t knobs;
} kClasses[] = {
    {220, "TY220_Pirrow_Editor", 21, 6},  {221, "TY221_Pirrow_Bass_Editor", 21, 6}, {223, "TY223_Cavell_Editor", 25, 9},
    {224, "TY224_Wendric_Editor", 25, 9}, {225, "TY225_Orsolo_Editor", 23, 9},      {226, "TY226_Tembra_Editor", 25, 9},
    {227, "TY227_JVT_Editor", 21, 6},     {228, "TY228_JVT_Bass_Editor", 21, 6},
};

TEST(VandrimelClass, EveryClassIsKnownByNameAndDefaultConstructsWithoutAWindow) {
    for (const auto& c : kClasses) {
        SCOPED_TRACE(c.className);
        // Searches the toolkit's run-time class table. A null result ends the whole test at the
        // ASSERT, because the lines after it dereference the pointer, so the models further down
        // the table are not tried in that run.
        const wxClassInfo* info = wxClassInfo::FindClass(c.className);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(wxString(info->GetClassName()), c.className);
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxtyEditorBase)));
        // Made by name for a later Create: an editor with no window yet.
        std::unique_ptr<wxObject> object(info->CreateObject());
        ASSERT_NE(object, nullptr);
        auto* editor = dynamic_cast<VandrimelEditor*>(object.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetHandle(), nullptr);
        EXPECT_EQ(editor->GetParent(), nullptr);
        EXPECT_EQ(editor->m_effectChoice, nullptr);
        EXPECT_TRUE(editor->m_knobs.empty());
    }
}

TEST(VandrimelClass, TheFactoryBuildsEveryModelOfflineWithItsWindowIdBlockAndKnobs) {
    // Registration comes before the first row lookup, so this test does not depend on another one
    // having run earlier.
    registerVandrimelEditors();
    for (const auto& c : kClasses) {
        SCOPED_TRACE(c.className);
        const EditorRow* row = editorRowFor(c.model, false);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->className, c.className);
        EXPECT_EQ(row->windowId, 30000 + c.model);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "vandrimel");
        EditorCreation creation;
        creation.parent = frame;
        // The id is passed on from the row, while the finished window is compared with 30000 plus
        // the model, so the check on the window does not lean on the row.
        creation.id = row->windowId;
        creation.model = c.model;
        wxtyEditorBase* made = createEditor(*row, creation);
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(made->IsKindOf(wxClassInfo::FindClass(c.className)));
        EXPECT_EQ(made->GetId(), 30000 + c.model);
        EXPECT_EQ(made->GetParent(), frame);
        auto* editor = dynamic_cast<VandrimelEditor*>(made);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Descriptor().model, c.model);
        EXPECT_EQ(editor->GetBlock().size(), c.blockSize);
        EXPECT_EQ(editor->m_knobs.size(), c.knobs);
        EXPECT_EQ(editor->m_gateChoice != nullptr, c.knobs == 6);
        EXPECT_EQ(editor->GetHubHeader(), nullptr) << "no header without the hub";
        // The frame takes its child editor with it, but the toolkit just queues a top-level window
        // for deletion. The idle pass carries that out now, so the next model starts without these
        // windows.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
}  // namespace orvel::test
