// The Velmora editor's preset files: what a save writes (58 keys in the
// file's order, bit fields shifted down, the tap value, range and minimum
// whole, the encoder position always 255), what a load takes (values cut to
// their place, a zero range read as the full range, byte 53 set, bits 5-7 of
// byte 33 kept), what the loaded block shows, and where it goes: to an open
// pedal as two edit-buffer reports, nowhere to a closed one or offline, and
// behind the hub into the pedal's own record and the scene slot.

#include "PresetKeysSupport.h"
#include "VelmoraReadBackSupport.h"
#include "VelmoraTestRig.h"
#include "documents/DocumentTestSupport.h"
#include "documents/PresetDocument.h"
#include "documents/PresetXml.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY260_Velmora_Editor.h"
#include "editors/velmora_dravmor/VelmoraBindings.h"
#include "editors/velmora_dravmor/VelmoraLayout.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomSpin.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::Elements;
using orvel::test::keyElements;
using orvel::test::kVelmoraBlockSize;
using orvel::test::patternBlock;
using orvel::test::presetOf;
using orvel::test::putLe32;
using orvel::test::textOf;
using Bytes = std::vector<std::uint8_t>;
using VelmoraEditor = TY260_Velmora_Editor;

constexpr std::size_t kVelmoraFlagsByte = 33;
constexpr std::uint8_t kUncarriedFlags = 0xE0;  // bits 5-7 of byte 33
constexpr std::size_t kEncoderByte = 53;
constexpr int kVelmoraKeysChannel = 4;

// What a load of a preset saved from `saved` leaves in a block that held `held`.
Bytes velmoraLoadedOver(const Bytes& saved, const Bytes& held) {
    Bytes out = saved;
    out[kVelmoraFlagsByte] = static_cast<std::uint8_t>((saved[kVelmoraFlagsByte] & ~kUncarriedFlags) |
                                                       (held[kVelmoraFlagsByte] & kUncarriedFlags));
    out[kEncoderByte] = 255;
    // A zero range reads back as the full range.
    if (out[49] == 0 && out[50] == 0) {
        out[49] = 0xFF;
        out[50] = 0x03;
    }
    return out;
}

std::vector<std::string> velmoraKeyOrder() {
    std::vector<std::string> names = {
        "effect",
        "delay_time",
        "max_delay_time",
        "tap_tempo",
        "feedback",
        "wet_dry_mix",
        "mod_depth",
        "mod_rate",
        "intensity",
        "output_level",
        "diffusion",
        "distortion",
        "high_pass_filter",
        "low_pass_filter",
        "sample_rate_reduction",
        "sweep_filter_frequency",
        "sweep_filter_q",
        "sweep_filter_depth",
        "sweep_filter_mix",
        "wow_flutter_depth",
        "wow_flutter_rate",
        "wow_modulation_noise",
        "tremolo_depth",
        "pitch_shift_interval",
        "tap_1_level",
        "tap_1_pan",
        "tap_2_level",
        "tap_2_pan",
        "tap_2_delay_time",
        "input_low_pass_filter",
        "feedback_max",
        "lfo_lock_delay_time",
        "invert_left_wet_phase",
        "invert_right_wet_phase",
        "io_routing_option",
        "multi_feedback_mode",
        "sum_lr_mono_output",
        "on_off_status",
        "knob_assign_intensity",
        "knob_assign_mod",
        "knob_assign_rate",
        "ext_control_mode",
    };
    for (const char* prefix : {"extmin_", "extmax_"}) {
        for (int row = 0; row < 6; ++row) {
            names.push_back(prefix + std::to_string(row));
        }
    }
    for (const char* name : {"control_range", "control_min", "encoder_position", "tap_tempo_division"}) {
        names.emplace_back(name);
    }
    return names;
}

class VelmoraPresetKeys : public orvel::test::VelmoraRig {
protected:
    // A second, offline editor in the rig's frame (the frame takes it).
    VelmoraEditor* offlineEditor() {
        return new VelmoraEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    }

    Elements saveOf(const Bytes& block) {
        VelmoraEditor* source = offlineEditor();
        source->WriteBlock(block);
        orvel::PresetDocument file;
        source->SavePresetXml(file.xml(), file.create(VelmoraEditor::kModel));
        source->Destroy();
        return keyElements(file.preset());
    }

    // A preset file saved from an offline editor holding `block`.
    void saveFrom(const Bytes& block, orvel::PresetDocument& file) {
        VelmoraEditor* source = offlineEditor();
        source->WriteBlock(block);
        ASSERT_EQ(blockOf(*source), block);
        source->SavePresetXml(file.xml(), file.create(VelmoraEditor::kModel));
        source->Destroy();
    }

    void closeEditor() {
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }

    void plugPedal() {
        // The bed installs its clock and transport for its life: the old one
        // goes first, so the new one's stay installed.
        pedal.reset();
        pedal = std::make_unique<orvel::test::Velmora260>(orvel::test::emulated260());
        pedal->device().queryDeviceInfo();
    }

    std::unique_ptr<orvel::test::Velmora260> pedal;
    int editedEvents = 0;
};

TEST_F(VelmoraPresetKeys, SaveWritesTheFiftyEightKeysInTheFilesOrder) {
    open(nullptr);
    const Elements written = saveOf(patternBlock(kVelmoraBlockSize, 1));
    std::vector<std::string> names;
    for (const auto& [name, text] : written) {
        names.push_back(name);
    }
    EXPECT_EQ(names.size(), 58u);
    EXPECT_EQ(names, velmoraKeyOrder());
}

// Bit fields go out shifted down to their own value; the tap value, range
// and minimum as whole numbers; the encoder position as 255 whatever the
// block holds.
TEST_F(VelmoraPresetKeys, SaveWritesEachFieldsOwnValue) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        Elements expected;
    };
    const Case cases[] = {
        {"tap 500 ms, full range, minimum 0, encoder 17",
         {{3, 0x00}, {4, 0x00}, {5, 0x77}, {6, 0x01}, {49, 0xFF}, {50, 0x03}, {51, 0}, {52, 0}, {53, 17}},
         {{"tap_tempo", "24576000"}, {"control_range", "1023"}, {"control_min", "0"}, {"encoder_position", "255"}}},
        {"routing 5, engaged",
         {{34, 0x85}},
         {{"io_routing_option", "5"},
          {"multi_feedback_mode", "0"},
          {"sum_lr_mono_output", "0"},
          {"on_off_status", "1"}}},
        {"byte 33 with its unused bits",
         {{33, 0xFE}},
         {{"feedback_max", "2"},
          {"lfo_lock_delay_time", "1"},
          {"invert_left_wet_phase", "1"},
          {"invert_right_wet_phase", "1"}}},
        {"knob assignments",
         {{35, 0x9C}},
         {{"knob_assign_intensity", "12"}, {"knob_assign_mod", "1"}, {"knob_assign_rate", "2"}}},
        {"the external-control byte whole, its unused bit too", {{36, 0x4D}}, {{"ext_control_mode", "77"}}},
        {"mapping rows",
         {{37, 10}, {42, 250}, {43, 0}, {48, 255}},
         {{"extmin_0", "10"}, {"extmin_5", "250"}, {"extmax_0", "0"}, {"extmax_5", "255"}}},
        {"range 200, minimum 410",
         {{49, 0xC8}, {50, 0x00}, {51, 0x9A}, {52, 0x01}},
         {{"control_range", "200"}, {"control_min", "410"}}},
        {"tap division and the last knob",
         {{54, 14}, {32, 1}},
         {{"tap_tempo_division", "14"}, {"input_low_pass_filter", "1"}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block = patternBlock(kVelmoraBlockSize, 2);
        block[0] = 3;
        for (const auto& [at, value] : c.bytes) {
            block[at] = value;
        }
        const Elements written = saveOf(block);
        for (const auto& [name, text] : c.expected) {
            EXPECT_EQ(textOf(written, name), text) << name;
        }
    }
}

// An engine byte of 128 or more is written as the key codec writes it and
// comes back into the same byte.
TEST_F(VelmoraPresetKeys, AnEngineByteFrom128UpComesBackUnchanged) {
    open(nullptr);
    for (const std::uint8_t engine : {25, 127, 128, 200, 255}) {
        SCOPED_TRACE(int{engine});
        Bytes saved = patternBlock(kVelmoraBlockSize, 3);
        saved[0] = engine;
        orvel::PresetDocument file;
        saveFrom(saved, file);
        if (engine == 200) {
            EXPECT_EQ(textOf(keyElements(file.preset()), "effect"), "4294967240");
        }
        editor->LoadPresetXml(file.preset());
        EXPECT_EQ(blockOf(*editor)[0], engine);
    }
}

// Values cut to their place; a range whose low 16 bits are 0 (or that is
// missing, or not a number) reads as 1023; a bit field keeps the other bits
// of its byte.
TEST_F(VelmoraPresetKeys, LoadCutsEachValueToItsPlace) {
    struct Case {
        const char* what;
        Elements keys;
        std::size_t byte;
        std::uint8_t before;
        Bytes after;  // from `byte` on
    };
    const Case cases[] = {
        {"range 65536", {{"control_range", "65536"}}, 49, 0x11, {0xFF, 0x03}},
        {"range 70000", {{"control_range", "70000"}}, 49, 0x11, {0x70, 0x11}},
        {"range 0", {{"control_range", "0"}}, 49, 0x11, {0xFF, 0x03}},
        {"range missing", {}, 49, 0x11, {0xFF, 0x03}},
        {"range not a number", {{"control_range", "wide"}}, 49, 0x11, {0xFF, 0x03}},
        {"range 512", {{"control_range", "512"}}, 49, 0x11, {0x00, 0x02}},
        {"minimum 70000", {{"control_min", "70000"}}, 51, 0x11, {0x70, 0x11}},
        {"minimum 0", {{"control_min", "0"}}, 51, 0x11, {0x00, 0x00}},
        {"effect 300", {{"effect", "300"}}, 0, 0x11, {44}},
        {"tap value 24576000", {{"tap_tempo", "24576000"}}, 3, 0x11, {0x00, 0x00, 0x77, 0x01}},
        {"feedback_max 5, bits 5-7 kept", {{"feedback_max", "5"}}, 33, 0xE0, {0xE1}},
        {"every flag of 33 set",
         {{"feedback_max", "3"},
          {"lfo_lock_delay_time", "1"},
          {"invert_left_wet_phase", "1"},
          {"invert_right_wet_phase", "3"}},
         33,
         0x00,
         {0x1F}},
        {"routing 21, on/off 2", {{"io_routing_option", "21"}, {"on_off_status", "2"}}, 34, 0xFF, {0x05}},
        {"encoder position in the file", {{"encoder_position", "7"}}, 53, 0x00, {0xFF}},
        {"a key in another case", {{"Effect", "9"}, {"DELAY_TIME", "9"}}, 0, 0x11, {0, 0}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block(kVelmoraBlockSize, 0x11);
        block[c.byte] = c.before;
        editor->WriteBlock(block);

        orvel::PresetDocument file;
        editor->LoadPresetXml(presetOf(file, VelmoraEditor::kModel, c.keys));
        const Bytes loaded = blockOf(*editor);
        EXPECT_EQ(Bytes(loaded.begin() + static_cast<std::ptrdiff_t>(c.byte),
                        loaded.begin() + static_cast<std::ptrdiff_t>(c.byte + c.after.size())),
                  c.after);
    }
}

// Whatever a saved preset holds comes back in another editor, but byte 53
// (always 255) and bits 5-7 of byte 33 (that editor's own).
TEST_F(VelmoraPresetKeys, ASavedPresetLoadsBackEveryKeyedBit) {
    open(nullptr);
    for (const unsigned seed : {3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        const Bytes saved = patternBlock(kVelmoraBlockSize, seed);
        const Bytes held = patternBlock(kVelmoraBlockSize, seed + 100);
        orvel::PresetDocument file;
        saveFrom(saved, file);

        editor->WriteBlock(held);
        editor->LoadPresetXml(file.preset());

        EXPECT_EQ(blockOf(*editor), velmoraLoadedOver(saved, held));
    }
}

// An empty preset: zeros, the full range, byte 53 at 255, the uncarried
// bits as they were; shown as engine 0 with the time readouts of the knob at
// 0. An open pedal gets exactly that block as two edit-buffer reports and the
// preset is marked edited; a closed one and an offline editor get nothing and
// nothing is marked.
TEST_F(VelmoraPresetKeys, AnEmptyPresetIsShownAndGoesOnlyToAnOpenPedal) {
    struct Case {
        const char* what;
        bool online;
        bool open;
    };
    const Case cases[] = {{"open pedal", true, true}, {"closed pedal", true, false}, {"offline", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugPedal();
        open(c.online ? &pedal->device() : nullptr);
        frame->Bind(wxEVT_EDITOR_PRESET_EDITED, [this](wxCommandEvent&) { ++editedEvents; });
        Bytes held(kVelmoraBlockSize, 0xFF);
        held[0] = 4;
        putLe32(held, 3, 0);
        editor->WriteBlock(held);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->SetPresetEdited(false);
        orvel::test::flushToolkitEvents();
        editedEvents = 0;
        const Bytes bufferBefore = pedal->emulator().editBuffer();
        pedal->device().m_isOpen = c.open;
        pedal->transport().clearRecord();

        orvel::PresetDocument file;
        editor->LoadPresetXml(presetOf(file, VelmoraEditor::kModel, {}));
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        Bytes expected(kVelmoraBlockSize, 0);
        expected[kVelmoraFlagsByte] = kUncarriedFlags;
        expected[49] = 0xFF;
        expected[50] = 0x03;
        expected[kEncoderByte] = 0xFF;
        EXPECT_EQ(blockOf(*editor), expected);

        EXPECT_EQ(editor->m_engine->GetSelection(), 0);
        EXPECT_EQ(editor->m_timeKnob->GetValue(), 0);
        EXPECT_NEAR(editor->m_maxTime->GetValue(), 0.05, 1e-9);
        // Engine 0's shortest time, 10 ms; 6000 BPM shows as the spin's top.
        EXPECT_NEAR(editor->m_msSpin->GetValue(), 10, 1e-6);
        EXPECT_NEAR(editor->m_bpmSpin->GetValue(), 1000, 1e-6);
        EXPECT_EQ(editor->m_controlRange->GetValue(), 1023);
        EXPECT_EQ(editor->m_controlMin->GetValue(), 0);
        EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::velmora::velmoraBindings()).empty());

        const std::vector<Report> sent = pedal->sent();
        if (c.open) {
            ASSERT_EQ(sent.size(), 2u);
            const Report& first = sent[0];
            const Report& last = sent[1];
            EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), (Bytes{0x76, 0, 0, 32}));
            EXPECT_EQ(Bytes(first.begin() + 4, first.begin() + 36), Bytes(expected.begin(), expected.begin() + 32));
            EXPECT_EQ(Bytes(last.begin(), last.begin() + 4), (Bytes{0x76, 1, 32, 23}));
            EXPECT_EQ(Bytes(last.begin() + 4, last.begin() + 27), Bytes(expected.begin() + 32, expected.end()));
            EXPECT_EQ(pedal->emulator().editBuffer(), expected);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(pedal->emulator().editBuffer(), bufferBefore);
        }
        EXPECT_EQ(editor->IsPresetEdited(), c.open);
        EXPECT_EQ(editedEvents, c.open ? 1 : 0);
        pedal->device().m_isOpen = true;
        closeEditor();
    }
}

// A loaded tap value shows in the readouts, whatever the knob.
TEST_F(VelmoraPresetKeys, ALoadedTapValueShowsInTheReadouts) {
    open(nullptr);
    orvel::PresetDocument file;
    editor->LoadPresetXml(presetOf(file, VelmoraEditor::kModel,
                                   {{"tap_tempo", "24576000"}, {"delay_time", "255"}, {"tap_2_delay_time", "128"}}));
    EXPECT_NEAR(editor->m_msSpin->GetValue(), 500, 1e-6);
    EXPECT_NEAR(editor->m_bpmSpin->GetValue(), 120, 1e-6);
    EXPECT_EQ(editor->m_tap2Ratio->GetStringSelection(), "1/2 (Ping-Pong)");
}

// Behind the hub the pedal's own record takes the block where the hub port
// holds the pedal (read through the hub first, so its header stays the
// pedal's), the scene slot takes it where the pedal has one, and the scene
// is marked modified; no edit-buffer report ever goes to the hub and nothing
// is passed through as a parameter. With the hub closed only the block
// changes.
TEST_F(VelmoraPresetKeys, BehindTheHubThePedalsRecordAndTheSceneSlotTakeTheBlock) {
    struct Case {
        const char* what;
        int port;
        int slot;
        bool hubOpen;
        bool recordWritten;
        bool slotTakes;
    };
    const Case cases[] = {
        {"port and slot", 0, 0, true, true, true},
        {"port, no slot", 0, -1, true, true, false},
        {"slot, no port", -1, 0, true, false, true},
        {"the hub closed", 0, 0, false, false, false},
    };
    std::unique_ptr<orvel::test::HubScene> scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.reset();  // the bed before goes first: each puts back the transport it found
        scene =
            std::make_unique<orvel::test::HubScene>(VelmoraEditor::kModel, 0, kVelmoraKeysChannel, kVelmoraBlockSize);
        open(&scene->hub.hub(), [&](VelmoraEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = c.port;
            e.m_hubSceneSlot = c.slot;
        });
        ASSERT_TRUE(editor->IsHubBound());
        editor->WaitForSends();
        const auto pedalBefore = scene->hub.pedal(0);
        ASSERT_EQ(pedalBefore.productId, VelmoraEditor::kModel);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(0);
        scene->document.setModified(false);
        const Bytes saved = patternBlock(kVelmoraBlockSize, 9);
        orvel::PresetDocument file;
        saveFrom(saved, file);
        scene->hub.hub().m_isOpen = c.hubOpen;
        scene->hub.transport().clearRecord();

        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();

        const Bytes block = blockOf(*editor);
        EXPECT_EQ(block, velmoraLoadedOver(saved, Bytes(kVelmoraBlockSize, 0)));
        const auto onHub = scene->hub.pedal(0);
        EXPECT_EQ(onHub.settings, c.recordWritten ? block : pedalBefore.settings);
        EXPECT_EQ(onHub.midiChannel, pedalBefore.midiChannel);
        EXPECT_EQ(onHub.engaged, pedalBefore.engaged);
        HUB_PEDAL_DATA expectedSlot = slotBefore;
        if (c.slotTakes) {
            std::copy(block.begin(), block.end(), expectedSlot.params.begin());
        }
        EXPECT_EQ(*scene->document.slot(0), expectedSlot);
        EXPECT_EQ(scene->document.isModified(), c.slotTakes);
        EXPECT_EQ(editor->IsPresetEdited(), c.hubOpen);

        std::vector<std::uint8_t> commands;
        for (const Report& report : scene->hub.sent()) {
            commands.push_back(report.empty() ? 0 : report[0]);
        }
        const std::vector<std::uint8_t> recordRoundTrip{0x6C, 0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F};
        EXPECT_EQ(commands, c.recordWritten ? recordRoundTrip : std::vector<std::uint8_t>{});
        EXPECT_TRUE(scene->hub.passThroughs().empty()) << "a parameter was passed through";
        scene->hub.hub().m_isOpen = true;
        closeEditor();
    }
}

}  // namespace
