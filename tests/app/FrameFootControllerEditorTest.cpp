// The foot controller's editor in the main window, on an emulated controller
// whose memory is programmed: the frame opens the real editor, which reads
// the whole controller, and reading it again says so on standard output.
// Also: the programmed memory decodes to what it promises.

#include "app/FrameWithDevices.h"
#include "editors/kit/EditorRegistry.h"
#include "midi/ControllerMemoryMap.h"
#include "midi/ControllerRecords.h"
#include "midi/MidiMacroMessage.h"
#include "midi/ui/GandrelMain.h"
#include "sim/ControllerMemoryImage.h"
#include "sim/TY165Emulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace image = orvel::sim::controller_image;
using orvel::sim::TY165Emulator;

// 128 + 64 + 127 + 64 slot reads in 32-byte blocks and record 0 of each kind.
constexpr std::uint64_t kWholeReadExchanges = 1034;
// These two are sent as controller commands around a read, so they show up in the emulator's
// command log and add two reports to the memory reads counted above.
constexpr std::uint8_t kBeginTransfer = 0xB7;
constexpr std::uint8_t kEndTransfer = 0xB8;

// A stored name as the editor shows it: the whole field, blanks included.
wxString padded(const std::string& name, std::size_t width) {
    // The name must fit in the field: the subtraction is unsigned, so a longer name would wrap to
    // a huge count of blanks. The width is counted in UTF-8 bytes. In a 16-byte field a 4-byte
    // name gets 12 blanks, and a name with one two-byte letter comes out one character shorter
    // than the field.
    return wxString::FromUTF8(name) + wxString(' ', width - name.size());
}

// Keeps the order of the log, so comparing the result with a list also catches an extra, missing
// or swapped command.
std::vector<std::uint8_t> commandCodes(const TY165Emulator& controller) {
    std::vector<std::uint8_t> codes;
    for (const TY165Emulator::Command& command : controller.commands()) {
        codes.push_back(command.code);
    }
    return codes;
}

// The test keeps its own shared pointer to the controller it plugs in, which lets it inspect the
// command log and hook the replies while the frame talks to the same object.
class FrameFootControllerEditor : public orvel::test::FrameWithDevices {
protected:
    void SetUp() override {
        // Other tests of this binary put stand-ins under the editor's class.
        orvel::registerFootControllerEditor();
        // The controller has to be plugged before device(165) can find it, and it is selected here
        // so that openEditor() can ask for its editor.
        open({controller});
        manager->SelectDevice(device(165));
    }

    // As a double-click on the controller's card asks for it.
    GandrelMain* openEditor() {
        // The event is handled synchronously, so the page either exists or was not made by the
        // time the notebook is looked at.
        wxCommandEvent event(wxEVT_USB_DEVICE_OPEN_EDITOR, OrvelDesktopFrame::kUsbManagerId);
        event.SetEventObject(manager);
        event.SetInt(0);
        manager->ProcessWindowEvent(event);
        return notebook->GetPageCount() == 1 ? dynamic_cast<GandrelMain*>(notebook->GetPage(0)) : nullptr;
    }

    // The cast is unchecked and relies on "165" naming the TY165 emulator.
    std::shared_ptr<TY165Emulator> controller =
        std::static_pointer_cast<TY165Emulator>(orvel::sim::createEmulator("165"));
    orvel::test::ScriptedPrompter prompts;
};

TEST_F(FrameFootControllerEditor, TheWindowOpensTheRealEditorWhichReadsTheWholeController) {
    // The read runs on a worker, with the device list's tick held still.
    auto listHeld = std::make_shared<std::atomic<int>>(0);
    // Counts the answers given while the list is not held, so the expected total is 0. The filter
    // leaves the replies as they are. It runs off the window's thread, hence the atomic, and it
    // shares ownership of the counter so the count stays valid for as long as the filter is
    // installed.
    controller->setReplyFilter([listHeld, list = manager](const orvel::sim::Report&, std::vector<orvel::sim::Report>&) {
        if (!list->IsEnumerationSuspended()) {
            ++*listHeld;
        }
    });
    // Reports sent while the controller was plugged and selected are already in these totals, so
    // the checks below compare differences from here.
    const std::uint64_t reportsBefore = transport->outputReportCount();
    const std::uint64_t guiReportsBefore = transport->guiThreadReportCount();
    GandrelMain* editor = openEditor();
    // Taken out as soon as the editor is open: the list may tick again from now on, and reports
    // from its ticks would be counted as faults of the read.
    controller->setReplyFilter({});
    EXPECT_EQ(transport->guiThreadReportCount(), guiReportsBefore);
    EXPECT_EQ(listHeld->load(), 0) << "requests answered while the device list could tick";
    EXPECT_FALSE(manager->IsEnumerationSuspended());
    ASSERT_NE(editor, nullptr) << "the registered factory makes GandrelMain";
    EXPECT_EQ(editor->m_productId, 165);
    EXPECT_EQ(editor->m_device, device(165));
    EXPECT_EQ(editor->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_NONE);
    EXPECT_FALSE(editor->IsPolling()) << "the foot controller is read once, not polled";

    // The window follows none of the editor events for this editor.
    for (const wxEventType type :
         {wxEVT_EDITOR_PRESET_EDITED, wxEVT_EDITOR_CURRENT_PRESET, wxEVT_EDITOR_HUB_PEDAL_CHANGED}) {
        // A false result means that no handler on the frame claimed the event.
        wxCommandEvent event(type, editor->GetId());
        event.SetEventObject(editor);
        event.SetInt(-1);
        EXPECT_FALSE(frame->GetEventHandler()->SafelyProcessEvent(event)) << type;
    }

    // One whole read, bracketed by the transfer commands, behind its progress window.
    EXPECT_EQ(commandCodes(*controller), (std::vector<std::uint8_t>{kBeginTransfer, kEndTransfer}));
    // One report per exchange: 1034 for the memory plus the begin and end commands gives 1036.
    EXPECT_EQ(transport->outputReportCount() - reportsBefore, kWholeReadExchanges + 2);
    // Asserted, since the next line indexes the first progress window, whose request field is a
    // position in the list of all prompts.
    ASSERT_EQ(prompts.progressWindowCount(), 1u);
    EXPECT_EQ(prompts.requests()[prompts.progressWindow(0).request].caption, "Loading Gandrel Data");

    // The names of every region, to the last slot, and record 0 of each kind.
    EXPECT_EQ(editor->m_scene_select->GetString(image::kAccentedScene),
              padded(image::kAccentedSceneName, orvel::midi::SceneRecord::kNameWidth));
    // Slots count from 0, so the last of 128 scenes is 127, of 64 set lists or panels 63, and of
    // 127 macros 126.
    EXPECT_EQ(editor->m_scene_select->GetString(127),
              padded(image::sceneName(127), orvel::midi::SceneRecord::kNameWidth));
    EXPECT_EQ(editor->m_list_select->GetString(63),
              padded(image::setListName(63), orvel::midi::SetListRecord::kNameWidth));
    EXPECT_EQ(editor->m_macro_select->GetString(126),
              padded(image::macroName(126), orvel::midi::MacroRecord::kNameWidth));
    EXPECT_EQ(editor->m_panel_select->GetString(63),
              padded(image::panelName(63), orvel::midi::PanelRecord::kNameWidth));
    EXPECT_DOUBLE_EQ(editor->m_scene_tempo->GetValue(), image::kScene0.tempo);
    EXPECT_EQ(editor->m_list_listbox->GetCount(), image::kSetList0Entries.size());
    EXPECT_EQ(editor->m_macro_listbox->GetCount(), 3u);
    // The trailing blank belongs to the stored name, which the editor shows untrimmed.
    EXPECT_EQ(editor->m_fs2_name->GetValue(), "B2 ");
}

TEST_F(FrameFootControllerEditor, ReloadingSaysLoadingThenReadsTheOpenEditorAgain) {
    // Without an editor page the line still comes, and nothing is read.
    testing::internal::CaptureStdout();
    frame->ReloadFootControllerEditor();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading\n");
    // The log was never cleared, so this also shows that plugging and selecting the controller
    // sent no command.
    EXPECT_TRUE(controller->commands().empty());

    ASSERT_NE(openEditor(), nullptr);
    // Taken after the opening read, so the report difference below covers the reload alone. The
    // command log and the progress windows are not reset, which is why they show two reads.
    const std::uint64_t reportsBefore = transport->outputReportCount();
    const std::uint64_t guiReportsBefore = transport->guiThreadReportCount();
    testing::internal::CaptureStdout();
    frame->ReloadFootControllerEditor();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "loading\n");
    EXPECT_EQ(transport->guiThreadReportCount(), guiReportsBefore) << "read on a worker";
    EXPECT_EQ(commandCodes(*controller),
              (std::vector<std::uint8_t>{kBeginTransfer, kEndTransfer, kBeginTransfer, kEndTransfer}));
    EXPECT_EQ(transport->outputReportCount() - reportsBefore, kWholeReadExchanges + 2);
    EXPECT_EQ(prompts.progressWindowCount(), 2u);
}

// The image's bytes are placed by hand: through the program's record types
// they must read as the constants the tests rely on.
TEST(ControllerMemoryImage, DecodesThroughTheRecordTypesToWhatItsConstantsSay) {
    using namespace orvel::midi;
    TY165Emulator controller;
    image::fill(controller);
    // Copies the raw bytes of slot n out of the emulator, using the region's own address and slot
    // size.
    auto slot = [&](const MemoryRegion& region, int n) {
        return controller.memory(static_cast<std::size_t>(region.address(n)),
                                 static_cast<std::size_t>(region.slotSize));
    };

    for (int n = 0; n < kSceneRegion.count; ++n) {
        const auto scene = SceneRecord::decode(slot(kSceneRegion, n), n);
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->nameText(), padded(image::sceneName(n), SceneRecord::kNameWidth)) << n;
    }
    for (int n = 0; n < kSetListRegion.count; ++n) {
        EXPECT_EQ(SetListRecord::decode(slot(kSetListRegion, n), n)->nameText(),
                  padded(image::setListName(n), SetListRecord::kNameWidth))
            << n;
    }
    for (int n = 0; n < kMacroRegion.count; ++n) {
        EXPECT_EQ(MacroRecord::decode(slot(kMacroRegion, n), n)->nameText(),
                  padded(image::macroName(n), MacroRecord::kNameWidth))
            << n;
    }
    for (int n = 0; n < kPanelRegion.count; ++n) {
        if (n == image::kErasedPanel) {
            // An erased slot is compared as raw bytes instead of being decoded. Vector equality
            // includes the length, so this also pins the panel slot size at 128.
            EXPECT_EQ(slot(kPanelRegion, n), std::vector<std::uint8_t>(128, 0xFF));
        } else {
            EXPECT_EQ(PanelRecord::decode(slot(kPanelRegion, n), n)->nameText(),
                      padded(image::panelName(n), PanelRecord::kNameWidth))
                << n;
        }
    }
    // Slot 7 is used because in slot 0 the number could not be told from a byte that was left
    // zero.
    EXPECT_EQ(slot(kSceneRegion, 7)[2], 7) << "each slot holds its number";

    // Dereferenced without a check because the scene loop has already asserted that slot 0
    // decodes.
    const SceneRecord scene = *SceneRecord::decode(slot(kSceneRegion, 0), 0);
    EXPECT_EQ(scene.expressionCc, image::kScene0.expressionCc);
    EXPECT_EQ(scene.expressionMin, image::kScene0.expressionMin);
    EXPECT_EQ(scene.expressionMax, image::kScene0.expressionMax);
    EXPECT_EQ(scene.messageType, image::kScene0.messageType);
    EXPECT_EQ(scene.macroId, image::kScene0.macroId);
    EXPECT_EQ(scene.clockEnable, image::kScene0.clockEnable);
    EXPECT_EQ(scene.midiChannel, image::kScene0.midiChannel);
    EXPECT_EQ(scene.tempo, image::kScene0.tempo);

    EXPECT_EQ(SetListRecord::decode(slot(kSetListRegion, 0), 0)->entryList(),
              (std::vector<int>(image::kSetList0Entries.begin(), image::kSetList0Entries.end())));

    const std::vector<MidiMacroMessage> messages = decodeMacro(*MacroRecord::decode(slot(kMacroRegion, 0), 0));
    ASSERT_EQ(messages.size(), 3u);
    // A program change carries one data byte in MIDI, so it takes one value fewer than the control
    // change and the note.
    const std::vector<MidiMacroMessage> expected{MidiMacroMessage(kProgramChange, 0, 5),
                                                 MidiMacroMessage(kControlChange, 1, 7, 100),
                                                 MidiMacroMessage(kNoteOn, 9, 36, 127)};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Messages are compared in encoded form, so a difference in any encoded part fails.
        EXPECT_EQ(messages[i].encode(), expected[i].encode()) << i;
    }

    const PanelRecord panel = *PanelRecord::decode(slot(kPanelRegion, 0), 0);
    EXPECT_EQ(panel.setupMacroEnable, image::kPanel0.setupMacroEnable);
    EXPECT_EQ(panel.setupMacroId, image::kPanel0.setupMacroId);
    EXPECT_EQ(panel.expressionCc, image::kPanel0.expressionCc);
    EXPECT_EQ(panel.expressionMin, image::kPanel0.expressionMin);
    EXPECT_EQ(panel.expressionMax, image::kPanel0.expressionMax);
    EXPECT_EQ(panel.tapTempoEnable, image::kPanel0.tapTempoEnable);
    EXPECT_EQ(panel.clockEnable, image::kPanel0.clockEnable);
    EXPECT_EQ(panel.tempo, image::kPanel0.tempo);
    EXPECT_EQ(panel.midiChannel, image::kPanel0.midiChannel);
    for (std::size_t k = 0; k < PanelRecord::kFootswitchCount; ++k) {
        SCOPED_TRACE(k);
        const FootswitchRecord& fs = panel.footswitches[k];
        const image::FootswitchSettings& want = image::kPanel0.footswitches[k];
        // The length is passed along, so the name needs no terminating zero and its blanks count
        // in the comparison.
        EXPECT_EQ(fs.nameText(), wxString(want.name.data(), want.name.size()));
        // Both lists must name the fields in the same order. As ints the values print as numbers,
        // and one failure shows all ten settings of the footswitch.
        const std::vector<int> got{fs.messageType, fs.midiChannel, fs.onData0,      fs.onData1, fs.offData0,
                                   fs.offData1,    fs.action,      fs.defaultState, fs.macroOn, fs.macroOff};
        const std::vector<int> wanted{want.messageType, want.midiChannel, want.onData0, want.onData1,
                                      want.offData0,    want.offData1,    want.action,  want.defaultState,
                                      want.macroOn,     want.macroOff};
        EXPECT_EQ(got, wanted);
    }
}

}  // namespace
