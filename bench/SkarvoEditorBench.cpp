// The two-channel pedals' editor (models 250 and 251), needing a display
// (xvfb-run -a):
// - Construction offline in a shown frame until its controls exist: the
//   layout of about 170 controls, the lists and start states, the bindings.
//   No device is involved, so this is the part of an open that does not wait
//   on the pedal; it is held to the editor-open budget (100 ms) on its own.
// - Open and first fill on the emulated 250 with a scripted block: the
//   construction on the device, one poll (the pedal's state, then the
//   236-byte block in 8 reads) and the queued refresh on the GUI thread until
//   the controls show the block, with the pedal answering at once and at
//   1 ms per report; held to the editor-open budget.
// - One refresh of every control from a read block, the GUI thread's share of
//   each poll that brings a change.
// - One multiband drive slider's change with Link on, on an emulated 250 at
//   1 ms per report: the GUI thread's handling of the event (both channels'
//   fields and the send queued), held to the GUI-stall budget (2 ms); the
//   sender's exchange with the pedal is not the GUI thread's and is not timed.
// The process's CPU time is reported beside the wall time.

#include "BenchToolkit.h"
#include "Budget.h"
#include "Clocks.h"
#include "EditorOpenHarness.h"
#include "device/HidTransport.h"
#include "device/models/TY250_USB.h"
#include "editors/skarvo/SkarvoBlock.h"
#include "editors/skarvo/SkarvoGraphs.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY24XEmulator.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using orvel::bench::processCpuMs;

struct SkarvoConstruction {
    double wallMs = 0;
    double cpuMs = 0;
    bool complete = false;  // the last control the constructor sets is in its start state
};

void BM_SkarvoEditorConstruct(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    wxTheApp->ProcessIdle();

    // The editor's destruction and the idle handling after it are not timed.
    auto constructOnce = [&] {
        SkarvoConstruction run;
        const double cpuBefore = processCpuMs();
        const Clock::time_point start = Clock::now();
        auto* editor =
            new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
        run.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        run.cpuMs = processCpuMs() - cpuBefore;
        run.complete = editor->m_multi_phase10 != nullptr && editor->m_multi_phase10->GetValue() == 200 &&
                       editor->m_lfo_env_rate->HasCenterMark();
        editor->Destroy();
        wxTheApp->ProcessIdle();
        return run;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before an editor opens.
    const SkarvoConstruction first = constructOnce();
    SkarvoConstruction longest;
    double cpuTotal = 0;
    for (auto _ : state) {
        const SkarvoConstruction run = constructOnce();
        if (!run.complete) {
            state.SkipWithError("the editor's controls were not all made and started");
            break;
        }
        longest = run.wallMs > longest.wallMs ? run : longest;
        cpuTotal += run.cpuMs;
        state.SetIterationTime(run.wallMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    state.counters["first_construct_ms"] = first.wallMs;
    state.counters["longest_construct_ms"] = longest.wallMs;
    state.counters["longest_construct_cpu_ms"] = longest.cpuMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    orvel::bench::holdBudget(state, longest.wallMs, orvel::bench::kEditorOpenBudgetMs, "construct_ms");
}
BENCHMARK(BM_SkarvoEditorConstruct)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- Open and first fill ----

namespace sk = orvel::skarvo;

// The scripted pedal's block: channel 2 shown, its own values in every group.
std::vector<std::uint8_t> scriptedSkarvoBlock() {
    const auto pedal = std::dynamic_pointer_cast<orvel::sim::TY24XEmulator>(orvel::sim::createEmulator("250-scripted"));
    return pedal ? pedal->editBuffer() : std::vector<std::uint8_t>{};
}

// The shown channel, one of its knobs and the tempo (which the refresh sets
// last). For the scripted block all three differ from the editor's start
// state, so an open sees them only once the block is shown.
bool showsSkarvoBlock(const TY250_Skarvo_Editor& editor, const std::vector<std::uint8_t>& block) {
    const int channel = sk::commonValue(block, "channel_select") != 0 ? 1 : 0;
    return editor.m_channel2->GetValue() == (channel == 1) &&
           editor.m_comp_threshold->GetValue() == sk::channelValue(block, "comp_threshold_left", channel) &&
           std::abs(editor.m_lfo_tempo->GetValue() - sk::tempoHz(sk::tempoWord(block))) < 1e-6;
}

// The process's CPU time of each open, from the editor's construction until
// its controls show the block.
struct OpenCpu {
    std::optional<double> startedMs;
    std::vector<double> opensMs;
};

// The harness sets 1 ms per report; `reportLatencyMs` replaces it on the fake
// transport when the editor is made, before the open's first exchange.
orvel::bench::EditorOpenSubject skarvoOpen(std::optional<int> reportLatencyMs, OpenCpu& cpu) {
    return {
        "250-scripted",
        nullptr,  // the catalog's pedal holds the scripted block already
        [reportLatencyMs, &cpu](wxWindow* parent, wxtyUsbDevice* device) -> wxtyEditorBase* {
            cpu.startedMs = processCpuMs();
            if (reportLatencyMs) {
                if (auto* fake = dynamic_cast<orvel::sim::FakeHidTransport*>(&orvel::hidTransport())) {
                    fake->setLatency(std::chrono::milliseconds(*reportLatencyMs));
                }
            }
            return new TY250_Skarvo_Editor(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
        },
        [&cpu, block = scriptedSkarvoBlock()](wxtyEditorBase& editor) {
            const bool shown = showsSkarvoBlock(static_cast<TY250_Skarvo_Editor&>(editor), block);
            if (shown && cpu.startedMs) {
                cpu.opensMs.push_back(processCpuMs() - *cpu.startedMs);
                cpu.startedMs.reset();
            }
            return shown;
        },
    };
}

void BM_SkarvoEditorOpenAndFill(benchmark::State& state, std::optional<int> reportLatencyMs) {
    OpenCpu cpu;
    orvel::bench::runEditorOpenBench(state, skarvoOpen(reportLatencyMs, cpu));
    // The harness's first open is untimed: it loads fonts and theme.
    if (cpu.opensMs.size() > 1) {
        const std::vector<double> timed(cpu.opensMs.begin() + 1, cpu.opensMs.end());
        double total = 0;
        for (const double ms : timed) {
            total += ms;
        }
        state.counters["mean_open_cpu_ms"] = total / static_cast<double>(timed.size());
        state.counters["max_open_cpu_ms"] = *std::max_element(timed.begin(), timed.end());
    }
}
BENCHMARK_CAPTURE(BM_SkarvoEditorOpenAndFill, no_latency, std::optional<int>(0))
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_SkarvoEditorOpenAndFill, ms_per_report, std::optional<int>())
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// ---- Refresh ----

// Gives the benchmark the block without the refresh that WriteBlock makes.
class RefreshedEditor : public TY250_Skarvo_Editor {
public:
    using TY250_Skarvo_Editor::TY250_Skarvo_Editor;
    void PutBlock(const std::vector<std::uint8_t>& block) {
        const std::span<std::uint8_t> own = EditBlock();
        std::copy_n(block.begin(), std::min(block.size(), own.size()), own.begin());
    }
};

// One RefreshControls, alone in the timing. The refreshes alternate between
// the scripted block showing channel 2 and the same block showing channel 1,
// so each one moves the channel's controls as a poll after a channel switch
// does, and the section switches, band columns, morph states and graphs with
// them.
void BM_SkarvoEditorRefresh(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    const std::vector<std::uint8_t> channel2 = scriptedSkarvoBlock();
    if (channel2.size() != sk::kBlockSize) {
        state.SkipWithError("no scripted model-250 pedal in the emulator catalog");
        return;
    }
    std::vector<std::uint8_t> channel1 = channel2;
    sk::storeCommonValue(channel1, "channel_select", 0);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    frame->Show();
    auto* editor = new RefreshedEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    wxTheApp->ProcessIdle();

    bool second = false;
    bool shown = true;
    double cpuTotal = 0;
    double longestMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<std::uint8_t>& block = second ? channel1 : channel2;
        editor->PutBlock(block);
        second = !second;
        const double cpuBefore = processCpuMs();
        const Clock::time_point start = Clock::now();
        state.ResumeTiming();
        editor->RefreshControls();
        state.PauseTiming();
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        cpuTotal += processCpuMs() - cpuBefore;
        shown = shown && showsSkarvoBlock(*editor, block);
        wxTheApp->ProcessIdle();
        state.ResumeTiming();
    }
    editor->Destroy();
    frame->Destroy();
    wxTheApp->ProcessIdle();

    if (!shown) {
        state.SkipWithError("a refresh did not show its block");
        return;
    }
    state.counters["longest_refresh_ms"] = longestMs;
    state.counters["mean_cpu_ms"] = cpuTotal / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_SkarvoEditorRefresh)->Unit(benchmark::kMillisecond)->Iterations(200);

// ---- A linked drive band's change ----

// The longest the GUI thread may spend in one control event.
constexpr double kGuiEventBudgetMs = 2.0;

// One drag event of band 4's drive slider (its low thumb) with Link on, alone
// in the timing: the rule writes the band into both channels' fields and
// queues the send. The values alternate so each event changes the band; the
// sender's exchange is waited for after the timing, so no event queues
// behind the one before it.
void BM_SkarvoMultibandDragLinked(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the editor needs a display: run under xvfb-run -a");
        return;
    }
    using Bed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;
    Bed bed(std::make_shared<orvel::sim::TY24XEmulator>(250));
    bed.device().queryDeviceInfo();
    bed.transport().setLatency(std::chrono::milliseconds(orvel::bench::kEditorOpenReportLatencyMs));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 800));
    auto* editor =
        new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, &bed.device());
    frame->Show();
    wxTheApp->ProcessIdle();

    // Link on (bit 6 of the channel byte), written and shown as a poll would show it.
    constexpr std::size_t kChannelByte = 234;
    constexpr std::uint8_t kLinkBit = 0x40;
    constexpr std::size_t kBand = 3;
    // The band's low drive in channel 1's field and channel 2's.
    constexpr std::size_t kField1 = 28 + kBand;
    constexpr std::size_t kField2 = kField1 + 102;
    std::vector<std::uint8_t> linked(editor->GetBlock().begin(), editor->GetBlock().end());
    linked[kChannelByte] |= kLinkBit;
    editor->WriteBlock(linked);
    editor->WaitForSends();
    wxTheApp->ProcessIdle();
    if (!editor->m_link->GetValue()) {
        state.SkipWithError("the editor does not show Link on");
        frame->Destroy();
        wxTheApp->ProcessIdle();
        return;
    }

    wxtyCustomDualSlider& slider = *editor->driveSliders[kBand];
    double longestMs = 0;
    double totalMs = 0;
    bool bothChannels = true;
    bool sent = true;
    int value = 60;
    for (auto _ : state) {
        value = value == 60 ? 120 : 60;
        bed.transport().clearRecord();
        slider.SetValue(0, value, true);
        const Clock::time_point start = Clock::now();
        raiseControlEvent(slider, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, value);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        editor->WaitForSends();
        wxTheApp->ProcessPendingEvents();
        const auto block = editor->GetBlock();
        bothChannels = bothChannels && block[kField1] == value && block[kField2] == value;
        sent = sent && !bed.sent().empty();
        longestMs = std::max(longestMs, ms);
        totalMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();

    if (!bothChannels) {
        state.SkipWithError("a linked drag did not reach both channels' fields");
        return;
    }
    if (!sent) {
        state.SkipWithError("a linked drag sent nothing to the pedal");
        return;
    }
    state.counters["mean_event_ms"] = totalMs / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    state.counters["longest_event_ms"] = longestMs;
    orvel::bench::holdBudget(state, longestMs, kGuiEventBudgetMs, "event_ms");
}
BENCHMARK(BM_SkarvoMultibandDragLinked)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
