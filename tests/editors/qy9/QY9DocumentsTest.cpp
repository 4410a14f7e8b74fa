// The synth editor's preset documents: a save writes the record's 174 raw
// field values in document order; a load reads every key (a missing or
// malformed element as 0, a number cut to its field), keeps the bits no key
// covers, shows the record, and sends it as a whole: to an open pedal as
// four edit-buffer reports, the preset marked edited; behind the hub into
// the scene slot and through the hub, never as an edit-buffer write to the
// hub; offline or to a closed pedal nowhere; behind a closed hub nowhere
// either, and the user is told.

#include "QY9ReadBackSupport.h"
#include "QY9TestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetXml.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/PresetDocSupport.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"

#include <gtest/gtest.h>
#include <rapidxml.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using orvel::test::blockOf;
using orvel::test::Emulated249;
using orvel::test::qy9Sound;
using orvel::test::requestsOf;
using Bytes = std::vector<std::uint8_t>;
using Elements = orvel::test::PresetElements;

constexpr std::size_t kElements = 174;

using PresetDoc = orvel::test::PresetDocOf<249>;

std::string textOf(const Elements& elements, const std::string& name) {
    for (const auto& [n, text] : elements) {
        if (n == name) {
            return text;
        }
    }
    return "(missing)";
}

// The bits no key covers, which a load keeps.
struct Uncovered {
    std::size_t byte;
    std::uint8_t mask;
};
constexpr Uncovered kUncovered[] = {
    {16, 0xE0}, {23, 0xE0},  {30, 0xE0}, {37, 0xE0},  {42, 0xE0},  {47, 0xE0},  {59, 0xE0},  {51, 0xC0},
    {55, 0xC0}, {113, 0xC0}, {62, 0xFC}, {110, 0x80}, {112, 0x80}, {116, 0x80}, {126, 0xFF}, {127, 0xFF},
};

class QY9Documents : public orvel::test::QY9Rig {};

// Each case loads one element into an offline editor whose record was all
// 0xFF and reads the field it names.
TEST_F(QY9Documents, AnElementIsReadAsItsRawFieldCutToItsWidth) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> elements;
        std::size_t byte;
        std::uint8_t mask;
        std::uint8_t expected;  // the field's bits in place
    };
    const Case cases[] = {
        {"300 in a whole byte keeps its low 8 bits", {{"bass", "300"}}, 4, 0xFF, 44},
        {"17 in a 4-bit field keeps its low 4 bits", {{"voice1_source", "17"}}, 15, 0x3C, 1 << 2},
        {"-1 in a 2-bit field fills it", {{"voice1_mode", "-1"}}, 15, 0x03, 3},
        {"-1 in a whole byte is 255", {{"mix", "-1"}}, 6, 0xFF, 255},
        {"a number with a letter after it is 0", {{"bass", "5a"}}, 4, 0xFF, 0},
        {"a hexadecimal number is 0", {{"bass", "0x10"}}, 4, 0xFF, 0},
        {"an empty element is 0", {{"bass", ""}}, 4, 0xFF, 0},
        {"the first of two elements of one key counts", {{"bass", "10"}, {"bass", "20"}}, 4, 0xFF, 10},
        {"a 17th sequencer step is no key: byte 92 is sequencer 2's steps",
         {{"sequencer1_value16", "7"}, {"sequencer2_steps", "5"}},
         92,
         0xFF,
         5},
        {"the octave field holds the raw value", {{"voice2_octave", "6"}}, 21, 0x07, 6},
        {"the 4-step harmony key under its neighbours", {{"harmony_key", "9"}}, 110, 0x0F, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        construct(nullptr);
        editor->WriteBlock(Bytes(128, 0xFF));
        PresetDoc doc;
        for (const auto& [name, text] : c.elements) {
            doc.with(name, text);
        }
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(record()[c.byte] & c.mask, c.expected);
        TearDown();
        frame = nullptr;
    }
}

TEST_F(QY9Documents, APresetWithOnlyInfoLoadsEveryFieldAs0AndKeepsTheUncoveredBits) {
    construct(nullptr);
    editor->WriteBlock(Bytes(128, 0xFF));
    PresetDoc doc;
    editor->LoadPresetXml(doc.preset);
    Bytes expected(128, 0);
    for (const Uncovered& u : kUncovered) {
        expected[u.byte] = u.mask;
    }
    EXPECT_EQ(record(), expected);
    // The controls show it: "Output" at 0.
    EXPECT_EQ(editor->master[8]->GetValue(), 0);
}

TEST_F(QY9Documents, TheLfoTempoIsOneUnsigned32BitNumber) {
    construct(nullptr);
    PresetDoc in;
    in.with("lfo_tempo", "4294967295");
    editor->LoadPresetXml(in.preset);
    for (std::size_t i = 71; i <= 74; ++i) {
        EXPECT_EQ(record()[i], 0xFF) << i;
    }
    PresetDoc out;
    editor->SavePresetXml(out.doc, out.preset);
    EXPECT_EQ(textOf(out.elements(), "lfo_tempo"), "4294967295");
}

TEST_F(QY9Documents, SaveWrites174RawFieldsInOrderAndALoadOfThemWritesTheSameAgain) {
    construct(nullptr);
    editor->WriteBlock(qy9Sound(5));
    PresetDoc first;
    editor->SavePresetXml(first.doc, first.preset);
    const Elements saved = first.elements();
    ASSERT_EQ(saved.size(), kElements);
    // Anchors of the document order.
    const std::pair<std::size_t, const char*> anchors[] = {
        {0, "input1_gain"},          {10, "voice1_source"},       {13, "voice1_semitone"},
        {23, "voice2_source"},       {62, "distortion_drive"},    {111, "lfo_tempo"},
        {113, "sequencer1_steps"},   {114, "sequencer1_value0"},  {129, "sequencer1_value15"},
        {130, "sequencer2_steps"},   {146, "sequencer2_value15"}, {147, "pitch_detect_input"},
        {173, "filter2_correction"},
    };
    for (const auto& [index, name] : anchors) {
        EXPECT_EQ(saved[index].first, name) << index;
    }
    // The raw field: bits 2-5 of byte 15 for voice 1's source, whole bytes as they are.
    const Bytes sound = qy9Sound(5);
    EXPECT_EQ(saved[10].second, std::to_string((sound[15] >> 2) & 0x0F));
    EXPECT_EQ(saved[0].second, std::to_string(sound[0]));

    construct(nullptr);
    editor->LoadPresetXml(first.preset);
    PresetDoc second;
    editor->SavePresetXml(second.doc, second.preset);
    EXPECT_EQ(second.elements(), saved);
}

// "Oct +3", the first octave item, is field value 7, and the document holds
// the field.
TEST_F(QY9Documents, TheOctaveElementHoldsTheFieldNotTheItemShown) {
    construct(nullptr);
    PresetDoc in;
    in.with("voice1_octave", "7");
    editor->LoadPresetXml(in.preset);
    ASSERT_NE(editor->voices[0].octave, nullptr);
    EXPECT_EQ(editor->voices[0].octave->GetSelection(), 0);
    PresetDoc out;
    editor->SavePresetXml(out.doc, out.preset);
    EXPECT_EQ(textOf(out.elements(), "voice1_octave"), "7");
}

// Where a loaded record goes.
TEST_F(QY9Documents, ALoadIsSentAsOneRecordToAnOpenPedalOnlyAndMarksItEdited) {
    Emulated249 pedal(1, 20);
    open(&pedal.device());
    orvel::test::flushToolkitEvents();
    pedal.transport().clearRecord();
    PresetDoc doc;
    doc.with("bass", "77");
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();
    const auto writes = requestsOf(pedal.sent(), 0x76);
    ASSERT_EQ(writes.size(), 4u);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i][1], i + 1 == writes.size() ? 1 : 0) << "mode of report " << i;
        EXPECT_EQ(writes[i][2], 32 * i) << "offset of report " << i;
    }
    EXPECT_TRUE(requestsOf(pedal.sent(), 0x70).empty()) << "no parameter went alone";
    EXPECT_EQ(pedal.emulator().editBuffer(), record());
    EXPECT_TRUE(editor->IsPresetEdited());

    // A closed pedal takes nothing and the preset is not marked.
    editor->ClearPresetEditedQuietly();
    pedal.device().m_isOpen = false;
    pedal.transport().clearRecord();
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_FALSE(editor->IsPresetEdited());
    pedal.device().m_isOpen = true;
}

TEST_F(QY9Documents, OfflineALoadOnlyChangesTheRecordAndTheControls) {
    construct(nullptr);
    PresetDoc doc;
    doc.with("bass", "77");
    editor->LoadPresetXml(doc.preset);
    EXPECT_EQ(record()[4], 77);
    EXPECT_EQ(editor->master[4]->GetValue(), 77);
    EXPECT_FALSE(editor->IsPresetEdited());
}

TEST_F(QY9Documents, BehindTheHubALoadGoesIntoTheSlotAndThroughTheHubNeverAsAnEditBufferWrite) {
    constexpr int kPort = 1;
    constexpr int kChannel = 6;
    orvel::test::HubScene scene(TY249_QY9_Editor::kModel, kPort, kChannel, 128);
    open(&scene.hub.hub(), [&](TY249_QY9_Editor& e) { scene.bind(e); });
    orvel::test::flushToolkitEvents();
    scene.document.setModified(false);
    scene.hub.transport().clearRecord();

    PresetDoc doc;
    doc.with("bass", "77").with("voice1_level", "200");
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();

    const HUB_PEDAL_DATA& slot = *scene.document.slot(0);
    EXPECT_EQ(Bytes(slot.params.begin(), slot.params.begin() + 128), record());
    EXPECT_EQ(slot.midiChannel, kChannel);
    std::vector<std::uint8_t> commands;
    for (const auto& report : scene.hub.sent()) {
        commands.push_back(report.at(0));
    }
    EXPECT_EQ(commands, (std::vector<std::uint8_t>{0x6D, 0x6E, 0x6E, 0x6E, 0x6E, 0x6E, 0x6F}));
    EXPECT_EQ(scene.hub.pedal(kPort).settings, record()) << "the pedal behind the hub holds the load";
    EXPECT_TRUE(scene.document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
}

// A closed hub takes no whole preset, loaded or imported: the record and the
// controls show it, the pedal, its scene slot, the scene and the preset's
// mark stay as they were, and the user is told it was not written. Once the
// hub is open again the same load goes without a word.
TEST_F(QY9Documents, BehindAClosedHubAWholePresetIsToldNotWrittenAndOnlyTheRecordTakesIt) {
    constexpr int kPort = 1;
    constexpr int kChannel = 6;
    orvel::test::HubScene scene(TY249_QY9_Editor::kModel, kPort, kChannel, 128);
    open(&scene.hub.hub(), [&](TY249_QY9_Editor& e) { scene.bind(e); });
    orvel::test::flushToolkitEvents();
    orvel::test::ScriptedPrompter prompter;

    struct Case {
        const char* what;
        void (TY249_QY9_Editor::*take)(rapidxml::xml_node<>*);
        const char* bass;
    };
    const Case cases[] = {
        {"a preset load", &TY249_QY9_Editor::LoadPresetXml, "77"},
        {"a filter preset's import", &TY249_QY9_Editor::ImportLorivanPreset, "88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.document.setModified(false);
        editor->ClearPresetEditedQuietly();
        const HUB_PEDAL_DATA slotBefore = *scene.document.slot(0);
        const Bytes onPedal = scene.hub.pedal(kPort).settings;
        const std::size_t asked = prompter.requests().size();
        scene.hub.hub().m_isOpen = false;
        scene.hub.transport().clearRecord();
        prompter.answerMessage(wxOK);
        PresetDoc doc;
        doc.with("bass", c.bass);
        (editor->*c.take)(doc.preset);
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        scene.hub.hub().m_isOpen = true;

        ASSERT_EQ(prompter.requests().size(), asked + 1);
        const orvel::test::ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.message, "Unable to Write Data to Device.");
        EXPECT_EQ(told.caption, "Apply Preset To Scene");
        EXPECT_TRUE(told.style & wxICON_ERROR);
        EXPECT_EQ(record()[4], std::stoi(c.bass));
        EXPECT_EQ(editor->master[4]->GetValue(), std::stoi(c.bass));
        EXPECT_TRUE(scene.hub.sent().empty());
        EXPECT_EQ(scene.hub.pedal(kPort).settings, onPedal);
        EXPECT_TRUE(*scene.document.slot(0) == slotBefore);
        EXPECT_FALSE(scene.document.isModified());
        EXPECT_FALSE(editor->IsPresetEdited());
    }

    const std::size_t asked = prompter.requests().size();
    PresetDoc doc;
    doc.with("bass", "99");
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();
    EXPECT_EQ(prompter.requests().size(), asked);
    EXPECT_EQ(scene.hub.pedal(kPort).settings, record());
}

}  // namespace
