// The Vandrimel-line editors' preset documents: a load takes every key
// (missing or non-numeric ones as 0, numbers by their low 8 bits), shows it,
// and with a device writes the record once; the bytes without a key (23 and
// 24 of the 25-byte members) stay as they were and go back with the record.
// A save writes the keys in file order: 21 of them, or 23 in the nine-knob
// members.

#include "editors/kit/PresetDocSupport.h"
#include "editors/vandrimel/VandrimelTestRig.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <string>
#include <utility>
#include <vector>

namespace orvel::test {
namespace {

using Keys = std::vector<std::pair<std::string, std::size_t>>;  // file order: key and block byte

// The keys of each model's own bytes in file order, then the common tail's
// from the tail's first byte.
Keys fileKeys(int model) {
    Keys keys;
    std::size_t tail = 10;
    switch (model) {
        case 220:
            keys = {{"sustain", 0}, {"drive", 1}, {"output", 2}, {"treble", 3},
                    {"mid", 4},     {"bass", 5},  {"effect", 6}, {"gate_level", 7}};
            tail = 8;
            break;
        case 221:
            keys = {{"mix", 0}, {"drive", 1}, {"output", 2}, {"treble", 3},
                    {"mid", 4}, {"bass", 5},  {"effect", 6}, {"gate_level", 7}};
            tail = 8;
            break;
        case 223:
            keys = {{"depth", 0}, {"speed", 2},  {"frequency", 1}, {"resonance", 4},  {"mod_source", 3},
                    {"mix", 7},   {"volume", 8}, {"drive", 5},     {"drive_type", 6}, {"effect", 9}};
            break;
        case 224:
            keys = {{"depth", 0}, {"speed", 2},  {"frequency", 1}, {"resonance", 4}, {"mod_source", 3},
                    {"mix", 7},   {"volume", 8}, {"drive", 5},     {"tone", 6},      {"effect", 9}};
            break;
        case 225:
            keys = {{"time", 0},      {"treble", 1}, {"mix", 2},       {"pre_delay", 3}, {"output", 4},
                    {"diffusion", 5}, {"bass", 7},   {"mod_depth", 8}, {"mod_rate", 6},  {"effect", 9}};
            break;
        case 226:
            keys = {{"depth", 0},  {"speed", 2},     {"frequency", 1}, {"feedback", 4}, {"mod_source", 3},
                    {"volume", 8}, {"lo_retain", 5}, {"tremolo", 6},   {"mix", 7},      {"effect", 9}};
            break;
        default:
            keys = {{"effect", 6}, {"drive", 0},     {model == 227 ? "voice" : "mix", 1},
                    {"output", 2}, {"treble", 3},    {"mid", 4},
                    {"bass", 5},   {"gate_level", 7}};
            tail = 8;
            break;
    }
    const char* const tailKeys[] = {"option",      "ext_control_mode", "source",        "assign_min",  "assign_max",
                                    "tm_axis",     "tm_gain",          "tm_smoothing",  "tm_x_cal_lo", "tm_x_cal_hi",
                                    "tm_y_cal_lo", "tm_y_cal_hi",      "current_preset"};
    for (const char* key : tailKeys) {
        keys.emplace_back(key, tail++);
    }
    return keys;
}

class VandrimelDocuments : public VandrimelRig {};

// Every key, "300" for drive (44), on the hub with port and slot: the block,
// the controls and one record write with the loaded bytes.
TEST_F(VandrimelDocuments, ALoadTakesEveryKeyShowsItAndWritesTheRecordOnce) {
    for (const int model : {227, 228}) {
        SCOPED_TRACE(model);
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(model);
        PresetDocOf<227> doc;
        const Bytes loaded = {44, 9, 8, 7, 6, 5, 10, 2, 1, 3, 6, 20, 230, 1, 99, 88, 0xFF, 3, 0x2C, 1, 1};
        for (const auto& [key, at] : fileKeys(model)) {
            doc.with(key, key == "drive" ? "300" : std::to_string(loaded[at]));
        }
        EditorEvents events;

        e.LoadPresetXml(doc.preset);

        EXPECT_EQ(block(), loaded);
        EXPECT_EQ(sent(), recordWrite(model, channelOf(model), kSceneFirmwareMinor, 1, loaded));
        EXPECT_EQ(slotBytes(portOf(model)), loaded);
        EXPECT_TRUE(document.isModified());
        EXPECT_EQ(e.m_knobs[0]->GetValue(), 44);
        EXPECT_EQ(e.m_knobs[5]->GetValue(), 5);
        EXPECT_EQ(e.m_effectChoice->GetSelection(), 10);
        EXPECT_EQ(e.m_gateChoice->GetSelection(), 2);
        EXPECT_EQ(e.m_optionChoice->GetSelection(), 1);
        EXPECT_EQ(e.m_modeChoice->GetSelection(), 2) << "3 is Trelmo";
        EXPECT_EQ(e.m_targetChoice->GetSelection(), 6);
        EXPECT_EQ(e.m_assignMinSpin->GetValue(), 20);
        EXPECT_EQ(e.m_assignMaxSpin->GetValue(), 230);
        EXPECT_EQ(e.m_axisChoice->GetSelection(), 1);
        EXPECT_EQ(e.m_depthSpin->GetValue(), 99);
        EXPECT_EQ(e.m_smoothingSpin->GetValue(), 88);
        EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), 1023);
        EXPECT_EQ(e.m_yCalibrationSpin->GetValue(), 300);
        EXPECT_EQ(e.m_currentPresetChoice->GetSelection(), 0) << "never set from the block";
        EXPECT_TRUE(events.hubPedalChanged.empty());
    }
}

// A document without the tail keys (or with words for them) sets those
// bytes to 0, no default stands in, and the spins show 0; the record carries
// the zeros (and bytes 23 and 24 of a 25-byte member as they were). Offline
// or with the hub closed the block alone takes it.
TEST_F(VandrimelDocuments, MissingOrWordTailKeysLoadAsZerosAndTheSpinsShowZero) {
    struct Model {
        int model;
        std::vector<std::pair<const char*, const char*>> keys;  // besides the word-valued tail keys
        Bytes loaded;                                           // the keyed bytes then
        std::size_t thirdKnobByte;
    };
    const Model models[] = {
        {227,
         {{"effect", "4"}, {"drive", "12"}, {"voice", "13"}, {"gate_level", "1"}},
         {12, 13, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         2},
        {226,
         {{"effect", "4"}, {"depth", "12"}, {"speed", "13"}},
         {12, 0, 13, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         1},
    };
    enum class Where { hubOpen, offline, closedHub };
    for (const Model& m : models) {
        for (const Where where : {Where::hubOpen, Where::offline, Where::closedHub}) {
            SCOPED_TRACE(::testing::Message() << m.model << ", " << static_cast<int>(where));
            closeEditor();
            resetScene(m.model);
            const int slot = portOf(m.model);
            VandrimelEditor& e = where == Where::offline ? *open(m.model, -1, -1, nullptr, -1) : *open(m.model);
            hub.hub().m_isOpen = where != Where::closedHub;
            const bool onHub = where == Where::hubOpen;
            const Bytes before = block();
            PresetDocOf<227> doc;
            for (const auto& [key, text] : m.keys) {
                doc.with(key, text);
            }
            doc.with("assign_max", "loud").with("tm_gain", "");

            e.LoadPresetXml(doc.preset);

            Bytes expected = m.loaded;
            if (before.size() == 25) {
                expected.push_back(before[23]);
                expected.push_back(before[24]);
            }
            EXPECT_EQ(block(), expected);
            for (wxSpinCtrlDouble* spin :
                 {static_cast<wxSpinCtrlDouble*>(e.m_assignMinSpin), static_cast<wxSpinCtrlDouble*>(e.m_assignMaxSpin),
                  static_cast<wxSpinCtrlDouble*>(e.m_depthSpin), static_cast<wxSpinCtrlDouble*>(e.m_smoothingSpin),
                  static_cast<wxSpinCtrlDouble*>(e.m_xCalibrationSpin),
                  static_cast<wxSpinCtrlDouble*>(e.m_yCalibrationSpin)}) {
                EXPECT_EQ(spin->GetValue(), 0) << spin->GetId();
            }
            EXPECT_EQ(e.m_knobs[2]->GetValue(), expected[m.thirdKnobByte]);
            if (onHub) {
                EXPECT_EQ(sent(), recordWrite(m.model, channelOf(m.model), kSceneFirmwareMinor, 1, expected));
                EXPECT_EQ(slotBytes(slot), expected);
            } else {
                EXPECT_TRUE(hub.sent().empty());
                EXPECT_FALSE(e.IsPresetEdited());
                EXPECT_EQ(slotBytes(slot), sceneSettings(m.model)) << "nothing reaches the scene";
                EXPECT_FALSE(document.isModified());
            }
            hub.hub().m_isOpen = true;
        }
    }
}

// The nine-knob members: every key loaded ("300" as 44), bytes 23 and 24 of
// the 25-byte members kept from the scene or from a read of the pedal, the
// record written once with the model's count and every byte, the slot
// mirrored and the controls showing the load.
TEST_F(VandrimelDocuments, ALoadKeepsTheBytesWithoutAKeyAndWritesThemBack) {
    struct Case {
        int model;
        const char* key300;  // a knob's key, loaded from "300"
        std::size_t effectByte;
        std::size_t knobByte;  // of the knob first on screen
    };
    const Case cases[] = {
        {223, "frequency", 9, 0},
        {224, "frequency", 9, 0},
        {225, "time", 9, 0},
        {226, "depth", 9, 0},
    };
    // Bytes 0 to 22, both 0 and 1 at 44.
    const Bytes keyed = {44, 44, 8, 7, 6, 5, 10, 2, 1, 11, 2, 3, 6, 20, 230, 1, 99, 88, 0xFF, 3, 0x2C, 1, 1};
    for (const Case& c : cases) {
        for (const bool readFirst : {false, true}) {
            SCOPED_TRACE(::testing::Message() << c.model << (readFirst ? ", after a read" : ", scene shown"));
            closeEditor();
            resetScene(c.model);
            VandrimelEditor& e = *open(c.model);
            if (readFirst) {
                e.ReadDevicePreset();
                e.WaitForSends();
                flushToolkitEvents();
                ASSERT_EQ(block(), pedalSettings(c.model));
                hub.transport().clearRecord();
            }
            const Bytes before = block();
            PresetDocOf<227> doc;
            for (const auto& [key, at] : fileKeys(c.model)) {
                doc.with(key, key == c.key300 ? "300" : std::to_string(keyed[at]));
            }

            e.LoadPresetXml(doc.preset);

            Bytes expected = keyed;
            if (blockSizeOf(c.model) == 25) {
                expected.push_back(before[23]);
                expected.push_back(before[24]);
                EXPECT_NE(before[23], 0);
                EXPECT_NE(before[24], 0);
            }
            EXPECT_EQ(block(), expected);
            EXPECT_EQ(sent(),
                      recordWrite(c.model, channelOf(c.model), readFirst ? kPedalFirmwareMinor : kSceneFirmwareMinor,
                                  readFirst ? 0 : 1, expected));
            EXPECT_EQ(slotBytes(portOf(c.model)), expected);
            EXPECT_EQ(e.m_knobs[0]->GetValue(), expected[c.knobByte]);
            EXPECT_EQ(e.m_effectChoice->GetSelection(), expected[c.effectByte]);
            EXPECT_EQ(e.m_assignMaxSpin->GetValue(), 230);
            EXPECT_EQ(e.m_xCalibrationSpin->GetValue(), 1023);
        }
    }
}

// A save writes every key in file order (21, or 23 in the nine-knob
// members), each byte as an unsigned number; a calibration of 1023 as "255"
// and "3". A fresh editor that loads what was saved has the same block, but
// for bytes 23 and 24, which no key carries: 0 there.
TEST_F(VandrimelDocuments, ASaveWritesTheKeysInFileOrderAndLoadsBackTheSame) {
    struct Case {
        int model;
        std::size_t keys;
        std::size_t xCalLow;
    };
    const Case cases[] = {{220, 21, 16}, {221, 21, 16}, {223, 23, 18}, {224, 23, 18},
                          {225, 23, 18}, {226, 23, 18}, {227, 21, 16}, {228, 21, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        closeEditor();
        resetScene(c.model);
        VandrimelEditor& e = *open(c.model);
        spinTo(*e.m_xCalibrationSpin, 1023);
        turn(*e.m_knobs[1], 255);
        const Bytes saved = block();
        ASSERT_EQ(saved[c.xCalLow], 255);
        ASSERT_EQ(saved[c.xCalLow + 1], 3);
        PresetDocOf<227> doc;

        e.SavePresetXml(doc.doc, doc.preset);

        PresetElements expected;
        for (const auto& [key, at] : fileKeys(c.model)) {
            expected.emplace_back(key, std::to_string(saved[at]));
        }
        EXPECT_EQ(expected.size(), c.keys);
        EXPECT_EQ(doc.elements(), expected);

        closeEditor();
        resetScene(c.model);
        VandrimelEditor& again = *open(c.model, -1, -1, nullptr, -1);
        again.LoadPresetXml(doc.preset);
        Bytes loaded = saved;
        if (loaded.size() == 25) {
            ASSERT_NE(saved[23], 0);
            loaded[23] = loaded[24] = 0;
        }
        EXPECT_EQ(block(), loaded);
        EXPECT_EQ(again.m_xCalibrationSpin->GetValue(), 1023);
    }
}

}  // namespace
}  // namespace orvel::test
