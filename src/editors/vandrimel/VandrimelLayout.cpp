// The Vandrimel-line page, built from the model's descriptor alone: the
// effect row, the knob rows (one of six, or five over four), the control row (noise gate in the 21-byte
// members, then the control input's mode and target) and the collapsible
// advanced pane with one labelled row per tail control. Control ids follow
// creation order (the descriptor's id functions); the hub header, when there
// is a hub, is inserted above these rows afterwards.

#include "editors/kit/EditorBuilders.h"
#include "editors/vandrimel/VandrimelEditor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/collpane.h>
#include <wx/cshelp.h>
#include <wx/sizer.h>
#include <wx/translation.h>
#include "editors/kit/CaptionSizes.h"

#include <span>
#include <string>
#include <vector>

namespace builders = orvel::builders;

namespace {

// Texts in the descriptor are UTF-8 source texts ("Fuzz Façade"); the
// builders translate them.
wxString source(const char* text) { return wxString::FromUTF8(text); }

std::vector<wxString> sourceItems(std::span<const char* const> items) {
    std::vector<wxString> out;
    out.reserve(items.size());
    for (const char* item : items) {
        out.push_back(source(item));
    }
    return out;
}

// A choice of the page at `width` (-1: the toolkit's), on its first entry.
wxtyChoice* addFirstChoice(wxWindow* parent, wxSizer& sizer, int id, std::vector<wxString> items, int width,
                           const builders::Placement& place) {
    builders::ChoiceSpec spec;
    spec.id = id;
    spec.items = std::move(items);
    spec.width = width;
    wxtyChoice* choice = builders::addChoice(parent, sizer, spec, place);
    choice->SetSelection(0);
    return choice;
}

const int kCentred = wxALL | wxALIGN_CENTER_VERTICAL;

// The frame's own lists; an entry's position is the byte it stands for
// (the mode's through the descriptor's code table).
constexpr const char* kGateItems[] = {"Off", "Low", "Med", "High"};
constexpr const char* kModeItems[] = {"Off", "Expression", "Trelmo"};
constexpr const char* kAxisItems[] = {"X", "Y"};
constexpr const char* kCurrentPresetItems[] = {"1", "2"};

// The advanced pane's rows: a white-on-grey label and the setting's control,
// each vertically centred with a border of 2.
class AdvancedRows {
public:
    AdvancedRows(wxWindow& pane, wxSizer& column) : m_pane(pane), m_column(column) {}

    wxtyChoice* choice(int id, const char* caption, std::vector<wxString> items) {
        wxSizer& row = begin(caption);
        return addFirstChoice(&m_pane, row, id, std::move(items), kControlWidth, {0, kCentred, 2});
    }

    wxtySpinCtrlDouble* spin(int id, const char* caption, int maximum, int start) {
        wxSizer& row = begin(caption);
        builders::SpinSpec spec;
        spec.id = id;
        spec.text = wxString::Format("%d", start);
        spec.translateText = false;
        spec.minimum = 0;
        spec.maximum = maximum;
        spec.initial = start;
        spec.increment = 1;
        spec.style = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER | wxWANTS_CHARS;
        spec.size = wxSize(kControlWidth, -1);
        return builders::addSpin(&m_pane, row, spec, {0, kCentred, 2});
    }

private:
    static constexpr int kControlWidth = 100;

    wxSizer& begin(const char* caption) {
        auto* row = new wxtyBoxSizer(wxHORIZONTAL);
        m_column.Add(row, 0, wxALL, 0);
        auto* label = new wxtyStatusLabel(&m_pane, wxID_STATIC, wxGetTranslation(source(caption)), wxDefaultPosition,
                                          wxSize(200, 20), 0);
        label->SetForegroundColour(wxColour(255, 255, 255));
        label->SetBackgroundColour(wxColour(120, 120, 120));
        row->Add(label, 0, kCentred, 2);
        return *row;
    }

    wxWindow& m_pane;
    wxSizer& m_column;
};

}  // namespace

void VandrimelEditor::CreateControls() {
    const auto& d = *m_descriptor;
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Effect type.
    auto* effectRow = new wxtyBoxSizer(wxHORIZONTAL);
    top->Add(effectRow, 0, wxALL, 2);
    builders::addText(this, *effectRow, source(d.effect.caption), {0, kCentred, 2});
    m_effectChoice = addFirstChoice(this, *effectRow, d.effectId(), sourceItems(d.effectItems), -1, {0, kCentred, 2});

    // One column per knob: the knob over its caption, both centred. The
    // caption's tip and help text read "127", like the knob's start. The
    // nine-knob members put their knobs in two rows.
    wxSizer* knobRow = nullptr;
    m_knobs.clear();
    const wxString start = wxGetTranslation("127");
    for (std::size_t k = 0; k < d.knobs.size(); ++k) {
        if (k == 0 || k == d.firstRowKnobs) {
            knobRow = new wxtyBoxSizer(wxHORIZONTAL);
            top->Add(knobRow, 0, wxLEFT | wxRIGHT, 5);
        }
        auto* column = new wxtyBoxSizer(wxVERTICAL);
        knobRow->Add(column, 0, wxALL, 0);
        builders::KnobSpec spec;
        spec.id = d.knobId(k);
        spec.initialText = "127";
        spec.colour = d.knobColour;
        spec.size = wxSize(60, 55);
        spec.maximum = 255;
        const int centred = wxALIGN_CENTER_HORIZONTAL | wxALL;
        m_knobs.push_back(builders::addKnob(this, *column, spec, {0, centred, 0}));
        auto* caption = orvel::builders::makeStaticText(this, wxID_STATIC, wxGetTranslation(source(d.knobs[k].caption)),
                                                        wxDefaultSize, wxALIGN_CENTRE);
        caption->SetHelpText(start);
        caption->SetToolTip(start);
        column->Add(caption, 0, centred, 0);
    }

    // Noise gate (21-byte members), then the control input's mode and target.
    auto* controlRow = new wxtyBoxSizer(wxHORIZONTAL);
    top->Add(controlRow, 0, (d.controlRowLeftBorder ? wxLEFT : 0) | wxTOP | wxBOTTOM, 2);
    m_gateChoice = nullptr;
    if (d.gate) {
        builders::addText(this, *controlRow, source(d.gate->caption),
                          {0, wxTOP | wxBOTTOM | wxALIGN_CENTER_VERTICAL, 5});
        m_gateChoice = addFirstChoice(this, *controlRow, d.gateId(), sourceItems(kGateItems), -1, {0, kCentred, 2});
        builders::addSpacer(*controlRow, wxSize(5, 5), {0, wxALL, 5});
    }
    builders::addText(this, *controlRow, "Control Input", {0, kCentred, 2});
    m_modeChoice = addFirstChoice(this, *controlRow, d.modeId(), sourceItems(kModeItems), -1, {0, kCentred, 2});
    m_targetChoice = addFirstChoice(this, *controlRow, d.targetId(), sourceItems(d.targetItems), -1, {0, kCentred, 2});

    // The advanced pane, collapsed until the user opens it.
    m_advancedPane = new wxCollapsiblePane(this, d.paneId(), wxGetTranslation("Show Advanced Controls"),
                                           wxDefaultPosition, wxDefaultSize, wxCP_DEFAULT_STYLE);
    top->Add(m_advancedPane, 0, wxALL, 5);
    wxWindow* pane = m_advancedPane->GetPane();
    auto* paneColumn = new wxtyBoxSizer(wxVERTICAL);
    pane->SetSizer(paneColumn);
    AdvancedRows rows(*pane, *paneColumn);
    m_optionChoice = rows.choice(d.advancedId(0), d.optionCaption, sourceItems(d.optionItems));
    m_assignMinSpin = rows.spin(d.advancedId(1), "Control Assign Minimum", 255, 0);
    m_assignMaxSpin = rows.spin(d.advancedId(2), "Control Assign Maximum", 255, 255);
    m_axisChoice = rows.choice(d.advancedId(3), "Trelmo Axis", sourceItems(kAxisItems));
    m_depthSpin = rows.spin(d.advancedId(4), "Trelmo Depth", 255, 127);
    m_smoothingSpin = rows.spin(d.advancedId(5), "Trelmo Smoothing", 255, 127);
    m_xCalibrationSpin = rows.spin(d.advancedId(6), "Trelmo X Calibration", 1023, 512);
    m_yCalibrationSpin = rows.spin(d.advancedId(7), "Trelmo Y Calibration", 1023, 512);
    m_currentPresetChoice = rows.choice(d.advancedId(8), "Current Preset", sourceItems(kCurrentPresetItems));
}
