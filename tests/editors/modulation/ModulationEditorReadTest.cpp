// What the modulation and tremolo editors take from the pedal, the hub scene
// and the factory: the read-back and its hand-over to the GUI thread, failed
// and stale reads, preset loads behind the hub, bounded scene-slot copies,
// the tremolo's diagnostic lines, and the editors the factory makes.

#include "ModulationEditorBed.h"
#include "device/HubSceneRecords.h"
#include "device/models/TY164_USB.h"
#include "device/models/TY24X_USB.h"
#include "documents/HubSceneDocument.h"
#include "documents/PresetDocument.h"
#include "documents/PresetKeyTables.h"
#include "editors/kit/EditorRegistry.h"
#include "editors/kit/EditorTestBed.h"
#include "editors/kit/TraceLines.h"
#include "editors/modulation/ModulationEditors.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatedHub.h"
#include "sim/EmulatorCatalog.h"
#include "sim/TY24XEmulator.h"
#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using orvel::test::actOn;
using orvel::test::allSubjects;
using orvel::test::controlOf;
using orvel::test::eventually;
using orvel::test::FamilyEditorFixture;
using orvel::test::FamilySubject;
using Bytes = std::vector<std::uint8_t>;

// Byte i is seed + 3i, cut to 8 bits: seed 7 gives 7, 10, 13 and so on. Neighbouring bytes differ,
// so a block shifted by one place can't pass, and two seeds differ at every position, so an old
// block is never taken for a new one.
Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes block(size);
    for (std::size_t i = 0; i < size; ++i) {
        block[i] = static_cast<std::uint8_t>(seed + i * 3);
    }
    return block;
}

// Handles what the GUI thread has queued until `condition` holds.
bool pumpUntil(const std::function<bool()>& condition) {
    // The queue is emptied before each look at the condition. Work handed over from another thread
    // would otherwise stay queued while the test waits for its result.
    return eventually([&] {
        orvel::test::flushToolkitEvents();
        return condition();
    });
}

// The depth knob's id, a control every subject has and a read sets.
wxWindowID depthKnob(const FamilySubject& subject) { return subject.model == 243 ? 24303 : 24002; }
// Must name the byte that the knob from depthKnob writes: 24303 goes with byte 0, 24002 with byte
// 1. The tests set the one and look at the other.
int depthByte(const FamilySubject& subject) { return subject.model == 243 ? 0 : 1; }

// ---- Direct reads ----

class DirectReads : public FamilyEditorFixture {
protected:
    // Only the pedal is made here. Each test opens the editor itself, so it can first load the
    // edit buffer that the constructor's read will find.
    void SetUp() override { bed.emplace(GetParam().model); }
    // The order matters: the sends are waited for first, so that whatever they queue for the GUI
    // thread is handled by the flush after them.
    void settle() {
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
    }
    std::optional<orvel::test::Pedal> bed;
};

TEST_P(DirectReads, TheFirstReadFillsTheControls) {
    const std::size_t size = GetParam().family().blockSize;
    Bytes block = pattern(size, 7);
    // The pattern alone would put 7 or 10 here. 201 stands out, so the wait on the knob can tell
    // that the read has arrived.
    block[static_cast<std::size_t>(depthByte(GetParam()))] = 201;
    bed->emulator().setEditBuffer(block);
    // Taken before the editor opens, so that any report the constructor sends from the GUI thread
    // raises the count and fails the last check.
    const auto guiBefore = bed->transport().guiThreadReportCount();
    open(&bed->device());
    ASSERT_TRUE(pumpUntil([&] { return controlOf<wxtyColorKnob>(*editor, depthKnob(GetParam())).GetValue() == 201; }));
    EXPECT_EQ(orvel::test::blockOf(*editor), block);
    EXPECT_EQ(bed->transport().guiThreadReportCount(), guiBefore)
        << "the constructor's read runs on the editor's thread";
}

// The current preset reaches the main window from the GUI thread, whatever
// thread read it.
TEST_P(DirectReads, TheCurrentPresetEventIsHandledOnTheGuiThread) {
    open(&bed->device());
    settle();
    std::atomic<int> preset{-1};
    std::thread::id handledOn;
    frame->Bind(wxEVT_EDITOR_CURRENT_PRESET, [&](wxCommandEvent& event) {
        handledOn = std::this_thread::get_id();
        // Stored after handledOn: -1 means the event has not been handled, so once another value
        // is seen the thread id is already in place.
        preset = event.GetInt();
    });
    const int before = editor->GetCurrentPreset();
    // Picks an index other than the one the editor holds, so that the read has a change to report:
    // 4 becomes 5, anything else becomes 4.
    bed->emulator().setPresetIndex(before == 4 ? 5 : 4);

    std::thread poll([&] { editor->ReadDevicePreset(); });
    // After the join the read is over, yet no event has been handled since. A preset still at -1
    // therefore shows that the event was queued and not handled on the reading thread.
    poll.join();
    EXPECT_EQ(preset.load(), -1) << "handled before the GUI thread ran";
    ASSERT_TRUE(pumpUntil([&] { return preset.load() != -1; }));
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_EQ(editor->GetCurrentPreset(), preset.load());
}

TEST_P(DirectReads, AFailedReadChangesNothing) {
    open(&bed->device());
    settle();
    const Bytes shownBlock = orvel::test::blockOf(*editor);
    const bool edited = editor->IsPresetEdited();
    const double depth = controlOf<wxtyColorKnob>(*editor, depthKnob(GetParam())).GetValue();
    // Both the block and the edited flag on the pedal now differ from what the editor shows, so a
    // failed read that still took over a part of them would be noticed.
    bed->emulator().setEditBuffer(pattern(shownBlock.size(), 90));
    bed->emulator().setEdited(!edited);
    // Set only after settle, so that the fault meets the read below and not the traffic of opening
    // the editor.
    bed->transport().injectFault(bed->path(), orvel::sim::Fault::noReply());

    editor->ReadDevicePreset();
    settle();
    EXPECT_EQ(orvel::test::blockOf(*editor), shownBlock);
    EXPECT_EQ(editor->IsPresetEdited(), edited);
    EXPECT_EQ(controlOf<wxtyColorKnob>(*editor, depthKnob(GetParam())).GetValue(), depth);

    // The next read, without the fault, takes the pedal's block.
    editor->ReadDevicePreset();
    ASSERT_TRUE(pumpUntil([&] { return orvel::test::blockOf(*editor) == pattern(shownBlock.size(), 90); }));
}

// A read that began before the user's change would undo it: it is dropped.
TEST_P(DirectReads, AReadOlderThanALocalEditIsDropped) {
    open(&bed->device());
    settle();
    bed->emulator().setEditBuffer(pattern(GetParam().family().blockSize, 60));
    editor->ReadDevicePreset();  // queued, not yet handled
    actOn(*editor, depthKnob(GetParam()), 33);
    settle();
    // The pedal's pattern has 60 or 63 at this byte. Finding 33 in the block and on the knob shows
    // that the queued read overwrote neither.
    EXPECT_EQ(editor->GetBlock()[static_cast<std::size_t>(depthByte(GetParam()))], 33);
    EXPECT_EQ(controlOf<wxtyColorKnob>(*editor, depthKnob(GetParam())).GetValue(), 33);
}

// Runs every test of the suite once for each subject. A TEST_P suite without such a line has no
// tests to run.
INSTANTIATE_TEST_SUITE_P(Editors, DirectReads, allSubjects(), orvel::test::subjectName);

// ---- Behind the hub ----

class HubPaths : public FamilyEditorFixture {
protected:
    static constexpr int kPort = 1;
    static constexpr int kChannel = 3;

    // emplace discards an earlier scene, so tests that loop over cases call SetUp again to start
    // each one with a fresh hub and document.
    void SetUp() override { scene.emplace(GetParam().model, kPort, kChannel, GetParam().family().blockSize); }
    // A port or slot of -1 means the editor has none. Scene, port, slot and product id are all set
    // before SetDevice is called with the hub.
    wxtyModulationFamilyEditor* openOnHub(int port, int slot) {
        return open(&scene->hub.hub(), [&](wxtyKitEditor& e) {
            scene->bind(e);
            e.m_hubPortIndex = port;
            e.m_hubSceneSlot = slot;
            e.m_productId = GetParam().model;
            // The link takes the MIDI channel when it is made.
            e.SetDevice(&scene->hub.hub());
        });
    }
    // This is slot 0 whatever slot the editor was given, so a test that opens with slot -1 can
    // check that the document's record stayed as it was.
    HUB_PEDAL_DATA& slot() { return *scene->document.slot(0); }
    // Returns a copy, so bytes taken before an action can be compared with those found after it.
    Bytes slotBytes() {
        const auto parameters = slot().parameters();
        return Bytes(parameters.begin(), parameters.end());
    }
    // The hub never gets a pedal's own edit-buffer or parameter command.
    void expectNoPedalCommandOnTheHub() {
        // Each report is judged by its first byte, the command: on a direct link 0x70 carries a
        // single parameter and 0x76 a chunk of the block.
        for (const auto& report : scene->hub.sent()) {
            EXPECT_NE(report[0], 0x76);
            EXPECT_NE(report[0], 0x70);
            EXPECT_NE(report[0], 0x75);
        }
    }
    // Fills the caller's document with a single preset, using the writer for the subject's model.
    // The document must stay alive while the editor loads from it.
    Bytes presetOf(const Bytes& block, orvel::PresetDocument& document) {
        auto* preset = document.create(GetParam().model);
        (GetParam().model == 243 ? writeTremoloPresetXml : writeModulationPresetXml)(document.xml(), preset, block);
        return block;
    }

    std::optional<orvel::test::HubScene> scene;
};

TEST_P(HubPaths, PresetLoadGoesIntoTheSlotAndThePedalRecord) {
    openOnHub(kPort, 0);
    orvel::PresetDocument document;
    const Bytes block = presetOf(pattern(GetParam().family().blockSize, 21), document);
    // Cleared after opening, so that a modified document at the end can only come from the preset
    // load.
    scene->document.setModified(false);

    editor->LoadPresetXml(document.preset());
    editor->WaitForSends();
    // The expected bytes are read from the editor after the load, because loading keeps the top
    // bit of the routing byte from the editor's own block.
    const Bytes shown = orvel::test::blockOf(*editor);
    EXPECT_EQ(slotBytes(), shown);
    EXPECT_TRUE(scene->document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    EXPECT_EQ(scene->hub.pedal(kPort).settings, shown);
    expectNoPedalCommandOnTheHub();
}

// Only with both port and slot does the pedal's record go out; without a
// slot nothing is written at all.
TEST_P(HubPaths, PresetLoadWritesThePedalOnlyWithPortAndSlot) {
    struct Case {
        int port;
        int slot;
        bool slotTakesIt;
    };
    for (const Case& c : {Case{kPort, -1, false}, Case{-1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "port " << c.port << " slot " << c.slot);
        // gtest has already run SetUp once for this test. Calling it again gives every case its
        // own hub, so the last pedal write of one case can't show up in the next.
        SetUp();
        openOnHub(c.port, c.slot);
        const Bytes slotBefore = slotBytes();
        orvel::PresetDocument document;
        presetOf(pattern(GetParam().family().blockSize, 77), document);
        scene->document.setModified(false);

        editor->LoadPresetXml(document.preset());
        editor->WaitForSends();
        EXPECT_TRUE(scene->hub.emulator().lastPedalWrite().empty());
        // Compares two truth values: with a slot its bytes must equal the page, and without one
        // they must differ from it, which the freshly loaded pattern ensures.
        EXPECT_EQ(slotBytes() == orvel::test::blockOf(*editor), c.slotTakesIt);
        if (!c.slotTakesIt) {
            EXPECT_EQ(slotBytes(), slotBefore);
        }
        EXPECT_EQ(scene->document.isModified(), c.slotTakesIt);
        expectNoPedalCommandOnTheHub();
        // gtest calls TearDown once more after the body. Clearing the frame pointer keeps that
        // call, and the next open, away from the window that is already gone.
        TearDown();
        frame = nullptr;
    }
}

TEST_P(HubPaths, AReadThroughThePortReplacesTheSlotRecord) {
    const Bytes onPedal = pattern(GetParam().family().blockSize, 40);
    // The pedal is on its port before the editor opens, with settings that the scene slot does not
    // have yet.
    scene->hub.plugPedal({.port = kPort, .productId = GetParam().model, .midiChannel = kChannel, .settings = onPedal});
    openOnHub(kPort, 0);
    editor->ReadDevicePreset();
    ASSERT_TRUE(pumpUntil([&] { return orvel::test::blockOf(*editor) == onPedal; }));
    EXPECT_EQ(slotBytes(), onPedal);
    expectNoPedalCommandOnTheHub();
}

TEST_P(HubPaths, SceneSettingsNeedADocumentAndAScene) {
    openOnHub(-1, 0);
    const Bytes before = orvel::test::blockOf(*editor);
    // The slot is changed without telling the editor, so slot and page now differ. A call that
    // should do nothing would give itself away by showing the new bytes.
    slot().setParameters(pattern(GetParam().family().blockSize, 5));

    editor->m_sceneDocument = nullptr;
    editor->ShowHubSceneSettings();
    EXPECT_EQ(orvel::test::blockOf(*editor), before);

    HubSceneDocument noScene;
    editor->m_sceneDocument = &noScene;
    editor->ShowHubSceneSettings();
    EXPECT_EQ(orvel::test::blockOf(*editor), before);

    // Besides enabling the last check, this takes the editor off noScene, a local that is gone
    // before the editor is torn down.
    editor->m_sceneDocument = &scene->document;
    editor->ShowHubSceneSettings();
    EXPECT_EQ(orvel::test::blockOf(*editor), pattern(GetParam().family().blockSize, 5));
}

// A slot that claims fewer or more bytes than the block: copies in both
// directions stop at the smaller (AddressSanitizer watches the larger).
TEST_P(HubPaths, SlotCopiesAreBoundedBothWays) {
    const std::size_t size = GetParam().family().blockSize;
    // copied is the smaller of count and the block size: a count of 10 copies 10 bytes, and a
    // count of the slot's full capacity still copies only the block's size.
    struct Case {
        std::uint8_t count;
        std::size_t copied;
    };
    for (const Case& c :
         {Case{10, 10}, Case{static_cast<std::uint8_t>(size), size}, Case{HUB_PEDAL_DATA::kParamCapacity, size}}) {
        SCOPED_TRACE(static_cast<int>(c.count));
        SetUp();
        openOnHub(-1, 0);
        setBlock(Bytes(size, 0));
        slot().paramCount = c.count;
        // The whole capacity is filled, not just the counted part. With a count of 10, bytes 0 to
        // 9 of the block must become 0xAB and byte 10 must stay 0; a copy that ran on would bring
        // in another 0xAB.
        std::fill(slot().params.begin(), slot().params.end(), 0xAB);

        // Slot to block.
        editor->ShowHubSceneSettings();
        Bytes expected(size, 0);
        std::fill_n(expected.begin(), c.copied, 0xAB);
        EXPECT_EQ(orvel::test::blockOf(*editor), expected);

        // Block to slot: a change copies no more than the slot's count.
        std::fill(slot().params.begin(), slot().params.end(), 0xCD);
        // One knob change writes the block back to the slot. Slot bytes from the copied length up
        // to the capacity must still hold the 0xCD marker.
        actOn(*editor, depthKnob(GetParam()), 9);
        for (std::size_t i = 0; i < HUB_PEDAL_DATA::kParamCapacity; ++i) {
            const std::uint8_t want = i < c.copied ? orvel::test::blockOf(*editor)[i] : 0xCD;
            ASSERT_EQ(slot().params[i], want) << "byte " << i;
        }
        TearDown();
        frame = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, HubPaths, allSubjects(), orvel::test::subjectName);

// ---- The tremolo's differences ----

class TremoloOnly : public FamilyEditorFixture {};

TEST_P(TremoloOnly, EffectChoiceHoldsThePollHalfASecond) {
    orvel::test::Pedal& bed = plugPedal();
    open(&bed.device());
    // The suite runs for the modulation models too. They are the counter-check that the half
    // second belongs to the tremolo alone.
    const bool tremolo = GetParam().model == 243;
    actOn(*editor, tremolo ? 24302 : 24001, 3);
    if (tremolo) {
        EXPECT_EQ(editor->GetPollDelayMs(), 500);
    } else {
        EXPECT_NE(editor->GetPollDelayMs(), 500);
    }
}

// "Read" for every read past the open check, "Read Tempo" after a hub or
// scene record went into the block; the modulation editor writes neither.
TEST_P(TremoloOnly, ReadDiagnostics) {
    const bool tremolo = GetParam().model == 243;
    const std::size_t size = GetParam().family().blockSize;
    Bytes onPedal(size, 0);
    // Low byte first: 0x02 x 256 + 0xBB = 512 + 187 = 699, the number in the expected lines.
    onPedal[8] = 0xBB;  // 699 where the tremolo keeps its tap value
    onPedal[9] = 0x02;
    struct Case {
        const char* what;
        bool hub;
        int port;
        int slot;
        const char* lines;
    };
    // With a hub but neither port nor slot there is nothing to read from, so not even the first
    // line is expected. A slot alone is enough for both lines.
    const Case cases[] = {
        {"direct", false, -1, -1, "Read\n"},
        {"hub port and slot", true, 1, 0, "Read\nRead Tempo 699\n"},
        {"hub slot only", true, -1, 0, "Read\nRead Tempo 699\n"},
        {"hub, neither", true, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orvel::test::Pedal& bed = plugPedal();
        bed.emulator().setEditBuffer(onPedal);
        orvel::test::HubScene scene(GetParam().model, 1, 2, size);
        scene.hub.plugPedal({.port = 1, .productId = GetParam().model, .midiChannel = 2, .settings = onPedal});
        // Slot and pedal hold the same bytes, so the tempo line reads 699 whichever of the two the
        // editor takes it from.
        scene.document.slot(0)->setParameters(onPedal);
        open(c.hub ? static_cast<wxtyUsbDevice*>(&scene.hub.hub()) : &bed.device(), [&](wxtyKitEditor& e) {
            if (c.hub) {
                scene.bind(e);
                e.m_hubPortIndex = c.port;
                e.m_hubSceneSlot = c.slot;
                e.m_productId = GetParam().model;
                e.SetDevice(&scene.hub.hub());
            }
        });
        // Events left from opening are handled before the capture starts, so their lines don't mix
        // with those of the read under test.
        orvel::test::flushToolkitEvents();
        std::string lines;
        {
            orvel::trace_lines::Capture capture;
            editor->ReadDevicePreset();
            // Without a hub or without a slot the condition holds at once. The other cases wait
            // until the block shows the pedal's bytes, and the text is taken after that.
            pumpUntil([&] { return !c.hub || c.slot < 0 || orvel::test::blockOf(*editor) == onPedal; });
            lines = capture.text();
        }
        EXPECT_EQ(lines, tremolo ? std::string(c.lines) : std::string());
        // Destroy only marks a top-level window for deletion; the idle call then deletes it. That
        // has to happen here, while the scene and hub the editor points to still exist.
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Editors, TremoloOnly, allSubjects(), orvel::test::subjectName);

// ---- Made by the factory ----

TEST(ModulationFactory, EachClassIsMadeWithItsWindowIdOnlineAndAnyOffline) {
    // Must come before editorRowFor, which looks up the rows registered here.
    orvel::registerModulationEditors();
    struct Case {
        int model;
        const char* className;
        int windowId;
    };
    for (const Case& c : {Case{240, "TY24X_Modulation_Editor", 30240}, Case{241, "TY24X_Modulation_Editor", 30240},
                          Case{242, "TY24X_Modulation_Editor", 30240}, Case{243, "TY24X_Tremolo_Editor", 30243}}) {
        SCOPED_TRACE(c.model);
        orvel::test::Pedal bed{c.model};
        auto* frame = new wxFrame(nullptr, wxID_ANY, "factory");
        const orvel::EditorRow* row = orvel::editorRowFor(c.model, false);
        ASSERT_NE(row, nullptr);
        orvel::EditorCreation creation;
        creation.parent = frame;
        creation.id = row->windowId;
        creation.model = c.model;
        creation.device = &bed.device();
        wxtyEditorBase* online = orvel::createEditor(*row, creation);
        // Only the device changes between the two creations. Parent, id and model stay the same,
        // so a difference between the editors comes from being online or not.
        creation.device = nullptr;
        wxtyEditorBase* offline = orvel::createEditor(*row, creation);
        ASSERT_NE(online, nullptr);
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(online->GetClassInfo()->GetClassName(), wxString(c.className));
        // This is the direct base named in the wx class information, which is declared separately
        // from the C++ inheritance and can differ from it.
        EXPECT_EQ(wxString(online->GetClassInfo()->GetBaseClassName1()), "wxtyEditorBase");
        EXPECT_EQ(online->GetId(), c.windowId);
        // Both creations asked for the same id, yet the offline editor must not carry it, so a
        // search by that id finds the online one.
        EXPECT_NE(offline->GetId(), c.windowId);
        // The mask leaves just the border bits, so other style flags don't affect the comparison.
        EXPECT_EQ(online->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_NONE);
        EXPECT_NE(online->GetScrolledWindow(), nullptr);
        // The frame is the parent of both editors and deletes them with it, before the pedal they
        // were built on goes out of scope.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
}

// The same windows with the same ids whether the pedal is on USB, behind the
// hub or absent; the hub adds only its header outside the scrolled window.
using SameWindows = FamilyEditorFixture;

// Lists a parent before its children, in child order, so a window that is missing, added or moved
// changes the list. Every negative id becomes wxID_ANY: -2005 and -2006 count as equal, while a
// fixed id such as 24303 must match exactly.
std::vector<std::tuple<int, wxString, wxString>> windowTree(wxWindow& root) {
    std::vector<std::tuple<int, wxString, wxString>> rows;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(wxWindow&)> walk = [&](wxWindow& window) {
        // Ids the toolkit hands out (wxID_ANY) differ from window to window.
        rows.emplace_back(window.GetId() < 0 ? wxID_ANY : window.GetId(), window.GetClassInfo()->GetClassName(),
                          window.GetName());
        for (wxWindow* child : window.GetChildren()) {
            walk(*child);
        }
    };
    walk(root);
    return rows;
}

TEST_P(SameWindows, OnlineOfflineAndBehindTheHub) {
    orvel::test::Pedal& bed = plugPedal();
    orvel::test::HubScene scene(GetParam().model, 1, 2, GetParam().family().blockSize);
    std::vector<std::vector<std::tuple<int, wxString, wxString>>> trees;
    // The order sets the indexes below: 0 is the pedal on USB, 1 no device, 2 the hub. Each editor
    // is destroyed before the next one opens.
    for (wxtyUsbDevice* device : {static_cast<wxtyUsbDevice*>(&bed.device()), static_cast<wxtyUsbDevice*>(nullptr),
                                  static_cast<wxtyUsbDevice*>(&scene.hub.hub())}) {
        open(device);
        trees.push_back(windowTree(*editor->GetScrolledWindow()));
        frame->Destroy();
        wxTheApp->ProcessIdle();
        frame = nullptr;
    }
    // Comparing the other two with the USB tree is enough to show that all three are the same.
    EXPECT_EQ(trees[0], trees[1]);
    EXPECT_EQ(trees[0], trees[2]);
}

INSTANTIATE_TEST_SUITE_P(Editors, SameWindows, allSubjects(), orvel::test::subjectName);

}  // namespace
