// The synth editor's controls from its record, nothing sent: the value ->
// item rules (octave, semitone, envelope types, knob targets, steps,
// percentages, tuning), a choice left as it was for an item it does not have
// and cleared for a value no item shows, the voice's FM or filtering control
// by the source the record holds, the sequencer bars, the Inputs monitors
// from the pans, the tempo in the unit its toggles choose, and the fields
// the user is typing into left alone.
//
// The records come from a pedal at firmware 1.19 (every poll reads, the
// target lists have their 54 items), or, where the 48-item lists matter,
// into an offline editor.

#include "QY9TestRig.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/qy9/QY9Layout.h"
#include "formats/FixedPoint.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::test::Emulated249;
using orvel::test::putMasked;
using Bytes = std::vector<std::uint8_t>;
namespace qy9 = orvel::qy9;

class QY9Refresh : public orvel::test::QY9Rig {
protected:
    // As the frame makes it: the lists are those of the pedal's firmware.
    void openOnPedal() {
        construct(&pedal.device());
        orvel::test::flushToolkitEvents();
    }
    // The pedal holds `r`; one poll brings it to the controls.
    void show(const Bytes& r) {
        pedal.emulator().setEditBuffer(r);
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(record(), r);
    }
    void showWith(const std::function<void(Bytes&)>& change) {
        Bytes r = record();
        change(r);
        show(r);
    }

    Emulated249 pedal{1, 19};
};

// Each step changes a field and shows what its choice then selects; the
// steps of one field run in order, so a value without an item shows what
// the choice kept.
TEST_F(QY9Refresh, ChoicesSelectTheItemOfTheValueKeepTheirRowPastTheirItemsAndClearForNone) {
    struct Step {
        const char* what;
        std::size_t byte;
        std::uint8_t mask;
        int value;
        std::function<wxtyCustomChoice*(TY249_QY9_Editor&)> choice;
        int selection;
    };
    const auto octave1 = [](TY249_QY9_Editor& e) { return e.voices[0].octave; };
    const auto semitone1 = [](TY249_QY9_Editor& e) { return e.voices[0].semitone; };
    const auto envelope1 = [](TY249_QY9_Editor& e) { return e.envelopes[0].type; };
    const auto knob1 = [](TY249_QY9_Editor& e) { return e.knob1Assign; };
    const auto knob2 = [](TY249_QY9_Editor& e) { return e.knob2Assign; };
    const auto source3 = [](TY249_QY9_Editor& e) { return e.voices[2].source; };
    const Step steps[] = {
        {"octave field 5 is Oct +1", 14, 0x07, 5, octave1, 2},
        {"octave field 0 has no item: Oct +1 stays", 14, 0x07, 0, octave1, 2},
        {"octave field 7 is Oct +3", 14, 0x07, 7, octave1, 0},
        {"semitone field 11 is Semi --", 14, 0xF8, 11, semitone1, 11},
        {"semitone field 25 is no item: cleared", 14, 0xF8, 25, semitone1, -1},
        {"semitone field 22 is Semi +11", 14, 0xF8, 22, semitone1, 0},
        {"envelope type 1 is the first item", 51, 0x1F, 1, envelope1, 0},
        {"envelope type 11: none", 51, 0x1F, 11, envelope1, -1},
        {"envelope type 13 is the second item", 51, 0x1F, 13, envelope1, 1},
        {"envelope type 0 is the seventh item", 51, 0x1F, 0, envelope1, 6},
        {"envelope type 12: none", 51, 0x1F, 12, envelope1, -1},
        {"envelope type 10 is the last item", 51, 0x1F, 10, envelope1, 11},
        {"envelope type 20: none", 51, 0x1F, 20, envelope1, -1},
        {"knob target 47", 114, 0xFF, 47, knob1, 47},
        {"knob target 48, which no item sends, selects item 48", 114, 0xFF, 48, knob1, 48},
        {"knob target 49 is item 48", 114, 0xFF, 49, knob1, 48},
        {"knob target 50 is item 49", 114, 0xFF, 50, knob1, 49},
        {"knob 2 target 54 is its last item", 115, 0xFF, 54, knob2, 53},
        {"knob 2 target 200 is past its items: kept", 115, 0xFF, 200, knob2, 53},
        {"voice 3 source 12 is Mono Input 2", 29, 0x3C, 12, source3, 12},
        {"voice 3 source 14 is past the list: kept", 29, 0x3C, 14, source3, 12},
    };
    openOnPedal();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        showWith([&](Bytes& r) { putMasked(r, step.byte, step.mask, step.value); });
        wxtyCustomChoice* choice = step.choice(*editor);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->GetSelection(), step.selection);
    }
    EXPECT_TRUE(orvel::test::requestsOf(pedal.sent(), 0x70).empty()) << "a refresh sent a parameter";
}

// Without a device the knob lists end at target 47: 48 and above leave them.
TEST_F(QY9Refresh, OnA48ItemTargetListTarget48AndAboveLeaveTheChoiceAsItWas) {
    construct(nullptr);
    ASSERT_EQ(editor->knob1Assign->GetStrings().size(), 48u);
    for (const auto& [value, selection] : {std::pair{47, 47}, std::pair{48, 47}, std::pair{49, 47}, std::pair{3, 3}}) {
        SCOPED_TRACE(value);
        Bytes r = record();
        r[114] = static_cast<std::uint8_t>(value);
        editor->WriteBlock(r);
        EXPECT_EQ(editor->knob1Assign->GetSelection(), selection);
    }
}

// The voice's FM or filtering control shows the field of the source the
// record holds; the other voice controls do not move.
TEST_F(QY9Refresh, TheSourceInTheRecordChoosesWhatTheFmAndFilteringControlsShow) {
    struct Case {
        const char* what;
        int source;
        std::uint8_t fmInputs;  // byte 62
        int fm;                 // -1: not set by this source
        int fmInput;
        int filtering;
    };
    const Case cases[] = {
        {"Sine 1: fm_sine1 and bit 0", 7, 0x02, 150, 0, -1},
        {"Sine 1 with its input bit set", 7, 0x01, 150, 1, -1},
        {"Sine 2: fm_sine2 and bit 1", 8, 0x02, 60, 1, -1},
        {"Monophonic Pitch 1: mono_pitch_filter1", 3, 0x00, -1, -1, 90},
        {"Monophonic Pitch 2: mono_pitch_filter2", 4, 0x00, -1, -1, 210},
        {"Saw 1: neither", 5, 0x03, -1, -1, -1},
    };
    openOnPedal();
    qy9::VoiceStripControls& voice2 = editor->voices[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the two knobs so a value they were not given shows.
        voice2.fm->SetValue(1);
        voice2.filtering->SetValue(1);
        voice2.fmInput->SetSelection(-1);
        showWith([&](Bytes& r) {
            putMasked(r, 22, 0x3C, c.source);
            r[60] = 150;
            r[61] = 60;
            r[62] = c.fmInputs;
            r[63] = 90;
            r[64] = 210;
        });
        EXPECT_EQ(voice2.fm->GetValue(), c.fm < 0 ? 1 : c.fm);
        EXPECT_EQ(voice2.fmInput->GetSelection(), c.fmInput);
        EXPECT_EQ(voice2.filtering->GetValue(), c.filtering < 0 ? 1 : c.filtering);
    }
}

// The states that follow a voice's source are worked out again only when a
// refresh changes its source selection.
TEST_F(QY9Refresh, TheVoiceStatesFollowOnlyASourceSelectionThatChanged) {
    openOnPedal();
    qy9::VoiceStripControls& voice2 = editor->voices[1];
    showWith([](Bytes& r) {
        putMasked(r, 22, 0x3C, 7);  // Sine 1
        putMasked(r, 23, 0x10, 1);  // voice 2 on
    });
    ASSERT_TRUE(voice2.fm->IsEnabled()) << "the FM knob of a sine voice";
    voice2.fm->Enable(false);  // a state the updater would put back
    showWith([](Bytes& r) { r[60] = 99; });
    EXPECT_FALSE(voice2.fm->IsEnabled()) << "the source did not change: its states were left";
    showWith([](Bytes& r) { putMasked(r, 22, 0x3C, 8); });
    EXPECT_TRUE(voice2.fm->IsEnabled());
}

TEST_F(QY9Refresh, BarsStepsPercentagesTuningSwitchesAndMonitors) {
    openOnPedal();
    struct StepsCase {
        int steps;
        int active;
    };
    for (const StepsCase c : {StepsCase{0, 2}, StepsCase{6, 8}, StepsCase{14, 16}}) {
        SCOPED_TRACE("steps " + std::to_string(c.steps));
        showWith([&](Bytes& r) {
            r[75] = static_cast<std::uint8_t>(c.steps);
            r[92] = static_cast<std::uint8_t>(14 - c.steps);
        });
        for (int step = 0; step < 16; ++step) {
            EXPECT_EQ(editor->sequencers[0].display->IsStepActive(step), step < c.active) << step;
            EXPECT_EQ(editor->sequencers[1].display->IsStepActive(step), step < 16 - c.active + 2) << step;
        }
    }
    showWith([](Bytes& r) {
        for (std::size_t s = 0; s < 16; ++s) {
            r[76 + s] = static_cast<std::uint8_t>(s * 3);
            r[93 + s] = static_cast<std::uint8_t>(48 - s);
        }
        r[93] = 60;  // past the bars' top
    });
    for (int s = 1; s < 16; ++s) {
        EXPECT_EQ(editor->sequencers[0].display->GetStepValue(s), s * 3) << s;
        EXPECT_EQ(editor->sequencers[1].display->GetStepValue(s), 48 - s) << s;
    }
    EXPECT_EQ(editor->sequencers[1].display->GetStepValue(0), 48);

    struct PercentCase {
        int stored;
        double shown;
    };
    for (const PercentCase c : {PercentCase{1, 1}, PercentCase{127, 50}, PercentCase{254, 100}, PercentCase{0, 0}}) {
        SCOPED_TRACE("external byte " + std::to_string(c.stored));
        showWith([&](Bytes& r) {
            r[118] = static_cast<std::uint8_t>(c.stored);
            r[125] = static_cast<std::uint8_t>(c.stored);
        });
        EXPECT_EQ(editor->external[0].min->GetValue(), c.shown);
        EXPECT_EQ(editor->external[2].max->GetValue(), c.shown);
    }
    for (const auto& [stored, cents] : {std::pair{100, 0}, std::pair{0, -100}, std::pair{200, 100}}) {
        showWith([&](Bytes& r) { r[109] = static_cast<std::uint8_t>(stored); });
        EXPECT_EQ(editor->harmony.tuning->GetValue(), cents) << stored;
    }

    // Both distortion sections show the one distortion; voice 1's pan
    // splits its Inputs level between the processors.
    showWith([](Bytes& r) {
        r[56] = 170;
        putMasked(r, 59, 0x0F, 2);
        putMasked(r, 59, 0x10, 0);
        r[11] = 0;    // voice 1 pan
        r[18] = 200;  // voice 2 pan
    });
    for (std::size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE("processor " + std::to_string(p + 1));
        EXPECT_EQ(editor->processors[p].drive->GetValue(), 170);
        EXPECT_EQ(editor->processors[p].distortionType->GetSelection(), 2);
        const int voice1 = p == 0 ? 254 : 0;
        const int voice2 = p == 0 ? 54 : 200;
        for (wxtyCustomMonitor* monitor : {editor->processors[p].distortionMonitor, editor->processors[p].filterMonitor,
                                           editor->processors[p].mixMonitor}) {
            EXPECT_EQ(monitor->GetVoiceLevel(0), voice1);
            EXPECT_EQ(monitor->GetVoiceLevel(1), voice2);
        }
    }
    EXPECT_FALSE(editor->sections[qy9::kDistortion1Section]->IsOn());
    EXPECT_FALSE(editor->sections[qy9::kDistortion2Section]->IsOn());
}

// The tempo spin shows the phase step as a rate, in Hz or BPM by the
// toggles, and is left alone while the user types into it.
TEST_F(QY9Refresh, TheTempoFollowsTheToggleUnitAndIsLeftWhileBeingTyped) {
    openOnPedal();
    const auto tempoWord = [](double hz) { return static_cast<std::uint32_t>(encodeFixed28(hz * 1024.0 / 48000.0)); };
    const auto withTempo = [&](double hz) {
        return [&, hz](Bytes& r) {
            const std::uint32_t word = tempoWord(hz);
            for (std::size_t i = 0; i < 4; ++i) {
                r[71 + i] = static_cast<std::uint8_t>(word >> (8 * i));
            }
        };
    };
    editor->lfo.hz->SetValue(true);
    editor->lfo.bpm->SetValue(false);
    showWith(withTempo(2.0));
    EXPECT_NEAR(editor->lfo.tempo->GetValue(), 2.0, 0.01);

    editor->lfo.hz->SetValue(false);
    editor->lfo.bpm->SetValue(true);
    showWith(withTempo(1.5));
    EXPECT_NEAR(editor->lfo.tempo->GetValue(), 90.0, 0.1);
    EXPECT_TRUE(editor->lfo.bpm->GetValue()) << "the toggles stay";
    EXPECT_FALSE(editor->lfo.hz->GetValue());

    if (!orvel::test::focusOn(*frame, *editor->lfo.tempo)) {
        GTEST_SKIP() << "the display gives no focus";
    }
    const double typed = editor->lfo.tempo->GetValue();
    showWith(withTempo(3.0));
    EXPECT_EQ(editor->lfo.tempo->GetValue(), typed);
}

}  // namespace
