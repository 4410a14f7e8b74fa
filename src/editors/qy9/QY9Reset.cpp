#include "editors/qy9/QY9Defaults.h"
#include "editors/qy9/TY249_QY9_Editor.h"
#include "widgets/wxtyCustomChoice.h"

#include <cstdint>
#include <vector>

void TY249_QY9_Editor::ResetToDefaults() {
    PollingPause pause(*this);
    std::vector<std::uint8_t> record(GetRecord().begin(), GetRecord().end());
    orvel::qy9::applyQY9Defaults(record);
    // The patterns no longer describe the bars: back to "Select Preset...".
    for (const orvel::qy9::SequencerControls& sequencer : sequencers) {
        if (sequencer.pattern != nullptr) {
            sequencer.pattern->SetSelection(-1);
        }
    }
    // One whole-record write, never parameter by parameter; the controls
    // follow the record.
    WriteBlock(record);
}
