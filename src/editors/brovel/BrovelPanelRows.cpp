// The two rows of panels below the "Compressor/Expander" panel: the graphic
// and parametric EQ with the knob assignment, then the external control, the
// on/off state a recalled preset takes and the automatic makeup references.

#include "editors/brovel/BrovelLayout.h"
#include "editors/brovel/BrovelLayoutParts.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"

#include <wx/sizer.h>
#include <wx/slider.h>

#include <array>
#include <functional>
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
using Items = b::Items;
using C = BrovelControls;

// Used for the graphic EQ sliders, which are given this colour through withColours.
const wxColour kKnobFace(237, 234, 214);

// Placements: "centred" is across the sizer's direction.
constexpr int kInRow = wxALIGN_CENTER_VERTICAL;
// A sizer can align an item only across its own direction, so kInRow belongs to items of a row and
// kInColumn to items of a column.
constexpr int kInColumn = wxALIGN_CENTER_HORIZONTAL;

// With the default border of 0, wxALL and the other side flags add no space; they take effect only
// where a border width is passed.
b::Placement at(int flags, int border = 0) { return {0, flags, border}; }

// Stores the window in `target`, named `name` when one is given.
template <class T>
b::Keep keep(T*& target, const char* name = nullptr) {
    // The target is taken by reference and filled when the window is made, so it has to be a
    // member that outlives the item list, not a local pointer. Without a name the window keeps the
    // one it was created with.
    return name != nullptr ? named(name, keepAs(target)) : keepAs(target);
}

b::PanelItemSpec listChoice(int id, const wxSize& size, const b::Placement& place, b::Keep kept) {
    return b::choice(id, size, place, std::move(kept), kChoiceLabel, 0);
}

// The fixed size gives the spins of all panels here the same width, and a height of 22 like that
// of the choices beside them.
b::PanelItemSpec spin(int id, const b::SpinRange& scale, const b::Placement& place, b::Keep kept) {
    return b::customSpin(id, scale, {60, 22}, place, std::move(kept));
}

// 0..254 shown as it is.
const b::SpinRange kPlainByte{};

// Makes the panel and the windows described by `items`. The item functions receive no parent
// window, so the members they refer to are not filled before buildGroup has run.
wxtyCustomPanel* addPanel(wxWindow& scrolled, wxSizer& row, int id, const char* title, bool hasSwitch,
                          const char* windowName, const Items& items) {
    // Expanded: the panels of a row share its height.
    wxtyCustomPanel* panel = b::buildGroup(scrolled, row,
                                           {.id = id,
                                            .title = title,
                                            .background = kPanelGrey,
                                            .hasSwitch = hasSwitch,
                                            .hasReset = false,
                                            .flags = wxALL | wxEXPAND},
                                           items, brovelPanelStyle());
    // Panels passed a null name keep the one they were created with.
    if (windowName != nullptr) {
        panel->SetName(windowName);
    }
    return panel;
}

// ---- Graphic EQ -------------------------------------------------------------

constexpr std::array<const char*, 8> kBandCaptions = {"62", "125", "250", "500", "1k", "2k", "4k", "8k"};

// Builds a location row, a row of eight sliders and a row of captions. Items nest by order: each
// beginRow needs its own end(), and a missing one would put what follows inside the wrong sizer.
Items graphicEqItems(C& c) {
    // The member, the name and the control id of a band all come from the same index: band 7 is
    // m_eq8 with the id kEq1Id + 7. The two arrays therefore have to stay in the same order.
    wxtyCustomSingleSlider* C::*const sliders[] = {&C::m_eq1, &C::m_eq2, &C::m_eq3, &C::m_eq4,
                                                   &C::m_eq5, &C::m_eq6, &C::m_eq7, &C::m_eq8};
    static constexpr std::array<const char*, 8> kNames = {"m_eq1", "m_eq2", "m_eq3", "m_eq4",
                                                          "m_eq5", "m_eq6", "m_eq7", "m_eq8"};
    Items items{
        beginRow(at(wxTOP | wxLEFT | wxRIGHT | kInColumn, 5)),
        caption("Location", at(wxALL | kInRow)),
        listChoice(kGeqLocationId, {125, 22}, at(wxALL | kInRow, 1), keep(c.m_geq_location, "m_geq_location")),
        b::flatButton(kEqFlatId, "Flat", {35, 22}, at(wxALL | kInRow, 1), keep(c.m_eq_flat, "m_eq_flat")),
        end(),
        beginRow(at(wxALL | kInColumn)),
    };
    for (int band = 0; band < 8; ++band) {
        // The last band is wider: its track leaves room for the dB scale.
        items.push_back(b::withColours(b::singleSlider(kEq1Id + band, {.vertical = true}, {band == 7 ? 42 : 25, 110},
                                                       at(wxALL | kInRow), keep(c.*sliders[band], kNames[band])),
                                       kKnobFace));
    }
    items.push_back(end());
    // Band captions under their sliders; the spacer stands under the wider
    // last slider, so both rows are 217 pixels wide.
    items.push_back(beginRow(at(wxBOTTOM | wxLEFT | wxRIGHT | kInColumn, 5)));
    // Each caption is 25 wide like the sliders above, with its text centred, so that it stands
    // under the middle of its track.
    for (const char* band : kBandCaptions) {
        items.push_back(caption(band, at(wxALL | kInRow), wxALIGN_CENTRE, {25, wxDefaultCoord}));
    }
    // The border counts on both sides, so the spacer takes 5 + 7 + 5 = 17 pixels. The captions
    // make 8 * 25 + 17 = 217 and the sliders 7 * 25 + 42 = 217; changing one width means changing
    // its partner.
    items.push_back(spacer({7, 5}, at(wxALL | kInRow, 5)));
    items.push_back(end());
    return items;
}

// ---- Parametric EQ ----------------------------------------------------------

struct ToneBand {
    // One column of the parametric EQ: a level knob, its caption and a frequency spin. The ids,
    // members and names lie together in a row, so a band is changed in one place.
    int knobId;
    wxtyColorKnob* C::*knob;
    const char* knobName;
    const char* caption;
    int spinId;
    wxtyCustomSpin* C::*spin;
    const char* spinName;
    // Members a row does not set keep the default range of 0 to 254, which is how the mid and
    // treble spins hold their steps.
    b::SpinRange scale;
    // Added to the column's flags. The treble row gives 0, which in a horizontal sizer leaves its
    // column at the top instead of centred.
    int columnAlign;
};

// The order here is the order from left to right. The bass spin holds Hz itself, so
// RefreshControls adds 25 to its field (0 becomes 25, 250 becomes 275), while mid and treble
// fields are set unchanged.
const ToneBand kToneBands[] = {
    // The bass frequency is shown as it is, 25 to 275 Hz.
    {kBassId,
     &C::m_bass,
     "m_bass",
     "Bass",
     kBassFrequencyId,
     &C::m_bass_frequency,
     "m_bass_frequency",
     {.minimum = 25, .maximum = 275, .unit = "Hz"},
     kInRow},
    // The mid and treble frequencies are steps shown on a logarithmic scale.
    {kMidId,
     &C::m_mid,
     "m_mid",
     "Mid",
     kMidFrequencyId,
     &C::m_mid_frequency,
     "m_mid_frequency",
     {.displayLow = 200, .displayHigh = 2500, .unit = "Hz", .logarithmic = true},
     kInRow},
    {kTrebleId,
     &C::m_treble,
     "m_treble",
     "Treble",
     kTrebleFrequencyId,
     &C::m_treble_frequency,
     "m_treble_frequency",
     {.displayLow = 1000, .displayHigh = 6000, .unit = "Hz", .logarithmic = true},
     0},
};

// An outer column holds the location row and, below it, the row of three band columns.
Items parametricEqItems(C& c) {
    Items items{
        beginColumn(at(wxALL | kInColumn)),
        beginRow(at(wxTOP | wxLEFT | wxRIGHT | kInColumn, 5)),
        caption("Location", at(wxALL | kInRow)),
        listChoice(kToneLocationId, {125, 22}, at(wxALL | kInRow, 1), keep(c.m_tone_location, "m_tone_location")),
        end(),
        beginRow(at(wxALL | kInColumn, 7)),
    };
    // Each pass opens and closes one column, so the band row is still the open sizer when the next
    // band is added.
    for (const ToneBand& band : kToneBands) {
        items.push_back(beginColumn(at(wxALL | band.columnAlign)));
        items.push_back(
            b::colourKnob(band.knobId, "127", {60, 50}, at(wxALL | kInColumn), keep(c.*band.knob, band.knobName)));
        items.push_back(caption(band.caption, at(wxALL | kInColumn)));
        items.push_back(spin(band.spinId, band.scale, at(wxALL | kInColumn), keep(c.*band.spin, band.spinName)));
        items.push_back(end());
    }
    // Closes the band row; the end() after it closes the outer column.
    items.push_back(end());
    items.push_back(end());
    return items;
}

// ---- Knob Assignment --------------------------------------------------------

struct KnobPair {
    // Stands once above both choices of the knob, since "Norm" and "Alt" are told apart by the
    // labels at the left of the box.
    const char* caption;
    int knob;  // its "Norm" choice; the "Alt" choice is knob + 4
};

Items knobAssignmentItems(C& c) {
    // Listed by knob number and not in the order of creation. Knob numbers start at 1, so each
    // lookup below subtracts 1.
    wxtyCustomChoice* C::*const choices[] = {&C::m_knob1_assign, &C::m_knob2_assign, &C::m_knob3_assign,
                                             &C::m_knob4_assign, &C::m_knob5_assign, &C::m_knob6_assign,
                                             &C::m_knob7_assign, &C::m_knob8_assign};
    static constexpr std::array<const char*, 8> kNames = {"m_knob1_assign", "m_knob2_assign", "m_knob3_assign",
                                                          "m_knob4_assign", "m_knob5_assign", "m_knob6_assign",
                                                          "m_knob7_assign", "m_knob8_assign"};
    // The pedal's four knobs in two boxes of two; each knob has a choice for
    // its normal and its alternative function, so the choices are created
    // 1, 5, 2, 6, 3, 7, 4, 8 and numbered by knob.
    const std::array<std::array<KnobPair, 2>, 2> boxes = {{
        {{{"Threshold", 1}, {"Ratio/Tone", 2}}},
        {{{"Blend/Attack", 3}, {"Output/Release", 4}}},
    }};
    // The first box has only side borders and the second has 5 all round, so one gap of 5
    // separates the boxes instead of two adding up.
    const b::Placement boxPlaces[] = {at(wxLEFT | wxRIGHT | kInColumn, 5), at(wxALL | kInColumn, 5)};
    // The right-hand column alone gets a right border, which keeps its choices off the edge of the
    // box.
    const b::Placement columnPlaces[] = {at(wxTOP | wxBOTTOM | kInRow, 2), at(wxTOP | wxBOTTOM | wxRIGHT | kInRow, 2)};
    Items items;
    // The two boxes are added one after the other without a sizer around them, so they go straight
    // into the panel's own.
    for (std::size_t box = 0; box < boxes.size(); ++box) {
        items.push_back(beginRow(boxPlaces[box]));
        // This label column has no heading, so it is aligned to the bottom; that brings its two
        // labels level with the choices, which stand below a caption in the columns beside it.
        items.push_back(beginColumn(at(wxALL | wxALIGN_BOTTOM)));
        // The height of 22 and the border of 1 match the choices, so each label keeps in line with
        // its row.
        items.push_back(caption("Norm", at(wxTOP | wxBOTTOM | wxLEFT, 1), 0, {wxDefaultCoord, 22}));
        items.push_back(caption("Alt", at(wxTOP | wxBOTTOM | wxLEFT | wxALIGN_RIGHT, 1), 0, {wxDefaultCoord, 22}));
        items.push_back(end());
        for (std::size_t column = 0; column < 2; ++column) {
            const KnobPair& pair = boxes[box][column];
            items.push_back(beginColumn(columnPlaces[column]));
            items.push_back(caption(pair.caption, at(wxALL | kInColumn)));
            // For "Threshold" with knob 1 this makes m_knob1_assign with the id kKnobAssignPanelId
            // + 1, then m_knob5_assign with + 5. The ids continue from the panel's own, so the
            // eight after it must stay free for these choices.
            for (const int knob : {pair.knob, pair.knob + 4}) {
                items.push_back(listChoice(kKnobAssignPanelId + knob, {150, 22}, at(wxALL, 1),
                                           keep(c.*choices[knob - 1], kNames[knob - 1])));
            }
            items.push_back(end());
        }
        items.push_back(end());
    }
    return items;
}

// ---- External Control ---------------------------------------------------------

Items externalItems(C& c) {
    // The four columns share these placements, and their choices and spins are equally high. That
    // alone keeps the fields of one slot in line, as no grid ties the rows together; a different
    // border in one column would shift its rows.
    const b::Placement columnPlace = at(wxBOTTOM | wxRIGHT, 2);
    const b::Placement captionPlace = at(wxTOP | wxBOTTOM | wxRIGHT, 2);
    // Ids count up by slot within each column: slot 2 has kExtSource1Id + 1, kExtOption1Id + 1 and
    // so on, and its record fields have the index 1.
    const b::Placement slotPlace = at(wxALL | kInColumn, 1);
    // Column by column; row n of the four columns is external-control slot n.
    return {
        beginRow(at(wxALL | kInColumn, 5)),
        beginColumn(columnPlace),
        caption("Control Source", captionPlace),
        listChoice(kExtSource1Id, {200, 22}, slotPlace, keep(c.m_ext_source_1)),
        listChoice(kExtSource1Id + 1, {200, 22}, slotPlace, keep(c.m_ext_source_2)),
        listChoice(kExtSource1Id + 2, {200, 22}, slotPlace, keep(c.m_ext_source_3)),
        end(),
        beginColumn(columnPlace),
        caption("Control Option", captionPlace),
        listChoice(kExtOption1Id, {200, 22}, slotPlace, keep(c.m_ext_option_1)),
        listChoice(kExtOption1Id + 1, {200, 22}, slotPlace, keep(c.m_ext_option_2)),
        listChoice(kExtOption1Id + 2, {200, 22}, slotPlace, keep(c.m_ext_option_3)),
        end(),
        beginColumn(columnPlace),
        caption("Min", captionPlace),
        spin(kExtMin1Id, kPlainByte, slotPlace, keep(c.m_ext_min_1)),
        spin(kExtMin1Id + 1, kPlainByte, slotPlace, keep(c.m_ext_min_2)),
        spin(kExtMin1Id + 2, kPlainByte, slotPlace, keep(c.m_ext_min_3)),
        end(),
        beginColumn(columnPlace),
        caption("Max", captionPlace),
        spin(kExtMax1Id, kPlainByte, slotPlace, keep(c.m_ext_max_1)),
        spin(kExtMax1Id + 1, kPlainByte, slotPlace, keep(c.m_ext_max_2)),
        spin(kExtMax1Id + 2, kPlainByte, slotPlace, keep(c.m_ext_max_3)),
        end(),
        end(),
    };
}

// ---- On/Off and Auto-Makeup Gain --------------------------------------------------

Items onOffItems(C& c) {
    // "Bypassed" is only the label at creation. RefreshControls replaces it with "Engaged" or
    // "Bypassed" according to the toggle, so the button must be wide enough for either.
    return {
        beginColumn(at(wxALL | kInColumn, 5)),
        caption("MIDI Preset\nRecall State", at(wxALL | kInColumn)),
        b::toggle(kOnOffId, "Bypassed", {65, 25}, at(wxBOTTOM | wxLEFT | wxRIGHT | kInColumn, 1),
                  keep(c.m_on_off, "m_on_off")),
        end(),
    };
}

Items makeupItems(C& c) {
    // The makeup level either compressor aims at, and whether its attack
    // knob counts in.
    const b::SpinRange reference{.minimum = kMakeupReferenceLowDb, .maximum = kMakeupReferenceTopDb, .unit = "dB"};
    // The spins hold dB, not the record's number: RefreshControls subtracts 36, so a field of 12
    // shows as -24 dB. For a field of 31 it raises the spin's top to -5 dB, and a later refresh
    // sets it back, so the range given here is only the starting one.
    return {
        beginColumn(at(wxTOP | wxBOTTOM | wxRIGHT | kInColumn, 5)),
        beginRow(at(wxALL | kInColumn)),
        caption("A Ref. Level", at(wxALL | kInRow, 5)),
        spin(kMugRefAId, reference, at(wxALL | kInRow, 1), keep(c.m_mug_ref_a)),
        end(),
        b::toggle(kMugIncAtkAId, "Include Attack Knob", {120, 22}, at(wxBOTTOM | wxLEFT | wxRIGHT | kInColumn, 1),
                  keep(c.m_mug_inc_atk_a)),
        beginRow(at(wxALL | kInColumn)),
        caption("B Ref. Level", at(wxALL | kInRow, 5)),
        spin(kMugRefBId, reference, at(wxALL | kInRow, 1), keep(c.m_mug_ref_b)),
        end(),
        b::toggle(kMugIncAtkBId, "Include Attack Knob", {120, 22}, at(wxBOTTOM | wxLEFT | wxRIGHT | kInColumn, 1),
                  keep(c.m_mug_inc_atk_b)),
        end(),
    };
}

}  // namespace

// The order of the calls is the order of the panels from left to right. Each item list is complete
// before its addPanel call starts, as it is an argument of that call.
void buildEqAndAssignmentRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c) {
    // The panel is kept because its header switch is a setting of its own, which RefreshControls
    // sets from "eq_enable"; the tone panel is kept likewise for "tone_enable".
    c.m_eq_panel = addPanel(scrolled, row, kEqPanelId, "Graphic EQ", true, "m_eq_panel", graphicEqItems(c));
    c.m_tone_panel = addPanel(scrolled, row, kTonePanelId, "Parametric EQ", true, "m_tone_panel", parametricEqItems(c));
    // Without a switch there is no state to show on the panel itself, so the returned pointer is
    // dropped; the choices inside are reached through their own members.
    addPanel(scrolled, row, kKnobAssignPanelId, "Knob Assignment", false, nullptr, knobAssignmentItems(c));
}

void buildGlobalRow(wxWindow& scrolled, wxSizer& row, BrovelControls& c) {
    // Kept for its switch, which shows "ext_enable". The other two panels of this row have no
    // switch and are not kept.
    c.m_ext_panel = addPanel(scrolled, row, kExtPanelId, "External Control", true, nullptr, externalItems(c));
    addPanel(scrolled, row, kOnOffPanelId, "On/Off", false, nullptr, onOffItems(c));
    addPanel(scrolled, row, kMakeupPanelId, "Auto-Makeup Gain", false, nullptr, makeupItems(c));
}

}  // namespace orvel::brovel
