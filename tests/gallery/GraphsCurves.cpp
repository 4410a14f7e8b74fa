// The graphs of the "graphs" page: compressor curves (one channel with its
// lone grey point, two channels, the first switched off), an LFO waveform,
// and an equaliser's response on logarithmic frequency axes with one handle
// per band.

#include "GalleryPages.h"
#include "ui/AppearanceManager.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomGraph.h"

#include <wx/sizer.h>

#include <cmath>

namespace orvel::gallery {

namespace {

// A compressor's static curve over -80 .. 0 dB: 1:1 below the threshold,
// `ratio`:1 above it, a knee `knee` dB wide between.
wxtyCustomGraph::Curve compressorCurve(double threshold, double ratio, double knee) {
    // Upper end of the knee: half of it lies on each side of the threshold, so -30 with a 12 dB
    // knee gives -24.
    const double above = threshold + knee / 2;
    // Points run in rising input order, which holds while the knee stays inside -80 .. 0. For
    // (-30, 4, 12) they are (-80, -80), (-36, -36), (-30, -30), (-24, -28.5) and (0, -22.5): above
    // the threshold each 4 dB in adds 1 dB out. The last point is the same formula as the one
    // before it, taken at input 0.
    return {{-80, -80},
            {threshold - knee / 2, threshold - knee / 2},
            {threshold, threshold},
            {above, threshold + (above - threshold) / ratio},
            {0, threshold - threshold / ratio}};
}

// One bell of the equaliser: centre in Hz, gain in dB at that centre, and the distance from it at
// which half the gain is left. Frequency and width are divided by, so neither may be zero.
struct Band {
    double frequency;
    double gain;
    double width;  // octaves
};

// The equaliser's response as the sum of its bands' bells, 256 points.
wxtyCustomGraph::Curve response(const Band (&bands)[4]) {
    wxtyCustomGraph::Curve curve;
    for (int i = 0; i <= 255; ++i) {
        // Equal ratios rather than equal steps, so the points are evenly spread on a logarithmic
        // axis: i = 0 gives 20 Hz and i = 255 gives 20 kHz.
        const double f = 20 * std::pow(1000.0, i / 255.0);
        double gain = 0;
        for (const Band& b : bands) {
            // Distance from the centre in units of the band's width. At one width the divisor
            // below is 2, so the 9 dB band at 80 Hz adds 4.5 dB at 1.2 octaves to either side.
            const double octaves = std::log2(f / b.frequency) / b.width;
            gain += b.gain / (1 + octaves * octaves);
        }
        curve.emplace_back(f, gain);
    }
    return curve;
}

}  // namespace

void buildGraphsCurves(wxWindow* page, wxSizer* sizer) {
    const bool dark = AppearanceManager::getInstance().isDarkMode();
    const wxColour face = dark ? wxColour(50, 50, 50) : wxColour(70, 70, 70);
    // Generic so that it hands back the graph's own type, which lets the calls below go on using
    // that class's methods without a cast.
    const auto styled = [&](auto* graph) {
        graph->SetBackgroundColour(face);
        graph->SetForegroundColour(*wxWHITE);
        return graph;
    };
    const auto compressor = [&]() {
        return styled(new wxtyCompressorGraph(page, wxID_ANY, "", wxDefaultPosition, wxSize(200, 200), -80, 0, -80, 0,
                                              0, graph::kLinear, graph::kLinear, 5, 22));
    };

    auto* compressors = new wxBoxSizer(wxHORIZONTAL);
    wxtyCompressorGraph* single = compressor();
    *single->GetCurve(0) = compressorCurve(-30, 4, 12);
    // The handle sits at the threshold on the 1:1 line, a point the curve itself passes through.
    single->AddPoint(-30, -30, single->GetPlotRect());
    compressors->Add(single, 0, wxRIGHT, 8);
    // Two graphs with the same pair of curves and handles: the first pass shows both curves, the
    // second hides curve 0.
    for (const bool firstOn : {true, false}) {
        wxtyCompressorGraph* both = compressor();
        *both->GetCurve(0) = compressorCurve(-30, 4, 12);
        *both->GetCurve(1) = compressorCurve(-50, 2, 8);
        both->AddPoint(-30, -30, both->GetPlotRect());
        both->AddPoint(-50, -50, both->GetPlotRect());
        both->SetCurvesVisible(firstOn, true);
        compressors->Add(both, 0, wxRIGHT, 8);
    }
    sizer->Add(labelled(page, "Compressor graphs: one channel, two channels, the first channel off", compressors), 0,
               wxALL, 8);

    auto* others = new wxBoxSizer(wxHORIZONTAL);
    auto* lfo = styled(new wxtyLfoGraph(page, wxID_ANY, "", wxDefaultPosition, wxSize(200, 100), 0, 2, 0, 1, 0,
                                        graph::kLinear, graph::kLinear, 5, 10));
    for (int i = 0; i <= 128; ++i) {
        const double x = 2.0 * i / 128;
        // One full sine cycle over 0 .. 2, kept within 0.05 .. 0.95 so that its peaks stay off the
        // edges of the 0 .. 1 axis: i = 32 gives (0.5, 0.95).
        lfo->GetCurve(0)->emplace_back(x, 0.5 + 0.45 * std::sin(M_PI * x));
    }
    others->Add(lfo, 0, wxRIGHT | wxALIGN_TOP, 8);

    auto* eq = styled(new wxtyCustomGraph(page, 5105, "", wxDefaultPosition, wxSize(300, 150), 20, 20000, -30, 30, 0,
                                          graph::kLogarithmic, graph::kLinear, 5, 22));
    const Band left[] = {{80, 9, 1.2}, {400, -6, 0.8}, {2500, 4, 1}, {10000, -12, 1.5}};
    const Band right[] = {{120, -4, 1}, {800, 5, 1}, {4000, -3, 0.7}, {12000, 6, 1}};
    *eq->GetCurve(0) = response(left);
    *eq->GetCurve(1) = response(right);
    for (const Band& b : left) {
        // A handle marks its band's own gain, not the summed curve: at 80 Hz it stands at 9 dB
        // while the tails of the other three bands bring the curve to about 8 dB.
        eq->AddPoint(b.frequency, b.gain, eq->GetPlotRect());
    }
    others->Add(eq, 0, wxALIGN_TOP);
    sizer->Add(
        labelled(page, "LFO graph; equaliser response, 20 Hz .. 20 kHz by -30 .. 30 dB, one handle per band", others),
        0, wxALL, 8);
}

}  // namespace orvel::gallery
