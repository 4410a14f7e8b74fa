// The spring reverb editor's send path against an emulated model-247 pedal,
// the hub with the pedal behind it, and offline: what each control stores
// (its field's bits, nothing else), what goes to the pedal, what the scene
// slot takes, and the follow-ups of the external-control source and the
// minimum/maximum columns.
//
// Sends leave through the editor's sender thread; the tests wait for it
// (WaitForSends) and for queued events, never on time.

#include "PedalBed.h"

#include "../kit/KitTestBed.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/distortion_spring/TY24X_Spring_Editor.h"
#include "editors/kit/wxtyEditorBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using SpringEditor = TY24X_Spring_Editor;
using orvel::SpringControls;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::choiceTo;
using orvel::test::knobTo;
using orvel::test::kSpringBlockSize;
using orvel::test::kSpringPort;
using orvel::test::kSpringPortCode;
using orvel::test::report;
using orvel::test::toggleTo;
using Bed = orvel::sim::EmulatedDevice<TY24X_USB, TY24XEmulator>;
using Bytes = std::vector<std::uint8_t>;

// The MIDI channel the hub's spring pedal is set to.
constexpr int kSpringSendChannel = 6;

using SpringAction = std::function<void(SpringEditor&)>;

SpringAction columnKnobTo(std::array<wxtyColorKnob*, 4> SpringControls::*knobs, int column, double value) {
    return
        [=](SpringEditor& e) { orvel::test::turn(*(e.Controls().*knobs).at(static_cast<std::size_t>(column)), value); };
}
SpringAction spinControlTo(wxtySpinCtrlDouble* SpringControls::*spin, double value) {
    return [=](SpringEditor& e) { orvel::test::spinTo(*(e.Controls().*spin), value); };
}
SpringAction startOff(bool ticked) {
    return [=](SpringEditor& e) { orvel::test::tick(*e.Controls().tremolo_start, ticked); };
}

// A field of the block: `bits` bits from `firstBit` of `byte`; 16 means two
// bytes, low byte first.
struct Field {
    int byte;
    int firstBit;
    int bits;
    int value;
};

struct Param {
    int id;
    int value;
};

// One user action: the fields it writes and the parameters it sends, in order.
struct BoundSpringRow {
    const char* what;
    SpringAction act;
    std::vector<Field> fields;
    std::vector<Param> sends;
};

// The usual row: one field, sent as its own parameter with the value as read.
BoundSpringRow row(const char* what, SpringAction act, Field field, int paramId) {
    return {what, std::move(act), {field}, {{paramId, field.value}}};
}

Field byteField(int byte, int value) { return {byte, 0, 8, value}; }
Field bitField(int byte, int firstBit, int bits, int value) { return {byte, firstBit, bits, value}; }
Field wordField(int byte, int value) { return {byte, 0, 16, value}; }

// Every bit set: a handler that touches a neighbour's bits, bytes 19-22 or
// the bits no setting covers shows, and so does a send of the packed byte
// instead of the field's value.
Bytes everyBitSet() { return Bytes(kSpringBlockSize, 0xFF); }

Bytes withFields(Bytes block, const std::vector<Field>& fields) {
    for (const Field& f : fields) {
        const auto at = static_cast<std::size_t>(f.byte);
        if (f.bits == 16) {
            block[at] = static_cast<std::uint8_t>(f.value);
            block[at + 1] = static_cast<std::uint8_t>(f.value >> 8);
        } else {
            const auto mask = static_cast<std::uint8_t>(((1u << f.bits) - 1u) << f.firstBit);
            block[at] = static_cast<std::uint8_t>((block[at] & ~mask) | ((f.value << f.firstBit) & mask));
        }
    }
    return block;
}

// The rows of every parameter the editor sends, one or more per control.
const std::vector<BoundSpringRow>& boundSpringRows() {
    using C = SpringControls;
    static const std::vector<BoundSpringRow> rows{
        row("engine, the last item", choiceTo(&C::engine, 10), byteField(0, 10), 1),
        // A dragged knob stands between steps: its value is cut, not rounded.
        row("mix between steps", knobTo(&C::mix, 20.7), byteField(2, 20), 2),
        row("level", knobTo(&C::level, 21), byteField(6, 21), 3),
        row("dwell", knobTo(&C::dwell, 22), byteField(10, 22), 4),
        row("tone", knobTo(&C::tone, 23), byteField(4, 23), 5),
        // "Beat Division" as the Dwell normal assignment: the high nibble, the
        // Tone normal assignment in the low nibble kept.
        row("dwell assign 11", choiceTo(&C::dwell_assign, 11), bitField(24, 4, 4, 11), 38),
        row("tone assign", choiceTo(&C::tone_assign, 3), bitField(24, 0, 4, 3), 39),
        row("dwell alternate assign", choiceTo(&C::dwell_alt_assign, 6), bitField(25, 4, 4, 6), 40),
        row("tone alternate assign", choiceTo(&C::tone_alt_assign, 9), bitField(25, 0, 4, 9), 41),
        row("time", knobTo(&C::time, 24), byteField(1, 24), 6),
        row("bass", knobTo(&C::bass, 25), byteField(5, 25), 7),
        row("pre-delay", knobTo(&C::pre_delay, 26), byteField(3, 26), 8),
        row("diffusion", knobTo(&C::diffusion, 27), byteField(7, 27), 9),
        row("mod depth", knobTo(&C::mod_depth, 28), byteField(9, 28), 10),
        row("mod rate", knobTo(&C::mod_rate, 29), byteField(8, 29), 11),
        row("spring size Engine Custom", choiceTo(&C::spring_size, 5), bitField(23, 0, 4, 5), 20),
        row("input low cut", choiceTo(&C::input_low_cut, 3), bitField(23, 4, 3, 3), 21),
        row("I/O routing", choiceTo(&C::io_routing_option, 5), bitField(26, 0, 4, 5), 22),
        row("on/off state OFF", choiceTo(&C::engaged, 0), bitField(26, 4, 1, 0), 23),
        row("external control off", toggleTo(&C::ext_control_enable, false), bitField(27, 0, 1, 0), 24),
        // The source brings its range and minimum, stored and sent after it.
        {"source Hub Expression Input",
         choiceTo(&C::ext_control_source, 2),
         {bitField(27, 5, 3, 2), wordField(36, 1023), wordField(38, 0)},
         {{26, 2}, {28, 1023}, {29, 0}}},
        row("destination", choiceTo(&C::ext_control_destination, 1), bitField(27, 3, 2, 1), 27),
        row("MIDI clock off", toggleTo(&C::ext_midi_clock, false), bitField(27, 1, 1, 0), 25),
        row("control range", spinControlTo(&C::control_range, 512), wordField(36, 512), 28),
        row("control minimum", spinControlTo(&C::control_min, 700), wordField(38, 700), 29),
        row("Mix minimum", columnKnobTo(&C::extMin, 0, 30), byteField(28, 30), 30),
        row("Mix maximum", columnKnobTo(&C::extMax, 0, 31), byteField(32, 31), 31),
        row("Level minimum", columnKnobTo(&C::extMin, 1, 32), byteField(29, 32), 32),
        row("Level maximum", columnKnobTo(&C::extMax, 1, 33), byteField(33, 33), 33),
        row("Dwell minimum", columnKnobTo(&C::extMin, 2, 34), byteField(30, 34), 34),
        row("Dwell maximum", columnKnobTo(&C::extMax, 2, 35), byteField(34, 35), 35),
        row("Tone minimum", columnKnobTo(&C::extMin, 3, 36), byteField(31, 36), 36),
        row("Tone maximum", columnKnobTo(&C::extMax, 3, 37), byteField(35, 37), 37),
        row("tremolo type", choiceTo(&C::tremolo_type, 2), byteField(13, 2), 12),
        row("tremolo assign", choiceTo(&C::tremolo_assign, 1), byteField(14, 1), 13),
        row("tremolo depth", knobTo(&C::tremolo_depth, 40), byteField(11, 40), 14),
        row("tremolo rate", knobTo(&C::tremolo_rate, 41), byteField(12, 41), 15),
        row("tremolo offset", knobTo(&C::tremolo_offset, 42), byteField(15, 42), 16),
        row("beat division", choiceTo(&C::beat_division, 4), bitField(16, 0, 3, 4), 42),
        row("tap assign", choiceTo(&C::tap_assign, 2), bitField(16, 3, 2, 2), 43),
        row("Start Off ticked", startOff(true), byteField(17, 1), 44),
        row("Start Off cleared", startOff(false), byteField(17, 0), 44),
        row("tremolo boost, the knob's top", knobTo(&C::tremolo_boost, 254), byteField(18, 254), 45),
    };
    return rows;
}

Bytes directReport(const Param& p, std::size_t size) {
    return report({0x70, static_cast<std::uint8_t>(p.id), static_cast<std::uint8_t>(p.value >> 8),
                   static_cast<std::uint8_t>(p.value)},
                  size);
}

Bytes passThroughReport(const Param& p, std::size_t size) {
    const auto v = static_cast<std::uint32_t>(p.value);
    return report(
        {0x71, kSpringPortCode, kSpringSendChannel, static_cast<std::uint8_t>(p.id), static_cast<std::uint8_t>(v),
         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)},
        size);
}

using SpringFixture = orvel::test::EditorFrameFixture<SpringEditor>;

// The test data itself: each row changes what the pattern holds, so a
// handler that stores nothing fails.
TEST(SpringRows, EveryParameterOfTheEditorHasARowThatChangesTheBlock) {
    std::vector<int> ids;
    for (const BoundSpringRow& r : boundSpringRows()) {
        SCOPED_TRACE(r.what);
        EXPECT_NE(withFields(everyBitSet(), r.fields), everyBitSet());
        for (const Param& p : r.sends) {
            ids.push_back(p.id);
        }
    }
    for (const orvel::ControlBinding& binding : SpringEditor::bindings()) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), binding.paramId), ids.end()) << binding.paramId;
    }
    EXPECT_EQ(SpringEditor::bindings().size(), 42u);
}

// ---- Directly connected ----

class SpringDirect : public SpringFixture {
protected:
    SpringDirect() : bed(std::make_shared<TY24XEmulator>(247)) {
        bed.device().queryDeviceInfo();
        bed.transport().clearRecord();
    }

    // Puts the block on the pedal and in the editor, then forgets the reports.
    void start(const Bytes& block) {
        editor->WriteBlock(block);
        editor->WaitForSends();
        editor->SetPresetEdited(false);
        bed.transport().clearRecord();
    }

    Bed bed;
};

TEST_F(SpringDirect, EachControlStoresItsBitsAndSendsItsValue) {
    open(&bed.device());
    ASSERT_NE(editor->GetLink(), nullptr);
    for (const BoundSpringRow& r : boundSpringRows()) {
        SCOPED_TRACE(r.what);
        start(everyBitSet());
        r.act(*editor);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor), withFields(everyBitSet(), r.fields));
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), r.sends.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i], directReport(r.sends[i], sent[i].size())) << "report " << i;
        }
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// The source's defaults follow it in both directions: the hub's expression
// input sweeps the whole range, a control input starts at 410 with 200.
TEST_F(SpringDirect, SourceBringsItsRangeAndMinimumAndSendsThemAfterIt) {
    struct Case {
        int source;
        Bytes rangeAndMinimum;  // bytes 36-39
        double range;
        double minimum;
        std::vector<Bytes> heads;
    };
    const std::vector<Case> cases{
        {2,
         {0xFF, 0x03, 0x00, 0x00},
         1023,
         0,
         {{0x70, 0x1A, 0x00, 0x02}, {0x70, 0x1C, 0x03, 0xFF}, {0x70, 0x1D, 0, 0}}},
        {0,
         {0xC8, 0x00, 0x9A, 0x01},
         200,
         410,
         {{0x70, 0x1A, 0, 0}, {0x70, 0x1C, 0x00, 0xC8}, {0x70, 0x1D, 0x01, 0x9A}}},
    };
    open(&bed.device());
    start(Bytes(kSpringBlockSize, 0));
    const SpringControls& c = editor->Controls();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.source);
        bed.transport().clearRecord();
        orvel::test::choose(*c.ext_control_source, each.source);
        editor->WaitForSends();

        const auto block = blockOf(*editor);
        EXPECT_EQ(block[27], each.source << 5);
        EXPECT_EQ(Bytes(block.begin() + 36, block.end()), each.rangeAndMinimum);
        EXPECT_EQ(c.control_range->GetValue(), each.range);
        EXPECT_EQ(c.control_min->GetValue(), each.minimum);
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), each.heads.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i], report(each.heads[i], sent[i].size())) << "report " << i;
        }
    }
}

// Typed with real key presses and confirmed with Enter: a number goes once
// as parameter 28; a text that is no number puts the shown value back and
// sends nothing.
TEST_F(SpringDirect, TypedRangeIsSentOnceAndNoNumberIsUndone) {
    open(&bed.device());
    start(Bytes(kSpringBlockSize, 0));
    frame->Raise();
    wxSpinCtrlDouble& range = *editor->Controls().control_range;
    std::vector<int> keysReleased;
    range.Bind(wxEVT_KEY_UP, [&](wxKeyEvent& event) {
        keysReleased.push_back(event.GetKeyCode());
        event.Skip();
    });
    wxUIActionSimulator input;
    const auto waitFor = &orvel::test::waitForToolkit;
    auto typeAndEnter = [&](const wxString& text) {
        range.SetFocus();
        ASSERT_TRUE(waitFor([&] { return range.HasFocus(); })) << "the range did not get the focus";
        range.SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(waitFor([&] { return range.GetTextValue().empty(); }));
        keysReleased.clear();
        input.Text(text.utf8_str());
        // Every key arrived, taken or not: the field takes digits only.
        ASSERT_TRUE(waitFor([&] { return keysReleased.size() >= text.length(); })) << "the keys did not arrive";
        keysReleased.clear();
        input.Char(WXK_RETURN);
        ASSERT_TRUE(waitFor([&] { return !keysReleased.empty(); })) << "the Enter key did not arrive";
        orvel::test::flushToolkitEvents();
        editor->WaitForSends();
    };

    typeAndEnter("512");
    EXPECT_EQ(range.GetValue(), 512);
    EXPECT_EQ(range.GetTextValue(), "512");
    const auto block = blockOf(*editor);
    EXPECT_EQ(block[36], 0x00);
    EXPECT_EQ(block[37], 0x02);
    auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], report({0x70, 0x1C, 0x02, 0x00}, sent[0].size()));

    bed.transport().clearRecord();
    typeAndEnter("abc");
    EXPECT_EQ(range.GetValue(), 512);
    EXPECT_EQ(range.GetTextValue(), "512");
    EXPECT_EQ(blockOf(*editor)[36], 0x00);
    EXPECT_EQ(blockOf(*editor)[37], 0x02);
    EXPECT_TRUE(bed.sent().empty());
}

// ---- Behind the hub ----

class SpringHub : public SpringFixture {
protected:
    // Bound and linked as the main window does: the scene's slot shown, the
    // pedal read through its port. Edits before that read are refused.
    SpringEditor* openOnHub() {
        open(&hub.hub(), [&](SpringEditor& e) { scene.bind(e); });
        orvel::test::linkAsTheWindowDoes(*editor);
        return editor;
    }
    HUB_PEDAL_DATA& slot() { return *document.slot(0); }
    Bytes slotBytes() {
        const auto bytes = slot().parameters();
        return {bytes.begin(), bytes.end()};
    }
    // The block in the editor and the slot, then nothing modified, edited or sent.
    void start(const Bytes& block) {
        editor->WriteBlock(block);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        document.setModified(false);
        editor->SetPresetEdited(false);
        hub.transport().clearRecord();
    }

    orvel::test::HubScene scene{247, kSpringPort, kSpringSendChannel, kSpringBlockSize};
    orvel::sim::EmulatedHub& hub = scene.hub;
    HubSceneDocument& document = scene.document;
};

// With the pedal on its port each parameter passes through; with the port at
// -1 (in the scene, not plugged in) nothing is written to the hub. Either
// way the slot takes the whole block and the scene and preset are marked.
TEST_F(SpringHub, EachControlPassesThroughAndTheSlotTakesTheWholeBlock) {
    openOnHub();
    ASSERT_TRUE(editor->IsHubBound());
    for (const int port : {kSpringPort, -1}) {
        for (const BoundSpringRow& r : boundSpringRows()) {
            SCOPED_TRACE(testing::Message() << r.what << ", port " << port);
            editor->m_hubPortIndex = kSpringPort;
            start(everyBitSet());
            editor->m_hubPortIndex = port;
            r.act(*editor);
            editor->WaitForSends();

            const Bytes expected = withFields(everyBitSet(), r.fields);
            EXPECT_EQ(blockOf(*editor), expected);
            const auto sent = hub.sent();
            const std::size_t reports = port < 0 ? 0 : r.sends.size();
            ASSERT_EQ(sent.size(), reports);
            for (std::size_t i = 0; i < reports; ++i) {
                EXPECT_EQ(sent[i], passThroughReport(r.sends[i], sent[i].size())) << "report " << i;
            }
            EXPECT_EQ(slotBytes(), expected);
            EXPECT_TRUE(document.isModified());
            EXPECT_TRUE(editor->IsPresetEdited());
        }
    }
}

// Only the engine tells the hub editor to redraw the pedal's cell; once.
TEST_F(SpringHub, OnlyTheEngineRaisesTheHubPedalChange) {
    struct Case {
        const char* what;
        SpringAction act;
        int events;
    };
    using C = SpringControls;
    const std::vector<Case> cases{
        {"engine", choiceTo(&C::engine, 3), 1},
        {"mix", knobTo(&C::mix, 90), 0},
        {"spring size", choiceTo(&C::spring_size, 1), 0},
    };
    openOnHub();
    int events = 0;
    frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent&) { ++events; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(Bytes(kSpringBlockSize, 0));
        events = 0;
        c.act(*editor);
        editor->WaitForSends();
        if (c.events > 0) {
            EXPECT_TRUE(orvel::test::waitForToolkit([&] { return events >= c.events; }));
        }
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(events, c.events);
    }
}

// A slot's own parameter count bounds the copy: a larger record keeps its
// bytes beyond the block, a smaller one takes only its count.
TEST_F(SpringHub, SlotTakesOnlyItsOwnCountOfBytes) {
    struct Case {
        std::size_t count;
    };
    constexpr std::uint8_t kMark = 0xEE;
    openOnHub();
    for (const Case& c : {Case{60}, Case{20}, Case{kSpringBlockSize}, Case{HUB_PEDAL_DATA::kParamCapacity}}) {
        SCOPED_TRACE(c.count);
        start(Bytes(kSpringBlockSize, 0));
        slot().params.fill(kMark);
        slot().paramCount = static_cast<std::uint8_t>(c.count);
        orvel::test::turn(*editor->Controls().mix, 77);
        orvel::test::choose(*editor->Controls().engine, 4);
        editor->WaitForSends();

        Bytes expected(HUB_PEDAL_DATA::kParamCapacity, kMark);
        const auto block = blockOf(*editor);
        std::copy_n(block.begin(), std::min(c.count, kSpringBlockSize), expected.begin());
        EXPECT_EQ(Bytes(slot().params.begin(), slot().params.end()), expected);
        EXPECT_EQ(slot().paramCount, c.count);
        EXPECT_TRUE(document.isModified());
    }
}

// ---- A device that is not open ----

// A pedal or hub that went away keeps its object; the editor then edits the
// block alone: nothing written, nothing marked, the scene slot untouched.
class SpringClosed : public SpringFixture {};

TEST_F(SpringClosed, ChangesStayInTheBlock) {
    for (const bool onHub : {false, true}) {
        SCOPED_TRACE(onHub ? "hub" : "direct");
        // One emulated bus at a time: each sets the process's transport.
        std::unique_ptr<Bed> bed;
        std::unique_ptr<orvel::test::HubScene> scene;
        if (onHub) {
            scene = std::make_unique<orvel::test::HubScene>(247, kSpringPort, kSpringSendChannel, kSpringBlockSize);
            open(&scene->hub.hub(), [&](SpringEditor& e) { scene->bind(e); });
        } else {
            bed = std::make_unique<Bed>(std::make_shared<TY24XEmulator>(247));
            bed->device().queryDeviceInfo();
            open(&bed->device());
        }
        wxtyUsbDevice& device = onHub ? static_cast<wxtyUsbDevice&>(scene->hub.hub()) : bed->device();
        auto& transport = onHub ? scene->hub.transport() : bed->transport();
        editor->WriteBlock(Bytes(kSpringBlockSize, 0));
        editor->WaitForSends();
        editor->SetPresetEdited(false);
        Bytes slotBefore;
        if (onHub) {
            scene->document.setModified(false);
            slotBefore.assign(scene->document.slot(0)->params.begin(), scene->document.slot(0)->params.end());
        }
        transport.clearRecord();

        device.m_isOpen = false;
        orvel::test::turn(*editor->Controls().mix, 99);
        orvel::test::choose(*editor->Controls().ext_control_source, 2);
        editor->WaitForSends();
        device.m_isOpen = true;

        EXPECT_EQ(blockOf(*editor)[2], 99);
        EXPECT_EQ(blockOf(*editor)[37], 0x03);
        EXPECT_TRUE(transport.outputReports(onHub ? scene->hub.path() : bed->path()).empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        if (onHub) {
            EXPECT_FALSE(scene->document.isModified());
            EXPECT_EQ(Bytes(scene->document.slot(0)->params.begin(), scene->document.slot(0)->params.end()),
                      slotBefore);
        }
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

// ---- Offline ----

class SpringOffline : public SpringFixture {};

TEST_F(SpringOffline, StoresEveryChangeAndMarksNothing) {
    open(nullptr);
    for (const BoundSpringRow& r : boundSpringRows()) {
        SCOPED_TRACE(r.what);
        editor->WriteBlock(everyBitSet());
        r.act(*editor);
        EXPECT_EQ(blockOf(*editor), withFields(everyBitSet(), r.fields));
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

// Each column's label is outlined exactly while its minimum and maximum
// differ, whichever of the two knobs moved last.
TEST_F(SpringOffline, ColumnLabelIsHighlightedWhileMinimumAndMaximumDiffer) {
    struct Step {
        bool minimum;
        double value;
        bool highlighted;
    };
    // Alternating, so every step changes the state the one before left.
    const std::vector<Step> steps{{true, 40, true},    {true, 127, false}, {false, 254, true},
                                  {false, 127, false}, {false, 0, true},   {true, 0, false}};
    open(nullptr);
    const SpringControls& c = editor->Controls();
    for (std::size_t column = 0; column < 4; ++column) {
        orvel::test::turn(*c.extMin.at(column), 127);
        orvel::test::turn(*c.extMax.at(column), 127);
        wxtyStatusLabel& label = *c.extLabels.at(column);
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message()
                         << "column " << column << (s.minimum ? " minimum " : " maximum ") << s.value);
            orvel::test::turn(s.minimum ? *c.extMin.at(column) : *c.extMax.at(column), s.value);
            // The highlight is the label's green outline.
            const wxImage image = orvel::test::renderControl(label);
            EXPECT_EQ(orvel::test::pixelsNear(image, wxRect(image.GetSize()), wxColour(0, 255, 0)) > 0, s.highlighted);
        }
    }
}

// ---- Construction ----

// Zero-filled before any read, load or scene copy, however the editor is bound.
TEST(SpringMaking, BlockStartsZeroFilledOnlineOfflineAndBehindTheHub) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "spring");
    auto check = [&](wxtyUsbDevice* device) {
        auto* editor =
            new SpringEditor(frame, SpringEditor::kWindowId, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        EXPECT_EQ(blockOf(*editor), Bytes(kSpringBlockSize, 0));
        editor->Destroy();
        wxTheApp->ProcessIdle();
    };
    {
        SCOPED_TRACE("offline");
        check(nullptr);
    }
    {
        SCOPED_TRACE("direct");
        Bed bed(std::make_shared<TY24XEmulator>(247));
        bed.device().queryDeviceInfo();
        check(&bed.device());
    }
    {
        SCOPED_TRACE("hub");
        orvel::test::HubScene scene{247, kSpringPort, kSpringSendChannel, kSpringBlockSize};
        check(&scene.hub.hub());
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
}

}  // namespace
