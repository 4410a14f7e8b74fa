#include "editors/brovel/BrovelLayout.h"

namespace orvel::brovel {

// Being built: the construction pass.
void buildBrovelLayout(wxWindow& editor, BrovelControls& controls) {
    (void)editor;
    (void)controls;
}

}  // namespace orvel::brovel
