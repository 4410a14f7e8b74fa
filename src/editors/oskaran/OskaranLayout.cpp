#include "editors/oskaran/OskaranLayout.h"

namespace orvel::oskaran {

void buildOskaranLayout(wxWindow& editor, OskaranControls& controls) {
    (void)editor;
    (void)controls;
}

}  // namespace orvel::oskaran
