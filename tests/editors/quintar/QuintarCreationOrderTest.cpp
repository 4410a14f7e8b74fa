// The order in which the editor creates its named controls: the windows of
// the scrolled area, depth first, whose names begin with "m_". Configuration
// files list the controls in this order, so it must not move.

#include "QuintarTestRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

void collectNames(const wxWindow& window, std::vector<std::string>& names) {
    for (const wxWindow* child : window.GetChildren()) {
        const std::string name = child->GetName().ToStdString();
        if (name.rfind("m_", 0) == 0) {
            names.push_back(name);
        }
        collectNames(*child, names);
    }
}

// The groups in layout order; include sorting would put them in name order.
// clang-format off
const std::vector<std::string> kExpectedOrder = {
#include "order/KnobAssignment.inc"
#include "order/Master.inc"
#include "order/TremoloBadCable.inc"
#include "order/VinylNoise.inc"
#include "order/Ladder.inc"
#include "order/Compressor.inc"
#include "order/OldGear.inc"
#include "order/Destruction.inc"
#include "order/TimeBased.inc"
#include "order/GlitchLfo.inc"
#include "order/Envelope.inc"
#include "order/External.inc"
};
// clang-format on

using QuintarCreationOrder = QuintarRig;

TEST_F(QuintarCreationOrder, NamedControlsAreMadeInTheirFixedOrder) {
    construct(nullptr);
    std::vector<std::string> names;
    collectNames(*editor->GetScrolledWindow(), names);
    EXPECT_EQ(names, kExpectedOrder);
}

}  // namespace
}  // namespace orvel::test
