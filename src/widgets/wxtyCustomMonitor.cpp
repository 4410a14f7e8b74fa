#include "widgets/wxtyCustomMonitor.h"

#include "widgets/PaintCache.h"
#include "widgets/PaintParts.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomMonitor, wxWindow);
wxIMPLEMENT_ABSTRACT_CLASS(wxtyCustomLevel, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomMonitor, wxWindow)
    EVT_PAINT(wxtyCustomMonitor::OnPaint)
wxEND_EVENT_TABLE();

wxBEGIN_EVENT_TABLE(wxtyCustomLevel, wxWindow)
    EVT_PAINT(wxtyCustomLevel::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kFrame(128, 128, 128);  // the toolkit's grey stock brush
constexpr double kQuarterTurn = 1.5707963267948966;

void paintWith(wxWindow& window, const std::function<void(wxGraphicsContext&)>& render) {
    wxAutoBufferedPaintDC dc(&window);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        render(*gc);
    }
}

}  // namespace

wxtyCustomMonitor::wxtyCustomMonitor(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                     const wxSize& size, long style, int cornerRadius, int reserved)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxEmptyString),
      m_label(label),
      m_cornerRadius(cornerRadius),
      m_reserved(reserved) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyCustomMonitor::SetVoiceLevel(int voice, int level) {
    if (voice < 0 || voice >= kVoices || m_levels[voice] == level) {
        return;
    }
    m_levels[voice] = level;
    Refresh();
}

void wxtyCustomMonitor::SetVoiceActive(int voice, bool active) {
    if (voice < 0 || voice >= kVoices || m_active[voice] == active) {
        return;
    }
    m_active[voice] = active;
    Refresh();
}

bool wxtyCustomMonitor::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// The text of a colour for a cache's key.
static std::string keyOf(const wxColour& colour) { return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString(); }

void wxtyCustomMonitor::Render(wxGraphicsContext& gc) {
    const wxSize size = GetSize();
    const wxSize client = GetClientSize();
    const wxPoint origin = GetClientAreaOrigin();
    const int cw = client.x;
    const int row = client.y / 8;
    const int trackX = cw / 2 - (cw - 10) / 2;

    // The face, the empty tracks and the voices' names change only with the
    // size, colours, font and which voices are active: they are drawn once
    // for every monitor that shows them alike, and a paint draws the levels
    // over them.
    std::string key = "monitor|" + keyOf(GetParent()->GetBackgroundColour()) + "|" + keyOf(GetBackgroundColour()) +
                      "|" + keyOf(GetForegroundColour()) + "|" + GetFont().GetNativeFontInfoDesc().ToStdString() + "|" +
                      std::to_string(m_cornerRadius) + "|" + std::to_string(origin.x) + "," + std::to_string(origin.y) +
                      "|" + std::to_string(client.x) + "x" + std::to_string(client.y) + "|";
    for (const bool active : m_active) {
        key += active ? '1' : '0';
    }
    PaintCache::renderShared(
        gc, wxRect(size), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& still) {
            paint::fillClientArea(*this, still);

            still.SetBrush(wxBrush(kFrame));
            still.DrawRoundedRectangle(0, 0, size.x, size.y, m_cornerRadius);
            still.SetBrush(wxBrush(GetBackgroundColour()));
            still.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, m_cornerRadius - 1);

            const wxGraphicsFont& activeFont = m_fonts[0].get(still, GetFont(), GetForegroundColour());
            const wxGraphicsFont& inactiveFont = m_fonts[1].get(still, GetFont(), wxColour(160, 160, 160));
            if (!m_measuredFont.IsOk() || m_measuredFont != GetFont()) {
                still.SetFont(activeFont);
                double th = 0;
                still.GetTextExtent("Voice 1", &m_labelWidth, &th);
                m_measuredFont = GetFont();
            }
            const double labelX = cw / 2 - m_labelWidth / 2;

            const wxPen trackOutline(wxColour(180, 180, 180), 1);
            const wxBrush trackFill(wxColour(150, 150, 150));
            for (int k = 0; k < kVoices; ++k) {
                still.SetPen(trackOutline);
                still.SetBrush(trackFill);
                still.DrawRoundedRectangle(trackX, (2 * k + 1) * row, cw - 10, 10, 1);
                still.SetFont(m_active[k] ? activeFont : inactiveFont);
                still.DrawText(wxString::Format("Voice %d", k + 1), labelX, 2 * k * row);
            }
        },
        origin == wxPoint(0, 0) && client == size);

    gc.SetPen(*wxTRANSPARENT_PEN);
    const wxBrush activeFill(paint::kAmber);
    const wxBrush inactiveFill(wxColour(165, 165, 165));
    for (int k = 0; k < kVoices; ++k) {
        gc.SetBrush(m_active[k] ? activeFill : inactiveFill);
        gc.DrawRoundedRectangle(trackX + 1, (2 * k + 1) * row + 1, m_levels[k] * (cw - 10) / double(kMaxLevel), 9, 1);
    }
}

void wxtyCustomMonitor::OnPaint(wxPaintEvent& /*event*/) {
    paintWith(*this, [this](wxGraphicsContext& gc) { Render(gc); });
}

wxtyCustomLevel::wxtyCustomLevel(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum,
                                 const wxPoint& pos, const wxSize& size, long style, int orientation, int reserved)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, wxEmptyString),
      m_value(value),
      m_minimum(minimum),
      m_maximum(maximum),
      m_orientation(orientation),
      m_reserved(reserved) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyCustomLevel::SetValue(double value) {
    if (value == m_value) {
        return;
    }
    // max before min: a range given upside down holds every value at its
    // minimum instead of being undefined.
    m_value = std::max(m_minimum, std::min(value, m_maximum));
    Refresh();
}

void wxtyCustomLevel::SetInverted(bool inverted) {
    m_inverted = inverted;
    Refresh();
}

void wxtyCustomLevel::SetShowValue(bool show) {
    m_showValue = show;
    Refresh();
}

bool wxtyCustomLevel::Enable(bool enable) {
    // Unchanged, nothing to repaint: refreshes set every control each poll.
    const bool changed = wxWindow::Enable(enable);
    if (changed) {
        Refresh();
    }
    return changed;
}

// A meter's whole drawing, its value's text included, is the same for every
// meter of one size, look and value: it is drawn once for all of them, and
// a meter shows it again until its value moves (laying out the turned text
// is most of what a meter costs).
void wxtyCustomLevel::Render(wxGraphicsContext& gc) {
    const wxSize size = GetSize();
    const wxPoint origin = GetClientAreaOrigin();
    const wxSize client = GetClientSize();
    std::string key = "level|" + keyOf(GetParent()->GetBackgroundColour()) + "|" + keyOf(GetBackgroundColour()) + "|" +
                      GetFont().GetNativeFontInfoDesc().ToStdString() + "|" + std::to_string(origin.x) + "," +
                      std::to_string(origin.y) + "|" + std::to_string(client.x) + "x" + std::to_string(client.y);
    for (const double number :
         {m_value, m_minimum, m_maximum, double(m_orientation), double(m_inverted), double(m_showValue)}) {
        key += "|" + std::to_string(number);
    }
    PaintCache::renderShared(
        gc, wxRect(size), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& drawn) {
            const int w = size.x;
            const int h = size.y;
            paint::fillClientArea(*this, drawn);

            drawn.SetBrush(wxBrush(kFrame));
            drawn.DrawRectangle(0, 0, w, h);
            drawn.SetBrush(wxBrush(GetBackgroundColour()));
            drawn.DrawRectangle(1, 1, w - 2, h - 2);

            // An empty range would divide by zero; such a meter shows no fraction.
            const double range = m_maximum - m_minimum;
            const double f = range != 0 ? std::fabs(m_value / range) : 0.0;
            drawn.SetBrush(wxBrush(paint::kAmber));
            if (m_orientation == 1) {
                const int edge = static_cast<int>(std::trunc(f * (h - 2) + 1));
                if (m_inverted) {
                    drawn.DrawRectangle(1, 1, w - 2, edge);
                } else if (m_minimum >= 0 && range > 0) {
                    // A range from 0 up (a live value, a share) rises from the bottom
                    // with the value: empty at the minimum, the inner height at the
                    // maximum. The rule above fits only ranges that end at 0.
                    const double share = (m_value - m_minimum) / range;
                    const int top = static_cast<int>(std::trunc((1.0 - share) * (h - 2) + 1));
                    if (h - 1 > top) {
                        drawn.DrawRectangle(1, top, w - 2, h - 1 - top);
                    }
                } else {
                    drawn.DrawRectangle(1, edge, w - 2, origin.y + client.y - edge);
                }
            } else {
                drawn.DrawRectangle(1, 1, std::trunc(f * (w - 2) + 1), h - 2);
            }

            if (m_showValue) {
                const wxString text = wxString::Format("%.1fdB", m_value);
                drawn.SetFont(m_fonts[0].get(drawn, GetFont(), *wxWHITE));
                double tw = 0;
                double th = 0;
                drawn.GetTextExtent(text, &tw, &th);
                drawn.SetFont(m_fonts[1].get(drawn, GetFont().Scaled(0.8333333f), *wxWHITE));
                drawn.DrawText(text, client.x / 2 - th / 2, tw + 2, kQuarterTurn);
            }
        },
        origin == wxPoint(0, 0));
}

void wxtyCustomLevel::OnPaint(wxPaintEvent& /*event*/) {
    paintWith(*this, [this](wxGraphicsContext& gc) { Render(gc); });
}
