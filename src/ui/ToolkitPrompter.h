#pragma once
// The program's prompter: the toolkit's message box and its text entry,
// single choice, file and progress dialogs, each over the active top-level
// window (the main window when none is active), and the toolkit's about box
// (the system's own, which on GTK stays open without holding the caller).

#include "base/Prompts.h"

#include <chrono>
#include <memory>

namespace orvel {

// How long a flow runs before its progress window, or its busy cursor and the
// windows closed to input where it has no window, show.
inline constexpr std::chrono::milliseconds kProgressShowDelay{120};

std::unique_ptr<Prompter> makeToolkitPrompter(std::chrono::milliseconds progressDelay = kProgressShowDelay);

}  // namespace orvel
