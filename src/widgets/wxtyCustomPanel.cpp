/*
 * Draws a framed panel with header items on its top edge (a title, optionally an ON/OFF switch and
 * a reset link) and lets the switch enable and disable the controls inside. The constructor lays
 * the header rectangles out from left to right, and painting and mouse hits both use them. A left
 * press on the switch goes through SetOn, which remembers or restores the children's enabled
 * states, and then raises an event; a press on the reset link only raises one. Render draws
 * through a cache whose key holds the header's state, so a changed state gives a new picture at
 * the next paint.
 */
#include "widgets/wxtyCustomPanel.h"

#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <string>

wxDEFINE_EVENT(wxEVT_CUSTOM_PANEL_SWITCH, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSTOM_PANEL_RESET, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxtyCustomPanel, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(wxtyCustomPanel, wxPanel)
    EVT_PAINT(wxtyCustomPanel::OnPaint)
    EVT_LEFT_DOWN(wxtyCustomPanel::OnLeftDown)
wxEND_EVENT_TABLE();
// clang-format on

namespace {
const wxColour kHeaderGrey(89, 89, 89);
const wxColour kSwitchOnGreen(0, 200, 0);
const wxColour kFrameGrey(160, 160, 160);
constexpr int kFrameRadius = 5;

// A header element sized for `text`, starting at `x`.
wxRect headerRect(const wxWindow& window, int x, const wxString& text) {
    const wxSize extent = window.GetTextExtent(text);
    // Text measuring 40 x 15 gives a 50 x 20 item: five pixels on each side.
    return {x, 2, extent.x + 10, extent.y + 5};
}

}  // namespace

// The base is default-constructed and the window made by Create in the body, after the background
// style is set. Measuring the header needs the created window and its font, so the rectangles come
// last, each starting where the one before it ends.
wxtyCustomPanel::wxtyCustomPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& title, bool hasSwitch, bool hasReset)
    : m_hasSwitch(hasSwitch), m_hasReset(hasReset), m_title(title) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetExtraStyle(0);
    wxPanel::Create(parent, id, pos, size, style, "panel");
    SetSizer(new wxtyBoxSizer(wxVERTICAL));
    Centre(wxBOTH);

    m_titleRect = headerRect(*this, 10, m_title);
    if (m_hasSwitch) {
        // As wide as "OFF" needs, also while it shows "ON".
        m_switchRect = headerRect(*this, m_titleRect.x + m_titleRect.width + 9, "OFF");
    }
    layoutResetLink();
}

void wxtyCustomPanel::layoutResetLink() {
    if (!m_hasReset) {
        return;
    }
    // The link follows the last item present, with a gap of 9: after a title at x 10 that is 50
    // wide it starts at 69. The title and switch rectangles must therefore be set first.
    const wxRect& before = m_hasSwitch ? m_switchRect : m_titleRect;
    m_resetRect = headerRect(*this, before.x + before.width + 9, m_resetLabel);
}

void wxtyCustomPanel::SetResetLabel(const wxString& label) {
    // The label is part of Render's key, so the next paint shows it; no repaint is requested here.
    m_resetLabel = label;
    layoutResetLink();
}

std::vector<wxWindow*> wxtyCustomPanel::switchableChildren() const {
    std::vector<wxWindow*> children;
    for (wxWindow* child : GetChildren()) {
        // Static texts are left out and keep their state when the panel is switched. SetOn pairs
        // this list with m_rememberedStates by index, so its order matters.
        if (!child->IsKindOf(wxCLASSINFO(wxStaticText))) {
            children.push_back(child);
        }
    }
    return children;
}

void wxtyCustomPanel::SetOn(bool on) {
    // Besides saving work, this protects the remembered states: a second switch-off would record
    // the already disabled children as disabled, and switching on would no longer revive them.
    if (on == m_on) {
        return;
    }
    m_on = on;

    const std::vector<wxWindow*> children = switchableChildren();
    // Children added since the last change have no entry yet: they count as
    // enabled, so the entries and the children always pair up.
    if (m_rememberedStates.size() < children.size()) {
        m_rememberedStates.resize(children.size(), true);
    }
    RefreshRect(m_switchRect);
    if (!m_switchesChildren) {
        return;
    }

    for (size_t i = 0; i < children.size(); ++i) {
        wxWindow* child = children[i];
        auto* nested = dynamic_cast<wxtyCustomPanel*>(child);
        if (!on) {
            // A child that was already disabled is remembered as false and so stays disabled when
            // the panel comes back on.
            m_rememberedStates[i] = child->IsEnabled();
            if (nested != nullptr) {
                // The flag must be set before SetOn, which otherwise returns before reaching the
                // nested panel's children. A nested panel is switched off rather than disabled, so
                // it remembers its own children's states.
                nested->m_switchesChildren = true;
                nested->SetOn(false);
            } else {
                child->Disable();
            }
        } else if (nested != nullptr) {
            nested->m_switchesChildren = true;
            nested->SetOn(m_rememberedStates[i]);
        } else {
            child->Enable(m_rememberedStates[i]);
        }
    }
}

void wxtyCustomPanel::drawHeaderItem(wxGraphicsContext& gc, const wxRect& rect, const wxColour& fill,
                                     const wxString& text) {
    gc.SetBrush(wxBrush(fill));
    gc.DrawRoundedRectangle(rect.x, rect.y, rect.width, rect.height, 5);
    // Measuring lays the text out anew; the header's few texts are measured
    // once per font.
    if (m_measuredFont != GetFont()) {
        m_textWidths.clear();
        m_measuredFont = GetFont();
    }
    // The caller must have set the font on the context, since the width is measured with it. "ON"
    // and "OFF" get separate entries.
    auto found = m_textWidths.find(text);
    if (found == m_textWidths.end()) {
        double tw = 0;
        gc.GetTextExtent(text, &tw, nullptr);
        found = m_textWidths.emplace(text, tw).first;
    }
    // Centred in whole pixels: in a 50 wide item, text 40.6 wide starts at x + 25 - 20, five
    // pixels in.
    gc.DrawText(text, rect.x + rect.width / 2 - static_cast<int>(found->second) / 2, rect.y + 1);
}

void wxtyCustomPanel::Render(wxGraphicsContext& gc) {
    const wxSize client = GetClientSize();
    // Nothing of a panel changes between paints but its size, colours,
    // font and header: it is drawn once and shown from the cache until one
    // of them changes.
    const auto rectText = [](const wxRect& r) {
        return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
               std::to_string(r.height);
    };
    // Whatever the drawing below reads has to appear in this key or in the size and scale passed
    // beside it; otherwise a change would keep showing the old picture.
    const std::string key = (GetParent()->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX) + "|" +
                             GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX) + "|" +
                             GetFont().GetNativeFontInfoDesc() + "|" + m_title + "|" + m_resetLabel)
                                .ToStdString() +
                            "|" + rectText(m_titleRect) + "|" + rectText(m_switchRect) + "|" + rectText(m_resetRect) +
                            "|" + std::to_string(m_hasSwitch) + std::to_string(m_on) + std::to_string(m_hasReset);
    m_cache.render(
        gc, wxRect(client), GetContentScaleFactor(), key,
        [&](wxGraphicsContext& still) {
            still.SetPen(*wxTRANSPARENT_PEN);
            still.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
            // The parent's colour shows only around the frame, which is filled next:
            // painting the bands around it instead of the whole area halves the
            // pixels a large panel fills (the corners' radius lies inside the bands).
            constexpr int kBand = 2 + kFrameRadius + 1;
            // The bands are 2 + 5 + 1 = 8 pixels thick. The top one is 18, because the frame
            // starts only at y 10 to leave room for the header.
            still.DrawRectangle(0, 0, client.x, 10 + kBand);
            still.DrawRectangle(0, client.y - kBand, client.x, kBand);
            still.DrawRectangle(0, 0, kBand, client.y);
            still.DrawRectangle(client.x - kBand, 0, kBand, client.y);

            still.SetPen(wxPen(kFrameGrey, 2, wxPENSTYLE_SOLID));
            still.SetBrush(wxBrush(GetBackgroundColour()));
            // Height less 12 from y 10 ends two pixels above the bottom, matching the sides. The
            // header items start at y 2 and so straddle the top edge.
            still.DrawRoundedRectangle(2, 10, client.x - 4, client.y - 12, kFrameRadius);

            still.SetFont(m_fonts[0].get(still, GetFont(), *wxWHITE));
            drawHeaderItem(still, m_titleRect, kHeaderGrey, m_title);
            if (m_hasSwitch) {
                drawHeaderItem(still, m_switchRect, m_on ? kSwitchOnGreen : kHeaderGrey, m_on ? "ON" : "OFF");
            }
            if (m_hasReset) {
                drawHeaderItem(still, m_resetRect, kHeaderGrey, m_resetLabel);
            }
        },
        GetClientAreaOrigin() == wxPoint(0, 0));
}

void wxtyCustomPanel::OnPaint(wxPaintEvent& /*event*/) {
    wxAutoBufferedPaintDC dc(this);
    // Declared after the dc, so the context is destroyed first and its drawing is finished before
    // the buffer is copied to the screen.
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc) {
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        Render(*gc);
    }
}

void wxtyCustomPanel::OnLeftDown(wxMouseEvent& event) {
    const wxPoint point = event.GetPosition();
    const bool onSwitch = !m_switchRect.IsEmpty() && m_switchRect.Contains(point);
    const bool onReset = !m_resetRect.IsEmpty() && m_resetRect.Contains(point);
    if (onSwitch) {
        // The state changes before the event is raised, so a handler already finds the children
        // switched. Calling SetOn from code raises no event.
        SetOn(!m_on);
        raiseControlEvent(*this, wxEVT_CUSTOM_PANEL_SWITCH, m_on ? 1 : 0);
    }
    if (onReset) {
        raiseControlEvent(*this, wxEVT_CUSTOM_PANEL_RESET);
    }
}
