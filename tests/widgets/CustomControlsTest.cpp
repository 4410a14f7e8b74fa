// What the program's own controls share: their registration with the
// toolkit's class information, the way they raise their events, and that no
// setter raises one.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyLoader.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"
#include "widgets/wxtyTabButton.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Looks each control up by name in the toolkit's class table and compares the entry with the one
// the class itself holds, then checks its direct base and whether the toolkit can build the
// control from its name alone. A new control needs a row here, because the table is written by
// hand.
TEST(CustomControlsTest, RegisteredWithTheToolkitsClassInformation) {
    struct Case {
        const char* name;
        wxClassInfo* info;
        // The direct parent, not the furthest toolkit ancestor: wxtyCompressorGraph and
        // wxtyLfoGraph name wxtyCustomGraph, although that class has wxWindow as its own parent.
        const char* base;
        // True where the class info carries a constructor function, so that CreateObject() returns
        // an object. Among these rows that holds for wxtyCustomPanel alone; for the rest
        // CreateObject() must give null.
        bool creatable;
    };
    // wxCLASSINFO names a static member, which a derived class without its own declaration would
    // inherit from its parent. Such a class would still compile here, but its own name would not
    // be in the toolkit's table, so the lookup below would come back null and the row would fail.
    const Case cases[] = {
        {"wxtyTabButton", wxCLASSINFO(wxtyTabButton), "wxWindow", false},
        {"wxtyImageButton", wxCLASSINFO(wxtyImageButton), "wxWindow", false},
        {"wxtyFlatButton", wxCLASSINFO(wxtyFlatButton), "wxWindow", false},
        {"wxtyImageView", wxCLASSINFO(wxtyImageView), "wxWindow", false},
        {"wxtyCustomPanel", wxCLASSINFO(wxtyCustomPanel), "wxPanel", true},
        {"wxtyColorKnob", wxCLASSINFO(wxtyColorKnob), "wxWindow", false},
        {"wxtyRangeKnob", wxCLASSINFO(wxtyRangeKnob), "wxWindow", false},
        {"wxtyCustomChoice", wxCLASSINFO(wxtyCustomChoice), "wxWindow", false},
        {"wxtyCustomToggle", wxCLASSINFO(wxtyCustomToggle), "wxWindow", false},
        {"wxtyCustomSpin", wxCLASSINFO(wxtyCustomSpin), "wxWindow", false},
        {"wxtyCustomMonitor", wxCLASSINFO(wxtyCustomMonitor), "wxWindow", false},
        {"wxtyCustomLevel", wxCLASSINFO(wxtyCustomLevel), "wxWindow", false},
        {"wxtyInfo", wxCLASSINFO(wxtyInfo), "wxWindow", false},
        {"wxtyMoreButton", wxCLASSINFO(wxtyMoreButton), "wxWindow", false},
        {"wxtyStatusLabel", wxCLASSINFO(wxtyStatusLabel), "wxWindow", false},
        {"wxtyLoader", wxCLASSINFO(wxtyLoader), "wxWindow", false},
        {"wxtyCustomSequencer", wxCLASSINFO(wxtyCustomSequencer), "wxWindow", false},
        {"wxtyCustomEQ", wxCLASSINFO(wxtyCustomEQ), "wxWindow", false},
        {"wxtyCustomDualSlider", wxCLASSINFO(wxtyCustomDualSlider), "wxWindow", false},
        {"wxtyCustomSingleSlider", wxCLASSINFO(wxtyCustomSingleSlider), "wxWindow", false},
        {"wxtyCustomGraph", wxCLASSINFO(wxtyCustomGraph), "wxWindow", false},
        {"wxtyCompressorGraph", wxCLASSINFO(wxtyCompressorGraph), "wxtyCustomGraph", false},
        {"wxtyLfoGraph", wxCLASSINFO(wxtyLfoGraph), "wxtyCustomGraph", false},
        {"wxtyBandSplitDisplay", wxCLASSINFO(wxtyBandSplitDisplay), "wxWindow", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxClassInfo* found = wxClassInfo::FindClass(c.name);
        // Must be an ASSERT, since the next lines dereference the result and FindClass() gives
        // null for an unknown name. The price is that the first failing row ends the test and the
        // rows after it are not checked.
        ASSERT_EQ(found, c.info);
        // The base name comes back as a plain character pointer. Wrapping it in wxString compares
        // the text; comparing two pointers would only tell whether they are the same address.
        EXPECT_EQ(wxString(found->GetBaseClassName1()), c.base);
        EXPECT_EQ(found->GetBaseClassName2(), nullptr) << "one base only";
        // CreateObject() hands ownership to the caller, so the unique_ptr deletes the panel at the
        // end of the pass. For the rows that are not creatable it holds null, which is the value
        // the next check reads.
        const std::unique_ptr<wxObject> created(found->CreateObject());
        EXPECT_EQ(created != nullptr, c.creatable);
        if (created) {
            // Confirms that the object built from the name reports the same class at run time,
            // which a constructor function registered for a different class would not.
            EXPECT_TRUE(created->IsKindOf(c.info));
        }
    }
}

// Pairs an event type with its printable name. The number behind a type is handed out at run time,
// so failures are reported by name, and SettersRaiseNoEvent also uses the name as the key of its
// counters.
struct EventCase {
    const char* name;
    wxEventType type;
};

// Built on call: the event types are made during static initialisation of
// other files, so a table of their values made at that time could hold zeros.
std::vector<EventCase> controlEvents() {
    // The strings must match the keys read at the end of SettersRaiseNoEvent: a different spelling
    // there would look up a new entry with count 0 and fail. wxEVT_CUSTOM_SPIN_CHANGED is the one
    // entry sent as a wxSpinDoubleEvent, so code that raises each type with a plain command event
    // has to leave it out.
    return {
        {"wxEVT_CUSTOM_CHOICE_CHANGED", wxEVT_CUSTOM_CHOICE_CHANGED},
        {"wxEVT_CUSTOM_TOGGLE_CHANGED", wxEVT_CUSTOM_TOGGLE_CHANGED},
        {"wxEVT_CUSTOM_SEQUENCER_CHANGED", wxEVT_CUSTOM_SEQUENCER_CHANGED},
        {"wxEVT_CUSTOM_EQ_CHANGED", wxEVT_CUSTOM_EQ_CHANGED},
        {"wxEVT_CUSTOM_SPIN_CHANGED", wxEVT_CUSTOM_SPIN_CHANGED},
        {"wxEVT_CUSTOM_DUAL_SLIDER_CHANGED", wxEVT_CUSTOM_DUAL_SLIDER_CHANGED},
        {"wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED", wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED},
        {"wxEVT_MORE_BUTTON_CLICKED", wxEVT_MORE_BUTTON_CLICKED},
        {"wxEVT_CUSTOM_PANEL_SWITCH", wxEVT_CUSTOM_PANEL_SWITCH},
        {"wxEVT_CUSTOM_PANEL_RESET", wxEVT_CUSTOM_PANEL_RESET},
        {"wxEVT_BUTTON", wxEVT_BUTTON},
        {"wxEVT_COLOR_KNOB_CHANGED", wxEVT_COLOR_KNOB_CHANGED},
        {"wxEVT_RANGE_KNOB_VALUE", wxEVT_RANGE_KNOB_VALUE},
        {"wxEVT_RANGE_KNOB_RANGE_START", wxEVT_RANGE_KNOB_RANGE_START},
        {"wxEVT_RANGE_KNOB_RANGE_END", wxEVT_RANGE_KNOB_RANGE_END},
        {"wxEVT_RANGE_KNOB_RANGE2_START", wxEVT_RANGE_KNOB_RANGE2_START},
        {"wxEVT_RANGE_KNOB_RANGE2_END", wxEVT_RANGE_KNOB_RANGE2_END},
        {"wxEVT_RANGE_KNOB_LINK", wxEVT_RANGE_KNOB_LINK},
        {"wxEVT_GRAPH_POINT_MOVED", wxEVT_GRAPH_POINT_MOVED},
        {"wxEVT_GRAPH_POINT_PRESSED", wxEVT_GRAPH_POINT_PRESSED},
        {"wxEVT_GRAPH_POINT_RELEASED", wxEVT_GRAPH_POINT_RELEASED},
        {"wxEVT_GRAPH_POINT_ALT_DRAG", wxEVT_GRAPH_POINT_ALT_DRAG},
    };
}

// A control's event reaches an editor bound by the control's id two windows
// up, before the raising call returns, carrying its payload.
TEST(CustomControlsTest, RaisedEventsTravelUpSynchronously) {
    // The frame is not shown and no event loop runs in this test. Whatever reaches the editor
    // therefore got there inside the raising call itself, not from a queue.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "events");
    auto* editor = new wxPanel(frame);
    auto* section = new wxPanel(editor);
    // A bare wxWindow stands in for a control, because raiseControlEvent() is given the window to
    // raise from. Its parents are section and then editor, so an event has to pass through
    // section, which binds nothing, before it is handled.
    auto* control = new wxWindow(section, 321);
    // A copy of what the handler saw. The checks run after the raising call has returned, so the
    // values are taken out of the event while it is being handled.
    struct Received {
        wxEventType type;
        int id;
        wxObject* object;
        int value;
        long extra;
    };
    std::vector<Received> received;
    std::set<wxEventType> distinct;
    for (const EventCase& c : controlEvents()) {
        // wxEVT_NULL is zero, the value a type has before its definition has run.
        EXPECT_NE(c.type, wxEVT_NULL) << c.name;
        distinct.insert(c.type);
    }
    // A set drops duplicates, so two names that shared one number would leave it smaller than the
    // list: 22 entries with one clash give 21. Sharing would make a handler for one event answer
    // to the other as well.
    EXPECT_EQ(distinct.size(), controlEvents().size()) << "every type is its own";
    for (const EventCase& c : controlEvents()) {
        if (c.type == wxEVT_CUSTOM_SPIN_CHANGED) {
            continue;  // not a plain command event, below
        }
        // The list keeps bare numbers, which say nothing about the event class. The tag restores
        // that, so that Bind() accepts a handler taking wxCommandEvent.
        const wxEventTypeTag<wxCommandEvent> tag(c.type);
        // The handler does not call Skip(), so the event counts as handled, travels no further
        // than the editor, and makes the raising call return true. It captures received by
        // reference, so the one vector serves the handlers of every type bound here.
        editor->Bind(
            tag,
            [&](wxCommandEvent& event) {
                received.push_back({event.GetEventType(), event.GetId(), event.GetEventObject(), event.GetInt(),
                                    event.GetExtraLong()});
            },
            321);
        // The same type bound for a neighbouring id. It fails the test if it runs, which shows
        // that the id of the raising control selects the handler and that the type alone is not
        // enough.
        editor->Bind(
            tag, [&](wxCommandEvent&) { ADD_FAILURE() << "reached another id"; }, 322);
    }
    for (const EventCase& c : controlEvents()) {
        if (c.type == wxEVT_CUSTOM_SPIN_CHANGED) {
            continue;
        }
        SCOPED_TRACE(c.name);
        // Each type starts from an empty list, so the size check below counts the deliveries of
        // this one raise.
        received.clear();
        // The 7 and the 99 are different on purpose of the check: they must come out as GetInt()
        // and GetExtraLong() respectively, so swapping the two payload fields would be noticed.
        EXPECT_TRUE(raiseControlEvent(*control, c.type, 7, 99));
        // Exactly one delivery: 0 would mean the event was lost or only queued, 2 that it was
        // handled twice. It is an ASSERT because the lines below index the first element.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].type, c.type);
        EXPECT_EQ(received[0].id, 321);
        EXPECT_EQ(received[0].object, control);
        EXPECT_EQ(received[0].value, 7);
        EXPECT_EQ(received[0].extra, 99);
    }

    // Both start at values the event does not carry, so a handler that did not run shows up as 0
    // against 2.5 and 0 against 321.
    double value = 0;
    int id = 0;
    // Bound without an id, so the handler runs whatever id the event has, and a wrong id is then
    // reported by the comparison below instead of as a missing event.
    editor->Bind(wxEVT_CUSTOM_SPIN_CHANGED, [&](wxSpinDoubleEvent& event) {
        value = event.GetValue();
        id = event.GetId();
    });
    // The event is built with its type and value but no id or source. Finding 321 in the handler
    // shows that this overload of raiseControlEvent() fills in the id from the control it is
    // given.
    wxSpinDoubleEvent spin(wxEVT_CUSTOM_SPIN_CHANGED);
    spin.SetValue(2.5);
    EXPECT_TRUE(raiseControlEvent(*control, spin));
    // Exact comparison is fine for 2.5, which a double holds without rounding.
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(id, 321);
    // Destroy() rather than delete: a top-level window is put on the toolkit's list for later
    // deletion, and takes its child windows with it.
    frame->Destroy();
}

// Editors set their controls from device reads all the time; a setter that
// raised an event would send the value straight back to the device.
TEST(CustomControlsTest, SettersRaiseNoEvent) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "setters");
    auto* parent = new wxPanel(frame);
    // Counts by event name. An entry appears when a handler first increments it, so the map stays
    // empty for as long as nothing is raised; reading a missing name with [] would add it with
    // count 0.
    std::map<std::string, int> raised;
    for (const EventCase& c : controlEvents()) {
        // One handler on the common parent sees the events of every control below it, because
        // command events travel upwards. The spin event can be bound through the same tag, as
        // wxSpinDoubleEvent derives from wxCommandEvent. The name is captured by value: c belongs
        // to the temporary list and is gone after the loop, while the pointer copied from it
        // refers to a string literal.
        parent->Bind(wxEventTypeTag<wxCommandEvent>(c.type),
                     [&raised, name = c.name](wxCommandEvent&) { ++raised[name]; });
    }
    // Shown so that the setters act on visible windows and the repaints they ask for are really
    // carried out when the events are flushed.
    frame->Show();

    struct Case {
        const char* what;
        // std::function lets lambdas of different types share one array. They capture the control
        // pointers by reference, so they may only run while this test function is active.
        std::function<void()> set;
    };
    auto* tab = new wxtyTabButton(parent, 1, "Tab", wxDefaultPosition, wxSize(60, 20), 0);
    auto* image = new wxtyImageButton(parent, 2, wxNullBitmap, wxDefaultPosition, wxSize(24, 24), 0);
    auto* flat = new wxtyFlatButton(parent, 3, "Flat", wxDefaultPosition, wxSize(60, 23), 0);
    auto* view = new wxtyImageView(parent, 4, wxDefaultPosition, wxSize(30, 30), 0);
    auto* panel = new wxtyCustomPanel(parent, 5, wxDefaultPosition, wxSize(200, 100),
                                      wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, "LFO", true, true);
    // Set before the SetOn case runs. The check box and the nested panel below give that case an
    // ordinary child and a child that has a switch of its own, whose events would also arrive at
    // the counters.
    panel->m_switchesChildren = true;
    new wxCheckBox(panel, wxID_ANY, "inner");
    new wxtyCustomPanel(panel, 6, wxDefaultPosition, wxSize(100, 50), 0, "Nested", true, false);
    auto* knob = new wxtyColorKnob(parent, 7, wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0, 254, 127);
    auto* range = new wxtyRangeKnob(parent, 8, wxDefaultPosition, wxSize(75, 70), wxBORDER_NONE, 0, 254, 127, 21.62);
    auto* choice = new wxtyCustomChoice(parent, 9, "Select...", wxDefaultPosition, wxSize(100, 22), 0, 5, 0);
    auto* toggle = new wxtyCustomToggle(parent, 10, "On", wxDefaultPosition, wxSize(40, 22), 0, 5);
    auto* spin = new wxtyCustomSpin(parent, 11, wxDefaultPosition, wxSize(60, 22), 0, 0, 254, 1, 1, 100, "Hz", false);
    auto* monitor = new wxtyCustomMonitor(parent, 12, "Voices", wxDefaultPosition, wxSize(50, 110), 0, 5, 0);
    auto* level = new wxtyCustomLevel(parent, 13, 0, -30, 0, wxDefaultPosition, wxSize(12, 160), 0, 1, 2);
    auto* info = new wxtyInfo(parent, 14, wxDefaultPosition, wxSize(16, 16), 0, "Help");
    auto* more = new wxtyMoreButton(parent, 15, wxDefaultPosition, wxSize(22, 8), 0);
    auto* status = new wxtyStatusLabel(parent, 24201, "Bypass", wxDefaultPosition, wxSize(60, 20), 0);
    auto* loader = new wxtyLoader(parent, 24202, wxDefaultPosition, wxSize(24, 24), 0);
    // The path is joined from adjacent string literals, so ORVEL_SOURCE_RESOURCES has to expand to
    // a literal. The loader is later given the address of this local, which must therefore stay
    // alive until the loader case passes nullptr.
    wxAnimation spinner = loadLoaderAnimation(ORVEL_SOURCE_RESOURCES "/Loader_2.gif");
    auto* sequencer = new wxtyCustomSequencer(parent, 25100, "Sequencer", wxDefaultPosition, wxSize(340, 150), 0, 5, 0);
    // The eq case later sets 10 twice, then 200, which lies beyond the 90 given here, and ends at
    // 0, leaving room for the key press at the end of the test.
    auto* eq = new wxtyCustomEQ(parent, 25101, 0, -90, 90, wxDefaultPosition, wxSize(50, 100), 0, 2);
    auto* dual = new wxtyCustomDualSlider(parent, 25200, 127, 0, 254, wxDefaultPosition, wxSize(30, 120), 8, 2);
    auto* single =
        new wxtyCustomSingleSlider(parent, 25201, 127, 0, 254, wxDefaultPosition, wxSize(90, 20), 4, 0, 15, 2);
    auto* eqGraph = new wxtyCustomGraph(parent, 24100, "", wxDefaultPosition, wxSize(300, 150), 20, 20000, -30, 30, 0,
                                        graph::kLogarithmic, graph::kLinear, 5, 22);
    auto* compressor = new wxtyCompressorGraph(parent, 24101, "", wxDefaultPosition, wxSize(200, 200), -80, 0, -80, 0,
                                               0, graph::kLinear, graph::kLinear, 5, 22);
    auto* lfo = new wxtyLfoGraph(parent, 24102, "", wxDefaultPosition, wxSize(200, 100), 0, 2, 0, 1, 0, graph::kLinear,
                                 graph::kLinear, 5, 10);
    auto* bands = new wxtyBandSplitDisplay(parent, 25300, wxDefaultPosition, wxSize(530, 50), 0, 20, 20000);
    // The test holds on to this image and deletes it itself at the end. The button shows it for a
    // moment and is then given the blue one in its place.
    wxImage* kept = orvel::test::solidImage(*wxRED);

    // The cases run in order on the same controls, so their order matters: the graph case that
    // moves points 0 and 1 needs the case before it to have added them. Each case that disables a
    // control enables it again, and the changed limits of knob and spin go back to 0 and 254, so
    // that the user input at the end meets controls that respond.
    const Case cases[] = {
        {"tab Enable", [&] { tab->Disable(), tab->Enable(); }},
        {"image SetImage",
         [&] { image->SetImage(kept, false), image->SetImage(orvel::test::solidImage(*wxBLUE), false); }},
        {"image SetHighlightedImage", [&] { image->SetHighlightedImage(orvel::test::solidImage(*wxGREEN)); }},
        {"image SetPressedImage", [&] { image->SetPressedImage(orvel::test::solidImage(*wxGREEN)); }},
        {"image SetDisabledImage", [&] { image->SetDisabledImage(orvel::test::solidImage(*wxGREEN)); }},
        {"image Enable", [&] { image->Disable(), image->Enable(); }},
        {"flat Enable", [&] { flat->Disable(), flat->Enable(); }},
        {"view SetImage", [&] { view->SetImage(orvel::test::solidImage(*wxGREEN)), view->SetImage(nullptr); }},
        {"view SetBackgroundWindow", [&] { view->SetBackgroundWindow(tab); }},
        {"panel SetOn", [&] { panel->SetOn(false), panel->SetOn(false), panel->SetOn(true); }},
        {"panel SetResetLabel", [&] { panel->SetResetLabel("Defaults"); }},
        {"knob SetValue", [&] { knob->SetValue(200), knob->SetValue(255), knob->SetValue(300); }},
        {"knob SetValueFromString", [&] { knob->SetValueFromString("12"); }},
        {"knob SetMax, SetMin", [&] { knob->SetMax(100), knob->SetMin(50), knob->SetMax(254), knob->SetMin(0); }},
        {"knob Enable", [&] { knob->Disable(), knob->Enable(); }},
        {"knob look",
         [&] {
             // Appearance and drag settings are covered too, since they could reach the same
             // internal code that a change of value goes through.
             knob->SetCenterMark(true), knob->SetKnobStyle(4), knob->SetRingStyle(1), knob->ShowTicks(false);
             knob->SetKnurlColor(*wxRED), knob->SetPointerColor(*wxBLUE), knob->SetKnobRadius(18.5);
             knob->SetDragSensitivity(0.5);
         }},
        {"range SetValue", [&] { range->SetValue(10), range->SetValueFromString("20"); }},
        {"range SetRange", [&] { range->SetRange(10, 100), range->SetRangeStart(20), range->SetRangeEnd(90); }},
        {"range SetRange2", [&] { range->SetRange2Start(5), range->SetRange2End(50); }},
        {"range SetLinked", [&] { range->SetLinked(true), range->SetLinked(false); }},
        {"range ShowRange", [&] { range->ShowRange2(true), range->ShowRange(false), range->ShowRange(true); }},
        {"range Enable", [&] { range->Disable(), range->Enable(); }},
        {"range look",
         [&] {
             range->SetPointerColor(*wxRED), range->SetKnobRadius(20), range->SetDragSensitivity(2);
             range->SetMax(200), range->SetMin(10);
         }},
        {"choice Set, SetSelection",
         [&] {
             // The selection goes to 1, to 0 and then to -1, which stands for no selection. The
             // two items stay in the control, so the key press at the end has something to select.
             wxArrayString items;
             items.Add("Hall"), items.Add("Room");
             choice->Set(items), choice->SetSelection(1), choice->SetSelection(0), choice->SetSelection(-1);
             choice->SetString(0, "Plate"), choice->SetLabel("Custom Settings");
         }},
        {"choice items",
         [&] { choice->SetItemEnabled(0, false), choice->SetItemCanDisable(1, false), choice->EnableAllItems(); }},
        {"choice Enable", [&] { choice->Disable(), choice->Enable(); }},
        {"toggle SetValue", [&] { toggle->SetValue(true), toggle->SetValue(true), toggle->SetValue(false); }},
        {"toggle SetLabel, Enable", [&] { toggle->SetLabel("Pre\r\nPost"), toggle->Disable(), toggle->Enable(); }},
        {"spin SetValue", [&] { spin->SetValue(10), spin->SetValue(999), spin->SetValue(-1); }},
        {"spin SetMin, SetMax", [&] { spin->SetMin(50), spin->SetMax(40), spin->SetMax(254), spin->SetMin(0); }},
        {"spin look",
         [&] {
             // The label, format and step change how the value is written or stepped, not the
             // value itself, so they too must stay silent.
             spin->SetIncrement(0.1), spin->SetLabel("dB"), spin->SetFormat("%.2f"), spin->Disable(), spin->Enable();
         }},
        {"monitor SetVoiceLevel", [&] { monitor->SetVoiceLevel(0, 254), monitor->SetVoiceLevel(3, 0); }},
        {"monitor SetVoiceActive", [&] { monitor->SetVoiceActive(1, false), monitor->SetVoiceActive(1, true); }},
        {"monitor Enable", [&] { monitor->Disable(), monitor->Enable(); }},
        {"level SetValue", [&] { level->SetValue(-12.5), level->SetValue(5); }},
        {"level look", [&] { level->SetInverted(true), level->SetShowValue(true); }},
        {"level Enable", [&] { level->Disable(), level->Enable(); }},
        {"info SetMessage", [&] { info->SetMessage("More help"); }},
        {"more Enable", [&] { more->Disable(), more->Enable(); }},
        {"status label setters",
         [&] { status->SetLabel("On\r\nAir"), status->SetHighlight(true), status->SetCornerRadius(4); }},
        {"loader",
         [&] {
             // The direction is set before the animation is handed over and started, so the whole
             // sequence runs with it in place.
             loader->m_reverse = true;
             // Ends with nullptr so that the loader lets go of the local animation. The window
             // itself lives on past this function, because Destroy() deletes it later.
             loader->SetAnimation(&spinner), loader->Start(), loader->Stop(), loader->SetAnimation(nullptr);
         }},
        {"sequencer SetStepValue",
         [&] { sequencer->SetStepValue(0, 48), sequencer->SetStepValue(3, 60), sequencer->SetStepValue(16, 1); }},
        {"sequencer SetStepActive", [&] { sequencer->SetStepActive(8, false), sequencer->SetStepActive(8, true); }},
        {"sequencer Enable", [&] { sequencer->Disable(), sequencer->Enable(); }},
        {"eq SetValue", [&] { eq->SetValue(10), eq->SetValue(10, true), eq->SetValue(200), eq->SetValue(0); }},
        {"eq Enable", [&] { eq->Disable(), eq->Enable(); }},
        {"dual SetValue", [&] { dual->SetValue(0, 999), dual->SetValue(0, 200), dual->SetValue(1, 10, true); }},
        {"dual SetLinked, Enable",
         [&] { dual->SetLinked(true), dual->SetLinked(false), dual->Disable(), dual->Enable(); }},
        {"single SetValue", [&] { single->SetValue(-5), single->SetValue(10), single->SetValue(10, true); }},
        {"single SetThumbStyle, Enable", [&] { single->SetThumbStyle(1), single->Disable(), single->Enable(); }},
        {"graph AddPoint",
         [&] {
             // Uses both forms of AddPoint(): this one takes the values and the plot rectangle,
             // the one below a ready-made point in which only xValue is set and the other fields
             // keep their defaults.
             eqGraph->AddPoint(1000, 0, eqGraph->GetPlotRect());
             wxtyGraphPoint point;
             point.xValue = 100;
             eqGraph->AddPoint(point);
         }},
        {"graph points and curves",
         [&] {
             // The point setters take the value and its pixel position separately, so the caller
             // converts with the graph's own ValueToX() and ValueToY(). Passing one without the
             // matching other would leave the handle drawn away from its value.
             eqGraph->GetPoint(0)->SetX(200, eqGraph->ValueToX(200));
             eqGraph->GetPoint(1)->SetY(3, eqGraph->ValueToY(3));
             // Leaves point 0 at 50 and -3, which is where the click at the end of the test finds
             // it.
             eqGraph->GetPoint(0)->SetPosition(50, -3, eqGraph->ValueToX(50), eqGraph->ValueToY(-3));
             *eqGraph->GetCurve(0) = {{20, 0}, {20000, 3}}, eqGraph->SetCurveFlags(1, 0), eqGraph->Refresh();
         }},
        {"graph Enable", [&] { eqGraph->Disable(), eqGraph->Enable(); }},
        {"compressor SetCurvesVisible",
         [&] {
             // The graph has to hold a point before the curves are hidden and shown again, so that
             // the change of visibility is tried on a graph with content.
             compressor->AddPoint(-30, -30, compressor->GetPlotRect());
             compressor->SetCurvesVisible(false, true), compressor->SetCurvesVisible(true, true);
         }},
        {"lfo AddPoint, Enable", [&] { lfo->AddPoint(1, 0.5, lfo->GetPlotRect()), lfo->Disable(), lfo->Enable(); }},
        {"band split SetSplitFrequencies",
         [&] { bands->m_centreMode = false, bands->SetSplitFrequencies({100}), bands->SetRange(20, 22000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setter runs before the flush, so an event raised directly is already counted here,
        // and one that was only queued is delivered by the flush and counted as well.
        c.set();
        orvel::test::flushToolkitEvents();  // the repaints the setters asked for
        // Joins the names of the raised events into one string, so that a failure tells which they
        // were: a stray button event gives "wxEVT_BUTTON " against the expected empty text.
        std::string names;
        for (const auto& [name, count] : raised) {
            names += name + " ";
        }
        EXPECT_EQ(names, "");
        // A failed EXPECT does not stop the loop, so the counters are emptied to keep one setter's
        // events from being blamed on the next.
        raised.clear();
    }

    // The counters do see user input.
    orvel::test::click(*flat);
    // The horizontal position is measured from the width of the title, since that depends on the
    // font: a title 25 pixels wide gives x = 54. The text must be the title the panel was created
    // with, or the click lands elsewhere.
    orvel::test::click(*panel, wxPoint(panel->GetTextExtent("LFO").x + 29, 6));
    // Without these checks the loop above would also pass if the handlers were bound wrongly and
    // counted nothing at all. Each expects exactly 1, so input that raised its event twice would
    // fail too.
    EXPECT_EQ(raised["wxEVT_BUTTON"], 1);
    EXPECT_EQ(raised["wxEVT_CUSTOM_PANEL_SWITCH"], 1);
    // The toggle was last set to false, so this click is a real change of its value.
    orvel::test::click(*toggle);
    orvel::test::sendKey(*choice, WXK_DOWN);
    EXPECT_EQ(raised["wxEVT_CUSTOM_TOGGLE_CHANGED"], 1);
    EXPECT_EQ(raised["wxEVT_CUSTOM_CHOICE_CHANGED"], 1);
    // Also shows that the handler bound with the wxCommandEvent tag receives the spin control's
    // own event class.
    orvel::test::sendKey(*spin, WXK_DOWN);
    EXPECT_EQ(raised["wxEVT_CUSTOM_SPIN_CHANGED"], 1);
    orvel::test::click(*more);
    EXPECT_EQ(raised["wxEVT_MORE_BUTTON_CLICKED"], 1);
    // Asks the control where step 1 is instead of fixing a pixel, so the test follows its layout.
    // The position of a rectangle is its top left corner, which still belongs to it.
    orvel::test::click(*sequencer, sequencer->GetStepRect(1).GetPosition());
    orvel::test::sendKey(*eq, WXK_UP);
    EXPECT_EQ(raised["wxEVT_CUSTOM_SEQUENCER_CHANGED"], 1);
    EXPECT_EQ(raised["wxEVT_CUSTOM_EQ_CHANGED"], 1);
    // The last values given to these two sliders, 200 and 10 on the dual and 10 on the single, are
    // below the upper limit of 254, so a step upwards can change them.
    orvel::test::sendKey(*dual, WXK_UP);
    orvel::test::sendKey(*single, WXK_UP);
    EXPECT_EQ(raised["wxEVT_CUSTOM_DUAL_SLIDER_CHANGED"], 1);
    EXPECT_EQ(raised["wxEVT_CUSTOM_SINGLE_SLIDER_CHANGED"], 1);
    // Read only now, after the cases have moved the point, so that the pixel position is the
    // current one. It is cut to whole pixels for the click, which lands less than one pixel from
    // the centre of the handle.
    const wxtyGraphPoint* handle = eqGraph->GetPoint(0);
    orvel::test::click(*eqGraph, wxPoint(static_cast<int>(handle->pixelX), static_cast<int>(handle->pixelY)));
    // A click is a press and a release on the same spot, so each of the two events is expected
    // once.
    EXPECT_EQ(raised["wxEVT_GRAPH_POINT_PRESSED"], 1);
    EXPECT_EQ(raised["wxEVT_GRAPH_POINT_RELEASED"], 1);
    frame->Destroy();
    // Pairs with the creation of the image above; the button was given a different image in its
    // first case and no longer shows this one.
    delete kept;
}

}  // namespace
