#pragma once
// Waiting for a type dialog to be on the screen. The toolkit may put off
// showing a top-level window until the X server answers; a window hidden
// before then is shown again when the answer comes. A test that closes a
// dialog it has just shown waits until one of its controls has painted.

#include "support/GuiTest.h"

#include <wx/event.h>
#include <wx/window.h>

#include <memory>

namespace orvel::test {

// Whether `control` painted (after this was called) before the patience ran out.
inline bool waitUntilPainted(wxWindow& control) {
    auto painted = std::make_shared<bool>(false);
    const auto note = [painted](wxPaintEvent& event) {
        *painted = true;
        event.Skip();
    };
    control.Bind(wxEVT_PAINT, note);
    control.Refresh();
    const bool done = waitForToolkit([painted] { return *painted; });
    control.Unbind(wxEVT_PAINT, note);
    return done;
}

}  // namespace orvel::test
