// "Reset To Defaults": the record takes the default sound (six fields and
// the bits no field covers keep their values), the pattern choices go back
// to "Select Preset...", every control shows the record, and the record is
// sent as a whole: to an open pedal as one edit-buffer write; behind the hub
// into the scene slot that holds the pedal and through the hub to it, or,
// with no slot, into the pedal's own record; never parameter by parameter.

#include "QY9ReadBackSupport.h"
#include "QY9TestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/qy9/QY9Layout.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomPanel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::test::choiceText;
using orvel::test::Emulated249;
using orvel::test::qy9Sound;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;
namespace qy9 = orvel::qy9;

// One field of the record: its bits in place.
struct Field {
    const char* what;
    std::size_t byte;
    std::uint8_t mask;
    std::uint8_t value;
};

// The defaults, a few of every kind.
const Field kDefaults[] = {
    {"input1_gain", 0, 0xFF, 64},
    {"input2_gain", 1, 0xFF, 0},
    {"master_depth", 2, 0xFF, 254},
    {"mix", 6, 0xFF, 254},
    {"output_balance", 9, 0xFF, 127},
    {"voice1_level", 10, 0xFF, 127},
    {"voice1_detune", 12, 0xFF, 127},
    {"voice1 Oct -- and Semi --", 14, 0xFF, 4 | 11 << 3},
    {"voice1 Mono Input 1, mode and envelope 0", 15, 0xFF, 11 << 2},
    {"voice1 destination 1, on", 16, 0x1F, 1 | 1 << 4},
    {"voice2_level", 17, 0xFF, 0},
    {"voice2 Mono Input 1", 22, 0xFF, 11 << 2},
    {"voice4 destination 0, off", 37, 0x1F, 0},
    {"filter1 type 2, on", 41, 0xFF, 2 | 1 << 7},
    {"filter1 pitch track, mix 1 on", 42, 0x1F, 1 << 4},
    {"filter2 type 2, on", 46, 0xFF, 2 | 1 << 7},
    {"envelope1 type 1", 51, 0x3F, 1},
    {"envelope2_speed", 53, 0xFF, 127},
    {"distortion_drive", 56, 0xFF, 100},
    {"distortion on, type 0", 59, 0x1F, 1 << 4},
    {"fm inputs", 62, 0x03, 0},
    {"mono_pitch_filter2", 64, 0xFF, 127},
    {"lfo beat division 2", 70, 0xFF, 2 << 5},
    {"lfo_tempo low byte", 71, 0xFF, 0},
    {"lfo_tempo high byte", 74, 0xFF, 0},
    {"sequencer1_steps", 75, 0xFF, 14},
    {"sequencer1 first step", 76, 0xFF, 24},
    {"sequencer2 last step", 108, 0xFF, 24},
    {"harmony_tuning", 109, 0xFF, 100},
    {"harmony_interval1", 110, 0x70, 1 << 4},
    {"harmony_interval2", 111, 0xE0, 3 << 5},
    {"pitch input, mode, low note 15", 112, 0x7F, 15 << 2},
    {"pitch_detect_high_note", 113, 0x3F, 0},
    {"knob1_assign", 114, 0xFF, 3},
    {"knob2_assign", 115, 0xFF, 4},
    {"ext1 destination 34, source 0", 117, 0xFF, 34},
    {"ext1_min", 118, 0xFF, 0},
    {"ext1_max", 119, 0xFF, 254},
    {"ext3 destination 36", 123, 0xFF, 36},
    {"ext_control_enable", 116, 0x20, 0},
};

// What a reset keeps: six fields, and bits no field covers.
struct KeptField {
    const char* what;
    std::size_t byte;
    std::uint8_t mask;
};
const KeptField kKept[] = {
    {"harmony_key", 110, 0x0F},
    {"harmony_mode", 111, 0x1F},
    {"routing_option, filter2_correction, on_off_status, lfo_midi_clock_sync", 116, 0x5F},
    {"bits 5-7 of voice 1's byte 16", 16, 0xE0},
    {"byte 126", 126, 0xFF},
    {"byte 127", 127, 0xFF},
};

class QY9Reset : public orvel::test::QY9Rig {};

TEST_F(QY9Reset, OfflineTheRecordTakesTheDefaultsAndEveryControlShowsThem) {
    construct(nullptr);
    const Bytes before = qy9Sound(9);
    editor->WriteBlock(before);
    for (const qy9::SequencerControls& sequencer : editor->sequencers) {
        ASSERT_NE(sequencer.pattern, nullptr);
        sequencer.pattern->SetSelection(3);
    }

    editor->ResetToDefaults();
    const Bytes r = record();
    for (const Field& f : kDefaults) {
        EXPECT_EQ(r[f.byte] & f.mask, f.value) << f.what;
    }
    for (const KeptField& k : kKept) {
        EXPECT_EQ(r[k.byte] & k.mask, before[k.byte] & k.mask) << k.what;
    }
    for (const qy9::SequencerControls& sequencer : editor->sequencers) {
        EXPECT_EQ(sequencer.pattern->GetSelection(), -1) << "the label \"Select Preset...\" shows";
    }
    EXPECT_EQ(choiceText(editor->voices[0].source), "Mono Input 1");
    ASSERT_NE(editor->voices[0].destination, nullptr);
    EXPECT_EQ(editor->voices[0].destination->GetSelection(), 1);
    EXPECT_TRUE(editor->sections[qy9::kVoice1Section]->IsOn());
    for (qy9::Section voice : {qy9::kVoice2Section, qy9::kVoice3Section, qy9::kVoice4Section}) {
        EXPECT_FALSE(editor->sections[voice]->IsOn()) << voice;
    }
    EXPECT_EQ(editor->master[0]->GetValue(), 64);
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QY9Reset, WithThePedalOneRecordWriteAndNoSingleParameter) {
    Emulated249 pedal(1, 20);
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    pedal.transport().clearRecord();
    editor->ResetToDefaults();
    editor->WaitForSends();
    EXPECT_EQ(requestsOf(pedal.sent(), 0x76).size(), 4u);
    EXPECT_EQ(pedal.sent().size(), 4u) << "nothing else: no parameter sent alone";
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());
}

constexpr int kResetPort = 1;
constexpr int kResetChannel = 6;

class QY9HubReset : public orvel::test::QY9Rig {
protected:
    // The 249 on port 1 holding qy9Sound(2); the scene holds a 262 in slot 0
    // and the 249 in slot 1, whose MIDI channel is not yet the editor's.
    // The links set, as the window sets them; not yet linked.
    void openOnHub(int slot) {
        scene = std::make_unique<orvel::test::HubScene>(262, 4, 2, 61);
        scene->hub.plugPedal(
            {.port = kResetPort, .productId = 249, .midiChannel = kResetChannel, .settings = qy9Sound(2)});
        scene->hub.hub().updateSubDevices();
        HUB_PEDAL_DATA synth;
        synth.midiChannel = 9;
        synth.paramCount = 128;
        synth.params.fill(0x55);
        ASSERT_TRUE(scene->document.addPedal(249, synth));
        open(&scene->hub.hub(), [&](TY249_QY9_Editor& e) {
            e.m_sceneDocument = &scene->document;
            e.m_hubPortIndex = kResetPort;
            e.m_hubSceneSlot = slot;
            e.m_midiChannel = kResetChannel;
        });
        orvel::test::flushToolkitEvents();
        scene->document.setModified(false);
        scene->hub.transport().clearRecord();
    }
    // The window's link: the pedal's record read through its port; then
    // nothing marked or sent since.
    void link() {
        orvel::test::linkAsTheWindowDoes(*editor);
        ASSERT_EQ(record(), qy9Sound(2)) << "the record holds the pedal's settings";
        scene->document.setModified(false);
        editor->SetPresetEdited(false);
        scene->hub.transport().clearRecord();
    }
    // What the reset keeps are the pedal's own bits, not the page's.
    void expectKeptFromThePedal() {
        const Bytes r = record();
        const Bytes onPedal = qy9Sound(2);
        for (const KeptField& k : kKept) {
            EXPECT_EQ(r[k.byte] & k.mask, onPedal[k.byte] & k.mask) << k.what;
        }
    }

    std::unique_ptr<orvel::test::HubScene> scene;
};

// Before the window's link has read the pedal the record holds the page's
// construction bits, some of which a reset keeps: the reset reaches neither
// the pedal nor the slot. Once linked it goes with the pedal's own bits.
TEST_F(QY9HubReset, APortAndASlotTakeTheRecordIntoTheSlotAndSendIt) {
    openOnHub(1);
    const HUB_PEDAL_DATA other = *scene->document.slot(0);
    const HUB_PEDAL_DATA own = *scene->document.slot(1);
    editor->ResetToDefaults();
    editor->WaitForSends();
    EXPECT_EQ(scene->hub.pedal(kResetPort).settings, qy9Sound(2)) << "refused before the first read";
    EXPECT_EQ(*scene->document.slot(1), own);
    EXPECT_FALSE(scene->document.isModified());
    EXPECT_FALSE(editor->IsPresetEdited());

    link();
    editor->ResetToDefaults();
    editor->WaitForSends();
    expectKeptFromThePedal();
    const HUB_PEDAL_DATA& slot = *scene->document.slot(1);
    EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + 128), record());
    EXPECT_EQ(slot.midiChannel, kResetChannel);
    EXPECT_EQ(scene->hub.pedal(kResetPort).settings, record());
    EXPECT_TRUE(requestsOf(scene->hub.sent(), 0x76).empty());
    EXPECT_TRUE(requestsOf(scene->hub.sent(), 0x71).empty()) << "no parameter passed through alone";
    EXPECT_TRUE(scene->document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(*scene->document.slot(0), other);
}

// The port holds the pedal but no slot is linked: the pedal's own record is
// read, takes the defaults and goes back; no slot is touched.
TEST_F(QY9HubReset, APortWithoutASlotWritesThePedalsOwnRecordOnly) {
    openOnHub(-1);
    link();
    const HUB_PEDAL_DATA slot0 = *scene->document.slot(0);
    const HUB_PEDAL_DATA slot1 = *scene->document.slot(1);
    editor->ResetToDefaults();
    editor->WaitForSends();
    EXPECT_EQ(requestsOf(scene->hub.sent(), 0x6C).size(), 1u) << "the pedal's record read first";
    expectKeptFromThePedal();
    EXPECT_EQ(scene->hub.pedal(kResetPort).settings, record());
    EXPECT_EQ(scene->hub.pedal(kResetPort).midiChannel, kResetChannel);
    EXPECT_EQ(*scene->document.slot(0), slot0);
    EXPECT_EQ(*scene->document.slot(1), slot1);
    EXPECT_FALSE(scene->document.isModified());
}

}  // namespace
