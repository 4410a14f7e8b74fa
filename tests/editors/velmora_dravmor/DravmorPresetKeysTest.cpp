// The Dravmor editor's preset files: what a save writes (46 keys in the
// file's order, bit fields shifted down, the tap values whole), what a load
// takes (missing keys at their defaults, values cut to their bits, the bytes
// no key names kept), and where a loaded block goes: to an open pedal as two
// edit-buffer reports, nowhere to a closed one or offline, and behind the
// hub into the pedal's own record and the scene slot, never as an
// edit-buffer write to the hub.

#include "DravmorReadBackSupport.h"
#include "DravmorTestRig.h"
#include "PresetKeysSupport.h"
#include "VelmoraReadBackSupport.h"
#include "documents/DocumentTestSupport.h"
#include "documents/PresetDocument.h"
#include "documents/PresetXml.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>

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
using orvel::test::kDravmorBlockSize;
using orvel::test::keyElements;
using orvel::test::patternBlock;
using orvel::test::presetOf;
using orvel::test::textOf;
using Bytes = std::vector<std::uint8_t>;
using DravmorEditor = TY263_Dravmor_Editor;

constexpr int kDravmorKeysChannel = 4;

// The bytes and bits no key names: the load leaves them as the block had them.
struct Uncovered {
    std::size_t byte;
    std::uint8_t mask;
};
constexpr Uncovered kUncovered[] = {
    {10, 0xFF}, {11, 0xFF}, {12, 0xFF}, {13, 0xFF}, {28, 0xFF}, {29, 0xFF}, {30, 0xFF}, {31, 0xFF}, {37, 0xFF},
    {38, 0xFF}, {39, 0xFF}, {40, 0xFF}, {41, 0xFF}, {42, 0xFF}, {43, 0xFF}, {44, 0xFF}, {55, 0xE0},
};

// What a load of a preset saved from `saved` leaves in a block that held `held`.
Bytes dravmorLoadedOver(const Bytes& saved, const Bytes& held) {
    Bytes out = saved;
    for (const Uncovered& u : kUncovered) {
        out[u.byte] = static_cast<std::uint8_t>((saved[u.byte] & ~u.mask) | (held[u.byte] & u.mask));
    }
    return out;
}

const std::vector<std::string>& dravmorKeyOrder() {
    static const std::vector<std::string> names = {
        "engine_a",
        "delay_a",
        "mix_a",
        "feedback_a",
        "tone_a",
        "control1_a",
        "control2_a",
        "output_a",
        "stereo_delay_division_a",
        "tap_tempo_division_a",
        "tap_tempo_a",
        "engine_b",
        "delay_b",
        "mix_b",
        "feedback_b",
        "tone_b",
        "control1_b",
        "control2_b",
        "output_b",
        "stereo_delay_division_b",
        "tap_tempo_division_b",
        "tap_tempo_b",
        "mode",
        "routing_option",
        "engaged_a",
        "engaged_b",
        "ext_control_enable",
        "midi_clock_sync",
        "unlock_a",
        "unlock_b",
        "split_stereo",
        "external_control_0_source",
        "external_control_0_assign",
        "external_control_0_min",
        "external_control_0_max",
        "external_control_1_source",
        "external_control_1_assign",
        "external_control_1_min",
        "external_control_1_max",
        "external_control_2_source",
        "external_control_2_assign",
        "external_control_2_min",
        "external_control_2_max",
        "encoder_override_a",
        "encoder_override_b",
        "dual_dry_level",
    };
    return names;
}

class DravmorPresetKeys : public orvel::test::DravmorRig {
protected:
    // A second, offline editor in the rig's frame (the frame takes it).
    DravmorEditor* offlineEditor() {
        return new DravmorEditor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    }

    Elements saveOf(DravmorEditor& source) {
        orvel::PresetDocument file;
        source.SavePresetXml(file.xml(), file.create(DravmorEditor::kModel));
        return keyElements(file.preset());
    }

    // A preset file saved from an offline editor holding `block`.
    void saveFrom(const Bytes& block, orvel::PresetDocument& file) {
        DravmorEditor* source = offlineEditor();
        source->WriteBlock(block);
        ASSERT_EQ(blockOf(*source), block);
        source->SavePresetXml(file.xml(), file.create(DravmorEditor::kModel));
        source->Destroy();
    }

    void plugPedal() {
        // The bed installs its clock and transport for its life: the old one
        // goes first, so the new one's stay installed.
        pedal.reset();
        pedal = std::make_unique<orvel::test::Dravmor263>(orvel::test::emulated263());
        pedal->device().queryDeviceInfo();
    }

    std::unique_ptr<orvel::test::Dravmor263> pedal;
    int editedEvents = 0;
};

TEST_F(DravmorPresetKeys, SaveWritesTheFortySixKeysInTheFilesOrder) {
    open(nullptr);
    editor->WriteBlock(patternBlock(kDravmorBlockSize, 1));
    std::vector<std::string> names;
    for (const auto& [name, text] : saveOf(*editor)) {
        names.push_back(name);
    }
    EXPECT_EQ(names, dravmorKeyOrder());
}

// Bit fields go out shifted down to their own value, the tap values as
// unsigned 32-bit numbers.
TEST_F(DravmorPresetKeys, SaveWritesEachFieldsOwnValue) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        Elements expected;
    };
    const Case cases[] = {
        {"tap values 500 ms and the top bit set",
         {{14, 0x00}, {15, 0x00}, {16, 0x77}, {17, 0x01}, {32, 0x01}, {33, 0x00}, {34, 0x00}, {35, 0x80}},
         {{"tap_tempo_a", "24576000"}, {"tap_tempo_b", "2147483649"}}},
        {"byte 45: cascade, routing 9, both engaged",
         {{45, 0xE7}},
         {{"mode", "3"}, {"routing_option", "9"}, {"engaged_a", "1"}, {"engaged_b", "1"}}},
        {"byte 55 with its unused bits",
         {{55, 0xF5}},
         {{"ext_control_enable", "1"},
          {"midi_clock_sync", "0"},
          {"unlock_a", "1"},
          {"unlock_b", "0"},
          {"split_stereo", "1"}}},
        {"an external control row",
         {{49, 0xD7}, {50, 12}, {51, 254}},
         {{"external_control_1_source", "3"},
          {"external_control_1_assign", "23"},
          {"external_control_1_min", "12"},
          {"external_control_1_max", "254"}}},
        {"encoder overrides and the dry level",
         {{56, 0x4B}, {36, 0}},
         {{"encoder_override_a", "11"}, {"encoder_override_b", "4"}, {"dual_dry_level", "0"}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block = patternBlock(kDravmorBlockSize, 2);
        for (const auto& [at, value] : c.bytes) {
            block[at] = value;
        }
        editor->WriteBlock(block);
        const Elements written = saveOf(*editor);
        for (const auto& [name, text] : c.expected) {
            EXPECT_EQ(textOf(written, name), text) << name;
        }
    }
}

// Missing keys take their defaults (the dry level 255, the encoder
// overrides 15, the rest 0); values cut to their bits; a bit field keeps the
// other bits of its byte; only a key of exactly its name counts.
TEST_F(DravmorPresetKeys, LoadTakesDefaultsAndCutsEachValueToItsBits) {
    struct Case {
        const char* what;
        Elements keys;
        std::vector<std::pair<std::size_t, std::uint8_t>> expected;
    };
    const Case cases[] = {
        {"only engine_a 7",
         {{"engine_a", "7"}},
         {{0, 7},
          {1, 0},
          {18, 0},
          {14, 0},
          {17, 0},
          {45, 0x00},
          {36, 255},
          {56, 0xFF},
          {46, 0},
          {47, 0},
          {10, 0xAA},
          {44, 0xAA},
          {55, 0xA0}}},
        {"routing_option 17 keeps 4 bits", {{"routing_option", "17"}, {"mode", "2"}}, {{45, 0x06}}},
        {"engaged_b 2 keeps 1 bit", {{"engaged_b", "2"}, {"engaged_a", "3"}}, {{45, 0x40}}},
        {"external_control_1_assign 70 keeps 6 bits",
         {{"external_control_1_assign", "70"}, {"external_control_1_source", "6"}},
         {{49, 0x86}}},
        {"mode 7 keeps 2 bits", {{"mode", "7"}}, {{45, 0x03}}},
        {"encoder overrides 16 and 31", {{"encoder_override_a", "16"}, {"encoder_override_b", "31"}}, {{56, 0xF0}}},
        {"encoder override not a number", {{"encoder_override_a", "none"}}, {{56, 0xFF}}},
        {"a byte of 300 keeps its low byte", {{"mix_b", "300"}, {"dual_dry_level", "256"}}, {{20, 44}, {36, 0}}},
        {"tap tempo whole", {{"tap_tempo_b", "24576000"}}, {{32, 0x00}, {33, 0x00}, {34, 0x77}, {35, 0x01}}},
        {"a key in another case", {{"Engine_A", "3"}, {"DUAL_DRY_LEVEL", "9"}}, {{0, 0}, {36, 255}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor->WriteBlock(Bytes(kDravmorBlockSize, 0xAA));
        orvel::PresetDocument file;
        editor->LoadPresetXml(presetOf(file, DravmorEditor::kModel, c.keys));
        const Bytes loaded = blockOf(*editor);
        for (const auto& [at, value] : c.expected) {
            EXPECT_EQ(int{loaded[at]}, int{value}) << "byte " << at;
        }
        EXPECT_FALSE(editor->IsPollingPaused());
    }
}

// Whatever a saved preset holds comes back in another editor, but the
// bytes and bits no key names, which stay that editor's own; a save after
// the load writes the same 46 values.
TEST_F(DravmorPresetKeys, ASavedPresetLoadsBackAndSavesTheSameValues) {
    open(nullptr);
    for (const unsigned seed : {3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        const Bytes saved = patternBlock(kDravmorBlockSize, seed);
        const Bytes held = patternBlock(kDravmorBlockSize, seed + 100);
        orvel::PresetDocument file;
        saveFrom(saved, file);

        editor->WriteBlock(held);
        editor->LoadPresetXml(file.preset());

        EXPECT_EQ(blockOf(*editor), dravmorLoadedOver(saved, held));
        EXPECT_EQ(saveOf(*editor), keyElements(file.preset()));
    }
}

// Values beyond a field's bits come back masked in the save after the load.
TEST_F(DravmorPresetKeys, ASaveAfterALoadWritesTheMaskedValues) {
    open(nullptr);
    orvel::PresetDocument file;
    editor->LoadPresetXml(presetOf(file, DravmorEditor::kModel,
                                   {{"routing_option", "17"},
                                    {"engaged_b", "2"},
                                    {"external_control_1_assign", "70"},
                                    {"mix_a", "513"},
                                    {"tap_tempo_a", "4294967295"}}));
    const Elements written = saveOf(*editor);
    ASSERT_EQ(written.size(), dravmorKeyOrder().size());
    const Elements expected = {{"routing_option", "1"},
                               {"engaged_b", "0"},
                               {"external_control_1_assign", "6"},
                               {"mix_a", "1"},
                               {"tap_tempo_a", "4294967295"},
                               {"encoder_override_a", "15"},
                               {"encoder_override_b", "15"},
                               {"dual_dry_level", "255"},
                               {"engine_b", "0"}};
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(textOf(written, name), text) << name;
    }
}

// A loaded preset goes to an open pedal as two edit-buffer reports (32 and
// 25 bytes) and the preset is marked edited; a closed pedal and an offline
// editor get nothing and nothing is marked. The bytes no key names keep
// the editor's values on the pedal too.
TEST_F(DravmorPresetKeys, ALoadedPresetGoesOnlyToAnOpenPedal) {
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
        frame->Bind(wxEVT_EDITOR_PRESET_EDITED, [this](wxCommandEvent& event) {
            ++editedEvents;
            event.Skip();
        });
        const Bytes held = patternBlock(kDravmorBlockSize, 7);
        editor->WriteBlock(held);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->SetPresetEdited(false);
        orvel::test::flushToolkitEvents();
        editedEvents = 0;
        const Bytes bufferBefore = pedal->emulator().editBuffer();
        pedal->device().m_isOpen = c.open;
        pedal->transport().clearRecord();

        const Bytes saved = patternBlock(kDravmorBlockSize, 8);
        orvel::PresetDocument file;
        saveFrom(saved, file);
        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        const Bytes expected = dravmorLoadedOver(saved, held);
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_FALSE(editor->IsPollingPaused());

        const std::vector<Report> sent = pedal->sent();
        if (c.open) {
            ASSERT_EQ(sent.size(), 2u);
            const Report& first = sent[0];
            const Report& last = sent[1];
            EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), (Bytes{0x76, 0, 0, 32}));
            EXPECT_EQ(Bytes(first.begin() + 4, first.begin() + 36), Bytes(expected.begin(), expected.begin() + 32));
            EXPECT_EQ(Bytes(last.begin(), last.begin() + 4), (Bytes{0x76, 1, 32, 25}));
            EXPECT_EQ(Bytes(last.begin() + 4, last.begin() + 29), Bytes(expected.begin() + 32, expected.end()));
            EXPECT_EQ(pedal->emulator().editBuffer(), expected);
        } else {
            EXPECT_TRUE(sent.empty()) << "a load sent something to a pedal that is not open";
            EXPECT_EQ(pedal->emulator().editBuffer(), bufferBefore);
        }
        EXPECT_EQ(editor->IsPresetEdited(), c.open);
        EXPECT_EQ(editedEvents, c.open ? 1 : 0);
        pedal->device().m_isOpen = true;
        close();
    }
}

// Behind the hub the pedal's own record takes the block where the hub port
// holds the pedal (read through the hub first, so its header stays the
// pedal's), the scene slot takes it where the pedal has one, and the scene
// is marked modified; no edit-buffer report ever goes to the hub and nothing
// is passed through as a parameter. With the hub closed only the block
// changes.
TEST_F(DravmorPresetKeys, BehindTheHubThePedalsRecordAndTheSceneSlotTakeTheBlock) {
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
            std::make_unique<orvel::test::HubScene>(DravmorEditor::kModel, 0, kDravmorKeysChannel, kDravmorBlockSize);
        open(&scene->hub.hub(), [&](DravmorEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = c.port;
            e.m_hubSceneSlot = c.slot;
        });
        ASSERT_TRUE(editor->IsHubBound());
        editor->WaitForSends();
        const auto pedalBefore = scene->hub.pedal(0);
        ASSERT_EQ(pedalBefore.productId, DravmorEditor::kModel);
        const HUB_PEDAL_DATA slotBefore = *scene->document.slot(0);
        scene->document.setModified(false);
        const Bytes saved = patternBlock(kDravmorBlockSize, 9);
        orvel::PresetDocument file;
        saveFrom(saved, file);
        scene->hub.hub().m_isOpen = c.hubOpen;
        scene->hub.transport().clearRecord();

        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();

        const Bytes block = blockOf(*editor);
        EXPECT_EQ(block, dravmorLoadedOver(saved, Bytes(kDravmorBlockSize, 0)));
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
        EXPECT_FALSE(editor->IsPollingPaused());

        std::vector<std::uint8_t> commands;
        for (const Report& report : scene->hub.sent()) {
            commands.push_back(report.empty() ? 0 : report[0]);
        }
        const std::vector<std::uint8_t> recordRoundTrip{0x6C, 0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F};
        EXPECT_EQ(commands, c.recordWritten ? recordRoundTrip : std::vector<std::uint8_t>{});
        EXPECT_EQ(std::count(commands.begin(), commands.end(), std::uint8_t{0x76}), 0)
            << "an edit-buffer write went to the hub";
        EXPECT_TRUE(scene->hub.passThroughs().empty()) << "a parameter was passed through";
        scene->hub.hub().m_isOpen = true;
        close();
    }
}

// Polling and a load: a read the polling thread made before the load is
// handed over after it and must not put the pedal's old sound back; the
// pause the load takes is over once it returns, and the next poll reads
// what the pedal holds now, the loaded block.
TEST_F(DravmorPresetKeys, APollReadBeforeALoadDoesNotUndoIt) {
    plugPedal();
    pedal->emulator().setEditBuffer(orvel::test::dravmorSound(1));
    open(&pedal->device());
    orvel::test::readOnAnotherThread(*editor);
    orvel::test::flushToolkitEvents();
    ASSERT_EQ(blockOf(*editor), orvel::test::dravmorSound(1));

    pedal->emulator().setEditBuffer(orvel::test::dravmorSound(2));
    orvel::test::readOnAnotherThread(*editor);  // its hand-over still queued
    const Bytes saved = patternBlock(kDravmorBlockSize, 12);
    orvel::PresetDocument file;
    saveFrom(saved, file);
    editor->LoadPresetXml(file.preset());
    EXPECT_FALSE(editor->IsPollingPaused()) << "the load left polling paused";
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    const Bytes expected = dravmorLoadedOver(saved, orvel::test::dravmorSound(1));
    EXPECT_EQ(blockOf(*editor), expected) << "a read older than the load replaced it";
    EXPECT_EQ(pedal->emulator().editBuffer(), expected);

    orvel::test::readOnAnotherThread(*editor);
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(blockOf(*editor), expected);
}

}  // namespace
