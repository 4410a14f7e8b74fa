// The compressor editor's life: what construction leaves on an emulated 252,
// behind the emulated hub and offline (no parameter or edit-buffer write, a
// zero record, the fast poll), and creation by class name.

#include "BrovelTestRig.h"
#include "sim/EmulatedHub.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <vector>

namespace {

using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using orvel::test::writesNothing;

class BrovelClassTest : public BrovelRig {};

TEST_F(BrovelClassTest, ConstructionWritesNothingAndLeavesAZeroRecordAndTheFastPoll) {
    const std::vector<std::uint8_t> zeros(orvel::test::kBrovelRecordSize, 0);
    {
        SCOPED_TRACE("direct");
        Emulated252 pedal;
        construct(&pedal.device());
        // Runs work that construction left for idle time, so that a late write would also appear
        // in the log checked next.
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(writesNothing(pedal.sent()));
        EXPECT_EQ(record(), zeros);
        EXPECT_EQ(editor->GetPollTickMs(), 25);
        EXPECT_EQ(editor->GetPollPeriodMs(), 50);
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(editor->GetHubHeader(), nullptr);
        frame->Destroy();
        // The frame is deleted here, while the emulated pedal is still alive; leaving the block
        // first would leave the editor with a device that is gone.
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("hub");
        orvel::sim::EmulatedHub hub({{.port = 2, .productId = 252, .midiChannel = 4}});
        construct(&hub.hub());
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(writesNothing(hub.sent()));
        // A write to the pedal behind the hub could travel wrapped in a pass-through, so that log
        // must be empty as well.
        EXPECT_TRUE(hub.passThroughs().empty());
        EXPECT_NE(editor->GetHubHeader(), nullptr);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    {
        SCOPED_TRACE("offline");
        // No device is involved, so no teardown has to come before the end of this block.
        construct(nullptr);
        EXPECT_EQ(record(), zeros);
        EXPECT_EQ(editor->GetScrolledWindow(), static_cast<wxWindow*>(editor->m_scrolled_window));
    }
}

TEST_F(BrovelClassTest, CreationByClassNameBuildsNoWindow) {
    // wxWidgets looks the name up among its registered classes and runs the default constructor,
    // giving null for an unknown name. The window and its children belong to a later creation
    // step, so handle, scrolled window and block are all still empty.
    wxObject* object = wxCreateDynamicObject("TY252_Brovel_Editor");
    ASSERT_NE(object, nullptr);
    auto* made = dynamic_cast<TY252_Brovel_Editor*>(object);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHandle(), nullptr);
    EXPECT_EQ(made->m_scrolled_window, nullptr);
    EXPECT_TRUE(made->GetBlock().empty());
    // Deleted directly: with no native window and no parent, nothing else owns it.
    delete made;
}

}  // namespace
