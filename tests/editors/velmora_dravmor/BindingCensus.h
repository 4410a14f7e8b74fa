#pragma once
// The bound controls of an editor's window tree, counted by control id and
// change event: what the binding tests hold an editor's binding table against.

#include "editors/kit/ControlBinding.h"

#include <wx/event.h>
#include <wx/window.h>

#include <map>
#include <utility>

namespace orvel::test {

// Counts every window under `root` that `kindOf` names a bound control (an
// empty optional: a window the kit does not bind) under its id and the
// change event of its kind.
template <typename KindOf>
void collectControls(const wxWindow& root, std::map<std::pair<int, wxEventType>, int>& found, const KindOf& kindOf) {
    for (const wxWindow* child : root.GetChildren()) {
        if (const auto kind = kindOf(*child)) {
            ++found[{child->GetId(), changeEventOf(*kind)}];
        }
        collectControls(*child, found, kindOf);
    }
}

}  // namespace orvel::test
