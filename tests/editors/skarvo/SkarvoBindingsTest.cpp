// The Skarvo editor's binding table against the list of controls whose
// changes the editor answers: every id with the event its control raises,
// every row one that the editor applies by its own rule, each naming the key
// and parameter number the block's tables give its field, and every
// control's event reaching the editor.

#include "device/models/TY250_USB.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/skarvo/SkarvoBindings.h"
#include "editors/skarvo/SkarvoBlock.h"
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

// What the binding table must say of a row: a pending one has its pending flag set and rule 0, a
// live one has the flag clear and a nonzero rule.
enum class RowState { pending, live };

// A row is identified by id and event together, not by id alone: 25036 stands in the list twice,
// once for its panel's switch and once for its reset. The text goes only into failure traces.
struct BindingRow {
    int id;
    wxEventType event;
    RowState state;
    const char* what;
};

// The controls and events of the editor's handlers, in the order the
// handler tables give them; a group's run of ids is spelled out by addRun.
std::vector<BindingRow> expectedRows() {
    const wxEventType knob = wxEVT_COLOR_KNOB_CHANGED;
    const wxEventType spin = wxEVT_CUSTOM_SPIN_CHANGED;
    const wxEventType choice = wxEVT_CUSTOM_CHOICE_CHANGED;
    const wxEventType toggle = wxEVT_CUSTOM_TOGGLE_CHANGED;
    const wxEventType dual = wxEVT_CUSTOM_DUAL_SLIDER_CHANGED;
    const wxEventType panelSwitch = wxEVT_CUSTOM_PANEL_SWITCH;
    const wxEventType reset = wxEVT_CUSTOM_PANEL_RESET;
    const RowState l = RowState::live;
    // The ids are written out as numbers, so a control that is renumbered in the binding table
    // fails the lookup here instead of being followed silently.
    std::vector<BindingRow> rows{
        // Channel handlers.
        {25010, knob, l, "Drive"},
        {25011, knob, l, "Level"},
        {25012, knob, l, "Bass"},
        {25013, spin, l, "bass frequency"},
        {25014, knob, l, "Mid"},
        {25015, spin, l, "mid frequency"},
        {25016, knob, l, "Treble"},
        {25017, spin, l, "treble frequency"},
        {25142, knob, l, "Gate Threshold"},
        {25020, knob, l, "Morph"},
        {25021, knob, l, "Env->Morph"},
        {25022, knob, l, "LFO Depth"},
        {25023, panelSwitch, l, "Compressor/Expander switch"},
        {25024, choice, l, "compressor Mode"},
        {25025, choice, l, "compressor Location"},
        {25026, choice, l, "Soft Knee Width"},
        {25027, knob, l, "compressor Input Gain"},
        {25028, knob, l, "Threshold"},
        {25029, knob, l, "Ratio"},
        {25030, knob, l, "compressor Attack"},
        {25031, knob, l, "compressor Release"},
        {25032, knob, l, "Output Gain"},
        {25033, knob, l, "compressor Mix"},
        {25037, choice, l, "Band Splitting"},
        {25036, panelSwitch, l, "Distortion Controls switch"},
        {25039, toggle, l, "distortion Morph"},
        {25043, choice, l, "low Distortion Type"},
        {25044, choice, l, "high Distortion Type"},
        {25047, spin, l, "low Drive"},
        {25048, spin, l, "high Drive"},
        {25049, spin, l, "low Output"},
        {25050, spin, l, "high Output"},
        {25051, choice, l, "Midpoint Adj."},
        {25117, panelSwitch, l, "Equalizer switch"},
        {25128, toggle, l, "equaliser Morph"},
        {25130, spin, l, "high pass, low end"},
        {25132, spin, l, "high pass, high end"},
        {25134, spin, l, "low pass, low end"},
        {25136, spin, l, "low pass, high end"},
        {25100, choice, l, "Waveform"},
        {25108, toggle, l, "Ring Mod"},
        {25106, knob, l, "LFO Rate"},
        {25102, knob, l, "LFO Attack"},
        {25103, knob, l, "LFO Release"},
        {25104, knob, l, "LFO Shape"},
        {25105, knob, l, "LFO On Time"},
        {25107, knob, l, "Env->Rate"},
        {25138, knob, l, "pre-distortion depth"},
        {25139, knob, l, "post-distortion depth"},
        {25086, knob, l, "tremolo Depth"},
        {25088, choice, l, "Band Phase Offsets"},
        {25087, choice, l, "tremolo Mode"},
        {25140, choice, l, "Envelope To Volume"},
        {25018, knob, l, "master Mix"},
        {25143, choice, l, "Input High Pass"},
        {25038, choice, l, "Clean Option"},
        // Common handlers.
        {25147, choice, l, "Envelope Input"},
        {25145, knob, l, "envelope Input Gain"},
        {25146, knob, l, "envelope Attack"},
        {25149, knob, l, "Balance"},
        {25150, knob, l, "envelope to balance"},
        {25151, knob, l, "LFO to balance"},
        {25115, choice, l, "Ch.1 : Ch.2 Sync"},
        {25116, knob, l, "Phase Offset"},
        {25006, choice, l, "Routing Option"},
        {25157, panelSwitch, l, "External Control switch"},
        {25064, toggle, l, "knob 1 Link"},
        {25119, toggle, l, "knob 2 Link"},
        {25170, toggle, l, "knob 3 Link"},
        {25171, toggle, l, "knob 4 Link"},
        {25110, choice, l, "tap division"},
        {25114, toggle, l, "Sync to MIDI Clock"},
        // Channel selection, the engaged switch and the tempo.
        {25001, toggle, l, "Link"},
        {25002, toggle, l, "Channel 1"},
        {25005, toggle, l, "Channel 2"},
        {25007, toggle, l, "engaged"},
        {25111, spin, l, "tempo"},
        {25112, toggle, l, "Hz"},
        {25113, toggle, l, "BPM"},
        // Drive shapes, and the three panel resets.
        {25045, choice, l, "low drive shape"},
        {25046, choice, l, "high drive shape"},
        {25063, reset, l, "Multiband Level Controls reset"},
        {25118, reset, l, "Graphic reset"},
        {25036, reset, l, "Distortion Controls reset"},
    };
    // Appends ids firstId to firstId + count - 1, all with the same event and text, so within a
    // run only the id in the trace tells rows apart. For example (25053, 10) gives 25053 to 25062
    // and stops just before 25063, the reset listed above.
    auto addRun = [&](int firstId, int count, wxEventType event, const char* what) {
        for (int id = firstId; id < firstId + count; ++id) {
            rows.push_back({id, event, l, what});
        }
    };
    addRun(25053, 10, dual, "band drive");
    addRun(25065, 10, dual, "band level");
    addRun(25075, 10, toggle, "band enable");
    // Follows directly on the band level run, which ends at 25074. A count of 11 there would claim
    // 25075 with the slider event, and the lookup of that pair would fail.
    addRun(25120, 8, dual, "equaliser band");
    addRun(25089, 10, spin, "band phase");
    // The four external control runs are laid end to end in threes, 25158 to 25169, between the
    // panel switch 25157 and the knob 3 Link 25170.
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
    // An event outside the map gives an empty string rather than null, so the caller's comparison
    // with a class name fails normally instead of reading through a null pointer.
    return found == classes.end() ? "" : found->second;
}

// The window of that id under `root` (the editor's own id aside).
wxWindow* windowWithId(wxWindow& root, int id) {
    // Depth first: a child is tested before its own descendants, and a subtree without the id
    // yields null, so the search goes on with the next sibling. The first match wins.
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

// Asks the window's wx runtime class information, so it names the actual class even through a base
// reference. The result is a std::string so that the test compares text, not pointers.
std::string className(const wxWindow& window) { return wxString(window.GetClassInfo()->GetClassName()).utf8_string(); }

TEST(SkarvoBindings, EveryHandledControlIsBoundWithItsEventAndState) {
    // Keyed by the pair because one control may be bound for two events. The pointers are used
    // after the filling loop, so the rows that skarvoBindings() gives must outlive it.
    std::map<std::pair<int, wxEventType>, const orvel::ControlBinding*> bound;
    for (const orvel::ControlBinding& binding : orvel::skarvo::skarvoBindings()) {
        // The event is derived from the row's control kind, so a row with the right id but the
        // wrong kind lands under another key and is reported as missing below.
        const auto key = std::pair{static_cast<int>(binding.controlId), orvel::changeEventOf(binding.control)};
        EXPECT_TRUE(bound.emplace(key, &binding).second) << "bound twice: " << binding.controlId;
    }
    std::set<std::pair<int, wxEventType>> expectedKeys;
    for (const BindingRow& row : expectedRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.what);
        expectedKeys.insert({row.id, row.event});
        const auto found = bound.find({row.id, row.event});
        // Must be fatal, since the next two checks dereference the iterator.
        ASSERT_NE(found, bound.end()) << "not bound with its event";
        EXPECT_EQ(found->second->pending, row.state == RowState::pending);
        EXPECT_EQ(found->second->rule != 0, row.state == RowState::live) << "the editor applies it";
    }
    // The opposite direction: the loop above finds expected rows that are not bound, this one
    // finds bound rows that are not expected.
    for (const auto& [key, binding] : bound) {
        EXPECT_TRUE(expectedKeys.contains(key)) << "bound but handled by nobody: " << key.first;
    }
    // Also catches a row listed twice in expectedRows(): the key set would swallow the repeat and
    // both loops would pass, but the vector would be one longer than the map.
    EXPECT_EQ(bound.size(), expectedRows().size());

    const std::vector<int> noParameters;
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // strings that came back.
    EXPECT_EQ(
        orvel::checkBindings(orvel::skarvo::skarvoBindings(), orvel::kSkarvoFullPresetKeys, noParameters, nullptr),
        std::vector<std::string>{});
}

// A row names its field's channel-1 key and number as the block's tables
// have them (a wrong number would reach another parameter of the pedal), and
// a field sent with an index byte sends the key's index as that byte.
TEST(SkarvoBindings, KeyedRowsNameTheNumberAndIndexOfTheirField) {
    namespace sk = orvel::skarvo;
    for (const orvel::ControlBinding& row : sk::skarvoBindings()) {
        // A row without a key names no preset field, so there is no table entry to compare it
        // with.
        if (row.key.empty()) {
            continue;
        }
        SCOPED_TRACE(std::to_string(row.controlId) + " " + std::string(row.key));
        const auto rule = static_cast<sk::Rule>(row.rule);
        if (const sk::ChannelField* field = sk::findChannelField(row.key)) {
            EXPECT_EQ(row.paramId, field->param);
            // For a field with an index byte, a row with keyIndex 3 must have element 3; for any
            // other field the element must be 0.
            EXPECT_EQ(row.element, field->extraIsIndex ? row.keyIndex : 0);
            EXPECT_TRUE(rule == sk::Rule::channel || rule == sk::Rule::multibandDrive ||
                        rule == sk::Rule::multibandLevel || rule == sk::Rule::eqBand);
        } else if (const sk::CommonField* common = sk::findCommonField(row.key)) {
            EXPECT_EQ(row.paramId, common->param);
            EXPECT_EQ(row.element, common->extraIsIndex ? row.keyIndex : 0);
            EXPECT_NE(rule, sk::Rule::channel) << "a shared field follows no channel";
        } else {
            // Not fatal, so the loop still checks the remaining rows.
            ADD_FAILURE() << "a key of neither the channels nor the shared settings";
        }
    }
}

// Against an identified model-250 pedal, so the editor has a link and a
// sender: every bound control raises its event as a user's change would and
// the editor hears it; what each change does is the handler tests' business.
class SkarvoBoundControls : public ::testing::Test {
protected:
    SkarvoBoundControls() {
        // Has to come before the editor is built, because the editor is to find an already
        // identified pedal.
        bed.device().queryDeviceInfo();
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        editor =
            new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
        frame->Show();
        orvel::test::flushToolkitEvents();
        // Drops what identification and start-up sent, so that the final check on sent messages
        // counts only traffic caused by the test.
        bed.transport().clearRecord();
    }
    ~SkarvoBoundControls() override {
        // Destroy() on a top-level window only queues it for deletion; the idle pass then really
        // deletes it, and the editor as its child. Both happen in the destructor body, while bed
        // still exists, because the editor was given a pointer to its device.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    Bed bed{std::make_shared<orvel::sim::TY24XEmulator>(250)};
    wxFrame* frame = nullptr;
    TY250_Skarvo_Editor* editor = nullptr;
};

TEST_F(SkarvoBoundControls, EachControlRaisesItsEventAndTheEditorHearsIt) {
    ASSERT_NE(editor->GetLink(), nullptr) << "the identified pedal gets the kit's link";
    for (const BindingRow& row : expectedRows()) {
        SCOPED_TRACE(std::to_string(row.id) + " " + row.what);
        wxWindow* control = windowWithId(*editor, row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(className(*control), classRaising(row.event));
        // The editor hears the event as it travels up from the control.
        int heard = 0;
        // Skip() lets the event travel on to the editor's own handlers. This listener is bound
        // last and so runs first; without Skip() it would end the handling there and the change
        // would not be acted on.
        auto listen = [&](wxEvent& event) {
            ++heard;
            event.Skip();
        };
        const wxEventTypeTag<wxEvent> tag(row.event);
        // The listener is a named object because Unbind must be given the same tag, functor and id
        // to find it again.
        editor->Bind(tag, listen, row.id);
        // Knob and spin changes carry a floating-point value, here 17, in a wxSpinDoubleEvent; the
        // other kinds are raised with the integer 1.
        if (row.event == wxEVT_COLOR_KNOB_CHANGED || row.event == wxEVT_CUSTOM_SPIN_CHANGED) {
            wxSpinDoubleEvent event(row.event, row.id, 17);
            raiseControlEvent(*control, event);
        } else {
            raiseControlEvent(*control, row.event, 1);
        }
        // Needed in every pass, as the listener refers to heard, which ends with the loop body.
        editor->Unbind(tag, listen, row.id);
        // Exactly one: 0 means the event did not travel up to the editor, 2 that one change was
        // announced twice.
        EXPECT_EQ(heard, 1);
    }
    // Lets outstanding sends finish before the record is read. The check after it shows that at
    // least one message went out, not one for each control.
    editor->WaitForSends();
    EXPECT_FALSE(bed.sent().empty()) << "the changes reached the pedal";
}

}  // namespace
