// The expression controller's panel (model 163) in a test frame: its page
// (every window against one table, the sizer tree, the scrolled window's
// fixed size in a larger editor, nothing moving the controls after
// creation), its poll of the seven output records on an emulated device
// (all-or-nothing for the edited state and current preset) and the write of
// one record (only to its own open device, edited only once the device took
// it).

#include "HolletTestRig.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/statbox.h>
#include <algorithm>

#include <rapidxml.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using Panel = TY163_Hollet_Editor;
using Record = TY163_Hollet_Editor::Record;
using Rows = std::vector<ExpectedWindow>;

const wxString kGroup = "Digital Output 1";
const wxColour kDepthColour(173, 255, 47);

// ---- The page ----

ExpectedWindow groupCaption(const wxString& text) {
    ExpectedWindow row;
    row.id = wxID_STATIC;
    row.className = "wxtyStaticText";
    row.name = "staticText";
    row.parent = kGroup;
    row.label = text;
    return row;
}

ExpectedWindow numberField(int id, double maximum, double value) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtySpinCtrl";
    row.name = "wxSpinCtrlDouble";
    row.parent = kGroup;
    row.range = {0, maximum};
    row.value = value;
    return row;
}

ExpectedWindow list(int id, std::vector<wxString> items) {
    ExpectedWindow row;
    row.id = id;
    row.className = "wxtyChoice";
    row.name = "choice";
    row.parent = kGroup;
    row.selection = items.front();
    row.items = std::move(items);
    return row;
}

std::vector<wxString> numbered(const char* format, int first, int last) {
    std::vector<wxString> items;
    for (int n = first; n <= last; ++n) {
        items.push_back(wxString::Format(format, n));
    }
    return items;
}

// Every window of the page in creation order, as CreateControls leaves it.
Rows panelRows() {
    ExpectedWindow scrolled;
    scrolled.id = Panel::kScrolledWindowId;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = "scrolledWindow";
    scrolled.parent = "panel";
    scrolled.size = wxSize(500, 600);

    ExpectedWindow group;
    group.id = wxID_ANY;
    group.className = "wxStaticBox";
    group.name = "groupBox";
    group.parent = "scrolledWindow";
    group.label = kGroup;

    ExpectedWindow knob;
    knob.id = Panel::kDepthKnobId;
    knob.className = "wxtyColorKnob";
    knob.parent = kGroup;
    knob.size = wxSize(60, 55);
    knob.range = {0, 255};
    knob.value = 127;
    knob.toolTip = "127";
    knob.foreground = kDepthColour;
    knob.background = kDepthColour;

    ExpectedWindow gauge;
    gauge.id = Panel::kMonitorGaugeId;
    gauge.className = "wxGauge";
    gauge.name = "gauge";
    gauge.parent = kGroup;
    gauge.size = wxSize(150, 15);

    ExpectedWindow check;
    check.id = Panel::kTreadleCheckId;
    check.className = "wxCheckBox";
    check.name = "check";
    check.parent = kGroup;
    check.label = "Control Depth with Treadle";
    check.value = 0;

    std::vector<wxString> shapes{"Linear", "Audio Taper", "Sine Wave", "Sawtooth", "Triangle", "Square", "Random"};
    for (const wxString& user : numbered("User Shape %d", 1, 10)) {
        shapes.push_back(user);
    }

    return {
        scrolled,
        group,
        groupCaption("Minimum"),
        numberField(Panel::kMinimumSpinId, 127, 0),
        groupCaption("Maximum"),
        numberField(Panel::kMaximumSpinId, 127, 0),
        groupCaption("Center"),
        numberField(Panel::kCenterSpinId, 100, 64),
        knob,
        groupCaption("Depth"),
        groupCaption("Monitor"),
        gauge,
        check,
        groupCaption("Shape/Waveform"),
        list(Panel::kShapeChoiceId, shapes),
        groupCaption("Message Type"),
        list(Panel::kMessageTypeChoiceId, numbered("CC %d", 0, 127)),
        groupCaption("MIDI Channel"),
        list(Panel::kMidiChannelChoiceId, numbered("%d", 1, 16)),
    };
}

// The group's sizer tree (the toolkit's class names: the program's wrappers
// keep them); ids relative to the scrolled window's.
const char* const kGroupOutline =
    "(0, ALL, 0) row\n"
    "  (0, ALL|CV, 0) column\n"
    "    (0, ALL|CH, 0) row\n"
    "      (0, ALL|ABOTTOM, 0) column\n"
    "        (0, ALL|ARIGHT, 0) row\n"
    "          (0, ALL|CV, 5) wxStaticText static Minimum\n"
    "          (0, ALL|CV, 3) wxSpinCtrl 1 \n"
    "        (0, ALL|ARIGHT, 0) row\n"
    "          (0, ALL|CV, 5) wxStaticText static Maximum\n"
    "          (0, ALL|CV, 3) wxSpinCtrl 2 \n"
    "        (0, ALL|ARIGHT, 0) row\n"
    "          (0, ALL|CV, 5) wxStaticText static Center\n"
    "          (0, ALL|CV, 3) wxSpinCtrl 3 \n"
    "      (0, ALL|CV, 0) column\n"
    "        (0, ALL|CH, 0) wxtyColorKnob 4 \n"
    "        (0, ALL|CH, 0) wxStaticText static Depth\n"
    "    (0, ALL|CH, 5) row\n"
    "      (0, LEFT|RIGHT|CV, 5) wxStaticText static Monitor\n"
    "      (0, ALL|CV, 0) wxGauge 5 \n"
    "  (0, TOP|BOTTOM|CV, 5) spacer 5x5\n"
    "  (0, ALL|ABOTTOM, 0) column\n"
    "    (0, ALL|CH, 5) wxCheckBox 6 Control Depth with Treadle\n"
    "    (0, ALL|ARIGHT, 0) row\n"
    "      (0, ALL|CV, 0) wxStaticText static Shape/Waveform\n"
    "      (0, ALL|CV, 3) wxChoice 7 \n"
    "    (0, ALL|ARIGHT, 0) row\n"
    "      (0, ALL|CV, 0) wxStaticText static Message Type\n"
    "      (0, ALL|CV, 3) wxChoice 8 \n"
    "    (0, ALL|ARIGHT, 0) row\n"
    "      (0, ALL|CV, 0) wxStaticText static MIDI Channel\n"
    "      (0, ALL|CV, 3) wxChoice 9 \n";

class Hollet163Layout : public HolletRig {
protected:
    // The panel in a frame sized to it, as a host that keeps the panel's
    // minimum shows it.
    void build(TY163_USB* device = nullptr) {
        construct163(device, device);
        showAt(panel163->GetBestSize());
    }
    void showAt(const wxSize& clientSize) {
        frame->SetClientSize(clientSize);
        frame->Layout();
    }
};

TEST_F(Hollet163Layout, PageAsCreated) {
    build();
    EXPECT_EQ(describeMismatches(checkLayout(*panel163, panelRows())), "");

    // The members are the page's controls.
    const std::vector<std::pair<const wxWindow*, int>> members{
        {panel163->m_minimumSpin, Panel::kMinimumSpinId},
        {panel163->m_maximumSpin, Panel::kMaximumSpinId},
        {panel163->m_centerSpin, Panel::kCenterSpinId},
        {panel163->m_depthKnob, Panel::kDepthKnobId},
        {panel163->m_monitorGauge, Panel::kMonitorGaugeId},
        {panel163->m_treadleCheckBox, Panel::kTreadleCheckId},
        {panel163->m_shapeChoice, Panel::kShapeChoiceId},
        {panel163->m_messageTypeChoice, Panel::kMessageTypeChoiceId},
        {panel163->m_midiChannelChoice, Panel::kMidiChannelChoiceId},
    };
    for (const auto& [member, id] : members) {
        ASSERT_NE(member, nullptr) << id;
        EXPECT_EQ(member->GetId(), id);
    }

    // The number fields: 70 wide, their text agreeing with their value, and
    // stopping at their ends instead of wrapping round.
    const std::vector<std::pair<wxtySpinCtrl*, const char*>> spins{
        {panel163->m_minimumSpin, "0"}, {panel163->m_maximumSpin, "0"}, {panel163->m_centerSpin, "64"}};
    for (const auto& [spin, text] : spins) {
        SCOPED_TRACE(text);
        EXPECT_EQ(spin->GetSize().x, 70);
        EXPECT_EQ(spin->GetTextValue(), text);
        EXPECT_FALSE(spin->HasFlag(wxSP_WRAP));
        EXPECT_EQ(spin->GetIncrement(), 1);
    }
    EXPECT_EQ(panel163->m_monitorGauge->GetRange(), 127);
    EXPECT_EQ(panel163->m_monitorGauge->GetValue(), 0);
    for (const wxtyChoice* choice :
         {panel163->m_shapeChoice, panel163->m_messageTypeChoice, panel163->m_midiChannelChoice}) {
        EXPECT_EQ(choice->GetSize().x, 100);
    }
    EXPECT_EQ(panel163->GetScrolledWindow(), nullptr);
}

TEST_F(Hollet163Layout, SizerTree) {
    build();
    const wxSizer* main = panel163->GetSizer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(sizerOutline(*main, Panel::kScrolledWindowId), "(0, ALL, 5) wxScrolledWindow 0 \n");
    const wxWindow* scrolled = panel163->FindWindow(Panel::kScrolledWindowId);
    ASSERT_NE(scrolled, nullptr);
    wxSizer* content = scrolled->GetSizer();
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->GetItemCount(), 1U);
    const wxSizerItem* groupItem = content->GetItem(static_cast<std::size_t>(0));
    EXPECT_EQ(groupItem->GetProportion(), 0);
    EXPECT_EQ(sizerFlagNames(groupItem->GetFlag()), "ALL");
    EXPECT_EQ(groupItem->GetBorder(), 2);
    const auto* group = dynamic_cast<const wxStaticBoxSizer*>(groupItem->GetSizer());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetOrientation(), wxVERTICAL);
    EXPECT_EQ(sizerOutline(*group, Panel::kScrolledWindowId), kGroupOutline);
}

// However large the editor becomes, the scrolled window stays 500 x 600 at
// the top left inside its 5-pixel margin.
TEST_F(Hollet163Layout, ScrolledWindowKeepsItsSizeInALargerEditor) {
    build();
    const wxWindow* scrolled = panel163->FindWindow(Panel::kScrolledWindowId);
    ASSERT_NE(scrolled, nullptr);
    // The editor asks for no less than the page and its margin.
    EXPECT_EQ(panel163->GetMinSize(), wxSize(510, 610));
    for (const wxSize& editorSize : {wxSize(510, 610), wxSize(900, 800), wxSize(1400, 1100)}) {
        SCOPED_TRACE(editorSize.x);
        showAt(editorSize);
        EXPECT_EQ(panel163->GetSize(), editorSize);
        EXPECT_EQ(scrolled->GetSize(), wxSize(500, 600));
        EXPECT_EQ(scrolled->GetPosition(), wxPoint(5, 5));
    }
}

// A poll's refresh, loading a preset document and saving one leave every
// control as CreateControls made it, and the saved node gets nothing.
TEST_F(Hollet163Layout, NothingMovesTheControlsAfterCreation) {
    Emulated163 pedal;
    for (int n = 0; n < Panel::kOutputCount; ++n) {
        Record record{};
        record.fill(static_cast<std::uint8_t>(90 + n));
        pedal.emulator().setOutputSettings(n, record);
    }
    build(&pedal.device());
    pedal.device().m_presetEdited = true;
    panel163->ReadDevicePreset();
    flushToolkitEvents();

    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* preset = document.allocate_node(rapidxml::node_element, "orvel_preset");
    document.append_node(preset);
    rapidxml::xml_node<>* value = document.allocate_node(rapidxml::node_element, "output_0", "5");
    preset->append_node(value);
    panel163->LoadPresetXml(preset);
    panel163->SavePresetXml(document, preset);
    panel163->RefreshControls();
    flushToolkitEvents();

    EXPECT_EQ(describeMismatches(checkLayout(*panel163, panelRows())), "");
    EXPECT_EQ(preset->first_node(), value);
    EXPECT_EQ(value->next_sibling(), nullptr);
    // Nothing was sent beyond the poll's seven requests.
    EXPECT_EQ(pedal.sent().size(), 1U + Panel::kOutputCount);  // identification first
}

// ---- The device ----

// A record that differs from every other one by seed.
Record seeded(int seed) {
    Record record{};
    for (std::size_t i = 0; i < record.size(); ++i) {
        record[i] = static_cast<std::uint8_t>(seed * 31 + static_cast<int>(i) * 7 + 1);
    }
    return record;
}

void storeRecords(Emulated163& pedal, int seedBase) {
    for (int n = 0; n < Panel::kOutputCount; ++n) {
        pedal.emulator().setOutputSettings(n, seeded(seedBase + n));
    }
}

// The announcements a poll hands to the GUI thread, counted as the toolkit
// processes them.
class PanelPollEvents : public wxEventFilter {
public:
    PanelPollEvents() { wxEvtHandler::AddFilter(this); }
    ~PanelPollEvents() override { wxEvtHandler::RemoveFilter(this); }
    PanelPollEvents(const PanelPollEvents&) = delete;
    PanelPollEvents& operator=(const PanelPollEvents&) = delete;

    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_EDITOR_CURRENT_PRESET) {
            presets.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        } else if (type == wxEVT_EDITOR_PRESET_EDITED) {
            ++edited;
        } else if (type == wxEVT_EDITOR_REFRESH) {
            ++refreshes;
        }
        return Event_Skip;
    }
    void clear() {
        presets.clear();
        edited = 0;
        refreshes = 0;
    }

    std::vector<int> presets;
    int edited = 0;
    int refreshes = 0;
};

class Hollet163Poll : public HolletRig {
protected:
    void build() {
        storeRecords(pedal, 0);
        construct163(&pedal.device(), &pedal.device());
        flushToolkitEvents();
        events.clear();
        pedal.transport().clearRecord();
    }
    void poll() {
        panel163->ReadDevicePreset();
        flushToolkitEvents();
    }
    Emulated163 pedal;
    PanelPollEvents events;
};

TEST_F(Hollet163Poll, OnePollAsksForEveryRecordInOrderAndTakesThemAll) {
    build();
    pedal.device().m_presetEdited = true;
    pedal.device().m_currentPreset = 12;
    poll();

    const std::vector<sim::Report> sent = pedal.sent();
    ASSERT_EQ(sent.size(), static_cast<std::size_t>(Panel::kOutputCount));
    for (int n = 0; n < Panel::kOutputCount; ++n) {
        const sim::Report& request = sent[static_cast<std::size_t>(n)];
        ASSERT_GE(request.size(), 2U);
        EXPECT_EQ(request[0], 0x41);
        EXPECT_EQ(request[1], n);
        EXPECT_EQ(panel163->GetOutputSettings(n), seeded(n)) << "output " << n;
    }
    EXPECT_TRUE(panel163->IsPresetEdited());
    EXPECT_EQ(panel163->GetCurrentPreset(), 12);
    EXPECT_EQ(events.presets, std::vector<int>{12});
    EXPECT_EQ(events.refreshes, 1);

    // The same state again announces nothing new.
    poll();
    EXPECT_EQ(events.presets, std::vector<int>{12});
    EXPECT_EQ(events.edited, 1);
    EXPECT_EQ(pedal.sent().size(), 2U * Panel::kOutputCount);
}

// With one record missing the others are taken, but the device's edited
// state and current preset are not looked at and nothing is refreshed; the
// next poll asks for all seven again and takes everything.
TEST_F(Hollet163Poll, AMissingRecordKeepsItsCopyAndHoldsBackTheDeviceState) {
    const struct {
        int missing;
        sim::Fault fault;
        const char* what;
    } cases[] = {
        {0, sim::Fault::noReply(), "first, no reply"},
        {3, sim::Fault::wrongReplyCode('x'), "middle, wrong reply code"},
        {6, sim::Fault::shortReport(10), "last, short reply"},
    };
    build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeRecords(pedal, 0);
        pedal.device().m_presetEdited = false;
        pedal.device().m_currentPreset = -1;
        panel163->ClearPresetEditedQuietly();
        panel163->UpdateCurrentPreset(-1);
        poll();
        events.clear();
        pedal.transport().clearRecord();

        storeRecords(pedal, 10);
        pedal.device().m_presetEdited = true;
        pedal.device().m_currentPreset = 40;
        pedal.injectFaultAfter(c.missing, c.fault);
        poll();

        // One read per output; after a missed reply the device sends a probe of
        // its own before the next.
        const auto outputReads = [&] {
            const auto reports = pedal.sent();
            return static_cast<std::size_t>(
                std::count_if(reports.begin(), reports.end(), [](const auto& r) { return r[0] == 0x41; }));
        };
        EXPECT_EQ(outputReads(), static_cast<std::size_t>(Panel::kOutputCount));
        for (int n = 0; n < Panel::kOutputCount; ++n) {
            EXPECT_EQ(panel163->GetOutputSettings(n), n == c.missing ? seeded(n) : seeded(10 + n)) << "output " << n;
        }
        EXPECT_FALSE(panel163->IsPresetEdited());
        EXPECT_EQ(panel163->GetCurrentPreset(), -1);
        EXPECT_TRUE(events.presets.empty());
        EXPECT_EQ(events.edited, 0);
        EXPECT_EQ(events.refreshes, 0);

        poll();
        EXPECT_EQ(outputReads(), 2U * Panel::kOutputCount);
        EXPECT_EQ(panel163->GetOutputSettings(c.missing), seeded(10 + c.missing));
        EXPECT_TRUE(panel163->IsPresetEdited());
        EXPECT_EQ(panel163->GetCurrentPreset(), 40);
        EXPECT_EQ(events.presets, std::vector<int>{40});
        EXPECT_EQ(events.refreshes, 1);
    }
}

// No device, a closed one or one of another class: no exchange at all.
TEST_F(Hollet163Poll, ReadsOnlyAnOpenExpressionController) {
    build();
    // A controller core on the same bus, open.
    auto coreEmulator = std::make_shared<sim::TY230Emulator>();
    const std::string corePath = pedal.transport().plug(coreEmulator);
    std::unique_ptr<TY230_USB> core =
        sim::asClass<TY230_USB>(createDeviceForProduct(sim::constructionFor(*coreEmulator, corePath)));
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->open());
    pedal.transport().clearRecord();

    panel163->m_device = nullptr;
    poll();
    panel163->m_device = core.get();
    poll();
    EXPECT_TRUE(pedal.transport().outputReports(corePath).empty());
    panel163->m_device = &pedal.device();
    pedal.device().m_isOpen = false;
    poll();
    pedal.device().m_isOpen = true;

    EXPECT_TRUE(pedal.sent().empty());
    for (int n = 0; n < Panel::kOutputCount; ++n) {
        EXPECT_EQ(panel163->GetOutputSettings(n), Record{}) << "output " << n;
    }
    EXPECT_EQ(events.refreshes, 0);
}

// On the base's polling thread the records and the device's state arrive
// as from a direct poll; destroying the panel ends its polling.
TEST_F(Hollet163Poll, PolledOnItsThreadUntilDestroyed) {
    build();
    pedal.transport().setRecordLimit(0);
    pedal.device().m_currentPreset = 7;
    panel163->StartPolling();
    ASSERT_TRUE(waitForToolkit([&] { return events.presets == std::vector<int>{7}; }));
    for (int n = 0; n < Panel::kOutputCount; ++n) {
        EXPECT_EQ(panel163->GetOutputSettings(n), seeded(n)) << "output " << n;
    }
    EXPECT_TRUE(panel163->IsPolling());

    frame->Destroy();
    frame = nullptr;
    panel163 = nullptr;
    wxTheApp->ProcessIdle();
    const std::uint64_t after = pedal.transport().outputReportCount();
    flushToolkitEvents();
    EXPECT_EQ(pedal.transport().outputReportCount(), after) << "no poll after the panel went";
}

using Hollet163Write = Hollet163Poll;

TEST_F(Hollet163Write, WritesTheWholeRecordAndMarksTheEdit) {
    build();
    poll();
    pedal.transport().clearRecord();
    storeRecords(pedal, 50);  // the device moves on; the editor writes its own copy

    EXPECT_TRUE(panel163->WriteOutputSettings(3));
    sim::Report expected(38, 0);
    expected[0] = 0x40;
    expected[1] = 3;
    expected[2] = 18;
    const Record record = seeded(3);
    std::copy(record.begin(), record.end(), expected.begin() + 3);
    EXPECT_EQ(pedal.sent(), std::vector<sim::Report>{expected});
    EXPECT_EQ(pedal.emulator().outputSettings(3), record);
    EXPECT_TRUE(panel163->IsPresetEdited());
    EXPECT_TRUE(pedal.device().m_presetEdited.load());
}

// Asked for on the GUI thread, as a handler would, the read and the write
// run on a worker: the controller gets them, none of them from the GUI
// thread. Once it has left, both end at once and the copies stay.
TEST_F(Hollet163Write, AReadAndAWriteFromTheGuiThreadRunOnAWorker) {
    build();
    const std::uint64_t fromGuiThread = pedal.transport().guiThreadReportCount();
    poll();
    EXPECT_EQ(panel163->GetOutputSettings(2), seeded(2));
    EXPECT_TRUE(panel163->WriteOutputSettings(2));
    EXPECT_EQ(pedal.emulator().outputSettings(2), seeded(2));
    EXPECT_EQ(pedal.sent().size(), static_cast<std::size_t>(Panel::kOutputCount) + 1);
    EXPECT_EQ(pedal.transport().guiThreadReportCount(), fromGuiThread);

    storeRecords(pedal, 30);
    pedal.unplug();
    EXPECT_FALSE(panel163->WriteOutputSettings(4));
    poll();
    EXPECT_EQ(panel163->GetOutputSettings(2), seeded(2));
    EXPECT_EQ(pedal.transport().guiThreadReportCount(), fromGuiThread);
}

// Every way a write does not happen: nothing goes out and nothing is marked
// edited.
TEST_F(Hollet163Write, WritesNothingWithoutItsOwnOpenDevice) {
    storeRecords(pedal, 0);
    const struct {
        const char* what;
        bool ownDevice;
        bool baseDevice;
        bool open;
        int output;
    } cases[] = {
        {"built without a device, open base device", false, true, true, 3},
        {"no base device", true, false, true, 3},
        {"closed device", true, true, false, 3},
        {"output below the range", true, true, true, -1},
        {"output beyond the range", true, true, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        construct163(c.ownDevice ? &pedal.device() : nullptr, &pedal.device());
        panel163->ReadDevicePreset();
        panel163->m_device = c.baseDevice ? &pedal.device() : nullptr;
        pedal.device().m_isOpen = c.open;
        pedal.transport().clearRecord();

        EXPECT_FALSE(panel163->WriteOutputSettings(c.output));
        EXPECT_TRUE(pedal.sent().empty());
        EXPECT_FALSE(panel163->IsPresetEdited());

        pedal.device().m_isOpen = true;
        panel163 = nullptr;
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// A write the device did not take marks nothing; the next one that goes
// through does.
TEST_F(Hollet163Write, ARefusedWriteMarksNothing) {
    build();
    poll();
    pedal.transport().clearRecord();
    pedal.transport().failWriteAfter(pedal.path(), 0);

    EXPECT_FALSE(panel163->WriteOutputSettings(5));
    EXPECT_FALSE(panel163->IsPresetEdited());
    EXPECT_EQ(pedal.emulator().outputSettings(5), seeded(5));
    flushToolkitEvents();
    EXPECT_EQ(events.edited, 0);

    EXPECT_TRUE(panel163->WriteOutputSettings(5));
    EXPECT_TRUE(panel163->IsPresetEdited());
}

// The page's controls are not connected to the records: working them sends
// nothing and marks nothing.
TEST_F(Hollet163Write, WorkingTheControlsSendsNothing) {
    build();
    choose(*panel163->m_shapeChoice, 4);
    choose(*panel163->m_messageTypeChoice, 20);
    choose(*panel163->m_midiChannelChoice, 9);
    tick(*panel163->m_treadleCheckBox, true);
    turn(*panel163->m_depthKnob, 30);
    flushToolkitEvents();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_FALSE(panel163->IsPresetEdited());
}

}  // namespace
}  // namespace orvel::test
