// "Create Configuration" on the engineering panel, on an emulated reverb:
// the click fills the text control with the selected algorithm's text from
// the panel's own controls and buffer, replacing what it held, and only the
// Lo-Fi text asks the engineer to check its custom parameters, once a click.

#include "device/wxtyUsbDevice.h"
#include "engineering/AlgorithmPositions.h"
#include "engineering/ConfigurationComposer.h"
#include "engineering/GroupControlsFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using PromptKind = ScriptedPrompter::Kind;

void clickCreateConfiguration(P& panel) {
    wxCommandEvent event(wxEVT_BUTTON, orvel::engineering::ids::kCreateConfiguration);
    raise(*panel.createConfigButton, event);
}

std::vector<std::string> linesOf(const wxString& text) {
    const std::string s = text.utf8_string();
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t end = s.find("\r\n", from);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text does not end in CR LF: " << s.substr(from);
            break;
        }
        lines.push_back(s.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// The dump lines of the first block: between the TIME_KNOB_SHAPE line and
// the first END_DATA.
std::vector<std::string> dumpOf(const std::vector<std::string>& lines) {
    std::vector<std::string> dump;
    bool in = false;
    for (const std::string& l : lines) {
        if (l == "END_DATA") {
            break;
        }
        if (in) {
            dump.push_back(l);
        }
        in = in || l.starts_with("TIME_KNOB_SHAPE=");
    }
    return dump;
}

// The buffer as the dump shows its bytes (the values in brackets left out).
std::vector<std::string> bufferBytes(const P& panel) {
    std::vector<std::string> out;
    const auto bytes = panel.configBuffer.bytes();
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        out.push_back(
            wxString::Format("0x%02X, 0x%02X, 0x%02X, 0x%02X, ", bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3])
                .utf8_string());
    }
    return out;
}
std::vector<std::string> withoutValues(std::vector<std::string> dump) {
    for (std::string& l : dump) {
        l = l.substr(0, l.find('('));
    }
    return dump;
}

// How many windows below `window` (itself included) carry `name`.
int windowsNamed(const wxWindow& window, const wxString& name) {
    int n = window.GetName() == name ? 1 : 0;
    for (const wxWindow* child : window.GetChildren()) {
        n += windowsNamed(*child, name);
    }
    return n;
}

using ConfigurationTextTest = GroupControlsTest;

// The button finds the controls the text reads by window name: each name
// must be one window of the panel, a check box for the dry path, a choice
// for the time shape and the room size, a knob otherwise.
TEST_F(ConfigurationTextTest, EveryControlTheTextReadsIsOneWindowOfItsKind) {
    P* panel = panelFor(nullptr);
    for (int program = 0; program <= 12; ++program) {
        SCOPED_TRACE(program);
        const auto names = orvel::engineering::configurationControlNames(program);
        EXPECT_FALSE(names.empty());
        for (std::string_view n : names) {
            const wxString name = wxString::FromUTF8(n.data(), n.size());
            SCOPED_TRACE(name);
            EXPECT_EQ(windowsNamed(*panel, name), 1);
            wxWindow* window = panel->FindWindow(name);
            if (name.EndsWith("kill_dry")) {
                EXPECT_NE(dynamic_cast<wxCheckBox*>(window), nullptr);
            } else if (name.EndsWith("time_warp") || name == "m_sub_type") {
                EXPECT_NE(dynamic_cast<wxChoice*>(window), nullptr);
            } else {
                EXPECT_NE(dynamic_cast<wxtyColorKnob*>(window), nullptr);
            }
        }
    }
}

TEST_F(ConfigurationTextTest, LofiClickReplacesTheTextAndAsksAboutSwellAndDuckOnceEachClick) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(reverb, kLofi);
    panel->effectNumberSpin->SetValue(7);
    panel->m_control1_assign->SetSelection(2);  // "Diffusion"
    panel->m_control2_assign->SetSelection(4);  // "Mod Rate"
    panel->m_footswitch_assign->SetSelection(3);
    panel->m_hold_assign->SetSelection(1);
    panel->m_kill_dry->SetValue(true);
    // Set without an event, and the buffer emptied: only a send all by the
    // click puts the drive's words (80 and 110) and the fixed words into it.
    panel->m_drive->SetValue(0);
    panel->m_bass_shelf_level->SetValue(33);
    panel->m_lf_damping->SetValue(100);
    panel->configText->ChangeValue("left over from before");
    panel->configBuffer.replace(460);
    const std::size_t from = reverb.sent().size();

    m_prompter.answerMessage(wxOK);
    clickCreateConfiguration(*panel);

    const std::vector<SentWord> sent = wordsSent(reverb, from);
    EXPECT_NE(std::find(sent.begin(), sent.end(), SentWord{80, 0x800000}), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), SentWord{110, 0x400000}), sent.end());

    ASSERT_EQ(m_prompter.requests().size(), 1u);
    const ScriptedPrompter::Request& asked = m_prompter.requests()[0];
    EXPECT_EQ(asked.kind, PromptKind::Message);
    EXPECT_EQ(asked.message, "Is this a swell/duck effect?  Check the values for Custom params!");
    EXPECT_EQ(asked.caption, "Message");
    EXPECT_EQ(asked.style, wxOK | wxCENTRE);

    const wxString first = panel->configText->GetValue();
    const std::vector<std::string> lines = linesOf(first);
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13),
              (std::vector<std::string>{"START_DATA\t\t//Configuration 7//", "CONFIG;", "LOCATION=7;", "SIZE=460;",
                                        "DSP_ADDRESS=0;", "NAME=NONAME;", "DSP_PROGRAM=1;", "CONTROL1_ASSIGN=2;",
                                        "CONTROL2_ASSIGN=4;", "DRY_PATH=0;", "FOOTSWITCH_TAP_ASSIGN=3;",
                                        "FOOTSWITCH_HOLD_ASSIGN=1;", "TIME_KNOB_SHAPE=2;"}));
    // The dump is the buffer as it stands after send all: 115 words.
    const std::vector<std::string> dump = dumpOf(lines);
    EXPECT_EQ(dump.size(), 115u);
    EXPECT_EQ(withoutValues(dump), bufferBytes(*panel));
    if (dump.size() == 115u) {
        EXPECT_EQ(dump[52], "0x00, 0x68, 0xF5, 0xC2, (0.820000)");  // fixed word 0.82
        EXPECT_EQ(dump[80], "0x00, 0x80, 0x00, 0x00, (1.000000)");
        EXPECT_EQ(dump[89], "0x00, 0x00, 0x00, 0x00, (0.000000)");
        EXPECT_EQ(dump[110], "0x00, 0x40, 0x00, 0x00, (0.500000)");
    }
    for (const char* line :
         {"START_DATA\t\t//Configuration 7 Orvel Params//", "Engine_A=7,", "Bass_A=33,", "CustomParam1_A=0,",
          "ControlAssign_A=36,", "SwitchAssign_A=19,", "Engine_B=7,", "CustomParam1_B=0,", "ControlAssign_B=36,"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_EQ(first.Find("left over"), wxNOT_FOUND);

    // A second click composes the same text again in place of the first, and
    // asks again.
    m_prompter.answerMessage(wxOK);
    clickCreateConfiguration(*panel);
    EXPECT_EQ(m_prompter.requests().size(), 2u);
    EXPECT_EQ(panel->configText->GetValue(), first);
}

// Comb asks nothing (the scripted prompter fails any question without an
// answer) and reads its own group's dry path and time curve.
TEST_F(ConfigurationTextTest, CombClickAsksNothingAndReadsTheCombGroup) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelUnder(reverb, kComb);
    panel->m_comb_kill_dry->SetValue(true);
    panel->m_kill_dry->SetValue(false);
    panel->m_comb_time_warp->SetSelection(4);
    panel->m_dlpt_time_warp->SetSelection(0);
    panel->m_comb_time->SetValue(99);

    clickCreateConfiguration(*panel);

    EXPECT_TRUE(m_prompter.requests().empty());
    const std::vector<std::string> lines = linesOf(panel->configText->GetValue());
    for (const char* line :
         {"SIZE=408;", "DSP_PROGRAM=12;", "DRY_PATH=0;", "TIME_KNOB_SHAPE=4;", "Time_A=99,", "Time_B=99,"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    EXPECT_EQ(dumpOf(lines).size(), 102u);
}

}  // namespace
