#pragma once
// How a device flow feels to the user: the command is started as the user
// starts it (the menu or button event, or the handler it calls) from inside a
// running event loop, while a 5 ms timer on the GUI thread records the
// longest gap between its ticks until the flow's result is on screen. A gap
// is how long the window did not paint or answer. Beside it, the flow's wall
// time is held to the floor the emulated transport itself sets: the requests
// the device answered during the flow times one round trip, and the reports
// that get no reply times one such write, both measured at the same latency
// in the same run.
//
// The flow's progress windows are the toolkit's own, auto-hidden at their end
// (a window that reaches its end without auto-hide waits for a click);
// questions, messages and file dialogs answer from the script without a
// window. Needs a display (xvfb-run -a).

#include "app/OrvelDesktopFrame.h"
#include "base/Prompts.h"
#include "sim/FakeHidTransport.h"
#include "support/TempHome.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/weakref.h>

class TY261_Test_Editor;
class wxListBox;
class wxtyUsbDevice;
class wxtyUsbManager;

namespace orvel::bench {

// The longest the window may go without painting during a device flow.
inline constexpr double kFlowStallBudgetMs = 50.0;
// During a knob drag or a hot-plug: one frame.
inline constexpr double kInteractionStallBudgetMs = 16.0;
// A flow of at least this many answered requests is paced by its exchanges
// and held to the floor; below it (a dialog opening on a read or two) the
// window's own work is the wall time, and the ratio is only reported.
inline constexpr double kPacedFlowRequests = 32;
// The probe's timer period.
inline constexpr int kProbeTickMs = 5;

// The toolkit's progress windows (auto-hidden) and busy indicator; every
// other prompt answered from the script below, recorded, without a window.
class FlowPrompter final : public Prompter {
public:
    explicit FlowPrompter(wxString file = {});
    ~FlowPrompter() override;
    FlowPrompter(const FlowPrompter&) = delete;
    FlowPrompter& operator=(const FlowPrompter&) = delete;

    // The script: the file every file dialog picks, the answer to yes/no
    // questions, the text of a text entry (none cancels it), the row of a
    // single choice.
    wxString file;
    bool yes = true;
    std::optional<wxString> text;
    int choice = 0;
    // Every message and question shown, in order.
    std::vector<wxString> messages;

    int message(const wxString& text, const wxString& caption, long style) override;
    std::optional<wxString> textEntry(const wxString& message, const wxString& caption, const wxString& value,
                                      long style) override;
    int singleChoice(const wxString& message, const wxString& caption, const wxArrayString& choices, int selection,
                     long style) override;
    wxString openFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override;
    wxString saveFile(const wxString& message, const wxString& defaultFolder, const wxString& defaultFile,
                      const wxString& wildcard, long style) override;
    std::unique_ptr<Progress> progress(const wxString& title, const wxString& message, int maximum,
                                       long style) override;
    std::unique_ptr<Progress> busy() override;
    void aboutBox(const AboutBox& about) override;

private:
    std::unique_ptr<Prompter> m_toolkit;
    Prompter* m_previous;
};

// What one run of a flow showed.
struct FlowFigures {
    bool finished = false;      // the result was on screen within the limit
    bool modalShown = false;    // the flow's own dialog came up (and was closed)
    double longestStallMs = 0;  // longest gap between probe ticks
    // Of them, the longest while the flow's device work ran on its worker
    // (a flow running at both ticks), and the longest around it: the
    // window's own work before and after, such as building a dialog.
    double longestInFlowStallMs = 0;
    double longestAroundFlowStallMs = 0;
    double wallMs = 0;             // command to result on screen
    double inFlowMs = 0;           // of it, the time the flows' device work ran on workers
    std::uint64_t answered = 0;    // requests the devices answered meanwhile
    std::uint64_t reports = 0;     // output reports written meanwhile
    std::uint64_t guiReports = 0;  // of them, written on the GUI thread
    double deviceMs = 0;           // the devices' own time taking the unanswered ones
};

struct FlowRun {
    // Starts the flow as the user does; for a modal flow it returns once the
    // flow is over.
    std::function<void()> command;
    // The result is on screen (checked on every tick once the command
    // returned); unset: the command's return is the result. A dialog the
    // flow opens modally counts as its result: it is closed at once.
    std::function<bool()> done;
    // After `done`, the devices must also have gone quiet (no report for
    // three ticks): for flows whose work goes on after a first sight of
    // their result. The end is the first tick `done` held with that count.
    bool settle = false;
    // The longest the probe waits for the result after the command.
    std::chrono::seconds limit{120};
};

// Runs the flow once inside an event loop and measures it.
FlowFigures measureFlow(sim::FakeHidTransport& transport, const FlowRun& run);

// The flow's figures as counters (the worst run's stall, the mean wall) and
// its budgets held: `stallBudgetMs` for the longest gap, kPaceFactor times
// the floor for the wall time of a paced flow. The floor: the requests
// answered times `paceMs`, one round trip of the transport at the flow's
// latency, plus the other reports times `writePaceMs`, one write that gets
// no reply; both measured in the same run. With `windowApart` the flow
// opens a window whose build has a benchmark and budget of its own: the
// stall budget then holds for the gaps while the device work runs, the pace
// budget for the time it ran, and the longest gap and the wall time around
// it are reported beside.
void reportFlow(benchmark::State& state, const std::string& name, const std::vector<FlowFigures>& runs, double paceMs,
                double writePaceMs, double stallBudgetMs, bool windowApart = false);

using Emulators = std::vector<std::shared_ptr<sim::DeviceEmulator>>;

// The main window over the fake transport at the pace of a USB pedal
// (kReportLatency), the devices plugged in and listed before anything is
// timed, as the user finds the program once it has started.
struct FrameBed {
    test::ScopedTempHome home;
    sim::ScopedFakeTransport transport;
    FlowPrompter prompts;
    wxWeakRef<OrvelDesktopFrame> frame;
    double paceMs = 0;
    double writePaceMs = 0;
    std::string failure;
    // A window of the flow's own beside the main one (the engineering panel).
    wxWeakRef<wxFrame> side;
    TY261_Test_Editor* engineering = nullptr;

    explicit FrameBed(const Emulators& devices);
    ~FrameBed();
    FrameBed(const FrameBed&) = delete;
    FrameBed& operator=(const FrameBed&) = delete;

    wxtyUsbManager* manager() const;
    wxListBox* rows() const;
    wxtyUsbDevice* device(int index) const;
    wxtyUsbDevice* model(int model) const;
    int indexOf(const wxtyUsbDevice* device) const;
    std::string file(const char* name) const { return (home.path() / name).string(); }

    // A selection the user made before, with its presets read and shown.
    // A device without presets (the foot controller) shows no rows.
    bool select(wxtyUsbDevice* device, bool rowsShown = true);
    // Runs the loop until `done` holds and the devices went quiet.
    bool settleOn(const std::function<bool()>& done);
    // Closes every editor page, so an opening can be timed again.
    void closeEditors();
};

}  // namespace orvel::bench
