// Enter in the text of a Dravmor spin control, on an emulated 263: a number
// is committed once (a Min or Max percentage stored and sent as its code of
// 254, a tempo held to its unit's range), anything else puts the previous
// value back and sends nothing. Enter arrives as the key itself, typed with
// real key presses (the toolkit would commit on its own as well), or as the
// text-enter event. Waits on the key events arriving, never on time.

#include "DravmorTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/velmora_dravmor/DravmorLayout.h"
#include "editors/velmora_dravmor/TY263_Dravmor_Editor.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::test::dravmorParamReport;

class DravmorSpinEnter : public orvel::test::DravmorRig {
protected:
    void openOnPedal() {
        pedal = std::make_unique<orvel::test::Dravmor263>(orvel::test::emulated263());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30263);
        frame->SetClientSize(1400, 1100);
        frame->Raise();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();
        // Every value commit that reaches the editor, whoever raised it.
        editor->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent& event) {
            ++commits;
            event.Skip();
        });
    }

    bool focus(wxWindow& window) {
        window.SetFocus();
        return orvel::test::waitForToolkit([&] { return window.HasFocus(); });
    }

    // Replaces the spin control's text with `text`, typed.
    void type(wxSpinCtrlDouble& spin, const char* text) {
        ASSERT_TRUE(focus(spin)) << "the spin control did not get the focus";
        spin.SetSelection(-1, -1);
        input.Char(WXK_BACK);
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin.GetTextValue().empty(); }));
        if (*text != '\0') {
            input.Text(text);
        }
        ASSERT_TRUE(orvel::test::waitForToolkit([&] { return spin.GetTextValue() == text; }))
            << "typed text: " << spin.GetTextValue();
    }

    void pressEnter(wxSpinCtrlDouble& spin) {
        ASSERT_TRUE(focus(spin));
        bool released = false;
        auto onKeyUp = [&released](wxKeyEvent& event) {
            released = released || event.GetKeyCode() == WXK_RETURN;
            event.Skip();
        };
        spin.Bind(wxEVT_KEY_UP, onKeyUp);
        input.Char(WXK_RETURN);
        EXPECT_TRUE(orvel::test::waitForToolkit([&] { return released; })) << "the Enter key did not arrive";
        orvel::test::flushToolkitEvents();
        spin.Unbind(wxEVT_KEY_UP, onKeyUp);
    }

    // The text-enter event with `text` in the control.
    void enterText(wxSpinCtrlDouble& spin, const char* text) {
        spin.SetValue(wxString(text));
        ASSERT_EQ(spin.GetTextValue(), text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, spin.GetId());
        enter.SetEventObject(&spin);
        enter.SetString(spin.GetTextValue());
        spin.GetEventHandler()->ProcessEvent(enter);
    }

    std::unique_ptr<orvel::test::Dravmor263> pedal;
    wxUIActionSimulator input;
    int commits = 0;
};

TEST_F(DravmorSpinEnter, ANumberIsCommittedOnceAndAnythingElseRestoresTheValue) {
    openOnPedal();
    enum class Enter { key, textEvent };
    struct Case {
        const char* what;
        std::function<wxSpinCtrlDouble&(TY263_Dravmor_Editor&)> spin;
        double before;
        const char* text;
        Enter enter;
        double value;  // what the control holds after
        // The parameter and value sent, and the bytes that hold the value.
        std::optional<std::pair<int, std::uint32_t>> sent;
        std::vector<std::size_t> bytes;
        std::size_t width = 1;  // of each field, little-endian
    };
    auto min1 = [](TY263_Dravmor_Editor& e) -> wxSpinCtrlDouble& { return *e.m_mins[0]; };
    auto min3 = [](TY263_Dravmor_Editor& e) -> wxSpinCtrlDouble& { return *e.m_mins[2]; };
    auto max2 = [](TY263_Dravmor_Editor& e) -> wxSpinCtrlDouble& { return *e.m_maxes[1]; };
    auto tempo = [](TY263_Dravmor_Editor& e) -> wxSpinCtrlDouble& { return *e.m_tempo; };
    const Case cases[] = {
        {"Min 1: 25, Enter key", min1, 40, "25", Enter::key, 25, std::pair{131, 63u}, {47}},
        {"Min 3: 25, text event", min3, 40, "25", Enter::textEvent, 25, std::pair{139, 63u}, {53}},
        {"Max 2: 150, Enter key, held to 100", max2, 40, "150", Enter::key, 100, std::pair{136, 254u}, {51}},
        // Not a number: the numeric field drops letters, typed or set, so a
        // lone sign and an empty text stand for any text that does not parse.
        {"Min 1: a lone sign, text event", min1, 40, "-", Enter::textEvent, 40, std::nullopt, {}},
        {"Min 3: empty, text event", min3, 40, "", Enter::textEvent, 40, std::nullopt, {}},
        {"Max 2: a lone sign, Enter key", max2, 40, "-", Enter::key, 40, std::nullopt, {}},
        {"tempo: 60, Enter key", tempo, 120, "60", Enter::key, 60, std::pair{29, 49'152'000u}, {14, 32}, 4},
        {"tempo: a lone sign, text event", tempo, 120, "-", Enter::textEvent, 120, std::nullopt, {}},
        {"tempo: empty, Enter key", tempo, 120, "", Enter::key, 120, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wxSpinCtrlDouble& spin = c.spin(*editor);
        // Committed, so the block holds what the control shows.
        orvel::test::spinTo(spin, c.before);
        editor->WaitForSends();
        pedal->transport().clearRecord();
        commits = 0;
        auto expected = blockOf(*editor);
        if (c.sent) {
            for (const std::size_t at : c.bytes) {
                for (std::size_t i = 0; i < c.width; ++i) {
                    expected[at + i] = static_cast<std::uint8_t>(c.sent->second >> (8 * i) & 0xFF);
                }
            }
        }

        if (c.enter == Enter::key) {
            type(spin, c.text);
            pressEnter(spin);
        } else {
            enterText(spin, c.text);
        }
        orvel::test::flushToolkitEvents();
        editor->WaitForSends();

        EXPECT_DOUBLE_EQ(spin.GetValue(), c.value);
        EXPECT_EQ(commits, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(pedal->sent(), std::vector<Report>{
                                         dravmorParamReport(c.sent->first, static_cast<std::int32_t>(c.sent->second))});
        } else {
            EXPECT_TRUE(pedal->sent().empty());
            EXPECT_EQ(spin.GetTextValue(), spin.GetDigits() == 0
                                               ? wxString::Format("%d", static_cast<int>(c.value))
                                               : wxString::FromCDouble(c.value, static_cast<int>(spin.GetDigits())));
        }
        EXPECT_EQ(blockOf(*editor), expected);
    }
}

}  // namespace
