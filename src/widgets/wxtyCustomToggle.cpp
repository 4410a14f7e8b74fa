/*
 * Draws a two-state button and flips it on a left press. OnLeftDown changes m_value and raises the
 * event, whereas SetValue changes the same flag silently. Both ask for a repaint, which goes from
 * OnPaint to Render and on to PaintCache with a key made of size, look, state and label. The label
 * is split by labelLines both for drawing and for the best size.
 */
#include "widgets/wxtyCustomToggle.h"

#include "widgets/ContentFit.h"
#include "widgets/ControlFace.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomToggle, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomToggle, wxWindow)
    EVT_PAINT(wxtyCustomToggle::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomToggle::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomToggle::OnSkip)
    EVT_MOTION(wxtyCustomToggle::OnSkip)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kOn(0, 200, 0);

}  // namespace

wxtyCustomToggle::wxtyCustomToggle(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                   const wxSize& size, long style, int cornerRadius)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, ""), m_label(label), m_radius(cornerRadius) {
    // Required by the wxAutoBufferedPaintDC used in OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyCustomToggle::SetLabel(const wxString& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    Refresh();
}

void wxtyCustomToggle::SetValue(bool value) {
    if (value != m_value) {
        m_value = value;
        Refresh();
    }
}

// The comparison uses the toggle's own flag because IsEnabled is also false while a parent is
// disabled. Refresh may come before the change, as it only schedules a paint that runs later with
// the new state.
bool wxtyCustomToggle::Enable(bool enable) {
    if (enable == m_enabledState) {
        return true;
    }
    Refresh();
    m_enabledState = enable;
    return wxWindow::Enable(enable);
}

// A label that yields no lines has nothing to measure, so the toolkit's default size is used.
wxSize wxtyCustomToggle::DoGetBestSize() const {
    const wxArrayString lines = labelLines(m_label);
    if (lines.empty()) {
        return wxWindow::DoGetBestSize();
    }
    return orvel::fit::textBlockSize(*this, lines, wxSize(4, 2));
}

// The lambda draws from the live control, and the key below it must cover each property it reads.
void wxtyCustomToggle::Render(wxGraphicsContext& target) {
    const auto draw = [&](wxGraphicsContext& gc) {
        const wxSize size = GetSize();
        const wxSize client = GetClientSize();
        const int w = size.x;
        const int h = size.y;
        const int cw = client.x;
        const int ch = client.y;
        const int r = m_radius;
        const bool enabled = IsEnabled();

        drawFramedFace(gc, *this, r);
        // The green panel sits three pixels inside the window and is left out while the toggle is
        // disabled, even if its value is on. Its radius is two less than the frame's and stops at
        // 0, so a frame radius of 1 gives square corners.
        if (m_value && enabled) {
            gc.SetBrush(wxBrush(kOn));
            gc.DrawRoundedRectangle(3, 3, w - 6, h - 6, std::max(0, r - 2));
        }

        gc.SetFont(m_fonts[0].get(gc, GetFont(), enabled ? GetForegroundColour() : kControlDisabledText));
        const wxArrayString lines = labelLines(m_label);
        const int n = static_cast<int>(lines.size());
        double above = 0;  // heights of the lines drawn so far
        bool shrunk = false;
        for (int k = 0; k < n; ++k) {
            double lw = 0;
            double lh = 0;
            gc.GetTextExtent(lines[k], &lw, &lh);
            if (!shrunk && lh > 0.85 * ch) {
                // Too tall for the box: five sixths of the font, for this line
                // and the ones after it.
                shrunk = true;
                gc.SetFont(m_fonts[1].get(gc, GetFont().Scaled(0.8333333f), GetForegroundColour()));
                gc.GetTextExtent(lines[k], &lw, &lh);
            }
            // Centres the block of n lines, taking each as high as the current one. Two lines of
            // 14 in a height of 40 start at 20 - 14 = 6 and 6 + 14 = 20.
            gc.DrawText(lines[k], cw / 2 - lw / 2, ch / 2 - n * lh / 2 + above);
            above += lh;
        }
    };
    // A toggle's whole drawing is the same for every toggle of one size, look,
    // state and label: it is drawn once for all of them.
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    const auto number = [](int n) { return std::to_string(n) + "|"; };
    // The label closes the key because it is free text that may contain the "|" separator. A new
    // property used in the drawing has to be added here, or toggles that differ in it would share
    // one image.
    const std::string key = "toggle|" + colour(GetParent()->GetBackgroundColour()) + colour(GetBackgroundColour()) +
                            colour(GetForegroundColour()) + GetFont().GetNativeFontInfoDesc().ToStdString() + "|" +
                            number(m_radius) + number(origin.x) + number(origin.y) + number(client.x) +
                            number(client.y) + number(IsEnabled()) + number(m_value) + m_label.ToStdString(wxConvUTF8);
    PaintCache::renderShared(target, wxRect(GetSize()), GetContentScaleFactor(), key, draw,
                             origin == wxPoint(0, 0) && client == GetSize());
}

// The context is declared after the DC so that it is destroyed first and its drawing is complete
// before the buffer reaches the screen.
void wxtyCustomToggle::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

// The flip happens on the press, not the release, and before the event, so a handler calling
// GetValue gets the new state. The press is not skipped, so the focus is set explicitly.
void wxtyCustomToggle::OnLeftDown(wxMouseEvent& /*event*/) {
    SetFocus();
    m_value = !m_value;
    Refresh();
    raiseControlEvent(*this, wxEVT_CUSTOM_TOGGLE_CHANGED, m_value ? 1 : 0);
}

void wxtyCustomToggle::OnSkip(wxMouseEvent& event) { event.Skip(); }
