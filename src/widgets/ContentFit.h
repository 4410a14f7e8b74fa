#pragma once
// How big a control must be to show its content whole on this platform.
//
// The layouts give controls pixel sizes drawn for a smaller system font than
// GTK's, and GTK's own controls have parts (a spin's two buttons, a choice's
// arrow, an entry's frame) that need more room than those sizes leave. A
// layout's size is therefore a minimum: where the content needs more, the
// control takes what it needs and its sizer grows. Controls a sizer does not
// place (painted cards, absolute layouts) keep their geometry; the painted
// ones fit their text instead (`fittingFont`).

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <unordered_map>

class wxWindow;

namespace orvel::fit {

// Text widths measured once per font and text during one pass: the MIDI map
// editor's 128 lists hold the same names, and measuring a text costs a
// layout of it.
class TextWidths {
public:
    int width(const wxWindow& window, const wxString& text);
    // The same in a font the caller has already asked the window for (a
    // toolkit control's default font is looked up in the theme each time).
    int width(const wxWindow& window, const wxString& text, const wxFont& font);

private:
    std::unordered_map<wxString, int> m_widths;
    wxFont m_font;
};

// The size a block of lines needs in `font` as `window` measures text,
// with `padding` on each side (so twice the padding in all).
wxSize textBlockSize(const wxWindow& window, const wxArrayString& lines, const wxSize& padding,
                     const wxFont& font = wxNullFont);

// The size `window` needs to show its content whole: for the toolkit's
// controls their parts and texts (a choice's widest item), for the painted
// ones what they report as their best size; the window's current minimum for
// anything else (containers are sized by their sizers).
wxSize contentSize(wxWindow& window, TextWidths& widths);
// Whether `contentSize` measures the window (false for the containers and
// lists that their layout sizes).
bool measuresContent(const wxWindow& window);

// Whether the sizing rule applies to `window`: a control that a sizer places.
bool placedBySizer(const wxWindow& window);

// The name of the scrolled area a top-level window's content moves into when
// it is larger than the screen (`growToContent`): it belongs to no layout.
inline constexpr const char* kContentScrollerName = "contentScroller";

// Raises the minimum size of every control below `root` that a sizer places
// to what its content needs, in each direction separately (a layout's larger
// size stays), then lays `root` out again, scrolled areas included. A
// top-level `root` grows with its content up to the screen's work area;
// where its content needs more, the content moves into a scrolled area of
// its own (named `kContentScrollerName`) that fills the window.
void growToContent(wxWindow& root);

// Makes a scrolled page take the space its sizer gives it and scroll over
// its content: the layout's minimum (drawn as the whole page's size) would
// hold the page at its full height, below the screen's edge, so the page
// keeps only a small minimum and the sizer holding it stretches it both ways.
// A page no sizer places is left alone.
void stretchScrolledArea(wxWindow& scrolled);

// The font, no larger than `font`, at which every line fits into `room`
// (painted controls with fixed geometry). Stops shrinking at 6 points: a
// text that does not fit then is drawn at that size.
wxFont fittingFont(const wxWindow& window, const wxArrayString& lines, const wxSize& room, const wxFont& font);

// A one-line label's best size with `padding` on each side; wxDefaultSize
// for an empty label (the control's own size then stands).
wxSize labelSize(const wxWindow& window, const wxString& label, const wxSize& padding);

// A painted control's fitting font, worked out again only when its text,
// its room or its font change, so a repaint measures no text.
class FittedFont {
public:
    const wxFont& get(const wxWindow& window, const wxArrayString& lines, const wxSize& room, const wxFont& font);

private:
    wxArrayString m_lines;
    wxSize m_room;
    wxFont m_font;
    wxFont m_fitted;
};

// Lays out the nearest scrolled area or top-level window holding `window`
// once the current event is handled (several calls for one area before then
// lay it out once): a painted control whose text has grown beyond its size
// asks for room.
void relayoutAround(wxWindow& window);

}  // namespace orvel::fit
