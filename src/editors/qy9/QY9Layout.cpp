/*
 * Builds the synth editor's scrolled page from a table of sections, in table order from top to
 * bottom. For each row the layout function finds or makes the sizer that takes the section,
 * creates the panel with its content sizer, records the panel in the controls struct and calls the
 * row's builder with its index. The builders fill that same struct with the controls they make,
 * and the editor's handlers later reach them through it, so the layout has to run before a handler
 * can find anything. The master section's builder is here and has a small knob table of its own.
 */
#include "editors/qy9/QY9Layout.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include <cstddef>
#include <iterator>
#include <vector>

namespace orvel::qy9 {

namespace {

namespace b = builders;

const wxSize kScrolledMinimum(800, 1600);
constexpr int kScrollRate = 10;

// These colours stand above the section table because its rows copy them during start-up; objects
// in one source file are initialised in order of definition, so a table placed higher would copy
// unconstructed colours.
const wxColour kGrey(126, 126, 126);
const wxColour kVoiceBlue(123, 160, 206);
const wxColour kProcessorGreen(155, 187, 89);

// In a horizontal row sizer wxEXPAND stretches the height, not the width. A stretched panel thus
// grows to the tallest of its row, while a centred one keeps its own height and floats in the
// middle.
const int kStretched = wxEXPAND | wxALL;
const int kCentredVerticallyFlags = wxALIGN_CENTER_VERTICAL | wxALL;

using Builder = void (*)(const b::Section&, int, QY9Controls&);

// One row of the section table. `row` 1-5 stand alone in the content column;
// from 6 on the sections of one row share a horizontal sizer.
struct SectionRow {
    // Serves twice: as the index into the controls' section array and, through sectionId, as the
    // panel's window id, which the distortion mirroring compares against.
    Section section;
    int row;
    const char* title;
    wxColour background;
    bool hasSwitch;
    bool hasReset;
    int flags;
    int orientation;  // of the content row
    bool ownHeader;   // the builder makes the header spacer itself
    // A plain function pointer. Builders that take no index are wrapped in captureless lambdas,
    // which convert to it, and their rows carry index 0.
    Builder build;
    int index;  // the voice, processor, envelope or sequencer
};

// Table order is screen order, and sections sharing a row number must be adjacent: the layout
// compares a row only with the one before it, so a stray row 6 after row 7 would open a second
// sizer below instead of joining the first.
const SectionRow kSections[] = {
    {kMasterSection, 1, "Master Controls", kGrey, false, true, wxALL, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildMasterSection(s, c); }, 0},
    {kVoice1Section, 2, "Voice 1", kVoiceBlue, true, false, wxALL, wxHORIZONTAL, false, &buildVoiceStrip, 0},
    {kVoice2Section, 3, "Voice 2", kVoiceBlue, true, false, wxALL, wxHORIZONTAL, false, &buildVoiceStrip, 1},
    {kVoice3Section, 4, "Voice 3", kVoiceBlue, true, false, wxALL, wxHORIZONTAL, false, &buildVoiceStrip, 2},
    {kVoice4Section, 5, "Voice 4", kVoiceBlue, true, false, wxALL, wxHORIZONTAL, false, &buildVoiceStrip, 3},
    {kDistortion1Section, 6, "Processor 1 - Distortion", kProcessorGreen, true, false, kStretched, wxHORIZONTAL, false,
     &buildDistortionSection, 0},
    {kFiltering1Section, 6, "Processor 1 - Filtering", kProcessorGreen, true, false, kCentredVerticallyFlags,
     wxHORIZONTAL, false, &buildFilteringSection, 0},
    {kMix1Section, 6, "Mix 1", kProcessorGreen, true, false, kCentredVerticallyFlags, wxHORIZONTAL, false,
     &buildMixSection, 0},
    {kDistortion2Section, 7, "Processor 2 - Distortion", kProcessorGreen, true, false, kStretched, wxHORIZONTAL, false,
     &buildDistortionSection, 1},
    {kFiltering2Section, 7, "Processor 2 - Filtering", kProcessorGreen, true, false, kStretched, wxHORIZONTAL, false,
     &buildFilteringSection, 1},
    {kMix2Section, 7, "Mix 2", kProcessorGreen, true, false, kStretched, wxHORIZONTAL, false, &buildMixSection, 1},
    {kEnvelope1Section, 8, "Envelope 1", kGrey, false, false, kStretched, wxVERTICAL, false, &buildEnvelopeSection, 0},
    {kEnvelope2Section, 8, "Envelope 2", kGrey, false, false, kStretched, wxVERTICAL, false, &buildEnvelopeSection, 1},
    {kLfoSection, 8, "LFO 1 & 2", kGrey, false, false, kCentredVerticallyFlags, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildLfoSection(s, c); }, 0},
    {kSequencer1Section, 9, "Sequencer 1", kGrey, false, false, kStretched, wxVERTICAL, false, &buildSequencerSection,
     0},
    {kSequencer2Section, 9, "Sequencer 2", kGrey, false, false, kStretched, wxVERTICAL, false, &buildSequencerSection,
     1},
    {kPitchDetectorSection, 10, "Pitch Detector", kGrey, false, false, kStretched, wxHORIZONTAL, true,
     [](const b::Section& s, int, QY9Controls& c) { buildPitchDetectorSection(s, c); }, 0},
    {kHarmonySection, 10, "Harmony", kGrey, false, false, kStretched, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildHarmonySection(s, c); }, 0},
    {kKnobAssignmentSection, 10, "Knob Assignment", kGrey, false, false, kStretched, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildKnobAssignmentSection(s, c); }, 0},
    {kExternalControlSection, 11, "External Control", kGrey, true, false, kStretched, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildExternalControlSection(s, c); }, 0},
    {kRoutingSection, 11, "Routing & Options", kGrey, false, false, kStretched, wxHORIZONTAL, false,
     [](const b::Section& s, int, QY9Controls& c) { buildRoutingSection(s, c); }, 0},
};
// Catches a section added to the enum but not here. It compares counts only: listing one section
// twice in place of another would still pass.
static_assert(std::size(kSections) == kSectionCount);

constexpr int kFirstSharedRow = 6;

// ---- The master section ------------------------------------------------------

struct MasterKnob {
    const char* label;
    const char* start;
    int wrap;
};

// Element i edits record byte i. The blanks in the two-line labels put the
// ends of each range over the ends of the knob.
constexpr MasterKnob kMasterKnobs[] = {
    {"Input 1 Gain", "127", 50},
    {"Input 2 Gain", "127", 50},
    {"Master Depth", "127", 60},
    {"ENV       LFO\nMod Source", "0", -1},
    {"Bass", "127", -1},
    {"Treble", "127", -1},
    {" DRY     WET \nMix", "127", -1},
    {"Lo-Retain\n(WET)", "0", 60},
    {"Output Volume", "127", 60},
    {"Output Balance", "127", 60},
};

// The spacer stands between the second and the third column.
constexpr std::size_t kMasterSpacerAfter = 2;

}  // namespace

const builders::PanelStyle& qy9PanelStyle() {
    static const builders::PanelStyle style{};
    return style;
}

// Expects a horizontal content sizer, as the table gives it, and one element in the controls'
// master array for every knob in the table.
void buildMasterSection(const builders::Section& section, QY9Controls& controls) {
    std::vector<b::PanelItemSpec> items;
    for (std::size_t i = 0; i < std::size(kMasterKnobs); ++i) {
        // The spacer goes in without using up an index, so the ids and master elements still
        // follow the knob's number: knob 2, "Master Depth", is the fourth item but keeps id
        // kMasterKnob + 2.
        if (i == kMasterSpacerAfter) {
            items.push_back({.kind = b::PanelItem::spacer, .size = {5, 5}, .place = {0, kCentredVerticallyFlags, 5}});
        }
        const MasterKnob& knob = kMasterKnobs[i];
        items.push_back({.kind = b::PanelItem::knobColumn,
                         .id = kMasterKnob + static_cast<int>(i),
                         .text = knob.label,
                         .place = {0, wxALL, 0},
                         .start = knob.start,
                         .wrap = knob.wrap,
                         .keep = b::keepAs(controls.master[i])});
    }
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
    section.panel->SetToolTip(wxGetTranslation("Master Controls"));
}

// Meant for one call per editor: replacing the sizer does not destroy the windows it managed, and
// a second run would overwrite the pointers to the first set of controls.
void buildQY9Layout(wxWindow& editor, QY9Controls& controls) {
    auto* editorSizer = new wxtyBoxSizer(wxVERTICAL);
    editor.SetSizer(editorSizer);  // deletes a sizer set before

    controls.scrolled = new wxtyScrolledWindow(&editor, kScrolledWindow, wxDefaultPosition, wxDefaultSize,
                                               wxVSCROLL | wxHSCROLL | wxBORDER_NONE, "scrolledWindow");
    // With proportion 0 the window is stretched in width only; its height comes from the minimum
    // size set at the end.
    editorSizer->Add(controls.scrolled, 0, wxEXPAND | wxALL, 5);
    controls.scrolled->SetScrollbars(kScrollRate, kScrollRate, 0, 0);
    auto* content = new wxtyBoxSizer(wxVERTICAL);
    controls.scrolled->SetSizer(content);

    wxSizer* rowSizer = nullptr;
    int currentRow = 0;
    for (const SectionRow& row : kSections) {
        wxSizer* into = content;
        if (row.row >= kFirstSharedRow) {
            // Going from row 5 to 6 makes a sizer, the next two row 6 sections reuse it, and row 7
            // makes another. Rows 1 to 5 go straight into the content column and never touch
            // rowSizer, which is still null then.
            if (row.row != currentRow) {
                rowSizer = new wxtyBoxSizer(wxHORIZONTAL);
                content->Add(rowSizer, 0, wxALL, 0);
            }
            into = rowSizer;
        }
        currentRow = row.row;
        const b::SectionSpec spec{.id = sectionId(row.section),
                                  .title = row.title,
                                  .background = row.background,
                                  .hasSwitch = row.hasSwitch,
                                  .hasReset = row.hasReset,
                                  .flags = row.flags};
        b::Section section;
        // Here the builder gets the panel's own sizer as its content and adds the header spacer
        // there; the row's orientation is not passed on.
        if (row.ownHeader) {
            section.panel = b::addSectionPanel(*controls.scrolled, *into, spec);
            section.content = section.panel->GetSizer();
        } else {
            section = b::addSection(*controls.scrolled, *into, spec, row.orientation);
        }
        controls.sections[row.section] = section.panel;
        row.build(section, row.index, controls);
    }
    // An explicit minimum takes the place of the best size worked out from the sections when the
    // editor's sizer asks how much room the window needs.
    controls.scrolled->SetMinSize(kScrolledMinimum);
}

}  // namespace orvel::qy9
