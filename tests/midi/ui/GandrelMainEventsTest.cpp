// The key and focus connections of the four selectors and the four footswitch
// name fields: each reaches its handler once, no other control has one, and
// none survives into the destruction of the editor. Leaving a name field
// commits it through the field's own Enter handler, once.

#include "GandrelMainBed.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using orvel::test::flushToolkitEvents;
using orvel::test::waitForToolkit;

// Which handler saw which control's event, kept outside the editor so it can
// be read after the editor is gone.
using Calls = std::map<std::pair<std::string, int>, int>;

class CountingGandrel : public GandrelMain {
public:
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();

protected:
    void OnNameKeyDown(wxKeyEvent& event) override {
        ++(*calls)[{"key down", event.GetId()}];
        GandrelMain::OnNameKeyDown(event);
    }
    void OnNameKeyUp(wxKeyEvent& event) override {
        ++(*calls)[{"key up", event.GetId()}];
        GandrelMain::OnNameKeyUp(event);
    }
    void OnNameFieldKillFocus(wxFocusEvent& event) override {
        ++(*calls)[{"focus loss", event.GetId()}];
        GandrelMain::OnNameFieldKillFocus(event);
    }
    // The footswitch's Enter handler learns its field from the event's id;
    // the others have one field each.
    void OnSceneNameEntered(wxCommandEvent&) override { ++(*calls)[{"scene name", 10005}]; }
    void OnListNameEntered(wxCommandEvent&) override { ++(*calls)[{"list name", 10023}]; }
    void OnMacroNameEntered(wxCommandEvent&) override { ++(*calls)[{"macro name", 10028}]; }
    void OnPanelNameEntered(wxCommandEvent&) override { ++(*calls)[{"panel name", 10035}]; }
    void OnFootswitchNameEntered(wxCommandEvent& event) override { ++(*calls)[{"footswitch name", event.GetId()}]; }
};

// The Enter handler a focus loss in each name field runs.
const std::map<int, std::string> kEnterHandlerOfField{
    {10005, "scene name"},      {10023, "list name"},       {10028, "macro name"},      {10035, "panel name"},
    {10045, "footswitch name"}, {10046, "footswitch name"}, {10047, "footswitch name"}, {10048, "footswitch name"}};

// Sends the event to the control as the toolkit would; true when a handler
// let it go on (every handler of these connections does).
bool send(wxWindow* control, wxEvent& event) {
    event.SetEventObject(control);
    event.SetId(control->GetId());
    control->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();
}

using GandrelEventsTest = orvel::test::GandrelBed<CountingGandrel>;

TEST_F(GandrelEventsTest, SelectorsAndNameFieldsReachTheirHandlersOnceAndNoOtherControlDoes) {
    const std::vector<wxWindow*> selectors{editor->m_scene_select, editor->m_list_select, editor->m_macro_select,
                                           editor->m_panel_select};
    const std::vector<wxWindow*> names{editor->m_fs1_name, editor->m_fs2_name, editor->m_fs3_name, editor->m_fs4_name};
    const auto isOneOf = [](wxWindow* w, const std::vector<wxWindow*>& list) {
        return std::find(list.begin(), list.end(), w) != list.end();
    };

    for (wxWindow* control : content()->GetChildren()) {
        const bool selector = isOneOf(control, selectors);
        const bool name = isOneOf(control, names);
        SCOPED_TRACE(control->GetName().utf8_string());
        editor->calls->clear();
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = 'A';
        wxKeyEvent up(wxEVT_KEY_UP);
        up.m_keyCode = 'A';
        wxFocusEvent lost(wxEVT_KILL_FOCUS);
        send(control, down);
        send(control, up);
        const bool skipped = send(control, lost);

        Calls expected;
        if (selector) {
            expected[{"key down", control->GetId()}] = 1;
            expected[{"key up", control->GetId()}] = 1;
        }
        if (selector || name) {
            expected[{"focus loss", control->GetId()}] = 1;
            expected[{kEnterHandlerOfField.at(control->GetId()), control->GetId()}] = 1;
            EXPECT_TRUE(skipped) << "the control's own handling must go on";
        }
        EXPECT_EQ(*editor->calls, expected);
    }
}

// Destroyed before the scene selector, it reports a focus loss on it as GTK
// does while the editor's children go away.
class FocusLossOnDestruction : public wxWindow {
public:
    FocusLossOnDestruction(wxWindow* parent, wxWindow* target, bool* handled)
        : wxWindow(parent, wxID_ANY), m_target(target), m_handled(handled) {}
    ~FocusLossOnDestruction() override {
        wxFocusEvent lost(wxEVT_KILL_FOCUS);
        *m_handled = send(m_target, lost);
    }

private:
    wxWindow* m_target;
    bool* m_handled;
};

TEST_F(GandrelEventsTest, DestroyingTheEditorWhileTheSceneSelectorHasTheFocusRunsNoHandler) {
    frame->Raise();
    editor->m_scene_select->SetFocus();
    ASSERT_TRUE(waitForToolkit([&] { return wxWindow::FindFocus() == editor->m_scene_select; }))
        << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("nothing"));

    bool handled = true;
    auto* reporter = new FocusLossOnDestruction(content(), editor->m_scene_select, &handled);
    // First among the content panel's children, so it goes before the selector.
    content()->GetChildren().DeleteObject(reporter);
    content()->GetChildren().Insert(reporter);

    const std::shared_ptr<Calls> calls = editor->calls;
    calls->clear();
    editor->Destroy();
    flushToolkitEvents();

    EXPECT_FALSE(handled) << "a connection outlived the editor's destructor";
    EXPECT_TRUE(calls->empty());
}

}  // namespace
