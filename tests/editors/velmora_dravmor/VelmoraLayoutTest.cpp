// The Velmora editor's layout, built by the editor's own CreateControls on a
// bare editor panel (no device, no handlers, none of Create's later steps):
// the window tree against tables of every control, the kept pointers, the
// pitch interval list against the full written-out list, the wrapped
// captions, the sizes, the box colours, the hidden button and the content
// window's set-up.

#include "LayoutTableSupport.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statbox.h>
#include <wx/tokenzr.h>

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace orvel::velmora;
using orvel::test::appendRows;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::kLayoutWhite;
using orvel::test::kScrolledContent;
using Rows = std::vector<ExpectedWindow>;
using Texts = std::vector<wxString>;

// These titles do double duty in the tables. Each is the expected label of a group box and also
// the parent given in the rows of the controls inside it. The boxes share the name "groupBox", so
// the title is what tells one from another. Changing a title here changes the box row and its
// children's rows together.
const wxString kBasic = "Basic Controls";
const wxString kFilters = "Filtering and Destructive Controls";
const wxString kWow = "Wow and Flutter";
const wxString kSweep = "Sweep Filter";
const wxString kTaps = "Tap Levels and Panning";
const wxString kRoutingBox = "I/O Routing Option";
const wxString kPitchBox = "Pitch Shift Interval (Pitch Shifting Engines Only)";
const wxString kOnOffBox = "On/Off Status (for MIDI Preset Recall)";
const wxString kExternal = "External Control Options";

// Knob rows take two of these, foreground then background, and a group may give the same colour
// twice, as the basic and sweep groups do. Grey is the fill of the value and mapping labels. Black
// is the text of the time spins and of the wow and flutter box.
const wxColour kGreen(173, 255, 47);
const wxColour kBlue(0, 128, 192);
const wxColour kLilac(128, 128, 192);
const wxColour kCyan(128, 255, 255);
const wxColour kYellow(255, 255, 0);
const wxColour kGrey(120, 120, 120);
const wxColour kBlack(0, 0, 0);

// The whole list as the pedal names its intervals, written out rather than
// generated, so a slip in the rule shows as a difference here.
const Texts kPitchIntervals = {
    "+2 octaves +perfect 5th",
    "+2 octaves +diminished 5th",
    "+2 octaves +perfect 4th",
    "+2 octaves +major 3rd",
    "+2 octaves +minor 3rd",
    "+2 octaves +major 2nd",
    "+2 octaves +minor 2nd",
    "+2 octaves",
    "+octave +major 7th",
    "+octave +minor 7th",
    "+octave +major 6th",
    "+octave +augmented 5th",
    "+octave +perfect 5th",
    "+octave +diminished 5th",
    "+octave +perfect 4th",
    "+octave +major 3rd",
    "+octave +minor 3rd",
    "+octave +major 2nd",
    "+octave +minor 2nd",
    "+octave",
    "+major 7th",
    "+minor 7th",
    "+major 6th",
    "+augmented 5th",
    "+perfect 5th",
    "+diminished 5th",
    "+perfect 4th",
    "+major 3rd",
    "minor 3rd",
    "+major 2nd",
    "+minor 2nd",
    "unison",
    "-minor 2nd",
    "-major 2nd",
    "-minor 3rd",
    "-major 3rd",
    "-perfect 4th",
    "-diminished 5th",
    "-perfect 5th",
    "-augmented 5th",
    "-major 6th",
    "-minor 7th",
    "-major 7th",
    "-octave",
    "-octave -minor 2nd",
    "-octave -major 2nd",
    "-octave -minor 3rd",
    "-octave -major 3rd",
    "-octave -perfect 4th",
    "-octave -diminished 5th",
    "-octave -perfect 5th",
    "-octave -augmented 5th",
    "-octave -major 6th",
    "-octave -minor 7th",
    "-octave -major 7th",
    "-2 octaves",
    "-2 octaves -minor 2nd",
    "-2 octaves -major 2nd",
    "-2 octaves -minor 3rd",
    "-2 octaves -major 3rd",
    "-2 octaves -perfect 4th",
    "-2 octaves -diminished 5th",
    "-2 octaves -perfect 5th",
    "Reverse -2 octaves -perfect 5th",
    "Reverse -2 octaves -diminished 5th",
    "Reverse -2 octaves -perfect 4th",
    "Reverse -2 octaves -major 3rd",
    "Reverse -2 octaves -minor 3rd",
    "Reverse -2 octaves -major 2nd",
    "Reverse -2 octaves -minor 2nd",
    "Reverse -2 octaves",
    "Reverse -octave -major 7th",
    "Reverse -octave -minor 7th",
    "Reverse -octave -major 6th",
    "Reverse -octave -augmented 5th",
    "Reverse -octave -perfect 5th",
    "Reverse -octave -diminished 5th",
    "Reverse -octave -perfect 4th",
    "Reverse -octave -major 3rd",
    "Reverse -octave -minor 3rd",
    "Reverse -octave -major 2nd",
    "Reverse -octave -minor 2nd",
    "Reverse -octave",
    "Reverse -major 7th",
    "Reverse -minor 7th",
    "Reverse -major 6th",
    "Reverse -augmented 5th",
    "Reverse -perfect 5th",
    "Reverse -diminished 5th",
    "Reverse -perfect 4th",
    "Reverse -major 3rd",
    "Reverse -minor 3rd",
    "Reverse -major 2nd",
    "Reverse -minor 2nd",
    "Reverse unison",
    "Reverse +minor 2nd",
    "Reverse +major 2nd",
    "Reverse +minor 3rd",
    "Reverse +major 3rd",
    "Reverse +perfect 4th",
    "Reverse +diminished 5th",
    "Reverse +perfect 5th",
    "Reverse +augmented 5th",
    "Reverse +major 6th",
    "Reverse +minor 7th",
    "Reverse +major 7th",
    "Reverse +octave",
    "Reverse +octave +minor 2nd",
    "Reverse +octave +major 2nd",
    "Reverse +octave +minor 3rd",
    "Reverse +octave +major 3rd",
    "Reverse +octave +perfect 4th",
    "Reverse +octave +diminished 5th",
    "Reverse +octave +perfect 5th",
    "Reverse +octave +augmented 5th",
    "Reverse +octave +major 6th",
    "Reverse +octave +minor 7th",
    "Reverse +octave +major 7th",
    "Reverse +2 octaves",
    "Reverse +2 octaves +minor 2nd",
    "Reverse +2 octaves +major 2nd",
    "Reverse +2 octaves +minor 3rd",
    "Reverse +2 octaves +major 3rd",
    "Reverse +2 octaves +perfect 4th",
    "Reverse +2 octaves +diminished 5th",
    "Reverse +2 octaves +perfect 5th",
};

// Entries stand in display order here and in the lists below. A choice's selection is an index
// into its items, so a moved entry shifts the meaning of the indices around it even when the set
// of texts is unchanged.
const Texts kEngines = {"Digital",
                        "Diffuse",
                        "Analog",
                        "Tape",
                        "Noise Tape",
                        "Degrade",
                        "Shifter",
                        "Helix",
                        "Reverse",
                        "Sweeper",
                        "Rhythmic",
                        "Slapback",
                        "Resonant Analog",
                        "Tremolo",
                        "Sequenced Filters",
                        "Dub",
                        "Chorused Delay",
                        "Flanger Delay",
                        "Double Helix",
                        "Complex Rhythmic",
                        "Lo-Fi Retro",
                        "Warped Record",
                        "Compound Shifter",
                        "Oil Can",
                        "Binson Drum Echo (Single Head)",
                        "Binson Drum Echo (Multi-Head)"};
// The table expects "Quarter" to be selected at the start, which is index 6 here, not the first
// entry.
const Texts kDivisions = {"Whole",         "Dotted Half", "Half",       "Golden Ratio", "Dotted Quarter",
                          "Swing Quarter", "Quarter",     "Dotted 8th", "Swing 8th",    "Inv. Golden Ratio",
                          "Straight 8th",  "Triplet",     "16th",       "Sextuplet",    "32nd"};
// The starting entry is "1/2 (Ping-Pong)", index 5. The ratios rise from 1/8 to 1, with "Golden
// Ratio" placed by its size between 1/2 and 2/3.
const Texts kRatios = {"1/8",          "1/6", "1/4", "1/3", "3/8", "1/2 (Ping-Pong)",
                       "Golden Ratio", "2/3", "3/4", "5/6", "7/8", "1"};
const Texts kFeedbackMax = {"1.0 (Unity)", "1.25 (Oscillation Ok)", "1.5 (Oscillation Ok)", "2.0 (Oscillation Ok)"};
const Texts kMultiFeedback = {"Engine Default", "Tap 1 Only", "Tap 2 Only", "Taps 1&2"};
const Texts kAssignMod = {"Time Modulation", "Tape Modulation", "Filter Modulation", "Tremolo Depth"};
const Texts kAssignRate = {"Modulation Rate", "Tape Speed"};
// The last entry ends in a tab and a blank. Both belong to the expected text, and
// TextsKeepTheirOddSpacing tests for them on their own, so trimming this string would break the
// comparison.
const Texts kAssignIntensity = {"Factory Default (varies per engine)",
                                "Output Volume",
                                "Diffusion",
                                "Distortion",
                                "Low Cut Filter",
                                "High Cut Filter",
                                "Sample Rate Reduction",
                                "Sweep Filter Frequency",
                                "Sweep Filter Q",
                                "Sweep Filter Depth",
                                "Sweep Filter Mix",
                                "Wow and Flutter Noise",
                                "Tremolo Depth",
                                "Pitch Control",
                                "Delay Effect Send Level\t "};
const Texts kRouting = {"Default - Auto Detect",       "L In, L Out w/hardware bypass",
                        "L In, L Out, L Dry to R Out", "L In, Stereo Out w/soft bypass",
                        "Stereo In, Stereo Out",       "External Loop - Feedback Insert",
                        "External Loop - Pre Effect"};
const Texts kSources = {"Expression Pedal Input", "Control Input Analog X", "Control Input Analog Y",
                        "Hub Digital Expression", "Hub Digital Trelmo X",   "Hub Digital Trelmo Y"};

// ---- Row makers -----------------------------------------------------------------

ExpectedWindow group(const wxString& title) {
    // The box hangs directly in the scrolled window, which is why the parent is fixed here. No
    // colour is set, since the one box that has its own text colour gets it in knobGroupRows.
    ExpectedWindow r;
    r.id = wxID_ANY;
    r.className = "wxStaticBox";
    r.name = "groupBox";
    r.parent = kScrolledContent;
    r.label = title;
    return r;
}

// A caption; `text` empty leaves the label to the wrapped-caption check.
ExpectedWindow caption(const wxString& parent, const wxString& text = {}) {
    ExpectedWindow r;
    // Captions share this id and the name below, so neither can tell two captions apart. What
    // separates them is their parent, their text and their place among their siblings.
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    // The label is left untouched for an empty text instead of being set to an empty string. A
    // wrapped caption holds line breaks whose places depend on the font, so its exact label can't
    // be written in a table.
    if (!text.empty()) {
        r.label = text;
    }
    return r;
}

// Knobs share size and range and differ in id, name, colours and start value. The default start of
// 127 fits the parameter knobs, while the mapping knobs in lowerRows pass 0.
ExpectedWindow knob(int id, const wxString& name, const wxString& parent, const wxColour& foreground,
                    const wxColour& background, double start = 127) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.parent = parent;
    r.size = wxSize(60, 60);
    r.range = std::pair{0.0, 255.0};
    r.value = start;
    // The expected tool tip is the start value as text. "%g" drops the decimals of a whole number,
    // so 127.0 gives "127" and 0.0 gives "0".
    r.toolTip = wxString::Format("%g", start);
    r.foreground = foreground;
    r.background = background;
    return r;
}

// Used for two kinds of label with different sizes: the 50 x 20 value labels under filter knobs,
// and the 60 x 20 row labels of the mapping table. The name "panel" and the shared id don't
// identify a label, so the tests find the right one by position or text.
ExpectedWindow label(const wxString& parent, const wxString& text, const wxSize& size) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStatusLabel";
    r.name = "panel";
    r.parent = parent;
    r.size = size;
    r.label = text;
    r.foreground = kLayoutWhite;
    r.background = kGrey;
    return r;
}

// The selection is given as text, not as an index, so a row can be read without counting entries.
// The index behind it is tested separately for the pitch list alone.
ExpectedWindow choice(int id, const wxString& name, const wxString& parent, const Texts& items,
                      const wxString& selection) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyChoice";
    r.name = name;
    r.parent = parent;
    r.items = items;
    r.selection = selection;
    return r;
}

ExpectedWindow toggle(int id, const wxString& name, const wxString& parent, const wxString& text) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyToggleButton";
    r.name = name;
    r.parent = parent;
    r.label = text;
    // A toggle is expected to start released, hence value 0.
    r.value = 0;
    return r;
}

// Both buttons of the editor sit in the basic box, so the parent is fixed. The size is left open
// because just one of them has a set size; basicRows adds it to that row.
ExpectedWindow button(int id, const wxString& text) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyButton";
    r.name = "button";
    r.parent = kBasic;
    r.label = text;
    return r;
}

// The program's spin starts at its maximum, white, 70 x 22.
ExpectedWindow timeSpin(int id, const wxString& name, double minimum, double maximum, const wxString& shown) {
    // The shown text is passed in and not derived from the value, because the three spins use
    // different numbers of decimals: 2.6 shows as "2.60", 2600 as "2600" and 1000 as "1000.0".
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSpin";
    r.name = name;
    r.parent = kBasic;
    r.size = wxSize(70, 22);
    r.range = std::pair{minimum, maximum};
    r.value = maximum;
    r.background = kLayoutWhite;
    r.foreground = kBlack;
    r.shownText = shown;
    return r;
}

// Both spins of the external control share the range 0 to 1023 and start at opposite ends of it:
// the control range at 1023, the control minimum at 0.
ExpectedWindow controlSpin(int id, const wxString& name, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = name;
    r.parent = kExternal;
    r.range = std::pair{0.0, 1023.0};
    r.value = value;
    return r;
}

// ---- Tables -----------------------------------------------------------------------

Rows basicRows() {
    // The content window comes first, because the group boxes name it as their parent. Its own row
    // sets no parent.
    ExpectedWindow scrolled;
    scrolled.id = VelmoraId::kScrolledWindowId;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = kScrolledContent;
    // The shared button maker sets no size, so the tap button's 75 x 40 is added to its copy of
    // the row.
    ExpectedWindow tap = button(26005, "Tap Tempo");
    tap.size = wxSize(75, 40);
    // Knobs of the basic box use the same green for foreground and background, unlike the filter,
    // wow and tap groups, whose two colours differ.
    const auto basicKnob = [](int id, const wxString& name) { return knob(id, name, kBasic, kGreen, kGreen); };
    // Rows follow the order of the windows, not of the ids: 26058 stands between 26000 and 26001,
    // and 26042 comes before 26041. The button 26058 is listed although it is hidden, since a
    // hidden window is still part of the tree. Keep a new row at the place where its control is
    // built.
    return {
        scrolled,
        group(kBasic),
        caption(kBasic, "Base Effect Engine"),
        choice(26000, "effect", kBasic, kEngines, "Digital"),
        button(26058, "Button"),
        basicKnob(26001, "delay_time"),
        caption(kBasic, "Time (Master)"),
        timeSpin(26002, "max_delay_time", 0.05, 2.6, "2.60"),
        caption(kBasic, "Max Delay Time (s)"),
        timeSpin(26003, "", 1, 2600, "2600"),
        caption(kBasic, "ms"),
        timeSpin(26004, "", 10, 1000, "1000.0"),
        caption(kBasic, "BPM"),
        tap,
        caption(kBasic, "Tap Beat Division"),
        choice(26006, "tap_tempo_division", kBasic, kDivisions, "Quarter"),
        caption(kBasic, "Tap 2 Time Ratio Preset"),
        choice(26042, "choice", kBasic, kRatios, "1/2 (Ping-Pong)"),
        basicKnob(26041, "tap_2_delay_time"),
        caption(kBasic, "Tap 2 Time Ratio"),
        basicKnob(26007, "feedback"),
        caption(kBasic, "Feedback"),
        caption(kBasic, "Feedback Max"),
        choice(26008, "feedback_max", kBasic, kFeedbackMax, "1.0 (Unity)"),
        caption(kBasic, "Multi-Feedback Mode"),
        choice(26009, "multi_feedback_mode", kBasic, kMultiFeedback, "Engine Default"),
        basicKnob(26010, "wet_dry_mix"),
        caption(kBasic, "Wet/Dry Mix"),
        caption(kBasic, " Mix Options"),
        toggle(26012, "invert_left_wet_phase", kBasic, "Invert L Phase"),
        toggle(26013, "invert_right_wet_phase", kBasic, "Invert R Phase"),
        toggle(26014, "sum_lr_mono_output", kBasic, "Sum to Mono"),
        basicKnob(26011, "output_level"),
        caption(kBasic, "Output Level"),
        basicKnob(26015, "mod_depth"),
        caption(kBasic, "Mod Depth"),
        basicKnob(26016, "mod_rate"),
        caption(kBasic, "Mod Rate"),
        toggle(26018, "lfo_lock_delay_time", kBasic, "Lock To Delay"),
        basicKnob(26017, "intensity"),
        caption(kBasic, "Intensity"),
        caption(kBasic, "Hardware Knob Assignments"),
        caption(kBasic, "Mod Knob"),
        choice(26019, "knob_assign_mod", kBasic, kAssignMod, "Time Modulation"),
        caption(kBasic, "Rate Knob"),
        choice(26020, "knob_assign_rate", kBasic, kAssignRate, "Modulation Rate"),
        caption(kBasic, "Intensity Knob"),
        choice(26021, "knob_assign_intensity", kBasic, kAssignIntensity, "Factory Default (varies per engine)"),
    };
}

// A knob column of the lower groups: knob, wrapped caption, maybe a label.
struct KnobCase {
    // One entry serves two tests. The tree table uses the id, the name and the value label flag,
    // while the caption text and the wrap width, in pixels, are used by
    // KnobCaptionsWrapAtTheirWidths, where line breaks can be allowed for.
    int id;
    const char* name;
    const char* caption;
    int wrap;
    bool valueLabel;
};

// The two colours belong to the group and apply to its knobs alike, so a knob with colours of its
// own would need a field in KnobCase.
struct KnobGroupCase {
    wxString box;
    wxColour foreground;
    wxColour background;
    std::vector<KnobCase> knobs;
};

// The order here is a rule, not a convenience. Entry g must describe group box g + 1, because box
// 0 is the basic one, and the caption test pairs them that way: the filters are entry 0 and box 1,
// the taps entry 3 and box 4. The taps must also stay last for lowerRows. The list is built at the
// first call and then shared, so references into it stay valid for the whole run.
const std::vector<KnobGroupCase>& knobGroups() {
    static const std::vector<KnobGroupCase> groups = {
        {kFilters,
         kGreen,
         kBlue,
         {{26027, "input_low_pass_filter", "Input High Cut", 60, true},
          {26023, "high_pass_filter", "Feedback Low Cut", 60, true},
          {26022, "low_pass_filter", "Feedback High Cut", 60, true},
          {26025, "diffusion", "Diffusion", 70, false},
          {26024, "distortion", "Distortion", 70, false},
          {26026, "sample_rate_reduction", "Sample Rate Reduction", 70, true},
          {26056, "tremolo", "Tremolo", 70, false}}},
        {kWow,
         kGreen,
         kLilac,
         {{26028, "wow_flutter_depth", "Depth", 60, false},
          {26029, "wow_flutter_rate", "Rate", 60, false},
          {26030, "wow_modulation_noise", "Noise", 60, false}}},
        {kSweep,
         kCyan,
         kCyan,
         {{26031, "sweep_filter_depth", "Depth", 60, false},
          {26034, "sweep_filter_frequency", "Frequency", 60, false},
          {26032, "sweep_filter_q", "Q Factor", 60, false},
          {26033, "sweep_filter_mix", "Mix", 60, false}}},
        {kTaps,
         kCyan,
         kYellow,
         {{26037, "tap_1_level", "Tap 1 Level", 60, false},
          {26038, "tap_1_pan", "Tap 1 Pan", 60, false},
          {26039, "tap_2_level", "Tap 2 Level", 60, false},
          {26040, "tap_2_pan", "Tap 2 Pan", 60, false}}},
    };
    return groups;
}

// Turns one group into rows: the box first, then for each knob the knob, its caption and, if
// flagged, a value label. The filters give 1 box + 7 knobs + 7 captions + 4 labels = 19 rows, and
// the wow group gives 1 + 3 + 3 = 7.
Rows knobGroupRows(const KnobGroupCase& g) {
    ExpectedWindow box = group(g.box);
    if (g.box == kWow) {
        box.foreground = kBlack;
    }
    Rows rows = {box};
    for (const KnobCase& k : g.knobs) {
        // The caption row carries no text, because these captions are wrapped and their line
        // breaks are not fixed. The row still pins the caption's class and parent.
        appendRows(rows, {knob(k.id, k.name, g.box, g.foreground, g.background), caption(g.box)});
        if (k.valueLabel) {
            // "100 Hz" is the text expected straight after CreateControls, and it is the same for
            // the four labels, the one under the sample rate knob included.
            rows.push_back(label(g.box, "100 Hz", wxSize(50, 20)));
        }
    }
    return rows;
}

// One line of the mapping table: a row label and the ids and names of its minimum and maximum
// knob.
struct MappingCase {
    const char* label;
    int minId;
    const char* minName;
    int maxId;
    const char* maxName;
};
// The order is that of the rows on screen and of the editor's mapping arrays, which
// KeptPointersReachTheirWindows walks with the same index. It is not id order: after Time with
// 26044 the minimum ids fall from 26054 to 26046. That test reads kMappingRows entries, so the
// table must have at least that many.
const MappingCase kMappings[] = {
    {"Time", 26044, "time_knob_min", 26045, "time_knob_max"},
    {"Mix", 26054, "mix_knob_min", 26055, "mix_knob_max"},
    {"Feedback", 26052, "feedback_knob_min", 26053, "feedback_knob_max"},
    {"Mod", 26050, "mod_knob_min", 26051, "mod_knob_max"},
    {"Rate", 26048, "rate_knob_min", 26049, "rate_knob_max"},
    {"Intensity", 26046, "intensity_knob_min", 26047, "intensity_knob_max"},
};

// Builds the rows that follow the basic box: the four knob groups, the routing, pitch and on/off
// boxes, and then the external control box with its mapping table.
Rows lowerRows() {
    Rows rows;
    for (const KnobGroupCase& g : knobGroups()) {
        // The loop stops at the taps group, and the call after it adds the list's last group, so
        // the result is the four groups in list order. This depends on the taps being last: with
        // another group behind them, back() would return that one and the taps would drop out of
        // the table.
        if (g.box == kTaps) {
            break;
        }
        appendRows(rows, knobGroupRows(g));
    }
    appendRows(rows, knobGroupRows(knobGroups().back()));
    appendRows(rows, {
                         group(kRoutingBox),
                         choice(26035, "io_routing_option", kRoutingBox, kRouting, "Default - Auto Detect"),
                         group(kPitchBox),
                         choice(26036, "pitch_shift_interval", kPitchBox, kPitchIntervals, "+octave"),
                         group(kOnOffBox),
                         choice(26043, "on_off_status", kOnOffBox, {"OFF - Bypassed", "ON - Engaged"}, "ON - Engaged"),
                         group(kExternal),
                         toggle(26447, "ext_control_enable", kExternal, "Enable External Control"),
                         toggle(26057, "ext_midi_clock_sync", kExternal, "Sync To MIDI Clock"),
                         caption(kExternal, "Control Source"),
                         choice(26448, "ext_control_source", kExternal, kSources, "Expression Pedal Input"),
                         caption(kExternal, "Control Destination"),
                         choice(26449, "ext_control_dest", kExternal, {"Default (Input Volume)", "Mapped To Knobs"},
                                "Default (Input Volume)"),
                         caption(kExternal, "Control Range"),
                         controlSpin(26458, "control_range", 1023),
                         caption(kExternal, "Control Minimum"),
                         controlSpin(26459, "control_min", 0),
                         caption(kExternal, "Expression Control To Knob Mappings"),
                         caption(kExternal),  // "Min Value", wrapped
                         caption(kExternal),  // "Max Value", wrapped
                     });
    // Six mappings with three rows each add 18 rows. The knobs are white in both colours and start
    // at 0, for the maximum as well as the minimum. Label, minimum, maximum is the order within a
    // line.
    for (const MappingCase& m : kMappings) {
        appendRows(rows, {label(kExternal, m.label, wxSize(60, 20)),
                          knob(m.minId, m.minName, kExternal, kLayoutWhite, kLayoutWhite, 0),
                          knob(m.maxId, m.maxName, kExternal, kLayoutWhite, kLayoutWhite, 0)});
    }
    return rows;
}

// ---- Fixture ----------------------------------------------------------------------

// The editor's panel and its controls alone: the base panel's creation and
// the editor's CreateControls, none of Create's later steps, no device.
class VelmoraLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frame is stored before the assertion below can end SetUp early. GoogleTest then
        // skips the test body but still runs TearDown, which needs the frame.
        frame = new wxFrame(nullptr, wxID_ANY, "velmora layout");
        editor = new TY260_Velmora_Editor();
        // The qualified name calls the base class's Create and so passes by the editor's own. The
        // panel must exist before CreateControls runs, since the controls are built as windows
        // beneath it.
        ASSERT_TRUE(editor->wxtyEditorBase::Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE));
        editor->CreateControls();
        // A frame starts out hidden. The width test reads window sizes as they stand after this
        // call, without asking for a layout itself.
        frame->Show();
    }
    void TearDown() override {
        // Destroying a frame normally just queues it, and the queue is emptied during idle
        // processing. The explicit idle call therefore deletes the frame here, before the next
        // test builds its own. The editor is the frame's child and goes with it, so it must not be
        // deleted separately.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Gives the tests the editor as its set of kept pointers. The const covers the pointers, not
    // the windows behind them, which is why a test can still change the selection of the pitch
    // list through it. Valid once SetUp has made the editor.
    const VelmoraControls& controls() const { return *editor; }

    wxFrame* frame = nullptr;
    // Owned by the frame once it has been created as its child.
    TY260_Velmora_Editor* editor = nullptr;
};

// The full table is the basic rows followed by the lower rows, which is also the order of the
// group boxes.
TEST_F(VelmoraLayoutTest, WindowTreeMatchesTheTables) {
    Rows rows = basicRows();
    appendRows(rows, lowerRows());
    // The mismatches are turned into text and compared with an empty string, so a failure prints
    // what differs instead of a bare true or false.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, rows)), "");
}

// The handlers and the refresh reach the controls only through the kept
// pointers: a pointer on the wrong window passes the tree check and still
// moves another parameter.
TEST_F(VelmoraLayoutTest, KeptPointersReachTheirWindows) {
    const VelmoraControls& c = controls();
    // The type is held by reference because std::type_info can't be copied. The objects that
    // typeid refers to live until the program ends, so the reference stays good.
    struct Kept {
        const char* what;
        const wxWindow* window;
        int id;
        const std::type_info& type;
    };
    // Pairs each single pointer with the id and class it must reach. Ids decide between controls
    // of one class: swapping the two tap pan knobs would leave their types right but give 26040
    // where 26038 is expected. The pointers kept in arrays, for boxes, filters and mappings, are
    // tested further down.
    const Kept kept[] = {
        {"engine", c.m_engine, 26000, typeid(wxtyChoice)},
        {"send block", c.m_sendBlockButton, 26058, typeid(wxtyButton)},
        {"time", c.m_timeKnob, 26001, typeid(wxtyColorKnob)},
        {"max time", c.m_maxTime, 26002, typeid(wxtyCustomSpin)},
        {"ms", c.m_msSpin, 26003, typeid(wxtyCustomSpin)},
        {"bpm", c.m_bpmSpin, 26004, typeid(wxtyCustomSpin)},
        {"tap", c.m_tapButton, 26005, typeid(wxtyButton)},
        {"division", c.m_tapDivision, 26006, typeid(wxtyChoice)},
        {"ratio", c.m_tap2Ratio, 26042, typeid(wxtyChoice)},
        {"tap 2 time", c.m_tap2Time, 26041, typeid(wxtyColorKnob)},
        {"feedback", c.m_feedback, 26007, typeid(wxtyColorKnob)},
        {"feedback max", c.m_feedbackMax, 26008, typeid(wxtyChoice)},
        {"multi feedback", c.m_multiFeedback, 26009, typeid(wxtyChoice)},
        {"wet dry", c.m_wetDry, 26010, typeid(wxtyColorKnob)},
        {"invert left", c.m_invertLeft, 26012, typeid(wxtyToggleButton)},
        {"invert right", c.m_invertRight, 26013, typeid(wxtyToggleButton)},
        {"sum mono", c.m_sumMono, 26014, typeid(wxtyToggleButton)},
        {"output", c.m_output, 26011, typeid(wxtyColorKnob)},
        {"mod depth", c.m_modDepth, 26015, typeid(wxtyColorKnob)},
        {"mod rate", c.m_modRate, 26016, typeid(wxtyColorKnob)},
        {"lock", c.m_lockToDelay, 26018, typeid(wxtyToggleButton)},
        {"intensity", c.m_intensity, 26017, typeid(wxtyColorKnob)},
        {"assign mod", c.m_assignMod, 26019, typeid(wxtyChoice)},
        {"assign rate", c.m_assignRate, 26020, typeid(wxtyChoice)},
        {"assign intensity", c.m_assignIntensity, 26021, typeid(wxtyChoice)},
        {"diffusion", c.m_diffusion, 26025, typeid(wxtyColorKnob)},
        {"distortion", c.m_distortion, 26024, typeid(wxtyColorKnob)},
        {"tremolo", c.m_tremolo, 26056, typeid(wxtyColorKnob)},
        {"wow depth", c.m_wowDepth, 26028, typeid(wxtyColorKnob)},
        {"wow rate", c.m_wowRate, 26029, typeid(wxtyColorKnob)},
        {"wow noise", c.m_wowNoise, 26030, typeid(wxtyColorKnob)},
        {"sweep depth", c.m_sweepDepth, 26031, typeid(wxtyColorKnob)},
        {"sweep frequency", c.m_sweepFrequency, 26034, typeid(wxtyColorKnob)},
        {"sweep q", c.m_sweepQ, 26032, typeid(wxtyColorKnob)},
        {"sweep mix", c.m_sweepMix, 26033, typeid(wxtyColorKnob)},
        {"tap 1 level", c.m_tap1Level, 26037, typeid(wxtyColorKnob)},
        {"tap 1 pan", c.m_tap1Pan, 26038, typeid(wxtyColorKnob)},
        {"tap 2 level", c.m_tap2Level, 26039, typeid(wxtyColorKnob)},
        {"tap 2 pan", c.m_tap2Pan, 26040, typeid(wxtyColorKnob)},
        {"routing", c.m_routing, 26035, typeid(wxtyChoice)},
        {"pitch", c.m_pitch, 26036, typeid(wxtyChoice)},
        {"on off", c.m_onOff, 26043, typeid(wxtyChoice)},
        {"external enable", c.m_externalEnable, 26447, typeid(wxtyToggleButton)},
        {"midi clock", c.m_midiClockSync, 26057, typeid(wxtyToggleButton)},
        {"source", c.m_controlSource, 26448, typeid(wxtyChoice)},
        {"destination", c.m_controlDest, 26449, typeid(wxtyChoice)},
        {"range", c.m_controlRange, 26458, typeid(wxtySpinCtrlDouble)},
        {"minimum", c.m_controlMin, 26459, typeid(wxtySpinCtrlDouble)},
    };
    for (const Kept& k : kept) {
        // Fatal on null, because the two lines below dereference the pointer.
        ASSERT_NE(k.window, nullptr) << k.what;
        EXPECT_EQ(k.window->GetId(), k.id) << k.what;
        // typeid on the dereferenced pointer gives the window's actual class, not wxWindow. The
        // match is exact, so a class derived from the expected one would fail too.
        EXPECT_EQ(typeid(*k.window), k.type) << k.what;
    }
    // FindWindow searches the editor's descendants by id, so the kept pointer is compared with
    // what the tree really holds.
    EXPECT_EQ(c.m_scrolledWindow, editor->FindWindow(VelmoraId::kScrolledWindowId));

    // Fixes the index of each box in m_groupBoxes. Other tests rely on it with plain numbers: 0
    // for the basic box, 1 to 4 for the knob groups and 8 for the external control box. Reordering
    // the boxes means changing those places as well.
    const wxString boxes[kGroupCount] = {kBasic,      kFilters,  kWow,      kSweep,   kTaps,
                                         kRoutingBox, kPitchBox, kOnOffBox, kExternal};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        ASSERT_NE(c.m_groupBoxes[i], nullptr) << i;
        EXPECT_EQ(c.m_groupBoxes[i]->GetLabel(), boxes[i]) << i;
        EXPECT_EQ(c.m_groupBoxes[i]->GetParent(), c.m_scrolledWindow) << i;
    }

    // Each filter label is the one under its own knob (knob, caption, label).
    for (std::size_t f = 0; f < kFilterKnobs; ++f) {
        ASSERT_NE(c.m_filterKnobs[f], nullptr) << f;
        EXPECT_EQ(c.m_filterKnobs[f]->GetId(), kFilterKnobIds[f]) << f;
        // The value labels share one id and one starting text, so neither could reveal a swapped
        // pair. Position can: the test walks two steps from the knob through its parent's child
        // list, past the caption, and expects the kept label there.
        const wxWindowList& siblings = c.m_filterKnobs[f]->GetParent()->GetChildren();
        const auto at = siblings.Find(c.m_filterKnobs[f]);
        // Find returns a null node when the window isn't in the list, so each step is asserted
        // before the next one is taken.
        ASSERT_NE(at, nullptr) << f;
        ASSERT_NE(at->GetNext(), nullptr) << f;
        ASSERT_NE(at->GetNext()->GetNext(), nullptr) << f;
        EXPECT_EQ(at->GetNext()->GetNext()->GetData(), c.m_filterLabels[f]) << f;
    }

    // Each mapping row: its label, then its minimum and maximum knob.
    for (std::size_t r = 0; r < kMappingRows; ++r) {
        ASSERT_NE(c.m_mappingLabels[r], nullptr) << r;
        // The label is matched by its text and the two knobs by id and name. The ids come from the
        // editor's own arrays and the names from kMappings, so a minimum and maximum that were
        // swapped would show up.
        EXPECT_EQ(c.m_mappingLabels[r]->GetLabel(), kMappings[r].label) << r;
        ASSERT_NE(c.m_mappingMin[r], nullptr) << r;
        ASSERT_NE(c.m_mappingMax[r], nullptr) << r;
        EXPECT_EQ(c.m_mappingMin[r]->GetId(), kMappingMinIds[r]) << r;
        EXPECT_EQ(c.m_mappingMax[r]->GetId(), kMappingMaxIds[r]) << r;
        EXPECT_EQ(c.m_mappingMin[r]->GetName(), kMappings[r].minName) << r;
        EXPECT_EQ(c.m_mappingMax[r]->GetName(), kMappings[r].maxName) << r;
    }
}

TEST_F(VelmoraLayoutTest, PitchIntervalsFollowTheirRule) {
    const std::span<const wxString> names = pitchIntervalNames();
    // Fatal on a difference, because the loop reads both lists with one index and would run past
    // the end of the shorter one.
    ASSERT_EQ(names.size(), kPitchIntervals.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i], kPitchIntervals[i]) << i;
    }
    // Made once: every caller sees the same list.
    EXPECT_EQ(pitchIntervalNames().data(), names.data());

    // Taken as a non-const reference because the loop below changes the selection.
    wxtyChoice& pitch = *controls().m_pitch;
    // Index 19 is "+octave", the same starting entry that the window table gives as text.
    EXPECT_EQ(pitch.GetSelection(), 19);
    // Spot checks at the places where a slip would show. Entries 27 to 29 surround "minor 3rd",
    // which has no plus sign although its neighbours do. The list has 126 entries in two halves of
    // 63, the second running back up, so entry i and entry 125 - i name the same interval: unison
    // is 31 and 94, and the first entry, 0, is matched by the last, 125.
    const struct {
        int index;
        const char* text;
    } entries[] = {
        {19, "+octave"},
        {27, "+major 3rd"},
        {28, "minor 3rd"},
        {29, "+major 2nd"},
        {31, "unison"},
        {94, "Reverse unison"},
        {0, "+2 octaves +perfect 5th"},
        {125, "Reverse +2 octaves +perfect 5th"},
    };
    for (const auto& e : entries) {
        EXPECT_EQ(pitch.GetString(static_cast<unsigned>(e.index)), e.text) << e.index;
        // Selecting by index and reading back both index and text shows that the control itself
        // keeps the two together, not just the list it was filled from.
        pitch.SetSelection(e.index);
        EXPECT_EQ(pitch.GetSelection(), e.index);
        EXPECT_EQ(pitch.GetStringSelection(), e.text);
    }
}

// Texts that look like slips are the pedal's own and must stay as they are.
TEST_F(VelmoraLayoutTest, TextsKeepTheirOddSpacing) {
    const wxtyChoice& intensity = *controls().m_assignIntensity;
    // The last entry is found through the item count, so the test still looks at the end of the
    // list if entries are added before it.
    EXPECT_TRUE(intensity.GetString(intensity.GetCount() - 1).EndsWith("\t "));
    const wxWindow* mixOptions = nullptr;
    for (const wxWindow* child : controls().m_groupBoxes[0]->GetChildren()) {
        // The search ignores leading blanks, and the exact text is compared afterwards. A lost
        // blank is then reported as a wrong label and not as a missing caption.
        if (child->GetLabel().Trim(false) == "Mix Options") {
            mixOptions = child;
        }
    }
    ASSERT_NE(mixOptions, nullptr);
    EXPECT_EQ(mixOptions->GetLabel(), " Mix Options");
}

// A wrapped caption may break at a blank; nothing else of its text changes,
// and a line of several words is no wider than the wrap width.
TEST_F(VelmoraLayoutTest, KnobCaptionsWrapAtTheirWidths) {
    // One caption to test: the box and knob id that lead to it, its text without line breaks, and
    // the widest line allowed in pixels.
    struct Case {
        const wxWindow* box;
        int knobId;
        wxString text;
        int wrap;
    };
    std::vector<Case> cases;
    for (std::size_t g = 0; g < knobGroups().size(); ++g) {
        for (const KnobCase& k : knobGroups()[g].knobs) {
            // Box g + 1 belongs to knob group g, because the basic box at index 0 has no entry in
            // knobGroups.
            cases.push_back({controls().m_groupBoxes[g + 1], k.id, k.caption, k.wrap});
        }
    }
    for (const Case& c : cases) {
        const wxWindow* knobWindow = c.box->FindWindow(c.knobId);
        ASSERT_NE(knobWindow, nullptr) << c.knobId;
        // The child list's Find takes a non-const pointer, hence the cast. The window is just
        // looked up, not changed.
        const auto at = c.box->GetChildren().Find(const_cast<wxWindow*>(knobWindow));
        ASSERT_NE(at, nullptr) << c.knobId;
        ASSERT_NE(at->GetNext(), nullptr) << c.knobId;
        // The caption is the sibling right after its knob. It can't be looked up by id, since
        // captions share theirs.
        const wxWindow* shown = at->GetNext()->GetData();
        wxString text = shown->GetLabel();
        // Undoes the wrapping: "Sample Rate\nReduction" and "Sample\nRate\nReduction" both turn
        // back into "Sample Rate Reduction". The comparison then holds wherever the font makes the
        // lines break, yet a lost or changed word still fails.
        text.Replace("\n", " ");
        EXPECT_EQ(text, c.text) << c.knobId;
        wxStringTokenizer lines(shown->GetLabel(), "\n");
        while (lines.HasMoreTokens()) {
            const wxString line = lines.GetNextToken();
            // Only a single word wider than the column may stand out of it.
            if (line.Contains(" ")) {
                // The line is measured with the caption's own font, the one it is drawn in, so the
                // limit holds whatever font the platform supplies.
                EXPECT_LE(shown->GetTextExtent(line).x, c.wrap) << c.knobId << " \"" << line << "\"";
            }
        }
    }
    // The mapping table's header column.
    int found = 0;
    for (const wxWindow* child : controls().m_groupBoxes[8]->GetChildren()) {
        wxString text = child->GetLabel();
        text.Replace("\n", " ");
        if (text == "Min Value" || text == "Max Value") {
            ++found;
            // The limit is 40 pixels unless the word "Value" is wider by itself, since wrapping
            // can't split a word. If "Value" measures 34 the limit is 40, and if it measures 46
            // the limit is 46.
            EXPECT_LE(child->GetSize().x, std::max(40, child->GetTextExtent("Value").x)) << text;
        }
    }
    // Without this count the loop would pass even if neither header caption existed.
    EXPECT_EQ(found, 2);
}

TEST_F(VelmoraLayoutTest, FixedWidthsAndSizes) {
    const VelmoraControls& c = controls();
    // The widths that the window table leaves open, because the row makers for choices and toggles
    // set no size. Heights are not compared, as they follow the platform's font and theme.
    const struct {
        const char* what;
        const wxWindow* window;
        int width;
    } widths[] = {
        {"division", c.m_tapDivision, 120},     {"ratio", c.m_tap2Ratio, 120},
        {"feedback max", c.m_feedbackMax, 130}, {"multi feedback", c.m_multiFeedback, 130},
        {"invert left", c.m_invertLeft, 90},    {"invert right", c.m_invertRight, 90},
        {"sum mono", c.m_sumMono, 90},          {"assign mod", c.m_assignMod, 160},
        {"assign rate", c.m_assignRate, 160},   {"assign intensity", c.m_assignIntensity, 160},
        {"source", c.m_controlSource, 200},     {"destination", c.m_controlDest, 200},
    };
    for (const auto& w : widths) {
        EXPECT_EQ(w.window->GetSize().x, w.width) << w.what;
    }
    // The captions of the external control's lines line up at 120.
    for (const char* text : {"Control Source", "Control Destination", "Control Range", "Control Minimum"}) {
        const wxWindow* found = nullptr;
        for (const wxWindow* child : c.m_groupBoxes[8]->GetChildren()) {
            // The captions are found by their exact text within the external control box. As none
            // of the four is wrapped, their labels hold no line breaks.
            if (child->GetLabel() == text) {
                found = child;
            }
        }
        ASSERT_NE(found, nullptr) << text;
        EXPECT_EQ(found->GetSize().x, 120) << text;
    }

    // Enter in either spin control's text commits the typed number.
    for (const wxtySpinCtrlDouble* spin : {c.m_controlRange, c.m_controlMin}) {
        // The style is a set of bits, so each flag is masked out and compared with 0. Further bits
        // may be set without failing the test.
        const long style = spin->GetWindowStyleFlag();
        EXPECT_NE(style & wxTE_PROCESS_ENTER, 0) << spin->GetId();
        EXPECT_NE(style & wxSP_ARROW_KEYS, 0) << spin->GetId();
        EXPECT_NE(style & wxWANTS_CHARS, 0) << spin->GetId();
        EXPECT_EQ(spin->GetIncrement(), 1) << spin->GetId();
    }
    // The control holds a double but must show whole numbers, so "1023.0" or "1023.00" would fail
    // here even though the value is the same.
    EXPECT_EQ(c.m_controlRange->GetTextValue(), "1023");
    EXPECT_EQ(c.m_controlMin->GetTextValue(), "0");
}

TEST_F(VelmoraLayoutTest, ScrolledWindowSetUp) {
    const wxtyScrolledWindow& scrolled = *controls().m_scrolledWindow;
    EXPECT_EQ(scrolled.GetId(), VelmoraId::kScrolledWindowId);
    EXPECT_EQ(scrolled.GetName(), "scrolledWindow");
    const long style = scrolled.GetWindowStyleFlag();
    EXPECT_NE(style & wxHSCROLL, 0);
    EXPECT_NE(style & wxVSCROLL, 0);
    EXPECT_NE(style & wxBORDER_NONE, 0);
    int x = 0;
    int y = 0;
    // Ten pixels per scroll unit in both directions. The call returns its results through the two
    // variables.
    scrolled.GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(scrolled.GetMinSize(), wxSize(100, 1400));
    // The content window must sit directly in the editor's top sizer, not in a sizer nested inside
    // it.
    EXPECT_EQ(scrolled.GetContainingSizer(), editor->GetSizer());
    // The groups hang in the content sizer in build order, two to a row in
    // the three middle rows.
    wxSizer* content = scrolled.GetSizer();
    ASSERT_NE(content, nullptr);
    // Nine boxes share six rows. The count is fatal because the row numbers below make sense only
    // for a sizer of this shape.
    ASSERT_EQ(content->GetItemCount(), 6u);
    // Indexed like m_groupBoxes. Wow and sweep share row 2, taps and routing row 3, pitch and
    // on/off row 4, while the basic, filter and external boxes each have a row to themselves.
    const std::size_t rowOfBox[kGroupCount] = {0, 1, 2, 2, 3, 3, 4, 4, 5};
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        // A static box made for a static box sizer reports that sizer as its containing one, which
        // leads from the kept box pointer to its place in the layout.
        wxSizer* boxSizer = controls().m_groupBoxes[g]->GetContainingSizer();
        // Stays empty if the box is found in no row, and an empty optional equals no number. A
        // plain index starting at 0 would wrongly match the basic box's row.
        std::optional<std::size_t> row;
        for (std::size_t i = 0; i < content->GetItemCount(); ++i) {
            wxSizer* item = content->GetItem(i)->GetSizer();
            // A box sizer is either the row itself or one level down, inside a sizer that holds
            // two boxes side by side. The null test covers items that aren't sizers, such as
            // spacers, which have nothing to search.
            if (item == boxSizer || (item != nullptr && item->GetItem(boxSizer) != nullptr)) {
                row = i;
            }
        }
        EXPECT_EQ(row, rowOfBox[g]) << controls().m_groupBoxes[g]->GetLabel();
    }
}

// Only the wow and flutter box sets a text colour (black); the others and
// every box's fill stay the toolkit's.
TEST_F(VelmoraLayoutTest, OnlyTheWowBoxHasATextColour) {
    for (const wxStaticBox* box : controls().m_groupBoxes) {
        const bool wow = box->GetLabel() == kWow;
        // Asks whether a colour was set on the box, not which colour it shows. A theme whose
        // normal text is black would make the plain colour look right without the box ever having
        // been given one, so the colour itself is compared just for the wow box.
        EXPECT_EQ(box->UseForegroundColour(), wow) << box->GetLabel();
        EXPECT_FALSE(box->UseBackgroundColour()) << box->GetLabel();
        if (wow) {
            EXPECT_EQ(box->GetForegroundColour(), kBlack);
        }
    }
}

TEST_F(VelmoraLayoutTest, HiddenButtonStaysHiddenWhateverTheSize) {
    const wxtyButton& hidden = *controls().m_sendBlockButton;
    // Goes from small to large and then to a size in between, so the layout is run both growing
    // and shrinking.
    for (const wxSize& size : {wxSize(300, 200), wxSize(1600, 1800), wxSize(900, 700)}) {
        frame->SetSize(size);
        // Both layouts are run explicitly and idle events are processed, so that work put off by
        // the resize is done before the test looks.
        frame->Layout();
        editor->Layout();
        wxTheApp->ProcessIdle();
        // IsShown reports the button's own flag and not whether its parents are visible, so a
        // hidden frame or panel could not make this pass.
        EXPECT_FALSE(hidden.IsShown()) << size.x << "x" << size.y;
    }
}

}  // namespace
