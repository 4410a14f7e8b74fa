// The save-as question: what ShowModal answers for each way of leaving it,
// what the caller reads back, and how its layout shares out extra height.
// The modal runs end on their own: the user's action and, behind it, a guard
// that ends a loop the action failed to end are queued before ShowModal.

#include "device/ui/wxtySaveAsDialog.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "widgets/WidgetTesting.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <functional>

namespace {

constexpr int kNotEnded = -12345;  // what ShowModal gives when the action did not end it

class SaveAsDialogTest : public ::testing::Test {
public:  // the cases' actions reach the dialog through the fixture
    SaveAsDialogTest() {
        m_frame = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(400, 300));
        m_frame->Show();
        // As the preset pane makes it.
        dialog = new wxtySaveAsDialog(m_frame, wxID_ANY, "Save Preset As...", wxDefaultPosition, wxSize(230, -1),
                                      wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    }

    ~SaveAsDialogTest() override {
        dialog->Destroy();
        m_frame->Destroy();
        orvel::test::flushToolkitEvents();
    }

    void press(wxWindowID buttonId) {
        wxWindow* button = dialog->FindWindow(buttonId);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, buttonId);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    int runModal(const std::function<void()>& action) {
        dialog->CallAfter(action);
        dialog->CallAfter([this] {
            if (dialog->IsModal()) {
                dialog->EndModal(kNotEnded);
            }
        });
        return dialog->ShowModal();
    }

    wxtySaveAsDialog* dialog = nullptr;

private:
    wxFrame* m_frame = nullptr;
};

TEST_F(SaveAsDialogTest, ShowModalAnswersOkForSaveAndReturnAndCancelForCancelAndTheCloseBox) {
    struct Case {
        const char* what;
        std::function<void(SaveAsDialogTest&)> action;
        int expected;
    };
    const Case cases[] = {
        {"Return in the name field",
         [](SaveAsDialogTest& t) { orvel::test::sendKey(*t.dialog->m_nameCtrl, WXK_RETURN); }, wxID_OK},
        {"Save", [](SaveAsDialogTest& t) { t.press(wxtySaveAsDialog::kSaveId); }, wxID_OK},
        {"Cancel", [](SaveAsDialogTest& t) { t.press(wxtySaveAsDialog::kCancelId); }, wxID_CANCEL},
        {"the close box", [](SaveAsDialogTest& t) { t.dialog->Close(); }, wxID_CANCEL},
        {"a letter in the name field", [](SaveAsDialogTest& t) { orvel::test::sendKey(*t.dialog->m_nameCtrl, 'A'); },
         kNotEnded},
        {"the pad's Enter key in the name field",
         [](SaveAsDialogTest& t) { orvel::test::sendKey(*t.dialog->m_nameCtrl, WXK_NUMPAD_ENTER); }, kNotEnded},
    };
    static_assert(wxID_OK == 5100 && wxID_CANCEL == 5101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog->m_locationList->Clear();
        dialog->m_locationList->Append("001 : A");
        dialog->m_locationList->Append("002 : B");
        dialog->m_locationList->SetSelection(1);
        dialog->m_nameCtrl->ChangeValue("Lead");
        EXPECT_EQ(runModal([&] { c.action(*this); }), c.expected);
        EXPECT_FALSE(dialog->IsShown());
        // The caller reads the answers after the dialog closed.
        EXPECT_EQ(dialog->m_locationList->GetSelection(), 1);
        EXPECT_EQ(dialog->m_nameCtrl->GetValue(), "Lead");
    }
}

TEST_F(SaveAsDialogTest, SaveIsAcceptedWithAnEmptyListAndAnEmptyName) {
    ASSERT_EQ(dialog->m_locationList->GetCount(), 0u);
    EXPECT_EQ(runModal([this] { press(wxtySaveAsDialog::kSaveId); }), wxID_OK);
    EXPECT_EQ(dialog->m_locationList->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(dialog->m_nameCtrl->GetValue(), "");
}

TEST_F(SaveAsDialogTest, ShownWithoutAModalLoopReturnKeepsTheAnswerAndHides) {
    dialog->Show();
    orvel::test::sendKey(*dialog->m_nameCtrl, 'x');
    EXPECT_TRUE(dialog->IsShown());
    orvel::test::sendKey(*dialog->m_nameCtrl, WXK_RETURN);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
}

TEST_F(SaveAsDialogTest, TheLocationListTakesTheExtraHeight) {
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->m_nameCtrl->GetId(), wxtySaveAsDialog::kNameId);
    EXPECT_TRUE(dialog->m_nameCtrl->HasFlag(wxTE_PROCESS_ENTER));
    EXPECT_EQ(dialog->m_locationList->GetId(), wxtySaveAsDialog::kLocationListId);
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));

    dialog->Show();
    // The minimum size follows the controls: never smaller than the list's 150.
    const wxSize minimum = dialog->GetMinSize();
    EXPECT_GE(minimum.y, 150);
    dialog->SetSize(minimum);
    dialog->Layout();
    const wxRect list = dialog->m_locationList->GetRect();
    const wxRect name = dialog->m_nameCtrl->GetRect();
    const wxRect save = dialog->FindWindow(wxtySaveAsDialog::kSaveId)->GetRect();

    dialog->SetSize(minimum + wxSize(80, 120));
    dialog->Layout();
    EXPECT_EQ(dialog->m_locationList->GetRect().height, list.height + 120);
    EXPECT_EQ(dialog->m_locationList->GetRect().width, list.width + 80);
    EXPECT_EQ(dialog->m_nameCtrl->GetRect(), wxRect(name.GetPosition(), name.GetSize() + wxSize(80, 0)));
    // The buttons stay at the bottom right.
    const wxRect saveAfter = dialog->FindWindow(wxtySaveAsDialog::kSaveId)->GetRect();
    EXPECT_EQ(saveAfter.GetPosition(), save.GetPosition() + wxPoint(80, 120));
    dialog->Hide();
}

}  // namespace

namespace {

TEST(SaveAsDialogClassTest, IsCreatableByItsClassName) {
    wxObject* object = wxCreateDynamicObject("wxtySaveAsDialog");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxtySaveAsDialog)));
    delete object;  // never created as a window
}

TEST_F(SaveAsDialogTest, EveryControlShowsWholeAndInReach) {
    dialog->Show();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(*dialog);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
}

}  // namespace
