// The mode and engine choices, applied by the editor itself: the mode's bits
// of byte 48, its parameter and the status labels and dual-mode captions it
// sets; an engine's byte and parameter, the rebuilt group, and behind the hub
// the pause before the pedal is read again and the hub editor's resize. Runs
// of the handlers with an event of id -1 (as the editor's creation makes)
// send nothing.

#include "OskaranTestRig.h"
#include "editors/kit/HubEditorDelegates.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/Engine_Basic_Controls.h"
#include "editors/oskaran/OskaranEngines.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "sim/FakeHidTransport.h"
#include "sim/Reports.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using orvel::oskaran::EngineGroupControls;
using orvel::oskaran::kEngineA;
using orvel::oskaran::kEngineB;
using orvel::sim::RecordedReport;
using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::choose;
using orvel::test::kModeByte;
using orvel::test::kStatusOff;
using orvel::test::kStatusOn;
using orvel::testing::outReport;
using Bytes = std::vector<std::uint8_t>;

// Routing, on/off and the unused top bit: the mode must leave them alone.
constexpr std::uint8_t kOtherModeByteBits = 0xFC;

class CountingResizeDelegate : public HubEditorResizeDelegate {
public:
    void EmbeddedEditorResized(wxtyEditorBase* editor) override {
        ++calls;
        last = editor;
    }
    int calls = 0;
    wxtyEditorBase* last = nullptr;
};

class OskaranModeAndEngine : public orvel::test::OskaranRig {
protected:
    EngineGroupControls& group(int flag) { return editor->m_engines[static_cast<std::size_t>(flag)]; }

    // The editor on an emulated 262, its block with every bit of byte 48 but
    // the mode's set, and nothing recorded yet.
    void openOnPedal() {
        pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30262);
        Bytes block = blockOf(*editor);
        block[kModeByte] = kOtherModeByteBits;
        ASSERT_TRUE(editor->WriteBlock(block));
        editor->WaitForSends();
        wxTheApp->ProcessPendingEvents();
        pedal->transport().clearRecord();
        editor->SetPresetEdited(false);
    }

    std::unique_ptr<orvel::test::Oskaran262> pedal;
    std::unique_ptr<orvel::test::HubScene> scene;
};

// ---- Mode ----

TEST_F(OskaranModeAndEngine, EachModeStoresItsBitsSendsFiftyAndShowsWhichEnginesRun) {
    openOnPedal();
    struct Case {
        int mode;
        bool aRuns, bRuns;
        const char* captionA;
        const char* captionB;
    };
    // In this order on one editor: the single modes keep whatever captions
    // the last dual mode set.
    const Case cases[] = {
        {2, true, true, "Level A", "Level B"},  // "Dual Parallel A+B"
        {3, true, true, "Mix A", "Mix B"},      // "Dual Cascade A->B"
        {1, false, true, "Mix A", "Mix B"},     // "Single Reverb B"
        {0, true, false, "Mix A", "Mix B"},     // "Single Reverb A"
        {2, true, true, "Level A", "Level B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        pedal->transport().clearRecord();
        Bytes expected = blockOf(*editor);
        expected[kModeByte] = static_cast<std::uint8_t>(kOtherModeByteBits | c.mode);

        choose(*editor->m_mode, c.mode);
        editor->WaitForSends();

        EXPECT_EQ(pedal->sent(),
                  std::vector<Report>{outReport({0x74, 50, static_cast<std::uint8_t>(c.mode), 0, 0, 0, 0})});
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_TRUE(editor->IsPresetEdited());
        for (const auto& [flag, runs] : {std::pair{kEngineA, c.aRuns}, std::pair{kEngineB, c.bRuns}}) {
            SCOPED_TRACE(flag == kEngineA ? "engine A" : "engine B");
            EXPECT_EQ(group(flag).status->GetLabel(), runs ? "ON - Enabled" : "OFF - Disabled");
            EXPECT_EQ(group(flag).status->GetBackgroundColour(), runs ? kStatusOn : kStatusOff);
        }
        EXPECT_EQ(editor->m_levelACaption->GetLabel(), c.captionA);
        EXPECT_EQ(editor->m_levelBCaption->GetLabel(), c.captionB);
    }
}

// What a basic panel shows: the caption of each knob shown, "--" for a
// hidden one (a wrapped caption read as one line).
std::vector<std::string> captionsShownBy(const wxtyEngineControlsBase* panel) {
    std::vector<std::string> shown;
    const auto* basic = dynamic_cast<const Engine_Basic_Controls*>(panel);
    if (basic == nullptr) {
        return shown;
    }
    for (int k = 1; k <= Engine_Basic_Controls::kKnobCount; ++k) {
        wxString text = basic->GetLabel(k)->GetLabel();
        text.Replace("\n", " ");
        shown.push_back(basic->GetKnob(k)->IsShown() ? text.ToStdString() : "--");
    }
    return shown;
}

std::vector<std::string> captionsOf(int engine) {
    std::vector<std::string> captions;
    for (const char* caption : orvel::oskaran::engineRow(engine)->captions) {
        if (captions.size() < static_cast<std::size_t>(Engine_Basic_Controls::kKnobCount)) {
            captions.emplace_back(caption);
        }
    }
    return captions;
}

// An event of id -1 is the editor's own run: the block and the labels follow,
// the pedal hears nothing. The engines' handlers behave alike and pass the
// event on.
TEST_F(OskaranModeAndEngine, AnEventOfIdMinusOneChangesTheEditorButSendsNothing) {
    openOnPedal();
    wxtyEngineControlsBase* const panelB = editor->GetEnginePanel(kEngineB);

    editor->m_mode->SetSelection(3);
    group(kEngineB).engine->SetSelection(4);
    wxCommandEvent own(wxEVT_NULL, wxID_ANY);
    editor->OnModeChoice(own);
    editor->OnEngineBChoice(own);
    editor->WaitForSends();

    EXPECT_TRUE(pedal->sent().empty());
    const Bytes block = blockOf(*editor);
    EXPECT_EQ(block[kModeByte], kOtherModeByteBits | 3);
    EXPECT_EQ(block[22], 4);
    EXPECT_EQ(editor->m_levelACaption->GetLabel(), "Mix A");
    EXPECT_EQ(group(kEngineB).status->GetLabel(), "ON - Enabled");
    EXPECT_EQ(editor->GetBuiltEngine(kEngineB), 4);
    // Room and Plate share the panel class: the panel stays, with Plate's captions.
    EXPECT_EQ(editor->GetEnginePanel(kEngineB), panelB);
    EXPECT_EQ(captionsShownBy(editor->GetEnginePanel(kEngineB)), captionsOf(4));
    EXPECT_TRUE(own.GetSkipped()) << "the engine's event goes on";
    EXPECT_FALSE(editor->IsPresetEdited());
}

// ---- Engines ----

TEST_F(OskaranModeAndEngine, AnEngineChoiceSendsItsNumberAndReplacesItsPanel) {
    openOnPedal();
    CountingResizeDelegate delegate;
    editor->m_resizeDelegate = &delegate;
    struct Case {
        int flag;
        int engine;
        std::uint8_t parameter;
        std::size_t byte;
    };
    const Case cases[] = {
        {kEngineA, 4, 141, 0},   // "Plate"
        {kEngineB, 9, 142, 22},  // "Swell"
        {kEngineA, 3, 141, 0},   // "Yelvin": no panel
        {kEngineB, 13, 142, 22}, {kEngineA, 0, 141, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.flag == kEngineA ? "A, engine " : "B, engine ") + std::to_string(c.engine));
        pedal->transport().clearRecord();
        const int other = c.flag == kEngineA ? kEngineB : kEngineA;
        wxtyEngineControlsBase* const old = editor->GetEnginePanel(c.flag);
        wxtyEngineControlsBase* const otherPanel = editor->GetEnginePanel(other);
        const int otherBuilt = editor->GetBuiltEngine(other);
        // Shared: a panel left alive past this case still finds it.
        const auto oldDestroyed = std::make_shared<bool>(false);
        if (old != nullptr) {
            old->Bind(wxEVT_DESTROY, [oldDestroyed, old](wxWindowDestroyEvent& event) {
                *oldDestroyed = *oldDestroyed || event.GetEventObject() == old;
                event.Skip();
            });
        }
        Bytes expected = blockOf(*editor);
        expected[c.byte] = static_cast<std::uint8_t>(c.engine);

        choose(*group(c.flag).engine, c.engine);
        editor->WaitForSends();

        EXPECT_EQ(pedal->sent(),
                  std::vector<Report>{outReport({0x74, c.parameter, static_cast<std::uint8_t>(c.engine), 0, 0, 0, 0})});
        EXPECT_EQ(blockOf(*editor), expected);
        EXPECT_EQ(editor->GetBuiltEngine(c.flag), c.engine);
        EXPECT_EQ(editor->GetBuiltEngine(other), otherBuilt);
        EXPECT_EQ(editor->GetEnginePanel(other), otherPanel);
        wxtyEngineControlsBase* const panel = editor->GetEnginePanel(c.flag);
        EXPECT_EQ(panel == nullptr, c.engine == 3);
        // Every engine here but Yelvin has the basic panel: one already
        // shown is kept, with the engine's captions.
        if (old != nullptr && panel != nullptr) {
            EXPECT_EQ(panel, old);
            EXPECT_TRUE(panel->IsShown());
            EXPECT_EQ(captionsShownBy(panel), captionsOf(c.engine));
            wxTheApp->ProcessIdle();
            EXPECT_FALSE(*oldDestroyed);
        } else if (old != nullptr) {
            EXPECT_NE(panel, old);
            EXPECT_FALSE(old->IsShown());
            wxTheApp->ProcessIdle();
            EXPECT_TRUE(*oldDestroyed) << "the old panel outlived the idle loop";
        }
    }
    EXPECT_EQ(delegate.calls, 0) << "only an editor embedded behind the hub is resized";
    editor->m_resizeDelegate = nullptr;
}

TEST_F(OskaranModeAndEngine, BehindTheHubThePedalIsReadAgainAfterTheEngineHadTimeToSettle) {
    constexpr int kChannel = 3;
    scene = std::make_unique<orvel::test::HubScene>(TY262_Oskaran_Editor::kModel, 0, kChannel, 61);
    construct(&scene->hub.hub(), 30262);
    scene->bind(*editor);
    orvel::test::linkAsTheWindowDoes(*editor);
    CountingResizeDelegate delegate;
    editor->m_resizeDelegate = &delegate;
    scene->hub.transport().clearRecord();
    const auto sleepsBefore = scene->hub.clock().sleeps().size();
    const std::uint64_t fromGuiThread = scene->hub.transport().guiThreadReportCount();

    choose(*group(kEngineB).engine, 7);
    editor->WaitForSends();
    EXPECT_EQ(scene->hub.transport().guiThreadReportCount(), fromGuiThread)
        << "the send, the pause and the read run off the GUI thread";

    std::vector<RecordedReport> out;
    for (const RecordedReport& report : scene->hub.transport().recorded()) {
        if (report.direction == RecordedReport::Direction::Out && !report.bytes.empty()) {
            out.push_back(report);
        }
    }
    const auto passThrough =
        std::find_if(out.begin(), out.end(), [](const RecordedReport& r) { return r.bytes[0] == 0x71; });
    ASSERT_NE(passThrough, out.end()) << "the engine did not pass through the hub";
    EXPECT_EQ(Bytes(passThrough->bytes.begin(), passThrough->bytes.begin() + 7),
              (Bytes{0x71, 62, kChannel, 142, 7, 0, 0}));
    const auto read = std::find_if(passThrough, out.end(), [](const RecordedReport& r) { return r.bytes[0] == 0x6C; });
    ASSERT_NE(read, out.end()) << "the pedal was not read again";
    EXPECT_GE(read->time - passThrough->time, std::chrono::milliseconds(200));
    const auto sleeps = scene->hub.clock().sleeps();
    EXPECT_NE(std::find(sleeps.begin() + static_cast<std::ptrdiff_t>(sleepsBefore), sleeps.end(),
                        std::chrono::milliseconds(200)),
              sleeps.end())
        << "the pause came from something else";

    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(delegate.last, editor);
    EXPECT_EQ(editor->GetBuiltEngine(kEngineB), 7);
    EXPECT_EQ(blockOf(*editor)[22], 7);
    editor->m_resizeDelegate = nullptr;
}

}  // namespace
