#pragma once
// A shown window's repaint timed to the end: the toolkit's paint handlers
// run (Refresh + Update) and then the display server has drawn what they
// sent, so the figure holds what the user waits for, not only the program's
// part of it. The benchmarks build without GTK's development headers, so the
// display's sync is found in the GTK stack the toolkit has loaded.

#include "Clocks.h"

#include <wx/window.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

namespace orvel::bench {

// Waits until the display server has handled every request sent so far.
inline void syncDisplay() {
    using DisplayGetter = void* (*)();
    using DisplaySync = void (*)(void*);
    static const auto getDisplay = reinterpret_cast<DisplayGetter>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<DisplaySync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (getDisplay != nullptr && sync != nullptr) {
        if (void* display = getDisplay()) {
            sync(display);
        }
    }
}

struct RepaintCost {
    double wallMs = 0;  // until the display drew it
    double cpuMs = 0;   // the GUI thread's CPU time in it
};

// `window` (shown) repainted whole: its and its children's paint handlers
// run, and the display server has drawn the result.
inline RepaintCost repaintShown(wxWindow& window) {
    syncDisplay();  // nothing earlier counts
    const double cpuBefore = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    window.Refresh();
    window.Update();
    syncDisplay();
    return {msSince(start), threadCpuMs() - cpuBefore};
}

// The machine's load over the last minute, beside a figure.
inline double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace orvel::bench
