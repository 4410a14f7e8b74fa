#pragma once
// What the benchmarks against the tests' own instance of the cloud service
// share: its settings from the environment (tools/bench.sh sets them), the
// page budget, the time that turns a hang of the service into an error, and
// a listener to wait for a login on.

#include "cloud/WebPresetManager.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

namespace orvel::bench {

// The cloud browser shows a page of presets within this.
inline constexpr double kCloudPageBudgetMs = 300.0;
// Only turns a hang into an error; a page comes within a second.
inline constexpr std::chrono::seconds kServiceGuard{30};

// The variable's value; empty when it is not set.
inline std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Hands the login's outcome to whoever waits on `finished`.
class LoginDone final : public WebPresetManager::LoginListener {
public:
    void loginFinished(bool success) override { finished.set_value(success); }
    std::promise<bool> finished;
};

}  // namespace orvel::bench
