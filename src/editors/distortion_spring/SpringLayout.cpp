#include "editors/distortion_spring/SpringLayout.h"

#include "editors/kit/EditorBuilders.h"

namespace orvel {

const std::array<const char*, 11> kSpringEngines = {
    "Short",
    "Long",
    "Tank",
    "Tiny Tank",
    "Triple Spring",
    "Space Spring",
    "Drip Machine",
    "Hall S",
    "Trash Can Spring",
    "Oskaran Yelvin",
    "Oskaran Outboard",
};
const std::array<const char*, 6> kSpringSizes = {"Extra Small", "Small",       "Medium",
                                                 "Large",       "Extra Large", "Engine Custom"};
const std::array<const char*, 12> kSpringKnobAssignments = {
    "Dwell (Drive)", "Tone (Treble)", "Time",          "Bass",         "Diffusion",      "Mod Rate",
    "Mod Depth",     "Spring Size",   "Tremolo Depth", "Tremolo Rate", "Tremolo Offset", "Beat Division",
};

SpringControls buildSpringControls(wxWindow& editor) {
    SpringControls c;
    const builders::Scaffold scaffold = builders::beginScrolledPanel(editor, 24701);
    c.scrolledWindow = scaffold.scrolled;
    builders::finishScrolledPanel(scaffold, wxSize(500, 890));
    return c;
}

}  // namespace orvel
