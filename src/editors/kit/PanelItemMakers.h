#pragma once
// Short makers for the items of a panel table (PanelSections.h), so a row
// table reads as a list of controls, and the group builder that turns a table
// into one titled panel. Shared by the editors whose pages are built from
// such tables.

#include "editors/kit/PanelSections.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <functional>
#include <vector>

class wxSizer;
class wxWindow;
class wxtyCustomPanel;

namespace orvel::builders {

using Items = std::vector<PanelItemSpec>;
using Keep = std::function<void(wxWindow*)>;

// A group panel on `parent`, added to `row` as `spec` says, its sizer opened
// with the header spacer (unless `ownTop`: the items make their own top) and
// then filled with `items`.
wxtyCustomPanel* buildGroup(wxWindow& parent, wxSizer& row, const SectionSpec& spec, const Items& items,
                            const PanelStyle& style, bool ownTop = false);

// A static text (wxID_STATIC; translated), natural size unless given.
PanelItemSpec caption(const char* text, const Placement& place, long labelStyle = 0,
                      const wxSize& size = wxDefaultSize);
PanelItemSpec choice(int id, const wxSize& size, const Placement& place, Keep keep, const char* label = "",
                     int displayMode = 0);
PanelItemSpec toggle(int id, const char* label, const wxSize& size, const Placement& place, Keep keep);
PanelItemSpec spacer(const wxSize& size, const Placement& place);
PanelItemSpec beginRow(const Placement& place);
PanelItemSpec beginColumn(const Placement& place);
PanelItemSpec end();

// A colour knob alone (no caption): minimum 0, the style's maximum, `start`
// as value and tool tip.
PanelItemSpec colourKnob(int id, const char* start, const wxSize& size, const Placement& place, Keep keep);
// A range knob (no caption): 0 to the style's maximum, `start` as value and
// tool tip, body radius `radius`.
PanelItemSpec rangeKnob(int id, const char* start, const wxSize& size, double radius, const Placement& place,
                        Keep keep);
// An empty status label used as a value readout.
PanelItemSpec readout(int id, const wxSize& size, const Placement& place, Keep keep);
PanelItemSpec moreButton(int id, const wxSize& size, const Placement& place, Keep keep);
PanelItemSpec flatButton(int id, const char* label, const wxSize& size, const Placement& place, Keep keep);
// The program's spin: the shown scale `displayLow`..`displayHigh` (used when
// logarithmic) and its unit.
struct SpinRange {
    double minimum = 0;
    double maximum = 254;
    double increment = 1;
    double displayLow = 1;
    double displayHigh = 100;
    const char* unit = "";
    bool logarithmic = false;
};
PanelItemSpec customSpin(int id, const SpinRange& range, const wxSize& size, const Placement& place, Keep keep);
// A single-thumb slider: style 8 and orientation vertical, or style 4 and
// horizontal; value, range, thumb size and colour option as given.
struct SliderSpec {
    int value = 127;
    int minimum = 0;
    int maximum = 254;
    bool vertical = false;
    int thumbSize = 15;
    int colourOption = 2;
};
PanelItemSpec singleSlider(int id, const SliderSpec& slider, const wxSize& size, const Placement& place, Keep keep);
// A level meter of style 8 with orientation 1 (vertical) or 0.
PanelItemSpec level(int id, int value, int minimum, int maximum, bool vertical, int colourOption, const wxSize& size,
                    const Placement& place, Keep keep);
// A compressor graph, both axes linear over `minimum`..`maximum`.
PanelItemSpec compressorGraph(int id, double minimum, double maximum, int margin, const wxSize& size,
                              const Placement& place, Keep keep);

// A keep that first gives the window its window name.
Keep named(const char* name, Keep keep);

// The same item with other colours, or created hidden.
PanelItemSpec withColours(PanelItemSpec item, const wxColour& foreground, const wxColour& background = wxColour());
PanelItemSpec hidden(PanelItemSpec item);

}  // namespace orvel::builders
