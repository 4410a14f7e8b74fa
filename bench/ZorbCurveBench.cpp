// The equaliser editor's response engine (model 270), no display needed: one
// full update of both channels' curves (22 filters designed and evaluated at
// 200 points in extended precision, both topologies combined) on a varied
// block, as every refresh after a preset change runs it; and, for scale, one
// band's update while the channels are linked (two filters, then the
// combination). Recorded, no budget.

#include "editors/zorb/ZorbParamBlock.h"
#include "editors/zorb/ZorbResponseCurve.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using orvel::zorb::ZorbParamBlock;
using orvel::zorb::ZorbResponseCurve;

// Both channels shaped differently: boosts and cuts of various widths, a low
// shelf and a low-pass on channel 1, a high shelf on channel 2, series on
// channel 2, Scale Q on channel 1, different input high-passes, an output
// gain. Split, so both channels are designed from their own values.
std::vector<std::uint8_t> variedZorbBlock() {
    std::vector<std::uint8_t> bytes(orvel::zorb::kBlockSize, 0);
    ZorbParamBlock params(bytes);
    constexpr std::array<int, 10> levels{40, -25, 15, 0, -60, 35, 10, -15, 50, -30};
    constexpr std::array<int, 10> frequencies{45, 90, 180, 320, 640, 1200, 2500, 4800, 9000, 14000};
    constexpr std::array<int, 10> qs{2, 8, 15, 5, 30, 12, 45, 9, 20, 3};
    for (int channel = 0; channel < orvel::zorb::kChannelCount; ++channel) {
        for (int band = 0; band < orvel::zorb::kBandCount; ++band) {
            const int sign = channel == 0 ? 1 : -1;
            params.setLevel(channel, band, sign * levels[band]);
            params.setFrequency(channel, band, frequencies[band] + channel * 7);
            params.setQIndex(channel, band, qs[(band + channel) % 10]);
        }
        params.setInputHighPass(channel, 10 + channel * 20);
    }
    params.setChannelFlag(orvel::zorb::kSplitBit, true);
    params.setFilterFlag(orvel::zorb::kLowShelfLeftBit, true);
    params.setChannelFlag(orvel::zorb::kLowPassLeftBit, true);
    params.setFilterFlag(orvel::zorb::kHighShelfRightBit, true);
    params.setFilterFlag(orvel::zorb::kConfigRightBit, true);
    params.setChannelFlag(orvel::zorb::kConstantQLeftBit, true);
    params.setGain(1, -15);
    return bytes;
}

void BM_ZorbCurveFullUpdate(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = variedZorbBlock();
    const ZorbParamBlock params(bytes);
    auto curve = std::make_unique<ZorbResponseCurve>();
    for (auto _ : state) {
        curve->update(params, ZorbResponseCurve::kAllRows, true);
        benchmark::DoNotOptimize(curve->shownCurve(1).data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZorbCurveFullUpdate)->Unit(benchmark::kMicrosecond);

void BM_ZorbCurveLinkedBandUpdate(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = variedZorbBlock();
    ZorbParamBlock params(bytes);
    params.setChannelFlag(orvel::zorb::kSplitBit, false);
    auto curve = std::make_unique<ZorbResponseCurve>();
    curve->update(params, ZorbResponseCurve::kAllRows, true);
    for (auto _ : state) {
        curve->update(params, 15, false);
        curve->update(params, 5, true);
        benchmark::DoNotOptimize(curve->shownCurve(0).data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ZorbCurveLinkedBandUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
