#include "editors/kit/PanelItemMakers.h"

#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

#include <utility>

namespace orvel::builders {

namespace {

// The window styles of the drawn meters and sliders.
constexpr long kLevelStyle = 8;
constexpr long kHorizontalSliderStyle = 4;
constexpr long kVerticalSliderStyle = 8;

}  // namespace

wxtyCustomPanel* buildGroup(wxWindow& parent, wxSizer& row, const SectionSpec& spec, const Items& items,
                            const PanelStyle& style, bool ownTop) {
    wxtyCustomPanel* panel = addSectionPanel(parent, row, spec);
    wxSizer& sizer = *panel->GetSizer();
    if (!ownTop) {
        addSectionHeaderSpacer(sizer);
    }
    buildPanelItems(*panel, sizer, items, style);
    return panel;
}

PanelItemSpec caption(const char* text, const Placement& place, long labelStyle, const wxSize& size) {
    return {.kind = PanelItem::label,
            .id = wxID_STATIC,
            .text = text,
            .size = size,
            .place = place,
            .labelStyle = labelStyle};
}

PanelItemSpec choice(int id, const wxSize& size, const Placement& place, Keep keep, const char* label,
                     int displayMode) {
    return {.kind = PanelItem::choice,
            .id = id,
            .text = label,
            .size = size,
            .place = place,
            .popupMode = displayMode,
            .keep = std::move(keep)};
}

PanelItemSpec toggle(int id, const char* label, const wxSize& size, const Placement& place, Keep keep) {
    return {.kind = PanelItem::toggle, .id = id, .text = label, .size = size, .place = place, .keep = std::move(keep)};
}

PanelItemSpec spacer(const wxSize& size, const Placement& place) {
    return {.kind = PanelItem::spacer, .size = size, .place = place};
}

PanelItemSpec beginRow(const Placement& place) { return {.kind = PanelItem::beginRow, .place = place}; }
PanelItemSpec beginColumn(const Placement& place) { return {.kind = PanelItem::beginColumn, .place = place}; }
PanelItemSpec end() { return {.kind = PanelItem::end}; }

PanelItemSpec colourKnob(int id, const char* start, const wxSize& size, const Placement& place, Keep keep) {
    return {
        .kind = PanelItem::colourKnob, .id = id, .size = size, .place = place, .start = start, .keep = std::move(keep)};
}

PanelItemSpec rangeKnob(int id, const char* start, const wxSize& size, double radius, const Placement& place,
                        Keep keep) {
    PanelItemSpec item{
        .kind = PanelItem::rangeKnob, .id = id, .size = size, .place = place, .start = start, .keep = std::move(keep)};
    item.radius = radius;
    return item;
}

PanelItemSpec readout(int id, const wxSize& size, const Placement& place, Keep keep) {
    return {.kind = PanelItem::statusLabel, .id = id, .size = size, .place = place, .keep = std::move(keep)};
}

PanelItemSpec moreButton(int id, const wxSize& size, const Placement& place, Keep keep) {
    return {.kind = PanelItem::moreButton, .id = id, .size = size, .place = place, .keep = std::move(keep)};
}

PanelItemSpec flatButton(int id, const char* label, const wxSize& size, const Placement& place, Keep keep) {
    return {
        .kind = PanelItem::flatButton, .id = id, .text = label, .size = size, .place = place, .keep = std::move(keep)};
}

PanelItemSpec customSpin(int id, const SpinRange& range, const wxSize& size, const Placement& place, Keep keep) {
    PanelItemSpec item{.kind = PanelItem::customSpin,
                       .id = id,
                       .size = size,
                       .place = place,
                       .minimum = range.minimum,
                       .maximum = range.maximum,
                       .increment = range.increment,
                       .keep = std::move(keep)};
    item.displayLow = range.displayLow;
    item.displayHigh = range.displayHigh;
    item.unit = range.unit;
    item.logarithmic = range.logarithmic;
    return item;
}

PanelItemSpec singleSlider(int id, const SliderSpec& slider, const wxSize& size, const Placement& place, Keep keep) {
    PanelItemSpec item{.kind = PanelItem::singleSlider,
                       .id = id,
                       .size = size,
                       .place = place,
                       .minimum = static_cast<double>(slider.minimum),
                       .maximum = static_cast<double>(slider.maximum),
                       .initial = static_cast<double>(slider.value),
                       .keep = std::move(keep)};
    item.windowStyle = slider.vertical ? kVerticalSliderStyle : kHorizontalSliderStyle;
    item.orientation = slider.vertical ? 1 : 0;
    item.thumbSize = slider.thumbSize;
    item.colourOption = slider.colourOption;
    return item;
}

PanelItemSpec level(int id, int value, int minimum, int maximum, bool vertical, int colourOption, const wxSize& size,
                    const Placement& place, Keep keep) {
    PanelItemSpec item{.kind = PanelItem::level,
                       .id = id,
                       .size = size,
                       .place = place,
                       .minimum = static_cast<double>(minimum),
                       .maximum = static_cast<double>(maximum),
                       .initial = static_cast<double>(value),
                       .keep = std::move(keep)};
    item.windowStyle = kLevelStyle;
    item.orientation = vertical ? 1 : 0;
    item.colourOption = colourOption;
    return item;
}

PanelItemSpec compressorGraph(int id, double minimum, double maximum, int margin, const wxSize& size,
                              const Placement& place, Keep keep) {
    PanelItemSpec item{.kind = PanelItem::compressorGraph,
                       .id = id,
                       .size = size,
                       .place = place,
                       .minimum = minimum,
                       .maximum = maximum,
                       .keep = std::move(keep)};
    item.margin = margin;
    return item;
}

Keep named(const char* name, Keep keep) {
    return [name, keep = std::move(keep)](wxWindow* window) {
        window->SetName(wxString::FromUTF8(name));
        if (keep) {
            keep(window);
        }
    };
}

PanelItemSpec withColours(PanelItemSpec item, const wxColour& foreground, const wxColour& background) {
    item.foreground = foreground;
    item.background = background;
    return item;
}

PanelItemSpec hidden(PanelItemSpec item) {
    item.hidden = true;
    return item;
}

}  // namespace orvel::builders
