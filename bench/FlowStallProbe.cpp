/*
 * Times one device flow at a time on the GUI thread and turns the results into benchmark counters
 * and errors. FrameBed sets the scene: it measures the transport's pace, plugs in the emulated
 * devices and waits until the main window lists them. measureFlow then starts the command from a
 * timer inside its own event loop, while a second timer records the gaps between its ticks.
 * FlowPrompter answers questions meanwhile, and its busy indicator reports each refresh to the
 * running measurement through g_handledEvents. reportFlow takes the figures of several runs and
 * holds them to the budgets.
 */
#include "FlowStallProbe.h"

#include "BenchToolkit.h"
#include "Budget.h"
#include "TransportPace.h"
#include "app/MyApp.h"
#include "app/OrvelDesktopFrame.h"
#include "app/ProductEditors.h"
#include "base/WorkerFlow.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtyUsbManager.h"
#include "ui/ToolkitPrompter.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace orvel::bench {

// m_previous is declared last, so this prompter is installed only once its script and the toolkit
// prompter are ready to answer.
FlowPrompter::FlowPrompter(wxString path)
    : file(std::move(path)), m_toolkit(makeToolkitPrompter()), m_previous(installPrompter(this)) {}

// Puts back the prompter found at construction, so nested prompters must go in the reverse order
// of their creation.
FlowPrompter::~FlowPrompter() { installPrompter(m_previous); }

int FlowPrompter::message(const wxString& shown, const wxString&, long style) {
    messages.push_back(shown);
    // Tested before wxCANCEL: a question offering yes, no and cancel is answered yes or no, never
    // cancel.
    if ((style & wxYES_NO) != 0) {
        return yes ? wxYES : wxNO;
    }
    if ((style & wxCANCEL) != 0) {
        return yes ? wxOK : wxCANCEL;
    }
    return wxOK;
}

std::optional<wxString> FlowPrompter::textEntry(const wxString&, const wxString&, const wxString&, long) {
    return text;
}

// A scripted row past the end gives -1 instead of an invalid index; so does an empty list, since 0
// < 0 fails.
int FlowPrompter::singleChoice(const wxString&, const wxString&, const wxArrayString& choices, int, long) {
    return choice < static_cast<int>(choices.size()) ? choice : -1;
}

// Opening and saving give the same path, so a file saved by one flow can be loaded by the next
// under one script.
wxString FlowPrompter::openFile(const wxString&, const wxString&, const wxString&, const wxString&, long) {
    return file;
}

wxString FlowPrompter::saveFile(const wxString&, const wxString&, const wxString&, const wxString&, long) {
    return file;
}

std::unique_ptr<Progress> FlowPrompter::progress(const wxString& title, const wxString& shown, int maximum,
                                                 long style) {
    return m_toolkit->progress(title, shown, maximum, style | kProgressAutoHide);
}

namespace {

// Set while a flow is measured: the window just handled its pending events.
std::function<void()> g_handledEvents;

// The busy indicator handles only the window's own events (painting, sizes)
// on each refresh, not timers, so the probe's timer does not tick during a
// busy flow; each refresh counts as a tick instead.
class ProbedBusy final : public Progress {
public:
    explicit ProbedBusy(std::unique_ptr<Progress> inner) : m_inner(std::move(inner)) {}
    // The inner call is the argument, so it has handled the window's events before the tick is
    // counted. Its result is passed on unchanged, so the caller still sees whether to go on.
    bool update(int value, const wxString& message) override { return handled(m_inner->update(value, message)); }
    bool pulse(const wxString& message) override { return handled(m_inner->pulse(message)); }
    void setRange(int maximum) override { m_inner->setRange(maximum); }
    bool refresh() override { return handled(m_inner->refresh()); }

private:
    // Outside a measurement the hook is empty and the indicator behaves just like the toolkit's.
    static bool handled(bool going) {
        if (g_handledEvents) {
            g_handledEvents();
        }
        return going;
    }
    std::unique_ptr<Progress> m_inner;
};

}  // namespace

std::unique_ptr<Progress> FlowPrompter::busy() { return std::make_unique<ProbedBusy>(m_toolkit->busy()); }

void FlowPrompter::aboutBox(const AboutBox&) {}

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A dialog the flow runs modally (not a progress window, which is shown
// without a modal loop of its own).
wxDialog* shownModalDialog() {
    // Frames fail the cast to wxDialog and are passed over, as are dialogs that are shown without
    // being modal.
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal() && dialog->IsShown() &&
            dynamic_cast<wxGenericProgressDialog*>(dialog) == nullptr) {
            return dialog;
        }
    }
    return nullptr;
}

}  // namespace

// The starter timer fires once and runs the command; the probe timer ticks throughout, also inside
// a modal loop the command opens. The loop is left only when a result was recorded and the command
// has returned. The handlers share the locals below by reference.
FlowFigures measureFlow(sim::FakeHidTransport& transport, const FlowRun& run) {
    FlowFigures figures;
    wxEventLoop loop;
    wxTimer probe;
    wxTimer starter;

    // One snapshot of the transport's running totals. The figures are differences between two
    // snapshots, so traffic from before the command does not count.
    struct Counts {
        std::uint64_t answered = 0;
        std::uint64_t reports = 0;
        std::uint64_t gui = 0;
        bool operator==(const Counts&) const = default;
    };
    auto counts = [&] {
        return Counts{transport.answeredRequestCount(), transport.outputReportCount(),
                      transport.guiThreadReportCount()};
    };

    Counts before;
    std::chrono::nanoseconds deviceBefore{};
    Clock::time_point started{};
    Clock::duration flowTimeBefore{};
    Clock::time_point lastTick{};
    bool lastTickInFlow = false;
    bool running = false;   // between the command and the result
    bool returned = false;  // the command's handler returned
    bool finished = false;
    // The settle candidate: the first tick `done` held with these counts.
    std::optional<std::pair<Clock::time_point, Counts>> candidate;
    int quietTicks = 0;

    // The end and its counts are passed in because a settled flow ended some ticks ago. Clearing
    // `running` keeps later ticks out of the stall figures.
    auto finish = [&](Clock::time_point end, const Counts& after, bool onScreen) {
        figures.finished = onScreen;
        figures.wallMs = msBetween(started, end);
        figures.inFlowMs = std::chrono::duration<double, std::milli>(orvel::flowsRunTime() - flowTimeBefore).count();
        figures.answered = after.answered - before.answered;
        // No report came since `after` was taken (a settled flow is quiet).
        figures.deviceMs =
            std::chrono::duration<double, std::milli>(transport.unansweredDeviceTime() - deviceBefore).count();
        figures.reports = after.reports - before.reports;
        figures.guiReports = after.gui - before.gui;
        running = false;
        finished = true;
    };

    // A tick: the window answered at `now`.
    auto ticked = [&](Clock::time_point now) {
        // A gap belongs to the flow only if one was running at both of its ends. With ticks at 5
        // and 47 ms and the flow over by the second, the 42 ms count as around the flow.
        const bool inFlow = orvel::runningFlows() > 0;
        if (running) {
            const double gap = msBetween(lastTick, now);
            figures.longestStallMs = std::max(figures.longestStallMs, gap);
            double& kind = inFlow && lastTickInFlow ? figures.longestInFlowStallMs : figures.longestAroundFlowStallMs;
            kind = std::max(kind, gap);
        }
        lastTick = now;
        lastTickInFlow = inFlow;
    };
    g_handledEvents = [&] { ticked(Clock::now()); };
    probe.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const Clock::time_point now = Clock::now();
        ticked(now);
        if (running) {
            // Looked for before `returned` is tested, because the command is still inside the
            // dialog's modal loop and has not returned. Recording the result before EndModal
            // leaves the closing of the dialog out of the figures.
            if (wxDialog* dialog = shownModalDialog()) {
                // The flow's own dialog is its result; the user would now work in it.
                figures.modalShown = true;
                finish(now, counts(), true);
                dialog->EndModal(wxID_CANCEL);
            } else if (returned && run.done) {
                // Taken before done() is asked, so a report written during that check shows up as
                // a change on the next tick.
                const Counts now_counts = counts();
                if (!run.done()) {
                    candidate.reset();
                } else if (!run.settle) {
                    finish(now, now_counts, true);
                } else if (!candidate || !(candidate->second == now_counts)) {
                    // Any change in the counts starts the wait anew. If `done` holds at 20 ms with
                    // 100 reports and at 25 ms with 101, the candidate moves to 25 ms; three more
                    // ticks with 101 confirm it, and the flow's end is 25 ms, not 40.
                    candidate.emplace(now, now_counts);
                    quietTicks = 0;
                } else if (++quietTicks >= 3) {
                    finish(candidate->first, candidate->second, true);
                }
                // Checked after the result, so a flow that finishes on this very tick still counts
                // as finished. The time runs from the command's start.
                if (running && now - started > run.limit) {
                    finish(now, now_counts, false);
                }
            }
        }
        // Only the outer loop may be left: a modal flow still inside its own
        // loop returns to it first.
        if (finished && returned) {
            loop.Exit();
        }
    });

    // The baselines are read right before the command, and the first gap starts here rather than
    // at the last probe tick.
    starter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        before = counts();
        deviceBefore = transport.unansweredDeviceTime();
        flowTimeBefore = orvel::flowsRunTime();
        started = Clock::now();
        lastTick = started;
        lastTickInFlow = false;
        running = true;
        run.command();
        const Clock::time_point end = Clock::now();
        returned = true;
        // `running` is already false if the probe met a dialog meanwhile; that result then stands.
        if (running && !run.done) {
            // A modal flow: its handler's return is its result.
            const double gap = msBetween(lastTick, end);
            // No tick comes between the last one and the return, so this final gap is added by
            // hand: a last tick at 300 ms and a return at 312 ms give 12 ms.
            figures.longestStallMs = std::max(figures.longestStallMs, gap);
            figures.longestAroundFlowStallMs = std::max(figures.longestAroundFlowStallMs, gap);
            finish(end, counts(), true);
        }
    });

    // The period is the smallest gap to expect: even an idle window shows about 5 ms.
    probe.Start(kProbeTickMs);
    // A few ticks first, so the command starts in a loop already running.
    starter.StartOnce(50);
    loop.Run();
    probe.Stop();
    // The hook refers to locals of this call; left set, a later busy refresh would reach them
    // after they are gone.
    g_handledEvents = nullptr;
    return figures;
}

// Stalls and GUI-thread reports are taken from the worst run, so one bad run is not averaged away;
// times and request counts are means. One unfinished run marks the whole flow unfinished.
void reportFlow(benchmark::State& state, const std::string& name, const std::vector<FlowFigures>& runs, double paceMs,
                double writePaceMs, double stallBudgetMs, bool windowApart) {
    // Without runs there is nothing to average, and the division by their count below must not
    // happen.
    if (runs.empty()) {
        return;
    }
    double stall = 0;
    double inFlow = 0;
    double around = 0;
    double wall = 0;
    double inFlowWall = 0;
    double answered = 0;
    double device = 0;
    double reports = 0;
    double gui = 0;
    bool finished = true;
    bool modal = false;
    for (const FlowFigures& run : runs) {
        stall = std::max(stall, run.longestStallMs);
        inFlow = std::max(inFlow, run.longestInFlowStallMs);
        around = std::max(around, run.longestAroundFlowStallMs);
        wall += run.wallMs;
        inFlowWall += run.inFlowMs;
        answered += static_cast<double>(run.answered);
        device += run.deviceMs;
        reports += static_cast<double>(run.reports);
        gui = std::max(gui, static_cast<double>(run.guiReports));
        finished = finished && run.finished;
        modal = modal || run.modalShown;
    }
    const double count = static_cast<double>(runs.size());
    wall /= count;
    inFlowWall /= count;
    answered /= count;
    device /= count;
    reports /= count;
    // The emulated device's own time for the writes it took without an
    // answer (storing a flash block) is the device's pace, not the program's.
    const double floor = answered * paceMs + std::max(reports - answered, 0.0) * writePaceMs + device;
    // The device work's pace: the whole command's, or with the window's
    // build budgeted apart the time its device work ran.
    const double paced = windowApart ? inFlowWall : wall;
    // With 100 answered requests at 2 ms, 150 reports at 1 ms per write and 10 ms of device time,
    // the floor is 200 + 50 + 10 = 260 ms, and a paced time of 273 ms gives 1.05. Without answered
    // requests the ratio stays 0, which also avoids dividing by a zero floor.
    const double ratio = answered > 0 ? paced / floor : 0;
    state.counters["stall_ms"] = stall;
    state.counters["stall_in_flow_ms"] = inFlow;
    state.counters["stall_around_flow_ms"] = around;
    state.counters["stall_budget_ms"] = stallBudgetMs;
    state.counters["wall_ms"] = wall;
    state.counters["in_flow_ms"] = inFlowWall;
    state.counters["floor_ms"] = floor;
    state.counters["ratio_to_floor"] = ratio;
    state.counters["pace_ms"] = paceMs;
    state.counters["write_pace_ms"] = writePaceMs;
    state.counters["answered"] = answered;
    state.counters["device_ms"] = device;
    state.counters["reports"] = reports;
    state.counters["gui_thread_reports"] = gui;
    // Also on the error output: a run over budget reports no counters.
    std::fprintf(
        stderr,
        "flow %-28s stall %8.1f ms (in flow %8.1f, around %8.1f)  wall %8.1f ms (in flow %8.1f)  floor %8.1f ms "
        "(device %5.1f)  ratio %5.2f  "
        "answered %6.0f  gui-thread reports %6.0f%s%s%s\n",
        name.c_str(), stall, inFlow, around, wall, inFlowWall, floor, device, ratio, answered, gui,
        modal ? "  (to its dialog)" : "", windowApart ? "  (window build budgeted apart)" : "",
        finished ? "" : "  (not finished)");
    // Collected rather than reported at the first, so a flow that breaks several limits names them
    // all.
    std::string errors;
    if (!finished) {
        errors += "the flow's result was not on screen within its limit; ";
    }
    // With a budget of 50 ms, a stall of 80 ms around the flow and 12 ms within it passes when the
    // window is budgeted apart and fails otherwise.
    const double held = windowApart ? inFlow : stall;
    if (held > stallBudgetMs) {
        errors += "stall over budget: " + std::to_string(held) + " > " + std::to_string(stallBudgetMs) + " ms; ";
    }
    if (answered >= kPacedFlowRequests && paced > kPaceFactor * floor) {
        errors += "wall over budget: " + std::to_string(paced) + " > " + std::to_string(kPaceFactor * floor) + " ms";
    }
    if (!errors.empty()) {
        state.SkipWithError(errors.c_str());
    }
}

// The order matters: the latency is set before the paces are measured at it, and the devices are
// plugged in before the window that lists them is made. A listing that times out does not throw;
// it leaves its reason in `failure`.
FrameBed::FrameBed(const Emulators& devices) {
    // The editors and dialogs the program registers at start-up.
    registerProductEditors();
    transport->setRecordLimit(0);
    transport->setLatency(kReportLatency);
    // The transport's own round trip at that latency, before the window
    // lists anything.
    paceMs = transportPaceMs(*transport, 200);
    writePaceMs = transportWritePaceMs(*transport, 1024);
    for (const auto& device : devices) {
        transport->plug(device);
    }
    frame = new OrvelDesktopFrame(nullptr, wxID_ANY, "Orvel Desktop", wxDefaultPosition, wxSize(900, 700),
                                  MyApp::kMainFrameStyle);
    frame->Show();
    wxtyUsbManager* list = manager();
    const bool listed = runEventsUntil(
        [&] {
            // The zero timeout only polls the list's worker; waiting here would hold up the events
            // the listing needs.
            return list->GetDeviceList().size() == devices.size() &&
                   list->GetList().waitUntilIdle(std::chrono::milliseconds(0)) && !wxTheApp->HasPendingEvents();
        },
        std::chrono::seconds(60));
    if (!listed) {
        failure = "the emulated devices were not listed within 60 s";
    }
}

// Runs before the members are destroyed, so the scripted prompter and the transport are still in
// place while the windows close.
FrameBed::~FrameBed() {
    // A weak reference turns null when its window is destroyed, so a side window the flow has
    // already closed is skipped.
    if (side) {
        side->Destroy();
        wxTheApp->ProcessIdle();
    }
    if (frame) {
        // Forced, so the close cannot be vetoed. The frame is deleted later, in idle handling,
        // which is why the wait below calls ProcessIdle until the weak reference is null.
        frame->Close(true);
    }
    // The device list's worker must be gone before the transport is.
    runEventsUntil(
        [&] {
            wxTheApp->ProcessIdle();
            return !frame;
        },
        std::chrono::seconds(20));
}

// This and the accessors below go through `frame`, so they may be used only while the main window
// exists.
wxtyUsbManager* FrameBed::manager() const { return frame->GetUsbManager(); }
wxListBox* FrameBed::rows() const { return frame->GetPresetViewer()->m_presetList; }
wxtyUsbDevice* FrameBed::device(int index) const { return manager()->GetDevice(index); }
wxtyUsbDevice* FrameBed::model(int model) const { return manager()->FindDeviceByModel(model); }

// Compares addresses; a device no longer in the list gives -1.
int FrameBed::indexOf(const wxtyUsbDevice* device) const {
    const std::vector<wxtyUsbDevice*>& devices = manager()->GetDeviceList();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i] == device) return static_cast<int>(i);
    }
    return -1;
}

// False means that the selection, its rows or the quiet did not come within settleOn's time limit.
bool FrameBed::select(wxtyUsbDevice* device, bool rowsShown) {
    manager()->SelectDevice(device);
    return settleOn([&] { return manager()->GetSelectedDevice() == device && (!rowsShown || rows()->GetCount() > 0); });
}

bool FrameBed::settleOn(const std::function<bool()>& done) {
    std::uint64_t reports = transport->outputReportCount();
    int quiet = 0;
    return runEventsUntil(
        [&] {
            const std::uint64_t now = transport->outputReportCount();
            // Counts checks in a row without a new report. Starting from 10 reports, checks that
            // read 10, 12, 12, 12, 12 give 1, 0, 1, 2, 3, so the fifth is the first that can
            // succeed.
            quiet = now == reports ? quiet + 1 : 0;
            reports = now;
            return done() && quiet >= 3;
        },
        std::chrono::seconds(20));
}

void FrameBed::closeEditors() {
    wxtyAuiNoteBook* notebook = frame->GetNotebook();
    while (notebook->GetPageCount() > 0) {
        // The remaining pages move down after each deletion, so page 0 is the next one until none
        // is left.
        notebook->DeletePage(0);
    }
    wxTheApp->ProcessIdle();
}

}  // namespace orvel::bench
