// A JVT pedal behind the hub, opened from the hub's scene as a page of the
// main window: the page is the model's editor, linked to the hub, its port,
// its scene slot and the scene document, and it shows the slot's settings.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/OrvelDesktopFrame.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/vandrimel/VandrimelEditors.h"
#include "sim/TY164Emulator.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

// The user sets the spin (its arrows or its text), as the toolkit reports it.
void spinTo(wxSpinCtrlDouble& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spin.GetId(), spin.GetValue());
    event.SetEventObject(&spin);
    spin.GetEventHandler()->ProcessEvent(event);
}

class FrameVandrimelHubPage : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        hubEmulator->plugPedal(1, 228, 5);
        hubEmulator->plugPedal(2, 227, 3);
        orvel::registerVandrimelEditors();
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            return static_cast<wxtyEditorBase*>(editor);
        });
    }
    void TearDown() override {
        FrameWithDevices::TearDown();
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }

    std::shared_ptr<orvel::sim::TY164Emulator> hubEmulator = std::make_shared<orvel::sim::TY164Emulator>();
};

TEST_F(FrameVandrimelHubPage, ScenePedalOpensAsTheModelsPageShowingItsSlot) {
    open({hubEmulator});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    manager->SelectDevice(hub);
    ASSERT_NE(frame->OpenHubEditor(hub), nullptr);
    HubSceneDocument* document = frame->GetHubSceneDocument();
    document->newNamedScene("Fuzz Night");
    HUB_PEDAL_DATA bass;
    bass.midiChannel = 5;
    bass.paramCount = 21;
    ASSERT_TRUE(document->addPedal(228, bass));
    // Drive 200, Voice 17, effect "Fuzz Façade", gate "Med", the rest zero.
    const std::array<std::uint8_t, 21> settings = {200, 17, 0, 0, 0, 0, 7, 2};
    HUB_PEDAL_DATA jvt;
    jvt.midiChannel = 3;
    jvt.paramCount = 21;
    ASSERT_TRUE(jvt.setParameters(settings));
    ASSERT_TRUE(document->addPedal(227, jvt));
    const std::size_t pagesBefore = notebook->GetPageCount();

    frame->OpenScenePedalEditorPage(227);

    ASSERT_EQ(notebook->GetPageCount(), pagesBefore + 1);
    wxWindow* page = notebook->GetPage(static_cast<std::size_t>(notebook->GetSelection()));
    auto* editor = dynamic_cast<TY227_JVT_Editor*>(page);
    ASSERT_NE(editor, nullptr) << "the selected page is the 227's editor";
    EXPECT_EQ(editor->GetId(), 30227);
    EXPECT_EQ(editor->m_productId, 227);
    EXPECT_EQ(editor->m_device, hub);
    EXPECT_EQ(editor->m_hubPortIndex, 2);
    EXPECT_EQ(editor->m_hubSceneSlot, 1);
    EXPECT_EQ(editor->m_sceneDocument, document);
    EXPECT_EQ(hub->m_selectedSubDevice, 2);

    // The scene slot's settings, not the pedal's defaults, are in the block
    // and on the controls.
    const std::span<const std::uint8_t> block = editor->GetBlock();
    EXPECT_TRUE(std::equal(block.begin(), block.end(), settings.begin(), settings.end()));
    EXPECT_EQ(editor->m_knobs[0]->GetValue(), 200);
    EXPECT_EQ(editor->m_knobs[1]->GetValue(), 17);
    EXPECT_EQ(editor->m_gateChoice->GetSelection(), 2);
    // The page's first control, the effect choice, holds the keyboard focus
    // when the scene arrives; it shows the scene's effect all the same.
    EXPECT_EQ(editor->m_effectChoice->GetSelection(), 7);

    // Asked again, the frame finds the open page instead of adding one.
    frame->OpenScenePedalEditorPage(227);
    EXPECT_EQ(notebook->GetPageCount(), pagesBefore + 1);
}

// A page opened for a pedal the loaded scene does not hold: until the read
// its link starts has filled it, the page holds what it was built with, and
// an edit made then (the Trelmo depth's "+" at once) is refused rather than
// sent as the pedal's record. Once read, the page shows the pedal's
// settings and the next edit changes that one value on the pedal.
TEST_F(FrameVandrimelHubPage, AnEditBeforeThePedalWasReadNeverSendsThePagesOwnValues) {
    const std::vector<std::uint8_t> pedalSettings = {61, 122, 183, 244, 15, 76, 137, 198, 9, 10, 2,   1, 8,
                                                     0,  128, 0,   64,  32, 12, 1,   34,  2, 0,  200, 7};
    hubEmulator->plugPedal(3, 224, 7, 21, 1, pedalSettings);
    open({hubEmulator});
    auto* hub = dynamic_cast<TY164_USB*>(device(164));
    ASSERT_NE(hub, nullptr);
    manager->SelectDevice(hub);
    ASSERT_NE(frame->OpenHubEditor(hub), nullptr);
    HubSceneDocument* document = frame->GetHubSceneDocument();
    document->newNamedScene("Fuzz Night");
    HUB_PEDAL_DATA bass;
    bass.midiChannel = 5;
    bass.paramCount = 21;
    ASSERT_TRUE(document->addPedal(228, bass));

    frame->OpenScenePedalEditorPage(224);
    auto* editor =
        dynamic_cast<VandrimelEditor*>(notebook->GetPage(static_cast<std::size_t>(notebook->GetSelection())));
    ASSERT_NE(editor, nullptr) << "the selected page is the 224's editor";
    ASSERT_EQ(editor->m_hubPortIndex, 3);
    ASSERT_EQ(editor->m_hubSceneSlot, -1);

    // At once: the read the link asked for has not been taken in yet.
    spinTo(*editor->m_depthSpin, editor->m_depthSpin->GetValue() + 1);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();

    EXPECT_EQ(hubEmulator->pedal(3).settings, pedalSettings) << "the pedal keeps its settings";
    const std::span<const std::uint8_t> shown = editor->GetBlock();
    EXPECT_EQ(std::vector<std::uint8_t>(shown.begin(), shown.end()), pedalSettings) << "the page shows them";

    // Read, the page takes edits: the pedal holds its own settings and the one change.
    const double depth = editor->m_depthSpin->GetValue();
    spinTo(*editor->m_depthSpin, depth == 33 ? 34 : 33);
    editor->WaitForSends();
    orvel::test::flushToolkitEvents();
    const std::span<const std::uint8_t> edited = editor->GetBlock();
    const std::vector<std::uint8_t> block(edited.begin(), edited.end());
    EXPECT_EQ(hubEmulator->pedal(3).settings, block);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < block.size() && i < pedalSettings.size(); ++i) {
        changed += block[i] != pedalSettings[i] ? 1 : 0;
    }
    EXPECT_EQ(changed, 1u) << "only the depth changed";
}

}  // namespace
