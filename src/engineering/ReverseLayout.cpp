// The "Reverse Controls" group box: six rows and the empty box the reverse
// page fills.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

}  // namespace

std::vector<Node> reverseControls() {
    return {
        box({.caption = "The Rest of the Reverse Controls",
             .flags = wxALL,
             .border = 5,
             .member = &P::m_reverse_rest_box,
             .sizer = &P::m_reverse_rest_sizer},
            {}),
    };
}

}  // namespace orvel::engineering::layout
