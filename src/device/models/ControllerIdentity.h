#pragma once
// The firmware version as the controller pedals and the foot controller report
// it in their identification replies: a major and a minor byte, shown as
// "1.07" for minor 7 and "1.10" for minor 10.

#include <wx/string.h>

namespace orvel {

// "%d.%d" when minor is above 9, else "%d.0%d".
wxString controllerVersionText(int major, int minor);

// The text read as a decimal number, rounded to two decimals; 0 when it does
// not read as a number.
double controllerVersionNumber(const wxString& text);

}  // namespace orvel
