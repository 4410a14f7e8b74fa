#pragma once
// What the foot-controller editor's pages share: the characters each record's
// name field takes, and the key codes of the clipboard shortcuts.

#include "midi/ControllerRecords.h"
#include "midi/MidiMacroMessage.h"

#include <cstddef>

// Characters a name takes: the record's field pads them with blanks.
constexpr std::size_t kNameFieldWidth = orvel::midi::SceneRecord::kNameWidth;
constexpr std::size_t kMacroNameWidth = orvel::midi::MacroRecord::kNameWidth;
constexpr std::size_t kFootswitchNameWidth = orvel::midi::FootswitchRecord::kNameWidth;

// Copy and paste, with Control down.
constexpr int kCopyKey = 67;   // "C"
constexpr int kPasteKey = 86;  // "V"
