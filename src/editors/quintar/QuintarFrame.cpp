// The layout frame of the lo-fi pedal's editor: the configuration bar, the
// scrolled area and its nine rows of groups. Each group is created and then
// filled at once by its section, so the windows are made in layout order.

#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/sizer.h>

namespace {

constexpr long kGroupStyle = wxBORDER_NONE | wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE;
const wxColour kGroupBackground(126, 126, 126);
const wxColour kNestedBackground(64, 64, 64);

struct GroupSpec {
    int id;
    const char* title;
    bool hasSwitch;
    const char* name;  // "" keeps the panel's own
    wxColour background = kGroupBackground;
};

// A group panel, kept by the editor; in a row it expands, alone it sits with
// no border.
wxtyCustomPanel* addGroup(TY253_Quintar_Editor& editor, wxWindow& parent, wxSizer& into, const GroupSpec& spec,
                          bool inRow) {
    auto* panel = new wxtyCustomPanel(&parent, spec.id, wxDefaultPosition, wxDefaultSize, kGroupStyle, spec.title,
                                      spec.hasSwitch, false);
    panel->SetExtraStyle(0);
    // Switching a group off disables its controls (nested groups included)
    // and switching it on restores them.
    panel->m_switchesChildren = true;
    panel->SetBackgroundColour(spec.background);
    if (spec.name[0] != '\0') {
        panel->SetName(spec.name);
    }
    editor.KeepControl(panel);
    into.Add(panel, 0, inRow ? (wxEXPAND | wxALL) : wxALL, 0);
    return panel;
}

wxBoxSizer* addRow(wxSizer& column) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column.Add(row, 0, wxALL, 0);
    return row;
}

}  // namespace

void TY253_Quintar_Editor::CreateControls() {
    namespace q = orvel::quintar;
    auto* editorSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(editorSizer);
    q::buildConfigurationBar(*this, *editorSizer);

    auto* scrolled = new wxtyScrolledWindow(this, kScrolledId, wxDefaultPosition, wxDefaultSize,
                                            wxVSCROLL | wxHSCROLL | wxBORDER_NONE, "scrolledWindow");
    scrolled->SetScrollbars(10, 10, 0, 0);
    KeepControl(scrolled);
    editorSizer->Add(scrolled, 1, wxEXPAND, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    scrolled->SetSizer(column);

    // 1
    q::fillKnobAssignment(*this, *addGroup(*this, *scrolled, *column, {25310, "Knob Assignment", false, ""}, false));
    // 2
    wxBoxSizer* row = addRow(*column);
    q::fillMasterControls(*this,
                          *addGroup(*this, *scrolled, *row, {25318, "Master Controls", false, "m_master_panel"}, true));
    q::fillTremolo(*this, *addGroup(*this, *scrolled, *row, {25327, "Tremolo", true, "m_trem_panel"}, true));
    q::fillBadCable(*this, *addGroup(*this, *scrolled, *row, {25329, "Bad Cable", true, "m_bad_panel"}, true));
    // 3
    row = addRow(*column);
    q::fillVinylNoise(*this, *addGroup(*this, *scrolled, *row, {25335, "Vinyl Noise", true, "m_vinyl_panel"}, true));
    q::fillNoiseGen(*this, *addGroup(*this, *scrolled, *row, {25341, "Noise Gen.", true, "m_noise_panel"}, true));
    q::fillLadder(*this, *addGroup(*this, *scrolled, *row, {25344, "Ladder Filter", true, "m_ladder_panel"}, true));
    // 4
    row = addRow(*column);
    q::fillCompressor(*this, *addGroup(*this, *scrolled, *row, {25350, "Compressor", true, "m_comp_panel"}, true));
    q::fillOldGear(*this, *addGroup(*this, *scrolled, *row, {25355, "Old Gear", true, "m_og_panel"}, true));
    // 5: the mixer holds its routing row, then the four nested groups and
    // the mixer output in one row.
    wxtyCustomPanel* mixer =
        addGroup(*this, *scrolled, *column, {25371, "Desctruction Mixer", false, "m_dm_panel"}, false);
    wxSizer& mixerSizer = *mixer->GetSizer();
    q::fillDestructionRouting(*this, *mixer, mixerSizer);
    auto* nested = new wxBoxSizer(wxHORIZONTAL);
    mixerSizer.Add(nested, 0, wxALL, 0);
    q::fillRingMod(*this,
                   *addGroup(*this, *mixer, *nested, {25373, "Ring Mod", true, "m_rm_panel", kNestedBackground}, true));
    q::fillDistortion(
        *this, *addGroup(*this, *mixer, *nested, {25378, "Distortion", true, "m_dist_panel", kNestedBackground}, true));
    q::fillBitError(
        *this, *addGroup(*this, *mixer, *nested, {25386, "Bit Error", true, "m_be_panel", kNestedBackground}, true));
    q::fillSampleRate(
        *this, *addGroup(*this, *mixer, *nested, {25394, "Sample Rate", true, "m_srr_panel", kNestedBackground}, true));
    q::fillMixerOutput(*this, *mixer, *nested);
    // 6
    q::fillTimeBased(*this,
                     *addGroup(*this, *scrolled, *column, {25402, "Time Based Effects", true, "m_tb_panel"}, false));
    // 7
    row = addRow(*column);
    q::fillGlitch(*this, *addGroup(*this, *scrolled, *row, {25433, "Glitch", true, "m_glitch_panel"}, true));
    q::fillLfo(*this, *addGroup(*this, *scrolled, *row, {25449, "LFO", false, "m_lfo_panel"}, true));
    // 8
    q::fillEnvelope(*this, *addGroup(*this, *scrolled, *column, {25452, "Envelope", true, "m_env_panel"}, false));
    // 9: both hidden by their section.
    row = addRow(*column);
    q::fillExternalControl(*this, *addGroup(*this, *scrolled, *row, {25476, "External Control", true, ""}, true));
    q::fillOnOff(*this, *addGroup(*this, *scrolled, *row, {25489, "On/Off", false, ""}, true));
}
