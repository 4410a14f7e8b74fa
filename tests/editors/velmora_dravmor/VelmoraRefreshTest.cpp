// The Velmora editor shows a block read back from the pedal through its own
// poll path (the read queued to the GUI thread, then the queued refresh):
// the delay-time readouts from the tap value or from the knob, the ratio
// preset that matches the tap 2 time, the fields that share a byte, the
// range and minimum, the mapping outlines, values no choice can show, and
// the controls the user is operating. A refresh never sends anything.

#include "VelmoraReadBackSupport.h"
#include "VelmoraTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "editors/velmora_dravmor/VelmoraValues.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/tglbtn.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::blockOf;
using orvel::test::kTap500Ms;
using orvel::test::waitForToolkit;
using Bytes = std::vector<std::uint8_t>;

// Offsets into the block read from the pedal. Some fields are wider than their one constant: the
// tap value fills bytes 3 to 6, least significant byte first, and the range fills bytes 49 and 50.
// The two mapping constants are the first byte of a run with one byte per row, so row 2 has its
// minimum at 39 and its maximum at 45.
constexpr std::size_t kEngineByte = 0;
constexpr std::size_t kTimeKnobByte = 1;
constexpr std::size_t kMaxTimeByte = 2;
constexpr std::size_t kTapByte = 3;
constexpr std::size_t kPitchByte = 26;
constexpr std::size_t kTap2TimeByte = 31;
constexpr std::size_t kFeedbackMaxByte = 33;
constexpr std::size_t kRoutingByte = 34;
constexpr std::size_t kAssignByte = 35;
constexpr std::size_t kExternalByte = 36;
constexpr std::size_t kMappingMinByte = 37;
constexpr std::size_t kMappingMaxByte = 43;
constexpr std::size_t kRangeByte = 49;
constexpr std::size_t kMinimumByte = 51;
constexpr std::size_t kDivisionByte = 54;

using orvel::test::putLe32;

bool outlined(wxtyStatusLabel& label) {
    // The outline is the label's green edge.
    const wxImage image = orvel::test::renderControl(label);
    // One matching pixel anywhere in the rendered label counts as an outline, so the check does
    // not depend on the edge's thickness or position. It does rely on nothing else in the label
    // being drawn in a colour near pure green.
    return orvel::test::pixelsNear(image, wxRect(image.GetSize()), wxColour(0, 255, 0)) > 0;
}

// Fixture for tests that push a block through the emulated pedal and look at the controls.
// openOnPedal comes first, because it makes the pedal that readFromPedal writes to and the `base`
// block that `with` copies. A test that needs no pedal can open the editor with a null device and
// write blocks to it directly, leaving these members unused.
class VelmoraRefresh : public orvel::test::VelmoraRig {
protected:
    // The editor made by the frame's constructor on an emulated 260, every
    // queued refresh counted; `base` is a sound with no tap value, engine 0
    // and the Max Delay Time at its top.
    void openOnPedal() {
        // The pedal has to exist and have answered the device query before construct, which is
        // handed a pointer to its device.
        pedal = std::make_unique<orvel::test::Velmora260>(orvel::test::emulated260());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30260);
        // The counter is one more handler for the same event. Skip lets the search for handlers go
        // on; without it the counter would consume the event and the editor's own refresh could be
        // left out.
        editor->Bind(wxEVT_EDITOR_REFRESH, [this](wxCommandEvent& event) {
            ++refreshes;
            event.Skip();
        });
        // Sends and events left over from construction are drained here, so that a late refresh
        // from the start-up is not taken for the one that readFromPedal waits for.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        base = orvel::test::velmoraSound(1);
        // The fields set here override whatever the sound holds, so the expected values in the
        // tests rest on known bytes. The zero tap value matters most: any other would set the
        // readouts in place of the knob.
        base[kEngineByte] = 0;
        base[kMaxTimeByte] = 255;
        putLe32(base, kTapByte, 0);
        base[kExternalByte] = 0;
        ASSERT_TRUE(readFromPedal(base));
    }

    // The pedal's edit buffer becomes `buffer`, then the editor reads it as
    // its poll does and the toolkit runs until the queued refresh was handled.
    testing::AssertionResult readFromPedal(const Bytes& buffer) {
        pedal->emulator().setEditBuffer(buffer);
        // The count is taken before the read is started. Taken afterwards, it could already
        // include the refresh being waited for, and the wait would then run out. Comparing with a
        // saved count also means that `refreshes` never has to be reset.
        const int before = refreshes;
        editor->ReadDevicePreset();
        if (!waitForToolkit([&] { return refreshes > before; })) {
            return testing::AssertionFailure() << "the read never reached a refresh";
        }
        // The whole block is compared, so a read that delivered wrong bytes fails here with its
        // own message and not later as a puzzling control value.
        if (blockOf(*editor) != buffer) {
            return testing::AssertionFailure() << "the editor's block is not the pedal's";
        }
        return testing::AssertionSuccess();
    }

    // Copies `base` and replaces single bytes, so each call starts afresh and nothing carries over
    // from an earlier case. If an offset is listed twice the later value wins. Offsets are not
    // range-checked and must lie inside the block. A field that shares its byte takes its
    // neighbours with it: writing 0x85 to byte 34 sets the whole byte.
    Bytes with(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes) const {
        Bytes bytes = base;
        for (const auto& [at, value] : changes) {
            bytes[at] = value;
        }
        return bytes;
    }

    // The reports that would change the pedal: parameters, chunks, blocks.
    std::size_t writesToPedal() const {
        std::size_t count = 0;
        for (const orvel::sim::Report& report : pedal->sent()) {
            // The test for an empty report must come first, since report[0] does not exist there.
            // Reports with another first byte are left out, so requests that only read do not
            // raise the count.
            if (!report.empty() && (report[0] == 0x74 || report[0] == 0x76)) {
                ++count;
            }
        }
        return count;
    }

    bool focus(wxWindow& control) { return orvel::test::focusOn(*frame, control); }

    // Null until openOnPedal has run.
    std::unique_ptr<orvel::test::Velmora260> pedal;
    Bytes base;
    int refreshes = 0;
};

// ---- Delay time ----

// A tap value, whatever the knob shows, sets the readouts; without one the
// knob sets them through the engine's shortest time and the Max Delay Time.
TEST_F(VelmoraRefresh, TheReadoutsShowTheTapValueOrElseTheKnob) {
    // `ms` and `bpm` describe the same time, tied by bpm = 60000 / ms: 500 ms gives 120 and 250 ms
    // gives 240. The knob at 0 is the exception, explained at the table.
    struct Case {
        const char* what;
        std::int32_t tap;
        std::uint8_t engine;
        std::uint8_t knob;
        std::uint8_t maxTime;
        double ms;
        double bpm;
    };
    // The rows with a tap value use knob positions that would give other times, which shows that
    // the knob is ignored. In the others the top of the knob is the Max Delay Time: byte 255 is
    // 255 * 0.01 + 0.05 = 2.6 s and byte 95 is 1.0 s. The knob's curve is not linear: a straight
    // line from 10 to 2600 ms would give about 1300 ms at 127, not 652.43. At knob 0, 10 ms would
    // be 6000 BPM, but the readout stops at 1000.
    const Case cases[] = {
        {"tap 500 ms, knob at its top", kTap500Ms, 0, 255, 255, 500, 120},
        {"tap 500 ms, knob at 0", kTap500Ms, 3, 0, 95, 500, 120},
        {"tap 250 ms", kTap500Ms / 2, 0, 200, 255, 250, 240},
        {"no tap, knob 255, 2.6 s", 0, 0, 255, 255, 2600, 60.0 / 2.6},
        {"no tap, knob 127", 0, 0, 127, 255, 652.43, 91.96},
        {"no tap, knob 99", 0, 0, 99, 255, 401.97, 60.0 / 0.40197},
        {"no tap, knob 100", 0, 0, 100, 255, 408.31, 60.0 / 0.40831},
        {"no tap, knob 0: the BPM at its top", 0, 0, 0, 255, 10, 1000},
        {"no tap, engine 7, knob 255, 1.0 s", 0, 7, 255, 95, 1000, 60},
    };
    openOnPedal();
    // Drops the traffic of opening and of the first read, so the count at the end of the test
    // covers the refreshes in the loop alone.
    pedal->transport().clearRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block = with({{kEngineByte, c.engine}, {kTimeKnobByte, c.knob}, {kMaxTimeByte, c.maxTime}});
        // The tap value spans four bytes, which `with` could only take one at a time, so it is
        // written over the finished copy.
        putLe32(block, kTapByte, c.tap);
        ASSERT_TRUE(readFromPedal(block));
        EXPECT_EQ(editor->m_engine->GetSelection(), c.engine);
        EXPECT_EQ(editor->m_timeKnob->GetValue(), c.knob);
        EXPECT_NEAR(editor->m_maxTime->GetValue(), c.maxTime * 0.01 + 0.05, 1e-9);
        EXPECT_NEAR(editor->m_msSpin->GetValue(), c.ms, 0.01);
        EXPECT_NEAR(editor->m_bpmSpin->GetValue(), c.bpm, 0.01);
    }
    EXPECT_EQ(writesToPedal(), 0u) << "a refresh sent something";
}

// Every byte of the Max Delay Time shows the time it stands for and goes
// back into the same byte.
TEST_F(VelmoraRefresh, EveryMaxDelayTimeByteShowsItsTimeAndReadsBack) {
    // No pedal is needed: WriteBlock puts the bytes straight into the editor, and the controls are
    // checked right after it without waiting for a queued refresh.
    open(nullptr);
    Bytes block(orvel::test::kVelmoraBlockSize, 0);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int byte = 0; byte <= 255; ++byte) {
        SCOPED_TRACE(byte);
        block[kMaxTimeByte] = static_cast<std::uint8_t>(byte);
        editor->WriteBlock(block);
        EXPECT_NEAR(editor->m_maxTime->GetValue(), byte * 0.01 + 0.05, 1e-9);
        // The way back has to absorb floating-point error. Byte 95 shows as 1.0 s, and (1.0 -
        // 0.05) / 0.01 may land a hair beside 95; a conversion that cut off the fraction could
        // then return 94.
        EXPECT_EQ(orvel::velmora::maxTimeByte(editor->m_maxTime->GetValue()), byte);
    }
}

// An engine byte no engine has has no shortest time: the readouts keep what
// they showed, the engine choice shows none, and the block keeps the byte.
TEST_F(VelmoraRefresh, AnEngineOutsideTheListLeavesTheReadouts) {
    openOnPedal();
    ASSERT_TRUE(readFromPedal(with({{kTimeKnobByte, 127}})));
    const double ms = editor->m_msSpin->GetValue();
    const double bpm = editor->m_bpmSpin->GetValue();
    // Shows that the readouts were following the knob beforehand; otherwise "unchanged" in the
    // loop below would prove nothing.
    ASSERT_NEAR(ms, 652.43, 0.01);

    for (const std::uint8_t engine : {26, 27, 127, 128, 200, 255}) {
        SCOPED_TRACE(int{engine});
        // Knob 30 and Max Delay Time byte 40 both differ from the first read, so readouts worked
        // out from any engine's shortest time would move away from the saved values.
        ASSERT_TRUE(readFromPedal(with({{kEngineByte, engine}, {kTimeKnobByte, 30}, {kMaxTimeByte, 40}})));
        EXPECT_EQ(editor->m_engine->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(editor->m_timeKnob->GetValue(), 30);
        // Compared exactly, without a tolerance, because the readout must be left alone and not
        // recomputed to something close.
        EXPECT_EQ(editor->m_msSpin->GetValue(), ms);
        EXPECT_EQ(editor->m_bpmSpin->GetValue(), bpm);
        EXPECT_EQ(blockOf(*editor)[kEngineByte], engine);
    }
    // A known engine brings the readouts back to the knob.
    ASSERT_TRUE(readFromPedal(with({{kTimeKnobByte, 255}})));
    // `with` starts from `base` again, so this block has engine 0 and a Max Delay Time of 2.6 s,
    // which the knob at its top shows in full.
    EXPECT_NEAR(editor->m_msSpin->GetValue(), 2600, 0.01);
}

// ---- Tap 2 ratio ----

TEST_F(VelmoraRefresh, TheRatioPresetFollowsTheTap2TimeExactly) {
    struct Case {
        std::uint8_t byte;
        int selection;
        const char* shown;
    };
    // The match is exact, with no rounding to the nearest preset: 128 selects item 5, while its
    // neighbour 129 selects none. The value 100 comes right after a row that selects item 11, so a
    // selection that was not cleared would show up. No selection is -1 with an empty string.
    const Case cases[] = {
        {128, 5, "1/2 (Ping-Pong)"},
        {159, 6, "Golden Ratio"},
        {32, 0, "1/8"},
        {255, 11, "1"},
        {100, -1, ""},
        {129, -1, ""},
        {0, -1, ""},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.byte});
        ASSERT_TRUE(readFromPedal(with({{kTap2TimeByte, c.byte}})));
        EXPECT_EQ(editor->m_tap2Time->GetValue(), c.byte);
        EXPECT_EQ(editor->m_tap2Ratio->GetSelection(), c.selection);
        EXPECT_EQ(editor->m_tap2Ratio->GetStringSelection(), c.shown);
    }
}

// ---- Fields that share a byte ----

TEST_F(VelmoraRefresh, FieldsThatShareAByteShowTheirOwnBits) {
    // The expected state of every control fed by bytes 33 to 36. A selection of -1 means that the
    // bits hold a value past the choice's items.
    struct Shown {
        int feedbackMax, routing, multiFeedback, onOff, assignIntensity, assignMod, assignRate, dest, source;
        bool lock, invertLeft, invertRight, sumMono, enable, sync;
    };
    struct Case {
        const char* what;
        std::uint8_t b33, b34, b35, b36;
        Shown shown;
    };
    // In byte 34 the routing is bits 0-3, the multi feedback bits 4-5, the mono sum bit 6 and
    // on/off bit 7, so 0x52 gives routing 2, multi feedback 1, mono on and off. Byte 35 holds the
    // intensity in bits 0-3, the mod in bits 4-5 and the rate in bits 6-7: 0x5C is 12, 1, 1. Byte
    // 36 has enable in bit 0, sync in bit 1, the destination in bits 3-4 and the source in bits
    // 5-7: 0xAA is sync, 1, 5.
    const Case cases[] = {
        {"routing 5, engaged (0x85); external on, destination 1, source 2 (0x49)",
         0x00,
         0x85,
         0x00,
         0x49,
         {0, 5, 0, 1, 0, 0, 0, 1, 2, false, false, false, false, true, false}},
        {"every flag set, the unused bits too",
         0xFF,
         0x7F,
         0x7E,
         0xE7,
         {3, -1, 3, 0, 14, 3, 1, 0, -1, true, true, true, true, true, true}},
        {"one field each", 0x16, 0x52, 0x5C, 0xAA, {2, 2, 1, 0, 12, 1, 1, 1, 5, true, false, true, true, false, true}},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four bytes change in one read, so a field that took bits from the wrong byte or with
        // too wide a mask would disagree with the table.
        ASSERT_TRUE(readFromPedal(
            with({{kFeedbackMaxByte, c.b33}, {kRoutingByte, c.b34}, {kAssignByte, c.b35}, {kExternalByte, c.b36}})));
        const Shown& s = c.shown;
        EXPECT_EQ(editor->m_feedbackMax->GetSelection(), s.feedbackMax);
        EXPECT_EQ(editor->m_lockToDelay->GetValue(), s.lock);
        EXPECT_EQ(editor->m_invertLeft->GetValue(), s.invertLeft);
        EXPECT_EQ(editor->m_invertRight->GetValue(), s.invertRight);
        EXPECT_EQ(editor->m_routing->GetSelection(), s.routing);
        EXPECT_EQ(editor->m_multiFeedback->GetSelection(), s.multiFeedback);
        EXPECT_EQ(editor->m_sumMono->GetValue(), s.sumMono);
        EXPECT_EQ(editor->m_onOff->GetSelection(), s.onOff);
        EXPECT_EQ(editor->m_assignIntensity->GetSelection(), s.assignIntensity);
        EXPECT_EQ(editor->m_assignMod->GetSelection(), s.assignMod);
        EXPECT_EQ(editor->m_assignRate->GetSelection(), s.assignRate);
        EXPECT_EQ(editor->m_externalEnable->GetValue(), s.enable);
        EXPECT_EQ(editor->m_midiClockSync->GetValue(), s.sync);
        EXPECT_EQ(editor->m_controlDest->GetSelection(), s.dest);
        EXPECT_EQ(editor->m_controlSource->GetSelection(), s.source);
    }
    // The text is checked as well as the index, since an index of 1 alone would not reveal two
    // items in swapped order.
    ASSERT_TRUE(readFromPedal(with({{kRoutingByte, 0x85}})));
    EXPECT_EQ(editor->m_onOff->GetStringSelection(), "ON - Engaged");
}

// ---- Values no choice can show ----

// A choice shows none for a value past its items; the block keeps the value,
// so the next preset saved carries the pedal's own.
TEST_F(VelmoraRefresh, ValuesPastAChoicesItemsShowNoSelectionAndStayInTheBlock) {
    // `choice` takes the editor as a parameter because the table is built before openOnPedal has
    // made one.
    struct Case {
        const char* what;
        std::size_t byte;
        std::uint8_t value;
        std::function<wxChoice*(TY260_Velmora_Editor&)> choice;
    };
    const auto engine = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_engine; };
    const auto pitch = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_pitch; };
    const auto routing = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_routing; };
    const auto intensity = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_assignIntensity; };
    const auto rate = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_assignRate; };
    const auto dest = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_controlDest; };
    const auto source = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_controlSource; };
    const auto division = [](TY260_Velmora_Editor& e) -> wxChoice* { return e.m_tapDivision; };
    // Values for the upper fields are written already shifted: the rate sits in bits 6-7, so 0x80
    // is 2 and 0xC0 is 3; the destination in bits 3-4, so 0x10 is 2 and 0x18 is 3; the source in
    // bits 5-7, so 0xC0 is 6 and 0xE0 is 7.
    const Case cases[] = {
        {"engine 26", kEngineByte, 26, engine},
        {"engine 255", kEngineByte, 255, engine},
        {"pitch interval 126", kPitchByte, 126, pitch},
        {"pitch interval 255", kPitchByte, 255, pitch},
        {"routing 7", kRoutingByte, 0x07, routing},
        {"routing 15", kRoutingByte, 0x0F, routing},
        {"intensity assignment 15", kAssignByte, 0x0F, intensity},
        {"rate assignment 2", kAssignByte, 0x80, rate},
        {"rate assignment 3", kAssignByte, 0xC0, rate},
        {"destination 2", kExternalByte, 0x10, dest},
        {"destination 3", kExternalByte, 0x18, dest},
        {"source 6", kExternalByte, 0xC0, source},
        {"source 7", kExternalByte, 0xE0, source},
        {"tap division 15", kDivisionByte, 15, division},
        {"tap division 200", kDivisionByte, 200, division},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxChoice* choice = c.choice(*editor);
        ASSERT_NE(choice, nullptr);
        // A block the choice shows first, so a stale selection would stay.
        ASSERT_TRUE(readFromPedal(with({{c.byte, 0}})));
        ASSERT_EQ(choice->GetSelection(), 0);

        // The knob byte is changed along with the bad value. If the refresh gave up at the choice
        // it cannot show, the knob would not reach 77.
        const Bytes block = with({{c.byte, c.value}, {kTimeKnobByte, 77}});
        ASSERT_TRUE(readFromPedal(block));
        EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
        EXPECT_EQ(blockOf(*editor), block);
        EXPECT_EQ(editor->m_timeKnob->GetValue(), 77) << "the rest of the refresh did not run";
    }
}

// ---- External control ----

TEST_F(VelmoraRefresh, TheRangeMinimumAndMappingKnobsShowTheirBytes) {
    struct Case {
        const char* what;
        Bytes range;  // bytes 49-52
        double shownRange;
        double shownMinimum;
    };
    // Both values are two bytes, least significant first: FF 03 is 0x03FF = 1023 and 9A 01 is
    // 0x019A = 410. The row 00 02 has an empty low byte, so a control that read only one byte
    // would show 0 and not 512.
    const Case cases[] = {
        {"FF 03 00 00", {0xFF, 0x03, 0x00, 0x00}, 1023, 0},
        {"C8 00 9A 01", {0xC8, 0x00, 0x9A, 0x01}, 200, 410},
        {"00 02 05 00", {0x00, 0x02, 0x05, 0x00}, 512, 5},
    };
    openOnPedal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block = base;
        std::copy(c.range.begin(), c.range.end(), block.begin() + static_cast<std::ptrdiff_t>(kRangeByte));
        ASSERT_TRUE(readFromPedal(block));
        EXPECT_EQ(editor->m_controlRange->GetValue(), c.shownRange);
        EXPECT_EQ(editor->m_controlMin->GetValue(), c.shownMinimum);
        EXPECT_EQ(editor->m_controlRange->GetDigits(), 0u);
    }
    // The blocks above changed only bytes 49 to 52, so the mapping knobs must still show the bytes
    // of `base`.
    for (std::size_t row = 0; row < orvel::velmora::kMappingRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(editor->m_mappingMin[row]->GetValue(), base[kMappingMinByte + row]);
        EXPECT_EQ(editor->m_mappingMax[row]->GetValue(), base[kMappingMaxByte + row]);
    }
    EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::velmora::velmoraBindings()).empty());
}

// A mapping row is outlined exactly while its minimum and maximum differ;
// alternating rows, then the other way round, so every row changes state.
TEST_F(VelmoraRefresh, AMappingRowIsOutlinedWhileItsMinimumAndMaximumDiffer) {
    openOnPedal();
    for (const bool evenRowsDiffer : {true, false, true}) {
        SCOPED_TRACE(evenRowsDiffer ? "even rows differ" : "odd rows differ");
        Bytes block = base;
        for (std::size_t row = 0; row < orvel::velmora::kMappingRows; ++row) {
            const bool differ = (row % 2 == 0) == evenRowsDiffer;
            block[kMappingMinByte + row] = static_cast<std::uint8_t>(40 + row);
            // A differing row is only one step apart, the smallest difference there is. With even
            // rows differing, row 2 gets 42 and 43 and is outlined, while row 3 gets 43 and 43 and
            // is not. The values also vary by row, so a label that looked at a neighbouring row
            // would be caught.
            block[kMappingMaxByte + row] = static_cast<std::uint8_t>(differ ? 41 + row : 40 + row);
        }
        ASSERT_TRUE(readFromPedal(block));
        for (std::size_t row = 0; row < orvel::velmora::kMappingRows; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(outlined(*editor->m_mappingLabels[row]), (row % 2 == 0) == evenRowsDiffer);
        }
    }
}

TEST_F(VelmoraRefresh, TheFilterLabelsFollowTheirKnobs) {
    openOnPedal();
    struct Case {
        std::uint8_t value;
        const char* input;
        const char* lowPass;
        const char* highPass;
        const char* sampleRate;
    };
    // All four bytes get the same value in a pass, so it is the differing texts that tell the
    // labels apart. Zero reads OFF on each of them. From 1 to 255 the high-pass frequency rises
    // while the other three fall.
    const Case cases[] = {
        {0, "OFF", "OFF", "OFF", "OFF"},
        {1, "20219 Hz", "15952 Hz", "83 Hz", "47276 Hz"},
        {255, "1528 Hz", "790 Hz", "1512 Hz", "0 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.value});
        ASSERT_TRUE(readFromPedal(with({{32, c.value}, {16, c.value}, {15, c.value}, {17, c.value}})));
        EXPECT_EQ(editor->m_filterLabels[0]->GetLabel(), c.input);
        EXPECT_EQ(editor->m_filterLabels[1]->GetLabel(), c.lowPass);
        EXPECT_EQ(editor->m_filterLabels[2]->GetLabel(), c.highPass);
        EXPECT_EQ(editor->m_filterLabels[3]->GetLabel(), c.sampleRate);
    }
}

// ---- A control the user is operating ----

// A choice or spin control with the keyboard focus keeps what the user put
// there; the block takes the pedal's value; once the user has left it, the
// next refresh shows the block again.
TEST_F(VelmoraRefresh, AControlWithTheFocusKeepsWhatTheUserPutThere) {
    // One control per case: `userSets` changes it as the user would, and the two `shows` functions
    // tell whose value it holds. The user's value and the pedal's must differ, or neither check
    // would mean anything.
    struct Case {
        const char* what;
        std::function<wxWindow*(TY260_Velmora_Editor&)> control;
        std::function<void(TY260_Velmora_Editor&)> userSets;
        std::function<bool(TY260_Velmora_Editor&)> showsUsers;
        std::size_t byte;
        std::uint8_t pedalValue;
        std::function<bool(TY260_Velmora_Editor&)> showsPedals;
    };
    // The pedal bytes give the selections expected after the focus has gone: 0x20 has source 1 in
    // bits 5-7, and tap 2 time 159 matches ratio preset 6. SetSelection sends no event, so the
    // user's choice lives in the control alone and does not reach the block.
    const Case cases[] = {
        {"routing", [](auto& e) { return e.m_routing; }, [](auto& e) { e.m_routing->SetSelection(5); },
         [](auto& e) { return e.m_routing->GetSelection() == 5; }, kRoutingByte, 0x02,
         [](auto& e) { return e.m_routing->GetSelection() == 2; }},
        {"engine", [](auto& e) { return e.m_engine; }, [](auto& e) { e.m_engine->SetSelection(4); },
         [](auto& e) { return e.m_engine->GetSelection() == 4; }, kEngineByte, 9,
         [](auto& e) { return e.m_engine->GetSelection() == 9; }},
        {"tap 2 ratio preset", [](auto& e) { return e.m_tap2Ratio; }, [](auto& e) { e.m_tap2Ratio->SetSelection(1); },
         [](auto& e) { return e.m_tap2Ratio->GetSelection() == 1; }, kTap2TimeByte, 159,
         [](auto& e) { return e.m_tap2Ratio->GetSelection() == 6; }},
        {"control source", [](auto& e) { return e.m_controlSource; },
         [](auto& e) { e.m_controlSource->SetSelection(4); },
         [](auto& e) { return e.m_controlSource->GetSelection() == 4; }, kExternalByte, 0x20,
         [](auto& e) { return e.m_controlSource->GetSelection() == 1; }},
        {"control range", [](auto& e) { return e.m_controlRange; }, [](auto& e) { e.m_controlRange->SetValue(333); },
         [](auto& e) { return e.m_controlRange->GetValue() == 333; }, kRangeByte, 0x10,
         [](auto& e) { return e.m_controlRange->GetValue() == 0x310; }},
    };
    openOnPedal();
    wxWindow* elsewhere = editor->m_tapButton;
    ASSERT_NE(elsewhere, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts every control back to `base`, so that values left by the previous case cannot
        // satisfy this one.
        ASSERT_TRUE(readFromPedal(base));
        wxWindow* control = c.control(*editor);
        ASSERT_NE(control, nullptr);
        c.userSets(*editor);
        if (!focus(*control)) {
            // Without a focus there is nothing to test, so the test is skipped and not failed.
            // This leaves the whole test, including the cases still to come.
            GTEST_SKIP() << "the display gives no window the keyboard focus";
        }
        // Knob 222 is the proof that a refresh took place. Without it, a control still showing the
        // user's value could simply mean that nothing was refreshed.
        Bytes block = with({{c.byte, c.pedalValue}, {kTimeKnobByte, 222}});
        if (c.byte == kRangeByte) {
            // The range needs its high byte too: 0x10 and 0x03 make 0x0310, or 784, which differs
            // from the user's 333.
            block[kRangeByte + 1] = 0x03;
        }
        ASSERT_TRUE(readFromPedal(block));
        EXPECT_TRUE(c.showsUsers(*editor));
        EXPECT_EQ(editor->m_timeKnob->GetValue(), 222) << "the refresh did not run";

        ASSERT_TRUE(focus(*elsewhere));
        const int before = refreshes;
        // Only a refresh is queued, with no new read, so the pedal's value can come from nowhere
        // but the block the editor already holds.
        editor->PostRefreshControls();
        ASSERT_TRUE(waitForToolkit([&] { return refreshes > before; }));
        EXPECT_TRUE(c.showsPedals(*editor));
        EXPECT_EQ(blockOf(*editor), block);
    }
}

}  // namespace
