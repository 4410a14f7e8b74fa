#pragma once
// What the four groups nested in the "Desctruction Mixer" share: their look,
// the makers of the items they all have (a knob over its caption, the mix
// slider between its two end captions) and the rows of each group, which
// destructionRows() joins in creation order.

#include "editors/kit/PanelItemMakers.h"

#include <wx/arrstr.h>
#include "editors/quintar/QuintarControlRows.h"

#include <initializer_list>
#include <span>
#include <string>

class TY253_Quintar_Editor;

namespace orvel::quintar::destruction {

// The groups' colours: knobs (255, 182, 0), text white, controls on (82, 82, 82).
builders::PanelStyle style();
// The nested groups' background, behind their mix sliders.
inline const wxColour kNestedBackground{64, 64, 64};
inline const wxColour kMixerBackground{126, 126, 126};
// Captions that stand out ("Low Cut", "Gate").
inline const wxColour kHighlightCaption{255, 255, 128};
// What a choice shows while nothing is selected.
inline constexpr const char* kChoiceLabel = "Pitch Detect Input 1";

// A row of items, centred in its group.
builders::PanelItemSpec row();
// A caption beside a control, centred vertically.
builders::PanelItemSpec sideCaption(const char* text);
// Its colour given: the caption is made in that colour.
builders::PanelItemSpec sideCaption(const char* text, const wxColour& colour);
// A choice of the groups (80 x 22 unless given).
builders::PanelItemSpec groupChoice(TY253_Quintar_Editor& editor, int id, const wxSize& size = {80, 22});
// A knob (60 x 50) over its caption; `start` is its value and tool tip.
builders::PanelItemSpec knobOver(TY253_Quintar_Editor& editor, int id, const char* start, const char* caption,
                                 const wxColour& captionColour = wxColour(255, 255, 255));

// Which group's mix slider: its end captions are remembered under these keys.
enum class MixGroup { ringMod, distortion, bitError, sampleRate };
std::string leftCaptionKey(MixGroup group);
std::string rightCaptionKey(MixGroup group);
// The row "Dry", the horizontal mix slider (80 x 30, at 254), "Wet", whose
// captions the routing mode relabels.
void appendMixRow(TY253_Quintar_Editor& editor, builders::Items& items, int sliderId, MixGroup group);

// The rows of each part, in creation order.
std::span<const ControlRow> routingAndRingModRows();
std::span<const ControlRow> distortionRows();
std::span<const ControlRow> bitErrorRows();
std::span<const ControlRow> sampleRateRows();
std::span<const ControlRow> mixerOutputRows();

// Start states (no events, nothing sent).
void startDistortion(TY253_Quintar_Editor& editor);
void startBitError(TY253_Quintar_Editor& editor);
void startSampleRate(TY253_Quintar_Editor& editor);

// The signal-processor index of the level-adjust word of a bit-error type
// and depth (1102 to 1141), or -1 when either selection is missing.
int levelAdjustIndex(int typeSelection, int depthSelection);

// The one-pole words of the cut filters, from a knob or spin step.
std::uint32_t distortionLowCutWord(double step, double ratio);
std::uint32_t distortionHighCutWord(double step, double ratio);
std::uint32_t bitErrorHighCutWord(double step, double ratio);

}  // namespace orvel::quintar::destruction

namespace orvel::quintar {

// The handlers that are more than a list of words.
void OnRingModTypeChanged(TY253_Quintar_Editor& editor);
void OnDistortionSlewChanged(TY253_Quintar_Editor& editor);
void OnBitErrorLevelAdjustChanged(TY253_Quintar_Editor& editor);
// After the routing mode's signal-processor write: the eight end captions.
void OnRoutingModeCaptions(TY253_Quintar_Editor& editor);

}  // namespace orvel::quintar
