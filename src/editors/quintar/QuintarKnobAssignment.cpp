// "Knob Assignment": which sound parameter each of the pedal's knobs and modulation controls moves.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <array>

namespace orvel::quintar {

namespace {

// Each choice sends the picked item's index whatever the box says. The
// parameter numbers of the last three do not follow the columns.
constexpr ControlRow assignment(int id, const char* name, int parameter) {
    return {.id = id,
            .name = name,
            .kind = ControlKind::choice,
            .userParam = parameter,
            .path = SendPath::alwaysUser,
            .refreshByte = parameter};
}

constexpr std::array<ControlRow, 7> kAssignmentRows{{
    assignment(25311, "m_assign_destruct", 128),
    assignment(25312, "m_assign_filter", 129),
    assignment(25313, "m_assign_mix", 130),
    assignment(25314, "m_assign_vary", 131),
    assignment(25315, "m_assign_shape", 134),
    assignment(25316, "m_assign_rate", 132),
    assignment(25317, "m_assign_depth", 133),
}};

// The columns' captions, in the order of the rows. " Mod Rate" has its
// leading blank on screen.
constexpr std::array<const char*, 7> kCaptions{"Destruct Knob", "Filter Knob", "Mix Knob", "Vary Knob",
                                               "Mod Shape",     " Mod Rate",   "Mod Depth"};

// The pedal's names of what a knob can move; an item's index is what the
// pedal gets. The two blanks after "TbFeedbackLowCut" are part of its name.
constexpr std::array<const char*, 71> kTargets{
    "Mix",
    "BassLevel",
    "BassFrequency",
    "MidLevel",
    "MidFrequency",
    "TrebleLevel",
    "TrebleFrequency",
    "Output",
    "TremoloDepth",
    "BadCableThreshold",
    "BadCableBounce",
    "BadCableNoise",
    "VinylNoiseLevel",
    "VinylScratchLevel",
    "NoiseLevel",
    "LadderFrequency",
    "LadderQ",
    "LadderDrive",
    "LadderLFODepth",
    "LadderSelfMod",
    "CompressorThreshold",
    "CompressorSpeed",
    "CompressorMakeup",
    "OldGearHighPass",
    "OldGearLowPass",
    "OldGearOutput",
    "OldGearBand[0]",
    "OldGearBand[1]",
    "OldGearBand[2]",
    "OldGearBand[3]",
    "OldGearBand[4]",
    "OldGearBand[5]",
    "OldGearBand[6]",
    "OldGearBand[7]",
    "DmMix",
    "RmPitch",
    "RmModDepth",
    "RmLevelMix",
    "DistortionDrive",
    "DistortionTone",
    "DistortionLfoDepth",
    "DistortionLevelMix",
    "BeTone",
    "SrrRate",
    "SrrModDepth",
    "SrrLevelMix",
    "TbLevel",
    "TbDelay",
    "TbFeedback",
    "TbDiffusion",
    "TbModDepth",
    "TbLfoRate",
    "TbLfoRateMin",
    "TbLfoRateMax",
    "TbModNoise",
    "TbFeedbackHighCut",
    "TbFeedbackLowCut  ",
    "TbSaturation",
    "TbCrinkleDepth",
    "TbCrinkleRate",
    "GlitchShiftMin",
    "GlitchShiftMax",
    "GlitchMix",
    "GlitchLevel",
    "LfoRate",
    "LfoRateMin",
    "LfoRateMax",
    "EnvGain",
    "EnvSpeed",
    "GlitchAutoRate",
    "GlitchAutoDuty",
};

}  // namespace

std::span<const ControlRow> knobAssignmentRows() { return kAssignmentRows; }

void fillKnobAssignment(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace orvel::builders;
    const Placement contentRow{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5};
    const Keep keep = [&editor](wxWindow* window) {
        window->SetForegroundColour(wxColour(255, 255, 128));
        editor.KeepControl(window);
    };
    const Placement column{0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5};
    Items items{beginRow(contentRow)};
    for (std::size_t i = 0; i < kAssignmentRows.size(); ++i) {
        items.push_back(beginColumn(column));
        items.push_back(caption(kCaptions[i], {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5}));
        items.push_back(choice(kAssignmentRows[i].id, wxSize(150, 22), {0, wxALL, 1}, keep, "Pitch Detect Input 1"));
        items.push_back(end());
    }
    items.push_back(end());
    PanelStyle style;
    style.text = wxColour(255, 255, 255);
    style.controlFill = wxColour(82, 82, 82);
    // Below the header that straddles the panel's top edge, as in the other
    // groups.
    addSectionHeaderSpacer(*panel.GetSizer());
    buildPanelItems(panel, *panel.GetSizer(), items, style);
}

// One list for all seven; nothing is picked until the user or the pedal
// picks it.
void startKnobAssignment(TY253_Quintar_Editor& editor) {
    wxArrayString targets;
    for (const char* target : kTargets) {
        targets.Add(wxString::FromUTF8(target));
    }
    for (const ControlRow& row : kAssignmentRows) {
        if (auto* choice = editor.ControlAs<wxtyCustomChoice>(row.id)) {
            choice->Set(targets);
        }
    }
}

}  // namespace orvel::quintar
