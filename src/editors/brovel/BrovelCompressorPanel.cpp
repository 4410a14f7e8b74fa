// The "Compressor/Expander" panel: the top row (routing, the two channel
// graphs with their meters, input gains and gate) and one row per
// compressor. One table serves both compressor rows; its variant column
// holds where row B is laid out differently.

#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/BrovelLayoutParts.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace orvel::brovel {

namespace {

using namespace layout;
using b::beginColumn;
using b::beginRow;
using b::caption;
using b::end;
using b::keepAs;
using b::named;
using b::spacer;
using C = BrovelControls;

// wxDefaultCoord in both directions fixes no size, so a caption or box takes the size its content
// asks for.
const wxSize kNatural(wxDefaultCoord, wxDefaultCoord);
// Placements list proportion, flags and border, the order in which wxSizer::Add takes them. With
// border 0 the wxALL flag adds no gap.
const b::Placement kPlain{0, wxALL, 0};
// Horizontal centring works only for an item inside a column, because a sizer aligns its items
// across its own direction. Items standing in a row need kCentreV or kBottom instead.
const b::Placement kCentreH{0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0};
const b::Placement kCentreV{0, wxALL | wxALIGN_CENTER_VERTICAL, 0};
const b::Placement kBottom{0, wxALL | wxALIGN_BOTTOM, 0};
const b::Placement kBorder1{0, wxALL, 1};
// No wxTOP here: the item keeps one pixel at the sides and below but sits flush with whatever is
// above it.
const b::Placement kUnderSides1CentreV{0, wxBOTTOM | wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 1};

// ---- Top row ------------------------------------------------------------------

// Gain reduction meters read 0 to -30 dB, the output meters -80 to +6 dB.
b::PanelItemSpec meter(int id, wxtyCustomLevel*& keep, bool output) {
    // The two meter kinds differ in their numbers only; size, placement and the way the window is
    // kept are the same, so the A, B and output meters line up under one graph.
    return output
               ? b::level(id, -50, -80, 6, true, 2, {12, 160}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}, keepAs(keep))
               : b::level(id, 0, -30, 0, true, 2, {12, 160}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}, keepAs(keep));
}

// Appends one balanced column to items: a title over a row with the graph and three meter columns.
// The caller must have a row open, as the channel lands in whatever box is open at that point.
// graph and *levels[i] refer to the members of BrovelControls themselves, so the caller's small
// arrays are needed only during this call.
void addChannel(b::Items& items, const char* title, int graphId, wxtyCompressorGraph*& graph, const int levelIds[3],
                wxtyCustomLevel** levels[3]) {
    // The letters run in the same order as levelIds and levels: compressor A, compressor B,
    // output. Reordering one of the three alone would put a letter under the wrong meter.
    static const char* const kLetters[] = {"A", "B", "O"};
    items.push_back(beginColumn(kPlain));
    items.push_back(spacer({5, 12}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}));
    items.push_back(caption(title, kPlain));
    items.push_back(beginRow({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}));
    items.push_back(b::withColours(b::compressorGraph(graphId, -80, 0, 22, {175, 175}, kPlain, keepAs(graph)),
                                   wxColour(255, 255, 255), kGraphFill));
    // Each pass opens and closes its own column. Only index 2, the output, asks meter() for the
    // -80 to +6 dB range; 0 and 1 get the gain reduction range.
    for (int i = 0; i < 3; ++i) {
        items.push_back(beginColumn(kCentreV));
        items.push_back(meter(levelIds[i], *levels[i], i == 2));
        items.push_back(caption(kLetters[i], kCentreH, wxALIGN_CENTRE, {12, wxDefaultCoord}));
        items.push_back(end());
    }
    // Closes the row of graph and meters; the next end closes the channel's column, leaving the
    // caller's row open again.
    items.push_back(end());
    items.push_back(end());
}

// Lists the top row from left to right: routing, channel 1, channel 2, then the input and gate
// knobs. The list is flat, and nesting comes only from matching begin and end items. The row
// opened by the first item stays open through both addChannel calls and is closed by the last item
// of inputs, so a missing or extra end anywhere between would shift everything after it into the
// wrong box.
b::Items topRowItems(C& c) {
    b::Items items{
        beginRow({0, wxLEFT, 5}),
        // Routing.
        beginColumn({0, wxLEFT | wxRIGHT, 2}),
        spacer({5, 15}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        caption("Configuration", kPlain),
        b::choice(kCompConfigId, {200, 100}, kBorder1, named("m_comp_config", keepAs(c.m_comp_config)), kChoiceLabel),
        beginRow(kCentreH),
        beginColumn(kCentreV),
        caption("Band Split Frequency", kPlain),
        b::choice(kBandSplitId, {135, 22}, kBorder1, named("m_band_split", keepAs(c.m_band_split)), kChoiceLabel),
        caption("I/O Routing Option", kPlain),
        b::choice(kRoutingOptionId, {135, 22}, kBorder1, named("m_routing_option", keepAs(c.m_routing_option)),
                  kChoiceLabel),
        end(),
        beginColumn(kPlain),
        b::colourKnob(kAbCrossfadeId, "0", {60, 50}, kCentreH, named("m_ab_crossfade", keepAs(c.m_ab_crossfade))),
        // The blanks put "A" and "B" under the ends of the knob's travel.
        caption("A               B\nCrossfade", kCentreH, wxALIGN_CENTRE),
        end(),
        end(),
        end(),
    };
    // Ids and keeps are paired by index, in the order A, B, output that addChannel expects. A swap
    // in one array would leave a member holding another meter's window.
    const int channel1Levels[] = {kChannel1LevelAId, kChannel1LevelBId, kChannel1LevelOutId};
    wxtyCustomLevel** channel1Keeps[] = {&c.m_channel1_level_a, &c.m_channel1_level_b, &c.m_channel1_level_out};
    addChannel(items, "Channel 1 ", kChannel1GraphId, c.m_channel1_graph, channel1Levels, channel1Keeps);
    const int channel2Levels[] = {kChannel2LevelAId, kChannel2LevelBId, kChannel2LevelOutId};
    wxtyCustomLevel** channel2Keeps[] = {&c.m_channel2_level_a, &c.m_channel2_level_b, &c.m_channel2_level_out};
    addChannel(items, "Channel 2", kChannel2GraphId, c.m_channel2_graph, channel2Levels, channel2Keeps);

    // These items form a list of their own because they have to follow the channels, which
    // addChannel appends to items directly. Taken alone the list is unbalanced: it has one end
    // more than it has begins, and that one closes the top row.
    const b::Items inputs{
        spacer({5, 5}, kCentreV), beginColumn(kPlain), beginRow(kCentreH), beginColumn(kBottom),
        spacer({5, 5}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        b::colourKnob(kInput1GainId, "127", {60, 50}, kCentreH, named("m_input1_gain", keepAs(c.m_input1_gain))),
        beginRow(kCentreH), caption("Input 1 Gain", kCentreV),
        // The readouts stay hidden; they leave no gap beside their captions.
        b::hidden(b::readout(kInput1GainReadoutId, {50, 20}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 1},
                             keepAs(c.m_input1_gain_readout))),
        end(), end(), beginColumn(kCentreV),
        b::colourKnob(kInput2GainId, "127", {60, 50}, kCentreH, named("m_input2_gain", keepAs(c.m_input2_gain))),
        beginRow(kCentreH), caption("Input 2 Gain", kCentreV),
        b::hidden(b::readout(kInput2GainReadoutId, {50, 20}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 1},
                             keepAs(c.m_input2_gain_readout))),
        end(), end(), end(), beginColumn(kCentreH), spacer({5, 0}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5}),
        b::colourKnob(kGateId, "0", {60, 50}, kCentreH, named("m_gate", keepAs(c.m_gate))),
        caption("Gate Threshold", kCentreH), end(), end(),
        end(),  // the top row
    };
    // Must come after both addChannel calls: the order of the items is the order on screen, and
    // the final end shuts the row the channels stand in.
    items.insert(items.end(), inputs.begin(), inputs.end());
    return items;
}

// ---- Compressor rows ----------------------------------------------------------------

constexpr int kNoId = -1;

// What an item of the row table needs beyond its kind and placement.
enum class Setup : unsigned char {
    none,
    centredText,   // a caption drawn centred
    yellow,        // (255, 255, 0) on the control fill
    lookAhead,     // the look-ahead spin
    rangeKnob,     // 0..254 with its ring
    makeupSlider,  // the makeup gain slider, blue in row A, red in row B
};

// Keeps the window in the member of the row being built.
using KeepFn = b::Keep (*)(C&, int row);
// Each pair of members makes its own plain function, so the table can store a function pointer and
// never a window or a BrovelControls. The controls are passed in only when a row is built, which
// lets one static table serve any number of editors.
template <auto A, auto B>
b::Keep keepRow(C& c, int row) {
    return row == 0 ? keepAs(c.*A) : keepAs(c.*B);
}

// One item of a compressor row, described for both rows at once. Index 0 of each pair is row A and
// index 1 is row B, matching the row argument of toSpec. The helpers below fill it by position, so
// a new or moved field has to be followed in same, variant and control.
struct RowItem {
    Item kind;
    // kNoId stands here for captions and boxes, which toSpec then gives a standard wx id.
    int ids[2];  // row A, row B
    const char* text;
    wxSize size;
    b::Placement place[2];  // row A, row B (the variant column)
    const char* start;
    // Null for captions and boxes, of which no member keeps track.
    KeepFn keep;
    const char* names[2];  // window names, nullptr: the widget's own
    // The defaults let the helpers leave out the last fields; rowBOnly is set afterwards, on the
    // finished item.
    Setup setup = Setup::none;
    bool rowBOnly = false;
};

const b::Placement kKnobColumnBottom = kBottom;

// Expands to two template arguments: ROW_PAIR(m_enable) becomes &C::m_enable_a, &C::m_enable_b.
// The members must therefore carry the _a and _b endings.
#define ROW_PAIR(member) &C::member##_a, &C::member##_b
// Here the row letter stands before the suffix: ROW_READOUTS(m_comp_ratio) names
// m_comp_ratio_a_readout and m_comp_ratio_b_readout.
#define ROW_READOUTS(member) &C::member##_a_readout, &C::member##_b_readout

// A caption or box laid out alike in both rows.
RowItem same(Item kind, const char* text, const b::Placement& place, Setup setup = Setup::none) {
    return {kind, {kNoId, kNoId}, text, kNatural, {place, place}, "", nullptr, {nullptr, nullptr}, setup};
}
// Serves boxes only: it takes no text, id or keep, just the two placements.
RowItem variant(Item kind, const b::Placement& a, const b::Placement& b2) {
    return {kind, {kNoId, kNoId}, "", kNatural, {a, b2}, "", nullptr, {nullptr, nullptr}};
}

// An item with a window of its own in each row. The binding table finds most of compressor B's
// controls by adding kCompRowStride to A's id, so for those idB must be exactly idA +
// kCompRowStride, or the control on screen and its binding part ways. A null name leaves the
// window with the name its widget gives it.
template <auto A, auto B>
RowItem control(Item kind, int idA, int idB, const char* text, wxSize size, const b::Placement& place,
                const char* nameA, const char* nameB, Setup setup = Setup::none, const char* start = "") {
    return {kind, {idA, idB}, text, size, {place, place}, start, &keepRow<A, B>, {nameA, nameB}, setup};
}

// One knob column: the range knob, its caption and its readout.
template <auto KnobA, auto KnobB, auto ReadoutA, auto ReadoutB>
void knobColumn(std::vector<RowItem>& t, int knobIdA, const char* nameA, const char* nameB, const char* title,
                const char* start, const b::Placement& columnPlace, Setup captionSetup = Setup::none) {
    // The column is opened and closed within this function, so a call adds exactly five items and
    // leaves the nesting as it was.
    t.push_back(same(Item::beginColumn, "", columnPlace));
    t.push_back(control<KnobA, KnobB>(Item::rangeKnob, knobIdA, knobIdA + kCompRowStride, "", {75, 70}, kCentreH, nameA,
                                      nameB, Setup::rangeKnob, start));
    t.push_back(same(Item::label, title, kCentreH, captionSetup));
    // The readout has no id parameter: it takes the id right after its knob's. For a knob id n the
    // four ids are n and n + 1 in row A, n + kCompRowStride and n + 1 + kCompRowStride in row B,
    // and the layout's ids have to leave room for all of them.
    t.push_back(control<ReadoutA, ReadoutB>(Item::statusLabel, knobIdA + 1, knobIdA + 1 + kCompRowStride, "", {70, 22},
                                            {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1}, nullptr, nullptr));
    t.push_back(same(Item::end, "", kPlain));
}

// Both rows in one table: where row B differs, the item's second
// placement (and the one box only row B has) says so.
const std::vector<RowItem>& compressorRowTable() {
    // Built on the first call and then shared by both rows. It holds only ids, texts, placements
    // and function pointers, so nothing in it belongs to one particular window.
    static const std::vector<RowItem> table = [] {
        std::vector<RowItem> t;
        // Opens the box of the whole row, closed by the table's last item. Row B adds a gap of 2
        // below it; row A has none there.
        t.push_back(variant(Item::beginRow, {0, wxLEFT | wxRIGHT, 2}, {0, wxBOTTOM | wxLEFT | wxRIGHT, 2}));
        // Left block.
        t.push_back(same(Item::beginColumn, "", kCentreV));
        // The title is written for row A only. toSpec recognises this exact text and swaps it in
        // row B, so the wording must be changed in both places together.
        t.push_back(same(Item::label, "Compressor A", kCentreH));
        t.push_back(same(Item::beginRow, "", {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}));
        t.push_back(control<ROW_PAIR(m_enable)>(Item::toggle, kEnableAId, kEnableBId, "Enable", {70, 22},
                                                kUnderSides1CentreV, "m_enable_a", "m_enable_b"));
        t.push_back(control<ROW_PAIR(m_mute)>(Item::toggle, kMuteAId, kMuteBId, "Mute", {70, 22}, kUnderSides1CentreV,
                                              "m_mute_a", "m_mute_b"));
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(variant(Item::beginRow, kPlain, kCentreH));
        t.push_back(same(Item::beginColumn, "", kPlain));
        t.push_back(same(Item::label, "Type", kCentreH, Setup::centredText));
        t.push_back(control<ROW_PAIR(m_comp_type_more)>(Item::moreButton, kCompTypeMoreAId, kCompTypeMoreBId, "",
                                                        {22, 8}, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1}, nullptr,
                                                        nullptr, Setup::yellow));
        t.push_back(same(Item::end, "", kPlain));
        // control() gives both rows one placement, so the item is made first and row B's is
        // replaced before it goes into the table.
        RowItem type = control<ROW_PAIR(m_comp_type)>(Item::choice, kCompTypeAId, kCompTypeBId, kChoiceLabel, {120, 22},
                                                      {0, wxALL | wxALIGN_BOTTOM, 1}, "m_comp_type_a", "m_comp_type_b");
        // Row B centres the choice against the "Type" caption and its button, while row A sets it
        // at the bottom of the row.
        type.place[1] = {0, wxALL | wxALIGN_CENTER_VERTICAL, 1};
        t.push_back(type);
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(same(Item::beginRow, "", kPlain));
        t.push_back(same(Item::beginColumn, "", {0, wxTOP | wxBOTTOM | wxRIGHT, 2}));
        t.push_back(same(Item::label, "Soft Knee", kPlain));
        t.push_back(control<ROW_PAIR(m_comp_knee_width)>(Item::choice, kCompKneeWidthAId, kCompKneeWidthBId,
                                                         kChoiceLabel, {80, 44}, kBorder1, "m_comp_knee_width_a",
                                                         "m_comp_knee_width_b"));
        t.push_back(same(Item::end, "", kPlain));
        // The look-ahead column keeps a gap of 2 above it in row A, none in row B.
        t.push_back(variant(Item::beginColumn, {0, wxTOP | wxALIGN_CENTER_VERTICAL, 2}, kCentreV));
        t.push_back(same(Item::label, "Look Ahead", kPlain));
        t.push_back(control<ROW_PAIR(m_la_enable)>(Item::toggle, kLaEnableAId, kLaEnableBId, "On", {60, 22},
                                                   {0, wxBOTTOM | wxLEFT | wxRIGHT, 1}, "m_la_enable_a",
                                                   "m_la_enable_b"));
        t.push_back(control<ROW_PAIR(m_la_delay)>(Item::customSpin, kLaDelayAId, kLaDelayBId, "", {60, 22}, kBorder1,
                                                  "m_la_delay_a", "m_la_delay_b", Setup::lookAhead));
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(same(Item::beginRow, "", kCentreH));
        t.push_back(same(Item::end, "", kPlain));
        // A begin and its end must both carry rowBOnly. If one lacked it, row A would skip only
        // half of the pair and the boxes after it would nest wrongly.
        RowItem second = same(Item::beginRow, "", kCentreH);
        second.rowBOnly = true;
        t.push_back(second);
        RowItem secondEnd = same(Item::end, "", kPlain);
        secondEnd.rowBOnly = true;
        t.push_back(secondEnd);
        t.push_back(same(Item::end, "", kPlain));  // left block
        // Knob block.
        t.push_back(same(Item::beginColumn, "", kCentreV));
        // Row A leaves out the gap on the right that row B has; the other three sides are the
        // same.
        t.push_back(variant(Item::beginRow, {0, wxTOP | wxBOTTOM | wxLEFT | wxALIGN_CENTER_HORIZONTAL, 2},
                            {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}));
        t.push_back(same(Item::beginColumn, "", kCentreV));
        t.push_back(same(Item::beginRow, "", kCentreH));
        // The first macro supplies the two knob members, the second the two readout members, in
        // the order of knobColumn's template parameters. The calls run from left to right as the
        // knobs stand on screen.
        knobColumn<ROW_PAIR(m_comp_threshold), ROW_READOUTS(m_comp_threshold)>(
            t, kCompThresholdAId, "m_comp_threshold_a", "m_comp_threshold_b", "Threshold", "0", kPlain);
        knobColumn<ROW_PAIR(m_comp_ratio), ROW_READOUTS(m_comp_ratio)>(
            t, kCompRatioAId, "m_comp_ratio_a", "m_comp_ratio_b", "Ratio", "0", kPlain, Setup::centredText);
        knobColumn<ROW_PAIR(m_comp_attack), ROW_READOUTS(m_comp_attack)>(
            t, kCompAttackAId, "m_comp_attack_a", "m_comp_attack_b", "Attack", "127", kKnobColumnBottom);
        knobColumn<ROW_PAIR(m_comp_release), ROW_READOUTS(m_comp_release)>(
            t, kCompReleaseAId, "m_comp_release_a", "m_comp_release_b", "Release", "127", kKnobColumnBottom);
        knobColumn<ROW_PAIR(m_comp_mix), ROW_READOUTS(m_comp_mix)>(t, kCompMixAId, "m_comp_mix_a", "m_comp_mix_b",
                                                                   "Blend", "254", kKnobColumnBottom);
        knobColumn<ROW_PAIR(m_comp_output_gain), ROW_READOUTS(m_comp_output_gain)>(
            t, kCompOutputGainAId, "m_comp_output_gain_a", "m_comp_output_gain_b", "Output Gain", "64",
            kKnobColumnBottom);
        knobColumn<ROW_PAIR(m_comp_sc_hp), ROW_READOUTS(m_comp_sc_hp)>(
            t, kCompScHpAId, "m_comp_sc_hp_a", "m_comp_sc_hp_b", "Side Chain HP", "254", kKnobColumnBottom);
        knobColumn<ROW_PAIR(m_comp_sc_lp), ROW_READOUTS(m_comp_sc_lp)>(
            t, kCompScLpAId, "m_comp_sc_lp_a", "m_comp_sc_lp_b", "Side Chain LP", "254", kKnobColumnBottom);
        t.push_back(same(Item::end, "", kPlain));
        // The makeup gain line is a second row in the same column as the knobs, so it lies beneath
        // them.
        t.push_back(same(Item::beginRow, "", kPlain));
        t.push_back(same(Item::label, "Makeup Gain", {0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5}));
        t.push_back(control<ROW_PAIR(m_mug_enable)>(Item::toggle, kMugEnableAId, kMugEnableBId, "Auto", {40, 20},
                                                    kUnderSides1CentreV, "m_mug_enable_a", "m_mug_enable_b"));
        t.push_back(control<ROW_PAIR(m_mug_adjust)>(Item::singleSlider, kMugAdjustAId, kMugAdjustBId, "", {90, 20},
                                                    kCentreV, "m_mug_adjust_a", "m_mug_adjust_b", Setup::makeupSlider));
        t.push_back(control<ROW_READOUTS(m_mug_adjust)>(Item::statusLabel, kMugAdjustAReadoutId, kMugAdjustBReadoutId,
                                                        "", {50, 22}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 1}, nullptr,
                                                        nullptr, Setup::yellow));
        t.push_back(same(Item::end, "", kPlain));
        // Three boxes are still open inside the row here: the column of knobs and makeup line, the
        // row around it, and the knob block. This end and the next two close them from the inside
        // out.
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(same(Item::end, "", kPlain));
        t.push_back(same(Item::end, "", kPlain));  // knob block
        t.push_back(same(Item::end, "", kPlain));  // the row
        return t;
    }();
    return table;
}

#undef ROW_PAIR
#undef ROW_READOUTS

constexpr double kRangeKnobRadius = 21.62;

// Turns a table item into the spec the panel builder takes, picking row A's or row B's half of
// each pair. row is used as an array index and must be 0 or 1.
b::PanelItemSpec toSpec(const RowItem& r, int row, C& c) {
    b::PanelItemSpec item{.kind = r.kind,
                          .id = r.ids[row] == kNoId ? wxID_ANY : r.ids[row],
                          .text = r.text,
                          .size = r.size,
                          .place = r.place[row],
                          .start = r.start};
    // Every caption gets wxID_STATIC, whatever the table holds, so captions cannot be told apart
    // by id.
    if (r.kind == Item::label) {
        item.id = wxID_STATIC;
        if (row == 1 && std::string_view(r.text) == "Compressor A") {
            item.text = "Compressor B";
        }
    }
    // The name is attached to the keep, so an item without a keep function gets no name either.
    if (r.keep != nullptr) {
        item.keep = r.names[row] != nullptr ? named(r.names[row], r.keep(c, row)) : r.keep(c, row);
    }
    switch (r.setup) {
        case Setup::none:
            break;
        case Setup::centredText:
            item.labelStyle = wxALIGN_CENTRE;
            break;
        case Setup::yellow:
            item.foreground = kYellow;
            break;
        // Steps of a quarter millisecond. The binding stores this field in 1/48 ms, so 0.25 ms is
        // 12 and 2 ms is 96, and each step of the spin is a whole number of stored units.
        case Setup::lookAhead:
            item.minimum = 0.25;
            item.maximum = 2;
            item.increment = 0.25;
            item.unit = "ms";
            break;
        case Setup::rangeKnob:
            item.radius = kRangeKnobRadius;
            break;
        // The slider is made by its own factory, so this case returns that spec instead of item.
        // Only id, size, placement and keep are carried over; anything else set on item above is
        // dropped. The keep is moved out, so item must not be used after this. 127 is the middle
        // of 0 to 254, the position of no trim to either side.
        case Setup::makeupSlider: {
            b::PanelItemSpec slider = b::singleSlider(item.id, {.value = 127, .minimum = 0, .maximum = 254}, item.size,
                                                      item.place, std::move(item.keep));
            slider.foreground = row == 0 ? kMakeupBlue : kMakeupRed;
            return slider;
        }
    }
    return item;
}

b::Items compressorRowItems(int row, C& c) {
    b::Items items;
    for (const RowItem& r : compressorRowTable()) {
        // Only row A skips items; row B takes the whole table.
        if (r.rowBOnly && row == 0) {
            continue;
        }
        items.push_back(toSpec(r, row, c));
    }
    return items;
}

}  // namespace

// Builds the panel in two stages: buildGroup makes the panel with its header and top row, then
// both compressor rows go into a sizer added below. The second stage needs the panel and its
// sizer, so it cannot come first. The windows created on the way end up in the members of c.
void buildCompressorPanel(wxWindow& scrolled, wxSizer& column, BrovelControls& c) {
    // The top row and the rows' columns open with spacers of their own below
    // the panel's header.
    c.m_comp_panel = b::buildGroup(scrolled, column,
                                   {.id = kCompPanelId,
                                    .title = "Compressor/Expander",
                                    .background = kPanelGrey,
                                    .hasSwitch = false,
                                    .hasReset = true,
                                    .flags = wxALL},
                                   topRowItems(c), brovelPanelStyle(), true);
    c.m_comp_panel->SetName("m_comp_panel");
    wxtyCustomPanel& panel = *c.m_comp_panel;
    // Once added, this sizer belongs to the panel's sizer, which deletes it, so nothing here frees
    // it.
    auto* rows = new wxtyBoxSizer(wxVERTICAL);
    panel.GetSizer()->Add(rows, 0, wxLEFT | wxALIGN_CENTER_HORIZONTAL, 5);
    // Row 0 is compressor A and row 1 compressor B; being added in this order puts A on top.
    for (int row = 0; row < 2; ++row) {
        b::buildPanelItems(panel, *rows, compressorRowItems(row, c), brovelPanelStyle());
    }
}

}  // namespace orvel::brovel
