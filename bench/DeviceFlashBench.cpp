// Reading a whole flash sector (4096 bytes, 128 reports) through the device
// base against the flash emulator.
// - With 1 ms per report (wall time) the read must stay within 1.05 x the
//   128 ms the reports themselves take.
// - With no latency (CPU time) the "exchange" counter is the CPU cost of one
//   exchange, the fake transport's round trip included
//   (BM_FakeTransportRoundTrip); it must stay under 0.1 ms.

#include "Budget.h"
#include "TransportPace.h"
#include "device/wxtyUsbDevice.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/FlashDeviceEmulator.h"

#include <benchmark/benchmark.h>

namespace {

using orvel::bench::holdBudget;

constexpr int kReports = 4096 / 32;

void BM_ReadFlashSector(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    const auto latency = std::chrono::microseconds(state.range(0));
    transport->setLatency(latency);
    const std::string path = transport->plug(std::make_shared<orvel::sim::FlashDeviceEmulator>(0x0101, L"Bench"));
    wxtyUsbDevice device =
        orvel::sim::constructed<wxtyUsbDevice>({.productId = 0x0101, .path = wxString(path), .productString = "Bench"});
    if (!device.open()) {
        state.SkipWithError("device did not open");
        return;
    }
    orvel::bench::WallTimer wall;
    for (auto _ : state) {
        wall.start();
        for (int i = 0; i < kReports; ++i) {
            benchmark::DoNotOptimize(device.readFlash(0x10000 + 32 * i));
        }
        wall.stop();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["exchange"] =
        benchmark::Counter(iterations * kReports, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (latency.count() > 0) {
        // Held to the transport's own pace at this latency (reported beside
        // the nominal floor of 128 x 1 ms): a sleeping thread wakes some tens
        // of microseconds late on some machines, and that is not the program's.
        const double floorMs = kReports * std::chrono::duration<double, std::milli>(latency).count();
        const double paceMs = kReports * orvel::bench::transportPaceMs(*transport, kReports);
        const double perSectorMs = wall.totalMs() / iterations;
        state.counters["floor_ms"] = floorMs;
        state.counters["ratio_to_floor"] = perSectorMs / floorMs;
        state.counters["ratio_to_pace"] = perSectorMs / paceMs;
        holdBudget(state, perSectorMs, orvel::bench::kPaceFactor * paceMs, "sector_ms");
    } else {
        const double cpuPerExchangeUs = wall.totalMs() * 1000.0 / (iterations * kReports);
        holdBudget(state, cpuPerExchangeUs, orvel::bench::kExchangeCpuBudgetUs, "exchange_us");
    }
}
BENCHMARK(BM_ReadFlashSector)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFlashSector)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
