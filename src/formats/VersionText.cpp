#include "formats/VersionText.h"

#include <wx/tokenzr.h>

#include <climits>

namespace {

// The part of a version text at `index`, as the version splitting defines it.
int versionPart(const wxString& text, std::size_t index) {
    // wxTOKEN_RET_EMPTY keeps empty parts at the start and in the middle but
    // drops an empty part at the end, so "1.5." still has two parts.
    const wxArrayString parts = wxStringTokenize(text, ".", wxTOKEN_RET_EMPTY);
    if (parts.size() != 2) {
        return 0;
    }
    long value = 0;
    if (!parts[index].ToLong(&value, 10) || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

int parseVersionMajor(const wxString& text) { return versionPart(text, 0); }

int parseVersionMinor(const wxString& text) { return versionPart(text, 1); }

wxArrayString splitTokens(const wxString& text, const wxString& delimiters) {
    return wxStringTokenize(text, delimiters, wxTOKEN_STRTOK);
}
