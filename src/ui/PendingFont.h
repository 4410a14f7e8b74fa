#pragma once
// A font given to a toolkit control takes effect in GTK only when GTK next
// checks its styles (on the following frame): until then the control still
// measures its text in the theme's font, so a size asked for right after the
// window is built is too small for the text it will show.

class wxWindow;

namespace orvel::ui {

// Makes the control measure and draw in its own font now; true when its
// font was still pending (its size may then have changed). Does nothing
// where the font is already in effect or the window has no toolkit widget.
bool applyPendingFont(wxWindow& control);

}  // namespace orvel::ui
