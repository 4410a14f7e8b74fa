#pragma once
// Helpers for the tests of the program's own controls: user input sent
// straight to a control's handler, its drawing read back as pixels.

#include "widgets/RenderTarget.h"

#include <gtest/gtest.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace orvel::test {

// What a control leaves undrawn shows in this colour.
inline const wxColour kUntouched(255, 0, 255);

// Colours the controls draw with: the amber of a level or of an active step,
// the green of a switch or a toggle that is on.
inline const wxColour kAmber(255, 192, 0);
inline const wxColour kGreen(0, 200, 0);

// Colours a test gives a control or its parent, to tell them apart from what
// the control draws: a dark face, a blue foreground for its texts and a
// parent's ground that shows where the control is transparent.
inline const wxColour kFace(40, 40, 40);
inline const wxColour kForeground(0, 0, 220);
inline const wxColour kParentGround(60, 90, 60);

// The control's drawing over its client area, on a kUntouched ground.
template <typename Control>
wxImage renderControl(Control& control) {
    const wxSize size = control.GetClientSize();
    return renderToImage(size, [&](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(kUntouched));
        gc.DrawRectangle(0, 0, size.x, size.y);
        control.Render(gc);
    });
}

// The same size and the same pixels.
inline bool sameImage(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3,
                      b.GetData());
}

// A mouse event of `type` at `position` (window coordinates), handled by the
// control as if the user had made it.
inline void sendMouse(wxWindow& control, wxEventType type, wxPoint position = wxPoint(5, 5)) {
    wxMouseEvent event(type);
    event.SetPosition(position);
    event.SetEventObject(&control);
    event.SetId(control.GetId());
    control.HandleWindowEvent(event);
}

// A key pressed while the control has the keyboard focus.
inline void sendKey(wxWindow& control, int keyCode) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = keyCode;
    event.SetEventObject(&control);
    event.SetId(control.GetId());
    control.HandleWindowEvent(event);
}

// The expiry of the control's timer `timerId`, as the toolkit hands it to
// the control's handler: a test drives time-outs without waiting for them.
inline void expireTimer(wxWindow& control, int timerId) {
    wxTimer timer(&control, timerId);
    wxTimerEvent event(timer);
    control.HandleWindowEvent(event);
}

inline void click(wxWindow& control, wxPoint position = wxPoint(5, 5)) {
    sendMouse(control, wxEVT_LEFT_DOWN, position);
    sendMouse(control, wxEVT_LEFT_UP, position);
}

// Each channel within `tolerance` (antialiased edges and blending round).
inline ::testing::AssertionResult colourAt(const wxImage& image, wxPoint at, const wxColour& expected,
                                           int tolerance = 2) {
    const int r = image.GetRed(at.x, at.y);
    const int g = image.GetGreen(at.x, at.y);
    const int b = image.GetBlue(at.x, at.y);
    if (std::abs(r - expected.Red()) <= tolerance && std::abs(g - expected.Green()) <= tolerance &&
        std::abs(b - expected.Blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << at.x << "," << at.y << ") is (" << r << "," << g << "," << b
                                         << "), expected (" << int(expected.Red()) << "," << int(expected.Green())
                                         << "," << int(expected.Blue()) << ")";
}

// Pixels of `area` within a few steps of `colour`.
inline int pixelsNear(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 24) {
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y) {
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            count += std::abs(image.GetRed(x, y) - colour.Red()) <= tolerance &&
                             std::abs(image.GetGreen(x, y) - colour.Green()) <= tolerance &&
                             std::abs(image.GetBlue(x, y) - colour.Blue()) <= tolerance
                         ? 1
                         : 0;
        }
    }
    return count;
}

// A picture of one colour, new on the heap for a control to take over.
inline wxImage* solidImage(const wxColour& colour, wxSize size = wxSize(24, 24)) {
    auto* image = new wxImage(size);
    image->SetRGB(wxRect(size), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

}  // namespace orvel::test
