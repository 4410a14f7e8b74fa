#include "widgets/wxtyCustomSequencer.h"

#include "widgets/ControlFace.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/PaintParts.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomSequencer, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomSequencer, wxWindow)
    EVT_PAINT(wxtyCustomSequencer::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomSequencer::OnLeftDown)
    EVT_LEFT_UP(wxtyCustomSequencer::OnLeftUp)
    EVT_MOTION(wxtyCustomSequencer::OnMotion)
    EVT_KEY_DOWN(wxtyCustomSequencer::OnKeyDown)
    EVT_MOUSE_CAPTURE_LOST(wxtyCustomSequencer::OnCaptureLost)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kBarOutline(180, 180, 180);
const wxColour kInactiveFill(180, 180, 180);
const wxColour kEmptyPart(150, 150, 150);

// The bars' pitch, left edge and width for a client width.
double pitchOf(int clientWidth) { return (clientWidth - 3) / 16.0; }
int barX(int step, double pitch) { return static_cast<int>(std::trunc(step * pitch + 5)); }
int barWidth(int clientWidth) { return static_cast<int>(std::trunc(clientWidth / 16.0 - 7)); }

}  // namespace

wxtyCustomSequencer::wxtyCustomSequencer(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                         const wxSize& size, long style, int cornerRadius, int reserved)
    : wxWindow(parent, id, pos, size, style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE, ""),
      m_label(label),
      m_cornerRadius(cornerRadius),
      m_reserved(reserved) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_active.fill(true);
    m_stepRects = stepRects(GetClientSize());
}

std::array<wxRect, wxtyCustomSequencer::kSteps> wxtyCustomSequencer::stepRects(wxSize client) {
    const double pitch = pitchOf(client.x);
    std::array<wxRect, kSteps> rects;
    for (int i = 0; i < kSteps; ++i) {
        rects[i] = wxRect(barX(i, pitch), 5, barWidth(client.x), client.y - 25);
    }
    return rects;
}

std::optional<int> wxtyCustomSequencer::valueAt(int y, const wxRect& bar, int maximum) {
    if (bar.height <= 0) {
        return std::nullopt;
    }
    const double v = std::trunc(maximum * (1.0 - static_cast<double>(y - bar.y) / bar.height));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(maximum)));
}

void wxtyCustomSequencer::SetStepValue(int step, int value) {
    if (step < 0 || step >= kSteps) {
        return;
    }
    const int stored = std::min(value, m_maximum);
    if (stored != m_values[step]) {
        m_values[step] = stored;
        RefreshRect(m_stepRects[step]);
    }
}

void wxtyCustomSequencer::SetStepActive(int step, bool active) {
    if (step < 0 || step >= kSteps || active == m_active[step]) {
        return;
    }
    m_active[step] = active;
    RefreshRect(m_stepRects[step]);
}

int wxtyCustomSequencer::GetStepValue(int step) const { return step >= 0 && step < kSteps ? m_values[step] : 0; }

bool wxtyCustomSequencer::IsStepActive(int step) const { return step >= 0 && step < kSteps && m_active[step]; }

wxRect wxtyCustomSequencer::GetStepRect(int step) const {
    return step >= 0 && step < kSteps ? m_stepRects[step] : wxRect();
}

void wxtyCustomSequencer::measureNumbers(wxGraphicsContext& gc) {
    if (m_measuredFont.IsOk() && m_measuredFont == GetFont()) {
        return;
    }
    for (int i = 0; i < kSteps; ++i) {
        double th = 0;
        gc.GetTextExtent(wxString::Format("%d", i + 1), &m_numberWidths[i], &th);
    }
    m_measuredFont = GetFont();
}

void wxtyCustomSequencer::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    const int cw = client.x;
    const int ch = client.y;

    // The face, the bars at full height and the step numbers change only
    // with the size, the colours, the font and which steps are active: they
    // are drawn once for every sequencer that shows them alike, and a paint
    // draws only the part of each bar above its value over them.
    const wxPoint origin = GetClientAreaOrigin();
    std::string key = (GetFont().GetNativeFontInfoDesc() + "|" + GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX) +
                       "|" + GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX) + "|" +
                       GetParent()->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX))
                          .ToStdString();
    key += "|" + std::to_string(m_cornerRadius) + "|" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
           "|" + std::to_string(cw) + "x" + std::to_string(ch) + "|";
    for (int i = 0; i < kSteps; ++i) {
        key += m_active[i] ? '1' : '0';
    }
    const wxSize size = GetSize();
    PaintCache::renderShared(
        gc, wxRect(size), GetContentScaleFactor(), "sequencer|" + key,
        [&](wxGraphicsContext& still) {
            drawFramedFace(still, *this, m_cornerRadius);

            still.SetPen(wxPen(kBarOutline, 1));
            still.SetBrush(wxBrush(paint::kAmber));
            bool greyed = false;
            for (int i = 0; i < kSteps; ++i) {
                if (!m_active[i] && !greyed) {
                    greyed = true;
                    still.SetBrush(wxBrush(kInactiveFill));
                }
                const wxRect& bar = m_stepRects[i];
                still.DrawRectangle(bar.x, bar.y, bar.width, bar.height);
            }

            still.SetFont(GetFont(), GetForegroundColour());
            measureNumbers(still);
            for (int i = 0; i < kSteps; ++i) {
                const wxRect& bar = m_stepRects[i];
                const int tw = static_cast<int>(m_numberWidths[i]);
                still.DrawText(wxString::Format("%d", i + 1), bar.x + bar.width / 2 - tw / 2, ch - 25 + 7);
            }
        },
        origin == wxPoint(0, 0) && GetClientSize() == size);

    // The part of each bar above its value.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kEmptyPart));
    const double pitch = pitchOf(cw);
    for (int i = 0; i < kSteps; ++i) {
        const double empty = (1.0 - static_cast<double>(m_values[i]) / m_maximum) * (ch - 25);
        gc.DrawRectangle(barX(i, pitch), 5, barWidth(cw), static_cast<int>(std::trunc(empty)));
    }
}

void wxtyCustomSequencer::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyCustomSequencer::changeStep(int step, int value) {
    m_values[step] = value;
    RefreshRect(m_stepRects[step]);
}

void wxtyCustomSequencer::followMouse(int step, int y) {
    const std::optional<int> value = valueAt(y, m_stepRects[step], m_maximum);
    if (value && *value != m_values[step]) {
        changeStep(step, *value);
        raiseControlEvent(*this, wxEVT_CUSTOM_SEQUENCER_CHANGED, step, *value);
    }
}

void wxtyCustomSequencer::OnLeftDown(wxMouseEvent& event) {
    SetFocus();
    if (!HasCapture()) {
        CaptureMouse();
    }
    for (int i = 0; i < kSteps && m_active[i]; ++i) {
        // A bar without height contains no point: a window too small for its
        // bars takes no press.
        if (m_stepRects[i].Contains(event.GetPosition())) {
            m_pressed[i] = true;
            m_selected = i;
            followMouse(i, event.GetPosition().y);
            break;
        }
    }
    Refresh();
}

void wxtyCustomSequencer::OnMotion(wxMouseEvent& event) {
    const auto pressed = std::find(m_pressed.begin(), m_pressed.end(), true);
    if (pressed != m_pressed.end()) {
        followMouse(static_cast<int>(pressed - m_pressed.begin()), event.GetPosition().y);
    }
}

void wxtyCustomSequencer::endDrag() {
    m_pressed.fill(false);
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void wxtyCustomSequencer::OnLeftUp(wxMouseEvent& /*event*/) { endDrag(); }

// Another window took the mouse (a popup, a dialog): no release will come
// here, so the drag ends now rather than following the next motion.
void wxtyCustomSequencer::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/) { endDrag(); }

void wxtyCustomSequencer::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (m_selected < 0 || (key != WXK_UP && key != WXK_DOWN)) {
        return;
    }
    const int step = m_selected;
    const int value = key == WXK_UP ? std::min(m_values[step] + 1, m_maximum) : std::max(m_values[step] - 1, 0);
    if (value != m_values[step]) {
        changeStep(step, value);
    }
    // Also at a limit: the editor sends the step again.
    raiseControlEvent(*this, wxEVT_CUSTOM_SEQUENCER_CHANGED, step, value);
}
