// The engine panels' codec: how a control's value becomes an engine value
// byte and back for every conversion, and the panel base running a codec
// table (set, get and the change handlers) over knobs and choices.

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/EnginePanelCodec.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "editors/oskaran/wxtyEngineControlsBase.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"
#include "widgets/wxtyColorKnob.h"

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using orvel::oskaran::byteOfControlValue;
using orvel::oskaran::CodecControl;
using orvel::oskaran::CodecConversion;
using orvel::oskaran::controlValueOfByte;
using orvel::oskaran::engineParameterNumber;
using orvel::oskaran::PanelCodecRow;
using Bytes = std::vector<std::uint8_t>;

// The knob's value and its byte are the same number, 0 to 254, with 255 for off; a fraction is
// cut, not rounded, so 127.9 becomes 127.
constexpr PanelCodecRow codecKnob(int value) {
    return {.controlId = 1, .kind = CodecControl::knob, .engineValue = value, .conversion = CodecConversion::knobValue};
}
// The two step conversions need steps to be at least 1, since the bytes 0 to 254 are split into
// that many equal shares. It stays 0 for conversions that take the row number itself.
constexpr PanelCodecRow codecChoice(CodecConversion conversion, int steps = 0) {
    return {.controlId = 1, .kind = CodecControl::choice, .engineValue = 1, .conversion = conversion, .steps = steps};
}

// rows is how many rows exist and fallbackRow the zero-based row shown for a byte outside them.
// With 27 and 25, byte 26 gives row 26, while 27 and 255 both give row 25.
constexpr PanelCodecRow codecFallback(int rows, int fallbackRow) {
    PanelCodecRow row = codecChoice(CodecConversion::rowElseFallback);
    row.rows = rows;
    row.fallbackRow = fallbackRow;
    return row;
}

TEST(EnginePanelCodec, ParameterNumbersOfEngineValuesOnBothEngines) {
    struct Case {
        int engineValue, flag, number;
    };
    // Engine values count from 1. Engine A's parameter number is 14 plus the value and engine B's
    // is 38 plus the value, so value 2 under flag 7 is 40.
    const Case cases[] = {{1, 0, 15}, {3, 0, 17}, {5, 0, 19}, {6, 0, 20},
                          {1, 1, 39}, {3, 1, 41}, {6, 1, 44}, {2, 7, 40}};  // any flag but 0 is engine B
    for (const Case& c : cases) {
        EXPECT_EQ(engineParameterNumber(c.engineValue, c.flag), c.number) << c.engineValue << "/" << c.flag;
    }
}

TEST(EnginePanelCodec, ControlValuesBecomeBytes) {
    struct Case {
        const char* what;
        PanelCodecRow row;
        double controlValue;
        int byte;
    };
    // A step row is sent as the middle of its share of 254, cut to a whole number. Four steps give
    // shares of 63.5: row 1 is 1.5 * 63.5 = 95.25, sent as 95, and row 3 is 222.25, sent as 222.
    // With three steps row 2 is 211.67, sent as 211. 255 lies outside the shares and means off,
    // which is what a selection of -1 turns into.
    const Case cases[] = {
        {"knob, fraction cut", codecKnob(1), 127.9, 127},
        {"knob at its top", codecKnob(1), 254, 254},
        {"knob off", codecKnob(1), 255, 255},
        {"4 steps, row 0: middle of the first share", codecChoice(CodecConversion::steps, 4), 0, 31},
        {"4 steps, row 1", codecChoice(CodecConversion::steps, 4), 1, 95},
        {"4 steps, last row", codecChoice(CodecConversion::steps, 4), 3, 222},
        {"2 steps, last row", codecChoice(CodecConversion::steps, 2), 1, 190},
        {"steps, no selection is off", codecChoice(CodecConversion::steps, 4), -1, 255},
        {"steps off-is-first, row 2 of 3", codecChoice(CodecConversion::stepsOffIsFirst, 3), 2, 211},
        {"steps off-is-first, no selection", codecChoice(CodecConversion::stepsOffIsFirst, 3), -1, 255},
        {"row number", codecChoice(CodecConversion::row), 3, 3},
        {"row, no selection", codecChoice(CodecConversion::row), -1, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(byteOfControlValue(c.row, c.controlValue), c.byte) << c.what;
    }
}

TEST(EnginePanelCodec, BytesBecomeWhatTheControlShows) {
    struct Case {
        const char* what;
        PanelCodecRow row;
        std::uint8_t byte;
        // Empty means that no row is to be selected. A number has not been checked against the
        // control's list and may lie past its last row.
        std::optional<double> shown;
    };
    // The byte is divided by the unrounded share and the result cut: 63 / 63.5 stays in row 0, 64
    // / 63.5 reaches row 1, and 254 / 63.5 is exactly 4. The two step conversions differ only at
    // 255, where steps gives nothing and stepsOffIsFirst gives row 0.
    const Case cases[] = {
        {"knob", codecKnob(1), 200, 200.0},
        {"knob off", codecKnob(1), 255, 255.0},
        {"4 steps, bottom", codecChoice(CodecConversion::steps, 4), 0, 0.0},
        {"4 steps, last byte of the first share", codecChoice(CodecConversion::steps, 4), 63, 0.0},
        {"4 steps, first byte of the second share", codecChoice(CodecConversion::steps, 4), 64, 1.0},
        // 252 is still in the last share of 63.5; 254 is one step past the
        // last row, which the choice shows as no selection.
        {"4 steps, near the top", codecChoice(CodecConversion::steps, 4), 252, 3.0},
        {"4 steps, top", codecChoice(CodecConversion::steps, 4), 254, 4.0},
        {"2 steps, top", codecChoice(CodecConversion::steps, 2), 254, 2.0},
        {"steps, off selects nothing", codecChoice(CodecConversion::steps, 4), 255, std::nullopt},
        {"off-is-first, off selects row 0", codecChoice(CodecConversion::stepsOffIsFirst, 3), 255, 0.0},
        {"off-is-first, top", codecChoice(CodecConversion::stepsOffIsFirst, 3), 254, 3.0},
        {"row", codecChoice(CodecConversion::row), 4, 4.0},
        {"row beyond any list is the caller's to check", codecChoice(CodecConversion::row), 255, 255.0},
        {"row or fallback, a row", codecFallback(27, 25), 26, 26.0},
        {"row or fallback, past the rows", codecFallback(27, 25), 27, 25.0},
        {"row or fallback, off", codecFallback(27, 25), 255, 25.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controlValueOfByte(c.row, c.byte), c.shown) << c.what;
    }
}

// What a choice sends, read back, selects the same row: a copy of one
// engine's panel to the other's shows the same rows. (A read-back through a
// share rounded to a whole number put rows off by one from 15 steps on.)
TEST(EnginePanelCodec, EveryRowSurvivesTheWayToItsByteAndBack) {
    // Cutting the middle of a share loses less than 1, and half a share is still above 4 at 30
    // steps, so the byte stays inside its own row. For 15 steps, row 14 is 14.5 * 16.93 = 245.5,
    // sent as 245, and 245 / 16.93 = 14.47 gives row 14 again.
    for (CodecConversion conversion : {CodecConversion::steps, CodecConversion::stepsOffIsFirst}) {
        for (int steps = 1; steps <= 30; ++steps) {
            const PanelCodecRow row = codecChoice(conversion, steps);
            for (int r = 0; r < steps; ++r) {
                const int byte = byteOfControlValue(row, r);
                // The range is settled before the cast below, which would wrap a value outside a
                // byte into a plausible one. The upper limit is 254 because 255 is kept for no
                // selection.
                ASSERT_GE(byte, 0);
                ASSERT_LE(byte, 254);
                EXPECT_EQ(controlValueOfByte(row, static_cast<std::uint8_t>(byte)), static_cast<double>(r))
                    << "steps " << steps << ", row " << r;
            }
        }
    }
}

// A panel of each kind of codec row, as the member panels build theirs.
class CodecPanel : public wxtyEngineControlsBase {
public:
    enum : int { kKnob = 16300, kSteps, kOffIsFirst, kRow };
    // Each row's engineValue, less 1, is its place in the panel's bytes. Value 3 has no row, so
    // byte 2 is ignored on the way in and reported as 0, and so is byte 5. The same table serves
    // setting, getting and the handlers, so the three cannot disagree.
    static constexpr std::array<PanelCodecRow, 4> kCodec{{
        {.controlId = kKnob, .kind = CodecControl::knob, .engineValue = 1},
        {.controlId = kSteps,
         .kind = CodecControl::choice,
         .engineValue = 2,
         .conversion = CodecConversion::steps,
         .steps = 4},
        {.controlId = kOffIsFirst,
         .kind = CodecControl::choice,
         .engineValue = 4,
         .conversion = CodecConversion::stepsOffIsFirst,
         .steps = 3},
        {.controlId = kRow, .kind = CodecControl::choice, .engineValue = 5, .conversion = CodecConversion::row},
    }};

    CodecPanel(wxWindow* parent, TY262_Oskaran_Editor* editor, int engineFlag) {
        // The base is built without its window, so Create has to come before anything that uses
        // the panel as a parent.
        Create(parent, wxID_ANY);
        SetLinks(editor, nullptr, engineFlag);
        wxStaticBoxSizer* box = CreateControlFrame();
        knob = AddKnobColumn(box, kKnob, "Knob", wxSize(70, 35));
        steps = list(box, kSteps, 4);
        offIsFirst = list(box, kOffIsFirst, 3);
        row = list(box, kRow, 5);
        BindCodec(kCodec);
        Layout();
    }

    // The 5 is the fewest bytes accepted; a shorter list leaves every control as it was. Five are
    // enough for this table, whose highest engine value, 5, reads byte 4.
    void SetValues(std::span<const std::uint8_t> bytes) override { SetValuesByCodec(kCodec, bytes, 5); }
    std::vector<std::uint8_t> GetValues() const override { return ValuesByCodec(kCodec); }

    // The panel's window tree owns the controls; these pointers are only for reaching them and die
    // with the panel.
    wxtyColorKnob* knob = nullptr;
    wxtyChoice* steps = nullptr;
    wxtyChoice* offIsFirst = nullptr;
    wxtyChoice* row = nullptr;

private:
    // The choice is a child of the static box, as a static box sizer expects of its controls. No
    // row is selected here, so a new list starts at wxNOT_FOUND.
    static wxtyChoice* list(wxStaticBoxSizer* box, int id, int count) {
        wxArrayString items;
        for (int i = 0; i < count; ++i) {
            items.Add(wxString::Format("Item %d", i));
        }
        auto* choice = new wxtyChoice(box->GetStaticBox(), id, wxDefaultPosition, wxDefaultSize, items, 0,
                                      wxDefaultValidator, "choice");
        box->Add(choice);
        return choice;
    }
};

using EnginePanelCodecRun = orvel::test::OskaranRig;

TEST_F(EnginePanelCodecRun, ValuesGoIntoTheControlsWithoutEventsAndComeBackAsTheHandlersSendThem) {
    open(nullptr);
    auto* panel = new CodecPanel(frame, editor, 0);
    int events = 0;
    // Command events travel up from a control through its parents, so the frame can count those of
    // all the panel's controls.
    frame->Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { ++events; });
    frame->Bind(wxEVT_COLOR_KNOB_CHANGED, [&](wxSpinDoubleEvent&) { ++events; });
    const Bytes blockBefore = orvel::test::blockOf(*editor);

    struct Case {
        const char* what;
        Bytes in;
        double knob;
        int steps, offIsFirst, row;
        Bytes out;
    };
    // The cases share one panel, and the last one expects what the third left behind. In the
    // first, 100 / 63.5 gives row 1, which reports its middle, 95, and 253 / 84.67 gives row 2,
    // reported as 211. Off does not always come back as 255: the off-is-first list shows row 0 for
    // it and reports 42. A 254 there works out as row 3 of a three-row list, so nothing is
    // selected and 255 is reported.
    const Case cases[] = {
        {"in range", {200, 100, 9, 253, 4, 77}, 200, 1, 2, 4, {200, 95, 0, 211, 4, 0}},
        {"off", {255, 255, 9, 255, 255, 77}, 255, wxNOT_FOUND, 0, wxNOT_FOUND, {255, 255, 0, 42, 255, 0}},
        {"rows beyond the lists", {0, 0, 0, 254, 5, 0}, 0, 0, wxNOT_FOUND, wxNOT_FOUND, {0, 31, 0, 255, 255, 0}},
        {"too few bytes change nothing", {1, 2, 3, 4}, 0, 0, wxNOT_FOUND, wxNOT_FOUND, {0, 31, 0, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->SetValues(c.in);
        EXPECT_EQ(panel->knob->GetValue(), c.knob);
        EXPECT_EQ(panel->steps->GetSelection(), c.steps);
        EXPECT_EQ(panel->offIsFirst->GetSelection(), c.offIsFirst);
        EXPECT_EQ(panel->row->GetSelection(), c.row);
        EXPECT_EQ(panel->GetValues(), c.out);
    }
    // Events still waiting in the queue have to be delivered first, or a late one would escape the
    // count.
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(orvel::test::blockOf(*editor), blockBefore);  // setting values stores nothing
}

TEST_F(EnginePanelCodecRun, EachControlsHandlerStoresItsByteAsItsEnginesParameter) {
    open(nullptr);
    struct Case {
        const char* what;
        int flag;
        std::function<void(CodecPanel&)> act;
        std::size_t offset;
        std::uint8_t byte;
    };
    // A value's place in the block is its parameter number less 2: engine value 4 on engine B is
    // parameter 42 and so byte 38. The choices send middles again, 2.5 * 63.5 = 158.75 cut to 158
    // and 1.5 * 84.67 = 127.
    const Case cases[] = {
        {"knob, engine A", 0, [](CodecPanel& p) { orvel::test::turn(*p.knob, 77.0); }, 13, 77},
        {"steps choice, engine A", 0, [](CodecPanel& p) { orvel::test::choose(*p.steps, 2); }, 14, 158},
        {"off-is-first choice, engine B", 1, [](CodecPanel& p) { orvel::test::choose(*p.offIsFirst, 1); }, 38, 127},
        {"row choice, engine B", 1, [](CodecPanel& p) { orvel::test::choose(*p.row, 3); }, 39, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* panel = new CodecPanel(frame, editor, c.flag);
        // Copied anew for each case, since the editor keeps the bytes stored by the earlier ones.
        // Comparing the whole block also shows that no other byte moved.
        Bytes expected = orvel::test::blockOf(*editor);
        expected[c.offset] = c.byte;
        c.act(*panel);
        EXPECT_EQ(orvel::test::blockOf(*editor), expected);
        // Each case's panel uses the same control ids on the same frame, so it goes before the
        // next one is built.
        panel->Destroy();
    }
}

// The editor refreshes its panels on every poll; a list the user has open
// must not change under the user's hand.
TEST_F(EnginePanelCodecRun, AChoiceWithTheFocusIsLeftAlone) {
    open(nullptr);
    auto* panel = new CodecPanel(frame, editor, 0);
    frame->Raise();
    panel->row->SetFocus();
    // Focus may arrive only after the toolkit has handled its events. Without it the refresh below
    // would rightly set the list.
    ASSERT_TRUE(orvel::test::waitForToolkit([&] { return panel->row->HasFocus(); }));
    // Byte 4 asks for row 2 of the focused list, which keeps its empty selection. The others still
    // follow: 100 / 63.5 gives row 1, and the knob takes 9.
    panel->SetValues(Bytes{9, 100, 0, 0, 2, 0});
    EXPECT_EQ(panel->row->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(panel->steps->GetSelection(), 1);
    EXPECT_EQ(panel->knob->GetValue(), 9);
}

}  // namespace
