// What each control of the Vandrimel-line editors sends through the hub and
// what it leaves in the block and the scene: a model byte as one pass-through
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

std::uint8_t channel(int model) { return static_cast<std::uint8_t>(channelOf(model)); }

class VandrimelSend : public VandrimelRig {};

// Every row, on its own port and slot: the byte, the exact hub reports (the
// record with the model's count and all its bytes, 23 and 24 of the 25-byte
// members carried from the scene), the slot mirrored, the scene modified and
// the preset edited; the effect type alone tells the hub editor. Neither the
// bytes nor the parameter numbers follow the knobs' order on screen.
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
    const auto knob = [](std::size_t at, double value) -> Action {
        return [at, value](VandrimelEditor& e) { turn(*e.m_knobs[at], value); };
    };
    const auto effect = [](int entry) -> Action {
        return [entry](VandrimelEditor& e) { choose(*e.m_effectChoice, entry); };
    };
    const auto mode = [](int entry) -> Action {
        return [entry](VandrimelEditor& e) { choose(*e.m_modeChoice, entry); };
    };
    const auto target = [](int entry) -> Action {
        return [entry](VandrimelEditor& e) { choose(*e.m_targetChoice, entry); };
    };
    const auto option = [](int entry) -> Action {
        return [entry](VandrimelEditor& e) { choose(*e.m_optionChoice, entry); };
    };
    const Case cases[] = {
        {"220 Drive, first on screen", 220, knob(0, 180), {{1, 180}}, {{0x00, 180}}},
        {"220 Sustain", 220, knob(1, 40), {{0, 40}}, {{0x01, 40}}},
        {"220 Bass at its maximum", 220, knob(5, 255), {{5, 255}}, {{0x05, 255}}},
        {"220 Clean Boost w/EQ", 220, effect(23), {{6, 23}}, {{0x06, 23}}, 1},
        {"220 gate High", 220, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 3); }, {{7, 3}}, {{0x09, 3}}},
        {"220 mode Trelmo", 220, mode(2), {{9, 3}}, {}},
        {"220 target Sustain", 220, target(1), {{10, 1}}, {}},
        {"221 Drive", 221, knob(0, 255), {{1, 255}}, {{0x0C, 255}}},
        {"221 Mix", 221, knob(1, 77), {{0, 77}}, {{0x0D, 77}}},
        {"221 Output", 221, knob(2, 0), {{2, 0}}, {{0x0E, 0}}},
        {"221 Single-Band Octave 22", 221, effect(22), {{6, 22}}, {{0x12, 22}}, 1},
        {"221 gate High", 221, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 3); }, {{7, 3}}, {{0x15, 3}}},
        {"221 mode Expression", 221, mode(1), {{9, 1}}, {}},
        {"223 Depth at its maximum", 223, knob(0, 255), {{0, 255}}, {{36, 255}}},
        {"223 Speed", 223, knob(1, 90), {{2, 90}}, {{0x27, 90}}},
        {"223 Frequency", 223, knob(2, 100), {{1, 100}}, {{37, 100}}},
        {"223 Mod Source", 223, knob(4, 15), {{3, 15}}, {{38, 15}}},
        {"223 Mix, second row", 223, knob(5, 140), {{7, 140}}, {{41, 140}}},
        {"223 Drive Type", 223, knob(8, 200), {{6, 200}}, {{44, 200}}},
        {"223 High Pass", 223, effect(23), {{9, 23}}, {{45, 23}}, 1},
        {"223 option Drive Type", 223, option(5), {{10, 5}}, {}},
        {"223 mode Expression", 223, mode(1), {{11, 3}}, {}},
        {"223 X calibration 1023",
         223,
         [](VandrimelEditor& e) { spinTo(*e.m_xCalibrationSpin, 1023); },
         {{18, 255}, {19, 3}},
         {}},
        {"223 current preset 2", 223, [](VandrimelEditor& e) { choose(*e.m_currentPresetChoice, 1); }, {{22, 1}}, {}},
        {"224 Speed", 224, knob(1, 1), {{2, 1}}, {{51, 1}}},
        {"224 Mod Source", 224, knob(4, 250), {{3, 250}}, {{50, 250}}},
        {"224 Volume", 224, knob(6, 0), {{8, 0}}, {{54, 0}}},
        {"224 Tone", 224, knob(8, 33), {{6, 33}}, {{56, 33}}},
        {"224 Triple Peak D", 224, effect(17), {{9, 17}}, {{57, 17}}, 1},
        {"224 mode Trelmo", 224, mode(2), {{11, 1}}, {}},
        {"224 option Bass", 224, option(2), {{10, 2}}, {}},
        {"225 Time at its maximum", 225, knob(0, 255), {{0, 255}}, {{60, 255}}},
        {"225 Treble", 225, knob(1, 10), {{1, 10}}, {{67, 10}}},
        {"225 Mix", 225, knob(2, 20), {{2, 20}}, {{68, 20}}},
        {"225 Bass", 225, knob(6, 50), {{7, 50}}, {{65, 50}}},
        {"225 Mod Depth", 225, knob(7, 30), {{8, 30}}, {{66, 30}}},
        {"225 Mod Rate", 225, knob(8, 40), {{6, 40}}, {{0x40, 40}}},
        {"225 Echo", 225, effect(11), {{9, 11}}, {{69, 11}}, 1},
        {"225 mode Expression", 225, mode(1), {{11, 3}}, {}},
        {"225 mode Trelmo", 225, mode(2), {{11, 1}}, {}},
        {"225 target Reverb Send", 225, target(9), {{12, 9}}, {}},
        {"225 assign minimum", 225, [](VandrimelEditor& e) { spinTo(*e.m_assignMinSpin, 100); }, {{13, 100}}, {}},
        {"225 Y calibration 300",
         225,
         [](VandrimelEditor& e) { spinTo(*e.m_yCalibrationSpin, 300); },
         {{20, 44}, {21, 1}},
         {}},
        {"225 current preset 2", 225, [](VandrimelEditor& e) { choose(*e.m_currentPresetChoice, 1); }, {{22, 1}}, {}},
        {"226 Depth at its maximum", 226, knob(0, 255), {{0, 255}}, {{73, 255}}},
        {"226 Speed", 226, knob(1, 5), {{2, 5}}, {{74, 5}}},
        {"226 Delay/Freq", 226, knob(2, 200), {{1, 200}}, {{0x48, 200}}},
        {"226 Feedback", 226, knob(3, 6), {{4, 6}}, {{76, 6}}},
        {"226 Volume, second row", 226, knob(5, 7), {{8, 7}}, {{77, 7}}},
        {"226 Lo-Retain", 226, knob(6, 8), {{5, 8}}, {{78, 8}}},
        {"226 Tremolo", 226, knob(7, 9), {{6, 9}}, {{79, 9}}},
        {"226 Mix", 226, knob(8, 10), {{7, 10}}, {{80, 10}}},
        {"226 12 Stage Phaser", 226, effect(11), {{9, 11}}, {{81, 11}}, 1},
        {"226 mode Off", 226, mode(0), {{11, 0}}, {}},
        {"226 target Speed", 226, target(9), {{12, 9}}, {}},
        {"226 option Mix", 226, option(5), {{10, 5}}, {}},
        {"226 smoothing", 226, [](VandrimelEditor& e) { spinTo(*e.m_smoothingSpin, 3); }, {{17, 3}}, {}},
        {"227 Drive", 227, knob(0, 180), {{0, 180}}, {{0x55, 180}}},
        {"227 Voice", 227, knob(1, 5), {{1, 5}}, {{84, 5}}},
        {"227 Output", 227, knob(2, 255), {{2, 255}}, {{86, 255}}},
        {"227 Bass", 227, knob(5, 0), {{5, 0}}, {{89, 0}}},
        {"227 Mid, a fraction truncated", 227, knob(4, 99.9), {{4, 99}}, {{88, 99}}},
        {"227 Gated Fuzz", 227, effect(11), {{6, 11}}, {{0x5A, 0x0B}}, 1},
        {"227 gate High", 227, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 3); }, {{7, 3}}, {{93, 3}}},
        {"228 Drive", 228, knob(0, 1), {{0, 1}}, {{97, 1}}},
        {"228 Mix", 228, knob(1, 200), {{1, 200}}, {{0x60, 200}}},
        {"228 Treble", 228, knob(3, 77), {{3, 77}}, {{99, 77}}},
        {"228 effect Metal", 228, effect(9), {{6, 9}}, {{102, 9}}, 1},
        {"228 gate Low", 228, [](VandrimelEditor& e) { choose(*e.m_gateChoice, 1); }, {{7, 1}}, {{105, 1}}},
        {"227 Tone Shape Bass", 227, option(2), {{8, 2}}, {}},
        {"227 mode Expression", 227, mode(1), {{9, 1}}, {}},
        {"227 mode Trelmo", 227, mode(2), {{9, 3}}, {}},
        {"228 mode Off", 228, mode(0), {{9, 0}}, {}},
        {"227 target Voice", 227, target(2), {{10, 2}}, {}},
        {"228 target Output", 228, target(6), {{10, 6}}, {}},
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
        resetScene(c.model);
        VandrimelEditor& e = *open(c.model);
        const int slot = portOf(c.model);
        ASSERT_EQ(block(), sceneSettings(c.model)) << "the frame showed the scene's settings";
        EditorEvents events;

        c.act(e);

        const Bytes expected = with(sceneSettings(c.model), c.bytes);
        ASSERT_EQ(expected.size(), blockSizeOf(c.model));
        EXPECT_EQ(block(), expected);
        const Reports reports = sent();
        if (c.param) {
            EXPECT_EQ(
                reports,
                Reports{hubReport({0x70, portCodeOf(c.model), channel(c.model), c.param->first, c.param->second})});
        } else {
            // The port's channel, the scene's firmware and engaged state.
            EXPECT_EQ(reports, recordWrite(c.model, channel(c.model), kSceneFirmwareMinor, 1, expected));
        }
        EXPECT_EQ(slotBytes(slot), expected);
        EXPECT_EQ(document.slot(slot)->paramCount, blockSizeOf(c.model));
        EXPECT_EQ(document.slot(slot)->midiChannel, kSceneChannel) << "the scene keeps its own channel";
        EXPECT_TRUE(document.isModified());
        EXPECT_TRUE(e.IsPresetEdited());
        EXPECT_EQ(events.hubPedalChanged, std::vector<int>(static_cast<std::size_t>(c.hubNotices), slot));
    }
}

// What goes where by the links the frame set, for a knob and for a tail
// control, with the hub open and closed; a 21-byte and a 25-byte member.
// Without a slot of the model the page holds what it was built with until
// the link's read has filled it: an edit made before is refused (nothing
// but the read reaches the hub, the pedal and the scene keep their
// settings), and the edit after it goes with the pedal's own settings.
TEST_F(VandrimelSend, TheLinksDecideWhatIsSentAndWhatTheSceneTakes) {
    struct Model {
        int model;
        std::uint8_t knobParam;  // the first knob's, on byte 0
        int depthByte;           // the Trelmo depth spin's
    };
    const Model models[] = {{227, 85, 14}, {226, 73, 16}};
    struct Case {
        bool port;
        bool slot;
        bool open;
    };
    const Case cases[] = {
        {true, true, true},  {true, false, true},  {false, true, true},  {false, false, true},
        {true, true, false}, {true, false, false}, {false, true, false}, {false, false, false},
    };
    for (const Model& m : models) {
        for (const Case& c : cases) {
            for (const bool tail : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << m.model << (c.port ? ", port" : ", no port") << (c.slot ? ", slot" : ", no slot")
                             << (c.open ? ", open" : ", closed") << (tail ? ", tail" : ", knob"));
                closeEditor();
                resetScene(m.model);
                hub.hub().m_isOpen = c.open;
                const int port = portOf(m.model);
                const int slot = port;
                const auto edit = [tail](VandrimelEditor& e, double value) {
                    if (tail) {
                        spinTo(*e.m_depthSpin, value);
                    } else {
                        turn(*e.m_knobs[0], value);
                    }
                };
                const bool awaitsRead = c.port && !c.slot;
                VandrimelEditor& e = *open(m.model, c.port ? port : -1, c.slot ? slot : -1, &hub.hub(),
                                           channelOf(m.model), awaitsRead ? Link::readStarted : Link::sceneSettings);
                if (awaitsRead) {
                    // At once: the read the link queued has not been taken in.
                    const Bytes slotBefore = slotBytes(slot);
                    edit(e, 34);
                    const Reports early = sent();
                    EXPECT_EQ(requestsOf(early, kReadPedal).size(), early.size()) << "the edit reached the hub";
                    EXPECT_EQ(early.empty(), !c.open) << "the open hub is asked for the pedal's record";
                    EXPECT_EQ(hub.pedal(port).settings, pedalSettings(m.model)) << "the pedal keeps its settings";
                    EXPECT_EQ(slotBytes(slot), slotBefore);
                    EXPECT_FALSE(document.isModified());
                    EXPECT_FALSE(e.IsPresetEdited());
                    if (c.open) {
                        EXPECT_EQ(block(), pedalSettings(m.model)) << "the read shows the pedal's settings";
                    }
                }
                const Bytes before = block();
                const Bytes slotBefore = slotBytes(slot);
                EditorEvents events;

                edit(e, 33);

                const Bytes expected = with(before, {{tail ? m.depthByte : 0, 33}});
                EXPECT_EQ(block(), expected) << "the block takes the edit whatever the links";
                const bool sends = c.open && c.port;
                const bool mirrors = c.open && c.slot;
                Reports expectedReports;
                if (sends && tail) {
                    // Without a slot the port's entry gives firmware and engaged state.
                    expectedReports = c.slot
                                          ? recordWrite(m.model, channelOf(m.model), kSceneFirmwareMinor, 1, expected)
                                          : recordWrite(m.model, channelOf(m.model), kPedalFirmwareMinor, 0, expected);
                } else if (sends) {
                    expectedReports = {hubReport({0x70, portCodeOf(m.model), channel(m.model), m.knobParam, 33})};
                }
                EXPECT_EQ(sent(), expectedReports);
                if (sends && tail) {
                    EXPECT_EQ(hub.pedal(port).settings, expected) << "the record holds the whole block";
                }
                EXPECT_EQ(slotBytes(slot), mirrors ? expected : slotBefore);
                EXPECT_EQ(document.isModified(), mirrors);
                EXPECT_EQ(e.IsPresetEdited(), mirrors);
                EXPECT_EQ(events.edited, mirrors ? 1 : 0);
            }
        }
    }
    hub.hub().m_isOpen = true;
}

// A port that now holds another model, or a channel outside the 16, gets no
// hub command; the scene steps run all the same. A slot of the model whose
// count is not the model's takes the count with the block; one of another
// model takes nothing, and the block the pedal gets is the one its link's
// read filled.
TEST_F(VandrimelSend, NoCommandReachesAPedalThatIsNotTheModelAndTheSceneStillFollows) {
    struct Case {
        const char* what;
        std::function<void(VandrimelSend&, int model)> before;  // after the editor is open
        int channel;
        bool ownSlot;  // else the partner's
        bool sends;
        bool mirrors;
    };
    const Case cases[] = {
        {"the partner now on the model's port",
         [](VandrimelSend& r, int model) {
             r.hub.unplugPedal(portOf(model));
             r.hub.plugPedal({.port = portOf(model),
                              .productId = partnerOf(model),
                              .midiChannel = static_cast<std::uint8_t>(channelOf(model))});
             r.hub.hub().updateSubDevices();
             r.hub.transport().clearRecord();
         },
         kFirstChannel, true, false, true},
        {"the port emptied",
         [](VandrimelSend& r, int model) {
             r.hub.unplugPedal(portOf(model));
             r.hub.hub().updateSubDevices();
             r.hub.transport().clearRecord();
         },
         kFirstChannel, true, false, true},
        {"no channel known", {}, -1, true, false, true},
        {"a channel beyond 15", {}, 16, true, false, true},
        {"a slot counted 0 (a scene file's)",
         [](VandrimelSend& r, int model) { r.document.slot(portOf(model))->paramCount = 0; }, kFirstChannel, true, true,
         true},
        {"the partner's slot", {}, kFirstChannel, false, true, false},
    };
    for (const int model : {227, 225}) {
        const int ownSlot = portOf(model);
        const int partnerSlot = portOf(partnerOf(model));
        for (const Case& c : cases) {
            for (const bool tail : {false, true}) {
                SCOPED_TRACE(::testing::Message() << model << ", " << c.what << (tail ? ", tail" : ", knob"));
                closeEditor();
                resetScene(model);
                VandrimelEditor& e = *open(model, portOf(model), c.ownSlot ? ownSlot : partnerSlot, &hub.hub(),
                                           c.channel, Link::pedalRead);
                if (c.before) {
                    c.before(*this, model);
                }
                const Bytes partnerBefore = slotBytes(partnerSlot);

                if (tail) {
                    choose(*e.m_axisChoice, 1);
                } else {
                    turn(*e.m_knobs[4], 99);
                }

                const Reports reports = sent();
                EXPECT_EQ(requestsOf(reports, tail ? 0x6D : 0x70).size(), c.sends ? 1u : 0u);
                EXPECT_EQ(reports.empty(), !c.sends);
                if (c.sends && tail) {
                    EXPECT_EQ(hub.pedal(portOf(model)).settings, block()) << "the record holds the block";
                }
                if (c.mirrors) {
                    EXPECT_EQ(slotBytes(ownSlot), block());
                    EXPECT_EQ(document.slot(ownSlot)->paramCount, blockSizeOf(model));
                }
                EXPECT_EQ(slotBytes(partnerSlot), partnerBefore) << "the partner's slot is never the model's";
                EXPECT_EQ(document.isModified(), c.mirrors);
            }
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
// record goes (the spins show the repaired values); any other control does
// not. The tail starts at byte 8 in the 21-byte members, at 10 in the others.
TEST_F(VandrimelSend, ModeAndTargetRepairUnsetTailValuesBeforeTheRecordIsWritten) {
    struct Model {
        int model;
        int tail;                 // the tail's first byte
        std::uint8_t expression;  // the byte stored for "Expression"
    };
    const Model models[] = {{227, 8, 1}, {224, 10, 3}};
    struct Case {
        const char* what;
        std::uint8_t min;
        std::uint8_t max;
        std::uint8_t trelmo;       // depth and smoothing
        std::uint8_t calibration;  // both calibrations' bytes, low and high
        Action act;
        bool mode;  // the mode byte (the tail's second) takes the model's "Expression"
        // The other changed bytes after the action, from the tail's first byte.
        std::map<int, std::uint8_t> after;
    };
    const Action mode = [](VandrimelEditor& e) { choose(*e.m_modeChoice, 1); };
    const Action target = [](VandrimelEditor& e) { choose(*e.m_targetChoice, 3); };
    const Action axis = [](VandrimelEditor& e) { choose(*e.m_axisChoice, 1); };
    const std::map<int, std::uint8_t> repaired = {{4, 255}, {6, 127}, {7, 127}, {8, 0}, {9, 2}, {10, 0}, {11, 2}};
    std::map<int, std::uint8_t> targetRepaired = repaired;
    targetRepaired[2] = 3;
    const Case cases[] = {
        {"mode, all unset", 0, 0, 0, 0, mode, true, repaired},
        {"target, all unset", 0, 0, 0, 0, target, false, targetRepaired},
        {"mode, minimum 10 and maximum 0 stay", 10, 0, 5, 1, mode, true, {}},
        {"the axis repairs nothing", 0, 0, 0, 0, axis, false, {{5, 1}}},
    };
    for (const Model& m : models) {
        const int slot = portOf(m.model);
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << m.model << ", " << c.what);
            closeEditor();
            resetScene(m.model);
            Bytes onSlot = sceneSettings(m.model);
            const auto at = [&m](int n) { return static_cast<std::size_t>(m.tail + n); };
            onSlot[at(1)] = 0;
            onSlot[at(2)] = 0;
            onSlot[at(3)] = c.min;
            onSlot[at(4)] = c.max;
            onSlot[at(5)] = 0;
            onSlot[at(6)] = onSlot[at(7)] = c.trelmo;
            onSlot[at(8)] = onSlot[at(9)] = onSlot[at(10)] = onSlot[at(11)] = c.calibration;
            std::copy(onSlot.begin(), onSlot.end(), document.slot(slot)->params.begin());
            VandrimelEditor& e = *open(m.model);
            ASSERT_EQ(block(), onSlot);

            c.act(e);

            Bytes expected = onSlot;
            for (const auto& [n, value] : c.after) {
                expected[at(n)] = value;
            }
            if (c.mode) {
                expected[at(1)] = m.expression;
            }
            EXPECT_EQ(block(), expected);
            EXPECT_EQ(sent(), recordWrite(m.model, channelOf(m.model), kSceneFirmwareMinor, 1, expected));
            EXPECT_EQ(e.m_assignMaxSpin->GetValue(), expected[at(4)]);
            EXPECT_EQ(e.m_depthSpin->GetValue(), expected[at(6)]);
            EXPECT_EQ(e.m_smoothingSpin->GetValue(), expected[at(7)]);
            EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), expected[at(8)] | expected[at(9)] << 8);
            EXPECT_EQ(e.m_yCalibrationSpin->GetValue(), expected[at(10)] | expected[at(11)] << 8);
        }
    }
}

// A mode byte outside the codes: 2 shows "Off" and stays 2 in every record
// until the user picks an entry; a byte beyond 3 leaves the choice as it
// was. The 21-byte members store "Expression" as 1 and "Trelmo" as 3, the
// others the other way round.
TEST_F(VandrimelSend, AModeByteOfNoEntryIsKeptUntilTheUserPicks) {
    struct Case {
        int model;
        int at;  // the mode byte
        std::uint8_t expression;
        std::uint8_t trelmo;
    };
    const Case cases[] = {{227, 9, 1, 3}, {220, 9, 1, 3}, {223, 11, 3, 1}, {225, 11, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        closeEditor();
        resetScene(c.model);
        const int slot = portOf(c.model);
        const auto at = static_cast<std::size_t>(c.at);
        const auto show = [&](std::uint8_t byte) {
            document.slot(slot)->params[at] = byte;
            editor->ShowHubSceneSettings();
        };
        VandrimelEditor& e = *open(c.model);
        show(c.trelmo);
        EXPECT_EQ(e.m_modeChoice->GetSelection(), 2) << "Trelmo";
        show(c.expression);
        EXPECT_EQ(e.m_modeChoice->GetSelection(), 1) << "Expression";

        show(7);
        EXPECT_EQ(block()[at], 7);
        EXPECT_EQ(e.m_modeChoice->GetSelection(), 1) << "a byte beyond 3 leaves the choice";

        show(2);
        EXPECT_EQ(e.m_modeChoice->GetSelection(), 0) << "2 shows Off";
        hub.transport().clearRecord();
        choose(*e.m_axisChoice, 1);
        EXPECT_EQ(block()[at], 2);
        EXPECT_EQ(sent(), recordWrite(c.model, channelOf(c.model), kSceneFirmwareMinor, 1, block()));
        EXPECT_EQ(block()[at], 2) << "written back as 2";

        choose(*e.m_modeChoice, 0);
        EXPECT_EQ(block()[at], 0);
        EXPECT_EQ(sent(), recordWrite(c.model, channelOf(c.model), kSceneFirmwareMinor, 1, block()));
    }
}

// Bytes beyond a choice's entries (a pedal or file of a newer firmware, a
// corrupt scene): the choice keeps what it showed, the block keeps the byte,
// and a record written before the user picks carries it back unchanged.
TEST_F(VandrimelSend, ChoiceBytesBeyondTheListKeepTheSelectionAndTheByte) {
    struct Case {
        const char* what;
        int model;
        int at;
        std::uint8_t beyond;
        std::function<wxChoice&(VandrimelEditor&)> choice;
    };
    const auto effect = [](VandrimelEditor& e) -> wxChoice& { return *e.m_effectChoice; };
    const auto option = [](VandrimelEditor& e) -> wxChoice& { return *e.m_optionChoice; };
    const auto target = [](VandrimelEditor& e) -> wxChoice& { return *e.m_targetChoice; };
    const auto axis = [](VandrimelEditor& e) -> wxChoice& { return *e.m_axisChoice; };
    const Case cases[] = {
        {"227 effect", 227, 6, 12, effect},
        {"227 gate", 227, 7, 200, [](VandrimelEditor& e) -> wxChoice& { return *e.m_gateChoice; }},
        {"227 option", 227, 8, 3, option},
        {"227 target", 227, 10, 7, target},
        {"227 axis", 227, 13, 2, axis},
        {"220 effect", 220, 6, 24, effect},
        {"226 effect", 226, 9, 12, effect},
        {"226 option", 226, 10, 6, option},
        {"226 target", 226, 12, 10, target},
        {"226 axis", 226, 15, 2, axis},
        {"224 option", 224, 10, 3, option},
        {"225 option", 225, 10, 6, option},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closeEditor();
        resetScene(c.model);
        const int slot = portOf(c.model);
        VandrimelEditor& e = *open(c.model);
        wxChoice& choice = c.choice(e);
        const int shown = choice.GetSelection();
        ASSERT_GE(shown, 0);
        document.slot(slot)->params[static_cast<std::size_t>(c.at)] = c.beyond;

        e.ShowHubSceneSettings();

        EXPECT_EQ(choice.GetSelection(), shown);
        EXPECT_EQ(block()[static_cast<std::size_t>(c.at)], c.beyond);
        spinTo(*e.m_depthSpin, 40);
        EXPECT_EQ(sent(), recordWrite(c.model, channelOf(c.model), kSceneFirmwareMinor, 1, block()));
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
