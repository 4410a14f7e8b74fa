// The expression controller's page: one group, "Digital Output 1", in a
// scrolled window of at least 500 x 600 that keeps its size when the editor
// grows. Number fields and the depth knob on the left with the monitor gauge
// under them; the treadle check box and the three lists on the right.

#include "editors/hollet/TY163_Hollet_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/tooltip.h>

namespace {

wxArrayString shapeItems() {
    wxArrayString items;
    for (const char* shape : {"Linear", "Audio Taper", "Sine Wave", "Sawtooth", "Triangle", "Square", "Random"}) {
        items.Add(wxGetTranslation(shape));
    }
    for (int n = 1; n <= 10; ++n) {
        items.Add(wxGetTranslation(wxString::Format("User Shape %d", n)));
    }
    return items;
}

wxArrayString messageTypeItems() {
    wxArrayString items;
    for (int cc = 0; cc <= 127; ++cc) {
        items.Add(wxGetTranslation(wxString::Format("CC %d", cc)));
    }
    return items;
}

wxArrayString midiChannelItems() {
    wxArrayString items;
    for (int channel = 1; channel <= 16; ++channel) {
        items.Add(wxGetTranslation(wxString::Format("%d", channel)));
    }
    return items;
}

}  // namespace

void TY163_Hollet_Editor::CreateControls() {
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);

    auto* scrolled = new wxtyScrolledWindow(this, kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                            wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    // Proportion 0 and no wxEXPAND: the page keeps its size in a larger editor.
    main->Add(scrolled, 0, wxALL, 5);
    scrolled->SetScrollbars(10, 10, 0, 0);
    auto* content = new wxBoxSizer(wxVERTICAL);
    scrolled->SetSizer(content);

    auto* box =
        new wxStaticBox(scrolled, wxID_ANY, _("Digital Output 1"), wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    auto* group = new wxStaticBoxSizer(box, wxVERTICAL);
    content->Add(group, 0, wxALL, 2);

    auto label = [box](const wxString& text) {
        return new wxtyStaticText(box, wxID_STATIC, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    };

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    group->Add(outer, 0, wxALL, 0);

    // Left: the number fields beside the knob, the monitor under them.
    auto* left = new wxBoxSizer(wxVERTICAL);
    outer->Add(left, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    left->Add(upper, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    auto* numbers = new wxBoxSizer(wxVERTICAL);
    upper->Add(numbers, 0, wxALL | wxALIGN_BOTTOM, 0);

    auto numberRow = [&](const wxString& caption, wxWindowID id, const wxString& text, double maximum, double initial) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        numbers->Add(row, 0, wxALL | wxALIGN_RIGHT, 0);
        row->Add(label(caption), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        auto* spin = new wxtySpinCtrl(box, id, text, wxDefaultPosition, wxSize(70, -1), wxSP_ARROW_KEYS, 0, maximum,
                                      initial, "wxSpinCtrlDouble");
        row->Add(spin, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
        return spin;
    };
    m_minimumSpin = numberRow(_("Minimum"), kMinimumSpinId, "0", 127, 0);
    m_maximumSpin = numberRow(_("Maximum"), kMaximumSpinId, "0", 127, 0);
    m_centerSpin = numberRow(_("Center"), kCenterSpinId, "64", 100, 64);

    auto* knobColumn = new wxBoxSizer(wxVERTICAL);
    upper->Add(knobColumn, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    m_depthKnob = new wxtyColorKnob(box, kDepthKnobId, wxDefaultPosition, wxSize(60, 55), wxBORDER_NONE, 0, 255, 127);
    m_depthKnob->SetValueFromString(_("127"));
    m_depthKnob->SetToolTip(_("127"));
    m_depthKnob->SetForegroundColour(wxColour(173, 255, 47, 255));
    m_depthKnob->SetBackgroundColour(wxColour(173, 255, 47, 255));
    knobColumn->Add(m_depthKnob, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    knobColumn->Add(label(_("Depth")), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);

    auto* monitor = new wxBoxSizer(wxHORIZONTAL);
    left->Add(monitor, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    monitor->Add(label(_("Monitor")), 0, wxLEFT | wxRIGHT | wxALIGN_CENTER_VERTICAL, 5);
    m_monitorGauge = new wxGauge(box, kMonitorGaugeId, 127, wxDefaultPosition, wxSize(150, 15), wxGA_HORIZONTAL,
                                 wxDefaultValidator, "gauge");
    m_monitorGauge->SetValue(0);
    monitor->Add(m_monitorGauge, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);

    outer->Add(5, 5, 0, wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5);

    // Right: the treadle check box over the three lists.
    auto* right = new wxBoxSizer(wxVERTICAL);
    outer->Add(right, 0, wxALL | wxALIGN_BOTTOM, 0);
    m_treadleCheckBox = new wxCheckBox(box, kTreadleCheckId, _("Control Depth with Treadle"), wxDefaultPosition,
                                       wxDefaultSize, 0, wxDefaultValidator, "check");
    m_treadleCheckBox->SetValue(false);
    right->Add(m_treadleCheckBox, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);

    auto listRow = [&](const wxString& caption, wxWindowID id, const wxArrayString& items) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        right->Add(row, 0, wxALL | wxALIGN_RIGHT, 0);
        row->Add(label(caption), 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
        auto* choice =
            new wxtyChoice(box, id, wxDefaultPosition, wxSize(100, -1), items, 0, wxDefaultValidator, "choice");
        // The lists start on their first item.
        choice->SetStringSelection(items[0]);
        row->Add(choice, 0, wxALL | wxALIGN_CENTER_VERTICAL, 3);
        return choice;
    };
    m_shapeChoice = listRow(_("Shape/Waveform"), kShapeChoiceId, shapeItems());
    m_messageTypeChoice = listRow(_("Message Type"), kMessageTypeChoiceId, messageTypeItems());
    m_midiChannelChoice = listRow(_("MIDI Channel"), kMidiChannelChoiceId, midiChannelItems());

    scrolled->SetMinSize(wxSize(500, 600));
}
