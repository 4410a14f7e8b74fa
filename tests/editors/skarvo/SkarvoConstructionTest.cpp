// The Skarvo editor as its constructor leaves it: the start state of every
// control a fresh editor shows (for an emulated model 250, an emulated model
// 251 and offline), a construction that reaches no pedal and raises no event,
// the fast poll, the panels whose switch greys out their controls, the spin
// texts and which spins take typed values.

#include "SkarvoTestRig.h"
#include "device/models/TY250_USB.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyEditorBase.h"
#include "editors/skarvo/SkarvoEditors.h"
#include "editors/skarvo/TY250_Skarvo_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyBandSplitDisplay.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCompressorGraph.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bed = orvel::sim::EmulatedDevice<TY250_USB, orvel::sim::TY24XEmulator>;

// The offline value gives the editor a null device and leaves the fixture's bed empty, so a test
// can tell the connected openings from the offline one by checking bed.
enum class Opening { emulated250, emulated251, offline };

// GoogleTest accepts only letters, digits and underscores in a parameter name and needs the names
// to be unique, so these have no spaces. The return after the switch covers a value outside the
// enumerators.
std::string openingName(const ::testing::TestParamInfo<Opening>& info) {
    switch (info.param) {
        case Opening::emulated250:
            return "Emulated250";
        case Opening::emulated251:
            return "Emulated251";
        case Opening::offline:
            return "Offline";
    }
    return "Unknown";
}

// Each test and each opening gets its own frame, device and editor, so a test may change controls
// without affecting the next one. Whatever is measured during construction is kept in members for
// the test body to judge.
class SkarvoConstructionTest : public ::testing::TestWithParam<Opening> {
protected:
    // The order matters: the device is identified first, then the reports are counted, then the
    // editor is built. Reports sent by the identification are therefore part of the baseline and
    // are not blamed on the constructor.
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        wxtyUsbDevice* device = nullptr;
        if (GetParam() != Opening::offline) {
            // Offline has been ruled out by the condition above, so whatever is not the 251 is the
            // 250.
            const int model = GetParam() == Opening::emulated251 ? 251 : 250;
            bed = std::make_unique<Bed>(std::make_shared<orvel::sim::TY24XEmulator>(model));
            // As the device list leaves it: identified, so its model is known.
            bed->device().queryDeviceInfo();
            // A fatal failure here ends SetUp and GoogleTest skips the test body, but TearDown
            // still runs. That works because the frame, the one object TearDown touches, was
            // created first.
            ASSERT_EQ(bed->device().m_model.load(), model);
            // Taken after the identification and before the editor exists, so any growth of this
            // count comes from the editor.
            reportsBefore = bed->sent().size();
            device = &bed->device();
        }
        {
            // The inner block ends the counter's life once the editor is built and shown, so the
            // counts are copied into the fixture before it closes. Events raised later by a test
            // body do not enter them.
            orvel::test::skarvo::ChangeEventCounter counter;
            editor = new TY250_Skarvo_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, device);
            frame->SetClientSize(editor->GetBestSize());
            frame->Show();
            // Flushing before the copy lets an event that construction or the first show merely
            // queued be counted too.
            orvel::test::flushToolkitEvents();
            eventsDuringConstruction = counter.counts;
        }
    }

    // Destroy on a top-level window only schedules the deletion, and idle processing carries it
    // out. Running it here removes the frame, and the editor as its child, while the emulated
    // device still exists.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    wxFrame* frame = nullptr;
    // Owned by the frame through the wxWidgets parent relation, so no test deletes it.
    TY250_Skarvo_Editor* editor = nullptr;
    std::unique_ptr<Bed> bed;  // outlives the editor: the frame goes in TearDown
    // Stays 0 for the offline opening, where no test compares against it.
    std::size_t reportsBefore = 0;
    std::map<std::string, int> eventsDuringConstruction;
};

// Every TEST_P of this fixture runs three times, once per opening, so an expectation that depends
// on the model has to look at GetParam().
INSTANTIATE_TEST_SUITE_P(Openings, SkarvoConstructionTest,
                         ::testing::Values(Opening::emulated250, Opening::emulated251, Opening::offline), openingName);

// ---- The start state ---------------------------------------------------------

// One control of the start-state picture. Only what a row gives is compared.
struct Start {
    // A row made by this constructor alone checks just that the control exists and whether it is
    // enabled. The optional fields start empty and are filled by the helper functions below.
    Start(const char* what_, const wxWindow* control_, bool enabled_)
        : what(what_), control(control_), enabled(enabled_) {}

    const char* what;
    // May be null while the table is being built; the test asserts that it is not before using it.
    const wxWindow* control;
    bool enabled;
    std::optional<wxString> selection;  // a choice's selected text, "" for none
    std::optional<int> rows;            // how many rows a choice holds
    std::optional<double> value;        // a knob's, spin's or toggle's (1 on, 0 off) value
    std::optional<wxString> shown;      // what a spin draws
};

// A selection of -1 or one past the end gives an empty string instead of an index error. That is
// the text the unselected rows of the table expect.
wxString selectedText(const wxtyCustomChoice& choice) {
    const int row = choice.GetSelection();
    const wxArrayString rows = choice.GetStrings();
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : wxString();
}

// The three widget kinds are tried in turn to bring their values to one type, with a toggle read
// as 1 or 0. Any other control gives an empty optional, which differs from every expected number,
// so a value row on the wrong kind of control fails.
std::optional<double> valueOf(const wxWindow& control) {
    if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(&control)) {
        return knob->GetValue();
    }
    if (const auto* spin = dynamic_cast<const wxtyCustomSpin*>(&control)) {
        return spin->GetValue();
    }
    if (const auto* toggle = dynamic_cast<const wxtyCustomToggle*>(&control)) {
        return toggle->GetValue() ? 1 : 0;
    }
    return std::nullopt;
}

// Fills both the selected text and the row count, so a list that gains or loses entries fails even
// when the same text is still selected.
Start choiceStart(const char* what, const wxWindow* control, const char* selection, int rows, bool enabled = true) {
    Start row{what, control, enabled};
    row.selection = wxString(selection);
    row.rows = rows;
    return row;
}
// The empty expected text matches what selectedText returns when no row is chosen. The row count
// is still checked, so the list must already be filled.
Start unselected(const char* what, const wxWindow* control, int rows) { return choiceStart(what, control, "", rows); }
Start valued(const char* what, const wxWindow* control, double value, bool enabled = true) {
    Start row{what, control, enabled};
    row.value = value;
    return row;
}
// Checks the stored number and the drawn text apart, since they can differ: the low-pass filter
// holds 254 and draws "20000 Hz".
Start shownAs(const char* what, const wxWindow* control, double value, const wxString& shown, bool enabled = true) {
    Start row = valued(what, control, value, enabled);
    row.shown = shown;
    return row;
}
// States nothing about the value, so a control in such a row may hold any number as long as it is
// disabled.
Start disabled(const char* what, const wxWindow* control) { return Start{what, control, false}; }

// The start-state picture of a fresh editor, area by area.
std::vector<Start> startStates(const TY250_Skarvo_Editor& e) {
    // Built from its code point, so the expected text does not depend on the encoding of this
    // source file.
    const wxString degrees(wxUniChar(0x00B0));
    std::vector<Start> rows{
        // Channels: linked, so channel 2 cannot be chosen.
        valued("Link", e.m_link, 1),
        valued("Channel 1", e.m_channel1, 1),
        valued("Channel 2", e.m_channel2, 0, false),
        // Compressor.
        choiceStart("compressor mode", e.m_comp_mode, "Compressor", 2),
        choiceStart("compressor location", e.m_comp_location, "Pre-Distortion", 2),
        choiceStart("soft knee width", e.m_comp_knee_width, "OFF", 6),
        // Distortion: morph off, so every high-side control is disabled.
        choiceStart("band split", e.m_band_split, "10-band 1 (Guitar)", 37),
        valued("distortion morph", e.m_dist_morph_enable, 0),
        choiceStart("low distortion type", e.m_dist_type_low, "1 Basic Distortion", 45),
        choiceStart("high distortion type", e.m_dist_type_high, "1 Basic Distortion", 45, false),
        shownAs("low drive", e.m_dist_drive_low, 127, "127"),
        shownAs("high drive", e.m_dist_drive_high, 127, "127", false),
        shownAs("low output", e.m_dist_level_low, 127, "127"),
        shownAs("high output", e.m_dist_level_high, 127, "127", false),
        choiceStart("midpoint adjustment", e.m_dist_mid_adjust, "0 dB", 15, false),
        choiceStart("low drive shape", e.m_dist_shape_low, "Select Preset...", 8),
        choiceStart("high drive shape", e.m_dist_shape_high, "Select Preset...", 8, false),
        // Not "0 Clean" at the low end: no clean option to choose.
        choiceStart("clean option", e.m_clean_option, "Distortion Input", 11, false),
        // Multiband tremolo: the depth waits for the first refresh.
        choiceStart("tremolo mode", e.m_multi_tremolo_option, "Post-Distortion", 3),
        disabled("tremolo depth", e.m_multi_tremolo_depth),
        choiceStart("phase pattern", e.m_multi_phase_pattern, "4 Pattern", 40),
        // LFO: a sine has no envelope to shape.
        choiceStart("waveform", e.m_lfo_mode, "Sine", 2),
        disabled("LFO attack", e.m_lfo_attack),
        disabled("LFO release", e.m_lfo_release),
        disabled("LFO shape", e.m_lfo_shape),
        disabled("LFO on time", e.m_lfo_on_time),
        choiceStart("tap division", e.m_lfo_div, "Quarter", 6),
        valued("rate in Hz", e.m_lfo_hz, 1),
        valued("rate in BPM", e.m_lfo_bpm, 0),
        choiceStart("channel sync", e.m_lfo_r_mult, "1:1", 17),
        valued("phase offset", e.m_lfo_r_phase, 180),
        // Equaliser: morph off, so the high-side filters are disabled.
        valued("equaliser morph", e.m_eq_morph_enable, 0),
        shownAs("high pass, low end", e.m_eq_hp_low, 0, "20 Hz"),
        shownAs("high pass, high end", e.m_eq_hp_high, 0, "20 Hz", false),
        shownAs("low pass, low end", e.m_eq_lp_low, 254, "20000 Hz"),
        shownAs("low pass, high end", e.m_eq_lp_high, 254, "20000 Hz", false),
        // Single tremolo, envelope and input filter.
        choiceStart("envelope to volume", e.m_env_vol, "OFF", 3),
        choiceStart("envelope input", e.m_env_input, "Input 1", 2),
        choiceStart("input high pass", e.m_input_hp, "10.0 Hz", 43),
        // Nothing chosen until the pedal or a preset says.
        unselected("routing", e.m_routing_option, 6),
        unselected("knob 1 assignment", e.m_knob1_assign, 58),
        unselected("knob 2 assignment", e.m_knob2_assign, 58),
        unselected("knob 3 assignment", e.m_knob3_assign, 58),
        unselected("knob 4 assignment", e.m_knob4_assign, 58),
    };
    // The loop bound comes from the editor's own list, so each band toggle it holds gets a row and
    // must start on.
    for (std::size_t band = 0; band < e.levelEnableToggles.size(); ++band) {
        rows.push_back(valued("band enable", e.levelEnableToggles[band], 1));
    }
    for (std::size_t band = 0; band < e.phaseSpins.size(); ++band) {
        // Bands start 20 degrees apart, counted from 1: index 0 expects 20, and index 2 expects 20
        // * 3 = 60, drawn as "60 °".
        const int phase = 20 * static_cast<int>(band + 1);
        rows.push_back(shownAs("band phase", e.phaseSpins[band], phase, wxString::Format("%d ", phase) + degrees));
    }
    // The three external control slots start with filled lists but no chosen row, like the knob
    // assignments above.
    for (std::size_t slot = 0; slot < 3; ++slot) {
        rows.push_back(unselected("control source", e.extSourceChoices[slot], 4));
        rows.push_back(unselected("control option", e.extTargetChoices[slot], 57));
    }
    return rows;
}

// One failing row does not hide the others, because most checks are non-fatal and the trace adds
// the row's name to each message. The fatal checks guard pointers that are used right after them.
TEST_P(SkarvoConstructionTest, EveryControlStartsAsTheStartStateTableSays) {
    for (const Start& row : startStates(*editor)) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.control, nullptr);
        EXPECT_EQ(row.control->IsEnabled(), row.enabled);
        // The cast to a choice is made only when the row gives a text or a row count, so knobs,
        // spins and toggles pass by this block.
        if (row.selection || row.rows) {
            const auto* choice = dynamic_cast<const wxtyCustomChoice*>(row.control);
            ASSERT_NE(choice, nullptr);
            if (row.selection) {
                EXPECT_EQ(selectedText(*choice), *row.selection);
            }
            if (row.rows) {
                EXPECT_EQ(static_cast<int>(choice->GetStrings().size()), *row.rows);
            }
        }
        if (row.value) {
            // Both sides are optionals. An empty result from valueOf therefore counts as unequal
            // here and is reported, not dereferenced.
            EXPECT_EQ(valueOf(*row.control), row.value);
        }
        if (row.shown) {
            const auto* spin = dynamic_cast<const wxtyCustomSpin*>(row.control);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->GetDisplayText(), *row.shown);
        }
    }
}

// The third pedal knob mixes on the bass model, whose device says so; an
// offline editor has no device to ask.
TEST_P(SkarvoConstructionTest, ThirdKnobCaptionFollowsTheModel) {
    const wxString expected = GetParam() == Opening::emulated251 ? "Mix" : "Sustain";
    EXPECT_EQ(editor->m_knob3_label->GetLabel(), expected);
}

// The 1:1 line from -80 dB to 0 dB, the second curve hidden, one handle at
// the line's lower end.
TEST_P(SkarvoConstructionTest, CompressorGraphShowsTheUnityLine) {
    wxtyCompressorGraph& graph = *editor->m_comp_graph;
    // Input equals output at each of the five points, 20 dB apart, so the graph shows a level that
    // passes unchanged.
    const wxtyCustomGraph::Curve unity{{-80, -80}, {-60, -60}, {-40, -40}, {-20, -20}, {0, 0}};
    EXPECT_EQ(*graph.GetCurve(0), unity);
    EXPECT_TRUE(graph.IsCurveVisible(0));
    EXPECT_FALSE(graph.IsCurveVisible(1));
    // Fatal, because the next two lines dereference the first point and need it to exist.
    ASSERT_EQ(graph.GetPointCount(), 1);
    EXPECT_EQ(graph.GetPoint(0)->xValue, -80);
    EXPECT_EQ(graph.GetPoint(0)->yValue, -80);
}

TEST_P(SkarvoConstructionTest, DisplayRangeResetLabelsAndCentreMarks) {
    EXPECT_EQ(editor->m_band_split_display->GetLower(), 20);
    EXPECT_EQ(editor->m_band_split_display->GetUpper(), 22000);

    EXPECT_EQ(editor->m_level_panel->GetResetLabel(), "Flat");
    EXPECT_EQ(editor->m_eq_graphic_panel->GetResetLabel(), "Flat");
    EXPECT_EQ(editor->m_dist_panel->GetResetLabel(), "Reset To Defaults");

    // The expected holders of the centre mark. A knob that gains or loses the mark in the editor
    // has to be added or removed here as well.
    const std::vector<const wxtyColorKnob*> centred{editor->m_bass, editor->m_mid, editor->m_treble,
                                                    editor->m_env_morph, editor->m_lfo_env_rate};
    std::vector<int> marked;
    // Held in a std::function because the lambda calls itself, which it could not do through an
    // auto variable. The walk goes through the children at every depth, since the knobs sit inside
    // nested panels.
    std::function<void(const wxWindow&)> collect = [&](const wxWindow& parent) {
        for (const wxWindow* child : parent.GetChildren()) {
            // The cast result is tested before the mark is asked for, so children of other kinds
            // are passed over. They are still searched for knobs of their own below.
            if (const auto* knob = dynamic_cast<const wxtyColorKnob*>(child);
                knob != nullptr && knob->HasCenterMark()) {
                marked.push_back(knob->GetId());
            }
            collect(*child);
        }
    };
    collect(*editor);
    std::vector<int> expected;
    for (const wxtyColorKnob* knob : centred) {
        expected.push_back(knob->GetId());
    }
    // The tree walk meets the knobs in child order and the list above has its own order, so both
    // are sorted by id first. Comparing whole lists then fails on a missing mark as well as on an
    // extra one.
    std::sort(marked.begin(), marked.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marked, expected) << "exactly the five centred knobs carry the mark";
}

// ---- What construction must not do --------------------------------------------

TEST_P(SkarvoConstructionTest, ConstructionSendsNothingAndRaisesNoEvent) {
    // Comparing with an empty map instead of checking a total makes a failure print which events
    // were raised and how often.
    EXPECT_EQ(eventsDuringConstruction, (std::map<std::string, int>{}));
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_FALSE(editor->IsPolling());
    if (bed) {
        // Waits for outstanding sends before counting, so that a report still on its way cannot be
        // missed.
        editor->WaitForSends();
        EXPECT_EQ(bed->sent().size(), reportsBefore);
        EXPECT_EQ(editor->m_device, &bed->device());
    } else {
        EXPECT_EQ(editor->m_device, nullptr);
    }
}

TEST_P(SkarvoConstructionTest, MembersBlockAndPoll) {
    // The model's fast poll: a read every third step, 75 ms.
    EXPECT_EQ(editor->GetPollTickMs(), 25);
    EXPECT_EQ(editor->GetPollPeriodMs(), 50);
    EXPECT_FALSE(editor->IsTapping());
    // Zero-filled, so a save before any read or load writes zeros, and the
    // tempo word at 215 and the word at 221 are 0.
    const auto block = editor->GetBlock();
    EXPECT_EQ(block.size(), 236u);
    // Compares every byte with zero, so one stray start value anywhere in the 236 bytes fails the
    // test.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.end()), std::vector<std::uint8_t>(236, 0));
    // The tap timer belongs to the editor under its own id and is not running.
    EXPECT_EQ(editor->GetTapTimer().GetOwner(), editor);
    EXPECT_EQ(editor->GetTapTimer().GetId(), TY250_Skarvo_Editor::kTapTimerId);
    EXPECT_FALSE(editor->GetTapTimer().IsRunning());
    // The tables behind the band-split and assignment lists.
    EXPECT_EQ(editor->bandSplitPresets.size(), 37u);
    // These sizes agree with the start table: 37 rows in the band-split list and 57 in each
    // control option list. The knob assignment lists hold 58, one row more than this table. A new
    // entry in either table changes the row counts expected there too.
    EXPECT_EQ(editor->assignableParams.size(), 57u);
}

// ---- Panel switches -----------------------------------------------------------------

std::map<const wxWindow*, bool> enabledStates(const std::vector<const wxWindow*>& windows) {
    // Keyed by window, so two snapshots can be compared whole and each control is matched with
    // itself. In wxWidgets a window counts as enabled only if its parents are too, so greying out
    // through a disabled panel shows up here.
    std::map<const wxWindow*, bool> states;
    for (const wxWindow* window : windows) {
        states[window] = window->IsEnabled();
    }
    return states;
}

// Keeps the order of the input. A test can compare the result with an empty list to demand that
// all are disabled, or with the input itself to demand that all are enabled, and a failure lists
// the windows concerned.
std::vector<const wxWindow*> enabledOnes(const std::vector<const wxWindow*>& windows) {
    std::vector<const wxWindow*> enabled;
    for (const wxWindow* window : windows) {
        if (window->IsEnabled()) {
            enabled.push_back(window);
        }
    }
    return enabled;
}

// The "Multiband Tremolo" group sits in "Distortion Controls": switching the
// distortion off greys it out, and switching it on again brings back each
// control's own state (the depth knob stays disabled as it started).
TEST_P(SkarvoConstructionTest, DistortionOffDisablesTheTremoloAndOnRestoresIt) {
    // The list deliberately mixes states: the depth knob starts disabled and the mode choice
    // enabled. Switching everything on without remembering the earlier state would therefore be
    // noticed.
    std::vector<const wxWindow*> tremolo{editor->m_multi_tremolo_depth, editor->m_multi_tremolo_option,
                                         editor->m_multi_phase_pattern};
    tremolo.insert(tremolo.end(), editor->phaseSpins.begin(), editor->phaseSpins.end());
    // Finds the group through the direct parent of one of its controls, so the mode choice has to
    // stay an immediate child of that panel.
    const auto* tremoloPanel = dynamic_cast<wxtyCustomPanel*>(editor->m_multi_tremolo_option->GetParent());
    ASSERT_NE(tremoloPanel, nullptr);
    // Must be taken before the first SetOn, as it is the state that switching on again has to
    // bring back.
    const auto before = enabledStates(tremolo);

    editor->m_dist_panel->SetOn(false);
    // Only the outer panel was switched, so this checks that the switch is passed on to the panel
    // nested in it.
    EXPECT_FALSE(tremoloPanel->IsOn());
    EXPECT_EQ(enabledOnes(tremolo), std::vector<const wxWindow*>{});
    // This control belongs to the distortion itself, not to the tremolo group, and must follow the
    // same switch.
    EXPECT_FALSE(editor->m_band_split->IsEnabled());

    editor->m_dist_panel->SetOn(true);
    EXPECT_TRUE(tremoloPanel->IsOn());
    EXPECT_EQ(enabledStates(tremolo), before);
    // The comparison with the snapshot would also hold if all the controls had started in the same
    // state. These two lines pin one disabled and one enabled control by name.
    EXPECT_FALSE(editor->m_multi_tremolo_depth->IsEnabled());
    EXPECT_TRUE(editor->m_multi_tremolo_option->IsEnabled());
}

// Follows the same pattern as the distortion test: snapshot, off, on, compare. The two high-side
// filters start disabled because morph is off, so the return to on must leave them disabled while
// the sliders and low-side filters come back.
TEST_P(SkarvoConstructionTest, EqualizerOffDisablesGraphicSlidersMorphAndFilters) {
    std::vector<const wxWindow*> eq{editor->m_eq_morph_enable, editor->m_eq_hp_low, editor->m_eq_hp_high,
                                    editor->m_eq_lp_low, editor->m_eq_lp_high};
    eq.insert(eq.end(), editor->eqSliders.begin(), editor->eqSliders.end());
    const auto before = enabledStates(eq);

    editor->m_eq_panel->SetOn(false);
    EXPECT_FALSE(editor->m_eq_graphic_panel->IsOn());
    EXPECT_EQ(enabledOnes(eq), std::vector<const wxWindow*>{});

    editor->m_eq_panel->SetOn(true);
    EXPECT_TRUE(editor->m_eq_graphic_panel->IsOn());
    EXPECT_EQ(enabledStates(eq), before);
    EXPECT_FALSE(editor->m_eq_hp_high->IsEnabled()) << "morph is still off";
}

// The external controls stay usable whatever the switch says.
TEST_P(SkarvoConstructionTest, ExternalControlOffLeavesItsControlsEnabled) {
    // Collects source, target, minimum and maximum of each slot, 3 * 4 = 12 controls, in a fixed
    // order that the last comparison relies on.
    std::vector<const wxWindow*> ext;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        ext.insert(ext.end(), {editor->extSourceChoices[slot], editor->extTargetChoices[slot],
                               editor->extMinSpins[slot], editor->extMaxSpins[slot]});
    }
    ASSERT_EQ(ext.size(), 12u);
    editor->m_ext_panel->SetOn(false);
    EXPECT_FALSE(editor->m_ext_panel->IsOn());
    // Equality with the full list means that not one of the twelve was disabled, although the
    // panel itself reports off.
    EXPECT_EQ(enabledOnes(ext), ext);
}

// ---- Spins ---------------------------------------------------------------------------

TEST_P(SkarvoConstructionTest, SpinTexts) {
    // Each case sets its own value before the text is read, so several cases can share one spin
    // and their order does not matter.
    struct Case {
        const char* what;
        wxtyCustomSpin* spin;
        double value;
        const char* shown;
    };
    // In the logarithmic case 127 is half of 254, so the text is 20 * 1000^0.5, about 632.46,
    // drawn as 632. Values outside a range are held at its end: 3 becomes 25 and 400 becomes 360.
    // A phase of 90.6 gives 90, so the fraction is cut off, not rounded to 91.
    const Case cases[] = {
        // Logarithmic between their ends.
        {"mid frequency at 0", editor->m_mid_frequency, 0, "200 Hz"},
        {"mid frequency at 254", editor->m_mid_frequency, 254, "2500 Hz"},
        {"treble frequency at 0", editor->m_treble_frequency, 0, "1000 Hz"},
        {"treble frequency at 254", editor->m_treble_frequency, 254, "6000 Hz"},
        {"filter at 127, the middle of 20 to 20000", editor->m_eq_hp_low, 127, "632 Hz"},
        // Plain numbers: the bass frequency is its value in Hz.
        {"bass frequency at 25", editor->m_bass_frequency, 25, "25 Hz"},
        {"bass frequency at 275", editor->m_bass_frequency, 275, "275 Hz"},
        {"bass frequency below its range", editor->m_bass_frequency, 3, "25 Hz"},
        // Whole degrees.
        {"phase keeps whole degrees", editor->m_multi_phase3, 90.6, "90 \u00B0"},
        {"phase at its end", editor->m_multi_phase3, 400, "360 \u00B0"},
        // Two decimals.
        {"tempo", editor->m_lfo_tempo, 120, "120.00"},
        {"tempo in hundredths", editor->m_lfo_tempo, 2.5, "2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spin->SetValue(c.value);
        // The degree sign takes more than one byte in UTF-8, so the text is decoded explicitly and
        // does not depend on the current locale.
        EXPECT_EQ(c.spin->GetDisplayText(), wxString::FromUTF8(c.shown));
    }
    for (const wxtyCustomSpin* phase : editor->phaseSpins) {
        EXPECT_EQ(phase->GetMin(), 0);
        EXPECT_EQ(phase->GetMax(), 360);
    }
    EXPECT_EQ(editor->m_lfo_tempo->GetMin(), 0);
    EXPECT_EQ(editor->m_lfo_tempo->GetMax(), 400);
    EXPECT_EQ(editor->m_bass_frequency->GetMin(), 25);
    EXPECT_EQ(editor->m_bass_frequency->GetMax(), 275);
}

// Replays the order in which the toolkit reports a double click: press, release, then the
// double-click event in place of a second press. The events go straight to the spin's handlers, so
// the effect is there on return and no real pointer is needed.
void clickTwice(wxtyCustomSpin& spin) {
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK}) {
        wxMouseEvent event(type);
        event.SetPosition(wxPoint(5, 5));
        // A hand-made event carries no sender, so the object and id are filled in as they would be
        // for a real click.
        event.SetEventObject(&spin);
        event.SetId(spin.GetId());
        spin.HandleWindowEvent(event);
    }
}

// A field that does not exist counts as not shown, so the check works whether a spin lacks the
// field or merely hides it.
bool entryFieldShown(const wxtyCustomSpin& spin) {
    const wxWindow* field = spin.FindWindow(wxtyCustomSpin::kEntryFieldId);
    return field != nullptr && field->IsShown();
}

// A band's phase is dragged or stepped, never typed; the other plain spins
// still open their typing field.
TEST_P(SkarvoConstructionTest, OnlyPhaseSpinsRefuseTypedValues) {
    // The first and last bands stand for the phase spins. The three that do open show that the
    // simulated double click works, without which the two refusals would prove nothing.
    struct Case {
        const char* what;
        wxtyCustomSpin* spin;
        bool opens;
    };
    const Case cases[] = {
        {"first band phase", editor->m_multi_phase1, false},
        {"last band phase", editor->m_multi_phase10, false},
        {"tempo", editor->m_lfo_tempo, true},
        {"external minimum", editor->m_ext_min1, true},
        {"low drive", editor->m_dist_drive_low, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clickTwice(*c.spin);
        EXPECT_EQ(entryFieldShown(*c.spin), c.opens);
    }
}

// ---- Made by the editor factory ----------------------------------------------------

// The main window makes the editor of a connected model 250 or 251, or of
// either offline, through the factory under the class's name.
TEST(SkarvoRegistration, TheFactoryMakesTheEditorForEitherModelAndOffline) {
    // Comes before any lookup or creation, since the factory can make only editors it has been
    // told about.
    orvel::registerSkarvoEditors();
    // The caption follows the connected device and not the requested model, which is why an
    // offline 251 expects "Sustain" while a connected one expects "Mix".
    struct Case {
        const char* what;
        int model;
        bool connected;
        const char* knob3;
    };
    const Case cases[] = {
        {"connected 250", 250, true, "Sustain"},
        {"connected 251", 251, true, "Mix"},
        {"offline 250", 250, false, "Sustain"},
        {"offline 251", 251, false, "Sustain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Local to one round and declared before the frame, so each case gets a fresh device that
        // lasts until the editor using it is gone.
        std::unique_ptr<Bed> bed;
        if (c.connected) {
            bed = std::make_unique<Bed>(std::make_shared<orvel::sim::TY24XEmulator>(c.model));
            // The device has to know its model before the editor is made, because the constructor
            // takes the third knob's caption from it.
            bed->device().queryDeviceInfo();
        }
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Skarvo");
        const orvel::EditorRow* row = orvel::editorRowFor(c.model, false);
        ASSERT_NE(row, nullptr);
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = row->windowId;
        creation.device = bed ? &bed->device() : nullptr;
        creation.model = c.model;
        // The factory returns a general type, so the cast also proves that the right class was
        // made. The frame, passed as parent, owns the result.
        auto* editor = dynamic_cast<TY250_Skarvo_Editor*>(orvel::createEditor(*row, creation));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->m_editorClass, "TY250_Skarvo_Editor");
        EXPECT_EQ(editor->m_device, creation.device);
        EXPECT_EQ(editor->m_knob3_label->GetLabel(), c.knob3);
        EXPECT_EQ(editor->GetPollTickMs(), 25) << "made by its constructor, not by Create alone";
        // An editor has a link exactly when it was given a device; offline it must be null.
        EXPECT_EQ(editor->GetLink() != nullptr, c.connected);
        // The idle pass deletes the frame and editor now, before the bed leaves scope at the end
        // of the round.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}

}  // namespace
