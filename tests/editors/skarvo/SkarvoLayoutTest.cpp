// The Skarvo editor as construction leaves it: every window of the header row
// and of the scrolled groups against one table of the layout, the members
// and control groups that point into it, the scrolled window's settings, and
// a construction that reaches no pedal. Each check runs for an editor opened
// offline, one made by class name and then created, and one over an emulated
// model 250.

#include "device/models/TY250_USB.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using Bed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;

// Expected colours are written out here as numbers and not read from the editor, so a colour
// changed there shows up as a mismatch in the table check.
const wxColour kWhite(255, 255, 255);
const wxColour kControlFill(82, 82, 82);
const wxColour kGroupFill(126, 126, 126);
const wxColour kNestedFill(110, 110, 110);
const wxColour kGraphFill(48, 48, 48);
const wxColour kKnob(237, 234, 214);
const wxColour kEnvelopeKnob(255, 255, 128);
// This pair tells the two halves of a low/high row apart: the swatch and the text of the low spin
// take kLow, those of the high spin take kHigh. The LFO tempo spin also draws its text in kLow.
const wxColour kLow(0, 176, 240);
const wxColour kHigh(255, 192, 0);

// Parents as the check names them: the editor by its window name, the
// scrolled window likewise, a group panel by its title.
const wxString kEditor = "panel";
// panelWindow compares a parent with this string to choose the fill, so a group that sits directly
// in the scrolled window has to be given exactly this text as its parent.
const wxString kScrolled = "scrolledWindow";

// One window of the layout and, for a control the editor keeps, the member
// that must point at it.
struct LayoutRow {
    // What the layout check is to find. A field left unset here states no expectation, which is
    // how the makers below leave out a name or a size that the table does not fix.
    ExpectedWindow window;
    // A borrowed pointer copied from the editor. The toolkit's window tree owns the window, so a
    // row must not be used after the frame is destroyed.
    const wxWindow* member = nullptr;
    // Keeps two cases apart that both have a null pointer: a window without a member, which the
    // member check skips, and a member the editor failed to set, which must fail it.
    bool hasMember = false;
};
using Rows = std::vector<LayoutRow>;

// Sets the flag even when the pointer is null, so that an unset member is reported and not passed
// over.
LayoutRow kept(const wxWindow* member, ExpectedWindow window) { return {std::move(window), member, true}; }
LayoutRow plain(ExpectedWindow window) { return {std::move(window), nullptr, false}; }

// Fills the four fields the makers share. An empty name leaves the name without an expectation, so
// passing "" does not demand that the window's name be empty.
ExpectedWindow base(int id, const char* className, const wxString& parent, const wxString& name) {
    ExpectedWindow w;
    w.id = id;
    w.className = className;
    w.parent = parent;
    if (!name.empty()) {
        w.name = name;  // only where the layout gives one
    }
    return w;
}

// ---- One maker per kind of window ------------------------------------------

// `start` "" for a knob without a start text: 127 and no tool tip.
LayoutRow knob(const wxWindow* member, int id, const wxString& name, const wxString& parent, const wxString& start,
               const wxColour& colour) {
    // Knob rows share one size and the range 0 to 254, so a caller states just the start value and
    // the colour. A start of "254", as for the master Mix, gives the value 254 and the tool tip
    // "254".
    ExpectedWindow w = base(id, "wxtyColorKnob", parent, name);
    w.size = wxSize(60, 50);
    w.range = std::pair{0.0, 254.0};
    long value = 127;
    // ToLong leaves the variable alone when the text is not a number, so the 127 set above
    // survives an empty start text. Without that initial value an empty start would compare
    // against garbage.
    start.ToLong(&value);
    w.value = static_cast<double>(value);
    // An empty start text still sets the field, so the check expects an empty tool tip and does
    // not skip it.
    w.toolTip = start;
    w.foreground = colour;
    w.background = colour;
    return kept(member, w);
}

// Captions share the static id and the window name "staticText", so the label is what tells two
// captions of one parent apart. No size is expected here; FixedWidthsAndHeights looks at the
// caption widths that matter.
ExpectedWindow captionWindow(const wxString& text, const wxString& parent) {
    ExpectedWindow w = base(wxID_STATIC, "wxtyStaticText", parent, "staticText");
    w.label = text;
    // Captions in the header row carry no colour expectation; those inside a group must be white.
    if (parent != kEditor) {
        w.foreground = kWhite;
    }
    return w;
}
// For captions the editor holds no pointer to. The two it does hold, the clean option and third
// knob labels, go through captionWindow and kept instead.
LayoutRow caption(const wxString& text, const wxString& parent) { return plain(captionWindow(text, parent)); }

// A choice as the layout leaves it: empty, nothing selected, the placeholder shown.
LayoutRow choice(const wxWindow* member, int id, const wxString& name, const wxString& parent,
                 std::optional<wxSize> size) {
    ExpectedWindow w = base(id, "wxtyCustomChoice", parent, name);
    // The LFO waveform choice passes no size, because its width comes from its column.
    w.size = size;
    w.label = "Pitch Detect Input 1";
    // An empty list is not the same as an unset field: this demands that the choice has no items,
    // while the reset in leaveStartStatesToConstruction drops the demand altogether.
    w.items = std::vector<wxString>{};
    w.selection = "";
    w.foreground = kWhite;
    w.background = kControlFill;
    return kept(member, w);
}

LayoutRow toggle(const wxWindow* member, int id, const wxString& name, const wxString& parent, const wxString& label,
                 wxSize size) {
    ExpectedWindow w = base(id, "wxtyCustomToggle", parent, name);
    w.size = size;
    w.label = label;
    // Off is the state straight after the layout pass. Toggles that the constructor may switch
    // afterwards have this value dropped by leaveStartStatesToConstruction.
    w.value = 0;
    w.foreground = kWhite;
    w.background = kControlFill;
    return kept(member, w);
}

// A spin starts at its maximum; `shown` is what it draws there.
LayoutRow spin(const wxWindow* member, int id, const wxString& name, const wxString& parent, double minimum,
               double maximum, const wxString& shown, const wxColour& text, wxSize size = {60, 22}) {
    ExpectedWindow w = base(id, "wxtyCustomSpin", parent, name);
    w.size = size;
    w.range = std::pair{minimum, maximum};
    // The raw value and the drawn text are expected separately because they can differ: the mid
    // frequency spin holds 254 and draws "2500 Hz", while the bass frequency spin holds 275 and
    // draws "275 Hz".
    w.value = maximum;
    w.shownText = shown;
    w.foreground = text;
    w.background = kControlFill;
    return kept(member, w);
}

LayoutRow slider(const wxWindow* member, int id, const wxString& name, const wxString& parent, wxSize size,
                 double maximum, double start) {
    ExpectedWindow w = base(id, "wxtyCustomDualSlider", parent, name);
    w.size = size;
    // The lower end is 0 for each slider row, and callers pass the middle of the range as the
    // start: 127 of 254 for drive and equalizer, 63 of 126 for level.
    w.range = std::pair{0.0, maximum};
    w.value = start;
    return kept(member, w);
}

// The title does double duty: it is the label expected here and the parent name given to the rows
// of the controls inside. Two groups with the same title could not be told apart by their
// children's rows.
ExpectedWindow panelWindow(int id, const wxString& title, const wxString& parent, bool hasSwitch, bool hasReset,
                           const wxString& name) {
    ExpectedWindow w = base(id, "wxtyCustomPanel", parent, name);
    w.label = title;
    w.hasSwitch = hasSwitch;
    w.hasResetLink = hasReset;
    // A group directly in the scrolled window gets the 126 grey, and a panel inside another group
    // the darker 110 grey. Graphic has Equalizer as its parent, for example, and so takes
    // kNestedFill.
    w.background = parent == kScrolled ? kGroupFill : kNestedFill;
    return w;
}
// The short form is for groups without a member, which also have neither a switch nor a reset
// link. Groups with a member use the overload below and state both flags, the switch first and the
// reset link second.
LayoutRow panel(int id, const wxString& title, const wxString& parent) {
    return plain(panelWindow(id, title, parent, false, false, ""));
}
LayoutRow panel(const wxWindow* member, int id, const wxString& name, const wxString& title, const wxString& parent,
                bool hasSwitch, bool hasReset) {
    return kept(member, panelWindow(id, title, parent, hasSwitch, hasReset, name));
}

LayoutRow swatch(int id, const wxString& parent, const wxColour& fill, wxSize size = {20, 20}) {
    ExpectedWindow w = base(id, "wxtyStatusLabel", parent, "");
    w.size = size;
    // The label is set to empty on purpose, so a swatch that shows text fails the check.
    w.label = "";
    w.background = fill;
    return plain(w);
}

// Returns the bare window and not a row, because the header's two arrow buttons have no member
// while the tap button has one. The caller chooses plain or kept.
ExpectedWindow buttonWindow(int id, const wxString& name, const wxString& parent, const wxString& label,
                            std::optional<wxSize> size) {
    ExpectedWindow w = base(id, "wxtyButton", parent, name);
    w.label = label;
    w.size = size;
    return w;
}

// Text colour is left unset here. The compressor graph is the one graph row that adds it, after
// this call.
LayoutRow graph(const wxWindow* member, int id, const char* className, const wxString& parent, wxSize size) {
    ExpectedWindow w = base(id, className, parent, "");
    w.size = size;
    w.background = kGraphFill;
    return kept(member, w);
}

// Appends in the order written, which is what keeps the table in creation order. Rows added out of
// turn would break that order even if each one is right by itself.
void add(Rows& rows, std::initializer_list<LayoutRow> more) { rows.insert(rows.end(), more.begin(), more.end()); }

// A knob and its caption under it.
void addKnob(Rows& rows, const wxWindow* member, int id, const wxString& name, const wxString& caption,
             const wxString& parent, const wxString& start, const wxColour& colour = kKnob) {
    // The string parameter named caption hides the function of the same name, so the call needs
    // the leading colons to reach the maker.
    add(rows, {knob(member, id, name, parent, start, colour), ::caption(caption, parent)});
}

// ---- The table -------------------------------------------------------------

// Every window in creation order, as the header row and the groups give them.
Rows expectedLayout(const TY250_Skarvo_Editor& e) {
    // The member pointers are read while the table is being built, so the editor's controls must
    // exist before this runs. A pointer that is still null goes into its row and fails later in
    // the member check.
    Rows rows;
    const wxSize channel(80, 35);
    add(rows, {
                  toggle(e.m_link, 25001, "", kEditor, "Link", channel),
                  toggle(e.m_channel1, 25002, "", kEditor, "Channel 1", channel),
                  caption("Copy", kEditor),
                  plain(buttonWindow(25003, "button", kEditor, "<-", wxSize(30, 20))),
                  plain(buttonWindow(25004, "button", kEditor, "->", wxSize(30, 20))),
                  toggle(e.m_channel2, 25005, "", kEditor, "Channel 2", channel),
                  caption("Routing Option", kEditor),
                  choice(e.m_routing_option, 25006, "m_routing_option", kEditor, wxSize(150, 22)),
                  caption("On/Off State", kEditor),
                  toggle(e.m_on_off, 25007, "", kEditor, "Bypassed", {70, 22}),
                  kept(e.m_scrolled_window, base(25008, "wxtyScrolledWindow", kEditor, "scrolledWindow")),
              });

    const wxString master = "Master Controls";
    rows.push_back(panel(25009, master, kScrolled));
    addKnob(rows, e.m_drive, 25010, "m_drive", "Drive", master, "127");
    addKnob(rows, e.m_level, 25011, "m_level", "Level", master, "127");
    addKnob(rows, e.m_bass, 25012, "m_bass", "Bass", master, "127");
    // This spin counts in the unit it draws, 25 to 275. The mid and treble frequency spins run
    // from 0 to 254 instead and draw 2500 Hz and 6000 Hz at their top value.
    rows.push_back(spin(e.m_bass_frequency, 25013, "m_bass_frequency", master, 25, 275, "275 Hz", kWhite));
    addKnob(rows, e.m_mid, 25014, "m_mid", "Mid", master, "127");
    rows.push_back(spin(e.m_mid_frequency, 25015, "m_mid_frequency", master, 0, 254, "2500 Hz", kWhite));
    addKnob(rows, e.m_treble, 25016, "m_treble", "Treble", master, "127");
    rows.push_back(spin(e.m_treble_frequency, 25017, "m_treble_frequency", master, 0, 254, "6000 Hz", kWhite));
    // Mix starts at the top of the knob range, unlike the other master knobs, which start at the
    // middle.
    addKnob(rows, e.m_mix, 25018, "m_mix", "Mix", master, "254");

    const wxString morphing = "Morphing";
    rows.push_back(panel(25019, morphing, kScrolled));
    addKnob(rows, e.m_morph, 25020, "m_morph", "Morph", morphing, "0");
    addKnob(rows, e.m_env_morph, 25021, "m_env_morph", "Env->Morph", morphing, "127");
    addKnob(rows, e.m_lfo_morph, 25022, "m_lfo_morph", "LFO Depth", morphing, "0");

    const wxString comp = "Compressor/Expander";
    // The compressor group has an on/off switch but no reset link, as the last two arguments of
    // its panel row state.
    add(rows, {
                  panel(e.m_comp_panel, 25023, "m_comp_panel", comp, kScrolled, true, false),
                  caption("Mode", comp),
                  choice(e.m_comp_mode, 25024, "m_comp_mode", comp, wxSize(110, 22)),
                  caption("Location", comp),
                  choice(e.m_comp_location, 25025, "m_comp_location", comp, wxSize(110, 22)),
                  caption("Soft Knee Width", comp),
                  choice(e.m_comp_knee_width, 25026, "m_comp_knee_width", comp, wxSize(110, 22)),
              });
    addKnob(rows, e.m_comp_input_gain, 25027, "m_comp_input_gain", "Input Gain", comp, "15");
    addKnob(rows, e.m_comp_threshold, 25028, "m_comp_threshold", "Threshold", comp, "0");
    addKnob(rows, e.m_comp_ratio, 25029, "m_comp_ratio", "Ratio", comp, "0");
    addKnob(rows, e.m_comp_attack, 25030, "m_comp_attack", "Attack", comp, "127");
    addKnob(rows, e.m_comp_release, 25031, "m_comp_release", "Release", comp, "127");
    addKnob(rows, e.m_comp_output_gain, 25032, "m_comp_output_gain", "Output Gain", comp, "64");
    addKnob(rows, e.m_comp_mix, 25033, "m_comp_mix", "Mix", comp, "254");
    // Held in a variable so that the text colour can be added before the row goes in. The row is
    // copied into the table, so a change made after push_back would be lost.
    LayoutRow compGraph = graph(e.m_comp_graph, 25034, "wxtyCompressorGraph", comp, {175, 175});
    compGraph.window.foreground = kWhite;
    rows.push_back(compGraph);

    // 25035 belongs to no window.
    const wxString dist = "Distortion Controls";
    // The editor keeps a pointer to this caption, so it becomes a kept row, where the member check
    // compares the label as well as the shared static id.
    LayoutRow cleanLabel = kept(e.m_clean_option_label, captionWindow("Clean Option", dist));
    // The caption with an empty text below is a real window and needs its row, since the table
    // lists windows and not visible text. This group has both a switch and a reset link.
    add(rows, {
                  panel(e.m_dist_panel, 25036, "m_dist_panel", dist, kScrolled, true, true),
                  caption("Band Splitting", dist),
                  choice(e.m_band_split, 25037, "m_band_split", dist, wxSize(180, 22)),
                  cleanLabel,
                  choice(e.m_clean_option, 25038, "m_clean_option", dist, wxSize(120, 22)),
                  toggle(e.m_dist_morph_enable, 25039, "m_dist_morph_enable", dist, "Morph", {85, 22}),
                  graph(e.m_band_split_display, 25040, "wxtyBandSplitDisplay", dist, {530, 50}),
                  caption("", dist),
                  swatch(25041, dist, kLow),
                  swatch(25042, dist, kHigh),
                  caption("Distortion Type", dist),
                  choice(e.m_dist_type_low, 25043, "m_dist_type_low", dist, wxSize(180, 22)),
                  choice(e.m_dist_type_high, 25044, "m_dist_type_high", dist, wxSize(180, 22)),
                  caption("Multi-Band Drive Shape", dist),
                  choice(e.m_dist_shape_low, 25045, "", dist, wxSize(140, 22)),
                  choice(e.m_dist_shape_high, 25046, "", dist, wxSize(140, 22)),
                  caption("Drive", dist),
                  spin(e.m_dist_drive_low, 25047, "m_dist_drive_low", dist, 0, 254, "254", kLow),
                  spin(e.m_dist_drive_high, 25048, "m_dist_drive_high", dist, 0, 254, "254", kHigh),
                  caption("Output", dist),
                  spin(e.m_dist_level_low, 25049, "m_dist_level_low", dist, 0, 254, "254", kLow),
                  spin(e.m_dist_level_high, 25050, "m_dist_level_high", dist, 0, 254, "254", kHigh),
                  caption("Midpoint Adj.", dist),
                  choice(e.m_dist_mid_adjust, 25051, "m_dist_mid_adjust", dist, wxSize(60, 46)),
              });

    const wxString drive = "Multiband Drive Controls";
    rows.push_back(panel(e.m_drive_panel, 25052, "", drive, dist, false, false));
    // The sliders are listed through their numbered members and not through the editor's
    // driveSliders group. ControlGroupsFollowBandAndRowOrder checks that group by itself, so a
    // group in the wrong order cannot hide behind this table.
    const wxtyCustomDualSlider* const driveSliders[] = {e.m_drive1, e.m_drive2, e.m_drive3, e.m_drive4, e.m_drive5,
                                                        e.m_drive6, e.m_drive7, e.m_drive8, e.m_drive9, e.m_drive10};
    for (int band = 1; band <= 10; ++band) {
        // Bands count from 1 and the array from 0. Band 1 takes index 0 and id 25053, band 10
        // takes index 9 and id 25062, which ends just before the level panel's 25063.
        rows.push_back(slider(driveSliders[band - 1], 25052 + band, wxString::Format("m_drive%d", band), drive,
                              {25, 120}, 254, 127));
    }
    // A second loop, because all ten sliders are created before the first number caption. Merging
    // the loops would alternate sliders and captions and break the creation order.
    for (int band = 1; band <= 10; ++band) {
        rows.push_back(caption(wxString::Format("%d", band), drive));
    }

    const wxString level = "Multiband Level Controls";
    rows.push_back(panel(e.m_level_panel, 25063, "", level, dist, false, true));
    const wxtyCustomDualSlider* const levelSliders[] = {e.m_level1, e.m_level2, e.m_level3, e.m_level4, e.m_level5,
                                                        e.m_level6, e.m_level7, e.m_level8, e.m_level9, e.m_level10};
    for (int band = 1; band <= 10; ++band) {
        // Ids run from 25065 for band 1 to 25074 for band 10. They do not start right after the
        // panel's 25063, because 25064 belongs to the first knob's link toggle.
        rows.push_back(slider(levelSliders[band - 1], 25064 + band, wxString::Format("m_level%d", band), level,
                              {25, 120}, 126, 63));
    }
    const wxtyCustomToggle* const levelToggles[] = {e.m_level1_en, e.m_level2_en, e.m_level3_en, e.m_level4_en,
                                                    e.m_level5_en, e.m_level6_en, e.m_level7_en, e.m_level8_en,
                                                    e.m_level9_en, e.m_level10_en};
    for (int band = 1; band <= 10; ++band) {
        // The level panel has no number captions: the band number is the toggle's own label. Band
        // 1 has id 25075 and label "1", band 10 has id 25084 and label "10".
        rows.push_back(toggle(levelToggles[band - 1], 25074 + band, wxString::Format("m_level%d_en", band), level,
                              wxString::Format("%d", band), {25, 15}));
    }

    const wxString tremolo = "Multiband Tremolo";
    rows.push_back(panel(25085, tremolo, dist));
    addKnob(rows, e.m_multi_tremolo_depth, 25086, "m_multi_tremolo_depth", "Depth", tremolo, "0");
    add(rows, {
                  caption("Mode", tremolo),
                  choice(e.m_multi_tremolo_option, 25087, "m_multi_tremolo_option", tremolo, wxSize(140, 22)),
                  caption("Band Phase Offsets", tremolo),
                  choice(e.m_multi_phase_pattern, 25088, "", tremolo, wxSize(120, 22)),
              });
    const wxtyCustomSpin* const phaseSpins[] = {e.m_multi_phase1, e.m_multi_phase2, e.m_multi_phase3, e.m_multi_phase4,
                                                e.m_multi_phase5, e.m_multi_phase6, e.m_multi_phase7, e.m_multi_phase8,
                                                e.m_multi_phase9, e.m_multi_phase10};
    // Here each number caption is created right before its spin, unlike the drive panel with its
    // separate runs. The captions all have the static id, so the spins' ids stay consecutive,
    // 25089 for band 1 to 25098 for band 10.
    for (int band = 1; band <= 10; ++band) {
        add(rows, {caption(wxString::Format("%d", band), tremolo),
                   spin(phaseSpins[band - 1], 25088 + band, wxString::Format("m_multi_phase%d", band), tremolo, 0, 360,
                        "360", kWhite, {40, 22})});
    }

    const wxString lfo = "LFO";
    add(rows, {
                  panel(e.m_lfo_panel, 25099, "", lfo, kScrolled, false, false),
                  caption("Waveform", lfo),
                  // Stretched to its column's width: only its height is the table's.
                  choice(e.m_lfo_mode, 25100, "m_lfo_mode", lfo, std::nullopt),
                  graph(e.m_lfo_graph, 25101, "wxtyLfoGraph", lfo, {120, 70}),
              });
    // These five knobs pass no start text, so the table expects 127 with an empty tool tip.
    addKnob(rows, e.m_lfo_attack, 25102, "m_lfo_attack", "Attack", lfo, "");
    addKnob(rows, e.m_lfo_release, 25103, "m_lfo_release", "Release", lfo, "");
    addKnob(rows, e.m_lfo_shape, 25104, "m_lfo_shape", "Shape", lfo, "");
    addKnob(rows, e.m_lfo_on_time, 25105, "m_lfo_on_time", "On Time", lfo, "");
    addKnob(rows, e.m_lfo_rate, 25106, "m_lfo_rate", "Rate", lfo, "");
    // Same value as the five knobs above, but given as text, so this one must also show the tool
    // tip "127".
    addKnob(rows, e.m_lfo_env_rate, 25107, "m_lfo_env_rate", "Env->Rate", lfo, "127");
    // The tempo spin draws two decimals, "400.00" at its maximum of 400, unlike the whole numbers
    // drawn by the other spins.
    add(rows, {
                  toggle(e.m_lfo_ring, 25108, "m_lfo_ring", lfo, "Ring Mod", {80, 22}),
                  // Its width only is fixed (see FixedWidths).
                  kept(e.m_tap_button, buttonWindow(25109, "m_tap_button", lfo, "Tap Tempo", std::nullopt)),
                  choice(e.m_lfo_div, 25110, "m_lfo_div", lfo, wxSize(80, 22)),
                  spin(e.m_lfo_tempo, 25111, "m_lfo_tempo", lfo, 0, 400, "400.00", kLow, {80, 22}),
                  toggle(e.m_lfo_hz, 25112, "m_lfo_hz", lfo, "Hz", {35, 22}),
                  toggle(e.m_lfo_bpm, 25113, "m_lfo_bpm", lfo, "BPM", {35, 22}),
                  toggle(e.m_lfo_clock, 25114, "m_lfo_clock", lfo, "Sync to MIDI Clock", {110, 22}),
                  caption("Ch.1 : Ch.2 Sync", lfo),
                  choice(e.m_lfo_r_mult, 25115, "m_lfo_r_mult", lfo, wxSize(100, 22)),
              });
    addKnob(rows, e.m_lfo_r_phase, 25116, "m_lfo_r_phase", "Phase Offset", lfo, "127");

    const wxString eq = "Equalizer";
    const wxString graphic = "Graphic";
    add(rows, {
                  panel(e.m_eq_panel, 25117, "m_eq_panel", eq, kScrolled, true, false),
                  panel(e.m_eq_graphic_panel, 25118, "", graphic, eq, false, true),
              });
    // Eight bands here, not ten, so loops over these sliders must stop at 8.
    const wxtyCustomDualSlider* const eqSliders[] = {e.m_eq1, e.m_eq2, e.m_eq3, e.m_eq4,
                                                     e.m_eq5, e.m_eq6, e.m_eq7, e.m_eq8};
    // Band 1 has id 25120 and band 8 has 25127. The number between the graphic panel's 25118 and
    // the first slider, 25119, is taken by the second knob's link toggle.
    for (int band = 1; band <= 8; ++band) {
        rows.push_back(
            slider(eqSliders[band - 1], 25119 + band, wxString::Format("m_eq%d", band), graphic, {30, 120}, 254, 127));
    }
    for (const char* band : {"62", "125", "250", "500", "1k", "2k", "4k", "8k"}) {
        rows.push_back(caption(band, graphic));
    }
    // All four filter spins hold 254 at their maximum and draw "20000 Hz" there, for high pass and
    // low pass alike. Each is created right after the swatch that shows its colour.
    add(rows, {
                  toggle(e.m_eq_morph_enable, 25128, "m_eq_morph_enable", eq, "Morph", {85, 30}),
                  caption("High Pass Filter", eq),
                  swatch(25129, eq, kLow),
                  spin(e.m_eq_hp_low, 25130, "m_eq_hp_low", eq, 0, 254, "20000 Hz", kLow),
                  swatch(25131, eq, kHigh),
                  spin(e.m_eq_hp_high, 25132, "m_eq_hp_high", eq, 0, 254, "20000 Hz", kHigh),
                  caption("Low Pass Filter", eq),
                  swatch(25133, eq, kLow),
                  spin(e.m_eq_lp_low, 25134, "m_eq_lp_low", eq, 0, 254, "20000 Hz", kLow),
                  swatch(25135, eq, kHigh, {22, 22}),  // the only swatch of 22 x 22
                  spin(e.m_eq_lp_high, 25136, "m_eq_lp_high", eq, 0, 254, "20000 Hz", kHigh),
              });

    const wxString single = "Single Tremolo/Envelope";
    rows.push_back(panel(25137, single, kScrolled));
    // The line break is part of the label. The caption is expected on two lines, so a label with a
    // space in its place would not match.
    addKnob(rows, e.m_sing_tremolo_pre, 25138, "m_sing_tremolo_pre", "Pre Dist.\nDepth", single, "0");
    addKnob(rows, e.m_sing_tremolo_post, 25139, "m_sing_tremolo_post", "Post Dist.\nDepth", single, "0");
    add(rows,
        {caption("Envelope To Volume", single), choice(e.m_env_vol, 25140, "m_env_vol", single, wxSize(100, 40))});

    const wxString gate = "Noise Gate/Input Filter";
    rows.push_back(panel(25141, gate, kScrolled));
    addKnob(rows, e.m_gate, 25142, "m_gate", "Gate Threshold", gate, "0");
    add(rows, {caption("Input High Pass", gate), choice(e.m_input_hp, 25143, "m_input_hp", gate, wxSize(120, 22))});

    const wxString envelope = "Envelope Generator";
    rows.push_back(panel(25144, envelope, kScrolled));
    // Knobs of this group and of Balance pass kEnvelopeKnob. Leaving the argument out would
    // silently expect the default kKnob colour.
    addKnob(rows, e.m_env_gain, 25145, "m_env_gain", "Input Gain", envelope, "", kEnvelopeKnob);
    addKnob(rows, e.m_env_attack, 25146, "m_env_attack", "Attack", envelope, "", kEnvelopeKnob);
    add(rows,
        {caption("Envelope Input", envelope), choice(e.m_env_input, 25147, "m_env_input", envelope, wxSize(120, 22))});

    const wxString balance = "Balance";
    rows.push_back(panel(25148, balance, kScrolled));
    addKnob(rows, e.m_balance, 25149, "m_balance", "Balance", balance, "", kEnvelopeKnob);
    addKnob(rows, e.m_env_balance, 25150, "m_env_balance", "Env ->\nBalance", balance, "0", kEnvelopeKnob);
    addKnob(rows, e.m_lfo_balance, 25151, "m_lfo_balance", "LFO ->\nBalance", balance, "0", kEnvelopeKnob);

    // The link toggles' ids do not follow the choices'.
    const wxString knobs = "Knob Assignment";
    LayoutRow knob3 = kept(e.m_knob3_label, captionWindow("Sustain", knobs));
    // Two of the link toggles fill the numbers skipped earlier, 25064 before the level sliders and
    // 25119 before the equalizer sliders. The other two, 25170 and 25171, follow the last External
    // Control spin. Renumbering a toggle or a slider run must keep these from colliding.
    add(rows, {
                  panel(25152, knobs, kScrolled),
                  caption("Drive", knobs),
                  choice(e.m_knob1_assign, 25153, "m_knob1_assign", knobs, wxSize(180, 22)),
                  toggle(e.m_knob1_link, 25064, "m_knob1_link", knobs, "Link", {30, 22}),
                  caption("Level", knobs),
                  choice(e.m_knob2_assign, 25154, "m_knob2_assign", knobs, wxSize(180, 22)),
                  toggle(e.m_knob2_link, 25119, "m_knob2_link", knobs, "Link", {30, 22}),
                  knob3,
                  choice(e.m_knob3_assign, 25155, "m_knob3_assign", knobs, wxSize(180, 22)),
                  toggle(e.m_knob3_link, 25170, "m_knob3_link", knobs, "Link", {30, 22}),
                  caption("Treble", knobs),
                  choice(e.m_knob4_assign, 25156, "m_knob4_assign", knobs, wxSize(180, 22)),
                  toggle(e.m_knob4_link, 25171, "m_knob4_link", knobs, "Link", {30, 22}),
              });

    const wxString ext = "External Control";
    // The controls are created column by column: three sources, three options, three minimums,
    // three maximums. Row 1 therefore has the ids 25158, 25161, 25164 and 25167, and not four
    // neighbouring ones.
    add(rows, {
                  panel(e.m_ext_panel, 25157, "", ext, kScrolled, true, false),
                  caption("Control Source", ext),
                  choice(e.m_ext_source1, 25158, "", ext, wxSize(200, 22)),
                  choice(e.m_ext_source2, 25159, "", ext, wxSize(200, 22)),
                  choice(e.m_ext_source3, 25160, "", ext, wxSize(200, 22)),
                  caption("Control Option", ext),
                  choice(e.m_ext_option1, 25161, "", ext, wxSize(200, 22)),
                  choice(e.m_ext_option2, 25162, "", ext, wxSize(200, 22)),
                  choice(e.m_ext_option3, 25163, "", ext, wxSize(200, 22)),
                  caption("Min", ext),
                  spin(e.m_ext_min1, 25164, "", ext, 0, 254, "254", kWhite),
                  spin(e.m_ext_min2, 25165, "", ext, 0, 254, "254", kWhite),
                  spin(e.m_ext_min3, 25166, "", ext, 0, 254, "254", kWhite),
                  caption("Max", ext),
                  spin(e.m_ext_max1, 25167, "", ext, 0, 254, "254", kWhite),
                  spin(e.m_ext_max2, 25168, "", ext, 0, 254, "254", kWhite),
                  spin(e.m_ext_max3, 25169, "", ext, 0, 254, "254", kWhite),
              });
    return rows;
}

// The constructor fills every list and sets the start state of some controls
// after the layout pass; SkarvoConstructionTest checks those against the
// start-state table. Here they stay as the pass made them only for an editor
// made by class name, whose Create builds the controls alone.
void leaveStartStatesToConstruction(Rows& rows, const TY250_Skarvo_Editor& e) {
    // Controls are matched by pointer against the member in each row, so a control the constructor
    // starts with another value has to be listed here, or its row fails for the two openings that
    // use the full constructor.
    std::vector<const wxWindow*> started{e.m_link,           e.m_channel1,        e.m_lfo_hz,
                                         e.m_lfo_r_phase,    e.m_dist_drive_low,  e.m_dist_drive_high,
                                         e.m_dist_level_low, e.m_dist_level_high, e.m_eq_hp_low,
                                         e.m_eq_hp_high};
    // The level toggles and phase spins come from the editor's own groups, whose contents
    // ControlGroupsFollowBandAndRowOrder checks.
    started.insert(started.end(), e.levelEnableToggles.begin(), e.levelEnableToggles.end());
    started.insert(started.end(), e.phaseSpins.begin(), e.phaseSpins.end());
    for (LayoutRow& row : rows) {
        if (row.window.className == std::string("wxtyCustomChoice")) {
            // Just the list and the selection are released. Size, placeholder label, colours and
            // parent of a choice stay under check.
            row.window.items.reset();
            row.window.selection.reset();
        }
        if (std::find(started.begin(), started.end(), row.member) != started.end()) {
            // Value and drawn text go together, since a spin's text follows its value. On toggles
            // and knobs the text was never set, so the second reset changes nothing there. Range,
            // size and colours are still expected.
            row.window.value.reset();
            row.window.shownText.reset();
        }
    }
}

// ---- How the editor is opened ----------------------------------------------

enum class LayoutOpening { offline, byClassName, emulated250 };

// Gives the test cases readable names in place of numbers. GoogleTest accepts only letters, digits
// and underscores here, and the names must differ from one another.
std::string layoutOpeningName(const ::testing::TestParamInfo<LayoutOpening>& info) {
    switch (info.param) {
        case LayoutOpening::offline:
            return "Offline";
        case LayoutOpening::byClassName:
            return "ByClassName";
        case LayoutOpening::emulated250:
            return "Emulated250";
    }
    // Reached only by a value outside the three cases above; it gives the function a result on
    // every path.
    return "Unknown";
}

class SkarvoLayoutTest : public ::testing::TestWithParam<LayoutOpening> {
protected:
    void SetUp() override {
        // The frame is made before any assertion can fail, because GoogleTest still runs TearDown
        // after a fatal failure in SetUp, and TearDown uses the frame.
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        switch (GetParam()) {
            case LayoutOpening::offline:
                editor =
                    new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
                break;
            case LayoutOpening::byClassName:
                // Looks the class up by its name in the toolkit's runtime class table. The cast
                // gives null both when the name is not registered and when the object is of
                // another type, and the assertion below catches either.
                editor = dynamic_cast<TY250_Skarvo_Editor*>(wxCreateDynamicObject("TY250_Skarvo_Editor"));
                ASSERT_NE(editor, nullptr);
                // The default-constructed object has no window until Create runs, so this is the
                // two-step way of making the editor. A failure ends SetUp and the test body is
                // skipped.
                ASSERT_TRUE(editor->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE));
                break;
            case LayoutOpening::emulated250:
                bed = std::make_unique<Bed>(std::make_shared<orvel::sim::TY24XEmulator>(250));
                // Counted after the emulated device is up and before the editor is made, so
                // reports sent while opening the device are not blamed on the editor.
                reportsBefore = bed->sent().size();
                editor = new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                                 &bed->device());
                break;
        }
        // Room for every control at its own size: a narrower window would
        // squeeze the header row.
        frame->SetClientSize(editor->GetBestSize());
        frame->Show();
        // Showing and sizing finish partly through queued toolkit events. They are run here so
        // that the tests read settled sizes, and so that anything the editor does in those events
        // falls before the checks.
        orvel::test::flushToolkitEvents();
    }

    void TearDown() override {
        // Destroy on a top-level window only schedules the deletion. The idle pass on the next
        // line carries it out, taking the editor with the frame, while the emulated device still
        // exists.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // Frame and editor are plain pointers because the toolkit owns both: the editor is a child of
    // the frame and goes with it, so neither is deleted here.
    wxFrame* frame = nullptr;
    TY250_Skarvo_Editor* editor = nullptr;
    std::unique_ptr<Bed> bed;  // outlives the editor: the frame goes in TearDown
    // Meaningful only when bed is set; the other two openings leave it at 0 and do not read it.
    std::size_t reportsBefore = 0;
};

INSTANTIATE_TEST_SUITE_P(Openings, SkarvoLayoutTest,
                         ::testing::Values(LayoutOpening::offline, LayoutOpening::byClassName,
                                           LayoutOpening::emulated250),
                         layoutOpeningName);

TEST_P(SkarvoLayoutTest, EveryWindowIsAsTheLayoutTablesGiveIt) {
    Rows rows = expectedLayout(*editor);
    // An editor made by class name keeps the full table, so it is the opening that checks the
    // start values and empty lists exactly as the layout pass leaves them.
    if (GetParam() != LayoutOpening::byClassName) {
        leaveStartStatesToConstruction(rows, *editor);
    }
    std::vector<ExpectedWindow> windows;
    for (const LayoutRow& row : rows) {
        windows.push_back(row.window);
    }
    // The description is compared with an empty string so that a failure prints the mismatches
    // themselves. It is a non-fatal check, so the member checks below still run.
    EXPECT_EQ(describeMismatches(checkLayout(*editor, windows)), "");

    // The members point at those windows: ids are unique, captions told apart by text.
    for (const LayoutRow& row : rows) {
        if (!row.hasMember) {
            continue;
        }
        // Fatal, because the next line dereferences the pointer. The message names the id and
        // class, which is the quickest way back to the table row.
        ASSERT_NE(row.member, nullptr) << "no member for id " << row.window.id << " " << *row.window.className;
        EXPECT_EQ(row.member->GetId(), row.window.id);
        // For a caption the matching id proves nothing, as captions share the static one, so its
        // label is compared too. This applies to the clean option label and the third knob's
        // label.
        if (row.window.id == wxID_STATIC) {
            EXPECT_EQ(row.member->GetLabel(), *row.window.label);
        }
    }
}

// The ids 25001 to 25171 belong to one window each, except 25035, which no
// window has; every other window is a caption with the static id.
TEST_P(SkarvoLayoutTest, EachControlIdIsUsedOnce) {
    std::map<int, int> counts;
    // A std::function and not a plain lambda variable, because the body calls itself by name.
    // GetChildren returns direct children only, so the recursion is what reaches controls inside
    // groups and nested panels. The editor itself is not counted.
    std::function<void(const wxWindow&)> count = [&](const wxWindow& parent) {
        for (const wxWindow* child : parent.GetChildren()) {
            ++counts[child->GetId()];
            count(*child);
        }
    };
    count(*editor);
    std::map<int, int> expected;
    for (int id = 25001; id <= 25171; ++id) {
        if (id != 25035) {
            expected[id] = 1;
        }
    }
    // The number of captions is copied from what was found, so this test does not fix it; the
    // table check does. The line below makes sure that the copied number is not zero.
    expected[wxID_STATIC] = counts[wxID_STATIC];
    EXPECT_GT(counts[wxID_STATIC], 0);
    // Comparing whole maps finds a missing id, a doubled one and a stray one outside the range in
    // a single check.
    EXPECT_EQ(counts, expected);
}

TEST_P(SkarvoLayoutTest, ScrolledWindowHoldsTheGroupsButNotTheHeader) {
    wxtyScrolledWindow* scrolled = editor->m_scrolled_window;
    ASSERT_NE(scrolled, nullptr);
    EXPECT_EQ(editor->GetScrolledWindow(), scrolled);
    EXPECT_EQ(scrolled->GetId(), 25008);
    const long style = scrolled->GetWindowStyleFlag();
    // Both flags must be present, so the masked value is compared with the pair. Testing it for
    // non-zero would pass with one scroll direction missing.
    EXPECT_EQ(style & (wxHSCROLL | wxVSCROLL), wxHSCROLL | wxVSCROLL);
    EXPECT_EQ(style & wxBORDER_MASK, wxBORDER_NONE);
    int rateX = 0;
    int rateY = 0;
    scrolled->GetScrollPixelsPerUnit(&rateX, &rateY);
    EXPECT_EQ(rateX, 10);
    EXPECT_EQ(rateY, 10);
    EXPECT_EQ(scrolled->GetMinSize(), wxSize(800, 3000));

    // The header stays in place while the groups scroll.
    for (const wxWindow* header : std::initializer_list<const wxWindow*>{
             editor->m_link, editor->m_channel1, editor->m_channel2, editor->m_routing_option, editor->m_on_off,
             editor->FindWindow(25003), editor->FindWindow(25004)}) {
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetParent(), editor) << header->GetId();
        // IsDescendant takes a non-const pointer although it only walks up the parents, hence the
        // cast.
        EXPECT_FALSE(scrolled->IsDescendant(const_cast<wxWindow*>(header))) << header->GetId();
    }
    // The last spin of the last group sits inside its group panel, one level below the scrolled
    // window, so the test asks for a descendant and not for a direct child.
    EXPECT_TRUE(scrolled->IsDescendant(editor->m_ext_max3));
}

// Sizes the table leaves out because only one side of them is fixed.
TEST_P(SkarvoLayoutTest, FixedWidthsAndHeights) {
    EXPECT_EQ(editor->m_tap_button->GetSize().x, 80);
    EXPECT_EQ(editor->m_lfo_mode->GetSize().y, 22);
    // A lower bound only, since the width follows the column and may grow with its other contents.
    EXPECT_GE(editor->m_lfo_mode->GetSize().x, 100);
    struct Captions {
        const wxWindow* panel;
        int count;
        int width;
    };
    // The caption rows in the table have no size, so the widths are checked here: 25 under the
    // drive sliders and 30 under the equalizer sliders, each equal to the slider's own width. The
    // level panel is absent because its band numbers are toggles, whose size the table gives.
    for (const Captions& c : {Captions{editor->m_drive_panel, 10, 25}, Captions{editor->m_eq_graphic_panel, 8, 30}}) {
        int seen = 0;
        for (const wxWindow* child : c.panel->GetChildren()) {
            if (dynamic_cast<const wxtyStaticText*>(child) != nullptr) {
                ++seen;
                EXPECT_EQ(child->GetSize().x, c.width) << child->GetLabel();
            }
        }
        // Guards the loop above: a panel without captions would otherwise pass with no width
        // checked.
        EXPECT_EQ(seen, c.count);
    }
}

TEST_P(SkarvoLayoutTest, ControlGroupsFollowBandAndRowOrder) {
    struct Group {
        const char* name;
        std::vector<int> ids;
        int firstId;
        int count;
    };
    // Generic because the groups hold different control types. They share wxWindow as a base,
    // which is all the loop needs.
    auto idsOf = [](const auto& controls) {
        std::vector<int> ids;
        for (const wxWindow* control : controls) {
            // A null entry becomes 0, which matches no expected id, so it shows up as a wrong
            // element in the comparison and does not crash the test.
            ids.push_back(control != nullptr ? control->GetId() : 0);
        }
        return ids;
    };
    // Each line gives the first id and the length of a consecutive run. The equalizer sliders, for
    // example, must read 25120 to 25127 in order.
    const Group groups[] = {
        {"driveSliders", idsOf(editor->driveSliders), 25053, 10},
        {"levelSliders", idsOf(editor->levelSliders), 25065, 10},
        {"levelEnableToggles", idsOf(editor->levelEnableToggles), 25075, 10},
        {"eqSliders", idsOf(editor->eqSliders), 25120, 8},
        {"phaseSpins", idsOf(editor->phaseSpins), 25089, 10},
        {"extSourceChoices", idsOf(editor->extSourceChoices), 25158, 3},
        {"extTargetChoices", idsOf(editor->extTargetChoices), 25161, 3},
        {"extMinSpins", idsOf(editor->extMinSpins), 25164, 3},
        {"extMaxSpins", idsOf(editor->extMaxSpins), 25167, 3},
    };
    for (const Group& group : groups) {
        std::vector<int> expected;
        for (int i = 0; i < group.count; ++i) {
            expected.push_back(group.firstId + i);
        }
        // Comparing vectors checks order and length at once, so a swapped pair, a missing control
        // and an extra one all fail. The group name is printed because all the groups share this
        // one line.
        EXPECT_EQ(group.ids, expected) << group.name;
    }
}

// Constructing reads, sends and polls nothing: an emulated pedal hears no
// report, and no editor polls or marks its preset edited.
TEST_P(SkarvoLayoutTest, ConstructionReachesNoPedal) {
    EXPECT_FALSE(editor->IsPolling());
    EXPECT_FALSE(editor->IsPresetEdited());
    if (bed) {
        // The count was taken before the editor was made, and SetUp has since shown the frame and
        // run its events, so equality covers the showing as well as the constructor.
        EXPECT_EQ(bed->sent().size(), reportsBefore);
        EXPECT_EQ(editor->m_device, &bed->device());
    } else {
        // Both openings without an emulated device end here, the one given a null device and the
        // one made by class name, which was given none.
        EXPECT_EQ(editor->m_device, nullptr);
    }
}

}  // namespace
