#pragma once
// The firmware configuration text of the engineering panel: a configuration
// block with a few header values and a dump of the configuration buffer, then
// an engine-parameter block with one line per engine parameter, once for
// engine A and once for engine B. Plain values in, text out; no window, so
// the panel only gathers what the text reads and shows the result.

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvel::engineering {

// The Lo-Fi algorithm: its text is checked by hand, since a swell or duck
// effect needs other custom parameters than the ones written.
inline constexpr int kAlgorithmLofi = 1;

// Everything the text is made of, as read from the panel.
struct ConfigurationInputs {
    // The algorithm number (the selection of the algorithm choice, 0 to 12).
    int program = 0;
    int effectNumber = 0;
    // The configuration buffer, word i big-endian at bytes 4i to 4i + 3.
    std::span<const std::uint8_t> buffer;
    // Selection indices of the four assignment choices.
    int control1Assign = 0;
    int control2Assign = 0;
    int footswitchAssign = 0;
    int holdAssign = 0;
    // The algorithm group's controls the text reads, by window name: a knob's
    // value, a check box's 1 (checked) or 0, a choice's selection index. A
    // name left out reads 0.
    std::map<std::string, double, std::less<>> controls;
};

// The window names of the controls `program`'s text reads (those its
// ConfigurationInputs::controls must hold), each once. None for a program
// outside 0..12.
std::vector<std::string_view> configurationControlNames(int program);

// The whole text, every line ending in "\r\n". A program outside 0..12 has no
// group: its dry path reads 1, its time shape -1 and every group value of its
// engine lines 255, the value the engine takes as "not used".
wxString composeConfigurationText(const ConfigurationInputs& inputs);

}  // namespace orvel::engineering
