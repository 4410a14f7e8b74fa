// Export with the Skarvo editor behind the hub as the page the user looks at
// (or in a window of its own): the hub is the device, so the hub's scene is
// written, never a preset document of the pedal's hub record.

#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/OrvelDesktopFrame.h"
#include "app/WrittenFiles.h"
#include "device/models/TY164_USB.h"
#include "device/ui/PresetViewer.h"
#include "documents/HubSceneDocument.h"
#include "documents/SceneFile.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/skarvo/SkarvoEditors.h"
#include "editors/skarvo/TY250_Skarvo_Hub_Editor.h"
#include "sim/TY164Emulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using orvel::test::fileText;
using orvel::test::kHubModel;
using orvel::test::ScriptedPrompter;

class FrameSkarvoHubPage : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        hubEmulator->plugPedal(0, 250, 2);
        orvel::registerSkarvoEditors();
        orvel::registerEditorFactory(orvel::kHubEditorClass, [](const orvel::EditorCreation& creation) {
            auto* editor = new HubEditorStandIn();
            editor->Create(creation.parent, creation.id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
            editor->SetDevice(creation.device);
            // The cast gives the lambda the base pointer as its return type.
            return static_cast<wxtyEditorBase*>(editor);
        });
    }
    void TearDown() override {
        // This window has no parent, so closing the frame would not remove it. Destroy only queues
        // a top-level window for deletion; the idle pass carries that out while the hub and the
        // frame still exist.
        if (ownWindow != nullptr) {
            ownWindow->Destroy();
            wxTheApp->ProcessIdle();
        }
        FrameWithDevices::TearDown();
        orvel::registerEditorFactory(orvel::kHubEditorClass, {});
    }

    void sendExport(wxtyUsbDevice* target, const wxString& name) {
        wxCommandEvent event(wxEVT_PRESET_VIEWER_EXPORT, pane->GetId());
        // The event carries the device itself as its object, not the window that sent it.
        event.SetEventObject(target);
        event.SetInt(0);
        event.SetString(name);
        // ProcessEvent returns after the handler has run, so the file can be checked straight
        // away.
        pane->GetEventHandler()->ProcessEvent(event);
    }

    std::shared_ptr<orvel::sim::TY164Emulator> hubEmulator = std::make_shared<orvel::sim::TY164Emulator>();
    ScriptedPrompter prompter;
    wxFrame* ownWindow = nullptr;
};

TEST_F(FrameSkarvoHubPage, ExportWritesTheHubsSceneWhateverSkarvoPageIsShown) {
    open({hubEmulator});
    auto* hub = dynamic_cast<TY164_USB*>(device(kHubModel));
    ASSERT_NE(hub, nullptr);
    manager->SelectDevice(hub);
    ASSERT_NE(frame->OpenHubEditor(hub), nullptr);
    HubSceneDocument* document = frame->GetHubSceneDocument();
    // The name and the pedal added below mark this scene, so that the exported file can be
    // recognised as the hub's.
    document->newNamedScene("Skarvo Scene");
    HUB_PEDAL_DATA pedal;
    pedal.midiChannel = 2;
    pedal.paramCount = 32;
    ASSERT_TRUE(document->addPedal(250, pedal));

    struct Case {
        const char* what;
        bool ownWindowOfItsOwn;
    };
    const Case cases[] = {{"the current page", false}, {"in a window of its own", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frame as parent puts the editor in the notebook; a separate wxFrame keeps it out,
        // and export must still find the hub's scene.
        wxWindow* parent = frame;
        if (c.ownWindowOfItsOwn) {
            ownWindow = new wxFrame(nullptr, wxID_ANY, "Skarvo (Hub)");
            parent = ownWindow;
        }
        // The device passed is the hub and 250 only picks the editor, which is why an export from
        // this page concerns the hub.
        wxtyEditorBase* editor = frame->OpenDeviceEditor(parent, hub, 250, 0);
        ASSERT_NE(dynamic_cast<TY250_Skarvo_Hub_Editor*>(editor), nullptr);
        if (!c.ownWindowOfItsOwn) {
            ASSERT_EQ(notebook->GetPage(static_cast<std::size_t>(notebook->GetSelection())), editor);
        }
        // Each case writes its own file, "page.scn" or "own.scn". With a shared name the second
        // export would replace the first and the count of files would not grow.
        const std::filesystem::path file = home.path() / (std::string(c.what[0] == 't' ? "page" : "own") + ".scn");
        prompter.answerSaveFile(wxString::FromUTF8(file.string()));
        // Taken before the export, to be compared with the count afterwards.
        const auto filesBefore = std::distance(std::filesystem::directory_iterator(home.path()), {});

        sendExport(hub, "Skarvo Scene");

        const ScriptedPrompter::Request& asked = prompter.requests().back();
        EXPECT_EQ(asked.message, "Export Scene to File...");
        EXPECT_EQ(asked.wildcard, "Scene Files (*.scn)|*.scn");
        // Reading the file back through the parser proves it is a valid scene file, not merely one
        // with the right extension.
        orvel::SceneFileDocument written;
        ASSERT_EQ(written.read(fileText(file)), orvel::SceneReadStatus::ok);
        const std::optional<HUB_SCENE_DATA> scene = HubSceneDocument::readXml(written.scene());
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->name, "Skarvo Scene");
        EXPECT_EQ(scene->pedals[0].productId, 250);
        // Exactly one more entry: a preset document written beside the scene would make it two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), filesBefore + 1)
            << "the scene file alone";
    }
}

}  // namespace
