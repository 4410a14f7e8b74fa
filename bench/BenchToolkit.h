#pragma once
// The toolkit for the benchmarks that need windows: started once per run, on
// the display of the run (xvfb-run -a when there is none).

#include <wx/app.h>
#include <wx/init.h>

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

}  // namespace orvel::bench
