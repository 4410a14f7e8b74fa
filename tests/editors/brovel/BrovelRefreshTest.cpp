// The compressor editor's controls from its record, nothing sent back: every
// control from its field (the look-ahead in ms from 48 kHz samples, the
// makeup reference from -36 dB, the bass frequency from 25 Hz), a type of
// 255 clearing its choice so that its label shows while a position past the
// items keeps a choice as it was (the knee nibbles 11 to 15), compressor B's
// range knobs showing A's value where their link field is 1 and their own
// range always, the link lights on for any non-zero link field, the type
// settings of both compressors and an open (or hidden) type dialog, the
// on/off label, the readouts (also of knobs that already held the value),
// the look-ahead and makeup reference showing what their fields hold, the
// routing view, and a spin the user is typing into left alone.
//
// The records come from an emulated 252 through one poll each.

#include "BrovelTestRig.h"
#include "editors/brovel/BrovelLists.h"
#include "editors/brovel/TY252_Type_Editor.h"
#include "editors/kit/ReadBackSupport.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using orvel::test::Emulated252;
using orvel::test::kBrovelRecordSize;
using orvel::test::putMasked;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY252_Brovel_Editor;

// The range knobs, A's then B's, in the order of their value bytes.
using KnobMember = wxtyRangeKnob* orvel::brovel::BrovelControls::*;
using Ctl = orvel::brovel::BrovelControls;
constexpr KnobMember kKnobsA[] = {&Ctl::m_comp_ratio_a,   &Ctl::m_comp_threshold_a,   &Ctl::m_comp_attack_a,
                                  &Ctl::m_comp_release_a, &Ctl::m_comp_output_gain_a, &Ctl::m_comp_mix_a,
                                  &Ctl::m_comp_sc_hp_a,   &Ctl::m_comp_sc_lp_a};
constexpr KnobMember kKnobsB[] = {&Ctl::m_comp_ratio_b,   &Ctl::m_comp_threshold_b,   &Ctl::m_comp_attack_b,
                                  &Ctl::m_comp_release_b, &Ctl::m_comp_output_gain_b, &Ctl::m_comp_mix_b,
                                  &Ctl::m_comp_sc_hp_b,   &Ctl::m_comp_sc_lp_b};
constexpr std::size_t kFirstKnobA = 3;
constexpr std::size_t kFirstKnobB = 34;
// Knob k's link field: two bits of byte 92 (k 0-3) or 93 (k 4-7).
std::size_t linkByte(std::size_t k) { return 92 + k / 4; }
std::uint8_t linkMask(std::size_t k) { return static_cast<std::uint8_t>(0x03 << (2 * (k % 4))); }

// Knob k of A: value 100 + k, range 20 + k to 200 + k; of B: 50 + k, range
// 10 + k to 150 + k.
void putKnobs(Bytes& r) {
    for (std::size_t k = 0; k < 8; ++k) {
        r[kFirstKnobA + 3 * k] = static_cast<std::uint8_t>(100 + k);
        r[kFirstKnobA + 3 * k + 1] = static_cast<std::uint8_t>(20 + k);
        r[kFirstKnobA + 3 * k + 2] = static_cast<std::uint8_t>(200 + k);
        r[kFirstKnobB + 3 * k] = static_cast<std::uint8_t>(50 + k);
        r[kFirstKnobB + 3 * k + 1] = static_cast<std::uint8_t>(10 + k);
        r[kFirstKnobB + 3 * k + 2] = static_cast<std::uint8_t>(150 + k);
    }
}

// A record with a value of its own in every field the panel shows.
Bytes fullRecord() {
    Bytes r(kBrovelRecordSize, 0);
    putMasked(r, 0, 0x01, 1);  // A on, not muted, knee 7
    putMasked(r, 0, 0xF0, 7);
    r[1] = 5;
    putMasked(r, 2, 0x01, 1);
    putMasked(r, 2, 0xFE, 72);  // 1.5 ms
    putKnobs(r);
    putMasked(r, 27, 0x01, 1);  // automatic makeup on, attack not included, reference 20
    putMasked(r, 27, 0xF8, 20);
    r[28] = 90;
    putMasked(r, 31, 0x02, 1);  // B off, muted, knee 3
    putMasked(r, 31, 0xF0, 3);
    r[32] = 16;
    putMasked(r, 33, 0xFE, 24);  // 0.5 ms, look-ahead off
    putMasked(r, 58, 0x02, 1);   // automatic makeup off, attack included, reference 30
    putMasked(r, 58, 0xF8, 30);
    r[59] = 200;
    r[62] = 33;
    r[63] = 4;
    r[64] = 11;
    r[65] = 44;
    r[66] = 55;
    r[67] = 66;
    r[68] = 100;  // 125 Hz
    r[69] = 77;
    r[70] = 120;
    r[71] = 88;
    r[72] = 130;
    putMasked(r, 73, 0x01, 1);
    putMasked(r, 73, 0x0E, 2);
    r[74] = 99;
    for (std::size_t band = 0; band < 8; ++band) {
        r[75 + band] = static_cast<std::uint8_t>(10 * (band + 1));
    }
    putMasked(r, 83, 0x0E, 1);  // graphic EQ off, location 1
    for (std::size_t knob = 0; knob < 8; ++knob) {
        r[84 + knob] = static_cast<std::uint8_t>(knob + 1);
    }
    r[94] = 0x15;  // A: expander, peak, instant; B: compressor, RMS, not instant
    for (std::size_t i = 0; i < 6; ++i) {
        r[95 + i] = static_cast<std::uint8_t>(11 * (i + 1));
    }
    r[101] = (2 << 6) | 5;
    r[102] = 12;
    r[103] = 212;
    r[104] = (1 << 6) | 27;
    r[105] = 13;
    r[106] = 213;
    r[107] = 3 << 6;
    r[108] = 14;
    r[109] = 214;
    r[110] = 2 | 8 | 16;  // routing 2, engaged, external control on
    r[111] = 5;
    return r;
}

class BrovelRefresh : public orvel::test::BrovelRig {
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
            EXPECT_TRUE(report[0] == 0x45 || report[0] == 0x75) << "a refresh sent something to the pedal";
        }
        BrovelRig::TearDown();
    }
    // The pedal holds `r` under a new edit count; one poll brings it to the
    // controls.
    void show(const Bytes& r) {
        pedal.emulator().setEditBuffer(r);
        pedal.emulator().setPresetChangeCounter(++counter);
        editor->ReadDevicePreset();
        orvel::test::flushToolkitEvents();
        ASSERT_EQ(record(), r);
    }

    Emulated252 pedal;
    int counter = 0;
};

TEST_F(BrovelRefresh, EveryControlShowsItsField) {
    show(fullRecord());
    struct Row {
        const char* what;
        std::function<double(Editor&)> shown;
        double expected;
    };
    const Row rows[] = {
        {"type A", [](Editor& e) { return e.m_comp_type_a->GetSelection(); }, 5},
        {"A on", [](Editor& e) { return e.m_enable_a->GetValue(); }, 1},
        {"A muted", [](Editor& e) { return e.m_mute_a->GetValue(); }, 0},
        {"knee A", [](Editor& e) { return e.m_comp_knee_width_a->GetSelection(); }, 7},
        {"look-ahead A on", [](Editor& e) { return e.m_la_enable_a->GetValue(); }, 1},
        {"look-ahead A: 72 samples are 1.5 ms", [](Editor& e) { return e.m_la_delay_a->GetValue(); }, 1.5},
        {"makeup A on", [](Editor& e) { return e.m_mug_enable_a->GetValue(); }, 1},
        {"makeup A with attack", [](Editor& e) { return e.m_mug_inc_atk_a->GetValue(); }, 0},
        {"makeup reference A: 20 is -16 dB", [](Editor& e) { return e.m_mug_ref_a->GetValue(); }, -16},
        {"makeup trim A", [](Editor& e) { return e.m_mug_adjust_a->GetValue(); }, 90},
        {"type B", [](Editor& e) { return e.m_comp_type_b->GetSelection(); }, 16},
        {"B on", [](Editor& e) { return e.m_enable_b->GetValue(); }, 0},
        {"B muted", [](Editor& e) { return e.m_mute_b->GetValue(); }, 1},
        {"knee B", [](Editor& e) { return e.m_comp_knee_width_b->GetSelection(); }, 3},
        {"look-ahead B on", [](Editor& e) { return e.m_la_enable_b->GetValue(); }, 0},
        {"look-ahead B: 24 samples are 0.5 ms", [](Editor& e) { return e.m_la_delay_b->GetValue(); }, 0.5},
        {"makeup B on", [](Editor& e) { return e.m_mug_enable_b->GetValue(); }, 0},
        {"makeup B with attack", [](Editor& e) { return e.m_mug_inc_atk_b->GetValue(); }, 1},
        {"makeup reference B: 30 is -6 dB", [](Editor& e) { return e.m_mug_ref_b->GetValue(); }, -6},
        {"makeup trim B", [](Editor& e) { return e.m_mug_adjust_b->GetValue(); }, 200},
        {"crossfade", [](Editor& e) { return e.m_ab_crossfade->GetValue(); }, 33},
        {"routing mode", [](Editor& e) { return e.m_comp_config->GetSelection(); }, 4},
        {"input routing", [](Editor& e) { return e.m_routing_option->GetSelection(); }, 2},
        {"band split", [](Editor& e) { return e.m_band_split->GetSelection(); }, 11},
        {"input gain 1", [](Editor& e) { return e.m_input1_gain->GetValue(); }, 44},
        {"input gain 2", [](Editor& e) { return e.m_input2_gain->GetValue(); }, 55},
        {"bass", [](Editor& e) { return e.m_bass->GetValue(); }, 66},
        {"bass frequency: 100 is 125 Hz", [](Editor& e) { return e.m_bass_frequency->GetValue(); }, 125},
        {"mid", [](Editor& e) { return e.m_mid->GetValue(); }, 77},
        {"mid frequency as stored", [](Editor& e) { return e.m_mid_frequency->GetValue(); }, 120},
        {"treble", [](Editor& e) { return e.m_treble->GetValue(); }, 88},
        {"treble frequency as stored", [](Editor& e) { return e.m_treble_frequency->GetValue(); }, 130},
        {"tone location", [](Editor& e) { return e.m_tone_location->GetSelection(); }, 2},
        {"tone stage on", [](Editor& e) { return e.m_tone_panel->IsOn(); }, 1},
        {"gate", [](Editor& e) { return e.m_gate->GetValue(); }, 99},
        {"EQ band 1", [](Editor& e) { return e.m_eq1->GetValue(); }, 10},
        {"EQ band 2", [](Editor& e) { return e.m_eq2->GetValue(); }, 20},
        {"EQ band 3", [](Editor& e) { return e.m_eq3->GetValue(); }, 30},
        {"EQ band 4", [](Editor& e) { return e.m_eq4->GetValue(); }, 40},
        {"EQ band 5", [](Editor& e) { return e.m_eq5->GetValue(); }, 50},
        {"EQ band 6", [](Editor& e) { return e.m_eq6->GetValue(); }, 60},
        {"EQ band 7", [](Editor& e) { return e.m_eq7->GetValue(); }, 70},
        {"EQ band 8", [](Editor& e) { return e.m_eq8->GetValue(); }, 80},
        {"EQ location", [](Editor& e) { return e.m_geq_location->GetSelection(); }, 1},
        {"EQ on", [](Editor& e) { return e.m_eq_panel->IsOn(); }, 0},
        {"knob 1 assignment", [](Editor& e) { return e.m_knob1_assign->GetSelection(); }, 1},
        {"knob 2 assignment", [](Editor& e) { return e.m_knob2_assign->GetSelection(); }, 2},
        {"knob 3 assignment", [](Editor& e) { return e.m_knob3_assign->GetSelection(); }, 3},
        {"knob 4 assignment", [](Editor& e) { return e.m_knob4_assign->GetSelection(); }, 4},
        {"knob 5 assignment", [](Editor& e) { return e.m_knob5_assign->GetSelection(); }, 5},
        {"knob 6 assignment", [](Editor& e) { return e.m_knob6_assign->GetSelection(); }, 6},
        {"knob 7 assignment", [](Editor& e) { return e.m_knob7_assign->GetSelection(); }, 7},
        {"knob 8 assignment", [](Editor& e) { return e.m_knob8_assign->GetSelection(); }, 8},
        {"external control on", [](Editor& e) { return e.m_ext_panel->IsOn(); }, 1},
        {"external source 1", [](Editor& e) { return e.m_ext_source_1->GetSelection(); }, 2},
        {"external target 1", [](Editor& e) { return e.m_ext_option_1->GetSelection(); }, 5},
        {"external minimum 1", [](Editor& e) { return e.m_ext_min_1->GetValue(); }, 12},
        {"external maximum 1", [](Editor& e) { return e.m_ext_max_1->GetValue(); }, 212},
        {"external source 2", [](Editor& e) { return e.m_ext_source_2->GetSelection(); }, 1},
        {"external target 2", [](Editor& e) { return e.m_ext_option_2->GetSelection(); }, 27},
        {"external minimum 2", [](Editor& e) { return e.m_ext_min_2->GetValue(); }, 13},
        {"external maximum 2", [](Editor& e) { return e.m_ext_max_2->GetValue(); }, 213},
        {"external source 3", [](Editor& e) { return e.m_ext_source_3->GetSelection(); }, 3},
        {"external target 3", [](Editor& e) { return e.m_ext_option_3->GetSelection(); }, 0},
        {"external minimum 3", [](Editor& e) { return e.m_ext_min_3->GetValue(); }, 14},
        {"external maximum 3", [](Editor& e) { return e.m_ext_max_3->GetValue(); }, 214},
        {"engaged", [](Editor& e) { return e.m_on_off->GetValue(); }, 1},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(row.shown(*editor), row.expected) << row.what;
    }
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const wxtyRangeKnob& a = *(editor->*kKnobsA[k]);
        const wxtyRangeKnob& b = *(editor->*kKnobsB[k]);
        EXPECT_EQ(a.GetValue(), 100 + k);
        EXPECT_EQ(a.GetRangeStart(), 20 + k);
        EXPECT_EQ(a.GetRangeEnd(), 200 + k);
        EXPECT_EQ(b.GetValue(), 50 + k);
        EXPECT_EQ(b.GetRangeStart(), 10 + k);
        EXPECT_EQ(b.GetRangeEnd(), 150 + k);
        EXPECT_FALSE(a.IsLinked());
        EXPECT_FALSE(b.IsLinked());
    }
}

// The type settings of both compressors, kept for their dialogs and the
// curves whether or not a dialog was opened.
TEST_F(BrovelRefresh, TheTypeSettingsOfBothCompressorsFollowTheRecord) {
    show(fullRecord());
    const Editor::TypeSettings& a = editor->GetTypeSettings(Editor::kCompressorA);
    EXPECT_EQ(a.mode, 1);
    EXPECT_EQ(a.detect, 0);
    EXPECT_EQ(a.instant, 1);
    EXPECT_EQ(a.attackShaping, 11);
    EXPECT_EQ(a.releaseShaping, 22);
    EXPECT_EQ(a.shapingMix, 33);
    const Editor::TypeSettings& b = editor->GetTypeSettings(Editor::kCompressorB);
    EXPECT_EQ(b.mode, 0);
    EXPECT_EQ(b.detect, 1);
    EXPECT_EQ(b.instant, 0);
    EXPECT_EQ(b.attackShaping, 44);
    EXPECT_EQ(b.releaseShaping, 55);
    EXPECT_EQ(b.shapingMix, 66);

    Bytes r = fullRecord();
    r[94] = 0x3F & ~0x01;  // A's mode back to compressor, everything else on
    show(r);
    EXPECT_EQ(editor->GetTypeSettings(Editor::kCompressorA).mode, 0);
    EXPECT_EQ(editor->GetTypeSettings(Editor::kCompressorB).mode, 1);
    EXPECT_EQ(editor->GetTypeSettings(Editor::kCompressorB).instant, 1);
}

// Record after record: a type of 255 clears the type choice so that its
// label shows; any other position past the items, and a knee nibble of 11
// to 15, keeps what the choice showed.
TEST_F(BrovelRefresh, ATypeOf255ClearsItsChoiceAndAPositionPastTheItemsKeepsIt) {
    struct Step {
        int type;
        int knee;
        int shownType;
        int shownKnee;
    };
    const Step steps[] = {
        {5, 7, 5, 7},    {255, 11, -1, 7}, {3, 15, 3, 7},   {40, 10, 3, 10},
        {255, 0, -1, 0}, {254, 12, -1, 0}, {16, 13, 16, 0}, {0, 14, 0, 0},
    };
    Bytes r = fullRecord();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.type) + "/" + std::to_string(step.knee));
        r[1] = static_cast<std::uint8_t>(step.type);
        r[32] = static_cast<std::uint8_t>(step.type);
        putMasked(r, 0, 0xF0, step.knee);
        putMasked(r, 31, 0xF0, step.knee);
        show(r);
        EXPECT_EQ(editor->m_comp_type_a->GetSelection(), step.shownType);
        EXPECT_EQ(editor->m_comp_type_b->GetSelection(), step.shownType);
        EXPECT_EQ(editor->m_comp_knee_width_a->GetSelection(), step.shownKnee);
        EXPECT_EQ(editor->m_comp_knee_width_b->GetSelection(), step.shownKnee);
        EXPECT_EQ(record()[1], step.type) << "the record keeps what the pedal holds";
        EXPECT_EQ(editor->m_comp_type_a->GetLabel(), orvel::brovel::kCustomTypeLabel);
    }
}

// Each parameter's link field on its own: 1 makes B's knob show A's value,
// any non-zero value lights both knobs; B's range is always its own, and
// the other parameters stay unlinked.
TEST_F(BrovelRefresh, ALinkFieldOf1ShowsAsValueOnBAndAnyLinkLightsBothKnobs) {
    for (std::size_t k = 0; k < 8; ++k) {
        for (int link = 0; link <= 3; ++link) {
            SCOPED_TRACE("knob " + std::to_string(k) + ", link " + std::to_string(link));
            Bytes r = fullRecord();
            putMasked(r, linkByte(k), linkMask(k), link);
            show(r);
            const wxtyRangeKnob& a = *(editor->*kKnobsA[k]);
            const wxtyRangeKnob& b = *(editor->*kKnobsB[k]);
            EXPECT_EQ(a.GetValue(), 100 + k);
            EXPECT_EQ(b.GetValue(), link == 1 ? 100 + k : 50 + k);
            EXPECT_EQ(b.GetRangeStart(), 10 + k);
            EXPECT_EQ(b.GetRangeEnd(), 150 + k);
            EXPECT_EQ(a.IsLinked(), link != 0);
            EXPECT_EQ(b.IsLinked(), link != 0);
            const std::size_t other = (k + 1) % 8;
            EXPECT_FALSE((editor->*kKnobsA[other])->IsLinked());
            EXPECT_FALSE((editor->*kKnobsB[other])->IsLinked());
            EXPECT_EQ((editor->*kKnobsB[other])->GetValue(), 50 + other);
        }
    }
}

TEST_F(BrovelRefresh, TheOnOffLabelFollowsTheEngagedBit) {
    struct Case {
        bool engaged;
        const char* label;
    };
    const Case cases[] = {{true, "Engaged"}, {false, "Bypassed"}, {true, "Engaged"}};
    Bytes r = fullRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        putMasked(r, 110, 0x08, c.engaged ? 1 : 0);
        show(r);
        EXPECT_EQ(editor->m_on_off->GetValue(), c.engaged);
        EXPECT_EQ(editor->m_on_off->GetLabel(), c.label);
    }
}

// A spin the user is typing into keeps the typing; the others follow.
TEST_F(BrovelRefresh, ASpinTheUserIsTypingIntoIsLeftAlone) {
    show(fullRecord());
    if (!orvel::test::focusOn(*frame, *editor->m_bass_frequency)) {
        GTEST_SKIP() << "the display gives no window the keyboard focus";
    }
    Bytes r = fullRecord();
    r[68] = 50;
    r[70] = 60;
    show(r);
    EXPECT_EQ(editor->m_bass_frequency->GetValue(), 125) << "the focused spin stays";
    EXPECT_EQ(editor->m_mid_frequency->GetValue(), 60);
}

// A type dialog made once and hidden again shows what the record holds
// when it is next shown; a dialog never opened is not made by a refresh.
TEST_F(BrovelRefresh, AHiddenTypeDialogFollowsTheRecord) {
    show(fullRecord());
    editor->OpenTypeEditor(Editor::kCompressorA);
    TY252_Type_Editor* dialog = editor->GetTypeEditor(Editor::kCompressorA);
    ASSERT_NE(dialog, nullptr);
    dialog->Hide();
    EXPECT_EQ(dialog->m_ate_mode->GetSelection(), 1);

    Bytes r = fullRecord();
    r[94] = 0x02 | 0x08;  // A: compressor, RMS, not instant; B: expander
    r[95] = 70;
    r[96] = 80;
    r[97] = 90;
    show(r);
    EXPECT_EQ(dialog->m_ate_mode->GetSelection(), 0);
    EXPECT_EQ(dialog->m_ate_detect->GetSelection(), 1);
    EXPECT_FALSE(dialog->m_ate_instant->GetValue());
    EXPECT_EQ(dialog->m_ate_attack_sd->GetValue(), 70);
    EXPECT_EQ(dialog->m_ate_release_sd->GetValue(), 80);
    EXPECT_EQ(dialog->m_ate_sd_mix->GetValue(), 90);
    // Its value labels follow the knobs, as their own updaters make them.
    const wxString shown = dialog->m_ate_attack_sd_value->GetLabel();
    dialog->m_ate_attack_sd_value->SetLabel("stale");
    dialog->UpdateAttackSdLabel();
    EXPECT_EQ(dialog->m_ate_attack_sd_value->GetLabel(), shown);
    EXPECT_EQ(editor->GetTypeEditor(Editor::kCompressorB), nullptr);
}

// The readouts under the knobs follow each refresh, as their own updaters
// make them from the knobs just set.
TEST_F(BrovelRefresh, TheReadoutsFollowTheKnobs) {
    struct Readout {
        const char* what;
        wxtyStatusLabel* orvel::brovel::BrovelControls::*label;
        void (Editor::*update)();
        std::size_t byte;
    };
    const Readout readouts[] = {
        {"input gain 1", &Ctl::m_input1_gain_readout, &Editor::UpdateInputGainLabel1, 65},
        {"ratio A", &Ctl::m_comp_ratio_a_readout, &Editor::UpdateRatioLabelA, 3},
        {"threshold B", &Ctl::m_comp_threshold_b_readout, &Editor::UpdateThresholdLabelB, 37},
    };
    show(fullRecord());
    std::vector<wxString> before;
    for (const Readout& readout : readouts) {
        before.push_back((editor->*readout.label)->GetLabel());
    }
    Bytes r = fullRecord();
    for (const Readout& readout : readouts) {
        r[readout.byte] = 240;
    }
    show(r);
    for (std::size_t i = 0; i < std::size(readouts); ++i) {
        SCOPED_TRACE(readouts[i].what);
        wxtyStatusLabel& label = *(editor->*readouts[i].label);
        const wxString shown = label.GetLabel();
        EXPECT_NE(shown, before[i]) << "the readout moved with its knob";
        label.SetLabel("stale");
        (editor->*readouts[i].update)();
        EXPECT_EQ(label.GetLabel(), shown);
    }
}

// A record whose knob values are the page's start values (full ranges) on a
// page just built: the knobs already hold those values, and the readouts
// still read the knobs as set (not the travel where the knobs were made).
TEST_F(BrovelRefresh, ReadoutsReadKnobsThatAlreadyHeldTheirValue) {
    struct StartKnob {
        wxtyStatusLabel* orvel::brovel::BrovelControls::*readoutA;
        wxtyStatusLabel* orvel::brovel::BrovelControls::*readoutB;
        std::uint8_t value;  // the page's start value
        const char* shown;
    };
    // In the order of the value bytes.
    const StartKnob knobs[] = {
        {&Ctl::m_comp_ratio_a_readout, &Ctl::m_comp_ratio_b_readout, 0, "1.00 : 1"},
        {&Ctl::m_comp_threshold_a_readout, &Ctl::m_comp_threshold_b_readout, 0, "-60.0 dB"},
        {&Ctl::m_comp_attack_a_readout, &Ctl::m_comp_attack_b_readout, 127, "10.7 ms"},
        {&Ctl::m_comp_release_a_readout, &Ctl::m_comp_release_b_readout, 127, "10.7 ms"},
        {&Ctl::m_comp_output_gain_a_readout, &Ctl::m_comp_output_gain_b_readout, 64, "-11.9 dB"},
        {&Ctl::m_comp_mix_a_readout, &Ctl::m_comp_mix_b_readout, 254, "0.0% Wet"},
        {&Ctl::m_comp_sc_hp_a_readout, &Ctl::m_comp_sc_hp_b_readout, 254, "10000.0 Hz"},
        {&Ctl::m_comp_sc_lp_a_readout, &Ctl::m_comp_sc_lp_b_readout, 254, "24000.0 Hz"},
    };
    Bytes r = fullRecord();
    for (std::size_t k = 0; k < std::size(knobs); ++k) {
        for (const std::size_t first : {kFirstKnobA, kFirstKnobB}) {
            r[first + 3 * k] = knobs[k].value;
            r[first + 3 * k + 1] = 0;
            r[first + 3 * k + 2] = 254;
        }
    }
    show(r);
    for (std::size_t k = 0; k < std::size(knobs); ++k) {
        SCOPED_TRACE(knobs[k].shown);
        EXPECT_EQ((editor->*kKnobsA[k])->GetValue(), knobs[k].value);
        EXPECT_EQ((editor->*knobs[k].readoutA)->GetLabel(), knobs[k].shown);
        EXPECT_EQ((editor->*knobs[k].readoutB)->GetLabel(), knobs[k].shown);
    }
}

// The look-ahead shows the record's 48 kHz samples as ms, between its 0.25 ms
// steps too; a time beyond its 0.25 to 2 ms shows at the nearer end. The
// makeup reference shows every code of its five bits: 31, one past the
// -6 dB it offers, as -5 dB, its top then reaching there. The record keeps
// every value it held (show checks it after the refresh).
TEST_F(BrovelRefresh, TheLookAheadAndMakeupReferenceShowWhatTheirFieldsHold) {
    struct Case {
        int samples;
        const char* lookAhead;
        int reference;
        double db;
        double top;
    };
    const Case cases[] = {
        {0, "0.25 ms", 0, -36, -6},   {11, "0.25 ms", 1, -35, -6},  {13, "0.27 ms", 30, -6, -6},
        {50, "1.04 ms", 31, -5, -5},  {96, "2.00 ms", 12, -24, -6}, {97, "2.00 ms", 31, -5, -5},
        {127, "2.00 ms", 30, -6, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " samples, reference " << c.reference);
        Bytes r = fullRecord();
        for (const std::size_t byte : {2, 33}) {
            putMasked(r, byte, 0xFE, c.samples);
        }
        for (const std::size_t byte : {27, 58}) {
            putMasked(r, byte, 0xF8, c.reference);
        }
        show(r);
        for (wxtyCustomSpin* spin : {editor->m_la_delay_a, editor->m_la_delay_b}) {
            EXPECT_EQ(spin->GetDisplayText(), c.lookAhead);
            EXPECT_EQ(spin->GetMax(), 2);
        }
        if (c.samples >= 12 && c.samples <= 96) {
            EXPECT_DOUBLE_EQ(editor->m_la_delay_a->GetValue(), c.samples / 48.0);
        }
        for (wxtyCustomSpin* spin : {editor->m_mug_ref_a, editor->m_mug_ref_b}) {
            EXPECT_EQ(spin->GetValue(), c.db);
            EXPECT_EQ(spin->GetMax(), c.top);
            EXPECT_EQ(spin->GetMin(), -36);
        }
    }
}

// The routing mode the record holds decides what is enabled; a mode past
// the six keeps the view (and the choice) as they were.
TEST_F(BrovelRefresh, TheRoutingViewFollowsTheRoutingMode) {
    struct Step {
        int mode;
        bool crossfade;
        bool bandSplit;
        bool compressorB;
    };
    const Step steps[] = {
        {0, false, false, false}, {3, true, true, true},    {7, true, true, true},
        {1, false, false, true},  {5, false, false, false}, {2, true, false, true},
    };
    Bytes r = fullRecord();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.mode);
        r[63] = static_cast<std::uint8_t>(step.mode);
        show(r);
        EXPECT_EQ(editor->m_ab_crossfade->IsEnabled(), step.crossfade);
        EXPECT_EQ(editor->m_band_split->IsEnabled(), step.bandSplit);
        EXPECT_EQ(editor->m_comp_ratio_b->IsEnabled(), step.compressorB);
        EXPECT_EQ(editor->m_enable_b->IsEnabled(), step.compressorB);
    }
}

}  // namespace
