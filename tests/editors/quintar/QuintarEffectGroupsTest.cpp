// The tremolo, bad cable, vinyl noise, noise generator, ladder filter,
// compressor and "Old Gear" groups as the editor opens them: every control's
// class, name, size, range, start value, tip, colours and items, the
// arrangement inside each group, all seven groups switched off with their
// controls greyed and nothing sent, and every control shown again from its
// byte (9 to 46) of the pedal's user-control block.

#include "QuintarLayoutCheck.h"
#include "QuintarTestRig.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

// A window of `className` with `id` and window name ("" leaves it unchecked)
// in the group titled `group`.
ExpectedWindow window(int id, const char* className, const char* name, const char* group) {
    ExpectedWindow r;
    r.id = id;
    r.className = className;
    if (name[0] != '\0') {
        r.name = name;
    }
    r.parent = group;
    return r;
}

ExpectedWindow effectKnob(int id, const char* name, const char* group, double value) {
    ExpectedWindow r = window(id, "wxtyColorKnob", name, group);
    r.size = wxSize(60, 50);
    r.range = std::pair{0.0, 254.0};
    r.value = value;
    r.toolTip = wxString::Format("%d", static_cast<int>(value));
    r.foreground = kKnobOrange;
    r.background = kKnobOrange;
    return r;
}

ExpectedWindow effectCaption(const char* group, const char* text) {
    ExpectedWindow r = window(wxID_STATIC, "wxtyStaticText", "staticText", group);
    r.label = text;
    r.foreground = kWhite;
    return r;
}

ExpectedWindow effectChoice(int id, const char* name, const char* group, const wxSize& size,
                            std::vector<wxString> items, const wxColour& text = kWhite) {
    ExpectedWindow r = window(id, "wxtyCustomChoice", name, group);
    r.size = size;
    r.label = kChoiceLabel;
    r.selection = items.front();
    r.items = std::move(items);
    r.foreground = text;
    r.background = kFill;
    return r;
}

ExpectedWindow effectGroup(int id, const char* name, const char* title) {
    ExpectedWindow r;
    r.id = id;
    r.className = "wxtyCustomPanel";
    r.name = name;
    r.label = title;
    r.background = kGroupGrey;
    r.hasSwitch = true;
    r.hasResetLink = false;
    return r;
}

ExpectedWindow valueLabel(int id) {
    ExpectedWindow r = window(id, "wxtyStatusLabel", "", "Old Gear");
    r.size = wxSize(60, 22);
    r.label = "";
    r.foreground = kWhite;
    r.background = kFill;
    return r;
}

ExpectedWindow effectSlider(int id, const char* name) {
    ExpectedWindow r = window(id, "wxtyCustomSingleSlider", name, "Old Gear");
    r.size = wxSize(30, 100);
    r.foreground = kWhite;
    r.background = kGroupGrey;
    return r;
}

// Screen positions, to check what sits left of or above what.
wxPoint at(const wxWindow* w) { return w->GetScreenPosition(); }

using QuintarEffectGroups = QuintarRig;

TEST_F(QuintarEffectGroups, TremoloAndBadCableHoldTheirKnobsAndStepChoices) {
    construct(nullptr);
    const std::vector<wxString> steps = {"0 - Low", "1", "2", "3 - High"};
    expectLayout(*editor->GetScrolledWindow(),
                 {effectGroup(25327, "m_trem_panel", "Tremolo"), effectKnob(25328, "m_trem_depth", "Tremolo", 254),
                  effectCaption("Tremolo", "Depth"), effectGroup(25329, "m_bad_panel", "Bad Cable"),
                  effectKnob(25330, "m_bc_threshold", "Bad Cable", 127), effectCaption("Bad Cable", "Threshold"),
                  effectChoice(25331, "m_bc_inter", "Bad Cable", wxSize(50, 22), steps, kPaleYellow),
                  effectKnob(25332, "m_bc_bounce", "Bad Cable", 127), effectCaption("Bad Cable", "Bounce"),
                  effectChoice(25333, "m_bc_inter_rate", "Bad Cable", wxSize(50, 22), steps, kPaleYellow),
                  effectKnob(25334, "m_bc_noise", "Bad Cable", 0), effectCaption("Bad Cable", "From Noise\nGen")});
    // Three columns side by side, each choice under its knob.
    const wxWindow* threshold = editor->Control(25330);
    const wxWindow* bounce = editor->Control(25332);
    EXPECT_LT(at(threshold).x, at(bounce).x);
    EXPECT_LT(at(bounce).x, at(editor->Control(25334)).x);
    EXPECT_GT(at(editor->Control(25331)).y, at(threshold).y);
    EXPECT_GT(at(editor->Control(25333)).y, at(bounce).y);
}

TEST_F(QuintarEffectGroups, VinylNoiseAndNoiseGenHoldTheirChoicesAndKnobs) {
    construct(nullptr);
    expectLayout(*editor->GetScrolledWindow(),
                 {effectGroup(25335, "m_vinyl_panel", "Vinyl Noise"), effectCaption("Vinyl Noise", "RPMs"),
                  effectChoice(25336, "m_vn_speed", "Vinyl Noise", wxSize(50, 22), {"16", "33", "45", "78"}),
                  effectCaption("Vinyl Noise", "Scratches"),
                  effectChoice(25337, "m_vn_scratches", "Vinyl Noise", wxSize(50, 22),
                               {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}),
                  effectKnob(25338, "m_vn_level", "Vinyl Noise", 127), effectCaption("Vinyl Noise", "Level"),
                  effectKnob(25339, "m_vn_age", "Vinyl Noise", 127), effectCaption("Vinyl Noise", "Scratch Level"),
                  effectKnob(25340, "m_vn_noise", "Vinyl Noise", 127), effectCaption("Vinyl Noise", "Surface Noise"),
                  effectGroup(25341, "m_noise_panel", "Noise Gen."),
                  effectChoice(25342, "m_noise_type", "Noise Gen.", wxSize(100, 22),
                               {"USA Hum/Buzz", "UK Hum/Buzz", "White Noise", "Pink Noise", "Red Noise"}),
                  effectKnob(25343, "m_noise_level", "Noise Gen.", 10), effectCaption("Noise Gen.", "Level")});
    // The vinyl level and its caption exist but are never shown.
    EXPECT_FALSE(editor->Control(25338)->IsShown());
    for (const wxWindow* child : editor->Control(25335)->GetChildren()) {
        if (child->GetLabel() == "Level") {
            EXPECT_FALSE(child->IsShown());
        }
    }
    EXPECT_LT(at(editor->Control(25336)).x, at(editor->Control(25337)).x);
    EXPECT_GT(at(editor->Control(25339)).y, at(editor->Control(25336)).y);
    EXPECT_LT(at(editor->Control(25339)).x, at(editor->Control(25340)).x);
    EXPECT_GT(at(editor->Control(25343)).y, at(editor->Control(25342)).y);
}

TEST_F(QuintarEffectGroups, LadderAndCompressorAreRowsOfKnobs) {
    construct(nullptr);
    expectLayout(*editor->GetScrolledWindow(),
                 {effectGroup(25344, "m_ladder_panel", "Ladder Filter"),
                  effectKnob(25345, "m_ladder_freq", "Ladder Filter", 127), effectCaption("Ladder Filter", "Freq"),
                  effectKnob(25346, "m_ladder_q", "Ladder Filter", 127), effectCaption("Ladder Filter", "Q"),
                  effectKnob(25347, "m_ladder_drive", "Ladder Filter", 0), effectCaption("Ladder Filter", "Drive"),
                  effectKnob(25348, "m_ladder_depth", "Ladder Filter", 0), effectCaption("Ladder Filter", "Depth"),
                  effectKnob(25349, "m_ladder_self", "Ladder Filter", 0), effectCaption("Ladder Filter", "Self-Mod"),
                  effectGroup(25350, "m_comp_panel", "Compressor"),
                  effectChoice(25351, "m_comp_location", "Compressor", wxSize(120, 22), {"Pre", "Post"}),
                  effectKnob(25352, "m_comp_amount", "Compressor", 127), effectCaption("Compressor", "Compression"),
                  effectKnob(25353, "m_comp_speed", "Compressor", 127), effectCaption("Compressor", "Speed"),
                  effectKnob(25354, "m_comp_makeup", "Compressor", 10), effectCaption("Compressor", "Make-up")});
    for (int id = 25345; id < 25349; ++id) {
        EXPECT_EQ(at(editor->Control(id)).y, at(editor->Control(id + 1)).y);
        EXPECT_LT(at(editor->Control(id)).x, at(editor->Control(id + 1)).x);
    }
    EXPECT_GT(at(editor->Control(25352)).y, at(editor->Control(25351)).y);
    EXPECT_LT(at(editor->Control(25352)).x, at(editor->Control(25353)).x);
    EXPECT_LT(at(editor->Control(25353)).x, at(editor->Control(25354)).x);
}

TEST_F(QuintarEffectGroups, OldGearHoldsTypeFlatCutsAndNineSliders) {
    construct(nullptr);
    ExpectedWindow flat = window(25357, "wxtyButton", "button", "Old Gear");
    flat.label = "Flat";
    Rows rows = {effectGroup(25355, "m_og_panel", "Old Gear"),
                 effectChoice(25356, "m_og_type", "Old Gear", wxSize(100, 22),
                              {"Custom EQ", "Portable Amp", "Victrola", "Clock Radio", "Bullhorn", "Antique Phone",
                               "Cell Phone", "Intercom"}),
                 flat,
                 effectKnob(25358, "m_og_param1", "Old Gear", 0),
                 effectCaption("Old Gear", "Low Cut"),
                 valueLabel(25359),
                 effectKnob(25360, "m_og_param2", "Old Gear", 254),
                 effectCaption("Old Gear", "High Cut"),
                 valueLabel(25361)};
    const char* bands[] = {"62", "125", "250", "500", "1k", "2k", "4k", "8k", "Out"};
    const char* names[] = {"m_eq_0", "m_eq_1", "m_eq_2", "m_eq_3", "m_eq_4", "m_eq_5", "m_eq_6", "m_eq_7", "m_og_out"};
    for (int k = 0; k < 9; ++k) {
        rows.push_back(effectSlider(25362 + k, names[k]));
        rows.push_back(effectCaption("Old Gear", bands[k]));
    }
    expectLayout(*editor->GetScrolledWindow(), rows);
    // Each slider starts at the centre of 0..254: its ratio is one half.
    for (int id = 25362; id <= 25370; ++id) {
        EXPECT_EQ(control<wxtyCustomSingleSlider>(id).GetValue(), 127) << id;
        EXPECT_DOUBLE_EQ(control<wxtyCustomSingleSlider>(id).GetValueRatio(), 127.0 / 254.0) << id;
    }
    EXPECT_EQ(editor->Control(25357)->GetSize().x, 40);
    EXPECT_LT(at(editor->Control(25356)).y, at(editor->Control(25358)).y);
    EXPECT_LT(at(editor->Control(25356)).x, at(editor->Control(25357)).x);
    EXPECT_LT(at(editor->Control(25358)).x, at(editor->Control(25360)).x);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(at(editor->Control(25362 + k)).y, at(editor->Control(25363 + k)).y);
        EXPECT_LT(at(editor->Control(25362 + k)).x, at(editor->Control(25363 + k)).x);
    }
    EXPECT_GT(at(editor->Control(25362)).y, at(editor->Control(25359)).y);
    // The band captions are 25 pixels wide and centred under their slider.
    for (const wxWindow* child : editor->Control(25355)->GetChildren()) {
        for (const char* band : bands) {
            if (child->GetLabel() == band) {
                EXPECT_EQ(child->GetSize().x, 25) << band;
                EXPECT_EQ(child->GetWindowStyleFlag() & wxALIGN_CENTRE_HORIZONTAL, wxALIGN_CENTRE_HORIZONTAL) << band;
            }
        }
    }
}

TEST_F(QuintarEffectGroups, OpenSwitchedOffGreyedAndSilent) {
    Emulated253 pedal;
    const std::size_t before = pedal.transport().outputReports(pedal.path()).size();
    construct(&pedal);
    flushToolkitEvents();
    editor->WaitForSends();
    EXPECT_EQ(pedal.transport().outputReports(pedal.path()).size(), before);
    EXPECT_FALSE(editor->IsPresetEdited());
    for (const int id : {25327, 25329, 25335, 25341, 25344, 25350, 25355}) {
        auto& panel = control<wxtyCustomPanel>(id);
        EXPECT_FALSE(panel.IsOn()) << id;
        for (const wxWindow* child : panel.GetChildren()) {
            if (child->GetId() >= 25301) {
                EXPECT_FALSE(child->IsEnabled()) << child->GetName() << " in " << id;
            }
        }
    }
    // Switched on, the bands come back enabled: "Custom EQ" is the start type.
    switchPanel(25355, true);
    for (int id = 25362; id <= 25370; ++id) {
        EXPECT_TRUE(editor->Control(id)->IsEnabled()) << id;
    }
    editor->WaitForSends();
}

TEST_F(QuintarEffectGroups, BlockBytesNineToFortySixShowInTheirControls) {
    Emulated253 pedal;
    construct(&pedal);
    std::vector<std::uint8_t> block(TY253_Quintar_Editor::kBlockSize, 0);
    // Groups on, choices on items other than their start ones, knobs and
    // sliders each on a value of its own.
    const struct {
        int byte;
        std::uint8_t value;
    } bytes[] = {{9, 1},   {10, 200}, {11, 2},  {12, 12}, {13, 13}, {14, 14}, {15, 3},   {16, 16}, {17, 17}, {18, 13},
                 {19, 3},  {20, 1},   {21, 4},  {22, 22}, {23, 1},  {24, 24}, {25, 25},  {26, 26}, {27, 27}, {28, 28},
                 {29, 1},  {30, 1},   {31, 31}, {32, 32}, {33, 33}, {34, 1},  {35, 35},  {36, 36}, {37, 37}, {38, 0},
                 {39, 39}, {40, 40},  {41, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 254}, {46, 4}};
    for (const auto& b : bytes) {
        block[static_cast<std::size_t>(b.byte)] = b.value;
    }
    // Step choices and the hidden level have no byte; these bytes around
    // the range show nothing of these groups.
    block[8] = 99;
    block[47] = 5;
    pedal.emulator().setEditBuffer(block);
    pedal.emulator().setPresetChangeCounter(1);
    editor->ReadDevicePreset();
    flushToolkitEvents();
    ASSERT_TRUE(waitForToolkit([&] { return control<wxtyCustomPanel>(25327).IsOn(); }));

    const auto knobAt = [&](int id) { return control<wxtyColorKnob>(id).GetValue(); };
    const auto choiceAt = [&](int id) { return control<wxtyCustomChoice>(id).GetSelection(); };
    const auto onAt = [&](int id) { return control<wxtyCustomPanel>(id).IsOn() ? 1 : 0; };
    const auto sliderAt = [&](int id) { return control<wxtyCustomSingleSlider>(id).GetValue(); };
    const struct {
        int byte;
        double shown;
        const char* what;
    } shown[] = {
        {9, static_cast<double>(onAt(25327)), "tremolo"},
        {10, knobAt(25328), "depth"},
        {11, static_cast<double>(onAt(25329)), "bad cable"},
        {12, knobAt(25330), "threshold"},
        {13, knobAt(25332), "bounce"},
        {14, knobAt(25334), "from noise gen"},
        {15, static_cast<double>(onAt(25335)), "vinyl"},
        {16, knobAt(25340), "surface noise"},
        {17, knobAt(25339), "scratch level"},
        {18, static_cast<double>(choiceAt(25337)), "scratches"},
        {19, static_cast<double>(choiceAt(25336)), "speed"},
        {20, static_cast<double>(onAt(25341)), "noise gen"},
        {21, static_cast<double>(choiceAt(25342)), "noise type"},
        {22, knobAt(25343), "noise level"},
        {23, static_cast<double>(onAt(25344)), "ladder"},
        {24, knobAt(25345), "freq"},
        {25, knobAt(25346), "Q"},
        {26, knobAt(25347), "drive"},
        {27, knobAt(25348), "depth"},
        {28, knobAt(25349), "self-mod"},
        {29, static_cast<double>(onAt(25350)), "compressor"},
        {30, static_cast<double>(choiceAt(25351)), "location"},
        {31, knobAt(25352), "compression"},
        {32, knobAt(25353), "speed"},
        {33, knobAt(25354), "make-up"},
        {34, static_cast<double>(onAt(25355)), "old gear"},
        {35, knobAt(25358), "low cut"},
        {36, knobAt(25360), "high cut"},
        {37, static_cast<double>(sliderAt(25370)), "out"},
        {46, static_cast<double>(choiceAt(25356)), "type"},
    };
    // A switch shows any byte but 0 as on.
    const std::set<int> switchBytes = {9, 11, 15, 20, 23, 29, 34};
    for (const auto& s : shown) {
        const std::uint8_t byte = block[static_cast<std::size_t>(s.byte)];
        const double expected = switchBytes.contains(s.byte) ? (byte != 0 ? 1 : 0) : byte;
        EXPECT_EQ(s.shown, expected) << s.what << " from byte " << s.byte;
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(sliderAt(25362 + k), block[static_cast<std::size_t>(38 + k)]) << "band " << k;
    }
    // No byte for the step choices and the hidden level.
    EXPECT_EQ(choiceAt(25331), 0);
    EXPECT_EQ(choiceAt(25333), 0);
    EXPECT_EQ(knobAt(25338), 127);
    // A refresh sends nothing but reads.
    editor->WaitForSends();
    for (const auto& report : pedal.transport().outputReports(pedal.path())) {
        EXPECT_TRUE(report[0] == 0x45 || report[0] == 0x75) << decodeReport(report);
    }
}

}  // namespace
}  // namespace orvel::test
