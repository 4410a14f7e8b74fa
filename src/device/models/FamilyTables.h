#pragma once
// The tables of the 24X-family models, as data: the model catalogue of the
// one-knob pedals (240 to 247), which identification turns into a name, the
// toggle-position and engine names and a parameter table; and the preset
// labels and parameter tables the 128-preset models build in their
// constructors. One table per model; rows that several models share (the
// equaliser block of 240-243, the remote functions of 248-252) are one block
// the models' tables name.

#include "device/wxtyUsbDevice.h"

#include <array>
#include <span>

namespace orvel::family24x {

// One row of a parameter table as the MIDI map editor lists it.
struct ParamRow {
    int id;
    const char* name;
    int defaultCC = -1;  // -1: no controller in the default MIDI map
};

using ParamBlock = std::span<const ParamRow>;

// A one-knob pedal as identification finds it.
struct OneKnobModel {
    int model;
    const char* name;
    // Toggle positions 0-2 and factory engines 0-2 share these names.
    std::array<const char*, 3> positionNames;
    std::array<ParamBlock, 3> rows;  // appended in order (empty blocks add nothing)
    ParamBlock rowsFrom106;          // appended when the firmware is 1.06 or newer
    int firmwareImageSize;           // 0: the family's size stays
    int configAddress;               // 0: the family's configuration base stays
};

// The catalogue entry of a model number; nullptr outside 240-247.
const OneKnobModel* findOneKnobModel(int model);

// What a 128-preset model's constructor builds besides its memory map.
struct PresetMemoryTables {
    std::array<const char*, 6> labels;  // of locations 0-5; nullptr: none
    std::array<ParamBlock, 2> rows;     // appended in order
};

extern const PresetMemoryTables kLorivanTables;  // model 248
extern const PresetMemoryTables kSynthTables;    // model 249
extern const PresetMemoryTables kSkarvoTables;   // models 250 and 251
extern const PresetMemoryTables kBrovelTables;   // model 252
extern const PresetMemoryTables kQuintarTables;  // model 253: no parameters
extern const PresetMemoryTables kZorbTables;     // model 270

// Appends one new row per table row to the device's parameter list.
void appendParamRows(std::vector<TYParamInfo*>& list, ParamBlock rows);

// The user preset locations of a 128-preset model (user-preset count of them
// from the user-preset flash base, named "B", with the labels) and its
// parameter rows, replacing whatever the lists held.
void buildPresetMemoryTables(wxtyUsbDevice& device, const PresetMemoryTables& tables);

}  // namespace orvel::family24x
