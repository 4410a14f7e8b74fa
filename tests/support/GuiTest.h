#pragma once
// Helpers for tests that run on the toolkit (gui label).

#include <functional>

namespace orvel::test {

// Runs the toolkit's pending events and idle handlers, as the main loop would
// between two user actions.
void flushToolkitEvents();

// Runs the toolkit's events until `condition` holds or a long patience (far
// beyond what a slow, loaded machine needs for a key press or a focus change
// to come back from the X server) runs out. Returns the condition.
bool waitForToolkit(const std::function<bool()>& condition);

}  // namespace orvel::test
