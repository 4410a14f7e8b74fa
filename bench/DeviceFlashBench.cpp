// Reading a whole flash sector (4096 bytes, 128 reports) through the device
// base against the flash emulator. With 1 ms per report the wall time should
// stay within 1.05 × 128 ms; with no latency the time per exchange is the
// program's CPU cost plus the fake transport's own round trip
// (BM_FakeTransportRoundTrip).

#include "device/wxtyUsbDevice.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/FlashDeviceEmulator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kReports = 4096 / 32;

void BM_ReadFlashSector(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setLatency(std::chrono::microseconds(state.range(0)));
    const std::string path = transport->plug(std::make_shared<orvel::sim::FlashDeviceEmulator>(0x0101, L"Bench"));
    wxtyUsbDevice device =
        orvel::sim::constructed<wxtyUsbDevice>({.productId = 0x0101, .path = wxString(path), .productString = "Bench"});
    if (!device.open()) {
        state.SkipWithError("device did not open");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kReports; ++i) {
            benchmark::DoNotOptimize(device.readFlash(0x10000 + 32 * i));
        }
        state.PauseTiming();
        transport->clearRecord();  // keep the recorder from growing without bound
        state.ResumeTiming();
    }
    state.counters["exchange"] = benchmark::Counter(static_cast<double>(state.iterations()) * kReports,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadFlashSector)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFlashSector)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
