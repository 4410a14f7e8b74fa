#pragma once
// What the construction files of the compressor editor's page share: the
// page's colours, style and choice label. Internal to the construction pass.

#include "editors/kit/PanelItemMakers.h"
#include "editors/kit/PanelSections.h"

#include <wx/colour.h>

namespace orvel::brovel::layout {

namespace b = builders;
using Item = b::PanelItem;

inline const wxColour kPanelGrey(126, 126, 126);
inline const wxColour kYellow(255, 255, 0);
inline const wxColour kGraphFill(48, 48, 48);
inline const wxColour kMakeupBlue(0, 128, 255);
inline const wxColour kMakeupRed(255, 16, 16);

// Every custom choice of the page shows this until the lists select an entry.
inline constexpr const char* kChoiceLabel = "Pitch Detect Input 1";

// Knobs cream (237, 234, 214) on 60 x 50 up to 254, texts white, custom
// controls white on dark grey, corner radius 5.
const b::PanelStyle& brovelPanelStyle();

}  // namespace orvel::brovel::layout
