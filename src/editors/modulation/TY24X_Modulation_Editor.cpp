#include "editors/modulation/TY24X_Modulation_Editor.h"

#include "documents/PresetKeyTables.h"
#include "editors/modulation/FamilyControlsOf.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>
#include <wx/tglbtn.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY24X_Modulation_Editor, wxtyEditorBase);

// The tap button and the MIDI clock toggle come from the class's own table;
// every other control is bound by id through the family's binding rows.
wxBEGIN_EVENT_TABLE(TY24X_Modulation_Editor, wxtyModulationFamilyEditor)
    EVT_BUTTON(24012, TY24X_Modulation_Editor::OnTapClicked)
        EVT_TOGGLEBUTTON(24016, TY24X_Modulation_Editor::OnExtMidiClockChanged) wxEND_EVENT_TABLE()

            namespace {
    using namespace orvel;  // the row helpers and follow-up codes

    // The 42-byte block: parameter id = byte for bytes 0-12 (13-14 the tap
    // value, family code), byte + 5 for bytes 15-28; bytes 29-41 go as one chunk.
    constexpr ControlBinding kBindings[] = {
        notifyingHub(sentRow(24001, BoundControl::listChoice, "effect", 8)),
        sentRow(24002, BoundControl::knob, "depth", 1),
        sentRow(24003, BoundControl::knob, "delay", 0),
        sentRow(24004, BoundControl::knob, "speed", 2, kFollowTapOffAfterSend),
        sentRow(24005, BoundControl::knob, "mix", 3),
        sentRow(24006, BoundControl::knob, "output", 4),
        sentRow(24007, BoundControl::knob, "feedback", 5),
        sentRow(24008, BoundControl::knob, "lo_retain", 6),
        sentRow(24009, BoundControl::knob, "tremolo", 7),
        sentRow(24010, BoundControl::knob, "mod_source", 9),
        sentRow(24011, BoundControl::knob, "channel2_lfo_offset", 12, kFollowDegreesFromOffset),
        sentRow(24013, BoundControl::checkBox, "channel2_mix_invert", 10),
        sentRow(24014, BoundControl::checkBox, "channel2_depth_invert", 11),
        chunkRow(24016, BoundControl::toggleButton, "ext_control_mode", 1, 1),
        // Bits 0-6 of byte 28 through the key; bit 7 stays as the pedal set it.
        sentRow(24017, BoundControl::listChoice, "io_routing_option", 33),
        sentRow(24030, BoundControl::knob, "bass_level", 23, kFollowBassLabels),
        sentRow(24031, BoundControl::knob, "mid_a_level", 28, kFollowMidALabels),
        sentRow(24032, BoundControl::knob, "mid_b_level", 31, kFollowMidBLabels),
        sentRow(24033, BoundControl::knob, "treble_level", 20, kFollowTrebleLabels),
        sentRow(24034, BoundControl::knob, "low_cut", 32, kFollowLowCutLabel),
        sentRow(24035, BoundControl::knob, "bass_frequency", 24, kFollowBassLabels),
        sentRow(24036, BoundControl::knob, "mid_a_freq", 26, kFollowMidALabels),
        sentRow(24037, BoundControl::knob, "mid_a_q", 27, kFollowMidAQLabel),
        sentRow(24038, BoundControl::knob, "mid_b_freq", 29, kFollowMidBLabels),
        sentRow(24039, BoundControl::knob, "mid_b_q", 30, kFollowMidBQLabel),
        sentRow(24040, BoundControl::knob, "treble_frequency", 21, kFollowTrebleLabels),
        chunkRow(24047, BoundControl::toggleButton, "ext_control_mode", 0, 1),
        chunkRow(24048, BoundControl::listChoice, "ext_control_mode", 5, 3, kFollowExtSourceDefaultsBeforeSend),
        chunkRow(24049, BoundControl::listChoice, "ext_control_mode", 3, 2),
        chunkRow(24050, BoundControl::knob, "extmin_0", 0, 0, kFollowExtRowHighlight + 0),
        chunkRow(24051, BoundControl::knob, "extmax_0", 0, 0, kFollowExtRowHighlight + 0),
        chunkRow(24052, BoundControl::knob, "extmin_1", 0, 0, kFollowExtRowHighlight + 1),
        chunkRow(24053, BoundControl::knob, "extmax_1", 0, 0, kFollowExtRowHighlight + 1),
        chunkRow(24054, BoundControl::knob, "extmin_2", 0, 0, kFollowExtRowHighlight + 2),
        chunkRow(24055, BoundControl::knob, "extmax_2", 0, 0, kFollowExtRowHighlight + 2),
        chunkRow(24056, BoundControl::knob, "extmin_3", 0, 0, kFollowExtRowHighlight + 3),
        chunkRow(24057, BoundControl::knob, "extmax_3", 0, 0, kFollowExtRowHighlight + 3),
        chunkRow(24058, BoundControl::spin, "control_range"),
        chunkRow(24059, BoundControl::spin, "control_min"),
    };

}  // namespace

const orvel::ModulationFamily& TY24X_Modulation_Editor::Family() {
    static const orvel::ModulationFamily family{
        .blockSize = 42,
        .bindings = kBindings,
        .readPresetXml = &readModulationPresetXml,
        .writePresetXml = &writeModulationPresetXml,
        .tapOffset = 13,
        .tapParam = 13,
        .offsetByte = 12,
        .rangeOffset = 38,
        .minimumOffset = 40,
        .hzId = 24020,
        .bpmId = 24021,
        .degreesId = 24015,
        .tapTimerId = 24099,
    };
    return family;
}

TY24X_Modulation_Editor::TY24X_Modulation_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style, wxtyUsbDevice* device, int model) {
    Create(parent, id, pos, size, style);
    orvel::applyModulationModelLooks(*this, m_layout, model);

    InitFamily(Family(), orvel::familyControlsOf(m_layout, m_layout.m_stereo_spread), model, device);
}

TY24X_Modulation_Editor::~TY24X_Modulation_Editor() { CloseKit(); }

bool TY24X_Modulation_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style) {
    SetExtraStyle(0);
    wxtyEditorBase::Create(parent, id, pos, size, style);
    m_layout = orvel::buildModulationControls(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}
