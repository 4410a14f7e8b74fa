// The compressor editor's graphs, meters and readouts on a pedal whose level
// readings are set: after a poll and its meters event the curves, points,
// gain-reduction and output meters and the makeup readouts show that poll's
// readings, and the makeup readouts also the user's trim and "Auto" at
// once; one update takes one poll's ten readings whole; offline and behind
// the hub the graphs and meters stay and a makeup readout shows its trim
// alone while "Auto" is off; every readout follows its own knob.
//
// Polls run on a thread of their own, as the polling thread runs them; their
// events are taken on the GUI thread.

#include "BrovelEditSupport.h"
#include "BrovelTestRig.h"
#include "editors/brovel/BrovelCurves.h"
#include "editors/brovel/BrovelRecord.h"
#include "editors/kit/ReadBackSupport.h"
#include "formats/FixedPoint.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using orvel::brovel::GraphPoint;
using orvel::brovel::TransferCurve;
using orvel::test::BrovelRig;
using orvel::test::Emulated252;
using orvel::test::renderControl;
using orvel::test::sameImage;
using Editor = TY252_Brovel_Editor;
using Readings = TY252_Brovel_Editor::MeterReadings;

constexpr int kCurveA = 1;
constexpr int kCurveB = 0;
constexpr double kGraphTolerance = 1e-9;

// A reading in dB as the pedal's level word (dB / 192 as a fixed-point
// word). Multiples of 1.5 dB come back exactly, the tenth reading's missing
// low byte included.
std::uint32_t levelWord(double db) { return static_cast<std::uint32_t>(encodeFixed28(db / 192)); }

// A range knob at `value` in [start, end].
void setRangeKnob(wxtyRangeKnob& knob, double start, double end, double value) {
    knob.SetRange(start, end);
    knob.SetValue(value);
}

// Whether the meter shows `value`: setting it again draws nothing new.
bool meterShows(wxtyCustomLevel& meter, double value) {
    const wxImage shown = renderControl(meter);
    meter.SetValue(value);
    return sameImage(shown, renderControl(meter));
}

std::vector<GraphPoint> curveOf(wxtyCompressorGraph& graph, int which) {
    std::vector<GraphPoint> pairs;
    for (const auto& [x, y] : *graph.GetCurve(which)) {
        pairs.push_back({x, y});
    }
    return pairs;
}

void expectCurve(wxtyCompressorGraph& graph, int which, const TransferCurve& expected) {
    const std::vector<GraphPoint> drawn = curveOf(graph, which);
    ASSERT_EQ(drawn.size(), expected.curve.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NEAR(drawn[i].x, expected.curve[i].x, kGraphTolerance) << "pair " << i;
        EXPECT_NEAR(drawn[i].y, expected.curve[i].y, kGraphTolerance) << "pair " << i;
    }
}

// The point's values and its pixel position, which goes with them.
void expectPoint(wxtyCompressorGraph& graph, int which, const GraphPoint& expected) {
    const wxtyGraphPoint* point = graph.GetPoint(which);
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->xValue, expected.x, kGraphTolerance);
    EXPECT_NEAR(point->yValue, expected.y, kGraphTolerance);
    EXPECT_NEAR(point->pixelX, graph.ValueToX(expected.x), kGraphTolerance);
    EXPECT_NEAR(point->pixelY, graph.ValueToY(expected.y), kGraphTolerance);
}

void expectIdentity(wxtyCompressorGraph& graph) {
    for (const int which : {kCurveB, kCurveA}) {
        const std::vector<GraphPoint> identity = {{-80, -80}, {-60, -60}, {-40, -40}, {-20, -20}, {0, 0}};
        EXPECT_EQ(curveOf(graph, which), identity) << "curve " << which;
        EXPECT_EQ(graph.GetPoint(which)->xValue, -80);
        EXPECT_EQ(graph.GetPoint(which)->yValue, -80);
    }
}

class BrovelMeters : public BrovelRig {
protected:
    void SetUp() override {
        open(&pedal.device());
        orvel::test::flushToolkitEvents();
    }

    void setReadings(const Readings& dB) {
        for (std::size_t k = 0; k < dB.size(); ++k) {
            pedal.emulator().setLevelWord(static_cast<int>(k), levelWord(dB[k]));
        }
    }
    // One poll and the events it queued.
    void poll() { orvel::test::pollOnAnotherThread(*editor); }
    // The first poll also reads the pedal's record and sets the knobs from
    // it (after its meters update); later ones, with nothing changed on the
    // pedal, leave the knobs as the test sets them.
    void settle() { poll(); }
    // One poll whose events wait for the caller.
    void pollWithoutEvents() {
        std::thread poller([this] { editor->ReadDevicePreset(); });
        poller.join();
    }

    // The knob's sub-range and its value (a record of zeros leaves a
    // sub-range of nothing).
    static void setKnob(wxtyRangeKnob* knob, double value, double start = 0, double end = 254) {
        setRangeKnob(*knob, start, end, value);
    }
    // Compressor A: -30 dB, 20 : 1, 6 dB knee; B: -15 dB, 5.75 : 1, "OFF".
    void setCompressors() {
        setKnob(editor->m_comp_threshold_a, 127);
        setKnob(editor->m_comp_ratio_a, 254);
        editor->m_comp_knee_width_a->SetSelection(2);
        setKnob(editor->m_comp_threshold_b, 127, 127, 254);
        setKnob(editor->m_comp_ratio_b, 127);
        editor->m_comp_knee_width_b->SetSelection(0);
    }
    // The pedal's record with compressor B as an expander: the first read
    // takes its mode into the editor's type settings.
    void setBExpanding() {
        std::vector<std::uint8_t> record(orvel::test::kBrovelRecordSize, 0);
        record[kModeByte] = kModeBExpander;
        pedal.emulator().setEditBuffer(record);
    }
    static constexpr std::size_t kModeByte = 94;
    static constexpr std::uint8_t kModeBExpander = 0x08;

    Emulated252 pedal;
};

// ---- The pedal's readings on the graphs and meters ----

TEST_F(BrovelMeters, APollMovesTheCurvesPointsMetersAndMakeupOfBothChannels) {
    setBExpanding();
    settle();
    ASSERT_EQ(editor->GetTypeSettings(TY252_Brovel_Editor::kCompressorB).mode, 1);
    ASSERT_EQ(editor->GetTypeSettings(TY252_Brovel_Editor::kCompressorA).mode, 0);
    setCompressors();
    //                 1A   1B   2A  2B   4  5  makeup A, B  out 1, 2
    const Readings dB = {-21, -21, -6, -90, 0, 0, -3, 4.5, -12, -24};
    setReadings(dB);
    editor->m_mug_enable_a->SetValue(true);
    editor->m_mug_adjust_a->SetValue(113, false);
    editor->m_mug_enable_b->SetValue(false);
    editor->m_mug_adjust_b->SetValue(254, false);
    poll();

    EXPECT_EQ(editor->GetAppliedReadings(), dB);
    const orvel::brovel::CurveSettings a{0.5, 1, 6};
    const orvel::brovel::CurveSettings b{0.75, 0.5, 1};
    struct Drawn {
        const char* what;
        wxtyCompressorGraph* graph;
        wxtyCustomLevel* meter;
        int curve;
        TransferCurve expected;
        double meterValue;  // clamped into -30..0
    };
    const std::vector<Drawn> drawn = {
        // 9 dB over -30 at 20 : 1.
        {"channel 1, A", editor->m_channel1_graph, editor->m_channel1_level_a, kCurveA,
         orvel::brovel::compressorCurve(a, -21), -8.55},
        // Expanding: 6 dB under -15 at 5.75 : 1, the point at (x - g, x).
        {"channel 1, B", editor->m_channel1_graph, editor->m_channel1_level_b, kCurveB,
         orvel::brovel::expanderCurve(b, -21), -6 * (1 - 1 / 5.75)},
        {"channel 2, A", editor->m_channel2_graph, editor->m_channel2_level_a, kCurveA,
         orvel::brovel::compressorCurve(a, -6), -22.8},
        // Under the floor: the point in the corner, the meter at its end.
        {"channel 2, B", editor->m_channel2_graph, editor->m_channel2_level_b, kCurveB,
         orvel::brovel::expanderCurve(b, -90), -30},
    };
    for (const Drawn& d : drawn) {
        SCOPED_TRACE(d.what);
        expectCurve(*d.graph, d.curve, d.expected);
        expectPoint(*d.graph, d.curve, d.expected.point);
        EXPECT_TRUE(meterShows(*d.meter, d.meterValue));
    }
    EXPECT_NEAR(drawn[0].expected.point.y, -29.55, kGraphTolerance);
    EXPECT_NEAR(drawn[1].expected.point.x, -21 + 6 * (1 - 1 / 5.75), kGraphTolerance);
    EXPECT_EQ(drawn[3].expected.point, (GraphPoint{-80, -80}));

    EXPECT_TRUE(meterShows(*editor->m_channel1_level_out, -12));
    EXPECT_TRUE(meterShows(*editor->m_channel2_level_out, -24));
    // A: Auto on, the pedal's -3 dB plus the trim at 113; B: Auto off, the
    // trim at its top alone.
    EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), "-5.6 dB");
    EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), "+30.0 dB");
}

TEST_F(BrovelMeters, MakeupReadoutsFollowAutoAndTheTrim) {
    setReadings({0, 0, 0, 0, 0, 0, -3, 4.5, 0, 0});
    settle();
    struct MakeupCase {
        bool automatic;
        int trim;
        const char* a;
        const char* b;
    };
    const std::vector<MakeupCase> cases = {
        {true, 127, "-3.0 dB", "+4.5 dB"},  {false, 127, "+0.0 dB", "+0.0 dB"},  {true, 0, "-27.0 dB", "-19.5 dB"},
        {false, 0, "-24.0 dB", "-24.0 dB"}, {true, 254, "+27.0 dB", "+34.5 dB"}, {false, 254, "+30.0 dB", "+30.0 dB"},
    };
    for (const MakeupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "Auto " << c.automatic << ", trim " << c.trim);
        for (wxtyCustomToggle* automatic : {editor->m_mug_enable_a, editor->m_mug_enable_b}) {
            automatic->SetValue(c.automatic);
        }
        for (wxtyCustomSingleSlider* trim : {editor->m_mug_adjust_a, editor->m_mug_adjust_b}) {
            trim->SetValue(c.trim, false);
        }
        // Set without their events, the readouts follow with the next meters update.
        editor->RedrawCurvesNow();
        EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), c.a);
        EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), c.b);
    }
}

// The user's trim and "Auto" reach the readouts at once, with the last
// poll's automatic makeup, not only with the next poll.
TEST_F(BrovelMeters, AMakeupReadoutFollowsTheUsersTrimAndAutoAtOnce) {
    setReadings({0, 0, 0, 0, 0, 0, -3, 4.5, 0, 0});
    settle();  // a record of zeros: both "Auto" off, both trims at 0
    EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), "-24.0 dB");
    EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), "-24.0 dB");

    orvel::test::flip(*editor->m_mug_enable_a, true);  // the trim back to 127
    EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), "-3.0 dB");
    orvel::test::slide(*editor->m_mug_adjust_b, 254);
    EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), "+30.0 dB");
    orvel::test::flip(*editor->m_mug_enable_b, true);
    EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), "+4.5 dB");
    editor->WaitForSends();
}

// A level word of its sign bits alone reads as -0 dB; with the trim at its
// middle (itself -0 dB) that is no gain, shown as "+0.0 dB".
TEST_F(BrovelMeters, AnAutomaticMakeupOfMinusZeroShowsAsPlusZero) {
    pedal.emulator().setLevelWord(6, 0x10000000);
    settle();
    ASSERT_EQ(editor->GetAppliedReadings()[6], 0);
    ASSERT_TRUE(std::signbit(editor->GetAppliedReadings()[6]));

    orvel::test::flip(*editor->m_mug_enable_a, true);
    EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), "+0.0 dB");
    poll();
    EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), "+0.0 dB");
    editor->WaitForSends();
}

TEST_F(BrovelMeters, ARedrawUsesTheLastPollsReadingsWithTheKnobsAsTheyAreNow) {
    setReadings({-21, -21, -21, -21, 0, 0, 0, 0, -12, -12});
    settle();
    setCompressors();
    // The threshold moves to -60 dB; no poll comes between.
    setKnob(editor->m_comp_threshold_a, 0);
    editor->RedrawCurvesNow();

    const TransferCurve expected = orvel::brovel::compressorCurve({0, 1, 6}, -21);
    for (wxtyCompressorGraph* graph : {editor->m_channel1_graph, editor->m_channel2_graph}) {
        expectCurve(*graph, kCurveA, expected);
        expectPoint(*graph, kCurveA, expected.point);
    }
    EXPECT_NEAR(expected.point.y, -21 - 39 * (1 - 1.0 / 20), kGraphTolerance);
}

TEST_F(BrovelMeters, AKneeWithoutASelectionKeepsTheWidthLastDrawnAndOneDecibelBeforeAny) {
    setReadings({-30, -30, -30, -30, 0, 0, 0, 0, 0, 0});
    // Before any width was drawn: "OFF". (The poll's meters update comes
    // before its record sets the knobs.)
    setKnob(editor->m_comp_threshold_a, 127);
    setKnob(editor->m_comp_ratio_a, 254);
    editor->m_comp_knee_width_a->SetSelection(-1);
    settle();
    expectCurve(*editor->m_channel1_graph, kCurveA, orvel::brovel::compressorCurve({0.5, 1, 1}, -30));

    // 12 dB drawn, then the selection goes: still 12 dB, also after a move.
    setKnob(editor->m_comp_threshold_a, 127);
    setKnob(editor->m_comp_ratio_a, 254);
    editor->m_comp_knee_width_a->SetSelection(4);
    editor->RedrawCurvesNow();
    editor->m_comp_knee_width_a->SetSelection(-1);
    editor->m_comp_threshold_a->SetValue(100);
    editor->RedrawCurvesNow();
    const double thresholdV = editor->m_comp_threshold_a->GetMappedRatio();
    for (wxtyCompressorGraph* graph : {editor->m_channel1_graph, editor->m_channel2_graph}) {
        const TransferCurve expected = orvel::brovel::compressorCurve({thresholdV, 1, 12}, -30);
        expectCurve(*graph, kCurveA, expected);
        expectPoint(*graph, kCurveA, expected.point);
    }
    // B kept its own width.
    expectCurve(*editor->m_channel1_graph, kCurveB,
                orvel::brovel::compressorCurve(
                    {editor->m_comp_threshold_b->GetMappedRatio(), editor->m_comp_ratio_b->GetMappedRatio(), 1}, -30));
}

// ---- The hand-over between the threads ----

TEST_F(BrovelMeters, TwoPollsBeforeTheEventsRunApplyTheLaterPollsWholeSet) {
    const Readings first = {-3, -4.5, -6, -7.5, -9, -10.5, -12, -13.5, -15, -16.5};
    const Readings second = {-39, -40.5, -42, -43.5, -45, -46.5, -48, -49.5, -51, -52.5};
    setReadings(first);
    pollWithoutEvents();
    setReadings(second);
    pollWithoutEvents();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(editor->GetAppliedReadings(), second);
    EXPECT_TRUE(meterShows(*editor->m_channel2_level_out, -52.5));
}

TEST_F(BrovelMeters, AnUpdateTakesThePollsOwnCopyNotWhatTheDeviceHoldsByThen) {
    const Readings polled = {-3, -4.5, -6, -7.5, -9, -10.5, -12, -13.5, -15, -16.5};
    setReadings(polled);
    pollWithoutEvents();
    // The next identification has begun writing its readings, half of them
    // so far, when the GUI takes the meters event of the first.
    for (std::size_t k = 0; k < 5; ++k) {
        pedal.device().m_levels[k] = -60;
    }
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(editor->GetAppliedReadings(), polled);
}

TEST_F(BrovelMeters, AnUpdateNeverMixesTwoPollsWhilePollsRunBeside) {
    // Polls on their own thread alternate between two sets; every set the
    // GUI applies is one of them whole.
    const std::array<Readings, 2> sets = {Readings{-9, -9, -9, -9, -9, -9, -9, -9, -9, -9},
                                          Readings{-51, -51, -51, -51, -51, -51, -51, -51, -51, -51}};
    constexpr int kPolls = 40;
    std::atomic<bool> done{false};
    std::thread poller([&] {
        for (int i = 0; i < kPolls; ++i) {
            setReadings(sets[static_cast<std::size_t>(i % 2)]);
            editor->ReadDevicePreset();
        }
        done = true;
    });
    while (!done.load()) {
        wxTheApp->ProcessPendingEvents();
        const Readings shown = editor->GetAppliedReadings();
        if (shown != Readings{}) {
            EXPECT_TRUE(shown == sets[0] || shown == sets[1]);
        }
    }
    poller.join();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(editor->GetAppliedReadings(), sets[(kPolls - 1) % 2]);
}

// ---- No pedal talked to directly: nothing moves ----

class BrovelMetersElsewhere : public BrovelRig {};

TEST_F(BrovelMetersElsewhere, OfflineAndBehindTheHubTheGraphsMetersAndMakeupStayAsBuilt) {
    orvel::sim::EmulatedHub hub({{.port = 2, .productId = 252, .midiChannel = 4}});
    for (wxtyUsbDevice* device : {static_cast<wxtyUsbDevice*>(nullptr), static_cast<wxtyUsbDevice*>(&hub.hub())}) {
        SCOPED_TRACE(device == nullptr ? "offline" : "behind the hub");
        construct(device);
        orvel::test::flushToolkitEvents();
        editor->m_comp_threshold_a->SetValue(127);
        editor->m_comp_ratio_a->SetValue(254);
        editor->m_comp_ratio_b->SetValue(254);
        const std::vector<wxtyCustomLevel*> meters = {editor->m_channel1_level_a,   editor->m_channel1_level_b,
                                                      editor->m_channel1_level_out, editor->m_channel2_level_a,
                                                      editor->m_channel2_level_b,   editor->m_channel2_level_out};
        std::vector<wxImage> before;
        for (wxtyCustomLevel* meter : meters) {
            before.push_back(renderControl(*meter));
        }
        const wxString makeupA = editor->m_mug_adjust_a_readout->GetLabel();
        const wxString makeupB = editor->m_mug_adjust_b_readout->GetLabel();

        if (device != nullptr) {
            orvel::test::pollOnAnotherThread(*editor);
        }
        editor->RedrawCurvesNow();
        wxCommandEvent queued(wxEVT_EDITOR_METERS_UPDATE, wxID_ANY);
        editor->GetEventHandler()->AddPendingEvent(queued);
        orvel::test::flushToolkitEvents();

        expectIdentity(*editor->m_channel1_graph);
        expectIdentity(*editor->m_channel2_graph);
        for (std::size_t i = 0; i < meters.size(); ++i) {
            EXPECT_TRUE(sameImage(before[i], renderControl(*meters[i]))) << "meter " << i;
        }
        EXPECT_EQ(editor->m_mug_adjust_a_readout->GetLabel(), makeupA);
        EXPECT_EQ(editor->m_mug_adjust_b_readout->GetLabel(), makeupB);
        EXPECT_EQ(editor->GetAppliedReadings(), Readings{});

        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// A page opened without a pedal starts on the defaults "Reset To Defaults"
// gives, not on an all-zero record whose range knobs have empty ranges.
TEST_F(BrovelMetersElsewhere, OfflineThePageStartsOnTheResetDefaults) {
    construct(nullptr);
    editor->OnOpenedOffline();
    orvel::test::flushToolkitEvents();
    const auto& defaults = orvel::brovel::brovelResetImage();
    const auto block = editor->GetBlock();
    EXPECT_TRUE(std::equal(defaults.begin(), defaults.end(), block.begin(), block.end()));
    for (const wxtyRangeKnob* knob : {editor->m_comp_ratio_a, editor->m_comp_threshold_b}) {
        EXPECT_LT(knob->GetRangeStart(), knob->GetRangeEnd()) << knob->GetName();
    }
    EXPECT_FALSE(editor->IsPresetEdited());
}

// Without a pedal talked to directly no automatic makeup is reported: with
// "Auto" off a makeup readout shows its trim alone, following the user and
// the record at once; with "Auto" on it shows nothing rather than a part of
// the gain. Offline the page is opened as the main window opens it (its
// block settled from what its controls show).
TEST_F(BrovelMetersElsewhere, WithoutAPedalAMakeupReadoutShowsItsTrimWhileAutoIsOff) {
    orvel::sim::EmulatedHub hub({{.port = 2, .productId = 252, .midiChannel = 4}});
    for (wxtyUsbDevice* device : {static_cast<wxtyUsbDevice*>(nullptr), static_cast<wxtyUsbDevice*>(&hub.hub())}) {
        SCOPED_TRACE(device == nullptr ? "offline" : "behind the hub");
        construct(device);
        if (device == nullptr) {
            editor->OnOpenedOffline();
        }
        orvel::test::flushToolkitEvents();
        wxtyStatusLabel& a = *editor->m_mug_adjust_a_readout;
        wxtyStatusLabel& b = *editor->m_mug_adjust_b_readout;
        EXPECT_EQ(a.GetLabel(), "") << "\"Auto\" on as built";
        EXPECT_EQ(b.GetLabel(), "");

        orvel::test::flip(*editor->m_mug_enable_a, false);
        // Offline the page starts on the reset defaults (the trim at 127);
        // behind the hub on the trim as built, 113, until a read.
        EXPECT_EQ(a.GetLabel(), device == nullptr ? "+0.0 dB" : "-2.6 dB");
        orvel::test::slide(*editor->m_mug_adjust_a, 200);
        EXPECT_EQ(a.GetLabel(), "+17.2 dB");
        EXPECT_EQ(b.GetLabel(), "");
        orvel::test::flip(*editor->m_mug_enable_a, true);
        EXPECT_EQ(editor->m_mug_adjust_a->GetValue(), 127);
        EXPECT_EQ(a.GetLabel(), "");

        // A record with B's "Auto" off and its trim at the bottom.
        std::vector<std::uint8_t> r = record();
        r[58] = static_cast<std::uint8_t>(r[58] & ~0x01);
        r[59] = 0;
        editor->WriteBlock(r);
        EXPECT_EQ(b.GetLabel(), "-24.0 dB");
        EXPECT_EQ(a.GetLabel(), "");

        editor->WaitForSends();
        frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// ---- Readouts ----

TEST_F(BrovelMetersElsewhere, EveryReadoutFollowsItsOwnKnobAndOnlyIt) {
    construct(nullptr);
    struct ReadoutCase {
        const char* what;
        std::function<void()> setKnob;
        void (Editor::*update)();
        wxtyStatusLabel* readout;
        const char* expected;
    };
    Editor& e = *editor;
    const auto rangeKnob = [](wxtyRangeKnob* knob, double start, double end, double value) {
        return [=] { setRangeKnob(*knob, start, end, value); };
    };
    const auto colourKnob = [](wxtyColorKnob* knob, double value) { return [=] { knob->SetValue(value); }; };
    const std::vector<ReadoutCase> cases = {
        {"ratio A", rangeKnob(e.m_comp_ratio_a, 0, 254, 0), &Editor::UpdateRatioLabelA, e.m_comp_ratio_a_readout,
         "1.00 : 1"},
        // Half of a range from the middle up: v 0.75.
        {"ratio B", rangeKnob(e.m_comp_ratio_b, 127, 254, 127), &Editor::UpdateRatioLabelB, e.m_comp_ratio_b_readout,
         "11.69 : 1"},
        {"threshold A", rangeKnob(e.m_comp_threshold_a, 0, 254, 254), &Editor::UpdateThresholdLabelA,
         e.m_comp_threshold_a_readout, "0.0 dB"},
        {"threshold B", rangeKnob(e.m_comp_threshold_b, 0, 127, 254), &Editor::UpdateThresholdLabelB,
         e.m_comp_threshold_b_readout, "-30.0 dB"},
        {"attack A", rangeKnob(e.m_comp_attack_a, 0, 254, 0), &Editor::UpdateAttackLabelA, e.m_comp_attack_a_readout,
         "20.8 us"},
        {"attack B", rangeKnob(e.m_comp_attack_b, 0, 254, 127), &Editor::UpdateAttackLabelB, e.m_comp_attack_b_readout,
         "10.7 ms"},
        {"release A", rangeKnob(e.m_comp_release_a, 0, 254, 254), &Editor::UpdateReleaseLabelA,
         e.m_comp_release_a_readout, "5461.2 ms"},
        {"release B", rangeKnob(e.m_comp_release_b, 0, 254, 0), &Editor::UpdateReleaseLabelB,
         e.m_comp_release_b_readout, "20.8 us"},
        {"output A", rangeKnob(e.m_comp_output_gain_a, 0, 254, 127), &Editor::UpdateOutputLabelA,
         e.m_comp_output_gain_a_readout, "0.0 dB"},
        {"output B", rangeKnob(e.m_comp_output_gain_b, 0, 254, 254), &Editor::UpdateOutputLabelB,
         e.m_comp_output_gain_b_readout, "+24.0 dB"},
        {"mix A", rangeKnob(e.m_comp_mix_a, 0, 254, 0), &Editor::UpdateMixLabelA, e.m_comp_mix_a_readout, "100.0% Wet"},
        {"mix B", rangeKnob(e.m_comp_mix_b, 0, 254, 254), &Editor::UpdateMixLabelB, e.m_comp_mix_b_readout, "0.0% Wet"},
        {"high-pass A", rangeKnob(e.m_comp_sc_hp_a, 0, 254, 254), &Editor::UpdateSideChainHpLabelA,
         e.m_comp_sc_hp_a_readout, "10000.0 Hz"},
        {"high-pass B", rangeKnob(e.m_comp_sc_hp_b, 127, 127, 30), &Editor::UpdateSideChainHpLabelB,
         e.m_comp_sc_hp_b_readout, "244.9 Hz"},
        {"low-pass A", rangeKnob(e.m_comp_sc_lp_a, 0, 254, 254), &Editor::UpdateSideChainLpLabelA,
         e.m_comp_sc_lp_a_readout, "24000.0 Hz"},
        {"low-pass B", rangeKnob(e.m_comp_sc_lp_b, 0, 254, 0), &Editor::UpdateSideChainLpLabelB,
         e.m_comp_sc_lp_b_readout, "6.0 Hz"},
        // Hidden, and written all the same.
        {"input gain 1", colourKnob(e.m_input1_gain, 0), &Editor::UpdateInputGainLabel1, e.m_input1_gain_readout,
         "-Inf"},
        {"input gain 2", colourKnob(e.m_input2_gain, 254), &Editor::UpdateInputGainLabel2, e.m_input2_gain_readout,
         "+24.1 dB"},
    };
    const auto clearAll = [&] {
        for (const ReadoutCase& c : cases) {
            c.readout->SetLabel("");
        }
    };
    for (const ReadoutCase& c : cases) {
        c.setKnob();
    }
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        clearAll();
        (e.*c.update)();
        for (const ReadoutCase& other : cases) {
            EXPECT_EQ(other.readout->GetLabel(), &other == &c ? c.expected : "") << other.what;
        }
    }
    EXPECT_FALSE(e.m_input1_gain_readout->IsShown());

    clearAll();
    e.UpdateAllReadouts();
    for (const ReadoutCase& c : cases) {
        EXPECT_EQ(c.readout->GetLabel(), c.expected) << c.what;
    }
}

TEST_F(BrovelMetersElsewhere, InputGainReadoutsAcrossTheKnob) {
    construct(nullptr);
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "-Inf"}, {63.5, "-6.0 dB"}, {127, "0.0 dB"}, {254, "+24.1 dB"}};
    for (const auto& [value, text] : cases) {
        editor->m_input1_gain->SetValue(value);
        editor->m_input2_gain->SetValue(value);
        editor->UpdateInputGainLabel1();
        editor->UpdateInputGainLabel2();
        EXPECT_EQ(editor->m_input1_gain_readout->GetLabel(), text) << value;
        EXPECT_EQ(editor->m_input2_gain_readout->GetLabel(), text) << value;
    }
}

}  // namespace
