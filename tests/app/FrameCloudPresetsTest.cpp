// The main window's answers to a downloaded cloud preset and to a burn
// request of the "Presets" pane, with emulated devices plugged in: which
// editor or hub scene pedal a downloaded preset reaches, the questions asked
// on the way, what a burn writes into a pedal and under which name, and that
// a file the program cannot trust or a pedal that does not confirm is never
// taken for a success.

#include "app/DeviceRequests.h"
#include "app/FrameWithDevices.h"
#include "app/HubEditorStandIn.h"
#include "app/OrvelDesktopFrame.h"
#include "app/PresetTexts.h"
#include "app/SaveAsDialogAnswer.h"
#include "cloud/CloudRecords.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY24X_USB.h"
#include "device/ui/PresetViewer.h"
#include "device/ui/wxtySaveAsDialog.h"
#include "device/ui/wxtyUsbManager.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/distortion_spring/DistortionSpringEditors.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/wxtyKitEditor.h"
#include "sim/FakeHidTransport.h"
#include "sim/TY164Emulator.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/wxtyAuiNoteBook.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::sim::TY164Emulator;
using orvel::sim::TY24XEmulator;
using orvel::test::kReadFlash;
using orvel::test::presetTextFromSeed;
using orvel::test::ScriptedPrompter;

// Both the key under which the editor's factory is registered and the class test in
// distortionEditor(), so the two have to stay the same string.
constexpr const char* kDistortionEditorClass = "TY24X_Distortion_Editor";
// The settings of a distortion pedal in bytes. The hub tests use the same size for the 245 on port
// 4, for its slot's paramCount and for the block read from a file.
constexpr std::size_t kDistortionBlockSize = 53;
// First byte of a report that writes the edit buffer. Together with kSavePreset it is what
// wroteAnything() counts as a write.
constexpr std::uint8_t kWriteEditBuffer = 0x76;
constexpr std::uint8_t kSavePreset = 0x6E;
// The name in a save report always takes this many bytes, so shorter names arrive padded and
// longer ones cut.
constexpr std::size_t kStoredNameSize = 32;

// The block the model's keys read from a preset text into zeros.
std::vector<std::uint8_t> readBlock(int model, const std::string& text) {
    // The expected values are read from the text apart from the frame's own handling, so a test
    // compares two readings of the same file. The model needs a key table: its block size decides
    // how long the result is.
    orvel::PresetDocument document;
    EXPECT_EQ(document.read(text), orvel::PresetReadStatus::ok);
    const orvel::PresetKeyTable* table = orvel::presetKeyTableForModel(model);
    // Keys that are absent from the text leave zeros here, so two blocks of one model can be
    // compared byte for byte.
    std::vector<std::uint8_t> block(table->blockSize, 0);
    EXPECT_TRUE(orvel::readPresetKeys(*table, document.preset(), block));
    return block;
}

// Picks the reports whose first byte is the command and keeps their order, so back() of the result
// is the latest one. Empty reports are passed over before their first byte is looked at.
std::vector<Report> withCommand(const std::vector<Report>& reports, std::uint8_t command) {
    std::vector<Report> found;
    std::copy_if(reports.begin(), reports.end(), std::back_inserter(found),
                 [command](const Report& report) { return !report.empty() && report[0] == command; });
    return found;
}

// Drives the frame with the two events of the pane and looks at the result from three sides: the
// notebook's pages, the emulators' state and the reports the transport recorded.
class FrameCloudPresets : public orvel::test::FrameWithDevices {
protected:
    // The factories have to be registered before the first download, since the frame opens the
    // distortion editor through the registry.
    void SetUp() override { orvel::registerDistortionSpringEditors(); }
    void TearDown() override {
        FrameWithDevices::TearDown();
        // Empty factories take the place of the registered ones after the base has torn down, so
        // the editors of this fixture do not stay registered for other tests of the same process.
        orvel::registerEditorFactory(kDistortionEditorClass, {});
        orvel::registerEditorFactory("TY24X_Spring_Editor", {});
    }

    // Writes a file into the temporary home and returns its full path (UTF-8).
    std::string writeFile(const std::string& name, const std::string& text) {
        // Binary mode writes the text byte for byte, which keeps line ends and the sizes some
        // cases depend on. The temporary stream closes at the end of its statement, so the file is
        // complete before anyone gets its path.
        const std::filesystem::path path = home.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // A cloud record whose file arrived in the cache at `localPath`.
    static WebPresetManager::Preset downloaded(int productId, const std::string& localPath) {
        // The product id is only what the record claims; the file behind localPath may hold
        // something else, and some tests use exactly that difference.
        WebPresetManager::Preset preset;
        preset.name = "Downloaded";
        preset.productID = productId;
        preset.presetFile = std::make_shared<WebPresetManager::File>();
        preset.presetFile->name = "downloaded.pre";
        preset.presetFile->localPath = localPath;
        return preset;
    }
    // As the pane's cloud side sends it: int 1 when fetched the hub's way.
    void presetLoaded(WebPresetManager::Preset& preset, int flag) {
        // The event carries a plain pointer to the caller's preset. ProcessEvent() runs the
        // handlers before it returns, so the preset must live through the call and a test can
        // check the results right after it.
        wxCommandEvent event(wxEVT_PRESET_VIEWER_WEB_PRESET_LOADED, OrvelDesktopFrame::kPresetViewerId);
        event.SetInt(flag);
        event.SetEventObject(pane);
        event.SetClientData(&preset);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    wxWindow* selectedPage() const {
        // With no page selected the notebook answers wxNOT_FOUND, which is -1; it is caught before
        // the cast, which would turn it into a huge index.
        const int selection = notebook->GetSelection();
        return selection == wxNOT_FOUND ? nullptr : notebook->GetPage(static_cast<std::size_t>(selection));
    }
    // Gives null for a page of another class, so a test can assert on the result instead of
    // checking the class and the cast separately.
    static wxtyKitEditor* distortionEditor(wxWindow* page) {
        return orvel::isEditorOfClass(page, kDistortionEditorClass) ? dynamic_cast<wxtyKitEditor*>(page) : nullptr;
    }
    // A copy of the editor's block as it is now, in the same vector type as readBlock() and the
    // emulator's editBuffer() for direct comparison.
    static std::vector<std::uint8_t> blockOf(const wxtyKitEditor& editor) {
        return {editor.GetBlock().begin(), editor.GetBlock().end()};
    }
    // Finds the device's reports by its path. They go back to the last clearRecord(), so a test
    // that expects none clears the record after its setup.
    std::vector<Report> sentTo(const wxtyUsbDevice* target) const {
        return transport->outputReports(target->m_path.ToStdString());
    }

    // Any question nobody scripted fails the test instead of waiting for a user.
    ScriptedPrompter prompter;
};

// ---- A downloaded preset outside the hub scene ----

TEST_F(FrameCloudPresets, ADownloadedPresetReachesTheDistortionEditorOfTheSelectedCompatiblePedal) {
    // The pedal is a 244 and the preset is for a 245: the test is about compatible models, not
    // equal ones.
    auto pedal = std::make_shared<TY24XEmulator>(244);
    open({pedal});
    wxtyUsbDevice* overdrive = device(244);
    manager->SelectDevice(overdrive);
    ASSERT_EQ(notebook->GetPageCount(), 0u);

    const std::string text = presetTextFromSeed(245, 3);
    // Read with the keys of the preset's model, 245, although the block ends up in a 244.
    const std::vector<std::uint8_t> block = readBlock(245, text);
    ASSERT_EQ(block.size(), kDistortionBlockSize);
    WebPresetManager::Preset preset = downloaded(245, writeFile("fuzz.pre", text));
    presetLoaded(preset, 0);

    ASSERT_EQ(notebook->GetPageCount(), 1u);
    wxtyKitEditor* editor = distortionEditor(notebook->GetPage(0));
    ASSERT_NE(editor, nullptr) << "the model-244 pedal's own editor takes a model-245 preset";
    EXPECT_EQ(editor->m_device, overdrive);
    EXPECT_EQ(selectedPage(), editor);
    EXPECT_EQ(blockOf(*editor), block);
    // The editor's sends are waited for before the emulator is looked at; otherwise the check
    // could run before the block has reached the pedal.
    editor->WaitForSends();
    EXPECT_EQ(pedal->editBuffer(), block) << "the pedal plays the downloaded sound";
    EXPECT_TRUE(prompter.requests().empty());

    // Another download: the open editor comes forward and takes it; no second page.
    auto* other = addPage(nullptr, 262, "Other");
    // Puts the other page in front, so that finding the editor selected afterwards shows the
    // download brought it forward.
    notebook->SetSelection(1);
    ASSERT_EQ(selectedPage(), other);
    const std::string second = presetTextFromSeed(246, 9);
    // This one is for a third model, 246, and still goes to the same editor of the 244.
    WebPresetManager::Preset again = downloaded(246, writeFile("bass.pre", second));
    presetLoaded(again, 0);
    // Two pages are the editor and the \"Other\" page added by the test; an editor opened anew
    // would make it three.
    EXPECT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(selectedPage(), editor);
    EXPECT_EQ(blockOf(*editor), readBlock(246, second));
    editor->WaitForSends();
    EXPECT_EQ(pedal->editBuffer(), readBlock(246, second));
}

TEST_F(FrameCloudPresets, WithoutACompatiblePedalADownloadedPresetOpensAnOfflineEditorOfItsModel) {
    open(std::vector<std::string>{"262"});
    manager->SelectDevice(device(262));
    // Opening and selecting the reverb may have sent reports of its own; they are dropped so that
    // the later check for none speaks of the download alone.
    transport->clearRecord();

    const std::string text = presetTextFromSeed(245, 5);
    WebPresetManager::Preset preset = downloaded(245, writeFile("fuzz.pre", text));
    presetLoaded(preset, 1);  // the hub's way, but there is no hub scene

    ASSERT_EQ(notebook->GetPageCount(), 1u);
    wxtyKitEditor* editor = distortionEditor(notebook->GetPage(0));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_device, nullptr);
    // The offline editor takes its model from the preset, 245, and not from the selected 262.
    EXPECT_EQ(editor->m_productId, 245);
    EXPECT_EQ(blockOf(*editor), readBlock(245, text));
    editor->WaitForSends();
    EXPECT_TRUE(sentTo(device(262)).empty()) << "the reverb never hears of a fuzz preset";
    EXPECT_TRUE(prompter.requests().empty());
}

// ---- A downloaded preset into the current hub scene ----

struct PlacedPedal {
    // Index into the scene's pedals, counted from 0. useScene() sets pedalCount to the number of
    // entries, so the slots given have to run from 0 without a gap.
    int slot;
    int productId;
    // Counted from 0 as the scene stores it; the texts count from 1. The overdrive placed with 5
    // is listed as \"Scene Data Channel: 6\".
    std::uint8_t channel;
};

class FrameCloudPresetsScene : public FrameCloudPresets {
protected:
    // Fills the parameters of placed pedals, so an untouched slot can be told from the zeros of a
    // newly added pedal and from the 0x11 bytes on the hub's own pedal.
    static constexpr std::uint8_t kOldByte = 0xEE;

    // The hub with a 245 on port 4 (channel 10, bypassed) and the hub
    // editor's page open.
    void openHub() {
        // Channel 9 and the bypassed state are what a new 245 in the scene is expected to take
        // over from this port. The 0x11 bytes give the pedal known settings, so both a write and
        // its absence show.
        hubEmulator->plugPedal(4, 245, 9, 18, 0, std::vector<std::uint8_t>(kDistortionBlockSize, 0x11));
        // The test keeps its share of the emulator, so it can read the pedal on port 4 after the
        // frame has worked with the hub.
        open({hubEmulator});
        hub = dynamic_cast<TY164_USB*>(device(164));
        ASSERT_NE(hub, nullptr);
        document = frame->GetHubSceneDocument();
        hubPage = dynamic_cast<HubEditorStandIn*>(addPage<HubEditorStandIn>(hub, 0, "Hub"));
        ASSERT_NE(hubPage, nullptr);
    }
    // A current scene of the given pedals, unchanged, and the hub editor's
    // page with nothing asked of it yet.
    void useScene(const std::vector<PlacedPedal>& pedals) {
        HUB_SCENE_DATA scene;
        scene.name = "Stage";
        for (const PlacedPedal& placed : pedals) {
            HUB_PEDAL_DATA& pedal = scene.pedals[static_cast<std::size_t>(placed.slot)];
            pedal.productId = static_cast<std::uint16_t>(placed.productId);
            pedal.midiChannel = placed.channel;
            pedal.engaged = 1;
            pedal.paramCount = static_cast<std::uint8_t>(TY164Emulator::settingsSize(placed.productId));
            // Fills the whole array, past paramCount too, so comparing two slots also finds a byte
            // written beyond the pedal's own settings.
            pedal.params.fill(kOldByte);
        }
        scene.pedalCount = static_cast<std::uint16_t>(pedals.size());
        document->setScene(scene);
        // The flags and counters are cleared after the scene is set, so anything they show later
        // comes from the download and not from this setup.
        document->setModified(false);
        hubPage->SetPresetEdited(false);
        hubPage->refreshedCells.clear();
        hubPage->sceneViewRefreshes = 0;
        transport->clearRecord();
        // The prompter keeps all requests of the test, so each scene remembers where its own
        // begin. After a first case with two requests this is 2, and request(1) then reads entry 3
        // of the whole list.
        firstRequest = prompter.requests().size();
    }
    void openHubWithScene(const std::vector<PlacedPedal>& pedals) {
        openHub();
        useScene(pedals);
    }
    // Needs a current scene, so it is for use after useScene(). Tests copy the result into
    // \"before\" by value, since a reference would not keep the old values for the comparison.
    const HUB_SCENE_DATA& scene() const { return *document->scene(); }

    // Downloads a model-245 preset the hub's way; returns its file's block.
    std::vector<std::uint8_t> download(std::uint8_t seed = 2) {
        // The preset is kept in the member, so the pointer that the event carried stays good after
        // this function has returned.
        const std::string text = presetTextFromSeed(245, seed);
        preset = downloaded(245, writeFile("fuzz.pre", text));
        presetLoaded(preset, 1);
        return readBlock(245, text);
    }
    // Covers the document, the hub editor's page, the notebook and the hub's traffic. It holds
    // only if useScene() has cleared the flags and the transport's record beforehand.
    void expectNothingChanged(const HUB_SCENE_DATA& before) {
        EXPECT_TRUE(scene() == before);
        EXPECT_FALSE(document->isModified());
        EXPECT_FALSE(hubPage->IsPresetEdited());
        EXPECT_TRUE(hubPage->refreshedCells.empty());
        EXPECT_EQ(hubPage->sceneViewRefreshes, 0);
        // The one page is the hub editor's own.
        EXPECT_EQ(notebook->GetPageCount(), 1u) << "nothing opened elsewhere";
        EXPECT_TRUE(transport->outputReports(hub->m_path.ToStdString()).empty());
    }
    // The requests since the scene was set.
    std::size_t asked() const { return prompter.requests().size() - firstRequest; }
    // at() throws when the request never came, so tests assert asked() first and get a readable
    // failure.
    const ScriptedPrompter::Request& request(std::size_t n) const { return prompter.requests().at(firstRequest + n); }
    std::shared_ptr<TY164Emulator> hubEmulator = std::make_shared<TY164Emulator>();
    TY164_USB* hub = nullptr;
    HubSceneDocument* document = nullptr;
    HubEditorStandIn* hubPage = nullptr;
    WebPresetManager::Preset preset;
    // Number of requests the prompter already held when the current scene was set.
    std::size_t firstRequest = 0;
};

// The line of an overdrive on channel 6 in the "Choose Pedal" list.
const wxString kOverdriveLine = "Ostrel Overdrive" + wxString(' ', 44) + " Scene Data Channel: 6";

TEST_F(FrameCloudPresetsScene, TheQuestionComesFirstAndNoLeavesEverythingAsItWas) {
    // Slot 1 holds a 244, which takes the preset, so a Yes would lead on to the pedal choice. That
    // only one request is seen shows that No ends it before that.
    openHubWithScene({{0, 260, 1}, {1, 244, 5}, {2, 262, 3}});
    const HUB_SCENE_DATA before = scene();
    prompter.answerMessage(wxNO);
    download();

    ASSERT_EQ(asked(), 1u);
    EXPECT_EQ(request(0).kind, ScriptedPrompter::Kind::Message);
    EXPECT_EQ(request(0).message, "Do you want to apply this preset to current scene?");
    EXPECT_EQ(request(0).caption, "Apply Preset To Scene");
    EXPECT_TRUE(request(0).style & wxYES_NO);
    expectNothingChanged(before);
}

// The last line of the list depends on the five slots: three pedals leave room for a new one, five
// do not. With five pedals of which none takes the preset there is no line left, and so no list.
TEST_F(FrameCloudPresetsScene, ThePedalChoiceListsTheCompatiblePedalsAndANewPedalWhileASlotIsFree) {
    struct Case {
        const char* why;
        std::vector<PlacedPedal> pedals;
        std::vector<wxString> lines;  // empty: no choice is offered
    };
    const Case cases[] = {
        {"three pedals, one takes the preset",
         {{0, 260, 1}, {1, 244, 5}, {2, 262, 3}},
         {kOverdriveLine, "Add As New Pedal"}},
        {"five pedals: no room for another",
         {{0, 260, 1}, {1, 244, 5}, {2, 262, 3}, {3, 241, 2}, {4, 249, 4}},
         {kOverdriveLine}},
        {"five pedals, none takes the preset", {{0, 260, 1}, {1, 243, 5}, {2, 262, 3}, {3, 241, 2}, {4, 249, 4}}, {}},
    };
    // The hub is opened once for all cases; useScene() gives each case a fresh scene and a fresh
    // count of requests.
    openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        useScene(c.pedals);
        const HUB_SCENE_DATA before = scene();
        prompter.answerMessage(wxYES);
        // The choice is scripted only where a list is expected, so a list that appears in the last
        // case finds no answer and fails the test.
        if (!c.lines.empty()) {
            // -1 is the answer of a cancelled choice, so the offered lines can be checked and the
            // scene must still stay as it was.
            prompter.answerChoice(-1);
        }
        download();

        // The question is asked in each case, even where nothing can then be offered. With an
        // empty list it remains the only request, without a message afterwards.
        ASSERT_EQ(asked(), c.lines.empty() ? 1u : 2u);
        if (!c.lines.empty()) {
            const ScriptedPrompter::Request& choice = request(1);
            EXPECT_EQ(choice.kind, ScriptedPrompter::Kind::SingleChoice);
            EXPECT_EQ(choice.caption, "Choose Pedal");
            EXPECT_EQ(choice.message, "Please select which pedal you want to apply the preset to:");
            EXPECT_EQ(std::vector<wxString>(choice.choices.begin(), choice.choices.end()), c.lines);
        }
        expectNothingChanged(before);
    }
}

TEST_F(FrameCloudPresetsScene, ChoosingThePedalFillsItsSlotAndMarksTheSceneEdited) {
    openHubWithScene({{0, 260, 1}, {1, 244, 5}, {2, 262, 3}});
    const HUB_SCENE_DATA before = scene();
    prompter.answerMessage(wxYES);
    prompter.answerChoice(0);
    const std::vector<std::uint8_t> block = download();

    const HUB_PEDAL_DATA& now = scene().pedals[1];
    // Compares the block's 53 bytes only; what the slot holds behind them is not checked.
    EXPECT_TRUE(std::equal(block.begin(), block.end(), now.params.begin()));
    // The slot keeps its own model and channel; the values of the 245 preset go in, its model
    // number does not.
    EXPECT_EQ(now.productId, 244);
    EXPECT_EQ(now.midiChannel, 5);
    for (std::size_t other : {0u, 2u, 3u, 4u}) {
        EXPECT_TRUE(scene().pedals[other] == before.pedals[other]) << "slot " << other;
    }
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(hubPage->IsPresetEdited());
    // A changed slot redraws just its own cell, here 1. A new pedal does the reverse: it refreshes
    // the whole scene view and no single cell.
    EXPECT_EQ(hubPage->refreshedCells, std::vector<int>{1});
    EXPECT_EQ(hubPage->sceneViewRefreshes, 0);
    EXPECT_EQ(notebook->GetPageCount(), 1u);
}

// The record says which model the preset is for; the file that arrived may
// still be of no use to the slot. The slot then looks as unchanged as it is.
TEST_F(FrameCloudPresetsScene, APedalThatDoesNotTakeTheFileIsNotMarkedEdited) {
    openHubWithScene({{0, 260, 1}, {1, 244, 5}, {2, 262, 3}});
    const HUB_SCENE_DATA before = scene();
    prompter.answerMessage(wxYES);
    prompter.answerChoice(0);
    // The record claims model 245, which is enough for the question and the pedal choice, while
    // the text breaks off inside its second element and cannot be read.
    preset = downloaded(245, writeFile("broken.pre", "<orvel_preset><info>"));
    presetLoaded(preset, 1);

    // No third request follows, so the unreadable file brings up no message of its own here.
    ASSERT_EQ(asked(), 2u) << "the question and the pedal choice";
    expectNothingChanged(before);
}

TEST_F(FrameCloudPresetsScene, ANewPedalTakesTheNextSlotWithThePortsChannelAndTheFilesValues) {
    openHubWithScene({{0, 260, 1}, {1, 244, 5}, {2, 262, 3}});
    const HUB_SCENE_DATA before = scene();
    prompter.answerMessage(wxYES);
    prompter.answerChoice(1);  // after the one overdrive line
    const std::vector<std::uint8_t> block = download();

    ASSERT_EQ(asked(), 2u);
    ASSERT_EQ(request(1).choices.Last(), "Add As New Pedal");
    // Slots 0 to 2 are taken, so the new pedal goes into slot 3 and pedals already placed do not
    // move.
    const HUB_PEDAL_DATA& added = scene().pedals[3];
    EXPECT_EQ(added.productId, 245);
    EXPECT_EQ(added.midiChannel, 9) << "the channel of the hub port holding a 245";
    EXPECT_EQ(added.engaged, 0) << "that pedal is bypassed";
    EXPECT_EQ(added.paramCount, kDistortionBlockSize);
    EXPECT_TRUE(std::equal(block.begin(), block.end(), added.params.begin()));
    for (std::size_t other : {0u, 1u, 2u, 4u}) {
        EXPECT_TRUE(scene().pedals[other] == before.pedals[other]) << "slot " << other;
    }
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(hubPage->IsPresetEdited());
    EXPECT_EQ(hubPage->sceneViewRefreshes, 1);
    EXPECT_TRUE(hubPage->refreshedCells.empty());
    EXPECT_EQ(notebook->GetPageCount(), 1u);
    // The hub passed the new slot on to the pedal on port 4.
    const TY164Emulator::Pedal pedal = hubEmulator->pedal(4);
    // The size comes first because std::equal reads as many bytes from the settings as the block
    // has.
    ASSERT_EQ(pedal.settings.size(), kDistortionBlockSize);
    // The pedal on port 4 started with 0x11 in each byte, so the file's values can only have come
    // from this download.
    EXPECT_TRUE(std::equal(block.begin(), block.end(), pedal.settings.begin()));
}

// A Skarvo preset file as the pedal's own editor writes one: its full preset.
std::string fullSkarvoPresetText(int model) {
    orvel::PresetDocument document;
    // The node belongs to the document's memory, so the document has to live until the text is
    // taken from it.
    rapidxml::xml_node<>* root = document.create(static_cast<unsigned>(model));
    std::vector<std::uint8_t> block(orvel::kSkarvoFullPresetKeys.blockSize);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // A repeating pattern within 0 to 127: 3, 8, 13 and so on, and at i = 25 the sum 128 wraps
        // to 0. It differs from the zeros of a new record and cannot give the 0xEE of a placed
        // pedal.
        block[i] = static_cast<std::uint8_t>((i * 5 + 3) & 0x7F);
    }
    EXPECT_TRUE(orvel::writePresetKeys(orvel::kSkarvoFullPresetKeys, document.xml(), root, block));
    return document.text();
}

// A preset the chosen pedal does not get is told, after the question and the
// choice, and leaves the scene, the hub editor and the pedal as they were.
TEST_F(FrameCloudPresetsScene, APresetThePedalDoesNotGetIsToldAndChangesNothing) {
    struct Case {
        const char* why;
        std::vector<PlacedPedal> pedals;
        int presetModel;
        // A function, so the text is made only when its case is run.
        std::function<std::string()> text;
        std::function<void()> fault;  // just before the download
    };
    // One hub and one emulator serve all cases, so each case has to put back what it broke.
    openHub();
    // Stands before the table because the last fault refers to it.
    const std::string hubPath = hub->m_path.ToStdString();
    // The first two cases fail because of the file, the last two because of the hub. The latter
    // place a 245 on channel 9, the model and channel of the pedal on port 4, so that the write
    // has a real pedal to go to.
    const Case cases[] = {
        // The slot keeps the pedal's short hub record; the full preset has
        // no part of it the slot could take.
        {"a Skarvo preset on the Skarvo's slot",
         {{0, 260, 1}, {1, 250, 2}},
         250,
         [] { return fullSkarvoPresetText(250); },
         [] {}},
        {"a bass Skarvo preset on the bass Skarvo's slot",
         {{0, 251, 2}},
         251,
         [] { return fullSkarvoPresetText(251); },
         [] {}},
        {"the hub is closed",
         {{0, 260, 1}, {1, 245, 9}},
         245,
         [] { return presetTextFromSeed(245, 2); },
         [this] { hub->m_isOpen = false; }},
        {"the hub drops a report of the write",
         {{0, 260, 1}, {1, 245, 9}},
         245,
         [] { return presetTextFromSeed(245, 2); },
         [&] { transport->failWriteAfter(hubPath, 2); }},
    };
    // A copy from before the first case; the pedal has to match it after every one of them.
    const std::vector<std::uint8_t> onPedal = hubEmulator->pedal(4).settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        useScene(c.pedals);
        const HUB_SCENE_DATA before = scene();
        // The answers are queued in the order of the requests: Yes to the question, the first
        // pedal line, OK to the failure message.
        prompter.answerMessage(wxYES);
        prompter.answerChoice(0);
        prompter.answerMessage(wxOK);
        preset = downloaded(c.presetModel, writeFile("chosen.pre", c.text()));
        // Set after the scene and the file are ready, so the fault meets only the download.
        c.fault();
        presetLoaded(preset, 1);
        // Both kinds of fault are undone whichever was set, so the next case starts with an open
        // hub and a working transport.
        hub->m_isOpen = true;
        transport->clearFaults(hubPath);

        ASSERT_EQ(asked(), 3u) << "the question, the pedal choice and the failure";
        EXPECT_NE(request(1).choices[0], "Add As New Pedal") << "the chosen line is the scene's pedal";
        const ScriptedPrompter::Request& told = request(2);
        EXPECT_EQ(told.kind, ScriptedPrompter::Kind::Message);
        EXPECT_EQ(told.message, "Unable to Write Data to Device.");
        EXPECT_EQ(told.caption, "Apply Preset To Scene");
        EXPECT_TRUE(told.style & wxICON_ERROR);
        EXPECT_FALSE(told.style & wxYES_NO);
        // The checks of expectNothingChanged() are written out without the one for sent reports,
        // because an interrupted write may have sent some before it failed. What counts is that
        // the emulator committed none.
        EXPECT_TRUE(scene() == before);
        EXPECT_FALSE(document->isModified());
        EXPECT_FALSE(hubPage->IsPresetEdited());
        EXPECT_TRUE(hubPage->refreshedCells.empty());
        EXPECT_EQ(hubPage->sceneViewRefreshes, 0);
        EXPECT_EQ(notebook->GetPageCount(), 1u);
        EXPECT_TRUE(hubEmulator->lastPedalWrite().empty()) << "no pedal write was committed";
        EXPECT_EQ(hubEmulator->pedal(4).settings, onPedal);
    }
}

// "Add As New Pedal" adds the pedal whether or not it takes the file: a
// Skarvo's full preset leaves it with the new record's settings, and the user
// is told that the preset did not go in.
TEST_F(FrameCloudPresetsScene, ASkarvoPresetAsANewPedalAddsThePedalAndTellsThePresetWasNotWritten) {
    openHubWithScene({{0, 260, 1}, {1, 244, 5}});
    const HUB_SCENE_DATA before = scene();
    prompter.answerMessage(wxYES);
    // The 244 does not take a preset for a 250, so the list holds the new pedal alone and index 0
    // means something else than in the tests above.
    prompter.answerChoice(0);  // no Skarvo in the scene: "Add As New Pedal" alone
    prompter.answerMessage(wxOK);
    preset = downloaded(250, writeFile("skarvo.pre", fullSkarvoPresetText(250)));
    presetLoaded(preset, 1);

    ASSERT_EQ(asked(), 3u);
    ASSERT_EQ(request(1).choices.size(), 1u);
    EXPECT_EQ(request(1).choices[0], "Add As New Pedal");
    EXPECT_EQ(request(2).message, "Unable to Write Data to Device.");
    EXPECT_EQ(request(2).caption, "Apply Preset To Scene");
    // Two pedals were placed in slots 0 and 1, so the new one is in slot 2.
    const HUB_PEDAL_DATA& added = scene().pedals[2];
    EXPECT_EQ(added.productId, 250);
    EXPECT_EQ(added.paramCount, 32);
    // The file's block begins with 3, 8, 13, so even a partial copy of it would leave bytes other
    // than zero.
    EXPECT_TRUE(std::all_of(added.params.begin(), added.params.end(), [](std::uint8_t b) { return b == 0; }))
        << "nothing of the file in the new pedal's record";
    EXPECT_TRUE(scene().pedals[1] == before.pedals[1]);
    // The failed preset does not take back the added pedal, so the scene counts as edited.
    EXPECT_TRUE(document->isModified());
    EXPECT_TRUE(hubPage->IsPresetEdited());
    EXPECT_EQ(hubPage->sceneViewRefreshes, 1);
    EXPECT_TRUE(hubEmulator->lastPedalWrite().empty());
}

TEST_F(FrameCloudPresetsScene, WithoutTheLocalFileOnlyTheConnectionProblemIsTold) {
    openHubWithScene({{0, 260, 1}, {1, 244, 5}, {2, 262, 3}});
    const HUB_SCENE_DATA before = scene();
    struct Case {
        const char* why;
        // Damages a good download in one way only: the file record, the path in it, or the file
        // the path points to.
        std::function<void(WebPresetManager::Preset&)> spoil;
    };
    const Case cases[] = {
        {"no file record", [](WebPresetManager::Preset& p) { p.presetFile.reset(); }},
        {"the file never reached the cache", [](WebPresetManager::Preset& p) { p.presetFile->localPath.clear(); }},
        {"the cached copy has gone",
         [this](WebPresetManager::Preset& p) { p.presetFile->localPath = (home.path() / "gone.pre").string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh record for each case, so the damage of one case does not reach the next.
        WebPresetManager::Preset spoilt = downloaded(245, writeFile("fuzz.pre", presetTextFromSeed(245, 1)));
        c.spoil(spoilt);
        // The scene is set only once for all cases, so each one counts its requests from here.
        const std::size_t asked = prompter.requests().size();
        prompter.answerMessage(wxOK);
        presetLoaded(spoilt, 1);
        // Just one more request: the missing file is found before the user is asked about the
        // scene.
        ASSERT_EQ(prompter.requests().size(), asked + 1);
        const ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.message, "Can't connect to server");
        EXPECT_EQ(told.caption, "Connection problem");
        EXPECT_FALSE(told.style & wxYES_NO);
        // Nothing resets the scene between the cases, so this also shows that the earlier ones
        // left no trace.
        expectNothingChanged(before);
    }
}

// ---- Burning a downloaded preset into a pedal ----

class FrameBurn : public FrameCloudPresets {
protected:
    // As the pane queues it from the cloud browser's burn action.
    void burn(const std::string& path, const std::string& name) {
        // The request travels with the event in a shared pointer. The event is handled within this
        // call, dialogs included, so tests can check the result as soon as burn() returns.
        PresetViewerRequestEvent event(wxEVT_PRESET_VIEWER_BURN, OrvelDesktopFrame::kPresetViewerId,
                                       std::make_shared<PresetViewerBurnRequest>(path, name));
        event.SetEventObject(pane);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    // What the last save report of the device asked: location and name bytes.
    struct Saved {
        int location = -1;
        std::string name;
    };
    std::optional<Saved> lastSave(const wxtyUsbDevice* target) const {
        const std::vector<Report> saves = withCommand(sentTo(target), kSavePreset);
        // No save report gives an empty optional, which is how tests tell \"never saved\" from a
        // save without a name.
        if (saves.empty()) return std::nullopt;
        const Report& save = saves.back();
        // Byte 1 of the report is the location and byte 2 tells with a 1 that a name follows. The
        // name then fills bytes 3 to 34, padding included.
        if (save[2] != 1) return Saved{save[1], {}};
        return Saved{save[1], std::string(save.begin() + 3, save.begin() + 3 + kStoredNameSize)};
    }
    // Counts only the edit buffer write and the save. Reading the locations for the dialog also
    // sends reports, and those are allowed when a burn is cancelled.
    bool wroteAnything(const wxtyUsbDevice* target) const {
        const std::vector<Report> reports = sentTo(target);
        return !withCommand(reports, kWriteEditBuffer).empty() || !withCommand(reports, kSavePreset).empty();
    }
};

// The window keeps painting while the preset goes in: the pedal is written
// from a worker, and a pedal unplugged in the middle ends the burn with the
// failure message.
TEST_F(FrameBurn, APedalUnpluggedDuringTheBurnEndsItWithTheFailure) {
    auto pedal = std::make_shared<TY24XEmulator>(244);
    open({pedal, std::make_shared<TY24XEmulator>(247)});
    wxtyUsbDevice* overdrive = device(244);
    // Another pedal is selected, so the burn has to find the compatible 244 by itself.
    manager->SelectDevice(device(247));
    const std::string path = writeFile("fuzz.pre", presetTextFromSeed(245, 4));
    const std::string pedalPath = orvel::test::pathOf(*overdrive);
    const wxString pedalName = overdrive->m_name.load();
    prompter.answerMessage(wxOK);
    std::uint64_t guiReports = 0;
    // The pedal leaves once the burn has begun: after the location is chosen.
    orvel::test::SaveAsDialogAnswer answer([&](wxtySaveAsDialog& dialog) {
        // Drops the reports that led up to the dialog, so the single report counted at the end
        // belongs to the burn.
        transport->clearRecord();
        guiReports = transport->guiThreadReportCount();
        // One report still gets through and then the pedal is gone, which puts the unplugging in
        // the middle of the burn.
        transport->unplugAfter(pedalPath, 1);
        return orvel::test::pickRow(1)(dialog);
    });
    burn(path, "Hazel");

    // The count is taken as a difference from the moment in the dialog, so it covers just the
    // burn: no report of it was sent from the GUI thread.
    EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u);
    EXPECT_EQ(transport->outputReports(pedalPath).size(), 1u) << "the burn had begun";
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].message,
              pedalName + " did not confirm the preset; it may not be stored in that memory location.");
    EXPECT_EQ(prompter.requests()[0].caption, "Burn Failed");
    // The burn stopped before the save, so the memory location was never written.
    EXPECT_FALSE(lastSave(overdrive));
}

TEST_F(FrameBurn, ThePresetGoesIntoThePedalAndIsStoredUnderTheNameCutOrPaddedTo32) {
    auto pedal = std::make_shared<TY24XEmulator>(244);
    open({pedal, std::make_shared<TY24XEmulator>(247)});
    wxtyUsbDevice* overdrive = device(244);
    // Location number 3 is listed in row 0 as \"001 : Crunch\". Row and location number differ,
    // which is why the saved location is later looked up through m_presetLocations.
    ASSERT_TRUE(overdrive->savePreset(3, "Crunch"));  // the first user preset
    manager->SelectDevice(device(247));
    const std::string text = presetTextFromSeed(245, 4);
    const std::vector<std::uint8_t> block = readBlock(245, text);
    const std::string path = writeFile("fuzz.pre", text);

    struct Case {
        std::string name;
        std::string stored;
        int row;
        wxString listed;  // the pane's row afterwards
    };
    // 32 bytes of the long name end just after \"long\" and its space; the pane's row shows it
    // without that space. \"Hazel\" has 5 characters and gets 27 spaces.
    const Case cases[] = {
        {"Forty characters of a very long fuzz name", "Forty characters of a very long ", 1,
         "002 : Forty characters of a very long"},
        {"Hazel", "Hazel" + std::string(27, ' '), 2, "003 : Hazel"},
    };
    // Makes sure the first name really is longer than the 32 bytes; at 32 or fewer it would not
    // test the cut.
    ASSERT_EQ(cases[0].name.size(), 41u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport->clearRecord();
        // Both rounds burn the same block, so the buffer is zeroed each time; otherwise the second
        // round would pass on what the first one left.
        pedal->setEditBuffer(std::vector<std::uint8_t>(kDistortionBlockSize, 0));
        orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(c.row));
        const std::uint64_t guiReports = transport->guiThreadReportCount();
        burn(path, c.name);

        // The first burn selects the pedal, the second finds it selected and
        // reads its locations for the dialog itself: from a worker either way.
        EXPECT_EQ(transport->guiThreadReportCount() - guiReports, 0u);
        ASSERT_EQ(answer.shown, 1);
        EXPECT_EQ(answer.title, "Burn Preset to Pedal...");
        EXPECT_EQ(answer.size, wxSize(230, 400));
        // The dialog gets the name in full; it is cut only when it is stored.
        EXPECT_EQ(answer.prefilledName, wxString::FromUTF8(c.name));
        ASSERT_EQ(answer.rows.size(), 6u);
        EXPECT_EQ(answer.rows.front(), "001 : Crunch");
        EXPECT_EQ(answer.rows.back(), "Effect Selector Smooth - (default)");
        EXPECT_EQ(pedal->editBuffer(), block);
        const std::optional<Saved> saved = lastSave(overdrive);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->location, overdrive->m_presetLocations.at(static_cast<std::size_t>(c.row)).number);
        EXPECT_EQ(saved->name, c.stored);
        // The 247 was selected at the start, so the burn moves the selection, and the pane with
        // it, to the pedal it wrote.
        EXPECT_EQ(manager->GetSelectedDevice(), overdrive);
        EXPECT_EQ(pane->m_device, overdrive);
        ASSERT_EQ(pane->m_presetList->GetCount(), 6u);
        // The pane's list has been read again after the save, since it shows the new name in the
        // chosen row.
        EXPECT_EQ(pane->m_presetList->GetString(static_cast<unsigned>(c.row)), c.listed);
    }
    EXPECT_TRUE(prompter.requests().empty()) << "a confirmed burn needs no message";
}

TEST_F(FrameBurn, WithoutACompatiblePedalTheUserIsToldAndNothingIsWritten) {
    open(std::vector<std::string>{"262", "247"});
    transport->clearRecord();
    // The answer stands ready in case the dialog opens; that it was never used is checked below.
    orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(0));
    prompter.answerMessage(wxOK);
    burn(writeFile("fuzz.pre", presetTextFromSeed(245, 1)), "Fuzz");

    // The user is told once, and neither of the two pedals is offered.
    ASSERT_EQ(prompter.requests().size(), 1u);
    EXPECT_EQ(prompter.requests()[0].caption, "No Compatible Device Connected");
    EXPECT_EQ(prompter.requests()[0].message, "Please connect a compatible device to burn this preset.");
    EXPECT_EQ(answer.shown, 0);
    EXPECT_FALSE(wroteAnything(device(262)));
    EXPECT_FALSE(wroteAnything(device(247)));
}

TEST_F(FrameBurn, WithTwoCompatiblePedalsTheChosenOneIsWritten) {
    auto overdrive = std::make_shared<TY24XEmulator>(244);
    auto bass = std::make_shared<TY24XEmulator>(246);
    open({overdrive, bass});
    transport->clearRecord();
    const std::string text = presetTextFromSeed(245, 6);
    // The second line is the 246, as the pedals are listed in the order in which they were plugged
    // in.
    prompter.answerChoice(1);
    orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(2));
    burn(writeFile("fuzz.pre", text), "Fuzz");

    ASSERT_EQ(prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& choice = prompter.requests()[0];
    EXPECT_EQ(choice.caption, "Pedal Selection");
    EXPECT_EQ(choice.message, "Select a pedal to burn the preset:");
    EXPECT_EQ(std::vector<wxString>(choice.choices.begin(), choice.choices.end()),
              (std::vector<wxString>{device(244)->m_name.load(), device(246)->m_name.load()}));
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(bass->editBuffer(), readBlock(245, text));
    ASSERT_TRUE(lastSave(device(246)));
    // The pedal that was offered but not chosen gets neither the edit buffer nor a save.
    EXPECT_FALSE(wroteAnything(device(244)));
    EXPECT_EQ(manager->GetSelectedDevice(), device(246));
}

TEST_F(FrameBurn, CancelAtEitherDialogWritesNothing) {
    // Two compatible pedals are needed, because with one alone there is no pedal choice to cancel.
    open(std::vector<std::string>{"244", "246"});
    const std::string path = writeFile("fuzz.pre", presetTextFromSeed(245, 1));
    struct Case {
        const char* why;
        int pedalChoice;
        // Of no effect in the first case, where the dialog never opens.
        int dialogAnswer;
        int dialogsShown;
    };
    const Case cases[] = {
        {"the pedal choice cancelled", -1, wxID_OK, 0},
        {"the burn dialog cancelled", 0, wxID_CANCEL, 1},
        {"OK without a location", 0, wxID_OK, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        transport->clearRecord();
        prompter.answerChoice(c.pedalChoice);
        orvel::test::SaveAsDialogAnswer answer([&c](wxtySaveAsDialog& dialog) {
            // OK comes with no location selected, Cancel with a good one. Each case thus has a
            // single reason to write nothing.
            if (c.dialogAnswer == wxID_OK)
                dialog.m_locationList->SetSelection(wxNOT_FOUND);
            else
                dialog.m_locationList->SetSelection(1);
            return c.dialogAnswer;
        });
        burn(path, "Fuzz");
        EXPECT_EQ(answer.shown, c.dialogsShown);
        EXPECT_FALSE(wroteAnything(device(244)));
        EXPECT_FALSE(wroteAnything(device(246)));
    }
}

TEST_F(FrameBurn, ALoneDescriptionCloseBurnsAsAnEmptyDescription) {
    auto pedal = std::make_shared<TY24XEmulator>(244);
    open({pedal});
    const std::string text = presetTextFromSeed(245, 8);
    const std::string info = "<product_id>245</product_id>";
    // A copy of the good text that gets the stray closing tag; the untouched text stays for the
    // comparison.
    std::string repaired = text;
    const std::size_t at = repaired.find(info);
    ASSERT_NE(at, std::string::npos);
    repaired.insert(at + info.size(), "</description>");
    // Without this the added tag might close a real description and the case would test nothing.
    ASSERT_EQ(repaired.find("<description>"), std::string::npos);

    orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(3));
    burn(writeFile("old.pre", repaired), "Old File");
    EXPECT_EQ(answer.shown, 1);
    // The expected block comes from the text without the stray tag, so the tag has to leave all
    // values as they are.
    EXPECT_EQ(pedal->editBuffer(), readBlock(245, text));
    ASSERT_TRUE(lastSave(device(244)));
    EXPECT_TRUE(prompter.requests().empty());
}

TEST_F(FrameBurn, AFileTheProgramCannotTrustWritesNothingAndAsksNothing) {
    open(std::vector<std::string>{"244"});
    const std::string good = presetTextFromSeed(245, 1);
    struct Case {
        const char* why;
        std::string text;
    };
    // Each text fails in one way: half a file, another root element around a proper product id,
    // and a whole good preset followed by more than a megabyte of spaces, where only the size is
    // wrong.
    const Case cases[] = {
        {"not well-formed", good.substr(0, good.size() / 2)},
        {"no preset element", "<orvel_scene><info><product_id>245</product_id></info></orvel_scene>"},
        {"larger than any preset", good + std::string(1024 * 1024 + 1, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        transport->clearRecord();
        orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(3));
        burn(writeFile("bad.pre", c.text), "Bad");
        EXPECT_EQ(answer.shown, 0);
        // Stricter than wroteAnything(): the pedal gets no report at all, not even a read for the
        // dialog.
        EXPECT_TRUE(sentTo(device(244)).empty());
    }
    // A path that names no file at all.
    orvel::test::SaveAsDialogAnswer answer(orvel::test::pickRow(3));
    burn((home.path() / "missing.pre").string(), "Missing");
    EXPECT_EQ(answer.shown, 0);
    // No answer was scripted in this test, so it also covers the cases of the loop: none of them
    // brought up a message.
    EXPECT_TRUE(prompter.requests().empty());
}

TEST_F(FrameBurn, APedalThatDoesNotTakeThePresetIsReportedAsAFailure) {
    open(std::vector<std::string>{"244"});
    wxtyUsbDevice* overdrive = device(244);
    const std::string devicePath = overdrive->m_path.ToStdString();
    const std::string path = writeFile("fuzz.pre", presetTextFromSeed(245, 1));
    struct Case {
        const char* why;
        std::function<void()> fault;
    };
    // Two cases fail at the confirmation and one at the write itself; the user sees the same
    // message for all three.
    const Case cases[] = {
        {"the save is not confirmed", [&] { transport->injectFault(devicePath, orvel::sim::Fault::noReply(), 4); }},
        {"a save confirmed with another code",
         [&] { transport->injectFault(devicePath, orvel::sim::Fault::wrongReplyCode('x'), 4); }},
        {"the edit buffer write fails", [&] { transport->failWriteAfter(devicePath, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::size_t asked = prompter.requests().size();
        prompter.answerMessage(wxOK);
        std::size_t reportsBeforeBurn = 0;
        orvel::test::SaveAsDialogAnswer answer([&](wxtySaveAsDialog& dialog) {
            dialog.m_locationList->SetSelection(4);
            // Taken while the dialog is open, so the reports sent to list the locations are not
            // counted as part of the burn.
            reportsBeforeBurn = transport->outputReports(devicePath).size();
            // Set only now, because a fault set earlier could hit the reading of the locations and
            // the dialog might never appear.
            c.fault();
            return wxID_OK;
        });
        burn(path, "Fuzz");
        // Clears the fault before the next case, which needs a working pedal to get as far as its
        // own dialog.
        transport->clearFaults(devicePath);

        ASSERT_EQ(prompter.requests().size(), asked + 1);
        const ScriptedPrompter::Request& told = prompter.requests().back();
        EXPECT_EQ(told.caption, "Burn Failed");
        EXPECT_EQ(told.message, overdrive->m_name.load() +
                                    " did not confirm the preset; it may not be stored in that memory location.");
        EXPECT_TRUE(told.style & wxICON_ERROR);
        // No listing of the pedal's presets follows, as after a stored preset.
        const std::vector<Report> all = transport->outputReports(devicePath);
        // The reports from the dialog on. This works because the record is not cleared within the
        // loop, so the earlier count is still a valid position in it.
        const std::vector<Report> after(all.begin() + static_cast<std::ptrdiff_t>(reportsBeforeBurn), all.end());
        EXPECT_TRUE(withCommand(after, kReadFlash).empty());
        // The pane must not show the name in the chosen row, as that would look like a stored
        // preset.
        EXPECT_FALSE(pane->m_presetList->GetString(4).Contains("Fuzz"));
    }
}

}  // namespace
