// The last two rows of the synth page: the pitch detector, the harmony
// engine, the two assignable knobs, the three external controls and the
// routing options. Each section is a table of items in creation order; the
// choices get their lists and initial items from the choice fill.

#include "editors/qy9/QY9Layout.h"
#include "editors/qy9/QY9SectionItems.h"

#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

#include <vector>

namespace orvel::qy9 {

namespace {

namespace b = builders;
using Items = std::vector<b::PanelItemSpec>;

// Sizes are in pixels. The heights matter as much as the widths: captions and fields often stand
// in separate columns, and their rows line up because both are 20 high with the same border.
const wxSize kHeaderSpacer(5, 10);
// Keep the height equal to that of the choices beside the captions, or the two columns drift apart
// further down.
const wxSize kCaptionHeight(-1, 20);  // the toolkit's width
const wxSize kPitchChoice(180, 20);
const wxSize kShortChoice(60, 20);
const wxSize kHarmonyModeChoice(150, 20);
const wxSize kTuningSpin(60, 20);
// The spin runs from minus to plus this value. The binding table's offset of -100 maps that range
// to 0 to 200, so a change here needs a matching change there.
constexpr double kTuningCents = 100;
const wxSize kAssignChoice(150, 20);
const wxSize kSourceChoice(200, 21);
const wxSize kDestinationChoice(180, 21);
const wxSize kPercentSpin(60, 21);
const wxSize kRoutingChoice(145, 20);

// Opens a nested row; the items after it belong to it until the matching end(). The same holds for
// beginColumn, so each begin in an item table needs its own end.
b::PanelItemSpec beginRow(const b::Placement& place) { return {.kind = b::PanelItem::beginRow, .place = place}; }
b::PanelItemSpec beginColumn(const b::Placement& place) { return {.kind = b::PanelItem::beginColumn, .place = place}; }

b::PanelItemSpec caption(const char* text, const b::Placement& place, const wxSize& size = wxDefaultSize) {
    return {.kind = b::PanelItem::label, .text = text, .size = size, .place = place};
}

// `keep` is a reference to the pointer member in the controls structure, which lets the builder
// put the created control there. A local pointer passed instead would leave the member unset for
// the choice fill.
b::PanelItemSpec choice(int id, const wxSize& size, const b::Placement& place, wxtyCustomChoice*& keep) {
    return {.kind = b::PanelItem::choice, .id = id, .size = size, .place = place, .keep = b::keepAs(keep)};
}

// A whole-number spin: arrow keys, Enter commits the typed text.
b::PanelItemSpec spin(int id, const char* text, const wxSize& size, const b::Placement& place, double minimum,
                      double maximum, double initial, wxtySpinCtrlDouble*& keep) {
    // The starting value is given twice, as text in `start` and as a number in `initial`, so
    // callers must keep both in step: "100" goes with 100. Designated initialisers have to follow
    // the declaration order of PanelItemSpec.
    return {.kind = b::PanelItem::spin,
            .id = id,
            .size = size,
            .place = place,
            .start = text,
            .minimum = minimum,
            .maximum = maximum,
            .initial = initial,
            .increment = 1,
            .keep = b::keepAs(keep)};
}

// A centred column of caption, choice, caption, choice (the knob assignment
// and the routing options).
Items captionedPair(const char* first, int firstId, wxtyCustomChoice*& firstKeep, const char* second, int secondId,
                    wxtyCustomChoice*& secondKeep, const wxSize& size) {
    // Captions have no border and choices have one pixel, so each caption sits close to the choice
    // below it.
    const b::Placement captionPlace{0, wxALL, 0};
    const b::Placement choicePlace{0, wxALL, 1};
    return {
        beginColumn({0, wxALL | kCentreV, 5}),           caption(first, captionPlace),
        choice(firstId, size, choicePlace, firstKeep),   caption(second, captionPlace),
        choice(secondId, size, choicePlace, secondKeep), end(),
    };
}

}  // namespace

// The frame hands over the panel's own sizer: this section's header spacer
// sits in a row of its own, with side borders only.
void buildPitchDetectorSection(const builders::Section& section, QY9Controls& controls) {
    // Captions and choices form two separate columns inside one row. Each entry takes 20 pixels
    // plus a border of 1 above and below, 22 in all, which keeps "Low Note" level with its choice.
    // A new entry therefore has to be added to both columns at the same position.
    PitchDetectorControls& c = controls.pitch;
    const b::Placement captionPlace{0, wxALL | wxALIGN_RIGHT, 1};
    const b::Placement choicePlace{0, wxALL | kCentreH, 1};
    const Items items = {
        beginRow({0, wxLEFT | wxRIGHT | kCentreH, 5}),
        {.kind = b::PanelItem::spacer, .size = kHeaderSpacer, .place = {0, wxALL | kCentreV, 5}},
        end(),
        beginRow({0, wxALL | kCentreH, 5}),
        beginColumn({0, wxALL, 0}),
        caption("Source", captionPlace, kCaptionHeight),
        caption("Low Note", captionPlace, kCaptionHeight),
        caption("High Note", captionPlace, kCaptionHeight),
        caption("Mode", captionPlace, kCaptionHeight),
        end(),
        beginColumn({0, wxALL, 0}),
        choice(kPitchInput, kPitchChoice, choicePlace, c.input),
        choice(kPitchLowNote, kPitchChoice, choicePlace, c.lowNote),
        choice(kPitchHighNote, kPitchChoice, choicePlace, c.highNote),
        choice(kPitchMode, kPitchChoice, choicePlace, c.mode),
        end(),
        end(),
    };
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

// Captions on the left; on the right one row per caption, the key's row
// also carrying the reference tuning.
void buildHarmonySection(const builders::Section& section, QY9Controls& controls) {
    // A value row adds no border of its own, so a choice of height 20 with border 1 takes the same
    // 22 pixels as its caption on the left. The tuning spin starts at 0 cents, which the binding
    // stores as 100, the same value the record defaults use.
    HarmonyControls& c = controls.harmony;
    const b::Placement columnPlace{0, wxALL | kCentreV, 0};
    const b::Placement captionPlace{0, wxALL | wxALIGN_RIGHT, 1};
    const b::Placement rowPlace{0, wxALL, 0};
    const b::Placement valuePlace{0, wxALL | kCentreV, 1};
    const b::Placement inRowCaption{0, wxALL | kCentreV, 2};
    const Items items = {
        beginColumn(columnPlace),
        caption("Key", captionPlace, kCaptionHeight),
        caption("Mode", captionPlace, kCaptionHeight),
        caption("Interval 1", captionPlace, kCaptionHeight),
        caption("Interval 2", captionPlace, kCaptionHeight),
        end(),
        beginColumn(columnPlace),
        beginRow(rowPlace),
        choice(kHarmonyKey, kShortChoice, valuePlace, c.key),
        caption("Tuning (440Hz)", inRowCaption),
        spin(kHarmonyTuning, "0.0", kTuningSpin, valuePlace, -kTuningCents, kTuningCents, 0, c.tuning),
        caption("cents", inRowCaption),
        end(),
        beginRow(rowPlace),
        choice(kHarmonyMode, kHarmonyModeChoice, valuePlace, c.mode),
        end(),
        beginRow(rowPlace),
        choice(kHarmonyInterval1, kShortChoice, valuePlace, c.interval1),
        end(),
        beginRow(rowPlace),
        choice(kHarmonyInterval2, kShortChoice, valuePlace, c.interval2),
        end(),
        end(),
    };
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

void buildKnobAssignmentSection(const builders::Section& section, QY9Controls& controls) {
    // The ids given here are the ones the binding table joins to parameters 151 and 152. The
    // choices stay empty until the choice fill adds the firmware's target list.
    const Items items = captionedPair("Control 1 Knob Assign", kKnob1Assign, controls.knob1Assign,
                                      "Control 2 Knob Assign", kKnob2Assign, controls.knob2Assign, kAssignChoice);
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

// Four columns (source, destination, minimum, maximum), each header above
// the three external controls' fields, control 1 at the top.
void buildExternalControlSection(const builders::Section& section, QY9Controls& controls) {
    const b::Placement columnPlace{0, wxRIGHT | wxBOTTOM, 5};
    const b::Placement headerPlace{0, wxRIGHT | wxTOP | wxBOTTOM, 2};
    const b::Placement fieldPlace{0, wxALL | kCentreH, 1};
    constexpr double kPercent = 100;
    // Follows the size of the controls array, while the binding table covers three external
    // controls; the two have to agree for every field to be bound.
    const int rows = static_cast<int>(controls.external.size());

    Items items;
    // Adds one complete column: begin, header, one field per row, end. With three rows that is 6
    // items, so the four calls below give 24. `field` is auto because each lambda passed in has a
    // type of its own.
    const auto column = [&](const char* header, auto field) {
        items.push_back(beginColumn(columnPlace));
        items.push_back(caption(header, headerPlace));
        for (int row = 0; row < rows; ++row) {
            // Passes the row by reference, so the field's keep pointer refers to the member in
            // `controls` and not to a copy.
            items.push_back(field(row, controls.external[row]));
        }
        items.push_back(end());
    };
    // The columns appear in the order of these calls. The id is built from the row and the field,
    // the same way the binding table builds it, so the visual order can change without touching
    // the bindings.
    column("Control Source", [&](int row, ExternalRowControls& c) {
        return choice(externalId(row, kExternalSource), kSourceChoice, fieldPlace, c.source);
    });
    column("Control Option", [&](int row, ExternalRowControls& c) {
        return choice(externalId(row, kExternalDestination), kDestinationChoice, fieldPlace, c.destination);
    });
    // Minimum and maximum are whole percents here; the binding table turns them into the field's
    // 254 scale.
    column("Min (%)", [&](int row, ExternalRowControls& c) {
        return spin(externalId(row, kExternalMin), "0", kPercentSpin, fieldPlace, 0, kPercent, 0, c.min);
    });
    column("Max (%)", [&](int row, ExternalRowControls& c) {
        // Starts at the top of the range, in keeping with the record default of 254 for the
        // maximum, while the minimum starts at 0.
        return spin(externalId(row, kExternalMax), "100", kPercentSpin, fieldPlace, 0, kPercent, kPercent, c.max);
    });
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

void buildRoutingSection(const builders::Section& section, QY9Controls& controls) {
    // Shares the layout of the knob assignment section. These two choices edit parameters 170 and
    // 171, whose fields the record defaults leave as they are.
    const Items items = captionedPair("Input Routing Option", kRoutingOption, controls.routingOption,
                                      "Preset Recall State", kOnOffStatus, controls.onOffStatus, kRoutingChoice);
    b::buildPanelItems(*section.panel, *section.content, items, qy9PanelStyle());
}

}  // namespace orvel::qy9
