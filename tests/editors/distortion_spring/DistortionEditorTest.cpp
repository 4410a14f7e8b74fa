// The distortion editor against an emulated model-244 pedal, the hub with
// the pedal behind it, and offline: what each control stores and sends, the
// channel link, the copy buttons, the external-control block and its
// source's defaults, the assign labels by model and the editor's making.
//
// Sends leave through the editor's sender thread; the tests wait for it
// (WaitForSends) and for queued events (flushing until they arrived), never
// on time.

#include "PedalBed.h"

#include "../kit/KitTestBed.h"
#include "base/ByteFields.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/distortion_spring/DistortionSpringEditors.h"
#include "editors/distortion_spring/TY24X_Distortion_Editor.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/kit/TraceLines.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DistortionEditor = TY24X_Distortion_Editor;
using orvel::DistortionControls;
using orvel::sim::Report;
using orvel::sim::TY24XEmulator;
using orvel::test::blockOf;
using orvel::test::choiceTo;
using orvel::test::choose;
using orvel::test::distortionBlockWith;
using orvel::test::IdentifiedPedal;
using orvel::test::kDistortionBlockSize;
using orvel::test::kDistortionChannel;
using orvel::test::kDistortionPort;
using orvel::test::kDistortionPortCode;
using orvel::test::knobTo;
using orvel::test::press;
using orvel::test::report;
using orvel::test::requestsOf;
using orvel::test::slide;
using orvel::test::spinTo;
using orvel::test::toggleTo;
using orvel::test::turn;
using Bed = orvel::sim::EmulatedDevice<TY24X_USB, TY24XEmulator>;

using DistortionAction = std::function<void(DistortionEditor&)>;

// The slider is named by a pointer to member, so a table row can be built before any editor
// exists; the real control is looked up in the editor handed in when the action runs. The lambda
// copies its captures because the rows outlive this call.
DistortionAction sliderTo(wxtySlider* DistortionControls::*slider, int position) {
    return [=](DistortionEditor& e) { slide(*(e.Controls().*slider), position); };
}

// One bound control: what the user does, the byte it changes from `before`
// to `after`, and the parameter id and value sent. Behind the hub the scene
// slot takes `after` at the same position (a packed byte whole).
struct BoundDistortionRow {
    const char* what;
    DistortionAction act;
    // Offset into the parameter block. It must not be taken for the parameter id: the two agree in
    // the rows up to byte 25, while the rows for bytes 27 to 37 send an id one lower, and bytes
    // 26, 38 and 39 have ids of their own.
    int byte;
    // For a packed byte this sets bits outside the field under test, so a control that overwrote
    // its neighbours would end on a different `after`.
    std::uint8_t before;
    std::uint8_t after;
    int paramId;
    // Equals `after` where the byte goes whole, but is the bare field value for bytes 26 and 39.
    // Routing option 8 stores 8 << 4 over 0x0F, giving 0x8F, and sends just 8.
    int sent;
};

// The direct, hub and offline tests all walk these rows, so a new row has to hold for the three of
// them.
const std::vector<BoundDistortionRow>& boundDistortionRows() {
    using C = DistortionControls;
    // Built once, on the first call, which keeps the returned reference valid for every later
    // caller. `after` is the field value shifted into place over the kept bits: slope choice 2 in
    // bits 1-2 adds 0x04, so 0xF9 becomes 0xFD; rolloff 31 in bits 3-7 adds 0xF8, so 0x07 becomes
    // 0xFF; gate mode 3 adds 0x0C, so 0x10 becomes 0x1C.
    static const std::vector<BoundDistortionRow> rows{
        {"left engine, last item", choiceTo(&C::left_engine, 49), 4, 0, 49, 4, 49},
        {"left drive", knobTo(&C::left_drive, 200), 2, 0, 200, 2, 200},
        {"left output", knobTo(&C::left_output, 201), 3, 0, 201, 3, 201},
        {"left voice", knobTo(&C::left_voice, 202), 0, 0, 202, 0, 202},
        {"left voice frequency", knobTo(&C::left_voice_frequency, 203), 1, 0, 203, 1, 203},
        {"left drive balance", knobTo(&C::left_drive_balance, 204), 7, 0, 204, 7, 204},
        {"left drive maximum", knobTo(&C::left_drive_maximum, 205), 8, 0, 205, 8, 205},
        {"left clean mix", knobTo(&C::left_clean_mix, 206), 5, 0, 206, 5, 206},
        {"left bass level", knobTo(&C::left_bass_level, 207), 10, 0, 207, 10, 207},
        {"left mid A level", knobTo(&C::left_mid_a_level, 208), 11, 0, 208, 11, 208},
        {"left mid B level", knobTo(&C::left_mid_b_level, 209), 12, 0, 209, 12, 209},
        {"left treble level", knobTo(&C::left_treble_level, 210), 9, 0, 210, 9, 210},
        {"right engine", choiceTo(&C::right_engine, 26), 17, 0, 26, 17, 26},
        {"right drive", knobTo(&C::right_drive, 100), 15, 0, 100, 15, 100},
        {"right output", knobTo(&C::right_output, 101), 16, 0, 101, 16, 101},
        {"right voice", knobTo(&C::right_voice, 102), 13, 0, 102, 13, 102},
        {"right voice frequency", knobTo(&C::right_voice_frequency, 103), 14, 0, 103, 14, 103},
        {"right drive balance", knobTo(&C::right_drive_balance, 104), 20, 0, 104, 20, 104},
        {"right drive maximum", knobTo(&C::right_drive_maximum, 105), 21, 0, 105, 21, 105},
        {"right clean mix, the knob's top", knobTo(&C::right_clean_mix, 255), 18, 0, 255, 18, 255},
        {"right bass level", knobTo(&C::right_bass_level, 107), 23, 0, 107, 23, 107},
        {"right mid A level", knobTo(&C::right_mid_a_level, 108), 24, 0, 108, 24, 108},
        {"right mid B level", knobTo(&C::right_mid_b_level, 109), 25, 0, 109, 25, 109},
        {"right treble level", knobTo(&C::right_treble_level, 110), 22, 0, 110, 22, 110},
        {"bass shelf frequency", knobTo(&C::bass_shelf_frequency, 30), 31, 0, 30, 30, 30},
        {"mid A frequency", knobTo(&C::mid_a_frequency, 31), 33, 0, 31, 32, 31},
        {"mid A Q", knobTo(&C::mid_a_q, 32), 34, 0, 32, 33, 32},
        {"mid B frequency", knobTo(&C::mid_b_frequency, 33), 35, 0, 33, 34, 33},
        {"mid B Q", knobTo(&C::mid_b_q, 34), 36, 0, 34, 35, 34},
        {"treble shelf frequency", knobTo(&C::treble_shelf_frequency, 35), 29, 0, 35, 28, 35},
        // Byte 32 goes whole as parameter 31; each field keeps the others.
        {"bass filter type, bit 0", choiceTo(&C::bass_cut_filter_type, 1), 32, 0xF6, 0xF7, 31, 0xF7},
        {"bass shelf slope, bits 1-2", choiceTo(&C::bass_shelf_slope, 2), 32, 0xF9, 0xFD, 31, 0xFD},
        {"bass rolloff 31 sets bits 3-7", sliderTo(&C::bass_boost_rolloff, 31), 32, 0x07, 0xFF, 31, 0xFF},
        // Byte 30 goes whole as parameter 29.
        {"treble filter type, bit 0", choiceTo(&C::treble_cut_filter_type, 1), 30, 0xA4, 0xA5, 29, 0xA5},
        {"treble shelf slope, bits 1-2", choiceTo(&C::treble_shelf_slope, 1), 30, 0xE1, 0xE3, 29, 0xE3},
        {"treble rolloff 2 is 10b in bits 3-4", sliderTo(&C::treble_boost_rolloff, 2), 30, 0x07, 0x17, 29, 0x17},
        {"treble boost maximum, bits 5-7", choiceTo(&C::treble_boost_maximum, 6), 30, 0x1F, 0xDF, 29, 0xDF},
        {"input low cut at its stop", knobTo(&C::low_cut_filter, 28), 37, 0, 28, 36, 28},
        {"clean high cut", knobTo(&C::clean_high_cut, 211), 28, 0, 211, 27, 211},
        // Byte 26: each field sends its own value; the slot takes the byte.
        {"noise gate on, bits 4-7", toggleTo(&C::noise_gate, true), 26, 0x0F, 0x1F, 39, 1},
        {"noise gate off", toggleTo(&C::noise_gate, false), 26, 0x1F, 0x0F, 39, 0},
        {"filter gate mode 3 with the gate on", choiceTo(&C::filter_gate_mode, 3), 26, 0x10, 0x1C, 38, 3},
        {"gate threshold", knobTo(&C::noise_gate_threshold, 212), 27, 0, 212, 26, 212},
        // Byte 39: the same.
        {"routing option, bits 4-7", choiceTo(&C::io_routing_option, 8), 39, 0x0F, 0x8F, 37, 8},
        {"switch type momentary, bit 0", choiceTo(&C::external_switch_mode, 0), 39, 0xFF, 0xFE, 41, 0},
        {"switch function, bits 1-3", choiceTo(&C::external_switch_control_option, 4), 39, 0x01, 0x09, 42, 4},
        // Byte 38 goes whole as parameter 40.
        {"bass/clean knob assign, bits 0-3", choiceTo(&C::bass_clean_knob_assign, 12), 38, 0x50, 0x5C, 40, 0x5C},
        {"treble knob assign, bits 4-7", choiceTo(&C::treble_knob_assign, 12), 38, 0x05, 0xC5, 40, 0xC5},
    };
    return rows;
}

using DistortionFixture = orvel::test::EditorFrameFixture<DistortionEditor>;

// A block with `byte` at `value` and the rest zero.
std::vector<std::uint8_t> blockWithByte(int byte, std::uint8_t value) { return distortionBlockWith({{byte, value}}); }

// ---- Directly connected ----

class DistortionDirect : public DistortionFixture {
protected:
    // The link is checked here so that an editor that never attached to the pedal shows up at
    // once, not later as a missing report in some row.
    DistortionEditor* openDirect() {
        open(&bed.device());
        EXPECT_NE(editor->GetLink(), nullptr);
        return editor;
    }

    // Puts the block on the pedal and in the editor, then forgets the reports.
    void start(const std::vector<std::uint8_t>& block) {
        // The order matters: the block's own sends have to be through before the record is
        // cleared, or they would be counted as reports of the control under test. The edited flag
        // is dropped as well, so a later true comes from the action alone.
        editor->WriteBlock(block);
        editor->WaitForSends();
        editor->SetPresetEdited(false);
        bed.transport().clearRecord();
    }

    // Has to stay ahead of `bed`, which refers into it: members are initialised in the order they
    // are declared.
    IdentifiedPedal pedal{244};
    Bed& bed = pedal.bed;
};

// The rows share one editor, and `start` resets block, flag and record before each of them, so no
// row depends on the one before it.
TEST_F(DistortionDirect, EachControlStoresItsBitsAndSendsOneParameterReport) {
    openDirect();
    std::vector<int> paramIdsSent;
    for (const BoundDistortionRow& row : boundDistortionRows()) {
        SCOPED_TRACE(row.what);
        start(blockWithByte(row.byte, row.before));
        row.act(*editor);
        editor->WaitForSends();

        const auto block = blockOf(*editor);
        EXPECT_EQ(block[static_cast<std::size_t>(row.byte)], row.after);
        // Every byte but the row's own started at zero, so counting zeros is enough to find a
        // stray write. With a nonzero `after`, 52 of the 53 bytes must still be zero.
        EXPECT_EQ(std::count(block.begin(), block.end(), 0),
                  static_cast<std::ptrdiff_t>(kDistortionBlockSize) - (row.after != 0 ? 1 : 0))
            << "no other byte changed";
        const auto sent = bed.sent();
        // Ids are gathered over all rows, because the checks after the loop are about the whole
        // run and not about one control.
        for (const Report& each : requestsOf(sent, 0x70)) {
            paramIdsSent.push_back(each[1]);
        }
        // Must be an ASSERT, since the next check indexes `sent[0]`. A failure here leaves the
        // whole test, so the remaining rows do not run.
        ASSERT_EQ(sent.size(), 1u);
        // On the direct connection the value goes high byte first: left drive at 200 is 0x70,
        // 0x02, 0x00, 0xC8. The pass-through behind the hub has the opposite order. The expected
        // report is made as long as the one received, so the two can be compared whole.
        EXPECT_EQ(sent[0], report({0x70, static_cast<std::uint8_t>(row.paramId),
                                   static_cast<std::uint8_t>(row.sent >> 8), static_cast<std::uint8_t>(row.sent)},
                                  sent[0].size()));
        EXPECT_TRUE(editor->IsPresetEdited());
    }
    // Bytes 6 and 19 are nobody's control: their ids never go out.
    EXPECT_EQ(std::count(paramIdsSent.begin(), paramIdsSent.end(), 6), 0);
    EXPECT_EQ(std::count(paramIdsSent.begin(), paramIdsSent.end(), 19), 0);
    EXPECT_EQ(paramIdsSent.size(), boundDistortionRows().size());
}

// The channels lie 13 bytes apart, so the left drive at byte 2 has its partner at byte 15, and the
// repeat goes out as parameter 0x0F after the left one. The link works in one direction: turning
// the right drive to 90 must leave the left at 200.
TEST_F(DistortionDirect, LinkedLeftDriveRepeatsOnTheRightAndTheRightStaysOnItsOwn) {
    openDirect();
    start(std::vector<std::uint8_t>(kDistortionBlockSize, 0));
    const DistortionControls& c = editor->Controls();
    press(*c.link_channels, true);
    turn(*c.left_drive, 200);
    editor->WaitForSends();

    auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], report({0x70, 0x02, 0x00, 0xC8}, sent[0].size()));
    EXPECT_EQ(sent[1], report({0x70, 0x0F, 0x00, 0xC8}, sent[1].size()));
    EXPECT_EQ(c.right_drive->GetValue(), 200);
    EXPECT_EQ(blockOf(*editor)[2], 200);
    EXPECT_EQ(blockOf(*editor)[15], 200);

    // Without this the two linked reports would still be in the record and the count below could
    // not show that the right knob sends once.
    bed.transport().clearRecord();
    turn(*c.right_drive, 90);
    editor->WaitForSends();
    sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], report({0x70, 0x0F, 0x00, 90}, sent[0].size()));
    EXPECT_EQ(c.left_drive->GetValue(), 200);
    EXPECT_EQ(blockOf(*editor)[2], 200);
}

TEST_F(DistortionDirect, SwitchingTheLinkOnSendsNothingAndLeavesTheChannelsApart) {
    openDirect();
    // Left drive 10 against right drive 0 gives the link a difference it could level out; with
    // equal channels an unwanted copy would go unnoticed.
    start(blockWithByte(2, 10));
    press(*editor->Controls().link_channels, true);
    editor->WaitForSends();
    EXPECT_TRUE(bed.sent().empty());
    EXPECT_EQ(blockOf(*editor), blockWithByte(2, 10));
}

// The external-control settings go as bytes 40-52 in one edit-buffer write.
TEST_F(DistortionDirect, ExternalControlChangesSendTheThirteenBytesAsOneWrite) {
    using C = DistortionControls;
    struct Case {
        const char* what;
        DistortionAction act;
        int byte;
        std::uint8_t before;
        std::uint8_t after;
    };
    // The range and minimum spin controls fill two bytes each, low byte first. 515 is 0x0203, so
    // byte 49 takes 0x03 and byte 50 takes 0x02; 770 is 0x0302, so its high byte 0x03 lands in
    // byte 52. For the destination, choice 1 in bits 3-4 adds 0x08 and turns 0xE7 into 0xEF.
    const std::vector<Case> cases{
        {"enable, bit 0", toggleTo(&C::ext_control_enable, true), 40, 0xE6, 0xE7},
        {"destination, bits 3-4", choiceTo(&C::ext_control_dest, 1), 40, 0xE7, 0xEF},
        {"minimum of drive", knobTo(&C::extmin_0, 11), 41, 0, 11},
        {"maximum of treble", knobTo(&C::extmax_3, 250), 48, 0, 250},
        {"range, low byte", [](DistortionEditor& e) { spinTo(*e.Controls().control_range, 515); }, 49, 0, 0x03},
        {"minimum, high byte", [](DistortionEditor& e) { spinTo(*e.Controls().control_min, 770); }, 52, 0, 0x03},
    };
    openDirect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(blockWithByte(c.byte, c.before));
        c.act(*editor);
        editor->WaitForSends();
        const auto block = blockOf(*editor);
        EXPECT_EQ(block[static_cast<std::size_t>(c.byte)], c.after);
        const auto sent = bed.sent();
        ASSERT_EQ(sent.size(), 1u);
        // 0x28 is the first offset, 40, and 0x0D the number of bytes, 13. The data is taken from
        // the editor's block after the change, so the write has to carry the new value together
        // with its twelve neighbours.
        std::vector<std::uint8_t> head{0x76, 0x02, 0x28, 0x0D};
        head.insert(head.end(), block.begin() + 40, block.end());
        EXPECT_EQ(sent[0], report(head, sent[0].size()));
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

TEST_F(DistortionDirect, SourceChangeSetsItsDefaultsAndSendsThemInOneWrite) {
    struct Case {
        int source;
        // Two little-endian pairs: 0xC8, 0x00 is 200 and 0x9A, 0x01 is 0x019A, or 410. 0xFF, 0x03
        // is 1023.
        std::vector<std::uint8_t> rangeAndMinimum;  // bytes 49-52
        double range;
        double minimum;
    };
    // The last case picks source 0, which the starting block already holds, and still expects 200
    // and 410 to replace the zeros in bytes 49-52.
    const std::vector<Case> cases{
        {1, {0xC8, 0x00, 0x9A, 0x01}, 200, 410},
        {2, {0xFF, 0x03, 0x00, 0x00}, 1023, 0},
        {0, {0xC8, 0x00, 0x9A, 0x01}, 200, 410},
    };
    openDirect();
    const DistortionControls& c = editor->Controls();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.source);
        // Only the enable bit is set. It has to survive the source going into the bits from 5 up:
        // source 2 gives 0x01 | 0x40, or 0x41.
        start(blockWithByte(40, 0x01));
        choose(*c.ext_control_source, each.source);
        editor->WaitForSends();
        const auto block = blockOf(*editor);
        EXPECT_EQ(block[40], 0x01 | (each.source << 5));
        EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 49, block.end()), each.rangeAndMinimum);
        EXPECT_EQ(c.control_range->GetValue(), each.range);
        EXPECT_EQ(c.control_min->GetValue(), each.minimum);
        const auto sent = bed.sent();
        // One report covers the source and both defaults. Filling in the range and the minimum
        // must not set off sends of their own.
        ASSERT_EQ(sent.size(), 1u);
        std::vector<std::uint8_t> head{0x76, 0x02, 0x28, 0x0D};
        head.insert(head.end(), block.begin() + 40, block.end());
        EXPECT_EQ(sent[0], report(head, sent[0].size()));
    }
}

// Typed with real key presses and confirmed with Enter: a number beyond the
// range is held at the top and goes once (the toolkit's own commit of the
// text must not double it); a text that is no number puts the shown value
// back and sends nothing.
TEST_F(DistortionDirect, TypedRangeIsClampedAndSentOnceNoNumberIsUndone) {
    openDirect();
    start(std::vector<std::uint8_t>(kDistortionBlockSize, 0));
    // The simulator produces real keyboard input, which goes to whichever window has the focus, so
    // the frame has to be in front first.
    frame->Raise();
    wxSpinCtrlDouble& range = *editor->Controls().control_range;
    std::vector<int> keysReleased;
    // Notes each key released in the field, which is how the test learns that Enter has arrived.
    // Skip passes the event on, so the control still handles the key as usual.
    range.Bind(wxEVT_KEY_UP, [&](wxKeyEvent& event) {
        keysReleased.push_back(event.GetKeyCode());
        event.Skip();
    });
    wxUIActionSimulator input;
    const auto waitFor = &orvel::test::waitForToolkit;
    // An ASSERT inside this lambda returns from the lambda only; the test body carries on after a
    // failed wait, with the failure recorded.
    auto typeAndEnter = [&](const wxString& text) {
        range.SetFocus();
        ASSERT_TRUE(waitFor([&] { return range.HasFocus(); })) << "the range did not get the focus";
        // The pair -1, -1 selects the whole text, so a single Backspace empties the field whatever
        // it held before.
        range.SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(waitFor([&] { return range.GetTextValue().empty(); }));
        input.Text(text.utf8_str());
        ASSERT_TRUE(waitFor([&] { return range.GetTextValue() == text; })) << range.GetTextValue();
        // Drops the releases noted while the text was typed, so that they do not end the wait for
        // Enter.
        keysReleased.clear();
        input.Char(WXK_RETURN);
        ASSERT_TRUE(waitFor([&] { return !keysReleased.empty(); })) << "the Enter key did not arrive";
        // Committing the text can queue further events. They are run before waiting for the
        // sender, so a second send would already be in the record when the reports are counted.
        orvel::test::flushToolkitEvents();
        editor->WaitForSends();
    };

    // 2000 is held at 1023, which is 0x03FF: byte 49 takes 0xFF and byte 50 takes 0x03.
    typeAndEnter("2000");
    EXPECT_EQ(range.GetValue(), 1023);
    const auto block = blockOf(*editor);
    EXPECT_EQ(block[49], 0xFF);
    EXPECT_EQ(block[50], 0x03);
    const auto sent = bed.sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x76);

    bed.transport().clearRecord();
    // Relies on the step before: the value to be put back is the 1023 that the clamping left, and
    // the cleared record shows that undoing the text sends nothing.
    typeAndEnter("-");
    EXPECT_EQ(range.GetValue(), 1023);
    EXPECT_EQ(range.GetTextValue(), "1023");
    EXPECT_TRUE(bed.sent().empty());
}

// Unlike a linked change, which sends one parameter at a time, a copy sends the block itself, so
// bytes that have no parameter report of their own reach the pedal too.
TEST_F(DistortionDirect, CopyButtonsWriteTheWholeBlockWithTheUneditedByte) {
    struct Case {
        const char* what;
        wxWindowID button;
        int from;
        int to;
    };
    const std::vector<Case> cases{
        {"Copy 1->2", DistortionEditor::kCopy1To2, 0, 13},
        {"Copy 2->1", DistortionEditor::kCopy2To1, 13, 0},
    };
    openDirect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> block(kDistortionBlockSize);
        // Gives every byte a value of its own, 1 to 53, so a copy from the wrong offset or of the
        // wrong length cannot match by chance. After Copy 1->2, bytes 13 to 25 hold 1 to 13, and
        // byte 19 holds the 7 from byte 6.
        for (std::size_t i = 0; i < block.size(); ++i) {
            block[i] = static_cast<std::uint8_t>(i + 1);
        }
        start(block);
        // The event is handed to the editor directly and handled before the call returns, so there
        // is no toolkit event to wait for, only the sender.
        wxCommandEvent click(wxEVT_BUTTON, c.button);
        editor->ProcessWindowEvent(click);
        editor->WaitForSends();

        std::vector<std::uint8_t> expected = block;
        std::copy_n(block.begin() + c.from, 13, expected.begin() + c.to);
        EXPECT_EQ(blockOf(*editor), expected);
        // Bytes 6 and 19 are nobody's control; they go with their channel.
        EXPECT_EQ(expected[static_cast<std::size_t>(c.to + 6)], block[static_cast<std::size_t>(c.from + 6)]);
        const auto sent = bed.sent();
        // The 53 bytes go as two writes of 32 and 21; index 3 of each report is its byte count.
        // The comparison with the pedal's edit buffer then shows that both parts landed at the
        // right offsets.
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0][0], 0x76);
        EXPECT_EQ(sent[0][3], 32);
        EXPECT_EQ(sent[1][0], 0x76);
        EXPECT_EQ(sent[1][3], 21);
        EXPECT_EQ(bed.emulator().editBuffer(), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
        const DistortionControls& controls = editor->Controls();
        // Looks at the channel that was written: after Copy 1->2 the right drive shows 3, from
        // byte 2; after Copy 2->1 the left drive shows 16, from byte 15.
        wxtyColorKnob* copiedDrive = c.to == 13 ? controls.right_drive : controls.left_drive;
        EXPECT_EQ(copiedDrive->GetValue(), expected[static_cast<std::size_t>(c.to + 2)]);
        // A copy must not leave polling paused once its writes are out.
        EXPECT_FALSE(editor->IsPollingPaused());
    }
}

// ---- Behind the hub ----

class DistortionHub : public DistortionFixture {
protected:
    // Bound and linked as the main window does: the scene's slot shown, the
    // pedal read through its port. Edits before that read are refused.
    DistortionEditor* openOnHub() {
        open(&hub.hub(), [&](DistortionEditor& e) { scene.bind(e); });
        orvel::test::linkAsTheWindowDoes(*editor);
        return editor;
    }
    // Slot 0 is the one these tests edit, and the pointer is used unchecked, so the scene must
    // have a pedal there.
    HUB_PEDAL_DATA& slot() { return *document.slot(0); }
    // Returns a copy, so bytes taken before an action can be compared with the slot after it.
    std::vector<std::uint8_t> slotBytes() {
        const auto bytes = slot().parameters();
        return {bytes.begin(), bytes.end()};
    }
    // Here the block enters through the scene slot and the editor is told to show it, the reverse
    // of the direct fixture. The modified and edited flags are cleared after that, so what the
    // tests read from them comes from the action.
    void start(const std::vector<std::uint8_t>& block) {
        slot().setParameters(block);
        editor->ShowHubSceneSettings();
        document.setModified(false);
        editor->SetPresetEdited(false);
        hub.transport().clearRecord();
    }

    // Declared before the two references below, which are bound to its members.
    orvel::test::HubScene scene{244, kDistortionPort, kDistortionChannel, kDistortionBlockSize};
    orvel::sim::EmulatedHub& hub = scene.hub;
    HubSceneDocument& document = scene.document;
};

TEST_F(DistortionHub, EachControlPassesThroughThenWritesItsByteIntoTheSlot) {
    openOnHub();
    ASSERT_TRUE(editor->IsHubBound());
    for (const BoundDistortionRow& row : boundDistortionRows()) {
        SCOPED_TRACE(row.what);
        start(blockWithByte(row.byte, row.before));
        // Begun after `start`, so the captured text holds only what the action itself traces.
        orvel::trace_lines::Capture trace;
        row.act(*editor);
        editor->WaitForSends();

        const auto through = requestsOf(hub.sent(), 0x71);
        ASSERT_EQ(through.size(), 1u);
        // The pass-through carries four value bytes, low byte first, so 255 goes as 0xFF, 0, 0, 0.
        // The direct report has two, high byte first.
        const auto value = static_cast<std::uint32_t>(row.sent);
        EXPECT_EQ(through[0],
                  report({0x71, kDistortionPortCode, kDistortionChannel, static_cast<std::uint8_t>(row.paramId),
                          static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), 0, 0},
                         through[0].size()));
        EXPECT_EQ(hub.sent().size(), 1u) << "nothing but the pass-through";
        // Only the changed byte: the slot's other bytes are not the editor's block.
        EXPECT_EQ(slotBytes(), blockWithByte(row.byte, row.after));
        // The line gives the parameter id and then the block offset, so the bass filter type
        // traces "write 31 32". Comparing the whole text also rules out a second write.
        EXPECT_EQ(trace.text(), "write " + std::to_string(row.paramId) + " " + std::to_string(row.byte) + "\n");
        EXPECT_TRUE(document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// The slot takes one byte per change: bytes that differ between the slot
// and the editor's block elsewhere stay the slot's.
TEST_F(DistortionHub, SlotKeepsItsOtherBytes) {
    openOnHub();
    start(blockWithByte(5, 0));
    // Changed behind the editor's back: its own block still has 0 at byte 15. Were the whole block
    // written to the slot, this 0x77 would be lost.
    slot().params[15] = 0x77;
    turn(*editor->Controls().left_drive, 3);
    editor->WaitForSends();
    EXPECT_EQ(slot().params[2], 3);
    EXPECT_EQ(slot().params[15], 0x77);
}

TEST_F(DistortionHub, LinkedEngineSendsBothChannelsAndTellsTheHubTwice) {
    openOnHub();
    start(std::vector<std::uint8_t>(kDistortionBlockSize, 0));
    int hubPedalEvents = 0;
    frame->Bind(wxEVT_EDITOR_HUB_PEDAL_CHANGED, [&](wxCommandEvent&) { ++hubPedalEvents; });
    // Opening and loading may have queued such events already. They are run off and the count set
    // back to zero, so that only the linked change is counted.
    orvel::test::flushToolkitEvents();
    hubPedalEvents = 0;

    const DistortionControls& c = editor->Controls();
    press(*c.link_channels, true);
    choose(*c.left_engine, 12);
    editor->WaitForSends();
    // Waits for at least two events; the exact count is checked at the end, after another flush,
    // so that a third one still in the queue would be caught.
    EXPECT_TRUE(orvel::test::waitForToolkit([&] { return hubPedalEvents >= 2; }));

    const auto through = requestsOf(hub.sent(), 0x71);
    ASSERT_EQ(through.size(), 2u);
    // Index 3 is the parameter id, after the port and channel bytes. Left engine 4 goes first and
    // right engine 17 follows, again 13 apart.
    EXPECT_EQ(through[0][3], 4);
    EXPECT_EQ(through[1][3], 17);
    EXPECT_EQ(c.right_engine->GetSelection(), 12);
    EXPECT_EQ(slot().params[4], 12);
    EXPECT_EQ(slot().params[17], 12);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(hubPedalEvents, 2);
}

// The opposite of the direct connection: with the pedal behind the hub a copy sends no report and
// leaves slot and document as they were, though block and knobs do change. Left drive 150 moves
// from byte 2 to 15, and 0x66 from byte 6 to 19.
TEST_F(DistortionHub, CopyButtonChangesOnlyTheBlockAndTheControls) {
    openOnHub();
    std::vector<std::uint8_t> block(kDistortionBlockSize, 0);
    block[2] = 150;  // left drive
    block[6] = 0x66;
    start(block);
    const auto slotBefore = slotBytes();

    wxCommandEvent click(wxEVT_BUTTON, DistortionEditor::kCopy1To2);
    editor->ProcessWindowEvent(click);
    editor->WaitForSends();

    EXPECT_EQ(editor->Controls().right_drive->GetValue(), 150);
    EXPECT_EQ(blockOf(*editor)[15], 150);
    EXPECT_EQ(blockOf(*editor)[19], 0x66);
    EXPECT_TRUE(hub.sent().empty());
    EXPECT_EQ(slotBytes(), slotBefore);
    EXPECT_FALSE(document.isModified());
}

// External control behind the hub goes as the slot's whole record when the
// pedal is both on its port and in the scene, and into the pedal's own record
// (read first) when it is on its port alone.
TEST_F(DistortionHub, ExternalControlGoesAsTheRecordWhereverAPortHoldsThePedal) {
    // In `port` and `slot`, -1 stands for a pedal that is not on a port or not in the scene. The
    // two flags say where the change must arrive: the record on the pedal, the scene slot, or
    // both.
    struct Case {
        const char* what;
        int port;
        int slot;
        bool recordWritten;
        bool slotTakesIt;
    };
    const std::vector<Case> cases{
        {"port and slot", kDistortionPort, 0, true, true},
        {"slot without port", -1, 0, false, true},
        {"port without slot", kDistortionPort, -1, true, false},
    };
    openOnHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both indexes are put back before `start`, because the case before may have left one at
        // -1 and the slot has to be shown as bound. The case's own values are set only afterwards.
        editor->m_hubPortIndex = kDistortionPort;
        editor->m_hubSceneSlot = 0;
        start(std::vector<std::uint8_t>(kDistortionBlockSize, 0));
        editor->m_hubPortIndex = c.port;
        editor->m_hubSceneSlot = c.slot;
        turn(*editor->Controls().extmin_1, 99);
        editor->WaitForSends();

        EXPECT_EQ(blockOf(*editor)[42], 99);
        EXPECT_EQ(!requestsOf(hub.sent(), 0x6D).empty(), c.recordWritten);
        // External control has no parameter report, so not even the case with a port may use the
        // pass-through.
        EXPECT_TRUE(requestsOf(hub.sent(), 0x71).empty());
        EXPECT_EQ(slot().params[42], c.slotTakesIt ? 99 : 0);
        EXPECT_EQ(document.isModified(), c.slotTakesIt);
        if (c.recordWritten) {
            EXPECT_EQ(hub.emulator().pedal(kDistortionPort).settings[42], 99);
        }
        if (c.recordWritten && c.slotTakesIt) {
            // The whole record is written, not just its parameters, so the channel stored in the
            // slot must still be the pedal's.
            EXPECT_EQ(slot().midiChannel, kDistortionChannel);
        }
    }
}

// ---- Offline ----

class DistortionOffline : public DistortionFixture {};

// The same rows as on the pedal, with no link to wait for. The block takes each change, but the
// edited flag stays false, unlike in the connected tests.
TEST_F(DistortionOffline, StoresEveryChangeAndSendsNothing) {
    open(nullptr);
    for (const BoundDistortionRow& row : boundDistortionRows()) {
        SCOPED_TRACE(row.what);
        editor->WriteBlock(blockWithByte(row.byte, row.before));
        row.act(*editor);
        EXPECT_EQ(blockOf(*editor)[static_cast<std::size_t>(row.byte)], row.after);
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

TEST_F(DistortionOffline, TheKnobsShowTheBlockASaveWrites) {
    open(nullptr);
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // entries that were found.
    EXPECT_EQ(orvel::test::knobsNotShowingTheBlock(*editor, TY24X_Distortion_Editor::bindings()), std::vector<int>{});
}

// ---- Making the editor ----

class DistortionMaking : public ::testing::Test {
protected:
    // Destroying a top-level window only schedules its deletion; the idle pass carries it out, so
    // no frame is left over for the next test.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // The toolkit owns the window, which is why it is ended with Destroy and never deleted.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "distortion");
};

TEST_F(DistortionMaking, AssignLabelsFollowTheDevicesModel) {
    struct Case {
        int model;
        const char* bass;
        const char* treble;
    };
    const std::vector<Case> cases{
        {244, "Bass Knob Assign", "Treble Knob Assign"},
        {245, "Bass Knob Assign", "Treble Knob Assign"},
        {246, "Clean Knob Assign", "Tone Knob Assign"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        IdentifiedPedal pedal{c.model};
        auto* editor = new DistortionEditor(frame, DistortionEditor::kWindowId, wxDefaultPosition, wxDefaultSize,
                                            wxBORDER_NONE, &pedal.bed.device());
        EXPECT_EQ(editor->Controls().bassCleanAssignLabel->GetLabel(), c.bass);
        EXPECT_EQ(editor->Controls().trebleAssignLabel->GetLabel(), c.treble);
        EXPECT_EQ(editor->GetModelRow()->model, c.model);
        // The editor was given a pointer to this round's pedal, so it has to go before the pedal
        // leaves scope at the end of the loop body.
        editor->Destroy();
    }
    // Here the device is the hub, so the pedal's model is passed in separately. The label differs
    // as well: 245 on its own reads "Bass Knob Assign", but behind the hub it gets the combined
    // text.
    orvel::sim::EmulatedHub hub({{.port = kDistortionPort, .productId = 245, .midiChannel = kDistortionChannel}});
    auto* onHub = new DistortionEditor(frame, DistortionEditor::kWindowId, wxDefaultPosition, wxDefaultSize,
                                       wxBORDER_NONE, &hub.hub(), 245);
    EXPECT_EQ(onHub->Controls().bassCleanAssignLabel->GetLabel(), "Bass/Clean Knob Assign");
    EXPECT_EQ(onHub->GetModelRow()->model, 245);
    onHub->Destroy();
}

TEST_F(DistortionMaking, FactoryMakesTheEditorByItsClassName) {
    // The rows have to be registered before one can be looked up.
    orvel::registerDistortionSpringEditors();
    // Looked up for 244 but used below to make an editor for a 246, so one row has to serve both
    // models.
    const orvel::EditorRow* row = orvel::editorRowFor(244, false);
    ASSERT_NE(row, nullptr);
    IdentifiedPedal pedal{246};
    orvel::EditorCreation creation;
    creation.parent = frame;
    creation.id = row->windowId;
    creation.device = &pedal.bed.device();
    creation.model = 246;
    wxtyEditorBase* editor = orvel::createEditor(*row, creation);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsKindOf(wxCLASSINFO(TY24X_Distortion_Editor)));
    EXPECT_EQ(editor->GetId(), DistortionEditor::kWindowId);
    EXPECT_EQ(editor->GetScrolledWindow(), static_cast<DistortionEditor*>(editor)->Controls().scrolledWindow);
    EXPECT_EQ(static_cast<DistortionEditor*>(editor)->GetBlock().size(), kDistortionBlockSize);
    editor->Destroy();

    // The same creation record is used again with no device, which is what makes the second editor
    // an offline one; parent and model stay as set.
    creation.id = wxID_ANY;
    creation.device = nullptr;
    wxtyEditorBase* offline = orvel::createEditor(*row, creation);
    ASSERT_NE(offline, nullptr);
    EXPECT_TRUE(offline->IsOffline());
    // Before any read or load the block holds what the page shows, so an
    // offline save keeps what the user sees.
    auto& page = *static_cast<DistortionEditor*>(offline);
    EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(page, page.GetBindings()).empty());
    EXPECT_FALSE(page.IsPresetEdited());
    offline->Destroy();
}

}  // namespace
