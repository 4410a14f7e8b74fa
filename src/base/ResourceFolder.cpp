#include "base/ResourceFolder.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace orvel {
namespace {

wxString& overrideFolder() {
    static wxString folder;
    return folder;
}

wxString findInstalledFolder() {
#ifdef ORVEL_INSTALLED_DATA_DIR
    if (wxDirExists(ORVEL_INSTALLED_DATA_DIR)) {
        return ORVEL_INSTALLED_DATA_DIR;
    }
#endif
    wxFileName beside(wxStandardPaths::Get().GetExecutablePath());
    beside.AppendDir("resources");
    if (wxDirExists(beside.GetPath())) {
        return beside.GetPath();
    }
    return {};
}

}  // namespace

wxString resourceFolder() {
    // Looked up once: the folder does not move while the program runs.
    static const wxString found = findInstalledFolder();
    return overrideFolder().empty() ? found : overrideFolder();
}

wxString resourcePath(const wxString& relativeName) {
    const wxString folder = resourceFolder();
    return folder.empty() ? wxString() : folder + "/" + relativeName;
}

void setResourceFolderOverride(const wxString& folder) { overrideFolder() = folder; }

}  // namespace orvel
