#pragma once
// The diagnostic trace call of the device manager and its cards. It writes
// nothing: no file, no console, no log window.

#include <wx/string.h>

inline void traceMessage(const wxString& /*text*/, bool /*flag*/) {}
