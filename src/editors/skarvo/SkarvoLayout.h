#pragma once
// The Skarvo editor's controls (models 250 and 251) and the one pass that
// builds them: the header row on the editor itself, so it stays in place
// while the groups scroll, then every group on the scrolled window.
//
// The pass is a table of rows in creation order (the window ids follow it)
// that a small builder turns into windows and sizers. It creates, names,
// colours and arranges windows and nothing else: it fills no list, selects
// nothing, binds no event and enables or disables nothing, so the editor's
// constructor finds every control as the table leaves it.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <span>
#include <variant>

class wxWindow;
class wxtyBandSplitDisplay;
class wxtyButton;
class wxtyColorKnob;
class wxtyCompressorGraph;
class wxtyCustomChoice;
class wxtyCustomDualSlider;
class wxtyCustomPanel;
class wxtyCustomSpin;
class wxtyCustomToggle;
class wxtyLfoGraph;
class wxtyScrolledWindow;
class wxtyStaticText;

namespace orvel::skarvo {

// Every control the editor reaches again after the pass. A member's name is
// the control's window name where the pass gives it one. The window tree
// owns every window; the pointers are null until the pass has run.
struct SkarvoControls {
    // Header row (children of the editor).
    wxtyCustomToggle* m_link = nullptr;
    wxtyCustomToggle* m_channel1 = nullptr;
    wxtyCustomToggle* m_channel2 = nullptr;
    wxtyCustomChoice* m_routing_option = nullptr;
    wxtyCustomToggle* m_on_off = nullptr;
    wxtyScrolledWindow* m_scrolled_window = nullptr;

    // "Master Controls"
    wxtyColorKnob* m_drive = nullptr;
    wxtyColorKnob* m_level = nullptr;
    wxtyColorKnob* m_bass = nullptr;
    wxtyCustomSpin* m_bass_frequency = nullptr;
    wxtyColorKnob* m_mid = nullptr;
    wxtyCustomSpin* m_mid_frequency = nullptr;
    wxtyColorKnob* m_treble = nullptr;
    wxtyCustomSpin* m_treble_frequency = nullptr;
    wxtyColorKnob* m_mix = nullptr;

    // "Morphing"
    wxtyColorKnob* m_morph = nullptr;
    wxtyColorKnob* m_env_morph = nullptr;
    wxtyColorKnob* m_lfo_morph = nullptr;

    // "Compressor/Expander"
    wxtyCustomPanel* m_comp_panel = nullptr;
    wxtyCustomChoice* m_comp_mode = nullptr;
    wxtyCustomChoice* m_comp_location = nullptr;
    wxtyCustomChoice* m_comp_knee_width = nullptr;
    wxtyColorKnob* m_comp_input_gain = nullptr;
    wxtyColorKnob* m_comp_threshold = nullptr;
    wxtyColorKnob* m_comp_ratio = nullptr;
    wxtyColorKnob* m_comp_attack = nullptr;
    wxtyColorKnob* m_comp_release = nullptr;
    wxtyColorKnob* m_comp_output_gain = nullptr;
    wxtyColorKnob* m_comp_mix = nullptr;
    wxtyCompressorGraph* m_comp_graph = nullptr;

    // "Distortion Controls"
    wxtyCustomPanel* m_dist_panel = nullptr;
    wxtyCustomChoice* m_band_split = nullptr;
    wxtyStaticText* m_clean_option_label = nullptr;
    wxtyCustomChoice* m_clean_option = nullptr;
    wxtyCustomToggle* m_dist_morph_enable = nullptr;
    wxtyBandSplitDisplay* m_band_split_display = nullptr;
    wxtyCustomChoice* m_dist_type_low = nullptr;
    wxtyCustomChoice* m_dist_type_high = nullptr;
    wxtyCustomChoice* m_dist_shape_low = nullptr;
    wxtyCustomChoice* m_dist_shape_high = nullptr;
    wxtyCustomSpin* m_dist_drive_low = nullptr;
    wxtyCustomSpin* m_dist_drive_high = nullptr;
    wxtyCustomSpin* m_dist_level_low = nullptr;
    wxtyCustomSpin* m_dist_level_high = nullptr;
    wxtyCustomChoice* m_dist_mid_adjust = nullptr;

    // "Multiband Drive Controls"
    wxtyCustomPanel* m_drive_panel = nullptr;
    wxtyCustomDualSlider* m_drive1 = nullptr;
    wxtyCustomDualSlider* m_drive2 = nullptr;
    wxtyCustomDualSlider* m_drive3 = nullptr;
    wxtyCustomDualSlider* m_drive4 = nullptr;
    wxtyCustomDualSlider* m_drive5 = nullptr;
    wxtyCustomDualSlider* m_drive6 = nullptr;
    wxtyCustomDualSlider* m_drive7 = nullptr;
    wxtyCustomDualSlider* m_drive8 = nullptr;
    wxtyCustomDualSlider* m_drive9 = nullptr;
    wxtyCustomDualSlider* m_drive10 = nullptr;

    // "Multiband Level Controls"
    wxtyCustomPanel* m_level_panel = nullptr;
    wxtyCustomDualSlider* m_level1 = nullptr;
    wxtyCustomDualSlider* m_level2 = nullptr;
    wxtyCustomDualSlider* m_level3 = nullptr;
    wxtyCustomDualSlider* m_level4 = nullptr;
    wxtyCustomDualSlider* m_level5 = nullptr;
    wxtyCustomDualSlider* m_level6 = nullptr;
    wxtyCustomDualSlider* m_level7 = nullptr;
    wxtyCustomDualSlider* m_level8 = nullptr;
    wxtyCustomDualSlider* m_level9 = nullptr;
    wxtyCustomDualSlider* m_level10 = nullptr;
    wxtyCustomToggle* m_level1_en = nullptr;
    wxtyCustomToggle* m_level2_en = nullptr;
    wxtyCustomToggle* m_level3_en = nullptr;
    wxtyCustomToggle* m_level4_en = nullptr;
    wxtyCustomToggle* m_level5_en = nullptr;
    wxtyCustomToggle* m_level6_en = nullptr;
    wxtyCustomToggle* m_level7_en = nullptr;
    wxtyCustomToggle* m_level8_en = nullptr;
    wxtyCustomToggle* m_level9_en = nullptr;
    wxtyCustomToggle* m_level10_en = nullptr;

    // "Multiband Tremolo"
    wxtyColorKnob* m_multi_tremolo_depth = nullptr;
    wxtyCustomChoice* m_multi_tremolo_option = nullptr;
    wxtyCustomChoice* m_multi_phase_pattern = nullptr;
    wxtyCustomSpin* m_multi_phase1 = nullptr;
    wxtyCustomSpin* m_multi_phase2 = nullptr;
    wxtyCustomSpin* m_multi_phase3 = nullptr;
    wxtyCustomSpin* m_multi_phase4 = nullptr;
    wxtyCustomSpin* m_multi_phase5 = nullptr;
    wxtyCustomSpin* m_multi_phase6 = nullptr;
    wxtyCustomSpin* m_multi_phase7 = nullptr;
    wxtyCustomSpin* m_multi_phase8 = nullptr;
    wxtyCustomSpin* m_multi_phase9 = nullptr;
    wxtyCustomSpin* m_multi_phase10 = nullptr;

    // "LFO"
    wxtyCustomPanel* m_lfo_panel = nullptr;
    wxtyCustomChoice* m_lfo_mode = nullptr;
    wxtyLfoGraph* m_lfo_graph = nullptr;
    wxtyColorKnob* m_lfo_attack = nullptr;
    wxtyColorKnob* m_lfo_release = nullptr;
    wxtyColorKnob* m_lfo_shape = nullptr;
    wxtyColorKnob* m_lfo_on_time = nullptr;
    wxtyColorKnob* m_lfo_rate = nullptr;
    wxtyColorKnob* m_lfo_env_rate = nullptr;
    wxtyCustomToggle* m_lfo_ring = nullptr;
    wxtyButton* m_tap_button = nullptr;
    wxtyCustomChoice* m_lfo_div = nullptr;
    wxtyCustomSpin* m_lfo_tempo = nullptr;
    wxtyCustomToggle* m_lfo_hz = nullptr;
    wxtyCustomToggle* m_lfo_bpm = nullptr;
    wxtyCustomToggle* m_lfo_clock = nullptr;
    wxtyCustomChoice* m_lfo_r_mult = nullptr;
    wxtyColorKnob* m_lfo_r_phase = nullptr;

    // "Equalizer" with its "Graphic" panel
    wxtyCustomPanel* m_eq_panel = nullptr;
    wxtyCustomPanel* m_eq_graphic_panel = nullptr;
    wxtyCustomDualSlider* m_eq1 = nullptr;
    wxtyCustomDualSlider* m_eq2 = nullptr;
    wxtyCustomDualSlider* m_eq3 = nullptr;
    wxtyCustomDualSlider* m_eq4 = nullptr;
    wxtyCustomDualSlider* m_eq5 = nullptr;
    wxtyCustomDualSlider* m_eq6 = nullptr;
    wxtyCustomDualSlider* m_eq7 = nullptr;
    wxtyCustomDualSlider* m_eq8 = nullptr;
    wxtyCustomToggle* m_eq_morph_enable = nullptr;
    wxtyCustomSpin* m_eq_hp_low = nullptr;
    wxtyCustomSpin* m_eq_hp_high = nullptr;
    wxtyCustomSpin* m_eq_lp_low = nullptr;
    wxtyCustomSpin* m_eq_lp_high = nullptr;

    // "Single Tremolo/Envelope" and "Noise Gate/Input Filter"
    wxtyColorKnob* m_sing_tremolo_pre = nullptr;
    wxtyColorKnob* m_sing_tremolo_post = nullptr;
    wxtyCustomChoice* m_env_vol = nullptr;
    wxtyColorKnob* m_gate = nullptr;
    wxtyCustomChoice* m_input_hp = nullptr;

    // "Envelope Generator" and "Balance"
    wxtyColorKnob* m_env_gain = nullptr;
    wxtyColorKnob* m_env_attack = nullptr;
    wxtyCustomChoice* m_env_input = nullptr;
    wxtyColorKnob* m_balance = nullptr;
    wxtyColorKnob* m_env_balance = nullptr;
    wxtyColorKnob* m_lfo_balance = nullptr;

    // "Knob Assignment": one row per knob of the pedal.
    wxtyCustomChoice* m_knob1_assign = nullptr;
    wxtyCustomToggle* m_knob1_link = nullptr;
    wxtyCustomChoice* m_knob2_assign = nullptr;
    wxtyCustomToggle* m_knob2_link = nullptr;
    wxtyStaticText* m_knob3_label = nullptr;  // "Sustain"; the third knob is "Mix" on model 251
    wxtyCustomChoice* m_knob3_assign = nullptr;
    wxtyCustomToggle* m_knob3_link = nullptr;
    wxtyCustomChoice* m_knob4_assign = nullptr;
    wxtyCustomToggle* m_knob4_link = nullptr;

    // "External Control": row k is source k, option k, minimum k, maximum k.
    wxtyCustomPanel* m_ext_panel = nullptr;
    wxtyCustomChoice* m_ext_source1 = nullptr;
    wxtyCustomChoice* m_ext_source2 = nullptr;
    wxtyCustomChoice* m_ext_source3 = nullptr;
    wxtyCustomChoice* m_ext_option1 = nullptr;
    wxtyCustomChoice* m_ext_option2 = nullptr;
    wxtyCustomChoice* m_ext_option3 = nullptr;
    wxtyCustomSpin* m_ext_min1 = nullptr;
    wxtyCustomSpin* m_ext_min2 = nullptr;
    wxtyCustomSpin* m_ext_min3 = nullptr;
    wxtyCustomSpin* m_ext_max1 = nullptr;
    wxtyCustomSpin* m_ext_max2 = nullptr;
    wxtyCustomSpin* m_ext_max3 = nullptr;
};

// ---- The table -------------------------------------------------------------

// What a row makes. The sizer kinds and the windows that hold others (the
// scrolled window, a group panel, a knob column marked kOpen) stay open: the
// rows after them go into them up to the matching `end`.
enum class Kind : std::uint8_t {
    row,         // a horizontal box sizer
    column,      // a vertical box sizer
    grid,        // a flexible grid sizer, `size` columns x rows, no gaps
    end,         // closes the innermost open sizer or window
    spacer,      // `size`
    scrolled,    // the scrolled window with its content sizer; `size` is its minimum size
    panel,       // a group panel with its own box sizer; `text` is its title
    knobColumn,  // a vertical box sizer with a knob and its caption `text` under it
    caption,     // `text`
    choice,
    toggle,  // labelled `text`
    spin,
    dualSlider,
    button,  // labelled `text`
    swatch,  // an empty status label filled with `colour`
    compressorGraph,
    bandSplitDisplay,
    lfoGraph,
};

// Row flags.
enum : unsigned {
    kCentred = 1U << 0,     // a caption's or a toggle's text centred (a knob column's caption)
    kSwitch = 1U << 1,      // a panel with the ON/OFF switch
    kReset = 1U << 2,       // a panel with the reset link
    kHorizontal = 1U << 3,  // a panel whose box is horizontal (no leading spacer either)
    kOpen = 1U << 4,        // a knob column that holds the rows up to its `end` under the caption
    kWraps = 1U << 5,       // a row whose items go on in a further line where the editor is narrower
};

// How an item sits in the sizer it goes into (proportion always 0).
struct Place {
    int flags = wxALL;
    int border = 0;
};

// A spin's range, step and display: with `logarithmic` the raw value
// 0..maximum shows as low x (high / low)^(value / maximum).
struct SpinRange {
    double minimum = 0;
    double maximum = 0;
    double increment = 1;
    double low = 0;
    double high = 0;
    const char* unit = "";
    bool logarithmic = false;
};

using Member = std::variant<std::monostate, wxtyColorKnob * SkarvoControls::*, wxtyCustomChoice * SkarvoControls::*,
                            wxtyCustomToggle * SkarvoControls::*, wxtyCustomSpin * SkarvoControls::*,
                            wxtyCustomDualSlider * SkarvoControls::*, wxtyCustomPanel * SkarvoControls::*,
                            wxtyStaticText * SkarvoControls::*, wxtyButton * SkarvoControls::*,
                            wxtyScrolledWindow * SkarvoControls::*, wxtyCompressorGraph * SkarvoControls::*,
                            wxtyBandSplitDisplay * SkarvoControls::*, wxtyLfoGraph * SkarvoControls::*>;

struct LayoutRow {
    Kind kind = Kind::end;
    Member member{};  // the member that keeps the window, if any
    wxString name{};  // the window name; empty: the window keeps its own
    int id = -1;      // wxID_STATIC for captions
    // Untranslated: a caption, label or knob column's caption; a panel's
    // title (never translated).
    wxString text{};
    // A knob's start text: its value and its tool tip. Empty: the knob keeps
    // 127 and gets no tool tip.
    wxString start{};
    wxSize size = wxDefaultSize;
    Place place{};
    // A knob's colour (foreground and background), a spin's text, a swatch's fill.
    wxColour colour{};
    unsigned flags = 0;
    SpinRange spin{};  // spins; a dual slider's range is minimum..maximum
    int value = 0;     // a dual slider's start (both thumbs)
};

// The whole pass, in creation order.
std::span<const LayoutRow> skarvoLayout();

// Builds `rows` on `editor` (which gets a new vertical sizer) and keeps the
// windows in `controls`. Rules every row follows: captions, labels and knob
// start texts go through the translation lookup, panel titles, unit texts,
// the choices' placeholder "Pitch Detect Input 1" and window names do not;
// a caption on a group panel is white; choices, toggles and spins sit on
// (82, 82, 82), choices and toggles in white; a group panel on the scrolled
// window is (126, 126, 126), one nested in another (110, 110, 110).
void buildLayout(wxWindow& editor, SkarvoControls& controls, std::span<const LayoutRow> rows = skarvoLayout());

}  // namespace orvel::skarvo
