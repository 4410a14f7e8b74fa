// How the Skarvo editor's changes leave it: the channel copies rewrite the
// block and the controls and reach only an open pedal, as one whole-buffer
// write that marks the preset edited; single parameters go in their narrow
// or 32-bit form and mark the edit; DSP values go to the channels that Link
// and the channel toggles name and mark nothing; a closed or absent pedal
// gets nothing at all.

#include "SkarvoTestRig.h"
#include "device/models/TY24X_USB.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::skarvo;
using Block = std::vector<std::uint8_t>;

// ---- Channel copies ----

struct Direction {
    const char* what;
    wxWindowID button;
    // Zero-based channel indexes. Multiplied by 102 they give the start of a channel's bytes: 0
    // for channel 1 and 102 for channel 2.
    int from;
    int to;
};
constexpr Direction kDirections[] = {
    {"\"<-\": channel 2 to channel 1", 25003, 1, 0},
    {"\"->\": channel 1 to channel 2", 25004, 0, 1},
};

// Runs both directions against an open, a closed and an absent pedal. The block and the controls
// must change in all six cases; the write and the edit mark belong to the open pedal alone.
TEST(SkarvoChannelCopy, RewritesBlockAndControlsAndReachesOnlyAnOpenPedal) {
    for (const Direction& direction : kDirections) {
        for (const Reach reach : {Reach::open, Reach::closed, Reach::offline}) {
            SCOPED_TRACE(testing::Message() << direction.what << ", " << nameOf(reach));
            ReachRig reachRig(reach);
            SkarvoRig& rig = reachRig.rig;
            // The controls show the channel copied into, so the copy shows.
            Block seed = sound(static_cast<int>(direction.button));
            // Byte 234 lies above both channels' ranges, which end at 203, so the copy must leave
            // it alone.
            seed[234] = direction.to == 1 ? 0x80 : 0x00;
            // Bytes 88 and 190 are counterparts, 102 apart. Their upper bits differ on purpose, 5
            // against 2, so a copy that spared those bits would be seen.
            seed[88] = (5 << 3) | 0x01;  // channel 1's LFO byte; its top bits are not channel 1's
            seed[190] = (2 << 3);        // channel 2's LFO byte; its top bits are the sync row
            // A connected editor takes the seed by polling the pedal, so both hold the same bytes.
            // Offline there is nothing to poll and the block is written directly.
            if (rig.bed) {
                rig.pedal().setEditBuffer(seed);
                rig.poll();
                ASSERT_EQ(rig.block(), seed);
                rig.bed->transport().clearRecord();
            } else {
                rig.editor->WriteBlock(seed);
            }
            // The count so far is the baseline, so the later check measures the button's write
            // alone.
            const int wholeWrites = rig.bed ? rig.pedal().completedEditBufferWrites() : 0;
            rig.editor->ClearPresetEditedQuietly();
            // Comes after the seeding, because the poll above needs a pedal that still answers.
            reachRig.applyReach();

            wxWindow* button = rig.editor->FindWindow(direction.button);
            ASSERT_NE(button, nullptr);
            raiseControlEvent(*button, wxEVT_BUTTON);
            rig.editor->WaitForSends();

            Block expected = seed;
            // Reads from the untouched seed. For "->" bytes 0 to 101 land on 102 to 203, and
            // everything from 204 up keeps its value.
            std::copy_n(seed.begin() + 102 * direction.from, 102, expected.begin() + 102 * direction.to);
            EXPECT_EQ(rig.block(), expected);
            expectControlsShow(*rig.editor, expected);
            // "->" moves byte 88 whole, so the sync row follows channel 1's top bits.
            EXPECT_EQ(rig.editor->m_lfo_r_mult->GetSelection(), expected[190] >> 3);
            // Byte 88 is (5 << 3) | 1 = 41 and 41 >> 3 = 5, so the row moves from 2 to 5. In the
            // other direction byte 190 is a source and keeps 2.
            if (direction.to == 1) {
                EXPECT_EQ(expected[190] >> 3, 5);
            }

            const bool written = reach == Reach::open;
            EXPECT_EQ(rig.editor->IsPresetEdited(), written);
            const auto writes = rig.requests(kWriteEditBuffer);
            if (!written) {
                EXPECT_EQ(rig.reportCount(), 0u);
                continue;
            }
            // Fatal, as the loop below would check too few pieces, or none, if some were absent.
            ASSERT_EQ(writes.size(), kPieces);
            for (std::size_t k = 0; k < writes.size(); ++k) {
                // The second byte of a piece tells the pedal whether more follow. Only the final
                // piece may carry the closing mode.
                EXPECT_EQ(writes[k][1], k + 1 == writes.size() ? TY24X_USB::kChunkLast : TY24X_USB::kChunkMoreFollows)
                    << "mode of piece " << k;
            }
            EXPECT_EQ(rig.pedal().lastChunkMode(), TY24X_USB::kChunkLast);
            EXPECT_EQ(rig.pedal().completedEditBufferWrites(), wholeWrites + 1);
            EXPECT_EQ(rig.pedal().editBuffer(), expected);
        }
    }
}

// ---- Single parameters ----

TEST(SkarvoSendParameter, GoesInItsFormAndMarksTheEdit) {
    struct Case {
        const char* what;
        int number;
        int value;
        int extra;
        bool wide;
    };
    // The tempo value is 178956, which is more than 16 bits can hold, so it needs the wide form.
    // The other two values are small enough for the narrow one.
    const Case cases[] = {
        {"a knob", 1, 0x00C8, 0, false},
        {"a band, its index as the extra byte", 28, 90, 7, false},
        {"the tempo word", 145, 0x0002BB0C, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig per case starts without an edit mark or earlier parameter reports, so the
        // checks below concern this one send.
        SkarvoRig rig(Connection::model250);
        rig.editor->SendParameter(c.number, c.value, c.extra, c.wide);
        rig.editor->WaitForSends();

        EXPECT_TRUE(rig.editor->IsPresetEdited());
        // Counts reports of every kind, so sending both forms, or one form twice, would fail.
        EXPECT_EQ(rig.reportCount(), 1u);
        if (c.wide) {
            const auto sent = rig.requests(kSetParam32);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0][1], c.number);
            EXPECT_EQ(rig.pedal().paramValue(c.number), c.value);
        } else {
            ASSERT_EQ(rig.requests(kSetParam).size(), 1u);
            EXPECT_EQ(rig.pedal().elementValue(c.number, c.extra), c.value);
            EXPECT_EQ(rig.pedal().paramValue(c.number), c.value);
        }
    }
}

// ---- DSP values ----

TEST(SkarvoSendDspValue, GoesToTheChannelsLinkAndTheTogglesNameAndMarksNothing) {
    constexpr int kBand = 3;
    // With band 3 the ids are 104 and 237, so the same band lies 133 higher on channel 2.
    constexpr std::int16_t kChannel1Id = 101 + kBand;
    constexpr std::int16_t kChannel2Id = 234 + kBand;
    struct Case {
        const char* what;
        bool link;
        bool channel1;
        bool channel2;
        bool perChannel;
        std::set<int> addresses;
    };
    const Case cases[] = {
        {"linked: both channels", true, true, false, true, {kChannel1Id, kChannel2Id}},
        {"channel 2 alone", false, false, true, true, {kChannel2Id}},
        {"channel 1 alone", false, true, false, true, {kChannel1Id}},
        {"not per channel: the id alone, whatever Link says", true, true, false, false, {kChannel1Id}},
    };
    // Wider than 16 bits, so a send that dropped the upper part of the word would be caught.
    const std::int32_t value = 0x00ABCDEF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SkarvoRig rig(Connection::model250);
        rig.editor->m_link->SetValue(c.link);
        rig.editor->m_channel1->SetValue(c.channel1);
        rig.editor->m_channel2->SetValue(c.channel2);

        rig.editor->SendDspValue(kChannel1Id, value, c.perChannel);
        rig.editor->WaitForSends();

        std::set<int> sentTo;
        for (const auto& report : rig.requests(kSetDspWord)) {
            // The address is sent high byte first: 237 arrives as 0 and 237, and 0 << 8 | 237
            // restores it.
            sentTo.insert(report[1] << 8 | report[2]);
        }
        EXPECT_EQ(sentTo, c.addresses);
        // The set above merges repeats, so the number of reports is checked as well to catch an
        // address written twice.
        EXPECT_EQ(rig.reportCount(), c.addresses.size());
        for (const int address : c.addresses) {
            EXPECT_EQ(rig.pedal().dspWord(static_cast<std::int16_t>(address)), static_cast<std::uint32_t>(value));
        }
        EXPECT_FALSE(rig.editor->IsPresetEdited());
    }
}

// ---- Without an open pedal ----

TEST(SkarvoSends, NothingReachesAClosedOrAbsentPedalAndNothingIsMarked) {
    for (const Reach reach : {Reach::closed, Reach::offline}) {
        SCOPED_TRACE(nameOf(reach));
        ReachRig reachRig(reach);
        reachRig.applyReach();
        SkarvoRig& rig = reachRig.rig;
        // The four calls cover the narrow and wide parameter forms and the DSP send with and
        // without channel selection.
        rig.editor->SendParameter(1, 200, 0, false);
        rig.editor->SendParameter(145, 0x0002BB0C, 0, true);
        rig.editor->SendDspValue(104, 0x1234, true);
        rig.editor->SendDspValue(104, 0x1234, false);
        rig.editor->WaitForSends();
        EXPECT_EQ(rig.reportCount(), 0u);
        // SendParameter does mark the edit when a pedal is open, so the mark must depend on the
        // pedal being reachable and not on the call alone.
        EXPECT_FALSE(rig.editor->IsPresetEdited());
    }
}

}  // namespace
