/*
 * Copies the shown state from one control to its twin by trying the supported kinds in turn; both
 * windows must share a kind for anything to be copied. Each attempt pairs a type test with the
 * setter for that kind.
 */
#include "editors/kit/TwinControls.h"

#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

namespace orvel {

namespace {

// Both controls of kind T: copies with `copy` and says so.
template <class T, class Copy>
bool mirrorAs(const wxWindow& from, wxWindow& to, Copy copy) {
    const auto* source = dynamic_cast<const T*>(&from);
    auto* target = dynamic_cast<T*>(&to);
    if (source == nullptr || target == nullptr) {
        return false;
    }
    copy(*source, *target);
    return true;
}

}  // namespace

bool mirrorControl(const wxWindow& from, wxWindow& to) {
    if (&from == &to) {
        return false;
    }
    // The chain stops at the first kind both windows have, so at most one copy runs; when none
    // fits, the result is false.
    return mirrorAs<wxtyColorKnob>(from, to,
                                   [](const wxtyColorKnob& s, wxtyColorKnob& t) { t.SetValue(s.GetValue()); }) ||
           mirrorAs<wxtyCustomChoice>(
               from, to, [](const wxtyCustomChoice& s, wxtyCustomChoice& t) { t.SetSelection(s.GetSelection()); }) ||
           mirrorAs<wxtyCustomPanel>(from, to,
                                     [](const wxtyCustomPanel& s, wxtyCustomPanel& t) { t.SetOn(s.IsOn()); }) ||
           mirrorAs<wxtyCustomToggle>(from, to,
                                      [](const wxtyCustomToggle& s, wxtyCustomToggle& t) { t.SetValue(s.GetValue()); });
}

}  // namespace orvel
