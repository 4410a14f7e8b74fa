#pragma once
// The toolkit for the benchmarks that need windows: started once per run, on
// the display of the run (xvfb-run -a when there is none).

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include <chrono>
#include <functional>

namespace orvel::bench {

inline bool toolkitStarted() {
    class BenchApp : public wxApp {
    public:
        bool OnInit() override { return true; }
    };
    static const bool started = [] {
        wxApp::SetInstance(new BenchApp);
        int argc = 1;
        char name[] = "orvel-bench";
        char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
    }();
    return started;
}

// Runs the toolkit's event loop, timers included, until `done` holds; false
// when it still does not after the limit.
inline bool runEventsUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        loop.DispatchTimeout(50);  // returns with the next event, or after 50 ms without one
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

}  // namespace orvel::bench
