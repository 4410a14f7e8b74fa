/*
 * Builds the distortion editor's scrolled panel from constant tables and returns a struct of
 * pointers to its controls. A table entry holds texts, window ids and pointers to members of that
 * struct, so one loop can create a control and store it in the right field. The channel and
 * equaliser knobs are built in batches and then found again by id; the other builders return their
 * control directly. Group functions run in display order, and the final steps on fonts and the low
 * cut range need the fields they fill.
 */
#include "editors/distortion_spring/DistortionLayout.h"

#include "documents/EngineNameTables.h"
#include "editors/distortion_spring/LayoutCommon.h"
#include "editors/kit/EditorBuilders.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/statbox.h>
#include <wx/translation.h>
#include <wx/validate.h>

#include <span>
#include <type_traits>
#include <variant>
#include <vector>

namespace orvel {

namespace {

namespace b = builders;
using distortion_spring::kCentreH;
using distortion_spring::kCentreV;
using distortion_spring::kGroupFontPoints;
using distortion_spring::tr;
using C = DistortionControls;
using KnobMember = wxtyColorKnob* C::*;
using LabelMember = wxtyStatusLabel* C::*;
using ChoiceMember = wxtyChoice* C::*;
using SliderMember = wxtySlider* C::*;
using SpinMember = wxtySpinCtrlDouble* C::*;
using TextMember = wxtyStaticText* C::*;

constexpr int kScrolledId = 10001;
const wxSize kMinSize(100, 1500);
// The pedal's low cut has 29 steps; the knob is built like every other and
// then limited, as the editor shows it from the start.
constexpr double kLowCutMaximum = 28;

const wxColour kLeftColour(100, 149, 237);
const wxColour kRightColour(0, 240, 0);
const wxColour kEqualizerColour(255, 255, 0);
const wxColour kFilterColour(255, 128, 0);
const wxColour kThresholdColour(0, 242, 242);
const wxColour kExternalColour(255, 255, 255);

void place(wxSizer& sizer, wxWindow* window, const b::Placement& p) {
    sizer.Add(window, p.proportion, p.flags, p.border);
}

// Once added, the inner sizer belongs to the outer one and is freed with it, so no sizer is
// deleted in this code.
void place(wxSizer& outer, wxSizer* inner, const b::Placement& p) { outer.Add(inner, p.proportion, p.flags, p.border); }

b::RowItem spacer(wxSize size, b::Placement p) {
    b::RowItem item;
    item.kind = b::Item::spacer;
    item.size = size;
    item.place = p;
    return item;
}

b::RowItem knobItem(b::KnobSpec spec) {
    b::RowItem item;
    item.kind = b::Item::knob;
    item.knob = std::move(spec);
    return item;
}

// The item that the rows built for `id`; the tables below guarantee it.
const b::BuiltItem& builtWith(const std::vector<b::BuiltItem>& items, int id) {
    for (const b::BuiltItem& item : items) {
        // An item may have no window, hence the null test before GetId. The first match wins.
        if (const wxWindow* window = item.window(); window != nullptr && window->GetId() == id) {
            return item;
        }
    }
    // The assertion reports a table mistake where asserts are enabled; otherwise the caller just
    // gets the empty item. That item is static because a reference to it is returned.
    wxFAIL_MSG(wxString::Format("no control %d was built", id));
    static const b::BuiltItem none;
    return none;
}

// ---- Channel groups ---------------------------------------------------------

// Both channels list the same 50 engines the hub scene shows for these
// pedals; the position is the engine number.
const std::vector<wxString> kEngines = [] {
    std::vector<wxString> engines;
    for (const char* name : orvel::driveEngineNames.names()) {
        engines.emplace_back(name);
    }
    return engines;
}();

// One role of a channel: index 0 is the left channel, 1 the right.
struct ChannelKnob {
    const char* caption;
    const char* key;  // window name without the channel's prefix
    // Read with the side as index, as are knobs, labels and labelWidth: side 1 of the Bass entry
    // is id 24414, stored in right_bass_level.
    int ids[2];
    KnobMember knobs[2];
    const char* start;
    const char* captionTip;  // "" for none
    const char* valueLabel;  // "" for none
    // An entry written as {} gives two null member pointers, which buildChannel must test before
    // writing through them.
    LabelMember labels[2];
    int labelWidth[2];
};

// The two ids of a role have no fixed distance (Drive 24400 and 24413, Output 24402 and 24419), so
// a right id cannot be worked out from the left one. Clean Mix differs from the rest in starting
// at 0 and having no caption tip.
const ChannelKnob kDriveKnobs[] = {
    {"Drive", "drive", {24400, 24413}, {&C::left_drive, &C::right_drive}, "127", "127", "", {}, {}},
    {"Output", "output", {24402, 24419}, {&C::left_output, &C::right_output}, "127", "127", "", {}, {}},
    {"Voice", "voice", {24404, 24421}, {&C::left_voice, &C::right_voice}, "127", "127", "", {}, {}},
    {"Voice Frequency",
     "voice_frequency",
     {24405, 24422},
     {&C::left_voice_frequency, &C::right_voice_frequency},
     "127",
     "127",
     "",
     {},
     {}},
    {"Drive Balance",
     "drive_balance",
     {24401, 24418},
     {&C::left_drive_balance, &C::right_drive_balance},
     "127",
     "127",
     "",
     {},
     {}},
    {"Drive Max",
     "drive_maximum",
     {24403, 24420},
     {&C::left_drive_maximum, &C::right_drive_maximum},
     "127",
     "127",
     "",
     {},
     {}},
    {"Clean Mix", "clean_mix", {24406, 24423}, {&C::left_clean_mix, &C::right_clean_mix}, "0", "", "", {}, {}},
};

// The label texts here are starting texts only; they are not computed from the knobs' 127. Each
// has two lines, for which channelRows allows a height of 30.
const ChannelKnob kLevelKnobs[] = {
    {"Bass",
     "bass_level",
     {24409, 24414},
     {&C::left_bass_level, &C::right_bass_level},
     "127",
     "",
     "100 Hz\n0 dB",
     {&C::leftBassLevelLabel, &C::rightBassLevelLabel},
     {55, 60}},
    {"Mid A",
     "mid_a_level",
     {24407, 24415},
     {&C::left_mid_a_level, &C::right_mid_a_level},
     "127",
     "",
     "240 Hz\n0 dB",
     {&C::leftMidALevelLabel, &C::rightMidALevelLabel},
     {55, 55}},
    {"Mid B",
     "mid_b_level",
     {24408, 24416},
     {&C::left_mid_b_level, &C::right_mid_b_level},
     "127",
     "",
     "770 Hz\n0 dB",
     {&C::leftMidBLevelLabel, &C::rightMidBLevelLabel},
     {55, 55}},
    {"Treble",
     "treble_level",
     {24410, 24417},
     {&C::left_treble_level, &C::right_treble_level},
     "127",
     "",
     "1200 Hz\n0 dB",
     {&C::leftTrebleLevelLabel, &C::rightTrebleLevelLabel},
     {55, 55}},
};

struct Channel {
    const char* caption;
    wxColour colour;
    const char* prefix;
    wxStaticBox* C::*group;
    int engineId;
    ChoiceMember engine;
    int copyId;
    const char* copyLabel;
    bool hasLink;  // the left channel leads the link
};

constexpr int kLinkId = 24458;

// Position 0 must be the left channel, as in the pairs of ChannelKnob, because
// buildDistortionControls uses one index for both. The colours are copied during static
// initialisation, so their constants have to stay defined above this table.
const Channel kChannels[] = {
    {"Left (Channel 1) Controls", kLeftColour, "left_", &C::leftGroup, 24411, &C::left_engine, 24460, "Copy 1->2",
     true},
    {"Right (Channel 2) Controls", kRightColour, "right_", &C::rightGroup, 24412, &C::right_engine, 24461, "Copy 2->1",
     false},
};

// Describes the channel's rows without creating a window; buildChannel hands the result to
// buildRows. The side has to belong to the channel, as the knob ids come from the one and the name
// prefix from the other.
std::vector<b::RowSpec> channelRows(const Channel& channel, int side) {
    const auto knobs = [&](std::span<const ChannelKnob> roles) {
        std::vector<b::RowItem> items;
        for (const ChannelKnob& role : roles) {
            b::KnobSpec spec;
            spec.id = role.ids[side];
            spec.name = wxString(channel.prefix) + role.key;
            spec.initialText = role.start;
            spec.caption = role.caption;
            spec.captionTip = role.captionTip;
            spec.wrapWidth = 60;
            spec.valueLabel = role.valueLabel;
            spec.valueLabelSize = wxSize(role.labelWidth[side], 30);
            spec.colour = channel.colour;
            items.push_back(knobItem(spec));
        }
        return items;
    };

    b::RowItem heading;
    heading.kind = b::Item::heading;
    heading.text = "Distortion Engine";
    heading.size = wxSize(120, 20);
    heading.place = {0, kCentreV | wxALL, 0};

    b::RowItem engine;
    engine.kind = b::Item::choice;
    // Filled by position: id, items, initial item, name. The width keeps its default.
    engine.choice = {channel.engineId, kEngines, "Tube Drive", wxString(channel.prefix) + "engine"};
    engine.place = {0, kCentreV | wxALL, 0};

    b::RowItem copy;
    copy.kind = b::Item::button;
    copy.id = channel.copyId;
    copy.text = channel.copyLabel;
    copy.place = {0, kCentreV | wxTOP | wxBOTTOM, 5};

    const b::Placement knobRow{0, wxLEFT | wxTOP | wxBOTTOM, 5};
    const b::RowItem engineGap = spacer({0, 5}, {0, kCentreV | wxALL, 5});
    // The second row holds no items, just a 5 by 5 size, and parts the engine row from the knobs.
    // The level knobs must stay last, since the link toggle is appended to rows.back().
    std::vector<b::RowSpec> rows = {
        {{0, wxALL, 0}, {engineGap, heading, engineGap, engine, copy}},
        {{0, kCentreH | wxTOP | wxBOTTOM, 5}, {}, wxSize(5, 5)},
        {knobRow, knobs(kDriveKnobs)},
        {knobRow, knobs(kLevelKnobs)},
    };
    if (channel.hasLink) {
        b::RowItem link;
        link.kind = b::Item::toggle;
        link.id = kLinkId;
        link.text = "Link Channels (Left Master)";
        link.name = "link_channels";
        link.place = {0, kCentreV | wxALL, 5};
        rows.back().items.push_back(spacer({10, 5}, {0, kCentreV | wxALL, 5}));
        rows.back().items.push_back(link);
    }
    return rows;
}

// Creates the group, builds its rows in one call and then copies the wanted pointers from items
// into c. Layout and storage use the same tables, so a new knob needs a table entry and a field,
// with no code here.
void buildChannel(const b::Scaffold& scaffold, const Channel& channel, int side, C& c) {
    const b::Group group = b::addGroup(scaffold, channel.caption);
    c.*channel.group = group.box;
    const std::vector<b::RowSpec> rows = channelRows(channel, side);
    std::vector<b::BuiltItem> items;
    b::buildRows(group, rows, items);

    c.*channel.engine = builtWith(items, channel.engineId).choice;
    const auto keep = [&](std::span<const ChannelKnob> roles) {
        for (const ChannelKnob& role : roles) {
            const b::KnobBlock& block = builtWith(items, role.ids[side]).knob;
            c.*role.knobs[side] = block.knob;
            // The drive knobs have null label members, and writing through one would be undefined.
            if (role.labels[side] != nullptr) {
                c.*role.labels[side] = block.valueLabel;
            }
        }
    };
    keep(kDriveKnobs);
    keep(kLevelKnobs);
    // Runs for the left channel alone, the one whose rows contain the toggle; a lookup for the
    // right would hit the assertion in builtWith.
    if (channel.hasLink) {
        c.link_channels = builtWith(items, kLinkId).toggle;
    }
}

// ---- Labelled rows: a text, then its control ---------------------------------

// The kept member decides the kind of control the row holds.
using RowTarget = std::variant<ChoiceMember, SliderMember, SpinMember>;

// The tables fill this by position, so a new field belongs at the end. In the bass rolloff row,
// {}, {}, -1, 31, 60 means no items, no initial text, default width, maximum 31 and a label
// wrapped at 60 pixels.
struct LabelledRow {
    const char* label;
    RowTarget target;
    int id;
    const char* name;
    std::vector<wxString> items{};  // choice: position = value
    wxString initial{};             // choice: initial item; spin: initial text
    int width = -1;                 // choice width; -1 the toolkit's
    int maximum = 0;                // slider and spin
    int labelWrap = -1;
    TextMember labelMember = nullptr;  // a row label the editor renames later
};

struct LabelledRowStyle {
    b::Placement row;
    int labelWidth;
    b::Placement label;
    b::Placement control;
};

b::ChoiceSpec choiceOf(const LabelledRow& row) {
    return {.id = row.id, .items = row.items, .initialItem = row.initial, .name = row.name, .width = row.width};
}

// The range is 0 to row.maximum and the start is 0; row.initial is not used for a slider.
wxtySlider* addSlider(wxWindow* parent, wxSizer& sizer, const LabelledRow& row, const b::Placement& p) {
    auto* slider = new wxtySlider(parent, row.id, 0, 0, row.maximum, wxDefaultPosition, wxSize(120, -1),
                                  wxSL_HORIZONTAL, wxDefaultValidator, "slider");
    slider->SetName(row.name);
    place(sizer, slider, p);
    return slider;
}

// Without wxTE_PROCESS_ENTER: typed text is taken when the spin control
// itself commits it.
b::SpinSpec spinOf(const LabelledRow& row) {
    // The shown text and the number come from the same string, so they start in step:
    // control_range passes "1023" as text, 1023 as value and 1023 as maximum.
    double initial = 0;
    tr(row.initial).ToDouble(&initial);
    return {.id = row.id, .text = row.initial, .maximum = double(row.maximum), .initial = initial, .name = row.name};
}

// Each row gets a horizontal sizer of its own in column; the label goes in first and so stands
// before its control. The new control is stored in c through the row's target.
void addLabelledRows(wxWindow* box, wxSizer& column, std::span<const LabelledRow> rows, const LabelledRowStyle& style,
                     C& c) {
    for (const LabelledRow& row : rows) {
        auto* sizer = new wxtyBoxSizer(wxHORIZONTAL);
        place(column, sizer, style.row);
        wxtyStaticText* label = b::addText(box, *sizer, row.label, style.label, style.labelWidth);
        if (row.labelWrap >= 0) {
            label->Wrap(row.labelWrap);
        }
        // Just the rows that name a label member keep a pointer to their label;
        // applyDistortionAssignLabels relies on the two assign rows doing so.
        if (row.labelMember != nullptr) {
            c.*row.labelMember = label;
        }
        std::visit(
            [&](auto member) {
                using Control = std::remove_pointer_t<std::remove_reference_t<decltype(c.*member)>>;
                // The branches are chosen at compile time, as each assigns a different pointer
                // type and the wrong ones would not compile. &C::bass_shelf_slope points to a
                // wxtyChoice*, so its row takes the first branch. The last branch takes whatever
                // is neither choice nor slider, at present the spin control; a further alternative
                // in RowTarget needs a branch of its own.
                if constexpr (std::is_same_v<Control, wxtyChoice>) {
                    c.*member = b::addChoice(box, *sizer, choiceOf(row), style.control);
                } else if constexpr (std::is_same_v<Control, wxtySlider>) {
                    c.*member = addSlider(box, *sizer, row, style.control);
                } else {
                    c.*member = b::addSpin(box, *sizer, spinOf(row), style.control);
                }
            },
            row.target);
    }
}

// ---- "Parametric Equalizer" ---------------------------------------------------

struct EqualizerKnob {
    const char* caption;
    const char* name;
    int id;
    KnobMember knob;
    LabelMember label;
};

const EqualizerKnob kEqualizerKnobs[] = {
    {"Bass Freq", "bass_shelf_frequency", 24424, &C::bass_shelf_frequency, &C::bassShelfFrequencyLabel},
    {"Mid A Freq", "mid_a_frequency", 24425, &C::mid_a_frequency, &C::midAFrequencyLabel},
    {"Mid A Q", "mid_a_q", 24426, &C::mid_a_q, &C::midAQLabel},
    {"Mid B Freq", "mid_b_frequency", 24427, &C::mid_b_frequency, &C::midBFrequencyLabel},
    {"Mid B Q", "mid_b_q", 24428, &C::mid_b_q, &C::midBQLabel},
    {"Treble Freq", "treble_shelf_frequency", 24429, &C::treble_shelf_frequency, &C::trebleShelfFrequencyLabel},
};

// The shared knobs of the equaliser and filter groups start at 127 and carry
// a one-line value label until the first read rewrites it.
b::KnobSpec sharedKnob(int id, const char* name, const char* caption, int wrap, const wxColour& colour, bool label) {
    b::KnobSpec spec;
    spec.id = id;
    spec.name = name;
    spec.initialText = "127";
    spec.caption = caption;
    spec.wrapWidth = wrap;
    spec.colour = colour;
    // The Q knobs get the same starting text as the frequency knobs. The noise gate threshold
    // passes false and leaves both label fields at their defaults.
    if (label) {
        spec.valueLabel = "100 Hz";
        spec.valueLabelSize = wxSize(60, 20);
    }
    return spec;
}

// Has to stay above kFilterColumns, which copies it: within one source file, such constants are
// initialised in order of definition.
const std::vector<wxString> kSlopes = {"Low", "Medium", "High"};

struct FilterColumn {
    const char* heading;
    std::vector<LabelledRow> rows;
};

// Boost Maximum and kTrebleSpans in DistortionLabels.cpp go together by position: "+12dB" is item
// 4, whose span of 32 puts the knob's top at 32 − 20 = 12 dB. A changed or added item needs the
// matching span, as an index beyond that table is read as item 0.
const FilterColumn kFilterColumns[] = {
    {"Bass Filter Controls",
     {
         {"Type (cut only)",
          &C::bass_cut_filter_type,
          24430,
          "bass_cut_filter_type",
          {"Bass Shelving Filter", "High Pass"},
          "Bass Shelving Filter",
          120},
         {"Shelving Slope ", &C::bass_shelf_slope, 24431, "bass_shelf_slope", kSlopes, "Low", 120},
         {"Shelf Boost Rolloff", &C::bass_boost_rolloff, 24432, "bass_boost_rolloff", {}, {}, -1, 31, 60},
     }},
    {"Treble Filter Controls",
     {
         {"Type (cut only)",
          &C::treble_cut_filter_type,
          24433,
          "treble_cut_filter_type",
          {"Treble Shelving Filter", "Low Pass"},
          "Low Pass",
          120},
         {"Shelving Slope ", &C::treble_shelf_slope, 24434, "treble_shelf_slope", kSlopes, "Low", 120},
         {"Shelf Boost Rolloff", &C::treble_boost_rolloff, 24435, "treble_boost_rolloff", {}, {}, -1, 2, 60},
         {"Boost Maximum",
          &C::treble_boost_maximum,
          24436,
          "treble_boost_maximum",
          {"0dB - No Boost", "+3dB", "+6dB", "+9dB", "+12dB", "+15dB", "+20dB"},
          "+12dB",
          120},
     }},
};

// Right alignment makes the controls of a column end on one line although the labels have no fixed
// width.
const LabelledRowStyle kFilterRowStyle{
    {0, wxALL | wxALIGN_RIGHT, 0}, -1, {0, wxALL | kCentreV, 2}, {0, wxALL | kCentreV, 2}};

void buildEqualizer(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "Parametric Equalizer");
    c.equalizerGroup = group.box;

    b::RowSpec knobs{{0, wxALL, 5}, {}};
    for (const EqualizerKnob& knob : kEqualizerKnobs) {
        // A gap goes before each knob but the first: six knobs give eleven items.
        if (!knobs.items.empty()) {
            knobs.items.push_back(spacer({5, 5}, {0, wxALL | kCentreV, 0}));
        }
        knobs.items.push_back(knobItem(sharedKnob(knob.id, knob.name, knob.caption, 60, kEqualizerColour, true)));
    }
    std::vector<b::BuiltItem> items;
    b::buildRows(group, std::span(&knobs, 1), items);
    for (const EqualizerKnob& knob : kEqualizerKnobs) {
        const b::KnobBlock& block = builtWith(items, knob.id).knob;
        c.*knob.knob = block.knob;
        c.*knob.label = block.valueLabel;
    }

    wxSizer* filters = b::addRow(group, {0, wxALL, 0});
    for (const FilterColumn& filter : kFilterColumns) {
        // The two filter columns stand side by side in the row, each a heading above its own
        // labelled rows.
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        place(*filters, column, {0, wxALL, 5});
        b::addText(group.box, *column, filter.heading, {0, wxALL | kCentreH, 0});
        addLabelledRows(group.box, *column, filter.rows, kFilterRowStyle, c);
    }
}

// ---- "Noise Gate and Additional Filters" --------------------------------------

const LabelledRow kFilterGateRow{
    "Filter Gate", &C::filter_gate_mode, 24440, "filter_gate_mode", {"OFF", "Low", "Medium", "High"}, "OFF"};

// Unlike the channels, this group adds its controls one at a time and takes the pointers from the
// return values, so no id lookup is involved. The row holds, in this order, the two cut knobs and
// a nested sizer with the gate's controls and its threshold knob.
void buildGate(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "Noise Gate and Additional Filters");
    c.gateGroup = group.box;
    wxSizer* row = b::addRow(group, {0, wxALL, 5});

    b::KnobBlock lowCut =
        b::addKnobBlock(group, *row, sharedKnob(24437, "low_cut_filter", "Input Low Cut", -1, kFilterColour, true));
    c.low_cut_filter = lowCut.knob;
    c.lowCutFilterLabel = lowCut.valueLabel;
    b::addSpacer(*row, {5, 10}, {0, wxALL | kCentreV, 0});
    b::KnobBlock highCut =
        b::addKnobBlock(group, *row, sharedKnob(24438, "clean_high_cut", "Clean High Cut", -1, kFilterColour, true));
    c.clean_high_cut = highCut.knob;
    c.cleanHighCutLabel = highCut.valueLabel;
    b::addSpacer(*row, {5, 5}, {0, wxALL | kCentreV, 5});

    auto* gate = new wxtyBoxSizer(wxHORIZONTAL);
    place(*row, gate, {0, wxALL, 0});
    auto* controls = new wxtyBoxSizer(wxVERTICAL);
    place(*gate, controls, {0, wxALL | kCentreV, 0});
    b::addHeading(group, *controls, "Noise Gate Controls", wxSize(110, 20), {0, wxALL | kCentreH, 0});
    auto* toggleRow = new wxtyBoxSizer(wxHORIZONTAL);
    place(*controls, toggleRow, {0, wxALL | kCentreH, 0});
    // The line break keeps the toggle as narrow as the gate's other controls.
    c.noise_gate = b::addToggle(group, *toggleRow, 24439, "Enable Noise Gate", "noise_gate", {0, wxALL | kCentreV, 5});
    addLabelledRows(group.box, *controls, std::span(&kFilterGateRow, 1), kFilterRowStyle, c);

    // Comes after the controls column, so the knob stands beyond it in the row. It has no value
    // label, hence just the knob is taken from the block.
    c.noise_gate_threshold =
        b::addKnobBlock(group, *gate,
                        sharedKnob(24441, "noise_gate_threshold", "Noise Gate Threshold", 60, kThresholdColour, false))
            .knob;
}

// ---- "I/O Routing and Control Options" ----------------------------------------

// Both assignable knobs choose from the same list. "Voice " keeps its blank.
const std::vector<wxString> kKnobAssignments = {
    "Bass Level",           "Treble Level", "Bass Frequency",  "Treble Frequency", "Mid A Level",
    "Mid A Frequency",      "Mid A Q",      "Mid B Level",     "Mid B Frequency",  "Mid B Q",
    "Distortion/Clean Mix", "Voice ",       "Voice Frequency",
};

// In the two assign rows, 220, 0, -1 are the width, a maximum that a choice does not use, and no
// wrapping; the last two are there to reach the label member that follows. kKnobAssignments is
// copied into both rows and so has to be defined above.
const LabelledRow kRoutingRows[] = {
    {"I/O Routing Option",
     &C::io_routing_option,
     24442,
     "io_routing_option",
     {"Default - Auto Select", "Stereo In, Stereo Out", "Mono In, Stereo Process, Stereo Out",
      "Mono In, Stereo Process, Mono Out", "Stereo In, Mono Output", "Mono Effect plus Dry Thru",
      "Mono In/Out with Cascaded Channels", "External Loop Pre-Effect", "External Loop Post-Effect"},
     "Default - Auto Select",
     220},
    {"External Switch Type",
     &C::external_switch_mode,
     24443,
     "external_switch_mode",
     {"Momentary", "Latching (toggle)"},
     "Latching (toggle)",
     220},
    {"External Switch Function",
     &C::external_switch_control_option,
     24444,
     "external_switch_control_option",
     {"Channel 2 Off/On", "Channel 2 Bypass", "Channel 1 Off/On", "Channel 1 Bypass", "Channel 1/2 Switch"},
     "Channel 2 Off/On",
     220},
    {"Bass/Clean Knob Assign", &C::bass_clean_knob_assign, 24445, "bass_clean_knob_assign", kKnobAssignments,
     "Bass Level", 220, 0, -1, &C::bassCleanAssignLabel},
    {"Treble Knob Assign", &C::treble_knob_assign, 24446, "treble_knob_assign", kKnobAssignments, "Treble Level", 220,
     0, -1, &C::trebleAssignLabel},
};

// The fixed label width of 120 makes the controls of successive rows start on one line.
const LabelledRowStyle kOptionRowStyle{{0, wxALL, 0}, 120, {0, wxALL | kCentreV, 5}, {0, wxALL | kCentreV, 2}};

void buildRouting(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "I/O Routing and Control Options");
    c.routingGroup = group.box;
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    place(*group.sizer, column, {0, wxALL | kCentreH, 5});
    addLabelledRows(group.box, *column, kRoutingRows, kOptionRowStyle, c);
}

// ---- "External Control" -------------------------------------------------------

// The range and minimum start at the hub input's defaults even though the
// source starts on "Control Input X": only a source change or a read aligns them.
const LabelledRow kExternalRows[] = {
    {"Control Source",
     &C::ext_control_source,
     24448,
     "ext_control_source",
     {"Control Input X", "Control Input Y", "Hub Expression Input"},
     "Control Input X",
     200},
    {"Control Destination",
     &C::ext_control_dest,
     24449,
     "ext_control_dest",
     {"Default (Drive Control)", "Mapped To Knobs"},
     "Default (Drive Control)",
     200},
    {"Control Range", &C::control_range, 24458, "control_range", {}, "1023", -1, 1023},
    {"Control Minimum", &C::control_min, 24459, "control_min", {}, "0", -1, 1023},
};

struct ExternalColumn {
    const char* heading;
    int minId;
    const char* minName;
    KnobMember min;
    int maxId;
    const char* maxName;
    KnobMember max;
};

// The position is also the index in extColumnHeadings and matches the number in the member names:
// Treble, at 3, goes with extmin_3 and extmax_3. That array must have room for each entry.
const ExternalColumn kExternalColumns[] = {
    {"Drive", 24450, "extmin_0", &C::extmin_0, 24451, "extmax_0", &C::extmax_0},
    {"Output", 24452, "extmin_1", &C::extmin_1, 24453, "extmax_1", &C::extmax_1},
    {"Bass/Clean", 24454, "extmin_2", &C::extmin_2, 24455, "extmax_2", &C::extmax_2},
    {"Treble", 24456, "extmin_3", &C::extmin_3, 24457, "extmax_3", &C::extmax_3},
};

// A minimum or maximum knob: a knob block's knob without caption or label.
b::KnobSpec rangeKnob(int id, const char* name) {
    return {.id = id, .name = name, .initialText = "127", .colour = kExternalColour, .size = wxSize(60, 60)};
}

void buildExternal(const b::Scaffold& scaffold, C& c) {
    const b::Group group = b::addGroup(scaffold, "External Control");
    c.externalGroup = group.box;
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    place(*group.sizer, column, {0, wxALL, 0});

    c.ext_control_enable = b::addToggle(group, *column, 24447, "Enable External Control", "ext_control_enable",
                                        {0, wxLEFT | wxRIGHT | wxBOTTOM, 5});
    addLabelledRows(group.box, *column, kExternalRows, kOptionRowStyle, c);

    auto* knobs = new wxtyBoxSizer(wxHORIZONTAL);
    place(*column, knobs, {0, wxALL, 5});
    auto* captions = new wxtyBoxSizer(wxVERTICAL);
    // Aligned to the bottom, because the knob columns begin with a heading and the captions belong
    // beside the knobs below it. The captions follow the order in which the knobs are added,
    // minimum above maximum.
    place(*knobs, captions, {0, wxALL | wxALIGN_BOTTOM, 5});
    const struct {
        const char* text;
        wxSize spacerBelow;
    } kCaptions[] = {{"Min Value", {5, 20}}, {"Max Value", {5, 10}}};
    for (const auto& caption : kCaptions) {
        b::addText(group.box, *captions, caption.text, {0, wxALL | kCentreH, 0})->Wrap(40);
        b::addSpacer(*captions, caption.spacerBelow, {0, wxALL | kCentreH, 5});
    }

    for (std::size_t i = 0; i < std::size(kExternalColumns); ++i) {
        const ExternalColumn& spec = kExternalColumns[i];
        if (i > 0) {
            b::addSpacer(*knobs, {5, 5}, {0, wxALL | kCentreV, 0});
        }
        auto* knobColumn = new wxtyBoxSizer(wxVERTICAL);
        place(*knobs, knobColumn, {0, wxALL | kCentreV, 0});
        c.extColumnHeadings[i] =
            b::addHeading(group, *knobColumn, spec.heading, wxSize(65, 20), {0, wxALL | kCentreH, 0});
        c.*spec.min = b::addKnob(group.box, *knobColumn, rangeKnob(spec.minId, spec.minName), {0, wxALL | kCentreH, 0});
        c.*spec.max = b::addKnob(group.box, *knobColumn, rangeKnob(spec.maxId, spec.maxName), {0, wxALL | kCentreH, 0});
    }
}

}  // namespace

// The struct holds plain pointers to windows owned by the window tree under editor, so a returned
// copy must not be used once those windows are gone. The order of the groups in the panel is the
// order of the calls.
DistortionControls buildDistortionControls(wxWindow& editor) {
    DistortionControls c;
    const b::Scaffold scaffold = b::beginScrolledPanel(editor, kScrolledId);
    c.scrolledWindow = scaffold.scrolled;
    for (int side = 0; side < 2; ++side) {
        buildChannel(scaffold, kChannels[side], side, c);
    }
    buildEqualizer(scaffold, c);
    buildGate(scaffold, c);
    buildRouting(scaffold, c);
    buildExternal(scaffold, c);
    // Closes what beginScrolledPanel opened, so further groups have to be added above it.
    b::finishScrolledPanel(scaffold, kMinSize);

    // GetFont returns a copy, so the editor's own font keeps its size. The loop needs each box to
    // have been set by its group function, and a new group has to join the list to get the font.
    wxFont groupFont = editor.GetFont();
    groupFont.SetPointSize(kGroupFontPoints);
    for (wxStaticBox* box :
         {c.leftGroup, c.rightGroup, c.equalizerGroup, c.gateGroup, c.routingGroup, c.externalGroup}) {
        box->SetFont(groupFont);
    }
    c.low_cut_filter->SetMax(kLowCutMaximum);
    return c;
}

// Sets the two assign labels from the table entry of the model: 246 gives "Clean Knob Assign" and
// "Tone Knob Assign". A model outside the table leaves both as they are. Needs a struct filled by
// buildDistortionControls, since that is where the label pointers are set. The texts are replaced
// outright, so it can be called again for another model.
void applyDistortionAssignLabels(DistortionControls& controls, int model) {
    struct Labels {
        int model;
        const char* bassClean;
        const char* treble;
    };
    static constexpr Labels kByModel[] = {
        {244, "Bass Knob Assign", "Treble Knob Assign"},
        {245, "Bass Knob Assign", "Treble Knob Assign"},
        {246, "Clean Knob Assign", "Tone Knob Assign"},
    };
    for (const Labels& labels : kByModel) {
        if (labels.model == model) {
            controls.bassCleanAssignLabel->SetLabel(tr(labels.bassClean));
            controls.trebleAssignLabel->SetLabel(tr(labels.treble));
            return;
        }
    }
}

}  // namespace orvel
