#include "base/AppConfig.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace orvel {

std::unique_ptr<wxFileConfig> openAppConfig() {
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    // The toolkit writes the file but makes no folder: on a fresh account
    // the configuration folder may not exist yet.
    const wxString folder = wxStandardPaths::Get().GetUserConfigDir();
    if (!wxFileName::DirExists(folder)) {
        wxLogNull quiet;
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    }
    return std::make_unique<wxFileConfig>(kAppConfigName, wxEmptyString, wxEmptyString, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE);
}

}  // namespace orvel
