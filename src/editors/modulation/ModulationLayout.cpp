/*
 * Builds the whole control tree of the modulation editor in one pass that is the same for each
 * model, and collects the window pointers in one flat struct. A second pass then recolours and
 * relabels what depends on the model. The second pass follows the pointers the first one filled,
 * so the build has to come first. Both also share the knobs' window names: the build assigns them
 * and the second pass finds the knobs through them.
 */
#include "editors/modulation/ModulationLayout.h"

#include "documents/EngineNameTables.h"
#include "editors/modulation/LayoutPlacements.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/XmlControlValues.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/translation.h>

namespace orvel {

namespace {

using builders::KnobSpec;
using builders::Placement;
using modulation_layout::kNone;
using sections::SpinSpec;

// The one look the build gives every model; the model looks replace it.
const wxColour kBuiltAccent(255, 53, 53);

const Placement kRowLabelPlace{0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5};

// Order matters here: the list control keeps it, so an effect's place in the name table is its
// selection index.
const std::vector<wxString> kEffects = sections::choiceItems(modulationEffectNames);

// The entries reach the control in this order, so "Auto-Detect (default)" is selection 0 and "True
// Stereo" is 8. An entry added in the middle would shift the number of each one after it.
const std::vector<wxString> kRoutings{
    "Auto-Detect (default)",     "Mono Input, Stereo Effect",   "Stereo Input, Mono Effect",
    "Mono Effect, Dry Through",  "Mono Effect, Doubled Output", "Sidechain Envelope",
    "External Loop, pre-Effect", "External Loop, post-Effect",  "True Stereo",
};

// A knob column of "Basic Controls" or one of its nested groups.
KnobSpec basicKnob(int id, const char* name, const char* caption) {
    // The caption's tip starts with the same text as the knob itself. The colour is a placeholder
    // until the model's accent is applied, but a knob's name is essential: without it the
    // recolouring cannot find the knob.
    KnobSpec spec;
    spec.id = id;
    spec.name = name;
    spec.initialText = sections::kKnobStart;
    spec.caption = caption;
    spec.captionTip = sections::kKnobStart;
    spec.wrapWidth = 60;
    spec.colour = kBuiltAccent;
    return spec;
}

// Pass captionOut only where the caption must be reachable later. The delay knob does so, because
// its caption reads "Frequency" on model 241.
wxtyColorKnob* addBasicKnob(const builders::Group& group, wxSizer& row, int id, const char* name, const char* caption,
                            wxtyStaticText** captionOut = nullptr) {
    const builders::KnobBlock block = builders::addKnobBlock(group, row, basicKnob(id, name, caption));
    if (captionOut != nullptr) {
        *captionOut = block.caption;
    }
    return block.knob;
}

// Fills the group with two rows, each ending in a nested box. Controls of a nested box are
// children of that box, and the box is a child of "Basic Controls"; this parent chain is what lets
// the recolouring collect m_speed and m_stereo_spread together with the outer knobs.
void buildBasicControls(const builders::Scaffold& scaffold, ModulationControls& c) {
    const builders::Group basic = builders::addGroup(scaffold, "Basic Controls", wxVERTICAL, kNone);
    c.basicBox = basic.box;
    c.basicSizer = basic.sizer;
    wxWindow& basicBox = *basic.box;

    wxSizer* first = builders::addRow(basic, kNone);
    c.m_depth = addBasicKnob(basic, *first, 24002, "m_depth", "Depth");
    c.m_delay_freq = addBasicKnob(basic, *first, 24003, "m_delay_freq", "Delay", &c.delayCaption);
    c.m_mix = addBasicKnob(basic, *first, 24005, "m_mix", "Mix");
    c.m_output = addBasicKnob(basic, *first, 24006, "m_output", "Output");

    const builders::Group tempo =
        sections::addBoxGroup(basicBox, *first, wxID_ANY, "Speed/Tap Tempo", wxHORIZONTAL, {0, wxRIGHT | wxBOTTOM, 5});
    wxWindow& tempoBox = *tempo.box;
    c.m_speed = addBasicKnob(tempo, *tempo.sizer, 24004, "m_speed", "Speed");
    auto* tempoRows = new wxtyBoxSizer(wxVERTICAL);
    tempo.sizer->Add(tempoRows, 0, wxALL, 0);
    // Both boxes start their range at the same speed: 0.1 Hz times 60 is 6 BPM.
    c.speedHz = sections::addSpinRow(
        tempoBox, *tempoRows, SpinSpec{24020, "0", wxSize(70, -1), sections::kSpinEnterStyle, 0.1, 10, 0, 0.01}, "Hz");
    c.speedBpm = sections::addSpinRow(
        tempoBox, *tempoRows, SpinSpec{24021, "0", wxSize(70, -1), sections::kSpinEnterStyle, 6, 400, 0, 0.1}, "BPM");
    auto* tapRow = new wxtyBoxSizer(wxHORIZONTAL);
    tempoRows->Add(tapRow, 0, wxALL, 0);
    builders::addSpacer(*tapRow, {5, 5}, {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});
    c.tapButton = sections::addButton(tempoBox, *tapRow, 24012, "Tap", 70, {0, wxALL | wxALIGN_CENTER_VERTICAL, 0});

    wxSizer* second = builders::addRow(basic, kNone);
    c.m_feedback = addBasicKnob(basic, *second, 24007, "m_feedback", "Feedback (Resonance)");
    c.m_lo_retain = addBasicKnob(basic, *second, 24008, "m_lo_retain", "Lo Retain");
    c.m_tremolo = addBasicKnob(basic, *second, 24009, "m_tremolo", "Tremolo");
    c.m_mod_source = addBasicKnob(basic, *second, 24010, "m_mod_source", "Mod Source");

    const builders::Group channel2 =
        sections::addBoxGroup(basicBox, *second, wxID_ANY, "Channel 2 Controls", wxVERTICAL,
                              {0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxBOTTOM, 5});
    wxWindow& channel2Box = *channel2.box;
    auto* channel2Row = new wxtyBoxSizer(wxHORIZONTAL);
    channel2.sizer->Add(channel2Row, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    const Placement centredVertically{0, wxALL | wxALIGN_CENTER_VERTICAL, 0};
    c.m_stereo_spread = addBasicKnob(channel2, *channel2Row, 24011, "m_stereo_spread", "Offset");
    // addBasicKnob takes no placement, so the knob block is centred after the fact. This must run
    // before the invert column is added, because it changes whatever item is last in the row.
    sections::placeLastItem(*channel2Row, centredVertically);
    auto* invert = new wxtyBoxSizer(wxVERTICAL);
    channel2Row->Add(invert, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    c.mixInvert = sections::addCheckBox(channel2Box, *invert, 24013, "Mix Invert", {0, wxALL, 5});
    c.tremInvert = sections::addCheckBox(channel2Box, *invert, 24014, "Trem. Invert", {0, wxALL, 5});
    auto* degreesRow = new wxtyBoxSizer(wxHORIZONTAL);
    invert->Add(degreesRow, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0);
    c.degrees = sections::addSpin(channel2Box, *degreesRow,
                                  {24015, "0", wxSize(60, -1), sections::kSpinEnterStyle, 0, 360, 0, 0.1},
                                  {0, wxALL | wxALIGN_CENTER_VERTICAL, 2});
    sections::addText(channel2Box, *degreesRow, {"deg."}, centredVertically);
}

}  // namespace

// Sections are appended to the panel in call order, so moving a call moves its section on the
// page. The panel is opened first and finished only after the last section is in it.
ModulationControls buildModulationControls(wxWindow& editor) {
    ModulationControls c;
    const builders::Scaffold scaffold = builders::beginScrolledPanel(editor, 24000);
    c.scrolledWindow = scaffold.scrolled;

    // The list starts on its first entry; front() requires the list to have at least one.
    const sections::ChoiceRow effect =
        sections::addChoiceRow(scaffold, {"Effect Type", kRowLabelPlace, {24001, kEffects, kEffects.front()}});
    c.effectTypeLabel = effect.label;
    c.effectType = effect.choice;

    buildBasicControls(scaffold, c);

    // Knob ids count up from 24030 in column order: Bass is 24030, Low Cut 24034 and Treble Freq
    // 24040.
    sections::takeEqualiser(c, sections::addEqualiser(scaffold, {24030, true, 60, {0, wxRIGHT | wxTOP | wxBOTTOM, 5}}));

    const sections::ChoiceRow routing =
        sections::addChoiceRow(scaffold, {"I/O Routing Option", kRowLabelPlace, {24017, kRoutings, kRoutings.front()}});
    c.routingLabel = routing.label;
    c.routing = routing.choice;

    sections::ExternalControlSpec ext;
    ext.boxId = wxID_ANY;
    ext.boxPlace = {0, wxRIGHT | wxTOP | wxBOTTOM, 5};
    const Placement switchPlace{0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5};
    ext.enable = {24047, "ext_control_enable", switchPlace};
    ext.midiClock = {24016, "ext_midi_clock", switchPlace};
    ext.sourceId = 24048;
    ext.sourceName = "ext_control_source";
    ext.destinationId = 24049;
    ext.destinationName = "ext_control_dest";
    ext.destinations = {"Direct Modulation (default)", "Mapped To Knobs"};
    ext.rangeId = 24058;
    ext.rangeName = "control_range";
    ext.minimumId = 24059;
    ext.minimumName = "control_min";
    ext.legendPlace = {0, wxALL | wxALIGN_BOTTOM, 5};
    ext.legendWrap = 40;
    // Each column takes two ids, minimum then maximum, so the four columns use 24050 to 24057. The
    // next id, 24058, is already the range box, so a fifth column would need another block of ids.
    ext.firstKnobId = 24050;
    ext.namedKnobs = true;
    // These captions remain for a model without its own look. The first two are never replaced;
    // the third and fourth are for models 240 to 242.
    ext.headers = {"Depth", "Speed", "Mix", "Tone"};
    const sections::ExternalControls built = sections::addExternalControl(scaffold, ext);
    c.extBox = built.group.box;
    c.ext_control_enable = built.enable;
    c.ext_midi_clock = built.midiClock;
    c.ext_control_source = built.source;
    c.ext_control_dest = built.destination;
    c.control_range = built.range;
    c.control_min = built.minimum;
    for (int n = 0; n < sections::kExtColumnCount; ++n) {
        c.columns[n] = built.columns[static_cast<std::size_t>(n)];
    }

    builders::finishScrolledPanel(scaffold, wxSize(500, 1400));
    return c;
}

// Picks the row whose model matches and applies it. For model 241 the accent is (0, 204, 204), the
// delay caption "Frequency" and the last two columns "Resonance" and "Shape". Model 243 would
// match no row: black knobs, built captions.
void applyModulationModelLooks(wxWindow& editor, ModulationControls& controls, int model) {
    struct ModelLook {
        int model;
        wxColour accent;
        const char* delayCaption;
        const char* thirdColumn;
        const char* fourthColumn;
    };
    static const ModelLook kLooks[] = {
        {240, wxColour(255, 53, 53), "Delay", "Resonance", "Delay"},
        {241, wxColour(0, 204, 204), "Frequency", "Resonance", "Shape"},
        {242, wxColour(0, 74, 138), "Delay", "Mix", "Tone"},
    };
    // Stays black when no row matches, and the loop over the knobs below still applies it.
    wxColour accent(0, 0, 0);
    for (const ModelLook& look : kLooks) {
        if (look.model == model) {
            accent = look.accent;
            // The table holds the untranslated text and the lookup happens here, so a label
            // follows the language in force when the looks are applied.
            controls.delayCaption->SetLabel(wxGetTranslation(look.delayCaption));
            controls.columns[2].label->SetLabel(wxGetTranslation(look.thirdColumn));
            controls.columns[3].label->SetLabel(wxGetTranslation(look.fourthColumn));
        }
    }

    // By name, below the editor: the knobs of "Basic Controls" and of the two
    // groups nested in it, and no others.
    wxArrayString names;
    collectChildNames(controls.basicBox, names, wxCLASSINFO(wxtyColorKnob), "*");
    for (const wxString& name : names) {
        // The search starts at the editor, not at the box the name came from, so a knob's name has
        // to be unique among all windows of the editor; otherwise another window could take the
        // colour.
        if (wxWindow* knob = editor.FindWindow(name)) {
            knob->SetForegroundColour(accent);
            knob->SetBackgroundColour(accent);
        }
    }

    sections::setHeadingFont(
        editor, {controls.basicBox, controls.eqBox, controls.extBox, controls.effectTypeLabel, controls.routingLabel});
}

}  // namespace orvel
