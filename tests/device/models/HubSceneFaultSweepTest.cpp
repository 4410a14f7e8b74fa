// The hub's scene read and scene write under a fault at every step. A read
// that reports success holds exactly the stored scene, and a failed one
// leaves the caller's record as it was. A write is committed by its last
// report only, so a write that fails sends nothing after the failed report,
// never commits and leaves the location with its old scene. After every
// point the next clean read or write gets its own answer.

#include "HubPedalRecord.h"

#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "sim/EmulatedHub.h"
#include "sim/FaultSweep.h"
#include "sim/Reports.h"
#include "sim/TY164Emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvel::testing {
namespace {

using sim::Report;
using sim::SweepPoint;
using sim::TY164Emulator;

constexpr std::uint8_t kCmdCommitScene = 0x4F;

// A record the read must leave alone when it fails.
HUB_SCENE_DATA foreignRecord() {
    HUB_SCENE_DATA record;
    record.name = "kept";
    record.notes = "kept notes";
    record.location = 99;
    record.pedals[2] = pedalRecord(243, 4, pattern(38, 3));
    return record;
}

class HubSceneFaultSweep : public ::testing::Test {
protected:
    void SetUp() override {
        transport->setRecordLimit(0);
        // One pedal of each entry form on every port: raw and 7-bit pairs,
        // short and long, one that fills an entry exactly.
        emulator->plugPedal(0, 250, 0, 18, 1, pattern(32, 0x80));
        emulator->plugPedal(1, 243, 1, 18, 0, pattern(38, 0xF0));
        emulator->plugPedal(2, 270, 2, 18, 1, pattern(120, 0x11));
        emulator->plugPedal(3, 262, 3, 18, 1, pattern(61, 0xC3));
        emulator->plugPedal(4, 249, 4, 18, 0, pattern(128, 0x05));
    }

    std::vector<TY164Emulator::Pedal> pedals(int count) const {
        std::vector<TY164Emulator::Pedal> list;
        for (int port = 0; port < count; ++port) {
            list.push_back(emulator->pedal(port));
        }
        return list;
    }
    void replugAfter(const SweepPoint& point) {
        transport->clearFaults(path);
        if (point.fault == sim::SweepFault::UnplugAfter) {
            hub = &bed.plug(emulator, path);
        }
    }

    sim::EmulatedHub bed;
    sim::FakeHidTransport* const transport = &bed.transport();
    const std::shared_ptr<TY164Emulator> emulator = bed.sharedEmulator();
    const std::string path = bed.path();
    TY164_USB* hub = &bed.hub();
};

TEST_F(HubSceneFaultSweep, AReadReportsOnlyTheStoredSceneAndLeavesTheRecordWhenItFails) {
    struct Stored {
        const char* what;
        int location;
        int pedals;  // -1: the location holds no scene
    };
    const Stored cases[] = {{"five pedals", 5, 5}, {"one pedal", 6, 1}, {"no pedal", 7, 0}, {"empty location", 8, -1}};
    for (const Stored& c : cases) {
        if (c.pedals >= 0) {
            emulator->storeScene(c.location, c.what, pedals(c.pedals));
        }
    }

    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        HUB_SCENE_DATA clean;
        bool cleanRead = false;
        const sim::OperationSize size =
            sim::measure(*transport, [&] { cleanRead = hub->readScene(c.location, clean); });
        ASSERT_EQ(cleanRead, c.pedals >= 0);
        ASSERT_EQ(size.answered, 1);
        if (cleanRead) {
            ASSERT_EQ(clean.pedalCount, c.pedals);
            for (int port = 0; port < c.pedals; ++port) {
                const HUB_PEDAL_DATA& read = clean.pedals[static_cast<std::size_t>(port)];
                const auto params = read.parameters();
                ASSERT_EQ(read.productId, emulator->pedal(port).productId);
                ASSERT_EQ(std::vector<std::uint8_t>(params.begin(), params.end()), emulator->pedal(port).settings);
            }
        }

        // The transport's faults: the request and the first report of its answer.
        for (const SweepPoint& point : sim::sweepPoints(size)) {
            SCOPED_TRACE(sim::describe(point));
            HUB_SCENE_DATA record = foreignRecord();
            sim::inject(*transport, path, point);
            if (hub->readScene(c.location, record)) {
                ASSERT_TRUE(record == clean) << "a read reported whole holds the stored scene";
            } else {
                ASSERT_TRUE(record == foreignRecord()) << "a failed read left its marks in the record";
            }
            replugAfter(point);
            HUB_SCENE_DATA next;
            ASSERT_EQ(hub->readScene(c.location, next), cleanRead) << "the next read gets its own answer";
            ASSERT_TRUE(next == clean);
        }
    }

    // Each of the 22 packets lost, cut short or refused on its own.
    const HUB_SCENE_DATA full = [&] {
        HUB_SCENE_DATA scene;
        EXPECT_TRUE(hub->readScene(5, scene));
        return scene;
    }();
    const std::pair<const char*, std::function<void(std::vector<Report>&, std::size_t)>> packetFaults[] = {
        {"lost", [](std::vector<Report>& r, std::size_t j) { r.erase(r.begin() + static_cast<std::ptrdiff_t>(j)); }},
        {"cut short", [](std::vector<Report>& r, std::size_t j) { r[j].resize(sim::kSweepShortLength); }},
        {"refused", [](std::vector<Report>& r, std::size_t j) { r[j][0] = 0x11; }},
    };
    for (const auto& [what, packetFault] : packetFaults) {
        for (std::size_t j = 0; j < TY164_USB::kScenePackets; ++j) {
            SCOPED_TRACE(std::string(what) + " packet " + std::to_string(j));
            emulator->setReplyFilter([change = packetFault, j](const Report& request, std::vector<Report>& replies) {
                if (request[0] == 0x48) {
                    change(replies, j);
                }
            });
            HUB_SCENE_DATA record = foreignRecord();
            ASSERT_FALSE(hub->readScene(5, record));
            ASSERT_TRUE(record == foreignRecord());
            emulator->setReplyFilter(nullptr);
            HUB_SCENE_DATA next;
            ASSERT_TRUE(hub->readScene(5, next));
            ASSERT_TRUE(next == full);
        }
    }
}

TEST_F(HubSceneFaultSweep, AFailedWriteSendsNothingAfterTheFailedReportAndNeverCommits) {
    constexpr int kLocation = 9;
    constexpr int kMode = 1;
    emulator->storeScene(kLocation, "Old scene", pedals(2));
    const std::vector<std::uint8_t> oldImage = emulator->sceneImage(kLocation).value();

    HUB_SCENE_DATA scene;
    scene.name = "New scene";
    scene.pedals[0] = pedalRecord(250, 7, pattern(32, 0x44));
    scene.pedals[1] = pedalRecord(243, 8, pattern(38, 0x9A));
    scene.pedals[3] = pedalRecord(270, 9, pattern(120, 0x23));
    scene.pedals[4] = pedalRecord(262, 10, pattern(61, 0xE1));

    transport->setRecordLimit(SIZE_MAX);  // what reached the hub is checked after every point
    HUB_SCENE_DATA written = scene;
    bool cleanWrite = false;
    const sim::OperationSize size =
        sim::measure(*transport, [&] { cleanWrite = hub->writeScene(kLocation, written, kMode); });
    ASSERT_TRUE(cleanWrite);
    ASSERT_EQ(size.answered, 0) << "no report of a scene write is answered";
    ASSERT_EQ(size.reports, 24) << "begin, 22 data reports, commit";
    const std::vector<std::uint8_t> newImage = emulator->sceneImage(kLocation).value();
    ASSERT_NE(newImage, oldImage);
    HUB_SCENE_DATA back;
    ASSERT_TRUE(hub->readScene(kLocation, back));
    for (std::size_t k = 0; k < HUB_SCENE_DATA::kPedalSlots; ++k) {
        ASSERT_TRUE(back.pedals[k] == scene.pedals[k]) << "slot " << k;
    }

    for (const SweepPoint& point : sim::sweepPoints(size)) {
        SCOPED_TRACE(sim::describe(point));
        emulator->storeSceneImage(kLocation, oldImage);
        transport->clearRecord();
        sim::inject(*transport, path, point);
        written = scene;
        const bool reported = hub->writeScene(kLocation, written, kMode);

        // Every point loses a report the hub needs, so none may count as written.
        ASSERT_FALSE(reported);
        const std::vector<Report> reached = transport->outputReports(path);
        ASSERT_EQ(reached.size(), static_cast<std::size_t>(point.index))
            << "reports went out after the one that failed";
        ASSERT_TRUE(std::none_of(reached.begin(), reached.end(), [](const Report& r) {
            return !r.empty() && r[0] == kCmdCommitScene;
        })) << "a failed write was committed";
        ASSERT_EQ(emulator->sceneImage(kLocation), oldImage) << "the location lost its old scene";

        replugAfter(point);
        written = scene;
        ASSERT_TRUE(hub->writeScene(kLocation, written, kMode)) << "the next write";
        ASSERT_EQ(emulator->sceneImage(kLocation), newImage);
        ASSERT_EQ(emulator->lastCommitMode(kLocation), kMode);
        HUB_SCENE_DATA again;
        ASSERT_TRUE(hub->readScene(kLocation, again));
        ASSERT_TRUE(again == back);
    }
}

}  // namespace
}  // namespace orvel::testing
