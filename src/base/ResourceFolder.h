#pragma once
// The folder of the program's own image and data files. The first that
// applies wins: a folder a test has set, the installed data folder
// (share/orvel-desktop), then "resources" beside the executable (the build
// tree copies it there). Without any of them the result is empty.

#include <wx/string.h>

namespace orvel {

wxString resourceFolder();
// The full path of a file below the resource folder ("Cards/UpdateIcon.png").
wxString resourcePath(const wxString& relativeName);

// Tests point the program at a folder of their own; an empty text undoes it.
void setResourceFolderOverride(const wxString& folder);

}  // namespace orvel
