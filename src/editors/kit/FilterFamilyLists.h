#pragma once
// The choice lists the filter pedal (model 248) and the synth pedal (model
// 249) share: one engine behind both, so their distortions, filter and mix
// settings, envelopes, LFO, pitch detector, external control and routing
// options read the same. Each list is built once; every choice that shows
// it gets its own copy (wxtyCustomChoice::Set copies). Entries are the
// pedals' texts exactly; "\n" breaks an entry into lines on the choice face.

#include <wx/arrstr.h>

namespace orvel::filter_family {

const wxArrayString& distortionTypeList();    // 13
const wxArrayString& filterModSourceList();   // 2, "Env/LFO 1" and "Env/LFO 2"
const wxArrayString& pitchTrackList();        // 4
const wxArrayString& mixDestinationList();    // 3
const wxArrayString& audioInputList();        // 2
const wxArrayString& envelopeResponseList();  // 12
const wxArrayString& lfoShapeList();          // 14, the order of the LFO shape pictures
const wxArrayString& lfo2RateList();          // 11
const wxArrayString& tapDivisionList();       // 6
const wxArrayString& pitchLowNoteList();      // 21, G2 down to B0
const wxArrayString& pitchHighNoteList();     // 32, E6 down to A3
const wxArrayString& pitchModeList();         // 2
const wxArrayString& extSourceList();         // 4
const wxArrayString& inputRoutingList();      // 4
const wxArrayString& presetRecallList();      // 2, "Bypassed" and "Engaged"

}  // namespace orvel::filter_family
