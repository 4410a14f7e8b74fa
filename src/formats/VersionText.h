#pragma once
// Version texts and token splitting.

#include <wx/arrstr.h>
#include <wx/string.h>

// "major.minor" version texts; 0 unless the text has exactly two parts, and 0
// for a part that is not a decimal number. An empty part at the end is dropped.
int parseVersionMajor(const wxString& text);
int parseVersionMinor(const wxString& text);

// The text cut at every character of `delimiters`, empty pieces left out.
wxArrayString splitTokens(const wxString& text, const wxString& delimiters);
