#pragma once
// Making the program the foreground application. On the desktops we run on
// every GUI process may take the foreground, so activating the process only
// asks for the first window shown afterwards to be raised above the others.

class wxTopLevelWindow;

namespace orvel {

class ForegroundActivation {
public:
    // Step of start-up: from now on the program wants the front.
    static void activateProcess();
    // Raises the window when the process asked for the front and nothing was
    // raised yet. Returns whether it raised the window.
    static bool bringToFront(wxTopLevelWindow& window);
    static bool pending();
};

}  // namespace orvel
