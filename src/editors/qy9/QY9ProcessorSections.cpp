/*
 * Lays out the distortion, filtering and mix sections for each of two processors from constant
 * tables of panel items. The public functions choose which tables make up a section, and build
 * joins them into one item list, with ids worked out for the processor, before handing it to the
 * panel builder. The keepIn entries name the ProcessorControls member for each control, and
 * RefreshControls later sets the controls through those members. Order matters throughout: rows
 * and columns are opened and closed by separate lines, so the joined list has to balance.
 */
#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9RepeatedItems.h"
#include "editors/qy9/QY9SectionItems.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace orvel::qy9 {

namespace {

namespace b = builders;
using Item = b::PanelItem;

// One line of a processor section: everything but the ids is the same for
// both processors.
using ProcessorItem = RepeatedItem<ProcessorControls>;

// Fixed pixel sizes for the monitors, choices and toggle; the other lines pass kNatural instead.
const wxSize kMonitorSize(50, 110);
const wxSize kDistortionTypeSize(150, 20);
const wxSize kFilterTypeSize(140, 20);
const wxSize kInvertSize(60, 20);
const wxSize kFilterEnvelopeSize(90, 20);
const wxSize kPitchTrackSize(110, 20);
const wxSize kDestinationSize(80, 70);

// wxALL with a border of 0 adds no space on any side.
const b::Placement kPlain{0, wxALL, 0};
const b::Placement kMonitorPlace{0, wxALL, 1};
// Choices and toggles in a row, each with a pixel around it.
const b::Placement kInRow{0, wxALIGN_CENTER_VERTICAL | wxALL, 1};
// Goes with the lines that close a row or column, which put no widget of their own on the panel.
const b::Placement kNone{};

// A monitor, then a column with the type choice above a row of three knobs. The table ends with
// that column still open, so it cannot be used alone: a later part must supply the closing line.
// The enable parameter has no line here because RefreshControls shows it as the on state of the
// section's panel.
const ProcessorItem kDistortion[] = {
    {Item::monitor, kDistortionMonitor, "Inputs", kMonitorSize, kMonitorPlace, "", kNoWrap,
     &keepIn<&ProcessorControls::distortionMonitor>},
    {Item::beginColumn, kNoId, "", kNatural, kPlain, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    // A border of 1 with no side given, as the mix's destination choice has.
    {Item::choice,
     kDistortionType,
     "",
     kDistortionTypeSize,
     {0, wxALIGN_CENTER_VERTICAL, 1},
     "",
     kNoWrap,
     &keepIn<&ProcessorControls::distortionType>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kPlain, "", kNoWrap, nullptr},
    {Item::knobColumn, kDistortionDrive, "Drive", kNatural, kPlain, "127", kKnobWrap,
     &keepIn<&ProcessorControls::drive>},
    // The blanks put CLEAN and DIST over the two ends of the knob.
    {Item::knobColumn, kDistortionMix, "CLEAN    DIST\nMix", kNatural, kPlain, "127", kNoWrap,
     &keepIn<&ProcessorControls::distortionMix>},
    {Item::knobColumn, kDistortionOutput, "Output", kNatural, kPlain, "0", kNoWrap,
     &keepIn<&ProcessorControls::distortionOutput>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    // The column stays open for the second processor's note below the knobs.
};

// The second distortion section shows the same settings as the first one.
const ProcessorItem kLockedNote[] = {
    {Item::label,
     kNoId,
     "*Locked to Distortion 1",
     kNatural,
     {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2},
     "",
     kNoWrap,
     nullptr},
};

// Closes the column that kDistortion leaves open, so it has to come last in the list of parts.
const ProcessorItem kCloseColumn[] = {
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

// A monitor beside a column of three rows: type and invert, the three knobs, then envelope and
// pitch tracking. Unlike kDistortion it closes its own column; the two end lines at the bottom
// close the last row and then the column.
const ProcessorItem kFiltering[] = {
    {Item::monitor, kFilterMonitor, "Inputs", kMonitorSize, kMonitorPlace, "", kNoWrap,
     &keepIn<&ProcessorControls::filterMonitor>},
    {Item::beginColumn, kNoId, "", kNatural, {0, wxEXPAND | wxALL, 0}, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice, kFilterType, "", kFilterTypeSize, kInRow, "", kNoWrap, &keepIn<&ProcessorControls::filterType>},
    {Item::toggle, kFilterInvert, "Invert", kInvertSize, kInRow, "", kNoWrap, &keepIn<&ProcessorControls::invert>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::knobColumn, kFilterDepth, "Depth", kNatural, kPlain, "127", kKnobWrap, &keepIn<&ProcessorControls::depth>},
    {Item::knobColumn, kFilterFrequency, "Frequency", kNatural, kPlain, "127", kNoWrap,
     &keepIn<&ProcessorControls::frequency>},
    {Item::knobColumn, kFilterQ, "Q", kNatural, kPlain, "0", kNoWrap, &keepIn<&ProcessorControls::q>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginRow, kNoId, "", kNatural, kCentred, "", kNoWrap, nullptr},
    {Item::choice, kFilterEnvelope, "", kFilterEnvelopeSize, kInRow, "", kNoWrap,
     &keepIn<&ProcessorControls::filterEnvelope>},
    {Item::choice, kFilterPitchTrack, "", kPitchTrackSize, kInRow, "", kNoWrap,
     &keepIn<&ProcessorControls::pitchTrack>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

// Two columns, each closed before the next begins: the monitor, then the destination choice under
// its caption. The caption has no id and no keepIn entry, since nothing needs to reach it after it
// is built.
const ProcessorItem kMix[] = {
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::monitor,
     kMixMonitor,
     "Inputs",
     kMonitorSize,
     {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1},
     "",
     kNoWrap,
     &keepIn<&ProcessorControls::mixMonitor>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
    {Item::beginColumn, kNoId, "", kNatural, kCentredVertically, "", kNoWrap, nullptr},
    {Item::label, kNoId, "Destination", kNatural, {0, wxALIGN_CENTER_HORIZONTAL, 0}, "", kNoWrap, nullptr},
    // A border of 1 with no side given: the choice sits right under its caption.
    {Item::choice,
     kMixDestination,
     "",
     kDestinationSize,
     {0, wxALIGN_CENTER_HORIZONTAL, 1},
     "",
     kNoWrap,
     &keepIn<&ProcessorControls::mixDestination>},
    {Item::end, kNoId, "", kNatural, kNone, "", kNoWrap, nullptr},
};

// Builds one section from its parts in the order given. The processor is 0 or 1 and serves both as
// the index of the kept controls and as input to the ids, so the two cannot drift apart.
void build(const b::Section& section, std::initializer_list<std::span<const ProcessorItem>> parts, int processor,
           QY9Controls& controls) {
    // A reference, so that the controls are kept in the caller's QY9Controls and not in a local
    // copy.
    ProcessorControls& kept = controls.processors[static_cast<std::size_t>(processor)];
    // One list collects all parts before anything is built, because a column opened in one part
    // may be closed in another.
    std::vector<b::PanelItemSpec> items;
    for (const auto& part : parts) {
        // The tables hold ProcessorId values, the same for both processors; the function passed
        // here turns one into the id for this processor. Without that step both processors'
        // controls would carry the same ids.
        appendRepeated<ProcessorControls>(
            items, part, [processor](int which) { return processorId(processor, static_cast<ProcessorId>(which)); },
            kept);
    }
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

}  // namespace

// Both processors get a full set of distortion controls, and RefreshControls sets both sets from
// the same parameters, 62-66. Only the second gets the note, which goes before the closing line so
// that it lands inside the column, below the knobs.
void buildDistortionSection(const builders::Section& section, int processor, QY9Controls& controls) {
    if (processor == 0) {
        build(section, {kDistortion, kCloseColumn}, processor, controls);
    } else {
        build(section, {kDistortion, kLockedNote, kCloseColumn}, processor, controls);
    }
}

// Both processors share one layout but not their values: RefreshControls reads the first filter
// from parameters 67-74 and the second from 76-83.
void buildFilteringSection(const builders::Section& section, int processor, QY9Controls& controls) {
    build(section, {kFiltering}, processor, controls);
}

// The mix has its own panel, whose on state follows parameter 168 for the first processor and 169
// for the second, apart from the filter's enable bit.
void buildMixSection(const builders::Section& section, int processor, QY9Controls& controls) {
    build(section, {kMix}, processor, controls);
}

}  // namespace orvel::qy9
