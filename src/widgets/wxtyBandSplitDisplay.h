#pragma once
// A passive strip showing how the audible range is divided into bands:
// translucent coloured bands on a logarithmic frequency axis, each with a
// small frequency label under it. It takes no input and raises no event; an
// editor sets the range and the band frequencies.
//
// Two modes, chosen by the public m_centreMode that the editor writes before
// it passes the frequencies: centre mode (the frequencies are band centres,
// each label in the middle of its band) and split mode (the frequencies are
// crossover points; 20 Hz and 20 kHz close the ends and each band is
// labelled at its upper edge).

#include "widgets/ContentFit.h"
#include "widgets/PaintCache.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/graphics.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bandsplit {

// The band colours for `count` frequencies: a ramp from (68, 114, 196)
// towards (169, 209, 142) over `count` steps, then the end colour itself, so
// count + 1 colours.
std::vector<wxColour> bandColours(std::size_t count);

// "%d" of the truncated value below 1000 Hz, "%1.1fk" of the kHz from 1000 on.
wxString bandLabel(double frequency);

// The x of `frequency` on a logarithmic axis that puts `lower` at `plotX` and
// `upper` at the plot's right edge; nothing lies further right than the last
// column of the plot, while frequencies below `lower` lie left of it. Nothing
// for a frequency or a limit of zero or below (no logarithm) or limits that
// make no axis.
std::optional<double> frequencyToX(double frequency, double lower, double upper, int plotX, int plotWidth);

// One band as drawn: its left and right x, the x its label is centred on,
// the frequency its label shows and its index into the band colours.
struct Band {
    double left = 0;
    double right = 0;
    double labelX = 0;
    double frequency = 0;
    std::size_t colour = 0;
};

// The bands that `frequencies` (as stored, end points included in split
// mode) make in either mode; each band after the first starts 2 pixels left
// of the previous band's right edge. Frequencies of zero or below, and bands
// whose edge would fall at or below 0 Hz, are left out; centre mode needs two
// frequencies and split mode two points, else there are no bands.
std::vector<Band> layoutBands(const std::vector<double>& frequencies, bool centreMode, double lower, double upper,
                              int plotX, int plotWidth);

}  // namespace bandsplit

class wxtyBandSplitDisplay : public wxWindow {
public:
    // True: the frequencies are band centres; false: they are split points.
    // Written by the owner before SetSplitFrequencies; writing it repaints
    // nothing, and the next paint draws the stored list in the mode it holds.
    bool m_centreMode = true;

    // Starts with ten centre-mode bands (98 Hz .. 2175 Hz) on the axis from
    // `lower` to `upper` Hz. The plot area follows the client size given
    // here.
    wxtyBandSplitDisplay(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         double lower, double upper);

    // Stores a copy of `frequencies`, in split mode with 20 Hz in front and
    // 20000 Hz at the end, and the band colours for the new count.
    void SetSplitFrequencies(const std::vector<double>& frequencies);
    void SetRange(double lower, double upper);
    double GetLower() const { return m_lower; }
    double GetUpper() const { return m_upper; }

    // Nothing for a frequency or limits that have no place on the axis.
    std::optional<double> FrequencyToX(double frequency) const;

    // The bands the next paint draws, with the mode, list and range it holds.
    std::vector<bandsplit::Band> GetBands() const;

    // The font the next paint draws the labels in: one step smaller than the
    // display's, and smaller again (down to 6 points) where the bands lie so
    // close that neighbouring labels would cover each other; a frequency
    // label is never cut or hidden under the next one.
    wxFont GetLabelFont();
    // The label boxes the next paint draws, one per band in GetBands' order:
    // 3 pixels wider than the text each side, centred on the label point.
    std::vector<wxRect2DDouble> GetLabelBoxes();

    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    // The whole drawing in client coordinates, for the cache.
    void Draw(wxGraphicsContext& gc, const wxSize& client);
    // The label's size in `font`; measuring lays the text out, a good part
    // of a paint, so sizes are kept per font.
    wxSize labelExtent(const wxString& label, const wxFont& font);
    // One step smaller than the display's font, made again when it changes.
    const wxFont& smallFont();
    // The labels' font for `bands`, and the font their boxes are measured
    // in: the display's own where the labels have room (their boxes then
    // leave the small text a margin), the drawing font where it had to be
    // made smaller.
    struct LabelFonts {
        wxFont text;
        wxFont box;
    };
    LabelFonts labelFonts(const std::vector<bandsplit::Band>& bands);
    wxRect2DDouble labelBox(const bandsplit::Band& band, const wxFont& boxFont);

    wxRect m_plot;
    std::vector<double> m_frequencies;
    // The mode m_frequencies were set for, so a change of mode alone repaints.
    bool m_drawnCentreMode = true;
    std::vector<wxColour> m_colours;
    double m_lower;
    double m_upper;

    wxFont m_smallFrom;                     // the display's font that m_smallFont was made from
    wxFont m_smallFont;                     // one step smaller, for the labels
    orvel::fit::FittedFont m_fittedLabels;  // smaller still, for close bands
    PaintCache m_cache;
    // Label sizes by font (its description) and text.
    std::map<std::pair<wxString, wxString>, wxSize> m_extents;

    wxDECLARE_ABSTRACT_CLASS(wxtyBandSplitDisplay);
    wxDECLARE_EVENT_TABLE();
};
