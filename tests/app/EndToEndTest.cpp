// Every editor along the user's path, one table of models: on its emulated
// pedal, each control the user can change is changed through its own event, and the pedal must then hold what the
// editor holds, the control must still show it after the next poll, and a preset saved and loaded into a fresh editor
// must show the same on every control. Offline, a fresh editor's preset carried into another fresh editor shows the
// same.

#include "app/ProductEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/EndToEnd.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "sim/Family26xEmulator.h"
#include "sim/TY230Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <algorithm>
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
    if (const auto* pedal = dynamic_cast<const orvel::sim::TY230Emulator*>(&emulator)) {
        return pedal->currentSound();
    }
    return {};
}

// The lo-fi pedal (253) keeps its sound in its controls, and its presets
// carry none of it: its sound travels in a configuration file, which holds
// the controls of its scrolled area ("Save Config", then "Load Config" in
// the other editor).
constexpr int kConfigurationModel = 253;
// The controller pedal (230) keeps its settings in its controls too, and its
// presets carry none of them, nor is there a file of its own to carry them.
constexpr int kControllerModel = 230;
constexpr int kSaveConfigId = 25302;
constexpr int kLoadConfigId = 25303;

void click(wxWindow& editor, int id) {
    auto* button = dynamic_cast<wxButton*>(editor.FindWindow(id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void carryConfiguration(wxtyKitEditor& from, wxtyKitEditor& fresh) {
    orvel::test::ScopedTempHome home;
    orvel::test::ScriptedPrompter prompter;
    const wxString path = wxString::FromUTF8((home.path() / "sound.qntcfg").string());
    prompter.answerSaveFile(path);
    click(from, kSaveConfigId);
    prompter.answerOpenFile(path);
    click(fresh, kLoadConfigId);
    fresh.WaitForSends();
    orvel::test::flushToolkitEvents();
}

// The names of `controls` that stand under `area`.
std::vector<std::string> under(wxtyKitEditor& editor, wxWindow* area, const std::vector<std::string>& names) {
    std::vector<std::string> kept;
    for (const orvel::test::UserControl& control : orvel::test::userControls(editor)) {
        bool inside = false;
        for (wxWindow* up = control.window; up != nullptr && !inside; up = up->GetParent()) {
            inside = up == area;
        }
        if (inside && std::find(names.begin(), names.end(), control.name) != names.end()) {
            kept.push_back(control.name);
        }
    }
    return kept;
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
        // The constructor's read runs on the editor's thread: the test's
        // changes come after it, as a user's come after the page has filled.
        editor->WaitForReadOnce();
        editor->m_device = device;
        editor->m_productId = model();
        frame->Show();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        return editor;
    }

    std::vector<wxFrame*> frames;
};

TEST_P(EndToEnd, OnItsPedalEveryChangeReachesThePedalStaysAfterAPollAndSurvivesASavedPreset) {
    std::shared_ptr<DeviceEmulator> emulator = orvel::sim::createEmulator(std::to_string(model()));
    ASSERT_NE(emulator, nullptr);
    if (dynamic_cast<orvel::sim::Family26xEmulator*>(emulator.get()) != nullptr) {
        wxtyKitEditor* maker = open(nullptr);
        ASSERT_NE(maker, nullptr);
        playSoundOfAPage(*emulator, maker->GetBlock());
    }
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
                                              orvel::test::settleQueuedEvents();
                                          },
                                      .blockHoldsEdits = model() != kConfigurationModel && model() != kControllerModel};
    const orvel::test::SendsChecked checked = orvel::test::checkSendsReachThePedal(*editor, side);
    EXPECT_TRUE(checked.faults.empty()) << orvel::test::joinLines(checked.faults);

    if (model() == kControllerModel) {
        editor->CloseKit();
        return;
    }
    wxtyKitEditor* fresh = open(nullptr);
    ASSERT_NE(fresh, nullptr);
    std::vector<std::string> kept = checked.storing;
    if (model() == kConfigurationModel) {
        carryConfiguration(*editor, *fresh);
        kept = under(*editor, editor->GetScrolledWindow(), kept);
    } else {
        orvel::test::carryPreset(*editor, *fresh, static_cast<unsigned>(model()));
    }
    const std::vector<std::string> lost = orvel::test::controlsThatDiffer(*editor, *fresh, &kept);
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
    if (model() == kConfigurationModel) {
        carryConfiguration(*first, *second);
    } else {
        orvel::test::carryPreset(*first, *second, static_cast<unsigned>(model()));
    }
    const std::vector<std::string> lost = orvel::test::controlsThatDiffer(*first, *second);
    EXPECT_TRUE(lost.empty()) << orvel::test::joinLines(lost);
}

// Every model with a kit editor of its own.
constexpr int kModels[] = {230, 240, 241, 242, 243, 244, 245, 246, 247, 248,
                           249, 250, 251, 252, 253, 260, 262, 263, 270};

INSTANTIATE_TEST_SUITE_P(Models, EndToEnd, ::testing::ValuesIn(kModels),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });
// The pedals that reach the program only behind the hub (220-228) have an
// offline path of their own.
constexpr int kOfflineModels[] = {220, 221, 223, 224, 225, 226, 227, 228, 230, 240, 241, 242, 243, 244,
                                  245, 246, 247, 248, 249, 250, 251, 252, 253, 260, 262, 263, 270};

INSTANTIATE_TEST_SUITE_P(Models, EndToEndOffline, ::testing::ValuesIn(kOfflineModels),
                         [](const ::testing::TestParamInfo<int>& row) { return std::to_string(row.param); });

}  // namespace
