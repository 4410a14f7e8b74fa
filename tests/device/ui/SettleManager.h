#pragma once
// Lets a device manager's worker finish what it was given and runs the ends
// it posted to the GUI thread, as the event loop would between two user
// actions.

#include "device/ui/wxtyUsbManager.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <chrono>

namespace orvel::testing {

inline void settleManager(wxtyUsbManager& manager) {
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(manager.GetList().waitUntilIdle(std::chrono::seconds(20)))
            << "the device list's worker did not finish its work";
        if (!wxTheApp->HasPendingEvents()) {
            return;
        }
        wxTheApp->ProcessPendingEvents();
    }
    FAIL() << "events kept coming after " << kRounds << " rounds";
}

}  // namespace orvel::testing
