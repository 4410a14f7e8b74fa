#pragma once
// The budgets the benchmarks hold. A benchmark over its budget reports an
// error, which tools/bench.sh turns into a failed run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace orvel::bench {

// Fails the benchmark when `measured` exceeds `budget` (same unit).
inline void holdBudget(benchmark::State& state, double measured, double budget, const std::string& what) {
    state.counters[what + "_budget"] = budget;
    if (measured > budget) {
        state.SkipWithError(
            (what + " over budget: " + std::to_string(measured) + " > " + std::to_string(budget)).c_str());
    }
}

// Wall time of the timed part of a benchmark, summed over its iterations.
class WallTimer {
public:
    void start() { m_started = std::chrono::steady_clock::now(); }
    void stop() { m_total += std::chrono::steady_clock::now() - m_started; }
    double totalMs() const { return std::chrono::duration<double, std::milli>(m_total).count(); }

private:
    std::chrono::steady_clock::time_point m_started{};
    std::chrono::steady_clock::duration m_total{};
};

// Reads of many reports must reach 95% of the transport's pace.
inline constexpr double kPaceFactor = 1.05;
// What a device exchange may cost the program in CPU, beyond the transport.
inline constexpr double kExchangeCpuBudgetUs = 100.0;
// The longest the GUI thread may spend in one entry point of an editor while
// it polls and its controls change: a control's event with its sends queued,
// the hand-over of a poll read, a refresh.
inline constexpr double kEntryPointStallBudgetMs = 2.0;

}  // namespace orvel::bench
