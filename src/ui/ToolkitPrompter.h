#pragma once
// The program's prompter: the toolkit's message box and its text entry,
// single choice, file and progress dialogs, each over the active top-level
// window (the main window when none is active).

#include "base/Prompts.h"

#include <memory>

namespace orvel {

std::unique_ptr<Prompter> makeToolkitPrompter();

}  // namespace orvel
