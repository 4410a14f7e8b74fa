// The configuration bar: routing configuration, file buttons, "Force All", routing, "Dry Out" and "Use User Controls".

#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/ToolkitWrappers.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wrapsizer.h>
#include "editors/kit/CaptionSizes.h"

#include <array>

namespace orvel::quintar {

namespace {

constexpr int kConfigurationId = 25301;
constexpr int kSaveId = 25302;
constexpr int kLoadId = 25303;
constexpr int kForceAllId = 25304;
constexpr int kInputRoutingId = 25305;
constexpr int kOutputRoutingId = 25306;
constexpr int kDryOutId = 25307;

// The bar's controls are bound by the editor's event table or not at all;
// their rows give them their names.
const std::array<ControlRow, 9> kBarRows{{
    {.id = kConfigurationId, .name = "choice", .staticTable = true},
    {.id = kSaveId, .name = "button", .kind = ControlKind::button, .staticTable = true},
    {.id = kLoadId, .name = "button", .kind = ControlKind::button, .staticTable = true},
    {.id = kForceAllId, .name = "button", .kind = ControlKind::button, .staticTable = true},
    {.id = kInputRoutingId, .name = "m_routing_input", .staticTable = true},
    {.id = kOutputRoutingId, .name = "m_routing_output", .staticTable = true},
    {.id = kDryOutId, .name = "m_dry_out", .staticTable = true},
    {.id = TY253_Quintar_Editor::kCheckBoxId, .name = "check"},
    {.id = TY253_Quintar_Editor::kScrolledId, .name = "scrolledWindow"},
}};

wxString tr(const char* text) { return wxGetTranslation(text); }

wxtyStaticText* barCaption(wxWindow& parent, const char* text) {
    return orvel::builders::makeStaticText(&parent, wxID_STATIC, tr(text), wxDefaultSize, 0);
}

wxtyButton* barButton(wxWindow& parent, int id, const char* text) {
    return new wxtyButton(&parent, id, tr(text), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
}

// "Mono"/"Stereo", 60 pixels wide, in the bar's yellow.
wxtyChoice* routingChoice(wxWindow& parent, int id, const char* name, const char* start) {
    wxArrayString items;
    items.Add("Mono");
    items.Add("Stereo");
    auto* choice = orvel::builders::makeChoice(&parent, id, wxSize(60, -1), items, 0, name);
    choice->SetForegroundColour(wxColour(255, 255, 128));
    choice->SetStringSelection(start);
    return choice;
}

int barSelectionOf(const TY253_Quintar_Editor& editor, int id) {
    const auto* choice = editor.ControlAs<wxChoice>(id);
    return choice != nullptr ? choice->GetSelection() : -1;
}

}  // namespace

std::span<const ControlRow> barRows() { return kBarRows; }

void buildConfigurationBar(TY253_Quintar_Editor& editor, wxSizer& editorSizer) {
    // The row wraps where the page is narrower than the bar, so "Use User
    // Controls", which decides what every control sends, stays in sight.
    auto* bar = new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES);
    editorSizer.Add(bar, 0, wxALL | wxEXPAND, 5);
    const auto put = [bar, &editor](wxWindow* window) {
        bar->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        editor.KeepControl(window);
    };
    // The routing choices sit against their captions.
    const auto putRouting = [bar, &editor](wxWindow* window) {
        bar->Add(window, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxRIGHT | wxBOTTOM, 5);
        editor.KeepControl(window);
    };

    put(barCaption(editor, "Configuration"));
    wxArrayString configurations;
    configurations.Add("Mono In, Mono->Stereo Process, Stereo Out");
    configurations.Add("Stereo In, Mono->Stereo Process, Stereo Out");
    configurations.Add("Stereo In, Stereo Process, Stereo Out");
    auto* configuration =
        orvel::builders::makeChoice(&editor, kConfigurationId, wxDefaultSize, configurations, 0, "choice");
    configuration->SetStringSelection(configurations[0]);
    put(configuration);
    put(barButton(editor, kSaveId, "Save Config"));
    put(barButton(editor, kLoadId, "Load Config"));
    put(barButton(editor, kForceAllId, "Force All"));
    put(barCaption(editor, "Input Routing"));
    putRouting(routingChoice(editor, kInputRoutingId, "m_routing_input", "Mono"));
    put(barCaption(editor, "Output Routing"));
    putRouting(routingChoice(editor, kOutputRoutingId, "m_routing_output", "Stereo"));

    // Nothing in the editor enables "Dry Out"; it stays up.
    auto* dryOut = new wxtyToggleButton(&editor, kDryOutId, tr("Dry Out"), wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, "m_dry_out");
    dryOut->SetValue(false);
    dryOut->Disable();
    put(dryOut);

    auto* userControls = new wxCheckBox(&editor, TY253_Quintar_Editor::kCheckBoxId, tr("Use User Controls"),
                                        wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    userControls->SetValue(true);
    put(userControls);
}

}  // namespace orvel::quintar

// The configuration goes out as user control 0 in either mode; the routing
// and "Dry Out" are signal-processor flags in either mode.

void TY253_Quintar_Editor::OnConfigurationChanged(wxCommandEvent& event) {
    (void)event;
    SendUserParam(0, orvel::quintar::barSelectionOf(*this, 25301));
}

void TY253_Quintar_Editor::OnInputRoutingChanged(wxCommandEvent& event) {
    (void)event;
    SendDspParam(232, orvel::quintar::flag(orvel::quintar::barSelectionOf(*this, 25305) != 0));
}

void TY253_Quintar_Editor::OnOutputRoutingChanged(wxCommandEvent& event) {
    (void)event;
    SendDspParam(233, orvel::quintar::flag(orvel::quintar::barSelectionOf(*this, 25306) != 0));
}

void TY253_Quintar_Editor::OnDryOutChanged(wxCommandEvent& event) {
    (void)event;
    const auto* dryOut = ControlAs<wxToggleButton>(25307);
    SendDspParam(234, orvel::quintar::flag(dryOut != nullptr && dryOut->GetValue()));
}
