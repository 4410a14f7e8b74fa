#pragma once
// The per-user configuration file the program shares between the main
// window, the preferences and the cloud session: the toolkit's file
// configuration under the application name "OrvelDesktop", kept where the
// desktop keeps configuration files ($XDG_CONFIG_HOME, else ~/.config).
// Changes reach the file when the object is destroyed; the toolkit tells
// the user when that fails, unless the caller holds a wxLogNull.

#include <wx/fileconf.h>

#include <memory>

namespace orvel {

inline constexpr const char* kAppConfigName = "OrvelDesktop";

std::unique_ptr<wxFileConfig> openAppConfig();

}  // namespace orvel
