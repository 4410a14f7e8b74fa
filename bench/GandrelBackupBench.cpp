// The foot controller's memory backup at 1 ms per report, as the other reads
// of many reports are paced: "Create Backup" reads the 64 KB memory in 2,048
// exchanges of 32 bytes and writes the file, "Load Backup" checks a file and
// writes it back in 2,048 acknowledged exchanges. The transfer commands get
// no reply and cost no latency, so each floor is 2,048 round trips of the
// transport at 1 ms, measured in the same run; the wall time of the longest
// run is held to 1.05 x that floor. The process's CPU time of a run is
// reported beside it.

#include "BenchPrompter.h"
#include "Budget.h"
#include "Clocks.h"
#include "TransportPace.h"
#include "base/Prompts.h"
#include "device/models/ProductTable.h"
#include "device/models/TY165_USB.h"
#include "documents/GandrelMemoryBackup.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY165Emulator.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::BenchPrompter;
using orvel::bench::processCpuMs;

constexpr double kBackupExchanges = 2048;

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    std::uint64_t answered = 0;  // requests the controller replied to
};

// Runs one flow per iteration against a programmed controller and holds the
// longest run to its budget.
void runFlow(benchmark::State& state, const std::function<bool(TY165_USB&, BenchPrompter&)>& flow) {
    orvel::test::ScopedTempHome home;
    // The real clock: the test bed's fake one would make the latency free.
    orvel::sim::ScopedFakeTransport fake;
    orvel::sim::FakeHidTransport& transport = *fake;
    transport.setRecordLimit(0);
    auto emulator = std::make_shared<orvel::sim::TY165Emulator>();
    std::vector<std::uint8_t> memory(TY165_USB::kMemorySize);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    emulator->loadMemory(0, memory);
    const std::string devicePath = transport.plug(emulator);
    std::unique_ptr<wxtyUsbDevice> object = createDeviceForProduct(orvel::sim::constructionFor(*emulator, devicePath));
    auto* device = dynamic_cast<TY165_USB*>(object.get());
    if (device == nullptr || !device->open()) {
        state.SkipWithError("the emulated controller did not open");
        return;
    }
    transport.setLatency(orvel::bench::kReportLatency);
    // What one round trip really takes on this machine at that latency.
    const double paceMs = orvel::bench::transportPaceMs(transport, 200);
    const wxString path = wxString::FromUTF8((home.path() / "bench.gdbf").string());
    {
        // The load reads what an export wrote.
        BenchPrompter prompts(path);
        orvel::ExportMemoryBackup(device);
    }

    Run longest;
    double cpuTotal = 0;
    for (auto _ : state) {
        BenchPrompter prompts(path);
        Run run;
        const std::uint64_t answeredBefore = transport.answeredRequestCount();
        const double cpuBefore = processCpuMs();
        const Clock::time_point start = Clock::now();
        const bool done = flow(*device, prompts);
        run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        run.cpuMs = processCpuMs() - cpuBefore;
        run.answered = transport.answeredRequestCount() - answeredBefore;
        if (!done || run.answered != static_cast<std::uint64_t>(kBackupExchanges)) {
            state.SkipWithError("the flow did not run through the whole memory");
            return;
        }
        longest = run.wallMs > longest.wallMs ? run : longest;
        cpuTotal += run.cpuMs;
        state.SetIterationTime(run.wallMs / 1000.0);
    }
    const double reportFloorMs =
        kBackupExchanges * std::chrono::duration<double, std::milli>(orvel::bench::kReportLatency).count();
    const double floorMs = kBackupExchanges * paceMs;
    state.counters["longest_ms"] = longest.wallMs;
    state.counters["longest_cpu_ms"] = longest.cpuMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["exchanges"] = static_cast<double>(longest.answered);
    state.counters["report_floor_ms"] = reportFloorMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio_to_floor"] = longest.wallMs / floorMs;
    state.counters["transport_pace_ms"] = paceMs;
    orvel::bench::holdBudget(state, longest.wallMs, orvel::bench::kPaceFactor * floorMs, "run_ms");
}

void BM_GandrelBackupExport(benchmark::State& state) {
    runFlow(state, [](TY165_USB& device, BenchPrompter& prompts) {
        orvel::ExportMemoryBackup(&device);
        return prompts.messages == std::vector<wxString>{"Backup File Created Successfully!"};
    });
}
BENCHMARK(BM_GandrelBackupExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GandrelBackupImport(benchmark::State& state) {
    runFlow(state, [](TY165_USB& device, BenchPrompter&) { return orvel::ImportMemoryBackup(&device).written; });
}
BENCHMARK(BM_GandrelBackupImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
