// Building the reverb engineering panel: the constructor with a device
// argument (none here, as with no pedal connected), which runs the layout
// builder over the whole frame, makes the bindings, hides the groups and sets
// the knobs' range. The panel records how long each phase of its creation
// took; the benchmark reports the median of each beside the median whole
// construction. Needs a display (xvfb-run -a).

#include "BenchPrompter.h"
#include "BenchToolkit.h"
#include "Budget.h"
#include "device/models/ProductTable.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/TY261_Test_Editor.h"
#include "engineering/TestEditorGroups.h"
#include "engineering/TestEditorLayout.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/FakeHidTransport.h"
#include "support/TempHome.h"
#include "widgets/ToolkitWrappers.h"

#include <benchmark/benchmark.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The whole construction, phases and all, must stay under a second.
constexpr double kEngineeringPanelCreateBudgetMs = 1000.0;

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double toMs(std::chrono::nanoseconds duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

struct PanelConstruction {
    double wholeMs = 0;
    TY261_Test_Editor::CreateTimings phases;
};

void BM_EngineeringPanelConstruction(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    wxTheApp->ProcessIdle();

    // One construction with its phases; the destruction and the idle
    // handling after it are not timed.
    auto createOnce = [&] {
        PanelConstruction made;
        TY261_Test_Editor::recordCreateTimings(&made.phases);
        const Clock::time_point start = Clock::now();
        auto* panel =
            new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, nullptr);
        made.wholeMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        TY261_Test_Editor::recordCreateTimings(nullptr);
        panel->Destroy();
        wxTheApp->ProcessIdle();
        return made;
    };
    // The first construction loads the toolkit's fonts and theme for these
    // control kinds, as the main window has long done before the panel opens.
    const double first = createOnce().wholeMs;
    std::vector<double> whole;
    std::vector<double> builder;
    std::vector<double> settings;
    std::vector<double> bindings;
    std::vector<double> pages;
    std::vector<double> finalLayout;
    for (auto _ : state) {
        const PanelConstruction made = createOnce();
        whole.push_back(made.wholeMs);
        builder.push_back(toMs(made.phases.builder));
        settings.push_back(toMs(made.phases.settings));
        bindings.push_back(toMs(made.phases.bindings));
        pages.push_back(toMs(made.phases.pages));
        finalLayout.push_back(toMs(made.phases.finalLayout));
        state.SetIterationTime(made.wholeMs / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    const double medianWhole = median(whole);
    state.counters["first_create_ms"] = first;
    state.counters["median_create_ms"] = medianWhole;
    state.counters["longest_create_ms"] = whole.empty() ? 0 : *std::max_element(whole.begin(), whole.end());
    state.counters["builder_ms"] = median(builder);
    state.counters["settings_ms"] = median(settings);
    state.counters["bindings_ms"] = median(bindings);
    state.counters["pages_ms"] = median(pages);
    state.counters["final_layout_ms"] = median(finalLayout);
    orvel::bench::holdBudget(state, medianWhole, kEngineeringPanelCreateBudgetMs, "create_ms");
}
BENCHMARK(BM_EngineeringPanelConstruction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// Where the builder's time goes: each group box built on its own from its
// description, through the same walk Create runs, into a plain host window.
// The whole construction above is what the budget holds; this names the
// groups that make it up.
void BM_EngineeringGroupBuild(benchmark::State& state) {
    namespace layout = orvel::engineering::layout;
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    struct Group {
        const char* counter;
        std::vector<layout::Node> (*contents)();
    };
    const Group groups[] = {
        {"common_ms", layout::commonControls},
        {"lofi_duck_swell_ms", layout::lofiDuckSwellControls},
        {"lofi_destructive_ms", layout::lofiDestructiveControls},
        {"lofi_formant_ms", layout::lofiFormantControls},
        {"tremolo_ms", layout::tremoloControls},
        {"pitch_detune_ms", layout::pitchDetuneControls},
        {"pitch_sequencer_ms", layout::pitchSequencerControls},
        {"pitch_double_ms", layout::pitchDoubleControls},
        {"spring_ms", layout::springControls},
        {"reverse_ms", layout::reverseControls},
        {"hall_ms", layout::hallControls},
        {"laser_ms", layout::laserControls},
        {"plate_ms", layout::plateControls},
        {"comb_ms", layout::combControls},
    };
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    wxTheApp->ProcessIdle();
    // The members the walk stores into; this panel never gets a window.
    auto sink = std::make_unique<TY261_Test_Editor>();
    auto buildOnce = [&](const Group& group) {
        auto* host = new wxPanel(frame);
        auto* sizer = new wxtyBoxSizer(wxVERTICAL);
        host->SetSizer(sizer);
        const layout::Node node = layout::box({.caption = "group", .orientation = wxHORIZONTAL}, group.contents());
        const Clock::time_point start = Clock::now();
        layout::build(*sink, *host, *sizer, node);
        host->Layout();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        host->Destroy();
        wxTheApp->ProcessIdle();
        return ms;
    };
    for (const Group& group : groups) {
        buildOnce(group);
    }
    std::vector<std::vector<double>> times(std::size(groups));
    for (auto _ : state) {
        double total = 0;
        for (std::size_t i = 0; i < std::size(groups); ++i) {
            const double ms = buildOnce(groups[i]);
            times[i].push_back(ms);
            total += ms;
        }
        state.SetIterationTime(total / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    for (std::size_t i = 0; i < std::size(groups); ++i) {
        state.counters[groups[i].counter] = median(times[i]);
    }
}
BENCHMARK(BM_EngineeringGroupBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// "Force All" on an open reverb: every report of the run reaches a model-262
// emulator that takes 1 ms over each, so the wall time is about the count of
// reports times the pace plus the panel's own work, synchronously on the GUI
// thread. Reported: the reports of one run and its wall time; no budget.
class PacedReverb final : public orvel::sim::DeviceEmulator {
public:
    PacedReverb(std::shared_ptr<orvel::sim::DeviceEmulator> inner, std::chrono::milliseconds pace)
        : DeviceEmulator(inner->productId(), inner->productString(), inner->inputReportLength()),
          m_inner(std::move(inner)),
          m_pace(pace) {
        setVendorId(m_inner->vendorId());
        setSerialNumber(m_inner->serialNumber());
    }
    std::vector<orvel::sim::Report> handleOutputReport(const orvel::sim::Report& report) override {
        std::this_thread::sleep_for(m_pace);
        return m_inner->handleOutputReport(report);
    }

private:
    std::shared_ptr<orvel::sim::DeviceEmulator> m_inner;
    std::chrono::milliseconds m_pace;
};

void BM_EngineeringForceAll(benchmark::State& state, int algorithm) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    auto reverb = std::make_shared<PacedReverb>(orvel::sim::createEmulator("262"), std::chrono::milliseconds(1));
    const std::string path = transport->plug(reverb);
    std::unique_ptr<wxtyUsbDevice> device = orvel::createDeviceForProduct(orvel::sim::constructionFor(*reverb, path));
    if (device == nullptr || !device->open()) {
        state.SkipWithError("the emulated reverb did not open");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    auto* panel =
        new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device.get());
    panel->forceOnAlgChangeCheck->SetValue(false);
    panel->m_program_type->SetSelection(algorithm);
    wxCommandEvent chosen(wxEVT_CHOICE, panel->m_program_type->GetId());
    chosen.SetInt(algorithm);
    panel->OnProgramTypeChanged(chosen);
    wxTheApp->ProcessIdle();

    wxWindow* forceAll = panel->FindWindow(orvel::engineering::ids::kForceAll);
    std::uint64_t reports = 0;
    std::vector<double> wall;
    for (auto _ : state) {
        const std::uint64_t before = transport->outputReportCount();
        const Clock::time_point start = Clock::now();
        wxCommandEvent click(wxEVT_BUTTON, forceAll->GetId());
        click.SetEventObject(forceAll);
        forceAll->GetEventHandler()->ProcessEvent(click);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        reports = transport->outputReportCount() - before;
        wall.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    device.reset();
    transport->unplug(path);
    state.counters["reports"] = static_cast<double>(reports);
    state.counters["median_wall_ms"] = median(wall);
    state.counters["report_floor_ms"] = static_cast<double>(reports);
}
BENCHMARK_CAPTURE(BM_EngineeringForceAll, hall_l, 8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_EngineeringForceAll, yelvin, 6)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A saved configuration loaded into a new panel on an open reverb: the
// construction (which the budget above holds), then "Load" — the file read
// and applied, the algorithm chosen and everything sent again. The file is
// saved once from a panel under Hall L; the reverb answers at once, so the
// figure is the panel's own.
void BM_EngineeringImport(benchmark::State& state) {
    if (!orvel::bench::toolkitStarted()) {
        state.SkipWithError("the panel needs a display: run under xvfb-run -a");
        return;
    }
    orvel::test::ScopedTempHome home;
    const wxString file = wxString::FromUTF8((home.path() / "bench.ocfg").string());
    orvel::bench::BenchPrompter prompts(file);
    orvel::sim::ScopedFakeTransport transport;
    transport->setRecordLimit(0);
    auto reverb = orvel::sim::createEmulator("262");
    const std::string path = transport->plug(reverb);
    std::unique_ptr<wxtyUsbDevice> device = orvel::createDeviceForProduct(orvel::sim::constructionFor(*reverb, path));
    if (device == nullptr || !device->open()) {
        state.SkipWithError("the emulated reverb did not open");
        return;
    }
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1200, 900));
    frame->Show();
    auto click = [](TY261_Test_Editor& panel, int id) {
        wxWindow* button = panel.FindWindow(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    };
    {
        auto* saver =
            new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device.get());
        saver->forceOnAlgChangeCheck->SetValue(false);
        saver->m_program_type->SetSelection(8);
        wxCommandEvent chosen(wxEVT_CHOICE, saver->m_program_type->GetId());
        saver->OnProgramTypeChanged(chosen);
        click(*saver, orvel::engineering::ids::kSave);
        saver->Destroy();
        wxTheApp->ProcessIdle();
    }
    std::vector<double> create;
    std::vector<double> load;
    std::uint64_t reports = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto* panel =
            new TY261_Test_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device.get());
        panel->forceOnAlgChangeCheck->SetValue(false);
        const Clock::time_point built = Clock::now();
        const std::uint64_t before = transport->outputReportCount();
        click(*panel, orvel::engineering::ids::kLoad);
        const Clock::time_point loaded = Clock::now();
        reports = transport->outputReportCount() - before;
        create.push_back(std::chrono::duration<double, std::milli>(built - start).count());
        load.push_back(std::chrono::duration<double, std::milli>(loaded - built).count());
        state.SetIterationTime(std::chrono::duration<double>(loaded - start).count());
        panel->Destroy();
        wxTheApp->ProcessIdle();
    }
    frame->Destroy();
    wxTheApp->ProcessIdle();
    device.reset();
    transport->unplug(path);
    if (!prompts.messages.empty()) {
        const std::string shown = "the panel showed a message: " + prompts.messages.front().ToStdString();
        state.SkipWithError(shown.c_str());
        return;
    }
    state.counters["median_create_ms"] = median(create);
    state.counters["median_load_and_send_all_ms"] = median(load);
    state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_EngineeringImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
