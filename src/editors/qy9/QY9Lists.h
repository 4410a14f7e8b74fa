#pragma once
// The synth editor's choice lists, each defined once by name, and the step
// of the editor's construction that hands them to the choices with their
// first selections and item states.

namespace orvel::qy9 {

struct QY9Controls;

// Fills every choice of the page: its own copy of its list, its initial
// selection, the items never greyed, the disabled voice controls, the
// Hz/BPM toggles, the tempo spin's decimals and the pattern choices' label.
// `firmwareHundredths` opens the 1.13 gate (0: no device, closed).
void fillQY9Choices(QY9Controls& controls, int firmwareHundredths);

}  // namespace orvel::qy9
