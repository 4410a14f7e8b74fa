// The editor's preset files: what a save writes (every key once, in the
// file's order, bit fields shifted down), what a load takes (only the bits
// the keys carry, the encoder overrides' "none" when their keys are missing,
// names matched exactly), and where a loaded block goes: to an open pedal
// (with a parameter write behind it on firmware before 1.24) while polling
// keeps off it, into the pedal's record and the scene slot behind the hub,
// nowhere offline.

#include "OskaranTestRig.h"
#include "documents/PresetDocument.h"
#include "documents/PresetXml.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranBindings.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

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

using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::kOskaranBlockSize;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;
using Editor = TY262_Oskaran_Editor;
using Elements = std::vector<std::pair<std::string, std::string>>;

constexpr std::size_t kEncoderByte = 59;

// The bits no key carries; a load keeps them as they were.
Bytes uncarriedBits() {
    Bytes mask(kOskaranBlockSize, 0);
    mask[12] = mask[34] = mask[47] = mask[48] = 0x80;
    mask[21] = mask[43] = 0xF8;
    mask[58] = 0xFC;
    return mask;
}

// A block with no two neighbouring bytes alike and most bits varied.
Bytes patternBlock(unsigned seed) {
    Bytes block(kOskaranBlockSize);
    unsigned state = seed * 2654435761u + 12345u;
    for (auto& byte : block) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return block;
}

// What a load of a preset saved from `saved` leaves in a block that held `held`.
Bytes loadedOver(const Bytes& saved, const Bytes& held) {
    const Bytes keep = uncarriedBits();
    Bytes out(kOskaranBlockSize);
    for (std::size_t i = 0; i < kOskaranBlockSize; ++i) {
        out[i] = static_cast<std::uint8_t>((saved[i] & ~keep[i]) | (held[i] & keep[i]));
    }
    return out;
}

std::vector<std::string> keyOrder() {
    const char* const engine[] = {
        "engine",
        "time",
        "mix",
        "pre_delay",
        "treble",
        "output",
        "bass",
        "diffusion",
        "mod_depth",
        "mod_rate",
        "pre_delay_feedback",
        "pre_delay_mod_depth",
        "size",
        "input_low_cut",
        "engine_param_1",
        "engine_param_2",
        "engine_param_3",
        "engine_param_4",
        "engine_param_5",
        "engine_param_6",
        "control_assign_1",
        "control_assign_2",
        "switch_assign_tap",
        "switch_assign_hold",
    };
    std::vector<std::string> names;
    for (const char* suffix : {"_a", "_b"}) {
        for (const char* name : engine) {
            names.push_back(std::string(name) + suffix);
        }
    }
    for (const char* name :
         {"dual_dry_level", "dual_control_1", "dual_control_2", "dual_switch_tap", "dual_switch_hold", "spillover_time",
          "spillover_kill_send", "mode", "routing_option", "engaged", "encoder_override_a", "encoder_override_b",
          "external_control_enable", "midi_clock_sync"}) {
        names.emplace_back(name);
    }
    for (int row = 0; row < 3; ++row) {
        for (const char* field : {"source", "assign", "min", "max"}) {
            names.push_back("external_control_" + std::to_string(row) + "_" + field);
        }
    }
    names.emplace_back("beat_division_a");
    names.emplace_back("beat_division_b");
    return names;
}

// The preset element's children after "info", as name and text.
Elements keyElements(const rapidxml::xml_node<>* preset) {
    Elements out;
    for (const rapidxml::xml_node<>* child = preset->first_node(); child != nullptr; child = child->next_sibling()) {
        std::string name(child->name(), child->name_size());
        if (name != "info") {
            out.emplace_back(std::move(name), std::string(child->value(), child->value_size()));
        }
    }
    return out;
}

std::string textOf(const Elements& elements, const std::string& name) {
    for (const auto& [n, text] : elements) {
        if (n == name) {
            return text;
        }
    }
    return "(missing)";
}

// A preset file holding only the given elements.
rapidxml::xml_node<>* presetOf(orvel::PresetDocument& file, const Elements& elements) {
    rapidxml::xml_node<>* preset = file.create(Editor::kModel);
    for (const auto& [name, text] : elements) {
        appendXmlText(file.xml(), preset, name, wxString::FromUTF8(text));
    }
    return preset;
}

// The command of each report in order, 0 for an empty one.
std::vector<std::uint8_t> commandListOf(const std::vector<Report>& reports) {
    std::vector<std::uint8_t> commands;
    for (const Report& report : reports) {
        commands.push_back(report.empty() ? 0 : report[0]);
    }
    return commands;
}

class OskaranPresetKeys : public orvel::test::OskaranRig {
protected:
    // A second, offline editor in the rig's frame (the frame takes it).
    Editor* offlineEditor() {
        return new Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, nullptr);
    }

    // A preset file saved from an offline editor holding `block`.
    void saveFrom(const Bytes& block, orvel::PresetDocument& file) {
        Editor* source = offlineEditor();
        source->WriteBlock(block);
        ASSERT_EQ(blockOf(*source), block);
        source->SavePresetXml(file.xml(), file.create(Editor::kModel));
        source->Destroy();
    }

    void closeEditor() {
        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }

    int editedEvents = 0;
    void countEditedEvents() {
        frame->Bind(wxEVT_EDITOR_PRESET_EDITED, [this](wxCommandEvent&) { ++editedEvents; });
    }
};

class OskaranPresetKeysOnPedal : public OskaranPresetKeys {
protected:
    void plugPedal(int major, int minor) {
        // The bed installs its clock and transport for its life: the old one
        // goes first, so the new one's stay installed.
        pedal.reset();
        auto emulator = orvel::test::emulated262();
        emulator->setFirmwareVersion(major, minor);
        pedal = std::make_unique<orvel::test::Oskaran262>(emulator);
        pedal->device().queryDeviceInfo();
    }

    std::unique_ptr<orvel::test::Oskaran262> pedal;
};

TEST_F(OskaranPresetKeys, SaveWritesEveryKeyOnceInTheFilesOrder) {
    open(nullptr);
    editor->WriteBlock(patternBlock(1));
    orvel::PresetDocument file;
    editor->SavePresetXml(file.xml(), file.create(Editor::kModel));

    const Elements written = keyElements(file.preset());
    std::vector<std::string> names;
    for (const auto& [name, text] : written) {
        names.push_back(name);
    }
    EXPECT_EQ(names.size(), 76u);
    EXPECT_EQ(names, keyOrder());
}

// Bit fields go out shifted down to their own value; whole bytes as they are.
TEST_F(OskaranPresetKeys, SaveWritesEachFieldsOwnBits) {
    struct Case {
        std::size_t byte;
        std::uint8_t value;
        Elements expected;
    };
    const Case cases[] = {
        {12, 0x35, {{"size_a", "5"}, {"input_low_cut_a", "3"}}},
        {12, 0xB5, {{"size_a", "5"}, {"input_low_cut_a", "3"}}},
        {34, 0xFA, {{"size_b", "10"}, {"input_low_cut_b", "7"}}},
        {49, 0x36, {{"external_control_0_source", "0"}, {"external_control_0_assign", "54"}}},
        {55, 0xB6, {{"external_control_2_source", "2"}, {"external_control_2_assign", "54"}}},
        {19, 0xC5, {{"control_assign_1_a", "12"}, {"control_assign_2_a", "5"}}},
        {60, 0x3A, {{"dual_switch_tap", "10"}, {"dual_switch_hold", "3"}}},
        {47, 0xE8, {{"spillover_time", "40"}, {"spillover_kill_send", "1"}}},
        {48, 0xA7, {{"mode", "3"}, {"routing_option", "9"}, {"engaged", "0"}}},
        {kEncoderByte, 0x2F, {{"encoder_override_a", "15"}, {"encoder_override_b", "2"}}},
        {58, 0xFE, {{"external_control_enable", "0"}, {"midi_clock_sync", "1"}}},
        {21, 0xFD, {{"beat_division_a", "5"}}},
        {50, 254, {{"external_control_0_min", "254"}}},
        {40, 0x81, {{"engine_param_6_b", "129"}}},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << c.byte << " = " << int{c.value});
        Bytes block = patternBlock(2);
        block[0] = block[22] = 0;
        block[c.byte] = c.value;
        editor->WriteBlock(block);
        orvel::PresetDocument file;
        editor->SavePresetXml(file.xml(), file.create(Editor::kModel));
        const Elements written = keyElements(file.preset());
        for (const auto& [name, text] : c.expected) {
            EXPECT_EQ(textOf(written, name), text) << name;
        }
    }
}

// The keys' bits change and the rest of their bytes stays: the pedal's own
// top bit of the size byte whichever way it was set, the encoder overrides'
// "none" for a missing key.
TEST_F(OskaranPresetKeys, LoadStoresOnlyTheBitsOfTheKeysItFinds) {
    struct Case {
        const char* what;
        Elements keys;
        std::size_t byte;
        std::uint8_t before;
        std::uint8_t after;
    };
    const Case cases[] = {
        {"size and low cut, bit 7 set", {{"size_a", "5"}, {"input_low_cut_a", "3"}}, 12, 0xFF, 0xB5},
        {"size and low cut, bit 7 clear", {{"size_a", "5"}, {"input_low_cut_a", "3"}}, 12, 0x4A, 0x35},
        {"engine B's, bit 7 set", {{"size_b", "2"}, {"input_low_cut_b", "6"}}, 34, 0x80, 0xE2},
        {"Reverb Send as the first target", {{"external_control_0_assign", "54"}}, 49, 0xFF, 0x36},
        {"no encoder keys: none", {}, kEncoderByte, 0x00, 0xFF},
        {"encoder A alone", {{"encoder_override_a", "2"}}, kEncoderByte, 0x00, 0xF2},
        {"encoder B alone", {{"encoder_override_b", "3"}}, kEncoderByte, 0x00, 0x3F},
        {"both encoders", {{"encoder_override_a", "1"}, {"encoder_override_b", "4"}}, kEncoderByte, 0xFF, 0x41},
        {"an encoder key without a number", {{"encoder_override_a", ""}}, kEncoderByte, 0x00, 0xF0},
        {"beat division, bits 3-7 kept", {{"beat_division_b", "6"}}, 43, 0xA9, 0xAE},
        {"external enable, bits 2-7 kept", {{"external_control_enable", "1"}}, 58, 0xAA, 0xA9},
    };
    open(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block(kOskaranBlockSize, 0);
        block[c.byte] = c.before;
        editor->WriteBlock(block);

        orvel::PresetDocument file;
        editor->LoadPresetXml(presetOf(file, c.keys));
        EXPECT_EQ(blockOf(*editor)[c.byte], c.after);
    }
}

TEST_F(OskaranPresetKeys, KeyNamesMatchOnlyInTheirOwnCase) {
    open(nullptr);
    Bytes block(kOskaranBlockSize, 0);
    block[0] = 6;
    editor->WriteBlock(block);

    orvel::PresetDocument file;
    editor->LoadPresetXml(presetOf(file, {{"Engine_A", "5"}, {"engine_b", "3"}, {"TIME_A", "77"}}));

    const Bytes loaded = blockOf(*editor);
    EXPECT_EQ(loaded[0], 0);
    EXPECT_EQ(loaded[1], 0);
    EXPECT_EQ(loaded[22], 3);
    EXPECT_EQ(editor->m_engines[kEngineA].engine->GetSelection(), 0);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 0);
}

// Whatever a saved preset holds comes back bit for bit in another editor;
// the bits no key carries are that editor's own.
TEST_F(OskaranPresetKeys, ASavedPresetLoadsBackEveryKeyedBit) {
    open(nullptr);
    for (const unsigned seed : {3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        const Bytes saved = patternBlock(seed);
        const Bytes held = patternBlock(seed + 100);
        orvel::PresetDocument file;
        saveFrom(saved, file);

        editor->WriteBlock(held);
        editor->LoadPresetXml(file.preset());

        EXPECT_EQ(blockOf(*editor), loadedOver(saved, held));
    }
}

// Offline the block and the controls take the preset, and nothing else
// happens: no report to any device, no edited mark or its event.
TEST_F(OskaranPresetKeysOnPedal, OfflineTheBlockAndControlsTakeItAndNothingIsSentOrMarked) {
    plugPedal(1, 30);  // on the bus, but not the editor's
    open(nullptr);
    countEditedEvents();
    Bytes saved = patternBlock(6);
    saved[0] = 4;           // Plate
    saved[22] = 1;          // Hall L
    saved[49] = 0x80 | 54;  // Reverb Send on the first row
    orvel::PresetDocument file;
    saveFrom(saved, file);
    const Bytes held = blockOf(*editor);
    pedal->transport().clearRecord();

    editor->LoadPresetXml(file.preset());
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    EXPECT_TRUE(pedal->transport().recorded().empty());
    EXPECT_EQ(editedEvents, 0);
    EXPECT_FALSE(editor->IsPresetEdited());
    const Bytes block = blockOf(*editor);
    EXPECT_EQ(block, loadedOver(saved, held));
    EXPECT_EQ(editor->m_engines[kEngineA].engine->GetSelection(), 4);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineA), 4);
    EXPECT_EQ(editor->m_engines[kEngineB].engine->GetSelection(), 1);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineB), 1);
    EXPECT_EQ(editor->m_engines[kEngineA].time->GetValue(), block[1]);
    EXPECT_EQ(editor->m_dualDry->GetValue(), block[44]);
    EXPECT_EQ(editor->m_externalRows[0].target->GetStringSelection(), "Reverb Send");
    EXPECT_TRUE(orvel::test::knobsNotShowingTheBlock(*editor, orvel::oskaran::oskaranBindings()).empty());
}

// An empty preset loads zeros, the encoder overrides' "none" and the
// uncarried bits as they were; an open pedal gets exactly that block and its
// preset is marked edited. A closed one gets nothing and nothing is marked.
TEST_F(OskaranPresetKeysOnPedal, AnEmptyPresetGoesToAnOpenPedalAsLoaded) {
    plugPedal(1, 30);
    struct Case {
        const char* what;
        bool open;
    };
    for (const Case c : {Case{"open", true}, Case{"closed", false}}) {
        SCOPED_TRACE(c.what);
        open(&pedal->device());
        countEditedEvents();
        editor->WriteBlock(Bytes(kOskaranBlockSize, 0xFF));
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        editor->SetPresetEdited(false);
        orvel::test::flushToolkitEvents();
        editedEvents = 0;
        const Bytes bufferBefore = pedal->emulator().editBuffer();
        pedal->device().m_isOpen = c.open;
        pedal->transport().clearRecord();

        orvel::PresetDocument file;
        editor->LoadPresetXml(presetOf(file, {}));
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();

        Bytes expected(kOskaranBlockSize, 0);
        const Bytes keep = uncarriedBits();
        for (std::size_t i = 0; i < kOskaranBlockSize; ++i) {
            expected[i] = keep[i];
        }
        expected[kEncoderByte] = 0xFF;
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(pedal->emulator().editBuffer(), c.open ? expected : bufferBefore);
        EXPECT_EQ(editor->IsPresetEdited(), c.open);
        EXPECT_EQ(editedEvents, c.open ? 1 : 0);
        if (!c.open) {
            EXPECT_TRUE(pedal->sent().empty());
        }
        pedal->device().m_isOpen = true;
        closeEditor();
    }
}

// Firmware before 1.24 takes a written block only with a parameter write
// behind it: parameter 0 set to 0, once, after the block.
TEST_F(OskaranPresetKeysOnPedal, OlderFirmwareGetsOneParameterWriteAfterTheBlock) {
    struct Case {
        int major;
        int minor;
        bool parameterWrite;
    };
    const Case cases[] = {{1, 20, true}, {1, 23, true}, {1, 24, false}, {1, 30, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        plugPedal(c.major, c.minor);
        open(&pedal->device());
        const Bytes saved = patternBlock(7);
        orvel::PresetDocument file;
        saveFrom(saved, file);
        pedal->transport().clearRecord();

        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();

        const std::vector<Report> sent = pedal->sent();
        const std::vector<std::uint8_t> commands = commandListOf(sent);
        const auto blockReports = static_cast<std::size_t>(std::count(commands.begin(), commands.end(), 0x76));
        ASSERT_GE(blockReports, 1u) << "no block write";
        ASSERT_EQ(commands.size(), blockReports + (c.parameterWrite ? 1 : 0));
        // Every block report first, then the parameter write.
        EXPECT_TRUE(std::all_of(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(blockReports),
                                [](std::uint8_t command) { return command == 0x76; }));
        if (c.parameterWrite) {
            EXPECT_EQ(sent.back(), outReport({0x74, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
        }
        EXPECT_EQ(pedal->emulator().editBuffer(), blockOf(*editor));
        closeEditor();
    }
}

// A poll never reads the pedal between the load's block write and the
// parameter write behind it: the pedal would answer with a half-taken sound.
// The real polling thread runs as fast as it can; its reads go unanswered, so
// they queue nothing for the toolkit while the test reads what reached the
// pedal.
TEST_F(OskaranPresetKeysOnPedal, NoPollReadComesBetweenTheLoadsWrites) {
    plugPedal(1, 23);
    open(&pedal->device());
    const Bytes saved = patternBlock(8);
    orvel::PresetDocument file;
    saveFrom(saved, file);

    pedal->transport().setRecordLimit(20000);
    pedal->injectFault(orvel::sim::Fault::noReply(), 1000000);
    editor->SetPollTiming(1, 2);
    const std::uint64_t reportsBefore = pedal->transport().outputReportCount();
    editor->StartPolling();
    ASSERT_TRUE(orvel::test::eventually([&] { return pedal->transport().outputReportCount() >= reportsBefore + 3; }))
        << "polling did not start";

    for (int load = 0; load < 10; ++load) {
        SCOPED_TRACE(load);
        pedal->transport().clearRecord();
        editor->LoadPresetXml(file.preset());
        editor->WaitForSends();
        const std::vector<std::uint8_t> commands = commandListOf(pedal->sent());
        // The load's reports: from its first block report to its parameter write.
        const auto first = std::find(commands.begin(), commands.end(), 0x76);
        ASSERT_NE(first, commands.end()) << "the load wrote no block";
        const auto last = std::find(first, commands.end(), 0x74);
        ASSERT_NE(last, commands.end()) << "no parameter write after the block";
        EXPECT_EQ(std::count(first, last, 0x75), 0) << "a poll read the pedal in the middle of the load";
    }
    const std::uint64_t reportsAfterLoads = pedal->transport().outputReportCount();
    ASSERT_TRUE(orvel::test::eventually([&] {
        return pedal->transport().outputReportCount() >= reportsAfterLoads + 3;
    })) << "polling did not go on after the loads";
    editor->StopPolling();
}

// Behind the hub the pedal's own record takes the block (read first, so its
// header stays the hub's), the scene slot takes it and the scene is marked
// modified; nothing is passed through as a parameter, whatever the firmware.
TEST_F(OskaranPresetKeys, BehindTheHubTheRecordAndTheSceneSlotTakeTheBlock) {
    constexpr int kChannel = 4;
    orvel::test::HubScene scene(Editor::kModel, 0, kChannel, kOskaranBlockSize);
    open(&scene.hub.hub(), [&](Editor& e) { scene.bind(e); });
    ASSERT_TRUE(editor->IsHubBound());
    editor->WaitForSends();
    const auto pedalBefore = scene.hub.pedal(0);
    ASSERT_EQ(pedalBefore.productId, Editor::kModel);
    scene.document.setModified(false);
    const std::size_t throughBefore = scene.hub.passThroughs().size();

    const Bytes saved = patternBlock(9);
    orvel::PresetDocument file;
    saveFrom(saved, file);
    editor->LoadPresetXml(file.preset());
    editor->WaitForSends();

    const Bytes block = blockOf(*editor);
    const auto onHub = scene.hub.pedal(0);
    EXPECT_EQ(onHub.settings, block);
    EXPECT_EQ(onHub.midiChannel, pedalBefore.midiChannel);
    EXPECT_EQ(onHub.engaged, pedalBefore.engaged);
    const auto& slot = scene.document.slot(0)->params;
    EXPECT_EQ(Bytes(slot.begin(), slot.begin() + static_cast<std::ptrdiff_t>(kOskaranBlockSize)), block);
    EXPECT_TRUE(scene.document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(scene.hub.passThroughs().size(), throughBefore) << "a parameter was passed through";
    closeEditor();
}

}  // namespace
