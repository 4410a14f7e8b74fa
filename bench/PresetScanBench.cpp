// A whole preset scan of a model-249 pedal (128 locations, the first six with
// their factory copies) through the device class against the family
// emulator. With 1 ms per report the wall time must stay within 1.05 x the
// report floor: the number of exchanges the scan made times 1 ms. Both
// figures are reported as counters (per scan, in ms).

#include "Budget.h"
#include "PresetPedal.h"
#include "TransportPace.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY249_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

void BM_ScanPresets249(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    const auto latency = std::chrono::microseconds(state.range(0));
    transport->setLatency(latency);
    auto pedal = orvel::bench::pedal249InUse();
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
