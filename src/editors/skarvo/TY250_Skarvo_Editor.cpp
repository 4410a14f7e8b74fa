#include "editors/skarvo/TY250_Skarvo_Editor.h"

#include "device/wxtyUsbDevice.h"
#include "editors/skarvo/SkarvoBindings.h"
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
#include <initializer_list>
#include <iterator>

wxIMPLEMENT_DYNAMIC_CLASS(TY250_Skarvo_Editor, wxtyEditorBase);

namespace {

using orvel::skarvo::ChoiceTable;

// What the two models' editors do differently.
struct ModelRow {
    int model;
    // The third pedal knob's caption in "Knob Assignment" where it is not the
    // layout's "Sustain"; shown as it stands, without translation.
    const char* knob3Caption;
};
constexpr ModelRow kModels[] = {
    {250, nullptr},
    {251, "Mix"},
};

// The row of a device's model; the first row offline or for another model.
const ModelRow& modelRowFor(const wxtyUsbDevice* device) {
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

wxArrayString rowsOf(const ChoiceTable& table) {
    wxArrayString rows;
    for (const char* row : table.rows) {
        rows.Add(wxString::FromUTF8(row));
    }
    return rows;
}

// The list's rows (untranslated) and its start row, if it has one. Neither raises an event.
void fill(wxtyCustomChoice* choice, const ChoiceTable& table) {
    choice->Set(rowsOf(table));
    if (table.initialRow) {
        choice->SetSelection(*table.initialRow);
    }
}

void disable(std::initializer_list<wxWindow*> windows) {
    for (wxWindow* window : windows) {
        window->Disable();
    }
}

// The degree sign after a band's phase.
const wxString kDegrees(wxUniChar(0x00B0));

}  // namespace

TY250_Skarvo_Editor::TY250_Skarvo_Editor() = default;

TY250_Skarvo_Editor::TY250_Skarvo_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, wxtyUsbDevice* device) {
    // Without the kit's model row the device is only stored for now: no link
    // and no sender exist until the bindings are in place.
    wxtyKitEditor::SetDevice(device);
    Create(parent, id, pos, size, style);

    m_tapping = false;
    m_tapTimer.SetOwner(this, kTapTimerId);
    Bind(wxEVT_TIMER, &TY250_Skarvo_Editor::OnTapTimer, this, kTapTimerId);

    const ModelRow& model = modelRowFor(device);
    if (model.knob3Caption != nullptr) {
        m_knob3_label->SetLabel(wxString::FromUTF8(model.knob3Caption));
    }
    m_lastEditCounter = 0xFFFF;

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

TY250_Skarvo_Editor::~TY250_Skarvo_Editor() {
    m_tapTimer.Stop();
    CloseKit();
}

bool TY250_Skarvo_Editor::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    SetExtraStyle(0);
    if (!wxtyEditorBase::Create(parent, id, pos, size, style)) {
        return false;
    }
    CreateControls();
    if (GetSizer() != nullptr) {
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    FillControlGroups();
    return true;
}

void TY250_Skarvo_Editor::CreateControls() { orvel::skarvo::buildLayout(*this, *this); }

wxWindow* TY250_Skarvo_Editor::GetScrolledWindow() { return m_scrolled_window; }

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
    disable({m_lfo_attack, m_lfo_release, m_lfo_shape, m_lfo_on_time});
    UpdateLfoGraph();

    // The depth knob waits for the first refresh, which applies the mode.
    fill(m_multi_tremolo_option, sk::kMultibandTremoloPositionList);
    m_multi_tremolo_depth->Disable();

    fill(m_env_vol, sk::kEnvelopeToVolumeList);
    fill(m_env_input, sk::kEnvelopeInputList);

    m_eq_hp_low->SetValue(0);
    m_eq_hp_high->SetValue(0);

    int phase = 0;
    for (wxtyCustomSpin* spin : phaseSpins) {
        phase += 20;
        spin->SetValue(phase);
        spin->SetLabel(kDegrees);
    }

    // The 1:1 line from -80 dB to 0 dB with one handle at its lower end.
    auto* curve = m_comp_graph->GetCurve(0);
    curve->assign({{-80, -80}, {-60, -60}, {-40, -40}, {-20, -20}, {0, 0}});
    m_comp_graph->SetCurvesVisible(true, false);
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
    m_clean_option->Disable();

    assignableParams = sk::assignableParams();
    for (wxtyCustomChoice* option : extTargetChoices) {
        fill(option, sk::kControlOptionList);
    }
    for (wxtyCustomChoice* assign : {m_knob1_assign, m_knob2_assign, m_knob3_assign, m_knob4_assign}) {
        fill(assign, sk::kKnobAssignmentList);
    }

    fill(m_lfo_div, sk::kLfoDivisionList);
    m_lfo_hz->SetValue(true);
}

void TY250_Skarvo_Editor::UpdateLfoGraph() {}

void TY250_Skarvo_Editor::OnTapTimer(wxTimerEvent& event) { (void)event; }
