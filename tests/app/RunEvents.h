#pragma once
// The toolkit's event loop run by a test, timers included, until what it
// waits for has happened.

#include <wx/app.h>
#include <wx/evtloop.h>

#include <chrono>
#include <functional>

namespace orvel::test {

// Runs the loop until `done` holds; false when it still does not after a
// generous limit (a slow machine waits longer, a fast one not at all).
inline bool runEventsUntil(const std::function<bool()>& done) {
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        loop.DispatchTimeout(50);  // returns with the next event, or after 50 ms without one
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

}  // namespace orvel::test
