#pragma once
// The program's prompter: the toolkit's message box and its text entry,
// single choice, file and progress dialogs, each over the active top-level
// window (the main window when none is active), and the toolkit's about box
// (the system's own, which on GTK stays open without holding the caller).

#include "base/Prompts.h"

#include <memory>

namespace orvel {

std::unique_ptr<Prompter> makeToolkitPrompter();

}  // namespace orvel
