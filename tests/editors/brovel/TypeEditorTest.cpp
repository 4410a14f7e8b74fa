// The compressor type dialog on its own, under a plain parent window: its
// windows and placements against one table, the value labels' texts, each
// control's change handed to the parent with the dialog's id (and only its
// own events: the controls' events stay inside), picking the selected entry
// again, setters that raise nothing, and closing that hides.

#include "BrovelLayoutRows.h"
#include "TypeDialogSupport.h"
#include "editors/brovel/TY252_Type_Editor.h"
#include "editors/kit/KitTestBed.h"
#include "support/GuiTest.h"
#include "support/LayoutCheck.h"
#include "support/SizerOutline.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/WidgetTesting.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyStatusLabel.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/imagpng.h>
#include <wx/panel.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using orvel::test::checkLayout;
using orvel::test::describeMismatches;
using orvel::test::ExpectedWindow;
using orvel::test::sizerOutline;
using orvel::test::brovelrows::kCream;
using orvel::test::brovelrows::kFill;
using orvel::test::brovelrows::kWhite;

// The same two ids the compressor editor gives its dialogs. They are how the parent tells the
// dialogs apart, because the handlers in SetUp are bound for these ids; a dialog made with any
// other id would raise its events unheard.
constexpr int kA = 15200;
constexpr int kB = 15201;
constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// One of the dialog's events as the parent saw it.
struct Heard {
    wxEventType type;
    int id;
    char handler;  // 'A' or 'B': the parent's handler bound for that id
    // The event's GetInt: the picked entry for a choice, 1 for a toggle switched on. The knob
    // events are expected to leave it at 0 and carry their setting in `value`.
    int number;
    // Filled from wxSpinDoubleEvent alone, so it stays 0 for the mode, detector and instant attack
    // events.
    double value;
    // Whether the event named a source object. The dialog's events are expected to name none,
    // which leaves the id as the parent's way to find the sender.
    bool hasObject;
    wxString labelMeanwhile;  // the knob's value label while the parent handled it
};

// Plays the editor's part: a plain panel in a shown frame listens for the dialog's events, and
// hear() logs each one in `heard`. The panel also counts control events that climb out of the
// dialog in `controlEventsOutside`. Tests make their dialogs with make(), act on the controls,
// then read these two.
class TypeEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "type dialog");
        parent = new wxPanel(frame, wxID_ANY);
        frame->Show();
        listen(wxEVT_TYPE_EDITOR_MODE_CHANGED);
        listen(wxEVT_TYPE_EDITOR_DETECT_CHANGED);
        listen(wxEVT_TYPE_EDITOR_INSTANT_CHANGED);
        listen(wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED);
        listen(wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED);
        listen(wxEVT_TYPE_EDITOR_SD_MIX_CHANGED);
        // The controls' own events must stay inside the dialog.
        parent->Bind(wxEVT_CUSTOM_CHOICE_CHANGED, [this](wxCommandEvent&) { ++controlEventsOutside; });
        // Command events climb from window to window through the parents, so without something to
        // stop them in the dialog a click on the toggle would arrive here as well and raise the
        // count.
        parent->Bind(wxEVT_CUSTOM_TOGGLE_CHANGED, [this](wxCommandEvent&) { ++controlEventsOutside; });
        parent->Bind(wxEVT_COLOR_KNOB_CHANGED, [this](wxSpinDoubleEvent&) { ++controlEventsOutside; });
    }
    // One handler for each dialog id, as the editor binds them.
    template <class Event>
    void listen(const wxEventTypeTag<Event>& type) {
        // Each event type gets two handlers, and each captures the id it was bound for. Comparing
        // that id with the event's own GetId later shows that the right binding fired. An event
        // that reached both would leave two entries in `heard`.
        for (const int id : {kA, kB}) {
            parent->Bind(
                type,
                [this, id](Event& e) {
                    double value = 0;
                    // The branch must be dropped at compile time: a plain wxCommandEvent has no
                    // GetValue, so an ordinary `if` would not compile for the choice and toggle
                    // events.
                    if constexpr (std::is_same_v<Event, wxSpinDoubleEvent>) {
                        value = e.GetValue();
                    }
                    hear(e, id, e.GetInt(), value);
                },
                id);
        }
    }
    void TearDown() override {
        // Destroying a top-level window only schedules its deletion; the idle pass carries it out,
        // so the frame, the panel and the dialogs under it are gone before the next test builds
        // its own.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The parent panel owns the dialog, so tests keep a bare pointer and do not delete it. The
    // dialog comes back hidden, with its value labels still empty.
    TY252_Type_Editor* make(int id, const char* caption = "Compressor B Type Editor") {
        return new TY252_Type_Editor(parent, id, caption, wxDefaultPosition, wxSize(400, 300), kStyle);
    }

    // Runs while the dialog is still dispatching the event, so the label text read here is the one
    // from before or after the dialog's own update, depending on which the dialog does first. That
    // order is what `labelMeanwhile` records.
    void hear(wxCommandEvent& e, int boundId, int number, double value) {
        const wxtyStatusLabel* label = labelWatched != nullptr ? *labelWatched : nullptr;
        heard.push_back({e.GetEventType(), e.GetId(), boundId == kA ? 'A' : 'B', number, value,
                         e.GetEventObject() != nullptr, label != nullptr ? label->GetLabel() : wxString()});
    }

    wxFrame* frame = nullptr;
    wxPanel* parent = nullptr;
    std::vector<Heard> heard;
    int controlEventsOutside = 0;
    // Address of a dialog's label member, not the label itself; null means no label is read. It
    // points into the dialog, so that dialog must be alive whenever an event arrives.
    wxtyStatusLabel* const* labelWatched = nullptr;
};

TEST_F(TypeEditorTest, TheDialogIsBuiltAsLaidOut) {
    TY252_Type_Editor* d = make(kB);
    EXPECT_EQ(d->GetId(), kB);
    EXPECT_EQ(d->GetName(), "dialog");
    EXPECT_EQ(d->GetTitle(), "Compressor B Type Editor");
    EXPECT_EQ(d->GetParent(), parent);
    // wxWidgets stops climbing command events at a window with this style, which keeps the choice,
    // toggle and knob events away from the parent.
    EXPECT_NE(d->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS, 0);
    EXPECT_EQ(d->GetWindowStyleFlag() & kStyle, kStyle);
    EXPECT_EQ(d->GetFont().GetPointSize(), 11);
    EXPECT_EQ(d->GetBackgroundColour(), wxColour(126, 126, 126));
    EXPECT_FALSE(d->IsShown()) << "the editor shows it";
    // Fitted to the layout, which is also its minimum; 400 x 300 was only
    // asked for.
    EXPECT_EQ(d->GetSize(), d->GetMinSize());
    EXPECT_NE(d->GetSize(), wxSize(400, 300));

    const char* dialog = "Compressor B Type Editor";
    const char* shaping = "Attack and Release Shaping";
    // Starts a table row with what the window kinds share. The parent is named by its label, so
    // rows inside the shaping panel give "Attack and Release Shaping" and the others give the
    // dialog's title.
    const auto row = [](int id, const char* className, const char* name, const char* parentLabel) {
        ExpectedWindow w;
        w.id = id;
        if (className != nullptr) {
            w.className = className;
        }
        w.name = name;
        w.parent = parentLabel;
        return w;
    };
    const auto caption = [&](const char* text, const char* parentLabel) {
        ExpectedWindow w = row(wxID_STATIC, "wxtyStaticText", "staticText", parentLabel);
        w.label = text;
        w.foreground = kWhite;
        return w;
    };
    const auto choice = [&](int id, const char* name, wxSize size, std::vector<wxString> items) {
        ExpectedWindow w = row(id, "wxtyCustomChoice", name, dialog);
        w.size = size;
        w.label = "";
        w.displayMode = 0;
        // Copied before the list is moved on the next line; the other way round it would read from
        // an emptied vector.
        w.selection = items[0];
        w.items = std::move(items);
        w.foreground = kWhite;
        w.background = kFill;
        return w;
    };
    const auto knob = [&](int id, const char* name) {
        ExpectedWindow w = row(id, "wxtyColorKnob", name, shaping);
        w.size = wxSize(60, 50);
        // The range ends at 254, the divisor of the knob's ratio. The off value 255 lies outside
        // it and is set from code.
        w.range = std::pair(0.0, 254.0);
        w.toolTip = "";
        w.foreground = kCream;
        w.background = kCream;
        return w;
    };
    const auto valueLabel = [&](int id) {
        ExpectedWindow w = row(id, "wxtyStatusLabel", "panel", shaping);
        w.size = wxSize(60, 15);
        // Empty because building the dialog writes no value text. Whoever sets the knobs must call
        // the three Update...Label methods afterwards, or the labels stay blank.
        w.label = "";
        w.foreground = kWhite;
        w.background = kFill;
        return w;
    };
    ExpectedWindow instant = row(15213, "wxtyCustomToggle", "m_ate_instant", dialog);
    instant.size = wxSize(80, 22);
    instant.value = 0;
    instant.label = "Instant Attack";
    instant.foreground = kWhite;
    instant.background = kFill;
    ExpectedWindow shapingPanel = row(25313, "wxtyCustomPanel", "panel", dialog);
    shapingPanel.label = shaping;
    shapingPanel.background = wxColour(110, 110, 110);
    shapingPanel.hasSwitch = false;
    shapingPanel.hasResetLink = false;
    const std::vector<ExpectedWindow> table = {
        caption("Mode", dialog),
        choice(15211, "m_ate_mode", wxSize(142, 22), {"Compressor", "Expander"}),
        caption("Detector", dialog),
        choice(15212, "m_ate_detect", wxSize(60, 22), {"Peak", "RMS"}),
        instant,
        shapingPanel,
        knob(15214, "m_ate_attack_sd"),
        caption("None     20x\nAttack", shaping),
        valueLabel(15215),
        knob(15216, "m_ate_release_sd"),
        caption("None     20x\nRelease", shaping),
        valueLabel(15217),
        knob(15218, "m_ate_sd_mix"),
        caption("Norm  Slow\nMix", shaping),
        valueLabel(15219),
    };
    EXPECT_EQ(describeMismatches(checkLayout(*d, table)), "");
    // The table checks the windows, not the members that point to them. If two members were
    // swapped, say the attack and release knobs, the layout would still match while a user of the
    // members changed the wrong setting.
    EXPECT_EQ(d->m_ate_mode, d->FindWindow(15211));
    EXPECT_EQ(d->m_ate_detect, d->FindWindow(15212));
    EXPECT_EQ(d->m_ate_instant, d->FindWindow(15213));
    EXPECT_EQ(d->m_ate_attack_sd, d->FindWindow(15214));
    EXPECT_EQ(d->m_ate_attack_sd_value, d->FindWindow(15215));
    EXPECT_EQ(d->m_ate_release_sd, d->FindWindow(15216));
    EXPECT_EQ(d->m_ate_release_sd_value, d->FindWindow(15217));
    EXPECT_EQ(d->m_ate_sd_mix, d->FindWindow(15218));
    EXPECT_EQ(d->m_ate_sd_mix_value, d->FindWindow(15219));

    ASSERT_NE(d->GetSizer(), nullptr);
    // The shaping panel shows up here as a single entry, since its contents belong to its own
    // sizer, outlined separately below. A line break in a caption is written as a slash in the
    // outline.
    EXPECT_EQ(sizerOutline(*d->GetSizer(), 0),
              "(0, ALL|CH, 10) column\n"
              "  (0, ALL|CH, 0) column\n"
              "    (0, ALL|ARIGHT, 0) row\n"
              "      (0, ALL|CV, 2) wxStaticText static Mode\n"
              "      (0, ALL|CV, 1) wxtyCustomChoice 15211 \n"
              "    (0, ALL|ARIGHT, 0) row\n"
              "      (0, ALL|CV, 2) wxStaticText static Detector\n"
              "      (0, LEFT|RIGHT|BOTTOM|CV, 1) wxtyCustomChoice 15212 \n"
              "      (0, LEFT|RIGHT|BOTTOM|CV, 1) wxtyCustomToggle 15213 Instant Attack\n"
              "  (0, ALL, 0) wxtyCustomPanel 25313 Attack and Release Shaping\n");
    wxWindow* panel = d->FindWindow(25313);
    ASSERT_NE(panel, nullptr);
    // Masking with wxBORDER_MASK keeps all the border bits, so the comparison fails both when
    // wxBORDER_NONE is absent and when another border style is set beside it.
    EXPECT_EQ(panel->GetWindowStyleFlag() & (wxFULL_REPAINT_ON_RESIZE | wxTAB_TRAVERSAL | wxBORDER_MASK),
              wxFULL_REPAINT_ON_RESIZE | wxTAB_TRAVERSAL | wxBORDER_NONE);
    ASSERT_NE(panel->GetSizer(), nullptr);
    EXPECT_EQ(sizerOutline(*panel->GetSizer(), 0),
              "(0, ALL|CH, 5) spacer 5x10\n"
              "(0, ALL|CH, 5) row\n"
              "  (0, RIGHT|ABOTTOM, 5) column\n"
              "    (0, ALL|CH, 0) wxtyColorKnob 15214 \n"
              "    (0, ALL|CH, 0) wxStaticText static None     20x/Attack\n"
              "    (0, ALL|CH, 1) wxtyStatusLabel 15215 \n"
              "  (0, RIGHT|ABOTTOM, 5) column\n"
              "    (0, ALL|CH, 0) wxtyColorKnob 15216 \n"
              "    (0, ALL|CH, 0) wxStaticText static None     20x/Release\n"
              "    (0, ALL|CH, 1) wxtyStatusLabel 15217 \n"
              "  (0, ALL|ABOTTOM, 0) column\n"
              "    (0, ALL|CH, 0) wxtyColorKnob 15218 \n"
              "    (0, ALL|CH, 0) wxStaticText static Norm  Slow/Mix\n"
              "    (0, ALL|CH, 1) wxtyStatusLabel 15219 \n");
}

TEST_F(TypeEditorTest, CreationByClassNameMakesNoWindow) {
    // Creation by name runs the default constructor alone, the first half of wxWidgets' two-step
    // creation. Until Create is called there is no native window, and the control members must be
    // null rather than undefined.
    wxObject* object = wxCreateDynamicObject("TY252_Type_Editor");
    ASSERT_NE(object, nullptr);
    auto* made = dynamic_cast<TY252_Type_Editor*>(object);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetHandle(), nullptr);
    EXPECT_EQ(made->m_ate_mode, nullptr);
    EXPECT_EQ(made->m_ate_sd_mix_value, nullptr);
    // No parent has taken this object, so the test has to delete it itself.
    delete made;
}

// The formulas on the knob's ratio (value / 254), 255 being the off state.
TEST_F(TypeEditorTest, ValueLabelsReadTheFactorAndTheMix) {
    struct Case {
        double value;
        const char* factor;
        const char* mix;
    };
    // The factor column fits 1 - 0.95 * ratio and the mix column is the ratio itself. For 128 the
    // ratio is 0.504, which gives 0.521, shown as 0.52, and a mix of 0.50. For 255 the ratio is
    // slightly above 1, yet the texts are the same as for 254.
    const Case cases[] = {
        {0, "1.00", "0.00"}, {127, "0.53", "0.50"}, {128, "0.52", "0.50"}, {254, "0.05", "1.00"}, {255, "0.05", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        EXPECT_EQ(orvel::brovel::shapingFactorText(c.value / 254), c.factor);
        EXPECT_EQ(orvel::brovel::shapingMixText(c.value / 254), c.mix);
    }

    // Each updater reads its own knob into its own label; 255 puts a knob off.
    TY252_Type_Editor* d = make(kA);
    for (const Case& c : cases) {
        SCOPED_TRACE("knobs at " + std::to_string(c.value));
        d->m_ate_attack_sd->SetValue(c.value);
        // Runs against the other two knobs, so an updater that read the wrong knob would show at 0
        // and 254. In the last case the knob is handed -1, below its range; the expected text is
        // built from the knob's own ratio and so holds whatever the knob makes of that.
        d->m_ate_release_sd->SetValue(254 - c.value);
        d->m_ate_sd_mix->SetValue(c.value);
        d->UpdateAttackSdLabel();
        d->UpdateReleaseSdLabel();
        d->UpdateSdMixLabel();
        EXPECT_EQ(d->m_ate_attack_sd_value->GetLabel(), c.factor);
        EXPECT_EQ(d->m_ate_release_sd_value->GetLabel(),
                  orvel::brovel::shapingFactorText(d->m_ate_release_sd->GetValueRatio()));
        EXPECT_EQ(d->m_ate_sd_mix_value->GetLabel(), c.mix);
    }
    // Checks the release label against a fixed text, which the loop does not do. The attack knob
    // is still at 255 from the last case, so its label must go on reading 0.05 beside the new
    // 1.00.
    d->m_ate_release_sd->SetValue(0);
    d->UpdateReleaseSdLabel();
    EXPECT_EQ(d->m_ate_release_sd_value->GetLabel(), "1.00");
    EXPECT_EQ(d->m_ate_attack_sd_value->GetLabel(), "0.05") << "the release knob leaves the attack label alone";
}

// What the user does to each control reaches the parent as the dialog's own
// event, with the dialog's id, handled before the value label moves; only
// the handler bound for that id hears it, and the control's own event stays
// inside the dialog.
TEST_F(TypeEditorTest, EachChangeReachesTheParentWithTheDialogsId) {
    // Both dialogs live under one parent at the same time, so an event sent with the wrong id
    // would land in the other dialog's handler and be noticed.
    TY252_Type_Editor* a = make(kA, "Compressor A Type Editor");
    TY252_Type_Editor* b = make(kB);
    for (TY252_Type_Editor* d : {a, b}) {
        for (wxtyColorKnob* k : {d->m_ate_attack_sd, d->m_ate_release_sd, d->m_ate_sd_mix}) {
            // Gives every knob a known start: 127 is a ratio of 0.5, hence the 0.53 and 0.50
            // expected before each change. Setting a knob from code does not move its label, so
            // the updaters below are needed too.
            k->SetValue(127);
        }
        d->UpdateAttackSdLabel();
        d->UpdateReleaseSdLabel();
        d->UpdateSdMixLabel();
    }
    using Dialog = TY252_Type_Editor;
    struct Case {
        const char* what;
        std::function<void(Dialog&)> act;
        wxEventType type;
        int number;
        double value;
        // Pointer to member, so that one table serves both dialogs; null for the choices and the
        // toggle, which have no value label.
        wxtyStatusLabel* Dialog::*label;
        const char* labelBefore;
        const char* labelAfter;
    };
    // Menu ids count down from kFirstMenuId, so kFirstMenuId - 1 picks entry 1. The up key takes
    // the attack knob from 127 to 128, and its label from 0.53 to 0.52. Turning the mix to 200
    // gives 200 / 254 = 0.787, shown as 0.79.
    const Case cases[] = {
        {"mode", [](Dialog& d) { d.m_ate_mode->ChooseMenuItem(wxtyCustomChoice::kFirstMenuId - 1); },
         wxEVT_TYPE_EDITOR_MODE_CHANGED, 1, 0, nullptr, "", ""},
        {"detector", [](Dialog& d) { d.m_ate_detect->ChooseMenuItem(wxtyCustomChoice::kFirstMenuId - 1); },
         wxEVT_TYPE_EDITOR_DETECT_CHANGED, 1, 0, nullptr, "", ""},
        {"instant attack", [](Dialog& d) { orvel::test::click(*d.m_ate_instant); }, wxEVT_TYPE_EDITOR_INSTANT_CHANGED,
         1, 0, nullptr, "", ""},
        {"attack shaping", [](Dialog& d) { orvel::test::sendKey(*d.m_ate_attack_sd, WXK_UP); },
         wxEVT_TYPE_EDITOR_ATTACK_SD_CHANGED, 0, 128, &Dialog::m_ate_attack_sd_value, "0.53", "0.52"},
        {"release shaping", [](Dialog& d) { orvel::test::turn(*d.m_ate_release_sd, 254); },
         wxEVT_TYPE_EDITOR_RELEASE_SD_CHANGED, 0, 254, &Dialog::m_ate_release_sd_value, "0.53", "0.05"},
        {"shaping mix", [](Dialog& d) { orvel::test::turn(*d.m_ate_sd_mix, 200); }, wxEVT_TYPE_EDITOR_SD_MIX_CHANGED, 0,
         200, &Dialog::m_ate_sd_mix_value, "0.50", "0.79"},
    };
    for (const auto& [dialog, handler] : {std::pair(a, 'A'), std::pair(b, 'B')}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " of dialog " + handler);
            heard.clear();
            // Must be set before the action, because hear() reads the label during the dispatch.
            // Clearing it for cases without a label keeps the previous case's label out of the
            // record.
            labelWatched = c.label != nullptr ? &(dialog->*c.label) : nullptr;
            c.act(*dialog);
            // Stops the test on any other count, since the checks below index the first entry.
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].type, c.type);
            EXPECT_EQ(heard[0].id, dialog->GetId());
            EXPECT_EQ(heard[0].handler, handler);
            EXPECT_EQ(heard[0].number, c.number);
            EXPECT_EQ(heard[0].value, c.value);
            EXPECT_FALSE(heard[0].hasObject);
            if (c.label != nullptr) {
                EXPECT_EQ(heard[0].labelMeanwhile, c.labelBefore) << "the parent handles it first";
                EXPECT_EQ((dialog->*c.label)->GetLabel(), c.labelAfter);
            }
        }
    }
    // Checked once at the end, so it covers every action on both dialogs.
    EXPECT_EQ(controlEventsOutside, 0);
}

// Picking the entry already selected is a change too: the editor sends it
// again.
TEST_F(TypeEditorTest, PickingTheSelectedEntryStillRaisesTheEvent) {
    TY252_Type_Editor* d = make(kB);
    // Selecting from code raises no event, so the two entries expected below come from the picks
    // alone. The mode choice already stands on entry 0 after construction.
    d->m_ate_detect->SetSelection(1);
    d->m_ate_mode->ChooseMenuItem(wxtyCustomChoice::kFirstMenuId);
    d->m_ate_detect->ChooseMenuItem(wxtyCustomChoice::kFirstMenuId - 1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, wxEVT_TYPE_EDITOR_MODE_CHANGED);
    EXPECT_EQ(heard[0].number, 0);
    EXPECT_EQ(heard[1].type, wxEVT_TYPE_EDITOR_DETECT_CHANGED);
    EXPECT_EQ(heard[1].number, 1);
    EXPECT_EQ(heard[1].id, kB);
}

// The editor relies on this when it opens a dialog: it writes its stored settings into the
// controls, and an event raised by that would be sent to the pedal as if the user had made a
// change.
TEST_F(TypeEditorTest, SettingValuesFromCodeRaisesNothing) {
    TY252_Type_Editor* d = make(kA);
    d->m_ate_mode->SetSelection(1);
    d->m_ate_detect->SetSelection(1);
    d->m_ate_instant->SetValue(true);
    d->m_ate_attack_sd->SetValue(12);
    d->m_ate_release_sd->SetValue(255);
    d->m_ate_sd_mix->SetValue(254);
    d->UpdateAttackSdLabel();
    d->UpdateReleaseSdLabel();
    d->UpdateSdMixLabel();
    // Lets queued events arrive first; without it an event posted for later would slip past the
    // checks.
    orvel::test::flushToolkitEvents();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(controlEventsOutside, 0);
}

// The close box hides the dialog; it stays a child of its parent with what
// it shows, until the parent goes.
TEST_F(TypeEditorTest, ClosingHidesTheDialog) {
    TY252_Type_Editor* d = make(kA);
    d->m_ate_sd_mix->SetValue(200);
    // An ordinary close may be vetoed and a forced one may not, and code that honours the
    // difference often destroys the window when forced. Here both must only hide it.
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "asked");
        d->Show();
        // Needed on both passes, as each Show may be put off by the toolkit and the close must not
        // overtake it.
        ASSERT_TRUE(orvel::test::waitUntilPainted(*d->m_ate_mode));
        EXPECT_TRUE(d->Close(force));
        orvel::test::flushToolkitEvents();
        EXPECT_FALSE(d->IsShown());
        EXPECT_NE(parent->GetChildren().IndexOf(d), wxNOT_FOUND);
        // A window waiting for deletion is hidden as well, so being hidden does not prove that the
        // dialog survives; this check tells the two apart.
        EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(d));
    }
    // The same object can be shown again after both closes, with the mix knob still at 200, and
    // neither hiding nor showing was reported to the parent as a changed setting.
    d->Show();
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->m_ate_sd_mix->GetValue(), 200);
    EXPECT_TRUE(heard.empty());
}

// A picture of the dialog for looking at, when ORVEL_TYPE_DIALOG_SHOT names
// the file (run under GTK_THEME=Adwaita:dark for the dark one).
TEST_F(TypeEditorTest, PictureWhenAsked) {
    const char* file = std::getenv("ORVEL_TYPE_DIALOG_SHOT");
    if (file == nullptr) {
        GTEST_SKIP() << "ORVEL_TYPE_DIALOG_SHOT not set";
    }
    // Saving as PNG fails unless a handler is registered, and another test in the same process may
    // have added it already. wxImage owns the handler once added, so it is not deleted here.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    TY252_Type_Editor* d = make(kA, "Compressor A Type Editor");
    d->m_ate_mode->SetSelection(1);
    d->m_ate_detect->SetSelection(1);
    d->m_ate_instant->SetValue(true);
    d->m_ate_attack_sd->SetValue(60);
    d->m_ate_release_sd->SetValue(255);
    d->m_ate_sd_mix->SetValue(200);
    d->UpdateAttackSdLabel();
    d->UpdateReleaseSdLabel();
    d->UpdateSdMixLabel();
    d->Show();
    // The pixels are copied from the screen, so the dialog has to be mapped and then painted:
    // Update carries out the pending repaint at once, and the flush lets the toolkit finish before
    // the copy.
    orvel::test::waitForToolkit([d] { return d->IsShownOnScreen(); });
    d->Update();
    orvel::test::flushToolkitEvents();
    const wxSize size = d->GetClientSize();
    wxBitmap bitmap(size);
    {
        // The inner scope ends both device contexts before the bitmap is converted, because a
        // bitmap should not be read while it is still selected into a memory DC. The client size
        // leaves the title bar out of the picture.
        wxClientDC screen(d);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG));
}

}  // namespace
