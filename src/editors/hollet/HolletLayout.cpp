// The controller core's page: seven output groups top to bottom, output 1
// first, then a row with the "Custom Curve" panel and the tap-tempo column.
//
// Every output group is the same row of controls, left to right; the MIDI
// outputs add a column with the channel and the message. The row is one
// table (kRow) whose MIDI-only cells are marked, and the output table
// (kOutputs) decides which outputs get them. The kit's panel builders create
// the windows; this file adds the ids and where each control is kept.
//
// The colours are fixed: the page keeps them in the light and the dark
// appearance.

#include "editors/hollet/HolletTables.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "editors/kit/PanelItemMakers.h"
#include "editors/kit/PanelSections.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include <utility>
#include <vector>

namespace {

namespace b = orvel::builders;
namespace h = orvel::hollet;
using orvel::hollet::OutputField;
using OutputControls = TY230_Hollet_Editor::OutputControls;

const wxColour kGroupGrey(126, 126, 126);
const wxColour kPlotFill(48, 48, 48);
const wxColour kWhite(255, 255, 255);
const wxSize kScrolledMinimum(800, 1200);
constexpr int kScrollRate = 10;
constexpr int kCaptionWrap = 50;
constexpr int kNoWrap = -1;
// The tip every caption shows when hovered.
constexpr const char* kCaptionTip = "127";

// Placements: (proportion, flags, border).
constexpr int kCentreH = wxALIGN_CENTER_HORIZONTAL;
constexpr int kCentreV = wxALIGN_CENTER_VERTICAL;
const b::Placement kStacked{0, kCentreH | wxALL, 0};
const b::Placement kUnderCaption{0, kCentreH | wxLEFT | wxRIGHT | wxBOTTOM, 2};
const b::Placement kLeftCaption{0, wxALL, 2};

const b::PanelStyle& outputStyle() {
    static const b::PanelStyle style{.knob = {100, 149, 237},
                                     .text = kWhite,
                                     .controlFill = {82, 82, 82},
                                     .knobSize = {60, 50},
                                     .knobMaximum = 127,
                                     .cornerRadius = 5,
                                     .translateToggleLabels = true};
    return style;
}

// ---- The row of an output group ----

// What a cell of the row holds, beside the layout items that open and close
// its columns.
enum class Holds : unsigned char { nothing, caption, control, level };

struct RowCell {
    b::PanelItemSpec item;  // as built, without id and keep
    Holds holds = Holds::nothing;
    OutputField field = OutputField::enabled;  // a control's: its id and member
    bool midiOnly = false;
};

b::PanelItemSpec centredCaption(const char* text, int wrap) {
    b::PanelItemSpec item = b::caption(text, kStacked, wxALIGN_CENTRE);
    item.wrap = wrap;
    return item;
}

b::PanelItemSpec rangeSpin(double minimum, double maximum) {
    return b::customSpin(wxID_ANY, {.minimum = minimum, .maximum = maximum, .increment = 1}, {50, 21}, kStacked, {});
}

// The knob over its caption: built at 127, then shown at 64, which the
// knob also keeps as its tip.
b::PanelItemSpec knobColumn(const char* caption) {
    return {.kind = b::PanelItem::knobColumn,
            .text = caption,
            .place = {0, wxALL, 0},
            .start = "64",
            .wrap = kCaptionWrap,
            .labelTip = kCaptionTip};
}

RowCell cell(b::PanelItemSpec item, bool midiOnly = false) {
    return {std::move(item), Holds::nothing, OutputField::enabled, midiOnly};
}
RowCell captionCell(b::PanelItemSpec item, bool midiOnly = false) {
    return {std::move(item), Holds::caption, OutputField::enabled, midiOnly};
}
RowCell controlCell(OutputField field, b::PanelItemSpec item, bool midiOnly = false) {
    return {std::move(item), Holds::control, field, midiOnly};
}

// Left to right; a column's items top to bottom.
const std::vector<RowCell>& outputRow() {
    static const std::vector<RowCell> row{
        controlCell(OutputField::invert, b::toggle(wxID_ANY, "Invert", {40, 60}, {0, kCentreV | wxALL, 2}, {})),

        cell(b::beginColumn({0, kCentreV | wxALL, 5})),
        captionCell(centredCaption("Minimum", kNoWrap)),
        controlCell(OutputField::minimum, rangeSpin(0, 127)),
        captionCell(centredCaption("Maximum", kCaptionWrap)),
        controlCell(OutputField::maximum, rangeSpin(0, 127)),
        cell(b::end()),

        cell(b::beginColumn({0, kCentreV | wxALL, 5}), true),
        captionCell(centredCaption("MIDI Channel", kNoWrap), true),
        controlCell(OutputField::midiChannel, rangeSpin(1, 16), true),
        captionCell(b::caption("Message Type", kLeftCaption), true),
        controlCell(OutputField::messageType, b::choice(wxID_ANY, {80, 25}, kUnderCaption, {}), true),
        cell(b::end(), true),

        cell(b::beginColumn({0, kCentreV | wxALL, 0})),
        captionCell(centredCaption("Shape", kCaptionWrap)),
        controlCell(OutputField::shape, b::choice(wxID_ANY, {80, 60}, kUnderCaption, {})),
        cell(b::end()),

        // A knob column holds its caption too.
        controlCell(OutputField::depth, knobColumn("Depth")),
        controlCell(OutputField::center, knobColumn("Center")),

        cell(b::beginColumn({0, kCentreV | wxALL, 5})),
        controlCell(OutputField::syncToLfo, b::toggle(wxID_ANY, "Sync To LFO", {85, 22}, {0, kCentreH | wxALL, 2}, {})),
        captionCell(b::caption("Beat Division", kLeftCaption)),
        controlCell(OutputField::beatDivision, b::choice(wxID_ANY, {80, 25}, kUnderCaption, {})),
        cell(b::end()),

        {b::level(wxID_ANY, 0, 0, 255, true, 2, {15, 80}, {0, kCentreV | wxALL, 0}, {}), Holds::level},
    };
    return row;
}

b::Keep keepControl(OutputControls& c, OutputField field) {
    switch (field) {
        case OutputField::invert:
            return b::keepAs(c.invert);
        case OutputField::minimum:
            return b::keepAs(c.minimum);
        case OutputField::maximum:
            return b::keepAs(c.maximum);
        case OutputField::midiChannel:
            return b::keepAs(c.midi_channel);
        case OutputField::messageType:
            return b::keepAs(c.message_type);
        case OutputField::shape:
            return b::keepAs(c.shape);
        case OutputField::depth:
            return b::keepAs(c.depth);
        case OutputField::center:
            return b::keepAs(c.center);
        case OutputField::syncToLfo:
            return b::keepAs(c.sync_to_lfo);
        case OutputField::beatDivision:
            return b::keepAs(c.beat_division);
        case OutputField::enabled:
            break;
    }
    return {};
}

// The items of output `n`'s group: the header spacer, then its row.
b::Items outputItems(int n, OutputControls& c) {
    const bool midi = h::kOutputs[static_cast<std::size_t>(n)].kind == h::OutputKind::midi;
    b::Items items{b::spacer({5, 8}, {0, kCentreH | wxALL, 5}), b::beginRow({0, kCentreH | wxLEFT | wxRIGHT, 5})};
    for (const RowCell& rc : outputRow()) {
        if (rc.midiOnly && !midi) {
            continue;
        }
        b::PanelItemSpec item = rc.item;
        switch (rc.holds) {
            case Holds::caption:
                item.keep = [](wxWindow* caption) { caption->SetToolTip(wxGetTranslation(kCaptionTip)); };
                break;
            case Holds::control:
                item.id = h::controlId(n, rc.field);
                item.keep = keepControl(c, rc.field);
                break;
            case Holds::level:
                item.id = h::levelId(n);
                item.keep = b::keepAs(c.level);
                break;
            case Holds::nothing:
                break;
        }
        items.push_back(std::move(item));
    }
    items.push_back(b::end());
    return items;
}

}  // namespace

void TY230_Hollet_Editor::CreateControls() {
    auto* main = new wxtyFlexGridSizer(2, 1, 0, 0);
    SetSizer(main);
    m_scrolledWindow = new wxtyScrolledWindow(this, h::kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                              wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    main->Add(m_scrolledWindow, 0, wxEXPAND | wxALL, 5);
    m_scrolledWindow->SetScrollbars(kScrollRate, kScrollRate, 0, 0);
    auto* content = new wxtyBoxSizer(wxVERTICAL);
    m_scrolledWindow->SetSizer(content);

    for (int n = 0; n < h::kOutputCount; ++n) {
        OutputControls& c = m_outputs[static_cast<std::size_t>(n)];
        // The header's switch is the output's enable; the group has no reset.
        c.panel = b::buildGroup(*m_scrolledWindow, *content,
                                {.id = h::controlId(n, OutputField::enabled),
                                 .title = h::kOutputs[static_cast<std::size_t>(n)].title,
                                 .background = kGroupGrey,
                                 .hasSwitch = true,
                                 .hasReset = false,
                                 .flags = wxALL},
                                outputItems(n, c), outputStyle(), true);
    }

    auto* last = new wxtyBoxSizer(wxHORIZONTAL);
    content->Add(last, 0, wxALL, 0);
    m_curvePanel = b::addSectionPanel(*m_scrolledWindow, *last,
                                      {.id = h::kCurvePanelId,
                                       .title = "Custom Curve",
                                       .background = kGroupGrey,
                                       .hasSwitch = false,
                                       .hasReset = false,
                                       .flags = wxEXPAND | wxALL});
    wxSizer& curveSizer = *m_curvePanel->GetSizer();
    b::addSectionHeaderSpacer(curveSizer);
    // An empty plot: frequency across (logarithmic), level up.
    m_curveGraph = new wxtyCustomGraph(m_curvePanel, wxID_STATIC, "", wxDefaultPosition, wxSize(200, 200), 20, 20000,
                                       -30, 30, 0, graph::kLogarithmic, graph::kLinear, 5, 22);
    m_curveGraph->SetForegroundColour(kWhite);
    m_curveGraph->SetBackgroundColour(kPlotFill);
    curveSizer.Add(m_curveGraph, 0, kCentreH | wxLEFT | wxRIGHT | wxTOP, 5);

    // The tap button takes its colours from the appearance, the tempo the
    // page's own.
    const b::Items tempo{
        b::beginColumn({0, kCentreV | wxALL, 5}),
        {.kind = b::PanelItem::button, .id = h::kTapTempoId, .text = "Tap Tempo", .place = {0, kCentreH | wxALL, 5}},
        b::customSpin(h::kBpmId,
                      {.minimum = h::kMinimumBpm, .maximum = h::kMaximumBpm, .increment = 0.1, .unit = "BPM"}, {80, 21},
                      {0, kCentreH | wxALL, 0}, b::keepAs(m_bpm)),
        b::end(),
    };
    b::buildPanelItems(*m_scrolledWindow, *last, tempo, outputStyle());

    m_scrolledWindow->SetMinSize(kScrolledMinimum);
    main->AddGrowableRow(0);
    main->AddGrowableCol(0);
}
