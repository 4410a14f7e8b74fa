// Rows 3 and 4: the two processing chains, each a distortion, a filtering
// and a mix group. One table serves both chains; the chain picks the ids,
// the kept members and the titles.

#include "editors/lorivan/LorivanLayout.h"
#include "editors/lorivan/LorivanLayoutParts.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

#include <functional>
#include <span>

namespace orvel::lorivan::layout {

namespace {

using L = LorivanControls;
using Keep = std::function<void(wxWindow*)> (*)(LorivanControls&, int chain);

// Keeps the window in the member of the chain being built.
template <auto First, auto Second>
std::function<void(wxWindow*)> keepChain(LorivanControls& c, int chain) {
    // The two members are template arguments, so each pair becomes a plain function whose address
    // fits the Keep pointer in the constant tables. Any chain other than 0 selects the second
    // member.
    return chain == 0 ? b::keepAs(c.*First) : b::keepAs(c.*Second);
}

// Has to differ from every real offset. 0 would not do, because it is the offset of the distortion
// panel itself.
constexpr int kNoId = -1;

// One item of a chain's group: its id as the distance from the chain's
// first id (kDist1PanelId or kDist2PanelId).
struct ChainItem {
    Item kind;
    // Added to the first id of the chain being built, so the second chain's ids must follow in the
    // same order and with the same gaps as the first chain's.
    int offset;  // kNoId: none of its own
    const char* text;
    wxSize size;
    b::Placement place;
    const char* start;
    int wrap;
    // Null for rows, columns, ends and labels, which have no member to be kept in.
    Keep keep;
    // Last and with a default, so the positional rows below can leave it out; just the lock label
    // sets it.
    bool secondChainOnly = false;
};

// Takes ids of the first chain only. An id of the second chain already contains kChainStride,
// which itemsOf would then add once more.
constexpr int at(int id) { return id - kDist1PanelId; }

// Default coordinates in both directions leave the size to the control or sizer.
const wxSize kNatural(wxDefaultCoord, wxDefaultCoord);
// For the end items, which close a sizer and place nothing themselves.
const b::Placement kNone{};
const b::Placement kPlain{0, wxALL, 0};
const b::Placement kCentredVertically{0, wxALL | wxALIGN_CENTER_VERTICAL, 0};

// The monitor stands beside a column with the type choice, the three knobs and, in the second
// chain, the lock label. The record has a single set of distortion fields (parameters 62 to 66)
// for both chains. Leaving the label out for the first chain doesn't upset the nesting, since it
// is neither a begin nor an end: 14 entries become 13, still with four of each.
const ChainItem kDistortion[] = {
    {Item::beginRow, kNoId, "", kNatural, kContent, "", kNoWrap, nullptr},
    {Item::monitor,
     at(kDist1InputsId),
     "Inputs",
     {50, 110},
     {0, wxALL, 1},
     "",
     kNoWrap,
     &keepChain<&L::m_dist1_inputs, &L::m_dist2_inputs>},
    {Item::beginColumn, kNoId, "", kNatural, kPlain, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice,
     at(kDist1TypeId),
     "",
     {150, 20},
     kInRow,
     "",
     kNoWrap,
     &keepChain<&L::m_dist1_type, &L::m_dist2_type>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kPlain, "", kNoWrap, nullptr},
    {Item::knobColumn, at(kDist1DriveId), "Drive", kNatural, kPlain, "127", kKnobWrap,
     &keepChain<&L::m_dist1_drive, &L::m_dist2_drive>},
    {Item::knobColumn, at(kDist1CleanMixId), "Clean Mix", kNatural, kPlain, "127", kNoWrap,
     &keepChain<&L::m_dist1_clean_mix, &L::m_dist2_clean_mix>},
    {Item::knobColumn, at(kDist1OutputId), "Output", kNatural, kPlain, "0", kNoWrap,
     &keepChain<&L::m_dist1_output, &L::m_dist2_output>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    // The second chain's distortion follows the first one's settings.
    {Item::label,
     kNoId,
     "*Locked to Distortion 1",
     kNatural,
     {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5},
     "",
     kNoWrap,
     nullptr,
     true},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

// After the monitor and the empty column comes a column of three rows: type with invert, the
// knobs, and modulation source with pitch tracking. The three ends at the bottom close the last
// row, that column and the outer row, in this order.
const ChainItem kFiltering[] = {
    {Item::beginRow, kNoId, "", kNatural, kContent, "", kNoWrap, nullptr},
    {Item::monitor,
     at(kFilter1InputsId),
     "Inputs",
     {50, 110},
     {0, wxALL, 1},
     "",
     kNoWrap,
     &keepChain<&L::m_filter1_inputs, &L::m_filter2_inputs>},
    // An empty column between the monitor and the controls.
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginColumn, kNoId, "", kNatural, {0, wxALL | wxEXPAND, 0}, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice,
     at(kFilter1TypeId),
     "",
     {140, 20},
     kInRow,
     "",
     kNoWrap,
     &keepChain<&L::m_filter1_type, &L::m_filter2_type>},
    {Item::toggle,
     at(kFilter1InvertId),
     "Invert",
     {60, 20},
     kInRow,
     "",
     kNoWrap,
     &keepChain<&L::m_filter1_invert, &L::m_filter2_invert>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::knobColumn, at(kFilter1DepthId), "Depth", kNatural, kPlain, "127", kKnobWrap,
     &keepChain<&L::m_filter1_depth, &L::m_filter2_depth>},
    {Item::knobColumn, at(kFilter1FrequencyId), "Frequency", kNatural, kPlain, "127", kNoWrap,
     &keepChain<&L::m_filter1_frequency, &L::m_filter2_frequency>},
    {Item::knobColumn, at(kFilter1QId), "Q", kNatural, kPlain, "0", kNoWrap,
     &keepChain<&L::m_filter1_q, &L::m_filter2_q>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice,
     at(kFilter1ModSourceId),
     "",
     {90, 20},
     kInRow,
     "",
     kNoWrap,
     &keepChain<&L::m_filter1_mod_source, &L::m_filter2_mod_source>},
    {Item::choice,
     at(kFilter1PitchTrackId),
     "",
     {110, 20},
     kInRow,
     "",
     kNoWrap,
     &keepChain<&L::m_filter1_pitch_track, &L::m_filter2_pitch_track>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

// Two centred columns, the monitor in the first and the caption above its choice in the second.
const ChainItem kMix[] = {
    {Item::beginRow, kNoId, "", kNatural, kContent, "", kNoWrap, nullptr},
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::monitor,
     at(kMix1InputsId),
     "Inputs",
     {50, 110},
     {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 1},
     "",
     kNoWrap,
     &keepChain<&L::m_mix1_inputs, &L::m_mix2_inputs>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::label,
     kNoId,
     "Destination",
     kNatural,
     {0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 0},
     "",
     kNoWrap,
     nullptr},
    // Its entries are two and three lines high.
    {Item::choice,
     at(kMix1DestinationId),
     "",
     {80, 70},
     {0, wxALIGN_CENTER_HORIZONTAL, 1},
     "",
     kNoWrap,
     &keepChain<&L::m_mix1_destination, &L::m_mix2_destination>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

struct ChainGroup {
    int panelOffset;
    // Indexed directly by the chain, which must therefore be 0 or 1.
    const char* titles[2];
    int flags;
    // Unlike the keepers of the items, this one is called by buildProcessorRow itself once the
    // panel exists.
    Keep keepPanel;
    // A view, not a copy. It stays valid because the item tables live as long as the program.
    std::span<const ChainItem> items;
};

// The distortion stretches to the row's height; the other two keep their own
// and sit centred in it.
const ChainGroup kGroups[] = {
    {at(kDist1PanelId),
     {"Processor 1 - Distortion", "Processor 2 - Distortion"},
     wxALL | wxEXPAND,
     &keepChain<&L::m_dist1_panel, &L::m_dist2_panel>,
     kDistortion},
    {at(kFilter1PanelId),
     {"Processor 1 - Filtering", "Processor 2 - Filtering"},
     wxALL | wxALIGN_CENTER_VERTICAL,
     &keepChain<&L::m_filter1_panel, &L::m_filter2_panel>,
     kFiltering},
    {at(kMix1PanelId),
     {"Mix 1", "Mix 2"},
     wxALL | wxALIGN_CENTER_VERTICAL,
     &keepChain<&L::m_mix1_panel, &L::m_mix2_panel>,
     kMix},
};

// Turns a table into the item list of one chain, resolving offsets to ids and Keep pointers to
// functions bound to this chain's members. The table itself is never changed, so it can be read
// again for the other chain.
Items itemsOf(std::span<const ChainItem> rows, int chain, LorivanControls& controls) {
    // Chain 0 gives kDist1PanelId and chain 1 gives the id kChainStride above it, which has to be
    // kDist2PanelId.
    const int base = kDist1PanelId + chain * kChainStride;
    Items items;
    for (const ChainItem& row : rows) {
        if (row.secondChainOnly && chain == 0) {
            continue;
        }
        // For example, the offset at(kDist1TypeId) gives kDist1TypeId in chain 0 and kDist1TypeId
        // + kChainStride in chain 1. Rows without an offset must not reach the addition, or they
        // would get base - 1, an id outside the chain.
        b::PanelItemSpec item{.kind = row.kind,
                              .id = row.offset == kNoId ? wxID_ANY : base + row.offset,
                              .text = row.text,
                              .size = row.size,
                              .place = row.place,
                              .start = row.start,
                              .wrap = row.wrap};
        // Labels have no offset, so the line above gave them wxID_ANY; they take the stock id for
        // static text instead.
        if (row.kind == Item::label) {
            item.id = wxID_STATIC;
        }
        // The label's tip and help are the same for each knob and don't follow its start text:
        // Output and Q start at "0" and still get "127" here.
        if (row.kind == Item::knobColumn) {
            item.labelTip = "127";
            item.labelHelp = "127";
        }
        // Calling a null function pointer is undefined, so rows without a keeper leave item.keep
        // empty.
        if (row.keep != nullptr) {
            item.keep = row.keep(controls, chain);
        }
        // The item is built afresh in each pass, so its contents can be moved out.
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

// Called once for each chain, with chain 0 or 1; another value would read past the titles and
// produce ids of neither chain.
void buildProcessorRow(wxWindow& scrolled, wxSizer& row, int chain, LorivanControls& controls) {
    // Must be the same formula as in itemsOf, or a panel and its contents would belong to
    // different id ranges.
    const int base = kDist1PanelId + chain * kChainStride;
    // The table's order, distortion, filtering, mix, is the order in the row.
    for (const ChainGroup& group : kGroups) {
        wxtyCustomPanel* panel = buildGroup(scrolled, row,
                                            {.id = base + group.panelOffset,
                                             .title = group.titles[chain],
                                             .background = kGreen,
                                             .hasSwitch = true,
                                             .hasReset = false,
                                             .flags = group.flags,
                                             .toolTip = ""},
                                            itemsOf(group.items, chain, controls));
        // keepPanel first picks the function for this chain's member, and the second pair of
        // parentheses runs it at once with the finished panel.
        group.keepPanel(controls, chain)(panel);
    }
}

}  // namespace orvel::lorivan::layout
