// The "Hall L Controls" group box: eight rows and the empty box the hall
// page fills.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

}  // namespace

std::vector<Node> hallControls() {
    return {
        box({.caption = "The Rest of the Hall Controls",
             .flags = wxALL,
             .border = 5,
             .member = &P::m_hall_rest_box,
             .sizer = &P::m_hall_rest_sizer},
            {}),
    };
}

}  // namespace orvel::engineering::layout
