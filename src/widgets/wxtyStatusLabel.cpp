/*
 * Measures and paints centred lines of text in a rounded box. A new text discards the best size
 * and, under a sizer, may raise the minimum size before the repaint; sizing and drawing both split
 * the text with labelLines, so they see the same lines. OnPaint calls Render, which describes the
 * look as a text key and gives it to PaintCache with the lambda that draws. Whatever the lambda
 * reads must be covered by that key or the size passed with it.
 */
#include "widgets/wxtyStatusLabel.h"

#include "ui/AppearanceManager.h"
#include "ui/ReadableText.h"
#include "widgets/ContentFit.h"
#include "widgets/ControlFace.h"
#include "widgets/PaintCache.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <memory>
#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(wxtyStatusLabel, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyStatusLabel, wxWindow)
    EVT_PAINT(wxtyStatusLabel::OnPaint)
wxEND_EVENT_TABLE();
// clang-format on

namespace {

const wxColour kHighlight(0, 255, 0);
// Room between the text and the rounded edge.
const wxSize kStatusTextPadding(3, 1);

}  // namespace

wxtyStatusLabel::wxtyStatusLabel(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                 const wxSize& size, long style, int cornerRadius)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, "panel"),
      m_label(label),
      m_cornerRadius(cornerRadius) {
    // wxAutoBufferedPaintDC needs this style, which also stops the toolkit erasing the background
    // before a paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

void wxtyStatusLabel::SetLabel(const wxString& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    // Without this the toolkit would go on handing the sizer the size cached for the old text.
    InvalidateBestSize();
    if (orvel::fit::placedBySizer(*this)) {
        const wxSize need = DoGetBestSize();
        const wxSize min = GetMinSize();
        // The minimum only grows, each side by itself: a minimum of 40x16 and a need of 52x14 give
        // 52x16. A shorter text keeps the size reached, so the page is not laid out again.
        if (need.x > min.x || need.y > min.y) {
            SetMinSize(wxSize(std::max(need.x, min.x), std::max(need.y, min.y)));
            orvel::fit::relayoutAround(*this);
        }
    }
    Refresh();
}

wxSize wxtyStatusLabel::DoGetBestSize() const {
    const wxArrayString lines = labelLines(m_label);
    if (lines.empty()) {
        return wxWindow::DoGetBestSize();
    }
    return orvel::fit::textBlockSize(*this, lines, kStatusTextPadding);
}

bool wxtyStatusLabel::SetBackgroundColour(const wxColour& colour) {
    const bool changed = wxWindow::SetBackgroundColour(colour);
    if (changed) {
        orvel::ui::keepTextReadable(*this, AppearanceManager::getInstance().isDarkMode());
    }
    return changed;
}

void wxtyStatusLabel::SetHighlight(bool highlight) {
    if (highlight != m_highlight) {
        m_highlight = highlight;
        Refresh();
    }
}

void wxtyStatusLabel::SetCornerRadius(int radius) {
    m_cornerRadius = radius;
    Refresh();
}

void wxtyStatusLabel::Render(wxGraphicsContext& gc) {
    const wxSize size = GetSize();
    const wxSize client = GetClientSize();
    const wxPoint origin = GetClientAreaOrigin();
    // A label's whole drawing is the same for every label of one size, look
    // and text: it is drawn once for all of them and shown again until its
    // text changes (laying out and measuring the text is most of a paint).
    const auto colour = [](const wxColour& c) { return c.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + "|"; };
    // The text comes last, so a "|" inside it cannot be mistaken for the end of a field.
    const std::string key = "status-label|" + colour(GetParent()->GetBackgroundColour()) +
                            colour(GetBackgroundColour()) + colour(GetForegroundColour()) +
                            GetFont().GetNativeFontInfoDesc().ToStdString() + "|" + std::to_string(m_cornerRadius) +
                            "|" + std::to_string(m_highlight) + "|" + std::to_string(origin.x) + "," +
                            std::to_string(origin.y) + "|" + std::to_string(client.x) + "x" + std::to_string(client.y) +
                            "|" + m_label.ToStdString(wxConvUTF8);
    PaintCache::renderShared(
        gc, wxRect(size), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& drawn) {
            const int r = m_cornerRadius;

            drawFramedFace(drawn, *this, r);
            if (m_highlight) {
                drawn.SetBrush(*wxTRANSPARENT_BRUSH);
                drawn.SetPen(wxPen(kHighlight, 2));
                // The 2 wide pen straddles the path: on a label 80 wide the path runs from 1 to 78
                // and the stroke from 0 to 79, inside the window. The max keeps a corner radius
                // below 2 from turning negative.
                drawn.DrawRoundedRectangle(1, 1, size.x - 3, size.y - 3, std::max(0, r - 2));
            }

            const wxArrayString lines = labelLines(m_label);
            if (lines.empty()) {
                return;
            }
            // A label at a fixed place that its text outgrows draws the text
            // smaller rather than cutting a number, its sign or its unit.
            const wxSize room(client.x - 2 * kStatusTextPadding.x, client.y);
            const wxFont& font = m_fitted.get(*this, lines, room, GetFont());
            drawn.SetFont(m_font.get(drawn, font, GetForegroundColour()));
            const int n = static_cast<int>(lines.size());
            const int cx = client.x / 2;
            const int cy = client.y / 2;
            int offset = 0;
            // The centring counts on every line having the same height h. Two lines of 14 in a
            // client height of 40 start at 20 - 14 - 1 = 5 and at 5 + 14 = 19.
            for (const wxString& line : lines) {
                int w = 0;
                int h = 0;
                // Measured in the fitted font, since the window's own may be larger and would put
                // the line off centre.
                GetTextExtent(line, &w, &h, nullptr, nullptr, &font);
                // The block sits one point above the exact centre.
                drawn.DrawText(line, cx - w / 2, cy - n * h / 2 + offset - 1);
                offset += h;
            }
        },
        origin == wxPoint(0, 0) && client == size);
}

void wxtyStatusLabel::OnPaint(wxPaintEvent& /*event*/) {
    // The dc is declared first so that the context, destroyed before it, has finished drawing when
    // the dc copies its buffer to the window.
    wxAutoBufferedPaintDC dc(this);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}
