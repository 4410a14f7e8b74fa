// The filter editor's controls from its record, nothing sent back: device
// codes through their tables (a code no item stands for clears the choice, a
// position past the items keeps it), the octave voices' interval from source
// and octave, their filtering knobs only for the octaves-down source, the one
// distortion in both chains, the tempo in the unit its toggles show, the
// external ranges in percent, the fields the user is typing into left alone,
// and the Inputs monitors: levels from the pans, activity from each voice's
// switch and destination.
//
// The records come from an emulated 248 through one poll each.

#include "LorivanTestRig.h"
#include "editors/kit/ReadBackSupport.h"
#include "editors/lorivan/LorivanBindings.h"
#include "editors/lorivan/LorivanRecord.h"
#include "formats/FixedPoint.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using orvel::test::Emulated248;
using orvel::test::putMasked;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY248_Lorivan_Editor;

void putTempo(Bytes& record, double hertz) {
    const auto word = static_cast<std::uint32_t>(encodeFixed28(hertz * 1024.0 / 48000.0));
    for (std::size_t i = 0; i < 4; ++i) {
        record[71 + i] = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

class LorivanRefresh : public orvel::test::LorivanRig {
protected:
    void SetUp() override {
        construct(&pedal.device());
        orvel::test::flushToolkitEvents();
        pedal.transport().clearRecord();
    }
    void TearDown() override {
        // Whatever the records held, the refreshes sent nothing but reads.
        editor->WaitForSends();
        for (const auto& report : pedal.sent()) {
            EXPECT_EQ(report[0], 0x75) << "a refresh sent something to the pedal";
        }
        LorivanRig::TearDown();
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

    Emulated248 pedal;
};

// Each step puts a value into a field and shows what its choice then
// selects; the steps of one field run in order, so a value past the items
// shows what the choice kept.
TEST_F(LorivanRefresh, ChoicesTakeTheItemOfTheCodeClearForACodeWithoutAnItemAndKeepTheirRowPastTheirItems) {
    struct Step {
        const char* what;
        wxtyCustomChoice* Editor::*choice;
        std::size_t byte;
        std::uint8_t mask;
        int value;
        int selected;
    };
    const Step steps[] = {
        {"voice 1 source 11", &Editor::m_voice1_source, 15, 0x3C, 11, 0},
        {"voice 1 source 0: Stereo Input Mix", &Editor::m_voice1_source, 15, 0x3C, 0, 2},
        {"voice 1 source 5: no item", &Editor::m_voice1_source, 15, 0x3C, 5, -1},
        {"voice 1 source 12", &Editor::m_voice1_source, 15, 0x3C, 12, 1},
        {"voice 1 source 13: no item", &Editor::m_voice1_source, 15, 0x3C, 13, -1},
        {"voice 2 source 0", &Editor::m_voice2_source, 22, 0x3C, 0, 2},
        {"voice 2 source 1: no item", &Editor::m_voice2_source, 22, 0x3C, 1, -1},
        {"envelope 1 type 13", &Editor::m_env1_type, 51, 0x1F, 13, 1},
        {"envelope 1 type 0", &Editor::m_env1_type, 51, 0x1F, 0, 6},
        {"envelope 1 type 11: no item", &Editor::m_env1_type, 51, 0x1F, 11, -1},
        {"envelope 2 type 10", &Editor::m_env2_type, 55, 0x1F, 10, 11},
        {"envelope 2 type 20: no item", &Editor::m_env2_type, 55, 0x1F, 20, -1},
        {"knob 1 code 52", &Editor::m_knob1_assign, 114, 0xFF, 52, 41},
        {"knob 1 code 11: no item", &Editor::m_knob1_assign, 114, 0xFF, 11, -1},
        {"knob 2 code 49: Lo-Retain", &Editor::m_knob2_assign, 115, 0xFF, 49, 38},
        {"knob 2 code 48: no item", &Editor::m_knob2_assign, 115, 0xFF, 48, -1},
        {"knob 2 code 255: no item", &Editor::m_knob2_assign, 115, 0xFF, 255, -1},
        {"external 1 code 48: External Modulation", &Editor::m_ext_option_1, 117, 0x3F, 48, 38},
        {"external 1 code 49: Lo-Retain", &Editor::m_ext_option_1, 117, 0x3F, 49, 39},
        {"external 1 code 50: no item", &Editor::m_ext_option_1, 117, 0x3F, 50, -1},
        {"external 3 code 29", &Editor::m_ext_option_3, 123, 0x3F, 29, 21},
        {"LFO 2 rate 3", &Editor::m_lfo2_rate, 69, 0xFF, 3, 3},
        {"LFO 2 rate 11, past the items: kept", &Editor::m_lfo2_rate, 69, 0xFF, 11, 3},
        {"LFO 2 rate 200: kept", &Editor::m_lfo2_rate, 69, 0xFF, 200, 3},
        {"filter 2 type 28", &Editor::m_filter2_type, 46, 0x1F, 28, 28},
        {"filter 2 type 31: kept", &Editor::m_filter2_type, 46, 0x1F, 31, 28},
        {"high note 31", &Editor::m_pitch_high_note, 113, 0x3F, 31, 31},
        {"high note 40: kept", &Editor::m_pitch_high_note, 113, 0x3F, 40, 31},
        {"tap division 5", &Editor::m_tap_division, 70, 0xE0, 5, 5},
        {"tap division 7: kept", &Editor::m_tap_division, 70, 0xE0, 7, 5},
        {"voice 1 destination 2", &Editor::m_voice1_destination, 16, 0x03, 2, 2},
        {"voice 1 destination 3: kept", &Editor::m_voice1_destination, 16, 0x03, 3, 2},
        {"mix 2 destination 1", &Editor::m_mix2_destination, 47, 0x0C, 1, 1},
        {"external 2 source 3", &Editor::m_ext_source_2, 120, 0xC0, 3, 3},
        {"low note 20", &Editor::m_pitch_low_note, 112, 0x7C, 20, 20},
        {"input routing 3", &Editor::m_input_routing, 116, 0x07, 3, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        showWith([&](Bytes& r) { putMasked(r, step.byte, step.mask, step.value); });
        EXPECT_EQ((editor->*step.choice)->GetSelection(), step.selected);
    }
}

// The octave voices' interval: the octave-up source whatever the octave
// field holds; the octaves-down source with octave 3 or 2; nothing else.
TEST_F(LorivanRefresh, OctaveVoicesShowTheirIntervalFromSourceAndOctave) {
    struct Case {
        const char* what;
        int source;
        int octave;
        int selected;
    };
    struct Voice {
        wxtyCustomChoice* Editor::*choice;
        std::size_t sourceByte;
        std::size_t octaveByte;
        int up;
        int down;
    };
    const Voice voices[] = {{&Editor::m_octave1_source, 29, 28, 5, 3}, {&Editor::m_octave2_source, 36, 35, 6, 4}};
    for (const Voice& voice : voices) {
        const Case cases[] = {
            {"down, octave 3", voice.down, 3, 0},
            {"down, octave 2", voice.down, 2, 1},
            {"down, octave 4", voice.down, 4, -1},
            {"up, octave 4", voice.up, 4, 2},
            {"up, octave 0", voice.up, 0, 2},
            {"the other voice's down code", voice.up == 5 ? 4 : 3, 3, -1},
            {"the other voice's up code", voice.up == 5 ? 6 : 5, 3, -1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(voice.up == 5 ? "octave 1, " : "octave 2, ") + c.what);
            // From a shown item, so a case that clears is seen to clear.
            showWith([&](Bytes& r) { putMasked(r, voice.sourceByte, 0x3C, voice.up); });
            showWith([&](Bytes& r) {
                putMasked(r, voice.sourceByte, 0x3C, c.source);
                putMasked(r, voice.octaveByte, 0x07, c.octave);
            });
            EXPECT_EQ((editor->*voice.choice)->GetSelection(), c.selected);
        }
    }
}

// The filtering knob shows its byte only while its voice is on the
// octaves-down source; otherwise it keeps its value; its enabled state is
// the handlers' business.
TEST_F(LorivanRefresh, TheFilteringKnobFollowsItsByteOnlyForTheOctavesDownSource) {
    struct Voice {
        wxtyColorKnob* Editor::*knob;
        std::size_t sourceByte;
        std::size_t filteringByte;
        int down;
    };
    const Voice voices[] = {{&Editor::m_octave1_filtering, 29, 63, 3}, {&Editor::m_octave2_filtering, 36, 64, 4}};
    for (const Voice& voice : voices) {
        SCOPED_TRACE(voice.filteringByte);
        wxtyColorKnob* knob = editor->*voice.knob;
        showWith([&](Bytes& r) {
            putMasked(r, voice.sourceByte, 0x3C, voice.down);
            r[voice.filteringByte] = 90;
        });
        EXPECT_EQ(knob->GetValue(), 90);
        knob->Enable(false);
        for (int other : {0, 5, 6, 11, voice.down == 3 ? 4 : 3}) {
            showWith([&](Bytes& r) {
                putMasked(r, voice.sourceByte, 0x3C, other);
                r[voice.filteringByte] = static_cast<std::uint8_t>(30 + other);
            });
            EXPECT_EQ(knob->GetValue(), 90) << "source " << other;
        }
        showWith([&](Bytes& r) { putMasked(r, voice.sourceByte, 0x3C, voice.down); });
        EXPECT_EQ(knob->GetValue(), record()[voice.filteringByte]);
        EXPECT_FALSE(knob->IsEnabled()) << "the refresh leaves its state alone";
        knob->Enable(true);
    }
}

// Chain 2's distortion group always shows chain 1's.
TEST_F(LorivanRefresh, BothDistortionGroupsShowTheOneDistortion) {
    for (const std::array<std::uint8_t, 4>& bytes :
         {std::array<std::uint8_t, 4>{170, 200, 90, 4 | 1 << 4}, std::array<std::uint8_t, 4>{10, 0, 254, 12}}) {
        showWith([&](Bytes& r) { std::copy(bytes.begin(), bytes.end(), r.begin() + 56); });
        for (auto [drive, mix, output, type, panel] :
             {std::tuple{editor->m_dist1_drive, editor->m_dist1_clean_mix, editor->m_dist1_output, editor->m_dist1_type,
                         editor->m_dist1_panel},
              std::tuple{editor->m_dist2_drive, editor->m_dist2_clean_mix, editor->m_dist2_output, editor->m_dist2_type,
                         editor->m_dist2_panel}}) {
            EXPECT_EQ(drive->GetValue(), bytes[0]);
            EXPECT_EQ(mix->GetValue(), bytes[1]);
            EXPECT_EQ(output->GetValue(), bytes[2]);
            EXPECT_EQ(type->GetSelection(), bytes[3] & 0x0F);
            EXPECT_EQ(panel->IsOn(), (bytes[3] & 0x10) != 0);
        }
    }
}

// The tempo word in the unit its toggles show: Hz, or 60 times that in BPM;
// a word of 0 shows 0 either way; with neither toggle on, or while the user
// types into the spin, the spin keeps what it shows.
TEST_F(LorivanRefresh, TheTempoShowsInTheToggledUnitAndIsLeftAloneWithoutOneOrWhileTyping) {
    ASSERT_TRUE(editor->m_tempo_bpm->GetValue()) << "BPM first";
    struct Step {
        const char* what;
        bool hz;
        bool bpm;
        double hertz;
        double shown;
    };
    const Step steps[] = {
        {"2 Hz in BPM", false, true, 2.0, 120.0}, {"0 in BPM", false, true, 0.0, 0.0},
        {"1.5 Hz in Hz", true, false, 1.5, 1.5},  {"0 in Hz", true, false, 0.0, 0.0},
        {"2 Hz in Hz", true, false, 2.0, 2.0},    {"neither: the spin keeps 2", false, false, 3.0, 2.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        editor->m_tempo_hz->SetValue(step.hz);
        editor->m_tempo_bpm->SetValue(step.bpm);
        showWith([&](Bytes& r) { putTempo(r, step.hertz); });
        EXPECT_NEAR(editor->m_tempo->GetValue(), step.shown, 0.01);
    }

    editor->m_tempo_bpm->SetValue(true);
    editor->m_tempo->SetValue(99.5);
    if (!orvel::test::focusOn(*frame, *editor->m_tempo)) {
        GTEST_SKIP() << "the display gives no window the focus";
    }
    showWith([&](Bytes& r) { putTempo(r, 2.0); });
    EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), 99.5) << "typing is left alone";
}

// The external ranges in whole percent, rounded up; a spin being typed into
// keeps what it shows.
TEST_F(LorivanRefresh, ExternalRangesShowInPercentRoundedUpAndAreLeftAloneWhileTyping) {
    struct Case {
        int byte;
        int percent;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {127, 50}, {128, 51}, {253, 100}, {254, 100}};
    wxtySpinCtrlDouble* const spins[] = {editor->m_ext_min_1, editor->m_ext_max_1, editor->m_ext_min_2,
                                         editor->m_ext_max_2, editor->m_ext_min_3, editor->m_ext_max_3};
    const std::size_t bytes[] = {118, 119, 121, 122, 124, 125};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        showWith([&](Bytes& r) {
            for (std::size_t at : bytes) {
                r[at] = static_cast<std::uint8_t>(c.byte);
            }
        });
        for (wxtySpinCtrlDouble* spin : spins) {
            EXPECT_EQ(spin->GetValue(), c.percent) << spin->GetId();
        }
    }

    if (!orvel::test::focusOn(*frame, *editor->m_ext_min_2)) {
        GTEST_SKIP() << "the display gives no window the focus";
    }
    showWith([&](Bytes& r) {
        for (std::size_t at : bytes) {
            r[at] = 127;
        }
    });
    EXPECT_EQ(editor->m_ext_min_2->GetValue(), 100) << "typing is left alone";
    EXPECT_EQ(editor->m_ext_max_2->GetValue(), 50);
}

// Chain 1's three monitors take what a voice's pan leaves, chain 2's what it
// sends.
TEST_F(LorivanRefresh, MonitorLevelsFollowEachVoicesPan) {
    const std::size_t panBytes[] = {11, 18, 25, 32};
    const int pans[] = {0, 254, 100, 127};
    showWith([&](Bytes& r) {
        for (std::size_t v = 0; v < 4; ++v) {
            r[panBytes[v]] = static_cast<std::uint8_t>(pans[v]);
        }
    });
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        for (wxtyCustomMonitor* m : {editor->m_dist1_inputs, editor->m_filter1_inputs, editor->m_mix1_inputs}) {
            EXPECT_EQ(m->GetVoiceLevel(bar), 254 - pans[bar]);
        }
        for (wxtyCustomMonitor* m : {editor->m_dist2_inputs, editor->m_filter2_inputs, editor->m_mix2_inputs}) {
            EXPECT_EQ(m->GetVoiceLevel(bar), pans[bar]);
        }
    }
}

// Each voice's bar on the six monitors, from its switch and destination:
// off feeds nothing; "Filter Only" passes the distortions by; "Direct
// Output" reaches only the mixes; no destination shown leaves the bar.
TEST_F(LorivanRefresh, EachVoicesBarIsActiveWhereItsSwitchAndDestinationSendIt) {
    struct Row {
        const char* what;
        bool on;
        int destination;             // -1: no selection
        std::array<bool, 3> active;  // distortions, filters, mixes; only where `changes`
        bool changes;
    };
    const Row rows[] = {
        {"on, Distortion + Filter", true, 0, {true, true, true}, true},
        {"on, Filter Only", true, 1, {false, true, true}, true},
        {"on, Direct Output", true, 2, {false, false, true}, true},
        {"off, Distortion + Filter", false, 0, {false, false, false}, true},
        {"off, no selection", false, -1, {false, false, false}, true},
        {"on, no selection: unchanged", true, -1, {}, false},
    };
    struct Voice {
        wxtyCustomPanel* Editor::*panel;
        wxtyCustomChoice* Editor::*destination;
        void (Editor::*update)();
    };
    const Voice voices[] = {
        {&Editor::m_voice1_panel, &Editor::m_voice1_destination, &Editor::UpdateVoice1Monitors},
        {&Editor::m_voice2_panel, &Editor::m_voice2_destination, &Editor::UpdateVoice2Monitors},
        {&Editor::m_octave1_panel, &Editor::m_octave1_destination, &Editor::UpdateOctave1Monitors},
        {&Editor::m_octave2_panel, &Editor::m_octave2_destination, &Editor::UpdateOctave2Monitors},
    };
    const auto bars = [&](int bar) {
        std::array<bool, 6> states{};
        std::size_t i = 0;
        for (wxtyCustomMonitor* m : {editor->m_dist1_inputs, editor->m_dist2_inputs, editor->m_filter1_inputs,
                                     editor->m_filter2_inputs, editor->m_mix1_inputs, editor->m_mix2_inputs}) {
            states[i++] = m->IsVoiceActive(bar);
        }
        return states;
    };
    constexpr std::array<bool, 6> kNoneActive{};
    // Every voice off: no bar active.
    for (const Voice& voice : voices) {
        (editor->*voice.panel)->SetOn(false);
        (editor->*voice.update)();
    }
    for (int bar = 0; bar < 4; ++bar) {
        const Voice& voice = voices[bar];
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(bar) + ", " + row.what);
            // Start from the opposite of what a changing row sets (off sets
            // every bar inactive, so the row sees the bars go active or stay).
            (editor->*voice.panel)->SetOn(row.changes ? false : true);
            (editor->*voice.destination)->SetSelection(row.changes ? 0 : 1);
            (editor->*voice.update)();
            const std::array<bool, 6> before = bars(bar);
            (editor->*voice.panel)->SetOn(row.on);
            (editor->*voice.destination)->SetSelection(row.destination);
            (editor->*voice.update)();
            const std::array<bool, 6> expected = row.changes
                                                     ? std::array<bool, 6>{row.active[0], row.active[0], row.active[1],
                                                                           row.active[1], row.active[2], row.active[2]}
                                                     : before;
            EXPECT_EQ(bars(bar), expected);
            for (int other = 0; other < 4; ++other) {
                if (other != bar) {
                    EXPECT_EQ(bars(other), kNoneActive) << "bar " << other << " stays";
                }
            }
        }
        // Leave the bar inactive, as the other voices' checks expect.
        (editor->*voice.panel)->SetOn(false);
        (editor->*voice.update)();
    }
}

// A poll runs the updaters with the switches and destinations just set.
TEST_F(LorivanRefresh, APollSetsEveryVoicesBarFromTheRecord) {
    showWith([](Bytes& r) {
        r[16] = 1 | 1 << 4;  // voice 1: on, Filter Only
        r[23] = 2 | 1 << 4;  // voice 2: on, Direct Output
        r[30] = 0 | 1 << 4;  // octave 1: on, Distortion + Filter
        r[37] = 0;           // octave 2: off
    });
    const bool expected[4][3] = {{false, true, true}, {false, false, true}, {true, true, true}, {false, false, false}};
    for (int bar = 0; bar < 4; ++bar) {
        SCOPED_TRACE(bar);
        EXPECT_EQ(editor->m_dist1_inputs->IsVoiceActive(bar), expected[bar][0]);
        EXPECT_EQ(editor->m_dist2_inputs->IsVoiceActive(bar), expected[bar][0]);
        EXPECT_EQ(editor->m_filter1_inputs->IsVoiceActive(bar), expected[bar][1]);
        EXPECT_EQ(editor->m_filter2_inputs->IsVoiceActive(bar), expected[bar][1]);
        EXPECT_EQ(editor->m_mix1_inputs->IsVoiceActive(bar), expected[bar][2]);
        EXPECT_EQ(editor->m_mix2_inputs->IsVoiceActive(bar), expected[bar][2]);
    }
}

// The rest of the page: knobs, switches and toggles from their bytes and
// bits, as the scripted pedal's record sets them.
TEST_F(LorivanRefresh, KnobsSwitchesAndTogglesShowTheirFields) {
    Bytes r(128, 0);
    for (std::size_t i = 0; i < 10; ++i) {
        r[i] = static_cast<std::uint8_t>(20 + 23 * i);
    }
    r[10] = 200;
    r[17] = 170;
    r[24] = 150;
    r[31] = 120;
    r[38] = 180;
    r[39] = 90;
    r[40] = 140;
    r[41] = 25 | 1 << 5 | 1 << 6 | 1 << 7;
    r[42] = 2 | 1 << 4;
    r[46] = 0;
    r[47] = 0;
    r[48] = 11;
    r[49] = 12;
    r[50] = 13;
    r[51] = 1 << 5;
    r[65] = 140;
    r[66] = 60;
    r[67] = 30;
    r[68] = 200;
    r[70] = 5 | 1 << 4;
    r[112] = 1 | 1 << 1;
    r[116] = 1 << 4 | 1 << 5 | 1 << 6;
    show(r);

    wxtyColorKnob* const knobs[] = {editor->m_input1_gain,   editor->m_input2_gain, editor->m_master_depth,
                                    editor->m_mod_source,    editor->m_bass,        editor->m_treble,
                                    editor->m_mix,           editor->m_lo_retain,   editor->m_output_volume,
                                    editor->m_output_balance};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(knobs[i]->GetValue(), r[i]) << i;
    }
    EXPECT_EQ(editor->m_voice1_level->GetValue(), 200);
    EXPECT_EQ(editor->m_voice2_level->GetValue(), 170);
    EXPECT_EQ(editor->m_octave1_level->GetValue(), 150);
    EXPECT_EQ(editor->m_octave2_level->GetValue(), 120);
    EXPECT_EQ(editor->m_filter1_depth->GetValue(), 180);
    EXPECT_EQ(editor->m_filter1_frequency->GetValue(), 90);
    EXPECT_EQ(editor->m_filter1_q->GetValue(), 140);
    EXPECT_EQ(editor->m_filter1_type->GetSelection(), 25);
    EXPECT_EQ(editor->m_filter1_mod_source->GetSelection(), 1);
    EXPECT_TRUE(editor->m_filter1_invert->GetValue());
    EXPECT_TRUE(editor->m_filter1_panel->IsOn());
    EXPECT_EQ(editor->m_filter1_pitch_track->GetSelection(), 2);
    EXPECT_TRUE(editor->m_mix1_panel->IsOn());
    EXPECT_FALSE(editor->m_filter2_panel->IsOn());
    EXPECT_FALSE(editor->m_filter2_invert->GetValue());
    EXPECT_FALSE(editor->m_mix2_panel->IsOn());
    EXPECT_EQ(editor->m_env1_sensitivity->GetValue(), 11);
    EXPECT_EQ(editor->m_env1_speed->GetValue(), 12);
    EXPECT_EQ(editor->m_env1_gate->GetValue(), 13);
    EXPECT_EQ(editor->m_env1_source->GetSelection(), 1);
    EXPECT_EQ(editor->m_lfo_speed->GetValue(), 140);
    EXPECT_EQ(editor->m_lfo_env_to_speed->GetValue(), 60);
    EXPECT_EQ(editor->m_lfo_env_to_depth->GetValue(), 30);
    EXPECT_EQ(editor->m_lfo2_phase->GetValue(), 200);
    EXPECT_EQ(editor->m_lfo_shape->GetSelection(), 5);
    EXPECT_TRUE(editor->m_lfo_restart->GetValue());
    EXPECT_EQ(editor->m_pitch_source->GetSelection(), 1);
    EXPECT_EQ(editor->m_pitch_mode->GetSelection(), 1);
    EXPECT_TRUE(editor->m_preset_recall->GetSelection() == 1);
    EXPECT_TRUE(editor->m_ext_panel->IsOn());
    EXPECT_TRUE(editor->m_midi_clock->GetValue());
}

// The refresh's fields and the bindings' are written apart: every control a
// row stores and sends shows, after a refresh, the value its row stored.
// Rule rows are the editor's own (the octave voices, above).
TEST_F(LorivanRefresh, EveryBoundControlShowsWhatItsRowStores) {
    // From the reset record, whose octave voices are on the octaves-down
    // sources that show their filtering.
    Bytes base = record();
    orvel::lorivan::applyResetDefaults(base);
    std::size_t checked = 0;
    for (const orvel::ControlBinding& row : orvel::lorivan::lorivanBindings()) {
        if (row.rule != 0 || row.pending || row.control == orvel::BoundControl::panelReset || row.paramId < 0) {
            continue;
        }
        wxWindow* window = editor->FindWindow(row.controlId);
        ASSERT_NE(window, nullptr) << row.controlId;
        SCOPED_TRACE(window->GetName() + wxString::Format(" %d, parameter %d", row.controlId, row.paramId));
        show(base);
        int stored = 0;
        std::function<bool()> shows;
        switch (row.control) {
            case orvel::BoundControl::knob: {
                auto* knob = dynamic_cast<wxtyColorKnob*>(window);
                ASSERT_NE(knob, nullptr);
                stored = knob->GetValue() == 201 ? 202 : 201;
                shows = [knob, stored] { return knob->GetValue() == stored; };
                break;
            }
            case orvel::BoundControl::choice: {
                auto* choice = dynamic_cast<wxtyCustomChoice*>(window);
                ASSERT_NE(choice, nullptr);
                const int item = choice->GetSelection() == 1 ? 0 : 1;
                stored = row.transform == orvel::ValueTransform::codeTable ? row.codes[item] : item;
                shows = [choice, item] { return choice->GetSelection() == item; };
                break;
            }
            case orvel::BoundControl::toggle: {
                auto* toggle = dynamic_cast<wxtyCustomToggle*>(window);
                ASSERT_NE(toggle, nullptr);
                const bool on = !toggle->GetValue();
                stored = on ? 1 : 0;
                shows = [toggle, on] { return toggle->GetValue() == on; };
                break;
            }
            case orvel::BoundControl::panelSwitch: {
                auto* panel = dynamic_cast<wxtyCustomPanel*>(window);
                ASSERT_NE(panel, nullptr);
                const bool on = !panel->IsOn();
                stored = on ? 1 : 0;
                shows = [panel, on] { return panel->IsOn() == on; };
                break;
            }
            case orvel::BoundControl::spin: {
                auto* spin = dynamic_cast<wxtySpinCtrlDouble*>(window);
                ASSERT_NE(spin, nullptr);
                const int percent = spin->GetValue() == 50 ? 51 : 50;
                stored = static_cast<int>(*orvel::fieldValueOf(row, percent));
                shows = [spin, percent] { return spin->GetValue() == percent; };
                break;
            }
            default:
                FAIL() << "a kind of control the editor does not bind";
        }
        Bytes r = base;
        ASSERT_TRUE(orvel::lorivan::storeLorivanParameter(r, row.paramId, stored));
        show(r);
        EXPECT_TRUE(shows());
        ++checked;
    }
    EXPECT_GE(checked, 90u) << "the rows the kit stores and sends";
}

}  // namespace
