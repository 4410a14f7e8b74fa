/*
 * Builds a dialog of two choices, a toggle and three shaping knobs, and turns each user change
 * into one event for the parent window. Creation describes the controls as flat lists, which the
 * builders turn into widgets; the constructor then binds handlers by control id and fills the
 * choices. A handler reads the new value from its control and has the parent process it, and the
 * knob handlers then rewrite their label. These steps share the control pointers, which are null
 * until Create has run.
 */
#include "editors/brovel/TY252_Type_Editor.h"

#include "editors/kit/PanelItemMakers.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/arrstr.h>

#include <cstdio>

wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_MODE_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_DETECT_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_INSTANT_CHANGED, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, wxSpinDoubleEvent);
wxDEFINE_EVENT(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, wxSpinDoubleEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TY252_Type_Editor, wxDialog);

namespace orvel::brovel {

namespace {

std::string twoDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// Falls in a straight line: ratio 0 gives 0.95 + 0.05 = 1.00 and ratio 1 gives 0.05. The off
// state, 255 / 254 or about 1.004, gives about 0.046, which two decimals still show as 0.05.
std::string shapingFactorText(double ratio) { return twoDecimals((0.95 - ratio * 0.95) + 0.05); }

std::string shapingMixText(double ratio) { return twoDecimals(ratio); }

}  // namespace orvel::brovel

namespace {

namespace b = orvel::builders;

constexpr int kFontPoints = 11;
const wxColour kDialogBackground(126, 126, 126);
const wxColour kShapingBackground(110, 110, 110);

const b::PanelStyle& dialogStyle() {
    // Made on the first call, so the stock colour wxWHITE is read while a dialog is being built
    // and not during static initialisation. Both control groups share the object.
    static const b::PanelStyle style{.knob = wxColour(237, 234, 214),
                                     .text = *wxWHITE,
                                     .controlFill = wxColour(82, 82, 82),
                                     .knobSize = wxSize(60, 50),
                                     .knobMaximum = 254,
                                     .cornerRadius = 5,
                                     .translateToggleLabels = true};
    return style;
}

// One shaping column: the knob, its caption and its value label.
void addShapingColumn(b::Items& items, int knobId, const char* caption, int valueId, const b::Placement& column,
                      b::Keep keepKnob, b::Keep keepValue, const char* name) {
    const b::Placement centred{0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0};
    // This and the end at the bottom are a pair; an unmatched one would shift the nesting of
    // whatever is appended to the list afterwards.
    items.push_back(b::beginColumn(column));
    items.push_back(b::colourKnob(knobId, "", wxSize(60, 50), centred, b::named(name, std::move(keepKnob))));
    items.push_back(b::caption(caption, centred, wxALIGN_CENTRE));
    items.push_back(
        b::readout(valueId, wxSize(60, 15), {0, wxALIGN_CENTER_HORIZONTAL | wxALL, 1}, std::move(keepValue)));
    items.push_back(b::end());
}

}  // namespace

TY252_Type_Editor::TY252_Type_Editor(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style) {
    // Has to come first: the control members used below are null until Create has called
    // CreateControls.
    Create(parent, id, caption, pos, size, style);

    // Command events climb from a control to the dialog. The three knobs send the same event type,
    // as do the two choices, so the id alone picks the handler.
    Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY252_Type_Editor::OnModeChanged, this, kModeId);
    Bind(wxEVT_CUSTOM_CHOICE_CHANGED, &TY252_Type_Editor::OnDetectChanged, this, kDetectId);
    Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, &TY252_Type_Editor::OnInstantChanged, this, kInstantId);
    Bind(wxEVT_COLOR_KNOB_CHANGED, &TY252_Type_Editor::OnAttackSdChanged, this, kAttackSdId);
    Bind(wxEVT_COLOR_KNOB_CHANGED, &TY252_Type_Editor::OnReleaseSdChanged, this, kReleaseSdId);
    Bind(wxEVT_COLOR_KNOB_CHANGED, &TY252_Type_Editor::OnSdMixChanged, this, kSdMixId);
    // Closing only hides: the editor keeps the dialog, with what it shows,
    // for the next click of its more button.
    Bind(wxEVT_CLOSE_WINDOW, &TY252_Type_Editor::OnClose, this);

    // The order is part of the event's meaning, since OnModeChanged sends the bare position:
    // Expander, the second item, goes out as 1.
    wxArrayString modes;
    modes.Add("Compressor");
    modes.Add("Expander");
    m_ate_mode->Set(modes);
    m_ate_mode->SetSelection(0);
    wxArrayString detectors;
    detectors.Add("Peak");
    detectors.Add("RMS");
    m_ate_detect->Set(detectors);
    m_ate_detect->SetSelection(0);
    for (wxtyStatusLabel* label : {m_ate_attack_sd_value, m_ate_release_sd_value, m_ate_sd_mix_value}) {
        label->SetCornerRadius(3);
    }
}

TY252_Type_Editor::~TY252_Type_Editor() = default;

bool TY252_Type_Editor::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    // Stops the controls' command events from climbing past the dialog, which matters because the
    // handlers Skip them. The editor events avoid this barrier, as RaiseOnParent calls the
    // parent's handler directly.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog")) {
        return false;
    }
    // Set before CreateControls, since windows take over a font set on their parent as they are
    // created, and the fitting below has to measure the final text sizes.
    wxFont font = GetFont();
    font.SetPointSize(kFontPoints);
    SetFont(font);
    CreateControls();
    if (GetSizer() != nullptr) {
        // Fits the window to its contents, so it must follow CreateControls; centring comes last
        // because it depends on the final size.
        GetSizer()->SetSizeHints(this);
    }
    Centre(wxBOTH);
    return true;
}

void TY252_Type_Editor::CreateControls() {
    using b::keepAs;
    using b::named;
    SetBackgroundColour(kDialogBackground);
    auto* top = new wxtyBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* outer = new wxtyBoxSizer(wxVERTICAL);
    top->Add(outer, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);

    const b::Placement text{0, wxALIGN_CENTER_VERTICAL | wxALL, 2};
    const b::Placement below{0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 1};
    // Begin and end items make the nesting: one column with two right-aligned rows. keepAs names
    // the member that receives the control, which is set when the list is built, not here.
    const b::Items settings{
        b::beginColumn({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0}),
        b::beginRow({0, wxALIGN_RIGHT | wxALL, 0}),
        b::caption("Mode", text),
        b::choice(kModeId, wxSize(142, 22), {0, wxALIGN_CENTER_VERTICAL | wxALL, 1},
                  named("m_ate_mode", keepAs(m_ate_mode))),
        b::end(),
        b::beginRow({0, wxALIGN_RIGHT | wxALL, 0}),
        b::caption("Detector", text),
        b::choice(kDetectId, wxSize(60, 22), below, named("m_ate_detect", keepAs(m_ate_detect))),
        b::toggle(kInstantId, "Instant Attack", wxSize(80, 22), below, named("m_ate_instant", keepAs(m_ate_instant))),
        b::end(),
        b::end(),
    };
    b::buildPanelItems(*this, *outer, settings, dialogStyle());

    // The first two columns keep 5 pixels to their right.
    const b::Placement spaced{0, wxALIGN_BOTTOM | wxRIGHT, 5};
    b::Items shaping{b::beginRow({0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5})};
    addShapingColumn(shaping, kAttackSdId, "None     20x\nAttack", kAttackSdValueId, spaced, keepAs(m_ate_attack_sd),
                     keepAs(m_ate_attack_sd_value), "m_ate_attack_sd");
    addShapingColumn(shaping, kReleaseSdId, "None     20x\nRelease", kReleaseSdValueId, spaced,
                     keepAs(m_ate_release_sd), keepAs(m_ate_release_sd_value), "m_ate_release_sd");
    addShapingColumn(shaping, kSdMixId, "Norm  Slow\nMix", kSdMixValueId, {0, wxALIGN_BOTTOM | wxALL, 0},
                     keepAs(m_ate_sd_mix), keepAs(m_ate_sd_mix_value), "m_ate_sd_mix");
    shaping.push_back(b::end());
    b::buildGroup(*this, *outer,
                  {.id = kShapingPanelId, .title = "Attack and Release Shaping", .background = kShapingBackground},
                  shaping, dialogStyle());
}

// The knob's setters raise nothing, so code that sets a knob has to call the matching update
// itself; user changes get here through the handler.
void TY252_Type_Editor::UpdateAttackSdLabel() {
    m_ate_attack_sd_value->SetLabel(orvel::brovel::shapingFactorText(m_ate_attack_sd->GetValueRatio()));
}

void TY252_Type_Editor::UpdateReleaseSdLabel() {
    m_ate_release_sd_value->SetLabel(orvel::brovel::shapingFactorText(m_ate_release_sd->GetValueRatio()));
}

void TY252_Type_Editor::UpdateSdMixLabel() {
    m_ate_sd_mix_value->SetLabel(orvel::brovel::shapingMixText(m_ate_sd_mix->GetValueRatio()));
}

void TY252_Type_Editor::RaiseOnParent(wxCommandEvent& event) {
    if (wxWindow* parent = GetParent()) {
        // ProcessEvent returns after the parent's handlers have run, so callers can pass an event
        // from their own stack. wxSpinDoubleEvent derives from wxCommandEvent and fits the
        // parameter too. Without a parent the event is dropped.
        parent->GetEventHandler()->ProcessEvent(event);
    }
}

void TY252_Type_Editor::OnModeChanged(wxCommandEvent& event) {
    event.Skip();
    wxCommandEvent changed(wxEVT_TYPE_EDITOR_MODE_CHANGED, GetId());
    changed.SetInt(m_ate_mode->GetSelection());
    RaiseOnParent(changed);
}

void TY252_Type_Editor::OnDetectChanged(wxCommandEvent& event) {
    event.Skip();
    wxCommandEvent changed(wxEVT_TYPE_EDITOR_DETECT_CHANGED, GetId());
    changed.SetInt(m_ate_detect->GetSelection());
    RaiseOnParent(changed);
}

void TY252_Type_Editor::OnInstantChanged(wxCommandEvent& event) {
    event.Skip();
    wxCommandEvent changed(wxEVT_TYPE_EDITOR_INSTANT_CHANGED, GetId());
    changed.SetInt(m_ate_instant->GetValue() ? 1 : 0);
    RaiseOnParent(changed);
}

void TY252_Type_Editor::OnAttackSdChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    wxSpinDoubleEvent changed(wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED, GetId(), m_ate_attack_sd->GetValue());
    // The label is written after the parent has handled the event, so it shows the ratio the knob
    // has by then, including a value the parent may have put back.
    RaiseOnParent(changed);
    UpdateAttackSdLabel();
}

void TY252_Type_Editor::OnReleaseSdChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    wxSpinDoubleEvent changed(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, GetId(), m_ate_release_sd->GetValue());
    RaiseOnParent(changed);
    UpdateReleaseSdLabel();
}

void TY252_Type_Editor::OnSdMixChanged(wxSpinDoubleEvent& event) {
    event.Skip();
    wxSpinDoubleEvent changed(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, GetId(), m_ate_sd_mix->GetValue());
    RaiseOnParent(changed);
    UpdateSdMixLabel();
}

void TY252_Type_Editor::OnClose(wxCloseEvent& event) {
    (void)event;
    // Neither Skip nor Destroy is called, so the toolkit's own close handling does not run and the
    // window, with its control pointers, stays valid for another Show.
    Hide();
}
