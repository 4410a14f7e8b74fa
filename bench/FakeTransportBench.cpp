// What the fake transport itself costs per request/reply round trip, as the
// device base makes it: the drain read of stale input, the write and the
// reply read. CPU time, like the exchange benchmarks, so that the program's
// own cost of an exchange is the exchange's "exchange" counter minus this
// one's "round_trip".

#include "sim/DeviceEmulator.h"
#include "sim/FakeHidTransport.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Answers every request with one report and keeps no log.
class EchoDevice final : public orvel::sim::DeviceEmulator {
public:
    EchoDevice() : DeviceEmulator(0x0FFE, L"Echo") {}
    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        return {makeReply({report.empty() ? std::uint8_t{0} : report[0]})};
    }
};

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
