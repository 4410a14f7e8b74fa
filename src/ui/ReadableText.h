#pragma once
// Texts that read in the dark appearance. The layouts colour their texts for
// a light window (black captions) and for the colours of their own panels
// (white captions on a band colour); in the dark appearance the grounds
// change and some of those colours no longer read. Such a text takes black
// or white, whichever reads, and gets its own colour back in the light
// appearance.
//
// GUI thread only.

#include <wx/colour.h>

class wxWindow;

namespace orvel::ui {

// Whether a window shows a text of its own: a caption, a check box's or
// radio button's label, a toolkit control's face (choice, button, entry,
// spin), or a painted control without children that has a label.
bool showsText(const wxWindow& window);

// What a window's text is drawn on: the window's own colour where it has one
// or draws a face of its own (a choice, a button, an entry), otherwise the
// colour of the nearest window below it that has one.
wxColour textGround(const wxWindow& window);

// `window` alone: in the dark appearance its text colour, where it does not
// read on its ground, becomes black or white; otherwise (and in the light
// appearance) the colour it was given comes back. A text that keeps the
// theme's colour is left alone.
void keepTextReadable(wxWindow& window, bool dark);

// The same for `root` and every window below it.
void keepTextsReadable(wxWindow& root, bool dark);

}  // namespace orvel::ui
