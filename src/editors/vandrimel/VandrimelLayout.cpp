// The Vandrimel-line page: effect row, knob row, control row and the
// advanced pane, from the model's descriptor. (First cut: every control with
// its id, range and start value.)

#include "editors/vandrimel/VandrimelEditor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <wx/collpane.h>
#include <wx/sizer.h>

namespace {

wxArrayString itemsOf(std::span<const char* const> items) {
    wxArrayString array;
    for (const char* item : items) {
        array.push_back(wxGetTranslation(wxString::FromUTF8(item)));
    }
    return array;
}

}  // namespace

void VandrimelEditor::CreateControls() {
    const auto& d = *m_descriptor;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* effectRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(effectRow, 0, wxALL, 2);
    m_effectChoice = new wxtyChoice(this, d.effectId(), wxDefaultPosition, wxDefaultSize, itemsOf(d.effectItems), 0,
                                    wxDefaultValidator, "choice");
    m_effectChoice->SetSelection(0);
    effectRow->Add(m_effectChoice, 0, wxALL, 2);
    auto* knobRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(knobRow, 0, wxLEFT | wxRIGHT, 5);
    for (std::size_t k = 0; k < d.knobs.size(); ++k) {
        auto* knob =
            new wxtyColorKnob(this, d.knobId(k), wxDefaultPosition, wxSize(60, 55), wxBORDER_NONE, 0, 255, 127);
        knob->SetForegroundColour(d.knobColour);
        knob->SetBackgroundColour(d.knobColour);
        knobRow->Add(knob, 0, wxALL, 0);
        m_knobs.push_back(knob);
    }
    auto* controlRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(controlRow, 0, (d.controlRowLeftBorder ? wxLEFT : 0) | wxTOP | wxBOTTOM, 2);
    if (d.gate) {
        const char* gates[] = {"Off", "Low", "Med", "High"};
        m_gateChoice = new wxtyChoice(this, d.gateId(), wxDefaultPosition, wxDefaultSize, itemsOf(gates), 0,
                                      wxDefaultValidator, "choice");
        m_gateChoice->SetSelection(0);
        controlRow->Add(m_gateChoice, 0, wxALL, 2);
    }
    const char* modes[] = {"Off", "Expression", "Trelmo"};
    m_modeChoice = new wxtyChoice(this, d.modeId(), wxDefaultPosition, wxDefaultSize, itemsOf(modes), 0,
                                  wxDefaultValidator, "choice");
    m_modeChoice->SetSelection(0);
    controlRow->Add(m_modeChoice, 0, wxALL, 2);
    m_targetChoice = new wxtyChoice(this, d.targetId(), wxDefaultPosition, wxDefaultSize, itemsOf(d.targetItems), 0,
                                    wxDefaultValidator, "choice");
    m_targetChoice->SetSelection(0);
    controlRow->Add(m_targetChoice, 0, wxALL, 2);

    m_advancedPane = new wxCollapsiblePane(this, d.paneId(), wxGetTranslation("Show Advanced Controls"));
    top->Add(m_advancedPane, 0, wxALL, 5);
    wxWindow* pane = m_advancedPane->GetPane();
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    pane->SetSizer(paneSizer);
    auto choice = [&](int row, std::span<const char* const> items) {
        auto* c = new wxtyChoice(pane, d.advancedId(row), wxDefaultPosition, wxSize(100, -1), itemsOf(items), 0,
                                 wxDefaultValidator, "choice");
        c->SetSelection(0);
        paneSizer->Add(c, 0, wxALL, 2);
        return c;
    };
    auto spin = [&](int row, double maximum, double start) {
        auto* s = new wxtySpinCtrlDouble(pane, d.advancedId(row), wxString::Format("%d", static_cast<int>(start)),
                                         wxDefaultPosition, wxSize(100, -1),
                                         wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS, 0, maximum, start, 1,
                                         "wxSpinCtrlDouble");
        paneSizer->Add(s, 0, wxALL, 2);
        return s;
    };
    const char* axes[] = {"X", "Y"};
    const char* presets[] = {"1", "2"};
    m_optionChoice = choice(0, d.optionItems);
    m_assignMinSpin = spin(1, 255, 0);
    m_assignMaxSpin = spin(2, 255, 255);
    m_axisChoice = choice(3, axes);
    m_depthSpin = spin(4, 255, 127);
    m_smoothingSpin = spin(5, 255, 127);
    m_xCalibrationSpin = spin(6, 1023, 512);
    m_yCalibrationSpin = spin(7, 1023, 512);
    m_currentPresetChoice = choice(8, presets);
}
