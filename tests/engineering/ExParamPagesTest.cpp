// The spring page of the engineering panel ("The Rest of the Spring
// Controls"), built by Create from its rows: one row of name label, spin
// control and description per engine parameter, each control showing its
// row's default; what a change of a control sends to an emulated reverb,
// where the words land in the configuration buffer, the bounds message for
// words beyond it, the page loop of send all, and the spring spins Create
// sets up before the page.

#include "base/Prompts.h"
#include "device/wxtyUsbDevice.h"
#include "engineering/AlgorithmPositions.h"
#include "engineering/ExParamPageFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/SizerOutlineText.h"
#include "engineering/TY261_Test_Editor.h"
#include "sim/EmulatedDevice.h"
#include "sim/EmulatorCatalog.h"
#include "support/GuiTest.h"
#include "support/ScriptedPrompter.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

constexpr std::size_t kSpringRows = 55;

// Every row's parameter index, in page order.
const int kSpringIndices[kSpringRows] = {75,  76,  77,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,
                                         89,  92,  93,  95,  96,  98,  99,  101, 102, 104, 105, 107, 108, 109,
                                         110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 128, 129, 131,
                                         132, 134, 135, 137, 138, 140, 141, 143, 144, 146, 147, 149, 150};
// The rows that do not start at 0.
const std::map<std::size_t, double> kSpringDefaults = {
    {2, 0.7},  {4, 0.7}, {8, 0.9}, {10, 0.9}, {22, 1},  {23, 1},   {28, 0.7}, {32, 0.7}, {34, 0.7},
    {38, 0.7}, {40, 48}, {41, 33}, {43, 39},  {46, 72}, {48, 0.7}, {50, 0.7}, {51, 0.7}, {53, 0.7},
};
// The all-pass lengths are whole numbers; every other row a fraction.
bool wholeRow(std::size_t i) { return i >= 39 && i <= 46; }
double defaultOf(std::size_t i) {
    const auto d = kSpringDefaults.find(i);
    return d != kSpringDefaults.end() ? d->second : 0.0;
}

class ExParamPagesTest : public ExParamPageFixture {
protected:
    static wxtySpinCtrlDouble& row(P& panel, std::size_t i) {
        auto* spin = dynamic_cast<wxtySpinCtrlDouble*>(panel.springExControls.at(i));
        EXPECT_NE(spin, nullptr) << "row " << i;
        return *spin;
    }
};

// ---- Building the page ----

TEST_F(ExParamPagesTest, EveryRowHasItsNamedControlShowingTheDefault) {
    P* panel = construct("262");
    ASSERT_EQ(panel->springExInfos.size(), kSpringRows);
    ASSERT_EQ(panel->springExControls.size(), kSpringRows);
    std::set<int> ids;
    for (std::size_t i = 0; i < kSpringRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        wxtySpinCtrlDouble& spin = row(*panel, i);
        const wxString name = wxString::Format("m_spring_ex_param_%d", static_cast<int>(i));
        EXPECT_EQ(spin.GetName(), name);
        // Configuration files find the control by that name.
        EXPECT_EQ(panel->FindWindow(name), &spin);
        EXPECT_EQ(spin.GetParent(), panel->m_spring_rest_box);
        EXPECT_TRUE(spin.HasFlag(wxSP_ARROW_KEYS));
        EXPECT_TRUE(spin.HasFlag(wxTE_PROCESS_ENTER));
        EXPECT_TRUE(ids.insert(spin.GetId()).second) << "a second control on id " << spin.GetId();
        EXPECT_NE(spin.GetId(), wxID_STATIC);
        // The row at the same position is the control's.
        EXPECT_EQ(panel->springExInfos[i].paramIndex, kSpringIndices[i]);
        EXPECT_DOUBLE_EQ(spin.GetValue(), defaultOf(i));
        if (wholeRow(i)) {
            EXPECT_EQ(spin.GetMin(), 0.0);
            EXPECT_EQ(spin.GetMax(), 1000.0);
            EXPECT_EQ(spin.GetIncrement(), 1.0);
            EXPECT_EQ(spin.GetDigits(), 0u);
        } else {
            // Up to 1.5, although the rows say 1.
            EXPECT_EQ(spin.GetMin(), 0.0);
            EXPECT_EQ(spin.GetMax(), 1.5);
            EXPECT_DOUBLE_EQ(spin.GetIncrement(), 0.01);
            EXPECT_EQ(spin.GetDigits(), 2u);
        }
    }
    const struct Shown {
        std::size_t row;
        const char* text;
    } shown[] = {{0, "0.00"}, {2, "0.70"}, {8, "0.90"}, {22, "1.00"}, {39, "0"}, {40, "48"}, {46, "72"}, {54, "0.00"}};
    for (const Shown& s : shown) {
        EXPECT_EQ(row(*panel, s.row).GetTextValue(), s.text) << "row " << s.row;
    }
}

TEST_F(ExParamPagesTest, EachRowIsANameLabelTheControlAndADescription) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kYelvin);
    panel->Layout();
    wxStaticBoxSizer* page = panel->m_spring_rest_sizer;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetItemCount(), kSpringRows);
    ASSERT_EQ(panel->springExInfos.size(), kSpringRows);

    // The first row as the sizers hold it.
    auto* first = dynamic_cast<wxBoxSizer*>(page->GetItem(std::size_t{0})->GetSizer());
    ASSERT_NE(first, nullptr);
    const std::string firstRow = "(0 ALL|CV 2) text \"Left Input to Center Pre-Delay\"\n(0 ALL|CV 2) #" +
                                 std::to_string(panel->springExControls[0]->GetId()) +
                                 "\n(0 ALL|CV 2) text \"what does this do???\"\n";
    EXPECT_EQ(sizer::outline(*first), firstRow);

    const wxColour white(255, 255, 255);
    for (std::size_t i = 0; i < kSpringRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const wxSizerItem* item = page->GetItem(i);
        ASSERT_NE(item->GetSizer(), nullptr);
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetFlag(), wxEXPAND | wxALL);
        EXPECT_EQ(item->GetBorder(), 0);
        auto* line = dynamic_cast<wxtyBoxSizer*>(item->GetSizer());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetOrientation(), wxHORIZONTAL);
        ASSERT_EQ(line->GetItemCount(), 3u);
        for (const wxSizerItem* part : line->GetChildren()) {
            EXPECT_EQ(part->GetProportion(), 0);
            EXPECT_EQ(part->GetFlag(), wxALL | wxALIGN_CENTER_VERTICAL);
            EXPECT_EQ(part->GetBorder(), 2);
            EXPECT_EQ(part->GetWindow()->GetParent(), panel->m_spring_rest_box);
        }
        const auto* label = dynamic_cast<wxtyStatusLabel*>(line->GetItem(std::size_t{0})->GetWindow());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetId(), wxID_STATIC);
        EXPECT_EQ(label->GetLabel(), panel->springExInfos[i].name);
        EXPECT_EQ(label->GetBackgroundColour(), panel->springExInfos[i].colour);
        EXPECT_EQ(label->GetForegroundColour(), white);
        EXPECT_GE(label->GetSize().x, 200) << "200 wide, or as wide as its name";
        EXPECT_GE(label->GetSize().x, label->GetBestSize().x);
        EXPECT_EQ(label->GetSize().y, 20);
        EXPECT_EQ(line->GetItem(1)->GetWindow(), panel->springExControls[i]);
        EXPECT_GE(panel->springExControls[i]->GetSize().x, 100);
        const auto* description = dynamic_cast<wxtyStaticText*>(line->GetItem(2)->GetWindow());
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->GetId(), wxID_STATIC);
        EXPECT_EQ(description->GetName(), "staticText");
        EXPECT_EQ(description->GetLabel(), panel->springExInfos[i].description);
        EXPECT_EQ(description->GetSize(), wxSize(200, 20));
    }

    // Rows at the edges of the colour bands and of the descriptions.
    const struct Look {
        std::size_t row;
        const char* name;
        wxColour colour;
        const char* description;
    } looks[] = {
        {0, "Left Input to Center Pre-Delay", {79, 129, 189}, "what does this do???"},
        {5, "Right Input to Left Pre-Delay", {79, 129, 189}, "what does this do???"},
        {6, "Left Feedback to Center Pre-Delay", {120, 170, 230}, " "},
        {12, "Center Feedback to Center Pre-Delay", {120, 170, 230}, ""},
        {18, "RIght Pre-Delay to Left Injector", {221, 194, 4}, " "},
        {21, "Left Feedback to Right Injector", {128, 128, 128}, " "},
        {27, "Right to Injector Short Center", {113, 0, 225}, " "},
        {38, "Left to Injector Long Left", {128, 128, 64}, " "},
        {39, "All Pass Long 1 Right", {215, 107, 0}, " "},
        {54, "Output D to Wet Left", {0, 128, 128}, " "},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE("row " + std::to_string(l.row));
        wxSizer* line = page->GetItem(l.row)->GetSizer();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetItem(std::size_t{0})->GetWindow()->GetLabel(), l.name);
        EXPECT_EQ(line->GetItem(std::size_t{0})->GetWindow()->GetBackgroundColour(), l.colour);
        EXPECT_EQ(line->GetItem(2)->GetWindow()->GetLabel(), l.description);
    }
}

// The values are set by program while the page is built, before the panel
// has its device or its buffer: a handler run then would have logged its
// word and asked about a buffer of no size.
TEST_F(ExParamPagesTest, BuildingThePageSendsNothing) {
    P* panel = construct("262");
    EXPECT_EQ(wordsSent(*pedal, sentBeforePanel), std::vector<Word>{});
    EXPECT_TRUE(panel->logText->GetValue().empty());
    EXPECT_TRUE(prompter.requests().empty());
    EXPECT_EQ(std::vector<std::uint8_t>(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end()),
              std::vector<std::uint8_t>(TY261_Test_Editor::kCreateBufferSize, 0xFF));
}

// ---- Changing a row ----

TEST_F(ExParamPagesTest, AChangedRowSendsItsWordToItsIndex) {
    const std::vector<RowChange> changes = {
        {"row 2 at 0.7", [](P& p) { spin(row(p, 2), 0.7); }, {{77, 0x599999}}},
        {"a fraction row at its maximum", [](P& p) { spin(row(p, 47), 1.5); }, {{140, 0xC00000}}},
        {"a fraction row past its maximum is held at 1.5", [](P& p) { spin(row(p, 0), 2); }, {{75, 0xC00000}}},
        {"a fraction row at 0", [](P& p) { spin(row(p, 4), 0); }, {{79, 0}}},
        // The control holds what it shows.
        {"a value between hundredths", [](P& p) { spin(row(p, 8), 0.333); }, {{83, 0x2A3D70}}},
        {"the last row", [](P& p) { spin(row(p, 54), 0.5); }, {{150, 0x400000}}},
        {"row 40 at 48", [](P& p) { spin(row(p, 40), 48); }, {{129, 48}}},
        {"a whole-number row at its maximum", [](P& p) { spin(row(p, 46), 1000); }, {{138, 1000}}},
        {"a whole-number row past its maximum", [](P& p) { spin(row(p, 39), 5000); }, {{128, 1000}}},
        // The row sends the number the event carries.
        {"the event's value, not the control's",
         [](P& p) {
             row(p, 1).SetValue(0.5);
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, row(p, 1).GetId(), 0.25);
             raise(row(p, 1), event);
         },
         {{76, 0x200000}}},
        // A spin of the group outside the page is none of the page's rows.
        {"an id of no page control",
         [](P& p) {
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_spring_time_scale->GetId(), 0.5);
             p.OnSpringExParam(event);
         },
         {}},
    };
    P* panel = construct("262");
    // The spring engine's buffer holds every row's index.
    pick(*panel->m_program_type, kYelvin);
    for (const RowChange& c : changes) {
        SCOPED_TRACE(c.what);
        panel->logText->ChangeValue("none");
        const std::size_t from = pedal->sent().size();
        c.act(*panel);
        panel->WaitForSends();
        EXPECT_EQ(wordsSent(*pedal, from), c.words);
        for (const Word& w : c.words) {
            EXPECT_EQ(panel->configBuffer.word(w.index), w.value) << w.index;
        }
        EXPECT_EQ(panel->logText->GetValue(), c.words.empty() ? "none" : exParamLogLine(c.words.back().value));
    }
    EXPECT_TRUE(prompter.requests().empty());
}

// A number typed into a row and confirmed with Enter goes out as the control
// then shows it, held to the range.
TEST_F(ExParamPagesTest, ATypedNumberSendsTheValueTheRowShows) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kYelvin);
    frame->Show();
    frame->Raise();
    wxtySpinCtrlDouble& spin = row(*panel, 47);
    wxUIActionSimulator input;
    const struct Case {
        const char* typed;
        const char* shown;
        std::uint32_t word;
    } cases[] = {{"2.5", "1.50", 0xC00000}, {"0.75", "0.75", 0x600000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        spin.SetFocus();
        ASSERT_TRUE(waitForToolkit([&] { return spin.HasFocus(); })) << "the row got no focus";
        spin.SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(waitForToolkit([&] { return spin.GetTextValue().empty(); }));
        input.Text(c.typed);
        ASSERT_TRUE(waitForToolkit([&] { return spin.GetTextValue() == c.typed; })) << spin.GetTextValue();
        const std::size_t from = pedal->sent().size();
        input.Char(WXK_RETURN);
        ASSERT_TRUE(waitForToolkit([&] { return !wordsSent(*pedal, from).empty(); }));
        flushToolkitEvents();
        EXPECT_EQ(wordsSent(*pedal, from), (std::vector<Word>{{140, c.word}}));
        EXPECT_EQ(spin.GetTextValue(), c.shown);
    }
}

// Before an algorithm gives the buffer its size, the 296 bytes Create leaves
// end below the first spring index: each word still reaches the pedal and the
// log, and the user is told once per word. The spring engines' buffers hold
// them; a spring pedal takes them eight further on.
TEST_F(ExParamPagesTest, WordsBeyondTheBufferAreSentButToldAboutOnceEach) {
    const struct Case {
        const char* what;
        const char* emulator;
        int algorithm;  // -1: none picked
        bool fits;
    } cases[] = {
        {"after Create", "262", -1, false},
        {"Yelvin", "262", kYelvin, true},
        {"Outboard Spring", "262", kOutboardSpring, true},
        {"a spring pedal", "249", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* panel = construct(c.emulator);
        if (c.algorithm >= 0) {
            pick(*panel->m_program_type, c.algorithm);
        }
        const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
        const std::size_t messages = boundsMessages();
        if (!c.fits) {
            prompter.answerMessage(wxOK);
            prompter.answerMessage(wxOK);
        }
        const std::size_t from = pedal->sent().size();
        spin(row(*panel, 2), 0.7);
        spin(row(*panel, 40), 48);
        EXPECT_EQ(boundsMessages() - messages, c.fits ? 0u : 2u);
        EXPECT_EQ(panel->logText->GetValue(), "30, 0.00");
        if (c.fits) {
            EXPECT_EQ(panel->configBuffer.word(77), 0x599999u);
            EXPECT_EQ(panel->configBuffer.word(129), 48u);
        } else {
            EXPECT_EQ(std::vector<std::uint8_t>(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end()),
                      before);
        }
        const std::vector<Bytes> reports = reportsWith(*pedal, from, 0x71);
        ASSERT_EQ(reports.size(), 2u);
        if (std::string(c.emulator) == "249") {
            // 0x71, the id, the word; ids eight further on.
            EXPECT_EQ(Bytes(reports[0].begin(), reports[0].begin() + 7),
                      (Bytes{0x71, 0x00, 85, 0x00, 0x59, 0x99, 0x99}));
            EXPECT_EQ(Bytes(reports[1].begin(), reports[1].begin() + 7), (Bytes{0x71, 0x00, 137, 0, 0, 0, 48}));
        } else {
            EXPECT_EQ(wordsSent(*pedal, from), (std::vector<Word>{{77, 0x599999}, {129, 48}}));
        }
        panel->Destroy();
    }
}

// ---- Send all's page loop ----

TEST_F(ExParamPagesTest, ThePageLoopSendsEveryRowFromItsControlInOrder) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kYelvin);
    // Left by the user without an event: the loop reads the controls.
    row(*panel, 0).SetValue(0.25);
    row(*panel, 39).SetValue(7);
    row(*panel, 53).SetValue(1.25);
    std::vector<Word> expected;
    for (std::size_t i = 0; i < kSpringRows; ++i) {
        const double v = i == 0 ? 0.25 : i == 39 ? 7 : i == 53 ? 1.25 : defaultOf(i);
        expected.push_back({kSpringIndices[i], wholeRow(i) ? static_cast<std::uint32_t>(v) : fixedPoint(v)});
    }
    const std::size_t from = pedal->sent().size();
    panel->SendExParamPage(panel->springExInfos, panel->springExControls);
    panel->WaitForSends();
    EXPECT_EQ(wordsSent(*pedal, from), expected);
    EXPECT_EQ(panel->configBuffer.word(75), 0x200000u);
    EXPECT_EQ(panel->configBuffer.word(128), 7u);
    EXPECT_EQ(panel->configBuffer.word(149), 0xA00000u);
    EXPECT_EQ(panel->logText->GetValue(), "0, 0.00");
    EXPECT_TRUE(prompter.requests().empty());
}

// ---- The spring spins set up before the page ----

TEST_F(ExParamPagesTest, CreateSetsTheSpringSpinsUpBeforeThePage) {
    const struct Case {
        const char* what;
        wxtySpinCtrlDouble* P::*member;
        double min;
        double max;
        double increment;
        unsigned digits;
        double value;
        const char* shown;
    } cases[] = {
        {"time scale", &P::m_spring_time_scale, 0, 1.5, 0.01, 2, 1, "1.00"},
        {"all-pass 1 modulation", &P::m_spring_ap1_mod, 0, 0.99, 0.01, 2, 0.85, "0.85"},
        {"all-pass 2 modulation", &P::m_spring_ap2_mod, 0, 0.99, 0.01, 2, 0.75, "0.75"},
        {"centre LFO rate", &P::m_spring_lfo_center_rate, 0.1, 20, 0.01, 2, 0.1, "0.10"},
        {"right LFO rate", &P::m_spring_lfo_right_rate, 0.1, 20, 0.01, 2, 0.1, "0.10"},
        {"left LFO rate", &P::m_spring_lfo_left_rate, 0.1, 20, 0.01, 2, 0.1, "0.10"},
        {"wet filter Q", &P::m_spring_wet_biquad_q, 0.1, 5, 0.01, 2, 0.7, "0.70"},
        {"wet filter boost", &P::m_spring_wet_biquad_boost, -12, 12, 0.01, 2, 0, "0.00"},
        {"wet filter frequency", &P::m_spring_wet_biquad_freq, 100, 8000, 1, 0, 1000, "1000"},
    };
    P* panel = construct("262");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const wxtySpinCtrlDouble& s = *(panel->*c.member);
        EXPECT_DOUBLE_EQ(s.GetMin(), c.min);
        EXPECT_DOUBLE_EQ(s.GetMax(), c.max);
        EXPECT_DOUBLE_EQ(s.GetIncrement(), c.increment);
        EXPECT_EQ(s.GetDigits(), c.digits);
        EXPECT_DOUBLE_EQ(s.GetValue(), c.value);
        EXPECT_EQ(s.GetTextValue(), c.shown);
    }
}

}  // namespace
