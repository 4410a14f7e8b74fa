#pragma once
// Helpers for tests that run on the toolkit (gui label).

namespace orvel::test {

// Runs the toolkit's pending events and idle handlers, as the main loop would
// between two user actions.
void flushToolkitEvents();

}  // namespace orvel::test
