// The algorithm choice of the engineering panel (which groups show, which
// common controls apply, the buffer's size, the assignment lists, the test
// mode sent to an open reverb) and the wet injection biquad section.

#include "base/Prompts.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatorCatalog.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/statbox.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using BoxMember = wxStaticBox* P::*;
using Names = std::vector<std::string>;

const BoxMember kAllBoxes[] = {&P::m_common_box,
                               &P::m_lofi_duck_swell_box,
                               &P::m_lofi_destructive_box,
                               &P::m_lofi_formant_box,
                               &P::m_tremolo_box,
                               &P::m_pitch_detune_box,
                               &P::m_pitch_sequencer_box,
                               &P::m_pitch_double_box,
                               &P::m_spring_box,
                               &P::m_reverse_box,
                               &P::m_hall_box,
                               &P::m_laser_box,
                               &P::m_plate_box,
                               &P::m_comb_box};

const Names kFixed = {
    "Bass", "Output", "Diffusion", "Reverb Mod Depth", "Mod Rate", "Pre-Delay Feedback", "Pre-Delay Mod Depth", "Size"};

Names withFixed(const Names& appended) {
    Names names = kFixed;
    names.insert(names.end(), appended.begin(), appended.end());
    return names;
}

Names entriesOf(const wxChoice& choice) {
    Names names;
    for (unsigned i = 0; i < choice.GetCount(); ++i) {
        names.push_back(choice.GetString(i).utf8_string());
    }
    return names;
}

class AlgorithmSelectionTest : public ::testing::Test {
protected:
    AlgorithmSelectionTest() : m_previous(orvel::installPrompter(&m_prompter)) {
        m_frame = new wxFrame(nullptr, wxID_ANY, "engineering");
    }
    ~AlgorithmSelectionTest() override {
        m_frame->Destroy();
        orvel::installPrompter(m_previous);
    }

    P* panelFor(wxtyUsbDevice* device) {
        return new P(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, device);
    }

    static void choose(P& panel, int n) { pick(*panel.m_program_type, n); }

    static bool allFF(const P& panel) {
        for (const auto b : panel.configBuffer.bytes()) {
            if (b != 0xFF) {
                return false;
            }
        }
        return true;
    }

    orvel::test::ScriptedPrompter m_prompter;
    orvel::Prompter* m_previous;
    wxFrame* m_frame;
};

enum class Damping { enabled, disabled, unchanged };

struct Row {
    int n;
    std::vector<BoxMember> shown;
    Damping damping;
    bool scale;
    std::size_t size;
    Names names;
};

const Names kTremoloNames = {"Tremolo Depth",      "Tremolo Rate",
                             "Tremolo Shape",      "Tremolo Options - Not for Knob",
                             "Tremolo L/R Offset", "Soft Control - Unassigned"};
const Names kOrsoloNames = {"Pre-Delay Feedback Hi-Cut", "Pre-Delay Feedback Low-Cut",
                            "Early Reflections Level",   "Reverb Level",
                            "Custom 5 - Unassigned",     "Soft Control - Unassigned"};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {0, {&P::m_common_box}, Damping::enabled, true, 296, kOrsoloNames},
        {1,
         {&P::m_common_box, &P::m_lofi_duck_swell_box, &P::m_lofi_destructive_box},
         Damping::disabled,
         false,
         460,
         {"Destruct - Distortion", "Destruct - Quantize", "Destruct - Sample Rate Reduction", "Clean/Destruct Mix",
          "Destruct High Cut", "Soft Control - Unassigned"}},
        {2,
         {&P::m_common_box, &P::m_pitch_detune_box, &P::m_pitch_sequencer_box},
         Damping::enabled,
         false,
         388,
         {"Normal/Pitch Shift Mix", "Pitch Shift Modulation", "Pitch Shift High Cut", "Pitch Selection",
          "Pitch Feedback", "Soft Control - Unassigned"}},
        {3,
         {&P::m_common_box, &P::m_pitch_double_box},
         Damping::enabled,
         false,
         324,
         {"Normal/Pitch Shift Mix", "Pitch Shift Modulation", "Pitch Shift High Cut", "Pitch 1 Control - Not for Knob",
          "Pitch 2 Control - Not for Knob", "Smart Pitch Control"}},
        {4,
         {&P::m_common_box, &P::m_lofi_duck_swell_box, &P::m_tremolo_box},
         Damping::disabled,
         false,
         380,
         kTremoloNames},
        {5, {&P::m_common_box}, Damping::enabled, true, 296, kOrsoloNames},
        {6, {&P::m_spring_box}, Damping::unchanged, false, 656, kTremoloNames},
        {7,
         {&P::m_reverse_box},
         Damping::unchanged,
         false,
         620,
         {"Curve Shape - Tap Weights", "Tap Filtering Options", "Custom 3 - Unassigned", "Custom 4 - Unassigned",
          "Custom 5 - Unassigned", "Soft Control - Unassigned"}},
        {8,
         {&P::m_hall_box},
         Damping::unchanged,
         false,
         572,
         {"All Pass Modulation", "Custom 2 - Unassigned", "Custom 3 - Unassigned", "Custom 4 - Unassigned",
          "Custom 5 - Unassigned", "Soft Control - Unassigned"}},
        {9,
         {&P::m_laser_box},
         Damping::unchanged,
         false,
         356,
         {"Chain All Pass", "Offset Master", "Early Reflections Level", "Reverb Level", "Custom 5 - Unassigned",
          "Soft Control - Unassigned"}},
        {10,
         {&P::m_plate_box},
         Damping::unchanged,
         false,
         456,
         {"Metallic Mix", "Reverb Level", "Early Reflections Level", "Custom 4 - Unassigned", "Custom 5 - Unassigned",
          "Soft Control - Unassigned"}},
        {11,
         {&P::m_spring_box},
         Damping::unchanged,
         false,
         688,
         {"Drive", "Drive High Cut", "Custom 3 - Unassigned", "Custom 4 - Unassigned", "Custom 5 - Unassigned",
          "Soft Control - Unassigned"}},
        {12, {&P::m_comb_box}, Damping::unchanged, false, 408, {}},
    };
    return table;
}

TEST_F(AlgorithmSelectionTest, EachAlgorithmShowsItsGroupsSizesTheBufferAndTellsTheReverb) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&reverb.device());
    panel->forceOnAlgChangeCheck->SetValue(false);
    for (const Row& row : rows()) {
        for (const bool dampingBefore : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "algorithm " << row.n << (dampingBefore ? " after Orsolo" : " after Lo-Fi"));
            choose(*panel, dampingBefore ? 0 : 1);
            panel->configText->ChangeValue("old text");
            const std::size_t from = reverb.sent().size();
            choose(*panel, row.n);

            for (const BoxMember box : kAllBoxes) {
                const bool shown = std::find(row.shown.begin(), row.shown.end(), box) != row.shown.end();
                EXPECT_EQ((panel->*box)->IsShown(), shown) << (panel->*box)->GetLabel();
            }
            const bool damping = row.damping == Damping::unchanged ? dampingBefore : row.damping == Damping::enabled;
            EXPECT_EQ(panel->m_lf_damping->IsEnabled(), damping);
            EXPECT_EQ(panel->m_lf_damp_cutoff->IsEnabled(), damping);
            EXPECT_EQ(panel->m_dif_in_scale->IsEnabled(), row.scale);
            EXPECT_EQ(panel->m_dif_pd_scale->IsEnabled(), row.scale);
            EXPECT_EQ(panel->m_sub_type->IsEnabled(), row.n != 5);
            EXPECT_EQ(panel->configBuffer.size(), row.size);
            EXPECT_TRUE(allFF(*panel));
            EXPECT_EQ(entriesOf(*panel->m_control1_assign), withFixed(row.names));
            EXPECT_EQ(entriesOf(*panel->m_control2_assign), withFixed(row.names));
            EXPECT_EQ(panel->configText->GetValue(), "");
            // With "Force on Alg Change" off the test mode is all that goes out.
            const auto sent = reverb.sent();
            ASSERT_EQ(sent.size(), from + 1);
            EXPECT_EQ(sent[from][0], 0x7B);
            EXPECT_EQ(sent[from][1], row.n);
        }
    }
}

TEST_F(AlgorithmSelectionTest, NoSelectionKeepsGroupsAndBufferAndLeavesOnlyTheFixedNames) {
    Pedal reverb(orvel::sim::createEmulator("262"));
    P* panel = panelFor(&reverb.device());
    choose(*panel, 1);  // Lo-Fi: damping and scale switches off, 460-byte buffer
    panel->SendParam(100, 0x1234);
    panel->configText->ChangeValue("old text");
    const std::size_t from = reverb.sent().size();
    choose(*panel, wxNOT_FOUND);
    EXPECT_TRUE(panel->m_lofi_destructive_box->IsShown());
    EXPECT_FALSE(panel->m_lf_damping->IsEnabled());
    EXPECT_EQ(panel->configBuffer.size(), 460u);
    EXPECT_EQ(panel->configBuffer.word(100), 0x1234u);
    EXPECT_EQ(entriesOf(*panel->m_control1_assign), kFixed);
    EXPECT_EQ(panel->configText->GetValue(), "");
    const auto modes = reportsWith(reverb, from, 0x7B);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0][1], 0xFF);
}

TEST_F(AlgorithmSelectionTest, AssignmentsKeepTheirPositionWhileTheNewListHasIt) {
    P* panel = panelFor(nullptr);
    choose(*panel, 0);
    panel->m_control1_assign->SetSelection(10);
    panel->m_control2_assign->SetSelection(3);
    choose(*panel, 12);  // Comb: the eight fixed names only
    EXPECT_EQ(panel->m_control1_assign->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(panel->m_control2_assign->GetSelection(), 3);
    choose(*panel, 7);
    EXPECT_EQ(panel->m_control1_assign->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(panel->m_control2_assign->GetSelection(), 3);
    EXPECT_EQ(panel->m_control2_assign->GetStringSelection(), "Reverb Mod Depth");
}

TEST_F(AlgorithmSelectionTest, ChoosingTheSameAlgorithmAgainStillStartsAfresh) {
    P* panel = panelFor(nullptr);
    choose(*panel, 8);
    panel->SendParam(3, 0x400000);
    panel->configText->ChangeValue("configuration");
    choose(*panel, 8);
    EXPECT_TRUE(allFF(*panel));
    EXPECT_EQ(panel->configText->GetValue(), "");
    EXPECT_EQ(entriesOf(*panel->m_control1_assign).size(), 14u);
}

// The layout follows the choice whatever the device; only an open reverb
// hears of it.
TEST_F(AlgorithmSelectionTest, OnlyAnOpenReverbIsToldEvenWithForceOnAlgChange) {
    struct Case {
        const char* emulator;  // null: no device
        bool open;
        bool told;
    };
    for (const Case& c : {Case{"262", true, true}, Case{"263", true, true}, Case{"262", false, false},
                          Case{"249", true, false}, Case{nullptr, true, false}}) {
        SCOPED_TRACE(c.emulator != nullptr ? c.emulator : "none");
        std::unique_ptr<Pedal> pedal;
        if (c.emulator != nullptr) {
            pedal = std::make_unique<Pedal>(orvel::sim::createEmulator(c.emulator));
            pedal->device().m_isOpen = c.open;
        }
        P* panel = panelFor(pedal ? &pedal->device() : nullptr);
        ASSERT_TRUE(panel->forceOnAlgChangeCheck->GetValue());
        const std::size_t from = pedal ? pedal->sent().size() : 0;
        choose(*panel, 9);
        EXPECT_TRUE(panel->m_laser_box->IsShown());
        EXPECT_FALSE(panel->m_common_box->IsShown());
        EXPECT_EQ(panel->configBuffer.size(), 356u);
        if (pedal) {
            const auto modes = reportsWith(*pedal, from, 0x7B);
            EXPECT_EQ(modes.size(), c.told ? 1u : 0u);
            if (!c.told) {
                EXPECT_EQ(pedal->sent().size(), from);
            }
            pedal->device().m_isOpen = true;
        }
        panel->Destroy();
    }
}

// The Part's designer formulas for a low pass, worked out here.
struct Five {
    double a1, a2, b0, b1, b2;
};
Five lowPass(double f, double q, double fs) {
    const double w = 6.28318530718 * f / fs;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b1 = (1 - std::cos(w)) / a0;
    return {-2 * std::cos(w) / a0, (1 - alpha) / a0, b1 / 2, b1, b1 / 2};
}

TEST_F(AlgorithmSelectionTest, TheWetInjectionBiquadGoesToAnOpenReverbInOneReportAndIsStored) {
    const Five c = lowPass(2000, 0.7, 48000);
    const std::uint32_t words[] = {fixedPoint(c.b0), fixedPoint(c.b1), fixedPoint(c.b2), fixedPoint(-c.a1),
                                   fixedPoint(-c.a2)};
    Bytes expected = {0x73, 0, 0, 40, 0, 41, 0, 42, 0, 43, 0, 44};
    for (const std::uint32_t w : words) {
        expected.insert(expected.end(), {0, static_cast<std::uint8_t>(w >> 24), static_cast<std::uint8_t>(w >> 16),
                                         static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
    }
    for (const char* emulator : {"262", "249"}) {
        SCOPED_TRACE(emulator);
        Pedal pedal(orvel::sim::createEmulator(emulator));
        P* panel = panelFor(&pedal.device());
        panel->m_biquad_freq->SetValue(2000);
        panel->m_biquad_q->SetValue(0.7);
        const std::size_t from = pedal.sent().size();
        pick(*panel->m_biquad_type, 1);
        const auto reports = reportsWith(pedal, from, 0x73);
        if (std::string(emulator) == "262") {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + static_cast<long>(expected.size())), expected);
        }
        EXPECT_EQ(pedal.sent().size(), from + reports.size());
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(panel->configBuffer.word(40 + i), words[i]) << i;
        }
        EXPECT_EQ(panel->logText->GetValue(), "");

        // Back to "Off-Bypassed" through a change of the boost: pass-through.
        panel->m_biquad_type->SetSelection(0);
        spin(*panel->m_biquad_boost, 3);
        EXPECT_EQ(panel->configBuffer.word(40), 0x800000u);
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(panel->configBuffer.word(40 + i), 0u) << i;
        }
        panel->Destroy();
    }
}

}  // namespace
