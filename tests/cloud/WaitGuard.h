#pragma once
// How long a test waits for work on another thread before it gives up.

#include <chrono>

namespace orvel::cloud::test {

// Only turns a hang into a failure; no test waits this long when it passes.
inline constexpr std::chrono::seconds kGuard{30};

}  // namespace orvel::cloud::test
