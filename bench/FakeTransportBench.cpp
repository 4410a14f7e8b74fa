// What the fake transport itself costs per request/reply round trip, as the
// device base makes it: the drain read of stale input, the write and the
// reply read. CPU time, like the exchange benchmarks, so that the program's
// own cost of an exchange is the exchange's "exchange" counter minus this
// one's "round_trip".

#include "TransportPace.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using orvel::bench::EchoDevice;

void BM_FakeTransportRoundTrip(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    const std::string path = transport->plug(std::make_shared<EchoDevice>());
    orvel::HidHandle* handle = orvel::hidTransport().open(path);
    std::array<std::uint8_t, 39> request{0, 0x36};
    std::array<std::uint8_t, 39> reply{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvel::hidTransport().read(handle, reply.data(), reply.size(), 0));  // drain
        benchmark::DoNotOptimize(orvel::hidTransport().write(handle, request.data(), request.size()));
        benchmark::DoNotOptimize(orvel::hidTransport().read(handle, reply.data(), reply.size(), 1000));
    }
    orvel::hidTransport().close(handle);
    state.counters["round_trip"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FakeTransportRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The transport's pace with 1 ms per report: what the 1 ms reads are held to.
void BM_FakeTransportPaceAt1ms(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    transport->setLatency(std::chrono::milliseconds(1));
    double pace = 0;
    for (auto _ : state) {
        pace = orvel::bench::transportPaceMs(*transport, 100);
    }
    state.counters["round_trip_ms"] = pace;
}
BENCHMARK(BM_FakeTransportPaceAt1ms)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
