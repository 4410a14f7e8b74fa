// The Skarvo editor's binding table against the list of controls whose
// changes the editor answers: every id with the event its control raises,
// whether its row is live or still pending, and that a pending row takes its
// control's event and does nothing with it.

#include "device/models/TY250_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/skarvo/SkarvoBindings.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;

enum class Row { pending, live };

struct Expected {
    int id;
    wxEventType event;
    Row state;
    const char* what;
};

// The controls and events of the editor's handlers, in the order the
// handler tables give them; a group's run of ids is spelled out by addRun.
std::vector<Expected> expectedRows() {
    const wxEventType knob = wxEVT_COLOR_KNOB_CHANGED;
    const wxEventType spin = wxEVT_CUSTOM_SPIN_CHANGED;
    const wxEventType choice = wxEVT_CUSTOM_CHOICE_CHANGED;
    const wxEventType toggle = wxEVT_CUSTOM_TOGGLE_CHANGED;
    const wxEventType dual = wxEVT_CUSTOM_DUAL_SLIDER_CHANGED;
    const wxEventType panelSwitch = wxEVT_CUSTOM_PANEL_SWITCH;
    const wxEventType reset = wxEVT_CUSTOM_PANEL_RESET;
    const Row p = Row::pending;
    std::vector<Expected> rows{
        // Channel handlers.
        {25010, knob, p, "Drive"},
        {25011, knob, p, "Level"},
        {25012, knob, p, "Bass"},
        {25013, spin, p, "bass frequency"},
        {25014, knob, p, "Mid"},
        {25015, spin, p, "mid frequency"},
        {25016, knob, p, "Treble"},
        {25017, spin, p, "treble frequency"},
        {25142, knob, p, "Gate Threshold"},
        {25020, knob, p, "Morph"},
        {25021, knob, p, "Env->Morph"},
        {25022, knob, p, "LFO Depth"},
        {25023, panelSwitch, p, "Compressor/Expander switch"},
        {25024, choice, p, "compressor Mode"},
        {25025, choice, p, "compressor Location"},
        {25026, choice, p, "Soft Knee Width"},
        {25027, knob, p, "compressor Input Gain"},
        {25028, knob, p, "Threshold"},
        {25029, knob, p, "Ratio"},
        {25030, knob, p, "compressor Attack"},
        {25031, knob, p, "compressor Release"},
        {25032, knob, p, "Output Gain"},
        {25033, knob, p, "compressor Mix"},
        {25037, choice, p, "Band Splitting"},
        {25036, panelSwitch, p, "Distortion Controls switch"},
        {25039, toggle, p, "distortion Morph"},
        {25043, choice, p, "low Distortion Type"},
        {25044, choice, p, "high Distortion Type"},
        {25047, spin, p, "low Drive"},
        {25048, spin, p, "high Drive"},
        {25049, spin, p, "low Output"},
        {25050, spin, p, "high Output"},
        {25051, choice, p, "Midpoint Adj."},
        {25117, panelSwitch, p, "Equalizer switch"},
        {25128, toggle, p, "equaliser Morph"},
        {25130, spin, p, "high pass, low end"},
        {25132, spin, p, "high pass, high end"},
        {25134, spin, p, "low pass, low end"},
        {25136, spin, p, "low pass, high end"},
        {25100, choice, p, "Waveform"},
        {25108, toggle, p, "Ring Mod"},
        {25106, knob, p, "LFO Rate"},
        {25102, knob, p, "LFO Attack"},
        {25103, knob, p, "LFO Release"},
        {25104, knob, p, "LFO Shape"},
        {25105, knob, p, "LFO On Time"},
        {25107, knob, p, "Env->Rate"},
        {25138, knob, p, "pre-distortion depth"},
        {25139, knob, p, "post-distortion depth"},
        {25086, knob, p, "tremolo Depth"},
        {25088, choice, p, "Band Phase Offsets"},
        {25087, choice, p, "tremolo Mode"},
        {25140, choice, p, "Envelope To Volume"},
        {25018, knob, p, "master Mix"},
        {25143, choice, p, "Input High Pass"},
        {25038, choice, p, "Clean Option"},
        // Common handlers.
        {25147, choice, p, "Envelope Input"},
        {25145, knob, p, "envelope Input Gain"},
        {25146, knob, p, "envelope Attack"},
        {25149, knob, p, "Balance"},
        {25150, knob, p, "envelope to balance"},
        {25151, knob, p, "LFO to balance"},
        {25115, choice, p, "Ch.1 : Ch.2 Sync"},
        {25116, knob, p, "Phase Offset"},
        {25006, choice, p, "Routing Option"},
        {25157, panelSwitch, p, "External Control switch"},
        {25064, toggle, p, "knob 1 Link"},
        {25119, toggle, p, "knob 2 Link"},
        {25170, toggle, p, "knob 3 Link"},
        {25171, toggle, p, "knob 4 Link"},
        {25110, choice, p, "tap division"},
        {25114, toggle, p, "Sync to MIDI Clock"},
        // Channel selection, the engaged switch and the tempo.
        {25001, toggle, p, "Link"},
        {25002, toggle, p, "Channel 1"},
        {25005, toggle, p, "Channel 2"},
        {25007, toggle, p, "engaged"},
        {25111, spin, p, "tempo"},
        {25112, toggle, p, "Hz"},
        {25113, toggle, p, "BPM"},
        // Drive shapes, and the three panel resets.
        {25045, choice, p, "low drive shape"},
        {25046, choice, p, "high drive shape"},
        {25063, reset, p, "Multiband Level Controls reset"},
        {25118, reset, p, "Graphic reset"},
        {25036, reset, p, "Distortion Controls reset"},
    };
    auto addRun = [&](int firstId, int count, wxEventType event, const char* what) {
        for (int id = firstId; id < firstId + count; ++id) {
            rows.push_back({id, event, p, what});
        }
    };
    addRun(25053, 10, dual, "band drive");
    addRun(25065, 10, dual, "band level");
    addRun(25075, 10, toggle, "band enable");
    addRun(25120, 8, dual, "equaliser band");
    addRun(25089, 10, spin, "band phase");
    addRun(25158, 3, choice, "Control Source");
    addRun(25161, 3, choice, "Control Option");
    addRun(25164, 3, spin, "external Min");
    addRun(25167, 3, spin, "external Max");
    addRun(25153, 4, choice, "knob assignment");
    return rows;
}

// The class of control that raises each event.
const char* classRaising(wxEventType event) {
    static const std::map<wxEventType, const char*> classes{
        {wxEVT_COLOR_KNOB_CHANGED, "wxtyColorKnob"},
        {wxEVT_CUSTOM_SPIN_CHANGED, "wxtyCustomSpin"},
        {wxEVT_CUSTOM_CHOICE_CHANGED, "wxtyCustomChoice"},
        {wxEVT_CUSTOM_TOGGLE_CHANGED, "wxtyCustomToggle"},
        {wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, "wxtyCustomDualSlider"},
        {wxEVT_CUSTOM_PANEL_SWITCH, "wxtyCustomPanel"},
        {wxEVT_CUSTOM_PANEL_RESET, "wxtyCustomPanel"},
    };
    const auto found = classes.find(event);
    return found == classes.end() ? "" : found->second;
}

// The window of that id under `root` (the editor's own id aside).
wxWindow* windowWithId(wxWindow& root, int id) {
    for (wxWindow* child : root.GetChildren()) {
        if (child->GetId() == id) {
            return child;
        }
        if (wxWindow* found = windowWithId(*child, id)) {
            return found;
        }
    }
    return nullptr;
}

std::string className(const wxWindow& window) { return wxString(window.GetClassInfo()->GetClassName()).utf8_string(); }

TEST(SkarvoBindings, EveryHandledControlIsBoundWithItsEventAndState) {
    std::map<std::pair<int, wxEventType>, const orvel::ControlBinding*> bound;
    for (const orvel::ControlBinding& binding : orvel::skarvo::skarvoBindings()) {
        const auto key = std::pair{static_cast<int>(binding.controlId), orvel::changeEventOf(binding.control)};
        EXPECT_TRUE(bound.emplace(key, &binding).second) << "bound twice: " << binding.controlId;
    }
    std::set<std::pair<int, wxEventType>> expectedKeys;
    for (const Expected& row : expectedRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.what);
        expectedKeys.insert({row.id, row.event});
        const auto found = bound.find({row.id, row.event});
        ASSERT_NE(found, bound.end()) << "not bound with its event";
        EXPECT_EQ(found->second->pending, row.state == Row::pending);
    }
    for (const auto& [key, binding] : bound) {
        EXPECT_TRUE(expectedKeys.contains(key)) << "bound but handled by nobody: " << key.first;
    }
    EXPECT_EQ(bound.size(), expectedRows().size());

    const std::vector<int> noParameters;
    EXPECT_EQ(
        orvel::checkBindings(orvel::skarvo::skarvoBindings(), orvel::kSkarvoFullPresetKeys, noParameters, nullptr),
        std::vector<std::string>{});
}

// Against an identified model-250 pedal, so the editor has a link and a
// sender: every bound control raises its event as a user's change would,
// and a pending row stores nothing, sends nothing and marks nothing edited.
class SkarvoPendingRows : public ::testing::Test {
protected:
    SkarvoPendingRows() {
        bed.device().queryDeviceInfo();
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        editor =
            new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
        frame->Show();
        orvel::test::flushToolkitEvents();
        bed.transport().clearRecord();
    }
    ~SkarvoPendingRows() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    Bed bed{std::make_shared<orvel::sim::TY24XEmulator>(250)};
    wxFrame* frame = nullptr;
    TY250_Skarvo_Editor* editor = nullptr;
};

TEST_F(SkarvoPendingRows, EachControlRaisesItsEventAndThePendingRowDoesNothing) {
    ASSERT_NE(editor->GetLink(), nullptr) << "the identified pedal gets the kit's link";
    const auto blockBefore = editor->GetBlock();
    const std::vector<std::uint8_t> before(blockBefore.begin(), blockBefore.end());
    for (const Expected& row : expectedRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.what);
        wxWindow* control = windowWithId(*editor, row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(className(*control), classRaising(row.event));
        // The editor hears the event as it travels up from the control.
        int heard = 0;
        auto listen = [&](wxEvent& event) {
            ++heard;
            event.Skip();
        };
        const wxEventTypeTag<wxEvent> tag(row.event);
        editor->Bind(tag, listen, row.id);
        if (row.event == wxEVT_COLOR_KNOB_CHANGED || row.event == wxEVT_CUSTOM_SPIN_CHANGED) {
            wxSpinDoubleEvent event(row.event, row.id, 17);
            raiseControlEvent(*control, event);
        } else {
            raiseControlEvent(*control, row.event, 1);
        }
        editor->Unbind(tag, listen, row.id);
        EXPECT_EQ(heard, 1);
    }
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
    const auto blockAfter = editor->GetBlock();
    EXPECT_EQ(std::vector<std::uint8_t>(blockAfter.begin(), blockAfter.end()), before);
    EXPECT_EQ(editor->GetEditGeneration(), 0u);
    EXPECT_FALSE(editor->IsPresetEdited());
}

}  // namespace
