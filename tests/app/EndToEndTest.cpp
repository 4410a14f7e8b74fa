// Every editor along the user's path, one table of models: on its emulated
// pedal, each control the editor's binding table stores and sends is changed
// through its own event, and the pedal must then hold what the editor holds,
// the control must still show it after the next poll, and a preset saved and
// loaded into a fresh editor must show the same on every control. Offline, a
// fresh editor's preset carried into another fresh editor shows the same.

#include "app/ProductEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/EndToEnd.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using orvel::sim::DeviceEmulator;

// The 26X pedals' emulators start on a test pattern whose bytes no pedal
// holds (an engine number beyond the engines): such a pedal plays a sound the
// program makes instead, a fresh page's.
void playSoundOfAPage(DeviceEmulator& emulator, std::span<const std::uint8_t> sound) {
    if (auto* pedal = dynamic_cast<orvel::sim::Family26xEmulator*>(&emulator)) {
        pedal->setEditBuffer(std::vector<std::uint8_t>(sound.begin(), sound.end()));
    }
}

// The pedal's current sound, as its emulator keeps it.
std::vector<std::uint8_t> soundOf(const DeviceEmulator& emulator) {
    if (const auto* pedal = dynamic_cast<const orvel::sim::TY24XEmulator*>(&emulator)) {
        return pedal->editBuffer();
    }
    if (const auto* pedal = dynamic_cast<const orvel::sim::Family26xEmulator*>(&emulator)) {
        return pedal->editBuffer();
    }
    return {};
}

class EndToEnd : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { orvel::registerProductEditors(); }
    void TearDown() override {
        for (wxFrame* frame : frames) {
            frame->Destroy();
        }
        orvel::test::flushToolkitEvents();
    }

    int model() const { return GetParam(); }

    // The model's editor as the main window makes it, in a shown frame of
    // its own; polled only when the test polls it.
    wxtyKitEditor* open(wxtyUsbDevice* device) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "end to end", wxDefaultPosition, wxSize(1280, 800));
        frames.push_back(frame);
        const orvel::EditorRow* row = orvel::editorRowFor(model(), false);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) {
            return nullptr;
        }
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = row->windowId;
        creation.device = device;
        creation.model = model();
        creation.firmware = device != nullptr ? device->m_firmwareVersion.load() : 0;
        auto* editor = dynamic_cast<wxtyKitEditor*>(orvel::createEditor(*row, creation));
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr) {
            return nullptr;
        }
        editor->m_device = device;
        editor->m_productId = model();
        frame->Show();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        EXPECT_FALSE(editor->GetBindings().empty()) << "the editor runs on no binding table";
        return editor;
    }

    std::vector<wxFrame*> frames;
};

TEST_P(EndToEnd, OnItsPedalEveryChangeReachesThePedalStaysAfterAPollAndSurvivesASavedPreset) {
    std::shared_ptr<DeviceEmulator> emulator = orvel::sim::createEmulator(std::to_string(model()));
    ASSERT_NE(emulator, nullptr);
    wxtyKitEditor* maker = open(nullptr);
    ASSERT_NE(maker, nullptr);
    playSoundOfAPage(*emulator, maker->GetBlock());
    orvel::sim::EmulatedDevice<wxtyUsbDevice, DeviceEmulator> pedal(emulator);
    pedal.device().queryDeviceInfo();
    wxtyKitEditor* editor = open(&pedal.device());
    ASSERT_NE(editor, nullptr);

    const orvel::test::PedalSide side{.sound = [&] { return soundOf(*emulator); },
                                      .poll =
                                          [&] {
                                              // As the editor's polling thread reads, then the hand-over.
                                              std::thread poller([editor] { editor->ReadDevicePreset(); });
                                              poller.join();
                                              orvel::test::flushToolkitEvents();
                                          }};
    const std::vector<std::string> faults = orvel::test::checkSendsReachThePedal(*editor, side);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);

    wxtyKitEditor* fresh = open(nullptr);
    ASSERT_NE(fresh, nullptr);
    orvel::test::carryPreset(*editor, *fresh, static_cast<unsigned>(model()));
    const std::vector<std::string> lost = orvel::test::controlsThatDiffer(*editor, *fresh);
    EXPECT_TRUE(lost.empty()) << "the saved preset lost:\n" << orvel::test::joinLines(lost);
    const std::vector<std::string> stale = orvel::test::controlsNotShowingTheBlock(*fresh);
    EXPECT_TRUE(stale.empty()) << "after loading the preset:\n" << orvel::test::joinLines(stale);
    editor->CloseKit();
}

using EndToEndOffline = EndToEnd;

TEST_P(EndToEndOffline, AFreshEditorsPresetShowsTheSameInAnotherFreshEditor) {
    wxtyKitEditor* first = open(nullptr);
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> stale = orvel::test::controlsNotShowingTheBlock(*first);
    EXPECT_TRUE(stale.empty()) << "a fresh editor shows what its block does not hold:\n"
                               << orvel::test::joinLines(stale);
    wxtyKitEditor* second = open(nullptr);
    ASSERT_NE(second, nullptr);
    orvel::test::carryPreset(*first, *second, static_cast<unsigned>(model()));
    const std::vector<std::string> lost = orvel::test::controlsThatDiffer(*first, *second);
    EXPECT_TRUE(lost.empty()) << orvel::test::joinLines(lost);
}

// Every model with a kit editor of its own. The lo-fi (253) and equaliser
// (270) editors send from controls outside their binding tables, which this
// check does not drive yet.
constexpr int kModels[] = {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 260, 262, 263};

INSTANTIATE_TEST_SUITE_P(Models, EndToEnd, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });
INSTANTIATE_TEST_SUITE_P(Models, EndToEndOffline, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
