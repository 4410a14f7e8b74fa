// What the Skarvo editor's controls show of a block read from the pedal:
// the channel byte's link and selection bits, the fields that share a byte
// with others (ring modulation, band levels and their enables, the clean
// options of both channels, the external-control rows, the engaged bit), the
// offset of the bass frequency, the tempo word in Hz or BPM and the phase
// pattern's angles; and what a refresh leaves alone: the compressor graph,
// the change events and the pedal.

#include "SkarvoTestRig.h"
#include "editors/skarvo/SkarvoGraphs.h"
#include "editors/skarvo/SkarvoPhasePatterns.h"
#include "formats/FixedPoint.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace orvel::test::skarvo;
using Block = std::vector<std::uint8_t>;

constexpr std::size_t kChannelByte = 234;
constexpr std::uint8_t kLinkBit = 0x40;
constexpr std::uint8_t kChannel2Bit = 0x80;
constexpr std::uint8_t kEngagedBit = 0x08;

class SkarvoRefresh : public testing::Test {
public:
    // The block goes onto the pedal, which counts an edit, and one poll brings it.
    void showFromPedal(const Block& block) {
        rig.pedal().setEditBuffer(block);
        rig.pedal().setPresetChangeCounter(++counter);
        rig.poll();
        ASSERT_EQ(rig.block(), block) << "the poll read the block";
    }

    SkarvoRig rig{Connection::model250};
    int counter = 0;
};

std::vector<double> phasesShown(const TY250_Skarvo_Editor& e) {
    std::vector<double> shown;
    for (const wxtyCustomSpin* spin : e.phaseSpins) {
        shown.push_back(spin->GetValue());
    }
    return shown;
}

std::vector<double> phasesOfRow(int row) {
    const orvel::skarvo::BandPhases* phases = orvel::skarvo::bandPhasePattern(row);
    return phases == nullptr ? std::vector<double>{} : std::vector<double>(phases->begin(), phases->end());
}

// The same fields of both channels with different values.
void writeBothChannels(Block& b) {
    b[0] = 11;  // drive
    b[102] = 77;
    b[3] = 10;  // bass frequency
    b[105] = 90;
    b[14] = 5;  // compressor threshold
    b[116] = 66;
    b[30] = 40;  // third band's low drive
    b[132] = 120;
}

// 2 Hz, low byte first at 215.
void writeTempoWord(Block& b) {
    b[215] = 0x0C;
    b[216] = 0xBB;
    b[217] = 0x02;
    b[218] = 0x00;
}

// Each case starts from a zero block the test changes, lets the editor
// prepare (as the user left it), and looks at what the controls show.
struct RefreshCase {
    std::string what;
    std::function<void(Block&)> script;
    std::function<void(TY250_Skarvo_Editor&)> check;
    std::function<void(SkarvoRefresh&, TY250_Skarvo_Editor&)> prepare = {};
};

TEST_F(SkarvoRefresh, ControlsShowTheBlockFieldByField) {
    std::vector<RefreshCase> cases{
        {"linked: channel 2 cannot be chosen", [](Block& b) { b[kChannelByte] = kLinkBit; },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_TRUE(e.m_link->GetValue());
             EXPECT_FALSE(e.m_channel2->IsEnabled());
             EXPECT_TRUE(e.m_channel1->GetValue());
             EXPECT_FALSE(e.m_channel2->GetValue());
         }},
        {"not linked: channel 2 can be chosen", [](Block& b) { b[kChannelByte] = 0; },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_FALSE(e.m_link->GetValue());
             EXPECT_TRUE(e.m_channel2->IsEnabled());
         }},
        {"channel 1 shown: its own bytes", [](Block& b) { writeBothChannels(b); },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_EQ(e.ShownChannel(), 0);
             EXPECT_TRUE(e.m_channel1->GetValue());
             EXPECT_EQ(e.m_drive->GetValue(), 11);
             EXPECT_EQ(e.m_bass_frequency->GetValue(), 35);
             EXPECT_EQ(e.m_comp_threshold->GetValue(), 5);
             EXPECT_EQ(e.driveSliders[2]->GetValue(0), 40);
         }},
        {"channel 2 shown: the bytes 102 further on",
         [](Block& b) {
             writeBothChannels(b);
             b[kChannelByte] = kChannel2Bit;
         },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_EQ(e.ShownChannel(), 1);
             EXPECT_TRUE(e.m_channel2->GetValue());
             EXPECT_FALSE(e.m_channel1->GetValue());
             EXPECT_EQ(e.m_drive->GetValue(), 77);
             EXPECT_EQ(e.m_bass_frequency->GetValue(), 115);
             EXPECT_EQ(e.m_comp_threshold->GetValue(), 66);
             EXPECT_EQ(e.driveSliders[2]->GetValue(0), 120);
         }},
        {"bass frequency at its lowest byte shows 25 Hz", [](Block& b) { b[3] = 0; },
         [](TY250_Skarvo_Editor& e) { EXPECT_EQ(e.m_bass_frequency->GetValue(), 25); }},
        {"bass frequency at byte 250 shows 275 Hz", [](Block& b) { b[3] = 250; },
         [](TY250_Skarvo_Editor& e) { EXPECT_EQ(e.m_bass_frequency->GetValue(), 275); }},
        {"band levels: seven bits each, the enable in the low level's top bit",
         [](Block& b) {
             b[48 + 3] = 0x80 | 0x35;  // enabled, low level 53
             b[58 + 3] = 0x80 | 0x20;  // high level 32 under a set top bit
             b[48 + 4] = 0x7E;         // disabled, low level 126
             b[58 + 4] = 0x01;
         },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_EQ(e.levelSliders[3]->GetValue(0), 0x35);
             EXPECT_EQ(e.levelSliders[3]->GetValue(1), 0x20);
             EXPECT_TRUE(e.levelEnableToggles[3]->GetValue());
             EXPECT_EQ(e.levelSliders[4]->GetValue(0), 0x7E);
             EXPECT_EQ(e.levelSliders[4]->GetValue(1), 0x01);
             EXPECT_FALSE(e.levelEnableToggles[4]->GetValue());
         }},
        {"engaged", [](Block& b) { b[kChannelByte] = kEngagedBit; },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_TRUE(e.m_on_off->GetValue());
             EXPECT_EQ(e.m_on_off->GetLabel(), "Engaged");
         }},
        {"bypassed", [](Block& b) { b[kChannelByte] = static_cast<std::uint8_t>(~kEngagedBit); },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_FALSE(e.m_on_off->GetValue());
             EXPECT_EQ(e.m_on_off->GetLabel(), "Bypassed");
         }},
        {"external-control rows: source in bits 6-7, option in 0-5, then minimum and maximum",
         [](Block& b) {
             b[225] = (1 << 6) | 5;
             b[226] = 10;
             b[227] = 200;
             b[228] = (3 << 6) | 56;
             b[229] = 254;
             b[230] = 0;
             b[231] = 2 << 6;
             b[232] = 1;
             b[233] = 2;
         },
         [](TY250_Skarvo_Editor& e) {
             const int sources[] = {1, 3, 2};
             const int options[] = {5, 56, 0};
             const int minima[] = {10, 254, 1};
             const int maxima[] = {200, 0, 2};
             for (std::size_t r = 0; r < 3; ++r) {
                 SCOPED_TRACE(testing::Message() << "row " << r);
                 EXPECT_EQ(e.extSourceChoices[r]->GetSelection(), sources[r]);
                 EXPECT_EQ(e.extTargetChoices[r]->GetSelection(), options[r]);
                 EXPECT_EQ(e.extMinSpins[r]->GetValue(), minima[r]);
                 EXPECT_EQ(e.extMaxSpins[r]->GetValue(), maxima[r]);
             }
         }},
        {"tempo word in Hz", [](Block& b) { writeTempoWord(b); },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_NEAR(e.m_lfo_tempo->GetValue(), 2.0, 1e-3);
             EXPECT_EQ(e.m_lfo_tempo->GetDisplayText(), "2.00");
         },
         [](SkarvoRefresh&, TY250_Skarvo_Editor& e) {
             e.m_lfo_hz->SetValue(true);
             e.m_lfo_bpm->SetValue(false);
         }},
        {"tempo word in BPM", [](Block& b) { writeTempoWord(b); },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_NEAR(e.m_lfo_tempo->GetValue(), 120.0, 1e-3);
             EXPECT_EQ(e.m_lfo_tempo->GetDisplayText(), "120.00");
         },
         [](SkarvoRefresh&, TY250_Skarvo_Editor& e) {
             e.m_lfo_hz->SetValue(false);
             e.m_lfo_bpm->SetValue(true);
         }},
        {"a phase pattern row shows its angles", [](Block& b) { b[98] = 7; },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_EQ(e.m_multi_phase_pattern->GetSelection(), 7);
             EXPECT_EQ(phasesShown(e), phasesOfRow(7));
         }},
        {"a phase pattern byte beyond the list keeps the row and its angles", [](Block& b) { b[98] = 200; },
         [](TY250_Skarvo_Editor& e) {
             EXPECT_EQ(e.m_multi_phase_pattern->GetSelection(), 12);
             EXPECT_EQ(phasesShown(e), phasesOfRow(12));
         },
         [](SkarvoRefresh& test, TY250_Skarvo_Editor&) {
             Block before(236, 0);
             before[98] = 12;
             test.showFromPedal(before);
         }},
    };
    // Ring modulation is bits 1-2 of the LFO byte; bit 0 is the waveform and
    // bits 3-7 belong to other fields.
    const std::map<std::uint8_t, bool> ringBytes{
        {0x02, true}, {0x04, true}, {0x06, true}, {0x01, false}, {0xF9, false}};
    for (const auto& [byte, on] : ringBytes) {
        for (const int channel : {0, 1}) {
            cases.push_back(
                {"ring modulation, byte " + std::to_string(byte) + " on channel " + std::to_string(channel + 1),
                 [byte, channel](Block& b) {
                     b[kChannelByte] = channel == 1 ? kChannel2Bit : 0;
                     b[88 + 102 * channel] = byte;
                 },
                 [on](TY250_Skarvo_Editor& e) { EXPECT_EQ(e.m_lfo_ring->GetValue(), on); }});
        }
    }
    // Channel 1's clean option is the low nibble of byte 220, channel 2's the
    // high one; each is open only while that channel's low distortion type
    // (byte 21 of the channel) is "0 Clean".
    for (const int channel : {0, 1}) {
        for (const int lowType : {0, 4}) {
            cases.push_back(
                {"clean option of channel " + std::to_string(channel + 1) + ", low type " + std::to_string(lowType),
                 [=](Block& b) {
                     b[kChannelByte] = channel == 1 ? kChannel2Bit : 0;
                     b[220] = 0x53;
                     b[21 + 102 * channel] = static_cast<std::uint8_t>(lowType);
                     b[21 + 102 * (1 - channel)] = static_cast<std::uint8_t>(4 - lowType);
                 },
                 [=](TY250_Skarvo_Editor& e) {
                     EXPECT_EQ(e.m_clean_option->GetSelection(), channel == 0 ? 3 : 5);
                     EXPECT_EQ(e.m_clean_option->IsEnabled(), lowType == 0);
                 }});
        }
    }

    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.prepare) {
            c.prepare(*this, *rig.editor);
        }
        Block block(236, 0);
        c.script(block);
        showFromPedal(block);
        c.check(*rig.editor);
    }
}

// A refresh from a read only shows: no control raises its change event, the
// edited mark stays, and the pedal hears nothing beyond the poll's own requests.
TEST_F(SkarvoRefresh, ARefreshFromAReadRaisesNoChangeEventAndSendsNothing) {
    const Block busy = sound(5);
    ChangeEventCounter events;
    showFromPedal(busy);
    EXPECT_EQ(rig.requests(kIdentify).size() + rig.requests(kReadEditBuffer).size(), rig.reportCount())
        << "only the poll's identification and reads";
    EXPECT_EQ(events.counts, (std::map<std::string, int>{}));
    EXPECT_FALSE(rig.editor->IsPresetEdited());
    EXPECT_EQ(rig.editor->m_drive->GetValue(), busy[0]) << "the refresh did run";
}

// The graph follows the pedal's levels event, not a refresh: a block with a
// steep compressor leaves the start picture as it was.
TEST(SkarvoRefreshOffline, ARefreshLeavesTheCompressorGraphAlone) {
    SkarvoRig rig(Connection::offline);
    wxtyCompressorGraph& graph = *rig.editor->m_comp_graph;
    const wxtyCustomGraph::Curve curveBefore = *graph.GetCurve(0);
    ASSERT_EQ(graph.GetPointCount(), 1);
    const double markerX = graph.GetPoint(0)->xValue;
    const double markerY = graph.GetPoint(0)->yValue;

    Block block(236, 0);
    block[12] = 0x01 | 0x02 | (3 << 3);  // compressor on, expander, a soft knee
    block[14] = 60;                      // threshold
    block[15] = 254;                     // ratio
    ChangeEventCounter events;
    rig.editor->WriteBlock(block);

    ASSERT_EQ(rig.editor->m_comp_threshold->GetValue(), 60) << "the controls were refreshed";
    EXPECT_EQ(*graph.GetCurve(0), curveBefore);
    EXPECT_EQ(graph.GetPoint(0)->xValue, markerX);
    EXPECT_EQ(graph.GetPoint(0)->yValue, markerY);
    EXPECT_EQ(events.counts, (std::map<std::string, int>{}));
}

// ---- The compressor graph follows the pedal's levels ----

// After the controls show a block, the next poll's levels event draws the
// shown channel's transfer curve and puts the marker where that channel's
// level sits on it: channel 1's level while channel 1 is shown, channel 2's
// once the pedal selects channel 2.
TEST_F(SkarvoRefresh, TheLevelsEventDrawsTheShownChannelsCurveAndLevel) {
    // Levels the fixed-point word holds exactly: -12 dB and -48 dB of 192.
    rig.pedal().setLevelWord(0, static_cast<std::uint32_t>(encodeFixed28(-12.0 / 192.0)));
    rig.pedal().setLevelWord(1, static_cast<std::uint32_t>(encodeFixed28(-48.0 / 192.0)));
    Block block(236, 0);
    block[12] = 0x01;                   // channel 1: compressor on, soft knee off
    block[14] = 127;                    // threshold
    block[15] = 200;                    // ratio
    block[102 + 12] = 0x01 | (2 << 3);  // channel 2: compressor on, knee row 2
    block[102 + 14] = 64;
    block[102 + 15] = 254;

    struct Step {
        const char* what;
        std::uint8_t channelByte;
        orvel::skarvo::CompressorInput expected;
    };
    const Step steps[] = {
        {"channel 1 shown", 0, {127, 200, 0, false, -12.0}},
        {"channel 2 shown", kChannel2Bit, {64, 254, 2, false, -48.0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        block[kChannelByte] = step.channelByte;
        showFromPedal(block);
        rig.poll();  // nothing moved: the levels event alone, with the controls refreshed

        const orvel::skarvo::CompressorPicture picture = orvel::skarvo::compressorPicture(step.expected);
        wxtyCompressorGraph& graph = *rig.editor->m_comp_graph;
        ASSERT_EQ(graph.GetPointCount(), 1);
        EXPECT_DOUBLE_EQ(graph.GetPoint(0)->xValue, picture.marker.x);
        EXPECT_DOUBLE_EQ(graph.GetPoint(0)->yValue, picture.marker.y);
        const wxtyCustomGraph::Curve& curve = *graph.GetCurve(0);
        ASSERT_EQ(curve.size(), picture.curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            EXPECT_DOUBLE_EQ(curve[i].first, picture.curve[i].x);
            EXPECT_DOUBLE_EQ(curve[i].second, picture.curve[i].y);
        }
    }
}

}  // namespace
