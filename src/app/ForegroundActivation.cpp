/*
 * A process-wide flag holds the request for the front until the next bringToFront call consumes
 * it.
 */
#include "app/ForegroundActivation.h"

#include <wx/toplevel.h>

#include <atomic>

namespace orvel {
namespace {
std::atomic<bool> frontRequested{false};
}

void ForegroundActivation::activateProcess() { frontRequested = true; }

bool ForegroundActivation::bringToFront(wxTopLevelWindow& window) {
    // Reads and clears in one step, so repeated requests still raise only one window.
    if (!frontRequested.exchange(false)) {
        return false;
    }
    window.Raise();
    return true;
}

bool ForegroundActivation::pending() { return frontRequested; }

}  // namespace orvel
