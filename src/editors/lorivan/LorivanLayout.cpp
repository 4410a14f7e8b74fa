/*
 * Builds the editor page from the top down: buildLorivanLayout hangs a scrolled window on the
 * editor, gives it one vertical sizer, and fills that with the master group and seven rows. The
 * master, voice and octave groups start as constant tables that join an id, a caption and a
 * pointer to a LorivanControls member. Their builders turn the table rows into a flat item list
 * with begin and end markers, then pass the list to buildGroup. The other rows have builders of
 * their own, each given a fresh row sizer. The order of the calls is the order on the page.
 */
#include "editors/lorivan/LorivanLayout.h"
#include "editors/lorivan/LorivanLayoutParts.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

#include <iterator>
#include <utility>

namespace orvel::lorivan {

namespace layout {

// Holds no values of its own: the braces take PanelStyle's defaults, so a change to those defaults
// changes this page too. The static is made on the first call, and each caller gets the same
// object.
const b::PanelStyle& lorivanPanelStyle() {
    static const b::PanelStyle style{};
    return style;
}

// Adds the page's style to the shared builder's arguments. The b:: prefix keeps the call from
// resolving to this function.
wxtyCustomPanel* buildGroup(wxWindow& scrolled, wxSizer& row, const b::SectionSpec& spec, const Items& items,
                            bool ownTop) {
    return b::buildGroup(scrolled, row, spec, items, lorivanPanelStyle(), ownTop);
}

// Only the knob takes `start`. "Mod Source" starts at "0", yet its caption still carries "127".
// The designated initialisers must stay in the order PanelItemSpec declares its fields.
b::PanelItemSpec knobCell(int id, const char* caption, const char* start, int wrap,
                          std::function<void(wxWindow*)> keep) {
    return {.kind = Item::knobColumn,
            .id = id,
            .text = caption,
            .place = {0, wxALL, 0},
            .start = start,
            .wrap = wrap,
            .labelTip = "127",
            .labelHelp = "127",
            .keep = std::move(keep)};
}

b::PanelItemSpec monitor(int id, const b::Placement& place, std::function<void(wxWindow*)> keep) {
    return {
        .kind = Item::monitor, .id = id, .text = "Inputs", .size = {50, 110}, .place = place, .keep = std::move(keep)};
}

}  // namespace layout

namespace {

using namespace layout;

const wxSize kScrolledMinimum(800, 1600);
// Pixels per scroll unit, used for both directions.
constexpr int kScrollRate = 10;

// ---- Master Controls -----------------------------------------------------------

struct MasterKnob {
    // The member pointer names a field without needing an instance, so the table can be constant
    // and the struct is supplied only when buildMaster runs.
    int id;
    wxtyColorKnob* LorivanControls::*member;
    const char* caption;
    const char* start;
    int wrap;
};

// The blanks in the two-line captions put the ends of the knob's travel
// under the ends of the knob.
const MasterKnob kMasterKnobs[] = {
    {kInput1GainId, &LorivanControls::m_input1_gain, "Input 1 Gain", "127", 50},
    {kInput2GainId, &LorivanControls::m_input2_gain, "Input 2 Gain", "127", 50},
    {kMasterDepthId, &LorivanControls::m_master_depth, "Master Depth", "127", 60},
    {kModSourceId, &LorivanControls::m_mod_source, "ENV       LFO\nMod Source", "0", kNoWrap},
    {kBassId, &LorivanControls::m_bass, "Bass", "127", kNoWrap},
    {kTrebleId, &LorivanControls::m_treble, "Treble", "127", kNoWrap},
    {kMixId, &LorivanControls::m_mix, " DRY     WET \nMix", "127", kNoWrap},
    {kLoRetainId, &LorivanControls::m_lo_retain, "Lo-Retain\n(WET)", "0", 60},
    {kOutputVolumeId, &LorivanControls::m_output_volume, "Output Volume", "127", 60},
    {kOutputBalanceId, &LorivanControls::m_output_balance, "Output Balance", "127", 60},
};
// The input gains stand apart from the rest.
constexpr std::size_t kMasterSpacerBefore = 2;

// The list is one row: a begin marker, ten knobs with a spacer among them, and an end marker, 13
// items in all. A knob added to the table needs no change here, but one put among the first two
// moves the spacer's place.
void buildMaster(wxWindow& scrolled, wxSizer& content, LorivanControls& c) {
    Items items{beginRow({0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5})};
    for (std::size_t i = 0; i < std::size(kMasterKnobs); ++i) {
        // With the value 2 the spacer goes in after "Input 2 Gain" (index 1) and ahead of "Master
        // Depth" (index 2).
        if (i == kMasterSpacerBefore) {
            items.push_back(spacer({5, 5}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 5}));
        }
        const MasterKnob& k = kMasterKnobs[i];
        items.push_back(knobCell(k.id, k.caption, k.start, k.wrap, b::keepAs(c.*k.member)));
    }
    items.push_back(end());
    c.m_master_panel = buildGroup(scrolled, content,
                                  {.id = kMasterPanelId,
                                   .title = "Master Controls",
                                   .background = kGrey,
                                   .hasSwitch = false,
                                   .hasReset = true,
                                   .flags = wxALL,
                                   .toolTip = "Master Controls"},
                                  items);
}

// ---- Rows 1 and 2: the voices and octaves -------------------------------------

struct VoiceGroup {
    const char* title;
    int panelId;
    wxtyCustomPanel* LorivanControls::*panel;
    int sourceId;
    wxtyCustomChoice* LorivanControls::*source;
    int destinationId;
    wxtyCustomChoice* LorivanControls::*destination;
    int levelId;
    wxtyColorKnob* LorivanControls::*level;
    int panId;
    wxtyColorKnob* LorivanControls::*pan;
    int filteringId;  // 0: the voices have no filtering knob
    // Null for the voices. buildVoiceGroup tests this pointer and not the id, so a row without the
    // knob must have nullptr here; an id of 0 alone would not leave it out.
    wxtyColorKnob* LorivanControls::*filtering;
};

using L = LorivanControls;
// In creation order: row 1 then row 2.
const VoiceGroup kVoiceGroups[] = {
    {"Voice 1", kVoice1PanelId, &L::m_voice1_panel, kVoice1SourceId, &L::m_voice1_source, kVoice1DestinationId,
     &L::m_voice1_destination, kVoice1LevelId, &L::m_voice1_level, kVoice1PanId, &L::m_voice1_pan, 0, nullptr},
    {"Octave 1", kOctave1PanelId, &L::m_octave1_panel, kOctave1SourceId, &L::m_octave1_source, kOctave1DestinationId,
     &L::m_octave1_destination, kOctave1LevelId, &L::m_octave1_level, kOctave1PanId, &L::m_octave1_pan,
     kOctave1FilteringId, &L::m_octave1_filtering},
    {"Voice 2", kVoice2PanelId, &L::m_voice2_panel, kVoice2SourceId, &L::m_voice2_source, kVoice2DestinationId,
     &L::m_voice2_destination, kVoice2LevelId, &L::m_voice2_level, kVoice2PanId, &L::m_voice2_pan, 0, nullptr},
    {"Octave 2", kOctave2PanelId, &L::m_octave2_panel, kOctave2SourceId, &L::m_octave2_source, kOctave2DestinationId,
     &L::m_octave2_destination, kOctave2LevelId, &L::m_octave2_level, kOctave2PanId, &L::m_octave2_pan,
     kOctave2FilteringId, &L::m_octave2_filtering},
};

// Lays out one table row as a column with two captioned choices, then the knobs beside it. A voice
// gives 13 items and an octave 14, the extra one being "Filtering".
void buildVoiceGroup(wxWindow& scrolled, wxSizer& row, const VoiceGroup& g, LorivanControls& c) {
    const wxSize choiceSize(160, 22);
    const b::Placement captionPlace{0, wxLEFT | wxRIGHT | wxBOTTOM, 0};
    const b::Placement choicePlace{0, wxALIGN_CENTER_HORIZONTAL, 1};
    Items items{
        beginRow({0, wxALL, 5}),
        beginColumn({0, wxLEFT, 1}),
        caption("Source", captionPlace),
        choice(g.sourceId, choiceSize, choicePlace, b::keepAs(c.*g.source)),
        caption("Destination", captionPlace),
        choice(g.destinationId, choiceSize, choicePlace, b::keepAs(c.*g.destination)),
        end(),
        knobCell(g.levelId, "Level", "127", kKnobWrap, b::keepAs(c.*g.level)),
        knobCell(g.panId, "Processor Pan", "127", kKnobWrap, b::keepAs(c.*g.pan)),
    };
    // The test must come before the member access, since applying a null member pointer to the
    // struct is undefined.
    if (g.filtering != nullptr) {
        items.push_back(knobCell(g.filteringId, "Filtering", "0", kKnobWrap, b::keepAs(c.*g.filtering)));
    }
    // An empty column, opened and closed at once. The second end closes the row opened at the top
    // of the list, so begins and ends balance at three each; the spacer after them lies outside
    // that row.
    items.push_back(beginColumn({0, wxLEFT, 1}));
    items.push_back(end());
    items.push_back(end());
    items.push_back(spacer({5, 0}, {0, wxLEFT | wxRIGHT | wxTOP | wxALIGN_CENTER_HORIZONTAL, 5}));
    c.*g.panel = buildGroup(scrolled, row,
                            {.id = g.panelId,
                             .title = g.title,
                             .background = kLavender,
                             .hasSwitch = true,
                             .hasReset = false,
                             .flags = wxALL | wxALIGN_CENTER_VERTICAL,
                             .toolTip = ""},
                            items);
}

// The content sizer owns the new row once it is added. The returned pointer is only for filling it
// and must not be deleted.
wxSizer* addRow(wxSizer& content) {
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    content.Add(row, 0, wxALL, 0);
    return row;
}

}  // namespace

// Meant to run once per editor: a second call would create another scrolled window and overwrite
// the pointer to the first, and replacing a sizer does not destroy the windows it managed.
void buildLorivanLayout(wxWindow& editor, LorivanControls& controls) {
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    editor.SetSizer(top);  // deletes a sizer set before

    controls.m_scrolled_window = new wxtyScrolledWindow(&editor, kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                                        wxBORDER_NONE | wxHSCROLL | wxVSCROLL, "scrolledWindow");
    // With proportion 0 in a vertical sizer, wxEXPAND stretches the width only; the height comes
    // from the minimum size set at the end of this function.
    top->Add(controls.m_scrolled_window, 0, wxEXPAND | wxALL, 5);
    // Sets the scroll step alone; the unit counts and the start position are zero.
    controls.m_scrolled_window->SetScrollbars(kScrollRate, kScrollRate, 0, 0, 0, 0);
    auto* content = new wxtyBoxSizer(wxVERTICAL);
    controls.m_scrolled_window->SetSizer(content);
    wxWindow& scrolled = *controls.m_scrolled_window;

    buildMaster(scrolled, *content, controls);
    // Groups are picked by position: entries 0 and 1 of kVoiceGroups make row 1, entries 2 and 3
    // make row 2. Reordering that table moves groups between the rows.
    wxSizer* row1 = addRow(*content);
    buildVoiceGroup(scrolled, *row1, kVoiceGroups[0], controls);
    buildVoiceGroup(scrolled, *row1, kVoiceGroups[1], controls);
    wxSizer* row2 = addRow(*content);
    buildVoiceGroup(scrolled, *row2, kVoiceGroups[2], controls);
    buildVoiceGroup(scrolled, *row2, kVoiceGroups[3], controls);
    // The chain number counts from 0 here, while ids and members count from 1: chain 0 is the one
    // with the kDist1 ids.
    for (int chain = 0; chain < 2; ++chain) {
        buildProcessorRow(scrolled, *addRow(*content), chain, controls);
    }
    buildEnvelopeRow(scrolled, *addRow(*content), controls);
    buildSetupRow(scrolled, *addRow(*content), controls);
    buildExternalRow(scrolled, *addRow(*content), controls);

    controls.m_scrolled_window->SetMinSize(kScrolledMinimum);
}

}  // namespace orvel::lorivan
