// The "Glitch", "LFO", "Envelope", "External Control" and "On/Off" groups
// as construction leaves them, control by control: ids, classes, names,
// sizes, ranges, start values, items, captions and colours (the range knob's
// and the sliders' values are in the start-state test), and how the
// destination sliders and the hidden grid sit in their sizers.

#include "QuintarLayoutCheck.h"
#include "QuintarTestRig.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

using QuintarGlitchEnvelopeLayout = QuintarRig;

// The foreground expected of the colour knobs and of the LFO range knob. The "Expression Test"
// knob is the exception and takes kOrange instead.
const wxColour kKnob(237, 234, 214);
const wxColour kOrange(255, 128, 64);

// Captions all carry wxID_STATIC, so the id cannot tell one from another: a caption's text and its
// place in the row list do. White is the default, and a caller passes a colour only where the
// caption differs, as "Expression Test" does.
ExpectedWindow glitchEnvCaption(const wxString& text, const wxColour& colour = kWhite) {
    ExpectedWindow r;
    r.id = wxID_STATIC;
    r.className = "wxtyStaticText";
    r.name = "staticText";
    r.label = text;
    r.foreground = colour;
    return r;
}

// The tooltip is given apart from the value, so a knob whose tip does not follow its start value
// shows up as a mismatch. A knob starting at 45 is expected with the tip "45". The range is fixed
// here at 0 to 254 for all knobs built this way.
ExpectedWindow glitchEnvKnob(int id, const char* name, double value, const wxString& tip) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyColorKnob";
    r.name = name;
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = value;
    r.toolTip = tip;
    r.foreground = kKnob;
    return r;
}

// The label expected is kChoiceLabel and not the selected text, which is checked through the
// selection instead. An empty `selected` stands for a choice that starts with no item picked, as
// m_env_map does.
ExpectedWindow glitchEnvChoice(int id, const char* name, wxSize size, std::vector<wxString> items,
                               const wxString& selected) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomChoice";
    r.name = name;
    r.size = size;
    r.label = kChoiceLabel;
    r.items = std::move(items);
    r.selection = selected;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// The toggle is expected to be off, value 0. The default size suits the glitch toggles; the on/off
// toggle passes its own 65 by 25.
ExpectedWindow glitchEnvToggle(int id, const char* name, const wxString& label, wxSize size = wxSize(80, 22)) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomToggle";
    r.name = name;
    r.size = size;
    r.value = 0;
    r.label = label;
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

// No value is set here, and the background is the grey of the group, not the kFill that choices
// and toggles have.
ExpectedWindow glitchEnvSlider(int id, const char* name) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomSingleSlider";
    r.name = name;
    r.size = wxSize(30, 100);
    r.foreground = kWhite;
    r.background = kGroupGrey;
    return r;
}

// The flags and border a window sits with in its sizer.
std::pair<int, int> placementOf(wxWindow& window) {
    wxSizer* sizer = window.GetContainingSizer();
    // A window outside any sizer gives {-1, -1}, a pair that none of the expectations below uses,
    // so the comparison fails with a readable value instead of following a null pointer.
    if (sizer == nullptr) {
        return {-1, -1};
    }
    // The lookup does not search nested sizers and does not need to: the containing sizer is the
    // one that holds the window directly.
    wxSizerItem* item = sizer->GetItem(&window);
    return {item->GetFlag(), item->GetBorder()};
}

// The rows follow the group's controls in id order, 25434 to 25448, with each caption at its own
// place between them. A control added to the group needs its row at the same position.
TEST_F(QuintarGlitchEnvelopeLayout, GlitchHoldsItsChoicesTogglesAndKnobRow) {
    construct(nullptr);
    Rows rows;
    rows.push_back(glitchEnvCaption("Input Sample Rate/Loop Time"));
    rows.push_back(glitchEnvChoice(25434, "m_glitch_octave", wxSize(200, 22),
                                   {"3KHz Sample Rate/2.4s Loop", "6KHz Sample Rate/1.2s Loop",
                                    "12KHz Sample Rate/600ms Loop", "24KHz Sample Rate/300ms Loop"},
                                   "6KHz Sample Rate/1.2s Loop"));
    rows.push_back(glitchEnvCaption("*NOTE: Uses Delay/Reverb Modulation Rate"));
    rows.push_back(glitchEnvToggle(25435, "m_glitch_hold", "Hold"));
    rows.push_back(glitchEnvToggle(25436, "m_glitch_tape_stop", "Tape Stop"));
    rows.push_back(glitchEnvCaption("Mod"));
    rows.push_back(glitchEnvChoice(
        25437, "m_glitch_mod", wxSize(150, 22),
        {"Static (Off)", "Random Step Pattern", "Pattern LFO", "Pattern Exp", "Continuous LFO", "Continuous Exp"},
        "Random Step Pattern"));
    // This choice and the mode choice 25440 are hidden after construction, yet both are still
    // children of the group and so have rows.
    rows.push_back(glitchEnvChoice(25438, "m_glitch_mod_le", wxSize(50, 22), {"LFO", "Exp"}, "LFO"));
    rows.push_back(glitchEnvCaption("Pattern"));
    rows.push_back(glitchEnvChoice(25439, "m_glitch_pattern", wxSize(110, 22),
                                   {"octaves only", "octaves and fifths", "major triad", "minor triad", "major scale",
                                    "minor scale b7", "chromatic scale"},
                                   "octaves only"));
    rows.push_back(glitchEnvCaption("Mode"));
    {
        // Built by hand because none of the helpers fits: the class is the plain wxtyChoice, the
        // name is the generic "choice", and no size or colour is stated.
        ExpectedWindow r;
        r.id = 25440;
        r.className = "wxtyChoice";
        r.name = "choice";
        r.items = std::vector<wxString>{"Reverb/Delay", "Glitch"};
        r.selection = "Reverb/Delay";
        rows.push_back(r);
    }
    rows.push_back(glitchEnvKnob(25441, "m_glitch_shift_min", 127, "127"));
    rows.push_back(glitchEnvCaption("Shift Min"));
    rows.push_back(glitchEnvKnob(25442, "m_glitch_shift_max", 254, "254"));
    rows.push_back(glitchEnvCaption("Shift Max"));
    rows.push_back(glitchEnvKnob(25443, "m_glitch_mix", 254, "254"));
    rows.push_back(glitchEnvCaption("Mix"));
    rows.push_back(glitchEnvKnob(25444, "m_glitch_level", 254, "254"));
    rows.push_back(glitchEnvCaption("Level"));
    rows.push_back(glitchEnvKnob(25445, "m_glitch_auto_hold_rate", 254, "254"));
    rows.push_back(glitchEnvCaption("Auto Hold Rate"));
    rows.push_back(glitchEnvToggle(25446, "m_glitch_auto_hold", "Auto Hold"));
    rows.push_back(glitchEnvKnob(25447, "m_glitch_duty", 127, "127"));
    rows.push_back(glitchEnvCaption("ON      OFF\nDuty Cycle"));
    // The knob helper fills in everything but the colour, which is replaced before the row is
    // stored because push_back copies it.
    ExpectedWindow expression = glitchEnvKnob(25448, "m_glitch_exp", 0, "0");
    expression.foreground = kOrange;
    rows.push_back(expression);
    rows.push_back(glitchEnvCaption("Expression Test", kPaleYellow));
    expectLayout(*editor->Control(25433), rows);
}

TEST_F(QuintarGlitchEnvelopeLayout, LfoIsAShapeChoiceAndASpeedRangeKnob) {
    construct(nullptr);
    Rows rows;
    rows.push_back(glitchEnvCaption("Shape"));
    rows.push_back(glitchEnvChoice(
        25450, "m_lfo_shape", wxSize(120, 22),
        {"Sine", "Pluck", "Triangle", "Square", "Opto", "Saw Up", "Saw Down", "Four Step", "Sample Hold", "Random"},
        "Sine"));
    {
        // The range knob has its own class and size, so the knob helper cannot build it. The
        // tooltip "64" is the middle one of its three positions, which start at 0, 64 and 254.
        ExpectedWindow r;
        r.id = 25451;
        r.className = "wxtyRangeKnob";
        r.name = "m_lfo_speed";
        r.size = wxSize(75, 70);

        r.toolTip = "64";
        r.foreground = kKnob;
        rows.push_back(r);
    }
    rows.push_back(glitchEnvCaption("Speed"));
    expectLayout(*editor->Control(25449), rows);
}

TEST_F(QuintarGlitchEnvelopeLayout, EnvelopeHoldsItsKnobsMeterAndNineteenSliders) {
    construct(nullptr);
    Rows rows;
    rows.push_back(glitchEnvKnob(25453, "m_env_speed", 45, "45"));
    rows.push_back(glitchEnvCaption("Speed"));
    rows.push_back(glitchEnvKnob(25454, "m_env_sense", 60, "60"));
    rows.push_back(glitchEnvCaption("Sensitivity"));
    rows.push_back(glitchEnvChoice(25455, "m_env_map", wxSize(60, 22), {"Compress", "Linear", "Expand"}, ""));
    {
        // The meter's row states neither a name, a value nor colours, just its id, class and size.
        ExpectedWindow r;
        r.id = 25456;
        r.className = "wxtyCustomLevel";
        r.size = wxSize(20, 100);
        rows.push_back(r);
    }
    rows.push_back(glitchEnvSlider(25457, "m_env_noise_level"));
    rows.push_back(glitchEnvCaption("Noise\nLevel"));
    // The order matters: ids are handed out by position from 25458, so an entry put in the middle
    // shifts all the ids after it. The eighth entry, m_env_dist_drive, gets 25458 + 7 = 25465.
    const std::pair<const char*, const char*> destinations[] = {
        {"m_env_lfo_depth", "LFO\nDepth"},   {"m_env_srr_level", "SRR\nLevel"},
        {"m_env_tb_lfo", "TB LFO\nDepth"},   {"m_env_be_level", "Bit Error\nLevel"},
        {"m_env_ring_level", "Ring\nLevel"}, {"m_env_ladder_drive", "Ladder\nDrive"},
        {"m_env_dist_level", "Dist\nLevel"}, {"m_env_dist_drive", "Dist\nDrive"},
        {"m_env_rev_drive", "Rev\nDrive"},   {"m_env_rev_mix", "Reverb\nMix"},
        {"m_env_glitch_mix", "Glitch\nMix"}, {"m_env_delay_time", "Delay\nTime"},
        {"m_env_ring_freq", "Ring\nFreq"},   {"m_env_srr_freq", "SRR\nFreq"},
        {"m_env_rev_time", "Reverb\nTime"},  {"m_env_ladder_freq", "Ladder\nFreq"},
        {"m_env_lfo_rate", "LFO\nRate"},     {"m_env_tb_lfo_rate", "TB LFO\nRate"},
    };
    int id = 25458;
    for (const auto& [name, text] : destinations) {
        // The eighteen entries end at 25475, directly before the external control group's own id
        // 25476.
        rows.push_back(glitchEnvSlider(id++, name));
        rows.push_back(glitchEnvCaption(text));
    }
    expectLayout(*editor->Control(25452), rows);

    // Each destination is a column of the row: the slider over its caption.
    for (int k = 25457; k <= 25475; ++k) {
        SCOPED_TRACE(k);
        wxWindow& slider = *editor->Control(k);
        // The slider sits with no border and its caption, checked below, with 5.
        EXPECT_EQ(placementOf(slider), (std::pair{wxALL | wxALIGN_CENTER_HORIZONTAL, 0}));
        wxSizer* column = slider.GetContainingSizer();
        // An ASSERT and not an EXPECT, because the lines below use item 1 and need it to exist.
        ASSERT_EQ(column->GetItemCount(), 2u);
        EXPECT_EQ(column->GetItem(1)->GetBorder(), 5);
        EXPECT_EQ(column->GetItem(1)->GetFlag(), wxALL | wxALIGN_CENTER_HORIZONTAL);
    }
}

TEST_F(QuintarGlitchEnvelopeLayout, ExternalControlIsAGridOfChoicesAndSpinsAndOnOffItsToggle) {
    construct(nullptr);
    Rows rows;
    // Adds a heading and the three controls under it, with ids counting up from firstId: "Min"
    // from 25483 covers 25483, 25484 and 25485. The flag picks spins or choices for the whole
    // column.
    const auto column = [&rows](const wxString& label, int firstId, bool spins) {
        rows.push_back(glitchEnvCaption(label));
        for (int id = firstId; id < firstId + 3; ++id) {
            if (spins) {
                {
                    // Spins start at 254 in both the "Min" and the "Max" column.
                    ExpectedWindow r;
                    r.id = id;
                    r.className = "wxtyCustomSpin";
                    r.size = wxSize(60, 22);
                    r.range = std::pair{0.0, 254.0};
                    r.value = 254;
                    r.foreground = kWhite;
                    r.background = kFill;
                    rows.push_back(r);
                }
            } else {
                {
                    ExpectedWindow r;
                    r.id = id;
                    r.className = "wxtyCustomChoice";
                    r.size = wxSize(200, 22);
                    r.label = kChoiceLabel;
                    // An explicit empty list with an empty selection: these choices hold no items
                    // at all, unlike m_env_map, which has three and none picked.
                    r.items = std::vector<wxString>{};
                    r.selection = "";
                    r.foreground = kWhite;
                    r.background = kFill;
                    rows.push_back(r);
                }
            }
        }
    };
    // Four columns of three take the ids 25477 to 25488 without a gap, which the loop below relies
    // on.
    column("Control Source", 25477, false);
    column("Control Option", 25480, false);
    column("Min", 25483, true);
    column("Max", 25486, true);
    expectLayout(*editor->Control(25476), rows);
    for (int id = 25477; id <= 25488; ++id) {
        // Searching backwards from position 0 can match just at the start, so npos means that the
        // name does not begin with "m_". The on/off toggle below does have such a name.
        EXPECT_EQ(editor->Control(id)->GetName().rfind("m_", 0), wxString::npos) << id;
        EXPECT_EQ(placementOf(*editor->Control(id)), (std::pair{wxALL | wxALIGN_CENTER_HORIZONTAL, 1})) << id;
    }

    expectLayout(*editor->Control(25489), {glitchEnvCaption("MIDI Preset\nRecall State"),
                                           glitchEnvToggle(25490, "m_on_off", "Bypassed", wxSize(65, 25))});
    // No wxTOP here, so the border of 1 applies to the other three sides, whereas the grid's
    // controls have it all round.
    EXPECT_EQ(placementOf(*editor->Control(25490)),
              (std::pair{wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, 1}));
}

}  // namespace
}  // namespace orvel::test
