#pragma once
// The reverb engine's engineering panel: a control for every engine parameter
// of the thirteen reverb algorithms, grouped by algorithm in group boxes.
// Every change of a control becomes one or more 32-bit DSP words, each sent
// to the connected pedal with its parameter index (a 26X-family reverb at the
// index, a 24X-family pedal eight further on), shown in the log line and kept
// in the configuration buffer.
//
// A plain panel, not an editor of the editor kit: no polling, no presets. It
// is made by its class name; nothing in the program's menus opens it. The
// device it talks to is given once, at construction, and never changes;
// device objects live as long as the program, and every send checks the
// device's open state, so an unplugged pedal simply receives nothing.
//
// What a change sends goes to the pedal on the panel's sender thread, in the
// order the changes were made, so a knob drag never waits on the pedal; a
// batch (Force All, a load) goes the same way, as one send. Closing the
// panel sends what is still queued first.
//
// GUI thread only; the device work holds the device and plain values only.

#include "engineering/ConfigWordSink.h"
#include "engineering/ExParamInfo.h"
#include "engineering/ValueRows.h"

#include <wx/panel.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class wxCheckBox;
class wxClassInfo;
class wxStaticBox;
class wxStaticBoxSizer;
class wxSpinDoubleEvent;
class wxtyButton;
class wxtyChoice;
class wxtyColorKnob;
class wxtyScrolledWindow;
class wxtyStaticText;
class wxtySlider;
class wxtySpinCtrl;
class wxtySpinCtrlDouble;
class wxtyTextCtrl;
class wxtyUsbDevice;

namespace orvel {
class EditorSendQueue;
}  // namespace orvel

namespace orvel::engineering::ids {
// The window ids of the panel's frame (the groups' ids stand in their
// layout tables).
inline constexpr int kProgramType = 26115;
inline constexpr int kLogText = 26306;
inline constexpr int kValueText = 26547;
inline constexpr int kForceAll = 26183;
inline constexpr int kForceOnAlgChange = 26456;
inline constexpr int kSave = 26185;
inline constexpr int kLoad = 26186;
inline constexpr int kRouting = 26561;
inline constexpr int kParam70 = 26287;
inline constexpr int kScrolledWindow = 10002;
inline constexpr int kCreateConfiguration = 26188;
inline constexpr int kEffectNumber = 26191;
inline constexpr int kFootswitchAssign = 26546;
inline constexpr int kHoldAssign = 26562;
inline constexpr int kControl1Assign = 26193;
inline constexpr int kControl2Assign = 26192;
inline constexpr int kRunTimer = 26570;
inline constexpr int kTimerText1 = 26564;
inline constexpr int kTimerSlider1 = 26565;
inline constexpr int kTimerText2 = 26566;
inline constexpr int kTimerSlider2 = 26567;
inline constexpr int kTimerText3 = 26568;
inline constexpr int kTimerSlider3 = 26569;
inline constexpr int kConfigText = 26189;
// Controls of groups the static event table serves.
inline constexpr int kTremoloUseShapes = 26155;
inline constexpr int kTremoloShapes = 26156;
inline constexpr int kSpringUseShapes = 26246;
inline constexpr int kSpringShapes = 26559;
inline constexpr int kHallDelayLengths = 26563;
// The double pitch shifter's pre-delay phase: an id of its own, so its
// handler and the single shifter's (26117) each serve only their control.
inline constexpr int kPitchDoublePdPhase = 26698;
}  // namespace orvel::engineering::ids

namespace orvel::engineering {
struct ExPageSpec;
}  // namespace orvel::engineering

class TY261_Test_Editor : public wxPanel {
public:
    // The size of the configuration buffer after Create, and with a 24X-family
    // pedal (the spring engine's size).
    static constexpr std::size_t kCreateBufferSize = 296;
    static constexpr std::size_t kSpringBufferSize = 688;

    // No window until Create; never a device. The creation function of the
    // class registration.
    TY261_Test_Editor();
    TY261_Test_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // As above, then the device set-up: a 24X-family pedal shows only the
    // spring group and gets the spring engine's buffer. The algorithm choice
    // is disabled whenever this constructor is used, device or not.
    TY261_Test_Editor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      wxtyUsbDevice* pedal);
    ~TY261_Test_Editor() override;

    // Builds and arranges the panel. Sends nothing and runs no handler.
    // Always true.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Sends the word to the device (when one of the two families is connected
    // and open), shows it in the log line and stores it. The send goes behind
    // what is queued (inside RunBatched at the end of the batch); the log
    // line and the buffer change at once.
    void SendParam(int index, std::uint32_t word);
    // Runs `body` (handlers on the GUI thread) and collects the device work
    // it does; at the end it is queued as one send, so the pedal gets it all
    // in the order collected, after what was queued before, while the
    // windows go on painting (Force All, a configuration load, an algorithm
    // change). Inside another batch it adds to that one.
    void RunBatched(const std::function<void()>& body);
    // Returns once everything queued for the pedal has been sent (a test
    // hook).
    void WaitForSends() const;
    // Stores the word big-endian at 4 x index; outside the buffer the user is
    // told and nothing is stored.
    void StoreConfigWord(int index, std::uint32_t word);

    // Appends the name of every window below `window`, depth first in child
    // order, whose name begins with "m_" and whose class is `classInfo` or one
    // derived from it.
    static void CollectControlNames(wxWindow* window, wxArrayString& names, wxClassInfo* classInfo);

    // How long each phase of Create took, for the construction benchmark:
    // the layout builder (with fitting and centring), the settings made after
    // it, the bindings, the extended pages, and the final arrangement (hiding,
    // layout, buffer, knob maxima). Create fills the record set here, if any.
    struct CreateTimings {
        std::chrono::nanoseconds builder{};
        std::chrono::nanoseconds settings{};
        std::chrono::nanoseconds bindings{};
        std::chrono::nanoseconds pages{};
        std::chrono::nanoseconds finalLayout{};
    };
    static void recordCreateTimings(CreateTimings* sink);

    // ---- Handlers that send without an event (send all runs them too) ----
    // A control whose word follows from its value alone.
    void SendValueRow(const orvel::engineering::ValueRow& row);
    // A control whose words follow from its value through one of the
    // engine's conversion families.
    void SendFamilyRow(const orvel::engineering::FamilyRow& row);
    // "Common Controls"
    void SendRoomSize();
    void SendTime();
    void SendKillDry();
    void SendHfDampCoeff();
    void SendLfDampCutoff();
    void SendInputScale();
    void SendPreDelayScale();
    void SendPhaseMode();
    void SendTestControl();
    void SendTestControl2();
    void SendAnalogDry();
    void SendUseLeft();
    void SendMonoStereo();
    void SendInputSelection();
    // The biquad filter sections, each from its four controls: designed,
    // written to an open reverb in one request and stored (not logged).
    void UpdateCommonBiquad();
    void UpdateFormantFilterA();
    void UpdateFormantFilterB();
    void UpdateFormantFilterC();
    void UpdateSpringWetBiquad();
    void UpdateHallWetBiquad();
    // The Lo-Fi swell and duck envelope's three words.
    void UpdateEnvelopeMode();
    // The rows of "Common Controls" run by SendValueRow.
    static std::span<const orvel::engineering::ValueRow> commonValueRows();

    // Re-arranges the panel for the selected algorithm (groups, enables,
    // buffer, assignment lists) and tells an open reverb.
    void OnProgramTypeChanged(wxCommandEvent& event);
    // Sends every control of the selected algorithm again, then stores the
    // algorithm's fixed words.
    void SendAll();
    // "Force All": SendAll.
    void OnForceAll(wxCommandEvent& event);
    // "Save" and "Load": the controls' values to and from a configuration
    // file (".ocfg").
    void ExportConfiguration(wxCommandEvent& event);
    void ImportConfiguration(wxCommandEvent& event);
    // "Create Configuration": SendAll, then the configuration text of the
    // selected program in configText.
    void CreateConfigurationText(wxCommandEvent& event);

    // Tremolo: the preset shapes switch and the shape choice.
    void OnTremoloUseShapes(wxCommandEvent& event);
    void OnTremoloShape(wxCommandEvent& event);
    // Any slider of the panel: a pitch sequencer step moved.
    void OnPitchSequencerSlider(wxCommandEvent& event);
    // Spring tremolo: the preset shapes switch and the shape choice.
    void OnSpringUseShapes(wxCommandEvent& event);
    void OnSpringShape(wxCommandEvent& event);

    // ---- Extended parameter pages ----
    // A spring page control changed: the row at the control's position sends
    // the value the event carries.
    void OnSpringExParam(wxSpinDoubleEvent& event);
    // Reverse page controls: fraction rows, mixing angles (cos and sin to
    // consecutive indices) and tap lengths.
    void OnReverseExParam(wxSpinDoubleEvent& event);
    void OnReverseExMixAngle(wxSpinDoubleEvent& event);
    void OnReverseExTapLength(wxSpinDoubleEvent& event);
    // Hall page controls: fractions, phase angles (cos and sin two indices
    // apart) and LFO source choices.
    void OnHallExParam(wxSpinDoubleEvent& event);
    void OnHallExPhase(wxSpinDoubleEvent& event);
    void OnHallExChoice(wxCommandEvent& event);
    // The hall's "Delay Lengths" choice: the four delay lengths become their
    // base lengths times the chosen factor.
    void OnHallDelayLengths(wxCommandEvent& event);
    // Sends every row of a page from its control's current value, by the
    // row's kind (the same words the page's handlers send).
    void SendExParamPage(const std::vector<orvel::engineering::ExParamInfo>& infos,
                         const std::vector<wxWindow*>& controls);

    // ---- Controls (kept by the layout; owned by their parent windows) ----
    wxtyChoice* m_program_type = nullptr;
    wxtyTextCtrl* logText = nullptr;
    wxtyTextCtrl* valueText = nullptr;
    wxCheckBox* forceOnAlgChangeCheck = nullptr;
    wxtyButton* saveButton = nullptr;
    wxtyButton* loadButton = nullptr;
    wxtyChoice* routingChoice = nullptr;
    wxtyChoice* param70Choice = nullptr;
    wxtyScrolledWindow* scrolledWindow = nullptr;

    wxStaticBox* m_common_box = nullptr;
    // "Common Controls"
    wxtyChoice* m_sub_type = nullptr;
    wxtyColorKnob* m_time = nullptr;
    wxtyChoice* m_dlpt_time_warp = nullptr;
    wxtySpinCtrlDouble* m_time_scale = nullptr;
    wxtyColorKnob* m_mix = nullptr;
    wxtyColorKnob* m_analog_dry = nullptr;
    wxCheckBox* m_kill_dry = nullptr;
    wxtyColorKnob* m_pre_delay = nullptr;
    wxtySpinCtrlDouble* m_pre_pd_mix = nullptr;
    wxtySpinCtrlDouble* m_post_pd_mix = nullptr;
    wxtyColorKnob* m_hf_damping = nullptr;
    wxtySpinCtrlDouble* m_hf_damp_coeff = nullptr;
    wxtyColorKnob* m_lf_damping = nullptr;
    wxtyChoice* m_lf_damp_cutoff = nullptr;
    wxtyColorKnob* m_diffusion = nullptr;
    wxtyColorKnob* m_output = nullptr;
    wxtySpinCtrlDouble* m_dlpt_ap_input = nullptr;
    wxCheckBox* m_dif_in_scale = nullptr;
    wxtySpinCtrlDouble* m_dlpt_ap_pd = nullptr;
    wxCheckBox* m_dif_pd_scale = nullptr;
    wxtySpinCtrlDouble* m_dlpt_ap_loop = nullptr;
    wxtyColorKnob* m_reverb_mod = nullptr;
    wxtyColorKnob* m_pd_mod = nullptr;
    wxtyColorKnob* m_mod_rate = nullptr;
    wxtyColorKnob* m_mod_rate_scale = nullptr;
    wxtyChoice* m_phase_mode = nullptr;
    wxtyColorKnob* m_send = nullptr;
    wxtyColorKnob* m_early_level = nullptr;
    wxtyColorKnob* m_reverb_level = nullptr;
    wxtyColorKnob* m_pd_feedback = nullptr;
    wxtyColorKnob* m_pd_lowpass = nullptr;
    wxtyColorKnob* m_pd_highpass = nullptr;
    wxtyColorKnob* m_reverb_feedback = nullptr;
    // The second "Test Control" knob: no window name, so it keeps the
    // maximum 255 and stays out of configuration files.
    wxtyColorKnob* m_test_control2 = nullptr;
    wxtyColorKnob* m_bass_shelf_level = nullptr;
    wxtyColorKnob* m_bass_shelf_freq = nullptr;
    wxtyColorKnob* m_treble_shelf_level = nullptr;
    wxtyColorKnob* m_treble_shelf_freq = nullptr;
    wxtyColorKnob* m_wet_highpass = nullptr;
    wxtyColorKnob* m_wet_lp1 = nullptr;
    wxtyColorKnob* m_wet_lp2 = nullptr;
    wxtyChoice* m_biquad_type = nullptr;
    wxtySpinCtrlDouble* m_biquad_freq = nullptr;
    wxtySpinCtrlDouble* m_biquad_q = nullptr;
    wxtySpinCtrlDouble* m_biquad_boost = nullptr;
    wxtyColorKnob* m_left_input = nullptr;
    wxtyColorKnob* m_right_input = nullptr;
    wxtyColorKnob* m_stereo_blend = nullptr;
    wxtyColorKnob* m_left_direct = nullptr;
    wxCheckBox* m_use_left = nullptr;
    wxCheckBox* m_mono_stereo = nullptr;
    wxtyChoice* m_input_selection = nullptr;

    // Controls of the groups the filter sections and the envelope read; each
    // is kept by its group's layout.
    wxtyChoice* m_env_mode = nullptr;
    wxtyColorKnob* m_env_attack = nullptr;
    wxtyChoice* m_formant_a_type = nullptr;
    wxtySpinCtrlDouble* m_formant_a_freq = nullptr;
    wxtySpinCtrlDouble* m_formant_a_q = nullptr;
    wxtySpinCtrlDouble* m_formant_a_boost = nullptr;
    wxtyChoice* m_formant_b_type = nullptr;
    wxtySpinCtrlDouble* m_formant_b_freq = nullptr;
    wxtySpinCtrlDouble* m_formant_b_q = nullptr;
    wxtySpinCtrlDouble* m_formant_b_boost = nullptr;
    wxtyChoice* m_formant_c_type = nullptr;
    wxtySpinCtrlDouble* m_formant_c_freq = nullptr;
    wxtySpinCtrlDouble* m_formant_c_q = nullptr;
    wxtySpinCtrlDouble* m_formant_c_boost = nullptr;

    wxStaticBox* m_lofi_duck_swell_box = nullptr;
    wxStaticBox* m_lofi_destructive_box = nullptr;
    wxStaticBox* m_lofi_formant_box = nullptr;
    wxStaticBox* m_tremolo_box = nullptr;
    wxStaticBox* m_pitch_detune_box = nullptr;
    wxStaticBox* m_pitch_sequencer_box = nullptr;
    wxStaticBox* m_pitch_double_box = nullptr;
    wxStaticBox* m_spring_box = nullptr;
    wxStaticBox* m_reverse_box = nullptr;
    wxStaticBox* m_hall_box = nullptr;
    wxStaticBox* m_laser_box = nullptr;
    wxStaticBox* m_plate_box = nullptr;
    wxStaticBox* m_comb_box = nullptr;

    // ---- Lo-Fi groups (members besides those above) ----
    wxtyColorKnob* m_pd_tap1 = nullptr;
    wxtyColorKnob* m_pd_tap2 = nullptr;
    wxtyColorKnob* m_pd_tap2_depth = nullptr;
    wxtyColorKnob* m_pd_crossfade = nullptr;
    wxtySpinCtrlDouble* m_env_gate = nullptr;
    wxtyColorKnob* m_env_gain = nullptr;
    wxtyColorKnob* m_swell_wet = nullptr;
    wxtyColorKnob* m_swell_send = nullptr;
    wxtyColorKnob* m_swell_mod = nullptr;
    wxtyColorKnob* m_swell_speed = nullptr;
    wxtyColorKnob* m_swell_dry = nullptr;
    wxtyChoice* m_quantizer = nullptr;
    wxtySpinCtrlDouble* m_drive_comp = nullptr;
    wxtyColorKnob* m_srr = nullptr;
    wxtyColorKnob* m_drive = nullptr;
    wxtyColorKnob* m_symmetry = nullptr;
    wxtyColorKnob* m_clean_mix = nullptr;
    wxtyColorKnob* m_lofi_high_cut = nullptr;
    wxtyColorKnob* m_lofi_low_cut = nullptr;
    wxtyColorKnob* m_lofi_mod_noise = nullptr;
    wxtyColorKnob* m_lofi_mod_noise_filter = nullptr;
    wxCheckBox* m_lofi_mod_sine = nullptr;
    wxtyColorKnob* m_formant_a_level = nullptr;
    wxtyColorKnob* m_formant_b_level = nullptr;
    wxtyColorKnob* m_formant_c_level = nullptr;
    wxtyColorKnob* m_formant_clean = nullptr;
    // ---- Lo-Fi groups: end ----

    // ---- Tremolo group ----
    wxtyColorKnob* m_trem_swell_depth = nullptr;
    wxtyColorKnob* m_trem_swell_rate = nullptr;
    wxtyColorKnob* m_trem_rate = nullptr;
    wxtyColorKnob* m_trem_rate_scale = nullptr;
    wxCheckBox* m_trem_lfo_sync = nullptr;
    wxtyColorKnob* m_trem_lr_offset = nullptr;
    wxtyColorKnob* m_trem_attack = nullptr;
    wxtyColorKnob* m_trem_release = nullptr;
    wxtyColorKnob* m_trem_duty_cycle = nullptr;
    wxtyColorKnob* m_trem_depth = nullptr;
    wxCheckBox* m_trem_use_shapes = nullptr;
    wxtyChoice* m_trem_shapes = nullptr;
    wxCheckBox* m_trem_sw_dry = nullptr;
    wxCheckBox* m_trem_sw_send = nullptr;
    wxCheckBox* m_trem_sw_wet = nullptr;
    wxCheckBox* m_trem_sw_mix = nullptr;
    wxCheckBox* m_trem_sw_loop = nullptr;
    // ---- Tremolo group: end ----

    // ---- Pitch groups ----
    wxtySpinCtrlDouble* m_ps_detune = nullptr;
    wxtySpinCtrlDouble* m_pitch_region = nullptr;
    wxtyColorKnob* m_ps_pd = nullptr;
    wxtyColorKnob* m_ps_normal_pd = nullptr;
    wxtyColorKnob* m_ps_pd_cf = nullptr;
    wxtyColorKnob* m_ps_feedback = nullptr;
    wxtyColorKnob* m_ps_mod = nullptr;
    wxtyColorKnob* m_pitch_low_pass = nullptr;
    wxtySpinCtrlDouble* m_pd_phase = nullptr;
    wxtySpinCtrlDouble* m_ps_phase = nullptr;
    wxCheckBox* m_pitch_seq_enable = nullptr;
    wxtyChoice* m_pitch_seq_steps = nullptr;
    wxtySpinCtrlDouble* m_pitch_portamento = nullptr;
    wxtyColorKnob* m_pitch_seq_rate = nullptr;
    // The sixteen sequencer steps (window names m_pitch_seq_0 to
    // m_pitch_seq_15) and the caption under each (t_seq_0_label to
    // t_seq_15_label).
    std::array<wxtySlider*, 16> m_pitch_seq{};
    std::array<wxtyStaticText*, 16> t_seq_label{};
    wxtySpinCtrlDouble* m_pitch_double_detune_1 = nullptr;
    wxtySpinCtrlDouble* m_pitch_double_detune_2 = nullptr;
    wxtySpinCtrlDouble* m_pitch_double_pd_phase = nullptr;
    wxtySpinCtrlDouble* m_pitch_double_ps_phase = nullptr;
    wxtySpinCtrlDouble* m_pitch_double_portamento = nullptr;
    wxtySpinCtrlDouble* m_pitch_double_region = nullptr;
    wxtyColorKnob* m_pitch_double_ps1_pd = nullptr;
    wxtyColorKnob* m_pitch_double_ps_crossfade = nullptr;
    wxtyColorKnob* m_pitch_double_ps2_pd = nullptr;
    wxtyColorKnob* m_pitch_double_pd = nullptr;
    wxtyColorKnob* m_pitch_double_ps1_feedback = nullptr;
    wxtyColorKnob* m_pitch_double_ps2_feedback = nullptr;
    wxtyColorKnob* m_pitch_double_master_feedback = nullptr;
    wxtyColorKnob* m_pitch_double_ps_mod = nullptr;
    wxtyColorKnob* m_pitch_double_ps1_level = nullptr;
    wxtyColorKnob* m_pitch_double_ps1_lp = nullptr;
    wxtyColorKnob* m_pitch_double_ps2_level = nullptr;
    wxtyColorKnob* m_pitch_double_ps2_lp = nullptr;
    // ---- Pitch groups: end ----

    // ---- Spring group ("Yelvin Controls") ----
    wxtyColorKnob* m_spring_time = nullptr;
    wxtyChoice* m_spring_time_warp = nullptr;
    wxtySpinCtrlDouble* m_spring_time_scale = nullptr;
    wxtySpinCtrlDouble* m_spring_delay_sr = nullptr;
    wxtySpinCtrlDouble* m_spring_delay_sl = nullptr;
    wxtySpinCtrlDouble* m_spring_delay_lr = nullptr;
    wxtySpinCtrlDouble* m_spring_delay_ll = nullptr;
    wxtyColorKnob* m_spring_mix = nullptr;
    wxCheckBox* m_spring_kill_dry = nullptr;
    wxtyColorKnob* m_spring_analog_dry = nullptr;
    wxtyColorKnob* m_spring_diffusion = nullptr;
    wxtyColorKnob* m_spring_output = nullptr;
    wxCheckBox* m_spring_dispersion = nullptr;
    wxtyChoice* m_spring_dispersion_option = nullptr;
    wxtySpinCtrlDouble* m_spring_crosstalk = nullptr;
    wxtyColorKnob* m_spring_master_pd = nullptr;
    wxtyColorKnob* m_spring_pd_feedback = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_center = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_right = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_left = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_mod_center = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_mod_right = nullptr;
    wxtySpinCtrlDouble* m_spring_pd_mod_left = nullptr;
    wxtyColorKnob* m_spring_pd_mod_master = nullptr;
    wxtyColorKnob* m_spring_pd_center_lowpass = nullptr;
    wxtyColorKnob* m_spring_pd_center_highpass = nullptr;
    wxtyColorKnob* m_spring_pd_right_lowpass = nullptr;
    wxtyColorKnob* m_spring_pd_right_highpass = nullptr;
    wxtyColorKnob* m_spring_pd_left_lowpass = nullptr;
    wxtyColorKnob* m_spring_pd_left_highpass = nullptr;
    wxtyColorKnob* m_spring_ap_master_mod = nullptr;
    wxtySpinCtrlDouble* m_spring_ap1_mod = nullptr;
    wxtySpinCtrlDouble* m_spring_ap2_mod = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_center_rate = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_right_rate = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_left_rate = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_center_scale = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_right_scale = nullptr;
    wxtySpinCtrlDouble* m_spring_lfo_left_scale = nullptr;
    wxtyChoice* m_spring_center_lock = nullptr;
    wxtyChoice* m_spring_lfo_right_lock = nullptr;
    wxtyColorKnob* m_spring_pd_send = nullptr;
    wxtyColorKnob* m_spring_reverb_send = nullptr;
    wxtyColorKnob* m_spring_early_level = nullptr;
    wxtyColorKnob* m_spring_reverb_level = nullptr;
    wxtyColorKnob* m_spring_loop_bass_level = nullptr;
    wxtyColorKnob* m_spring_loop_bass_freq = nullptr;
    wxtyColorKnob* m_spring_loop_treble_level = nullptr;
    wxtyColorKnob* m_spring_loop_treble_freq = nullptr;
    // The ends of the "Loop Treble Freq" scale. No "m_" in their window names,
    // so configuration files leave them out.
    wxtySpinCtrlDouble* spring_freq_min = nullptr;
    wxtySpinCtrlDouble* spring_freq_max = nullptr;
    wxtyColorKnob* m_spring_wet_bass_level = nullptr;
    wxtyColorKnob* m_spring_wet_bass_freq = nullptr;
    wxtyColorKnob* m_spring_wet_treble_level = nullptr;
    wxtyColorKnob* m_spring_wet_treble_freq = nullptr;
    wxtyColorKnob* m_spring_wet_hp = nullptr;
    wxtyColorKnob* m_spring_wet_lp = nullptr;
    wxtyChoice* m_spring_wet_biquad_type = nullptr;
    wxtySpinCtrlDouble* m_spring_wet_biquad_freq = nullptr;
    wxtySpinCtrlDouble* m_spring_wet_biquad_q = nullptr;
    wxtySpinCtrlDouble* m_spring_wet_biquad_boost = nullptr;
    wxtyColorKnob* m_spring_trem_rate = nullptr;
    wxtyColorKnob* m_spring_trem_scale = nullptr;
    wxtyColorKnob* m_spring_trem_lr_offset = nullptr;
    wxtyColorKnob* m_spring_trem_attack = nullptr;
    wxtyColorKnob* m_spring_trem_release = nullptr;
    wxtyColorKnob* m_spring_trem_duty_cycle = nullptr;
    wxCheckBox* m_spring_use_shapes = nullptr;
    wxtyChoice* m_spring_shapes = nullptr;
    wxtyColorKnob* m_spring_trem_depth = nullptr;
    wxCheckBox* m_spring_trem_sw_dry = nullptr;
    wxCheckBox* m_spring_trem_sw_wet = nullptr;
    wxCheckBox* m_spring_trem_sw_mix = nullptr;
    wxtyColorKnob* m_spring_drive = nullptr;
    wxtySpinCtrlDouble* m_spring_sym = nullptr;
    wxtyColorKnob* m_spring_dist_high_cut = nullptr;
    wxtyColorKnob* m_spring_dist_mix = nullptr;
    wxtyColorKnob* m_spring_dist_dry = nullptr;
    wxtyColorKnob* m_spring_left_input = nullptr;
    wxtyColorKnob* m_spring_right_input = nullptr;
    wxtyColorKnob* m_spring_stereo_blend = nullptr;
    wxtyColorKnob* m_spring_left_direct = nullptr;
    wxCheckBox* m_spring_use_left = nullptr;
    wxCheckBox* m_spring_mono_stereo = nullptr;
    wxtyChoice* m_spring_input_selection = nullptr;
    // "The Rest of the Spring Controls": the spring page's box and sizer.
    wxStaticBox* m_spring_rest_box = nullptr;
    wxStaticBoxSizer* m_spring_rest_sizer = nullptr;
    // ---- Spring group: end ----

    // ---- Reverse group ----
    wxtyColorKnob* m_reverse_time = nullptr;
    wxtyChoice* m_reverse_time_warp = nullptr;
    wxtySpinCtrlDouble* m_reverse_time_scale = nullptr;
    wxtySpinCtrlDouble* m_reverse_delay_left = nullptr;
    wxtySpinCtrlDouble* m_reverse_delay_right = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_left = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_right = nullptr;
    wxtyColorKnob* m_reverse_pd_master = nullptr;
    wxtyColorKnob* m_reverse_mix = nullptr;
    wxCheckBox* m_reverse_kill_dry = nullptr;
    wxtyColorKnob* m_reverse_analog_dry = nullptr;
    wxtyColorKnob* m_reverse_diffusion = nullptr;
    wxtyColorKnob* m_reverse_output = nullptr;
    wxtyColorKnob* m_reverse_send = nullptr;
    wxtyColorKnob* m_reverse_reverb_level = nullptr;
    wxtyColorKnob* m_reverse_early_level = nullptr;
    wxtyColorKnob* m_reverse_loop_bass_level = nullptr;
    wxtyColorKnob* m_reverse_loop_bass_freq = nullptr;
    wxtyColorKnob* m_reverse_loop_treble_level = nullptr;
    wxtyColorKnob* m_reverse_loop_treble_freq = nullptr;
    wxtyColorKnob* m_reverse_loop_lp = nullptr;
    wxtyColorKnob* m_reverse_pd_hp = nullptr;
    wxtyColorKnob* m_reverse_pd_lp = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_left_left = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_left_right = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_right_left = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_right_right = nullptr;
    wxtyColorKnob* m_reverse_pd_feedback = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_mix = nullptr;
    wxtyColorKnob* m_reverse_pd_io_mix = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap1 = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap2 = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap3 = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap4 = nullptr;
    wxtySpinCtrlDouble* m_reverse_diffusion_scale = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_diffusion_scale = nullptr;
    wxtySpinCtrlDouble* m_reverse_diffusion_tap_spacing = nullptr;
    wxtyColorKnob* m_reverse_pd_mod_depth = nullptr;
    wxtyColorKnob* m_reverse_pd_mod_rate = nullptr;
    wxtyColorKnob* m_reverse_pd_mod_scale = nullptr;
    wxtySpinCtrlDouble* m_reverse_pd_mod_offset = nullptr;
    wxtyColorKnob* m_reverse_ap_mod_depth = nullptr;
    wxtyColorKnob* m_reverse_ap_mod_rate = nullptr;
    wxtyColorKnob* m_reverse_ap_mod_scale = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap_lr_offset = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap_lfo2 = nullptr;
    wxtySpinCtrlDouble* m_reverse_ap_lfo3 = nullptr;
    wxtyColorKnob* m_reverse_wet_bass_level = nullptr;
    wxtyColorKnob* m_reverse_wet_bass_freq = nullptr;
    wxtyColorKnob* m_reverse_wet_treble_level = nullptr;
    wxtyColorKnob* m_reverse_wet_treble_freq = nullptr;
    wxtyColorKnob* m_reverse_wet_hp = nullptr;
    wxtyColorKnob* m_reverse_wet_lp = nullptr;
    wxtyColorKnob* m_reverse_reverb_out_mix = nullptr;
    wxtyColorKnob* m_reverse_left_input = nullptr;
    wxtyColorKnob* m_reverse_right_input = nullptr;
    wxtyColorKnob* m_reverse_left_direct = nullptr;
    wxCheckBox* m_reverse_use_left = nullptr;
    wxtyChoice* m_reverse_input_selection = nullptr;
    // "The Rest of the Reverse Controls": the reverse page's box and sizer.
    wxStaticBox* m_reverse_rest_box = nullptr;
    wxStaticBoxSizer* m_reverse_rest_sizer = nullptr;
    // ---- Reverse group: end ----

    // ---- Hall group ("Hall L Controls") ----
    wxtyColorKnob* m_hall_time = nullptr;
    wxtyChoice* m_hall_time_warp = nullptr;
    wxtySpinCtrlDouble* m_hall_time_scale = nullptr;
    // The delay-length multipliers; no window name, so configuration files
    // leave it out.
    wxtyChoice* m_hall_delay_lengths = nullptr;
    wxtySpinCtrlDouble* m_hall_delay_left1 = nullptr;
    wxtySpinCtrlDouble* m_hall_delay_right1 = nullptr;
    wxtySpinCtrlDouble* m_hall_delay_left2 = nullptr;
    wxtySpinCtrlDouble* m_hall_delay_right2 = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_left = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_right = nullptr;
    wxtyColorKnob* m_hall_pd_master = nullptr;
    wxtyColorKnob* m_hall_mix = nullptr;
    wxCheckBox* m_hall_kill_dry = nullptr;
    wxtyColorKnob* m_hall_analog_dry = nullptr;
    wxtyColorKnob* m_hall_diffusion = nullptr;
    wxtySpinCtrlDouble* m_hall_main_ap = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_ap = nullptr;
    wxtySpinCtrlDouble* m_hall_dif_time_scale = nullptr;
    wxtySpinCtrlDouble* m_hall_dif_pd_scale = nullptr;
    wxtyColorKnob* m_hall_output = nullptr;
    // No window name: it keeps the maximum 255 and stays out of configuration
    // files.
    wxtyColorKnob* m_hall_test_knob = nullptr;
    wxtyColorKnob* m_hall_pd_mod_depth = nullptr;
    wxtyColorKnob* m_hall_pd_ap_depth = nullptr;
    wxtyColorKnob* m_hall_delay_depth_scale = nullptr;
    wxtyColorKnob* m_hall_delay1_depth = nullptr;
    wxtyColorKnob* m_hall_delay2_depth = nullptr;
    wxtyColorKnob* m_hall_ap_depth_scale = nullptr;
    wxtyColorKnob* m_hall_ap1_depth = nullptr;
    wxtyColorKnob* m_hall_ap2_depth = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_left_left = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_left_right = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_right_left = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_right_right = nullptr;
    wxtyColorKnob* m_hall_pd_feedback = nullptr;
    wxtySpinCtrlDouble* m_hall_pd_mix = nullptr;
    wxtyColorKnob* m_hall_pd_hp = nullptr;
    wxtyColorKnob* m_hall_pd_lp = nullptr;
    wxtyColorKnob* m_hall_lfo_rate_left = nullptr;
    wxtyColorKnob* m_hall_lfo_rate_right = nullptr;
    wxCheckBox* m_hall_lfo_lock_right = nullptr;
    wxtyColorKnob* m_hall_send = nullptr;
    wxtyColorKnob* m_hall_reverb_level = nullptr;
    wxtyColorKnob* m_hall_early_level = nullptr;
    wxtyColorKnob* m_hall_loop_bass_level = nullptr;
    wxtyColorKnob* m_hall_loop_bass_freq = nullptr;
    wxtyColorKnob* m_hall_loop_treble_level = nullptr;
    wxtyColorKnob* m_hall_loop_treble_freq = nullptr;
    wxtyColorKnob* m_hall_loop_lp = nullptr;
    wxtyColorKnob* m_hall_wet_bass_level = nullptr;
    wxtyColorKnob* m_hall_wet_bass_freq = nullptr;
    wxtyColorKnob* m_hall_wet_treble_level = nullptr;
    wxtyColorKnob* m_hall_wet_treble_freq = nullptr;
    wxtyColorKnob* m_hall_wet_hp = nullptr;
    wxtyColorKnob* m_hall_wet_lp = nullptr;
    wxtyChoice* m_hall_wet_biquad_type = nullptr;
    wxtySpinCtrlDouble* m_hall_wet_biquad_freq = nullptr;
    wxtySpinCtrlDouble* m_hall_wet_biquad_q = nullptr;
    wxtySpinCtrlDouble* m_hall_wet_biquad_boost = nullptr;
    wxtyColorKnob* m_hall_trem_depth = nullptr;
    wxtyColorKnob* m_hall_trem_rate = nullptr;
    wxtyColorKnob* m_hall_trem_scale = nullptr;
    wxtyColorKnob* m_hall_trem_lr_offset = nullptr;
    wxtyColorKnob* m_hall_trem_attack = nullptr;
    wxtyColorKnob* m_hall_trem_release = nullptr;
    wxtyColorKnob* m_hall_trem_duty_cycle = nullptr;
    wxCheckBox* m_hall_trem_sw_dry = nullptr;
    wxCheckBox* m_hall_trem_sw_send = nullptr;
    wxCheckBox* m_hall_trem_sw_wet = nullptr;
    wxCheckBox* m_hall_trem_sw_mix = nullptr;
    wxtyColorKnob* m_hall_phaser_depth = nullptr;
    wxtyColorKnob* m_hall_phaser_rate = nullptr;
    wxtyColorKnob* m_hall_phaser_scale = nullptr;
    wxtyColorKnob* m_hall_phaser_lr_offset = nullptr;
    wxtyColorKnob* m_hall_phaser_feedback = nullptr;
    wxtyColorKnob* m_hall_phaser_hp = nullptr;
    wxtyColorKnob* m_hall_phaser_mix = nullptr;
    wxtyColorKnob* m_hall_reverb_out_mix = nullptr;
    wxtyColorKnob* m_hall_left_input = nullptr;
    wxtyColorKnob* m_hall_right_input = nullptr;
    wxtyColorKnob* m_hall_left_direct = nullptr;
    wxCheckBox* m_hall_use_left = nullptr;
    wxtyChoice* m_hall_input_selection = nullptr;
    // "The Rest of the Hall Controls": the hall page's box and sizer.
    wxStaticBox* m_hall_rest_box = nullptr;
    wxStaticBoxSizer* m_hall_rest_sizer = nullptr;
    // ---- Hall group: end ----

    // ---- Laser group ("Laser Verb Controls") ----
    wxtyColorKnob* m_laser_time = nullptr;
    wxtyChoice* m_laser_time_warp = nullptr;
    wxtySpinCtrlDouble* m_laser_time_scale = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_left = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_right = nullptr;
    wxtyColorKnob* m_laser_pd_master = nullptr;
    wxtyColorKnob* m_laser_mix = nullptr;
    wxCheckBox* m_laser_kill_dry = nullptr;
    wxtyColorKnob* m_laser_analog_dry = nullptr;
    wxtyColorKnob* m_laser_diffusion = nullptr;
    wxtyColorKnob* m_laser_output = nullptr;
    wxtyColorKnob* m_laser_send = nullptr;
    wxtyColorKnob* m_laser_reverb_level = nullptr;
    wxtyColorKnob* m_laser_early_level = nullptr;
    wxtyColorKnob* m_laser_loop_bass_level = nullptr;
    wxtyColorKnob* m_laser_loop_bass_freq = nullptr;
    wxtyColorKnob* m_laser_loop_treble_level = nullptr;
    wxtyColorKnob* m_laser_loop_treble_freq = nullptr;
    wxtyColorKnob* m_laser_loop_lp = nullptr;
    wxtyColorKnob* m_laser_pd_hp = nullptr;
    wxtyColorKnob* m_laser_pd_lp = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_left_left = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_left_right = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_right_left = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_right_right = nullptr;
    wxtyColorKnob* m_laser_pd_feedback = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_mix = nullptr;
    wxtyColorKnob* m_laser_pd_io_mix = nullptr;
    wxtySpinCtrlDouble* m_laser_chain_ap = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_ap = nullptr;
    wxtySpinCtrlDouble* m_laser_ap_fb_plex = nullptr;
    wxCheckBox* m_laser_offset_cascade = nullptr;
    wxCheckBox* m_laser_mono_chain = nullptr;
    wxtyColorKnob* m_laser_base_master = nullptr;
    wxtyColorKnob* m_laser_offset_master = nullptr;
    wxtySpinCtrlDouble* m_laser_base_right = nullptr;
    wxtySpinCtrlDouble* m_laser_base_left = nullptr;
    wxtySpinCtrlDouble* m_laser_offset_right = nullptr;
    wxtySpinCtrlDouble* m_laser_offset_left = nullptr;
    wxCheckBox* m_laser_double_lengths = nullptr;
    wxtyColorKnob* m_laser_pd_depth = nullptr;
    wxtyColorKnob* m_laser_pd_rate = nullptr;
    wxtyColorKnob* m_laser_pd_scale = nullptr;
    wxtySpinCtrlDouble* m_laser_pd_offset = nullptr;
    wxtyColorKnob* m_laser_ap_depth = nullptr;
    wxtyColorKnob* m_laser_ap_rate = nullptr;
    wxtyColorKnob* m_laser_ap_scale = nullptr;
    wxtySpinCtrlDouble* m_laser_ap_offset = nullptr;
    wxtyColorKnob* m_laser_delay_depth = nullptr;
    wxtyColorKnob* m_laser_delay_rate = nullptr;
    wxtyColorKnob* m_laser_delay_scale = nullptr;
    wxtySpinCtrlDouble* m_laser_delay_offset = nullptr;
    wxtyColorKnob* m_laser_wet_bass_level = nullptr;
    wxtyColorKnob* m_laser_wet_bass_freq = nullptr;
    wxtyColorKnob* m_laser_wet_treble_level = nullptr;
    wxtyColorKnob* m_laser_wet_treble_freq = nullptr;
    wxtyColorKnob* m_laser_wet_hp = nullptr;
    wxtyColorKnob* m_laser_wet_lp = nullptr;
    wxtyColorKnob* m_laser_hfe_pre_hp = nullptr;
    wxtyColorKnob* m_laser_hfe_pre_lp = nullptr;
    wxtyColorKnob* m_laser_hfe_distortion = nullptr;
    wxtySpinCtrlDouble* m_laser_hfe_drive = nullptr;
    wxtyColorKnob* m_laser_hfe_odd = nullptr;
    wxtySpinCtrlDouble* m_laser_hfe_odd_drive = nullptr;
    wxtyColorKnob* m_laser_hfe_even = nullptr;
    wxtySpinCtrlDouble* m_laser_hfe_even_drive = nullptr;
    wxtyColorKnob* m_laser_hfe_post_hp = nullptr;
    wxtyColorKnob* m_laser_hfe_post_lp = nullptr;
    wxtyColorKnob* m_laser_left_input = nullptr;
    wxtyColorKnob* m_laser_right_input = nullptr;
    wxtyColorKnob* m_laser_left_direct = nullptr;
    wxCheckBox* m_laser_use_left = nullptr;
    wxtyChoice* m_laser_input_selection = nullptr;
    // ---- Laser group: end ----

    // ---- Plate group ("Plate Controls") ----
    wxtyColorKnob* m_plate_time = nullptr;
    wxtyChoice* m_plate_time_warp = nullptr;
    wxtySpinCtrlDouble* m_plate_time_scale = nullptr;
    wxtyColorKnob* m_plate_pd_master = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_left = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_right = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_cf = nullptr;
    wxtyColorKnob* m_plate_pd_fb = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_fb_mix = nullptr;
    wxtyColorKnob* m_plate_mix = nullptr;
    wxCheckBox* m_plate_kill_dry = nullptr;
    wxtyColorKnob* m_plate_analog_dry = nullptr;
    wxtyColorKnob* m_plate_diffusion = nullptr;
    wxtySpinCtrlDouble* m_plate_dif_ap_long = nullptr;
    wxtySpinCtrlDouble* m_plate_dif_ap_short = nullptr;
    wxtySpinCtrlDouble* m_plate_dif_ap_loop = nullptr;
    wxtySpinCtrlDouble* m_plate_dif_ap_pd = nullptr;
    wxtyColorKnob* m_plate_output = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_left_left = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_left_right = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_right_left = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_right_right = nullptr;
    wxtySpinCtrlDouble* m_plate_delay_scale = nullptr;
    wxtySpinCtrlDouble* m_plate_long_ap_scale = nullptr;
    wxtySpinCtrlDouble* m_plate_reverb_plexor = nullptr;
    wxtyColorKnob* m_plate_pd_mod_depth = nullptr;
    wxtyColorKnob* m_plate_pd_mod_rate = nullptr;
    wxtyColorKnob* m_plate_pd_mod_scale = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_mod_offset = nullptr;
    wxtyColorKnob* m_plate_ap_mod_depth = nullptr;
    wxtyColorKnob* m_plate_ap_mod_rate = nullptr;
    wxtyColorKnob* m_plate_ap_mod_scale = nullptr;
    wxtySpinCtrlDouble* m_plate_ap_mod_offset = nullptr;
    wxtyColorKnob* m_plate_send = nullptr;
    wxtyColorKnob* m_plate_loop_bass_level = nullptr;
    wxtyColorKnob* m_plate_loop_bass_freq = nullptr;
    wxtyColorKnob* m_plate_loop_treble_level = nullptr;
    wxtyColorKnob* m_plate_loop_treble_freq = nullptr;
    wxtyColorKnob* m_plate_loop_lp = nullptr;
    wxtyColorKnob* m_plate_pd_hp = nullptr;
    wxtyColorKnob* m_plate_pd_lp = nullptr;
    wxtyColorKnob* m_plate_wet_bass_level = nullptr;
    wxtyColorKnob* m_plate_wet_bass_freq = nullptr;
    wxtyColorKnob* m_plate_wet_treble_level = nullptr;
    wxtyColorKnob* m_plate_wet_treble_freq = nullptr;
    wxtyColorKnob* m_plate_wet_hp = nullptr;
    wxtyColorKnob* m_plate_wet_lp = nullptr;
    wxtyColorKnob* m_plate_metal_mix = nullptr;
    wxtyColorKnob* m_plate_reverb_level = nullptr;
    wxtyColorKnob* m_plate_early_level = nullptr;
    wxtyColorKnob* m_plate_early_lp = nullptr;
    wxtySpinCtrlDouble* m_plate_pd_out = nullptr;
    wxtySpinCtrlDouble* m_plate_ap2_out = nullptr;
    wxtySpinCtrlDouble* m_plate_ap4_out = nullptr;
    wxtyColorKnob* m_plate_left_input = nullptr;
    wxtyColorKnob* m_plate_right_input = nullptr;
    wxtyColorKnob* m_plate_left_direct = nullptr;
    wxCheckBox* m_plate_use_left = nullptr;
    wxtyChoice* m_plate_input_selection = nullptr;
    // ---- Plate group: end ----

    // ---- Comb group ("Comb Controls") ----
    wxtyColorKnob* m_comb_time = nullptr;
    wxtyChoice* m_comb_time_warp = nullptr;
    wxtySpinCtrlDouble* m_comb_time_scale = nullptr;
    wxtyColorKnob* m_comb_pd_master = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_left = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_right = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_cf = nullptr;
    wxtyColorKnob* m_comb_pd_fb = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_fb_mix = nullptr;
    wxtyColorKnob* m_comb_pd_fb_hp = nullptr;
    wxtyColorKnob* m_comb_pd_fb_lp = nullptr;
    wxtyColorKnob* m_comb_mix = nullptr;
    wxCheckBox* m_comb_kill_dry = nullptr;
    wxtyColorKnob* m_comb_analog_dry = nullptr;
    wxtyColorKnob* m_comb_diffusion = nullptr;
    wxtySpinCtrlDouble* m_comb_dif_long = nullptr;
    wxtySpinCtrlDouble* m_comb_dif_comb = nullptr;
    wxtySpinCtrlDouble* m_comb_dif_pd = nullptr;
    wxtyColorKnob* m_comb_output = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_left_left = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_left_right = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_right_left = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_right_right = nullptr;
    wxtyColorKnob* m_comb_pd_mod_depth = nullptr;
    wxtyColorKnob* m_comb_pd_mod_rate = nullptr;
    wxtyColorKnob* m_comb_pd_mod_scale = nullptr;
    wxtySpinCtrlDouble* m_comb_pd_mod_offset = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_scale = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_L1 = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_L2 = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_L3 = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_R1 = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_R2 = nullptr;
    wxtySpinCtrlDouble* m_comb_long_ap_R3 = nullptr;
    wxtyColorKnob* m_comb_comb_low_pass = nullptr;
    wxtyColorKnob* m_comb_comb_bass_freq = nullptr;
    wxtyColorKnob* m_comb_comb_bass_level = nullptr;
    wxtyColorKnob* m_comb_send = nullptr;
    wxtyColorKnob* m_comb_wet_bass_level = nullptr;
    wxtyColorKnob* m_comb_wet_bass_freq = nullptr;
    wxtyColorKnob* m_comb_wet_treble_level = nullptr;
    wxtyColorKnob* m_comb_wet_treble_freq = nullptr;
    wxtyColorKnob* m_comb_wet_hp = nullptr;
    wxtyColorKnob* m_comb_wet_lp = nullptr;
    wxtyColorKnob* m_comb_hfe_mix = nullptr;
    wxtyColorKnob* m_comb_scale = nullptr;
    wxtyColorKnob* m_comb_reverb_level = nullptr;
    wxtyColorKnob* m_comb_early_level = nullptr;
    wxtySpinCtrlDouble* m_comb_phaser_ap = nullptr;
    wxtyColorKnob* m_comb_phaser_depth = nullptr;
    wxtyColorKnob* m_comb_phaser_rate = nullptr;
    wxtyColorKnob* m_comb_phaser_scale = nullptr;
    wxtyColorKnob* m_comb_phaser_lr_offset = nullptr;
    wxtyColorKnob* m_comb_phaser_feedback = nullptr;
    wxtyColorKnob* m_comb_phaser_hp = nullptr;
    wxtyColorKnob* m_comb_phaser_mix = nullptr;
    wxtyColorKnob* m_comb_left_input = nullptr;
    wxtyColorKnob* m_comb_right_input = nullptr;
    wxtyColorKnob* m_comb_left_direct = nullptr;
    wxCheckBox* m_comb_use_left = nullptr;
    wxtyChoice* m_comb_input_selection = nullptr;
    // ---- Comb group: end ----

    wxtyButton* createConfigButton = nullptr;
    wxtySpinCtrl* effectNumberSpin = nullptr;
    wxtyChoice* m_footswitch_assign = nullptr;
    wxtyChoice* m_hold_assign = nullptr;
    wxtyChoice* m_control1_assign = nullptr;
    wxtyChoice* m_control2_assign = nullptr;
    wxCheckBox* m_run_timer = nullptr;
    wxtyTextCtrl* m_timer_text_1 = nullptr;
    wxtySlider* m_timer_slider_1 = nullptr;
    wxtyTextCtrl* m_timer_text_2 = nullptr;
    wxtySlider* m_timer_slider_2 = nullptr;
    wxtyTextCtrl* m_timer_text_3 = nullptr;
    wxtySlider* m_timer_slider_3 = nullptr;
    wxtyTextCtrl* configText = nullptr;

    // ---- The panel's own state ----
    // Not owned; none unless constructed with one.
    wxtyUsbDevice* device = nullptr;
    orvel::engineering::ConfigBuffer configBuffer;
    // The extended pages: each page's rows, and at the same positions the
    // controls made for them (owned by the page's box). Filled once, by
    // Create.
    std::vector<orvel::engineering::ExParamInfo> springExInfos;
    std::vector<wxWindow*> springExControls;
    std::vector<orvel::engineering::ExParamInfo> hallExInfos;
    std::vector<wxWindow*> hallExControls;
    std::vector<orvel::engineering::ExParamInfo> reverseExInfos;
    std::vector<wxWindow*> reverseExControls;
    wxString lastConfigPath;
    // The hall's four base delay lengths, taken once the hall page is built.
    std::array<double, 4> hallDelayBase{};
    bool deviceIs24X = false;

    // A device exchange: queued behind the ones before it, or at the end of
    // the batch open now. It holds the device and plain values only, never
    // the panel's windows.
    void RunOnDevice(std::function<void()> exchange);

private:
    // The exchanges of the batch open now (see RunBatched).
    std::optional<std::vector<std::function<void()>>> m_deviceBatch;
    // The sender thread of the panel's device work, made at its first use;
    // none when the system refused the thread.
    std::unique_ptr<orvel::EditorSendQueue> m_sender;
    bool m_senderRefused = false;
    // Makes the sender at its first use; false when the system refused it.
    bool HasSender();
    // The window FindWindow(name) finds (the panel, then its windows depth
    // first), from a table of the names made at the first call: a send all
    // or a load looks up hundreds of names in thousands of windows. A window
    // renamed or gone since is looked for again.
    wxWindow* FindNamed(const wxString& name);
    std::map<wxString, wxWeakRef<wxWindow>> m_namedWindows;

    void CreateControls();
    // Create's settings after the layout and bindings, per group.
    void ApplyCommonSettings();
    void ApplyFormantSettings();
    void BindCommonControls();
    void BindLofiControls();
    void BindTremoloControls();
    void BindPitchControls();
    void BindSpringControls();
    // The spring settings made before its page, then the page itself.
    void ApplySpringSettings();
    void BuildSpringPage();
    void BindReverseControls();
    // The reverse settings made before its page, the page, then the spins
    // that start at the number their tooltip shows.
    void ApplyReverseSettings();
    void BuildReversePage();
    void ApplyReverseToolTipDefaults();
    void BindHallControls();
    // The hall page, then the base delay lengths its delay-length choice
    // multiplies.
    void BuildHallPage();
    void BindLaserControls();
    void BindPlateControls();
    void BindCombControls();
    // Fills a page's box with one row per entry of its row list (see
    // ExParamPages.h).
    void BuildExParamPage(const orvel::engineering::ExPageSpec& page);
    // A page control changed: the row at the control's position sends the
    // value `v` when its kind is one of `accepted` (nothing otherwise, or
    // when no control of the page has the id).
    void SendExParamChange(const std::vector<orvel::engineering::ExParamInfo>& infos,
                           const std::vector<wxWindow*>& controls, int id, double v,
                           std::initializer_list<orvel::engineering::ExParamKind> accepted);
    void BindValueRows(std::span<const orvel::engineering::ValueRow> rows);
    void BindFamilyRows(std::span<const orvel::engineering::FamilyRow> rows);
    // Runs `send` on the change event of `control`: a knob's, a real-valued
    // spin's, a check box's or a choice's, by the control's class.
    void BindSend(wxWindow* control, std::function<void()> send);
    struct BiquadSection;
    void UpdateSection(const BiquadSection& section);
    // The selection of the algorithm choice (−1 for none).
    int algorithm() const;
    void SetUpDevice(wxtyUsbDevice* pedal);

    void OnSpinTextEnter(wxCommandEvent& event);
    void OnRoutingMode(wxCommandEvent& event);
    void OnParam70Choice(wxCommandEvent& event);
    void OnSkipChoice(wxCommandEvent& event);
    void OnIgnoreEvent(wxCommandEvent& event);

    // The pedal a routing or parameter-70 choice speaks to: an open 26X-family
    // reverb, else none.
    class TY262_USB* openReverb() const;

    wxDECLARE_DYNAMIC_CLASS(TY261_Test_Editor);
    wxDECLARE_EVENT_TABLE();
};

namespace orvel::engineering {
// Keeps the panel's class registration in the program: the toolkit makes it
// by class name, which no linker sees. Idempotent.
void registerTestEditor();
}  // namespace orvel::engineering
