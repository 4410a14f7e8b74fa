// Every fixture of the device tests in one translation unit: they stand on
// one test bed and one set of report helpers, so none defines a name another
// does and a test may use any two of them. The test checks the promise of
// the bed they all rely on: a bed opened inside another puts back the clock
// and the transport it replaced.

#include "ManagerFixture.h"
#include "device/DeviceFixture.h"
#include "device/DeviceListFixture.h"
#include "device/models/ControllerFixture.h"
#include "device/models/FamilyFixture.h"
#include "device/models/Pedal26xFixture.h"
#include "sim/EmulatedHub.h"

#include <gtest/gtest.h>

namespace orvel::testing {
namespace {

TEST(TestBedTest, ABedInsideAnotherPutsBackTheClockAndTransportItReplaced) {
    sim::EmulatedBus outer;
    {
        sim::EmulatedHub inner({{.port = 2, .productId = 250, .midiChannel = 3}});
        EXPECT_EQ(&hidTransport(), &inner.transport());
        EXPECT_EQ(&deviceClock(), &inner.clock());
        EXPECT_TRUE(inner.hub().m_isOpen);
        ASSERT_TRUE(inner.hub().updateSubDevices());
        EXPECT_EQ(inner.hub().m_subDevices[2]->m_productId, 250) << "the pedal sits on its port";
    }
    EXPECT_EQ(&hidTransport(), &outer.transport());
    EXPECT_EQ(&deviceClock(), &outer.clock());
}

}  // namespace
}  // namespace orvel::testing
