// The configuration bar: what each of its controls sends, in either state of
// "Use User Controls", and how the bar starts.

#include "QuintarTestRig.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/tglbtn.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarBar = QuintarRig;
using Stream = std::vector<std::string>;

// The user picks an item of one of the bar's standard choices.
void pickBarItem(wxChoice& choice, int index) {
    choice.SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
    event.SetEventObject(&choice);
    event.SetInt(index);
    choice.GetEventHandler()->ProcessEvent(event);
}

TEST_F(QuintarBar, StartsTickedWithDryOutUpAndDisabledAndTheRoutingItems) {
    construct(nullptr);
    auto* box = editor->ControlAs<wxCheckBox>(TY253_Quintar_Editor::kCheckBoxId);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetValue());
    EXPECT_TRUE(editor->UsesUserControls());
    auto& dryOut = control<wxToggleButton>(25307);
    EXPECT_FALSE(dryOut.GetValue());
    EXPECT_FALSE(dryOut.IsEnabled());
    EXPECT_EQ(control<wxChoice>(25301).GetSelection(), 0);
    EXPECT_EQ(control<wxChoice>(25305).GetStringSelection(), "Mono");
    EXPECT_EQ(control<wxChoice>(25306).GetStringSelection(), "Stereo");
}

TEST_F(QuintarBar, ConfigurationGoesOutAsUserControlZeroInBothModes) {
    Emulated253 pedal;
    construct(&pedal);
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        useUserControls(ticked);
        editor->ClearPresetEditedQuietly();
        clearStream();
        pickBarItem(control<wxChoice>(25301), 2);
        EXPECT_EQ(stream(), (Stream{"user 0 2 0"}));
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

TEST_F(QuintarBar, RoutingAndDryOutAreFlagsInBothModes) {
    Emulated253 pedal;
    construct(&pedal);
    struct Case {
        int id;
        int item;
        Stream expected;
    };
    const std::vector<Case> cases = {
        {25305, 1, {"dsp 232 00800000"}},
        {25305, 0, {"dsp 232 00000000"}},
        {25306, 0, {"dsp 233 00000000"}},
        {25306, 1, {"dsp 233 00800000"}},
    };
    for (const bool ticked : {true, false}) {
        useUserControls(ticked);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " item " + std::to_string(c.item) + (ticked ? " ticked" : ""));
            editor->ClearPresetEditedQuietly();
            clearStream();
            pickBarItem(control<wxChoice>(c.id), c.item);
            EXPECT_EQ(stream(), c.expected);
            EXPECT_FALSE(editor->IsPresetEdited());
        }
    }

    // Should anything enable "Dry Out", a click sends its flag.
    auto& dryOut = control<wxToggleButton>(25307);
    dryOut.Enable();
    for (const bool down : {true, false}) {
        clearStream();
        dryOut.SetValue(down);
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, 25307);
        event.SetEventObject(&dryOut);
        event.SetInt(down ? 1 : 0);
        dryOut.GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(stream(), (Stream{down ? "dsp 234 00800000" : "dsp 234 00000000"}));
    }
}

TEST_F(QuintarBar, TickingTheBoxSendsNothing) {
    Emulated253 pedal;
    construct(&pedal);
    useUserControls(false);
    useUserControls(true);
    EXPECT_TRUE(stream().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QuintarBar, OfflineTheBarSendsNothingAndKeepsTheChoice) {
    construct(nullptr);
    pickBarItem(control<wxChoice>(25301), 1);
    pickBarItem(control<wxChoice>(25305), 1);
    EXPECT_TRUE(stream().empty());
    EXPECT_EQ(control<wxChoice>(25301).GetSelection(), 1);
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace
}  // namespace orvel::test
