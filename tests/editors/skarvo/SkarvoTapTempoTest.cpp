// The Skarvo editor's "Tap Tempo" button on the device clock: the first tap
// of a sequence only starts the measurement; each later tap sends the rate
// of its interval as the 32-bit tempo word (parameter 145), stores it in the
// block and shows it in Hz or BPM as the unit toggles say. A tap later than
// the window, a tap of 0 ms and the end of the sequence by the tap timer
// send nothing. Time moves only when the test advances the bed's fake clock,
// and the toolkit's loop never runs between taps, so the real tap timer
// cannot end a sequence early.

#include "SkarvoTestRig.h"
#include "editors/skarvo/SkarvoBlock.h"
#include "formats/FixedPoint.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using namespace orvel::test::skarvo;

// The word the pedal takes for a rate: the share of a 512-sample block at
// 48 kHz, in the DSP's fixed point.
std::uint32_t wordOfHz(double hz) { return static_cast<std::uint32_t>(encodeFixed28(512.0 * hz / 48000.0)); }

std::uint32_t littleEndian32(const orvel::sim::Report& report, std::size_t at) {
    return static_cast<std::uint32_t>(report[at]) | static_cast<std::uint32_t>(report[at + 1]) << 8 |
           static_cast<std::uint32_t>(report[at + 2]) << 16 | static_cast<std::uint32_t>(report[at + 3]) << 24;
}

struct Tap {
    int afterMs;                    // since the previous tap
    std::optional<double> sendsHz;  // nothing: the tap sends nothing
    bool timerFiredBefore = false;  // the tap timer ended the sequence first
};

struct Sequence {
    const char* what;
    std::vector<Tap> taps;
};

enum class Unit { hz, bpm };

TEST(SkarvoTapTempo, TapsSendTheRateOfTheirIntervalAndShowItInTheChosenUnit) {
    const std::vector<Sequence> sequences{
        {"a first tap alone", {{0, std::nullopt}}},
        {"taps 500 ms apart", {{0, std::nullopt}, {500, 2.0}}},
        {"taps at 0, 500 and 1500 ms", {{0, std::nullopt}, {500, 2.0}, {1000, 1.0}}},
        // The late tap counts as the first of a new sequence.
        {"a tap after the 3 s window", {{0, std::nullopt}, {3001, std::nullopt}, {500, 2.0}}},
        // The same press seen twice: the next interval runs from the first.
        {"two taps 0 ms apart", {{0, std::nullopt}, {0, std::nullopt}, {500, 2.0}}},
        // The word goes as measured; only the field stops at its maximum.
        {"taps 1 ms apart", {{0, std::nullopt}, {1, 1000.0}}},
        {"the tap timer ends the sequence", {{0, std::nullopt}, {500, 2.0}, {500, std::nullopt, true}, {250, 4.0}}},
    };
    for (const Unit unit : {Unit::hz, Unit::bpm}) {
        for (const Sequence& sequence : sequences) {
            SCOPED_TRACE(testing::Message() << sequence.what << (unit == Unit::hz ? ", in Hz" : ", in BPM"));
            SkarvoRig rig(Connection::model250);
            TY250_Skarvo_Editor& editor = *rig.editor;
            editor.m_lfo_hz->SetValue(unit == Unit::hz);
            editor.m_lfo_bpm->SetValue(unit == Unit::bpm);

            for (std::size_t i = 0; i < sequence.taps.size(); ++i) {
                const Tap& tap = sequence.taps[i];
                SCOPED_TRACE(testing::Message() << "tap " << i + 1);
                if (tap.timerFiredBefore) {
                    ASSERT_TRUE(editor.IsTapping());
                    wxTimerEvent fired(const_cast<wxTimer&>(editor.GetTapTimer()));
                    editor.GetEventHandler()->ProcessEvent(fired);
                    EXPECT_FALSE(editor.IsTapping());
                }
                rig.bed->clock().advance(std::chrono::milliseconds(tap.afterMs));
                rig.bed->transport().clearRecord();
                editor.ClearPresetEditedQuietly();
                const auto blockBefore = rig.block();
                const double fieldBefore = editor.m_lfo_tempo->GetValue();

                raiseControlEvent(*editor.m_tap_button, wxEVT_BUTTON);
                editor.WaitForSends();

                EXPECT_TRUE(editor.IsTapping());
                EXPECT_TRUE(editor.GetTapTimer().IsRunning()) << "each tap restarts the window";
                const auto sent = rig.requests(kSetParam32);
                if (!tap.sendsHz) {
                    EXPECT_EQ(rig.reportCount(), 0u);
                    EXPECT_EQ(rig.block(), blockBefore);
                    EXPECT_EQ(editor.m_lfo_tempo->GetValue(), fieldBefore);
                    EXPECT_FALSE(editor.IsPresetEdited());
                    continue;
                }
                const std::uint32_t word = wordOfHz(*tap.sendsHz);
                EXPECT_EQ(word & 0xF0000000u, 0u) << "inside the word's 28 bits";
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(rig.reportCount(), 1u);
                EXPECT_EQ(sent[0][1], 145);
                EXPECT_EQ(littleEndian32(sent[0], 2), word);
                EXPECT_EQ(rig.pedal().paramValue(145), static_cast<int>(word));
                const auto block = rig.block();
                EXPECT_EQ(orvel::skarvo::tempoWord(block), word) << "bytes 215-218";
                EXPECT_EQ(block[215], word & 0xFF) << "low byte first";
                EXPECT_TRUE(editor.IsPresetEdited());

                const double shown =
                    std::min(unit == Unit::hz ? *tap.sendsHz : *tap.sendsHz * 60, editor.m_lfo_tempo->GetMax());
                EXPECT_NEAR(editor.m_lfo_tempo->GetValue(), shown, 1e-6);
                EXPECT_EQ(editor.m_lfo_tempo->GetDisplayText(), wxString::Format("%.2f", shown));
            }
        }
    }
}

}  // namespace
