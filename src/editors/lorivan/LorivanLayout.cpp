#include "editors/lorivan/LorivanLayout.h"

namespace orvel::lorivan {

// Being built: the construction pass.
void buildLorivanLayout(wxWindow& editor, LorivanControls& controls) {
    (void)editor;
    (void)controls;
}

}  // namespace orvel::lorivan
