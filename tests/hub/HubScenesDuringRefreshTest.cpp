// The hub editor's scene operations while the device list identifies the hub
// again on its worker (as it does after a firmware update): the port records
// and the scene list the operations read are being rewritten meanwhile. Each
// operation starts once the worker has rewritten the port records and
// emptied the scene list and goes on while the worker reads the scene names.
// Under ThreadSanitizer (tools/tsan.sh) a read of either that does not take
// the hub's card lock is reported as a race; in every build the operation
// must be built from one whole port table, the one before the refresh or the
// one after it.

#include "hub/TY164_Hub_Editor.h"

#include "base/ResourceFolder.h"
#include "device/DeviceListFixture.h"
#include "device/models/TY164_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/SceneFile.h"
#include "sim/EmulatedDevice.h"
#include "sim/TY164Emulator.h"
#include "sim/WorkerMark.h"

#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace {

using orvel::test::flushToolkitEvents;
using orvel::test::ScriptedPrompter;

constexpr std::uint8_t kSceneNameCommand = 0x44;
constexpr std::chrono::seconds kSettleLimit{20};

// The hub's ports before the refresh; the refresh finds a third pedal on port 4.
constexpr int kFirstModel = 260;
constexpr std::uint8_t kFirstChannel = 3;
constexpr int kSecondModel = 243;
constexpr std::uint8_t kSecondChannel = 5;
constexpr int kAddedModel = 247;
constexpr std::uint8_t kAddedChannel = 9;

HUB_PEDAL_DATA shownPedal(int productId, std::uint8_t channel) {
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.midiChannel = channel;
    pedal.engaged = 1;
    pedal.paramCount = static_cast<std::uint8_t>(orvel::hubScenePedalParamSize(productId));
    return pedal;
}

std::vector<int> modelsOf(const HUB_SCENE_DATA& scene) {
    std::vector<int> ids;
    for (const HUB_PEDAL_DATA& pedal : scene.pedals) {
        if (!pedal.isEmpty()) {
            ids.push_back(pedal.productId);
        }
    }
    return ids;
}

std::vector<std::uint8_t> settingsIn(const HUB_PEDAL_DATA& pedal) {
    const auto params = pedal.parameters();
    return {params.begin(), params.end()};
}

class NoObserver final : public orvel::DeviceList::Observer {
public:
    void listChanged() override {}
    void selectionChanged(int /*index*/) override {}
    void repaint() override {}
};

// The hub as the "Connections" pane's list holds it (found at start,
// identified on the list's worker, whose ends this thread runs as the GUI
// thread would), and the hub editor on it in a frame, on a scene document,
// with the prompts scripted.
class RefreshBench {
public:
    RefreshBench() {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        hubEmulator->setFirmwareVersion(1, 18);
        hubEmulator->plugPedal(0, kFirstModel, kFirstChannel);
        hubEmulator->plugPedal(2, kSecondModel, kSecondChannel);
        bus.transport().plug(mark, "hub");
        list.scanAtStart();
        settle();
        hub = list.devices().size() == 1 ? dynamic_cast<TY164_USB*>(list.devices()[0]) : nullptr;
        if (hub == nullptr) {
            ADD_FAILURE() << "the list did not identify the hub";
            return;
        }
        frame = new wxFrame(nullptr, wxID_ANY, "hub scene", wxDefaultPosition, wxSize(900, 700));
        editor = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, hub);
        editor->InitScene(&document);
        frame->Show();
        flushToolkitEvents();
    }
    ~RefreshBench() {
        if (frame != nullptr) {
            frame->Destroy();
            flushToolkitEvents();
        }
        list.stop();
    }
    RefreshBench(const RefreshBench&) = delete;
    RefreshBench& operator=(const RefreshBench&) = delete;

    void showScene(const std::vector<HUB_PEDAL_DATA>& pedals) {
        HUB_SCENE_DATA scene;
        scene.name = "Shown";
        scene.location = 9;
        std::copy(pedals.begin(), pedals.end(), scene.pedals.begin());
        document.setScene(scene);
        document.setModified(false);
        editor->RefreshSceneView();
        flushToolkitEvents();
    }

    // Has the list identify the hub again, which then finds a pedal on port
    // 4, and returns once the worker asks for the first scene name: the port
    // records are rewritten and the scene list emptied by then, and the
    // names are still to come.
    void startRefresh() {
        hubEmulator->plugPedal(4, kAddedModel, kAddedChannel);
        mark->arm(kSceneNameCommand);
        list.refreshDevices([this] { ++refreshesEnded; });
        ASSERT_TRUE(mark->waitUntilRaised()) << "the worker never asked for a scene name";
    }

    // Waits until the worker has nothing left and runs the ends it posted.
    void settle() {
        do {
            ASSERT_TRUE(list.waitUntilIdle(kSettleLimit)) << "the list's worker did not finish";
        } while (ownerQueue.pump() > 0);
    }

    // The user presses one of the editor's buttons.
    void press(int id) {
        for (wxWindow* child : editor->m_mainPanel->GetChildren()) {
            if (child->GetId() == id && wxDynamicCast(child, wxButton) != nullptr) {
                wxCommandEvent event(wxEVT_BUTTON, id);
                event.SetEventObject(child);
                child->GetEventHandler()->ProcessEvent(event);
                return;
            }
        }
        ADD_FAILURE() << "no button " << id;
    }

    const HUB_SCENE_DATA& scene() const { return *document.scene(); }

    ScriptedPrompter prompter;  // first: checks its unused answers last
    orvel::sim::EmulatedBus bus;
    std::shared_ptr<orvel::sim::TY164Emulator> hubEmulator = std::make_shared<orvel::sim::TY164Emulator>();
    std::shared_ptr<orvel::sim::WorkerMark> mark = std::make_shared<orvel::sim::WorkerMark>(hubEmulator);
    orvel::testing::OwnerQueue ownerQueue;
    NoObserver observer;
    orvel::DeviceList list{observer, orvel::testing::productTableFactory(),
                           [this](std::function<void()> work) { ownerQueue.post(std::move(work)); }};
    TY164_USB* hub = nullptr;
    HubSceneDocument document;
    wxFrame* frame = nullptr;
    TY164_Hub_Editor* editor = nullptr;
    int refreshesEnded = 0;
};

struct Operation {
    const char* name;
    std::function<void(RefreshBench&)> prepare;  // before the refresh starts
    std::function<void(RefreshBench&)> run;      // while it runs
    std::function<void(RefreshBench&)> check;    // once it ended
};

TEST(HubScenesDuringRefresh, EveryOperationReadsOneWholePortTableAndSceneList) {
    const Operation operations[] = {
        {"Create Scene from the attached pedals", [](RefreshBench& bench) { bench.prompter.answerChoice(1); },
         [](RefreshBench& bench) { bench.press(TY164_Hub_Editor::kCreateSceneId); },
         [](RefreshBench& bench) {
             const std::vector<int> ids = modelsOf(bench.scene());
             EXPECT_TRUE(ids == (std::vector<int>{kFirstModel, kSecondModel}) ||
                         ids == (std::vector<int>{kFirstModel, kSecondModel, kAddedModel}))
                 << "the ports before or after the refresh, not a mix";
             for (std::size_t slot = 0; slot < ids.size(); ++slot) {
                 SCOPED_TRACE(slot);
                 const int port = slot == 0 ? 0 : slot == 1 ? 2 : 4;
                 EXPECT_EQ(bench.scene().pedals[slot].midiChannel, bench.hubEmulator->pedal(port).midiChannel);
                 EXPECT_EQ(settingsIn(bench.scene().pedals[slot]), bench.hubEmulator->pedal(port).settings);
             }
         }},
        {"Add New Pedal of the model the refresh found",
         [](RefreshBench& bench) {
             const auto& models = orvel::hubPedalChoices();
             const auto found =
                 std::find_if(models.begin(), models.end(), [](const auto& c) { return c.productId == kAddedModel; });
             ASSERT_NE(found, models.end());
             bench.showScene({shownPedal(kFirstModel, kFirstChannel)});
             bench.prompter.answerChoice(static_cast<int>(found - models.begin()));
         },
         [](RefreshBench& bench) { bench.press(TY164_Hub_Editor::kAddPedalId); },
         [](RefreshBench& bench) {
             ASSERT_EQ(modelsOf(bench.scene()), (std::vector<int>{kFirstModel, kAddedModel}));
             const HUB_PEDAL_DATA& added = bench.scene().pedals[1];
             // Read on its port's channel, or, when the ports were copied
             // before the refresh, added unread as a model not attached.
             if (added.midiChannel == kAddedChannel) {
                 EXPECT_EQ(settingsIn(added), bench.hubEmulator->pedal(4).settings);
             } else {
                 EXPECT_EQ(added, shownPedal(kAddedModel, 0));
             }
         }},
        {"Delete Pedal",
         [](RefreshBench& bench) {
             bench.showScene({shownPedal(kFirstModel, kFirstChannel), shownPedal(kSecondModel, kSecondChannel)});
             bench.document.setSelectedPedal(0);
             bench.prompter.answerMessage(wxOK);
         },
         [](RefreshBench& bench) { bench.press(TY164_Hub_Editor::kDeletePedalId); },
         [](RefreshBench& bench) { EXPECT_EQ(modelsOf(bench.scene()), std::vector<int>{kSecondModel}); }},
        {"Read All Pedals",
         [](RefreshBench& bench) {
             bench.showScene({shownPedal(kFirstModel, kFirstChannel), shownPedal(kSecondModel, kSecondChannel)});
         },
         [](RefreshBench& bench) { bench.press(TY164_Hub_Editor::kReadAllId); },
         [](RefreshBench& bench) {
             EXPECT_EQ(settingsIn(bench.scene().pedals[0]), bench.hubEmulator->pedal(0).settings);
             EXPECT_EQ(settingsIn(bench.scene().pedals[1]), bench.hubEmulator->pedal(2).settings);
         }},
        {"a scene file loaded at a location of the hub's list",
         [](RefreshBench& bench) {
             bench.showScene({shownPedal(kSecondModel, kSecondChannel)});
             bench.editor->SetTargetLocation(5);
         },
         [](RefreshBench& bench) {
             orvel::SceneFileDocument file;
             rapidxml::xml_node<>* element = file.create();
             bench.editor->SavePresetXml(file.xml(), element);
             bench.editor->LoadPresetXml(element);
         },
         [](RefreshBench& bench) {
             EXPECT_EQ(modelsOf(bench.scene()), std::vector<int>{kSecondModel});
             EXPECT_EQ(bench.scene().location, 5);
             EXPECT_EQ(bench.hub->scenes().size(), 128u) << "the refresh listed every location again";
         }},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.name);
        RefreshBench bench;
        ASSERT_NE(bench.hub, nullptr);
        operation.prepare(bench);
        bench.startRefresh();
        operation.run(bench);
        bench.settle();
        flushToolkitEvents();
        EXPECT_EQ(bench.refreshesEnded, 1);
        ASSERT_EQ(bench.hub->port(4).value_or(wxtySubDevice::State{}).productId, kAddedModel)
            << "the refresh read the ports";
        operation.check(bench);
    }
}

}  // namespace
