#pragma once
// Display-only meters that editors update from values read from the device.
// wxtyCustomMonitor shows four labelled bars, one per voice, each with an
// activity state; wxtyCustomLevel is one bar (vertical or horizontal) for a
// level or a gain reduction in decibels, optionally with its value written
// along it. Neither takes input nor raises an event.

#include "widgets/GraphicsFontCache.h"

#include <wx/graphics.h>
#include <wx/window.h>

class wxtyCustomMonitor : public wxWindow {
public:
    static constexpr int kVoices = 4;
    static constexpr int kMaxLevel = 254;

    wxtyCustomMonitor(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                      long style, int cornerRadius, int reserved);

    // Voice 0..3, level 0..254; other voices are ignored.
    void SetVoiceLevel(int voice, int level);
    void SetVoiceActive(int voice, bool active);
    // What a voice shows: 0 and false for a voice outside 0..3.
    int GetVoiceLevel(int voice) const { return voice >= 0 && voice < kVoices ? m_levels[voice] : 0; }
    bool IsVoiceActive(int voice) const { return voice >= 0 && voice < kVoices && m_active[voice]; }

    // The label given at construction; the toolkit's window label is left
    // alone.
    wxString GetLabel() const override { return m_label; }

    bool Enable(bool enable = true) override;

    // Four tracks with "Voice 1" .. "Voice 4" above them, each filled amber
    // in proportion to its level; an inactive voice's label and fill in grey.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);

    int m_levels[kVoices] = {0, 0, 0, 0};
    bool m_active[kVoices] = {true, true, true, true};
    wxString m_label;
    int m_cornerRadius;
    int m_reserved;

    GraphicsFontCache m_fonts[2];  // active and inactive labels
    // The width of "Voice 1" in m_measuredFont: measuring text lays it out
    // again, a good part of a paint, so it is done once per font.
    double m_labelWidth = 0;
    wxFont m_measuredFont;

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomMonitor);
    wxDECLARE_EVENT_TABLE();
};

class wxtyCustomLevel : public wxWindow {
public:
    // Orientation 1 is vertical, any other value horizontal.
    wxtyCustomLevel(wxWindow* parent, wxWindowID id, int value, int minimum, int maximum, const wxPoint& pos,
                    const wxSize& size, long style, int orientation, int reserved);

    // Stores `value` held within [minimum, maximum]; the same value again
    // repaints nothing.
    void SetValue(double value);
    double GetValue() const { return m_value; }
    // A vertical meter's fill hangs from the top.
    void SetInverted(bool inverted);
    // The value written as "-12.5dB" along the meter, reading upward.
    void SetShowValue(bool show);

    bool Enable(bool enable = true) override;

    // The fill covers |value / (maximum - minimum)| of the meter: for a range
    // ending at 0 that is the empty part of a level and the full part of a
    // reduction.
    void Render(wxGraphicsContext& gc);

private:
    void OnPaint(wxPaintEvent& event);

    double m_value;
    double m_minimum;
    double m_maximum;
    bool m_inverted = false;
    int m_orientation;
    int m_reserved;
    bool m_showValue = false;

    GraphicsFontCache m_fonts[2];  // the control's font for measuring, the scaled one for drawing

    wxDECLARE_ABSTRACT_CLASS(wxtyCustomLevel);
    wxDECLARE_EVENT_TABLE();
};
