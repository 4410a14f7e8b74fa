#include "editors/modulation/TY24X_Tremolo_Editor.h"

#include "documents/PresetKeyTables.h"
#include "editors/modulation/FamilyControlsOf.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>
#include <wx/tglbtn.h>

wxIMPLEMENT_DYNAMIC_CLASS(TY24X_Tremolo_Editor, wxtyEditorBase);

// The tap tempo button and the MIDI clock toggle come from the class's own
// table; every other control is bound by id through the family's rows.
wxBEGIN_EVENT_TABLE(TY24X_Tremolo_Editor, wxtyModulationFamilyEditor)
    EVT_BUTTON(24310, TY24X_Tremolo_Editor::OnTapClicked)
        EVT_TOGGLEBUTTON(24344, TY24X_Tremolo_Editor::OnExtMidiClockChanged) wxEND_EVENT_TABLE()

            namespace {
    using namespace orvel;  // the row helpers and follow-up codes

    // The 38-byte block: parameter id = byte for bytes 0-7 (8-9 the tap value,
    // family code), byte 10 is id 9, byte + 9 for bytes 11-24; bytes 25-37 go as
    // one chunk. Where it differs from the modulation editor: the effect holds
    // the poll 500 ms, the speed knob ends tap tempo before its own send, and
    // the routing choice replaces its whole byte.
    constexpr ControlBinding kTremoloBindings[] = {
        notifyingHub(sentRow(24302, BoundControl::listChoice, "effect", 7), 500),
        sentRow(24303, BoundControl::knob, "depth", 0),
        sentRow(24304, BoundControl::knob, "level", 3),
        sentRow(24305, BoundControl::listChoice, "min_speed", 4),
        sentRow(24306, BoundControl::listChoice, "max_speed", 5),
        sentRow(24307, BoundControl::knob, "speed", 1, kFollowTapOffBeforeSend),
        sentRow(24311, BoundControl::knob, "shape", 2),
        sentRow(24312, BoundControl::knob, "wet_dry_mix", 9),
        sentRow(24315, BoundControl::knob, "channel2_lfo_offset", 6, kFollowDegreesFromOffset),
        sentRow(24319, BoundControl::knob, "bass_level", 23, kFollowBassLabels),
        sentRow(24320, BoundControl::knob, "mid_a_level", 28, kFollowMidALabels),
        sentRow(24321, BoundControl::knob, "mid_b_level", 31, kFollowMidBLabels),
        sentRow(24322, BoundControl::knob, "treble_level", 20, kFollowTrebleLabels),
        sentRow(24323, BoundControl::knob, "low_cut", 32, kFollowLowCutLabel),
        sentRow(24324, BoundControl::knob, "bass_frequency", 24, kFollowBassLabels),
        sentRow(24325, BoundControl::knob, "mid_a_freq", 26, kFollowMidALabels),
        sentRow(24326, BoundControl::knob, "mid_a_q", 27, kFollowMidAQLabel),
        sentRow(24327, BoundControl::knob, "mid_b_freq", 29, kFollowMidBLabels),
        sentRow(24328, BoundControl::knob, "mid_b_q", 30, kFollowMidBQLabel),
        sentRow(24329, BoundControl::knob, "treble_frequency", 21, kFollowTrebleLabels),
        replacingByte(sentRow(24330, BoundControl::listChoice, "io_routing_option", 33)),
        chunkRow(24331, BoundControl::toggleButton, "ext_control_mode", 0, 1),
        chunkRow(24344, BoundControl::toggleButton, "ext_control_mode", 1, 1),
        chunkRow(24332, BoundControl::listChoice, "ext_control_mode", 5, 3, kFollowExtSourceDefaultsBeforeSend),
        chunkRow(24333, BoundControl::listChoice, "ext_control_mode", 3, 2),
        chunkRow(24334, BoundControl::spin, "control_range"),
        chunkRow(24335, BoundControl::spin, "control_min"),
        chunkRow(24336, BoundControl::knob, "extmin_0", 0, 0, kFollowExtRowHighlight + 0),
        chunkRow(24337, BoundControl::knob, "extmax_0", 0, 0, kFollowExtRowHighlight + 0),
        chunkRow(24338, BoundControl::knob, "extmin_1", 0, 0, kFollowExtRowHighlight + 1),
        chunkRow(24339, BoundControl::knob, "extmax_1", 0, 0, kFollowExtRowHighlight + 1),
        chunkRow(24340, BoundControl::knob, "extmin_2", 0, 0, kFollowExtRowHighlight + 2),
        chunkRow(24341, BoundControl::knob, "extmax_2", 0, 0, kFollowExtRowHighlight + 2),
        chunkRow(24342, BoundControl::knob, "extmin_3", 0, 0, kFollowExtRowHighlight + 3),
        chunkRow(24343, BoundControl::knob, "extmax_3", 0, 0, kFollowExtRowHighlight + 3),
    };

}  // namespace

const orvel::ModulationFamily& TY24X_Tremolo_Editor::Family() {
    static const orvel::ModulationFamily family{
        .blockSize = 38,
        .bindings = kTremoloBindings,
        .readPresetXml = &readTremoloPresetXml,
        .writePresetXml = &writeTremoloPresetXml,
        .tapOffset = 8,
        .tapParam = 8,
        .offsetByte = 6,
        .rangeOffset = 34,
        .minimumOffset = 36,
        .hzId = 24308,
        .bpmId = 24309,
        .degreesId = 24318,
        .tapTimerId = 24399,
        .traceReads = true,
    };
    return family;
}

TY24X_Tremolo_Editor::TY24X_Tremolo_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style, wxtyUsbDevice* device) {
    Create(parent, id, pos, size, style);
    orvel::applyTremoloLooks(*this, m_layout);

    InitFamily(Family(), orvel::familyControlsOf(m_layout, m_layout.m_right_offset), kModel, device);
}

TY24X_Tremolo_Editor::~TY24X_Tremolo_Editor() { CloseKit(); }

bool TY24X_Tremolo_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    wxtyEditorBase::Create(parent, id, pos, size, style);
    m_layout = orvel::buildTremoloControls(*this);
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}
