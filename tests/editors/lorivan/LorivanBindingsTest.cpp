// The filter editor's binding table: sound for the model's keys, the 248's
// parameters and its link; every control a user changes handled once; and
// every handler row driven on the emulators in the four places an editor
// works: directly (the exact report, the record's bits, the preset edited),
// behind the hub with the pedal in scene slot 2 (the pass-through to port
// code 48, the slot's bytes the record's, scene and preset marked), behind
// the hub in no slot (the pass-through and the record, nothing marked), and
// offline (the record alone).

#include "LorivanSendSupport.h"
#include "LorivanTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/ControlBinding.h"
#include "editors/kit/KitTestBed.h"
#include "editors/lorivan/LorivanBindings.h"
#include "editors/lorivan/LorivanLayout.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::choose;
using orvel::test::Emulated248;
using orvel::test::flip;
using orvel::test::LorivanRig;
using orvel::test::spinTo;
using orvel::test::switchPanel;
using orvel::test::turn;
using Send = orvel::test::LorivanSend;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY248_Lorivan_Editor;
using C = orvel::lorivan::LorivanControls;
namespace l = orvel::lorivan;
using Slot = std::pair<int, wxEventType>;  // control id, change event

constexpr int kBindingChannel = 5;
constexpr int kBindingPort = 1;
// Counted from 0: the scene is filled with 247, 249 and 248 in that order, so the 248 lands at
// index 2.
constexpr std::size_t kBindingSlot = 2;
// Fills the slot's bytes before each change, so that a byte nobody wrote can be told from one that
// was.
constexpr std::uint8_t kUntouched = 0xEE;

// ---- The table is sound, every control handled once ----

std::optional<wxEventType> changeEventOfWindow(const wxWindow& window) {
    // Maps a window to the event it raises when the user changes it. The kinds are tried in turn
    // and the first match wins.
    if (dynamic_cast<const wxtyColorKnob*>(&window) != nullptr) {
        return wxEVT_COLOR_KNOB_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomChoice*>(&window) != nullptr) {
        return wxEVT_CUSTOM_CHOICE_CHANGED;
    }
    if (dynamic_cast<const wxtyCustomToggle*>(&window) != nullptr) {
        return wxEVT_CUSTOM_TOGGLE_CHANGED;
    }
    if (dynamic_cast<const wxSpinCtrlDouble*>(&window) != nullptr) {
        return wxEVT_SPINCTRLDOUBLE;
    }
    if (dynamic_cast<const wxButton*>(&window) != nullptr) {
        return wxEVT_BUTTON;
    }
    // A panel without a switch is only a container here and yields nothing, though the controls in
    // it are still collected.
    if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(&window); panel != nullptr && panel->HasSwitch()) {
        return wxEVT_CUSTOM_PANEL_SWITCH;
    }
    return std::nullopt;
}

// Walks the window tree depth first and counts windows per pair of id and event. Counting, rather
// than keeping a set, is what lets a doubled id show up as 2.
void collectControls(const wxWindow& root, std::map<Slot, int>& found) {
    for (const wxWindow* child : root.GetChildren()) {
        if (const auto type = changeEventOfWindow(*child)) {
            ++found[{child->GetId(), *type}];
        }
        // Checked apart from the change event because a panel can have both a switch and a reset
        // link; it then gets two entries under one id.
        if (const auto* panel = dynamic_cast<const wxtyCustomPanel*>(child);
            panel != nullptr && panel->HasResetLink()) {
            ++found[{child->GetId(), wxEVT_CUSTOM_PANEL_RESET}];
        }
        collectControls(*child, found);
    }
}

class LorivanBindings : public LorivanRig {};

TEST_F(LorivanBindings, TheTableIsSoundForTheModelsKeysParametersAndLink) {
    Emulated248 pedal;
    construct(&pedal.device());
    // The check below is given this link, so an editor without one must stop the test here.
    ASSERT_NE(editor->GetLink(), nullptr);
    const std::vector<int> ids = orvel::parameterIds(pedal.device());
    ASSERT_FALSE(ids.empty());
    // The device's own parameter list ends at 170; the pedal takes the
    // preset recall state as 171 all the same (the rows below send it).
    EXPECT_EQ(orvel::checkBindings(l::lorivanBindings(), orvel::kLorivanPresetKeys, ids, editor->GetLink()),
              std::vector<std::string>{"control 14907 (on_off_status): the device lists no parameter 171"});

    // Each row's key is the parameter's field in the record: a value stored
    // through the key lands where the parameter map puts the parameter.
    for (const orvel::ControlBinding& row : l::lorivanBindings()) {
        // A row without a key has no record field to compare, and rows with a rule of their own
        // are left out as well.
        if (row.key.empty() || row.rule != 0) {
            continue;
        }
        SCOPED_TRACE(std::string(row.key));
        const orvel::PresetKey* key = orvel::findPresetKey(orvel::kLorivanPresetKeys, row.key);
        ASSERT_NE(key, nullptr);
        const l::ParamField* field = l::lorivanParamField(row.paramId);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(key->offset, field->byte);
        // Only a bits key carries its own width and first bit. Any other encoding is expected to
        // fill a whole byte, that is, width 8 at offset 0.
        EXPECT_EQ(key->encoding == orvel::FieldEncoding::bits ? key->bitCount : 8, field->width);
        EXPECT_EQ(key->encoding == orvel::FieldEncoding::bits ? key->firstBit : 0, field->offset);
    }
}

// Builds two maps, the controls in the window and the events handled, and compares them in both
// directions: the first loop finds a control nobody handles, the second a handler whose control is
// missing or of another kind.
TEST_F(LorivanBindings, EveryControlIsHandledOnceByItsEventAndEveryRowReachesOne) {
    // No device is needed, since only the window tree and the table are read.
    construct(nullptr);
    std::map<Slot, int> controls;
    collectControls(*editor, controls);

    std::map<Slot, int> handled;
    for (const orvel::ControlBinding& row : l::lorivanBindings()) {
        // Two rows for the same control and event raise the count to 2, which the second loop
        // reports.
        ++handled[{row.controlId, orvel::changeEventOf(row.control)}];
    }
    // Bound apart: tap, tempo spin, Hz and BPM.
    for (const Slot& slot :
         {Slot{l::kTapId, wxEVT_BUTTON}, Slot{l::kTempoId, wxEVT_SPINCTRLDOUBLE},
          Slot{l::kTempoHzId, wxEVT_CUSTOM_TOGGLE_CHANGED}, Slot{l::kTempoBpmId, wxEVT_CUSTOM_TOGGLE_CHANGED}}) {
        ++handled[slot];
    }
    for (const auto& [slot, count] : controls) {
        SCOPED_TRACE("control " + std::to_string(slot.first));
        EXPECT_EQ(count, 1) << "one window per id and kind";
        EXPECT_EQ(handled.count(slot), 1u) << "not handled";
    }
    for (const auto& [slot, count] : handled) {
        SCOPED_TRACE("handled " + std::to_string(slot.first));
        EXPECT_EQ(count, 1) << "handled twice";
        EXPECT_EQ(controls.count(slot), 1u) << "no control of its kind";
    }
    // The Part's 107 controls with a handler: 103 rows and the four apart.
    EXPECT_EQ(l::lorivanBindings().size(), 103u);
    // Counts distinct pairs, so a doubled row would make this 106 while the table still had 103
    // rows.
    EXPECT_EQ(handled.size(), 107u);
}

// ---- Every row in the four places ----

struct RowCase {
    // Names the case in the trace of a failure.
    std::string what;
    // The change as a user would make it, with its event, unlike the silent setters in the set-up.
    std::function<void(Editor&)> act;
    // The parameter numbers and values expected, in sending order. The same list gives the direct
    // reports, the hub's pass-throughs and the expected record.
    std::vector<Send> sends;
    // Silent settings before the change (the state the change meets).
    std::function<void(Editor&)> setUp = {};
    // The controls that follow the change.
    std::function<void(Editor&)> check = {};
};

// A voice's switch or destination: its bar on the six Inputs monitors
// (distortion, filter and mix of both chains) shows what it feeds. `panel`:
// the voice's switch, set on before the change; null for a switch row.
void lightsMonitors(RowCase& c, wxtyCustomPanel* C::*panel, int bar, std::array<bool, 3> feeds) {
    if (panel != nullptr) {
        // The earlier set-up is copied into the new one and runs first, then the voice is switched
        // on. The case must already have a set-up when a panel is given, because calling an empty
        // function throws; the choice rows have one.
        c.setUp = [setUp = c.setUp, panel](Editor& e) {
            setUp(e);
            (e.*panel)->SetOn(true);
        };
    }
    // The feeds are in the order distortion, filter, mix, and both chains must agree. For example
    // {false, true, true} wants the bar dark on the two distortion monitors and lit on the other
    // four. This replaces any check the case had.
    c.check = [bar, feeds](Editor& e) {
        const std::pair<wxtyCustomMonitor*, bool> shown[] = {
            {e.m_dist1_inputs, feeds[0]},   {e.m_dist2_inputs, feeds[0]}, {e.m_filter1_inputs, feeds[1]},
            {e.m_filter2_inputs, feeds[1]}, {e.m_mix1_inputs, feeds[2]},  {e.m_mix2_inputs, feeds[2]},
        };
        for (const auto& [monitor, active] : shown) {
            EXPECT_EQ(monitor->IsVoiceActive(bar), active) << monitor->GetId() << " bar " << bar;
        }
    };
}

// Every handler row, one change each; 103 cases: the 102 rows that send
// (the reset link is the reset's own test) and the tempo spin.
std::vector<RowCase> handlerRows() {
    // The helpers below append cases that run after this function has returned, so the functions
    // they store capture by value; only the helpers themselves refer to the locals here.
    std::vector<RowCase> rows;
    int next = 100;  // knob values, one apart
    auto knob = [&](std::string what, wxtyColorKnob* C::*member, int number) {
        // Neighbouring knobs get different values, so a handler that reads the wrong knob fails.
        // Input 1 gain gets 100, input 2 gain 101, and the last knob, LFO 2 phase, 135.
        const int v = next++;
        rows.push_back({std::move(what), [=](Editor& e) { turn(*(e.*member), v); }, {{number, std::uint32_t(v)}}});
    };
    // The index is the item picked and the value is what must be sent; they differ where a code
    // table lies between. Starting from no selection makes the pick a real change.
    auto choice = [&](std::string what, wxtyCustomChoice* C::*member, int index, int number, int value) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { choose(*(e.*member), index); },
                        {{number, std::uint32_t(value)}},
                        [=](Editor& e) { (e.*member)->SetSelection(-1); }});
    };
    // Starts off, so that turning it on is a change; 1 is expected.
    auto toggle = [&](std::string what, wxtyCustomToggle* C::*member, int number) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { flip(*(e.*member), true); },
                        {{number, 1}},
                        [=](Editor& e) { (e.*member)->SetValue(false); }});
    };
    // Starts on for the same reason, and switching off must send 0.
    auto panelOff = [&](std::string what, wxtyCustomPanel* C::*member, int number) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { switchPanel(*(e.*member), false); },
                        {{number, 0}},
                        [=](Editor& e) { (e.*member)->SetOn(true); }});
    };
    // Takes the percentage shown and the raw value expected apart, so the conversion is not
    // computed again by the test.
    auto percent = [&](std::string what, wxtySpinCtrlDouble* C::*member, double shown, int number, int value) {
        rows.push_back({std::move(what),
                        [=](Editor& e) { spinTo(*(e.*member), shown); },
                        {{number, std::uint32_t(value)}},
                        [=](Editor& e) { (e.*member)->SetValue(1); }});
    };

    knob("input 1 gain", &C::m_input1_gain, 0);
    knob("input 2 gain", &C::m_input2_gain, 1);
    knob("master depth", &C::m_master_depth, 2);
    knob("mod source", &C::m_mod_source, 3);
    knob("bass", &C::m_bass, 4);
    knob("treble", &C::m_treble, 5);
    knob("mix", &C::m_mix, 6);
    knob("lo-retain", &C::m_lo_retain, 7);
    knob("output volume", &C::m_output_volume, 8);
    knob("output balance", &C::m_output_balance, 9);

    // Sources through their code table.
    choice("voice 1 source Mono Input 2", &C::m_voice1_source, 1, 17, 12);
    // The item's position is not its code: item 1 must send 12 and item 2 of the next row 0, so
    // sending the bare index would fail.
    choice("voice 2 source Stereo Input Mix", &C::m_voice2_source, 2, 30, 0);
    knob("voice 1 level", &C::m_voice1_level, 10);
    knob("voice 1 pan", &C::m_voice1_pan, 11);
    choice("voice 1 destination Filter Only", &C::m_voice1_destination, 1, 19, 1);
    // Filter Only bypasses the distortion, so bar 0 is dark there but lit on filter and mix.
    lightsMonitors(rows.back(), &C::m_voice1_panel, 0, {false, true, true});
    // Voice 2's parameters lie 13 above voice 1's: level 10 and 23, pan 11 and 24, destination 19
    // and 32, switch 22 and 35.
    knob("voice 2 level", &C::m_voice2_level, 23);
    knob("voice 2 pan", &C::m_voice2_pan, 24);
    choice("voice 2 destination Direct Output", &C::m_voice2_destination, 2, 32, 2);
    // Direct Output reaches the mix alone.
    lightsMonitors(rows.back(), &C::m_voice2_panel, 1, {false, false, true});
    panelOff("voice 1 off", &C::m_voice1_panel, 22);
    // A voice that is off feeds nothing, whatever its destination. No panel is passed, since the
    // row's own set-up has switched it on.
    lightsMonitors(rows.back(), nullptr, 0, {false, false, false});
    panelOff("voice 2 off", &C::m_voice2_panel, 35);
    lightsMonitors(rows.back(), nullptr, 1, {false, false, false});

    // The octave interval: source, octave, envelope in that order, then the
    // Filtering knob's state.
    rows.push_back({"octave 1: 1 Octave Up",
                    [](Editor& e) { choose(*e.m_octave1_source, 2); },
                    {{43, 5}, {40, 5}, {44, 1}},
                    [](Editor& e) { e.m_octave1_filtering->Enable(true); },
                    [](Editor& e) { EXPECT_FALSE(e.m_octave1_filtering->IsEnabled()); }});
    // The opposite of the case before: this interval must enable the Filtering knob, so it starts
    // disabled, where the other starts enabled and must end disabled. Either result can then only
    // come from the change.
    rows.push_back({"octave 2: 2 Octaves Down",
                    [](Editor& e) { choose(*e.m_octave2_source, 1); },
                    {{56, 4}, {53, 2}, {57, 0}},
                    [](Editor& e) { e.m_octave2_filtering->Enable(false); },
                    [](Editor& e) { EXPECT_TRUE(e.m_octave2_filtering->IsEnabled()); }});
    knob("octave 1 level", &C::m_octave1_level, 36);
    knob("octave 1 pan", &C::m_octave1_pan, 37);
    // The two filtering knobs use 99 and 100, apart from the other octave parameters, which keep a
    // distance of 13 between the octaves.
    knob("octave 1 filtering", &C::m_octave1_filtering, 99);
    choice("octave 1 destination", &C::m_octave1_destination, 1, 45, 1);
    lightsMonitors(rows.back(), &C::m_octave1_panel, 2, {false, true, true});
    knob("octave 2 level", &C::m_octave2_level, 49);
    knob("octave 2 pan", &C::m_octave2_pan, 50);
    knob("octave 2 filtering", &C::m_octave2_filtering, 100);
    choice("octave 2 destination", &C::m_octave2_destination, 0, 58, 0);
    // Destination 0 feeds all three stages, so bar 3 is lit on all six monitors.
    lightsMonitors(rows.back(), &C::m_octave2_panel, 3, {true, true, true});
    panelOff("octave 1 off", &C::m_octave1_panel, 48);
    lightsMonitors(rows.back(), nullptr, 2, {false, false, false});
    panelOff("octave 2 off", &C::m_octave2_panel, 61);
    lightsMonitors(rows.back(), nullptr, 3, {false, false, false});

    // The one distortion shown twice: one send, the twin moved silently.
    struct Twin {
        const char* side;
        wxtyCustomPanel* C::*panel;
        wxtyCustomPanel* C::*otherPanel;
        wxtyCustomChoice* C::*type;
        wxtyCustomChoice* C::*otherType;
        // In the order drive, clean mix, output, which the parameter numbers 62 to 64 and the
        // names below follow.
        std::array<wxtyColorKnob * C::*, 3> knobs;
        std::array<wxtyColorKnob * C::*, 3> otherKnobs;
    };
    // The same two panels with the roles swapped, so that mirroring is tested in both directions.
    const Twin twins[] = {
        {"chain 1 ",
         &C::m_dist1_panel,
         &C::m_dist2_panel,
         &C::m_dist1_type,
         &C::m_dist2_type,
         {&C::m_dist1_drive, &C::m_dist1_clean_mix, &C::m_dist1_output},
         {&C::m_dist2_drive, &C::m_dist2_clean_mix, &C::m_dist2_output}},
        {"chain 2 ",
         &C::m_dist2_panel,
         &C::m_dist1_panel,
         &C::m_dist2_type,
         &C::m_dist1_type,
         {&C::m_dist2_drive, &C::m_dist2_clean_mix, &C::m_dist2_output},
         {&C::m_dist1_drive, &C::m_dist1_clean_mix, &C::m_dist1_output}},
    };
    // The stored functions capture t by value, which copies the whole struct and not the
    // reference, so they stay valid once the local array is gone.
    for (const Twin& t : twins) {
        const std::string side = t.side;
        // Both panels start on; the other one can then be off only because the change was carried
        // over.
        rows.push_back({side + "distortion off",
                        [=](Editor& e) { switchPanel(*(e.*t.panel), false); },
                        {{66, 0}},
                        [=](Editor& e) {
                            (e.*t.panel)->SetOn(true);
                            (e.*t.otherPanel)->SetOn(true);
                        },
                        [=](Editor& e) {
                            EXPECT_FALSE((e.*t.otherPanel)->IsOn());
                            EXPECT_FALSE((e.*t.otherKnobs[0])->IsEnabled()) << "the twin's controls go with it";
                        }});
        // The other choice starts at item 0, so finding item 3 there proves the mirroring.
        rows.push_back({side + "distortion type",
                        [=](Editor& e) { choose(*(e.*t.type), 3); },
                        {{65, 3}},
                        [=](Editor& e) { (e.*t.otherType)->SetSelection(0); },
                        [=](Editor& e) { EXPECT_EQ((e.*t.otherType)->GetSelection(), 3); }});
        const char* names[] = {"drive", "clean mix", "output"};
        for (std::size_t k = 0; k < 3; ++k) {
            // Drive sends 80 as parameter 62, clean mix 81 as 63 and output 82 as 64. The twin
            // starts at 0, so it cannot match by chance.
            const int value = 80 + int(k);
            rows.push_back({side + names[k],
                            [=](Editor& e) { turn(*(e.*t.knobs[k]), value); },
                            {{62 + int(k), std::uint32_t(value)}},
                            [=](Editor& e) { (e.*t.otherKnobs[k])->SetValue(0); },
                            [=](Editor& e) { EXPECT_EQ((e.*t.otherKnobs[k])->GetValue(), value); }});
        }
    }

    panelOff("filter 1 off", &C::m_filter1_panel, 73);
    panelOff("filter 2 off", &C::m_filter2_panel, 82);
    panelOff("mix 1 off", &C::m_mix1_panel, 168);
    panelOff("mix 2 off", &C::m_mix2_panel, 169);
    choice("filter 1 type", &C::m_filter1_type, 5, 70, 5);
    toggle("filter 1 invert", &C::m_filter1_invert, 72);
    knob("filter 1 depth", &C::m_filter1_depth, 67);
    knob("filter 1 frequency", &C::m_filter1_frequency, 68);
    knob("filter 1 Q", &C::m_filter1_q, 69);
    choice("filter 1 mod source", &C::m_filter1_mod_source, 1, 71, 1);
    choice("filter 1 pitch track", &C::m_filter1_pitch_track, 2, 74, 2);
    choice("mix 1 destination", &C::m_mix1_destination, 1, 75, 1);
    // Filter 2's parameters lie 9 above filter 1's, here 79 against 70; its mix destination
    // follows the same step, 84 against 75.
    choice("filter 2 type", &C::m_filter2_type, 28, 79, 28);
    toggle("filter 2 invert", &C::m_filter2_invert, 81);
    knob("filter 2 depth", &C::m_filter2_depth, 76);
    knob("filter 2 frequency", &C::m_filter2_frequency, 77);
    knob("filter 2 Q", &C::m_filter2_q, 78);
    choice("filter 2 mod source", &C::m_filter2_mod_source, 1, 80, 1);
    choice("filter 2 pitch track", &C::m_filter2_pitch_track, 3, 83, 3);
    choice("mix 2 destination", &C::m_mix2_destination, 2, 84, 2);

    // Envelope types through their code table.
    choice("envelope 1 source", &C::m_env1_source, 1, 89, 1);
    // Position and code differ here too: item 1 sends 13, and item 6 of envelope 2 sends 0.
    choice("envelope 1 type item 1", &C::m_env1_type, 1, 88, 13);
    knob("envelope 1 speed", &C::m_env1_speed, 86);
    knob("envelope 1 sensitivity", &C::m_env1_sensitivity, 85);
    knob("envelope 1 gate", &C::m_env1_gate, 87);
    choice("envelope 2 source", &C::m_env2_source, 1, 94, 1);
    choice("envelope 2 type item 6", &C::m_env2_type, 6, 93, 0);
    knob("envelope 2 speed", &C::m_env2_speed, 91);
    knob("envelope 2 sensitivity", &C::m_env2_sensitivity, 90);
    knob("envelope 2 gate", &C::m_env2_gate, 92);

    choice("LFO shape", &C::m_lfo_shape, 3, 106, 3);
    toggle("LFO restart", &C::m_lfo_restart, 107);
    choice("LFO 2 rate", &C::m_lfo2_rate, 2, 105, 2);
    // Relies on the tempo of 0 that is set before each case; the row expects the speed parameter
    // and no other send.
    knob("LFO speed, tempo 0: 101 alone", &C::m_lfo_speed, 101);
    knob("envelope to speed", &C::m_lfo_env_to_speed, 102);
    knob("envelope to depth", &C::m_lfo_env_to_depth, 103);
    knob("LFO 2 phase", &C::m_lfo2_phase, 104);
    choice("tap division", &C::m_tap_division, 1, 108, 1);
    toggle("MIDI clock", &C::m_midi_clock, 166);
    // The unit toggles are set to BPM first, so that 120 is read as 120 / 60 = 2 Hz, the tempo
    // word expected.
    rows.push_back({"tempo 120 BPM",
                    [](Editor& e) { spinTo(*e.m_tempo, 120); },
                    {{l::kTempoParameter, orvel::test::kTempoWordOf2Hz, true}},
                    [](Editor& e) {
                        e.m_tempo_hz->SetValue(false);
                        e.m_tempo_bpm->SetValue(true);
                    }});

    choice("pitch source", &C::m_pitch_source, 1, 148, 1);
    choice("pitch low note", &C::m_pitch_low_note, 3, 149, 3);
    choice("pitch high note", &C::m_pitch_high_note, 5, 150, 5);
    choice("pitch mode", &C::m_pitch_mode, 1, 167, 1);
    // Knob assignments and external options through their code tables.
    choice("knob 1 item 11", &C::m_knob1_assign, 11, 151, 13);
    choice("knob 2 item 43", &C::m_knob2_assign, 43, 152, 54);
    choice("ext source 1", &C::m_ext_source_1, 1, 154, 1);
    choice("ext source 2", &C::m_ext_source_2, 2, 158, 2);
    choice("ext source 3", &C::m_ext_source_3, 3, 162, 3);
    // The same holds for the external options: item 12 sends 14, item 32 sends 42.
    choice("ext option 1 item 12", &C::m_ext_option_1, 12, 153, 14);
    choice("ext option 2 item 32", &C::m_ext_option_2, 32, 157, 42);
    choice("ext option 3 item 39", &C::m_ext_option_3, 39, 161, 49);
    // Percentages of 254, cut toward zero.
    percent("ext min 1 at 100 %", &C::m_ext_min_1, 100, 155, 254);
    percent("ext min 2 at 50 %", &C::m_ext_min_2, 50, 159, 127);
    // 33 % of 254 is 83.82 and must go out as 83; rounding to the nearest would give 84.
    percent("ext min 3 at 33 %", &C::m_ext_min_3, 33, 163, 83);
    percent("ext max 1 at 0 %", &C::m_ext_max_1, 0, 156, 0);
    percent("ext max 2 at 99 %", &C::m_ext_max_2, 99, 160, 251);
    // 1 % is 2.54, sent as 2, not 3.
    percent("ext max 3 at 1 %", &C::m_ext_max_3, 1, 164, 2);
    panelOff("external control off", &C::m_ext_panel, 165);
    // Four bits in the map, three in the key: bit 3 of byte 116 goes too.
    choice("input routing", &C::m_input_routing, 2, 170, 2);
    choice("preset recall", &C::m_preset_recall, 1, 171, 1);
    return rows;
}

class LorivanBindingRows : public LorivanRig {
protected:
    // Before each change: the start record as a preset load leaves it, the
    // tempo at 0, the case's state, and nothing marked since.
    void prepare(const RowCase& c) {
        // Loading the whole record undoes the previous case, so the cases do not build on each
        // other. The sends and queued events this causes must be finished before anything is set
        // or counted.
        editor->WriteBlock(orvel::test::lorivanStartRecord());
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        // Comes after the load, which could otherwise leave another tempo in the control, and
        // before the set-up, which may change the controls again.
        editor->m_tempo->SetValue(0);
        if (c.setUp) {
            c.setUp(*editor);
        }
        // Proves the set-up silent: had a setter raised an event, its handler would have changed
        // the record.
        ASSERT_EQ(record(), orvel::test::lorivanStartRecord());
        // Last, so that a mark found after the change comes from the change.
        editor->SetPresetEdited(false);
    }

    // Makes the change, lets its sends and events run out, then compares the whole record, so a
    // bit changed in a neighbouring field fails as well. What was sent is compared by each test,
    // as it differs by place.
    void act(const RowCase& c) {
        c.act(*editor);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_EQ(record(), orvel::test::lorivanRecordAfter(c.sends));
        if (c.check) {
            c.check(*editor);
        }
    }
};

TEST_F(LorivanBindingRows, DirectlyEachRowSendsItsReportAndStoresItsBits) {
    Emulated248 pedal;
    construct(&pedal.device());
    const std::vector<RowCase> rows = handlerRows();
    // Guards the list itself: a case dropped by accident would otherwise go unnoticed.
    EXPECT_EQ(rows.size(), 103u);
    for (const RowCase& c : rows) {
        SCOPED_TRACE(c.what);
        prepare(c);
        // Loading the start record may have sent reports of its own; only those of the change may
        // remain.
        pedal.transport().clearRecord();

        act(c);

        // Compares the complete list, so an extra report or a wrong order fails like a missing
        // one.
        EXPECT_EQ(pedal.sent(), orvel::test::lorivanReportsOf(c.sends));
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// Behind the hub, the pedal on port 1 and the scene holding a 247, a 249
// and the pedal in slot 2; then the same pedal in no slot.
TEST_F(LorivanBindingRows, BehindTheHubThePassThroughGoesAndASlotHoldingThePedalFollows) {
    // A slot of -1 stands for a pedal the scene does not hold. The scene is the same in both
    // rounds, so slot 2 can be watched for writes that must not happen.
    for (const int slot : {int(kBindingSlot), -1}) {
        SCOPED_TRACE(slot >= 0 ? "in slot 2" : "in no slot");
        orvel::sim::EmulatedHub hub({{.port = kBindingPort, .productId = 248, .midiChannel = kBindingChannel}});
        hub.hub().updateSubDevices();
        HubSceneDocument document;
        document.newScene();
        // The order decides the slots: the 248 comes third and so gets index 2.
        for (const int model : {247, 249, 248}) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = kBindingChannel;
            // The parameter count is the size of the editor's record, which is copied into the
            // slot.
            pedal.paramCount = static_cast<std::uint8_t>(orvel::test::kLorivanRecordSize);
            ASSERT_TRUE(document.addPedal(model, pedal));
        }
        // Gives the editor its scene, slot, port and channel while it is being opened; the check
        // that follows confirms that it is bound to the hub.
        open(&hub.hub(), [&](Editor& e) {
            e.m_sceneDocument = &document;
            e.m_hubSceneSlot = slot;
            e.m_hubPortIndex = kBindingPort;
            e.m_midiChannel = kBindingChannel;
        });
        ASSERT_TRUE(editor->IsHubBound());
        // Until the window's link has read the pedal (or shown its slot) every edit is refused.
        orvel::test::linkAsTheWindowDoes(*editor);

        for (const RowCase& c : handlerRows()) {
            SCOPED_TRACE(c.what);
            prepare(c);
            // Done after the preparation, whose block write could reach the slot or mark the
            // scene.
            document.slot(kBindingSlot)->params.fill(kUntouched);
            document.setModified(false);
            // The hub's list grows over all cases, so this case's entries are those from here on.
            const std::size_t before = hub.passThroughs().size();

            act(c);

            const auto through = hub.passThroughs();
            // Stops before the loop if the number differs, since the loop indexes the list by the
            // expected sends.
            ASSERT_EQ(through.size() - before, c.sends.size());
            for (std::size_t i = 0; i < c.sends.size(); ++i) {
                const auto& sent = through[before + i];
                EXPECT_EQ(sent.command, 0x71);
                EXPECT_EQ(sent.portCode, orvel::test::kLorivanPortCode);
                EXPECT_EQ(sent.midiChannel, kBindingChannel);
                EXPECT_EQ(sent.paramId, c.sends[i].number);
                EXPECT_EQ(static_cast<std::uint32_t>(sent.value), c.sends[i].value);
            }
            const auto& params = document.slot(kBindingSlot)->params;
            // In no slot every byte must still be 0xEE. In slot 2 the whole record stands at the
            // front, not just the changed byte, and the bytes behind it keep 0xEE.
            Bytes expectedSlot(params.size(), kUntouched);
            if (slot >= 0) {
                const Bytes expected = record();
                std::copy(expected.begin(), expected.end(), expectedSlot.begin());
            }
            EXPECT_EQ(Bytes(params.begin(), params.end()), expectedSlot);
            // Scene and preset are marked only when the scene holds the pedal.
            EXPECT_EQ(document.isModified(), slot >= 0);
            EXPECT_EQ(editor->IsPresetEdited(), slot >= 0);
        }
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        // The window is only scheduled for deletion, so both pointers are cleared before the next
        // round opens a new editor.
        frame = nullptr;
        editor = nullptr;
        // Carries out the deletion now, while the hub and the document of this round still exist.
        wxTheApp->ProcessIdle();
    }
}

// Offline every change reaches the record (a preset saved from it keeps
// them all); nothing is sent or marked.
TEST_F(LorivanBindingRows, OfflineEachRowChangesTheRecordAlone) {
    // One editor without a device serves all rows.
    construct(nullptr);
    for (const RowCase& c : handlerRows()) {
        SCOPED_TRACE(c.what);
        prepare(c);

        act(c);

        // The record has changed, as the step above verified, yet the preset must not count as
        // edited.
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace
