#pragma once
// The per-user configuration file the program shares between the main
// window, the preferences and the cloud session: the toolkit's file
// configuration under the application name "OrvelDesktop", kept where the
// desktop keeps configuration files ($XDG_CONFIG_HOME, else ~/.config).
// Changes reach the file on Flush() and when the object is destroyed, and
// only when the content changed. The file holds the cloud service's key, so
// it is saved whole through the atomic writer and readable by its owner only
// (a looser file is tightened when it is opened); a symbolic link to it stays
// a link. A failed save leaves the old file and is logged as an error, which
// reaches the user unless the caller holds a wxLogNull.

#include <wx/fileconf.h>

#include <memory>

namespace orvel {

inline constexpr const char* kAppConfigName = "OrvelDesktop";

std::unique_ptr<wxFileConfig> openAppConfig();

}  // namespace orvel
