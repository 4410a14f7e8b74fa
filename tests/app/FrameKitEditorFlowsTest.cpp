// The kit's product editors as the main window drives them on their emulated
// pedals: the page opened on a pedal, a row of the Presets pane recalled with
// the page open and a preset file imported into the open page. The window
// itself writes nothing to the pedal in any of them: the opening read runs on
// the editor's thread, the recall on a worker, the import's block on the
// editor's sender.

#include "app/FrameWithDevices.h"
#include "app/ProductEditors.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyCodec.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY24XEmulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Named: the app tests build as one unit, whose other files have helpers of
// these names.
namespace kit_editor_flows {

constexpr std::uint8_t kRecallPreset = 0x77;

// The pedal's sound as its emulator keeps it, as long as the editor's block.
std::vector<std::uint8_t> soundOf(const orvel::sim::DeviceEmulator& emulator, std::size_t size) {
    std::vector<std::uint8_t> sound;
    if (const auto* pedal = dynamic_cast<const orvel::sim::TY24XEmulator*>(&emulator)) {
        sound = pedal->editBuffer();
    } else if (const auto* pedal26x = dynamic_cast<const orvel::sim::Family26xEmulator*>(&emulator)) {
        sound = pedal26x->editBuffer();
    }
    sound.resize(std::min(sound.size(), size));
    return sound;
}

// A sound the model's preset keys carry, every byte small enough for any field.
void playSound(orvel::sim::DeviceEmulator& emulator, std::size_t size, int seed) {
    std::vector<std::uint8_t> sound(size);
    for (std::size_t i = 0; i < size; ++i) {
        sound[i] = static_cast<std::uint8_t>((i * 5 + static_cast<std::size_t>(seed)) & 0x1F);
    }
    if (auto* pedal = dynamic_cast<orvel::sim::TY24XEmulator*>(&emulator)) {
        pedal->setEditBuffer(sound);
    } else if (auto* pedal26x = dynamic_cast<orvel::sim::Family26xEmulator*>(&emulator)) {
        std::vector<std::uint8_t> buffer = pedal26x->editBuffer();
        std::copy(sound.begin(), sound.end(), buffer.begin());
        pedal26x->setEditBuffer(buffer);
    }
}

class FrameKitEditorFlows : public orvel::test::FrameWithDevices, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }

    int model() const { return GetParam(); }
    std::vector<orvel::sim::Report> recallsSent() const {
        std::vector<orvel::sim::Report> recalls;
        for (const auto& report : transport->outputReports(pathOf(*pedal))) {
            if (!report.empty() && report[0] == kRecallPreset) {
                recalls.push_back(report);
            }
        }
        return recalls;
    }

    std::shared_ptr<orvel::sim::DeviceEmulator> emulator = orvel::sim::createEmulator(std::to_string(GetParam()));
    wxtyUsbDevice* pedal = nullptr;
    orvel::test::ScriptedPrompter prompter;
};

TEST_P(FrameKitEditorFlows, OpeningRecallAndImportLeaveThePedalToTheEditorsThreads) {
    open({emulator});
    pedal = device(model());
    ASSERT_NE(pedal, nullptr);
    select(pedal);
    const std::size_t blockSize = orvel::presetKeyTableForModel(model())->blockSize;
    playSound(*emulator, blockSize, 3);

    // The page opens on the pedal; its controls follow the pedal's sound once read.
    std::uint64_t before = transport->guiThreadReportCount();
    auto* editor = dynamic_cast<wxtyKitEditor*>(frame->OpenDeviceEditor(frame, pedal, model(), -1));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(orvel::test::runEventsUntil([&] {
        const auto block = editor->GetBlock();
        return std::vector<std::uint8_t>(block.begin(), block.end()) == soundOf(*emulator, blockSize);
    })) << "the page never showed the pedal's sound";
    EXPECT_EQ(transport->guiThreadReportCount() - before, 0u) << "opening the page";

    // A row of the pane recalled while the page is open.
    const int row = 2;
    ASSERT_GT(pane->m_locations.size(), static_cast<std::size_t>(row));
    before = transport->guiThreadReportCount();
    clickRow(row);
    ASSERT_TRUE(orvel::test::runEventsUntil([&] { return pane->m_presetList->IsEnabled(); }));
    const auto recalls = recallsSent();
    ASSERT_EQ(recalls.size(), 1u);
    EXPECT_EQ(recalls[0].at(1), pane->m_locations[row].number);
    EXPECT_EQ(transport->guiThreadReportCount() - before, 0u) << "recalling a row";

    // A preset file imported into the open page: the pedal takes what the page shows.
    orvel::PresetDocument document;
    rapidxml::xml_node<>* preset = document.create(static_cast<unsigned>(model()));
    std::vector<std::uint8_t> imported(blockSize);
    for (std::size_t i = 0; i < blockSize; ++i) {
        imported[i] = static_cast<std::uint8_t>((i * 3 + 11) & 0x1F);
    }
    orvel::writePresetKeys(*orvel::presetKeyTableForModel(model()), document.xml(), preset, imported);
    const std::filesystem::path file = home.path() / "imported.pre";
    std::ofstream(file, std::ios::binary) << document.text();
    const std::vector<std::uint8_t> shownBefore(editor->GetBlock().begin(), editor->GetBlock().end());
    before = transport->guiThreadReportCount();
    frame->ImportPresetFile("imported.pre", wxString::FromUTF8(file.string()), -1);
    editor->WaitForSends();
    EXPECT_EQ(transport->guiThreadReportCount() - before, 0u) << "importing a preset file";
    const std::vector<std::uint8_t> shown(editor->GetBlock().begin(), editor->GetBlock().end());
    EXPECT_NE(shown, shownBefore) << "the import changed nothing";
    EXPECT_EQ(soundOf(*emulator, blockSize), shown) << "the pedal does not hold what the page shows";
    editor->StopPolling();
}

// The kit's editors that read their pedal when the page opens.
INSTANTIATE_TEST_SUITE_P(Models, FrameKitEditorFlows, ::testing::Values(240, 243, 244, 260, 262),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace kit_editor_flows
