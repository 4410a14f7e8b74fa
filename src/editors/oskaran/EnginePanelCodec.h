#pragma once
// How an engine panel's controls and the engine value bytes meet, as data:
// one row per value control, naming its control id, its kind, the engine
// value it holds (1-6) and how the control's value becomes a byte and back.
// Every engine panel is such a table; the panel base runs SetValues,
// GetValues and the change handlers from it. Pure: no window is needed.

#include <cstdint>
#include <optional>

namespace orvel::oskaran {

enum class CodecControl : std::uint8_t { knob, choice };

enum class CodecConversion : std::uint8_t {
    // A knob: its value, fraction cut toward zero, is the byte; a byte shows
    // as it is (the knob shows 255 as its off state).
    knobValue,
    // A choice of `steps` rows spread over 0..254: a row sends the middle of
    // its share; a byte selects its share's row (a byte whose share is past
    // the choice's last row selects nothing); 255 selects nothing.
    steps,
    // As steps, but 255 selects the first row.
    stepsOffIsFirst,
    // A choice whose row number is the byte itself.
    row,
    // As row, but a byte past the choice's `rows` rows (255 included)
    // selects `fallbackRow`.
    rowElseFallback,
};

struct PanelCodecRow {
    int controlId = 0;
    CodecControl kind = CodecControl::knob;
    // Engine value 1-6: its byte is element engineValue - 1 of the panel's
    // bytes, and its parameter number 14 + engineValue on engine A, 38 +
    // engineValue on engine B.
    int engineValue = 1;
    CodecConversion conversion = CodecConversion::knobValue;
    int steps = 0;  // for the steps conversions
    // For rowElseFallback.
    int rows = 0;
    int fallbackRow = 0;
};

// The parameter number of an engine value on an engine (flag 0: A, else B).
int engineParameterNumber(int engineValue, int engineFlag);

// The byte a control's value stands for: a knob's value, or a choice's
// selected row (a choice without a selection, row -1, stands for 255).
int byteOfControlValue(const PanelCodecRow& row, double controlValue);
// What a control shows for a byte: a knob's value, or a choice's row
// (nothing for no selection; a row beyond the choice is its caller's to check).
std::optional<double> controlValueOfByte(const PanelCodecRow& row, std::uint8_t byte);

}  // namespace orvel::oskaran
