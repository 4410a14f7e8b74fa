// The reverse page of the engineering panel ("The Rest of the Reverse
// Controls"), built by Create from its rows: one row of name label, spin
// control and description per engine parameter, each control showing its
// row's default; what each kind of row sends to an emulated reverb when it
// changes (fractions, mixing angles as a cosine and a sine word, tap lengths
// in samples), the handlers leaving other kinds' rows alone, the bounds
// message for words beyond the buffer Create leaves, and the page loop of
// send all.

#include "engineering/AlgorithmPositions.h"
#include "engineering/ExParamPageFixture.h"
#include "engineering/PanelDriver.h"
#include "engineering/TY261_Test_Editor.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>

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

constexpr std::size_t kReverseRows = 66;

// Every row's parameter index (the cosine word's for the angles), in page
// order.
const int kReverseIndices[kReverseRows] = {
    29, 30, 31, 32, 33, 34, 35, 36, 37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,
    51, 52, 53, 54, 55, 56, 57, 58, 59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  70,  72,  74,  76,
    78, 80, 82, 84, 86, 88, 90, 92, 142, 144, 146, 148, 150, 152, 154, 141, 143, 145, 147, 149, 151, 153,
};
// Every row's default, in page order.
const double kReverseDefaults[kReverseRows] = {
    0.05, 0.1,  0.13, 0.17, 0.26, 0.4,  0.6,  1,                    // tap weights
    0,    0,    0,    0,                                            // reverb feedback
    0.7,  0.6,  0.5,  0.4,  0.3,  0.2,  0.1,  0,                    // tap low passes
    0.95, 0.9,  0.92, 0.88, 0.8,  0.77, 0.71, 0.66, 0.59,           // one-pole 1 all-pass
    0.61, 0.54, 0.73, 0.79, 0.84, 0.87, 0.91, 0.93, 0.94,           // one-pole 2 all-pass
    0.2,  0.6,                                                      // pre-delay all-pass
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0, 0, 0,  // plexor angles
    0.15, 0.24, 0.43, 0.56, 0.75, 0.86, 0.99,                       // tap lengths, left
    0.12, 0.28, 0.39, 0.59, 0.7,  0.83, 0.98,                       // tap lengths, right
};

bool angleRow(std::size_t i) { return i >= 40 && i <= 51; }
bool tapLengthRow(std::size_t i) { return i >= 52; }

// The label colours, band by band.
wxColour colourOf(std::size_t i) {
    const struct Band {
        std::size_t last;
        wxColour colour;
    } bands[] = {
        {7, {79, 129, 189}},   {11, {120, 170, 230}}, {19, {221, 194, 4}},  {28, {128, 128, 128}}, {37, {113, 0, 225}},
        {38, {128, 128, 128}}, {39, {113, 0, 225}},   {43, {128, 128, 64}}, {51, {215, 107, 0}},   {65, {210, 95, 40}},
    };
    for (const Band& b : bands) {
        if (i <= b.last) {
            return b.colour;
        }
    }
    return wxNullColour;
}

wxString descriptionOf(std::size_t i) {
    if (i == 40) {
        return "Enter 0 - 90 angle, 0 = no mixing,";
    }
    if (i == 41) {
        return "45 = max mixing, 90 = reversed?";
    }
    return i <= 7 || i == 42 || i == 43 ? "" : " ";
}

// The words a row sends for v, written out: a fraction's fixed-point word;
// an angle's cosine and sine (of v degrees with π as 3.14159) as fixed-point
// words to the index and the next; a tap length's v × 43200 cut toward zero.
std::vector<Word> reverseWordsOf(std::size_t i, double v) {
    const int index = kReverseIndices[i];
    if (angleRow(i)) {
        const double radians = v * 3.14159 / 180.0;
        return {{index, fixedPoint(std::cos(radians))}, {index + 1, fixedPoint(std::sin(radians))}};
    }
    if (tapLengthRow(i)) {
        return {{index, static_cast<std::uint32_t>(v * 43200.0)}};
    }
    return {{index, fixedPoint(v)}};
}

class ReversePageTest : public ExParamPageFixture {
protected:
    static wxtySpinCtrlDouble& row(P& panel, std::size_t i) {
        auto* spin = dynamic_cast<wxtySpinCtrlDouble*>(panel.reverseExControls.at(i));
        EXPECT_NE(spin, nullptr) << "row " << i;
        return *spin;
    }
};

// ---- Building the page ----

TEST_F(ReversePageTest, EveryRowHasItsNamedControlShowingTheDefault) {
    P* panel = construct("262");
    ASSERT_EQ(panel->reverseExInfos.size(), kReverseRows);
    ASSERT_EQ(panel->reverseExControls.size(), kReverseRows);
    // The values are set by program while Create builds the page, and the
    // tooltip pass that follows it walks these spins too: neither sends.
    EXPECT_EQ(wordsSent(*pedal, sentBeforePanel), std::vector<Word>{});
    EXPECT_TRUE(panel->logText->GetValue().empty());
    EXPECT_TRUE(prompter.requests().empty());

    std::set<int> ids;
    for (std::size_t i = 0; i < kReverseRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        wxtySpinCtrlDouble& spin = row(*panel, i);
        const wxString name = wxString::Format("m_reverse_ex_param_%d", static_cast<int>(i));
        EXPECT_EQ(spin.GetName(), name);
        // Configuration files find the control by that name.
        EXPECT_EQ(panel->FindWindow(name), &spin);
        EXPECT_EQ(spin.GetParent(), panel->m_reverse_rest_box);
        EXPECT_TRUE(spin.HasFlag(wxSP_ARROW_KEYS));
        EXPECT_TRUE(spin.HasFlag(wxTE_PROCESS_ENTER));
        EXPECT_TRUE(ids.insert(spin.GetId()).second) << "a second control on id " << spin.GetId();
        EXPECT_NE(spin.GetId(), wxID_STATIC);
        // The row at the same position is the control's.
        EXPECT_EQ(panel->reverseExInfos[i].paramIndex, kReverseIndices[i]);
        // No tooltip: the tooltip pass leaves the default in place.
        EXPECT_EQ(spin.GetToolTip(), nullptr);
        EXPECT_DOUBLE_EQ(spin.GetValue(), kReverseDefaults[i]);
        EXPECT_EQ(spin.GetMin(), 0.0);
        if (angleRow(i)) {
            EXPECT_EQ(spin.GetMax(), 90.0);
            EXPECT_EQ(spin.GetIncrement(), 1.0);
            EXPECT_EQ(spin.GetDigits(), 0u);
        } else {
            EXPECT_EQ(spin.GetMax(), 1.0);
            EXPECT_DOUBLE_EQ(spin.GetIncrement(), 0.01);
            EXPECT_EQ(spin.GetDigits(), 2u);
        }
    }
    const struct Shown {
        std::size_t row;
        const char* text;
    } shown[] = {{0, "0.05"}, {7, "1.00"},  {8, "0.00"},  {39, "0.60"}, {40, "0"},
                 {51, "0"},   {52, "0.15"}, {63, "0.70"}, {65, "0.98"}};
    for (const Shown& s : shown) {
        EXPECT_EQ(row(*panel, s.row).GetTextValue(), s.text) << "row " << s.row;
    }
}

TEST_F(ReversePageTest, EachRowIsANameLabelTheControlAndADescription) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kReverse);
    panel->Layout();
    ASSERT_NE(panel->m_reverse_rest_box, nullptr);
    EXPECT_EQ(panel->m_reverse_rest_box->GetLabel(), "The Rest of the Reverse Controls");
    wxStaticBoxSizer* page = panel->m_reverse_rest_sizer;
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetItemCount(), kReverseRows);
    ASSERT_EQ(panel->reverseExControls.size(), kReverseRows);

    const wxColour white(255, 255, 255);
    for (std::size_t i = 0; i < kReverseRows; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const wxSizerItem* item = page->GetItem(i);
        EXPECT_EQ(item->GetFlag(), wxEXPAND | wxALL);
        auto* line = dynamic_cast<wxtyBoxSizer*>(item->GetSizer());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetOrientation(), wxHORIZONTAL);
        ASSERT_EQ(line->GetItemCount(), 3u);
        const auto* label = dynamic_cast<wxtyStatusLabel*>(line->GetItem(std::size_t{0})->GetWindow());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetParent(), panel->m_reverse_rest_box);
        EXPECT_EQ(label->GetBackgroundColour(), colourOf(i));
        EXPECT_EQ(label->GetForegroundColour(), white);
        EXPECT_GE(label->GetSize().x, 200) << "200 wide, or as wide as its name";
        EXPECT_GE(label->GetSize().x, label->GetBestSize().x);
        EXPECT_EQ(label->GetSize().y, 20);
        EXPECT_EQ(line->GetItem(1)->GetWindow(), panel->reverseExControls[i]);
        EXPECT_GE(panel->reverseExControls[i]->GetSize().x, 100);
        const auto* description = dynamic_cast<wxtyStaticText*>(line->GetItem(2)->GetWindow());
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->GetParent(), panel->m_reverse_rest_box);
        EXPECT_EQ(description->GetLabel(), descriptionOf(i));
    }

    // Names across the kinds and at the edges of the bands.
    const struct Named {
        std::size_t row;
        const char* name;
    } names[] = {
        {0, "Tap Weight 0"},
        {8, "Reverb Feedback Weight 0"},
        {12, "Tap 0 Lowpass Filter"},
        {28, "One Pole 1 All Pass Base 8"},
        {29, "One Pole 2 All Pass Base 0"},
        {38, "Pre-Delay 1 All Pass"},
        {39, "Pre-Delay 2 All Pass"},
        {40, "Early/Late Plexor Mixing 07"},
        {43, "Early/Late Plexor Mixing 34"},
        {44, "Left/Right Plexor Mixing 0"},
        {51, "Left/Right Plexor Mixing 7"},
        {52, "Tap 1 Length Left"},
        {58, "Tap 7 Length Left"},
        {59, "Tap 1 Length Right"},
        {65, "Tap 7 Length Right"},
    };
    for (const Named& n : names) {
        EXPECT_EQ(page->GetItem(n.row)->GetSizer()->GetItem(std::size_t{0})->GetWindow()->GetLabel(), n.name)
            << "row " << n.row;
    }
}

// ---- Changing a row ----

// An event with a control's id handed straight to one handler, as the
// binding of a control of another kind would never do.
std::function<void(P&)> handOverReverseRow(void (P::*handler)(wxSpinDoubleEvent&), std::size_t i, double v) {
    return [handler, i, v](P& p) {
        wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.reverseExControls.at(i)->GetId(), v);
        event.SetEventObject(p.reverseExControls.at(i));
        (p.*handler)(event);
    };
}

TEST_F(ReversePageTest, AChangedRowSendsItsWordsToItsIndex) {
    const std::vector<RowChange> changes = {
        {"a tap low pass at 0.7", [](P& p) { spin(row(p, 12), 0.7); }, {{41, 0x599999}}},
        {"the first row at 0", [](P& p) { spin(row(p, 0), 0); }, {{29, 0}}},
        {"a fraction row at its maximum", [](P& p) { spin(row(p, 39), 1); }, {{68, 0x800000}}},
        {"a fraction row past its maximum is held at 1", [](P& p) { spin(row(p, 20), 1.5); }, {{49, 0x800000}}},
        // 3.14159 instead of π: the cosine of 45° comes out above the sine,
        // and at 90° the cosine just above 0.
        {"the first angle at 45", [](P& p) { spin(row(p, 40), 45); }, {{70, 0x5A827D}, {71, 0x5A8275}}},
        {"the first angle at 90", [](P& p) { spin(row(p, 40), 90); }, {{70, 0xB}, {71, 0x7FFFFF}}},
        {"the first angle at 0", [](P& p) { spin(row(p, 40), 0); }, {{70, 0x800000}, {71, 0}}},
        {"an angle past 90 is held at 90", [](P& p) { spin(row(p, 45), 120); }, {{80, 0xB}, {81, 0x7FFFFF}}},
        {"the last angle at 45", [](P& p) { spin(row(p, 51), 45); }, {{92, 0x5A827D}, {93, 0x5A8275}}},
        // 0.7 × 43200 is just below 30240 in double precision.
        {"tap 5 right at 0.7", [](P& p) { spin(row(p, 63), 0.7); }, {{149, 30239}}},
        {"tap 7 left at its maximum", [](P& p) { spin(row(p, 58), 1); }, {{154, 43200}}},
        {"a tap length past its maximum is held at 1", [](P& p) { spin(row(p, 52), 3); }, {{142, 43200}}},
        {"the last row at 0.5", [](P& p) { spin(row(p, 65), 0.5); }, {{153, 21600}}},
        // The row sends the number the event carries.
        {"the event's value, not the control's",
         [](P& p) {
             row(p, 63).SetValue(0.5);
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, row(p, 63).GetId(), 0.7);
             raise(row(p, 63), event);
         },
         {{149, 30239}}},
        // A spin of the group outside the page is none of the page's rows.
        {"an id of no page control",
         [](P& p) {
             wxSpinDoubleEvent event(wxEVT_SPINCTRLDOUBLE, p.m_reverse_time_scale->GetId(), 0.5);
             p.OnReverseExParam(event);
             p.OnReverseExMixAngle(event);
             p.OnReverseExTapLength(event);
         },
         {}},
        // Each handler serves its own kinds only.
        {"the tap length handler given a fraction row", handOverReverseRow(&P::OnReverseExTapLength, 12, 0.7), {}},
        {"the tap length handler given an angle row", handOverReverseRow(&P::OnReverseExTapLength, 40, 45), {}},
        {"the angle handler given a fraction row", handOverReverseRow(&P::OnReverseExMixAngle, 12, 0.7), {}},
        {"the angle handler given a tap length row", handOverReverseRow(&P::OnReverseExMixAngle, 63, 0.7), {}},
        {"the fraction handler given an angle row", handOverReverseRow(&P::OnReverseExParam, 40, 45), {}},
        {"the fraction handler given a tap length row", handOverReverseRow(&P::OnReverseExParam, 63, 0.7), {}},
    };
    P* panel = construct("262");
    // The reverse engine's buffer holds every row's index.
    pick(*panel->m_program_type, kReverse);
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

// The 296 bytes Create leaves hold indices up to 73: the angle at 72 and 73
// fits, the one at 74 and 75 and the tap length at 149 do not; each word
// beyond still reaches the pedal, and the user is told once per word. The
// reverse engine's buffer holds them all.
TEST_F(ReversePageTest, WordsBeyondTheBufferAreSentButToldAboutOnceEach) {
    const struct Case {
        const char* what;
        int algorithm;  // -1: none picked
        bool fits;
    } cases[] = {
        {"after Create", -1, false},
        {"Reverse", kReverse, true},
    };
    const std::vector<Word> words = {
        {72, 0x5A827D}, {73, 0x5A8275}, {74, 0x5A827D}, {75, 0x5A8275}, {149, 30239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        P* panel = construct("262");
        if (c.algorithm >= 0) {
            pick(*panel->m_program_type, c.algorithm);
        }
        const std::vector<std::uint8_t> before(panel->configBuffer.bytes().begin(), panel->configBuffer.bytes().end());
        const std::size_t messages = boundsMessages();
        if (!c.fits) {
            for (int i = 0; i < 3; ++i) {
                prompter.answerMessage(wxOK);
            }
        }
        const std::size_t from = pedal->sent().size();
        spin(row(*panel, 41), 45);
        EXPECT_EQ(boundsMessages() - messages, 0u) << "index 72 and 73";
        spin(row(*panel, 42), 45);
        spin(row(*panel, 63), 0.7);
        EXPECT_EQ(boundsMessages() - messages, c.fits ? 0u : 3u);
        EXPECT_EQ(wordsSent(*pedal, from), words);
        EXPECT_EQ(panel->logText->GetValue(), "761f, 0.00");
        EXPECT_EQ(panel->configBuffer.word(72), 0x5A827Du);
        EXPECT_EQ(panel->configBuffer.word(73), 0x5A8275u);
        if (c.fits) {
            EXPECT_EQ(panel->configBuffer.word(74), 0x5A827Du);
            EXPECT_EQ(panel->configBuffer.word(75), 0x5A8275u);
            EXPECT_EQ(panel->configBuffer.word(149), 30239u);
        } else {
            // Nothing written below the angle at 72, nor beyond the buffer.
            const std::vector<std::uint8_t> after(panel->configBuffer.bytes().begin(),
                                                  panel->configBuffer.bytes().end());
            ASSERT_EQ(after.size(), P::kCreateBufferSize);
            EXPECT_EQ(std::vector<std::uint8_t>(after.begin(), after.begin() + 72 * 4),
                      std::vector<std::uint8_t>(before.begin(), before.begin() + 72 * 4));
        }
        panel->Destroy();
    }
}

// ---- Send all's page loop ----

TEST_F(ReversePageTest, ThePageLoopSendsEveryRowFromItsControlInOrder) {
    P* panel = construct("262");
    pick(*panel->m_program_type, kReverse);
    // Left by the user without an event: the loop reads the controls.
    row(*panel, 3).SetValue(0.25);
    row(*panel, 44).SetValue(90);
    row(*panel, 60).SetValue(0.5);
    std::vector<Word> expected;
    for (std::size_t i = 0; i < kReverseRows; ++i) {
        const double v = i == 3 ? 0.25 : i == 44 ? 90 : i == 60 ? 0.5 : kReverseDefaults[i];
        for (const Word& w : reverseWordsOf(i, v)) {
            expected.push_back(w);
        }
    }
    // Forty fractions, twelve angles of two words, fourteen tap lengths.
    ASSERT_EQ(expected.size(), 40u + 24u + 14u);
    const std::size_t from = pedal->sent().size();
    panel->SendExParamPage(panel->reverseExInfos, panel->reverseExControls);
    panel->WaitForSends();
    EXPECT_EQ(wordsSent(*pedal, from), expected);
    EXPECT_EQ(panel->configBuffer.word(32), 0x200000u);
    EXPECT_EQ(panel->configBuffer.word(78), 0xBu);
    EXPECT_EQ(panel->configBuffer.word(79), 0x7FFFFFu);
    EXPECT_EQ(panel->configBuffer.word(143), 21600u);
    // The default 0.7 of tap 5 right, cut below 30240.
    EXPECT_EQ(panel->configBuffer.word(149), 30239u);
    EXPECT_EQ(panel->logText->GetValue(), exParamLogLine(static_cast<std::uint32_t>(0.98 * 43200.0)));
    EXPECT_TRUE(prompter.requests().empty());
}

}  // namespace
