// Rebuilding one engine group's engine-dependent controls for an engine
// number, on an editor talking to an emulated 262: the Size list, the four
// assignment lists, the pre-delay caption, the engine panel that replaces the
// previous one, and nothing sent or changed in the block meanwhile.

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::test::blockOf;
using orvel::test::choiceItems;
using orvel::test::kVenueSizes;
using Names = std::vector<std::string>;

const Names kHallSizes{"Normal", "Medium", "Large", "Extra Large", "Enormo-Hall"};
const Names kLargeSizes{"Normal", "Medium", "Large", "Extra Large", "XXL", "XXXL"};
const Names kPlateSizes{"Small", "Large", "Enormo-Plate"};
const Names kRoomSizes{"Room", "Club", "Stage", "Arena", "E-Dome"};
const Names kShimmerSizes{"Room", "Club", "Stage", "Arena", "E-Dome", "Pitch Hall"};
const Names kNoSizes{};

const Names kStandardKnobs{
    "Bass", "Output", "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth", "Size"};

constexpr const char* kBasic = "Engine_Basic_Controls";

struct EngineCase {
    int engine;
    const Names& sizes;
    // The knob-assignment items after the eight standard ones.
    Names engineItems;
    // The panel's class name; null for none. The Lo-Fi, ModVerb, Shimmer and
    // Reverse panel classes are still to come: their engines build no panel
    // until then (Engine_Lofi_Controls, Engine_Tremolo_Controls,
    // Engine_Shimmer_Controls, Engine_Reverse_Controls when they arrive).
    const char* panel;
};

// In this order on one editor, each rebuild replacing the previous one's
// panel: a basic panel to none (2 to 3) and back (3 to 4), the rise-time
// engine then another (11 to 12), and past the engine list.
const std::vector<EngineCase>& engineCases() {
    static const std::vector<EngineCase> cases{
        {0,
         kVenueSizes,
         {"Pre-Delay FB High Cut", "Pre-Delay FB Low Cut", "Early Reflections", "Reverb Level",
          "Early/Reverb Crossfade", "--"},
         kBasic},
        {1, kHallSizes, {"Phase Shift Modulation", "--", "--", "--", "--", "--"}, kBasic},
        {2,
         kVenueSizes,
         {"Pre-Delay FB High Cut", "Pre-Delay FB Low Cut", "Early Reflections", "Reverb Level",
          "Early/Reverb Crossfade", "--"},
         kBasic},
        {3, kLargeSizes, {"--", "--", "--", "--", "--", "--"}, nullptr},
        {4, kPlateSizes, {"Metallic Mix", "Reverb Level", "Early Reflections", "--", "--", "--"}, kBasic},
        {5,
         kRoomSizes,
         {"Distortion", "Sample Rate", "Quantizer", "Clean Mix", "High Cut", "--"},
         "Engine_Lofi_Controls"},
        {6,
         kLargeSizes,
         {"Tremolo Depth", "Tremolo Rate", "Tremolo Shapes", "--", "Tremolo Offset", "Tremolo Wet/Dry Depth"},
         "Engine_Tremolo_Controls"},
        {7,
         kShimmerSizes,
         {"Pitch/Normal Crossfade", "Pitch Shift Modulation", "--", "--", "Feedback (Regen)", "--"},
         "Engine_Shimmer_Controls"},
        {8,
         kNoSizes,
         {"Feedback High Cut", "Feedback Low Cut", "Early Reflections", "Reverb Level", "Early/Reverb Crossfade", "--"},
         kBasic},
        {9, kRoomSizes, {"Envelope Gain", "Swell Time (Attack)", "Swell Reverb Send", "Swell Dry", "--", "--"}, kBasic},
        {10, kNoSizes, {"Delay Offset", "Pre-Delay", "Early Reflections", "Reverb Level", "--", "--"}, kBasic},
        {11, kNoSizes, {"Curve Shape", "Curve Filtering", "--"}, "Engine_Reverse_Controls"},
        {12, kLargeSizes, {"Drive", "--", "--", "--", "--", "--"}, kBasic},
        {13,
         kVenueSizes,
         {"Pre-Delay FB High Cut", "Pre-Delay FB Low Cut", "Early Reflections", "Reverb Level",
          "Early/Reverb Crossfade", "--"},
         kBasic},
        // Outside the engine list: a corrupt block, or an engine choice without selection.
        {14, kNoSizes, {}, nullptr},
        {255, kNoSizes, {}, nullptr},
    };
    return cases;
}

std::string classOf(const wxWindow* window) {
    return window != nullptr ? wxString(window->GetClassInfo()->GetClassName()).utf8_string() : std::string("none");
}

std::vector<wxWindow*> windowsIn(const wxSizer& sizer) {
    std::vector<wxWindow*> windows;
    for (const wxSizerItem* item : sizer.GetChildren()) {
        windows.push_back(item->GetWindow());
    }
    return windows;
}

class OskaranEngineControls : public orvel::test::OskaranRig {
protected:
    OskaranEngineControls() {
        bed.device().queryDeviceInfo();  // names the model, as the device list does
    }

    TY262_Oskaran_Editor* openOnline() {
        open(&bed.device());
        bed.transport().clearRecord();
        return editor;
    }

    EngineGroupControls& group(int flag) { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    orvel::test::Oskaran262 bed{orvel::test::emulated262()};
};

TEST_F(OskaranEngineControls, EachEngineRefillsTheSizeAndAssignmentListsAndRetitlesOnlyItsOwnCaption) {
    openOnline();
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const int flag : {kEngineA, kEngineB}) {
        const int other = flag == kEngineA ? kEngineB : kEngineA;
        for (const EngineCase& c : engineCases()) {
            SCOPED_TRACE((flag == kEngineA ? "A, engine " : "B, engine ") + std::to_string(c.engine));
            EngineGroupControls& g = group(flag);
            // A selection left from before, which the rebuild must clear.
            for (wxChoice* choice : {g.control1, g.control2, g.optionTap, g.optionHold}) {
                if (choice->GetCount() > 0) {
                    choice->SetSelection(0);
                }
            }
            group(other).preDelayCaption->SetLabel("the other engine's");
            const auto blockBefore = blockOf(*editor);

            editor->CreateEngineControls(c.engine, flag);
            editor->WaitForSends();

            EXPECT_EQ(choiceItems(*g.size), c.sizes);
            EXPECT_EQ(g.size->IsEnabled(), !c.sizes.empty());
            EXPECT_EQ(g.size->GetSelection(), c.sizes.empty() ? wxNOT_FOUND : 0);

            Names knobItems;
            if (!c.engineItems.empty()) {
                knobItems = kStandardKnobs;
                knobItems.insert(knobItems.end(), c.engineItems.begin(), c.engineItems.end());
            }
            EXPECT_EQ(choiceItems(*g.control1), knobItems);
            EXPECT_EQ(choiceItems(*g.control2), knobItems);
            EXPECT_EQ(g.optionTap->GetCount(), 10u);
            EXPECT_EQ(g.optionHold->GetCount(), 8u);
            for (wxChoice* choice : {g.control1, g.control2, g.optionTap, g.optionHold}) {
                EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND) << choice->GetId();
            }

            EXPECT_EQ(g.preDelayCaption->GetLabel(), c.engine == 11 ? "Rise Time" : "Pre-Delay");
            EXPECT_EQ(group(other).preDelayCaption->GetLabel(), "the other engine's");

            EXPECT_TRUE(bed.sent().empty());
            EXPECT_EQ(blockOf(*editor), blockBefore);
        }
        group(other).preDelayCaption->SetLabel("Pre-Delay");
    }
}

TEST_F(OskaranEngineControls, EachEngineGetsItsPanelAndTheOldOneGoesOnceTheLoopIsIdle) {
    openOnline();
    for (const int flag : {kEngineA, kEngineB}) {
        const int other = flag == kEngineA ? kEngineB : kEngineA;
        for (const EngineCase& c : engineCases()) {
            SCOPED_TRACE((flag == kEngineA ? "A, engine " : "B, engine ") + std::to_string(c.engine));
            EngineGroupControls& g = group(flag);
            wxtyEngineControlsBase* const otherPanel = editor->GetEnginePanel(other);
            wxtyEngineControlsBase* const old = editor->GetEnginePanel(flag);
            // A panel of the class the new engine needs is kept, with the
            // new engine's captions; any other is replaced.
            const bool keep = old != nullptr && c.panel != nullptr && classOf(old) == c.panel;
            // Shared: a panel left alive past this case still finds it.
            const auto oldDestroyed = std::make_shared<bool>(false);
            if (old != nullptr) {
                old->Bind(wxEVT_DESTROY, [oldDestroyed, old](wxWindowDestroyEvent& event) {
                    if (event.GetEventObject() == old) {
                        *oldDestroyed = true;
                    }
                    event.Skip();
                });
            }

            editor->CreateEngineControls(c.engine, flag);

            wxtyEngineControlsBase* const panel = editor->GetEnginePanel(flag);
            EXPECT_EQ(classOf(panel), c.panel != nullptr ? c.panel : "none");
            if (panel != nullptr) {
                EXPECT_EQ(panel == old, keep);
                EXPECT_EQ(panel->GetParent(), g.box);
                EXPECT_EQ(windowsIn(*g.panelSizer), std::vector<wxWindow*>{panel});
                EXPECT_TRUE(panel->IsShown());
            } else {
                EXPECT_TRUE(windowsIn(*g.panelSizer).empty());
            }
            // The other engine keeps its panel where it was.
            EXPECT_EQ(editor->GetEnginePanel(other), otherPanel);
            if (otherPanel != nullptr) {
                EXPECT_EQ(windowsIn(*group(other).panelSizer), std::vector<wxWindow*>{otherPanel});
            }

            if (keep) {
                wxTheApp->ProcessIdle();
                EXPECT_FALSE(*oldDestroyed);
            } else if (old != nullptr) {
                // Off the screen and out of the sizer now, destroyed only
                // once the event loop is idle.
                EXPECT_FALSE(*oldDestroyed);
                EXPECT_FALSE(old->IsShown());
                EXPECT_EQ(g.panelSizer->GetItem(old), nullptr);
                wxTheApp->ProcessIdle();
                EXPECT_TRUE(*oldDestroyed);
            }
        }
    }
}

}  // namespace
