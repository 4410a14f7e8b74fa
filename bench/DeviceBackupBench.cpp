// A whole device backup of a model-260 pedal with every location in use: the
// MIDI map, the global settings, 128 named user presets and the 12 engine
// selector presets, through the device class against the emulator. With 1 ms
// per report the wall time must stay within 1.05 x the transport's floor: the
// requests the pedal answered times one round trip of the transport at that
// latency, measured in the same run (the 1 ms alone would count this
// machine's late wake-ups against the backup). Both figures are reported as
// counters (per backup, in ms), beside the plain count of reports x 1 ms.

#include "Budget.h"
#include "TransportPace.h"
#include "device/models/ModelCatalog.h"
#include "device/models/TY260_USB.h"
#include "formats/Checksums.h"
#include "sim/EmulatedDevice.h"
#include "sim/FakeHidTransport.h"
#include "sim/Family26xEmulator.h"
#include "sim/PresetRecords.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> pattern(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> data(length);
    for (std::size_t i = 0; i < length; ++i) {
        data[i] = static_cast<std::uint8_t>(seed + 7 * i);
    }
    return data;
}

// A stored block without a name: header (id big-endian, length and sum
// little-endian), then the data.
std::vector<std::uint8_t> storedBlock(std::uint16_t id, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> block(32, 0);
    const int sum = byteSum16(data);
    block[0] = static_cast<std::uint8_t>(id >> 8);
    block[1] = static_cast<std::uint8_t>(id);
    block[2] = static_cast<std::uint8_t>(data.size());
    block[3] = static_cast<std::uint8_t>(data.size() >> 8);
    block[4] = static_cast<std::uint8_t>(sum);
    block[5] = static_cast<std::uint8_t>(sum >> 8);
    block.insert(block.end(), data.begin(), data.end());
    return block;
}

void BM_DeviceBackup260(benchmark::State& state) {
    orvel::sim::ScopedFakeTransport transport;
    const auto latency = std::chrono::microseconds(state.range(0));
    auto pedal = std::make_shared<orvel::sim::Family26xEmulator>(orvel::sim::Family26xEmulator::Model::Velmora);
    pedal->flash().load(0x6000, storedBlock(0xCF92, pattern(128, 1)));
    pedal->flash().load(0x8000, storedBlock(0xAA87, pattern(64, 2)));
    for (int n = 0; n < 128; ++n) {
        pedal->flash().load(
            0x80000 + static_cast<std::size_t>(n) * 0x1000,
            orvel::sim::presetRecord(pattern(55, static_cast<std::uint8_t>(n)), "Preset " + std::to_string(n)));
    }
    for (int n = 0; n < 12; ++n) {
        pedal->flash().load(
            0x3F000 + static_cast<std::size_t>(n) * 0x1000,
            orvel::sim::presetRecord(pattern(55, static_cast<std::uint8_t>(n + 128)), "Engine " + std::to_string(n)));
    }
    transport->setRecordLimit(0);
    const std::string path = transport->plug(pedal);
    TY260_USB device = orvel::sim::constructed<TY260_USB>(
        {.productId = orvel::productIdOfModel(260), .path = wxString(path), .productString = "Bench"});
    if (!device.open() || device.queryDeviceInfo().empty()) {
        state.SkipWithError("device did not open");
        return;
    }
    transport->setLatency(latency);
    const double latencyMs = std::chrono::duration<double, std::milli>(latency).count();
    // What one round trip really takes at this latency, in this run.
    const double paceMs = latencyMs > 0 ? orvel::bench::transportPaceMs(*transport, 128) : 0.0;
    orvel::bench::WallTimer wall;
    const std::uint64_t before = transport->outputReportCount();
    const std::uint64_t answeredBefore = transport->answeredRequestCount();
    std::size_t lines = 0;
    for (auto _ : state) {
        wall.start();
        lines = device.writeBackup().size();
        wall.stop();
    }
    if (lines == 0) {
        state.SkipWithError("the backup failed");
        return;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double exchanges = static_cast<double>(transport->outputReportCount() - before) / iterations;
    const double answered = static_cast<double>(transport->answeredRequestCount() - answeredBefore) / iterations;
    state.counters["exchanges"] = exchanges;
    state.counters["answered"] = answered;
    state.counters["report_floor_ms"] = exchanges * latencyMs;
    if (latencyMs > 0) {
        const double perBackupMs = wall.totalMs() / iterations;
        const double floorMs = answered * paceMs;
        state.counters["pace_ms"] = paceMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["ratio_to_floor"] = perBackupMs / floorMs;
        orvel::bench::holdBudget(state, perBackupMs, orvel::bench::kPaceFactor * floorMs, "backup_ms");
    }
}
BENCHMARK(BM_DeviceBackup260)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_DeviceBackup260)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
