// The custom graph: its value-pixel mapping and grid tables (headless),
// degenerate axes, the handle points under the mouse with their events, and
// what it draws of curves and points.

#include "WidgetTesting.h"
#include "widgets/wxtyCustomGraph.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using orvel::test::colourAt;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendMouse;

using graph::Axis;
using graph::kLinear;
using graph::kLogarithmic;
using graph::TickEntry;

// A TickEntry without its colour, which lets the expected tables below stay short.
struct Tick {
    int offset;
    int kind;
    double value;

    bool operator==(const Tick& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tick& tick) {
    return out << "{" << tick.offset << ", " << tick.kind << ", " << tick.value << "}";
}

// Checks the colour of every entry on the way and drops it, so the comparisons that follow are
// about offset, kind and value.
std::vector<Tick> ticksOf(const std::vector<TickEntry>& entries) {
    std::vector<Tick> ticks;
    for (const TickEntry& e : entries) {
        EXPECT_EQ(e.colour, wxColour(90, 90, 90));
        ticks.push_back({e.offset, e.kind, e.value});
    }
    return ticks;
}

TEST(CustomGraphMapping, PlotRectLeavesTheMarginOnEverySide) {
    // 300 - 2 x 22 - 1 = 255 and 150 - 2 x 22 - 1 = 105.
    EXPECT_EQ(graph::plotRect({0, 0}, {300, 150}, 22), wxRect(22, 22, 255, 105));
    EXPECT_EQ(graph::plotRect({0, 0}, {200, 200}, 10), wxRect(10, 10, 179, 179));
    // 30 - 44 - 1 is negative and becomes 0; the corner still stands at the margin.
    EXPECT_EQ(graph::plotRect({0, 0}, {30, 20}, 22), wxRect(22, 22, 0, 0)) << "too small: empty, not negative";
}

// The editors' dB axis: six majors of 20 dB from -60 on (the last two beyond
// the plot), each with four minor ticks to its left, after the minimum's.
TEST(CustomGraphMapping, LinearTicksStepThroughTheRange) {
    // 155 pixels allow 155 / 25 = 6 majors. A major's offset is cut: -60 is at 38.75 and gets 38.
    // Its minors count down from that whole pixel in steps of 7.75, so -64 gets 38 - 7.75 = 30.25,
    // cut to 30, though it would fall at 31 if mapped on its own.
    const std::vector<Tick> expected = {
        {0, 2, -80},  {38, 2, -60}, {30, 1, -64}, {22, 1, -68}, {14, 1, -72},  {7, 1, -76},   {77, 2, -40},
        {69, 1, -44}, {61, 1, -48}, {53, 1, -52}, {46, 1, -56}, {116, 2, -20}, {108, 1, -24}, {100, 1, -28},
        {92, 1, -32}, {85, 1, -36}, {155, 2, 0},  {147, 1, -4}, {139, 1, -8},  {131, 1, -12}, {124, 1, -16},
        {193, 2, 20}, {185, 1, 16}, {177, 1, 12}, {169, 1, 8},  {162, 1, 4},   {232, 2, 40},  {224, 1, 36},
        {216, 1, 32}, {208, 1, 28}, {201, 1, 24},
    };
    EXPECT_EQ(ticksOf(graph::buildTicks({-80, 0, kLinear}, 155)), expected);

    struct Case {
        const char* what;
        Axis axis;
        int length;
        double step;  // between majors; 0: the minimum's entry alone
        double firstMajor;
    };
    // The range is divided by the number of majors and raised to a larger round step. 0..1 over
    // 100 pixels gives 1 / 4 = 0.25 and so 0.5; 0..2 over 105 gives 2 / 4 = 0.5, itself a step,
    // and moves on to 1. 100000 over 50 pixels asks for 50000 and stops at 1000.
    const Case cases[] = {
        {"0..1 over 100: four majors, 0.5 apart", {0, 1, kLinear}, 100, 0.5, 0.5},
        {"0..2 over 105: a step equal to its lower neighbour takes the larger", {0, 2, kLinear}, 105, 1, 1},
        {"range over 1000 per major: 1000", {0, 100000, kLinear}, 50, 1000, 1000},
        {"shorter than 25 pixels", {-80, 0, kLinear}, 24, 0, 0},
        {"no range", {5, 5, kLinear}, 200, 0, 0},
        {"upside down", {10, -10, kLinear}, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<TickEntry> ticks = graph::buildTicks(c.axis, c.length);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks[0].kind, graph::kMajor);
        EXPECT_EQ(ticks[0].offset, 0);
        EXPECT_EQ(ticks[0].value, c.axis.min);
        if (c.step == 0) {
            EXPECT_EQ(ticks.size(), 1u);
            continue;
        }
        // The minimum's entry, then a major and four minors for each 25 pixels.
        ASSERT_EQ(ticks.size(), 1u + 5u * static_cast<size_t>(c.length / 25));
        EXPECT_DOUBLE_EQ(ticks[1].value, c.firstMajor);
        // Each major comes before its own minors, so entries 1 and 6 are neighbouring majors. A
        // case with a step therefore needs at least 50 pixels.
        EXPECT_DOUBLE_EQ(ticks[6].value - ticks[1].value, c.step);
    }
}

// 20 Hz to 20 kHz over 300 pixels: 100 pixels a decade, the 10 Hz major left
// of the plot, the minor lines at 20 ... 90, 200 ... 900 and so on.
TEST(CustomGraphMapping, LogarithmicAxisHasWholeDecades) {
    const Axis hz{20, 20000, kLogarithmic};
    struct Case {
        double value;
        double offset;
    };
    for (const Case& c : {Case{20, 0}, Case{200, 100}, Case{2000, 200}, Case{20000, 300}, Case{0, 0}}) {
        SCOPED_TRACE(c.value);
        if (c.value == 0) {
            EXPECT_EQ(graph::valueToOffset(hz, 300, 0), graph::valueToOffset(hz, 300, 1e-6))
                << "zero counts as the smallest decade";
            continue;
        }
        EXPECT_NEAR(graph::valueToOffset(hz, 300, c.value), c.offset, 1e-9);
        EXPECT_NEAR(graph::offsetToValue(hz, 300, c.offset), c.value, 1e-9 * c.value);
    }

    const std::vector<Tick> ticks = ticksOf(graph::buildTicks(hz, 300));
    // The decades of 10, 100, 1000 and 10000, each a major and eight minors, after the minimum's
    // entry. 20000 lies inside the last, so no fifth begins.
    ASSERT_EQ(ticks.size(), 1u + 4u * 9u);
    EXPECT_EQ(ticks[0], (Tick{0, 2, 20}));
    // Rounded to the nearest pixel, unlike the linear table: 100 x log10(10 / 20) = -30.1 gives
    // -30 and 100 x log10(100 / 20) = 69.9 gives 70.
    const Tick majors[] = {{-30, 2, 10}, {70, 2, 100}, {170, 2, 1000}, {270, 2, 10000}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ticks[1 + 9 * k], majors[k]);
    }
    // Entry 1 + 9k is a major and the eight after it are its minors, 2 to 9 times the decade:
    // entry 2 is 20, entry 9 is 90, entry 11 is 200. Their kind is 0, where the linear table's
    // minors have 1.
    EXPECT_EQ(ticks[2], (Tick{0, 0, 20}));
    EXPECT_EQ(ticks[9], (Tick{65, 0, 90}));
    EXPECT_EQ(ticks[11], (Tick{100, 0, 200}));
    EXPECT_EQ(ticks[20], (Tick{200, 0, 2000}));

    // A minimum on a decade and one below 1 count their decades alike.
    EXPECT_NEAR(graph::valueToOffset({1, 1000, kLogarithmic}, 300, 10), 100, 1e-9);
    EXPECT_NEAR(graph::valueToOffset({0.1, 100, kLogarithmic}, 300, 1), 100, 1e-9);
    EXPECT_NEAR(graph::valueToOffset({0.5, 500, kLogarithmic}, 300, 5), 100, 1e-9);
    EXPECT_NEAR(graph::offsetToValue({0.5, 500, kLogarithmic}, 300, 200), 50, 1e-9);
}

// Axes the editors never make must still map to finite pixels inside the
// plot and build finite tables: no division by zero, no NaN.
TEST(CustomGraphMapping, DegenerateAxesStayFiniteAndInside) {
    struct Case {
        const char* what;
        Axis axis;
        size_t ticks;  // entries of the table; 0: not checked
    };
    // A minimum at or below zero counts as 1e-6, the lowest decade. For 0..100 the decades start
    // at 1e-6 and run to 10, eight of them, with 9 entries each; 100 is the maximum itself and
    // starts none.
    const Case cases[] = {
        {"log, both ends one decade entry", {10, 10, kLogarithmic}, 1},
        {"log, one non-decade value", {20, 20, kLogarithmic}, 1},
        {"log, upside down in one decade", {50, 10, kLogarithmic}, 1},
        {"log, minimum 0", {0, 100, kLogarithmic}, 1 + 8 * 9},
        {"log, minimum negative", {-30, 30, kLogarithmic}, 1 + 8 * 9},
        {"log, minimum below the table", {1e-9, 1e-3, kLogarithmic}, 1 + 3 * 9},
        {"log, beyond the table", {1e9, 1e12, kLogarithmic}, 1},
        {"linear, no range", {5, 5, kLinear}, 1},
    };
    const double probes[] = {-1e300, -30, -1, 0, 1e-9, 1e-6, 0.5, 1, 10, 30, 100, 1e9, 1e300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int length : {0, 1, 255}) {
            // Length 0 is what plotRect gives a graph too small for its margins, so dividing by it
            // has to be avoided.
            for (double v : probes) {
                const double offset = graph::valueToOffset(c.axis, length, v);
                ASSERT_TRUE(std::isfinite(offset)) << v;
                // min and max put the ends in order, because one axis runs upside down. A value
                // outside the range has to be finite but may fall outside the plot.
                const bool inRange = v >= std::min(c.axis.min, c.axis.max) && v <= std::max(c.axis.min, c.axis.max);
                if (inRange) {
                    EXPECT_GE(offset, 0) << v << " over " << length;
                    EXPECT_LE(offset, length) << v << " over " << length;
                }
            }
            for (double offset : {-5.0, 0.0, length / 2.0, double(length)}) {
                EXPECT_TRUE(std::isfinite(graph::offsetToValue(c.axis, length, offset))) << offset;
            }
            for (const TickEntry& e : graph::buildTicks(c.axis, length)) {
                EXPECT_TRUE(std::isfinite(e.value));
            }
        }
        EXPECT_EQ(graph::buildTicks(c.axis, 255).size(), c.ticks);
    }
}

// What the graph raised, in order.
struct GraphRaised {
    // The name given in the fixture's table, so a failure prints moved or released instead of an
    // event type number.
    std::string what;
    int index;
    long extra;
    bool operator==(const GraphRaised& other) const = default;
};

std::ostream& operator<<(std::ostream& out, const GraphRaised& raised) {
    return out << raised.what << "(" << raised.index << ", " << raised.extra << ")";
}

constexpr int kGraphId = 24150;

// Four handlers on the parent panel write into one list, so tests compare the order across event
// types as well as the payloads. A test calls makeGraph first, because the handlers read graph.
class CustomGraphTest : public ::testing::Test {
protected:
    CustomGraphTest() : frame(new wxFrame(nullptr, wxID_ANY, "graphs")), editor(new wxPanel(frame)) {
        frame->SetClientSize(400, 300);
        editor->SetBackgroundColour(kGround);
        const std::pair<wxEventType, const char*> types[] = {
            {wxEVT_GRAPH_POINT_MOVED, "moved"},
            {wxEVT_GRAPH_POINT_PRESSED, "pressed"},
            {wxEVT_GRAPH_POINT_RELEASED, "released"},
            {wxEVT_GRAPH_POINT_ALT_DRAG, "alt"},
        };
        for (const auto& [type, name] : types) {
            // The table holds plain event types; wrapping one in the typed tag gives Bind the
            // event class the lambda takes. name and type are captured by copy, because the table
            // is gone when the events arrive.
            editor->Bind(wxEventTypeTag<wxCommandEvent>(type), [this, name = name, type = type](wxCommandEvent& event) {
                EXPECT_EQ(event.GetId(), kGraphId);
                // A release speaks for the graph as a whole, the other three for one point, whose
                // address inside the graph they carry.
                if (type == wxEVT_GRAPH_POINT_RELEASED) {
                    EXPECT_EQ(event.GetEventObject(), graph);
                } else {
                    EXPECT_EQ(event.GetEventObject(), graph->GetPoint(event.GetInt())) << "the record inside the graph";
                }
                raised.push_back({name, event.GetInt(), event.GetExtraLong()});
            });
        }
        frame->Show();
    }
    ~CustomGraphTest() override { frame->Destroy(); }

    // The equaliser's graph: 20 Hz .. 20 kHz logarithmic, -30 .. 30 dB.
    wxtyCustomGraph* makeGraph() {
        // 300 x 150 with a margin of 22 gives the plot (22, 22, 255, 105) that the tests count on.
        graph = new wxtyCustomGraph(editor, kGraphId, "", wxPoint(10, 10), wxSize(300, 150), 20, 20000, -30, 30, 0,
                                    kLogarithmic, kLinear, 5, 22);
        graph->SetBackgroundColour(kFace);
        graph->SetForegroundColour(*wxWHITE);
        return graph;
    }

    // The pixel positions are doubles; mouse positions are whole, so they are rounded to the
    // nearest.
    static wxPoint centre(const wxtyGraphPoint& p) {
        return {static_cast<int>(std::lround(p.pixelX)), static_cast<int>(std::lround(p.pixelY))};
    }

    static inline const wxColour kGround{237, 234, 214};
    static inline const wxColour kFace{40, 40, 40};

    wxFrame* frame;
    wxPanel* editor;
    // Set by makeGraph and owned by the panel.
    wxtyCustomGraph* graph = nullptr;
    std::vector<GraphRaised> raised;
};

TEST_F(CustomGraphTest, MapsThroughItsPlotRect) {
    makeGraph();
    const wxRect plot = graph->GetPlotRect();
    EXPECT_EQ(plot, wxRect(22, 22, 255, 105));
    // 255 pixels over three decades: 85 a decade.
    EXPECT_DOUBLE_EQ(graph->ValueToX(20), 22);
    EXPECT_NEAR(graph->ValueToX(200), 22 + 85, 1e-9);
    EXPECT_EQ(graph->ValueToX(0), graph->ValueToX(1e-6));
    // 22 + 105 - 1 = 126. Y grows downwards, so the minimum is at the bottom, and 0 dB, half way,
    // lies 52.5 pixels above it.
    EXPECT_DOUBLE_EQ(graph->ValueToY(-30), 126) << "the plot's bottom row";
    EXPECT_DOUBLE_EQ(graph->ValueToY(0), 126 - 52.5);
    EXPECT_DOUBLE_EQ(graph->YToValue(126), -30);
    EXPECT_NEAR(graph->XToValue(22 + 255), 20000, 1e-6);
}

TEST_F(CustomGraphTest, PointsAndCurvesAreReachedOnlyByValidIndexes) {
    makeGraph();
    graph->AddPoint(1000, 0, graph->GetPlotRect());
    ASSERT_NE(graph->GetPoint(0), nullptr);
    EXPECT_EQ(graph->GetPoint(1), nullptr);
    EXPECT_EQ(graph->GetPoint(-1), nullptr);
    EXPECT_NE(graph->GetCurve(0), nullptr);
    EXPECT_NE(graph->GetCurve(1), nullptr);
    EXPECT_NE(graph->GetCurve(0), graph->GetCurve(1));
    EXPECT_EQ(graph->GetCurve(2), nullptr);
    EXPECT_EQ(graph->GetCurve(-1), nullptr);

    // The three-value form: a draggable 10 x 10 handle bounded by the rect.
    const wxtyGraphPoint& p = *graph->GetPoint(0);
    EXPECT_TRUE(p.draggable);
    EXPECT_EQ(p.bounds, graph->GetPlotRect());
    EXPECT_DOUBLE_EQ(p.pixelX, graph->ValueToX(1000));
    EXPECT_DOUBLE_EQ(p.pixelY, graph->ValueToY(0));
    EXPECT_DOUBLE_EQ(p.left, p.pixelX - 5);
    EXPECT_EQ(p.hitArea, wxRect(static_cast<int>(p.pixelX - 5), static_cast<int>(p.pixelY - 5), 10, 10));

    // Moving a point from code moves its hit area along and raises nothing.
    wxtyGraphPoint* moved = graph->GetPoint(0);
    moved->SetX(100, 50.5);
    moved->SetY(10, 40.7);
    // SetX and SetY take the value and the pixel separately and store both as given. The area's
    // corner is cut, not rounded: 50.5 - 5 = 45.5 gives 45 and 40.7 - 5 = 35.7 gives 35.
    EXPECT_EQ(moved->hitArea, wxRect(45, 35, 10, 10));
    EXPECT_EQ(moved->xValue, 100);
    EXPECT_EQ(moved->yValue, 10);
    EXPECT_TRUE(raised.empty());
}

TEST_F(CustomGraphTest, OverlappingPointsAreGrabbedAndMovedTogether) {
    makeGraph();
    graph->AddPoint(1000, 0, graph->GetPlotRect());
    graph->AddPoint(1000, 0, graph->GetPlotRect());
    const wxPoint at = centre(*graph->GetPoint(0));
    const wxPoint to = at + wxPoint(20, -10);
    sendMouse(*graph, wxEVT_LEFT_DOWN, at);
    EXPECT_TRUE(graph->HasCapture());
    sendMouse(*graph, wxEVT_MOTION, to);
    sendMouse(*graph, wxEVT_LEFT_UP, to);
    EXPECT_FALSE(graph->HasCapture());
    // One press and one motion reach both points in index order, but the release is raised once,
    // with the index of the last point held.
    const std::vector<GraphRaised> expected = {
        {"pressed", 0, 0}, {"pressed", 1, 0}, {"moved", 0, 0}, {"moved", 1, 0}, {"released", 1, 0}};
    EXPECT_EQ(raised, expected);
    for (int i = 0; i < 2; ++i) {
        const wxtyGraphPoint& p = *graph->GetPoint(i);
        EXPECT_EQ(centre(p), to);
        EXPECT_DOUBLE_EQ(p.xValue, graph->XToValue(to.x));
        EXPECT_DOUBLE_EQ(p.yValue, graph->YToValue(to.y));
        EXPECT_FALSE(p.pressed);
    }
}

TEST_F(CustomGraphTest, RightPressGrabsAnyPointWithoutMovingIt) {
    makeGraph();
    // draggable keeps its default, which the left press below shows to be false.
    wxtyGraphPoint fixed;
    fixed.xValue = 200;
    fixed.yValue = 10;
    fixed.bounds = graph->GetPlotRect();
    graph->AddPoint(fixed);
    const wxPoint at = centre(*graph->GetPoint(0));

    // The left button leaves a point that is not draggable alone.
    sendMouse(*graph, wxEVT_LEFT_DOWN, at);
    sendMouse(*graph, wxEVT_MOTION, at + wxPoint(30, 30));
    sendMouse(*graph, wxEVT_LEFT_UP, at + wxPoint(30, 30));
    EXPECT_TRUE(raised.empty());

    sendMouse(*graph, wxEVT_RIGHT_DOWN, at);
    // The right press grabs the point all the same and notes the mouse's y in it.
    EXPECT_EQ(graph->GetPoint(0)->altPressY, at.y);
    sendMouse(*graph, wxEVT_MOTION, at + wxPoint(3, -12));
    sendMouse(*graph, wxEVT_MOTION, at + wxPoint(3, -20));
    sendMouse(*graph, wxEVT_RIGHT_UP, at + wxPoint(3, -20));
    // The extra long carries the mouse's y itself, not the distance from the press, and the 3
    // pixels sideways leave no trace.
    const std::vector<GraphRaised> expected = {
        {"pressed", 0, 0}, {"alt", 0, at.y - 12}, {"alt", 0, at.y - 20}, {"released", 0, 0}};
    EXPECT_EQ(raised, expected);
    EXPECT_EQ(centre(*graph->GetPoint(0)), at);
    EXPECT_DOUBLE_EQ(graph->GetPoint(0)->xValue, 200);
    EXPECT_FALSE(graph->GetPoint(0)->altPressed);
    EXPECT_FALSE(graph->HasCapture());
}

TEST_F(CustomGraphTest, DragStopsAtTheBoundsEdge) {
    makeGraph();
    wxtyGraphPoint point;
    point.xValue = 1000;
    point.yValue = 0;
    // The last pixels inside are x 149 and y 89. The point starts at about x 166, outside this
    // rectangle, and is still grabbed; the first motion brings it in.
    point.bounds = wxRect(50, 30, 100, 60);
    point.draggable = true;
    graph->AddPoint(point);
    struct Case {
        wxPoint mouse;
        wxPoint centre;
    };
    // Each coordinate is held on its own: (100, 10) keeps its x and has only y moved, to 30.
    const Case cases[] = {
        {{0, 0}, {50, 30}},
        {{290, 140}, {149, 89}},
        {{100, 10}, {100, 30}},
        {{-40, 60}, {50, 60}},
    };
    sendMouse(*graph, wxEVT_LEFT_DOWN, centre(*graph->GetPoint(0)));
    for (const Case& c : cases) {
        sendMouse(*graph, wxEVT_MOTION, c.mouse);
        const wxtyGraphPoint& p = *graph->GetPoint(0);
        EXPECT_EQ(centre(p), c.centre) << c.mouse.x << "," << c.mouse.y;
        // Taken from the edge the point stopped at, not from the mouse.
        EXPECT_DOUBLE_EQ(p.xValue, graph->XToValue(c.centre.x));
        EXPECT_DOUBLE_EQ(p.yValue, graph->YToValue(c.centre.y));
        EXPECT_EQ(p.hitArea, wxRect(c.centre.x - 5, c.centre.y - 5, 10, 10));
    }
    sendMouse(*graph, wxEVT_LEFT_UP, wxPoint(0, 0));
}

TEST_F(CustomGraphTest, ReleasedOnlyWhenAPointWasHeld) {
    makeGraph();
    graph->AddPoint(1000, 0, graph->GetPlotRect());
    const wxPoint away(40, 100);
    for (wxEventType down : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN}) {
        sendMouse(*graph, down, away);
        sendMouse(*graph, wxEVT_MOTION, away + wxPoint(5, 5));
        sendMouse(*graph, down == wxEVT_LEFT_DOWN ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, away);
    }
    sendMouse(*graph, wxEVT_LEFT_UP, centre(*graph->GetPoint(0)));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(graph->HasCapture());
    EXPECT_DOUBLE_EQ(graph->GetPoint(0)->xValue, 1000);

    // Key presses are taken and do nothing.
    orvel::test::sendKey(*graph, WXK_LEFT);
    EXPECT_TRUE(raised.empty());
}

// Another window taking the mouse ends the drag as a release would: the
// editor hears the end, and later motion moves nothing.
TEST_F(CustomGraphTest, LostCaptureEndsTheDrag) {
    makeGraph();
    graph->AddPoint(1000, 0, graph->GetPlotRect());
    const wxPoint at = centre(*graph->GetPoint(0));
    sendMouse(*graph, wxEVT_LEFT_DOWN, at);
    wxMouseCaptureLostEvent lost(graph->GetId());
    graph->HandleWindowEvent(lost);
    EXPECT_FALSE(graph->HasCapture());
    sendMouse(*graph, wxEVT_MOTION, at + wxPoint(20, 0));
    sendMouse(*graph, wxEVT_LEFT_UP, at + wxPoint(20, 0));
    // The button's own release after the loss adds no second event.
    const std::vector<GraphRaised> expected = {{"pressed", 0, 0}, {"released", 0, 0}};
    EXPECT_EQ(raised, expected);
    EXPECT_EQ(centre(*graph->GetPoint(0)), at);
}

TEST_F(CustomGraphTest, DrawsCurvesInFlagOrderAndPointsByHover) {
    makeGraph();
    // Curve 0 along 0 dB, curve 1 straight up through 1 kHz: they cross.
    *graph->GetCurve(0) = {{20, 0}, {20000, 0}};
    *graph->GetCurve(1) = {{1000, -30}, {1000, 30}};
    const wxPoint crossing(static_cast<int>(graph->ValueToX(1000)), static_cast<int>(graph->ValueToY(0)));
    const wxColour red(255, 30, 30);
    const wxColour blue(30, 30, 255);

    wxImage image = renderControl(*graph);
    EXPECT_TRUE(colourAt(image, crossing, red, 40)) << "curve 0 on top by default";
    // The covered curve must still be there. It runs up the plot's 105 rows and loses only a few
    // of them at the crossing.
    EXPECT_GT(pixelsNear(image, graph->GetPlotRect(), blue), 50);
    // With these flags curve 1 is drawn over curve 0; the data stay as they were.
    graph->SetCurveFlags(1, 0);
    image = renderControl(*graph);
    EXPECT_TRUE(colourAt(image, crossing, blue, 40));

    // The plot's frame, the grey rim and the parent's colour in the corner.
    EXPECT_TRUE(colourAt(image, {22, 60}, wxColour(90, 90, 90), 8));
    EXPECT_TRUE(colourAt(image, {150, 0}, wxColour(128, 128, 128), 8));
    EXPECT_TRUE(colourAt(image, {0, 0}, kGround, 8));

    graph->AddPoint(100, 20, graph->GetPlotRect());
    const wxPoint at = centre(*graph->GetPoint(0));
    EXPECT_TRUE(colourAt(renderControl(*graph), at, wxColour(192, 192, 192)));
    sendMouse(*graph, wxEVT_ENTER_WINDOW, at);
    EXPECT_TRUE(colourAt(renderControl(*graph), at, *wxWHITE));
    // Five pixels out is the rim of the 10-pixel handle, where the black is blended with its
    // surroundings, hence the wide tolerance.
    EXPECT_TRUE(colourAt(renderControl(*graph), at + wxPoint(5, 0), *wxBLACK, 90)) << "outline";
    sendMouse(*graph, wxEVT_LEAVE_WINDOW, at);
    EXPECT_TRUE(colourAt(renderControl(*graph), at, wxColour(192, 192, 192)));
}

// The 10 Hz label of the major left of the plot hangs past the window's
// left edge; it must not land on whatever lies beside the graph.
TEST_F(CustomGraphTest, PaintsNothingOutsideItsWindow) {
    makeGraph();
    *graph->GetCurve(0) = {{1, -100}, {1e6, 100}};
    // The whole picture is painted in a marker colour and the graph drawn 50 pixels in. Render
    // draws straight into this context, without a window's clipping, so keeping inside is up to
    // the graph.
    const wxImage image = renderToImage(wxSize(400, 250), [&](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(orvel::test::kUntouched));
        gc.DrawRectangle(0, 0, 400, 250);
        gc.Translate(50, 50);
        graph->Render(gc);
    });
    const wxRect window(50, 50, 300, 150);
    int outside = 0;
    for (int y = 0; y < 250; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Tolerance 0 makes even a faint blend over the edge count.
            outside += !window.Contains(x, y) && !colourAt(image, {x, y}, orvel::test::kUntouched, 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
    // A graph that drew nothing would pass the count above; this pixel, 10 right and 2 down from
    // its corner, shows that it did draw.
    EXPECT_TRUE(colourAt(image, {60, 52}, kFace));
}

}  // namespace
