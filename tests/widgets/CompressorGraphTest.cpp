// The compressor graph (its knee curve, the channels shown or hidden, the
// tinted points and the axis titles) and the LFO graph (curve only, points
// that react but are not drawn).

#include "WidgetTesting.h"
#include "widgets/wxtyCompressorGraph.h"

#include <gtest/gtest.h>
#include <wx/wx.h>

#include <cmath>

namespace {

using orvel::test::colourAt;
using orvel::test::kFace;
using orvel::test::pixelsNear;
using orvel::test::renderControl;
using orvel::test::sendMouse;

const wxColour kRed(255, 0, 0);
const wxColour kBlue(30, 30, 255);
const wxColour kTitle(127, 127, 127);

// Below the threshold 1:1, a knee at -30 dB, 4:1 above.
const wxtyCustomGraph::Curve kStaticCurve = {{-80, -80}, {-36, -36}, {-30, -30}, {-24, -28.5}, {0, -22.5}};
// The same shape moved down 20 dB: a second channel apart from the first.
const wxtyCustomGraph::Curve kLowerCurve = {{-80, -100}, {-36, -56}, {-30, -50}, {-24, -48.5}, {0, -42.5}};

class CompressorGraphTest : public ::testing::Test {
protected:
    CompressorGraphTest() : frame(new wxFrame(nullptr, wxID_ANY, "compressor graphs")), editor(new wxPanel(frame)) {
        frame->SetClientSize(400, 300);
        frame->Show();
    }
    ~CompressorGraphTest() override { frame->Destroy(); }

    // The editors' graph: both axes -80 .. 0 dB, linear, margin 22.
    wxtyCompressorGraph* makeCompressor() {
        auto* graph = new wxtyCompressorGraph(editor, 24160, "", wxPoint(0, 0), wxSize(200, 200), -80, 0, -80, 0, 0,
                                              graph::kLinear, graph::kLinear, 5, 22);
        graph->SetBackgroundColour(kFace);
        graph->SetForegroundColour(*wxWHITE);
        return graph;
    }

    static wxPoint centre(const wxtyGraphPoint& p) {
        return {static_cast<int>(std::lround(p.pixelX)), static_cast<int>(std::lround(p.pixelY))};
    }

    wxFrame* frame;
    wxPanel* editor;
};

TEST_F(CompressorGraphTest, DrawsItsCurveOnlyFromFivePairs) {
    wxtyCompressorGraph* graph = makeCompressor();
    const wxRect plot = graph->GetPlotRect();
    graph->AddPoint(-70, -10, plot);
    graph->AddPoint(-10, -70, plot);

    *graph->GetCurve(0) = kStaticCurve;
    wxImage image = renderControl(*graph);
    EXPECT_GT(pixelsNear(image, plot, kRed), 100);
    // The knee is rounded: the curve passes below the corner that the two
    // straight lines would make at -30 dB, whose pixel stays clear.
    const wxPoint corner(static_cast<int>(graph->ValueToX(-30)), static_cast<int>(graph->ValueToY(-30)) - 1);
    EXPECT_TRUE(colourAt(image, corner, kFace, 30));

    graph->GetCurve(0)->pop_back();
    image = renderControl(*graph);
    EXPECT_EQ(pixelsNear(image, plot, kRed), 0) << "four pairs: no curve";
    EXPECT_TRUE(colourAt(image, {22, 100}, wxColour(90, 90, 90), 8)) << "frame";
    EXPECT_TRUE(colourAt(image, centre(*graph->GetPoint(0)), wxColour(255, 70, 70)));
    // Clear of the rim and the labels of the value axis.
    EXPECT_GT(pixelsNear(image, wxRect(40, 2, 120, 17), kTitle, 40), 5) << "\"Input (dB)\" along the top";
    EXPECT_GT(pixelsNear(image, wxRect(179, 40, 19, 130), kTitle, 40), 5) << "\"Output (dB)\" up the right";
    // The grid: a linear -80 .. 0 axis over 155 pixels has its -60 dB major
    // line 38 pixels in.
    EXPECT_TRUE(colourAt(image, {22 + 38, 60}, wxColour(90, 90, 90), 8));
}

TEST_F(CompressorGraphTest, HiddenChannelsLoseCurveAndPoint) {
    wxtyCompressorGraph* graph = makeCompressor();
    const wxRect plot = graph->GetPlotRect();
    *graph->GetCurve(0) = kStaticCurve;
    *graph->GetCurve(1) = kLowerCurve;
    graph->AddPoint(-70, -10, plot);
    graph->AddPoint(-10, -70, plot);
    const wxPoint first = centre(*graph->GetPoint(0));
    const wxPoint second = centre(*graph->GetPoint(1));

    struct Case {
        bool firstShown;
        bool secondShown;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.firstShown << c.secondShown);
        graph->SetCurvesVisible(c.firstShown, c.secondShown);
        const wxImage image = renderControl(*graph);
        EXPECT_EQ(pixelsNear(image, plot, kRed) > 50, c.firstShown);
        EXPECT_EQ(pixelsNear(image, plot, kBlue) > 50, c.secondShown);
        EXPECT_EQ(colourAt(image, first, wxColour(255, 70, 70)), c.firstShown);
        EXPECT_EQ(colourAt(image, second, wxColour(70, 70, 255)), c.secondShown);
    }
    // The blue curve is only drawn when it has pairs: an empty one is skipped.
    graph->SetCurvesVisible(true, true);
    graph->GetCurve(1)->clear();
    EXPECT_EQ(pixelsNear(renderControl(*graph), plot, kBlue), 0);
}

TEST_F(CompressorGraphTest, ALonePointIsGreyAndExtraPointsAreNotDrawn) {
    wxtyCompressorGraph* graph = makeCompressor();
    const wxRect plot = graph->GetPlotRect();
    graph->AddPoint(-40, -40, plot);
    EXPECT_TRUE(colourAt(renderControl(*graph), centre(*graph->GetPoint(0)), wxColour(192, 192, 192)));
    graph->AddPoint(-60, -20, plot);
    graph->AddPoint(-25, -55, plot);
    const wxImage image = renderControl(*graph);
    EXPECT_TRUE(colourAt(image, centre(*graph->GetPoint(0)), wxColour(255, 70, 70)));
    EXPECT_TRUE(colourAt(image, centre(*graph->GetPoint(1)), wxColour(70, 70, 255)));
    EXPECT_TRUE(colourAt(image, centre(*graph->GetPoint(2)), kFace)) << "a third point is never drawn";
}

TEST_F(CompressorGraphTest, LfoGraphDrawsTheCurveAloneButItsPointsReact) {
    auto* lfo = new wxtyLfoGraph(editor, 24161, "", wxPoint(0, 0), wxSize(200, 100), 0, 2, 0, 1, 0, graph::kLinear,
                                 graph::kLinear, 5, 10);
    lfo->SetBackgroundColour(kFace);
    wxtyCustomGraph::Curve& wave = *lfo->GetCurve(0);
    for (int i = 0; i <= 64; ++i) {
        const double x = 2.0 * i / 64;
        wave.emplace_back(x, 0.5 + 0.5 * std::sin(M_PI * x));
    }
    *lfo->GetCurve(1) = {{0, 0.1}, {2, 0.1}};
    lfo->AddPoint(1, 0.5, lfo->GetPlotRect());
    const wxPoint at = centre(*lfo->GetPoint(0));

    const wxImage image = renderControl(*lfo);
    const wxRect inside(12, 12, 176, 76);
    EXPECT_GT(pixelsNear(image, inside, kRed), 50);
    EXPECT_EQ(pixelsNear(image, inside, kBlue), 0) << "no second curve";
    EXPECT_EQ(pixelsNear(image, inside, wxColour(90, 90, 90), 8), 0) << "no grid or frame";
    EXPECT_EQ(pixelsNear(image, wxRect(at.x - 6, at.y - 6, 12, 12), wxColour(192, 192, 192), 8), 0) << "no point";
    EXPECT_EQ(pixelsNear(image, wxRect(at.x - 6, at.y - 6, 12, 12), *wxBLACK, 8), 0) << "no point outline";

    int pressed = 0;
    int released = 0;
    editor->Bind(wxEVT_GRAPH_POINT_PRESSED, [&](wxCommandEvent&) { ++pressed; });
    editor->Bind(wxEVT_GRAPH_POINT_RELEASED, [&](wxCommandEvent&) { ++released; });
    sendMouse(*lfo, wxEVT_LEFT_DOWN, at);
    sendMouse(*lfo, wxEVT_MOTION, at + wxPoint(10, 0));
    sendMouse(*lfo, wxEVT_LEFT_UP, at + wxPoint(10, 0));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(centre(*lfo->GetPoint(0)), at + wxPoint(10, 0));
}

}  // namespace
