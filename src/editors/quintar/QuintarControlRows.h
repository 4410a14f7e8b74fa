#pragma once
// The control-row table of the lo-fi pedal's editor: one row per control
// that has a name, a handler or a byte of the pedal's user-control block.
// A row says which widget it is, how the editor binds it, which of the two
// send paths it takes and what it sends on each, and which block byte shows
// it again. One generic handler serves the plain rows; a row whose sends are
// more than a list of words names its own handler instead.
//
// Each group of controls keeps its rows beside its layout (QuintarSections.h);
// quintarControlRows() is all of them in creation order.

#include <array>
#include <cstdint>
#include <span>

class TY253_Quintar_Editor;

namespace orvel::quintar {

// The widget and, for a range knob, which of its three handlers: the knob's
// value, its range start or its range end (one row each, one id).
enum class ControlKind : std::uint8_t {
    knob,        // wxtyColorKnob
    rangeValue,  // wxtyRangeKnob
    rangeStart,
    rangeEnd,
    choice,  // wxtyCustomChoice
    toggle,  // wxtyCustomToggle
    panel,   // wxtyCustomPanel's ON/OFF switch
    spin,    // wxtyCustomSpin
    slider,  // wxtyCustomSingleSlider
    button,  // wxtyButton (bound in the editor's event table)
    other,   // anything else with a name (bar controls, labels, meters)
};

// Which path a handler takes (the "Use User Controls" box).
enum class SendPath : std::uint8_t {
    twoPaths,    // ticked: the user-control parameter alone; else the words
    alwaysUser,  // the user-control parameter whatever the box says
    alwaysDsp,   // the words whatever the box says
    none,        // sends nothing (no handler, or the row's own handler)
};

// How a control's state becomes a signal-processor word. `value` is the
// state (knob, range part, slider and spin value, choice selection, 1/0 for
// a toggle or switch); `ratio` a knob's value ratio, value / 254 elsewhere.
enum class WordRule : std::uint8_t {
    encRatio,      // enc(k * ratio + c)
    encValue,      // enc(k * value + c)
    raw,           // the integer part of k * value + c
    flag,          // 0x800000 when value is not 0, else 0
    flagInverted,  // 0 when value is not 0, else 0x800000
    custom,        // word(value, ratio)
};

struct DspWrite {
    int index = -1;  // -1: no write
    WordRule rule = WordRule::encRatio;
    double k = 1;
    double c = 0;
    std::uint32_t (*word)(double value, double ratio) = nullptr;
};

// A handler of the editor's own, for what a list of words cannot say.
using RowHandler = void (*)(TY253_Quintar_Editor& editor);

struct ControlRow {
    int id = 0;
    const char* name = "";  // the window name; "" leaves the widget's own
    ControlKind kind = ControlKind::other;
    int userParam = -1;  // -1: none
    int userOffset = 0;  // subtracted from the value sent as user control
    SendPath path = SendPath::none;
    std::array<DspWrite, 3> writes{};  // in the order sent
    int refreshByte = -1;              // -1: never set from the pedal
    int refreshOffset = 0;             // added to the byte before it is shown
    // Replaces the generic handler: the row's sends are its own.
    RowHandler special = nullptr;
    // After the signal-processor path of the generic handler (a value label).
    RowHandler afterDsp = nullptr;
    // Bound in the editor's static event table, not from this row.
    bool staticTable = false;
};

// Whether the generic binding gives this row a handler.
bool rowIsBound(const ControlRow& row);

// Every row of the editor, in creation order.
std::span<const ControlRow> quintarControlRows();
// The row of `id` and `kind`, or the first row of `id` for ControlKind::other;
// null when none.
const ControlRow* findControlRow(int id, ControlKind kind = ControlKind::other);
const ControlRow* findControlRowByName(const char* name);

// The word a write makes of a state.
std::uint32_t wordOf(const DspWrite& write, double value, double ratio);

}  // namespace orvel::quintar
