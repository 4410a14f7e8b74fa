// The hub editor's four scene operations pressed as the user presses them:
// the questions they ask, what they make of the scene and its cells, what
// they read from the emulated hub (and what they never send), the firmware
// notes that hold a read back, failed reads, and the events they queue; and
// that every exchange of the editor with the hub runs off the GUI thread,
// also when the hub goes away in the middle.

#include "hub/TY164_Hub_Editor.h"

#include "base/ResourceFolder.h"
#include "device/models/ModelCatalog.h"
#include "documents/HubSceneDocument.h"
#include "documents/PedalEngineDescription.h"
#include "sim/EmulatedHub.h"
#include "sim/Reports.h"
#include "widgets/ToolkitWrappers.h"

#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::HubPedal;
using orvel::sim::Report;
using orvel::test::flushToolkitEvents;
using orvel::test::ScriptedPrompter;
using orvel::testing::outReport;

// The editor shows this one text under the caption of whichever operation failed, so the tests put
// "Pedal Selection: ", "Create New Scene: " or "Read All Pedals: " in front of it when they
// compare with asked().
constexpr const char* kUnableToRead = "Unable to Read Data from Device.";

// A scene pedal as a stored scene holds it.
HUB_PEDAL_DATA scenePedal(int productId, std::uint8_t channel = 0, std::uint8_t engaged = 1,
                          std::uint8_t firstParam = 0) {
    // The fields not assigned below, firmwareMinor among them, keep the values HUB_PEDAL_DATA is
    // constructed with. A test that expects another firmware byte has to set it on the returned
    // record.
    HUB_PEDAL_DATA pedal;
    pedal.productId = static_cast<std::uint16_t>(productId);
    pedal.midiChannel = channel;
    pedal.engaged = engaged;
    // The parameter count follows from the product id, so two records of the same model have the
    // same count even when one was read from a pedal and the other was not.
    pedal.paramCount = static_cast<std::uint8_t>(orvel::hubScenePedalParamSize(productId));
    // One differing first byte is enough for a test to tell two records apart; the remaining
    // parameter bytes are not touched here.
    pedal.params[0] = firstParam;
    return pedal;
}

// A pedal added or created without a read: the port's (or default) header and no settings.
HUB_PEDAL_DATA unreadPedal(int productId, std::uint8_t channel, std::uint8_t engaged) {
    return scenePedal(productId, channel, engaged, 0);
}

std::vector<int> productIds(const HUB_SCENE_DATA& scene) {
    std::vector<int> ids;
    for (const HUB_PEDAL_DATA& pedal : scene.pedals) {
        if (!pedal.isEmpty()) {
            ids.push_back(pedal.productId);
        }
    }
    return ids;
}

struct HubSetup {
    std::vector<HubPedal> pedals;
    std::uint8_t firmwareMinor = 18;  // 1.18: reads pedals without a closing pass-through
};

// The editor in a frame on the scene document, on the emulated hub (identified
// as the device list does it) or offline, with the prompts scripted and the
// two events it queues counted.
class SceneBench {
public:
    // The order matters: the resource folder is set before any window is built, the hub has
    // identified itself before the editor receives it, and the document is attached before the
    // frame is shown. Without a setup, bed stays null and the editor is given a null hub, which is
    // the offline case.
    explicit SceneBench(const std::optional<HubSetup>& hub = std::nullopt) {
        orvel::setResourceFolderOverride(ORVEL_SOURCE_RESOURCES);
        if (hub) {
            bed = std::make_unique<orvel::sim::EmulatedHub>(hub->pedals);
            // Set before the query below, so that the hub already has this version when it is
            // identified.
            bed->emulator().setFirmwareVersion(1, hub->firmwareMinor);
            if (bed->hub().queryDeviceInfo().empty()) {
                // A constructor cannot use the ASSERT macros, because they return from the
                // function. The failure is recorded here and the rest of the set-up still runs.
                ADD_FAILURE() << "the emulated hub did not identify";
            }
        }
        frame = new wxFrame(nullptr, wxID_ANY, "hub scene", wxDefaultPosition, wxSize(900, 700));
        editor = new TY164_Hub_Editor(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                                      bed ? &bed->hub() : nullptr);
        // Command events travel up the window tree, so a handler on the frame sees what the editor
        // sends to its surroundings without the editor knowing about the test.
        frame->Bind(wxEVT_HUB_SCENE_PEDALS_CHANGED, [this](wxCommandEvent&) { ++pedalsChanged; });
        // The editor handles this one itself; counted on its way there.
        editor->Bind(wxEVT_HUB_SCENE_REFRESH, [this](wxCommandEvent& event) {
            ++refreshes;
            // Handlers added with Bind run before those bound earlier, so this one comes first.
            // Without Skip the search would stop here, the editor would not refresh its cells, and
            // the count would change the behaviour it is meant to observe.
            event.Skip();
        });
        // The editor keeps working on the bench's own document, so tests can check the model
        // through document and the view through the editor's cells.
        editor->InitScene(&document);
        frame->Show();
        // Runs whatever the set-up queued now, so that it does not turn up in the middle of a
        // test's own events.
        flushToolkitEvents();
    }
    // Destroy on a top-level window defers the actual deletion, so the events are flushed here, in
    // the destructor body, while the document, the hub and the prompter still exist. Members go
    // only after the body has finished.
    ~SceneBench() {
        frame->Destroy();
        flushToolkitEvents();
    }
    // The bound handlers capture this, and the editor was given the addresses of the bench's
    // document and hub, so a copied bench would share windows that still refer to the first one.
    SceneBench(const SceneBench&) = delete;
    SceneBench& operator=(const SceneBench&) = delete;

    // Installs and shows a scene, unmodified, as a recall would leave it.
    void showScene(const wxString& name, const std::vector<HUB_PEDAL_DATA>& pedals) {
        // pedalCount is not filled in here. The tests that check it do so after an operation has
        // run.
        HUB_SCENE_DATA scene;
        scene.name = name;
        // A location that no test expects as a result. The Create Scene tests look for 255, 0 or
        // 127, so a 9 left over from this scene would be noticed.
        scene.location = 9;
        // There is no bounds check: the list must not be longer than the scene's slot array. The
        // longest one used holds five pedals, the most a scene supports.
        std::copy(pedals.begin(), pedals.end(), scene.pedals.begin());
        document.setScene(scene);
        // Cleared after setScene, so that a document found modified later was modified by the
        // operation under test and not by this installation.
        document.setModified(false);
        editor->RefreshSceneView();
        flushToolkitEvents();
    }

    // The user presses one of the editor's buttons; its command event travels up from the button.
    void press(int id) {
        // Only direct children of the main panel are searched. That matters for kCreateSceneId, an
        // id which a cell's second engage button has as well. There is no early exit, so with two
        // matching children the last one would be used.
        wxWindow* button = nullptr;
        for (wxWindow* child : editor->m_mainPanel->GetChildren()) {
            if (child->GetId() == id && wxDynamicCast(child, wxButton) != nullptr) {
                button = child;
            }
        }
        // A fatal assertion returns from press alone; the calling test goes on and will report
        // further failures that follow from the button not being found.
        ASSERT_NE(button, nullptr) << "no button " << id;
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        // ProcessEvent runs the handlers before it returns, so the prompts have been answered and
        // the scene changed by the time press is done. Events the editor queues for later still
        // need flushToolkitEvents.
        button->GetEventHandler()->ProcessEvent(event);
    }

    // This refers to the document's scene and does not copy it. A test that compares before and
    // after has to store a HUB_SCENE_DATA by value first, as the ones with a variable named before
    // do.
    const HUB_SCENE_DATA& scene() const { return *document.scene(); }

    // The product ids the visible cells show, top to bottom.
    std::vector<int> shownPedals() const {
        // Reads the cells and not the document, so comparing it with productIds shows whether the
        // view has followed the model. Hidden cells and cells without pedal data are left out.
        std::vector<int> ids;
        for (const HubSceneCell* cell : editor->GetCells()) {
            if (cell->IsShown() && cell->pedalData) {
                ids.push_back(cell->pedalData->productId);
            }
        }
        return ids;
    }

    // Every prompt so far as "caption: message".
    std::vector<std::string> asked() const {
        // Joining caption and message lets a test check the number, order and wording of all
        // prompts with one comparison. Choices and styles are not included; tests that need them
        // look at requests() itself.
        std::vector<std::string> texts;
        for (const ScriptedPrompter::Request& request : prompter.requests()) {
            texts.push_back((request.caption + ": " + request.message).utf8_string());
        }
        return texts;
    }

    // Covers everything since the bench was built, including the identification. The first byte of
    // a report is its command: 0x6C is a pedal read and 0x71 a pass-through write. It dereferences
    // bed, so the bench must have a hub.
    std::vector<Report> sentWith(std::uint8_t command) const {
        std::vector<Report> reports;
        for (const Report& report : bed->sent()) {
            if (!report.empty() && report[0] == command) {
                reports.push_back(report);
            }
        }
        return reports;
    }
    // Needs a hub as well. The total includes the set-up's reports, so a test takes a reading
    // before the operation and compares against that, not against zero.
    std::size_t sentCount() const { return bed->sent().size(); }

    // Drops every reply to a pedal read: the read fails.
    void failPedalReads() {
        // Requests other than 0x6C keep their replies, so the hub still looks connected and its
        // ports can still be read. The dropped reads do appear in sent(), which is how the tests
        // know that a read was tried.
        bed->emulator().setReplyFilter([](const Report& request, std::vector<Report>& replies) {
            if (request[0] == 0x6C) {
                replies.clear();
            }
        });
    }

    ScriptedPrompter prompter;  // first: checks its unused answers last
    // Null in an offline bench, so code shared between the two kinds of bench checks it first.
    std::unique_ptr<orvel::sim::EmulatedHub> bed;
    HubSceneDocument document;
    // Plain pointers, because the toolkit owns the windows: the editor is a child of the frame and
    // goes with it when the destructor destroys the frame.
    wxFrame* frame = nullptr;
    TY164_Hub_Editor* editor = nullptr;
    // Both counters run from the bench's construction and are not reset, so an expected value of 1
    // also says that building the bench and showing a scene raised no such event.
    int pedalsChanged = 0;
    int refreshes = 0;
};

// ---- Add New Pedal ----

TEST(HubAddPedal, FullSceneRefusesWithoutOfferingModels) {
    // Runs offline, since the refusal depends on the scene alone. Just one message answer is
    // scripted, and the request count of 1 shows that the model list was not offered after it.
    SceneBench bench;
    const std::vector<HUB_PEDAL_DATA> five{scenePedal(240), scenePedal(243), scenePedal(247), scenePedal(260),
                                           scenePedal(262)};
    bench.showScene("Full", five);
    const HUB_SCENE_DATA before = bench.scene();
    bench.prompter.answerMessage(wxOK);

    bench.press(TY164_Hub_Editor::kAddPedalId);
    flushToolkitEvents();

    ASSERT_EQ(bench.prompter.requests().size(), 1u) << "no choice after the refusal";
    const ScriptedPrompter::Request& request = bench.prompter.requests()[0];
    EXPECT_EQ(request.kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(request.message, "The Hub can only support 5 pedals per Scene.");
    EXPECT_EQ(request.caption, "Can't Add Pedal to Scene");
    // The exact style is compared, so an added icon or a second button would fail here.
    EXPECT_EQ(request.style, wxOK | wxCENTRE);
    EXPECT_EQ(bench.scene(), before);
    EXPECT_FALSE(bench.editor->IsPresetEdited());
    EXPECT_EQ(bench.pedalsChanged, 0);
}

// The scripted answer -1 stands for a cancelled choice. An accepted one is answered with the index
// of the entry.
TEST(HubAddPedal, OffersTheModelsInOrderAndCancelChangesNothing) {
    SceneBench bench;
    bench.showScene("One", {scenePedal(243, 4)});
    const HUB_SCENE_DATA before = bench.scene();
    bench.prompter.answerChoice(-1);

    bench.press(TY164_Hub_Editor::kAddPedalId);
    flushToolkitEvents();

    ASSERT_EQ(bench.prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& request = bench.prompter.requests()[0];
    EXPECT_EQ(request.kind, ScriptedPrompter::Kind::SingleChoice);
    EXPECT_EQ(request.message, "Select a pedal to add to the Scene:");
    EXPECT_EQ(request.caption, "Pedal Selection");
    const auto& models = orvel::hubPedalChoices();
    // Pins the size of the model list: adding a model to the catalogue means changing this number.
    // The next assertion is fatal too, because the loop uses one index for both lists.
    ASSERT_EQ(models.size(), 25u);
    ASSERT_EQ(request.choices.size(), models.size());
    // The order is checked entry by entry because the dialog's answer is only an index. If the
    // offered list and hubPedalChoices differed in order, the user would get another pedal than
    // the one picked.
    for (std::size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(request.choices[i], models[i].name) << i;
    }
    EXPECT_EQ(bench.scene(), before);
    EXPECT_EQ(bench.shownPedals(), std::vector<int>{243});
    EXPECT_FALSE(bench.editor->IsPresetEdited());
    EXPECT_FALSE(bench.document.isModified());
    EXPECT_EQ(bench.pedalsChanged, 0);
}

// Turns a product id into the answer to give the choice dialog, which works because the dialog
// offers hubPedalChoices in the same order. For an id that is not listed, the failure is recorded
// and the index returned is one past the end.
std::size_t choiceOf(int productId) {
    const auto& models = orvel::hubPedalChoices();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [productId](const orvel::HubPedalChoice& c) { return c.productId == productId; });
    EXPECT_NE(found, models.end()) << productId;
    return static_cast<std::size_t>(found - models.begin());
}

// Adds 247 to a scene holding 260 and 262, once without a hub and once with a hub that has only
// 243 attached. There is no port to take values from, so the new record gets the defaults: channel
// 0 and engaged 1.
TEST(HubAddPedal, ModelNotAttachedIsAddedUnreadWithoutTouchingTheHub) {
    struct Case {
        const char* name;
        std::optional<HubSetup> hub;
    };
    // The second hub is at 1.17 and still raises no firmware note, so an older hub does not by
    // itself get in the way of adding a model that is not attached.
    const Case cases[] = {
        {"offline", std::nullopt},
        {"hub without that model", HubSetup{{{.port = 0, .productId = 243, .midiChannel = 5}}, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBench bench(c.hub);
        bench.showScene("Two", {scenePedal(260, 2), scenePedal(262, 3)});
        // Taken after the scene is shown, so that the reports of the identification are not
        // counted against the operation.
        const std::size_t sentBefore = bench.bed ? bench.sentCount() : 0;
        bench.prompter.answerChoice(static_cast<int>(choiceOf(247)));

        bench.press(TY164_Hub_Editor::kAddPedalId);
        flushToolkitEvents();

        EXPECT_EQ(bench.prompter.requests().size(), 1u) << "the choice only";
        EXPECT_EQ(productIds(bench.scene()), (std::vector<int>{260, 262, 247}));
        EXPECT_EQ(bench.scene().pedalCount, 3);
        // Comparing the whole record also covers the parameter count and the firmware byte, not
        // just the three values named here.
        EXPECT_EQ(bench.scene().pedals[2], unreadPedal(247, 0, 1));
        EXPECT_EQ(bench.shownPedals(), (std::vector<int>{260, 262, 247}));
        EXPECT_TRUE(bench.editor->IsPresetEdited());
        EXPECT_TRUE(bench.document.isModified());
        EXPECT_EQ(bench.pedalsChanged, 1);
        if (bench.bed) {
            EXPECT_EQ(bench.sentCount(), sentBefore) << "nothing sent to the hub";
        }
    }
}

// The two ports differ in channel and engaged state, so a read sent for the wrong port would show:
// 260 sits on port 3 with channel 6 and bypassed, while 243 on port 0 has channel 1.
TEST(HubAddPedal, AttachedModelIsReadThroughTheHubOnItsPortsChannel) {
    SceneBench bench(HubSetup{{{.port = 0, .productId = 243, .midiChannel = 1},
                               {.port = 3, .productId = 260, .midiChannel = 6, .engaged = 0}}});
    bench.showScene("One", {scenePedal(243, 1)});
    bench.prompter.answerChoice(static_cast<int>(choiceOf(260)));

    bench.press(TY164_Hub_Editor::kAddPedalId);
    flushToolkitEvents();

    EXPECT_EQ(bench.asked(), std::vector<std::string>{"Pedal Selection: Select a pedal to add to the Scene:"});
    const auto reads = bench.sentWith(0x6C);
    ASSERT_EQ(reads.size(), 1u);
    // The read names the pedal by a code derived from its product id, not by the port number 3,
    // and carries the channel taken from the port.
    EXPECT_EQ(reads[0], outReport({0x6C, orvel::hubPortCode(260), 6}));
    EXPECT_TRUE(bench.bed->passThroughs().empty()) << "a 1.18 hub needs no closing write";

    // Slot 1, because the new pedal goes behind the 243 that was already in slot 0.
    const HUB_PEDAL_DATA& added = bench.scene().pedals[1];
    EXPECT_EQ(added.productId, 260);
    EXPECT_EQ(added.midiChannel, 6);
    EXPECT_EQ(added.engaged, 0);
    const std::vector<std::uint8_t> settings(added.parameters().begin(), added.parameters().end());
    EXPECT_EQ(settings, bench.bed->pedal(3).settings);
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 260}));
    // The cell must describe the settings that were just read, so the expected text is computed
    // from the record now in the scene.
    EXPECT_EQ(bench.editor->GetCells()[1]->engineText->GetLabel(), orvel::pedalEngineDescription(added));
    EXPECT_EQ(bench.pedalsChanged, 1);
}

// The port table knows only on or off; the read brings the pedal's own state
// (a two-engine delay's 0-3), which the scene keeps.
TEST(HubAddPedal, EngagedStateComesFromThePedalsReadNotThePortTable) {
    SceneBench bench(HubSetup{{{.port = 2, .productId = 243, .midiChannel = 4, .engaged = 0}}});
    // The entry the pedal read returns says engaged; the port table says bypassed.
    bench.bed->emulator().setReplyFilter([](const Report& request, std::vector<Report>& replies) {
        if (request[0] == 0x6C && !replies.empty()) {
            // Changes one byte in the first reply and leaves the rest of it as the emulator made
            // it. Port 2 says 0, so the 1 expected below can only have come through the read.
            replies[0][5 + 3] = 1;
        }
    });
    bench.prompter.answerChoice(static_cast<int>(choiceOf(243)));

    bench.press(TY164_Hub_Editor::kAddPedalId);

    // No flush is needed before this, because the scene is complete when press returns; only the
    // queued events would still be outstanding.
    ASSERT_EQ(productIds(bench.scene()), std::vector<int>{243});
    EXPECT_EQ(bench.scene().pedals[0].engaged, 1);
    EXPECT_EQ(bench.scene().pedals[0].midiChannel, 4);
}

// Each limit is tested from both sides: 249 is held back at byte 13 and read at 14, and 248 is
// held back at 4 and read at 5. The limit therefore belongs to the model, and the byte is compared
// as the port reports it.
TEST(HubAddPedal, FirmwareNotesHoldBackTheReadAndTheAdd) {
    const std::string synthNote =
        "Update Required: Please make sure your QY9 Synth is at firmware version 1.14 before using the Scene Editor.";
    const std::string filterNote =
        "Update Required: Please make sure your Lorivan Filter is at firmware version 1.14 before using the Scene "
        "Editor.";
    // Expected for 249 at byte 14 on a 1.17 hub, where the pedal itself is recent enough. The note
    // is not raised for every model: the exchange tests below add 260 through a 1.17 hub with no
    // prompt but the choice.
    const std::string hubNote =
        "Update Required: Please make sure your Orvel Hub is at firmware version 1.18 before using the Scene Editor.";
    struct Case {
        int productId;
        std::uint8_t pedalByte;
        std::uint8_t hubMinor;
        std::optional<std::string> note;
    };
    const Case cases[] = {
        {249, 13, 18, synthNote},   {249, 14, 18, std::nullopt}, {248, 4, 18, filterNote},
        {248, 5, 18, std::nullopt}, {249, 14, 17, hubNote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.productId) + " byte " + std::to_string(c.pedalByte) + " on 1." +
                     std::to_string(c.hubMinor));
        SceneBench bench(HubSetup{
            {{.port = 1, .productId = c.productId, .midiChannel = 3, .firmwareMinor = c.pedalByte}}, c.hubMinor});
        bench.prompter.answerChoice(static_cast<int>(choiceOf(c.productId)));
        // Scripted only where a note is due, because the prompter checks for unused answers at the
        // end. An answer left over in the other cases would count as a failure.
        if (c.note) {
            bench.prompter.answerMessage(wxOK);
        }

        bench.press(TY164_Hub_Editor::kAddPedalId);
        flushToolkitEvents();

        std::vector<std::string> expected{"Pedal Selection: Select a pedal to add to the Scene:"};
        if (c.note) {
            expected.push_back(*c.note);
        }
        EXPECT_EQ(bench.asked(), expected);
        if (c.note) {
            // A note stops the whole operation: no read is sent, no pedal is added and no event is
            // queued. A read that fails is treated differently and still adds the pedal.
            EXPECT_TRUE(bench.sentWith(0x6C).empty());
            EXPECT_TRUE(productIds(bench.scene()).empty());
            EXPECT_EQ(bench.pedalsChanged, 0);
            EXPECT_FALSE(bench.editor->IsPresetEdited());
        } else {
            EXPECT_EQ(bench.sentWith(0x6C).size(), 1u);
            ASSERT_EQ(productIds(bench.scene()), std::vector<int>{c.productId});
            const auto params = bench.scene().pedals[0].parameters();
            EXPECT_EQ(std::vector<std::uint8_t>(params.begin(), params.end()), bench.bed->pedal(1).settings);
            EXPECT_EQ(bench.pedalsChanged, 1);
        }
    }
}

// The pedal is attached, so its channel 7 and engaged state are known from the port table even
// though the read gets no reply. The record is built from those, and the user sees one message
// after the choice.
TEST(HubAddPedal, FailedReadAddsThePedalUnreadAndSaysSoOnce) {
    SceneBench bench(HubSetup{{{.port = 4, .productId = 243, .midiChannel = 7, .engaged = 1}}});
    bench.failPedalReads();
    bench.prompter.answerChoice(static_cast<int>(choiceOf(243)));
    bench.prompter.answerMessage(wxOK);

    bench.press(TY164_Hub_Editor::kAddPedalId);
    flushToolkitEvents();

    EXPECT_EQ(bench.asked(), (std::vector<std::string>{"Pedal Selection: Select a pedal to add to the Scene:",
                                                       std::string("Pedal Selection: ") + kUnableToRead}));
    // Asks for at least one read and not for an exact number, so this test does not fix how often
    // the editor tries.
    EXPECT_FALSE(bench.sentWith(0x6C).empty()) << "the read was tried";
    ASSERT_EQ(productIds(bench.scene()), std::vector<int>{243});
    EXPECT_EQ(bench.scene().pedals[0], unreadPedal(243, 7, 1));
    EXPECT_EQ(bench.shownPedals(), std::vector<int>{243});
    EXPECT_EQ(bench.pedalsChanged, 1);
}

// ---- Create Scene ----

const std::string kCreateQuestion = "Create New Scene: Please select an option for the new Scene:";

// The hub has 260 attached while the scene holds 243 and 247, so a scene rebuilt in spite of the
// cancel would show in the ids.
TEST(HubCreateScene, OffersTwoWaysAndCancelChangesNothing) {
    SceneBench bench(HubSetup{{{.port = 0, .productId = 260, .midiChannel = 1}}});
    bench.showScene("Kept", {scenePedal(243, 2), scenePedal(247, 3)});
    const HUB_SCENE_DATA before = bench.scene();
    const std::size_t sentBefore = bench.sentCount();
    bench.prompter.answerChoice(-1);

    bench.press(TY164_Hub_Editor::kCreateSceneId);
    flushToolkitEvents();

    ASSERT_EQ(bench.prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& request = bench.prompter.requests()[0];
    EXPECT_EQ(request.kind, ScriptedPrompter::Kind::SingleChoice);
    EXPECT_EQ(bench.asked(), std::vector<std::string>{kCreateQuestion});
    ASSERT_EQ(request.choices.size(), 2u);
    EXPECT_EQ(request.choices[0], "Make a new blank scene");
    EXPECT_EQ(request.choices[1], "Create scene with current attached devices");
    EXPECT_EQ(bench.scene(), before);
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 247}));
    // Even asking the question sends nothing, so the attached pedals are not read ahead of the
    // answer.
    EXPECT_EQ(bench.sentCount(), sentBefore);
    EXPECT_FALSE(bench.editor->IsPresetEdited());
}

// The name survives while the pedals go. The location comes from the editor's target and not from
// the shown scene: a target of -1 is stored in the unsigned byte as 255, and 0 and 127 are stored
// as they are.
TEST(HubCreateScene, BlankSceneKeepsTheNameAtTheCurrentLocation) {
    struct Case {
        const char* name;
        int target;  // the editor's scene location; -1 none
        std::uint8_t location;
    };
    const Case cases[] = {
        {"no location yet", -1, 255},
        {"location 0", 0, 0},
        {"location 127", 127, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBench bench;
        bench.showScene("Gig Opener", {scenePedal(243, 2), scenePedal(260, 1), scenePedal(263, 0, 3)});
        bench.editor->SetTargetLocation(c.target);
        bench.prompter.answerChoice(0);

        bench.press(TY164_Hub_Editor::kCreateSceneId);
        flushToolkitEvents();

        EXPECT_EQ(bench.asked(), std::vector<std::string>{kCreateQuestion});
        EXPECT_EQ(bench.scene().name, "Gig Opener");
        EXPECT_EQ(bench.scene().location, c.location);
        EXPECT_EQ(bench.scene().pedalCount, 0);
        EXPECT_TRUE(productIds(bench.scene()).empty());
        EXPECT_TRUE(bench.shownPedals().empty());
        EXPECT_TRUE(bench.editor->IsPresetEdited());
        // The selection must go with the pedals, or it would point at a slot that is now empty.
        EXPECT_EQ(bench.document.selectedPedal(), -1);
    }
}

// The occupied ports are 0, 2 and 4, and the pedals land in slots 0, 1 and 2: the order of the
// ports is kept and the gaps between them are closed.
TEST(HubCreateScene, FromAttachedDevicesReadsEachPedalInPortOrder) {
    // The filter at byte 4 is read here without a note: this operation's limit is 3.
    SceneBench bench(HubSetup{{{.port = 0, .productId = 260, .midiChannel = 3},
                               {.port = 2, .productId = 248, .midiChannel = 5, .firmwareMinor = 4, .engaged = 0},
                               {.port = 4, .productId = 243, .midiChannel = 9}}});
    // This pedal is not attached to the hub, so finding only 260, 248 and 243 afterwards shows
    // that the old contents were replaced and not extended.
    bench.showScene("Old Scene", {scenePedal(262, 11)});
    bench.prompter.answerChoice(1);

    bench.press(TY164_Hub_Editor::kCreateSceneId);
    flushToolkitEvents();

    EXPECT_EQ(bench.asked(), std::vector<std::string>{kCreateQuestion});
    EXPECT_EQ(bench.sentWith(0x6C), (std::vector<Report>{outReport({0x6C, orvel::hubPortCode(260), 3}),
                                                         outReport({0x6C, orvel::hubPortCode(248), 5}),
                                                         outReport({0x6C, orvel::hubPortCode(243), 9})}));
    EXPECT_TRUE(bench.bed->passThroughs().empty());
    const HUB_SCENE_DATA& scene = bench.scene();
    ASSERT_EQ(productIds(scene), (std::vector<int>{260, 248, 243}));
    EXPECT_EQ(scene.pedalCount, 3);
    // The shown scene had location 9, but no target location was set on the editor, so the new
    // scene has 255.
    EXPECT_EQ(scene.location, 255);
    // The port that each slot was filled from, used to compare slot 1, for example, with the pedal
    // on port 2.
    const int ports[] = {0, 2, 4};
    for (std::size_t slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const auto params = scene.pedals[slot].parameters();
        EXPECT_EQ(std::vector<std::uint8_t>(params.begin(), params.end()), bench.bed->pedal(ports[slot]).settings);
        EXPECT_EQ(scene.pedals[slot].midiChannel, bench.bed->pedal(ports[slot]).midiChannel);
    }
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{260, 248, 243}));
    EXPECT_TRUE(bench.editor->IsPresetEdited());
}

// Unlike Add New Pedal, a note here costs the pedal its read but not its place. 249 at byte 13
// goes into slot 0 with what the port knows, and the operation continues with 243, whose read is
// the one 0x6C report expected.
TEST(HubCreateScene, FirmwareNoteSkipsOnlyThatPedalsRead) {
    SceneBench bench(HubSetup{{{.port = 1, .productId = 249, .midiChannel = 2, .firmwareMinor = 13, .engaged = 0},
                               {.port = 3, .productId = 243, .midiChannel = 4}}});
    bench.prompter.answerChoice(1);
    bench.prompter.answerMessage(wxOK);

    bench.press(TY164_Hub_Editor::kCreateSceneId);
    flushToolkitEvents();

    EXPECT_EQ(bench.asked(),
              (std::vector<std::string>{kCreateQuestion,
                                        "Update Required: Please make sure your QY9 Synth is at firmware version 1.14 "
                                        "before using the Scene Editor."}));
    EXPECT_EQ(bench.sentWith(0x6C), std::vector<Report>{outReport({0x6C, orvel::hubPortCode(243), 4})});
    const HUB_SCENE_DATA& scene = bench.scene();
    ASSERT_EQ(productIds(scene), (std::vector<int>{249, 243}));
    HUB_PEDAL_DATA fromPorts = unreadPedal(249, 2, 0);
    // The port's firmware byte is carried into the record as well, so the expected record needs it
    // for the comparison to hold.
    fromPorts.firmwareMinor = 13;
    EXPECT_EQ(scene.pedals[0], fromPorts);
    const auto params = scene.pedals[1].parameters();
    EXPECT_EQ(std::vector<std::uint8_t>(params.begin(), params.end()), bench.bed->pedal(3).settings);
}

// A failure on the first pedal does not end the loop, as both reads are sent, and the two failures
// are reported in one message. Both pedals stay in the scene with the channel and engaged state of
// their ports.
TEST(HubCreateScene, FailedReadsKeepThePedalsAndSaySoOnce) {
    SceneBench bench(HubSetup{{{.port = 0, .productId = 243, .midiChannel = 1},
                               {.port = 1, .productId = 260, .midiChannel = 2, .engaged = 0}}});
    bench.failPedalReads();
    bench.prompter.answerChoice(1);
    bench.prompter.answerMessage(wxOK);

    bench.press(TY164_Hub_Editor::kCreateSceneId);
    flushToolkitEvents();

    EXPECT_EQ(bench.asked(),
              (std::vector<std::string>{kCreateQuestion, std::string("Create New Scene: ") + kUnableToRead}));
    EXPECT_EQ(bench.sentWith(0x6C).size(), 2u);
    ASSERT_EQ(productIds(bench.scene()), (std::vector<int>{243, 260}));
    EXPECT_EQ(bench.scene().pedals[0].midiChannel, 1);
    EXPECT_EQ(bench.scene().pedals[1].midiChannel, 2);
    EXPECT_EQ(bench.scene().pedals[1].engaged, 0);
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 260}));
    EXPECT_TRUE(bench.editor->IsPresetEdited());
}

// Choosing the attached devices without a hub must not be taken for a hub with no pedals, which
// would leave an empty scene. The document and the cells both have to keep the two pedals.
TEST(HubCreateScene, FromAttachedDevicesOfflineChangesNothing) {
    SceneBench bench;
    bench.showScene("Offline", {scenePedal(243, 2), scenePedal(260, 5)});
    const HUB_SCENE_DATA before = bench.scene();
    bench.prompter.answerChoice(1);

    bench.press(TY164_Hub_Editor::kCreateSceneId);
    flushToolkitEvents();

    EXPECT_EQ(bench.scene(), before);
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 260}));
    for (std::size_t i = 0; i < 2; ++i) {
        // Fatal, because the next line dereferences the cell's pedal data.
        ASSERT_TRUE(bench.editor->GetCells()[i]->pedalData);
        EXPECT_EQ(*bench.editor->GetCells()[i]->pedalData, before.pedals[i]) << "cell " << i;
    }
    EXPECT_FALSE(bench.editor->IsPresetEdited());
}

// A cell's second engage button carries the same id as "Create Scene": pressing
// it toggles the engine and never starts the operation.
TEST(HubCreateScene, ACellsEngineButtonWithTheSameIdDoesNotStartIt) {
    SceneBench bench;
    bench.showScene("Two engines", {scenePedal(263, 0, 1)});
    HubSceneCell* cell = bench.editor->GetCells()[0];
    // The shared id is the condition this test rests on. If the ids were ever made different, it
    // would pass without showing anything, so it stops here instead.
    ASSERT_EQ(cell->engageButtonB->GetId(), TY164_Hub_Editor::kCreateSceneId);

    wxCommandEvent event(wxEVT_BUTTON, cell->engageButtonB->GetId());
    event.SetEventObject(cell->engageButtonB);
    // Sent from the cell's own button, because press looks for kCreateSceneId among the main
    // panel's children. From here the event climbs through the cell towards the editor, whose
    // handler for the same id must not take it.
    cell->engageButtonB->GetEventHandler()->ProcessEvent(event);
    flushToolkitEvents();

    EXPECT_TRUE(bench.prompter.requests().empty());
    // The engaged value holds one bit for each engine: starting from 1, switching on the second
    // adds 2 and gives 3.
    EXPECT_EQ(cell->pedalData->engaged, 3);
}

// ---- Delete Pedal ----

std::vector<HUB_PEDAL_DATA> threePedals() { return {scenePedal(243, 1), scenePedal(260, 2), scenePedal(247, 3)}; }

// The middle pedal is selected, so both a removal and a shift of the later pedal would show.
// Cancelling also has to leave the selection where it was, so that the user can press the button
// again.
TEST(HubDeletePedal, AsksFirstAndCancelChangesNothing) {
    SceneBench bench;
    bench.showScene("Three", threePedals());
    bench.editor->SceneCellSelected(bench.editor->GetCells()[1]);
    flushToolkitEvents();
    const HUB_SCENE_DATA before = bench.scene();
    bench.prompter.answerMessage(wxCANCEL);

    bench.press(TY164_Hub_Editor::kDeletePedalId);
    flushToolkitEvents();

    ASSERT_EQ(bench.prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& request = bench.prompter.requests()[0];
    EXPECT_EQ(request.kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(request.message, "Are you sure you want to delete this pedal from the Scene?");
    EXPECT_EQ(request.caption, "Delete Pedal from Scene");
    EXPECT_EQ(request.style, wxOK | wxCANCEL | wxCENTRE);
    EXPECT_EQ(bench.scene(), before);
    EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 260, 247}));
    EXPECT_EQ(bench.editor->GetSelectedCell(), bench.editor->GetCells()[1]);
    EXPECT_EQ(bench.pedalsChanged, 0);
    EXPECT_FALSE(bench.editor->IsPresetEdited());
}

// Covers the first, middle and last slot. Removing slot 0 from 243, 260, 247 leaves 260, 247, and
// removing slot 2 moves nothing. A hub is attached just to show that deleting sends it no report.
TEST(HubDeletePedal, RemovesTheSelectedPedalAndMovesTheLaterOnesDown) {
    struct Case {
        std::size_t selected;
        std::vector<int> left;
    };
    const Case cases[] = {
        {0, {260, 247}},
        {1, {243, 247}},
        {2, {243, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.selected));
        SceneBench bench(HubSetup{{{.port = 0, .productId = 243, .midiChannel = 1}}});
        bench.showScene("Three", threePedals());
        // Cells stay in their places and take on new contents, so the pointer remains usable after
        // the deletion and then shows whichever pedal moved into that slot.
        HubSceneCell* selected = bench.editor->GetCells()[c.selected];
        bench.editor->SceneCellSelected(selected);
        flushToolkitEvents();
        const std::size_t sentBefore = bench.sentCount();
        bench.prompter.answerMessage(wxOK);

        bench.press(TY164_Hub_Editor::kDeletePedalId);
        flushToolkitEvents();

        EXPECT_EQ(productIds(bench.scene()), c.left);
        EXPECT_EQ(bench.scene().pedalCount, 2);
        EXPECT_EQ(bench.shownPedals(), c.left);
        // For slot 2 the condition is 2 < 2 and fails: no pedal moved into the last cell, so there
        // is no content to compare.
        if (c.selected < c.left.size()) {
            EXPECT_TRUE(selected->IsShown()) << "the cell now shows the pedal that moved into the slot";
            EXPECT_EQ(selected->pedalData->productId, c.left[c.selected]);
        }
        // The selection is cleared and does not pass to the pedal that moved in. Otherwise
        // pressing Delete Pedal twice would remove a neighbour the user had not picked.
        EXPECT_EQ(bench.editor->GetSelectedCell(), nullptr);
        EXPECT_EQ(bench.document.selectedPedal(), -1);
        for (const HubSceneCell* cell : bench.editor->GetCells()) {
            EXPECT_FALSE(cell->selected);
        }
        EXPECT_EQ(bench.pedalsChanged, 1);
        EXPECT_TRUE(bench.editor->IsPresetEdited());
        EXPECT_TRUE(bench.document.isModified());
        EXPECT_EQ(bench.sentCount(), sentBefore) << "nothing sent to the hub";
    }
}

// No answer is scripted and no prompt may appear: the selection is checked before the question is
// asked.
TEST(HubDeletePedal, WithoutASelectedPedalAsksNothing) {
    SceneBench bench;
    bench.showScene("Three", threePedals());
    const HUB_SCENE_DATA before = bench.scene();

    bench.press(TY164_Hub_Editor::kDeletePedalId);
    flushToolkitEvents();

    EXPECT_TRUE(bench.prompter.requests().empty());
    EXPECT_EQ(bench.scene(), before);
    EXPECT_EQ(bench.pedalsChanged, 0);
    EXPECT_FALSE(bench.editor->IsPresetEdited());
}

// ---- Read All Pedals ----

TEST(HubReadAllPedals, ReadsEveryPedalAndTheQueuedRefreshShowsTheNewSettings) {
    // The ports hold 262 and 260 while the scene holds 260 and 262. The reads are expected in the
    // order of the scene, unlike Create Scene, which goes by port.
    SceneBench bench(
        HubSetup{{{.port = 0, .productId = 262, .midiChannel = 2}, {.port = 1, .productId = 260, .midiChannel = 3}}});
    // The scene holds the pedals with settings the pedals no longer have.
    bench.showScene("Stale", {scenePedal(260, 3), scenePedal(262, 2)});
    // Copied before the read, so the test can tell a cell that has not been refreshed yet from one
    // that has.
    const wxString staleText = bench.editor->GetCells()[0]->engineText->GetLabel();

    // There is deliberately no flush after this press: the checks up to the next flush see the new
    // scene while the refresh event is still waiting in the queue.
    bench.press(TY164_Hub_Editor::kReadAllId);

    EXPECT_EQ(bench.sentWith(0x6C), (std::vector<Report>{outReport({0x6C, orvel::hubPortCode(260), 3}),
                                                         outReport({0x6C, orvel::hubPortCode(262), 2})}));
    const HUB_PEDAL_DATA& delay = bench.scene().pedals[0];
    const auto params = delay.parameters();
    // The scene's slot 0 is the 260 on port 1, so the settings must have been matched by pedal and
    // not by position.
    EXPECT_EQ(std::vector<std::uint8_t>(params.begin(), params.end()), bench.bed->pedal(1).settings);
    const wxString freshText = orvel::pedalEngineDescription(delay);
    // If both texts were the same, the checks before and after the flush would hold whether or not
    // the cell was refreshed.
    ASSERT_NE(freshText, staleText) << "the emulated settings must select another engine";
    EXPECT_EQ(bench.editor->GetCells()[0]->engineText->GetLabel(), staleText) << "refreshed by the queued event";
    EXPECT_TRUE(bench.editor->IsPresetEdited());
    EXPECT_TRUE(bench.document.isModified());

    flushToolkitEvents();

    // One refresh serves the whole operation, not one for each of the two pedals.
    EXPECT_EQ(bench.refreshes, 1);
    EXPECT_EQ(bench.editor->GetCells()[0]->engineText->GetLabel(), freshText);
    EXPECT_EQ(bench.editor->GetCells()[1]->engineText->GetLabel(),
              orvel::pedalEngineDescription(bench.scene().pedals[1]));
    EXPECT_TRUE(bench.prompter.requests().empty());
}

// A read that fails keeps its slot as the scene had it, and the user is told
// once, as Create Scene and Add New Pedal tell it.
TEST(HubReadAllPedals, FailedReadsKeepTheSlotsAndSaySoOnce) {
    SceneBench bench(
        HubSetup{{{.port = 0, .productId = 262, .midiChannel = 2}, {.port = 1, .productId = 260, .midiChannel = 3}}});
    bench.showScene("Stale", {scenePedal(260, 3), scenePedal(262, 2)});
    const HUB_SCENE_DATA before = bench.scene();
    bench.failPedalReads();
    bench.prompter.answerMessage(wxOK);

    bench.press(TY164_Hub_Editor::kReadAllId);
    flushToolkitEvents();

    // The second pedal is still read after the first has failed.
    EXPECT_EQ(bench.sentWith(0x6C).size(), 2u);
    EXPECT_EQ(bench.asked(), (std::vector<std::string>{std::string("Read All Pedals: ") + kUnableToRead}));
    for (std::size_t slot = 0; slot < 2; ++slot) {
        // The size is compared as well as the bytes, and the bytes over the whole array, so a
        // change behind the used parameters would be noticed too.
        EXPECT_EQ(bench.scene().pedals[slot].parameters().size(), before.pedals[slot].parameters().size());
        EXPECT_TRUE(std::equal(bench.scene().pedals[slot].params.begin(), bench.scene().pedals[slot].params.end(),
                               before.pedals[slot].params.begin()))
            << "slot " << slot;
    }
}

// A hub below 1.18 passes the pedal reads on as parameter writes; the reads
// end with one pass-through of zeros there and with none on a newer hub.
TEST(HubSceneOperations, ReadsThroughAnOlderHubEndWithOneZeroPassThrough) {
    // The expected count depends on the hub version alone: 1 at 1.17 and 0 at 1.18 for both
    // operations. Two pedals are read in each case, so a closing write after every read would give
    // 2 and fail.
    struct Case {
        const char* name;
        int button;
        std::uint8_t hubMinor;
        std::size_t passThroughs;
    };
    const Case cases[] = {
        {"read all, 1.17", TY164_Hub_Editor::kReadAllId, 17, 1},
        {"read all, 1.18", TY164_Hub_Editor::kReadAllId, 18, 0},
        {"create from attached, 1.17", TY164_Hub_Editor::kCreateSceneId, 17, 1},
        {"create from attached, 1.18", TY164_Hub_Editor::kCreateSceneId, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBench bench(
            HubSetup{{{.port = 0, .productId = 243, .midiChannel = 1}, {.port = 2, .productId = 260, .midiChannel = 5}},
                     c.hubMinor});
        bench.showScene("Two", {scenePedal(243, 1), scenePedal(260, 5)});
        // Read All Pedals asks nothing, and an answer scripted for it would be left unused, which
        // the prompter checks.
        if (c.button == TY164_Hub_Editor::kCreateSceneId) {
            bench.prompter.answerChoice(1);
        }

        bench.press(c.button);
        flushToolkitEvents();

        EXPECT_EQ(bench.sentWith(0x6C).size(), 2u);
        const auto written = bench.bed->passThroughs();
        ASSERT_EQ(written.size(), c.passThroughs);
        for (const auto& write : written) {
            EXPECT_EQ(write.command, 0x71);
            EXPECT_EQ(write.portCode, 0);
            EXPECT_EQ(write.midiChannel, 0);
            EXPECT_EQ(write.paramId, 0);
            EXPECT_EQ(write.value, 0);
        }
        if (c.passThroughs > 0) {
            EXPECT_EQ(bench.sentWith(0x71).size(), 1u);
            // The position matters as much as the number: a closing write sent before the last
            // read would not close that read.
            EXPECT_EQ(bench.bed->sent().back()[0], 0x71) << "the pass-through comes last";
        }
    }
}

// ---- Off the GUI thread ----

// The settings a pedal on the hub's port holds, as the scene's record of it shows them.
std::vector<std::uint8_t> settingsOf(const HUB_PEDAL_DATA& pedal) {
    const auto params = pedal.parameters();
    return {params.begin(), params.end()};
}

// Every operation of the editor that talks to the hub does it on a worker:
// the GUI thread writes not one report, and the scene and the hub end as the
// operation always left them.
TEST(HubEditorExchanges, RunOffTheGuiThreadAndLeaveTheSameScene) {
    // The two functions are kept apart so that the loop can compare the report counts between the
    // operation and the check of its result. Each receives a bench of its own, so no case depends
    // on another.
    struct Case {
        const char* name;
        std::function<void(SceneBench&)> run;
        std::function<void(SceneBench&)> check;
    };
    // Fills the hub's scene 3 with the settings of the pedal on port 2, so that after the recall
    // the editor's scene can be compared with that pedal.
    const auto stored = [](SceneBench& bench) {
        orvel::sim::TY164Emulator::Pedal pedal;
        pedal.productId = 260;
        pedal.midiChannel = 5;
        pedal.engaged = 1;
        pedal.settings = bench.bed->pedal(2).settings;
        bench.bed->emulator().storeScene(3, "Stored", {pedal});
    };
    const Case cases[] = {
        {"choosing a scene",
         [&stored](SceneBench& bench) {
             stored(bench);
             // A recall that worked returns 1; the unplug test below expects 0 from the same call.
             EXPECT_EQ(bench.editor->RecallDevicePreset(3), 1);
         },
         [](SceneBench& bench) {
             EXPECT_EQ(bench.scene().name, "Stored");
             EXPECT_EQ(bench.shownPedals(), std::vector<int>{260});
             EXPECT_EQ(settingsOf(bench.scene().pedals[0]), bench.bed->pedal(2).settings);
             EXPECT_EQ(bench.bed->emulator().recalledScene(), 3);
         }},
        {"Read All Pedals", [](SceneBench& bench) { bench.press(TY164_Hub_Editor::kReadAllId); },
         [](SceneBench& bench) {
             EXPECT_EQ(settingsOf(bench.scene().pedals[0]), bench.bed->pedal(0).settings);
             EXPECT_EQ(settingsOf(bench.scene().pedals[1]), bench.bed->pedal(2).settings);
             EXPECT_EQ(bench.refreshes, 1);
         }},
        {"Create Scene from the attached pedals",
         [](SceneBench& bench) {
             bench.prompter.answerChoice(1);
             bench.press(TY164_Hub_Editor::kCreateSceneId);
         },
         [](SceneBench& bench) {
             ASSERT_EQ(productIds(bench.scene()), (std::vector<int>{243, 260}));
             EXPECT_EQ(settingsOf(bench.scene().pedals[0]), bench.bed->pedal(0).settings);
             EXPECT_EQ(settingsOf(bench.scene().pedals[1]), bench.bed->pedal(2).settings);
             EXPECT_EQ(bench.shownPedals(), (std::vector<int>{243, 260}));
         }},
        {"Add New Pedal",
         [](SceneBench& bench) {
             // Cuts the scene back to one pedal, so that slot 1 is empty and what is found there
             // afterwards was put there by the operation.
             bench.showScene("One", {scenePedal(243, 1)});
             bench.prompter.answerChoice(static_cast<int>(choiceOf(260)));
             bench.press(TY164_Hub_Editor::kAddPedalId);
         },
         [](SceneBench& bench) {
             ASSERT_EQ(productIds(bench.scene()), (std::vector<int>{243, 260}));
             EXPECT_EQ(settingsOf(bench.scene().pedals[1]), bench.bed->pedal(2).settings);
             EXPECT_EQ(bench.pedalsChanged, 1);
         }},
        {"bypassing a pedal in its cell",
         [](SceneBench& bench) { bench.editor->SceneCellEngagedChanged(bench.editor->GetCells()[1], 0); },
         [](SceneBench& bench) {
             EXPECT_EQ(bench.scene().pedals[1].engaged, 0);
             // The change must reach the pedal and not just the scene, so both the written record
             // and the emulated pedal's state are looked at.
             const std::vector<std::uint8_t> entry = bench.bed->emulator().lastPedalWrite();
             ASSERT_FALSE(entry.empty()) << "the pedal got the scene's record";
             EXPECT_EQ(bench.bed->pedal(2).engaged, 0);
             EXPECT_TRUE(bench.editor->IsPresetEdited());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An older hub: the reads end with the closing pass-through, a write.
        for (const std::uint8_t hubMinor : {std::uint8_t{17}, std::uint8_t{18}}) {
            // Every case runs on both hub versions, five cases giving ten benches, because the
            // closing write at 1.17 is one more report that must stay off the GUI thread.
            SCOPED_TRACE(hubMinor);
            SceneBench bench(HubSetup{
                {{.port = 0, .productId = 243, .midiChannel = 1}, {.port = 2, .productId = 260, .midiChannel = 5}},
                hubMinor});
            bench.showScene("Two", {scenePedal(243, 1), scenePedal(260, 5)});
            // Both counts are taken after the set-up, because the bench identifies the hub from
            // the test's own thread. The later checks compare with these readings and do not
            // expect zero.
            const std::uint64_t written = bench.bed->transport().outputReportCount();
            const std::uint64_t onGui = bench.bed->transport().guiThreadReportCount();

            c.run(bench);
            flushToolkitEvents();

            // Without this, an operation that sent nothing would pass the thread check below
            // without having shown anything.
            EXPECT_GT(bench.bed->transport().outputReportCount(), written) << "the operation talked to the hub";
            EXPECT_EQ(bench.bed->transport().guiThreadReportCount(), onGui);
            c.check(bench);
        }
    }
}

// The hub unplugged in the middle of a read or a write: the operation ends
// at once, says what it always said of a failed read, and keeps the scene.
TEST(HubEditorExchanges, UnplugInTheMiddleEndsAtOnceWithTheScene) {
    struct Case {
        const char* name;
        std::function<void(SceneBench&)> run;
        std::vector<std::string> asked;
    };
    // Only Read All Pedals reports the loss. The recall tells its caller through the result 0, and
    // the failed write of a pedal's record raises no prompt, so their lists are empty.
    const Case cases[] = {
        {"choosing a scene", [](SceneBench& bench) { EXPECT_EQ(bench.editor->RecallDevicePreset(3), 0); }, {}},
        {"Read All Pedals",
         [](SceneBench& bench) {
             bench.prompter.answerMessage(wxOK);
             bench.press(TY164_Hub_Editor::kReadAllId);
         },
         {std::string("Read All Pedals: ") + kUnableToRead}},
        {"writing a pedal's record",
         [](SceneBench& bench) { bench.editor->SceneCellEngagedChanged(bench.editor->GetCells()[1], 0); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneBench bench(HubSetup{
            {{.port = 0, .productId = 243, .midiChannel = 1}, {.port = 2, .productId = 260, .midiChannel = 5}}});
        // The stored scene has another name and another pedal than the shown one. A recall applied
        // halfway before the hub went away would therefore change the name from "Two" or the ids
        // from 243 and 260.
        orvel::sim::TY164Emulator::Pedal pedal;
        pedal.productId = 262;
        pedal.settings =
            std::vector<std::uint8_t>(static_cast<std::size_t>(orvel::sim::TY164Emulator::settingsSize(262)), 7);
        bench.bed->emulator().storeScene(3, "Stored", {pedal});
        bench.showScene("Two", {scenePedal(243, 1), scenePedal(260, 5)});
        const HUB_SCENE_DATA before = bench.scene();
        const std::uint64_t onGui = bench.bed->transport().guiThreadReportCount();
        // Armed after the identification and the other set-up, so that the hub goes away during
        // the operation under test.
        bench.bed->transport().unplugAfter(bench.bed->path(), 1);

        // The steady clock is not moved by changes to the system time, so the measured span is
        // reliable.
        const auto start = std::chrono::steady_clock::now();
        c.run(bench);
        const auto took = std::chrono::steady_clock::now() - start;
        flushToolkitEvents();

        // A generous bound for ending at once. An operation that waited for replies from a hub
        // that is gone, pedal after pedal, would be at risk of passing it.
        EXPECT_LT(took, std::chrono::seconds(1));
        EXPECT_EQ(bench.asked(), c.asked);
        EXPECT_EQ(bench.bed->transport().guiThreadReportCount(), onGui);
        EXPECT_EQ(bench.scene().name, "Two");
        EXPECT_EQ(productIds(bench.scene()), (std::vector<int>{243, 260}));
        for (std::size_t slot = 0; slot < 2; ++slot) {
            // Settings are compared and not whole records, because the last case sets out to
            // change the engaged state of the pedal in slot 1.
            EXPECT_EQ(settingsOf(bench.scene().pedals[slot]), settingsOf(before.pedals[slot])) << slot;
        }
    }
}

}  // namespace
