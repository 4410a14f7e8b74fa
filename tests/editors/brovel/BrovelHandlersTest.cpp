// The compressor editor's handlers beyond one control and one field: linked
// range knobs (one report for both, the record holding what was sent), the
// link switches of both knobs of a pair, and the routing view that follows
// the routing mode.

#include "BrovelEditSupport.h"
#include "BrovelTestRig.h"
#include "editors/brovel/BrovelLayout.h"
#include "support/GuiTest.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

namespace br = orvel::brovel;
using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using Send = orvel::test::BrovelSend;
using Bytes = std::vector<std::uint8_t>;
using C = br::BrovelControls;

class BrovelHandlers : public BrovelRig {
protected:
    void SetUp() override {
        construct(&pedal.device());
        editor->WriteBlock(orvel::test::brovelStartRecord());
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        for (wxtyRangeKnob* knob : {editor->m_comp_ratio_a, editor->m_comp_ratio_b}) {
            knob->SetRange(0, 254);
            knob->SetValue(50);
        }
        pedal.transport().clearRecord();
    }
    void settle() {
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
    }
    std::vector<orvel::sim::Report> reports(const std::vector<Send>& sends) const {
        return orvel::test::brovelReportsOf(sends);
    }

    Emulated252 pedal;
};

// A's move sends A's parameter once and carries B's knob along without a
// report; B's field keeps what it held.
TEST_F(BrovelHandlers, LinkedRatioOfAMovesBSilently) {
    editor->m_comp_ratio_a->SetLinked(true);
    editor->m_comp_ratio_b->SetLinked(true);
    const Bytes start = record();

    orvel::test::turnRange(*editor->m_comp_ratio_a, 200);
    settle();

    EXPECT_EQ(pedal.sent(), reports({{6, 200}}));
    EXPECT_EQ(editor->m_comp_ratio_b->GetValue(), 200);
    Bytes expected = start;
    expected[3] = 200;
    EXPECT_EQ(record(), expected) << "byte 34 (B's ratio) unchanged";
}

// B's move, linked, goes as A's parameter: A's knob follows and A's byte
// holds what the pedal was sent; B's byte keeps its value.
TEST_F(BrovelHandlers, LinkedRatioOfBGoesAsAsValue) {
    editor->m_comp_ratio_a->SetLinked(true);
    editor->m_comp_ratio_b->SetLinked(true);
    const Bytes start = record();

    orvel::test::turnRange(*editor->m_comp_ratio_b, 100);
    settle();

    EXPECT_EQ(pedal.sent(), reports({{6, 100}}));
    EXPECT_EQ(editor->m_comp_ratio_a->GetValue(), 100);
    Bytes expected = start;
    expected[3] = 100;
    EXPECT_EQ(record(), expected);
}

// The link state is read from A's knob: B alone marked linked is not linked.
TEST_F(BrovelHandlers, UnlinkedRatioOfBIsBsOwn) {
    editor->m_comp_ratio_a->SetLinked(false);
    editor->m_comp_ratio_b->SetLinked(true);
    const Bytes start = record();

    orvel::test::turnRange(*editor->m_comp_ratio_b, 90);
    settle();

    EXPECT_EQ(pedal.sent(), reports({{40, 90}}));
    EXPECT_EQ(editor->m_comp_ratio_a->GetValue(), 50);
    Bytes expected = start;
    expected[34] = 90;
    EXPECT_EQ(record(), expected);
}

// An arrow step from a time the pedal held between the look-ahead's steps
// lands on the sample it stands for (13 + 12 is 25, not the 24 that cutting
// 24.999999999999996 gives): that is sent, stored and then shown. From the
// makeup reference's -5 dB (a held 31) the step down is -6 dB, and the top
// is -6 dB again; up from -5 dB there is nothing to send.
TEST_F(BrovelHandlers, AnArrowStepFromAHeldValueLandsOnAStepOfTheField) {
    struct Case {
        const char* what;
        wxtyCustomSpin* C::*spin;
        std::size_t byte;
        int shift;
        int held;
        int key;
        std::vector<Send> sends;
        int stored;
        double shown;
    };
    const std::vector<Case> cases = {
        {"look-ahead A 13 up", &C::m_la_delay_a, 2, 1, 13, WXK_UP, {{5, 25}}, 25, 25.0 / 48},
        {"look-ahead A 16 up", &C::m_la_delay_a, 2, 1, 16, WXK_UP, {{5, 28}}, 28, 28.0 / 48},
        {"look-ahead B 38 up", &C::m_la_delay_b, 33, 1, 38, WXK_UP, {{39, 50}}, 50, 50.0 / 48},
        {"look-ahead B 26 down", &C::m_la_delay_b, 33, 1, 26, WXK_DOWN, {{39, 14}}, 14, 14.0 / 48},
        {"look-ahead A 13 down to the bottom", &C::m_la_delay_a, 2, 1, 13, WXK_DOWN, {{5, 12}}, 12, 0.25},
        {"makeup reference A -5 down", &C::m_mug_ref_a, 27, 3, 31, WXK_DOWN, {{32, 30}}, 30, -6},
        {"makeup reference B -5 up", &C::m_mug_ref_b, 58, 3, 31, WXK_UP, {}, 31, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes start = orvel::test::brovelStartRecord();
        const unsigned mask = c.shift == 1 ? 0xFE : 0xF8;
        start[c.byte] = static_cast<std::uint8_t>((start[c.byte] & ~mask) | (c.held << c.shift));
        editor->WriteBlock(start);
        settle();
        pedal.transport().clearRecord();
        wxtyCustomSpin& spin = *(editor->*c.spin);

        orvel::test::sendKey(spin, c.key);
        settle();

        EXPECT_EQ(pedal.sent(), reports(c.sends));
        EXPECT_EQ((record()[c.byte] & mask) >> c.shift, c.stored);
        EXPECT_DOUBLE_EQ(spin.GetValue(), c.shown);
        if (c.spin == &C::m_mug_ref_a || c.spin == &C::m_mug_ref_b) {
            EXPECT_EQ(spin.GetMax(), c.stored > 30 ? -5 : -6);
        }
    }
}

// A linked knob's range ends stay its own.
TEST_F(BrovelHandlers, RangeEndsAreNeverLinked) {
    editor->m_comp_ratio_a->SetLinked(true);
    editor->m_comp_ratio_b->SetLinked(true);
    const Bytes start = record();

    orvel::test::dragRangeEnd(*editor->m_comp_ratio_a, 220);
    orvel::test::dragRangeStart(*editor->m_comp_ratio_b, 30);
    settle();

    EXPECT_EQ(pedal.sent(), reports({{8, 220}, {41, 30}}));
    EXPECT_EQ(editor->m_comp_ratio_b->GetRangeEnd(), 254);
    EXPECT_EQ(editor->m_comp_ratio_a->GetRangeStart(), 0);
    Bytes expected = start;
    expected[5] = 220;
    expected[35] = 30;
    EXPECT_EQ(record(), expected);
}

// A click on either knob's link sets both, the low bit of the pair's field
// (its high bit cleared) and the pair's link parameter; again, and all goes
// back to 0.
TEST_F(BrovelHandlers, EitherKnobsLinkLinksThePair) {
    struct Pair {
        const char* name;
        wxtyRangeKnob* C::*a;
        wxtyRangeKnob* C::*b;
        std::size_t byte;
        int shift;
        int param;
    };
    const Pair pairs[] = {
        {"ratio", &C::m_comp_ratio_a, &C::m_comp_ratio_b, 92, 0, 126},
        {"threshold", &C::m_comp_threshold_a, &C::m_comp_threshold_b, 92, 2, 127},
        {"attack", &C::m_comp_attack_a, &C::m_comp_attack_b, 92, 4, 128},
        {"release", &C::m_comp_release_a, &C::m_comp_release_b, 92, 6, 129},
        {"output", &C::m_comp_output_gain_a, &C::m_comp_output_gain_b, 93, 0, 130},
        {"mix", &C::m_comp_mix_a, &C::m_comp_mix_b, 93, 2, 131},
        {"side-chain high-pass", &C::m_comp_sc_hp_a, &C::m_comp_sc_hp_b, 93, 4, 132},
        {"side-chain low-pass", &C::m_comp_sc_lp_a, &C::m_comp_sc_lp_b, 93, 6, 133},
    };
    for (const Pair& p : pairs) {
        for (const bool fromB : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (fromB ? " from B" : " from A"));
            wxtyRangeKnob* a = editor->*p.a;
            wxtyRangeKnob* b = editor->*p.b;
            // Both bits of the field set, so a high bit left standing shows.
            Bytes bytes = record();
            bytes[p.byte] = static_cast<std::uint8_t>(bytes[p.byte] | 3u << p.shift);
            editor->WriteBlock(bytes);
            settle();
            a->SetLinked(false);
            b->SetLinked(false);
            pedal.transport().clearRecord();

            orvel::test::clickLink(fromB ? *b : *a);
            settle();
            EXPECT_TRUE(a->IsLinked());
            EXPECT_TRUE(b->IsLinked());
            Bytes expected = bytes;
            orvel::test::applyWrite(expected, {p.byte, 1, p.shift, 2});
            EXPECT_EQ(record(), expected);

            orvel::test::clickLink(fromB ? *a : *b);
            settle();
            EXPECT_FALSE(a->IsLinked());
            EXPECT_FALSE(b->IsLinked());
            orvel::test::applyWrite(expected, {p.byte, 0, p.shift, 2});
            EXPECT_EQ(record(), expected);
            EXPECT_EQ(pedal.sent(), reports({{p.param, 1}, {p.param, 0}}));
        }
    }
}

// ---- Routing view ----

struct View {
    bool crossfade;
    bool graph1B, graph1A;
    bool graph2B, graph2A;
    bool bandSplit;
    bool compressorB;
};

std::vector<wxWindow*> compressorBControls(TY252_Brovel_Editor& e) {
    return {e.m_enable_b,          e.m_mute_b,
            e.m_comp_type_b,       e.m_comp_type_more_b,
            e.m_comp_knee_width_b, e.m_la_enable_b,
            e.m_la_delay_b,        e.m_comp_ratio_b,
            e.m_comp_threshold_b,  e.m_comp_attack_b,
            e.m_comp_release_b,    e.m_comp_output_gain_b,
            e.m_comp_mix_b,        e.m_comp_sc_hp_b,
            e.m_comp_sc_lp_b,      e.m_mug_adjust_b,
            e.m_mug_enable_b,      e.m_mug_adjust_b_readout};
}

void expectView(TY252_Brovel_Editor& e, const View& v) {
    EXPECT_EQ(e.m_ab_crossfade->IsEnabled(), v.crossfade);
    EXPECT_EQ(e.m_channel1_graph->IsCurveVisible(0), v.graph1B);
    EXPECT_EQ(e.m_channel1_graph->IsCurveVisible(1), v.graph1A);
    EXPECT_EQ(e.m_channel2_graph->IsCurveVisible(0), v.graph2B);
    EXPECT_EQ(e.m_channel2_graph->IsCurveVisible(1), v.graph2A);
    EXPECT_EQ(e.m_band_split->IsEnabled(), v.bandSplit);
    for (wxWindow* control : compressorBControls(e)) {
        EXPECT_EQ(control->IsEnabled(), v.compressorB) << control->GetName() << " " << control->GetId();
    }
    // The external side chain still uses B's makeup reference.
    EXPECT_TRUE(e.m_mug_ref_b->IsEnabled());
    EXPECT_TRUE(e.m_mug_inc_atk_b->IsEnabled());
}

const View kViews[] = {
    {false, false, true, false, true, false, false},   // 0 single
    {false, true, true, true, true, false, true},      // 1 series
    {true, true, true, true, true, false, true},       // 2 parallel
    {true, true, true, true, true, true, true},        // 3 band split
    {false, false, true, true, false, false, true},    // 4 dual
    {false, false, true, false, false, false, false},  // 5 single, external side chain
};

// Each mode chosen by the user: the mode sent and kept, then its view; from
// a view that differs in every respect where one does.
TEST_F(BrovelHandlers, EachRoutingModeShowsItsView) {
    for (int mode = 0; mode < 6; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        editor->UpdateRoutingView(mode == 3 ? 0 : 3);
        pedal.transport().clearRecord();

        orvel::test::choose(*editor->m_comp_config, mode);
        settle();

        EXPECT_EQ(record()[63], mode);
        EXPECT_EQ(pedal.sent(), reports({{69, mode}}));
        expectView(*editor, kViews[mode]);
    }
}

// A mode the list does not have changes nothing the routing shows.
TEST_F(BrovelHandlers, AModeOutsideTheListChangesNoView) {
    for (const int shown : {0, 3}) {
        for (const int mode : {-1, 6, 255}) {
            SCOPED_TRACE(std::to_string(shown) + " then " + std::to_string(mode));
            editor->UpdateRoutingView(shown);
            editor->UpdateRoutingView(mode);
            expectView(*editor, kViews[shown]);
        }
    }
}

}  // namespace
