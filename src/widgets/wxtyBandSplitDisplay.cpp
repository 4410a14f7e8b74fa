#include "widgets/wxtyBandSplitDisplay.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyBandSplitDisplay, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyBandSplitDisplay, wxWindow)
    EVT_PAINT(wxtyBandSplitDisplay::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kRampStart(68, 114, 196);
const wxColour kRampEnd(169, 209, 142);

// The ends of the audible range: the split points close with them, and no
// centre band reaches below the lower one.
constexpr double kLowestPoint = 20.0;
constexpr double kHighestPoint = 20000.0;

}  // namespace

namespace bandsplit {

namespace {

unsigned char rampChannel(unsigned char start, unsigned char end, std::size_t i, std::size_t count) {
    return static_cast<unsigned char>(
        std::trunc(start + (static_cast<double>(end) - start) * static_cast<double>(i) / static_cast<double>(count)));
}

}  // namespace

std::vector<wxColour> bandColours(std::size_t count) {
    std::vector<wxColour> colours;
    colours.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        colours.emplace_back(rampChannel(kRampStart.Red(), kRampEnd.Red(), i, count),
                             rampChannel(kRampStart.Green(), kRampEnd.Green(), i, count),
                             rampChannel(kRampStart.Blue(), kRampEnd.Blue(), i, count));
    }
    colours.push_back(kRampEnd);
    return colours;
}

wxString bandLabel(double frequency) {
    if (frequency >= 1000) {
        return wxString::Format("%1.1fk", frequency / 1000);
    }
    // Truncating a value outside int's range is undefined; such a value
    // never reaches a drawn band.
    if (!(frequency > INT_MIN)) {
        return wxString::Format("%.0f", std::trunc(frequency));
    }
    return wxString::Format("%d", static_cast<int>(frequency));
}

std::optional<double> frequencyToX(double frequency, double lower, double upper, int plotX, int plotWidth) {
    if (!(frequency > 0) || !(lower > 0) || !(upper > 0)) {
        return std::nullopt;
    }
    const double span = std::log10(upper) - std::log10(lower);
    if (span == 0 || !std::isfinite(span)) {
        return std::nullopt;
    }
    const double x =
        std::min<double>(plotX + plotWidth - 1, plotX + plotWidth * (std::log10(frequency) - std::log10(lower)) / span);
    if (!std::isfinite(x)) {
        return std::nullopt;  // an infinite frequency on an axis running right to left
    }
    return x;
}

std::vector<Band> layoutBands(const std::vector<double>& frequencies, bool centreMode, double lower, double upper,
                              int plotX, int plotWidth) {
    const auto toX = [&](double frequency) { return frequencyToX(frequency, lower, upper, plotX, plotWidth); };
    // The frequencies that have a place on the axis, with their positions in
    // the list (which pick their colours).
    std::vector<std::pair<double, std::size_t>> points;
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        if (toX(frequencies[i])) {
            points.emplace_back(frequencies[i], i);
        }
    }
    std::vector<Band> bands;
    if (points.size() < 2) {
        return bands;
    }
    std::optional<double> previousRight;
    if (centreMode) {
        // Each band reaches from its centre as far up as the step from the
        // centre below (the first band: to the centre above); the first
        // starts as far below its centre, but not below 20 Hz.
        const double first = points[0].first;
        const double firstStep = points[1].first - first;
        const std::optional<double> firstLeft = toX(std::max(kLowestPoint, first - firstStep));
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [centre, index] = points[i];
            const double step = i == 0 ? firstStep : centre - points[i - 1].first;
            const std::optional<double> right = toX(centre + step);
            const std::optional<double> left = previousRight ? std::optional<double>(*previousRight - 2) : firstLeft;
            if (!right || !left) {
                continue;
            }
            bands.push_back({*left, *right, (*left + *right) / 2, centre, index});
            previousRight = right;
        }
    } else {
        const std::optional<double> firstLeft = toX(points[0].first);
        for (std::size_t j = 1; j < points.size(); ++j) {
            const auto [edge, index] = points[j];
            const std::optional<double> right = toX(edge);
            const std::optional<double> left = previousRight ? std::optional<double>(*previousRight - 2) : firstLeft;
            if (!right || !left) {
                continue;
            }
            bands.push_back({*left, *right, *right, edge, index});
            previousRight = right;
        }
    }
    return bands;
}

}  // namespace bandsplit

namespace {

// A box with its top corners rounded (radius 3), its sides running down to
// y + height and no bottom edge: a taller rounded box cut off at the bottom.
// Drawn as this path rather than as a rounded box under a clip, which makes
// the outline's stroke slower.
wxGraphicsPath topRounded(wxGraphicsContext& gc, double x, double y, double width, double height) {
    const double r = std::min({3.0, width / 2, height});
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(x, y + height);
    if (r > 0) {
        path.AddLineToPoint(x, y + r);
        path.AddArcToPoint(x, y, x + r, y, r);
        path.AddLineToPoint(x + width - r, y);
        path.AddArcToPoint(x + width, y, x + width, y + r, r);
    } else {
        path.AddLineToPoint(x, y);  // too narrow to round
        path.AddLineToPoint(x + width, y);
    }
    path.AddLineToPoint(x + width, y + height);
    return path;
}

}  // namespace

wxtyBandSplitDisplay::wxtyBandSplitDisplay(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, double lower, double upper)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, wxEmptyString),
      m_frequencies{98, 138, 192, 273, 377, 544, 770, 1089, 1530, 2175},
      m_lower(lower),
      m_upper(upper) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    m_plot = wxRect(origin.x + 5, origin.y + 5, client.x - 10, client.y - 25);
    m_colours = bandsplit::bandColours(m_frequencies.size());
}

void wxtyBandSplitDisplay::SetSplitFrequencies(const std::vector<double>& frequencies) {
    std::vector<double> shown = frequencies;
    if (!m_centreMode) {
        shown.insert(shown.begin(), kLowestPoint);
        shown.push_back(kHighestPoint);
    }
    // Every refresh sets them: the ones drawn already repaint nothing.
    if (shown == m_frequencies && m_centreMode == m_drawnCentreMode) {
        return;
    }
    m_frequencies = std::move(shown);
    m_drawnCentreMode = m_centreMode;
    m_colours = bandsplit::bandColours(m_frequencies.size());
    Refresh();
}

void wxtyBandSplitDisplay::SetRange(double lower, double upper) {
    m_lower = lower;
    m_upper = upper;
    Refresh();
}

std::optional<double> wxtyBandSplitDisplay::FrequencyToX(double frequency) const {
    return bandsplit::frequencyToX(frequency, m_lower, m_upper, m_plot.x, m_plot.width);
}

std::vector<bandsplit::Band> wxtyBandSplitDisplay::GetBands() const {
    return bandsplit::layoutBands(m_frequencies, m_centreMode, m_lower, m_upper, m_plot.x, m_plot.width);
}

wxSize wxtyBandSplitDisplay::labelExtent(const wxString& label, const wxFont& font) {
    std::pair key(font.GetNativeFontInfoDesc(), label);
    const auto found = m_extents.find(key);
    if (found != m_extents.end()) {
        return found->second;
    }
    wxSize extent;
    GetTextExtent(label, &extent.x, &extent.y, nullptr, nullptr, &font);
    m_extents.emplace(std::move(key), extent);
    return extent;
}

namespace {

// A label box is this much wider than its text on each side, and two boxes
// keep at least this gap between them.
constexpr int kBoxMargin = 3;
constexpr int kBoxGap = 1;

}  // namespace

const wxFont& wxtyBandSplitDisplay::smallFont() {
    // Kept from paint to paint: comparing two separately made fonts asks the
    // display for their pixel sizes.
    if (!m_smallFont.IsOk() || !m_smallFrom.IsSameAs(GetFont())) {
        m_smallFrom = GetFont();
        m_smallFont = m_smallFrom.Smaller();
    }
    return m_smallFont;
}

wxtyBandSplitDisplay::LabelFonts wxtyBandSplitDisplay::labelFonts(const std::vector<bandsplit::Band>& bands) {
    smallFont();
    wxArrayString labels;
    int widest = 0;
    for (const bandsplit::Band& band : bands) {
        labels.push_back(bandsplit::bandLabel(band.frequency));
        widest = std::max(widest, labelExtent(labels.back(), m_smallFrom).x);
    }
    // The closest two label points bound every label: one font for all of
    // them, so the strip reads evenly.
    double closest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < bands.size(); ++i) {
        closest = std::min(closest, bands[i].labelX - bands[i - 1].labelX);
    }
    if (widest + 2 * kBoxMargin + kBoxGap <= closest) {
        return {m_smallFont, m_smallFrom};
    }
    const int room = std::max(1, static_cast<int>(std::floor(closest)) - 2 * kBoxMargin - kBoxGap);
    const wxFont& fitted = m_fittedLabels.get(*this, labels, wxSize(room, INT_MAX / 2), m_smallFont);
    return {fitted, fitted};
}

wxRect2DDouble wxtyBandSplitDisplay::labelBox(const bandsplit::Band& band, const wxFont& boxFont) {
    const wxSize extent = labelExtent(bandsplit::bandLabel(band.frequency), boxFont);
    const int bottom = m_plot.y + m_plot.height - 1;
    return {band.labelX - (extent.x + 2.0 * kBoxMargin) / 2.0, static_cast<double>(bottom + 4),
            static_cast<double>(extent.x + 2 * kBoxMargin), static_cast<double>(extent.y - 4)};
}

wxFont wxtyBandSplitDisplay::GetLabelFont() { return labelFonts(GetBands()).text; }

std::vector<wxRect2DDouble> wxtyBandSplitDisplay::GetLabelBoxes() {
    const std::vector<bandsplit::Band> bands = GetBands();
    const LabelFonts fonts = labelFonts(bands);
    std::vector<wxRect2DDouble> boxes;
    boxes.reserve(bands.size());
    for (const bandsplit::Band& band : bands) {
        boxes.push_back(labelBox(band, fonts.box));
    }
    return boxes;
}

void wxtyBandSplitDisplay::Render(wxGraphicsContext& gc) {
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    // Ten outlined bands and labels cost far more than one bitmap: the
    // drawing is kept until something it shows changes. The labels' font
    // follows from the small font and the bands, so a paint that finds the
    // drawing kept measures no label.
    std::ostringstream key;
    key.precision(17);
    key << m_centreMode << '|' << m_lower << '|' << m_upper << '|' << m_plot.x << ',' << m_plot.y << ',' << m_plot.width
        << ',' << m_plot.height << '|' << GetParent()->GetBackgroundColour().GetRGBA() << '|'
        << GetBackgroundColour().GetRGBA() << '|' << smallFont().GetNativeFontInfoDesc() << '|';
    for (const double frequency : m_frequencies) {
        key << frequency << ',';
    }
    key << '|';
    for (const wxColour& colour : m_colours) {
        key << colour.GetRGBA() << ',';
    }
    m_cache.render(gc, wxRect(origin, client), GetContentScaleFactor(), key.str(),
                   [&](wxGraphicsContext& cached) { Draw(cached, client); });
}

void wxtyBandSplitDisplay::Draw(wxGraphicsContext& gc, const wxSize& client) {
    const int y = m_plot.y;
    const int height = m_plot.height;
    const int bottom = y + height - 1;

    // The last label sits on the plot's right edge and its box would reach
    // past the window, over whatever lies beside it.
    gc.Clip(0, 0, client.x, client.y);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
    gc.DrawRectangle(0, 0, client.x, client.y);
    gc.SetBrush(wxBrush(GetBackgroundColour()));
    gc.DrawRoundedRectangle(0, 0, client.x - 1, client.y - 1, 3);
    const std::vector<bandsplit::Band> bands = GetBands();
    const LabelFonts fonts = labelFonts(bands);
    gc.SetFont(fonts.text, *wxWHITE);

    const int labelRadius = m_centreMode ? 2 : 3;
    const int textShift = m_centreMode ? 2 : 0;
    for (const bandsplit::Band& band : bands) {
        // Colours are made for the stored count, which no band index reaches.
        const wxColour& colour = m_colours[std::min(band.colour, m_colours.size() - 1)];
        const wxPen pen(colour, 1, wxPENSTYLE_SOLID);
        gc.SetPen(pen);
        gc.SetBrush(wxBrush(wxColour(colour.Red(), colour.Green(), colour.Blue(), 127)));
        gc.DrawPath(topRounded(gc, band.left, y, band.right - band.left + 2, height));
        gc.StrokeLine(band.left, bottom, band.right + 2, bottom);

        const wxString label = bandsplit::bandLabel(band.frequency);
        const wxRect2DDouble box = labelBox(band, fonts.box);
        const wxSize extent = labelExtent(label, fonts.box);
        const int tw = extent.x;
        const int th = extent.y;
        gc.SetBrush(wxBrush(colour));
        gc.DrawRoundedRectangle(box.m_x, box.m_y, box.m_width, box.m_height, labelRadius);
        gc.DrawText(label, band.labelX - tw / 2 + textShift, (th + 7) / 2 + bottom - th / 2 - 1);
    }
    gc.ResetClip();
}

void wxtyBandSplitDisplay::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
