// The equaliser editor's preset documents: a save writes the block's 110
// elements as the documents' writer does (the spare byte never); a load reads
// every key into its field, keeps the bits no key covers, shows the result
// with the whole curve and sends the block whole: to an open pedal as four
// edit-buffer reports, the preset marked edited once it took them (a refused
// write marks nothing, asks nothing, and the next poll shows what the pedal
// holds); behind the hub into the scene slot that holds a 270 and through
// the hub when the port holds it too; offline the block alone.

#include "ZorbReadSupport.h"
#include "documents/PresetKeyTables.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orvel::test {
namespace {

using PresetDoc = PresetDocOf<270>;

constexpr std::size_t kSpare = 119;

// Bits no key covers, which a load keeps.
struct Uncovered {
    std::size_t byte;
    std::uint8_t mask;
};
constexpr Uncovered kUncovered[] = {{82, 0x80}, {92, 0xF8}, {94, 0xC0}, {kSpare, 0xFF}};

Bytes withUncoveredOf(Bytes r, const Bytes& kept) {
    for (const Uncovered& u : kUncovered) {
        r[u.byte] = static_cast<std::uint8_t>((r[u.byte] & ~u.mask) | (kept[u.byte] & u.mask));
    }
    return r;
}

// A block with every byte in use, different for each seed (bytes up to 255,
// so signed fields and 16-bit values take their negative halves too).
Bytes fullSound(int seed) {
    return patternedRecord(seed, {.perSeed = 29, .perByte = 37, .offset = 11, .below = 256, .size = kZorbBlockSize});
}

class ZorbDocuments : public ZorbOnPedal {
protected:
    void offlineWith(const Bytes& held) {
        construct(nullptr);
        editor->WriteBlock(held);
        flushToolkitEvents();
        ASSERT_EQ(block(), held);
    }
};

TEST_F(ZorbDocuments, SaveWritesThe110ElementsOfTheDocumentsWriterWithoutTheSpareByte) {
    offlineWith(fullSound(3));
    PresetDoc saved;
    editor->SavePresetXml(saved.doc, saved.preset);
    const PresetElements elements = saved.elements();
    ASSERT_EQ(elements.size(), 110u);
    PresetDoc direct;
    writeZorbPresetXml(direct.doc, direct.preset, fullSound(3));
    EXPECT_EQ(elements, direct.elements());
    EXPECT_EQ(elements.front().first, "level_left_1");
    EXPECT_EQ(elements.back().first, "preset_version");
    for (const auto& [name, text] : elements) {
        EXPECT_EQ(name.find("spare"), std::string::npos);
    }
    EXPECT_EQ(block(), fullSound(3)) << "saving changes nothing";
}

// Saved by one editor and loaded by another, every keyed bit arrives; what no
// key covers stays the loading editor's.
TEST_F(ZorbDocuments, ASaveLoadsBackEveryKeyedFieldAndTheLoadingEditorKeepsTheRest) {
    PresetDoc saved;
    for (int seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        offlineWith(fullSound(seed));
        PresetDoc doc;
        editor->SavePresetXml(doc.doc, doc.preset);
        closeEditor();

        offlineWith(fullSound(seed + 10));
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(block(), withUncoveredOf(fullSound(seed), fullSound(seed + 10)));
        EXPECT_EQ(editor->m_outputVolumeKnob->GetValue(), std::min<int>(fullSound(seed)[kMasterVolumeByte], 254));
        EXPECT_FALSE(editor->IsPresetChangePending()) << "the load drew the whole curve";
        EXPECT_FALSE(editor->IsPresetEdited()) << "offline nothing is marked";
        closeEditor();
    }
}

TEST_F(ZorbDocuments, ALoadGoesToAnOpenPedalAsFourReportsAndIsMarkedOnceWritten) {
    Emulated270 attached(16);
    openOn(attached);
    poll();
    attached.transport().clearRecord();

    PresetDoc doc;
    doc.with("master_volume", "77").with("level_left_3", "-12");
    editor->LoadPresetXml(doc.preset);
    EXPECT_FALSE(editor->IsPollingPaused()) << "polling goes on after the load";
    EXPECT_FALSE(editor->IsPresetEdited()) << "not before the pedal took it";
    EXPECT_EQ(editor->m_outputVolumeKnob->GetValue(), 77) << "the controls show the load at once";
    EXPECT_EQ(editor->m_bandSliders[2]->GetValue(), -12);
    editor->WaitForSends();
    flushToolkitEvents();

    const auto writes = requestsOf(attached.sent(), kWriteBufferCommand);
    ASSERT_EQ(writes.size(), 4u);
    constexpr int kLengths[] = {32, 32, 32, 24};
    for (std::size_t i = 0; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i][1], i + 1 == writes.size() ? 1 : 0) << "mode of report " << i;
        EXPECT_EQ(writes[i][2], 32 * i) << "offset of report " << i;
        EXPECT_EQ(writes[i][3], kLengths[i]) << "length of report " << i;
    }
    EXPECT_EQ(attached.sent().size(), 4u) << "no parameter went alone";
    EXPECT_EQ(attached.emulator().editBuffer(), block());
    EXPECT_EQ(block()[kMasterVolumeByte], 77);
    EXPECT_TRUE(editor->IsPresetEdited());
}

// A pedal that refuses the write is not marked edited and nothing is asked;
// the screen shows the load until the next poll, which reads what the pedal
// holds although its counter did not move.
TEST_F(ZorbDocuments, ARefusedWriteMarksNothingAsksNothingAndTheNextPollReadsThePedal) {
    ScriptedPrompter prompter;
    Emulated270 attached(16);
    attached.emulator().setEditBuffer(zorbSound(6));
    openOn(attached);
    poll();
    ASSERT_EQ(block(), zorbSound(6));
    attached.transport().failWriteAfter(attached.path(), 0);

    PresetDoc doc;
    doc.with("master_volume", "77");
    editor->LoadPresetXml(doc.preset);
    editor->WaitForSends();
    flushToolkitEvents();
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_EQ(block()[kMasterVolumeByte], 77) << "the block keeps what the user loaded";
    EXPECT_EQ(attached.emulator().editBuffer(), zorbSound(6));
    EXPECT_TRUE(prompter.requests().empty());

    attached.transport().clearFaults(attached.path());
    HandOverEvents events;
    poll();
    EXPECT_EQ(requests(kReadBufferCommand), 4u) << "read although the counter stayed";
    EXPECT_EQ(events.refreshes, 1);
    EXPECT_EQ(block(), zorbSound(6));
    EXPECT_EQ(volumeShown(), zorbSound(6)[kMasterVolumeByte]);
    poll();
    EXPECT_EQ(requests(kReadBufferCommand), 0u) << "then the counter holds again";
}

TEST_F(ZorbDocuments, OfflineOrClosedALoadChangesOnlyTheBlockAndTheControls) {
    {
        SCOPED_TRACE("offline");
        offlineWith(zorbSound(2));
        PresetDoc doc;
        doc.with("trim_left", "9");
        editor->LoadPresetXml(doc.preset);
        EXPECT_EQ(block()[83], 9);
        EXPECT_EQ(editor->m_input1TrimKnob->GetValue(), 9);
        EXPECT_FALSE(editor->IsPresetEdited());
        closeEditor();
    }
    {
        SCOPED_TRACE("closed pedal");
        Emulated270 attached(16);
        openOn(attached);
        attached.device().m_isOpen = false;
        PresetDoc doc;
        doc.with("trim_left", "9");
        editor->LoadPresetXml(doc.preset);
        editor->WaitForSends();
        flushToolkitEvents();
        EXPECT_TRUE(attached.sent().empty());
        EXPECT_FALSE(editor->IsPresetEdited());
        EXPECT_EQ(block()[83], 9);
        EXPECT_EQ(editor->m_input1TrimKnob->GetValue(), 9);
        attached.device().m_isOpen = true;
        closeEditor();
    }
}

// ---- Behind the hub ----

class ZorbHubDocuments : public ZorbBehindHub {
protected:
    void load() {
        PresetDoc doc;
        doc.with("master_volume", "77").with("trim_right", "200");
        editor->LoadPresetXml(doc.preset);
        editor->WaitForSends();
        flushToolkitEvents();
        EXPECT_EQ(block()[kMasterVolumeByte], 77);
        EXPECT_EQ(editor->m_outputVolumeKnob->GetValue(), 77);
    }
};

TEST_F(ZorbHubDocuments, PortAndSlotTakeTheBlockIntoTheSlotAndThroughTheHub) {
    openOnHub(zorbSound(8), kPort, kSlot);
    const HUB_PEDAL_DATA slot0 = *scene->document.slot(0);
    load();
    EXPECT_EQ(slotBytes(), block());
    EXPECT_EQ(scene->hub.pedal(kPort).settings, block()) << "the pedal holds it";
    EXPECT_TRUE(requestsOf(scene->hub.sent(), kWriteBufferCommand).empty()) << "never an edit-buffer write to the hub";
    EXPECT_TRUE(requestsOf(scene->hub.sent(), kPassThroughCommand).empty()) << "no parameter passed through alone";
    EXPECT_TRUE(scene->document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(*scene->document.slot(0), slot0);
}

TEST_F(ZorbHubDocuments, ASlotWithoutAPortTakesTheBlockAndNothingIsSent) {
    openOnHub(zorbSound(8), -1, kSlot);
    const Bytes onPedal = scene->hub.pedal(kPort).settings;
    load();
    EXPECT_EQ(slotBytes(), block());
    EXPECT_TRUE(scene->hub.sent().empty());
    EXPECT_EQ(scene->hub.pedal(kPort).settings, onPedal);
    EXPECT_TRUE(scene->document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
}

}  // namespace
}  // namespace orvel::test
