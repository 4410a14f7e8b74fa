// The advanced pane's handler: collapsed, the editor's minimum size goes back
// to the size the hub editor embedded it at (0 by 0 when never embedded);
// expanded, it is the fitted contents; then the hub editor hears of it, only
// when it embedded the editor and the device is the hub.

#include "editors/kit/HubEditorDelegates.h"
#include "editors/vandrimel/VandrimelTestRig.h"

#include <gtest/gtest.h>
#include <wx/collpane.h>

#include <vector>

namespace orvel::test {
namespace {

class CountingDelegate : public HubEditorResizeDelegate {
public:
    void EmbeddedEditorResized(wxtyEditorBase* editor) override { resized.push_back(editor); }
    std::vector<wxtyEditorBase*> resized;
};

class VandrimelPane : public VandrimelRig {
public:
    // The user opens or closes the pane.
    void toggle(bool collapse) {
        wxCollapsiblePane& pane = *editor->m_advancedPane;
        pane.Collapse(collapse);
        wxCollapsiblePaneEvent event(&pane, pane.GetId(), collapse);
        pane.GetEventHandler()->ProcessEvent(event);
        flushToolkitEvents();
    }
};

TEST_F(VandrimelPane, CollapsedTheEmbeddedSizeExpandedTheFittedContentsThenTheHubEditor) {
    struct Case {
        const char* what;
        int model;
        bool onHub;
        bool delegate;
        wxSize embedded;
        int calls;  // per change
    };
    const Case cases[] = {
        {"227 never embedded, on the hub", 227, true, false, wxSize(0, 0), 0},
        {"228 embedded in the hub editor", 228, true, true, wxSize(410, 190), 1},
        {"227 offline with a delegate", 227, false, true, wxSize(300, 150), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene();
        if (c.onHub) {
            open(c.model);
        } else {
            open(c.model, -1, -1, nullptr, -1);
        }
        CountingDelegate delegate;
        editor->m_embeddedSize = c.embedded;
        if (c.delegate) {
            editor->m_resizeDelegate = &delegate;
        }
        const int collapsedHeight = editor->GetBestSize().y;

        toggle(false);
        const wxSize expanded = editor->GetMinSize();
        EXPECT_EQ(expanded, editor->GetVirtualSize());
        EXPECT_GT(expanded.y, collapsedHeight) << "the nine rows are in it";
        EXPECT_EQ(delegate.resized.size(), static_cast<std::size_t>(c.calls));

        toggle(true);
        EXPECT_EQ(editor->GetMinSize(), c.embedded);
        EXPECT_EQ(delegate.resized.size(), static_cast<std::size_t>(2 * c.calls));
        for (wxtyEditorBase* told : delegate.resized) {
            EXPECT_EQ(told, editor);
        }
        editor->m_resizeDelegate = nullptr;
    }
}

// Each class binds the handler in its static event table at its own pane's
// id: embedded in the hub editor, every model's pane reaches the handler in
// both directions, the nine-knob members' at n = 13 as well as the 21-byte
// members' at n = 11.
TEST_F(VandrimelPane, EveryModelsPaneReachesTheHandlerAtItsOwnId) {
    const struct {
        int model;
        int paneId;
    } cases[] = {
        {220, 22011}, {221, 22111}, {223, 22313}, {224, 22413}, {225, 22513}, {226, 22613}, {227, 22711}, {228, 22811},
    };
    const wxSize embedded(420, 200);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // The hub as device, no port or slot: the handler needs neither.
        open(c.model, -1, -1, &hub.hub(), -1);
        ASSERT_EQ(editor->m_advancedPane->GetId(), c.paneId);
        CountingDelegate delegate;
        editor->m_embeddedSize = embedded;
        editor->m_resizeDelegate = &delegate;
        const int collapsedHeight = editor->GetBestSize().y;

        toggle(false);
        EXPECT_EQ(editor->GetMinSize(), editor->GetVirtualSize());
        EXPECT_GT(editor->GetMinSize().y, collapsedHeight);
        EXPECT_EQ(delegate.resized, std::vector<wxtyEditorBase*>{editor});

        toggle(true);
        EXPECT_EQ(editor->GetMinSize(), embedded);
        EXPECT_EQ(delegate.resized, (std::vector<wxtyEditorBase*>{editor, editor}));
        editor->m_resizeDelegate = nullptr;
        closeEditor();
    }
}

}  // namespace
}  // namespace orvel::test
