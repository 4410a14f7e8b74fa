// The equaliser editor's page: a scrolled window holding a top row of five
// groups (master volume and trims, limiter, noise gate, routing, external
// switch), the equaliser group with its response graph and band columns, and
// a bottom row with the external-control slots and the engaged state. Each
// group is a table of items for the kit's builders; only the widgets the
// builders have no kind for (the band sliders, the graph and the info icon)
// are made here by hand, in their place in the creation order.
#include "editors/kit/PanelItemMakers.h"
#include "editors/kit/PanelSections.h"
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomEQ.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include <array>
#include <cstddef>
#include <string>

using namespace orvel::zorb;

namespace {

namespace b = orvel::builders;
using b::Items;
using b::Keep;
using b::Placement;

const wxColour kGroupGrey(126, 126, 126);
const wxColour kWhite(255, 255, 255);
const wxColour kLabelFill(98, 98, 98);
const wxColour kKnobBlue(100, 149, 237);
const wxColour kOutputSliderFill(112, 112, 112);
const wxColour kGraphFill(48, 48, 48);
const wxColour kInfoYellow(255, 255, 0);

// Taller than many windows, so the page is meant to be scrolled; with the rate below, one scroll
// step moves it by 10 pixels.
const wxSize kScrolledMinimum(800, 1200);
constexpr int kScrollRate = 10;

constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
// Borders that leave out one side. Stacked items use them so that the gaps between neighbours do
// not add up: a caption with a border of 2 all round, followed by a kNoTop control, leaves 2
// pixels between them and not 4.
constexpr int kNoBottom = wxLEFT | wxRIGHT | wxTOP;
constexpr int kNoTop = wxLEFT | wxRIGHT | wxBOTTOM;

// White text and controls on dark grey, blue knobs; toggle labels are
// translated like the captions.
const b::PanelStyle& zorbStyle() {
    // Built on the first call and shared from then on, so the reference handed out stays valid for
    // the builders.
    static const b::PanelStyle style{.knob = kKnobBlue,
                                     .text = kWhite,
                                     .controlFill = {82, 82, 82},
                                     .knobSize = {60, 50},
                                     .knobMaximum = 254,
                                     .cornerRadius = 5,
                                     .translateToggleLabels = true};
    return style;
}

// Makes a step that the builder runs on the finished window. The text is looked up in the
// translations at that moment, not when the item is described. Only the pointer is captured, so
// the tip has to outlive the item; string literals do.
Keep withTip(const char* tip) {
    return [tip](wxWindow* window) { window->SetToolTip(wxGetTranslation(tip)); };
}

// A caption with the "127" tip, as under the knobs and beside the gate's
// controls.
b::PanelItemSpec tippedCaption(const char* text, const Placement& place, long style = 0, int wrap = -1) {
    // The tip takes up the item's one keep step, so a caption made here cannot also be stored in a
    // field of the editor.
    b::PanelItemSpec item = b::caption(text, place, style);
    item.wrap = wrap;
    item.keep = withTip("127");
    return item;
}

// A value label under a knob, 60 x 20, with its start text.
b::PanelItemSpec valueLabel(const char* text, Keep keep) {
    // The start text only fills the label until one of the Update...Label methods writes the
    // knob's real value. The keep step is what gives those methods their pointer.
    b::PanelItemSpec item = b::withColours(b::readout(wxID_STATIC, {60, 20}, {0, wxALL | kCentreH, 0}, std::move(keep)),
                                           kWhite, kLabelFill);
    item.text = text;
    return item;
}

// A band number or the "Gain" heading: 40 x 17 over the column.
b::PanelItemSpec bandLabel(const char* text, Keep keep) {
    // Without a border at the top, so the label sits flush with the top of its column. The keep
    // step may be empty, as it is for the "Gain" heading.
    b::PanelItemSpec item = b::withColours(
        b::readout(wxID_STATIC, {40, 17}, {0, kNoTop | kCentreH, 2}, std::move(keep)), kWhite, kLabelFill);
    item.text = text;
    return item;
}

b::PanelItemSpec spin(int id, const b::SpinRange& range, const wxSize& size, const Placement& place, Keep keep) {
    return b::customSpin(id, range, size, place, std::move(keep));
}

// Shared by the ten band level spins and the output gain spin. It has to agree with the sliders:
// 18 dB in steps of 0.2 dB is 90 steps, the end of their scale.
const b::SpinRange kLevelRange{.minimum = -18, .maximum = 18, .increment = 0.2, .unit = "dB"};
const b::SpinRange kFrequencyRange{.minimum = 20, .maximum = 20000, .increment = 1, .unit = "Hz"};
const b::SpinRange kQRange{.minimum = 0.5, .maximum = 10, .increment = 0.1, .unit = "Q"};
const b::SpinRange kThresholdRange{.minimum = -100, .maximum = -25, .increment = 1, .unit = "dB"};
// A neutral range for the slots' minimum and maximum until a target is known; choosing a target
// replaces it through ConfigureExtControlRange.
const b::SpinRange kSlotRange{.minimum = 0, .maximum = 100, .increment = 1, .unit = ""};

// A vertical level slider: 0.2 dB a step over -18 ... +18 dB.
wxtyCustomEQ* addLevelSlider(wxWindow& panel, wxSizer& sizer, int id, const wxColour& background) {
    // The slider counts in whole steps, five to a dB: +18 dB is position 90, -3 dB is -15 and 0 dB
    // is 0. The inverse style puts the highest level at the top, where a plain vertical slider
    // would have its minimum. The panel owns the slider as its parent; the sizer only places it.
    auto* slider =
        new wxtyCustomEQ(&panel, id, 0, -90, 90, wxDefaultPosition, wxSize(50, 100), wxSL_VERTICAL | wxSL_INVERSE, 2);
    // Passed in by the caller because the output gain slider stands on a slightly darker grey than
    // the band sliders.
    slider->SetBackgroundColour(background);
    sizer.Add(slider, 0, wxALL | kCentreH, 0);
    return slider;
}

// The top row's groups open with a 5 x 8 spacer instead of the kit's 5 x 10.
b::PanelItemSpec topSpacer() { return b::spacer({5, 8}, {0, wxALL | kCentreH, 5}); }

// What the five top groups have in common: no switch and no reset in the header. In a horizontal
// row wxEXPAND stretches a group downwards, so all five end up as tall as the tallest.
b::SectionSpec topGroup(int id, const char* title, const char* toolTip) {
    return {.id = id,
            .title = title,
            .background = kGroupGrey,
            .hasSwitch = false,
            .hasReset = false,
            .flags = wxEXPAND | wxALL,
            .toolTip = toolTip};
}

// Adds the page's style to the kit's function of the same name. The top row's groups, whose items
// begin with topSpacer, pass true for ownTop; the two bottom groups bring no spacer and pass
// false.
wxtyCustomPanel* buildGroup(wxWindow& scrolled, wxSizer& row, const b::SectionSpec& spec, const Items& items,
                            bool ownTop) {
    return b::buildGroup(scrolled, row, spec, items, zorbStyle(), ownTop);
}

// ---- Top row ---------------------------------------------------------------------

struct MasterColumn {
    int id;
    // Pointers to members, not to widgets: the table exists before any editor does, and
    // buildMaster applies them to the editor it is filling.
    wxtyColorKnob* ZorbControls::*knob;
    const char* caption;
    int wrap;
    wxtyStatusLabel* ZorbControls::*value;
    const char* start;
};

// The order is the order on the page from left to right, and buildMaster also relies on it to find
// the middle column.
const std::array<MasterColumn, 3> kMasterColumns{{
    {kOutputVolumeId, &ZorbControls::m_outputVolumeKnob, "Output Volume", 60, &ZorbControls::m_outputVolumeValue,
     "+0dB"},
    {kInput1TrimId, &ZorbControls::m_input1TrimKnob, "Input 1 Trim", 50, &ZorbControls::m_input1TrimValue, "0dB"},
    {kInput2TrimId, &ZorbControls::m_input2TrimKnob, "Input 2 Trim", 50, &ZorbControls::m_input2TrimValue, "+0dB"},
}};

void buildMaster(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    const Placement centred{0, wxALL | kCentreH, 0};
    // The row opened here stays open across the loop and is closed after it. Every beginRow and
    // beginColumn needs its own end, otherwise the items that follow land in the wrong sizer.
    Items items{topSpacer(), b::beginRow({0, wxALL | kCentreH, 5})};
    for (std::size_t i = 0; i < kMasterColumns.size(); ++i) {
        const MasterColumn& m = kMasterColumns[i];
        items.push_back(b::beginColumn({0, wxALL, 0}));
        // The member pointer is read from the table row first and then applied to c, so keepAs is
        // given the editor's own field, which receives the finished knob.
        items.push_back(b::colourKnob(m.id, "127", {60, 50}, centred, b::keepAs(c.*m.knob)));
        items.push_back(tippedCaption(m.caption, centred, wxALIGN_CENTRE, m.wrap));
        items.push_back(valueLabel(m.start, b::keepAs(c.*m.value)));
        // Only the middle column gets this spacer; with its border of 2 it adds 4 pixels below the
        // value label.
        if (i == 1) {
            items.push_back(b::spacer({5, 0}, {0, wxALL | kCentreH, 2}));
        }
        items.push_back(b::end());
    }
    items.push_back(b::end());
    // Up to here the items are only a description; this call creates the widgets and fills the
    // fields named by the keep steps.
    c.m_masterPanel =
        buildGroup(scrolled, row, topGroup(kMasterPanelId, "Master Volume & Trim", "Master Controls"), items, true);
}

void buildLimiter(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    const Placement place{0, wxALL | kCentreH, 2};
    // One size for the three toggles, so they line up as a column of equal buttons.
    const wxSize size(85, 22);
    const Items items{
        topSpacer(),
        b::beginColumn({0, wxALL | kCentreH, 5}),
        b::toggle(kLimiterEnableId, "Enable", size, place, b::keepAs(c.m_limiterEnableToggle)),
        b::toggle(kLimiterLookAheadId, "Look-Ahead", size, place, b::keepAs(c.m_limiterLookAheadToggle)),
        b::toggle(kLimiterLinkId, "Link Channels", size, place, b::keepAs(c.m_limiterLinkToggle)),
        b::end(),
    };
    // The title is the pedal's own, spelling included.
    c.m_limiterPanel = buildGroup(scrolled, row, topGroup(kLimiterPanelId, "Limter", ""), items, true);
}

void buildNoiseGate(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    // The same size for both choices and the spin, which keeps the column's edges straight. The
    // choices are created without items; their lists have to be filled before a selection means
    // anything.
    const wxSize size(85, 22);
    const Items items{
        topSpacer(),
        b::beginColumn({0, wxALL | kCentreH, 5}),
        b::choice(kGateModeId, size, {0, wxALL | kCentreH, 2}, b::keepAs(c.m_gateModeChoice)),
        tippedCaption("Threshold", {0, wxALL, 2}),
        spin(kGateThresholdId, kThresholdRange, size, {0, kNoTop | kCentreH, 2}, b::keepAs(c.m_gateThresholdSpin)),
        tippedCaption("Gate Source", {0, wxALL, 2}),
        b::choice(kGateSourceId, size, {0, kNoTop | kCentreH, 2}, b::keepAs(c.m_gateSourceChoice)),
        b::end(),
    };
    c.m_noiseGatePanel =
        buildGroup(scrolled, row, topGroup(kNoiseGatePanelId, "Noise Gate", "Master Controls"), items, true);
}

void buildRouting(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    const wxSize size(60, 25);
    // The phase toggles have no border below and the mute toggles none above, so the two rows of
    // buttons touch and read as one block of four, a column for each channel.
    const Placement phase{0, kNoBottom | kCentreV, 2};
    const Placement mute{0, kNoTop | kCentreV, 2};
    const Items items{
        topSpacer(),
        b::beginColumn({0, kNoBottom | kCentreH, 5}),
        // Tall enough for the two-line routing items.
        b::choice(kRoutingId, {120, 40}, {0, kNoBottom | kCentreH, 2}, b::keepAs(c.m_routingChoice)),
        b::caption("Invert Channel Phase", {0, kNoBottom, 2}),
        b::beginRow({0, kNoBottom | kCentreH, 0}),
        b::toggle(kInvertPhase1Id, "Channel 1", size, phase, b::keepAs(c.m_invertPhase1Toggle)),
        b::toggle(kInvertPhase2Id, "Channel 2", size, phase, b::keepAs(c.m_invertPhase2Toggle)),
        b::end(),
        b::beginRow({0, kNoTop | kCentreH, 0}),
        b::toggle(kMute1Id, "Ch 1 Mute", size, mute, b::keepAs(c.m_mute1Toggle)),
        b::toggle(kMute2Id, "Ch 2 Mute", size, mute, b::keepAs(c.m_mute2Toggle)),
        b::end(),
        b::end(),
    };
    c.m_routingPanel = buildGroup(scrolled, row, topGroup(kRoutingPanelId, "I/O Routing", "Routing"), items, true);
}

// The assign row keeps its sizer (the refresh lays it out again when it shows
// the icon), so this group is filled in pieces around it.
void buildExternalSwitch(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    const b::SectionSpec spec = topGroup(kExternalSwitchPanelId, "External Switch", "Routing");
    // The panel has to exist before anything else, since it is the parent of the widgets below and
    // its sizer takes the pieces in order from top to bottom.
    wxtyCustomPanel* panel = b::addSectionPanel(scrolled, row, spec);
    c.m_externalSwitchPanel = panel;
    wxSizer& sizer = *panel->GetSizer();
    const Items top{topSpacer()};
    b::buildPanelItems(*panel, sizer, top, zorbStyle());
    // Does by hand what beginColumn with a border of 5 does in the other top groups. A sizer that
    // is added to another belongs to it, so nothing here needs deleting.
    auto* body = new wxtyBoxSizer(wxVERTICAL);
    sizer.Add(body, 0, wxALL | kCentreH, 5);

    // Kept in a field because a hidden window takes no room in a sizer: showing the icon later has
    // no proper effect until this row is laid out again.
    c.m_switchAssignRow = new wxtyBoxSizer(wxHORIZONTAL);
    body->Add(c.m_switchAssignRow, 0, wxALL, 0);
    const Items assignCaption{b::caption("Switch Assign", {0, wxALL | kCentreV, 2})};
    b::buildPanelItems(*panel, *c.m_switchAssignRow, assignCaption, zorbStyle());
    // Made after the caption and before the two choices, which keeps the order of creation the
    // same as the order on the page.
    c.m_switchInfo = new wxtyInfo(panel, wxID_STATIC, wxDefaultPosition, wxSize(16, 16), 0, wxString());
    c.m_switchInfo->SetForegroundColour(kInfoYellow);
    c.m_switchAssignRow->Add(c.m_switchInfo, 0, wxLEFT | wxRIGHT | kCentreV, 2);
    // Shown only by the refresh, when the pedal's jack is not set up for it.
    c.m_switchInfo->Hide();

    const wxSize size(150, 25);
    const Items rest{
        b::choice(kSwitchAssignId, size, {0, kNoTop | kCentreH, 2}, b::keepAs(c.m_switchAssignChoice)),
        b::caption("Switch Action", {0, wxALL, 2}),
        b::choice(kSwitchActionId, size, {0, wxLEFT | wxRIGHT | kCentreH, 2}, b::keepAs(c.m_switchActionChoice)),
    };
    // Goes into the body, below the assign row that was added to it first.
    b::buildPanelItems(*panel, *body, rest, zorbStyle());
}

// ---- Equalizer ---------------------------------------------------------------------

void buildSettingsColumn(wxWindow& panel, wxSizer& column, ZorbControls& c) {
    // The channel toggles have a border only above and below, so they stand in a narrow column
    // beside Split, with the spacers on either side keeping the block centred.
    const Placement channelPlace{0, wxTOP | wxBOTTOM | kCentreH, 2};
    const Placement wide{0, kNoBottom | kCentreH, 2};
    const Items items{
        b::beginRow({0, wxALL | kCentreH, 0}),
        b::spacer({3, 5}, {0, wxALL | kCentreV, 5}),
        b::toggle(kSplitId, "Split", {30, 44}, {0, wxALL | kCentreV, 5}, b::keepAs(c.m_splitToggle)),
        b::beginColumn({0, wxALL | kCentreV, 0}),
        b::toggle(kEditChannel1Id, "Channel 1", {80, 22}, channelPlace, b::keepAs(c.m_editChannel1Toggle)),
        b::toggle(kEditChannel2Id, "Channel 2", {80, 22}, channelPlace, b::keepAs(c.m_editChannel2Toggle)),
        b::end(),
        b::spacer({3, 5}, {0, wxALL | kCentreV, 5}),
        b::end(),
        b::flatButton(kFlatId, "Flat", {80, 22}, {0, wxALL | kCentreH, 2}, b::keepAs(c.m_flatButton)),
        b::beginRow({0, wxALL | kCentreH, 0}),
        b::caption("Filter Configuration", {0, wxALL | kCentreV, 2}),
        b::end(),
        b::choice(kFilterConfigId, {120, 25}, wide, b::keepAs(c.m_filterConfigChoice)),
        b::toggle(kScaleQId, "Scale Q With Gain", {120, 25}, wide, b::keepAs(c.m_scaleQToggle)),
        b::caption("Input High Pass Filter", {0, wxALL | kCentreH, 2}),
        b::choice(kInputHighPassId, {120, 25}, {0, kNoTop | kCentreH, 2}, b::keepAs(c.m_inputHighPassChoice)),
    };
    // Unlike the band columns, this one has no widget made by hand, so a single call can build it
    // from top to bottom.
    b::buildPanelItems(panel, column, items, zorbStyle());
}

// Indexed from 0, so band index 0 shows "1" and index 9 shows "10".
const std::array<const char*, 10> kBandNumbers{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// Band n's column: number, level spin, slider, frequency spin, Q spin and,
// on the outer bands, the type choice.
void buildBandColumn(wxWindow& panel, wxSizer& column, std::size_t n, ZorbControls& c) {
    const Placement centred{0, wxALL | kCentreH, 0};
    const wxSize spinSize(50, 21);
    // The column is built in three steps because the builder has no item for the slider. Each step
    // appends to the same sizer, so running them in another order would move the slider to another
    // place in the column.
    const Items head{
        bandLabel(kBandNumbers[n], b::keepAs(c.m_bandLabel[n])),
        spin(kBandGainSpinIds[n], kLevelRange, spinSize, centred, b::keepAs(c.m_bandGainSpin[n])),
    };
    b::buildPanelItems(panel, column, head, zorbStyle());
    // The index n picks the ids, the label and the fields alike, so a band's widgets always belong
    // together; mixing up one index would tie a control to another band.
    c.m_bandSlider[n] = addLevelSlider(panel, column, kBandSliderIds[n], kGroupGrey);
    // Not const like the head, as the outer bands still add their type choice.
    Items tail{
        spin(kBandFrequencySpinIds[n], kFrequencyRange, spinSize, centred, b::keepAs(c.m_bandFrequencySpin[n])),
        spin(kBandQSpinIds[n], kQRange, spinSize, centred, b::keepAs(c.m_bandQSpin[n])),
    };
    // Picture items: the type shows as its filter shape.
    if (n == 0) {
        tail.push_back(b::choice(kBand1TypeId, {50, 22}, centred, b::keepAs(c.m_band1TypeChoice), "", 1));
    } else if (n == 9) {
        tail.push_back(b::choice(kBand10TypeId, {50, 22}, centred, b::keepAs(c.m_band10TypeChoice), "", 1));
    }
    b::buildPanelItems(panel, column, tail, zorbStyle());
}

void buildGainColumn(wxWindow& panel, wxSizer& column, ZorbControls& c) {
    const Placement centred{0, wxALL | kCentreH, 0};
    // The heading gets an empty keep step: its text never changes, so no field points to it.
    const Items head{
        bandLabel("Gain", {}),
        spin(kOutputGainSpinId, kLevelRange, {50, 21}, centred, b::keepAs(c.m_outputGainSpin)),
    };
    b::buildPanelItems(panel, column, head, zorbStyle());
    // Same scale as the band sliders, so equal heights mean equal dB; the darker fill sets the
    // output level apart from the bands.
    c.m_outputGainSlider = addLevelSlider(panel, column, kOutputGainSliderId, kOutputSliderFill);
    // Toggle labels are translated in this page's style, so the text with its line break is the
    // key to look up; moving the break would lose the translation.
    const Items tail{
        b::toggle(kShowInGraphId, "Show In\nGraph", {50, 35}, {0, wxTOP | wxBOTTOM | kCentreH, 2},
                  b::keepAs(c.m_showInGraphToggle)),
    };
    b::buildPanelItems(panel, column, tail, zorbStyle());
}

void buildEqualizer(wxWindow& scrolled, wxSizer& page, ZorbControls& c) {
    // The only section with a reset in its header. Its flags leave out wxEXPAND, so in the
    // vertical page it keeps the width its contents need instead of filling the row.
    const b::SectionSpec spec{.id = kEqualizerPanelId,
                              .title = "Equalizer",
                              .background = kGroupGrey,
                              .hasSwitch = false,
                              .hasReset = true,
                              .flags = wxALL,
                              .toolTip = ""};
    wxtyCustomPanel* panel = b::addSectionPanel(scrolled, page, spec);
    c.m_equalizerPanel = panel;
    wxSizer& sizer = *panel->GetSizer();
    // This group uses the kit's own header spacer and not the shorter one of the top row.
    b::addSectionHeaderSpacer(sizer);

    // Hz logarithmic across, dB linear up; handles and curves come later.
    c.m_responseGraph = new wxtyCustomGraph(panel, wxID_STATIC, wxString(), wxDefaultPosition, wxSize(700, 300), 20,
                                            20000, -30, 30, 0, graph::kLogarithmic, graph::kLinear, 5, 22);
    c.m_responseGraph->SetForegroundColour(kWhite);
    c.m_responseGraph->SetBackgroundColour(kGraphFill);
    // The graph's 20 to 20000 Hz is the range of the frequency spins, while its -30 to 30 dB goes
    // past the 18 dB of the level controls, so a handle at full boost or cut still lies inside it.
    sizer.Add(c.m_responseGraph, 0, kNoBottom | kCentreH, 5);

    auto* bands = new wxtyBoxSizer(wxHORIZONTAL);
    sizer.Add(bands, 0, wxALL | kCentreH, 5);
    // Each call appends a new vertical sizer to the row and returns it for filling, so the order
    // of the calls below is the order of the columns from left to right.
    auto column = [bands] {
        auto* added = new wxtyBoxSizer(wxVERTICAL);
        bands->Add(added, 0, wxALL, 0);
        return added;
    };
    // Settings first, then bands 1 to 10, then the output gain: the handles on the graph and the
    // columns below it both run from low band numbers on the left.
    buildSettingsColumn(*panel, *column(), c);
    // The limit has to match the id tables, kBandNumbers and the editor's band fields, which are
    // all indexed by n without a check.
    for (std::size_t n = 0; n < 10; ++n) {
        buildBandColumn(*panel, *column(), n, c);
    }
    // Sets the output gain apart from band 10: 5 pixels and a border of 2 on either side make a
    // gap of 9.
    b::addSpacer(*bands, {5, 2}, {0, wxALL | kCentreV, 2});
    buildGainColumn(*panel, *column(), c);
}

// ---- Bottom row --------------------------------------------------------------------

void buildExternalControl(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    // The slots are built as four separate columns, not as a grid. Slot k lines up across them
    // only because all the controls are 22 pixels high with this same border and each column
    // starts with a caption placed the same way. Changing one height would shift the rows against
    // each other.
    const Placement slotPlace{0, wxALL | kCentreH, 1};
    const Placement captionPlace{0, wxRIGHT | wxTOP | wxBOTTOM, 2};
    const Placement columnPlace{0, wxRIGHT | wxBOTTOM, 5};
    // The choices show this until a source or target is chosen.
    const char* const idle = "Pitch Detect Input 1";
    // One row around the four columns; it is closed by the last of the two end items further down.
    Items items{b::beginRow({0, wxALL | kCentreH, 5})};
    items.push_back(b::beginColumn(columnPlace));
    items.push_back(b::caption("Control Source", captionPlace));
    // The loop index is the slot number, the same one that the handlers add to the base of a
    // parameter number.
    for (std::size_t k = 0; k < 4; ++k) {
        items.push_back(b::choice(kControlSourceIds[k], {200, 22}, slotPlace, b::keepAs(c.m_controlSource[k]), idle));
    }
    items.push_back(b::end());
    items.push_back(b::beginColumn(columnPlace));
    items.push_back(b::caption("Control Option", captionPlace));
    for (std::size_t k = 0; k < 4; ++k) {
        items.push_back(b::choice(kControlOptionIds[k], {180, 22}, slotPlace, b::keepAs(c.m_controlOption[k]), idle));
    }
    items.push_back(b::end());
    items.push_back(b::beginColumn(columnPlace));
    items.push_back(b::caption("Min", captionPlace));
    for (std::size_t k = 0; k < 4; ++k) {
        // Both limits start on the neutral range without a unit; the slot's target decides later
        // what the numbers stand for.
        items.push_back(spin(kControlMinIds[k], kSlotRange, {60, 22}, slotPlace, b::keepAs(c.m_controlMin[k])));
    }
    items.push_back(b::end());
    items.push_back(b::beginColumn(columnPlace));
    items.push_back(b::caption("Max", captionPlace));
    for (std::size_t k = 0; k < 4; ++k) {
        items.push_back(spin(kControlMaxIds[k], kSlotRange, {60, 22}, slotPlace, b::keepAs(c.m_controlMax[k])));
    }
    items.push_back(b::end());
    items.push_back(b::end());
    // The only group with a switch in its header. OnExternalControlSwitched asks this panel for
    // its state, which is why the panel itself is kept in a field.
    c.m_externalControlPanel = buildGroup(scrolled, row,
                                          {.id = kExternalControlPanelId,
                                           .title = "External Control",
                                           .background = kGroupGrey,
                                           .hasSwitch = true,
                                           .hasReset = false,
                                           .flags = wxEXPAND | wxALL,
                                           .toolTip = ""},
                                          items, false);
}

// The toggle starts out as "Bypassed", and OnBypassToggled rewrites that caption whenever the user
// flips it.
void buildOnOffState(wxWindow& scrolled, wxSizer& row, ZorbControls& c) {
    const Items items{
        b::beginColumn({0, wxALL | kCentreH, 5}),
        b::caption("MIDI Preset Recall State", {0, wxALL, 2}),
        b::toggle(kBypassId, "Bypassed", {120, 25}, {0, kNoTop, 2}, b::keepAs(c.m_bypassToggle)),
        b::end(),
    };
    // The returned panel is not stored, since only the toggle inside it is used later.
    buildGroup(scrolled, row,
               {.id = kOnOffPanelId,
                .title = "On/Off State",
                .background = kGroupGrey,
                .hasSwitch = false,
                .hasReset = false,
                .flags = wxEXPAND | wxALL,
                .toolTip = ""},
               items, false);
}

}  // namespace

// Builds the whole page and fills the widget pointers that the handlers use without checking. It
// has to run before the first event or refresh reaches them, and once only, as a second run would
// build a second page.
void TY270_Zorb_Editor::CreateControls() {
    auto* frame = new wxtyFlexGridSizer(2, 1, 0, 0);
    SetSizer(frame);
    // Made first, because it is the parent of every panel on the page.
    m_scrolledWindow = new wxtyScrolledWindow(this, kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                              wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    frame->Add(m_scrolledWindow, 0, wxEXPAND | wxALL, 5);
    // Without a scroll rate a wxWidgets scrolled window does not scroll, however large its
    // contents are.
    m_scrolledWindow->SetScrollRate(kScrollRate, kScrollRate);
    auto* page = new wxtyBoxSizer(wxVERTICAL);
    m_scrolledWindow->SetSizer(page);
    wxWindow& scrolled = *m_scrolledWindow;
    // The editor seen as its base class, which holds the widget fields. The builders need no more
    // than that, and the member pointers in kMasterColumns are declared on it.
    ZorbControls& c = *this;

    // The page is vertical, so the order of the blocks from here on is their order on screen: top
    // row, equaliser, bottom row.
    auto* top = new wxtyBoxSizer(wxHORIZONTAL);
    page->Add(top, 0, wxALL, 0);
    buildMaster(scrolled, *top, c);
    buildLimiter(scrolled, *top, c);
    buildNoiseGate(scrolled, *top, c);
    buildRouting(scrolled, *top, c);
    buildExternalSwitch(scrolled, *top, c);

    buildEqualizer(scrolled, *page, c);

    auto* bottom = new wxtyBoxSizer(wxHORIZONTAL);
    page->Add(bottom, 0, wxALL, 0);
    buildExternalControl(scrolled, *bottom, c);
    buildOnOffState(scrolled, *bottom, c);

    // Last: the page never lays out smaller than this, and the scrolled
    // window takes whatever room the editor gets beyond it.
    m_scrolledWindow->SetMinSize(kScrolledMinimum);
    // Rows and columns count from 0. The grid has two rows, but just the first holds anything, so
    // it gets all the spare height and the single column all the spare width.
    frame->AddGrowableRow(0, 0);
    frame->AddGrowableCol(0, 0);
}
