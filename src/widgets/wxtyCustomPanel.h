#pragma once
// The titled group box of the device editors. Its header carries the title
// and, when asked for, an "ON"/"OFF" switch and a "Reset To Defaults" link,
// straddling the top edge of a rounded frame. A click on the switch turns the
// section on or off; with m_switchesChildren set, turning it off disables the
// panel's controls and nested custom panels and turning it on restores each
// one's state from before.

#include "widgets/GraphicsFontCache.h"
#include "widgets/PaintCache.h"

#include <wx/graphics.h>
#include <wx/panel.h>

#include <map>
#include <vector>

// int: the new state, 1 on, 0 off. Raised after the panel has switched, so
// IsOn already tells the new state.
wxDECLARE_EVENT(wxEVT_CUSTOM_PANEL_SWITCH, wxCommandEvent);
// int: 0. The panel itself resets nothing.
wxDECLARE_EVENT(wxEVT_CUSTOM_PANEL_RESET, wxCommandEvent);

class wxtyCustomPanel : public wxPanel {
public:
    // For the toolkit's creation by class name only: no window.
    wxtyCustomPanel() = default;
    // Creates the panel (window name "panel") with a vertical box sizer for
    // the section's controls and centres it in its parent. It starts on.
    wxtyCustomPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                    const wxString& title, bool hasSwitch, bool hasReset);

    // Switching also switches the direct children that are not static texts.
    bool m_switchesChildren = false;

    // Changes the state without raising an event; with m_switchesChildren set
    // also disables the children (off) or restores them (on).
    void SetOn(bool on);
    bool IsOn() const { return m_on; }
    // Whether the header shows the ON/OFF switch.
    bool HasSwitch() const { return m_hasSwitch; }
    // Whether the panel was built with the reset link.
    bool HasResetLink() const { return m_hasReset; }
    // The title shown in the header; the toolkit's window label is left alone.
    wxString GetLabel() const override { return m_title; }
    // The text of the reset link; lays the link out anew but does not
    // repaint. A panel created without the link keeps showing none and
    // keeps ignoring clicks there.
    void SetResetLabel(const wxString& label);
    wxString GetResetLabel() const { return m_resetLabel; }

    // The frame and the header.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    void layoutResetLink();
    std::vector<wxWindow*> switchableChildren() const;
    void drawHeaderItem(wxGraphicsContext& gc, const wxRect& rect, const wxColour& fill, const wxString& text);

    bool m_on = true;
    bool m_hasSwitch = false;
    bool m_hasReset = false;
    wxString m_title;
    wxRect m_titleRect;
    wxRect m_switchRect;
    wxRect m_resetRect;
    wxString m_resetLabel = "Reset To Defaults";
    // One entry per switchable child, by position: its enabled state when the
    // panel was last switched off. Children added later count as enabled.
    std::vector<bool> m_rememberedStates;

    GraphicsFontCache m_fonts[1];
    wxFont m_measuredFont;
    std::map<wxString, double> m_textWidths;
    PaintCache m_cache;  // the whole drawing

    wxDECLARE_DYNAMIC_CLASS(wxtyCustomPanel);
    wxDECLARE_EVENT_TABLE();
};
