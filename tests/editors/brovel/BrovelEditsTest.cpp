// Every control change of the compressor editor's page driven on the
// emulators in the four places the editor works: directly (the exact
// `70 p vHi vLo extra` reports, the record's bits, the preset edited), behind
// the hub with the pedal on port 1 in scene slot 2 (the pass-through to port
// code 52, the slot's first 112 bytes the record's though the slot holds
// 129, scene and preset marked), behind the hub without a port (the slot
// alone, nothing passed through), and offline (the record alone).

#include "BrovelEditSupport.h"
#include "BrovelTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/brovel/BrovelBindings.h"
#include "editors/brovel/BrovelLayout.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using orvel::test::BrovelRig;
using orvel::test::choose;
using orvel::test::Emulated252;
using orvel::test::flip;
using orvel::test::turn;
using Send = orvel::test::BrovelSend;
using Write = orvel::test::BrovelWrite;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY252_Brovel_Editor;
using C = orvel::brovel::BrovelControls;
namespace br = orvel::brovel;

// The scene is filled in the order 250, 248, 252, so counting from 0 the compressor lands in slot
// 2. Channel 5 is given to the emulated pedal, the scene's pedals and the editor alike, and is
// then expected in each passed-through message.
constexpr int kEditChannel = 5;
constexpr int kEditPort = 1;
constexpr int kEditSlot = 2;
// Fills the whole slot before each change, so that a write past the record's 112 bytes shows as a
// byte that is no longer 0xEE.
constexpr std::uint8_t kUntouched = 0xEE;

// One row of the table that the direct, hub and offline tests all run. Rows are built from
// positional braces, so the order of the fields matters: setUp is the sixth entry and check the
// seventh, and a row that needs only a check passes {} for setUp.
struct EditCase {
    std::string what;
    int controlId;  // the bound control it changes; 0 for a handler of the editor's own
    std::function<void(Editor&)> act;
    // The expected reports in order: parameter number, value and, for the EQ bands, the band as
    // the extra byte. Behind the hub only number and value are compared.
    std::vector<Send> sends;
    // The expected changes to the record: byte, value, lowest bit and width. {b + 2, 12, 1, 7}
    // puts 12 into bits 1 to 7 and leaves bit 0 as it was; {byte, value} alone stands for the
    // whole byte.
    std::vector<Write> writes;
    // Silent settings before the change (the state the change meets).
    std::function<void(Editor&)> setUp = {};
    // The controls that follow the change.
    std::function<void(Editor&)> check = {};
};

// One compressor's row, A's or B's.
struct Side {
    const char* name;
    // B's fields sit 31 bytes and 34 parameters after A's: mute is byte 0, parameter 1 for A and
    // byte 31, parameter 35 for B.
    int byte;   // 0 or 31
    int param;  // 0 or 34
    int idOffset;
    wxtyCustomToggle* C::*enable;
    wxtyCustomToggle* C::*mute;
    wxtyCustomChoice* C::*knee;
    wxtyCustomChoice* C::*type;
    wxtyCustomToggle* C::*laEnable;
    wxtyCustomSpin* C::*laDelay;
    wxtyCustomToggle* C::*mugEnable;
    wxtyCustomSingleSlider* C::*mugAdjust;
    wxtyCustomToggle* C::*mugIncAtk;
    wxtyCustomSpin* C::*mugRef;
    // These two ids are given for each side, as the rows do not reach them through idOffset the
    // way they reach the others.
    int mugIncAtkId;
    int mugRefId;
};
const Side kSides[] = {
    {"A ", 0, 0, 0, &C::m_enable_a, &C::m_mute_a, &C::m_comp_knee_width_a, &C::m_comp_type_a, &C::m_la_enable_a,
     &C::m_la_delay_a, &C::m_mug_enable_a, &C::m_mug_adjust_a, &C::m_mug_inc_atk_a, &C::m_mug_ref_a, br::kMugIncAtkAId,
     br::kMugRefAId},
    {"B ", 31, 34, br::kCompRowStride, &C::m_enable_b, &C::m_mute_b, &C::m_comp_knee_width_b, &C::m_comp_type_b,
     &C::m_la_enable_b, &C::m_la_delay_b, &C::m_mug_enable_b, &C::m_mug_adjust_b, &C::m_mug_inc_atk_b, &C::m_mug_ref_b,
     br::kMugIncAtkBId, br::kMugRefBId},
};

// The range knobs: A's and B's first byte and parameter (value, start, end).
struct Knob {
    const char* name;
    wxtyRangeKnob* C::*a;
    wxtyRangeKnob* C::*b;
    // Each number is the first of three in a row. A's ratio has its value in byte 3, its start in
    // 4 and its end in 5, sent as parameters 6, 7 and 8; B's are bytes 34 to 36 and parameters 40
    // to 42.
    int byteA, paramA, byteB, paramB;
};
const Knob kKnobs[] = {
    {"ratio", &C::m_comp_ratio_a, &C::m_comp_ratio_b, 3, 6, 34, 40},
    {"threshold", &C::m_comp_threshold_a, &C::m_comp_threshold_b, 6, 9, 37, 43},
    {"attack", &C::m_comp_attack_a, &C::m_comp_attack_b, 9, 12, 40, 46},
    {"release", &C::m_comp_release_a, &C::m_comp_release_b, 12, 15, 43, 49},
    {"output", &C::m_comp_output_gain_a, &C::m_comp_output_gain_b, 15, 18, 46, 52},
    {"mix", &C::m_comp_mix_a, &C::m_comp_mix_b, 18, 21, 49, 55},
    {"side-chain high-pass", &C::m_comp_sc_hp_a, &C::m_comp_sc_hp_b, 21, 24, 52, 58},
    {"side-chain low-pass", &C::m_comp_sc_lp_a, &C::m_comp_sc_lp_b, 24, 27, 55, 61},
};

// Builds the table anew on each call; the counter is local, so every test sees the same values.
// The actions stored in the rows capture by copy, since they run after this function and its
// helpers have returned.
std::vector<EditCase> editCases() {
    std::vector<EditCase> rows;
    // Distinct values make a change that reaches the wrong field stand out. The range knobs use up
    // 100 to 147, the crossfade 148 and the remaining knobs 149 to 154. A row added in between
    // shifts the later ones, action and expectation together.
    int next = 100;  // values one apart
    auto knob = [&](std::string what, wxtyColorKnob* C::*member, int id, int number, std::size_t byte) {
        const int v = next++;
        rows.push_back({std::move(what), id, [=](Editor& e) { turn(*(e.*member), v); }, {{number, v}}, {{byte, v}}});
    };
    // No entry is selected before the change, so picking the index is a change even if the loaded
    // record already showed it.
    auto choice = [&](std::string what, wxtyCustomChoice* C::*member, int id, int index, int number, Write write) {
        // The caller's write only says where the value goes: its 0 is replaced by the index, so
        // what is chosen, sent and stored stays one number.
        write.value = index;
        rows.push_back({std::move(what),
                        id,
                        [=](Editor& e) { choose(*(e.*member), index); },
                        {{number, index}},
                        {write},
                        [=](Editor& e) { (e.*member)->SetSelection(-1); }});
    };
    // The toggle is silently set off first, so switching it on is a change whatever the start
    // record holds.
    auto toggleOn = [&](std::string what, wxtyCustomToggle* C::*member, int id, int number, std::size_t byte, int bit) {
        rows.push_back({std::move(what),
                        id,
                        [=](Editor& e) { flip(*(e.*member), true); },
                        {{number, 1}},
                        {{byte, 1, bit, 1}},
                        [=](Editor& e) { (e.*member)->SetValue(false); }});
    };
    // The shown value is in the field's own unit, while write.value is the stored step, which is
    // also the number sent.
    auto spin = [&](std::string what, wxtyCustomSpin* C::*member, int id, double shown, int number, Write write) {
        const int sent = write.value;
        rows.push_back({std::move(what),
                        id,
                        [=](Editor& e) { orvel::test::spinTo(*(e.*member), shown); },
                        {{number, sent}},
                        {write}});
    };
    // A typed value between the field's steps: the step it was stored as is
    // what the spin then shows, as the pedal reads it back.
    auto typed = [&](std::string what, wxtyCustomSpin* C::*member, int id, double typedValue, int number, Write write,
                     double shown, const char* text) {
        const int sent = write.value;
        rows.push_back({std::move(what),
                        id,
                        [=](Editor& e) { orvel::test::spinTo(*(e.*member), typedValue); },
                        {{number, sent}},
                        {write},
                        {},
                        [=](Editor& e) {
                            // Read once the change has settled, when the field has gone from the
                            // typed value to the stored one: 1.3 becomes 62 / 48.
                            EXPECT_DOUBLE_EQ((e.*member)->GetValue(), shown);
                            EXPECT_EQ((e.*member)->GetDisplayText(), text);
                        }});
    };
    // The reverse of toggleOn: the panel is silently on first, so that switching it off changes
    // its single bit to 0.
    auto panelOff = [&](std::string what, wxtyCustomPanel* C::*member, int id, int number, std::size_t byte, int bit) {
        rows.push_back({std::move(what),
                        id,
                        [=](Editor& e) { orvel::test::switchPanel(*(e.*member), false); },
                        {{number, 0}},
                        {{byte, 0, bit, 1}},
                        [=](Editor& e) { (e.*member)->SetOn(true); }});
    };

    for (const Side& s : kSides) {
        const std::string n = s.name;
        const auto b = static_cast<std::size_t>(s.byte);
        // The compressor's first byte is shared: enable in bit 0, mute in bit 1 and the knee in
        // bits 4 to 7.
        toggleOn(n + "enable", s.enable, br::kEnableAId + s.idOffset, 0 + s.param, b, 0);
        toggleOn(n + "mute", s.mute, br::kMuteAId + s.idOffset, 1 + s.param, b, 1);
        // Knee 10 is stored as 10 << 4 = 0xA0, with the two switches in the low bits kept.
        choice(n + "knee 10", s.knee, br::kCompKneeWidthAId + s.idOffset, 10, 2 + s.param, {b, 0, 4, 4});
        // The type, then the pedal told to take it.
        rows.push_back({n + "type 4",
                        br::kCompTypeAId + s.idOffset,
                        [t = s.type](Editor& e) { choose(*(e.*t), 4); },
                        {{3 + s.param, 4}, {255, 4}},
                        {{b + 1, 4}}});
        // Byte b + 2 holds the look-ahead switch in bit 0 and the delay in the seven bits above
        // it, so a change to one must leave the other.
        toggleOn(n + "look-ahead on", s.laEnable, br::kLaEnableAId + s.idOffset, 4 + s.param, b + 2, 0);
        // The delay is counted in samples, 48 to the millisecond: 0.25 ms is 12 and 2 ms is 96,
        // which still fits seven bits (at most 127).
        spin(n + "look-ahead 0.25 ms", s.laDelay, br::kLaDelayAId + s.idOffset, 0.25, 5 + s.param, {b + 2, 12, 1, 7});
        spin(n + "look-ahead 2 ms", s.laDelay, br::kLaDelayAId + s.idOffset, 2, 5 + s.param, {b + 2, 96, 1, 7});
        // 1.3 ms is 62.4 samples, cut to 62: 1.2917 ms.
        typed(n + "look-ahead typed 1.3 ms", s.laDelay, br::kLaDelayAId + s.idOffset, 1.3, 5 + s.param,
              {b + 2, 62, 1, 7}, 62.0 / 48, "1.29 ms");
        // Automatic makeup on: the trim back to 127, sent and kept.
        rows.push_back({n + "makeup auto on",
                        br::kMugEnableAId + s.idOffset,
                        [m = s.mugEnable](Editor& e) { flip(*(e.*m), true); },
                        {{30 + s.param, 1}, {33 + s.param, 127}},
                        {{b + 27, 1, 0, 1}, {b + 28, 127}},
                        [m = s.mugEnable, a = s.mugAdjust](Editor& e) {
                            (e.*m)->SetValue(false);
                            (e.*a)->SetValue(50);
                        },
                        [a = s.mugAdjust](Editor& e) { EXPECT_EQ((e.*a)->GetValue(), 127); }});
        // Switching automatic makeup off sends the switch alone. The trim control stays at the 50
        // set beforehand and the record's trim byte is untouched, unlike switching on, which puts
        // both at 127.
        rows.push_back({n + "makeup auto off",
                        br::kMugEnableAId + s.idOffset,
                        [m = s.mugEnable](Editor& e) { flip(*(e.*m), false); },
                        {{30 + s.param, 0}},
                        {{b + 27, 0, 0, 1}},
                        [m = s.mugEnable, a = s.mugAdjust](Editor& e) {
                            (e.*m)->SetValue(true);
                            (e.*a)->SetValue(50);
                        },
                        [a = s.mugAdjust](Editor& e) { EXPECT_EQ((e.*a)->GetValue(), 50); }});
        // Byte b + 27 is shared by three fields: automatic makeup in bit 0, this switch in bit 1
        // and the reference in bits 3 to 7.
        toggleOn(n + "makeup includes attack", s.mugIncAtk, s.mugIncAtkId, 31 + s.param, b + 27, 1);
        // The reference is stored as dB + 36, so -36 becomes 0 and -6 becomes 30.
        spin(n + "makeup reference -36", s.mugRef, s.mugRefId, -36, 32 + s.param, {b + 27, 0, 3, 5});
        spin(n + "makeup reference -6", s.mugRef, s.mugRefId, -6, 32 + s.param, {b + 27, 30, 3, 5});
        // 15.5 cut to 15: -21 dB, where the spin's own text would say -20.
        typed(n + "makeup reference typed -20.5", s.mugRef, s.mugRefId, -20.5, 32 + s.param, {b + 27, 15, 3, 5}, -21,
              "-21 dB");
        // The trim has a byte to itself: byte 28, parameter 33 for A and byte 59, parameter 67 for
        // B.
        rows.push_back({n + "makeup trim 200",
                        br::kMugAdjustAId + s.idOffset,
                        [a = s.mugAdjust](Editor& e) { orvel::test::slide(*(e.*a), 200); },
                        {{33 + s.param, 200}},
                        {{b + 28, 200}}});
    }

    // The range knobs' value and both ends, unlinked, on either side.
    for (const Knob& k : kKnobs) {
        for (const bool sideB : {false, true}) {
            const std::string n = std::string(sideB ? "B " : "A ") + k.name;
            wxtyRangeKnob* C::*member = sideB ? k.b : k.a;
            const auto byte = static_cast<std::size_t>(sideB ? k.byteB : k.byteA);
            const int param = sideB ? k.paramB : k.paramA;
            // Both knobs of the pair are unlinked, not only the one under test: with the pair
            // linked, a move of B's value would go out as A's parameter. The full range and a
            // value of 0 leave room for the moves that follow.
            auto unlinked = [k](Editor& e) {
                for (wxtyRangeKnob* each : {e.*k.a, e.*k.b}) {
                    each->SetLinked(false);
                    each->SetRange(0, 254);
                    each->SetValue(0);
                }
            };
            const int v = next++;
            rows.push_back({n + " value",
                            0,
                            [=](Editor& e) { orvel::test::turnRange(*(e.*member), v); },
                            {{param, v}},
                            {{byte, v}},
                            unlinked});
            // Taking 90 off keeps the starts low, from 11 for A's ratio to 56 for B's low-pass,
            // and so below the ends.
            const int start = next++ - 90;
            rows.push_back({n + " range start",
                            0,
                            [=](Editor& e) { orvel::test::dragRangeStart(*(e.*member), start); },
                            {{param + 1, start}},
                            {{byte + 1, start}},
                            unlinked});
            // The ends run from 142 to 187, inside the 0 to 254 set beforehand.
            const int end = next++ + 40;
            rows.push_back({n + " range end",
                            0,
                            [=](Editor& e) { orvel::test::dragRangeEnd(*(e.*member), end); },
                            {{param + 2, end}},
                            {{byte + 2, end}},
                            unlinked});
        }
    }

    knob("A/B crossfade", &C::m_ab_crossfade, br::kAbCrossfadeId, 68, 62);
    rows.push_back({"routing: band split",
                    br::kCompConfigId,
                    [](Editor& e) { choose(*e.m_comp_config, 3); },
                    {{69, 3}},
                    {{63, 3}},
                    [](Editor& e) {
                        e.m_comp_config->SetSelection(-1);
                        // Starts from the view of mode 0, where the band split and B's ratio are
                        // disabled, so the check below shows that the choice enabled them.
                        e.UpdateRoutingView(0);
                    },
                    [](Editor& e) {
                        EXPECT_TRUE(e.m_band_split->IsEnabled());
                        EXPECT_TRUE(e.m_comp_ratio_b->IsEnabled());
                    }});
    choice("band split 18", &C::m_band_split, br::kBandSplitId, 18, 70, {64, 0});
    // Byte 110 is shared: the routing option in bits 0 to 2, the engaged switch in bit 3 and the
    // external control switch in bit 4. Each of their rows expects the other two fields unchanged.
    choice("routing option 2", &C::m_routing_option, br::kRoutingOptionId, 2, 100, {110, 0, 0, 3});
    knob("input 1 gain", &C::m_input1_gain, br::kInput1GainId, 71, 65);
    knob("input 2 gain", &C::m_input2_gain, br::kInput2GainId, 72, 66);
    knob("noise gate", &C::m_gate, br::kGateId, 81, 74);
    // Byte 73 has the tone stage's switch in bit 0 and its location in bits 1 to 3, so location 2
    // is stored as 2 << 1 = 4. Byte 83 is laid out the same way for the graphic EQ.
    panelOff("tone stage off", &C::m_tone_panel, br::kTonePanelId, 79, 73, 0);
    choice("tone location 2", &C::m_tone_location, br::kToneLocationId, 2, 80, {73, 0, 1, 3});
    knob("bass", &C::m_bass, br::kBassId, 73, 67);
    // The bass frequency is stored as Hz - 25: 25 Hz is 0 and 275 Hz is 250.
    spin("bass frequency 25 Hz", &C::m_bass_frequency, br::kBassFrequencyId, 25, 74, {68, 0});
    spin("bass frequency 275 Hz", &C::m_bass_frequency, br::kBassFrequencyId, 275, 74, {68, 250});
    knob("mid", &C::m_mid, br::kMidId, 75, 69);
    // Here the spin's own value is already the stored step, so 100 goes through unchanged; the
    // treble frequency works the same way.
    spin("mid frequency step 100", &C::m_mid_frequency, br::kMidFrequencyId, 100, 76, {70, 100});
    knob("treble", &C::m_treble, br::kTrebleId, 77, 71);
    spin("treble frequency step 201", &C::m_treble_frequency, br::kTrebleFrequencyId, 201, 78, {72, 201});
    panelOff("graphic EQ off", &C::m_eq_panel, br::kEqPanelId, 90, 83, 0);
    choice("graphic EQ location 2", &C::m_geq_location, br::kGeqLocationId, 2, 91, {83, 0, 1, 3});
    const std::array<wxtyCustomSingleSlider * C::*, 8> bands{&C::m_eq1, &C::m_eq2, &C::m_eq3, &C::m_eq4,
                                                             &C::m_eq5, &C::m_eq6, &C::m_eq7, &C::m_eq8};
    for (int i = 0; i < 8; ++i) {
        // The bands get 200 down to 193, so no two share a level. Band 8 is sent as parameter 89,
        // value 193, extra 7, and stored in byte 82.
        const int v = 200 - i;
        rows.push_back({"EQ band " + std::to_string(i + 1),
                        br::kEq1Id + i,
                        [=](Editor& e) { orvel::test::slide(*(e.*bands[i]), v); },
                        {{82 + i, v, i}},
                        {{static_cast<std::size_t>(75 + i), v}}});
    }
    // "Flat": the eight levels at 127, each with its band.
    {
        EditCase flat{"EQ flat", 0, [](Editor& e) { raiseControlEvent(*e.m_eq_flat, wxEVT_BUTTON); }, {}, {}};
        for (int i = 0; i < 8; ++i) {
            flat.sends.push_back({82 + i, 127, i});
            flat.writes.push_back({static_cast<std::size_t>(75 + i), 127});
        }
        // The levels start at 10, so a band the button failed to move cannot read 127 by chance.
        flat.setUp = [bands](Editor& e) {
            for (auto band : bands) {
                (e.*band)->SetValue(10);
            }
        };
        flat.check = [bands](Editor& e) {
            for (auto band : bands) {
                EXPECT_EQ((e.*band)->GetValue(), 127);
            }
        };
        rows.push_back(flat);
    }
    const std::array<wxtyCustomChoice * C::*, 8> knobs{&C::m_knob1_assign, &C::m_knob2_assign, &C::m_knob3_assign,
                                                       &C::m_knob4_assign, &C::m_knob5_assign, &C::m_knob6_assign,
                                                       &C::m_knob7_assign, &C::m_knob8_assign};
    for (int k = 0; k < 8; ++k) {
        // Index, parameter and byte all advance with the knob: knob 1 gets entry 20 as parameter
        // 92 in byte 84, knob 8 entry 27 as parameter 99 in byte 91.
        choice("knob " + std::to_string(k + 1) + " assignment", knobs[k], br::kKnob1AssignId + k, 20 + k, 92 + k,
               {static_cast<std::size_t>(84 + k), 0});
    }
    panelOff("external control off", &C::m_ext_panel, br::kExtPanelId, 113, 110, 4);
    const std::array<wxtyCustomChoice * C::*, 3> sources{&C::m_ext_source_1, &C::m_ext_source_2, &C::m_ext_source_3};
    const std::array<wxtyCustomChoice * C::*, 3> options{&C::m_ext_option_1, &C::m_ext_option_2, &C::m_ext_option_3};
    const std::array<wxtyCustomSpin * C::*, 3> minima{&C::m_ext_min_1, &C::m_ext_min_2, &C::m_ext_min_3};
    const std::array<wxtyCustomSpin * C::*, 3> maxima{&C::m_ext_max_1, &C::m_ext_max_2, &C::m_ext_max_3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "external set " + std::to_string(i + 1) + " ";
        // Each set takes three bytes and four parameters; set 3 has bytes 107 to 109 and
        // parameters 122 to 125. The first byte is split, the target in bits 0 to 5 and the source
        // in bits 6 and 7, so source 3 is stored as 3 << 6 = 192.
        const auto at = static_cast<std::size_t>(101 + 3 * i);
        choice(n + "source 3", sources[i], br::kExtSource1Id + i, 3, 114 + 4 * i, {at, 0, 6, 2});
        choice(n + "target 27", options[i], br::kExtOption1Id + i, 27, 115 + 4 * i, {at, 0, 0, 6});
        spin(n + "minimum", minima[i], br::kExtMin1Id + i, 11 + i, 116 + 4 * i, {at + 1, 11 + i});
        spin(n + "maximum", maxima[i], br::kExtMax1Id + i, 240 + i, 117 + 4 * i, {at + 2, 240 + i});
    }
    // Bypassing and engaging are separate rows, each starting from the opposite state, because the
    // button's label has to follow in both directions.
    rows.push_back({"pedal bypassed",
                    br::kOnOffId,
                    [](Editor& e) { flip(*e.m_on_off, false); },
                    {{134, 0}},
                    {{110, 0, 3, 1}},
                    [](Editor& e) { e.m_on_off->SetValue(true); },
                    [](Editor& e) { EXPECT_EQ(e.m_on_off->GetLabel(), "Bypassed"); }});
    rows.push_back({"pedal engaged",
                    br::kOnOffId,
                    [](Editor& e) { flip(*e.m_on_off, true); },
                    {{134, 1}},
                    {{110, 1, 3, 1}},
                    [](Editor& e) { e.m_on_off->SetValue(false); },
                    [](Editor& e) { EXPECT_EQ(e.m_on_off->GetLabel(), "Engaged"); }});
    return rows;
}

// A test calls prepare, then takes its own baseline (clears the reports, fills the slot), then
// calls act. The order matters: a baseline taken before prepare would also count what loading the
// record does.
class BrovelEdits : public BrovelRig {
protected:
    // Before each change: the start record as a preset load leaves it, the
    // case's state, and nothing marked since.
    void prepare(const EditCase& c) {
        editor->WriteBlock(orvel::test::brovelStartRecord());
        // The load's sends and queued events are finished first, so that they cannot arrive after
        // the case's set-up.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        if (c.setUp) {
            c.setUp(*editor);
        }
        // A set-up has to move controls without writing the record, because the expected result is
        // worked out from the start record alone.
        ASSERT_EQ(record(), orvel::test::brovelStartRecord());
        editor->SetPresetEdited(false);
    }

    void act(const EditCase& c) {
        c.act(*editor);
        // Sends and toolkit events are waited for before anything is read, so a test can look at
        // the reports or the slot as soon as act returns.
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        // The whole record is compared, so a change that spills into a neighbouring bit or byte
        // fails too.
        EXPECT_EQ(record(), orvel::test::brovelRecordAfter(c.writes));
        if (c.check) {
            c.check(*editor);
        }
    }
};

// Each bound control has a case, so none of the rows below goes untried.
TEST(BrovelEditCases, EveryBoundControlIsChanged) {
    std::set<int> changed;
    for (const EditCase& c : editCases()) {
        changed.insert(c.controlId);
    }
    for (const orvel::ControlBinding& row : br::brovelBindings()) {
        // The set drops repeats, so 1 means at least one case, however many rows share the id.
        EXPECT_EQ(changed.count(row.controlId), 1u) << "no case for control " << row.controlId;
    }
}

TEST_F(BrovelEdits, DirectlyEachChangeSendsItsReportsAndStoresItsBits) {
    Emulated252 pedal;
    construct(&pedal.device());
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.what);
        prepare(c);
        pedal.transport().clearRecord();

        act(c);

        // Count, order and contents all have to match: A's type 4 must give parameter 3 and then
        // 255, both with value 4.
        EXPECT_EQ(pedal.sent(), orvel::test::brovelReportsOf(c.sends));
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// Behind the hub, the scene holding a 250, a 248 and the pedal in slot 2,
// whose record holds 129 bytes; first with the pedal on port 1, then on none.
TEST_F(BrovelEdits, BehindTheHubThePassThroughGoesWithAPortAndTheSlotTakesTheRecord) {
    for (const int port : {kEditPort, -1}) {
        SCOPED_TRACE(port >= 0 ? "on port 1" : "on no port");
        // The emulated pedal sits on port 1 in both rounds and only the editor's port index
        // changes. The second round thus shows that nothing is passed through even with a pedal
        // connected.
        orvel::sim::EmulatedHub hub({{.port = kEditPort, .productId = 252, .midiChannel = kEditChannel}});
        hub.hub().updateSubDevices();
        HubSceneDocument document;
        document.newScene();
        for (const int model : {250, 248, 252}) {
            HUB_PEDAL_DATA pedal;
            pedal.midiChannel = kEditChannel;
            pedal.paramCount = static_cast<std::uint8_t>(HUB_PEDAL_DATA::kParamCapacity);
            ASSERT_TRUE(document.addPedal(model, pedal));
        }
        open(&hub.hub(), [&](Editor& e) {
            e.m_sceneDocument = &document;
            e.m_hubSceneSlot = kEditSlot;
            e.m_hubPortIndex = port;
            e.m_midiChannel = kEditChannel;
        });
        ASSERT_TRUE(editor->IsHubBound());
        // Until the window's link has read the pedal (or shown its slot) every edit is refused.
        orvel::test::linkAsTheWindowDoes(*editor);

        for (const EditCase& c : editCases()) {
            SCOPED_TRACE(c.what);
            prepare(c);
            // Comes after prepare, which loads a record and may itself reach the slot or mark the
            // scene.
            document.slot(kEditSlot)->params.fill(kUntouched);
            document.setModified(false);
            // The hub's list grows over the cases, so this case's messages are the ones from this
            // count on.
            const std::size_t before = hub.passThroughs().size();

            act(c);

            const auto through = hub.passThroughs();
            // An ASSERT, because the loop below uses the same count to index c.sends.
            ASSERT_EQ(through.size() - before, port >= 0 ? c.sends.size() : 0u);
            for (std::size_t i = 0; i < through.size() - before; ++i) {
                const auto& sent = through[before + i];
                EXPECT_EQ(sent.command, 0x71);
                EXPECT_EQ(sent.portCode, orvel::test::kBrovelPortCode);
                EXPECT_EQ(sent.midiChannel, kEditChannel);
                EXPECT_EQ(sent.paramId, c.sends[i].number);
                EXPECT_EQ(sent.value, c.sends[i].value);
            }
            const auto& params = document.slot(kEditSlot)->params;
            Bytes expectedSlot(params.size(), kUntouched);
            const Bytes expected = record();
            // The record is laid over the first 112 bytes of 0xEE. The slot must therefore have
            // taken the whole record, not just the changed byte, while bytes 112 to 128 stay as
            // filled.
            std::copy(expected.begin(), expected.end(), expectedSlot.begin());
            EXPECT_EQ(Bytes(params.begin(), params.end()), expectedSlot);
            EXPECT_TRUE(document.isModified());
            EXPECT_TRUE(editor->IsPresetEdited());
        }
        // The editor goes before the hub and the scene it holds.
        frame->Destroy();
        // wxWidgets deletes a destroyed frame later, at idle time. The pointers are dropped here,
        // and ProcessIdle below brings the deletion forward while this round's hub and scene still
        // exist.
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// Offline every change reaches the record (a preset saved from it keeps
// them all); nothing is sent or marked.
TEST_F(BrovelEdits, OfflineEachChangeReachesTheRecordAlone) {
    construct(nullptr);
    for (const EditCase& c : editCases()) {
        SCOPED_TRACE(c.what);
        prepare(c);

        act(c);

        // The mark cleared by prepare must stay clear, although act has just compared the changed
        // record.
        EXPECT_FALSE(editor->IsPresetEdited());
    }
}

}  // namespace
