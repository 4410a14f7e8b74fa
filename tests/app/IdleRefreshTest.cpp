// An editor of each family open in the main window on its emulated pedal:
// a refresh from a block that holds what the controls show touches no
// control (nothing in the editor is laid out again or repaints), and a
// control changed behind the editor's back is set right by the next
// refresh, so a refresh compares with what is shown, not with the block
// before.

#include "FrameWithDevices.h"
#include "ToolkitRelayouts.h"

#include "app/ProductEditors.h"
#include "editors/kit/wxtyKitEditor.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyRangeKnob.h"

#include <gtest/gtest.h>
#include <wx/choice.h>

#include <set>
#include <string>
#include <vector>

namespace {

using orvel::test::FrameWithDevices;

// Every paint inside one window, by the window painted.
class IdlePaintsWithin : public wxEventFilter {
public:
    explicit IdlePaintsWithin(const wxWindow& within) : m_within(within) { wxEvtHandler::AddFilter(this); }
    ~IdlePaintsWithin() override { wxEvtHandler::RemoveFilter(this); }
    IdlePaintsWithin(const IdlePaintsWithin&) = delete;
    IdlePaintsWithin& operator=(const IdlePaintsWithin&) = delete;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            for (const wxWindow* up = window; up != nullptr; up = up->GetParent()) {
                if (up == &m_within) {
                    painted.push_back(window);
                    break;
                }
            }
        }
        return Event_Skip;
    }

    std::vector<const wxWindow*> painted;

private:
    const wxWindow& m_within;
};

// Whether some of the window is on screen: inside every window around it.
bool idleOnScreen(const wxWindow& window) {
    if (!window.IsShownOnScreen()) {
        return false;
    }
    wxRect seen = window.GetScreenRect();
    for (const wxWindow* up = window.GetParent(); up != nullptr && !seen.IsEmpty(); up = up->GetParent()) {
        seen.Intersect(up->GetScreenRect());
    }
    return !seen.IsEmpty();
}

// The first control of type T on screen in the window.
template <typename T>
T* idleFirstOnScreen(const wxWindow& window) {
    if (auto* control = dynamic_cast<T*>(const_cast<wxWindow*>(&window));
        control != nullptr && control->IsEnabled() && idleOnScreen(*control)) {
        return control;
    }
    for (const wxWindow* child : window.GetChildren()) {
        if (T* found = idleFirstOnScreen<T>(*child)) return found;
    }
    return nullptr;
}

// The first control of type T of the binding table (its rule rows too,
// which the editors set themselves) that is on screen; where the table binds
// none on screen, with `orAnyOnScreen` the first of the editor's own, which
// its refresh sets from the block as well (for knobs; a list there may show a
// setting the block does not hold).
template <typename T>
T* idleBoundOnScreen(wxtyKitEditor& editor, bool orAnyOnScreen = true) {
    for (const orvel::ControlBinding& binding : editor.GetBindings()) {
        if (binding.pending) {
            continue;
        }
        auto* control = dynamic_cast<T*>(editor.FindWindow(binding.controlId));
        if (control != nullptr && control->IsEnabled() && idleOnScreen(*control)) {
            return control;
        }
    }
    return orAnyOnScreen ? idleFirstOnScreen<T>(editor) : nullptr;
}

// Whether `outer` is `inner` or one of the windows around it.
bool idleHolds(const wxWindow& outer, const wxWindow& inner) {
    for (const wxWindow* up = &inner; up != nullptr; up = up->GetParent()) {
        if (up == &outer) return true;
    }
    return false;
}

// Another value of the knob's range than `value`.
double idleOtherValue(double value, double minimum, double maximum) { return value == minimum ? maximum : minimum; }

std::string idleNameOf(const wxWindow& window) {
    return wxString(window.GetClassInfo()->GetClassName()).ToStdString() + " '" + window.GetName().ToStdString() +
           "' id " + std::to_string(window.GetId());
}

class IdleRefresh : public FrameWithDevices, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }

    // Runs the loop until the probe (a control of the editor the test
    // repaints on purpose) painted: GTK lays out and paints a window's
    // changes in one frame, so by then everything queued before the probe's
    // repaint is done too.
    bool untilProbePainted(IdlePaintsWithin& paints, const wxWindow& probe) {
        return orvel::test::waitForToolkit([&] {
            for (const wxWindow* window : paints.painted) {
                if (window == &probe) return true;
            }
            return false;
        });
    }
};

TEST_P(IdleRefresh, UnchangedBlockTouchesNoControlAndAStaleControlIsSetRight) {
    const int model = GetParam();
    open(std::vector<std::string>{std::to_string(model)});
    frame->SetSize(wxSize(1280, 800));
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return frame->GetSize() == wxSize(1280, 800); }));
    wxtyUsbDevice* pedal = device(model);
    ASSERT_NE(pedal, nullptr);

    // Opened as the program opens it; the first read fills the controls.
    int refreshes = 0;
    auto countRefresh = [&refreshes](wxCommandEvent& event) {
        ++refreshes;
        event.Skip();
    };
    auto* editor = dynamic_cast<wxtyKitEditor*>(frame->OpenDeviceEditor(frame, pedal, model, -1));
    ASSERT_NE(editor, nullptr) << "a kit editor for model " << model;
    editor->Bind(wxEVT_EDITOR_REFRESH, countRefresh);
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return refreshes > 0; })) << "the first read never arrived";
    editor->StopPolling();
    orvel::test::flushToolkitEvents();

    auto* knob = idleBoundOnScreen<wxtyColorKnob>(*editor);
    auto* rangeKnob = knob == nullptr ? idleBoundOnScreen<wxtyRangeKnob>(*editor) : nullptr;
    wxWindow* probe = knob != nullptr ? static_cast<wxWindow*>(knob) : rangeKnob;
    ASSERT_NE(probe, nullptr) << "no bound knob on screen";

    IdlePaintsWithin paints(*editor);
    orvel::test::ToolkitRelayouts relayouts(*editor);
    ASSERT_TRUE(relayouts.counting());
    // The windows painted apart from the probe and those under it, which
    // are drawn with it.
    const auto othersPainted = [&] {
        std::set<std::string> others;
        for (const wxWindow* window : paints.painted) {
            if (!idleHolds(*window, *probe)) others.insert(idleNameOf(*window));
        }
        return others;
    };
    // The keyboard focus away from the editor, whose refresh leaves a
    // focused list or spin alone; then what the opening left to lay out and
    // paint, done first.
    pane->m_presetList->SetFocus();
    bool quiet = false;
    for (int round = 0; round < 20 && !quiet; ++round) {
        paints.painted.clear();
        relayouts.reset();
        probe->Refresh();
        ASSERT_TRUE(untilProbePainted(paints, *probe)) << idleNameOf(*probe) << " never painted";
        const wxWindow* focus = wxWindow::FindFocus();
        quiet = relayouts.count() == 0 && othersPainted().empty() && (focus == nullptr || !idleHolds(*editor, *focus));
    }
    ASSERT_TRUE(quiet) << "the editor never came to rest after it opened";
    paints.painted.clear();
    relayouts.reset();

    // The poll's refresh with the block the controls show, then the probe
    // made stale and the next refresh, which sets it right (and repaints it).
    editor->RefreshControls();
    const double shown = knob != nullptr ? knob->GetValue() : rangeKnob->GetValue();
    if (knob != nullptr) {
        knob->SetValue(idleOtherValue(shown, knob->GetMin(), knob->GetMax()));
    } else {
        rangeKnob->SetValue(idleOtherValue(shown, rangeKnob->GetMin(), rangeKnob->GetMax()));
    }
    editor->RefreshControls();
    EXPECT_EQ(knob != nullptr ? knob->GetValue() : rangeKnob->GetValue(), shown)
        << "the refresh left the stale knob " << idleNameOf(*probe);
    ASSERT_TRUE(untilProbePainted(paints, *probe)) << idleNameOf(*probe) << " never painted";

    EXPECT_EQ(relayouts.count(), 0) << "an unchanged refresh laid out the editor again";
    std::string list;
    for (const std::string& name : othersPainted()) list += "\n  " + name;
    EXPECT_TRUE(list.empty()) << "an unchanged refresh repainted:" << list;

    // A list set behind the editor's back is set right too.
    if (auto* choice = idleBoundOnScreen<wxChoice>(*editor, false); choice != nullptr && choice->GetCount() > 1) {
        const int selected = choice->GetSelection();
        choice->wxChoice::SetSelection(selected == 0 ? 1 : 0);
        editor->RefreshControls();
        EXPECT_EQ(choice->GetSelection(), selected) << "the refresh left the stale list " << idleNameOf(*choice);
    }
}

// One model of each kit family the main window opens on its own pedal.
INSTANTIATE_TEST_SUITE_P(Families, IdleRefresh,
                         ::testing::Values(240, 244, 247, 248, 249, 250, 252, 253, 260, 262, 263, 270, 230),
                         [](const ::testing::TestParamInfo<int>& model) {
                             return "Model" + std::to_string(model.param);
                         });

}  // namespace
