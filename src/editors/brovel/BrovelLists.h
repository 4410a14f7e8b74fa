#pragma once
// The compressor editor's choice lists, each built once by name, the routing
// pictures, and the construction steps that follow the layout: the lists on
// their controls with their first selections and labels, the graphs' identity
// curves and handle points, compressor B's red range knobs, the inverted
// gain-reduction meters and the start values shown before the first refresh.
//
// Entries are the pedal's texts exactly; a choice's selection index is the
// value the pedal stores.

#include <wx/arrstr.h>
#include <wx/image.h>
#include <wx/string.h>

#include <memory>

namespace orvel::brovel {

struct BrovelControls;

// ==== Lists and start state (BrovelLists.cpp) ====
const wxArrayString& kneeWidthList();       // 11
const wxArrayString& eqLocationList();      // 3, graphic EQ and tone stage
const wxArrayString& routingModeList();     // 6
const wxArrayString& bandSplitList();       // 19
const wxArrayString& ioRoutingList();       // 3
const wxArrayString& knobAssignList();      // 29, "Default" first
const wxArrayString& extSourceList();       // 4
const wxArrayString& extTargetList();       // 28, made from knobAssignList
const wxArrayString& compressorTypeList();  // 17

// What a type choice shows while it has no selection: the pedal's type 255,
// set from the type dialog.
inline constexpr const char* kCustomTypeLabel = "Custom Settings";

// The routing pictures, one per routing mode in list order, drawn
// kRoutingPictureWidth points wide.
inline constexpr int kRoutingModeCount = 6;
inline constexpr int kRoutingPictureWidth = 170;
// The resource name of mode's picture ("Brovel/single" ...); empty outside
// 0 .. kRoutingModeCount - 1.
wxString routingPictureName(int mode);
// The picture of `mode` loaded for `scale` and scaled to
// kRoutingPictureWidth x scale pixels wide. Never null; empty when the file
// is missing or unreadable (or the mode unknown).
std::unique_ptr<wxImage> loadRoutingPicture(int mode, double scale);

// The construction steps after the layout, in the pedal editor's order.
// `contentScale` is the window's content scale (2 on a doubled display): the
// routing pictures of the choice face are loaded and scaled for it, those of
// its popup at 1. Raises no control event and writes no record. Controls not
// built (null) are passed over; a picture that cannot be read leaves its item
// showing only its text.
void fillBrovelChoices(BrovelControls& controls, double contentScale);
// ==== End of lists and start state ====

}  // namespace orvel::brovel
