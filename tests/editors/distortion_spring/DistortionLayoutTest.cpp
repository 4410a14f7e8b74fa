// The distortion editor's panel as it stands right after construction,
// before any read: every group checked against its layout table, for each
// model the panel can be opened for.

#include "PanelRows.h"

#include "editors/distortion_spring/DistortionLayout.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/statbox.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

using orvel::DistortionControls;
using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::pedal_rows::append;
using orvel::test::pedal_rows::group;
using orvel::test::pedal_rows::kExternal;
using orvel::test::pedal_rows::kGrey;
using orvel::test::pedal_rows::kOrange;
using orvel::test::pedal_rows::kWhite;
using orvel::test::pedal_rows::toggle;
using Rows = std::vector<ExpectedWindow>;
using Texts = std::vector<wxString>;

// ---- Row makers: one per kind of control the panel holds --------------------

ExpectedWindow knob(int id, const wxString& name, const wxString& parent, const wxColour& colour,
                    const wxString& start = "127", wxSize size = {60, 55}) {
    // The start text feeds two fields: "127" becomes the value 127.0 and stays as the tool tip
    // "127", while "0" gives 0.0 and "0". The result of ToLong is not looked at, so callers must
    // pass plain decimal text. The range is a fixed 0 to 255; a knob with another range has to
    // overwrite it afterwards, as gateGroup() does for the low cut.
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.parent = parent;
    r.size = size;
    r.range = std::pair{0.0, 255.0};
    long value = 0;
    start.ToLong(&value);
    r.value = static_cast<double>(value);
    r.toolTip = start;
    // The one colour is expected as foreground and as background, so a group's knobs are told from
    // another group's by the colour passed in.
    r.foreground = colour;
    r.background = colour;
    return r;
}

// Captions and row labels; their wrapped texts are checked apart (see
// textsUnder), so a row names only what does not depend on the font.
ExpectedWindow text(const wxString& parent) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.parent = parent;
    return r;
}

// A text() row that also names its tool tip. In the channel groups the tip is the knob's "127",
// except under the clean mix and the level knobs, where it is empty.
ExpectedWindow caption(const wxString& parent, const wxString& tip) {
    ExpectedWindow r = text(parent);
    r.toolTip = tip;
    return r;
}

// Unlike text(), this row states the label, the size and both colours, so the label must match to
// the character, line feeds included ("100 Hz\n0 dB"). It sets no name, and its id is the shared
// wxID_STATIC, so the position under the parent is what ties a label to its knob.
ExpectedWindow statusLabel(const wxString& parent, const wxString& label, wxSize size) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStatusLabel";
    r.parent = parent;
    r.label = label;
    r.size = size;
    r.foreground = kWhite;
    r.background = kGrey;
    return r;
}

// The selection is given as the item's text and not as an index, so it has to be spelled exactly
// like one of the items. Reordering the items leaves it valid, renaming one does not.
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

// The name is the same "button" for both copy buttons of the panel; the id and the label tell them
// apart.
ExpectedWindow button(int id, const wxString& parent, const wxString& label) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyButton";
    r.name = "button";
    r.parent = parent;
    r.label = label;
    return r;
}

// Sliders run from 0 and start there, so only the upper end varies: 31 for the bass rolloff and 2
// for the treble rolloff.
ExpectedWindow slider(int id, const wxString& name, const wxString& parent, double maximum) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySlider";
    r.name = name;
    r.parent = parent;
    r.range = std::pair{0.0, maximum};
    r.value = 0;
    return r;
}

// Both range fields share the limits 0 to 1023 and differ in where they start: 1023 for the range,
// 0 for the minimum.
ExpectedWindow spin(int id, const wxString& name, const wxString& parent, double value) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtySpinCtrlDouble";
    r.name = name;
    r.parent = parent;
    r.range = std::pair{0.0, 1023.0};
    r.value = value;
    return r;
}

// ---- Channel groups ------------------------------------------------------------

const Texts kEngines = {
    "Tube Drive",
    "Smooth Tube",
    "Power Stage",
    "Crunch Tube",
    "TS9000",
    "Big Pi",
    "El Raton",
    "Fuzz Facade",
    "Bender",
    "Metal",
    "Octave Fuzz",
    "Gated Fuzz",
    "Bass Tube Drive",
    "Bass Smooth Tube",
    "Bass Power Stage",
    "Bass Crunch Tube",
    "Bass TS9000",
    "Bass Big Pi",
    "Bass El Raton",
    "Bass Fuzz Facade",
    "Bass Bender",
    "Bass Metal",
    "Bass Octave Fuzz",
    "Bass Gated Fuzz",
    "Gated Fuzz II",
    "Gated Fuzz III",
    "TS 9001",  // differs from "TS9000" (4) only by the blank
    "Maestro FZ-1A",
    "Bigger Pi",
    "Foldover",
    "OhSeeDee",
    "Fuzz Face II",
    "DS-1",
    "Rat II",
    "Bender II",
    "Metal II",
    "Octave II",
    "Smoked Glass C4L",
    "38 Special",
    "Smooth Tube II",
    "Power Stage II",
    "Crunch Tube II",
    "Grated Bass",
    "Clean - No Distortion",
    "Smoked Glass D5M",
    "The Klone",
    "Pepperface Fuzz",
    "Vari-Screamer",
    "Foldover II - Warped Drive",
    "Germanium Muffin",
};

// One knob role of both channels, left and right side by side.
struct ChannelRole {
    // Completed with "left_" or "right_" to give the window name: "drive" is expected as
    // "left_drive" with id 24400 and as "right_drive" with id 24413.
    const char* key;
    // Indexed by side, 0 for left and 1 for right, like labelWidth.
    int ids[2];
    const char* start;
    const char* captionTip;
    const char* valueLabel;  // "" for none
    // Width alone; channelGroup() adds a fixed height of 30. Rows without a value label leave it
    // at zero and it is not read for them.
    int labelWidth[2];
};

// The order is that of the windows in the box, not of the ids: on the left it runs 24400, 24402,
// 24404, 24405, 24401, 24403, 24406. Clean mix is the one knob here that starts at 0 and whose
// caption has no tip.
const ChannelRole kDriveRow[] = {
    {"drive", {24400, 24413}, "127", "127", "", {}},         {"output", {24402, 24419}, "127", "127", "", {}},
    {"voice", {24404, 24421}, "127", "127", "", {}},         {"voice_frequency", {24405, 24422}, "127", "127", "", {}},
    {"drive_balance", {24401, 24418}, "127", "127", "", {}}, {"drive_maximum", {24403, 24420}, "127", "127", "", {}},
    {"clean_mix", {24406, 24423}, "0", "", "", {}},
};

// The start texts break with a bare line feed, while the label functions for live values join
// frequency and gain with "\r\n". The label widths are 55 except for the right bass label, which
// is 60. On the left the two mid knobs have lower ids than the bass knob although they come after
// it.
const ChannelRole kLevelRow[] = {
    {"bass_level", {24409, 24414}, "127", "", "100 Hz\n0 dB", {55, 60}},
    {"mid_a_level", {24407, 24415}, "127", "", "240 Hz\n0 dB", {55, 55}},
    {"mid_b_level", {24408, 24416}, "127", "", "770 Hz\n0 dB", {55, 55}},
    {"treble_level", {24410, 24417}, "127", "", "1200 Hz\n0 dB", {55, 55}},
};

// Must follow kDriveRow and then kLevelRow, seven captions and four, because textsUnder() returns
// them in creation order. The same list serves both channels. Status label texts such as
// "Distortion Engine" do not belong in it.
const Texts kChannelCaptions = {"Drive",     "Output", "Voice", "Voice Frequency", "Drive Balance", "Drive Max",
                                "Clean Mix", "Bass",   "Mid A", "Mid B",           "Treble"};

// The side has to be 0 or 1, since it indexes the id and width arrays directly. It also picks the
// box title, the name prefix, the knob colour and the direction of the copy button; the table rows
// themselves are shared by both channels.
Rows channelGroup(int side) {
    const wxString box = side == 0 ? "Left (Channel 1) Controls" : "Right (Channel 2) Controls";
    const wxString prefix = side == 0 ? "left_" : "right_";
    const wxColour colour = side == 0 ? wxColour(100, 149, 237) : wxColour(0, 240, 0);
    Rows rows = {
        group(box),
        statusLabel(box, "Distortion Engine", {120, 20}),
        choice(side == 0 ? 24411 : 24412, prefix + "engine", box, kEngines, "Tube Drive"),
        button(side == 0 ? 24460 : 24461, box, side == 0 ? "Copy 1->2" : "Copy 2->1"),
    };
    // Two rows per knob, the knob first and its caption next.
    for (const ChannelRole& role : kDriveRow) {
        rows.push_back(knob(role.ids[side], prefix + role.key, box, colour, role.start));
        rows.push_back(caption(box, role.captionTip));
    }
    // Three rows per knob: knob, caption, value label. KeptPointersNameTheirOwnControls counts two
    // siblings on from the knob to reach the label, so this order is relied on there too.
    for (const ChannelRole& role : kLevelRow) {
        rows.push_back(knob(role.ids[side], prefix + role.key, box, colour, role.start));
        rows.push_back(caption(box, role.captionTip));
        rows.push_back(statusLabel(box, role.valueLabel, {role.labelWidth[side], 30}));
    }
    // The link toggle exists once for the pair of channels, as the last window of the left box.
    // This makes the left group one row longer than the right one.
    if (side == 0) {
        rows.push_back(toggle(24458, "link_channels", box, "Link Channels (Left Master)"));
    }
    return rows;
}

// ---- "Parametric Equalizer" and "Noise Gate and Additional Filters" -----------

const wxString kEqualizer = "Parametric Equalizer";
// Used twice over: as the text of the group's own row and as the parent named by each row inside
// it. The two must agree, so both come from this constant.
const wxString kGate = "Noise Gate and Additional Filters";
const wxColour kYellow(255, 255, 0);

// Six knobs with three rows each, then the bass filter rows, then the treble filter rows. The
// controls' ids run from 24424 to 24436 in this same order, which
// SharedToneControlsRunWithoutGapsInCreationOrder depends on.
Rows equalizerGroup() {
    Rows rows = {group(kEqualizer)};
    const struct {
        int id;
        const char* name;
    } knobs[] = {
        {24424, "bass_shelf_frequency"}, {24425, "mid_a_frequency"}, {24426, "mid_a_q"},
        {24427, "mid_b_frequency"},      {24428, "mid_b_q"},         {24429, "treble_shelf_frequency"},
    };
    for (const auto& k : knobs) {
        // Every value label starts as "100 Hz", the Q knobs' too.
        append(rows, {knob(k.id, k.name, kEqualizer, kYellow), caption(kEqualizer, ""),
                      statusLabel(kEqualizer, "100 Hz", {60, 20})});
    }
    const Texts slopes = {"Low", "Medium", "High"};
    // The bare text() rows hold the place of headings and row labels; their wording is compared
    // separately through textsUnder(). Two of them in a row are a heading followed by the label of
    // its first choice. The two filter types start differently, the bass one on shelving and the
    // treble one on "Low Pass". The boost starts at "+12dB", which is item 4 counted from 0.
    append(rows,
           {
               text(kEqualizer),  // "Bass Filter Controls"
               text(kEqualizer),
               choice(24430, "bass_cut_filter_type", kEqualizer, {"Bass Shelving Filter", "High Pass"},
                      "Bass Shelving Filter"),
               text(kEqualizer),
               choice(24431, "bass_shelf_slope", kEqualizer, slopes, "Low"),
               text(kEqualizer),
               slider(24432, "bass_boost_rolloff", kEqualizer, 31),
               text(kEqualizer),  // "Treble Filter Controls"
               text(kEqualizer),
               choice(24433, "treble_cut_filter_type", kEqualizer, {"Treble Shelving Filter", "Low Pass"}, "Low Pass"),
               text(kEqualizer),
               choice(24434, "treble_shelf_slope", kEqualizer, slopes, "Low"),
               text(kEqualizer),
               slider(24435, "treble_boost_rolloff", kEqualizer, 2),
               text(kEqualizer),
               choice(24436, "treble_boost_maximum", kEqualizer,
                      {"0dB - No Boost", "+3dB", "+6dB", "+9dB", "+12dB", "+15dB", "+20dB"}, "+12dB"),
           });
    return rows;
}

// The five controls continue the equalizer's ids, 24437 to 24441. The first knob departs from what
// knob() fills in, so it is built apart and patched before it goes into the list.
Rows gateGroup() {
    ExpectedWindow lowCut = knob(24437, "low_cut_filter", kGate, kOrange);
    // Built like the other knobs, then limited to the pedal's 29 steps: the
    // value follows the maximum down while the tip keeps the start text.
    lowCut.range = std::pair{0.0, 28.0};
    // knob() had set 127 here; with the maximum at 28 the expected value is 28, while the tool tip
    // row field remains "127".
    lowCut.value = 28;
    // These two captions get a label of their own because an unwrapped text does not vary with the
    // font. The threshold caption further down is left without one and is covered by textsUnder().
    ExpectedWindow lowCutCaption = caption(kGate, "");
    lowCutCaption.label = "Input Low Cut";  // not wrapped
    ExpectedWindow highCutCaption = caption(kGate, "");
    highCutCaption.label = "Clean High Cut";  // not wrapped
    return {
        group(kGate),
        lowCut,
        lowCutCaption,
        statusLabel(kGate, "100 Hz", {60, 20}),
        knob(24438, "clean_high_cut", kGate, kOrange),
        highCutCaption,
        statusLabel(kGate, "100 Hz", {60, 20}),
        statusLabel(kGate, "Noise Gate Controls", {110, 20}),
        toggle(24439, "noise_gate", kGate, "Enable Noise Gate"),
        text(kGate),
        choice(24440, "filter_gate_mode", kGate, {"OFF", "Low", "Medium", "High"}, "OFF"),
        knob(24441, "noise_gate_threshold", kGate, wxColour(0, 242, 242)),
        caption(kGate, ""),  // and no value label: the next window is the next group
    };
}

// ---- "I/O Routing and Control Options" and "External Control" -----------------

const wxString kRouting = "I/O Routing and Control Options";

// Both assign choices offer the same thirteen items and differ in the start selection alone. The
// blank at the end of "Voice " is part of the item text and has to stay for the comparison to
// hold.
Rows routingGroup() {
    const Texts assignments = {
        "Bass Level",           "Treble Level", "Bass Frequency", "Treble Frequency", "Mid A Level",
        "Mid A Frequency",      "Mid A Q",      "Mid B Level",    "Mid B Frequency",  "Mid B Q",
        "Distortion/Clean Mix", "Voice ",       "Voice Frequency"};
    // The labels in front of the last two choices depend on the model. They are plain text() rows
    // here so that one table fits every model; the wording is checked against ModelCase.
    return {
        group(kRouting),
        text(kRouting),
        choice(24442, "io_routing_option", kRouting,
               {"Default - Auto Select", "Stereo In, Stereo Out", "Mono In, Stereo Process, Stereo Out",
                "Mono In, Stereo Process, Mono Out", "Stereo In, Mono Output", "Mono Effect plus Dry Thru",
                "Mono In/Out with Cascaded Channels", "External Loop Pre-Effect", "External Loop Post-Effect"},
               "Default - Auto Select"),
        text(kRouting),
        choice(24443, "external_switch_mode", kRouting, {"Momentary", "Latching (toggle)"}, "Latching (toggle)"),
        text(kRouting),
        choice(24444, "external_switch_control_option", kRouting,
               {"Channel 2 Off/On", "Channel 2 Bypass", "Channel 1 Off/On", "Channel 1 Bypass", "Channel 1/2 Switch"},
               "Channel 2 Off/On"),
        text(kRouting),
        choice(24445, "bass_clean_knob_assign", kRouting, assignments, "Bass Level"),
        text(kRouting),
        choice(24446, "treble_knob_assign", kRouting, assignments, "Treble Level"),
    };
}

// Fixed controls first, then four columns of a heading, a minimum knob and a maximum knob. The
// "Min Value" and "Max Value" texts are thus created ahead of the knobs they describe.
Rows externalGroup() {
    Rows rows = {
        group(kExternal), toggle(24447, "ext_control_enable", kExternal, "Enable External Control"), text(kExternal),
        choice(24448, "ext_control_source", kExternal, {"Control Input X", "Control Input Y", "Hub Expression Input"},
               "Control Input X"),
        text(kExternal),
        choice(24449, "ext_control_dest", kExternal, {"Default (Drive Control)", "Mapped To Knobs"},
               "Default (Drive Control)"),
        // Created before the knobs 24450-24457 although their ids are higher;
        // they start at the hub input's 1023/0 while the source shows input X.
        text(kExternal), spin(24458, "control_range", kExternal, 1023), text(kExternal),
        spin(24459, "control_min", kExternal, 0),
        text(kExternal),  // "Min Value"
        text(kExternal),  // "Max Value"
    };
    // Only the minimum knob's id is listed, the maximum knob has the next one: "Treble" takes
    // 24456 and 24457.
    const struct {
        const char* heading;
        int minId;
    } columns[] = {{"Drive", 24450}, {"Output", 24452}, {"Bass/Clean", 24454}, {"Treble", 24456}};
    // The column index also makes the name suffix. For i = 2 the rows are the heading
    // "Bass/Clean", "extmin_2" with id 24454 and "extmax_2" with id 24455. These knobs are 60 by
    // 60, not the default 60 by 55.
    for (int i = 0; i < 4; ++i) {
        const wxString n = wxString::Format("_%d", i);
        append(rows, {statusLabel(kExternal, columns[i].heading, {65, 20}),
                      knob(columns[i].minId, "extmin" + n, kExternal, kWhite, "127", {60, 60}),
                      knob(columns[i].minId + 1, "extmax" + n, kExternal, kWhite, "127", {60, 60})});
    }
    return rows;
}

// The complete expectation, in creation order: the scrolled window comes first because it contains
// the groups, then the six groups one after another. Exchanging two sections here means the panel
// must build them in that order as well.
Rows wholePanel() {
    ExpectedWindow scrolled;
    scrolled.id = 10001;
    scrolled.className = "wxtyScrolledWindow";
    scrolled.name = "scrolledWindow";
    Rows rows = {scrolled};
    // The braced list keeps the six temporary vectors alive until the loop ends, so binding each
    // one by reference is valid.
    for (const Rows& section :
         {channelGroup(0), channelGroup(1), equalizerGroup(), gateGroup(), routingGroup(), externalGroup()}) {
        append(rows, section);
    }
    return rows;
}

// The static texts of one group in creation order, with the line breaks that
// wrapping put in turned back into blanks.
Texts textsUnder(const wxWindow* box) {
    // Looks at direct children only and picks them by type, which skips the knobs, choices and
    // status labels standing between the texts.
    Texts texts;
    for (const wxWindow* child : box->GetChildren()) {
        if (dynamic_cast<const wxtyStaticText*>(child) != nullptr) {
            wxString label = child->GetLabel();
            // A caption wrapped to "Drive\nBalance" is returned as "Drive Balance", so the
            // expected texts do not depend on where the font makes a line break. Blanks already in
            // the text stay, as in "Shelving Slope ".
            label.Replace("\n", " ");
            texts.push_back(label);
        }
    }
    return texts;
}

// The dump with the ids the toolkit hands out (different per panel) masked.
std::string withoutAutoIds(const std::string& dump) {
    // Works line by line on dumps where the id comes first. A line starting with '-' has a
    // negative, toolkit-assigned id: "-31990 rest" turns into "auto rest". Lines with a positive
    // id pass unchanged, so a change in the panel's own ids still shows up.
    std::istringstream lines(dump);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        // A line that starts with '-' must contain a blank: without one, find() returns npos and
        // substr() throws.
        out += line.starts_with('-') ? "auto" + line.substr(line.find(' ')) : line;
        out += '\n';
    }
    return out;
}

struct ModelCase {
    int model;  // 0: an editor without a device
    // The expected label texts in front of the two knob assign choices, the one part of the panel
    // that varies with the model.
    const char* bassCleanRow;
    const char* trebleRow;
};

// Model 0 is never relabelled by open(), so its row checks the texts the panel is built with.
// Model 247 expects the same texts, but after a call of applyDistortionAssignLabels().
const ModelCase kModels[] = {
    {0, "Bass/Clean Knob Assign", "Treble Knob Assign"},   {244, "Bass Knob Assign", "Treble Knob Assign"},
    {245, "Bass Knob Assign", "Treble Knob Assign"},       {246, "Clean Knob Assign", "Tone Knob Assign"},
    {247, "Bass/Clean Knob Assign", "Treble Knob Assign"},
};

// Gives each test a real panel inside a shown frame. The controls returned by open() are plain
// pointers into that panel, valid until the next open() or the end of the test, when the frame
// goes away.
class DistortionLayoutTest : public ::testing::Test {
protected:
    // A new editor-like panel in its own frame, built and relabelled for `model`.
    DistortionControls open(int model) {
        // On a repeated call the new frame is created first; the assignment then hands the
        // previous one to Destroyer. Pointers taken from the earlier panel must not be used after
        // this.
        frame = std::unique_ptr<wxFrame, Destroyer>(
            new wxFrame(nullptr, wxID_ANY, "distortion", wxDefaultPosition, wxSize(900, 700)));
        // The frame is the parent and therefore owns the panel; the member is only a way to reach
        // it and must not be deleted.
        panel = new wxPanel(frame.get(), wxID_ANY);
        DistortionControls controls = orvel::buildDistortionControls(*panel);
        if (model != 0) {
            orvel::applyDistortionAssignLabels(controls, model);
        }
        // Showing the frame and flushing come after the relabelling, so the checks see the panel
        // with its final texts.
        frame->Show();
        orvel::test::flushToolkitEvents();
        return controls;
    }

    // Top-level windows are to be closed with Destroy() and not with delete, because wxWidgets may
    // still have events pending for them.
    struct Destroyer {
        void operator()(wxFrame* f) const { f->Destroy(); }
    };
    std::unique_ptr<wxFrame, Destroyer> frame;
    wxPanel* panel = nullptr;
};

TEST_F(DistortionLayoutTest, EveryModelGetsThePanelOfTheTablesWithItsOwnAssignRows) {
    // Outlives the loop so that the later models can be compared with the first.
    std::string firstTree;
    for (const ModelCase& m : kModels) {
        SCOPED_TRACE(m.model);
        DistortionControls c = open(m.model);

        // The same table is used for each model, since it leaves the model-dependent texts out.
        const auto mismatches = checkLayout(*panel, wholePanel());
        EXPECT_TRUE(mismatches.empty()) << describeMismatches(mismatches);

        // Texts per box in creation order, compared after line breaks are undone. Only the routing
        // entry takes its last two texts from the model case.
        const std::pair<wxWindow*, Texts> texts[] = {
            {c.leftGroup, kChannelCaptions},
            {c.rightGroup, kChannelCaptions},
            {c.equalizerGroup,
             {"Bass Freq", "Mid A Freq", "Mid A Q", "Mid B Freq", "Mid B Q", "Treble Freq", "Bass Filter Controls",
              "Type (cut only)", "Shelving Slope ", "Shelf Boost Rolloff", "Treble Filter Controls", "Type (cut only)",
              "Shelving Slope ", "Shelf Boost Rolloff", "Boost Maximum"}},
            {c.gateGroup, {"Input Low Cut", "Clean High Cut", "Filter Gate", "Noise Gate Threshold"}},
            {c.routingGroup,
             {"I/O Routing Option", "External Switch Type", "External Switch Function", m.bassCleanRow, m.trebleRow}},
            {c.externalGroup,
             {"Control Source", "Control Destination", "Control Range", "Control Minimum", "Min Value", "Max Value"}},
        };
        for (const auto& [box, expected] : texts) {
            EXPECT_EQ(textsUnder(box), expected) << box->GetLabel();
        }
        // The column heading names the knob by its place, whatever the model.
        EXPECT_EQ(c.extColumnHeadings[2]->GetLabel(), "Bass/Clean");

        // Nothing else differs between the models: same windows, same order.
        const std::string tree = withoutAutoIds(orvel::test::dumpLayout(*panel));
        // The first model, the editor without a device, supplies the reference. Its own comparison
        // below therefore holds trivially, and the remaining four models are measured against it.
        if (firstTree.empty()) {
            firstTree = tree;
        }
        EXPECT_EQ(tree, firstTree);
    }
}

TEST_F(DistortionLayoutTest, SharedToneControlsRunWithoutGapsInCreationOrder) {
    DistortionControls c = open(246);
    std::vector<int> ids;
    // The equalizer box has to come before the gate box: the ids are collected in the order
    // visited and compared without sorting.
    for (const wxStaticBox* box : {c.equalizerGroup, c.gateGroup}) {
        for (const wxWindow* child : box->GetChildren()) {
            // Captions and value labels alike carry wxID_STATIC, so leaving that id out keeps just
            // the controls.
            if (child->GetId() != wxID_STATIC) {
                ids.push_back(child->GetId());
            }
        }
    }
    // Thirteen equalizer controls and five gate controls, giving 24424 to 24441. A control added
    // to either group changes this count and shifts the ids behind it.
    std::vector<int> expected(18);
    std::iota(expected.begin(), expected.end(), 24424);
    EXPECT_EQ(ids, expected);
}

TEST_F(DistortionLayoutTest, ScrolledAreaGroupFontsAndSpinEntry) {
    DistortionControls c = open(244);
    // Taller than the 700 pixel frame that open() creates.
    EXPECT_EQ(c.scrolledWindow->GetMinSize(), wxSize(100, 1500));
    for (const wxStaticBox* box :
         {c.leftGroup, c.rightGroup, c.equalizerGroup, c.gateGroup, c.routingGroup, c.externalGroup}) {
        EXPECT_EQ(box->GetFont().GetPointSize(), 12) << box->GetLabel();
    }
    // Wider than the 60 pixels the channel captions wrap at.
    const wxWindowList& channel = c.leftGroup->GetChildren();
    // Searches for the raw label with its line break. The text comparisons elsewhere go through
    // textsUnder(), which removes breaks, so they would pass even if the captions were not
    // wrapped.
    EXPECT_TRUE(std::any_of(channel.begin(), channel.end(),
                            [](const wxWindow* w) { return w->GetLabel() == "Drive\nBalance"; }));
    // Enter in the range fields reaches the spin controls themselves, not a
    // text-enter handler.
    for (const wxtySpinCtrlDouble* spin : {c.control_range, c.control_min}) {
        EXPECT_FALSE(spin->HasFlag(wxTE_PROCESS_ENTER)) << spin->GetName();
    }
}

// The editor finds its controls only through these pointers: each must be the
// window its name says, and each value label must sit under its own knob.
TEST_F(DistortionLayoutTest, KeptPointersNameTheirOwnControls) {
    // Model 245 is one whose assign label differs from the text the panel is built with, which the
    // label checks at the end make use of.
    DistortionControls c = open(245);
    const std::pair<const wxWindow*, const char*> named[] = {
        {c.left_engine, "left_engine"},
        {c.left_drive, "left_drive"},
        {c.left_output, "left_output"},
        {c.left_voice, "left_voice"},
        {c.left_voice_frequency, "left_voice_frequency"},
        {c.left_drive_balance, "left_drive_balance"},
        {c.left_drive_maximum, "left_drive_maximum"},
        {c.left_clean_mix, "left_clean_mix"},
        {c.left_bass_level, "left_bass_level"},
        {c.left_mid_a_level, "left_mid_a_level"},
        {c.left_mid_b_level, "left_mid_b_level"},
        {c.left_treble_level, "left_treble_level"},
        {c.link_channels, "link_channels"},
        {c.right_engine, "right_engine"},
        {c.right_drive, "right_drive"},
        {c.right_output, "right_output"},
        {c.right_voice, "right_voice"},
        {c.right_voice_frequency, "right_voice_frequency"},
        {c.right_drive_balance, "right_drive_balance"},
        {c.right_drive_maximum, "right_drive_maximum"},
        {c.right_clean_mix, "right_clean_mix"},
        {c.right_bass_level, "right_bass_level"},
        {c.right_mid_a_level, "right_mid_a_level"},
        {c.right_mid_b_level, "right_mid_b_level"},
        {c.right_treble_level, "right_treble_level"},
        {c.bass_shelf_frequency, "bass_shelf_frequency"},
        {c.mid_a_frequency, "mid_a_frequency"},
        {c.mid_a_q, "mid_a_q"},
        {c.mid_b_frequency, "mid_b_frequency"},
        {c.mid_b_q, "mid_b_q"},
        {c.treble_shelf_frequency, "treble_shelf_frequency"},
        {c.bass_cut_filter_type, "bass_cut_filter_type"},
        {c.bass_shelf_slope, "bass_shelf_slope"},
        {c.bass_boost_rolloff, "bass_boost_rolloff"},
        {c.treble_cut_filter_type, "treble_cut_filter_type"},
        {c.treble_shelf_slope, "treble_shelf_slope"},
        {c.treble_boost_rolloff, "treble_boost_rolloff"},
        {c.treble_boost_maximum, "treble_boost_maximum"},
        {c.low_cut_filter, "low_cut_filter"},
        {c.clean_high_cut, "clean_high_cut"},
        {c.noise_gate, "noise_gate"},
        {c.filter_gate_mode, "filter_gate_mode"},
        {c.noise_gate_threshold, "noise_gate_threshold"},
        {c.io_routing_option, "io_routing_option"},
        {c.external_switch_mode, "external_switch_mode"},
        {c.external_switch_control_option, "external_switch_control_option"},
        {c.bass_clean_knob_assign, "bass_clean_knob_assign"},
        {c.treble_knob_assign, "treble_knob_assign"},
        {c.ext_control_enable, "ext_control_enable"},
        {c.ext_control_source, "ext_control_source"},
        {c.ext_control_dest, "ext_control_dest"},
        {c.control_range, "control_range"},
        {c.control_min, "control_min"},
        {c.extmin_0, "extmin_0"},
        {c.extmax_0, "extmax_0"},
        {c.extmin_1, "extmin_1"},
        {c.extmax_1, "extmax_1"},
        {c.extmin_2, "extmin_2"},
        {c.extmax_2, "extmax_2"},
        {c.extmin_3, "extmin_3"},
        {c.extmax_3, "extmax_3"},
    };
    // The null check is an ASSERT so that a pointer never filled in ends the test here, before
    // GetName() is called on it.
    for (const auto& [window, name] : named) {
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->GetName(), name);
    }

    // Knob, caption, value label: the label is the knob's second sibling after it.
    const std::pair<const wxtyColorKnob*, const wxtyStatusLabel*> labelled[] = {
        {c.left_bass_level, c.leftBassLevelLabel},
        {c.left_mid_a_level, c.leftMidALevelLabel},
        {c.left_mid_b_level, c.leftMidBLevelLabel},
        {c.left_treble_level, c.leftTrebleLevelLabel},
        {c.right_bass_level, c.rightBassLevelLabel},
        {c.right_mid_a_level, c.rightMidALevelLabel},
        {c.right_mid_b_level, c.rightMidBLevelLabel},
        {c.right_treble_level, c.rightTrebleLevelLabel},
        {c.bass_shelf_frequency, c.bassShelfFrequencyLabel},
        {c.mid_a_frequency, c.midAFrequencyLabel},
        {c.mid_a_q, c.midAQLabel},
        {c.mid_b_frequency, c.midBFrequencyLabel},
        {c.mid_b_q, c.midBQLabel},
        {c.treble_shelf_frequency, c.trebleShelfFrequencyLabel},
        {c.low_cut_filter, c.lowCutFilterLabel},
        {c.clean_high_cut, c.cleanHighCutLabel},
    };
    // Many value labels start with the same "100 Hz", so their text could not show that two
    // pointers had been swapped. The position decides instead: with the knob at index n among its
    // siblings, the label pointer must equal the window at n + 2. Each step is checked against the
    // end before the next one, and gtest evaluates the increments once.
    for (const auto& [knob, label] : labelled) {
        const wxWindowList& siblings = knob->GetParent()->GetChildren();
        auto at = std::find(siblings.begin(), siblings.end(), knob);
        ASSERT_NE(at, siblings.end());
        ASSERT_NE(++at, siblings.end());
        ASSERT_NE(++at, siblings.end());
        EXPECT_EQ(*at, label) << knob->GetName();
    }

    const std::pair<const wxWindow*, const char*> boxes[] = {
        {c.leftGroup, "Left (Channel 1) Controls"},          {c.rightGroup, "Right (Channel 2) Controls"},
        {c.equalizerGroup, "Parametric Equalizer"},          {c.gateGroup, "Noise Gate and Additional Filters"},
        {c.routingGroup, "I/O Routing and Control Options"}, {c.externalGroup, "External Control"},
    };
    for (const auto& [box, caption] : boxes) {
        EXPECT_EQ(box->GetLabel(), caption);
    }
    // The index in extColumnHeadings is the column number, the same one that ends the names
    // "extmin_0" to "extmax_3".
    const char* headings[] = {"Drive", "Output", "Bass/Clean", "Treble"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.extColumnHeadings[i]->GetLabel(), headings[i]);
        EXPECT_EQ(c.extColumnHeadings[i]->GetParent(), c.externalGroup);
    }
    // Shows that the kept pointers are the very labels that get relabelled: for this model the
    // text is "Bass Knob Assign", while the column heading checked just above still reads
    // "Bass/Clean".
    EXPECT_EQ(c.bassCleanAssignLabel->GetLabel(), "Bass Knob Assign");
    EXPECT_EQ(c.trebleAssignLabel->GetLabel(), "Treble Knob Assign");
    EXPECT_EQ(c.scrolledWindow->GetId(), 10001);
}

}  // namespace
