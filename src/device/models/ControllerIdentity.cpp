/*
 * Formats a version with at least two minor digits and reads such text back with a decimal point
 * in every locale: 1 and 7 give "1.07", then 1.07.
 */
#include "device/models/ControllerIdentity.h"

#include <cmath>

namespace orvel {

wxString controllerVersionText(int major, int minor) {
    return minor > 9 ? wxString::Format("%d.%d", major, minor) : wxString::Format("%d.0%d", major, minor);
}

double controllerVersionNumber(const wxString& text) {
    double value = 0.0;
    if (text.empty() || !text.ToCDouble(&value) || !std::isfinite(value)) {
        return 0.0;
    }
    return std::round(value * 100.0) / 100.0;
}

}  // namespace orvel
