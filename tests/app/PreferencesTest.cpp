// The preferences dialog against the per-user configuration of a temporary
// home: the two options are stored inverted ("0" means checked), only a
// stored 0 checks a box, and clearing the window state forgets the main
// window's saved size without touching anything else.

#include "app/FrameGeometry.h"
#include "app/FrameWithDevices.h"
#include "app/OD_Preferences.h"
#include "app/OrvelDesktopFrame.h"
#include "base/AppConfig.h"
#include "support/GuiTest.h"
#include "support/LayoutAudit.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kSkipKeys[] = {OD_Preferences::kSkipSingleInstanceKey, OD_Preferences::kSkipMidiCheckKey};
constexpr const char* kWindowKeys[] = {"maximized", "frameWidth", "frameHeight"};

std::optional<std::string> storedValue(const char* key) {
    const auto config = orvel::openAppConfig();
    wxString text;
    if (!config->Read(key, &text)) {
        return std::nullopt;
    }
    return text.utf8_string();
}

void store(const char* key, const char* value) {
    const auto config = orvel::openAppConfig();
    config->Write(key, wxString(value));
}

class PreferencesTest : public ::testing::Test {
protected:
    ~PreferencesTest() override {
        if (dialog != nullptr) {
            dialog->Destroy();
        }
        orvel::test::flushToolkitEvents();
    }

    OD_Preferences& open() {
        dialog = new OD_Preferences(nullptr, wxID_ANY, "Orvel Desktop Preferences", wxDefaultPosition, wxSize(400, 300),
                                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        return *dialog;
    }

    wxCheckBox& box(const char* key) {
        return std::string(key) == OD_Preferences::kSkipSingleInstanceKey ? *dialog->m_skipSingleInstanceCheck
                                                                          : *dialog->m_skipMidiCheck;
    }

    // As a click does: the box changes, then its command event goes out.
    void toggle(wxCheckBox& check, bool checked) {
        check.SetValue(checked);
        wxCommandEvent event(wxEVT_CHECKBOX, check.GetId());
        event.SetInt(checked ? 1 : 0);
        event.SetEventObject(&check);
        check.GetEventHandler()->ProcessEvent(event);
    }

    void pressClear() {
        wxWindow* button = dialog->FindWindow(OD_Preferences::kClearWindowStateId);
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }

    orvel::test::ScopedTempHome home;
    OD_Preferences* dialog = nullptr;
};

TEST_F(PreferencesTest, FirstRunShowsBothUncheckedAndEachBoxStoresItsInvertedState) {
    open();
    for (const char* key : kSkipKeys) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(box(key).GetValue());
        EXPECT_EQ(storedValue(key), std::nullopt) << "opening the dialog wrote the key";
    }
    for (const char* key : kSkipKeys) {
        SCOPED_TRACE(key);
        toggle(box(key), true);
        EXPECT_EQ(storedValue(key), "0");
        toggle(box(key), false);
        EXPECT_EQ(storedValue(key), "1");
    }
    // Each box wrote only its own key: checking the second leaves the first.
    toggle(box(kSkipKeys[1]), true);
    EXPECT_EQ(storedValue(kSkipKeys[0]), "1");
    EXPECT_EQ(storedValue(kSkipKeys[1]), "0");
}

TEST_F(PreferencesTest, OnlyAStoredZeroChecksABox) {
    struct Case {
        const char* stored;  // null: no key
        bool checked;
    };
    const Case cases[] = {
        {nullptr, false}, {"0", true}, {"1", false},   {"2", false},   {"yes", false},
        {"-1", false},    {"", false}, {"0x0", false}, {"0.5", false}, {"00", true},
    };
    for (const char* key : kSkipKeys) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " stored as " + (c.stored != nullptr ? c.stored : "(nothing)"));
            {
                const auto config = orvel::openAppConfig();
                config->DeleteAll();
                if (c.stored != nullptr) {
                    config->Write(key, wxString(c.stored));
                }
            }
            open();
            EXPECT_EQ(box(key).GetValue(), c.checked);
            // The other box keeps to its own key.
            EXPECT_FALSE(box(std::string(key) == kSkipKeys[0] ? kSkipKeys[1] : kSkipKeys[0]).GetValue());
            dialog->Destroy();
            dialog = nullptr;
        }
    }
}

TEST_F(PreferencesTest, ClearingTheWindowStateRemovesTheThreeWindowKeysAndKeepsTheRest) {
    {
        const auto config = orvel::openAppConfig();
        orvel::FrameGeometry::write(*config, true, 900, 700);
        config->Write(OD_Preferences::kSkipMidiCheckKey, "0");
    }
    open();
    pressClear();
    for (const char* key : kWindowKeys) {
        EXPECT_EQ(storedValue(key), std::nullopt) << key;
    }
    EXPECT_EQ(storedValue(OD_Preferences::kSkipMidiCheckKey), "0");
    EXPECT_TRUE(dialog->m_skipMidiCheck->GetValue());
    // The main window then starts as at the first start.
    const auto config = orvel::openAppConfig();
    EXPECT_FALSE(orvel::FrameGeometry::read(*config).found);
}

TEST_F(PreferencesTest, ClearingWhenNothingIsStoredIsHarmless) {
    store(OD_Preferences::kSkipSingleInstanceKey, "0");
    open();
    pressClear();
    pressClear();
    for (const char* key : kWindowKeys) {
        EXPECT_EQ(storedValue(key), std::nullopt) << key;
    }
    EXPECT_EQ(storedValue(OD_Preferences::kSkipSingleInstanceKey), "0");
    // A fresh home without any configuration file: still nothing to remove.
    orvel::test::ScopedTempHome emptyHome;
    pressClear();
    for (const char* key : kWindowKeys) {
        EXPECT_EQ(storedValue(key), std::nullopt) << key;
    }
}

// Looks at every modal dialog the code under test runs, and answers it
// without showing it.
class ModalWatch : public wxModalDialogHook {
public:
    ModalWatch() { Register(); }
    ~ModalWatch() override { Unregister(); }
    int shown = 0;
    wxString className;
    wxString title;
    int id = wxID_NONE;
    long style = 0;
    wxWindow* parent = nullptr;
    bool firstBoxChecked = false;

protected:
    int Enter(wxDialog* dialog) override {
        ++shown;
        className = dialog->GetClassInfo()->GetClassName();
        title = dialog->GetTitle();
        id = dialog->GetId();
        style = dialog->GetWindowStyleFlag();
        parent = dialog->GetParent();
        if (auto* preferences = dynamic_cast<OD_Preferences*>(dialog)) {
            firstBoxChecked = preferences->m_skipSingleInstanceCheck->GetValue();
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

class PreferencesCommandTest : public orvel::test::FrameWithDevices {};

TEST_F(PreferencesCommandTest, ThePreferencesItemRunsTheDialogModallyAndDestroysIt) {
    open(std::vector<std::string>{});
    store(OD_Preferences::kSkipSingleInstanceKey, "0");
    ModalWatch watch;
    wxCommandEvent command(wxEVT_MENU, OrvelDesktopFrame::kPreferencesId);
    frame->GetEventHandler()->ProcessEvent(command);

    ASSERT_EQ(watch.shown, 1);
    EXPECT_EQ(watch.className, "OD_Preferences");
    EXPECT_EQ(watch.title, "Orvel Desktop Preferences");
    EXPECT_EQ(watch.id, 31001);
    EXPECT_EQ(watch.parent, frame);
    for (long flag :
         std::initializer_list<long>{wxCAPTION, wxSYSTEM_MENU, wxCLOSE_BOX, wxRESIZE_BORDER, wxTAB_TRAVERSAL}) {
        EXPECT_EQ(watch.style & flag, flag) << "style flag " << flag;
    }
    // The boxes were read from the configuration before the dialog ran.
    EXPECT_TRUE(watch.firstBoxChecked);

    orvel::test::flushToolkitEvents();
    EXPECT_EQ(wxWindow::FindWindowById(31001), nullptr);
    for (const wxWindow* window : wxTopLevelWindows) {
        EXPECT_EQ(dynamic_cast<const OD_Preferences*>(window), nullptr) << "the dialog outlived its command";
    }
}

TEST_F(PreferencesTest, EveryControlShowsWholeAndInReach) {
    OD_Preferences& shown = open();
    shown.Show();
    orvel::test::flushToolkitEvents();
    const std::vector<std::string> faults = orvel::test::auditLayout(shown);
    EXPECT_TRUE(faults.empty()) << orvel::test::joinLines(faults);
}

}  // namespace
