#include "editors/brovel/BrovelLayout.h"

namespace orvel::brovel {

// Being built: the "Compressor/Expander" panel.
void buildCompressorPanel(wxWindow& scrolled, wxSizer& column, BrovelControls& c) {
    (void)scrolled;
    (void)column;
    (void)c;
}

}  // namespace orvel::brovel
