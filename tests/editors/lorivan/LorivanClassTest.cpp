// The filter editor's life: what construction leaves on an emulated 248,
// behind the emulated hub and offline (no report sent, the construction
// record), and creation by class name.

#include "LorivanTestRig.h"
#include "editors/lorivan/LorivanRecord.h"
#include "sim/EmulatedHub.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <vector>

namespace {

using orvel::test::Emulated248;
using orvel::test::LorivanRig;

class LorivanClassTest : public LorivanRig {};

TEST_F(LorivanClassTest, ConstructionSendsNothingAndHoldsTheConstructionRecord) {
    const auto image = orvel::lorivan::constructionRecord();
    const std::vector<std::uint8_t> expected(image.begin(), image.end());
    {
        SCOPED_TRACE("direct");
        Emulated248 pedal;
        // Counted before the editor exists, so whatever the setup of the pedal sent is not charged
        // to construction.
        const std::size_t before = pedal.sent().size();
        construct(&pedal.device());
        // An idle pass runs work that construction left pending, so a report put off until later
        // would show in the count too.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(pedal.sent().size(), before);
        EXPECT_EQ(record(), expected);
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        // wxWidgets deletes a destroyed frame later, during idle processing. The pass after this
        // lets that happen while the pedal of this block still exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("hub");
        orvel::sim::EmulatedHub hub({{.port = 2, .productId = 248, .midiChannel = 4}});
        const std::size_t before = hub.sent().size();
        construct(&hub.hub());
        wxTheApp->ProcessIdle();
        EXPECT_EQ(hub.sent().size(), before);
        EXPECT_TRUE(hub.passThroughs().empty());
        EXPECT_EQ(record(), expected);
        EXPECT_NE(editor->GetHubHeader(), nullptr);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("offline");
        construct(nullptr);
        EXPECT_EQ(record(), expected);
        EXPECT_EQ(editor->GetScrolledWindow(), static_cast<wxWindow*>(editor->m_scrolled_window));
    }
}

TEST_F(LorivanClassTest, CreationByClassNameBuildsNoWindow) {
    // Looks the name up in the wxWidgets class table and runs the default constructor; null would
    // mean the name is not registered. No parent is given, so there is no native window, and the
    // control pointers must read null.
    wxObject* object = wxCreateDynamicObject("TY248_Lorivan_Editor");
    ASSERT_NE(object, nullptr);
    auto* made = dynamic_cast<TY248_Lorivan_Editor*>(object);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHandle(), nullptr);
    EXPECT_EQ(made->m_scrolled_window, nullptr);
    EXPECT_EQ(made->m_ext_max_3, nullptr);
    EXPECT_TRUE(made->GetBlock().empty());
    // With no parent and no native window nothing else would delete the object, so a plain delete
    // does it.
    delete made;
}

}  // namespace
