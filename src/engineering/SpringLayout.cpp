// The "Yelvin Controls" group box: one column of eight rows and the empty
// box the spring page fills.

#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"

namespace orvel::engineering::layout {

namespace {

using P = TY261_Test_Editor;

}  // namespace

std::vector<Node> springControls() {
    return {
        column(kCentreV, 5,
               {
                   box({.caption = "The Rest of the Spring Controls",
                        .flags = wxALL,
                        .border = 5,
                        .member = &P::m_spring_rest_box,
                        .sizer = &P::m_spring_rest_sizer},
                       {}),
               }),
    };
}

}  // namespace orvel::engineering::layout
