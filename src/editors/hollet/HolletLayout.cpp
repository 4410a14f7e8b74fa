// The controller core's page: seven output groups, then the curve panel and
// the tap-tempo column. (First cut: every control with its id, range and
// start value; the sizes, captions and colours follow.)

#include "editors/hollet/HolletTables.h"
#include "editors/hollet/TY230_Hollet_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomGraph.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/sizer.h>

using orvel::hollet::OutputField;

void TY230_Hollet_Editor::CreateControls() {
    namespace h = orvel::hollet;
    auto* main = new wxFlexGridSizer(2, 1, 0, 0);
    SetSizer(main);
    m_scrolledWindow = new wxtyScrolledWindow(this, h::kScrolledWindowId, wxDefaultPosition, wxDefaultSize,
                                              wxHSCROLL | wxVSCROLL | wxBORDER_NONE, "scrolledWindow");
    main->Add(m_scrolledWindow, 0, wxEXPAND | wxALL, 5);
    m_scrolledWindow->SetScrollbars(10, 10, 0, 0);
    auto* content = new wxBoxSizer(wxVERTICAL);
    m_scrolledWindow->SetSizer(content);

    for (int n = 0; n < h::kOutputCount; ++n) {
        const h::OutputRow& row = h::kOutputs[static_cast<std::size_t>(n)];
        OutputControls& c = m_outputs[static_cast<std::size_t>(n)];
        c.panel = new wxtyCustomPanel(m_scrolledWindow, h::controlId(n, OutputField::enabled), wxDefaultPosition,
                                      wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE,
                                      wxString::FromUTF8(row.title), true, false);
        content->Add(c.panel, 0, wxALL, 0);
        auto* panelSizer = new wxBoxSizer(wxVERTICAL);
        c.panel->SetSizer(panelSizer);
        panelSizer->Add(5, 8, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        panelSizer->Add(line, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
        wxWindow* p = c.panel;
        c.invert = new wxtyCustomToggle(p, h::controlId(n, OutputField::invert), _("Invert"), wxDefaultPosition,
                                        wxSize(40, 60), 0, 5);
        line->Add(c.invert, 0, wxALL, 2);
        auto spin = [&](OutputField field, double minimum, double maximum) {
            auto* s = new wxtyCustomSpin(p, h::controlId(n, field), wxDefaultPosition, wxSize(50, 21),
                                         wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, minimum, maximum, 1, 1, 100, "", 0);
            line->Add(s, 0, wxALL, 2);
            return s;
        };
        c.minimum = spin(OutputField::minimum, 0, 127);
        c.maximum = spin(OutputField::maximum, 0, 127);
        if (row.kind == h::OutputKind::midi) {
            c.midi_channel = spin(OutputField::midiChannel, 1, 16);
            c.message_type = new wxtyCustomChoice(p, h::controlId(n, OutputField::messageType), "",
                                                  wxDefaultPosition, wxSize(80, 25), 0, 5, 0);
            line->Add(c.message_type, 0, wxALL, 2);
        }
        c.shape = new wxtyCustomChoice(p, h::controlId(n, OutputField::shape), "", wxDefaultPosition, wxSize(80, 60),
                                       0, 5, 0);
        line->Add(c.shape, 0, wxALL, 2);
        auto knob = [&](OutputField field) {
            auto* k = new wxtyColorKnob(p, h::controlId(n, field), wxDefaultPosition, wxSize(60, 50), wxBORDER_NONE, 0,
                                        127, 127);
            k->SetValueFromString("64");
            line->Add(k, 0, wxALL, 0);
            return k;
        };
        c.depth = knob(OutputField::depth);
        c.center = knob(OutputField::center);
        c.sync_to_lfo = new wxtyCustomToggle(p, h::controlId(n, OutputField::syncToLfo), _("Sync To LFO"),
                                             wxDefaultPosition, wxSize(85, 22), 0, 5);
        line->Add(c.sync_to_lfo, 0, wxALL, 2);
        c.beat_division = new wxtyCustomChoice(p, h::controlId(n, OutputField::beatDivision), "", wxDefaultPosition,
                                               wxSize(80, 25), 0, 5, 0);
        line->Add(c.beat_division, 0, wxALL, 2);
        c.level = new wxtyCustomLevel(p, h::levelId(n), 0, 0, 255, wxDefaultPosition, wxSize(15, 80), 8, 1, 2);
        line->Add(c.level, 0, wxALL, 0);
    }

    auto* last = new wxBoxSizer(wxHORIZONTAL);
    content->Add(last, 0, wxALL, 0);
    m_curvePanel = new wxtyCustomPanel(m_scrolledWindow, h::kCurvePanelId, wxDefaultPosition, wxDefaultSize,
                                       wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, "Custom Curve",
                                       false, false);
    last->Add(m_curvePanel, 0, wxEXPAND | wxALL, 0);
    auto* curveSizer = new wxBoxSizer(wxVERTICAL);
    m_curvePanel->SetSizer(curveSizer);
    m_curveGraph = new wxtyCustomGraph(m_curvePanel, wxID_STATIC, "", wxDefaultPosition, wxSize(200, 200), 20, 20000,
                                       -30, 30, 0, 1, 0, 5, 22);
    curveSizer->Add(m_curveGraph, 0, wxALL, 5);
    auto* tempo = new wxBoxSizer(wxVERTICAL);
    last->Add(tempo, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* tap = new wxtyButton(m_scrolledWindow, h::kTapTempoId, _("Tap Tempo"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    tempo->Add(tap, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_bpm = new wxtyCustomSpin(m_scrolledWindow, h::kBpmId, wxDefaultPosition, wxSize(80, 21),
                               wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER, 10, 400, 0.1, 1, 100, "BPM", 0);
    tempo->Add(m_bpm, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    m_scrolledWindow->SetMinSize(wxSize(800, 1200));
    main->AddGrowableRow(0);
    main->AddGrowableCol(0);
}
