#pragma once
// The filter editor's choice lists, each built once by name, and the step of
// the editor's construction that hands them to the choices with their first
// selections, the LFO shape pictures, the tempo spin's two decimals and the
// Hz/BPM toggles (BPM on).
//
// Entries are the pedal's texts exactly; "\n" breaks an entry into lines on
// the choice face.

#include <wx/arrstr.h>

namespace orvel::lorivan {

struct LorivanControls;

// ==== Lists (LorivanLists.cpp) ====
const wxArrayString& voiceSourceList();       // 3
const wxArrayString& octaveIntervalList();    // 3
const wxArrayString& voiceDestinationList();  // 3
const wxArrayString& distortionTypeList();    // 13
const wxArrayString& filterTypeList();        // 29
const wxArrayString& filterModSourceList();   // 2
const wxArrayString& filterPitchTrackList();  // 4
const wxArrayString& mixDestinationList();    // 3
const wxArrayString& envelopeInputList();     // 2
const wxArrayString& envelopeResponseList();  // 12
const wxArrayString& lfoShapeList();          // 14
const wxArrayString& lfo2RateList();          // 11
const wxArrayString& tapDivisionList();       // 6
const wxArrayString& pitchInputList();        // 2
const wxArrayString& pitchLowNoteList();      // 21
const wxArrayString& pitchHighNoteList();     // 32
const wxArrayString& pitchModeList();         // 2
const wxArrayString& knobAssignList();        // 44
const wxArrayString& extDestinationList();    // 40, made from knobAssignList
const wxArrayString& extSourceList();         // 4
const wxArrayString& inputRoutingList();      // 4
const wxArrayString& presetRecallList();      // 2

// The construction step: every list on its controls in the order the pedal's
// editor builds them, first selections, pictures, tempo decimals and the
// Hz/BPM toggles. Raises no control event. Controls not built (null) are
// passed over.
void fillLorivanChoices(LorivanControls& controls);
// ==== End of lists ====

}  // namespace orvel::lorivan
