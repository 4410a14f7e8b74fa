// The JVT editors' preset documents: a load takes every key (missing or
// non-numeric ones as 0, numbers by their low 8 bits), shows it, and with a
// device writes the record once; a save writes the 21 keys in file order.

#include "editors/kit/PresetDocSupport.h"
#include "editors/vandrimel/VandrimelTestRig.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

#include <string>
#include <vector>

namespace orvel::test {
namespace {

const std::vector<std::string> kTailKeys = {
    "option",       "ext_control_mode", "source",      "assign_min",  "assign_max",  "tm_axis",       "tm_gain",
    "tm_smoothing", "tm_x_cal_lo",      "tm_x_cal_hi", "tm_y_cal_lo", "tm_y_cal_hi", "current_preset"};

std::vector<std::string> fileOrder(int model) {
    std::vector<std::string> names = {"effect", "drive",     model == 227 ? "voice" : "mix", "output", "treble", "mid",
                                      "bass",   "gate_level"};
    names.insert(names.end(), kTailKeys.begin(), kTailKeys.end());
    return names;
}
// The block byte of each key in file order.
const std::vector<std::size_t> kOffsets = {6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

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
        const std::vector<std::string> names = fileOrder(model);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string text = names[i] == "drive" ? "300" : std::to_string(loaded[kOffsets[i]]);
            doc.with(names[i], text);
        }
        EditorEvents events;

        e.LoadPresetXml(doc.preset);

        EXPECT_EQ(block(), loaded);
        EXPECT_EQ(sent(),
                  recordWrite(model, model == 227 ? kJvtChannel : kJvtBassChannel, kSceneFirmwareMinor, 1, loaded));
        EXPECT_EQ(slotBytes(model == 227 ? 0 : 1), loaded);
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
// the zeros. Offline or with the hub closed the block alone takes it.
TEST_F(VandrimelDocuments, MissingOrWordTailKeysLoadAsZerosAndTheSpinsShowZero) {
    enum class Where { onHub, offline, closedHub };
    for (const Where where : {Where::onHub, Where::offline, Where::closedHub}) {
        SCOPED_TRACE(static_cast<int>(where));
        closeEditor();
        resetScene();
        VandrimelEditor& e = where == Where::offline ? *open(227, -1, -1, nullptr, -1) : *open(227);
        hub.hub().m_isOpen = where != Where::closedHub;
        const bool onHub = where == Where::onHub;
        PresetDocOf<227> doc;
        doc.with("effect", "4").with("drive", "12").with("voice", "13").with("gate_level", "1");
        doc.with("assign_max", "loud").with("tm_gain", "");

        e.LoadPresetXml(doc.preset);

        const Bytes expected = {12, 13, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(block(), expected);
        for (wxSpinCtrlDouble* spin :
             {static_cast<wxSpinCtrlDouble*>(e.m_assignMinSpin), static_cast<wxSpinCtrlDouble*>(e.m_assignMaxSpin),
              static_cast<wxSpinCtrlDouble*>(e.m_depthSpin), static_cast<wxSpinCtrlDouble*>(e.m_smoothingSpin),
              static_cast<wxSpinCtrlDouble*>(e.m_xCalibrationSpin),
              static_cast<wxSpinCtrlDouble*>(e.m_yCalibrationSpin)}) {
            EXPECT_EQ(spin->GetValue(), 0) << spin->GetId();
        }
        EXPECT_EQ(e.m_knobs[2]->GetValue(), 0);
        if (onHub) {
            EXPECT_EQ(sent(), recordWrite(227, kJvtChannel, kSceneFirmwareMinor, 1, expected));
            EXPECT_EQ(slotBytes(0), expected);
        } else {
            EXPECT_TRUE(hub.sent().empty());
            EXPECT_FALSE(e.IsPresetEdited());
            EXPECT_EQ(slotBytes(0), sceneSettings(227)) << "nothing reaches the scene";
            EXPECT_FALSE(document.isModified());
        }
        hub.hub().m_isOpen = true;
    }
}

// A save writes the 21 keys in file order, each byte as an unsigned
// number; a calibration of 1023 as "255" and "3". A load of what was saved
// gives the same block.
TEST_F(VandrimelDocuments, ASaveWritesTheKeysInFileOrderAndLoadsBackTheSame) {
    for (const int model : {227, 228}) {
        SCOPED_TRACE(model);
        closeEditor();
        resetScene();
        VandrimelEditor& e = *open(model);
        spinTo(*e.m_xCalibrationSpin, 1023);
        turn(*e.m_knobs[1], 255);
        const Bytes saved = block();
        ASSERT_EQ(saved[16], 255);
        ASSERT_EQ(saved[17], 3);
        PresetDocOf<227> doc;

        e.SavePresetXml(doc.doc, doc.preset);

        const std::vector<std::string> names = fileOrder(model);
        PresetElements expected;
        for (std::size_t i = 0; i < names.size(); ++i) {
            expected.emplace_back(names[i], std::to_string(saved[kOffsets[i]]));
        }
        EXPECT_EQ(doc.elements(), expected);

        closeEditor();
        resetScene();
        VandrimelEditor& again = *open(model, -1, -1, nullptr, -1);
        again.LoadPresetXml(doc.preset);
        EXPECT_EQ(block(), saved);
        EXPECT_EQ(again.m_xCalibrationSpin->GetValue(), 1023);
    }
}

}  // namespace
}  // namespace orvel::test
