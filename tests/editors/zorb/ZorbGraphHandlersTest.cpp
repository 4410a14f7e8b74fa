// The response graph's band handles as the user drags them: holding one
// keeps the poll away, moving it sets the band's level and frequency,
// dragging it with the other button its Q; in each place an edit can go,
// on either channel, and never for a handle no band has.
#include "ZorbEqSetups.h"

#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyStatusLabel.h"

#include <functional>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using zorb::ZorbParamBlock;
using Editor = TY270_Zorb_Editor;

// The user drags handle `band` to (hertz, db): the graph moves the point,
// then tells.
void dragHandle(Editor& e, int band, double hertz, double db) {
    wxtyCustomGraph& graph = *e.m_responseGraph;
    graph.GetPoint(band)->SetPosition(hertz, db, graph.ValueToX(hertz), graph.ValueToY(db));
    raisePointEvent(graph, wxEVT_GRAPH_POINT_MOVED, band);
}

// The user drags handle `band` with the other button from row `fromY` to `toY`.
void altDragHandle(Editor& e, int band, int fromY, int toY) {
    e.m_responseGraph->GetPoint(band)->altPressY = fromY;
    raisePointEvent(*e.m_responseGraph, wxEVT_GRAPH_POINT_ALT_DRAG, band, toY);
}

struct GraphRow {
    std::string name;
    std::function<void(Editor&)> act;
    std::vector<Sent> sends;
    std::function<void(const ZorbParamBlock&, Editor&)> check;
};

std::vector<GraphRow> graphRows() {
    return {
        {"press band 4",
         [](Editor& e) { raisePointEvent(*e.m_responseGraph, wxEVT_GRAPH_POINT_PRESSED, 3); },
         {},
         [](const ZorbParamBlock&, Editor& e) { EXPECT_TRUE(e.IsPollingPaused()); }},
        {"move band 4",
         [](Editor& e) { dragHandle(e, 3, 440.6, 4.2); },
         {{6, 21}, {26, 440}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.level(0, 3), 21);
             EXPECT_EQ(p.level(1, 3), 21);
             EXPECT_EQ(p.frequency(0, 3), 440);
             EXPECT_EQ(p.frequency(1, 3), 440);
             EXPECT_EQ(e.m_bandSliders[3]->GetValue(), 21);
             EXPECT_DOUBLE_EQ(e.m_bandGainSpins[3]->GetValue(), 4.2);
             EXPECT_DOUBLE_EQ(e.m_bandFrequencySpins[3]->GetValue(), 440.6);
             EXPECT_TRUE(e.IsPollingPaused());
         }},
        {"alt-drag band 4 up by ten rows",
         [](Editor& e) { altDragHandle(e, 3, 200, 190); },
         {{46, 15}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.qIndex(0, 3), 15);
             EXPECT_EQ(p.qIndex(1, 3), 15);
             EXPECT_NEAR(e.m_bandQSpins[3]->GetValue(), 2.0, 1e-9);
             EXPECT_EQ(e.m_responseGraph->GetPoint(3)->altPressY, 190) << "the next step counts from here";
         }},
        {"alt-drag band 4 down by five rows",
         [](Editor& e) { altDragHandle(e, 3, 190, 195); },
         {{46, 10}},
         [](const ZorbParamBlock& p, Editor& e) {
             EXPECT_EQ(p.qIndex(0, 3), 10);
             EXPECT_NEAR(e.m_bandQSpins[3]->GetValue(), 1.5, 1e-9);
         }},
        {"release band 4",
         [](Editor& e) { raisePointEvent(*e.m_responseGraph, wxEVT_GRAPH_POINT_RELEASED, 3); },
         {},
         [](const ZorbParamBlock&, Editor& e) { EXPECT_FALSE(e.IsPollingPaused()); }},
    };
}

using ZorbGraphHandlersTest = ZorbEqRig;

TEST_F(ZorbGraphHandlersTest, HandlesEditTheBandInEachSetup) {
    for (const EqSetup setup : kEqSetups) {
        SCOPED_TRACE(setupName(setup));
        Editor& e = *open(setup);
        resetPanel(*e.m_equalizerPanel);
        const bool marks = setup != EqSetup::offline;
        for (const GraphRow& row : graphRows()) {
            SCOPED_TRACE(row.name);
            e.SetPresetEdited(false);
            if (scene) {
                scene->document.setModified(false);
            }
            const std::size_t before = sentParams().size();

            row.act(e);

            const std::vector<Sent> all = sentParams();
            EXPECT_EQ(std::vector<Sent>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                      reaching(row.sends));
            row.check(params(), e);
            EXPECT_EQ(e.IsPresetEdited(), marks && !row.sends.empty());
            if (scene) {
                EXPECT_EQ(slotBytes(), block());
                EXPECT_EQ(scene->document.isModified(), !row.sends.empty());
            }
        }
        close();
    }
}

// Linked, a handle redesigns both channels' rows alike; with channel 2 shown
// only channel 2's fields and row change and its ids go out.
TEST_F(ZorbGraphHandlersTest, AHandleFollowsTheChannelRule) {
    Editor& e = *open(EqSetup::direct);
    resetPanel(*e.m_equalizerPanel);
    const auto& curve = e.GetResponseCurve();

    dragHandle(e, 6, 1500, -9.0);
    EXPECT_EQ(params().level(1, 6), -45);
    EXPECT_EQ(curve.response(6), curve.response(16));
    EXPECT_NE(curve.coefficients(6).b0, 1.0);

    flip(*e.m_splitToggle, true);
    flip(*e.m_editChannel2Toggle, true);
    const auto channel1Row = curve.response(6);
    const std::size_t before = sentParams().size();
    dragHandle(e, 6, 3000, 6.0);
    altDragHandle(e, 6, 50, 40);

    EXPECT_EQ(params().level(1, 6), 30);
    EXPECT_EQ(params().frequency(1, 6), 3000);
    EXPECT_EQ(params().qIndex(1, 6), 15);
    EXPECT_EQ(params().level(0, 6), -45) << "channel 1 stays";
    EXPECT_EQ(params().frequency(0, 6), 1500);
    EXPECT_EQ(params().qIndex(0, 6), 5);
    EXPECT_EQ(curve.response(6), channel1Row);
    EXPECT_NE(curve.response(16), channel1Row);
    const auto all = sentParams();
    EXPECT_EQ(std::vector<Sent>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              (std::vector<Sent>{{19, 30}, {39, 3000}, {59, 15}}));
}

// A Q drag that leaves the spin where it is (at the end of its range) sends
// nothing, but the next step still counts from the new row.
TEST_F(ZorbGraphHandlersTest, AQDragPastTheRangeSendsNothing) {
    Editor& e = *open(EqSetup::direct);
    resetPanel(*e.m_equalizerPanel);
    spinTo(*e.m_bandQSpins[0], 10.0);
    const auto before = block();
    const std::size_t sent = sentParams().size();

    altDragHandle(e, 0, 100, 80);

    EXPECT_EQ(block(), before);
    EXPECT_EQ(sentParams().size(), sent);
    EXPECT_EQ(e.m_responseGraph->GetPoint(0)->altPressY, 80);
}

// A handle index no band has changes nothing; letting go resumes polling
// whatever the index.
TEST_F(ZorbGraphHandlersTest, AnIndexOutsideTheBandsChangesNothingButReleaseResumes) {
    Editor& e = *open(EqSetup::direct);
    resetPanel(*e.m_equalizerPanel);
    const auto before = block();
    const std::size_t sent = sentParams().size();
    wxtyCustomGraph& graph = *e.m_responseGraph;

    for (const int index : {-1, 10, 11}) {
        SCOPED_TRACE(index);
        raisePointEvent(graph, wxEVT_GRAPH_POINT_PRESSED, index);
        EXPECT_FALSE(e.IsPollingPaused());
        raisePointEvent(graph, wxEVT_GRAPH_POINT_MOVED, index);
        raisePointEvent(graph, wxEVT_GRAPH_POINT_ALT_DRAG, index, 5);
    }
    EXPECT_EQ(block(), before);
    EXPECT_EQ(sentParams().size(), sent);

    for (const int index : {-1, 12}) {
        SCOPED_TRACE(index);
        raisePointEvent(graph, wxEVT_GRAPH_POINT_PRESSED, 2);
        ASSERT_TRUE(e.IsPollingPaused());
        raisePointEvent(graph, wxEVT_GRAPH_POINT_RELEASED, index);
        EXPECT_FALSE(e.IsPollingPaused());
    }
}

}  // namespace
}  // namespace orvel::test
