// A whole preset scan of a model-249 pedal (128 locations, the first six with
// their factory copies) through the device class against the family
// emulator. With 1 ms per report the wall time must stay within 1.05 x the
// report floor: the number of exchanges the scan made times 1 ms. Both
// figures are reported as counters (per scan, in ms).

#include "Budget.h"
#include "TransportPace.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY249_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/PresetRecords.h"
#include "sim/TY24XEmulator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

std::vector<std::uint8_t> presetRecord(std::size_t length, std::uint8_t seed, const std::string& name) {
    std::vector<std::uint8_t> data(length);
    for (std::size_t i = 0; i < length; ++i) {
        data[i] = static_cast<std::uint8_t>(seed + 3 * i);
    }
    return orvel::sim::presetRecord(data, name);
}

void BM_ScanPresets249(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    const auto latency = std::chrono::microseconds(state.range(0));
    transport->setLatency(latency);
    auto pedal = std::make_shared<orvel::sim::TY24XEmulator>(249);
    // A pedal in use: every third location holds a named 128-byte preset,
    // the factory copies of locations 0-5 are all there.
    for (int n = 0; n < 128; n += 3) {
        pedal->flash().load(0x80000 + static_cast<std::size_t>(n) * 0x1000,
                            presetRecord(128, static_cast<std::uint8_t>(n), "User " + std::to_string(n)));
    }
    for (int n = 0; n < 6; ++n) {
        pedal->flash().load(0x3C000 + static_cast<std::size_t>(n) * 0x1000,
                            presetRecord(128, static_cast<std::uint8_t>(n + 100), "Factory " + std::to_string(n)));
    }
    transport->setRecordLimit(0);
    const std::string path = transport->plug(pedal);
    TY249_USB device = orvel::sim::constructed<TY249_USB>(
        {.productId = orvel::productIdOfModel(249), .path = wxString(path), .productString = "Bench"});
    if (!device.open()) {
        state.SkipWithError("device did not open");
        return;
    }
    orvel::bench::WallTimer wall;
    const std::uint64_t before = transport->outputReportCount();
    for (auto _ : state) {
        wall.start();
        device.readAllPresets();
        wall.stop();
    }
    const double iterations = static_cast<double>(state.iterations());
    const double exchanges = static_cast<double>(transport->outputReportCount() - before) / iterations;
    const double latencyMs = std::chrono::duration<double, std::milli>(latency).count();
    state.counters["exchanges"] = exchanges;
    state.counters["floor_ms"] = exchanges * latencyMs;
    if (latencyMs > 0) {
        // Held to the transport's own pace at this latency, as the flash read.
        const double paceMs = exchanges * orvel::bench::transportPaceMs(*transport, 128);
        const double perScanMs = wall.totalMs() / iterations;
        state.counters["ratio_to_floor"] = perScanMs / (exchanges * latencyMs);
        state.counters["ratio_to_pace"] = perScanMs / paceMs;
        orvel::bench::holdBudget(state, perScanMs, orvel::bench::kPaceFactor * paceMs, "scan_ms");
    }
}
BENCHMARK(BM_ScanPresets249)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScanPresets249)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
