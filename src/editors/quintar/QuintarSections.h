#pragma once
// The groups of the lo-fi pedal's editor, each beside its control rows: what
// the frame (QuintarFrame.cpp) calls to fill a group it created, the group's
// rows of the control-row table, and its start states (choice items, groups
// switched off), which the constructor sets after binding, without events.
//
// A fill function gets the group's panel with its empty vertical sizer and
// builds every control of the group into it, in creation order, keeping
// each control with TY253_Quintar_Editor::KeepControl.

#include "editors/quintar/QuintarControlRows.h"

#include <span>

class TY253_Quintar_Editor;
class wxSizer;
class wxtyCustomPanel;

namespace orvel::quintar {

// ---- Configuration bar (QuintarBar.cpp) ----
std::span<const ControlRow> barRows();
// The bar's row of controls, added to the editor's own sizer, with its
// initial states.
void buildConfigurationBar(TY253_Quintar_Editor& editor, wxSizer& editorSizer);

// ---- "Knob Assignment" (QuintarKnobAssignment.cpp) ----
std::span<const ControlRow> knobAssignmentRows();
void fillKnobAssignment(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startKnobAssignment(TY253_Quintar_Editor& editor);

// ---- "Master Controls" (QuintarMaster.cpp) ----
std::span<const ControlRow> masterRows();
void fillMasterControls(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);

// ---- "Tremolo" and "Bad Cable" (QuintarTremolo.cpp) ----
std::span<const ControlRow> tremoloRows();
void fillTremolo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillBadCable(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startTremolo(TY253_Quintar_Editor& editor);

// ---- "Vinyl Noise" and "Noise Gen." (QuintarNoise.cpp) ----
std::span<const ControlRow> noiseRows();
void fillVinylNoise(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillNoiseGen(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startNoise(TY253_Quintar_Editor& editor);

// ---- "Ladder Filter" (QuintarLadder.cpp) ----
std::span<const ControlRow> ladderRows();
void fillLadder(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startLadder(TY253_Quintar_Editor& editor);

// ---- "Compressor" (QuintarCompressor.cpp) ----
std::span<const ControlRow> compressorRows();
void fillCompressor(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startCompressor(TY253_Quintar_Editor& editor);

// ---- "Old Gear" (QuintarOldGear.cpp) ----
std::span<const ControlRow> oldGearRows();
void fillOldGear(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startOldGear(TY253_Quintar_Editor& editor);

// ---- "Desctruction Mixer" and its nested groups (QuintarDestruction.cpp,
// QuintarDistortion.cpp, QuintarBitError.cpp, QuintarSampleRate.cpp) ----
std::span<const ControlRow> destructionRows();
// The mixer's own first row (the routing mode), into the mixer panel's sizer.
void fillDestructionRouting(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& mixerSizer);
void fillRingMod(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillDistortion(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillBitError(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillSampleRate(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
// The mixer output columns, children of the mixer panel, after the four
// nested groups in their row.
void fillMixerOutput(TY253_Quintar_Editor& editor, wxtyCustomPanel& mixer, wxSizer& nestedRow);
void startDestruction(TY253_Quintar_Editor& editor);

// ---- "Time Based Effects" (QuintarTimeBased.cpp) ----
std::span<const ControlRow> timeBasedRows();
void fillTimeBased(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startTimeBased(TY253_Quintar_Editor& editor);

// ---- "Glitch" with its tape stop, pattern and the "Expression Test" knob
// (QuintarGlitch.cpp) ----
std::span<const ControlRow> glitchRows();
void fillGlitch(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startGlitch(TY253_Quintar_Editor& editor);

// ---- "LFO", "Envelope" and the envelope's destinations (QuintarLfoEnvelope.cpp) ----
std::span<const ControlRow> lfoEnvelopeRows();
void fillLfo(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillEnvelope(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void startLfoEnvelope(TY253_Quintar_Editor& editor);

// ---- "External Control" and "On/Off", hidden (QuintarExternal.cpp) ----
std::span<const ControlRow> externalRows();
void fillExternalControl(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);
void fillOnOff(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel);

}  // namespace orvel::quintar
