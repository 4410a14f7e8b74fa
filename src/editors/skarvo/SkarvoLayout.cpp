/*
 * Describes the editor's window as a flat list of rows and builds the controls from it. The add
 * functions append rows group by group, makeLayout joins them, and skarvoLayout keeps the finished
 * list. Builder then walks a list once with a stack of open containers: a row that opens a sizer
 * or panel pushes an entry, an end row pops it, and other rows put their item into the entry on
 * top. Nesting is carried by order alone, so a container that is opened needs its own end row.
 * Pointers to the controls go into SkarvoControls through the member a row names.
 */
#include "editors/skarvo/SkarvoLayout.h"

#include "editors/kit/CaptionSizes.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/spinbutt.h>
#include <wx/translation.h>
#include <wx/validate.h>
#include <wx/wrapsizer.h>

#include <initializer_list>
#include <vector>

namespace orvel::skarvo {

namespace {

using C = SkarvoControls;
using Rows = std::vector<LayoutRow>;

// A member and the window name it shares with its control, or a member whose
// control keeps its own name.
#define NAMED(member) &C::member, #member
// Both macros expand to two arguments, the member pointer and the name, so they fit only makers
// that take the two next to each other. With NAMED, renaming a member also renames its window.
#define UNNAMED(member) &C::member, ""

// Alignment in a box sizer works only across its direction: kCentreH is for items of a column,
// kCentreV for items of a row. A grid cell can use both.
constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;

// These colours, places and sizes are ordinary globals that makeLayout copies into the rows, so
// skarvoLayout must not be called from another file's static initializer, where they may not be
// constructed yet.
const wxColour kWhite(255, 255, 255);
const wxColour kControlFill(82, 82, 82);
const wxColour kGroupFill(126, 126, 126);
const wxColour kNestedFill(110, 110, 110);
const wxColour kGraphFill(48, 48, 48);
// Knobs of every group but two; those of "Envelope Generator" and "Balance".
const wxColour kKnob(237, 234, 214);
const wxColour kEnvelopeKnob(255, 255, 128);
// The low settings (first thumbs, low-side spins) and the high ones.
const wxColour kLow(0, 176, 240);
const wxColour kHigh(255, 192, 0);

// Every choice shows this until a row is selected.
const wxString kChoicePlaceholder = "Pitch Detect Input 1";

// There are two kinds of range. The linear ones leave low and high at 0, as with 25 to 275 for the
// bass frequency. The logarithmic ones keep a raw 0 to 254 as minimum and maximum and add a low
// and high in Hz, such as 200 and 2500 for the mid frequency.
constexpr SpinRange kBassFrequency{25, 275, 1, 0, 0, "Hz", false};
constexpr SpinRange kMidFrequency{0, 254, 1, 200, 2500, "Hz", true};
constexpr SpinRange kTrebleFrequency{0, 254, 1, 1000, 6000, "Hz", true};
constexpr SpinRange kFilterFrequency{0, 254, 1, 20, 20000, "Hz", true};
constexpr SpinRange kRawValue{0, 254, 1, 0, 0, "", false};
constexpr SpinRange kPhase{0, 360, 1, 0, 0, "", false};
constexpr SpinRange kTempo{0, 400, 0.01, 0, 0, "", false};

// The size of every knob, and of a spin unless its row says otherwise.
const wxSize kKnobSize(60, 50);
const wxSize kSpinSize(60, 22);

// Items of a knob column; a group's centred row with its 5-pixel border.
const Place kInColumn{wxALL | kCentreH, 0};
const Place kCentredRow{wxALL | kCentreH, 5};

// ---- Row makers ------------------------------------------------------------

LayoutRow sizer(Kind kind, Place place, wxSize size = wxDefaultSize) {
    LayoutRow r;
    r.kind = kind;
    r.place = place;
    r.size = size;
    return r;
}
LayoutRow row(Place place = {}) { return sizer(Kind::row, place); }
LayoutRow wrappingRow(Place place) {
    LayoutRow r = sizer(Kind::row, place);
    r.flags = kWraps;
    return r;
}
LayoutRow column(Place place = {}) { return sizer(Kind::column, place); }
// Closes the container opened last, whatever its kind: row, column, grid, panel, scrolled window
// or open knob column. It does not say which one it means, so a missing or extra end() moves the
// rows after it into the wrong container.
LayoutRow end() { return sizer(Kind::end, {}); }
// The size is the gap's width and height, and the place's border adds to it. groupSpacer()
// therefore takes 10 + 2 * 5 = 20 pixels of height at the top of a panel.
LayoutRow spacer(wxSize size, Place place) { return sizer(Kind::spacer, place, size); }
// The usual first item of a group panel.
LayoutRow groupSpacer() { return spacer({5, 10}, kCentredRow); }

// Base of the makers that create a window. An empty name leaves the control with the name its
// constructor gave it, and a Member that holds no pointer means the window is not recorded in
// SkarvoControls.
LayoutRow window(Kind kind, Member member, const wxString& name, int id, wxSize size, Place place) {
    LayoutRow r = sizer(kind, place, size);
    r.member = member;
    r.name = name;
    r.id = id;
    return r;
}

LayoutRow panel(Member member, const char* name, int id, const char* title, unsigned flags, Place place) {
    LayoutRow r = window(Kind::panel, member, name, id, wxDefaultSize, place);
    r.text = title;
    r.flags = flags;
    return r;
}
// A panel without a member: only the window tree reaches it.
LayoutRow panel(int id, const char* title, unsigned flags, Place place) {
    return panel(Member{}, "", id, title, flags, place);
}

// `start` is text, not a number, because Builder hands it to the knob's SetValueFromString and
// shows the same text as the tooltip. With kOpen in `flags` the column stays open after the
// caption and needs its own end().
LayoutRow knobColumn(Member member, const char* name, int id, const char* caption, const char* start,
                     const wxColour& colour, unsigned flags = 0, Place place = {}) {
    LayoutRow r = window(Kind::knobColumn, member, name, id, kKnobSize, place);
    r.text = caption;
    r.start = start;
    r.colour = colour;
    r.flags = flags;
    return r;
}

// The member comes last because most captions have none and can be reached only through the window
// tree. They all share the id wxID_STATIC, so an id cannot tell them apart.
LayoutRow caption(const char* text, Place place, unsigned flags = 0, wxSize size = wxDefaultSize, Member member = {}) {
    LayoutRow r = window(Kind::caption, member, "", wxID_STATIC, size, place);
    r.text = text;
    r.flags = flags;
    return r;
}

LayoutRow choice(Member member, const char* name, int id, wxSize size, Place place) {
    return window(Kind::choice, member, name, id, size, place);
}

LayoutRow toggle(Member member, const wxString& name, int id, const wxString& label, wxSize size, Place place,
                 unsigned flags = 0) {
    LayoutRow r = window(Kind::toggle, member, name, id, size, place);
    r.text = label;
    r.flags = flags;
    return r;
}

LayoutRow spin(Member member, const wxString& name, int id, const SpinRange& range, const wxColour& text, Place place,
               wxSize size = kSpinSize) {
    LayoutRow r = window(Kind::spin, member, name, id, size, place);
    r.spin = range;
    r.colour = text;
    return r;
}

LayoutRow button(Member member, const char* name, int id, const char* label, wxSize size, Place place) {
    LayoutRow r = window(Kind::button, member, name, id, size, place);
    r.text = label;
    return r;
}

LayoutRow swatch(int id, const wxColour& fill, wxSize size, Place place) {
    LayoutRow r = window(Kind::swatch, Member{}, "", id, size, place);
    r.colour = fill;
    return r;
}

void add(Rows& rows, std::initializer_list<LayoutRow> more) { rows.insert(rows.end(), more.begin(), more.end()); }

// ---- Repeated bands --------------------------------------------------------

using SliderMember = wxtyCustomDualSlider* C::*;
using ToggleMember = wxtyCustomToggle* C::*;
using SpinMember = wxtyCustomSpin* C::*;

// Index 0 is band 1 in each of these tables. Names and ids are derived from the index, so an entry
// out of place would give a control the name and id of one band and the member of another.
constexpr SliderMember kDriveSliders[] = {&C::m_drive1, &C::m_drive2, &C::m_drive3, &C::m_drive4, &C::m_drive5,
                                          &C::m_drive6, &C::m_drive7, &C::m_drive8, &C::m_drive9, &C::m_drive10};
constexpr SliderMember kLevelSliders[] = {&C::m_level1, &C::m_level2, &C::m_level3, &C::m_level4, &C::m_level5,
                                          &C::m_level6, &C::m_level7, &C::m_level8, &C::m_level9, &C::m_level10};
constexpr ToggleMember kLevelToggles[] = {&C::m_level1_en, &C::m_level2_en, &C::m_level3_en, &C::m_level4_en,
                                          &C::m_level5_en, &C::m_level6_en, &C::m_level7_en, &C::m_level8_en,
                                          &C::m_level9_en, &C::m_level10_en};
constexpr SliderMember kEqSliders[] = {&C::m_eq1, &C::m_eq2, &C::m_eq3, &C::m_eq4,
                                       &C::m_eq5, &C::m_eq6, &C::m_eq7, &C::m_eq8};
constexpr SpinMember kPhaseSpins[] = {&C::m_multi_phase1, &C::m_multi_phase2, &C::m_multi_phase3, &C::m_multi_phase4,
                                      &C::m_multi_phase5, &C::m_multi_phase6, &C::m_multi_phase7, &C::m_multi_phase8,
                                      &C::m_multi_phase9, &C::m_multi_phase10};
// The graphic equaliser's bands, left to right.
constexpr const char* kEqBands[] = {"62", "125", "250", "500", "1k", "2k", "4k", "8k"};

const Place kBandItem{wxALL | kCentreV, 0};

// A row of band sliders (ids from `firstId`, names "m_drive1" ... from
// `nameFormat`), both thumbs at `start` of 0..maximum.
void addBandSliders(Rows& rows, std::span<const SliderMember> members, const char* nameFormat, int firstId, int start,
                    int maximum, wxSize size) {
    // Ids run on from firstId without a gap: the ten drive sliders take 25053 to 25062. The name
    // is formatted from the same band number, so the tenth becomes "m_drive10", just as NAMED
    // would make it from the member.
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int band = static_cast<int>(i) + 1;
        LayoutRow r = window(Kind::dualSlider, members[i], wxString::Format(nameFormat, band), firstId + band - 1, size,
                             kBandItem);
        r.spin.maximum = maximum;
        r.value = start;
        rows.push_back(r);
    }
}

// The band numbers "1" ... under a row of sliders, `width` pixels each.
void addBandNumbers(Rows& rows, int count, int width) {
    // `width` has to equal the width of the sliders above for the numbers to stand under them;
    // both are 25 for the drives. caption() takes a C string, so the formatted number is assigned
    // to the row afterwards.
    for (int band = 1; band <= count; ++band) {
        LayoutRow r = caption("", kBandItem, kCentred, {width, -1});
        r.text = wxString::Format("%d", band);
        rows.push_back(r);
    }
}

// The rows above and below a panel's band sliders.
const Place kBandSliderRow{wxLEFT | wxRIGHT | wxTOP | kCentreH, 5};
const Place kBandLabelRow{wxLEFT | wxRIGHT | wxBOTTOM | kCentreH, 5};

// ---- The pass --------------------------------------------------------------

void addHeader(Rows& rows) {
    // The header precedes the scrolled window's row, so its controls are children of the editor
    // itself and stay in view while the groups scroll. The two copy buttons have neither member
    // nor name of their own; their ids, 25003 and 25004, tell them apart.
    const wxSize kChannelToggle(80, 35);
    const Place kChannelPlace{wxALL, 2};
    const Place kUnderCaption{wxLEFT | wxRIGHT | wxBOTTOM, 1};
    const Place kCopyButton{wxALL | kCentreV, 1};
    const Place kGap{wxALL | kCentreV, 3};
    // Not on the scrolled window: where the editor is narrower than the
    // header (this platform's font makes it wider), its last items go on in
    // a second line instead of out of sight.
    add(rows, {
                  wrappingRow({wxALL | wxEXPAND, 0}),
                  toggle(UNNAMED(m_link), 25001, "Link", kChannelToggle, kChannelPlace),
                  toggle(UNNAMED(m_channel1), 25002, "Channel 1", kChannelToggle, kChannelPlace),
                  column(),
                  caption("Copy", kInColumn),
                  row(kInColumn),
                  button(Member{}, "", 25003, "<-", {30, 20}, kCopyButton),
                  button(Member{}, "", 25004, "->", {30, 20}, kCopyButton),
                  end(),
                  end(),
                  toggle(UNNAMED(m_channel2), 25005, "Channel 2", kChannelToggle, kChannelPlace),
                  spacer({1, 5}, kGap),
                  column(),
                  caption("Routing Option", {}),
                  choice(NAMED(m_routing_option), 25006, {150, 22}, kUnderCaption),
                  end(),
                  spacer({1, 5}, kGap),
                  column({wxALL | kCentreV, 0}),
                  caption("On/Off State", {}),
                  toggle(UNNAMED(m_on_off), 25007, "Bypassed", {70, 22}, kUnderCaption),
                  end(),
                  end(),
              });
}

// One row holds both panels, and wxEXPAND stretches the shorter to the height of the taller. Bass,
// Mid and Treble pass kOpen, so each needs an end() after its frequency spin, while the other knob
// columns are complete in one row.
void addMasterAndMorphing(Rows& rows) {
    const Place kStretched{wxEXPAND | wxALL, 0};
    add(rows, {
                  row(),
                  panel(25009, "Master Controls", 0, kStretched),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_drive), 25010, "Drive", "127", kKnob),
                  knobColumn(NAMED(m_level), 25011, "Level", "127", kKnob),
                  knobColumn(NAMED(m_bass), 25012, "Bass", "127", kKnob, kOpen),
                  spin(NAMED(m_bass_frequency), 25013, kBassFrequency, kWhite, kInColumn),
                  end(),
                  knobColumn(NAMED(m_mid), 25014, "Mid", "127", kKnob, kOpen),
                  spin(NAMED(m_mid_frequency), 25015, kMidFrequency, kWhite, kInColumn),
                  end(),
                  knobColumn(NAMED(m_treble), 25016, "Treble", "127", kKnob, kOpen),
                  spin(NAMED(m_treble_frequency), 25017, kTrebleFrequency, kWhite, kInColumn),
                  end(),
                  knobColumn(NAMED(m_mix), 25018, "Mix", "254", kKnob, kCentred),
                  end(),
                  end(),
                  panel(25019, "Morphing", 0, kStretched),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_morph), 25020, "Morph", "0", kKnob),
                  knobColumn(NAMED(m_env_morph), 25021, "Env->Morph", "127", kKnob, kCentred),
                  knobColumn(NAMED(m_lfo_morph), 25022, "LFO Depth", "0", kKnob),
                  end(),
                  end(),
                  end(),
              });
}

void addCompressor(Rows& rows) {
    const wxSize kChoice(110, 22);
    const Place kChoicePlace{wxALL, 1};
    // Each of the first two columns begins lower, as the panel has no first spacer.
    const LayoutRow topSpacer = spacer({5, 15}, kCentredRow);
    // Choices, knobs and graph stand side by side in one row. The same spacer goes into both
    // columns, so they begin at the same height. Ratio starts at 0, for which compressorPicture
    // gets r = 0 and leaves the level unchanged.
    add(rows, {
                  panel(NAMED(m_comp_panel), 25023, "Compressor/Expander", kSwitch, {}),
                  row(kCentredRow),
                  column({wxLEFT, 0}),
                  topSpacer,
                  caption("Mode", {}),
                  choice(NAMED(m_comp_mode), 25024, kChoice, kChoicePlace),
                  caption("Location", {}),
                  choice(NAMED(m_comp_location), 25025, kChoice, kChoicePlace),
                  caption("Soft Knee Width", {}),
                  choice(NAMED(m_comp_knee_width), 25026, kChoice, kChoicePlace),
                  end(),
                  column(),
                  topSpacer,
                  row({wxALL | kCentreH, 0}),
                  knobColumn(NAMED(m_comp_input_gain), 25027, "Input Gain", "15", kKnob),
                  knobColumn(NAMED(m_comp_threshold), 25028, "Threshold", "0", kKnob),
                  knobColumn(NAMED(m_comp_ratio), 25029, "Ratio", "0", kKnob, kCentred),
                  end(),
                  row({wxLEFT | wxRIGHT | wxBOTTOM, 5}),
                  knobColumn(NAMED(m_comp_attack), 25030, "Attack", "127", kKnob),
                  knobColumn(NAMED(m_comp_release), 25031, "Release", "127", kKnob),
                  knobColumn(NAMED(m_comp_output_gain), 25032, "Output Gain", "64", kKnob),
                  knobColumn(NAMED(m_comp_mix), 25033, "Mix", "254", kKnob),
                  end(),
                  end(),
                  window(Kind::compressorGraph, UNNAMED(m_comp_graph), 25034, {175, 175}, {wxTOP, 10}),
                  end(),
                  end(),
              });
}

// Up to the Multiband Tremolo panel, which the modulation half adds before
// the distortion panel and its column close.
void addDistortion(Rows& rows) {
    const Place kCell{wxALL | kCentreV, 0};
    const Place kCellChoice{wxRIGHT | kCentreV, 2};
    const Place kColumnChoice{wxALL, 1};
    const Place kColumnSpin{wxALL | kCentreH, 1};
    const Place kStretched{wxEXPAND | wxALL, 0};
    // The grid's {5, 1} means five columns and one row, filled exactly by the items up to the
    // Morph toggle. Under the display, columns stack a heading, the low setting and the high one.
    // Their lines match by arithmetic: a 20-pixel swatch with border 2 and a 22-pixel choice or
    // spin with border 1 both take 24 pixels, and the 46-pixel midpoint choice with border 1 takes
    // 48, the height of both lines.
    add(rows, {
                  panel(NAMED(m_dist_panel), 25036, "Distortion Controls", kSwitch | kReset, {}),
                  groupSpacer(),
                  column(kCentredRow),
                  sizer(Kind::grid, {}, {5, 1}),
                  caption("Band Splitting", kCell),
                  choice(NAMED(m_band_split), 25037, {180, 22}, kCellChoice),
                  caption("Clean Option", {wxLEFT | kCentreV, 5}, 0, wxDefaultSize, &C::m_clean_option_label),
                  choice(NAMED(m_clean_option), 25038, {120, 22}, kCellChoice),
                  toggle(NAMED(m_dist_morph_enable), 25039, "Morph", {85, 22},
                         {wxLEFT | wxRIGHT | kCentreH | wxALIGN_BOTTOM, 2}),
                  end(),
                  row(),
                  window(Kind::bandSplitDisplay, UNNAMED(m_band_split_display), 25040, {530, 50}, {wxALL, 2}),
                  end(),
                  row({wxALL | kCentreH, 0}),
                  column(),
                  caption("", {}),
                  swatch(25041, kLow, {20, 20}, {wxALL, 2}),
                  swatch(25042, kHigh, {20, 20}, {wxALL, 2}),
                  end(),
                  column(),
                  caption("Distortion Type", {}),
                  choice(NAMED(m_dist_type_low), 25043, {180, 22}, kColumnChoice),
                  choice(NAMED(m_dist_type_high), 25044, {180, 22}, kColumnChoice),
                  end(),
                  column(),
                  caption("Multi-Band Drive Shape", {}),
                  choice(UNNAMED(m_dist_shape_low), 25045, {140, 22}, kColumnChoice),
                  choice(UNNAMED(m_dist_shape_high), 25046, {140, 22}, kColumnChoice),
                  end(),
                  column(),
                  caption("Drive", {}),
                  spin(NAMED(m_dist_drive_low), 25047, kRawValue, kLow, kColumnSpin),
                  spin(NAMED(m_dist_drive_high), 25048, kRawValue, kHigh, kColumnSpin),
                  end(),
                  column(),
                  caption("Output", {}),
                  spin(NAMED(m_dist_level_low), 25049, kRawValue, kLow, kColumnSpin),
                  spin(NAMED(m_dist_level_high), 25050, kRawValue, kHigh, kColumnSpin),
                  end(),
                  column(),
                  caption("Midpoint Adj.", {}),
                  choice(NAMED(m_dist_mid_adjust), 25051, {60, 46}, kColumnChoice),
                  end(),
                  end(),
                  row(),
                  panel(UNNAMED(m_drive_panel), 25052, "Multiband Drive Controls", 0, kStretched),
                  row({wxALL | kCentreH, 0}),
                  spacer({5, 10}, {wxALL | kCentreV, 5}),
                  end(),
                  row(kBandSliderRow),
              });
    // The thumbs start at 127, the middle of 0 to 254, which is also the value that driveShape's
    // flat shape holds for each band.
    addBandSliders(rows, kDriveSliders, "m_drive%d", 25053, 127, 254, {25, 120});
    add(rows, {end(), row(kBandLabelRow)});
    addBandNumbers(rows, 10, 25);
    add(rows, {
                  end(),
                  end(),
                  spacer({5, 5}, {wxALL | kCentreV, 5}),
                  panel(UNNAMED(m_level_panel), 25063, "Multiband Level Controls", kReset, kStretched),
                  row({wxALL | kCentreH, 0}),
                  spacer({5, 10}, {wxALL | kCentreV, 5}),
                  spacer({120, 5}, {wxALL | kCentreV, 5}),
                  end(),
                  row(kBandSliderRow),
              });
    // Levels run to 126 only and start at 63, again the middle. The last slider's id is 25074, so
    // the toggles below, numbered 25074 + band, follow on with 25075 to 25084.
    addBandSliders(rows, kLevelSliders, "m_level%d", 25065, 63, 126, {25, 120});
    add(rows, {end(), row(kBandLabelRow)});
    for (int band = 1; band <= 10; ++band) {
        rows.push_back(toggle(kLevelToggles[band - 1], wxString::Format("m_level%d_en", band), 25074 + band,
                              wxString::Format("%d", band), {25, 15}, kBandItem, kCentred));
    }
    // These close the label row, the level panel and the row that holds both slider panels. The
    // distortion panel and its column stay open, so rows added before addMultibandTremolo would
    // land inside them.
    add(rows, {end(), end(), end()});
}

// Works only directly after addDistortion, into whose open column its panel goes. The parent is
// thus another panel, which is why addPanel gives this one the nested fill.
void addMultibandTremolo(Rows& rows) {
    const Place kBeside{wxALL | kCentreV, 1};
    add(rows, {
                  panel(25085, "Multiband Tremolo", 0, kCentredRow),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_multi_tremolo_depth), 25086, "Depth", "0", kKnob, kCentred),
                  column(),
                  row(),
                  caption("Mode", kBeside),
                  choice(NAMED(m_multi_tremolo_option), 25087, {140, 22}, kBeside),
                  spacer({5, 5}, kBeside),
                  caption("Band Phase Offsets", kBeside),
                  choice(UNNAMED(m_multi_phase_pattern), 25088, {120, 22}, kBeside),
                  end(),
                  row(),
              });
    // Each band is a small column with its number above its spin. The ids follow the pattern
    // choice's 25088, so bands 1 to 10 take 25089 to 25098 and the LFO panel goes on with 25099.
    for (int band = 1; band <= 10; ++band) {
        LayoutRow number = caption("", kInColumn, kCentred);
        number.text = wxString::Format("%d", band);
        add(rows, {column(), number,
                   spin(kPhaseSpins[band - 1], wxString::Format("m_multi_phase%d", band), 25088 + band, kPhase, kWhite,
                        kInColumn, {40, 22}),
                   end()});
    }
    // The phase row, the column, the tremolo row and panel, then the
    // distortion panel's column and the panel itself.
    add(rows, {end(), end(), end(), end(), end(), end()});
}

// kHorizontal gives this panel a horizontal sizer, so its five columns go straight into the panel
// without a row around them. A groupSpacer() would become a gap at the left here, so columns that
// need room at the top begin with a spacer of their own.
void addLfo(Rows& rows) {
    const Place kOnBottom{wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_BOTTOM, 2};
    add(rows, {
                  panel(UNNAMED(m_lfo_panel), 25099, "LFO", kHorizontal, {}),
                  column({wxLEFT | kCentreV, 10}),
                  caption("Waveform", {wxALL, 1}),
                  choice(NAMED(m_lfo_mode), 25100, {100, 22}, {wxEXPAND | wxALL, 1}),
                  window(Kind::lfoGraph, UNNAMED(m_lfo_graph), 25101, {120, 70}, kInColumn),
                  end(),
                  column(),
                  spacer({5, 5}, {}),
                  row(),
                  knobColumn(NAMED(m_lfo_attack), 25102, "Attack", "", kKnob),
                  knobColumn(NAMED(m_lfo_release), 25103, "Release", "", kKnob),
                  end(),
                  row(),
                  knobColumn(NAMED(m_lfo_shape), 25104, "Shape", "", kKnob),
                  knobColumn(NAMED(m_lfo_on_time), 25105, "On Time", "", kKnob),
                  end(),
                  end(),
                  column({wxLEFT, 10}),
                  spacer({5, 5}, {}),
                  knobColumn(NAMED(m_lfo_rate), 25106, "Rate", "", kKnob, 0, kInColumn),
                  knobColumn(NAMED(m_lfo_env_rate), 25107, "Env->Rate", "127", kKnob, 0, kInColumn),
                  end(),
                  column({wxLEFT | wxRIGHT, 10}),
                  spacer({5, 10}, {}),
                  toggle(NAMED(m_lfo_ring), 25108, "Ring Mod", {80, 22}, {wxALL, 2}),
                  button(NAMED(m_tap_button), 25109, "Tap Tempo", {80, -1}, {wxALL | kCentreH, 2}),
                  choice(NAMED(m_lfo_div), 25110, {80, 22}, {wxALL, 1}),
                  spin(NAMED(m_lfo_tempo), 25111, kTempo, kLow, {wxALL | kCentreH, 1}, {80, 22}),
                  row({wxALL | kCentreH, 0}),
                  toggle(NAMED(m_lfo_hz), 25112, "Hz", {35, 22}, kOnBottom),
                  toggle(NAMED(m_lfo_bpm), 25113, "BPM", {35, 22}, kOnBottom),
                  end(),
                  end(),
                  column({wxALL, 5}),
                  spacer({5, 5}, {}),
                  toggle(NAMED(m_lfo_clock), 25114, "Sync to MIDI Clock", {110, 22},
                         {wxLEFT | wxRIGHT | wxBOTTOM | kCentreH, 2}),
                  row({wxALL | kCentreH, 0}),
                  caption("Ch.1 : Ch.2 Sync", {wxALL, 1}),
                  end(),
                  choice(NAMED(m_lfo_r_mult), 25115, {100, 22}, {wxALL | kCentreH, 1}),
                  knobColumn(NAMED(m_lfo_r_phase), 25116, "Phase Offset", "127", kKnob, 0, kInColumn),
                  end(),
                  end(),
              });
}

// One row with two halves: the equalizer panel, and a column that stacks two smaller panels. The
// ids skip from 25118 to 25120 because 25119 belongs to m_knob2_link in addEnvelopeRow.
void addEqualizerRow(Rows& rows) {
    const Place kSwatch{wxALL | kCentreV, 2};
    const Place kFilterSpin{wxALL | kCentreV, 1};
    const Place kFilterRow{wxALL | kCentreH, 0};
    add(rows, {
                  row(),
                  panel(NAMED(m_eq_panel), 25117, "Equalizer", kSwitch, {wxEXPAND | wxALL, 0}),
                  groupSpacer(),
                  row(kCentredRow),
                  panel(UNNAMED(m_eq_graphic_panel), 25118, "Graphic", kReset, {wxEXPAND | wxALL, 0}),
                  // Two spacers that set the panel's least width.
                  row({wxALL | kCentreH, 0}),
                  spacer({5, 10}, {wxALL | kCentreV, 5}),
                  spacer({120, 5}, {wxALL | kCentreV, 5}),
                  end(),
                  row(kBandSliderRow),
              });
    // The sliders are 30 pixels wide, and the captions below use the same width to stay under
    // them. Eight ids from 25120 end at 25127, just before the Morph toggle's 25128.
    addBandSliders(rows, kEqSliders, "m_eq%d", 25120, 127, 254, {30, 120});
    add(rows, {end(), row(kBandLabelRow)});
    for (const char* band : kEqBands) {
        rows.push_back(caption(band, kBandItem, kCentred, {30, -1}));
    }
    // The first two rows close the label row and the graphic panel, so the filter column stands
    // beside that panel, still inside the equalizer. Each filter has two lines of swatch and spin,
    // low above high, coloured as in the distortion panel.
    add(rows, {
                  end(),
                  end(),
                  column(),
                  toggle(NAMED(m_eq_morph_enable), 25128, "Morph", {85, 30}, {wxALL, 2}),
                  caption("High Pass Filter", {wxALL | kCentreH, 1}),
                  row(kFilterRow),
                  swatch(25129, kLow, {20, 20}, kSwatch),
                  spin(NAMED(m_eq_hp_low), 25130, kFilterFrequency, kLow, kFilterSpin),
                  end(),
                  row(kFilterRow),
                  swatch(25131, kHigh, {20, 20}, kSwatch),
                  spin(NAMED(m_eq_hp_high), 25132, kFilterFrequency, kHigh, kFilterSpin),
                  end(),
                  caption("Low Pass Filter", {wxALL | kCentreH, 1}),
                  row(kFilterRow),
                  swatch(25133, kLow, {20, 20}, kSwatch),
                  spin(NAMED(m_eq_lp_low), 25134, kFilterFrequency, kLow, kFilterSpin),
                  end(),
                  row(kFilterRow),
                  swatch(25135, kHigh, {22, 22}, kSwatch),
                  spin(NAMED(m_eq_lp_high), 25136, kFilterFrequency, kHigh, kFilterSpin),
                  end(),
                  end(),
                  end(),
                  end(),
                  // Single Tremolo/Envelope above Noise Gate/Input Filter.
                  column(),
                  panel(25137, "Single Tremolo/Envelope", 0, {}),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_sing_tremolo_pre), 25138, "Pre Dist.\nDepth", "0", kKnob, kCentred),
                  knobColumn(NAMED(m_sing_tremolo_post), 25139, "Post Dist.\nDepth", "0", kKnob, kCentred),
                  column({wxALL | kCentreV, 0}),
                  caption("Envelope To Volume", kInColumn, kCentred),
                  choice(NAMED(m_env_vol), 25140, {100, 40}, {wxALL, 1}),
                  end(),
                  end(),
                  end(),
                  panel(25141, "Noise Gate/Input Filter", 0, {}),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_gate), 25142, "Gate Threshold", "0", kKnob),
                  column(),
                  caption("Input High Pass", {wxALL | kCentreH, 1}),
                  choice(NAMED(m_input_hp), 25143, {120, 22}, {wxLEFT | wxRIGHT | wxBOTTOM, 5}),
                  end(),
                  end(),
                  end(),
                  end(),
                  end(),
              });
}

void addEnvelopeRow(Rows& rows) {
    const Place kStretched{wxEXPAND | wxALL, 0};
    // Aligned to the right so that the choices and link toggles line up, although the captions
    // before them differ in width.
    const Place kKnobRow{wxALL | wxALIGN_RIGHT, 0};
    const Place kRowCaption{wxALL | kCentreV, 2};
    const Place kAssignChoice{wxALL | kCentreV, 1};
    const Place kLinkToggle{wxALL | kCentreV, 0};
    const wxSize kAssign(180, 22);
    const wxSize kLink(30, 22);
    // The three panels share one row, and wxEXPAND gives them the height of the tallest. Of the
    // four knob captions only the third is kept in a member, so code can reach it to change its
    // text.
    add(rows, {
                  row(),
                  panel(25144, "Envelope Generator", 0, kStretched),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_env_gain), 25145, "Input Gain", "", kEnvelopeKnob),
                  knobColumn(NAMED(m_env_attack), 25146, "Attack", "", kEnvelopeKnob),
                  end(),
                  column({wxALL | kCentreH, 0}),
                  caption("Envelope Input", {wxLEFT | wxRIGHT | kCentreH, 5}, kCentred),
                  choice(NAMED(m_env_input), 25147, {120, 22}, {wxLEFT | wxRIGHT | wxBOTTOM, 5}),
                  end(),
                  end(),
                  panel(25148, "Balance", 0, kStretched),
                  groupSpacer(),
                  row(kCentredRow),
                  knobColumn(NAMED(m_balance), 25149, "Balance", "", kEnvelopeKnob, kCentred),
                  knobColumn(NAMED(m_env_balance), 25150, "Env ->\nBalance", "0", kEnvelopeKnob, kCentred),
                  knobColumn(NAMED(m_lfo_balance), 25151, "LFO ->\nBalance", "0", kEnvelopeKnob, kCentred),
                  end(),
                  end(),
                  // The link toggles' ids do not follow the choices'.
                  panel(25152, "Knob Assignment", 0, kStretched),
                  groupSpacer(),
                  column(kCentredRow),
                  row(kKnobRow),
                  caption("Drive", kRowCaption),
                  choice(NAMED(m_knob1_assign), 25153, kAssign, kAssignChoice),
                  toggle(NAMED(m_knob1_link), 25064, "Link", kLink, kLinkToggle, kCentred),
                  end(),
                  row(kKnobRow),
                  caption("Level", kRowCaption),
                  choice(NAMED(m_knob2_assign), 25154, kAssign, kAssignChoice),
                  toggle(NAMED(m_knob2_link), 25119, "Link", kLink, kLinkToggle, kCentred),
                  end(),
                  row(kKnobRow),
                  caption("Sustain", kRowCaption, 0, wxDefaultSize, &C::m_knob3_label),
                  choice(NAMED(m_knob3_assign), 25155, kAssign, kAssignChoice),
                  toggle(NAMED(m_knob3_link), 25170, "Link", kLink, kLinkToggle, kCentred),
                  end(),
                  row(kKnobRow),
                  caption("Treble", kRowCaption),
                  choice(NAMED(m_knob4_assign), 25156, kAssign, kAssignChoice),
                  toggle(NAMED(m_knob4_link), 25171, "Link", kLink, kLinkToggle, kCentred),
                  end(),
                  end(),
                  end(),
                  end(),
              });
}

// A slot reads across the four columns: source, option, minimum, maximum. The columns are separate
// sizers, so the slots line up only because each control is 22 pixels high with a border of 1 and
// the headings share one place. A different height in one column would shift its slots against the
// others.
void addExternalControl(Rows& rows) {
    const Place kColumn{wxRIGHT | wxBOTTOM, 5};
    const Place kHeading{wxRIGHT | wxTOP | wxBOTTOM, 2};
    const Place kControl{wxALL | kCentreH, 1};
    const wxSize kChoice(200, 22);
    // Ids count down each column, not along a slot: the second slot has 25159, 25162, 25165 and
    // 25168, always 3 apart.
    add(rows, {
                  row(),
                  panel(UNNAMED(m_ext_panel), 25157, "External Control", kSwitch, {wxEXPAND | wxALL, 0}),
                  groupSpacer(),
                  row(kCentredRow),
                  column(kColumn),
                  caption("Control Source", kHeading),
                  choice(UNNAMED(m_ext_source1), 25158, kChoice, kControl),
                  choice(UNNAMED(m_ext_source2), 25159, kChoice, kControl),
                  choice(UNNAMED(m_ext_source3), 25160, kChoice, kControl),
                  end(),
                  column(kColumn),
                  caption("Control Option", kHeading),
                  choice(UNNAMED(m_ext_option1), 25161, kChoice, kControl),
                  choice(UNNAMED(m_ext_option2), 25162, kChoice, kControl),
                  choice(UNNAMED(m_ext_option3), 25163, kChoice, kControl),
                  end(),
                  column(kColumn),
                  caption("Min", kHeading),
                  spin(UNNAMED(m_ext_min1), 25164, kRawValue, kWhite, kControl),
                  spin(UNNAMED(m_ext_min2), 25165, kRawValue, kWhite, kControl),
                  spin(UNNAMED(m_ext_min3), 25166, kRawValue, kWhite, kControl),
                  end(),
                  column(kColumn),
                  caption("Max", kHeading),
                  spin(UNNAMED(m_ext_max1), 25167, kRawValue, kWhite, kControl),
                  spin(UNNAMED(m_ext_max2), 25168, kRawValue, kWhite, kControl),
                  spin(UNNAMED(m_ext_max3), 25169, kRawValue, kWhite, kControl),
                  end(),
                  end(),
                  end(),
                  end(),
              });
}

// The order of the calls is the order on screen and the order in which the windows are created,
// and with that their default tab order. The last end() closes the scrolled window, which leaves
// only the editor's own entry for the check in build().
Rows makeLayout() {
    Rows rows;
    addHeader(rows);
    // Everything below the header scrolls; its minimum size is the pass's last step.
    rows.push_back(
        window(Kind::scrolled, &C::m_scrolled_window, "scrolledWindow", 25008, {800, 3000}, {wxEXPAND | wxALL, 0}));
    addMasterAndMorphing(rows);
    addCompressor(rows);
    addDistortion(rows);
    addMultibandTremolo(rows);
    addLfo(rows);
    addEqualizerRow(rows);
    addEnvelopeRow(rows);
    addExternalControl(rows);
    rows.push_back(end());
    return rows;
}

#undef NAMED
#undef UNNAMED

// ---- The builder -----------------------------------------------------------

wxString translated(const wxString& text) { return text.empty() ? text : wxGetTranslation(text); }

// Stores a new control in the field its row names. The variant has to hold a pointer to a field of
// exactly type T *, so a spin row that names a toggle's field matches nothing and the field stays
// as it was. The assertion tells that mistake from the intended case of no member, std::monostate.
template <class T>
void keep(SkarvoControls& controls, const Member& member, T* window) {
    if (auto* slot = std::get_if<T * SkarvoControls::*>(&member)) {
        controls.*(*slot) = window;
    } else {
        wxASSERT_MSG(std::holds_alternative<std::monostate>(member), "a row's member is of another kind of control");
    }
}

// Turns rows into windows with a stack whose top entry says which window new controls are created
// in and which sizer places them. Sizer rows change only the sizer; panel and scrolled rows change
// both. Plain new is right here because wxWidgets owns the results: a window deletes its children
// and its sizer, and a sizer deletes the sizers inside it.
class Builder {
public:
    Builder(wxWindow& editor, SkarvoControls& controls) : m_controls(controls) {
        // The bottom entry stands for the editor and has no row; end rows must not pop it. The
        // true in SetSizer deletes any sizer the editor had before.
        auto* top = new wxtyBoxSizer(wxVERTICAL);
        editor.SetSizer(top, true);
        m_open.push_back({&editor, top, nullptr});
    }

    void build(std::span<const LayoutRow> rows) {
        for (const LayoutRow& row : rows) {
            add(row);
        }
        // One entry left means that only the editor's own remains. A forgotten end() shows up only
        // here, so the assertion tells that one is missing but not where.
        wxASSERT_MSG(m_open.size() == 1, "the layout leaves a sizer open");
    }

private:
    // `parent` is the innermost window; for a plain sizer it is the same as in the entry below.
    // `row` points into the caller's list, which must therefore stay in place while build() runs.
    struct Open {
        wxWindow* parent;
        wxSizer* sizer;
        const LayoutRow* row;  // what opened it
    };

    wxWindow* parent() const { return m_open.back().parent; }
    wxSizer& sizer() const { return *m_open.back().sizer; }

    // Name and sizer item: the last steps of every control.
    void finish(wxWindow* window, const LayoutRow& row) {
        if (!row.name.empty()) {
            window->SetName(row.name);
        }
        // Proportion 0, as in the other add functions, keeps an item from growing along its box
        // sizer's direction; wxEXPAND in a place stretches it only across.
        sizer().Add(window, 0, row.place.flags, row.place.border);
    }

    void openSizer(wxSizer* inner, const LayoutRow& row) {
        // The inner sizer has to be added before the push, because afterwards sizer() would return
        // the inner one itself.
        sizer().Add(inner, 0, row.place.flags, row.place.border);
        m_open.push_back({parent(), inner, &row});
    }

    void add(const LayoutRow& row) {
        // Rows, columns, grids, panels, the scrolled window and knob columns with kOpen push an
        // entry, end pops one, and the remaining kinds add an item and leave the stack alone. A
        // new kind needs its own case, since there is no default to catch it.
        switch (row.kind) {
            case Kind::row:
                if ((row.flags & kWraps) != 0) {
                    // wxREMOVE_LEADING_SPACES drops a spacer that would begin a line, so the
                    // header's gaps do not indent its second line. Passing this flag alone also
                    // turns off wxWrapSizer's default of stretching the last item of each line.
                    openSizer(new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES), row);
                } else {
                    openSizer(new wxtyBoxSizer(wxHORIZONTAL), row);
                }
                break;
            case Kind::column:
                openSizer(new wxtyBoxSizer(wxVERTICAL), row);
                break;
            case Kind::grid:
                // A grid row gives its size as columns in x and rows in y, while the sizer takes
                // rows first, hence the swap.
                openSizer(new wxtyFlexGridSizer(row.size.y, row.size.x, 0, 0), row);
                break;
            case Kind::end:
                close();
                break;
            case Kind::spacer:
                sizer().Add(row.size.x, row.size.y, 0, row.place.flags, row.place.border);
                break;
            case Kind::scrolled:
                addScrolled(row);
                break;
            case Kind::panel:
                addPanel(row);
                break;
            case Kind::knobColumn:
                addKnobColumn(row);
                break;
            case Kind::caption:
                addCaption(row);
                break;
            case Kind::choice:
                addChoice(row);
                break;
            case Kind::toggle:
                addToggle(row);
                break;
            case Kind::spin:
                addSpin(row);
                break;
            case Kind::dualSlider:
                addDualSlider(row);
                break;
            case Kind::button:
                addButton(row);
                break;
            case Kind::swatch:
                addSwatch(row);
                break;
            case Kind::compressorGraph:
                addCompressorGraph(row);
                break;
            case Kind::bandSplitDisplay:
                addBandSplitDisplay(row);
                break;
            case Kind::lfoGraph:
                addLfoGraph(row);
                break;
        }
    }

    void close() {
        wxASSERT_MSG(m_open.size() > 1, "the layout closes more than it opened");
        // A copy, because the pop destroys the entry.
        const Open closed = m_open.back();
        m_open.pop_back();
        // Sizers inside the scrolled window have that window as their parent too, so only the
        // row's kind shows that the window itself is being closed. Its size, {800, 3000}, takes
        // effect here, once all content has been added.
        if (closed.row != nullptr && closed.row->kind == Kind::scrolled) {
            closed.parent->SetMinSize(closed.row->size);
        }
    }

    // The row's size is not given to the constructor, because close() applies it as the minimum
    // size. The scroll step is 10 pixels in both directions.
    void addScrolled(const LayoutRow& row) {
        auto* scrolled = new wxtyScrolledWindow(parent(), row.id, wxDefaultPosition, wxDefaultSize,
                                                wxBORDER_NONE | wxHSCROLL | wxVSCROLL, row.name);
        scrolled->SetScrollbars(10, 10, 0, 0, 0, 0);
        auto* content = new wxtyBoxSizer(wxVERTICAL);
        scrolled->SetSizer(content);
        keep(m_controls, row.member, scrolled);
        sizer().Add(scrolled, 0, row.place.flags, row.place.border);
        m_open.push_back({scrolled, content, &row});
    }

    void addPanel(const LayoutRow& row) {
        // The parent's type shows the depth. Directly in the scrolled window a panel is a group;
        // inside another panel, as with "Graphic" in the equalizer, it is nested and gets the
        // darker fill.
        const bool topLevel = dynamic_cast<wxtyScrolledWindow*>(parent()) != nullptr;
        auto* panel = new wxtyCustomPanel(parent(), row.id, wxDefaultPosition, wxDefaultSize,
                                          wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, row.text,
                                          (row.flags & kSwitch) != 0, (row.flags & kReset) != 0);
        panel->SetExtraStyle(0);
        if (!row.name.empty()) {
            panel->SetName(row.name);
        }
        panel->SetBackgroundColour(topLevel ? kGroupFill : kNestedFill);
        keep(m_controls, row.member, panel);
        sizer().Add(panel, 0, row.place.flags, row.place.border);
        // The rows that follow go into the sizer the panel already has, so its constructor must
        // have set one. With kHorizontal a new sizer takes its place, and the true deletes the old
        // one.
        wxSizer* box = panel->GetSizer();
        if ((row.flags & kHorizontal) != 0) {
            box = new wxtyBoxSizer(wxHORIZONTAL);
            panel->SetSizer(box, true);
        }
        m_open.push_back({panel, box, &row});
    }

    void addKnobColumn(const LayoutRow& row) {
        // The sizer only places the knob and caption; their parent window is the enclosing one, as
        // a sizer is no window. The knob runs from 0 to 254 and begins at 127, which a row without
        // a start text leaves as it is.
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        sizer().Add(column, 0, row.place.flags, row.place.border);
        auto* knob = new wxtyColorKnob(parent(), row.id, wxDefaultPosition, row.size, wxBORDER_NONE, 0, 254, 127);
        if (!row.start.empty()) {
            // The text is translated before the knob reads it, so a catalogue entry for a start
            // text must still be one that SetValueFromString understands.
            const wxString start = translated(row.start);
            knob->SetValueFromString(start);
            knob->SetToolTip(start);
        }
        if (!row.name.empty()) {
            knob->SetName(row.name);
        }
        knob->SetForegroundColour(row.colour);
        knob->SetBackgroundColour(row.colour);
        keep(m_controls, row.member, knob);
        column->Add(knob, 0, kInColumn.flags, kInColumn.border);
        column->Add(makeCaption(row.text, row.flags, wxDefaultSize), 0, kInColumn.flags, kInColumn.border);
        // With kOpen the column becomes the top entry, so the next rows land under the caption:
        // the bass frequency spin stands below the word "Bass". Otherwise the column is complete
        // and the stack is as before.
        if ((row.flags & kOpen) != 0) {
            m_open.push_back({parent(), column, &row});
        }
    }

    wxtyStaticText* makeCaption(const wxString& text, unsigned flags, const wxSize& size) {
        // White on the grey group panels; the header's captions keep the toolkit's colour.
        const bool onPanel = dynamic_cast<wxtyCustomPanel*>(parent()) != nullptr;
        return orvel::builders::makeStaticText(parent(), wxID_STATIC, translated(text), size,
                                               (flags & kCentred) != 0 ? wxALIGN_CENTRE : 0, "staticText",
                                               onPanel ? kWhite : wxNullColour);
    }

    void addCaption(const LayoutRow& row) {
        wxtyStaticText* caption = makeCaption(row.text, row.flags, row.size);
        keep(m_controls, row.member, caption);
        sizer().Add(caption, 0, row.place.flags, row.place.border);
    }

    void addChoice(const LayoutRow& row) {
        // The choice is created without its list, which the editor's constructor fills in from a
        // ChoiceTable. Row order and values are thus no concern of the layout.
        auto* choice = new wxtyCustomChoice(parent(), row.id, kChoicePlaceholder, wxDefaultPosition, row.size, 0, 5, 0);
        keep(m_controls, row.member, choice);
        if (!row.name.empty()) {
            choice->SetName(row.name);
        }
        choice->SetForegroundColour(kWhite);
        choice->SetBackgroundColour(kControlFill);
        sizer().Add(choice, 0, row.place.flags, row.place.border);
    }

    void addToggle(const LayoutRow& row) {
        auto* toggle = new wxtyCustomToggle(parent(), row.id, translated(row.text), wxDefaultPosition, row.size,
                                            (row.flags & kCentred) != 0 ? wxALIGN_CENTRE : 0, 5);
        keep(m_controls, row.member, toggle);
        if (!row.name.empty()) {
            toggle->SetName(row.name);
        }
        toggle->SetForegroundColour(kWhite);
        toggle->SetBackgroundColour(kControlFill);
        sizer().Add(toggle, 0, row.place.flags, row.place.border);
    }

    void addSpin(const LayoutRow& row) {
        const SpinRange& r = row.spin;
        // wxTE_PROCESS_ENTER lets the control receive the Enter key as an event of its own, where
        // it would otherwise go to a default button or navigation.
        auto* spin =
            new wxtyCustomSpin(parent(), row.id, wxDefaultPosition, row.size, wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                               r.minimum, r.maximum, r.increment, r.low, r.high, r.unit, r.logarithmic);
        keep(m_controls, row.member, spin);
        if (!row.name.empty()) {
            spin->SetName(row.name);
        }
        spin->SetForegroundColour(row.colour);
        spin->SetBackgroundColour(kControlFill);
        sizer().Add(spin, 0, row.place.flags, row.place.border);
    }

    void addDualSlider(const LayoutRow& row) {
        // SpinRange holds fractions for the tempo spin's step of 0.01, but the slider takes whole
        // numbers. The casts lose nothing for the maxima in use, 126 and 254.
        auto* slider =
            new wxtyCustomDualSlider(parent(), row.id, row.value, static_cast<int>(row.spin.minimum),
                                     static_cast<int>(row.spin.maximum), wxDefaultPosition, row.size, wxVERTICAL, 2);
        keep(m_controls, row.member, slider);
        finish(slider, row);
    }

    void addButton(const LayoutRow& row) {
        auto* button = new wxtyButton(parent(), row.id, translated(row.text), wxDefaultPosition, row.size, 0,
                                      wxDefaultValidator, "button");
        keep(m_controls, row.member, button);
        finish(button, row);
    }

    void addSwatch(const LayoutRow& row) {
        auto* swatch = new wxtyStatusLabel(parent(), row.id, "", wxDefaultPosition, row.size, 0);
        swatch->SetBackgroundColour(row.colour);
        finish(swatch, row);
    }

    // Input over output level, both -80..0 dB on linear axes.
    void addCompressorGraph(const LayoutRow& row) {
        // The lower end of both axes has to agree with kFloorDb in SkarvoGraphs.cpp: a marker held
        // at (-80, -80) then lands in the plot's corner.
        auto* graph =
            new wxtyCompressorGraph(parent(), row.id, "", wxDefaultPosition, row.size, -80, 0, -80, 0, 0, 0, 0, 5, 22);
        keep(m_controls, row.member, graph);
        graph->SetForegroundColour(kWhite);
        graph->SetBackgroundColour(kGraphFill);
        finish(graph, row);
    }

    // The audible range; the editor's constructor sets the range it shows.
    void addBandSplitDisplay(const LayoutRow& row) {
        auto* display = new wxtyBandSplitDisplay(parent(), row.id, wxDefaultPosition, row.size, 0, 20, 20000);
        keep(m_controls, row.member, display);
        display->SetBackgroundColour(kGraphFill);
        finish(display, row);
    }

    // Two periods of the waveform (x 0..2) at heights 0..1, on a rounded face
    // with the plot 10 pixels in.
    void addLfoGraph(const LayoutRow& row) {
        // lfoCurve supplies x from 0 to 1.99 and levels within 0 to 1, so these axes hold the
        // whole curve.
        auto* graph = new wxtyLfoGraph(parent(), row.id, "", wxDefaultPosition, row.size, 0, 2, 0, 1, 0, 0, 0, 5, 10);
        keep(m_controls, row.member, graph);
        graph->SetBackgroundColour(kGraphFill);
        finish(graph, row);
    }

    // Belongs to the caller and must outlive the builder.
    SkarvoControls& m_controls;
    // The last entry is the innermost open container, the first is the editor's. parent() and
    // sizer() read the last one and need the stack to be non-empty.
    std::vector<Open> m_open;
};

}  // namespace

std::span<const LayoutRow> skarvoLayout() {
    // Built on first use and kept until the program ends, so the returned span stays valid between
    // editors. The texts are stored untranslated; Builder translates them anew for each editor, so
    // a change of language reaches editors built after it.
    static const Rows rows = makeLayout();
    return rows;
}

// The pointers put into `controls` refer to windows that the editor owns, so they are valid no
// longer than those windows. The rows are needed only until the call returns.
void buildLayout(wxWindow& editor, SkarvoControls& controls, std::span<const LayoutRow> rows) {
    Builder(editor, controls).build(rows);
}

}  // namespace orvel::skarvo
