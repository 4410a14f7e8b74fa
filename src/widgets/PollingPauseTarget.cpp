/*
 * PollingPauseTarget is no window class, so each ancestor is cross-cast at run time; a null start
 * returns null.
 */
#include "widgets/PollingPauseTarget.h"

#include <wx/window.h>

PollingPauseTarget* findPollingPauseTarget(wxWindow* window) {
    for (wxWindow* w = window; w != nullptr; w = w->GetParent()) {
        if (auto* target = dynamic_cast<PollingPauseTarget*>(w)) {
            return target;
        }
    }
    return nullptr;
}
