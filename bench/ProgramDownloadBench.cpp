// The program download of a file the size of a model-262 program (its DSP
// program area filled, plus a parameter block) into the pedal emulator, with
// 1 ms per report. The wall time is held to 1.05 x the floor: every report
// the download sent times one round trip of the transport at that latency,
// measured in the same run (the 1 ms alone would count this machine's late
// wake-ups against the download). Most of its reports are flash writes that
// get no reply, so the transport itself paces only the erases and the
// checksum reads: paced_floor_ms is the answered requests times that round
// trip plus the other reports times one write that gets no reply, and
// ratio_to_paced_floor the download's wall against it.

#include "Budget.h"
#include "TransportPace.h"
#include "base/Prompts.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY262_USB.h"
#include "documents/ProgrammingDownload.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The 262's DSP program area runs from 0x0A000 to its parameter area at
// 0x28000; a program filling it leaves room for its block header.
constexpr int kProgramSize = 0x28000 - 0x0A000 - 32;
constexpr int kParamSize = 4096 - 32;

std::string sizedRecord(const char* kind, int size, unsigned seed) {
    std::string text = "START_DATA\r\n" + std::string(kind) + ";\r\nSIZE=" + std::to_string(size) + ";\r\n";
    text.reserve(text.size() + static_cast<std::size_t>(size) * 5 + 32);
    char field[8];
    for (int i = 0; i < size; ++i) {
        std::snprintf(field, sizeof field, "%s0x%02X", i == 0 ? "" : ",",
                      (seed + 7u * static_cast<unsigned>(i)) & 0xFF);
        text += field;
    }
    return text + ";\r\nEND_DATA\r\n";
}

void BM_DownloadProgram262(benchmark::State& state) {
    orvel::test::ScopedTempHome home;
    const std::filesystem::path file = home.path() / "program262.tyxf";
    {
        const std::string text =
            "START_DATA\r\nVERSION_INFO;\r\nPRODUCT_ID=262;\r\nFW_VERSION=1.10;\r\nDSP_PROGRAM=2.3;\r\nEND_DATA\r\n" +
            sizedRecord("PROGRAM", kProgramSize, 0x11) + sizedRecord("PARAM", kParamSize, 0x55);
        std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    const wxString path = wxString::FromUTF8(file.string());

    orvel::sim::ScopedFakeTransport transport;
    const auto latency = std::chrono::microseconds(state.range(0));
    transport->setLatency(latency);
    transport->setRecordLimit(0);
    auto pedal = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Oskaran);
    const std::string port = transport->plug(pedal);
    TY262_USB device = orvel::sim::constructed<TY262_USB>(
        {.productId = orvel::productIdOfModel(262), .path = wxString(port), .productString = "Bench"});
    if (!device.open()) {
        state.SkipWithError("device did not open");
        return;
    }
    auto progress = orvel::prompter().progress("Bench", "", 1, 0);

    orvel::bench::WallTimer wall;
    const std::uint64_t reportsBefore = transport->outputReportCount();
    const std::uint64_t answeredBefore = transport->answeredRequestCount();
    for (auto _ : state) {
        wall.start();
        const bool ok = orvel::downloadProgram(path, &device, *progress, false);
        wall.stop();
        if (!ok) {
            state.SkipWithError("the download did not verify");
            return;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    const double exchanges = static_cast<double>(transport->outputReportCount() - reportsBefore) / iterations;
    const double answered = static_cast<double>(transport->answeredRequestCount() - answeredBefore) / iterations;
    const double latencyMs = std::chrono::duration<double, std::milli>(latency).count();
    const double perDownloadMs = wall.totalMs() / iterations;
    state.counters["exchanges"] = exchanges;
    state.counters["answered"] = answered;
    state.counters["report_floor_ms"] = exchanges * latencyMs;
    if (latencyMs > 0) {
        const double paceMs = orvel::bench::transportPaceMs(*transport, 64);
        const double writeMs = orvel::bench::transportWritePaceMs(*transport, 1024);
        const double floorMs = exchanges * paceMs;
        const double pacedFloorMs = answered * paceMs + (exchanges - answered) * writeMs;
        state.counters["pace_ms"] = paceMs;
        state.counters["write_pace_ms"] = writeMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["ratio_to_floor"] = perDownloadMs / floorMs;
        state.counters["paced_floor_ms"] = pacedFloorMs;
        state.counters["ratio_to_paced_floor"] = perDownloadMs / pacedFloorMs;
        orvel::bench::holdBudget(state, perDownloadMs, orvel::bench::kPaceFactor * floorMs, "download_ms");
    }
}
BENCHMARK(BM_DownloadProgram262)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DownloadProgram262)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
