#pragma once

#include <wx/event.h>

class wxScrollHelper;
class wxWindow;

namespace orvel {

// The mouse wheel over a native list, spin box or slider that the user has
// not clicked into scrolls the page that holds the control instead of
// stepping its value. Left to the toolkit, scrolling down an editor steps
// every control that passes under the pointer, sends the new value to the
// pedal and marks the preset edited. Once the control has the keyboard
// focus the wheel steps it as usual.
class WheelScrollsPage : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override;

    // Whether the wheel would step this control's value.
    static bool takesWheel(const wxWindow& window);

    // The nearest window holding `control` that can scroll along
    // `orientation` (wxVERTICAL or wxHORIZONTAL), or null.
    static wxScrollHelper* pageFor(const wxWindow& control, int orientation);
};

// Adds the filter to every window of the program, once; the program and the
// gui tests install it at start-up and remove it before the toolkit ends.
void installWheelScrollsPage();
void removeWheelScrollsPage();

}  // namespace orvel
