#include "editors/lorivan/LorivanLists.h"

#include "editors/lorivan/LorivanLayout.h"

namespace orvel::lorivan {

namespace {
const wxArrayString& none() {
    static const wxArrayString empty;
    return empty;
}
}  // namespace

// Being built: the lists.
const wxArrayString& voiceSourceList() { return none(); }
const wxArrayString& octaveIntervalList() { return none(); }
const wxArrayString& voiceDestinationList() { return none(); }
const wxArrayString& distortionTypeList() { return none(); }
const wxArrayString& filterTypeList() { return none(); }
const wxArrayString& filterModSourceList() { return none(); }
const wxArrayString& filterPitchTrackList() { return none(); }
const wxArrayString& mixDestinationList() { return none(); }
const wxArrayString& envelopeInputList() { return none(); }
const wxArrayString& envelopeResponseList() { return none(); }
const wxArrayString& lfoShapeList() { return none(); }
const wxArrayString& lfo2RateList() { return none(); }
const wxArrayString& tapDivisionList() { return none(); }
const wxArrayString& pitchInputList() { return none(); }
const wxArrayString& pitchLowNoteList() { return none(); }
const wxArrayString& pitchHighNoteList() { return none(); }
const wxArrayString& pitchModeList() { return none(); }
const wxArrayString& knobAssignList() { return none(); }
const wxArrayString& extDestinationList() { return none(); }
const wxArrayString& extSourceList() { return none(); }
const wxArrayString& inputRoutingList() { return none(); }
const wxArrayString& presetRecallList() { return none(); }

void fillLorivanChoices(LorivanControls& controls) { (void)controls; }

}  // namespace orvel::lorivan
