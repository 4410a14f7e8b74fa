// "Glitch" with its tape stop, pattern and the "Expression Test" knob.

#include "editors/kit/PanelItemMakers.h"
#include "editors/quintar/QuintarConversions.h"
#include "editors/quintar/QuintarGroupConstants.h"
#include "editors/quintar/QuintarGroupItems.h"
#include "editors/quintar/QuintarSections.h"
#include "editors/quintar/TY253_Quintar_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>
#include "editors/kit/CaptionSizes.h"

#include <array>
#include <initializer_list>

namespace orvel::quintar {

namespace {

// Describes the glitch controls as table rows, lays out their panel and gives the choices their
// labels and starting selections. Rows with a fixed rule are sent from the table, while three
// controls have handlers that look the control up, read its state, put the words into a Sequence
// and submit it under the control's id. Two of those handlers send one user parameter or a set of
// signal-processor words, depending on UsesUserControls. fillGlitch creates the choices that
// startGlitch fills, so it has to run first.
enum GlitchId : int {
    kPanel = 25433,
    kOctave = 25434,
    kHold = 25435,
    kTapeStop = 25436,
    kMod = 25437,
    kModLfoExp = 25438,
    kPattern = 25439,
    kMode = 25440,
    kShiftMin = 25441,
    kShiftMax = 25442,
    kMix = 25443,
    kLevel = 25444,
    kAutoHoldRate = 25445,
    kAutoHold = 25446,
    kDuty = 25447,
    kExpressionTest = 25448,
};

// Signal-processor indexes the glitch shares with the time-based panel's
// switch and the hidden mode choice: the last word written stays.
constexpr int kSharedEnable = 225;
// Written in two forms: the panel switch sends enc(1.0) or 0, the mode choice its plain index.
constexpr int kSharedMode = 194;
constexpr int kSharedBypass = 152;

// The auto-hold rate in hertz (0.1 to 2.0 on a logarithmic scale over the
// knob's steps) as a per-sample increment at 48 kHz.
std::uint32_t autoHoldRateWord(double value, double /*ratio*/) { return enc(logStep(value, 0.1, 2.0) / 48000.0); }

// Declared ahead because the table below stores pointers to these handlers, whose bodies in turn
// come after it.
void OnGlitchPanelSwitch(TY253_Quintar_Editor& editor);
void OnGlitchModChanged(TY253_Quintar_Editor& editor);
void OnGlitchModeSelected(TY253_Quintar_Editor& editor);

// A twoPaths row needs both a user parameter and a signal-processor write, while an alwaysDsp row
// has just the write. Rows with a special handler list no writes, since the handler builds its own
// words. Where a user parameter is given, the refresh byte carries the same number, so change the
// two together.
const ControlRow kGlitchRows[] = {
    {.id = kPanel,
     .name = "m_glitch_panel",
     .kind = ControlKind::panel,
     .userParam = 90,
     .refreshByte = 90,
     .special = OnGlitchPanelSwitch},
    {.id = kOctave,
     .name = "m_glitch_octave",
     .kind = ControlKind::choice,
     .userParam = 91,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 138, .rule = WordRule::raw, .k = 1, .c = 2}}},
     .refreshByte = 91},
    {.id = kHold,
     .name = "m_glitch_hold",
     .kind = ControlKind::toggle,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 139, .rule = WordRule::flag}}}},
    {.id = kTapeStop,
     .name = "m_glitch_tape_stop",
     .kind = ControlKind::toggle,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 143, .rule = WordRule::flag}}}},
    {.id = kMod,
     .name = "m_glitch_mod",
     .kind = ControlKind::choice,
     .userParam = 92,
     .refreshByte = 92,
     .special = OnGlitchModChanged},
    {.id = kModLfoExp,
     .name = "m_glitch_mod_le",
     .kind = ControlKind::choice,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 146, .rule = WordRule::raw}}}},
    {.id = kPattern,
     .name = "m_glitch_pattern",
     .kind = ControlKind::choice,
     .userParam = 93,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 147, .rule = WordRule::raw}}},
     .refreshByte = 93},
    // A plain drop-down with the toolkit's own name, bound by the editor's
    // event table.
    {.id = kMode, .kind = ControlKind::other, .special = OnGlitchModeSelected, .staticTable = true},
    {.id = kShiftMin,
     .name = "m_glitch_shift_min",
     .kind = ControlKind::knob,
     .userParam = 94,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 148, .rule = WordRule::encRatio, .k = 5.99}}},
     .refreshByte = 94},
    {.id = kShiftMax,
     .name = "m_glitch_shift_max",
     .kind = ControlKind::knob,
     .userParam = 95,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 149, .rule = WordRule::encRatio, .k = 5.99}}},
     .refreshByte = 95},
    {.id = kMix,
     .name = "m_glitch_mix",
     .kind = ControlKind::knob,
     .userParam = 96,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 150, .rule = WordRule::encRatio, .k = -1, .c = 1}}},
     .refreshByte = 96},
    {.id = kLevel,
     .name = "m_glitch_level",
     .kind = ControlKind::knob,
     .userParam = 97,
     .path = SendPath::twoPaths,
     .writes = {{{.index = 151, .rule = WordRule::encRatio}}},
     .refreshByte = 97},
    {.id = kAutoHoldRate,
     .name = "m_glitch_auto_hold_rate",
     .kind = ControlKind::knob,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 141, .rule = WordRule::custom, .word = autoHoldRateWord}}}},
    {.id = kAutoHold,
     .name = "m_glitch_auto_hold",
     .kind = ControlKind::toggle,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 140, .rule = WordRule::flag}}}},
    {.id = kDuty,
     .name = "m_glitch_duty",
     .kind = ControlKind::knob,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 142, .rule = WordRule::encRatio}}}},
    {.id = kExpressionTest,
     .name = "m_glitch_exp",
     .kind = ControlKind::knob,
     .path = SendPath::alwaysDsp,
     .writes = {{{.index = 226, .rule = WordRule::encRatio}}}},
};

// On, the glitch takes the shared path in three steps the pedal needs
// spaced; off, it hands the path back at once.
void OnGlitchPanelSwitch(TY253_Quintar_Editor& editor) {
    const auto* panel = editor.ControlAs<wxtyCustomPanel>(kPanel);
    // A missing panel ends the handler before anything is submitted.
    if (panel == nullptr) {
        return;
    }
    const bool on = panel->IsOn();
    Sequence sequence;
    if (editor.UsesUserControls()) {
        // The user path needs one parameter and no pauses, whichever way the switch went.
        sequence.user(90, on ? 1 : 0);
    } else if (on) {
        // The bypass is cleared last, once the enable and the mode have been written and each has
        // had its pause.
        sequence.dsp(kSharedEnable, kFlagOn).pause(50).dsp(kSharedMode, enc(1.0)).pause(50).dsp(kSharedBypass, 0);
    } else {
        // The reverse order: the bypass is set before the mode is cleared. Index 225 is not
        // written here, as the time-based panel's switch shares it.
        sequence.dsp(kSharedBypass, kFlagOn).dsp(kSharedMode, 0);
    }
    editor.Submit(kPanel, 0, sequence);
}

// What drives the pitch steps (145: 0 static, 1 random, 3 LFO, 2
// expression) and, for the pattern and continuous forms, whether the
// pattern is stepped or continuous (146).
struct ModWords {
    // The word for 145 uses the pedal's numbering, which differs from the order of the choice: LFO
    // is 3 and expression is 2.
    int source;
    int continuous;  // -1: 146 is left alone
};
// Indexed by the "Mod" selection, so the entries must stay in the order of the labels in
// startGlitch. Selection 4, "Continuous LFO", gives {3, 1}: 145 gets 3 and 146 gets 1. Selection
// 3, "Pattern Exp", gives 2 and 0.
constexpr std::array<ModWords, 6> kModWords = {{{0, -1}, {1, -1}, {3, 0}, {2, 0}, {3, 1}, {2, 1}}};

void OnGlitchModChanged(TY253_Quintar_Editor& editor) {
    const auto* choice = editor.ControlAs<wxtyCustomChoice>(kMod);
    if (choice == nullptr) {
        return;
    }
    const int selection = choice->GetSelection();
    Sequence sequence;
    if (editor.UsesUserControls()) {
        sequence.user(92, selection);
    } else if (selection >= 0 && static_cast<std::size_t>(selection) < kModWords.size()) {
        // The range check above keeps a selection of -1, or one past the table, from being used as
        // an index.
        const ModWords& words = kModWords[static_cast<std::size_t>(selection)];
        sequence.dsp(145, static_cast<std::uint32_t>(words.source));
        // Force All relies on this test. Its next step sends the hidden LFO/Exp choice to 146
        // unless this handler has just written that index, so selections 2 to 5 keep their own
        // word and 0 and 1 let the hidden choice decide.
        if (words.continuous >= 0) {
            sequence.dsp(146, static_cast<std::uint32_t>(words.continuous));
        }
    }
    editor.Submit(kMod, 0, sequence);
}

// The mode as a plain 0 or 1: nothing shows this choice, so its word stays
// as the pedal has always taken it.
void OnGlitchModeSelected(TY253_Quintar_Editor& editor) {
    // Looked up as a wxChoice, because this control is the toolkit's own drop-down and not a
    // wxtyCustomChoice like the others in the panel.
    const auto* choice = editor.ControlAs<wxChoice>(kMode);
    // wxChoice reports -1 when nothing is selected, and the cast below would turn that into a word
    // of all ones.
    if (choice == nullptr || choice->GetSelection() < 0) {
        return;
    }
    Sequence sequence;
    // Sent as a signal-processor word in either mode, since this handler does not ask
    // UsesUserControls.
    sequence.dsp(kSharedMode, static_cast<std::uint32_t>(choice->GetSelection()));
    editor.Submit(kMode, 0, sequence);
}

const wxColour kOrange(255, 128, 64);

builders::PanelStyle glitchStyle() {
    builders::PanelStyle style;
    style.knob = wxColour(237, 234, 214);
    style.text = kWhite;
    style.controlFill = kControlFill;
    return style;
}

// A knob over its caption.
builders::PanelItemSpec glitchKnob(int id, const char* caption, const char* start, const builders::Keep& keep) {
    return {.kind = builders::PanelItem::knobColumn,
            .id = id,
            .text = caption,
            .place = {0, wxALL | wxALIGN_CENTER_VERTICAL, 0},
            .start = start,
            .labelTip = "",
            .keep = keep};
}

}  // namespace

std::span<const ControlRow> glitchRows() { return kGlitchRows; }

// Built in several passes because one item list fills one sizer in one style. The head goes
// straight into the panel, the switches into a left column, and the knobs beside that column.
// Splitting the lists also leaves a place for the mode drop-down, which is added by hand.
void fillGlitch(TY253_Quintar_Editor& editor, wxtyCustomPanel& panel) {
    using namespace builders;
    const Keep keep = keepIn(editor);
    const PanelStyle style = glitchStyle();
    const Placement centred{0, wxALL | wxALIGN_CENTER_VERTICAL, 2};
    wxSizer& sizer = *panel.GetSizer();
    addSectionHeaderSpacer(sizer);

    const Items head = {
        beginRow({0, wxALL, 5}),
        caption("Input Sample Rate/Loop Time", centred),
        choice(kOctave, wxSize(200, 22), centred, keep, kChoiceLabel),
        caption("*NOTE: Uses Delay/Reverb Modulation Rate", centred),
        end(),
    };
    buildPanelItems(panel, sizer, head, style);

    // Holds the left column first, then the knobs, then the expression test, in the order they are
    // added below.
    auto* row = new wxtyBoxSizer(wxHORIZONTAL);
    sizer.Add(row, 0, wxALL, 5);
    auto* left = new wxtyBoxSizer(wxVERTICAL);
    row->Add(left, 0, wxALL | wxALIGN_CENTER_VERTICAL, 0);
    // Three rows stacked in the left column. The hidden LFO/Exp choice is created and kept like
    // its neighbours, because Force All still reads its selection.
    const Items switches = {
        beginRow({0, wxALL, 0}),
        toggle(kHold, "Hold", wxSize(80, 22), centred, keep),
        toggle(kTapeStop, "Tape Stop", wxSize(80, 22), centred, keep),
        end(),
        beginRow({0, wxALL, 0}),
        caption("Mod", centred),
        choice(kMod, wxSize(150, 22), centred, keep, kChoiceLabel),
        hidden(choice(kModLfoExp, wxSize(50, 22), centred, keep, kChoiceLabel)),
        end(),
        beginRow({0, wxALL, 0}),
        caption("Pattern", centred),
        choice(kPattern, wxSize(110, 22), centred, keep, kChoiceLabel),
        end(),
    };
    buildPanelItems(panel, *left, switches, style);

    // The mode row: a plain drop-down under a caption, both never shown.
    auto* modeRow = new wxtyBoxSizer(wxHORIZONTAL);
    left->Add(modeRow, 0, wxALL, 0);
    const Items modeCaption = {hidden(caption("Mode", centred))};
    buildPanelItems(panel, *modeRow, modeCaption, style);
    wxArrayString modes;
    modes.Add("Reverb/Delay");
    modes.Add("Glitch");
    auto* mode = orvel::builders::makeChoice(&panel, kMode, wxDefaultSize, modes, 0, wxString(wxChoiceNameStr));
    // Setting a wxChoice from code raises no event, so choosing the first item here sends nothing
    // to the pedal.
    mode->SetSelection(0);
    mode->Hide();
    modeRow->Add(mode, 0, centred.flags, centred.border);
    // Kept by an explicit call, since this control is made outside the item lists that carry
    // `keep`.
    editor.KeepControl(mode);

    const Items knobs = {
        spacer(wxSize(5, 5), centred),
        glitchKnob(kShiftMin, "Shift Min", "127", keep),
        spacer(wxSize(5, 5), centred),
        glitchKnob(kShiftMax, "Shift Max", "254", keep),
        spacer(wxSize(5, 5), centred),
        glitchKnob(kMix, "Mix", "254", keep),
        spacer(wxSize(5, 5), centred),
        glitchKnob(kLevel, "Level", "254", keep),
        spacer(wxSize(5, 5), centred),
        beginColumn({0, wxALL | wxALIGN_CENTER_VERTICAL, 0}),
        colourKnob(kAutoHoldRate, "254", wxDefaultSize, {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0}, keep),
        caption("Auto Hold Rate", {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 0}, wxALIGN_CENTRE),
        toggle(kAutoHold, "Auto Hold", wxSize(80, 22), {0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2}, keep),
        end(),
        spacer(wxSize(5, 5), centred),
        glitchKnob(kDuty, "ON      OFF\nDuty Cycle", "127", keep),
        spacer(wxSize(5, 5), centred),
    };
    buildPanelItems(panel, *row, knobs, style);

    // The expression test stands out: an orange knob over a pale caption.
    PanelStyle expressionStyle = style;
    // Changes a copy, so the style used for the other knobs stays as it was.
    expressionStyle.knob = kOrange;
    expressionStyle.text = kPaleYellow;
    const Items test = {glitchKnob(kExpressionTest, "Expression Test", "0", keep)};
    // The style applies to a whole list, so the differently coloured knob needs a build call of
    // its own. Coming last, it ends up at the right of the row.
    buildPanelItems(panel, *row, test, expressionStyle);
}

void startGlitch(TY253_Quintar_Editor& editor) {
    // Starts on the second entry, 6 kHz. The labels pair each rate with a loop of the same length
    // in samples: 3 kHz for 2.4 s and 24 kHz for 300 ms both come to 7200.
    startChoice(editor, kOctave,
                {"3KHz Sample Rate/2.4s Loop", "6KHz Sample Rate/1.2s Loop", "12KHz Sample Rate/600ms Loop",
                 "24KHz Sample Rate/300ms Loop"},
                1);
    // The position of a label picks its entry in kModWords, so reorder or extend both together.
    // The start is index 1, the random pattern, which leaves 146 alone.
    startChoice(
        editor, kMod,
        {"Static (Off)", "Random Step Pattern", "Pattern LFO", "Pattern Exp", "Continuous LFO", "Continuous Exp"}, 1);
    // The index itself is the word for 146, so "LFO" sends 0 and "Exp" sends 1.
    startChoice(editor, kModLfoExp, {"LFO", "Exp"}, 0);
    startChoice(editor, kPattern,
                {"octaves only", "octaves and fifths", "major triad", "minor triad", "major scale", "minor scale b7",
                 "chromatic scale"},
                0);
    startSwitchedOff(editor, kPanel);
}

}  // namespace orvel::quintar

// Entry point for the editor's event table, which the mode row's staticTable flag refers to. It
// forwards to the handler named in that row, so both routes send the same word.
void TY253_Quintar_Editor::OnGlitchModeChanged(wxCommandEvent& /*event*/) {
    orvel::quintar::OnGlitchModeSelected(*this);
}
