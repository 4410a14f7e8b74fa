#pragma once
// What the three construction files of the filter editor's page share: the
// page's colours and style, the group builder and the item makers the row
// tables are written with. Internal to the construction pass.

#include "editors/kit/PanelItemMakers.h"
#include "editors/kit/PanelSections.h"
#include "editors/lorivan/LorivanLayout.h"

#include <wx/colour.h>

#include <span>
#include <vector>

class wxSizer;

namespace orvel::lorivan::layout {

namespace b = builders;
using Item = b::PanelItem;
using Items = std::vector<b::PanelItemSpec>;

inline const wxColour kGrey(126, 126, 126);
inline const wxColour kLavender(128, 128, 192);
inline const wxColour kGreen(155, 187, 89);

inline constexpr int kNoWrap = -1;
inline constexpr int kKnobWrap = 60;

// The placements the row files lay their groups out with: a group's content
// row, an item centred across its column, an item centred in its row.
inline const b::Placement kContent{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5};
inline const b::Placement kCentred{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
inline const b::Placement kInRow{0, wxALL | wxALIGN_CENTER_VERTICAL, 1};

// Knob amber on 60 x 50, white text, controls white on dark grey, radius 5.
const b::PanelStyle& lorivanPanelStyle();

// A group panel on the scrolled window, added to `row` as `spec` says, its
// sizer opened with the header spacer (unless `ownTop`: the items make their
// own top) and then filled with `items`.
wxtyCustomPanel* buildGroup(wxWindow& scrolled, wxSizer& row, const b::SectionSpec& spec, const Items& items,
                            bool ownTop = false);

// A knob cell, (0, wxALL, 0): the knob starts at `start` (also its tip); its
// caption carries "127" as tip and help text whatever the start.
b::PanelItemSpec knobCell(int id, const char* caption, const char* start, int wrap,
                          std::function<void(wxWindow*)> keep);
using b::beginColumn;
using b::beginRow;
using b::caption;
using b::choice;
using b::end;
using b::spacer;
using b::toggle;
b::PanelItemSpec monitor(int id, const b::Placement& place, std::function<void(wxWindow*)> keep);

// Rows 3 and 4: chain 0 or 1 into its row's sizer.
void buildProcessorRow(wxWindow& scrolled, wxSizer& row, int chain, LorivanControls& controls);
// Rows 5, 6 and 7.
void buildEnvelopeRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls);
void buildSetupRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls);
void buildExternalRow(wxWindow& scrolled, wxSizer& row, LorivanControls& controls);

}  // namespace orvel::lorivan::layout
