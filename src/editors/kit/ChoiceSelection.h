#pragma once
// Filling controls from device or document bytes without trusting the bytes,
// and the small shared rules that follow a filled value.

#include <cstddef>
#include <cstdint>
#include <span>

class wxChoice;
class wxSpinCtrlDouble;
class wxStaticText;
class wxString;
class wxtyColorKnob;
class wxtyStatusLabel;

namespace orvel {

// Selects `index` when it names an entry of `choice`; any other index shows no
// selection (wxNOT_FOUND), so a byte from the device never reaches the toolkit
// unchecked. The byte itself is left to the caller, unchanged. Goes through
// the choice's own SetSelection, so a focused wxtyChoice keeps its selection.
// Returns whether `index` was in range.
// Nothing is set when the choice shows that selection already (GTK lays
// the window out again for any selection set).
bool setCheckedSelection(wxChoice& choice, int index);

// Shows `value` in the spin control unless it shows that value already (and
// some text): the toolkit's spin rewrites its text and repaints for any
// value set. Returns whether it set the value.
bool showSpinValue(wxSpinCtrlDouble& spin, double value);
// Empties the spin control's text (its value 0), unless it is empty already.
void clearSpinText(wxSpinCtrlDouble& spin);
// Sets the caption's text unless it shows that text: the toolkit measures a
// text set and lays the window out again, the same text too. (A caption
// whose font changed is measured again by setting its text on purpose, so
// the text control itself keeps doing what it is asked.)
void showLabel(wxStaticText& caption, const wxString& text);

// Highlights `heading` exactly while the two knobs' values differ.
void highlightWhileDiffer(wxtyStatusLabel& heading, const wxtyColorKnob& first, const wxtyColorKnob& second);

// The range and minimum an external-control source starts with: the hub's
// expression input (source 2) sweeps the whole 0..1023, the control inputs
// 200 from 410.
struct ExtControlDefaults {
    int range = 0;
    int minimum = 0;
};
ExtControlDefaults extControlDefaults(int source);

// Sets both spin controls to the source's defaults without raising their
// events and stores them as 16-bit fields, low byte first, at the given
// offsets of `block`. Returns the defaults.
ExtControlDefaults applyExtControlDefaults(int source, wxSpinCtrlDouble& rangeSpin, wxSpinCtrlDouble& minimumSpin,
                                           std::span<std::uint8_t> block, std::size_t rangeOffset,
                                           std::size_t minimumOffset);

}  // namespace orvel
