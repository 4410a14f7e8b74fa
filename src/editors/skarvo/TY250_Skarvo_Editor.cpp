/*
 * Keeps a parameter block, the pedal and the window's controls in step. An edit enters through
 * ApplyRuleBinding, which turns the control into a value, stores it in the block and sends it if a
 * pedal is open; RefreshControls runs the other way, from the block into the controls. Both
 * directions share the helpers that enable controls and redraw graphs, and these often read the
 * controls instead of the block, so controls must be set before the helpers run. Device polls only
 * queue a levels event, which the window handles later. At construction the order is layout,
 * control groups, start states, then the bindings.
 */
#include "editors/skarvo/TY250_Skarvo_Editor.h"

#include "device/models/TY250_USB.h"
#include "device/wxtyUsbDevice.h"
#include "editors/skarvo/SkarvoBindings.h"
#include "editors/skarvo/SkarvoBlock.h"
#include "editors/skarvo/SkarvoDriveShapes.h"
#include "editors/skarvo/SkarvoGraphs.h"
#include "editors/skarvo/SkarvoPhasePatterns.h"
#include "formats/FixedPoint.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <iterator>

// Carries no payload. OnDeviceStatePolled queues it, and OnLevelsUpdate reads the levels from the
// device again, so an event handled late still draws the newest pair.
wxDEFINE_EVENT(wxEVT_SKARVO_LEVELS_UPDATE, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Skarvo_Editor, wxtyEditorBase);

// clang-format off
wxBEGIN_EVENT_TABLE(TY250_Skarvo_Editor, wxtyKitEditor)
    EVT_BUTTON(25003, TY250_Skarvo_Editor::OnCopyChannel2To1)
    EVT_BUTTON(25004, TY250_Skarvo_Editor::OnCopyChannel1To2)
    EVT_BUTTON(25109, TY250_Skarvo_Editor::OnTapTempo)
    EVT_COMMAND(wxID_ANY, wxEVT_SKARVO_LEVELS_UPDATE, TY250_Skarvo_Editor::OnLevelsUpdate)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace {
    using orvel::skarvo::ChoiceTable;

    // What the two models' editors do differently.
    struct ModelRow {
        // Compared with the device's model number to pick the row, and also handed to InitKit, so
        // the row settles both the caption and the model the kit is started with.
        int model;
        // The third pedal knob's caption in "Knob Assignment" where it is not the
        // layout's "Sustain"; shown as it stands, without translation.
        const char* knob3Caption;
    };
    // The first row doubles as the fallback in modelRowFor, so the order matters: whatever stands
    // first is what the editor shows offline.
    constexpr ModelRow kModels[] = {
        {250, nullptr},
        {251, "Mix"},
    };

    // The row of a device's model; the first row offline or for another model.
    const ModelRow& modelRowFor(const wxtyUsbDevice* device) {
        // The model number is loaded once into a local, so every row is compared with the same
        // value even if the device changes it meanwhile.
        if (device != nullptr) {
            const int model = device->m_model.load();
            const auto found = std::find_if(std::begin(kModels), std::end(kModels),
                                            [&](const ModelRow& row) { return row.model == model; });
            if (found != std::end(kModels)) {
                return *found;
            }
        }
        return kModels[0];
    }

    // The rows are UTF-8 byte strings and are decoded explicitly, so that the result does not
    // depend on the locale the program runs in.
    wxArrayString rowsOf(const ChoiceTable& table) {
        wxArrayString rows;
        for (const char* row : table.rows) {
            rows.Add(wxString::FromUTF8(row));
        }
        return rows;
    }

    // The list's rows (untranslated) and its start row, if it has one. Neither raises an event.
    void fill(wxtyCustomChoice * choice, const ChoiceTable& table) {
        // The rows go in before the selection, because the start row is an index into them. A
        // table without a start row leaves the selection as Set left it.
        choice->Set(rowsOf(table));
        if (table.initialRow) {
            choice->SetSelection(*table.initialRow);
        }
    }

    // Takes plain window pointers, so that knobs, spins and choices can stand in one list.
    void disable(std::initializer_list<wxWindow*> windows) {
        for (wxWindow* window : windows) {
            window->Disable();
        }
    }

    // The degree sign after a band's phase.
    const wxString kDegrees(wxUniChar(0x00B0));

}  // namespace

// Needed by the dynamic class macro, which creates the object without arguments. Nothing is built
// here: the controls exist only after Create has run.
TY250_Skarvo_Editor::TY250_Skarvo_Editor() = default;

// The order of steps matters. The device is stored first, Create builds the controls, the start
// states fill them, and InitKit comes after that because it brings in the link that can load a
// real block. Whatever a later refresh shows then replaces the start states, not the other way
// round.
TY250_Skarvo_Editor::TY250_Skarvo_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    // Without the kit's model row the device is only stored for now: no link
    // and no sender exist until the bindings are in place.
    wxtyKitEditor::SetDevice(device);
    // Every line below that touches a control or a control group relies on this call, since the
    // layout sets the control pointers and FillControlGroups copies them into the groups.
    Create(parent, id, pos, size, style);

    m_tapping = false;
    // The measuring window and the one-shot timer use the same length, so an interval too long to
    // count and the end of a tap sequence fall at the same limit.
    SetTapWindow(std::chrono::milliseconds(kTapWindowMs));
    m_tapTimer.SetOwner(this, kTapTimerId);
    // Bound with the timer's own id, so other timers that report to this window do not end a tap
    // sequence.
    Bind(wxEVT_TIMER, &TY250_Skarvo_Editor::OnTapTimer, this, kTapTimerId);

    // The row comes from the constructor's argument. With a null device it is the first row, which
    // has no caption of its own, so the layout's text stays.
    const ModelRow& model = modelRowFor(device);
    if (model.knob3Caption != nullptr) {
        m_knob3_label->SetLabel(wxString::FromUTF8(model.knob3Caption));
    }

    for (wxtyCustomSpin* phase : phaseSpins) {
        phase->noTextEntry = true;  // dragging and stepping only
    }
    for (wxtyCustomToggle* band : levelEnableToggles) {
        band->SetValue(true);
    }
    SetStartStates();

    // The binding table, the zero-filled block (the tempo word at 215 and the
    // word at 221 among its zeros) and the model's fast poll: tick 25 ms,
    // period 50 ms. The device, if any, gets its link here.
    InitKit(model.model, orvel::skarvo::skarvoBindings());

    // Wider than the band-split presets reach, so the top band keeps room.
    m_band_split_display->SetRange(20, 22000);
    m_level_panel->SetResetLabel("Flat");
    m_eq_graphic_panel->SetResetLabel("Flat");
    for (wxtyColorKnob* centred : {m_bass, m_mid, m_treble, m_env_morph, m_lfo_env_rate}) {
        centred->SetCenterMark(true);
    }
}

// The tap timer reports to this window, so it is stopped before the kit is closed and the window
// goes away.
TY250_Skarvo_Editor::~TY250_Skarvo_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

// If the base cannot create the window, this returns false before any control is built, and the
// control groups stay unfilled. On success the groups are filled last, because they copy pointers
// that CreateControls has only just set.
bool TY250_Skarvo_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    // SetSizeHints fits the window to its contents, so the centring below works with the final
    // size.
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    FillControlGroups();
    return true;
}

void TY250_Skarvo_Editor::CreateControls() { orvel::skarvo::buildLayout(*this, *this); }

wxWindow* TY250_Skarvo_Editor::GetScrolledWindow() { return m_scrolled_window; }

// A control's position in its group is the band or row index that its block fields and binding
// rows use, counted from 0: m_drive3 sits at index 2 and shows the fields with index 2. Reordering
// a group would therefore move its controls to other fields. The groups hold plain pointers and
// own nothing; the windows belong to their parents.
void TY250_Skarvo_Editor::FillControlGroups() {
    driveSliders = {m_drive1, m_drive2, m_drive3, m_drive4, m_drive5,
                    m_drive6, m_drive7, m_drive8, m_drive9, m_drive10};
    levelSliders = {m_level1, m_level2, m_level3, m_level4, m_level5,
                    m_level6, m_level7, m_level8, m_level9, m_level10};
    levelEnableToggles = {m_level1_en, m_level2_en, m_level3_en, m_level4_en, m_level5_en,
                          m_level6_en, m_level7_en, m_level8_en, m_level9_en, m_level10_en};
    eqSliders = {m_eq1, m_eq2, m_eq3, m_eq4, m_eq5, m_eq6, m_eq7, m_eq8};
    phaseSpins = {m_multi_phase1, m_multi_phase2, m_multi_phase3, m_multi_phase4, m_multi_phase5,
                  m_multi_phase6, m_multi_phase7, m_multi_phase8, m_multi_phase9, m_multi_phase10};
    extSourceChoices = {m_ext_source1, m_ext_source2, m_ext_source3};
    extTargetChoices = {m_ext_option1, m_ext_option2, m_ext_option3};
    extMinSpins = {m_ext_min1, m_ext_min2, m_ext_min3};
    extMaxSpins = {m_ext_max1, m_ext_max2, m_ext_max3};
}

// Fills the lists and sets what is shown until a block is loaded. It sends nothing itself and
// leaves the block alone, and it needs the control groups, so it can only run after Create. The
// enabled and disabled states set by hand here follow the same rules as the Apply and Update
// helpers, so a change to one of those rules has to be made in both places.
void TY250_Skarvo_Editor::SetStartStates() {
    namespace sk = orvel::skarvo;

    fill(m_comp_mode, sk::kCompressorModeList);
    fill(m_comp_location, sk::kCompressorLocationList);
    fill(m_comp_knee_width, sk::kSoftKneeWidthList);

    bandSplitPresets = sk::bandSplitPresets();
    fill(m_band_split, sk::kBandSplitList);

    fill(m_dist_type_low, sk::kDistortionTypeList);
    fill(m_dist_type_high, sk::kDistortionTypeList);
    for (wxtyCustomSpin* spin : {m_dist_drive_low, m_dist_drive_high, m_dist_level_low, m_dist_level_high}) {
        spin->SetValue(127);
    }
    fill(m_dist_mid_adjust, sk::kMidpointAdjustmentList);

    // "Sine": the envelope shape knobs have nothing to shape.
    fill(m_lfo_mode, sk::kWaveformList);
    // The same four knobs that UpdateLfoControlStates disables for row 0 and enables for row 1.
    disable({m_lfo_attack, m_lfo_release, m_lfo_shape, m_lfo_on_time});
    // Reads the waveform choice and the shape knobs, so it has to follow the fill of the waveform
    // list.
    UpdateLfoGraph();

    // The depth knob waits for the first refresh, which applies the mode.
    fill(m_multi_tremolo_option, sk::kMultibandTremoloPositionList);
    m_multi_tremolo_depth->Disable();

    fill(m_env_vol, sk::kEnvelopeToVolumeList);
    fill(m_env_input, sk::kEnvelopeInputList);

    m_eq_hp_low->SetValue(0);
    m_eq_hp_high->SetValue(0);

    int phase = 0;
    // The step is added before the value is set, so the first band starts at 20 degrees, the
    // second at 40 and the tenth at 200. RefreshControls replaces these angles with those of the
    // chosen pattern row.
    for (wxtyCustomSpin* spin : phaseSpins) {
        phase += 20;
        spin->SetValue(phase);
        spin->SetLabel(kDegrees);
    }

    // The 1:1 line from -80 dB to 0 dB with one handle at its lower end.
    auto* curve = m_comp_graph->GetCurve(0);
    curve->assign({{-80, -80}, {-60, -60}, {-40, -40}, {-20, -20}, {0, 0}});
    m_comp_graph->SetCurvesVisible(true, false);
    // This becomes point 0 of the graph, the one UpdateCompressorGraph later moves to the marker's
    // place. It must exist before the first call of that method.
    m_comp_graph->AddPoint(-80, -80, m_comp_graph->GetPlotRect());
    m_comp_graph->Refresh();

    fill(m_dist_shape_low, sk::kDriveShapeList);
    fill(m_dist_shape_high, sk::kDriveShapeList);

    // Switching these sections off greys out what they hold; "External
    // Control" keeps its controls usable whatever its switch says.
    for (wxtyCustomPanel* section : {m_comp_panel, m_dist_panel, m_eq_panel}) {
        section->m_switchesChildren = true;
    }

    // Morph is off: the high ends have nothing to morph to.
    disable({m_dist_drive_high, m_dist_level_high, m_dist_mid_adjust, m_dist_type_high, m_dist_shape_high, m_eq_hp_high,
             m_eq_lp_high});

    fill(m_input_hp, sk::kInputHighPassList);
    m_lfo_r_phase->SetValue(180);
    fill(m_lfo_r_mult, sk::kChannelSyncList);

    // Linked: edits go to both channels, so "Channel 2" cannot be chosen.
    m_link->SetValue(true);
    // Exactly one of the two channel toggles is set, as everywhere else in the editor.
    // EditsChannel relies on it, because it takes an unset channel 1 to mean channel 2.
    m_channel1->SetValue(true);
    m_channel2->SetValue(false);
    m_channel2->Disable();

    fill(m_multi_phase_pattern, sk::kPhasePatternList);
    fill(m_routing_option, sk::kRoutingList);
    for (wxtyCustomChoice* source : extSourceChoices) {
        fill(source, sk::kControlSourceList);
    }

    // The low distortion type is not "0 Clean".
    fill(m_clean_option, sk::kCleanOptionList);
    // Usable only while the low distortion type is row 0. RefreshControls and the cleanOption
    // follow-up apply the same test.
    m_clean_option->Disable();

    assignableParams = sk::assignableParams();
    for (wxtyCustomChoice* option : extTargetChoices) {
        fill(option, sk::kControlOptionList);
    }
    for (wxtyCustomChoice* assign : {m_knob1_assign, m_knob2_assign, m_knob3_assign, m_knob4_assign}) {
        fill(assign, sk::kKnobAssignmentList);
    }

    fill(m_lfo_div, sk::kLfoDivisionList);
    // The tempo spin starts in hertz. The unit affects only how the tempo is shown and typed; the
    // block holds one tempo word whichever unit is chosen.
    m_lfo_hz->SetValue(true);
}

namespace {

namespace sk = orvel::skarvo;
using Controls = sk::SkarvoControls;

// The shown channel's controls and the channel-1 key of the field each shows.
struct KnobRow {
    // A pointer to a member of the controls base, not to a control, so the table can be constexpr
    // and exist before any editor does. The editor derives from that base and applies each row to
    // itself with this->*.
    wxtyColorKnob* Controls::*knob;
    std::string_view key;
};
// These tables cover showing only. Edits arrive through the binding table given to InitKit, so a
// new control needs a row in both places to be shown and to be sent. The key names channel 1's
// field even when channel 2 is shown; the channel argument of channelValue selects the other one.
constexpr KnobRow kChannelKnobs[] = {
    {&Controls::m_drive, "drive_left"},
    {&Controls::m_level, "level_left"},
    {&Controls::m_bass, "bass_left"},
    {&Controls::m_mid, "mid_left"},
    {&Controls::m_treble, "treble_left"},
    {&Controls::m_gate, "noise_gate_left"},
    {&Controls::m_morph, "morph_left"},
    {&Controls::m_env_morph, "env_morph_left"},
    {&Controls::m_lfo_morph, "lfo_morph_left"},
    {&Controls::m_comp_input_gain, "comp_input_left"},
    {&Controls::m_comp_threshold, "comp_threshold_left"},
    {&Controls::m_comp_ratio, "comp_ratio_left"},
    {&Controls::m_comp_attack, "comp_attack_left"},
    {&Controls::m_comp_release, "comp_release_left"},
    {&Controls::m_comp_output_gain, "comp_output_left"},
    {&Controls::m_comp_mix, "comp_mix_left"},
    {&Controls::m_lfo_rate, "lfo_rate_left"},
    {&Controls::m_lfo_attack, "lfo_attack_left"},
    {&Controls::m_lfo_release, "lfo_release_left"},
    {&Controls::m_lfo_shape, "lfo_shape_left"},
    {&Controls::m_lfo_on_time, "lfo_ontime_left"},
    {&Controls::m_lfo_env_rate, "lfo_env_rate_left"},
    {&Controls::m_sing_tremolo_pre, "single_trem_pre_depth_left"},
    {&Controls::m_sing_tremolo_post, "single_trem_post_depth_left"},
    {&Controls::m_multi_tremolo_depth, "multi_trem_depth_left"},
    {&Controls::m_mix, "mix_left"},
};

struct SpinRow {
    wxtyCustomSpin* Controls::*spin;
    std::string_view key;
    // Must match the offset that valueOf takes off again when the spin is edited. With 25, a byte
    // of 35 is shown as 60, and an edit back to 60 has to store 35.
    int shownOffset;  // the spin shows the byte plus this
};
constexpr SpinRow kChannelSpins[] = {
    {&Controls::m_bass_frequency, "bass_freq_left", 25},
    {&Controls::m_mid_frequency, "mid_freq_left", 0},
    {&Controls::m_treble_frequency, "treble_freq_left", 0},
    {&Controls::m_dist_drive_low, "dist_drive_low_left", 0},
    {&Controls::m_dist_drive_high, "dist_drive_high_left", 0},
    {&Controls::m_dist_level_low, "dist_output_low_left", 0},
    {&Controls::m_dist_level_high, "dist_output_high_left", 0},
    {&Controls::m_eq_hp_low, "eq_hp_low_left", 0},
    {&Controls::m_eq_hp_high, "eq_hp_high_left", 0},
    {&Controls::m_eq_lp_low, "eq_lp_low_left", 0},
    {&Controls::m_eq_lp_high, "eq_lp_high_left", 0},
};

struct ChoiceRow {
    wxtyCustomChoice* Controls::*choice;
    std::string_view key;
};
// The clean option is not in this table: RefreshControls sets it on its own, together with its
// enabled state, which depends on the low distortion type.
constexpr ChoiceRow kChannelChoices[] = {
    {&Controls::m_comp_mode, "comp_mode_left"},
    {&Controls::m_comp_location, "comp_location_left"},
    {&Controls::m_comp_knee_width, "comp_knee_width_left"},
    {&Controls::m_band_split, "band_split_left"},
    {&Controls::m_dist_type_low, "dist_type_low_left"},
    {&Controls::m_dist_type_high, "dist_type_high_left"},
    {&Controls::m_dist_mid_adjust, "dist_mid_adjust_left"},
    {&Controls::m_lfo_mode, "lfo_mode_left"},
    {&Controls::m_multi_phase_pattern, "multi_trem_phase_left"},
    {&Controls::m_multi_tremolo_option, "multi_trem_location_left"},
    {&Controls::m_env_vol, "env_volume_left"},
    {&Controls::m_input_hp, "input_hp_left"},
};

struct PanelRow {
    wxtyCustomPanel* Controls::*panel;
    std::string_view key;
};
// Shown before ApplyBandSplit runs, because that method asks the distortion panel whether it is on
// before it enables any band.
constexpr PanelRow kChannelPanels[] = {
    {&Controls::m_comp_panel, "comp_enable_left"},
    {&Controls::m_eq_panel, "eq_enable_left"},
    {&Controls::m_dist_panel, "dist_enable_left"},
};

struct ToggleRow {
    wxtyCustomToggle* Controls::*toggle;
    std::string_view key;
};
// ApplyEqMorph reads the equaliser toggle itself, so this row must have been applied before that
// call.
constexpr ToggleRow kChannelToggles[] = {
    {&Controls::m_dist_morph_enable, "dist_morph_enable_left"},
    {&Controls::m_eq_morph_enable, "eq_morph_enable_left"},
};

// Common fields, shown whichever channel is.
constexpr KnobRow kCommonKnobs[] = {
    {&Controls::m_lfo_r_phase, "lfo_offset"},  {&Controls::m_env_gain, "env_gain"},
    {&Controls::m_env_attack, "env_attack"},   {&Controls::m_balance, "balance"},
    {&Controls::m_env_balance, "env_balance"}, {&Controls::m_lfo_balance, "lfo_balance"},
};
constexpr ChoiceRow kCommonChoices[] = {
    {&Controls::m_env_input, "env_input"},           {&Controls::m_lfo_r_mult, "lfo_sync"},
    {&Controls::m_routing_option, "routing_option"}, {&Controls::m_knob1_assign, "knob1_assign"},
    {&Controls::m_knob2_assign, "knob2_assign"},     {&Controls::m_knob3_assign, "knob3_assign"},
    {&Controls::m_knob4_assign, "knob4_assign"},     {&Controls::m_lfo_div, "tap_division"},
};
// The hertz and BPM toggles are absent because the unit is a choice of display with no field in
// the block.
constexpr ToggleRow kCommonToggles[] = {
    {&Controls::m_knob1_link, "knob1_link"}, {&Controls::m_knob2_link, "knob2_link"},
    {&Controls::m_knob3_link, "knob3_link"}, {&Controls::m_knob4_link, "knob4_link"},
    {&Controls::m_lfo_clock, "clock_sync"},
};

// Channel 2's DSP-level values lie this far above channel 1's.
constexpr int kChannel2DspOffset = 133;

}  // namespace

// ---- Sends ----

TY250_USB* TY250_Skarvo_Editor::OpenPedal() const {
    // The cast gives null both for no device and for a device of another class, so a result that
    // is not null means a TY250_USB with an open connection. Code that only needs the last levels
    // casts m_device itself and does not ask for an open one.
    auto* pedal = dynamic_cast<TY250_USB*>(m_device);
    return pedal != nullptr && DeviceIsOpen() ? pedal : nullptr;
}

// Has two forms. The normal one sends a 16-bit value with an element byte, which carries the band
// or row index; the wide one sends the whole 32-bit value and ignores extra. The parameter number
// is cut to its low eight bits in both. It does not touch the block, so callers store the value
// themselves.
void TY250_Skarvo_Editor::SendParameter(int number, int value, int extra, bool wide) {
    if (OpenPedal() == nullptr) {
        return;  // offline or closed: the block alone, not edited
    }
    orvel::ParamSend send;
    send.paramId = number & 0xFF;
    if (wide) {
        send.form = orvel::SendForm::paramLong;
        send.value = value;
    } else {
        send.form = orvel::SendForm::paramElement;
        send.element = extra & 0xFF;
        // A negative value travels as its low 16 bits: -1 goes out as 65535.
        send.value = value & 0xFFFF;
    }
    SendParam(send);
    SetPresetEdited(true);
}

// Sends a value straight to a DSP address. Unlike SendParameter it does not mark the preset
// edited, and no block field is written. With perChannel set, linked channels get two sends, one
// for each address: id 10 goes to 10 and to 143.
void TY250_Skarvo_Editor::SendDspValue(std::int16_t id, std::int32_t value, bool perChannel) {
    if (OpenPedal() == nullptr) {
        return;
    }
    auto sendAt = [&](int address) {
        SendParam(orvel::ParamSend{orvel::SendForm::paramWide, address & 0xFFFF, 0, value});
    };
    if (!perChannel) {
        sendAt(id);
        return;
    }
    // Which channels to address comes from the toggles, not the block, so it follows what the
    // window shows at this moment.
    const bool linked = m_link->GetValue();
    if (linked || m_channel1->GetValue()) {
        sendAt(id);
    }
    if (linked || m_channel2->GetValue()) {
        sendAt(id + kChannel2DspOffset);
    }
}

// ---- Poll ----

void TY250_Skarvo_Editor::OnDeviceStatePolled(const orvel::DeviceState& state) {
    (void)state;
    // Only the levels are taken from the device here, and no control is touched. Drawing is left
    // to the event handler, so that it happens in the window's own event processing.
    const auto* pedal = dynamic_cast<const TY250_USB*>(m_device);
    if (pedal == nullptr) {
        return;
    }
    // Each event costs the GUI thread a pass over every window: levels that
    // did not move since the last one queue nothing. The graph follows the
    // controls by itself (RefreshControls, the follow-ups).
    const std::array<double, 2> levels{pedal->m_levels[0].load(), pedal->m_levels[1].load()};
    // An exact comparison is right here, since both sides are copies of the same stored numbers
    // and no arithmetic lies between them. The new pair is remembered before the event is queued,
    // so the next poll with equal levels stops here.
    if (m_postedLevels == levels) {
        return;
    }
    m_postedLevels = levels;
    // QueueEvent takes ownership of the event and returns without waiting for the handler.
    QueueEvent(new wxCommandEvent(wxEVT_SKARVO_LEVELS_UPDATE, GetId()));
}

int TY250_Skarvo_Editor::RecallDevicePreset(int location) { return wxtyKitEditor::RecallDevicePreset(location); }

void TY250_Skarvo_Editor::ShowHubSceneSettings() {}

// ---- Refresh ----

int TY250_Skarvo_Editor::ShownChannel() const { return sk::commonValue(GetBlock(), "channel_select") != 0 ? 1 : 0; }

// Shows the block in the controls, in an order that matters. The link and channel toggles come
// first, because later helpers read them; then the channel's fields, which the morph, band split
// and waveform helpers build on; then the common fields, which end with the LFO graph and the
// tempo. The compressor picture comes last, since it is drawn from the knobs just set.
void TY250_Skarvo_Editor::RefreshControls() {
    const auto block = GetBlock();
    const bool linked = sk::commonValue(block, "link_channels") != 0;
    m_link->SetValue(linked);
    m_channel2->Enable(!linked);
    const int channel = ShownChannel();
    m_channel1->SetValue(channel == 0);
    m_channel2->SetValue(channel == 1);

    // Must stay ahead of the Apply and Update calls below: ApplyEqMorph reads the morph toggle and
    // ApplyBandSplit reads the distortion panel's switch, and both would otherwise act on the
    // state shown before.
    RefreshChannelControls(channel);

    // The phase spins follow the pattern the choice holds: a row byte beyond
    // the list leaves the choice, and so the spins, on the row it had.
    if (const sk::BandPhases* phases = sk::bandPhasePattern(m_multi_phase_pattern->GetSelection())) {
        for (std::size_t band = 0; band < phaseSpins.size() && band < phases->size(); ++band) {
            phaseSpins[band]->SetValue((*phases)[band]);
        }
    }

    ApplyDistortionMorph(sk::channelValue(block, "dist_morph_enable_left", channel) != 0);
    ApplyEqMorph();
    ApplyBandSplit(sk::channelValue(block, "band_split_left", channel));
    UpdateLfoControlStates(sk::channelValue(block, "lfo_mode_left", channel));
    UpdateTremoloDepthState(sk::channelValue(block, "multi_trem_location_left", channel));

    m_clean_option->SetSelection(sk::channelValue(block, "clean_option_left", channel));
    // Tests the stored type, not the choice's selection, so a type byte beyond the list disables
    // the clean option whatever the choice still shows.
    m_clean_option->Enable(sk::channelValue(block, "dist_type_low_left", channel) == 0);

    RefreshCommonControls();
    // The compressor's picture from the values just shown; it repaints only
    // where it moved.
    if (auto* pedal = dynamic_cast<TY250_USB*>(m_device)) {
        UpdateCompressorGraph(pedal->m_levels[0].load(), pedal->m_levels[1].load());
    }
}

// The same controls serve both channels. The tables hold channel 1's keys and channelValue picks
// the field by the channel number, so showing the other channel means one more pass with another
// argument. It sets values only; enabled states are left to the helpers that RefreshControls calls
// afterwards.
void TY250_Skarvo_Editor::RefreshChannelControls(int channel) {
    const auto block = GetBlock();
    for (const KnobRow& row : kChannelKnobs) {
        (this->*row.knob)->SetValue(sk::channelValue(block, row.key, channel));
    }
    // For the bass frequency a byte of 35 plus the offset of 25 shows 60.
    for (const SpinRow& row : kChannelSpins) {
        (this->*row.spin)->SetValue(sk::channelValue(block, row.key, channel) + row.shownOffset);
    }
    for (const ChoiceRow& row : kChannelChoices) {
        (this->*row.choice)->SetSelection(sk::channelValue(block, row.key, channel));
    }
    for (const PanelRow& row : kChannelPanels) {
        (this->*row.panel)->SetOn(sk::channelValue(block, row.key, channel) != 0);
    }
    for (const ToggleRow& row : kChannelToggles) {
        (this->*row.toggle)->SetValue(sk::channelValue(block, row.key, channel) != 0);
    }
    m_lfo_ring->SetValue(sk::channelValue(block, "lfo_range_left", channel) != 0);
    // A key with %d names a run of fields, one for each band, and the last argument selects the
    // band, counted from 0. Thumb 0 is the low value and thumb 1 the high one; ApplyChangedThumbs
    // relies on the same numbering when it stores them.
    for (std::size_t band = 0; band < driveSliders.size(); ++band) {
        const int i = static_cast<int>(band);
        driveSliders[band]->SetValue(0, sk::channelValue(block, "multi_drive_low_left_%d", channel, i));
        driveSliders[band]->SetValue(1, sk::channelValue(block, "multi_drive_high_left_%d", channel, i));
        levelSliders[band]->SetValue(0, sk::channelValue(block, "multi_level_low_left_%d", channel, i));
        levelSliders[band]->SetValue(1, sk::channelValue(block, "multi_level_high_left_%d", channel, i));
        levelEnableToggles[band]->SetValue(sk::channelValue(block, "band_enable_left_%d", channel, i) != 0);
    }
    for (std::size_t band = 0; band < eqSliders.size(); ++band) {
        const int i = static_cast<int>(band);
        eqSliders[band]->SetValue(0, sk::channelValue(block, "eq_level_low_left_%d", channel, i));
        eqSliders[band]->SetValue(1, sk::channelValue(block, "eq_level_high_left_%d", channel, i));
    }
}

// Takes no channel: these fields exist once and look the same whichever channel is shown. It
// belongs after RefreshChannelControls, because the LFO graph drawn here is computed from that
// channel's knobs.
void TY250_Skarvo_Editor::RefreshCommonControls() {
    const auto block = GetBlock();
    for (const KnobRow& row : kCommonKnobs) {
        (this->*row.knob)->SetValue(sk::commonValue(block, row.key));
    }
    for (const ChoiceRow& row : kCommonChoices) {
        (this->*row.choice)->SetSelection(sk::commonValue(block, row.key));
    }
    for (const ToggleRow& row : kCommonToggles) {
        (this->*row.toggle)->SetValue(sk::commonValue(block, row.key) != 0);
    }
    // The group index is also the field index, so the first external control row reads the fields
    // with index 0.
    for (std::size_t r = 0; r < extSourceChoices.size(); ++r) {
        const int i = static_cast<int>(r);
        extSourceChoices[r]->SetSelection(sk::commonValue(block, "ext_source_%d", i));
        extTargetChoices[r]->SetSelection(sk::commonValue(block, "ext_option_%d", i));
        extMinSpins[r]->SetValue(sk::commonValue(block, "ext_min_%d", i));
        extMaxSpins[r]->SetValue(sk::commonValue(block, "ext_max_%d", i));
    }
    const bool engaged = sk::commonValue(block, "on_off") != 0;
    m_on_off->SetValue(engaged);
    m_on_off->SetLabel(engaged ? "Engaged" : "Bypassed");
    m_ext_panel->SetOn(sk::commonValue(block, "ext_enable") != 0);

    UpdateLfoGraph();

    // The tempo is turned into hertz once and multiplied by 60 only for display, so 2 Hz is shown
    // as 120 in BPM.
    const double hz = sk::tempoHz(sk::tempoWord(block));
    if (m_lfo_hz->GetValue()) {
        m_lfo_tempo->SetValue(hz);
    }
    if (m_lfo_bpm->GetValue()) {
        m_lfo_tempo->SetValue(hz * 60);
    }
}

// ---- Control states ----

void TY250_Skarvo_Editor::ApplyDistortionMorph(bool on) {
    // Changes the look and the enabled state only and neither sends nor stores, so a refresh and
    // an edit can both call it.
    for (auto* slider : driveSliders) {
        slider->SetLinked(on);
    }
    for (auto* slider : levelSliders) {
        slider->SetLinked(on);
    }
    for (wxWindow* high : std::initializer_list<wxWindow*>{m_dist_drive_high, m_dist_level_high, m_dist_mid_adjust,
                                                           m_dist_type_high, m_dist_shape_high}) {
        high->Enable(on);
    }
}

// Takes its state from the toggle instead of a parameter. In a refresh the toggle has just been
// set from the block, and in an edit the user has already switched it.
void TY250_Skarvo_Editor::ApplyEqMorph() {
    const bool on = m_eq_morph_enable->GetValue();
    for (auto* slider : eqSliders) {
        slider->SetLinked(on);
    }
    m_eq_hp_high->Enable(on);
    m_eq_lp_high->Enable(on);
}

// The knob part acts on rows 0 and 1 only: row 0 disables the four shape knobs and row 1 enables
// them. Any other row, or no row, leaves them as they are. Changes of channel or link pass no row
// and so update only the second half.
void TY250_Skarvo_Editor::UpdateLfoControlStates(std::optional<int> waveformRow) {
    if (waveformRow == 0 || waveformRow == 1) {
        for (wxWindow* knob :
             std::initializer_list<wxWindow*>{m_lfo_attack, m_lfo_release, m_lfo_shape, m_lfo_on_time}) {
            knob->Enable(*waveformRow == 1);
        }
    }
    // The channel-2 rate ratio and phase mean something only where channel 2
    // is edited; the tempo is channel 1's.
    const bool channel2Edited = m_link->GetValue() || m_channel2->GetValue();
    m_lfo_r_mult->Enable(channel2Edited);
    m_lfo_r_phase->Enable(channel2Edited);
    const bool channel1 = m_channel1->GetValue();
    for (wxWindow* tempo :
         std::initializer_list<wxWindow*>{m_tap_button, m_lfo_div, m_lfo_tempo, m_lfo_bpm, m_lfo_hz}) {
        tempo->Enable(channel1);
    }
}

// Row 0 disables the depth knob and rows 1 and 2 enable it. A row beyond these leaves the knob as
// it was, in the way other unknown rows are treated.
void TY250_Skarvo_Editor::UpdateTremoloDepthState(int locationRow) {
    if (locationRow == 0) {
        m_multi_tremolo_depth->Disable();
    } else if (locationRow == 1 || locationRow == 2) {
        m_multi_tremolo_depth->Enable();
    }
}

// ---- Graphs and band split ----

void TY250_Skarvo_Editor::UpdateCompressorGraph(double level1, double level2) {
    // Works from the controls, not the block, so they must already hold the values to be drawn.
    // That is why the callers run it after a refresh or from a follow-up.
    sk::CompressorInput input;
    input.threshold = m_comp_threshold->GetValue();
    input.ratio = m_comp_ratio->GetValue();
    input.kneeRow = m_comp_knee_width->GetSelection();
    input.expander = m_comp_mode->GetSelection() != 0;
    // The marker follows the channel that is shown: the second level when channel 2's toggle is
    // set, otherwise the first.
    input.level = m_channel2->GetValue() ? level2 : level1;
    const sk::CompressorPicture picture = sk::compressorPicture(input);

    // Every poll's levels come here: the graph repaints only when the curve
    // or the marker moved.
    wxtyCustomGraph::Curve curve;
    curve.reserve(picture.curve.size());
    for (const sk::GraphPoint& point : picture.curve) {
        curve.emplace_back(point.x, point.y);
    }
    // Both indexes refer to what SetStartStates prepared: curve 0 is the line it assigned and
    // point 0 the handle it added.
    m_comp_graph->ShowCurve(0, curve);
    m_comp_graph->ShowPoint(0, picture.marker.x, picture.marker.y);
}

void TY250_Skarvo_Editor::UpdateLfoGraph() {
    // Reads the five controls as they stand, so it can be called after any of them has changed.
    // Row 0 of the waveform list is the sine.
    sk::LfoInput input;
    input.shape = m_lfo_shape->GetValue();
    input.onTime = m_lfo_on_time->GetValue();
    input.attack = m_lfo_attack->GetValue();
    input.release = m_lfo_release->GetValue();
    input.sine = m_lfo_mode->GetSelection() == 0;
    // Every refresh comes here: the graph repaints only when the curve moved.
    wxtyCustomGraph::Curve curve;
    for (const sk::GraphPoint& point : sk::lfoCurve(input)) {
        curve.emplace_back(point.x, point.y);
    }
    m_lfo_graph->ShowCurve(0, curve);
}

// Enables as many bands as the chosen split uses and shows its frequencies. The early return also
// guards the index further down: only a row for which bandSplitColumns gave a count is used to
// look up a preset.
void TY250_Skarvo_Editor::ApplyBandSplit(int row) {
    const std::optional<int> columns = sk::bandSplitColumns(bandSplitPresets, row);
    if (!columns) {
        return;  // a row the list lacks (from the pedal or a file): keep what is shown
    }
    // A switched-off section keeps its children disabled; its switch restores them.
    if (m_dist_panel->IsOn()) {
        for (std::size_t band = 0; band < driveSliders.size(); ++band) {
            // With four columns, bands 0 to 3 are enabled and the remaining ones disabled.
            const bool used = static_cast<int>(band) < *columns;
            driveSliders[band]->Enable(used);
            levelSliders[band]->Enable(used);
            levelEnableToggles[band]->Enable(used);
        }
    }
    const sk::BandSplitPreset& preset = bandSplitPresets[static_cast<std::size_t>(row)];
    m_band_split_display->m_centreMode = preset.multiband;
    m_band_split_display->SetSplitFrequencies(preset.frequencies);
}

// The device is looked up again, because it may have been removed between the poll that queued the
// event and this call. The cast then gives null and the picture stays as it is.
void TY250_Skarvo_Editor::OnLevelsUpdate(wxCommandEvent& event) {
    (void)event;
    if (auto* pedal = dynamic_cast<TY250_USB*>(m_device)) {
        UpdateCompressorGraph(pedal->m_levels[0].load(), pedal->m_levels[1].load());
    }
}

// ---- Control handlers ----

namespace {

// The control's value as a change sends it: a knob's or spin's cut toward
// zero, a choice's row, 1 or 0 for a toggle or a panel switch, less the
// row's offset. Nothing for a control of another kind than the row's or a
// choice without a selection.
std::optional<int> valueOf(const orvel::ControlBinding& row, wxWindow& source) {
    // Stays empty unless the control has the kind the row names, so a mismatch ends without a send
    // instead of sending a 0.
    std::optional<int> value;
    switch (row.control) {
        case orvel::BoundControl::knob:
            if (auto* knob = dynamic_cast<wxtyColorKnob*>(&source)) {
                // A knob at 63.8 gives 63. Truncation, unlike rounding, never yields a step the
                // knob has not reached yet.
                value = static_cast<int>(std::trunc(knob->GetValue()));
            }
            break;
        case orvel::BoundControl::customSpin:
            if (auto* spin = dynamic_cast<wxtyCustomSpin*>(&source)) {
                value = static_cast<int>(std::trunc(spin->GetValue()));
            }
            break;
        case orvel::BoundControl::choice:
            // A choice without a selection reports -1, which must not go out as a row number.
            if (auto* choice = dynamic_cast<wxtyCustomChoice*>(&source);
                choice != nullptr && choice->GetSelection() >= 0) {
                value = choice->GetSelection();
            }
            break;
        case orvel::BoundControl::toggle:
            if (auto* toggle = dynamic_cast<wxtyCustomToggle*>(&source)) {
                value = toggle->GetValue() ? 1 : 0;
            }
            break;
        case orvel::BoundControl::panelSwitch:
            if (auto* panel = dynamic_cast<wxtyCustomPanel*>(&source)) {
                value = panel->IsOn() ? 1 : 0;
            }
            break;
        default:
            break;
    }
    // Undoes the offset added for display: with an offset of 25, a spin that shows 60 yields 35.
    if (value) {
        *value -= row.valueOffset;
    }
    return value;
}

// The control of a band or row group at the row's index, if it is `source`.
template <class Control>
Control* groupControl(const std::vector<Control*>& group, const orvel::ControlBinding& row, const wxWindow& source) {
    // A negative index turns into a huge one in this cast, so the sign is tested as well as the
    // size before the group is indexed. The comparison with the source then makes sure that the
    // event came from the very control the row describes.
    const auto at = static_cast<std::size_t>(row.keyIndex);
    return row.keyIndex >= 0 && at < group.size() && group[at] == &source ? group[at] : nullptr;
}

// Fields are looked up by the text of the key, so these strings must match the field table
// exactly. ApplyChannelValue and ApplyChangedThumbs do nothing for a key they cannot find.
constexpr std::string_view kDriveLow = "multi_drive_low_left_%d";
constexpr std::string_view kDriveHigh = "multi_drive_high_left_%d";
constexpr std::string_view kLevelLow = "multi_level_low_left_%d";
constexpr std::string_view kLevelHigh = "multi_level_high_left_%d";
constexpr std::string_view kEqLow = "eq_level_low_left_%d";
constexpr std::string_view kEqHigh = "eq_level_high_left_%d";
constexpr std::string_view kBandEnable = "band_enable_left_%d";

// What a reset of the level bands and of the equaliser sets every thumb to.
constexpr int kFlatLevel = 63;
constexpr int kFlatEq = 127;
// The compressor picture without levels: the marker at the floor.
constexpr double kNoLevel = -80;

}  // namespace

// Entry point for edits: the row's rule picks the action. True means the row was dealt with here,
// even if nothing was sent because the control gave no value or was not the expected one. False is
// returned for the rule none and for rule numbers without a case, and tells the caller that this
// editor did nothing.
bool TY250_Skarvo_Editor::ApplyRuleBinding(const orvel::ControlBinding& row, wxWindow& source) {
    using sk::Rule;
    switch (static_cast<Rule>(row.rule)) {
        case Rule::channel: {
            const std::optional<int> value = valueOf(row, source);
            if (!value) {
                return true;
            }
            // The high-side controls follow before the pedal hears of it.
            if (row.followUp == sk::distortionMorph) {
                ApplyDistortionMorph(*value != 0);
            }
            // keyIndex selects the field in the block, while element is the index byte sent with
            // the parameter. They are separate columns of the row and go to separate arguments.
            // The follow-up runs after both, when the block already holds the new value.
            ApplyChannelValue(row.key, row.keyIndex, *value, row.element);
            RunFollowUp(row.followUp, *value);
            return true;
        }
        case Rule::common:
            if (const std::optional<int> value = valueOf(row, source)) {
                ApplyCommonValue(row, *value);
            }
            return true;
        case Rule::multibandDrive:
            if (auto* slider = groupControl(driveSliders, row, source)) {
                ApplyChangedThumbs(row.keyIndex, *slider, kDriveLow, kDriveHigh);
            }
            return true;
        case Rule::multibandLevel:
            if (auto* slider = groupControl(levelSliders, row, source)) {
                ApplyChangedThumbs(row.keyIndex, *slider, kLevelLow, kLevelHigh);
            }
            return true;
        case Rule::eqBand:
            // The group lookup also proves that keyIndex is a valid position, which ApplyEqBand
            // needs because it indexes the sliders without a check.
            if (groupControl(eqSliders, row, source) != nullptr) {
                ApplyEqBand(row.keyIndex);
            }
            return true;
        case Rule::phaseSpin:
            if (auto* spin = groupControl(phaseSpins, row, source)) {
                // The angle is sent as a fraction of a turn: 90 degrees gives 0.25. A full 360
                // would give 1.0 and is held at 0.999. Nothing is stored, because the block has
                // only the pattern's row; a later refresh puts that row's angles back on the
                // spins.
                const double turn = std::trunc(spin->GetValue()) / 360.0;
                SendDspValue(static_cast<std::int16_t>(row.paramId), encodeFixed28(std::min(turn, 0.999)), true);
            }
            return true;
        case Rule::link:
        case Rule::channel1:
        case Rule::channel2:
            ApplyChannelChoice(row);
            return true;
        case Rule::engaged: {
            const bool on = m_on_off->GetValue();
            // The bypass switch is no parameter: it marks nothing edited.
            if (OpenPedal() != nullptr) {
                SendParam(orvel::ParamSend{orvel::SendForm::engaged, 0, 0, on ? 1 : 0});
            }
            sk::storeCommonValue(EditBlock(), "on_off", on ? 1 : 0);
            m_on_off->SetLabel(on ? "Engaged" : "Bypassed");
            return true;
        }
        case Rule::tempo: {
            // The spin's own value: its hundredths are part of the rate.
            const double shown = m_lfo_tempo->GetValue();
            // In BPM the shown number is divided by 60, so 120 means 2 Hz; in hertz it is used as
            // it is.
            const double hz = m_lfo_bpm->GetValue() ? shown / 60.0 : shown;
            const std::uint32_t word = sk::tempoWordOfHz(hz);
            sk::storeTempoWord(EditBlock(), word);
            // The cast keeps all 32 bits of the tempo word, and the wide form sends them whole.
            // The normal form would cut the word to 16 bits.
            SendParameter(row.paramId, static_cast<std::int32_t>(word), 0, true);
            return true;
        }
        case Rule::hz:
            // The two unit toggles always differ: setting one clears the other, and clearing one
            // sets the other. Nothing is sent, since the pedal knows no unit.
            m_lfo_bpm->SetValue(!m_lfo_hz->GetValue());
            return true;
        case Rule::bpm:
            m_lfo_hz->SetValue(!m_lfo_bpm->GetValue());
            return true;
        case Rule::driveShapeLow:
            ApplyDriveShape(*m_dist_shape_low, 0);
            return true;
        case Rule::driveShapeHigh:
            ApplyDriveShape(*m_dist_shape_high, 1);
            return true;
        case Rule::levelReset:
            ResetBandLevels();
            return true;
        case Rule::eqReset:
            ResetEqualiser();
            return true;
        case Rule::distortionReset:
            ResetDistortion();
            return true;
        case Rule::none:
            break;
    }
    return false;
}

// Gives true for both channels when linked, and otherwise only for the one that is chosen. At
// least one channel is therefore always edited, and the callers need no case for none.
bool TY250_Skarvo_Editor::EditsChannel(int channel) const {
    const bool linked = m_link->GetValue();
    const bool first = m_channel1->GetValue();
    // Linked, channel 1's number reaches both channels, so both fields take it.
    return channel == 0 ? linked || first : linked || !first;
}

// Sends one parameter and stores it in one or two places. Linked, the single send under channel
// 1's number covers both channels, while the loop writes both fields so that the block agrees with
// the pedal. Offline the send does nothing and the block is still updated. An unknown key leaves
// both untouched.
void TY250_Skarvo_Editor::ApplyChannelValue(std::string_view key, int index, int value, int indexByte) {
    const sk::ChannelField* field = sk::findChannelField(key);
    if (field == nullptr) {
        return;
    }
    // Channel 2's number is used only when the channels are unlinked and channel 2 is chosen.
    SendParameter(sk::channelParam(*field, EditsChannel(0) ? 0 : 1), value, indexByte, false);
    const auto block = EditBlock();
    for (const int channel : {0, 1}) {
        if (EditsChannel(channel)) {
            sk::storeChannelValue(block, key, channel, value, index);
        }
    }
}

void TY250_Skarvo_Editor::ApplyCommonValue(const orvel::ControlBinding& row, int value) {
    SendParameter(row.paramId, value, row.element, false);
    sk::storeCommonValue(EditBlock(), row.key, value, row.keyIndex);
}

// Compares each thumb with the block and sends only what differs. If the block holds 100 and 127
// and the slider stands at 110 and 127, only the low value goes out. Linked, each channel is
// compared and sent under its own number, because the two may have held different values before.
// This differs from ApplyChannelValue, which sends once for both.
void TY250_Skarvo_Editor::ApplyChangedThumbs(int band, const wxtyCustomDualSlider& slider, std::string_view lowKey,
                                             std::string_view highKey) {
    const std::array<std::string_view, 2> keys{lowKey, highKey};
    for (const int channel : {0, 1}) {
        if (!EditsChannel(channel)) {
            continue;
        }
        for (std::size_t thumb = 0; thumb < keys.size(); ++thumb) {
            const int value = slider.GetValue(static_cast<int>(thumb));
            const sk::ChannelField* field = sk::findChannelField(keys[thumb]);
            // The comparison has to come before the store below, since the block is the record of
            // what was last set. Stored first, every thumb would look unchanged and nothing would
            // be sent.
            if (field == nullptr || sk::channelValue(GetBlock(), keys[thumb], channel, band) == value) {
                continue;
            }
            SendParameter(sk::channelParam(*field, channel), value, band, false);
            sk::storeChannelValue(EditBlock(), keys[thumb], channel, value, band);
        }
    }
}

// Sends both thumbs every time, moved or not, through ApplyChannelValue, so linked channels are
// served by one send for each thumb. The band is not checked here: the callers pass an index that
// groupControl has confirmed or that runs within the group.
void TY250_Skarvo_Editor::ApplyEqBand(int band) {
    const wxtyCustomDualSlider& slider = *eqSliders[static_cast<std::size_t>(band)];
    ApplyChannelValue(kEqLow, band, slider.GetValue(0), band);
    ApplyChannelValue(kEqHigh, band, slider.GetValue(1), band);
}

// Brings the rest of the window in line after an edit has been sent and stored. Its value is the
// one from valueOf, after the row's offset has been taken off.
void TY250_Skarvo_Editor::RunFollowUp(int followUp, int value) {
    switch (followUp) {
        case sk::compressorCurveOffline:
            // With a device at the pedal's levels: a levels event comes only
            // when they move.
            if (auto* pedal = dynamic_cast<TY250_USB*>(m_device)) {
                // The two compressor follow-ups differ only for a device that is not a TY250_USB:
                // this one then draws nothing, while the next one draws the marker at the floor.
                // Without a device both use the floor.
                UpdateCompressorGraph(pedal->m_levels[0].load(), pedal->m_levels[1].load());
            } else if (m_device == nullptr) {
                UpdateCompressorGraph(kNoLevel, kNoLevel);
            }
            break;
        case sk::compressorCurveWithLevels:
            if (auto* pedal = dynamic_cast<TY250_USB*>(m_device)) {
                UpdateCompressorGraph(pedal->m_levels[0].load(), pedal->m_levels[1].load());
            } else {
                UpdateCompressorGraph(kNoLevel, kNoLevel);
            }
            break;
        case sk::bandSplit:
            ApplyBandSplit(value);
            break;
        case sk::cleanOption:
            m_clean_option->Enable(value == 0);
            break;
        case sk::eqMorph:
            ApplyEqMorph();
            break;
        case sk::lfoMode:
            UpdateLfoControlStates(value);
            UpdateLfoGraph();
            break;
        case sk::lfoGraph:
            UpdateLfoGraph();
            break;
        case sk::tremoloDepth:
            UpdateTremoloDepthState(value);
            break;
        case sk::phasePattern:
            if (const sk::BandPhases* phases = sk::bandPhasePattern(value)) {
                for (std::size_t band = 0; band < phaseSpins.size() && band < phases->size(); ++band) {
                    phaseSpins[band]->SetValue((*phases)[band]);
                }
            }
            break;
        default:
            break;  // none, or the morph that ran before the send
    }
}

// Handles the link toggle and the two channel toggles, which act as a pair of radio buttons. A
// toggle has already changed its own state when this runs, so the code either accepts that state
// or puts it back. Only an accepted change is stored and sent.
void TY250_Skarvo_Editor::ApplyChannelChoice(const orvel::ControlBinding& row) {
    using sk::Rule;
    const auto rule = static_cast<Rule>(row.rule);
    if (rule == Rule::link) {
        const bool linked = m_link->GetValue();
        // The block first: a poll hand-over after the send finds it linked.
        sk::storeCommonValue(EditBlock(), "link_channels", linked ? 1 : 0);
        SendParameter(row.paramId, linked ? 1 : 0, 0, false);
        if (linked) {
            m_channel2->Disable();
            m_channel1->SetValue(true);
        } else {
            m_channel2->Enable();
        }
        // No waveform row is passed, because the link changes which channel is edited but not its
        // waveform. The shape knobs therefore stay as they are.
        UpdateLfoControlStates(std::nullopt);
        return;
    }
    const bool second = rule == Rule::channel2;
    wxtyCustomToggle* clicked = second ? m_channel2 : m_channel1;
    // Sets channel 1 back to chosen or channel 2 back to not chosen, depending on which was
    // clicked.
    if (m_link->GetValue()) {
        // Linked, the edits go under channel 1's numbers: the click is undone
        // and nothing is sent.
        clicked->SetValue(!second);
        return;
    }
    // The click has just switched off the channel that was chosen. Without this step neither
    // toggle would be set, and EditsChannel would take that for channel 2.
    if (!clicked->GetValue()) {
        // A click on the channel already chosen: it stays chosen.
        clicked->SetValue(true);
        return;
    }
    (second ? m_channel1 : m_channel2)->SetValue(false);
    // Stored before the send, as with the link. ShownChannel reads this field, so the next refresh
    // shows the channel chosen here.
    sk::storeCommonValue(EditBlock(), "channel_select", second ? 1 : 0);
    SendParameter(row.paramId, second ? 1 : 0, 0, false);
    UpdateLfoControlStates(std::nullopt);
}

// Puts a drive shape on one thumb of every band, 0 for low and 1 for high, and leaves the other
// thumb alone. The loop stops at the shorter of sliders and shape. Because ApplyChangedThumbs
// compares with the block, bands that already have the shape's value send nothing.
void TY250_Skarvo_Editor::ApplyDriveShape(wxtyCustomChoice& list, int thumb) {
    const sk::BandDrives& drives = sk::driveShape(list.GetSelection());
    for (std::size_t band = 0; band < driveSliders.size() && band < drives.size(); ++band) {
        driveSliders[band]->SetValue(thumb, drives[band], true);
        ApplyChangedThumbs(static_cast<int>(band), *driveSliders[band], kDriveLow, kDriveHigh);
    }
    // A shape is an action, not a setting: the list offers the next one.
    list.SetSelection(0);
}

// Sets both thumbs of every band but sends only those that moved, so a second reset straight after
// the first sends nothing.
void TY250_Skarvo_Editor::ResetBandLevels() {
    for (std::size_t band = 0; band < levelSliders.size(); ++band) {
        levelSliders[band]->SetValue(0, kFlatLevel, true);
        levelSliders[band]->SetValue(1, kFlatLevel, true);
        ApplyChangedThumbs(static_cast<int>(band), *levelSliders[band], kLevelLow, kLevelHigh);
    }
}

// Works through ApplyEqBand, which does not compare with the block, so every band sends both
// thumbs even when they were flat already: eight bands give sixteen sends.
void TY250_Skarvo_Editor::ResetEqualiser() {
    for (std::size_t band = 0; band < eqSliders.size(); ++band) {
        eqSliders[band]->SetValue(0, kFlatEq, true);
        eqSliders[band]->SetValue(1, kFlatEq, true);
        ApplyEqBand(static_cast<int>(band));
    }
}

// Works in three passes: store every default in the block, refresh the controls from it, then send
// each field. Polling is paused until the method returns, so that no poll comes between the passes
// while the block and the pedal still differ.
void TY250_Skarvo_Editor::ResetDistortion() {
    PollingPause pause(*this);
    // Taken once at the start, so that the stores, the read-backs and the parameter numbers all
    // refer to the same channel.
    const int channel = m_channel2->GetValue() ? 1 : 0;
    const auto block = EditBlock();

    struct Default {
        std::string_view key;
        int value;
    };
    // The band fields, for each band.
    constexpr Default kBandDefaults[] = {
        {kDriveLow, 127}, {kDriveHigh, 127}, {kLevelLow, 63}, {kLevelHigh, 63}, {kBandEnable, 1},
    };
    // The section's own fields, in the order they are sent.
    constexpr Default kSectionDefaults[] = {
        {"band_split_left", 0},          {"clean_option_left", 0},     {"dist_morph_enable_left", 0},
        {"dist_type_low_left", 1},       {"dist_type_high_left", 1},   {"dist_drive_low_left", 127},
        {"dist_drive_high_left", 127},   {"dist_mid_adjust_left", 7},  {"multi_trem_depth_left", 0},
        {"multi_trem_location_left", 0}, {"multi_trem_phase_left", 0},
    };
    // A run of bands for the five band fields, then the single fields once each. Writing the whole
    // set before the refresh means the window is redrawn once, and never from a half-reset
    // section.
    for (int band = 0; band < sk::kDriveBands; ++band) {
        for (const Default& field : kBandDefaults) {
            sk::storeChannelValue(block, field.key, channel, field.value, band);
        }
    }
    for (const Default& field : kSectionDefaults) {
        sk::storeChannelValue(block, field.key, channel, field.value);
    }
    // Has to stand after the stores, because it reads the block. It also updates what depends on
    // the new values, such as the enabled bands, the morph controls and the clean option.
    RefreshControls();

    // Each field as the block now holds it, under the reset channel's number.
    const auto send = [&](std::string_view key, int index) {
        // An unknown key is skipped, so that no parameter goes out without a number from the field
        // table.
        if (const sk::ChannelField* field = sk::findChannelField(key)) {
            SendParameter(sk::channelParam(*field, channel), sk::channelValue(GetBlock(), key, channel, index), index,
                          false);
        }
    };
    // Goes band by band: all five fields of band 0 are sent before the first one of band 1.
    for (int band = 0; band < sk::kDriveBands; ++band) {
        for (const Default& field : kBandDefaults) {
            send(field.key, band);
        }
    }
    for (const Default& field : kSectionDefaults) {
        send(field.key, 0);
    }
}

// ---- Channel copy ----

void TY250_Skarvo_Editor::CopyChannel(int from, int to) {
    // Covers the read as well as the write, so the block written back is not based on bytes that a
    // poll has replaced in between.
    PollingPause pause(*this);
    // A separate copy of the bytes, so that the live block changes in one step, in WriteBlock.
    std::vector<std::uint8_t> block(GetBlock().begin(), GetBlock().end());
    // The two channels lie one after the other from the start of the block, so a channel's number
    // times its size is its first byte. With 102 bytes each, copying channel 2 to channel 1 moves
    // bytes 102 to 203 onto 0 to 101. The ranges cannot overlap as long as from and to differ, and
    // the common fields behind them stay as they are.
    const auto source = block.begin() + from * sk::kChannelBytes;
    std::copy(source, source + sk::kChannelBytes, block.begin() + to * sk::kChannelBytes);
    // Refreshes the controls; reaches the pedal and marks the preset edited
    // only when it is open.
    WriteBlock(block);
}

void TY250_Skarvo_Editor::OnCopyChannel2To1(wxCommandEvent& event) {
    (void)event;
    CopyChannel(1, 0);
}

void TY250_Skarvo_Editor::OnCopyChannel1To2(wxCommandEvent& event) {
    (void)event;
    // All 102 bytes move, so channel 1's LFO byte also brings its top bits
    // into the common sync row that shares channel 2's LFO byte.
    CopyChannel(0, 1);
}

// ---- Tap tempo ----

void TY250_Skarvo_Editor::OnTapTempo(wxCommandEvent& event) {
    (void)event;
    // The first tap has nothing to be measured against, so it clears the old measurement, sets the
    // starting point and leaves the tempo alone. From the second tap on, every tap within the
    // window sets a rate.
    if (!m_tapping) {
        ResetTap();
        MeasureTap();  // the first tap of a sequence only starts the measurement
        m_tapping = true;
        m_tapTimer.StartOnce(kTapWindowMs);
        return;
    }
    // Started again at every tap, so the sequence ends one window after the last tap, not after
    // the first.
    m_tapTimer.StartOnce(kTapWindowMs);
    // Nothing for a tap of 0 ms (the same press seen twice) or one after the
    // window (a new sequence): no rate to set.
    const std::optional<int> interval = MeasureTap();
    if (!interval || *interval <= 0) {
        return;
    }
    // The interval is in milliseconds: 500 ms gives 2 Hz, shown as 2 or as 120 depending on the
    // unit. The check above keeps a zero out of this division.
    const double hz = 1000.0 / *interval;
    if (m_lfo_hz->GetValue()) {
        m_lfo_tempo->SetValue(hz);
    }
    if (m_lfo_bpm->GetValue()) {
        m_lfo_tempo->SetValue(hz * 60);
    }
    // The word is made from the computed rate, not read back from the spin, so the spin's own
    // precision does not affect it.
    const std::uint32_t word = sk::tempoWordOfHz(hz);
    sk::storeTempoWord(EditBlock(), word);
    SendParameter(145, static_cast<std::int32_t>(word), 0, true);
}

void TY250_Skarvo_Editor::OnTapTimer(wxTimerEvent& event) {
    (void)event;
    // No tap came within the window, so the next one starts a new sequence and is not measured
    // against the old one.
    m_tapping = false;
    ResetTap();
}
