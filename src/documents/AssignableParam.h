#pragma once
// One parameter that a pedal lets the user assign to a knob or to an external control input.
// Editors keep the assignable parameters of their device, in the device's order, in a vector held
// by value; the list fills the assignment choices and says how to show the assigned range.

#include <wx/string.h>

// How an assignable parameter's value is shown and converted.
enum AssignableValueKind : int {
    kAssignableRaw = 0,        // raw control value, 0 to 254
    kAssignableLevelDb = 1,    // level in dB, -18 to 18
    kAssignableFrequency = 2,  // frequency in Hz, 20 to 20000
    kAssignableQ = 3,          // bandwidth Q, 0.5 to 10
    kAssignableSwitch = 4,     // switch, 0 or 1
};

struct AssignableParam {
    AssignableParam(const wxString& label, int number, int kind, double low, double high)
        : name(label), parameterNumber(number), minimum(low), maximum(high), valueKind(kind) {}

    wxString name;        // the text in the assignment choices, e.g. "Master Volume (Output)"
    int parameterNumber;  // the device's number of the parameter
    double minimum;       // lowest value in the parameter's unit
    double maximum;       // highest value in the parameter's unit
    int valueKind;        // an AssignableValueKind
};
