// The basic engine panel: five knobs captioned by the engine, the hidden
// ones out of the way, its values in and out, and a knob turned reaching the
// block and the pedal directly, behind the hub and offline.

#include "EnginePanelChecks.h"
#include "OskaranTestRig.h"
#include "device/HubSceneRecords.h"
#include "device/models/ProductTable.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/EmulatedDevice.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::kEngineAColour;
using orvel::test::kOskaranBlockSize;
using orvel::test::turn;
using orvel::test::unwrapped;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;

// The foreground a knob has when the panel does not recolour it. Hall L's hidden knob 2 is
// expected to show it, while the captioned knob 1 has the engine's colour.
const wxColour kCreatedColour(0, 128, 192);

// Keeps the order of the arguments: the caption at index k - 1 belongs to knob k.
wxArrayString captionList(std::initializer_list<const char*> captions) {
    wxArrayString list;
    for (const char* caption : captions) {
        list.Add(caption);
    }
    return list;
}

// Both engines give six captions although the panel has five knobs, so the sixth has no knob to
// name. Hall L leaves one knob visible, Room all five.
const wxArrayString kHallLCaptions = captionList({"Phase Shift Modulation", "--", "--", "--", "--", "--"});
const wxArrayString kRoomCaptions = captionList({"Pre-Delay FB High Cut", "Pre-Delay FB Low Cut", "Early Reflections",
                                                 "Reverb Level", "Early/Reverb Crossfade", "--"});

// The panel gets null for both pointer arguments, so these tests cover what it does by itself:
// showing, captioning, and taking and returning values. Sending is tested with a real editor
// further down.
class EngineBasicPanel : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "panel");
        frame->Show();
    }
    // Destroying a frame only puts it on the toolkit's list of windows to delete. The idle pass
    // does the deleting, so the next test does not start with this frame still around.
    void TearDown() override {
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The frame owns the panel as its parent, so callers need not delete it. The flag is fixed at
    // 0, engine A, which goes with the default colour.
    Engine_Basic_Controls* make(const wxArrayString& captions, const wxColour& colour = kEngineAColour) {
        return new Engine_Basic_Controls(frame, nullptr, nullptr, 0, captions, colour);
    }

    wxFrame* frame = nullptr;
};

// Returns one entry per knob. Knobs count from 1 and the vector from 0, so knob 3 is entry 2. On
// the way it checks that a knob and its label are shown or hidden together, because a caption left
// without its knob would not appear in the result.
std::vector<bool> shownKnobs(const Engine_Basic_Controls& panel) {
    std::vector<bool> shown;
    for (int k = 1; k <= Engine_Basic_Controls::kKnobCount; ++k) {
        EXPECT_EQ(panel.GetKnob(k)->IsShown(), panel.GetLabel(k)->IsShown()) << "knob and label part, knob " << k;
        shown.push_back(panel.GetKnob(k)->IsShown());
    }
    return shown;
}

TEST_F(EngineBasicPanel, HallLShowsOneCaptionedKnobAndTheHiddenOnesTakeNoRoom) {
    Engine_Basic_Controls* hall = make(kHallLCaptions);
    Engine_Basic_Controls* room = make(kRoomCaptions);

    EXPECT_EQ(shownKnobs(*hall), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(unwrapped(*hall->GetLabel(1)), "Phase Shift Modulation");
    EXPECT_EQ(hall->GetKnob(1)->GetForegroundColour(), kEngineAColour);
    EXPECT_EQ(hall->GetKnob(1)->GetBackgroundColour(), kEngineAColour);
    // Hidden knobs are not recoloured.
    EXPECT_EQ(hall->GetKnob(2)->GetForegroundColour(), kCreatedColour);
    EXPECT_EQ(hall->GetValueControls().size(), 5u);
    EXPECT_EQ(hall->GetCaptionTexts().size(), 5u);
    // Both lists start at 0 and run in knob order, hidden knobs included, so index 2 is knob 3.
    EXPECT_EQ(hall->GetValueControls()[2], hall->GetKnob(3));
    EXPECT_EQ(hall->GetCaptionTexts()[2], hall->GetLabel(3));

    // The room a parent's sizer gives each: Hall L's four hidden columns (70
    // wide for the label) give theirs up, down to what the panel's title
    // needs, which is less than three columns.
    const int hallWidth = hall->GetEffectiveMinSize().x;
    const int roomWidth = room->GetEffectiveMinSize().x;
    // Four hidden columns could free 4 * 70 = 280 pixels, but the title's width stops the
    // shrinking early. The check therefore asks for two columns, 140 pixels.
    EXPECT_GE(roomWidth - hallWidth, 2 * 70) << hallWidth << " against " << roomWidth;
    wxWindow* title = nullptr;
    // The title belongs to the group box, which is recognised by its window name among the panel's
    // direct children.
    for (wxWindow* child : hall->GetChildren()) {
        if (child->GetName() == "groupBox") {
            title = child;
        }
    }
    ASSERT_NE(title, nullptr);
    EXPECT_GE(hallWidth, title->GetTextExtent(title->GetLabel()).x) << "the title is cut short";

    // The hidden knobs still hold their values.
    EXPECT_EQ(hall->GetValues(), (Bytes{127, 127, 127, 127, 127, 0}));
}

TEST_F(EngineBasicPanel, OnlyEmptyOrExactlyDashDashCaptionsHideTheirKnob) {
    struct Case {
        const char* what;
        wxArrayString captions;
        std::vector<bool> shown;
    };
    // The second row tells the near misses apart: "--" and the empty string hide their knob, while
    // " -- " with blanks and a single "-" count as captions. In the third row knobs 3 to 5 have no
    // caption at all and are hidden as well.
    const Case cases[] = {
        {"every engine value", kRoomCaptions, {true, true, true, true, true}},
        {"dashes and empty", captionList({"--", "", "Level", " -- ", "-", "x"}), {false, false, true, true, true}},
        {"fewer captions than knobs", captionList({"Drive", "Tone"}), {true, true, false, false, false}},
        {"none", wxArrayString(), {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine_Basic_Controls* panel = make(c.captions);
        EXPECT_EQ(shownKnobs(*panel), c.shown);
        for (int k = 1; k <= Engine_Basic_Controls::kKnobCount; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            // A hidden label keeps the text it was created with, such as "Custom 4". The caption
            // is read only for a shown knob, so with the two captions "Drive" and "Tone" no index
            // past 1 is used.
            const wxString expected = c.shown[i] ? c.captions[i] : wxString::Format("Custom %d", k);
            EXPECT_EQ(unwrapped(*panel->GetLabel(k)), expected) << k;
        }
        panel->Destroy();
    }
}

TEST_F(EngineBasicPanel, ValuesSetTheKnobsWithoutEventsAndComeBackWithAZeroLast) {
    Engine_Basic_Controls* panel = make(kRoomCaptions);
    int events = 0;
    // Knob events travel up to the parent windows, so one handler on the frame counts those of all
    // the knobs.
    frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent&) { ++events; });
    struct Case {
        const char* what;
        Bytes in;
        Bytes out;
    };
    // The cases run in this order on one panel. The last two expect what "off" left behind, so
    // moving or removing that row breaks them.
    const Case cases[] = {
        {"five bytes", {0, 1, 100, 253, 254}, {0, 1, 100, 253, 254, 0}},
        {"a sixth byte is not the panel's", {10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 0}},
        {"off", {255, 20, 255, 40, 50, 0}, {255, 20, 255, 40, 50, 0}},
        {"four bytes change nothing", {1, 2, 3, 4}, {255, 20, 255, 40, 50, 0}},
        {"none change nothing", {}, {255, 20, 255, 40, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        EXPECT_EQ(panel->GetValues(), c.out);
    }
    // 255 is the knob's off state, not a value clamped to 254.
    EXPECT_EQ(panel->GetKnob(1)->GetValue(), 255);
    // Events still in the queue are delivered before the count is read; otherwise a late one would
    // go unnoticed.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);

    // One engine's panel into the other's, as copy and swap do.
    Engine_Basic_Controls* other = make(kHallLCaptions);
    // Hall L shows only one knob, yet it has to take and return all five values, or a copy between
    // engines would lose the hidden ones.
    other->SetValues(panel->GetValues());
    EXPECT_EQ(other->GetValues(), panel->GetValues());
}

// Four levels are involved: the panel, its group box, the knobs and labels in it, and one more
// window placed inside knob 2. The font has to stop before the last.
TEST_F(EngineBasicPanel, ChildrenFontReachesChildrenAndGrandchildrenOnly) {
    Engine_Basic_Controls* panel = make(kRoomCaptions);
    auto* deeper = new wxWindow(panel->GetKnob(2), wxID_ANY);  // below a grandchild
    // Read before the font is set. The new size is seven points larger, so a font that went one
    // level too deep would show.
    const int before = deeper->GetFont().GetPointSize();
    wxFont font = panel->GetFont();
    font.SetPointSize(before + 7);

    panel->SetChildrenFont(font);
    int children = 0;
    int grandchildren = 0;
    for (wxWindow* child : panel->GetChildren()) {
        ++children;
        EXPECT_EQ(child->GetFont().GetPointSize(), before + 7) << child->GetName();
        for (wxWindow* grandchild : child->GetChildren()) {
            ++grandchildren;
            EXPECT_EQ(grandchild->GetFont().GetPointSize(), before + 7) << grandchild->GetName();
        }
    }
    EXPECT_EQ(children, 1);        // the group box
    EXPECT_EQ(grandchildren, 10);  // five knobs, five labels
    EXPECT_EQ(deeper->GetFont().GetPointSize(), before);
}

// ---- A knob turned in the editor ----

class EngineBasicSends : public orvel::test::OskaranRig {
protected:
    // The second pedal is released after the base's teardown has run, because the editor was
    // handed a plain pointer to it.
    void TearDown() override {
        OskaranRig::TearDown();
        frame = nullptr;
        second.reset();
    }

    // Flag 0 is engine A and 1 is engine B. The result is null when another kind of panel is
    // built; the failed expectation reports that but does not stop the test.
    Engine_Basic_Controls* panelOf(int engineFlag) const {
        auto* panel = dynamic_cast<Engine_Basic_Controls*>(editor->GetEnginePanel(engineFlag));
        EXPECT_NE(panel, nullptr) << "Room builds the basic panel";
        return panel;
    }

    orvel::test::Oskaran262 pedal{orvel::test::emulated262()};
    // Filled only by the test that changes pedals. It lives in the fixture and not in the test
    // body so that TearDown can decide when it goes.
    std::unique_ptr<wxtyUsbDevice> second;
};

TEST_F(EngineBasicSends, AKnobStoresItsEngineValueAndSendsItsParameter) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    struct Case {
        const char* what;
        int flag, knob;
        double value;
        std::uint8_t id;
        std::size_t offset;
    };
    // Engine A's knob k is parameter 14 + k at byte 12 + k, engine B's is 38 + k at byte 34 + k.
    // Knob 3 of engine B thus gives parameter 41 and byte 37.
    const Case cases[] = {
        {"engine B, knob 3", 1, 3, 200, 41, 37},
        {"engine A, knob 3", 0, 3, 90, 17, 15},
        {"engine A, knob 1", 0, 1, 1, 15, 13},
        {"engine B, knob 5", 1, 5, 254, 43, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine_Basic_Controls* panel = panelOf(c.flag);
        ASSERT_NE(panel, nullptr);
        // Edit mark and record are cleared for each case, so what is found afterwards comes from
        // this one turn. The expected block is a copy with a single byte changed, which makes a
        // write to any other byte fail too.
        editor->SetPresetEdited(false);
        pedal.transport().clearRecord();
        Bytes expected = blockOf(*editor);
        expected[c.offset] = static_cast<std::uint8_t>(c.value);

        turn(*panel->GetKnob(c.knob), c.value);
        // Sending may still be under way when the turn returns, so the record is read only after
        // the wait.
        editor->WaitForSends();
        EXPECT_EQ(pedal.sent(),
                  std::vector<Report>{outReport({0x74, c.id, static_cast<std::uint8_t>(c.value), 0, 0, 0, 0})});
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
    }
}

// Engine values 1-6 have bytes in the block; any other number is sent
// alone, and only the value's low byte is stored.
TEST_F(EngineBasicSends, ParameterNumbersMapOntoTheirBytesAndNoOthers) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    // Engine A's panel sends all the numbers below, engine B's included: the number picks the
    // byte, not the panel it comes from.
    wxtyEngineControlsBase* panel = editor->GetEnginePanel(0);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int number;
        int value;
        int offset;  // -1: none
    };
    // Numbers 15 to 20 map to bytes 13 to 18 and 39 to 44 to bytes 35 to 40. The neighbours 14,
    // 21, 38 and 45 have no byte. The last value, 0x1FE, is stored as 0xFE and sent as 0xFE
    // followed by 1.
    const Case cases[] = {{15, 1, 13}, {19, 2, 17}, {39, 3, 35}, {43, 4, 39},  {14, 5, -1},    {20, 6, 18},
                          {38, 7, -1}, {44, 8, 40}, {45, 9, -1}, {21, 10, -1}, {16, 0x1FE, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        pedal.transport().clearRecord();
        Bytes expected = blockOf(*editor);
        if (c.offset >= 0) {
            expected[static_cast<std::size_t>(c.offset)] = static_cast<std::uint8_t>(c.value & 0xFF);
        }
        panel->SendParameter(c.number, c.value);
        editor->WaitForSends();
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(pedal.sent(), std::vector<Report>{outReport({0x74, static_cast<std::uint8_t>(c.number),
                                                               static_cast<std::uint8_t>(c.value & 0xFF),
                                                               static_cast<std::uint8_t>(c.value >> 8), 0, 0, 0})});
    }
}

TEST_F(EngineBasicSends, OfflineTheBlockTakesTheValueAndNothingIsMarked) {
    open(nullptr);
    Bytes expected = blockOf(*editor);
    // Byte 37 is engine B's third value, its first being at 35.
    expected[37] = 200;
    turn(*panelOf(1)->GetKnob(3), 200);
    EXPECT_EQ(blockOf(*editor), expected);
    EXPECT_FALSE(editor->IsPresetEdited());
}

// A pedal that is there but closed takes nothing; the value stays in the
// block and the preset counts as edited.
TEST_F(EngineBasicSends, AClosedPedalTakesNothingButTheEditIsKept) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    pedal.transport().clearRecord();
    editor->SetPresetEdited(false);
    // The editor keeps its device but finds it closed, which is not the same as having none:
    // offline, the test above expects no edit mark.
    pedal.device().m_isOpen = false;
    turn(*panelOf(0)->GetKnob(2), 33);
    // The wait has to come before the device is opened again, or a send still pending could reach
    // the pedal after all.
    editor->WaitForSends();
    pedal.device().m_isOpen = true;
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_EQ(blockOf(*editor)[14], 33);
    EXPECT_TRUE(editor->IsPresetEdited());
}

TEST_F(EngineBasicSends, BehindTheHubWithoutAPortTheSceneSlotTakesTheBlock) {
    constexpr int kPort = 1;
    constexpr int kChannel = 4;
    orvel::test::HubScene scene{TY262_Oskaran_Editor::kModel, kPort, kChannel, kOskaranBlockSize};
    open(&scene.hub.hub(), [&](TY262_Oskaran_Editor& e) {
        // The port is cleared after the binding, so that nothing bind sets can replace the -1.
        scene.bind(e);
        e.m_hubPortIndex = -1;
    });
    ASSERT_TRUE(editor->IsHubBound());
    scene.document.setModified(false);
    editor->SetPresetEdited(false);
    // Only the difference counts, as opening the editor may already have passed something through.
    const auto throughBefore = scene.hub.passThroughs().size();

    turn(*panelOf(1)->GetKnob(1), 66);
    editor->WaitForSends();

    const Bytes block = blockOf(*editor);
    // Stops the test if the size is off, since byte 35 is read next and the slot is compared over
    // this length.
    ASSERT_EQ(block.size(), kOskaranBlockSize);
    EXPECT_EQ(block[35], 66);
    EXPECT_EQ(scene.hub.passThroughs().size(), throughBefore);
    const auto& params = scene.document.slot(0)->params;
    // Only the first kOskaranBlockSize bytes of the slot are compared; params may be longer than
    // the block.
    EXPECT_EQ(Bytes(params.begin(), params.begin() + static_cast<std::ptrdiff_t>(kOskaranBlockSize)), block);
    EXPECT_TRUE(scene.document.isModified());
    EXPECT_TRUE(editor->IsPresetEdited());
    // The editor goes before the hub it holds.
    frame->Destroy();
    // The scene is a local and ends with the test body, before TearDown runs, so the frame has to
    // go here. The pointer is cleared because the frame must not be used again.
    frame = nullptr;
    wxTheApp->ProcessIdle();
}

// The panel was built before the editor had a device; what it sends goes to
// the device the editor has now.
TEST_F(EngineBasicSends, AfterTheEditorTakesAnotherPedalThePanelSendsToIt) {
    pedal.device().queryDeviceInfo();
    open(&pedal.device());
    const auto emulator = orvel::test::emulated262();
    // Both pedals hang on one transport, and the path tells their reports apart.
    const std::string path = pedal.transport().plug(emulator);
    second = createDeviceForProduct(orvel::sim::constructionFor(*emulator, path));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->open());
    second->queryDeviceInfo();
    // The editor gets a plain pointer; the fixture still owns the device.
    editor->SetDevice(second.get());
    // Cleared last, so that the reports of the query above do not count as sent by the panel.
    pedal.transport().clearRecord();

    turn(*panelOf(1)->GetKnob(3), 200);
    editor->WaitForSends();
    EXPECT_TRUE(pedal.sent().empty());
    EXPECT_EQ(pedal.transport().outputReports(path), std::vector<Report>{outReport({0x74, 41, 200, 0, 0, 0, 0})});
}

}  // namespace
