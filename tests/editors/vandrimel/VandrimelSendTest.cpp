// What each control of the JVT editors sends through the hub and what it
// leaves in the block and the scene: a model byte as one pass-through
// parameter, a tail byte inside the whole record; the links the frame set
// (port, slot, hub open or closed) decide what goes and what is mirrored.
// Expectations are written out by hand, reports as the hub receives them.

#include "editors/vandrimel/VandrimelTestRig.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvel::test {
namespace {

using Reports = std::vector<sim::Report>;
using Action = std::function<void(VandrimelEditor&)>;

// Enter in a spin's text field with `text` in it, as the field raises it.
void enter(wxSpinCtrlDouble& spin, const char* text) {
    spin.SetValue(wxString(text));
    wxCommandEvent event(wxEVT_TEXT_ENTER, spin.GetId());
    event.SetEventObject(&spin);
    event.SetString(spin.GetTextValue());
    spin.GetEventHandler()->ProcessEvent(event);
}

Bytes with(Bytes bytes, const std::map<int, std::uint8_t>& changes) {
    for (const auto& [at, value] : changes) {
        bytes[static_cast<std::size_t>(at)] = value;
    }
    return bytes;
}

std::uint8_t code(int model) { return static_cast<std::uint8_t>(model - 200); }
std::uint8_t channel(int model) { return static_cast<std::uint8_t>(model == 227 ? kJvtChannel : kJvtBassChannel); }

class VandrimelSend : public VandrimelRig {};

// Every row, on its own port and slot: the byte, the exact hub reports, the
// slot mirrored, the scene modified and the preset edited; the effect type
// alone tells the hub editor.
TEST_F(VandrimelSend, EachControlStoresItsByteAndSendsItsParameterOrTheRecord) {
    struct Case {
        const char* what;
        int model;
        Action act;
        std::map<int, std::uint8_t> bytes;  // changed block bytes
        // The pass-through's parameter id and value; none: the whole record.
        std::optional<std::pair<std::uint8_t, std::uint8_t>> param;
        int hubNotices = 0;
    };
    const Case cases[] = {
        {"227 Drive", 227, [](VandrimelEditor& e) { turn(*e.m_knobs[0], 180); }, {{0, 180}}, {{0x55, 180}}},
        {"227 Voice", 227, [](VandrimelEditor& e) { turn(*e.m_knobs[1], 5); }, {{1, 5}}, {{84, 5}}},
        {"227 Output", 227, [](VandrimelEditor& e) { turn(*e.m_knobs[2], 255); }, {{2, 255}}, {{86, 255}}},
        {"227 Bass", 227, [](VandrimelEditor& e) { turn(*e.m_knobs[5], 0); }, {{5, 0}}, {{89, 0}}},
        {"227 Mid, a fraction truncated",
         227,
         [](VandrimelEditor& e) { turn(*e.m_knobs[4], 99.9); },
         {{4, 99}},
         {{88, 99}}},
        {"227 Gated Fuzz",
         227,
         [](VandrimelEditor& e) { choose(*e.m_effectChoice, 11); },
         {{6, 11}},
         {{0x5A, 0x0B}},
         1},
        {"227 gate High", 227, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 3); }, {{7, 3}}, {{93, 3}}},
        {"228 Drive", 228, [](VandrimelEditor& e) { turn(*e.m_knobs[0], 1); }, {{0, 1}}, {{97, 1}}},
        {"228 Mix", 228, [](VandrimelEditor& e) { turn(*e.m_knobs[1], 200); }, {{1, 200}}, {{0x60, 200}}},
        {"228 Treble", 228, [](VandrimelEditor& e) { turn(*e.m_knobs[3], 77); }, {{3, 77}}, {{99, 77}}},
        {"228 effect Metal", 228, [](VandrimelEditor& e) { choose(*e.m_effectChoice, 9); }, {{6, 9}}, {{102, 9}}, 1},
        {"228 gate Low", 228, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 1); }, {{7, 1}}, {{105, 1}}},
        {"227 Tone Shape Bass", 227, [](VandrimelEditor& e) { choose(*e.m_optionChoice, 2); }, {{8, 2}}, {}},
        {"227 mode Expression", 227, [](VandrimelEditor& e) { choose(*e.m_modeChoice, 1); }, {{9, 1}}, {}},
        {"227 mode Trelmo", 227, [](VandrimelEditor& e) { choose(*e.m_modeChoice, 2); }, {{9, 3}}, {}},
        {"228 mode Off", 228, [](VandrimelEditor& e) { choose(*e.m_modeChoice, 0); }, {{9, 0}}, {}},
        {"227 target Voice", 227, [](VandrimelEditor& e) { choose(*e.m_targetChoice, 2); }, {{10, 2}}, {}},
        {"228 target Output", 228, [](VandrimelEditor& e) { choose(*e.m_targetChoice, 6); }, {{10, 6}}, {}},
        {"227 assign minimum", 227, [](VandrimelEditor& e) { spinTo(*e.m_assignMinSpin, 10); }, {{11, 10}}, {}},
        {"228 assign maximum", 228, [](VandrimelEditor& e) { spinTo(*e.m_assignMaxSpin, 0); }, {{12, 0}}, {}},
        {"227 Trelmo axis Y", 227, [](VandrimelEditor& e) { choose(*e.m_axisChoice, 1); }, {{13, 1}}, {}},
        {"227 depth", 227, [](VandrimelEditor& e) { spinTo(*e.m_depthSpin, 201); }, {{14, 201}}, {}},
        {"228 smoothing", 228, [](VandrimelEditor& e) { spinTo(*e.m_smoothingSpin, 3); }, {{15, 3}}, {}},
        {"227 X calibration 1023",
         227,
         [](VandrimelEditor& e) { spinTo(*e.m_xCalibrationSpin, 1023); },
         {{16, 255}, {17, 3}},
         {}},
        {"228 Y calibration 300",
         228,
         [](VandrimelEditor& e) { spinTo(*e.m_yCalibrationSpin, 300); },
         {{18, 44}, {19, 1}},
         {}},
        {"227 current preset 2", 227, [](VandrimelEditor& e) { choose(*e.m_currentPresetChoice, 1); }, {{20, 1}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(c.model);
        const int slot = c.model == 227 ? 0 : 1;
        ASSERT_EQ(block(), sceneSettings(c.model)) << "the frame showed the scene's settings";
        EditorEvents events;

        c.act(e);

        const Bytes expected = with(sceneSettings(c.model), c.bytes);
        EXPECT_EQ(block(), expected);
        const Reports reports = sent();
        if (c.param) {
            EXPECT_EQ(reports,
                      Reports{hubReport({0x70, code(c.model), channel(c.model), c.param->first, c.param->second})});
        } else {
            // The port's channel, the scene's firmware and engaged state.
            EXPECT_EQ(reports, recordWrite(c.model, channel(c.model), kSceneFirmwareMinor, 1, expected));
        }
        EXPECT_EQ(slotBytes(slot), expected);
        EXPECT_EQ(document.slot(slot)->midiChannel, kSceneChannel) << "the scene keeps its own channel";
        EXPECT_TRUE(document.isModified());
        EXPECT_TRUE(e.IsPresetEdited());
        EXPECT_EQ(events.hubPedalChanged, std::vector<int>(static_cast<std::size_t>(c.hubNotices), slot));
    }
}

// What goes where by the links the frame set, for a knob and for a tail
// control, with the hub open and closed.
TEST_F(VandrimelSend, TheLinksDecideWhatIsSentAndWhatTheSceneTakes) {
    struct Case {
        int port;
        int slot;
        bool open;
    };
    const Case cases[] = {
        {kJvtPort, 0, true},  {kJvtPort, -1, true},  {-1, 0, true},  {-1, -1, true},
        {kJvtPort, 0, false}, {kJvtPort, -1, false}, {-1, 0, false}, {-1, -1, false},
    };
    for (const Case& c : cases) {
        for (const bool tail : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "port " << c.port << ", slot " << c.slot
                                              << (c.open ? ", open" : ", closed") << (tail ? ", tail" : ", knob"));
            closeEditor();
            resetScene();
            VandrimelEditor& e = *open(227, c.port, c.slot, &hub.hub(), kJvtChannel);
            hub.hub().m_isOpen = c.open;
            const Bytes before = block();
            const Bytes slotBefore = slotBytes(0);
            EditorEvents events;

            if (tail) {
                spinTo(*e.m_depthSpin, 33);
            } else {
                turn(*e.m_knobs[0], 33);
            }

            const Bytes expected = with(before, {{tail ? 14 : 0, 33}});
            EXPECT_EQ(block(), expected) << "the block takes the edit whatever the links";
            const bool sends = c.open && c.port >= 0;
            const bool mirrors = c.open && c.slot >= 0;
            Reports expectedReports;
            if (sends && tail) {
                // Without a slot the port's entry gives firmware and engaged state.
                expectedReports = c.slot >= 0 ? recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, expected)
                                              : recordWrite(227, kJvtChannel, kPedalFirmwareMinor, 0, expected);
            } else if (sends) {
                expectedReports = {hubReport({0x70, 27, kJvtChannel, 85, 33})};
            }
            EXPECT_EQ(sent(), expectedReports);
            EXPECT_EQ(slotBytes(0), mirrors ? expected : slotBefore);
            EXPECT_EQ(document.isModified(), mirrors);
            EXPECT_EQ(e.IsPresetEdited(), mirrors);
            EXPECT_EQ(events.edited, mirrors ? 1 : 0);
        }
    }
    hub.hub().m_isOpen = true;
}

// A port that now holds another model, or a channel outside the 16, gets no
// hub command; the scene steps run all the same. A slot of the model whose
// count is not 21 takes the count with the block; one of another model
// takes nothing.
TEST_F(VandrimelSend, NoCommandReachesAPedalThatIsNotTheModelAndTheSceneStillFollows) {
    struct Case {
        const char* what;
        std::function<void(VandrimelSend&)> before;  // after the editor is open
        int channel;
        int slot;
        bool sends;
        bool mirrors;
    };
    const Case cases[] = {
        {"a 228 now on the 227's port",
         [](VandrimelSend& r) {
             r.hub.unplugPedal(kJvtPort);
             r.hub.plugPedal({.port = kJvtPort, .productId = 228, .midiChannel = kJvtChannel});
             r.hub.hub().updateSubDevices();
             r.hub.transport().clearRecord();
         },
         kJvtChannel, 0, false, true},
        {"the port emptied",
         [](VandrimelSend& r) {
             r.hub.unplugPedal(kJvtPort);
             r.hub.hub().updateSubDevices();
             r.hub.transport().clearRecord();
         },
         kJvtChannel, 0, false, true},
        {"no channel known", {}, -1, 0, false, true},
        {"a channel beyond 15", {}, 16, 0, false, true},
        {"a slot counted 0 (a scene file's)", [](VandrimelSend& r) { r.document.slot(0)->paramCount = 0; }, kJvtChannel,
         0, true, true},
        {"a slot holding the 228", {}, kJvtChannel, 1, true, false},
    };
    for (const Case& c : cases) {
        for (const bool tail : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.what << (tail ? ", tail" : ", knob"));
            closeEditor();
            resetScene();
            VandrimelEditor& e = *open(227, kJvtPort, c.slot, &hub.hub(), c.channel);
            if (c.before) {
                c.before(*this);
            }
            const Bytes slot1Before = slotBytes(1);

            if (tail) {
                choose(*e.m_axisChoice, 1);
            } else {
                turn(*e.m_knobs[4], 99);
            }

            const Reports reports = sent();
            EXPECT_EQ(requestsOf(reports, tail ? 0x6D : 0x70).size(), c.sends ? 1u : 0u);
            EXPECT_EQ(reports.empty(), !c.sends);
            if (c.mirrors) {
                EXPECT_EQ(slotBytes(0), block());
                EXPECT_EQ(document.slot(0)->paramCount, kJvtBlockSize);
            }
            EXPECT_EQ(slotBytes(1), slot1Before) << "the 228's slot is never the 227's";
            EXPECT_EQ(document.isModified(), c.mirrors);
        }
    }
}

// Offline, or on an object that reports the hub's model but is not the hub,
// every edit and a read change the block alone: nothing is sent, the scene
// the frame linked stays as it is.
TEST_F(VandrimelSend, WithoutTheHubTheBlockAloneChanges) {
    wxtyUsbDevice notTheHub;
    notTheHub.m_model = 164;
    notTheHub.m_isOpen = true;
    for (wxtyUsbDevice* device : {static_cast<wxtyUsbDevice*>(nullptr), &notTheHub}) {
        SCOPED_TRACE(device == nullptr ? "offline" : "not the hub");
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(227, kJvtPort, 0, device, kJvtChannel);
        const Bytes before = block();
        turn(*e.m_knobs[0], 12);
        choose(*e.m_modeChoice, 2);
        spinTo(*e.m_xCalibrationSpin, 700);
        e.ReadDevicePreset();
        e.WaitForSends();
        flushToolkitEvents();

        EXPECT_EQ(block(), with(before, {{0, 12}, {9, 3}, {16, 700 & 0xFF}, {17, 700 >> 8}}));
        EXPECT_FALSE(e.IsPresetEdited());
        EXPECT_TRUE(hub.sent().empty());
        EXPECT_EQ(slotBytes(0), sceneSettings(227));
        EXPECT_FALSE(document.isModified());
    }
    closeEditor();  // before the device object goes
}

// The control-input mode and target repair unset tail values before the
// record goes (the spins show the repaired values); any other control does not.
TEST_F(VandrimelSend, ModeAndTargetRepairUnsetTailValuesBeforeTheRecordIsWritten) {
    struct Case {
        const char* what;
        std::uint8_t min;
        std::uint8_t max;
        std::uint8_t trelmo;       // depth and smoothing
        std::uint8_t calibration;  // both calibrations' bytes, low and high
        Action act;
        std::map<int, std::uint8_t> after;  // the changed bytes after the action
    };
    const Action mode = [](VandrimelEditor& e) { choose(*e.m_modeChoice, 1); };
    const Action target = [](VandrimelEditor& e) { choose(*e.m_targetChoice, 3); };
    const Action axis = [](VandrimelEditor& e) { choose(*e.m_axisChoice, 1); };
    const Case cases[] = {
        {"mode, all unset",
         0,
         0,
         0,
         0,
         mode,
         {{9, 1}, {12, 255}, {14, 127}, {15, 127}, {16, 0}, {17, 2}, {18, 0}, {19, 2}}},
        {"target, all unset",
         0,
         0,
         0,
         0,
         target,
         {{10, 3}, {12, 255}, {14, 127}, {15, 127}, {16, 0}, {17, 2}, {18, 0}, {19, 2}}},
        {"mode, minimum 10 and maximum 0 stay", 10, 0, 5, 1, mode, {{9, 1}}},
        {"the axis repairs nothing", 0, 0, 0, 0, axis, {{13, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene();
        Bytes onSlot = sceneSettings(227);
        onSlot[9] = 0;
        onSlot[10] = 0;
        onSlot[11] = c.min;
        onSlot[12] = c.max;
        onSlot[13] = 0;
        onSlot[14] = onSlot[15] = c.trelmo;
        onSlot[16] = onSlot[17] = onSlot[18] = onSlot[19] = c.calibration;
        std::copy(onSlot.begin(), onSlot.end(), document.slot(0)->params.begin());
        VandrimelEditor& e = *open(227);
        ASSERT_EQ(block(), onSlot);

        c.act(e);

        const Bytes expected = with(onSlot, c.after);
        EXPECT_EQ(block(), expected);
        EXPECT_EQ(sent(), recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, expected));
        EXPECT_EQ(e.m_assignMaxSpin->GetValue(), expected[12]);
        EXPECT_EQ(e.m_depthSpin->GetValue(), expected[14]);
        EXPECT_EQ(e.m_smoothingSpin->GetValue(), expected[15]);
        EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), expected[16] | expected[17] << 8);
        EXPECT_EQ(e.m_yCalibrationSpin->GetValue(), expected[18] | expected[19] << 8);
    }
}

// A mode byte outside the codes: 2 shows "Off" and stays 2 in every record
// until the user picks an entry; 7 leaves the choice as it was.
TEST_F(VandrimelSend, AModeByteOfNoEntryIsKeptUntilTheUserPicks) {
    document.slot(0)->params[9] = 3;
    VandrimelEditor& e = *open(227);
    ASSERT_EQ(e.m_modeChoice->GetSelection(), 2) << "3 is Trelmo";

    document.slot(0)->params[9] = 7;
    e.ShowHubSceneSettings();
    EXPECT_EQ(block()[9], 7);
    EXPECT_EQ(e.m_modeChoice->GetSelection(), 2) << "a byte beyond 3 leaves the choice";

    document.slot(0)->params[9] = 2;
    e.ShowHubSceneSettings();
    EXPECT_EQ(e.m_modeChoice->GetSelection(), 0) << "2 shows Off";
    hub.transport().clearRecord();
    choose(*e.m_axisChoice, 1);
    EXPECT_EQ(block()[9], 2);
    const Reports reports = sent();
    EXPECT_EQ(reports, recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, block()));
    EXPECT_EQ(block()[9], 2) << "written back as 2";

    choose(*e.m_modeChoice, 0);
    EXPECT_EQ(block()[9], 0);
    EXPECT_EQ(sent(), recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, block()));
}

// Bytes beyond a choice's entries (a pedal or file of a newer firmware, a
// corrupt scene): the choice keeps what it showed, the block keeps the byte,
// and a record written before the user picks carries it back unchanged.
TEST_F(VandrimelSend, ChoiceBytesBeyondTheListKeepTheSelectionAndTheByte) {
    struct Case {
        const char* what;
        int at;
        std::uint8_t beyond;
        std::function<wxChoice&(VandrimelEditor&)> choice;
    };
    const Case cases[] = {
        {"effect", 6, 12, [](VandrimelEditor& e) -> wxChoice& { return *e.m_effectChoice; }},
        {"gate", 7, 200, [](VandrimelEditor& e) -> wxChoice& { return *e.m_gateChoice; }},
        {"option", 8, 3, [](VandrimelEditor& e) -> wxChoice& { return *e.m_optionChoice; }},
        {"target", 10, 7, [](VandrimelEditor& e) -> wxChoice& { return *e.m_targetChoice; }},
        {"axis", 13, 2, [](VandrimelEditor& e) -> wxChoice& { return *e.m_axisChoice; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(227);
        wxChoice& choice = c.choice(e);
        const int shown = choice.GetSelection();
        ASSERT_GE(shown, 0);
        document.slot(0)->params[static_cast<std::size_t>(c.at)] = c.beyond;

        e.ShowHubSceneSettings();

        EXPECT_EQ(choice.GetSelection(), shown);
        EXPECT_EQ(block()[static_cast<std::size_t>(c.at)], c.beyond);
        spinTo(*e.m_depthSpin, 40);
        EXPECT_EQ(sent(), recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, block()));
        EXPECT_EQ(block()[static_cast<std::size_t>(c.at)], c.beyond);
    }
}

// A value typed into a spin and confirmed with Enter (or left by moving the
// focus): a number is limited to the spin's range and stored and written
// once; text that is no number
// restores the spin's text and writes nothing. The numeric field drops
// letters, typed or set: a lone sign and an empty text stand for any text
// that is no number; those are typed with real keys, so the control knows
// what it showed before.
class VandrimelTypedEntry : public VandrimelRig {
public:
    bool focus(wxWindow& window) {
        window.SetFocus();
        return waitForToolkit([&] { return window.HasFocus(); });
    }
    void type(wxSpinCtrlDouble& spin, const char* text) {
        frame->Raise();
        ASSERT_TRUE(focus(spin)) << "the spin control did not get the focus";
        spin.SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(waitForToolkit([&] { return spin.GetTextValue().empty(); }));
        if (*text != '\0') {
            input.Text(text);
        }
        ASSERT_TRUE(waitForToolkit([&] { return spin.GetTextValue() == text; })) << spin.GetTextValue();
    }
    void typeAndEnter(wxSpinCtrlDouble& spin, const char* text) {
        type(spin, text);
        bool released = false;
        auto onKeyUp = [&released](wxKeyEvent& event) {
            released = released || event.GetKeyCode() == WXK_RETURN;
            event.Skip();
        };
        spin.Bind(wxEVT_KEY_UP, onKeyUp);
        input.Char(WXK_RETURN);
        EXPECT_TRUE(waitForToolkit([&] { return released; })) << "the Enter key did not arrive";
        flushToolkitEvents();
        spin.Unbind(wxEVT_KEY_UP, onKeyUp);
    }

    wxUIActionSimulator input;
};

TEST_F(VandrimelTypedEntry, ANumberIsStoredLimitedAndWrittenOnceAnythingElseRestoresTheText) {
    struct Case {
        const char* text;
        enum { textEvent, keys, focusLeaves } how;  // set and Enter raised as the field raises it, or typed
        std::function<wxSpinCtrlDouble&(VandrimelEditor&)> spin;
        std::map<int, std::uint8_t> bytes;  // none: nothing stored or written
        double shown;
    };
    const auto assignMin = [](VandrimelEditor& e) -> wxSpinCtrlDouble& { return *e.m_assignMinSpin; };
    const auto xCal = [](VandrimelEditor& e) -> wxSpinCtrlDouble& { return *e.m_xCalibrationSpin; };
    const Case cases[] = {
        {"300", Case::textEvent, assignMin, {{11, 255}}, 255},
        {"300", Case::keys, assignMin, {{11, 255}}, 255},
        {"300", Case::focusLeaves, assignMin, {{11, 255}}, 255},
        {"42", Case::textEvent, assignMin, {{11, 42}}, 42},
        {"-3", Case::textEvent, assignMin, {{11, 0}}, 0},
        {"2000", Case::textEvent, xCal, {{16, 255}, {17, 3}}, 1023},
        {"-", Case::keys, assignMin, {}, 5},
        {"", Case::keys, xCal, {}, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\", " << static_cast<int>(c.how));
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(227);
        wxSpinCtrlDouble& spin = c.spin(e);
        const wxString textBefore = spin.GetTextValue();

        switch (c.how) {
            case Case::textEvent:
                enter(spin, c.text);
                break;
            case Case::keys:
                typeAndEnter(spin, c.text);
                break;
            case Case::focusLeaves:
                type(spin, c.text);
                ASSERT_TRUE(focus(*e.m_targetChoice));
                ASSERT_TRUE(waitForToolkit([&] { return block() != sceneSettings(227); })) << "no commit";
                flushToolkitEvents();
                break;
        }

        const Bytes expected = with(sceneSettings(227), c.bytes);
        EXPECT_EQ(block(), expected);
        EXPECT_EQ(spin.GetValue(), c.shown);
        if (c.bytes.empty()) {
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(spin.GetTextValue(), textBefore) << "the text is restored";
            EXPECT_FALSE(document.isModified());
        } else {
            EXPECT_EQ(sent(), recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, expected)) << "one write";
        }
    }
}

}  // namespace
}  // namespace orvel::test
