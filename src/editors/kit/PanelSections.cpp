#include "editors/kit/PanelSections.h"

#include "editors/kit/CaptionSizes.h"

#include "editors/kit/SizerPlacement.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyInfo.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <vector>

namespace orvel::builders {

namespace {

constexpr long kSectionStyle = wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE;
const wxSize kHeaderSpacer(5, 10);

// An empty text stays empty: the catalogue's entry for "" is its header.
wxString trOrEmpty(const char* text) { return text == nullptr || *text == '\0' ? wxString() : wxGetTranslation(text); }

using placing::place;

// A label of words wraps at its spaces also when its first word is wider than
// the width (the toolkit's wrap would leave it on one line, wider than its
// column); a label with line breaks of its own keeps them.
void wrapLabel(wxStaticText& label, int width) {
    if (width >= 0 && !label.GetLabel().Contains('\n')) {
        wrapCaptionAtSpaces(label, width);
    } else {
        wrapCaption(label, width);
    }
}

// Always opaque, whatever alpha the table's colour carries.
wxColour opaque(const wxColour& colour) { return {colour.Red(), colour.Green(), colour.Blue(), 255}; }

wxColour foregroundOf(const PanelItemSpec& item, const wxColour& fallback) {
    return opaque(item.foreground.IsOk() ? item.foreground : fallback);
}
wxColour backgroundOf(const PanelItemSpec& item, const wxColour& fallback) {
    return opaque(item.background.IsOk() ? item.background : fallback);
}

template <class Control>
Control* coloured(Control* control, const PanelStyle& style) {
    control->SetForegroundColour(style.text);
    control->SetBackgroundColour(style.controlFill);
    return control;
}

// Text on the control fill unless the item names its own colours.
template <class Control>
Control* coloured(Control* control, const PanelItemSpec& item, const PanelStyle& style) {
    control->SetForegroundColour(foregroundOf(item, style.text));
    control->SetBackgroundColour(backgroundOf(item, style.controlFill));
    return control;
}

wxWindow* addKnobColumn(wxWindow& panel, wxSizer& sizer, const PanelItemSpec& item, const PanelStyle& style) {
    auto* column = new wxtyBoxSizer(wxVERTICAL);
    sizer.Add(column, item.place.proportion, item.place.flags, item.place.border);
    KnobSpec knob;
    knob.id = item.id;
    knob.initialText = item.start;
    knob.colour = style.knob;
    knob.size = item.size == wxDefaultSize ? style.knobSize : item.size;
    knob.maximum = style.knobMaximum;
    wxtyColorKnob* built = addKnob(&panel, *column, knob, {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0});

    auto* label = makeStaticText(&panel, wxID_STATIC, trOrEmpty(item.text), wxDefaultSize, wxALIGN_CENTRE, "staticText",
                                 style.text);
    if (item.labelTip != nullptr && *item.labelTip != '\0') {
        label->SetToolTip(trOrEmpty(item.labelTip));
    }
    if (item.labelHelp != nullptr && *item.labelHelp != '\0') {
        label->SetHelpText(trOrEmpty(item.labelHelp));
    }
    wrapLabel(*label, item.wrap);
    column->Add(label, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    return built;
}

wxWindow* addItem(wxWindow& panel, wxSizer& sizer, const PanelItemSpec& item, const PanelStyle& style) {
    switch (item.kind) {
        case PanelItem::knobColumn:
            return addKnobColumn(panel, sizer, item, style);
        case PanelItem::label: {
            auto* label = makeStaticText(&panel, wxID_STATIC, trOrEmpty(item.text), item.size, item.labelStyle,
                                         "staticText", style.text);
            wrapLabel(*label, item.wrap);
            place(sizer, label, item.place);
            return label;
        }
        case PanelItem::choice: {
            auto* choice =
                coloured(new wxtyCustomChoice(&panel, item.id, wxString::FromUTF8(item.text), wxDefaultPosition,
                                              item.size, 0, style.cornerRadius, item.popupMode),
                         style);
            place(sizer, choice, item.place);
            return choice;
        }
        case PanelItem::toggle: {
            const wxString label = style.translateToggleLabels ? trOrEmpty(item.text) : wxString::FromUTF8(item.text);
            auto* toggle = coloured(
                new wxtyCustomToggle(&panel, item.id, label, wxDefaultPosition, item.size, 0, style.cornerRadius),
                style);
            place(sizer, toggle, item.place);
            return toggle;
        }
        case PanelItem::monitor: {
            auto* monitor = coloured(new wxtyCustomMonitor(&panel, item.id, wxString::FromUTF8(item.text),
                                                           wxDefaultPosition, item.size, 0, style.cornerRadius, 0),
                                     style);
            place(sizer, monitor, item.place);
            return monitor;
        }
        case PanelItem::sequencer: {
            auto* sequencer = coloured(new wxtyCustomSequencer(&panel, item.id, wxString::FromUTF8(item.text),
                                                               wxDefaultPosition, item.size, 0, style.cornerRadius, 0),
                                       style);
            place(sizer, sequencer, item.place);
            return sequencer;
        }
        case PanelItem::statusLabel: {
            auto* label =
                coloured(new wxtyStatusLabel(&panel, item.id, trOrEmpty(item.text), wxDefaultPosition, item.size, 0),
                         item, style);
            place(sizer, label, item.place);
            return label;
        }
        case PanelItem::spin:
            return addSpin(&panel, sizer,
                           {.id = item.id,
                            .text = wxString::FromUTF8(item.start),
                            .translateText = false,
                            .minimum = item.minimum,
                            .maximum = item.maximum,
                            .initial = item.initial,
                            .increment = item.increment,
                            .style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                            .size = item.size},
                           item.place);
        case PanelItem::button: {
            auto* button = new wxtyButton(&panel, item.id, trOrEmpty(item.text), wxDefaultPosition, item.size, 0,
                                          wxDefaultValidator, "button");
            place(sizer, button, item.place);
            return button;
        }
        case PanelItem::spacer:
            addSpacer(sizer, item.size, item.place);
            return nullptr;
        case PanelItem::colourKnob: {
            KnobSpec knob;
            knob.id = item.id;
            knob.initialText = item.start;
            knob.colour = item.foreground.IsOk() ? item.foreground : style.knob;
            knob.size = item.size == wxDefaultSize ? style.knobSize : item.size;
            knob.maximum = style.knobMaximum;
            return addKnob(&panel, sizer, knob, item.place);
        }
        case PanelItem::rangeKnob: {
            auto* knob = new wxtyRangeKnob(&panel, item.id, wxDefaultPosition,
                                           item.size == wxDefaultSize ? style.knobSize : item.size, wxBORDER_NONE, 0,
                                           style.knobMaximum, 127, item.radius);
            // As with the colour knobs: the start text decides the value and
            // stays the tool tip.
            const wxString start = trOrEmpty(item.start);
            knob->SetValueFromString(start);
            knob->SetToolTip(start);
            knob->SetForegroundColour(foregroundOf(item, style.knob));
            knob->SetBackgroundColour(backgroundOf(item, style.knob));
            place(sizer, knob, item.place);
            return knob;
        }
        case PanelItem::compressorGraph: {
            auto* graph = new wxtyCompressorGraph(&panel, item.id, wxString::FromUTF8(item.text), wxDefaultPosition,
                                                  item.size, item.minimum, item.maximum, item.minimum, item.maximum, 0,
                                                  graph::kLinear, graph::kLinear, style.cornerRadius, item.margin);
            coloured(graph, item, style);
            place(sizer, graph, item.place);
            return graph;
        }
        case PanelItem::level: {
            auto* level =
                new wxtyCustomLevel(&panel, item.id, static_cast<int>(item.initial), static_cast<int>(item.minimum),
                                    static_cast<int>(item.maximum), wxDefaultPosition, item.size, item.windowStyle,
                                    item.orientation, item.colourOption);
            level->SetBackgroundColour(backgroundOf(item, style.controlFill));
            place(sizer, level, item.place);
            return level;
        }
        case PanelItem::moreButton: {
            auto* more = coloured(new wxtyMoreButton(&panel, item.id, wxDefaultPosition, item.size, 0), item, style);
            place(sizer, more, item.place);
            return more;
        }
        case PanelItem::customSpin: {
            auto* spin = coloured(
                new wxtyCustomSpin(&panel, item.id, wxDefaultPosition, item.size, wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER,
                                   item.minimum, item.maximum, item.increment, item.displayLow, item.displayHigh,
                                   wxString::FromUTF8(item.unit), item.logarithmic),
                item, style);
            place(sizer, spin, item.place);
            return spin;
        }
        case PanelItem::singleSlider: {
            auto* slider = new wxtyCustomSingleSlider(&panel, item.id, static_cast<int>(item.initial),
                                                      static_cast<int>(item.minimum), static_cast<int>(item.maximum),
                                                      wxDefaultPosition, item.size, item.windowStyle, item.orientation,
                                                      item.thumbSize, item.colourOption);
            slider->SetForegroundColour(foregroundOf(item, style.knob));
            if (item.background.IsOk()) {
                slider->SetBackgroundColour(opaque(item.background));
            }
            place(sizer, slider, item.place);
            return slider;
        }
        case PanelItem::flatButton: {
            auto* button =
                coloured(new wxtyFlatButton(&panel, item.id, trOrEmpty(item.text), wxDefaultPosition, item.size, 0),
                         item, style);
            place(sizer, button, item.place);
            return button;
        }
        case PanelItem::beginRow:
        case PanelItem::beginColumn:
        case PanelItem::end:
            break;
    }
    return nullptr;
}

}  // namespace

wxtyCustomPanel* addSectionPanel(wxWindow& parent, wxSizer& into, const SectionSpec& spec) {
    auto* panel = new wxtyCustomPanel(&parent, spec.id, wxDefaultPosition, wxDefaultSize, kSectionStyle,
                                      wxString::FromUTF8(spec.title), spec.hasSwitch, spec.hasReset);
    panel->SetExtraStyle(0);
    panel->m_switchesChildren = spec.hasSwitch;
    panel->SetBackgroundColour(spec.background);
    if (spec.toolTip != nullptr && *spec.toolTip != '\0') {
        panel->SetToolTip(trOrEmpty(spec.toolTip));
    }
    into.Add(panel, 0, spec.flags, 0);
    return panel;
}

void addSectionHeaderSpacer(wxSizer& panelSizer) {
    addSpacer(panelSizer, kHeaderSpacer, {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5});
}

Section addSection(wxWindow& parent, wxSizer& into, const SectionSpec& spec, int orientation) {
    Section section;
    section.panel = addSectionPanel(parent, into, spec);
    wxSizer& sizer = *section.panel->GetSizer();
    addSectionHeaderSpacer(sizer);
    section.content = new wxtyBoxSizer(orientation);
    sizer.Add(section.content, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    return section;
}

void buildPanelItems(wxWindow& panel, wxSizer& sizer, std::span<const PanelItemSpec> items, const PanelStyle& style) {
    std::vector<wxSizer*> open{&sizer};
    for (const PanelItemSpec& item : items) {
        wxSizer& current = *open.back();
        if (item.kind == PanelItem::beginRow || item.kind == PanelItem::beginColumn) {
            auto* nested = new wxtyBoxSizer(item.kind == PanelItem::beginRow ? wxHORIZONTAL : wxVERTICAL);
            current.Add(nested, item.place.proportion, item.place.flags, item.place.border);
            open.push_back(nested);
            continue;
        }
        if (item.kind == PanelItem::end) {
            if (open.size() > 1) {
                open.pop_back();
            }
            continue;
        }
        wxWindow* window = addItem(panel, current, item, style);
        if (window != nullptr && item.hidden) {
            window->Hide();
        }
        if (window != nullptr && item.keep) {
            item.keep(window);
        }
    }
}

}  // namespace orvel::builders
