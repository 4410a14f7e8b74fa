#pragma once
// One setting shown by two controls on a page (a section repeated where two
// chains share it): after the user changed one, the other shows the same
// state, set silently so that nothing is stored or sent a second time.

class wxWindow;

namespace orvel {

// Sets `to` to what `from` shows: a knob's value, a custom choice's selection,
// a titled panel's switch (on or off, its controls enabled with it) or a
// custom toggle's state. The setters raise no event. False, with `to` left
// alone, for two controls of different kinds or of another kind.
bool mirrorControl(const wxWindow& from, wxWindow& to);

}  // namespace orvel
