#pragma once
// What the two backup commands (device backups, the Gandrel's memory backup)
// share: the style of their message boxes and progress windows, and the
// filesystem path of a chosen file name.

#include "base/Prompts.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <filesystem>

namespace orvel::backup_commands {

inline constexpr long kMessageStyle = wxOK | wxCENTRE;
inline constexpr long kProgressStyle = kProgressAppModal | kProgressAutoHide;
inline constexpr int kProgressRange = 100;

inline std::filesystem::path pathOf(const wxString& path) { return std::filesystem::path(path.utf8_string()); }

}  // namespace orvel::backup_commands
