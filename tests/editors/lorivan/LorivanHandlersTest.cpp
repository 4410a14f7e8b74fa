// What a user's change does beyond one row's report, on an emulated 248 (and
// behind the emulated hub): the exact reports of the named cases, the octave
// interval's three parameters in order with the Filtering knob's state, the
// distortion's twin, the tempo a moved LFO speed cancels, tap tempo on the
// fake clock (interval, window, a 0 ms tap), the tempo and percentages typed
// with Enter (a number committed once, anything else restored), and the
// Hz/BPM toggles, which send nothing.

#include "LorivanSendSupport.h"
#include "LorivanTestRig.h"
#include "device/HubSceneRecords.h"
#include "documents/HubSceneDocument.h"
#include "editors/kit/KitTestBed.h"
#include "editors/kit/RigFixtures.h"
#include "editors/lorivan/LorivanLayout.h"
#include "editors/lorivan/LorivanRecord.h"
#include "sim/EmulatedHub.h"
#include "support/GuiTest.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using orvel::test::choose;
using orvel::test::Emulated248;
using orvel::test::flip;
using orvel::test::kTempoWordOf2Hz;
using orvel::test::lorivanReportsOf;
using orvel::test::LorivanRig;
using orvel::test::spinTo;
using orvel::test::turn;
using Send = orvel::test::LorivanSend;
using Editor = TY248_Lorivan_Editor;
namespace l = orvel::lorivan;
using namespace std::chrono_literals;

constexpr int kTapChannel = 5;

void tap(Editor& e) {
    raiseControlEvent(*e.m_tap, wxEVT_BUTTON);
    // The window is measured on the fake clock; the toolkit's own timer must
    // not end a run while a slow test takes real seconds.
    e.GetTapTimer().Stop();
}

// Text in the spin's field and Enter, as the field's text-enter event.
void enter(Editor& e, wxSpinCtrlDouble& spin, const char* text) {
    spin.SetValue(wxString(text));
    wxCommandEvent event(wxEVT_TEXT_ENTER, spin.GetId());
    event.SetEventObject(&spin);
    event.SetString(spin.GetTextValue());
    spin.GetEventHandler()->ProcessEvent(event);
    e.WaitForSends();
}

void useBpm(Editor& e, bool bpm) {
    e.m_tempo_hz->SetValue(!bpm);
    e.m_tempo_bpm->SetValue(bpm);
}

class LorivanHandlers : public orvel::test::OnPedalFixture<LorivanRig, Emulated248> {};

TEST_F(LorivanHandlers, FilterOnlySendsParameter19AndSetsBits0To1OfByte16) {
    Editor& e = onPedal();
    const std::uint8_t before = e.GetRecord()[16];
    choose(*e.m_voice1_destination, 1);
    EXPECT_EQ(sent(), std::vector<orvel::sim::Report>{orvel::testing::outReport({0x70, 0x13, 0x00, 0x01})});
    EXPECT_EQ(e.GetRecord()[16], (before & ~0x03) | 0x01);
    EXPECT_TRUE(e.IsPresetEdited());
}

// Each interval sets source, octave and envelope in that order, then the
// Filtering knob works only for the octaves down; no selection does nothing.
TEST_F(LorivanHandlers, AnOctaveIntervalSendsItsThreeParametersInOrder) {
    Editor& e = onPedal();
    struct Entry {
        int item;
        int source[2];
        int octave;
        int envelope;
        bool filtering;
    };
    const Entry entries[] = {
        {0, {3, 4}, 3, 0, true},
        {2, {5, 6}, 5, 1, false},
        {1, {3, 4}, 2, 0, true},
    };
    struct Voice {
        wxtyCustomChoice* source;
        wxtyColorKnob* filtering;
        int parameters[3];
    };
    const Voice voices[] = {
        {e.m_octave1_source, e.m_octave1_filtering, {43, 40, 44}},
        {e.m_octave2_source, e.m_octave2_filtering, {56, 53, 57}},
    };
    for (std::size_t v = 0; v < 2; ++v) {
        const Voice& voice = voices[v];
        for (const Entry& entry : entries) {
            SCOPED_TRACE("octave " + std::to_string(v + 1) + " item " + std::to_string(entry.item));
            choose(*voice.source, entry.item);
            EXPECT_EQ(sent(), lorivanReportsOf({{voice.parameters[0], std::uint32_t(entry.source[v])},
                                                {voice.parameters[1], std::uint32_t(entry.octave)},
                                                {voice.parameters[2], std::uint32_t(entry.envelope)}}));
            EXPECT_EQ(voice.filtering->IsEnabled(), entry.filtering);
            EXPECT_EQ(l::lorivanParameterValue(e.GetRecord(), voice.parameters[0]), entry.source[v]);
            EXPECT_EQ(l::lorivanParameterValue(e.GetRecord(), voice.parameters[1]), entry.octave);
            EXPECT_EQ(l::lorivanParameterValue(e.GetRecord(), voice.parameters[2]), entry.envelope);
        }
        SCOPED_TRACE("no selection");
        const std::vector<std::uint8_t> record = this->record();
        choose(*voice.source, -1);
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(this->record(), record);
        EXPECT_TRUE(voice.filtering->IsEnabled());
    }
}

TEST_F(LorivanHandlers, EitherDistortionSendsOnceAndMovesItsTwin) {
    Editor& e = onPedal();
    turn(*e.m_dist2_drive, 77);
    EXPECT_EQ(sent(), lorivanReportsOf({{62, 77}}));
    EXPECT_EQ(e.m_dist1_drive->GetValue(), 77);
    EXPECT_EQ(e.GetRecord()[56], 77);

    choose(*e.m_dist1_type, 4);
    EXPECT_EQ(sent(), lorivanReportsOf({{65, 4}}));
    EXPECT_EQ(e.m_dist2_type->GetSelection(), 4);

    orvel::test::switchPanel(*e.m_dist2_panel, false);
    EXPECT_EQ(sent(), lorivanReportsOf({{66, 0}}));
    EXPECT_FALSE(e.m_dist1_panel->IsOn());
    orvel::test::switchPanel(*e.m_dist1_panel, true);
    EXPECT_EQ(sent(), lorivanReportsOf({{66, 1}}));
    EXPECT_TRUE(e.m_dist2_panel->IsOn());
}

// A moved LFO speed cancels a set tempo: 255 = 0 in the long form, the spin
// and the record's word 0; with the tempo at 0 only the speed goes.
TEST_F(LorivanHandlers, TheLfoSpeedCancelsASetTempo) {
    Editor& e = onPedal();
    turn(*e.m_lfo_speed, 76);
    EXPECT_EQ(sent(), lorivanReportsOf({{101, 76}}));

    useBpm(e, true);
    spinTo(*e.m_tempo, 120);
    ASSERT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, kTempoWordOf2Hz, true}}));
    ASSERT_EQ(l::tempoWord(e.GetRecord()), kTempoWordOf2Hz);

    turn(*e.m_lfo_speed, 77);
    EXPECT_EQ(sent(), lorivanReportsOf({{101, 77}, {l::kTempoParameter, 0, true}}));
    EXPECT_EQ(e.m_tempo->GetValue(), 0);
    EXPECT_EQ(l::tempoWord(e.GetRecord()), 0u);
    EXPECT_EQ(l::lorivanParameterValue(e.GetRecord(), 101), 77);
}

TEST_F(LorivanHandlers, TapTempoMeasuresTheIntervalBetweenPresses) {
    Editor& e = onPedal();
    auto& clock = pedal.clock();
    useBpm(e, true);

    tap(e);
    EXPECT_TRUE(sent().empty()) << "a first tap sends nothing";
    EXPECT_TRUE(e.IsTapArmed());
    EXPECT_EQ(e.m_tempo->GetValue(), 0);

    clock.advance(500ms);
    tap(e);
    // `74 FF` and the word, low byte first.
    EXPECT_EQ(sent(), std::vector<orvel::sim::Report>{orvel::testing::outReport({0x74, 0xFF, 0x19, 0x76, 0x05, 0x00})});
    EXPECT_DOUBLE_EQ(e.m_tempo->GetValue(), 120);
    const auto record = e.GetRecord();
    EXPECT_EQ(std::vector<std::uint8_t>(record.begin() + 71, record.begin() + 75),
              (std::vector<std::uint8_t>{0x19, 0x76, 0x05, 0x00}));
    EXPECT_TRUE(e.IsPresetEdited());

    // The same press seen twice measures 0 ms: ignored.
    tap(e);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(l::tempoWord(e.GetRecord()), kTempoWordOf2Hz);

    // In Hz the spin shows the rate.
    useBpm(e, false);
    clock.advance(250ms);
    tap(e);
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, l::tempoWordOfHertz(4), true}}));
    EXPECT_DOUBLE_EQ(e.m_tempo->GetValue(), 4);

    // After the window a tap starts a new measurement.
    clock.advance(3001ms);
    tap(e);
    EXPECT_TRUE(sent().empty());
    EXPECT_DOUBLE_EQ(e.m_tempo->GetValue(), 4);
    clock.advance(500ms);
    tap(e);
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, kTempoWordOf2Hz, true}}));

    // The timer's expiry disarms.
    wxTimerEvent expiry(e.GetTapTimer());
    e.OnTapTimeout(expiry);
    EXPECT_FALSE(e.IsTapArmed());
    clock.advance(500ms);
    tap(e);
    EXPECT_TRUE(sent().empty());
}

TEST_F(LorivanHandlers, TheTempoTypedWithEnterIsSentOnceAndLettersAreRestored) {
    Editor& e = onPedal();
    useBpm(e, true);
    enter(e, *e.m_tempo, "120");
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, kTempoWordOf2Hz, true}}));
    EXPECT_EQ(l::tempoWord(e.GetRecord()), kTempoWordOf2Hz);

    enter(e, *e.m_tempo, "abc");
    EXPECT_TRUE(sent().empty());
    EXPECT_NEAR(e.m_tempo->GetValue(), 120, 0.01) << "the record's tempo shown again";

    // In Hz: 2 Hz is the same word; 0 is no tempo.
    useBpm(e, false);
    enter(e, *e.m_tempo, "2");
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, kTempoWordOf2Hz, true}}));
    enter(e, *e.m_tempo, "0");
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, 0, true}}));
    EXPECT_EQ(l::tempoWord(e.GetRecord()), 0u);
}

// Typed with real keys: the toolkit's own commit on Enter must not double
// the send.
TEST_F(LorivanHandlers, TheTempoTypedWithRealKeysIsSentOnce) {
    Editor& e = onPedal();
    useBpm(e, true);
    frame->Raise();
    e.m_tempo->SetFocus();
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return e.m_tempo->HasFocus(); })) << "no focus";
    wxUIActionSimulator input;
    e.m_tempo->SetSelection(-1, -1);
    input.Char(WXK_BACK);
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return e.m_tempo->GetTextValue().empty(); }));
    input.Text("120");
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return e.m_tempo->GetTextValue() == "120"; }));
    input.Char(WXK_RETURN);
    ASSERT_TRUE(orvel::test::waitForToolkit([&] {
        e.WaitForSends();
        return !pedal.sent().empty();
    }));
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(sent(), lorivanReportsOf({{l::kTempoParameter, kTempoWordOf2Hz, true}}));
}

// Percentages of 254, cut toward zero: spun, typed, letters restored from
// the record. The fields show whole numbers (GTK takes no decimal point in
// them); a percentage with decimals keeps them into the scale.
TEST_F(LorivanHandlers, ExternalPercentagesAreSentAsPartsOf254) {
    Editor& e = onPedal();
    struct Percent {
        double shown;
        std::uint32_t value;
    };
    for (const Percent p : {Percent{100, 254}, Percent{50, 127}, Percent{33, 83}, Percent{0, 0}}) {
        SCOPED_TRACE(p.shown);
        spinTo(*e.m_ext_min_2, p.shown);
        EXPECT_EQ(sent(), lorivanReportsOf({{159, p.value}}));
        EXPECT_EQ(e.GetRecord()[121], p.value);
    }
    e.m_ext_min_1->SetDigits(1);
    spinTo(*e.m_ext_min_1, 33.3);
    EXPECT_EQ(sent(), lorivanReportsOf({{155, 84}}));

    struct Typed {
        const char* text;
        std::uint32_t value;
        double shown;
    };
    for (const Typed t : {Typed{"100", 254, 100}, Typed{"50", 127, 50}, Typed{"250", 254, 100}, Typed{"-3", 0, 0},
                          Typed{"33", 83, 33}}) {
        SCOPED_TRACE(t.text);
        enter(e, *e.m_ext_max_3, t.text);
        EXPECT_EQ(sent(), lorivanReportsOf({{164, t.value}}));
        EXPECT_EQ(e.GetRecord()[125], t.value);
        EXPECT_EQ(e.m_ext_max_3->GetValue(), t.shown);
    }
    enter(e, *e.m_ext_max_3, "abc");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(e.GetRecord()[125], 83);
    EXPECT_EQ(e.m_ext_max_3->GetValue(), 33) << "the record's percentage shown again, rounded up";
}

TEST_F(LorivanHandlers, HzAndBpmExcludeEachOtherAndSendNothing) {
    Editor& e = onPedal();
    ASSERT_TRUE(e.m_tempo_bpm->GetValue());
    e.m_tempo->SetValue(90);
    const std::vector<std::uint8_t> record = this->record();

    flip(*e.m_tempo_hz, true);
    EXPECT_FALSE(e.m_tempo_bpm->GetValue());
    flip(*e.m_tempo_bpm, true);
    EXPECT_FALSE(e.m_tempo_hz->GetValue());
    flip(*e.m_tempo_bpm, false);
    EXPECT_TRUE(e.m_tempo_hz->GetValue());

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(this->record(), record);
    EXPECT_EQ(e.m_tempo->GetValue(), 90) << "the number is not converted";
    EXPECT_FALSE(e.IsPresetEdited());
}

// Behind the hub the tap goes through the pass-through with the 32-bit word,
// the record and the slot holding it; with no hub port known the change
// goes all the same.
TEST_F(LorivanHandlers, BehindTheHubTheTapGoesThroughThePassThrough) {
    for (const int port : {1, -1}) {
        SCOPED_TRACE("hub port index " + std::to_string(port));
        orvel::test::HubScene scene(248, 1, kTapChannel, orvel::test::kLorivanRecordSize);
        open(&scene.hub.hub(), [&](Editor& e) {
            scene.bind(e);
            e.m_hubPortIndex = port;
        });
        ASSERT_TRUE(editor->IsHubBound());
        orvel::test::linkAsTheWindowDoes(*editor);
        useBpm(*editor, true);
        auto& clock = scene.hub.clock();

        tap(*editor);
        clock.advance(500ms);
        tap(*editor);
        editor->WaitForSends();

        const auto through = scene.hub.passThroughs();
        ASSERT_EQ(through.size(), 1u);
        EXPECT_EQ(through[0].command, 0x71);
        EXPECT_EQ(through[0].portCode, orvel::test::kLorivanPortCode);
        EXPECT_EQ(through[0].midiChannel, kTapChannel);
        EXPECT_EQ(through[0].paramId, 0xFF);
        EXPECT_EQ(static_cast<std::uint32_t>(through[0].value), kTempoWordOf2Hz);
        EXPECT_EQ(l::tempoWord(editor->GetRecord()), kTempoWordOf2Hz);
        EXPECT_EQ(l::tempoWord(scene.document.slot(0)->params), kTempoWordOf2Hz);
        EXPECT_TRUE(scene.document.isModified());
        EXPECT_TRUE(editor->IsPresetEdited());

        turn(*editor->m_bass, 12);
        editor->WaitForSends();
        ASSERT_EQ(scene.hub.passThroughs().size(), 2u);
        EXPECT_EQ(scene.hub.passThroughs()[1].paramId, 4);
        EXPECT_EQ(scene.hub.passThroughs()[1].value, 12);

        frame->Destroy();
        frame = nullptr;
        editor = nullptr;
        wxTheApp->ProcessIdle();
    }
}

// A pedal whose device is closed: the record takes every change, nothing
// is sent or marked.
TEST_F(LorivanHandlers, AClosedPedalGetsNothingAndTheRecordTakesTheChange) {
    Editor& e = onPedal();
    pedal.device().m_isOpen = false;
    turn(*e.m_bass, 33);
    choose(*e.m_octave1_source, 2);
    useBpm(e, true);
    spinTo(*e.m_tempo, 120);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(e.GetRecord()[4], 33);
    EXPECT_EQ(l::lorivanParameterValue(e.GetRecord(), 43), 5);
    EXPECT_EQ(l::tempoWord(e.GetRecord()), kTempoWordOf2Hz);
    EXPECT_FALSE(e.IsPresetEdited());
    pedal.device().m_isOpen = true;
}

// The "Reset To Defaults" link of "Master Controls" runs the reset: the
// reset image in the record (offline nothing else).
TEST_F(LorivanHandlers, TheMasterResetLinkResetsTheRecord) {
    construct(nullptr);
    editor->WriteBlock(orvel::test::lorivanStartRecord());
    std::vector<std::uint8_t> expected = orvel::test::lorivanStartRecord();
    l::applyResetDefaults(expected);
    ASSERT_NE(record(), expected);
    raiseControlEvent(*editor->m_master_panel, wxEVT_CUSTOM_PANEL_RESET);
    editor->WaitForSends();
    EXPECT_EQ(record(), expected);
}

// Offline the tapped tempo reaches the record; nothing is sent or marked.
TEST_F(LorivanHandlers, OfflineTheTempoReachesTheRecordAlone) {
    pedal.transport().clearRecord();
    construct(nullptr);
    useBpm(*editor, true);
    tap(*editor);
    pedal.clock().advance(500ms);
    tap(*editor);
    EXPECT_EQ(l::tempoWord(editor->GetRecord()), kTempoWordOf2Hz);
    EXPECT_DOUBLE_EQ(editor->m_tempo->GetValue(), 120);
    turn(*editor->m_lfo_speed, 9);
    EXPECT_EQ(l::tempoWord(editor->GetRecord()), 0u);
    EXPECT_EQ(editor->m_tempo->GetValue(), 0);
    EXPECT_FALSE(editor->IsPresetEdited());
    EXPECT_TRUE(pedal.sent().empty());
}

}  // namespace
