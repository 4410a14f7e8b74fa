#pragma once
// A real wheel click from the X server (xdotool), as the user's mouse sends
// it: the toolkit then routes it as it routes the user's.

#include <gtest/gtest.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>

namespace orvel::test {

inline constexpr int kWheelUp = 4;
inline constexpr int kWheelDown = 5;

// Moves the pointer over the middle of `window` and clicks `button` there.
inline void wheelClickOver(const wxWindow& window, int button) {
    const wxPoint at = window.GetScreenRect().GetPosition() + window.GetSize() / 2;
    const std::string command =
        "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + " click " + std::to_string(button);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace orvel::test
