#include "editors/brovel/BrovelLayout.h"

namespace orvel::brovel {

// Being built: the EQ, knob assignment, external control, on/off and makeup
// panels.
void buildEqAndAssignmentRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c) {
    (void)scrolled;
    (void)row;
    (void)c;
}

void buildGlobalRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c) {
    (void)scrolled;
    (void)row;
    (void)c;
}

}  // namespace orvel::brovel
