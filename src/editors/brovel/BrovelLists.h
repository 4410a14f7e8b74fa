#pragma once
// The compressor editor's choice lists, each built once by name, the routing
// pictures, and the construction steps that follow the layout: the lists on
// their controls with their first selections and labels, the graphs' identity
// curves and handle points, compressor B's red range knobs, the inverted
// gain-reduction meters and the start values shown before the first refresh.
//
// Entries are the pedal's texts exactly.

#include <wx/arrstr.h>

namespace orvel::brovel {

struct BrovelControls;

// ==== Lists and start state (BrovelLists.cpp) ====

// The construction steps after the layout, in the pedal editor's order.
// `contentScale` is the window's content scale (2 on a doubled display): the
// routing pictures of the choice face are loaded and scaled for it. Raises no
// control event and writes no record. Controls not built (null) are passed
// over.
void fillBrovelChoices(BrovelControls& controls, double contentScale);

// ==== End of lists and start state ====

}  // namespace orvel::brovel
