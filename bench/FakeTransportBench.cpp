// What the fake transport itself costs per request/reply round trip, so that
// device benchmarks can tell the program's cost from the emulation's.

#include "sim/FakeHidTransport.h"
#include "sim/ScriptedDevice.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_FakeTransportRoundTrip(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setLatency(std::chrono::microseconds(state.range(0)));
    auto device = std::make_shared<orvel::sim::ScriptedDevice>();
    device->on({0x36}, {';'});
    const std::string path = transport->plug(device);
    orvel::HidHandle* handle = orvel::hidTransport().open(path);
    std::array<std::uint8_t, 39> request{0, 0x36};
    std::array<std::uint8_t, 39> reply{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvel::hidTransport().write(handle, request.data(), request.size()));
        benchmark::DoNotOptimize(orvel::hidTransport().read(handle, reply.data(), reply.size(), 1000));
        if (state.iterations() % 4096 == 0) {
            state.PauseTiming();
            transport->clearRecord();  // keep the logs from growing without bound
            device->clearReceived();
            state.ResumeTiming();
        }
    }
    orvel::hidTransport().close(handle);
}
BENCHMARK(BM_FakeTransportRoundTrip)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
