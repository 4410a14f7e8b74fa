// The hall page of the engineering panel ("The Rest of the Hall Controls"),
// built by Create from its rows: a phase spin, an LFO source choice or a
// fraction spin per engine parameter, each showing its row's default; what
// each kind of row sends to an emulated reverb when it changes (phases as a
// cosine and a sine word two apart, the chosen source's position, fractions
// held to the row's range), the handlers leaving other rows alone, the base
// delay lengths taken after the page, and the page loop of send all.

#include "engineering/AlgorithmPositions.h"
#include "engineering/ExParamPageFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/uiaction.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orvel::test;
using P = TY261_Test_Editor;
using Word = SentWord;

constexpr std::size_t kHallRows = 42;

// Every row's parameter index (the cosine word's for the phases), in page
// order.
const int kHallIndices[kHallRows] = {
    32, 31, 36, 35, 40, 39, 42, 41, 44, 43, 46, 45,  48,  47,  50,  49,  53,  52,  55,  54,  58,
    57, 51, 56, 90, 89, 92, 91, 94, 93, 96, 95, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
};
// Every row's default: degrees, the position of the source chosen at first,
// or the fraction.
const double kHallDefaults[kHallRows] = {
    30, 15, 120, 105,                          // LFO phases
    0,  2,  1,   3,   5, 6, 6, 5, 7, 4, 4, 7,  // modulation sources
    3,  1,  5,   6,   2, 1,                    // coefficient modulation sources
    0,  0,                                     // coefficient modulation depths
    0,  0,  0,   0,   1, 0, 0, 1,              // pre-delays into the injectors
    0,  1,  0,   1,   1, 0, 0, 1, 1, 0,        // outputs into the wet signal
};

bool phaseRow(std::size_t i) { return i <= 3; }
bool hallChoiceRow(std::size_t i) { return i >= 4 && i <= 21; }
double fractionMax(std::size_t i) { return i == 22 || i == 23 ? 0.5 : 1.0; }

// The words a row sends for v, written out: a phase's cosine and sine (of v
// degrees with π as 3.14159) as fixed-point words to the index and the one
// two on; a source's position; a fraction's fixed-point word.
std::vector<Word> hallWordsOf(std::size_t i, double v) {
    const int index = kHallIndices[i];
    if (phaseRow(i)) {
        const double radians = v * 3.14159 / 180.0;
        return {{index, fixedPoint(std::cos(radians))}, {index + 2, fixedPoint(std::sin(radians))}};
    }
    if (hallChoiceRow(i)) {
        return {{index, static_cast<std::uint32_t>(v)}};
    }
    return {{index, fixedPoint(v)}};
}

class HallPageTest : public ExParamPageFixture {
protected:
    static wxtySpinCtrlDouble& spinRow(P& panel, std::size_t i) {
        auto* control = dynamic_cast<wxtySpinCtrlDouble*>(panel.hallExControls.at(i));
        EXPECT_NE(control, nullptr) << "row " << i;
        return *control;
    }
    static wxtyChoice& choiceRowOf(P& panel, std::size_t i) {
        auto* control = dynamic_cast<wxtyChoice*>(panel.hallExControls.at(i));
        EXPECT_NE(control, nullptr) << "row " << i;
        return *control;
    }
};

// ---- Building the page ----

TEST_F(HallPageTest, EveryRowHasItsNamedControlShowingTheDefault) {
    P* panel = construct("262");
    ASSERT_EQ(panel->hallExInfos.size(), kHallRows);
    ASSERT_EQ(panel->hallExControls.size(), kHallRows);
    ASSERT_NE(panel->m_hall_rest_box, nullptr);
    EXPECT_EQ(panel->m_hall_rest_box->GetLabel(), "The Rest of the Hall Controls");
    // Values and selections are set by program while Create builds the page:
    // nothing goes to the pedal.
    EXPECT_EQ(wordsSent(*pedal, sentBeforePanel), std::vector<Word>{});
    EXPECT_TRUE(prompter.requests().empty());

    std::set<int> ids;
    for (std::size_t i = 0; i < kHallRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        wxWindow* control = panel->hallExControls[i];
        ASSERT_NE(control, nullptr);
        const wxString name = wxString::Format("m_hall_ex_param_%d", static_cast<int>(i));
        EXPECT_EQ(control->GetName(), name);
        // Configuration files find the control by that name.
        EXPECT_EQ(panel->FindWindow(name), control);
        EXPECT_EQ(control->GetParent(), panel->m_hall_rest_box);
        EXPECT_GE(control->GetSize().x, 120);
        EXPECT_TRUE(ids.insert(control->GetId()).second) << "a second control on id " << control->GetId();
        EXPECT_NE(control->GetId(), wxID_STATIC);
        // The row at the same position is the control's.
        EXPECT_EQ(panel->hallExInfos[i].paramIndex, kHallIndices[i]);
        if (hallChoiceRow(i)) {
            wxtyChoice& choice = choiceRowOf(*panel, i);
            EXPECT_EQ(choice.GetCount(), 8u);
            EXPECT_EQ(choice.GetSelection(), static_cast<int>(kHallDefaults[i]));
            continue;
        }
        wxtySpinCtrlDouble& spin = spinRow(*panel, i);
        EXPECT_TRUE(spin.HasFlag(wxSP_ARROW_KEYS));
        EXPECT_TRUE(spin.HasFlag(wxTE_PROCESS_ENTER));
        EXPECT_DOUBLE_EQ(spin.GetValue(), kHallDefaults[i]);
        EXPECT_EQ(spin.GetMin(), 0.0);
        if (phaseRow(i)) {
            EXPECT_EQ(spin.GetMax(), 360.0);
            EXPECT_EQ(spin.GetIncrement(), 1.0);
            EXPECT_EQ(spin.GetDigits(), 0u);
        } else {
            EXPECT_EQ(spin.GetMax(), fractionMax(i));
            EXPECT_DOUBLE_EQ(spin.GetIncrement(), 0.01);
            EXPECT_EQ(spin.GetDigits(), 2u);
        }
    }

    // What the rows show, across the kinds.
    const struct Shown {
        std::size_t row;
        const char* text;
    } shown[] = {
        {0, "30"},
        {3, "105"},
        {4, "0 - LFO H Right/Left"},
        {5, "2 - LFO I Right/Left"},
        {12, "7 - LFO K Left/Right"},
        {21, "1 - LFO H Left/Right"},
        {22, "0.00"},
        {28, "1.00"},
        {41, "0.00"},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE("row " + std::to_string(s.row));
        if (hallChoiceRow(s.row)) {
            EXPECT_EQ(choiceRowOf(*panel, s.row).GetStringSelection(), s.text);
        } else {
            EXPECT_EQ(spinRow(*panel, s.row).GetTextValue(), s.text);
        }
    }
}

// The four delay spins as the hall layout makes them, taken once the page is
// built: the lengths the delay-length choice multiplies.
TEST_F(HallPageTest, TheBaseDelayLengthsAreTakenFromTheDelaySpins) {
    P* panel = construct("262");
    EXPECT_EQ(panel->hallDelayBase[0], 61.0);
    EXPECT_EQ(panel->hallDelayBase[1], 57.0);
    EXPECT_EQ(panel->hallDelayBase[2], 52.0);
    EXPECT_EQ(panel->hallDelayBase[3], 50.0);
}

// ---- Changing a row ----

// A spin event with a row's id handed straight to one handler, as the
// binding of a control of another kind would never do.
std::function<void(P&)> handOverHallRow(void (P::*handler)(wxSpinDoubleEvent&), std::size_t i, double v) {
    return [handler, i, v](P& p) {
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.hallExControls.at(i)->GetId(), v);
        event.SetEventObject(p.hallExControls.at(i));
        (p.*handler)(event);
    };
}

TEST_F(HallPageTest, AChangedRowSendsItsWordsToItsIndex) {
    const std::vector<RowChange> changes = {
        {"the first phase at its default 30", [](P& p) { spin(spinRow(p, 0), 30); }, {{32, 0x6ED9ED}, {34, 0x3FFFFC}}},
        // A negative cosine goes out in 28-bit two's complement; the sine of
        // 3.14159 is just above 0.
        {"the first phase at 180", [](P& p) { spin(spinRow(p, 0), 180); }, {{32, 0xF800001}, {34, 0x16}}},
        {"the last phase at 90", [](P& p) { spin(spinRow(p, 3), 90); }, {{35, 0xB}, {37, 0x7FFFFF}}},
        {"the first phase at 0", [](P& p) { spin(spinRow(p, 0), 0); }, {{32, 0x800000}, {34, 0}}},
        {"a source set to 3 - LFO I Left/Right", [](P& p) { pick(choiceRowOf(p, 5), 3); }, {{39, 3}}},
        {"the first source set to its last item", [](P& p) { pick(choiceRowOf(p, 4), 7); }, {{40, 7}}},
        {"the last source set to its first item", [](P& p) { pick(choiceRowOf(p, 21), 0); }, {{57, 0}}},
        {"a depth at 0.25", [](P& p) { spin(spinRow(p, 22), 0.25); }, {{51, 0x200000}}},
        {"a depth past 0.5 is held at 0.5", [](P& p) { spin(spinRow(p, 22), 0.7); }, {{51, 0x400000}}},
        {"the other depth past 0.5 is held at 0.5", [](P& p) { spin(spinRow(p, 23), 0.7); }, {{56, 0x400000}}},
        {"an injector row at 0.7", [](P& p) { spin(spinRow(p, 24), 0.7); }, {{90, 0x599999}}},
        {"an injector row past 1 is held at 1", [](P& p) { spin(spinRow(p, 31), 1.5); }, {{95, 0x800000}}},
        {"the last row at 0.5", [](P& p) { spin(spinRow(p, 41), 0.5); }, {{109, 0x400000}}},
        // The row sends the number the event carries.
        {"the event's value, not the control's",
         [](P& p) {
             spinRow(p, 33).SetValue(0.5);
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, spinRow(p, 33).GetId(), 0.7);
             raise(spinRow(p, 33), event);
         },
         {{101, 0x599999}}},
        // A control of the panel outside the page is none of the page's rows.
        {"an id of no page control",
         [](P& p) {
             wxSpinDoubleEvent spinEvent(wxEVT_SPINCTRLDOUBLE, p.reverseExControls.at(0)->GetId(), 0.5);
             spinEvent.SetEventObject(p.reverseExControls.at(0));
             p.OnHallExParam(spinEvent);
             p.OnHallExPhase(spinEvent);
             wxCommandEvent choiceEvent(wxEVT_CHOICE, p.m_program_type->GetId());
             choiceEvent.SetEventObject(p.m_program_type);
             choiceEvent.SetInt(kHallL);
             p.OnHallExChoice(choiceEvent);
         },
         {}},
        // The choice handler reads the selection off the control that raised
        // the event; without one it has nothing to send.
        {"a choice event that names no object",
         [](P& p) {
             wxCommandEvent event(wxEVT_CHOICE, p.hallExControls.at(5)->GetId());
             event.SetInt(3);
             p.OnHallExChoice(event);
         },
         {}},
        // Each spin handler serves its own kind only.
        {"the fraction handler given a phase row", handOverHallRow(&P::OnHallExParam, 0, 0.5), {}},
        {"the phase handler given a fraction row", handOverHallRow(&P::OnHallExPhase, 24, 0.5), {}},
        {"the phase handler given a choice row", handOverHallRow(&P::OnHallExPhase, 5, 3), {}},
    };
    P* panel = construct("262");
    // The hall engine's buffer holds every row's index.
    pick(*panel->m_program_type, kHallL);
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
// then shows it, held to the row's range.
TEST_F(HallPageTest, ATypedNumberSendsTheValueTheRowShows) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kHallL);
    frame->Show();
    frame->Raise();
    wxUIActionSimulator input;
    const struct Case {
        std::size_t row;
        const char* typed;
        const char* shown;
        Word word;
    } cases[] = {
        {24, "2.5", "1.00", {90, 0x800000}},
        {24, "0.75", "0.75", {90, 0x600000}},
        {23, "0.7", "0.50", {56, 0x400000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.row) + " typed " + c.typed);
        wxtySpinCtrlDouble& spin = spinRow(*panel, c.row);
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
        EXPECT_EQ(wordsSent(*pedal, from), std::vector<Word>{c.word});
        EXPECT_EQ(spin.GetTextValue(), c.shown);
    }
}

// ---- Send all's page loop ----

TEST_F(HallPageTest, ThePageLoopSendsEveryRowFromItsControlInOrder) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kHallL);
    // Left by the user without an event: the loop reads the controls.
    spinRow(*panel, 1).SetValue(90);
    choiceRowOf(*panel, 7).SetSelection(0);
    spinRow(*panel, 23).SetValue(0.25);
    std::vector<Word> expected;
    for (std::size_t i = 0; i < kHallRows; ++i) {
        const double v = i == 1 ? 90 : i == 7 ? 0 : i == 23 ? 0.25 : kHallDefaults[i];
        for (const Word& w : hallWordsOf(i, v)) {
            expected.push_back(w);
        }
    }
    // Four phases of two words, eighteen sources, twenty fractions.
    ASSERT_EQ(expected.size(), 8u + 18u + 20u);
    const std::size_t from = pedal->sent().size();
    panel->SendExParamPage(panel->hallExInfos, panel->hallExControls);
    panel->WaitForSends();
    EXPECT_EQ(wordsSent(*pedal, from), expected);
    // Spot checks written out: the second phase at 90, the third at its
    // default 120 (negative cosine), the source left at 0, the depth.
    EXPECT_EQ(panel->configBuffer.word(31), 0xBu);
    EXPECT_EQ(panel->configBuffer.word(33), 0x7FFFFFu);
    EXPECT_EQ(panel->configBuffer.word(36), 0xFC0000Du);
    EXPECT_EQ(panel->configBuffer.word(38), 0x6ED9F3u);
    EXPECT_EQ(panel->configBuffer.word(41), 0u);
    EXPECT_EQ(panel->configBuffer.word(39), 2u);
    EXPECT_EQ(panel->configBuffer.word(56), 0x200000u);
    EXPECT_EQ(panel->configBuffer.word(94), 0x800000u);
    EXPECT_EQ(panel->logText->GetValue(), exParamLogLine(0));
    EXPECT_TRUE(prompter.requests().empty());
}

}  // namespace
