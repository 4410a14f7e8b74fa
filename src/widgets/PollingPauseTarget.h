#pragma once
// What a control holds still while the user drags it: the polling of the
// editor it sits in, which would otherwise overwrite the control with the
// device's value in the middle of the drag. Editors implement it; a control
// finds the nearest enclosing one with findPollingPauseTarget (the widget set
// cannot know the editor classes).

class wxWindow;

class PollingPauseTarget {
public:
    // Sets or clears the editor's pause flag (the same one its own mouse
    // press and release set and clear).
    virtual void SetPollingPaused(bool paused) = 0;

protected:
    ~PollingPauseTarget() = default;
};

// The nearest window from `window` (itself included) up its parents that is a
// PollingPauseTarget; null when there is none.
PollingPauseTarget* findPollingPauseTarget(wxWindow* window);
