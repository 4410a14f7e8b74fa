// Enter in the text of an external control's Min or Max spin control, on an
// emulated 262: a number is committed once (kept within 0-100, stored and
// sent as its code of 254), anything else puts the previous value back and
// sends nothing. Both ways Enter arrives: the key itself, typed with real key
// presses (the toolkit would commit on its own as well), and the text-enter
// event. Waits on the key events arriving, never on time.

#include "OskaranTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "editors/oskaran/OskaranLayout.h"
#include "editors/oskaran/TY262_Oskaran_Editor.h"
#include "sim/Reports.h"
#include "support/GuiTest.h"
#include "widgets/ToolkitWrappers.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

using orvel::sim::Report;
using orvel::test::blockOf;
using orvel::testing::outReport;

constexpr double kBefore = 40;

class OskaranSpinEnter : public orvel::test::OskaranRig {
protected:
    void openOnPedal() {
        pedal = std::make_unique<orvel::test::Oskaran262>(orvel::test::emulated262());
        pedal->device().queryDeviceInfo();
        construct(&pedal->device(), 30262);
        frame->SetClientSize(1600, 1200);
        frame->Raise();
        editor->WaitForSends();
        orvel::test::flushToolkitEvents();  // the constructor's read applied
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

    std::unique_ptr<orvel::test::Oskaran262> pedal;
    wxUIActionSimulator input;
    int commits = 0;
};

TEST_F(OskaranSpinEnter, ANumberIsCommittedOnceWithinRangeAndAnythingElseRestoresTheValue) {
    openOnPedal();
    enum class Enter { key, textEvent };
    struct Case {
        const char* what;
        std::size_t row;
        bool maximum;
        std::uint8_t parameter;
        std::size_t byte;
        const char* text;
        Enter enter;
        double value;                      // what the control holds after
        std::optional<std::uint8_t> sent;  // the code sent and stored; none: nothing
    };
    // A number commits once however Enter came (the toolkit would commit on
    // the key by itself as well).
    const Case cases[] = {
        {"150, Enter key", 0, false, 130, 50, "150", Enter::key, 100, 254},
        {"150, text event", 2, true, 139, 57, "150", Enter::textEvent, 100, 254},
        // Row 2's minimum shares its id with the "Enable External Control" box.
        {"50, text event", 1, false, 134, 53, "50", Enter::textEvent, 50, 127},
        // Not a number: the keys put only digits and signs into the text, so
        // a lone sign and an empty text stand for any text that does not parse.
        {"-, text event", 0, false, 130, 50, "-", Enter::textEvent, kBefore, std::nullopt},
        {"-, Enter key", 2, true, 139, 57, "-", Enter::key, kBefore, std::nullopt},
        {"empty, text event", 1, true, 135, 54, "", Enter::textEvent, kBefore, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const orvel::oskaran::ExternalControlRow& row = editor->m_externalRows[c.row];
        wxSpinCtrlDouble& spin = c.maximum ? *row.maximum : *row.minimum;
        // Committed, so the block holds what the control shows.
        orvel::test::spinTo(spin, kBefore);
        editor->WaitForSends();
        pedal->transport().clearRecord();
        commits = 0;
        auto expected = blockOf(*editor);
        if (c.sent) {
            expected[c.byte] = *c.sent;
        }

        type(spin, c.text);
        if (c.enter == Enter::key) {
            pressEnter(spin);
        } else {
            wxCommandEvent enter(wxEVT_TEXT_ENTER, spin.GetId());
            enter.SetEventObject(&spin);
            enter.SetString(spin.GetTextValue());
            spin.GetEventHandler()->ProcessEvent(enter);
        }
        orvel::test::flushToolkitEvents();
        editor->WaitForSends();

        EXPECT_EQ(spin.GetValue(), c.value);
        EXPECT_EQ(spin.GetTextValue(), wxString::Format("%d", static_cast<int>(c.value)));
        EXPECT_EQ(commits, c.sent ? 1 : 0);
        if (c.sent) {
            EXPECT_EQ(pedal->sent(), std::vector<Report>{outReport({0x74, c.parameter, *c.sent, 0, 0, 0, 0})});
        } else {
            EXPECT_TRUE(pedal->sent().empty());
        }
        EXPECT_EQ(blockOf(*editor), expected);
    }
}

}  // namespace
