#pragma once
// What the Oskaran editor knows of its fourteen reverb engines, as data: the
// engine list, the size names each engine offers, the captions of its six
// engine values, which engine panel it gets, the knob-assignment and
// footswitch lists, the engine colours and the external-control targets.
// No window is needed to read any of it.
//
// Texts are the untranslated source texts; whoever shows one translates it.

#include <cstdint>
#include <span>

namespace orvel::oskaran {

inline constexpr int kEngineCount = 14;
// Engine A is flag 0, engine B flag 1.
inline constexpr int kEngineA = 0;
inline constexpr int kEngineB = 1;

// The engine panel class an engine gets.
enum class PanelKind : std::uint8_t { none, basic, tremolo, reverse, lofi, shimmer };

struct EngineRow {
    const char* name;
    PanelKind panel;
    // The Size choice's items; empty for an engine without sizes.
    std::span<const char* const> sizes;
    // The captions of the engine values 1 to 6 ("--": the engine has no such
    // value). They follow the standard knob list in the knob-assignment choices.
    std::span<const char* const> captions;
};

// Engines 0-13, by engine number.
std::span<const EngineRow> engineRows();
// The row of an engine number; null outside 0-13 (a corrupt block, or an
// engine choice without selection).
const EngineRow* engineRow(int engine);

// The eight items every knob-assignment choice starts with.
std::span<const char* const> standardKnobItems();
// The items of the "Option Tap" choices (index = stored value).
std::span<const char* const> tapItems();
// The items of the "Option Press and Hold" choices (index = stored value).
std::span<const char* const> holdItems();

// The caption of the engine group's pre-delay knob for an engine: engine 11
// has a rise time in its place.
const char* preDelayCaption(int engine);

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
// The colour of an engine's knobs and panel: engine A (flag 0) yellow-green,
// any other flag blue.
Rgb engineColour(int engineFlag);

// The "Control Option" choices: item text and the code the pedal receives.
struct TargetRow {
    const char* text;
    std::uint8_t code;
};
// The 41 targets in item order; the code column is the editor's target code
// table (2-20 engine A, 26-44 engine B, then 49, 54, 55).
std::span<const TargetRow> targetRows();
// The item whose code is `code`; -1 when no item has it.
int targetIndexOfCode(int code);

}  // namespace orvel::oskaran
