// The 128-preset scan under a fault at every step: whatever goes wrong, a
// location listed as valid holds its own preset (or, for an empty block,
// its own factory copy), a location that could not be read keeps what it
// had, and the next read gets its own reply.

#include "FamilyFixture.h"

#include "formats/Checksums.h"
#include "sim/FaultSweep.h"
#include "sim/PresetRecords.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace orvel::testing {
namespace {

using sim::presetRecord;

using sim::SweepPoint;

struct Listed {
    bool valid;
    std::string name;
    std::vector<std::uint8_t> data;
    bool operator==(const Listed&) const = default;
};

void PrintTo(const Listed& l, std::ostream* os) {
    *os << (l.valid ? "valid \"" : "not valid \"") << l.name << "\", " << l.data.size() << " bytes";
}

struct Layout {
    int model;
    int factoryBase;  // 0: the model keeps no factory copies
};

class PresetScanFaultSweep : public FamilyFixture, public ::testing::WithParamInterface<Layout> {
protected:
    void store(int address, const std::vector<std::uint8_t>& data, const std::string& name) {
        pedal->flash().load(static_cast<std::size_t>(address), presetRecord(data, name));
    }
    // Locations as a scan of a fresh object would start them.
    void forget() {
        for (TYPresetLocation& l : device->m_presetLocations) {
            l.valid = false;
            l.name = "B";
            l.data.clear();
        }
    }
    std::vector<Listed> listed() const {
        std::vector<Listed> out;
        for (const TYPresetLocation& l : device->m_presetLocations) {
            out.push_back({l.valid, l.name.utf8_string(), l.data});
        }
        return out;
    }
};

TEST_P(PresetScanFaultSweep, EveryStepFaultedListsOnlyOwnPresetsAndTheNextReadIsClean) {
    const Layout layout = GetParam();
    plug(layout.model);
    transport->setRecordLimit(0);
    // Own records of several lengths, an empty block with a factory copy, a
    // record hiding its copy, an empty block without one, and the last location.
    store(0x80000, pattern(40, 1), "Zero");
    store(0x81000, pattern(24, 2), "One");
    store(0x89000, pattern(33, 9), "Nine");
    store(0x80000 + 127 * 0x1000, pattern(8, 7), "Last");
    if (layout.factoryBase != 0) {
        store(layout.factoryBase + 0x1000, pattern(16, 3), "Factory1");
        store(layout.factoryBase + 0x2000, pattern(30, 4), "Copy Two");
    }

    forget();
    const sim::OperationSize size = sim::measure(*transport, [&] { device->readAllPresets(); });
    const std::vector<Listed> clean = listed();
    ASSERT_TRUE(clean[9].valid);
    ASSERT_EQ(clean[2].valid, layout.factoryBase != 0);
    ASSERT_GT(size.answered, 128);

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        forget();
        sim::inject(*transport, path, point);
        device->readAllPresets();

        const std::vector<Listed> after = listed();
        for (std::size_t n = 0; n < after.size(); ++n) {
            if (after[n].valid) {
                ASSERT_EQ(after[n], clean[n]) << "location " << n;
            } else {
                ASSERT_EQ(after[n].name, "B") << "location " << n << " took a name it could not read whole";
                ASSERT_TRUE(after[n].data.empty()) << "location " << n;
            }
        }

        transport->clearFaults(path);
        if (point.fault == sim::SweepFault::UnplugAfter) {
            device = &bed.plug(pedal, path);
        }
        // The next read gets its own reply, not a straggler of the fault.
        TYPresetLocation zero;
        ASSERT_TRUE(device->readPresetAt(0x80000, zero));
        ASSERT_EQ(zero.name, "Zero");
        ASSERT_EQ(zero.data, clean[0].data);
    }
    forget();
    device->readAllPresets();
    EXPECT_EQ(listed(), clean) << "a whole scan after the sweep";
}

INSTANTIATE_TEST_SUITE_P(Layouts, PresetScanFaultSweep,
                         ::testing::Values(Layout{249, 0x3C000}, Layout{252, 0x36000}, Layout{270, 0}),
                         [](const auto& testCase) { return "Model" + std::to_string(testCase.param.model); });

}  // namespace
}  // namespace orvel::testing
